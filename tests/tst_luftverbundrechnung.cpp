// Verbrennungsluftbilanz des Raumverbunds (Infiltration, Zuluft durch die
// Tuer, Schutzziel 1 und 2, Uebernahme der Feuerstaette, Navigatorstatus)
// und die Platzhalter des Verbundausdrucks.

#include "datensaetze/feuerstaette.h"
#include "kern/global.h"
#include "datensaetze/luftverbund.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "datensaetze/waermeerzeuger.h"

#include <QFile>
#include <QtTest>

namespace {

QString dateiText(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

Luftverbund &verbund()
{
    return Projekt::instanz()->luftverbund;
}

// Kind der Wurzel mit Volumen und Verbindung
VLRaum *kind(VLRaum *eltern, int verbindung, double volumen)
{
    VLRaum *r = eltern->neuerRaum();
    r->Verbindung = verbindung;
    r->Volumen = volumen;
    return r;
}

// Feuerstaette des Projekts; die Werte des aktuellen Betriebsfalls sind
// absichtlich andere als die der Volllast, die der Verbund nimmt.
void feuerstaette(const QString &name, double qn, int brennstoff, double bedarf1 = 40.0, double bedarf2 = 45.0)
{
    Feuerstaette &f = Projekt::instanz()->feuerstaette;
    f.Bezeichnung = name;
    f.QN = qn;
    f.Brennstoff = brennstoff;
    f.Luftbedarf1 = 11.0;
    f.Luftbedarf2 = 12.0;
    f.Luftbedarf1Volllast = bedarf1;
    f.Luftbedarf2Volllast = bedarf2;
}

ZusFst zusFst(int art, double wert)
{
    ZusFst z;
    z.Art = art;
    switch (art) {
    case ZusFst::ArtOffenerKamin: z.Oeffnung = wert; break;
    case ZusFst::ArtKachelofen: z.Oberflaeche = wert; break;
    case ZusFst::ArtDatenbank: z.LuftBedarf = wert; break;
    default: z.Leistung = wert;
    }
    return z;
}

} // namespace

class TstLuftverbundRechnung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void infiltration_data();
    void infiltration();
    void zuluftUeberTuer_data();
    void zuluftUeberTuer();
    void zuluftJeArt_data();
    void zuluftJeArt();
    void zuluftleitungOhneAltenWert();
    void schutzziel1_data();
    void schutzziel1();
    void schutzziel1GruppeUnterTuer();
    void feuerstaetteUebernehmen_data();
    void feuerstaetteUebernehmen();
    void weitereFeuerstaetten();
    void nurGasraeumeNeu();
    void status_data();
    void status();

    void ausdruckGanzerVerbund();
    void ausdruckRaumreihenfolge();
    void ausdruckZuluft_data();
    void ausdruckZuluft();
    void ausdruckBilanz_data();
    void ausdruckBilanz();
    void ausdruckVerbundwerte_data();
    void ausdruckVerbundwerte();
    void ausdruckZusFst_data();
    void ausdruckZusFst();
    void ausdruckTexteMaskiert();
    void ausdruckLuftbedarfMitWeiteren();

private:
    TestUmgebung umgebung;
};

void TstLuftverbundRechnung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad();
}

void TstLuftverbundRechnung::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypDatenbank;
    // Meereshoehe, 20 °C Zuluft: Luftdruck 97000 Pa
    p->umgebung.GeoHoehe = 0.0;
    p->umgebung.Zulufttemperatur = 20.0;
    p->umgebung.tLVorgabe = {10.0, true};
    feuerstaette(QStringLiteral("Ofen"), 0.0, 11, 0.0, 0.0);
}

// Erwartete Werte: 1,6 x Tuerkennlinie beim Volumen e = V n / 0,4, hoechstens
// V n; von Hand mit den Kennlinien ausgerechnet (ln natuerlich).
void TstLuftverbundRechnung::infiltration_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("volumen");
    QTest::addColumn<int>("verbindung");   // -1: der Aufstellraum selbst
    QTest::addColumn<int>("kontaktFrei");
    QTest::addColumn<double>("erwartet");

    // 1,6 (1,731 ln 50 - 1,886)
    QTest::newRow("Tuer 0, e = 50") << 0.4 << 50.0 << 0 << 1 << 7.817;
    // 1,6 (0,477 ln 100 + 3,146)
    QTest::newRow("Tuer 0, e = 100") << 0.4 << 100.0 << 0 << 1 << 8.548;
    QTest::newRow("Aufstellraum 50 m³") << 0.4 << 50.0 << -1 << 1 << 20.0;
    // e < 10: 1,6 x 0,25 e = V n
    QTest::newRow("8 m³ hinter Tuer 0") << 0.4 << 8.0 << 0 << 1 << 3.2;
    QTest::newRow("8 m³ hinter Tuer 2") << 0.4 << 8.0 << 2 << 1 << 3.2;
    QTest::newRow("8 m³ hinter Tuer 4") << 0.4 << 8.0 << 4 << 1 << 3.2;
    // e = 16,5: 1,6 (3,318 ln 16,5 - 5,24) knapp unter V n = 6,6
    QTest::newRow("n 0,22, 30 m³ hinter Tuer 1") << 0.22 << 30.0 << 1 << 1 << 6.498;
    // 1,6 (5,255 ln 30 - 11,27)
    QTest::newRow("Tuer 1, e = 30") << 0.4 << 30.0 << 1 << 1 << 10.565;
    // 1,6 (8,151 ln 40 - 21,57)
    QTest::newRow("Tuer 3, e = 40") << 0.4 << 40.0 << 3 << 1 << 13.597;
    // 1,6 (7,647 ln 30 - 18,91)
    QTest::newRow("Tuer 2, e = 30") << 0.4 << 30.0 << 2 << 1 << 11.358;
    // 1,6 (12,128 ln 60 - 36,043)
    QTest::newRow("Tuer 2, e = 60") << 0.4 << 60.0 << 2 << 1 << 21.781;
    // 1,6 (14,801 ln 100 - 47,861)
    QTest::newRow("Tuer 4, e = 100") << 0.4 << 100.0 << 4 << 1 << 32.480;
    // 1,6 (3,462 ln 12 - 5,573) = 4,848 ueber V n = 4,8: V n gilt
    QTest::newRow("Tuer 2, e = 12 begrenzt") << 0.4 << 12.0 << 2 << 1 << 4.8;
    QTest::newRow("Oeffnung 150 cm²: V n") << 0.4 << 50.0 << 5 << 1 << 20.0;
    QTest::newRow("offener Durchgang: V n") << 0.4 << 50.0 << 7 << 1 << 20.0;
    QTest::newRow("ohne Kontakt ins Freie") << 0.4 << 50.0 << 7 << 0 << 0.0;
    QTest::newRow("Aufstellraum ohne Kontakt") << 0.4 << 50.0 << -1 << 0 << 0.0;
}

void TstLuftverbundRechnung::infiltration()
{
    QFETCH(double, n);
    QFETCH(double, volumen);
    QFETCH(int, verbindung);
    QFETCH(int, kontaktFrei);
    QFETCH(double, erwartet);

    Luftverbund &v = verbund();
    v.Luftwechsel.wert = n;
    VLRaum *r = verbindung < 0 ? v.wurzel() : kind(v.wurzel(), verbindung, 0.0);
    r->Volumen = volumen;
    r->KontaktFrei = kontaktFrei;
    QVERIFY2(qAbs(r->infiltrationBerechnen() - erwartet) < 0.001,
             qPrintable(QString::number(r->infiltrationBerechnen(), 'f', 4)));
    r->berechnen();
    QVERIFY(qAbs(r->infiltration - erwartet) < 0.001);
    QCOMPARE(r->vorhanden, r->infiltration);
}

void TstLuftverbundRechnung::zuluftUeberTuer_data()
{
    QTest::addColumn<int>("verbindung");   // -1: Aufstellraum
    QTest::addColumn<int>("zuluft");
    QTest::addColumn<int>("kontaktFrei");
    QTest::addColumn<double>("strom");
    QTest::addColumn<double>("erwartet");

    // e = 100 / 0,4 = 250: 1,6 (0,477 ln 250 + 3,146)
    QTest::newRow("Geblaese hinter Tuer 0") << 0 << 2 << 1 << 100.0 << 9.248;
    QTest::newRow("Geblaese am offenen Durchgang") << 7 << 2 << 1 << 100.0 << 100.0;
    QTest::newRow("Geblaese im Aufstellraum") << -1 << 2 << 1 << 100.0 << 100.0;
    QTest::newRow("Fensterkontaktschalter hinter Tuer 0") << 0 << 3 << 1 << 100.0 << 100.0;
    QTest::newRow("Falzluefter ohne Kontakt ins Freie") << 7 << 4 << 0 << 100.0 << 0.0;
    QTest::newRow("Falzluefter hinter Tuer 0") << 0 << 4 << 1 << 100.0 << 9.248;
    // unter 4 m³/h: 1,6 x 0,25 x Strom / 0,4 = Strom
    QTest::newRow("3 m³/h hinter Tuer 0") << 0 << 2 << 1 << 3.0 << 3.0;
    // e = 30: 1,6 (7,647 ln 30 - 18,91), keine Obergrenze
    QTest::newRow("12 m³/h hinter Tuer 2") << 2 << 1 << 1 << 12.0 << 11.358;
}

void TstLuftverbundRechnung::zuluftUeberTuer()
{
    QFETCH(int, verbindung);
    QFETCH(int, zuluft);
    QFETCH(int, kontaktFrei);
    QFETCH(double, strom);
    QFETCH(double, erwartet);

    Luftverbund &v = verbund();
    VLRaum *r = verbindung < 0 ? v.wurzel() : kind(v.wurzel(), verbindung, 0.0);
    r->Zuluft = zuluft;
    r->KontaktFrei = kontaktFrei;
    QVERIFY2(qAbs(r->zuluftUeberTuer(strom) - erwartet) < 0.001,
             qPrintable(QString::number(r->zuluftUeberTuer(strom), 'f', 4)));
}

// Im Aufstellraum ohne Volumen kommt die ganze Zuluft an: vorhanden = ZuluftMenge.
void TstLuftverbundRechnung::zuluftJeArt_data()
{
    QTest::addColumn<int>("zuluft");
    QTest::addColumn<int>("abluft");
    QTest::addColumn<double>("abluftMenge");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<QString>("luefter");
    QTest::addColumn<double>("menge");
    QTest::addColumn<double>("spalt");   // < 0: nicht pruefen

    // 1,5 (2 (400 / 1,6 - 50) + 150) / ((1,0 + 1,2) 100) / 100 = 0,0375 m
    QTest::newRow("Fensterkontaktschalter 400 m³/h") << 3 << 1 << 400.0 << 1.0 << 1.2 << QString() << 400.0 << 0.0375;
    QTest::newRow("Fensterkontakt ohne Abluftart") << 3 << 0 << 400.0 << 1.0 << 1.2 << QString() << 0.0 << 0.0;
    QTest::newRow("Fensterkontakt ohne Fensterbreite") << 3 << 1 << 400.0 << 0.0 << 1.2 << QString() << 0.0 << 0.0;
    QTest::newRow("Fensterkontakt ohne Fensterhoehe") << 3 << 2 << 400.0 << 1.0 << 0.0 << QString() << 0.0 << 0.0;
    QTest::newRow("Fensterkontakt, Abluft 0 m³/h") << 3 << 1 << 0.0 << 1.0 << 1.2 << QString() << 0.0 << 0.0;
    QTest::newRow("Falzluefter") << 4 << 0 << 0.0 << 0.0 << 0.0 << QStringLiteral("42.5$1001#2$1002#1") << 42.5 << -1.0;
    QTest::newRow("Falzluefter ohne Auswahl") << 4 << 0 << 0.0 << 0.0 << 0.0 << QStringLiteral("0$") << 0.0 << -1.0;
    QTest::newRow("Falzluefter leer") << 4 << 0 << 0.0 << 0.0 << 0.0 << QString() << 0.0 << -1.0;
    QTest::newRow("Falzluefter unlesbar") << 4 << 0 << 0.0 << 0.0 << 0.0 << QStringLiteral("viel$1001#2") << 0.0 << -1.0;
    QTest::newRow("Geblaese wie eingegeben") << 2 << 0 << 0.0 << 0.0 << 0.0 << QString() << 77.0 << -1.0;
}

void TstLuftverbundRechnung::zuluftJeArt()
{
    QFETCH(int, zuluft);
    QFETCH(int, abluft);
    QFETCH(double, abluftMenge);
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    QFETCH(QString, luefter);
    QFETCH(double, menge);
    QFETCH(double, spalt);

    VLRaum *r = verbund().wurzel();
    r->Zuluft = zuluft;
    r->Abluft = abluft;
    r->AbluftMenge = abluftMenge;
    r->FensterBreite = breite;
    r->FensterHoehe = hoehe;
    r->FensterLuefter = luefter;
    // Werte einer frueheren Rechnung
    r->ZuluftMenge = 77.0;
    r->FensterSpalt = 9.0;
    r->berechnen();
    QVERIFY2(qAbs(r->ZuluftMenge - menge) < 1e-9, qPrintable(QString::number(r->ZuluftMenge)));
    if (spalt >= 0.0)
        QVERIFY2(qAbs(r->FensterSpalt - spalt) < 1e-9, qPrintable(QString::number(r->FensterSpalt)));
    QVERIFY(qAbs(r->vorhanden - menge) < 1e-9);
    QCOMPARE(r->benoetigt, abluft > 0 ? abluftMenge : 0.0);
}

// Rund 0,1 m, 0,001 m rau, 20 °C, SEB 1,2 (Colebrook von Hand): bei 130 m³/h
// ist w = 4,5978 m/s, Re = 33157, psi = 0,039617; 4 Pa bei L = 0,692841 m.
// Laesst sich die Leitung danach nicht mehr rechnen, zaehlt ihr alter
// Luftstrom nicht weiter.
void TstLuftverbundRechnung::zuluftleitungOhneAltenWert()
{
    VLRaum *r = verbund().wurzel();
    r->Zuluft = 1;
    Luftleitung &l = r->luftleitung;
    l.Art = 0;
    ZLAbschnitt &ab = l.abschnitt(0);
    ab.Form = 0;
    ab.Seite1 = 0.1;
    ab.Laenge = 0.692841;
    ab.Rauhigkeit = 0;
    ab.AnzahlKanaele = 1;

    r->berechnen();
    QVERIFY2(qAbs(r->ZuluftMenge - 130.0) < 0.2, qPrintable(QString::number(r->ZuluftMenge)));
    QCOMPARE(r->vorhanden, r->ZuluftMenge);

    l.abschnitt(0).Laenge = 0.0;
    r->berechnen();
    QCOMPARE(r->ZuluftMenge, 0.0);
    QCOMPARE(l.Volumenstrom, 0.0);
    QCOMPARE(r->vorhanden, 0.0);
}

// Aufstellraum 20 m³ mit einer Gasfeuerstaette von 24 kW und ein Kind.
void TstLuftverbundRechnung::schutzziel1_data()
{
    QTest::addColumn<int>("verbindung");   // -1: kein Kind
    QTest::addColumn<double>("kindVolumen");
    QTest::addColumn<double>("kindGas");   // kW eines Gasgeraets im Kind
    QTest::addColumn<int>("wurzelZiel");
    QTest::addColumn<int>("kindZiel");
    QTest::addColumn<int>("verbundZiel");
    QTest::addColumn<double>("volumen");   // Summen der Gruppe des Aufstellraums
    QTest::addColumn<double>("leistung");

    QTest::newRow("Aufstellraum allein") << -1 << 0.0 << 0.0 << 0 << -1 << 0 << 20.0 << 24.0;
    QTest::newRow("2x150 cm² zu 4 m³") << 6 << 4.0 << 0.0 << 1 << -1 << 1 << 24.0 << 24.0;
    QTest::newRow("offener Durchgang zu 4 m³") << 7 << 4.0 << 0.0 << 1 << -1 << 1 << 24.0 << 24.0;
    QTest::newRow("2x150 cm² zu 3,9 m³") << 6 << 3.9 << 0.0 << 0 << -1 << 0 << 23.9 << 24.0;
    QTest::newRow("150 cm² zaehlt nicht") << 5 << 40.0 << 0.0 << 0 << -1 << 0 << 20.0 << 24.0;
    // Gas im Kind am offenen Durchgang: beide Raeume eine Gruppe, 34 m³ : 34 kW
    QTest::newRow("Gas im Kind am Durchgang") << 7 << 14.0 << 10.0 << 1 << 1 << 1 << 34.0 << 34.0;
    // hinter einer Tuer: das Kind ist eine eigene Gruppe, 14 m³ : 10 kW
    QTest::newRow("Gas im Kind hinter Tuer") << 0 << 14.0 << 10.0 << 0 << 1 << 0 << 20.0 << 24.0;
}

void TstLuftverbundRechnung::schutzziel1()
{
    QFETCH(int, verbindung);
    QFETCH(double, kindVolumen);
    QFETCH(double, kindGas);
    QFETCH(int, wurzelZiel);
    QFETCH(int, kindZiel);
    QFETCH(int, verbundZiel);
    QFETCH(double, volumen);
    QFETCH(double, leistung);

    feuerstaette(QStringLiteral("Therme"), 24.0, 2);
    Luftverbund &v = verbund();
    v.wurzel()->Volumen = 20.0;
    VLRaum *k = nullptr;
    if (verbindung >= 0) {
        k = kind(v.wurzel(), verbindung, kindVolumen);
        if (kindGas > 0.0)
            k->zusFst[1] = zusFst(ZusFst::ArtGas, kindGas);
    }
    v.berechnen(true);

    QCOMPARE(v.wurzel()->Schutzziel1, wurzelZiel);
    QCOMPARE(v.wurzel()->Schutzziel1Volumen, volumen);
    QCOMPARE(v.wurzel()->Schutzziel1Leistung, leistung);
    if (k) {
        QCOMPARE(k->Schutzziel1, kindZiel);
        if (verbindung > 5 && kindGas > 0.0) {
            QCOMPARE(k->Schutzziel1Volumen, volumen);
            QCOMPARE(k->Schutzziel1Leistung, leistung);
        }
    }
    QCOMPARE(v.Schutzziel1, verbundZiel);
}

// Aufstellraum -(150 cm²)- A 10 m³ -(2x150 cm²)- A1 8 m³ mit 20 kW Gas:
// die Gruppe ist A und A1 (18 m³), der Aufstellraum gehoert nicht dazu.
void TstLuftverbundRechnung::schutzziel1GruppeUnterTuer()
{
    Luftverbund &v = verbund();
    v.wurzel()->Volumen = 100.0;
    VLRaum *a = kind(v.wurzel(), 5, 10.0);
    VLRaum *a1 = kind(a, 6, 8.0);
    a1->zusFst[0] = zusFst(ZusFst::ArtGas, 20.0);
    v.berechnen(true);

    QCOMPARE(v.wurzel()->Schutzziel1, -1);
    QCOMPARE(a->Schutzziel1, -1);
    QCOMPARE(a1->Schutzziel1, 0);
    QCOMPARE(a1->Schutzziel1Volumen, 18.0);
    QCOMPARE(a1->Schutzziel1Leistung, 20.0);
    QCOMPARE(v.Schutzziel1, 0);
    QCOMPARE(v.status(), 0);
}

void TstLuftverbundRechnung::feuerstaetteUebernehmen_data()
{
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<double>("qn");
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<bool>("gas");

    QTest::newRow("Teillast") << QStringLiteral("Hersteller<br>Typ 8 (Teillast)") << 8.0 << 11
                              << QStringLiteral("Hersteller, Typ 8") << false;
    QTest::newRow("Umbruch am Ende") << QStringLiteral("Hersteller<br>Typ 8<br>") << 8.0 << 11
                                     << QStringLiteral("Hersteller, Typ 8") << false;
    QTest::newRow("Erdgas") << QStringLiteral("Therme") << 24.0 << 0 << QStringLiteral("Therme") << true;
    QTest::newRow("Fluessiggas") << QStringLiteral("Therme") << 24.0 << 5 << QStringLiteral("Therme") << true;
    QTest::newRow("Heizoel") << QStringLiteral("Kessel") << 24.0 << 6 << QStringLiteral("Kessel") << false;
    QTest::newRow("Gas ohne Leistung") << QStringLiteral("Therme") << 0.0 << 2 << QStringLiteral("Therme") << false;
}

void TstLuftverbundRechnung::feuerstaetteUebernehmen()
{
    QFETCH(QString, bezeichnung);
    QFETCH(double, qn);
    QFETCH(int, brennstoff);
    QFETCH(QString, erwartet);
    QFETCH(bool, gas);

    feuerstaette(bezeichnung, qn, brennstoff);
    Luftverbund &v = verbund();
    v.wurzel()->Volumen = 50.0;
    v.berechnen(true);
    QCOMPARE(v.bfst.Bezeichnung, erwartet);
    QCOMPARE(v.bfst.GasFeuerst, gas);
    QCOMPARE(v.bfst.Leistung, qn);
    // Volllast allein, dem Aufstellraum angerechnet
    QCOMPARE(v.bfst.LuftBedarf, 40.0);
    QCOMPARE(v.wurzel()->benoetigt, 40.0);
    QCOMPARE(v.wurzel()->Schutzziel1, gas ? 1 : -1);
}

void TstLuftverbundRechnung::weitereFeuerstaetten()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypOffenerKamin;
    feuerstaette(QStringLiteral("Kamin"), 10.0, 11);
    Luftverbund &v = verbund();
    VLRaum *w = v.wurzel();
    w->Volumen = 50.0;
    v.berechnen(true);
    QVERIFY(!v.weitereFST);
    QCOMPARE(v.bfst.LuftBedarf, 40.0);

    // Eine weitere Feuerstaette: der zweite Wert, und der Aufstellraum (ohne
    // Gas) wird auch bei einer Rechnung ohne neue Uebernahme neu gerechnet.
    w->zusFst[2] = zusFst(ZusFst::ArtSonstige, 8.0);
    v.berechnen(false);
    QVERIFY(v.weitereFST);
    QVERIFY(p->offenerKamin.weitereFST);
    QCOMPARE(v.bfst.LuftBedarf, 45.0);
    QCOMPARE(w->benoetigt, 45.0 + 12.8);
    QCOMPARE(v.benoetigt, 45.0 + 12.8);

    // Vom Benutzer eingegeben: bleibt beim Wechsel und bei neuer Uebernahme
    v.bfstBedarfEdited = true;
    v.bfst.LuftBedarf = 50.0;
    w->zusFst[2] = ZusFst();
    v.berechnen(false);
    QVERIFY(!v.weitereFST);
    QVERIFY(!p->offenerKamin.weitereFST);
    QCOMPARE(v.bfst.LuftBedarf, 50.0);
    v.berechnen(true);
    QCOMPARE(v.bfst.LuftBedarf, 50.0);
    QCOMPARE(w->benoetigt, 50.0);

    // eine andere Feuerstaette hebt die Eingabe auf
    feuerstaette(QStringLiteral("Anderer Kamin"), 10.0, 11);
    v.berechnen(true);
    QVERIFY(!v.bfstBedarfEdited);
    QCOMPARE(v.bfst.LuftBedarf, 40.0);

    // ausserhalb des offenen Kamins bleibt dessen Kennung, wie sie ist
    p->typ = Projekt::TypDatenbank;
    w->zusFst[0] = zusFst(ZusFst::ArtKachelofen, 10.0);
    v.berechnen(false);
    QVERIFY(v.weitereFST);
    QVERIFY(!p->offenerKamin.weitereFST);
}

// Ohne neue Uebernahme werden nur Raeume mit Gasfeuerstaette neu gerechnet;
// die anderen tragen ihr letztes Ergebnis bei. n = 0,22 (Gebaeudeart 3).
void TstLuftverbundRechnung::nurGasraeumeNeu()
{
    Luftverbund &v = verbund();
    v.wurzel()->Volumen = 20.0;
    VLRaum *a = kind(v.wurzel(), 0, 30.0);
    VLRaum *g = kind(v.wurzel(), 0, 10.0);
    g->zusFst[0] = zusFst(ZusFst::ArtGas, 5.0);
    v.berechnen(true);
    // e = 16,5: 1,6 (1,731 ln 16,5 - 1,886)
    const double a30 = 1.6 * (1.731 * std::log(16.5) - 1.886);
    QVERIFY(qAbs(a->infiltration - a30) < 1e-9);
    QCOMPARE(g->Schutzziel1, 1);

    a->Volumen = 100.0;
    g->Volumen = 2.0;
    v.berechnen(false);
    QVERIFY(qAbs(a->infiltration - a30) < 1e-9);
    QCOMPARE(g->Schutzziel1, 0);
    QCOMPARE(v.Schutzziel1, 0);
    QCOMPARE(v.vorhanden, v.wurzel()->vorhanden + a->vorhanden + g->vorhanden);

    // e = 55: 1,6 (1,731 ln 55 - 1,886) = 8,081
    v.berechnen(true);
    QVERIFY(qAbs(a->infiltration - 8.081) < 0.001);
}

void TstLuftverbundRechnung::status_data()
{
    QTest::addColumn<bool>("leitung");
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<double>("volumen");
    QTest::addColumn<double>("bedarf");
    QTest::addColumn<double>("qn");
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("erwartet");

    // Aufstellraum 50 m³ bei n = 0,22: 11 m³/h Infiltration
    QTest::newRow("Zuluftleitung gewaehlt") << true << 0 << 50.0 << 10.0 << 8.0 << 11 << -1;
    QTest::newRow("Heizraum gewaehlt") << false << 1 << 50.0 << 10.0 << 8.0 << 11 << -1;
    QTest::newRow("keine Raumdaten") << false << 0 << 0.0 << 10.0 << 8.0 << 11 << -1;
    QTest::newRow("Luft reicht, kein Gas") << false << 0 << 50.0 << 10.0 << 8.0 << 11 << 1;
    QTest::newRow("Luft reicht nicht") << false << 0 << 50.0 << 20.0 << 8.0 << 11 << 0;
    QTest::newRow("Gasregel erfuellt") << false << 0 << 50.0 << 10.0 << 24.0 << 2 << 1;
    QTest::newRow("Gasregel verletzt") << false << 0 << 50.0 << 10.0 << 60.0 << 2 << 0;
}

void TstLuftverbundRechnung::status()
{
    QFETCH(bool, leitung);
    QFETCH(int, kategorie);
    QFETCH(double, volumen);
    QFETCH(double, bedarf);
    QFETCH(double, qn);
    QFETCH(int, brennstoff);
    QFETCH(int, erwartet);

    Projekt *p = Projekt::instanz();
    p->luftleitung.Vorhanden = leitung;
    p->umgebung.LuftKategorie = kategorie;
    feuerstaette(QStringLiteral("Geraet"), qn, brennstoff, bedarf);
    verbund().wurzel()->Volumen = volumen;
    QCOMPARE(verbund().status(), erwartet);
}

// Verbund aus der Datei, gerechnet und in eine kleine Vorlage gefuellt; das
// Ergebnis ist von Hand aufgeschrieben. n = 0,4 (Gebaeudeart 6), Therme 24 kW
// Erdgas, Luftbedarf 40 / 45 m³/h (allein / mit weiteren Feuerstaetten).
// Aufstellraum 20 m³: Infiltration 8; Kueche 16 m³ am offenen Durchgang:
// Infiltration 6,4, Fensterkontaktschalter mit 400 m³/h Dunstabzug, Fenster
// 1,25 x 1,5 m: Spalt 1,5 (2 (250 - 50) + 150) / 275 / 100 = 0,03 m; offener
// Kamin 0,01 m² x 540 = 5,4 m³/h, daher der zweite Luftbedarf 45. Bad 30 m³
// hinter Tuer 0: Infiltration 1,6 (1,731 ln 30 - 1,886) = 6,402, Geblaese
// 100 m³/h: 9,248 durch die Tuer. Gasgruppe Aufstellraum + Kueche: 36 m³ fuer
// 24 kW. Summen 8 + 406,4 + 15,65 = 430,05 gegen 45 + 405,4 = 450,4.
void TstLuftverbundRechnung::ausdruckGanzerVerbund()
{
    feuerstaette(QStringLiteral("Muster & Co<br>Gastherme 24 (Teillast)"), 24.0, 2);
    Luftverbund &v = verbund();
    v.lesen(dateiText(QStringLiteral("vlbr_verbund.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    QCOMPARE(v.anzahlRaeume(), 3);
    v.berechnen(true);

    QString text = dateiText(QStringLiteral("vlbr_vorlage.html"));
    QVERIFY(!text.isEmpty());
    v.ersetzePlatzhalter(text);
    QCOMPARE(text, dateiText(QStringLiteral("vlbr_erwartet.html")));
}

void TstLuftverbundRechnung::ausdruckRaumreihenfolge()
{
    Luftverbund &v = verbund();
    VLRaum *a = v.wurzel()->neuerRaum();
    a->Bezeichnung = QStringLiteral("A");
    a->Verbindung = 7;
    a->neuerRaum()->Bezeichnung = QStringLiteral("A1");
    v.wurzel()->neuerRaum()->Bezeichnung = QStringLiteral("B");

    QString text = QStringLiteral("%VLRaumZeile%[%VLBezeichnung%]%VLRaumZeile%|"
                                  "%VLRaum%(%VLBezeichnung%%VerbindungPruefen%:%VLVerbindung%%VerbindungPruefen%)%VLRaum%");
    v.ersetzePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("[Aufstellraum][A][A1][B]|(Aufstellraum)(A:Offener Durchgang)"
                                  "(A1:Innentür mit Dichtung und ungekürztem Türblatt)"
                                  "(B:Innentür mit Dichtung und ungekürztem Türblatt)"));

    // nur der Aufstellraum: eine Kopie je Block, ohne Verbindung
    Projekt::instanz()->zuruecksetzen();
    text = QStringLiteral("%VLRaum%(%VLBezeichnung%%VerbindungPruefen%:x%VerbindungPruefen%)%VLRaum%");
    verbund().ersetzePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("(Aufstellraum)"));
}

void TstLuftverbundRechnung::ausdruckZuluft_data()
{
    QTest::addColumn<int>("zuluft");
    QTest::addColumn<int>("leitungArt");
    QTest::addColumn<QString>("luefterText");
    QTest::addColumn<QString>("erwartet");

    const QString abschnitte = QStringLiteral("{<u>Zuluftleitung Abschnitt 1</u>:1,00}{<u>Zuluftleitung Abschnitt 2</u>:2,00}");
    // dem dritten Abschnitt fehlt der Satz: Werte eines neuen Abschnitts
    QTest::newRow("Leitung mit 3 Abschnitten")
        << 1 << 1 << QString()
        << QStringLiteral("[Zuluftleitung mit 3 Abschnitten|130](1,2)") + abschnitte
               + QStringLiteral("{<u>Zuluftleitung Abschnitt 3</u>:0,00}");
    QTest::newRow("2 parallele Kanaele") << 1 << 2 << QString()
                                         << QStringLiteral("[2 parallele gleiche Zuluftkanäle|130](1,2){Zuluftkanäle:1,00}");
    QTest::newRow("Kanal/Oeffnung") << 1 << 0 << QString() << QStringLiteral("[Kanal/Öffnung vom Freien|130](1,2){Zuluftkanal:1,00}");
    QTest::newRow("Geblaese") << 2 << 0 << QString() << QStringLiteral("[Gebläse vom Freien|130]");
    QTest::newRow("Falzluefter") << 4 << 0 << QStringLiteral("2 Fenster mit jeweils 'A/B' (30 m&#179;/h)")
                                 << QStringLiteral("[Fensterfalzlüfter<br>2 Fenster mit jeweils 'A/B' (30 m&#179;/h)|130]");
    QTest::newRow("Falzluefter ohne Text") << 4 << 0 << QString() << QStringLiteral("[Fensterfalzlüfter|130]");
    QTest::newRow("keine Zuluft") << 0 << 0 << QString() << QString();
}

void TstLuftverbundRechnung::ausdruckZuluft()
{
    QFETCH(int, zuluft);
    QFETCH(int, leitungArt);
    QFETCH(QString, luefterText);
    QFETCH(QString, erwartet);

    VLRaum *r = verbund().wurzel();
    r->Zuluft = zuluft;
    r->ZuluftMenge = 130.0;
    r->FensterLuefterAusdruck = luefterText;
    Luftleitung &l = r->luftleitung;
    l.Art = leitungArt;
    l.AnzahlAbschnitte = 3;
    l.AnzahlKanaele = 2;
    l.abschnitte.clear();
    l.abschnitt(0).Laenge = 1.0;
    l.abschnitt(0).ro_luft = 1.2046;   // 2 Stellen: 1,2
    l.abschnitt(1).Laenge = 2.0;
    l.abschnitt(1).ro_luft = 1.1;

    QString text = QStringLiteral("%VLRaum%%Zuluft%[%VLZuluft%|%VLZuluftMenge%]%ZuluftkanalPruefen%"
                                  "%BetaPruefen%beta%BetaPruefen%(%ZLro_luft%)%ZLAbschnitt%{%ZLAbschnittBez%:"
                                  "%ZLLaenge%}%ZLAbschnitt%%ZuluftkanalPruefen%%Zuluft%%VLRaum%");
    verbund().ersetzePlatzhalter(text);
    QCOMPARE(text, erwartet);
    // der Ausdruck legt keinen Abschnitt an
    QCOMPARE(l.abschnitte.size(), 2);
}

void TstLuftverbundRechnung::ausdruckBilanz_data()
{
    QTest::addColumn<double>("bilanz");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("positiv") << 12.34 << QStringLiteral("+12,3");
    QTest::newRow("negativ") << -5.0 << QStringLiteral("-5");
    QTest::newRow("null") << 0.0 << QStringLiteral("0");
    // erscheint als 0: ohne Vorzeichen
    QTest::newRow("fast null") << 0.04 << QStringLiteral("0");
}

void TstLuftverbundRechnung::ausdruckBilanz()
{
    QFETCH(double, bilanz);
    QFETCH(QString, erwartet);
    VLRaum *r = verbund().wurzel();
    r->Bilanz = bilanz;
    QCOMPARE(r->ersetzePlatzhalter(QStringLiteral("%VLbilanzLVB%")), erwartet);
}

void TstLuftverbundRechnung::ausdruckVerbundwerte_data()
{
    QTest::addColumn<int>("schutzziel1");
    QTest::addColumn<bool>("luftwechselFest");
    QTest::addColumn<double>("n50");   // 0: kein gemessener Wert
    QTest::addColumn<int>("geschosse");
    QTest::addColumn<QString>("erwartet");

    const QString klasse3 = vlbBauweisenHtml.at(3);
    QTest::newRow("ohne Gas") << -1 << false << 0.0 << 1 << QStringLiteral("|{") + klasse3 + QStringLiteral("}|0,22");
    QTest::newRow("Gasregel verletzt") << 0 << false << 0.0 << 1
                                       << QStringLiteral("(NICHT erfüllt)|{") + klasse3 + QStringLiteral("}|0,22");
    QTest::newRow("Gasregel erfuellt") << 1 << false << 0.0 << 1
                                       << QStringLiteral("(erfüllt)|{") + klasse3 + QStringLiteral("}|0,22");
    QTest::newRow("Luftwechsel eingegeben") << -1 << true << 0.0 << 1 << QStringLiteral("||0,22");
    QTest::newRow("n50 = 3, mehrgeschossig") << -1 << false << 3.0 << 1
                                             << QStringLiteral("|{Mehrgeschossig, n50=3 1/h}|0,22");
    QTest::newRow("n50 = 2,5, eingeschossig") << -1 << false << 2.5 << 0
                                              << QStringLiteral("|{Eingeschossig, n50=2,5 1/h}|0,22");
}

void TstLuftverbundRechnung::ausdruckVerbundwerte()
{
    QFETCH(int, schutzziel1);
    QFETCH(bool, luftwechselFest);
    QFETCH(double, n50);
    QFETCH(int, geschosse);
    QFETCH(QString, erwartet);

    Luftverbund &v = verbund();
    v.Schutzziel1 = schutzziel1;
    v.Luftwechsel = {0.22, luftwechselFest};
    v.Luftwechsel50 = {n50, n50 > 0.0};
    v.Haustyp[3] = geschosse;
    QString text = QStringLiteral("%GasFeuerstPruefen%(%LVSchutzziel1%)%GasFeuerstPruefen%|"
                                  "%HaustypAnzeigen%{%LVHaustyp%}%HaustypAnzeigen%|%LVLuftwechsel%");
    v.ersetzePlatzhalter(text);
    QCOMPARE(text, erwartet);
}

void TstLuftverbundRechnung::ausdruckZusFst_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Datenbank") << 1 << 33.3 << QStringLiteral("Ofen & Co|DB 8|33,3");
    // 0,0126 m² x 540 = 6,804 m³/h
    QTest::newRow("offener Kamin") << 2 << 0.0126 << QStringLiteral("Offener Kamin|OK 0,0126|6,8");
    QTest::newRow("Kachelofen") << 3 << 10.0 << QStringLiteral("Kachelofen|KO 10|16");
    // 8,126 kW x 1,6 = 13,0016 m³/h
    QTest::newRow("Gas") << 4 << 8.126 << QStringLiteral("Gas Feuerstätte|DB 8,13|13");
    QTest::newRow("sonstige") << 5 << 8.0 << QStringLiteral("Sonstige Feuerstätte|DB 8|12,8");
}

void TstLuftverbundRechnung::ausdruckZusFst()
{
    QFETCH(int, art);
    QFETCH(double, wert);
    QFETCH(QString, erwartet);

    VLRaum *r = verbund().wurzel();
    ZusFst z = zusFst(art, wert);
    if (art == ZusFst::ArtDatenbank) {
        z.Bezeichnung = QStringLiteral("Ofen & Co");
        z.Leistung = 8.0;
    }
    r->zusFst[1] = z;
    const QString muster = QStringLiteral("%VLzusFst%%weBezeichnung%|%DBPruefen%DB %weLeistung%%DBPruefen%"
                                          "%OKPruefen%OK %weOeffnung%%OKPruefen%%KOPruefen%KO %weOberflaeche%"
                                          "%KOPruefen%|%weLuftBedarfzus%~%VLzusFst%");
    QString erwarteteKopie = erwartet;
    erwarteteKopie.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    QCOMPARE(r->ersetzePlatzhalter(muster), erwarteteKopie + QLatin1Char('~'));

    // Plaetze ohne Feuerstaette geben keine Kopie; ohne jede keinen Block
    r->zusFst[2] = zusFst(ZusFst::ArtSonstige, 1.0);
    QCOMPARE(r->ersetzePlatzhalter(muster).count(QLatin1Char('~')), 2);
    r->zusFst = {};
    QCOMPARE(r->ersetzePlatzhalter(QStringLiteral("a%VLzusFst%x%VLzusFst%b")), QStringLiteral("ab"));
}

// Namen kommen maskiert in den Ausdruck, und eine Marke im Namen wird
// nicht ersetzt.
void TstLuftverbundRechnung::ausdruckTexteMaskiert()
{
    feuerstaette(QStringLiteral("<b>Ofen</b> & %LVvorhanden%"), 8.0, 11);
    Luftverbund &v = verbund();
    v.wurzel()->Volumen = 10.0;
    v.wurzel()->Bezeichnung = QStringLiteral("Stube <1> %VLvorhanden% %VLRaum%");
    v.wurzel()->zusFst[0].Art = ZusFst::ArtDatenbank;
    v.wurzel()->zusFst[0].Bezeichnung = QStringLiteral("K&K %VLbenoetigt%");
    v.berechnen(true);

    QString text = QStringLiteral("%bfstBezeichnung%|%VLRaumZeile%%VLBezeichnung%%VLRaumZeile%|"
                                  "%VLRaum%%VLBezeichnung%/%VLzusFst%%weBezeichnung%%VLzusFst%%VLRaum%");
    v.ersetzePlatzhalter(text);
    const QString raum = QStringLiteral("Stube &lt;1&gt; &#37;VLvorhanden&#37; &#37;VLRaum&#37;");
    QCOMPARE(text, QStringLiteral("&lt;b&gt;Ofen&lt;/b&gt; &amp; &#37;LVvorhanden&#37;|") + raum + QLatin1Char('|') + raum
                       + QStringLiteral("/K&amp;K &#37;VLbenoetigt&#37;"));
}

// Mit weiteren Feuerstaetten im Verbund zeigen die Ausdrucke der
// Feuerstaette den zweiten Luftbedarf: Luftbedarf2, beim offenen Betrieb
// des Geraets Afr x 540 statt x 360.
void TstLuftverbundRechnung::ausdruckLuftbedarfMitWeiteren()
{
    Feuerstaette f;
    f.Luftbedarf1 = 20.0;
    f.Luftbedarf2 = 30.0;
    Waermeerzeuger we;
    we.BW = 2;
    we.Afr = 0.1;

    for (const bool mitWeiteren : {false, true}) {
        verbund().weitereFST = mitWeiteren;
        QString text = QStringLiteral("%weLuftBedarf%");
        f.ausdruckKurz(text);
        QCOMPARE(text, mitWeiteren ? QStringLiteral("30") : QStringLiteral("20"));
        text = QStringLiteral("%heVLB%");
        we.ausdruckAlsHeizeinsatz(text);
        QCOMPARE(text, mitWeiteren ? QStringLiteral("54") : QStringLiteral("36"));
    }
}

QTEST_GUILESS_MAIN(TstLuftverbundRechnung)
#include "tst_luftverbundrechnung.moc"
