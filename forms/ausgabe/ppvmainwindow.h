#ifndef PPVMAINWINDOW_H
#define PPVMAINWINDOW_H

#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextLength>
#include <QVector>

#include <functional>
#include <memory>

#include "ausdruck/seitenlayout.h"
#include "ui_ppvmainwindow.h"

class QActionGroup;
class QPrinter;
class QGraphicsScene;
struct VorschauSatz;

// Vorschau eines Ausdrucks: als Text (Textbrowser) oder als die Seiten, die
// der Drucker bekommt (je Seite ein Bild). Von hier wird gedruckt, als PDF
// oder HTML gespeichert und per E-Mail verschickt. Das Hauptfenster legt
// eines beim ersten Gebrauch an und behaelt es; Schliessen verbirgt es nur.
class ppvMainWindow : public QMainWindow, public Ui::ppvMainWindow
{
    Q_OBJECT
public:
    explicit ppvMainWindow(QWidget *parent = nullptr);
    ~ppvMainWindow() override;

    QSize sizeHint() const override;
    QMenu *createPopupMenu() override { return nullptr; }

    QString ausdruckName() const { return layout.ausdruckName; }
    // Der Name steht auch im Fuss der Seitenansicht, die schon zu sehen ist.
    void setAusdruckName(const QString &name);
    QString ausdruckKuerzel;
    QString ausdruckDatei;

    // HTML-Datei als PDF aller Seiten, ohne Rueckfrage; false bei Fehler
    // oder Abbruch (eine vorhandene PDF-Datei bleibt dann unveraendert).
    // Lange Ausdrucke zeigen dabei, welche Seite entsteht, und lassen sich
    // anhalten.
    bool exportPdf(const QString &htmlDatei, const QString &pdfDatei, bool *abgebrochen = nullptr);
    // Seitenansicht: das Dokument wird gesetzt und die Seitenzahl steht
    // fest; jede Seite wird erst gezeichnet, wenn sie zu sehen ist.
    void baueSeitenvorschau();
    // Seite der Seitenansicht, die gerade zu sehen ist (0: keine)
    int aktuelleSeite() const;
    int seitenAnzahl() const;
    QGraphicsScene *seitenSzene() const { return szene; }

    // Ersetzbar fuer Tests: Dateiname fuer PDF/HTML erfragen (leer: Abbruch).
    static std::function<QString(QWidget *, const QString &titel, const QString &vorschlag, const QString &filter)>
        dateiFragen;

    SeitenLayout layout;
    bool pdfExport = false;
    QString pdfDatei;

public slots:
    virtual void showReport(bool en, bool fst, bool lvb);
    virtual void showReport(QString fn);
    virtual void on_fileExitAction_triggered();
    virtual void showReport1(QString fn);
    virtual void on_filePrintAction_triggered();
    virtual void on_setupAction_triggered();
    virtual void on_helpContentsAction_triggered();
    virtual void on_fileExportAction_triggered();
    virtual void on_fileSaveAsAction_triggered();
    virtual void vorschau_triggered(QAction *action);
    virtual void languageChange();
    // Eine Art der Leiste: wie im Druckmenue bestimmt eine Rechnung mit den
    // Angaben von jetzt, was druckbar ist (das Projekt kann sich geaendert
    // haben, seit das Fenster die Arten anbot); die Leiste bietet an, was es
    // jetzt gibt, und baut die Art, wenn sie dabei ist, sonst die, die das
    // Oeffnen waehlte.
    void ausdruck_changed(QAction *action);
    void on_actionEMailSend_triggered();
    void showReport1();

protected:
    // Kommt das Fenster nach vorn, zeigt es den Ausdruck des Projekts, wie
    // es jetzt ist (ausdruckVonJetzt)
    void changeEvent(QEvent *event) override;

private:
    int artVonAktion(QAction *a) const;
    // Die Arten, die die Leiste zeigt (die Anbauwand nach dem Projekt)
    void artenZeigen(bool en, bool fst, bool lvb);
    // Die Art, die das Oeffnen mit diesen Arten waehlt, wenn keine der
    // angebotenen gewaehlt ist
    void artWaehlen(bool en, bool fst, bool lvb);
    // Mit einer Rechnung nach den Angaben von jetzt die druckbaren Arten
    // anbieten und die gewuenschte bauen, wenn sie dabei ist, sonst die, die
    // das Oeffnen waehlte; ohne eine: keinAusdruck. true, wenn gebaut.
    bool nachAngabenVonJetzt(QAction *gewuenscht);
    // Die Art der Aktion bauen und zeigen (die Arten sind bestimmt); false,
    // wenn der Bauer scheiterte (er hat gemeldet)
    bool ausdruckBauen(QAction *action);
    // Vor jeder Ausgabe: zeigt das Fenster den Ausdruck einer Art aus einem
    // Projekttext, den das Projekt verlassen hat, wird er wie beim Oeffnen
    // neu bestimmt und gebaut. false: es gibt nichts zu drucken (das
    // Fenster sagt warum, oder der Bauer hat gemeldet).
    bool ausdruckVonJetzt();
    // Nichts ist mehr druckbar: kein Ausdruck steht mehr da, nur warum
    void keinAusdruck();
    void seitenZeigen(const std::shared_ptr<VorschauSatz> &satz);
    // Satz der Seitenansicht; imThread: fuer einen langen Ausdruck, mit
    // gestartetem Thread, noch nicht gesetzt
    std::shared_ptr<VorschauSatz> satzAnlegen(bool imThread);
    // Druckdialog fuer anzahl Seiten: die gewaehlten (leer: alle)
    QList<int> druckDialog(QPrinter *drucker, int anzahl, bool *ok);
    void druckenLang();
    // Szene und Satz der Seitenansicht freigeben
    void seitenAbbauen();
    // Der Satz der Seitenansicht, wenn er im Thread fuer diese Datei in
    // ihrem heutigen Stand gesetzt wird oder ist; sonst keiner
    std::shared_ptr<VorschauSatz> gesetzteSeiten(const QString &datei) const;
    void textLaden();
    // Gleiche Spaltenbreiten fuer die Stuecke einer langen Tabelle im Browser
    QVector<QTextLength> spaltenBreiten(const QString &html) const;
    // Ab dieser Groesse (Bytes HTML) setzt ein eigener Thread die Seiten
    static constexpr qint64 langerAusdruck = 1024 * 1024;

    QGraphicsScene *szene = nullptr;
    // Das gesetzte Dokument der Seitenansicht, solange sie steht
    std::shared_ptr<VorschauSatz> vorschauSatz;
    int textStand = 0;       // zaehlt jedes Laden der Textansicht
    QActionGroup *vorschauGruppe;
    QActionGroup *ausdruckGruppe;
    std::unique_ptr<QTemporaryDir> mailOrdner;
    // Zeigt das Fenster eine Art (nicht eine Datei nach Namen), und aus
    // welchem Projekttext sie gebaut oder als nicht druckbar bestimmt ist
    bool artGezeigt = false;
    QString gebautAus;
};

#endif // PPVMAINWINDOW_H
