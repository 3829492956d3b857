/*
 * Registers four Qt resource collections once per program run, because resources in a static
 * library need explicit initialisation.
 */
#include "luft/luftressourcen.h"

#include <QtGlobal>

static void luftRessourcenEinmalLaden()
{
    Q_INIT_RESOURCE(luft);
    Q_INIT_RESOURCE(hauptfenster);
    Q_INIT_RESOURCE(ausdruck);
    Q_INIT_RESOURCE(widgets);
}

void initLuftRessourcen()
{
    static bool geladen = false;
    if (!geladen) {
        luftRessourcenEinmalLaden();
        geladen = true;
    }
}
