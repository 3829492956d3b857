// Geometrie der graphischen Zugkette: Schraegbild (Lage, Drehung,
// Stapelwert und Farbe der Zeichenelemente, Bild) und Rohrnetz der
// 3-D-Ansicht (Gehrungen, Versatz, Reihenfolge der Querschnitte, Netz).
#include "testumgebung.h"

#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/zuggeometrie.h"

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include <cmath>
#include <type_traits>

namespace {

constexpr double m = 0.14142135623730951;   // halbe Breite eines 45-Grad-Schnitts

// Haengt einen Zug an die Kette der Nachheizflaeche (die ihn besitzt).
DetailZug *zug(Nachheizflaeche &n, int richtung, double laenge, int sub = DetailZug::Keine,
               double umdrehung = 0.0)
{
    auto *z = new DetailZug(&n, richtung, sub);
    z->form = 1;
    z->abm1 = 20;
    z->laenge = laenge;
    z->setUmdrehung(umdrehung);
    n.detailZuege.append(z);
    return z;
}

bool nahe(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

bool nahe(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-5f;
}

QString text(const QVector3D &v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z());
}

#define VERGLEICHE3D(ist, soll) \
    QVERIFY2(nahe(ist, soll), qPrintable(text(ist) + QStringLiteral(" statt ") + text(soll)))

} // namespace

class TestZuggeometrie : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    // 2-D
    void ersterZug2D();
    void kurzerZugSchliesstNachWahrerLaengeAn();
    void drehung2D_data();
    void drehung2D();
    void versatz2D();
    void farbverlauf2D();
    void stapelwerte2D();
    void bild();

    // 3-D
    void ersterZug3D();
    void kurzerZug3D();
    void gehrungObenRechts();
    void versatz3D();
    void gedrehterZug3D();
    void reihenfolgeDerQuerschnitte_data();
    void reihenfolgeDerQuerschnitte();
    void netz();
    void neuAufbauWaechstNicht();
    void farbenUndRahmen();
    void umkehrGehrungBleibtEndlich();
};

// ---------------------------------------------------------------------------
// 2-D
// ---------------------------------------------------------------------------

void TestZuggeometrie::ersterZug2D()
{
    Nachheizflaeche n;
    zug(n, DetailZug::Oben, 1.0);
    const QList<Zug2DElement> e = zuege2DElemente(n.detailZuege);
    QCOMPARE(e.size(), 1);
    QCOMPARE(e[0].position, QPointF(0, 0));
    QCOMPARE(e[0].z, 0.0);
    QCOMPARE(e[0].farbe, QColor(255, 0, 0, 180));
    QCOMPARE(e[0].rotation, 270.0);
    // Balken 100 lang, 4 breit, Pfeilspitze in der Mitte
    const QPolygonF soll({{0, -2}, {48, -2}, {48, -5}, {52, -2}, {100, -2}, {100, 2},
                          {52, 2}, {48, 5}, {48, 2}, {0, 2}, {0, -2}});
    QCOMPARE(e[0].polygon, soll);
    // 270 Grad zeigt nach oben: (x, y) -> (y, -x)
    QVERIFY(nahe(e[0].endPunkt(), QPointF(0, -100)));
    const QRectF r = zuege2DSzenenRechteck(e);
    QVERIFY(std::abs(r.left() + 5.5) < 1e-9 && std::abs(r.top() + 100.5) < 1e-9);
    QVERIFY(std::abs(r.width() - 11) < 1e-9 && std::abs(r.height() - 101) < 1e-9);

    QCOMPARE(zuege2DSzenenRechteck({}), QRectF());
}

void TestZuggeometrie::kurzerZugSchliesstNachWahrerLaengeAn()
{
    // 0,1 m nach rechts: 20 lang gezeichnet, der naechste Zug beginnt aber
    // 10 Einheiten entfernt unter 349 Grad: (10 cos 349, 10 sin 349).
    Nachheizflaeche n;
    zug(n, DetailZug::Rechts, 0.1);
    zug(n, DetailZug::Oben, 1.0);
    const QList<Zug2DElement> e = zuege2DElemente(n.detailZuege);
    QCOMPARE(e.size(), 2);
    QCOMPARE(e[0].polygon.boundingRect().width(), 20.0);
    QVERIFY(nahe(e[1].position, QPointF(9.816271834476640, -1.908089953765448)));
}

void TestZuggeometrie::drehung2D_data()
{
    // Grundwinkel und 59 bzw. 121 Grad mal sin(Umdrehung), sin 30 = 0,5
    QTest::addColumn<int>("richtung");
    QTest::addColumn<double>("umdrehung");
    QTest::addColumn<double>("winkel");
    QTest::newRow("oben") << int(DetailZug::Oben) << 0.0 << 270.0;
    QTest::newRow("unten") << int(DetailZug::Unten) << 0.0 << 90.0;
    QTest::newRow("rechts") << int(DetailZug::Rechts) << 0.0 << 349.0;
    QTest::newRow("rechts +30") << int(DetailZug::Rechts) << 30.0 << 378.5;
    QTest::newRow("rechts -30") << int(DetailZug::Rechts) << -30.0 << 288.5;
    QTest::newRow("links +30") << int(DetailZug::Links) << 30.0 << 198.5;
    QTest::newRow("links -30") << int(DetailZug::Links) << -30.0 << 108.5;
    QTest::newRow("vorne +30") << int(DetailZug::Vorne) << 30.0 << 108.5;
    QTest::newRow("vorne -30") << int(DetailZug::Vorne) << -30.0 << 18.5;
    QTest::newRow("hinten +30") << int(DetailZug::Hinten) << 30.0 << 288.5;
    QTest::newRow("hinten -30") << int(DetailZug::Hinten) << -30.0 << 198.5;
}

void TestZuggeometrie::drehung2D()
{
    QFETCH(int, richtung);
    QFETCH(double, umdrehung);
    QFETCH(double, winkel);
    Nachheizflaeche n;
    zug(n, richtung, 1.0, DetailZug::Keine, umdrehung);
    const QList<Zug2DElement> e = zuege2DElemente(n.detailZuege);
    QVERIFY(std::abs(e[0].rotation - winkel) < 1e-9);
}

void TestZuggeometrie::versatz2D()
{
    // Rechts 1 m, dann links mit Versatz nach oben: der Versatz beginnt am
    // Ende des ersten Zuges (100 cos 349, 100 sin 349), ist 20 lang und
    // zeigt nach oben; der zweite Zug beginnt an seinem Ende.
    Nachheizflaeche n;
    zug(n, DetailZug::Rechts, 1.0);
    zug(n, DetailZug::Links, 1.0, DetailZug::Oben);
    QList<Zug2DElement> e = zuege2DElemente(n.detailZuege);
    QCOMPARE(e.size(), 3);
    QVERIFY(!e[0].zweites && e[1].zweites && !e[2].zweites);
    QCOMPARE(e[1].zug, n.detailZuege[1]);
    QCOMPARE(e[1].rotation, 270.0);
    QCOMPARE(e[1].polygon, QPolygonF({{0, -2}, {20, -2}, {20, 2}, {0, 2}, {0, -2}}));
    QVERIFY(nahe(e[1].position, QPointF(98.16271834476640, -19.08089953765448)));
    QVERIFY(nahe(e[2].position, QPointF(98.16271834476640, -39.08089953765448)));
    QCOMPARE(e[1].farbe, QColor(255, 15, 15, 180));
    QCOMPARE(e[2].farbe, QColor(255, 30, 30, 180));
    // Der Versatz laesst sich nicht auswaehlen.
    n.detailZuege[1]->selektiert = true;
    e = zuege2DElemente(n.detailZuege);
    QVERIFY(!e[1].selektiert && e[2].selektiert);

    // Ohne Versatzrichtung (6) gibt es keinen Versatz; nach einem Zug, der
    // nicht entgegen laeuft, auch mit Versatzrichtung nicht.
    n.detailZuege[1]->subRichtung = DetailZug::Keine;
    e = zuege2DElemente(n.detailZuege);
    QCOMPARE(e.size(), 2);
    QVERIFY(nahe(e[1].position, QPointF(98.16271834476640, -19.08089953765448)));
    n.detailZuege[0]->richtung = DetailZug::Oben;
    n.detailZuege[1]->subRichtung = DetailZug::Oben;
    QCOMPARE(zuege2DElemente(n.detailZuege).size(), 2);
    QVERIFY(!zugHatVersatz(n.detailZuege, 1));
}

void TestZuggeometrie::farbverlauf2D()
{
    // 8 Zuege auf und ab, ab dem zweiten je mit Versatz: 15 Elemente, jedes
    // um 15 heller, ab dem dreizehnten (255, 180, 180).
    Nachheizflaeche n;
    for (int i = 0; i < 8; ++i)
        zug(n, i % 2 == 0 ? DetailZug::Oben : DetailZug::Unten, 1.0, DetailZug::Rechts);
    const QList<Zug2DElement> e = zuege2DElemente(n.detailZuege);
    QCOMPARE(e.size(), 15);
    for (int k = 0; k < e.size(); ++k) {
        const int c = std::min(15 * k, 180);
        QCOMPARE(e[k].farbe, QColor(255, c, c, 180));
    }
    QCOMPARE(e[12].farbe, QColor(255, 180, 180, 180));
}

void TestZuggeometrie::stapelwerte2D()
{
    // Nach hinten 0,5 m: -50; der folgende Zug erbt -50; ein Zug mit
    // Versatz nach vorne (0,8 m) legt 80 drauf, sein Versatz nicht.
    Nachheizflaeche n;
    zug(n, DetailZug::Oben, 1.0);
    zug(n, DetailZug::Hinten, 0.5);
    zug(n, DetailZug::Rechts, 1.0);
    zug(n, DetailZug::Links, 0.8, DetailZug::Vorne);
    const QList<Zug2DElement> e = zuege2DElemente(n.detailZuege);
    QCOMPARE(e.size(), 5);
    QCOMPARE(e[0].z, 0.0);
    QCOMPARE(e[1].z, -50.0);
    QCOMPARE(e[2].z, -50.0);
    QVERIFY(e[3].zweites);
    QCOMPARE(e[3].z, -50.0);
    QCOMPARE(e[3].rotation, 48.0);
    QCOMPARE(e[4].z, 30.0);
}

void TestZuggeometrie::bild()
{
    // Ein Zug 1 m nach oben; Ausschnitt (-5,5, -100,5) 11 x 101, Massstab
    // min(400 / 11, 250 / 101) = 2,475: der Balken liegt links.
    Nachheizflaeche n;
    zug(n, DetailZug::Oben, 1.0);
    const QImage b = zuege2DBild(n.detailZuege);
    QCOMPARE(b.size(), QSize(400, 250));
    QCOMPARE(b.format(), QImage::Format_RGB32);
    // Mitte des Balkens (Szene 0, -50) -> (13,6, 125): Rot 180/255 auf Weiss
    const QColor mitte = b.pixelColor(13, 125);
    QCOMPARE(mitte.red(), 255);
    QVERIFY(std::abs(mitte.green() - 75) <= 2 && std::abs(mitte.blue() - 75) <= 2);
    QCOMPARE(b.pixelColor(40, 125), QColor(Qt::white));
    QCOMPARE(b.pixelColor(300, 125), QColor(Qt::white));

    // Ausgewaehlt blau, nur wenn verlangt
    n.detailZuege[0]->selektiert = true;
    QCOMPARE(zuege2DBild(n.detailZuege, QSize(400, 250), true).pixelColor(13, 125), QColor(0, 0, 255));
    QCOMPARE(zuege2DBild(n.detailZuege).pixelColor(13, 125), mitte);

    const QString pfad = umgebung.pfad(QStringLiteral("bild.png"));
    QVERIFY(zuege2DBildSpeichern(n.detailZuege, pfad));
    QCOMPARE(QImage(pfad).size(), QSize(400, 250));
    QVERIFY(!zuege2DBildSpeichern(n.detailZuege, umgebung.pfad(QStringLiteral("fehlt/bild.png"))));
}

// ---------------------------------------------------------------------------
// 3-D
// ---------------------------------------------------------------------------

void TestZuggeometrie::ersterZug3D()
{
    Nachheizflaeche n;
    zug(n, DetailZug::Oben, 1.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    QCOMPARE(netz.segmente.size(), 1);
    const ZugSegment3D &s = netz.segmente[0];
    // Querschnitt (0, +-0,1, +-0,1) um 90 Grad um z: (-y, x)
    VERGLEICHE3D(s.ersterQuerschnitt[0], QVector3D(-0.1f, 0, -0.1f));
    VERGLEICHE3D(s.ersterQuerschnitt[1], QVector3D(-0.1f, 0, 0.1f));
    VERGLEICHE3D(s.ersterQuerschnitt[2], QVector3D(0.1f, 0, 0.1f));
    VERGLEICHE3D(s.ersterQuerschnitt[3], QVector3D(0.1f, 0, -0.1f));
    VERGLEICHE3D(s.zweiterQuerschnitt[0], QVector3D(-0.1f, 1, -0.1f));
    VERGLEICHE3D(s.zweiterQuerschnitt[2], QVector3D(0.1f, 1, 0.1f));
    VERGLEICHE3D(s.startPunkt, QVector3D(0, 0, 0));
    VERGLEICHE3D(s.endPunkt, QVector3D(0, 1, 0));
    VERGLEICHE3D(s.ecke2, QVector3D(-0.1f, 0, -0.1f));
    VERGLEICHE3D(s.ecke1, QVector3D(0.1f, 1, 0.1f));
}

void TestZuggeometrie::kurzerZug3D()
{
    Nachheizflaeche n;
    zug(n, DetailZug::Oben, 0.05);
    zug(n, DetailZug::Oben, 0.5);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    VERGLEICHE3D(netz.segmente[0].endPunkt, QVector3D(0, 0.2f, 0));
    VERGLEICHE3D(netz.segmente[1].startPunkt, QVector3D(0, 0.2f, 0));
    VERGLEICHE3D(netz.segmente[1].endPunkt, QVector3D(0, 0.7f, 0));
}

void TestZuggeometrie::gehrungObenRechts()
{
    // Oben 1 m, dann rechts: Schnitt unter 45 Grad um z, halbe Breite m
    // laengs des Schnitts; (0, +-m, +-0,1) um 45 Grad gedreht.
    Nachheizflaeche n;
    zug(n, DetailZug::Oben, 1.0);
    zug(n, DetailZug::Rechts, 1.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    const ZugSegment3D &a = netz.segmente[0];
    const ZugSegment3D &b = netz.segmente[1];
    const ZugQuerschnitt3D soll = {QVector3D(-0.1f, 1.1f, -0.1f), QVector3D(-0.1f, 1.1f, 0.1f),
                                   QVector3D(0.1f, 0.9f, 0.1f), QVector3D(0.1f, 0.9f, -0.1f)};
    for (int i = 0; i < 4; ++i) {
        VERGLEICHE3D(a.zweiterQuerschnitt[i], soll[i]);
        VERGLEICHE3D(b.ersterQuerschnitt[i], soll[i]);
    }
    VERGLEICHE3D(b.startPunkt, QVector3D(0, 1, 0));
    VERGLEICHE3D(b.endPunkt, QVector3D(1, 1, 0));
    VERGLEICHE3D(b.zweiterQuerschnitt[0], QVector3D(1, 1.1f, -0.1f));
    VERGLEICHE3D(a.ecke1, QVector3D(0.1f, 1.1f, 0.1f));
    Q_UNUSED(m)
}

void TestZuggeometrie::versatz3D()
{
    // Rechts 1 m, links 1 m (um 20 Grad gedreht) mit Versatz nach oben: der
    // Versatz ist 0,25 m lang und nicht gedreht; der Zug beginnt an seinem
    // Ende und endet bei (1 - cos 20, 0,25, -sin 20).
    Nachheizflaeche n;
    zug(n, DetailZug::Rechts, 1.0);
    zug(n, DetailZug::Links, 1.0, DetailZug::Oben, 20.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    QCOMPARE(netz.segmente.size(), 3);
    const ZugSegment3D &v = netz.segmente[1];
    QVERIFY(v.istSub);
    QCOMPARE(v.code(), int(DetailZug::Oben));
    QCOMPARE(v.drehung(), 0.0);
    VERGLEICHE3D(v.startPunkt, QVector3D(1, 0, 0));
    VERGLEICHE3D(v.endPunkt, QVector3D(1, 0.25f, 0));
    VERGLEICHE3D(netz.segmente[2].startPunkt, QVector3D(1, 0.25f, 0));
    VERGLEICHE3D(netz.segmente[2].endPunkt, QVector3D(float(1 - 0.9396926207859084), 0.25f,
                                                      float(-0.3420201433256687)));
    QCOMPARE(netz.positionen, QVector<int>({0, 1, 1}));
}

void TestZuggeometrie::gedrehterZug3D()
{
    Nachheizflaeche n;
    zug(n, DetailZug::Rechts, 1.0, DetailZug::Keine, 30.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    VERGLEICHE3D(netz.segmente[0].endPunkt, QVector3D(0.8660254f, 0, 0.5f));
}

void TestZuggeometrie::reihenfolgeDerQuerschnitte_data()
{
    // Zuerst kommt der tiefere (y), linkere (x) bzw. vordere (z) Querschnitt.
    QTest::addColumn<int>("richtung");
    QTest::addColumn<int>("achse");
    QTest::addColumn<double>("erster");
    QTest::addColumn<double>("zweiter");
    QTest::newRow("oben") << int(DetailZug::Oben) << 1 << 0.0 << 1.0;
    QTest::newRow("unten") << int(DetailZug::Unten) << 1 << -1.0 << 0.0;
    QTest::newRow("rechts") << int(DetailZug::Rechts) << 0 << 0.0 << 1.0;
    QTest::newRow("links") << int(DetailZug::Links) << 0 << -1.0 << 0.0;
    QTest::newRow("vorne") << int(DetailZug::Vorne) << 2 << 1.0 << 0.0;
    QTest::newRow("hinten") << int(DetailZug::Hinten) << 2 << 0.0 << -1.0;
}

void TestZuggeometrie::reihenfolgeDerQuerschnitte()
{
    QFETCH(int, richtung);
    QFETCH(int, achse);
    QFETCH(double, erster);
    QFETCH(double, zweiter);
    Nachheizflaeche n;
    zug(n, richtung, 1.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    const ZugSegment3D &s = netz.segmente[0];
    for (int i = 0; i < 4; ++i) {
        QVERIFY(std::abs(s.ersterQuerschnitt[i][achse] - erster) < 1e-6);
        QVERIFY(std::abs(s.zweiterQuerschnitt[i][achse] - zweiter) < 1e-6);
    }
}

void TestZuggeometrie::netz()
{
    Nachheizflaeche n;
    zug(n, DetailZug::Vorne, 1.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    const ZugSegment3D &s = netz.segmente[0];
    const ZugNetz &g = s.geometrie;
    // Sechs Flaechen zu je vier Ecken und zwei Dreiecken
    QCOMPARE(s.glFlaechen.size(), 6);
    QCOMPARE(g.vertices.size(), 24);
    QCOMPARE(g.normalen.size(), 24);
    QCOMPARE(g.texturKoordinaten.size(), 24);
    QCOMPARE(g.farben.size(), 24);
    QCOMPARE(g.indizes.size(), 36);
    const QVector3D mitte = (s.ecke1 + s.ecke2) / 2.0f;
    for (int i = 0; i < g.indizes.size(); i += 3) {
        const quint32 a = g.indizes[i], b = g.indizes[i + 1], c = g.indizes[i + 2];
        QVERIFY(a < 24 && b < 24 && c < 24);
        const QVector3D nrm = g.normalen[int(a)];
        QVERIFY(std::abs(nrm.length() - 1.0f) < 1e-5f);
        // nach aussen, und die Dreiecke laufen um die Normale herum
        const QVector3D schwer = (g.vertices[int(a)] + g.vertices[int(b)] + g.vertices[int(c)]) / 3.0f;
        QVERIFY(QVector3D::dotProduct(nrm, schwer - mitte) > 0.0f);
        const QVector3D kreuz = QVector3D::crossProduct(g.vertices[int(b)] - g.vertices[int(a)],
                                                        g.vertices[int(c)] - g.vertices[int(a)]);
        QVERIFY(QVector3D::dotProduct(kreuz, nrm) > 0.0f);
    }
    // Feld 0 der Nummerntextur
    for (const QVector2D &t : g.texturKoordinaten)
        QVERIFY(t.x() >= 0.0f && t.x() <= 1.0f / 12.0f + 1e-6f);

    // Der dreizehnte und jeder spaetere Zug zeigen das letzte Feld.
    ZugNetz spaet;
    baueZugSegment(spaet, s.ersterQuerschnitt, s.zweiterQuerschnitt, DetailZug::Vorne, 15);
    for (const QVector2D &t : spaet.texturKoordinaten)
        QVERIFY(t.x() >= 11.0f / 12.0f - 1e-6f && t.x() <= 1.0f);
}

void TestZuggeometrie::neuAufbauWaechstNicht()
{
    // Jede Auswahl baut das Netz neu. Wuerde angehaengt, kaemen nach 3000
    // Aufbauten 72000 Ecken zusammen, mehr als 16-Bit-Indizes fassen.
    static_assert(sizeof(decltype(ZugNetz::indizes)::value_type) == 4, "32-Bit-Indizes");
    Nachheizflaeche n;
    zug(n, DetailZug::Oben, 1.0);
    zug(n, DetailZug::Rechts, 1.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    for (int i = 0; i < 3000; ++i)
        netz.neuAufbauen();
    for (const ZugSegment3D &s : netz.segmente) {
        QCOMPARE(s.geometrie.vertices.size(), 24);
        QCOMPARE(s.geometrie.indizes.size(), 36);
        QCOMPARE(*std::max_element(s.geometrie.indizes.begin(), s.geometrie.indizes.end()), quint32(23));
        QCOMPARE(s.glFlaechen.size(), 6);
    }
    // Eine neue Laenge wirkt beim naechsten Aufbau auf beide Segmente.
    n.detailZuege[0]->laenge = 2.0;
    netz.neuAufbauen();
    VERGLEICHE3D(netz.segmente[1].endPunkt, QVector3D(1, 2, 0));
}

void TestZuggeometrie::farbenUndRahmen()
{
    // Drei Segmente: Farbe steigt je Segment um 180/3 gruen und 90/3 blau;
    // der ausgewaehlte Zug ist blau, sein Versatz nicht.
    Nachheizflaeche n;
    zug(n, DetailZug::Rechts, 1.0);
    zug(n, DetailZug::Links, 1.0, DetailZug::Oben)->selektiert = true;
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    const QColor soll[3] = {QColor(255, 0, 0), QColor(255, 60, 30), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        const ZugSegment3D &s = netz.segmente[i];
        const QVector4D v(float(soll[i].redF()), float(soll[i].greenF()), float(soll[i].blueF()), 1.0f);
        for (const ZugNetzFlaeche &f : s.glFlaechen)
            QCOMPARE(f.farbe, soll[i]);
        for (const QVector4D &c : s.geometrie.farben)
            QVERIFY((c - v).length() < 1e-6f);
    }
    // Rahmen: x 0 .. 1,1 (Gehrung am Versatz), y -0,1 .. 0,35, z -0,1 .. 0,1;
    // die Raumdiagonale sqrt(1,1² + 0,45² + 0,2²) fuellt 85 % des Bildes
    QVERIFY(std::abs(netz.massstab - 0.85f / std::sqrt(1.1f * 1.1f + 0.45f * 0.45f + 0.2f * 0.2f)) < 1e-5f);
    VERGLEICHE3D(netz.mitte, QVector3D(0.55f, 0.125f, 0));

    Nachheizflaeche eins;
    zug(eins, DetailZug::Oben, 1.0);
    netz.aufbauen(eins.detailZuege);
    VERGLEICHE3D(netz.mitte, QVector3D(0, 0.5f, 0));
    // Rahmen 0,2 x 1 x 0,2: Diagonale sqrt(1,08)
    QVERIFY(std::abs(netz.massstab - 0.85f / std::sqrt(1.08f)) < 1e-5f);

    netz.aufbauen({});
    QVERIFY(netz.segmente.isEmpty());
    VERGLEICHE3D(netz.mitte, QVector3D());
    QCOMPARE(netz.massstab, 0.85f);
}

void TestZuggeometrie::umkehrGehrungBleibtEndlich()
{
    // Rechts um +45 und hinten um -45 Grad laufen genau gegeneinander: die
    // Gehrung 0,1 / cos(45 + 45) waere unendlich; es wird gerade geschnitten.
    Nachheizflaeche n;
    zug(n, DetailZug::Rechts, 1.0, DetailZug::Keine, 45.0);
    zug(n, DetailZug::Hinten, 1.0, DetailZug::Keine, -45.0);
    QCOMPARE(n.detailZuege[0]->umdrehung, 45.0);
    QCOMPARE(n.detailZuege[1]->umdrehung, -45.0);
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    for (const ZugSegment3D &s : netz.segmente) {
        for (const QVector3D &v : s.geometrie.vertices) {
            QVERIFY(std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()));
            QVERIFY(v.length() < 2.0f);
        }
        for (const QVector3D &v : s.geometrie.normalen)
            QVERIFY(std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()));
    }
    QVERIFY(std::isfinite(netz.massstab) && netz.massstab > 0.0f);
}

int main(int argc, char *argv[])
{
    // Bilder ohne Bildschirm; das Plugin "minimal" gibt beim Beenden alles frei.
    qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication app(argc, argv);
    TestZuggeometrie test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zuggeometrie.moc"
