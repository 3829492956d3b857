// Heizkammer des Warmluftofens: Datensatz, Abschnitt "<WKOHK>" (neue und
// alte Form), Kopie und die Raumtabelle als Item-Modell.

#include "kern/global.h"
#include "testumgebung.h"
#include "datensaetze/wkoraummodel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks the heating chamber model in its two roles, as a record that is read, written and copied,
// and as a Qt table model over its list of rooms. schreiben() gives the body of a section, block()
// puts the outer tags around it and lesen() takes that text, while lesenAlt() takes the lines of
// the old form. fuelle() and vergleicheRaum() serve the round trip and the copy tests. The later
// tests work through indexes, flags and signals, where the heating type in Art decides which
// columns exist and what they mean. The catalogue directory must be set before the tests, which
// initTestCase() does.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Returns the text in one piece, because lesen() takes a whole section; for lesenAlt() the caller
// splits it with zeilen(). A file that can't be opened gives an empty text.
QString fixture(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// schreiben() leaves out the outer tags, so they are added here. The body has to end with a line
// break, or be empty, for the closing tag to stand on its own line.
QString block(const QString &rumpf)
{
    return QStringLiteral("<WKOHK>\n") + rumpf + QStringLiteral("</WKOHK>\n");
}

// Name des Katalogeintrags 115 in data/ini/widerstand.ini
const QString bogen115 = QString::fromUtf8("Bogen 90°");

// Eine Heizkammer, in der jedes gespeicherte Feld einen eigenen Wert hat.
void fuelle(WKORaumModel &m)
{
    // The values differ from those of a new model, such as 72.5 instead of 75 for ZuluftTemp, so a
    // field lost on the way shows up. Results such as QL aren't set here; the tests that need them
    // do so themselves.
    m.QFR = 1.25;
    m.QFRGesperrt = true;
    m.Art = 2;
    m.ZuluftTemp = 72.5;
    m.UmluftTemp = 18.5;
    m.WLuft = 0.9;
    m.HKQuer = 456.789;
    m.HKAbstand = 4.5;
    m.QZus = 0.35;
    m.QHGZEingabe = 2.75;
    m.Sichtscheibengroesse = 1234.5;
    m.Auswahl = 1;
    m.AuswahlHypokaustenWand = 3;
    // A new model already holds one room. Without clearing, the two rooms below would be numbers 1
    // and 2 instead of 0 and 1.
    m.raeume.clear();
    WKORaum a;
    a.Bezeichnung = QStringLiteral("Wohnen & Essen");
    a.FlaecheQKW = 1.125;
    // An area is kept twice, as a number and as the typed formula: 1.5*0.75 gives the 1.125 above.
    // The two are stored separately and have to agree here by hand.
    a.FlaecheQKWString = QStringLiteral("1.5*0.75");
    a.FlaecheQKF = 0.5;
    a.FlaecheQKFString = QStringLiteral("1*0.5");
    a.ProzentQL = 60.0;
    a.ProzentQLGesperrt = true;
    a.QBedarf = 3.2;
    a.Waermeabgabe = 1.1;
    a.WaermeabgabeGesperrt = true;
    a.Breite = 1.6;
    a.AnzahlStraenge = 4;
    a.StrangLaenge = 2.345;
    a.ZuluftSeiteA = 120.0;
    // This room locks side A and the next one side B, so mixing up the two flags would be noticed.
    a.ZuluftSeiteAGesperrt = true;
    a.ZuluftSeiteB = 80.0;
    a.RaumLeitung.Form = 2;
    a.RaumLeitung.Seite1 = 0.15;
    a.RaumLeitung.Seite2 = 0.1;
    a.RaumLeitung.AnzahlKanaele = 2;
    m.raeume.append(a);
    WKORaum b;
    b.Bezeichnung = QStringLiteral("Bad");
    b.ZuluftSeiteB = 90.0;
    b.ZuluftSeiteBGesperrt = true;
    // A new room brings one duct resistance along. Room a keeps it and this one has none, so both
    // a filled and an empty list are covered.
    b.RaumLeitung.einzelWiderstaende.clear();
    m.raeume.append(b);
}

// Compares what a room stores in the file. Calculated values such as QGesamt or Druckreserve are
// left out, since they are lost on reading but kept on copying; the callers check those
// themselves.
void vergleicheRaum(const WKORaum &ist, const WKORaum &soll)
{
    QCOMPARE(ist.Bezeichnung, soll.Bezeichnung);
    QCOMPARE(ist.FlaecheQKW, soll.FlaecheQKW);
    QCOMPARE(ist.FlaecheQKWString, soll.FlaecheQKWString);
    QCOMPARE(ist.FlaecheQKF, soll.FlaecheQKF);
    QCOMPARE(ist.FlaecheQKFString, soll.FlaecheQKFString);
    QCOMPARE(ist.ProzentQL, soll.ProzentQL);
    QCOMPARE(ist.ProzentQLGesperrt, soll.ProzentQLGesperrt);
    QCOMPARE(ist.QBedarf, soll.QBedarf);
    QCOMPARE(ist.Waermeabgabe, soll.Waermeabgabe);
    QCOMPARE(ist.WaermeabgabeGesperrt, soll.WaermeabgabeGesperrt);
    QCOMPARE(ist.Breite, soll.Breite);
    QCOMPARE(ist.AnzahlStraenge, soll.AnzahlStraenge);
    QCOMPARE(ist.StrangLaenge, soll.StrangLaenge);
    QCOMPARE(ist.ZuluftSeiteA, soll.ZuluftSeiteA);
    QCOMPARE(ist.ZuluftSeiteAGesperrt, soll.ZuluftSeiteAGesperrt);
    QCOMPARE(ist.ZuluftSeiteB, soll.ZuluftSeiteB);
    QCOMPARE(ist.ZuluftSeiteBGesperrt, soll.ZuluftSeiteBGesperrt);
    QCOMPARE(ist.RaumLeitung.Form, soll.RaumLeitung.Form);
    QCOMPARE(ist.RaumLeitung.Seite1, soll.RaumLeitung.Seite1);
    QCOMPARE(ist.RaumLeitung.Seite2, soll.RaumLeitung.Seite2);
    QCOMPARE(ist.RaumLeitung.Laenge, soll.RaumLeitung.Laenge);
    QCOMPARE(ist.RaumLeitung.Hoehe, soll.RaumLeitung.Hoehe);
    QCOMPARE(ist.RaumLeitung.Rauhigkeit, soll.RaumLeitung.Rauhigkeit);
    QCOMPARE(ist.RaumLeitung.AnzahlKanaele, soll.RaumLeitung.AnzahlKanaele);
    QVERIFY(ist.RaumLeitung.einzelWiderstaende == soll.RaumLeitung.einzelWiderstaende);
}

} // namespace

// The tests build their own models and share just the directories in the global object, so they
// don't depend on each other's results.
class TstWkoRaumModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void neueHeizkammerSchreiben();
    void neuerRaumHatKanal();
    void zuruecksetzen();
    void hinUndZurueck();
    void tagsOhneRuecksichtAufSchreibweise();
    void auswahlOhneSchluessel_data();
    void auswahlOhneSchluessel();
    void texteZerreissenDenAbschnittNicht();
    void grenzenAusDerDatei_data();
    void grenzenAusDerDatei();
    void zuVieleRaumbloecke();

    void alteForm();
    void alteFormGrenzen_data();
    void alteFormGrenzen();
    void alterBlockImNeuenLeser();

    void kopieUebernimmtAlles();
    void kopieIstTief();

    void neuerRaumZaehlt();
    void artText_data();
    void artText();
    void wandaufbauten();

    void spaltenJeArt_data();
    void spaltenJeArt();
    void setArtSetztZurueck();
    void kopfzeilen();
    void editierbar_data();
    void editierbar();
    void setDataSchreibtUndSperrt();
    void setDataLehntAb_data();
    void setDataLehntAb();
    void schwerkraftKanal();
    void hintergrund();
    void raumUndSumme();
    void raumLoeschen();
    void alleRaeumeLoeschen();

private:
    TestUmgebung umgebung;
};

// The catalogue name that neuerRaumHatKanal() expects comes from the ini directory, so the path
// must be set before the first room is created.
void TstWkoRaumModel::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten(QStringLiteral("ini"));
    global->WIniDir = umgebung.pfad();
}

void TstWkoRaumModel::neueHeizkammerSchreiben()
{
    // Zwoelf Schluessel in fester Reihenfolge, dann ein Raumblock
    WKORaumModel m;
    // Splitting drops empty lines, so the numbers below count lines with content. In "QFR=0<0" the
    // value and its lock flag share one line.
    const QStringList z = zeilen(m.schreiben());
    const QStringList kopf = {
        "QFR=0<0", "Art=0", "ZuluftTemp=75", "UmluftTemp=20", "WLuft=0.75",
        "HKQuer=0", "HKAbstand=0", "QZus=0", "QHGZEingabe=0",
        "Sichtscheibengroesse=0", "Auswahl=0", "AuswahlHypokaustenWand=0"};
    QCOMPARE(z.mid(0, 12), kopf);
    QCOMPARE(z.value(12), QStringLiteral("<WKORaum>"));
    QCOMPARE(z.value(13), QStringLiteral("Bezeichnung=Raum1"));
    // The place of these two lines within the room isn't fixed by this test, only that they are
    // there.
    QVERIFY(z.contains(QStringLiteral("AnzahlStraenge=1")));
    QVERIFY(z.contains(QStringLiteral("<WKORaumLeitung>")));
    // The text ends with the room's closing tag and not with that of the section, which is left to
    // the caller.
    QCOMPARE(z.last(), QStringLiteral("</WKORaum>"));
    QCOMPARE(z.count(QStringLiteral("<WKORaum>")), 1);
}

void TstWkoRaumModel::neuerRaumHatKanal()
{
    // Kanal eines neuen Raums: rund 0,2 m, 1 m, 1 m, Werkstoff 6, ein Kanal,
    // Katalogeintrag 115
    const WKORaum r;
    // This room is built without a model, so the duct and the single string come from WKORaum
    // itself and not from neuerRaum().
    QCOMPARE(r.AnzahlStraenge, 1);
    QCOMPARE(r.RaumLeitung.Form, 0);
    QCOMPARE(r.RaumLeitung.Seite1, 0.2);
    QCOMPARE(r.RaumLeitung.Laenge, 1.0);
    QCOMPARE(r.RaumLeitung.Hoehe, 1.0);
    QCOMPARE(r.RaumLeitung.Rauhigkeit, 6);
    QCOMPARE(r.RaumLeitung.AnzahlKanaele, 1);
    QCOMPARE(r.RaumLeitung.einzelWiderstaende.size(), 1);
    QCOMPARE(r.RaumLeitung.einzelWiderstaende.at(0).Index, 115);
    QCOMPARE(r.RaumLeitung.einzelWiderstaende.at(0).Bezeichnung, bogen115);
}

void TstWkoRaumModel::zuruecksetzen()
{
    WKORaumModel m;
    fuelle(m);
    // fuelle() covers the stored inputs. These lines add results, factors and the warning, which
    // the file doesn't hold and which could therefore be forgotten in a reset.
    m.QL = 5.0;
    m.QHeizkammer = 7.0;
    m.FaktorHGZ = 0.0;
    m.Warnung = QStringLiteral("bleibt");
    m.HypMinFlaeche = 3.0;
    // The spy is attached after the filling, so it counts just the signals of the call below. One
    // reset tells a view to read the table again.
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    m.zuruecksetzen();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m.QFR, 0.0);
    QVERIFY(!m.QFRGesperrt);
    QCOMPARE(m.ZuluftTemp, 75.0);
    QCOMPARE(m.WLuft, 0.75);
    QCOMPARE(m.QL, 0.0);
    QCOMPARE(m.QHeizkammer, 0.0);
    QCOMPARE(m.FaktorHGZ, 0.7);
    QCOMPARE(m.FaktorHK, 0.4);
    QCOMPARE(m.Art, 0);
    QCOMPARE(m.AuswahlHypokaustenWand, 0);
    // The model goes back to the state of a new one, which has one room and not an empty list.
    QCOMPARE(m.raeume.size(), 1);
    QCOMPARE(m.raeume.at(0).Bezeichnung, QStringLiteral("Raum1"));
    // nichts vom vorigen Projekt, auch keine Warnung
    QCOMPARE(m.Warnung, QString());
    QCOMPARE(m.HypMinFlaeche, 0.0);
}

void TstWkoRaumModel::hinUndZurueck()
{
    WKORaumModel quelle;
    fuelle(quelle);
    // These three results are set to values other than 0, so the zeros checked at the end show
    // that they were neither written nor read.
    quelle.QL = 9.0;
    quelle.raeume[0].QGesamt = 2.0;
    quelle.raeume[0].ZuluftQuer = 300.0;

    WKORaumModel m;
    m.lesen(block(quelle.schreiben()));
    QCOMPARE(m.QFR, quelle.QFR);
    QCOMPARE(m.QFRGesperrt, true);
    QCOMPARE(m.Art, quelle.Art);
    QCOMPARE(m.ZuluftTemp, quelle.ZuluftTemp);
    QCOMPARE(m.UmluftTemp, quelle.UmluftTemp);
    QCOMPARE(m.WLuft, quelle.WLuft);
    QCOMPARE(m.HKQuer, quelle.HKQuer);
    QCOMPARE(m.HKAbstand, quelle.HKAbstand);
    QCOMPARE(m.QZus, quelle.QZus);
    QCOMPARE(m.QHGZEingabe, quelle.QHGZEingabe);
    QCOMPARE(m.Sichtscheibengroesse, quelle.Sichtscheibengroesse);
    QCOMPARE(m.Auswahl, quelle.Auswahl);
    QCOMPARE(m.AuswahlHypokaustenWand, quelle.AuswahlHypokaustenWand);
    QCOMPARE(m.raeume.size(), 2);
    vergleicheRaum(m.raeume.at(0), quelle.raeume.at(0));
    vergleicheRaum(m.raeume.at(1), quelle.raeume.at(1));
    // Ergebnisse stehen nicht in der Datei
    QCOMPARE(m.QL, 0.0);
    QCOMPARE(m.raeume.at(0).QGesamt, 0.0);
    QCOMPARE(m.raeume.at(0).ZuluftQuer, 0.0);
}

void TstWkoRaumModel::tagsOhneRuecksichtAufSchreibweise()
{
    // tests/data/wko_hk_neu.txt: Tags klein oder gross geschrieben, ein
    // Schluessel "art" in falscher Schreibweise, ein Raum ohne Kanalblock
    WKORaumModel m;
    m.lesen(fixture(QStringLiteral("wko_hk_neu.txt")));
    QCOMPARE(m.Art, 2);
    QCOMPARE(m.QFR, 2.5);
    QVERIFY(m.QFRGesperrt);
    QCOMPARE(m.ZuluftTemp, 72.0);
    QCOMPARE(m.UmluftTemp, 0.0);
    QCOMPARE(m.AuswahlHypokaustenWand, 3);
    QCOMPARE(m.raeume.size(), 2);
    const WKORaum &a = m.raeume.at(0);
    QCOMPARE(a.Bezeichnung, QStringLiteral("Zone A"));
    QCOMPARE(a.Waermeabgabe, 1.2);
    QVERIFY(a.WaermeabgabeGesperrt);
    QCOMPARE(a.AnzahlStraenge, 3);
    QCOMPARE(a.RaumLeitung.Form, 2);
    QCOMPARE(a.RaumLeitung.Seite2, 0.1);
    const WKORaum &b = m.raeume.at(1);
    QCOMPARE(b.Bezeichnung, QStringLiteral("Zone B"));
    QCOMPARE(b.ZuluftSeiteB, 140.0);
    QVERIFY(b.ZuluftSeiteBGesperrt);
    // fehlt "AnzahlStraenge": 0; fehlt der Kanalblock: leerer Kanal
    QCOMPARE(b.AnzahlStraenge, 0);
    // A room that is read doesn't start from the values of a new room: without a duct block it has
    // neither the 0.2 m nor the catalogue entry 115.
    QCOMPARE(b.RaumLeitung.Seite1, 0.0);
    QCOMPARE(b.RaumLeitung.einzelWiderstaende.size(), 0);
    // ohne "Auswahl", zwei Raeume
    QCOMPARE(m.Auswahl, 1);
}

void TstWkoRaumModel::auswahlOhneSchluessel_data()
{
    // Without the key, the selection is derived from the rooms: 1 if there are several or if one
    // has an area, otherwise 0.
    QTest::addColumn<QString>("rumpf");
    QTest::addColumn<int>("auswahl");

    const QString raum = QStringLiteral("<WKORaum>\nBezeichnung=R\n</WKORaum>\n");
    const QString raumMitFlaeche = QStringLiteral("<WKORaum>\nFlaecheQKF=0.4\n</WKORaum>\n");
    QTest::newRow("ein Raum ohne Flaechen") << raum << 0;
    QTest::newRow("zwei Raeume") << raum + raum << 1;
    QTest::newRow("ein Raum mit Heizkammerwand") << raumMitFlaeche << 1;
    QTest::newRow("kein Raum") << QString() << 0;
    // An empty key still counts as present and reads 0, although two rooms without the key would
    // give 1.
    QTest::newRow("Schluessel leer") << "Auswahl=\n" + raum + raum << 0;
    // The key also wins in the other direction: with no room the derived value would be 0.
    QTest::newRow("Schluessel gilt") << "Auswahl=1\n" << 1;
}

void TstWkoRaumModel::auswahlOhneSchluessel()
{
    QFETCH(QString, rumpf);
    QFETCH(int, auswahl);

    WKORaumModel m;
    // No row expects 5, so a selection left over from before the reading would be noticed.
    m.Auswahl = 5;
    m.lesen(block(rumpf));
    QCOMPARE(m.Auswahl, auswahl);
}

void TstWkoRaumModel::texteZerreissenDenAbschnittNicht()
{
    // Ein Raumname mit Tags und Zeilenumbruch darf den Raum nicht schliessen
    // und keinen fremden Abschnitt ("<Schornstein>") in die Datei bringen.
    WKORaumModel quelle;
    // The "&lt;" at the end is part of the name itself. It must come back as these four characters
    // and not as "<", so the escaping has to treat "&" as well.
    quelle.raeume[0].Bezeichnung = QStringLiteral("A</WKORaum>\n<Schornstein>&lt;");
    quelle.raeume[0].FlaecheQKWString = QStringLiteral("</WKOHK>");
    const QString text = quelle.schreiben();
    QVERIFY(!text.contains(QStringLiteral("<Schornstein>"), Qt::CaseInsensitive));
    // The one closing tag left is the real one of the single room; the one in the name must not
    // appear in plain form.
    QCOMPARE(text.count(QStringLiteral("</WKORaum>")), 1);

    WKORaumModel m;
    m.lesen(block(text));
    QCOMPARE(m.raeume.size(), 1);
    // The line break is the one thing that doesn't survive: it comes back as a blank, because a
    // value has to stay on its line.
    QCOMPARE(m.raeume.at(0).Bezeichnung, QStringLiteral("A</WKORaum> <Schornstein>&lt;"));
    QCOMPARE(m.raeume.at(0).FlaecheQKWString, QStringLiteral("</WKOHK>"));
}

void TstWkoRaumModel::grenzenAusDerDatei_data()
{
    QTest::addColumn<QString>("rumpf");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("wand");

    // Heizungsart und Wandaufbau indizieren Tabellen: ausserhalb gilt 0.
    QTest::newRow("Art 3, Wand 4") << "Art=3\nAuswahlHypokaustenWand=4\n" << 3 << 4;
    // 5 is the first number past the five wall structures checked in wandaufbauten(), and the
    // types end at 3. Each field falls back to 0 on its own.
    QTest::newRow("Art 7, Wand 5") << "Art=7\nAuswahlHypokaustenWand=5\n" << 0 << 0;
    QTest::newRow("negativ") << "Art=-1\nAuswahlHypokaustenWand=-2\n" << 0 << 0;
}

void TstWkoRaumModel::grenzenAusDerDatei()
{
    QFETCH(QString, rumpf);
    QFETCH(int, art);
    QFETCH(int, wand);

    WKORaumModel m;
    m.lesen(block(rumpf));
    QCOMPARE(m.Art, art);
    QCOMPARE(m.AuswahlHypokaustenWand, wand);
    // The columns follow the corrected type and not the number in the file: Art=7 has become 0 and
    // so gives 7 columns.
    QCOMPARE(m.columnCount(), art == 2 ? 11 : 7);
}

void TstWkoRaumModel::zuVieleRaumbloecke()
{
    QString rumpf;
    for (int i = 0; i < WKORaumModel::maxRaeume + 50; ++i)
        rumpf += QStringLiteral("<WKORaum>\nBezeichnung=R%1\n</WKORaum>\n").arg(i);
    WKORaumModel m;
    m.lesen(block(rumpf));
    // Blocks past the limit are dropped without an error, here the last 50.
    QCOMPARE(m.raeume.size(), int(WKORaumModel::maxRaeume));
    // The names count from 0, so this one shows that the first blocks were kept and the surplus
    // was cut from the end.
    QCOMPARE(m.raeume.last().Bezeichnung, QStringLiteral("R%1").arg(WKORaumModel::maxRaeume - 1));
}

void TstWkoRaumModel::alteForm()
{
    // Erwartete Werte aus tests/data/wko_hk_alt.txt abgelesen; der alte Raum
    // ist "Name#FlaecheQKW#QKW#FlaecheQKF#QKF#ZuluftQuer#UmluftQuer#Prozent<Flag#QGesamt"
    WKORaumModel m;
    // A new model has 0 in both fields, so 4 and 2 would be lost if lesenAlt() began by resetting
    // everything.
    m.QHGZEingabe = 4.0;
    m.AuswahlHypokaustenWand = 2;
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    m.lesenAlt(zeilen(fixture(QStringLiteral("wko_hk_alt.txt"))));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m.raeume.size(), 2);
    const WKORaum &a = m.raeume.at(0);
    QCOMPARE(a.Bezeichnung, QStringLiteral(" Wohnzimmer "));   // ungetrimmt
    QCOMPARE(a.FlaecheQKW, 0.8);
    QCOMPARE(a.QKW, 1.2);
    QCOMPARE(a.FlaecheQKF, 1.5);
    QCOMPARE(a.QKF, 0.6);
    QCOMPARE(a.ZuluftQuer, 310.0);
    QCOMPARE(a.UmluftQuer, 330.0);
    QCOMPARE(a.ProzentQL, 60.0);
    QVERIFY(a.ProzentQLGesperrt);
    QCOMPARE(a.QGesamt, 1.8);
    // The old line has no part for the demand. It is taken from the total output in the last part,
    // hence 1.8 in both.
    QCOMPARE(a.QBedarf, 1.8);
    // The old form carries areas as plain numbers, so there is no formula text to fill in.
    QVERIFY(a.FlaecheQKWString.isEmpty());
    const WKORaum &b = m.raeume.at(1);
    QCOMPARE(b.Bezeichnung, QString::fromUtf8("Küche"));
    QVERIFY(!b.ProzentQLGesperrt);
    QCOMPARE(b.QBedarf, 0.8);

    QCOMPARE(m.QFR, 1.5);
    QVERIFY(m.QFRGesperrt);
    QCOMPARE(m.Art, 1);
    QCOMPARE(m.ZuluftTemp, 70.0);
    QCOMPARE(m.UmluftTemp, 22.0);
    QCOMPARE(m.WLuft, 0.9);
    QCOMPARE(m.HKQuer, 450.0);
    QCOMPARE(m.HKAbstand, 4.5);
    QCOMPARE(m.QZus, 0.3);
    QCOMPARE(m.Sichtscheibengroesse, 1200.0);
    QCOMPARE(m.Auswahl, 1);
    // die alte Form kennt QHGZEingabe und den Wandaufbau nicht
    QCOMPARE(m.QHGZEingabe, 4.0);
    QCOMPARE(m.AuswahlHypokaustenWand, 2);
}

void TstWkoRaumModel::alteFormGrenzen_data()
{
    QTest::addColumn<QString>("zeilenText");
    QTest::addColumn<int>("raeume");
    QTest::addColumn<int>("auswahl");

    // AnzahlRaume decides the number of rooms, so the second one is created even without its line.
    // Two rooms then give the selection 1.
    QTest::newRow("Raumzeile fehlt") << "AnzahlRaume=2\nRaum0=A#0#0#0" << 2 << 1;
    // Parts 2 and 4 are outputs, not areas. With both areas at 0, the 1 and the 2 don't count and
    // the selection stays 0.
    QTest::newRow("ein Raum ohne Flaechen") << "AnzahlRaume=1\nRaum0=A#0#1#0#2" << 1 << 0;
    QTest::newRow("negativ") << "AnzahlRaume=-3" << 0 << 0;
    QTest::newRow("mit Auswahl") << "AnzahlRaume=0\nAuswahl=1" << 0 << 1;
    // The number is cut to the limit before it can create rooms, and the many rooms then lead to
    // selection 1.
    QTest::newRow("riesig: begrenzt") << "AnzahlRaume=2000000000" << int(WKORaumModel::maxRaeume) << 1;
}

void TstWkoRaumModel::alteFormGrenzen()
{
    QFETCH(QString, zeilenText);
    QFETCH(int, raeume);
    QFETCH(int, auswahl);

    WKORaumModel m;
    m.lesenAlt(zeilen(zeilenText));
    QCOMPARE(m.raeume.size(), raeume);
    QCOMPARE(m.Auswahl, auswahl);
    if (raeume == 2) {
        // A room without a line stays empty; it doesn't get a running name such as "Raum2" from
        // neuerRaum().
        QCOMPARE(m.raeume.at(1).Bezeichnung, QString());
        QCOMPARE(m.raeume.at(1).FlaecheQKW, 0.0);
    }
}

void TstWkoRaumModel::alterBlockImNeuenLeser()
{
    // Der neue Leser sucht Raumbloecke: die alte Form gibt keinen Raum.
    WKORaumModel m;
    m.lesen(block(fixture(QStringLiteral("wko_hk_alt.txt"))));
    QVERIFY(m.raeume.isEmpty());
    QCOMPARE(m.rowCount(), 0);
    // The plain keys are the same in both forms, so they are read even though the rooms are lost.
    QCOMPARE(m.ZuluftTemp, 70.0);
    // With lesenAlt() the same data gives 1, because two rooms are found there. Here there is no
    // room to derive it from.
    QCOMPARE(m.Auswahl, 0);
}

void TstWkoRaumModel::kopieUebernimmtAlles()
{
    // Die Optimierung stellt das Projekt mit dieser Kopie wieder her: auch
    // gesperrte Werte und Ergebnisse muessen zurueckkommen, und die Tabelle
    // muss es erfahren.
    WKORaumModel quelle;
    fuelle(quelle);
    // The results are set in addition to the inputs of fuelle(), because the copy carries more
    // than the file does.
    quelle.QHeizkammer = 8.5;
    quelle.QHGZ = 1.5;
    quelle.QL = 6.25;
    // 0 is a real value here and must not be taken for "not set" and replaced by the preset 0.7.
    quelle.FaktorHGZ = 0.0;
    quelle.FaktorHK = 0.45;
    quelle.Warnung = QStringLiteral("Warnung");
    quelle.HypMinFlaeche = 2.5;
    quelle.raeume[0].QGesamt = 3.75;
    quelle.raeume[0].Druckreserve = -0.5;

    WKORaumModel ziel;
    ziel.QFR = 1.0;
    QSignalSpy reset(&ziel, &QAbstractItemModel::modelReset);
    // The assignment has to signal a reset, since the type changes from 0 to 2 and with it the
    // columns from 7 to 11. A view would otherwise keep the old layout.
    ziel = quelle;
    QCOMPARE(reset.count(), 1);
    QCOMPARE(ziel.QFR, 1.25);
    QVERIFY(ziel.QFRGesperrt);
    QCOMPARE(ziel.QHeizkammer, 8.5);
    QCOMPARE(ziel.QHGZ, 1.5);
    QCOMPARE(ziel.QHGZEingabe, 2.75);
    QCOMPARE(ziel.QZus, 0.35);
    QCOMPARE(ziel.QL, 6.25);
    QCOMPARE(ziel.HKQuer, 456.789);
    QCOMPARE(ziel.HKAbstand, 4.5);
    QCOMPARE(ziel.FaktorHGZ, 0.0);
    QCOMPARE(ziel.FaktorHK, 0.45);
    QCOMPARE(ziel.Sichtscheibengroesse, 1234.5);
    QCOMPARE(ziel.Warnung, QStringLiteral("Warnung"));
    QCOMPARE(ziel.AuswahlHypokaustenWand, 3);
    QCOMPARE(ziel.HypMinFlaeche, 2.5);
    QCOMPARE(ziel.Art, 2);
    QCOMPARE(ziel.Auswahl, 1);
    QCOMPARE(ziel.columnCount(), 11);
    QCOMPARE(ziel.rowCount(), 2);
    vergleicheRaum(ziel.raeume.at(0), quelle.raeume.at(0));
    // vergleicheRaum() leaves the results out, so they are checked separately here.
    QCOMPARE(ziel.raeume.at(0).QGesamt, 3.75);
    QCOMPARE(ziel.raeume.at(0).Druckreserve, -0.5);
}

void TstWkoRaumModel::kopieIstTief()
{
    WKORaumModel quelle;
    fuelle(quelle);
    WKORaumModel kopie;
    kopie = quelle;
    // The changes go to different depths: the room, its duct, the resistance list of the duct and,
    // with removeLast(), the list of rooms.
    kopie.raeume[0].Bezeichnung = QStringLiteral("geaendert");
    kopie.raeume[0].RaumLeitung.Seite1 = 0.5;
    kopie.raeume[0].RaumLeitung.einzelWiderstaende.clear();
    kopie.raeume.removeLast();
    QCOMPARE(quelle.raeume.size(), 2);
    QCOMPARE(quelle.raeume.at(0).Bezeichnung, QStringLiteral("Wohnen & Essen"));
    QCOMPARE(quelle.raeume.at(0).RaumLeitung.Seite1, 0.15);
    // fuelle() doesn't touch the list of the first room, so this is the one entry that every new
    // room brings along.
    QCOMPARE(quelle.raeume.at(0).RaumLeitung.einzelWiderstaende.size(), 1);
}

void TstWkoRaumModel::neuerRaumZaehlt()
{
    // After the next lines the rooms are Raum1, Raum4 and Raum3. The fourth is named after the
    // three before it, so "Raum4" then exists twice; names don't identify a room.
    WKORaumModel m;
    m.neuerRaum();
    m.raeume[1].Bezeichnung = QStringLiteral("Raum4");
    m.neuerRaum();
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    m.neuerRaum();
    QCOMPARE(reset.count(), 1);
    // die Nummer ist die Zahl der Raeume davor + 1, auch wenn es den Namen gibt
    QCOMPARE(m.raeume.size(), 4);
    QCOMPARE(m.raeume.at(3).Bezeichnung, QStringLiteral("Raum4"));

    while (m.raeume.size() < WKORaumModel::maxRaeume)
        m.neuerRaum();
    // At the limit the call adds nothing and reports nothing, so a caller that needs the new room
    // has to look at the size.
    m.neuerRaum();
    QCOMPARE(m.raeume.size(), int(WKORaumModel::maxRaeume));
}

void TstWkoRaumModel::artText_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "Warmluftofen";
    QTest::newRow("1") << 1 << "Zentrale Warmluftschwerkraftheizung";
    QTest::newRow("2") << 2 << "Hypokauste";
    QTest::newRow("3") << 3 << QString::fromUtf8("Feuerstätte über zwei Geschosse");
    QTest::newRow("9") << 9 << "Warmluftofen";
}

void TstWkoRaumModel::artText()
{
    QFETCH(int, art);
    QFETCH(QString, text);

    WKORaumModel m;
    // The field is set directly, because setArt() would turn the 9 into 0 beforehand. So artText()
    // itself has to cope with a number outside its table.
    m.Art = art;
    QCOMPARE(m.artText(), text);
}

void TstWkoRaumModel::wandaufbauten()
{
    // Tabelle der Hypokaustenwaende: Name#c1#c2#c3
    const QStringList &w = WKOWandAufbauten();
    // The number of entries goes together with the limit in grenzenAusDerDatei(), where wall 4 is
    // accepted and 5 is not. A longer table needs both tests adapted.
    QCOMPARE(w.size(), 5);
    QCOMPARE(w.at(0), QString::fromUtf8("Kachel ausgefüttert 40 mm#0.9174#15.357#-0.3571"));
    QCOMPARE(w.at(4).section(QLatin1Char('#'), 0, 0), QStringLiteral("Standardschamotte 80 mm"));
    QCOMPARE(w.at(4).section(QLatin1Char('#'), 3, 3).toDouble(), 1.5);
}

void TstWkoRaumModel::spaltenJeArt_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("spalten");

    QTest::newRow("Warmluftofen") << 0 << 7;
    QTest::newRow("Schwerkraft") << 1 << 9;
    QTest::newRow("Hypokauste") << 2 << 11;
    QTest::newRow("zwei Geschosse") << 3 << 7;
}

void TstWkoRaumModel::spaltenJeArt()
{
    QFETCH(int, art);
    QFETCH(int, spalten);

    WKORaumModel m;
    m.setArt(art);
    QCOMPARE(m.columnCount(), spalten);
    QVERIFY(m.index(0, spalten - 1).isValid());
    // index() checks against the columns of the current type. Rows are checked as well: a new
    // model has just row 0.
    QVERIFY(!m.index(0, spalten).isValid());
    QVERIFY(!m.index(1, 0).isValid());
    // The rooms form a flat table, so a cell has no parent.
    QVERIFY(!m.parent(m.index(0, 0)).isValid());
}

void TstWkoRaumModel::setArtSetztZurueck()
{
    WKORaumModel m;
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    m.setArt(2);
    // A change of type alters the number and meaning of the columns, so the whole table is reset
    // instead of reporting single cells.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Raum bzw.\nTeilbereich"));
    m.setArt(1);
    QCOMPARE(m.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Luftleitung"));
    // Types run from 0 to 3; 8 is set to 0, and column 6 changes back from the duct of type 1 to
    // the free cross-section.
    m.setArt(8);
    QCOMPARE(m.Art, 0);
    QCOMPARE(m.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Freier Zuluft-\nquerschnitt (cm²)"));
}

void TstWkoRaumModel::kopfzeilen()
{
    WKORaumModel m;
    m.neuerRaum();
    // The row headers count from 1, while the rows of the model count from 0.
    QCOMPARE(m.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    QCOMPARE(m.headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("% von QZUL"));
    // Type 0 has the columns 0 to 6, so 7 is the first one without a header. With type 2 below,
    // that is 11.
    QVERIFY(!m.headerData(7, Qt::Horizontal).isValid());
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    m.setArt(2);
    QCOMPARE(m.headerData(10, Qt::Horizontal).toString(), QString::fromUtf8("Zu-,Rückluftkanäle\nSeite b (mm)"));
    QVERIFY(!m.headerData(11, Qt::Horizontal).isValid());
}

void TstWkoRaumModel::editierbar_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<bool>("editierbar");

    // Zwei Raeume; der letzte bekommt den Rest und ist dort gesperrt.
    QTest::newRow("Art 0, Name") << 0 << 1 << 0 << true;
    QTest::newRow("Art 0, Anteil erster Raum") << 0 << 0 << 3 << true;
    QTest::newRow("Art 0, Anteil letzter Raum") << 0 << 1 << 3 << false;
    // The restriction on the last room concerns the share alone; its areas can still be entered.
    QTest::newRow("Art 0, Ahf,hk letzter Raum") << 0 << 1 << 2 << true;
    QTest::newRow("Art 0, Waermeabgabe") << 0 << 0 << 4 << false;
    QTest::newRow("Art 1, Luftleitung") << 1 << 0 << 6 << false;
    QTest::newRow("Art 2, Waermeabgabe erster") << 2 << 0 << 1 << true;
    // With type 2 the output in column 1 is what gets shared out, so here this column is closed
    // for the last room.
    QTest::newRow("Art 2, Waermeabgabe letzter") << 2 << 1 << 1 << false;
    QTest::newRow("Art 2, Bereichflaeche") << 2 << 0 << 2 << false;
    // The same column number that is closed for the last room with type 0 is open here, because
    // with type 2 it holds the width.
    QTest::newRow("Art 2, Breite letzter") << 2 << 1 << 3 << true;
    QTest::newRow("Art 2, Straenge") << 2 << 0 << 4 << true;
    QTest::newRow("Art 2, Strangseite") << 2 << 0 << 6 << false;
    QTest::newRow("Art 2, Kanalseite b") << 2 << 1 << 10 << true;
}

void TstWkoRaumModel::editierbar()
{
    QFETCH(int, art);
    QFETCH(int, zeile);
    QFETCH(int, spalte);
    QFETCH(bool, editierbar);

    WKORaumModel m;
    // With the second room, row 0 is no longer the last one. Alone it would be first and last at
    // once, and its share would be closed.
    m.neuerRaum();
    m.setArt(art);
    const Qt::ItemFlags f = m.flags(m.index(zeile, spalte));
    QCOMPARE(bool(f & Qt::ItemIsEditable), editierbar);
    // A cell that can't be edited stays enabled, so it isn't shown as switched off.
    QVERIFY(f & Qt::ItemIsEnabled);
}

void TstWkoRaumModel::setDataSchreibtUndSperrt()
{
    WKORaumModel m;
    m.neuerRaum();
    QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);

    QVERIFY(m.setData(m.index(0, 0), QStringLiteral("Diele")));
    QCOMPARE(m.raeume.at(0).Bezeichnung, QStringLiteral("Diele"));
    QCOMPARE(geaendert.count(), 1);

    QVERIFY(m.setData(m.index(0, 3), 35.5));
    QCOMPARE(m.raeume.at(0).ProzentQL, 35.5);
    // Entering a share also locks it, which marks the value as typed in and not calculated.
    QVERIFY(m.raeume.at(0).ProzentQLGesperrt);
    // The display uses a decimal comma, while the model keeps the number.
    QCOMPARE(m.data(m.index(0, 3)).toString(), QStringLiteral("35,5"));

    // Text is accepted as well as a number, here with a decimal point. The row matters too: column
    // 1 is the area of the last room, which stays open.
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("0.25")));
    QCOMPARE(m.raeume.at(1).FlaecheQKW, 0.25);

    m.setArt(2);
    // After the change of type column 1 no longer means the area but the heat output, so the same
    // index writes another field.
    QVERIFY(m.setData(m.index(0, 1), 1.5));
    QCOMPARE(m.raeume.at(0).Waermeabgabe, 1.5);
    QVERIFY(m.raeume.at(0).WaermeabgabeGesperrt);
    QVERIFY(m.setData(m.index(0, 4), 3));
    QCOMPARE(m.raeume.at(0).AnzahlStraenge, 3);
    // eine Kanalseite eingeben gibt die andere der Berechnung frei
    QVERIFY(m.setData(m.index(0, 9), 120));
    // Column 9 is side A and 10 is side B. The last entry decides: B is locked with 90, and the
    // lock that the 120 had set on A is lifted.
    QVERIFY(m.setData(m.index(0, 10), 90));
    // Seite A rechnet die Verteilung nun aus B nach (ohne Leistung 0)
    QCOMPARE(m.raeume.at(0).ZuluftSeiteB, 90.0);
    QVERIFY(m.raeume.at(0).ZuluftSeiteBGesperrt);
    QVERIFY(!m.raeume.at(0).ZuluftSeiteAGesperrt);
    QCOMPARE(m.data(m.index(0, 10)).toString(), QStringLiteral("90"));
}

void TstWkoRaumModel::setDataLehntAb_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QVariant>("wert");

    // Columns 5, 6 and 8 show calculated values with type 2, so setData() refuses them even for a
    // valid number.
    QTest::newRow("Spalte 5") << 5 << QVariant(1.0);
    QTest::newRow("Spalte 6") << 6 << QVariant(1.0);
    QTest::newRow("Spalte 8") << 8 << QVariant(1.0);
    // Column 1 is open for the first room, so it is the text that causes the refusal here and not
    // the column.
    QTest::newRow("keine Zahl") << 1 << QVariant(QStringLiteral("abc"));
    // "nan" does convert to a number, so it needs a check of its own besides the one for failed
    // conversions.
    QTest::newRow("nan") << 3 << QVariant(QStringLiteral("nan"));
}

void TstWkoRaumModel::setDataLehntAb()
{
    QFETCH(int, spalte);
    QFETCH(QVariant, wert);

    WKORaumModel m;
    m.setArt(2);
    m.neuerRaum();
    // The written text holds the inputs and lock flags, so one comparison shows that a refused
    // entry has left none of them half changed.
    const QString vorher = m.schreiben();
    QVERIFY(!m.setData(m.index(0, spalte), wert));
    QVERIFY(!m.setData(QModelIndex(), wert));
    QCOMPARE(m.schreiben(), vorher);
}

void TstWkoRaumModel::schwerkraftKanal()
{
    WKORaumModel m;
    m.setArt(1);
    m.raeume[0].RaumLeitung.AnzahlKanaele = 2;
    m.raeume[0].Druckreserve = -0.25;
    const QModelIndex kanal = m.index(0, 6);
    // The text is put together from the duct: 2 channels as set above, the round shape with 0.2 m
    // and the length of 1 m from a new room.
    QCOMPARE(m.data(kanal).toString(), QString::fromUtf8("2 X rund 0,2 m\nLänge 1 m"));
    // This cell holds text on two lines and is aligned left, while the numbers stand on the right.
    QCOMPARE(m.data(kanal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(m.data(m.index(0, 5), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The cell can't be edited, yet it has no grey background like the other display cells.
    QVERIFY(!m.data(kanal, Qt::BackgroundRole).isValid());

    const QModelIndex reserve = m.index(0, 8);
    QCOMPARE(m.data(reserve).toString(), QStringLiteral("-0,25"));
    QCOMPARE(m.data(reserve, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    m.raeume[0].Druckreserve = 0.0;
    QCOMPARE(m.data(reserve).toString(), QStringLiteral("0,0"));
    // The limit lies below zero: a reserve of exactly 0 still counts as sufficient and is shown in
    // green.
    QCOMPARE(m.data(reserve, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkGreen));
    QVERIFY(!m.data(m.index(0, 7), Qt::ForegroundRole).isValid());
}

void TstWkoRaumModel::hintergrund()
{
    WKORaumModel m;
    // Spalte 4 ist nur anzuzeigen, Spalte 1 editierbar
    // Ohne Anwendung mit Palette (QTEST_GUILESS_MAIN): feste Farbe, kein Absturz
    const QBrush grau = m.data(m.index(0, 4), Qt::BackgroundRole).value<QBrush>();
    // A missing value would turn into a default brush with the style NoBrush, so this check tells
    // "no answer" apart from a colour.
    QVERIFY(grau.style() != Qt::NoBrush);
    QCOMPARE(grau.color(), QColor(0xF0, 0xF0, 0xF0));
    QVERIFY(!m.data(m.index(0, 1), Qt::BackgroundRole).isValid());
    // data() gives nothing for the edit role here, so an editor can't fetch its start value that
    // way.
    QVERIFY(!m.data(m.index(0, 1), Qt::EditRole).isValid());
}

void TstWkoRaumModel::raumUndSumme()
{
    WKORaumModel m;
    m.neuerRaum();
    m.raeume[0].QKF = 0.75;
    m.raeume[1].QKF = 1.5;
    QCOMPARE(m.summeQKF(), 2.25);
    // The addresses are compared, because raum() has to return the room in the list itself; a
    // change through a copy would be lost.
    QCOMPARE(m.raum(m.index(1, 3)), &m.raeume[1]);
    QVERIFY(!m.raum(QModelIndex()));
    // With two rooms row 2 doesn't exist, so index() is already invalid and raum() answers with a
    // null pointer.
    QVERIFY(!m.raum(m.index(2, 0)));

    m.raeume.clear();
    QCOMPARE(m.summeQKF(), 0.0);
}

void TstWkoRaumModel::raumLoeschen()
{
    WKORaumModel m;
    m.neuerRaum();
    m.neuerRaum();
    QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
    // An invalid index, as a view gives without a selection, must neither remove a room nor send a
    // signal.
    m.raumLoeschen(QModelIndex());
    QCOMPARE(m.raeume.size(), 3);
    QCOMPARE(entfernt.count(), 0);

    // The row of the index decides and the column plays no part, so any cell of a room will do.
    m.raumLoeschen(m.index(1, 2));
    QCOMPARE(entfernt.count(), 1);
    // The arguments of rowsRemoved are parent, first and last row, so number 1 is the first
    // removed row.
    QCOMPARE(entfernt.at(0).at(1).toInt(), 1);
    QCOMPARE(m.raeume.size(), 2);
    // The rooms left keep their names: Raum3 moves up to position 1 and isn't renumbered.
    QCOMPARE(m.raeume.at(1).Bezeichnung, QStringLiteral("Raum3"));
}

void TstWkoRaumModel::alleRaeumeLoeschen()
{
    WKORaumModel m;
    fuelle(m);
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    m.alleRaeumeLoeschen();
    QCOMPARE(reset.count(), 1);
    // Deleting all rooms leaves one new room behind, so the table isn't empty afterwards.
    QCOMPARE(m.raeume.size(), 1);
    QCOMPARE(m.raeume.at(0).Bezeichnung, QStringLiteral("Raum1"));
    // fuelle() had given the first room 60, so the 0 shows a new room and not the old one with a
    // new name.
    QCOMPARE(m.raeume.at(0).ProzentQL, 0.0);
}

// Runs without a GUI application, so no palette is available; hintergrund() relies on that for its
// fixed colour.
QTEST_GUILESS_MAIN(TstWkoRaumModel)
#include "tst_wkoraummodel.moc"
