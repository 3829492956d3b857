#ifndef AUSDRUCKREGELN_H
#define AUSDRUCKREGELN_H

// Die Regeln, die jeder Ausdruck einhaelt, so wie Qt ihn druckt: von
// tst_ausdruck fuer Nachweise, Listen und Protokolle, von tst_formulare fuer
// die Formulare der Bauaufsicht benutzt.
#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTextTable>

#include <functional>

#include "ausdruck/seitenlayout.h"

namespace AusdruckRegeln {

namespace {

// Was ein Ausdruck ist, so wie Qt ihn druckt: das HTML, das Dokument (auf
// A4-Seiten gesetzt, wenn er Seiten hat) und sein Text
struct Gelesen
{
    QString html;
    const QTextDocument *dok = nullptr;
    QString text;
    bool seiten = false;
    bool formular = false;   // ein Vordruck der Bauaufsicht
};

// Die Stelle um einen Treffer, fuer die Meldung
QString stelle(const QString &text, int i)
{
    return text.mid(qMax(0, i - 50), 100).simplified();
}

QString ersterTreffer(const QString &text, const QRegularExpression &muster)
{
    const QRegularExpressionMatch m = muster.match(text);
    return m.hasMatch() ? stelle(text, m.capturedStart()) : QString();
}

// Alle Tabellen des Dokuments
QList<QTextTable *> tabellen(const QTextDocument *dok)
{
    QList<QTextTable *> liste;
    QList<QTextFrame *> offen{dok->rootFrame()};
    while (!offen.isEmpty()) {
        for (QTextFrame *f : offen.takeFirst()->childFrames()) {
            if (auto *t = qobject_cast<QTextTable *>(f))
                liste << t;
            offen << f;
        }
    }
    return liste;
}

// Text einer Tabellenzeile und die Ober- und Unterkante ihrer Textzeilen
QString zeilenText(const QTextDocument *dok, const QTextTable *t, int r, qreal *oben, qreal *unten)
{
    QString text;
    *oben = 1e12;
    *unten = -1.0;
    for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell zelle = t->cellAt(r, c);
        for (QTextBlock b = zelle.firstCursorPosition().block();
             b.isValid() && b.position() <= zelle.lastCursorPosition().position(); b = b.next()) {
            text += b.text() + QLatin1Char(' ');
            const QTextLayout *l = b.layout();
            if (!l || l->lineCount() == 0 || b.text().trimmed().isEmpty())
                continue;
            const qreal y = dok->documentLayout()->blockBoundingRect(b).top();
            *oben = qMin(*oben, y + l->lineAt(0).y());
            *unten = qMax(*unten, y + l->lineAt(l->lineCount() - 1).rect().bottom());
        }
    }
    return text.simplified();
}

const QRegularExpression urteilWort(QStringLiteral("erfüllt|zulässig"));

// Die Regeln, die jeder Ausdruck erfuellt: leer, wenn er sie erfuellt,
// sonst die Stelle, die sie verletzt.
const QList<QPair<const char *, std::function<QString(const Gelesen &)>>> &regeln()
{
    static const QList<QPair<const char *, std::function<QString(const Gelesen &)>>> liste = {
        // Jede Zahl mit Dezimalkomma; ein Datum "14.12.2026" ist keine Zahl
        {"Dezimalkomma", [](const Gelesen &g) {
             QString t = g.text;
             t.remove(QRegularExpression(QStringLiteral("\\b\\d{1,2}\\.\\d{1,2}\\.\\d{2,4}\\b")));
             return ersterTreffer(t, QRegularExpression(QStringLiteral("\\d\\.\\d")));
         }},
        // Zwischen Zahl und Einheit ein Leerzeichen (der Winkel "90°" nicht)
        {"Leerzeichen vor der Einheit", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral(
                                              "(?<![A-Za-z_])\\d+(?:,\\d+)?(?:mm|cm|m²|m³|m|kPa|Pa|kW|W|g/s|kg/h|kg|°C|K|l)"
                                              "(?![A-Za-z0-9²³])")));
         }},
        // Kein Wert fehlt neben seinem Trenner ("Standort ," oder ", 15.12.")
        {"kein einsames Komma", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral("(^|\\n)\\s*,|,[ \\t]*(\\n|$)|,\\s*,")));
         }},
        // Ein Urteil steht in Worten: eine Zeile mit einer Ampelfarbe und
        // ein Vergleich "≥"/"≤" nennen es
        {"Urteil in Worten", [](const Gelesen &g) {
             // Ein Vordruck nennt die Grenzen der Verordnung ("≤ 35 kW"), keinen Nachweis
             if (g.formular)
                 return QString();
             auto vergleich = [](const QString &t) { return t.contains(QChar(0x2265)) || t.contains(QChar(0x2264)); };
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 0; r < t->rows(); ++r) {
                     bool farbe = false;
                     for (int c = 0; c < t->columns(); ++c) {
                         const QBrush b = t->cellAt(r, c).format().background();
                         farbe = farbe || (b.style() != Qt::NoBrush && b.color().hsvSaturationF() > 0.3);
                     }
                     qreal o, u;
                     const QString zeile = zeilenText(g.dok, t, r, &o, &u);
                     if ((farbe || vergleich(zeile)) && !zeile.contains(urteilWort))
                         return zeile;
                 }
             for (QTextBlock b = g.dok->begin(); b.isValid(); b = b.next())
                 if (!QTextCursor(b).currentTable() && vergleich(b.text()) && !b.text().contains(urteilWort))
                     return b.text();
             return QString();
         }},
        // Eine Tabelle mit Kopfzeile wiederholt sie auf jeder Seite
        {"Tabellenkopf wiederholt", [](const Gelesen &g) {
             static const QRegularExpression tabelle(QStringLiteral("<table\\b.*?</table>"),
                                                     QRegularExpression::DotMatchesEverythingOption);
             auto it = tabelle.globalMatch(g.html);
             while (it.hasNext()) {
                 const QString t = it.next().captured(0);
                 if (t.contains(QLatin1String("<th")) && !t.contains(QLatin1String("<thead>")))
                     return t.left(200);
             }
             return QString();
         }},
        // Jeder Absatz steht auf einer Seite: auch nach den Umbruchregeln hat
        // jeder Text Zeilen (sonst fehlt er im Druck, obwohl er im Dokument steht)
        {"kein Absatz verschluckt", [](const Gelesen &g) {
             for (QTextBlock b = g.dok->begin(); b.isValid(); b = b.next()) {
                 g.dok->documentLayout()->blockBoundingRect(b);
                 if (!b.text().trimmed().isEmpty() && (!b.layout() || b.layout()->lineCount() == 0))
                     return b.text();
             }
             return QString();
         }},
        // Was der Leser bekommt, ist Text: keine Markierung einer Seite
        // ("<br>", "<b>"), keine Zeichenreferenz, kein angefangener Satz
        // ("oder ...") aus einer Meldung
        {"keine Markierung", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral(
                                              "<[A-Za-z/!]|&[A-Za-z]+;|&#[0-9A-Fa-fx]+;|\\.\\.\\.")));
         }},
        // Ein Prozent steht wie jede Einheit nach einem Leerzeichen ("23,1 %")
        {"Leerzeichen vor %", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral("\\d%")));
         }},
        // Vergleiche mit dem Zeichen: "≤", "≥" statt "<=", ">="
        {"≤ und ≥", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral("<=|>=")));
         }},
        // Ein Minus vor einer Zahl ist das Minuszeichen "−", wie in den
        // Formeln; ein Bindestrich in "13384-1" oder einem Datum bleibt
        {"Minuszeichen", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral("(?<![\\w\\-./])-\\d")));
         }},
        // Keine Zelle teilt ein Wort: eine Tabellenzelle bricht ihre Zeilen
        // zwischen Woertern (oder an einem weichen Trennstrich, "-", "/"),
        // nie zwischen zwei Buchstaben oder Ziffern eines Wortes
        {"kein Wort geteilt", [](const Gelesen &g) {
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 0; r < t->rows(); ++r)
                     for (int c = 0; c < t->columns(); ++c) {
                         const QTextTableCell zelle = t->cellAt(r, c);
                         for (QTextBlock b = zelle.firstCursorPosition().block();
                              b.isValid() && b.position() <= zelle.lastCursorPosition().position(); b = b.next()) {
                             g.dok->documentLayout()->blockBoundingRect(b);
                             const QTextLayout *l = b.layout();
                             const QString text = b.text();
                             for (int i = 0; l && i + 1 < l->lineCount(); ++i) {
                                 const int ende = l->lineAt(i).textStart() + l->lineAt(i).textLength();
                                 if (ende <= 0 || ende >= text.size())
                                     continue;
                                 if (text.at(ende - 1).isLetterOrNumber() && text.at(ende).isLetterOrNumber())
                                     return text.left(ende) + QStringLiteral(" / ") + text.mid(ende);
                             }
                         }
                     }
             return QString();
         }},
        // Keine Tabellenzeile steht auf zwei Seiten (ausser sie ist hoeher
        // als eine Seite)
        {"Zeile nicht geteilt", [](const Gelesen &g) {
             if (!g.seiten)
                 return QString();
             const qreal h = g.dok->pageSize().height();
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 0; r < t->rows(); ++r) {
                     qreal o, u;
                     const QString zeile = zeilenText(g.dok, t, r, &o, &u);
                     if (u > o && u - o < 0.9 * h && int(o / h) != int((u - 1.0) / h))
                         return QStringLiteral("Seite %1/%2: ").arg(int(o / h) + 1).arg(int((u - 1.0) / h) + 1) + zeile;
                 }
             return QString();
         }},
    };
    return liste;
}


} // namespace

// Wie der Ausdruck gesetzt wird: auf A4-Seiten mit Kopf und Fuss (Nachweise,
// Listen), als Protokoll auf seiner A4-Seite, als Vordruck der Bauaufsicht
enum Satz { Seiten, Protokoll, Formular };

// Die Regeln, gegen die der Ausdruck verstoesst, je "Regel: Stelle"; leer,
// wenn er alle einhaelt. auslassen nennt Regeln, die fuer ihn nicht gelten.
inline QStringList verstoesse(const QString &html, Satz satz,
                              const std::function<bool(const char *)> &auslassen = {})
{
    SeitenLayout layout;
    QTextDocument dok;
    if (satz == Seiten) {
        // Gelesen wie in Seitenansicht, Druck und PDF: aus der Datei ueber
        // das Seitenlayout (Schrift, Umbruch nur zwischen Woertern)
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("ausdruck.html"));
        QFile f(datei);
        if (!ordner.isValid() || !f.open(QIODevice::WriteOnly) || f.write(html.toUtf8()) < 0)
            return {QStringLiteral("Ausdruck nicht geschrieben: %1").arg(datei)};
        f.close();
        QImage a4(794, 1123, QImage::Format_RGB32);
        a4.setDotsPerMeterX(qRound(96 / 0.0254));
        a4.setDotsPerMeterY(qRound(96 / 0.0254));
        const QRect r = layout.seitenRect(&a4);
        if (!layout.ladeHtml(&dok, datei, QSizeF(r.width(), r.height())))
            return {QStringLiteral("Ausdruck nicht gelesen: %1").arg(datei)};
        SeitenLayout::seitenEinrichten(&dok, QSizeF(r.width(), r.height()));
    } else {
        // Umbruch wie beim Drucken der Protokolle und Vordrucke: nur
        // zwischen Woertern
        SeitenLayout::nurZwischenWoertern(&dok);
        dok.setHtml(html);
        dok.setDefaultFont(layout.schrift);
        // Protokoll und Vordruck fuellen ihre A4-Seite: 21 cm ohne 1,2 cm
        // Rand je Seite
        dok.setTextWidth(96.0 * (21.0 - 2.4) / 2.54);
    }
    Gelesen g;
    g.html = html;
    g.dok = &dok;
    g.text = dok.toPlainText();
    g.text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    g.seiten = satz == Seiten;
    g.formular = satz == Formular;
    QStringList fehler;
    for (const auto &regel : regeln()) {
        if (auslassen && auslassen(regel.first))
            continue;
        const QString stelle = regel.second(g);
        if (!stelle.isEmpty())
            fehler << QStringLiteral("%1: %2").arg(QString::fromUtf8(regel.first), stelle);
    }
    return fehler;
}

} // namespace AusdruckRegeln

#endif // AUSDRUCKREGELN_H
