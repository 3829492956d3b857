#ifndef MAIL_H
#define MAIL_H

#include <QString>
#include <QStringList>

// Versand von Ausdrucken ueber das Mailprogramm des Arbeitsplatzes.
//
// Das Programm spricht selbst kein Mailprotokoll. Die Nachricht mit ihren
// Anhaengen geht an "xdg-email", das das Mailprogramm des Desktops oeffnet;
// gibt es kein "xdg-email", werden Anhaenge und Text in einen Ordner gelegt
// und die Rueckgabe sagt, wo. Die Anhaenge werden vorher unter ihren
// Anzeigenamen in diesen Ordner kopiert (das Mailprogramm zeigt sie so).
//
// Rueckgabe: leer nur, wenn die Nachricht wirklich uebergeben wurde, sonst
// ein deutscher Text fuer ein Meldungsfenster.

// Ob E-Mail-Befehle angeboten werden: immer, denn ohne Mailprogramm bleibt
// das Ablegen der Anhaenge.
bool mapiAvailable();

QString sendMapiMail(QString empfaenger, QString betreff, QString text, QStringList pfade,
                     QStringList namen);

namespace Mail {

// Hoechstens so viele Anhaenge je Nachricht
constexpr int maxAnhaenge = 10;

// Ordner, in den Anhaenge und Nachricht gelegt werden; leer: der
// Ausgabeordner der Ausdrucke, Unterordner "E-Mail".
void setzeAblageOrdner(const QString &ordner);
QString ablageOrdner();

// Das Programm "xdg-email" im Suchpfad, leer, wenn es keines gibt.
QString xdgEmail();

} // namespace Mail

#endif // MAIL_H
