// Skizze des Hauses im Dialog der Ableitbedingungen: Querschnitt mit Dach,
// Schornstein, Bemassung, fiktivem 20°-First und (nach 2021) den
// Grenzlinien nach §19 1. BImSchV und VDI 3781 Blatt 4 mit der
// Rezirkulationszone. Szenenkoordinaten in cm, y nach unten; x = 0 linke
// Traufe, y = 0 Hoehe des wirklichen Firsts.
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "ui_dlgvdiblatt4.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Ableitbedingungen;

namespace {

QPen stift(const QColor &farbe, qreal breite, Qt::PenStyle stil, Qt::PenCapStyle kappe, Qt::PenJoinStyle ecke)
{
    return QPen(QBrush(farbe), breite, stil, kappe, ecke);
}

QPen gepunktet()
{
    QPen p;
    p.setStyle(Qt::DotLine);
    return p;
}

QPen gestrichelt()
{
    QPen p;
    p.setStyle(Qt::DashLine);
    return p;
}

} // namespace

// The scene owns the label after addItem. It comes back unplaced, since callers need its
// boundingRect, fixed by text and font, to centre it.
QGraphicsTextItem *dlgVDIBlatt4::beschriftung(const QString &html, qreal z)
{
    QFont schrift = font();
    schrift.setPointSize(14);
    auto *t = new QGraphicsTextItem;
    t->setHtml(html);
    t->setFont(schrift);
    t->setZValue(z);
    scene->addItem(t);
    return t;
}

// The ends are sorted by x first, so the heads point outwards whichever way the line was drawn;
// A_t, for example, runs from B leftwards to XC. Only the heads are added here.
void dlgVDIBlatt4::drawHorizontalArrows(QLineF &linie)
{
    const QPointF l = linie.x2() > linie.x1() ? linie.p1() : linie.p2();
    const QPointF r = linie.x2() > linie.x1() ? linie.p2() : linie.p1();
    scene->addLine(QLineF(l, QPointF(l.x() + 10, l.y() - 5)));
    scene->addLine(QLineF(l, QPointF(l.x() + 10, l.y() + 5)));
    scene->addLine(QLineF(r, QPointF(r.x() - 10, r.y() - 5)));
    scene->addLine(QLineF(r, QPointF(r.x() - 10, r.y() + 5)));
}

// Same scheme sorted by y, with o the upper end. Two heads of 10 each would overlap on a line
// shorter than 20, hence the callers' limit of 25.
void dlgVDIBlatt4::drawVerticalArrows(QLineF &linie)
{
    const QPointF o = linie.y2() > linie.y1() ? linie.p1() : linie.p2();
    const QPointF u = linie.y2() > linie.y1() ? linie.p2() : linie.p1();
    scene->addLine(QLineF(o, QPointF(o.x() - 5, o.y() + 10)));
    scene->addLine(QLineF(o, QPointF(o.x() + 5, o.y() + 10)));
    scene->addLine(QLineF(u, QPointF(u.x() - 5, u.y() - 10)));
    scene->addLine(QLineF(u, QPointF(u.x() + 5, u.y() - 10)));
}

// Rebuilds the whole sketch on each call. Items of equal z value are stacked in the order they are
// added, so moving a block changes what covers what.
void dlgVDIBlatt4::zeichneHaus(const Eingaben &e, const Ergebnis &r)
{
    if (!scene)
        return;
    scene->clear();

    const bool neu = e.neu;
    const bool flach = e.dachform == Flachdach;
    const bool pult = e.dachform == Pultdach;
    const bool asym = e.dachform == AsymSatteldach;
    const double alpha = r.alpha;
    const double tanA = std::tan(alpha * gradZuRad);
    const bool flachAlt = alpha == 0.0 && !neu;   // ohne Abstaende und Grenzlinien

    const double B = r.B, W = r.W, AF = r.AF, AT = r.AT, HD = r.HD, H = r.H, RH = r.RH;
    const double XF = B - W;                       // First
    const double YR = H - RH;                      // Bezugsfirst (fiktiv darueber)
    const double XC = B - AT;                      // Schornsteinachse
    // Roof height at the axis minus the height over the roof: H = 300, AT = 100, a slope of 45°
    // and HD = 50 give 300 - 100 - 50 = 150. With a negative AT the chimney stands beyond the
    // right eave and the eaves height H counts instead.
    const double YC = H - std::max(AT, 0.0) * tanA - HD;
    // Foot of the two sides, 20 left and right of the axis, on the slope: 180 and 220 in the same
    // example. Within 20 of the ridge the foot is drawn level.
    const double ya = AT >= 0.0 ? H - (AT + 20.0) * tanA : H;
    const double yb = AF < 20.0 ? ya : (AT >= 0.0 ? H - (AT - 20.0) * tanA : H);
    const double HF = 100.0 * r.Huf;
    const double yT = AT >= 0.0 ? YR - 10.0 : H - 10.0;

    // Haus und Schornstein
    QPolygonF haus;
    haus << QPointF(XF, 0) << QPointF(0, H) << QPointF(0, H + 500) << QPointF(B, H + 500) << QPointF(B, H);
    scene->addPolygon(haus, Qt::NoPen, QBrush(QColor(255, 200, 100)));
    QPolygonF schornstein;
    schornstein << QPointF(XC - 20, ya) << QPointF(XC - 20, YC) << QPointF(XC + 20, YC) << QPointF(XC + 20, yb);
    scene->addPolygon(schornstein, stift(Qt::darkRed, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin),
                      QBrush(Qt::lightGray));
    if (!flachAlt)
        scene->addLine(QLineF(XC, YR - 15, XC, YC + HD), gepunktet());

    // H_üd
    if (HD > 5.0) {
        scene->addLine(QLineF(XC + 50, YC, XC, YC), gepunktet());
        scene->addLine(QLineF(XC + 50, YC + HD, XC, YC + HD), gepunktet());
        QLineF mass(XC + 40, YC, XC + 40, YC + HD);
        scene->addLine(mass, gestrichelt());
        if (HD > 25.0)
            drawVerticalArrows(mass);
        QGraphicsTextItem *t = beschriftung(QStringLiteral("H<sub>üd</sub>"));
        t->setPos(XC + 50, YC + HD / 2 - t->boundingRect().height() / 2);
    }

    // H_üf
    if (std::abs(HF) > 5.0 && !flachAlt) {
        scene->addLine(QLineF(XF, YR, XF - 30, YR), gepunktet());
        scene->addLine(QLineF(XC, YC, XF - 30, YC), gepunktet());
        // YC and YR can lie either way round because HF may be negative. YC + HF / 2 is the middle
        // in both cases as long as HF equals YR - YC.
        QLineF mass(XF - 20, YC, XF - 20, YR);
        scene->addLine(mass, gestrichelt());
        if (std::abs(HF) > 25.0)
            drawVerticalArrows(mass);
        QGraphicsTextItem *t = beschriftung(QStringLiteral("H<sub>üf</sub>"), 0.0);
        const QRectF g = t->boundingRect();
        t->setPos(XF - 20 - g.width(), YC + HF / 2 - g.height() / 2);
    }

    // Dachflaechen
    const QPen dach = stift(Qt::darkRed, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!pult)
        scene->addLine(QLineF(XF, 0, 0, H), dach);
    scene->addLine(QLineF(XF, 0, B, H), dach);

    // A_t und A_f
    if (!flachAlt) {
        if (std::abs(AT) > 25.0) {
            scene->addLine(QLineF(B, yT - 5, B, H - 2), gepunktet());
            QLineF mass(B, yT, XC, yT);
            scene->addLine(mass, gestrichelt());
            drawHorizontalArrows(mass);
            QGraphicsTextItem *t = beschriftung(QStringLiteral("A<sub>t</sub>"));
            const QRectF g = t->boundingRect();
            // Centred between B and XC, also for a negative AT: with B = 1000, AT = 200 and a
            // width of 30 the label spans 885 to 915.
            t->setPos(B - (AT + g.width()) / 2, yT - g.height());
        }
        if (AF > 25.0) {
            scene->addLine(QLineF(XF, YR - 15, XF, 10), gepunktet());
            QLineF mass(XC, YR - 10, XF, YR - 10);
            scene->addLine(mass, gestrichelt());
            drawHorizontalArrows(mass);
            QGraphicsTextItem *t = beschriftung(QStringLiteral("A<sub>f</sub>"));
            const QRectF g = t->boundingRect();
            t->setPos(XF + (AF - g.width()) / 2, YR - 10 - g.height());
        }
    }

    // Gebaeudebreite
    {
        QLineF mass(0, H + 450, B, H + 450);
        scene->addLine(mass, gestrichelt());
        drawHorizontalArrows(mass);
        QGraphicsTextItem *t = beschriftung(QStringLiteral("b"));
        const QRectF g = t->boundingRect();
        t->setPos((B - g.width()) / 2, H + 450 - g.height());
    }

    // Dachneigung
    if (alpha >= 5.0) {
        const QPen bogenStift = stift(Qt::red, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
        scene->addLine(QLineF(0, H, B, H), bogenStift);
        const double R = B / 6.0;
        // arcTo sweeps counterclockwise from three o'clock, so the arc first lies right of the
        // eave. Turning it about the eave by alpha - 180 (positive is clockwise in Qt) brings it
        // under the roof: for alpha = 30 it moves from 0°..30° to 150°..180°, between horizontal
        // and slope.
        QPainterPath bogen(QPointF(B + R, H));
        bogen.arcTo(QRectF(int(B - R), int(H - R), int(B / 3), int(B / 3)), 0, alpha);
        QGraphicsPathItem *rechts = scene->addPath(bogen, bogenStift, Qt::NoBrush);
        rechts->setTransformOriginPoint(B, H);
        rechts->setRotation(alpha - 180.0);
        QGraphicsTextItem *t = beschriftung(asym ? QStringLiteral("&alpha;<sub>2</sub>") : QStringLiteral("&alpha;"));
        QRectF g = t->boundingRect();
        // 5 * B / 6 is the arc's left end B - R; tan(alpha / 2) * R is the height of the bisector
        // there.
        t->setPos(5 * B / 6 - g.width() - 5, H - std::tan(alpha / 2 * gradZuRad) * R - g.height() / 2);
        if (asym) {
            QPainterPath links(QPointF(R, H));
            links.arcTo(QRectF(int(-R), int(H - R), int(B / 3), int(B / 3)), 0, e.alpha1);
            scene->addPath(links, bogenStift, Qt::NoBrush);
            QGraphicsTextItem *t1 = beschriftung(QStringLiteral("&alpha;<sub>1</sub>"));
            g = t1->boundingRect();
            t1->setPos(R + 5, H - std::tan(e.alpha1 / 2 * gradZuRad) * R - g.height() / 2);
        }
    }

    if (neu) {
        // Fiktiver First mit 20° (nach 2021)
        const QPen fiktiv = stift(Qt::blue, 1, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin);
        const QPen fiktiv2 = stift(Qt::blue, 2, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin);
        if (pult) {
            scene->addLine(QLineF(0, 0, B, 0), fiktiv);
            scene->addLine(QLineF(B, 0, B, H - 2), fiktiv);
            const QPointF spitze(B / 2, -(B / 2) * tan20);
            scene->addLine(QLineF(QPointF(0, 0), spitze), fiktiv);
            scene->addLine(QLineF(QPointF(B, 0), spitze), fiktiv);
        } else if (r.theta < 20.0) {
            scene->addLine(QLineF(XF, YR, 0, H - 2), fiktiv);
            if (!asym)
                scene->addLine(QLineF(XF, YR, B, H - 2), fiktiv2);
            // Anchor on the left 20° line: with the ridge at B / 2, three quarters of the way up
            // from the eave is x = 3 * B / 8.
            const double xp = 3 * B / 8, yp = H - 0.75 * RH;
            scene->addLine(QLineF(xp, yp, xp - 30, yp - 10), gepunktet());
            QFont schrift = font();
            schrift.setPointSize(14);
            // Plain text instead of beschriftung(), because HTML would fold the line break into a
            // space.
            QGraphicsTextItem *t = scene->addText(tr("fiktiver\nDachfirst (20°)"), schrift);
            const QRectF g = t->boundingRect();
            t->setPos(xp - 30 - g.width(), yp - 10 - g.height() / 2);
        }

        // Grenzlinien und Rezirkulationszone
        const double z = r.z, hZ = r.hZ, LZ = r.LZ;
        double yA = YR - z;
        // Below 20° the start is raised by the missing share of the slope: nothing at alpha = 20,
        // half of (B / 2) * tan20 at 10, all of it at 0.
        if (pult)
            yA = alpha < 20.0 ? -z - ((20.0 - alpha) / 20.0) * (B / 2) * tan20 : -z;
        const double yZ = -hZ - z;

        const QPen bimschv = stift(Qt::green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QString tipBimschv = tr("Grenzbereich für die Schornsteinmündung nach BImSchV");
        if (flach) {
            scene->addLine(QLineF(-100, YR - 40, B + 100, YR - 40), bimschv)->setToolTip(tipBimschv);
        } else {
            scene->addLine(QLineF(XF, YR - 40, XF + 40, YR - 40), bimschv)->setToolTip(tipBimschv);
            // Rises at 45°, since both ends are as far above YR as they are right of XF.
            scene->addLine(QLineF(XF + 40, YR - 40, XF + W / 2, YR - W / 2), bimschv)->setToolTip(tipBimschv);
        }
        const QPen vdi = stift(Qt::darkGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QString tipVdi = tr("Grenzbereich für die Schornsteinmündung nach VDI3781 Blatt 4");
        // Runs z above the upper edge of the zone filled below (yA + z and -hZ), so the two must
        // be changed together.
        scene->addLine(QLineF(XF, yA, XF + LZ, yZ), vdi)->setToolTip(tipVdi);
        scene->addLine(QLineF(XF + LZ, yZ, B + 100, yZ), vdi)->setToolTip(tipVdi);

        const double S = H + hZ;
        QPainterPath zone;
        if (flach) {
            zone.moveTo(0, 0);
            zone.cubicTo(QPointF(0, S / 3 - hZ), QPointF(0, 2 * S / 3 - hZ), QPointF(-100, yA + z));
        } else {
            zone.moveTo(XF, 0);
            zone.lineTo(XF, yA + z);
            zone.lineTo(XF + LZ, -hZ);
        }
        zone.lineTo(B + 100, -hZ);
        // The control points split the height S from the zone's top to the eaves into thirds. With
        // H = 300 and hZ = 150 they lie at y = 0 and 150 and the end at 300, so the edge arrives
        // vertically at the eave.
        zone.cubicTo(QPointF(B, S / 3 - hZ), QPointF(B, 2 * S / 3 - hZ), QPointF(B, H));
        QGraphicsPathItem *zonenItem = scene->addPath(zone, Qt::NoPen, QBrush(QColor(255, 135, 135)));
        // Added last but drawn behind everything at z 0. Filling closes the open path with a
        // straight edge from its end back to its start.
        zonenItem->setZValue(-1);
        zonenItem->setToolTip(tr("relevanter Bereich der Rezirkulationszone"));
    }

    // Szenenrechteck: alles Sichtbare mit 20 cm Rand
    QRectF rahmen;
    // Uniting with a null rectangle returns the other one, so the empty start value does not pull
    // in the origin. An automatic scene rectangle only grows and would keep the size of a larger
    // house.
    for (QGraphicsItem *item : scene->items())
        if (item->isVisible())
            rahmen |= item->sceneBoundingRect();
    rahmen.adjust(-20, -20, 20, 20);
    scene->setSceneRect(rahmen);
    updateViewToFit();
}
