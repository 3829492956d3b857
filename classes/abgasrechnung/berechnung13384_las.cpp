// Luft-Abgas-System (LAS): Abgas im Innenrohr, Verbrennungsluft im
// Gegenstrom im Ringspalt (konzentrisch) oder im Schacht daneben
// (nebenliegend), nach DIN EN 13384-1.

#include "abgasrechnung/berechnung13384.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "abgasrechnung/abgaseigenschaften.h"
#include "datensaetze/leitung.h"
#include "kern/hilfsfunktione.h"
#include "kern/konstanten.h"
#include "kern/projekt.h"

namespace {

using Konst::T0;                 // 0 °C in K
constexpr double stueckLaengeKehrwert = 2.0;  // Stuecke von hoechstens 0,5 m: n = trunc(2 L + 0,99)
constexpr double stueckRundung = 0.99;
constexpr int maxStuecke = 2000;              // 1000 m je Teil; mehr ist keine Eingabe mehr
constexpr double wMin = 0.5;                  // m/s, kleinste Geschwindigkeit fuer Re
constexpr double reMin = 2300.0;              // kleinste Reynoldszahl
constexpr double tZulauf = 15.0;              // °C, Dichte der Verbrennungsluft
constexpr double tKaltluft = -15.0;           // °C, Luft im Kaltluftfall
constexpr double wdwZungeMax = 0.65;          // m²K/W, Zunge waermt die Luft darunter
constexpr double startMittel = 0.9;           // Startwert der Mitteltemperaturen je Stueck
constexpr int maxRundenStueck = 30;
constexpr double toleranzStueck = 0.005;      // K
constexpr double toleranzSuche = 0.005;       // K, Luft am Ende = eintretende Luft
constexpr double schrittMin = 0.0001;         // K
constexpr double fehlerMax = 0.1;             // K, groesste Restabweichung
constexpr int maxNewton = 8;                  // Newton-Schritte je Suche, danach nur Halbieren
constexpr int maxMaersche = 100;              // 8 Newton-Schritte und 24 Halbierungen reichen
constexpr int maxRundenGemeinsam = 60;        // Runden der gemeinsamen Loesung (Stoffwerte)
constexpr int rundenOhneDaempfung = 20;       // danach nur halbe Schritte
constexpr double toleranzGemeinsam = 1e-7;    // K, groesste Aenderung einer Temperatur je Runde
constexpr double toleranzStueckKlammer = 1e-8; // K, Mittel eines Stuecks in der Klammersuche
constexpr int maxRundenStueckKlammer = 200;
constexpr double schrittMinKlammer = 1e-12;   // kleinste Klammer, relativ zu H
constexpr double druckMax = 10000.0;          // Pa, mehr Druck hat kein wirklicher Zustand
// K: so weit darf eine Temperatur ihre Grenzen ueberschreiten (wie J um t_L)
constexpr double grenzToleranz = fehlerMax;


// Anzahl der Stuecke fuer die Laenge L (m)
int anzahlStuecke(double L)
{
    if (!(L >= 0.0))
        return 0;
    const double n = std::min(std::trunc(stueckLaengeKehrwert * L + stueckRundung), double(maxStuecke));
    return int(n);
}

double dynVisLuft(double t)
{
    return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
}

double lambdaGasLuft(double t)
{
    return 0.0223 + 6.5e-5 * t;
}

double cpLuft(double t)
{
    return 1011.0 + 0.05 * t + 0.0003 * t * t;
}

// Nusselt mit Einlauf: 0,0214 (psi/psi0)^0,67 (Re^0,8 - 100) Pr^0,4 (1 + (D/L_B)^0,67);
// ohne Bezugslaenge ohne Einlaufanteil.
// Je Strom merkt sich der Einlauf sein letztes Ergebnis.
struct NusseltMerker
{
    PotenzMerker einlauf;
};

// (D/L_B)^0,67, ohne Bezugslaenge 0
double einlaufAnteil(double D, double LB, PotenzMerker &einlauf)
{
    return LB > 0.0 ? einlauf(D / LB, 0.67) : 0.0;
}

// Die Potenzen der Nusseltzahl, einmal geholt
const FestePotenz &nuVerhaeltnis = reibungsverhaeltnisPotenz();
const FestePotenz &nuReynolds = reynoldsPotenz();
const FestePotenz &nuPrandl = prandlPotenz();

inline double nusselt(const Gaszustand &g, double einlauf)
{
    return 0.0214 * nuVerhaeltnis(g.psi_rauh / g.psi_glatt) * (nuReynolds(g.reynolds) - 100.0)
           * nuPrandl(g.prandl) * (1.0 + einlauf);
}

// Ringspalt: d_i Aussenkontur des Abgasrohrs, d_a Schacht; ohne beide
// (nebenliegender Schacht) ein gewoehnlicher Kanal.
struct Ringspalt
{
    bool ring;
    double d_i;
    double d_a;

    explicit Ringspalt(const Leitung &zuluftLeitung)
        : ring(zuluftLeitung.DhInnenA > 0.0 && zuluftLeitung.DhI > 0.0),
          d_i(zuluftLeitung.DhInnenA),
          d_a(ring ? zuluftLeitung.DhI : zuluftLeitung.Dh)
    {
    }
    // Korrektur des Waermeuebergangs der Luft: 1 - 0,14 (d_i/d_a)^0,6
    double korrektur(PotenzMerker &potenz) const { return ring ? 1.0 - 0.14 * potenz(d_i / d_a, 0.6) : 1.0; }
    // Faktor des Uebergangs an der Luftseite des Abgasrohrs: (Dh/d_i)^0,16
    double faktor(double DhRing, PotenzMerker &potenz) const { return ring ? potenz(DhRing / d_i, 0.16) : 1.0; }
};

// Die Stuecke eines Teils haben dieselben Abmessungen: die Potenzen, die
// nur von ihnen abhaengen, kommen aus dem letzten Aufruf,
// ebenso der Luftdruck am selben Ort bei derselben Aussentemperatur.
struct LasMerker
{
    NusseltMerker abgas, luft;
    PotenzMerker ring, ringFaktor;
    double hoehe = std::numeric_limits<double>::quiet_NaN();
    double tL = std::numeric_limits<double>::quiet_NaN();
    double luftdruck = 0.0;
};

LasMerker &lasMerker()
{
    thread_local LasMerker merkerDesThreads;
    return merkerDesThreads;
}

// Luftdruck am Ort des Projekts bei seiner Aussentemperatur
double lasLuftdruck(const Projekt *p, LasMerker &m)
{
    const double tL = p->umgebung.tL(p);
    if (!(m.hoehe == p->umgebung.GeoHoehe && m.tL == tL)) {
        m.hoehe = p->umgebung.GeoHoehe;
        m.tL = tL;
        m.luftdruck = p->umgebung.luftdruck(p);
    }
    return m.luftdruck;
}

// x - x ist 0 fuer jede endliche Zahl und NaN sonst: die Summe ist 0 genau
// dann, wenn alle endlich sind (ein Vergleich statt eines je Feld)
double nullWennEndlich(const Gaszustand &g)
{
    return (g.t_ein - g.t_ein) + (g.t_aus - g.t_aus) + (g.t_mitt - g.t_mitt) + (g.w_koeff - g.w_koeff)
           + (g.abkuehl - g.abkuehl) + (g.alpha_i - g.alpha_i) + (g.ro_ab - g.ro_ab) + (g.w_ab - g.w_ab);
}

bool endlich(const Gaszustand &a, const Gaszustand &z)
{
    return nullWennEndlich(a) + nullWennEndlich(z) == 0.0;
}

// Die beiden Eintraege der Fehlerliste, wenn das LAS nicht zu rechnen ist:
// der Zuluftschacht und das Angebot, ohne Lufterwaermung zu rechnen (die
// Fehlerliste verweist mit "Zuluftleitung" auf die Uebernahme). Jede Zeile
// ist ein Satz fuer sich: der erste nennt den Grund, so steht er auch in
// Ausdrucken und auf der Konsole.
void fehlerEintragen(Projekt *p, bool waagerecht, const QString &grund = QString())
{
    const QString kopf = waagerecht ? QStringLiteral("Waagerechter Abschnitt des Zuluftschachtes#%1#%2\n").arg(6).arg(1)
                                    : QStringLiteral("Senkrechter Abschnitt des Zuluftschachtes#%1#%2\n").arg(6).arg(0);
    const QString satz = grund.isEmpty()
                             ? Berechnung13384::tr("Das LAS-Berechnungsverfahren führte zu keinem korrekten Ergebnis "
                                                   "(die Temperaturen von Abgas und Verbrennungsluft ließen sich "
                                                   "nicht bestimmen).")
                             : Berechnung13384::tr("Das LAS-Berechnungsverfahren führte zu keinem korrekten Ergebnis: "
                                                   "%1.")
                                   .arg(grund);
    p->fehlerListe.append(kopf + satz + QLatin1Char('\n')
                          + Berechnung13384::tr("Andere Eigenschaften des Luft-Abgas-Systems können zu einem "
                                                "Ergebnis führen."));
    p->fehlerListe.append(QStringLiteral("Zuluftleitung#%1#%2\n").arg(8).arg(0)
                          + Berechnung13384::tr("Ohne Berücksichtigung der Lufterwärmung lässt sich die Anlage "
                                                "mit der Zuluft als eigener Zuluftleitung berechnen."));
}

// Foerderdruck, den die Verbrennungsluft allein fuer Reibung und
// Einzelwiderstaende eines Teils braucht (Pa, ohne Sicherheitszahl), mit
// dem Zustand z der Luft in der Leitung l
double luftseitenDruck(const Leitung &l, const Gaszustand &z)
{
    const double pDyn = 0.5 * z.ro_ab * z.w_ab * z.w_ab;
    const double reibung = l.Dh > 0.0 ? z.psi_rauh * l.Laenge / l.Dh : 0.0;
    return (reibung + l.summeZeta()) * pDyn;
}

// Grund, wenn die Luft in der Leitung l mehr Foerderdruck braucht, als ein
// wirklicher Zustand haben kann; sonst leer
QString luftseiteZuEng(const Leitung &l, const Gaszustand &z, bool waagerecht)
{
    const double pe = luftseitenDruck(l, z);
    if (pe <= druckMax)
        return QString();
    const QString schacht = waagerecht ? Berechnung13384::tr("im waagerechten Zuluftschacht")
                                       : Berechnung13384::tr("im senkrechten Zuluftschacht");
    if (!std::isfinite(pe))
        return Berechnung13384::tr("%1 lässt sich der Förderdruck der Verbrennungsluft nicht bestimmen")
            .arg(schacht);
    return Berechnung13384::tr("%1 bräuchte die Verbrennungsluft %2 Pa Förderdruck bei %3 m/s, "
                               "sein freier Querschnitt ist für diesen Luftstrom zu eng")
        .arg(schacht, zahlTextKomma(pe, 0, 0), zahlTextKomma(z.w_ab, 1, 1));
}

// Ergebnis eines Stuecks im gerechneten Fall: Abgas und Luft
struct Stueck
{
    Gaszustand abgas;
    Gaszustand luft;
};

// Harmonisches Mittel der Mitteltemperaturen eines Stroms in den Stuecken
// von .. von + anzahl - 1, in K gebildet (mittlere Dichte); Ergebnis in °C.
double harmonischesMittel(const QVector<Stueck> &stuecke, int von, int anzahl, Gaszustand Stueck::*strom)
{
    double summe = 0.0;
    for (int k = von; k < von + anzahl; ++k) {
        const double ti = (stuecke[k].*strom).t_mitt;
        if (!(ti + T0 > 0.0))
            return std::numeric_limits<double>::quiet_NaN();
        summe += 1.0 / (ti + T0);
    }
    if (!(summe > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return anzahl / summe - T0;
}

} // namespace

// Was sich zwischen den Stuecken eines Teils (waagerecht, senkrecht) einer
// Suche nicht aendert: Luftdruck, Abmessungen und Rauhigkeiten, die Potenzen
// der Abmessungen (Einlauf, Ringspalt), Brennstoff und Fassung der Norm
// und, sobald eine Wand ohne temperaturabhaengige Schicht einmal gerechnet
// ist, ihr Widerstand (er haengt dann nur von der Leitung ab und steht in
// ihr). Der Newton der Reibung jeder Wand beginnt mit der Nullstelle des
// letzten Stuecks. Ein einzelner Abschnitt (lasAbschnittBerechnen) rechnet
// mit einem eigenen Teil.
struct Berechnung13384::LasTeil
{
    double luftdruck;
    double dhAbgas;
    double dhLuft;
    double d_a;               // Schacht (Ringspalt) bzw. der Kanal selbst
    double einlaufAbgas;
    double einlaufLuft;
    double ringKorrektur;
    double ringFaktor;
    const double *brennstoff; // Zeile der Brennstoffkoeffizienten
    double co2;
    bool option2012;
    bool wdwFestAbgas = false;
    bool wdwFestLuft = false;
    // Reibungsbeiwerte der rauen und der glatten Wand jedes Stroms, stetig in
    // Re (die Stufen des Halbierens lassen psi/psi0 und damit den
    // Waermeuebergang springen); ohne Wert scheitert die Suche an dem nicht
    // endlichen Ergebnis
    ReibungGenau reibungAbgas;
    ReibungGenau reibungLuft;

    LasTeil(const Projekt *p, const Leitung &abgasLeitung, const Leitung &luftLeitung)
        : luftdruck(lasLuftdruck(p, lasMerker())),
          dhAbgas(abgasLeitung.Dh),
          dhLuft(luftLeitung.Dh),
          brennstoff(brennstoffZeile(p->feuerstaette.Brennstoff)),
          co2(p->feuerstaette.CO2),
          option2012(p->normVorgaben.Option2012),
          reibungAbgas(abgasLeitung.Dh, abgasLeitung.rauhigkeit()),
          reibungLuft(luftLeitung.Dh, luftLeitung.rauhigkeit())
    {
        LasMerker &m = lasMerker();
        einlaufAbgas = einlaufAnteil(dhAbgas, abgasLeitung.bezugslaenge, m.abgas.einlauf);
        einlaufLuft = einlaufAnteil(dhLuft, luftLeitung.bezugslaenge, m.luft.einlauf);
        const Ringspalt spalt(luftLeitung);
        d_a = spalt.d_a;
        ringKorrektur = spalt.korrektur(m.ring);
        ringFaktor = spalt.faktor(dhLuft, m.ringFaktor);
    }
    LasTeil(const LasTeil &) = delete;
    LasTeil &operator=(const LasTeil &) = delete;
};

void Berechnung13384::lasAbschnittBerechnen(Leitung &abgasLeitung, Leitung &zuluftLeitung, int fall,
                                            bool loesen)
{
    LasTeil teil(&projekt(), abgasLeitung, zuluftLeitung);
    lasAbschnittRechnen(abgasLeitung, zuluftLeitung, fall, loesen, teil);
}

void Berechnung13384::lasAbschnittRechnen(Leitung &abgasLeitung, Leitung &zuluftLeitung, int fall, bool loesen,
                                          LasTeil &teil)
{
    const int V = std::clamp(fall, 0, 2);
    lasUngueltig = false;

    // Dichte und Geschwindigkeit beider Stroeme
    const double pL = teil.luftdruck;
    Gaszustand &a = abgas;
    Gaszustand &z = zuluft;
    const double ta = a.t_mitt;
    const double tz = z.t_mitt;
    a.ro_ab = pL / (a.gaskonstante * (ta + T0));
    a.w_ab = a.mab / (a.ro_ab * abgasLeitung.Flaeche);
    z.ro_ab = pL / (z.gaskonstante * (tz + T0));
    z.w_ab = z.mab / (z.ro_ab * zuluftLeitung.Flaeche);

    // Stoffwerte
    a.dyn_vis = dynVisLuft(ta);
    z.dyn_vis = dynVisLuft(tz);
    a.lambda_gas = lambdaGasLuft(ta);
    z.lambda_gas = lambdaGasLuft(tz);
    a.w_kap = waermekapazitaetAbgas(teil.brennstoff, teil.co2, ta);
    z.w_kap = cpLuft(tz);
    a.prandl = a.dyn_vis * a.w_kap / a.lambda_gas;
    z.prandl = z.dyn_vis * z.w_kap / z.lambda_gas;

    const double DhAbgas = teil.dhAbgas;
    const double DhRing = teil.dhLuft;

    // Reynolds; fuer die Zuluft Mindestwerte nur nach der Fassung 2012
    a.reynolds = std::max(a.w_ab, wMin) * DhAbgas * a.ro_ab / a.dyn_vis;
    if (a.reynolds < reMin)
        a.reynolds = reMin;
    if (teil.option2012) {
        z.reynolds = std::max(z.w_ab, wMin) * DhRing * z.ro_ab / z.dyn_vis;
        if (z.reynolds < reMin)
            z.reynolds = reMin;
    } else {
        z.reynolds = z.w_ab * DhRing * z.ro_ab / z.dyn_vis;
    }

    // Reibung
    teil.reibungAbgas(a.reynolds, a.psi_rauh, a.psi_glatt);
    teil.reibungLuft(z.reynolds, z.psi_rauh, z.psi_glatt);

    // Nusselt und Waermeuebergaenge
    a.nusselt = nusselt(a, teil.einlaufAbgas);
    z.nusselt = nusselt(z, teil.einlaufLuft);
    a.alpha_i = a.lambda_gas * a.nusselt / DhAbgas;
    z.alpha_i = z.lambda_gas * z.nusselt * teil.ringKorrektur / DhRing;
    // Luftseite des Abgasrohrs
    abgasLeitung.AlphaAussen = 0.86 * z.nusselt * teil.ringFaktor * z.lambda_gas / DhRing;

    // Wandwiderstaende
    if (!teil.wdwFestAbgas) {
        wdwBerechnen(abgasLeitung, ta, tz, a.alpha_i, abgasLeitung.AlphaAussen);
        teil.wdwFestAbgas = !abgasLeitung.wdwTemperaturabhaengig;
    }
    if (!teil.wdwFestLuft) {
        wdwBerechnen(zuluftLeitung, tz, abgasLeitung.tud[V], z.alpha_i, zuluftLeitung.AlphaAussen);
        teil.wdwFestLuft = !zuluftLeitung.wdwTemperaturabhaengig;
    }
    // Ein nicht bestimmbarer Widerstand (-1) ist kein Widerstand: der
    // Abschnitt gilt als nicht rechenbar.
    if (abgasLeitung.WdW < 0.0 || zuluftLeitung.WdW < 0.0)
        lasUngueltig = true;
    const double wdwA = std::max(abgasLeitung.WdW, 0.0);
    const double wdwZ = std::max(zuluftLeitung.WdW, 0.0);

    // Waermedurchgang und Abkuehlzahl
    a.w_koeff = 1.0 / (1.0 / a.alpha_i + wdwA
                       + DhAbgas / (2.0 * abgasLeitung.DhA * abgasLeitung.AlphaAussen));
    z.w_koeff = 1.0 / (1.0 / z.alpha_i + wdwZ + teil.d_a / (zuluftLeitung.DhA * zuluftLeitung.AlphaAussen));
    a.abkuehl = a.w_koeff * abgasLeitung.Umfang * abgasLeitung.Laenge / (a.mab * a.w_kap);
    z.abkuehl = z.w_koeff * zuluftLeitung.Umfang * zuluftLeitung.Laenge / (z.mab * z.w_kap);

    // Bilanzen beider Stroeme mit arithmetischen Mitteln, in K
    if (loesen) {
        const double W = a.t_ein + T0;
        const double zx = z.t_aus + T0;
        const double Tu = abgasLeitung.tud[V] + T0;
        const double K = a.abkuehl;
        const double KL = z.abkuehl;
        const double C = (a.mab * a.w_kap) / (z.mab * z.w_kap);
        const double S = (W * (2.0 - K) * (2.0 - KL) - 2.0 * K * (C * W - 2.0 * zx + KL * Tu))
                         / ((K + 2.0) * (2.0 - KL) - 2.0 * K * C);
        const double ze = W + S - zx - (2.0 / K) * (W - S);
        a.t_aus = S - T0;
        z.t_ein = ze - T0;
    }

    if (!endlich(a, z))
        lasUngueltig = true;
}

bool Berechnung13384::lasBerechnen(int fall, int nlvOrt)
{
    Projekt *p = &projekt();
    if (fall < 0 || fall > 2)
        return false;
    const int bauart = p->schornstein.Bauart;
    const double RL = physikKonstanten[KonstRL];

    // Verbrennungsluft-Massenstrom, kg/s
    // Ein Normvolumen (Grundofen nach DIN EN 15544) mit der Normdichte
    const double rhoVB = p->feuerstaette.luftbedarfNorm ? Konst::rhoLuftNorm
                                                        : luftdichte(tZulauf, p->umgebung.luftdruck(p));
    const double mL = rhoVB * p->feuerstaette.Luftbedarf1 / 3600.0;
    if (!(mL > 0.0) || !std::isfinite(mL))
        return false;
    zuluft.mab = mL;
    zuluft.gaskonstante = RL;

    // Stuecke, erst die waagerechten (Bauart 3, 5), dann die senkrechten (2, 3)
    const bool waagerecht = bauart == 3 || bauart == 5;
    const bool senkrecht = bauart == 2 || bauart == 3;
    VSAbschnitt *vs0 = p->anzVSAbsch > 0 && !p->vsAbschnitte.isEmpty() ? &p->vsAbschnitte[0] : nullptr;
    SchAbschnitt *sch0 = !p->schAbschnitte.isEmpty() ? &p->schAbschnitte[0] : nullptr;
    if (!sch0)
        return false;
    const double L_VS = vs0 ? vs0->Laenge : 0.0;
    const double L_SCH = sch0->Laenge;
    const int nh = waagerecht && vs0 ? anzahlStuecke(L_VS) : 0;
    const int nv = senkrecht ? anzahlStuecke(L_SCH) : 0;
    // Die Stuecke eines Teils sind gleich lang und haben dieselben
    // Leitungen: je Teil ein Paar, in dem jedes seiner Stuecke rechnet
    // (was die Rechnung in die Leitungen schreibt, gilt nur fuer den Aufruf
    // oder haengt, wie ein fester Wandwiderstand, nur von ihnen ab).
    struct TeilLeitungen
    {
        Leitung abgasSeite;
        Leitung luftSeite;
        // n gleiche Stuecke ueber die Laenge l; Bezug der Abgasseite bezugAbgas
        void setzen(const Leitung &abgas, const Leitung &luft, double l, int n, double bezugAbgas)
        {
            abgasSeite = abgas;
            luftSeite = luft;
            abgasSeite.Laenge = l / n;
            abgasSeite.bezugslaenge = bezugAbgas;
            luftSeite.Laenge = l / n;
            luftSeite.bezugslaenge = l;
        }
    };
    std::array<TeilLeitungen, 2> teilLeitungen;
    if (nh > 0)
        teilLeitungen[0].setzen(*vs0, p->lasWaagerecht, L_VS, nh, L_VS);
    if (nv > 0)
        teilLeitungen[1].setzen(*sch0, p->lasSenkrecht, L_SCH, nv, laengeSchornstein);
    QVector<Stueck> stuecke(nh + nv);

    // Temperatur der eintretenden Luft
    double tL = fall == 0 ? p->umgebung.tL(p) : fall == 1 ? double(p->schornstein.tuo) : tKaltluft;

    // Nebenliegender senkrechter Schacht: Luftzustand aus dem Abgas des
    // ersten Schornsteinabschnitts, ohne Kopplung
    if (bauart == 4 || bauart == 5) {
        const Gaszustand abgasVorher = abgas;
        const Gaszustand zuluftVorher = zuluft;
        Leitung &schacht = p->lasSenkrecht;
        schacht.bezugslaenge = L_SCH;
        // kein Innenrohr im Schacht
        schacht.DhInnenA = 0.0;
        schacht.DhI = 0.0;
        abgas = sch0->gas[fall];
        const double TL = tL + T0;
        const double TA = abgas.t_mitt + T0;
        if (schacht.istWdWZungeGleichSchacht && sch0->WdW < wdwZungeMax && TL > 0.0 && TA > 0.0) {
            // Die Zunge zum Abgas waermt die Luft: Mittel der Kehrwerte 0,7 / 0,3
            zuluft.t_ein = tL;
            const double t = 1.0 / (0.7 / TL + 0.3 / TA) - T0;
            zuluft.t_mitt = t;
            zuluft.t_aus = t;
            tL = t;
        } else {
            const double tz = p->umgebung.Zulufttemperatur;
            zuluft.t_ein = tz;
            zuluft.t_mitt = tz;
            zuluft.t_aus = tz;
            tL = tz;
        }
        Leitung ersterAbschnitt = *sch0;
        ersterAbschnitt.bezugslaenge = laengeSchornstein;
        lasAbschnittBerechnen(ersterAbschnitt, schacht, fall, false);
        // glatter Kanal ohne Ringspaltkorrektur
        zuluft.alpha_i = zuluft.lambda_gas * zuluft.nusselt / schacht.Dh;
        const bool gueltig = !lasUngueltig && std::isfinite(zuluft.alpha_i);
        const QString zuEng = gueltig ? luftseiteZuEng(schacht, zuluft, false) : QString();
        if (gueltig && zuEng.isEmpty())
            schacht.gas[fall] = zuluft;
        abgas = abgasVorher;
        zuluft = zuluftVorher;
        if (!gueltig || !zuEng.isEmpty()) {
            fehlerEintragen(p, false, zuEng);
            return false;
        }
        if (bauart == 4)
            return true;
    }

    // Jeder gekoppelte Teil braucht mindestens ein Stueck
    if (stuecke.isEmpty() || (waagerecht && nh == 0) || (senkrecht && nv == 0))
        return false;
    const int n = stuecke.size();
    std::optional<LasTeil> teilW, teilS;
    if (nh > 0)
        teilW.emplace(p, teilLeitungen[0].abgasSeite, teilLeitungen[0].luftSeite);
    if (nv > 0)
        teilS.emplace(p, teilLeitungen[1].abgasSeite, teilLeitungen[1].luftSeite);

    // Suche der Lufttemperatur H am Geraeteende (t_aus der Zuluft im ersten
    // Stueck), bis die Luft am anderen Ende mit t_L eintritt: |J - t_L| <
    // 0,005 K. H liegt zwischen t_L und dem Abgas t_e0. Jeder Marsch fuehrt
    // zu den Temperaturen ihre Ableitungen mit (bei festen Stoffwerten sind
    // die Bilanzen eines Stuecks linear): nach H, nach t_e0 und nach der
    // Umgebung des waagerechten und des senkrechten Teils. Der naechste
    // Versuch ist der Newton-Schritt, solange er in der Klammer bleibt,
    // sonst wird sie halbiert, bis sie schmaler als 0,0001 K ist. Endet
    // diese schnelle Suche ohne Zustand in den Grenzen (unten), loest die
    // gemeinsame Loesung die Bilanzen aller Stuecke zusammen, und zuletzt
    // entscheidet eine Klammer, welche Bedingung einen Zustand ausschliesst.
    const Gaszustand abgasStart = abgas;
    const Gaszustand zuluftStart = zuluft;
    const double te0 = abgas.t_ein;
    const double tuW = nh > 0 ? teilLeitungen[0].abgasSeite.tud[fall] : 0.0;
    const double tuS = nv > 0 ? teilLeitungen[1].abgasSeite.tud[fall] : 0.0;
    using Ableitung = LasStartwerte::Ableitung;
    // Abweichung eines Zustands (H, t_e0, Umgebungen) von dem, an dem die
    // Ableitungen genommen sind
    auto verschiebung = [&](const Ableitung &d, const LasStartwerte::Bezug &b, double Hm) {
        return d[0] * (Hm - b.H) + d[1] * (te0 - b.te0) + d[2] * (tuW - b.tuW) + d[3] * (tuS - b.tuS);
    };
    double J = 0.0;
    Ableitung dJ{};       // Ableitungen von J
    // Stand nach dem zuletzt gerechneten Stueck eines Marschs: Abgas- und
    // Lufttemperatur fuer das naechste, ihre Ableitungen nach H und die
    // Beiwerte seiner Bilanzen (S = sW W + sZ z_x + sU T_u)
    struct Hochrechnung
    {
        int k = 0;
        double W = 0.0, Z = 0.0, dW = 0.0, dZ = 0.0;
        double sW = 0.0, sZ = 0.0, sU = 0.0, K = 0.0;
    } letztes;
    bool ungueltig = false;

    // Je Stueck die angenommenen Mittel, mit denen es zuletzt gerechnet
    // wurde, und ihre Ableitungen (angelegt nach dem Warmstart, der sie
    // mitbringen kann)
    QVector<LasStartwerte::Stueck> startwerte;
    QVector<bool> gesetzt(n, false);

    // Warmstart aus einem Fall dieses Laufs, der schon gerechnet ist
    // (derselbe Fall des vorigen Laufs der Nebenluftsuche, sonst der zuletzt
    // gerechnete): ein Newton-Schritt von seiner Loesung aus.
    double H = (te0 + tL) / 2.0;
    const LasStartwerte *quelle = !lasWarmstart            ? nullptr
                                  : lasStart[fall].gueltig ? &lasStart[fall]
                                  : lasStartZuletzt >= 0 && lasStart[lasStartZuletzt].gueltig
                                      ? &lasStart[lasStartZuletzt]
                                      : nullptr;
    if (quelle && quelle->dJ[0] > 0.0) {
        const LasStartwerte::Bezug &b = quelle->bezug;
        const double dVorher = quelle->J + verschiebung(quelle->dJ, b, b.H) - tL;
        const double hWarm = b.H - dVorher / quelle->dJ[0];
        if (hWarm > std::min(tL, te0) && hWarm < std::max(tL, te0)) {
            H = hWarm;
            if (quelle->stuecke.size() == n) {
                startwerte = quelle->stuecke;
                gesetzt.fill(true);
            }
        }
    }
    if (startwerte.size() != n)
        startwerte.resize(n);

    // Grenzen jedes wirklichen Zustands: keine Temperatur liegt ausserhalb
    // der Temperaturen, mit denen Waerme in das LAS kommt (Abgas am Geraet,
    // eintretende Luft, Umgebung der Teile, Nebenluft).
    double tMin = std::min(tL, te0);
    double tMax = std::max(tL, te0);
    for (double t : { nh > 0 ? tuW : tL, nv > 0 ? tuS : tL,
                      nlvOrt == 0 || nlvOrt == 1 ? double(p->nebenluftvorrichtung.tNL) : tL }) {
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
    }

    // Ein Marsch durch alle Stuecke bei Hm; 0 bis zum Ende, -1 H zu hoch,
    // +1 H zu niedrig (vorzeitiges Ende). Richtung: nach den Regeln der
    // schnellen Suche; Voll: ohne vorzeitiges Ende; Grenzen: Ende, sobald
    // eine Temperatur die Grenzen verlaesst. Jede Temperatur steigt mit H
    // (die Bilanzen eines Stuecks geben t_aus des Abgases und t_ein der
    // Luft mit positiven Ableitungen nach t_ein des Abgases und t_aus der
    // Luft): eine zu warme heisst H zu hoch, eine zu kalte H zu niedrig.
    enum class Ende { Richtung, Voll, Grenzen };
    // Genauigkeit der Mittel eines Stuecks (die Klammersuche rechnet enger)
    double tolStueck = toleranzStueck;
    int rundenStueck = maxRundenStueck;
    auto marsch = [&](double Hm, Ende ende) -> int {
        abgas = abgasStart;
        zuluft = zuluftStart;
        zuluft.t_aus = Hm;
        Ableitung dW{ 0.0, 1.0, 0.0, 0.0 };   // Ableitungen von t_ein des Abgases
        Ableitung dZx{ 1.0, 0.0, 0.0, 0.0 };  // und von t_aus der Luft
        for (int k = 0; k < n; ++k) {
            Stueck &st = stuecke[k];
            TeilLeitungen &tl = teilLeitungen[k < nh ? 0 : 1];
            LasTeil &teil = k < nh ? *teilW : *teilS;
            LasStartwerte::Stueck &sw = startwerte[k];
            if ((nlvOrt == 0 && k == 0) || (nlvOrt == 1 && k == nh)) {
                abgas.nebenluftZumischen(*p, tl.abgasSeite.Flaeche);
                // Mischtemperatur: Anteil des Abgases an m c_p
                const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
                const double mcA = nlv.mab * abgas.w_kap;
                const double anteil = mcA / (mcA + nlv.mNL * nlv.cpNL);
                for (double &x : dW)
                    x *= std::isfinite(anteil) ? anteil : 1.0;
            }
            // Start der Mittel: das letzte Ergebnis des Stuecks, um die
            // Aenderung des Zustands verschoben; sonst das Gefaelle des
            // Stuecks davor fortgesetzt; fuer das erste Stueck 0,9 * Eintritt.
            const double startA = gesetzt.at(k) ? sw.mitteA + verschiebung(sw.dA, sw.bezug, Hm) : 0.0;
            const double startZ = gesetzt.at(k) ? sw.mitteZ + verschiebung(sw.dZ, sw.bezug, Hm) : 0.0;
            if (gesetzt.at(k) && std::isfinite(startA) && std::isfinite(startZ)) {
                abgas.t_mitt = startA;
                zuluft.t_mitt = startZ;
            } else if (k > 0) {
                const Gaszustand &aV = stuecke[k - 1].abgas;
                const Gaszustand &zV = stuecke[k - 1].luft;
                abgas.t_mitt = abgas.t_ein - (aV.t_ein - aV.t_aus) / 2.0;
                zuluft.t_mitt = zuluft.t_aus + (zV.t_ein - zV.t_aus) / 2.0;
            } else {
                abgas.t_mitt = startMittel * abgas.t_ein;
                zuluft.t_mitt = startMittel * zuluft.t_aus;
            }
            // An den Grenzen rechnet ein Stueck nur mit Mitteln in ihnen: so
            // bleiben die Stoffwerte wirklich, und ein Ergebnis ausserhalb
            // zeigt die Richtung
            if (ende == Ende::Grenzen) {
                abgas.t_mitt = std::clamp(abgas.t_mitt, tMin, tMax);
                zuluft.t_mitt = std::clamp(zuluft.t_mitt, tMin, tMax);
            }
            // Das Stueck behaelt den Zustand seiner letzten Runde
            for (int runde = 1;; ++runde) {
                lasAbschnittRechnen(tl.abgasSeite, tl.luftSeite, fall, true, teil);
                ++lasStueckrechnungen;
                if (lasUngueltig) {
                    ungueltig = true;
                    return 0;
                }
                double mitteA = (abgas.t_ein + abgas.t_aus) / 2.0;
                double mitteZ = (zuluft.t_ein + zuluft.t_aus) / 2.0;
                if (ende == Ende::Grenzen) {
                    mitteA = std::clamp(mitteA, tMin, tMax);
                    mitteZ = std::clamp(mitteZ, tMin, tMax);
                }
                const bool steht = std::fabs(mitteA - abgas.t_mitt) < tolStueck
                                   && std::fabs(mitteZ - zuluft.t_mitt) < tolStueck;
                if (steht || runde >= rundenStueck) {
                    st.abgas = abgas;
                    st.luft = zuluft;
                    if (!steht) {
                        abgas.t_mitt = mitteA;
                        zuluft.t_mitt = mitteZ;
                    }
                    break;
                }
                abgas.t_mitt = mitteA;
                zuluft.t_mitt = mitteZ;
            }
            // Ableitungen durch das Stueck: S = t_aus des Abgases und
            // z_e = t_ein der Luft aus den Bilanzen (lasAbschnittBerechnen)
            // nach W, z_x und T_u abgeleitet
            const Gaszustand &aS = st.abgas;
            const Gaszustand &zS = st.luft;
            const double K = aS.abkuehl;
            const double KL = zS.abkuehl;
            const double C = (aS.mab * aS.w_kap) / (zS.mab * zS.w_kap);
            const double D = (K + 2.0) * (2.0 - KL) - 2.0 * K * C;
            const double sW = ((2.0 - K) * (2.0 - KL) - 2.0 * K * C) / D;
            const double sZ = 4.0 * K / D;
            const double sU = -2.0 * K * KL / D;
            // T_u wirkt nur auf die Ableitung nach der Umgebung dieses Teils
            const int u = k < nh ? 2 : 3;
            const double fW = 1.0 - 2.0 / K;
            const double fS = 1.0 + 2.0 / K;
            Ableitung dS, dZe;
            for (int i = 0; i < 4; ++i)
                dS[i] = sW * dW[i] + sZ * dZx[i];
            dS[u] += sU;
            for (int i = 0; i < 4; ++i) {
                dZe[i] = fW * dW[i] + fS * dS[i] - dZx[i];
                sw.dA[i] = (dW[i] + dS[i]) / 2.0;
                sw.dZ[i] = (dZx[i] + dZe[i]) / 2.0;
            }
            sw.bezug = { Hm, te0, tuW, tuS };
            sw.mitteA = aS.t_mitt;
            sw.mitteZ = zS.t_mitt;
            gesetzt[k] = true;

            J = zuluft.t_ein;
            dJ = dZe;
            letztes = { k, abgas.t_aus, J, dS[0], dZe[0], sW, sZ, sU, K };
            if (ende == Ende::Richtung) {
                if (J > te0 || J > zuluft.t_aus)
                    return -1;
                if (J < tL && k < n - 1)
                    return 1;
            } else if (ende == Ende::Grenzen) {
                const double S = abgas.t_aus;
                if (J > tMax + grenzToleranz || S > tMax + grenzToleranz)
                    return -1;
                if (J < tMin - grenzToleranz || S < tMin - grenzToleranz)
                    return 1;
            }
            abgas.t_ein = abgas.t_aus;
            zuluft.t_aus = J;
            dW = dS;
            dZx = dZe;
        }
        return 0;
    };

    double unten = tL;
    double oben = te0;
    // Spanne schon zu schmal: ein Marsch ohne vorzeitiges Ende entscheidet
    Ende ende = oben - unten > 2.0 * schrittMin ? Ende::Richtung : Ende::Voll;
    int newtonSchritte = 0;
    double d = std::numeric_limits<double>::quiet_NaN();
    double hVoll = 0.0;                                      // letzter ganzer Marsch
    double dVoll = std::numeric_limits<double>::quiet_NaN();
    for (int versuch = 0;; ++versuch) {
        if (versuch >= maxMaersche) {
            d = std::numeric_limits<double>::quiet_NaN();
            break;
        }
        const int richtung = marsch(H, ende);
        if (ungueltig)
            break;
        if (richtung == 0) {
            d = J - tL;
            if (std::fabs(d) < toleranzSuche)
                break;
            if (d > 0.0)
                oben = H;
            else
                unten = H;
        } else if (richtung < 0) {
            oben = H;
        } else {
            unten = H;
        }
        if (!(oben - unten > schrittMin)) {
            // Klammer zu: der letzte ganze Marsch entscheidet
            if (richtung != 0) {
                ende = Ende::Voll;
                continue;
            }
            break;
        }
        double neu = std::numeric_limits<double>::quiet_NaN();
        if (newtonSchritte < maxNewton && std::isfinite(dJ[0])) {
            if (richtung == 0 && dJ[0] != 0.0) {
                // Steigung: die Sekante durch die letzten beiden ganzen
                // Maersche, wenn es sie gibt (sie kennt auch die Stoffwerte)
                double steigung = dJ[0];
                if (std::isfinite(dVoll) && H != hVoll && (d - dVoll) / (H - hVoll) > 0.0)
                    steigung = (d - dVoll) / (H - hVoll);
                neu = H - d / steigung;
            } else if (richtung != 0) {
                // Vorzeitiges Ende: die restlichen Stuecke mit den Beiwerten
                // des zuletzt gerechneten hochgerechnet, daraus Newton
                const Hochrechnung &h = letztes;
                double w = h.W, z = h.Z, dw = h.dW, dz = h.dZ;
                for (int j = h.k + 1; j < n; ++j) {
                    const double tu = j < nh ? tuW : tuS;
                    const double sNeu = h.sW * w + h.sZ * z + h.sU * tu;
                    const double dsNeu = h.sW * dw + h.sZ * dz;
                    const double zNeu = (1.0 - 2.0 / h.K) * w + (1.0 + 2.0 / h.K) * sNeu - z;
                    const double dzNeu = (1.0 - 2.0 / h.K) * dw + (1.0 + 2.0 / h.K) * dsNeu - dz;
                    w = sNeu;
                    z = zNeu;
                    dw = dsNeu;
                    dz = dzNeu;
                }
                if (dz != 0.0)
                    neu = H - (z - tL) / dz;
            }
            ++newtonSchritte;
        }
        if (richtung == 0) {
            hVoll = H;
            dVoll = d;
        }
        if (!(neu > unten && neu < oben))
            neu = (unten + oben) / 2.0;
        H = neu;
    }

    // Alle Temperaturen des gefundenen Zustands in ihren Grenzen
    auto inGrenzen = [&]() {
        for (const Stueck &st : stuecke)
            for (double t : { st.abgas.t_ein, st.abgas.t_aus, st.luft.t_ein, st.luft.t_aus })
                if (!(t >= tMin - grenzToleranz && t <= tMax + grenzToleranz))
                    return false;
        return true;
    };
    // Eine Wand ohne bestimmbaren Widerstand: kein Stueck kann rechnen
    auto wandOhneWiderstand = [&]() {
        for (int t = 0; t < 2; ++t)
            if ((t == 0 ? nh : nv) > 0
                && (teilLeitungen[t].abgasSeite.WdW < 0.0 || teilLeitungen[t].luftSeite.WdW < 0.0))
                return true;
        return false;
    };
    const double keinWert = std::numeric_limits<double>::quiet_NaN();

    // Gemeinsame Loesung der Bilanzen aller Stuecke, wenn die schnelle Suche
    // keinen Zustand in den Grenzen findet. Ihre Richtungsregeln koennen die
    // Loesung verlieren, und ein Marsch vom Geraet aus vervielfacht eine
    // Aenderung von H bis zum anderen Ende (bei kleinem Luftstrom bis
    // 10^12fach): J - t_L aendert sich dann schon mit den Rundungsfehlern
    // sprunghaft, ohne durch 0 zu gehen. Je Stueck k (zwischen den Grenzen
    // k und k + 1) geben die beiden Bilanzen mit den eintretenden Stroemen
    // (Abgas F_k unten, Luft A_k+1 oben) die austretenden:
    //   F_k+1 = a F_k + b A_k+1 + c,  A_k = d F_k + e A_k+1 + f.
    // Von oben (A_n = t_L) ergibt sich A_k = X_k F_k + Y_k, von unten
    // (F_0 = t_e0) dann jede Temperatur; beides ohne Vervielfachung. Die
    // Beiwerte haengen ueber die Stoffwerte von den Mitteln ab: rechnen,
    // bis sich keine Temperatur mehr aendert.
    // Groesste Abkuehlzahl eines Stuecks in der gemeinsamen Loesung, Abgas
    // und Luft: ab 2 fasst das arithmetische Mittel eines Stuecks seinen
    // Waermeuebergang nicht mehr (die austretende Temperatur schiesst ueber
    // die des anderen Stroms hinaus)
    double groessteK = 0.0, groessteKL = 0.0;
    auto gemeinsamLoesen = [&]() -> bool {
        QVector<double> F(n + 1, te0), A(n + 1, tL);
        struct Beiwerte
        {
            double a, b, c, d, e, f;
        };
        QVector<Beiwerte> bw(n);
        QVector<double> P(n), Q(n);   // A_k+1 = P_k F_k + Q_k
        // Ein Stueck mit den Temperaturen des Stands an seinen Grenzen;
        // strom traegt den Zustand des Abgases (nach der Nebenluft) weiter.
        // Mit Nebenluft tritt das Abgas mit g F_k + h ein.
        auto stueckRechnen = [&](int k, Gaszustand &strom, double *g, double *h) -> bool {
            TeilLeitungen &tl = teilLeitungen[k < nh ? 0 : 1];
            LasTeil &teil = k < nh ? *teilW : *teilS;
            abgas = strom;
            abgas.t_ein = F[k];
            *g = 1.0;
            *h = 0.0;
            if ((nlvOrt == 0 && k == 0) || (nlvOrt == 1 && k == nh)) {
                abgas.nebenluftZumischen(*p, tl.abgasSeite.Flaeche);
                const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
                const double mcA = nlv.mab * abgas.w_kap;
                const double anteil = mcA / (mcA + nlv.mNL * nlv.cpNL);
                *g = std::isfinite(anteil) ? anteil : 1.0;
                *h = abgas.t_ein - *g * F[k];
                strom = abgas;
            }
            abgas.t_mitt = (abgas.t_ein + F[k + 1]) / 2.0;
            zuluft = zuluftStart;
            zuluft.t_aus = A[k];
            zuluft.t_mitt = (A[k] + A[k + 1]) / 2.0;
            lasAbschnittRechnen(tl.abgasSeite, tl.luftSeite, fall, false, teil);
            ++lasStueckrechnungen;
            return !lasUngueltig;
        };
        // Beiwerte der Bilanzen von Abgas (K) und Luft (KL, C) des zuletzt
        // gerechneten Stuecks k, nach den austretenden Temperaturen aufgeloest
        auto beiwerteRechnen = [&](int k, double g, double h, Beiwerte *w) -> bool {
            const double K = abgas.abkuehl;
            const double KL = zuluft.abkuehl;
            groessteK = std::max(groessteK, K);
            groessteKL = std::max(groessteKL, KL);
            const double C = (abgas.mab * abgas.w_kap) / (zuluft.mab * zuluft.w_kap);
            const double Tu = teilLeitungen[k < nh ? 0 : 1].abgasSeite.tud[fall];
            const double delta = (1.0 + K / 2.0) * (1.0 + KL / 2.0) + C * K / 2.0;
            if (!(delta > 0.0) || !std::isfinite(delta) || !std::isfinite(C))
                return false;
            w->a = ((1.0 - K / 2.0) * (1.0 + KL / 2.0) + C * K / 2.0) / delta;
            w->b = K / delta;
            w->c = K / 2.0 * KL * Tu / delta;
            w->d = C * K / delta;
            w->e = ((1.0 + K / 2.0) * (1.0 - KL / 2.0) - C * K / 2.0) / delta;
            w->f = (1.0 + K / 2.0) * KL * Tu / delta;
            w->c += w->a * h;
            w->f += w->d * h;
            w->a *= g;
            w->d *= g;
            return true;
        };
        double aenderung = keinWert;
        for (int runde = 0; runde < maxRundenGemeinsam; ++runde) {
            Gaszustand strom = abgasStart;
            groessteK = groessteKL = 0.0;
            for (int k = 0; k < n; ++k) {
                double g, h;
                if (!stueckRechnen(k, strom, &g, &h) || !beiwerteRechnen(k, g, h, &bw[k]))
                    return false;
            }
            double X = 0.0, Y = tL;
            for (int k = n - 1; k >= 0; --k) {
                const Beiwerte &w = bw[k];
                const double nenner = 1.0 - X * w.b;
                if (!(std::fabs(nenner) > 1e-12))
                    return false;
                P[k] = X * w.a / nenner;
                Q[k] = (X * w.c + Y) / nenner;
                X = w.d + w.e * P[k];
                Y = w.e * Q[k] + w.f;
            }
            // Nach einigen Runden nur halb zum neuen Stand: ein Stand, der
            // zwischen zwei Staenden pendelt, kommt so zur Ruhe
            const double schritt = runde < rundenOhneDaempfung ? 1.0 : 0.5;
            aenderung = 0.0;
            auto setzen = [&aenderung, schritt](double &alt, double neu) {
                aenderung = std::max(aenderung, std::fabs(neu - alt));
                alt += schritt * (neu - alt);
            };
            setzen(A[0], X * te0 + Y);
            for (int k = 0; k < n; ++k) {
                setzen(A[k + 1], P[k] * F[k] + Q[k]);
                setzen(F[k + 1], bw[k].a * F[k] + bw[k].b * A[k + 1] + bw[k].c);
            }
            if (!std::isfinite(aenderung))
                return false;
            if (aenderung < toleranzGemeinsam)
                break;
        }
        // Pendelnde Staende liegen weniger als die groesste Restabweichung
        // der Suche auseinander
        if (!(aenderung <= fehlerMax))
            return false;
        // Die Stuecke mit den Temperaturen an ihren Grenzen rechnen: jedes
        // erfuellt seine Bilanzen mit den eintretenden Stroemen (Abgas F_k,
        // Luft A_k+1) bis auf die Restabweichung. Nicht in Marschrichtung
        // gerechnet: die vervielfacht die Abweichung eines pendelnden
        // Stands im letzten Stueck, ohne dass ein anderer Zustand gilt.
        Gaszustand strom = abgasStart;
        d = 0.0;
        for (int k = 0; k < n; ++k) {
            double g, h;
            Beiwerte w;
            if (!stueckRechnen(k, strom, &g, &h) || !beiwerteRechnen(k, g, h, &w))
                return false;
            const double restF = w.a * F[k] + w.b * A[k + 1] + w.c - F[k + 1];
            const double restA = w.d * F[k] + w.e * A[k + 1] + w.f - A[k];
            if (!(std::fabs(restF) <= fehlerMax && std::fabs(restA) <= fehlerMax))
                return false;
            d = std::max({ d, std::fabs(restF), std::fabs(restA) });
            abgas.t_aus = F[k + 1];
            zuluft.t_ein = A[k + 1];
            stuecke[k].abgas = abgas;
            stuecke[k].luft = zuluft;
        }
        H = A[0];
        J = stuecke[n - 1].luft.t_ein;
        return std::fabs(d) <= fehlerMax && inGrenzen();
    };

    // Findet auch die gemeinsame Loesung keinen Zustand, sucht eine Klammer
    // [a, b] um H, beginnend mit den Grenzen tMin, tMax: hat J - t_L an
    // ihren Enden dasselbe Vorzeichen, schliesst das einen Zustand aus, und
    // der Grund nennt die Bedingung. Ein Marsch endet, sobald eine
    // Temperatur die Grenzen verlaesst; dann ist die Richtung klar. Der
    // naechste Versuch ist der Schnitt der Sekante durch beide Enden, wenn
    // beide aus ganzen Maerschen stammen (ein Ende, das zweimal stehen
    // bleibt, zaehlt dabei halb), sonst die Mitte.
    QString grund;
    auto zuWarm = [&]() {
        return tr("die Verbrennungsluft müsste auf dem Weg zur Feuerstätte unter %1 °C abkühlen, kälter als "
                  "Außenluft und Umgebung")
            .arg(zahlTextKomma(tMin, 1, 0));
    };
    auto zuKalt = [&]() {
        return tr("die Verbrennungsluft müsste an der Feuerstätte wärmer sein als das Abgas (%1 °C)")
            .arg(zahlTextKomma(tMax, 1, 0));
    };
    auto nichtRechenbar = []() {
        return tr("die Wärmeübertragung zwischen Abgas und Verbrennungsluft lässt sich mit diesen Werten nicht "
                  "bestimmen");
    };
    auto klammerSuche = [&]() -> bool {
        tolStueck = toleranzStueckKlammer;
        rundenStueck = maxRundenStueckKlammer;
        // 0 gefunden, -1 H zu hoch, +1 H zu niedrig, 2 nicht rechenbar;
        // *rest = J - t_L eines ganzen Marschs
        auto versuch = [&](double Hm, double *rest) -> int {
            ungueltig = false;
            const int r = marsch(Hm, Ende::Grenzen);
            *rest = keinWert;
            if (ungueltig)
                return 2;
            if (r != 0)
                return r;
            *rest = J - tL;
            if (std::fabs(*rest) < toleranzSuche)
                return 0;
            return *rest > 0.0 ? -1 : 1;
        };
        // Ein Ende schliesst einen Zustand nur mit einem ganzen Marsch aus
        // (J - t_L hat dort schon das Vorzeichen des anderen Endes); bricht
        // der Marsch an einer Grenze ab, sagt das nichts ueber die Luft am
        // anderen Ende, und der Grund bleibt offen.
        double a = tMin, b = tMax;
        double fa = keinWert, fb = keinWert;
        int r = versuch(a, &fa);
        if (r != 1) {
            H = a;
            d = fa;
            if (r == 2)
                grund = nichtRechenbar();
            else if (r != 0 && std::isfinite(fa))
                grund = zuWarm();
            return r == 0;
        }
        r = versuch(b, &fb);
        if (r != -1) {
            H = b;
            d = fb;
            if (r == 2)
                grund = nichtRechenbar();
            else if (r != 0 && std::isfinite(fb))
                grund = zuKalt();
            return r == 0;
        }
        int seite = 0;
        for (int i = 0; i < maxMaersche && b - a > schrittMinKlammer * (1.0 + std::fabs(a)); ++i) {
            double neu = (a + b) / 2.0;
            if (std::isfinite(fa) && std::isfinite(fb) && fb > fa) {
                const double schnitt = a - fa * (b - a) / (fb - fa);
                const double rand = 1e-3 * (b - a);
                if (schnitt > a + rand && schnitt < b - rand)
                    neu = schnitt;
            }
            double f = keinWert;
            r = versuch(neu, &f);
            if (r == 0) {
                H = neu;
                d = f;
                return true;
            }
            if (r == 2) {
                grund = nichtRechenbar();
                return false;
            }
            if (r > 0) {
                a = neu;
                fa = f;
                if (seite > 0)
                    fb /= 2.0;
                seite = 1;
            } else {
                b = neu;
                fb = f;
                if (seite < 0)
                    fa /= 2.0;
                seite = -1;
            }
        }
        // Klammer zu: ein ganzer Marsch in ihrer Mitte entscheidet. Ohne
        // Zustand dort springt J - t_L nur dann ueber 0, wenn beide Enden aus
        // ganzen Maerschen stammen; ein Ende aus einem abgebrochenen Marsch
        // ist die Stelle, an der die Rechnung der Stuecke abbricht, nicht
        // das Fehlen eines Zustands.
        H = (a + b) / 2.0;
        ungueltig = false;
        marsch(H, Ende::Voll);
        d = J - tL;
        if (!ungueltig && std::fabs(d) <= fehlerMax && inGrenzen())
            return true;
        if (std::isfinite(fa) && std::isfinite(fb))
            grund = tr("es gibt keine Temperaturen von Abgas und Verbrennungsluft, mit denen die Luft mit %1 °C "
                       "eintritt")
                        .arg(zahlTextKomma(tL, 1, 0));
        return false;
    };

    const bool schnell = !lasNurKlammer && !ungueltig && std::fabs(d) <= fehlerMax && inGrenzen();
    bool gefunden = schnell;
    if (!gefunden && wandOhneWiderstand())
        grund = tr("eine Wand des Luft-Abgas-Systems hat keinen bestimmbaren Wärmedurchlasswiderstand");
    else if (!gefunden)
        gefunden = (!lasNurKlammer && gemeinsamLoesen()) || klammerSuche();
    if (!gefunden && (groessteK >= 2.0 || groessteKL >= 2.0))
        grund = tr("der %1 ist für die Rechnung in Stücken von höchstens 0,5 m zu klein: auf einem Stück müsste "
                   "sich seine Temperatur stärker ändern, als das Verfahren abbilden kann")
                    .arg(groessteKL >= 2.0 ? tr("Verbrennungsluftstrom") : tr("Abgasstrom"));
    if (!gefunden) {
        abgas = abgasStart;
        zuluft = zuluftStart;
        fehlerEintragen(p, bauart == 5, grund);
        return false;
    }

    // Startwerte fuer den naechsten Fall dieses Laufs (nur aus der
    // schnellen Suche: nur sie fuehrt die Ableitungen mit)
    if (lasWarmstart && schnell) {
        LasStartwerte &ziel = lasStart[fall];
        ziel.gueltig = true;
        ziel.bezug = { H, te0, tuW, tuS };
        ziel.J = J;
        ziel.dJ = dJ;
        ziel.stuecke = startwerte;
        lasStartZuletzt = fall;
    }

    // Ergebnisse der Teile aus ihren Stuecken zusammenfassen; ein Teil, in
    // dem die Luft mehr Foerderdruck braucht, als ein wirklicher Zustand
    // haben kann, nennt das als Grund
    auto teilSpeichern = [&](int von, int anzahl, Leitung &abgasLeitung, Leitung &luftLeitung,
                             bool teilWaagerecht) -> bool {
        grund.clear();
        const Gaszustand &ersterA = stuecke[von].abgas;
        const Gaszustand &letzterA = stuecke[von + anzahl - 1].abgas;
        const Gaszustand &ersterZ = stuecke[von].luft;
        const Gaszustand &letzterZ = stuecke[von + anzahl - 1].luft;
        abgas = ersterA;
        abgas.t_aus = letzterA.t_aus;
        zuluft = letzterZ;
        zuluft.t_aus = ersterZ.t_aus;
        abgas.t_mitt = harmonischesMittel(stuecke, von, anzahl, &Stueck::abgas);
        zuluft.t_mitt = harmonischesMittel(stuecke, von, anzahl, &Stueck::luft);
        if (!std::isfinite(abgas.t_mitt) || !std::isfinite(zuluft.t_mitt))
            return false;
        lasAbschnittBerechnen(abgasLeitung, luftLeitung, fall, false);
        if (lasUngueltig)
            return false;
        grund = luftseiteZuEng(luftLeitung, zuluft, teilWaagerecht);
        if (!grund.isEmpty())
            return false;
        abgasLeitung.gas[fall] = abgas;
        luftLeitung.gas[fall] = zuluft;
        return true;
    };

    if (waagerecht) {
        vs0->bezugslaenge = vs0->Laenge;
        p->lasWaagerecht.Laenge = L_VS;
        p->lasWaagerecht.bezugslaenge = L_VS;
        if (!teilSpeichern(0, nh, *vs0, p->lasWaagerecht, true)) {
            fehlerEintragen(p, true, grund);
            return false;
        }
    }
    if (senkrecht) {
        sch0->bezugslaenge = laengeSchornstein;
        p->lasSenkrecht.Laenge = L_SCH;
        p->lasSenkrecht.bezugslaenge = L_SCH;
        if (!teilSpeichern(nh, nv, *sch0, p->lasSenkrecht, false)) {
            fehlerEintragen(p, false, grund);
            return false;
        }
    }
    return true;
}
