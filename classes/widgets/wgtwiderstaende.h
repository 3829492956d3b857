#ifndef WGTWIDERSTAENDE_H
#define WGTWIDERSTAENDE_H

#include "ui_wgtwiderstaende.h"
#include "datensaetze/widerstand.h"

#include <QWidget>

#include <functional>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

// Editor der Einzelwiderstaende eines Abschnitts: Auswahl aus dem Katalog
// (nach Gruppen), Tabelle Name/zeta, Summe. Meldet changed() nach jeder
// Aenderung der gebundenen Liste.
class wgtWiderstaende : public QWidget, public Ui::wgtWiderstaende
{
    Q_OBJECT
public:
    explicit wgtWiderstaende(QWidget *parent = nullptr, int art = 6);

    // Art des Abschnitts: 0 VST, 1 SCH, 2 Einfuehrung, 3 Muendung, 4 ZLL,
    // 5 HGR, 7 LAS-Muendung; 6 und alles andere: kein Katalog.
    virtual void setFilter(int art);
    virtual void setEinzelWiderstaende(EinzelWiderstaende *liste);
    // Bindet die Liste ueber eine Funktion, die sie bei jedem Zugriff holt:
    // fuer Listen im Projekt, das seine Abschnitte ersetzen kann (ein
    // gemerkter Zeiger zeigte dann auf freigegebenen Speicher).
    void bindeEinzelWiderstaende(std::function<EinzelWiderstaende *()> quelle);

    void fuegeHinzu(const Widerstand &w);
    void entferneIndex(int index);

    QStandardItemModel *katalog() const { return katalogModel; }
    QStandardItemModel *tabelle() const { return listenModel; }
    QTreeView *katalogAnsicht() const { return katalogBaum; }

signals:
    void changed();

protected slots:
    virtual void on_pbWiderCut_clicked();
    void on_comboBox_activated(int);
    void on_pbWiderAdd_clicked();
    void itemChanged(QStandardItem *item);

private:
    void hinzufuegenAusKatalog();
    void zeigeSumme();
    QIcon bild(const QString &datei) const;

    QList<Widerstand> katalogAuswahl;
    EinzelWiderstaende *gebundeneListe() const { return listenQuelle ? listenQuelle() : nullptr; }
    std::function<EinzelWiderstaende *()> listenQuelle;
    QStandardItemModel *katalogModel;
    QStandardItemModel *listenModel;
    QTreeView *katalogBaum;
    bool aktiv;
};

// Der Editor in einem kleinen modalen Dialog (Rueckgabe von exec()).
int zeigeWiderstaendeDialog(int art, EinzelWiderstaende *liste, bool summeZeigen, QWidget *parent);

#endif // WGTWIDERSTAENDE_H
