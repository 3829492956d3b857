#include "ausdruck/nachweise.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <memory>

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/rauchsaugerzustand.h"
#include "ausdruck/ausdruck.h"
#include "ausdruck/verbrennungsluft.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "ofenrechnung/ableitbedingungen.h"
#include "ofenrechnung/berechnungfst.h"

namespace Nachweise {

// Die Rechnung, nach der die Dokumente urteilen: die Abgasanlage (mit der
// Feuerstaette) an einer Kopie des Projekts neu gerechnet. So zaehlt, was
// das Projekt jetzt sagt, nie ein Ergebnis, das eine fruehere Rechnung
// stehen liess (nach einer Rechnung, die stehen bleibt, gelten die
// gespeicherten Werte nicht, und "0 >= 0" hiesse erfuellt).
struct Rechnung
{
    std::shared_ptr<const Projekt> kopie;
    bool gerechnet = false;
};

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Nachweise)
};

// Druecke und Temperaturdifferenzen wie in der Ergebnistabelle der Nachweise
// und auf der Ergebnisseite: immer zwei Nachkommastellen
QString pa(double x)
{
    return zahlTextKomma(x, 2, 2) + QStringLiteral(" Pa");
}

QString kelvin(double x)
{
    return zahlTextKomma(x, 2, 2) + QStringLiteral(" K");
}

bool ueberdruck(const Projekt &p)
{
    return p.ueberdruckGeraet();
}

bool saugerEinsetzbar(const Projekt &p)
{
    return p.vorhandenRS && p.rsAuslegung.Einsetzbar;
}

QString saugerName(const Projekt &p)
{
    const Rauchsauger &r = p.rsAuslegung.gewaehlterRauchsauger;
    return (r.Hersteller.trimmed() + QLatin1Char(' ') + r.typText().trimmed()).trimmed();
}

} // namespace

// Die eine Rechnung eines Dokuments (EinmalRechnen)
struct EinmalRechnen::Stand
{
    const Projekt *projekt = nullptr;
    Stand *aussen = nullptr;
    bool gerechnet = false;
    Rechnung rechnung;
};

namespace {

thread_local EinmalRechnen::Stand *einmal = nullptr;
// Zahl der Rechnungen (anzahlRechnungen)
thread_local int rechnungen = 0;

Rechnung neuRechnen(const Projekt &p);

Rechnung rechnen(const Projekt &p)
{
    // Der aeusserste Stand desselben Projekts: ein Dokument im Dokument
    // rechnet nicht noch einmal
    EinmalRechnen::Stand *s = nullptr;
    for (EinmalRechnen::Stand *t = einmal; t; t = t->aussen)
        if (t->projekt == &p)
            s = t;
    if (!s)
        return neuRechnen(p);
    if (!s->gerechnet) {
        s->rechnung = neuRechnen(p);
        s->gerechnet = true;
    }
    return s->rechnung;
}

Rechnung neuRechnen(const Projekt &p)
{
    ++rechnungen;
    Rechnung r;
    const Meldung::Stille still;   // gemeldet wird auf der Seite, nicht hier
    const auto kopie = std::make_shared<Projekt>(p);
    // Auch was ueber das Projekt des Prozesses rechnet, rechnet auf der Kopie
    ProjektWaechter waechter(*kopie);
    BerechnungFST fstRechnung;
    Berechnung13384 rechnung(fstRechnung);
    r.gerechnet = rechnung.berechnen(0, *kopie) && kopie->fehlerListe.isEmpty();
    r.kopie = kopie;
    return r;
}

// Zeichenreferenzen einer Meldung ("&deg;", "&#8722;") als ihr Zeichen
QString zeichenAusReferenzen(QString text)
{
    static const QRegularExpression referenz(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|[A-Za-z]+);"));
    static const QHash<QString, QString> namen = {
        {QStringLiteral("nbsp"), QStringLiteral(" ")},  {QStringLiteral("deg"), QStringLiteral("°")},
        {QStringLiteral("lt"), QStringLiteral("<")},    {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")}, {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("auml"), QStringLiteral("ä")},  {QStringLiteral("ouml"), QStringLiteral("ö")},
        {QStringLiteral("uuml"), QStringLiteral("ü")},  {QStringLiteral("Auml"), QStringLiteral("Ä")},
        {QStringLiteral("Ouml"), QStringLiteral("Ö")},  {QStringLiteral("Uuml"), QStringLiteral("Ü")},
        {QStringLiteral("szlig"), QStringLiteral("ß")}, {QStringLiteral("sup2"), QStringLiteral("²")},
        {QStringLiteral("sup3"), QStringLiteral("³")},  {QStringLiteral("minus"), QStringLiteral("−")}};
    QString aus;
    int bis = 0;
    auto it = referenz.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString zeichen = m.captured(0);   // unbekannt: bleibt stehen
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x")) ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok);
            if (ok && code > 0 && code < 0x10000)
                zeichen = QString(QChar(code));
        } else if (namen.contains(name)) {
            zeichen = namen.value(name);
        }
        aus += text.mid(bis, m.capturedStart() - bis) + zeichen;
        bis = m.capturedEnd();
    }
    return aus + text.mid(bis);
}

// Leerraum zu einem Leerzeichen zusammengefasst, am Rand keiner; das
// geschuetzte Leerzeichen zwischen den Ziffern einer Zahl ("999 999,99")
// bleibt, so bricht sie im Ausdruck nicht
QString leerraumZusammengefasst(const QString &text)
{
    QString aus;
    bool leer = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool inZahl = c == QChar(QChar::Nbsp) && i > 0 && text.at(i - 1).isDigit() && i + 1 < text.size()
                            && text.at(i + 1).isDigit();
        if (c.isSpace() && !inZahl) {
            leer = true;
            continue;
        }
        if (leer && !aus.isEmpty())
            aus += QLatin1Char(' ');
        leer = false;
        aus += c;
    }
    return aus;
}

// Kategorie eines Eintrags der Fehlerliste ("Teil#Kategorie#Index")
int kategorie(const QString &eintrag)
{
    const QStringList kopf = eintrag.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('#'));
    bool ok = false;
    const int k = kopf.size() >= 3 ? kopf.at(1).trimmed().toInt(&ok) : -1;
    return ok ? k : -1;
}

// Feuerstaetten, die ihre eigene Rechnung haben (DIN EN 15544, TR OL)
bool eigeneRechnung(const Projekt &p)
{
    switch (p.typ) {
    case Projekt::TypWarmluftofen:
    case Projekt::TypGrundofen:
    case Projekt::TypGrundofen15544:
    case Projekt::TypBackofen:
    case Projekt::TypHerd:
        return true;
    default:
        return false;
    }
}

// Die Grenze der Temperaturbedingung, wie der Nachweis sie nennt
QString grenze(const Projekt &p)
{
    return p.schornstein.temperaturGrenze(p);
}

// Die Feuerstaette mit eigener Rechnung, die an einer Eingabe stehen
// bleibt
QString feuerstaette(const Projekt &p, const Rechnung &r)
{
    if (!eigeneRechnung(p))
        return QString();
    for (const QString &eintrag : qAsConst(r.kopie->fehlerListe))
        if (kategorie(eintrag) == 1)
            return (p.typ == Projekt::TypGrundofen15544
                        ? Text::tr("Nachweis der Feuerstätte nach DIN EN 15544 nicht geführt: %1")
                        : Text::tr("Nachweis der Feuerstätte nach den Fachregeln (TR OL) nicht geführt: %1"))
                .arg(fehlerGrund(eintrag));
    return QString();
}

// Die Bedingungen der Abgasanlage, die nicht erfuellt sind, oder warum sie
// nicht gerechnet ist
QString abgasanlage(const Rechnung &r)
{
    const Projekt &p = *r.kopie;
    if (!r.gerechnet) {
        const QString grund = p.fehlerListe.isEmpty() ? QString() : fehlerGrund(p.fehlerListe.first());
        return grund.isEmpty() ? Text::tr("Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: sie lässt "
                                          "sich mit diesen Angaben nicht berechnen")
                               : Text::tr("Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: %1").arg(grund);
    }
    const Schornstein &s = p.schornstein;
    const bool ueber = ueberdruck(p);
    const double zugabe = s.saugerZugabe(p, saugerEinsetzbar(p));
    QStringList teile;
    const double pzpze = s.PZMinusPZe + zugabe;
    if (!(pzpze >= 0.0)) {
        // Mit dem Foerderdruck eines einsetzbaren Saugers heisst sie wie im
        // Kurzausdruck
        const QString mitSauger = p.rsAuslegung.DrosselKlappe ? Text::tr("PZ + PV − PDK − PZe")
                                                              : Text::tr("PZ + PV − PZe");
        QString t = ueber            ? Text::tr("Druckbedingung (Überdruck) PZOe − PZO = %1 < 0").arg(pa(pzpze))
                    : zugabe != 0.0 ? Text::tr("Druckbedingung mit Rauchsauger %1 = %2 < 0").arg(mitSauger, pa(pzpze))
                                    : Text::tr("Druckbedingung PZ − PZe = %1 < 0").arg(pa(pzpze));
        // Ein Sauger, der nicht einsetzbar ist, rettet sie nicht
        if (RauchsaugerZustand::ermitteln(p, true).art == RauchsaugerZustand::NichtEinsetzbar
            && !saugerName(p).isEmpty())
            t += Text::tr(" (der Rauchsauger %1 ist nicht einsetzbar)").arg(saugerName(p));
        teile << t;
    }
    const double zugabeB = s.PZMinusPB < 0.0 ? zugabe : 0.0;
    const double pzpb = s.PZMinusPB + zugabeB;
    if (!(pzpb >= 0.0))
        teile << (ueber             ? Text::tr("Druckbedingung (Überdruck) PZOe − PB = %1 < 0").arg(pa(pzpb))
                  : zugabeB != 0.0 ? Text::tr("Druckbedingung PZ + PV − PB = %1 < 0").arg(pa(pzpb))
                                   : Text::tr("Druckbedingung PZ − PB = %1 < 0").arg(pa(pzpb)));
    if (!(s.TiobMinusTg >= 0.0))
        teile << Text::tr("Temperaturbedingung Tiob − Tg (%1) = %2 < 0").arg(grenze(p), kelvin(s.TiobMinusTg));
    if ((s.tirbPruefen || s.mintiPruefen) && !(s.TirbMinusTg >= 0.0))
        teile << Text::tr("Temperaturbedingung Tirb − Tg (%1) = %2 < 0").arg(grenze(p), kelvin(s.TirbMinusTg));
    if (teile.isEmpty())
        return QString();
    return Text::tr("Nachweis der Abgasanlage nach DIN EN 13384-1 NICHT erfüllt: %1")
        .arg(teile.join(QStringLiteral("; ")));
}

// Die Temperatur der Anbauwand, wie Seite, Ergebnisseite und Ausdrucke sie
// beurteilen (ist sie in dieser Sitzung nicht gerechnet, rechnet eine Kopie
// sie aus ihren Schichten; das Projekt bleibt)
QString anbauwand(const Projekt &p)
{
    if (p.anbauWandVorhanden == 0)
        return QString();
    const AnbauWandUrteil u = p.anbauWand.urteilGerechnet();
    return u.erfuellt() ? QString() : u.satz();
}

// Die Ableitbedingungen der Muendung nach den Angaben des Projekts
QString ableitbedingungen(const Projekt &p)
{
    if (!festerBrennstoff(p))
        return QString();
    const BImSchVDaten &b = p.bimschv;
    Ableitbedingungen::Eingaben e;
    e.neu = b.AB_NeuAb2022;
    e.dachform = b.Dachform;
    e.alpha = b.AB_Dachneigung;
    e.alpha1 = b.AB_Dachneigung1;
    e.b = b.dachbreite();
    e.Af = b.AB_AbstandFrist;
    e.Hud = b.AB_AbstandDach;
    e.zvsk = b.ZVSKPasus;
    // Wie der Dialog: die Leistung der Feuerstaette geht vor, wenn es eine gibt
    e.QN = p.nennwaermeleistung() > 0.0 ? p.nennwaermeleistung() : b.AB_QN;
    const Ableitbedingungen::Ergebnis r = Ableitbedingungen::berechne(e);
    if (!r.eingabenGueltig)
        return Text::tr("Ableitbedingungen der Mündung (§19 1. BImSchV) nicht nachgewiesen: die Angaben zu Dach "
                        "und Mündung sind unvollständig");
    QStringList nicht;
    if (r.firstnahSichtbar && !r.bed1)
        nicht << Text::tr("Bedingung 1 (firstnah)");
    if (r.firstnahSichtbar && !r.bed2)
        nicht << Text::tr("Bedingung 2 (firstnah)");
    if (!r.bed3)
        nicht << Text::tr("Bedingung 3 (Höhe über First oder Abstand zur Dachfläche)");
    if (r.vdiSichtbar && !r.bedVDI)
        nicht << Text::tr("Mindesthöhe über Dach nach VDI 3781 Blatt 4 (%1 m)")
                     .arg(zahlTextKomma(r.zusatzWert, 2, 0));
    if (nicht.isEmpty())
        return QString();
    return Text::tr("Ableitbedingungen der Mündung (§19 1. BImSchV) NICHT erfüllt: %1")
        .arg(nicht.join(QStringLiteral(", ")));
}

} // namespace

bool festerBrennstoff(const Projekt &p)
{
    // Brennstoffindex ab 11: Holz, Pellets, Koks, Kohle
    return istFestbrennstoff(p.feuerstaette.Brennstoff);
}

bool fachregelnTrol(const Projekt &p)
{
    return p.typ != Projekt::TypDatenbank || festerBrennstoff(p);
}

QString fehlerGrund(const QString &eintrag)
{
    const QString bereich = eintrag.section(QLatin1Char('#'), 0, 0).trimmed();
    QString satz = eintrag.section(QLatin1Char('\n'), 1, 1, QString::SectionSkipEmpty);
    // Markierungen einer Seite ("<br>", "<li>") werden Leerzeichen,
    // Zeichenreferenzen ihr Zeichen
    static const QRegularExpression markierung(QStringLiteral("<[^>]*>"));
    satz.replace(markierung, QStringLiteral(" "));
    if (satz.contains(QLatin1Char('&')))
        satz = zeichenAusReferenzen(satz);
    satz = leerraumZusammengefasst(satz);
    if (bereich.isEmpty())
        return satz;
    if (satz.isEmpty())
        return bereich;
    // "Innenrohr passt nicht …" setzt den Teil fort; "die wirksame Höhe ist
    // …" ist ein eigener Satz nach dem Teil
    static const QRegularExpression eigenerSatz(
        QStringLiteral("^(der|die|das|den|dem|des|ein|eine|einer|eines|es|kein|keine|im|am)\\b"));
    const bool fortsetzung = satz.at(0).isLower() && !eigenerSatz.match(satz).hasMatch();
    return fortsetzung ? bereich + QLatin1Char(' ') + satz : bereich + QStringLiteral(": ") + satz;
}

EinmalRechnen::EinmalRechnen(const Projekt &projekt)
    : stand(std::make_unique<Stand>())
{
    stand->projekt = &projekt;
    stand->aussen = einmal;
    einmal = stand.get();
}

EinmalRechnen::~EinmalRechnen()
{
    einmal = stand->aussen;
}

bool abgasGerechnet(const Projekt &p)
{
    return rechnen(p).gerechnet;
}

QString abgasNichtGefuehrt(const Projekt &p)
{
    const Rechnung r = rechnen(p);
    return r.gerechnet ? QString() : abgasanlage(r);
}

std::shared_ptr<const Projekt> gerechneteKopie(const Projekt &p)
{
    const Rechnung r = rechnen(p);
    return r.gerechnet ? r.kopie : nullptr;
}

bool feuerstaetteGerechnet(const Projekt &p)
{
    return feuerstaetteNichtGefuehrt(p).isEmpty();
}

QString feuerstaetteNichtGefuehrt(const Projekt &p)
{
    return eigeneRechnung(p) ? feuerstaette(p, rechnen(p)) : QString();
}

int anzahlRechnungen()
{
    return rechnungen;
}

QStringList fehlende(const Projekt &p)
{
    const Rechnung r = rechnen(p);
    QStringList liste;
    const QString abgas = abgasanlage(r);
    if (!abgas.isEmpty())
        liste << abgas;
    // Jedes System, das die Anlage nach seiner Kennzeichnung ausschliesst,
    // mit Teil, Kennzeichnung und Grund
    if (r.gerechnet)
        for (const Systemeignung::Befund &b : qAsConst(r.kopie->schornstein.nichtGeeignet))
            liste << b.text();
    for (const QString &satz : {feuerstaette(p, r), Verbrennungsluft::fehlenderNachweis(p), anbauwand(p),
                                ableitbedingungen(p)})
        if (!satz.isEmpty())
            liste << satz;
    return liste;
}

QString rauchsauger(const Projekt &projekt)
{
    const Rechnung r = rechnen(projekt);
    // Bleibt die Rechnung stehen, stehen die Bauteile als nicht berechnet da
    if (!r.gerechnet)
        return Ausdruck::bauteileSatz(projekt, false);
    const Projekt &p = *r.kopie;
    const Schornstein &s = p.schornstein;
    const double zugabe = s.saugerZugabe(p, saugerEinsetzbar(p));
    // Jedes zusaetzliche Bauteil mit seinem Zustand, auch ohne Sauger, der
    // rettet; rettet er, nennt der Satz davor die Bedingungen
    const bool rettet = RauchsaugerZustand::ermitteln(p, true).art == RauchsaugerZustand::Wirksam;
    const QString bauteile = Ausdruck::bauteileSatz(p, true, rettet);
    if (!rettet)
        return bauteile;
    // Jede Druckbedingung, die erst mit dem Sauger haelt, mit beiden Werten
    QStringList bedingungen;
    const QString mitSauger = p.rsAuslegung.DrosselKlappe ? Text::tr("PZ + PV − PDK") : Text::tr("PZ + PV");
    bedingungen << Text::tr("%1 − PZe = %2 (ohne Rauchsauger PZ − PZe = %3)")
                       .arg(mitSauger, pa(s.PZMinusPZe + zugabe), pa(s.PZMinusPZe));
    if (s.PZMinusPB < 0.0 && s.PZMinusPB + zugabe >= 0.0)
        bedingungen << Text::tr("%1 − PB = %2 (ohne Rauchsauger PZ − PB = %3)")
                           .arg(mitSauger, pa(s.PZMinusPB + zugabe), pa(s.PZMinusPB));
    return (bedingungen.size() > 1
                ? Text::tr("Die Druckbedingungen der Abgasanlage sind nur mit dem Rauchsauger %1 erfüllt: %2.")
                : Text::tr("Die Druckbedingung der Abgasanlage ist nur mit dem Rauchsauger %1 erfüllt: %2."))
        .arg(saugerName(p), bedingungen.join(QStringLiteral("; ")))
           + (bauteile.isEmpty() ? QString() : QLatin1Char(' ') + bauteile);
}

QString teillast(const Projekt &p)
{
    if (!p.teillastGerechnet())
        return QString();
    const Waermeerzeuger &we = p.waermeerzeuger;
    const QString kleinste = we.QN[1] > 0.0 ? Text::tr("kleinste Wärmeleistung %1 kW, ").arg(zahlTextKomma(we.QN[1], 1, 0))
                                            : QString();
    const QString nenn = p.nennwaermeleistung() > 0.0
                             ? Text::tr("bei Nennwärmeleistung %1 kW: ").arg(zahlTextKomma(p.nennwaermeleistung(), 1, 0))
                             : Text::tr("bei Volllast: ");
    return Text::tr("Berechnet im Betriebsfall Teillast: %1Abgaswerte %2 (%3%4).")
        .arg(kleinste, we.abgaswerteTripel(1), nenn, we.abgaswerteTripel(we.nennFall()));
}

QString Leistung::zahl() const
{
    return zahlTextKomma(kW, 1, 0) + QStringLiteral(" kW");
}

Leistung nennwaermeleistung(const Projekt &p)
{
    Leistung l;
    l.kW = p.nennwaermeleistung();
    const Waermeerzeuger &we = p.waermeerzeuger;
    switch (p.typ) {
    case Projekt::TypDatenbank:
        l.grundlage = Text::tr("Herstellerangabe der Feuerstätte");
        break;
    case Projekt::TypWarmluftofen:
        if (we.keinkz) {
            l.grundlage = Text::tr("Herstellerangabe des Heizeinsatzes");
        } else {
            // Anteil des Heizeinsatzes mit Nachheizflaeche und die Leistung
            // von Heizgasrohren und Zuegen, wie die Rechnung sie addiert
            const double qhe = we.QHE[we.fall()];
            l.zusammengesetzt = true;
            l.grundlage = Text::tr("Heizeinsatz QHE %1 kW + Heizgasrohre und Nachheizfläche %2 kW")
                              .arg(zahlTextKomma(qhe, 1, 0), zahlTextKomma(l.kW - qhe, 1, 0));
        }
        break;
    case Projekt::TypGrundofen15544:
        l.grundlage = Text::tr("Bemessung nach DIN EN 15544");
        break;
    default:
        l.grundlage = Text::tr("Bemessung nach den Fachregeln (TR OL)");
        break;
    }
    return l;
}

} // namespace Nachweise
