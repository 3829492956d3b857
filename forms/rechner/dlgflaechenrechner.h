#ifndef DLGFLAECHENRECHNER_H
#define DLGFLAECHENRECHNER_H

#include "ui_dlgflaechenrechner.h"

#include <QDialog>

class FlaechenModel;
class FlaechenModelItemDelegate;

// Flaechenrechner: eine Flaeche aus Teilflaechen (Form, Masse, Anzahl,
// Zu- oder Abzug). Nach exec() == Accepted liefern getSumme() die Flaeche
// und getFlaechen() die Liste zum Speichern neben dem Wert.
class dlgFlaechenRechner : public QDialog, public Ui::dlgFlaechenRechner
{
    Q_OBJECT
public:
    dlgFlaechenRechner(const QString &flaechen, QWidget *parent, const QString &einheit);

    double getSumme() const;
    QString getFlaechen() const;
    FlaechenModel *modell() const { return model; }

    QSize sizeHint() const override;

public slots:
    virtual void languageChange();

protected slots:
    void on_buttonBox_helpRequested();
    void on_pbNeueFlaeche_clicked();
    void on_pbDeleteCurrent_clicked();
    void on_pbDeleteAll_clicked();
    void on_tableView_clicked(QModelIndex index);

private:
    FlaechenModel *model;
    FlaechenModelItemDelegate *delegate;
};

#endif // DLGFLAECHENRECHNER_H
