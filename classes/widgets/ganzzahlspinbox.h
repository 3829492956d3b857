#ifndef GANZZAHLSPINBOX_H
#define GANZZAHLSPINBOX_H

#include <QDoubleSpinBox>

// Zahlenfeld ohne Nachkommastellen (etwa Kosten in ganzen Euro). Komma und
// Punkt sind hier wie in jedem Zahlenfeld des Programms Dezimalzeichen,
// nie Tausendertrenner: "12500,5" wird auf 12501 gerundet, nicht zu 125005.
class GanzzahlSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit GanzzahlSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;

private:
    // Der Zahlteil ohne Vor- und Nachsilbe und ohne Leerzeichen
    QString zahlTeil(const QString &text) const;
};

#endif // GANZZAHLSPINBOX_H
