// Vorbelegung der Protokolle aus dem Projekt
#include <QtTest>

#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

namespace {

// Ein vollstaendiges Geraet aus der Datenbank: die Geraetepruefung meldet nichts
void geraet(Projekt &p, int fall, double qn, double qf)
{
    p.typ = Projekt::TypDatenbank;
    Waermeerzeuger &we = p.waermeerzeuger;
    we.Hersteller = "Musterofen GmbH";
    we.Typ = "Lina 8";
    we.Brst = 11;
    we.BW = fall;
    we.geschlossen = we.offen = true;
    // Only the entry at index fall is written and BW points to that same index, so the test values
    // count for this one operating case. The index must lie within the arrays; the tests use 0 and
    // 2.
    we.QN[fall] = qn;
    we.QF[fall] = qf;
    we.Mab[fall] = 6.8;
    we.Tab[fall] = 280;
    we.Dp[fall] = 12;
    we.CO2[fall] = 9.5;
    we.StutzenForm = 0;
    we.StutzenAbm1 = 0.15;
}

} // namespace

// Qt Test calls the private slots in declaration order, with initTestCase once before all others.
// Each test builds its own Projekt, but the contractor data set in initTestCase is shared, so
// changing it there affects the strings expected in freieEingabe.
class TstProtokoll : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bauherrZeilen();
    void freieEingabe();
    void feuerungsleistungStattNennleistung();
    void offenerBetrieb();
    void grundofen15544Durchsatz();
    void luftversorgung_data();
    void luftversorgung();

private:
    // As a member it is constructed before the first slot runs and lives until the last one has
    // finished.
    TestUmgebung umgebung;
};

void TstProtokoll::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    anwender::Anwender1 = "Ofenbau Brenner";
    anwender::Anwender2 = "Meisterbetrieb";
    anwender::Strasse = "Hafnerweg 3";
    // PLZOrt and Fax stay empty on purpose: freieEingabe expects "Hafnerweg 3" and "0761 1, 0170
    // 2", so empty parts must vanish together with their separator.
    anwender::PLZOrt.clear();
    anwender::Tel = "0761 1";
    anwender::Fax.clear();
    anwender::Mobil = "0170 2";
}

void TstProtokoll::bauherrZeilen()
{
    Projekt p;
    p.Bauherr = "Familie Schäfer";
    p.Strasse = "Lindenstraße 12";
    p.PLZOrt.clear();
    p.Telefon = "0761 123";
    p.Mobil = "0171 456";
    p.StandortGleichWohnsitz = true;
    // A leftover value shows that the fourth line is actively cleared when site and residence are
    // the same.
    p.konfErkl.Bauherr4 = "alt";
    p.kenndatenUebernehmen();
    QCOMPARE(p.konfErkl.Bauherr1, QString("Familie Schäfer"));
    QCOMPARE(p.konfErkl.Bauherr2, QString("Lindenstraße 12"));
    QCOMPARE(p.konfErkl.Bauherr3, QString("Tel.: 0761 123, Mobil: 0171 456"));
    QVERIFY(p.konfErkl.Bauherr4.isEmpty());

    // Wohnsitz woanders: zweite Zeile der Wohnsitz, vierte der Standort
    p.StandortGleichWohnsitz = false;
    p.StrasseWohnsitz = "Weg 1";
    p.PLZOrtWohnsitz = "79100 Freiburg";
    p.PLZOrt = "79102 Freiburg";
    // The second call on the same project must overwrite the lines filled by the first.
    p.kenndatenUebernehmen();
    QCOMPARE(p.konfErkl.Bauherr2, QString("Weg 1, 79100 Freiburg"));
    QCOMPARE(p.konfErkl.Bauherr4, QString("Lindenstraße 12, 79102 Freiburg"));
}

void TstProtokoll::freieEingabe()
{
    Projekt p;
    p.Bauherr = "Neu";
    // The flag protects only the client lines: "Von Hand" survives although Bauherr is "Neu",
    // while contractor and heater data are still filled in.
    p.konfErkl.BauherrFreieEingabe = true;
    p.konfErkl.Bauherr1 = "Von Hand";
    p.typ = Projekt::TypGrundofen15544;
    p.grundofen15544.QN.wert = 6;
    p.protokollVorbelegen();
    QCOMPARE(p.konfErkl.Bauherr1, QString("Von Hand"));
    QCOMPARE(p.konfErkl.Unternehmer1, QString("Ofenbau Brenner, Meisterbetrieb"));
    QCOMPARE(p.konfErkl.Unternehmer2, QString("Hafnerweg 3"));
    QCOMPARE(p.konfErkl.Unternehmer3, QString("0761 1, 0170 2"));
    QCOMPARE(p.konfErkl.QNWE, 6.0);
    QCOMPARE(p.konfErkl.FabrikatWE, QString("Handwerklich erstellt"));
}

void TstProtokoll::feuerungsleistungStattNennleistung()
{
    Projekt p;
    // With QN at 0 the output falls back to QF, so 25 is expected and istNennwaermeleistung must
    // be false.
    geraet(p, 0, 0.0, 25.0);
    p.protokollVorbelegen();
    QCOMPARE(p.konfErkl.QNWE, 25.0);
    QVERIFY(!p.konfErkl.istNennwaermeleistung);
    QCOMPARE(p.konfErkl.FabrikatWE, QString("Musterofen GmbH"));
    // Built from Mab, Tab and Dp of case 0, with a decimal comma: 6.8 becomes "6,8".
    QCOMPARE(p.konfErkl.trippleWert, QString("6,8 g/s - 280 °C - 12 Pa"));
    QVERIFY(p.konfErkl.trippleWertVorhanden);
    // Unbekannte Kategorie: Art des Waermeerzeugers 5, Anlage 13
    QCOMPARE(p.konfErkl.ArtWE, 5);
    QCOMPARE(p.konfErkl.AnlageArt, 13);
}

void TstProtokoll::offenerBetrieb()
{
    Projekt p;
    geraet(p, 2, 8.0, 10.0);
    p.protokollVorbelegen();
    QCOMPARE(p.konfErkl.AnlageArt, 8);
    // Case 2 yields 0 even though QN[2] is 8. QCOMPARE compares doubles relatively, so against 0.0
    // only an exact zero passes.
    QCOMPARE(p.konfErkl.QNWE, 0.0);

    // Kategorie 10 setzt eine eigene Anlagenart
    Projekt q;
    geraet(q, 2, 8.0, 10.0);
    q.waermeerzeuger.OptKat = 10;
    q.protokollVorbelegen();
    QCOMPARE(q.konfErkl.AnlageArt, 5);
    QCOMPARE(q.konfErkl.ArtWE, 3);
}

void TstProtokoll::grundofen15544Durchsatz()
{
    Projekt p;
    p.typ = Projekt::TypGrundofen15544;
    p.grundofen15544.QN.wert = 10;
    p.grundofen15544.Speicherdauer = 12;
    p.protokollVorbelegen();
    // 10 kW x 12 h / 3,25 x 0,78 = 28,8 kg/h
    QVERIFY(qAbs(p.konfErkl.DurchsatzWE - 28.8) < 1e-9);
    QCOMPARE(p.konfErkl.AnlageArt, 0);
    QCOMPARE(p.konfErkl.Brennstoff, 11);
    QVERIFY(p.konfErkl.ZuegeKeramisch);
}

void TstProtokoll::luftversorgung_data()
{
    // Column names and types must match the QFETCH calls in luftversorgung, which runs once per
    // row.
    QTest::addColumn<int>("bauart");
    QTest::addColumn<bool>("raumluftunabhaengig");
    QTest::addColumn<bool>("zuluftleitung");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("LAS-Bauart 4") << 4 << false << false << 3;
    QTest::newRow("LAS-Bauart 4, raumluftunabhaengig") << 4 << true << false << 4;
    QTest::newRow("Zuluftleitung") << 0 << false << true << 3;
    QTest::newRow("aus dem Raum") << 0 << false << false << 0;
}

void TstProtokoll::luftversorgung()
{
    QFETCH(int, bauart);
    QFETCH(bool, raumluftunabhaengig);
    QFETCH(bool, zuluftleitung);
    QFETCH(int, erwartet);
    Projekt p;
    geraet(p, 0, 8.0, 10.0);
    p.waermeerzeuger.RaumLuftUnabhengig = raumluftunabhaengig;
    p.schornstein.Bauart = bauart;
    p.luftleitung.Vorhanden = zuluftleitung;
    // No row expects -1, so a pass proves that protokollVorbelegen wrote the field, even where 0
    // is expected.
    p.konfErkl.Luftversorgung = -1;
    p.protokollVorbelegen();
    QCOMPARE(p.konfErkl.Luftversorgung, erwartet);
}

// Creates a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstProtokoll)
#include "tst_protokoll.moc"
