/*
 * Turns a chain of ducts into two separate results, flat bars and a tube mesh, in which a piece
 * starts where its predecessor ends. zugHatVersatz decides for both whether a short offset comes
 * in between. The flat path runs from zuege2DElemente over the frame of zuege2DSzenenRechteck to
 * zuege2DZeichnen. For the mesh, Zuege3DNetz::aufbauen lays out the segments, neuAufbauen builds
 * them in chain order, and anpassen takes centre, scale and colours from the finished corners.
 * Chain entries are dereferenced unchecked, so none may be null, and the ducts must outlive the
 * 3-D segments, which read them again on a rebuild.
 */
#include "ofenrechnung/zuggeometrie.h"
#include "kern/konstanten.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QPen>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

#include "ofenrechnung/detailzug.h"

namespace {

using Konst::pi;

double bogen(double grad)
{
    return grad * pi / 180.0;
}

// Werte aus einer Datei sind nicht begrenzt: was keine Zahl ist, zaehlt 0.
double endlich(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

// Richtungscode 0..5, alles andere 6 (keine Richtung)
int code(int r)
{
    return r >= 0 && r <= 5 ? r : DetailZug::Keine;
}

// Opposite directions differ in the lowest bit alone, so XOR 1 pairs 0 with 1, 2 with 3 and 4 with
// 5. Both codes are checked first, because 6 and 7 would otherwise pass as a pair although neither
// is a direction.
bool gegenrichtung(int a, int b)
{
    return code(a) != DetailZug::Keine && code(b) != DetailZug::Keine && (a ^ 1) == b;
}

// ---------------------------------------------------------------------------
// 2-D
// ---------------------------------------------------------------------------

QPolygonF balken(double L, bool mitPfeil)
{
    if (!mitPfeil)
        return QPolygonF({{0, -2}, {L, -2}, {L, 2}, {0, 2}, {0, -2}});
    const double h = L / 2.0;
    // The arrowhead reaches from h - 2 to h + 2 and is 10 wide at its base against 4 for the bar;
    // with L = 20 it spans x = 8 to 12. A bar shorter than 4 would fold over itself, but
    // zuege2DElemente passes at least 20.
    return QPolygonF({{0, -2}, {h - 2, -2}, {h - 2, -5}, {h + 2, -2}, {L, -2}, {L, 2},
                      {h + 2, 2}, {h - 2, 5}, {h - 2, 2}, {0, 2}, {0, -2}});
}

// Bildschirmwinkel der Richtungen im Schraegbild; u dreht die waagerechten
// Zuege (+90 Grad fuehrte rechts auf vorne, vorne auf links).
double winkel2D(int r, double u)
{
    // Neighbouring directions lie 59 or 121 degrees apart on the screen, so the factor depends on
    // the sign of u. Right at u = 90 gives 349 + 59 = 408, which is front (48); at u = -90 it
    // gives 349 - 121 = 228, which is back.
    const double s = std::sin(bogen(u));
    switch (r) {
    case DetailZug::Oben: return 270.0;
    case DetailZug::Unten: return 90.0;
    case DetailZug::Rechts: return 349.0 + (u >= 0.0 ? 59.0 : 121.0) * s;
    case DetailZug::Links: return 169.0 + (u >= 0.0 ? 59.0 : 121.0) * s;
    case DetailZug::Vorne: return 48.0 + (u >= 0.0 ? 121.0 : 59.0) * s;
    case DetailZug::Hinten: return 228.0 + (u >= 0.0 ? 121.0 : 59.0) * s;
    default: return 0.0;
    }
}

// ---------------------------------------------------------------------------
// 3-D
// ---------------------------------------------------------------------------

// Schnitt eines Segments gegen einen Nachbarn: halbe Breiten quer zur
// Achse und die Drehungen um x, y, z (Grad).
struct Schnitt
{
    // hy and hz span the section in its local plane x = 0, so its normal is the local x axis until
    // querschnitt turns it.
    double hy, hz, ax, ay, az;
};

// 0,1 / c; eine Gehrung, die gegen eine Umkehr entartet (c nahe 0), wird
// gerade geschnitten.
double gehrung(double c)
{
    return c > 1.0e-6 ? 0.1 / c : 0.1;
}

double cosGrad(double grad)
{
    return std::cos(bogen(grad));
}

// d, R: eigener Code und eigene Drehung; k, Rk: die des Nachbarn (6: keiner)
Schnitt schnitt(int d, double R, int k, double Rk)
{
    // A right-angled joint is cut at 45 degrees, which stretches the half width along the mitre to
    // 0.1 / cos 45 = 0.1414; the other half width stays 0.1.
    const double m = 0.1 * std::sqrt(2.0);
    if (d == DetailZug::Oben || d == DetailZug::Unten) {
        const bool oben = d == DetailZug::Oben;
        // 90 degrees about z lays the section level. A neighbour to the right or left tilts it by
        // 45 degrees to one side of that. Towards front or back the tilt goes about x, so hz
        // becomes the stretched half width. Going on, turning back or ending gives the level cut.
        switch (k) {
        case DetailZug::Rechts: return {m, 0.1, 0.0, -Rk, oben ? 45.0 : 135.0};
        case DetailZug::Links: return {m, 0.1, 0.0, -Rk, oben ? 135.0 : 45.0};
        case DetailZug::Vorne: return {0.1, m, oben ? 45.0 : -45.0, 0.0, 90.0};
        case DetailZug::Hinten: return {0.1, m, oben ? -45.0 : 45.0, 0.0, 90.0};
        default: return {0.1, 0.1, 0.0, 0.0, 90.0};
        }
    }

    // waagerecht
    const bool querX = d == DetailZug::Rechts || d == DetailZug::Links;
    // Yb brings the section's normal onto the axis of the duct: 0 for right and left, 90 for front
    // and back. R is subtracted because a positive turn about y leads from x to -z, whereas
    // versatz leads right towards +z.
    const double Yb = querX ? 0.0 : 90.0;
    if (k == DetailZug::Keine)
        return {0.1, 0.1, 0.0, Yb - R, 0.0};
    if (k == DetailZug::Oben || k == DetailZug::Unten) {
        const double ay = querX ? -R : 90.0;
        double az = (d == DetailZug::Rechts || d == DetailZug::Hinten) ? 45.0 : -45.0;
        if (k == DetailZug::Unten)
            az = -az;
        return {m, 0.1, 0.0, ay, az};
    }
    // D is half the angle between two ducts of the same direction and S their mean, so the cut
    // lies on the bisector. Right with R = 0 followed by right with Rk = 60 gives D = -30, hz =
    // 0.1 / cos 30 = 0.1155 and ay = -30.
    const double D = (R - Rk) / 2.0;
    const double S = (R + Rk) / 2.0;
    if (k == d)
        return {0.1, gehrung(cosGrad(D)), 0.0, Yb - S, 0.0};
    if (gegenrichtung(k, d))
        return {0.1, 0.1, 0.0, Yb, 0.0};

    // rechtwinklig
    double e = 1.0, a = 45.0;
    // a is the bisector without rotation, 45 degrees to either side of Yb; this keeps the corners
    // of both ends in step, so the tube does not twist. e says whether the rotation difference
    // opens or closes the corner. Right with R = 30 and then front with Rk = 0 gives D = 15, a
    // half angle of 45 - 15 = 30 and ay = -45 - 15 = -60.
    switch (d) {
    case DetailZug::Rechts:
        e = k == DetailZug::Vorne ? -1.0 : 1.0;
        a = k == DetailZug::Vorne ? -45.0 : 45.0;
        break;
    case DetailZug::Links:
        e = k == DetailZug::Vorne ? 1.0 : -1.0;
        a = k == DetailZug::Vorne ? 45.0 : -45.0;
        break;
    case DetailZug::Vorne:
        e = k == DetailZug::Rechts ? 1.0 : -1.0;
        a = k == DetailZug::Rechts ? 135.0 : 45.0;
        break;
    default:   // hinten
        e = k == DetailZug::Rechts ? -1.0 : 1.0;
        a = k == DetailZug::Rechts ? 45.0 : 135.0;
        break;
    }
    // The neighbour works out the same joint with the roles exchanged: D and e both change sign,
    // and its angle is equal or 180 degrees off. Both therefore cut in the same plane with the
    // same width. A change to one branch needs the matching change in its counterpart.
    return {0.1, gehrung(cosGrad(45.0 + e * D)), 0.0, a - S, 0.0};
}

// The corners run around the rim, so i and i + 1 share an edge; baueZugSegment relies on that. The
// matrix calls multiply from the right, so a corner is turned about z first, then y, then x, and
// moved to ort last. Another order would give different cuts for the same angles.
ZugQuerschnitt3D querschnitt(const QVector3D &ort, const Schnitt &s)
{
    QMatrix4x4 m;
    m.translate(ort);
    m.rotate(float(s.ax), 1.0f, 0.0f, 0.0f);
    m.rotate(float(s.ay), 0.0f, 1.0f, 0.0f);
    m.rotate(float(s.az), 0.0f, 0.0f, 1.0f);
    const float hy = float(s.hy);
    const float hz = float(s.hz);
    return {m.map(QVector3D(0, hy, -hz)), m.map(QVector3D(0, hy, hz)),
            m.map(QVector3D(0, -hy, hz)), m.map(QVector3D(0, -hy, -hz))};
}

// Way from start to end of a piece of length Lg. A positive R turns right towards front and front
// towards left, the same sense as in winkel2D. Right with Lg = 2 and R = 30 gives (1.73, 0, 1).
// Without a direction the way is zero.
QVector3D versatz(int d, double R, double Lg)
{
    const double s = std::sin(bogen(R));
    const double c = std::cos(bogen(R));
    switch (d) {
    case DetailZug::Oben: return QVector3D(float(Lg * s), float(Lg * c), 0.0f);
    case DetailZug::Unten: return QVector3D(float(-Lg * s), float(-Lg * c), 0.0f);
    case DetailZug::Rechts: return QVector3D(float(Lg * c), 0.0f, float(Lg * s));
    case DetailZug::Links: return QVector3D(float(-Lg * c), 0.0f, float(-Lg * s));
    case DetailZug::Vorne: return QVector3D(float(-Lg * s), 0.0f, float(Lg * c));
    case DetailZug::Hinten: return QVector3D(float(Lg * s), 0.0f, float(-Lg * c));
    default: return QVector3D();
    }
}

QVector4D farbVektor(const QColor &f)
{
    return QVector4D(float(f.redF()), float(f.greenF()), float(f.blueF()), float(f.alphaF()));
}

} // namespace

// Without the offset a duct running back would lie inside its predecessor. The first duct has no
// predecessor and thus no offset; an index outside the chain gives false as well.
bool zugHatVersatz(const QList<DetailZug *> &kette, int i)
{
    if (i <= 0 || i >= kette.size())
        return false;
    const DetailZug *z = kette.at(i);
    return gegenrichtung(kette.at(i - 1)->richtung, z->richtung) && code(z->subRichtung) != DetailZug::Keine;
}

// ---------------------------------------------------------------------------
// 2-D
// ---------------------------------------------------------------------------

QTransform Zug2DElement::transformation() const
{
    QTransform t;
    // The calls act on a point in reverse: it is turned about the local origin first and moved
    // afterwards, so the bar pivots on its start.
    t.translate(position.x(), position.y());
    t.rotate(rotation);
    return t;
}

QPolygonF Zug2DElement::szenenPolygon() const
{
    return transformation().map(polygon);
}

// Uses anschluss, not laenge: a duct of 5 cm is drawn 20 long, but the next element starts 5
// along, so the chain keeps its true measures.
QPointF Zug2DElement::endPunkt() const
{
    return transformation().map(QPointF(anschluss, 0.0));
}

QRectF Zug2DElement::szenenRechteck() const
{
    // Der Strich (1 Einheit breit) steht zur Haelfte ueber den Umriss.
    return szenenPolygon().boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
}

QList<Zug2DElement> zuege2DElemente(const QList<DetailZug *> &kette)
{
    QList<Zug2DElement> elemente;
    // Kept as an index because append may move the elements. The bezug pointers below are taken
    // afresh after an append and used before the next one.
    int vorigerZugBalken = -1;   // Element des vorigen Zuges
    for (int i = 0; i < kette.size(); ++i) {
        const DetailZug *z = kette.at(i);
        const double zugLaenge = endlich(z->getLaenge()) * 100.0;

        // Bezug: Versatz des Zuges, sonst Balken des Vorgaengers
        auto neu = [&](bool zweites, const Zug2DElement *bezug) {
            Zug2DElement e;
            e.zug = z;
            e.zweites = zweites;
            // The minimum of 20 leaves room for the arrowhead. The offset is 20 in both measures,
            // so its successor starts exactly at its tip.
            e.laenge = zweites ? 20.0 : std::max(zugLaenge, 20.0);
            e.anschluss = zweites ? 20.0 : zugLaenge;
            e.polygon = balken(e.laenge, !zweites);
            e.position = bezug ? bezug->endPunkt() : QPointF(0.0, 0.0);
            e.z = bezug ? bezug->z : 0.0;
            // The first element is pure red. Its successors add 15 to green and blue until 180 is
            // reached at the 13th element; an offset counts as a step of its own.
            const int c = bezug ? std::min(bezug->farbe.green() + 15, 180) : 0;
            e.farbe = QColor(255, c, c, 180);
            e.selektiert = !zweites && z->selektiert;
            return e;
        };

        const Zug2DElement *bezug = vorigerZugBalken >= 0 ? &elemente.at(vorigerZugBalken) : nullptr;
        if (zugHatVersatz(kette, i)) {
            Zug2DElement v = neu(true, bezug);
            // The duct's umdrehung applies to the duct itself, not to its offset;
            // ZugSegment3D::drehung follows the same rule.
            v.rotation = winkel2D(code(z->subRichtung), 0.0);
            elemente.append(v);
            bezug = &elemente.last();
        }
        Zug2DElement e = neu(false, bezug);
        // Smaller stack values are painted first. A duct running 150 cm to the back drops by 150
        // and so ends up behind its reference, and successors inherit the value.
        if (z->richtung == DetailZug::Hinten)
            e.z -= zugLaenge;
        else if (z->subRichtung == DetailZug::Vorne)
            e.z += zugLaenge;
        e.rotation = winkel2D(code(z->richtung), endlich(z->umdrehung));
        elemente.append(e);
        vorigerZugBalken = elemente.size() - 1;
    }
    return elemente;
}

// An empty list gives a null rectangle, for which zuege2DZeichnen draws nothing.
QRectF zuege2DSzenenRechteck(const QList<Zug2DElement> &elemente)
{
    QRectF r;
    for (const Zug2DElement &e : elemente) {
        if (!e.zweites)
            r = r.isNull() ? e.szenenRechteck() : r.united(e.szenenRechteck());
    }
    return r;
}

void zuege2DZeichnen(QPainter &painter, const QList<Zug2DElement> &elemente,
                     const QRectF &ziel, const QRectF &quelle)
{
    // Written as a negated comparison so that a NaN size is turned away too, before the divisions.
    if (!(quelle.width() > 0.0) || !(quelle.height() > 0.0) || ziel.isEmpty())
        return;
    // The smaller ratio lets both sides fit. A source of 200 x 100 in a target of 400 x 250 gives
    // min(2, 2.5) = 2, and the lowest 50 units stay free.
    const double massstab = std::min(ziel.width() / quelle.width(), ziel.height() / quelle.height());

    // Nach Stapelwert; Gleichstand in Kettenfolge (spaeter oben)
    QList<const Zug2DElement *> folge;
    for (const Zug2DElement &e : elemente)
        folge.append(&e);
    // The pointers refer to elemente, which must stay unchanged while drawing. The sort has to be
    // stable, or equal stack values could lose their chain order.
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Zug2DElement *a, const Zug2DElement *b) { return a->z < b->z; });

    painter.save();
    QTransform t;
    t.translate(ziel.left(), ziel.top());
    t.scale(massstab, massstab);
    t.translate(-quelle.left(), -quelle.top());
    // Combined with the transformation already set on the painter, so ziel is in the caller's
    // coordinates. The pen width of 1 is scaled along, which matches the half unit added in
    // szenenRechteck.
    painter.setWorldTransform(t, true);
    for (const Zug2DElement *e : folge) {
        if (!e->szenenRechteck().intersects(quelle))
            continue;
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(e->selektiert ? QColor(0, 0, 255, 255) : e->farbe);
        painter.drawPolygon(e->szenenPolygon(), Qt::OddEvenFill);
    }
    painter.restore();
}

QImage zuege2DBild(const QList<DetailZug *> &kette, const QSize &groesse, bool mitAuswahl)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QList<Zug2DElement> elemente = zuege2DElemente(kette);
    // Clears the mark in the copied elements; the ducts themselves keep their selection.
    if (!mitAuswahl) {
        for (Zug2DElement &e : elemente)
            e.selektiert = false;
    }
    const QRectF quelle = zuege2DSzenenRechteck(elemente);
    // An invalid size yields a null image, on which no painter may be opened. An empty chain gives
    // a plain white picture.
    if (!elemente.isEmpty() && !bild.isNull()) {
        QPainter painter(&bild);
        zuege2DZeichnen(painter, elemente, QRectF(QPointF(0, 0), QSizeF(groesse)), quelle);
    }
    return bild;
}

bool zuege2DBildSpeichern(const QList<DetailZug *> &kette, const QString &datei)
{
    // ganz oder gar nicht: ein abgebrochenes Schreiben laesst das alte Bild
    QSaveFile f(datei);
    // The order matters: commit is reached after a complete PNG only, and without it QSaveFile
    // drops the temporary file.
    return f.open(QIODevice::WriteOnly) && zuege2DBild(kette).save(&f, "PNG") && f.commit();
}

// ---------------------------------------------------------------------------
// 3-D
// ---------------------------------------------------------------------------

void ZugNetz::leeren()
{
    indizes.clear();
    vertices.clear();
    normalen.clear();
    texturKoordinaten.clear();
    farben.clear();
}

void ZugNetz::normalisieren()
{
    for (QVector3D &n : normalen) {
        const float l = n.length();
        if (l > 0.0f && std::isfinite(l))
            n /= l;
    }
}

// Colours are stored per corner. The builders give each face four corners of its own, so no
// neighbour is tinted. Two of the six indices repeat and write the same value twice. The range and
// the corner numbers are bounded by the current buffers.
void ZugNetzFlaeche::setFarbe(const QColor &f, ZugNetz &netz)
{
    farbe = f;
    const QVector4D v = farbVektor(f);
    const int ende = std::min(ersterIndex + anzahlIndizes, int(netz.indizes.size()));
    for (int i = std::max(ersterIndex, 0); i < ende; ++i) {
        const quint32 k = netz.indizes.at(i);
        if (k < quint32(netz.farben.size()))
            netz.farben[int(k)] = v;
    }
}

QList<ZugNetzFlaeche> baueZugSegment(ZugNetz &netz, const ZugQuerschnitt3D &erster,
                                     const ZugQuerschnitt3D &zweiter, int richtung, int position)
{
    // Feld der Nummerntextur (12 Felder nebeneinander)
    const int feld = std::clamp(position, 0, 11);
    const float u0 = float(feld) / 12.0f;
    const float u1 = float(feld + 1) / 12.0f;
    // Waagerechte Zuege tragen die Nummer laengs, senkrechte quer.
    const bool laengs = richtung >= DetailZug::Rechts && richtung <= DetailZug::Hinten;

    // The mean of the eight corners serves as an inner point from which viereck tells outside from
    // inside.
    QVector3D mitte;
    for (int i = 0; i < 4; ++i)
        mitte += erster[i] + zweiter[i];
    mitte /= 8.0f;

    QList<ZugNetzFlaeche> flaechen;
    // Viereck a, b, c, d (a-b quer, b-c laengs) als zwei Dreiecke, nach aussen gewendet
    auto viereck = [&](QVector3D a, QVector3D b, QVector3D c, QVector3D d, bool seite) {
        // Sums the normals of the two triangles, since a quadrilateral between two slanted cuts
        // need not be flat. The length does not matter yet; aufbauen normalises later.
        QVector3D n = QVector3D::crossProduct(b - a, c - a) + QVector3D::crossProduct(c - a, d - a);
        const QVector3D aussen = (a + b + c + d) / 4.0f - mitte;
        QVector2D ta(u0, 0.0f), tb(u0, 1.0f), tc(u1, 1.0f), td(u1, 0.0f);
        if (seite && laengs) {
            tb = QVector2D(u1, 0.0f);
            td = QVector2D(u0, 1.0f);
        }
        // Swapping b and d reverses the winding but keeps the diagonal a-c. The texture corners
        // must move along, or the number would be distorted.
        if (QVector3D::dotProduct(n, aussen) < 0.0f) {
            std::swap(b, d);
            std::swap(tb, td);
            n = -n;
        }
        const quint32 basis = quint32(netz.vertices.size());
        const QVector3D punkte[4] = {a, b, c, d};
        const QVector2D textur[4] = {ta, tb, tc, td};
        for (int i = 0; i < 4; ++i) {
            netz.vertices.append(punkte[i]);
            netz.normalen.append(n);
            netz.texturKoordinaten.append(textur[i]);
            netz.farben.append(QVector4D(1.0f, 1.0f, 1.0f, 1.0f));
        }
        ZugNetzFlaeche f;
        f.ersterIndex = netz.indizes.size();
        f.anzahlIndizes = 6;
        netz.indizes << basis << basis + 1 << basis + 2 << basis << basis + 2 << basis + 3;
        flaechen.append(f);
    };

    viereck(erster[0], erster[1], erster[2], erster[3], false);
    viereck(zweiter[0], zweiter[1], zweiter[2], zweiter[3], false);
    for (int i = 0; i < 4; ++i) {
        // The modulus closes the ring from corner 3 back to corner 0.
        const int j = (i + 1) % 4;
        viereck(erster[i], erster[j], zweiter[j], zweiter[i], true);
    }
    return flaechen;
}

QList<ZugNetzFlaeche> baueQuader(ZugNetz &netz, double x, double y, double z)
{
    const float hx = float(x / 2.0), hy = float(y / 2.0), hz = float(z / 2.0);
    const QVector3D a[4] = {{-hx, -hy, hz}, {hx, -hy, hz}, {hx, hy, hz}, {-hx, hy, hz}};
    const QVector3D b[4] = {{-hx, -hy, -hz}, {hx, -hy, -hz}, {hx, hy, -hz}, {-hx, hy, -hz}};
    // Ecken gegen den Uhrzeigersinn von aussen gesehen; Textur 0 V, 1 H,
    // 2 O, 3 U, 4 L, 5 R
    auto seite = [&netz](QVector3D p0, QVector3D p1, QVector3D p2, QVector3D p3, int textur) {
        // No test for outside is needed here, because the corner order passed below already fixes
        // it: for the front, x cross y gives +z.
        QVector3D n = QVector3D::crossProduct(p1 - p0, p2 - p0);
        const quint32 basis = quint32(netz.vertices.size());
        const QVector3D punkte[4] = {p0, p1, p2, p3};
        const QVector2D tex[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        for (int i = 0; i < 4; ++i) {
            netz.vertices.append(punkte[i]);
            netz.normalen.append(n);
            netz.texturKoordinaten.append(tex[i]);
            netz.farben.append(QVector4D(1.0f, 1.0f, 1.0f, 1.0f));
        }
        ZugNetzFlaeche f;
        f.ersterIndex = netz.indizes.size();
        f.anzahlIndizes = 6;
        f.textur = textur;
        netz.indizes << basis << basis + 1 << basis + 2 << basis << basis + 2 << basis + 3;
        return f;
    };
    QList<ZugNetzFlaeche> flaechen;
    flaechen << seite(a[0], a[1], a[2], a[3], 0)     // vorne +z
             << seite(b[1], b[0], b[3], b[2], 1)     // hinten -z
             << seite(b[0], a[0], a[3], b[3], 4)     // links -x
             << seite(a[1], b[1], b[2], a[2], 5)     // rechts +x
             << seite(a[3], a[2], b[2], b[3], 2)     // oben +y
             << seite(b[0], b[1], a[1], a[0], 3);    // unten -y
    // Works on the whole buffer, including faces that were there before; normals of length 1 are
    // practically unchanged.
    netz.normalisieren();
    return flaechen;
}

ZugSegment3D::ZugSegment3D(const DetailZug *zug, bool istSub)
    : zug(zug),
      istSub(istSub)
{
    ersterQuerschnitt.fill(QVector3D());
    zweiterQuerschnitt.fill(QVector3D());
}

int ZugSegment3D::code() const
{
    if (!zug)
        return DetailZug::Keine;
    // The leading :: is needed, since the plain name would find this method instead of the free
    // function.
    return ::code(istSub ? zug->subRichtung : zug->richtung);
}

double ZugSegment3D::drehung() const
{
    return zug && !istSub ? endlich(zug->umdrehung) : 0.0;
}

bool ZugSegment3D::istSelektiert() const
{
    return zug && zug->selektiert;
}

// vorher must already be built, because its endPunkt is read; of nachher just direction and
// rotation are used, so it may still be unbuilt.
void ZugSegment3D::aufbauen(const ZugSegment3D *vorher, const ZugSegment3D *nachher, int position)
{
    startPunkt = vorher ? vorher->endPunkt : QVector3D();
    const int d = code();
    const double R = drehung();
    const int p = vorher ? vorher->code() : DetailZug::Keine;
    const double Rp = vorher ? vorher->drehung() : 0.0;
    const int n = nachher ? nachher->code() : DetailZug::Keine;
    const double Rn = nachher ? nachher->drehung() : 0.0;

    double Lg = 0.25;
    if (!istSub) {
        const double l = zug ? zug->getLaenge() : 0.0;
        // Zero, negative and non-finite lengths become 0.2, and the following segment starts after
        // this corrected length.
        Lg = std::isfinite(l) && l > 0.2 ? l : 0.2;
    }

    QVector3D weg;
    ZugQuerschnitt3D anfang, ende;
    if (d == DetailZug::Keine) {
        // ohne Richtung: beide Querschnitte schlicht am Anfang
        const Schnitt schlicht{0.1, 0.1, 0.0, 0.0, 0.0};
        anfang = querschnitt(startPunkt, schlicht);
        ende = anfang;
    } else {
        weg = versatz(d, R, Lg);
        anfang = querschnitt(startPunkt, schnitt(d, R, p, Rp));
        ende = querschnitt(startPunkt + weg, schnitt(d, R, n, Rn));
    }
    endPunkt = startPunkt + weg;

    // Starts from a real corner, so the box does not include the origin by accident.
    ecke2 = ecke1 = anfang[0];
    for (const ZugQuerschnitt3D *q : {&anfang, &ende}) {
        for (const QVector3D &e : *q) {
            for (int k = 0; k < 3; ++k) {
                ecke2[k] = std::min(ecke2[k], e[k]);
                ecke1[k] = std::max(ecke1[k], e[k]);
            }
        }
    }

    // Nach unten, links und vorne liegt der Anfang hinten: der tiefere
    // (bzw. linke, vordere) Querschnitt kommt zuerst.
    if (d == DetailZug::Unten || d == DetailZug::Links || d == DetailZug::Vorne)
        std::swap(anfang, ende);
    // The swap affects the two sections alone; startPunkt and endPunkt keep the flow direction on
    // which the next segment builds.
    ersterQuerschnitt = anfang;
    zweiterQuerschnitt = ende;

    // Neu statt anhaengen: der Puffer waechst nicht mit jedem Aufbau.
    geometrie.leeren();
    glFlaechen = baueZugSegment(geometrie, ersterQuerschnitt, zweiterQuerschnitt, d, position);
    geometrie.normalisieren();
}

void ZugSegment3D::setFarbe(const QColor &farbe)
{
    for (ZugNetzFlaeche &f : glFlaechen)
        f.setFarbe(farbe, geometrie);
}

// An offset and its duct carry the same position and thus the same number. Up followed by down
// with an offset gives three segments with positions 0, 1, 1.
void Zuege3DNetz::aufbauen(const QList<DetailZug *> &kette)
{
    segmente.clear();
    positionen.clear();
    for (int i = 0; i < kette.size(); ++i) {
        if (zugHatVersatz(kette, i)) {
            segmente.append(ZugSegment3D(kette.at(i), true));
            positionen.append(i);
        }
        segmente.append(ZugSegment3D(kette.at(i), false));
        positionen.append(i);
    }
    neuAufbauen();
}

// Changing one duct alters the mitres next to it and moves the rest of the chain, hence the full
// pass. Which ducts have an offset is settled in aufbauen; if a change of direction adds or
// removes one, aufbauen must run instead.
void Zuege3DNetz::neuAufbauen()
{
    // In Kettenfolge: jedes Segment beginnt am Ende des vorigen.
    for (int i = 0; i < segmente.size(); ++i) {
        const ZugSegment3D *vorher = i > 0 ? &segmente.at(i - 1) : nullptr;
        const ZugSegment3D *nachher = i + 1 < segmente.size() ? &segmente.at(i + 1) : nullptr;
        segmente[i].aufbauen(vorher, nachher, positionen.value(i));
    }
    anpassen();
}

void Zuege3DNetz::anpassen()
{
    QVector3D klein, gross;
    for (int i = 0; i < segmente.size(); ++i) {
        const ZugSegment3D &s = segmente.at(i);
        if (i == 0) {
            klein = s.ecke2;
            gross = s.ecke1;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            klein[k] = std::min(klein[k], s.ecke2[k]);
            gross[k] = std::max(gross[k], s.ecke1[k]);
        }
    }
    mitte = (klein + gross) / 2.0f;
    // Die Raumdiagonale des Rahmens fuellt 85 % des Bildes: jede Ecke liegt
    // hoechstens eine halbe Diagonale von der Mitte, so bleibt der ganze
    // Ofen in jeder Drehung im Bild (die laengste Kante allein reicht dafuer
    // nicht: ein wuerfelfoermiger Satz ragte schraeg gesehen hinaus).
    const float diagonale = (gross - klein).length();
    // A frame of 3 x 4 x 12 has the diagonal 13 and gets 0.85 / 13 = 0.065. An empty chain keeps
    // 0.85.
    massstab = diagonale > 0.0f && std::isfinite(diagonale) ? 0.85f / diagonale : 0.85f;

    // Farben: rot, je Segment etwas gruener und blauer; ein ausgewaehlter
    // Zug blau
    const int n = segmente.size();
    // Must come before the divisions by n below.
    if (n == 0)
        return;
    int gruen = 0, blau = 0;
    for (ZugSegment3D &s : segmente) {
        if (s.istSelektiert() && !s.istSub)
            s.setFarbe(QColor(0, 0, 255));
        else
            s.setFarbe(QColor(255, std::min(gruen, 255), std::min(blau, 255)));
        // Whole-number steps: four segments give 45 and 22, so the last is (255, 135, 66). A
        // selected duct takes its step too, so selecting it leaves the other colours alone.
        gruen += 180 / n;
        blau += 90 / n;
    }
}
