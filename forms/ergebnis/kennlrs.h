#ifndef KENNLRS_H
#define KENNLRS_H

#include <QWidget>

// Kennlinien des Rauchsaugers: Anlagenkennlinie mit Arbeitspunkt, Kennlinie
// des empfohlenen und des gewaehlten Saugers. Liest bei jedem Zeichnen die
// Auslegung (RSAuslegung) des Projekts.
class KennlRS : public QWidget
{
    Q_OBJECT
public:
    explicit KennlRS(QWidget *parent = nullptr);

    virtual void zeichneKennlinie(QPainter &p);

public slots:
    virtual void setAxes(QString xs, QString ys);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QString xTitel;
    QString yTitel;
};

#endif // KENNLRS_H
