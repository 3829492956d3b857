// Abgaswerte der Waermequelle: Abschnitt "<Feuerst>", die Uebernahmen aus
// Feuerstaette, Grundofen, Backofen, Herd und offenem Kamin, Ausdruckwerte.
#include <QtTest>

#include "datensaetze/warmluftofendaten.h"
#include "datensaetze/wkoraummodel.h"

#include "datensaetze/backofen.h"
#include "datensaetze/feuerstaette.h"
#include "datensaetze/grundofen.h"
#include "datensaetze/grundofen15544.h"
#include "datensaetze/herd.h"
#include "kern/hilfsfunktione.h"
#include "datensaetze/offenerkamin.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "datensaetze/waermeerzeuger.h"

#include <functional>

using WeAenderung = std::function<void(Waermeerzeuger &)>;
// Registers the alias with the meta-type system, so that a lambda can travel through a QTest data
// column as a QVariant and come back out of QFETCH. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(WeAenderung)

namespace {

// An unopenable file gives a null string and no error, so a caller has to check that it really got
// content, as unlesbareWerte does.
QString dateiText(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Turns written text into the line list that lesen takes. schreiben ends its text with a newline;
// SkipEmptyParts drops the empty piece that would otherwise follow it.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Kaminofen "X" von "M", geschlossen und offen, Werte je Betriebsfall
Waermeerzeuger kaminofen()
{
    Waermeerzeuger we;
    we.Hersteller = QStringLiteral("M");
    we.Typ = QStringLiteral("X");
    we.Bemerkung = QStringLiteral("bei QN am Abgasstutzen");
    we.Brst = 12;
    we.geschlossen = true;
    we.offen = true;
    // Index 0 is the closed operation, 1 the part load, 2 the open one. Every value differs from
    // index to index, so a test notices when the wrong case is read: Tab is 300, 301, 302 and
    // VLuft 30, 40, 50.
    for (int c = 0; c < 3; ++c) {
        we.QN[c] = 6 + c;
        we.QF[c] = 8 + c;
        we.Eta[c] = 78 + c;
        we.Mab[c] = 5.5 + c;
        we.Tab[c] = 300 + c;
        we.Dp[c] = 12 + c;
        we.Dpu[c] = 20 + c;
        we.CO2[c] = 9 + c;
        we.VLuft[c] = 30 + 10 * c;
    }
    we.StutzenForm = 2;
    we.StutzenAbm1 = 0.2;
    we.StutzenAbm2 = 0.12;
    return we;
}

} // namespace

// Qt Test runs the slots in the order of their declaration and feeds each test with the rows of
// the slot of the same name ending in _data. The tests build their own Feuerstaette, but the
// Projekt singleton is shared by the whole run, so a test that changes it has to put it back, as
// warmluftofen does.
class TstFeuerstaette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void vorgaben();
    void schreiben();
    void rundreise();
    void fehlendeSchluessel();
    void ueberdruckWirdGelesen();
    void unlesbareWerte();
    void nurGeleseneZeilen_data();
    void nurGeleseneZeilen();

    void bezeichnung_data();
    void bezeichnung();
    void typBemerkung_data();
    void typBemerkung();
    void werteDesBetriebsfalls();
    void teillastVolllast();
    void wirkungsgrad_data();
    void wirkungsgrad();
    void brennstoffAusserhalb_data();
    void brennstoffAusserhalb();

    void grundofenIndustrie();
    void grundofenIndividuell();
    void grundofen15544();
    void backofen();
    void herd();
    void offenerKamin();
    void warmluftofen();

    void ausdruckKurz();
    void ausdruckLang();

private:
    // Constructed together with the test object, so it exists before initTestCase runs and lasts
    // until after the last slot.
    TestUmgebung umgebung;
};

void TstFeuerstaette::initTestCase()
{
    Projekt::instanz()->umgebung.GeoHoehe = 0.0;
    // The texts "nach TROL 04/2010" expected in backofen, herd and offenerKamin depend on this
    // selection.
    Projekt::instanz()->TROLVersion = 1;   // "TROL 04/2010"
}

void TstFeuerstaette::vorgaben()
{
    const Feuerstaette f;
    // These defaults hold only for a freshly constructed object; reading a section replaces them,
    // see fehlendeSchluessel.
    QCOMPARE(f.Brennstoff, 11);
    QCOMPARE(f.Art, QStringLiteral("unbekannt"));
    QCOMPARE(f.StutzenAbm1, 0.15);
    QCOMPARE(f.StutzenForm, 0);
    QVERIFY(!f.ueberdruck);
    QCOMPARE(f.Mab, 0.0);
    QVERIFY(f.Bezeichnung.isEmpty());
}

void TstFeuerstaette::schreiben()
{
    Feuerstaette f;
    f.Bezeichnung = QStringLiteral("M<br>X");
    f.Brennstoff = 12;
    // More digits than the file keeps: numbers are written with six significant digits, so this
    // becomes 0.0123457, and 0.00001 below becomes 1e-05.
    f.Mab = 0.0123456789;
    f.Tab = 250.5;
    f.Dp = 12;
    f.Dpu = 0.00001;
    f.CO2 = 9.5;
    f.ueberdruck = true;
    f.StutzenForm = 2;
    f.StutzenAbm1 = 0.2;
    f.StutzenAbm2 = 0.1;
    f.Luftbedarf1 = 30;
    f.Luftbedarf2 = 45;
    f.QN = 8;
    f.Art = QStringLiteral("Kaminofen");
    f.Hersteller = QStringLiteral("M");
    f.Typ4TAF = QStringLiteral("X");
    f.Typ = QStringLiteral("wird nicht gespeichert");
    // QF does not appear in the expected text either, so its value does not survive writing and
    // reading back.
    f.QF = 10;
    // Comparing the whole text also pins the order of the keys and the newline after the last
    // line.
    QCOMPARE(f.schreiben(),
             QStringLiteral("Bezeichnung=M<br>X\nBrennstoff=12\nMab=0.0123457\nTab=250.5\nDp=12\n"
                            "Dpu=1e-05\nCO2=9.5\nueberdruck=1\nStutzenForm=2\nStutzenAbm1=0.2\n"
                            "StutzenAbm2=0.1\nLuftbedarf1=30\nLuftbedarf2=45\nQN=8\nArt=Kaminofen\n"
                            "Hersteller=M\nTyp4TAF=X\n"));

    // Ein Zeilenumbruch im Text darf keine neue Schluesselzeile beginnen
    f.Bezeichnung = QStringLiteral("M\nBrennstoff=3");
    f.Art = QStringLiteral("A\r\nB");
    Feuerstaette zurueck;
    zurueck.lesen(zeilen(f.schreiben()));
    QCOMPARE(zurueck.Brennstoff, 12);
    // A split-off "Brennstoff=3" would stand before the real "Brennstoff=12" and lose to it,
    // because the later line wins. So it is this comparison, not the one on Brennstoff, that would
    // reveal a broken line. In Bezeichnung the break turns into "<br>", in Art the pair "\r\n"
    // turns into one space.
    QCOMPARE(zurueck.Bezeichnung, QStringLiteral("M<br>Brennstoff=3"));
    QCOMPARE(zurueck.Art, QStringLiteral("A B"));
}

void TstFeuerstaette::rundreise()
{
    Feuerstaette f;
    f.uebernehmeWaermeerzeuger(kaminofen());
    Feuerstaette zurueck;
    QCOMPARE(zurueck.lesen(zeilen(f.schreiben())), 0);
    // Comparing the two texts covers all stored keys at once. The direct comparisons below work
    // only because the values of kaminofen() need no more than six significant digits, such as Mab
    // = 0.0055.
    QCOMPARE(zurueck.schreiben(), f.schreiben());
    QCOMPARE(zurueck.Bezeichnung, f.Bezeichnung);
    QCOMPARE(zurueck.Mab, f.Mab);
    QCOMPARE(zurueck.Luftbedarf2, f.Luftbedarf2);
    QCOMPARE(zurueck.Typ4TAF, QStringLiteral("X"));
}

void TstFeuerstaette::fehlendeSchluessel()
{
    Feuerstaette f;
    // One key is enough to show the rule: lesen sets the missing values checked here to 0 or empty
    // and keeps neither the default nor an earlier value. ueberdruck is an exception, see the next
    // test.
    f.lesen({QStringLiteral("Mab=0.01")});
    QCOMPARE(f.Brennstoff, 0);          // nicht die Vorgabe 11
    QVERIFY(f.Art.isEmpty());           // nicht "unbekannt"
    QCOMPARE(f.StutzenAbm1, 0.0);       // nicht 0.15
    QCOMPARE(f.Mab, 0.01);
}

void TstFeuerstaette::ueberdruckWirdGelesen()
{
    // Geschrieben wird der Ueberdruckbetrieb immer; beim Lesen geht er nicht verloren.
    Feuerstaette f;
    // Dp and Dpu differ on purpose. In overpressure operation %weDp% prints Dpu, so "30,00"
    // instead of "5,00" proves that the flag was read and has its effect.
    f.lesen({QStringLiteral("ueberdruck=1"), QStringLiteral("Dp=5"), QStringLiteral("Dpu=30")});
    QVERIFY(f.ueberdruck);
    QString text = QStringLiteral("%weDp%");
    f.ausdruckKurz(text);
    QCOMPARE(text, QStringLiteral("30,00"));

    // Fehlt der Schluessel, bleibt der Wert der letzten Uebernahme
    f.lesen({QStringLiteral("Dp=5")});
    QVERIFY(f.ueberdruck);
    f.lesen({QStringLiteral("ueberdruck=0")});
    QVERIFY(!f.ueberdruck);
}

// Das Projekt gibt der Feuerstaette nur die Zeilen, die sie nimmt
// (Feuerstaette::gelesen): dieselben Werte wie aus allen
void TstFeuerstaette::nurGeleseneZeilen_data()
{
    // The rows carry no expected values, because the test only demands that the selected lines
    // give the same result as all lines.
    QTest::addColumn<QStringList>("zeilen");
    const QStringList grund = {QStringLiteral("Bezeichnung=Ofen<br>Typ"), QStringLiteral("Brennstoff=2"),
                               QStringLiteral("Mab=0.0071"), QStringLiteral("Tab=305"), QStringLiteral("Dp=12"),
                               QStringLiteral("CO2=8.5"), QStringLiteral("QN=8"), QStringLiteral("Art=Kaminofen")};
    QTest::newRow("nur eigene") << grund;
    // "MabX" begins with a known key and "Fremd2" has a second equals sign; neither may change
    // what is read for Mab or anything else.
    QTest::newRow("fremde dazwischen") << QStringList{QStringLiteral("Fremd1=1"), grund.at(0), QStringLiteral("MabX=9"),
                                                      grund.at(2), QStringLiteral("Fremd2=x=y"), grund.at(3)};
    // Both Mab and Tab occur twice here. If the selection kept only the first line of a key, it
    // would lose the one that counts in lesen, where the later line wins.
    QTest::newRow("ein Schluessel zweimal") << (grund + QStringList{QStringLiteral("Mab=0.009"), QStringLiteral("Tab= 280 ")});
    QTest::newRow("Zeile ohne Gleich") << (grund + QStringList{QStringLiteral("Tab"), QStringLiteral("Mab")});
    QTest::newRow("Leerraum am Schluessel") << (grund + QStringList{QStringLiteral("Mab =1"), QStringLiteral(" Tab=1")});
    // Covers an empty key, an empty line and a known key without a value. "Dp=" follows "Dp=12",
    // so the selection must treat the empty value just as lesen does.
    QTest::newRow("ohne Schluessel, leer") << (grund + QStringList{QStringLiteral("=5"), QString(), QStringLiteral("Dp=")});
}

void TstFeuerstaette::nurGeleseneZeilen()
{
    QFETCH(QStringList, zeilen);
    QVector<QStringRef> refs;
    // A QStringRef only points to its string. The loop variable has to be a reference, so that the
    // pointers lead to the elements of the list and not to a copy that dies with each pass;
    // qAsConst keeps the list from detaching. The list must stay unchanged while refs is in use.
    for (const QString &z : qAsConst(zeilen))
        refs.append(QStringRef(&z));
    QStringList genommen;
    // gelesen returns positions in refs. They also fit the list of strings, because refs was
    // filled from it one to one and in the same order.
    for (int i : Feuerstaette::gelesen(refs))
        genommen.append(zeilen.at(i));
    Feuerstaette alle, ausgewaehlt;
    alle.lesen(zeilen);
    ausgewaehlt.lesen(genommen);
    QCOMPARE(ausgewaehlt.schreiben(), alle.schreiben());
}

void TstFeuerstaette::unlesbareWerte()
{
    const QStringList z = getBereich(dateiText(QStringLiteral("we_feuerst_kaputt.txt")),
                                     QStringLiteral("<Feuerst>"), QStringLiteral("</Feuerst>"));
    // Six of the checks below expect 0, which a section without lines would give as well; this
    // check makes sure that the damaged lines were really there.
    QVERIFY(!z.isEmpty());
    Feuerstaette f;
    f.lesen(z);
    QCOMPARE(f.Bezeichnung, QStringLiteral("M<br>X = Y"));   // weitere "=" bleiben im Wert
    QCOMPARE(f.Brennstoff, 0);      // 99: kein Brennstoffindex
    QCOMPARE(f.StutzenForm, 0);     // 12: keine Querschnittsform
    QCOMPARE(f.Mab, 0.0);           // nan
    QCOMPARE(f.Tab, 0.0);           // Ueberlauf
    QCOMPARE(f.Dp, 0.0);            // Komma
    QCOMPARE(f.StutzenAbm1, 0.0);   // inf
    QCOMPARE(f.CO2, 8.5);           // Leerzeichen um den Wert
    QCOMPARE(f.QN, 5.0);            // spaetere Zeile gewinnt

    // Ein von aussen gesetzter Index indiziert im Ausdruck nichts Falsches
    f.Brennstoff = -4;
    QString text = QStringLiteral("%weBrennstoff%");
    f.ausdruckKurz(text);
    // This is the text of index 0, the same substitute that lesen takes for the unusable 99.
    QCOMPARE(text, QStringLiteral("Erdgas L mit Gebläse"));
}

void TstFeuerstaette::bezeichnung_data()
{
    QTest::addColumn<WeAenderung>("aenderung");
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<QString>("typ");

    // The addition for open or closed appears only if the device allows both kinds of operation,
    // and only in Bezeichnung. Typ keeps its separator even when the remark is empty, hence the
    // "X, " with a trailing blank.
    QTest::newRow("offen, auch geschlossen")
        << WeAenderung([](Waermeerzeuger &w) { w.BW = 2; }) << "M<br>X (offen)" << "X, ";
    QTest::newRow("geschlossen, auch offen")
        << WeAenderung([](Waermeerzeuger &w) { w.BW = 0; }) << "M<br>X (geschlossen)" << "X, ";
    QTest::newRow("nur geschlossen: kein Zusatz")
        << WeAenderung([](Waermeerzeuger &w) { w.BW = 0; w.offen = false; }) << "M<br>X" << "X, ";
    QTest::newRow("offen ohne geschlossen: kein Zusatz")
        << WeAenderung([](Waermeerzeuger &w) { w.BW = 2; w.geschlossen = false; }) << "M<br>X" << "X, ";
    // Unlike open and closed, the part load is named in Typ as well as in Bezeichnung.
    QTest::newRow("Teillast")
        << WeAenderung([](Waermeerzeuger &w) { w.BW = 1; w.offen = false; w.teillast = true; })
        << "M<br>X (Teillast)" << "X (Teillast), ";
    // The Untergruppe takes a line of its own between manufacturer and type. The addition then
    // moves to a further line and keeps its leading blank.
    QTest::newRow("zweizeilig: Zusatz in eigener Zeile")
        << WeAenderung([](Waermeerzeuger &w) { w.BW = 2; w.Untergruppe = QStringLiteral("Serie"); })
        << "M<br>Serie<br>X<br> (offen)" << "X, ";
    QTest::newRow("ohne Hersteller")
        << WeAenderung([](Waermeerzeuger &w) { w.Hersteller.clear(); w.offen = false; }) << "X" << "X, ";
    // For types beginning with "GOF-GOT" the Ausfuehrung alone becomes Typ, without the ", " that
    // otherwise follows. The newline in the expected text is turned into "<br>" by the test.
    QTest::newRow("GOF-GOT: Ausfuehrung als Typ")
        << WeAenderung([](Waermeerzeuger &w) {
               w.offen = false;
               w.Typ = QStringLiteral("GOF-GOT 3");
               w.Ausfuehrung = QStringLiteral("Grundofentuer 3");
           })
        << "M<br>GOF-GOT 3\nGrundofentuer 3" << "Grundofentuer 3";
}

void TstFeuerstaette::bezeichnung()
{
    QFETCH(WeAenderung, aenderung);
    QFETCH(QString, bezeichnung);
    QFETCH(QString, typ);
    Waermeerzeuger we = kaminofen();
    we.Bemerkung.clear();   // keine Bemerkungszeile in der Bezeichnung
    aenderung(we);
    Feuerstaette f;
    f.uebernehmeWaermeerzeuger(we);
    bezeichnung.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    QCOMPARE(f.Bezeichnung, bezeichnung);
    QCOMPARE(f.Typ, typ);
    // Typ4TAF is the bare type without load or remark: in the part load row Typ is "X (Teillast),
    // " while Typ4TAF stays "X".
    QCOMPARE(f.Typ4TAF, we.Typ.startsWith(QStringLiteral("GOF-GOT")) ? we.Ausfuehrung : we.Typ);
    QCOMPARE(f.Hersteller, we.Hersteller);
}

void TstFeuerstaette::typBemerkung_data()
{
    QTest::addColumn<WeAenderung>("aenderung");
    QTest::addColumn<QString>("typ");
    QTest::newRow("leere Bemerkung")
        << WeAenderung([](Waermeerzeuger &w) { w.Bemerkung.clear(); }) << "X, ";
    QTest::newRow("Bemerkung")
        << WeAenderung([](Waermeerzeuger &w) { w.Bemerkung = QStringLiteral("Glastür"); }) << "X, Glastür";
    // A remark with this wording is left out together with its separator, so the result is "X" and
    // not "X, ".
    QTest::newRow("am Heizgasstutzen")
        << WeAenderung([](Waermeerzeuger &w) { w.Bemerkung = QStringLiteral("Werte bei QN am Heizgasstutzen"); })
        << "X";
    QTest::newRow("Gross-/Kleinschreibung zaehlt")
        << WeAenderung([](Waermeerzeuger &w) { w.Bemerkung = QStringLiteral("bei qn am Abgasstutzen"); })
        << "X, bei qn am Abgasstutzen";
    // With hypokauste set, the fixed note replaces the remark "B" instead of being added to it.
    QTest::newRow("Speichereinsatz")
        << WeAenderung([](Waermeerzeuger &w) { w.Bemerkung = QStringLiteral("B"); w.hypokauste = true; })
        << "X, Daten bei Speicherbetrieb nach der NHF";
    QTest::newRow("Speichereinsatz nicht geprueft")
        << WeAenderung([](Waermeerzeuger &w) { w.Bemerkung = QStringLiteral("B"); w.wlo = true; w.keinkz = true; })
        << "X, B";
    QTest::newRow("Teillast und Bemerkung")
        << WeAenderung([](Waermeerzeuger &w) { w.BW = 1; w.Bemerkung = QStringLiteral("B"); })
        << "X (Teillast), B";
}

void TstFeuerstaette::typBemerkung()
{
    QFETCH(WeAenderung, aenderung);
    QFETCH(QString, typ);
    Waermeerzeuger we = kaminofen();
    we.offen = false;
    aenderung(we);
    Feuerstaette f;
    f.uebernehmeWaermeerzeuger(we);
    QCOMPARE(f.Typ, typ);
    QCOMPARE(f.Typ4TAF, QStringLiteral("X"));
}

void TstFeuerstaette::werteDesBetriebsfalls()
{
    Waermeerzeuger we = kaminofen();
    // Selects index 2, so the expected values are the base values plus 2: Mab 5.5 + 2 = 7.5 g/s,
    // Tab 302, CO2 11. VLuft 30 + 20 = 50 fills both Luftbedarf1 and Luftbedarf2.
    we.BW = 2;
    we.ueberdruck = true;
    Feuerstaette f;
    f.Typ = QStringLiteral("alt");
    f.uebernehmeWaermeerzeuger(we);
    QCOMPARE(f.Brennstoff, 12);
    QCOMPARE(f.Art, QStringLiteral("unbekannt"));
    QCOMPARE(f.Mab, 7.5 / 1000.0);   // g/s -> kg/s
    QCOMPARE(f.Tab, 302.0);
    QCOMPARE(f.Dp, 14.0);
    QCOMPARE(f.Dpu, 22.0);
    QCOMPARE(f.CO2, 11.0);
    QCOMPARE(f.QN, 8.0);
    QCOMPARE(f.QF, 10.0);
    QCOMPARE(f.Eta, 80.0);
    QCOMPARE(f.StutzenForm, 2);
    QCOMPARE(f.StutzenAbm1, 0.2);
    QCOMPARE(f.StutzenAbm2, 0.12);
    QVERIFY(f.ueberdruck);
    QCOMPARE(f.Luftbedarf1, 50.0);
    QCOMPARE(f.Luftbedarf2, 50.0);
    QCOMPARE(f.Luftbedarf1Volllast, 50.0);

    // Offener Betrieb ueber die Feuerraumoeffnung: 0,2 m2 x 360 bzw. 540
    we.VLuft[2] = 0;
    // A VLuft of 0 counts as not given, and only then does the opening area decide. Luftbedarf1
    // and Luftbedarf2 then differ, whereas a given VLuft makes them equal.
    we.Afr = 0.2;
    f.uebernehmeWaermeerzeuger(we);
    QCOMPARE(f.Luftbedarf1, 72.0);
    QCOMPARE(f.Luftbedarf2, 108.0);
    QCOMPARE(f.Luftbedarf1Volllast, 72.0);
    QCOMPARE(f.Luftbedarf2Volllast, 108.0);
}

void TstFeuerstaette::teillastVolllast()
{
    Waermeerzeuger we = kaminofen();
    we.BW = 1;
    we.VLuft[1] = 0;    // Teillast ohne eigene Angabe: Wert des geschlossenen Betriebs
    we.VLuft[0] = 0;
    // The two mass flows differ so that part load and full load can be told apart: Luftbedarf1
    // must follow the 5 g/s, the Volllast values the 10 g/s.
    we.Mab[0] = 10;
    we.Mab[1] = 5;
    Feuerstaette f;
    f.uebernehmeWaermeerzeuger(we);
    // Luftdichte bei 15 Grad C und 97000 Pa: 97000 / (288 x 288,15)
    const double rho15 = 97000.0 / (288.0 * 288.15);
    // The density comes to about 1.1689 kg/m3, and 3.6 turns g/s into kg/h. That gives about 13.86
    // m3/h for the part load and 27.72 m3/h for full load.
    QVERIFY(qAbs(f.Luftbedarf1 - 3.6 / rho15 * 5 * 0.9) < 1e-9);
    QVERIFY(qAbs(f.Luftbedarf1Volllast - 3.6 / rho15 * 10 * 0.9) < 1e-9);
    QVERIFY(qAbs(f.Luftbedarf2Volllast - 3.6 / rho15 * 10 * 0.9) < 1e-9);
    QCOMPARE(f.Mab, 0.005);
}

void TstFeuerstaette::wirkungsgrad_data()
{
    QTest::addColumn<double>("eta");
    QTest::addColumn<double>("erwartet");
    // Ohne Kategoriewert gilt fuer 0 bis 1 der Ersatzwert 70 %
    QTest::newRow("0") << 0.0 << 70.0;
    QTest::newRow("1") << 1.0 << 70.0;
    QTest::newRow("150") << 150.0 << 70.0;
    // A value above 100 is taken over unchanged. Together with the row for 150, this places the
    // upper limit somewhere between 130 and 150.
    QTest::newRow("130") << 130.0 << 130.0;
    QTest::newRow("82") << 82.0 << 82.0;
}

void TstFeuerstaette::wirkungsgrad()
{
    QFETCH(double, eta);
    QFETCH(double, erwartet);
    Waermeerzeuger we = kaminofen();
    // kaminofen() leaves BW alone, and the value at index 0 is the one that gets used.
    we.Eta[0] = eta;
    Feuerstaette f;
    f.uebernehmeWaermeerzeuger(we);
    QCOMPARE(f.Eta, erwartet);
}

void TstFeuerstaette::brennstoffAusserhalb_data()
{
    QTest::addColumn<int>("brst");
    QTest::addColumn<int>("brennstoff");
    QTest::newRow("17") << 17 << 0;
    QTest::newRow("-1") << -1 << 0;
    // 16 is the highest fuel index accepted here. Numbers outside the range become 0, not the
    // default 11.
    QTest::newRow("16") << 16 << 16;
}

void TstFeuerstaette::brennstoffAusserhalb()
{
    QFETCH(int, brst);
    QFETCH(int, brennstoff);
    Waermeerzeuger we = kaminofen();
    we.Brst = brst;
    // 5 lies beyond the three filled cases and must not be used as an index; the expected Tab of
    // 300 is the value at index 0.
    we.BW = 5;          // kein Betriebsfall: der geschlossene
    we.StutzenForm = 9; // keine Form: rund
    Feuerstaette f;
    f.uebernehmeWaermeerzeuger(we);
    QCOMPARE(f.Brennstoff, brennstoff);
    QCOMPARE(f.Tab, 300.0);
    QCOMPARE(f.StutzenForm, 0);
}

void TstFeuerstaette::grundofenIndustrie()
{
    Grundofen g;
    // 1 selects feuerraumIndustrie, 0 feuerraumIndividuell. The name of the chosen one goes into
    // Typ4TAF, and Bezeichnung puts "Grundofen, " in front of it.
    g.AuswahlFeuerraum = 1;
    g.feuerraumIndustrie.FRHersteller = QStringLiteral("Brunner");
    g.feuerraumIndustrie.FRTyp = QStringLiteral("HKD 2.2");
    g.feuerraumIndustrie.FRMab = 12.5;
    g.feuerraumIndustrie.FRQN = 9;
    g.feuerraumIndustrie.FRVLB = 40;
    g.Tab = 190;
    g.DpGesamt = 17;
    g.StutzenForm = 1;
    g.StutzenAbm1 = 0.18;
    Feuerstaette f;
    f.uebernehmeGrundofen(g);
    QCOMPARE(f.Hersteller, QStringLiteral("Individuell"));
    QCOMPARE(f.Bezeichnung, QStringLiteral("Grundofen, Feuerraum Brunner HKD 2.2"));
    QCOMPARE(f.Typ, f.Bezeichnung);
    QCOMPARE(f.Typ4TAF, QStringLiteral("Feuerraum Brunner HKD 2.2"));
    QCOMPARE(f.Art, QStringLiteral("Grundofen"));
    QCOMPARE(f.Brennstoff, 11);
    QCOMPARE(f.Mab, 0.0125);
    QCOMPARE(f.Tab, 190.0);
    QCOMPARE(f.Dp, 17.0);
    QCOMPARE(f.CO2, 8.0);
    QCOMPARE(f.QN, 9.0);
    // No separate QF is set for this stove; the nominal output of 9 serves for both values.
    QCOMPARE(f.QF, 9.0);
    QCOMPARE(f.Eta, 76.0);
    QCOMPARE(f.Luftbedarf1, 40.0);
    QCOMPARE(f.Luftbedarf2Volllast, 40.0);
    QCOMPARE(f.StutzenForm, 1);
    QVERIFY(!f.ueberdruck);
}

void TstFeuerstaette::grundofenIndividuell()
{
    Grundofen g;
    g.AuswahlFeuerraum = 0;
    // A decoy: reading the wrong Feuerraum would give a Mab of 0.099 instead of 0.008.
    g.feuerraumIndustrie.FRMab = 99;   // nicht gewaehlt
    // The Feuerraum numbers its fuels differently from Feuerstaette: 1 here becomes 16 there.
    g.feuerraumIndividuell.Brennstoff = 1;
    g.feuerraumIndividuell.Mab = 8;
    g.feuerraumIndividuell.VLB = 25;
    g.feuerraumIndividuell.QN.wert = 4;
    g.feuerraumIndividuell.Wirkungsgrad = 79;
    Feuerstaette f;
    // Set beforehand to show that the transfer clears it. lesen behaves differently and keeps the
    // flag when its key is missing.
    f.ueberdruck = true;
    f.uebernehmeGrundofen(g);
    QCOMPARE(f.Bezeichnung, QStringLiteral("Grundofen, Feuerraum individuell erstellt"));
    QCOMPARE(f.Typ4TAF, QStringLiteral("Feuerraum individuell erstellt"));
    QCOMPARE(f.Brennstoff, 16);
    QCOMPARE(f.Mab, 0.008);
    QCOMPARE(f.QN, 4.0);
    QCOMPARE(f.QF, 4.0);
    QCOMPARE(f.Eta, 79.0);
    QCOMPARE(f.Luftbedarf1, 25.0);
    QCOMPARE(f.Luftbedarf2, 25.0);
    QVERIFY(!f.ueberdruck);
}

void TstFeuerstaette::grundofen15544()
{
    Grundofen15544 g;
    // No mass flow is set for this stove; it has to follow from the output and the storage time.
    g.QN.wert = 3;
    g.Speicherdauer = 10;
    g.tabAusFeuer = 170;
    g.dpGesamt = 21;
    g.stutzenForm = 2;
    g.stutzenAbm1 = 0.2;
    g.stutzenAbm2 = 0.15;
    g.wirkungsgrad = 81;
    Feuerstaette f;
    f.uebernehmeGrundofen15544(g);
    // m = 3 x 10 / 3,25 = 9,2308 kg
    QVERIFY(qAbs(f.Mab - 0.0323077) < 1e-6);
    // The expected values of Mab, Luftbedarf1 and QF are 0.0035, 9.204 and 3.2448 times the fuel
    // mass m of 9.2308 kg. Mab above has the wider tolerance because its expected value is itself
    // rounded.
    QVERIFY(qAbs(f.Luftbedarf1 - 84.96) < 1e-9);
    QVERIFY(qAbs(f.Luftbedarf2Volllast - 84.96) < 1e-9);
    QVERIFY(qAbs(f.QF - 29.952) < 1e-9);
    QCOMPARE(f.QN, 3.0);
    QCOMPARE(f.CO2, 7.05);
    QCOMPARE(f.Tab, 170.0);
    QCOMPARE(f.Dp, 21.0);
    QCOMPARE(f.StutzenForm, 2);
    QCOMPARE(f.StutzenAbm2, 0.15);
    QCOMPARE(f.Eta, 81.0);
    QCOMPARE(f.Brennstoff, 11);
    QCOMPARE(f.Bezeichnung, QStringLiteral("Grundofen nach DIN EN 15544"));
    QCOMPARE(f.Typ4TAF, QStringLiteral("nach DIN EN 15544"));
    QCOMPARE(f.Art, QStringLiteral("Grundofen"));
    QCOMPARE(f.Hersteller, QStringLiteral("Individuell"));
}

void TstFeuerstaette::backofen()
{
    Backofen b;
    b.Mab = 20;
    b.Tab = 240;
    b.DpGesamt = 15;
    b.VLB = 60;
    b.QN = 5;
    // Differs from QN on purpose: the Backofen brings its own QF, whereas for Grundofen and Herd
    // the nominal output stands in for it.
    b.QF = 10;
    b.StutzenForm = 3;
    b.StutzenAbm1 = 0.25;
    b.StutzenAbm2 = 0.15;
    Feuerstaette f;
    f.uebernehmeBackofen(b);
    QCOMPARE(f.Bezeichnung, QStringLiteral("Backofen"));
    QCOMPARE(f.Typ, QStringLiteral("Backofen"));
    QCOMPARE(f.Typ4TAF, QStringLiteral("nach TROL 04/2010"));
    QCOMPARE(f.Art, QStringLiteral("Backofen"));
    QCOMPARE(f.Brennstoff, 11);
    QCOMPARE(f.Mab, 0.02);
    QCOMPARE(f.Tab, 240.0);
    QCOMPARE(f.Dp, 15.0);
    QCOMPARE(f.CO2, 8.0);
    QCOMPARE(f.Luftbedarf1, 60.0);
    QCOMPARE(f.Luftbedarf2Volllast, 60.0);
    QCOMPARE(f.QN, 5.0);
    QCOMPARE(f.QF, 10.0);
    QCOMPARE(f.Eta, 75.0);
    QCOMPARE(f.StutzenForm, 3);
}

void TstFeuerstaette::herd()
{
    Herd h;
    h.Brennstoff = 16;
    h.Mab = 9;
    h.Tab = 180;
    h.DpGesamt = 8;
    h.vlb = 22;
    h.NennLeistung.wert = 6.5;
    // Herd holds the efficiency as a fraction, Feuerstaette in percent, so 0.75 must arrive as 75.
    h.eta = 0.75;
    Feuerstaette f;
    f.uebernehmeHerd(h);
    QCOMPARE(f.Bezeichnung, QStringLiteral("Herd"));
    QCOMPARE(f.Art, QStringLiteral("Herd"));
    QCOMPARE(f.Typ4TAF, QStringLiteral("nach TROL 04/2010"));
    QCOMPARE(f.Brennstoff, 16);
    QCOMPARE(f.Mab, 0.009);
    QCOMPARE(f.Dp, 8.0);
    QCOMPARE(f.CO2, 8.0);
    QCOMPARE(f.Luftbedarf2, 22.0);
    QCOMPARE(f.QN, 6.5);
    QCOMPARE(f.QF, 6.5);
    QCOMPARE(f.Eta, 75.0);
    QCOMPARE(f.StutzenAbm1, h.StutzenAbm1);

    h.Brennstoff = 23;   // aus einer verdorbenen Datei
    // Outside the fuel range, so it becomes 0 as in brennstoffAusserhalb. The object is reused, so
    // the 16 from the first transfer must not remain.
    f.uebernehmeHerd(h);
    QCOMPARE(f.Brennstoff, 0);
}

void TstFeuerstaette::offenerKamin()
{
    OffenerKamin k;
    k.Brst = 0;
    k.flaecheOeffnung = 0.5;
    k.Mab = 69.5;
    k.Tab = 80;
    k.Dp = 9;
    k.CO2 = 1;
    // A decoy: while rechneVlb is set, the air demand comes from the opening area and this value
    // must not show up. It counts only after the flag is cleared further down.
    k.Vlb = 999;
    k.rechneVlb = true;
    Feuerstaette f;
    // A leftover from an earlier device. The open fireplace supplies no output, so the transfer
    // must reset QN to 0 instead of leaving the 7.
    f.QN = 7;
    f.uebernehmeOffenerKamin(k);
    QCOMPARE(f.Bezeichnung, QStringLiteral("Offener Kamin nach TROL 04/2010"));
    QCOMPARE(f.Typ, f.Bezeichnung);
    QCOMPARE(f.Typ4TAF, QStringLiteral("nach TROL 04/2010"));
    QCOMPARE(f.Art, QStringLiteral("Offener Kamin"));
    QCOMPARE(f.Brennstoff, 11);
    QCOMPARE(f.Mab, 0.0695);
    QCOMPARE(f.Tab, 80.0);
    QCOMPARE(f.Dp, 9.0);
    QCOMPARE(f.CO2, 1.0);
    // 0,5 m2 x 360 bzw. 540 m3/(h m2)
    QCOMPARE(f.Luftbedarf1, 180.0);
    QCOMPARE(f.Luftbedarf1Volllast, 180.0);
    QCOMPARE(f.Luftbedarf2, 270.0);
    QCOMPARE(f.Luftbedarf2Volllast, 270.0);
    QCOMPARE(f.QN, 0.0);
    QCOMPARE(f.QF, 0.0);
    QCOMPARE(f.Eta, 0.0);

    k.rechneVlb = false;
    k.rechneCO2 = false;   // ein Wert vom Benutzer: ohne "nach TROL"
    f.uebernehmeOffenerKamin(k);
    QCOMPARE(f.Bezeichnung, QStringLiteral("Offener Kamin"));
    QCOMPARE(f.Luftbedarf1, 999.0);
    QCOMPARE(f.Luftbedarf2, 999.0);
    QCOMPARE(f.Luftbedarf1Volllast, 999.0);
}

void TstFeuerstaette::ausdruckKurz()
{
    Feuerstaette f;
    f.Bezeichnung = QStringLiteral("M<br>X\nY");
    f.Brennstoff = 13;
    // Stored in kg/s but printed in g/s with a decimal comma: 0.012346 x 1000 = 12.346, printed as
    // 12,35.
    f.Mab = 0.012346;
    f.Tab = 250.04;
    f.StutzenForm = 0;
    f.StutzenAbm1 = 0.15;
    f.Dp = 12.346;
    // Must not appear in the result: without overpressure %weDp% prints Dp, here 12,35.
    f.Dpu = 40;
    f.Luftbedarf1 = 30.26;
    f.Luftbedarf2 = 45;
    // %weCO2% belongs to ausdruckLang only. The short version must leave the placeholder standing
    // as it is, and %weLuftBedarf% takes Luftbedarf1, not the 45 of Luftbedarf2.
    QString text = QStringLiteral("%weBezeichnung%|%weBrennstoff%|%weMab%|%weTab%|%weQuer%|%weDp%|"
                                  "%weLuftBedarf%|%weCO2%");
    f.ausdruckKurz(text);
    QCOMPARE(text, QStringLiteral("M<br>X<br>Y|Pellets|12,35|250|<b>rund 0,15</b> m|12,35|30,3|%weCO2%"));
}

void TstFeuerstaette::ausdruckLang()
{
    Feuerstaette f;
    f.Mab = 0.01;
    f.CO2 = 8.456;
    f.DhStutzen = 0.1504;
    f.FlaecheStutzen = 0.017671;
    f.UmfangStutzen = 0.47124;
    f.gaskonstanteAmStutzen = 295.26;
    f.DichteAmStutzen = 0.61234;
    f.WmAmStutzen = 1.236;
    f.r_h2o = 7.5;
    QString text = QStringLiteral("%weMab%|%weCO2%|%weDhStutzen%|%weFlaecheStutzen%|%weUmfangStutzen%|"
                                  "%wegaskon%|%weDichteAmStutzen%|%weWmAmStutzen%|%wer_h2o%");
    // Each placeholder has its own rounding: the area 0.017671 becomes 0,0177, the density 0.61234
    // becomes 0,612, and the mass flow comes out as 10 without trailing zeros.
    f.ausdruckLang(text);
    QCOMPARE(text, QStringLiteral("10|8,46|0,15|0,0177|0,471|295,3|0,612|1,24|7,5"));
}

void TstFeuerstaette::warmluftofen()
{
    Projekt *p = Projekt::instanz();
    p->wkoRaumModel.setArt(WKORaumModel::ArtHypokauste);
    // A reference, not a copy: the transfer takes fuel, CO2, QHE, QN and QF from the heat
    // generator of the project and only the rest from its argument. These values must therefore be
    // in the project before the call.
    Waermeerzeuger &we = p->waermeerzeuger;
    we = Waermeerzeuger();
    we.Brst = 12;
    we.BW = 0;
    we.CO2[0] = 8.5;
    we.QHE[0] = 4.0;
    we.QN[0] = 9.0;
    we.QF[0] = 11.0;

    WarmluftofenDaten d;
    d.Mab = 12.0;          // g/s
    d.Tab = 210;
    d.DpGesamt = 14;
    d.StutzenForm = 2;
    d.StutzenAbm1 = 0.2;
    d.StutzenAbm2 = 0.15;
    d.QNachheizGesamt = 2500;   // W

    Feuerstaette f;
    // Set beforehand because this transfer leaves the manufacturer alone, while the one for
    // Grundofen overwrites it with "Individuell".
    f.Hersteller = "vom Geraet";
    f.uebernehmeWarmluftofen(d);
    QCOMPARE(f.Art, QString("Hypokauste"));
    QCOMPARE(f.Brennstoff, 12);
    QCOMPARE(f.Mab, 0.012);
    QCOMPARE(f.Tab, 210.0);
    QCOMPARE(f.Dp, 14.0);
    QCOMPARE(f.StutzenForm, 2);
    QCOMPARE(f.CO2, 8.5);
    QCOMPARE(f.QN, 2.5 + 4.0);    // Nachheizflaeche 2500 W + Heizeinsatz 4 kW
    QCOMPARE(f.QF, 11.0);
    QCOMPARE(f.Eta, 80.0);
    QCOMPARE(f.Hersteller, QString("vom Geraet"));   // bleibt vom Geraet

    // Ohne keramische Zuege zaehlt die Nennleistung des Geraets
    we.keinkz = true;
    // The change to keinkz reaches this call through the project. QN is now the 9.0 of the device
    // instead of the sum 2.5 + 4.0 = 6.5.
    f.uebernehmeWarmluftofen(d);
    QCOMPARE(f.QN, 9.0);
    // Puts the shared project back, so that the tests running after this one do not meet the
    // Hypokauste or its device.
    p->wkoRaumModel.zuruecksetzen();
    we = Waermeerzeuger();
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstFeuerstaette)
#include "tst_feuerstaette.moc"
