#ifndef WGTLASABSCHNITT_H
#define WGTLASABSCHNITT_H

#include "datensaetze/leitung.h"
#include "abgasanlage/wandaufbau.h"
#include "ui_wgtlasabschnitt.h"

#include <QList>
#include <QWidget>

#include <memory>

class QStandardItemModel;

// Zuluftschacht eines Luft-Abgas-Systems (LAS): der senkrechte Schacht
// (Projekt::lasSenkrecht) oder der waagerechte Teil (Projekt::lasWaagerecht),
// mit der Aussenhuelle des Abgasrohrs im Schacht und dem Lufteintritt.
// Widgets, die je Anordnung verborgen werden, tragen in ihrer
// Direkthilfe eine Marke: #NK# (nicht bei nebenliegenden Schaechten),
// #NL# (nur bei nebenliegenden), #NS# (nur senkrecht), #AH# (Aussenhuelle
// aufgeklappt).
class wgtLASAbschnitt : public QWidget, public Ui::wgtLASAbschnitt
{
    Q_OBJECT

public:
    explicit wgtLASAbschnitt(QWidget *parent = nullptr);

    Leitung *datensatz() const { return leitung; }
    const QList<QWidget *> &widgetsNK() const { return nkWidgets; }
    const QList<QWidget *> &widgetsNL() const { return nlWidgets; }
    const QList<QWidget *> &widgetsNS() const { return nsWidgets; }
    const QList<QWidget *> &widgetsAH() const { return ahWidgets; }

public slots:
    virtual void showDaten();
    void setArtDerLeitung(Leitung::ArtDerLeitung art);
    // wie oben, fuer den Aufruf des Hauptfensters mit der Zahl der Art (4, 5)
    void setArtDerLeitung(int art) { setArtDerLeitung(static_cast<Leitung::ArtDerLeitung>(art)); }

protected slots:
    void on_cbForm_activated(int form);
    void on_cbFormAbgasAussen_activated(int form);
    void on_cbBauart_activated(int zeile);
    void on_cbRauhigkeit_activated(int i);
    void on_cbRauhigkeitAbgasAussen_activated(int i);
    void on_pbEinzelschichten_clicked();
    void on_pbDatenbank_clicked();
    void slotWertChanged(double d);
    void on_chbFormGleichAbgasAussen_clicked();
    void on_chbRauigkeitGleichAbgasAussen_clicked();
    void on_checkBoxWdwGleich_clicked();
    void on_comboBoxEintritt_activated(int i);
    void on_checkBoxEintrittVergittert_clicked(bool b);

private slots:
    void on_toolButtonAbgasAussen_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool senkrecht() const { return artDerLeitung == Leitung::ArtLASSenkrecht; }
    // Die Pruefung laesst Werte dieses Schachts nicht gelten
    bool abgelehnt() const;
    int anlage() const;
    // Vermerk zu einem gespeicherten Wert, den eine Liste der Seite nicht anbietet
    QString nichtVorgesehen() const;
    const Leitung &referenz() const;
    // Der Schacht mit der Aussenhuelle des Abgasrohrs, wie die Rechnung sie
    // nimmt: ohne eigene Angabe die des Rohres (Leitung::innenrohrUebernehmen)
    Leitung rohrWieGerechnet() const;
    void setAbmessungsLabels(int form, QLabel *l1, QLabel *l2, QWidget *feld2);
    void showAbgasAussenKompakt();

    bool datenGeladen;
    std::unique_ptr<Wandaufbau> wand;   // Bauart, Einzelschichten, System
    Leitung *leitung;
    Leitung eigeneLeitung;
    Leitung::ArtDerLeitung artDerLeitung;
    QList<QWidget *> nkWidgets;
    QList<QWidget *> nlWidgets;
    QList<QWidget *> nsWidgets;
    QList<QWidget *> ahWidgets;
};

#endif // WGTLASABSCHNITT_H
