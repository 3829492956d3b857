#ifndef WGTAUSWAHLFST_H
#define WGTAUSWAHLFST_H

#include <QItemSelection>
#include <QWidget>

#include "ui_wgtauswahlfst.h"
#include "datensaetze/waermeerzeuger.h"

class FstTypModel;
class FstTypSortFilterProxyModel;
class QSettings;
class QSortFilterProxyModel;
class QStringListModel;
class labelEventFilter;

// Feuerstaettenauswahl: Herstellerliste und Feuerstaettenbaum der
// Datenbank mit Filtern und Suche, rechts das Wertblatt des gewaehlten
// Geraets. Ein Klick auf einen Wertesatz macht ihn sofort zum
// Waermeerzeuger des Projekts (Heizungsarten 2 und 0, beim Warmluftofen
// der Heizeinsatz).
class wgtAuswahlFst : public QWidget, public Ui::wgtAuswahlFst
{
    Q_OBJECT

public:
    explicit wgtAuswahlFst(QWidget *parent = nullptr);
    ~wgtAuswahlFst() override;

    void werteLeeren();
    // Filterausdruck der Herstellerliste und Optionen des Baumfilters
    void filterSetzen();
    // Fuer Tests und die Seite selbst: der Filterausdruck der Herstellerliste
    QString herstellerFilter() const;

    // Stutzenliste "Form;a;b$Beschreibung#..." in ihre Eintraege zerlegen
    struct Stutzen
    {
        QStringList teile;   // die ";"-Teile vor dem "$"
        int form = 0;
        double a = 0;
        double b = 0;
        QString beschreibung;
    };
    static QList<Stutzen> stutzenListe(const QString &text);

    FstTypModel *typModel() const { return aktTypModel; }
    const Waermeerzeuger &vorlage() const { return vorlageWE; }

signals:
    void statusChanged(int kategorie, int status);
    void zuegeAnzeigen(bool);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

public slots:
    virtual void languageChange();
    void werteAnzeigen();
    void on_actionNeu_triggered();
    void on_actionBearbeiten_triggered();
    void on_actionEntfernen_triggered();
    void treeViewTyp_selectionChanged(const QItemSelection &auswahl);
    void listViewHersteller_selectionChanged(const QItemSelection &auswahl);
    void on_treeViewTyp_customContextMenuRequested(const QPoint &pos);
    void on_treeViewTyp_expanded(const QModelIndex &index);
    void on_treeViewTyp_clicked(const QModelIndex &index);
    void on_rbBW1_clicked(bool an);
    void on_rbBW2_clicked(bool an);
    void herstellerListeHervorheben();
    void typenListeHervorheben();
    void on_checkBoxMirva_stateChanged(int);
    void on_toolButtonVHilfe_clicked();
    void on_checkBoxFestbrennstoff_stateChanged(int);
    void on_checkBoxIndvZug_stateChanged(int);
    void on_tbImport_clicked();
    void on_tbReload_clicked();
    void on_comboBoxStutzen_activated(int index);
    void invalidateSearch();
    void on_toolButtonClearSearch_clicked();

private slots:
    void suchModusUmschalten();
    void suchfeldMenue(const QPoint &pos);

private:
    void suchModusSetzen(bool nurTyp);
    void stutzenInHeizgasrohre();
    void zuluftNachfuehren();
    void anzeigenZentriert();
    void herstellerDesProjektsWaehlen();
    bool wertesatzDesProjektsWaehlen();

    FstTypSortFilterProxyModel *typProxy = nullptr;
    QSortFilterProxyModel *herstellerProxy = nullptr;
    FstTypModel *aktTypModel = nullptr;
    int letzteProjektArt = -1;
    // Waehrend showEvent: Werte zeigen, nicht in die Feuerstaette uebernehmen
    // (das tut die Berechnung); geaendert: seit dem Zeigen hat der Benutzer
    // hier etwas gewaehlt, beim Verlassen wird es uebernommen.
    bool zeigt = false;
    bool geaendert = false;
    Waermeerzeuger vorlageWE;
    QStringListModel *suchbegriffModel = nullptr;
    QSettings *einstellungen = nullptr;
    labelEventFilter *suchLabelFilter = nullptr;
};

#endif // WGTAUSWAHLFST_H
