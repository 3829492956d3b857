#ifndef CALCULATOR_H
#define CALCULATOR_H

#include <QDialog>
#include <QToolButton>

class QLineEdit;

// Eine farbige Taste des Taschenrechners.
class Button : public QToolButton
{
    Q_OBJECT
public:
    Button(const QString &text, const QColor &colour, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// Der Taschenrechner "Rechner" des Zahlenfeldes: Grundrechenarten (Punkt vor
// Strich), Wurzel, Quadrat, Kehrwert, Speicher. "Übernehmen" schreibt die
// angezeigte Zahl nach *ergebnisZiel und nimmt den Dialog an.
class Calculator : public QDialog
{
    Q_OBJECT
public:
    explicit Calculator(double *ergebnisZiel, QWidget *parent = nullptr);

    QString anzeigeText() const;
    // Die Taste mit dieser Aufschrift (fuer Tests und Tastaturbedienung)
    Button *taste(const QString &aufschrift) const;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private slots:
    void digitClicked();
    void unaryOperatorClicked();
    void additiveOperatorClicked();
    void multiplicativeOperatorClicked();
    void equalClicked();
    void pointClicked();
    void changeSignClicked();
    void backspaceClicked();
    void clear();
    void clearAll();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();
    void returnClicked();
    void piClicked();

private:
    Button *erzeugeTaste(const QString &text, const QColor &colour, const char *slot,
                         const QString &key1 = QString(), const QString &key2 = QString(),
                         const QString &key3 = QString());
    bool verknuepfe(double operand, const QString &op);
    void fehlerAnzeigen();
    double anzeigeWert() const;
    void zeige(double d);

    double speicherWert;
    double laufendeSumme;
    double laufendesProdukt;
    QString offeneAddition;
    QString offeneMultiplikation;
    bool neueZahl;
    QLineEdit *anzeige;
    QList<Button *> tasten;
    double *ergebnisZiel;
};

#endif // CALCULATOR_H
