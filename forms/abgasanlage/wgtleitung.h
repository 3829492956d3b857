#ifndef WGTLEITUNG_H
#define WGTLEITUNG_H

#include "datensaetze/leitung.h"
#include "abgasanlage/wandaufbau.h"
#include "ui_wgtleitung.h"

#include <QList>
#include <QWidget>

#include <memory>

class QStandardItemModel;
class labelEventFilter;

// Eingabe eines Abschnitts der Abgasleitung: ein Abschnitt des
// Verbindungsstuecks (VSAbschnitt) oder des Schornsteins (SchAbschnitt).
// Jede Eingabe geht sofort in den gebundenen Datensatz des Projekts; bis zum
// ersten setAbschnitt() bearbeitet der Editor einen eigenen Datensatz.
// Aufruffolge des Gastgebers: setArtDerLeitung() einmal, setAbschnitt(i)
// je Abschnitt, showDaten() bei jedem Zeigen der Seite.
class wgtLeitung : public QWidget, public Ui::wgtLeitung
{
    Q_OBJECT

public:
    explicit wgtLeitung(QWidget *parent = nullptr);
    ~wgtLeitung() override;

    Leitung *datensatz() { return leitung(); }
    int abschnittIndex() const { return abschnitt; }

public slots:
    virtual void showDaten();
    virtual void setAbschnitt(int absch);
    void setArtDerLeitung(Leitung::ArtDerLeitung art);

protected slots:
    virtual void widerstaendeBerechnen();
    void showSummeWiderstaende();
    // Waermedurchlasswiderstand der Wand, mit dem die Rechnung rechnen wird
    void wandWiderstandZeigen();
    void on_cbForm_activated(int form);
    void on_cbUebergang_activated(int i);
    void on_cbBauart_activated(int zeile);
    void on_cbRauhigkeit_activated(int i);
    void on_pbEinzelschichten_clicked();
    void on_pbDatenbank_clicked();
    void slotWertChanged(double d);
    void fKeySlot(int key);
    void labelClickedSlot(QObject *sender);
    void slotAbm1Changed(double d);
    void slotAbm2Changed(double d);
    void on_chbGleichStutzen_toggled(bool an);

protected:
    virtual void anteileBerechnen();
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool istSchornstein() const { return artDerLeitung == Leitung::ArtSchornstein; }
    void anteileInMeter();
    void anteileInProzent();
    void anteileAusgleichen(double &rest, double &a, double &b, double &c);
    void anteileZeigen();
    void bauartZeileWaehlen();
    // Beschriftung und sichtbare Masse einer Querschnittsform
    void formBeschriften(int form);
    // Vermerk zu einem gespeicherten Wert, den eine Liste der Seite nicht anbietet
    QString nichtVorgesehen() const;

    int abschnitt;
    bool datenGeladen;
    std::unique_ptr<Wandaufbau> wand;   // Bauart, Einzelschichten, System
    labelEventFilter *anteilEtikett;
    // Der bearbeitete Abschnitt des Projekts (oder eigeneLeitung, solange
    // keiner gebunden ist), bei jedem Aufruf neu geholt
    Leitung *leitung();
    bool gebunden;          // ein Abschnitt des Projekts ist gewaehlt
    Leitung eigeneLeitung;
    Leitung::ArtDerLeitung artDerLeitung;
};

#endif // WGTLEITUNG_H
