#include "datensaetze/schornstein.h"

#include "kern/hilfsfunktione.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "datensaetze/widerstand.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Zahl mit hoechstens n Nachkommastellen und Komma
QString komma(double x, int n)
{
    return zahlTextKomma(x, n, 0);
}

// Druecke (Pa) und Temperaturdifferenzen (K) des Ergebnisses: immer mit
// zwei Nachkommastellen wie auf der Ergebnisseite, damit Teile und Summe
// eines Ausdrucks dieselbe Genauigkeit haben
QString zwei(double x)
{
    return zahlTextKomma(x, 2, 2);
}

// Wortlaut einer Bedingung im Ausdruck; ein Rand von genau 0 ist erfuellt,
// NaN nicht. Mit Rauchsauger nennt die Zeile ihn (sein Foerderdruck steht
// dann im gedruckten Rand).
QString bedingungText(double rand, bool mitRauchsauger = false)
{
    if (!(rand >= 0.0))
        return Schornstein::tr("NICHT erfüllt");
    return mitRauchsauger ? Schornstein::tr("erfüllt mit Rauchsauger") : Schornstein::tr("erfüllt");
}

void blockBedingung(QString &text, const char *marke, bool behalten)
{
    // Bloecke paarweise: von einer Marke bis zur naechsten, damit Text
    // zwischen zwei Bloecken stehen bleibt.
    Vorlage::bedingung(text, QLatin1String(marke), behalten, Vorlage::Paarweise);
}

} // namespace

// ---------------------------------------------------------------------------
// Schornstein
// ---------------------------------------------------------------------------

Schornstein::Schornstein()
    : Eintritt(40)
    , Winkel(90.0)
    , EintrittZeta(0.0)
    , FUWahl(false)
    , Lage(0)
    , Bauart(0)
    , Hinterlueftung(0)
    , Kontakt(0)
    , AntUeberTraufe(0.0)
    , Verkleidung(false)
    , DaemmungArt(0)
    , DaemmungWdW(0.0)
    , DaemmungLaenge(0.0)
    , DaemmungLaengeUser(false)
    , tur(0.0f)
    , turUser(false)
    , MLage1(false)
    , MLage2(false)
    , MLage3(true)
    , MLage4(false)
    , MLage5(false)
    , MLage6(false)
    , istWinddruck1(false)
    , MUmgebung1(false)
    , MUmgebung2(false)
    , MUmgebung3(false)
    , istWinddruck2(false)
    , Aufsatz(false)
    , Region(0)
    , MZetaIndex(-1)
    , MZetaWert(0.0)
    , EintrittLuftIndex(550)
    , EintrittLuftGitter(false)
    , daemmDicke(0.0)
    , PL(0.0)
    , PZ(0.0)
    , PZe(0.0)
    , PZMinusPZe(0.0)
    , PZMinusPB(0.0)
    , tob(0.0)
    , tiob(0.0)
    , tg(0.0)
    , TiobMinusTg(0.0)
    , tp(0.0)
    , tsp(0.0)
    , tuo(0.0f)
    , alphaA(0.0)
    , kob(0.0)
    , tirbPruefen(false)
    , trb(0.0)
    , tirb(0.0)
    , kb(0.0)
    , alphaAussenVor(0.0)
    , mintiPruefen(false)
    , minti(0.0)
    , mintiAbschnitt(0.0)
    , TirbMinusTg(0.0)
{
}

QString Schornstein::schreiben() const
{
    using namespace Schluessel;
    QString s;
    s += wertZeile("Eintritt", Eintritt);
    s += wertZeile("Winkel", Winkel);
    s += wertZeile("EintrittZeta", EintrittZeta);
    s += wertZeile("FUWahl", FUWahl);
    s += wertZeile("Lage", Lage);
    s += wertZeile("Bauart", Bauart);
    s += wertZeile("Hinterlueftung", Hinterlueftung);
    s += wertZeile("Kontakt", Kontakt);
    s += wertZeile("AntUeberTraufe", AntUeberTraufe);
    s += wertZeile("Verkleidung", Verkleidung);
    s += wertZeile("DaemmungArt", DaemmungArt);
    s += wertZeile("Daemmschichten", Daemmschichten);
    s += wertZeile("DaemmungWdW", DaemmungWdW);
    s += wertZeile("DaemmungLaenge", DaemmungLaenge);
    s += wertZeile("MLage1", MLage1);
    s += wertZeile("MLage2", MLage2);
    s += wertZeile("MLage3", MLage3);
    s += wertZeile("MLage4", MLage4);
    s += wertZeile("MLage5", MLage5);
    s += wertZeile("MLage6", MLage6);
    s += wertZeile("istWinddruck1", istWinddruck1);
    s += wertZeile("MUmgebung1", MUmgebung1);
    s += wertZeile("MUmgebung2", MUmgebung2);
    s += wertZeile("MUmgebung3", MUmgebung3);
    s += wertZeile("istWinddruck2", istWinddruck2);
    s += wertZeile("Aufsatz", Aufsatz);
    s += wertZeile("Region", Region);
    s += wertZeile("MZetaIndex", MZetaIndex);
    s += wertZeile("MZetaWert", MZetaWert);
    s += wertZeile("MZetaBez", Schluessel::textZeile(MZetaBez));
    s += wertZeile("tur", double(tur));
    s += wertZeile("turUser", turUser);
    s += wertZeile("DaemmungLaengeUser", DaemmungLaengeUser);
    s += wertZeile("EintrittLuftIndex", EintrittLuftIndex);
    s += wertZeile("EintrittLuftGitter", EintrittLuftGitter);
    return s;
}

void Schornstein::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle w = tabelle(zeilen);

    // Jeder Schluessel: fehlt er oder ist er unlesbar, gilt 0, false oder
    // leer - auch gegen die Vorgabe des Konstruktors (MLage3).
    Eintritt = ganzzahl(w, "Eintritt");
    Winkel = zahl(w, "Winkel");
    EintrittZeta = zahl(w, "EintrittZeta");
    FUWahl = flag(w, "FUWahl");
    Lage = ganzzahl(w, "Lage");
    Bauart = ganzzahl(w, "Bauart");
    Hinterlueftung = ganzzahl(w, "Hinterlueftung");
    Kontakt = ganzzahl(w, "Kontakt");
    AntUeberTraufe = zahl(w, "AntUeberTraufe");
    Verkleidung = flag(w, "Verkleidung");
    DaemmungArt = ganzzahl(w, "DaemmungArt");
    Daemmschichten = w.value(QStringLiteral("Daemmschichten"));
    DaemmungWdW = zahl(w, "DaemmungWdW");
    DaemmungLaenge = zahl(w, "DaemmungLaenge");
    MLage1 = flag(w, "MLage1");
    MLage2 = flag(w, "MLage2");
    MLage3 = flag(w, "MLage3");
    MLage4 = flag(w, "MLage4");
    MLage5 = flag(w, "MLage5");
    MLage6 = flag(w, "MLage6");
    istWinddruck1 = flag(w, "istWinddruck1");
    MUmgebung1 = flag(w, "MUmgebung1");
    MUmgebung2 = flag(w, "MUmgebung2");
    MUmgebung3 = flag(w, "MUmgebung3");
    istWinddruck2 = flag(w, "istWinddruck2");
    Aufsatz = flag(w, "Aufsatz");
    Region = ganzzahl(w, "Region");
    MZetaIndex = ganzzahl(w, "MZetaIndex");
    MZetaWert = zahl(w, "MZetaWert");
    MZetaBez = Schluessel::demaskiert(w.value(QStringLiteral("MZetaBez")));
    // Einfache Genauigkeit: ein Wert jenseits ihres Bereichs waere unendlich
    // und stuende als "inf" in der naechsten Datei. Begrenzt bleibt er
    // unplausibel (die Eingabepruefung meldet ihn) und liest sich wieder so.
    tur = float(qBound(double(-std::numeric_limits<float>::max()), zahl(w, "tur"),
                       double(std::numeric_limits<float>::max())));
    turUser = flag(w, "turUser");
    DaemmungLaengeUser = flag(w, "DaemmungLaengeUser");
    // Fehlt der Schluessel: Lufteintritt am LAS-Kopf (550); unlesbar: 0.
    EintrittLuftIndex = w.contains(QStringLiteral("EintrittLuftIndex")) ? ganzzahl(w, "EintrittLuftIndex") : 550;
    EintrittLuftGitter = flag(w, "EintrittLuftGitter");

    // Die Merkmale folgen aus den Antworten und der Muendungsform; fehlt
    // eines in der Datei, gilt, was daraus folgt. Ein gespeichertes, das
    // widerspricht, bleibt stehen und ist ein Fehler (widersprueche()).
    if (!w.contains(QStringLiteral("istWinddruck1")))
        istWinddruck1 = winddruckNachLage();
    if (!w.contains(QStringLiteral("istWinddruck2")))
        istWinddruck2 = winddruckNachUmgebung();
    if (!w.contains(QStringLiteral("Aufsatz")))
        Aufsatz = istAufsatz(MZetaIndex);

    dickeDaemmschichten();
}

int Schornstein::lageFragen() const
{
    if (!MLage1)
        return 1;
    if (!MLage2)
        return 2;
    if (MLage3)
        return 3;   // steiles Dach: die Fragen 4 bis 6 zaehlen nicht
    if (!MLage4)
        return 4;
    if (!MLage5)
        return 5;
    return 6;
}

bool Schornstein::winddruckNachLage() const
{
    const int k = lageFragen();
    return k == 3 || (k == 6 && MLage6);
}

int Schornstein::umgebungFragen() const
{
    if (!MUmgebung1)
        return 1;
    return MUmgebung2 ? 3 : 2;
}

bool Schornstein::winddruckNachUmgebung() const
{
    return MUmgebung1 && MUmgebung2 && MUmgebung3;
}

QString Schornstein::widersprueche() const
{
    // Die Antworten so, wie die Seite der Schornsteinmuendung sie zeigt: die
    // Frage mit ihrem Text und "ja"/"nein" (nur die gezeigten Fragen); die
    // Anfuehrungszeichen (Guillemets) gibt es auch in Latin-1 (Konsole).
    const auto jaNein = [](bool b) { return b ? tr("ja") : tr("nein"); };
    const auto antworten = [&jaNein](std::initializer_list<std::pair<const char *, bool>> fragen, int gezeigt) {
        QStringList teile;
        int nr = 0;
        for (const auto &f : fragen)
            if (++nr <= gezeigt)
                teile << QStringLiteral("»%1«: %2").arg(tr(f.first), jaNein(f.second));
        return teile.join(QStringLiteral(", "));
    };
    QString text;
    if (istWinddruck1 != winddruckNachLage())
        text += tr("Die gespeicherte Angabe »Winddruck wegen der Lage zum Dach« (%1) widerspricht den Antworten "
                   "zur Lage der Mündung (%2), nach denen %3. Bitte die Antworten auf der Seite "
                   "»Schornsteinmündung« prüfen und neu setzen.\n")
                    .arg(jaNein(istWinddruck1),
                         antworten({{QT_TR_NOOP("Höhe über First (h) weniger als 0,4 m"), MLage1},
                                    {QT_TR_NOOP("Horizontaler Abstand Dach (l) weniger als 2,3 m"), MLage2},
                                    {QT_TR_NOOP("Dachneigung (a) größer 40°"), MLage3},
                                    {QT_TR_NOOP("Dachneigung (a) größer 25°"), MLage4},
                                    {QT_TR_NOOP("Mündung-Verbrennungsluft auf verschiedenen Seiten"), MLage5},
                                    {QT_TR_NOOP("horiz. Abstand Firstspitze (f) mehr als 1,0 m"), MLage6}},
                                   lageFragen()),
                         winddruckNachLage() ? tr("der Winddruck zählt") : tr("kein Winddruck zählt"));
    if (istWinddruck2 != winddruckNachUmgebung())
        text += tr("Die gespeicherte Angabe »Winddruck wegen der Umgebung« (%1) widerspricht den Antworten zur "
                   "Umgebung der Mündung (%2), nach denen %3. Bitte die Antworten auf der Seite "
                   "»Schornsteinmündung« prüfen und neu setzen.\n")
                    .arg(jaNein(istWinddruck2),
                         antworten({{QT_TR_NOOP("Abstand (L) weniger als 15 m"), MUmgebung1},
                                    {QT_TR_NOOP("Winkel (a) größer 30°"), MUmgebung2},
                                    {QT_TR_NOOP("Höhenwinkel (ß) größer 10°"), MUmgebung3}},
                                   umgebungFragen()),
                         winddruckNachUmgebung() ? tr("der Winddruck zählt") : tr("kein Winddruck zählt"));
    if (Aufsatz != istAufsatz(MZetaIndex)) {
        // Die Muendung mit dem Namen der Auswahl: der gespeicherte, sonst der
        // des Katalogs
        QString muendung = MZetaBez.trimmed();
        if (muendung.isEmpty() && MZetaIndex >= 0)
            muendung = WiderstandKatalog::instanz()->widerstand(MZetaIndex).Bezeichnung.trimmed();
        if (muendung.isEmpty())
            muendung = tr("keine gewählt");
        else
            muendung = QStringLiteral("»%1«").arg(muendung);
        text += tr("Die gespeicherte Angabe »Aufsatz ohne Winddruck« (%1) widerspricht der gewählten Gestaltung "
                   "der Mündung (%2), nach der %3. Bitte die Gestaltung der Mündung auf der Seite "
                   "»Schornsteinmündung« neu wählen.\n")
                    .arg(jaNein(Aufsatz), muendung,
                         istAufsatz(MZetaIndex) ? tr("ein Aufsatz den Winddruck aufhebt")
                                                : tr("kein Aufsatz den Winddruck aufhebt"));
    }
    return text;
}

QString Schornstein::bauartText() const
{
    switch (Bauart) {
    case 1: return tr("Schornstein mit Einsatzrohr");
    case 2: return tr("Luft-Abgas-System, Anordnung Luft-/Abgasführung senkrecht konzentrisch, waagerecht getrennt");
    case 3: return tr("Luft-Abgas-System, Anordnung Luft-/Abgasführung senkrecht und waagerecht konzentrisch");
    case 4: return tr("Luft-Abgas-System, Anordnung Luft-/Abgasführung senkrecht nebenliegend, waagerecht getrennt");
    case 5: return tr("Luft-Abgas-System, Anordnung Luft-/Abgasführung senkrecht nebenliegend, waagerecht konzentrisch");
    default: return tr("Herkömmlicher Schornstein");
    }
}

QString Schornstein::hinterlueftungText() const
{
    switch (Hinterlueftung) {
    case 1: return tr("mit Hinterlüftung (Gleichstrom)");
    case 2: return tr("mit Hinterlüftung (Gegenstrom)");
    default: return tr("ohne Hinterlüftung");
    }
}

QString Schornstein::lageText() const
{
    switch (Lage) {
    case 1: return tr("am Gebäude");
    case 2: return tr("im Freien");
    default: return tr("im Gebäude");
    }
}

// Ein NaN-Rand ist nicht erfuellt: jeder Vergleich mit NaN ist falsch.
bool Schornstein::druckBedingungErfuellt() const
{
    return PZMinusPZe >= 0.0 && PZMinusPB >= 0.0;
}

bool Schornstein::temperaturBedingungErfuellt() const
{
    if (!(TiobMinusTg >= 0.0))
        return false;
    if (tirbPruefen || mintiPruefen)
        return TirbMinusTg >= 0.0;
    return true;
}

double Schornstein::dickeDaemmschichten()
{
    daemmDicke = 0.0;
    // Ab der hinterlueftenen Luftschicht zaehlt nichts mehr: was aussen
    // davor liegt, wird von Aussenluft umspuelt.
    const int luftOffen = BaustoffKatalog::instanz()->indexLuftOffen;
    double summeMm = 0.0;
    const QStringList schichten = Daemmschichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &schicht : schichten) {
        bool ok = false;
        const int baustoff = schicht.section(QLatin1Char(':'), 2, 2).toInt(&ok);
        // Ohne Katalog (Nummer 0) gibt es keine offene Luftschicht.
        if (ok && luftOffen > 0 && baustoff == luftOffen)
            break;
        const double dickeMm = schicht.section(QLatin1Char(':'), 1, 1).toDouble(&ok);
        if (ok && std::isfinite(dickeMm))
            summeMm += dickeMm;
    }
    daemmDicke = summeMm / 1000.0;
    return daemmDicke;
}

bool Schornstein::hatKopfdaemmung(const Projekt *projekt) const
{
    if (DaemmungArt == 0 || !(DaemmungLaenge > 0.0) || !(daemmDicke > 0.0))
        return false;
    if (istLuftAbgasSystem(Bauart))
        return false;
    if (Bauart == BauartEinsatzrohr) {
        // Hinterlueftet oder mit Einsatzrohr ueber den Schacht hinaus
        // liegt die Daemmung nicht am Abgas.
        if (Hinterlueftung > 0)
            return false;
        if (Projekt::oder(projekt).schEinsatzrohr.istUeberSchacht(projekt))
            return false;
    }
    return true;
}

void Schornstein::ersetzePlatzhalter(QString &text) const
{
    const Projekt *p = Projekt::instanz();
    const bool rauchsaugerEinsetzbar = p->vorhandenRS && p->rsAuslegung.Einsetzbar;
    ersetzePlatzhalter(text, rauchsaugerEinsetzbar);
}

QString Schornstein::temperaturGrenze(const Projekt &projekt) const
{
    if (FUWahl)
        return tr("Eisbildung");
    if (projekt.typ == Projekt::TypGrundofen15544)
        return tr("Grenze %1 °C nach DIN EN 15544").arg(komma(tg, 1));
    return tr("Taupunkt");
}

double Schornstein::saugerZugabe(const Projekt &projekt, bool rauchsaugerEinsetzbar) const
{
    const bool ueberdruck = projekt.typ == Projekt::TypDatenbank && projekt.waermeerzeuger.ueberdruck;
    if (!rauchsaugerEinsetzbar || ueberdruck || PZMinusPZe >= 0.0 || !std::isfinite(PZMinusPZe))
        return 0.0;
    const RSAuslegung &rs = projekt.rsAuslegung;
    // Zugbedarf = P_Ze - P_Z + P_DK
    const double pdk = rs.DrosselKlappe ? rs.Zugbedarf + PZMinusPZe : 0.0;
    const double zugabe = rs.Foerderdruck - pdk;
    return std::isfinite(zugabe) ? zugabe : 0.0;
}

QString Schornstein::zugMitSauger(const Projekt &projekt, bool rauchsaugerEinsetzbar) const
{
    const bool ueberdruck = projekt.typ == Projekt::TypDatenbank && projekt.waermeerzeuger.ueberdruck;
    if (ueberdruck)
        return QStringLiteral("P<sub>ZOe</sub>");
    if (saugerZugabe(projekt, rauchsaugerEinsetzbar) == 0.0)
        return QStringLiteral("P<sub>Z</sub>");
    return projekt.rsAuslegung.DrosselKlappe ? QStringLiteral("P<sub>Z</sub> + P<sub>V</sub> − P<sub>DK</sub>")
                                             : QStringLiteral("P<sub>Z</sub> + P<sub>V</sub>");
}

void Schornstein::ersetzePlatzhalter(QString &text, bool rauchsaugerEinsetzbar, bool gerechnet) const
{
    using Vorlage::wertSetzen;
    Projekt *projekt = Projekt::instanz();

    QString bauart = bauartText();
    if (Bauart == BauartEinsatzrohr)
        bauart += QStringLiteral(", ") + hinterlueftungText();
    wertSetzen(text, QStringLiteral("%KzBauart%"), bauart);
    wertSetzen(text, QStringLiteral("%KzLage%"), lageText());

    const bool ueberdruck = projekt->typ == Projekt::TypDatenbank && projekt->waermeerzeuger.ueberdruck;
    wertSetzen(text, QStringLiteral("%KzBetrieb%"),
               (ueberdruck ? tr("Überdruck, ") : tr("Unterdruck, "))
                   + (FUWahl ? tr("feucht") : tr("trocken")));

    QString muendung;
    if (MZetaIndex < 0)
        muendung = tr("Offene Mündung");
    else if (MZetaWert <= 0.0)
        muendung = Vorlage::htmlText(MZetaBez);
    else
        muendung = tr("%1, Zeta %2").arg(Vorlage::htmlText(MZetaBez), komma(MZetaWert, 2));
    wertSetzen(text, QStringLiteral("%schMZeta%"), muendung);

    // Ein Eintrag, den der Katalog nicht kennt, hat keinen Namen.
    QString eintritt = Vorlage::htmlText(WiderstandKatalog::instanz()->widerstand(Eintritt).Bezeichnung);
    if (Eintritt == 40)
        eintritt += tr(", Winkel %1°").arg(zahlAnzeige(Winkel));
    // Den Widerstand der Einfuehrung bildet die Rechnung
    eintritt += tr(", Zeta %1").arg(gerechnet ? komma(EintrittZeta, 3) : tr("nicht berechnet"));
    wertSetzen(text, QStringLiteral("%schEintrittZeta%"), eintritt);

    wertSetzen(text, QStringLiteral("%schPZ%"), zwei(PZ));
    wertSetzen(text, QStringLiteral("%schPZe%"), zwei(PZe));
    wertSetzen(text, QStringLiteral("%schtiob%"), komma(tiob, 2));
    wertSetzen(text, QStringLiteral("%schtg%"), komma(tg, 2));
    wertSetzen(text, QStringLiteral("%TiobMinusTg%"), zwei(TiobMinusTg));
    // Ein Rauchsauger hilft dem Zug, nicht gegen Taupunkt oder Eisbildung:
    // die Temperaturbedingungen bleiben ohne ihn.
    wertSetzen(text, QStringLiteral("%TiobTgText%"), bedingungText(TiobMinusTg));

    const bool kopf = hatKopfdaemmung();
    blockBedingung(text, "%KopfdaemmungPruefen%", kopf);
    if (kopf)
        wertSetzen(text, QStringLiteral("%seDaemmschichten%"), aufbauTextHtml(Daemmschichten, QStringLiteral(" + ")));

    blockBedingung(text, "%TirbPruefen%", tirbPruefen);
    if (tirbPruefen)
        wertSetzen(text, QStringLiteral("%schtirb%"), komma(tirb, 2));

    blockBedingung(text, "%TirbPruefen1%", mintiPruefen);
    if (mintiPruefen)
        wertSetzen(text, QStringLiteral("%schminti%"), komma(minti, 2));

    const bool zweiteTemperatur = tirbPruefen || mintiPruefen;
    // Wo die zweite Temperaturbedingung gilt, fuer den Schlusssatz
    wertSetzen(text, QStringLiteral("%TirbOrt%"),
               mintiPruefen ? tr("an der kältesten Stelle entlang des Schornsteins")
                            : tr("am unteren Ende der Kopfdämmung"));
    blockBedingung(text, "%TirbPruefenErg%", zweiteTemperatur);
    if (zweiteTemperatur) {
        wertSetzen(text, QStringLiteral("%TirbMinusTg%"), zwei(TirbMinusTg));
        wertSetzen(text, QStringLiteral("%TirbTgText%"), bedingungText(TirbMinusTg));
    }

    // Je System, das die Anlage nach seiner Kennzeichnung ausschliesst, eine
    // Zeile der Ergebnistabelle mit seinen Gruenden, und der Satz dazu
    Vorlage::blockWiederholen(text, QStringLiteral("%EignungZeile%"), nichtGeeignet.size(),
                              [this](QString &zeile, int i) {
                                  const Systemeignung::Befund &b = nichtGeeignet.at(i);
                                  wertSetzen(zeile, QStringLiteral("%EignungSystem%"),
                                             Vorlage::htmlText(b.teil() + QStringLiteral(": ") + b.system));
                                  wertSetzen(zeile, QStringLiteral("%EignungGruende%"),
                                             Vorlage::htmlText(b.gruende.join(QStringLiteral("; "))));
                              });
    blockBedingung(text, "%EignungPruefen%", !nichtGeeignet.isEmpty());

    const bool wind = gerechnet && PL > 0.0;
    blockBedingung(text, "%WinddruckPruefen%", wind);
    if (wind)
        wertSetzen(text, QStringLiteral("%schPL%"), tr("%1 Pa").arg(zwei(PL)));

    // Rettet ein einsetzbarer Rauchsauger die Druckbedingung, steht die
    // Bedingung da, die haelt, mit seinem Foerderdruck P_V (und dem Verlust
    // der Drosselklappe P_DK) und ihrem Wert: nachzurechnen aus P_Z, P_V
    // und P_Ze des Ausdrucks. Das Urteil folgt der gedruckten Zahl.
    const double zugabe = saugerZugabe(*projekt, rauchsaugerEinsetzbar);
    const bool mitSauger = zugabe != 0.0;
    const QString zug = zugMitSauger(*projekt, rauchsaugerEinsetzbar);
    wertSetzen(text, QStringLiteral("%PZPZeBez%"),
               mitSauger ? tr("Druckbedingung mit Rauchsauger %1 − P<sub>Ze</sub> ≥ 0").arg(zug)
                         : tr("Druckbedingung P<sub>Z</sub> − P<sub>Ze</sub> ≥ 0"));
    wertSetzen(text, QStringLiteral("%PZMinusPZe%"), zwei(PZMinusPZe + zugabe));
    wertSetzen(text, QStringLiteral("%PZPZeText%"), bedingungText(PZMinusPZe + zugabe, mitSauger));
    // P_Z - P_B bekommt den Sauger nur, wenn sie ihn braucht
    const double zugabeB = PZMinusPB < 0.0 ? zugabe : 0.0;
    wertSetzen(text, QStringLiteral("%PZMinusPB%"), zwei(PZMinusPB + zugabeB));
    wertSetzen(text, QStringLiteral("%PZPBText%"),
               bedingungText(PZMinusPB + zugabeB, zugabeB != 0.0));
    // P_V beim Abgasvolumenstrom des Arbeitspunkts, so benannt wie im
    // Diagramm des Saugers
    blockBedingung(text, "%RSPVPruefen%", mitSauger);
    if (mitSauger) {
        wertSetzen(text, QStringLiteral("%RSPV%"), zwei(projekt->rsAuslegung.Foerderdruck));
        wertSetzen(text, QStringLiteral("%RSPVMenge%"), zahlTextKomma(projekt->rsAuslegung.Abgasmenge, 1, 1));
    }
    const bool drossel = mitSauger && projekt->rsAuslegung.DrosselKlappe;
    blockBedingung(text, "%RSPDKPruefen%", drossel);
    if (drossel)
        wertSetzen(text, QStringLiteral("%RSPDK%"), zwei(projekt->rsAuslegung.Foerderdruck - zugabe));

    const QString temperaturBedingung = temperaturGrenze(*projekt);
    wertSetzen(text, QStringLiteral("%Temp1Bed%"), temperaturBedingung);
    wertSetzen(text, QStringLiteral("%Temp2Bed%"), temperaturBedingung);

    // Aussenluft der Temperaturbedingung: die Luft an der Muendung des Laufs
    // (nach Hinterlueftung und Laenge im Freien gewaehlt)
    if (!gerechnet)
        wertSetzen(text, QStringLiteral("%schtuo% °C"), tr("nicht berechnet"));
    wertSetzen(text, QStringLiteral("%schtuo%"), komma(double(tuo), 2));
    // Woher die Grenztemperatur kommt; Taupunkt und Saeuretaupunkterhoehung
    // rechnet der Lauf nur bei trockener Betriebsweise und nicht fuer den
    // Grundofen nach DIN EN 15544.
    const bool taupunkt = !FUWahl && projekt->typ != Projekt::TypGrundofen15544;
    QString grenze;
    if (FUWahl)
        grenze = tr("Eisbildung bei feuchter Betriebsweise: T<sub>g</sub> = 0 °C");
    else if (!taupunkt)
        grenze = tr("Grundofen nach DIN EN 15544: T<sub>g</sub> = 45 °C");
    else
        grenze = tr("T<sub>g</sub> = T<sub>p</sub> + T<sub>sp</sub> = %1 °C + %2 K").arg(komma(tp, 2), zwei(tsp));
    wertSetzen(text, QStringLiteral("%schtgText%"), grenze);
    blockBedingung(text, "%TaupunktPruefen%", taupunkt);
}

void Schornstein::ersetzeErgebnisPlatzhalter(QString &text, bool gerechnet) const
{
    using Vorlage::wertSetzen;
    const Projekt *p = Projekt::instanz();
    ersetzePlatzhalter(text, p->vorhandenRS && p->rsAuslegung.Einsetzbar, gerechnet);

    wertSetzen(text, QStringLiteral("%schkoAlphaA%"), komma(alphaA, 3));
    wertSetzen(text, QStringLiteral("%schkob%"), komma(kob, 3));
    wertSetzen(text, QStringLiteral("%schtob%"), komma(tob, 2));
    wertSetzen(text, QStringLiteral("%schtp%"), komma(tp, 2));
    wertSetzen(text, QStringLiteral("%schtsp%"), zwei(tsp));

    if (hatKopfdaemmung())
        wertSetzen(text, QStringLiteral("%schDaemmungWdW%"), komma(DaemmungWdW, 3));

    if (tirbPruefen) {
        wertSetzen(text, QStringLiteral("%schtur%"), komma(double(tur), 1));
        wertSetzen(text, QStringLiteral("%schAlphaAussenVor%"), komma(alphaAussenVor, 3));
        wertSetzen(text, QStringLiteral("%schkb%"), komma(kb, 3));
        wertSetzen(text, QStringLiteral("%schtrb%"), komma(trb, 2));
    }

    switch (Lage) {
    case 0:
        blockBedingung(text, "%LagePruefen%", false);
        blockBedingung(text, "%VerkleidungPruefen%", false);
        return;
    case 1: {
        blockBedingung(text, "%LagePruefen%", true);
        blockBedingung(text, "%VerkleidungPruefen%", true);
        // Die Eingabe bietet nur ein-, zwei- und dreiseitig; anderes bleibt leer.
        QString kontakt;
        switch (Kontakt) {
        case 0: kontakt = tr("einseitig"); break;
        case 1: kontakt = tr("zweiseitig"); break;
        case 2: kontakt = tr("dreiseitig"); break;
        default: break;
        }
        wertSetzen(text, QStringLiteral("%schKontakt%"), kontakt);
        wertSetzen(text, QStringLiteral("%schAntUeberTraufe%"), komma(AntUeberTraufe, 1));
        break;
    }
    default:
        // Im Freien (und jeder andere Wert)
        blockBedingung(text, "%LagePruefen%", false);
        blockBedingung(text, "%VerkleidungPruefen%", true);
        break;
    }
    wertSetzen(text, QStringLiteral("%schVerkleidung%"), Verkleidung ? tr("vorhanden") : tr("nicht vorhanden"));
}

// ---------------------------------------------------------------------------
// SchAbschnitt
// ---------------------------------------------------------------------------

SchAbschnitt::SchAbschnitt()
    : Leitung()
    , tuRechnung(0.0f)
    , AlphaVerkleidung(0.0)
    , t_iob(0.0)
    , uDruck(0.0)
{
    art = ArtSchornstein;
    Rauhigkeit = 4;
    WdW = 0.65;
    MantelDicke = 0.1;
    Seite1 = 0.0;
    ergebnisseZuruecksetzen();
    tuRechnung = tu;
}

double SchAbschnitt::summeZeta(const Projekt *lauf) const
{
    const Projekt *projekt = &Projekt::oder(lauf);
    double summe = Leitung::summeZeta();
    // Einfuehrung im untersten, Muendung im obersten Abschnitt; ein
    // einziger Abschnitt bekommt beides.
    if (nummer == 0)
        summe += projekt->schornstein.EintrittZeta;
    if (nummer == projekt->anzSchAbsch - 1)
        summe += projekt->schornstein.MZetaWert;
    return summe;
}

bool SchAbschnitt::pruefen(const Projekt *projekt)
{
    const bool fehler = Leitung::pruefen(projekt);
    if (Hoehe == 0.0) {
        fehlerText += QCoreApplication::translate("Schornstein", "die wirksame Höhe fehlt\n");
        return true;
    }
    return fehler;
}

void SchAbschnitt::ersetzePlatzhalter(QString &text, bool gerechnet) const
{
    // Die Summe der Widerstaende mit Einfuehrung und Muendung, wie der
    // Abschnitt sie auflistet und die Rechnung sie zaehlt
    if (gerechnet)
        Vorlage::wertSetzen(text, QStringLiteral("%ltgSumZeta%"), komma(summeZeta(), 3));
    Leitung::ersetzePlatzhalter(text, gerechnet);
    Vorlage::wertSetzen(text, QStringLiteral("%scht_iob%"), komma(t_iob, 2));
    // uDruck = P_H - P_R: Unterdruck (Zug) am Austritt; im Ueberdruckbetrieb
    // steht dort der Ueberdruck -uDruck.
    Vorlage::wertSetzen(text, QStringLiteral("%schudruc%"), komma(uDruck, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%schueberdruc%"), komma(-uDruck, 2));
}
