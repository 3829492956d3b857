// Laufzeit der Schnellauswahl im Fenster (kein Test, im Release-Bau): das
// echte Fenster ohne Bildschirm auf der Massstabsdatenbank (10 000 erzeugte
// Geraete dazu). Gemessen wird, was der Benutzer wartet:
//   - Oeffnen: Fenster bauen und zeigen, bis es bedienbar ist (Herstellerliste
//     und Baum gefuellt) und bis alle Feuerstaetten im Hintergrund geladen sind;
//   - Suchen: vom Klick auf "Suchen" bis zur gefuellten, sortierten Tabelle
//     (die Tabelle ist nach "Pz-Pze" sortiert, wie nach einem Klick auf den
//     Spaltenkopf), fuer den Schornstein einer neuen Schnellauswahl (nur
//     passende und alle Zeilen), den Schornstein mit Nebenluftvorrichtung und
//     das Luft-Abgas-System, beide als Datei "*.vuv" ueber das Fenster geladen.
// Daneben die reine Rechnung derselben Kandidaten (Schnellauswahl::rechnen
// ohne Tabelle), damit der Anteil des Fensters sichtbar ist. Gemeldet
// werden die Kerne, auf denen der Prozess rechnen darf (unter "taskset").
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 bench_schnellauswahlfenster [-n 5]
#include <QtTest>

#include "abgasrechnung/schnellauswahl.h"
#include "datenbank/fstdatenbank.h"
#include "fstdb_massstab.h"
#include "gui/gui_umgebung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "messung.h"
#include "schnellauswahl/applwindow.h"
#include "schnellauswahl/mainwidget.h"

class BenchSchnellauswahlFenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void oeffnen();
    void suchen_data();
    void suchen();
    void cleanupTestCase();

public:
    int messungen = 5;

private:
    TestUmgebung umgebung;
};

void BenchSchnellauswahlFenster::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    const QString o = umgebung.pfad("db");
    QDir().mkpath(o);
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo", "ghoehe3.sdb"}) {
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, o + "/" + n));
        QFile::setPermissions(o + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    FstDbMassstab::skalieren(o + "/zefrolDB3.glo");
    global->RDBDir = o;
    QVERIFY(FstDatenbank::instance());
    qInfo("rechnen darf der Prozess auf %d Kernen (der Rechner hat %u)", Schnellauswahl::verfuegbareKerne(),
          std::thread::hardware_concurrency());
}

// Bis die Bedingung gilt, Ereignisse bearbeiten (alle Millisekunden ein
// Blick, ohne einen Kern zu belegen)
template <typename F>
bool warteBis(F bedingung, int hoechstensMs = 30000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > hoechstensMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

// Vom Bau des Fensters bis es bedienbar ist (Herstellerliste und Baum
// gefuellt, die Feuerstaetten laden im Hintergrund) und bis alle
// Feuerstaetten geladen sind.
void BenchSchnellauswahlFenster::oeffnen()
{
    QVector<double> bedienbarMs, geladenMs;
    int anzahl = 0;
    for (int i = 0; i < messungen; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        QScopedPointer<applWindow> w(new applWindow);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QVERIFY(warteBis([&] { return w->mwidget->cbHersteller->count() > 20; }));
        bedienbarMs << uhr.elapsed();
        QVERIFY(warteBis([&] { return !w->mwidget->laedt() && !w->mwidget->kandidaten().isEmpty(); }));
        geladenMs << uhr.elapsed();
        anzahl = w->mwidget->kandidaten().size();
    }
    qInfo("Fenster oeffnen auf %d Kernen: bedienbar Median %.0f ms (von %s ms), alle %d Feuerstaetten geladen "
          "Median %.0f ms (von %s ms)",
          Schnellauswahl::verfuegbareKerne(), messMedian(bedienbarMs), qPrintable(zahlenListe(bedienbarMs)), anzahl,
          messMedian(geladenMs), qPrintable(zahlenListe(geladenMs)));
}

void BenchSchnellauswahlFenster::suchen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("nurErfuellte");
    QTest::newRow("einfach") << QString() << true;
    QTest::newRow("einfach, alle Zeilen") << QString() << false;
    QTest::newRow("nlv") << QStringLiteral("einsatzrohr_nlv.zef") << true;
    QTest::newRow("las") << QStringLiteral("gasgeraet_las.zef") << true;
}

void BenchSchnellauswahlFenster::suchen()
{
    QFETCH(QString, datei);
    QFETCH(bool, nurErfuellte);
    QScopedPointer<applWindow> w(new applWindow);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1200, 900);
    w->show();
    mainWidget *s = w->mwidget;
    QVERIFY(warteBis([&] { return !s->laedt() && !s->kandidaten().isEmpty(); }));
    if (!datei.isEmpty()) {
        // Das Beispiel als Schnellauswahl-Datei, geladen wie mit "Oeffnen"
        Projekt p;
        QString fehler;
        QVERIFY2(p.oeffnen(beispielDatei(datei), &fehler), qPrintable(fehler));
        const QString vuv = umgebung.pfad(QFileInfo(datei).completeBaseName() + QStringLiteral(".vuv"));
        QVERIFY(schreibeTextDatei(vuv, p.alsText() + Schnellauswahl::suchblockText(Schnellauswahl::Suchblock())));
        QVERIFY(w->ladeProjekt(vuv));
    }
    s->cbEN->setChecked(nurErfuellte);
    const int kandidaten = s->kandidaten().size();

    QVector<double> fensterMs, rechnungMs;
    int zeilen = 0;
    for (int i = 0; i < messungen; ++i) {
        // Wie nach einem Klick auf den Kopf der Spalte "Pz-Pze"
        s->tableErg->sortItems(3, Qt::DescendingOrder);
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(s->pbGo, Qt::LeftButton);
        fensterMs << uhr.elapsed();
        QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('\n')));
        zeilen = s->tableErg->rowCount();
        QVERIFY(zeilen > 0);
        QVERIFY(!s->laeuft());
        // sortiert
        for (int r = 1; r < zeilen; ++r)
            QVERIFY(!(*s->tableErg->item(r - 1, 3) < *s->tableErg->item(r, 3)));

        // Dieselben Kandidaten, nur gerechnet
        QVector<int> indizes;
        for (int k = 0; k < kandidaten; ++k)
            indizes << k;
        uhr.restart();
        Schnellauswahl::rechnen(s->projekt(), s->kandidaten(), indizes,
                                [](const QVector<Schnellauswahl::Ergebnis> &, int, int) { return true; });
        rechnungMs << uhr.elapsed();
    }
    const double f = messMedian(fensterMs), r = messMedian(rechnungMs);
    qInfo("%s: %d Kandidaten, %d Zeilen, auf %d Kernen: Fenster Median %.0f ms (von %s ms), davon Rechnung "
          "%.0f ms, Rest %.0f ms",
          QTest::currentDataTag(), kandidaten, zeilen, Schnellauswahl::verfuegbareKerne(), f,
          qPrintable(zahlenListe(fensterMs)), r, f - r);
}

void BenchSchnellauswahlFenster::cleanupTestCase()
{
    FstDatenbank::schliessen();
}

// "-n 5": Zahl der Messungen je Fall; die uebrigen Argumente sind die von Qt Test
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList argumente = app.arguments();
    BenchSchnellauswahlFenster bench;
    bench.messungen = messAnzahl(argumente, QStringLiteral("-n"), 5);
    const int i = argumente.indexOf(QStringLiteral("-n"));
    if (i > 0)
        argumente.erase(argumente.begin() + i, argumente.begin() + qMin(i + 2, int(argumente.size())));
    return QTest::qExec(&bench, argumente);
}
#include "bench_schnellauswahlfenster.moc"
