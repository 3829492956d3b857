#ifndef FORMULARDRUCK_H
#define FORMULARDRUCK_H

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QTextDocument;
class QWidget;

// Was die beiden Formulare der Bauaufsicht (Anlage 7 und Anlage 5) beim
// Drucken teilen: Seitenraender in mm, Schrift, das Zeichnen eines
// HTML-Dokuments auf A4-Seiten ohne Kopf und Fuss, PDF, Vorschau und der
// Anhang des Kurzausdrucks an eine E-Mail.
namespace FormularDruck {

// Raender in mm (links, oben, rechts, unten) und ihr Platz in den
// Einstellungen ("LM", "TM", "RM", "BM" der Gruppe).
struct Raender
{
    double links = 15;
    double oben = 15;
    double rechts = 12;
    double unten = 15;
};
Raender leseRaender(const QString &gruppe);
void schreibeRaender(const QString &gruppe, const Raender &r);

// Druckschrift der Ausdruckeinstellungen ("Font"), sonst Arial 10 pt.
QFont druckSchrift();

// Das Dokument auf A4 hoch, ganze Seite, mit den Raendern; seiten: die
// Seitennummern ab 1 (leer: alle). Eine Seite mehr als das Dokument fuellt
// gibt es nicht. Mit verkleinern wird die Schrift in halben Punkten
// verkleinert (nicht unter 6 pt), bis das Dokument auf zwei Seiten passt.
// Rueckgabe: gezeichnete Seiten.
int zeichne(QPagedPaintDevice *geraet, QTextDocument *dokument, const Raender &raender,
            const QList<int> &seiten, bool verkleinern);

// Zahl der Seiten, die zeichne mit denselben Angaben zeichnete (richtet
// das Geraet ebenso ein); 0, wenn kein Platz fuer den Text bleibt.
int seitenAnzahl(QPagedPaintDevice *geraet, QTextDocument *dokument, const Raender &raender, bool verkleinern);

// Seiten eines Dokuments der Hoehe gesamt bei Seitenhoehe seite: genau
// so viele, wie es fuellt (wenigstens eine), keine leere dahinter.
int seitenZahl(double gesamt, double seite);

// PDF atomar schreiben (QSaveFile): zeichnen bekommt das Geraet. false, wenn
// die Datei nicht zu schreiben ist; eine vorhandene bleibt dann, wie sie war.
bool schreibePdf(const QString &pfad, const std::function<void(QPagedPaintDevice *)> &zeichnen);

// Dateiendung: ".pdf" anhaengen, wenn der Name nicht genau auf "pdf" endet.
QString mitPdfEndung(const QString &name);

// Vorschaudialog: nur Hochformat (die Formulare drucken immer so), eine
// Seite je Ansicht, Seitenbreite.
void vorschauEinrichten(QPrintPreviewDialog *dialog);

// Ordner fuer temporaere PDF-Dateien dieses Benutzers und Prozesses (nur
// fuer ihn lesbar); leer, wenn er sich nicht anlegen laesst.
QString temporaererOrdner();

// Rechnet die Abgasanlage und haengt bei fehlerfreier Rechnung den
// Kurzausdruck als "AbgasanlageEN13384-1.pdf" an.
void kurzausdruckAnhaengen(QStringList *pfade, QStringList *namen);

} // namespace FormularDruck

#endif // FORMULARDRUCK_H
