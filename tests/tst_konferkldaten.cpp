// Protokolldaten: Abschnitt "<KonfErkl>" mit alten Dateiformen, Baujahr, Kopien
#include <QtTest>

#include "kern/hilfsfunktione.h"
#include "datensaetze/konferkldaten.h"
#include "kern/textdatei.h"
#include "testumgebung.h"

// Checks how a protocol record is turned into lines of key=value text and read back, mostly by
// writing, reading and comparing again. Other tests hand single lines to lesen to pin down what
// missing, malformed or older keys become. Two text helpers support this: one splits written text
// into the lines lesen expects, the other fills a record with values that stand out. Since lesen
// also overwrites fields whose key is missing, with few exceptions, the result depends on the
// lines given and not on the defaults of a new record.
class TstKonfErklDaten : public QObject
{
    Q_OBJECT
private slots:
    void schreibenVorgabe();
    void rundreise();
    void bauherrNurFrei();
    void lesenFehlendeSchluessel();
    void schutzArtMittlereForm_data();
    void schutzArtMittlereForm();
    void aeltesteForm();
    void bemerkungenMitGleichheitszeichen();
    void datum_data();
    void datum();
    void baujahr_data();
    void baujahr();
    void texteMitMarken();
    void kopie();
    void kreuzeEinzeln_data();
    void kreuzeEinzeln();

private:
    // As a member it is constructed before the first test runs and destroyed after the last one.
    TestUmgebung testUmgebung;
};

namespace {

// Skipping empty parts drops the empty piece after the final line break. A blank line inside a
// remark survives because schreiben keeps the whole remark on one line.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Alle gespeicherten Felder mit Werten, die keine Vorgaben sind.
KonfErklDaten ausgefuellt()
{
    // A field added to the file format belongs in here as well, otherwise rundreise only ever sees
    // its default.
    KonfErklDaten k;
    k.BauherrFreieEingabe = true;
    k.Bauherr1 = QStringLiteral("Erika Muster");
    k.Bauherr2 = QStringLiteral("Hauptstr. 1, 12345 Ort");
    k.Bauherr3 = QStringLiteral("Tel.: 0123 4567");
    k.Bauherr4 = QStringLiteral("Nebenweg 2, 12345 Ort");
    k.Unternehmer1 = QStringLiteral("Ofenbau Müller & Söhne");
    k.Unternehmer2 = QStringLiteral("Werkstr. 5, 54321 Stadt");
    k.Unternehmer3 = QStringLiteral("0987 6543");
    k.Bemerkungen = QStringLiteral("erste Zeile\nzweite Zeile\n\ndritte = Zeile");
    k.AnlageArt = 14;
    // The default is true, so false shows that the key is really read and the default does not
    // just stay in place.
    k.AnlageNeu = false;
    k.AnlageAlt = true;
    k.Baujahr = 2021;
    k.Brennstoff = 13;
    k.ArtWE = 6;
    k.FabrikatWE = QStringLiteral("Hersteller");
    k.TypWE = QStringLiteral("Typ 8, Serie 2");
    k.QNWE = 8.5;
    k.DurchsatzWE = 2.345678;
    k.DinEnNrWE = QStringLiteral("DIN EN 13229");
    k.ZuegeMetallisch = true;
    k.ZuegeKeramisch = true;
    k.Wasser = true;
    k.Luftversorgung = 3;
    // Opposite crosses such as this and the next are both set. Each has its own key, and one that
    // got lost would come back as false.
    k.LAVorhanden = true;
    k.LANichtVorhanden = true;
    k.UEVorhanden = true;
    k.UENichtVorhanden = true;
    k.FabrikatUE = QStringLiteral("Waechter");
    k.TypUE = QStringLiteral("DW 1");
    k.ArtUE = QStringLiteral("Differenzdruck");
    k.UENachweis = QStringLiteral("Z-41.1-123");
    k.UESollwert = 7.9;
    // Each value depends on i, so mixed-up indices show: component 2 gets 3 + 2 = 5 and a
    // thickness of 2.5 + 2 = 4.5.
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i) {
        k.SchutzArtNeu[i] = 3 + i;
        k.FabrikatDS[i] = QStringLiteral("Fabrikat %1").arg(i);
        k.TypDS[i] = QStringLiteral("Typ %1").arg(i);
        k.SchichtenDS[i] = QStringLiteral("Mineralwolle:%1:50").arg(40 + i);
        // Only component 1 is false, so a value shared by all components would be noticed.
        k.istSchichtenDS[i] = (i != 1);
        k.DickeDS[i] = 2.5 + i;
    }
    k.AABestehend = true;
    k.AANeu = true;
    k.AAEinschalig = true;
    k.AAMehrschalig = true;
    k.AAMineralisch = true;
    k.AAMetallisch = true;
    k.AATemperaturklasse = 600;
    k.AATemperaturklasseEingabe = true;
    k.AABauartEingabe = true;
    k.AABauart = QStringLiteral("Edelstahl doppelwandig");
    k.textSonstigerBauart = QStringLiteral("Ofen mit Bank");
    k.textSonstigerWE = QStringLiteral("Eigenbau");
    k.trippleWert = QStringLiteral("6.5 g/s - 280 °C - 12 Pa");
    k.HeizlastArt = 2;
    k.Heizlast = 6.25;
    k.FstVerkleidung = 9;
    k.Aufstellraum = 3;
    k.ARGroesse = 32.5;
    k.LAGeplant = true;
    k.LAArten[1] = true;
    k.LAArten[4] = true;
    k.LAAndereString = QStringLiteral("Sauna");
    k.PSVorhanden = true;
    k.PSNichtVorhanden = true;
    k.PSAnschlussJa = true;
    k.PSAnschlussNein = true;
    k.PSGroesse = 150;
    k.Bodenaufbauten[1] = true;
    k.Bodenaufbauten[2] = true;
    k.ElektroWandVorhanden = true;
    k.ElektroWandNichtVorhanden = true;
    k.ElektroBodenVorhanden = true;
    k.ElektroBodenNichtVorhanden = true;
    k.Anlagenart = QStringLiteral("Grundofen");
    k.Sonstiges = QStringLiteral("nichts");
    k.WartungenJahr = 2;
    k.JahreGesamt = 5;
    k.VertragVom = QDate(2024, 1, 1);
    k.VertragBis = QDate(2024, 12, 31);
    // The file keeps only day and month of this date. The 29th of February exists only in leap
    // years, so reading has to supply a suitable year.
    k.Zahltag = QDate(2024, 2, 29);
    k.MwstSatz = 19;
    k.PauschalNetto = 120.5;
    k.StundenNetto = 55;
    k.Pauschal = false;
    k.MaxEntf = 25;
    k.KmSatz = 0.45;
    k.Braunkohlenbrikett = true;
    k.Holzpresslinge = true;
    k.Strom = true;
    k.WTLuft = true;
    k.UebergabeAm = QDate(2024, 3, 15);
    k.Frist = QDate(2024, 4, 30);
    k.Maengeln = QStringLiteral("Fuge offen\nTuer klemmt");
    k.Uebergabe = QStringLiteral("Bedienungsanleitung\nReinigungsgeräte\nSchluessel");
    return k;
}

} // namespace

// Anfang des Rumpfs eines neuen Datensatzes; 108 Zeilen ohne, 112 mit den
// Bauherrzeilen (99 bzw. 103 und je ein Kreuz der fuenf Lueftungsanlagen und
// vier Bodenaufbauten); uebergeben ist noch nichts, eine Temperaturklasse
// ist nicht eingegeben.
void TstKonfErklDaten::schreibenVorgabe()
{
    KonfErklDaten k;
    const QString text = k.schreiben();
    // This pins the order of the first keys and shows that empty texts are still written, as a key
    // with nothing after the equals sign.
    QVERIFY(text.startsWith(QStringLiteral(
        "BauherrFreieEingabe=0\nUnternehmer1=\nUnternehmer2=\nUnternehmer3=\nBemerkungen=\n"
        "AnlageArt=-1\nAnlageNeu=1\nAnlageAlt=0\nBrennstoff=11\nBaujahr=-1\nArtWE=-1\n")));
    // Every line ends with a break, so counting breaks counts keys. A new key changes this number
    // and the 112 below alike.
    QCOMPARE(text.count(QLatin1Char('\n')), 108);
    // The break in front makes the match start at the beginning of a line, so a longer key with
    // the same ending cannot satisfy it.
    QVERIFY(text.contains(QStringLiteral("\nUebergabe=\n")));
    QVERIFY(text.contains(QStringLiteral("\nAATemperaturklasse=0\nAATemperaturklasseEingabe=0\n")));
    // A date that is not set is written as an empty value, not as a placeholder date.
    QVERIFY(text.contains(QStringLiteral("\nVertragVom=\n")));
    QVERIFY(text.endsWith(QStringLiteral("\ntextSonstigerBauart=\ntextSonstigerWE=\ntrippleWert=\n")));

    k.BauherrFreieEingabe = true;
    // The four extra lines are Bauherr1 to Bauherr4, which are written only with this switch on.
    QCOMPARE(k.schreiben().count(QLatin1Char('\n')), 112);
}

// Alles Gespeicherte kommt zurueck, auch mehrzeilige Texte, ein Sollwert
// mit Nachkommastelle und der Zahltag 29.02.
void TstKonfErklDaten::rundreise()
{
    const KonfErklDaten a = ausgefuellt();
    const QString text = a.schreiben();
    QVERIFY(text.contains(QStringLiteral("\nUESollwert=7.9\n")));
    QVERIFY(text.contains(QStringLiteral("\nZahltag=29.02\n")));
    QVERIFY(text.contains(QStringLiteral("\nUnternehmer1=Ofenbau Müller & Söhne\n")));
    QVERIFY(text.contains(QStringLiteral("\nVertragBis=31.12.2024\n")));
    // The keys of one component stand together and carry its index, here 2 with the values from
    // the loop in ausgefuellt.
    QVERIFY(text.contains(QStringLiteral("\nSchutzArtNeu2=5\nDickeDS2=4.5\nFabrikatDS2=Fabrikat 2\n")));

    KonfErklDaten b;
    b.lesen(zeilen(text));
    // Writing again and comparing the text covers all written keys at once. The single comparisons
    // below name the field when something specific breaks.
    QCOMPARE(b.schreiben(), text);
    QCOMPARE(b.Bemerkungen, a.Bemerkungen);
    QCOMPARE(b.Maengeln, a.Maengeln);
    QCOMPARE(b.Uebergabe, a.Uebergabe);
    QCOMPARE(b.UESollwert, 7.9);
    // Day and month are compared separately because the year is not stored. An invalid date would
    // return 0 for both.
    QCOMPARE(b.Zahltag.day(), 29);
    QCOMPARE(b.Zahltag.month(), 2);
    QCOMPARE(b.VertragVom, QDate(2024, 1, 1));
    QCOMPARE(b.Bauherr4, a.Bauherr4);
    QCOMPARE(b.Unternehmer1, a.Unternehmer1);
    QCOMPARE(b.DickeDS[1], 3.5);
    QVERIFY(!b.istSchichtenDS[1]);

    // Texte verlieren Leerraum an den Enden; Zeilenumbrueche in einzeiligen
    // Texten werden zu Leerzeichen.
    KonfErklDaten c = a;
    c.Unternehmer2 = QStringLiteral("  Werkstr. 5  ");
    // The pair \r\n has to become one space, not two.
    c.TypWE = QStringLiteral("Typ 8\r\nSerie 2");
    KonfErklDaten d;
    d.lesen(zeilen(c.schreiben()));
    QCOMPARE(d.Unternehmer2, QStringLiteral("Werkstr. 5"));
    QCOMPARE(d.TypWE, QStringLiteral("Typ 8 Serie 2"));
}

// Bauherrzeilen, die dem Projektkopf folgen, stehen nicht in der Datei und
// bleiben beim Lesen, wie sie sind.
void TstKonfErklDaten::bauherrNurFrei()
{
    KonfErklDaten a = ausgefuellt();
    a.BauherrFreieEingabe = false;
    const QString text = a.schreiben();
    QVERIFY(!text.contains(QStringLiteral("Bauherr1")));

    KonfErklDaten b;
    b.Bauherr1 = QStringLiteral("aus dem Kopf");
    // The text contains BauherrFreieEingabe=0, so lesen must ignore this key although it is
    // present.
    b.lesen(zeilen(text + QStringLiteral("Bauherr2=wird nicht gelesen\n")));
    // This is an exception to the rule for missing keys: the field keeps its old content instead
    // of being emptied.
    QCOMPARE(b.Bauherr1, QStringLiteral("aus dem Kopf"));
    QVERIFY(b.Bauherr2.isEmpty());
}

// Nur AnlageArt=3: fehlende Schluessel ergeben 0/false/leer, nicht die
// Vorgaben; WartungenJahr und JahreGesamt fehlen -> 1, leer -> 0.
void TstKonfErklDaten::lesenFehlendeSchluessel()
{
    KonfErklDaten k;
    k.trippleWertVorhanden = false;   // nicht gespeichert: bleibt
    k.lesen({QStringLiteral("AnlageArt=3")});
    QCOMPARE(k.AnlageArt, 3);
    QVERIFY(!k.AnlageNeu);
    // A new record has 11 here, so 0 proves that the missing key has overwritten the default.
    QCOMPARE(k.Brennstoff, 0);
    QCOMPARE(k.AATemperaturklasse, 0);
    QVERIFY(!k.Pauschal);
    QCOMPARE(k.WartungenJahr, 1);
    QCOMPARE(k.JahreGesamt, 1);
    QVERIFY(k.Uebergabe.isEmpty());
    // The missing protection number counts as 0, and number 0 becomes the value 1; see the table
    // for the middle form.
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i)
        QCOMPARE(k.SchutzArtNeu[i], 1);
    QVERIFY(!k.trippleWertVorhanden);

    // Only whole numbers and the value 1 for a cross are understood: "true" gives false, and "2.0"
    // gives 0 instead of 2. A key that is present but unreadable yields 0, not the 1 used when it
    // is missing.
    k.lesen({QStringLiteral("WartungenJahr="), QStringLiteral("JahreGesamt=x"),
             QStringLiteral("AnlageNeu=true"), QStringLiteral("Brennstoff=2.0")});
    QCOMPARE(k.WartungenJahr, 0);
    QCOMPARE(k.JahreGesamt, 0);
    QVERIFY(!k.AnlageNeu);
    QCOMPARE(k.Brennstoff, 0);
}

// Mittlere Form: eine Massnahme je Bauteil als Nummer.
void TstKonfErklDaten::schutzArtMittlereForm_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("boden");
    // The expected values fit one bit per number: 2 becomes 1 << 2 = 4, and a missing key counts
    // as 0 and becomes 1 << 0 = 1. The numbers -1 and 40 set no bit.
    QTest::newRow("Nummer 2") << QStringList{"SchutzArt1=2"} << 4;
    QTest::newRow("keine") << QStringList{"SchutzArt1=-1"} << 0;
    QTest::newRow("fehlt") << QStringList{"AnlageArt=0"} << 1;
    QTest::newRow("unsinnig gross") << QStringList{"SchutzArt1=40"} << 0;
    // When both keys are present the new one wins and is taken unchanged, so 24 stays 24.
    QTest::newRow("neue Form gilt") << QStringList{"SchutzArt1=2", "SchutzArtNeu1=24"} << 24;
}

void TstKonfErklDaten::schutzArtMittlereForm()
{
    // This local list hides the helper function of the same name, which therefore cannot be called
    // in this test.
    QFETCH(QStringList, zeilen);
    KonfErklDaten k;
    k.lesen(zeilen);
    // QTEST compares directly with the column of the current row, so "boden" needs no QFETCH.
    QTEST(k.SchutzArtNeu[1], "boden");
}

// Fixture der aeltesten Form: SchutzWand 1, SchutzBoden 0, SchutzDecke 1,
// SchutzArt 2, DickeDS 5 und ein Fabrikat fuer alle; die indizierten
// Schutzschluessel dahinter zaehlen nicht.
void TstKonfErklDaten::aeltesteForm()
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten(QStringLiteral("konf_aeltest.txt")), &ok);
    // Without this check an unreadable fixture would look like a record with all keys missing and
    // fail later with misleading values.
    QVERIFY(ok);
    KonfErklDaten k;
    k.lesen(zeilen(text));
    // Here number 2 stays 2, whereas the middle form turns it into 4. The two conversions must not
    // be merged.
    QCOMPARE(k.SchutzArtNeu[0], 2);
    // The floor was not protected, so it gets 0 for the measure and for the thickness, yet it
    // still receives the manufacturer and type in the loop below.
    QCOMPARE(k.SchutzArtNeu[1], 0);
    QCOMPARE(k.SchutzArtNeu[2], 2);
    QCOMPARE(k.DickeDS[0], 5.0);
    QCOMPARE(k.DickeDS[1], 0.0);
    QCOMPARE(k.DickeDS[2], 5.0);
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i) {
        QCOMPARE(k.FabrikatDS[i], QStringLiteral("Daemmwerk"));
        QCOMPARE(k.TypDS[i], QStringLiteral("Platte 30"));
    }
    QVERIFY(k.istSchichtenDS[2]);
    QCOMPARE(k.SchichtenDS[2], QStringLiteral("Mineralwolle:40:50;"));
    QCOMPARE(k.UESollwert, 7.0);
    QCOMPARE(k.Zahltag.day(), 29);
    QCOMPARE(k.Zahltag.month(), 2);
}

void TstKonfErklDaten::bemerkungenMitGleichheitszeichen()
{
    KonfErklDaten k;
    // Only the first equals sign separates key and value, so the second belongs to the text. The
    // stored <br> turns back into a line break.
    k.lesen({QStringLiteral("Bemerkungen=a=b<br>zweite")});
    QCOMPARE(k.Bemerkungen, QStringLiteral("a=b\nzweite"));
}

void TstKonfErklDaten::datum_data()
{
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QDate>("erwartet");
    QTest::newRow("Tag.Monat.Jahr") << "24.12.2023" << QDate(2023, 12, 24);
    // Only the form day.month.year is read. Anything else, including a day that does not exist,
    // gives an invalid date.
    QTest::newRow("Jahr-Monat-Tag") << "2023-12-24" << QDate();
    QTest::newRow("leer") << "" << QDate();
    QTest::newRow("kein Tag") << "31.02.2023" << QDate();
}

void TstKonfErklDaten::datum()
{
    QFETCH(QString, wert);
    KonfErklDaten k;
    k.lesen({QStringLiteral("VertragVom=") + wert});
    QTEST(k.VertragVom, "erwartet");
}

void TstKonfErklDaten::baujahr_data()
{
    QTest::addColumn<int>("eingabe");
    QTest::addColumn<int>("gezeigt");
    // The expected year is taken from the clock, so the table stays right in later years.
    const int heute = QDate::currentDate().year();
    // 1950 is the first year accepted for display; anything earlier, like the -1 for no entry, is
    // shown as the current year.
    QTest::newRow("1949") << 1949 << heute;
    QTest::newRow("1950") << 1950 << 1950;
    QTest::newRow("keines") << -1 << heute;
}

void TstKonfErklDaten::baujahr()
{
    QFETCH(int, eingabe);
    KonfErklDaten k;
    k.lesen({QStringLiteral("Baujahr=%1").arg(eingabe)});
    // The field keeps what was read, even 1949. Only baujahr() replaces it, so saving again does
    // not alter the file.
    QCOMPARE(k.Baujahr, eingabe);
    QTEST(k.baujahr(), "gezeigt");
}

// Texte mit Marken oder einem getippten "<br>" kommen unveraendert zurueck
// und lassen den Abschnitt heil.
void TstKonfErklDaten::texteMitMarken()
{
    KonfErklDaten a;
    // Stored unmasked, the end marker in this text would close the section too early and the typed
    // <br> would return as a line break.
    a.Bemerkungen = QStringLiteral("Ende </KonfErkl>\n<RSA> und <br> getippt");
    a.Unternehmer1 = QStringLiteral("<Nachheizflaeche>");
    // The ampersand must be masked too, otherwise this text would come back as "<" instead of the
    // typed characters.
    a.Maengeln = QStringLiteral("&lt; bleibt");   // schon maskiert getippt
    const QString datei = QStringLiteral("<KonfErkl>\n") + a.schreiben()
                          + QStringLiteral("</KonfErkl>\n<RSA>\nTyp=x\n</RSA>\n");
    // One occurrence each means that only the real markers are in the file and the typed ones are
    // masked.
    QCOMPARE(datei.count(QStringLiteral("<RSA>")), 1);
    QCOMPARE(datei.count(QStringLiteral("</KonfErkl>")), 1);

    KonfErklDaten b;
    b.lesen(getBereich(datei, QStringLiteral("<KonfErkl>"), QStringLiteral("</KonfErkl>")));
    QCOMPARE(b.Bemerkungen, a.Bemerkungen);
    QCOMPARE(b.Unternehmer1, a.Unternehmer1);
    QCOMPARE(b.Maengeln, a.Maengeln);
    // AnlageArt is written after Bemerkungen. Had the section ended inside the remark, the missing
    // key would have given 0 and not -1.
    QCOMPARE(b.AnlageArt, -1);   // Zeilen danach noch gelesen
    QCOMPARE(b.Uebergabe, a.Uebergabe);
}

void TstKonfErklDaten::kopie()
{
    const KonfErklDaten a = ausgefuellt();
    const QString vorher = a.schreiben();
    KonfErklDaten b = a;
    // The changes touch an array element, a text and a date. If the copy shared its arrays with
    // the original, a would change as well and its text would differ.
    b.SchutzArtNeu[0] = 0;
    b.FabrikatDS[2] = QStringLiteral("anders");
    b.Bemerkungen.clear();
    b.Zahltag = QDate();
    QCOMPARE(a.schreiben(), vorher);

    // Zuruecksetzen wie im Projekt
    b = KonfErklDaten();
    QCOMPARE(b.schreiben(), KonfErklDaten().schreiben());
    // trippleWertVorhanden is not stored in the file, so comparing texts cannot cover it; like the
    // two flags below it must be true in a fresh record.
    QVERIFY(b.trippleWertVorhanden);
    QVERIFY(b.istNennwaermeleistung);
    QVERIFY(b.AAManuell);
}

// Lueftungsanlagen und Bodenaufbau: jedes Kreuz fuer sich gespeichert;
// aeltere Dateien mit nur einer Nummer ergeben ihr eines Kreuz; die Nummer
// wird weiter geschrieben (das letzte Kreuz), damit aeltere Programmstaende
// die Datei wie bisher lesen.
void TstKonfErklDaten::kreuzeEinzeln_data()
{
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QString>("lueftung");   // LAArten 0..4
    QTest::addColumn<QString>("boden");      // Bodenaufbauten 0..3
    // Each character is one cross, starting at index 0: number 2 sets the third of five, number 3
    // the last of four.
    QTest::newRow("alt, eine Nummer") << QStringList{"LAArt=2", "Bodenaufbau=3"} << "00100" << "0001";
    QTest::newRow("alt, keine") << QStringList{"LAArt=-1", "Bodenaufbau=-1"} << "00000" << "0000";
    // Only 0 to 4 and 0 to 3 are valid indices. A larger number must set nothing rather than write
    // past the array.
    QTest::newRow("alt, ausserhalb") << QStringList{"LAArt=7", "Bodenaufbau=9"} << "00000" << "0000";
    QTest::newRow("neu, mehrere")
        << QStringList{"LAArt=4", "LAArt0=1", "LAArt1=0", "LAArt2=1", "LAArt3=0", "LAArt4=1",
                       "Bodenaufbau=3", "Bodenaufbau0=1", "Bodenaufbau1=0", "Bodenaufbau2=1", "Bodenaufbau3=1"}
        << "10101" << "1011";
    // Die einzelnen Kreuze gelten, nicht die Nummer daneben
    QTest::newRow("neu, Nummer ueberstimmt") << QStringList{"LAArt=3", "LAArt0=1", "Bodenaufbau=0", "Bodenaufbau2=1"}
                                             << "10000" << "0010";
}

void TstKonfErklDaten::kreuzeEinzeln()
{
    QFETCH(QStringList, eingabe);
    QFETCH(QString, lueftung);
    QFETCH(QString, boden);
    KonfErklDaten k;
    k.lesen(eingabe);
    // The crosses are joined into strings in index order, so a failure shows the whole pattern at
    // once.
    QString la, bo;
    for (bool x : k.LAArten)
        la += x ? '1' : '0';
    for (bool x : k.Bodenaufbauten)
        bo += x ? '1' : '0';
    QCOMPARE(la, lueftung);
    QCOMPARE(bo, boden);

    // Zurueck: dieselben Kreuze, "LAArt" und "Bodenaufbau" als letztes Kreuz
    KonfErklDaten b;
    // The written text holds both the number and the single crosses. Reading it back must give the
    // same pattern, so the number may not add a cross.
    b.lesen(zeilen(k.schreiben()));
    for (int i = 0; i < KonfErklDaten::anzahlLAArten; ++i)
        QCOMPARE(b.LAArten[i], k.LAArten[i]);
    for (int i = 0; i < KonfErklDaten::anzahlBodenaufbauten; ++i)
        QCOMPARE(b.Bodenaufbauten[i], k.Bodenaufbauten[i]);
    const QString text = k.schreiben();
    // For "10101" the last cross is at 4, so LAArt=4 is expected. Without a cross lastIndexOf
    // returns -1, which is also the number older files use for none.
    QVERIFY(text.contains(QStringLiteral("\nLAArt=%1\n").arg(la.lastIndexOf('1'))));
    QVERIFY(text.contains(QStringLiteral("\nBodenaufbau=%1\n").arg(bo.lastIndexOf('1'))));
}

// Only text and data are handled, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TstKonfErklDaten)
#include "tst_konferkldaten.moc"
