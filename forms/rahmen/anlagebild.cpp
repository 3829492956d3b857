/*
 * Draws the heating installation as a schematic picture, from the fireplace through the connecting
 * pieces to the chimney, and lets its parts be selected. The constructor creates the items once;
 * aktualisieren hides them, rebuilds the needed polygons from the project and shows those. All
 * shapes are computed with y pointing up, so the view and rendern each mirror the scene. A click
 * travels from BildElement::itemChange through elementGewaehlt to the signal selected, while
 * setSelected marks an item from outside. The category stored there also decides whether drops are
 * drawn, so it must be set before aktualisieren runs.
 */
#include "rahmen/anlagebild.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// Runden zur naechsten ganzen Zahl, bei genau .5 zur geraden (wie die
// Zeichenregeln es verlangen; qRound rundet .5 immer weg von der Null).
// Ein verdorbener Wert (riesig oder nicht endlich) zeichnet seltsam, laeuft
// aber nicht ueber: begrenzt auf eine Million Bildpunkte, verdoppelt und
// summiert bleibt das weit im Bereich von int.
int rnd(double v)
{
    constexpr double grenze = 1.0e6;
    // NaN and infinity give 0, not the limit. Ties go to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4.
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::nearbyint(qBound(-grenze, v, grenze)));
}

QPolygonF verschoben(const QPolygonF &p, double dx, double dy)
{
    return p.translated(dx, dy);
}

// Closed drop with its tip at (xd + a/6, yd) and the round end a below it, as y points up here.
// The curves bulge a/4 to each side, so a = 40 gives a drop 40 high and 20 wide.
QPainterPath tropfen(double xd, double yd, double a)
{
    QPainterPath p;
    p.moveTo(xd + a / 6, yd);
    p.cubicTo(xd + a / 2, yd - a / 4, xd + a / 2, yd - a, xd + a / 6, yd - a);
    p.cubicTo(xd - a / 6, yd - a, xd - a / 6, yd - a / 4, xd + a / 6, yd);
    return p;
}

} // namespace

BildElement::BildElement(AnlageBild *bild_, int kat_, int index_)
    : kat(kat_)
    , index(index_)
    , bild(bild_)
{
    setFlag(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    deckkraft = new QGraphicsOpacityEffect;
    setGraphicsEffect(deckkraft);
    bild->szene->addItem(this);
}

void BildElement::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->save();
    // The pen width counts in scene units, so the scale m is measured on a unit square and
    // inverted to keep the line visible in a shrunken picture. At m = 0.5 the normal line is 2
    // units wide and the selected one 6.
    const QRectF r = painter->transform().mapRect(QRectF(0, 0, 1, 1));
    const double m = qMax(r.width(), r.height());
    const int normal = qMax(1, m > 0 ? int(1 / m) : 1);
    const int dick = qMax(3, m > 0 ? int(3 / m) : 3);

    QColor farbe = Qt::black;
    int breite = normal;
    if (option->state & QStyle::State_Selected) {
        farbe = Qt::darkBlue;
        breite = dick;
        deckkraft->setEnabled(false);
    } else if (option->state & QStyle::State_MouseOver) {
        deckkraft->setEnabled(false);
    } else {
        deckkraft->setEnabled(true);
    }
    painter->setPen(QPen(QBrush(farbe), breite, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(brush());
    painter->drawPolygon(polygon(), fillRule());
    painter->restore();
}

QVariant BildElement::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Only the change to selected is reported; clearing a mark emits nothing. markieren(true) also
    // comes through here, so a selection made in code can emit selected just like a click.
    if (change == ItemSelectedChange && value.toBool())
        bild->elementGewaehlt(this);
    return value;
}

void BildElement::markieren(bool an)
{
    QGraphicsItem::setSelected(an);
    update();
}

AnlageBild::AnlageBild(QWidget *parent, Projekt *projekt_)
    : QGraphicsView(parent)
    , projekt(projekt_ ? projekt_ : Projekt::instanz())
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // The scene must exist before the first BildElement, whose constructor adds itself to it; from
    // then on the scene owns the item.
    szene = new QGraphicsScene(this);
    setScene(szene);

    auto element = [this](int kat, int index, const QBrush &pinsel, qreal z) {
        auto *e = new BildElement(this, kat, index);
        e->setBrush(pinsel);
        e->setZValue(z);
        return e;
    };
    // Translucent shapes for the second branch. As plain polygon items they cannot be selected,
    // and z = -5 keeps them behind the real sections.
    auto hosen = [this](QColor farbe) {
        farbe.setAlpha(122);
        auto *h = new QGraphicsPolygonItem;
        h->setBrush(farbe);
        h->setZValue(-5);
        szene->addItem(h);
        return h;
    };
    const QColor blau(50, 200, 255);

    elementFeuerstaette = element(1, 0, QColor(Qt::darkRed), 0);
    // Five slots per list match the cap of 5 in aktualisieren; raising only that cap would index
    // past these lists.
    for (int i = 0; i < 5; ++i) {
        const QColor vs = i % 2 == 0 ? QColor(Qt::darkGray) : QColor(Qt::gray);
        const QColor sch = i % 2 == 0 ? QColor(Qt::darkYellow) : QColor(Qt::darkCyan);
        elementeVS.append(element(3, i, vs, 0));
        elementeSCH.append(element(4, i, sch, 0));
        hosenVS.append(hosen(vs));
        hosenSCH.append(hosen(sch));
    }
    elementZuluft = element(6, 0, blau, -1);
    elementNLV = element(3, -1, blau, 0);
    elementKopfdaemmung = element(4, -3, QBrush(Qt::darkYellow, Qt::Dense5Pattern), -1);
    taupunktMuendung = szene->addPath(QPainterPath(), QPen(Qt::black), QBrush(Qt::black));
    taupunktMuendung->setZValue(100);
    taupunktInnenwand = szene->addPath(QPainterPath(), QPen(Qt::black), QBrush(Qt::black));
    taupunktInnenwand->setZValue(100);
    elementLASSenkrecht = element(6, 0, blau, -1);
    elementLASWaagerecht = element(6, 1, blau, -1);

    setFixedHeight(200);
    setMinimumWidth(150);
}

void AnlageBild::elementGewaehlt(BildElement *e)
{
    aktuellesElement = e;
    emit selected(e->kat, e->index);
}

void AnlageBild::setSelected(int kat, int index)
{
    // Stored even if no item matches: kat 5 marks nothing, but makes the next aktualisieren
    // consider the drops.
    gewaehlteKat = kat;
    gewaehlterIndex = index;
    if (aktuellesElement) {
        aktuellesElement->markieren(false);
        aktuellesElement = nullptr;
    }
    BildElement *e = nullptr;
    switch (kat) {
    case 1:
        e = elementFeuerstaette;
        break;
    case 3:
        // Here a negative index means elementNLV, whereas kat 4 takes only -1 for it and -3 for
        // the head insulation. An index that fits nothing leaves e null and no item marked.
        if (index < 0)
            e = elementNLV;
        else if (index < elementeVS.size())
            e = elementeVS[index];
        break;
    case 4:
        if (index >= 0 && index < elementeSCH.size())
            e = elementeSCH[index];
        else if (index == -3)
            e = elementKopfdaemmung;
        else if (index == -1)
            e = elementNLV;
        break;
    case 6:
        if (Schornstein::istLuftAbgasSystem(projekt->schornstein.Bauart))
            e = index == 0 ? elementLASSenkrecht : elementLASWaagerecht;
        else if (projekt->luftleitung.Vorhanden)
            e = elementZuluft;
        break;
    default:
        break;
    }
    aktuellesElement = e;
    if (e)
        e->markieren(true);
}

void AnlageBild::aktualisieren()
{
    // Items keep the polygon of an earlier run, so everything starts hidden and the steps below
    // show only what they have just set.
    const auto alle = szene->items();
    for (QGraphicsItem *item : alle)
        item->hide();

    Projekt *p = projekt;
    const int W = 80;
    const int H = 120;
    const int bauart = p->schornstein.Bauart;
    const int anzVS = qBound(0, p->anzVSAbsch, qMin(5, p->vsAbschnitte.size()));
    const int anzSch = qBound(0, p->anzSchAbsch, qMin(5, p->schAbschnitte.size()));

    // 2. Summen und Massstaebe
    double sumL = 0, sumUp = 0, sumDown = 0, sumSch = 0;
    for (int i = 0; i < anzVS; ++i) {
        const Leitung &l = p->vsAbschnitte[i];
        sumL += l.Laenge;
        if (l.Hoehe >= 0)
            sumUp += l.Hoehe;
        else
            sumDown += -l.Hoehe;
    }
    for (int i = 0; i < anzSch; ++i)
        sumSch += p->schAbschnitte[i].Hoehe;
    // Lengths are drawn with 100 units per unit of length and squeezed once their sum exceeds 2:
    // sumL = 4 gives sx = 0.5, thus 200 units. Rises and falls both add to the height, so they
    // cannot cancel out.
    const double sx = sumL > 2 ? 2 / sumL : 1;
    const double sy = sumUp + sumDown > 2 ? 2 / (sumUp + sumDown) : 1;
    // Low chimneys are stretched to 1.5 and tall ones squeezed to 5: sumSch = 0.5 gives 3, sumSch
    // = 10 gives 0.5. A sum of 0 keeps 1 and avoids the division.
    double sSch = 1;
    if (sumSch > 0 && sumSch <= 1.5)
        sSch = 1.5 / sumSch;
    else if (sumSch > 5)
        sSch = 5 / sumSch;

    // 3. Feuerstaette
    // Stutzen der Feuerstaette dieses Projekts (auch in der Vorschau, die
    // ein eigenes Projekt zeichnet)
    double dhStutzen = 0, flaeche = 0, umfang = 0;
    const bool stutzenOk = querschnittBerechnen(p->feuerstaette.StutzenForm, p->feuerstaette.StutzenAbm1,
                                                p->feuerstaette.StutzenAbm2, &dhStutzen, &flaeche, &umfang);
    // Diameters are drawn at twice the scale of lengths: 0.15 gives d0 = 15 and an opening 30
    // high. The cap of 90 keeps the opening within the body.
    const int d0 = stutzenOk && dhStutzen > 0 ? rnd(100 * dhStutzen) : 15;
    const int outH = qMin(2 * d0, (3 * H) / 4);
    elementFeuerstaette->setPolygon(QPolygonF(QVector<QPointF>{
        {10, 10}, {W + 10, 10}, {W + 10, 15}, {W + 5, 15}, {double(W + 5), double(H + 5 - outH)},
        {double(W + 10), double(H + 5 - outH)}, {W + 10, H + 5}, {W + 5, H + 5}, {W + 5, H + 10},
        {15, H + 10}, {15, H / 2 + 10}, {10, H / 2 + 10}, {10, 30}, {15, 30}, {15, 15}, {10, 15},
        {10, 10}}));
    elementFeuerstaette->show();

    // (x, yc) is the running joint where the next piece begins, and wv the outer height there.
    // Without any connecting piece the values of the fireplace remain and the chimney starts from
    // them.
    double x = W + 10;
    double yc = H + 5 - outH / 2;
    int wv = outH;
    hosenVersatzX = hosenVersatzY = 0;
    const bool hosen = p->vorhandenHosen && anzVS > 1;

    // 4. Verbindungsstueck
    for (int i = 0; i < anzVS; ++i) {
        const Leitung &l = p->vsAbschnitte[i];
        int t = l.Dh > 0 ? 2 * rnd(100 * l.Dh) : 2 * 15;
        t = qMin(t, (3 * H) / 4);
        const int h = t / 2;
        wv = t;
        if (i == 0 && (bauart == 3 || bauart == 5)) {
            // The enclosing duct must stay visible around the pipe, so wv is at least t + 16. With
            // t = 30, o = 40 gives 46, while o = 50 is kept.
            int o = p->lasWaagerecht.Seite1 > 0 ? 2 * rnd(100 * p->lasWaagerecht.Seite1) : 2 * 25;
            o = qMin(o, 90);
            wv = o - t > 15 ? o : t + 16;
        }
        if (p->vorhandenNLV == 1 && p->nebenluftvorrichtung.Pos == i) {
            const int n = (2 * wv) / 3;
            const double y0 = yc - n / 2;
            const double y1 = yc + n / 2;
            elementNLV->setPolygon(QPolygonF(QVector<QPointF>{
                {x - 10, y0}, {x, y0}, {x - 10, y0 - 10}, {x - 4, y0 - 10}, {x - 4, y0 - 30},
                {x + 3, y0 - 30}, {x + 3, y0 - 10}, {x + 10, y0 - 10}, {x, y0}, {x + 10, y0},
                {x + 10, y1}, {x - 10, y1}}));
            // A click reports kat, so it must follow the place of this shared item; the chimney
            // step sets 4 instead.
            elementNLV->kat = 3;
            elementNLV->show();
        }
        QPolygonF P;
        double x1, ye;
        // A length of 0 would divide by zero below, so a level placeholder of 100 or 30 units is
        // drawn.
        if (l.Laenge == 0) {
            const int L = i == 0 ? 100 : 30;
            P << QPointF(x, yc - h) << QPointF(x, yc + h) << QPointF(x + L, yc + h) << QPointF(x + L, yc - h);
            x1 = x + L;
            ye = yc;
        } else {
            ye = yc + rnd(sy * l.Hoehe * 100);
            // r is the sine of the slope; the limit of 1 keeps acos defined when the height
            // exceeds the length. Falling pieces have a negative r and take the flat branch, where
            // ye still carries the drop.
            const double r = qMin(1.0, l.Hoehe / l.Laenge);
            if (r < 0.05) {
                const int L = rnd(sx * l.Laenge * 100);
                x1 = x + qMax(t, L);
                P << QPointF(x, yc - h) << QPointF(x, yc + h) << QPointF(x1, ye + h) << QPointF(x1, ye - h);
            } else {
                // sin(acos(r)) is the horizontal share of the length: r = 0.6 with length 1 and sx
                // = 1 gives 80 units.
                const int L = rnd(std::sin(std::acos(r)) * l.Laenge * sx * 100);
                if (l.einzelWiderstaende.isEmpty()) {
                    x1 = x + qMax(L, t);
                    P << QPointF(x, yc + h) << QPointF(x1 - t * r, ye + h) << QPointF(x1, ye + h)
                      << QPointF(x1, ye - h) << QPointF(x + t * r, yc - h) << QPointF(x, yc - h);
                } else {
                    // With single resistances the piece becomes a step with a vertical riser t
                    // wide around xm, so it needs a run of at least t + 10.
                    x1 = L > t + 9 ? x + L : x + t + 10;
                    const double xm = x + int(x1 - x) / 2;
                    P << QPointF(x, yc + h) << QPointF(xm - h, yc + h) << QPointF(xm - h, ye + h)
                      << QPointF(x1, ye + h) << QPointF(x1, ye - h) << QPointF(xm + h, ye - h)
                      << QPointF(xm + h, yc - h) << QPointF(x, yc - h);
                }
            }
        }
        x = x1;
        yc = ye;
        if (i == 0 && hosen) {
            // Finds the upper end corner and inserts the fork right after it: upper arm, crotch at
            // (x, yc), lower arm. The order matters, because the corner that follows in P is the
            // lower end corner.
            for (int k = 0; k < P.size(); ++k) {
                if (std::abs(P[k].x() - x) < 1e-12 && std::abs(P[k].y() - (yc + h)) < 1e-12) {
                    P.insert(k + 1, QPointF(x + h, yc + t));
                    P.insert(k + 2, QPointF(x + h, yc + t / 3));
                    P.insert(k + 3, QPointF(x, yc));
                    P.insert(k + 4, QPointF(x + t, yc - t / 3));
                    P.insert(k + 5, QPointF(x + t, yc - t));
                    break;
                }
            }
            // The real run continues at the middle of the lower arm; the offset leads from there
            // to the middle of the upper arm. With t = 30 the joint moves by 30 and -20, and the
            // copies are shifted by -15 and 40.
            x = x + t;
            yc = yc - (2 * t) / 3;
            hosenVersatzX = -h;
            hosenVersatzY = (4 * t) / 3;
        }
        elementeVS[i]->setPolygon(P);
        elementeVS[i]->show();
        if (i == 0 && (bauart == 3 || bauart == 5)) {
            // Uniting two shifted copies widens the outline, bends included: t = 30 and wv = 50
            // shift it by 10 each way, so a straight piece becomes 50 high.
            const QPolygonF u = verschoben(P, 0, (t - wv) / 2).united(verschoben(P, 0, (wv - t) / 2));
            elementLASWaagerecht->setPolygon(u);
            elementLASWaagerecht->show();
        }
        if (i > 0 && hosen) {
            hosenVS[i]->setPolygon(verschoben(P, hosenVersatzX, hosenVersatzY));
            hosenVS[i]->show();
        }
    }

    // 5. Beginn des Schornsteins
    double ys = yc - wv / 2 - 30;
    if (bauart == 2 || bauart == 4)
        ys = qMin(ys, 10.0);
    const double yi = yc;
    double yu = yc;
    const bool taupunktZeigen = gewaehlteKat == 5 && p->fehlerListe.isEmpty();
    const Schornstein &s = p->schornstein;
    // die Grenze, die die Temperaturbedingung hat (Taupunkt, Eisbildung,
    // die Grenze nach DIN EN 15544)
    const QString grenze = s.temperaturGrenze(*p);
    taupunktMuendung->setToolTip(tr("%1 an der Mündung").arg(grenze));
    taupunktInnenwand->setToolTip(tr("%1 bei minimaler Innenwandtemperatur").arg(grenze));

    // 6. Schornsteinabschnitte
    for (int i = 0; i < anzSch; ++i) {
        const Leitung &l = p->schAbschnitte[i];
        int t = l.Dh > 0 ? 2 * rnd(100 * l.Dh) : 2 * 20;
        t = qMin(t, 96);
        int a = t;
        if (i == 0) {
            // For Bauart 2 and 3, a is the outer width around the flue, at least t + 20: t = 40
            // and o = 50 give 60. For 4 and 5 it is the width of a channel to the left of the
            // flue.
            if (bauart == 2 || bauart == 3) {
                int o = p->lasSenkrecht.Seite1 > 0 ? 2 * rnd(100 * p->lasSenkrecht.Seite1) : 2 * 30;
                o = qMin(o, 96);
                a = o - t > 19 ? o : t + 20;
            } else if (bauart == 4 || bauart == 5) {
                a = p->lasSenkrecht.Seite1 > 0 ? 2 * rnd(100 * p->lasSenkrecht.Seite1) : 2 * 12;
                a = qMin(a, 56);
            }
            x = x + t / 2;
        }
        if (p->vorhandenNLV == 2 && p->nebenluftvorrichtung.Pos == i) {
            const int n = (2 * t) / 3;
            double yb;
            if (p->nebenluftvorrichtung.Pos > 0)
                yb = ys - 10;
            else if (p->nebenluftvorrichtung.Unterhalb)
                yb = yi - wv / 2 - 20;
            else
                yb = yi + wv / 2;
            const double xr = x + n / 2;
            elementNLV->setPolygon(QPolygonF(QVector<QPointF>{
                {xr, yb}, {xr, yb + 10}, {xr + 10, yb}, {xr + 10, yb + 6}, {xr + 30, yb + 6},
                {xr + 30, yb + 13}, {xr + 10, yb + 13}, {xr + 10, yb + 20}, {xr, yb + 10},
                {xr, yb + 20}, {x - n / 2, yb + 20}, {x - n / 2, yb}}));
            elementNLV->kat = 4;
            elementNLV->show();
        }
        double xe = x;
        double ye;
        bool versatz = false;
        if (l.Hoehe != 0) {
            // Length beyond the height becomes an offset to the right: 2.28 against 2 gives 0.28 /
            // 1.4 * 100 = 20 units. Up to 3 units no bend is drawn and the whole section moves
            // over instead.
            xe = qMax(x, x + rnd((l.Laenge - l.Hoehe) / 1.4 * 100));
            ye = (i == 0 ? yi : ys) + rnd(sSch * l.Hoehe * 100);
            versatz = xe - x > 3;
            if (!versatz)
                x = xe;
        } else {
            ye = i == 0 ? yi + 400 : ys + 100;
        }
        QPolygonF P;
        bool lasNeu = false;
        if (versatz) {
            const double d = ye - ys;
            // The bend fills the middle 30 percent of the section: d = 200 puts it 70 to 130 above
            // ys. With a single section the outer duct ends k = 10 lower, so the flue stands out
            // at the top.
            const double q = 0.15 * d;
            const double ym = ys + d / 2;
            const double k = anzSch < 2 ? std::trunc(0.05 * d) : 0;
            if (i == 0 && (bauart == 2 || bauart == 3)) {
                elementLASSenkrecht->setPolygon(QPolygonF(QVector<QPointF>{
                    {x - a / 2, ys}, {x + a / 2, ys}, {x + a / 2, ym - q}, {xe + a / 2, ym + q},
                    {xe + a / 2, ye - k}, {xe - a / 2, ye - k}, {xe - a / 2, ym + q}, {x - a / 2, ym - q}}));
                lasNeu = true;
            } else if (i == 0 && (bauart == 4 || bauart == 5)) {
                const double xl = x - t / 2 - a;
                const double xel = xe - t / 2 - a;
                elementLASSenkrecht->setPolygon(QPolygonF(QVector<QPointF>{
                    {xl, ys}, {x - t / 2, ys}, {x - t / 2, ym - q}, {xe - t / 2, ym + q},
                    {xe - t / 2, ye - k}, {xel, ye - k}, {xel, ym + q}, {xl, ym - q}}));
                lasNeu = true;
            }
            P << QPointF(x - t / 2, ys) << QPointF(x + t / 2, ys) << QPointF(x + t / 2, ym - q)
              << QPointF(xe + t / 2, ym + q) << QPointF(xe + t / 2, ye) << QPointF(xe - t / 2, ye)
              << QPointF(xe - t / 2, ym + q) << QPointF(x - t / 2, ym - q);
            yu = std::trunc(ym + q);
            ys = ye;
            x = xe;
        } else {
            const double k = anzSch < 2 ? std::trunc(0.05 * (ye - ys)) : 0;
            if (i == 0 && (bauart == 2 || bauart == 3)) {
                elementLASSenkrecht->setPolygon(QPolygonF(QVector<QPointF>{
                    {x - a / 2, ys}, {x + a / 2, ys}, {x + a / 2, ye - k}, {x - a / 2, ye - k}}));
                lasNeu = true;
            } else if (i == 0 && (bauart == 4 || bauart == 5)) {
                elementLASSenkrecht->setPolygon(QPolygonF(QVector<QPointF>{
                    {x - t / 2 - a, ys}, {x - t / 2, ys}, {x - t / 2, ye - k}, {x - t / 2 - a, ye - k}}));
                lasNeu = true;
            }
            P << QPointF(x - t / 2, ys) << QPointF(x + t / 2, ys) << QPointF(x + t / 2, ye) << QPointF(x - t / 2, ye);
            if (i > 0)
                yu = ys;
            ys = ye;
        }
        if (lasNeu) {
            elementLASSenkrecht->show();
            if (bauart == 3 || bauart == 5) {
                // Cuts the shaft out of the horizontal duct so that they do not overlap; step 4
                // must have set that polygon before.
                const QPolygonF eigen = elementLASWaagerecht->polygon();
                elementLASWaagerecht->setPolygon(
                    eigen.subtracted(eigen.intersected(elementLASSenkrecht->polygon())));
            }
        }
        elementeSCH[i]->setPolygon(P);
        elementeSCH[i]->show();
        if (hosen) {
            hosenSCH[i]->setPolygon(verschoben(P, hosenVersatzX, hosenVersatzY));
            hosenSCH[i]->show();
        }
        if (taupunktZeigen) {
            if (i == anzSch - 1 && s.TiobMinusTg < 0) {
                taupunktMuendung->setPath(tropfen(x, ye, a));
                taupunktMuendung->show();
            }
            // This drop sits at the top of the section with the lowest inner wall temperature, not
            // necessarily the last one.
            if (s.mintiPruefen && i == int(s.mintiAbschnitt) && s.TirbMinusTg < 0) {
                taupunktInnenwand->setPath(tropfen(x, ye, a));
                taupunktInnenwand->show();
            }
        }
        if (i == anzSch - 1 && s.hatKopfdaemmung()) {
            const int lk = rnd(sSch * s.DaemmungLaenge * 100);
            // yu keeps the insulation above the bend, or above the start of the section, however
            // long DaemmungLaenge is.
            const double y0 = qMax(ye - lk, yu);
            const int e = (2 * a) / 5;
            elementKopfdaemmung->setPolygon(QPolygonF(QVector<QPointF>{
                {x + a / 2 + e, y0}, {x - a / 2 - e, y0}, {x - a / 2 - e, ye}, {x + a / 2 + e, ye}}));
            elementKopfdaemmung->show();
            // Reuses the item from above, so the drop moves to the lower edge of the insulation if
            // both conditions hold.
            if (taupunktZeigen && s.tirbPruefen && s.TirbMinusTg < 0) {
                taupunktInnenwand->setPath(tropfen(x, y0, a));
                taupunktInnenwand->show();
            }
        }
    }

    // 7. Luftanschluesse
    const QRectF hr = elementFeuerstaette->boundingRect();
    const double xa = std::trunc(hr.x() + hr.width() - 5);
    const double ya = std::trunc(hr.y());
    if (bauart == 2 || bauart == 4) {
        const QRectF lr = elementLASSenkrecht->boundingRect();
        const double xl = std::trunc(lr.left());
        const double yl = std::trunc(lr.top());
        elementLASWaagerecht->setPolygon(QPolygonF(QVector<QPointF>{
            {xa, ya + 10}, {xl, yl + 10}, {xl, yl + 30}, {xa, ya + 30}, {xa, ya + 10}}));
        elementLASWaagerecht->show();
    } else if (p->luftleitung.Vorhanden && !Schornstein::istLuftAbgasSystem(bauart)) {
        elementZuluft->setPolygon(QPolygonF(QVector<QPointF>{
            {xa, ya + 10}, {x + 40, ya + 10}, {x + 40, ya + 30}, {xa, ya + 30}, {xa, ya + 10}}));
        elementZuluft->show();
    }

    // 8. Einpassen
    resetTransform();
    QRectF r;
    // Hidden items still have their old outlines and would distort the frame, so only visible ones
    // count.
    for (QGraphicsItem *item : szene->items())
        if (item->isVisible())
            r = r.united(item->sceneBoundingRect());
    r.setY(r.y() - 10);
    r.setHeight(r.height() + 10);
    szene->setSceneRect(r);
    // Turns y upwards. Without resetTransform before it, every second call would flip the picture
    // back; fitInView changes only the size of the scale, not its sign, so resizeEvent can refit
    // without mirroring again.
    scale(1, -1);
    translate(0, r.height());
    fitInView(r, Qt::KeepAspectRatio);
}

void AnlageBild::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

void AnlageBild::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    aktualisieren();
}

void AnlageBild::rendern(QPainter &painter, int w, int h)
{
    const QRectF r = szene->sceneRect();
    double dx = 0;
    // Centres a picture narrower than the target: a square scene on 200 by 100 gives dx = 50. If
    // it is wider, dx stays 0.
    if (r.height() > 0)
        dx = qMax(0.0, (w - h * r.width() / r.height()) * 0.5);
    painter.translate(dx, h);
    painter.scale(1, -1);
    szene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
}

QPixmap AnlageBild::toPixmap(int w, int h)
{
    aktualisieren();
    QPixmap bild(w, h);
    bild.fill(QApplication::style()->standardPalette().brush(QPalette::Current, QPalette::Window).color());
    QPainter p(&bild);
    rendern(p, w, h);
    return bild;
}

// Unlike toPixmap this does not rebuild the scene; it draws what the last aktualisieren left, so
// that must have run before.
QImage AnlageBild::toImage(int w, int h)
{
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    rendern(p, w, h);
    return bild;
}
