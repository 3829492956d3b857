#ifndef DLGSYSTEM_H
#define DLGSYSTEM_H

#include <QDialog>

class Leitung;
class QComboBox;
class QLineEdit;
class combospinWgt;

// Abgassystem eines Herstellers fuer einen Abschnitt: Hersteller, Typ,
// Querschnitt, Rauigkeit, Waermedurchlasswiderstand und Manteldicke nach dem
// Datenblatt des Herstellers. exec() gibt 1 zurueck, wenn die Werte in den
// Datensatz uebernommen wurden, sonst 0 (der Datensatz bleibt dann, wie er war).
class dlgSystem : public QDialog
{
    Q_OBJECT
public:
    dlgSystem(Leitung *leitung, QWidget *parent = nullptr);

    QLineEdit *herstellerFeld() const { return leHersteller; }
    QLineEdit *typFeld() const { return leTyp; }

public slots:
    void accept() override;

private:
    Leitung *leitung;
    QLineEdit *leHersteller;
    QLineEdit *leTyp;
    QComboBox *cbForm;
    combospinWgt *csbAbm1;
    combospinWgt *csbAbm2;
    combospinWgt *csbRauhigkeit;
    combospinWgt *csbWdW;
    combospinWgt *csbDicke;
};

#endif // DLGSYSTEM_H
