#ifndef PDFTEXT_H
#define PDFTEXT_H

// Der Text eines PDF ueber pdftotext (poppler-utils, von den Skripten
// eingerichtet). Nur ein fehlendes Programm ist ein Grund, die Pruefung des
// Textes zu ueberspringen; kommt sonst kein Text heraus (Zeitgrenze,
// Abbruch, unlesbares oder leeres PDF), ist das ein Fehler des Tests.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace PdfText {

// Der Pfad des Programms, leer ohne es. Gesucht wird einmal, beim ersten
// Aufruf: ein Test, der danach PATH verbiegt (etwa damit kein Mailprogramm
// gefunden wird), ruft das vorher auf und findet pdftotext weiter.
inline QString programm()
{
    static const QString pfad = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    return pfad;
}

// true und der Text in text; sonst false und der Grund in text.
// optionen: vor der Datei, etwa "-layout".
inline bool lesen(const QString &pdf, QString &text, const QStringList &optionen = {QStringLiteral("-layout")})
{
    QProcess p;
    p.start(programm(), QStringList(optionen) << pdf << QStringLiteral("-"));
    if (!p.waitForFinished(20000)) {
        text = QStringLiteral("pdftotext %1: nicht beendet (%2)").arg(pdf, p.errorString());
        p.kill();
        p.waitForFinished(5000);
        return false;
    }
    text = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        text = QStringLiteral("pdftotext %1: Exit-Code %2, %3")
                   .arg(pdf)
                   .arg(p.exitCode())
                   .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    if (text.trimmed().isEmpty()) {
        text = QStringLiteral("pdftotext %1: kein Text im PDF").arg(pdf);
        return false;
    }
    return true;
}

} // namespace PdfText

#endif
