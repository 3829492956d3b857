// Anbauwand: Schichttext, Abschnitt "<AnbauWand>" mit Schichtgruppen,
// Summen ueber die Schichten, Kopien
#include <QtTest>

#include "datensaetze/anbauwanddaten.h"
#include "kern/textdatei.h"
#include "testumgebung.h"

// Tests the stored form of the wall data. The usual path is schreiben, then projektText to wrap
// the result in a project file, then lesen into a second object whose written text is compared
// with the first. That comparison sees only what is stored, so fields such as T_start,
// rechenSchichten and temperaturProfile need checks of their own.
class TstAnbauWandDaten : public QObject
{
    Q_OBJECT
private slots:
    void schichtAusText_data();
    void schichtAusText();
    void schichtAlsText();
    void schreibenVorgabe();
    void rundreise();
    void lesenLueckenUndFehlendes();
    void lesenOhneAbschnitt_data();
    void lesenOhneAbschnitt();
    void quellProgrammAlteDatei();
    void zweiteWeite_data();
    void zweiteWeite();
    void texteMitMarken();
    void lesenViele();
    void summen();
    void kopie();
    void aufbauMitWand();

private:
    TestUmgebung testUmgebung;
};

namespace {

// Puts the section between two foreign ones. <Projekt> also has a key Bezeichnung, so a reader
// that searched outside its own section would pick up "x". The body must end with a line break,
// otherwise the closing mark would stick to the last value.
QString projektText(const QString &rumpf)
{
    return QStringLiteral("<Projekt>\nBezeichnung=x\n</Projekt>\n<AnbauWand>\n") + rumpf
           + QStringLiteral("</AnbauWand>\n<RSA>\nTyp=RS 200\n</RSA>\n");
}

// Sets only these five fields; the others keep the constructor's values, among them Lambda -1,
// which means "not given". In these tests Art is 0 for source, 1 for insulation and 2 for wall
// layers.
AnbauWandSchicht schicht(const QString &name, double dicke, int index, int art, double tl)
{
    AnbauWandSchicht s;
    s.Bezeichnung = name;
    s.Dicke = dicke;
    s.Index = index;
    s.Art = art;
    s.T_l = tl;
    return s;
}

// An unreadable file only causes a warning here and does not end the test; the caller notices it
// through its own checks on the text.
QString lies(const QString &name)
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten(name), &ok);
    if (!ok)
        qWarning() << "nicht lesbar:" << name;
    return text;
}

} // namespace

// Felder nach ihrer Stelle; fehlend oder keine Zahl -> 0, Lambda nur mit
// nicht leerem viertem Feld.
void TstAnbauWandDaten::schichtAusText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("dicke");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("lambda");

    QTest::newRow("drei Felder") << "Schamotte:30:12" << "Schamotte" << 30.0 << 12 << -1.0;
    QTest::newRow("ohne Index") << "Luft:20" << "Luft" << 20.0 << 0 << -1.0;
    // A trailing colon produces an empty fourth field, which counts like a missing one, so Lambda
    // stays -1. The next row has text there that is no number, and that gives 0 instead.
    QTest::newRow("leeres viertes Feld") << "Stein:12.5:7:" << "Stein" << 12.5 << 7 << -1.0;
    QTest::newRow("viertes Feld keine Zahl") << "Stein:12.5:7:abc" << "Stein" << 12.5 << 7 << 0.0;
    QTest::newRow("mit Lambda") << "Eigen:40:5001:0.035" << "Eigen" << 40.0 << 5001 << 0.035;
    // Only the decimal point is understood: "1,5" becomes 0, not 1.5 or 1, and the index behind it
    // is still read.
    QTest::newRow("Dezimalkomma") << "Putz:1,5:3" << "Putz" << 0.0 << 3 << -1.0;
    QTest::newRow("nur Name") << "Nix" << "Nix" << 0.0 << 0 << -1.0;
}

void TstAnbauWandDaten::schichtAusText()
{
    QFETCH(QString, text);
    const AnbauWandSchicht s(text);
    QTEST(s.Bezeichnung, "name");
    QTEST(s.Dicke, "dicke");
    QTEST(s.Index, "index");
    QTEST(s.Lambda, "lambda");
}

void TstAnbauWandDaten::schichtAlsText()
{
    AnbauWandSchicht s = schicht(QStringLiteral("Schamotte"), 30, 12, 0, 0);
    // Lambda is still -1 here, so no fourth field is written.
    QCOMPARE(s.alsText(), QStringLiteral("Schamotte:30:12"));

    s.Dicke = 1234.5678;
    s.Lambda = 0.00002;
    // Small values come out in exponent form, so the constructor has to understand "2e-05" as
    // well; the way back below checks that.
    QCOMPARE(s.alsText(), QStringLiteral("Schamotte:1234.57:12:2e-05"));

    const AnbauWandSchicht zurueck(s.alsText());
    QCOMPARE(zurueck.Bezeichnung, s.Bezeichnung);
    QCOMPARE(zurueck.Index, 12);
    QCOMPARE(zurueck.Dicke, 1234.57);   // sechs Stellen
    QCOMPARE(zurueck.Lambda, 0.00002);
}

// Vorgaben: alpha_i 12, alpha_a 8, T_i 300, T_a 20, T_grenz 85 (aus den
// Normvorgaben), kWert 0 statt eines zufaelligen Werts, leeres Programm.
void TstAnbauWandDaten::schreibenVorgabe()
{
    // Both %1 are filled by one arg call. Empty groups are written too, with Anzahl=0, and the
    // comparison below also fixes the order of the keys and groups.
    const QString gruppe = QStringLiteral("<%1>\nAnzahl=0\n</%1>\n");
    QCOMPARE(AnbauWandDaten().schreiben(),
             QStringLiteral("Bezeichnung=\nQuellOrt=0\nd_i=0\nd_i2=0\nForm=0\nwaagrecht=0\nalpha_i=12\n"
                            "alpha_a=8\nkWert=0\nT_i=300\nT_a=20\nT_grenz=85\nsollSek=0\n"
                            "quellProgramm=\n")
                 + gruppe.arg("QuellSchichten") + gruppe.arg("DaemmSchichten")
                 + gruppe.arg("WandSchichten"));
}

void TstAnbauWandDaten::rundreise()
{
    AnbauWandDaten a;
    a.Bezeichnung = QStringLiteral("Wohnzimmerwand");
    a.QuellOrt = 1;
    a.d_i = 0.18;
    a.d_i2 = 0.14;   // bei runder Quelle nicht gedruckt, aber behalten
    a.Form = 1;
    a.waagrecht = true;
    a.alpha_i = 15.5;
    a.alpha_a = 7.7;
    // More digits than the file keeps: 1.23456789 is written as 1.23457. After reading, kWert
    // therefore differs slightly from the original, but writing it again gives the same text.
    a.kWert = 1.23456789;
    a.T_i = 450;
    a.T_a = 18;
    a.T_grenz = 80;
    a.sollSek = 7200;
    a.quellProgramm = {{10, 500}, {20, 200}};
    AnbauWandSchicht q = schicht(QStringLiteral("Schamotte"), 30, 12, 0, 420.5);
    q.Lambda = 1.1;
    q.WdW = 0.0272727;
    q.T_m = 400;
    q.T_r = 380.25;
    q.cp = 1000;
    q.rho = 2000;
    a.QuellSchichten = {q, schicht(QStringLiteral("Kachel"), 20, 30, 0, 300)};
    a.DaemmSchichten = {schicht(QStringLiteral("Mineralwolle"), 40, 50, 1, 250)};
    a.WandSchichten = {schicht(QStringLiteral("Ziegel"), 115, 60, 2, 70),
                       schicht(QStringLiteral("Putz"), 15, 61, 2, 40)};

    const QString text = a.schreiben();
    QVERIFY(text.contains(QStringLiteral("\nkWert=1.23457\n")));
    QVERIFY(text.contains(QStringLiteral("\nquellProgramm=10:500;20:200\n")));

    AnbauWandDaten b;
    b.lesen(projektText(text));
    // Comparing the texts covers all stored layer fields at once; the single checks below make
    // sure that values were really read and not merely lost on both sides.
    QCOMPARE(b.schreiben(), text);
    // Die Bezeichnung der Wand bleibt, obwohl jede Schicht auch eine hat.
    QCOMPARE(b.Bezeichnung, QStringLiteral("Wohnzimmerwand"));
    QCOMPARE(b.QuellSchichten.size(), 2);
    QCOMPARE(b.DaemmSchichten.size(), 1);
    QCOMPARE(b.WandSchichten.size(), 2);
    QCOMPARE(b.QuellSchichten.at(0).T_r, 380.25);
    QCOMPARE(b.WandSchichten.at(1).Bezeichnung, QStringLiteral("Putz"));
    QCOMPARE(b.quellProgramm, a.quellProgramm);
    QCOMPARE(b.d_i2, 0.14);
    QVERIFY(b.waagrecht);
}

// Fixture: Bloecke 0, 1, 3 in der Quellgruppe (zwei Schichten), Anzahl=5
// bei zwei Bloecken, "kWert =" mit Leerzeichen, waagrecht=2, T_i fehlt,
// T_grenz unlesbar, keine Wandgruppe.
void TstAnbauWandDaten::lesenLueckenUndFehlendes()
{
    // Filled beforehand so that the test can tell replaced from untouched: the old wall layer must
    // disappear because the file has no wall group, while T_start, minSchritte and rechenSchichten
    // must survive the reading.
    AnbauWandDaten a;
    a.WandSchichten = {schicht(QStringLiteral("alt"), 10, 1, 2, 0)};
    a.T_start = 33;
    a.minSchritte = 4;
    a.rechenSchichten = {schicht(QStringLiteral("Rechnung"), 10, 1, 2, 0)};
    a.lesen(lies(QStringLiteral("abw_luecken.zef")));

    QCOMPARE(a.Bezeichnung, QStringLiteral("Kuechenwand"));
    QCOMPARE(a.QuellOrt, 2);
    QCOMPARE(a.d_i, 0.2);
    QCOMPARE(a.Form, 3);
    // The file has 2 here, so values other than 1 can also mean true.
    QVERIFY(a.waagrecht);
    QCOMPARE(a.alpha_i, 10.5);
    QCOMPARE(a.kWert, 0.0);
    // Once the section exists, a missing key gives 0 and not the default of 300. The same holds
    // below for the unreadable T_grenz, which does not fall back to 85.
    QCOMPARE(a.T_i, 0.0);
    QCOMPARE(a.T_a, 22.0);
    QCOMPARE(a.T_grenz, 0.0);
    QCOMPARE(a.sollSek, 3600.0);

    // Blocks are read from 0 upwards until the first missing number, so block 3 behind the gap is
    // not taken.
    QCOMPARE(a.QuellSchichten.size(), 2);
    QCOMPARE(a.QuellSchichten.at(1).Index, 5001);
    QCOMPARE(a.QuellSchichten.at(1).Lambda, 0.8);
    QCOMPARE(a.QuellSchichten.at(1).T_l, 250.5);
    // The blocks present decide, not the count in the file: Anzahl says 5, but there are two.
    QCOMPARE(a.DaemmSchichten.size(), 2);
    // In der Datei fehlend: 0, nicht die Vorgaben -1 des Konstruktors.
    QCOMPARE(a.DaemmSchichten.at(0).Index, 0);
    QCOMPARE(a.DaemmSchichten.at(0).Lambda, 0.0);
    QCOMPARE(a.DaemmSchichten.at(1).Dicke, 0.0);
    QVERIFY(a.WandSchichten.isEmpty());

    // Nicht gespeichert: bleibt.
    QCOMPARE(a.T_start, 33.0);
    QCOMPARE(a.minSchritte, 4);
    QCOMPARE(a.rechenSchichten.size(), 1);
}

void TstAnbauWandDaten::lesenOhneAbschnitt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("kein Abschnitt") << "<Projekt>\nBezeichnung=x\n</Projekt>\n";
    QTest::newRow("leerer Abschnitt") << "<AnbauWand>\n\n</AnbauWand>\n";
    QTest::newRow("ohne Schlussmarke") << "<AnbauWand>\nBezeichnung=y\n";
}

// Without a complete section with content, lesen changes nothing that is stored. This differs from
// a section that merely lacks some keys, where the missing numbers become 0 and missing groups
// become empty.
void TstAnbauWandDaten::lesenOhneAbschnitt()
{
    QFETCH(QString, text);
    AnbauWandDaten a;
    a.Bezeichnung = QStringLiteral("bleibt");
    a.T_i = 500;
    a.QuellSchichten = {schicht(QStringLiteral("Schamotte"), 30, 12, 0, 0)};
    a.quellProgramm = {{5, 400}};
    // The written text serves as a snapshot of all stored fields, taken before the reading.
    const QString vorher = a.schreiben();
    a.lesen(text);
    QCOMPARE(a.schreiben(), vorher);
}

// Dateien ohne den Schluessel des Programms lassen es stehen; vorhandene
// ersetzen es, unbrauchbare Schritte fallen weg.
void TstAnbauWandDaten::quellProgrammAlteDatei()
{
    AnbauWandDaten a;
    a.quellProgramm = {{10, 500}};
    a.lesen(projektText(QStringLiteral("Bezeichnung=alt\n")));
    QCOMPARE(a.quellProgramm.size(), 1);

    // Of these steps two remain. The empty one, "x:300" without a number, "20:0" with temperature
    // 0 and "40" without a temperature are dropped; "30:250.5:9" is kept and its third part
    // ignored.
    a.lesen(projektText(QStringLiteral("quellProgramm=15:450;;x:300;20:0;30:250.5:9;40\n")));
    const QList<AnbauWandDaten::ProgrammSchritt> erwartet = {{15, 450}, {30, 250.5}};
    QCOMPARE(a.quellProgramm, erwartet);

    // The key is present but empty, which clears the programme; only a missing key leaves it
    // alone.
    a.lesen(projektText(QStringLiteral("quellProgramm=\n")));
    QVERIFY(a.quellProgramm.isEmpty());
}

// Die zweite lichte Weite einer rechteckigen oder ovalen Quelle steht so im
// Ausdruck, wie sie gespeichert ist; eine aeltere Datei ohne sie druckt wie
// bisher die erste Weite zweimal. Geschrieben wird sie immer (auch bei
// runder Quelle, wo sie nicht gedruckt wird).
void TstAnbauWandDaten::zweiteWeite_data()
{
    QTest::addColumn<QString>("rumpf");
    QTest::addColumn<double>("weite2");
    QTest::addColumn<QString>("gedruckt");   // leer: keine zweite Weite im Ausdruck
    // The expected text uses the decimal comma and ends with "<", so surplus digits such as 0,20
    // would be noticed. The marks in between stay in the filled template.
    QTest::newRow("rechteckig") << "d_i=0.3\nd_i2=0.2\nForm=3\n" << 0.2 << "Weite1 0,3<!--%Weite1Pruefen%--><!--%Weite2Pruefen%--> Weite2 0,2<";
    QTest::newRow("oval") << "d_i=0.26\nd_i2=0.185\nForm=4\n" << 0.185 << "Weite1 0,26<!--%Weite1Pruefen%--><!--%Weite2Pruefen%--> Weite2 0,185<";
    // Without d_i2 in the file, lesen takes over d_i, so 0.3 appears twice.
    QTest::newRow("aeltere Datei") << "d_i=0.3\nForm=3\n" << 0.3 << "Weite1 0,3<!--%Weite1Pruefen%--><!--%Weite2Pruefen%--> Weite2 0,3<";
    QTest::newRow("rund") << "d_i=0.3\nd_i2=0.2\nForm=1\n" << 0.2 << "";
}

void TstAnbauWandDaten::zweiteWeite()
{
    QFETCH(QString, rumpf);
    QFETCH(double, weite2);
    QFETCH(QString, gedruckt);
    AnbauWandDaten a;
    a.lesen(projektText(rumpf));
    QCOMPARE(a.d_i2, weite2);
    QString text = lies(QStringLiteral("abwr_vorlage.xml"));
    QVERIFY(!text.isEmpty());
    a.ausdruck(text);
    // Section 1 is the second line of the template, the one with the widths; checking only this
    // line keeps other parts of the printout from affecting the result.
    const QString zeile = text.section(QLatin1Char('\n'), 1, 1);
    if (gedruckt.isEmpty())
        QVERIFY2(!zeile.contains(QStringLiteral("Weite2")), qPrintable(zeile));
    else
        QVERIFY2(zeile.contains(gedruckt), qPrintable(zeile));

    // Gelesen, wie geschrieben
    AnbauWandDaten b;
    // For the older file this also shows that the width taken over from d_i is now stored under
    // its own key and survives the next reading.
    b.lesen(projektText(a.schreiben()));
    QCOMPARE(b.d_i2, weite2);
    QCOMPARE(b.schreiben(), a.schreiben());
}

// Namen mit Marken oder Zeilenumbruechen duerfen die Datei nicht zerlegen.
void TstAnbauWandDaten::texteMitMarken()
{
    AnbauWandDaten a;
    a.Bezeichnung = QStringLiteral("Wand </AnbauWand><RSA>");
    // The names imitate the marks of the file: the first would close its group too early, the
    // second would open a block 0 inside block 1.
    a.QuellSchichten = {schicht(QStringLiteral("</QuellSchichten>"), 30, 12, 0, 0),
                        schicht(QStringLiteral("<Schicht0>x"), 20, 13, 0, 0)};
    a.WandSchichten = {schicht(QStringLiteral("Ziegel\nzweite Zeile"), 115, 60, 2, 0)};

    const QString text = a.schreiben();
    // The name must not appear literally, since "<RSA>" would look like the beginning of the next
    // section.
    QVERIFY(!text.contains(QStringLiteral("<RSA>")));
    QVERIFY(!text.contains(QStringLiteral("</QuellSchichten>\n<Schicht1>")));

    AnbauWandDaten b;
    b.lesen(projektText(text));
    // Marks in names come back unchanged, so their replacement is reversible. A line break is not:
    // it returns as a blank, as the wall layer below shows.
    QCOMPARE(b.Bezeichnung, a.Bezeichnung);
    QCOMPARE(b.QuellSchichten.size(), 2);
    QCOMPARE(b.QuellSchichten.at(0).Bezeichnung, QStringLiteral("</QuellSchichten>"));
    QCOMPARE(b.QuellSchichten.at(1).Bezeichnung, QStringLiteral("<Schicht0>x"));
    QCOMPARE(b.WandSchichten.size(), 1);
    QCOMPARE(b.WandSchichten.at(0).Bezeichnung, QStringLiteral("Ziegel zweite Zeile"));
    QCOMPARE(b.WandSchichten.at(0).Dicke, 115.0);
}

// Mehr Bloecke, als eine Gruppe fassen kann, werden nicht gelesen.
void TstAnbauWandDaten::lesenViele()
{
    QString rumpf = QStringLiteral("<WandSchichten>\n");
    // The numbers run without gaps, because a gap would end the group early and the limit would
    // never be reached.
    for (int k = 0; k < AnbauWandDaten::maxSchichten + 50; ++k)
        rumpf += QStringLiteral("<Schicht%1>\nDicke=1\n</Schicht%1>\n").arg(k);
    rumpf += QStringLiteral("</WandSchichten>\n");
    AnbauWandDaten a;
    a.lesen(projektText(rumpf));
    QCOMPARE(a.WandSchichten.size(), AnbauWandDaten::maxSchichten);
}

void TstAnbauWandDaten::summen()
{
    AnbauWandDaten a;
    // Both sums work on rechenSchichten, not on the three stored groups, and give 0 when there are
    // no layers.
    QCOMPARE(a.gesamtDicke(), 0.0);
    QCOMPARE(a.maxWandTemperatur(), 0.0);

    // Quelle und Daemmung sind heisser, zaehlen aber nicht: 30 + 40 + 115 + 15 mm.
    a.rechenSchichten = {schicht(QStringLiteral("Q"), 30, 1, 0, 400),
                         schicht(QStringLiteral("D"), 40, 2, 1, 300),
                         schicht(QStringLiteral("W1"), 115, 3, 2, 78.5),
                         schicht(QStringLiteral("W2"), 15, 4, 2, 40)};
    QCOMPARE(a.gesamtDicke(), 200.0);
    // Only layers with Art 2 count, so the result is 78.5 although the source layer reaches 400.
    QCOMPARE(a.maxWandTemperatur(), 78.5);

    // Alle Wandschichten unter 0: das Ergebnis bleibt 0.
    a.rechenSchichten = {schicht(QStringLiteral("W"), 10, 1, 2, -5)};
    QCOMPARE(a.maxWandTemperatur(), 0.0);
}

void TstAnbauWandDaten::kopie()
{
    AnbauWandDaten a;
    a.QuellSchichten = {schicht(QStringLiteral("Schamotte"), 30, 12, 0, 0)};
    a.rechenSchichten = a.QuellSchichten;
    a.quellProgramm = {{10, 500}};
    a.temperaturProfile = {{20, 20, 20}};
    const QString vorher = a.schreiben();

    AnbauWandDaten b(a);
    // Writing through the copy must detach its lists from those of the original. The profiles are
    // nested lists, so there both levels have to separate.
    b.QuellSchichten[0].Bezeichnung = QStringLiteral("anders");
    b.rechenSchichten[0].Dicke = 99;
    b.quellProgramm.clear();
    b.temperaturProfile[0][1] = 300;
    QCOMPARE(a.schreiben(), vorher);
    // These fields are not part of the written text, so the comparison above would not notice a
    // change in them.
    QCOMPARE(a.rechenSchichten.at(0).Dicke, 30.0);
    QCOMPARE(a.quellProgramm.size(), 1);
    QCOMPARE(a.temperaturProfile.at(0).at(1), 20.0);

    AnbauWandDaten c;
    c = a;
    c.WandSchichten << schicht(QStringLiteral("Ziegel"), 115, 60, 2, 0);
    QVERIFY(a.WandSchichten.isEmpty());
    // Each group numbers its blocks from 0. The source and wall groups hold one layer each and the
    // insulation group none, hence two.
    QCOMPARE(c.schreiben().count(QStringLiteral("<Schicht0>")), 2);

    // Zuruecksetzen wie im Projekt: ein frisch gebauter Datensatz.
    c = AnbauWandDaten();
    QCOMPARE(c.schreiben(), AnbauWandDaten().schreiben());
    QVERIFY(c.quellProgramm.isEmpty());
}

QTEST_GUILESS_MAIN(TstAnbauWandDaten)
// Der ganze Aufbau geht mit angekreuzter Wand in den Schichtaufbau-Dialog
// und zurueck in die Gruppen: die markierten Schichten sind die Wand, die
// uebrigen die Quelle; unveraendert bleiben Quelle und Daemmung einer Datei
// getrennt.
void TstAnbauWandDaten::aufbauMitWand()
{
    AnbauWandDaten a;
    // wie im Warmluftofen-Beispiel: die Schichten der Datei mit Art 0
    a.DaemmSchichten = {AnbauWandSchicht(QStringLiteral("Mineralfaser (allgemein):80:185"))};
    a.WandSchichten = {AnbauWandSchicht(QStringLiteral("Vollziegel:115:50"))};
    // Layers are joined with ";" in the order source, insulation, wall. The fourth field, Lambda,
    // stays empty, and the fifth marks the layer as part of the wall, which explains the two
    // colons before "Anbauwand".
    const QString ganz = QStringLiteral("Mineralfaser (allgemein):80:185;Vollziegel:115:50::Anbauwand");
    QCOMPARE(a.aufbauMitWand(), ganz);
    // The text equals the present layers, so the groups stay as they are; otherwise the unmarked
    // mineral fibre would move into the source group.
    a.aufbauMitWandSetzen(ganz);
    QCOMPARE(a.QuellSchichten.size(), 0);
    QCOMPARE(a.DaemmSchichten.size(), 1);
    QCOMPARE(a.WandSchichten.size(), 1);

    // A different text without any mark: all three layers become the source, and the former
    // insulation and wall layers are gone.
    a.aufbauMitWandSetzen(QStringLiteral("Schamotte:50:25;geschlossene Luftschicht:20:5;Leichtbeton:60:65"));
    QCOMPARE(a.QuellSchichten.size(), 3);
    QVERIFY(a.DaemmSchichten.isEmpty());
    QVERIFY(a.WandSchichten.isEmpty());

    a.aufbauMitWandSetzen(QStringLiteral("Schamotte:50:25;geschlossene Luftschicht:20:5;Leichtbeton:60:65::Anbauwand"));
    QCOMPARE(a.QuellSchichten.size(), 2);
    QCOMPARE(a.WandSchichten.size(), 1);
    QCOMPARE(a.WandSchichten.first().Bezeichnung, QStringLiteral("Leichtbeton"));
    // The joined list takes Art from the group a layer is in, so the wall layer has 2 here without
    // the text giving a number for it.
    const QList<AnbauWandSchicht> rechnung = a.schichtenAusGruppen();
    QCOMPARE(rechnung.size(), 3);
    QCOMPARE(rechnung.at(2).Art, 2);
    QCOMPARE(rechnung.at(1).Art, 0);
}

#include "tst_anbauwanddaten.moc"
