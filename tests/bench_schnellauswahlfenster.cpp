// Laufzeit der Schnellauswahl im Fenster (kein Test, im Release-Bau): das
// echte Fenster ohne Bildschirm auf der Massstabsdatenbank (10 000 erzeugte
// Geraete dazu). Gemessen wird, was der Benutzer wartet:
//   - Oeffnen: Fenster bauen und zeigen, bis es bedienbar ist (Herstellerliste
//     und die Hersteller im Baum gefuellt; die Typen eines Herstellers kommen
//     beim Aufklappen seines Zweigs) und bis alle Feuerstaetten im Hintergrund
//     geladen sind; das erste Oeffnen im Prozess fuer sich;
//   - Suchen: vom Klick auf "Suchen" bis zur gefuellten, sortierten Tabelle
//     (die Tabelle ist nach "Pz-Pze" sortiert, wie nach einem Klick auf den
//     Spaltenkopf), fuer den Schornstein einer neuen Schnellauswahl (nur
//     passende und alle Zeilen), den Schornstein mit Nebenluftvorrichtung und
//     das Luft-Abgas-System, beide als Datei "*.vuv" ueber das Fenster geladen.
// Daneben die reine Rechnung derselben Kandidaten (Schnellauswahl::rechnen
// ohne Tabelle), damit der Anteil des Fensters sichtbar ist.
//   - Ausdruck aller Zeilen (alle 12 333 Feuerstaetten): vom Druckknopf bis
//     das Ausdruckfenster den Anfang der Liste zeigt und bis es den ganzen
//     Text hat (den der Browser dann nach und nach setzt), vom Umschalten auf die
//     Seitenansicht bis die erste Seite gezeichnet ist, PDF aller Seiten;
//     dazu der hoechste Speicherbedarf des Prozesses davor und danach.
//   - Feuerstaettenliste der Optimierung mit 500 Zeilen: vom Druckknopf bis
//     zur Vorschau (Text- und Seitenansicht).
// Gemeldet werden die Kerne, auf denen der Prozess rechnen darf (unter
// "taskset").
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
#include "abgasrechnung/fstoptimierung.h"
#include "abgasrechnung/rechenkopie.h"
#include "ausdruck/ausdruck.h"
#include "ausgabe/druckmenue.h"
#include "ausgabe/ppvmainwindow.h"
#include "kern/global.h"
#include "kern/meldung.h"

#include <QGraphicsView>

class BenchSchnellauswahlFenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void oeffnen();
    void suchen_data();
    void suchen();
    void ausdruck();
    void feuerstaettenliste();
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
    // Die erste Messung ist das erste Oeffnen im Prozess (der erste Bau des
    // Fensters, Speicher, der erst angefordert wird)
    qInfo("Fenster oeffnen auf %d Kernen: bedienbar beim ersten Oeffnen im Prozess %.0f ms, danach Median %.0f ms "
          "(von %s ms), alle %d Feuerstaetten geladen Median %.0f ms (von %s ms)",
          Schnellauswahl::verfuegbareKerne(), bedienbarMs.value(0), messMedian(bedienbarMs.mid(1)),
          qPrintable(zahlenListe(bedienbarMs)), anzahl, messMedian(geladenMs), qPrintable(zahlenListe(geladenMs)));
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

namespace {

// Hoechster Speicherbedarf des Prozesses bis jetzt (MB, VmHWM)
double spitzeMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Bis das Fenster gezeichnet ist (die sichtbaren Seiten der Seitenansicht
// mit ihm)
void zeichnen(QWidget *w)
{
    QCoreApplication::processEvents();
    w->grab();
}

} // namespace

void BenchSchnellauswahlFenster::ausdruck()
{
    QScopedPointer<applWindow> w(new applWindow);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1200, 900);
    w->show();
    mainWidget *s = w->mwidget;
    QVERIFY(warteBis([&] { return !s->laedt() && !s->kandidaten().isEmpty(); }));
    s->cbEN->setChecked(false);
    QTest::mouseClick(s->pbGo, Qt::LeftButton);
    const int zeilen = s->tableErg->rowCount();
    QVERIFY(zeilen > 10000);
    global->WAusdruckDir = umgebung.pfad(QStringLiteral("ausgabe"));
    QDir().mkpath(global->WAusdruckDir);
    global->AusdrucksBetrachter = 0;
    const double vorher = spitzeMb();

    // Druckknopf bis Text im Ausdruckfenster
    QElapsedTimer uhr;
    uhr.start();
    s->drucken();
    ppvMainWindow *v = s->findChild<ppvMainWindow *>();
    QVERIFY(v);
    zeichnen(v);
    const double fensterMs = uhr.elapsed();
    QVERIFY(v->textBrowser->toPlainText().contains(QStringLiteral("Weitere Zeilen werden geladen")));
    // eine lange Liste liest das Fenster im Hintergrund
    QVERIFY(warteBis([&] { return v->textBrowser->document()->characterCount() > zeilen * 10; }, 600000));
    zeichnen(v);
    const double textMs = uhr.elapsed();

    // PDF aus der Textansicht: die Seiten werden dafuer gesetzt
    const QString pdfDirekt = umgebung.pfad(QStringLiteral("ausgabe/schnellauswahl_text.pdf"));
    uhr.restart();
    QVERIFY(v->exportPdf(v->ausdruckDatei, pdfDirekt));
    const double pdfDirektMs = uhr.elapsed();

    // Umschalten auf die Seitenansicht bis zur gezeichneten ersten Seite
    uhr.restart();
    v->actionVorschauPrint->trigger();
    zeichnen(v);
    const double umschaltenMs = uhr.elapsed();
    QVERIFY(warteBis([&] { return v->seitenAnzahl() > 0; }, 600000));
    zeichnen(v->graphicsView->viewport());
    const double seiteMs = uhr.elapsed();
    const int seiten = v->seitenAnzahl();
    QVERIFY(seiten > 100);
    QCOMPARE(v->aktuelleSeite(), 1);

    // PDF aller Seiten aus der Seitenansicht
    const QString pdf = umgebung.pfad(QStringLiteral("ausgabe/schnellauswahl.pdf"));
    uhr.restart();
    QVERIFY(v->exportPdf(v->ausdruckDatei, pdf));
    const double pdfMs = uhr.elapsed();
    qInfo("Ausdruck von %d Zeilen auf %d Kernen: Ausdruckfenster mit dem Anfang der Liste da nach %.1f s, mit "
          "dem ganzen Text %.1f s; PDF aus der Textansicht %.1f s; "
          "Seitenansicht da nach %.1f s, erste Seite gezeichnet %.1f s; PDF aller %d Seiten aus der Seitenansicht "
          "%.1f s (%lld kB); hoechster Speicher vorher %.0f MB, danach %.0f MB",
          zeilen, Schnellauswahl::verfuegbareKerne(), fensterMs / 1000, textMs / 1000, pdfDirektMs / 1000,
          umschaltenMs / 1000, seiteMs / 1000, seiten, pdfMs / 1000, QFileInfo(pdf).size() / 1024, vorher,
          spitzeMb());
    QVERIFY(QFileInfo(pdfDirekt).size() > 0);
    v->close();
}

// Die Feuerstaettenliste der Optimierung mit 500 Zeilen (die Feuerstaetten
// der Datenbank gegen den Schornstein einer neuen Schnellauswahl), vom
// Druckknopf bis zur Vorschau
void BenchSchnellauswahlFenster::feuerstaettenliste()
{
    Projekt vorlage;
    Schnellauswahl::vorgabenSetzen(vorlage);
    vorlage.typ = Projekt::TypDatenbank;
    Rechenkopie kopie(vorlage);
    Meldung::Stille stille;
    const QList<Waermeerzeuger> alle = Schnellauswahl::alleLaden();
    QList<FstOptimierung::DruckZeile> liste;
    for (int i = 0; i < alle.size() && liste.size() < 500; i += qMax(1, int(alle.size()) / 500)) {
        const Waermeerzeuger &we = alle.at(i);
        const FstOptimierung::Pruefung pr = FstOptimierung::pruefen(kopie, we);
        liste << FstOptimierung::druckZeile(we, pr);
    }
    QString text;
    QVERIFY(Ausdruck::vorlageLesen(programmDaten("ausdruck/fstListeVorlage5.xml"), &text));
    global->WAusdruckDir = umgebung.pfad(QStringLiteral("ausgabe"));
    QDir().mkpath(global->WAusdruckDir);
    for (int betrachter : {0, 1}) {
        global->AusdrucksBetrachter = betrachter;
        QVector<double> ms;
        int seiten = 0;
        for (int i = 0; i < messungen; ++i) {
            QPointer<ppvMainWindow> vorschau;
            QElapsedTimer uhr;
            uhr.start();
            // was der Druckknopf der Optimierung tut: die Liste schreiben, zeigen
            QVERIFY(Ausdruck::ausgabeSchreiben(global->WAusdruckDir + QStringLiteral("/fstListe.html"),
                                               FstOptimierung::druckSeite(vorlage, text, liste, false, false)));
            DruckMenue::druckFstListe(vorschau);
            QVERIFY(vorschau);
            zeichnen(vorschau);
            ms << uhr.elapsed();
            seiten = vorschau->seitenAnzahl();
            delete vorschau;
        }
        qInfo("Feuerstaettenliste mit %d Zeilen, %s: Median %.0f ms (von %s ms)%s", int(liste.size()),
              betrachter ? "Seitenansicht" : "Textansicht", messMedian(ms), qPrintable(zahlenListe(ms)),
              betrachter ? qPrintable(QStringLiteral(", %1 Seiten").arg(seiten)) : "");
    }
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
