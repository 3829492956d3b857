#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>

#include "bauart.h"
#include "global.h"
#include "konsolenrechnung.h"
#include "meldung.h"
#include "meldungsfenster.h"
#include "normbaustoff.h"
#include "widerstand.h"

namespace {

bool stilSetzen(const QString &name)
{
    QStyle *stil = QStyleFactory::create(name);
    if (!stil)
        return false;
    QApplication::setStyle(stil);
    return true;
}

void uebersetzungLaden(QApplication &app, const QString &datei)
{
    if (datei.isEmpty())
        return;
    auto *t = new QTranslator(&app);
    if (t->load(datei))
        app.installTranslator(t);
    else
        delete t;
}

} // namespace

// Konsolenmodus: kein Fenster, keine Schrift, kein Stil; laeuft auch ohne
// Bildschirm.
int konsole(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    global = new Global;
    global->ladeEinstellungen();
    QTranslator qt, programm;
    if (!global->Translator1.isEmpty() && qt.load(global->Translator1))
        app.installTranslator(&qt);
    if (!global->Translator2.isEmpty() && programm.load(global->Translator2))
        app.installTranslator(&programm);
    WiderstandKatalog::instanz();
    BauartKatalog::instanz();
    BaustoffKatalog::instanz();
    return runConsoleCalculation(argc, argv);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "-t") == 0)
        return konsole(argc, argv);

    QApplication app(argc, argv);
    Meldung::setzeAnzeige(meldungsFenster);

    // Die Einstellungen muessen ueber `global` erreichbar sein, bevor sie
    // geladen werden: das Lesen der Firmendaten geht ueber den Zeiger.
    global = new Global;
    Global::stilAnwenden = stilSetzen;
    global->ladeEinstellungen();

    uebersetzungLaden(app, global->Translator1);
    uebersetzungLaden(app, global->Translator2);

    QFont schrift;
    if (!global->Font.isEmpty() && schrift.fromString(global->Font))
        QApplication::setFont(schrift);
    else
        QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 9));
    if (global->Style.isEmpty()) {
        for (const QString &name : {QStringLiteral("Fusion"), QStringLiteral("WindowsVista")}) {
            if (stilSetzen(name)) {
                global->Style = name;
                break;
            }
        }
    }
    app.setStyleSheet(global->styleSheet);

    // Die Kataloge werden spaetestens beim Aufbau des Hauptfensters geladen;
    // fehlt einer, zeigt der Start die gesammelten Meldungen und endet.
    WiderstandKatalog::instanz();
    BauartKatalog::instanz();
    BaustoffKatalog::instanz();
    if (global->startFehler) {
        QMessageBox::critical(nullptr, QObject::tr("Fehler"), global->startFehlerText);
        return 1;
    }

    QTextStream(stderr) << QObject::tr("%1 %2: Einstellungen und Kataloge geladen (%3 Baustoffe). "
                                       "Das Hauptfenster ist noch nicht Teil dieser Ausgabe.\n")
                               .arg(global->programmName.toUpper(), global->version)
                               .arg(BaustoffKatalog::instanz()->baustoffe.size());
    return 0;
}
