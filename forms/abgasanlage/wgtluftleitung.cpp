#include "abgasanlage/wgtluftleitung.h"

#include "kern/global.h"
#include "datensaetze/luftleitung.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"

#include <QFrame>
#include <QHideEvent>

wgtLuftleitung::wgtLuftleitung(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    if (auto *rahmen = pageLuftleitung->findChild<QFrame *>(QStringLiteral("mainFrame")))
        rahmen->setFrameShape(QFrame::NoFrame);
    pageLuftleitung->widgetErgebnis->hide();
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
}

void wgtLuftleitung::showDaten()
{
    pageLuftleitung->showLuftleitung();
    if (global)
        global->hilfeSeite = QStringLiteral("waagerechte_Luftleitung.html");
}

void wgtLuftleitung::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        emit statusChanged(6, Projekt::instanz()->luftleitung.pruefen() ? 0 : 1);
    QWidget::hideEvent(e);
}
