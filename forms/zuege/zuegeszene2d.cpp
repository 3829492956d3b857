/*
 * Shows the flue chain as polygon items and turns mouse actions on them into model edits. The
 * model is the single source: a drag or wheel turn calls setData, and the model's signals lead
 * back to neuAufbauen, which gives the items their new shape. Selection runs both ways, so
 * imAufbau marks the times when the scene itself sets it and itemChange must stay silent. Items
 * hold a row number as well as a flue pointer, and both are refreshed on each rebuild.
 */
#include "zuege/zuegeszene2d.h"
#include "kern/hilfsfunktione.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <cmath>

#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/zuggeometrie.h"

// ---------------------------------------------------------------------------
// Zeichenelement

DetailZug2DItem::DetailZug2DItem(ZuegeSzene2D *szene, const Zug2DElement &element, int z)
    : zug(nullptr),
      zweites(false),
      zeile(z),
      szene2D(szene)
{
    // The initializer list has already set szene2D, which itemChange reads when setSelected is
    // called in here.
    uebernehmen(element, z);
    szene->addItem(this);
}

void DetailZug2DItem::uebernehmen(const Zug2DElement &e, int z)
{
    zug = const_cast<DetailZug *>(e.zug);
    zweites = e.zweites;
    zeile = z;
    // Versatzbalken lassen sich nicht waehlen.
    setFlag(QGraphicsItem::ItemIsSelectable, !zweites);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    resetTransform();
    setPolygon(e.polygon);
    setPos(e.position);
    setRotation(e.rotation);
    setZValue(e.z);
    setBrush(QBrush(e.farbe));
    // This ends up in itemChange; during a rebuild baut() is true there, so the selection is not
    // sent back to the model.
    setSelected(e.selektiert);
    if (zug && !zweites)
        setToolTip(QObject::tr("Zug %1: %2, %3 m").arg(zeile + 1).arg(zug->artText())
                       .arg(zahlAnzeige(zug->getLaenge(), 'f', 2)));
    else
        setToolTip(QString());
}

void DetailZug2DItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // A selected bar is painted here in full, so the dashed frame that Qt's own paint adds to
    // selected items does not appear.
    if (option->state & QStyle::State_Selected) {
        painter->setBrush(QColor(0, 0, 255, 255));
        painter->setPen(pen());
        painter->drawPolygon(polygon(), fillRule());
        return;
    }
    QGraphicsPolygonItem::paint(painter, option, widget);
}

QVariant DetailZug2DItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Only becoming selected is reported, not losing the selection.
    if (change == ItemSelectedHasChanged && value.toBool() && szene2D && !szene2D->baut())
        szene2D->auswaehlen(zeile);
    return QGraphicsPolygonItem::itemChange(change, value);
}

void DetailZug2DItem::mousePressEvent(QGraphicsSceneMouseEvent *e)
{
    // The base class handles selection first; the start values of the drag are taken afterwards.
    QGraphicsPolygonItem::mousePressEvent(e);
    if (zweites || !zug || e->button() != Qt::LeftButton)
        return;
    ziehStart = e->scenePos();
    laengeStart = zug->getLaenge();
    zieht = true;
}

void DetailZug2DItem::mouseMoveEvent(QGraphicsSceneMouseEvent *e)
{
    if (!zieht || !zug) {
        QGraphicsPolygonItem::mouseMoveEvent(e);
        return;
    }
    // Weg der Maus laengs des Balkens (Szene: 1 Einheit = 1 cm)
    const double w = qDegreesToRadians(rotation());
    const QPointF d = e->scenePos() - ziehStart;
    // Projects the mouse path onto the bar's direction. At 90 degrees, 30 units downwards give 30
    // cm, so a start length of 1.50 m becomes 1.80 m. Measuring from the start of the drag keeps
    // rounding to whole centimetres from adding up over many events.
    const double laengs = d.x() * std::cos(w) + d.y() * std::sin(w);
    double neu = std::round((laengeStart + laengs / 100.0) * 100.0) / 100.0;
    neu = std::max(0.05, std::min(neu, 20.0));
    if (neu != zug->getLaenge())
        szene2D->laengeSetzen(zeile, neu);
}

void DetailZug2DItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *e)
{
    zieht = false;
    QGraphicsPolygonItem::mouseReleaseEvent(e);
}

void DetailZug2DItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *e)
{
    if (!zweites && zug) {
        // The base handler is left out here because it would call mousePressEvent and so begin
        // another drag.
        szene2D->bearbeiten(zeile);
        e->accept();
        return;
    }
    QGraphicsPolygonItem::mouseDoubleClickEvent(e);
}

void DetailZug2DItem::wheelEvent(QGraphicsSceneWheelEvent *e)
{
    // Nur liegende Zuege lassen sich drehen, in Schritten von 5 Grad.
    if (zweites || !zug || zug->richtung < DetailZug::Rechts || zug->richtung > DetailZug::Hinten) {
        e->ignore();
        return;
    }
    const double schritt = e->delta() > 0 ? 5.0 : -5.0;
    // Limited to 45 degrees each way: 43 plus 5 gives 45. At the limit nothing is written, but the
    // event still counts as handled.
    const double neu = std::max(-45.0, std::min(45.0, zug->umdrehung + schritt));
    if (neu != zug->umdrehung)
        szene2D->drehungSetzen(zeile, neu);
    e->accept();
}

// ---------------------------------------------------------------------------
// Szene

ZuegeSzene2D::ZuegeSzene2D(Nachheizflaeche *n, QObject *parent)
    : QGraphicsScene(parent),
      nhf(n)
{
    setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(nhf, &QAbstractItemModel::modelReset, this, &ZuegeSzene2D::neuAufbauen);
    connect(nhf, &QAbstractItemModel::rowsInserted, this, &ZuegeSzene2D::neuAufbauen);
    connect(nhf, &QAbstractItemModel::rowsRemoved, this, &ZuegeSzene2D::neuAufbauen);
    connect(nhf, &QAbstractItemModel::dataChanged, this, &ZuegeSzene2D::neuAufbauen);
    connect(nhf, &Nachheizflaeche::dreiDChanged, this, &ZuegeSzene2D::neuAufbauen);
    connect(nhf, &Nachheizflaeche::dreiDAuswahlChanged, this, &ZuegeSzene2D::auswahlAktualisieren);
    neuAufbauen();
}

void ZuegeSzene2D::neuAufbauen()
{
    // Signals that arrive during a rebuild must not start a second one while items2D is being
    // changed.
    if (imAufbau)
        return;
    imAufbau = true;
    QList<Zug2DElement> liste;
    if (nhf->ArtDerBerechnung == Nachheizflaeche::Graphisch)
        liste = zuege2DElemente(nhf->detailZuege);
    // Gleiche Folge von Zug- und Versatzbalken: die Elemente bleiben (auch
    // das gerade gezogene), nur ihre Lage aendert sich.
    bool gleich = liste.size() == items2D.size();
    for (int i = 0; gleich && i < liste.size(); ++i)
        gleich = liste.at(i).zweites == items2D.at(i)->zweites;
    if (!gleich) {
        // removeItem hands ownership back to the caller, so each item is deleted here before the
        // list is cleared.
        for (DetailZug2DItem *item : qAsConst(items2D)) {
            removeItem(item);
            delete item;
        }
        items2D.clear();
    }
    int zeile = -1;
    for (int i = 0; i < liste.size(); ++i) {
        const int z = nhf->detailZuege.indexOf(const_cast<DetailZug *>(liste.at(i).zug));
        // An element whose flue is not found takes the row of the element before it: indexes 0,
        // -1, 1 give rows 0, 0, 1.
        zeile = z >= 0 ? z : zeile;
        if (gleich)
            items2D.at(i)->uebernehmen(liste.at(i), zeile);
        else
            items2D.append(new DetailZug2DItem(this, liste.at(i), zeile));
    }
    rechteck = zuege2DSzenenRechteck(liste);
    // An empty drawing still gets a 100 by 100 area around the origin; otherwise a margin of 20
    // units surrounds the chain.
    const QRectF rand = rechteck.isEmpty() ? QRectF(-50, -50, 100, 100) : rechteck.adjusted(-20, -20, 20, 20);
    setSceneRect(rand);
    imAufbau = false;
    emit rechteckGeaendert(rand);
}

void ZuegeSzene2D::auswahlAktualisieren()
{
    // Keeps setSelected from calling auswaehlen for a selection that came from the model.
    imAufbau = true;
    for (DetailZug2DItem *item : qAsConst(items2D))
        if (!item->zweites && item->zug)
            item->setSelected(item->zug->selektiert);
    imAufbau = false;
}

void ZuegeSzene2D::laengeSetzen(int zeile, double laenge)
{
    nhf->setData(nhf->index(zeile, Nachheizflaeche::SpalteLaenge), laenge, Qt::EditRole);
}

void ZuegeSzene2D::drehungSetzen(int zeile, double grad)
{
    nhf->setData(nhf->index(zeile, Nachheizflaeche::SpalteUmlenkung), grad, Qt::EditRole);
}

void ZuegeSzene2D::auswaehlen(int zeile)
{
    if (DetailZug *z = nhf->detailZug(zeile))
        nhf->zugAuswaehlen(z);
}

void ZuegeSzene2D::bearbeiten(int zeile)
{
    emit flaechenBearbeiten(zeile);
}
