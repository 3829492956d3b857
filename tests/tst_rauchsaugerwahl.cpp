// Auswahl des Rauchsaugers: Angebot nach Brennstoff, Urteil und Empfehlung,
// Wiederfinden nach Datenbankschluessel, Zugbedarf mit Drosselklappe.
#include <QtTest>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "abgasrechnung/rauchsaugerwahl.h"
#include "testumgebung.h"

// Qt Test runs the private slots in declaration order and calls angebot() once for each row of
// angebot_data(). Fan lists are built by hand with sauger(), so the expected pressures can be
// worked out on paper; the last slot instead compares against a full calculation run.
class TstRauchsaugerWahl : public QObject
{
    Q_OBJECT
private slots:
    void angebot_data();
    void angebot();
    void urteilUndEmpfehlung();
    void zugUeberschussBrauchtKeinenSauger();
    void wiederfindenNachSchluessel();
    void drosselklappe();
    void wieDieAbgasberechnung();

private:
    TestUmgebung umgebung;
};

namespace {

Rauchsauger sauger(const QString &hersteller, const QString &typ, double volmax, double d, int einsatz = 99,
                   const QString &zusatz = QString())
{
    Rauchsauger r;
    r.Hersteller = hersteller;
    r.Typ = typ;
    r.Zusatz = zusatz;
    r.Volmin = 0;
    r.Volmax = volmax;
    r.A = 0;
    r.B = 0;
    r.C = -d / volmax;   // Gerade von D bei 0 auf 0 bei Volmax
    r.D = d;
    r.Einsatz = einsatz;
    return r;
}

} // namespace

// The expected numbers are positions in the list built in angebot(); adding or moving a fan there
// means revising the rows here. Their order within a row does not matter, because angebot() sorts
// them before comparing.
void TstRauchsaugerWahl::angebot_data()
{
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QList<int>>("erwartet");   // Indizes in der Liste unten, sortiert
    // Liste: 0 fest (1), 1 Gas (2), 2 alle (99), 3 offener Kamin Gas (4), 4 fest (9)
    QTest::newRow("Holz, Kaminofen") << 11 << 2 << QList<int>{ 0, 2, 4 };
    QTest::newRow("Holz, offener Kamin") << 11 << 3 << QList<int>{ 0, 2, 4 };
    QTest::newRow("Erdgas, Geraet") << 2 << 2 << QList<int>{ 1, 2 };
    // For gas, typ 3 changes the offer: the fan with Einsatz 2 drops out and the one with 4 comes
    // in. The two wood rows expect the same three fans for either typ.
    QTest::newRow("Erdgas, offener Kamin") << 2 << 3 << QList<int>{ 2, 3 };
    // Even the fan with Einsatz 99 is withheld here, so 99 does not cover every fuel number.
    QTest::newRow("Schweroel") << 8 << 2 << QList<int>{};
    QTest::newRow("unbekannter Brennstoff") << 40 << 2 << QList<int>{};
}

void TstRauchsaugerWahl::angebot()
{
    QFETCH(int, brennstoff);
    QFETCH(int, typ);
    QFETCH(QList<int>, erwartet);
    // The fans are not in sorted order. The wood rows { 0, 2, 4 } must therefore come back as { 4,
    // 2, 0 }, that is A/F9, A/X, B/F1.
    const QList<Rauchsauger> liste = { sauger("B", "F1", 300, 50, 1), sauger("B", "G1", 300, 50, 2),
                                       sauger("A", "X", 300, 50, 99), sauger("C", "O", 300, 50, 4),
                                       sauger("A", "F9", 300, 50, 9) };
    const QVector<int> a = RauchsaugerWahl::angebot(liste, brennstoff, typ);
    QList<int> sortiert = erwartet;
    // The separator sorts below printable characters, so the maker decides first and the type only
    // breaks ties between equal makers.
    std::sort(sortiert.begin(), sortiert.end(), [&liste](int x, int y) {
        return liste.at(x).Hersteller + "\x1f" + liste.at(x).Typ < liste.at(y).Hersteller + "\x1f" + liste.at(y).Typ;
    });
    QCOMPARE(a.toList(), sortiert);
}

void TstRauchsaugerWahl::urteilUndEmpfehlung()
{
    // V = 100 m³/h, Zugbedarf 10 Pa, Dichteverhaeltnis 1
    const QList<Rauchsauger> liste = {
        sauger("A", "zu klein", 80, 200),     // Volumenstrom nicht ausreichend
        sauger("A", "schwach", 300, 12),      // 12 * (1 - 1/3) = 8 Pa < 10
        sauger("B", "stark", 300, 60),        // 40 Pa
        sauger("B", "passt", 200, 30),        // 15 Pa: kleinster Foerderdruck, empfohlen
        sauger("C", "passt auch", 400, 20),   // 15 Pa, spaeter im Baum
    };
    const QVector<int> a = RauchsaugerWahl::angebot(liste, 11, 2);
    int empf = -1;
    // empf is a position in st, not in liste; the way back to the fan goes through
    // st.at(empf).index.
    const QVector<RauchsaugerWahl::Status> st = RauchsaugerWahl::status(liste, a, 100.0, 1.0, 10.0, &empf);
    QCOMPARE(st.size(), 5);
    QMap<QString, bool> einsetzbar;
    for (const auto &s : st)
        einsetzbar[liste.at(s.index).Typ] = s.einsetzbar;
    QVERIFY(!einsetzbar["zu klein"]);
    QVERIFY(!einsetzbar["schwach"]);
    QVERIFY(einsetzbar["stark"]);
    QVERIFY(einsetzbar["passt"]);
    QVERIFY(einsetzbar["passt auch"]);
    QVERIFY(empf >= 0);
    // Two fans tie at the lowest sufficient pressure: 30 * (1 - 100/200) and 20 * (1 - 100/400)
    // are both 15 Pa. The one that comes first in the offer wins, here maker B before C.
    QCOMPARE(liste.at(st.at(empf).index).Typ, QStringLiteral("passt"));
    QCOMPARE(st.at(empf).druck, 15.0);
}

// Wie die Abgasberechnung: ohne Zugbedarf (Zug-Ueberschuss des
// Schornsteins) ist kein Sauger einsetzbar, also auch keiner empfohlen.
void TstRauchsaugerWahl::zugUeberschussBrauchtKeinenSauger()
{
    const QList<Rauchsauger> liste = { sauger("A", "1", 300, 60), sauger("A", "2", 300, 0) };
    const QVector<int> a = RauchsaugerWahl::angebot(liste, 11, 2);
    // Starts at 0, a valid position, so the -1 checked below can only come from status() itself.
    int empf = 0;
    const QVector<RauchsaugerWahl::Status> st = RauchsaugerWahl::status(liste, a, 100.0, 1.0, -3.0, &empf);
    for (const auto &s : st)
        QVERIFY(!s.einsetzbar);
    QCOMPARE(empf, -1);
    QVERIFY(!liste.at(0).einsetzbar(100.0, 40.0, -3.0));
    // Zero is the boundary: a need of exactly 0 Pa still allows a fan, only a negative one rules
    // it out.
    QVERIFY(liste.at(0).einsetzbar(100.0, 40.0, 0.0));
}

void TstRauchsaugerWahl::wiederfindenNachSchluessel()
{
    // All three share the type, so a match on Typ alone could not tell them apart; maker and
    // Zusatz have to count as well.
    const QList<Rauchsauger> liste = { sauger("Erster", "RS 200", 300, 60), sauger("Zweiter", "RS 200", 300, 60),
                                       sauger("Erster", "RS 200", 300, 60, 99, "Edelstahl") };
    const QVector<int> a = RauchsaugerWahl::angebot(liste, 11, 2);
    Rauchsauger gespeichert = liste.at(1);
    const int k = RauchsaugerWahl::wiederfinden(liste, a, gespeichert);
    QVERIFY(k >= 0);
    // wiederfinden() returns a position in the offer a, hence the double lookup through a.at(k).
    QCOMPARE(liste.at(a.at(k)).Hersteller, QStringLiteral("Zweiter"));
    gespeichert = liste.at(2);
    QCOMPARE(liste.at(a.at(RauchsaugerWahl::wiederfinden(liste, a, gespeichert))).Zusatz, QStringLiteral("Edelstahl"));
    gespeichert.Hersteller = "Dritter";
    QCOMPARE(RauchsaugerWahl::wiederfinden(liste, a, gespeichert), -1);
    QCOMPARE(RauchsaugerWahl::wiederfinden(liste, a, Rauchsauger()), -1);
}

void TstRauchsaugerWahl::drosselklappe()
{
    Projekt p;
    // A negative difference is a need for draught, so -4 becomes +4 Pa. While the flap is off, the
    // 25 Pa of ZugVerlust must not show in the result.
    p.schornstein.PZMinusPZe = -4.0;
    p.schornstein.tiob = 126.85;   // 400 K
    // Without connecting sections, the outlet area and Tab of the appliance enter the factor f, as
    // the 0.02 and 500 K below show.
    p.anzVSAbsch = 0;
    p.feuerstaette.FlaecheStutzen = 0.02;
    p.feuerstaette.Tab = 226.85;   // 500 K
    p.anzSchAbsch = 1;
    p.schAbschnitte[0].Flaeche = 0.04;
    RSAuslegung rs;
    rs.DrosselKlappe = false;
    rs.ZugVerlust = 25.0;
    QCOMPARE(rs.zugbedarfBerechnen(p), 4.0);
    rs.DrosselKlappe = true;
    // f = (400 * 0,02) / (500 * 0,04) = 0,4
    QCOMPARE(rs.zugbedarfBerechnen(p), 4.0 + 0.4 * 25.0);
    p.schAbschnitte[0].Flaeche = 0.0;   // ohne Querschnitt: f = 1
    QCOMPARE(rs.zugbedarfBerechnen(p), 29.0);
}

// Die Auswahl rechnet mit denselben Funktionen wie die Abgasberechnung:
// fuer den Sauger des Beispiels dieselben Zahlen wie nach dem Lauf.
void TstRauchsaugerWahl::wieDieAbgasberechnung()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    QString fehler;
    Projekt &p = *Projekt::instanz();
    QVERIFY2(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/rauchsauger.zef"), &fehler), qPrintable(fehler));
    QVERIFY(p.vorhandenRS);
    // Each pass needs its own calculation, because the flap setting changes the draught need that
    // the run stores in p.rsAuslegung.
    for (bool klappe : { false, true }) {
        p.rsAuslegung.DrosselKlappe = klappe;
        p.rsAuslegung.ZugVerlust = 12.0;
        QVERIFY(berechnung13384.berechnen(0));
        const RSAuslegung &lauf = p.rsAuslegung;
        QVERIFY(lauf.Abgasmenge > 0.0 && lauf.Zugbedarf > 0.0);
        // lauf refers to the project's own data, wahl is a copy. Clearing the three results in the
        // copy proves that abgasAnDerMuendung() and zugbedarfBerechnen() produce them again
        // instead of passing old values through.
        RSAuslegung wahl = lauf;
        wahl.Abgasmenge = wahl.DichteVerhaeltnis = wahl.Zugbedarf = 0.0;
        wahl.abgasAnDerMuendung(p);
        QCOMPARE(wahl.Abgasmenge, lauf.Abgasmenge);
        QCOMPARE(wahl.DichteVerhaeltnis, lauf.DichteVerhaeltnis);
        QCOMPARE(wahl.zugbedarfBerechnen(p), lauf.Zugbedarf);
        const QList<Rauchsauger> liste{ lauf.gewaehlterRauchsauger };
        int empf = -1;
        const QVector<RauchsaugerWahl::Status> st = RauchsaugerWahl::status(
            liste, { 0 }, wahl.Abgasmenge, wahl.DichteVerhaeltnis, wahl.zugbedarfBerechnen(p), &empf);
        // status() reports a negative pressure as 0, while the run keeps the sign, so the run's
        // value is clamped before comparing.
        QCOMPARE(st.at(0).druck, std::max(lauf.Foerderdruck, 0.0));
        QCOMPARE(st.at(0).einsetzbar, lauf.Einsetzbar);
    }
}

// Runs under a QCoreApplication, so no display is needed. The moc include has to follow because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstRauchsaugerWahl)
#include "tst_rauchsaugerwahl.moc"
