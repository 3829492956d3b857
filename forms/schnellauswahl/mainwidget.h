#ifndef MAINWIDGET_H
#define MAINWIDGET_H

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <future>

#include "abgasrechnung/schnellauswahl.h"
#include "datensaetze/waermeerzeuger.h"
#include "kern/projekt.h"
#include "ui_mainwidget.h"

class QTextStream;
class QStandardItem;
class QStandardItemModel;
class QTreeWidgetItem;
class QThread;
class ppvMainWindow;
class dlgGeoHoehe;

// Seite der Schnellauswahl: ein Schornstein mit Standort wird beschrieben,
// jede passende Feuerstaette der Datenbank dagegen gerechnet und mit ihren
// Reserven (Druck und Temperatur) in der Ergebnistabelle gezeigt. Die Seite
// hat ihr eigenes Projekt: das offene Projekt des Hauptfensters bleibt
// unberuehrt, auch wenn die Schnellauswahl aus dem Hauptfenster kommt.
class mainWidget : public QWidget, public Ui::mainWidget
{
    Q_OBJECT

public:
    explicit mainWidget(QWidget *parent = nullptr);
    ~mainWidget() override;

    virtual bool istGeaendert() const { return geaendert; }
    virtual void drucken();
    // Datei "*.vuv": Projekttext und Block der Suchkriterien
    virtual void schreibeSuchkriterien(QTextStream &aus);
    // Uebernimmt einen ganzen Dateitext; false mit Meldung (%1 fuer den
    // Dateinamen), wenn er beschaedigt ist; dann bleibt alles wie es war.
    virtual bool leseSuchkriterien(QTextStream &ein, QString *meldung = nullptr);
    virtual void setVorgaben();

    Projekt &projekt() { return eigenesProjekt; }
    const QList<Waermeerzeuger> &kandidaten() const { return suchliste; }
    bool laeuft() const { return laufAktiv; }
    // true, solange die Feuerstaetten im Hintergrund geladen werden
    bool laedt() const { return lader != nullptr; }
    void setzeGeaendert(bool b) { geaendert = b; }
    // Haelt einen laufenden Lauf an (wie der Knopf "Anhalten")
    void anhalten() { on_PBAbbrechen_clicked(); }

public slots:
    virtual void languageChange();
    void fillDatenbank();
    void suchlisteAktualisieren();
    void on_pbGo_clicked();
    void parameterChanged();

signals:
    void showMessage(QString text);
    void druckenErlaubt(bool b);

protected:
    void keyPressEvent(QKeyEvent *event) override;

protected slots:
    void on_cbSchBauart_activated(int index);
    void on_pbDatenbank_clicked();
    void on_cbSchForm_activated(int index);
    void on_cbEN_toggled(bool an);
    void on_PBAbbrechen_clicked();
    void wertChanged(double d);
    void on_cbFU_activated(int index);
    void on_checkBoxAuto_toggled(bool an);
    void on_leBauherr_textEdited(const QString &text);
    void on_leAnschrift1_textEdited(const QString &text);
    void on_leAnschrift2_textEdited(const QString &text);
    void on_leAnschrift2_ortSelektiert(const QString &plzort, double ghoehe);
    // Hoehe des Standorts aus der Hoehendatenbank (Dialog "Auswahl Ort")
    void on_tbGeoHoehe_clicked();

    void on_listWidgetTypen_itemSelectionChanged();
    void on_cbHersteller_activated(int index);
    void on_cbBrennstoffS_activated(int index);
    void on_sbVon_valueChanged(int value);
    void on_sbBis_valueChanged(int value);
    void on_cbKategorie_activated(int index);
    void on_pbBevorzugt_clicked();
    void on_pbBevorzugtLoeschen_clicked();

private:
    void listenFuellen();
    void ergebnisLeeren();
    void kandidatenAktualisieren();
    void systemZeigen();
    void projektZeigen(bool ausDatei);
    int dateiBauartZeigen(int bauart);
    void dateiBauartEntfernen();
    void zweigFuellen(QTreeWidgetItem *item);
    void zeilenAnhaengen(const QVector<const Schnellauswahl::Ergebnis *> &block);
    void zeilenhoehenSetzen();
    void druckKoepfeSetzen(const QVector<const Schnellauswahl::Ergebnis *> &block);
    void laderStarten();
    void ladenBeginnen();
    void ladenUebernehmen();
    QString bevorzugtePfad() const;

    Projekt eigenesProjekt;
    QList<Waermeerzeuger> alleWaermeerzeuger;
    // Laedt beim Oeffnen alle Feuerstaetten, waehrend die Seite schon
    // bedienbar ist; nur er schreibt geladeneListe, bis er fertig ist.
    QThread *lader = nullptr;
    QList<Waermeerzeuger> geladeneListe;
    // Erfuellt, wenn diese Seite nicht mehr selbst zu tun hat (Baum gefuellt)
    // oder auf den Lader wartet: dann laedt er mit einem Thread mehr.
    std::promise<void> laderVoll;
    bool laderVollGesetzt = false;
    void laderVollSetzen();
    // Herstellerliste und Baum sind einmal gefuellt
    bool baumSteht = false;
    // Die Bedingung, mit der der Baum gebaut ist (fuer seine Zweige)
    QString baumKlausel;
    QList<Waermeerzeuger> suchliste;
    // Die Kandidaten, auf die sich die Zeilen der Ergebnistabelle beziehen
    // (Spalte 1, Benutzerdaten): die Liste, mit der ihr Lauf begann.
    QList<Waermeerzeuger> tabellenListe;
    QStringList ausgewaehlteTypen;
    // Die gewaehlten Eintraege der Typenliste als Wertesaetze: gleichnamige
    // Typen werden nur gerechnet, wenn ihr eigener Eintrag gewaehlt ist.
    QSet<QString> ausgewaehlteSaetze;
    QStringList bevorzugteListe;
    bool automatischBerechnen = false;
    // Zeilen der Tabelle mit Unterdruck bzw. Ueberdruck (Koepfe der Druckspalten)
    bool zeilenUnterdruck = false;
    bool zeilenUeberdruck = false;
    bool geaendert = false;
    bool weiterSuchen = true;
    bool typenGefiltert = false;
    QString filterHersteller;
    bool filterBevorzugt = false;   // "Bevorzugte" statt eines Herstellers
    int filterBrennstoff = -1;
    int filterQNVon = 0;
    int filterQNBis = 0;
    int filterKategorie = 0;   // Position in cbKategorie
    QPointer<ppvMainWindow> vorschauFenster;
    QPointer<dlgGeoHoehe> hoeheDialog;
    QStandardItemModel *bauartModell = nullptr;
    // Zeile der Bauartauswahl fuer eine Bauart, die nur die geladene Datei hat
    QStandardItem *dateiBauartZeile = nullptr;
    bool laufAktiv = false;
    // Zaehlt jedes Leeren der Tabelle: ein Lauf, dessen Tabelle geleert
    // wurde, haengt keine Zeilen mehr an.
    int tabellenStand = 0;
};

#endif // MAINWIDGET_H
