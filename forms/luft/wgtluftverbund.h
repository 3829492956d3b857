#ifndef WGTLUFTVERBUND_H
#define WGTLUFTVERBUND_H

#include "ui_wgtluftverbund.h"

#include <QWidget>

class LuftverbundItemDelegate;
class Luftverbund;
class LuftverbundModel;
class VLRaum;
class labelEventFilter;

// Der Verbrennungsluftverbund des Projekts: Bezugsfeuerstaette mit ihrem
// Luftbedarf, Gebaeudeart und Luftwechsel, Ergebnis der Bilanz und die
// Tabelle der Raeume (je Raum eine Spalte). Jede Eingabe geht sofort in
// die Datensaetze des Projekts und rechnet die Bilanz neu. Steht auf der
// Seite der Luftversorgung.
class wgtLuftverbund : public QWidget, public Ui::wgtLuftverbund
{
    Q_OBJECT

public:
    explicit wgtLuftverbund(QWidget *parent = nullptr);

    LuftverbundModel *raumModel() const { return model; }
    // der Raum der aktuellen Tabellenzelle; nullptr, solange keiner gewaehlt
    // ist oder der Raumbaum sich seitdem geaendert hat
    VLRaum *aktuellerRaum() const;

public slots:
    virtual void showDaten();

protected slots:
    virtual void languageChange();
    void slotZusFst();
    void labelClickedSlot(QObject *sender);
    void on_pbAdd_clicked();
    void on_pbDelete_clicked();
    void slotRaumvolumen();
    void slotWertChanged(double wert);
    void slotPBZuluft();
    void showErgebnisse();
    void on_cbBauweise_activated(int bw);
    void on_tableView_clicked(const QModelIndex &index);
    void currentChanged(const QModelIndex &current);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void hausTypDialog();
    void bauweiseAnzeigen();
    QString bauweiseTipp() const;
    void tabelleAnpassen();
    void tabelleNeu();
    void auffrischenSchreiben();
    void volumenSchreiben();

    labelEventFilter *labelFilter;
    LuftverbundModel *model;
    LuftverbundItemDelegate *delegate;
    VLRaum *raum;       // Raum der aktuellen Zelle, gehoert dem Raumbaum
    // Verbund und Baumstand, zu denen `raum` gehoert
    const Luftverbund *raumVerbund;
    quint64 raumStand;
    // Ein Dialog der Raumtabelle ist offen: eine zweite Anfrage (etwa der
    // zweite Klick eines Doppelklicks) oeffnet keinen zweiten darueber.
    bool dialogOffen = false;
};

#endif // WGTLUFTVERBUND_H
