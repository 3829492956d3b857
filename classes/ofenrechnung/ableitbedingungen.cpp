#include "ofenrechnung/ableitbedingungen.h"

#include "kern/hilfsfunktione.h"

#include <QPointF>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Ableitbedingungen {

namespace {

// Rechenrauschen darf kein Urteil kippen: 0,4 m gilt als 0,4 m, gleiche
// Abstaende gelten als gleich.
constexpr double eps = 1e-9;

bool groesser(double a, double b)
{
    return a > b + eps;
}

bool mindestens(double a, double b)
{
    return a >= b - eps;
}

// Linienzug durch die Stuetzstellen (x steigend), vor der ersten und nach
// der letzten waagerecht fortgesetzt
double linienzug(const QVector<QPointF> &stuetz, double x)
{
    if (x <= stuetz.first().x())
        return stuetz.first().y();
    for (int i = 1; i < stuetz.size(); ++i)
        if (x < stuetz.at(i).x())
            return interpoliere(x, stuetz.at(i - 1).x(), stuetz.at(i - 1).y(), stuetz.at(i).x(), stuetz.at(i).y());
    return stuetz.last().y();
}

double tanGrad(double grad)
{
    return std::tan(grad * gradZuRad);
}

} // namespace

double traufeFirstAbstand(int dachform, double b, double alpha, double alpha1)
{
    switch (dachform) {
    case AsymSatteldach: {
        // Beide Traufen gleich hoch: w * tan(alpha) = (b - w) * tan(alpha1)
        const double ta = tanGrad(alpha);
        const double q = ta != 0.0 ? tanGrad(alpha1) / ta : 0.0;
        if (ta == 0.0 || !std::isfinite(q) || q + 1.0 == 0.0)
            return b;   // flache Schornsteinseite: der First liegt an der anderen Traufe
        return b * q / (q + 1.0);
    }
    case Pultdach:
        return b;   // die hohe Kante spielt den First
    default:
        return b / 2.0;
    }
}

double zonenWinkelMinderung(double theta)
{
    static const QVector<QPointF> stuetz{ { 30.0, 0.0 }, { 45.0, 10.0 }, { 60.0, 20.0 } };
    return linienzug(stuetz, theta);
}

double zonenHoehenFaktor(double theta)
{
    static const QVector<QPointF> stuetz{ { 20.0, 0.85 }, { 30.0, 0.70 }, { 45.0, 0.50 }, { 60.0, 0.45 } };
    return linienzug(stuetz, theta);
}

double zonenZuschlag(double QN)
{
    if (QN <= 400.0)
        return 40.0;
    if (QN < 1000.0)
        return 100.0;
    return 300.0;
}

bool eingabenGueltig(const Eingaben &e)
{
    auto endlich = [](double x) { return std::isfinite(x); };
    if (!endlich(e.alpha) || !endlich(e.alpha1) || !endlich(e.b) || !endlich(e.Af) || !endlich(e.Hud))
        return false;
    // Eine Dachflaeche steigt mit weniger als 90 Grad; die andere Seite
    // des asymmetrischen Dachs braucht eine Neigung, sonst hat die
    // Schornsteinseite keine Breite.
    if (e.dachform != Flachdach && (e.alpha < 0.0 || e.alpha >= 90.0))
        return false;
    if (e.dachform == AsymSatteldach && (e.alpha1 <= 0.0 || e.alpha1 >= 90.0))
        return false;
    return e.b > 0.0 && e.Af >= 0.0 && e.Hud >= 0.0;
}

Ergebnis berechne(const Eingaben &e)
{
    Ergebnis r;
    const bool pult = e.dachform == Pultdach;
    const bool asym = e.dachform == AsymSatteldach;
    const double b = e.b;
    r.alpha = e.dachform == Flachdach ? 0.0 : e.alpha;
    const double tanA = tanGrad(r.alpha);

    // Schornsteinseite
    r.w = traufeFirstAbstand(e.dachform, b, r.alpha, e.alpha1);
    r.At = r.w - e.Af;

    // Steigung zum First; nach 2021 mindestens ein fiktiver First mit 20°
    r.theta = asym ? e.alpha1 : r.alpha;
    r.t = (e.neu && r.theta < 20.0) ? tan20 : tanGrad(r.theta);

    // Hoehe ueber dem First; ausserhalb der Traufe steht der Fuss auf Traufhoehe
    r.Huf = std::max(r.At, 0.0) * tanA + e.Hud - (b - r.w) * r.t;
    if (pult)
        r.Huf -= b * tanA;

    // Zone nach VDI 3781 Blatt 4 (cm)
    r.B = 100.0 * b;
    r.W = 100.0 * r.w;
    r.AF = 100.0 * e.Af;
    r.AT = 100.0 * r.At;
    r.HD = 100.0 * e.Hud;
    r.H = r.W * tanA;
    r.RH = pult ? r.W * tanA : r.t * (r.B - r.W);
    r.delta = zonenWinkelMinderung(r.theta);
    r.f = zonenHoehenFaktor(r.theta);
    r.z = zonenZuschlag(e.QN);
    const double halbB = r.B / 2.0;
    if (pult) {
        r.hZ = halbB * tan20;
        const double h0 = r.alpha >= 20.0 ? 0.0 : ((20.0 - r.alpha) / 20.0) * halbB * tan20;
        r.hR = interpoliere(r.AF, 0.0, h0, halbB, halbB * tan20);
        r.LZ = halbB;
    } else if (r.theta >= 20.0) {
        const double tz = tanGrad(r.theta - r.delta);
        r.hR = r.AF * tz;
        r.hZ = r.f * r.H;
        r.LZ = tz != 0.0 ? r.hZ / tz : 0.0;
    } else {
        r.hR = (r.AF + r.B - r.W) * tan20 - r.H;
        r.hZ = (1.0 + 0.85 * r.theta / 20.0) * r.RH - r.H;
        r.LZ = 0.85 * (r.theta / 20.0) * (r.B - r.W);
    }
    r.hReq = std::min(r.hR, r.hZ) + r.z;
    if (r.LZ > r.W + 100.0) {
        // Die Zone reicht hoechstens 1 m ueber die Traufe hinaus (nur Zeichnung)
        r.hZ = r.hZ * (r.W + 100.0) / r.LZ;
        r.LZ = r.W + 100.0;
        r.zoneGekuerzt = true;
    }
    r.HVDI = e.Af * tanA + r.hReq / 100.0;

    // Urteile
    r.abstaendeSichtbar = !(r.alpha == 0.0 && !e.neu);
    r.bed1 = groesser(r.At, e.Af);
    r.bed2 = groesser(r.Huf, e.Af);
    r.bed3 = mindestens(r.Huf, 0.4);
    r.firstnahSichtbar = e.neu && (r.alpha >= 20.0 || (r.alpha > 0.0 && r.alpha < 20.0 && !e.zvsk));
    if (!e.neu && !mindestens(r.Huf, 0.4) && r.alpha > 0.0) {
        // Altanlage: Abstand von der Dachflaeche statt 40 cm ueber First
        if (r.alpha <= 20.0) {
            r.zusatz = AbstandSenkrecht;
            r.zusatzWert = e.Hud * std::cos(r.alpha * gradZuRad);
            r.bed3 = mindestens(r.zusatzWert, 1.0);
        } else {
            r.zusatz = AbstandWaagerecht;
            r.zusatzWert = e.Hud / tanA;
            r.bed3 = mindestens(r.zusatzWert, 2.3);
        }
    }
    if (e.neu) {
        r.zusatz = MindesthoeheVDI;
        r.zusatzWert = std::ceil(100.0 * r.HVDI - eps) / 100.0;
        r.vdiSichtbar = true;
        r.bedVDI = mindestens(e.Hud, r.HVDI);
    }
    r.eingabenGueltig = eingabenGueltig(e);
    if (!r.eingabenGueltig)
        r.bed1 = r.bed2 = r.bed3 = r.bedVDI = false;
    return r;
}

Umkreis bedingung4(double QN, bool neu)
{
    Umkreis u;
    // 15 m bis 50 kW, je angefangene weitere 50 kW 2 m mehr
    const double schritte = std::trunc((QN - 0.01) / 50.0);
    const int n = std::isfinite(schritte) ? static_cast<int>(qBound(-1.0e6, schritte, 1.0e6)) : 0;
    u.radius = 15 + 2 * n;
    if (neu) {
        if (u.radius > 50)
            u.radius = 50;
        else if (u.radius > 40)
            u.radius = 40;
    }
    if (!neu)
        u.hoehe = 1;
    else if (QN > 400.0)
        u.hoehe = 5;
    else if (QN > 200.0)
        u.hoehe = 4;
    else if (QN > 100.0)
        u.hoehe = 3;
    else if (QN > 50.0)
        u.hoehe = 2;
    else
        u.hoehe = 1;
    return u;
}

} // namespace Ableitbedingungen
