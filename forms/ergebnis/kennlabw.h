#ifndef KENNLABW_H
#define KENNLABW_H

#include <QWidget>

#include "abgasrechnung/kennlinien.h"

// Temperaturverlauf durch eine Anbauwand: Profil mit Schichtnamen,
// senkrechte und waagerechte Markierung; auch als PNG-Datei.
class KennlAbw : public QWidget
{
    Q_OBJECT
public:
    explicit KennlAbw(QWidget *parent = nullptr);

    virtual bool zeichneKennlinie(QPainter &p);
    const KennlAbwDaten &daten() const { return werte; }

signals:
    void selected(double, double);

public slots:
    // false, wenn die Datei nicht geschrieben werden konnte
    virtual bool kennlinieToDatei(QString dateiName, int pw, int ph);
    virtual void setPoints(double _minX, double _maxX, double _minY, double _maxY, QString p);
    virtual void setAxes(QString xs, QString ys);
    virtual void setXLevel(double _level, bool state);
    virtual void setYLevel(double _level, bool state);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    KennlAbwDaten werte;
    double xFaktor = 1.0;
    double yFaktor = 1.0;
};

#endif // KENNLABW_H
