// Formulare der Bauaufsicht ohne Oberflaeche: Textformen der Werte, der
// geteilte Abschnitt "<TAFData>" (fremde Zeilen bleiben, keine Zeile wird
// eine Marke, Rundreise durch die Projektdatei), Vorlagenhilfen, die Werte
// aus dem Projekt fuer Anlage 7 und Anlage 5 und die Hoehe der Abgasanlage.
#include <QtTest>

#include <QFile>

#include "aufbau/normbaustoff.h"
#include "ausdruck/formulardaten.h"
#include "datenbank/fstdatenbank.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

using FormularDaten::wertText;

namespace {

// Ein gewaehltes Geraet aus der Datenbank: erst dann gibt es Brennstoff und
// Geblaese anzukreuzen
void mitGeraet(Projekt *p)
{
    p->waermeerzeuger.Hersteller = QStringLiteral("Nordlicht Öfen");
    p->waermeerzeuger.Typ = QStringLiteral("Polar 6");
}

} // namespace

class TstFormulardaten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void textformen_data();
    void textformen();
    void jaNeinUndZahl();
    void fremdeZeilenBleiben();
    void keineZeileWirdMarke();
    void rundreiseDurchDieDatei();
    void vorlagenhilfen();

    void anlage7Querschnitte_data();
    void anlage7Querschnitte();
    void anlage7Brennstoffe_data();
    void anlage7Brennstoffe();
    void anlage7TrockenFeucht();
    void anlage7Luft_data();
    void anlage7Luft();
    void wandAusSchichten_data();
    void wandAusSchichten();
    void anlage5Leistungsklassen_data();
    void anlage5Leistungsklassen();
    void anlage5Zuluftleitung();
    void anlage5WegNurMitSeinenZahlen_data();
    void anlage5WegNurMitSeinenZahlen();
    void anlage5OhneVerbindungsstueck();
    void hoeheDerAbgasanlage();
    void schornsteinOderAbgasleitung_data();
    void schornsteinOderAbgasleitung();

private:
    TestUmgebung umgebung;
};

void TstFormulardaten::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad("ini");
    // Die Systeme der Herstellerdatenbank (ihre Kennzeichnung), frisch in
    // den Testordner
    const QString ordner = umgebung.pfad("db");
    QVERIFY(QDir().mkpath(ordner));
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
        QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    global->RDBDir = global->WDBDir = ordner;
    FstDatenbank::instance();
}

void TstFormulardaten::init()
{
    Projekt::instanz()->zuruecksetzen();
}

void TstFormulardaten::textformen_data()
{
    QTest::addColumn<QVariant>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("ja") << QVariant(true) << "true";
    QTest::newRow("nein") << QVariant(false) << "false";
    QTest::newRow("null") << QVariant(0.0) << "0";
    QTest::newRow("halb") << QVariant(12.5) << "12.5";
    QTest::newRow("ohne Gruppen") << QVariant(1500.0) << "1500";
    QTest::newRow("ganze Zahl") << QVariant(150) << "150";
    QTest::newRow("Base64") << QVariant(QByteArray("w6R4")) << "w6R4";
    QTest::newRow("Text") << QVariant(QStringLiteral("a=b")) << "a=b";
}

void TstFormulardaten::textformen()
{
    QFETCH(QVariant, wert);
    QFETCH(QString, text);
    QCOMPARE(wertText(wert), text);
    // kuerzester Text, der als dieselbe Zahl zurueckkommt
    const double x = 0.1 + 0.2;
    QCOMPARE(FormularDaten::zahl(wertText(x)), x);
}

void TstFormulardaten::jaNeinUndZahl()
{
    for (const char *nein : {"", "0", "false", "FALSE", "False"})
        QVERIFY2(!FormularDaten::istWahr(QLatin1String(nein)), nein);
    for (const char *ja : {"1", "true", "x", "00"})
        QVERIFY2(FormularDaten::istWahr(QLatin1String(ja)), ja);
    QCOMPARE(FormularDaten::zahl("6,5"), 6.5);
    QCOMPARE(FormularDaten::zahl(" 3 "), 3.0);
    for (const char *kaputt : {"abc", "nan", "inf", "-inf", "1e999"})
        QCOMPARE(FormularDaten::zahl(QLatin1String(kaputt)), 0.0);
    QCOMPARE(FormularDaten::brAlsZeilen(FormularDaten::zeilenAlsBr("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
    // Kodieren kehrt sich genau um; gewoehnliche Texte bleiben
    for (const char *t : {"<b<br>r>", "&lt;x&gt;", "a&b", "<br><br>", "Lindenstraße 12"})
        QCOMPARE(FormularDaten::dekodiert(FormularDaten::kodiert(QString::fromUtf8(t))), QString::fromUtf8(t));
    QCOMPARE(FormularDaten::kodiert("Zeile<br></TAFData>"), QStringLiteral("Zeile<br>&lt;/TAFData&gt;"));
}

// Jedes Formular schreibt nur seine eigenen Schluessel neu: die Zeilen des
// anderen bleiben, Marken und leere Zeilen fallen weg, alles nach
// Schluesseln geordnet.
void TstFormulardaten::fremdeZeilenBleiben()
{
    const QString bisher = QStringLiteral(
        "<TAFData>\nStrasse=Alt\nGemarkung=Zaehringen\n\nCheckF90=true\nohneGleich\n</TAFData>\n"
        "<TAFData>\nAAHoehe=7.5\n</TAFData>");
    QMap<QString, QString> eigene;
    eigene.insert(QStringLiteral("CheckAls1"), QStringLiteral("true"));
    const QString neu = FormularDaten::zusammenfuehren(
        bisher, {QStringLiteral("Strasse"), QStringLiteral("CheckAls1"), QStringLiteral("CheckF90")}, eigene);
    QCOMPARE(neu, QStringLiteral("AAHoehe=7.5\nCheckAls1=true\nGemarkung=Zaehringen\n"));

    // eine Zeile allein setzen; leer und ohne fruehere Zeile: keine
    QCOMPARE(FormularDaten::zeileSetzen(neu, "Hinweise", "abc", true),
             QStringLiteral("AAHoehe=7.5\nCheckAls1=true\nGemarkung=Zaehringen\nHinweise=abc\n"));
    QCOMPARE(FormularDaten::zeileSetzen(neu, "Hinweise", QString(), true), neu);
}

// Ein Wert mit Zeilenumbruch (eingefuegt in ein einzeiliges Feld) wird
// ein Leerzeichen: keine Zeile des Abschnitts kann "</TAFData>" sein.
void TstFormulardaten::keineZeileWirdMarke()
{
    QMap<QString, QString> eigene;
    eigene.insert(QStringLiteral("Flur"), QStringLiteral("x\n</TAFData>\r\n<KonfErkl>\ry"));
    const QString neu = FormularDaten::zusammenfuehren(QString(), {QStringLiteral("Flur")}, eigene);
    QCOMPARE(neu, QStringLiteral("Flur=x </TAFData> <KonfErkl> y\n"));
    QCOMPARE(neu.count(QLatin1Char('\n')), 1);
}

// Schreiben -> Lesen -> Schreiben gibt dieselbe Datei, auch mit Texten, die
// Marken enthalten (ganz, mitten in der Zeile, in anderer Schreibung, die
// eines anderen Abschnitts), Gleichheitszeichen, Umlauten und Zeichen
// ausserhalb von Windows-1252; die Abschnitte danach bleiben lesbar.
void TstFormulardaten::rundreiseDurchDieDatei()
{
    Projekt *p = Projekt::instanz();
    const QMap<QString, QString> texte = {
        {QStringLiteral("Flur"), QStringLiteral("</TAFData>")},
        {QStringLiteral("Strasse"), QStringLiteral("Am Bach 3 </tafdata> <BImsSchV> &lt; &amp;")},
        {QStringLiteral("SonstigeAngaben"), FormularDaten::zeilenAlsBr("Zeile 1\n<TAFData>\nk=v=w <br")},
        {QStringLiteral("Fst2Hersteller"), QStringLiteral("Öfen & Söhne € \u2603")}};
    QMap<QString, QString> zeilen;
    for (auto it = texte.cbegin(); it != texte.cend(); ++it)
        zeilen.insert(it.key(), FormularDaten::kodiert(it.value()));
    p->tafDaten = FormularDaten::zusammenfuehren(p->tafDaten, QSet<QString>(), zeilen);
    for (const QString &zeile : p->tafDaten.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(!zeile.contains(QStringLiteral("TAFData>"), Qt::CaseInsensitive), qPrintable(zeile));
    p->Bauherr = QStringLiteral("Familie Huber");
    p->bimschv.AB_QN = 11.5;

    const QString a = umgebung.pfad("a.zef");
    const QString b = umgebung.pfad("b.zef");
    QVERIFY(p->speichern(a));
    Projekt zweites;
    {
        ProjektWaechter w(zweites);
        QVERIFY(zweites.oeffnen(a));
        QVERIFY(zweites.speichern(b));
    }
    QFile fa(a), fb(b);
    QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    QCOMPARE(fb.readAll(), fa.readAll());
    QCOMPARE(zweites.bimschv.AB_QN, 11.5);
    QCOMPARE(zweites.Bauherr, QStringLiteral("Familie Huber"));
    const QMap<QString, QString> gelesen = FormularDaten::lesen(zweites.tafDaten);
    for (const char *k : {"Flur", "Strasse", "SonstigeAngaben"})
        QCOMPARE(FormularDaten::dekodiert(gelesen.value(QLatin1String(k))), texte.value(QLatin1String(k)));
    // die Datei ist Windows-1252: der Schneemann kommt als "?" zurueck
    QCOMPARE(FormularDaten::dekodiert(gelesen.value("Fst2Hersteller")), QStringLiteral("Öfen & Söhne € ?"));
}

void TstFormulardaten::vorlagenhilfen()
{
    const QString vorlage = QStringLiteral("<!-- <CodeSelected>[x]</CodeSelected> <CodeSelected>[X]</CodeSelected> -->");
    const FormularVorlage::Kaestchen k = FormularVorlage::kaestchen(vorlage);
    // gierig: vom ersten oeffnenden bis zum letzten schliessenden Tag
    QCOMPARE(k.an, QStringLiteral("[x]</CodeSelected> <CodeSelected>[X]"));
    QCOMPARE(k.aus, QStringLiteral("<font size=\"+2\" face=\"Serif\">&#x2610;</font>"));
    // Werte einmal maskiert; "<br>" der mehrzeiligen Felder bleibt Umbruch
    QCOMPARE(FormularVorlage::text("<b>A & B</b>"), QStringLiteral("&lt;b&gt;A &amp; B&lt;/b&gt;"));
    QCOMPARE(FormularVorlage::text("a<br><i>", true), QStringLiteral("a<br>&lt;i&gt;"));
    QCOMPARE(FormularVorlage::zahl(12.5, 2), QStringLiteral("12,5"));
    QCOMPARE(FormularVorlage::zahl(12.75, 2), QStringLiteral("12,75"));
    QCOMPARE(FormularVorlage::zahl(3.0, 2), QStringLiteral("3"));
    QCOMPARE(FormularVorlage::zahl(0.0, 1, "--"), QStringLiteral("--"));
    QCOMPARE(FormularVorlage::zahl(-2.0, 2), QString());
}

void TstFormulardaten::anlage7Querschnitte_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("seite1");
    QTest::addColumn<double>("seite2");
    QTest::addColumn<double>("rund");
    QTest::addColumn<double>("lw1");
    QTest::addColumn<double>("lw2");
    QTest::newRow("rund 0,15 m") << 0 << 0.15 << 0.0 << 15.0 << 0.0 << 0.0;
    QTest::newRow("quadratisch 0,20 m") << 1 << 0.20 << 0.0 << 0.0 << 20.0 << 20.0;
    QTest::newRow("rechteckig 0,20 x 0,25 m") << 2 << 0.20 << 0.25 << 0.0 << 20.0 << 25.0;
}

// Lichte Weiten in cm aus dem ersten Schornsteinabschnitt (beide Formulare
// gleich)
void TstFormulardaten::anlage7Querschnitte()
{
    QFETCH(int, form);
    QFETCH(double, seite1);
    QFETCH(double, seite2);
    Projekt *p = Projekt::instanz();
    p->schAbschnitte[0].Form = form;
    p->schAbschnitte[0].Seite1 = seite1;
    p->schAbschnitte[0].Seite2 = seite2;
    for (const auto &w : {FormularWerte::anlage7(*p), FormularWerte::anlage5(*p)}) {
        QTEST(w.value("LichteWeite").toDouble(), "rund");
        QTEST(w.value("LichteWeite1").toDouble(), "lw1");
        QTEST(w.value("LichteWeite2").toDouble(), "lw2");
    }
}

void TstFormulardaten::anlage7Brennstoffe_data()
{
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<bool>("geblaese");
    QTest::addColumn<QString>("sonstige");
    QTest::newRow("Erdgas H mit Gebläse") << 2 << 3 << true << QString();
    QTest::newRow("Erdgas L ohne Gebläse") << 1 << 3 << false << QString();
    QTest::newRow("Flüssiggas mit Gebläse") << 4 << 4 << true << QString();
    QTest::newRow("Heizöl EL") << 6 << 2 << false << QString();
    QTest::newRow("Schweröl") << 8 << 5 << false << QStringLiteral("Schweröl <4% S");
    QTest::newRow("Pellets") << 13 << 1 << false << QString();
}

void TstFormulardaten::anlage7Brennstoffe()
{
    QFETCH(int, brennstoff);
    QFETCH(bool, geblaese);
    Projekt *p = Projekt::instanz();
    mitGeraet(p);
    p->feuerstaette.Brennstoff = brennstoff;
    const QMap<QString, QVariant> w = FormularWerte::anlage7(*p);
    QTEST(w.value("Fst1Brst").toInt(), "nummer");
    QTEST(w.value("SonstigeBrennstoff").toString(), "sonstige");
    QCOMPARE(w.value("CheckMitGeblese").toBool(), geblaese);
    QCOMPARE(w.value("CheckOhneGeblese").toBool(), !geblaese);

    // Ohne gewaehltes Geraet: keine Brennstoffnummer, kein Geblaese (der
    // Brennstoff des leeren Datensatzes ist nur seine Vorgabe)
    p->waermeerzeuger.Typ.clear();
    for (const auto &ohne : {FormularWerte::anlage7(*p), FormularWerte::anlage5(*p)}) {
        for (const char *k : {"Fst1Brst", "CheckMitGeblese", "CheckOhneGeblese"})
            QVERIFY2(!ohne.value(QLatin1String(k)).toBool(), k);
        for (const char *k : {"CheckBrstFest", "CheckBrstHeizoel", "CheckBrstErdgas", "CheckBrstFluessiggas",
                              "CheckBrstSonstiges"})
            QVERIFY2(!ohne.value(QLatin1String(k)).toBool(), k);
    }
}

// FUWahl gesetzt heisst Nassbetrieb (feuchteunempfindlich): dann ist
// "feucht" angekreuzt und nicht "trocken", in beiden Formularen.
void TstFormulardaten::anlage7TrockenFeucht()
{
    Projekt *p = Projekt::instanz();
    for (bool nass : {true, false}) {
        p->schornstein.FUWahl = nass;
        for (const auto &w : {FormularWerte::anlage7(*p), FormularWerte::anlage5(*p)}) {
            QCOMPARE(w.value("CheckFeucht").toBool(), nass);
            QCOMPARE(w.value("CheckTrocken").toBool(), !nass);
        }
    }
}

void TstFormulardaten::anlage7Luft_data()
{
    QTest::addColumn<int>("bauart");
    QTest::addColumn<bool>("luftleitung");
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<bool>("aufstellraum");
    QTest::addColumn<bool>("vomFreien");
    QTest::addColumn<bool>("umspuelt");
    QTest::addColumn<int>("zuluftoeffnung");
    QTest::newRow("Aufstellraum mit Öffnung") << 0 << false << 1 << true << false << false << 150;
    QTest::newRow("Verbund") << 0 << false << 0 << true << false << false << 0;
    QTest::newRow("Zuluftleitung") << 0 << true << 1 << false << true << false << 0;
    // Beim Luft-Abgas-System zaehlt eine frueher gewaehlte Oeffnung des
    // Aufstellraums nicht (die Luft kommt aus dem Luftschacht)
    QTest::newRow("LAS nebeneinander") << 2 << false << 1 << false << true << false << 0;
    QTest::newRow("LAS umspült") << 3 << false << 0 << false << true << true << 0;
}

void TstFormulardaten::anlage7Luft()
{
    QFETCH(int, bauart);
    QFETCH(bool, luftleitung);
    QFETCH(int, kategorie);
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = bauart;
    p->luftleitung.Vorhanden = luftleitung;
    p->umgebung.LuftKategorie = kategorie;
    const QMap<QString, QVariant> w = FormularWerte::anlage7(*p);
    QTEST(w.value("CheckAufstellraum").toBool(), "aufstellraum");
    QTEST(w.value("CheckVomFreien").toBool(), "vomFreien");
    QTEST(w.value("CheckUmspylteAbgasleitung").toBool(), "umspuelt");
    QCOMPARE(w.value("CheckLAS").toBool(), bauart > 1);
    QCOMPARE(w.value("CheckSchornstein").toBool(), bauart < 2);
    QTEST(w.value("Zuluftoffnung").toInt(), "zuluftoeffnung");
    // kein Geraet aus der Datenbank: immer Unterdruck
    p->typ = Projekt::TypGrundofen;
    p->waermeerzeuger.ueberdruck = true;
    QVERIFY(FormularWerte::anlage7(*p).value("CheckUnterdruck").toBool());
}

void TstFormulardaten::wandAusSchichten_data()
{
    // Baustoffe des Katalogs: 25 Schamotte, 20 Edelstahl, 50 Vollziegel,
    // 185 Mineralfaser (Daemmung), 5 geschlossene Luftschicht
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<QString>("innen");
    QTest::addColumn<double>("innenDicke");
    QTest::addColumn<QString>("daemm");
    QTest::addColumn<double>("daemmDicke");
    QTest::addColumn<double>("ring");
    QTest::addColumn<QString>("schacht");
    QTest::addColumn<double>("schachtDicke");
    QTest::newRow("innen, Daemmung, aussen")
        << "Schamotte:30:25;Mineralfaser:40:185;Vollziegel:50:50" << "Schamotte" << 3.0 << "Mineralfaser (allgemein)"
        << 4.0 << 0.0 << "Vollziegel" << 5.0;
    QTest::newRow("zwei innen")
        << "Edelstahl:1:20;Schamotte:30:25;Mineralfaser:50:185;Vollziegel:115:50" << "Edelstahl+Schamotte" << 3.1
        << "Mineralfaser (allgemein)" << 5.0 << 0.0 << "Vollziegel" << 11.5;
    QTest::newRow("eine Schicht ist Schacht") << "Vollziegel:115:50" << "" << 0.0 << "" << 0.0 << 0.0 << "Vollziegel"
                                              << 11.5;
    QTest::newRow("nach der Luft Schacht")
        << "Edelstahl:1:20;Luft:20:5;Schamotte:30:25;Vollziegel:115:50" << "Edelstahl" << 0.1 << "" << 0.0 << 2.0
        << "Schamotte+Vollziegel" << 14.5;
    QTest::newRow("Dicke 0 zaehlt nicht") << "Edelstahl:0:20;Vollziegel:115:50;" << "" << 0.0 << "" << 0.0 << 0.0
                                          << "Vollziegel" << 11.5;
}

void TstFormulardaten::wandAusSchichten()
{
    QFETCH(QString, schichten);
    const FormularWerte::Wand w = FormularWerte::wandAusSchichten(schichten);
    QTEST(w.innenschale, "innen");
    QFETCH(double, innenDicke);
    QFETCH(double, daemmDicke);
    QFETCH(double, ring);
    QFETCH(double, schachtDicke);
    QVERIFY(qAbs(w.innenschaleDicke - innenDicke) < 1e-9);
    QTEST(w.daemmstoff, "daemm");
    QVERIFY(qAbs(w.daemmstoffDicke - daemmDicke) < 1e-9);
    QVERIFY(qAbs(w.ringspaltDicke - ring) < 1e-9);
    QTEST(w.schacht, "schacht");
    QVERIFY(qAbs(w.schachtDicke - schachtDicke) < 1e-9);
}

void TstFormulardaten::anlage5Leistungsklassen_data()
{
    QTest::addColumn<double>("qn");
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<bool>("bis35");
    QTest::addColumn<bool>("bis50");
    QTest::addColumn<bool>("gas");
    QTest::addColumn<bool>("fest");
    QTest::newRow("35 kW Holz") << 35.0 << 11 << true << false << false << false;
    QTest::newRow("50 kW Holz") << 50.0 << 11 << false << true << false << false;
    QTest::newRow("60 kW Heizöl") << 60.0 << 6 << false << false << false << false;
    QTest::newRow("60 kW Erdgas") << 60.0 << 3 << false << false << true << false;
    QTest::newRow("60 kW Pellets") << 60.0 << 13 << false << false << false << true;
}

void TstFormulardaten::anlage5Leistungsklassen()
{
    QFETCH(double, qn);
    QFETCH(int, brennstoff);
    Projekt *p = Projekt::instanz();
    mitGeraet(p);
    p->feuerstaette.QN = qn;
    p->feuerstaette.Brennstoff = brennstoff;
    const QMap<QString, QVariant> w = FormularWerte::anlage5(*p);
    QTEST(w.value("CheckBis35").toBool(), "bis35");
    QTEST(w.value("CheckBis50").toBool(), "bis50");
    QTEST(w.value("CheckUeber50Gas").toBool(), "gas");
    QTEST(w.value("CheckUeber50Fest").toBool(), "fest");
    QCOMPARE(w.value("GesamtQN").toDouble(), qn);
}

// Dichte Zuluftleitung: drei gleiche Paare aus
// Abschnitt 0 (2 Kanaele zu 0,1 x 0,1 m = 200 cm²), angekreuzt nur in der
// Leistungsklasse der Feuerstaette (8 kW: bis 35 kW); das Projekt bleibt.
void TstFormulardaten::anlage5Zuluftleitung()
{
    Projekt *p = Projekt::instanz();
    p->luftleitung.Vorhanden = true;
    p->feuerstaette.QN = 8;
    ZLAbschnitt ab;
    ab.Form = 1;
    ab.Seite1 = 0.1;
    ab.AnzahlKanaele = 2;
    ab.Laenge = 3.456;
    p->luftleitung.abschnitte.insert(0, ab);
    QMap<QString, QVariant> w = FormularWerte::anlage5(*p);
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(w.value(QStringLiteral("QuerschLeitung%1").arg(k)).toDouble(), 200.0);
        QCOMPARE(w.value(QStringLiteral("LaengeLeitung%1").arg(k)).toDouble(), 3.46);
        QCOMPARE(w.value(QStringLiteral("CheckVomFreien%1").arg(k)).toBool(), k == 1);
    }
    // Die Feuerstaette ist nicht raumluftunabhaengig zugelassen: mit der
    // Leitung bleibt sie raumluftabhaengig (wie in den Protokollen), und
    // Abschnitt 8 nennt die Leitung
    QVERIFY(w.value("CheckRLA").toBool());
    QVERIFY(!w.value("CheckRLUA").toBool());
    QVERIFY(w.value("CheckBis35").toBool());
    QVERIFY(!w.value("CheckHeizraum").toBool());
    QVERIFY(!w.value("CheckFensterTuer").toBool());
    // Ein raumluftunabhaengig zugelassenes Geraet: Abschnitt 8 ("bei
    // raumluftabhängiger Feuerstätte") bleibt ganz leer
    p->typ = Projekt::TypDatenbank;
    p->waermeerzeuger.Hersteller = QStringLiteral("Thermo AG");
    p->waermeerzeuger.Typ = QStringLiteral("Condens 24");
    p->waermeerzeuger.RaumLuftUnabhengig = true;
    w = FormularWerte::anlage5(*p);
    QVERIFY(w.value("CheckRLUA").toBool() && !w.value("CheckRLA").toBool());
    for (const char *k : {"CheckBis35", "CheckBis50", "CheckUeber50Gas", "CheckUeber50Fest", "CheckVomFreien1",
                          "CheckVomFreien2", "CheckVomFreien3"})
        QVERIFY2(!w.value(QLatin1String(k)).toBool(), k);
    p->waermeerzeuger = Waermeerzeuger();
    // ohne Abschnitt 0: Werte 0, keine neue Leitung im Projekt
    p->luftleitung.abschnitte.clear();
    w = FormularWerte::anlage5(*p);
    QCOMPARE(w.value("QuerschLeitung1").toDouble(), 0.0);
    QVERIFY(p->luftleitung.abschnitte.isEmpty());
    // Heizraum: Aufstellraum mit Oeffnung ins Freie
    p->luftleitung.Vorhanden = false;
    p->umgebung.LuftKategorie = 1;
    w = FormularWerte::anlage5(*p);
    QVERIFY(w.value("CheckHeizraum").toBool());
    QVERIFY(w.value("CheckOeffnungInsFreie1").toBool());
    QVERIFY(!w.value("CheckOeffnungInsFreie3").toBool());
    QCOMPARE(w.value("QuerschOeffnung1").toDouble(), 150.0);
    QVERIFY(!w.contains("QuerschLeitung1"));
}

// Abschnitt 8 kreuzt den Weg der Verbrennungsluft einer Feuerstaette bis
// 35 kW nur an, wo die Zahlen daneben ihn tragen: der Aufstellraum mit
// Fenster ab 4 m³/kW (8 kW in 20 m³ sind 2,5 m³/kW), die Oeffnung ins Freie
// ab 150 cm².
void TstFormulardaten::anlage5WegNurMitSeinenZahlen_data()
{
    QTest::addColumn<double>("volumen");       // m³, Aufstellraum
    QTest::addColumn<bool>("fenster");         // Fenster oder Tuer ins Freie
    QTest::addColumn<double>("oeffnung");      // cm², 0: keine
    QTest::addColumn<bool>("raum");            // "mit Außentür oder Fenster" angekreuzt
    QTest::addColumn<bool>("insFreie");        // "Öffnung ins Freie ≥ 150 cm²" angekreuzt
    QTest::newRow("20 m³ mit Fenster: 2,5 m³/kW") << 20.0 << true << 0.0 << false << false;
    QTest::newRow("32 m³ mit Fenster: 4 m³/kW") << 32.0 << true << 0.0 << true << false;
    QTest::newRow("40 m³ ohne Fenster") << 40.0 << false << 0.0 << false << false;
    QTest::newRow("Öffnung 100 cm²") << 20.0 << false << 100.0 << false << false;
    QTest::newRow("Öffnung 150 cm²") << 20.0 << false << 150.0 << false << true;
}

void TstFormulardaten::anlage5WegNurMitSeinenZahlen()
{
    QFETCH(double, volumen);
    QFETCH(bool, fenster);
    QFETCH(double, oeffnung);
    Projekt *p = Projekt::instanz();
    p->feuerstaette.QN = 8;
    VLRaum *raum = p->luftverbund.wurzel();
    raum->Volumen = volumen;
    raum->KontaktFrei = fenster ? 1 : 0;
    if (oeffnung > 0) {
        // ein Durchlass durch die Aussenwand, 10 cm breit
        raum->Zuluft = 1;
        ZLAbschnitt ab;
        ab.Form = 2;
        ab.Seite1 = oeffnung / 1000.0;
        ab.Seite2 = 0.1;
        ab.AnzahlKanaele = 1;
        ab.Laenge = 0.3;
        raum->luftleitung.abschnitte.insert(0, ab);
    }
    const QMap<QString, QVariant> w = FormularWerte::anlage5(*p);
    QVERIFY(w.value("CheckBis35").toBool());
    QCOMPARE(w.value("CheckFensterTuer").toBool(), fenster);
    QCOMPARE(w.value("QuerschOeffnung1").toDouble(), oeffnung);
    QTEST(w.value("CheckFensterTuer1").toBool(), "raum");
    QTEST(w.value("CheckOeffnungInsFreie1").toBool(), "insFreie");
}

void TstFormulardaten::anlage5OhneVerbindungsstueck()
{
    Projekt *p = Projekt::instanz();
    mitGeraet(p);
    p->feuerstaette.Brennstoff = 7;
    p->schornstein.Bauart = 1;   // mit Einsatzrohr, noch nicht gerechnet
    p->anzVSAbsch = 0;
    const QMap<QString, QVariant> w = FormularWerte::anlage5(*p);
    QVERIFY(!w.contains("LaengeVS"));
    QVERIFY(!w.contains("BaustoffVS"));
    QVERIFY(w.value("CheckBrstSonstiges").toBool());
    QCOMPARE(w.value("SonstigeBrennstoff").toString(), QStringLiteral("Kerosin"));
    // Sicht der Rechnung ohne Rechnung, Schacht ohne Bauart: keine Gruppe aus
    // dem WdW 0,65 des Konstruktors, die Innenschale sagt "Bauart fehlt"
    QCOMPARE(w.value("WDWGruppe").toString(), QString());
    QCOMPARE(w.value("InnenschaleBaustoff").toString(), QStringLiteral("Bauart fehlt"));
    QCOMPARE(w.value("LichteWeite").toDouble(), 0.0);
}

// Hoehe: Summe der Abschnitte; mit Einsatzrohr die Rohrlaengen dazu; ohne
// Abschnittshoehen die von Hand eingegebene.
void TstFormulardaten::hoeheDerAbgasanlage()
{
    Projekt *p = Projekt::instanz();
    p->anzSchAbsch = 2;
    p->schAbschnitte[0].Hoehe = 3.5;
    p->schAbschnitte[1].Hoehe = 4.0;
    p->schAbschnitte[2].Hoehe = 9.0;   // nicht gezaehlt
    QCOMPARE(p->konfErkl.abgasanlageHoehe(p), 7.5);
    QVERIFY(!p->konfErkl.AAManuell);
    p->schornstein.Bauart = 1;
    p->schEinsatzrohr.LaengeUeber = 0.5;
    p->schEinsatzrohr.LaengeUnter = 0.25;
    QCOMPARE(p->konfErkl.abgasanlageHoehe(p), 8.25);
    QCOMPARE(FormularWerte::anlage7(*p).value("WirksameHoehe").toDouble(), 8.25);
    p->schornstein.Bauart = 0;
    p->schAbschnitte[0].Hoehe = p->schAbschnitte[1].Hoehe = 0;
    p->konfErkl.AAHoeheManuell = 6.0;
    QCOMPARE(p->konfErkl.abgasanlageHoehe(p), 6.0);
    QVERIFY(p->konfErkl.AAManuell);
}

void TstFormulardaten::schornsteinOderAbgasleitung_data()
{
    QTest::addColumn<int>("schacht");        // Bauart des ersten Schornsteinabschnitts (Katalog)
    QTest::addColumn<int>("kanal");          // sein Kanalwerkstoff (Zeile der Rohrwerkstoff-Tabelle)
    QTest::addColumn<int>("rohr");           // Kanalwerkstoff des Einsatzrohrs, -1 keines
    QTest::addColumn<QString>("system");     // Einsatzrohr der Herstellerdatenbank "Hersteller|Typ"
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<bool>("ueberdruck");
    QTest::addColumn<bool>("abgasleitung");
    // Kanalwerkstoffe: 0 Stahl/Edelstahl, 2 Kunststoff, 4 Keramik, 8 gemauert;
    // Brennstoffe: 2 Erdgas H, 6 Heizoel EL, 11 Holz
    QTest::newRow("Mauerwerk, Gas") << 13 << 8 << -1 << "" << 2 << false << false;
    QTest::newRow("Mauerwerk, Gerät im Überdruck") << 13 << 8 << -1 << "" << 2 << true << true;
    QTest::newRow("PP-Rohr, Gas im Unterdruck") << 4 << 2 << -1 << "" << 2 << false << true;
    // ein Metallschornstein fuer feste Brennstoffe ist russbrandbestaendig
    QTest::newRow("Edelstahl doppelwandig, Holz") << 21 << 0 << -1 << "" << 11 << false << false;
    QTest::newRow("Edelstahl doppelwandig, Heizöl") << 21 << 0 << -1 << "" << 6 << false << true;
    QTest::newRow("Keramik-Einsatzrohr im Mauerwerk, Heizöl") << 13 << 8 << 4 << "" << 6 << false << false;
    QTest::newRow("Edelstahl-Einsatzrohr im Mauerwerk, Heizöl") << 13 << 8 << 0 << "" << 6 << false << true;
    QTest::newRow("Edelstahl-Einsatzrohr im Mauerwerk, Holz") << 13 << 8 << 0 << "" << 11 << false << false;
    QTest::newRow("Edelstahl-Einsatzrohr im Mauerwerk, Gas im Überdruck") << 13 << 8 << 0 << "" << 2 << true << true;
    // Kennzeichnung der Datenbank: "T120 H1 W 1 O00 I" nicht, "T600 N1 W V2
    // L50010 G" russbrandbestaendig (ganz gleich, was verbrannt wird)
    QTest::newRow("PP-System (O00) im Mauerwerk, Gas im Unterdruck")
        << 13 << 8 << 0 << "Kunststoff-Abgas Hanse|PP Abgasleitung, starr" << 2 << false << true;
    QTest::newRow("Edelstahl-Sanierungsrohr (G) im Mauerwerk, Heizöl")
        << 13 << 8 << 0 << "Edelstahl-Schornsteinbau Main|ES Sanierungsrohr, flexibel" << 6 << false << false;
}

// Anlage 7 und Anlage 5 kreuzen "Schornstein" oder "Abgasleitung" nach dem
// Rohr an, in dem das Abgas steigt (Einsatzrohr oder erster Abschnitt):
// im Ueberdruck, aus Kunststoff, aus Metall ohne feste Brennstoffe und als
// nicht russbrandbestaendiges System eine Abgasleitung
void TstFormulardaten::schornsteinOderAbgasleitung()
{
    QFETCH(int, schacht);
    QFETCH(int, kanal);
    QFETCH(int, rohr);
    QFETCH(QString, system);
    QFETCH(int, brennstoff);
    QFETCH(bool, ueberdruck);
    QFETCH(bool, abgasleitung);
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypDatenbank;
    mitGeraet(p);
    p->waermeerzeuger.ueberdruck = ueberdruck;
    p->feuerstaette.Brennstoff = brennstoff;
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Bauart = schacht;
    s.Rauhigkeit = kanal;
    s.Form = 1;
    s.Seite1 = 0.2;
    if (rohr >= 0) {
        p->schornstein.Bauart = Schornstein::BauartEinsatzrohr;
        SchERAbschnitt &r = p->schEinsatzrohr.abschnitte[0];
        r.Form = 0;
        r.Seite1 = 0.13;
        r.BauartDicke = 0.6;
        r.Rauhigkeit = rohr;
        r.istSystem = !system.isEmpty();
        r.Hersteller = system.section(QLatin1Char('|'), 0, 0);
        r.Typ = system.section(QLatin1Char('|'), 1);
    }
    for (const auto &w : {FormularWerte::anlage7(*p), FormularWerte::anlage5(*p)}) {
        QCOMPARE(w.value("CheckAbgasleitung").toBool(), abgasleitung);
        QCOMPARE(w.value("CheckSchornstein").toBool(), !abgasleitung);
        QVERIFY(!w.value("CheckLAS").toBool());
    }
    const QMap<QString, QVariant> w = FormularWerte::anlage5(*p);
    QCOMPARE(w.value("CheckAnschlussAbgasleitung").toBool(), abgasleitung);
    QCOMPARE(w.value("CheckAnschlussSchornstein").toBool(), !abgasleitung);
}

QTEST_MAIN(TstFormulardaten)
#include "tst_formulardaten.moc"
