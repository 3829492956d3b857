#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <cstdio>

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

// Messung des Starts (fuer die Laufzeitmessung bench_hauptfenster): mit der
// Umgebungsvariablen ZEFROL_STARTMESSUNG meldet das Programm auf stdout je
// eine Zeile
//   "zefrol-messung gezeigt <Klasse> <ms> <Fensterkennung>", wenn ein
//       Hauptfenster, das Schnellauswahlfenster, das Startbild oder ein
//       Menue zum ersten Mal auf dem Bildschirm ist,
//   "zefrol-messung taste <Klasse> <ms>", wenn ein solches Fenster seine
//       erste Taste bearbeitet,
//   "zefrol-messung menue <Klasse> <ms>" davor, wenn das Fenster aus einem
//       Menue geoeffnet wurde: die letzte Eingabe in ein Menue.
// <ms> ist die monotone Uhr (QElapsedTimer::msecsSinceReference), dieselbe
// wie die des messenden Prozesses. Mit ZEFROL_STARTMESSUNG=selbst schickt das
// Programm jedem gezeigten Fenster selbst eine Umschalttaste (ohne
// Bildschirm, wo niemand sonst eine schicken kann); sonst kommt sie von
// aussen. Ohne die Variable geschieht nichts.
class StartMessung : public QObject
{
public:
    explicit StartMessung(bool selbst_, QObject *parent)
        : QObject(parent)
        , selbst(selbst_)
    {
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Expose:
            if (auto *w = qobject_cast<QWindow *>(o))
                if (w->isExposed())
                    gezeigt(w);
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
            if (auto *w = qobject_cast<QWidget *>(o)) {
                if (w->window()->inherits("QMenu")) {
                    menueZeit = jetzt();
                } else if (e->type() == QEvent::KeyPress && hauptfenster(w->window())
                           && !beantwortet.contains(w->window())) {
                    beantwortet.insert(w->window());
                    melden("taste", w->window(), jetzt());
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static qint64 jetzt()
    {
        QElapsedTimer uhr;
        uhr.start();
        return uhr.msecsSinceReference();
    }

    // Die Fenster, deren Tasten gemessen werden
    static bool hauptfenster(const QWidget *w) { return w->inherits("mwwZefrol") || w->inherits("applWindow"); }
    // dazu die, deren Erscheinen gemeldet wird
    static bool gemessen(const QWidget *w)
    {
        return hauptfenster(w) || w->inherits("QSplashScreen") || w->inherits("QMenu");
    }

    void melden(const char *was, const QWidget *w, qint64 ms, const QString &dazu = QString())
    {
        std::printf("zefrol-messung %s %s %lld%s%s\n", was, w->metaObject()->className(),
                    static_cast<long long>(ms), dazu.isEmpty() ? "" : " ", qPrintable(dazu));
        std::fflush(stdout);
    }

    void gezeigt(QWindow *fenster)
    {
        const qint64 t = jetzt();
        const QWidgetList alle = QApplication::topLevelWidgets();
        for (QWidget *w : alle) {
            if (w->windowHandle() != fenster || !gemessen(w) || bekannt.contains(w))
                continue;
            bekannt.insert(w);
            if (menueZeit >= 0 && hauptfenster(w))
                melden("menue", w, menueZeit);
            melden("gezeigt", w, t, QString::number(w->winId()));
            if (selbst && hauptfenster(w))
                QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
        }
    }

    const bool selbst;
    qint64 menueZeit = -1;
    QSet<const QWidget *> bekannt, beantwortet;
};

// Dazu mit ZEFROL_STARTMESSUNG die Schritte von main:
// "zefrol-messung schritt <Name> <ms>" am Ende jedes Schritts.
bool startMessungAn = false;

void schritt(const char *name)
{
    if (!startMessungAn)
        return;
    QElapsedTimer uhr;
    uhr.start();
    std::printf("zefrol-messung schritt %s %lld\n", name, static_cast<long long>(uhr.msecsSinceReference()));
    std::fflush(stdout);
}

void startMessungEinrichten(QApplication &app)
{
    if (!startMessungAn)
        return;
    const bool selbst = qgetenv("ZEFROL_STARTMESSUNG") == "selbst";
    app.installEventFilter(new StartMessung(selbst, &app));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "-t") == 0)
        return konsole(argc, argv);

    startMessungAn = qEnvironmentVariableIsSet("ZEFROL_STARTMESSUNG");
    schritt("main");
    QApplication app(argc, argv);
    schritt("QApplication");
    startMessungEinrichten(app);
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
    schritt("Einstellungen");

    QTranslator qtSystem, qt, programm;
    qtSystem.load(QStringLiteral("qt_") + QLocale::system().name(),
                  QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    app.installTranslator(&qtSystem);
    uebersetzungLaden(app, qt, global->Translator1);
    uebersetzungLaden(app, programm, global->Translator2);
    schritt("Uebersetzungen");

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
    schritt("Stil");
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
    schritt("Startbild");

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
    schritt("Hauptfenster");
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
    schritt("show");
    if (!projektDatei.isEmpty()) {
        if (start)
            start->close();
        fenster->oeffneProjekt(projektDatei);
    }

    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    return app.exec();
}
