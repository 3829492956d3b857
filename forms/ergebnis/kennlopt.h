#ifndef KENNLOPT_H
#define KENNLOPT_H

#include <QPixmap>
#include <QWidget>

#include "abgasrechnung/kennlinien.h"

// Diagramm der Querschnitts-/Hoehenoptimierung: Band der erfuellten Punkte,
// Anzeige der Werte unter dem Zeiger, Doppelklick waehlt einen Punkt.
class KennlOpt : public QWidget
{
    Q_OBJECT
public:
    explicit KennlOpt(QWidget *parent = nullptr);

    const KennlOptDaten &daten() const { return werte; }
    QRect diagramm() const { return geometrie.diagramm; }
    const KennlOptGeometrie &zeichnung() const { return geometrie; }

signals:
    void selected(double d, double h);

public slots:
    virtual void setPoints(double _dmin, double _dmax, double _hmin, double _hmax, QString p);
    virtual void setAxes(QString xs, QString ys);
    // Querschnitt und Hoehe der Anlage im Projekt (als Kreis markiert)
    void setAktuell(double d, double h);

protected:
    virtual void zeichneDiagramm();
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    KennlOptDaten werte;
    KennlOptGeometrie geometrie;
    QPixmap bild;
};

#endif // KENNLOPT_H
