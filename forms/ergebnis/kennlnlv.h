#ifndef KENNLNLV_H
#define KENNLNLV_H

#include <QPainter>
#include <QWidget>

// Kennlinie einer Gruppe von Nebenluftvorrichtungen (Volumenstrom der
// Nebenluft ueber dem Differenzdruck) mit dem Arbeitspunkt der letzten
// Berechnung.
class KennlNLV : public QWidget
{
    Q_OBJECT
public:
    explicit KennlNLV(QWidget *parent = nullptr);
    int gruppeIndex() const { return gruppe; }

public slots:
    virtual void zeichneKennlinie(QPainter &p);
    virtual void setGruppe(int gr);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    int gruppe;
};

#endif // KENNLNLV_H
