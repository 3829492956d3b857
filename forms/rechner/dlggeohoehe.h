#ifndef DLGGEOHOEHE_H
#define DLGGEOHOEHE_H

#include "ui_dlggeohoehe.h"

#include <QDialog>
#include <QPointer>
#include <QSqlDatabase>

class QSqlQueryModel;
class QStandardItemModel;

// "Auswahl Ort": Ort nach PLZ oder Name suchen, naechste Messpunkte der
// Hoehendatenbank zeigen, Hoehe eines oder mehrerer Punkte (Mittel)
// uebernehmen. Nach exec() == Accepted steht die Hoehe in `hoehe`.
class dlgGeoHoehe : public QDialog, public Ui::dlgGeoHoehe
{
    Q_OBJECT
public:
    explicit dlgGeoHoehe(QWidget *parent = nullptr);
    ~dlgGeoHoehe() override;

    int hoehe;   // m

    // Der Hoehendialog einer Seite: beim ersten Mal mit dem Wartecursor
    // gebaut (er laedt alle Orte), danach wieder geoeffnet mit Suchtext,
    // Tabellen und Auswahl. true mit der Hoehe in m, wenn der Benutzer sie
    // uebernimmt; sonst aendert sich nichts.
    // ort: der schon eingegebene Ort ("79100 Freiburg"); steht ein anderer
    // darin als beim letzten Oeffnen, sucht der Dialog gleich nach ihm
    // (nach der Postleitzahl, sonst dem Namen) und waehlt ihn, wenn er
    // eindeutig ist.
    static bool hoeheWaehlen(QPointer<dlgGeoHoehe> &dialog, QWidget *eltern, int *gewaehlt,
                             const QString &ort = QString());
    // Suchtext zu einem eingegebenen Ort: die Postleitzahl davor, sonst der Ort
    static QString suchtextZu(const QString &ort);

    QSqlQueryModel *orte() const { return ortModel; }
    QStandardItemModel *messpunkte() const { return hoeheModel; }

public slots:
    virtual void setDefaultSuche(QString str);

protected slots:
    virtual void languageChange();
    void slotOrtActivated();
    void slotHoeheSelected();
    void on_pbSuchen_clicked();
    void on_pbAccept_clicked();
    void on_pbReject_clicked();
    void on_tableHoehe_doubleClicked(QModelIndex index);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void ortSpaltenEinrichten();

    QSqlDatabase datenbank;
    QSqlQueryModel *ortModel;
    QStandardItemModel *hoeheModel;
    QString vorgabeOrt;   // der Ort der Seite beim letzten Oeffnen
};

#endif // DLGGEOHOEHE_H
