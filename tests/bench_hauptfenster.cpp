// Laufzeit des Hauptfensters (kein Test, im Release-Bau):
//   taskset -c 0,1 bench_hauptfenster [-n 11] [-bildschirm x|xvfb|offscreen] [-tasteselbst]
//                                     [-programm zefrol] [-nurstart] [datei.zef ...]
//  - der Start, wie der Benutzer ihn erlebt: je Messung das echte Programm
//    (zefrol, ohne Argumente) als eigener Prozess, mit Startbild,
//    Uebersetzungen und Plattform, vom Start des Prozesses bis das
//    Hauptfenster seine erste Taste bearbeitet hat. Die Taste schickt diese
//    Messung mit xdotool an das Fenster, sobald es auf dem Bildschirm ist (das
//    Programm meldet mit ZEFROL_STARTMESSUNG, wann es gezeigt ist und wann es
//    die Taste bearbeitet); das Startbild steht dabei noch, es sperrt das
//    Hauptfenster nicht. Bildschirm: der vorhandene (DISPLAY), sonst ein
//    eigenes Xvfb, sonst ohne Bildschirm (offscreen; die Taste schickt dann
//    das Programm sich selbst, ebenso mit -tasteselbst: dann fehlt die Zeit,
//    die xdotool bis zum X-Server braucht). Die Einstellungen sind die eines
//    wiederkehrenden Benutzers (seine Ordner angelegt, keine Firmendaten-
//    Abfrage) in einem eigenen Heimatordner; der erste Start wird nicht
//    gezaehlt. -programm misst ein anderes Programm (einen anderen Stand zum
//    Vergleich), -nurstart nur den Start.
//  - das Schnellauswahlfenster aus dem Menue (Extras, Schnellauswahl, mit
//    Tasten gewaehlt) bis es seine erste Taste bearbeitet hat (nur mit
//    Bildschirm und xdotool)
//  - ein weiteres Hauptfenster im selben Prozess (ohne Bildschirm)
//  - Oeffnen eines Beispielprojekts (oder der genannten Dateien) bis zur
//    gezeigten ersten Seite
//  - dieselbe Datei im Oeffnen-Dialog gewaehlt bis zur gezeigten Vorschau
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include "abgasrechnung/schnellauswahl.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/mwwzefrol.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "messung.h"
#include "testumgebung.h"

namespace {

// Die Einstellungen, die das Programm aus dem Bauordner liest: sein Ordner
// (darin Datenbanken, Kataloge, Vorlagen, Hilfe), keine Suche nach
// Aktualisierungen, keine Firmendaten-Abfrage.
void programmOrdnerEinstellen()
{
    QSettings system(QSettings::NativeFormat, QSettings::SystemScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
    system.setValue(QStringLiteral("Pfad"), QStringLiteral(ZEFROL_DB_DIR));
    QSettings benutzer;
    benutzer.setValue(QStringLiteral("Einstellungen/UpdateSuche"), false);
}

mwwZefrol *fensterZeigen(QApplication &app)
{
    global = new Global;
    programmOrdnerEinstellen();
    global->ladeEinstellungen();
    auto *f = new mwwZefrol(nullptr);
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        qWarning("Fenster nicht gezeigt");
    app.processEvents();
    return f;
}

// Der Bildschirm der gestarteten Programme: der vorhandene (DISPLAY), ein
// eigenes Xvfb oder keiner (offscreen)
class Bildschirm
{
public:
    ~Bildschirm()
    {
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
    }

    // wunsch: "x", "xvfb", "offscreen" oder leer (der erste, der geht)
    void einrichten(const QString &wunsch)
    {
        const QString vorhanden = qEnvironmentVariable("DISPLAY");
        if ((wunsch.isEmpty() || wunsch == QLatin1String("x")) && !vorhanden.isEmpty()) {
            display = vorhanden;
            beschreibung = QStringLiteral("X-Bildschirm %1 (xcb)").arg(display);
            return;
        }
        const QString programm = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if ((wunsch.isEmpty() || wunsch == QLatin1String("xvfb")) && !programm.isEmpty()) {
            // die erste freie Nummer
            for (int n = 90; n < 200; ++n) {
                const QString sockel = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
                if (QFileInfo::exists(sockel) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                    continue;
                xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                xvfb.start(programm, {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                      QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
                for (int i = 0; i < 500 && xvfb.state() != QProcess::NotRunning && !QFileInfo::exists(sockel); ++i)
                    QThread::msleep(10);
                if (QFileInfo::exists(sockel)) {
                    display = QStringLiteral(":%1").arg(n);
                    beschreibung = QStringLiteral("eigenes Xvfb %1, 1366x768 (xcb)").arg(display);
                    return;
                }
                break;
            }
        }
        beschreibung = QStringLiteral("ohne Bildschirm (offscreen)");
    }

    bool mitX() const { return !display.isEmpty(); }

    QString display, beschreibung;
    QProcess xvfb;
};

// Die Zeiten eines Starts (ms ab dem Start des Prozesses; -1: nicht erreicht)
struct StartZeiten
{
    double startbild = -1, gezeigt = -1, taste = -1;
    // Schnellauswahl: von der Wahl im Menue bis gezeigt und bis zur Taste
    double saGezeigt = -1, saTaste = -1;
    // Ende der Schritte von main (Name, ms ab dem Start)
    QVector<QPair<QString, double>> schritte;
};

// Ein Start des Programms mit den Meldungen von ZEFROL_STARTMESSUNG
class ProgrammLauf
{
public:
    // Die naechste Zeile "zefrol-messung <was> <klasse> <ms> [kennung]";
    // leer, wenn sie nicht in der Frist kam
    QStringList warteAuf(const QString &was, const QString &klasse, int fristMs = 60000)
    {
        QElapsedTimer uhr;
        uhr.start();
        for (;;) {
            while (p.canReadLine()) {
                const QStringList teile = QString::fromUtf8(p.readLine()).trimmed().split(QLatin1Char(' '));
                if (teile.size() < 4 || teile.at(0) != QLatin1String("zefrol-messung"))
                    continue;
                gelesen << teile;
                if (teile.at(1) == was && teile.at(2) == klasse)
                    return teile;
            }
            const int rest = fristMs - int(uhr.elapsed());
            if (rest <= 0 || p.state() == QProcess::NotRunning)
                return {};
            p.waitForReadyRead(qMin(rest, 100));
        }
    }

    // ms der Zeile ab dem Start, -1 ohne sie
    double ab(const QStringList &zeile, qint64 start) const
    {
        return zeile.size() < 4 ? -1.0 : double(zeile.at(3).toLongLong() - start);
    }

    // Die frueher gelesene Zeile
    QStringList gelesene(const QString &was, const QString &klasse) const
    {
        for (const QStringList &z : gelesen)
            if (z.at(1) == was && z.at(2) == klasse)
                return z;
        return {};
    }

    QProcess p;
    QList<QStringList> gelesen;
};

// Tasten ueber den X-Server (XTEST), wie vom Benutzer: ein xdotool, das die
// ganze Messung ueber laeuft und seine Befehle zeilenweise liest (ein
// eigener Prozess je Taste braucht unter Last selbst Zehntelsekunden, bis er
// den X-Server erreicht)
class Tasten
{
public:
    Tasten(const QString &xdotool, const QString &display)
    {
        if (xdotool.isEmpty())
            return;
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("DISPLAY"), display);
        x.setProcessEnvironment(u);
        x.setProcessChannelMode(QProcess::ForwardedChannels);
        x.start(xdotool, {QStringLiteral("-")});
        if (!x.waitForStarted(10000))
            qWarning("xdotool nicht gestartet");
    }
    ~Tasten()
    {
        if (x.state() != QProcess::NotRunning) {
            x.closeWriteChannel();
            if (!x.waitForFinished(5000))
                x.kill();
        }
    }

    bool da() const { return x.state() == QProcess::Running; }

    // Mit fenster vorher den Fokus auf dieses Fenster (ohne
    // Fensterverwalter tut das sonst niemand)
    void schicken(const QString &taste, const QString &fenster = QString())
    {
        QString zeile = QStringLiteral("key %1\n").arg(taste);
        if (!fenster.isEmpty())
            zeile.prepend(QStringLiteral("windowfocus %1\n").arg(fenster));
        x.write(zeile.toLatin1());
        x.waitForBytesWritten(1000);
    }

private:
    QProcess x;
};

// Ein Start des echten Programms bis zum bedienbaren Hauptfenster; mit
// schnellauswahl danach das Schnellauswahlfenster aus dem Menue
StartZeiten programmStarten(const QString &programm, const QProcessEnvironment &umgebung, Tasten &tasten,
                            bool schnellauswahl)
{
    StartZeiten z;
    ProgrammLauf lauf;
    lauf.p.setProcessEnvironment(umgebung);
    lauf.p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const bool vonAussen = tasten.da();
    QElapsedTimer uhr;
    uhr.start();
    const qint64 start = uhr.msecsSinceReference();
    lauf.p.start(programm, QStringList());
    const QStringList gezeigt = lauf.warteAuf(QStringLiteral("gezeigt"), QStringLiteral("mwwZefrol"));
    if (gezeigt.size() < 5) {
        qWarning("Das Hauptfenster wurde nicht gezeigt");
    } else {
        z.gezeigt = lauf.ab(gezeigt, start);
        if (vonAussen)
            tasten.schicken(QStringLiteral("shift"), gezeigt.at(4));
        const QStringList taste = lauf.warteAuf(QStringLiteral("taste"), QStringLiteral("mwwZefrol"));
        z.taste = lauf.ab(taste, start);
        if (taste.isEmpty())
            qWarning("Das Hauptfenster hat keine Taste bearbeitet");
        if (schnellauswahl && vonAussen && !taste.isEmpty()) {
            // Extras (Alt+X), dann "Schnellauswahl..." (S), sobald das Menue steht
            tasten.schicken(QStringLiteral("alt+x"));
            if (lauf.warteAuf(QStringLiteral("gezeigt"), QStringLiteral("QMenu"), 10000).isEmpty())
                qWarning("Das Menue Extras ging nicht auf");
            tasten.schicken(QStringLiteral("s"));
            const QStringList saGezeigt = lauf.warteAuf(QStringLiteral("gezeigt"), QStringLiteral("applWindow"));
            const QStringList menue = lauf.gelesene(QStringLiteral("menue"), QStringLiteral("applWindow"));
            if (saGezeigt.size() < 5 || menue.isEmpty()) {
                qWarning("Das Schnellauswahlfenster wurde nicht gezeigt");
            } else {
                const qint64 ab = menue.at(3).toLongLong();
                z.saGezeigt = lauf.ab(saGezeigt, ab);
                tasten.schicken(QStringLiteral("shift"), saGezeigt.at(4));
                z.saTaste = lauf.ab(lauf.warteAuf(QStringLiteral("taste"), QStringLiteral("applWindow")), ab);
            }
        }
    }
    // die uebrigen Zeilen (Schritte)
    lauf.warteAuf(QStringLiteral("-"), QStringLiteral("-"), 300);
    z.startbild = lauf.ab(lauf.gelesene(QStringLiteral("gezeigt"), QStringLiteral("QSplashScreen")), start);
    for (const QStringList &zeile : qAsConst(lauf.gelesen))
        if (zeile.at(1) == QLatin1String("schritt"))
            z.schritte.append({zeile.at(2), lauf.ab(zeile, start)});
    lauf.p.kill();
    lauf.p.waitForFinished(10000);
    return z;
}

// Kleinster Wert, Median, groesster Wert (ms, als s) der erreichten Messungen
QString spanne(QVector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
    if (v.isEmpty())
        return QStringLiteral("nicht erreicht");
    std::sort(v.begin(), v.end());
    return QStringLiteral("Median %1 s (%2–%3 s; %4 ms)")
        .arg(messMedian(v) / 1000, 0, 'f', 2)
        .arg(v.first() / 1000, 0, 'f', 2)
        .arg(v.last() / 1000, 0, 'f', 2)
        .arg(zahlenListe(v));
}

QString lastmittel()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Die Starts des echten Programms, wie der Benutzer es startet
void startMessen(QTextStream &aus, const QString &programm, int n, const QString &bildschirmWunsch, bool tasteSelbst)
{
    Bildschirm bildschirm;
    bildschirm.einrichten(bildschirmWunsch);
    const QString xdotool = bildschirm.mitX() && !tasteSelbst
                                ? QStandardPaths::findExecutable(QStringLiteral("xdotool"))
                                : QString();
    Tasten tasten(xdotool, bildschirm.display);
    const bool vonAussen = tasten.da();

    // Ein eigener Heimatordner: die Einstellungen eines wiederkehrenden
    // Benutzers (keine Firmendaten-Abfrage mehr), Programmordner = der Ordner
    // des Programms (wie beim Start aus dem Bauordner)
    QTemporaryDir heim;
    const QString konfig = heim.path() + QStringLiteral("/.config");
    {
        QSettings s(konfig + QStringLiteral("/Mirva/zefrol.conf"), QSettings::IniFormat);
        s.setValue(QStringLiteral("Einstellungen/showAnwenderDialog"), false);
    }
    QDir().mkpath(heim.path() + QStringLiteral("/run"));
    QFile::setPermissions(heim.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("HOME"), heim.path());
    u.insert(QStringLiteral("XDG_CONFIG_HOME"), konfig);
    u.insert(QStringLiteral("XDG_DATA_HOME"), heim.path() + QStringLiteral("/.local/share"));
    u.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.path() + QStringLiteral("/run"));
    u.insert(QStringLiteral("ZEFROL_STARTMESSUNG"), vonAussen ? QStringLiteral("1") : QStringLiteral("selbst"));
    if (bildschirm.mitX()) {
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        u.insert(QStringLiteral("DISPLAY"), bildschirm.display);
    } else {
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    aus << QStringLiteral("Start des Programms %1: %2, Taste %3, %4 Kerne, Lastmittel vorher %5\n")
               .arg(programm, bildschirm.beschreibung,
                    vonAussen ? QStringLiteral("von aussen (xdotool)") : QStringLiteral("vom Programm selbst"))
               .arg(Schnellauswahl::verfuegbareKerne())
               .arg(lastmittel());
    aus.flush();

    // Der erste Start legt die Ordner des Benutzers an; er zaehlt nicht.
    programmStarten(programm, u, tasten, false);
    QVector<double> startbild, gezeigt, taste, saGezeigt, saTaste;
    QStringList schrittNamen;
    QHash<QString, QVector<double>> schritte;
    for (int i = 0; i < n; ++i) {
        const StartZeiten z = programmStarten(programm, u, tasten, true);
        for (const auto &s : z.schritte) {
            if (!schrittNamen.contains(s.first))
                schrittNamen << s.first;
            schritte[s.first] << s.second;
        }
        startbild << z.startbild;
        gezeigt << z.gezeigt;
        taste << z.taste;
        saGezeigt << z.saGezeigt;
        saTaste << z.saTaste;
    }
    QStringList mediane;
    for (const QString &name : qAsConst(schrittNamen))
        mediane << QStringLiteral("%1 %2").arg(name).arg(messMedian(schritte.value(name)), 0, 'f', 0);
    aus << QStringLiteral("Schritte von main, Median ab dem Prozessstart (ms): %1\n").arg(mediane.join(QStringLiteral(", ")));
    aus << QStringLiteral("Prozessstart bis Startbild gezeigt: %1\n").arg(spanne(startbild));
    aus << QStringLiteral("Prozessstart bis Hauptfenster gezeigt: %1\n").arg(spanne(gezeigt));
    aus << QStringLiteral("Prozessstart bis Hauptfenster bedienbar (erste Taste bearbeitet): %1\n").arg(spanne(taste));
    if (vonAussen) {
        aus << QStringLiteral("Schnellauswahl im Menue gewaehlt bis Fenster gezeigt: %1\n").arg(spanne(saGezeigt));
        aus << QStringLiteral("Schnellauswahl im Menue gewaehlt bis bedienbar (erste Taste bearbeitet): %1\n")
                   .arg(spanne(saTaste));
    } else {
        aus << QStringLiteral("Schnellauswahl aus dem Menue: nur mit Bildschirm und xdotool gemessen\n");
    }
    aus << QStringLiteral("Lastmittel nachher %1\n").arg(lastmittel());
    aus.flush();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = messAnzahl(app.arguments(), QStringLiteral("-n"), 11);
    const QStringList a = app.arguments();
    const int b = a.indexOf(QStringLiteral("-bildschirm"));
    const int p = a.indexOf(QStringLiteral("-programm"));
    QTextStream aus(stdout);

    startMessen(aus, p > 0 ? a.value(p + 1) : QStringLiteral(ZEFROL_PROGRAMM), n,
                b > 0 ? a.value(b + 1) : QString(), a.contains(QStringLiteral("-tasteselbst")));
    if (a.contains(QStringLiteral("-nurstart")))
        return 0;

    TestUmgebung umgebung;
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &) {});
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    // Ein erstes Fenster, dann die weiteren im selben Prozess
    fensterZeigen(app)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVector<double> weitere;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        mwwZefrol *f = fensterZeigen(app);
        weitere << t.nsecsElapsed() / 1e6;
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    aus << QStringLiteral("Weiteres Hauptfenster im Prozess: Median %1 ms\n").arg(messMedian(weitere), 0, 'f', 1);

    mwwZefrol *f = fensterZeigen(app);
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
    // Dateien aus den Argumenten (alles ausser "-n" und seiner Zahl), sonst die Beispiele
    QStringList dateien;
    const QStringList argumente = app.arguments().mid(1);
    for (int i = 0; i < argumente.size(); ++i) {
        if (argumente.at(i) == QLatin1String("-n") || argumente.at(i) == QLatin1String("-bildschirm")
            || argumente.at(i) == QLatin1String("-programm"))
            ++i;
        else if (argumente.at(i) == QLatin1String("-tasteselbst"))
            continue;
        else
            dateien << QFileInfo(argumente.at(i)).absoluteFilePath();
    }
    if (dateien.isEmpty())
        for (const QString &name : ordner.entryList({"*.zef"}, QDir::Files, QDir::Name))
            dateien << ordner.filePath(name);
    for (const QString &pfad : qAsConst(dateien)) {
        const QString name = QFileInfo(pfad).fileName();
        QVector<double> zeiten;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            f->oeffneProjekt(pfad);
            app.processEvents();
            zeiten << t.nsecsElapsed() / 1e6;
        }
        aus << QStringLiteral("Projekt oeffnen, erste Seite gezeigt: %1: Median %2 ms\n")
                   .arg(name, -26)
                   .arg(messMedian(zeiten), 0, 'f', 1);
    }
    QScopedPointer<QFileDialog> dialog(mwwZefrol::oeffnenDialog(f, QFileInfo(dateien.first()).path()));
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.data()))
        qWarning("Dialog nicht gezeigt");
    for (const QString &pfad : qAsConst(dateien)) {
        QVector<double> zeiten;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            emit dialog->currentChanged(pfad);
            app.processEvents();
            zeiten << t.nsecsElapsed() / 1e6;
            emit dialog->currentChanged(QString());
            app.processEvents();
        }
        aus << QStringLiteral("Im Oeffnen-Dialog gewaehlt, Vorschau gezeigt: %1: Median %2 ms\n")
                   .arg(QFileInfo(pfad).fileName(), -26)
                   .arg(messMedian(zeiten), 0, 'f', 1);
    }
    dialog->close();
    f->close();
    return 0;
}
