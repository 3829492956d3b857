/*
 * Paints four kinds of characteristic-curve diagram through QPainter and chooses their axis
 * divisions. Each drawing function measures sample texts in the painter's font, derives the origin
 * and plot size from them and the device size, then paints background, grid, curves and markers,
 * so later items cover earlier ones. The scale functions paint nothing; their step and end value
 * feed the conversion from values to pixels. zeichneKennlOpt returns the geometry that
 * kennlOptWerte needs to turn a pointer position back into values, so the two belong to the same
 * data. Nothing is kept between calls, but the painter's pen is left changed.
 */
#include "abgasrechnung/kennlinien.h"
#include "kern/hilfsfunktione.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "datensaetze/nebenluftvorrichtung.h"
#include "datensaetze/rauchsauger.h"
#include "abgasrechnung/rauchsaugerwahl.h"

namespace {

// Pixel: zur Null hin abgeschnitten, ausserhalb von int begrenzt
int px(double v)
{
    // NaN and both infinities become 0, because converting them to int is undefined; only finite
    // values reach the limits below.
    if (!std::isfinite(v))
        return 0;
    // The cast drops the fraction, so 12.9 gives 12 and -0.5 gives 0. The limit of one million
    // also leaves room for adding offsets to the result without int overflow.
    return static_cast<int>(std::max(-1.0e6, std::min(1.0e6, v)));
}

QString zahl(double v)
{
    return zahlAnzeige(v);
}

// Hoehe/Breite eines Begrenzungsrechtecks wie Qt zaehlt: unten - oben
int hoehe(const QRect &r)
{
    // QRect::bottom() is top + height - 1, so this is one less than QRect::height(). Callers add 1
    // again where they need a full text box.
    return r.bottom() - r.top();
}
int breite(const QRect &r)
{
    return r.right() - r.left();
}

void hintergrund(QPainter &p, int w, int h)
{
    // The colour is the painter's own background brush, so the caller decides it by setting up the
    // painter.
    p.fillRect(QRect(0, 0, w, h), p.background());
}

// Text von (x, y) aus nach oben lesend (um -90 Grad gedreht)
void textNachOben(QPainter &p, int x, int y, const QString &text)
{
    // save and restore keep the shifted and rotated coordinate system from affecting whatever is
    // drawn next. After the shift, (0, 0) is the start of the text's baseline.
    p.save();
    p.translate(x, y);
    p.rotate(-90.0);
    p.drawText(0, 0, text);
    p.restore();
}

} // namespace

// ---------------------------------------------------------------------------
// Optimierung Querschnitt/Hoehe

double kennlOptSchritt(double von, double bis)
{
    const double bereich = bis - von;
    // The negated comparison also catches NaN. The 0 tells the caller to draw no intermediate
    // values.
    if (!(bereich > 0.0) || !std::isfinite(bereich))
        return 0.0;
    // 0,005 m (Querschnitt) bis 500 m (Hoehe)
    static const double schritte[] = { 0.005, 0.01, 0.02, 0.025, 0.05, 0.1, 0.2, 0.25, 0.5,
                                       1.0, 2.0, 2.5, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0 };
    // For 3 to 10 the range is 7: step 1 gives 7 parts, step 2 gives 3.5, so 2 is returned. The
    // small allowance accepts a range of exactly five steps even if the division lands slightly
    // above 5.
    for (double s : schritte)
        if (bereich / s <= 5.0 + 1e-9)
            return s;
    // Ranges above 2500 exceed five of the largest steps and stay without a division.
    return 0.0;
}

// Maps a height h to y = v - (M + (h - hmin) * yFaktor) and a cross-section w to x = x0 + S + (w -
// dmin) * xFaktor. Grid, band, crosses and circle share these two formulas, and kennlOptWerte
// inverts them, so a change to M, S or a factor must be made for all of them together.
KennlOptGeometrie zeichneKennlOpt(QPainter &p, const KennlOptDaten &d)
{
    KennlOptGeometrie g;
    const int W = p.device()->width();
    const int H = p.device()->height();
    const QFontMetrics fm = p.fontMetrics();
    const int fh = hoehe(fm.boundingRect(QStringLiteral("S m")));
    const int wd = fm.boundingRect(QStringLiteral("d=0.333")).width();

    // Zwischenwerte der festen Teilung (ohne die Bereichsgrenzen)
    auto teilung = [](double von, double bis, double s) {
        QVector<double> werte;
        if (!(s > 0.0))
            return werte;
        // First multiple of s at or above the lower bound. For 3 to 10 with step 2, ceil(1.5) = 2,
        // which yields 4, 6 and 8; 10 is a bound and drops out. Each value is computed as k * s,
        // so rounding errors do not add up.
        const double erster = std::ceil(von / s - 1e-9);
        for (double k = erster; k * s < bis - 1e-9 * s && werte.size() < 10; k += 1.0)
            if (k * s > von + 1e-9 * s)
                werte.append(k * s);
        return werte;
    };
    // Two large finite bounds can still have an infinite difference, hence the test on the
    // difference itself.
    const bool hBereich = d.hmax > d.hmin && std::isfinite(d.hmax - d.hmin);
    const QVector<double> hTeilung = hBereich ? teilung(d.hmin, d.hmax, kennlOptSchritt(d.hmin, d.hmax))
                                              : QVector<double>();
    // Die Hoehen stehen rechtsbuendig in einer Spalte so breit wie die
    // breiteste Beschriftung ("6,75" neben "7"), rechts vom Titel der Achse
    QRect L = fm.boundingRect(zahl(d.hmax));
    for (double h : hTeilung + QVector<double>{d.hmin})
        L.setWidth(std::max(L.width(), fm.boundingRect(zahl(h)).width()));
    const int wh = L.width();
    const int titelRechts = fh + 3 + fm.descent();   // Unterlaenge des gedrehten Titels
    const int hLinks = titelRechts + 4;
    const int x0 = hLinks + wh + 3;
    // The right end of the axis lies at W + 5 - wd, which leaves a margin about as wide as the
    // sample text.
    const int gx = W - x0 + 5 - wd;
    const int v = H - hoehe(L) - fh - 11;

    hintergrund(p, W, H);
    const QPen schwarz(Qt::black), grau(Qt::gray);

    p.setPen(schwarz);
    p.drawLine(x0, v, x0 + gx, v);

    // The label box is centred on the grid line's y. TextDontClip keeps a text readable even if it
    // is larger than the box. The helper sets the pen to black, so grey has to be set again before
    // the next grid line.
    auto hLabel = [&](double wert, int y) {
        p.setPen(schwarz);
        p.drawText(QRect(hLinks, y - L.height() / 2, L.width(), L.height()),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, zahl(wert));
    };
    auto dLabel = [&](double wert, int x) {
        p.setPen(schwarz);
        p.drawText(QRect(x - L.width() / 2, v + 3, L.width(), L.height()),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, zahl(wert));
    };

    // Hoehen
    int M;
    if (hBereich) {
        // hmin lies at y = v - 30 and hmax at y = 40, so v - 70 pixels span the range. With v =
        // 370 and 3 to 10 m this is 300 / 7, about 42.9 pixels per metre.
        g.yFaktor = (v - 70) / (d.hmax - d.hmin);
        p.setPen(grau);
        p.drawLine(x0, v - 30, x0 + gx, v - 30);
        hLabel(d.hmin, v - 30);
        p.setPen(grau);
        p.drawLine(x0, 40, x0 + gx, 40);
        hLabel(d.hmax, 40);
        M = 30;
    } else {
        // Without a height range, factor 0 puts each height on the one line in the middle, and no
        // division by zero can occur.
        g.yFaktor = 0.0;
        M = (v - 10) / 2;
        p.setPen(grau);
        p.drawLine(x0, v - M, x0 + gx, v - M);
        hLabel(d.hmin, v - M);
    }

    p.setPen(schwarz);
    p.drawLine(x0, v - 1, x0, 10);

    // Querschnitte
    int S, G;
    if (d.dmax > d.dmin && std::isfinite(d.dmax - d.dmin)) {
        // The two bounds stand 30 pixels inside the ends of the axis, so 60 pixels are taken off
        // the usable width.
        G = gx - 60;
        g.xFaktor = G / (d.dmax - d.dmin);
        p.setPen(grau);
        p.drawLine(x0 + 30, v - 1, x0 + 30, 10);
        dLabel(d.dmin, x0 + 30);
        p.setPen(grau);
        p.drawLine(x0 + gx - 30, v - 1, x0 + gx - 30, 10);
        dLabel(d.dmax, x0 + gx - 30);
        S = 30;
    } else {
        g.xFaktor = 0.0;
        S = gx / 2;
        p.setPen(grau);
        p.drawLine(x0 + S, v - 1, x0 + S, 10);
        dLabel(d.dmin, x0 + S);
        G = gx - 2 * (gx / 2);
    }

    // A QRect built from two points includes both corners. The -1 therefore keeps the right and
    // bottom bound lines themselves outside the area.
    g.diagramm = QRect(QPoint(x0 + S, M + 10), QPoint(x0 + S + G - 1, v - M - 1));

    // Zwischenwerte der festen Teilung als punktierte Linien; ein Wert, dessen
    // Beschriftung die einer Bereichsgrenze beruehren wuerde, bleibt weg.
    const QPen teilungStift(QColor(190, 190, 190), 0, Qt::DotLine);
    if (g.yFaktor > 0.0) {
        const int abstand = L.height() + 2;
        for (double h : hTeilung) {
            const int y = px(v - (M + (h - d.hmin) * g.yFaktor));
            // 40 and v - 30 are the rows of the hmax and hmin labels. A value closer than one
            // label height plus 2 pixels is skipped with its line and is not entered in teilungH.
            if (y - 40 < abstand || (v - 30) - y < abstand)
                continue;
            p.setPen(teilungStift);
            p.drawLine(x0 + 1, y, x0 + gx, y);
            hLabel(h, y);
            g.teilungH.append(h);
        }
    }
    if (g.xFaktor > 0.0) {
        // Cross-section labels stand side by side, so here the label width decides instead of the
        // height.
        const int abstand = L.width() + 6;
        for (double w : teilung(d.dmin, d.dmax, kennlOptSchritt(d.dmin, d.dmax))) {
            const int x = px(x0 + S + (w - d.dmin) * g.xFaktor);
            if (x - (x0 + 30) < abstand || (x0 + gx - 30) - x < abstand)
                continue;
            p.setPen(teilungStift);
            p.drawLine(x, v - 1, x, 10);
            dLabel(w, x);
            g.teilungD.append(w);
        }
    }

    p.setPen(schwarz);
    p.drawText(x0 + 60, H - 2, d.xTitel);
    textNachOben(p, fh + 3, v - 30, d.yTitel);

    // Band
    const QStringList eintraege = d.punkte.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    if (!eintraege.isEmpty()) {
        QPolygonF poly;
        // Starting above the upper bounds lets a point lying exactly on dmax or hmax still become
        // the minimum. With equal values the first point wins, because the comparison is strict.
        double minD = d.dmax + 1.0, minH = d.hmax + 1.0;
        QPointF ptMinD, ptMinH;
        for (const QString &e : eintraege) {
            const QStringList t = e.split(QLatin1Char(';'));
            const double dv = t.value(0).toDouble();
            const double hv = t.value(1).toDouble();
            const QPointF pt(x0 + S + (dv - d.dmin) * g.xFaktor, v - (M + (hv - d.hmin) * g.yFaktor));
            poly << pt;
            if (dv < minD) {
                minD = dv;
                ptMinD = pt;
            }
            if (hv < minH) {
                minH = hv;
                ptMinH = pt;
            }
        }
        p.setPen(QPen(Qt::green));
        p.setBrush(QBrush(Qt::green));
        // The corners are joined in the order of the text and the last is linked to the first, so
        // their order determines the shape of the band.
        p.drawPolygon(poly, Qt::OddEvenFill);
        p.setBrush(Qt::NoBrush);
        auto kreuz = [&](const QPointF &pt, const QColor &farbe) {
            const int x = px(pt.x()), y = px(pt.y());
            p.setPen(QPen(farbe));
            p.drawLine(x - 5, y, x + 5, y);
            p.drawLine(x, y - 5, x, y + 5);
        };
        // The blue cross marks the corner with the smallest cross-section, the magenta one the
        // corner with the smallest height. Each is left out if its axis has no range, since there
        // would be no minimum to show.
        if (d.dmax > d.dmin)
            kreuz(ptMinD, Qt::blue);
        if (d.hmax > d.hmin)
            kreuz(ptMinH, Qt::magenta);
    }

    // Die Anlage des Projekts: schwarzer Kreis, nur innerhalb der Bereiche
    const double toleranz = 1e-9;
    // The NaN default fails isfinite and so hides the circle. The tolerance keeps a value on a
    // bound visible despite rounding.
    if (std::isfinite(d.aktuellD) && std::isfinite(d.aktuellH) && d.aktuellD >= d.dmin - toleranz
        && d.aktuellD <= d.dmax + toleranz && d.aktuellH >= d.hmin - toleranz && d.aktuellH <= d.hmax + toleranz) {
        const int x = px(x0 + S + (d.aktuellD - d.dmin) * g.xFaktor);
        const int y = px(v - (M + (d.aktuellH - d.hmin) * g.yFaktor));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QPoint(x, y), 4, 4);
        g.aktuell = QPoint(x, y);
    }
    return g;
}

// Inverse of the mapping in zeichneKennlOpt: the left edge stands for dmin, the bottom edge for
// hmin. With dmin = 0.12 and 1000 pixels per metre, a pointer 30 pixels right of the left edge
// gives 0.15. If false is returned, *abm and *hoehe stay untouched.
bool kennlOptWerte(const KennlOptDaten &d, const KennlOptGeometrie &g, int x, int y, double *abm, double *hoehe)
{
    if (g.diagramm.isEmpty() || !g.diagramm.contains(x, y))
        return false;
    *abm = g.xFaktor > 0.0 ? (x - g.diagramm.left()) / g.xFaktor + d.dmin : d.dmin;
    *hoehe = g.yFaktor > 0.0 ? (g.diagramm.bottom() - y) / g.yFaktor + d.hmin : d.hmin;
    return true;
}

// ---------------------------------------------------------------------------
// Rauchsauger

void kennlRSDruckSkala(double q, double *schritt, double *ende)
{
    if (!(q >= 5.0)) {   // auch NaN
        *schritt = 1.0;
        *ende = 5.0;
        return;
    }
    static const double schritte[] = { 2, 5, 10, 15, 20, 30, 40, 50, 75, 100, 150, 200, 250, 300, 350, 400, 450, 500 };
    for (double s : schritte) {
        // The comparison is strict, so the end of the scale lies above q: q = 50 does not take
        // step 10 (end 50) but 15 (end 75). From 2500 on, the last step is used and larger values
        // run past the end.
        if (5.0 * s > q) {
            *schritt = s;
            *ende = 5.0 * s;
            return;
        }
    }
    *schritt = 500.0;
    *ende = 2500.0;
}

// Works like kennlRSDruckSkala with a different list: 600 does not fit step 100 (end 500) and gets
// step 150 with end 750. The negated test sends NaN to the smallest scale.
void kennlRSMengenSkala(double s, double *schritt, double *ende)
{
    if (!(s >= 25.0)) {
        *schritt = 5.0;
        *ende = 25.0;
        return;
    }
    static const double schritte[] = { 10, 15, 20, 25, 50, 75, 100, 150, 200, 250, 300, 500, 750, 1000, 1500, 2500 };
    for (double st : schritte) {
        if (5.0 * st > s) {
            *schritt = st;
            *ende = 5.0 * st;
            return;
        }
    }
    *schritt = 2500.0;
    *ende = 5.0 * 2500.0;
}

void zeichneKennlRS(QPainter &p, const RSAuslegung &rs, const QString &xTitel, const QString &yTitel)
{
    const int W = p.device()->width();
    const int H = p.device()->height();
    hintergrund(p, W, H);
    const QFontMetrics fm = p.fontMetrics();
    const QRect rD = fm.boundingRect(QStringLiteral("D"));
    const QRect r8000 = fm.boundingRect(QStringLiteral("8000"));
    const QRect rAg = fm.boundingRect(QStringLiteral("Ag m³/h"));
    const QRect r350 = fm.boundingRect(QStringLiteral("350"));
    const int hD = hoehe(rD), w8000 = breite(r8000), hAg = hoehe(rAg), w350 = breite(r350), h350 = hoehe(r350);

    const int x0 = hD + w350 + 13;
    const int PW = W - (hD + 7) - ((w8000 + 1) / 2 + 10) - (w350 + 1);
    const int y0 = H - h350 - 6 - (hAg + 7);
    const int PH = y0 - 10;
    const QSize zahlGroesse(w350 + 1, h350 + 1);

    p.setPen(QPen(Qt::black));
    p.drawLine(x0, y0, x0 + PW, y0);
    p.drawText(QRect(QPoint(hD + 9, y0), zahlGroesse), Qt::AlignRight | Qt::TextDontClip, QStringLiteral("0"));

    const Rauchsauger &emp = rs.empfohlenerRauchsauger;
    const Rauchsauger &gew = rs.gewaehlterRauchsauger;
    const double rr = rs.DichteVerhaeltnis;
    const double V = rs.Abgasmenge, Z = rs.Zugbedarf;

    double pSchritt, Ymax;
    // One pressure axis serves both Rauchsauger and the system curve, so the largest of the three
    // values sets the scale.
    kennlRSDruckSkala(std::max({ rr * emp.D, rr * gew.D, Z }), &pSchritt, &Ymax);
    for (int i = 1; i <= 5; ++i) {
        // Multiplying before the integer division keeps truncation from adding up; the fifth line
        // falls exactly on y0 - PH = 10, the top end of the axis.
        const int yi = y0 - PH * i / 5;
        p.setPen(QPen(Qt::gray, 0));
        p.drawLine(x0, yi, x0 + PW, yi);
        p.setPen(QPen(Qt::black));
        p.drawText(QRect(QPoint(hD + 9, yi - (h350 + 1) / 2), zahlGroesse), Qt::AlignRight | Qt::TextDontClip,
                   zahl(i * pSchritt));
    }
    p.setPen(QPen(Qt::black));
    p.drawLine(x0, y0 - 1, x0, 10);

    double vSchritt, Xmax;
    kennlRSMengenSkala(std::max({ emp.Volmax, gew.Volmax, V }), &vSchritt, &Xmax);
    for (int j = 1; j <= 5; ++j) {
        const int xj = x0 + PW * j / 5;
        p.setPen(QPen(Qt::gray, 0));
        p.drawLine(xj, y0 - 1, xj, 10);
        p.setPen(QPen(Qt::black));
        p.drawText(QRect(QPoint(xj - (w350 + 1) / 2, y0 + 3), zahlGroesse),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, zahl(j * vSchritt));
    }

    auto punkt = [&](double v, double pa) { return QPoint(px(x0 + v * PW / Xmax), px(y0 - pa * PH / Ymax)); };
    auto stift = [](const QColor &c) { return QPen(c, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); };

    if (Z > 0.0 && V > 0.0 && std::isfinite(Z) && std::isfinite(V)) {
        // The system curve is the parabola c * v² through the point (V, Z). The condition above
        // excludes V = 0, which would divide by zero, and Z = 0, for which the square root below
        // would do so.
        const double c = Z / (V * V);
        // The curve ends where it leaves the plot, at the right or at the top. With V = 200 and Z
        // = 50, c is 0.00125; on axes up to 250 and 75 it would reach 78.1 at the right edge, so
        // it stops at sqrt(75 / 0.00125), about 245.
        const double vEnde = c * Xmax * Xmax < Ymax ? Xmax : std::sqrt(Ymax / c);
        QPolygon kurve;
        kurve << QPoint(x0, y0);
        for (int k = 1; k <= 20; ++k) {
            const double v = k * vEnde / 20.0;
            kurve << punkt(v, c * v * v);
        }
        p.setPen(stift(Qt::red));
        p.drawPolyline(kurve);
        const QPoint a = punkt(V, Z);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(a.x() + 1, a.y() - 5, a.x() + 1, a.y() + 5);
        p.drawLine(a.x() - 4, a.y(), a.x() + 6, a.y());
    }

    // Samples the curve at 21 points from Volmin to Volmax. Flows beyond the axis are held at Xmax
    // and negative pressures at 0, so the line does not leave the plot to the right or below.
    auto saugerKurve = [&](const Rauchsauger &r, const QColor &farbe, bool bisVolmax) {
        QPolygon kurve;
        for (int k = 0; k <= 20; ++k) {
            double v = r.Volmin + (r.Volmax - r.Volmin) * k / 20.0;
            v = std::min(v, Xmax);
            if (bisVolmax)
                v = std::min(v, r.Volmax);
            const double pa = std::max(r.foerderdruck(v, rr), 0.0);
            kurve << punkt(v, pa);
        }
        p.setPen(stift(farbe));
        p.drawPolyline(kurve);
    };
    // If both are the same Rauchsauger, one dark green curve stands for both; otherwise the
    // recommended one is green and the chosen one blue. A Volmax of 0 means there is no curve to
    // draw.
    const bool gleicherSauger = RauchsaugerWahl::gleich(emp, gew);
    if (emp.Volmax > 0.0)
        saugerKurve(emp, gleicherSauger ? Qt::darkGreen : Qt::green, false);
    if (gew.Volmax > 0.0 && !gleicherSauger)
        saugerKurve(gew, Qt::blue, true);

    p.setPen(QPen(Qt::black));
    p.drawText(x0 + PW / 2 - (breite(fm.boundingRect(xTitel)) + 1) / 2, H - 4, xTitel);
    p.save();
    p.rotate(-90.0);
    // After turning by -90 degrees, x runs up the screen and y to the right. This start therefore
    // lies half a text length below the middle of the axis, which centres the title.
    p.drawText(PH / 2 - y0 - (breite(fm.boundingRect(yTitel)) + 1) / 2, hD + 4, yTitel);
    p.restore();
}

// ---------------------------------------------------------------------------
// Nebenluftvorrichtung

void zeichneKennlNLV(QPainter &p, int gruppe, const Nebenluftvorrichtung &nlv)
{
    constexpr double dpMax = 40.0;      // Pa
    constexpr double vMax = 500.0;      // m³/h
    // Links the two vertical scales: kg/s times 3600 / 1.2 gives m³/h, so 0.05 kg/s corresponds to
    // 150 m³/h.
    constexpr double dichteLuft = 1.2;  // kg/m³

    const int W = p.device()->width();
    const int H = p.device()->height();
    hintergrund(p, W, H);
    const QFontMetrics fm = p.fontMetrics();
    const int hT = hoehe(fm.boundingRect(QStringLiteral("V m³/h")));
    const QRect r500 = fm.boundingRect(QStringLiteral("500"));
    const int wN = breite(r500), hN = hoehe(r500);
    const QSize zg(wN + 1, hN + 1);

    const int x0 = hT + wN + 11;
    const int plotW = W - 2 * hT - 2 * wN - 22;
    const int xR = x0 + plotW;
    const int y0 = H - hN - hT - 11;
    const int plotH = y0 - 10;
    const QPen schwarz(Qt::black), grau(Qt::gray);

    for (int i = 0; i <= 5; ++i) {
        const double yi = y0 - i * plotH / 5.0;
        if (i == 0) {
            p.setPen(schwarz);
            p.drawLine(x0, y0, xR + 15, y0);
        } else {
            p.setPen(grau);
            p.drawLine(x0, px(yi), xR, px(yi));
        }
        p.setPen(schwarz);
        // The 0 is written below the axis line; the other numbers are centred on their grid lines.
        const int top = i == 0 ? y0 : px(yi - (hN + 1) / 2);
        p.drawText(QRect(QPoint(hT + 7, top), zg), Qt::AlignRight | Qt::TextDontClip, QString::number(i * 100));
    }
    for (int j = 0; j <= 4; ++j) {
        const double xj = x0 + j * plotW / 4.0;
        if (j == 0 || j == 4) {
            p.setPen(schwarz);
            p.drawLine(px(xj), y0 - 1, px(xj), -5);
        } else {
            p.setPen(grau);
            p.drawLine(px(xj), y0 - 1, px(xj), 10);
        }
        // The origin gets no second 0, since the vertical scale has already written one there.
        if (j >= 1) {
            p.setPen(schwarz);
            p.drawText(QRect(QPoint(px(xj - (wN + 1) / 2), y0 + 3), zg),
                       Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, QString::number(10 * j));
        }
    }
    for (int k = 1; k <= 3; ++k) {
        // Marks for 50, 100 and 150 g/s on the right axis. 50 g/s are 150 m³/h, which is 0.3 of
        // the 500 m³/h axis; changing vMax or dichteLuft requires adjusting this factor.
        const int yk = px(y0 - k * 0.3 * plotH);
        p.setPen(grau);
        p.drawLine(xR - 7, yk, xR - 1, yk);
        p.setPen(schwarz);
        p.drawText(QRect(QPoint(xR + 2, yk - (hN + 1) / 2), zg), Qt::AlignLeft | Qt::TextDontClip,
                   QString::number(50 * k));
    }

    // massenstrom is called only with a valid group index. For another index, axes and operating
    // point are still drawn.
    if (gruppe >= 0 && gruppe < Nebenluftvorrichtung::anzahlGruppen) {
        p.setPen(QPen(Qt::blue));
        QPoint vorher(x0, y0);
        for (int k = 1; k <= 20; ++k) {
            const double dp = 2.0 * k;
            const double V = Nebenluftvorrichtung::massenstrom(gruppe, dp) * 3600.0 / dichteLuft;
            // Flows above vMax are held at the top edge, so the curve continues there as a
            // horizontal line.
            const QPoint pt(x0 + px(plotW * dp / dpMax), y0 - px(plotH * std::min(V / vMax, 1.0)));
            p.drawLine(vorher, pt);
            vorher = pt;
        }
    }

    if (nlv.Aktiv && std::isfinite(nlv.mNL) && std::isfinite(nlv.a0)) {
        const double V = nlv.mNL * 3600.0 / dichteLuft;
        const double r = V <= vMax ? V / vMax : 1.0;
        const int x = x0 + px(plotW * nlv.a0 / dpMax);
        const int y = y0 - px(plotH * r);
        // Both corners belong to the rectangle, so the mark is 4 by 4 pixels.
        p.fillRect(QRect(QPoint(x - 2, y - 3), QPoint(x + 1, y)), Qt::red);
    }

    p.setPen(schwarz);
    p.drawText(x0 + 60, H - 2, QStringLiteral("Differenzdruck in Pa"));
    p.save();
    p.rotate(-90.0);
    p.drawText(30 - y0, hT + 3, QStringLiteral("Volumenstrom in m³/h"));
    p.drawText(35 - y0, W - 2, QStringLiteral("Massenstrom in g/s"));
    p.restore();
}

// ---------------------------------------------------------------------------
// Temperaturverlauf durch die Anbauwand

void kennlAbwTeilung(double d, double *schritt, int *n)
{
    // For 280 the step is 10 * ceil(2.8) = 30 with 9 steps. For 10 it starts at step 10 with one
    // step and is halved twice, to 2.5 with 4 steps. This branch thus yields 4 to 10 steps; a
    // remainder at the upper end gets no line.
    if (d >= 10.0) {
        // Schritt 10, 20, 30 ... je angefangene 100; bei hoechstens drei
        // Schritten halbieren und die Zahl verdoppeln
        double s = 10.0 * std::ceil(d / 100.0);
        int k = static_cast<int>(std::floor(d / s));
        while (k <= 3) {
            s /= 2.0;
            k *= 2;
        }
        *schritt = s;
        *n = k;
        return;
    }
    // Unter 10: der kleinste Schritt aus 1, 2, 2,5, 5 mal einer
    // Zehnerpotenz, der den Bereich in hoechstens zehn Schritte teilt.
    static const double basis[] = { 1.0, 2.0, 2.5, 5.0 };
    for (int e = -15; e <= 0; ++e) {
        for (double b : basis) {
            const double s = b * std::pow(10.0, e);
            // For 0.3, step 0.025 would give 12 parts and 0.05 gives 6, so 0.05 is taken. The 1e-9
            // keeps a quotient just below 6 from being cut to 5, and max ensures at least one step
            // for ranges smaller than the first candidate.
            if (d / s <= 10.0) {
                *schritt = s;
                *n = std::max(1, static_cast<int>(std::floor(d / s + 1e-9)));
                return;
            }
        }
    }
    *schritt = d;   // winziger Bereich: ein Schritt
    *n = 1;
}

// The division has to be fixed before the layout, because the width of its labels determines x0
// and plotW. When false is returned, background and x-axis are already painted, but the factor
// outputs are not written.
bool zeichneKennlAbw(QPainter &p, KennlAbwDaten &d, double *xFaktorAus, double *yFaktorAus)
{
    const int W = p.device()->width();
    const int H = p.device()->height();
    const QFontMetrics fm = p.fontMetrics();
    const int hS = hoehe(fm.boundingRect(QStringLiteral("S m")));
    const QRect rD = fm.boundingRect(QStringLiteral("d=0.333"));
    const int wD = rD.right() - rD.left() + 1;
    // Teilung der y-Achse
    if (d.minY > d.maxY)
        std::swap(d.minY, d.maxY);
    // These starting values serve only for measuring labels when the y range is empty or not
    // finite; the function then returns before drawing a division.
    double schritt = 10.0;
    int n = 1;
    if (d.minY != d.maxY && std::isfinite(d.maxY - d.minY)) {
        kennlAbwTeilung(d.maxY - d.minY, &schritt, &n);
        n = std::min(n, 1000);
    }
    // Platz der y-Zahlen: die breiteste aller Beschriftungen der Teilung (auch
    // "2,5" zwischen "0" und "5"), der Grenzen und der Markierung, damit
    // keine Zahl in den Achsentitel ragt
    QRect rA = fm.boundingRect(zahl(d.maxY));
    // Keeps the rectangle of the widest text so far; its height is used for the label boxes as
    // well.
    auto messen = [&](double w) {
        const QRect r = fm.boundingRect(zahl(w));
        if (breite(r) > breite(rA))
            rA = r;
    };
    messen(d.minY);
    if (d.yLevelAn)
        messen(d.yLevel);
    for (int i = 0; i <= n; ++i)
        messen(d.minY + i * schritt);
    const int wA = breite(rA), hA = hoehe(rA);
    const QSize lg(wA + 1, hA + 1);

    hintergrund(p, W, H);
    p.setBackgroundMode(Qt::TransparentMode);

    const int x0 = hS + wA + 11;
    const int plotW = W - hS - wD - wA - 6;
    const int xR = x0 + plotW;
    const int y0 = H - hA - hS - 11;
    const int plotH = y0 - 10;
    const QPen schwarz(Qt::black), grau(Qt::gray);

    p.setPen(schwarz);
    p.drawLine(x0, y0, xR, y0);

    if (d.minY == d.maxY || !std::isfinite(d.maxY - d.minY))
        return false;
    const double yFaktor = plotH / (d.maxY - d.minY);
    p.drawLine(x0, y0 - 1, x0, 10);

    if (d.minX > d.maxX)
        std::swap(d.minX, d.maxX);
    if (d.minX == d.maxX || !std::isfinite(d.maxX - d.minX))
        return false;
    const double xFaktor = plotW / (d.maxX - d.minX);
    if (xFaktorAus)
        *xFaktorAus = xFaktor;
    if (yFaktorAus)
        *yFaktorAus = yFaktor;
    // Only minX is written here. Further numbers on this axis come from points that carry a label.
    p.drawText(QRect(QPoint(x0 - (wA + 1) / 2, y0 + 3), lg), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
               zahl(d.minX));

    for (int i = 0; i <= n; ++i) {
        const int yi = px(y0 - i * schritt * yFaktor);
        if (i >= 1) {
            p.setPen(grau);
            p.drawLine(x0, yi, xR, yi);
        }
        p.setPen(schwarz);
        p.drawText(QRect(QPoint(hS + 7, yi - (hA + 1) / 2), lg), Qt::AlignRight | Qt::TextDontClip,
                   zahl(d.minY + i * schritt));
    }

    p.setPen(schwarz);
    p.drawText(x0 + 60, H - 2, d.xTitel);
    p.save();
    p.rotate(-90.0);
    p.drawText(30 - y0, hS + 3, d.yTitel);
    p.restore();

    const QStringList gruppen = d.punkte.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    // Axes without a curve count as success, but the level lines are then left out too.
    if (gruppen.isEmpty())
        return true;
    QPolygon poly;
    int vorher = 0;
    int xp = x0;
    for (const QString &gr : gruppen) {
        const QStringList f = gr.split(QLatin1Char(';'));
        const double x = f.value(0).toDouble();
        const double y = f.value(1).toDouble();
        const QString label = f.value(2);
        xp = px(x0 + (x - d.minX) * xFaktor);
        const int yp = px(y0 - (y - d.minY) * yFaktor);
        poly << QPoint(xp, yp);
        // Only a point with a label gets a vertical line and its x number; the others merely shape
        // the curve.
        if (!label.isEmpty()) {
            p.setPen(grau);
            p.drawLine(xp, y0 + 5, xp, 10);
            p.setPen(schwarz);
            p.drawText(QRect(QPoint(xp - (wA + 1) / 2, y0 + 5), lg),
                       Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, zahl(x));
            // Centres the turned text between the previous labelled line and this one. With lines
            // at 100 and 160 and a text height of 12, (60 - 12) / 2 = 24, so the baseline is at
            // 136 and 24 pixels remain on either side.
            const int xl = xp - ((xp - vorher) - (hA + 1)) / 2;
            textNachOben(p, xl, px(0.9 * plotH), label);
            vorher = xp;
        }
    }
    // Closes the area down to the x-axis: from the last point straight down, then back to the
    // origin. This presumes points ordered from left to right.
    poly << QPoint(xp, y0) << QPoint(x0, y0);
    // Das Profil einer mehrschichtigen Wand ist nicht konvex: drawPolygon
    p.setPen(QPen(Qt::darkRed));
    // The half-transparent pattern lets grid and layer lines show through the area.
    p.setBrush(QBrush(QColor(255, 0, 0, 125), Qt::Dense6Pattern));
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);

    // The level lines come after the area so that it does not cover them.
    if (d.xLevelAn) {
        const int xL = px(x0 + (d.xLevel - d.minX) * xFaktor);
        p.setPen(QPen(Qt::red));
        p.drawLine(xL, y0 - 1, xL, 10);
    }
    if (d.yLevelAn) {
        const int yL = px(y0 - (d.yLevel - d.minY) * yFaktor);
        p.setPen(QPen(Qt::blue));
        p.drawLine(x0, yL, xR, yL);
        p.setPen(schwarz);
        // The number stands in the column of the axis labels, whose width was measured with yLevel
        // included.
        p.drawText(QRect(QPoint(hS + 7, yL - (hA + 1) / 2), lg), Qt::AlignRight | Qt::TextDontClip, zahl(d.yLevel));
    }
    return true;
}
