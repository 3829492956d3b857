#ifndef ZUEGESZENE2D_H
#define ZUEGESZENE2D_H

#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QPointer>

class DetailZug;
class Nachheizflaeche;
class ZuegeSzene2D;
struct Zug2DElement;

// Zeichenelement eines Zuges (Balken mit Pfeil) oder seines Versatzes in
// der 2-D-Zeichnung. Ein Klick waehlt den Zug in der Tabelle; Ziehen
// laengs des Balkens aendert die Laenge, das Mausrad dreht einen liegenden
// Zug, ein Doppelklick oeffnet seine Flaechen.
class DetailZug2DItem : public QGraphicsPolygonItem
{
public:
    DetailZug2DItem(ZuegeSzene2D *szene, const Zug2DElement &element, int zeile);

    void uebernehmen(const Zug2DElement &element, int zeile);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    DetailZug *zug;
    bool zweites;
    int zeile;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *e) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *e) override;
    void wheelEvent(QGraphicsSceneWheelEvent *e) override;

private:
    ZuegeSzene2D *szene2D;
    QPointF ziehStart;        // Szenenpunkt beim Druecken
    double laengeStart = 0.0; // m
    bool zieht = false;
};

// Die 2-D-Zeichnung der Zugkette des graphischen Verfahrens. Sie folgt den
// Signalen der Nachheizflaeche und schreibt Aenderungen ueber das Modell
// zurueck, damit Tabelle, 3-D-Ansicht und Berechnung sie sehen.
class ZuegeSzene2D : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit ZuegeSzene2D(Nachheizflaeche *nhf, QObject *parent = nullptr);

    Nachheizflaeche *modell() const { return nhf; }
    QList<DetailZug2DItem *> elemente() const { return items2D; }
    QRectF zugRechteck() const { return rechteck; }

    // Aenderungen aus der Zeichnung
    void laengeSetzen(int zeile, double laenge);
    void drehungSetzen(int zeile, double grad);
    void auswaehlen(int zeile);
    void bearbeiten(int zeile);
    bool baut() const { return imAufbau; }

signals:
    void rechteckGeaendert(const QRectF &rechteck);
    void flaechenBearbeiten(int zeile);

public slots:
    void neuAufbauen();
    void auswahlAktualisieren();

private:
    Nachheizflaeche *nhf;
    QList<DetailZug2DItem *> items2D;
    QRectF rechteck;
    bool imAufbau = false;
};

#endif // ZUEGESZENE2D_H
