#include "abgasrechnung/systemeignung.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <cmath>

#include "abgasrechnung/fstoptimierung.h"
#include "datenbank/systemedatenbank.h"
#include "datensaetze/waermeerzeuger.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"

namespace Systemeignung {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Systemeignung)
};

enum Teil { Verbindungsstueck, Schornstein, Einsatzrohr };

// Ein Abschnitt mit einem System der Datenbank und der hoechste Ueberdruck,
// den die Rechnung in ihm ergibt. Die Namen zeigen in das Projekt: der Kopf
// fuer die Fehlerliste entsteht erst mit einem Befund (die Eignung laeuft
// in jeder Rechnung mit).
struct Stelle
{
    Teil teil;
    int index;   // Abschnitt; beim Einsatzrohr der Rohrabschnitt, -1 fuer das eine Rohr
    const QString *hersteller;
    const QString *typ;
    double ueberdruck;   // Pa
};
using Stellen = QVarLengthArray<Stelle, 16>;
using Druecke = QVarLengthArray<double, 16>;

void hinzu(Stellen &stellen, Teil teil, int index, const QString &hersteller, const QString &typ, double ueberdruck)
{
    for (Stelle &s : stellen)
        if (s.teil == teil && s.index == index && *s.hersteller == hersteller && *s.typ == typ) {
            s.ueberdruck = std::max(s.ueberdruck, ueberdruck);
            return;
        }
    stellen.append({teil, index, &hersteller, &typ, ueberdruck});
}

bool eigenesSystem(const Leitung &l)
{
    return l.istSystem && !l.istEinzelSchichten;
}

// Hoechster Ueberdruck je Abschnitt (Pa) im Druckfall des Laufs, von der
// Muendung abwaerts: dort der Windgeschwindigkeitsdruck P_L, am Eintritt
// jedes Abschnitts der an seinem Austritt plus sein Widerstand P_R minus
// sein Auftrieb P_H. Der hoechste eines Abschnitts liegt an einem seiner
// Enden. schacht: die Abschnitte des Schornsteins, wie der Lauf sie
// gerechnet hat (beim Einsatzrohr seine Rechenabschnitte).
void ueberdruecke(const Projekt &p, const SchAbschnitt *schacht, int nSch, Druecke &vs, Druecke &sch)
{
    double aus = p.schornstein.PL;
    sch.resize(nSch);
    for (int j = nSch - 1; j >= 0; --j) {
        const double ein = aus - schacht[j].uDruck;   // uDruck = P_H - P_R
        sch[j] = std::max(ein, aus);
        aus = ein;
    }
    const int nVS = std::max(0, std::min(p.anzVSAbsch, static_cast<int>(p.vsAbschnitte.size())));
    vs.resize(nVS);
    for (int i = nVS - 1; i >= 0; --i) {
        const double ein = aus + p.vsAbschnitte[i].PFV;   // PFV = P_R - P_H
        vs[i] = std::max(ein, aus);
        aus = ein;
    }
}

// Die Abschnitte, durch die das Abgas stroemt, mit einem System der
// Datenbank: Verbindungsstueck, Schornstein (beim Luft-Abgas-System das
// Abgasrohr), beim Schornstein mit Einsatzrohr das Rohr, wo es auskleidet,
// und der Schacht, wo nicht.
void stellenSammeln(const Projekt &p, Stellen &liste)
{
    const bool einsatzrohr = p.schornstein.Bauart == Schornstein::BauartEinsatzrohr;
    // Nach dem Lauf stehen die Rechenabschnitte des Einsatzrohrs beiseite
    const QVector<SchAbschnitt> &schacht = einsatzrohr ? p.erAbschnitteRechnung : p.schAbschnitte;
    const int nSch = std::max(0, std::min(einsatzrohr ? p.anzERAbschnitteRechnung : p.anzSchAbsch,
                                          static_cast<int>(schacht.size())));
    const int nVS = std::min(p.anzVSAbsch, static_cast<int>(p.vsAbschnitte.size()));

    bool system = false;
    for (int i = 0; i < nVS && !system; ++i)
        system = eigenesSystem(p.vsAbschnitte[i]);
    for (int j = 0; j < nSch && !system; ++j) {
        const SchAbschnitt &s = schacht[j];
        const int r = s.einsatzrohrAbschnitt;
        system = einsatzrohr && r >= 0 && r < p.schEinsatzrohr.abschnitte.size()
                     ? p.schEinsatzrohr.abschnitte[r].istSystem
                     : eigenesSystem(s);
    }
    if (!system)
        return;

    Druecke druckVS, druckSch;
    ueberdruecke(p, schacht.constData(), nSch, druckVS, druckSch);
    for (int i = 0; i < nVS; ++i) {
        const VSAbschnitt &v = p.vsAbschnitte[i];
        if (eigenesSystem(v))
            hinzu(liste, Verbindungsstueck, i, v.Hersteller, v.Typ, druckVS[i]);
    }
    const SchEinsatzrohr &er = p.schEinsatzrohr;
    const bool einRohr = er.alleGleich || p.anzSchAbsch <= 1;
    for (int k = 0; k < nSch; ++k) {
        const SchAbschnitt &s = schacht[k];
        const int r = s.einsatzrohrAbschnitt;
        if (!einsatzrohr) {
            if (eigenesSystem(s))
                hinzu(liste, Schornstein, k, s.Hersteller, s.Typ, druckSch[k]);
        } else if (r >= 0 && r < er.abschnitte.size()) {
            const SchERAbschnitt &rohr = er.abschnitte[r];
            if (rohr.istSystem)
                hinzu(liste, Einsatzrohr, einRohr ? -1 : r, rohr.Hersteller, rohr.Typ, druckSch[k]);
        } else if (s.schachtAbschnitt >= 0 && eigenesSystem(s)) {
            // Ein Schachtabschnitt, den das Rohr nicht auskleidet: das Abgas
            // stroemt im System des Schachts
            hinzu(liste, Schornstein, s.schachtAbschnitt, s.Hersteller, s.Typ, druckSch[k]);
        }
    }
}

// Kopf eines Abschnitts wie in der Fehlerliste ("Schornstein Abschnitt 2#4#1")
QString kopf(Teil teil, int index)
{
    switch (teil) {
    case Verbindungsstueck:
        return QStringLiteral("Verbindungsstück Abschnitt %1#3#%2").arg(index + 1).arg(index);
    case Schornstein:
        return QStringLiteral("Schornstein Abschnitt %1#4#%2").arg(index + 1).arg(index);
    case Einsatzrohr:
        break;
    }
    return index < 0 ? QStringLiteral("Einsatzrohr#4#-2") : QStringLiteral("Einsatzrohr Abschnitt %1#4#-2").arg(index + 1);
}

// Die Gruende, aus denen ein System ausscheidet
enum Grund {
    GrundTemperatur = 1,      // Abgas waermer als die Temperaturklasse
    GrundRussbrand = 2,       // fester Brennstoff, nicht rußbrandbestaendig
    GrundNurUnterdruck = 4,   // Feuerstaette im Ueberdruck, Druckklasse N
    GrundUeberdruck = 8,      // Ueberdruck im Abschnitt ueber der Druckklasse P oder H
    GrundNurTrocken = 16,     // feucht betrieben, Kondensatbestaendigkeit D
};

// Was die Texte eines Laufs ausser den Abschnitten bestimmt
struct Lauf
{
    double tFst = 0.0;        // abgastemperatur
    int fall = -1;            // ihr Betriebsfall
    int gerechnet = -1;       // der gerechnete Betriebsfall der Feuerstaette der Datenbank
    bool offenerKamin = false;
    int brennstoff = 0;
    bool operator==(const Lauf &l) const
    {
        return tFst == l.tFst && fall == l.fall && gerechnet == l.gerechnet && offenerKamin == l.offenerKamin
               && brennstoff == l.brennstoff;
    }
};

// Das Urteil ueber einen Abschnitt, dessen System ausscheidet, ohne Texte.
// Die Namen sind Kopien der Texte von Projekt und Datenbank: gleich sind
// zwei Urteile, wenn sie dieselben Texte teilen (eine Rechenkopie teilt sie
// mit ihrem Projekt), sonst entstehen die Texte neu.
struct Urteil
{
    Teil teil;
    int index;
    QString typ;
    const Kennzeichnung *k;
    QString kennzeichnung;   // haelt die Kennzeichnung fest, solange das Urteil gilt
    int gruende;
    double ueberdruck;       // Pa, mit GrundUeberdruck
    bool operator==(const Urteil &u) const
    {
        return teil == u.teil && index == u.index && k == u.k && gruende == u.gruende && ueberdruck == u.ueberdruck
               && typ.isSharedWith(u.typ) && kennzeichnung.isSharedWith(u.kennzeichnung);
    }
};
using Urteile = QVarLengthArray<Urteil, 4>;

struct Zuletzt
{
    Lauf lauf;
    Urteile urteile;
    QVector<Befund> befunde;
};

// Ein Hundertstel ueber der Klasse zaehlt; darunter ist es Rundung
constexpr double toleranz = 0.01;

// Eine Zahl mit so vielen Stellen (hoechstens zwei), dass sie sichtbar ueber
// der Grenze liegt, und ihrer Einheit
QString ueber(double x, double grenze, const char *einheit)
{
    QString text;
    for (int stellen = 0; stellen <= 2; ++stellen) {
        text = zahlTextKomma(x, stellen, stellen);
        if (QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() > grenze)
            break;
    }
    return text + QLatin1Char(' ') + QString::fromUtf8(einheit);
}

// Woher die Abgastemperatur der Feuerstaette stammt, wie der Grund es nennt
QString temperaturHerkunft(const Lauf &l)
{
    if (l.fall < 0)
        return l.offenerKamin ? QString() : Text::tr(" bei Nennwärmeleistung");
    if (l.fall == 1)
        return Text::tr(" im Teillastbetrieb");
    if (l.fall == l.gerechnet || l.gerechnet == 1)
        return Text::tr(" bei Nennwärmeleistung");
    return l.fall == 2 ? Text::tr(" bei Nennwärmeleistung im offenen Betrieb")
                       : Text::tr(" bei Nennwärmeleistung im geschlossenen Betrieb");
}

} // namespace

QString Befund::teil() const
{
    return kopf.section(QLatin1Char('#'), 0, 0);
}

int Befund::kategorie() const
{
    return kopf.section(QLatin1Char('#'), 1, 1).toInt();
}

QString Befund::satz() const
{
    return Text::tr("%1 nicht geeignet: %2").arg(system, gruende.join(QStringLiteral("; ")));
}

QString Befund::text() const
{
    return teil() + QStringLiteral(": ") + satz();
}

double abgastemperatur(const Projekt &p, int *fall)
{
    // Die Feuerstaette mit eigener Rechnung: ihre Temperatur am Austritt
    // (die Nebenluft mischt erst die Abgasrechnung zu)
    double t = p.feuerstaette.Tab;
    int c = -1;
    if (p.typ == Projekt::TypDatenbank) {
        const Waermeerzeuger &we = p.waermeerzeuger;
        c = we.fall();
        const auto waermer = [&](int f) {
            if (we.Tab[f] > t) {
                t = we.Tab[f];
                c = f;
            }
        };
        waermer(we.nennFall());
        if (we.geschlossen)
            waermer(0);
        if (we.offen)
            waermer(2);
    }
    if (fall)
        *fall = c;
    return t;
}

QVector<Befund> beurteilen(const Projekt &p)
{
    Stellen liste;
    stellenSammeln(p, liste);
    if (liste.isEmpty())
        return QVector<Befund>();

    // Erst das Urteil je Abschnitt, ohne Texte
    Urteile urteile;
    Lauf lauf;
    int fall = -1;
    lauf.tFst = abgastemperatur(p, &fall);
    lauf.fall = fall;
    lauf.gerechnet = p.typ == Projekt::TypDatenbank ? p.waermeerzeuger.fall() : -1;
    lauf.offenerKamin = p.typ == Projekt::TypOffenerKamin;
    lauf.brennstoff = p.feuerstaette.Brennstoff;
    const bool fest = istFestbrennstoff(lauf.brennstoff);
    const bool ueberdruck = p.ueberdruckGeraet();
    const bool feucht = p.schornstein.FUWahl;
    for (const Stelle &s : liste) {
        const Kennzeichnung *k = systemKennzeichnungTeile(*s.hersteller, *s.typ);
        if (!k)
            continue;
        int gruende = 0;
        if (k->temperaturklasse > 0 && std::isfinite(lauf.tFst) && lauf.tFst >= k->temperaturklasse + toleranz)
            gruende |= GrundTemperatur;
        if (fest && k->russbrand.startsWith(QLatin1Char('O')))
            gruende |= GrundRussbrand;
        if (ueberdruck && k->druckklasse.startsWith(QLatin1Char('N')))
            gruende |= GrundNurUnterdruck;
        if (k->ueberdruckGrenze > 0.0 && std::isfinite(s.ueberdruck) && s.ueberdruck >= k->ueberdruckGrenze + toleranz)
            gruende |= GrundUeberdruck;
        if (feucht && k->kondensat == QLatin1Char('D'))
            gruende |= GrundNurTrocken;
        if (gruende)
            urteile.append({s.teil, s.index, *s.typ, k, k->text, gruende,
                            gruende & GrundUeberdruck ? s.ueberdruck : 0.0});
    }
    if (urteile.isEmpty())
        return QVector<Befund>();

    // Dieselben Urteile wie im letzten Lauf dieses Threads geben dieselben
    // Befunde: eine Optimierung rechnet ein System, das nicht taugt, an
    // jedem Punkt, und die Texte kosten mehr als der Rest
    static thread_local Zuletzt zuletzt;
    if (zuletzt.lauf == lauf && zuletzt.urteile.size() == urteile.size()
        && std::equal(urteile.cbegin(), urteile.cend(), zuletzt.urteile.cbegin()))
        return zuletzt.befunde;

    QVector<Befund> befunde;
    for (const Urteil &u : urteile) {
        const Kennzeichnung &k = *u.k;
        QStringList gruende, arten;
        if (u.gruende & GrundTemperatur) {
            gruende << Text::tr("Abgastemperatur der Feuerstätte%1 %2 über %3 °C (Temperaturklasse T%3)")
                           .arg(temperaturHerkunft(lauf), ueber(lauf.tFst, k.temperaturklasse, "°C"))
                           .arg(k.temperaturklasse);
            arten << Text::tr("Abgastemperatur über %1 °C (Temperaturklasse T%1)").arg(k.temperaturklasse);
        }
        if (u.gruende & GrundRussbrand) {
            gruende << Text::tr("fester Brennstoff (%1) ohne Rußbrandbeständigkeit (%2)")
                           .arg(FstOptimierung::brennstoffKurz(lauf.brennstoff), k.russbrand);
            arten << Text::tr("fester Brennstoff ohne Rußbrandbeständigkeit (%1)").arg(k.russbrand);
        }
        if (u.gruende & GrundNurUnterdruck) {
            gruende << Text::tr("Überdruck der Feuerstätte bei Druckklasse %1 (nur Unterdruck)").arg(k.druckklasse);
            arten << gruende.last();
        }
        if (u.gruende & GrundUeberdruck) {
            const QString grenze = zahlTextKomma(k.ueberdruckGrenze, 0, 0);
            gruende << Text::tr("Überdruck %1 über %2 Pa (Druckklasse %3)")
                           .arg(ueber(u.ueberdruck, k.ueberdruckGrenze, "Pa"), grenze, k.druckklasse);
            arten << Text::tr("Überdruck über %1 Pa (Druckklasse %2)").arg(grenze, k.druckklasse);
        }
        if (u.gruende & GrundNurTrocken) {
            gruende << Text::tr("feuchte Betriebsweise bei Kondensatbeständigkeit D (nur trocken)");
            arten << gruende.last();
        }
        befunde.append({kopf(u.teil, u.index), QStringLiteral("%1 (%2)").arg(u.typ, k.text), gruende, arten});
    }
    zuletzt.lauf = lauf;
    zuletzt.urteile = urteile;
    zuletzt.befunde = befunde;
    return befunde;
}

void Ausschluss::lauf(const QVector<Befund> &befunde)
{
    ++laeufe;
    if (befunde.isEmpty())
        return;
    if (ausgeschlossen++ == 0)
        erste = befunde;
    else if (gleich && !(befunde == erste))
        gleich = false;
    artenDazu(befunde);
}

void Ausschluss::dazu(const Ausschluss &a)
{
    if (a.ausgeschlossen > 0) {
        if (ausgeschlossen == 0) {
            erste = a.erste;
            gleich = a.gleich;
        } else {
            gleich = gleich && a.gleich && a.erste == erste;
        }
        artenDazu(a.arten);
    }
    laeufe += a.laeufe;
    ausgeschlossen += a.ausgeschlossen;
}

// Je Abschnitt und System eine Zeile, deren Gruende die Arten aller Laeufe
// sind (in der Folge, in der sie zuerst vorkamen)
void Ausschluss::artenDazu(const QVector<Befund> &befunde)
{
    for (const Befund &b : befunde) {
        auto it = std::find_if(arten.begin(), arten.end(),
                               [&](const Befund &a) { return a.kopf == b.kopf && a.system == b.system; });
        if (it == arten.end()) {
            arten.append({b.kopf, b.system, b.arten, b.arten});
            continue;
        }
        for (const QString &art : b.arten)
            if (!it->arten.contains(art)) {
                it->arten << art;
                it->gruende << art;
            }
    }
}

QStringList Ausschluss::gruende() const
{
    QStringList zeilen;
    if (!jeder())
        return zeilen;
    for (const Befund &b : gleich ? erste : arten)
        zeilen << b.text();
    return zeilen;
}

void vorbereiten(const Projekt &p)
{
    bool system = false;
    for (const VSAbschnitt &v : p.vsAbschnitte)
        system = system || v.istSystem;
    for (const SchAbschnitt &s : p.schAbschnitte)
        system = system || s.istSystem;
    for (const SchERAbschnitt &r : p.schEinsatzrohr.abschnitte)
        system = system || r.istSystem;
    if (system)
        systemKennzeichnungenLaden();
}

} // namespace Systemeignung
