#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include "datensaetze/bauart.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/konsolenrechnung.h"
#include "kern/meldung.h"
#include "rahmen/meldungsfenster.h"
#include "rahmen/mwwzefrol.h"
#include "aufbau/normbaustoff.h"
#include "rahmen/seitenfabrik.h"
#include "rahmen/uebergabe.h"
#include "schnellauswahl/applwindow.h"
#include "datensaetze/widerstand.h"

namespace {

bool stilSetzen(const QString &name)
{
    QStyle *stil = QStyleFactory::create(name);
    if (!stil)
        return false;
    QApplication::setStyle(stil);
    return true;
}

void uebersetzungLaden(QCoreApplication &app, QTranslator &t, const QString &datei)
{
    if (datei.isEmpty())
        return;
    t.load(datei);
    app.installTranslator(&t);
}

void entwicklerOrdner(const QString &f)
{
    // Nur ein vorhandener Ordner wird genommen; sonst bleiben die Ordner der
    // Installation.
    if (f.isEmpty() || !QFileInfo(f).isDir()) {
        QTextStream(stderr) << QObject::tr("Entwicklerordner %1 nicht vorhanden, nicht verwendet\n").arg(f);
        return;
    }
    global->RAusdruckVorlagenDir = f + QStringLiteral("/ausdruck");
    QDir::addSearchPath(QStringLiteral("ReportImages"), global->RAusdruckVorlagenDir);
    global->RIniDir = f + QStringLiteral("/ini");
    global->RImagesDir = f + QStringLiteral("/images");
    global->RDBDir = f + QStringLiteral("/db");
    global->RHilfeDir5 = f + QStringLiteral("/hilfe5");
    global->entwicklerModus = true;
}

// Konsolenmodus: kein Fenster, keine Schrift, kein Stil; laeuft auch ohne
// Bildschirm.
int konsole(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    global = new Global;
    global->ladeEinstellungen();
    QTranslator qt, programm;
    uebersetzungLaden(app, qt, global->Translator1);
    uebersetzungLaden(app, programm, global->Translator2);
    WiderstandKatalog::instanz();
    BauartKatalog::instanz();
    BaustoffKatalog::instanz();
    return runConsoleCalculation(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "-t") == 0)
        return konsole(argc, argv);

    QApplication app(argc, argv);
    // Deutsche Zahlen in jedem Feld, jeder Tabelle und jedem Diagramm, auch
    // unter einem englischen oder C-System; vor dem ersten Widget.
    zahlformatEinrichten();
    // Mit ZEFROL_MELDUNGEN_PROTOKOLL (Skripte, Tests) gehen die Meldungen ins
    // Protokoll statt in Meldungsfenster, damit nichts auf eine Antwort wartet.
    if (qEnvironmentVariableIsEmpty("ZEFROL_MELDUNGEN_PROTOKOLL"))
        Meldung::setzeAnzeige(meldungsFenster);

    // Die Einstellungen muessen ueber `global` erreichbar sein, bevor sie
    // geladen werden: das Lesen der Firmendaten geht ueber den Zeiger.
    global = new Global;
    Global::stilAnwenden = stilSetzen;
    global->ladeEinstellungen();
    // Die eigenen Ordner des Benutzers entstehen beim ersten Start.
    QStringList nichtAngelegt;
    const bool ordnerDa = global->benutzerOrdnerAnlegen(&nichtAngelegt);

    QTranslator qtSystem, qt, programm;
    qtSystem.load(QStringLiteral("qt_") + QLocale::system().name(),
                  QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    app.installTranslator(&qtSystem);
    uebersetzungLaden(app, qt, global->Translator1);
    uebersetzungLaden(app, programm, global->Translator2);

    QFont schrift(QStringLiteral("MS Shell Dlg 2"), 9);
    QFont gespeichert;
    if (!global->Font.isEmpty() && gespeichert.fromString(global->Font))
        QApplication::setFont(gespeichert);
    else
        QApplication::setFont(schrift);
    if (global->Style.isEmpty() || !stilSetzen(global->Style)) {
        for (const QString &name : {QStringLiteral("Fusion"), QStringLiteral("WindowsVista")}) {
            if (stilSetzen(name)) {
                global->Style = name;
                break;
            }
        }
    }
    app.setStyleSheet(global->styleSheet);
    if (!ordnerDa)
        Meldung::zeige(Meldung::Warnung, QObject::tr("Ordner"),
                       QObject::tr("Diese Ordner konnten nicht angelegt werden; dort kann nichts "
                                   "gespeichert werden:\n%1").arg(nichtAngelegt.join(QLatin1Char('\n'))));

    QString projektDatei;
    if (argc >= 2) {
        const QString erstes = QString::fromUtf8(argv[1]);
        if (erstes.toUpper() == QLatin1String("TRELKON")) {
            QTextStream(stdout) << "Trelkon Version\n";
            global->trelkonStart = true;
            global->BildNavigator = 0;
            if (argc > 3 && QString::fromUtf8(argv[2]) == QLatin1String("-develPath"))
                entwicklerOrdner(QString::fromUtf8(argv[3]));
        } else if (erstes == QLatin1String("SA")) {
            global->schnellauswahl = true;
            // "zefrol SA datei.vuv": die Datei gleich laden
            if (argc > 2)
                projektDatei = QString::fromLocal8Bit(argv[2]);
        } else if (erstes == QLatin1String("-develPath")) {
            entwicklerOrdner(argc > 2 ? QString::fromUtf8(argv[2]) : QString());
        } else if (erstes.toUpper() == QLatin1String("ANWENDER")) {
            // Beendet sich mit 0 nur, wenn die Datei wirklich geschrieben ist.
            QString grund;
            if (Uebergabe::schreibeAnwender(&grund))
                return 0;
            QTextStream(stderr) << grund << '\n';
            return 1;
        } else {
            projektDatei = QString::fromLatin1(argv[1]);
        }
    }

    if (global->schnellauswahl) {
        QWidget *fenster = SeitenFabrik::erzeuge(QStringLiteral("applWindow"), nullptr);
        if (!fenster) {
            Meldung::zeige(Meldung::Kritisch, QObject::tr("Fehler"),
                           QObject::tr("Die Schnellauswahl ist in dieser Ausgabe noch nicht enthalten."));
            return 1;
        }
        if (global->startFehler) {
            Meldung::zeige(Meldung::Kritisch, QObject::tr("Fehler"), global->startFehlerText);
            delete fenster;
            return 1;
        }
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        if (QScreen *s = QGuiApplication::primaryScreen()) {
            const QRect d = s->geometry();
            const QRect w = fenster->frameGeometry();
            if (d.width() >= w.width() + 31 && d.height() >= w.height() + 31)
                fenster->move((d.width() - w.width()) / 2, (d.height() - w.height()) / 2 - 15);
        }
        if (!projektDatei.isEmpty()) {
            if (auto *sa = qobject_cast<applWindow *>(fenster))
                sa->ladeProjekt(projektDatei);
        }
        fenster->show();
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
        return app.exec();
    }

    QPointer<QSplashScreen> start;
    if (!global->trelkonStart) {
        QPixmap bild(QStringLiteral(":/images/zefrol.png"));
        if (bild.isNull()) {
            Q_INIT_RESOURCE(hauptfenster);
            bild.load(QStringLiteral(":/images/zefrol.png"));
        }
        if (!bild.isNull()) {
            QPainter p(&bild);
            QFont f = p.font();
            f.setWeight(75);
            f.setPixelSize(28);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRect(QPoint(140, 190), QPoint(209, 221)), Qt::AlignCenter,
                       QStringLiteral("%1").arg(global->version));
            p.end();
            start = new QSplashScreen(bild, Qt::WindowStaysOnTopHint);
            start->setAttribute(Qt::WA_DeleteOnClose);
            start->show();
            QTimer::singleShot(3000, start.data(), &QWidget::close);
        }
        app.processEvents();
    }

    if (!global->trelkonStart && anwenderDatenLeer() && global->showAnwenderDialog) {
        if (QWidget *w = SeitenFabrik::erzeuge(QStringLiteral("dlgAnwender"), nullptr)) {
            if (start)
                start->close();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->exec();
            delete w;
        }
    }

    auto *fenster = new mwwZefrol(nullptr);
    // Fehlt ein Katalog (oder der SQLite-Treiber), endet der Start mit 1.
    if (global->startFehler) {
        if (start)
            start->close();
        Meldung::zeige(Meldung::Kritisch, QObject::tr("Fehler"), global->startFehlerText);
        fenster->close();
        return 1;
    }
    if (global->trelkonStart)
        fenster->setzeUebergabeProjekt(argc >= 3 ? QString::fromUtf8(argv[2]) : QString());

    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect d = s->geometry();
        const QRect w = fenster->frameGeometry();
        if (d.width() >= w.width() + 31 && d.height() >= w.height() + 31)
            fenster->move((d.width() - w.width()) / 2, (d.height() - w.height()) / 2 - 15);
    }
    fenster->show();
    if (!projektDatei.isEmpty()) {
        if (start)
            start->close();
        fenster->oeffneProjekt(projektDatei);
    }

    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    return app.exec();
}
