/*
 * Declares a graphics view that draws a project's flue system from clickable polygon items. Each
 * item carries the category and index of a page. The view exchanges the same pair with the rest of
 * the program, outwards through the signal selected and inwards through the slot setSelected.
 */
#ifndef ANLAGEBILD_H
#define ANLAGEBILD_H

#include <QGraphicsPolygonItem>
#include <QGraphicsView>
#include <QPixmap>
#include <QImage>
#include <QVector>

// The header uses these types only through pointers, so forward declarations are enough and their
// headers need not be included here.
class AnlageBild;
class Projekt;
class QGraphicsOpacityEffect;
class QGraphicsPathItem;

// Ein anklickbares Teil des Anlagenbilds; steht fuer eine Seite
// (Kategorie und Index des Navigators).
class BildElement : public QGraphicsPolygonItem
{
public:
    BildElement(AnlageBild *bild, int kat, int index);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // Virtual, so a derived element can show its marked state in its own way.
    virtual void markieren(bool an);

    int kat;
    int index;
    AnlageBild *bild;
    QGraphicsOpacityEffect *deckkraft;
};

// Schematische Seitenansicht der Abgasanlage des Projekts: Feuerstaette,
// Verbindungsstueck, Schornstein, Nebenluftvorrichtung, Luftschaechte bzw.
// Zuluftleitung, Kopfdaemmung und die Taupunkt-Tropfen.
class AnlageBild : public QGraphicsView
{
    Q_OBJECT
    friend class BildElement;

public:
    AnlageBild(QWidget *parent, Projekt *projekt);

    void aktualisieren();
    QPixmap toPixmap(int w, int h);
    QImage toImage(int w, int h);

    BildElement *elementFeuerstaette;
    QVector<BildElement *> elementeVS;
    QVector<BildElement *> elementeSCH;
    QVector<QGraphicsPolygonItem *> hosenVS;
    QVector<QGraphicsPolygonItem *> hosenSCH;
    BildElement *elementZuluft;
    BildElement *elementNLV;
    BildElement *elementKopfdaemmung;
    BildElement *elementLASSenkrecht;
    BildElement *elementLASWaagerecht;
    QGraphicsPathItem *taupunktMuendung;
    QGraphicsPathItem *taupunktInnenwand;
    // Null until an element has been chosen, so code reading it must allow for that.
    BildElement *aktuellesElement = nullptr;
    int gewaehlteKat = 0;
    int gewaehlterIndex = 0;

signals:
    void selected(int kat, int index);

public slots:
    void setSelected(int kat, int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void elementGewaehlt(BildElement *e);
    void rendern(QPainter &p, int w, int h);

    QGraphicsScene *szene;
    int hosenVersatzX = 0;
    int hosenVersatzY = 0;
    Projekt *projekt;
};

#endif // ANLAGEBILD_H
