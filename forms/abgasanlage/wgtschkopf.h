#ifndef WGTSCHKOPF_H
#define WGTSCHKOPF_H

#include "ui_wgtschkopf.h"
#include "datensaetze/widerstand.h"

#include <QList>
#include <QWidget>

class QStandardItemModel;
class labelEventFilter;

// Seite "Mündung der Abgasanlage": Gestaltung der Muendung mit Widerstand,
// Lage zum Dach und zu Hindernissen (daraus der Winddruck), zusaetzliche
// Daemmung im Kopfbereich. Meldet keinen Status.
class wgtSchKopf : public QWidget, public Ui::wgtSchKopf
{
    Q_OBJECT

public:
    explicit wgtSchKopf(QWidget *parent = nullptr);

    // Keine Slot-Verbindung; das Hauptfenster ruft sie ueber das Metaobjekt.
    Q_INVOKABLE void showDaten();

signals:
    void druckBimschv();

protected slots:
    void languageChange();
    void labelClickedSlot(QObject *sender);
    void updateLage();
    void slotLageChecked(int checked);
    void updateUmgebung();
    void slotUmgebungChecked(int checked);
    void slotRegion(int pos);
    void slotWiderActivated(int w);
    void showEinzelSchichten(QString str);
    void on_pbSchichten_clicked();
    void slotWertChanged(double d);
    void on_cbWider_editTextChanged(QString text);
    void on_rbDaemmung1_clicked(bool checked);
    void on_rbDaemmung2_clicked(bool checked);
    void on_rbDaemmung3_clicked(bool checked);

private slots:
    void on_pbBimschv_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void daemmungArt(int art);
    void automatikZeigen();
    // Zeile von cbWider, die die gespeicherte Muendung mit ihrem Widerstand
    // haelt; -1, wenn keine es tut
    int muendungZeile() const;

    QList<Widerstand> muendungListe;
    QStandardItemModel *muendungModell;
    labelEventFilter *etiketten;

    // Waehrend showDaten: die Muendung wird gezeigt, nicht gespeichert
    bool zeigt = false;
    // Was die Automatik beim Zeigen fuer Luft vor der Kopfdaemmung und ihre
    // Laenge rechnet (gezeigt, nicht gespeichert)
    double automatikTur = 0.0;
    double automatikLaenge = 0.0;
};

#endif // WGTSCHKOPF_H
