#ifndef MWWZEFROL_H
#define MWWZEFROL_H

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "ausgabe/druckmenue.h"

#include "ui_mwwzefrol.h"

class QFileDialog;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class wgtZefrolNavigator;
class ZefrolUpdate;

// Das Hauptfenster: Seitenstapel mit den Eingabe- und Ergebnisseiten,
// Navigator mit Anlagenbild, Dateibefehle, Abschnitte, Uebergabe an das
// Schwesterprogramm, Protokoll, Aktualisierung, Hilfe.
class mwwZefrol : public QMainWindow
{
    Q_OBJECT
public:
    explicit mwwZefrol(QWidget *parent = nullptr);
    ~mwwZefrol() override;

    QSize sizeHint() const override;
    QMenu *createPopupMenu() override { return nullptr; }

    void setzeUebergabeProjekt(const QString &name);
    // Oeffnet eine Projektdatei; false, wenn sie nicht zu lesen ist oder
    // nicht mit "<Projekt>" beginnt (das offene Projekt bleibt dann ganz).
    bool oeffneProjekt(const QString &pfad);
    // Speichert unter dem Projektnamen (sonst "Speichern unter"); true, wenn
    // das Projekt danach in einer Datei steht.
    bool speichern();
    bool speichernUnter();
    bool istGeaendert();
    // Fernwartung eingestellt und ausfuehrbar
    static bool supportVorhanden();
    // Qts eigener Oeffnen-Dialog mit der Projektvorschau als letzter Zeile
    static QFileDialog *oeffnenDialog(QWidget *eltern, const QString &start);

    // Seitenverwaltung
    void kategorieWaehlen(int kat, int index);
    void navigationAktualisieren();
    void blaetternPositionieren();
    void aktionenAbgleichen(bool nachOeffnen);
    void luftAktionBeschriften();
    // Das Urteil jeder Kategorie des Navigators aus dem Stand des Projekts
    // (Urteile::ermitteln, auf einer Kopie): nach jeder uebernommenen
    // Eingabe, nach dem Oeffnen und wenn die Ergebnisseite rechnet.
    void urteileAuffrischen();
    // Die Seiten von Ergebnis und Luftversorgung sagen, welches Urteil ausser
    // der Abgasanlage ihr Kreuz setzt (aus dem letzten urteileAuffrischen)
    void kreuzSaetzeZeigen();

    // Seite einer Klasse, sofern schon erzeugt
    QWidget *seite(const QString &klasse) const { return seiten.value(klasse); }
    wgtZefrolNavigator *navigator() const { return nav; }
    QString gespeicherterStand() const { return gespeicherterText; }
    ZefrolUpdate *aktualisierung() const { return update; }
    Ui::mwwZefrol ui;

    // Die Zeilen der Seitentabelle (eine je Seitenaktion)
    struct SeitenZeile
    {
        QAction *aktion;
        QString klasse;
        int kat;
        int index;            // -100: Abschnitt aus der Position der Aktion
        QString hilfe;        // leer: Hilfeseite bleibt
        int typ;              // Waermeerzeuger-Art, die vorher gesetzt wird; -1 keine
        enum Auffrischen { ShowDaten, Aktualisieren, Keine, SetAbschnitt, ShowErgebnis } auffrischen;
        bool status;          // statusChanged -> Navigator
        bool aenderung;       // signalKonzeptionAenderung -> slotKonzeptionAenderung
        int artDerLeitung;    // Luft-Abgas-Schaechte: setArtDerLeitung vorher; -1 nicht
    };
    const QList<SeitenZeile> &seitenTabelle() const { return zeilen; }

public slots:
    void fileNew();
    void fileOpen();
    void saveTemp();
    void fileSave();
    void fileSaveAs();
    void filePrint();
    void on_filePdfExportAction_triggered();
    void on_actionEMailSend_triggered();
    void on_filePrintAction_hovered();
    void on_filePdfExportAction_hovered();
    void fileExit();
    void helpContents();
    void helpAbout();
    void helpContex();
    void categorySelected(int was, int index);
    void slotElementSelected(int kat, int index);
    void slotNeuVSAbschnitt();
    void slotCutVSAbschnitt();
    void slotNeuSchAbschnitt();
    void slotCutSchAbschnitt();
    void slotKonzeptionAenderung(const QString &was);
    void slotEinstellungen();
    void slotWeiter();
    void slotZuerueck();
    void slotAnwenderAngaben();
    void slotBerechnungsvorgaben();
    void lastOpenSelect();
    void druckFstListe();
    void druckBimschv();
    void languageChange();
    void on_actionKonfErkl_triggered();
    void on_actionAuftrag_triggered();
    void on_actionWartung_triggered();
    void on_actionAbnahme_triggered();
    void on_actionTAF_triggered();
    void on_actionAnlage5_triggered();
    void on_actionSchnellauswahl_triggered();
    void on_actionUpdatesSuchen_triggered();
    void on_actionSupport_triggered();
    void on_helpNewsAction_triggered();
    void auswahlFstChanged();
    void saveToBild();
    void mouseToLeft();
    void mouseToRight();
    void show4Vorlan();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void seitenAktionUmgeschaltet(bool an);
    // Eine Seite meldet ihren Status: der Navigator urteilt neu, ueber alle
    // Kategorien (die Seite kennt nur ihren Teil)
    void seitenStatus(int kategorie, int status);
    void schriftKleiner();
    void schriftGroesser();

private:
    // urteileAuffrischen einmal in der naechsten Ereignisrunde (nach einer
    // Folge von Aenderungen des Aufbaus)
    void urteileBald();
    void zeileAufbauen();
    void seitenAktionenEinfuegen(QToolBar *panel, const QList<QAction *> &aktionen);
    QToolBar *kategorieAnlegen(int nummer, const QString &titel, const QList<QAction *> &aktionen,
                               int index, QAction *neu, QAction *weg, bool erste);
    const SeitenZeile *zeileZu(QAction *a) const;
    QWidget *seiteHolen(const SeitenZeile &z);
    // Vor einem anderen Projekt (Oeffnen, Neu): alle Seiten fort, jede
    // entsteht neu, wenn sie wieder gezeigt wird
    void seitenVerwerfen();
    void seiteZeigen(const SeitenZeile &z, QAction *sender);
    void verbindeSeite(QWidget *seite, const SeitenZeile &z);
    void sucheUpdates();
    // Fragt vor einem Befehl, der Aenderungen verwerfen wuerde; false:
    // Befehl abbrechen (auch, wenn "zuerst speichern" nicht gelang).
    bool speichernFragen(int variante);
    void zuletztAktualisieren();
    void fensterTitel();
    bool heizquellePruefen();
    void uebergabeSchliessen(QCloseEvent *event);
    // formular: der Abschnitt der Projektdatei, dessen Werte das Formular
    // fuehrt; es nennt die, die die Pruefung nicht gelten laesst
    void dialogAusfuehren(const QString &klasse, const QString &formular = QString());
    void zeigeHilfe(const QString &seite);
    void schriftAendern(int schritt);
    DruckMenue::Seiten druckSeiten() const;

    QString gespeicherterText;
    QString uebergabeProjekt;
    QString oeffnenOrdner;
    QString bildName;
    int blaetternPosition = 0;
    QActionGroup *seitenGruppe = nullptr;
    QActionGroup *lastOpenGroup = nullptr;
    wgtZefrolNavigator *nav = nullptr;
    QHash<QString, QPointer<QWidget>> seiten;
    QPointer<ppvMainWindow> vorschau;   // das eine Vorschaufenster, ohne Eltern
    QPointer<QMenu> lastOpenMenu;
    QList<QAction *> lastOpenActions;
    QList<QAction *> vsAbschnittActions;
    QList<QAction *> schAbschnittActions;
    QList<QWidget *> kategorieKnoepfe;
    QList<QToolBar *> panels;
    QList<SeitenZeile> zeilen;
    ZefrolUpdate *update = nullptr;
    QtMessageHandler alterHandler = nullptr;
    QTimer *urteilTakt = nullptr;
    QHash<int, QString> kreuzSaetze;   // je Kategorie Urteile::kreuzSatz
};

#endif // MWWZEFROL_H
