#ifndef GANZZAHLSPINBOX_H
#define GANZZAHLSPINBOX_H

#include <QDoubleSpinBox>

// Zahlenfeld ohne Nachkommastellen (etwa Kosten in ganzen Euro). Komma und
// Punkt sind hier wie in jedem Zahlenfeld des Programms Dezimalzeichen,
// nie Tausendertrenner: "12500,5" wird auf 12501 gerundet, nicht zu 125005.
// Ein so gerundeter Wert bleibt rot markiert (der Tooltip nennt die getippte
// Zahl), bis der Anwender ihn aendert.
class GanzzahlSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit GanzzahlSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;

    // Der Wert ist eine gerundete Eingabe (das Feld ist markiert).
    bool istGerundet() const { return !gerundetVon.isEmpty(); }

private:
    // Der Zahlteil ohne Vor- und Nachsilbe und ohne Leerzeichen
    QString zahlTeil(const QString &text) const;
    // Nach der Eingabe: hatte die getippte Zahl Nachkommastellen?
    void rundungPruefen();
    void markeSetzen(const QString &von);

    QString getippt;        // der zuletzt getippte Text
    QString gerundetVon;    // die gerundete Zahl, solange die Marke steht
    double markierterWert = 0.0;
    QString eigenerTooltip; // Tooltip ohne Marke
};

#endif // GANZZAHLSPINBOX_H
