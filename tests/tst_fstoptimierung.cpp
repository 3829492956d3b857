// Feuerstaetten-Optimierung: Schluessel mit "#", Pruefung eines Kandidaten
// (geschlossen und offen), Projekt unberuehrt, Listendateien (Rundreise und
// kaputte Dateien), Kandidaten aus der ausgelieferten Datenbank gegen eine
// Rechnung wie "zefrol -t" und der Ausdruck mit der ausgelieferten Vorlage.
#include <QtTest>

#include "ausdruck/ausdruck.h"
#include "abgasrechnung/berechnung13384.h"
#include "konsolenwerte.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "abgasrechnung/fstoptimierung.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "abgasrechnung/rechenkopie.h"
#include "kern/textdatei.h"
#include "testumgebung.h"
#include "abgeleiteteprojekte.h"

#include <QTextDocument>
#include <QTextStream>

#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"

class TstFstOptimierung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void schluesselMitRaute();
    void pruefenUnabhaengigVonDerReihenfolge();
    void geschlossenUndOffen();
    void kriterien_data();
    void kriterien();
    void listeRundreise();
    void listeKaputt_data();
    void listeKaputt();
    void listeUeber500();
    void druck();
    void druckOhneZeilenblock();
    void gescheiterterLaufIstNichtBerechnet();
    void projektRechnetNicht_data();
    void projektRechnetNicht();
    void kandidatenAusDerDatenbank();
    void druckSeiteOhneMarken_data();
    void druckSeiteOhneMarken();
    void teillastNichtBeurteilt_data();
    void teillastNichtBeurteilt();
    void mitDemRauchsaugerDesProjekts();
    void ueberdruckMitKopf();
    void ueberdruckBemerkung();
    void rauchsaugerNebenVerfehltemPB();
    void druckSeiteBeschreibtDieAnlage_data();
    void druckSeiteBeschreibtDieAnlage();

private:
    Waermeerzeuger kandidat(const QString &hersteller, const QString &typ, double qn) const;
    TestUmgebung umgebung;
    Waermeerzeuger basis;
};

void TstFstOptimierung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    // Datenbanken der Auslieferung, frisch in den Testordner
    const QString ordner = umgebung.pfad("db");
    QVERIFY(QDir().mkpath(ordner));
    for (const char *n : { "zefrolDB3.glo", "zefrol3.glo" }) {
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
        QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    global->RDBDir = ordner;
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler),
             qPrintable(fehler));
    QVERIFY(berechnung13384.berechnen(0));
    basis = Projekt::instanz()->waermeerzeuger;
}

Waermeerzeuger TstFstOptimierung::kandidat(const QString &hersteller, const QString &typ, double qn) const
{
    Waermeerzeuger we = basis;
    we.Hersteller = hersteller;
    we.Typ = typ;
    we.QN[0] = qn;
    we.Mab[0] = basis.Mab[0] * qn / basis.QN[0];
    return we;
}

void TstFstOptimierung::schluesselMitRaute()
{
    const WEEintrag e(kandidat(QStringLiteral("Ofen#Bau 100%"), QStringLiteral("Typ #3\nmit Tür"), 7.5));
    const QString text = FstOptimierung::schluesselText(e);
    QCOMPARE(text.count(QLatin1Char('#')), 5);   // nur die Trenner
    const WEEintrag zurueck = FstOptimierung::schluesselAusText(text);
    QVERIFY(zurueck == e);
    QCOMPARE(zurueck.Hersteller, QStringLiteral("Ofen#Bau 100%"));
}

void TstFstOptimierung::pruefenUnabhaengigVonDerReihenfolge()
{
    Projekt &p = *Projekt::instanz();
    const QString vorher = p.alsText();
    const Waermeerzeuger a = kandidat("A", "klein", 4.0), b = kandidat("B", "gross", 14.0);
    FstOptimierung::Pruefung pa1, pb1, pa2, pb2;
    {
        Rechenkopie kopie(p);
        pa1 = FstOptimierung::pruefen(kopie, a);
        pb1 = FstOptimierung::pruefen(kopie, b);
    }
    {
        Rechenkopie kopie(p);
        pb2 = FstOptimierung::pruefen(kopie, b);
        pa2 = FstOptimierung::pruefen(kopie, a);
    }
    QCOMPARE(pa1.pz, pa2.pz);
    QCOMPARE(pb1.tiob, pb2.tiob);
    QVERIFY(pa1.pz != pb1.pz);
    QCOMPARE(p.alsText(), vorher);
}

void TstFstOptimierung::geschlossenUndOffen()
{
    Waermeerzeuger we = kandidat("C", "Kamin mit Tür", 8.0);
    we.offen = true;
    we.QN[2] = 8.0;
    we.Mab[2] = we.Mab[0] * 3.0;   // offen: viel mehr Abgas bei wenig Temperatur
    we.Tab[2] = 90.0;
    we.CO2[2] = 3.0;
    we.Dp[2] = we.Dp[0];
    Rechenkopie kopie(*Projekt::instanz());
    const FstOptimierung::Pruefung e = FstOptimierung::pruefen(kopie, we);
    // die Betriebsfaelle, dann (bei verfehlter Druckbedingung) Zug und P_Ze
    QVERIFY(e.bemerkung.startsWith(QStringLiteral("geschlossen\noffen")));
    QCOMPARE(e.pz.count(QLatin1Char('\n')), 1);
    QCOMPARE(e.pb.count(QLatin1Char('\n')), 1);
    QCOMPARE(e.tiob.count(QLatin1Char('\n')), 1);
    QVERIFY(e.pz.contains(QLatin1Char(',')));   // Tabelle mit Komma

    // Urteil aus den beiden Faellen einzeln: nur geschlossen, nur offen
    Waermeerzeuger zu = we;
    zu.offen = false;
    Waermeerzeuger auf = we;
    auf.geschlossen = false;
    auf.BW = 2;
    const bool v1 = FstOptimierung::pruefen(kopie, zu).code == 0;
    const FstOptimierung::Pruefung nurOffen = FstOptimierung::pruefen(kopie, auf);
    const bool v2 = nurOffen.code == 0;
    QVERIFY(nurOffen.bemerkung.startsWith(QStringLiteral("offen")));
    QCOMPARE(e.code, v1 && v2 ? 0 : (v1 || v2 ? 1 : 2));
    QCOMPARE(e.pz.section(QLatin1Char('\n'), 1), nurOffen.pz);
    QVERIFY2(v1 != v2, "die Daten sollen den gemischten Fall zeigen");
}

void TstFstOptimierung::kriterien_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("passt");
    QTest::newRow("Grenzen gleich der Leistung") << 10 << 10 << QString() << true;
    QTest::newRow("unter der Grenze") << 11 << 0 << QString() << false;
    QTest::newRow("0 heisst keine Grenze") << 0 << 0 << QString() << true;
    QTest::newRow("Typtext ohne Gross/klein") << 0 << 0 << QStringLiteral("  LINA  ") << true;
    QTest::newRow("Typtext fehlt") << 0 << 0 << QStringLiteral("Sina") << false;
}

void TstFstOptimierung::kriterien()
{
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, typ);
    QFETCH(bool, passt);
    const Waermeerzeuger we = kandidat("D", "Lina 10", 10.0);
    FstOptimierung::Kriterien k;
    k.von = von;
    k.bis = bis;
    k.typText = typ;
    QCOMPARE(FstOptimierung::kriterienErfuellt(we, k), passt);
}

void TstFstOptimierung::listeRundreise()
{
    FstOptimierung::Kandidaten liste;
    for (const auto &we : { kandidat("Zeta", "Z1", 6.0), kandidat("Alpha", "A#2", 8.0), kandidat("Alpha", "A1", 5.0) })
        liste.insert(WEEintrag(we), we);
    const QString pfad = umgebung.pfad("liste.lst");
    QVERIFY(FstOptimierung::listeSchreiben(pfad, liste));
    const QStringList zeilen = leseTextDatei(pfad).split('\n');
    QCOMPARE(zeilen.at(0), QStringLiteral("3"));
    QCOMPARE(zeilen.at(1), QStringLiteral("<WE0>"));
    QVERIFY(zeilen.contains(QStringLiteral("</WE2>")));

    const FstOptimierung::GeleseneListe g = FstOptimierung::listeAusText(leseTextDatei(pfad));
    QCOMPARE(g.eintraege.size(), 3);
    QVERIFY(g.meldung.isEmpty());
    // in Schluesselreihenfolge: Alpha A#2 vor Alpha A1? ("#" < "1")
    QCOMPARE(g.eintraege.at(0).Hersteller, QStringLiteral("Alpha"));
    QCOMPARE(g.eintraege.at(2).Hersteller, QStringLiteral("Zeta"));
    for (const Waermeerzeuger &we : g.eintraege)
        QVERIFY(liste.contains(WEEintrag(we)));
    QCOMPARE(g.eintraege.at(2).QN[0], 6.0);
}

void TstFstOptimierung::listeKaputt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("eintraege");
    QTest::addColumn<QString>("meldungEnthaelt");
    const QString block0 = "<WE0>\nHersteller=A\nTyp=T1\nQN-0=5\n</WE0>\n";
    const QString block1 = "<WE1>\nHersteller=A\nTyp=T2\nQN-0=6\n</WE1>\n";
    const QString doppelt = "<WE1>\nHersteller=A\nTyp=T1\nQN-0=5\n</WE1>\n";
    QTest::newRow("erste Zeile keine Zahl") << "drei\n" + block0 << 0 << "keine Anzahl";
    QTest::newRow("leer") << QString() << 0 << "keine Anzahl";
    QTest::newRow("Zahl kleiner als Bloecke") << "1\n" + block0 + block1 << 1 << QString();
    QTest::newRow("Block fehlt") << "2\n" + block1 << 1 << "1 von 2";
    QTest::newRow("doppelter Eintrag") << "2\n" + block0 + doppelt << 1 << "doppelte";
    QTest::newRow("riesige Zahl") << "2000000000\n" + block0 << 1 << "fehlen";
    QTest::newRow("Block ohne Ende") << "1\n<WE0>\nHersteller=A\nTyp=T1\n" << 1 << QString();
    QTest::newRow("leerer Block") << "1\n<WE0>\n</WE0>\n" << 0 << "fehlen";
}

void TstFstOptimierung::listeKaputt()
{
    QFETCH(QString, text);
    QFETCH(int, eintraege);
    QFETCH(QString, meldungEnthaelt);
    const FstOptimierung::GeleseneListe g = FstOptimierung::listeAusText(text);
    QCOMPARE(g.eintraege.size(), eintraege);
    if (meldungEnthaelt.isEmpty())
        QVERIFY2(g.meldung.isEmpty(), qPrintable(g.meldung));
    else
        QVERIFY2(g.meldung.contains(meldungEnthaelt), qPrintable(g.meldung));
}

void TstFstOptimierung::listeUeber500()
{
    FstOptimierung::Kandidaten liste;
    for (int i = 0; i < 600; ++i) {
        const Waermeerzeuger we = kandidat("H", QStringLiteral("T%1").arg(i), 5.0);
        liste.insert(WEEintrag(we), we);
    }
    const FstOptimierung::GeleseneListe g = FstOptimierung::listeAusText(FstOptimierung::listeText(liste));
    QCOMPARE(g.eintraege.size(), 600);   // nichts geht verloren
    QVERIFY(g.meldung.contains(QStringLiteral("600")));
}

void TstFstOptimierung::druck()
{
    const QString vorlage = "<table>%FSZeile%<tr class=\"%color1%\"><td>%Nr%</td><td>%Bezeichnung%</td>"
                            "<td>%QN%</td><td>%Brennstoff%</td>"
                            "<td>%Pz-Pze%</td>%TirbSpalte%<td>%Tirb-Tg%</td>%TirbSpalte%<td>%Bemerkung%</td></tr>"
                            "%FSZeile%</table><th>%TirbSpalte%Tirb%TirbSpalte%</th>";
    FstOptimierung::DruckZeile a;
    a.code = 0;
    a.hersteller = "Öfen <&> Söhne";
    a.typ = "Lina\n8 kW";
    a.qn = "8";
    a.brennstoff = "Holz";
    a.pz = "1,20\n-0,50";
    a.bemerkung = "geschlossen\noffen";
    FstOptimierung::DruckZeile b = a;
    b.code = 1;
    b.hersteller = "%Nr%";
    // dasselbe Modell mit einem anderen Brennstoff ist eine eigene Zeile
    b.qn = "7,5";
    b.brennstoff = "Braunkohle";

    const QString mit = FstOptimierung::druckText(vorlage, { a, b }, false, true);
    QVERIFY(mit.contains("<tr class=\"green\"><td>1</td><td>Öfen &lt;&amp;&gt; Söhne<br>Lina<br>8 kW</td>"));
    QVERIFY(mit.contains("<tr class=\"yellow\"><td>2</td><td>%Nr%<br>"));   // Text wird nicht ersetzt
    QVERIFY(mit.contains("<td>1,20<br>-0,50</td>"));
    QVERIFY(mit.contains("<td>8</td><td>Holz</td>"));
    QVERIFY(mit.contains("<td>7,5</td><td>Braunkohle</td>"));
    QVERIFY(mit.contains("%TirbSpalte%"));   // Spalte gilt: Marken bleiben
    QVERIFY(!mit.contains("%FSZeile%"));

    const QString ohne = FstOptimierung::druckText(vorlage, { a }, true, false);
    QVERIFY(!ohne.contains("%TirbSpalte%"));
    QVERIFY(!ohne.contains("Tirb"));
    QVERIFY(ohne.contains("<tr class=\"\">"));   // nur positive: keine Farbe
}

void TstFstOptimierung::druckOhneZeilenblock()
{
    const QString vorlage = "<p>%Nr% ohne Block</p>";
    QCOMPARE(FstOptimierung::druckText(vorlage, { FstOptimierung::DruckZeile() }, false, true), vorlage);
}

// Ein Kandidat, mit dem die Rechnung scheitert, uebernimmt nicht die Werte
// der Feuerstaette des Benutzers, die noch in der Kopie stehen: er ist
// nicht berechnet (nicht "NICHT erfüllt"), mit dem Grund.
void TstFstOptimierung::gescheiterterLaufIstNichtBerechnet()
{
    Projekt &p = *Projekt::instanz();
    QVERIFY(p.schornstein.druckBedingungErfuellt() && p.schornstein.temperaturBedingungErfuellt());
    Waermeerzeuger kaputt = kandidat("E", "ohne Abgas", 8.0);
    kaputt.Mab[0] = 0.0;
    kaputt.Tab[0] = 0.0;
    kaputt.CO2[0] = 0.0;
    {
        Projekt probe = p;
        probe.waermeerzeuger = kaputt;
        QVERIFY2(!berechnung13384.berechnen(0, probe), "die Daten sollen die Rechnung scheitern lassen");
    }
    Rechenkopie kopie(p);
    const FstOptimierung::Pruefung e = FstOptimierung::pruefen(kopie, kaputt);
    QCOMPARE(e.code, int(FstOptimierung::NichtBerechnet));
    QCOMPARE(e.pz, QStringLiteral("\u2013"));
    QCOMPARE(e.tiob, QStringLiteral("\u2013"));
    QVERIFY(e.tirb.isEmpty());
    // der Strich hat seinen Grund: der erste Eintrag der Fehlerliste
    QVERIFY2(e.bemerkung.startsWith(QStringLiteral("nicht berechnet: ")), qPrintable(e.bemerkung));
    QVERIFY(e.bemerkung.size() > QStringLiteral("nicht berechnet: ").size());
}

void TstFstOptimierung::projektRechnetNicht_data()
{
    QTest::addColumn<QByteArray>("alt");     // Zeilen von kaminofen_edelstahl.zef
    QTest::addColumn<QByteArray>("neu");
    QTest::addColumn<QString>("grund");      // wie die Konsole den Fehler nennt
    QTest::newRow("Bauart fehlt") << QByteArray("<SCH0>\nBauart=21\n") << QByteArray("<SCH0>\nBauart=0\n")
                                  << "Schornstein Abschnitt 1: die Bauart fehlt";
    QTest::newRow("wirksame Höhe über der Länge")
        << QByteArray("Laenge=7.5\nHoehe=7.5\n") << QByteArray("Laenge=7.5\nHoehe=9\n")
        << "Schornstein Abschnitt 1: die wirksame Höhe ist größer als die gestreckte Länge";
}

// Bleibt schon die Rechnung des Projekts an einem Eingabefehler der
// Abgasanlage stehen, hat kein Kandidat etwas erfuellt oder verfehlt: jede
// Zeile der Liste und des Ausdrucks ist "nicht berechnet" mit dem Grund,
// keine "NICHT erfüllt".
void TstFstOptimierung::projektRechnetNicht()
{
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    QFETCH(QString, grund);
    QFile datei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QByteArray text = datei.readAll().replace("\r\n", "\n");
    QCOMPARE(text.count(alt), 1);
    text.replace(alt, neu);
    Projekt p;
    p.lesenText(QString::fromLatin1(text));
    QVERIFY2(!berechnung13384.berechnen(0, p), "die Abgasanlage soll nicht zu rechnen sein");

    Waermeerzeuger beide = kandidat("K", "Kamin mit Tür", 8.0);
    beide.offen = true;
    beide.QN[2] = 8.0;
    beide.Mab[2] = beide.Mab[0] * 3.0;
    beide.Tab[2] = 90.0;
    beide.CO2[2] = 3.0;
    QList<FstOptimierung::DruckZeile> zeilen;
    Rechenkopie kopie(p);
    for (const Waermeerzeuger &we : { basis, kandidat("B", "gross", 14.0), beide }) {
        const FstOptimierung::Pruefung e = FstOptimierung::pruefen(kopie, we);
        QCOMPARE(e.code, int(FstOptimierung::NichtBerechnet));
        QVERIFY2(e.bemerkung.contains(QStringLiteral("nicht berechnet: ") + grund), qPrintable(e.bemerkung));
        QVERIFY2(!e.pz.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(e.pz));
        zeilen << FstOptimierung::druckZeile(we, e);
    }

    QFile vorlage(programmDaten("ausdruck/fstListeVorlage5.xml"));
    QVERIFY(vorlage.open(QIODevice::ReadOnly));
    QTextDocument dok;
    dok.setHtml(FstOptimierung::druckSeite(p, QString::fromUtf8(vorlage.readAll()), zeilen, false, false));
    const QString seite = dok.toPlainText().replace(QChar(QChar::Nbsp), QLatin1Char(' ')).simplified();
    // neben dem Urteil in Worten nennt die Bemerkung den Grund
    QVERIFY2(seite.contains(QStringLiteral("Holz – – – nicht berechnet ") + grund), qPrintable(seite));
    QVERIFY2(!seite.contains(QStringLiteral("NICHT erfüllt")), qPrintable(seite));
}

// Die Feuerstaetten der ausgelieferten Datenbank gegen das Beispielprojekt:
// Werte und Urteil jedes Kandidaten wie eine eigene Rechnung des Projekts
// mit ihm (Projekttext, gelesen und gerechnet wie "zefrol -t"); das
// Projekt ist danach Zeichen fuer Zeichen dasselbe.
void TstFstOptimierung::kandidatenAusDerDatenbank()
{
    FstDatenbank *db = FstDatenbank::instance();
    QVERIFY(db);

    Projekt &p = *Projekt::instanz();
    QVERIFY(berechnung13384.berechnen(0));
    const QString vorher = p.alsText();

    // wie der Filter des Dialogs: alle Hersteller, Brennstoff des Projekts
    FstOptimierung::Kriterien k;
    k.brennstoff = p.waermeerzeuger.Brst;
    QList<Waermeerzeuger> kandidaten;
    int gezaehlt = 0;
    FstHerstellerModel *hm = db->herstellerModel();
    for (int r = 0; r < hm->rowCount(); ++r) {
        FstTypModel *tm = hm->typModel(hm->index(r, 0));
        if (!tm || !tm->wurzel())
            continue;
        QList<FstItem *> knoten;
        tm->wurzel()->sammleWerte(knoten, false);
        for (FstItem *n : qAsConst(knoten)) {
            const Waermeerzeuger we = Waermeerzeuger::ladenAusDatenbank(n);
            // alle mit zwei Betriebsfaellen, von den anderen jede vierte
            // (der Test bleibt auch mit den Sanitizern schnell)
            if (FstOptimierung::kriterienErfuellt(we, k) && ((we.offen && we.geschlossen) || ++gezaehlt % 4 == 0))
                kandidaten << we;
        }
    }
    qInfo("%d Kandidaten aus der Datenbank", int(kandidaten.size()));
    QVERIFY2(kandidaten.size() >= 20, qPrintable(QString::number(kandidaten.size())));
    QCOMPARE(p.alsText(), vorher);   // Laden aus der Datenbank aendert nichts

    QList<FstOptimierung::Pruefung> ergebnisse;
    {
        Rechenkopie kopie(p);
        for (const Waermeerzeuger &we : qAsConst(kandidaten))
            ergebnisse << FstOptimierung::pruefen(kopie, we);
    }
    QCOMPARE(p.alsText(), vorher);

    int erfuellt = 0, nicht = 0, doppelt = 0, gescheitert = 0;
    for (int i = 0; i < kandidaten.size(); ++i) {
        const FstOptimierung::Pruefung &e = ergebnisse.at(i);
        const QString name = kandidaten.at(i).Hersteller + " " + kandidaten.at(i).typBezeichnung();
        Projekt q = p;
        q.vorhandenRS = false;
        q.waermeerzeuger = kandidaten.at(i);
        const bool zweiFaelle = q.waermeerzeuger.offen && q.waermeerzeuger.geschlossen;
        QList<QStringList> faelle{ konsolenWerte(q.alsText()) };
        if (zweiFaelle) {
            q.waermeerzeuger.BW = 2;
            faelle << konsolenWerte(q.alsText());
            ++doppelt;
        }
        bool alle = true, einer = false, keiner = true;
        for (int f = 0; f < faelle.size(); ++f) {
            const QStringList &w = faelle.at(f);
            const bool ok = !w.isEmpty() && w.last() == QLatin1String("ja");
            alle = alle && ok;
            einer = einer || ok;
            keiner = keiner && w.isEmpty();
            if (w.isEmpty()) {
                ++gescheitert;
                QCOMPARE(e.pz.split('\n').value(f), QStringLiteral("\u2013"));
                continue;
            }
            QCOMPARE(ohneMinusNull(e.pz.split('\n').value(f)), ohneMinusNull(w.at(0)));
            QCOMPARE(ohneMinusNull(e.pb.split('\n').value(f)), ohneMinusNull(w.at(1)));
            QCOMPARE(ohneMinusNull(e.tiob.split('\n').value(f)), ohneMinusNull(w.at(2)));
            if (w.size() == 5)
                QCOMPARE(ohneMinusNull(e.tirb.split('\n').value(f)), ohneMinusNull(w.at(3)));
        }
        // Rechnet die Konsole keinen Fall, ist nichts erfuellt oder verfehlt
        QVERIFY2(e.code == (keiner ? 3 : (alle ? 0 : (einer ? 1 : 2))), qPrintable(name));
        (e.code == 0 ? erfuellt : nicht)++;
    }
    QCOMPARE(p.alsText(), vorher);
    qInfo("%d erfuellt, %d nicht, %d mit zwei Betriebsfaellen, %d nicht berechnet", erfuellt, nicht, doppelt,
          gescheitert);
    // Die Auswahl zeigt beides: passende und unpassende Feuerstaetten
    QVERIFY2(erfuellt > 0 && nicht > 0, qPrintable(QStringLiteral("%1/%2").arg(erfuellt).arg(nicht)));
    FstDatenbank::schliessen();
}

void TstFstOptimierung::druckSeiteOhneMarken_data()
{
    QTest::addColumn<bool>("tirb");
    QTest::addColumn<bool>("nurPositiv");
    QTest::addColumn<bool>("empfaenger");
    QTest::addColumn<bool>("wohnsitz");
    QTest::newRow("alles") << true << false << true << true;
    QTest::newRow("ohne Tirb, nur positive") << false << true << false << false;
    QTest::newRow("Empfaenger ohne Wohnsitz") << false << false << true << false;
}

// Die ausgelieferte Vorlage: Kopf und Randbedingungen werden gefuellt, kein
// Platzhalter bleibt stehen, Texte des Projekts sind maskiert.
void TstFstOptimierung::druckSeiteOhneMarken()
{
    QFETCH(bool, tirb);
    QFETCH(bool, nurPositiv);
    QFETCH(bool, empfaenger);
    QFETCH(bool, wohnsitz);
    // Ausdruckvorlagen sind UTF-8
    QFile datei(programmDaten("ausdruck/fstListeVorlage5.xml"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString vorlage = QString::fromUtf8(datei.readAll());
    QVERIFY(!Ausdruck::restPlatzhalter(vorlage).isEmpty());

    Projekt p = *Projekt::instanz();
    p.Bezeichnung = "Haus <Müller> & Sohn";
    p.Bauherr = "Müller";
    p.StandortGleichWohnsitz = !wohnsitz;
    p.StrasseWohnsitz = "Am Hang 3";
    p.EmpfName1 = empfaenger ? QStringLiteral("Schornsteinfeger Weber") : QString();
    p.normVorgaben.SH.fest = true;
    FstOptimierung::DruckZeile z;
    z.code = 0;
    z.hersteller = "Ofen & Co";
    z.typ = "%PkBauherr%";
    z.pz = "3,20";
    z.tirb = tirb ? QStringLiteral("1,00") : QString();
    const QString seite = FstOptimierung::druckSeite(p, vorlage, { z, z }, nurPositiv, tirb);
    QVERIFY2(Ausdruck::restPlatzhalter(seite) == QStringList{ "%PkBauherr%" },
             qPrintable(Ausdruck::restPlatzhalter(seite).join(' ')));   // nur der Typtext der Zeilen
    QVERIFY(seite.contains("Haus &lt;Müller&gt; &amp; Sohn"));
    QVERIFY(seite.contains("Ofen &amp; Co"));
    QCOMPARE(seite.contains("Schornsteinfeger Weber"), empfaenger);
    QCOMPARE(seite.contains("Am Hang 3"), wohnsitz);
    QCOMPARE(seite.contains("irb"), tirb);
    QCOMPARE(seite.count("<td bgcolor=\"green\""), nurPositiv ? 0 : 2);
    // das Urteil steht auch als Wort da (ein grauer Ausdruck verliert die Farbe)
    QCOMPARE(seite.count("<td><b>erfüllt</b></td>"), 2);
    QVERIFY(seite.contains("Geprüfte Feuerstätten"));
}

void TstFstOptimierung::teillastNichtBeurteilt_data()
{
    QTest::addColumn<bool>("teillast");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<bool>("hinweis");
    QTest::newRow("Volllast mit Teillastwerten") << true << true << true;
    QTest::newRow("ohne Teillastwerte") << false << true << false;
    QTest::newRow("Teillast ist der eigene Fall") << true << false << false;
}

// Die Pruefung rechnet den eigenen Betriebsfall (bei geschlossenem und
// offenem Betrieb beide), Teillast nicht: hat die Feuerstaette
// Teillastwerte, sagen Zeile und Ausdruck, dass "erfuellt" sie nicht
// einschliesst. Ist Teillast ihr einziger Fall, ist sie gerechnet.
void TstFstOptimierung::teillastNichtBeurteilt()
{
    QFETCH(bool, teillast);
    QFETCH(bool, geschlossen);
    QFETCH(bool, hinweis);
    Waermeerzeuger we = kandidat("F", "Pellet 8", 8.0);
    we.teillast = teillast;
    we.geschlossen = geschlossen;
    // Teillast: 40 % von Leistung, Abgas, CO2 und Foerderdruck, 70 % der Abgastemperatur
    for (double *w : { we.QN, we.Mab, we.Tab, we.CO2, we.Dp })
        w[1] = w[0] * (w == we.Tab ? 0.7 : 0.4);
    we.BW = geschlossen ? 0 : 1;
    Rechenkopie kopie(*Projekt::instanz());
    const FstOptimierung::Pruefung e = FstOptimierung::pruefen(kopie, we);
    QCOMPARE(e.teillastOffen, hinweis);
    QCOMPARE(e.bemerkung.split(QLatin1Char('\n')).contains(QStringLiteral("Teillast nicht beurteilt")), hinweis);
    QVERIFY(e.pz != QStringLiteral("\u2013"));

    // Ausdruck: die Zeile traegt den Hinweis, die Erlaeuterung sagt, was er heisst
    QFile datei(programmDaten("ausdruck/fstListeVorlage5.xml"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QTextDocument dok;
    dok.setHtml(FstOptimierung::druckSeite(*Projekt::instanz(), QString::fromUtf8(datei.readAll()),
                                           { FstOptimierung::druckZeile(we, e) }, false, e.tirbGeprueft));
    const QString text = dok.toPlainText().simplified();
    QCOMPARE(text.count(QStringLiteral("Teillast nicht beurteilt")), hinweis ? 2 : 1);
    QVERIFY(text.contains(QStringLiteral("„Teillast nicht beurteilt“ unter Bemerkung heißt, dass die Feuerstätte Werte "
                                         "für Teillast hat")));
}

// rauchsauger.zef haelt die Druckbedingung nur mit dem Rauchsauger. Die
// Liste der Optimierung rechnet jede Feuerstaette wie das Projekt: wo der
// Sauger des Projekts fuer sie einsetzbar ist, traegt sein Foerderdruck im
// Arbeitspunkt P_Z + P_V - P_Ze; die Temperaturbedingungen bleiben ohne ihn.
// Ohne Rauchsauger gerechnet waere die eigene Feuerstaette NICHT erfuellt.
void TstFstOptimierung::mitDemRauchsaugerDesProjekts()
{
    Projekt p;
    QVERIFY(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/rauchsauger.zef")));
    QVERIFY(p.vorhandenRS);
    QVERIFY(berechnung13384.berechnen(0, p));
    const Schornstein &s = p.schornstein;
    QVERIFY2(s.PZMinusPZe < 0.0 && p.rsAuslegung.Einsetzbar, "das Beispiel braucht den Sauger");
    const double zugabe = s.saugerZugabe(p, true);
    QVERIFY(zugabe > -s.PZMinusPZe);
    const QString name = p.rsAuslegung.gewaehlterRauchsauger.Hersteller + QLatin1Char(' ')
                         + p.rsAuslegung.gewaehlterRauchsauger.Typ;

    Rechenkopie kopie(p);
    const FstOptimierung::Pruefung ohne = FstOptimierung::pruefen(kopie, p.waermeerzeuger);
    QCOMPARE(ohne.code, 2);
    QCOMPARE(ohne.pz, zahlTextKomma(s.PZMinusPZe, 2, 2));
    QVERIFY(!ohne.mitRauchsauger);

    const FstOptimierung::Pruefung mit = FstOptimierung::pruefen(kopie, p.waermeerzeuger, &p.rsAuslegung);
    QVERIFY(mit.mitRauchsauger);
    QCOMPARE(mit.pz, zahlTextKomma(s.PZMinusPZe + zugabe, 2, 2));
    QCOMPARE(mit.tiob, ohne.tiob);
    QCOMPARE(mit.code, s.temperaturBedingungErfuellt() ? 0 : 2);
    // Jede Bedingung, die nur mit dem Sauger haelt, in der Bemerkung und vor
    // ihrer Zahl; die andere Zahl der Zeile sagt, dass sie ohne ihn ist
    const bool auchPB = s.PZMinusPB < 0.0;
    const QString bedingungen = auchPB ? QStringLiteral("PZ + PV − PZe, PZ + PV − PB") : QStringLiteral("PZ + PV − PZe");
    QVERIFY2(mit.bemerkung.contains(QStringLiteral("Druckbedingung mit Rauchsauger %1: %2; PV %3 Pa")
                                        .arg(name, bedingungen, zahlTextKomma(p.rsAuslegung.Foerderdruck, 2, 2))),
             qPrintable(mit.bemerkung));
    QCOMPARE(FstOptimierung::druckSpalte(mit, false), QStringLiteral("PZ + PV − PZe: ") + mit.pz);
    QCOMPARE(FstOptimierung::druckSpalte(mit, true),
             (auchPB ? QStringLiteral("PZ + PV − PB: ") : QStringLiteral("PZ − PB: ")) + mit.pb);
    QCOMPARE(FstOptimierung::druckSpalte(ohne, false), ohne.pz);

    // Ein Gasgeraet: der Sauger fuer feste Brennstoffe ist dafuer nicht
    // zugelassen, die Zeile sagt es mit der Bedingung, die ihn braucht, wie
    // die Nachweise (und meldet nichts)
    Waermeerzeuger gas = p.waermeerzeuger;
    gas.Typ = QStringLiteral("Gastherme");
    gas.Brst = 2;
    gas.CO2[0] = 9.0;
    static int meldungen = 0;
    meldungen = 0;
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &) { ++meldungen; });
    const FstOptimierung::Pruefung gasPruefung = FstOptimierung::pruefen(kopie, gas, &p.rsAuslegung);
    Meldung::setzeAnzeige(nullptr);
    QCOMPARE(meldungen, 0);
    QVERIFY(!gasPruefung.mitRauchsauger);
    if (!gasPruefung.pz.startsWith(QLatin1Char('-')) && gasPruefung.pz != QStringLiteral("\u2013"))
        QSKIP("Das Gasgeraet braucht den Sauger nicht");
    QVERIFY2(gasPruefung.bemerkung.contains(
                 QStringLiteral("Rauchsauger %1 erforderlich, NICHT einsetzbar (PZ − PZe = %2 Pa NICHT erfüllt, für "
                                "diese Feuerstätte nicht zugelassen: Einsatzbereich feste Brennstoffe)")
                     .arg(name, gasPruefung.pz)),
             qPrintable(gasPruefung.bemerkung));
    QCOMPARE(gasPruefung.code, 2);
}

// Ein Geraet im Ueberdruck (brennwertkessel.zef) haelt in den Spalten
// "PZ − PZe" und "PZ − PB" P_ZOe − P_ZO und P_ZOe − P_B: vor jeder Zahl steht,
// was sie ist, in der Liste wie im Ausdruck; im Unterdruck bleiben die
// Zahlen unter ihren Spaltenkoepfen allein.
void TstFstOptimierung::ueberdruckMitKopf()
{
    Projekt p;
    QVERIFY(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef")));
    QVERIFY(p.typ == Projekt::TypDatenbank && p.waermeerzeuger.ueberdruck);
    QVERIFY(berechnung13384.berechnen(0, p));
    Rechenkopie kopie(p);
    const FstOptimierung::Pruefung ueber = FstOptimierung::pruefen(kopie, p.waermeerzeuger);
    QVERIFY(ueber.ueberdruck);
    // dieselben Zahlen wie Ergebnisseite und Konsole (P_ZOe − P_B 67,07 Pa)
    const QString pz = QStringLiteral("PZOe − PZO: ") + zahlTextKomma(p.schornstein.PZMinusPZe, 2, 2);
    const QString pb = QStringLiteral("PZOe − PB: 67,07");
    QCOMPARE(FstOptimierung::druckSpalte(ueber, false), pz);
    QCOMPARE(FstOptimierung::druckSpalte(ueber, true), pb);
    const FstOptimierung::DruckZeile z = FstOptimierung::druckZeile(p.waermeerzeuger, ueber);
    QCOMPARE(z.pz, pz);
    QCOMPARE(z.pb, pb);
    QTextDocument dok;
    dok.setHtml(FstOptimierung::druckText(QStringLiteral("<table>%FSZeile%<tr><td>%Pz-Pze%</td><td>%Pz-Pb%</td></tr>"
                                                         "%FSZeile%</table>"),
                                          {z}, false, false));
    QCOMPARE(dok.toPlainText().simplified(), QString(pz + QLatin1Char(' ') + pb));

    // Dasselbe Geraet im Unterdruck: die Zahlen allein
    Waermeerzeuger unter = p.waermeerzeuger;
    unter.ueberdruck = false;
    const FstOptimierung::Pruefung ohne = FstOptimierung::pruefen(kopie, unter);
    QVERIFY(!ohne.ueberdruck);
    QCOMPARE(FstOptimierung::druckSpalte(ohne, false), ohne.pz);
    QCOMPARE(FstOptimierung::druckSpalte(ohne, true), ohne.pb);
}

// Verfehlt ein Geraet im Ueberdruck P_ZOe − P_ZO (brennwertkessel.zef mit
// 40 m Verbindungsstueck), nennt die Bemerkung seine Zahlen wie der
// Nachweis: hoechster zulaessiger Ueberdruck P_ZOe und Ueberdruck P_ZO,
// nicht Zug und notwendigen Foerderdruck; im Unterdruck bleibt es dabei.
void TstFstOptimierung::ueberdruckBemerkung()
{
    Projekt p;
    QVERIFY(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef")));
    p.vsAbschnitte[0].Laenge = 40.0;
    berechnung13384.berechnen(0, p);
    const Schornstein &s = p.schornstein;
    QVERIFY2(s.PZMinusPZe < 0.0, "das lange Verbindungsstueck verfehlt P_ZOe − P_ZO");
    Rechenkopie kopie(p);
    const FstOptimierung::Pruefung ueber = FstOptimierung::pruefen(kopie, p.waermeerzeuger);
    QVERIFY2(ueber.bemerkung.contains(QStringLiteral("höchster zulässiger Überdruck PZOe %1 Pa, Überdruck PZO %2 Pa")
                                          .arg(zahlTextKomma(s.PZ, 2, 2), zahlTextKomma(s.PZe, 2, 2))),
             qPrintable(ueber.bemerkung));
    QVERIFY2(!ueber.bemerkung.contains(QStringLiteral("Zug ")), qPrintable(ueber.bemerkung));

    Waermeerzeuger unter = p.waermeerzeuger;
    unter.ueberdruck = false;
    const FstOptimierung::Pruefung ohne = FstOptimierung::pruefen(kopie, unter);
    QVERIFY2(ohne.pz.startsWith(QLatin1Char('-')), qPrintable(ohne.pz));
    QVERIFY2(ohne.bemerkung.contains(QRegularExpression(QStringLiteral("^Zug -?\\d+,\\d\\d Pa, notwendiger Förderdruck "),
                                                        QRegularExpression::MultilineOption)),
             qPrintable(ohne.bemerkung));
    QVERIFY(!ohne.bemerkung.contains(QStringLiteral("PZO")));
}

// Das Geraet im Ueberdruck mit dem Rauchsauger und 40 Pa Unterdruck im
// Verbund (abgeleitetes Projekt): P_ZOe − P_ZO haelt (7,69 Pa), P_ZOe − P_B
// nicht (−4,93 Pa, Konsole). Die Zeile der eigenen Feuerstaette nennt den
// Sauger wie die Nachweise erforderlich und NICHT einsetzbar, mit der
// verfehlten Bedingung, nie "nicht erforderlich".
void TstFstOptimierung::rauchsaugerNebenVerfehltemPB()
{
    const QString ordner = umgebung.pfad("abgeleitet");
    QVERIFY(QDir().mkpath(ordner));
    const Ableitung *ableitung = nullptr;
    for (const Ableitung &a : rauchsaugerAbleitungen())
        if (QLatin1String(a.name) == QLatin1String("brennwertkessel_rauchsauger_pb_verfehlt.zef"))
            ableitung = &a;
    QVERIFY(ableitung);
    const QString fehlt = projektAbleiten(*ableitung, ordner);
    QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
    Projekt p;
    QVERIFY(p.oeffnen(ordner + QStringLiteral("/brennwertkessel_rauchsauger_pb_verfehlt.zef")));
    QVERIFY(p.vorhandenRS && p.waermeerzeuger.ueberdruck);
    {
        Meldung::Stille stille;   // die Meldung, dass die Datenbank ihn fuer Gas nicht zulaesst
        QVERIFY(berechnung13384.berechnen(0, p));
    }
    Rechenkopie kopie(p);
    const FstOptimierung::Pruefung pr = FstOptimierung::pruefen(kopie, p.waermeerzeuger, &p.rsAuslegung);
    QCOMPARE(FstOptimierung::druckSpalte(pr, false), QStringLiteral("PZOe − PZO: 7,69"));
    QCOMPARE(FstOptimierung::druckSpalte(pr, true), QStringLiteral("PZOe − PB: -4,93"));
    QCOMPARE(pr.code, 2);
    QVERIFY2(pr.bemerkung.contains(QStringLiteral("Rauchsauger Zugtechnik RS 250 erforderlich, NICHT einsetzbar "
                                                  "(PZOe − PB = -4,93 Pa NICHT erfüllt")),
             qPrintable(QStringLiteral("Rauchsauger ohne die verfehlte PZOe − PB in der Bemerkung: ") + pr.bemerkung));
    QVERIFY2(!pr.bemerkung.contains(QStringLiteral("nicht erforderlich")), qPrintable(pr.bemerkung));
}

void TstFstOptimierung::druckSeiteBeschreibtDieAnlage_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("steht");   // wirksame Hoehe groesser als die Laenge, 7 Pa fuer P_B vorgegeben
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("Luft-Abgas-System")
        << "gasgeraet_las.zef" << false
        << QStringList{ "Art der Abgasanlage Luft-Abgas-System, Anordnung Luft-/Abgasführung senkrecht und waagerecht konzentrisch",
                        "Betriebsweise feucht",
                        "Verbindungsstück Kunststoffrohr (PP), einwandig; Querschnitt wie der Abgasstutzen der "
                        "Feuerstätte; Länge 1 m, Höhe 0,3 m",
                        "Schornstein ", "rund 0,08 m; Länge 12 m, wirksame Höhe 12 m",
                        "Zuluftschacht senkrecht ", "quadratisch 0,2 m, um den Schornstein",
                        "Zuluftschacht waagerecht ", "rund 0,125 m, um das Verbindungsstück",
                        "Förderdruck für die Verbrennungsluft PB mit der Feuerstätte des Projekts (Thermo AG Condens 24)" };
    QTest::newRow("Kaminofen, Vorgabe PB")
        << "kaminofen_edelstahl.zef" << false
        << QStringList{ "Art der Abgasanlage Herkömmlicher Schornstein", "Lage im Freien", "Betriebsweise trocken",
                        "Schornstein Edelstahl doppelwandig, 32 mm Dämmung; rund 0,15 m; Länge 7,5 m, wirksame Höhe 7,5 m",
                        "Förderdruck für die Verbrennungsluft PB (Vorgabe für jede Feuerstätte)" };
    QTest::newRow("Rauchsauger") << "rauchsauger.zef" << false
                                 << QStringList{ "Rauchsauger Zugtechnik RS 250; wo er für" };
    // Bleibt die Rechnung des Projekts stehen, hat P_B mit seiner
    // Feuerstaette keinen Wert (auch nicht den der Rechnung davor); die
    // Vorgabe gilt, wie sie jetzt ist
    QTest::newRow("Luft-Abgas-System, Rechnung steht")
        << "gasgeraet_las.zef" << true
        << QStringList{ "Förderdruck für die Verbrennungsluft PB mit der Feuerstätte des Projekts (Thermo AG Condens 24) "
                        "nicht berechnet; jede Feuerstätte der Liste ist mit ihrem eigenen PB gerechnet" };
    QTest::newRow("Kaminofen, Vorgabe PB, Rechnung steht")
        << "kaminofen_edelstahl.zef" << true
        << QStringList{ "Förderdruck für die Verbrennungsluft PB (Vorgabe für jede Feuerstätte) 7,00 Pa" };
}

// Alle Werte der Liste gelten fuer die oben beschriebene Abgasanlage: der
// Ausdruck beschreibt sie (Art, Lage, Betriebsweise, jeder Abschnitt mit
// Bauart, Querschnitt, Laenge und Hoehe, die Zuluftschaechte, der
// Rauchsauger). Der Foerderdruck der Verbrennungsluft im Kopf ist beim
// Luft-Abgas-System der der Feuerstaette des Projekts und so benannt; ohne
// ihre Rechnung ist er nicht berechnet.
void TstFstOptimierung::druckSeiteBeschreibtDieAnlage()
{
    QFETCH(QString, datei);
    QFETCH(bool, steht);
    QFETCH(QStringList, zeilen);
    Projekt p;
    QVERIFY(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei));
    QVERIFY(berechnung13384.berechnen(0, p));
    if (steht) {
        p.schAbschnitte[0].Hoehe = p.schAbschnitte[0].Laenge + 11.0;
        p.normVorgaben.PBLvb.wert = 7.0;
        QVERIFY(!berechnung13384.berechnen(0, p));
    }
    QFile vorlage(programmDaten("ausdruck/fstListeVorlage5.xml"));
    QVERIFY(vorlage.open(QIODevice::ReadOnly));
    const QString seite = FstOptimierung::druckSeite(p, QString::fromUtf8(vorlage.readAll()), {}, false, false);
    QVERIFY2(Ausdruck::restPlatzhalter(seite).isEmpty(), qPrintable(Ausdruck::restPlatzhalter(seite).join(' ')));
    QTextDocument dok;
    dok.setHtml(seite);
    const QString text = dok.toPlainText().simplified();
    for (const QString &z : qAsConst(zeilen))
        QVERIFY2(text.contains(z), qPrintable(z + QStringLiteral("\n") + text));
    // "oben beschrieben": die Beschreibung steht vor den Zeilen und dem Satz
    QVERIFY(text.indexOf(QStringLiteral("Art der Abgasanlage")) < text.indexOf(QStringLiteral("Geprüfte Feuerstätten")));
    QCOMPARE(text.contains(QStringLiteral("Rauchsauger ")), p.vorhandenRS);
}

QTEST_GUILESS_MAIN(TstFstOptimierung)
#include "tst_fstoptimierung.moc"
