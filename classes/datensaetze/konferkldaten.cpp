#include "datensaetze/konferkldaten.h"

#include "kern/projekt.h"
#include "kern/schluessel.h"

#include <QCoreApplication>

namespace {

const QString datumFormat = QStringLiteral("dd.MM.yyyy");
const QString tagFormat = QStringLiteral("dd.MM");
// Der Zahltag hat kein Jahr; gelesen wird er in ein Schaltjahr, damit ein
// 29.02. das Speichern uebersteht (im Jahr 1900 gaebe es ihn nicht).
constexpr int zahltagJahr = 2000;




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

} // namespace

KonfErklDaten::KonfErklDaten()
    : BauherrFreieEingabe(false), AnlageArt(-1), AnlageNeu(true), AnlageAlt(false), Baujahr(-1),
      Brennstoff(11), ArtWE(-1), QNWE(0.0), DurchsatzWE(0.0), ZuegeMetallisch(false),
      ZuegeKeramisch(false), Wasser(false), Luftversorgung(-1), LAVorhanden(false),
      LANichtVorhanden(false), UEVorhanden(false), UENichtVorhanden(false), UESollwert(0.0),
      AABestehend(false), AANeu(false), AAEinschalig(false), AAMehrschalig(false),
      AAMineralisch(false), AAMetallisch(false), AATemperaturklasse(400), AABauartEingabe(false),
      trippleWertVorhanden(true), istNennwaermeleistung(true), HeizlastArt(-1), Heizlast(0.0),
      FstVerkleidung(0), Aufstellraum(-1), ARGroesse(0.0), LAGeplant(false), LAArt(-1),
      AAHoeheManuell(0.0), AAManuell(true), PSVorhanden(false), PSNichtVorhanden(false),
      PSAnschlussJa(false), PSAnschlussNein(false), PSGroesse(0.0), Bodenaufbau(-1),
      ElektroWandVorhanden(false), ElektroWandNichtVorhanden(false), ElektroBodenVorhanden(false),
      ElektroBodenNichtVorhanden(false), WartungenJahr(1), JahreGesamt(1), MwstSatz(0.0),
      PauschalNetto(0.0), StundenNetto(0.0), Pauschal(true), MaxEntf(0.0), KmSatz(0.0),
      Braunkohlenbrikett(false), Holzpresslinge(false), Strom(false), WTLuft(false),
      Uebergabe(QCoreApplication::translate("KonfErklDaten",
                                            "Bedienungsanleitung\nReinigungsgeräte"))
{
    for (int k = 0; k < anzahlBauteile; ++k) {
        SchutzArtNeu[k] = 0;
        istSchichtenDS[k] = false;
        DickeDS[k] = 0.0;
    }
}

QString KonfErklDaten::schreiben() const
{
    QString s;
    auto zeile = [&s](const QString &schluessel, const QString &wert) {
        s += schluessel + QLatin1Char('=') + wert + QLatin1Char('\n');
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
    zeile("LAArt", i(LAArt));
    zeile("LAAndereString", Schluessel::textZeile(LAAndereString));
    zeile("PSVorhanden", b(PSVorhanden));
    zeile("PSNichtVorhanden", b(PSNichtVorhanden));
    zeile("PSAnschlussJa", b(PSAnschlussJa));
    zeile("PSAnschlussNein", b(PSAnschlussNein));
    zeile("PSGroesse", zahlText(PSGroesse));
    zeile("Bodenaufbau", i(Bodenaufbau));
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
    auto text = [&t](const QString &k) { return Schluessel::demaskiert(Schluessel::text(t, k)); };
    auto mehrzeilig = [&t](const QString &k) { return mehrzeiligLesen(Schluessel::text(t, k)); };
    auto ganz = [&t](const QString &k) { return Schluessel::ganzzahl(t, k); };
    auto zahl = [&t](const QString &k) { return Schluessel::zahl(t, k); };
    auto flag = [&t](const QString &k) { return Schluessel::flag(t, k); };
    auto datum = [&t](const QString &k) { return datumLesen(Schluessel::text(t, k)); };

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
    LAArt = ganz("LAArt");
    LAAndereString = text("LAAndereString");
    PSVorhanden = flag("PSVorhanden");
    PSNichtVorhanden = flag("PSNichtVorhanden");
    PSAnschlussJa = flag("PSAnschlussJa");
    PSAnschlussNein = flag("PSAnschlussNein");
    PSGroesse = zahl("PSGroesse");
    Bodenaufbau = ganz("Bodenaufbau");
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

double KonfErklDaten::abgasanlageHoehe(const Projekt *projekt)
{
    const Projekt &p = Projekt::oder(projekt);
    double summe = 0.0;
    const int anzahl = qMin(p.anzSchAbsch, p.schAbschnitte.size());
    for (int i = 0; i < anzahl; ++i)
        summe += p.schAbschnitte.at(i).Hoehe;
    if (p.schornstein.Bauart == 1)
        summe += p.schEinsatzrohr.LaengeUeber + p.schEinsatzrohr.LaengeUnter;
    AAManuell = summe == 0.0;
    return AAManuell ? AAHoeheManuell : summe;
}
