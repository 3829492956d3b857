// Fuellen der vier Protokollvorlagen ohne Oberflaeche: Erklaerung und
// Auftrag aus dem Protokolldatensatz ("%%Name%%"), Wartung und Abnahme
// ("$Name$"); Ankreuzfelder, Bloecke, Abgasanlage, Maskieren; die
// mitgelieferten Vorlagen mit jedem Beispiel ohne Restmarke; eine Seite,
// kein Wort geteilt.
#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include "abgasrechnung/berechnung13384.h"
#include "ausdruck/ausdruck.h"
#include "ausdruck/protokollvorlage.h"
#include "datensaetze/konferkldaten.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "pdftext.h"
#include "testumgebung.h"

namespace {

const QString gewaehlt = ProtokollVorlage::standardGewaehlt();
const QString leer = ProtokollVorlage::standardLeer();
const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

// Gefuellt und gelesen wie vom Leser: das geschuetzte Leerzeichen zwischen
// Zahl und Einheit ist ein Leerzeichen
QString gefuellt(Projekt &p, QString vorlage)
{
    p.konfErkl.ersetzePlatzhalter(vorlage, &p);
    return vorlage.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
}

// Marken, die nach dem Fuellen nicht mehr im Text stehen duerfen
QStringList restmarken(const QString &text)
{
    QStringList rest = Ausdruck::restPlatzhalter(text);
    static const QRegularExpression dollar(QStringLiteral("\\$[A-Za-z][A-Za-z0-9]*\\$"));
    auto it = dollar.globalMatch(text);
    while (it.hasNext())
        rest << it.next().captured(0);
    if (text.contains(QStringLiteral("%%")))
        rest << QStringLiteral("%%");
    return rest;
}

QString vorlage(const QString &name)
{
    QString text;
    ProtokollVorlage::lesen(programmDaten("ausdruck/") + name,
                            name == QLatin1String("abnahme.html") ? ProtokollVorlage::Kodierung::Utf8
                                                                  : ProtokollVorlage::Kodierung::AusHtml,
                            &text);
    return text;
}

} // namespace

class TstProtokollVorlage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void vorgabeDatensatz();
    void eigeneMarkierung_data();
    void eigeneMarkierung();
    void unbekannteMarken();
    void sonstigeBauart_data();
    void sonstigeBauart();
    void schutzUndDaemmstoff();
    void ueberwachungNichtVorhanden();
    void abgasanlage();
    void handeingabeOhneHoehe();
    void standortBloecke();
    void lueftungUndBoden();
    void einmalMaskiert();
    void wartungPreise_data();
    void wartungPreise();
    void wartungOrtDatum();
    void kaminofenEinKreuz();
    void geraeteKreuzBehaeltArt();
    void wartungUndAbnahmeJeFeuerstaette_data();
    void wartungUndAbnahmeJeFeuerstaette();
    void wartungOhneFirmenanschrift();
    void temperaturklasse_data();
    void temperaturklasse();
    void abnahmeMaengel_data();
    void abnahmeMaengel();
    void abnahmeBrennstoffe();
    void kodierung();
    void beispiele_data();
    void beispiele();
    void eineSeite();
    void keinWortGeteilt_data();
    void keinWortGeteilt();

private:
    TestUmgebung umgebung;
};

void TstProtokollVorlage::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("aus");
    QDir().mkpath(global->WAusdruckDir);
    anwender::Anwender1 = QStringLiteral("Ofenbau Brenner");
    anwender::Anwender2 = QStringLiteral("Meisterbetrieb");
    anwender::Strasse = QStringLiteral("Hafnerweg 3");
    anwender::PLZOrt = QStringLiteral("79100 Freiburg");
}

void TstProtokollVorlage::init()
{
    Projekt::instanz()->zuruecksetzen();
}

// Ein neuer Datensatz: Baujahr = laufendes Jahr, Holz, leere Werte ohne
// Einheit, keine Temperaturklasse, Nennwaermeleistung; angekreuzt nur die
// Neuanlage.
void TstProtokollVorlage::vorgabeDatensatz()
{
    Projekt p;
    const QString text = gefuellt(p, QStringLiteral(
        "[%%Baujahr%%][%%Brennstoff%%][%%QNWE%%][%%AAHoehe%%][%%Heizlast%%][%%AATemperaturklasse%%]"
        "[%%QNWEBez%%][%%checkAnlageNeu%%][%%checkAnlageAlt%%][%%checkGrundofen%%][%%checkLAWCAbluft%%]"));
    QCOMPARE(text, QStringLiteral("[%1][Holz][][][][][Nennw&auml;rmeleistung][%2][%3][%3][%3]")
                       .arg(QDate::currentDate().year())
                       .arg(gewaehlt, leer));
}

// Eigene Zeichen der Vorlage; fehlt eines, gilt das Kaestchen. Die
// Festlegung bleibt im Text (sie steht in einem Kommentar der Vorlage).
void TstProtokollVorlage::eigeneMarkierung_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("ja");
    QTest::addColumn<QString>("nein");
    QTest::newRow("beide") << "<CodeSelected>[X]</CodeSelected><CodeUnselected>[ ]</CodeUnselected>" << "[X]"
                           << "[ ]";
    QTest::newRow("nur gewaehlt") << "<CodeSelected>(x)</CodeSelected>" << "(x)" << leer;
    QTest::newRow("keine") << "" << gewaehlt << leer;
}

void TstProtokollVorlage::eigeneMarkierung()
{
    QFETCH(QString, definition);
    QFETCH(QString, ja);
    QFETCH(QString, nein);
    Projekt p;
    p.konfErkl.AnlageArt = 1;
    // zwei leere Felder in einer Zeile: jedes fuer sich, der Text dazwischen bleibt
    const QString text = gefuellt(p, definition + "|%%checkWarmluftofen%%|%%checkGrundofen%% und %%checkHerdteil%%|");
    QCOMPARE(text, definition + "|" + ja + "|" + nein + " und " + nein + "|");
}

void TstProtokollVorlage::unbekannteMarken()
{
    Projekt p;
    QCOMPARE(gefuellt(p, "%%checkGibtsNicht%% %%GibtsNicht%%"), leer + " %%GibtsNicht%%");
}

void TstProtokollVorlage::sonstigeBauart_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("freitext");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("13 mit Text") << 13 << "Ofen mit Bank" << ": Ofen mit Bank";
    QTest::newRow("13 ohne Text") << 13 << "" << "";
    QTest::newRow("12 mit Text") << 12 << "Ofen mit Bank" << "";
}

void TstProtokollVorlage::sonstigeBauart()
{
    QFETCH(int, art);
    QFETCH(QString, freitext);
    QFETCH(QString, erwartet);
    Projekt p;
    p.konfErkl.AnlageArt = art;
    p.konfErkl.textSonstigerBauart = freitext;
    QCOMPARE(gefuellt(p, "[%%textSonstigerBauart%%]"), "[" + erwartet + "]");
}

// SchutzArtNeu {1, 6, 16}: Wand Vormauerung, Boden Referenz- und
// Ersatzdaemmstoff, Decke Mindestabstand; nur der Boden hat einen Daemmstoff,
// Dicke 8 cm vor dem Fabrikat (ohne Typ), zwei Leerzeichen dazwischen.
void TstProtokollVorlage::schutzUndDaemmstoff()
{
    Projekt p;
    KonfErklDaten &k = p.konfErkl;
    k.SchutzArtNeu[0] = 1;
    k.SchutzArtNeu[1] = 6;
    k.SchutzArtNeu[2] = 16;
    for (int i = 0; i < 3; ++i) {
        k.FabrikatDS[i] = QStringLiteral("Calsitherm");
        k.DickeDS[i] = 8;
    }
    const QString text = gefuellt(p, "%%checkVormauerung0%%%%checkReferenz1%%%%checkErsatz1%%%%checkMindesabstand2%%"
                                     "%%checkVormauerung1%%%%checkReferenz0%%[%%WandDS%%][%%BodenDS%%][%%DeckeDS%%]");
    QCOMPARE(text, gewaehlt + gewaehlt + gewaehlt + gewaehlt + leer + leer + "[][8 cm  Calsitherm][]");

    // Leeres Fabrikat und leerer Typ: kein Text, welche Dicke auch immer
    k.FabrikatDS[1].clear();
    QCOMPARE(gefuellt(p, "[%%BodenDS%%]"), QStringLiteral("[]"));
    // Schichtaufbau statt Fabrikat
    k.istSchichtenDS[1] = true;
    k.SchichtenDS[1] = QStringLiteral("Mineralfaser:40:12;Kalziumsilikat:25:30");
    QCOMPARE(gefuellt(p, "[%%BodenDS%%]"),
             QStringLiteral("[40 </b>mm<b> Mineralfaser + 25 </b>mm<b> Kalziumsilikat]"));
}

void TstProtokollVorlage::ueberwachungNichtVorhanden()
{
    Projekt p;
    KonfErklDaten &k = p.konfErkl;
    k.FabrikatUE = QStringLiteral("Brennwacht Sensorik");
    k.UENachweis = QStringLiteral("Z-51.1-198");
    k.UESollwert = 7.5;
    const QString vorlage = QStringLiteral("[%%FabrikatUE%%][%%UENachweis%%][%%UESollwert%%]");
    QCOMPARE(gefuellt(p, vorlage), QStringLiteral("[Brennwacht Sensorik][Z-51.1-198][7,5 Pa]"));
    k.UENichtVorhanden = true;
    QCOMPARE(gefuellt(p, vorlage + "%%checkUENichtVorhanden%%"), QStringLiteral("[][][]") + gewaehlt);
}

// Zwei Abschnitte 4 m und 3,5 m: 7,5 m und zwei Querschnitte; mit
// Einsatzrohr kommen die Teile ueber und unter dem Schacht dazu und ein Rohr
// fuer alle Abschnitte gibt einen Querschnitt.
void TstProtokollVorlage::abgasanlage()
{
    Projekt p;
    p.anzSchAbsch = 3;
    p.schAbschnitte[0].Hoehe = 4.0;
    p.schAbschnitte[1].Hoehe = 3.5;
    p.schAbschnitte[2].Hoehe = 0.0;
    p.schAbschnitte[0].Form = 0;
    p.schAbschnitte[0].Seite1 = 0.18;
    p.schAbschnitte[1].Form = 2;
    p.schAbschnitte[1].Seite1 = 0.2;
    p.schAbschnitte[1].Seite2 = 0.25;
    p.schAbschnitte[2].Form = 1;
    p.schAbschnitte[2].Seite1 = 0.2;
    QCOMPARE(gefuellt(p, "[%%AAHoehe%%] %%AAQuerschnitt%%"),
             QString::fromUtf8("[7,5 m] <nobr>rund 0,18 m</nobr> und <nobr>rechteckig 0,2 × 0,25 m</nobr>"
                               " und <nobr>quadratisch 0,2 m</nobr>"));
    QVERIFY(!p.konfErkl.AAManuell);

    p.schornstein.Bauart = Schornstein::BauartEinsatzrohr;
    p.schEinsatzrohr.LaengeUeber = 1.2;
    p.schEinsatzrohr.LaengeUnter = 0.55;
    p.schEinsatzrohr.alleGleich = true;
    p.schEinsatzrohr.abschnitte[0].Form = 0;
    p.schEinsatzrohr.abschnitte[0].Seite1 = 0.15;
    QCOMPARE(gefuellt(p, "[%%AAHoehe%%] %%AAQuerschnitt%%"), QStringLiteral("[9,25 m] <nobr>rund 0,15 m</nobr>"));
}

// Keine Hoehe im Projekt: die eingegebene Hoehe und der eingegebene
// Querschnitt gelten (auch ohne vorherige Hoehenberechnung der Seite).
void TstProtokollVorlage::handeingabeOhneHoehe()
{
    Projekt p;
    KonfErklDaten &k = p.konfErkl;
    k.AAManuell = false;   // von einer frueheren Rechnung
    k.AAHoeheManuell = 6.4;
    k.AAQuerschnittManuell = QStringLiteral("rund 0,18 m");
    QCOMPARE(gefuellt(p, "[%%AAHoehe%%][%%AAQuerschnitt%%]"), QStringLiteral("[6,4 m][rund 0,18 m]"));
    QVERIFY(k.AAManuell);
}

// Wohnt der Bauherr am Standort, faellt jeder Standort-Block fuer sich weg;
// sonst bleibt der Inhalt (ohne Marken) mit dem Standort.
void TstProtokollVorlage::standortBloecke()
{
    Projekt p;
    p.konfErkl.Bauherr4 = QStringLiteral("Am Hang 2");
    const QString vorlage = QStringLiteral("a%WohnsitzPruefen%S:%%Bauherr4%%%WohnsitzPruefen%b"
                                           "%WohnsitzPruefen%T%WohnsitzPruefen%c");
    p.StandortGleichWohnsitz = true;
    QCOMPARE(gefuellt(p, vorlage), QStringLiteral("abc"));
    p.StandortGleichWohnsitz = false;
    QCOMPARE(gefuellt(p, vorlage), QStringLiteral("aS:Am Hang 2bTc"));
}

// Lueftungsanlagen und Bodenaufbau: jedes Kreuz fuer sich; ohne vorhandene
// oder geplante Anlage faellt ihr Block weg.
void TstProtokollVorlage::lueftungUndBoden()
{
    Projekt p;
    KonfErklDaten &k = p.konfErkl;
    k.LAArten[1] = true;
    k.LAArten[4] = true;
    k.LAAndereString = QStringLiteral("Sauna");
    k.Bodenaufbauten[1] = true;
    k.Bodenaufbauten[2] = true;
    const QString vorlage = QStringLiteral("%LAnlagePruefen%%%checkLAWohnungsLueftung%%%%checkLAWCAbluft%%"
                                           "%%checkLAAndere%%[%%LAAndereString%%]%LAnlagePruefen%|"
                                           "%%checkBetondecke%%%%checkEstrich%%%%checkFBH%%%%checkHolzbalkendecke%%");
    const QString boden = leer + gewaehlt + gewaehlt + leer;
    QCOMPARE(gefuellt(p, vorlage), "|" + boden);
    k.LAGeplant = true;
    QCOMPARE(gefuellt(p, vorlage), leer + gewaehlt + gewaehlt + "[Sauna]|" + boden);
}

// Eingaben gehen genau einmal maskiert in das HTML; "%" und "$" werden zu
// Zeichenreferenzen und bilden so keine Marke eines spaeteren Schritts.
void TstProtokollVorlage::einmalMaskiert()
{
    Projekt p;
    p.konfErkl.Bauherr1 = QStringLiteral("Müller & Söhne <GmbH> %%checkGrundofen%% $x$");
    p.konfErkl.Bemerkungen = QStringLiteral("Zeile 1\n\"Zeile\" 2");
    const QString text = gefuellt(p, "[%%Bauherr1%%][%%Bemerkungen%%]");
    QCOMPARE(text, QStringLiteral("[Müller &amp; Söhne &lt;GmbH&gt; &#37;&#37;checkGrundofen&#37;&#37; &#36;x&#36;]"
                                  "[Zeile 1<br>&quot;Zeile&quot; 2]"));

    Projekt q;
    q.Bauherr = QStringLiteral("A&B $checkHerd$");
    QString w = QStringLiteral("[$BVName$][$checkHerd$]");
    ProtokollVorlage::fuelleWartung(w, q.konfErkl, q, -1);
    QCOMPARE(w, QStringLiteral("[A&amp;B &#36;checkHerd&#36;][") + leer + "]");
}

// Preise: Brutto = Netto x (1 + Satz/100), zwei Stellen; der nicht gewaehlte
// Preis und eine unvollstaendige Fahrtkostenangabe bleiben offen.
void TstProtokollVorlage::wartungPreise_data()
{
    QTest::addColumn<bool>("pauschal");
    QTest::addColumn<double>("pauschalNetto");
    QTest::addColumn<double>("stundenNetto");
    QTest::addColumn<double>("maxEntf");
    QTest::addColumn<double>("kmSatz");
    QTest::addColumn<QString>("erwartet");
    // 145 x 1,19 = 172,55; 58 x 1,19 = 69,02
    QTest::newRow("pauschal") << true << 145.0 << 58.0 << 25.0 << 0.45 << "145,00|172,55|-,--|-,--|25|0,45|19";
    QTest::newRow("stunden") << false << 145.0 << 58.0 << 25.5 << 0.45 << "-,--|-,--|58,00|69,02|25,5|0,45|19";
    QTest::newRow("ohne kmSatz") << true << 145.0 << 0.0 << 25.0 << 0.0 << "145,00|172,55|-,--|-,--|-|-,--|19";
    QTest::newRow("pauschal 0") << true << 0.0 << 58.0 << 0.0 << 0.45 << "-,--|-,--|-,--|-,--|-|-,--|19";
}

void TstProtokollVorlage::wartungPreise()
{
    QFETCH(bool, pauschal);
    QFETCH(double, pauschalNetto);
    QFETCH(double, stundenNetto);
    QFETCH(double, maxEntf);
    QFETCH(double, kmSatz);
    QFETCH(QString, erwartet);
    Projekt p;
    KonfErklDaten &k = p.konfErkl;
    k.Pauschal = pauschal;
    k.PauschalNetto = pauschalNetto;
    k.StundenNetto = stundenNetto;
    k.MaxEntf = maxEntf;
    k.KmSatz = kmSatz;
    k.MwstSatz = 19;
    QString text = QStringLiteral("$Netto$|$Brutto$|$StundenNetto$|$StundenBrutto$|$MaxEntf$|$PauschalSatzKm$|$MwstSatz$");
    ProtokollVorlage::fuelleWartung(text, k, p, -1);
    QCOMPARE(text, erwartet);
}

void TstProtokollVorlage::wartungOrtDatum()
{
    Projekt p;
    p.konfErkl.Zahltag = QDate(2000, 2, 29);
    p.konfErkl.VertragVom = QDate(2025, 1, 1);
    QString text = QStringLiteral("$OrtDatum$|$ZahlDatum$|$ErstDatum$|$EndDatum$");
    ProtokollVorlage::fuelleWartung(text, p.konfErkl, p, -1);
    QCOMPARE(text, "Freiburg, " + heute + "|29.02|01.01.2025|");
    const QString ort = anwender::PLZOrt;
    anwender::PLZOrt.clear();
    text = QStringLiteral("$OrtDatum$");
    ProtokollVorlage::fuelleWartung(text, p.konfErkl, p, -1);
    anwender::PLZOrt = ort;
    QCOMPARE(text, heute);
}

// ArtWE 4 mit AnlageArt 0: der Dialog zeigt nur "Kaminofen" angekreuzt, und
// nur dieses Kreuz steht im Ausdruck (nicht dazu noch der Grundofen).
void TstProtokollVorlage::kaminofenEinKreuz()
{
    Projekt p;
    KonfErklDaten &k = p.konfErkl;
    k.AnlageArt = 0;
    k.ArtWE = 4;
    QCOMPARE(ProtokollVorlage::geraeteKreuz(k), ProtokollVorlage::kaminofenKreuz);
    const QString vorlage = QStringLiteral("$checkGrundofen$|$checkKaminofen$");
    QString w = vorlage;
    ProtokollVorlage::fuelleWartung(w, k, p, ProtokollVorlage::geraeteKreuz(k));
    QCOMPARE(w, leer + "|" + gewaehlt);
    QString a = vorlage;
    ProtokollVorlage::fuelleAbnahme(a, k, p, ProtokollVorlage::geraeteKreuz(k), 0);
    QCOMPARE(a, leer + "|" + gewaehlt);
    // Ohne Kaminofen das Kreuz der AnlageArt (Grundofen ist Kreuz 4)
    k.ArtWE = -1;
    QCOMPARE(ProtokollVorlage::geraeteKreuz(k), 4);
}

// Jede AnlageArt steht unter dem Kreuz, zu dem sie gehoert, und das
// Speichern dieses Kreuzes laesst sie, wie sie war (ein Tischherd bleibt
// Tischherd, wenn "Herd" angekreuzt bleibt); ein anderes Kreuz setzt seine.
void TstProtokollVorlage::geraeteKreuzBehaeltArt()
{
    KonfErklDaten k;
    // AnlageArt -> Kreuz: 0 Warmluftofen, 1 Schwerkraft, 2 zwei Geschosse,
    // 3 Flaechenheizung, 4 Grundofen, 5 offener Kamin/Heizkamin, 6 Herd, 7 Backofen
    const int kreuz[17] = {4, 0, 1, 2, 6, 6, 6, 6, 5, 5, 7, 7, -1, -1, -1, 3, 5};
    for (int art = 0; art < 17; ++art) {
        k.AnlageArt = art;
        QCOMPARE(ProtokollVorlage::geraeteKreuz(k), kreuz[art]);
        if (kreuz[art] >= 0)
            QCOMPARE(ProtokollVorlage::anlageArtVonKreuz(kreuz[art], art), art);
    }
    QCOMPARE(ProtokollVorlage::anlageArtVonKreuz(4, 7), 0);   // Kesselherd, nun Grundofen
    QCOMPARE(ProtokollVorlage::anlageArtVonKreuz(6, -1), 5);  // Herd ohne Art: Durchheizherd
}

void TstProtokollVorlage::wartungUndAbnahmeJeFeuerstaette_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("kreuz");     // angekreuzt in § 1 und der Abnahme, leer: keines passt
    QTest::addColumn<QString>("anlage");    // was die Zeile der Anlage nennt
    QTest::addColumn<bool>("moertel");      // Hinweis zum Austrocknen von Moertel und Schamotte
    QTest::addColumn<bool>("holz");         // Hinweis zur Holzfeuchte
    QTest::addColumn<QString>("typ");       // Zeile "Fabrikationsnummer, Typ, Leistung" des Wartungsvertrags
    // Herd ohne Kessel (KesselHerd=0): Tischherd, gemauert, Holz, 5,32 kW
    QTest::newRow("Herd") << "herd.zef" << "Herd" << "Tischherd" << true << true
                          << "Nr. ________________, Typ Tischherd, Nennwärmeleistung 5,3 kW";
    QTest::newRow("offener Kamin") << "offener_kamin.zef" << "Offener Kamin, Heizkamin"
                                   << "Offener Kamin ohne Kamineinsatz" << true << true
                                   << "Nr. ________________, Typ Offener Kamin ohne Kamineinsatz";
    // Handwerklich gebaut: kein Typ, die Anlage mit ihrer Leistung (6 kW)
    QTest::newRow("Grundofen") << "kachelofen_mauerwerk.zef" << "Grundofen" << "Grundofen" << true << true
                               << "Nr. ________________, Typ Grundofen, Nennwärmeleistung 6 kW";
    // Geraete aus der Datenbank: ihre Kategorie sagt die Art; nichts ist
    // gemauert. Ein Kaminofen (8 kW) bekommt sein Kreuz, der
    // Kachelofeneinsatz macht einen Warmluftofen, eine Gastherme hat keines.
    QTest::newRow("Kaminofen aus der Datenbank") << "kaminofen_edelstahl.zef" << "Kaminofen" << "Kaminofen"
                                                 << false << true
                                                 << "Nr. ________________, Typ Lina 8, Nennwärmeleistung 8 kW";
    QTest::newRow("Kachelofeneinsatz") << "rauchsauger.zef" << "Warmluftofen" << "Warmluftofen" << false << true
                                       << "Nr. ________________, Typ Kachelofeneinsatz K 9, Nennwärmeleistung 9 kW";
    QTest::newRow("Gas-Brennwertgeraet") << "gasgeraet_las.zef" << "" << "Gas-Brennwerttherme" << false << false
                                         << "Nr. ________________, Typ Condens 24, Nennwärmeleistung 24 kW";
    // Speicherbackofen: die Leistung kommt aus seiner Rechnung, 4 kWh/kg mal
    // dem Durchsatz des Nachweises (10,2 kg/h), halbiert fuer den
    // Speicherbetrieb: 20,4 kW
    QTest::newRow("Backofen") << "backofen.zef" << "Backofen" << "Speicherbackofen" << true << true
                              << "Nr. ________________, Typ Speicherbackofen, Nennwärmeleistung 20,4 kW";
}

// Wartungsvertrag und Abnahme nennen die Anlage jeder Art von Feuerstaette,
// drucken feste Hinweise nur, wo der Brennstoff und die Bauweise passen, und
// fuellen keinen Befund vor (weder "ohne Maengel" noch Uebergebenes).
void TstProtokollVorlage::wartungUndAbnahmeJeFeuerstaette()
{
    QFETCH(QString, datei);
    QFETCH(QString, kreuz);
    QFETCH(QString, anlage);
    QFETCH(bool, moertel);
    QFETCH(bool, holz);
    QFETCH(QString, typ);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_DATA_DIR "/../examples/") + datei));
    // Die Leistung des Backofens ist ein Ergebnis seiner Rechnung
    if (p->typ == Projekt::TypBackofen)
        berechnung13384.berechnen(0);
    p->protokollVorbelegen();
    const KonfErklDaten &k = p->konfErkl;
    const int geraet = ProtokollVorlage::geraeteKreuz(k);
    auto lesbar = [](const QString &html) {
        QTextDocument d;
        d.setHtml(html);
        return d.toPlainText().replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    };
    const QString an = QStringLiteral("\u2612 ");
    QString wartung = vorlage(QStringLiteral("wartung.html"));
    ProtokollVorlage::fuelleWartung(wartung, k, *p, geraet);
    QString abnahme = vorlage(QStringLiteral("abnahme.html"));
    ProtokollVorlage::fuelleAbnahme(abnahme, k, *p, geraet, ProtokollVorlage::brennstoffKreuze(k));
    const QString w = lesbar(wartung);
    const QString a = lesbar(abnahme);
    const QStringList kreuze = {"Grundofen", "Warmluftofen", "Zentrale Warmluftschwerkraftheizung",
                                "Feuerstätte über zwei Geschosse", "Flächenheizung", "Offener Kamin, Heizkamin",
                                "Herd", "Backofen", "Kaminofen"};
    for (const QString &text : {w, a})
        for (const QString &k : kreuze)
            QVERIFY2(text.contains(an + k + QLatin1Char('\n')) == (k == kreuz), qPrintable(k));
    QVERIFY2(w.contains(QStringLiteral("Anlagenart\n") + anlage), qPrintable(w.mid(w.indexOf("Anlagenart"), 80)));
    QVERIFY2(a.contains(QStringLiteral("Anlage\n") + anlage), qPrintable(a.mid(a.indexOf("Anlage\n"), 80)));
    QVERIFY2(w.contains(QStringLiteral("Fabrikationsnummer, Typ, Leistung\n") + typ + QLatin1Char('\n')),
             qPrintable(w.mid(w.indexOf("Fabrikationsnummer"), 120)));
    QCOMPARE(a.contains(QStringLiteral("Mörtel und Schamotte")), moertel);
    QCOMPARE(a.contains(QStringLiteral("Holz mit höchstens 20 % Wassergehalt, bezogen auf die feuchte Masse")), holz);
    // Wartung: Auskleidung, Dichtschnuere und Rost nur bei festen Brennstoffen
    // (in diesen Beispielen dieselben wie Holz)
    QCOMPARE(w.contains(QStringLiteral("Erneuern verschlissener Dichtschnüre")), holz);
    QCOMPARE(w.contains(QStringLiteral("Rost- und Türmechanik")), holz);
    QVERIFY(a.contains(QStringLiteral("Nur die in der Bedienungsanleitung genannten Brennstoffe verwenden")));
    // Kein Befund vorab: beide Moeglichkeiten offen, nichts als uebergeben
    QVERIFY(a.contains(QStringLiteral("\u2610 Die Anlage wurde ohne Mängel übergeben")));
    QVERIFY(a.contains(QStringLiteral("\u2610 Die Anlage wurde mit folgenden Mängeln übergeben")));
    QVERIFY(!a.contains(QStringLiteral("Reinigungsgeräte")));
    QVERIFY(a.contains(QStringLiteral("Bei der Abnahme wurden übergeben: ____")));
}

// Ohne Firmenanschrift: keine Zeile, die nur ein Komma ist, und kein Datum
// hinter einem Komma ohne Ort.
void TstProtokollVorlage::wartungOhneFirmenanschrift()
{
    const QString name1 = anwender::Anwender1, name2 = anwender::Anwender2, strasse = anwender::Strasse,
                  ort = anwender::PLZOrt;
    anwender::Anwender1.clear();
    anwender::Anwender2.clear();
    anwender::Strasse.clear();
    anwender::PLZOrt.clear();
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_DATA_DIR "/../examples/herd.zef")));
    QString wartung = vorlage(QStringLiteral("wartung.html"));
    ProtokollVorlage::fuelleWartung(wartung, p->konfErkl, *p, -1);
    QString abnahme = vorlage(QStringLiteral("abnahme.html"));
    ProtokollVorlage::fuelleAbnahme(abnahme, p->konfErkl, *p, -1, 0);
    anwender::Anwender1 = name1;
    anwender::Anwender2 = name2;
    anwender::Strasse = strasse;
    anwender::PLZOrt = ort;
    for (const QString &html : {wartung, abnahme}) {
        QTextDocument d;
        d.setHtml(html);
        const QString text = d.toPlainText();
        const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}\\x{2029}]")));
        for (int i = 0; i < zeilen.size(); ++i)
            QVERIFY2(!zeilen[i].trimmed().startsWith(QLatin1Char(',')),
                     qPrintable(zeilen.mid(qMax(0, i - 2), 3).join(QLatin1Char('|'))));
    }
}

void TstProtokollVorlage::temperaturklasse_data()
{
    QTest::addColumn<QString>("gespeichert");   // Zeilen im Abschnitt "<KonfErkl>"
    QTest::addColumn<QString>("gedruckt");
    // Aeltere Dateien schrieben 400 auch ohne Eingabe: keine Angabe
    QTest::newRow("alte Vorgabe") << "AATemperaturklasse=400" << "";
    QTest::newRow("alt eingegeben") << "AATemperaturklasse=600" << "T600";
    QTest::newRow("eingegeben 400") << "AATemperaturklasse=400\nAATemperaturklasseEingabe=1" << "T400";
    QTest::newRow("neu ohne Eingabe") << "AATemperaturklasse=0\nAATemperaturklasseEingabe=0" << "";
}

// Die Temperaturklasse steht nur da, wenn sie eingegeben ist oder das
// gewaehlte System sie nennt (hier ohne Herstellerdatenbank: nur eingegeben).
void TstProtokollVorlage::temperaturklasse()
{
    QFETCH(QString, gespeichert);
    QFETCH(QString, gedruckt);
    Projekt p;
    p.konfErkl.lesen(gespeichert.split(QLatin1Char('\n')));
    QCOMPARE(gefuellt(p, QStringLiteral("[%%AATemperaturklasse%%]")), "[" + gedruckt + "]");
    // Zeigen und unveraendert uebernehmen aendert nichts
    const QString vorher = p.konfErkl.schreiben();
    p.konfErkl.temperaturklasseSetzen(p.konfErkl.temperaturklasse(&p), &p);
    QCOMPARE(p.konfErkl.schreiben(), vorher);
}

void TstProtokollVorlage::abnahmeMaengel_data()
{
    QTest::addColumn<QString>("maengel");
    QTest::addColumn<QString>("erwartet");
    const QString v = QStringLiteral("[%OhneMangeln%ok%OhneMangeln%]");
    QTest::newRow("keine") << "" << "[ok][][]";
    QTest::newRow("nur Leerzeilen") << "  \n\n \n" << "[ok][][]";
    QTest::newRow("drei mit Leerzeilen") << "Fuge offen\n\n  Tür klemmt  \n\nLack <fehlt>\n"
                                         << "[][mit][(1. Fuge offen)(2. Tür klemmt)(3. Lack &lt;fehlt&gt;)bis]";
}

// Maengel: je nicht leere Zeile ein nummerierter Eintrag; ohne Maengel nur
// der Block "ohne Maengel". Die Bloecke lassen keine Marke stehen.
void TstProtokollVorlage::abnahmeMaengel()
{
    QFETCH(QString, maengel);
    QFETCH(QString, erwartet);
    Projekt p;
    p.konfErkl.Maengeln = maengel;
    QString text = QStringLiteral("[%OhneMangeln%ok%OhneMangeln%][%MitMangeln%mit%MitMangeln%]"
                                  "[%MangelListe%%MangelListeEintrag%($MangelBeschreibung$)%MangelListeEintrag%bis"
                                  "%MangelListe%]");
    ProtokollVorlage::fuelleAbnahme(text, p.konfErkl, p, -1, 0);
    QCOMPARE(text, erwartet);

    // Uebergebenes: Zeilen getrimmt, leere weg, mit ", "
    p.konfErkl.Uebergabe = QStringLiteral("Bedienungsanleitung\n\n Reinigungsgeräte \n");
    text = QStringLiteral("$BeiUebergabe$");
    ProtokollVorlage::fuelleAbnahme(text, p.konfErkl, p, -1, 0);
    QCOMPARE(text, QStringLiteral("Bedienungsanleitung, Reinigungsgeräte"));
}

// Brennstoff-Kreuze am Index: 1 ist Erdgas, 4 und 5 Fluessiggas, andere
// Indizes ausser 6, 11, 13 keines; die Flags kreuzen ihre Felder an.
void TstProtokollVorlage::abnahmeBrennstoffe()
{
    KonfErklDaten k;
    k.Brennstoff = 1;
    QCOMPARE(ProtokollVorlage::brennstoffKreuze(k), int(ProtokollVorlage::Erdgas));
    k.Brennstoff = 4;
    QCOMPARE(ProtokollVorlage::brennstoffKreuze(k), int(ProtokollVorlage::Fluessiggas));
    k.Brennstoff = 14;
    QCOMPARE(ProtokollVorlage::brennstoffKreuze(k), 0);

    Projekt p;
    p.konfErkl.Strom = true;
    p.konfErkl.WTLuft = true;
    QString text = QStringLiteral("$checkErdgas$$checkFluessiggas$$checkHeizoel$$checkStrom$$checkLuft$$checkWasser$");
    ProtokollVorlage::fuelleAbnahme(text, p.konfErkl, p, -1, ProtokollVorlage::Erdgas | ProtokollVorlage::Fluessiggas);
    QCOMPARE(text, gewaehlt + gewaehlt + leer + gewaehlt + gewaehlt + leer);
}

// Zeichensatz: ohne Angabe ISO-8859-1, sonst der des HTML; die Abnahme
// immer UTF-8.
void TstProtokollVorlage::kodierung()
{
    auto schreibe = [this](const QString &name, const QByteArray &inhalt) {
        QFile f(umgebung.pfad(name));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return umgebung.pfad(name);
    };
    QString text;
    QVERIFY(ProtokollVorlage::lesen(schreibe("latin.html", "<p>W\xe4rme</p>"), ProtokollVorlage::Kodierung::AusHtml,
                                    &text));
    QCOMPARE(text, QStringLiteral("<p>Wärme</p>"));
    const QByteArray utf8 = QStringLiteral("<meta charset=\"utf-8\"><p>Wärme</p>").toUtf8();
    QVERIFY(ProtokollVorlage::lesen(schreibe("utf8.html", utf8), ProtokollVorlage::Kodierung::AusHtml, &text));
    QVERIFY(text.endsWith(QStringLiteral("<p>Wärme</p>")));
    QVERIFY(ProtokollVorlage::lesen(schreibe("abnahme.html", QStringLiteral("<p>Wärme</p>").toUtf8()),
                                    ProtokollVorlage::Kodierung::Utf8, &text));
    QCOMPARE(text, QStringLiteral("<p>Wärme</p>"));
    QVERIFY(!ProtokollVorlage::lesen(umgebung.pfad("fehlt.html"), ProtokollVorlage::Kodierung::Utf8, &text));
    QVERIFY(text.isEmpty());
}

// Die mitgelieferten Vorlagen mit jedem Beispiel: keine Marke bleibt, der
// Bauherr, der Standort und die Firma stehen darin.
void TstProtokollVorlage::beispiele_data()
{
    QTest::addColumn<QString>("datei");
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_DATA_DIR "/../examples")).entryList({"*.zef"});
    QVERIFY(!dateien.isEmpty());
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << QStringLiteral(ZEFROL_DATA_DIR "/../examples/") + d;
}

void TstProtokollVorlage::beispiele()
{
    QFETCH(QString, datei);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    p->protokollVorbelegen();
    KonfErklDaten &k = p->konfErkl;
    const QString bauherr = ProtokollVorlage::wert(p->Bauherr);
    const QString strasse = ProtokollVorlage::wert(p->Strasse);

    for (const QString &name : {QStringLiteral("konferkl.html"), QStringLiteral("auftrag.html")}) {
        QString text = vorlage(name);
        QVERIFY2(text.contains(QStringLiteral("%%Bauherr1%%")), qPrintable(name));
        k.ersetzePlatzhalter(text, p);
        text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
        QVERIFY2(restmarken(text).isEmpty(), qPrintable(name + ": " + restmarken(text).join(' ')));
        QVERIFY(text.contains(bauherr));
        QVERIFY(text.contains(strasse));
        QVERIFY(text.contains(QStringLiteral("Ofenbau Brenner, Meisterbetrieb")));
        QVERIFY(text.contains(ProtokollVorlage::wert(k.abgasanlageBauart(p))));
    }
    QString text = vorlage(QStringLiteral("konferkl.html"));
    k.ersetzePlatzhalter(text, p);
    QVERIFY(text.contains(ProtokollVorlage::wert(k.FabrikatWE)));

    QString wartung = vorlage(QStringLiteral("wartung.html"));
    ProtokollVorlage::fuelleWartung(wartung, k, *p, ProtokollVorlage::geraeteKreuz(k));
    QVERIFY2(restmarken(wartung).isEmpty(), qPrintable(restmarken(wartung).join(' ')));
    QVERIFY(wartung.contains(bauherr));
    QVERIFY(wartung.contains(QStringLiteral("Hafnerweg 3")));
    QVERIFY(wartung.contains(ProtokollVorlage::wert(k.FabrikatWE)));

    QString abnahme = vorlage(QStringLiteral("abnahme.html"));
    ProtokollVorlage::fuelleAbnahme(abnahme, k, *p, ProtokollVorlage::geraeteKreuz(k),
                                    ProtokollVorlage::brennstoffKreuze(k));
    QVERIFY2(restmarken(abnahme).isEmpty(), qPrintable(restmarken(abnahme).join(' ')));
    QVERIFY(abnahme.contains(bauherr));
    QVERIFY(abnahme.contains(strasse));
    QVERIFY(abnahme.contains(QStringLiteral("Ofenbau Brenner, Meisterbetrieb")));
}

// Auf eine Seite: ein langer Text wird in Schritten von 0,5 pt kleiner, bis
// er passt; ragt er bei 6 pt nur wenig darueber (die Zeile der Unterschrift
// einer langen Erklaerung), wird er etwas kleiner gezeichnet; erst was
// deutlich laenger ist, fliesst auf eine weitere Seite.
void TstProtokollVorlage::eineSeite()
{
    auto seiten = [](const QString &html) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        return ProtokollVorlage::aufEineSeite(&pdf, html, QFont(QStringLiteral("Arial"), 10));
    };
    auto zeilen = [](int n) {
        QString html = QStringLiteral("<p>");
        for (int i = 0; i < n; ++i)
            html += QStringLiteral("Zeile %1<br>").arg(i);
        return html + QStringLiteral("</p>");
    };
    QCOMPARE(seiten(zeilen(5)), 1);
    // A4 ohne 1 cm Rand: gut 1080 Punkte bei 96 dpi; 80 Zeilen zu je gut 16
    // Punkten bei 10 pt passen nicht, bei 8 pt schon; 400 auch bei 6 pt nicht.
    QCOMPARE(seiten(zeilen(80)), 1);
    // 104 Zeilen sind bei 6 pt gut 1 140 Punkte hoch: eine Seite, nicht eine
    // zweite mit der angeschnittenen letzten Zeile
    QCOMPARE(seiten(zeilen(104)), 1);
    QVERIFY(seiten(zeilen(400)) > 1);
    // Leere Absaetze und Zeilen hinter dem Text (eine leere Bemerkung, ein
    // Umbruch zu viel) fuellen keine zweite, leere Seite
    QCOMPARE(seiten(zeilen(60) + QStringLiteral("<p>&nbsp;</p>").repeated(300) + QStringLiteral("<p><br><br><br></p>")), 1);
}

void TstProtokollVorlage::keinWortGeteilt_data()
{
    QTest::addColumn<bool>("eineSeite");
    QTest::newRow("Erklaerung, Auftrag") << true;
    QTest::newRow("Wartung, Abnahme") << false;
}

// Ein Wort, das breiter ist als seine Spalte, steht auf dem Papier ganz:
// die Spalte wird breiter, statt dass Qt das Wort an beliebiger Stelle teilt.
void TstProtokollVorlage::keinWortGeteilt()
{
    QFETCH(bool, eineSeite);
    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    const QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\"><tr>"
                                        "<td width=\"10%\">Warmluftschwerkraftheizung</td><td>Grundofen</td>"
                                        "</tr></table>");
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("protokoll.pdf"));
    {
        QPdfWriter pdf(datei);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        const int seiten = eineSeite ? ProtokollVorlage::aufEineSeite(&pdf, html, QFont(QStringLiteral("Arial"), 10))
                                     : ProtokollVorlage::seitenweise(&pdf, html);
        QCOMPARE(seiten, 1);
    }
    QString text;
    QVERIFY2(PdfText::lesen(datei, text), qPrintable(text));
    // verglichen in der Form NFKC: eine Ligatur liest pdftotext als ein Zeichen
    QVERIFY2(text.normalized(QString::NormalizationForm_KC).contains(QStringLiteral("Warmluftschwerkraftheizung")),
             qPrintable(text));
}

QTEST_MAIN(TstProtokollVorlage)
#include "tst_protokollvorlage.moc"
