#ifndef PROTOKOLLAUSGABE_H
#define PROTOKOLLAUSGABE_H

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>

#include "datensaetze/konferkldaten.h"

class QScrollArea;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Ausgabewege der vier Protokolle: Druckdialog, PDF-Datei, E-Mail mit dem
// PDF als Anhang. Die PDF-Dateien werden atomar geschrieben (eine vorhandene
// Datei bleibt, bis die neue ganz da ist); das PDF fuer die E-Mail liegt in
// einem eigenen temporaeren Ordner des Benutzers.
namespace ProtokollAusgabe {

// Druckdialog zeigen; true, wenn gedruckt werden soll. seiteEins: nur die
// Seite 1 anbieten (Erklaerung). Ersetzbar fuer Tests.
extern std::function<bool(QPrinter *drucker, QWidget *eltern, bool seiteEins)> druckDialog;

// Nach dem PDF-Namen fragen (Vorschlag ohne Endung); leer bei Abbruch.
// Endet der Name nicht genau auf "pdf", wird ".pdf" angehaengt.
QString pdfNameFragen(QWidget *eltern, const QString &vorschlag);

// PDF atomar schreiben; zeichnen bekommt das eingerichtete Geraet (A4
// hochkant, Bildschirmaufloesung oder hohe Aufloesung, Raender in mm) und
// gibt die Zahl der Seiten zurueck. Kann die Datei nicht geoeffnet werden,
// erscheint "Datei %1 kann nicht zum Schreiben geöffnet werden!" und das
// Ergebnis ist false, ohne dass gezeichnet wurde.
struct PdfEinrichtung
{
    bool hoheAufloesung = false;
    double links = 0, oben = 0, rechts = 0, unten = 0;   // mm
};
bool pdfSchreiben(QWidget *eltern, const QString &pfad, const PdfEinrichtung &einrichtung,
                  const std::function<int(QPagedPaintDevice *)> &zeichnen);

// Pfad fuer das PDF einer E-Mail: im temporaeren Ordner des Benutzers, mit
// dem Namen der Projektdatei und der Endung (etwa "-KonfErkl.pdf").
QString mailPdfPfad(const QString &endung);

// E-Mail-Dialog der Art art; angenommen: erstellen schreibt das PDF (pfad)
// und liefert false, wenn es keines gibt (dann keine E-Mail), danach geht
// die Nachricht mit dem Anhang unter anzeigeName an das Mailprogramm.
// Fehler erscheinen als Meldung "Fehler".
void emailSenden(QWidget *eltern, int art, const QString &pfad, const QString &anzeigeName,
                 const std::function<bool()> &erstellen);

// Die eine Hilfeseite eines Protokolls mit F1 erreichbar machen.
void hilfeTaste(QWidget *fenster, const QString &seite);

// Erste Groesse eines Protokollfensters (ohne gespeicherte Lage): so gross,
// dass der Inhalt der Flaeche ohne Rollbalken passt, hoechstens 90 % des
// freien Bildschirms; hinweis ist der eigene Vorschlag des Fensters.
QSize fensterGroesse(const QWidget *fenster, const QScrollArea *flaeche, const QSize &hinweis);

// Nur ansehen aendert das Projekt nicht. Das Vorbelegen beim Oeffnen eines
// Protokolls oder Formulars traegt Werte aus dem Projekt und Vorgaben
// (Baujahr, Anlagenart, die Felder der Anlagen 5 und 7) in den
// Protokolldatensatz, den Abschnitt "<TAFData>", die E-Mail-Adresse und die
// Typpruefung des Waermeerzeugers ein; gezeigt und gedruckt werden sie,
// gespeichert erst mit einer Eingabe des Benutzers. Steht am Ende alles
// genau so da, wie es die unveraenderten Eingaben ergeben, gilt wieder der
// Stand von vorher.
class UnveraendertLassen
{
public:
    // Stand vor dem Vorbelegen merken
    void vorher();
    // Stand der unveraenderten Eingaben (nach ihrem ersten Speichern)
    void gezeigt();
    // Ist nichts geaendert, den Stand von vorher zuruecksetzen
    void abschliessen();

private:
    static QString stand();

    bool aktiv = false;
    KonfErklDaten datensatz;
    QString pruefung[4];   // Typpruefung des Waermeerzeugers
    QString tafDaten;
    QString email;
    QString gezeigtStand;
};

// Dialog um eine Protokollseite, der diese erste Groesse vorschlaegt
class SeitenRahmen : public QDialog
{
public:
    using QDialog::QDialog;
    ~SeitenRahmen() override { unveraendert.abschliessen(); }
    QSize sizeHint() const override;

    QScrollArea *flaeche = nullptr;
    UnveraendertLassen unveraendert;
};

// Die Knoepfe um eine Protokollseite, in dieser Reihenfolge; ohne Aktion
// kein Knopf, den fuer die E-Mail nur mit Mailprogramm.
struct SeitenKnoepfe
{
    std::function<void()> email, pdf, vorschau, drucken;
};

// Den Dialog um eine Protokollseite bauen (Objektname name, Texte im
// Uebersetzungskontext kontext): Seite, Knoepfe, Vorbelegen (zeigen: die
// Eingaben zeigen und einmal speichern; das Projekt bleibt, wie es war),
// gemerkte Lage, Hilfeseite auf F1.
SeitenRahmen *seitenDialog(QWidget *parent, const char *kontext, const QString &name, const QString &titel,
                           QWidget *seite, QScrollArea *flaeche, const SeitenKnoepfe &knoepfe,
                           const std::function<void()> &zeigen, const QString &hilfe);
// Modal ausfuehren und danach loeschen
int dialogAusfuehren(QDialog *dialog);
// Vorschlag fuer eine Protokollseite: 2/3 der Breite und 3/4 der Hoehe des
// freien Bildschirms; ungueltig ohne Bildschirm.
QSize seitenGroesse(const QWidget *seite);

// Vorlage datei (etwa "/auftrag.html") lesen und mit dem Protokolldatensatz
// fuellen; fehlt sie: Meldung und false.
bool seitenVorlage(const QString &datei, QString *html);

// Der gemeinsame Ausgabeweg von Wartungsvertrag und Abnahmeprotokoll:
// Seitenraender (mm, Gruppe "ProtokollWartungEinstellungen", mit dem
// Rich-Text-Editor geteilt), Vorlage lesen, Drucker einrichten, Seiten
// zeichnen, PDF, E-Mail, Editor.
struct DialogArt
{
    const char *vorlage;       // "/wartung.html"
    const char *fehlt;         // Meldung, wenn die Vorlage fehlt
    bool immerUtf8;            // sonst wie das HTML sagt
    const char *endung;        // "-Wartung"
    const char *anhang;        // Anzeigename des Anhangs
    int mailArt;               // Art fuer dlgEMail
};

class DialogAusgabe
{
public:
    DialogAusgabe(QDialog *dialog, const DialogArt &art);

    // Vorlage lesen und fuellen lassen; fehlt sie: Meldung und leerer Text
    QString erzeugeHtml(const std::function<void(QString &)> &fuellen) const;

    void druckerEinrichten(QPrinter *drucker) const;
    // Raender des Druckers (nach der Vorschau) uebernehmen und speichern
    void raenderUebernehmen(const QPrinter *drucker);
    // Das gefuellte Dokument auf den Drucker bzw. das PDF zeichnen
    int zeichne(QPagedPaintDevice *geraet, const QString &html) const;

    // Nach dem Namen fragen und das PDF schreiben; html liefert das
    // gefuellte Dokument (leer: nichts). true, wenn geschrieben.
    bool exportieren(const std::function<QString()> &html);
    void emailSenden(const std::function<QString()> &html);
    // Das Dokument dem Rich-Text-Editor uebergeben
    void bearbeiten(const QString &html) const;

    double links, oben, rechts, unten;   // mm

private:
    PdfEinrichtung pdfEinrichtung() const;

    QDialog *dialog;
    DialogArt art;
};

} // namespace ProtokollAusgabe

#endif // PROTOKOLLAUSGABE_H
