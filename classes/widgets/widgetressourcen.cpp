/*
 * Registers the widget images on the first call; later calls do nothing.
 */
#include "widgets/widgetressourcen.h"

#include <QtGlobal>

static void ladeWidgets()
{
    Q_INIT_RESOURCE(widgets);
}

void initWidgetRessourcen()
{
    static bool geladen = false;
    if (!geladen) {
        ladeWidgets();
        geladen = true;
    }
}
