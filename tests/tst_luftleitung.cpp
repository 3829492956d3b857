// Zuluftleitung und ihre Abschnitte: Vorgaben, Datei-Rumpf, alte Bloecke,
// Pruefung, Berichtsplatzhalter und die Uebernahme aus dem Luft-Abgas-System.

#include "kern/global.h"
#include "datensaetze/luftleitung.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "kern/textdatei.h"

#include <QtTest>

namespace {

// Texts collected by merkeMeldung in place of shown messages. The list outlives a single test, so
// init() empties it; without that a warning from one data row of uebernahmeLAS would count for the
// next.
QStringList meldungen;

// Has the signature Meldung::setzeAnzeige expects and keeps only the text. The kind and the first
// string are dropped because no test looks at them.
void merkeMeldung(Meldung::Art, const QString &, const QString &text)
{
    meldungen << text;
}

QStringList zeilen(const QString &text)
{
    // Gives the line list that ZLAbschnitt::lesen takes. The written body ends with a line feed,
    // so without SkipEmptyParts the list would end with an empty line. A "\r" is not removed here.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

Widerstand eintrag(int index, const QString &name, double wert)
{
    Widerstand w;
    w.Index = index;
    w.Bezeichnung = name;
    w.Wert = wert;
    return w;
}

// Ein Abschnitt, in dem jedes gespeicherte Feld einen eigenen Wert hat.
ZLAbschnitt vollerAbschnitt()
{
    // Every value set here differs from the default of a new section (Form 0, sizes 0, Werkstoff
    // 9, one channel, no resistances). A field that is skipped when writing, reading or resetting
    // therefore shows up in the comparison.
    ZLAbschnitt a;
    a.Form = 3;
    a.Seite1 = 0.225;
    a.Seite2 = 0.1125;
    a.FormAussenI = 2;
    a.FormInnenA = 1;
    a.Seite1InnenA = 0.0625;
    a.Seite2InnenA = 0.03125;
    // Deliberately has more than six significant digits: it is written as 12.3457 and so does not
    // survive a round trip. Tests that compare after reading set a shorter length.
    a.Laenge = 12.345678;
    a.Hoehe = 3.5;
    a.Rauhigkeit = 10;
    a.RauhigkeitInnenA = 4;
    a.AnzahlKanaele = 3;
    a.einzelWiderstaende.append(eintrag(12, QStringLiteral("Bogen 90°"), 0.35));
    // The order of appending counts: it decides the numbering Zeta0, Zeta1 in the file and the
    // order in the report text.
    a.einzelWiderstaende.append(eintrag(1000, QStringLiteral("Gitter"), 0.8));
    return a;
}

// Compares only what is entered and stored, not results such as PB or Dh, so it also fits sections
// that were already calculated. A failing QCOMPARE returns from this helper only: the test is
// marked as failed, but the calling function runs on. A new stored field must be added here and in
// vollerAbschnitt, otherwise the tests do not see it.
void vergleicheEingaben(const ZLAbschnitt &ist, const ZLAbschnitt &soll)
{
    QCOMPARE(ist.Form, soll.Form);
    QCOMPARE(ist.Seite1, soll.Seite1);
    QCOMPARE(ist.Seite2, soll.Seite2);
    QCOMPARE(ist.FormAussenI, soll.FormAussenI);
    QCOMPARE(ist.FormInnenA, soll.FormInnenA);
    QCOMPARE(ist.Seite1InnenA, soll.Seite1InnenA);
    QCOMPARE(ist.Seite2InnenA, soll.Seite2InnenA);
    QCOMPARE(ist.Laenge, soll.Laenge);
    QCOMPARE(ist.Hoehe, soll.Hoehe);
    QCOMPARE(ist.Rauhigkeit, soll.Rauhigkeit);
    QCOMPARE(ist.RauhigkeitInnenA, soll.RauhigkeitInnenA);
    QCOMPARE(ist.AnzahlKanaele, soll.AnzahlKanaele);
    QVERIFY(ist.einzelWiderstaende == soll.einzelWiderstaende);
}

// Rumpf eines neuen Abschnitts, Schluessel in der Reihenfolge der Datei
const char *const rumpfNeuerAbschnitt =
    "Form=0\nFormInnenA=0\nFormAussenI=0\nSeite1=0\nSeite2=0\nSeite1InnenA=0\n"
    "Seite2InnenA=0\nLaenge=0\nHoehe=0\nRauhigkeit=9\nRauhigkeitInnenA=9\n"
    "AnzahlKanaele=1\nZetaAnzahl=0\n";

} // namespace

// QtTest calls the private slots in the order of declaration and, for a slot with a partner ending
// in _data, once per row of that table. The tests share the global object, the project from
// Projekt::instanz() and the list meldungen. init() resets the last two, so no test may rely on
// what an earlier one left in them.
class TstLuftleitung : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests and sets up what stays the same for the whole run.
    void initTestCase();
    // Runs before each test function and also before each single data row.
    void init();

    void neueLeitungSchreiben();
    void abschnittErgebnisseZuruecksetzen();
    void leitungZuruecksetzen();
    void kopieren();

    void abschnittSchreiben();
    void abschnittHinUndZurueck();
    void leitungMehrererAbschnitteHinUndZurueck();
    void leitungAusDatei();
    void paralleleKanaele_data();
    void paralleleKanaele();
    void fehlenderAbschnittsblock();
    void abschnittsmarken_data();
    void abschnittsmarken();
    void abschnittLesenWerte_data();
    void abschnittLesenWerte();
    void alterRingspalt();
    void kanalzahlOhneSchluesselBleibt();
    void alteZulufttemperatur();
    void verstuemmelteDatei();
    void abschnittszahlBegrenzt_data();
    void abschnittszahlBegrenzt();
    void einzelabschnittAlt();

    void abschnittPruefen_data();
    void abschnittPruefen();
    void leitungPruefen();

    void querschnittPlatzhalter_data();
    void querschnittPlatzhalter();
    void widerstandPlatzhalter_data();
    void widerstandPlatzhalter();
    void eingabePlatzhalter();
    void ergebnisPlatzhalter();

    void uebernahmeLAS_data();
    void uebernahmeLAS();
    void uebernahmeLASQuerschnitte();

private:
    // As a member it is constructed together with the test object, so before initTestCase runs,
    // and it lives until the test object is destroyed.
    TestUmgebung umgebung;
};

void TstLuftleitung::initTestCase()
{
    // Must come first, since the next step already writes to the object. Nothing in this class
    // deletes it, so it lives until the end of the program.
    global = new Global;
    // Katalog mit einem bekannten Eintrag 40 fuer die Uebernahme
    global->RIniDir = testDaten(QStringLiteral("luftleitung_katalog"));
    // From here on messages go into the list instead of to the user. This is needed for an
    // unattended run, and it lets uebernahmeLAS check whether a warning came.
    Meldung::setzeAnzeige(merkeMeldung);
}

void TstLuftleitung::init()
{
    meldungen.clear();
    // The project is a single shared object. Tests such as uebernahmeLAS change its Bauart, its
    // LAS data and its Luftleitung, so each run has to start from the defaults.
    Projekt::instanz()->zuruecksetzen();
}

// ------------------------------------------------------------ Vorgaben

// Neue Leitung: nicht vorhanden, Art 0, zwei Abschnitte und zwei Kanaele
// als Vorgabe, ein Abschnitt rund ohne Masse, Werkstoff 9, ein Kanal.
void TstLuftleitung::neueLeitungSchreiben()
{
    const Luftleitung l;
    // The whole text is compared, so order of keys, line ends and tags are fixed. With Art 0 the
    // section tag carries no number, and only one block is written although AnzahlAbschnitte says
    // 2.
    QCOMPARE(l.schreiben(),
             QStringLiteral("<ZLGlobal>\nVorhanden=0\nArt=0\nAnzahlAbschnitte=2\nAnzahlKanaele=2\n"
                            "</ZLGlobal>\n<ZLAbschnitt>\n")
                 + QLatin1String(rumpfNeuerAbschnitt) + QStringLiteral("</ZLAbschnitt>\n"));
    // AnzahlAbschnitte is a default for later, not the number of sections present: a new line
    // holds section 0 only.
    QCOMPARE(l.abschnitte.keys(), QList<int>{0});
    QCOMPARE(l.Volumenstrom, 0.0);
    QCOMPARE(l.Druckverlust, 0.0);
    QVERIFY(l.fehlerText.isEmpty());

    // These values do not appear in the file body, so the text comparison above cannot cover them.
    const ZLAbschnitt a;
    QCOMPARE(a.zetaQuerText, QStringLiteral("Quer.Änd."));
    QCOMPARE(a.zetaQuer, 0.0);
    QCOMPARE(a.PB, 0.0);
    QCOMPARE(a.temperatur1, 0.0);
    QCOMPARE(a.mittlereTemperatur, 0.0);
}

void TstLuftleitung::abschnittErgebnisseZuruecksetzen()
{
    ZLAbschnitt a = vollerAbschnitt();
    // All results get a value other than 0 first; otherwise the check after the reset would pass
    // even if nothing was reset.
    a.zetaQuer = 0.4;
    a.zetaQuerText = QStringLiteral("Eintritt");
    a.Dh = 0.1; a.Flaeche = 0.2; a.Umfang = 0.3; a.w_luft = 0.4; a.ro_luft = 1.2;
    a.dyn_vis = 1.8e-5; a.reynolds = 5000; a.psi_rauh = 0.03; a.PB = 2.5;
    a.Volumenstrom = 40; a.Auftrieb = 1.5;
    a.temperatur1 = 20; a.temperatur2 = 60; a.mittlereTemperatur = 40;
    a.ergebnisseZuruecksetzen();

    // One loop over all results that must be 0. A new result field of the section has to be added
    // to this list and to the assignments above.
    for (double x : {a.zetaQuer, a.Dh, a.Flaeche, a.Umfang, a.w_luft, a.ro_luft, a.dyn_vis,
                     a.reynolds, a.psi_rauh, a.PB, a.Volumenstrom, a.Auftrieb})
        QCOMPARE(x, 0.0);
    // The label does not become empty but returns to its default text, which the report prints in
    // front of the value of zetaQuer.
    QCOMPARE(a.zetaQuerText, QStringLiteral("Quer.Änd."));
    // Temperaturen des Warmluftkanals und Eingaben bleiben
    QCOMPARE(a.temperatur1, 20.0);
    QCOMPARE(a.temperatur2, 60.0);
    QCOMPARE(a.mittlereTemperatur, 40.0);
    // A second full section serves as the reference, so each input has to come through the reset
    // unchanged.
    vergleicheEingaben(a, vollerAbschnitt());
}

// Zuruecksetzen laesst Druckverlust und fehlerText stehen.
void TstLuftleitung::leitungZuruecksetzen()
{
    // Every member is moved away from its default, then all of them are expected back at it,
    // Druckverlust and fehlerText included.
    Luftleitung l;
    l.Vorhanden = true;
    l.Art = 1;
    l.AnzahlAbschnitte = 4;
    l.AnzahlKanaele = 7;
    l.Volumenstrom = 30;
    l.Druckverlust = 12.5;
    l.fehlerText = QStringLiteral("alt");
    l.abschnitt(0) = vollerAbschnitt();
    // Access by index creates a missing section, and the indices may have gaps: here 0 and 3 exist
    // without 1 and 2. After the reset only a fresh section 0 may be left.
    l.abschnitt(3) = vollerAbschnitt();
    l.zuruecksetzen();

    QCOMPARE(l.Vorhanden, false);
    QCOMPARE(l.Art, 0);
    QCOMPARE(l.AnzahlAbschnitte, 2);
    QCOMPARE(l.AnzahlKanaele, 2);
    QCOMPARE(l.Volumenstrom, 0.0);
    QCOMPARE(l.Druckverlust, 0.0);
    QCOMPARE(l.fehlerText, QString());
    QCOMPARE(l.abschnitte.keys(), QList<int>{0});
    vergleicheEingaben(l.abschnitte.value(0), ZLAbschnitt());
}

// Kopiert werden nur die Abschnitte in Gebrauch; Ergebnisse der Leitung und
// fehlerText bleiben beim Ziel.
void TstLuftleitung::kopieren()
{
    Luftleitung quelle;
    quelle.Vorhanden = true;
    quelle.Art = 1;
    quelle.AnzahlAbschnitte = 3;
    quelle.AnzahlKanaele = 5;
    quelle.Volumenstrom = 50;
    quelle.Druckverlust = 8;
    quelle.fehlerText = QStringLiteral("Quelle");
    // Four sections are created while AnzahlAbschnitte is 3, so index 3 is present but not in use
    // and must not reach the copy. The lengths 10 to 13 tell the sections apart.
    for (int i = 0; i < 4; ++i) {
        quelle.abschnitt(i) = vollerAbschnitt();
        quelle.abschnitt(i).Laenge = 10 + i;
    }
    quelle.abschnitt(1).PB = 3.5;   // Ergebnisse eines Abschnitts reisen mit

    Luftleitung ziel;
    ziel.fehlerText = QStringLiteral("Ziel");
    ziel.Druckverlust = 1;
    // A section that exists only in the target. It must be gone after the assignment, because the
    // sections are replaced and not merged.
    ziel.abschnitt(4).Laenge = 99;
    ziel = quelle;
    QCOMPARE(ziel.Vorhanden, true);
    QCOMPARE(ziel.Art, 1);
    QCOMPARE(ziel.AnzahlAbschnitte, 3);
    QCOMPARE(ziel.AnzahlKanaele, 5);
    QCOMPARE(ziel.abschnitte.keys(), (QList<int>{0, 1, 2}));
    // Section 2 of the source has the length 10 + 2 = 12, which shows that the index is kept while
    // copying.
    QCOMPARE(ziel.abschnitte.value(2).Laenge, 12.0);
    QCOMPARE(ziel.abschnitte.value(1).PB, 3.5);
    QCOMPARE(ziel.fehlerText, QStringLiteral("Ziel"));
    QCOMPARE(ziel.Druckverlust, 1.0);
    QCOMPARE(ziel.Volumenstrom, 0.0);

    // Kopie durch Konstruktion verhaelt sich wie die Zuweisung
    const Luftleitung kopie(quelle);
    QCOMPARE(kopie.abschnitte.keys(), (QList<int>{0, 1, 2}));
    // Equal text although the source holds one section more: schreiben() also leaves out sections
    // that are not in use.
    QCOMPARE(kopie.schreiben(), quelle.schreiben());

    // Art 0: nur Abschnitt 0
    quelle.Art = 0;
    // AnzahlAbschnitte is still 3 here, but with Art 0 it does not count. The sections 1 and 2
    // left in the target by the earlier copy must disappear.
    ziel = quelle;
    QCOMPARE(ziel.abschnitte.keys(), QList<int>{0});

    // Art 1 ohne Abschnitte: die Kopie hat keine; der naechste Zugriff legt einen an
    quelle.Art = 1;
    // With Art 1 the number is taken literally, so 0 really means no section. Code that works on a
    // copy must not assume that section 0 exists.
    quelle.AnzahlAbschnitte = 0;
    ziel = quelle;
    QVERIFY(ziel.abschnitte.isEmpty());
    vergleicheEingaben(ziel.abschnitt(0), ZLAbschnitt());
    QCOMPARE(ziel.abschnitte.keys(), QList<int>{0});

    // Zuweisung an sich selbst verliert keinen Abschnitt
    Luftleitung selbst;
    selbst.Art = 1;
    selbst.AnzahlAbschnitte = 2;
    selbst.abschnitt(1).Laenge = 4;
    // Through the reference, source and target of the assignment are the same object. An
    // assignment that empties its sections before copying would destroy its own source here.
    Luftleitung &ref = selbst;
    selbst = ref;
    // Only section 1 was accessed above; section 0 comes from the construction of the line.
    QCOMPARE(selbst.abschnitte.keys(), (QList<int>{0, 1}));
    QCOMPARE(selbst.abschnitte.value(1).Laenge, 4.0);
}

// ------------------------------------------------------------ Datei

// Reihenfolge und Zahlenformat des Abschnittsrumpfs: sechs gueltige Ziffern,
// "." als Dezimalzeichen; Einzelwiderstaende als "Index#Name#Wert".
void TstLuftleitung::abschnittSchreiben()
{
    // Fixes the text of the body byte by byte. 12.345678 becomes 12.3457, and the resistances
    // follow their count as Zeta0 and Zeta1. The body has no tags; those are added by
    // Luftleitung::schreiben.
    QCOMPARE(vollerAbschnitt().schreiben(),
             QStringLiteral("Form=3\nFormInnenA=1\nFormAussenI=2\nSeite1=0.225\nSeite2=0.1125\n"
                            "Seite1InnenA=0.0625\nSeite2InnenA=0.03125\nLaenge=12.3457\nHoehe=3.5\n"
                            "Rauhigkeit=10\nRauhigkeitInnenA=4\nAnzahlKanaele=3\nZetaAnzahl=2\n"
                            "Zeta0=12#Bogen 90°#0.35\nZeta1=1000#Gitter#0.8\n"));
}

void TstLuftleitung::abschnittHinUndZurueck()
{
    ZLAbschnitt soll = vollerAbschnitt();
    soll.Laenge = 12.5;   // sechs Ziffern reichen fuer den Vergleich
    ZLAbschnitt ist;
    // lesen returns 0 here. The target is a new section, so each value that matches afterwards
    // must have come from the text.
    QCOMPARE(ist.lesen(zeilen(soll.schreiben())), 0);
    vergleicheEingaben(ist, soll);

    // Windows-Zeilenenden und Leerraum um die Werte stoeren nicht
    ZLAbschnitt crlf;
    // The three lines put the extra characters in different places: at the end, on both sides of
    // the value, and as a tab in front of it. The numbers must be read all the same, not fall back
    // to 0.
    crlf.lesen(QStringList{QStringLiteral("Form=2\r"), QStringLiteral("Seite1= 0.3 \r"),
                           QStringLiteral("Laenge=\t4\r")});
    QCOMPARE(crlf.Form, 2);
    QCOMPARE(crlf.Seite1, 0.3);
    QCOMPARE(crlf.Laenge, 4.0);
}

// Art 1 mit drei Abschnitten: drei Bloecke ab 0; ein vierter Abschnitt im
// Speicher wird nicht geschrieben.
void TstLuftleitung::leitungMehrererAbschnitteHinUndZurueck()
{
    Luftleitung l;
    l.Vorhanden = true;
    l.Art = 1;
    l.AnzahlAbschnitte = 3;
    l.AnzahlKanaele = 2;
    // Section 3 lies beyond AnzahlAbschnitte = 3 and must not show up in the text. Form and Laenge
    // depend on the index, so blocks that were swapped would be noticed.
    for (int i = 0; i < 4; ++i) {
        l.abschnitt(i) = vollerAbschnitt();
        l.abschnitt(i).Laenge = 1.5 + i;
        l.abschnitt(i).Form = i;
    }
    const QString text = l.schreiben();
    QVERIFY(text.startsWith(QStringLiteral(
        "<ZLGlobal>\nVorhanden=1\nArt=1\nAnzahlAbschnitte=3\nAnzahlKanaele=2\n</ZLGlobal>\n<ZLAbschnitt0>\nForm=0\n")));
    for (int i = 0; i < 3; ++i) {
        // Art 1 numbers the tags from 0. Opening and closing tag must each occur exactly once per
        // section in use.
        QCOMPARE(text.count(QStringLiteral("<ZLAbschnitt%1>\n").arg(i)), 1);
        QCOMPARE(text.count(QStringLiteral("</ZLAbschnitt%1>\n").arg(i)), 1);
    }
    QVERIFY(!text.contains(QStringLiteral("ZLAbschnitt3")));
    // The tag without a number belongs to a line with a single section and must not appear beside
    // the numbered ones.
    QVERIFY(!text.contains(QStringLiteral("<ZLAbschnitt>")));
    QVERIFY(text.endsWith(QStringLiteral("</ZLAbschnitt2>\n")));

    // so wie das Projekt es uebergibt: ganzer Block mit Tags
    Luftleitung gelesen;
    // Druckverlust is not part of the file. The 7 set before reading shows below whether lesen
    // leaves it alone.
    gelesen.Druckverlust = 7;
    gelesen.lesen(QStringLiteral("<Luftleitung>\n") + text + QStringLiteral("</Luftleitung>\n"));
    QCOMPARE(gelesen.Vorhanden, true);
    QCOMPARE(gelesen.Art, 1);
    QCOMPARE(gelesen.AnzahlAbschnitte, 3);
    QCOMPARE(gelesen.AnzahlKanaele, 2);
    QCOMPARE(gelesen.abschnitte.keys(), (QList<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i)
        vergleicheEingaben(gelesen.abschnitte.value(i), l.abschnitte.value(i));
    QCOMPARE(gelesen.Druckverlust, 7.0);   // Ergebnis bleibt beim Lesen
    // Writing again what was read must give the same text. This also covers values of the header
    // that are not compared one by one.
    QCOMPARE(gelesen.schreiben(), text);
}

// Ein Block, wie ihn eine Projektdatei enthaelt (Windows-1252), mit einem
// ueberzaehligen vierten Abschnitt, der nicht gelesen wird.
void TstLuftleitung::leitungAusDatei()
{
    bool ok = false;
    // The file is decoded on reading. The names with "°" and "ü" checked further down would be
    // wrong if the wrong encoding were used.
    const QString text = leseTextDatei(testDaten(QStringLiteral("luftleitung_drei_abschnitte.zef")), &ok);
    QVERIFY(ok);
    Luftleitung l;
    l.lesen(text);
    QCOMPARE(l.Vorhanden, true);
    QCOMPARE(l.Art, 1);
    QCOMPARE(l.AnzahlAbschnitte, 3);
    QCOMPARE(l.AnzahlKanaele, 4);
    QCOMPARE(l.abschnitte.keys(), (QList<int>{0, 1, 2}));

    const ZLAbschnitt a0 = l.abschnitte.value(0);
    QCOMPARE(a0.Seite1, 0.125);
    QCOMPARE(a0.Laenge, 2.5);
    QCOMPARE(a0.Hoehe, 1.0);
    QCOMPARE(a0.Rauhigkeit, 3);
    QCOMPARE(a0.einzelWiderstaende.count(), 2);
    QCOMPARE(a0.einzelWiderstaende.at(0).Bezeichnung, QStringLiteral("Bogen 90°"));
    // The sum of the section's own resistances, 0.35 + 0.8 = 1.15. zetaQuer is 0 after reading and
    // adds nothing.
    QCOMPARE(a0.summeZeta(), 0.35 + 0.8);

    const ZLAbschnitt a1 = l.abschnitte.value(1);
    QCOMPARE(a1.Form, 2);
    QCOMPARE(a1.Seite2, 0.1);
    QCOMPARE(a1.AnzahlKanaele, 2);   // Art 1: die Zahl des Abschnitts gilt

    // A section with Form 4 describes two pipes: FormAussenI, Seite1 and Seite2 belong to the
    // outer one, the fields ending in InnenA to the inner one. All of them must arrive separately.
    const ZLAbschnitt a2 = l.abschnitte.value(2);
    QCOMPARE(a2.Form, 4);
    QCOMPARE(a2.FormInnenA, 1);
    QCOMPARE(a2.FormAussenI, 2);
    QCOMPARE(a2.Seite1, 0.3);
    QCOMPARE(a2.Seite2, 0.25);
    QCOMPARE(a2.Seite1InnenA, 0.15);
    QCOMPARE(a2.RauhigkeitInnenA, 2);
    QCOMPARE(a2.einzelWiderstaende.at(0).Bezeichnung, QStringLiteral("Einführung"));
}

// Art 2: die Kanalzahl der Leitung gilt fuer Abschnitt 0, mindestens 1.
void TstLuftleitung::paralleleKanaele_data()
{
    QTest::addColumn<QString>("kanaeleLeitung");
    QTest::addColumn<int>("kanaeleAbschnitt");
    QTest::newRow("drei") << QStringLiteral("3") << 3;
    QTest::newRow("null") << QStringLiteral("0") << 1;
    QTest::newRow("negativ") << QStringLiteral("-4") << 1;
    // An empty string stands for a header without the key. The number of the line is then read as
    // 0 and raised to 1 for the section, just like a written 0.
    QTest::newRow("fehlt") << QString() << 1;
}

void TstLuftleitung::paralleleKanaele()
{
    QFETCH(QString, kanaeleLeitung);
    QFETCH(int, kanaeleAbschnitt);
    QString text = QStringLiteral("<ZLGlobal>\nVorhanden=1\nArt=2\n");
    if (!kanaeleLeitung.isEmpty())
        text += QStringLiteral("AnzahlKanaele=%1\n").arg(kanaeleLeitung);
    // The 7 in the block is bait: with Art 2 the number of the line wins. For "drei" section 0
    // ends up with 3 channels, for "negativ" with 1, never with 7.
    text += QStringLiteral("</ZLGlobal>\n<ZLAbschnitt>\nForm=0\nSeite1=0.1\nAnzahlKanaele=7\n</ZLAbschnitt>\n");
    Luftleitung l;
    l.lesen(text);
    QCOMPARE(l.Art, 2);
    QCOMPARE(l.abschnitte.keys(), QList<int>{0});
    QCOMPARE(l.abschnitte.value(0).AnzahlKanaele, kanaeleAbschnitt);
    // Only the number of channels is overridden; the rest of the block is read as usual.
    QCOMPARE(l.abschnitte.value(0).Seite1, 0.1);
}

// Die Marken eines Abschnitts gelten gleich wie geschrieben; ein "<" in
// einem Wert davor ist keine
void TstLuftleitung::abschnittsmarken_data()
{
    QTest::addColumn<QString>("abschnitt");
    QTest::newRow("wie geschrieben") << QStringLiteral("<ZLAbschnitt>\nSeite1=0.25\n</ZLAbschnitt>\n");
    QTest::newRow("klein") << QStringLiteral("<zlabschnitt>\nSeite1=0.25\n</zlabschnitt>\n");
    // The closing tag is the last thing in the text here, without a line feed after it. The block
    // must still be found and read in full.
    QTest::newRow("gross, ohne letztes Zeilenende") << QStringLiteral("<ZLABSCHNITT>\nSeite1=0.25\n</ZLABSCHNITT>");
    QTest::newRow("gemischt") << QStringLiteral("<zlABSCHNITT>\nSeite1=0.25\n</ZLabschnitt>\n");
}

void TstLuftleitung::abschnittsmarken()
{
    QFETCH(QString, abschnitt);
    Luftleitung l;
    // The value of Hersteller holds a tag that lacks its last letter and a lone "<" at the end of
    // the line. A search that stops at the first "<" or accepts a partial name would start the
    // section in the wrong place.
    l.lesen(QStringLiteral("<ZLGlobal>\nVorhanden=1\nArt=2\nHersteller=a <ZLAbschnit b<\n</ZLGlobal>\n") + abschnitt);
    QCOMPARE(l.abschnitte.keys(), QList<int>{0});
    QCOMPARE(l.abschnitte.value(0).Seite1, 0.25);
}

// Ein fehlender Block gibt einen Abschnitt aus Nullen: rund, Werkstoff 0,
// ein Kanal aus den Vorgaben.
void TstLuftleitung::fehlenderAbschnittsblock()
{
    Luftleitung l;
    // The header promises two sections, but only block 0 follows. Section 1 must be created
    // nevertheless, so that the indices match AnzahlAbschnitte.
    l.lesen(QStringLiteral("<ZLGlobal>\nVorhanden=1\nArt=1\nAnzahlAbschnitte=2\n</ZLGlobal>\n"
                           "<ZLAbschnitt0>\nForm=1\nSeite1=0.2\nLaenge=3\n</ZLAbschnitt0>\n"));
    QCOMPARE(l.abschnitte.keys(), (QList<int>{0, 1}));
    QCOMPARE(l.AnzahlKanaele, 0);   // fehlender Schluessel im Kopf: 0
    // Reading a missing block is not the same as a new section: Rauhigkeit is 0 here instead of 9,
    // because absent keys are read as 0. AnzahlKanaele is the exception and keeps the 1 from the
    // defaults.
    const ZLAbschnitt leer = l.abschnitte.value(1);
    QCOMPARE(leer.Form, 0);
    QCOMPARE(leer.Seite1, 0.0);
    QCOMPARE(leer.Laenge, 0.0);
    QCOMPARE(leer.Rauhigkeit, 0);
    QCOMPARE(leer.RauhigkeitInnenA, 0);
    QCOMPARE(leer.AnzahlKanaele, 1);
    QVERIFY(leer.einzelWiderstaende.isEmpty());
    // Abschnitt 0 ohne "Rauhigkeit": 0, nicht die Vorgabe 9
    QCOMPARE(l.abschnitte.value(0).Rauhigkeit, 0);
    QCOMPARE(l.abschnitte.value(0).Form, 1);
}

// Einzelne Werte eines Abschnittsblocks: Unlesbares gibt 0, ein Werkstoff
// ausserhalb der Tabelle den Vorgabewerkstoff 9.
void TstLuftleitung::abschnittLesenWerte_data()
{
    // Each row supplies one line of a block. Where it sets Seite1, Rauhigkeit is missing and
    // expected as 0, and the other way round.
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("seite1");
    QTest::addColumn<int>("rauhigkeit");
    QTest::newRow("Punkt") << QStringLiteral("Seite1=0.15") << 0.15 << 0;
    // The file format knows only the point. A comma makes the whole value unreadable; it is not
    // cut off at 0 and not converted to 0.15.
    QTest::newRow("Dezimalkomma") << QStringLiteral("Seite1=0,15") << 0.0 << 0;
    QTest::newRow("nan") << QStringLiteral("Seite1=nan") << 0.0 << 0;
    QTest::newRow("inf") << QStringLiteral("Seite1=inf") << 0.0 << 0;
    // Too large for a double. It must count as unreadable and not enter the calculation as
    // infinity.
    QTest::newRow("ueberlauf") << QStringLiteral("Seite1=1e999") << 0.0 << 0;
    QTest::newRow("leer") << QStringLiteral("Seite1=") << 0.0 << 0;
    QTest::newRow("Werkstoff 10") << QStringLiteral("Rauhigkeit=10") << 0.0 << 10;
    // The valid numbers run from 0 to 10, so 11 is the first one beyond the end and 10 in the row
    // above the last one that is kept.
    QTest::newRow("Werkstoff 11") << QStringLiteral("Rauhigkeit=11") << 0.0 << 9;
    QTest::newRow("Werkstoff -1") << QStringLiteral("Rauhigkeit=-1") << 0.0 << 9;
    // Text gives 0 and not 9: unreadable input becomes the number 0 first, and 0 is a valid
    // Werkstoff. Only a readable number outside the range leads to 9.
    QTest::newRow("Werkstoff Text") << QStringLiteral("Rauhigkeit=Glas") << 0.0 << 0;
    QTest::newRow("Werkstoff 2.5") << QStringLiteral("Rauhigkeit=2.5") << 0.0 << 0;
}

void TstLuftleitung::abschnittLesenWerte()
{
    QFETCH(QString, zeile);
    QFETCH(double, seite1);
    QFETCH(int, rauhigkeit);
    // Starts from a filled section, so that a 0 afterwards proves the value was overwritten and
    // not merely never set.
    ZLAbschnitt a = vollerAbschnitt();
    // The key FormInnenA marks the block as the newer format. Without it the rules for old blocks
    // would apply, which alterRingspalt tests.
    a.lesen(QStringList{QStringLiteral("FormInnenA=0"), zeile});
    QCOMPARE(a.Seite1, seite1);
    QVERIFY(qIsFinite(a.Seite1));
    QCOMPARE(a.Rauhigkeit, rauhigkeit);
    // immer gelesene Schluessel, die fehlen: 0
    QCOMPARE(a.Form, 0);
    QCOMPARE(a.Laenge, 0.0);
    QCOMPARE(a.Hoehe, 0.0);
}

// Alter Ringspalt (ohne "FormInnenA"): Seite1 war der Aussendurchmesser des
// Innenrohrs, Seite2 der Innendurchmesser des Aussenrohrs.
void TstLuftleitung::alterRingspalt()
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten(QStringLiteral("luftleitung_alter_ringspalt.txt")), &ok);
    QVERIFY(ok);
    // The section is filled beforehand, so leftovers of the old inner pipe (0.0625 and 0.03125)
    // would be noticed if the conversion did not replace them.
    ZLAbschnitt a = vollerAbschnitt();
    a.lesen(zeilen(text));
    QCOMPARE(a.Form, 4);
    // The two diameters change places in the data: the old Seite1 of 0.1 becomes Seite1InnenA, the
    // old Seite2 of 0.2 becomes Seite1. Both pipes are round, hence Form 0 for each and 0 for both
    // second sides.
    QCOMPARE(a.Seite1InnenA, 0.1);
    QCOMPARE(a.Seite1, 0.2);
    QCOMPARE(a.FormInnenA, 0);
    QCOMPARE(a.FormAussenI, 0);
    QCOMPARE(a.Seite2InnenA, 0.0);
    QCOMPARE(a.Seite2, 0.0);
    QCOMPARE(a.Rauhigkeit, 6);
    // The old block has one Werkstoff only, so the inner pipe takes over the 6 of the section.
    QCOMPARE(a.RauhigkeitInnenA, 6);
    QCOMPARE(a.Laenge, 3.0);
    QCOMPARE(a.einzelWiderstaende.count(), 1);
    // ohne Ringspalt bleiben die Masse, nur der Werkstoff des Innenrohrs folgt
    ZLAbschnitt rund = vollerAbschnitt();
    // FormInnenA is missing here too, but Form is not 4. The sides must then stay where they are,
    // and Seite1InnenA keeps the 0.0625 it had before reading.
    rund.lesen(QStringList{QStringLiteral("Form=0"), QStringLiteral("Seite1=0.1"),
                           QStringLiteral("Seite2=0.2"), QStringLiteral("Rauhigkeit=5")});
    QCOMPARE(rund.Seite1, 0.1);
    QCOMPARE(rund.Seite2, 0.2);
    QCOMPARE(rund.RauhigkeitInnenA, 5);
    QCOMPARE(rund.Seite1InnenA, vollerAbschnitt().Seite1InnenA);
}

void TstLuftleitung::kanalzahlOhneSchluesselBleibt()
{
    // Unlike the keys that fall back to 0, a missing AnzahlKanaele leaves the current value: 1 in
    // a new section, 3 in one that was set to 3. A present key replaces it, as the 5 shows.
    ZLAbschnitt neu;
    neu.lesen(QStringList{QStringLiteral("Form=0")});
    QCOMPARE(neu.AnzahlKanaele, 1);
    ZLAbschnitt drei;
    drei.AnzahlKanaele = 3;
    drei.lesen(QStringList{QStringLiteral("Form=0")});
    QCOMPARE(drei.AnzahlKanaele, 3);
    drei.lesen(QStringList{QStringLiteral("AnzahlKanaele=5")});
    QCOMPARE(drei.AnzahlKanaele, 5);
}

// Der alte Schluessel setzt die Zulufttemperatur der uebergebenen
// Umgebungsdaten (die des lesenden Projekts); ohne Angabe nie die des
// offenen Projekts. Der Abschnitt bleibt davon unberuehrt.
void TstLuftleitung::alteZulufttemperatur()
{
    Projekt *p = Projekt::instanz();
    // The 20 is a marker for the open project. It must survive every call below, whichever
    // temperature the blocks contain.
    p->umgebung.Zulufttemperatur = 20;
    const QStringList block{QStringLiteral("Form=0"), QStringLiteral("Seite1=0.1"),
                            QStringLiteral("Zulufttemperatur=15")};
    ZLAbschnitt a;
    // No Umgebung is passed, so the 15 from the block has no target and is dropped.
    a.lesen(block);
    QCOMPARE(p->umgebung.Zulufttemperatur, 20.0);
    QCOMPARE(a.Seite1, 0.1);
    // The old key is only read. Once the section is written again, it no longer appears in the
    // file.
    QVERIFY(!a.schreiben().contains(QStringLiteral("Zulufttemperatur")));

    p->umgebung.Zulufttemperatur = 20;
    Umgebung andere;
    andere.Zulufttemperatur = 0;
    ZLAbschnitt b;
    // With a target given, the value goes there and only there: andere changes from 0 to 12.5
    // while the project keeps its 20.
    b.lesen(QStringList{QStringLiteral("Zulufttemperatur=12.5")}, &andere);
    QCOMPARE(andere.Zulufttemperatur, 12.5);
    QCOMPARE(p->umgebung.Zulufttemperatur, 20.0);

    // ohne den Schluessel bleibt die Temperatur
    ZLAbschnitt c;
    c.lesen(QStringList{QStringLiteral("Form=1")});
    QCOMPARE(p->umgebung.Zulufttemperatur, 20.0);
}

// Eine von Hand verdorbene Datei: riesige Abschnittszahl, "nan", "inf",
// Werkstoffe ausserhalb der Tabelle, riesige Widerstandszahl. Nichts darf
// abstuerzen oder riesige Listen anlegen.
void TstLuftleitung::verstuemmelteDatei()
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten(QStringLiteral("luftleitung_verstuemmelt.zef")), &ok);
    QVERIFY(ok);
    Luftleitung l;
    l.lesen(text);
    QCOMPARE(l.Vorhanden, false);   // "ja" ist keine Zahl
    QCOMPARE(l.Art, 1);
    // The number in the file is cut to the limit before sections are created. Only then do the
    // loops over the sections stay short, whatever the file says.
    QCOMPARE(l.AnzahlAbschnitte, Luftleitung::maxAbschnitte);
    QCOMPARE(l.AnzahlKanaele, 0);
    QCOMPARE(l.abschnitte.keys(), (QList<int>{0, 1, 2, 3, 4}));
    const ZLAbschnitt a = l.abschnitte.value(0);
    QCOMPARE(a.Seite1, 0.0);
    QCOMPARE(a.Laenge, 0.0);
    QCOMPARE(a.Hoehe, 0.0);
    // Werkstoffe outside the table come back as 9, a number that can be used as an index. The
    // sizes with unreadable values are 0.
    QCOMPARE(a.Rauhigkeit, 9);
    QCOMPARE(a.RauhigkeitInnenA, 9);
    QCOMPARE(a.AnzahlKanaele, 0);
    // The number of entries must follow the lines that are really there, not ZetaAnzahl. A loop up
    // to the written number would create a huge list.
    QVERIFY(a.einzelWiderstaende.count() <= 12);   // nicht mehr als Zeilen im Block
    QCOMPARE(a.einzelWiderstaende.at(0).Bezeichnung, QStringLiteral("A"));
    // Abschnitt 7 liegt hinter der Grenze und wird nicht gelesen
    QCOMPARE(l.abschnitte.value(4).Form, 0);

    // was geschrieben wird, liest sich wieder gleich
    Luftleitung wieder;
    // After the first reading all values are within their limits, so a second pass through writing
    // and reading must not change anything.
    wieder.lesen(l.schreiben());
    QCOMPARE(wieder.schreiben(), l.schreiben());
    // The result is of no interest; the check only has to get through the values read from the
    // damaged file.
    l.pruefen();
}

// "AnzahlAbschnitte" aus der Datei wird auf 0 bis 5 begrenzt.
void TstLuftleitung::abschnittszahlBegrenzt_data()
{
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("fuenf") << QStringLiteral("5") << 5;
    QTest::newRow("sechs") << QStringLiteral("6") << 5;
    // Not cut to 5 like the 6 above: the number does not fit into an int, counts as unreadable and
    // becomes 0.
    QTest::newRow("sehr gross") << QStringLiteral("99999999999999") << 0;   // keine Zahl im int-Bereich
    QTest::newRow("negativ") << QStringLiteral("-3") << 0;
    QTest::newRow("Text") << QStringLiteral("drei") << 0;
    QTest::newRow("null") << QStringLiteral("0") << 0;
}

void TstLuftleitung::abschnittszahlBegrenzt()
{
    QFETCH(QString, wert);
    QFETCH(int, anzahl);
    Luftleitung l;
    // The text has no section blocks at all. Sections are created from the number alone, so the
    // size of the list shows the limited value directly.
    l.lesen(QStringLiteral("<ZLGlobal>\nArt=1\nAnzahlAbschnitte=%1\n</ZLGlobal>\n").arg(wert));
    QCOMPARE(l.AnzahlAbschnitte, anzahl);
    QCOMPARE(l.abschnitte.size(), anzahl);
    // Only the beginning of the closing tag is searched for, so that tags with any number are
    // counted.
    QCOMPARE(l.schreiben().count(QStringLiteral("</ZLAbschnitt")), anzahl);
}

void TstLuftleitung::einzelabschnittAlt()
{
    // The line gets values of a longer one first. Reading a single old block must discard them:
    // Art, both numbers and section 3 return to the defaults, and only section 0 is filled from
    // the lines.
    Luftleitung l;
    l.Art = 1;
    l.AnzahlKanaele = 6;
    l.AnzahlAbschnitte = 4;
    l.abschnitt(3).Laenge = 9;
    QCOMPARE(l.lesenEinzelabschnitt(QStringList{QStringLiteral("Form=1"), QStringLiteral("Seite1=0.14"),
                                                QStringLiteral("Laenge=2")}),
             0);
    // Set by the reading itself, as the block has no such key: if there is a section, the line
    // counts as present.
    QCOMPARE(l.Vorhanden, true);
    QCOMPARE(l.Art, 0);
    QCOMPARE(l.AnzahlKanaele, 2);
    QCOMPARE(l.AnzahlAbschnitte, 2);
    QCOMPARE(l.abschnitte.keys(), QList<int>{0});
    QCOMPARE(l.abschnitte.value(0).Form, 1);
    QCOMPARE(l.abschnitte.value(0).Seite1, 0.14);
    QCOMPARE(l.abschnitte.value(0).AnzahlKanaele, 1);
}

// ------------------------------------------------------------ Pruefung

void TstLuftleitung::abschnittPruefen_data()
{
    // The columns follow the order in which the rows are filled: outer or single pipe, inner pipe,
    // FormAussenI, then length and height. An empty text means that no error is expected.
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("seite1");
    QTest::addColumn<double>("seite2");
    QTest::addColumn<int>("formInnen");
    QTest::addColumn<double>("seite1Innen");
    QTest::addColumn<double>("seite2Innen");
    QTest::addColumn<int>("formAussen");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<QString>("text");

    // Texts are compared exactly, with their order and line ends. The messages about missing
    // values end with a line feed; those about the size of the pipes and the Fallhöhe do not.
    QTest::newRow("neu rund") << 0 << 0.0 << 0.0 << 0 << 0.0 << 0.0 << 0 << 0.0 << 0.0
                              << QStringLiteral("die lichte Weite 1 fehlt\ndie gestreckte Länge fehlt\n");
    QTest::newRow("vollstaendig") << 0 << 0.15 << 0.0 << 0 << 0.0 << 0.0 << 0 << 3.0 << 1.0 << QString();
    QTest::newRow("rechteckig ohne Seite 2") << 2 << 0.2 << 0.0 << 0 << 0.0 << 0.0 << 0 << 3.0 << 0.0
                                             << QStringLiteral("die lichte Weite 2 fehlt\n");
    QTest::newRow("oval ohne Seite 2") << 3 << 0.2 << 0.0 << 0 << 0.0 << 0.0 << 0 << 3.0 << 0.0
                                       << QStringLiteral("die lichte Weite 2 fehlt\n");
    QTest::newRow("quadratisch braucht keine Seite 2") << 1 << 0.2 << 0.0 << 0 << 0.0 << 0.0 << 0 << 3.0 << 0.0
                                                        << QString();
    // With Form 4 other wording applies, and the inner pipe is reported before the outer one. Two
    // sizes of 0 also fail the comparison of the pipes, because the outer one has to be really
    // larger.
    QTest::newRow("Ringspalt leer")
        << 4 << 0.0 << 0.0 << 0 << 0.0 << 0.0 << 0 << 0.0 << 0.0
        << QStringLiteral("Außendurchmesser Innenrohr fehlt\nInnendurchmesser Außenrohr fehlt\n"
                          "Das Außenrohr muss größer als das Innenrohr sein!die gestreckte Länge fehlt\n");
    // The forms 2 and 3 need two sizes per pipe, so four values are missing. Round pipes in the
    // row above need only one each.
    QTest::newRow("Ringspalt eckige Rohre leer")
        << 4 << 0.0 << 0.0 << 2 << 0.0 << 0.0 << 3 << 2.0 << 0.0
        << QStringLiteral("Außenmaße Innenrohr fehlt\nAußenmaße 2 Innenrohr fehlt\n"
                          "Innenmaße Außenrohr fehlt\nInnenmaße 2 Außenrohr fehlt\n"
                          "Das Außenrohr muss größer als das Innenrohr sein!");
    QTest::newRow("Ringspalt gleich gross") << 4 << 0.2 << 0.0 << 0 << 0.2 << 0.0 << 0 << 2.0 << 0.0
                                            << QStringLiteral("Das Außenrohr muss größer als das Innenrohr sein!");
    // Spalt (0.2 - 0.1) / 2 = 0.05 m
    QTest::newRow("Ringspalt in Ordnung") << 4 << 0.2 << 0.0 << 0 << 0.1 << 0.0 << 0 << 2.0 << 0.0 << QString();
    // quadratisches Innenrohr 0.15 im runden Aussenrohr 0.2: Diagonale 0.212 passt nicht
    QTest::newRow("Ringspalt Diagonale") << 4 << 0.2 << 0.0 << 1 << 0.15 << 0.0 << 0 << 2.0 << 0.0
                                         << QStringLiteral("Das Außenrohr muss größer als das Innenrohr sein!");
    QTest::newRow("Fallhoehe zu gross") << 0 << 0.0 << 0.0 << 0 << 0.0 << 0.0 << 0 << 2.0 << 2.5
                                        << QStringLiteral("die lichte Weite 1 fehlt\n"
                                                          "Fallhöhe kann nicht größer als gestreckte Länge sein!");
    // A missing length is 0, so any height above it is also too large: both messages appear.
    QTest::newRow("Fallhoehe ohne Laenge") << 0 << 0.1 << 0.0 << 0 << 0.0 << 0.0 << 0 << 0.0 << 1.0
                                           << QStringLiteral("die gestreckte Länge fehlt\n"
                                                             "Fallhöhe kann nicht größer als gestreckte Länge sein!");
    // The border case: a vertical section has equal height and length, 2 and 2, and must be
    // accepted.
    QTest::newRow("Fallhoehe gleich Laenge") << 0 << 0.1 << 0.0 << 0 << 0.0 << 0.0 << 0 << 2.0 << 2.0 << QString();
}

void TstLuftleitung::abschnittPruefen()
{
    QFETCH(int, form);
    QFETCH(double, seite1);
    QFETCH(double, seite2);
    QFETCH(int, formInnen);
    QFETCH(double, seite1Innen);
    QFETCH(double, seite2Innen);
    QFETCH(int, formAussen);
    QFETCH(double, laenge);
    QFETCH(double, hoehe);
    QFETCH(QString, text);
    ZLAbschnitt a;
    // An old text is put in on purpose. pruefen has to start with an empty text, otherwise
    // messages would pile up with each call.
    a.fehlerText = QStringLiteral("vom letzten Mal");
    a.Form = form;
    a.Seite1 = seite1;
    a.Seite2 = seite2;
    a.FormInnenA = formInnen;
    a.Seite1InnenA = seite1Innen;
    a.Seite2InnenA = seite2Innen;
    a.FormAussenI = formAussen;
    a.Laenge = laenge;
    a.Hoehe = hoehe;
    // pruefen returns true when something is wrong, not when the section is in order. Callers must
    // not read it the other way round.
    QCOMPARE(a.pruefen(), !text.isEmpty());
    QCOMPARE(a.fehlerText, text);
}

// Art 1: je fehlerhaftem Abschnitt die Vorsilbe mit der Nummer ab 1;
// Art 0: die Meldungen von Abschnitt 0 ohne Vorsilbe.
void TstLuftleitung::leitungPruefen()
{
    Luftleitung l;
    l.Art = 1;
    l.AnzahlAbschnitte = 3;
    // Gives each section in use just enough to pass, so each error below comes from one deliberate
    // change.
    for (int i = 0; i < 3; ++i) {
        l.abschnitt(i).Seite1 = 0.1;
        l.abschnitt(i).Laenge = 2;
    }
    l.abschnitt(1).Laenge = 0;
    // Index 3 lies beyond AnzahlAbschnitte = 3. Its missing length must not produce a message.
    l.abschnitt(3).Laenge = 0;   // nicht in Gebrauch
    QVERIFY(l.pruefen());
    QCOMPARE(l.fehlerText,
             QStringLiteral("<i><b>Abschnitt 2</b></i>:</li><li> die gestreckte Länge fehlt\n"));

    // Now two sections are faulty. The messages follow the order of the sections, each with its
    // own prefix: index 1 is called "Abschnitt 2", index 2 "Abschnitt 3".
    l.abschnitt(2).Seite1 = 0;
    QVERIFY(l.pruefen());
    QCOMPARE(l.fehlerText,
             QStringLiteral("<i><b>Abschnitt 2</b></i>:</li><li> die gestreckte Länge fehlt\n"
                            "<i><b>Abschnitt 3</b></i>:</li><li> die lichte Weite 1 fehlt\n"));

    l.abschnitt(1).Laenge = 2;
    l.abschnitt(2).Seite1 = 0.1;
    // Both errors are corrected again. The text of the previous check must be gone and not just
    // the return value change.
    QVERIFY(!l.pruefen());
    QVERIFY(l.fehlerText.isEmpty());

    // Art 0 prueft nur Abschnitt 0, ohne Vorsilbe
    l.Art = 0;
    // The same error that counted under Art 1 is ignored now, since section 1 is not in use with
    // Art 0.
    l.abschnitt(1).Laenge = 0;
    QVERIFY(!l.pruefen());
    l.abschnitt(0).Laenge = 0;
    QVERIFY(l.pruefen());
    QCOMPARE(l.fehlerText, QStringLiteral("die gestreckte Länge fehlt\n"));

    // Art 1 ohne Abschnitte: nichts zu pruefen
    l.Art = 1;
    l.AnzahlAbschnitte = 0;
    QVERIFY(!l.pruefen());
}

// ------------------------------------------------------------ Platzhalter

void TstLuftleitung::querschnittPlatzhalter_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("seite1");
    QTest::addColumn<double>("seite2");
    QTest::addColumn<int>("kanaele");
    QTest::addColumn<QString>("text");
    QTest::newRow("rund") << 0 << 0.15 << 0.0 << 1 << QStringLiteral("<b>rund 0,15</b> m");
    QTest::newRow("zwei Kanaele") << 0 << 0.15 << 0.0 << 2 << QStringLiteral("<b>2 X</b> <b>rund 0,15</b> m");
    QTest::newRow("rechteckig drei Kanaele") << 2 << 0.2 << 0.1 << 3
                                             << QStringLiteral("<b>3 X</b> <b>rechteckig 0,2 × 0,1</b> m");
    // The prefix with the number appears from two channels on. Neither 1 nor 0 is printed, so a
    // number of 0 from a file gives no "0 X".
    QTest::newRow("Kanalzahl 0") << 1 << 0.125 << 0.0 << 0 << QStringLiteral("<b>quadratisch 0,125</b> m");
    // Ringspalt: Innenrohr, dann Aussenrohr; ohne Kanalzahl
    QTest::newRow("Ringspalt") << 4 << 0.2 << 0.0 << 2
                               << QStringLiteral("<b>Ringspalt:</b> <b>quadratisch 0,1</b> m / <b>rund 0,2</b> m");
}

void TstLuftleitung::querschnittPlatzhalter()
{
    QFETCH(int, form);
    QFETCH(double, seite1);
    QFETCH(double, seite2);
    QFETCH(int, kanaele);
    QFETCH(QString, text);
    ZLAbschnitt a;
    a.Form = form;
    a.Seite1 = seite1;
    a.Seite2 = seite2;
    a.AnzahlKanaele = kanaele;
    // Inner pipe, square with 0.1 m, set for every row. It may show up in the text only with Form
    // 4; the other rows prove that it stays out there.
    a.FormInnenA = 1;
    a.Seite1InnenA = 0.1;
    // The placeholder occurs twice, because a template may use it several times and each
    // occurrence has to be replaced.
    QString vorlage = QStringLiteral("[%ZLQuer%] [%ZLQuer%]");
    a.ersetzeEingabePlatzhalter(vorlage);
    QCOMPARE(vorlage, QStringLiteral("[%1] [%1]").arg(text));
}

void TstLuftleitung::widerstandPlatzhalter_data()
{
    // zetaQuer is listed behind the entered resistances with its label, rounded to three places:
    // 0.1234 becomes "0,123". "Keine" appears only if there is neither an entry nor a value that
    // remains after rounding.
    QTest::addColumn<bool>("mitWiderstaenden");
    QTest::addColumn<double>("zetaQuer");
    QTest::addColumn<QString>("text");
    QTest::newRow("keine") << false << 0.0 << QStringLiteral("Keine");
    // Steht, sobald er mit drei Stellen zaehlt: die Summe nennt ihn mit
    QTest::newRow("zetaQuer unter 0,0005") << false << 0.0004 << QStringLiteral("Keine");
    QTest::newRow("zetaQuer 0,004") << false << 0.004 << QStringLiteral("Quer.Änd. (0,004)");
    QTest::newRow("zetaQuer 0,005") << false << 0.005 << QStringLiteral("Quer.Änd. (0,005)");
    QTest::newRow("zetaQuer 0,5") << false << 0.5 << QStringLiteral("Quer.Änd. (0,5)");
    QTest::newRow("Widerstaende") << true << 0.0 << QStringLiteral("Bogen 90° (0,35); Gitter (0,8)");
    QTest::newRow("beides") << true << 0.1234
                            << QStringLiteral("Bogen 90° (0,35); Gitter (0,8); Quer.Änd. (0,123)");
}

void TstLuftleitung::widerstandPlatzhalter()
{
    QFETCH(bool, mitWiderstaenden);
    QFETCH(double, zetaQuer);
    QFETCH(QString, text);
    ZLAbschnitt a = mitWiderstaenden ? vollerAbschnitt() : ZLAbschnitt();
    a.zetaQuer = zetaQuer;
    QString vorlage = QStringLiteral("%ZLEinzelWiderstaende%");
    a.ersetzeEingabePlatzhalter(vorlage);
    QCOMPARE(vorlage, text);
}

// Laenge und Hoehe mit hoechstens einer Stelle, Rauigkeit in m aus der
// Werkstofftabelle (Index 9: 0,005 m, Index 10: 0,0002 m).
void TstLuftleitung::eingabePlatzhalter()
{
    ZLAbschnitt a;
    a.Seite1 = 0.15;
    a.Laenge = 12.36;
    a.Hoehe = 3.0;
    // Length and height are printed with two places, so 3.0 becomes "3,00". The last two
    // placeholders are not handled by this call: %ZLDh% is a result, and %zlLaenge% differs in
    // case.
    QString vorlage = QStringLiteral("%ZLLaenge%|%ZLHoehe%|%ZLRauhigkeit%|%ZLDh%|%zlLaenge%");
    a.ersetzeEingabePlatzhalter(vorlage);
    // Ergebnisse und falsch geschriebene Namen bleiben stehen
    QCOMPARE(vorlage, QStringLiteral("12,36|3,00|0,005|%ZLDh%|%zlLaenge%"));

    a.Rauhigkeit = 10;
    vorlage = QStringLiteral("%ZLRauhigkeit%");
    a.ersetzeEingabePlatzhalter(vorlage);
    QCOMPARE(vorlage, QStringLiteral("0,0002"));

    // ein Werkstoff ausserhalb der Tabelle liest nicht daneben
    a.Rauhigkeit = 42;
    vorlage = QStringLiteral("%ZLRauhigkeit%");
    a.ersetzeEingabePlatzhalter(vorlage);
    QCOMPARE(vorlage, QStringLiteral("0,005"));
}

void TstLuftleitung::ergebnisPlatzhalter()
{
    ZLAbschnitt a = vollerAbschnitt();   // zeta 0,35 + 0,8 = 1,15
    a.zetaQuer = 2.0;                    // zaehlt wie in der Rechnung zur Summe: 3,15
    a.Dh = 0.12345;
    a.Flaeche = 0.012345;
    a.Umfang = 0.5;
    a.w_luft = 1.23456;
    a.ro_luft = 1.2;
    a.dyn_vis = 1.81e-5;                 // 18,1 * 10^-6 Pa s
    a.reynolds = 12345.678;
    a.psi_rauh = 0.031234;
    a.PB = 4.567;
    // The number of places differs by value: Dh 0.12345 gives "0,123", Flaeche 0.012345 gives
    // "0,0123", PB 4.567 gives "4,57". Zeros at the end are dropped, as in "0,5" and "1,2".
    // dyn_vis is scaled by 10^6 before printing.
    QString vorlage = QStringLiteral("%ZLSumZeta%|%ZLDh%|%ZLFlaeche%|%ZLUmfang%|%ZLw_luft%|%ZLro_luft%|"
                                     "%ZLdyn_vis%|%ZLreynolds%|%ZLpsi_rauh%|%ZLPB%|%ZLLaenge%|%ZLQuer%");
    // This call handles inputs as well as results: %ZLLaenge% and %ZLQuer% are replaced too. The
    // second side 0.1125 is rounded to "0,113" there.
    a.ersetzePlatzhalter(vorlage);
    QCOMPARE(vorlage, QStringLiteral("3,15|0,123|0,0123|0,5|1,235|1,2|18,1|12345,68|0,0312|4,57|12,35|"
                                     "<b>3 X</b> <b>oval 0,225 × 0,113</b> m"));
}

// ------------------------------------------------------------ Uebernahme

// Laengen markieren die Abschnitte: vorhandene Abschnitte i haben 10 + i,
// der senkrechte Schacht 7,5 + 0,5 = 8, der waagerechte Ringspalt 1,25.
void TstLuftleitung::uebernahmeLAS_data()
{
    QTest::addColumn<int>("bauart");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("anzahlVorher");
    QTest::addColumn<int>("anzahlNachher");
    QTest::addColumn<QList<double>>("laengen");
    QTest::addColumn<bool>("warnung");

    // With Art 0 or 2 only section 0 is in use, whatever AnzahlAbschnitte says. It moves to index
    // 1 behind the new shaft, so 4 before becomes 2 afterwards.
    QTest::newRow("2, Leitung Art 0") << 2 << 0 << 4 << 2 << QList<double>{8, 10} << false;
    QTest::newRow("2, Leitung Art 2") << 2 << 2 << 4 << 2 << QList<double>{8, 10} << false;
    // With Art 1 all sections in use move back by one place: 10, 11 and 12 go from the indices 0
    // to 2 to 1 to 3, and the shaft with 8 takes index 0.
    QTest::newRow("4, drei Abschnitte") << 4 << 1 << 3 << 4 << QList<double>{8, 10, 11, 12} << false;
    QTest::newRow("4, vier Abschnitte") << 4 << 1 << 4 << 5 << QList<double>{8, 10, 11, 12, 13} << false;
    // The line is full with five sections. The shaft still goes to the front, the last section
    // with the length 14 drops out, and the user is told so.
    QTest::newRow("4, fuenf Abschnitte") << 4 << 1 << 5 << 5 << QList<double>{8, 10, 11, 12, 13} << true;
    QTest::newRow("2, keine Abschnitte") << 2 << 1 << 0 << 1 << QList<double>{8} << false;
    // waagerecht konzentrisch: zwei Abschnitte, die vorhandenen dahinter bleiben liegen
    QTest::newRow("3") << 3 << 1 << 4 << 2 << QList<double>{8, 1.25, 12, 13} << false;
    QTest::newRow("5, Leitung Art 0") << 5 << 0 << 2 << 2 << QList<double>{8, 1.25} << false;
}

void TstLuftleitung::uebernahmeLAS()
{
    QFETCH(int, bauart);
    QFETCH(int, art);
    QFETCH(int, anzahlVorher);
    QFETCH(int, anzahlNachher);
    QFETCH(QList<double>, laengen);
    QFETCH(bool, warnung);

    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = bauart;
    p->lasSenkrecht.Laenge = 7.5;
    p->lasSenkrecht.ZwischenLaenge = 0.5;
    p->lasWaagerecht.Laenge = 1.25;

    Luftleitung &l = p->luftleitung;
    l.Art = art;
    l.AnzahlAbschnitte = anzahlVorher;
    // Five sections are created in every row, even where fewer are in use. Those beyond
    // anzahlVorher must not be moved along or counted.
    for (int i = 0; i < 5; ++i)
        l.abschnitt(i).Laenge = 10 + i;
    // Takes its data from the project set up above and changes the line in place, so l shows the
    // result.
    l.uebernehmeLAS();

    QCOMPARE(l.Vorhanden, true);
    QCOMPARE(l.Art, 1);
    QCOMPARE(l.AnzahlAbschnitte, anzahlNachher);
    // value(i) gives a default section with length 0 if the index is missing. None of the expected
    // lengths is 0, so a missing section is noticed.
    for (int i = 0; i < laengen.size(); ++i)
        QCOMPARE(l.abschnitte.value(i).Laenge, laengen.at(i));
    QCOMPARE(!meldungen.isEmpty(), warnung);
    if (warnung)
        QVERIFY(meldungen.first().contains(QStringLiteral("Abschnitt 5")));
}

// Querschnitte, Werkstoffe und Widerstaende der uebernommenen Abschnitte.
void TstLuftleitung::uebernahmeLASQuerschnitte()
{
    Projekt *p = Projekt::instanz();
    // References into the project: the assignments below are the data that uebernehmeLAS reads.
    // Sizes, forms and Werkstoffe of s and w differ largely, so mixing up the two shafts would be
    // noticed.
    Leitung &s = p->lasSenkrecht;
    s.Form = 2;
    s.Seite1 = 0.3;
    s.Seite2 = 0.25;
    s.FormInnenA = 0;
    s.Seite1InnenA = 0.16;
    s.Seite2InnenA = 0.01;
    s.Laenge = 7.5;
    s.ZwischenLaenge = 0.5;
    s.Hoehe = 7.5;
    s.Rauhigkeit = 7;
    s.RauhigkeitInnenA = 0;
    s.einzelWiderstaende.append(eintrag(1000, QStringLiteral("Ansaugung"), 0.6));
    Leitung &w = p->lasWaagerecht;
    w.Form = 1;
    w.Seite1 = 0.2;
    w.FormInnenA = 0;
    w.Seite1InnenA = 0.13;
    w.Laenge = 1.25;
    w.Hoehe = 0.1;
    w.Rauhigkeit = 3;
    w.RauhigkeitInnenA = 1;
    w.einzelWiderstaende.append(eintrag(12, QStringLiteral("Bogen"), 0.3));

    // 3: senkrecht und waagerecht konzentrisch
    p->schornstein.Bauart = 3;
    p->luftleitung.uebernehmeLAS();
    const ZLAbschnitt v = p->luftleitung.abschnitte.value(0);
    // The supply air flows between the pipes. The section therefore becomes a Ringspalt with Form
    // 4, and the shape of the shaft, here 2, moves to FormAussenI.
    QCOMPARE(v.Form, 4);
    QCOMPARE(v.FormAussenI, 2);
    QCOMPARE(v.Seite1, 0.3);
    QCOMPARE(v.Seite2, 0.25);
    QCOMPARE(v.FormInnenA, 0);
    QCOMPARE(v.Seite1InnenA, 0.16);
    QCOMPARE(v.Seite2InnenA, 0.01);
    // Length of the shaft plus ZwischenLaenge: 7.5 + 0.5 = 8.
    QCOMPARE(v.Laenge, 8.0);
    QCOMPARE(v.Hoehe, 0.0);           // Fallhoehe nicht uebernommen
    QCOMPARE(v.AnzahlKanaele, 1);
    QCOMPARE(v.Rauhigkeit, 7);
    QCOMPARE(v.RauhigkeitInnenA, 0);
    // Compared as a whole list: the vertical section gets exactly the shaft's own resistances and
    // no entry from the catalogue.
    QVERIFY(v.einzelWiderstaende == s.einzelWiderstaende);

    const ZLAbschnitt h = p->luftleitung.abschnitte.value(1);
    QCOMPARE(h.Form, 4);
    QCOMPARE(h.FormAussenI, 1);
    QCOMPARE(h.Seite1, 0.2);
    QCOMPARE(h.Seite1InnenA, 0.13);
    QCOMPARE(h.Laenge, 1.25);
    // Unlike the vertical section, the horizontal one takes over its height.
    QCOMPARE(h.Hoehe, 0.1);
    QCOMPARE(h.Rauhigkeit, 3);
    QCOMPARE(h.RauhigkeitInnenA, 1);
    // eigene Widerstaende, dahinter Eintrag 40 des Katalogs (Testkatalog: 1,25)
    QCOMPARE(h.einzelWiderstaende.count(), 2);
    QCOMPARE(h.einzelWiderstaende.at(0).Bezeichnung, QStringLiteral("Bogen"));
    // The entry is found through the catalogue directory set in initTestCase. Name and value come
    // from the test data, so they must be changed together with that file.
    QCOMPARE(h.einzelWiderstaende.at(1).Index, 40);
    QCOMPARE(h.einzelWiderstaende.at(1).Bezeichnung, QStringLiteral("Einfuehrung LAS"));
    QCOMPARE(h.summeZeta(), 0.3 + 1.25);
    // die Vorlage im Projekt bleibt ohne den angehaengten Eintrag
    QCOMPARE(w.einzelWiderstaende.count(), 1);

    // 4: nebeneinander, der Schacht behaelt seinen eigenen Querschnitt
    p->luftleitung.zuruecksetzen();
    p->schornstein.Bauart = 4;
    p->luftleitung.uebernehmeLAS();
    const ZLAbschnitt n = p->luftleitung.abschnitte.value(0);
    // With Bauart 4 the air has its own shaft beside the other one. Form 2 and both sides are
    // taken directly, and the fields for the inner pipe stay 0 although s has 0.16 there.
    QCOMPARE(n.Form, 2);
    QCOMPARE(n.Seite1, 0.3);
    QCOMPARE(n.Seite2, 0.25);
    QCOMPARE(n.FormAussenI, 0);
    QCOMPARE(n.Seite1InnenA, 0.0);
    QCOMPARE(n.Laenge, 8.0);
    QCOMPARE(n.RauhigkeitInnenA, 0);
    // After the reset the line had one empty section, which is now at index 1. The horizontal part
    // with its "Bogen" and the catalogue entry must not have been taken over.
    QCOMPARE(p->luftleitung.abschnitte.value(1).einzelWiderstaende.count(), 0);
}

// Starts the tests with a QCoreApplication, without a graphical interface. The class with Q_OBJECT
// is defined in a source file, so the moc output has to be included after it for the program to
// link.
QTEST_GUILESS_MAIN(TstLuftleitung)
#include "tst_luftleitung.moc"
