// Herd: Abschnitt "<Herd>", Pruefung, Ausdruck und Ergebnisbericht
#include <QtTest>

#include "datensaetze/herd.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "testumgebung.h"
#include "kern/textdatei.h"

// Exercises the stove record Herd along its whole text path: defaults written out, a section read
// back, input checked, and values put into print templates. Text from schreiben() is wrapped in
// section marks, cut out again by abschnitt() and handed to lesen(), while pruefen() returns true
// when it has found errors and leaves their wording in fehlerText. The print methods replace
// percent marks directly in the string they are given, so each test builds a template, passes it
// in and compares the same string. Most tests use only local Herd objects, but bereicheMitUrteil()
// also writes to the shared Projekt instance.
class TstHerd : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    // Qt Test runs the private slots in the order of declaration, so the test that changes the
    // shared Projekt comes after all the others.
    void standardwerte();
    void rundreise();
    void fehlendeWerte();
    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row.
    void brennstoffAusDatei_data();
    void brennstoffAusDatei();
    void pruefen_data();
    void pruefen();
    void ausdruckKurz_data();
    void ausdruckKurz();
    void ergebnisKesselherd();
    void ergebnisMitWasserschiff();
    void ergebnisBrennstoffAusserhalb();
    void bereicheMitUrteil_data();
    void bereicheMitUrteil();
};

namespace {

// Cuts the lines of the stove section out of a larger text. The list that comes back has the form
// lesen() expects, so tests can feed it either a file or freshly written text.
QStringList abschnitt(const QString &text)
{
    return getBereich(text, QStringLiteral("<Herd>"), QStringLiteral("</Herd>"));
}

// Vorlage mit allen Marken des Ergebnisberichts ausser den Zuegen
const char *ergebnisVorlage =
        "%heBezeichnung% %heNennLeistung% %heRaumHeizLeistung% %heBrennstoff%\n"
        "D %heFlaechePlatteDirekt%%heMaterialPlatteDirekt% I %heFlaechePlatteIndirekt%%heMaterialPlatteIndirekt%\n"
        "%heFlaecheFRSeite% %heFlaecheZuegeSeite% %heFlaecheFronten% %heFlaecheBackfach% "
        "%heFlaecheSonst%%heFlaecheSonstBauweise%\n"
        "%IfKesselHerd%K %heInhaltKessel% %heFlaecheKessel%%EndIfKesselHerd%\n"
        "%ElseKesselHerd%W %heInhaltWasserschiff% %heWasserLeistung%%EndElseKesselHerd%\n"
        "%heLambda% %heAlpha% %heDurchsatz%\n"
        "%heFlaecheRost% / %heFlaecheRostTat% / %heQuerschnittErsterZug% / %heQuerschnittLetzterZug%\n"
        "%heDpBrennraum% %heDpTuer% %heVLB% %wgkoMab% %wgkoTab% %wgkoDpGesamt%\n"
        "%heStutzen%";

// Ein berechneter Kesselherd
Herd kesselherd()
{
    // Fields not set here keep their defaults, and the reports rely on that: lambda 2.8, alpha
    // 0.8, pressures 1 and 3 Pa, and a round outlet of 0.16 m.
    Herd h;
    h.KesselHerd = true;
    // Many values carry more digits than the report prints, so that rounding becomes visible: 7.46
    // appears as 7,5 and 3.04 as 3.
    h.NennLeistung = { 7.46, false };
    h.RaumHeizLeistung = 3.04;
    h.Brennstoff = 16;
    h.FlachFeuerung = true;
    h.FlaechePlatteDirekt = 0.25;
    h.MaterialPlatteDirekt = 1;
    // An area of zero must suppress the material text, although the material below is set to 1.
    h.FlaechePlatteIndirekt = 0.0;
    h.MaterialPlatteIndirekt = 1;
    // Areas keep their four decimals in the report, unlike the powers, which are cut to one.
    h.FlaecheFRSeite = 0.1234;
    h.FlaecheZuegeSeite = 0.5;
    h.FlaecheFronten = 0.06;
    h.FlaecheBackfach = 0.3;
    h.FlaecheSonst = 0.2;
    h.Bauweise = 1;
    h.InhaltKessel = 12.34;
    h.FlaecheKessel = 0.15;
    // Water tank values are filled in even for a boiler stove. The report has to choose by
    // KesselHerd and not by which numbers happen to be present.
    h.InhaltWasserschiff = 80.04;
    h.WasserLeistung = 2.26;
    h.Durchsatz = 3.456;
    // These limits are printed as they stand, whereas the ranges for the flue cross sections are
    // worked out from the single values below.
    h.MinFlaecheRost = 150.0;
    h.MaxFlaecheRost = 225.0;
    h.FlaecheRost = { 187.4, true };
    h.QuerschnittErsterZug = 200.0;
    h.QuerschnittLetzterZug = 100.0;
    h.vlb = 45.67;
    h.Mab = 7.26;
    h.Tab = 180.0;
    h.DpGesamt = 8.456;
    return h;
}

} // namespace

void TstHerd::standardwerte()
{
    // Reihenfolge und Vorgaben aus der Schluesseltabelle: 45 Zeilen
    const Herd h;
    // Compares the complete text, so a new key, a changed order or another number format fails
    // here. Values with a flag are written as number, "<" and 0 or 1: lambda=2.8<0 means 2.8, not
    // fixed by the user.
    QCOMPARE(h.schreiben(),
             QStringLiteral("MaterialPlatteDirekt=0\nMaterialPlatteIndirekt=0\n"
                            "FlaechePlatteDirekt=0\nFlaechePlatteIndirekt=0\nFlaecheFRSeite=0\n"
                            "FlaecheZuegeSeite=0\nFlaecheFronten=0\nFlaecheBackfach=0\nFlaecheSonst=0\n"
                            "FlaechePlatteDirektString=\nFlaechePlatteIndirektString=\n"
                            "FlaecheFRSeiteString=\nFlaecheZuegeSeiteString=\nFlaecheFrontenString=\n"
                            "FlaecheBackfachString=\nFlaecheSonstString=\nBauweise=0\n"
                            "InhaltWasserschiff=0\nInhaltKessel=0\nWasserLeistung=0\nBrennstoff=11\n"
                            "lambda=2.8<0\nalpha=0.8<0\nFlachFeuerung=0\nNennLeistung=0<0\n"
                            "RaumHeizLeistung=0\nDurchsatz=0\nMab=0\nvlb=0\nMinFlaecheRost=0\n"
                            "MaxFlaecheRost=0\nFlaecheRost=0<0\nQuerschnittErsterZug=0\n"
                            "QuerschnittLetzterZug=0\neta=0\nKesselHerd=0\nFlaecheKessel=0\n"
                            "dP_Brennraum=1\ndP_Tuer=3\nDpGesamt=0\nT_Fr=0\nTab=0\nStutzenForm=0\n"
                            "StutzenAbm1=0.16\nStutzenAbm2=0\n"));
}

void TstHerd::rundreise()
{
    // Nearly all fields get a value other than the default, so a key that is written but not read
    // back shows up as a difference.
    Herd a;
    a.MaterialPlatteDirekt = 1;
    // Differs from the direct plate's 1, so mixing up the two material keys would be noticed.
    a.MaterialPlatteIndirekt = 0;
    a.FlaechePlatteDirekt = 0.25;
    a.FlaechePlatteDirektString = QStringLiteral("0.5*0.5");
    a.FlaechePlatteIndirekt = 0.12;
    a.FlaechePlatteIndirektString = QStringLiteral("0.3*0.4");
    a.FlaecheFRSeite = 0.33;
    a.FlaecheFRSeiteString = QStringLiteral("0.55*0.6");
    a.FlaecheZuegeSeite = 0.42;
    a.FlaecheZuegeSeiteString = QStringLiteral("0.7*0.6");
    a.FlaecheFronten = 0.06;
    a.FlaecheFrontenString = QStringLiteral("0.2*0.3");
    a.FlaecheBackfach = 0.3;
    // The value itself contains an equals sign. It must come back whole, so a line may only be
    // split at its first "=".
    a.FlaecheBackfachString = QStringLiteral("x=0.3");
    a.FlaecheSonst = 0.2;
    a.FlaecheSonstString = QStringLiteral("0.2");
    a.Bauweise = 1;
    a.InhaltWasserschiff = 15;
    a.InhaltKessel = 60;
    a.WasserLeistung = 2.5;
    a.Brennstoff = 16;
    // One flag is set here and the next one is not, which checks both states of the suffix behind
    // "<".
    a.lambda = { 2.0, true };
    a.alpha = { 0.75, false };
    a.FlachFeuerung = true;
    a.NennLeistung = { 6.5, true };
    a.RaumHeizLeistung = 3.25;
    a.Durchsatz = 2.41935;
    a.Mab = 6.12345678;   // sechs Stellen: 6.12346
    a.vlb = 33.8;
    a.MinFlaecheRost = 150;
    a.MaxFlaecheRost = 225;
    a.FlaecheRost = { 190, true };
    a.QuerschnittErsterZug = 152;
    a.QuerschnittLetzterZug = 76;
    a.eta = 0.75;
    a.KesselHerd = true;
    a.FlaecheKessel = 0.18;
    a.dP_Brennraum = 1.5;
    a.dP_Tuer = 2.5;
    a.DpGesamt = 9.25;
    a.T_Fr = 412.5;
    a.Tab = 180;
    a.StutzenForm = 3;
    a.StutzenAbm1 = 0.2;
    a.StutzenAbm2 = 0.12;

    Herd b;
    // Section marks are added by hand because schreiben() returns only the key lines.
    b.lesen(abschnitt("<Herd>\n" + a.schreiben() + "</Herd>\n"));
    QCOMPARE(b.MaterialPlatteDirekt, 1);
    QCOMPARE(b.MaterialPlatteIndirekt, 0);
    QCOMPARE(b.FlaechePlatteDirekt, 0.25);
    QCOMPARE(b.FlaechePlatteDirektString, a.FlaechePlatteDirektString);
    QCOMPARE(b.FlaechePlatteIndirekt, 0.12);
    QCOMPARE(b.FlaechePlatteIndirektString, a.FlaechePlatteIndirektString);
    QCOMPARE(b.FlaecheFRSeite, 0.33);
    QCOMPARE(b.FlaecheFRSeiteString, a.FlaecheFRSeiteString);
    QCOMPARE(b.FlaecheZuegeSeite, 0.42);
    QCOMPARE(b.FlaecheZuegeSeiteString, a.FlaecheZuegeSeiteString);
    QCOMPARE(b.FlaecheFronten, 0.06);
    QCOMPARE(b.FlaecheFrontenString, a.FlaecheFrontenString);
    QCOMPARE(b.FlaecheBackfach, 0.3);
    QCOMPARE(b.FlaecheBackfachString, QStringLiteral("x=0.3"));
    QCOMPARE(b.FlaecheSonst, 0.2);
    QCOMPARE(b.FlaecheSonstString, a.FlaecheSonstString);
    QCOMPARE(b.Bauweise, 1);
    QCOMPARE(b.InhaltWasserschiff, 15.0);
    QCOMPARE(b.InhaltKessel, 60.0);
    QCOMPARE(b.WasserLeistung, 2.5);
    QCOMPARE(b.Brennstoff, 16);
    QCOMPARE(b.lambda.wert, 2.0);
    QCOMPARE(b.lambda.fest, true);
    QCOMPARE(b.alpha.wert, 0.75);
    QCOMPARE(b.alpha.fest, false);
    QCOMPARE(b.FlachFeuerung, true);
    QCOMPARE(b.NennLeistung.wert, 6.5);
    QCOMPARE(b.NennLeistung.fest, true);
    QCOMPARE(b.RaumHeizLeistung, 3.25);
    QCOMPARE(b.Durchsatz, 2.41935);
    // The expected value is the six-digit one from the text, not the one held in a. Writing
    // therefore loses precision beyond six significant digits.
    QCOMPARE(b.Mab, 6.12346);
    QCOMPARE(b.vlb, 33.8);
    QCOMPARE(b.MinFlaecheRost, 150.0);
    QCOMPARE(b.MaxFlaecheRost, 225.0);
    QCOMPARE(b.FlaecheRost.wert, 190.0);
    QCOMPARE(b.FlaecheRost.fest, true);
    QCOMPARE(b.QuerschnittErsterZug, 152.0);
    QCOMPARE(b.QuerschnittLetzterZug, 76.0);
    QCOMPARE(b.eta, 0.75);
    QCOMPARE(b.KesselHerd, true);
    QCOMPARE(b.FlaecheKessel, 0.18);
    QCOMPARE(b.dP_Brennraum, 1.5);
    QCOMPARE(b.dP_Tuer, 2.5);
    QCOMPARE(b.DpGesamt, 9.25);
    QCOMPARE(b.T_Fr, 412.5);
    QCOMPARE(b.Tab, 180.0);
    QCOMPARE(b.StutzenForm, 3);
    QCOMPARE(b.StutzenAbm1, 0.2);
    QCOMPARE(b.StutzenAbm2, 0.12);

    // A copy must write the same text as its source, which covers every field that schreiben()
    // puts out.
    const Herd c = b;
    QCOMPARE(c.schreiben(), b.schreiben());
}

void TstHerd::fehlendeWerte()
{
    bool ok = false;
    const QString datei = leseTextDatei(testDaten(QStringLiteral("herd_unvollstaendig.zef")), &ok);
    // Stops the test if the file can't be read. Otherwise the checks below would run on an empty
    // text and fail for a misleading reason.
    QVERIFY(ok);
    Herd h;
    h.lesen(abschnitt(datei));
    // Fehlende Schluessel: 0, nicht die Vorgaben 3 Pa / 0.8 / 0.16 m
    QCOMPARE(h.dP_Tuer, 0.0);
    // Comes from the file: the default would be 1 and a missing key would give 0.
    QCOMPARE(h.dP_Brennraum, 1.5);
    QCOMPARE(h.eta, 0.0);
    // Ohne "<" bleibt die Zahl, die Kennung ist geloescht
    QCOMPARE(h.lambda.wert, 2.4);
    QCOMPARE(h.lambda.fest, false);
    // Here the flag is present and set, in contrast to lambda above.
    QCOMPARE(h.alpha.wert, 0.75);
    QCOMPARE(h.alpha.fest, true);
    // Dezimalkomma: Wert 0, Kennung gesetzt
    QCOMPARE(h.NennLeistung.wert, 0.0);
    QCOMPARE(h.NennLeistung.fest, true);
    QCOMPARE(h.FlaecheRost.wert, 187.4);
    QCOMPARE(h.FlaecheRost.fest, true);
    QCOMPARE(h.FlaechePlatteDirektString, QStringLiteral("0.5*0.5"));
    QCOMPARE(h.KesselHerd, true);
    // Unbekannte Stutzenform: rund
    QCOMPARE(h.StutzenForm, 0);

    // Nur die fehlende Leistung wird gemeldet
    QVERIFY(h.pruefen());
    // NennLeistung was read as 0 with its flag set, so it counts as the user's own input and lies
    // below the required 1 kW. The lambda of 2.4 passes.
    QCOMPARE(h.fehlerText, QStringLiteral("die notwendige Leistung des Herdes fehlt.\n"));

    // Fehlendes "lambda": 0, und damit auch die Luftueberschusszahl zu klein.
    // Ohne Flaechen ergibt sich keine Leistung: die gespeicherten 5 kW ohne
    // Kennung stammen aus einer frueheren Rechnung und zaehlen nicht.
    Herd ohne;
    // Lines can be passed directly without section marks. "nan" and "-inf" must end up as 0 so
    // that no non-finite number enters later calculations, and the outlet size is given to keep
    // its message out of the expected text.
    ohne.lesen(QStringList({ "NennLeistung=5<0", "StutzenAbm1=0.16", "Mab=nan", "Tab=-inf" }));
    QCOMPARE(ohne.lambda.wert, 0.0);
    QCOMPARE(ohne.lambda.fest, false);
    QCOMPARE(ohne.Mab, 0.0);
    QCOMPARE(ohne.Tab, 0.0);
    // A missing fuel key gives 0, not the default 11. Zero is itself a valid fuel number.
    QCOMPARE(ohne.Brennstoff, 0);
    QVERIFY(ohne.pruefen());
    QCOMPARE(ohne.fehlerText, QStringLiteral("die notwendige Leistung des Herdes fehlt.\n"
                                             "die Luftüberschusszahl muss größer als 1 sein.\n"));
}

void TstHerd::brennstoffAusDatei_data()
{
    // The text is kept as a string so that rows can hold input that is no valid int.
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("brennstoff");
    QTest::newRow("Holz") << "11" << 11;
    // The highest number accepted; 17 already falls back to 0.
    QTest::newRow("Braunkohle") << "16" << 16;
    // Zero is both a real fuel and the fallback, so the result alone does not tell a read value
    // from a rejected one.
    QTest::newRow("Erdgas L mit Geblaese") << "0" << 0;
    QTest::newRow("17 ausserhalb") << "17" << 0;
    QTest::newRow("99 ausserhalb") << "99" << 0;
    QTest::newRow("negativ") << "-1" << 0;
    // Exceeds the int range of 2147483647, so the conversion fails and gives 0 instead of a
    // wrapped number.
    QTest::newRow("zu gross fuer int") << "99999999999" << 0;
    QTest::newRow("keine Zahl") << "Holz" << 0;
}

void TstHerd::brennstoffAusDatei()
{
    QFETCH(QString, wert);
    QFETCH(int, brennstoff);
    Herd h;
    // A new Herd holds fuel 11. A result of 0 therefore proves that the bad line overwrote the
    // default and was not merely skipped.
    h.lesen(QStringList("Brennstoff=" + wert));
    QCOMPARE(h.Brennstoff, brennstoff);
}

void TstHerd::pruefen_data()
{
    QTest::addColumn<double>("leistung");
    QTest::addColumn<bool>("leistungFest");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<double>("abm2");
    // Holds the full expected message text; an empty string means the check must pass.
    QTest::addColumn<QString>("fehler");
    const QString leistung = QStringLiteral("die notwendige Leistung des Herdes fehlt.\n");
    QTest::newRow("neuer Herd") << 0.0 << false << 2.8 << 0 << 0.16 << 0.0 << leistung;
    QTest::newRow("0,9 kW zu wenig") << 0.9 << true << 2.8 << 0 << 0.16 << 0.0 << leistung;
    // The limit is inclusive. Without the flag the test turns 1 kW into a plate of 1 / 8 = 0.125
    // m², from which the check gets exactly 1 kW again.
    QTest::newRow("1 kW reicht") << 1.0 << false << 2.8 << 0 << 0.16 << 0.0 << "";
    // The limit for lambda is exclusive: exactly 1.0 is already rejected.
    QTest::newRow("Lambda 1")
            << 5.0 << false << 1.0 << 0 << 0.16 << 0.0 << "die Luftüberschusszahl muss größer als 1 sein.\n";
    QTest::newRow("ohne Stutzen")
            << 5.0 << false << 2.8 << 0 << 0.0 << 0.0
            << "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung fehlt\n";
    // Forms 0 and 1 are described by one dimension, while forms 2 and 3 also need the second.
    QTest::newRow("quadratisch braucht keine Weite 2") << 5.0 << false << 2.8 << 1 << 0.16 << 0.0 << "";
    QTest::newRow("rechteckig ohne Weite 2")
            << 5.0 << false << 2.8 << 2 << 0.16 << 0.0 << "Lichte Weite 2 der Abgasauslassöffnung fehlt\n";
    // Eine unmoegliche Flaeche nennt ihr Bereich; eine Leistung entsteht aus
    // ihr nicht, also nennt die Pruefung auch keine (eine negative Kochplatte
    // ergab einen negativen Bedarf an Verbrennungsluft)
    QTest::newRow("negative Kochplatte")
            << -2.8 << false << 2.8 << 0 << 0.16 << 0.0
            << "Direkt befeuerte Kochplatte: −0,35 m² liegt außerhalb des möglichen Bereichs (0 bis 5 m²).\n";
    // With the flag set the test leaves all areas at zero, and the entered 5 kW alone must be
    // enough.
    QTest::newRow("eigene Leistung zaehlt, die Flaechen nicht") << 5.0 << true << 2.8 << 0 << 0.16 << 0.0 << "";
    // Messages are collected, not ended at the first error, and their order is fixed: power,
    // lambda, width 1, width 2.
    QTest::newRow("alles fehlt, in dieser Reihenfolge")
            << 0.0 << false << 0.5 << 3 << 0.0 << 0.0
            << leistung + "die Luftüberschusszahl muss größer als 1 sein.\n"
                          "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung fehlt\n"
                          "Lichte Weite 2 der Abgasauslassöffnung fehlt\n";
}

void TstHerd::pruefen()
{
    QFETCH(double, leistung);
    QFETCH(bool, leistungFest);
    QFETCH(double, lambda);
    QFETCH(int, form);
    QFETCH(double, abm1);
    QFETCH(double, abm2);
    QFETCH(QString, fehler);
    Herd h;
    // Old text must be gone after the check, also in rows that expect no error, so pruefen() has
    // to reset it and not append.
    h.fehlerText = QStringLiteral("alt\n");
    // Ohne eigene Eingabe zaehlt die Leistung aus den Flaechen: eine
    // Kochplatte aus Metall gibt 8 kW je m²
    h.NennLeistung = { leistung, leistungFest };
    // Works back from the wanted power to the plate area: -2.8 kW gives -0.35 m², the figure named
    // in the range message. The default material 0 is metal, which the factor 8 requires.
    if (!leistungFest)
        h.FlaechePlatteDirekt = leistung / 8.0;
    h.lambda.wert = lambda;
    h.StutzenForm = form;
    h.StutzenAbm1 = abm1;
    h.StutzenAbm2 = abm2;
    // Must come before the text comparison, since this call fills fehlerText.
    QCOMPARE(h.pruefen(), !fehler.isEmpty());
    QCOMPARE(h.fehlerText, fehler);
}

void TstHerd::ausdruckKurz_data()
{
    QTest::addColumn<double>("leistung");
    QTest::addColumn<QString>("ergebnis");
    // The second figure in each result comes from a repeated mark, so every occurrence has to be
    // replaced.
    QTest::newRow("7,5 kW") << 7.5 << "QN 7,5 kW / 7,5";
    QTest::newRow("7,0 kW ohne Nachkomma") << 7.0 << "QN 7 kW / 7";
    // 6.84 is rounded to 6,8, and a trailing zero is dropped as in the row above, both with a
    // decimal comma.
    QTest::newRow("gerundet auf eine Stelle") << 6.84 << "QN 6,8 kW / 6,8";
}

void TstHerd::ausdruckKurz()
{
    QFETCH(double, leistung);
    QFETCH(QString, ergebnis);
    Herd h;
    h.NennLeistung = { leistung, true };
    QString kurz = QStringLiteral("QN %weQN% kW / %weQN%");
    h.ausdruckKurz(kurz);
    QCOMPARE(kurz, ergebnis);
    // Needs a fresh template, because the first call has already consumed the marks in its own
    // string.
    QString lang = QStringLiteral("QN %weQN% kW / %weQN%");
    h.ausdruckLang(lang);
    QCOMPARE(lang, ergebnis);
}

void TstHerd::ergebnisKesselherd()
{
    // Rundung von Hand: 7,46 -> 7,5; 3,456 -> 3,5; 187,4 -> 187;
    // Zugquerschnitt 200 cm² +-10 % -> 180 bis 220, 100 -> 90 bis 110;
    // 8,456 Pa -> 8,46; Platte indirekt 0 m²: kein Werkstoff
    QString text = QString::fromUtf8(ergebnisVorlage);
    kesselherd().ausdruckFst(text);
    // The block that applies keeps its surrounding If marks in the text, while the Else block
    // disappears with its marks and leaves an empty line. Lambda, alpha and both pressures are
    // defaults.
    QCOMPARE(text,
             QStringLiteral("Kesselherd 7,5 3 Braunkohle, FlachFeuerung\n"
                            "D 0,25, aus Keramikglas I 0\n"
                            "0,1234 0,5 0,06 0,3 0,2, mittelschwere Bauweise\n"
                            "%IfKesselHerd%K 12,3 0,15%EndIfKesselHerd%\n"
                            "\n"
                            "2,8 0,8 3,5\n"
                            "150 bis 225 / 187 / 180 bis 220 / 90 bis 110\n"
                            "1,00 3,00 45,7 7,26 180 8,46\n"
                            "<b>rund 0,16</b> m"));
}

void TstHerd::ergebnisMitWasserschiff()
{
    Herd h = kesselherd();
    // Turns the selection round: now the Else block stays with the water tank, 80.04 l printed as
    // 80 and 2.26 kW as 2,3, and the boiler line becomes empty.
    h.KesselHerd = false;
    h.Brennstoff = 11;
    h.FlachFeuerung = false;
    h.FlaechePlatteDirekt = 0.25;
    h.MaterialPlatteDirekt = 0;
    // Above zero, so this time the indirect plate must name its material as well.
    h.FlaechePlatteIndirekt = 0.1;
    h.MaterialPlatteIndirekt = 0;
    // Construction type 0 prints as light; the boiler stove's type 1 prints as medium heavy.
    h.Bauweise = 0;
    QString text = QString::fromUtf8(ergebnisVorlage);
    h.ausdruckFst(text);
    QCOMPARE(text,
             QStringLiteral("Herd 7,5 3 Holz (23,1 &#37; Wassergehalt, bezogen auf die feuchte Masse)\n"
                            "D 0,25, aus Metall I 0,1, aus Metall\n"
                            "0,1234 0,5 0,06 0,3 0,2, leichte Bauweise\n"
                            "\n"
                            "%ElseKesselHerd%W 80 2,3%EndElseKesselHerd%\n"
                            "2,8 0,8 3,5\n"
                            "150 bis 225 / 187 / 180 bis 220 / 90 bis 110\n"
                            "1,00 3,00 45,7 7,26 180 8,46\n"
                            "<b>rund 0,16</b> m"));

    // Ohne weitere Flaechen keine Bauweise
    h.FlaecheSonst = 0.0;
    // The brackets make an empty replacement visible and would also reveal a stray comma or blank.
    QString bauweise = QStringLiteral("[%heFlaecheSonstBauweise%]");
    h.ausdruckFst(bauweise);
    QCOMPARE(bauweise, QStringLiteral("[]"));
}

void TstHerd::ergebnisBrennstoffAusserhalb()
{
    Herd h;
    // Set directly in the field, because lesen() would turn a number this high into 0. The report
    // must cope with it by leaving the name empty, while the suffix for flat firing is still
    // added.
    h.Brennstoff = 40;
    h.FlachFeuerung = true;
    QString text = QStringLiteral("[%heBrennstoff%]");
    h.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral("[, FlachFeuerung]"));
}

void TstHerd::bereicheMitUrteil_data()
{
    // Kesselherd: Rost 150 bis 225 cm², erster Zug 200 cm² +-10 % = 180
    // bis 220, letzter 100 cm² = 90 bis 110; verglichen wird, was gedruckt
    // steht (ganze cm²)
    QTest::addColumn<double>("rost");
    // Built cross sections at the start and end of the flues. The required ranges do not depend on
    // them but come from the stove itself.
    QTest::addColumn<double>("anfang");
    QTest::addColumn<double>("ende");
    // Three parts divided by "|": grate, first flue, last flue.
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("alles im Bereich") << 187.4 << 200.0 << 100.0
                                      << "187 cm²: erfüllt|180 bis 220 cm² / 200 cm²: erfüllt|"
                                         "90 bis 110 cm² / 100 cm²: erfüllt";
    // 140 lies below the minimum of 150, and only the grate's verdict changes.
    QTest::newRow("Rost zu klein") << 140.0 << 200.0 << 100.0
                                   << "140 cm²: NICHT erfüllt|180 bis 220 cm² / 200 cm²: erfüllt|"
                                      "90 bis 110 cm² / 100 cm²: erfüllt";
    // 149,6 steht als 150 da, gleich der Grenze
    QTest::newRow("gerundet auf der Grenze") << 149.6 << 220.4 << 89.6
                                             << "150 cm²: erfüllt|180 bis 220 cm² / 220 cm²: erfüllt|"
                                                "90 bis 110 cm² / 90 cm²: erfüllt";
    // 225 equals the upper limit and still passes, so limits are inclusive. 221 is one over 220,
    // and 89.4 is rounded to 89, one below 90.
    QTest::newRow("Zuege ausserhalb") << 225.0 << 221.0 << 89.4
                                      << "225 cm²: erfüllt|180 bis 220 cm² / 221 cm²: NICHT erfüllt|"
                                         "90 bis 110 cm² / 89 cm²: NICHT erfüllt";
    // Ohne gebauten Querschnitt keine Zeile dafuer
    QTest::newRow("ohne Zugquerschnitt") << 187.4 << 0.0 << 0.0 << "187 cm²: erfüllt||";
}

// Die geforderten Bereiche stehen mit dem gebauten Wert und dem Urteil da.
void TstHerd::bereicheMitUrteil()
{
    QFETCH(double, rost);
    QFETCH(double, anfang);
    QFETCH(double, ende);
    QFETCH(QString, erwartet);
    // A reference to the shared project, so these settings outlive the row. Each row assigns all
    // four fields again and does not depend on the one before.
    Nachheizflaeche &zuege = Projekt::instanz()->nachheizflaeche;
    zuege.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    // With a constant cross section the flues would have one area; the rows need separate values
    // for start and end.
    zuege.KonstanterZugQuer = false;
    zuege.Azanfang = anfang;
    zuege.Azende = ende;
    Herd h = kesselherd();
    // Replaces the 187.4 cm² from kesselherd(), with the limits of 150 and 225 left unchanged.
    h.FlaecheRost = { rost, true };
    // The flue blocks open and close with the same mark. If the built cross section is 0, the
    // whole block is dropped, which leaves "||" at the end of the expected text.
    QString text = QStringLiteral("%heRostUrteil%|"
                                  "%HeErsterZugPruefen%%heQuerschnittErsterZug% cm² / %heErsterZugUrteil%%HeErsterZugPruefen%|"
                                  "%HeLetzterZugPruefen%%heQuerschnittLetzterZug% cm² / %heLetzterZugUrteil%"
                                  "%HeLetzterZugPruefen%");
    h.ausdruckFst(text);
    // Blocks that apply keep their marks after printing, so these are removed before the
    // comparison. Where the block was dropped, there is nothing left to remove.
    text.remove(QStringLiteral("%HeErsterZugPruefen%"));
    text.remove(QStringLiteral("%HeLetzterZugPruefen%"));
    QCOMPARE(text, erwartet);
}

// Creates a main() without a GUI application. The moc file has to be included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstHerd)
#include "tst_herd.moc"
