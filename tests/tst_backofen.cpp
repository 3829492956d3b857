// Backofen: Abschnitt "<Backofen>", Pruefung, Ausdruck und Ergebnisbericht
#include <QtTest>

#include "datensaetze/backofen.h"
#include "kern/hilfsfunktione.h"
#include "testumgebung.h"
#include "kern/textdatei.h"

// Qt Test calls the private slots in the order they are declared and runs a slot once per row when
// a slot of the same name with _data exists. The tests build a fresh Backofen each time, so no
// test depends on values left by an earlier one. Data goes in as Key=Value lines through lesen()
// or by setting fields, and comes back as the text of schreiben(), as messages in fehlerText after
// pruefen(), or as a template whose markers the print methods replace in place.
class TstBackofen : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void standardwerte();
    void rundreise();
    void fehlendeWerte();
    void pruefen_data();
    void pruefen();
    void aufbauStirnText();
    void ausdruckKurz_data();
    void ausdruckKurz();
    void ergebnisSpeicherofen();
    void ergebnisPizzaofenFreieEingabe();
    void ergebnisFlaechenform_data();
    void ergebnisFlaechenform();
};

namespace {

// Hands lesen() the lines between the two tags as a list, so the tests that use it also cover
// cutting the section out of a larger text.
QStringList abschnitt(const QString &text)
{
    return getBereich(text, QStringLiteral("<Backofen>"), QStringLiteral("</Backofen>"));
}

// Vorlage mit allen Marken des Ergebnisberichts ausser den Zuegen
const char *ergebnisVorlage =
        "Mab=%wgkoMab% Tab=%wgkoTab% Dp=%wgkoDpGesamt%\n"
        "%boBrennstoff% %boDurchsatz% %boMab%\n"
        "%boBetriebsweise%\n"
        "%IfPizzaBackofen%T=%boBackraumTemp%%EndIfPizzaBackofen%\n"
        "%ElsePizzaBackofen%Z=%boAbbrandzeit%%EndElsePizzaBackofen%\n"
        "L=%boLambda%\n"
        "%IfBackofenEingabe%%boBackFlaecheForm%|%boAufbauFlaeche%|%boSeitenwandHoehe%|"
        "%boGewoelbeHoehe%|%boAufbauGewoelbe%|%boAufbauStirn%|%boTuer%%EndIfBackofenEingabe%\n"
        "%boBackFlaeche% %boSpeichermasse% %boGewDicke% %boDaeemung%\n"
        "%boStutzen%\n"
        "%boDpBackraum% %boDpTuer% %boVLB% %boTab% %boDp%";

// Ein berechneter Speicherbackofen
Backofen speicherofen()
{
    // The results (Mab, Tab, DpGesamt, Durchsatz, VLB) are set by hand and nothing is calculated,
    // so the report tests depend on selection and formatting alone. Fields not set here keep their
    // defaults and still show up in the report: Lambda as 2,8, StutzenAbm1 as 0,2, DpTuer as 3,00,
    // DpBackraum as 5,00, and the empty AufbauStirn as "wie Gewölbe".
    Backofen b;
    b.Art = 0;
    b.FormFlaeche = 0;
    b.Breite = 1.2;
    b.Tiefe = 1.0;
    // Layers are separated by semicolons, the fields of a layer by colons. The report turns this
    // text into 50 mm Schamotte + 30 mm Lehm and leaves the third field out.
    b.AufbauFlaeche = QStringLiteral("Schamotte:50:12;Lehm:30:7");
    b.GewoelbeHoehe = 0.3504;
    b.SeitenwandHoehe = 0.125;
    b.AufbauGewoelbe = QStringLiteral("Schamotte:60:12");
    b.TuerBreite = 0.5;
    b.TuerHoehe = 0.3;
    b.BackraumTemp = 350.4;
    b.Abbrandzeit = 1.5;
    b.BackFlaeche = 1.2;
    b.Speichermasse = 812.6;
    b.GewoelbeDicke = 14.04;
    b.mitIsolierung = true;
    b.Mab = 9.876;
    b.Tab = 240.0;
    b.DpGesamt = 12.456;
    b.Durchsatz = 12.5;
    b.VLB = 126.04;
    return b;
}

} // namespace

void TstBackofen::standardwerte()
{
    // Reihenfolge und Vorgaben aus der Schluesseltabelle: 25 Zeilen
    const Backofen b;
    // Comparing the whole text pins key order and number format as well as the defaults. The line
    // break at the very end matters too, because pruefen() appends its own lines directly to this
    // text.
    QCOMPARE(b.schreiben(),
             QStringLiteral("Art=0\nFormFlaeche=0\nBreite=0\nTiefe=0\nAufbauFlaeche=\n"
                            "GewoelbeHoehe=0\nSeitenwandHoehe=0\nAufbauGewoelbe=\nAufbauStirn=\n"
                            "BackraumTemp=230\nAbbrandzeit=1.5\nLambda=2.8\nBrennstoff=0\n"
                            "StutzenForm=0\nStutzenAbm1=0.2\nStutzenAbm2=0\nDpTuer=3\nDpBackraum=5\n"
                            "TuerHoehe=0\nTuerBreite=0\nBackFlaeche=0\nGewoelbeDicke=0\n"
                            "Speichermasse=0\nmitIsolierung=0\nFreieEingabe=0\n"));
    // The values from here on do not appear in the written section, so the text comparison above
    // cannot cover them.
    QCOMPARE(b.eta, 0.75);
    QCOMPARE(b.Durchsatz, 0.0);
    QCOMPARE(b.Mab, 0.0);
    QCOMPARE(b.Tab, 0.0);
    QCOMPARE(b.DpGesamt, 0.0);
    QCOMPARE(b.VLB, 0.0);
    QCOMPARE(b.QN, 0.0);
    QCOMPARE(b.QF, 0.0);
    // Brennstoff is written as 0 while brennstoffIndex() gives 11, so the stored choice and this
    // index are different numbers and must not be interchanged.
    QCOMPARE(b.brennstoffIndex(), 11);
}

// Each of the 25 written fields gets a value other than its default. A key that is lost or swapped
// on the way therefore fails its comparison instead of passing by way of the default.
void TstBackofen::rundreise()
{
    Backofen a;
    a.Art = 1;
    a.FormFlaeche = 1;
    a.Breite = 0.9;
    a.Tiefe = 0.7;
    a.AufbauFlaeche = QStringLiteral("Schamotte:50:12;Lehm:30:7");
    a.GewoelbeHoehe = 0.4;
    a.SeitenwandHoehe = 0.15;
    // The second layer has -1 in its third field and carries a fourth field. The text has to come
    // back unchanged, whatever the fields hold.
    a.AufbauGewoelbe = QStringLiteral("Schamotte:60:12;Daemmung:40:-1:0.04");
    a.AufbauStirn = QStringLiteral("Ziegel:115:3");
    a.BackraumTemp = 320;
    a.Abbrandzeit = 2.25;
    a.Lambda = 2.5;
    a.Brennstoff = 3;
    a.StutzenForm = 2;
    a.StutzenAbm1 = 0.25;
    a.StutzenAbm2 = 0.15;
    a.DpTuer = 2.5;
    a.DpBackraum = 4.5;
    a.TuerHoehe = 0.28;
    a.TuerBreite = 0.45;
    // This is the area of the oval set above, pi/4 * 0.9 * 0.7. It has six significant digits and
    // so survives writing unrounded, unlike the storage mass below.
    a.BackFlaeche = 0.494801;
    a.GewoelbeDicke = 12.5;
    a.Speichermasse = 1234.5678;   // sechs Stellen: 1234.57
    a.mitIsolierung = true;
    a.FreieEingabe = true;

    Backofen b;
    b.Durchsatz = 7.0;   // Ergebnisse bleiben beim Lesen
    b.Tab = 240.0;
    // schreiben() returns only the lines, so the tags are added here for abschnitt() to find.
    b.lesen(abschnitt("<Backofen>\n" + a.schreiben() + "</Backofen>\n"));
    QCOMPARE(b.Art, 1);
    QCOMPARE(b.FormFlaeche, 1);
    QCOMPARE(b.Breite, 0.9);
    QCOMPARE(b.Tiefe, 0.7);
    QCOMPARE(b.AufbauFlaeche, a.AufbauFlaeche);
    QCOMPARE(b.GewoelbeHoehe, 0.4);
    QCOMPARE(b.SeitenwandHoehe, 0.15);
    QCOMPARE(b.AufbauGewoelbe, a.AufbauGewoelbe);
    QCOMPARE(b.AufbauStirn, a.AufbauStirn);
    QCOMPARE(b.BackraumTemp, 320.0);
    QCOMPARE(b.Abbrandzeit, 2.25);
    QCOMPARE(b.Lambda, 2.5);
    QCOMPARE(b.Brennstoff, 3);
    QCOMPARE(b.StutzenForm, 2);
    QCOMPARE(b.StutzenAbm1, 0.25);
    QCOMPARE(b.StutzenAbm2, 0.15);
    QCOMPARE(b.DpTuer, 2.5);
    QCOMPARE(b.DpBackraum, 4.5);
    QCOMPARE(b.TuerHoehe, 0.28);
    QCOMPARE(b.TuerBreite, 0.45);
    QCOMPARE(b.BackFlaeche, 0.494801);
    QCOMPARE(b.GewoelbeDicke, 12.5);
    QCOMPARE(b.Speichermasse, 1234.57);
    QCOMPARE(b.mitIsolierung, true);
    QCOMPARE(b.FreieEingabe, true);
    QCOMPARE(b.Durchsatz, 7.0);
    QCOMPARE(b.Tab, 240.0);

    const Backofen c = b;
    // Equal text proves only that the written fields were copied. Durchsatz is not part of that
    // text and needs the separate comparison that follows.
    QCOMPARE(c.schreiben(), b.schreiben());
    QCOMPARE(c.Durchsatz, 7.0);
}

void TstBackofen::fehlendeWerte()
{
    bool ok = false;
    const QString datei = leseTextDatei(testDaten(QStringLiteral("backofen_unvollstaendig.zef")), &ok);
    // Without this check a file that cannot be read would look like a section with missing keys,
    // since those read as 0 too.
    QVERIFY(ok);
    Backofen b;
    b.lesen(abschnitt(datei));
    // Ohne Schluessel 0, nicht die Vorgaben 230 / 3 / 5
    QCOMPARE(b.BackraumTemp, 0.0);
    QCOMPARE(b.DpTuer, 0.0);
    QCOMPARE(b.DpBackraum, 0.0);
    QCOMPARE(b.AufbauStirn, QString());
    // Alles nach dem ersten "=" gehoert zum Aufbau
    QCOMPARE(b.AufbauFlaeche, QStringLiteral("Schamotte=Platte:50:12;Lehm:30:7"));
    // Unbekannte Stutzenform: rund
    QCOMPARE(b.StutzenForm, 0);
    QCOMPARE(b.Art, 1);
    QCOMPARE(b.Breite, 1.2);
    // Sonst vollstaendig: nur die fehlende Backraumtemperatur wird gemeldet
    QVERIFY(b.pruefen());
    // The exact comparison also shows what is not reported: the missing AufbauStirn and the two
    // pressures that were read as 0.
    QCOMPARE(b.fehlerText, QStringLiteral("Die mittlere Backraumtemperatur darf 100°C nicht unterschreiten.\n"));

    // Unlesbare Zahlen
    b.lesen(QStringList({ "Breite=nan", "Tiefe=1,2", "Lambda=inf", "Art=zwei", "=3", "Breite2=4" }));
    // The object still held Breite 1.2 from the file, so 0 here means that an unreadable number
    // overwrites the old value instead of leaving it. "nan" and "inf" count as unreadable although
    // a C++ double could hold them, and "Breite2" does not match Breite.
    QCOMPARE(b.Breite, 0.0);
    // A decimal comma is not accepted on reading, although the report prints numbers with one.
    QCOMPARE(b.Tiefe, 0.0);
    QCOMPARE(b.Lambda, 0.0);
    QCOMPARE(b.Art, 0);
}

void TstBackofen::pruefen_data()
{
    QTest::addColumn<QString>("zeilen");   // ueberschreibt die Vorgaben
    QTest::addColumn<QString>("fehler");

    // The messages are compared as one string, so their order belongs to the expected result.
    // Temperature 230, Lambda 2.8 and the outlet size 0.2 come from the defaults and cause no
    // message.
    QTest::newRow("neuer Backofen")
            << ""
            << "Die Breite der Backfläche fehlt.\n"
               "Die Tiefe der Backfläche fehlt.\n"
               "Seitenwandhöhe und Gewölbehöhe dürfen nicht beide fehlen.\n"
               "Die Schichtdefinition für die Backfläche fehlt.\n"
               "Die Schichtdefinition für das Gewölbe fehlt.\n";
    const QString geometrie = QStringLiteral(
            "Breite=1.2\nTiefe=1\nSeitenwandHoehe=0.1\nGewoelbeHoehe=0.35\n"
            "AufbauFlaeche=Schamotte:50:12\nAufbauGewoelbe=Schamotte:60:12\n"
            "TuerBreite=0.5\nTuerHoehe=0.3");
    // The base text has no line break at its end, which is why the rows below start theirs with
    // one. They change a value by repeating its key, and the later line wins: TuerBreite=1.3
    // replaces 0.5 and then exceeds the width of 1.2.
    QTest::newRow("Geometrie vollstaendig") << geometrie << "";
    QTest::newRow("Tuer breiter als Backflaeche")
            << geometrie + "\nTuerBreite=1.3"
            << "Backraumtürbreite darf nicht größer als die Backflächenbreite sein.\n";
    // The door is compared with the width even when the width is 0, so a missing width yields two
    // messages as soon as a door width is given.
    QTest::newRow("Tuerbreite ohne Breite: beide Meldungen")
            << geometrie + "\nBreite=0\nTuerBreite=0.6"
            << "Die Breite der Backfläche fehlt.\n"
               "Backraumtürbreite darf nicht größer als die Backflächenbreite sein.\n";
    // The height available to the door is side wall plus vault, 0.1 + 0.35 = 0.45 m, so 0.46 is
    // just too high.
    QTest::newRow("Tuer hoeher als Backraum")
            << geometrie + "\nTuerHoehe=0.46"
            << "Backraumtürhöhe darf nicht größer als die Backraumhöhe sein.\n";
    // Eine unmoegliche Hoehe nennt ihr Bereich, nicht die Tuer (ein Gewoelbe
    // von -0,3 m hiess "Backraumtürhöhe darf nicht größer als die Backraumhöhe
    // sein")
    QTest::newRow("Gewoelbe negativ")
            << geometrie + "\nGewoelbeHoehe=-0.3"
            << "Gewölbehöhe: −0,3 m liegt außerhalb des möglichen Bereichs (0 bis 2 m).\n";
    QTest::newRow("Seitenwand zu hoch")
            << geometrie + "\nSeitenwandHoehe=2.5"
            << "Höhe der Seitenwand: 2,5 m liegt außerhalb des möglichen Bereichs (0 bis 2 m).\n";
    // With the vault at 0 the side wall alone gives 0.1 m. A door of exactly that height passes,
    // so only a larger one is reported.
    QTest::newRow("nur Seitenwand reicht") << geometrie + "\nGewoelbeHoehe=0\nTuerHoehe=0.1" << "";
    QTest::newRow("Stirn darf fehlen") << geometrie + "\nAufbauStirn=" << "";

    // With FreieEingabe=1 the missing geometry and layers are no longer reported. Storage mass and
    // vault thickness are required in their place.
    QTest::newRow("freie Eingabe, Speicherofen ohne Backflaeche")
            << "FreieEingabe=1\nArt=0" << "Die Gesamtspeichermasse fehlt.\nDie Gewölbedicke fehlt.\n";
    QTest::newRow("freie Eingabe, Pizzaofen ohne Backflaeche")
            << "FreieEingabe=1\nArt=1\nSpeichermasse=800\nGewoelbeDicke=12"
            << "Die Backfläche fehlt.\n";
    QTest::newRow("freie Eingabe, Art 2 braucht keine Backflaeche")
            << "FreieEingabe=1\nArt=2\nSpeichermasse=800\nGewoelbeDicke=12" << "";

    // Art is not given here and stays at its default 0, so the rows built on this text need no
    // BackFlaeche.
    const QString frei = QStringLiteral("FreieEingabe=1\nSpeichermasse=800\nGewoelbeDicke=12");
    QTest::newRow("Backraum unter 100 Grad, Lambda 1")
            << frei + "\nBackraumTemp=99.9\nLambda=1"
            << "Die mittlere Backraumtemperatur darf 100°C nicht unterschreiten.\n"
               "Die Luftüberschusszahl muss größer als 1 sein.\n";
    // The lower limit is inclusive: 99.9 is reported in the row above and 100 is not. For Lambda
    // the value 1 itself is already reported.
    QTest::newRow("Backraum genau 100 Grad") << frei + "\nBackraumTemp=100" << "";
    QTest::newRow("ohne Stutzen")
            << frei + "\nStutzenAbm1=0" << "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung fehlt\n";
    // StutzenAbm2 is 0 by default. Forms 0 and 1 accept that, while forms 2 and 3 in the next rows
    // need the second width.
    QTest::newRow("quadratischer Stutzen braucht keine Weite 2") << frei + "\nStutzenForm=1" << "";
    QTest::newRow("rechteckiger Stutzen ohne Weite 2")
            << frei + "\nStutzenForm=2" << "Lichte Weite 2 der Abgasauslassöffnung fehlt\n";
    QTest::newRow("ovaler Stutzen ohne Weite 2")
            << frei + "\nStutzenForm=3" << "Lichte Weite 2 der Abgasauslassöffnung fehlt\n";
}

void TstBackofen::pruefen()
{
    QFETCH(QString, zeilen);
    QFETCH(QString, fehler);
    // Vorgaben des neuen Backofens, darueber die Zeilen des Falls
    Backofen b;
    // The lines of the row follow the complete defaults because lesen() sets missing keys to 0;
    // reading the row alone would lose values such as the temperature of 230. Empty parts are
    // skipped, so an empty row adds nothing.
    b.lesen((Backofen().schreiben() + zeilen).split('\n', Qt::SkipEmptyParts));
    // Old text is put in first to show that pruefen() replaces fehlerText instead of appending to
    // it.
    b.fehlerText = QStringLiteral("alt\n");
    // pruefen() returns true when there is something to report, not when the input is in order.
    QCOMPARE(b.pruefen(), !fehler.isEmpty());
    QCOMPARE(b.fehlerText, fehler);
}

void TstBackofen::aufbauStirnText()
{
    Backofen b;
    QCOMPARE(b.aufbauStirnText(), QStringLiteral("wie Gewölbe"));
    // The doubled semicolon makes an empty layer, which must not produce a line of its own. In the
    // output the thickness comes before the name, and the number is dropped.
    b.AufbauStirn = QStringLiteral("Schamotte:50:12;;Ziegel:115:3");
    QCOMPARE(b.aufbauStirnText(), QStringLiteral("50 mm Schamotte\n115 mm Ziegel"));
}

void TstBackofen::ausdruckKurz_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("Speicherbackofen")
            << 0
            << "(Speicherbackofen, Gesamtspeichermasse <b>500</b> kg, "
               "Brennstoffdurchsatz <b>12,5</b> kg/h)";
    QTest::newRow("staendig befeuert")
            << 1
            << "(st&auml;ndig befeuerter Backofen, Gesamtspeichermasse <b>500</b> kg, "
               "Brennstoffdurchsatz <b>12,5</b> kg/h)";
}

void TstBackofen::ausdruckKurz()
{
    QFETCH(int, art);
    QFETCH(QString, ergebnis);
    Backofen b;
    b.Art = art;
    b.Speichermasse = 500.0;
    b.Durchsatz = 12.5;
    // The brackets around the marker show that the text next to it stays untouched. Both print
    // methods change the string passed in, so each gets its own template.
    QString kurz = QStringLiteral("(%boBetriebsweise%)");
    b.ausdruckKurz(kurz);
    QCOMPARE(kurz, ergebnis);
    QString lang = QStringLiteral("(%boBetriebsweise%)");
    b.ausdruckLang(lang);
    QCOMPARE(lang, ergebnis);
}

void TstBackofen::ergebnisSpeicherofen()
{
    // Rundung von Hand: Mab 9,876 -> 9,88 (wie im Nachweis der Abgasanlage); DpGesamt 12,456 -> 12,46 / 12;
    // Druecke des Backraums und der Tuer mit zwei Nachkommastellen wie die Summe
    // Speichermasse 812,6 -> 813; Gewoelbedicke 14,04 -> 14; VLB 126,04 -> 126;
    // Gewoelbehoehe 0,3504 -> 0,35 (drei Stellen, Nullen weg)
    QString text = QString::fromUtf8(ergebnisVorlage);
    // For Art 0 the If block disappears with its content and only its line break remains. The Else
    // block is kept, and its two markers are still in the text after this call, so the expected
    // result contains them.
    speicherofen().ausdruckFst(text);
    QCOMPARE(text,
             QStringLiteral("Mab=9,88 Tab=240 Dp=12,46\n"
                            "Holz (23,1 &#37; Wassergehalt, bezogen auf die feuchte Masse) 12,5 9,88\n"
                            "Speicherbackofen\n"
                            "\n"
                            "%ElsePizzaBackofen%Z=1,5%EndElsePizzaBackofen%\n"
                            "L=2,8\n"
                            "%IfBackofenEingabe%rechteckig: 1,2x1|50 </b>mm<b> Schamotte + 30 </b>mm<b> Lehm|"
                            "0,125|0,35|60 </b>mm<b> Schamotte|wie Gewölbe|0,5x0,3%EndIfBackofenEingabe%\n"
                            "1,2 813 14 vorhanden\n"
                            "<b>rund 0,2</b> m\n"
                            "5,00 3,00 126 240 12"));

    // Gierig: vom ersten Anfang bis zum letzten Ende
    QString zwei = QStringLiteral("A%IfPizzaBackofen%x%EndIfPizzaBackofen%B"
                                  "%IfPizzaBackofen%y%EndIfPizzaBackofen%C");
    // Art is 0, so the first opening marker, the last closing marker and what lies between them
    // are removed. B goes with them although it stands outside both blocks.
    speicherofen().ausdruckFst(zwei);
    QCOMPARE(zwei, QStringLiteral("AC"));
}

void TstBackofen::ergebnisPizzaofenFreieEingabe()
{
    Backofen b = speicherofen();
    b.Art = 1;
    // Drops the whole block between the BackofenEingabe markers from the report, together with the
    // geometry that speicherofen() has set.
    b.FreieEingabe = true;
    b.mitIsolierung = false;
    b.StutzenForm = 2;
    b.StutzenAbm1 = 0.25;
    b.StutzenAbm2 = 0.15;
    QString text = QString::fromUtf8(ergebnisVorlage)
            + QStringLiteral("\nausserhalb: %boBackFlaecheForm%");
    // The line added outside the block keeps its marker, which shows that the geometry markers are
    // not filled in for free input. BackraumTemp 350.4 is printed as 350.
    b.ausdruckFst(text);
    QCOMPARE(text,
             QStringLiteral("Mab=9,88 Tab=240 Dp=12,46\n"
                            "Holz (23,1 &#37; Wassergehalt, bezogen auf die feuchte Masse) 12,5 9,88\n"
                            "st&auml;ndig befeuerter Backofen\n"
                            "%IfPizzaBackofen%T=350%EndIfPizzaBackofen%\n"
                            "\n"
                            "L=2,8\n"
                            "\n"
                            "1,2 813 14 nicht vorhanden\n"
                            "<b>rechteckig 0,25 ") + QChar(0x00D7) + QStringLiteral(" 0,15</b> m\n"
                            "5,00 3,00 126 240 12\n"
                            "ausserhalb: %boBackFlaecheForm%"));
}

void TstBackofen::ergebnisFlaechenform_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("tiefe");
    QTest::addColumn<QString>("ergebnis");
    // Equal sides are named and printed with one measure, unequal ones with both. The same rule
    // turns form 1 into rund or oval.
    QTest::newRow("quadratisch") << 0 << 1.2 << 1.2 << "quadratisch: 1,2";
    QTest::newRow("rechteckig") << 0 << 1.2 << 1.0 << "rechteckig: 1,2x1";
    QTest::newRow("rund") << 1 << 0.9 << 0.9 << "rund: 0,9";
    QTest::newRow("oval") << 1 << 0.9 << 0.7 << "oval: 0,9x0,7";
    // Both measures print as 1,2, yet the form is rechteckig because the unrounded values 1.2 and
    // 1.201 are compared.
    QTest::newRow("genauer Vergleich, nicht gerundet") << 0 << 1.2 << 1.201 << "rechteckig: 1,2x1,2";
    // An unknown form replaces the marker with nothing; it does not leave the marker standing.
    QTest::newRow("unbekannte Form") << 2 << 1.0 << 1.0 << "";
}

void TstBackofen::ergebnisFlaechenform()
{
    QFETCH(int, form);
    QFETCH(double, breite);
    QFETCH(double, tiefe);
    QFETCH(QString, ergebnis);
    Backofen b;
    b.FormFlaeche = form;
    b.Breite = breite;
    b.Tiefe = tiefe;
    QString text = QStringLiteral("%IfBackofenEingabe%%boBackFlaecheForm%%IfBackofenEingabe%");
    // FreieEingabe is false by default, which is what allows the form marker to be filled in.
    b.ausdruckFst(text);
    QCOMPARE(text, "%IfBackofenEingabe%" + ergebnis + "%IfBackofenEingabe%");
}

// Supplies a main() with a QCoreApplication, so the test needs no display. The moc file has to be
// included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstBackofen)
#include "tst_backofen.moc"
