// Offener Kamin: Abschnitt "<OFKA>", Pruefung, Brennstoffwahl, Ausdruck
#include <QtTest>

#include "kern/hilfsfunktione.h"
#include "datensaetze/offenerkamin.h"
#include "testumgebung.h"
#include "kern/textdatei.h"

// Tests the record of an open fireplace in three areas: writing and reading its text section,
// deriving and checking values, and filling print templates. Nearly every case builds its own
// OffenerKamin, sets or reads a few fields, calls one method and compares the result, so the order
// of the slots does not matter. Qt runs a slot ending in _data before the slot of the same name
// and then calls that slot once per row; the names in QFETCH must match the column names and types
// there. The section tests chain schreiben, abschnitt and lesen, so the tags must be put around
// the written lines first.
class TstOffenerKamin : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void standardwerte();
    void rundreise();
    void fehlendeUndUnlesbareWerte();
    void rundbogenNachWiederoeffnen();
    void brennstoffWahl_data();
    void brennstoffWahl();
    void brennstoffIndex_data();
    void brennstoffIndex();
    void pruefen_data();
    void pruefen();
    void bemerkungBenutzereingabe_data();
    void bemerkungBenutzereingabe();
    void gasbrenner_data();
    void gasbrenner();
    void ausdruckLang_data();
    void ausdruckLang();
};

namespace {

QStringList abschnitt(const QString &text)
{
    return getBereich(text, QStringLiteral("<OFKA>"), QStringLiteral("</OFKA>"));
}

// A missing file only gives a warning, because QVERIFY leaves the function with a bare return and
// cannot stand in one that returns a value. The test then goes on with whatever text came back and
// has to fail on its own comparisons.
QStringList abschnittAusDatei(const QString &name)
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten(name), &ok);
    if (!ok)
        qWarning("Testdatei %s fehlt", qPrintable(name));
    return abschnitt(text);
}

} // namespace

void TstOffenerKamin::standardwerte()
{
    // Vorgaben und Schluesselreihenfolge aus der Schluesseltabelle des
    // Abschnitts; "Hoehe1" steht dahinter, damit aeltere Leser ihn ueberlesen.
    const OffenerKamin ok;
    // Comparing the whole text pins keys, order, defaults and number format at once, so any added
    // or moved key has to be entered here too. The defaults that are not zero matter most: Tab 80,
    // CO2 1, StutzenAbm1 0.2 and the rechne switches at 1.
    QCOMPARE(ok.schreiben(),
             QStringLiteral("Breite=0\nTiefe=0\nHoehe=0\nArtOeffnung=0\nFormOeffnung=0\n"
                            "FormBoden=0\nflaecheOeffnung=0\nrechneFlaeche=1\nMab=0\nrechneMab=1\n"
                            "Tab=80\nrechneTab=1\nDp=0\nrechneDp=1\nCO2=1\nrechneCO2=1\nVlb=0\n"
                            "rechneVlb=1\nweitereFST=0\nBrst=0\nStutzenForm=0\nStutzenAbm1=0.2\n"
                            "StutzenAbm2=0\nHoeherAlsBreit=0\nHersteller=\nTypenList=\nHoehe1=0\n"));
    // These results and the messages have no key in the text above, so their start values have to
    // be compared directly.
    QCOMPARE(ok.querschnittStutzen, 0.0);
    QCOMPARE(ok.flaecheMin, 0.0);
    QCOMPARE(ok.flaecheMax, 0.0);
    QVERIFY(ok.meldungen.isEmpty());
    QVERIFY(ok.TypenList.isEmpty());
    // ArtOeffnung is the index into this list, so the order is part of the file format: 4 must
    // stay the tunnel, or stored projects would print a different opening.
    QCOMPARE(OffenerKamin::artOeffnungTexte,
             QStringList({ "einseitig", "zweiseitig über Eck", "dreiseitig", "allseitig",
                           "zweiseitig als Tunnel" }));
}

void TstOffenerKamin::rundreise()
{
    // Apart from rechneTab and rechneVlb, every field set here differs from its default, so a key
    // that is lost in writing or reading shows up as a wrong value in b.
    OffenerKamin a;
    a.Breite = 1.2;
    a.Tiefe = 0.55;
    a.Hoehe = 0.65;
    a.Hoehe1 = 0.25;
    a.ArtOeffnung = 4;
    a.FormOeffnung = 1;
    a.FormBoden = 1;
    a.flaecheOeffnung = 0.123456789;   // sechs Stellen: 0.123457
    a.Brst = 8;
    a.Mab = 85.5;
    a.Tab = 120;
    a.Dp = 6.25;
    a.Vlb = 480;
    a.weitereFST = true;
    a.CO2 = 3.5;
    a.StutzenForm = 2;
    a.StutzenAbm1 = 0.3;
    a.StutzenAbm2 = 0.2;
    a.rechneFlaeche = false;
    a.rechneMab = false;
    a.rechneTab = true;
    a.rechneDp = false;
    a.rechneCO2 = false;
    a.rechneVlb = true;
    a.HoeherAlsBreit = true;
    // The equals sign is deliberate: the line becomes "Hersteller=Gas = Flamme", and only the
    // first sign may separate key and value.
    a.Hersteller = QStringLiteral("Gas = Flamme");
    // The empty entry in the middle must keep its place; a split that skips empty parts would
    // return two types instead of three.
    a.TypenList = QStringList({ "GB 40", "", "GB 60" });

    OffenerKamin b;
    b.flaecheMin = 0.3;   // nicht gespeichert: bleibt beim Lesen
    b.meldungen << QStringLiteral("Hinweis");
    // schreiben returns only the key lines. The tags are added here because abschnitt looks for
    // them.
    b.lesen(abschnitt("<OFKA>\n" + a.schreiben() + "</OFKA>\n"));

    QCOMPARE(b.Breite, 1.2);
    QCOMPARE(b.Tiefe, 0.55);
    QCOMPARE(b.Hoehe, 0.65);
    QCOMPARE(b.Hoehe1, 0.25);
    QCOMPARE(b.ArtOeffnung, 4);
    QCOMPARE(b.FormOeffnung, 1);
    QCOMPARE(b.FormBoden, 1);
    // QCOMPARE allows doubles only a tiny relative deviation, so 0.123456789 would fail here: the
    // rounding to six digits really happens on writing.
    QCOMPARE(b.flaecheOeffnung, 0.123457);
    QCOMPARE(b.Brst, 8);
    QCOMPARE(b.Mab, 85.5);
    QCOMPARE(b.Tab, 120.0);
    QCOMPARE(b.Dp, 6.25);
    QCOMPARE(b.Vlb, 480.0);
    QCOMPARE(b.weitereFST, true);
    QCOMPARE(b.CO2, 3.5);
    QCOMPARE(b.StutzenForm, 2);
    QCOMPARE(b.StutzenAbm1, 0.3);
    QCOMPARE(b.StutzenAbm2, 0.2);
    QCOMPARE(b.rechneFlaeche, false);
    QCOMPARE(b.rechneMab, false);
    QCOMPARE(b.rechneTab, true);
    QCOMPARE(b.rechneDp, false);
    QCOMPARE(b.rechneCO2, false);
    QCOMPARE(b.rechneVlb, true);
    QCOMPARE(b.HoeherAlsBreit, true);
    QCOMPARE(b.Hersteller, QStringLiteral("Gas = Flamme"));
    QCOMPARE(b.TypenList, QStringList({ "GB 40", "", "GB 60" }));
    QCOMPARE(b.flaecheMin, 0.3);
    QCOMPARE(b.meldungen, QStringList("Hinweis"));

    // Kopie uebernimmt alles
    const OffenerKamin c = b;
    // This compares the written text, so it covers the stored keys but not flaecheMin or the
    // messages.
    QCOMPARE(c.schreiben(), b.schreiben());

    // Leere Typenliste kommt als ein leerer Eintrag zurueck und bleibt so.
    OffenerKamin leer1, leer2;
    leer1.lesen(abschnitt("<OFKA>\n" + OffenerKamin().schreiben() + "</OFKA>\n"));
    QCOMPARE(leer1.TypenList, QStringList(QString()));
    leer2.lesen(abschnitt("<OFKA>\n" + leer1.schreiben() + "</OFKA>\n"));
    QCOMPARE(leer2.TypenList, QStringList(QString()));
    // An empty list and a list with one empty entry both write "TypenList=", so repeated saving
    // does not change the file.
    QCOMPARE(leer2.schreiben(), OffenerKamin().schreiben());
}

void TstOffenerKamin::fehlendeUndUnlesbareWerte()
{
    // The fresh object already holds Tab 80 and StutzenAbm1 0.2. The zeros expected below
    // therefore show that lesen overwrites defaults even when a value is absent or unreadable.
    OffenerKamin ok;
    ok.lesen(abschnittAusDatei(QStringLiteral("ofka_kaputt.zef")));
    QCOMPARE(ok.Breite, 0.6);
    QCOMPARE(ok.Hoehe, 0.4);          // spaetere Zeile gewinnt
    QCOMPARE(ok.Tiefe, 0.0);          // "abc"
    QCOMPARE(ok.Mab, 0.0);            // "nan"
    QCOMPARE(ok.Tab, 0.0);            // "inf"; fehlender Wert ergibt nicht die Vorgabe 80
    QCOMPARE(ok.CO2, 0.0);            // Dezimalkomma
    QCOMPARE(ok.StutzenAbm1, 0.0);    // fehlt: nicht die Vorgabe 0.2
    // Both switches start as true, so false can only come from reading.
    QCOMPARE(ok.rechneFlaeche, false);
    QCOMPARE(ok.rechneTab, false);
    QCOMPARE(ok.Hersteller, QString());
    // Indizes ausserhalb der Tabellen gelten als erste Wahl
    QCOMPARE(ok.ArtOeffnung, 0);
    QCOMPARE(ok.Brst, 0);
    QCOMPARE(ok.brennstoffIndex(), 11);
    QCOMPARE(ok.StutzenForm, 0);
}

void TstOffenerKamin::rundbogenNachWiederoeffnen()
{
    // Einseitige Oeffnung mit Rundbogen: 0,8 m breit, 0,45 m gerade Hoehe,
    // 0,3 m Stich. Flaeche von Hand: 0,8 * (0,45 + pi/4 * 0,3) = 0,548495 m²
    // (ohne Stich nur 0,36 m²) - der Stich muss das Wiederoeffnen ueberstehen.
    OffenerKamin ok;
    ok.lesen(abschnittAusDatei(QStringLiteral("ofka_rundbogen.zef")));
    QCOMPARE(ok.Hoehe1, 0.3);
    QCOMPARE(ok.Breite * (ok.Hoehe + M_PI / 4.0 * ok.Hoehe1), 0.8 * (0.45 + M_PI / 4.0 * 0.3));
    QCOMPARE(ok.flaecheOeffnung, 0.548495);

    OffenerKamin wieder;
    wieder.lesen(abschnitt("<OFKA>\n" + ok.schreiben() + "</OFKA>\n"));
    QCOMPARE(wieder.Hoehe1, 0.3);
    // Three nested blocks, each enclosed by a pair of equal markers. The rise is printed only if
    // all three stay, so the second reading must also have kept rechneFlaeche, the one-sided
    // opening and the round arch.
    QString text = QStringLiteral("%OKrecheFlaeche%%OKEinseitig%%RundOeffnPruefen%"
                                  "Stich %okHoehe1% m%RundOeffnPruefen%%OKEinseitig%%OKrecheFlaeche%");
    wieder.ausdruckLang(text);
    // Printed numbers carry a decimal comma, while the section is written with a point.
    QCOMPARE(text, QStringLiteral("Stich 0,3 m"));

    // Aeltere Dateien kennen den Stich nicht: 0
    OffenerKamin alt;
    // Set to a value other than 0 first, so that the 0 below proves that lesen resets the field
    // when the key is absent.
    alt.Hoehe1 = 0.5;
    alt.lesen(abschnittAusDatei(QStringLiteral("ofka_alt.zef")));
    QCOMPARE(alt.Hoehe1, 0.0);
}

void TstOffenerKamin::brennstoffWahl_data()
{
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<int>("brst");
    // Alte Zaehlung "Brennstoff": 0 -> 0, 1 -> 2, 2 -> 3, 3 -> 4, 4..6 -> 6, 7 -> 8
    QTest::newRow("Brennstoff 0") << "Brennstoff=0" << 0;
    QTest::newRow("Brennstoff 1") << "Brennstoff=1" << 2;
    QTest::newRow("Brennstoff 2") << "Brennstoff=2" << 3;
    QTest::newRow("Brennstoff 3") << "Brennstoff=3" << 4;
    QTest::newRow("Brennstoff 4") << "Brennstoff=4" << 6;
    QTest::newRow("Brennstoff 5") << "Brennstoff=5" << 6;
    QTest::newRow("Brennstoff 6") << "Brennstoff=6" << 6;
    QTest::newRow("Brennstoff 7") << "Brennstoff=7" << 8;
    QTest::newRow("Brennstoff 8 unbekannt") << "Brennstoff=8" << 0;
    QTest::newRow("Brennstoff -1 unbekannt") << "Brennstoff=-1" << 0;
    QTest::newRow("keiner von beiden") << "Breite=1" << 0;
    // Brst wins although both keys are present; the old count would have given 8.
    QTest::newRow("Brst gilt vor Brennstoff") << "Brennstoff=7\nBrst=5" << 5;
    QTest::newRow("Brst 8") << "Brst=8" << 8;
    // The table has nine entries, 0 to 8, so 9 is the first index outside and falls back to 0.
    QTest::newRow("Brst 9 ausserhalb") << "Brst=9" << 0;
    QTest::newRow("Brst -3 ausserhalb") << "Brst=-3" << 0;
    // An empty Brst still counts as present: it yields 0 and blocks the fallback to Brennstoff,
    // which would give 8.
    QTest::newRow("Brst leer") << "Brst=\nBrennstoff=7" << 0;
}

void TstOffenerKamin::brennstoffWahl()
{
    QFETCH(QString, zeilen);
    QFETCH(int, brst);
    OffenerKamin ok;
    // Preset to 4 so that an expected 0 has to be set by lesen and is not just the default.
    ok.Brst = 4;
    // lesen takes the bare key lines; the section tags are not needed.
    ok.lesen(zeilen.split('\n'));
    QCOMPARE(ok.Brst, brst);
}

void TstOffenerKamin::brennstoffIndex_data()
{
    QTest::addColumn<int>("brst");
    QTest::addColumn<int>("index");
    // Tabelle der Brennstoffwahl -> gemeinsamer Brennstoffindex
    QTest::newRow("Holz 23,1%") << 0 << 11;
    QTest::newRow("Holz 33,3%") << 1 << 12;
    QTest::newRow("Steinkohle") << 2 << 15;
    QTest::newRow("Braunkohle") << 3 << 16;
    QTest::newRow("Koks") << 4 << 14;
    QTest::newRow("Pellets") << 5 << 13;
    QTest::newRow("Erdgas L") << 6 << 1;
    QTest::newRow("Erdgas H") << 7 << 3;
    QTest::newRow("Fluessiggas") << 8 << 5;
    // lesen already limits Brst, but here the field is set directly, so brennstoffIndex needs its
    // own range check for 42 and -1.
    QTest::newRow("ausserhalb: wie Holz") << 42 << 11;
    QTest::newRow("negativ: wie Holz") << -1 << 11;
}

void TstOffenerKamin::brennstoffIndex()
{
    QFETCH(int, brst);
    QFETCH(int, index);
    OffenerKamin ok;
    ok.Brst = brst;
    QCOMPARE(ok.brennstoffIndex(), index);
}

void TstOffenerKamin::pruefen_data()
{
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<double>("mab");
    QTest::addColumn<double>("tab");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<double>("abm2");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("vollstaendig") << 0.4 << 55.6 << 80.0 << 0 << 0.2 << 0.0 << "";
    // Mab and Tab are 0 here as well but are not reported: without an opening the flue gas checks
    // are skipped, while the connection piece is still checked.
    QTest::newRow("ohne Oeffnung: keine Abgaszeilen")
            << 0.0 << 0.0 << 0.0 << 0 << 0.0 << 0.0
            << "Die Feuerraumöffnung fehlt\nStutzen Durchmesser/Lichte Weite 1 fehlt\n";
    QTest::newRow("negative Oeffnung") << -0.1 << 50.0 << 80.0 << 0 << 0.2 << 0.0
                                       << "Die Feuerraumöffnung fehlt\n";
    QTest::newRow("Mab und Tab fehlen") << 0.4 << 0.0 << 0.0 << 0 << 0.2 << 0.0
                                        << "Abgasmassenstrom fehlt\nAbgastemperatur fehlt\n";
    QTest::newRow("nur Mab fehlt") << 0.4 << 0.0 << 80.0 << 0 << 0.2 << 0.0
                                   << "Abgasmassenstrom fehlt\n";
    // Unlike the opening, where -0.1 counts as missing, a negative mass flow passes; compare the
    // rows with 0.0, which are reported.
    QTest::newRow("negativer Mab fehlt nicht") << 0.4 << -5.0 << 80.0 << 0 << 0.2 << 0.0 << "";
    // Forms 2 and 3 need the second width, forms 0 and 1 do not.
    QTest::newRow("oval ohne Weite 2") << 0.4 << 55.6 << 80.0 << 3 << 0.2 << 0.0
                                       << "Stutzen Lichte Weite 2 fehlt\n";
    QTest::newRow("rechteckig ohne Weite 2") << 0.4 << 55.6 << 80.0 << 2 << 0.2 << 0.0
                                             << "Stutzen Lichte Weite 2 fehlt\n";
    QTest::newRow("quadratisch braucht keine Weite 2") << 0.4 << 55.6 << 80.0 << 1 << 0.2 << 0.0 << "";
}

void TstOffenerKamin::pruefen()
{
    QFETCH(double, flaeche);
    QFETCH(double, mab);
    QFETCH(double, tab);
    QFETCH(int, form);
    QFETCH(double, abm1);
    QFETCH(double, abm2);
    QFETCH(QString, fehler);
    OffenerKamin ok;
    // Leftover text from an earlier check. No expected text contains it, so pruefen must start
    // afresh instead of appending.
    ok.fehlerText = QStringLiteral("alt\n");
    ok.rechneFlaeche = false;   // die Flaeche eingegeben, nicht aus den Massen
    ok.flaecheOeffnung = flaeche;
    ok.Mab = mab;
    ok.Tab = tab;
    ok.StutzenForm = form;
    ok.StutzenAbm1 = abm1;
    ok.StutzenAbm2 = abm2;
    // pruefen returns true when something is wrong, not when the input is complete. It must run
    // before fehlerText is compared, since it fills that text.
    QCOMPARE(ok.pruefen(), !fehler.isEmpty());
    QCOMPARE(ok.fehlerText, fehler);
}

void TstOffenerKamin::bemerkungBenutzereingabe_data()
{
    // The columns hold the rechne switches: true means calculated, false means entered by the user
    // and therefore named in the remark.
    QTest::addColumn<bool>("mab");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<bool>("dp");
    QTest::addColumn<QString>("ergebnis");
    const QString ohne = QStringLiteral("F=0,5487 ");
    QTest::newRow("alles berechnet: Block weg") << true << true << true << ohne;
    // One entered value gives the singular "ist Benutzereingabe", two or more give the plural.
    QTest::newRow("nur Tab eingegeben")
            << true << false << true << ohne + "[Abgastemperatur ist Benutzereingabe.]";
    QTest::newRow("Mab und Dp eingegeben, Komma ohne Leerzeichen")
            << false << true << false
            << ohne + "[Abgasmassenstrom,Notw. Förderdruck sind Benutzereingaben.]";
    QTest::newRow("alle drei eingegeben")
            << false << false << false
            << ohne + "[Abgasmassenstrom,Abgastemperatur,Notw. Förderdruck sind Benutzereingaben.]";
}

void TstOffenerKamin::bemerkungBenutzereingabe()
{
    QFETCH(bool, mab);
    QFETCH(bool, tab);
    QFETCH(bool, dp);
    QFETCH(QString, ergebnis);
    OffenerKamin ok;
    ok.flaecheOeffnung = 0.548695;   // bis 4 Stellen: 0,5487
    ok.rechneMab = mab;
    ok.rechneTab = tab;
    ok.rechneDp = dp;
    // Diese drei spielen fuer die Bemerkung keine Rolle
    ok.rechneCO2 = false;
    ok.rechneVlb = false;
    ok.rechneFlaeche = false;
    // The square brackets stand inside the block and vanish with it; the space before it stays,
    // which is why the expected text ends in one.
    QString text = QStringLiteral("F=%okflaecheOeffnung% %OKBemerk%[%UserChangedText%]%OKBemerk%");
    ok.ausdruckKurz(text);
    QCOMPARE(text, ergebnis);
}

void TstOffenerKamin::gasbrenner_data()
{
    QTest::addColumn<QString>("hersteller");
    QTest::addColumn<QStringList>("typen");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("Hersteller mit zwei Typen")
            << "Gasflamm" << QStringList({ "GB 40", "GB 60" }) << "a(Gasflamm<br>GB 40 + GB 60)z";
    // One empty part, manufacturer or type list, is enough to drop the whole block including its
    // round brackets; only "az" remains.
    QTest::newRow("ohne Hersteller: Block weg") << "" << QStringList("GB 40") << "az";
    QTest::newRow("ohne Typen: Block weg") << "Gasflamm" << QStringList() << "az";
}

void TstOffenerKamin::gasbrenner()
{
    QFETCH(QString, hersteller);
    QFETCH(QStringList, typen);
    QFETCH(QString, ergebnis);
    OffenerKamin ok;
    ok.Hersteller = hersteller;
    ok.TypenList = typen;
    QString text = QStringLiteral("a%OKBrennerTypPruefen%(%okBrennerTyp%)%OKBrennerTypPruefen%z");
    ok.ausdruckKurz(text);
    QCOMPARE(text, ergebnis);
}

void TstOffenerKamin::ausdruckLang_data()
{
    QTest::addColumn<bool>("rechneFlaeche");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("formOeffnung");
    QTest::addColumn<int>("formBoden");
    QTest::addColumn<QString>("ergebnis");
    // The outer block takes the nested ones with it. Only the square brackets outside it are left.
    QTest::newRow("Flaeche eingegeben: Block weg, nichts weiter")
            << false << 0 << 0 << 0 << "[]";
    QTest::newRow("einseitig rechteckig")
            << true << 0 << 0 << 0 << "[einseitig: B 0,8 H 0,45 rechteckig]";
    QTest::newRow("einseitig Rundbogen")
            << true << 0 << 1 << 0 << "[einseitig: B 0,8 H 0,45 Rundbogen S 0,3]";
    QTest::newRow("dreiseitig rund")
            << true << 2 << 0 << 1 << "[dreiseitig: B 0,8 T 0,55 H 0,45 rund/oval]";
    // FormOeffnung is 1 here, yet "rechteckig" is printed and no rise: openings with several sides
    // take their shape from FormBoden, which is 0.
    QTest::newRow("Tunnel rechteckig")
            << true << 4 << 1 << 0 << "[zweiseitig als Tunnel: B 0,8 T 0,55 H 0,45 rechteckig]";
}

void TstOffenerKamin::ausdruckLang()
{
    QFETCH(bool, rechneFlaeche);
    QFETCH(int, art);
    QFETCH(int, formOeffnung);
    QFETCH(int, formBoden);
    QFETCH(QString, ergebnis);
    OffenerKamin ok;
    ok.rechneFlaeche = rechneFlaeche;
    ok.ArtOeffnung = art;
    ok.FormOeffnung = formOeffnung;
    ok.FormBoden = formBoden;
    ok.Breite = 0.8;
    ok.Tiefe = 0.549;      // bis 2 Stellen: 0,55
    ok.Hoehe = 0.45;
    // Set for every row, so a missing "S 0,3" shows that the block was removed and not that the
    // value was empty.
    ok.Hoehe1 = 0.3;
    // %okBreite% and %okHoehe% occur in both inner blocks, so either block must be filled
    // correctly by itself. The closing percent sign keeps %okHoehe% apart from %okHoehe1%.
    QString text = QStringLiteral(
            "[%OKrecheFlaeche%%okArtOeffnung%: "
            "%OKEinseitig%B %okBreite% H %okHoehe% %okFormOeffnung%"
            "%RundOeffnPruefen% S %okHoehe1%%RundOeffnPruefen%%OKEinseitig%"
            "%OKMehrseitig%B %okBreite% T %okTiefe% H %okHoehe% %okFormBoden%%OKMehrseitig%"
            "%OKrecheFlaeche%]");
    ok.ausdruckLang(text);
    QCOMPARE(text, ergebnis);
}

// Runs the slots with a QCoreApplication, without a graphical interface. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstOffenerKamin)
#include "tst_offenerkamin.moc"
