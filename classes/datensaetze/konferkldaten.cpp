#include "datensaetze/konferkldaten.h"

#include "ausdruck/ausdruck.h"
#include "ausdruck/formulardaten.h"
#include "ausdruck/nachweise.h"
#include "ausdruck/protokollvorlage.h"
#include "ausdruck/verbrennungsluft.h"
#include "datenbank/systemedatenbank.h"
#include "datensaetze/bauart.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString datumFormat = QStringLiteral("dd.MM.yyyy");
const QString tagFormat = QStringLiteral("dd.MM");
// Der Zahltag hat kein Jahr; gelesen wird er in ein Schaltjahr, damit ein
// 29.02. das Speichern uebersteht (im Jahr 1900 gaebe es ihn nicht).
constexpr int zahltagJahr = 2000;
// Temperaturklasse, die aeltere Programmstaende ohne Eingabe speicherten
constexpr int altVorgabeTemperaturklasse = 400;




// Mehrzeilige Texte: jeder Zeilenumbruch als "<br>".
QString mehrzeiligSchreiben(QString text)
{
    text = Schluessel::maskiert(text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return text;
}

QString mehrzeiligLesen(QString text)
{
    text.replace(QLatin1String("<br>"), QLatin1String("\n"));
    return Schluessel::demaskiert(text);
}

QString datumText(const QDate &d)
{
    return d.isValid() ? d.toString(datumFormat) : QString();
}

QDate datumLesen(const QString &text)
{
    return QDate::fromString(text, datumFormat);
}

QDate zahltagLesen(const QString &text)
{
    const QStringList teile = text.split(QLatin1Char('.'));
    if (teile.size() != 2 || teile.at(0).size() != 2 || teile.at(1).size() != 2)
        return QDate();
    bool okTag = false;
    bool okMonat = false;
    const int tag = teile.at(0).toInt(&okTag, 10);
    const int monat = teile.at(1).toInt(&okMonat, 10);
    if (!okTag || !okMonat)
        return QDate();
    return QDate(zahltagJahr, monat, tag);   // ungueltig -> null
}

QString b(bool x)
{
    return x ? QStringLiteral("1") : QStringLiteral("0");
}

QString i(int x)
{
    return QString::number(x);
}

using Schluessel::zahlText;

// Fabrikat und Typ eines Daemmstoffs: die nicht leeren, mit ", "
QString protokollTeile(const QString &fabrikat, const QString &typ)
{
    if (fabrikat.isEmpty())
        return typ;
    return typ.isEmpty() ? fabrikat : fabrikat + QStringLiteral(", ") + typ;
}

// Nummer des letzten gesetzten Kreuzes, -1 ohne
int letzterCode(const bool *kreuze, int anzahl)
{
    for (int k = anzahl - 1; k >= 0; --k)
        if (kreuze[k])
            return k;
    return -1;
}

// Einzelne Kreuze "name0", "name1", ...; fehlen sie alle, setzt die
// Nummer "name" ihr eines Kreuz.
void kreuzeLesen(const Schluessel::Tabelle &t, const QString &name, bool *kreuze, int anzahl)
{
    bool einzeln = false;
    for (int k = 0; k < anzahl; ++k)
        einzeln = einzeln || t.contains(name + QString::number(k));
    if (einzeln) {
        for (int k = 0; k < anzahl; ++k)
            kreuze[k] = Schluessel::flag(t, name + QString::number(k));
    } else {
        const int code = Schluessel::ganzzahl(t, name);
        for (int k = 0; k < anzahl; ++k)
            kreuze[k] = (k == code);
    }
}

} // namespace

KonfErklDaten::KonfErklDaten()
    : BauherrFreieEingabe(false), AnlageArt(-1), AnlageNeu(true), AnlageAlt(false), Baujahr(-1),
      Brennstoff(11), ArtWE(-1), QNWE(0.0), DurchsatzWE(0.0), ZuegeMetallisch(false),
      ZuegeKeramisch(false), Wasser(false), Luftversorgung(-1), LAVorhanden(false),
      LANichtVorhanden(false), UEVorhanden(false), UENichtVorhanden(false), UESollwert(0.0),
      AABestehend(false), AANeu(false), AAEinschalig(false), AAMehrschalig(false),
      AAMineralisch(false), AAMetallisch(false), AATemperaturklasse(0), AATemperaturklasseEingabe(false),
      AABauartEingabe(false),
      trippleWertVorhanden(true), istNennwaermeleistung(true), HeizlastArt(-1), Heizlast(0.0),
      FstVerkleidung(0), Aufstellraum(-1), ARGroesse(0.0), LAGeplant(false),
      AAHoeheManuell(0.0), AAManuell(true), PSVorhanden(false), PSNichtVorhanden(false),
      PSAnschlussJa(false), PSAnschlussNein(false), PSGroesse(0.0),
      ElektroWandVorhanden(false), ElektroWandNichtVorhanden(false), ElektroBodenVorhanden(false),
      ElektroBodenNichtVorhanden(false), WartungenJahr(1), JahreGesamt(1), MwstSatz(0.0),
      PauschalNetto(0.0), StundenNetto(0.0), Pauschal(true), MaxEntf(0.0), KmSatz(0.0),
      Braunkohlenbrikett(false), Holzpresslinge(false), Strom(false), WTLuft(false), AbnahmeBrennstoffe(-1)
{
    // Was bei der Abnahme uebergeben wurde, traegt der Anwender ein; es
    // steht nie vorab im Protokoll.
    for (int k = 0; k < anzahlBauteile; ++k) {
        SchutzArtNeu[k] = 0;
        istSchichtenDS[k] = false;
        DickeDS[k] = 0.0;
    }
    for (bool &x : LAArten)
        x = false;
    for (bool &x : Bodenaufbauten)
        x = false;
}

QString KonfErklDaten::schreiben() const
{
    QString s;
    auto zeile = [&s](const QString &schluessel, const QString &wert) {
        s += schluessel;
        s += QLatin1Char('=');
        s += wert;
        s += QLatin1Char('\n');
    };

    zeile("BauherrFreieEingabe", b(BauherrFreieEingabe));
    // Sonst folgen die Bauherrzeilen dem Projektkopf.
    if (BauherrFreieEingabe) {
        zeile("Bauherr1", Schluessel::textZeile(Bauherr1));
        zeile("Bauherr2", Schluessel::textZeile(Bauherr2));
        zeile("Bauherr3", Schluessel::textZeile(Bauherr3));
        zeile("Bauherr4", Schluessel::textZeile(Bauherr4));
    }
    zeile("Unternehmer1", Schluessel::textZeile(Unternehmer1));
    zeile("Unternehmer2", Schluessel::textZeile(Unternehmer2));
    zeile("Unternehmer3", Schluessel::textZeile(Unternehmer3));
    zeile("Bemerkungen", mehrzeiligSchreiben(Bemerkungen));
    zeile("AnlageArt", i(AnlageArt));
    zeile("AnlageNeu", b(AnlageNeu));
    zeile("AnlageAlt", b(AnlageAlt));
    zeile("Brennstoff", i(Brennstoff));
    zeile("Baujahr", i(Baujahr));
    zeile("ArtWE", i(ArtWE));
    zeile("QNWE", zahlText(QNWE));
    zeile("DurchsatzWE", zahlText(DurchsatzWE));
    zeile("DinEnNrWE", Schluessel::textZeile(DinEnNrWE));
    zeile("ZuegeMetallisch", b(ZuegeMetallisch));
    zeile("ZuegeKeramisch", b(ZuegeKeramisch));
    zeile("Wasser", b(Wasser));
    zeile("Luftversorgung", i(Luftversorgung));
    zeile("LAVorhanden", b(LAVorhanden));
    zeile("LANichtVorhanden", b(LANichtVorhanden));
    zeile("UEVorhanden", b(UEVorhanden));
    zeile("UENichtVorhanden", b(UENichtVorhanden));
    // Als Zahl mit Nachkommastellen: der Sollwert darf 7,5 Pa sein.
    zeile("UESollwert", zahlText(UESollwert));
    for (int k = 0; k < anzahlBauteile; ++k) {
        const QString n = QString::number(k);
        zeile("SchutzArtNeu" + n, i(SchutzArtNeu[k]));
        zeile("DickeDS" + n, zahlText(DickeDS[k]));
        zeile("FabrikatDS" + n, Schluessel::textZeile(FabrikatDS[k]));
        zeile("TypDS" + n, Schluessel::textZeile(TypDS[k]));
        zeile("istSchichtenDS" + n, b(istSchichtenDS[k]));
        zeile("SchichtenDS" + n, Schluessel::textZeile(SchichtenDS[k]));
    }
    zeile("AABestehend", b(AABestehend));
    zeile("AANeu", b(AANeu));
    zeile("AAEinschalig", b(AAEinschalig));
    zeile("AAMehrschalig", b(AAMehrschalig));
    zeile("AAMineralisch", b(AAMineralisch));
    zeile("AAMetallisch", b(AAMetallisch));
    zeile("AATemperaturklasse", i(AATemperaturklasse));
    zeile("AATemperaturklasseEingabe", b(AATemperaturklasseEingabe));
    zeile("AABauart", Schluessel::textZeile(AABauart));
    zeile("AABauartEingabe", b(AABauartEingabe));
    zeile("FabrikatWE", Schluessel::textZeile(FabrikatWE));
    zeile("TypWE", Schluessel::textZeile(TypWE));
    zeile("FabrikatUE", Schluessel::textZeile(FabrikatUE));
    zeile("TypUE", Schluessel::textZeile(TypUE));
    zeile("ArtUE", Schluessel::textZeile(ArtUE));
    zeile("UENachweis", Schluessel::textZeile(UENachweis));
    zeile("HeizlastArt", i(HeizlastArt));
    zeile("Heizlast", zahlText(Heizlast));
    zeile("FstVerkleidung", i(FstVerkleidung));
    zeile("Aufstellraum", i(Aufstellraum));
    zeile("ARGroesse", zahlText(ARGroesse));
    zeile("LAGeplant", b(LAGeplant));
    // "LAArt" als eine Nummer wie frueher (das letzte Kreuz), fuer aeltere
    // Programmstaende; gelesen werden die Kreuze einzeln.
    zeile("LAArt", i(letzterCode(LAArten, anzahlLAArten)));
    for (int k = 0; k < anzahlLAArten; ++k)
        zeile("LAArt" + QString::number(k), b(LAArten[k]));
    zeile("LAAndereString", Schluessel::textZeile(LAAndereString));
    zeile("PSVorhanden", b(PSVorhanden));
    zeile("PSNichtVorhanden", b(PSNichtVorhanden));
    zeile("PSAnschlussJa", b(PSAnschlussJa));
    zeile("PSAnschlussNein", b(PSAnschlussNein));
    zeile("PSGroesse", zahlText(PSGroesse));
    zeile("Bodenaufbau", i(letzterCode(Bodenaufbauten, anzahlBodenaufbauten)));
    for (int k = 0; k < anzahlBodenaufbauten; ++k)
        zeile("Bodenaufbau" + QString::number(k), b(Bodenaufbauten[k]));
    zeile("ElektroWandVorhanden", b(ElektroWandVorhanden));
    zeile("ElektroWandNichtVorhanden", b(ElektroWandNichtVorhanden));
    zeile("ElektroBodenVorhanden", b(ElektroBodenVorhanden));
    zeile("ElektroBodenNichtVorhanden", b(ElektroBodenNichtVorhanden));
    zeile("Anlagenart", Schluessel::textZeile(Anlagenart));
    zeile("Sonstiges", Schluessel::textZeile(Sonstiges));
    zeile("WartungenJahr", i(WartungenJahr));
    zeile("JahreGesamt", i(JahreGesamt));
    zeile("VertragVom", datumText(VertragVom));
    zeile("VertragBis", datumText(VertragBis));
    zeile("Zahltag", Zahltag.isValid() ? Zahltag.toString(tagFormat) : QString());
    zeile("MwstSatz", zahlText(MwstSatz));
    zeile("PauschalNetto", zahlText(PauschalNetto));
    zeile("StundenNetto", zahlText(StundenNetto));
    zeile("Pauschal", b(Pauschal));
    zeile("MaxEntf", zahlText(MaxEntf));
    zeile("KmSatz", zahlText(KmSatz));
    zeile("Braunkohlenbrikett", b(Braunkohlenbrikett));
    zeile("Holzpresslinge", b(Holzpresslinge));
    zeile("Strom", b(Strom));
    zeile("WTLuft", b(WTLuft));
    if (AbnahmeBrennstoffe >= 0)
        zeile("AbnahmeBrennstoffe", i(AbnahmeBrennstoffe));
    zeile("UebergabeAm", datumText(UebergabeAm));
    zeile("Frist", datumText(Frist));
    zeile("Maengeln", mehrzeiligSchreiben(Maengeln));
    zeile("Uebergabe", mehrzeiligSchreiben(Uebergabe));
    zeile("textSonstigerBauart", Schluessel::textZeile(textSonstigerBauart));
    zeile("textSonstigerWE", Schluessel::textZeile(textSonstigerWE));
    zeile("trippleWert", Schluessel::textZeile(trippleWert));
    return s;
}

void KonfErklDaten::lesen(const QStringList &zeilen)
{
    // Grundregel: ein fehlender Schluessel ergibt 0, false, den leeren Text
    // oder kein Datum - nicht den Vorgabewert. Abweichungen stehen am Schluessel.
    const Schluessel::Tabelle t = Schluessel::tabelle(zeilen);
    // Schluessel als Literal (ohne QString je Abfrage) oder als Text
    auto text = [&t](const auto &k) { return Schluessel::demaskiert(Schluessel::text(t, k)); };
    auto mehrzeilig = [&t](const auto &k) { return mehrzeiligLesen(Schluessel::text(t, k)); };
    auto ganz = [&t](const auto &k) { return Schluessel::ganzzahl(t, k); };
    auto zahl = [&t](const auto &k) { return Schluessel::zahl(t, k); };
    auto flag = [&t](const auto &k) { return Schluessel::flag(t, k); };
    auto datum = [&t](const auto &k) { return datumLesen(Schluessel::text(t, k)); };

    BauherrFreieEingabe = flag("BauherrFreieEingabe");
    // Nur frei eingegebene Bauherrzeilen stehen in der Datei; sonst bleiben sie.
    if (BauherrFreieEingabe) {
        Bauherr1 = text("Bauherr1");
        Bauherr2 = text("Bauherr2");
        Bauherr3 = text("Bauherr3");
        Bauherr4 = text("Bauherr4");
    }
    Unternehmer1 = text("Unternehmer1");
    Unternehmer2 = text("Unternehmer2");
    Unternehmer3 = text("Unternehmer3");
    Bemerkungen = mehrzeilig("Bemerkungen");
    AnlageArt = ganz("AnlageArt");
    AnlageNeu = flag("AnlageNeu");
    AnlageAlt = flag("AnlageAlt");
    Brennstoff = ganz("Brennstoff");
    Baujahr = ganz("Baujahr");
    ArtWE = ganz("ArtWE");
    QNWE = zahl("QNWE");
    DurchsatzWE = zahl("DurchsatzWE");
    DinEnNrWE = text("DinEnNrWE");
    ZuegeMetallisch = flag("ZuegeMetallisch");
    ZuegeKeramisch = flag("ZuegeKeramisch");
    Wasser = flag("Wasser");
    Luftversorgung = ganz("Luftversorgung");
    LAVorhanden = flag("LAVorhanden");
    LANichtVorhanden = flag("LANichtVorhanden");
    UEVorhanden = flag("UEVorhanden");
    UENichtVorhanden = flag("UENichtVorhanden");
    UESollwert = zahl("UESollwert");

    // Schutzmassnahmen und Daemmstoffdicke in drei Dateiformen.
    if (t.contains(QStringLiteral("SchutzWand"))) {
        // Aelteste Form: ein Kennzeichen je Bauteil, eine Massnahme und eine
        // Dicke fuer alle; ein Bauteil ohne Kennzeichen behaelt seine Werte.
        const int kennung[anzahlBauteile] = {ganz("SchutzWand"), ganz("SchutzBoden"),
                                             ganz("SchutzDecke")};
        for (int k = 0; k < anzahlBauteile; ++k) {
            if (kennung[k] != 0) {
                SchutzArtNeu[k] = ganz("SchutzArt");
                DickeDS[k] = zahl("DickeDS");
            }
        }
    } else {
        for (int k = 0; k < anzahlBauteile; ++k) {
            const QString n = QString::number(k);
            if (t.contains("SchutzArtNeu" + n)) {
                SchutzArtNeu[k] = ganz("SchutzArtNeu" + n);
            } else {
                // Mittlere Form: eine Massnahme je Bauteil als Nummer, -1 keine.
                const int v = ganz("SchutzArt" + n);
                SchutzArtNeu[k] = (v == -1) ? 0 : (v >= 0 && v < 31 ? (1 << v) : 0);
            }
            DickeDS[k] = zahl("DickeDS" + n);
        }
    }
    for (int k = 0; k < anzahlBauteile; ++k) {
        const QString n = QString::number(k);
        // Aelteste Form: ein Fabrikat und ein Typ fuer alle Bauteile.
        if (t.contains("FabrikatDS" + n)) {
            FabrikatDS[k] = text("FabrikatDS" + n);
            TypDS[k] = text("TypDS" + n);
        } else {
            FabrikatDS[k] = text("FabrikatDS");
            TypDS[k] = text("TypDS");
        }
        istSchichtenDS[k] = flag("istSchichtenDS" + n);
        SchichtenDS[k] = text("SchichtenDS" + n);
    }

    AABestehend = flag("AABestehend");
    AANeu = flag("AANeu");
    AAEinschalig = flag("AAEinschalig");
    AAMehrschalig = flag("AAMehrschalig");
    AAMineralisch = flag("AAMineralisch");
    AAMetallisch = flag("AAMetallisch");
    AATemperaturklasse = ganz("AATemperaturklasse");
    // Aeltere Dateien schrieben die Vorgabe 400 auch ohne Eingabe; nur ein
    // anderer Wert war sicher eingegeben.
    AATemperaturklasseEingabe = t.contains(QStringLiteral("AATemperaturklasseEingabe"))
                                    ? flag("AATemperaturklasseEingabe")
                                    : AATemperaturklasse > 0 && AATemperaturklasse != altVorgabeTemperaturklasse;
    AABauart = text("AABauart");
    AABauartEingabe = flag("AABauartEingabe");
    FabrikatWE = text("FabrikatWE");
    TypWE = text("TypWE");
    FabrikatUE = text("FabrikatUE");
    TypUE = text("TypUE");
    ArtUE = text("ArtUE");
    UENachweis = text("UENachweis");
    HeizlastArt = ganz("HeizlastArt");
    Heizlast = zahl("Heizlast");
    FstVerkleidung = ganz("FstVerkleidung");
    Aufstellraum = ganz("Aufstellraum");
    ARGroesse = zahl("ARGroesse");
    LAGeplant = flag("LAGeplant");
    // Aeltere Dateien kennen nur eine Nummer "LAArt" (ein Kreuz).
    kreuzeLesen(t, QStringLiteral("LAArt"), LAArten, anzahlLAArten);
    LAAndereString = text("LAAndereString");
    PSVorhanden = flag("PSVorhanden");
    PSNichtVorhanden = flag("PSNichtVorhanden");
    PSAnschlussJa = flag("PSAnschlussJa");
    PSAnschlussNein = flag("PSAnschlussNein");
    PSGroesse = zahl("PSGroesse");
    kreuzeLesen(t, QStringLiteral("Bodenaufbau"), Bodenaufbauten, anzahlBodenaufbauten);
    ElektroWandVorhanden = flag("ElektroWandVorhanden");
    ElektroWandNichtVorhanden = flag("ElektroWandNichtVorhanden");
    ElektroBodenVorhanden = flag("ElektroBodenVorhanden");
    ElektroBodenNichtVorhanden = flag("ElektroBodenNichtVorhanden");
    Anlagenart = text("Anlagenart");
    Sonstiges = text("Sonstiges");
    // Fehlt der Schluessel, gilt 1 (ein leerer Wert ergibt 0).
    WartungenJahr = t.contains(QStringLiteral("WartungenJahr")) ? ganz("WartungenJahr") : 1;
    JahreGesamt = t.contains(QStringLiteral("JahreGesamt")) ? ganz("JahreGesamt") : 1;
    VertragVom = datum("VertragVom");
    VertragBis = datum("VertragBis");
    Zahltag = zahltagLesen(Schluessel::text(t, QStringLiteral("Zahltag")));
    MwstSatz = zahl("MwstSatz");
    PauschalNetto = zahl("PauschalNetto");
    StundenNetto = zahl("StundenNetto");
    Pauschal = flag("Pauschal");
    MaxEntf = zahl("MaxEntf");
    KmSatz = zahl("KmSatz");
    Braunkohlenbrikett = flag("Braunkohlenbrikett");
    Holzpresslinge = flag("Holzpresslinge");
    Strom = flag("Strom");
    WTLuft = flag("WTLuft");
    // Fehlt der Schluessel (aeltere Dateien), gilt das Kreuz des Brennstoffindex.
    AbnahmeBrennstoffe = t.contains(QStringLiteral("AbnahmeBrennstoffe"))
                             ? qBound(-1, ganz("AbnahmeBrennstoffe"), 31) : -1;
    UebergabeAm = datum("UebergabeAm");
    Frist = datum("Frist");
    Maengeln = mehrzeilig("Maengeln");
    Uebergabe = mehrzeilig("Uebergabe");
    textSonstigerBauart = text("textSonstigerBauart");
    textSonstigerWE = text("textSonstigerWE");
    trippleWert = text("trippleWert");
}

int KonfErklDaten::baujahr() const
{
    return Baujahr > 1949 ? Baujahr : QDate::currentDate().year();
}

// ---------------------------------------------------------------------------
// Abgasanlage des Projekts
// ---------------------------------------------------------------------------

double KonfErklDaten::abgasanlageHoehe(const Projekt *projekt)
{
    const Projekt &p = Projekt::oder(projekt);
    double hoehe = 0.0;   // m
    const int anzahl = qBound(0, p.anzSchAbsch, p.schAbschnitte.size());
    for (int k = 0; k < anzahl; ++k)
        hoehe += p.schAbschnitte[k].Hoehe;
    // Das Einsatzrohr reicht unter und ueber den Schacht hinaus.
    if (p.schornstein.Bauart == Schornstein::BauartEinsatzrohr)
        hoehe += p.schEinsatzrohr.LaengeUeber + p.schEinsatzrohr.LaengeUnter;
    AAManuell = (hoehe == 0.0);
    return AAManuell ? AAHoeheManuell : hoehe;
}

QString KonfErklDaten::abgasanlageBauart(const Projekt *projekt) const
{
    if (AABauartEingabe)
        return AABauart;
    const Projekt &p = Projekt::oder(projekt);
    // Beschrieben wird nur der erste Abschnitt; mit Einsatzrohr das Rohr,
    // sein Spalt und der Schacht, wie das Projekt sie jetzt hat
    if (p.schAbschnitte.isEmpty())
        return AABauart;
    const SchAbschnitt &erster = p.schAbschnitte.first();
    const FormularWerte::Einsatzrohr einsatzrohr = FormularWerte::einsatzrohr(p);
    QString bauart;
    if (FormularWerte::ersteBauartFehlt(p)) {
        // wie die Ausdrucke: "Bauart fehlt"
        bauart = erster.bauartName();
    } else if (einsatzrohr.rohr) {
        bauart = FormularWerte::einsatzrohrText(einsatzrohr)
                 + QCoreApplication::translate("KonfErklDaten", "; Schacht: ")
                 + FormularWerte::schachtText(erster);
    } else if (erster.istEinzelSchichten) {
        bauart = aufbauText(erster.EinzelSchichten, QStringLiteral(" + "));
    } else if (erster.istSystem) {
        bauart = erster.Hersteller + QStringLiteral(", ") + erster.Typ;
    } else if (erster.hatEigeneWand()) {
        bauart = erster.bauartName();
    } else {
        bauart = QCoreApplication::translate("KonfErklDaten", "%1, Wangendicke %2 m")
                     .arg(BauartKatalog::instanz()->bauart(erster.Bauart).Bezeichnung,
                          zahlTextKomma(erster.MantelDicke, 3, 0));
    }
    // Beim Luft-Abgas-System der Luftschacht dazu, wie die Ausdrucke ihn nennen
    const FormularWerte::Luftschacht luft = FormularWerte::luftschacht(p);
    if (!luft.name.isEmpty())
        bauart += QStringLiteral("; ") + luft.name + QStringLiteral(": ") + luft.wand + QStringLiteral(", ")
                  + luft.querschnitt;
    return bauart;
}

QString KonfErklDaten::abgasanlageQuerschnitt(const Projekt *projekt) const
{
    if (AAManuell)
        return ProtokollVorlage::wert(AAQuerschnittManuell);
    const Projekt &p = Projekt::oder(projekt);
    auto gruppe = [](int form, double a, double b) {
        return QStringLiteral("<nobr>") + ProtokollVorlage::wert(querschnittText(form, a, b))
               + QStringLiteral("</nobr>");
    };
    const int anzahl = qBound(0, p.anzSchAbsch, p.schAbschnitte.size());
    QStringList gruppen;
    if (p.schornstein.Bauart == Schornstein::BauartEinsatzrohr) {
        const QVector<SchERAbschnitt> &rohre = p.schEinsatzrohr.abschnitte;
        if (rohre.isEmpty())
            return QString();
        if (p.schEinsatzrohr.alleGleich)
            return gruppe(rohre[0].Form, rohre[0].Seite1, rohre[0].Seite2);
        for (int k = 0; k < anzahl && k < rohre.size(); ++k)
            gruppen << gruppe(rohre[k].Form, rohre[k].Seite1, rohre[k].Seite2);
    } else {
        for (int k = 0; k < anzahl; ++k) {
            const SchAbschnitt &s = p.schAbschnitte[k];
            gruppen << gruppe(s.Form, s.Seite1, s.Seite2);
        }
    }
    return gruppen.join(QStringLiteral(" und "));
}

int KonfErklDaten::temperaturklasse(const Projekt *projekt) const
{
    if (AATemperaturklasseEingabe)
        return AATemperaturklasse > 0 ? AATemperaturklasse : 0;
    const Projekt &p = Projekt::oder(projekt);
    // Das Rohr, das auch die Bauart beschreibt: das Einsatzrohr des ersten
    // Abschnitts, sonst der erste Abschnitt
    const FormularWerte::Einsatzrohr einsatzrohr = FormularWerte::einsatzrohr(p);
    if (einsatzrohr.rohr)
        return einsatzrohr.rohr->istSystem
                   ? temperaturklasseAus(systemKennzeichnung(einsatzrohr.rohr->Hersteller, einsatzrohr.rohr->Typ))
                   : 0;
    if (p.schAbschnitte.isEmpty() || !p.schAbschnitte.first().istSystem || p.schAbschnitte.first().istEinzelSchichten)
        return 0;
    return temperaturklasseAus(systemKennzeichnung(p.schAbschnitte.first().Hersteller, p.schAbschnitte.first().Typ));
}

void KonfErklDaten::temperaturklasseSetzen(int wert, const Projekt *projekt)
{
    if (wert == temperaturklasse(projekt))
        return;
    AATemperaturklasse = wert;
    AATemperaturklasseEingabe = true;
}

// ---------------------------------------------------------------------------
// Vorlagen "konferkl.html" und "auftrag.html"
// ---------------------------------------------------------------------------

namespace {

// Platzhalter der Codetabellen, Index = Code
const char *const konfErklAnlageArtMarke[17] = {
    "%%checkGrundofen%%", "%%checkWarmluftofen%%", "%%checkWarmluftschwerkraft%%",
    "%%checkFst2Geschosse%%", "%%checkTischherd%%", "%%checkDurchheizherd%%", "%%checkAufsatzherd%%",
    "%%checkKesselherd%%", "%%checkOffenerKaminA%%", "%%checkOffenerKamin%%", "%%checkSpeicherbackofen%%",
    "%%checkPizzaofen%%", "%%checkHypokauste%%", "%%checkSonstigerBauart%%", "%%checkAufsatzofen%%",
    "%%checkFlaechenheizung%%", "%%checkHeizkamin%%"};
const char *const konfErklArtWEMarke[7] = {"%%checkHeizeinsatz%%", "%%checkKamineinsatz%%",
                                           "%%checkKaminkassette%%", "%%checkHerdteil%%",
                                           "%%checkKaminofen%%", "%%checkSonstigerWE%%",
                                           "%%checkFeuerraumbausatz%%"};
const char *const konfErklLuftMarke[5] = {"%%checkRaumluft%%", "%%checkLuftverbund%%",
                                          "%%checkLuftleitungRaum%%", "%%checkLuftleitungFest%%",
                                          "%%checkNoRaumluft%%"};
const char *const konfErklHeizlastMarke[3] = {"%%checkHeizlastTROL%%", "%%checkHeizlastEN%%",
                                              "%%checkHeizlastVereinbart%%"};
const char *const konfErklRaumMarke[4] = {"%%checkARWohnzimmer%%", "%%checkAREsszimmer%%",
                                          "%%checkARKueche%%", "%%checkARSsonstiger%%"};
const char *const konfErklLAMarke[KonfErklDaten::anzahlLAArten] = {
    "%%checkLAWohnungsLueftung%%", "%%checkLAWCAbluft%%", "%%checkLADunstabzugshaube%%",
    "%%checkLAWaeschetrockner%%", "%%checkLAAndere%%"};
const char *const konfErklBodenMarke[KonfErklDaten::anzahlBodenaufbauten] = {
    "%%checkBetondecke%%", "%%checkEstrich%%", "%%checkFBH%%", "%%checkHolzbalkendecke%%"};
// Schutzmassnahmen je Bauteil: Bit 1, 2, 4, 8, 16
const char *const konfErklSchutzMarke[5] = {"checkVormauerung", "checkReferenz", "checkErsatz",
                                            "checkHinterlueftung", "checkMindesabstand"};

} // namespace

void KonfErklDaten::ersetzePlatzhalter(QString &text, const Projekt *projekt)
{
    using ProtokollVorlage::wert;
    const Projekt &p = Projekt::oder(projekt);
    const ProtokollVorlage::Markierung m = ProtokollVorlage::markierung(text);
    const Nachweise::EinmalRechnen einmalRechnen(p);   // eine Rechnung fuer das ganze Dokument

    auto setzen = [&text](const QString &marke, const QString &html) { Vorlage::wertSetzen(text, marke, html); };
    auto kreuz = [&text, &m](const QString &marke, bool gesetzt) {
        if (gesetzt)
            Vorlage::wertSetzen(text, marke, m.gewaehlt);
    };
    // Kreuz einer Codetabelle; Codes ausserhalb kreuzen nichts an
    auto codeKreuz = [&kreuz](const char *const *marken, int anzahl, int code) {
        if (code >= 0 && code < anzahl)
            kreuz(QLatin1String(marken[code]), true);
    };
    // Wert, sonst der Block mit seinen Marken weg
    auto wertOderBlock = [&](const QString &marke, const QString &klartext, const QString &auf, const QString &zu) {
        if (klartext.isEmpty())
            Vorlage::blockEntfernen(text, auf, zu);
        setzen(marke, wert(klartext));
    };

    // Die Fachregeln (TR OL) gelten nur fuer Feuerstaetten fuer feste
    // Brennstoffe; ein Gas- oder Oelgeraet nennt sie nicht.
    const bool trol = Nachweise::fachregelnTrol(p);
    Vorlage::bedingung(text, QStringLiteral("%TrolPruefen%"), trol, Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%OhneTrolPruefen%"), !trol, Vorlage::Paarweise);
    setzen(QStringLiteral("%TROLString%"), wert(p.trolVersionText()));
    setzen(QStringLiteral("%%Bauherr1%%"), wert(Bauherr1));
    setzen(QStringLiteral("%%Bauherr2%%"), wert(Bauherr2));
    setzen(QStringLiteral("%%Bauherr3%%"), wert(Bauherr3));
    // Wohnt der Bauherr am Standort, entfaellt jeder Standort-Block einzeln.
    if (p.StandortGleichWohnsitz)
        Vorlage::blockEntfernen(text, QStringLiteral("%WohnsitzPruefen%"), QStringLiteral("%WohnsitzPruefen%"),
                                Vorlage::Paarweise);
    setzen(QStringLiteral("%%Bauherr4%%"), wert(Bauherr4));
    setzen(QStringLiteral("%%Unternehmer1%%"), wert(Unternehmer1));
    setzen(QStringLiteral("%%Unternehmer2%%"), wert(Unternehmer2));
    setzen(QStringLiteral("%%Unternehmer3%%"), wert(Unternehmer3));
    setzen(QStringLiteral("%%Bemerkungen%%"), wert(Bemerkungen, true));
    setzen(QStringLiteral("%%Datum%%"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    // Grundofen nach DIN EN 15544 bekommt ein Sternchen und seinen Hinweis,
    // wenn seine Rechnung gelaufen ist: sonst ist er nicht danach bemessen
    // (die Nachweise nennen ihn "nicht geführt"), und was sie ergibt, steht
    // hier so wenig wie in den anderen Dokumenten.
    const bool ofenGerechnet = Nachweise::feuerstaetteGerechnet(p);
    const bool go15544 = AnlageArt == 0 && p.typ == Projekt::TypGrundofen15544 && ofenGerechnet;
    setzen(QStringLiteral("%%GO15544%%"), go15544 ? QStringLiteral("*") : QString());
    if (!go15544)
        Vorlage::blockEntfernen(text, QStringLiteral("%IfGO15544%"), QStringLiteral("%EndIfGO15544%"));

    // "sonstige" nennt, was es ist: den eigenen Text, sonst die Kategorie des
    // Geraets aus der Datenbank ("sonstige Bauart: Kaminofen")
    const QString kategorie = p.typ == Projekt::TypDatenbank ? p.feuerstaette.Art.trimmed() : QString();
    const QString artName = kategorie == QLatin1String("unbekannt")
                                    || kategorie == QCoreApplication::translate("Feuerstaette", "unbekannt")
                                ? QString()
                                : kategorie;
    auto sonstigerText = [&artName](const QString &eigen) { return eigen.isEmpty() ? artName : eigen; };
    codeKreuz(konfErklAnlageArtMarke, 17, AnlageArt);
    if (AnlageArt == 13 && !sonstigerText(textSonstigerBauart).isEmpty())
        setzen(QStringLiteral("%%textSonstigerBauart%%"), QStringLiteral(": ") + wert(sonstigerText(textSonstigerBauart)));
    kreuz(QStringLiteral("%%checkAnlageNeu%%"), AnlageNeu);
    kreuz(QStringLiteral("%%checkAnlageAlt%%"), AnlageAlt);
    setzen(QStringLiteral("%%Baujahr%%"), QString::number(baujahr()));
    // "Holz (23,1% Feuchte)" wird "Holz"
    setzen(QStringLiteral("%%Brennstoff%%"), wert(brennstoffName(Brennstoff).section(QStringLiteral(" ("), 0, 0)));
    codeKreuz(konfErklArtWEMarke, 7, ArtWE);
    if (ArtWE == 5 && !sonstigerText(textSonstigerWE).isEmpty())
        setzen(QStringLiteral("%%textSonstigerWE%%"), QStringLiteral(": ") + wert(sonstigerText(textSonstigerWE)));
    setzen(QStringLiteral("%%textSonstigerBauart%%"), QString());
    setzen(QStringLiteral("%%textSonstigerWE%%"), QString());
    setzen(QStringLiteral("%%FabrikatWE%%"), wert(FabrikatWE));
    setzen(QStringLiteral("%%TypWE%%"), wert(TypWE));
    // Die Nennwaermeleistung der Feuerstaette; beim Warmluftofen mit
    // Nachheizflaeche ist sie nicht die des Heizeinsatzes (Abschnitt 2),
    // sondern steht mit ihrer Grundlage bei der Bauart.
    const Nachweise::Leistung leistung = Nachweise::nennwaermeleistung(p);
    const bool ofenLeistung = leistung.zusammengesetzt && leistung.kW > 0 && ofenGerechnet;
    Vorlage::bedingung(text, QStringLiteral("%FstQNPruefen%"), ofenLeistung, Vorlage::Paarweise);
    setzen(QStringLiteral("%%FstQN%%"), wert(leistung.zahl()));
    setzen(QStringLiteral("%%FstQNGrundlage%%"), wert(leistung.grundlage));
    QString qnBez = istNennwaermeleistung ? QStringLiteral("Nennw&auml;rmeleistung")
                                          : QStringLiteral("Feuerungsw&auml;rmeleistung");
    // Die Typpruefung des Heizeinsatzes gilt auch, wenn die Rechnung des
    // Ofens stehen bleibt; die Leistung eines gesetzten Ofens ergibt erst sie.
    const bool heizeinsatz = leistung.zusammengesetzt && ArtWE == 0;
    if (heizeinsatz)
        qnBez += QStringLiteral(" des Heizeinsatzes (Typpr&uuml;fung)");
    setzen(QStringLiteral("%%QNWEBez%%"), qnBez);
    setzen(QStringLiteral("%%QNWE%%"), QNWE > 0 && (ofenGerechnet || heizeinsatz)
                                           ? zahlTextKomma(QNWE, 1, 0) + QStringLiteral(" kW")
                                           : QString());
    if (!trippleWertVorhanden)
        Vorlage::blockEntfernen(text, QStringLiteral("%IfTrippleWert%"), QStringLiteral("%EndIfTrippleWert%"));
    setzen(QStringLiteral("%%trippleWert%%"), trippleWertVorhanden ? wert(trippleWert) : QString());
    wertOderBlock(QStringLiteral("%%DinEnNrWE%%"), DinEnNrWE, QStringLiteral("%IfNormDerPruefung%"),
                  QStringLiteral("%EndIfNormDerPruefung%"));
    const Waermeerzeuger &we = p.waermeerzeuger;
    wertOderBlock(QStringLiteral("%%PruefJahr%%"), we.PruefJahr, QStringLiteral("%IfJahrDerPruefung%"),
                  QStringLiteral("%EndIfJahrDerPruefung%"));
    wertOderBlock(QStringLiteral("%%PruefStelle%%"), we.PruefStelle, QStringLiteral("%IfStelleDerPruefung%"),
                  QStringLiteral("%EndIfStelleDerPruefung%"));
    wertOderBlock(QStringLiteral("%%PruefStelleNr%%"), we.PruefStelleNr, QStringLiteral("%IfStelleNrDerPruefung%"),
                  QStringLiteral("%EndIfStelleNrDerPruefung%"));
    // Die Schlussmarke dieses Blocks beginnt mit "%EndeIf".
    wertOderBlock(QStringLiteral("%%PruefBericht%%"), we.PruefBericht, QStringLiteral("%IfBerichtNrDerPruefung%"),
                  QStringLiteral("%EndeIfBerichtNrDerPruefung%"));
    kreuz(QStringLiteral("%%checkZuegeMetallisch%%"), ZuegeMetallisch);
    kreuz(QStringLiteral("%%checkZuegeKeramisch%%"), ZuegeKeramisch);
    kreuz(QStringLiteral("%%checkWasser%%"), Wasser);

    // Bauteile 0 Wand, 1 Boden, 2 Decke: Schutzmassnahmen und Daemmstoff
    const char *const dsMarke[anzahlBauteile] = {"%%WandDS%%", "%%BodenDS%%", "%%DeckeDS%%"};
    for (int i = 0; i < anzahlBauteile; ++i) {
        const int bits = SchutzArtNeu[i];
        for (int b = 0; b < 5; ++b)
            kreuz(QStringLiteral("%%") + QLatin1String(konfErklSchutzMarke[b]) + QString::number(i)
                      + QStringLiteral("%%"),
                  (bits & (1 << b)) != 0);
        QString daemmung;
        // Referenz-, Ersatzdaemmstoff und Hinterlueftung haben einen Daemmstoff.
        if (bits & (2 | 4 | 8)) {
            if (istSchichtenDS[i]) {
                daemmung = aufbauTextHtml(SchichtenDS[i], QStringLiteral(" + "));
            } else {
                daemmung = wert(protokollTeile(FabrikatDS[i], TypDS[i]));
                if (!daemmung.isEmpty() && DickeDS[i] > 0)
                    daemmung = zahlTextKomma(DickeDS[i], 1, 0) + QStringLiteral(" cm  ") + daemmung;
            }
        }
        setzen(QLatin1String(dsMarke[i]), daemmung);
    }

    codeKreuz(konfErklLuftMarke, 5, Luftversorgung);
    // Nimmt die Feuerstaette die Verbrennungsluft aus dem Raum und ist sie
    // nicht nachgewiesen, steht das bei der angekreuzten Versorgung (wie in
    // den Nachweisen der Abgasanlage).
    const QString luftHinweis = Verbrennungsluft::fehlenderNachweis(p);
    Vorlage::bedingung(text, QStringLiteral("%VLHinweisPruefen%"), !luftHinweis.isEmpty(), Vorlage::Paarweise);
    setzen(QStringLiteral("%%VLHinweis%%"), wert(luftHinweis));
    // Jeder Nachweis, der nicht erbracht ist, steht neben der Bestaetigung
    // (Erklaerung) bzw. vor der Unterschrift (Auftrag); haelt die
    // Druckbedingung nur mit dem Rauchsauger, nennen ihn die Bemerkungen.
    const QStringList fehlend = Nachweise::fehlende(p);
    QString liste;
    for (const QString &satz : fehlend)
        liste += QStringLiteral("<br>– ") + wert(satz);
    Vorlage::bedingung(text, QStringLiteral("%NachweisePruefen%"), !fehlend.isEmpty(), Vorlage::Paarweise);
    setzen(QStringLiteral("%%NachweisListe%%"), liste);
    setzen(QStringLiteral("%%Ausnahme%%"),
           fehlend.isEmpty() ? QString() : QStringLiteral(", ausgenommen die unten genannten Nachweise"));
    const QString sauger = Nachweise::rauchsauger(p);
    Vorlage::bedingung(text, QStringLiteral("%RSHinweisPruefen%"), !sauger.isEmpty(), Vorlage::Paarweise);
    setzen(QStringLiteral("%%RSHinweis%%"), wert(sauger));
    // Die Bemerkungen der Erklaerung nur, wenn es welche gibt
    Vorlage::bedingung(text, QStringLiteral("%BemerkungPruefen%"),
                       !sauger.isEmpty() || !Bemerkungen.trimmed().isEmpty(), Vorlage::Paarweise);
    kreuz(QStringLiteral("%%checkLAVorhanden%%"), LAVorhanden);
    kreuz(QStringLiteral("%%checkLANichtVorhanden%%"), LANichtVorhanden);
    kreuz(QStringLiteral("%%checkLAGeplant%%"), LAGeplant);
    kreuz(QStringLiteral("%%checkUEVorhanden%%"), UEVorhanden);
    kreuz(QStringLiteral("%%checkUENichtVorhanden%%"), UENichtVorhanden);
    setzen(QStringLiteral("%%FabrikatUE%%"), UENichtVorhanden ? QString() : wert(FabrikatUE));
    setzen(QStringLiteral("%%TypUE%%"), UENichtVorhanden ? QString() : wert(TypUE));
    setzen(QStringLiteral("%%ArtUE%%"), UENichtVorhanden ? QString() : wert(ArtUE));
    setzen(QStringLiteral("%%UENachweis%%"), UENichtVorhanden ? QString() : wert(UENachweis));
    setzen(QStringLiteral("%%UESollwert%%"), !UENichtVorhanden && UESollwert > 0
                                                 ? zahlTextKomma(UESollwert, 1, 0) + QStringLiteral(" Pa")
                                                 : QString());

    kreuz(QStringLiteral("%%checkAABestehend%%"), AABestehend);
    kreuz(QStringLiteral("%%checkAANeu%%"), AANeu);
    kreuz(QStringLiteral("%%checkAAEinschalig%%"), AAEinschalig);
    kreuz(QStringLiteral("%%checkAAMehrschalig%%"), AAMehrschalig);
    kreuz(QStringLiteral("%%checkAAMineralisch%%"), AAMineralisch);
    kreuz(QStringLiteral("%%checkAAMetallisch%%"), AAMetallisch);
    // Nur eine genannte Klasse, nie eine Vorgabe
    const int klasse = temperaturklasse(&p);
    setzen(QStringLiteral("%%AATemperaturklasse%%"), klasse > 0 ? QStringLiteral("T%1").arg(klasse) : QString());
    // Erst die Hoehe (sie entscheidet, ob der eingegebene Querschnitt gilt),
    // dann der Querschnitt.
    const double hoehe = abgasanlageHoehe(&p);
    setzen(QStringLiteral("%%AAQuerschnitt%%"), abgasanlageQuerschnitt(&p));
    setzen(QStringLiteral("%%AAHoehe%%"), hoehe > 0 ? zahlTextKomma(hoehe, 2, 0) + QStringLiteral(" m") : QString());
    setzen(QStringLiteral("%%AABauart%%"), wert(abgasanlageBauart(&p)));

    codeKreuz(konfErklHeizlastMarke, 3, HeizlastArt);
    setzen(QStringLiteral("%%Heizlast%%"), Heizlast > 0 ? zahlTextKomma(Heizlast, 2, 0) + QStringLiteral(" kW")
                                                       : QString());
    kreuz(QStringLiteral("%%checkFVKacheln%%"), (FstVerkleidung & 1) != 0);
    kreuz(QStringLiteral("%%checkFVPutz%%"), (FstVerkleidung & 2) != 0);
    kreuz(QStringLiteral("%%checkFVBeides%%"), (FstVerkleidung & 4) != 0);
    kreuz(QStringLiteral("%%checkFVSitzbank%%"), (FstVerkleidung & 8) != 0);
    codeKreuz(konfErklRaumMarke, 4, Aufstellraum);
    setzen(QStringLiteral("%%ARGroesse%%"), ARGroesse > 0 ? zahlTextKomma(ARGroesse, 2, 0) + QStringLiteral(" m&#178;")
                                                         : QString());

    // Lueftungsanlage: Arten nur, wenn eine vorhanden oder geplant ist
    if (LAVorhanden || LAGeplant) {
        for (int i = 0; i < anzahlLAArten; ++i)
            kreuz(QLatin1String(konfErklLAMarke[i]), LAArten[i]);
        if (LAArten[4])
            setzen(QStringLiteral("%%LAAndereString%%"), wert(LAAndereString));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%LAnlagePruefen%"), QStringLiteral("%LAnlagePruefen%"));
    }
    setzen(QStringLiteral("%%LAAndereString%%"), QString());

    kreuz(QStringLiteral("%%checkPSVorhanden%%"), PSVorhanden);
    kreuz(QStringLiteral("%%checkPSNichtVorhanden%%"), PSNichtVorhanden);
    if (PSVorhanden) {
        kreuz(QStringLiteral("%%checkPSAnschlussJa%%"), PSAnschlussJa);
        kreuz(QStringLiteral("%%checkPSAnschlussNein%%"), PSAnschlussNein);
        setzen(QStringLiteral("%%PSGroesse%%"), PSGroesse > 0 ? zahlTextKomma(PSGroesse, 1, 0) + QStringLiteral(" Liter")
                                                             : QString());
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%PufferspeicherPruefen%"),
                                QStringLiteral("%PufferspeicherPruefen%"));
        setzen(QStringLiteral("%%PSGroesse%%"), QString());
    }
    for (int i = 0; i < anzahlBodenaufbauten; ++i)
        kreuz(QLatin1String(konfErklBodenMarke[i]), Bodenaufbauten[i]);
    kreuz(QStringLiteral("%%checkElektroWandVorhanden%%"), ElektroWandVorhanden);
    kreuz(QStringLiteral("%%checkElektroWandNichtVorhanden%%"), ElektroWandNichtVorhanden);
    kreuz(QStringLiteral("%%checkElektroBodenVorhanden%%"), ElektroBodenVorhanden);
    kreuz(QStringLiteral("%%checkElektroBodenNichtVorhanden%%"), ElektroBodenNichtVorhanden);

    // Alle uebrigen Ankreuzfelder bleiben leer (je Feld der kuerzeste Treffer).
    static const QRegularExpression restKreuz(QStringLiteral("%%check[^%]*%%"));
    QRegularExpressionMatch treffer = restKreuz.match(text);
    while (treffer.hasMatch()) {
        text.replace(treffer.capturedStart(), treffer.capturedLength(), m.leer);
        treffer = restKreuz.match(text, treffer.capturedStart() + m.leer.size());
    }
    Ausdruck::fuegeUnterschriftEin(text);
    ProtokollVorlage::blockMarkenEntfernen(text);
    Ausdruck::minuszeichen(text);
}
