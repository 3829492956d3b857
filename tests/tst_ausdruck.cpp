// Ausdrucke: jeder Bericht aus jedem Beispielprojekt, Kopf und Unterschrift,
// Fehlerfaelle der Berichtbauer, Seitenlayout, PDF, HTML mit eingebetteten
// Bildern, Ausdruckeinstellungen.
#include <QtTest>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QAbstractTextDocumentLayout>

#include <cmath>
#include <functional>

#include "ausdruck/ausdruck.h"
#include "ausdruck/ausdruckeinstellungen.h"
#include "ausdruck/nachweise.h"
#include "ausdruck/protokollvorlage.h"
#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/fstoptimierung.h"
#include "abgasrechnung/rechenkopie.h"
#include "abgasrechnung/schnellauswahl.h"
#include "datenbank/fstdatenbank.h"
#include "kern/meldung.h"
#include "ofenrechnung/basezug.h"
#include "kern/global.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "ausdruck/seitenlayout.h"
#include "pdftext.h"
#include "testumgebung.h"
#include "ausdruckregeln.h"
#include "abgeleiteteprojekte.h"

using AusdruckRegeln::tabellen;
using AusdruckRegeln::zeilenText;

class TstAusdruck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void berichteAllerBeispiele_data();
    void berichteAllerBeispiele();
    void regelnJedesAusdrucks_data();
    void regelnJedesAusdrucks();
    void einzelwerteDerZuege();
    void beschriftungen_data();
    void beschriftungen();
    void glasflaecheGetippt();
    void glasflaecheGetipptNachTrol();
    void anbauwandNurMitRechnung();
    void ueberschriftNieAllein();
    void verdorbeneWerteLesbar_data();
    void verdorbeneWerteLesbar();
    void kopfTelefon_data();
    void kopfTelefon();
    void kopfWohnsitzEmpfaengerMaskiert();
    void texteImBerichtMaskiert_data();
    void texteImBerichtMaskiert();
    void unterschriftNieImWurzelordner();
    void fehlenderBerichtLaesstAltenStehen();
    void fehlendeDetaildateiLaesstAltenStehen();
    void strukturmarkenVerschwinden();
    void raenderBei96dpi();
    void keineLeereSeiteAmEnde();
    void langeTabelleOhneGeteilteZeile();
    void pdfIstEchtesPdf();
    void htmlMitEingebettetenBildern();
    void ausdruckeinstellungenRundlauf();
    void luftversorgungMitUrteil_data();
    void luftversorgungMitUrteil();
    void druckbedingungNachrechenbar_data();
    void druckbedingungNachrechenbar();
    void kurzberichtJeBeispiel_data();
    void kurzberichtJeBeispiel();
    void rauchsaugerZeile_data();
    void rauchsaugerZeile();
    void kennlinieWieText();
    void eineRundungJeZahl_data();
    void eineRundungJeZahl();
    void lasListeNichtBerechenbar();
    void feuerstaettenlisteMitEinsatzrohr_data();
    void feuerstaettenlisteMitEinsatzrohr();
    void regelnJedesProjekts_data();
    void regelnJedesProjekts();
    void ungerechneterOfenImNachweis_data();
    void ungerechneterOfenImNachweis();
    void beispieleOhneFehlendenNachweis_data();
    void beispieleOhneFehlendenNachweis();
    void regelnFindenVerfehltes_data();
    void regelnFindenVerfehltes();
    void summenKoepfeEinheitenFindenVerfehltes_data();
    void summenKoepfeEinheitenFindenVerfehltes();
    void unterschriftBeimUnterschriebenen_data();
    void unterschriftBeimUnterschriebenen();
    void langeWoerterInDerListe();
    void langesWortJeSpalte_data();
    void langesWortJeSpalte();
    void arbeitenNachArtDerFeuerstaette_data();
    void arbeitenNachArtDerFeuerstaette();
    void feuerraumNachrechenbar();
    void fehlerGrundImKlartext_data();
    void fehlerGrundImKlartext();
    void luftseiteWieKonsole_data();
    void luftseiteWieKonsole();
    void ofenGesamtOhnePassendeTeile();
    void betriebsfallJederZahl_data();
    void betriebsfallJederZahl();

private:
    QString ausgabe(const QString &name) const { return umgebung.pfad("ausgabe/" + name); }
    static QString lies(const QString &pfad);
    static bool rechne(const QString &beispiel);
    // Wie rechne, fuer eine Datei mit vollem Pfad
    static bool rechneDatei(const QString &pfad);
    QString dokument(const QString &art, bool *seiten);
    // Die gelesenen Zeilen der Nachweise und bestaetigenden Dokumente des
    // gerechneten Projekts, wie regelnJedesProjekts sie zusammen prueft
    QMap<QString, QStringList> projektTexte(const QString &beispiel);
    const QList<Waermeerzeuger> &proben();

    QList<Waermeerzeuger> probenListe;   // Feuerstaetten der Datenbank fuer die Listen
    // Die gelesenen Zeilen jedes Ausdrucks ("datei/art"), wie
    // regelnJedesAusdrucks sie liest; regelnJedesProjekts prueft sie zusammen
    QMap<QString, QStringList> gelesen;
    QList<Waermeerzeuger> alleGeraete;   // alle Feuerstaetten der Datenbank

    TestUmgebung umgebung;
};

namespace {

// Ab 1000 in Tausendergruppen, mit dem Leerzeichen, das normiert aus dem
// geschuetzten macht: "12793,4" -> "12 793,4"
QString gegliedert(QString s)
{
    const int vorn = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    int ende = s.indexOf(QLatin1Char('.'));
    if (ende < 0)
        ende = s.size();
    for (int k = ende - 3; k > vorn; k -= 3)
        s.insert(k, QLatin1Char(' '));
    return s;
}

// Zahl wie im Bericht: hoechstens n Nachkommastellen, Nullen am Ende weg,
// Dezimalkomma, Minuszeichen "−", ab 1000 in Tausendergruppen (unabhaengig
// von zahlTextKomma nachgebildet)
QString berichtZahl(double x, int n)
{
    QString s = QString::number(x, 'f', n);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    // mit dem Minuszeichen der Ausdrucke
    return gegliedert(s).replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('-'), QChar(0x2212));
}

// Druck (Pa) oder Temperaturdifferenz (K) des Ergebnisses wie im Bericht:
// immer zwei Nachkommastellen
QString berichtZahl2(double x)
{
    QString s = QString::number(x, 'f', 2);
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return gegliedert(s).replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('-'), QChar(0x2212));
}

// Ob das offene Projekt den Ausdruck anbietet: die Feuerstaettenberichte
// nur fuer gesetzte Oefen (der ausfuehrliche nur mit Zuegen im Einzelnen),
// der Verbrennungsluftverbund nur, wenn er gerechnet wird, die Anbauwand nur
// mit Anbauwand, alle anderen immer. Die Tabellen legen nur angebotene
// Faelle an, und jeder angelegte muss einen Ausdruck geben.
bool angeboten(const QString &art)
{
    const Projekt *p = Projekt::instanz();
    const bool ofen = p->typ != Projekt::TypDatenbank && p->typ != Projekt::TypOffenerKamin;
    const bool details = (p->typ == Projekt::TypGrundofen || p->typ == Projekt::TypGrundofen15544
                          || (p->typ == Projekt::TypWarmluftofen && !p->waermeerzeuger.keinkz))
                         && (p->nachheizflaeche.ArtDerBerechnung == 0 || p->nachheizflaeche.ArtDerBerechnung == 1);
    // Bleibt die Rechnung stehen, bietet das Fenster die Ausdrucke der
    // Abgasanlage und der Feuerstaette nicht an, auch nicht die Listen, die
    // von ihrer Ergebnisseite aus rechnen
    const bool berichtArt = art == QLatin1String("kurz") || art == QLatin1String("lang")
                            || art.startsWith(QLatin1String("feuerstaette")) || art == QLatin1String("schnellauswahl");
    if (berichtArt && !p->fehlerListe.isEmpty())
        return false;
    if (art == QLatin1String("feuerstaette"))
        return ofen;
    if (art == QLatin1String("feuerstaette_details"))
        return ofen && details;
    if (art == QLatin1String("luftverbund"))
        return p->luftverbund.istAktiv();
    if (art == QLatin1String("anbauwand"))
        return p->anbauWandVorhanden != 0;
    return true;
}

// Die Berichte mit ihrer Nummer (0 und -1: Anbauwand ungerechnet und gerechnet)
QString berichtName(int art)
{
    switch (art) {
    case Ausdruck::Kurz: return QStringLiteral("kurz");
    case Ausdruck::Lang: return QStringLiteral("lang");
    case Ausdruck::FstKurz: return QStringLiteral("feuerstaette");
    case Ausdruck::FstLang: return QStringLiteral("feuerstaette_details");
    case Ausdruck::Luftverbund: return QStringLiteral("luftverbund");
    default: return QStringLiteral("anbauwand");
    }
}

const char *const beispiele[] = {"backofen.zef",         "einsatzrohr_nlv.zef",     "gasgeraet_las.zef",
                                 "grundofen_15544.zef",  "herd.zef",                "kachelofen_mauerwerk.zef",
                                 "kaminofen_edelstahl.zef", "offener_kamin.zef",    "rauchsauger.zef",
                                 "warmluftofen_alles.zef"};

// Leerraum so zusammengefasst, wie ihn Dokument und Stueck verschieden
// setzen (Zeilen, Absaetze, Zellen, Bilder)
QString normiert(QString s)
{
    s.replace(QChar(QChar::ObjectReplacementCharacter), QLatin1Char(' '));
    s.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    s.replace(QChar(QChar::ParagraphSeparator), QLatin1Char(' '));
    s.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
    return s.simplified();
}

// Was der Fueller in den Bericht geschrieben hat: jede Tabellenzeile (Marke
// und Wert), jeder Absatz und jede Ueberschrift, jedes fuer sich allein von
// Qt gelesen. Steht eines davon nicht im Text des ganzen Dokuments, hat der
// Leser etwas verschluckt.
QStringList textStuecke(const QString &html)
{
    static const QRegularExpression stueck(QStringLiteral("<tr\\b.*?</tr>|<p\\b.*?</p>|<h[1-6]\\b.*?</h[1-6]>"),
                                           QRegularExpression::DotMatchesEverythingOption
                                               | QRegularExpression::CaseInsensitiveOption);
    QStringList liste;
    auto it = stueck.globalMatch(html);
    while (it.hasNext()) {
        QString teil = it.next().captured(0);
        if (teil.startsWith(QLatin1String("<tr"), Qt::CaseInsensitive))
            teil = QStringLiteral("<table>") + teil + QStringLiteral("</table>");
        const QString text = normiert(QTextDocumentFragment::fromHtml(teil).toPlainText());
        if (!text.isEmpty())
            liste << text;
    }
    return liste;
}

// Die Anbauwand, wie die Seite sie rechnet: Quelle, Daemmung, Wand
void anbauwandRechnen(AnbauWandDaten &w)
{
    w.rechenSchichten.clear();
    const QList<AnbauWandSchicht> *gruppen[3] = {&w.QuellSchichten, &w.DaemmSchichten, &w.WandSchichten};
    for (int art = 0; art < 3; ++art)
        for (AnbauWandSchicht s : *gruppen[art]) {
            s.Art = art;
            w.rechenSchichten << s;
        }
    w.berechnen();
}

} // namespace

QString TstAusdruck::lies(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream ein(&f);
    ein.setCodec("UTF-8");
    return ein.readAll();
}

namespace {

// Der Ordner der abgeleiteten Testdaten (initTestCase)
QString &abgeleitetOrdner()
{
    static QString ordner;
    return ordner;
}

const QList<Ableitung> &ableitungen()
{
    static const QList<Ableitung> liste = {
        // 40 Pa statt 4 Pa Unterdruck im Verbund: P_B steigt um 36 Pa, P_ZOe
        // faellt um 36 Pa, P_ZOe − P_ZO = 43,69 − 36 = 7,69 Pa haelt, P_ZOe −
        // P_B = 67,07 − 2 · 36 = −4,93 Pa nicht
        {"brennwertkessel_pb_verfehlt.zef", ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef",
         {{"PBLvb=4<0", "PBLvb=40<0"}}},
        // Koks statt Holz hebt die Grenztemperatur, 200 mm Kopfdaemmung die
        // Muendung: T_iob − T_g haelt (12,07 K), T_irb − T_g nicht (−15,59 K)
        {"kopfdaemmung_tirb_verfehlt.zef", ZEFROL_TESTDATA_DIR "/ref_kopfdaemmung.zef",
         {{"Brst=11", "Brst=14"},
          {"Brennstoff=11", "Brennstoff=14"},
          {"Daemmschichten=Mineralfaser (allgemein):50:185;", "Daemmschichten=Mineralfaser (allgemein):200:185;"}}},
        // Dasselbe mit 240 °C statt 280 °C Abgas: T_iob − T_g (−5,70 K) und
        // T_irb − T_g (−28,62 K) verfehlt
        {"kopfdaemmung_beide_verfehlt.zef", ZEFROL_TESTDATA_DIR "/ref_kopfdaemmung.zef",
         {{"Brst=11", "Brst=14"},
          {"Brennstoff=11", "Brennstoff=14"},
          {"Tab=280", "Tab=240"},
          {"Tab-0=280", "Tab-0=240"},
          {"Daemmschichten=Mineralfaser (allgemein):50:185;", "Daemmschichten=Mineralfaser (allgemein):200:185;"}}},
        // Zug 2 des Grundofens 99 999 999 cm breit: Feuerstaette und
        // Abgasanlage bleiben an dieser Eingabe stehen
        {"grundofen_zug_unmoeglich.zef", ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef",
         {{"Abm1=24\nAbm2=20\nLaenge=1.1", "Abm1=99999999\nAbm2=20\nLaenge=1.1"}}},
        // Der Grundofen nach TR OL mit 0 kW geplanter Waermeleistung: die
        // Feuerstaette bleibt an dieser Eingabe stehen
        {"kachelofen_ohne_leistung.zef", ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef",
         {{"QN=6<1", "QN=0<1"}}},
        // Backofen, Warmluftofen und Herd, die an einer Eingabe stehen bleiben
        {"backofen_ohne_breite.zef", ZEFROL_EXAMPLES_DIR "/backofen.zef", {{"Breite=0.8", "Breite=0"}}},
        {"warmluftofen_ohne_leistung.zef", ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef", {{"QN-0=12", "QN-0=0"}}},
        {"herd_wasserschiff_negativ.zef", ZEFROL_EXAMPLES_DIR "/herd.zef",
         {{"InhaltWasserschiff=0", "InhaltWasserschiff=-5"}}},
        // Schornstein hoeher als lang: die Abgasanlage bleibt stehen
        {"brennwertkessel_hoeher_als_lang.zef", ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef",
         {{"Laenge=10\nHoehe=10", "Laenge=10\nHoehe=12"}}},
        // 40 Pa Unterdruck im Aufstellraum: auch P_Z − P_B haelt nur mit dem
        // Rauchsauger
        {"rauchsauger_pb_mit_sauger.zef", ZEFROL_EXAMPLES_DIR "/rauchsauger.zef", {{"PBLvb=4<0", "PBLvb=40<0"}}},
        // Eine Nebenluftvorrichtung hinter der Feuerstaette dazu: die
        // Druckbedingung haelt nur mit dem Rauchsauger, die Vorrichtung
        // bleibt geschlossen
        {"rauchsauger_nlv_geschlossen.zef", ZEFROL_EXAMPLES_DIR "/rauchsauger.zef",
         {{"vorhandenNLV=0", "vorhandenNLV=1"}, {"</Luftleitung>", "</Luftleitung>\n" NLV_ABSCHNITT}}},
        // Dasselbe mit 2 Pa statt 12 Pa notwendigem Foerderdruck der
        // Feuerstaette: die Vorrichtung oeffnet, der Sauger ist nicht noetig
        {"rauchsauger_nicht_erforderlich.zef", ZEFROL_EXAMPLES_DIR "/rauchsauger.zef",
         {{"vorhandenNLV=0", "vorhandenNLV=1"},
          {"</Luftleitung>", "</Luftleitung>\n" NLV_ABSCHNITT},
          {"Dp=12", "Dp=2"},
          {"Dp-0=12", "Dp-0=2"}}},
        // Der Kaminofen, bevor das Wohnzimmer eingegeben ist: der Verbund
        // hat keine Raumangaben, die Verbrennungsluft ist nicht nachgewiesen
        {"kaminofen_ohne_raum.zef", ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef",
         {{"Volumen=96.25\nLaenge=7\nBreite=5.5\nFlaeche=38.5\nFlaecheEingabe=0",
           "Volumen=0\nLaenge=0\nBreite=0\nFlaeche=0\nFlaecheEingabe=1"},
          {"Hoehe=2.5\nKontaktFrei=1", "Hoehe=0\nKontaktFrei=1"}}},
        // Der Grundofen nach TR OL ohne Volumen und Zuluft der Bauernstube
        {"kachelofen_mauerwerk_ohne_raum.zef", ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef",
         {{"Volumen=63.25", "Volumen=0"}, {"Zuluft=1", "Zuluft=0"}}},
        // Der Warmluftofen mit 40 statt 80 mm Mineralfaser vor der Anbauwand:
        // die Wand wird 101,9 °C warm (mehr als 85 °C)
        {"warmluftofen_wand_zu_warm.zef", ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef", {{"Dicke=80", "Dicke=40"}}},
    };
    return liste;
}

} // namespace

bool TstAusdruck::rechne(const QString &beispiel)
{
    const QString abgeleitet = abgeleitetOrdner() + QLatin1Char('/') + beispiel;
    if (!abgeleitetOrdner().isEmpty() && QFile::exists(abgeleitet))
        return rechneDatei(abgeleitet);
    // "ref_*.zef" und die anderen Testdaten liegen bei den Testdaten, alles
    // andere bei den Beispielen
    return rechneDatei(beispiel.startsWith(QLatin1String("ref_")) || QFile::exists(QStringLiteral(ZEFROL_TESTDATA_DIR "/") + beispiel)
                           ? QStringLiteral(ZEFROL_TESTDATA_DIR "/") + beispiel
                           : QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel);
}

bool TstAusdruck::rechneDatei(const QString &pfad)
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    if (!p->oeffnen(pfad, &fehler))
        return false;
    global->projektDatei = pfad;
    berechnung13384.berechnen(0);
    if (p->luftverbund.istAktiv())
        p->luftverbund.berechnen(true);
    return true;
}

void TstAusdruck::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    QDir().mkpath(umgebung.pfad("ausgabe"));
    // Die Feuerstaettendatenbank vor der ersten Rechnung: wer sie zuerst
    // braucht (die Uebernahme eines Geraets nennt seine Kategorie), oeffnet sie
    const QString ordner = umgebung.pfad("db");
    QDir().mkpath(ordner);
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
        QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n);
        QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    global->RDBDir = ordner;
    FstDatenbank::instance();

    // Die abgeleiteten Testdaten, jede geaenderte Zeile genau so in der Quelle
    abgeleitetOrdner() = umgebung.pfad("abgeleitet");
    QVERIFY(QDir().mkpath(abgeleitetOrdner()));
    for (const Ableitung &a : ableitungen() + rauchsaugerAbleitungen() + formularAbleitungen()) {
        const QString fehlt = projektAbleiten(a, abgeleitetOrdner());
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
    }
}

void TstAusdruck::init()
{
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    QDir::setSearchPaths(QStringLiteral("ReportImages"), {global->RAusdruckVorlagenDir, global->WAusdruckDir});
    global->SignatureFile.clear();
    global->SignatureHeight = 0;
    global->projektDatei.clear();
    Projekt::instanz()->zuruecksetzen();
}

void TstAusdruck::berichteAllerBeispiele_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("art");   // 0: Anbauwand ungerechnet, -1: Anbauwand gerechnet
    const int arten[] = {Ausdruck::Kurz, Ausdruck::Lang, Ausdruck::FstKurz, Ausdruck::FstLang,
                         Ausdruck::Luftverbund, 0, -1};
    for (const char *b : beispiele) {
        QVERIFY(rechne(QString::fromLatin1(b)));
        for (int art : arten)
            if (angeboten(berichtName(art)))
                QTest::addRow("%s/%d", b, art) << QString::fromLatin1(b) << art;
    }
}

// Jeder Bericht, den das Projekt anbietet, wird geschrieben, hat keinen
// Platzhalter mehr und zeigt die Werte der Berechnung. Was der Fueller
// geschrieben hat, steht ganz im gelesenen Dokument (nichts verschluckt),
// jede Zahl mit Dezimalkomma, keine leere Einheit, kein einsames Komma; auf
// A4-Seiten steht keine Ueberschrift allein unten auf einer Seite.
void TstAusdruck::berichteAllerBeispiele()
{
    QFETCH(QString, beispiel);
    QFETCH(int, art);
    QVERIFY(rechne(beispiel));
    Projekt *p = Projekt::instanz();
    QVERIFY(angeboten(berichtName(art)));

    QString datei;
    if (art <= 0) {
        if (art < 0)
            anbauwandRechnen(p->anbauWand);
        QVERIFY(Ausdruck::erzeugeAnbauwandausdruck(*p));
        datei = ausgabe("abwAusdruck.html");
    } else {
        QVERIFY(Ausdruck::erzeuge(*p, art));
        datei = Ausdruck::ausgabePfad(art);
    }
    // gelesen wie ein Leser: das geschuetzte Leerzeichen zwischen Zahl und
    // Einheit ist ein Leerzeichen
    const QString text = lies(datei).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QVERIFY(!text.isEmpty());
    QVERIFY2(Ausdruck::restPlatzhalter(text).isEmpty(), qPrintable(Ausdruck::restPlatzhalter(text).join(' ')));
    QVERIFY2(!text.contains(QStringLiteral("<!--")), "Qt verschluckt hinter einem leeren Kommentar den Rest");

    // Gelesen wie fuer Vorschau, Drucker und PDF
    SeitenLayout layout;
    QTextDocument dok;
    QVERIFY(layout.ladeHtml(&dok, datei));
    const QString alles = normiert(dok.toPlainText());
    for (const QString &stueck : textStuecke(text))
        QVERIFY2(alles.contains(stueck), qPrintable(QStringLiteral("fehlt im Dokument: ") + stueck));

    const QString klartext = dok.toPlainText();
    QVERIFY2(!klartext.contains(QRegularExpression(QStringLiteral("%[A-Za-z]"))), "Markenrest");
    QVERIFY2(!klartext.contains(QRegularExpression(QStringLiteral("\\(\\s*\\)|\\[\\s*\\]"))), "leere Klammer");
    const QRegularExpression einsamesKomma(QStringLiteral("(^|\\n)\\s*,|,\\s*(\\n|$)|,\\s*,"));
    QVERIFY2(!klartext.contains(einsamesKomma), qPrintable(klartext.mid(klartext.indexOf(einsamesKomma) - 60, 120)));
    // Dezimalpunkt: eine Ziffer, ein Punkt, eine Ziffer, die kein Datum ist
    QString ohneDatum = klartext;
    ohneDatum.remove(QRegularExpression(QStringLiteral("\\b\\d{1,2}\\.\\d{1,2}\\.\\d{2,4}\\b")));
    const QRegularExpression punkt(QStringLiteral("\\d\\.\\d"));
    QVERIFY2(!ohneDatum.contains(punkt), qPrintable(ohneDatum.mid(ohneDatum.indexOf(punkt) - 60, 120)));

    // Seiten: keine Ueberschrift allein unten
    QImage a4(794, 1123, QImage::Format_RGB32);
    a4.setDotsPerMeterX(qRound(96 / 0.0254));
    a4.setDotsPerMeterY(qRound(96 / 0.0254));
    const QRect r = layout.seitenRect(&a4);
    SeitenLayout::seitenEinrichten(&dok, QSizeF(r.width(), r.height()));
    auto seite = [&dok](const QTextBlock &b) { return SeitenLayout::seiteVon(&dok, b); };
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() <= 0 || b.text().trimmed().isEmpty())
            continue;
        QTextBlock n = b.next();
        while (n.isValid() && n.text().trimmed().isEmpty())
            n = n.next();
        if (n.isValid())
            QVERIFY2(seite(n) == seite(b), qPrintable(QStringLiteral("Überschrift allein: ") + b.text()));
    }

    // Die Unterschrift steht nie allein: mit dem letzten Absatz auf einer Seite
    QTextBlock schluss;
    QTextBlock letzter;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().anchorNames().contains(QStringLiteral("schluss")))
                schluss = b;
        if (!b.text().trimmed().isEmpty())
            letzter = b;
    }
    if (schluss.isValid()) {
        const QTextLayout *zeilen = letzter.layout();
        const qreal unten = dok.documentLayout()->blockBoundingRect(letzter).top()
                            + zeilen->lineAt(zeilen->lineCount() - 1).rect().bottom();
        QCOMPARE(int((unten - 1.0) / r.height()), seite(schluss));
    }

    if (art == Ausdruck::Kurz || art == Ausdruck::Lang) {
        // Jede Bedingung im Ergebnis der Bemessung mit genau dem Urteil ihrer
        // gedruckten Zahl: ab 0 "erfüllt", darunter "NICHT erfüllt". Rettet
        // ein einsetzbarer Rauchsauger den Druck, steht die Bedingung mit
        // seinem Foerderdruck da (P_Z + P_V − P_Ze = P_V − Zugbedarf, der
        // Zugbedarf mit einer Drosselklappe samt ihrem Verlust) und ist
        // "erfüllt mit Rauchsauger".
        const Schornstein &s = p->schornstein;
        const RSAuslegung &rs = p->rsAuslegung;
        const bool rettet = p->vorhandenRS && rs.Einsetzbar && s.PZMinusPZe < 0.0;
        const double pzpze = rettet ? rs.Foerderdruck - rs.Zugbedarf : s.PZMinusPZe;
        const bool rettetB = rettet && s.PZMinusPB < 0.0;
        const double pzpb = rettetB ? s.PZMinusPB + rs.Foerderdruck - rs.Zugbedarf - s.PZMinusPZe : s.PZMinusPB;
        // Auch im Ueberdruck steht P_ZOe − P_B da, erfuellt oder nicht
        QVERIFY2(text.contains(berichtZahl2(pzpze) + " Pa"), qPrintable(datei));
        QVERIFY(text.contains(berichtZahl2(pzpb) + " Pa"));
        QVERIFY(text.contains(berichtZahl2(p->schornstein.TiobMinusTg) + " K"));
        auto urteil = [](double rand, bool mitSauger) {
            return rand < 0.0 ? QStringLiteral("NICHT erfüllt")
                              : mitSauger ? QStringLiteral("erfüllt mit Rauchsauger") : QStringLiteral("erfüllt");
        };
        struct Bedingung
        {
            QString marke;
            double wert;
            QString einheit;
            QString urteil;
        };
        const QString pzpbMarke =
            QStringLiteral("Druckbedingung PZ(?:Oe)?(?: \\+ PV(?: − PDK)?)? − (?:PB'|PB|\\(PH,L \\+ PR,L\\)) ≥ 0 "
                           "(?:\\([^)]*\\) )?");
        const QString pzpzeMarke = rettet ? QStringLiteral("Druckbedingung mit Rauchsauger PZ \\+ PV(?: − PDK)? − PZe ≥ 0 ")
                                          : QStringLiteral("Druckbedingung (?:\\(Überdruck\\) )?PZO?e? − PZ[eO] ≥ 0 ");
        QList<Bedingung> bedingungen = {
            {pzpzeMarke, pzpze, "Pa", urteil(pzpze, rettet)},
            {QStringLiteral("Temperaturbedingung Tiob − Tg ≥ 0 \\((?:Taupunkt|Eisbildung|Grenze \\d+ °C nach DIN EN 15544)\\) "), s.TiobMinusTg, "K",
             urteil(s.TiobMinusTg, false)}};
        bedingungen.append({pzpbMarke, pzpb, "Pa", urteil(pzpb, rettetB)});
        if (s.tirbPruefen || s.mintiPruefen)
            bedingungen.append({QStringLiteral("Temperaturbedingung Tirb − Tg ≥ 0 \\((?:Taupunkt|Eisbildung|Grenze \\d+ °C nach DIN EN 15544)\\) "),
                                s.TirbMinusTg, "K", urteil(s.TirbMinusTg, false)});
        else
            QVERIFY(!alles.contains(QStringLiteral("Temperaturbedingung Tirb")));
        for (const Bedingung &b : bedingungen) {
            const QRegularExpression zeile(b.marke + QRegularExpression::escape(berichtZahl2(b.wert) + ' ' + b.einheit)
                                           + QStringLiteral(" (erfüllt mit Rauchsauger|NICHT erfüllt|erfüllt)\\b"));
            const QRegularExpressionMatch m = zeile.match(alles);
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("keine Zeile ") + zeile.pattern()));
            QCOMPARE(m.captured(1), b.urteil);
        }
        // Grundlage mit Fassung, beide Aussentemperaturen, Betriebsfall
        QVERIFY(alles.contains(QStringLiteral("Berechnungsverfahren DIN EN 13384-1 mit der Überarbeitung von 2012")));
        QVERIFY(alles.contains(QStringLiteral("Außenlufttemperatur der Druckbedingung TL ")
                               + berichtZahl(p->umgebung.tL(), 1) + QStringLiteral(" °C")));
        QVERIFY(alles.contains(QStringLiteral("(an der Mündung) Tuo ") + berichtZahl(p->schornstein.tuo, 2)
                               + QStringLiteral(" °C")));
        QVERIFY(alles.contains(QStringLiteral("Berechneter Betriebsfall ")));
        // P_Ze aus seinen Teilen, so wie der Lauf ihn gebildet hat
        QVERIFY(alles.contains(QStringLiteral("Zusammensetzung P")));
        // Die Funktionssicherheit der ganzen Anlage nur, wenn jeder Nachweis haelt
        if (alles.contains(QStringLiteral("Funktionssicherheit der Abgasanlage ist damit gewährleistet")))
            QVERIFY(!alles.contains(QStringLiteral("NICHT erfüllt"))
                    && !alles.contains(QStringLiteral("nicht nachgewiesen")));
        // Zusaetzliche Bauteile nur mit einem Bauteil, jedes vorhandene mit
        // seinem Zustand (auch ein Rauchsauger, der nicht noetig ist)
        const bool zusatz = (p->nebenluftvorrichtung.Vorhanden && p->vorhandenNLV > 0) || p->vorhandenStromSich
                            || p->vorhandenRS;
        QCOMPARE(alles.contains(QStringLiteral("Zusätzliche Bauteile")), zusatz);
        if (p->vorhandenRS) {
            // mit dem Minuszeichen und den festen Leerzeichen vor den
            // Einheiten, die jeder Ausdruck setzt (der Text oben hat sie als
            // gewoehnliche)
            QString zustand = Ausdruck::saugerZustand(*p);
            Ausdruck::minuszeichen(zustand);
            zustand.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
            QVERIFY2(alles.contains(QStringLiteral("Zustand in der Berechnung ") + zustand), qPrintable(zustand));
        }
    }
    if (art != Ausdruck::FstKurz && art != Ausdruck::FstLang)
        QVERIFY(alles.contains(QStringLiteral("Unterschrift")));
    if (art == Ausdruck::Luftverbund)
        QVERIFY(alles.contains(QStringLiteral("Verbrennungsluft im Verbund vorhanden ≥ benötigt")));
    if (art <= 0)
        QVERIFY(text.contains(berichtZahl(p->anbauWand.T_grenz, 1) + " °C"));
}

// Feuerstaetten der Datenbank fuer die Feuerstaettenliste und die
// Schnellauswahl: gut zwei Dutzend ueber die ganze Datenbank verteilt
// (Holz, Kohle, Oel, Gas, Pellets, Geraete mit zwei Betriebsfaellen), so
// dass die Liste ueber eine Seite reicht.
const QList<Waermeerzeuger> &TstAusdruck::proben()
{
    if (probenListe.isEmpty()) {
        alleGeraete = Schnellauswahl::alleLaden();
        const QList<Waermeerzeuger> &alle = alleGeraete;
        const int schritt = qMax(1, alle.size() / 26);
        for (int i = 0; i < alle.size() && probenListe.size() < 26; i += schritt)
            probenListe << alle.at(i);
    }
    return probenListe;
}

// Ein Ausdruck des gerechneten Projekts als HTML, wie ihn das Programm
// schreibt; leer, wenn das Projekt ihn nicht anbietet. seiten: er wird mit
// Kopf und Fuss auf A4-Seiten gesetzt (sonst ein Protokoll, das seine
// eigene Seite fuellt).
QString TstAusdruck::dokument(const QString &art, bool *seiten)
{
    Projekt *p = Projekt::instanz();
    *seiten = true;
    const QMap<QString, int> berichte = {{"kurz", Ausdruck::Kurz}, {"lang", Ausdruck::Lang},
                                         {"feuerstaette", Ausdruck::FstKurz}, {"feuerstaette_details", Ausdruck::FstLang},
                                         {"luftverbund", Ausdruck::Luftverbund}};
    if (!angeboten(art))
        return QString();
    if (berichte.contains(art)) {
        const int a = berichte.value(art);
        return Ausdruck::erzeuge(*p, a) ? lies(Ausdruck::ausgabePfad(a)) : QString();
    }
    if (art == QLatin1String("anbauwand")) {
        anbauwandRechnen(p->anbauWand);
        return Ausdruck::erzeugeAnbauwandausdruck(*p) ? lies(ausgabe("abwAusdruck.html")) : QString();
    }
    if (art == QLatin1String("feuerstaettenliste") || art == QLatin1String("schnellauswahl")) {
        // Die Feuerstaetten gegen die Abgasanlage des Projekts, wie sie die
        // Optimierung und die Schnellauswahl rechnen
        Projekt vorlage = *p;
        vorlage.typ = Projekt::TypDatenbank;
        Rechenkopie kopie(vorlage);
        Meldung::Stille stille;
        QList<FstOptimierung::DruckZeile> liste;
        QList<Schnellauswahl::DruckZeile> schnell;
        bool tirb = false;
        // Die Liste rechnet wie das Fenster mit dem Rauchsauger des Projekts,
        // die Schnellauswahl ohne ihn
        const bool liste_ = art == QLatin1String("feuerstaettenliste");
        for (const Waermeerzeuger &we : proben()) {
            const FstOptimierung::Pruefung pr =
                FstOptimierung::pruefen(kopie, we, liste_ && p->vorhandenRS ? &p->rsAuslegung : nullptr);
            const FstOptimierung::DruckZeile z = FstOptimierung::druckZeile(we, pr);
            tirb = tirb || !z.tirb.isEmpty();
            liste << z;
            schnell << Schnellauswahl::DruckZeile{pr.code, we.Hersteller, we.Typ, Schnellauswahl::leistungText(we),
                                                 Schnellauswahl::brennstoffText(we.Brst),
                                                 FstOptimierung::druckSpalte(pr, false),
                                                 FstOptimierung::druckSpalte(pr, true), pr.tiob,
                                                 pr.bemerkung};
        }
        QString vorlageText;
        if (art == QLatin1String("feuerstaettenliste")) {
            if (!Ausdruck::vorlageLesen(programmDaten("ausdruck/fstListeVorlage5.xml"), &vorlageText))
                return QString();
            return FstOptimierung::druckSeite(*p, vorlageText, liste, false, tirb);
        }
        if (!Ausdruck::vorlageLesen(programmDaten("ausdruck/schnellauswahl.xml"), &vorlageText))
            return QString();
        Schnellauswahl::DruckKriterien k{QStringLiteral("Alle"), QStringLiteral("Alle"), QStringLiteral("Alle"),
                                         QStringLiteral("keine Einschränkungen")};
        k.mitTuo = Schnellauswahl::temperaturMuendung(*p, proben(), &k.tuo);
        // Gedruckt wird, was das Fenster schreibt (gesetzt wie jeder Ausdruck)
        const QString datei = ausgabe("schnellauswahl.html");
        return Ausdruck::ausgabeSchreiben(datei, Schnellauswahl::druckSeite(*p, vorlageText, k, schnell))
                   ? lies(datei)
                   : QString();
    }
    // Protokolle: vorbelegt wie beim Oeffnen ihres Dialogs
    *seiten = false;
    p->protokollVorbelegen();
    const KonfErklDaten &k = p->konfErkl;
    const QString name = art == QLatin1String("erklaerung") ? QStringLiteral("konferkl.html") : art + ".html";
    QString text;
    if (!ProtokollVorlage::lesen(programmDaten("ausdruck/") + name,
                                 art == QLatin1String("abnahme") ? ProtokollVorlage::Kodierung::Utf8
                                                                 : ProtokollVorlage::Kodierung::AusHtml,
                                 &text))
        return QString();
    if (art == QLatin1String("wartung"))
        ProtokollVorlage::fuelleWartung(text, k, *p, ProtokollVorlage::geraeteKreuz(k));
    else if (art == QLatin1String("abnahme"))
        ProtokollVorlage::fuelleAbnahme(text, k, *p, ProtokollVorlage::geraeteKreuz(k),
                                        ProtokollVorlage::brennstoffKreuze(k));
    else
        p->konfErkl.ersetzePlatzhalter(text, p);
    return text;
}

namespace {

// Die Beispiele und die Testdaten, an denen Ausdrucke bemaengelt wurden:
// ein Verbund, dessen Luft nicht reicht, die Luft-Abgas-Systeme, das
// Geraet im Ueberdruck, dasselbe mit 40 Pa Unterdruck im Verbund (P_ZOe −
// P_ZO 7,69 Pa, P_ZOe − P_B −4,93 Pa nach der Konsole) und ein Schornstein,
// der allein T_irb − T_g verfehlt (ref_kopfdaemmung.zef mit Koks und 200 mm
// Kopfdaemmung: T_iob − T_g 12,07 K, T_irb − T_g −15,59 K)
QStringList regelDateien()
{
    QStringList dateien;
    for (const char *b : beispiele)
        dateien << QString::fromLatin1(b);
    dateien << QStringLiteral("brennwertkessel.zef") << QStringLiteral("brennwertkessel_pb_verfehlt.zef")
            << QStringLiteral("kopfdaemmung_tirb_verfehlt.zef") << QStringLiteral("kopfdaemmung_beide_verfehlt.zef")
            << QStringLiteral("grundofen_zug_unmoeglich.zef") << QStringLiteral("brennwertkessel_hoeher_als_lang.zef")
            << QStringLiteral("rauchsauger_pb_mit_sauger.zef") << QStringLiteral("ref_minti.zef")
            << QStringLiteral("rauchsauger_nlv_geschlossen.zef") << QStringLiteral("rauchsauger_nicht_erforderlich.zef")
            << QStringLiteral("brennwertkessel_rauchsauger.zef") << QStringLiteral("brennwertkessel_rauchsauger_verfehlt.zef")
            << QStringLiteral("rauchsauger_nlv_hoeher_als_lang.zef") << QStringLiteral("kaminofen_stromsich.zef")
            << QStringLiteral("luftverbund_ofen_steht.zef") << QStringLiteral("kaminofen_ohne_bauart.zef")
            << QStringLiteral("kaminofen_pp_system.zef");
    // Rauchsauger im Ueberdruck neben der verfehlten P_ZOe − P_B (P_ZOe −
    // P_ZO 7,69 Pa haelt, P_ZOe − P_B −4,93 Pa nicht, nach der Konsole)
    dateien << QStringLiteral("brennwertkessel_rauchsauger_pb_verfehlt.zef");
    // Der zweite Betriebsfall der Brennwerttherme (Teillast) mit derselben Anlage
    dateien << QStringLiteral("ref_brennwertkessel_teillast.zef");
    dateien << QStringLiteral("luftverbund_zu_wenig.zef") << QStringLiteral("ref_las_konzentrisch_senkrecht.zef")
            << QStringLiteral("ref_las_nebenliegend.zef") << QStringLiteral("ref_las_nebenliegend_dicht.zef")
            << QStringLiteral("ref_las_nebenliegend_waagerecht_konzentrisch.zef");
    // Dazu jede andere Ableitung und jede Vergleichsrechnung der Testdaten
    // (die Brennwerttherme in Teillast, die Zuluft des Aufstellraums durch
    // die Aussenwand, die Grundoefen mit Zuluftkanal)
    for (const Ableitung &a : ableitungen() + rauchsaugerAbleitungen() + formularAbleitungen())
        dateien << QString::fromLatin1(a.name);
    dateien << QDir(QStringLiteral(ZEFROL_TESTDATA_DIR)).entryList({QStringLiteral("ref_*.zef")});
    dateien.removeDuplicates();
    return dateien;
}

// Wie ein Ausdruck gesetzt wird: Wartung und Abnahme Seite fuer Seite wie
// ihr Dialog sie druckt, Erklaerung und Auftrag auf ihrer einen Seite
AusdruckRegeln::Satz satzVon(const QString &art, bool seiten)
{
    if (seiten)
        return AusdruckRegeln::Seiten;
    return art == QLatin1String("wartung") || art == QLatin1String("abnahme") ? AusdruckRegeln::ProtokollSeiten
                                                                              : AusdruckRegeln::Protokoll;
}

const char *const alleArten[] = {"kurz", "lang", "feuerstaette", "feuerstaette_details", "luftverbund", "anbauwand",
                                 "feuerstaettenliste", "schnellauswahl", "erklaerung", "auftrag", "wartung", "abnahme"};

} // namespace

void TstAusdruck::regelnJedesAusdrucks_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("art");
    const QStringList dateien = regelDateien();
    for (const QString &b : qAsConst(dateien)) {
        QVERIFY(rechne(b));
        for (const char *art : alleArten)
            if (angeboten(QLatin1String(art)))
                QTest::addRow("%s/%s", qPrintable(b), art) << b << QString::fromLatin1(art);
    }
}


// Jeder Ausdruck jedes Beispiels, gelesen wie Qt ihn druckt, haelt dieselben
// Regeln ein: Dezimalkomma, Leerzeichen vor der Einheit und vor "%", kein
// einsames Komma, jedes Urteil in Worten, Tabellenkoepfe wiederholt, jeder
// Absatz gesetzt, keine Zeile auf zwei Seiten, Klartext ohne Markierung,
// "≤"/"≥", das Minuszeichen und keine Zelle, die ein Wort teilt.
void TstAusdruck::regelnJedesAusdrucks()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, art);
    QVERIFY(rechne(beispiel));
    bool seiten = true;
    QVERIFY(angeboten(art));
    const QString html = dokument(art, &seiten);
    QVERIFY2(!html.isEmpty(), "Ausdruck angeboten, aber leer");

    QStringList zeilen;
    const QStringList fehler =
        AusdruckRegeln::verstoesse(html, satzVon(art, seiten), {}, &zeilen);
    gelesen.insert(beispiel + QLatin1Char('/') + art, zeilen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Die Einzelwerte der Zuege im ausfuehrlichen Bericht eines Grundofens nach
// DIN EN 15544: je Zug Temperaturen, Geschwindigkeit, Dichte, Reynoldszahl
// und die Druecke wie auf der Ergebnisseite; ein runder oder quadratischer
// Zug hat keine Seite b.
void TstAusdruck::einzelwerteDerZuege()
{
    QVERIFY(rechne("grundofen_15544.zef"));
    Projekt *p = Projekt::instanz();
    QVERIFY(Ausdruck::erzeugeFeuerstaettenausdruck(*p, true));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(Ausdruck::FstLang)));
    const QString text = normiert(dok.toPlainText());
    const QList<BaseZug *> zuege = p->nachheizflaeche.zuege();
    QVERIFY(zuege.size() > 1);
    for (int i = 0; i < zuege.size(); ++i) {
        const BaseZug *z = zuege.at(i);
        const Gaszustand &gas = z->abgas;
        const QString zeile = QStringLiteral("Abgastemperatur Eintritt / Mitte / Austritt: %1 °C / %2 °C / %3 °C; "
                                             "w = %4 m/s; ρ = %5 kg/m³; Re = %6 PG / PE / PH / PR: %7 Pa / %8 Pa / "
                                             "%9 Pa / %10 Pa")
                                  .arg(berichtZahl(gas.t_ein, 1), berichtZahl(gas.t_mitt, 1), berichtZahl(gas.t_aus, 1),
                                       berichtZahl(gas.w_ab, 3), berichtZahl(gas.ro_ab, 3), berichtZahl(gas.reynolds, 1),
                                       berichtZahl(z->pG, 2), berichtZahl(z->pE, 2), berichtZahl(z->pH, 2))
                                  .arg(berichtZahl(z->pR, 2));
        QVERIFY2(text.contains(zeile), qPrintable(QStringLiteral("Zug %1: ").arg(i + 1) + zeile));
    }
    // Tabelle der Zuege: rund und quadratisch ohne b (die Zeile endet nach
    // der Seite a mit der Hoehe, nicht mit "0")
    QTextTable *tabelle = nullptr;
    for (QTextTable *t : tabellen(&dok))
        if (t->rows() > 0 && t->columns() > 4
            && t->cellAt(0, 4).firstCursorPosition().block().text() == QLatin1String("b cm"))
            tabelle = t;
    QVERIFY(tabelle);
    QCOMPARE(tabelle->rows(), zuege.size() + 1);
    for (int i = 0; i < zuege.size(); ++i) {
        const int form = zuege.at(i)->getForm();
        const QString b = tabelle->cellAt(i + 1, 4).firstCursorPosition().block().text();
        QCOMPARE(b.isEmpty(), form == 0 || form == 1);
    }
}

void TstAusdruck::beschriftungen_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("marke");   // Beschriftung, dahinter der Wert
    QTest::addColumn<QString>("wert");    // Ausdruck mit Platzhaltern aus dem Projekt
    // Einstelldruck der Nebenluftvorrichtung in Pa, Massenstroeme in g/s
    QTest::newRow("Einstelldruck") << "einsatzrohr_nlv.zef" << int(Ausdruck::Lang)
                                   << "Einstelldruck (Öffnungsdruck) der Nebenluftvorrichtung" << "a0 Pa";
    QTest::newRow("Nebenluft g/s") << "einsatzrohr_nlv.zef" << int(Ausdruck::Lang)
                                   << "Nebenluftmassenstrom / größter Nebenluftmassenstrom"
                                   << "mNL g/s / mNLmax g/s";
    QTest::newRow("cp der Nebenluft") << "einsatzrohr_nlv.zef" << int(Ausdruck::Lang)
                                      << "Spezifische Wärmekapazität der Nebenluft cp" << "cpNL J/(kg·K)";
    // c_p statt "Wasserdampfkapillar-Kennwert", mit Einheit
    QTest::newRow("cp des Abgases") << "kaminofen_edelstahl.zef" << int(Ausdruck::Lang)
                                    << "Spezifische Wärmekapazität cp" << "cp0 cp1 J/(kg·K)";
    // P_FV des Verbindungsstuecks auch ohne Nebenluftvorrichtung richtig benannt
    QTest::newRow("PFV") << "kaminofen_edelstahl.zef" << int(Ausdruck::Lang)
                         << "Notwendiger Förderdruck des Abschnitts PFV = PR − PH" << "vsPFV Pa";
    // Summe der Widerstaende mit dem Einfuehrungswiderstand, den der Abschnitt nennt
    QTest::newRow("Summe zeta") << "einsatzrohr_nlv.zef" << int(Ausdruck::Lang)
                                << "Einführungswiderstand (1,2) Summe der Widerstandsbeiwerte Σζ" << "1,2";
    // Ueberdruck: die Werte unter den Namen, die sie haben
    QTest::newRow("Ueberdruck PZOe") << "gasgeraet_las.zef" << int(Ausdruck::Kurz)
                                     << "Höchster zulässiger Überdruck an der Abgaseinführung PZOe" << "PZ Pa";
    QTest::newRow("Ueberdruck PZO") << "gasgeraet_las.zef" << int(Ausdruck::Lang)
                                    << "Überdruck an der Abgaseinführung PZO" << "PZe Pa";
    QTest::newRow("Grenztemperatur feucht") << "gasgeraet_las.zef" << int(Ausdruck::Lang)
                                            << "Herkunft der Grenztemperatur"
                                            << "Eisbildung bei feuchter Betriebsweise: Tg = 0 °C";
    // Kurzausdruck: P_Ze in seinen Teilen
    QTest::newRow("PZe zerlegt") << "kaminofen_edelstahl.zef" << int(Ausdruck::Kurz)
                                 << "Zusammensetzung PZe = PW + PFV + PB =" << "PW Pa plusPFV Pa + PB Pa = PZe Pa";
    // Grundofen nach DIN EN 15544: seine Grundlage, Zuglaenge gegen Mindestzuglaenge
    QTest::newRow("15544 Grundlage") << "grundofen_15544.zef" << int(Ausdruck::FstKurz)
                                     << "Bemessung der Feuerstätte" << "DIN EN 15544 (Grundöfen)";
    QTest::newRow("15544 Zuglaenge") << "grundofen_15544.zef" << int(Ausdruck::FstKurz)
                                     << "Vorhandene Zuglänge gegen Mindestzuglänge" << "Lz m ≥ Lmin m: erfüllt";
    // Diagrammverfahren ausserhalb seiner Diagramme (47,53 g/s, Bereich 5 bis
    // 25 g/s): die Werte stehen als extrapoliert im Nachweis und in der Kurzform
    const QString extrapoliert = QString::fromUtf8(
        "Der Abgasmassenstrom (47,53 g/s) liegt außerhalb des Bereichs der Diagramme (5 bis 25 g/s). "
        "Maximale Zuglänge, Förderdruck, Zugquerschnitte und Bypass sind über die Diagramme hinaus "
        "linear extrapoliert.");
    QTest::newRow("Diagramm extrapoliert") << "kachelofen_mauerwerk.zef" << int(Ausdruck::FstKurz)
                                           << "Zugquerschnitt 1 389 bis 1 698 cm² Hinweis" << extrapoliert;
    QTest::newRow("Diagramm extrapoliert kurz") << "kachelofen_mauerwerk.zef" << int(Ausdruck::Kurz)
                                                << "Zugquerschnitt zwischen 1 389 und 1 698 cm2 Hinweis:"
                                                << extrapoliert;
    // Vereinfachtes Verfahren weit ueber dem ausfuehrlichen (ofen_gemauert.py:
    // 502,565 °C gegen 383,541 °C fuer 8 Zuege zu 1 m mit 600 cm²)
    QTest::newRow("vereinfacht ueber ausfuehrlich") << "ref_grundofen_vereinfacht.zef" << int(Ausdruck::FstKurz)
        << "Abgastemperatur am Eintritt / Austritt der Züge 650 °C / 502,6 °C Hinweis"
        << QString::fromUtf8("Die Heizgaszug-Austrittstemperatur nach dem vereinfachten Verfahren "
                             "(502,6 °C) liegt um 119 K über der des ausführlichen Verfahrens");
    // Warmluftofen: die Leistung des Heizeinsatzes nach seiner Typpruefung
    // mit eigenem Zeichen neben der des Ofens (7,3 kW)
    for (int a : {int(Ausdruck::Kurz), int(Ausdruck::Lang)})
        QTest::addRow("QN,HE %d", a) << "warmluftofen_alles.zef" << a
                                     << "Nennwärmeleistung des Heizeinsatzes nach Typprüfung QN,HE" << "12 kW";
    // Verbrennungsluft: die Grundlage des Nachweises
    QTest::newRow("Luftverbund Grundlage") << "warmluftofen_alles.zef" << int(Ausdruck::Luftverbund)
                                           << "Anforderung Verbrennungsluftversorgung raumluftabhängiger Feuerstätten"
                                           << "nach § 3 der Feuerungsverordnung des Landes";
    // Verbrennungsluft: Urteil auch ohne Gasfeuerstaette
    QTest::newRow("Luftverbund Urteil") << "warmluftofen_alles.zef" << int(Ausdruck::Luftverbund)
                                        << "Verbrennungsluft im Verbund vorhanden ≥ benötigt" << "LV";
}

// Beschriftungen, die falsch waren: die Marke und dahinter der Wert des
// Projekts mit seiner Einheit (die Zahlen aus den Datensaetzen, wie die
// Fueller sie schreiben).
void TstAusdruck::beschriftungen()
{
    QFETCH(QString, beispiel);
    QFETCH(int, art);
    QFETCH(QString, marke);
    QFETCH(QString, wert);
    QVERIFY(rechne(beispiel));
    const Projekt *p = Projekt::instanz();
    QVERIFY(Ausdruck::erzeuge(*Projekt::instanz(), art));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(art)));
    const QString alles = normiert(dok.toPlainText());

    const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    auto z = [](double x, int n) { return berichtZahl(x, n); };
    // Druecke des Ergebnisses und ihre Zerlegung mit zwei Nachkommastellen
    auto z2 = [](double x) { return berichtZahl2(x); };
    double pfv = 0.0;
    for (int i = 0; i < p->anzVSAbsch; ++i)
        pfv += p->vsAbschnitte[i].PFV;
    const QList<QPair<QString, QString>> werte = {
        {"a0", z(nlv.a0, 2)}, {"mNLmax", z(nlv.mNLmax * 1000.0, 2)}, {"mNL", z(nlv.mNL * 1000.0, 2)},
        {"cpNL", z(nlv.cpNL, 1)},
        {"cp0", p->vsAbschnitte.isEmpty() ? QString() : z(p->vsAbschnitte[0].gas[0].w_kap, 1)},
        {"cp1", p->vsAbschnitte.isEmpty() ? QString() : z(p->vsAbschnitte[0].gas[1].w_kap, 1)},
        {"vsPFV", p->vsAbschnitte.isEmpty() ? QString() : z(p->vsAbschnitte[0].PFV, 2)},
        {"PZe", z2(p->schornstein.PZe)}, {"PZ", z2(p->schornstein.PZ)},
        {"PW", z2(p->feuerstaette.Dp)}, {"PFV", z2(pfv)},
        // ein negatives Glied dreht das Rechenzeichen
        {"plusPFV", (pfv < 0.0 ? QStringLiteral("− ") : QStringLiteral("+ ")) + z2(std::fabs(pfv))}, {"PB", z2(p->umgebung.FoerderdruckZuluft)},
        {"Lmin", z(p->grundofen15544.mindestZuglaenge(), 2)}, {"Lz", z(p->nachheizflaeche.gesamtLaenge(), 2)},
        // das Zeichen zwischen den Zahlen folgt dem Urteil
        {"LV", p->luftverbund.vorhanden >= p->luftverbund.benoetigt
                   ? QStringLiteral("%1 m³/h ≥ %2 m³/h erfüllt").arg(z(p->luftverbund.vorhanden, 1), z(p->luftverbund.benoetigt, 1))
                   : QStringLiteral("%1 m³/h < %2 m³/h NICHT erfüllt").arg(z(p->luftverbund.vorhanden, 1), z(p->luftverbund.benoetigt, 1))},
    };
    QString erwartet = wert;
    for (const auto &w : werte)   // laengere Namen zuerst ("mNLmax" vor "mNL", "PZe" vor "PZ")
        erwartet.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(w.first)), w.second);
    const QString zeile = normiert(marke + QLatin1Char(' ') + erwartet);
    QVERIFY2(alles.contains(zeile), qPrintable(zeile + QStringLiteral("\nim Text:\n")
                                               + alles.mid(alles.indexOf(marke.left(20)) - 20, 300)));
}

// Ein Kachelgrundofen nach DIN EN 15544, dessen Glasflaeche der Tuer getippt
// ist (1 579 cm², weniger als ein Sechstel der Brennraum-Innenflaeche):
// gelesen ohne Befund, gerechnet, und der Bericht der Feuerstaette nennt sie
// in cm²
void TstAusdruck::glasflaecheGetippt()
{
    QVERIFY(rechne(QStringLiteral("kachelofen_glasflaeche_getippt.zef")));
    Projekt *p = Projekt::instanz();
    QVERIFY(!p->grundofen15544.tuer.rechneFlaeche);
    QCOMPARE(p->grundofen15544.tuer.GSFlaecheWert, 1579.0);
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    QVERIFY(Ausdruck::erzeuge(*p, Ausdruck::FstLang));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(Ausdruck::FstLang)));
    const QString text = normiert(dok.toPlainText());
    QVERIFY2(text.contains(normiert(QStringLiteral("Glasfläche der Tür 1 579 cm²"))),
             qPrintable(text.mid(text.indexOf(QStringLiteral("Glasfläche")) - 20, 120)));
}

// Ein Kachelgrundofen nach TR OL mit getippter Glasflaeche der Tuer (1 579
// cm²): keine Rechnung nimmt sie, gelesen wird sie ohne Befund (auch ohne
// einen, den nur das Formular nennt) und gespeichert, wie sie getippt ist
void TstAusdruck::glasflaecheGetipptNachTrol()
{
    QVERIFY(rechne(QStringLiteral("grundofen_glasflaeche_getippt.zef")));
    Projekt *p = Projekt::instanz();
    QCOMPARE(p->typ, int(Projekt::TypGrundofen));
    QVERIFY(!p->grundofen.feuerraumIndividuell.tuer.rechneFlaeche);
    QCOMPARE(p->grundofen.feuerraumIndividuell.tuer.GSFlaecheWert, 1579.0);
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    QStringList befunde;
    for (const wb::Befund &b : p->befunde())
        befunde << b.meldung;
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    QVERIFY(p->alsText().contains(QLatin1String("\nGSFlaecheWert=1579\n")));
}

// Der Bericht der Anbauwand druckt nur Ergebnisse einer gelungenen Rechnung:
// ist die Wand noch nicht gerechnet, rechnet er sie aus ihren Schichten (der
// gespeicherte k-Wert bleibt); nach einer misslungenen Rechnung gibt es
// keinen Bericht statt "0,0 °C ... zulässig".
void TstAusdruck::anbauwandNurMitRechnung()
{
    QVERIFY(rechne("warmluftofen_wand_zu_warm.zef"));
    Projekt *p = Projekt::instanz();
    QVERIFY(!p->anbauWand.ergebnisGueltig);
    const double kVorher = p->anbauWand.kWert;
    QVERIFY(Ausdruck::erzeugeAnbauwandausdruck(*p));
    QVERIFY(p->anbauWand.ergebnisGueltig);
    QCOMPARE(p->anbauWand.kWert, kVorher);
    const QString text = lies(ausgabe("abwAusdruck.html")).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QVERIFY(text.contains(QStringLiteral("Höchste Temperatur der Anbauwand")));
    QVERIFY(text.contains(berichtZahl(p->anbauWand.maxWandTemperatur(), 1) + QStringLiteral(" °C")));
    QVERIFY(text.contains(QStringLiteral("zulässig")));
    // Das Urteil nennt beide Temperaturen mit ihrer Einheit (101,9 °C aus der
    // Rechnung gegen 85 °C der Eingabe), so genau, dass der Vergleich zu sehen ist
    QVERIFY(text.contains(QStringLiteral("Teile der Anbauwand sind wärmer als zulässig! (%1 °C &gt; %2 °C)")
                              .arg(QString::number(p->anbauWand.maxWandTemperatur(), 'f', 1).replace('.', ','),
                                   QString::number(p->anbauWand.T_grenz, 'f', 1).replace('.', ',')))
            || text.contains(QStringLiteral("Teile der Anbauwand sind wärmer als zulässig! (%1 °C > %2 °C)")
                                 .arg(QString::number(p->anbauWand.maxWandTemperatur(), 'f', 1).replace('.', ','),
                                      QString::number(p->anbauWand.T_grenz, 'f', 1).replace('.', ','))));
    QVERIFY(text.contains(QStringLiteral("Vollziegel")));
    QVERIFY(QFile::exists(ausgabe("abwAusdruck.png")));

    // Eine misslungene Rechnung macht das Ergebnis ungueltig: kein Bericht
    QFile::remove(ausgabe("abwAusdruck.html"));
    p->anbauWand.alpha_i = 0.0;
    p->anbauWand.berechnen();
    QVERIFY(!p->anbauWand.ergebnisGueltig);
    QVERIFY(!Ausdruck::erzeugeAnbauwandausdruck(*p));
    QVERIFY(!QFile::exists(ausgabe("abwAusdruck.html")));
}

// Eine Ueberschrift unten auf der Seite geht mit ihrem Inhalt auf die
// naechste; der Schluss mit der Unterschrift bleibt beisammen.
void TstAusdruck::verdorbeneWerteLesbar_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("art");
    for (const char *d : {"unplausibel_viele.zef", "einsatzrohr_dicke_1e308.zef", "einsatzrohr_seite1_1e39.zef",
                          "nlv_feuchte_1e308.zef", "schornstein_tur_1e39.zef"})
        for (int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)})
            QTest::addRow("%s/%d", d, art) << QString::fromLatin1(d) << art;
}

// Werte wie 1e39 oder 1e308 aus einer Datei: der Bericht zeigt weder "inf"
// noch "nan" noch eine Zahl aus mehr als zwoelf Ziffern. Die Pruefung der
// Werte lehnt sie ab: statt eines Urteils ueber die Bedingungen steht da,
// dass der Nachweis nicht gefuehrt ist.
void TstAusdruck::verdorbeneWerteLesbar()
{
    QFETCH(QString, datei);
    QFETCH(int, art);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_TESTDATA_DIR "/../fuzz/korpus/") + datei));
    p->vorgabenErgaenzen();
    berechnung13384.berechnen(0);
    QVERIFY(!p->fehlerListe.isEmpty());
    QVERIFY(Ausdruck::erzeuge(*p, art));
    SeitenLayout layout;
    QTextDocument dok;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(art)));
    const QString text = dok.toPlainText();
    const QRegularExpression muster(QStringLiteral("\\d{13}|(?<![A-Za-z])(inf|nan)(?![A-Za-z])"),
                                    QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = muster.match(text);
    QVERIFY2(!m.hasMatch(), qPrintable(text.mid(qMax(0, m.capturedStart() - 80), 160)));
    QVERIFY(text.contains(QStringLiteral("Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: ")));
    QVERIFY(!text.contains(QStringLiteral("Innenwandtemperatur an der Mündung")));
}

void TstAusdruck::ueberschriftNieAllein()
{
    const QSizeF seite(500, 400);
    auto aufbauen = [](QTextDocument &dok, int zeilen, int mehr) {
        QString html;
        for (int i = 0; i < zeilen; ++i)
            html += QStringLiteral("<p>Zeile %1</p>").arg(i);
        html += QStringLiteral("<h2>Abgasanlage</h2><h3>Abschnitt 1</h3>"
                               "<table><tr><td>Bauart</td><td>Mauerwerk</td></tr></table>");
        for (int i = 0; i < mehr; ++i)
            html += QStringLiteral("<p>Mehr %1</p>").arg(i);
        html += QStringLiteral("<p><a name=\"zusammen\"></a>Schluss</p><table><tr><td>Ort, Datum</td></tr>"
                               "<tr><td>Unterschrift</td></tr></table>");
        dok.setHtml(html);
        dok.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    };
    auto seiteVon = [](QTextDocument &dok, const QString &text) {
        for (QTextBlock b = dok.begin(); b.isValid(); b = b.next())
            if (b.text() == text)
                return SeitenLayout::seiteVon(&dok, b);
        return -1;
    };
    // So viele Zeilen davor, dass Qt ohne Regel hinter der ersten
    // Ueberschrift oder hinter beiden bricht (die Lage haengt von der
    // Schrift ab, darum gesucht statt fest)
    int zeilen = -1;
    int tabellenSeite = -1;
    for (int n = 0; n < 60 && zeilen < 0; ++n) {
        QTextDocument dok;
        aufbauen(dok, n, 0);
        dok.setPageSize(seite);
        tabellenSeite = seiteVon(dok, "Bauart");
        if (seiteVon(dok, "Abgasanlage") + 1 == tabellenSeite)   // eine oder beide allein unten
            zeilen = n;
    }
    QVERIFY(zeilen >= 0);
    QTextDocument dok;
    aufbauen(dok, zeilen, 0);
    SeitenLayout::seitenEinrichten(&dok, seite);
    QCOMPARE(seiteVon(dok, "Abschnitt 1"), tabellenSeite);
    QCOMPARE(seiteVon(dok, "Abgasanlage"), tabellenSeite);   // auch die Ueberschrift darueber
    QCOMPARE(seiteVon(dok, "Zeile 0"), 0);

    // Der Schluss: so viele Absaetze dahinter, dass die Unterschrift allein
    // auf die naechste Seite fiele
    int mehr = -1;
    int unterschriftSeite = -1;
    for (int n = 0; n < 60 && mehr < 0; ++n) {
        QTextDocument d;
        aufbauen(d, 0, n);
        d.setPageSize(seite);
        unterschriftSeite = seiteVon(d, "Unterschrift");
        if (seiteVon(d, "Schluss") + 1 == unterschriftSeite)
            mehr = n;
    }
    QVERIFY(mehr >= 0);
    QTextDocument schluss;
    aufbauen(schluss, 0, mehr);
    SeitenLayout::seitenEinrichten(&schluss, seite);
    QCOMPARE(seiteVon(schluss, "Schluss"), unterschriftSeite);
    QCOMPARE(seiteVon(schluss, "Unterschrift"), unterschriftSeite);
}

void TstAusdruck::kopfTelefon_data()
{
    QTest::addColumn<QString>("telefon");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("mobil");
    QTest::addColumn<QString>("bez");
    QTest::addColumn<QString>("werte");
    QTest::newRow("keine") << "" << "" << "" << "Telefon" << "";
    QTest::newRow("nur Fax") << "" << "0711 2" << "" << "Fax" << "0711 2";
    QTest::newRow("alle") << "1" << "2" << "3" << "Telefon,Fax,Mobil" << "1, 2, 3";
}

void TstAusdruck::kopfTelefon()
{
    QFETCH(QString, telefon);
    QFETCH(QString, fax);
    QFETCH(QString, mobil);
    QFETCH(QString, bez);
    QFETCH(QString, werte);
    Projekt p;
    p.Telefon = telefon;
    p.Fax = fax;
    p.Mobil = mobil;
    QString text = QStringLiteral("[%PkTelefonBez%|%PkTelefon%]");
    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    QCOMPARE(text, QString("[" + bez + "|" + werte + "]"));
}

void TstAusdruck::kopfWohnsitzEmpfaengerMaskiert()
{
    Projekt p;
    p.Bauherr = QStringLiteral("Müller & <Söhne>");
    p.Bemerkungen = QStringLiteral("Zeile 1\nZeile 2");
    p.StandortGleichWohnsitz = true;
    QString text = QStringLiteral("%PkBauherr%|a%WohnsitzPruefen%W1%WohnsitzPruefen%b%WohnsitzPruefen%W2%WohnsitzPruefen%c|"
                                  "%PkProjektBemerkungen%|x%EmpfPruefen%E %EmpfName1%%EmpfPruefen%y");
    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    // beide Wohnsitzbloecke weg, der Text dazwischen bleibt; ohne Empfaenger
    // faellt sein Block ganz
    QCOMPARE(text, QStringLiteral("Müller &amp; &lt;Söhne&gt;|abc|Zeile 1<br>Zeile 2|xy"));

    p.StandortGleichWohnsitz = false;
    p.StrasseWohnsitz = QStringLiteral("Hauptstr. 1");
    p.EmpfName1 = QStringLiteral("Bezirksschornsteinfeger");
    p.EmpfTel = QStringLiteral("0711 1");
    text = QStringLiteral("%WohnsitzPruefen%%PkStrasseWohnsitz%%WohnsitzPruefen%|%EmpfPruefen%%EmpfName1% %EmpfTel%%EmpfFax%%EmpfPruefen%");
    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    Ausdruck::strukturMarkenEntfernen(text);
    QCOMPARE(text, QStringLiteral("Hauptstr. 1|Bezirksschornsteinfeger Tel.: 0711 1"));
}

void TstAusdruck::texteImBerichtMaskiert_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::newRow("Datenbankgeraet") << QStringLiteral("kaminofen_edelstahl.zef");
    QTest::newRow("Warmluftofen") << QStringLiteral("warmluftofen_alles.zef");
    QTest::newRow("Einsatzrohr") << QStringLiteral("einsatzrohr_nlv.zef");
}

// Texte des Benutzers, der Datenbank und der Adresssuche kommen maskiert in
// den Bericht, genau einmal, und werden nie zu einer Marke.
void TstAusdruck::texteImBerichtMaskiert()
{
    QFETCH(QString, beispiel);
    QVERIFY(rechne(beispiel));
    Projekt *p = Projekt::instanz();
    const QString boese = QStringLiteral("<b>&\"");
    const QString maskiert = QStringLiteral("&lt;b&gt;&amp;&quot;");
    p->Bezeichnung = boese + QStringLiteral("Projekt");
    p->EmpfName1 = boese + QStringLiteral("%PkBearbeiter%");
    p->EmpfFax = boese;
    p->Bearbeiter = QStringLiteral("Bearbeiterin");
    p->feuerstaette.Bezeichnung = boese + QStringLiteral("Hersteller<br>Typ ") + boese;
    p->waermeerzeuger.Hersteller = boese + QStringLiteral("Einsatz");
    p->schornstein.MZetaIndex = 1000;   // eigener Muendungswiderstand
    p->schornstein.MZetaBez = boese + QStringLiteral("Haube");
    for (int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)}) {
        QVERIFY(Ausdruck::erzeuge(*p, art));
        const QString text = lies(Ausdruck::ausgabePfad(art));
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(boese), qPrintable(text.mid(text.indexOf(boese) - 200, 400)));
        QVERIFY(!text.contains(QStringLiteral("&amp;amp;")));
        QVERIFY(!text.contains(QStringLiteral("&amp;lt;")));
        QVERIFY(text.contains(maskiert + QStringLiteral("Projekt")));
        QVERIFY(text.contains(maskiert + QStringLiteral("&#37;PkBearbeiter&#37;")));
        QVERIFY(!text.contains(QStringLiteral("&lt;b&gt;&amp;&quot;Bearbeiterin")));
        if (p->typ == Projekt::TypDatenbank)
            QVERIFY(text.contains(maskiert + QStringLiteral("Hersteller<br>Typ ") + maskiert));
        QVERIFY(text.contains(maskiert + QStringLiteral("Haube")));
    }
}

// Ohne Ausgabeordner kommt das Unterschriftbild in den Arbeitsordner, nie
// nach "/signature.png".
void TstAusdruck::unterschriftNieImWurzelordner()
{
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    const QString quelle = umgebung.pfad("unterschrift.png");
    QVERIFY(bild.save(quelle));
    global->SignatureFile = quelle;
    global->SignatureHeight = 32;
    global->WAusdruckDir.clear();
    const QString vorher = QDir::currentPath();
    QDir().mkpath(umgebung.pfad("arbeit"));
    QDir::setCurrent(umgebung.pfad("arbeit"));
    QString text = QStringLiteral("a%IfSignature%<img src=\"signature.png\">%EndIfSignature%b");
    Ausdruck::fuegeUnterschriftEin(text);
    QDir::setCurrent(vorher);
    QVERIFY(text.contains("signature.png"));
    QCOMPARE(QImage(umgebung.pfad("arbeit/signature.png")).height(), 32);

    global->SignatureFile = umgebung.pfad("fehlt.png");
    Ausdruck::fuegeUnterschriftEin(text);
    QCOMPARE(text, QStringLiteral("ab"));
}

void TstAusdruck::fehlenderBerichtLaesstAltenStehen()
{
    QVERIFY(rechne("kaminofen_edelstahl.zef"));
    QVERIFY(Ausdruck::erzeugeKurzausdruck(*Projekt::instanz()));
    const QString alt = lies(ausgabe("kurzAusdruck.html"));
    QVERIFY(!alt.isEmpty());

    global->RAusdruckVorlagenDir = umgebung.pfad("gibtsnicht");
    QVERIFY(!Ausdruck::erzeugeKurzausdruck(*Projekt::instanz()));
    QCOMPARE(lies(ausgabe("kurzAusdruck.html")), alt);

    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("gibtsnicht");
    QVERIFY(!Ausdruck::erzeugeLangausdruck(*Projekt::instanz()));
    QVERIFY(!QFile::exists(umgebung.pfad("gibtsnicht/detailAusdruck.html")));
}

void TstAusdruck::fehlendeDetaildateiLaesstAltenStehen()
{
    QVERIFY(rechne("kachelofen_mauerwerk.zef"));
    QVERIFY(Ausdruck::erzeugeFeuerstaettenausdruck(*Projekt::instanz(), true));
    const QString alt = lies(ausgabe("fstAusdruckDetail.html"));
    QVERIFY(!alt.isEmpty());
    // Vorlagenordner ohne "wkogkoErgAus.xml"
    const QString ordner = umgebung.pfad("ohnedetail");
    QDir().mkpath(ordner);
    QVERIFY(QFile::copy(programmDaten("ausdruck/fstAusdruckVorlage5.xml"), ordner + "/fstAusdruckVorlage5.xml"));
    global->RAusdruckVorlagenDir = ordner;
    QVERIFY(!Ausdruck::erzeugeFeuerstaettenausdruck(*Projekt::instanz(), true));
    QCOMPARE(lies(ausgabe("fstAusdruckDetail.html")), alt);
    // der kurze Bericht braucht die Zusatzdatei nicht
    QVERIFY(Ausdruck::erzeugeFeuerstaettenausdruck(*Projekt::instanz(), false));
}

void TstAusdruck::strukturmarkenVerschwinden()
{
    QString text = QStringLiteral("%DBStart%a%DBEnde%%IfHeizkammer%b%EndIfHeizkammer%%BeginNhf%c%EndNhf%"
                                  "%WohnsitzPruefen%d%TirbPruefenErg%%weQN%");
    Ausdruck::strukturMarkenEntfernen(text);
    // Wertplatzhalter bleiben (und fallen im Test der Beispiele auf)
    QCOMPARE(text, QStringLiteral("abcd%weQN%"));
    QCOMPARE(Ausdruck::restPlatzhalter(text), QStringList{"%weQN%"});
    QCOMPARE(Ausdruck::restPlatzhalter("Holz (23,1% Feuchte), 12% der Fläche"), QStringList());
}

void TstAusdruck::raenderBei96dpi()
{
    Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    e->LM = 1.0;
    e->RM = 0.8;
    e->TM = 3.0;
    e->BM = 0.8;
    QImage seite(794, 1123, QImage::Format_RGB32);
    seite.setDotsPerMeterX(qRound(96 / 0.0254));
    seite.setDotsPerMeterY(qRound(96 / 0.0254));
    SeitenLayout layout;
    const QRect r = layout.seitenRect(&seite);
    // Zentimeter * dpi / 2,54, abgeschnitten: 37, 30, 113
    QCOMPARE(layout.randLinks, 37);
    QCOMPARE(layout.randRechts, 30);
    QCOMPARE(layout.randOben, 113);
    QCOMPARE(r.left(), 37);
    QCOMPARE(r.width(), 794 - 37 - 30);
    QCOMPARE(layout.kopfHoehe - layout.randOben - 14, 2 * QFontMetrics(layout.schrift, &seite).height());
    e->laden();
}

// Ein Dokument, das genau k Seiten fuellt, hat k Seiten, nicht k + 1.
void TstAusdruck::keineLeereSeiteAmEnde()
{
    QTextDocument leer;
    leer.setPageSize(QSizeF(500, 700));
    QCOMPARE(SeitenLayout::seitenAnzahl(&leer), 1);

    QTextDocument dok;
    QString html;
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Zeile %1</p>").arg(i);
    dok.setHtml(html);
    dok.setPageSize(QSizeF(500, 700));
    const int k = dok.pageCount();
    QVERIFY(k > 1);
    // die letzte Seite traegt Inhalt
    QVERIFY(dok.size().height() > (k - 1) * 700.0);
    QCOMPARE(SeitenLayout::seitenAnzahl(&dok), k);
}

// Eine lange Tabelle mit Zeilen verschiedener Hoehe (eine bis drei
// Textzeilen, manche Zellen umbrechend) auf sehr kurzen Seiten: mehr als 400
// Zeilen muessen auf die naechste Seite (so viele Durchgaenge liess die
// Seiteneinrichtung einmal zu, danach blieben Zeilen geteilt). Keine Zeile
// steht auf zwei Seiten, jede steht einmal da, in der Folge der Seiten.
void TstAusdruck::langeTabelleOhneGeteilteZeile()
{
    const int anzahl = 1500;
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"
                                  "<thead><tr><th>Nr.</th><th>Werte</th><th>Bemerkung</th></tr></thead>");
    for (int i = 0; i < anzahl; ++i) {
        QStringList werte;
        for (int k = 0; k <= (i * 7) % 3; ++k)
            werte << QStringLiteral("%1,%2").arg(i).arg(k);
        const QString bemerkung = i % 4 == 0 ? QStringLiteral("eine Bemerkung, die in der schmalen Spalte umbricht")
                                             : QString();
        html += QStringLiteral("<tr><td>Z%1</td><td>%2</td><td width=\"30%\">%3</td></tr>")
                    .arg(i).arg(werte.join(QStringLiteral("<br>")), bemerkung);
    }
    html += QStringLiteral("</table><p>Ende</p>");
    QTextDocument dok;
    dok.setHtml(html);
    dok.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    const qreal h = 140.0;
    SeitenLayout::seitenEinrichten(&dok, QSizeF(500, h));

    QTextTable *t = nullptr;
    for (QTextTable *x : tabellen(&dok))
        t = x;
    QVERIFY(t);
    QCOMPARE(t->rows(), anzahl + 1);
    int wechsel = 0;
    qreal vorher = -1.0;
    for (int r = 1; r <= anzahl; ++r) {
        qreal oben, unten;
        const QString text = zeilenText(&dok, t, r, &oben, &unten);
        // jede Zeile einmal, mit ihrem Text, gesetzt
        QVERIFY2(text.startsWith(QStringLiteral("Z%1 ").arg(r - 1)), qPrintable(text));
        QVERIFY2(unten > oben, qPrintable(text));
        QVERIFY2(int(oben / h) == int((unten - 1.0) / h),
                 qPrintable(QStringLiteral("Seite %1/%2: %3").arg(int(oben / h) + 1).arg(int((unten - 1.0) / h) + 1).arg(text)));
        QVERIFY2(oben > vorher, qPrintable(text));
        if (vorher >= 0.0 && int(oben / h) != int(vorher / h))
            ++wechsel;
        vorher = oben;
    }
    QVERIFY2(wechsel > 400, qPrintable(QString::number(wechsel)));
}

void TstAusdruck::pdfIstEchtesPdf()
{
    QVERIFY(rechne("einsatzrohr_nlv.zef"));
    QVERIFY(Ausdruck::erzeugeLangausdruck(*Projekt::instanz()));
    const QString pdf = ausgabe("lang.pdf");
    // eine alte Datei wird ersetzt, nicht vorher geleert
    {
        QFile alt(pdf);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    SeitenLayout layout;
    layout.ausdruckName = QStringLiteral("Langausdruck");
    QString fehler;
    QVERIFY2(layout.schreibePdf(ausgabe("detailAusdruck.html"), pdf, &fehler), qPrintable(fehler));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(5), QByteArray("%PDF-"));
    f.close();

    // nicht schreibbares Ziel: false, nichts angelegt
    QVERIFY(!layout.schreibePdf(ausgabe("detailAusdruck.html"), umgebung.pfad("gibtsnicht/x.pdf"), &fehler));

    // Angehalten (nach dem Setzen oder auf der zweiten Seite): false, die
    // Datei bleibt, wie sie war; der Fortschritt nennt die Seiten der Reihe nach
    const QByteArray vorher = [&pdf] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (int halt : {0, 2}) {
        QList<int> gesehen;
        int anzahl = -1;
        QVERIFY(!layout.schreibePdf(ausgabe("detailAusdruck.html"), pdf, &fehler, [&](int seite, int n) {
            gesehen << seite;
            anzahl = n;
            return seite < halt || (halt == 0 && n == 0);
        }));
        QCOMPARE(fehler, QStringLiteral("Abgebrochen."));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
        QCOMPARE(gesehen.first(), 0);
        QCOMPARE(gesehen.last(), halt == 0 ? 1 : 2);
        QVERIFY(anzahl > 1);
    }

    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    QString text;
    QVERIFY2(PdfText::lesen(pdf, text), qPrintable(text));
    QVERIFY(text.contains("Langausdruck, Seite 1 von "));
    QVERIFY(text.contains("ZEFROL Version 5.59"));
    QVERIFY(text.contains("Ergebnis der Bemessung"));
    QVERIFY(text.contains(berichtZahl2(Projekt::instanz()->schornstein.TiobMinusTg)));
    // Seitenzahl: die letzte Seite traegt Inhalt (keine leere Seite)
    const int seiten = text.count(QChar('\f'));
    QVERIFY(seiten >= 2);
    QVERIFY(text.contains(QStringLiteral("Langausdruck, Seite %1 von %1").arg(seiten)));
    QVERIFY(!text.contains(QStringLiteral("Langausdruck, Seite %1").arg(seiten + 1)));

    // Eine Tabelle, die auf der naechsten Seite weitergeht, wiederholt dort
    // ihren Kopf ("<thead>")
    QFile lang(ausgabe("lang_tabelle.html"));
    QVERIFY(lang.open(QIODevice::WriteOnly));
    QString tabelle = QStringLiteral("<table><thead><tr><th>Rechenwert</th><th>Einheit</th></tr></thead>");
    for (int i = 0; i < 120; ++i)
        tabelle += QStringLiteral("<tr><td>Zeile %1</td><td>Pa</td></tr>").arg(i);
    lang.write((tabelle + QStringLiteral("</table>")).toUtf8());
    lang.close();
    QVERIFY(layout.schreibePdf(ausgabe("lang_tabelle.html"), ausgabe("lang_tabelle.pdf"), &fehler));
    QString tabText;
    QVERIFY2(PdfText::lesen(ausgabe("lang_tabelle.pdf"), tabText, {}), qPrintable(tabText));
    const int tabSeiten = tabText.count(QChar('\f'));
    QVERIFY(tabSeiten >= 2);
    QCOMPARE(tabText.count(QStringLiteral("Rechenwert")), tabSeiten);
}

void TstAusdruck::htmlMitEingebettetenBildern()
{
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QVERIFY(bild.save(ausgabe("bild_1.png")));
    QVERIFY(bild.save(ausgabe("mein-bild.png")));
    QFile quelle(ausgabe("quelle.html"));
    QVERIFY(quelle.open(QIODevice::WriteOnly));
    quelle.write("<img src=\"ReportImages:bild_1.png\"><img src=\"ReportImages:bild_1.png\">"
                 "<img src=\"ReportImages:mein-bild.png\"><img src=\"ReportImages:fehlt.png\">");
    quelle.close();
    const QString ziel = ausgabe("gespeichert.html");
    QVERIFY(Ausdruck::alsHtmlSpeichern(ausgabe("quelle.html"), ziel));
    const QString text = lies(ziel);
    QCOMPARE(text.count("data:image/png;base64,\n"), 2);
    QVERIFY(!text.contains("ReportImages:bild_1.png"));
    QVERIFY(text.contains("ReportImages:mein-bild.png"));
    QVERIFY(text.contains("ReportImages:fehlt.png"));
    // das eingebettete Bild ist das Bild
    const int a = text.indexOf("base64,\n") + 8;
    const QByteArray b64 = text.mid(a, text.indexOf('"', a) - a).toLatin1();
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(b64)).pixelColor(1, 1), QColor(Qt::red));

    // Quelle fehlt: ein vorhandenes Ziel bleibt
    QVERIFY(!Ausdruck::alsHtmlSpeichern(ausgabe("fehlt.html"), ziel));
    QCOMPARE(lies(ziel), text);
}

void TstAusdruck::ausdruckeinstellungenRundlauf()
{
    Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    e->laden();
    // Vorgaben ohne gespeicherte Werte
    QCOMPARE(e->LM, 1.0);
    QCOMPARE(e->TM, 0.8);
    QCOMPARE(e->Orientation, 1);
    QVERIFY(e->PrintTel && e->PrintEMail && e->FirstPageHeader);

    e->LM = 1.25;
    e->BM = 2.0;
    e->Orientation = 0;
    e->PrintFax = false;
    e->FirstPageHeader = false;
    e->Font = QFont("Arial", 12).toString();
    e->speichern();
    e->LM = 3;
    e->Orientation = 2;
    e->laden();
    QCOMPARE(e->LM, 1.25);
    QCOMPARE(e->BM, 2.0);
    QCOMPARE(e->Orientation, 0);
    QVERIFY(!e->hochformat());
    QVERIFY(!e->PrintFax);
    QVERIFY(!e->FirstPageHeader);
    QCOMPARE(e->Font, QFont("Arial", 12).toString());

    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    s.beginGroup("Ausdruckeinstellungen");
    QCOMPARE(s.childKeys().size(), 11);
    s.remove("");
    s.endGroup();
    s.sync();
    e->laden();
}

void TstAusdruck::luftversorgungMitUrteil_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("zeilen");     // stehen so im gelesenen Dokument
    QTest::addColumn<QStringList>("nichtDa");    // stehen nicht darin
    // Verbund aus Aufstellraum (30 m³) und Nebenraum (23 m³, offener
    // Durchgang), Gebaeudeart mit n = 0,4 1/h: (30 + 23) m³ x 0,4 1/h =
    // 21,2 m³/h. Bedarf des Grundofens nach DIN EN 15544 mit 6 kW und 10 h
    // Speicherdauer: m = 6 x 10 / 3,25 = 18,46 kg, 18,46 x 0,78 x 4,0 x 2,95
    // = 169,9 m³/h.
    const QString zuWenig = QStringLiteral(ZEFROL_TESTDATA_DIR "/luftverbund_zu_wenig.zef");
    const QStringList verbundZeilen = {
        "Verbrennungsluftversorgung Luftverbund",
        "Nachweis der Verbrennungsluftversorgung Luftbilanz (vorhanden gegen benötigt) 21,2 m³/h < 169,9 m³/h: "
        "NICHT erfüllt",
        "Verbrennungsluft (Luftverbund) vorhanden ≥ benötigt 21,2 m³/h < 169,9 m³/h NICHT erfüllt"};
    QTest::newRow("Verbund zu klein, kurz") << zuWenig << int(Ausdruck::Kurz) << verbundZeilen << QStringList();
    QTest::newRow("Verbund zu klein, lang") << zuWenig << int(Ausdruck::Lang) << verbundZeilen << QStringList();
    // Der Bericht des Verbunds: das Zeichen zwischen den Zahlen folgt dem Urteil
    QTest::newRow("Verbund zu klein, Verbundbericht")
        << zuWenig << int(Ausdruck::Luftverbund)
        << QStringList{"Verbrennungsluft im Verbund vorhanden ≥ benötigt 21,2 m³/h < 169,9 m³/h NICHT erfüllt"}
        << QStringList{"21,2 m³/h ≥"};
    // Ohne Raumangaben ist nichts nachgewiesen, und es steht kein Verbund da
    QTest::newRow("ohne Raumangaben")
        << abgeleitetOrdner() + QStringLiteral("/kaminofen_ohne_raum.zef") << int(Ausdruck::Kurz)
        << QStringList{"Verbrennungsluftversorgung Aufstellraum, raumluftabhängig",
                       "Nachweis der Verbrennungsluftversorgung nicht nachgewiesen: keine Raumangaben im "
                       "Verbrennungsluftverbund",
                       "Verbrennungsluft (Aufstellraum, raumluftabhängig), ohne Raumangaben – nicht nachgewiesen"}
        << QStringList{"Luftverbund"};
    // Das Beispiel mit seinem Wohnzimmer 7,0 x 5,5 x 2,5 m (96,25 m³) im
    // Haus ab 2002 (n = 0,22 1/h): 21,2 m³/h, mehr als der Kaminofen braucht
    // (19,6 m³/h, wie ihn der Bericht der Feuerstaette nennt)
    QTest::newRow("Aufstellraum reicht")
        << QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef") << int(Ausdruck::Kurz)
        << QStringList{"Verbrennungsluftversorgung Aufstellraum, raumluftabhängig",
                       "Nachweis der Verbrennungsluftversorgung Luftbilanz (vorhanden gegen benötigt) 21,2 m³/h ≥ "
                       "19,6 m³/h: erfüllt",
                       "Verbrennungsluft (Aufstellraum, raumluftabhängig) vorhanden ≥ benötigt 21,2 m³/h ≥ 19,6 m³/h "
                       "erfüllt"}
        << QStringList{"nicht nachgewiesen", "NICHT"};
    // Luft-Abgas-System: die Zuluft steht in der Druckbedingung, keine Bilanz
    QTest::newRow("Luft-Abgas-System")
        << QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef") << int(Ausdruck::Lang)
        << QStringList{"Verbrennungsluftversorgung Luft-Abgas-System",
                       "Nachweis der Verbrennungsluftversorgung Förderdruck der Verbrennungsluft in der "
                       "Druckbedingung berücksichtigt"}
        << QStringList{"Verbrennungsluft (", "nicht nachgewiesen"};
}

// Jeder Nachweis, der die Verbrennungsluftversorgung nennt, nennt ihr
// Urteil; eine verfehlte Luftbilanz steht im Ergebnis der Bemessung.
void TstAusdruck::luftversorgungMitUrteil()
{
    QFETCH(QString, datei);
    QFETCH(int, art);
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, nichtDa);
    QVERIFY(rechneDatei(datei));
    QVERIFY(Ausdruck::erzeuge(*Projekt::instanz(), art));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(art)));
    const QString alles = normiert(dok.toPlainText());
    for (const QString &z : zeilen)
        QVERIFY2(alles.contains(normiert(z)), qPrintable(z));
    for (const QString &z : nichtDa)
        QVERIFY2(!alles.contains(z), qPrintable(z));
}

void TstAusdruck::druckbedingungNachrechenbar_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("art");
    // dazu das Geraet im Ueberdruck mit P_ZOe − P_B erfuellt und verfehlt
    // und ein Luft-Abgas-System im Unterdruck
    QStringList dateien;
    for (const char *b : beispiele)
        dateien << QString::fromLatin1(b);
    dateien << QStringLiteral("brennwertkessel.zef") << QStringLiteral("brennwertkessel_pb_verfehlt.zef")
            << QStringLiteral("ref_las_nebenliegend.zef");
    for (const QString &b : qAsConst(dateien))
        for (int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)})
            QTest::addRow("%s/%d", qPrintable(b), art) << b << art;
}

// Jede gedruckte Differenz der Druckbedingungen laesst sich aus gedruckten
// Zahlen nachrechnen: die Zeile nennt, was sie abzieht, und dieser Wert steht
// im Bericht (P_B, P_B' der Zusammensetzung mit Nebenluft, oder beim
// Luft-Abgas-System P_H + P_R der Luftseite des senkrechten Luftschachts).
// Im Ueberdruck steht die zweite Bedingung wie jede andere da, erfuellt
// oder nicht (die Konsole nennt sie in ihrer zweiten Zeile; brennwertkessel:
// P_ZOe − P_B = 71,07 Pa − 4,00 Pa = 67,07 Pa).
void TstAusdruck::druckbedingungNachrechenbar()
{
    QFETCH(QString, beispiel);
    QFETCH(int, art);
    QVERIFY(rechne(beispiel));
    QVERIFY(Ausdruck::erzeuge(*Projekt::instanz(), art));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(art)));
    const QString alles = normiert(dok.toPlainText());

    const QString zahl = QStringLiteral("(−?-?\\d+(?:,\\d+)?)");
    auto wert = [&](const QString &muster) {
        const QRegularExpressionMatch m = QRegularExpression(muster).match(alles);
        if (!m.hasMatch())
            return qQNaN();
        QString z = m.captured(1);
        z.replace(QStringLiteral("−"), QStringLiteral("-")).replace(QLatin1Char(','), QLatin1Char('.'));
        return z.toDouble();
    };
    auto gleich = [](double a, double b) { return std::fabs(a - b) <= 0.015; };   // drei Zahlen zu 0,01 gerundet

    const bool ueber = alles.contains(QStringLiteral("Höchster zulässiger Überdruck an der Abgaseinführung PZOe"));
    const double pz = ueber ? wert(QStringLiteral("Abgaseinführung PZOe ") + zahl + QStringLiteral(" Pa"))
                            : wert(QStringLiteral("Unterdruck \\(Zug\\) an der Abgaseinführung PZ ") + zahl
                                   + QStringLiteral(" Pa"));
    QVERIFY(std::isfinite(pz));

    // Die zweite Druckbedingung: was ihre Zeile abzieht, und ihr Wert
    const QRegularExpressionMatch zeile =
        QRegularExpression(QStringLiteral("Druckbedingung PZ(?:Oe)? − (PB'|PB|\\(PH,L \\+ PR,L\\)) ≥ 0 [^0-9−-]*")
                           + zahl + QStringLiteral(" Pa"))
            .match(alles);
    const bool verfehlt = !(Projekt::instanz()->schornstein.PZMinusPB >= 0.0);
    QVERIFY2(zeile.hasMatch(), "Zeile der Druckbedingung mit P_B");
    QCOMPARE(zeile.captured(0).endsWith(QStringLiteral(" Pa")) && alles.contains(zeile.captured(0)
                                                                                 + QStringLiteral(" NICHT erfüllt")),
             verfehlt);
    const QString abzug = zeile.captured(1);
    const double differenz = QString(zeile.captured(2)).replace(QStringLiteral("−"), QStringLiteral("-"))
                                 .replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    double teil = qQNaN();
    if (abzug == QLatin1String("PB"))
        teil = wert(QStringLiteral("Förderdruck für die Verbrennungsluft PB ") + zahl + QStringLiteral(" Pa"));
    else if (abzug == QLatin1String("PB'"))
        teil = wert(QStringLiteral("PZe = PW' \\+ PFV' \\+ PB' = \\S+ Pa [+−] \\S+ Pa [+−] ") + zahl
                    + QStringLiteral(" Pa"));
    else
        teil = wert(QStringLiteral("PH,L \\+ PR,L = [^=]+ = ") + zahl + QStringLiteral(" Pa"));
    QVERIFY2(std::isfinite(teil), qPrintable(QStringLiteral("kein gedruckter Wert für ") + abzug));
    QVERIFY2(gleich(pz - teil, differenz),
             qPrintable(QStringLiteral("%1 − %2 = %3, gedruckt %4").arg(pz).arg(teil).arg(pz - teil).arg(differenz)));
    // Beim Luft-Abgas-System zieht sie nie den ganzen Foerderdruck der Zuluft ab
    if (Schornstein::istLuftAbgasSystem(Projekt::instanz()->schornstein.Bauart))
        QCOMPARE(abzug, QStringLiteral("(PH,L + PR,L)"));
}

void TstAusdruck::kurzberichtJeBeispiel_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QStringList>("zeilen");   // Tabelle "Ergebnis der Bemessung" ohne Kopf
    // Die Zahlen rechnen die unabhaengigen Vergleichsrechnungen nach
    // (tests/referenz: en13384_unabhaengig.py, ofen_gemauert.py fuer Grundofen
    // nach TR OL, Herd, Backofen und Warmluftofen, ofen_unabhaengig.py fuer
    // Grundofen nach DIN EN 15544 und offenen Kamin), auf zwei Stellen
    // gerundet und mit zwei Nachkommastellen gedruckt. Die Urteile folgen dem Vorzeichen.
    // Eine Zeile mit "…" steht nur mit dem Anfang davor und dem Ende danach
    // fest (die Luftbilanz des Verbunds rechnen die Skripte nicht; ihre
    // Zahlen prueft luftversorgungMitUrteil an einer Hand-Rechnung): jedes
    // Beispiel hat seinen Aufstellraum, und seine Luft reicht.
    const QString pz = QStringLiteral("Druckbedingung PZ − PZe ≥ 0 %1 Pa %2");
    const QString pb = QStringLiteral("Druckbedingung PZ − PB ≥ 0 (Unterdruck im Aufstellraum) %1 Pa %2");
    const QString tiob = QStringLiteral("Temperaturbedingung Tiob − Tg ≥ 0 (Taupunkt) %1 K %2");
    const QString ja = QStringLiteral("erfüllt");
    const QString luftReicht =
        QStringLiteral("Verbrennungsluft (Aufstellraum, raumluftabhängig) vorhanden ≥ benötigt … m³/h erfüllt");
    QTest::newRow("Kaminofen") << "kaminofen_edelstahl.zef"
                               << QStringList{pz.arg("16,53", ja), pb.arg("25,63", ja), tiob.arg("34,54", ja),
                                              luftReicht};
    // Mit Nebenluft zieht die zweite Bedingung P_B' ab; P_Z - P_Ze endet bei 0,0009 Pa
    const QString pbNebenluft =
        QStringLiteral("Druckbedingung PZ − PB' ≥ 0 (Unterdruck im Aufstellraum, mit Nebenluft) %1 Pa %2");
    QTest::newRow("Einsatzrohr mit Nebenluft") << "einsatzrohr_nlv.zef"
                                               << QStringList{pz.arg("0,00", ja), pbNebenluft.arg("13,92", ja),
                                                              tiob.arg("3,96", ja), luftReicht};
    // Ueberdruck am Luft-Abgas-System, nasse Betriebsweise: Eisbildung
    const QString pzUeber = QStringLiteral("Druckbedingung (Überdruck) PZOe − PZO ≥ 0 %1 Pa %2");
    const QString tiobEis = QStringLiteral("Temperaturbedingung Tiob − Tg ≥ 0 (Eisbildung) %1 K %2");
    // Auch im Ueberdruck steht die zweite Bedingung da, wie die Konsole sie
    // nennt: P_ZOe − (P_H,L + P_R,L) = 104,22 Pa
    QTest::newRow("Gasgeraet am Luft-Abgas-System")
        << "gasgeraet_las.zef"
        << QStringList{pzUeber.arg("99,33", ja),
                       QStringLiteral("Druckbedingung PZOe − (PH,L + PR,L) ≥ 0 (Luftseite des senkrechten "
                                      "Luftschachts) 104,22 Pa erfüllt"),
                       tiobEis.arg("1,49", ja)};
    // Der Zug reicht nicht (P_Z − P_Ze = −2,33 Pa), der Rauchsauger hilft:
    // die Zeile nennt die Bedingung, die gilt, P_Z + P_V − P_Ze mit P_Z
    // 12,05 Pa, P_V 38,72 Pa und P_Ze 14,38 Pa (lang) = 36,39 Pa
    QTest::newRow("Rauchsauger") << "rauchsauger.zef"
                                 << QStringList{QStringLiteral("Druckbedingung mit Rauchsauger PZ + PV − PZe ≥ 0 36,39 Pa "
                                                               "erfüllt mit Rauchsauger"),
                                                pb.arg("8,05", ja), tiob.arg("37,29", ja), luftReicht};
    QTest::newRow("Grundofen TR OL") << "kachelofen_mauerwerk.zef"
                                     << QStringList{pz.arg("1,26", ja), pb.arg("20,45", ja), tiob.arg("37,80", ja),
                                                    luftReicht};
    // Die Grenztemperatur des Grundofens ist die feste nach DIN EN 15544
    // (45 °C), kein Taupunkt
    const QString tiob15544 =
        QStringLiteral("Temperaturbedingung Tiob − Tg ≥ 0 (Grenze 45 °C nach DIN EN 15544) %1 K %2");
    QTest::newRow("Grundofen DIN EN 15544") << "grundofen_15544.zef"
                                            << QStringList{pz.arg("5,45", ja), pb.arg("21,98", ja),
                                                           tiob15544.arg("117,90", ja), luftReicht};
    QTest::newRow("Herd") << "herd.zef"
                          << QStringList{pz.arg("11,33", ja), pb.arg("17,15", ja), tiob.arg("21,16", ja),
                                         luftReicht};
    QTest::newRow("Backofen") << "backofen.zef"
                              << QStringList{pz.arg("1,88", ja), pb.arg("23,20", ja), tiob.arg("112,95", ja),
                                             luftReicht};
    QTest::newRow("Warmluftofen") << "warmluftofen_alles.zef"
                                  << QStringList{pz.arg("10,79", ja), pb.arg("20,71", ja), tiob.arg("15,60", ja),
                                                 QStringLiteral("Verbrennungsluft (Luftverbund) vorhanden ≥ "
                                                                "benötigt … m³/h erfüllt"),
                                                 // 80 mm Mineralfaser vor der Anbauwand: 71,5 °C
                                                 QStringLiteral("Temperatur der Anbauwand TWand ≤ Tzul 71,5 °C ≤ "
                                                                "85,0 °C erfüllt")};
    QTest::newRow("Offener Kamin") << "offener_kamin.zef"
                                   << QStringList{pz.arg("8,04", ja), pb.arg("8,03", ja), tiob.arg("32,73", ja),
                                                  luftReicht};
}

// Der Kurzausdruck jedes Beispiels, wie Qt ihn auf A4-Seiten setzt und
// druckt: die Zeilen im Ergebnis der Bemessung mit festen Zahlen und
// Urteilen, in dieser Folge, keine mehr.
void TstAusdruck::kurzberichtJeBeispiel()
{
    QFETCH(QString, beispiel);
    QFETCH(QStringList, zeilen);
    QVERIFY(rechne(beispiel));
    QVERIFY(Ausdruck::erzeuge(*Projekt::instanz(), Ausdruck::Kurz));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(Ausdruck::Kurz)));
    QImage a4(794, 1123, QImage::Format_RGB32);
    a4.setDotsPerMeterX(qRound(96 / 0.0254));
    a4.setDotsPerMeterY(qRound(96 / 0.0254));
    const QRect r = layout.seitenRect(&a4);
    SeitenLayout::seitenEinrichten(&dok, QSizeF(r.width(), r.height()));

    QStringList gedruckt;
    bool gefunden = false;
    for (const QTextTable *t : tabellen(&dok)) {
        qreal oben = 0.0;
        qreal unten = 0.0;
        if (t->rows() == 0 || zeilenText(&dok, t, 0, &oben, &unten) != QLatin1String("Anforderung Wert Ergebnis"))
            continue;
        QVERIFY2(!gefunden, "zwei Tabellen mit dem Ergebnis der Bemessung");
        gefunden = true;
        for (int i = 1; i < t->rows(); ++i)
            gedruckt << normiert(zeilenText(&dok, t, i, &oben, &unten));
    }
    QVERIFY2(gefunden, "keine Tabelle mit dem Ergebnis der Bemessung");
    const QString alle = gedruckt.join(QLatin1Char('\n'));
    QCOMPARE(gedruckt.size(), zeilen.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        const int auslassung = zeilen[i].indexOf(QChar(0x2026));
        if (auslassung >= 0)
            QVERIFY2(gedruckt[i].startsWith(zeilen[i].left(auslassung))
                         && gedruckt[i].endsWith(zeilen[i].mid(auslassung + 1)),
                     qPrintable(alle));
        else
            QCOMPARE(gedruckt[i], zeilen[i]);
    }
}

void TstAusdruck::rauchsaugerZeile_data()
{
    QTest::addColumn<int>("luftKategorie");   // 1: Aufstellraum mit Oeffnung ins Freie
    QTest::addColumn<bool>("drosselklappe");
    QTest::addColumn<QString>("bedingung");   // die Zeile der Druckbedingung bis vor den Wert
    QTest::addColumn<bool>("gewaehrleistet"); // Urteil des Saugers nennt die Funktionssicherheit
    // rauchsauger.zef: P_Z − P_Ze = −2,33 Pa, der Sauger ist einsetzbar; ohne
    // Raumangaben ist die Verbrennungsluft nicht nachgewiesen
    QTest::newRow("Luft nicht nachgewiesen") << 0 << false << "Druckbedingung mit Rauchsauger PZ + PV − PZe ≥ 0"
                                             << false;
    QTest::newRow("Heizraum mit Öffnung ins Freie")
        << 1 << false << "Druckbedingung mit Rauchsauger PZ + PV − PZe ≥ 0" << true;
    QTest::newRow("mit Drosselklappe") << 1 << true << "Druckbedingung mit Rauchsauger PZ + PV − PDK − PZe ≥ 0"
                                       << true;
}

// Rettet ein Rauchsauger die Druckbedingung, nennt die Zeile die Bedingung,
// die gilt, mit dem Foerderdruck des Saugers: ihr Wert ist aus den
// gedruckten P_Z, P_V (P_DK) und P_Ze nachzurechnen. Die Funktionssicherheit
// der ganzen Anlage steht nur da, wenn jeder andere Nachweis haelt.
void TstAusdruck::rauchsaugerZeile()
{
    QFETCH(int, luftKategorie);
    QFETCH(bool, drosselklappe);
    QFETCH(QString, bedingung);
    QFETCH(bool, gewaehrleistet);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/rauchsauger.zef")));
    p->umgebung.LuftKategorie = luftKategorie;
    p->rsAuslegung.DrosselKlappe = drosselklappe;
    berechnung13384.berechnen(0);
    QVERIFY(p->schornstein.PZMinusPZe < 0.0 && p->rsAuslegung.Einsetzbar);
    QVERIFY(Ausdruck::erzeugeKurzausdruck(*p));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(Ausdruck::Kurz)));
    const QString alles = normiert(dok.toPlainText());

    const QString zahl = QStringLiteral("(−?\\d+(?:,\\d+)?)");
    auto wert = [&](const QString &vor) {
        const QRegularExpressionMatch m = QRegularExpression(vor + zahl + QStringLiteral(" Pa")).match(alles);
        return m.hasMatch() ? m.captured(1).replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','),
                                                                                            QLatin1Char('.'))
                                  .toDouble()
                            : qQNaN();
    };
    const double pz = wert(QStringLiteral("Unterdruck \\(Zug\\) an der Abgaseinführung PZ "));
    const double pze = wert(QStringLiteral("Notwendiger Unterdruck an der Abgaseinführung PZe "));
    const double pv = wert(QStringLiteral("Förderdruck des Rauchsaugers bei \\d+,\\d m³/h PV "));
    const double pdk = drosselklappe ? wert(QStringLiteral("Druckverlust der Drosselklappe, auf die Mündung "
                                                           "umgerechnet PDK "))
                                     : 0.0;
    const double gedruckt = wert(QRegularExpression::escape(bedingung) + QLatin1Char(' '));
    for (double x : {pz, pze, pv, pdk, gedruckt})
        QVERIFY2(std::isfinite(x), qPrintable(alles));
    // drei oder vier Zahlen zu 0,01 gerundet
    QVERIFY2(std::fabs(pz + pv - pdk - pze - gedruckt) <= 0.025,
             qPrintable(QStringLiteral("%1 + %2 − %3 − %4 = %5, gedruckt %6")
                            .arg(pz).arg(pv).arg(pdk).arg(pze).arg(pz + pv - pdk - pze).arg(gedruckt)));
    QVERIFY(gedruckt >= 0.0);
    QVERIFY(alles.contains(bedingung + QLatin1Char(' ') + berichtZahl(gedruckt, 2)
                           + QStringLiteral(" Pa erfüllt mit Rauchsauger")));
    QCOMPARE(alles.contains(QStringLiteral("einsetzbar; die Funktionssicherheit der Abgasanlage ist damit "
                                           "gewährleistet")),
             gewaehrleistet);
    QVERIFY(alles.contains(QStringLiteral("Eignung nach Herstellerangaben einsetzbar;")));
}

// Diagramm und Text des Rauchsaugers nennen jeden Punkt mit demselben Namen
// und derselben Zahl (rauchsauger.zef: der Arbeitspunkt der Anlage bei
// 41,1 m³/h mit dem Zugbedarf 2,33 Pa, der Zahl der Konsole −2,33 Pa mit
// umgekehrtem Zeichen; der Foerderdruck des Saugers P_V bei diesem
// Volumenstrom 38,72 Pa, wie ihn der Kurzausdruck nennt): kein anderer
// Druck heisst Arbeitspunkt.
void TstAusdruck::kennlinieWieText()
{
    QVERIFY(rechne(QStringLiteral("rauchsauger.zef")));
    Projekt *p = Projekt::instanz();
    QVERIFY(Ausdruck::erzeuge(*p, Ausdruck::Lang));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(Ausdruck::Lang)));
    const QString text = normiert(dok.toPlainText());
    QVERIFY(text.contains(QStringLiteral("Kennlinie des Rauchsaugers und der Abgasanlage")));

    const QStringList legende = p->rsAuslegung.diagrammLegende();
    QVERIFY2(legende.contains(QStringLiteral("Arbeitspunkt 41,1 m³/h, Zugbedarf 2,33 Pa")), qPrintable(legende.join('|')));
    QVERIFY2(legende.contains(QStringLiteral("Förderdruck des Saugers PV 38,72 Pa bei 41,1 m³/h")),
             qPrintable(legende.join('|')));
    QVERIFY2(text.contains(QStringLiteral("Arbeitspunkt der Anlage: Abgasvolumenstrom / Zugbedarf PZe − PZ 41,1 m³/h / "
                                          "2,33 Pa")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Förderdruck des Saugers bei 41,1 m³/h PV 38,72 Pa")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Förderdruck des Rauchsaugers bei 41,1 m³/h PV 38,72 Pa")), qPrintable(text));
    // Ein Druck "im Arbeitspunkt" ist der Zugbedarf, kein anderer
    static const QRegularExpression imArbeitspunkt(QStringLiteral("im Arbeitspunkt[^.;]*? (\\d+,\\d+) Pa"));
    auto it = imArbeitspunkt.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(m.captured(1) == QLatin1String("2,33"), qPrintable(m.captured(0)));
    }
}

void TstAusdruck::eineRundungJeZahl_data()
{
    QTest::addColumn<QString>("beispiel");
    for (const char *b : beispiele)
        QTest::newRow(b) << QString::fromLatin1(b);
    QTest::newRow("luftverbund_zu_wenig.zef") << QStringLiteral("luftverbund_zu_wenig.zef");
}

// Eine Zahl, die mehrere Dokumente eines Projekts nennen (die Abgaswerte,
// mit denen die Abgasanlage rechnet, die Leistung, der Luftbedarf), steht
// in jedem gleich gerundet: Nachweis der Abgasanlage, Bericht der
// Feuerstaette, Fachunternehmererklaerung und Wartungsvertrag.
void TstAusdruck::eineRundungJeZahl()
{
    QFETCH(QString, beispiel);
    QVERIFY(rechne(beispiel));
    struct Fundstelle
    {
        const char *art;
        const char *muster;   // die Zahl in Klammer 1
    };
    const QList<QPair<const char *, QList<Fundstelle>>> zahlen = {
        {"Abgasmassenstrom",
         {{"kurz", "Abgasmassenstrom mW (\\S+) g/s"}, {"lang", "Abgasmassenstrom mW (\\S+) g/s"},
          {"feuerstaette", "Abgaswerte des \\S+ Abgasmassenstrom (\\S+) g/s"},
          {"erklaerung", "Abgaswertetripel mW - tW - pW (\\S+) g/s"}}},
        {"Abgastemperatur",
         {{"kurz", "Abgastemperatur tW (\\S+) °C"}, {"lang", "Abgastemperatur tW (\\S+) °C"},
          {"feuerstaette", "Abgastemperatur am Stutzen (\\S+) °C"}, {"erklaerung", "g/s - (\\S+) °C - "}}},
        {"Förderdruck der Feuerstätte",
         {{"kurz", "Notwendiger Förderdruck der Feuerstätte PW (\\S+) Pa"},
          {"lang", "Notwendiger Förderdruck der Feuerstätte PW (\\S+) Pa"},
          {"feuerstaette", "Notwendiger Förderdruck \\(gesamt\\)(?: = [^=]+=)? (\\S+) Pa"}, {"erklaerung", "°C - (\\S+) Pa"}}},
        {"Nennwärmeleistung",
         {{"kurz", "Nennwärmeleistung QN (\\S+) kW"}, {"feuerstaette", "Nennwärmeleistung QN (\\S+) kW"},
          {"erklaerung", "Nennwärmeleistung (\\S+) kW"}, {"wartung", "Nennwärmeleistung (\\S+) kW"}}},
        {"Verbrennungsluftbedarf",
         {{"kurz", "Verbrennungsluftbedarf (\\S+) m³/h"}, {"feuerstaette", "Verbrennungsluftbedarf (\\S+) m³/h"}}},
    };
    QMap<QString, QString> texte;
    for (const char *art : {"kurz", "lang", "feuerstaette", "erklaerung", "wartung"}) {
        bool seiten = true;
        const QString html = dokument(QString::fromLatin1(art), &seiten);
        QTextDocument dok;
        dok.setHtml(html);
        texte.insert(QString::fromLatin1(art), normiert(dok.toPlainText()));
    }
    int verglichen = 0;
    for (const auto &zahl : zahlen) {
        QStringList gefunden;
        for (const Fundstelle &f : zahl.second) {
            const QRegularExpressionMatch m =
                QRegularExpression(QString::fromUtf8(f.muster)).match(texte.value(QString::fromLatin1(f.art)));
            // gleich gerundet: "12" und "12,00" sind dieselbe Zahl (ein
            // Dokument druckt jede Groesse mit einer Genauigkeit, die
            // Dokumente nicht alle mit derselben)
            QString zahl = m.captured(1);
            if (zahl.contains(QLatin1Char(',')))
                zahl.remove(QRegularExpression(QStringLiteral(",?0+$")));
            if (m.hasMatch())
                gefunden << QStringLiteral("%1: %2").arg(QLatin1String(f.art), zahl);
        }
        for (const QString &g : gefunden)
            QVERIFY2(g.section(QStringLiteral(": "), 1) == gefunden.first().section(QStringLiteral(": "), 1),
                     qPrintable(QStringLiteral("%1 verschieden gerundet: %2")
                                    .arg(QString::fromUtf8(zahl.first), gefunden.join(QStringLiteral(", ")))));
        if (gefunden.size() > 1)
            ++verglichen;
    }
    // Jedes Projekt nennt einige Zahlen in mehr als einem Dokument
    QVERIFY(verglichen >= 2);
}

// Die Feuerstaettenliste gegen das Luft-Abgas-System von gasgeraet_las.zef
// mit zwei Geraeten der Datenbank (Braunkohle-Arktis 8, Piccolo 1 Keramik):
// im waagerechten Ringspalt (Zuluftschacht 125 mm, Abgasleitung aussen
// 124 mm) bleibt fast kein Querschnitt, die Verbrennungsluft braeuchte weit
// ueber 10 000 Pa. Das ist kein Ergebnis: die Zeile ist "nicht berechnet"
// (nicht "NICHT erfüllt": es gibt nichts, was verfehlt waere), mit dem
// Grund als Satz, ohne Markierung oder Bitte an den Bildschirm, und
// keine Spalte zeigt einen Druck, den es nicht gibt.
void TstAusdruck::lasListeNichtBerechenbar()
{
    proben();   // liest die Feuerstaetten der Datenbank
    QVERIFY(rechne("gasgeraet_las.zef"));
    Projekt *p = Projekt::instanz();
    const QList<Waermeerzeuger> &alle = alleGeraete;
    auto finde = [&alle](const QString &hersteller, const QString &typ, int brst) {
        for (const Waermeerzeuger &we : alle)
            if (we.Hersteller == hersteller && we.typBezeichnung().simplified().contains(typ) && we.Brst == brst)
                return we;
        return Waermeerzeuger();
    };
    const Waermeerzeuger arktis = finde(QStringLiteral("Allgäuer Ofenwerk"), QStringLiteral("Arktis 8"), 16);
    const Waermeerzeuger piccolo = finde(QStringLiteral("Thermoflamm"), QStringLiteral("Piccolo 1 Keramik"), 11);
    QVERIFY(!arktis.Typ.isEmpty() && !piccolo.Typ.isEmpty());

    Projekt vorlage = *p;
    vorlage.typ = Projekt::TypDatenbank;
    Rechenkopie kopie(vorlage);
    Meldung::Stille stille;
    QList<FstOptimierung::DruckZeile> liste;
    for (const Waermeerzeuger &we : {arktis, piccolo}) {
        const FstOptimierung::Pruefung pr = FstOptimierung::pruefen(kopie, we);
        liste << FstOptimierung::druckZeile(we, pr);
    }
    for (const FstOptimierung::DruckZeile &z : qAsConst(liste)) {
        QCOMPARE(z.code, int(FstOptimierung::NichtBerechnet));
        for (const QString &w : {z.pz, z.pb, z.tiob})
            QCOMPARE(w, QStringLiteral("–"));
        QVERIFY2(z.bemerkung.startsWith(QStringLiteral("nicht berechnet: Waagerechter Abschnitt des Zuluftschachtes: "
                                                       "Das LAS-Berechnungsverfahren führte zu keinem korrekten "
                                                       "Ergebnis: im waagerechten Zuluftschacht bräuchte die "
                                                       "Verbrennungsluft "))
                     && z.bemerkung.endsWith(QStringLiteral("sein freier Querschnitt ist für diesen Luftstrom zu eng.")),
                 qPrintable(z.bemerkung));
    }

    QString vorlageText;
    QVERIFY(Ausdruck::vorlageLesen(programmDaten("ausdruck/fstListeVorlage5.xml"), &vorlageText));
    QTextDocument dok;
    dok.setHtml(FstOptimierung::druckSeite(*p, vorlageText, liste, false, false));
    const QString text = normiert(dok.toPlainText());
    QVERIFY(text.contains(QStringLiteral("Arktis 8 3,6 Braunkohle – – – nicht berechnet Waagerechter Abschnitt")));
    QVERIFY(text.contains(QStringLiteral("Piccolo 1 Keramik 5 Holz – – – nicht berechnet Waagerechter Abschnitt")));
    QVERIFY(!text.contains(QStringLiteral("NICHT erfüllt")));
    for (const QString &nicht : {QStringLiteral("<"), QStringLiteral("..."), QStringLiteral("Bitte"),
                                 QStringLiteral("klicken")})
        QVERIFY2(!text.contains(nicht), qPrintable(nicht));
}

void TstAusdruck::feuerstaettenlisteMitEinsatzrohr_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("zeile");   // die Zeile des Schornsteins, wie gedruckt
    // PP-System 80 mm, Wand 2 mm, im gemauerten Schacht 200 mm (Bauart 13,
    // Wangendicke 0,115 m), hinterlueftet: (200 − 80) / 2 − 2 = 58 mm
    QTest::newRow("brennwertkessel.zef")
        << "brennwertkessel.zef"
        << "Schornstein Einsatzrohr Kunststoff-Abgas Hanse, PP Abgasleitung, starr, Wanddicke 2 mm, rund 0,08 m; "
           "Luftspalt zum Schacht 58 mm, hinterlüftet; Schacht: Mauerwerk ab 11,5 cm Dicke, Wangendicke 0,115 m, "
           "quadratisch 0,2 m; Länge 10 m, wirksame Höhe 10 m";
    // Edelstahl 130 mm, Wand 0,6 mm, durch beide Abschnitte des Schachts
    // 200 mm (Mauerwerk ab 24 cm): (200 − 130) / 2 − 0,6 = 34,4 mm
    QTest::newRow("einsatzrohr_nlv.zef")
        << "einsatzrohr_nlv.zef"
        << "Schornstein, Abschnitt 2 Einsatzrohr Edelstahl, Wanddicke 0,6 mm, rund 0,13 m; Luftspalt zum Schacht "
           "34,4 mm; Schacht: Mauerwerk ab 24 cm Dicke, Wangendicke 0,24 m, quadratisch 0,2 m; Länge 1,5 m, wirksame "
           "Höhe 1,5 m";
}

// Die Feuerstaettenliste nennt den Schornstein, in dem jede Feuerstaette
// gerechnet ist: mit Einsatzrohr das Rohr mit seinem Querschnitt, den Spalt
// und den Schacht, nicht den Schacht allein.
void TstAusdruck::feuerstaettenlisteMitEinsatzrohr()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, zeile);
    QVERIFY(rechne(beispiel));
    QString vorlageText;
    QVERIFY(Ausdruck::vorlageLesen(programmDaten("ausdruck/fstListeVorlage5.xml"), &vorlageText));
    QStringList zeilen;
    const QStringList fehler = AusdruckRegeln::verstoesse(
        FstOptimierung::druckSeite(*Projekt::instanz(), vorlageText, {}, false, false), AusdruckRegeln::Seiten, {}, &zeilen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    QVERIFY2(zeilen.contains(zeile), qPrintable(zeilen.filter(QStringLiteral("Schornstein")).join(QLatin1Char('\n'))));
}

void TstAusdruck::regelnJedesProjekts_data()
{
    QTest::addColumn<QString>("beispiel");
    for (const QString &b : regelDateien())
        QTest::newRow(qPrintable(b)) << b;
}

// Die Ausdrucke eines Projekts zusammen: jeder Nachweis, den Kurzausdruck
// oder Anbauwand verfehlen, steht neben der Bestaetigung der Erklaerung und
// in Auftrag und Abnahme; haelt die Druckbedingung nur mit dem Rauchsauger,
// nennen sie ihn; jedes Dokument nennt dieselbe Nennwaermeleistung. Gelesen
// wie in regelnJedesAusdrucks (dort gemerkt; allein gerufen, hier gelesen).
QMap<QString, QStringList> TstAusdruck::projektTexte(const QString &beispiel)
{
    QMap<QString, QStringList> texte;
    for (const char *a : alleArten) {
        const QString art = QString::fromLatin1(a);
        if (art == QLatin1String("feuerstaettenliste") || art == QLatin1String("schnellauswahl") || !angeboten(art))
            continue;
        const QString schluessel = beispiel + QLatin1Char('/') + art;
        if (!gelesen.contains(schluessel)) {
            bool seiten = true;
            const QString html = dokument(art, &seiten);
            QStringList zeilen;
            AusdruckRegeln::verstoesse(html, satzVon(art, seiten), {}, &zeilen);
            gelesen.insert(schluessel, zeilen);
        }
        texte.insert(art, gelesen.value(schluessel));
    }
    // Bleibt die Rechnung stehen, bietet das Fenster Kurz- und Langausdruck
    // nicht an; gebaut werden sie trotzdem (aus einer offenen Vorschau) und
    // sagen dann, dass der Nachweis nicht gefuehrt ist
    if (!Projekt::instanz()->fehlerListe.isEmpty()) {
        for (const int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)}) {
            if (!Ausdruck::erzeuge(*Projekt::instanz(), art))
                continue;
            QStringList zeilen;
            AusdruckRegeln::verstoesse(lies(Ausdruck::ausgabePfad(art)), AusdruckRegeln::Seiten, {}, &zeilen);
            texte.insert(berichtName(art), zeilen);
        }
    }
    // Die zusaetzlichen Bauteile des Projekts; wo ihr Zustand bekannt ist,
    // mit ihm (rauchsauger.zef haelt die Druckbedingung nur mit dem Sauger,
    // einsatzrohr_nlv.zef begrenzt den Zug mit der Vorrichtung)
    static const QMap<QString, QStringList> zustaende = {
        {QStringLiteral("rauchsauger.zef"), {QStringLiteral("Rauchsauger=wirksam")}},
        {QStringLiteral("rauchsauger_pb_mit_sauger.zef"), {QStringLiteral("Rauchsauger=wirksam")}},
        {QStringLiteral("einsatzrohr_nlv.zef"), {QStringLiteral("Nebenluftvorrichtung=wirksam")}},
        {QStringLiteral("rauchsauger_nlv_geschlossen.zef"),
         {QStringLiteral("Nebenluftvorrichtung=geschlossen"), QStringLiteral("Rauchsauger=wirksam")}},
        {QStringLiteral("rauchsauger_nicht_erforderlich.zef"),
         {QStringLiteral("Nebenluftvorrichtung=wirksam"), QStringLiteral("Rauchsauger=nicht erforderlich")}},
        {QStringLiteral("kaminofen_stromsich.zef"), {QStringLiteral("Strömungssicherung=wirksam")}},
        // Im Ueberdruck mit den Zahlen der Konsole; die Datenbank laesst den
        // Sauger fuer Gas nicht zu
        {QStringLiteral("brennwertkessel_rauchsauger.zef"),
         {QStringLiteral("Rauchsauger=nicht erforderlich (PZOe − PZO = 43,69 Pa ohne ihn erfüllt, für diese "
                         "Feuerstätte nicht zugelassen: Einsatzbereich feste Brennstoffe)")}},
        {QStringLiteral("brennwertkessel_rauchsauger_verfehlt.zef"),
         {QStringLiteral("Rauchsauger=erforderlich, NICHT einsetzbar (PZOe − PZO = −70,34 Pa und PZOe − PB = "
                         "−41,71 Pa NICHT erfüllt, für diese Feuerstätte nicht zugelassen: Einsatzbereich feste "
                         "Brennstoffe)")}},
        // P_ZOe − P_ZO haelt, P_ZOe − P_B nicht: erforderlich, mit der einen
        // verfehlten Bedingung
        {QStringLiteral("brennwertkessel_rauchsauger_pb_verfehlt.zef"),
         {QStringLiteral("Rauchsauger=erforderlich, NICHT einsetzbar (PZOe − PB = −4,93 Pa NICHT erfüllt, für diese "
                         "Feuerstätte nicht zugelassen: Einsatzbereich feste Brennstoffe)")}}};
    const Projekt *projekt = Projekt::instanz();
    QStringList bauteile = zustaende.value(beispiel);
    // Bleibt die Rechnung stehen, ist jedes Bauteil nicht berechnet
    const bool gerechnet = projekt->fehlerListe.isEmpty();
    const QList<QPair<QString, bool>> teile = {
        {QStringLiteral("Nebenluftvorrichtung"), projekt->vorhandenNLV > 0 && projekt->nebenluftvorrichtung.Vorhanden},
        {QStringLiteral("Strömungssicherung"), projekt->vorhandenStromSich != 0},
        {QStringLiteral("Rauchsauger"), projekt->vorhandenRS != 0}};
    for (const auto &teil : teile) {
        if (teil.second && bauteile.filter(QRegularExpression(QStringLiteral("^") + teil.first + QLatin1Char('='))).isEmpty())
            bauteile << teil.first + (gerechnet ? QStringLiteral("=") : QStringLiteral("=nicht berechnet"));
    }
    texte.insert(QStringLiteral("bauteile"), bauteile);
    // Die Nennwaermeleistung eines Geraets aus der Datenbank, wie die
    // Projektdatei sie nennt: die seines Wertesatzes fuer Volllast ("QN-0"),
    // in jedem Betriebsfall ausser dem offenen
    const Waermeerzeuger &we = projekt->waermeerzeuger;
    if (projekt->typ == Projekt::TypDatenbank && we.BW != 2 && we.QN[0] > 0)
        texte.insert(QStringLiteral("nennleistung"), {berichtZahl(we.QN[0], 1)});
    // Was die Konsole schreibt: ihre Bedingungen, oder wo die Rechnung
    // stehen bleibt, ihre Meldung und ob die eigene Rechnung eines gesetzten
    // Ofens an dieser Meldung steht (sie kommt in der Fehlerliste zuerst, mit
    // der Kategorie 1)
    const Projekt *p = Projekt::instanz();
    const bool ofen = p->typ == Projekt::TypWarmluftofen || p->typ == Projekt::TypGrundofen
                      || p->typ == Projekt::TypGrundofen15544 || p->typ == Projekt::TypBackofen
                      || p->typ == Projekt::TypHerd;
    QFile datei(global->projektDatei);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return texte;
    QTextStream ein(&datei);
    ein.setCodec("Windows-1252");
    QString ausgabe;
    konsolenRechnung(ein.readAll(), &ausgabe);
    const QStringList konsole = ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    texte.insert(QStringLiteral("konsole"), konsole);
    if (!gerechnet && ofen && konsole.size() >= 3
        && konsole.at(1).section(QLatin1Char('#'), 1, 1).trimmed() == QLatin1String("1"))
        texte.insert(QStringLiteral("steht"), {QStringLiteral("feuerstaette")});
    rechne(beispiel);
    return texte;
}

// Alle Regeln ueber die Ausdrucke eines Projekts zusammen
static QStringList alleProjektVerstoesse(const QMap<QString, QStringList> &texte)
{
    return AusdruckRegeln::projektVerstoesse(texte) + AusdruckRegeln::nichtGefuehrtVerstoesse(texte)
           + AusdruckRegeln::rauchsaugerBedingungenVerstoesse(texte) + AusdruckRegeln::bauteileVerstoesse(texte)
           + AusdruckRegeln::rauchsaugerZustandVerstoesse(texte)
           + AusdruckRegeln::nebenluftOeffnungsdruckVerstoesse(texte)
           + AusdruckRegeln::ungerechneterOfenVerstoesse(texte) + AusdruckRegeln::formularZeilenVerstoesse(texte)
           + AusdruckRegeln::konsolenBedingungenVerstoesse(texte);
}

void TstAusdruck::regelnJedesProjekts()
{
    QFETCH(QString, beispiel);
    QVERIFY(rechne(beispiel));
    const QStringList fehler = alleProjektVerstoesse(projektTexte(beispiel));
    // Jeder Verstoss ganz (die Meldung des Tests endet nach 1024 Zeichen)
    for (const QString &f : fehler)
        qWarning("%s", qPrintable(f));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Bleibt die Rechnung eines Ofens mit eigener Rechnung (Grundofen nach
// DIN EN 15544 oder TR OL, Backofen, Warmluftofen, Herd) an einer Eingabe
// stehen, nennen Kurz- und Langausdruck seine Nennwaermeleistung nicht als
// Ergebnis, sondern den Nachweis der Feuerstaette "nicht geführt" (das
// Fenster bietet sie dann nicht an; gebaut werden sie trotzdem, etwa aus
// einer offenen Druckvorschau)
void TstAusdruck::ungerechneterOfenImNachweis_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("DIN EN 15544") << QStringLiteral("grundofen_zug_unmoeglich.zef");
    QTest::newRow("TR OL") << QStringLiteral("kachelofen_ohne_leistung.zef");
    QTest::newRow("Backofen") << QStringLiteral("backofen_ohne_breite.zef");
    QTest::newRow("Warmluftofen") << QStringLiteral("warmluftofen_ohne_leistung.zef");
    QTest::newRow("Herd") << QStringLiteral("herd_wasserschiff_negativ.zef");
}

void TstAusdruck::ungerechneterOfenImNachweis()
{
    QFETCH(QString, datei);
    QVERIFY(rechne(datei));
    QMap<QString, QStringList> texte;
    texte.insert(QStringLiteral("steht"), {QStringLiteral("feuerstaette")});
    for (const int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)}) {
        QVERIFY(Ausdruck::erzeuge(*Projekt::instanz(), art));
        QStringList zeilen;
        AusdruckRegeln::verstoesse(lies(Ausdruck::ausgabePfad(art)), AusdruckRegeln::Seiten, {}, &zeilen);
        texte.insert(berichtName(art), zeilen);
    }
    const QStringList fehler = AusdruckRegeln::ungerechneterOfenVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TstAusdruck::beispieleOhneFehlendenNachweis_data()
{
    QTest::addColumn<QString>("beispiel");
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({QStringLiteral("*.zef")});
    QCOMPARE(dateien.size(), 12);
    for (const QString &b : dateien)
        QTest::newRow(qPrintable(b)) << b;
    // Der zweite Betriebsfall der Brennwerttherme (Teillast) mit derselben Anlage
    QTest::newRow("brennwertkessel.zef, Teillast") << "ref_brennwertkessel_teillast.zef";
}

// Jedes Beispiel ist ein ganzer Auftrag: kein Ausdruck und kein Protokoll
// nennt einen Nachweis, der fehlt oder verfehlt ist (Abgasanlage,
// Verbrennungsluft, Anbauwand, Feuerstaette). Gerechnet wird je Lauf ein
// Betriebsfall; hat die Feuerstaette weitere (die Brennwerttherme Volllast
// und Teillast), sagen Kurz- und Langausdruck, dass sie hier nicht
// nachgewiesen sind und wie sie es werden, und jeder haelt mit derselben
// Anlage.
void TstAusdruck::beispieleOhneFehlendenNachweis()
{
    QFETCH(QString, beispiel);
    QVERIFY(rechne(beispiel));
    const Waermeerzeuger &we = Projekt::instanz()->waermeerzeuger;
    const bool weitere =
        Projekt::instanz()->typ == Projekt::TypDatenbank && int(we.geschlossen) + int(we.teillast) + int(we.offen) > 1;
    const QRegularExpression fehlt(
        QStringLiteral("NICHT erfüllt|NICHT zulässig|NICHT erbracht|NICHT einsetzbar|nicht nachgewiesen|nicht geführt|"
                       "nicht berechnet|wärmer als zulässig|nicht geeignet"));
    const QRegularExpression weitereFaelle(
        QStringLiteral("Die Feuerstätte hat weitere Betriebsfälle \\((?:Nennlast|Teillast)\\); sie sind in dieser "
                       "Berechnung nicht nachgewiesen\\. Für den Nachweis den Betriebsfall auf der Seite „Ergebnis“ "
                       "wählen und erneut ausdrucken\\."));
    const QMap<QString, QStringList> texte = projektTexte(beispiel);
    for (const char *art : {"kurz", "lang"})
        QCOMPARE(texte.value(QLatin1String(art)).join(QLatin1Char('\n')).contains(weitereFaelle), weitere);
    for (auto it = texte.cbegin(); it != texte.cend(); ++it) {
        if (it.key() == QLatin1String("bauteile"))
            continue;
        for (QString zeile : it.value()) {
            zeile.remove(weitereFaelle);
            QVERIFY2(!zeile.contains(fehlt), qPrintable(it.key() + QStringLiteral(": ") + zeile));
        }
    }
}

void TstAusdruck::regelnFindenVerfehltes_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("art");       // das Dokument, das verdorben wird
    QTest::addColumn<QString>("stelle");    // was darin ersetzt wird (Muster)
    QTest::addColumn<QString>("durch");
    QTest::addColumn<QString>("regel");     // der Verstoss, der dann gemeldet wird
    // kopfdaemmung_tirb_verfehlt.zef verfehlt allein T_irb − T_g
    QTest::newRow("T_irb − T_g aus der Erklärung gestrichen")
        << "kopfdaemmung_tirb_verfehlt.zef" << "erklaerung" << "Temperaturbedingung Tirb − Tg [^<]*< 0" << ""
        << "Bedingung fehlt: Temperaturbedingung Tirb";
    QTest::newRow("andere Zahl für T_irb − T_g im Auftrag")
        << "kopfdaemmung_tirb_verfehlt.zef" << "auftrag" << "−15,59 K < 0" << "−1,59 K < 0"
        << "Bedingung fehlt: Temperaturbedingung Tirb";
    // P_ZOe − P_B verfehlt (brennwertkessel_pb_verfehlt.zef)
    QTest::newRow("P_ZOe − P_B aus der Abnahme gestrichen")
        << "brennwertkessel_pb_verfehlt.zef" << "abnahme" << "Druckbedingung \\(Überdruck\\) PZOe − PB [^<]*< 0"
        << "" << "Bedingung fehlt: Druckbedingung PZOe − PB";
    // Die Bedingungen der Konsole (brennwertkessel.zef: 43.69, 67.07, 23.40;
    // gasgeraet_las.zef: 99.33, 104.22, 1.49; rauchsauger.zef: -2.33 ohne
    // den Sauger)
    QTest::newRow("P_ZOe − P_B der Konsole gestrichen")
        << "brennwertkessel.zef" << "kurz" << "(?m)^Druckbedingung PZOe − PB ≥ 0 67,07 Pa erfüllt$" << ""
        << "Bedingung der Konsole (kurz): 2. Zeile 67,07 erfüllt, gedruckt  ";
    QTest::newRow("Luftseite mit anderer Zahl")
        << "gasgeraet_las.zef" << "lang" << "(?m) 104,22 Pa erfüllt$" << " 104,20 Pa erfüllt"
        << "Bedingung der Konsole (lang): 2. Zeile 104,22 erfüllt, gedruckt 104,20 erfüllt";
    QTest::newRow("Zahl ohne Rauchsauger im Zustand verändert")
        << "rauchsauger.zef" << "kurz" << "ohne ihn PZ − PZe = −2,33 Pa" << "ohne ihn PZ − PZe = −2,03 Pa"
        << "Bedingung der Konsole (kurz): 1. Zeile −2,33 NICHT erfüllt";
    // rauchsauger.zef: ohne Sauger P_Z − P_Ze = 12,05 − 14,38 = −2,33 Pa
    QTest::newRow("Zahl ohne Rauchsauger gestrichen")
        << "rauchsauger.zef" << "erklaerung" << " \\(ohne Rauchsauger PZ − PZe = −2,33 Pa\\)" << ""
        << "Rauchsauger genannt (erklaerung)";
    QTest::newRow("andere Zahl ohne Rauchsauger")
        << "rauchsauger.zef" << "abnahme" << "PZ − PZe = −2,33 Pa" << "PZ − PZe = −2,03 Pa"
        << "Rauchsauger genannt (abnahme): ohne Rauchsauger −2,03 Pa";
    // kopfdaemmung_beide_verfehlt.zef verfehlt T_iob − T_g und T_irb − T_g:
    // fehlt eine der beiden, faellt es auf
    QTest::newRow("T_iob − T_g fehlt, wo beide verfehlt sind")
        << "kopfdaemmung_beide_verfehlt.zef" << "abnahme" << "Temperaturbedingung Tiob − Tg [^;<]*< 0;?" << ""
        << "Bedingung fehlt: Temperaturbedingung Tiob";
    QTest::newRow("T_irb − T_g fehlt, wo beide verfehlt sind")
        << "kopfdaemmung_beide_verfehlt.zef" << "erklaerung" << ";? ?Temperaturbedingung Tirb − Tg [^;<]*< 0" << ""
        << "Bedingung fehlt: Temperaturbedingung Tirb";
    // Die Rechnung bleibt an Zug 2 stehen: Abgasanlage und Feuerstaette
    // sind nicht gefuehrt, je mit der ersten Meldung
    QTest::newRow("Abgasanlage nicht geführt gestrichen")
        << "grundofen_zug_unmoeglich.zef" << "erklaerung"
        << "– Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: [^–]*" << ""
        << "Nicht geführter Nachweis genannt (erklaerung): Abgasanlage nicht genannt";
    QTest::newRow("Abgasanlage ohne Grund")
        << "brennwertkessel_hoeher_als_lang.zef" << "auftrag"
        << "(Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: )[^–]*" << "\\1sie lässt sich nicht berechnen "
        << "Nicht geführter Nachweis genannt (auftrag): Grund fehlt";
    QTest::newRow("Feuerstätte nicht geführt gestrichen")
        << "grundofen_zug_unmoeglich.zef" << "abnahme"
        << "– Nachweis der Feuerstätte nach DIN EN 15544 nicht geführt: [^–]*" << ""
        << "Nicht geführter Nachweis genannt (abnahme): Feuerstätte nicht genannt";
    // rauchsauger_pb_mit_sauger.zef: P_Z − P_Ze und P_Z − P_B halten nur mit
    // dem Sauger; der Satz nennt beide
    QTest::newRow("P_Z + P_V − P_B im Satz zum Rauchsauger gestrichen")
        << "rauchsauger_pb_mit_sauger.zef" << "erklaerung" << "; PZ \\+ PV − PB = [^)]*\\)" << ""
        << "Bedingung mit Rauchsauger genannt (erklaerung): Druckbedingung";
    // Eine geschlossene Nebenluftvorrichtung und ein Rauchsauger, der nicht
    // noetig ist, stehen wie jedes Bauteil in jedem Dokument
    QTest::newRow("geschlossene Nebenluftvorrichtung gestrichen")
        << "rauchsauger_nlv_geschlossen.zef" << "auftrag" << "Nebenluftvorrichtung \\([^)]*\\) geschlossen; " << ""
        << "Bauteil genannt (auftrag): Nebenluftvorrichtung geschlossen";
    QTest::newRow("Abschnitt der Nebenluftvorrichtung gestrichen")
        << "rauchsauger_nlv_geschlossen.zef" << "kurz" << "(?m)^Nebenluftvorrichtung$" << "Strömungssicherung"
        << "Bauteil genannt (kurz): Nebenluftvorrichtung geschlossen";
    QTest::newRow("Rauchsauger ohne Zustand")
        << "rauchsauger_nicht_erforderlich.zef" << "lang" << "(?m)^Zustand in der Berechnung nicht erforderlich.*"
        << "" << "Bauteil genannt (lang): Rauchsauger nicht erforderlich";
    QTest::newRow("Rauchsauger im Vordruck gestrichen")
        << "rauchsauger_nicht_erforderlich.zef" << "erklaerung" << "; Rauchsauger [^.]*nicht erforderlich" << ""
        << "Bauteil genannt (erklaerung): Rauchsauger nicht erforderlich";
    // Der Rauchsauger eines Geraets im Ueberdruck: "nicht erforderlich"
    // neben der verfehlten Druckbedingung, eine Bedingung, die der Bericht
    // nicht druckt, eine andere Zahl, die Zulassung verschwiegen
    QTest::newRow("Rauchsauger nicht erforderlich, wo die Druckbedingung verfehlt ist")
        << "brennwertkessel_rauchsauger_verfehlt.zef" << "kurz"
        << "(?m)^(Zustand in der Berechnung) erforderlich, NICHT einsetzbar.*"
        << "\\1 nicht erforderlich (die Druckbedingung PZ − PZe ist ohne ihn erfüllt)"
        << "Rauchsauger-Zustand gegen Urteil (kurz): nicht erforderlich";
    QTest::newRow("Rauchsauger in der Erklärung nicht erforderlich, wo die Druckbedingung verfehlt ist")
        << "brennwertkessel_rauchsauger_verfehlt.zef" << "erklaerung"
        << "erforderlich, NICHT einsetzbar \\([^)]*\\)" << "nicht erforderlich"
        << "Rauchsauger-Zustand gegen Urteil (erklaerung): nicht erforderlich";
    QTest::newRow("Rauchsauger mit anderer Zahl")
        << "brennwertkessel_rauchsauger_verfehlt.zef" << "abnahme" << "PZOe − PZO = −70,34 Pa und"
        << "PZOe − PZO = −7,34 Pa und" << "Rauchsauger-Zustand gegen Urteil (abnahme): PZOe − PZO = −7,34 Pa";
    QTest::newRow("Rauchsauger nennt eine Bedingung, die der Bericht nicht druckt")
        << "brennwertkessel_rauchsauger.zef" << "lang" << "\\(PZOe − PZO = " << "(PZ − PZe = "
        << "Rauchsauger-Zustand gegen Urteil (lang): PZ − PZe = 43,69 Pa erfüllt";
    QTest::newRow("Zulassung des Rauchsaugers verschwiegen")
        << "brennwertkessel_rauchsauger.zef" << "auftrag" << ", für diese Feuerstätte nicht zugelassen[^)]*" << ""
        << "Bauteil genannt (auftrag): Rauchsauger nicht erforderlich";
    QTest::newRow("Rauchsauger wirksam ohne Bedingung, die mit ihm hält")
        << "rauchsauger.zef" << "kurz" << "(?m)erfüllt mit Rauchsauger$" << "NICHT erfüllt"
        << "Rauchsauger-Zustand gegen Urteil (kurz): wirksam";
    // Die Rechnung bleibt stehen: Nebenluftvorrichtung und Rauchsauger stehen
    // trotzdem in jedem bestaetigenden Dokument, als nicht berechnet
    QTest::newRow("Bauteile einer stehen gebliebenen Rechnung gestrichen")
        << "rauchsauger_nlv_hoeher_als_lang.zef" << "auftrag" << "Zusätzliche Bauteile der Abgasanlage: [^.]*\\." << ""
        << "Bauteil genannt (auftrag): Nebenluftvorrichtung nicht berechnet";
    QTest::newRow("Rauchsauger einer stehen gebliebenen Rechnung mit Zustand")
        << "rauchsauger_nlv_hoeher_als_lang.zef" << "abnahme" << "(Rauchsauger [^;.]*) nicht berechnet" << "\\1 wirksam"
        << "Bauteil genannt (abnahme): Rauchsauger nicht berechnet";
    // Die Rechnung bleibt stehen (wirksame Hoehe groesser als die Laenge):
    // keine Zahl, die erst sie bildet, steht als gerechnet da
    QTest::newRow("Zeta der Einführung ohne Rechnung")
        << "brennwertkessel_hoeher_als_lang.zef" << "kurz" << "(?m)Zeta nicht berechnet$" << "Zeta 1,2"
        << "Rechenwert ohne Rechnung (kurz): Zeta der Einführung";
    QTest::newRow("Einführungswiderstand ohne Rechnung")
        << "brennwertkessel_hoeher_als_lang.zef" << "lang" << "Einführungswiderstand \\(nicht berechnet\\)"
        << "Einführungswiderstand (1,2)" << "Rechenwert ohne Rechnung (lang): Einführungswiderstand";
    QTest::newRow("Summe der Widerstandsbeiwerte ohne Rechnung")
        << "brennwertkessel_hoeher_als_lang.zef" << "lang" << "(?m)(Σζ) nicht berechnet$" << "\\1 0,4"
        << "Rechenwert ohne Rechnung (lang): Summe der Widerstandsbeiwerte";
    QTest::newRow("Widerstand der Wand ohne Rechnung")
        << "brennwertkessel_hoeher_als_lang.zef" << "lang" << "(?m)(1/Λ) nicht berechnet$" << "\\1 0,01 m²K/W"
        << "Rechenwert ohne Rechnung (lang): Wärmedurchlasswiderstand der Wand";
    QTest::newRow("Außenluft an der Mündung ohne Rechnung")
        << "brennwertkessel_hoeher_als_lang.zef" << "kurz" << "(?m)(Tuo) nicht berechnet$" << "\\1 15 °C"
        << "Rechenwert ohne Rechnung (kurz): Außenluft an der Mündung";
    QTest::newRow("Temperatur der Umgebung ohne Rechnung")
        << "brennwertkessel_hoeher_als_lang.zef" << "kurz" << "(?m)(Warmbereich)$" << "\\1 (20 °C)"
        << "Rechenwert ohne Rechnung (kurz): Temperatur einer Umgebung";
    QTest::newRow("Rechenabschnitte des Einsatzrohrs ohne Rechnung")
        << "brennwertkessel_hoeher_als_lang.zef" << "lang" << "(Gestreckte Länge / wirksame Höhe 10,00 m / )12,00 m"
        << "\\110,00 m" << "Rechenwert ohne Rechnung (lang): Abschnitte";
    QTest::newRow("Gruppe der Nebenluftvorrichtung nach der Empfehlung ohne Rechnung")
        << "rauchsauger_nlv_hoeher_als_lang.zef" << "kurz" << "(Gruppe nach DIN 4795\\)) nicht berechnet"
        << "\\1 Gruppe 1" << "Rechenwert ohne Rechnung (kurz): Gruppe der Nebenluftvorrichtung";
    // Der Oeffnungsdruck gehoert zur wirksamen Nebenluftvorrichtung
    QTest::newRow("Öffnungsdruck der geschlossenen Nebenluftvorrichtung")
        << "rauchsauger_nlv_geschlossen.zef" << "lang" << "(?m)^Kleinster Einstelldruck \\(Vorgabe\\)"
        << "Einstelldruck (Öffnungsdruck) der Nebenluftvorrichtung"
        << "Öffnungsdruck der Nebenluftvorrichtung (lang): gedruckt, obwohl sie geschlossen ist";
    QTest::newRow("Öffnungsdruck der wirksamen Nebenluftvorrichtung fehlt")
        << "einsatzrohr_nlv.zef" << "lang" << "(?m)^Einstelldruck \\(Öffnungsdruck\\) der Nebenluftvorrichtung.*" << ""
        << "Öffnungsdruck der Nebenluftvorrichtung (lang): fehlt, obwohl sie wirksam ist";
    // Die Rechnung des Grundofens bleibt an Zug 2 stehen: die Erklaerung
    // bestaetigt seine Bemessung nicht und nennt keine Leistung
    QTest::newRow("ungerechneter Grundofen mit Sternchen")
        << "grundofen_zug_unmoeglich.zef" << "erklaerung" << "☒ Grundofen " << "☒ Grundofen* "
        << "Ofen nicht gerechnet, Bemessung bestätigt (erklaerung)";
    QTest::newRow("ungerechneter Grundofen mit Leistung")
        << "grundofen_zug_unmoeglich.zef" << "erklaerung" << "(?m)^Nennwärmeleistung$" << "Nennwärmeleistung 6 kW"
        << "Ofen nicht gerechnet, Leistung genannt (erklaerung)";
    // Der Heizeinsatz (12 kW) mit dem Zeichen des Warmluftofens (7,3 kW)
    QTest::newRow("Heizeinsatz mit dem Zeichen QN")
        << "warmluftofen_alles.zef" << "kurz" << "Heizeinsatzes nach Typprüfung QN,HE" << "Heizeinsatzes QN"
        << "eine Nennwärmeleistung (kurz): Nennwärmeleistung des Heizeinsatzes QN 12 kW";
    // Nur die Leistung des Heizeinsatzes zaehlt nicht: nennt seine Zeile
    // dazu eine Leistung mit dem Zeichen des Ofens, faellt sie auf
    QTest::newRow("Zeile des Heizeinsatzes mit QN")
        << "warmluftofen_alles.zef" << "lang" << "(?m)^(Nennwärmeleistung) (des Heizeinsatzes nach Typprüfung QN,HE 12 kW)"
        << "\\1 QN 12 kW \\2" << "eine Nennwärmeleistung (lang): Nennwärmeleistung QN 12 kW des Heizeinsatzes";
    // Die Stroemungssicherung ist ein zusaetzliches Bauteil wie die anderen
    QTest::newRow("Strömungssicherung in der Erklärung gestrichen")
        << "kaminofen_stromsich.zef" << "erklaerung" << "Zusätzliche Bauteile in der Berechnung: [^.]*\\." << ""
        << "Bauteil genannt (erklaerung): Strömungssicherung wirksam";
    QTest::newRow("Strömungssicherung ohne Zustand")
        << "kaminofen_stromsich.zef" << "kurz" << "(?m)^Zustand in der Berechnung wirksam$" << ""
        << "Bauteil genannt (kurz): Strömungssicherung wirksam";
}

// Die Regeln ueber ein Projekt finden, was ein Dokument verschweigt: das
// Projekt haelt sie, und mit einer verdorbenen Stelle (eine verfehlte
// Bedingung gestrichen oder mit anderer Zahl, die Zahl ohne Rauchsauger
// gestrichen oder falsch, der Heizeinsatz mit dem Zeichen des Ofens) meldet
// die Regel genau das.
void TstAusdruck::regelnFindenVerfehltes()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, art);
    QFETCH(QString, stelle);
    QFETCH(QString, durch);
    QFETCH(QString, regel);
    QVERIFY(rechne(beispiel));
    QMap<QString, QStringList> texte = projektTexte(beispiel);
    QStringList fehler = alleProjektVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    const QRegularExpression muster(stelle);
    QStringList &zeilen = texte[art];
    QVERIFY2(zeilen.join(QLatin1Char('\n')).contains(muster), qPrintable(zeilen.join(QLatin1Char('\n'))));
    for (QString &z : zeilen)
        z.replace(muster, durch);
    fehler = alleProjektVerstoesse(texte);
    QVERIFY2(fehler.join(QLatin1Char('\n')).contains(regel), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TstAusdruck::summenKoepfeEinheitenFindenVerfehltes_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("stelle");   // Muster im HTML des Ausdrucks
    QTest::addColumn<QString>("durch");
    QTest::addColumn<QString>("regel");
    // Ein Teil mit einer Stelle weniger als die Summe ("4 Pa" neben "23,19 Pa")
    QTest::newRow("Teil anders gerundet")
        << "kachelofen_mauerwerk.zef" << "kurz" << "\\+ 4,00\\x{00A0}Pa = " << "+ 4 Pa = " << "Summe aus ihren Teilen";
    // Der Auftrieb des Feuerraums mit dem falschen Zeichen: 23,83 + 6,61 ≠ 17,22
    QTest::newRow("Teil mit falschem Zeichen")
        << "grundofen_15544.zef" << "feuerstaette" << "− 6,61\\x{00A0}Pa = " << "+ 6,61 Pa = " << "Summe aus ihren Teilen";
    // Der Gesamtwert ohne seine Teile, wie vorher
    QTest::newRow("Gesamtwert ohne Teile")
        << "grundofen_15544.zef" << "feuerstaette" << "\\(gesamt\\) = [^<]*</td><td>[^<]*= "
        << "(gesamt)</td><td>" << "Gesamtwert mit Teilen";
    // Eine Zahl mit dem Foerderdruck des Rauchsaugers unter dem Kopf "PZ − PB"
    // bzw. "PZ − PZe" ohne ihren Namen
    QTest::newRow("Zahl mit Rauchsauger ohne Namen")
        << "rauchsauger.zef" << "feuerstaettenliste" << "PZ \\+ PV − PZe: " << "" << "Anteil des Rauchsaugers genannt";
    QTest::newRow("zweite Zahl der Zeile ohne Namen")
        << "rauchsauger.zef" << "feuerstaettenliste" << "PZ (\\+ PV )?− PB: " << "" << "Anteil des Rauchsaugers genannt";
    // Die Bemerkung nennt die Bedingung anders als der Kopf ihrer Zahl
    QTest::newRow("Bemerkung anders geschrieben")
        << "rauchsauger.zef" << "feuerstaettenliste" << "(Rauchsauger [^:<]*: )PZ \\+ PV − PZe" << "\\1Pz + Pv − Pze"
        << "Anteil des Rauchsaugers genannt";
    // Eine Feuerstaette im Ueberdruck, die P_ZOe − P_ZO verfehlt, mit den
    // Worten des Unterdrucks
    QTest::newRow("Überdruck als Zug")
        << "brennwertkessel_rauchsauger_verfehlt.zef" << "feuerstaettenliste"
        << "höchster zulässiger Überdruck PZOe ([−\\d,]+\\x{00A0}Pa), Überdruck PZO" << "Zug \\1, notwendiger Förderdruck"
        << "Überdruck mit seinen Zeichen";
    // Einstellige Zahl mit einbuchstabiger Einheit allein in der Zelle
    QTest::newRow("8 m / 8 m")
        << "warmluftofen_alles.zef" << "kurz" << "(\\d),00\\x{00A0}m / (\\d),00\\x{00A0}m" << "\\1 m / \\2 m"
        << "Einheit im PDF-Text getrennt";
    QTest::newRow("5m") << "warmluftofen_alles.zef" << "schnellauswahl" << "(Wirksame Höhe</td><td>\\d),00\\x{00A0}m"
                        << "\\1m" << "Leerzeichen vor der Einheit";
    // Die Summe der Widerstandsbeiwerte der Zuluftleitung ohne den
    // Einfuehrungswiderstand, den die Zeile darueber nennt (0,4 + 1,57)
    QTest::newRow("Σζ ohne Einführung")
        << "ref_las_nebenliegend.zef" << "lang" << "(Summe der Widerstandsbeiwerte &Sigma;&zeta;</td><td>)1,97<"
        << "\\10,4<" << "Σζ aus den genannten Beiwerten";
    // Die Einheit auf der naechsten Zeile ("= 114,18" / "Pa"), eine Zahl an
    // ihrer Tausendergruppe geteilt ("99 999" / "999 cm")
    QTest::newRow("Einheit abgetrennt")
        << "ref_las_nebenliegend.zef" << "lang" << "(= \\d+,\\d+)\\x{00A0}Pa" << "\\1<br>Pa" << "Zahl bei ihrer Einheit";
    QTest::newRow("Zahl geteilt")
        << "grundofen_zug_unmoeglich.zef" << "erklaerung" << "(\\d{3})\\x{00A0}(\\d{3}\\x{00A0}cm)" << "\\1<br>\\2"
        << "Zahl bei ihrer Einheit";
    // Die Luftbilanz des Verbunds ohne den Bedarf der Feuerstaette (ihre
    // Rechnung ist nicht gelaufen): 29,6 m³/h gegen 0 m³/h erfuellt nichts
    QTest::newRow("Luftbilanz ohne Bedarf")
        << "warmluftofen_alles.zef" << "kurz" << "(\\d+,\\d\\x{00A0}m³/h) ≥ [\\d,]+\\x{00A0}m³/h: erfüllt"
        << "\\1 ≥ 0 m³/h: erfüllt" << "Luftbilanz ohne Bedarf";
    QTest::newRow("Verbund ohne Bedarf")
        << "warmluftofen_alles.zef" << "luftverbund"
        << "(\\d+,\\d\\x{00A0}m³/h) ≥ [\\d,]+\\x{00A0}m³/h(</td><td><b>)erfüllt"
        << "\\1 ≥ 0 m³/h\\2erfüllt" << "Luftbilanz ohne Bedarf";
    // Zwischen zwei Schichten ein Plus ohne Leerzeichen: "Edelstahl +34,4 mm"
    QTest::newRow("Plus an der Dicke")
        << "einsatzrohr_nlv.zef" << "lang" << " \\+ (\\d)" << " +\\1" << "kein Plus an einer Zahl";
    // Die Nummer einer Zeile auf sattem Gruen: grau gedruckt kaum zu sehen
    QTest::newRow("Nummer auf Grün") << "kaminofen_edelstahl.zef" << "schnellauswahl" << "bgcolor=\"#(?:c6efce|ffeb9c|ffc7ce)\""
                                     << "bgcolor=\"green\"" << "Zelle im Grau lesbar";
}

// Die Regeln fuer Summen, Koepfe und Einheiten finden, was ein Leser
// bemaengelt: der echte Ausdruck haelt sie, mit einer verdorbenen Stelle
// meldet die Regel genau das.
void TstAusdruck::summenKoepfeEinheitenFindenVerfehltes()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, art);
    QFETCH(QString, stelle);
    QFETCH(QString, durch);
    QFETCH(QString, regel);
    QVERIFY(rechne(beispiel));
    bool seiten = true;
    QString html = dokument(art, &seiten);
    QStringList fehler = AusdruckRegeln::verstoesse(html, satzVon(art, seiten));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    const QRegularExpression muster(stelle);
    QVERIFY2(html.contains(muster), qPrintable(stelle));
    html.replace(muster, durch);
    fehler = AusdruckRegeln::verstoesse(html, satzVon(art, seiten));
    QVERIFY2(fehler.join(QLatin1Char('\n')).contains(regel + QLatin1Char(':')), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TstAusdruck::unterschriftBeimUnterschriebenen_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("art");
    // Mit einem Bild der Unterschrift von 60 px passen diese nicht mehr
    // auf eine Seite (ohne Bild fehlen ihnen 15 bis 50 px)
    QTest::newRow("Abnahme, Holz") << "kachelofen_mauerwerk_ohne_raum.zef" << "abnahme";
    QTest::newRow("Abnahme mit verfehlten Nachweisen") << "warmluftofen_wand_zu_warm.zef" << "abnahme";
    QTest::newRow("Wartungsvertrag") << "warmluftofen_alles.zef" << "wartung";
}

// Wartung und Abnahme auf zwei Seiten: die Seite der Unterschriften haelt
// die Uebergabe (den Vertrag ab seiner Dauer), nicht nur Hinweise oder den
// letzten Paragraphen; keine Unterschrift und keine Tabelle eine Seite zu
// weit.
void TstAusdruck::unterschriftBeimUnterschriebenen()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, art);
    QImage bild(120, 60, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    const QString quelle = umgebung.pfad("unterschrift.png");
    QVERIFY(bild.save(quelle));
    global->SignatureFile = quelle;
    global->SignatureHeight = 60;
    QVERIFY(rechne(beispiel));
    bool seiten = true;
    const QString html = dokument(art, &seiten);
    QVERIFY(html.contains(QLatin1String("signature.png")));
    QStringList zeilen;
    const QStringList fehler = AusdruckRegeln::verstoesse(html, satzVon(art, seiten), {}, &zeilen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // gesetzt wie die Regeln es tun: zwei Seiten, nicht drei
    QTextDocument dok;
    SeitenLayout::nurZwischenWoertern(&dok);
    dok.setDefaultFont(ProtokollVorlage::druckSchrift());
    dok.setHtml(html);
    SeitenLayout::seitenEinrichten(&dok, QSizeF(96.0 * (210.0 - 27.0) / 25.4, 96.0 * (297.0 - 30.0) / 25.4));
    QCOMPARE(dok.pageCount(), 2);
}

// Ein Typname von 35 Buchstaben und lange Ziffernfolgen in einer Liste von
// 250 Zeilen: die Tabelle bleibt auf der Seite, das lange Wort bricht mit
// Trennstrich, die Zahlen stehen kleiner; jede Zeile zeigt ihr Urteil und
// ihre Bemerkung ganz, im ganzen Dokument wie im Satz langer Listen (PDF).
void TstAusdruck::langeWoerterInDerListe()
{
    QVERIFY(rechne("kaminofen_edelstahl.zef"));
    const Projekt *p = Projekt::instanz();
    QList<Schnellauswahl::DruckZeile> zeilen;
    for (int i = 0; i < 250; ++i) {
        Schnellauswahl::DruckZeile z;
        z.bewertung = i % 3;
        z.hersteller = QStringLiteral("Allgäuer Ofenwerkstätten %1").arg(i);
        // ein Typname von 35 Buchstaben und eine lange Artikelnummer
        z.typ = i == 7    ? QStringLiteral("Wärmespeicherkachelgrundofeneinsatz")
                : i == 11 ? QStringLiteral("4711081547110815471108154711")
                          : QStringLiteral("Kachelofeneinsatz Typ %1").arg(i);
        z.qn = QStringLiteral("8");
        z.brennstoff = QStringLiteral("Holz");
        z.pz = QStringLiteral("2,5");
        z.pb = QStringLiteral("10,1");
        z.tiob = QStringLiteral("12,3");
        z.bemerkung = QStringLiteral("Bemerkung %1 mit etwas mehr Text zur Feuerstätte Ende").arg(i);
        zeilen << z;
    }
    QString vorlage;
    QVERIFY(Ausdruck::vorlageLesen(programmDaten("ausdruck/schnellauswahl.xml"), &vorlage));
    const Schnellauswahl::DruckKriterien k{QStringLiteral("Alle"), QStringLiteral("Alle"), QStringLiteral("Alle"),
                                           QStringLiteral("keine Einschränkungen")};
    const QString datei = ausgabe("lange_woerter.html");
    QVERIFY(Ausdruck::ausgabeSchreiben(datei, Schnellauswahl::druckSeite(*p, vorlage, k, zeilen)));
    const QString html = lies(datei);
    // das ganze Dokument: keine Tabelle breiter als die Seite, kein Wort
    // zwischen zwei Buchstaben ohne Trennstrich geteilt und keine Zahl nach
    // ihrem Komma (ohne den Bruch des langen Worts machte Qt die Spalten
    // der Zahlen so schmal, dass "2,5" als "2," / "5" stuende)
    const QStringList fehler = AusdruckRegeln::verstoesse(html, AusdruckRegeln::Seiten);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // der Satz langer Listen: das PDF hat jede Bemerkung ganz (bis "Ende")
    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    SeitenLayout layout;
    const QString pdf = ausgabe("lange_woerter.pdf");
    QString fehlerText;
    QVERIFY2(layout.schreibePdf(datei, pdf, &fehlerText), qPrintable(fehlerText));
    QString text;
    QVERIFY2(PdfText::lesen(pdf, text, {}), qPrintable(text));
    const QString flach = text.simplified();
    for (int i = 0; i < 250; ++i)
        QVERIFY2(flach.contains(QStringLiteral("Bemerkung %1 mit").arg(i)), qPrintable(QString::number(i)));
    QCOMPARE(text.count(QStringLiteral("Ende")), 250);
    // das lange Wort und die lange Nummer ganz, in Stuecken von mindestens
    // vier Zeichen in ihrer Folge: wo sie brechen, haengt an der Breite der
    // Spalte, und pdftotext laesst den weichen Trennstrich weg und schiebt
    // die Nachbarspalte zwischen die Stuecke
    for (const QString &wort : {QStringLiteral("Wärmespeicherkachelgrundofeneinsatz"),
                                QStringLiteral("4711081547110815471108154711")}) {
        int stelle = 0;
        for (int von = 0; von < wort.size();) {
            int laenge = wort.size() - von;
            int fund = -1;
            for (; laenge >= 4; --laenge)
                if ((fund = text.indexOf(wort.mid(von, laenge), stelle)) >= 0)
                    break;
            QVERIFY2(fund >= 0, qPrintable(QStringLiteral("%1: fehlt ab »%2«").arg(wort, wort.mid(von))));
            stelle = fund + laenge;
            von += laenge;
        }
    }
}

void TstAusdruck::langesWortJeSpalte_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<bool>("zahl");
    for (int spalte : {0, 3, 6})
        for (bool zahl : {false, true})
            QTest::addRow("Spalte %d, %s", spalte + 1, zahl ? "Ziffern" : "Buchstaben") << spalte << zahl;
}

// Ein Wort ohne Bruchstelle, breiter als die halbe Seite, in der ersten, einer
// mittleren oder der letzten von sieben Spalten: der Satz bricht es in jeder
// (sonst ragte die Tabelle ueber die Seite), und das ganze Wort steht im Text.
void TstAusdruck::langesWortJeSpalte()
{
    QFETCH(int, spalte);
    QFETCH(bool, zahl);
    const QString wort = zahl ? QStringLiteral("4711").repeated(18)
                              : QStringLiteral("Kachelgrundofenwärmespeicher").repeated(3);
    QString html = QStringLiteral("<html><body><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"2\"><thead><tr>");
    for (int c = 0; c < 7; ++c)
        html += QStringLiteral("<th>Kopf %1</th>").arg(c + 1);
    html += QStringLiteral("</tr></thead>");
    for (int r = 0; r < 3; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < 7; ++c)
            html += QStringLiteral("<td>%1</td>").arg(r == 1 && c == spalte ? wort : QStringLiteral("Wert %1").arg(c));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    QStringList zeilen;
    const QStringList fehler = AusdruckRegeln::verstoesse(html, AusdruckRegeln::Seiten, {}, &zeilen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    QString alles = zeilen.join(QString());
    alles.remove(QRegularExpression(QStringLiteral("[\\s\\x{200B}-]")));
    QVERIFY2(alles.contains(wort), qPrintable(zeilen.join(QLatin1Char('\n'))));
}

void TstAusdruck::arbeitenNachArtDerFeuerstaette_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QStringList>("genannt");
    QTest::addColumn<QStringList>("nichtGenannt");
    // Gas-Brennwerttherme: Brenner und Abgaswerte statt Feuerraum und
    // Zuegen; die Erklaerung beruft sich nicht auf die Fachregeln des
    // Kachelofenbauerhandwerks
    QTest::newRow("Gasgeraet") << "gasgeraet_las.zef"
                               << QStringList{"wartung:Prüfen und Einstellen des Brenners, Messen der Abgaswerte",
                                              "erklaerung:nach den allgemein anerkannten Regeln der Technik und den "
                                              "Angaben des Herstellers"}
                               << QStringList{"wartung:Feuerraum", "wartung:Heizgaszügen", "wartung:Rost",
                                              "erklaerung:TROL", "erklaerung:Kachelofen- und Luftheizungsbauerhandwerks"};
    // Kaminofen fuer Holz: die Arbeiten an Feuerraum und Dichtungen, die
    // Fachregeln mit ihrem Stand
    QTest::newRow("Kaminofen") << "kaminofen_edelstahl.zef"
                               << QStringList{"wartung:Reinigen von Feuerraum", "wartung:Dichtschnüre",
                                              "erklaerung:Fachregeln des Kachelofen- und Luftheizungsbauerhandwerks (TROL"}
                               << QStringList{"wartung:Brenners"};
    // Warmluftofen: der Waermetraeger ist Luft
    QTest::newRow("Warmluftofen") << "warmluftofen_alles.zef"
                                  << QStringList{"abnahme:☒ Wärmeträger Luft", "wartung:Heizgaszügen"}
                                  << QStringList{"abnahme:☐ Wärmeträger Luft"};
}

// Arbeiten und Regeln der Protokolle folgen der Art der Feuerstaette.
void TstAusdruck::arbeitenNachArtDerFeuerstaette()
{
    QFETCH(QString, beispiel);
    QFETCH(QStringList, genannt);
    QFETCH(QStringList, nichtGenannt);
    QVERIFY(rechne(beispiel));
    QMap<QString, QString> texte;
    for (const QString &art : {QStringLiteral("wartung"), QStringLiteral("erklaerung"), QStringLiteral("abnahme")}) {
        bool seiten = false;
        QTextDocument dok;
        dok.setHtml(dokument(art, &seiten));
        texte.insert(art, normiert(dok.toPlainText()));
    }
    for (const QString &g : genannt)
        QVERIFY2(texte.value(g.section(QLatin1Char(':'), 0, 0)).contains(g.section(QLatin1Char(':'), 1)), qPrintable(g));
    for (const QString &g : nichtGenannt)
        QVERIFY2(!texte.value(g.section(QLatin1Char(':'), 0, 0)).contains(g.section(QLatin1Char(':'), 1)),
                 qPrintable(g));
}

// Der Feuerraum des Grundofens nach DIN EN 15544 von Hand nachgerechnet:
// aus den gedruckten Massen b, t, h die gedruckte Grundflaeche b t und
// Innenflaeche 2 b t + 2 (b + t) h (rechteckig, ganze cm²); dazu die Zuege
// mit ihren Druecken erklaert und der Zusatzwinkel benannt.
void TstAusdruck::feuerraumNachrechenbar()
{
    QVERIFY(rechne("grundofen_15544.zef"));
    QVERIFY(Ausdruck::erzeuge(*Projekt::instanz(), Ausdruck::FstLang));
    QTextDocument dok;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&dok, Ausdruck::ausgabePfad(Ausdruck::FstLang)));
    const QString text = normiert(dok.toPlainText());
    // ab 1000 in Tausendergruppen ("1 846 cm²")
    const QString zahl = QStringLiteral("(\\d{1,3}(?: \\d{3})*(?:,\\d+)?)");
    const QRegularExpressionMatch masse =
        QRegularExpression(QStringLiteral("Feuerraum Breite / Tiefe / Höhe %1 / %1 / %1 cm").arg(zahl)).match(text);
    const QRegularExpressionMatch flaechen =
        QRegularExpression(QStringLiteral("Grundfläche / Innenfläche des Feuerraums %1 cm² / %1 cm²").arg(zahl))
            .match(text);
    QVERIFY2(masse.hasMatch() && flaechen.hasMatch(), qPrintable(text.left(2000)));
    auto d = [](QString t) { return t.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const double b = d(masse.captured(1)), t = d(masse.captured(2)), h = d(masse.captured(3));
    QCOMPARE(qRound(b * t), qRound(d(flaechen.captured(1))));
    QCOMPARE(qRound(2.0 * b * t + 2.0 * (b + t) * h), qRound(d(flaechen.captured(2))));
    QVERIFY(text.contains(QStringLiteral("PG Staudruck ρ/2 · w² im Zug")));
    QVERIFY(text.contains(QStringLiteral("Zusatzwinkel °")));
    QVERIFY(!text.contains(QStringLiteral("Winkel ° ")) || text.contains(QStringLiteral("Zusatzwinkel ° ")));
}

void TstAusdruck::fehlerGrundImKlartext_data()
{
    QTest::addColumn<QString>("eintrag");   // ein Eintrag der Fehlerliste
    QTest::addColumn<QString>("grund");     // wie die Dokumente ihn nennen
    QTest::newRow("Satz nach dem Teil")
        << "Schornstein Abschnitt 1#4#0\ndie wirksame Höhe ist größer als die gestreckte Länge\n"
        << "Schornstein Abschnitt 1: die wirksame Höhe ist größer als die gestreckte Länge";
    QTest::newRow("Fortsetzung des Teils")
        << "Innenrohr#8#0\npasst nicht in den senkrechten Abschnitt des Zuluftschachtes"
        << "Innenrohr passt nicht in den senkrechten Abschnitt des Zuluftschachtes";
    QTest::newRow("Liste und Zeichenreferenzen")
        << "Nachheizfläche #1#10\nZug 2:<ul><li>Breite&nbsp;(b) &lt; 5&#8201;cm bei 20&deg;C</li></ul>"
        << "Nachheizfläche: Zug 2: Breite (b) < 5 cm bei 20°C";
    QTest::newRow("nur die erste Meldung")
        << "Feuerstätte#1#1\nKeine Auswahl getroffen\nZweite Meldung" << "Feuerstätte: Keine Auswahl getroffen";
    QTest::newRow("ohne Meldung") << "Feuerstätte#1#1\n" << "Feuerstätte";
    // Die Tausendergruppe bleibt geschuetzt: die Zahl bricht nicht
    QTest::newRow("Zahl mit Tausendergruppe")
        << "Nachheizfläche #1#10\nZug 2: Länge des Zuges: 999\u00a0999,99 m liegt außerhalb\n"
        << "Nachheizfläche: Zug 2: Länge des Zuges: 999\u00a0999,99 m liegt außerhalb";
}

// Ein Eintrag der Fehlerliste, wie die bestaetigenden Dokumente und die
// Liste der Feuerstaetten ihn nennen: Klartext ohne Markierung einer Seite
// und ohne Zeichenreferenz; ein Satz, der mit einem Artikel beginnt, steht
// nach dem Teil und einem Doppelpunkt.
void TstAusdruck::fehlerGrundImKlartext()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, grund);
    QCOMPARE(Nachweise::fehlerGrund(eintrag), grund);
}

void TstAusdruck::luftseiteWieKonsole_data()
{
    QTest::addColumn<QString>("beispiel");
    // im Ueberdruck (P_ZOe) und im Unterdruck (P_Z)
    QTest::newRow("ref_las_nebenliegend.zef") << "ref_las_nebenliegend.zef";
    QTest::newRow("ref_las_konzentrisch_senkrecht.zef") << "ref_las_konzentrisch_senkrecht.zef";
}

// Beim Luft-Abgas-System zieht die zweite Druckbedingung die Luftseite des
// senkrechten Luftschachts ab, nicht den Foerderdruck P_B der
// Verbrennungsluft: Kurz- und Langausdruck rechnen sie aus den Zahlen vor,
// die sie nimmt, und kommen auf die Zahl der Konsole (P_Z − P_B, zweite
// Zeile von "zefrol -t").
void TstAusdruck::luftseiteWieKonsole()
{
    QFETCH(QString, beispiel);
    QFile datei(QStringLiteral(ZEFROL_TESTDATA_DIR "/") + beispiel);
    QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream ein(&datei);
    ein.setCodec("Windows-1252");
    QString ausgabe;
    QCOMPARE(konsolenRechnung(ein.readAll(), &ausgabe), 0);
    const QStringList konsole = ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(konsole.size() >= 2);
    const double pzpb = konsole.at(1).toDouble();
    QVERIFY(rechne(beispiel));
    static const QRegularExpression zeile(QStringLiteral(
        "Luftseite des senkrechten Luftschachts \\(Auftrieb und Widerstand\\) PH,L \\+ PR,L = [^;]* = (\\S+) Pa; "
        "PZ(?:Oe)? − \\(PH,L \\+ PR,L\\) = (\\S+) Pa − \\1 Pa = (\\S+) Pa"));
    for (const char *art : {"kurz", "lang"}) {
        bool seiten = true;
        QTextDocument dok;
        dok.setHtml(dokument(QString::fromLatin1(art), &seiten));
        const QString text = normiert(dok.toPlainText());
        const QRegularExpressionMatch m = zeile.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        auto wert = [](QString t) {
            return t.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        QVERIFY2(std::fabs(wert(m.captured(3)) - pzpb) <= 0.01,
                 qPrintable(QStringLiteral("%1: %2 gegen %3 der Konsole").arg(QLatin1String(art), m.captured(3)).arg(pzpb)));
        QVERIFY(std::fabs(wert(m.captured(2)) - wert(m.captured(1)) - wert(m.captured(3))) <= 0.015);
    }
}

// Ein Ofen, dessen gespeicherte Teile des notwendigen Foerderdrucks nicht
// seine Summe ergeben (eine Rechnung ohne diese Teile, eine veraenderte
// Datei): der Bericht der Feuerstaette nennt die Summe allein, statt eine
// Rechnung vorzutaeuschen, die nicht aufgeht.
void TstAusdruck::ofenGesamtOhnePassendeTeile()
{
    QVERIFY(rechne(QStringLiteral("grundofen_15544.zef")));
    Projekt *p = Projekt::instanz();
    bool seiten = true;
    QString text = normiert(QTextDocumentFragment::fromHtml(dokument(QStringLiteral("feuerstaette"), &seiten)).toPlainText());
    static const QRegularExpression mitTeilen(QStringLiteral(
        "Notwendiger Förderdruck \\(gesamt\\) = Züge − Förderdruck des Feuerraums \\S+ Pa − \\S+ Pa = (\\S+) Pa"));
    const QRegularExpressionMatch m = mitTeilen.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    const QString gesamt = m.captured(1);
    // Die Zuege um 5 Pa anders als die Rechnung, die die Summe bildete
    p->nachheizflaeche.dpZuege += 5.0;
    text = normiert(QTextDocumentFragment::fromHtml(dokument(QStringLiteral("feuerstaette"), &seiten)).toPlainText());
    QVERIFY2(text.contains(QStringLiteral("Notwendiger Förderdruck (gesamt) ") + gesamt + QStringLiteral(" Pa")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("(gesamt) =")), qPrintable(text));
}

// Rechnet die Brennwerttherme den Teillastfall, steht neben seinen Zahlen
// die Luftbilanz mit dem Bedarf und die Feuerungswaermeleistung bei
// Nennlast: jede sagt, welcher Fall sie ist. In Nennlast bleiben die
// Zeilen ohne Zusatz.
void TstAusdruck::betriebsfallJederZahl_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QStringList>("zeilen");
    const QString teillast = QStringLiteral("ref_brennwertkessel_teillast.zef");
    const QString nennlast = QStringLiteral("brennwertkessel.zef");
    const QStringList luftTeillast = {
        QStringLiteral("Verbrennungsluftbedarf (Teillast) 10,5 m³/h"),
        QStringLiteral("Nachweis der Verbrennungsluftversorgung Luftbilanz (vorhanden gegen benötigt bei Nennlast) "
                       "81,8 m³/h ≥ 40,5 m³/h: erfüllt"),
        QStringLiteral("Verbrennungsluft (Aufstellraum, raumluftabhängig) vorhanden ≥ benötigt bei Nennlast "
                       "81,8 m³/h ≥ 40,5 m³/h erfüllt")};
    const QStringList luftNennlast = {
        QStringLiteral("Verbrennungsluftbedarf 40,5 m³/h"),
        QStringLiteral("Nachweis der Verbrennungsluftversorgung Luftbilanz (vorhanden gegen benötigt) "
                       "81,8 m³/h ≥ 40,5 m³/h: erfüllt"),
        QStringLiteral("Verbrennungsluft (Aufstellraum, raumluftabhängig) vorhanden ≥ benötigt "
                       "81,8 m³/h ≥ 40,5 m³/h erfüllt")};
    QTest::newRow("Teillast kurz") << teillast << "kurz" << luftTeillast;
    QTest::newRow("Teillast lang") << teillast << "lang"
                                   << luftTeillast + QStringList{QStringLiteral("Feuerungswärmeleistung QF (Nennlast) 32,8 kW")};
    QTest::newRow("Teillast Verbund") << teillast << "luftverbund"
                                      << QStringList{QStringLiteral("Verbrennungsluftbedarf der Feuerstätte (Nennlast) 40,5 m³/h")};
    QTest::newRow("Nennlast kurz") << nennlast << "kurz" << luftNennlast;
    QTest::newRow("Nennlast lang") << nennlast << "lang"
                                   << luftNennlast + QStringList{QStringLiteral("Feuerungswärmeleistung QF 32,8 kW")};
    QTest::newRow("Nennlast Verbund") << nennlast << "luftverbund"
                                      << QStringList{QStringLiteral("Verbrennungsluftbedarf der Feuerstätte 40,5 m³/h")};
}

void TstAusdruck::betriebsfallJederZahl()
{
    QFETCH(QString, datei);
    QFETCH(QString, art);
    QFETCH(QStringList, zeilen);
    QVERIFY(rechne(datei));
    bool seiten = true;
    const QStringList stuecke = textStuecke(dokument(art, &seiten));
    for (const QString &z : zeilen)
        QVERIFY2(stuecke.contains(z), qPrintable(z + QStringLiteral("\nim Ausdruck:\n") + stuecke.join('\n')));
}

QTEST_MAIN(TstAusdruck)
#include "tst_ausdruck.moc"
