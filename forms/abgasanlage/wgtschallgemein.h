#ifndef WGTSCHALLGEMEIN_H
#define WGTSCHALLGEMEIN_H

#include "ui_wgtschallgemein.h"
#include "datensaetze/widerstand.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QStandardItemModel;

// Seite "Kenndaten Schornstein/Abgasanlage": Art der Anlage, Hinterlueftung,
// Betriebsweise, Zahl der Abschnitte, Lage, Gebaeudekontakt, Einfuehrung des
// Verbindungsstuecks und Nebenluftvorrichtung im Schornstein.
class wgtSchAllgemein : public QWidget, public Ui::wgtSchAllgemein
{
    Q_OBJECT

public:
    explicit wgtSchAllgemein(QWidget *parent = nullptr);

signals:
    void signalKonzeptionAenderung(QString was);
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();

protected slots:
    virtual void languageChange();
    void on_cbEintritt_activated(int zeile);
    void on_cbKontakt_activated(int i);
    void on_cbFU_activated(int i);
    void on_chbVerkleidung_toggled(bool b);
    void slotWertChanged(double d);
    void on_rbEinsatzrohr_toggled(bool checked);
    void on_rbEinsatzrohr_clicked();
    void on_rbSystemSchornstein_clicked();
    void on_rbLAS1_clicked();
    void on_rbLAS2_clicked();
    void on_rbLAS3_clicked();
    void on_cbHinterlueftung_activated(int i);
    void on_cbHinterlueftung_currentIndexChanged(int was);
    void on_cbSchAbsch_activated(int i);
    void on_cbLage_activated(int i);
    void on_cbLage_currentIndexChanged(int i);
    void on_radioButtonNLVNichtVorhanden_clicked(bool an);
    void on_radioButtonNLVVorhanden_clicked(bool an);

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // true, wenn die Art der Anlage sich damit aendert (ein Klick auf den
    // gesetzten Knopf bestaetigt nur)
    bool setBauart(int bauart);
    void eintrittZetaZeigen();
    // Zeile von cbEintritt, die die gespeicherte Einfuehrung mit ihrem
    // Widerstand haelt; -1, wenn keine es tut
    int eintrittGespeichert() const;

    QList<Widerstand> eintrittListe;
    QMap<int, int> eintrittZeile;
    QStandardItemModel *eintrittModell;
    QLabel *labelBauartFremd = nullptr;
    static int bauartBeimZeigen;   // Art der Anlage beim letzten showDaten()
    // Waehrend showDaten: die Einfuehrung wird gezeigt, wie sie gespeichert
    // ist (unter Winkel mit dem Widerstand, den die Rechnung nimmt), nicht
    // neu geschrieben.
    bool zeigt = false;
};

#endif // WGTSCHALLGEMEIN_H
