#ifndef WGTWKOHEIZKAMMER_H
#define WGTWKOHEIZKAMMER_H

#include "ui_wgtwkoheizkammer.h"

#include <QModelIndex>
#include <QWidget>

class labelEventFilter;
class WKORaumItemDelegate;
class WKORaumModel;

// Seite Warmluftverteilung des Warmluftofens: Leistungsbilanz der
// Heizkammer (Einsatz, Heizgasrohre, keramische Zuege, Strahlung,
// Zusatzleistung), luftseitige Kenndaten, freier Querschnitt und Abstand
// der Heizkammer und die Raumtabelle (bei der Hypokauste die
// Wandbereiche). Jede Eingabe geht sofort in die Heizkammer des Projekts,
// die neu rechnet; ihr Signal berechnet() zeigt die Ergebnisse.
class wgtWkoHeizkammer : public QWidget, public Ui::wgtWkoHeizkammer
{
    Q_OBJECT

public:
    explicit wgtWkoHeizkammer(QWidget *parent = nullptr);

    // Beim Waehlen der Seite: was editierbar ist, richtet sich nach dem
    // Einsatz und der Heizungsart; dann wird gerechnet. (Das Hauptfenster
    // ruft es ueber die Seitentabelle, darum aufrufbar.)
    Q_INVOKABLE void aktualisieren();

    WKORaumItemDelegate *raumDelegate() const { return delegate; }

protected slots:
    virtual void languageChange();
    virtual void slotWertChanged(double d);
    virtual void showWerte();
    void on_pbNeuerZug_clicked();
    void on_pbDeleteCurrent_clicked();
    void on_pbDeleteAll_clicked();
    void tableView_activatedOrClicked(QModelIndex i);
    void on_tableView_activated(QModelIndex i);
    void on_tableView_clicked(QModelIndex i);
    void labelClickedSlot(QObject *o);
    void on_tableView_doubleClicked(QModelIndex i);
    void on_comboBoxMaterial_activated(int i);
    void showFlaechenRechner();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    WKORaumModel &modell() const;
    void tabelleEinpassen();

    labelEventFilter *labelFilter;
    WKORaumItemDelegate *delegate;
};

#endif // WGTWKOHEIZKAMMER_H
