#ifndef WGTNHFERG_H
#define WGTNHFERG_H

#include <QWidget>

#include "ui_wgtnhferg.h"

class BaseZug;
class Heizgasrohr;
class WaermeAbgebendeFlaeche;

// Ergebnisseite der Feuerstaette mit Nachheizflaeche: Abgaswertetripel,
// Zusammenfassung der Zuege, Heizkammerwerte und je Heizgasrohr, Zug,
// Flaeche und Schicht eine Zeile mit Detailtext aus "wkogkoErg.xml".
class wgtNhfErg : public QWidget, public Ui::wgtNhfErg
{
    Q_OBJECT
public:
    explicit wgtNhfErg(QWidget *parent = nullptr);

    // Die fuenf Bloecke einer Vorlage (fuer die Tests auch einzeln)
    void vorlageSetzen(const QString &text);
    void addSchichten(const QString &schichten, QTreeWidgetItem *parent);

    // Gefuellte Bloecke einer Zeile
    QString hgrText(const Heizgasrohr &rohr) const;
    QString zugText(BaseZug *zug, bool en15544) const;
    QString flaecheText(const WaermeAbgebendeFlaeche &flaeche) const;
    QString schichtText(const QStringList &felder) const;

    QString zugVorlage;
    QString zug15544Vorlage;
    QString hgrVorlage;
    QString flaecheVorlage;
    QString schichtVorlage;

signals:
    void heizkammerNachTROL(bool nachTROL);

public slots:
    virtual void showDaten();
    void showFehlerListe(const QString &text);
    virtual void languageChange();
    void resizeCols();
    void on_treeWidgetErg_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_radioButtonHersteller_clicked(bool checked);
    void on_radioButtonTROL_clicked(bool checked);
    void on_checkBoxDetail_stateChanged(int state);

private:
    // Heizkammer nach Herstellerangaben (false) oder nach TROL (true)
    void heizkammerWaehlen(bool trol);
    void rohrZeile(const Heizgasrohr &rohr, const QString &name, const QString &merken);
    void zeileMerken(QTreeWidgetItem *item, const QString &merken);
};

#endif // WGTNHFERG_H
