// Laufzeit der Schnellauswahl im Fenster (kein Test, im Release-Bau): das
// echte Fenster ohne Bildschirm auf der Massstabsdatenbank (10 000 erzeugte
// Geraete dazu). Gemessen wird, was der Benutzer wartet:
//   - Oeffnen: Fenster bauen und zeigen, bis alle Feuerstaetten geladen und
//     Herstellerliste und Baum gefuellt sind;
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

// Vom Bau des Fensters bis zur gefuellten Herstellerliste: das Laden aller
// Feuerstaetten laeuft, sobald die Ereignisschleife laeuft.
void BenchSchnellauswahlFenster::oeffnen()
{
    QVector<double> ms;
    int anzahl = 0;
    for (int i = 0; i < messungen; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        QScopedPointer<applWindow> w(new applWindow);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(!w->mwidget->kandidaten().isEmpty(), 30000);
        ms << uhr.elapsed();
        anzahl = w->mwidget->kandidaten().size();
        QVERIFY(w->mwidget->cbHersteller->count() > 20);
    }
    qInfo("Fenster oeffnen mit %d Feuerstaetten: Median %.0f ms (von %s ms)", anzahl, messMedian(ms),
          qPrintable(zahlenListe(ms)));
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
    QTRY_VERIFY_WITH_TIMEOUT(!s->kandidaten().isEmpty(), 30000);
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
