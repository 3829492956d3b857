#ifndef AUSDRUCKREGELN_H
#define AUSDRUCKREGELN_H

// Die Regeln, die jeder Ausdruck einhaelt, so wie Qt ihn druckt: von
// tst_ausdruck fuer Nachweise, Listen und Protokolle, von tst_formulare fuer
// die Formulare der Bauaufsicht benutzt.
#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTextTable>

#include <cmath>
#include <functional>

#include "ausdruck/protokollvorlage.h"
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
    bool protokoll = false;  // ein Protokoll oder Vertrag, Seite fuer Seite gedruckt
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

// Wo der gesetzte Absatz b seine Zeilen bricht: je Umbruch die Stelle im
// Text des Absatzes, an der die naechste Zeile beginnt
QList<int> umbrueche(const QTextDocument *dok, const QTextBlock &b)
{
    dok->documentLayout()->blockBoundingRect(b);
    QList<int> stellen;
    const QTextLayout *l = b.layout();
    for (int i = 0; l && i + 1 < l->lineCount(); ++i) {
        const int ende = l->lineAt(i).textStart() + l->lineAt(i).textLength();
        if (ende > 0 && ende < b.text().size())
            stellen << ende;
    }
    return stellen;
}

// Ein Urteil in Worten; "nicht nachgewiesen" steht, wo ein Vergleich keine
// Zahl hat ("–"), weil ein Bedarf nicht berechnet ist, "nicht berechnet" in
// einer Liste, wo die Rechnung mit einer Feuerstaette stehen blieb
const QRegularExpression urteilWort(QStringLiteral("erfüllt|zulässig|nicht nachgewiesen|nicht berechnet"));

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
        // Jede Zahl ab 1000 in Tausendergruppen mit geschuetztem Leerzeichen,
        // in jedem Ausdruck gleich ("1 579 cm²", "Re = 12 793"). Keine Zahl
        // des Berichts sind Jahre (1900 bis 2099 ohne Einheit und Komma),
        // Postleitzahlen (vor dem Ort), Telefon- und Kennnummern (mit
        // fuehrender Null, nach einer Nummer, "Nr." oder "Prüfstelle"), Normen
        // ("DIN 4795", "EN 15544", "G 600"), Teile von Nummern und Datum
        // ("13384-1", "04/2010", "1703-CPR-2532", "14.12.2026") und
        // Nachkommastellen ("0,0015").
        {"Tausendergruppen", [](const Gelesen &g) {
             static const QRegularExpression lauf(QStringLiteral("(?<![\\d\\x{00A0}\\x{202F}])\\d{4,}(?!\\d)"));
             static const QRegularExpression nummer(QStringLiteral(
                 "(?:\\b(?:DIN|EN|ISO|VDI|DVGW|TRGI|G|Nr\\.?|Nummer|Kennnummer|Prüfstelle|TROL)|Tel\\.)"
                 "[\\s\\x{2029}\\x{00A0}]*$"));
             static const QRegularExpression ort(QStringLiteral("^ \\p{Lu}\\p{Ll}"));
             static const QRegularExpression einheit(QStringLiteral(
                 "^[ \\x{00A0}](?:mm|cm|m²|m³|m|kPa|Pa|kW|W|g/s|kg/h|kg|°C|K|l|J)(?![\\p{L}\\d])"));
             const QString &t = g.text;
             auto it = lauf.globalMatch(t);
             while (it.hasNext()) {
                 const QRegularExpressionMatch m = it.next();
                 const int a = m.capturedStart(), e = m.capturedEnd();
                 const QChar vor = a > 0 ? t.at(a - 1) : QChar(QLatin1Char(' '));
                 const QChar nach = e < t.size() ? t.at(e) : QChar(QLatin1Char(' '));
                 const QChar nach2 = e + 1 < t.size() ? t.at(e + 1) : QChar(QLatin1Char(' '));
                 if (vor.isLetterOrNumber() || QStringLiteral("_-./,:#+&").contains(vor) || nach.isLetter()
                     || nach == QLatin1Char('-') || nach == QLatin1Char('/')
                     || ((nach == QLatin1Char('.') || nach == QLatin1Char(':')) && nach2.isDigit()))
                     continue;
                 // fuehrende Null: Telefon- oder Kennnummer; mehr als zwoelf
                 // Stellen: ein Name (eine Zahl so gross schreibt ein Bericht
                 // mit Exponent)
                 if (m.captured(0).startsWith(QLatin1Char('0')) || m.capturedLength() > 12)
                     continue;
                 // ein Teil eines langen Worts, das der Satz mit einem
                 // breitenlosen Umbruch teilt (wo, haengt von der Schrift ab)
                 if (vor == QChar(0x200B) || nach == QChar(0x200B) || vor == QChar(0x00AD) || nach == QChar(0x00AD))
                     continue;
                 // die Fortsetzung einer Telefonnummer ("0761 123456")
                 if (a >= 2 && t.at(a - 2).isDigit() && vor == QLatin1Char(' '))
                     continue;
                 // was davor steht, auch in der Zelle davor
                 if (nummer.match(t.mid(qMax(0, a - 40), qMin(a, 40))).hasMatch())
                     continue;
                 const QString rest = t.mid(e, 16);
                 const bool wert = (nach == QLatin1Char(',') && nach2.isDigit()) || einheit.match(rest).hasMatch();
                 const int zahl = m.captured(0).toInt();
                 if (!wert && m.capturedLength() == 4 && zahl >= 1900 && zahl <= 2099)
                     continue;   // ein Jahr
                 if (!wert && m.capturedLength() <= 5 && ort.match(rest).hasMatch())
                     continue;   // eine Postleitzahl
                 return stelle(t, a);
             }
             return QString();
         }},
        // Kein Wert fehlt neben seinem Trenner ("Standort ," oder ", 15.12.")
        {"kein einsames Komma", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral("(^|\\n)\\s*,|,[ \\t]*(\\n|$)|,\\s*,")));
         }},
        // Jede Zeile eines Berichts hat ihre Bezeichnung: keine Zeile einer
        // Tabelle aus Bezeichnung und Wert steht mit ihrem Wert ("Länge
        // 0,36 m") neben einer leeren ersten Zelle (Listen und Baeume mit
        // mehr Spalten ruecken bewusst ein)
        {"keine Zeile ohne Bezeichnung", [](const Gelesen &g) {
             if (!g.seiten || g.protokoll)
                 return QString();
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 0; r < t->rows() && t->columns() == 2; ++r) {
                     const QTextTableCell erste = t->cellAt(r, 0);
                     if (erste.columnSpan() >= t->columns())
                         continue;
                     QTextCursor c(erste.firstCursorPosition());
                     c.setPosition(erste.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                     qreal o, u;
                     const QString zeile = zeilenText(g.dok, t, r, &o, &u);
                     if (c.selectedText().trimmed().isEmpty() && !zeile.isEmpty())
                         return zeile;
                 }
             return QString();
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
        // nie zwischen zwei Buchstaben oder Ziffern eines Wortes und nie in
        // einer Zahl nach ihrem Komma
        {"kein Wort geteilt", [](const Gelesen &g) {
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 0; r < t->rows(); ++r)
                     for (int c = 0; c < t->columns(); ++c) {
                         const QTextTableCell zelle = t->cellAt(r, c);
                         for (QTextBlock b = zelle.firstCursorPosition().block();
                              b.isValid() && b.position() <= zelle.lastCursorPosition().position(); b = b.next()) {
                             const QString text = b.text();
                             for (const int ende : umbrueche(g.dok, b)) {
                                 // auch keine Zahl nach ihrem Dezimalkomma ("2," / "5")
                                 const bool zahl = ende >= 2 && text.at(ende - 1) == QLatin1Char(',')
                                                   && text.at(ende - 2).isDigit() && text.at(ende).isDigit();
                                 if ((text.at(ende - 1).isLetterOrNumber() && text.at(ende).isLetterOrNumber()) || zahl)
                                     return text.left(ende) + QStringLiteral(" / ") + text.mid(ende);
                             }
                         }
                     }
             return QString();
         }},
        // Jede Zelle ist auch grau gedruckt lesbar: ihr Text hebt sich in
        // der Helligkeit von ihrer Farbe ab (schwarz auf Gruen oder Rot
        // verschwindet im Grau)
        {"Zelle im Grau lesbar", [](const Gelesen &g) {
             auto hell = [](const QColor &c) { return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0; };
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 0; r < t->rows(); ++r)
                     for (int c = 0; c < t->columns(); ++c) {
                         const QTextTableCell zelle = t->cellAt(r, c);
                         const QBrush grund = zelle.format().background();
                         if (grund.style() == Qt::NoBrush)
                             continue;
                         for (QTextBlock b = zelle.firstCursorPosition().block();
                              b.isValid() && b.position() <= zelle.lastCursorPosition().position(); b = b.next()) {
                             if (b.text().trimmed().isEmpty())
                                 continue;
                             const QTextBlock::iterator teil = b.begin();
                             const QBrush schrift =
                                 (teil.atEnd() ? b.charFormat() : teil.fragment().charFormat()).foreground();
                             const QColor farbe = schrift.style() == Qt::NoBrush ? QColor(Qt::black) : schrift.color();
                             if (std::fabs(hell(grund.color()) - hell(farbe)) < 0.5)
                                 return QStringLiteral("%1 auf %2").arg(b.text(), grund.color().name());
                         }
                     }
             return QString();
         }},
        // Keine Tabelle ragt ueber die Seite hinaus: ein Wort, das breiter
        // ist als seine Spalte, wird gebrochen oder kleiner gesetzt, nie
        // abgeschnitten (was rechts von der Seite stuende, fehlte im Druck)
        {"keine Tabelle breiter als die Seite", [](const Gelesen &g) {
             // die Seite ist so breit wie der Text des Dokuments; der Rahmen
             // einer ganz breiten Tabelle steht bis 2 px darueber (im Rand)
             const qreal rechts = g.dok->textWidth() + 3.0;
             for (QTextTable *t : tabellen(g.dok)) {
                 const QRectF r = g.dok->documentLayout()->frameBoundingRect(t);
                 if (r.right() > rechts) {
                     qreal o, u;
                     return QStringLiteral("%1 px breiter: ").arg(r.right() - rechts)
                            + zeilenText(g.dok, t, qMin(1, t->rows() - 1), &o, &u);
                 }
             }
             return QString();
         }},
        // Keine Zahl einer Liste jenseits dessen, was physikalisch sein kann:
        // ein Druck von 10 000 Pa und mehr (0,1 bar) oder eine Temperatur
        // ueber 2 000 °C ist kein Ergebnis, sondern eine Rechnung, die nicht
        // aufgegangen ist ("nicht berechnet")
        {"keine Zahl jenseits physikalischer Grenzen", [](const Gelesen &g) {
             static const QRegularExpression druck(QStringLiteral(
                 "([−-]?\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})+(?:,\\d+)?|[−-]?\\d+(?:,\\d+)?)\\s*Pa\\b"));
             static const QRegularExpression zahl(QStringLiteral("^[−-]?\\d+(?:,\\d+)?$"));
             auto wert = [](QString t) {
                 t.remove(QRegularExpression(QStringLiteral("[ \\x{00A0}\\x{202F}]")));
                 return t.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
             };
             for (const QTextTable *t : tabellen(g.dok)) {
                 // eine Liste: Kopf und Zeilen mit fuenf Spalten und mehr
                 if (t->rows() < 3 || t->columns() < 5)
                     continue;
                 // Einheit je Spalte aus der ersten Zeile
                 QVector<int> einheit(t->columns(), 0);   // 1 Pa, 2 °C oder K
                 for (int c = 0; c < t->columns(); ++c) {
                     const QString kopf = t->cellAt(0, c).firstCursorPosition().block().text();
                     einheit[c] = kopf.contains(QRegularExpression(QStringLiteral("\\bPa\\b"))) ? 1
                                  : kopf.contains(QStringLiteral("°C")) || kopf.endsWith(QLatin1String(" K")) ? 2 : 0;
                 }
                 for (int r = 1; r < t->rows(); ++r) {
                     qreal o, u;
                     const QString zeile = zeilenText(g.dok, t, r, &o, &u);
                     // Eine Zeile "nicht berechnet" darf im Grund nennen,
                     // was die Rechnung verlangte
                     auto it = druck.globalMatch(zeile);
                     while (it.hasNext() && !zeile.contains(QLatin1String("nicht berechnet")))
                         if (std::fabs(wert(it.next().captured(1))) >= 10000.0)
                             return zeile;
                     for (int c = 0; c < t->columns(); ++c) {
                         const QString zelle = t->cellAt(r, c).firstCursorPosition().block().text().trimmed();
                         if (einheit.at(c) == 0 || !zahl.match(zelle).hasMatch())
                             continue;
                         const double x = std::fabs(wert(zelle));
                         if ((einheit.at(c) == 1 && x >= 10000.0) || (einheit.at(c) == 2 && x > 2000.0))
                             return zeile;
                     }
                 }
             }
             return QString();
         }},
        // Keine Unterschrift allein auf ihrer Seite: die Seite mit den
        // Unterschriften eines Protokolls oder Vertrags haelt auch etwas von
        // dem, was sie unterschreiben, nicht nur den Schluss ab dem Anker
        // "schluss" (Hinweise, letzter Paragraph)
        {"Unterschrift nicht allein", [](const Gelesen &g) {
             if (!g.seiten || !g.protokoll)
                 return QString();
             const qreal h = g.dok->pageSize().height();
             QAbstractTextDocumentLayout *layout = g.dok->documentLayout();
             auto oben = [layout](const QTextBlock &b) {
                 qreal y = layout->blockBoundingRect(b).top();
                 if (b.layout() && b.layout()->lineCount() > 0)
                     y += b.layout()->lineAt(0).y();
                 return y;
             };
             QTextBlock schluss, unterschrift;
             for (QTextBlock b = g.dok->begin(); b.isValid() && !unterschrift.isValid(); b = b.next()) {
                 for (auto it = b.begin(); !it.atEnd() && !schluss.isValid(); ++it)
                     if (it.fragment().charFormat().anchorNames().contains(QStringLiteral("schluss")))
                         schluss = b;
                 if (b.text().contains(QLatin1String("Unterschrift")))
                     unterschrift = b;
             }
             if (!unterschrift.isValid() || !(h > 0.0))
                 return QString();
             const int seite = int(oben(unterschrift) / h);
             if (seite == 0)
                 return QString();
             // Der Schluss beginnt am Anker, ohne ihn mit der Tabelle der
             // Unterschrift
             QTextBlock anfang = schluss.isValid() ? schluss : unterschrift;
             if (!schluss.isValid())
                 if (const QTextTable *t = QTextCursor(unterschrift).currentTable())
                     anfang = g.dok->findBlock(t->firstPosition());
             for (QTextBlock b = g.dok->begin(); b.isValid() && b.position() < anfang.position(); b = b.next())
                 if (!b.text().trimmed().isEmpty() && int(oben(b) / h) == seite)
                     return QString();
             return QStringLiteral("Seite %1: ").arg(seite + 1) + anfang.text().left(60) + QStringLiteral(" … ")
                    + unterschrift.text().left(60);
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
// Listen), als Protokoll auf seiner A4-Seite (Erklaerung, Auftrag), als
// Protokoll Seite fuer Seite (Wartung, Abnahme), als Vordruck der
// Bauaufsicht
enum Satz { Seiten, Protokoll, ProtokollSeiten, Formular };

// Die Regeln, gegen die der Ausdruck verstoesst, je "Regel: Stelle"; leer,
// wenn er alle einhaelt. auslassen nennt Regeln, die fuer ihn nicht gelten.
// Was ein Leser Zeile fuer Zeile liest: jede Tabellenzeile (ihre Zellen mit
// Leerzeichen) und jeder Absatz ausserhalb von Tabellen, Leerraum
// zusammengefasst
inline QStringList leseZeilen(const QTextDocument *dok)
{
    QStringList zeilen;
    QSet<const QTextTable *> gelesen;
    for (QTextBlock b = dok->begin(); b.isValid(); b = b.next()) {
        const QTextTable *t = QTextCursor(b).currentTable();
        if (!t) {
            QString text = b.text();
            text.replace(QChar(QChar::Nbsp), QLatin1Char(' ')).replace(QChar(0x00AD), QString());
            if (!text.trimmed().isEmpty())
                zeilen << text.simplified();
            continue;
        }
        if (gelesen.contains(t))
            continue;
        gelesen.insert(t);
        for (int r = 0; r < t->rows(); ++r) {
            qreal o, u;
            QString zeile = zeilenText(dok, t, r, &o, &u);
            zeile.replace(QChar(QChar::Nbsp), QLatin1Char(' ')).replace(QChar(0x00AD), QString());
            if (!zeile.trimmed().isEmpty())
                zeilen << zeile.simplified();
        }
    }
    return zeilen;
}

// Regeln fuer Summen, Koepfe und Einheiten: jede Summe aus den gedruckten
// Teilen nachzurechnen, jede Zahl mit dem Foerderdruck des Rauchsaugers so
// genannt, jede Einheit auch im Textauszug des PDF getrennt
inline const QList<QPair<const char *, std::function<QString(const Gelesen &)>>> &regelnSummenKoepfeEinheiten()
{
    static const QList<QPair<const char *, std::function<QString(const Gelesen &)>>> liste = {
        // "17,08 Pa + 2,10 Pa + 4,00 Pa = 23,19 Pa": die Teile mit den
        // Nachkommastellen der Summe, und sie ergeben die Summe (jede Zahl
        // auf ihre letzte Stelle gerundet)
        {"Summe aus ihren Teilen", [](const Gelesen &g) {
             static const QRegularExpression kette(QStringLiteral(
                 "([−-]?\\d+(?:,\\d+)?) (Pa|K)((?: [+−-] \\d+(?:,\\d+)? \\2)+) = ([−-]?\\d+(?:,\\d+)?) \\2(?![\\w²³/])"));
             static const QRegularExpression glied(QStringLiteral(" ([+−-]) (\\d+(?:,\\d+)?) "));
             auto wert = [](QString t) {
                 return t.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
             };
             auto stellen = [](const QString &t) { const int k = t.indexOf(QLatin1Char(',')); return k < 0 ? 0 : t.size() - k - 1; };
             auto it = kette.globalMatch(g.text);
             while (it.hasNext()) {
                 const QRegularExpressionMatch m = it.next();
                 const QString summe = m.captured(4);
                 const int n = stellen(summe);
                 QStringList teile{m.captured(1)};
                 double s = wert(m.captured(1));
                 auto git = glied.globalMatch(m.captured(3) + QLatin1Char(' '));
                 while (git.hasNext()) {
                     const QRegularExpressionMatch t = git.next();
                     teile << t.captured(2);
                     s += (t.captured(1) == QLatin1String("+") ? 1.0 : -1.0) * wert(t.captured(2));
                 }
                 for (const QString &t : qAsConst(teile))
                     if (stellen(t) != n)
                         return QStringLiteral("%1 (Teil %2 mit anderen Nachkommastellen als die Summe)").arg(m.captured(0), t);
                 if (std::fabs(s - wert(summe)) > (teile.size() + 1) * 0.5 * std::pow(10.0, -n) + 1e-9)
                     return QStringLiteral("%1 (die Teile ergeben %2)").arg(m.captured(0)).arg(s);
             }
             return QString();
         }},
        // Ein Gesamtwert nennt seine Teile: "Notwendiger Förderdruck (gesamt)
        // = Züge − Förderdruck des Feuerraums 23,83 Pa − 6,61 Pa = 17,22 Pa"
        {"Gesamtwert mit Teilen", [](const Gelesen &g) {
             static const QRegularExpression gesamt(QStringLiteral("\\(gesamt\\)[^\\n]*\\d Pa"));
             for (const QString &z : leseZeilen(g.dok))
                 if (z.contains(gesamt) && !z.contains(QStringLiteral(" = ")))
                     return z;
             return QString();
         }},
        // Eine Zeile, in der eine Druckbedingung nur mit dem Rauchsauger
        // haelt: jede Zahl der Druckspalten sagt, was sie haelt ("PZ + PV −
        // PZe: 0,39", "PZ − PB: 12,00"), und jede Bedingung mit P_V steht so
        // auch in der Bemerkung
        {"Anteil des Rauchsaugers genannt", [](const Gelesen &g) {
             static const QRegularExpression druckKopf(QStringLiteral("^P[ZB]"));
             static const QRegularExpression mitName(QStringLiteral("^[A-Za-z][^:\\d]*: \\S"));
             static const QRegularExpression saugerName(QStringLiteral("PZ \\+ PV(?: − PDK)? − P(?:Ze|B)"));
             for (const QTextTable *t : tabellen(g.dok)) {
                 if (t->rows() < 2)
                     continue;
                 QList<int> spalten;
                 for (int c = 0; c < t->columns(); ++c) {
                     const QString kopf = t->cellAt(0, c).firstCursorPosition().block().text().simplified();
                     if (kopf.contains(druckKopf) && kopf.contains(QStringLiteral(" − ")))
                         spalten << c;
                 }
                 if (spalten.isEmpty())
                     continue;
                 for (int r = 1; r < t->rows(); ++r) {
                     QStringList zellen;
                     for (int c = 0; c < t->columns(); ++c) {
                         const QTextTableCell zelle = t->cellAt(r, c);
                         QTextCursor k(const_cast<QTextDocument *>(g.dok));
                         k.setPosition(zelle.firstCursorPosition().position());
                         k.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                         zellen << k.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                                       .replace(QChar::LineSeparator, QLatin1Char('\n'));
                     }
                     const QString zeile = zellen.join(QLatin1Char(' '));
                     if (!zeile.contains(QStringLiteral("mit Rauchsauger"), Qt::CaseInsensitive))
                         continue;
                     QString bemerkung;
                     for (int c = 0; c < zellen.size(); ++c)
                         if (!spalten.contains(c))
                             bemerkung += zellen.at(c) + QLatin1Char(' ');
                     for (int c : qAsConst(spalten))
                         for (const QString &z : zellen.at(c).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                             if (!z.contains(mitName))
                                 return QStringLiteral("ohne Namen: ") + z + QStringLiteral(" in ") + zeile.simplified();
                             const QRegularExpressionMatch m = saugerName.match(z);
                             if (m.hasMatch() && !bemerkung.contains(m.captured(0)))
                                 return QStringLiteral("nicht in der Bemerkung: ") + m.captured(0) + QStringLiteral(" in ")
                                        + zeile.simplified();
                         }
                     auto b = saugerName.globalMatch(bemerkung);
                     while (b.hasNext()) {
                         const QString name = b.next().captured(0);
                         bool steht = false;
                         for (int c : qAsConst(spalten))
                             steht = steht || zellen.at(c).contains(name + QLatin1Char(':'));
                         if (!steht)
                             return QStringLiteral("keine Zahl zu ") + name + QStringLiteral(" in ") + zeile.simplified();
                     }
                 }
             }
             return QString();
         }},
        // Eine Zeile im Ueberdruck ("PZOe − PZO: −70,34") nennt den
        // hoechsten zulaessigen Ueberdruck P_ZOe und den Ueberdruck P_ZO,
        // nie Zug und notwendigen Foerderdruck
        {"Überdruck mit seinen Zeichen", [](const Gelesen &g) {
             static const QRegularExpression unterdruckWorte(
                 QStringLiteral("\\bZug [−-]?\\d|notwendiger Förderdruck [−-]?\\d"));
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 1; r < t->rows(); ++r) {
                     qreal o, u;
                     const QString zeile = zeilenText(g.dok, t, r, &o, &u);
                     if (zeile.contains(QStringLiteral("PZOe − PZO: ")) && zeile.contains(unterdruckWorte))
                         return zeile;
                 }
             return QString();
         }},
        // Eine Zelle, die nur eine einstellige Zahl mit einer Einheit aus
        // einem Buchstaben haelt ("8 m", "8 m / 8 m"), liest der Textauszug
        // eines PDF (pdftotext) als ein Wort: "8m"
        {"Einheit im PDF-Text getrennt", [](const Gelesen &g) {
             // die Nachweise und Listen; die Protokolle und Vordrucke setzen ihre Zellen selbst
             if (!g.seiten || g.protokoll)
                 return QString();
             static const QRegularExpression kurz(QStringLiteral("^(?:[−-]?\\d [A-Za-z](?: / |$))+$"));
             for (const QTextTable *t : tabellen(g.dok))
                 for (int r = 0; r < t->rows(); ++r)
                     for (int c = 0; c < t->columns(); ++c) {
                         const QTextTableCell zelle = t->cellAt(r, c);
                         QTextCursor k(const_cast<QTextDocument *>(g.dok));
                         k.setPosition(zelle.firstCursorPosition().position());
                         k.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                         const QString text = k.selectedText().replace(QChar(QChar::Nbsp), QLatin1Char(' ')).simplified();
                         if (text.contains(kurz))
                             return text;
                     }
             return QString();
         }},
    };
    return liste;
}

// Was eine Zahl in einer Zeile ist und was eine Einheit dahinter (fuer die
// Regeln zu Zahlen und Beiwerten)
inline double kommaZahl(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("[ \\x{00A0}\\x{202F}]")));
    return t.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

inline int nachkommastellen(const QString &t)
{
    const int k = t.indexOf(QLatin1Char(','));
    return k < 0 ? 0 : t.size() - k - 1;
}

// Regeln fuer Zahlen und Beiwerte: jede Summe der Widerstandsbeiwerte aus
// den Beiwerten, die daneben stehen, jede Zahl bei ihrer Einheit und ganz
// auf einer Zeile, kein Pluszeichen an einer Zahl, und der Vordruck kreuzt
// "entspricht dem Querschnitt des Abgasstutzens" nur an, wo seine Zahlen es
// sagen
inline const QList<QPair<const char *, std::function<QString(const Gelesen &)>>> &regelnZahlenUndBeiwerte()
{
    static const QList<QPair<const char *, std::function<QString(const Gelesen &)>>> liste = {
        // "Einzelwiderstände (Widerstandsbeiwert ζ) Bogen 90° (0,4);
        // Einführungswiderstand (1,57)" und darunter "Summe der
        // Widerstandsbeiwerte Σζ 1,97" (beim Heizgasrohr "Einzelwiderstände
        // (Summe ζ 0,8) …"): die Summe aus den genannten Beiwerten, jeder
        // auf seine letzte Stelle gerundet; "Keine" ist 0
        {"Σζ aus den genannten Beiwerten", [](const Gelesen &g) {
             static const QRegularExpression beiwert(QStringLiteral("\\(([−-]?\\d+(?:,\\d+)?)\\)"));
             static const QRegularExpression hgr(QStringLiteral("^Einzelwiderstände \\(Summe ζ ([−-]?\\d+(?:,\\d+)?)\\) (.*)$"));
             const QString kopf = QStringLiteral("Einzelwiderstände (Widerstandsbeiwert ζ) ");
             const QString summeKopf = QStringLiteral("Summe der Widerstandsbeiwerte Σζ ");
             const QStringList z = leseZeilen(g.dok);
             for (int i = 0; i < z.size(); ++i) {
                 QString liste, summe;
                 const QRegularExpressionMatch m = hgr.match(z.at(i));
                 if (z.at(i).startsWith(kopf) && i + 1 < z.size() && z.at(i + 1).startsWith(summeKopf)) {
                     liste = z.at(i).mid(kopf.size());
                     summe = z.at(i + 1).mid(summeKopf.size()).trimmed();
                 } else if (m.hasMatch()) {
                     liste = m.captured(2);
                     summe = m.captured(1);
                 } else {
                     continue;
                 }
                 double s = 0.0, toleranz = 0.5 * std::pow(10.0, -nachkommastellen(summe)) + 1e-9;
                 auto it = beiwert.globalMatch(liste);
                 while (it.hasNext()) {
                     const QString b = it.next().captured(1);
                     s += kommaZahl(b);
                     toleranz += 0.5 * std::pow(10.0, -nachkommastellen(b));
                 }
                 if (std::fabs(s - kommaZahl(summe)) > toleranz)
                     return QStringLiteral("%1 / Σζ %2 (die Beiwerte ergeben %3)").arg(liste, summe).arg(s);
             }
             return QString();
         }},
        // Keine Zeile bricht zwischen einer Zahl und ihrer Einheit ("= 9,83"
        // / "Pa") und keine in einer Zahl an ihrer Tausendergruppe ("999" /
        // "999,99 m")
        {"Zahl bei ihrer Einheit", [](const Gelesen &g) {
             static const QRegularExpression zahlEnde(QStringLiteral("(?<![\\p{L}\\d,_])[−-]?\\d+(?:,\\d+)?$"));
             static const QRegularExpression einheitAnfang(QStringLiteral(
                 "^(?:mm|cm|m²|m³|m|kPa|Pa|kW|W|g/s|kg/h|kg|°C|K|%|l)(?![\\p{L}\\d])"));
             static const QRegularExpression gruppeEnde(QStringLiteral("(?<![\\p{L}\\d,_])\\d{1,3}$"));
             static const QRegularExpression gruppeAnfang(QStringLiteral(
                 "^\\d{3}(?:[ \\x{00A0}]\\d{3})*(?:,\\d+)?(?:[ \\x{00A0}](?:mm|cm|m|Pa|kW|W|°C|K|%)(?![\\p{L}\\d])|[,;.)]|$)"));
             auto ohneRand = [](QString t, bool vorn) {
                 while (!t.isEmpty() && (vorn ? t.at(0) : t.at(t.size() - 1)).isSpace()) {
                     if (vorn)
                         t.remove(0, 1);
                     else
                         t.chop(1);
                 }
                 return t;
             };
             for (QTextBlock b = g.dok->begin(); b.isValid(); b = b.next()) {
                 const QString text = b.text();
                 for (const int ende : umbrueche(g.dok, b)) {
                     const QString vor = ohneRand(text.left(ende), false);
                     const QString nach = ohneRand(text.mid(ende), true);
                     if ((vor.contains(zahlEnde) && nach.contains(einheitAnfang))
                         || (vor.contains(gruppeEnde) && nach.contains(gruppeAnfang)))
                         return vor.right(40) + QStringLiteral(" / ") + nach.left(40);
                 }
             }
             return QString();
         }},
        // Eine Luftbilanz gegen einen Bedarf von 0 m³/h ("14,5 m³/h ≥ 0
        // m³/h: erfüllt") hat den Bedarf der Feuerstaette nicht: sie weist
        // nichts nach, und ihr Vergleich und der Bedarf von 0 m³/h stehen
        // nicht da, auch nicht neben "nicht nachgewiesen"
        {"Luftbilanz ohne Bedarf", [](const Gelesen &g) {
             static const QRegularExpression ohneBedarf(
                 QStringLiteral("m³/h ≥ 0 m³/h|Verbrennungsluftbedarf der Feuerstätte:? 0 m³/h"));
             for (const QString &z : leseZeilen(g.dok))
                 if (z.contains(ohneBedarf))
                     return z;
             return QString();
         }},
        // Zwischen zwei Schichten "Edelstahl + 34,4 mm", nie "Edelstahl
        // +34,4 mm": ein Plus an einer Zahl ist ein Vorzeichen
        {"kein Plus an einer Zahl", [](const Gelesen &g) {
             return ersterTreffer(g.text, QRegularExpression(QStringLiteral("[\\p{L})] \\+\\d")));
         }},
        // Der Vordruck kreuzt "entspricht dem Querschnitt des Abgasstutzens"
        // nur an, wenn der lichte Durchmesser des Stutzens, den er druckt,
        // der des Verbindungsstuecks ist (rund d, eckig 2ab/(a + b))
        {"Abgasstutzen wie Verbindungsstück", [](const Gelesen &g) {
             if (!g.formular)
                 return QString();
             const QString text = leseZeilen(g.dok).join(QLatin1Char('\n'));
             if (!text.contains(QStringLiteral("☒ entspricht dem Querschnitt des Abgasstutzens")))
                 return QString();
             const QString zahl = QStringLiteral("(\\d+(?:,\\d+)?)");
             const QRegularExpressionMatch st = QRegularExpression(
                 QStringLiteral("Lichter Durchmesser des Abgasstutzens ") + zahl + QStringLiteral(" mm")).match(text);
             const QRegularExpressionMatch rund = QRegularExpression(
                 QStringLiteral("Lichte Weite/Durchmesser rund ") + zahl + QStringLiteral(" cm")).match(text);
             const QRegularExpressionMatch eckig = QRegularExpression(
                 QStringLiteral("eckig ") + zahl + QStringLiteral(" x ") + zahl + QStringLiteral(" cm")).match(text);
             double vs = -1.0;
             if (rund.hasMatch())
                 vs = 10.0 * kommaZahl(rund.captured(1));
             else if (eckig.hasMatch()) {
                 const double a = kommaZahl(eckig.captured(1)), b = kommaZahl(eckig.captured(2));
                 vs = a + b > 0 ? 10.0 * 2.0 * a * b / (a + b) : -1.0;
             }
             const QString stelle = QStringLiteral("Stutzen %1 mm, Verbindungsstück %2")
                                        .arg(st.captured(1), rund.hasMatch() ? rund.captured(0) : eckig.captured(0));
             if (!st.hasMatch() || vs < 0 || std::fabs(vs - kommaZahl(st.captured(1))) > 0.5 + 0.05 + 1e-9)
                 return stelle;
             return QString();
         }},
    };
    return liste;
}

inline QStringList verstoesse(const QString &html, Satz satz,
                              const std::function<bool(const char *)> &auslassen = {},
                              QStringList *gelesen = nullptr)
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
    } else if (satz == ProtokollSeiten) {
        // Wie ProtokollVorlage::seitenweise sie druckt: Druckschrift, A4
        // ohne die Raender des Dialogs (links 15, rechts 12, oben und unten
        // 15 mm) bei 96 dpi, Seiten eingerichtet wie jeder Ausdruck
        SeitenLayout::nurZwischenWoertern(&dok);
        dok.setDefaultFont(ProtokollVorlage::druckSchrift());
        dok.setHtml(html);
        SeitenLayout::seitenEinrichten(&dok, QSizeF(96.0 * (210.0 - 27.0) / 25.4, 96.0 * (297.0 - 30.0) / 25.4));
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
    g.seiten = satz == Seiten || satz == ProtokollSeiten;
    g.formular = satz == Formular;
    g.protokoll = satz == ProtokollSeiten;
    if (gelesen)
        *gelesen = leseZeilen(&dok);
    QStringList fehler;
    for (const auto &regel : regeln() + regelnSummenKoepfeEinheiten() + regelnZahlenUndBeiwerte()) {
        if (auslassen && auslassen(regel.first))
            continue;
        const QString stelle = regel.second(g);
        if (!stelle.isEmpty())
            fehler << QStringLiteral("%1: %2").arg(QString::fromUtf8(regel.first), stelle);
    }
    return fehler;
}

// Regeln ueber die Ausdrucke eines Projekts zusammen, je Art die gelesenen
// Zeilen (leseZeilen): "kurz" und "anbauwand" (die Nachweise), die
// bestaetigenden Dokumente "erklaerung", "auftrag", "abnahme", "anlage7",
// "anlage5" und jedes andere. Je Verstoss "Regel: Stelle"; leer, wenn alle
// gelten.
// - Ein Nachweis, den ein Nachweis-Ausdruck verfehlt ("NICHT erfüllt",
//   "nicht nachgewiesen", "wärmer als zulässig", ein System "nicht
//   geeignet" mit Kennzeichnung und Gruenden), steht in jedem
//   bestaetigenden Dokument; ohne verfehlten Nachweis nennt keines einen.
//   Jede verfehlte Bedingung der Abgasanlage steht dort mit ihrer Zahl aus
//   dem Kurzausdruck ("Tirb − Tg (Taupunkt) = −1,2 K < 0").
// - Haelt die Druckbedingung nur mit dem Rauchsauger, nennt jedes
//   bestaetigende Dokument ihn mit Hersteller und Typ, mit dem Wert der
//   Bedingung mit Sauger und dem ohne ihn (P_Z − P_Ze aus den gedruckten P_Z
//   und P_Ze des Kurzausdrucks, beide auf 0,01 Pa gerundet).
// - Eine Nennwaermeleistung je Feuerstaette: jede Zahl, die ein Dokument als
//   Nennwaermeleistung (der Feuerstaette, des Ofens, Gesamt-) oder mit dem
//   Zeichen QN nennt, ist dieselbe; die des Heizeinsatzes allein ist eine
//   andere Groesse und heisst so, mit eigenem Zeichen. Dieselbe Zahl teilt
//   jedes Verhaeltnis je kW: die spez. Raumgroesse ("37,8 m³ / 35 kW") und
//   das Raumvolumen des Schutzziels 1 ("35 m³ notw.", 1 m³ je kW, wo keine
//   weitere Feuerstaette im Verbund steht). Nennt "nennleistung" die
//   Nennwaermeleistung der Projektdatei (beim Geraet aus der Datenbank die
//   der Volllast), ist es diese, in jedem Betriebsfall.
// - Rechnet der Kurzausdruck die Teillast ("Berechneter Betriebsfall
//   Teillast"), nennt er ihre Leistung als kleinste Waermeleistung ("Kleinste
//   Wärmeleistung (Teillast) 8,8 kW", kleiner als die Nennwaermeleistung), und
//   Lang-, Erklaerung, Anlage 7 und Anlage 5 nennen sie ebenso.
inline QStringList projektVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    const QStringList kurz = texte.value(QStringLiteral("kurz"));
    bool abgas = false, luft = false, wand = false;
    QString sauger;
    // Die verfehlten Bedingungen der Abgasanlage: je eine Zeile der
    // Ergebnistabelle mit Art, Zeichen und Zahl
    static const QRegularExpression bedingungZeile(QStringLiteral(
        "^(Druckbedingung|Temperaturbedingung)(.*?) ≥ 0.*?([−-]?\\d+(?:,\\d+)?) (Pa|K) NICHT erfüllt$"));
    QList<QRegularExpression> verfehlt;
    QStringList verfehltText;
    // Ein System, das nach seiner Kennzeichnung nicht taugt: Teil und System
    // mit Kennzeichnung, dann die Gruende
    static const QRegularExpression systemZeile(QStringLiteral(
        "^Eignung nach der Kennzeichnung \\(DIN EN 1443\\), ([^()]*\\([^()]*\\)) (.*) nicht geeignet$"));
    QStringList systeme;
    auto zahlWert = [](QString t) {
        return t.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const QString zahlMuster = QStringLiteral("([−-]?\\d+(?:,\\d+)?)");
    double pz = qQNaN(), pze = qQNaN();
    QString mitSaugerZahl;
    for (const QString &z : kurz) {
        if ((z.startsWith(QLatin1String("Druckbedingung")) || z.startsWith(QLatin1String("Temperaturbedingung")))
            && z.endsWith(QStringLiteral("NICHT erfüllt")))
            abgas = true;
        const QRegularExpressionMatch m = bedingungZeile.match(z);
        if (m.hasMatch()) {
            const QString zahl = QRegularExpression::escape(m.captured(3) + QLatin1Char(' ') + m.captured(4));
            if (m.captured(1) == QLatin1String("Temperaturbedingung")) {
                const QString zeichen = m.captured(2).contains(QLatin1String("Tirb")) ? QStringLiteral("Tirb")
                                                                                       : QStringLiteral("Tiob");
                verfehlt << QRegularExpression(QStringLiteral("Temperaturbedingung %1 − Tg \\([^)]*\\) = %2 < 0")
                                                   .arg(zeichen, zahl));
            } else {
                verfehlt << QRegularExpression(QStringLiteral("Druckbedingung[^;=]* = %1 < 0").arg(zahl));
            }
            verfehltText << z;
        }
        if (z.startsWith(QLatin1String("Verbrennungsluft ("))
            && (z.endsWith(QStringLiteral("NICHT erfüllt")) || z.endsWith(QLatin1String("nicht nachgewiesen"))))
            luft = true;
        const QRegularExpressionMatch e = systemZeile.match(z);
        if (e.hasMatch())
            systeme << e.captured(1) + QStringLiteral(" nicht geeignet: ") + e.captured(2);
        if (z.startsWith(QLatin1String("Hersteller und Typ ")))
            sauger = z.mid(19).simplified();
        QRegularExpressionMatch w =
            QRegularExpression(QStringLiteral("^Unterdruck \\(Zug\\) an der Abgaseinführung PZ ") + zahlMuster
                               + QStringLiteral(" Pa$")).match(z);
        if (w.hasMatch())
            pz = zahlWert(w.captured(1));
        w = QRegularExpression(QStringLiteral("^Notwendiger Unterdruck an der Abgaseinführung PZe ") + zahlMuster
                               + QStringLiteral(" Pa$")).match(z);
        if (w.hasMatch())
            pze = zahlWert(w.captured(1));
        w = QRegularExpression(QStringLiteral("^Druckbedingung mit Rauchsauger .* ≥ 0 ") + zahlMuster
                               + QStringLiteral(" Pa erfüllt mit Rauchsauger$")).match(z);
        if (w.hasMatch())
            mitSaugerZahl = w.captured(1);
    }
    const bool mitSauger = kurz.join(QLatin1Char('\n')).contains(QStringLiteral("erfüllt mit Rauchsauger"));
    for (const QString &z : texte.value(QStringLiteral("anbauwand")))
        if (z.contains(QStringLiteral("wärmer als zulässig")))
            wand = true;
    const QRegularExpression abgasSatz(QStringLiteral("Abgasanlage[^.]*NICHT erfüllt"));
    const QRegularExpression luftSatz(QStringLiteral("Verbrennungsluftversorgung \\([^)]*\\) (NICHT erfüllt|nicht nachgewiesen)"));
    const QRegularExpression wandSatz(QStringLiteral("Anbauwand[^.]*NICHT zulässig"));
    const QRegularExpression saugerSatz(QStringLiteral("nur mit dem Rauchsauger (.*) erfüllt: [^=]* = ") + zahlMuster
                                        + QStringLiteral(" Pa \\(ohne Rauchsauger PZ − PZe = ") + zahlMuster
                                        + QStringLiteral(" Pa\\)"));
    for (const char *art : {"erklaerung", "auftrag", "abnahme", "anlage7", "anlage5"}) {
        const QString name = QString::fromLatin1(art);
        if (!texte.contains(name))
            continue;
        const QString text = texte.value(name).join(QLatin1Char(' '));
        const QString regel = QStringLiteral("Bestätigung neben verfehltem Nachweis (%1): ").arg(name);
        if (abgas && !text.contains(abgasSatz))
            fehler << regel + QStringLiteral("Abgasanlage nicht genannt");
        for (int i = 0; i < verfehlt.size(); ++i)
            if (abgas && text.contains(abgasSatz) && !text.contains(verfehlt.at(i)))
                fehler << regel + QStringLiteral("Bedingung fehlt: ") + verfehltText.at(i);
        if (luft && !text.contains(luftSatz))
            fehler << regel + QStringLiteral("Verbrennungsluft nicht genannt");
        if (wand && !text.contains(wandSatz))
            fehler << regel + QStringLiteral("Anbauwand nicht genannt");
        for (const QString &satz : qAsConst(systeme))
            if (!text.contains(satz))
                fehler << regel + QStringLiteral("System nicht genannt: ") + satz;
        // Eine Rechnung, die stehen bleibt ("konsole"), nennt nichtGefuehrtVerstoesse
        const bool gerechnet = texte.value(QStringLiteral("konsole")).value(0) != QLatin1String("Fehler in Projekt");
        if (!abgas && !luft && !wand && systeme.isEmpty() && gerechnet && text.contains(QLatin1String("NICHT erbracht")))
            fehler << regel + QStringLiteral("nennt einen verfehlten Nachweis, den kein Nachweis verfehlt");
        if (!mitSauger)
            continue;
        const QString saugerRegel = QStringLiteral("Rauchsauger genannt (%1): ").arg(name);
        const QRegularExpressionMatch m = saugerSatz.match(text);
        if (!m.hasMatch() || m.captured(1) != sauger) {
            fehler << saugerRegel + sauger;
            continue;
        }
        // mit Sauger die Zahl des Kurzausdrucks, ohne ihn P_Z − P_Ze der
        // gedruckten Zahlen (auf 0,01 gerundet: hoechstens 0,015 daneben)
        if (m.captured(2) != mitSaugerZahl)
            fehler << saugerRegel + QStringLiteral("mit Rauchsauger %1 Pa, im Kurzausdruck %2 Pa")
                                        .arg(m.captured(2), mitSaugerZahl);
        const double ohne = zahlWert(m.captured(3));
        if (!(std::fabs(ohne - (pz - pze)) <= 0.015))
            fehler << saugerRegel + QStringLiteral("ohne Rauchsauger %1 Pa, PZ − PZe im Kurzausdruck %2 − %3")
                                        .arg(m.captured(3)).arg(pz).arg(pze);
    }
    // Eine Nennwaermeleistung je Feuerstaette; das Zeichen QN (nicht QN,HE)
    // meint sie auch ohne das Wort, die spez. Raumgroesse teilt durch sie
    const QRegularExpression leistung(QStringLiteral(
        "(?:Gesamtnennwärmeleistung|Nennwärmeleistung(?: der Feuerstätte| des Warmluftofens)?(?: QN)?:?|\\bQN|m³ /) "
        "(\\d+(?:,\\d+)?) kW"));
    static const QRegularExpression heizeinsatz(
        QStringLiteral("Heizeinsatzes nach Typprüfung QN,HE \\d+(?:,\\d+)? kW"));
    // Schutzziel 1: 1 m³ Raumvolumen je kW
    static const QRegularExpression schutzziel(
        QStringLiteral("^Schutzziel 1 \\(Raumvolumen für Gasfeuerstätten\\) (?:NICHT )?erfüllt \\((\\d+(?:,\\d+)?) m³ notw\\."));
    QStringList gefunden;
    const QString nennleistung = texte.value(QStringLiteral("nennleistung")).value(0);
    if (!nennleistung.isEmpty())
        gefunden << QStringLiteral("Projektdatei ") + nennleistung;
    auto pruefe = [&](const QString &art, const QString &z, const QString &wert) {
        if (!gefunden.isEmpty() && gefunden.first().section(QLatin1Char(' '), -1) != wert)
            fehler << QStringLiteral("eine Nennwärmeleistung (%1): %2 gegen %3").arg(art, z, gefunden.first());
        gefunden << art + QLatin1Char(' ') + wert;
    };
    for (auto it = texte.cbegin(); it != texte.cend(); ++it) {
        const bool weitere = !it.value().filter(QRegularExpression(QStringLiteral("^Weitere Feuerstätte "))).isEmpty();
        for (const QString &z : it.value()) {
            // Die Leistung des Heizeinsatzes zaehlt nicht, nur sie: was die
            // Zeile sonst an Leistung nennt, gilt
            const QString ohneHeizeinsatz = QString(z).remove(heizeinsatz);
            auto m = leistung.globalMatch(ohneHeizeinsatz);
            while (m.hasNext())
                pruefe(it.key(), z, m.next().captured(1));
            const QRegularExpressionMatch v = schutzziel.match(z);
            if (v.hasMatch() && !weitere)
                pruefe(it.key(), z, v.captured(1));
        }
    }

    // Der gerechnete Teillastfall mit seiner kleinsten Waermeleistung
    if (kurz.contains(QStringLiteral("Berechneter Betriebsfall Teillast"))) {
        static const QRegularExpression kleinste(QStringLiteral("[Kk]leinste[rn]? Wärmeleistung[^0-9]*(\\d+(?:,\\d+)?) kW"));
        QString zahl;
        for (const QString &z : kurz)
            if (z.startsWith(QStringLiteral("Kleinste Wärmeleistung (Teillast) ")))
                zahl = kleinste.match(z).captured(1);
        if (zahl.isEmpty())
            fehler << QStringLiteral("kleinste Wärmeleistung (kurz): der Teillastfall nennt seine Leistung nicht");
        else if (!gefunden.isEmpty()
                 && !(zahlWert(zahl) < zahlWert(gefunden.first().section(QLatin1Char(' '), -1))))
            fehler << QStringLiteral("kleinste Wärmeleistung (kurz): %1 kW nicht kleiner als die Nennwärmeleistung %2")
                          .arg(zahl, gefunden.first());
        for (const char *art : {"lang", "erklaerung", "anlage7", "anlage5"}) {
            const QString name = QString::fromLatin1(art);
            if (!texte.contains(name) || zahl.isEmpty())
                continue;
            const QRegularExpressionMatch m = kleinste.match(texte.value(name).join(QLatin1Char(' ')));
            if (!m.hasMatch() || m.captured(1) != zahl)
                fehler << QStringLiteral("kleinste Wärmeleistung (%1): %2 kW wie im Kurzausdruck, gedruckt: %3")
                              .arg(name, zahl, m.captured(0));
        }
    }
    return fehler;
}


// Die bestaetigenden Dokumente eines Projekts
const char *const bestaetigendeDokumente[] = {"erklaerung", "auftrag", "abnahme", "anlage7", "anlage5"};

// Nicht gefuehrte Nachweise: bleibt die Rechnung der Abgasanlage an einer
// Eingabe stehen, hat "konsole" die Zeilen, die "zefrol -t" schreibt
// ("Fehler in Projekt", der Kopf "Teil#Kategorie#Index", die erste Meldung
// ...); jedes bestaetigende Dokument nennt dann "Nachweis der Abgasanlage
// nach DIN EN 13384-1 nicht geführt" mit dem Teil und der ganzen ersten
// Meldung (das Minuszeichen der Konsole ist "-"). Bleibt die eigene Rechnung
// des Ofens an dieser ersten Meldung stehen (ihre Meldungen kommen zuerst),
// steht "feuerstaette" in "steht", und jedes Dokument nennt "Nachweis der
// Feuerstätte nach … nicht geführt" mit ihr. Ohne das nennt keines einen Nachweis "nicht
// geführt". Bleibt die Rechnung der Abgasanlage stehen, nennt auch kein
// Dokument (dazu Kurz- und Langausdruck "kurz", "lang" und die Liste der
// Feuerstaetten "feuerstaettenliste", wo sie gegeben sind) eine Zahl, die
// erst ihre Rechnung bildet, als gerechnet (rechenwerteOhneRechnung): was
// der Benutzer eingibt, steht da, was die Rechnung ableitet, fehlt oder
// heisst "nicht berechnet". Je Verstoss "Regel: Stelle"; leer, wenn alle
// gelten.
inline QStringList nichtGefuehrtVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    const QStringList konsole = texte.value(QStringLiteral("konsole"));
    const bool abgasFehlt = konsole.size() >= 3 && konsole.first() == QLatin1String("Fehler in Projekt");
    const QString teil = abgasFehlt ? konsole.at(1).section(QLatin1Char('#'), 0, 0).trimmed() : QString();
    // Die erste Meldung: ihre Zeile und die Listenpunkte darunter ("- ",
    // ohne den Strich); eine weitere Meldung desselben Eintrags ("Zug 2:
    // - Länge des Zuges …", dann "Tatsächliche Zuglänge …") nennen die
    // Dokumente nicht
    QStringList meldungZeilen;
    static const QRegularExpression kopf(QStringLiteral("#\\d+#\\d+$"));
    for (int i = 2; abgasFehlt && i < konsole.size() && !kopf.match(konsole.at(i)).hasMatch(); ++i) {
        const bool punkt = konsole.at(i).startsWith(QLatin1String("- "));
        if (i > 2 && !punkt)
            break;
        meldungZeilen << (punkt ? konsole.at(i).mid(2) : konsole.at(i));
    }
    const QString meldung = meldungZeilen.join(QLatin1Char(' '));
    const QString fst =
        texte.value(QStringLiteral("steht")).contains(QStringLiteral("feuerstaette")) ? meldung : QString();
    // Konsole und Dokument gleich gelesen: Minuszeichen, Leerraum
    auto einfach = [](QString s) {
        return s.replace(QChar(0x2212), QLatin1Char('-')).replace(QChar(0x2026), QLatin1String("...")).simplified();
    };
    static const QRegularExpression abgasSatz(
        QStringLiteral("Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: ([^–]*)"));
    static const QRegularExpression fstSatz(
        QStringLiteral("Nachweis der Feuerstätte nach (?:DIN EN 15544|den Fachregeln \\(TR OL\\)) nicht geführt: ([^–]*)"));
    for (const char *art : bestaetigendeDokumente) {
        const QString name = QString::fromLatin1(art);
        if (!texte.contains(name))
            continue;
        const QString text = texte.value(name).join(QLatin1Char(' '));
        const QString regel = QStringLiteral("Nicht geführter Nachweis genannt (%1): ").arg(name);
        const QRegularExpressionMatch a = abgasSatz.match(text);
        if (abgasFehlt && !a.hasMatch())
            fehler << regel + QStringLiteral("Abgasanlage nicht genannt");
        else if (abgasFehlt && !(einfach(a.captured(1)).contains(einfach(teil))
                                 && einfach(a.captured(1)).contains(einfach(meldung))))
            fehler << regel + QStringLiteral("Grund fehlt: %1 %2 – genannt: %3").arg(teil, meldung, a.captured(1));
        else if (!abgasFehlt && a.hasMatch())
            fehler << regel + QStringLiteral("Abgasanlage genannt, obwohl sie gerechnet ist");
        // Ein Vordruck kreuzt keine Bemessung nach DIN EN 13384-1 und keine
        // beiliegende Berechnung an, die es nicht gibt
        static const QRegularExpression bemessen(QStringLiteral("☒ (?:nach DIN EN 13384-1|Berechnung liegt bei)"));
        if (abgasFehlt && text.contains(bemessen))
            fehler << regel + QStringLiteral("Bemessung angekreuzt: ") + ersterTreffer(text, bemessen);
        const QRegularExpressionMatch f = fstSatz.match(text);
        if (!fst.isEmpty() && !(f.hasMatch() && einfach(f.captured(1)).contains(einfach(fst))))
            fehler << regel + QStringLiteral("Feuerstätte nicht genannt: ") + fst;
        else if (fst.isEmpty() && f.hasMatch())
            fehler << regel + QStringLiteral("Feuerstätte genannt, obwohl sie gerechnet ist");
    }
    if (!abgasFehlt)
        return fehler;

    // Die Zahlen, die erst die Rechnung der Abgasanlage bildet, je die Zeile,
    // in der sie stuende: Widerstaende, die sie aus Einfuehrung, Uebergang
    // und Zuluftleitung bildet, ihre Summen, der Widerstand der Wand, die
    // Temperaturen der Umgebungen und der Rest der Laenge im Aufstellraum,
    // die Aussenluft an der Muendung, der Winddruck, P_B mit der
    // Feuerstaette des Projekts
    const QString zahl = QStringLiteral("[−-]?\\d");
    static const QList<QPair<QString, QRegularExpression>> rechenwerte = {
        {QStringLiteral("Zeta der Einführung"), QRegularExpression(QStringLiteral("^Abgaseinführung .*Zeta ") + zahl)},
        {QStringLiteral("Einführungswiderstand"), QRegularExpression(QStringLiteral("Einführungswiderstand \\(") + zahl)},
        {QStringLiteral("Übergang am Eintritt"),
         QRegularExpression(QStringLiteral("Übergang am Eintritt: [^(;]*\\(") + zahl)},
        {QStringLiteral("Querschnittsänderung der Zuluftleitung"),
         QRegularExpression(QStringLiteral("Quer\\.Änd\\. \\(") + zahl)},
        {QStringLiteral("Summe der Widerstandsbeiwerte"),
         QRegularExpression(QStringLiteral("^Summe der Widerstandsbeiwerte Σζ ") + zahl)},
        {QStringLiteral("Wärmedurchlasswiderstand der Wand"),
         QRegularExpression(QStringLiteral("^Wärmedurchlasswiderstand der Wand 1/Λ ") + zahl)},
        {QStringLiteral("Temperatur einer Umgebung"),
         QRegularExpression(QStringLiteral("(?:Freibereich|Kaltbereich|Warmbereich|belüfteter Aufstellraum) \\(") + zahl)},
        {QStringLiteral("Rest im Aufstellraum"), QRegularExpression(QStringLiteral("\\d (?:m|%) belüfteter Aufstellraum"))},
        {QStringLiteral("Außenluft an der Mündung"),
         QRegularExpression(QStringLiteral("^Außenlufttemperatur der Temperaturbedingung \\(an der Mündung\\) Tuo ") + zahl)},
        {QStringLiteral("Winddruck"), QRegularExpression(QStringLiteral("^Winddruck an der Mündung PL ") + zahl)},
        {QStringLiteral("PB mit der Feuerstätte des Projekts"),
         QRegularExpression(QStringLiteral("^Förderdruck für die Verbrennungsluft PB mit der Feuerstätte des Projekts "
                                           "\\(.*\\) ") + zahl)},
        {QStringLiteral("Verbrennungsluft in der Druckbedingung berücksichtigt"),
         QRegularExpression(QStringLiteral("^Nachweis der Verbrennungsluftversorgung .*berücksichtigt"))},
    };
    // Geht die Zuluft in die Druckbedingung ein (Luft-Abgas-System,
    // Zuluftleitung), bildet erst die Rechnung P_B; die Widerstaende des
    // Luftschachts stellt sie zusammen
    static const QRegularExpression ueberDruckbedingung(
        QStringLiteral("^Nachweis der Verbrennungsluftversorgung .*Förderdruck der Verbrennungsluft in der Druckbedingung"));
    static const QRegularExpression pb(QStringLiteral("^Förderdruck für die Verbrennungsluft PB ") + zahl);
    static const QRegularExpression luftschacht(
        QStringLiteral("^(?:Luftschacht des Luft-Abgas-Systems|Waagerechte Luftleitung) \\("));
    static const QRegularExpression widerstaende(QStringLiteral("^Einzelwiderstände \\(Widerstandsbeiwert ζ\\) .*\\d"));
    static const QRegularExpression ueberschrift(
        QStringLiteral("^(?:Verbindungsstück|Abgasanlage|Schornstein|Waagerechte Zuluftleitung|Zuluftleitung|"
                       "Zusätzliche Bauteile|Ergebnis der Bemessung)\\b"));
    // Folgt die Gruppe der Nebenluftvorrichtung der Empfehlung, nennen die
    // bestaetigenden Dokumente sie ohne Gruppe: die waehlt erst die Rechnung
    bool gruppeGerechnet = false;
    static const QRegularExpression ohneGruppe(QStringLiteral("Nebenluftvorrichtung \\((?:(?!Gruppe)[^)])*\\) nicht berechnet"));
    for (const char *art : bestaetigendeDokumente)
        gruppeGerechnet = gruppeGerechnet || texte.value(QString::fromLatin1(art)).join(QLatin1Char(' ')).contains(ohneGruppe);
    static const QRegularExpression gruppe(QStringLiteral("^Baugröße \\(Gruppe nach DIN 4795\\) Gruppe \\d"));
    QStringList dokumente = {QStringLiteral("kurz"), QStringLiteral("lang"), QStringLiteral("feuerstaettenliste")};
    for (const char *art : bestaetigendeDokumente)
        dokumente << QString::fromLatin1(art);
    for (const QString &name : qAsConst(dokumente)) {
        const QStringList zeilen = texte.value(name);
        const QString regel = QStringLiteral("Rechenwert ohne Rechnung (%1): ").arg(name);
        const bool pbGerechnet = !zeilen.filter(ueberDruckbedingung).isEmpty();
        bool imLuftschacht = false;
        for (const QString &z : zeilen) {
            for (const auto &r : rechenwerte)
                if (z.contains(r.second))
                    fehler << regel + r.first + QStringLiteral(": ") + z;
            if (pbGerechnet && z.contains(pb))
                fehler << regel + QStringLiteral("PB des Luft-Abgas-Systems oder der Zuluftleitung: ") + z;
            if (gruppeGerechnet && z.contains(gruppe))
                fehler << regel + QStringLiteral("Gruppe der Nebenluftvorrichtung nach der Empfehlung: ") + z;
            if (z.contains(luftschacht))
                imLuftschacht = true;
            else if (z.contains(ueberschrift))
                imLuftschacht = false;
            if (imLuftschacht && z.contains(widerstaende))
                fehler << regel + QStringLiteral("Widerstände des Luftschachts: ") + z;
        }
    }
    // Die Abschnitte des Langausdrucks sind die des Kurzausdrucks, die der
    // Benutzer eingibt, nicht die, die erst die Rechnung bildet (die
    // Rechenabschnitte des Einsatzrohrs, das Zwischenstueck des Luftschachts)
    if (texte.contains(QStringLiteral("kurz")) && texte.contains(QStringLiteral("lang"))) {
        static const QRegularExpression abschnitt(QStringLiteral("^Gestreckte Länge / wirksame Höhe "));
        const QStringList kurz = texte.value(QStringLiteral("kurz")).filter(abschnitt);
        const QStringList lang = texte.value(QStringLiteral("lang")).filter(abschnitt);
        if (kurz != lang)
            fehler << QStringLiteral("Rechenwert ohne Rechnung (lang): Abschnitte %1, im Kurzausdruck %2")
                          .arg(lang.join(QStringLiteral("; ")), kurz.join(QStringLiteral("; ")));
    }
    return fehler;
}

// Bleibt die eigene Rechnung des Ofens stehen ("steht" haelt
// "feuerstaette", wie nichtGefuehrtVerstoesse), bestaetigt kein Dokument
// seine Bemessung ("bemessen und errichtet nach DIN EN 15544", "Bemessung
// nach den Fachregeln", das Sternchen am Grundofen) und keines nennt eine
// Nennwaermeleistung, die erst seine Rechnung ergaebe, auch der
// Wartungsvertrag ("wartung") nicht; Kurz- und Langausdruck eines
// Grundofens nach DIN EN 15544 ("kurz", "lang", wo sie gegeben sind) nennen
// an ihrer Stelle den Nachweis der Feuerstaette "nicht geführt". Der
// Ausdruck des Verbunds
// ("luftverbund") nennt die Bemessungsfeuerstaette trotzdem, so wie der
// Wartungsvertrag die Anlage ("Anlagenart …"). Je Verstoss "Regel:
// Stelle"; leer, wenn alle gelten.
inline QStringList ungerechneterOfenVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    if (!texte.value(QStringLiteral("steht")).contains(QStringLiteral("feuerstaette")))
        return fehler;
    static const QRegularExpression bemessen(QStringLiteral(
        "bemessen und errichtet nach|Bemessung nach (?:DIN EN 15544|den Fachregeln)|Grundofen\\*"));
    // wie "Eine Nennwaermeleistung je Feuerstaette" in projektVerstoesse
    static const QRegularExpression leistung(QStringLiteral(
        "(?:Gesamtnennwärmeleistung|Nennwärmeleistung(?: der Feuerstätte| des Warmluftofens)?(?: QN)?:?|\\bQN) "
        "(\\d+(?:,\\d+)?) kW"));
    QStringList dokumente;
    for (const char *art : bestaetigendeDokumente)
        dokumente << QString::fromLatin1(art);
    dokumente << QStringLiteral("wartung") << QStringLiteral("kurz") << QStringLiteral("lang");
    static const QRegularExpression nichtGefuehrt(
        QStringLiteral("^(?:Nennwärmeleistung QN|Geplante Wärmeleistung QN|Bemessung) Nachweis der Feuerstätte "
                       "nach .* nicht geführt: "));
    for (const QString &name : qAsConst(dokumente)) {
        for (const QString &z : texte.value(name)) {
            const QRegularExpressionMatch b = bemessen.match(z);
            if (b.hasMatch())
                fehler << QStringLiteral("Ofen nicht gerechnet, Bemessung bestätigt (%1): %2").arg(name, z);
            // (ohne den Grund eines "nicht geführt": er nennt die Eingabe)
            static const QRegularExpression grund(QStringLiteral("nicht geführt: [^–]*"));
            if (QString(z).remove(grund).contains(leistung))
                fehler << QStringLiteral("Ofen nicht gerechnet, Leistung genannt (%1): %2").arg(name, z);
        }
        if ((name == QLatin1String("kurz") || name == QLatin1String("lang")) && texte.contains(name)
            && texte.value(name).filter(nichtGefuehrt).isEmpty())
            fehler << QStringLiteral("Ofen nicht gerechnet, Nachweis nicht \"nicht geführt\" genannt (%1)").arg(name);
    }
    if (texte.contains(QStringLiteral("luftverbund"))) {
        const QStringList z = texte.value(QStringLiteral("luftverbund"));
        const int kopf = z.indexOf(QStringLiteral("Bemessungsfeuerstätte"));
        QString feuerstaette;
        for (int i = kopf + 1; kopf >= 0 && i < z.size() && feuerstaette.isEmpty(); ++i)
            if (z.at(i) == QStringLiteral("Feuerstätte") || z.at(i).startsWith(QStringLiteral("Feuerstätte ")))
                feuerstaette = z.at(i);
        QString anlage;
        for (const QString &w : texte.value(QStringLiteral("wartung")))
            if (w.startsWith(QLatin1String("Anlagenart ")))
                anlage = w.mid(11);
        if (feuerstaette.mid(12).trimmed().isEmpty())
            fehler << QStringLiteral("Ofen nicht gerechnet, Bemessungsfeuerstätte ohne Namen (luftverbund): ") + feuerstaette;
        // (dieselbe Feuerstaette, einmal genauer: "Backofen", "Speicherbackofen")
        else if (!anlage.isEmpty() && !anlage.contains(feuerstaette.mid(12), Qt::CaseInsensitive)
                 && !feuerstaette.mid(12).contains(anlage, Qt::CaseInsensitive))
            fehler << QStringLiteral("Ofen nicht gerechnet, Bemessungsfeuerstätte (luftverbund) %1, Anlagenart (wartung) %2")
                          .arg(feuerstaette.mid(12), anlage);
    }
    return fehler;
}

// Ein Einsatzrohr im Schacht steht in jedem Dokument als solches, so wie
// der Kurzausdruck es nennt ("Einsatzrohr", darunter "Bauart des
// Einsatzrohrs …" und "Luftspalt zum Schacht … mm", davor der erste
// Schornsteinabschnitt mit "Bauart …", dem Schacht):
// - Anlage 7 und 5 nennen das Rohr in der Zeile "Innenschale", den Spalt in
//   cm in der Zeile "Ringspalt" (ohne Daemmung) und den Schacht in der Zeile
//   "Außenschale";
// - Erklaerung und Auftrag nennen bei der Bauart Rohr, Spalt und Schacht;
// - der ausfuehrliche Ausdruck ("lang") nennt den Schacht und den Spalt.
// Dazu kreuzen die Vordrucke nie "Schornstein" und "Abgasleitung" zugleich
// an, und im Ueberdruck ("Betriebsweise Überdruck" im Kurzausdruck) ist die
// Anlage eine Abgasleitung (ausser einem Luft-Abgas-System). Beim
// konzentrischen Luft-Abgas-System nennen die Vordrucke den Ringspalt um das
// Abgasrohr. Je Verstoss "Regel: Stelle"; leer, wenn alle gelten.
inline QStringList einsatzrohrVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    const QStringList vordrucke = {QStringLiteral("anlage7"), QStringLiteral("anlage5")};
    const QStringList kurz = texte.value(QStringLiteral("kurz"));
    auto zeileMit = [](const QStringList &zeilen, const QString &anfang) {
        for (const QString &z : zeilen)
            if (z.startsWith(anfang))
                return z;
        return QString();
    };

    // Schornstein oder Abgasleitung
    const bool ueberdruck = !kurz.filter(QRegularExpression(QStringLiteral("^Betriebsweise Überdruck\\b"))).isEmpty();
    for (const QString &name : vordrucke) {
        if (!texte.contains(name))
            continue;
        const QStringList z = texte.value(name);
        if (!z.filter(QRegularExpression(QStringLiteral("☒ Schornstein ☒ Abgasleitung"))).isEmpty())
            fehler << QStringLiteral("Schornstein und Abgasleitung angekreuzt (%1)").arg(name);
        const bool las = !z.filter(QRegularExpression(QStringLiteral("☒ Luft-Abgas-System"))).isEmpty();
        if (ueberdruck && !las
            && (z.filter(QStringLiteral("☒ Abgasleitung")).isEmpty() || !z.filter(QStringLiteral("☒ Schornstein")).isEmpty()))
            fehler << QStringLiteral("Abgasleitung im Überdruck (%1): %2")
                          .arg(name, z.filter(QRegularExpression(QStringLiteral("☒ (Schornstein|Abgasleitung)"))).join(QStringLiteral(" | ")));
    }

    // Ringspalt des konzentrischen Luft-Abgas-Systems
    if (kurz.contains(QStringLiteral("Luftschacht des Luft-Abgas-Systems (konzentrisch)")))
        for (const QString &name : vordrucke)
            if (texte.contains(name) && !zeileMit(texte.value(name), QStringLiteral("Ringspalt")).contains(QRegularExpression(QStringLiteral("^Ringspalt \\d"))))
                fehler << QStringLiteral("Ringspalt des Luft-Abgas-Systems (%1): %2")
                              .arg(name, zeileMit(texte.value(name), QStringLiteral("Ringspalt")));

    // Einsatzrohr, Spalt und Schacht, wie der Kurzausdruck sie nennt
    const int e = kurz.indexOf(QStringLiteral("Einsatzrohr"));
    const QString bauartRohr = e < 0 ? QString() : zeileMit(kurz.mid(e), QStringLiteral("Bauart des Einsatzrohrs "));
    if (bauartRohr.isEmpty())
        return fehler;
    // ein Baustoff mit seiner Wanddicke dahinter, ein System ohne
    const QString rohr = bauartRohr.mid(24).remove(QRegularExpression(QStringLiteral(" \\d+(?:,\\d+)? mm$")));
    const QRegularExpressionMatch luft =
        QRegularExpression(QStringLiteral("^Luftspalt zum Schacht (\\d+(?:,\\d+)?) mm$")).match(zeileMit(kurz.mid(e), QStringLiteral("Luftspalt zum Schacht ")));
    const bool gedaemmt = !zeileMit(kurz.mid(e), QStringLiteral("Dämmung ")).startsWith(QLatin1String("Dämmung Nicht vorhanden"));
    QString schacht;
    for (int i = 0; i + 1 < e && schacht.isEmpty(); ++i)
        if (kurz.at(i) == QLatin1String("Schornstein") || kurz.at(i) == QLatin1String("Schornstein Abschnitt 1"))
            schacht = zeileMit(kurz.mid(i + 1, 2), QStringLiteral("Bauart ")).mid(7).section(
                QRegularExpression(QStringLiteral(", (Wangen|Mantel)dicke ")), 0, 0);
    for (const QString &name : vordrucke) {
        if (!texte.contains(name))
            continue;
        const QStringList z = texte.value(name);
        const QString innen = zeileMit(z, QStringLiteral("Innenschale"));
        const QString ring = zeileMit(z, QStringLiteral("Ringspalt"));
        const QString aussen = zeileMit(z, QStringLiteral("Außenschale"));
        if (rohr.isEmpty() || !innen.contains(rohr))
            fehler << QStringLiteral("Einsatzrohr als Innenschale (%1): %2 – gedruckt: %3").arg(name, rohr, innen);
        if (luft.hasMatch() && !gedaemmt) {
            const QRegularExpressionMatch cm = QRegularExpression(QStringLiteral("^Ringspalt (\\d+(?:,\\d+)?)\\b")).match(ring);
            if (!cm.hasMatch() || std::fabs(kommaZahl(cm.captured(1)) - kommaZahl(luft.captured(1)) / 10.0) > 0.005 + 1e-9)
                fehler << QStringLiteral("Ringspalt des Einsatzrohrs (%1): %2 mm – gedruckt: %3").arg(name, luft.captured(1), ring);
        }
        if (schacht.isEmpty() || !aussen.contains(schacht))
            fehler << QStringLiteral("Schacht als Außenschale (%1): %2 – gedruckt: %3").arg(name, schacht, aussen);
    }
    for (const QString &name : {QStringLiteral("erklaerung"), QStringLiteral("auftrag")}) {
        if (!texte.contains(name))
            continue;
        const QString bauart = zeileMit(texte.value(name), QStringLiteral("Bauart "));
        if (!bauart.contains(rohr) || !bauart.contains(schacht)
            || (luft.hasMatch() && !bauart.contains(QStringLiteral("Luftspalt zum Schacht ") + luft.captured(1) + QStringLiteral(" mm"))))
            fehler << QStringLiteral("Einsatzrohr im Schacht (%1): %2; %3; %4 – gedruckt: %5")
                          .arg(name, rohr, luft.captured(0), schacht, bauart);
    }
    if (texte.contains(QStringLiteral("lang"))) {
        const QStringList lang = texte.value(QStringLiteral("lang"));
        const QStringList schachtZeilen = lang.filter(QRegularExpression(QStringLiteral("^Schacht ")));
        if (schacht.isEmpty() || schachtZeilen.filter(schacht).isEmpty() || (luft.hasMatch() && !lang.contains(luft.captured(0))))
            fehler << QStringLiteral("Einsatzrohr im Schacht (lang): %1; %2 – gedruckt: %3")
                          .arg(schacht, luft.captured(0), schachtZeilen.join(QStringLiteral(" | ")));
    }
    return fehler;
}

// Der Weg der Verbrennungsluft in Abschnitt 8 der Anlage 5 ("anlage5"):
// hoechstens ein Weg angekreuzt, und nur mit den Zahlen, die ihn tragen:
// "mit Außentür oder Fenster" mit Rauminhalt / Nennwaermeleistung ≥ 4
// m³/kW (aus den gedruckten Zahlen nachgerechnet), eine Oeffnung ins Freie
// mit ihrem Querschnitt (≥ 150 cm², ueber 50 kW 2 cm² je kW mehr), eine
// Luftleitung ins Freie mit Querschnitt und Laenge, der Verbund nur, wo der
// Kurzausdruck ("kurz") seine Bilanz erfuellt nennt. Stehen Erklaerung,
// Auftrag und Anlage 7 daneben, nennen sie denselben Weg: der Aufstellraum
// allein "nur Aufstellraum", der Verbund "über Raumluftverbund", Oeffnung
// oder Leitung in den Aufstellraum "Verbrennungsluftleitung von außen in den
// Raum" (eine Leitung an die Feuerstaette "fest angeschlossen"), Anlage 7
// den Querschnitt der Oeffnung bei "durch Zuluftöffnung", den der Leitung
// in den Raum bei "durch Zuluftleitung". Je Verstoss "Regel: Stelle"; leer,
// wenn alle gelten.
inline QStringList verbrennungsluftWegVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    if (!texte.contains(QStringLiteral("anlage5")))
        return fehler;
    const QString text = texte.value(QStringLiteral("anlage5")).join(QLatin1Char('\n'));
    const QString regel = QStringLiteral("Weg der Verbrennungsluft (anlage5): ");
    // eine gedruckte Zahl oder nichts (ein leeres Feld)
    const QString zahl = QStringLiteral("(\\d+(?:[ \\x{00A0}]\\d{3})*(?:,\\d+)?)? ?");
    auto wert = [](QString t) {
        t.remove(QRegularExpression(QStringLiteral("[ \\x{00A0}]")));
        return t.isEmpty() ? 0.0 : kommaZahl(t);
    };
    const QRegularExpressionMatch leistung =
        QRegularExpression(QStringLiteral("Gesamtnennwärmeleistung ") + zahl + QStringLiteral("kW")).match(text);
    const double qn = wert(leistung.captured(1));
    QStringList wege;
    QString querschnitt;   // der Oeffnung oder Leitung, wie gedruckt
    // Aufstellraum mit Aussentuer oder Fenster: 4 m³ je kW
    if (text.contains(QStringLiteral("☒ mit Außentür oder Fenster"))) {
        wege << QStringLiteral("raum");
        const QRegularExpressionMatch m =
            QRegularExpression(zahl + QStringLiteral("m³ / ") + zahl + QStringLiteral("kW = ") + zahl
                               + QStringLiteral("m³/kW"))
                .match(text);
        const double v = wert(m.captured(1)), q = wert(m.captured(2)), spez = wert(m.captured(3));
        const double toleranz = 0.005 + 1e-9 + (q > 0 ? 0.05 * v / (q * q) + 0.05 / q : 0.0);
        if (!m.hasMatch() || !(q > 0) || spez < 4.0 || std::fabs(v / q - spez) > toleranz)
            fehler << regel + QStringLiteral("Aufstellraum mit Außentür oder Fenster bei ")
                          + (m.hasMatch() ? m.captured(0) : QStringLiteral("keiner Raumgröße"));
    }
    // Verbund: seine Bilanz erfuellt
    if (text.contains(QStringLiteral("☒ durch Verbrennungsluftverbund"))) {
        wege << QStringLiteral("verbund");
        const QStringList kurz = texte.value(QStringLiteral("kurz"));
        bool erfuellt = !texte.contains(QStringLiteral("kurz"));
        for (const QString &z : kurz)
            if (z.startsWith(QStringLiteral("Verbrennungsluft (Luftverbund) vorhanden ≥ benötigt"))
                && z.endsWith(QStringLiteral(" erfüllt")) && !z.endsWith(QStringLiteral("NICHT erfüllt")))
                erfuellt = true;
        if (!erfuellt)
            fehler << regel + QStringLiteral("Verbrennungsluftverbund ohne erfüllte Bilanz im Kurzausdruck");
    }
    // Oeffnung ins Freie mit ihrem Querschnitt
    const QRegularExpression oeffnung(QStringLiteral(
        "☒ (?:mit|im Aufstellraum nach § 5 Abs\\. 1 FeuVO mit) Öffnungen ins Freie ≥ 1 x 150 cm² "
        "(oder ≥ 2 x 75 cm²|\\+ 2 cm²/kW über 50 kW) Querschnitt ") + zahl + QStringLiteral("cm²"));
    auto o = oeffnung.globalMatch(text);
    while (o.hasNext()) {
        const QRegularExpressionMatch m = o.next();
        wege << QStringLiteral("oeffnung");
        querschnitt = m.captured(2);
        const double erforderlich = m.captured(1).startsWith(QLatin1Char('+')) ? 150.0 + 2.0 * (qn - 50.0) : 150.0;
        if (wert(querschnitt) < erforderlich)
            fehler << regel + QStringLiteral("Öffnung ins Freie mit %1 cm² (verlangt %2 cm²)")
                                  .arg(querschnitt.isEmpty() ? QStringLiteral("leerem Querschnitt") : querschnitt)
                                  .arg(erforderlich);
    }
    // Luftleitung ins Freie mit Querschnitt und Laenge
    const QRegularExpression leitung(QStringLiteral("☒ Luftleitung ins Freie mit Querschnitt ") + zahl
                                     + QStringLiteral("cm², Länge ") + zahl + QStringLiteral("m"));
    auto l = leitung.globalMatch(text);
    while (l.hasNext()) {
        const QRegularExpressionMatch m = l.next();
        wege << QStringLiteral("leitung");
        querschnitt = m.captured(1);
        if (!(wert(m.captured(1)) > 0) || !(wert(m.captured(2)) > 0))
            fehler << regel + QStringLiteral("Luftleitung ins Freie ohne Querschnitt und Länge: ") + m.captured(0);
    }
    if (wege.size() > 1)
        fehler << regel + QStringLiteral("mehr als ein Weg angekreuzt: ") + wege.join(QStringLiteral(", "));
    if (wege.size() != 1)
        return fehler;

    // Dieselbe Versorgung in Erklaerung und Auftrag
    const QString weg = wege.first();
    const QMap<QString, QStringList> protokollKreuz = {
        {QStringLiteral("raum"), {QStringLiteral("nur Aufstellraum")}},
        {QStringLiteral("verbund"), {QStringLiteral("über Raumluftverbund")}},
        {QStringLiteral("oeffnung"), {QStringLiteral("Verbrennungsluftleitung von außen in den Raum")}},
        {QStringLiteral("leitung"), {QStringLiteral("Verbrennungsluftleitung von außen in den Raum"),
                                     QStringLiteral("Verbrennungsluftleitung von außen fest angeschlossen")}}};
    bool inDenRaum = false;
    for (const char *art : {"erklaerung", "auftrag"}) {
        const QString name = QString::fromLatin1(art);
        if (!texte.contains(name))
            continue;
        const QString protokoll = texte.value(name).join(QLatin1Char('\n'));
        bool passt = false;
        for (const QString &k : protokollKreuz.value(weg))
            passt = passt || protokoll.contains(QStringLiteral("☒ raumluftabhängig, ") + k);
        inDenRaum = inDenRaum
                    || protokoll.contains(QStringLiteral("☒ raumluftabhängig, Verbrennungsluftleitung von außen in den Raum"));
        if (!passt)
            fehler << QStringLiteral("Weg der Verbrennungsluft (%1): Anlage 5 kreuzt %2 an, das Protokoll nicht %3")
                          .arg(name, weg, protokollKreuz.value(weg).join(QStringLiteral(" oder ")));
    }
    // Anlage 7: die Zeile unter "durch Zuluftöffnung durch Zuluftleitung …"
    const QStringList a7 = texte.value(QStringLiteral("anlage7"));
    int kopf = -1;
    for (int i = 0; i < a7.size() && kopf < 0; ++i)
        if (a7.at(i).startsWith(QStringLiteral("durch Zuluftöffnung durch Zuluftleitung")))
            kopf = i;
    if (kopf >= 0 && kopf + 1 < a7.size() && (weg == QLatin1String("oeffnung") || weg == QLatin1String("leitung"))) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^") + zahl + QStringLiteral("cm² ") + zahl + QStringLiteral("cm²"))
                .match(a7.at(kopf + 1));
        // eine Leitung an die Feuerstaette lueftet den Raum nicht
        const bool raumLeitung = weg == QLatin1String("leitung") && inDenRaum;
        const QString erwartet = weg == QLatin1String("oeffnung") ? querschnitt : QString();
        if (!m.hasMatch() || m.captured(1) != erwartet || (raumLeitung && m.captured(2) != querschnitt))
            fehler << QStringLiteral("Weg der Verbrennungsluft (anlage7): Anlage 5 %1 mit %2 cm², gedruckt: %3")
                          .arg(weg, querschnitt, a7.at(kopf + 1));
    }
    return fehler;
}

// Jedes Kaestchen und jede Zeile, mit der Vordrucke und Protokolle die
// Anlage beschreiben, sagt, was das Projekt haelt ("anlage7", "anlage5",
// "erklaerung", "auftrag"; "kurz" und "konsole" wie projektVerstoesse und
// nichtGefuehrtVerstoesse, "bauteile" wie bauteileVerstoesse):
// - Stroemungssicherung: hat das Projekt eine ("Strömungssicherung=" in
//   "bauteile"), kreuzen die Vordrucke "mit Strömungssicherung" an und nicht
//   "ohne"; sonst nie "mit", und wo sie eine Feuerstaette beschreiben (ein
//   Geblaese-Kaestchen angekreuzt), "ohne Strömungssicherung".
// - Luftschacht: nennt der Kurzausdruck einen ("Luftschacht des
//   Luft-Abgas-Systems (…)", darunter "Bauart …"), steht er in den
//   Vordrucken in der Zeile "Außenschale/Schacht" mit dem Namen seiner
//   Bauart, in Erklaerung und Auftrag bei der Bauart so, wie der
//   Kurzausdruck ihn nennt.
// - Bauart: Anlage 7 kreuzt "System" nie ohne einen Text dahinter an,
//   Erklaerung und Auftrag lassen die Bauart nie leer. Sagt die Konsole,
//   dass dem ersten Schornsteinabschnitt die Bauart fehlt, steht "Bauart
//   fehlt" in jedem, Anlage 7 kreuzt weder System noch Montageanlage an und
//   Anlage 5 nennt keine Waermedurchlasswiderstandsgruppe.
// - Leistungsklasse in Anlage 5: "≤ 35 kW" nur mit einer
//   Gesamtnennwaermeleistung ueber 0 bis 35 kW, "> 35 kW bis ≤ 50 kW" nur
//   darueber bis 50 kW, "> 50 kW" nur darueber.
// - Einsatzrohr im Schacht, Schornstein oder Abgasleitung, Ringspalt:
//   einsatzrohrVerstoesse.
// - Der Weg der Verbrennungsluft wie verbrennungsluftWegVerstoesse.
// - Raumluftunabhaengiger Betrieb: nennen Kurz- oder Langausdruck die
//   Zulassung dafuer ("Raumluftunabhängiger Betrieb …"), kreuzen Erklaerung,
//   Auftrag und Anlage 5 "raumluftunabhängig" an; eine Anlage, die sie
//   raumluftabhaengig nennen, hat die Zeile nicht.
// Je Verstoss "Regel: Stelle"; leer, wenn alle gelten.
inline QStringList formularZeilenVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler = einsatzrohrVerstoesse(texte);
    const QStringList vordrucke = {QStringLiteral("anlage7"), QStringLiteral("anlage5")};
    const QStringList protokolle = {QStringLiteral("erklaerung"), QStringLiteral("auftrag")};

    // Stroemungssicherung
    const bool sicherung = !texte.value(QStringLiteral("bauteile")).filter(QRegularExpression(QStringLiteral("^Strömungssicherung="))).isEmpty();
    for (const QString &name : vordrucke) {
        if (!texte.contains(name))
            continue;
        const QString text = texte.value(name).join(QLatin1Char('\n'));
        const bool mit = text.contains(QStringLiteral("☒ mit Strömungssicherung"));
        const bool ohne = text.contains(QStringLiteral("☒ ohne Strömungssicherung"));
        const bool feuerstaette = text.contains(QRegularExpression(QStringLiteral("☒ (mit|ohne) Gebläse")));
        if (sicherung && (!mit || ohne))
            fehler << QStringLiteral("Strömungssicherung angekreuzt (%1): das Projekt hat eine").arg(name);
        if (!sicherung && (mit || (feuerstaette && !ohne)))
            fehler << QStringLiteral("Strömungssicherung angekreuzt (%1): das Projekt hat keine").arg(name);
    }

    // Luftschacht, wie der Kurzausdruck ihn nennt
    const QStringList kurz = texte.value(QStringLiteral("kurz"));
    QString schacht;
    for (int i = 0; i < kurz.size() && schacht.isEmpty(); ++i)
        if (kurz.at(i).startsWith(QLatin1String("Luftschacht des Luft-Abgas-Systems (")))
            for (int k = i + 1; k < kurz.size() && k <= i + 3 && schacht.isEmpty(); ++k)
                if (kurz.at(k).startsWith(QLatin1String("Bauart ")))
                    schacht = kurz.at(k).mid(7);
    if (!schacht.isEmpty()) {
        // der Name der Bauart ohne Dicke (die hat im Vordruck ihre Spalte);
        // Schichten nennt der Vordruck anders und werden nicht verglichen
        const QString bauart = schacht.section(QRegularExpression(QStringLiteral(", (Mantel|Wangen)dicke ")), 0, 0);
        const bool schichten = schacht.contains(QStringLiteral(" mm "));
        for (const QString &name : vordrucke) {
            if (!texte.contains(name))
                continue;
            const QStringList zeile = texte.value(name).filter(QRegularExpression(QStringLiteral("^Außenschale")));
            if (zeile.isEmpty() || !zeile.first().contains(QStringLiteral("Luftschacht"))
                || (!schichten && !zeile.first().contains(bauart)))
                fehler << QStringLiteral("Luftschacht genannt (%1): %2 – gedruckt: %3")
                              .arg(name, schacht, zeile.value(0));
        }
        for (const QString &name : protokolle) {
            if (!texte.contains(name))
                continue;
            const QStringList zeile = texte.value(name).filter(QRegularExpression(QStringLiteral("^Bauart ")));
            if (zeile.isEmpty() || !zeile.first().contains(QStringLiteral("Luftschacht")) || !zeile.first().contains(schacht))
                fehler << QStringLiteral("Luftschacht genannt (%1): %2 – gedruckt: %3")
                              .arg(name, schacht, zeile.value(0));
        }
    }

    // Bauart: kein leeres Kreuz, keine leere Zeile; "Bauart fehlt", wo sie fehlt
    const QStringList konsole = texte.value(QStringLiteral("konsole"));
    const bool fehlt = konsole.size() >= 3 && konsole.first() == QLatin1String("Fehler in Projekt")
                       && konsole.at(1).section(QLatin1Char('#'), 0, 0).trimmed() == QLatin1String("Schornstein Abschnitt 1")
                       && konsole.at(2).startsWith(QLatin1String("die Bauart fehlt"));
    // (eine Zelle ueber mehrere Spalten liest sich je Spalte einmal)
    static const QRegularExpression leeresSystem(
        QStringLiteral("^☒ System \\(Typ, Verwendbarkeitsnachweis\\):(?: ☒ System \\(Typ, Verwendbarkeitsnachweis\\):)*$"));
    if (!texte.value(QStringLiteral("anlage7")).filter(leeresSystem).isEmpty())
        fehler << QStringLiteral("Bauart (anlage7): System angekreuzt ohne Text");
    for (const QString &name : protokolle)
        if (texte.value(name).contains(QStringLiteral("Bauart")))
            fehler << QStringLiteral("Bauart (%1): leer").arg(name);
    if (fehlt) {
        for (const QString &name : vordrucke + protokolle) {
            if (!texte.contains(name))
                continue;
            const QStringList z = texte.value(name);
            if (z.filter(QRegularExpression(QStringLiteral("^(Innenschale|Bauart) Bauart fehlt\\b"))).isEmpty())
                fehler << QStringLiteral("Bauart fehlt (%1): nicht genannt").arg(name);
        }
        static const QRegularExpression kreuz(QStringLiteral("^☒ (System|Montageanlage)"));
        if (!texte.value(QStringLiteral("anlage7")).filter(kreuz).isEmpty())
            fehler << QStringLiteral("Bauart fehlt (anlage7): ") + texte.value(QStringLiteral("anlage7")).filter(kreuz).first();
        static const QRegularExpression gruppe(QStringLiteral("\\bTR\\d"));
        if (!texte.value(QStringLiteral("anlage5")).filter(gruppe).isEmpty())
            fehler << QStringLiteral("Bauart fehlt (anlage5): ") + texte.value(QStringLiteral("anlage5")).filter(gruppe).first();
    }

    // Leistungsklasse in Anlage 5
    if (texte.contains(QStringLiteral("anlage5"))) {
        const QString text = texte.value(QStringLiteral("anlage5")).join(QLatin1Char('\n'));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Gesamtnennwärmeleistung (\\d+(?:,\\d+)?) kW")).match(text);
        const double qn = m.hasMatch() ? QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : 0.0;
        const struct
        {
            const char *kreuz;
            bool passt;
        } klassen[] = {{"☒ bei Aufstellung von Feuerstätten ≤ 35 kW", qn > 0 && qn <= 35},
                       {"☒ bei Aufstellung von Feuerstätten > 35 kW bis ≤ 50 kW", qn > 35 && qn <= 50},
                       {"☒ bei Aufstellung von Feuerstätten für flüssige oder gasförmige Brennstoffe > 50 kW", qn > 50},
                       {"☒ bei Aufstellung von Feuerstätten für feste Brennstoffe > 50 kW", qn > 50}};
        for (const auto &k : klassen)
            if (text.contains(QString::fromUtf8(k.kreuz)) && !k.passt)
                fehler << QStringLiteral("Leistungsklasse (anlage5): %1 bei Gesamtnennwärmeleistung %2")
                              .arg(QString::fromUtf8(k.kreuz), m.hasMatch() ? m.captured(0) : QStringLiteral("leer"));
    }

    // Raumluftunabhaengiger Betrieb: die Zeile der Nachweise gegen das Kreuz
    // der Protokolle und der Anlage 5
    for (const char *nachweis : {"kurz", "lang"}) {
        const QStringList zeile = texte.value(QString::fromLatin1(nachweis))
                                      .filter(QRegularExpression(QStringLiteral("^Raumluftunabhängiger Betrieb ")));
        if (zeile.isEmpty())
            continue;
        for (const QString &name : protokolle + QStringList{QStringLiteral("anlage5")}) {
            if (!texte.contains(name))
                continue;
            if (!texte.value(name).join(QLatin1Char('\n')).contains(QStringLiteral("☒ raumluftunabhängig")))
                fehler << QStringLiteral("Raumluftunabhängiger Betrieb (%1) bei raumluftabhängiger Anlage (%2): %3")
                              .arg(QString::fromLatin1(nachweis), name, zeile.first());
        }
    }
    return fehler + verbrennungsluftWegVerstoesse(texte);
}

// Anlage 5 kreuzt "entspricht dem Querschnitt des Abgasstutzens" nur an,
// wo das Verbindungsstueck, wie der Vordruck es druckt, den Querschnitt des
// Stutzens hat: denselben lichten Durchmesser und dieselbe Flaeche (ein
// rundes Rohr von 18 cm an einem Stutzen 18 x 18 cm hat seinen Durchmesser,
// aber 254 statt 324 cm²). Vom Stutzen druckt der Vordruck nur den
// Durchmesser: Form und Weiten stehen in "abgasstutzen" ("rund 18 cm",
// "eckig 18 x 18 cm"), wie die Projektdatei sie hat; den Durchmesser muss
// der Vordruck so nennen. Jede gedruckte Weite gilt bis auf ihre letzte
// Stelle. Je Verstoss "Regel: Stelle"; leer, wenn alle gelten.
inline QStringList abgasstutzenVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    const QString text = texte.value(QStringLiteral("anlage5")).join(QLatin1Char('\n'));
    if (!text.contains(QStringLiteral("☒ entspricht dem Querschnitt des Abgasstutzens")))
        return fehler;
    const QString regel = QStringLiteral("Abgasstutzen wie Verbindungsstück (anlage5): ");
    struct Querschnitt
    {
        bool gelesen = false;
        double dh = 0, flaeche = 0;           // cm, cm²
        double dhToleranz = 0, flaecheToleranz = 0;
        QString text;
    };
    // "rund 18 cm", "eckig 18 x 18 cm" (cm, Dezimalkomma)
    auto lesen = [](const QString &t) {
        static const QRegularExpression rund(QStringLiteral("rund (\\d+(?:,\\d+)?) cm"));
        static const QRegularExpression eckig(QStringLiteral("eckig (\\d+(?:,\\d+)?) x (\\d+(?:,\\d+)?) cm"));
        auto toleranz = [](const QString &zahl) { return 0.5 * std::pow(10.0, -nachkommastellen(zahl)) + 1e-9; };
        Querschnitt q;
        const QRegularExpressionMatch r = rund.match(t), e = eckig.match(t);
        if (r.hasMatch()) {
            const double d = kommaZahl(r.captured(1)), td = toleranz(r.captured(1));
            constexpr double viertelPi = 0.78539816339744830962;
            q = {d > 0, d, viertelPi * d * d, td, viertelPi * ((d + td) * (d + td) - d * d), r.captured(0)};
        } else if (e.hasMatch()) {
            const double a = kommaZahl(e.captured(1)), b = kommaZahl(e.captured(2));
            const double ta = toleranz(e.captured(1)), tb = toleranz(e.captured(2));
            const double dh = a + b > 0 ? 2.0 * a * b / (a + b) : 0.0;
            const double dhMax = 2.0 * (a + ta) * (b + tb) / (a + ta + b + tb);
            q = {a > 0 && b > 0, dh, a * b, dhMax - dh, (a + ta) * (b + tb) - a * b, e.captured(0)};
        }
        return q;
    };
    const Querschnitt stutzen = lesen(texte.value(QStringLiteral("abgasstutzen")).join(QLatin1Char(' ')));
    if (!stutzen.gelesen)
        return {regel + QStringLiteral("angekreuzt, die Form des Abgasstutzens ist nicht angegeben")};
    static const QRegularExpression vsRund(QStringLiteral("Lichte Weite/Durchmesser (rund \\d+(?:,\\d+)? cm)"));
    static const QRegularExpression vsEckig(QStringLiteral("^(eckig \\d+(?:,\\d+)? x \\d+(?:,\\d+)? cm)"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch r = vsRund.match(text), e = vsEckig.match(text);
    const Querschnitt vs = lesen(r.hasMatch() ? r.captured(1) : e.captured(1));
    auto komma = [](double x) { return QString::number(x, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')); };
    auto mm = [&komma](double cm) { return komma(10.0 * cm); };
    const auto &cm2 = komma;
    const QString stelle = QStringLiteral("angekreuzt, Stutzen %1 (Dh %2 mm, %3 cm²), Verbindungsstück %4 (Dh %5 mm, %6 cm²)")
                               .arg(stutzen.text, mm(stutzen.dh), cm2(stutzen.flaeche),
                                    vs.gelesen ? vs.text : QStringLiteral("ohne Weite"), mm(vs.dh), cm2(vs.flaeche));
    if (!vs.gelesen || std::fabs(vs.dh - stutzen.dh) > vs.dhToleranz
        || std::fabs(vs.flaeche - stutzen.flaeche) > vs.flaecheToleranz)
        fehler << regel + stelle;
    // Der Vordruck nennt den Durchmesser dieses Stutzens (0,1 mm)
    static const QRegularExpression gedruckt(QStringLiteral("Lichter Durchmesser des Abgasstutzens (\\d+(?:,\\d+)?) mm"));
    const QRegularExpressionMatch g = gedruckt.match(text);
    if (!g.hasMatch() || std::fabs(kommaZahl(g.captured(1)) - 10.0 * stutzen.dh) > 0.05 + 1e-9)
        fehler << regel + QStringLiteral("Stutzen %1 (Dh %2 mm), gedruckt: %3")
                              .arg(stutzen.text, mm(stutzen.dh), g.hasMatch() ? g.captured(0) : QStringLiteral("nichts"));
    return fehler;
}

// Der Satz zum Rauchsauger nennt jede Bedingung, die der Kurzausdruck
// "erfüllt mit Rauchsauger" nennt, mit ihrem Wert mit dem Sauger und einem
// Wert ohne ihn ("= 10,77 Pa (ohne Rauchsauger PZ − PB = −27,95 Pa)").
inline QStringList rauchsaugerBedingungenVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    static const QRegularExpression mitSauger(
        QStringLiteral("^Druckbedingung (.*) ≥ 0.*? ([−-]?\\d+(?:,\\d+)?) Pa erfüllt mit Rauchsauger$"));
    QList<QPair<QString, QString>> bedingungen;   // Zeile, Zahl
    for (const QString &z : texte.value(QStringLiteral("kurz"))) {
        const QRegularExpressionMatch m = mitSauger.match(z);
        if (m.hasMatch())
            bedingungen << qMakePair(z, m.captured(2));
    }
    for (const char *art : bestaetigendeDokumente) {
        const QString name = QString::fromLatin1(art);
        if (!texte.contains(name))
            continue;
        const QString text = texte.value(name).join(QLatin1Char(' '));
        for (const auto &b : qAsConst(bedingungen)) {
            const QRegularExpression satz(QStringLiteral("nur mit dem Rauchsauger [^.]*= ")
                                          + QRegularExpression::escape(b.second)
                                          + QStringLiteral(" Pa \\(ohne Rauchsauger P[^=]* = [−-]?\\d+(?:,\\d+)? Pa\\)"));
            if (!text.contains(satz))
                fehler << QStringLiteral("Bedingung mit Rauchsauger genannt (%1): ").arg(name) + b.first;
        }
    }
    return fehler;
}

// Jedes zusaetzliche Bauteil, das das Projekt hat, steht mit seinem Zustand
// in der Rechnung in jedem Nachweis und jedem bestaetigenden Dokument:
// "bauteile" nennt je Zeile "Teil=Zustand" ("Nebenluftvorrichtung=geschlossen",
// "Rauchsauger=nicht erforderlich"; ohne Zustand "Teil=" gilt jeder). Die
// Nachweise "kurz" und "lang" haben dazu den Abschnitt des Teils mit der
// Zeile "Zustand in der Berechnung …", die bestaetigenden Dokumente den Satz
// "Zusätzliche Bauteile in der Berechnung: Teil (…) Zustand; …" (der
// Zustand mit seiner Begruendung in Klammern dahinter); bleibt die Rechnung
// stehen, "Zusätzliche Bauteile der Abgasanlage: Teil (…) nicht berechnet;
// …". Je Verstoss "Regel: Stelle"; leer, wenn alle gelten.
inline QStringList bauteileVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    static const QRegularExpression satz(
        QStringLiteral("Zusätzliche Bauteile (in der Berechnung|der Abgasanlage): ([^.]*)\\."));
    for (const QString &zeile : texte.value(QStringLiteral("bauteile"))) {
        const QString teil = zeile.section(QLatin1Char('='), 0, 0);
        const QString zustand = zeile.section(QLatin1Char('='), 1);
        auto passt = [&zustand](const QString &wert) {
            return zustand.isEmpty() ? !wert.trimmed().isEmpty()
                                     : wert == zustand || wert.startsWith(zustand + QStringLiteral(" ("));
        };
        for (const char *art : {"kurz", "lang"}) {
            const QString name = QString::fromLatin1(art);
            if (!texte.contains(name))
                continue;
            const QStringList z = texte.value(name);
            const int kopf = z.indexOf(teil);
            bool steht = false;
            for (int i = kopf + 1; kopf >= 0 && i < z.size() && i <= kopf + 8 && !steht; ++i)
                steht = z.at(i).startsWith(QStringLiteral("Zustand in der Berechnung "))
                        && passt(z.at(i).mid(26));
            if (!steht)
                fehler << QStringLiteral("Bauteil genannt (%1): %2 %3").arg(name, teil, zustand);
        }
        for (const char *art : bestaetigendeDokumente) {
            const QString name = QString::fromLatin1(art);
            if (!texte.contains(name))
                continue;
            const QRegularExpressionMatch m = satz.match(texte.value(name).join(QLatin1Char(' ')));
            // Nicht berechnet nur unter dem Kopf, der keine Berechnung nennt
            const bool nichtBerechnet = m.captured(1) == QLatin1String("der Abgasanlage");
            bool steht = false;
            // der Zustand steht am Ende des Eintrags, nach Name oder Klammer,
            // seine Begruendung in Klammern dahinter
            for (const QString &eintrag : m.captured(2).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
                if (!eintrag.startsWith(teil + QLatin1Char(' ')))
                    continue;
                const int i = zustand.isEmpty() ? -1 : eintrag.lastIndexOf(QLatin1Char(' ') + zustand);
                const QString rest = i < 0 ? QString() : eintrag.mid(i + 1 + zustand.size());
                steht = steht || ((zustand.isEmpty() || (i >= 0 && (rest.isEmpty() || rest.startsWith(QStringLiteral(" (")))))
                                  && nichtBerechnet == eintrag.endsWith(QStringLiteral(" nicht berechnet")));
            }
            if (!steht)
                fehler << QStringLiteral("Bauteil genannt (%1): %2 %3").arg(name, teil, zustand);
        }
    }
    return fehler;
}

// Der Zustand des Rauchsaugers widerspricht keinem Urteil desselben
// Dokuments ("kurz", "lang" und die bestaetigenden Dokumente):
// - "nicht erforderlich": keine Druckbedingung ist NICHT erfüllt, keine
//   haelt nur mit dem Sauger;
// - "erforderlich, NICHT einsetzbar": eine Druckbedingung ist NICHT erfüllt,
//   keine haelt mit dem Sauger;
// - "wirksam": eine Druckbedingung haelt mit dem Sauger;
// - "nicht berechnet": die Abgasanlage ist nicht geführt.
// Jede Bedingung, die der Zustand mit ihrer Zahl nennt ("PZOe − PZO =
// −70,34 Pa"), steht mit derselben Zahl und demselben Urteil im Dokument
// (im Nachweis als Zeile der Ergebnistabelle, in den bestaetigenden
// Dokumenten, wo sie eine verfehlte oder nur mit dem Sauger erfuellte
// nennen). Je Verstoss "Regel: Stelle"; leer, wenn alle gelten.
inline QStringList rauchsaugerZustandVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    const QString zahl = QStringLiteral("([−-]?\\d+(?:,\\d+)?)");
    // Zeichen der Bedingung, gleich gelesen: P_B' mit Nebenluft und die
    // Luftseite des Luft-Abgas-Systems heissen im Zustand P_B
    auto zeichen = [](QString z) {
        return z.remove(QLatin1Char('\'')).replace(QStringLiteral("(PH,L + PR,L)"), QStringLiteral("PB")).simplified();
    };
    static const QRegularExpression zeileMuster(QStringLiteral(
        "^Druckbedingung (?:\\(Überdruck\\) |mit Rauchsauger )?(.+?) ≥ 0.*? ([−-]?\\d+(?:,\\d+)?) Pa "
        "(erfüllt mit Rauchsauger|NICHT erfüllt|erfüllt)$"));
    static const QRegularExpression verfehltMuster(QStringLiteral(
        "Druckbedingung (?:\\(Überdruck\\) |mit Rauchsauger )?(P[^=;]*?) = ([−-]?\\d+(?:,\\d+)?) Pa < 0"));
    static const QRegularExpression mitSaugerMuster(QStringLiteral(
        "nur mit dem Rauchsauger [^:]*: ([^.]*)"));
    static const QRegularExpression genannt(QStringLiteral(
        "((?:PZOe|PZ)(?: [+−] P[A-Za-z]+)+) = ([−-]?\\d+(?:,\\d+)?) Pa"));
    static const QRegularExpression bauteilSatz(
        QStringLiteral("Zusätzliche Bauteile (?:in der Berechnung|der Abgasanlage): ([^.]*)\\."));
    const QStringList woerter = {QStringLiteral("nicht erforderlich"), QStringLiteral("erforderlich, NICHT einsetzbar"),
                                 QStringLiteral("wirksam"), QStringLiteral("nicht berechnet")};
    QStringList arten = {QStringLiteral("kurz"), QStringLiteral("lang")};
    for (const char *art : bestaetigendeDokumente)
        arten << QString::fromLatin1(art);
    for (const QString &name : qAsConst(arten)) {
        if (!texte.contains(name))
            continue;
        const QStringList z = texte.value(name);
        const bool nachweis = name == QLatin1String("kurz") || name == QLatin1String("lang");
        // Der Zustand: im Nachweis die Zeile unter der Ueberschrift, sonst
        // der Eintrag im Satz der Bauteile
        QString zustand;
        if (nachweis) {
            const int kopf = z.indexOf(QStringLiteral("Rauchsauger"));
            for (int i = kopf + 1; kopf >= 0 && i < z.size() && i <= kopf + 8 && zustand.isEmpty(); ++i)
                if (z.at(i).startsWith(QStringLiteral("Zustand in der Berechnung ")))
                    zustand = z.at(i).mid(26);
        } else {
            const QRegularExpressionMatch m = bauteilSatz.match(z.join(QLatin1Char(' ')));
            for (const QString &eintrag : m.captured(1).split(QStringLiteral("; "), Qt::SkipEmptyParts))
                if (eintrag.startsWith(QStringLiteral("Rauchsauger ")))
                    for (const QString &w : woerter) {
                        const int i = eintrag.indexOf(QLatin1Char(' ') + w);
                        if (i >= 0 && (zustand.isEmpty() || eintrag.size() - i - 1 > zustand.size()))
                            zustand = eintrag.mid(i + 1);
                    }
        }
        if (zustand.isEmpty())
            continue;
        QString wort;
        for (const QString &w : woerter)
            if (zustand == w || zustand.startsWith(w + QStringLiteral(" (")))
                wort = w;
        const QString regel = QStringLiteral("Rauchsauger-Zustand gegen Urteil (%1): ").arg(name);
        if (wort.isEmpty()) {
            fehler << regel + QStringLiteral("kein Zustand: ") + zustand;
            continue;
        }
        // Die Urteile des Dokuments ueber die Druckbedingungen: Zeichen,
        // Zahl, Urteil
        struct Urteil
        {
            QString zeichen, zahl, wort;
        };
        QList<Urteil> urteile;
        const QString alles = z.join(QLatin1Char(' '));
        if (nachweis) {
            for (const QString &zeile : z) {
                const QRegularExpressionMatch m = zeileMuster.match(zeile);
                if (m.hasMatch())
                    urteile << Urteil{zeichen(m.captured(1)), m.captured(2), m.captured(3)};
            }
        } else {
            auto it = verfehltMuster.globalMatch(alles);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                urteile << Urteil{zeichen(m.captured(1)), m.captured(2), QStringLiteral("NICHT erfüllt")};
            }
            const QRegularExpressionMatch s = mitSaugerMuster.match(alles);
            auto jede = genannt.globalMatch(s.captured(1));
            while (jede.hasNext()) {
                const QRegularExpressionMatch m = jede.next();
                if (m.captured(1).contains(QStringLiteral("PV")))
                    urteile << Urteil{zeichen(m.captured(1)), m.captured(2), QStringLiteral("erfüllt mit Rauchsauger")};
            }
        }
        auto gibt = [&urteile](const QString &w) {
            for (const Urteil &u : urteile)
                if (u.wort == w)
                    return true;
            return false;
        };
        const bool verfehlt = gibt(QStringLiteral("NICHT erfüllt"));
        const bool mitSauger = gibt(QStringLiteral("erfüllt mit Rauchsauger"));
        if (wort == QLatin1String("nicht erforderlich") && (verfehlt || mitSauger))
            fehler << regel + zustand + QStringLiteral(" neben einer Druckbedingung, die ohne ihn nicht hält");
        if (wort == QLatin1String("erforderlich, NICHT einsetzbar") && (!verfehlt || mitSauger))
            fehler << regel + zustand + (mitSauger ? QStringLiteral(" neben einer Druckbedingung, die mit ihm hält")
                                                   : QStringLiteral(" ohne verfehlte Druckbedingung"));
        if (wort == QLatin1String("wirksam") && !mitSauger)
            fehler << regel + zustand + QStringLiteral(" ohne Druckbedingung, die mit ihm hält");
        if (wort == QLatin1String("nicht berechnet")
            && !alles.contains(QStringLiteral("Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt")))
            fehler << regel + zustand + QStringLiteral(" bei einer gerechneten Abgasanlage");
        // Jede genannte Bedingung mit Zahl und dem Urteil, das der Zustand
        // ihr gibt (das Wort, das auf sie folgt), wie im Dokument; die
        // bestaetigenden Dokumente nennen keine, die ohne Sauger haelt
        auto it = genannt.globalMatch(zustand);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString zz = zeichen(m.captured(1));
            const bool mitIhm = zz.contains(QStringLiteral("PV"));
            // "ohne ihn PZ − PZe = …" beim wirksamen Sauger steht so nur
            // im Satz der bestaetigenden Dokumente ("ohne Rauchsauger …")
            if (wort == QLatin1String("wirksam") && !mitIhm) {
                if (!nachweis && !alles.contains(QStringLiteral("(ohne Rauchsauger %1 = %2 Pa)").arg(zz, m.captured(2))))
                    fehler << regel + QStringLiteral("ohne Rauchsauger %1 = %2 Pa nicht im Satz zum Rauchsauger")
                                          .arg(zz, m.captured(2));
                continue;
            }
            const QString danach = zustand.mid(m.capturedEnd());
            const int nicht = danach.indexOf(QStringLiteral("NICHT erfüllt"));
            const int ja = danach.indexOf(QStringLiteral("erfüllt"));
            const QString erwartet = nicht >= 0 && nicht + 6 <= ja ? QStringLiteral("NICHT erfüllt")
                                     : mitIhm                     ? QStringLiteral("erfüllt mit Rauchsauger")
                                                                  : QStringLiteral("erfüllt");
            if (!nachweis && erwartet == QStringLiteral("erfüllt"))
                continue;
            bool steht = false;
            for (const Urteil &u : qAsConst(urteile))
                steht = steht || (u.zeichen == zz && u.zahl == m.captured(2) && u.wort == erwartet);
            if (!steht)
                fehler << regel + QStringLiteral("%1 = %2 Pa %3 steht nicht im Dokument").arg(zz, m.captured(2), erwartet);
        }
    }
    return fehler;
}

// Jede Bedingung, die die Konsole nennt ("zefrol -t": P_Z − P_Ze, P_Z − P_B,
// T_iob − T_g, dazu T_irb − T_g, wo sie zaehlt; im Ueberdruck P_ZOe − P_ZO
// und P_ZOe − P_B), steht in Kurz- und Langausdruck als Zeile des
// Ergebnisses, in derselben Folge, mit der Zahl der Konsole und ihrem
// Urteil: ab 0 "erfüllt", darunter "NICHT erfüllt". Haelt eine
// Druckbedingung erst mit dem Rauchsauger, steht ihre Zeile mit ihm
// ("erfüllt mit Rauchsauger") und die Zahl der Konsole als die ohne ihn
// ("ohne ihn PZ − PZe = −2,33 Pa"). "konsole" sind die Zeilen, die
// "zefrol -t" schreibt. Je Verstoss "Regel: Stelle"; leer, wenn alle gelten.
inline QStringList konsolenBedingungenVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    const QStringList konsole = texte.value(QStringLiteral("konsole"));
    if (konsole.size() < 3 || konsole.first() == QLatin1String("Fehler in Projekt"))
        return fehler;
    // Die Zahl so, wie ein Bericht sie druckt: Dezimalkomma, Minuszeichen
    auto gedruckt = [](QString z) {
        if (z.toDouble() == 0.0)
            z = QStringLiteral("0.00");
        return z.replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('-'), QChar(0x2212));
    };
    static const QRegularExpression zeileMuster(QStringLiteral(
        "^(Druckbedingung|Temperaturbedingung) .*? ≥ 0.*? ([−-]?\\d+,\\d\\d) (Pa|K) "
        "(erfüllt mit Rauchsauger|NICHT erfüllt|erfüllt)$"));
    bool ok = false;
    for (const char *art : {"kurz", "lang"}) {
        const QString name = QString::fromLatin1(art);
        if (!texte.contains(name))
            continue;
        const QStringList z = texte.value(name);
        const QString alles = z.join(QLatin1Char(' '));
        // Die Zeilen des Ergebnisses je Art in ihrer Folge: Zahl und Urteil
        QList<QPair<QString, QString>> druck, temperatur;
        for (const QString &zeile : z) {
            const QRegularExpressionMatch m = zeileMuster.match(zeile);
            if (m.hasMatch())
                (m.captured(1) == QLatin1String("Druckbedingung") ? druck : temperatur)
                    << qMakePair(m.captured(2), m.captured(4));
        }
        // Nur die Zahlen: was nach ihnen steht (ein System, das nach seiner
        // Kennzeichnung nicht geeignet ist), ist keine Bedingung
        int zahlen = 0;
        while (zahlen < konsole.size() && zahlen < 4 && (konsole.at(zahlen).toDouble(&ok), ok))
            ++zahlen;
        for (int i = 0; i < zahlen; ++i) {
            const QString zahl = gedruckt(konsole.at(i));
            const QString urteil = konsole.at(i).toDouble() >= 0.0 ? QStringLiteral("erfüllt")
                                                                    : QStringLiteral("NICHT erfüllt");
            const QList<QPair<QString, QString>> &zeilen = i < 2 ? druck : temperatur;
            const QPair<QString, QString> steht = zeilen.value(i % 2);
            bool gut = steht.first == zahl && steht.second == urteil;
            // Der Rauchsauger traegt sie: die Zahl ohne ihn steht im Zustand
            if (!gut && i < 2 && steht.second == QStringLiteral("erfüllt mit Rauchsauger")
                && konsole.at(i).toDouble() < 0.0)
                gut = alles.contains(QRegularExpression(
                    QStringLiteral("ohne ihn [^()]*= ") + QRegularExpression::escape(zahl) + QStringLiteral(" Pa")));
            if (!gut)
                fehler << QStringLiteral("Bedingung der Konsole (%1): %2. Zeile %3 %4, gedruckt %5 %6")
                              .arg(name)
                              .arg(i + 1)
                              .arg(zahl, urteil, steht.first, steht.second);
        }
    }
    return fehler;
}

// Der ausfuehrliche Nachweis ("lang") druckt den Einstelldruck
// (Oeffnungsdruck) der Nebenluftvorrichtung genau dann, wenn sie in der
// Berechnung wirksam ist: geschlossen hat die Rechnung keinen gebildet. Je
// Verstoss "Regel: Stelle"; leer, wenn alle gelten.
inline QStringList nebenluftOeffnungsdruckVerstoesse(const QMap<QString, QStringList> &texte)
{
    QStringList fehler;
    const QStringList z = texte.value(QStringLiteral("lang"));
    const int kopf = z.indexOf(QStringLiteral("Nebenluftvorrichtung"));
    if (kopf < 0)
        return fehler;
    // Der Abschnitt der Vorrichtung bis zur Ueberschrift des naechsten
    // Bauteils oder des Ergebnisses
    static const QStringList naechste = {QStringLiteral("Strömungssicherung"), QStringLiteral("Nebenluft: Rechenwerte"),
                                         QStringLiteral("Rauchsauger"), QStringLiteral("Ergebnis der Bemessung")};
    QString zustand;
    bool oeffnungsdruck = false;
    for (int i = kopf + 1; i < z.size() && i <= kopf + 8 && !naechste.contains(z.at(i)); ++i) {
        if (zustand.isEmpty() && z.at(i).startsWith(QStringLiteral("Zustand in der Berechnung ")))
            zustand = z.at(i).mid(26);
        if (z.at(i).startsWith(QStringLiteral("Einstelldruck (Öffnungsdruck) der Nebenluftvorrichtung")))
            oeffnungsdruck = true;
    }
    if (zustand == QLatin1String("geschlossen") && oeffnungsdruck)
        fehler << QStringLiteral("Öffnungsdruck der Nebenluftvorrichtung (lang): gedruckt, obwohl sie geschlossen ist");
    if (zustand == QLatin1String("wirksam") && !oeffnungsdruck)
        fehler << QStringLiteral("Öffnungsdruck der Nebenluftvorrichtung (lang): fehlt, obwohl sie wirksam ist");
    return fehler;
}

// Die Felder eines Vordrucks, die das Projekt haelt, stehen gedruckt mit
// Zahl und Vorzeichen: je Feld seine Bezeichnung und der erwartete Text
// ("notwendiger Förderdruck", "−0,69 Pa"); die Zeile, die die Bezeichnung
// traegt, muss ihn gleich danach nennen. Je Verstoss "Regel: Stelle".
inline QStringList formularFelderVerstoesse(const QStringList &zeilen,
                                            const QList<QPair<QString, QString>> &felder)
{
    QStringList fehler;
    for (const auto &f : felder) {
        bool gefunden = false, richtig = false;
        QString stelle;
        for (const QString &z : zeilen) {
            const int i = z.indexOf(f.first + QLatin1Char(' '));
            if (i < 0)
                continue;
            gefunden = true;
            stelle = z;
            const QString rest = z.mid(i + f.first.size() + 1);
            if (rest.startsWith(f.second + QLatin1Char(' ')) || rest == f.second)
                richtig = true;
        }
        if (!gefunden || !richtig)
            fehler << QStringLiteral("Feld gedruckt (%1 %2): %3").arg(f.first, f.second, stelle);
    }
    return fehler;
}


// Eine Zahl, die an ihrer Einheit klebt ("8m", "0,69Pa"), wie ein Leser sie
// aus dem Text einer PDF liest: die erste Stelle, sonst leer. Ein Winkel
// "90°" und Zeichen wie "P7m" in einem Wort zaehlen nicht.
inline QString einheitAngeklebt(const QString &text)
{
    static const QRegularExpression angeklebt(QStringLiteral(
        "(?<![A-Za-z_\\d,])[−-]?\\d+(?:,\\d+)?(?:mm|cm|m²|m³|m|kPa|Pa|kW|W|g/s|kg/h|kg|°C|K)(?![A-Za-z0-9²³])"));
    return ersterTreffer(text, angeklebt);
}

} // namespace AusdruckRegeln

#endif // AUSDRUCKREGELN_H
