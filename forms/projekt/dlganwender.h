#ifndef DLGANWENDER_H
#define DLGANWENDER_H

#include <QDialog>

#include <functional>

namespace Ui {
class dlgAnwender;
}

// Firmendaten des Anwenders (Anschrift, Telefon, E-Mail) und das Bild seiner
// Unterschrift fuer Formulare und Protokolle. Aus dem Hauptfenster mit
// Eltern, beim ersten Start ohne (dann nur "Übernehmen").
class dlgAnwender : public QDialog
{
    Q_OBJECT
public:
    explicit dlgAnwender(QWidget *parent = nullptr);
    ~dlgAnwender() override;

    void zeigeUnterschrift();

    QString unterschriftDatei;
    int unterschriftHoehe = 0;

    // Ersetzbar fuer Tests: Bilddatei erfragen (leer: keine)
    static std::function<QString(QWidget *, const QString &filter)> bildFragen;

public slots:
    void languageChange();
    void on_PBAnwenden_clicked();
    void on_PBAbbruch_clicked();
    void on_PBHilfe_clicked();
    void on_pushButtonSignature_clicked();
    void on_spinBoxSignatureHeight_valueChanged(int hoehe);
    void on_toolButtonSignatureDelete_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    Ui::dlgAnwender *ui;
};

#endif // DLGANWENDER_H
