#include "ausdruck/listensatz.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTextTable>
#include <QtMath>

#include <algorithm>

#include "ausdruck/langetabellen.h"
#include "ausdruck/seitenlayout.h"
#include "ausdruck/spaltenbreite.h"
#include "ausdruck/tabellenmodell.h"

using namespace TabellenSatz;

namespace {

// Eine Zelle im HTML einer Zeile: vom "<td" bis vor die naechste Zelle
struct ZellStelle
{
    int von = 0;
    int bis = 0;
};

// Die Zellen der Zeile [von, bis). false: keine einfache Zeile (verbundene
// Zellen, Text ausserhalb der Zellen, eine Zeile mit Klasse oder Stil)
bool zellenDerZeile(const QString &html, int von, int bis, QVector<ZellStelle> *zellen)
{
    zellen->clear();
    const int trZu = html.indexOf(QLatin1Char('>'), von);
    if (trZu < 0 || trZu >= bis)
        return false;
    const QStringRef tr = html.midRef(von, trZu - von);
    if (tr.contains(QLatin1String("class"), Qt::CaseInsensitive) || tr.contains(QLatin1String("style"), Qt::CaseInsensitive))
        return false;
    int i = trZu + 1;
    while (i < bis) {
        if (html.at(i).isSpace()) {
            ++i;
            continue;
        }
        if (html.at(i) != QLatin1Char('<'))
            return false;
        if (LangeTabellen::tagBei(html, i, QLatin1String("</tr"))) {
            const int zu = html.indexOf(QLatin1Char('>'), i);
            if (zu < 0 || zu >= bis)
                return false;
            for (int j = zu + 1; j < bis; ++j)
                if (!html.at(j).isSpace())
                    return false;
            break;
        }
        if (!LangeTabellen::tagBei(html, i, QLatin1String("<td")) && !LangeTabellen::tagBei(html, i, QLatin1String("<th")))
            return false;
        const int zu = html.indexOf(QLatin1Char('>'), i);
        if (zu < 0 || zu >= bis || html.midRef(i, zu - i).contains(QLatin1String("span"), Qt::CaseInsensitive))
            return false;
        int ende = bis;
        for (int q = html.indexOf(QLatin1Char('<'), zu); q >= 0 && q < bis; q = html.indexOf(QLatin1Char('<'), q + 1))
            if (LangeTabellen::tagBei(html, q, QLatin1String("<td")) || LangeTabellen::tagBei(html, q, QLatin1String("<th"))
                || LangeTabellen::tagBei(html, q, QLatin1String("</tr"))) {
                ende = q;
                break;
            }
        zellen->append({i, ende});
        i = ende;
    }
    return !zellen->isEmpty();
}

// Was eine Zelle zeigt. Einfach ist sie mit hoechstens einem Stueck Text in
// einer Schrift (nur b, i, u, strong, em um ihn herum, <br> darin) und
// bekannten Entitaeten; ihr Muster ist ihr HTML mit "x" fuer den Text. Einfache Zellen
// mit demselben Muster, deren Text in eine Zeile passt, sind gleich hoch.
struct ZellArt
{
    QString muster;
    QString text;
    bool einfach = true;
};

ZellArt zellArt(const QString &html, int von, int bis)
{
    ZellArt z;
    int stuecke = 0;
    bool tagDazwischen = false;
    for (int i = von; i < bis;) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const int zu = html.indexOf(QLatin1Char('>'), i);
            if (zu < 0 || zu >= bis) {
                z.einfach = false;
                return z;
            }
            const QStringRef tag = html.midRef(i, zu + 1 - i);
            bool bekannt = i == von;   // das Zell-Tag
            for (const char *name : {"<td", "</td", "<th", "</th", "<br", "<b", "</b", "<i", "</i", "<u", "</u", "<strong",
                                     "</strong", "<em", "</em"})
                bekannt = bekannt || LangeTabellen::tagBei(html, i, QLatin1String(name));
            if (!bekannt)
                z.einfach = false;
            z.muster += tag;
            if (LangeTabellen::tagBei(html, i, QLatin1String("<br"))) {
                // ein Zeilenumbruch im Absatz, wie Qt ihn aus <br> macht;
                // Leerraum daneben laesst Qt vielleicht stehen: einzeln
                z.text += QChar(QChar::LineSeparator);
                if ((i > von && html.at(i - 1).isSpace()) || (zu + 1 < bis && html.at(zu + 1).isSpace()))
                    z.einfach = false;
            } else {
                tagDazwischen = true;
            }
            i = zu + 1;
            continue;
        }
        // ein Stueck Text bis zum naechsten Tag
        int ende = html.indexOf(QLatin1Char('<'), i);
        if (ende < 0 || ende > bis)
            ende = bis;
        QString stueck;
        for (int j = i; j < ende; ++j) {
            const QChar d = html.at(j);
            if (d == QLatin1Char('&')) {
                const int sc = html.indexOf(QLatin1Char(';'), j);
                const QStringRef name = sc > j && sc < ende && sc - j <= 10 ? html.midRef(j + 1, sc - j - 1) : QStringRef();
                QChar zeichen;
                if (name == QLatin1String("amp"))
                    zeichen = QLatin1Char('&');
                else if (name == QLatin1String("lt"))
                    zeichen = QLatin1Char('<');
                else if (name == QLatin1String("gt"))
                    zeichen = QLatin1Char('>');
                else if (name == QLatin1String("quot"))
                    zeichen = QLatin1Char('"');
                else if (name == QLatin1String("nbsp"))
                    zeichen = QChar(0x00a0);
                else
                    z.einfach = false;
                stueck += zeichen.isNull() ? QChar(QLatin1Char('?')) : zeichen;
                j = sc > j ? sc : j;
                continue;
            }
            stueck += d.isSpace() ? QLatin1Char(' ') : d;
        }
        stueck = stueck.simplified();
        if (!stueck.isEmpty()) {
            if (stuecke > 0 && tagDazwischen)
                z.einfach = false;
            ++stuecke;
            z.text += stueck;
            z.muster += QLatin1Char('x');
            tagDazwischen = false;
        }
        i = ende;
    }
    return z;
}

// Den Text so umbrechen, wie das Dokument es tut (nur zwischen Woertern),
// jede Zeile breite breit; je Zeile ihre natuerliche Breite in natuerlich
void umbrechen(QTextLayout *zeilen, qreal breite, QVector<qreal> *natuerlich = nullptr)
{
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WordWrap);
    zeilen->setTextOption(umbruch);
    zeilen->beginLayout();
    for (QTextLine z = zeilen->createLine(); z.isValid(); z = zeilen->createLine()) {
        z.setLineWidth(breite);
        if (natuerlich)
            natuerlich->append(z.naturalTextWidth());
    }
    zeilen->endLayout();
}

// Bricht Qt den Text nur an Leerzeichen (und <br>)? Nach Bindestrich,
// Schraegstrich und vielen Zeichen mehr bricht es auch; dann misst Qt selbst.
bool nurAnLeerzeichen(const QString &text)
{
    for (const QChar c : text)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('.')
            && c != QChar(QChar::LineSeparator))
            return false;
    return true;
}

// Breite des Texts und seines laengsten Worts (des breitesten Stuecks, das
// Qt nicht bricht) in der Schrift
void textBreiten(const QFont &schrift, const QString &text, qreal *breite, qreal *wort)
{
    *breite = 0.0;
    *wort = 0.0;
    if (!nurAnLeerzeichen(text)) {
        QTextLayout zeilen(text, schrift);
        umbrechen(&zeilen, 1.0e6);
        *breite = zeilen.maximumWidth();
        *wort = zeilen.minimumWidth();
        return;
    }
    const QFontMetricsF fm(schrift);
    for (const QStringRef &zeile : text.splitRef(QChar(QChar::LineSeparator))) {
        const qreal b = fm.horizontalAdvance(zeile.toString());
        *breite = qMax(*breite, b);
        if (!zeile.contains(QLatin1Char(' '))) {
            *wort = qMax(*wort, b);
            continue;
        }
        for (const QStringRef &w : zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            *wort = qMax(*wort, fm.horizontalAdvance(w.toString()));
    }
}

// Zahl der Zeilen, in die Qt den Text in der Schrift bei der Breite bricht
int zeilenZahl(const QString &text, const QFont &schrift, qreal breite, QVector<qreal> *natuerlich = nullptr)
{
    QTextLayout zeilen(text, schrift);
    umbrechen(&zeilen, breite, natuerlich);
    return zeilen.lineCount();
}

// Oberkante der ersten Textzeile jeder Tabellenzeile ab der Zeile von
QVector<qreal> zeilenOben(QTextDocument *dokument, QTextTable *t, int von, int bis)
{
    QVector<qreal> oben;
    QAbstractTextDocumentLayout *layout = dokument->documentLayout();
    for (int r = von; r < bis; ++r) {
        const ZeilenLage l = zeilenLage(layout, t, r);
        oben.append(l.inhalt ? l.zeileOben : -1.0);
    }
    return oben;
}

} // namespace

struct ListenSatz::Daten
{
    QFont schrift;
    QSizeF seite;
    int anzahl = 0;

    QString kopfHtml;               // bis hinter "<body>"
    QString oeffnung;               // "<table ...>" mit dem Kopf
    QString vor;                    // der Ausdruck bis zur Liste
    QString nach;                   // ab "</table" bis zum Ende
    QVector<QString> zeilen;        // das HTML jeder Zeile der Liste
    int tabelleVor = 0;             // Tabellen vor der Liste
    QVector<QTextLength> breiten;   // feste Spaltenbreiten der ganzen Liste
    QVector<qreal> spaltenLinks;    // Anfang des Inhalts jeder Spalte und
    qreal rechts = 0.0;             // rechter Rand der Tabelle
    int kopf = 0;                   // Kopfzeilen

    // Oberkante jeder Zeile ab ersteModell (im ganzen Dokument gedacht)
    int ersteModell = 0;
    QVector<qreal> oben;
    int seiteModell = 0;      // erste Seite aus dem Modell (davor: anfang)
    int seiteSchluss = 0;     // erste Seite aus schluss
    QVector<int> ersteZeile;  // erste Zeile jeder Seite ab seiteModell
    QHash<int, qreal> verlaengert;   // Zeile, deren Vorgaengerin waechst: um wie viel

    std::unique_ptr<QTextDocument> anfang;   // der Anfang bis in die Liste
    std::unique_ptr<QTextDocument> schluss;  // die letzte Seite der Liste und was folgt
    std::unique_ptr<QTextDocument> mitte;    // zuletzt gezeichnete Seite dazwischen
    int mitteSeite = -1;

    qreal h() const { return seite.height(); }
    int seiteVon(qreal y) const { return int(y / h()); }

    // Ein Dokument aus html, die Liste darin die Tabelle nr; mit den festen
    // Spaltenbreiten (wenn schon bekannt) und gesetzt: auf Seiten oder ohne.
    // Auf Seiten richtet seitenEinrichten sie ein, oder, wenn verlaengern
    // gegeben ist, werden nur die Zeilen (Tabellenzeile, um wie viel) so
    // verlaengert, wie seitenEinrichten es taete. Qt setzt es einmal, wenn
    // alles steht.
    std::unique_ptr<QTextDocument> dokument(const QString &html, int nr, bool seiten, QTextTable **liste,
                                            const QVector<QPair<int, qreal>> *verlaengern = nullptr) const
    {
        auto dok = std::make_unique<QTextDocument>();
        SeitenLayout::nurZwischenWoertern(dok.get());
        dok->setDefaultFont(schrift);
        dok->setHtml(html);
        const QList<QTextTable *> tabellen = LangeTabellen::alleTabellen(dok.get());
        *liste = nr < tabellen.size() ? tabellen.at(nr) : nullptr;
        if (*liste && !breiten.isEmpty() && (*liste)->columns() == breiten.size()) {
            QTextTableFormat f = (*liste)->format();
            f.setColumnWidthConstraints(breiten);
            (*liste)->setFormat(f);
        }
        if (*liste && verlaengern) {
            QTextCursor cursor(dok.get());
            for (const auto &schritt : *verlaengern)
                zeileDarueberVerlaengern(cursor, *liste, schritt.first, schritt.second);
        }
        if (seiten)
            dok->setPageSize(seite);
        else
            dok->setTextWidth(seite.width());
        dok->documentLayout()->documentSize();
        if (seiten && !verlaengern)
            SeitenLayout::seitenEinrichten(dok.get(), seite);
        return dok;
    }

    // Stehen die Spalten der Liste wie in der ganzen?
    bool spaltenGleich(QTextDocument *dok, QTextTable *t) const
    {
        if (!t || t->columns() != spaltenLinks.size())
            return false;
        QAbstractTextDocumentLayout *layout = dok->documentLayout();
        for (int c = 0; c < t->columns(); ++c)
            if (!gleich(layout->blockBoundingRect(t->cellAt(0, c).firstCursorPosition().block()).left(),
                        spaltenLinks.at(c)))
                return false;
        return gleich(layout->frameBoundingRect(t).right(), rechts);
    }

    // Stehen die Zeilen von..bis (einschliesslich) der Liste in dok dort, wo
    // das Modell sie hinsetzt, verschoben um verschiebung?
    bool zeilenGleich(QTextDocument *dok, QTextTable *t, int von, int bis, qreal verschiebung) const
    {
        if (!spaltenGleich(dok, t) || t->rows() < kopf + bis - von + 1)
            return false;
        const QVector<qreal> ist = zeilenOben(dok, t, kopf, kopf + bis - von + 1);
        for (int i = 0; i < ist.size(); ++i)
            if (!gleich(ist.at(i) + verschiebung, oben.at(von + i - ersteModell)))
                return false;
        return true;
    }

    QString zeilenHtml(int von, int bis) const
    {
        QString html;
        for (int i = von; i < bis; ++i)
            html += zeilen.at(i);
        return html;
    }

    bool setzen(const QString &html);

    // Kein Satz: keine Seiten, keine Breiten, keine Dokumente
    void leeren()
    {
        anzahl = 0;
        breiten.clear();
        spaltenLinks.clear();
        rechts = 0.0;
        kopf = 0;
        oben.clear();
        ersteZeile.clear();
        verlaengert.clear();
        anfang.reset();
        schluss.reset();
        mitte.reset();
        mitteSeite = -1;
    }
};

ListenSatz::ListenSatz(const QFont &schrift)
    : d(new Daten)
{
    d->schrift = schrift;
}

ListenSatz::~ListenSatz() = default;

int ListenSatz::anzahl() const
{
    return d->anzahl;
}

QSizeF ListenSatz::seite() const
{
    return d->seite;
}

bool ListenSatz::setzen(const QString &html, const QSizeF &seite)
{
    d->seite = seite;
    // Kein Wort breiter als seine Spalte, wie im ganzen Dokument
    if (!(seite.height() > 0.0) || !(seite.width() > 0.0)
        || !d->setzen(Spaltenbreite::einpassen(html, d->schrift, seite.width()))) {
        d->leeren();
        return false;
    }
    return true;
}

bool ListenSatz::Daten::setzen(const QString &html)
{
    // nichts vom vorigen Ausdruck: die Proben setzen ohne feste Breiten
    leeren();
    const LangeTabellen::Tabelle t = LangeTabellen::lange(html);
    if (t.anfang < 0)
        return false;
    // nur eine lange Liste
    if (LangeTabellen::lange(html, 2 * LangeTabellen::zeilenJeStueck, t.ende + 1).anfang >= 0)
        return false;
    int body = -1;
    for (int p = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive); p >= 0 && p < t.anfang;
         p = html.indexOf(QLatin1String("<body"), p + 1, Qt::CaseInsensitive))
        if (LangeTabellen::tagBei(html, p, QLatin1String("<body"))) {
            body = html.indexOf(QLatin1Char('>'), p) + 1;
            break;
        }
    if (body <= 0 || body > t.anfang)
        return false;
    kopfHtml = html.left(body);
    vor = html.left(t.anfang);
    oeffnung = html.mid(t.anfang, t.kopfEnde - t.anfang);
    nach = html.mid(t.ende);
    tabelleVor = 0;
    for (int p = html.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive); p >= 0 && p < t.anfang;
         p = html.indexOf(QLatin1String("<table"), p + 1, Qt::CaseInsensitive))
        if (LangeTabellen::tagBei(html, p, QLatin1String("<table")))
            ++tabelleVor;
    // zwischen Kopf und erster Zeile nur Leerraum (Text dort setzte Qt vor
    // die Tabelle)
    for (int p = t.kopfEnde; p < t.zeilen.first(); ++p)
        if (!html.at(p).isSpace())
            return false;
    const int n = t.zeilen.size();
    zeilen.resize(n);
    const QString ende = QStringLiteral("</table></body></html>");

    // Jede Zelle jeder Zeile: ihre Art, je Spalte jede verschiedene einmal
    QVector<QVector<int>> zellNr(n);              // je Zeile und Spalte: Nummer der Zelle in ihrer Spalte
    QVector<QHash<QString, int>> nummer;          // je Spalte: HTML -> Nummer
    QVector<QVector<ZellArt>> arten;              // je Spalte und Nummer
    QVector<QVector<int>> ersteZeileMit;          // je Spalte und Nummer: erste Zeile mit der Zelle
    QVector<QVector<QString>> zellHtml;           // je Spalte und Nummer: das HTML der Zelle
    QVector<ZellStelle> stellen;
    int spalten = -1;
    for (int i = 0; i < n; ++i) {
        const int von = t.zeilen.at(i), bis = t.zeilenEnde(i);
        zeilen[i] = html.mid(von, bis - von);
        if (!zellenDerZeile(html, von, bis, &stellen))
            return false;
        if (spalten < 0) {
            spalten = stellen.size();
            nummer.resize(spalten);
            arten.resize(spalten);
            ersteZeileMit.resize(spalten);
            zellHtml.resize(spalten);
        }
        if (stellen.size() != spalten)
            return false;
        zellNr[i].resize(spalten);
        for (int c = 0; c < spalten; ++c) {
            const QString zelle = html.mid(stellen.at(c).von, stellen.at(c).bis - stellen.at(c).von);
            auto it = nummer[c].constFind(zelle);
            if (it == nummer[c].cend()) {
                // Ueberschriften in Zellen haben in der Seiteneinrichtung
                // eigene Regeln
                static const QRegularExpression ueberschrift(QStringLiteral("<h[1-6][\\s>]"),
                                                             QRegularExpression::CaseInsensitiveOption);
                if (zelle.contains(ueberschrift))
                    return false;
                it = nummer[c].insert(zelle, arten[c].size());
                arten[c].append(zellArt(html, stellen.at(c).von, stellen.at(c).bis));
                ersteZeileMit[c].append(i);
                zellHtml[c].append(zelle);
            }
            zellNr[i][c] = it.value();
        }
    }

    // Je Spalte und Muster eine Vertreterin: die mit dem kuerzesten Text
    QVector<QHash<QString, int>> vertreter(spalten);
    for (int c = 0; c < spalten; ++c)
        for (int k = 0; k < arten[c].size(); ++k) {
            const ZellArt &a = arten[c].at(k);
            if (!a.einfach)
                continue;
            auto it = vertreter[c].find(a.muster);
            if (it == vertreter[c].end())
                vertreter[c].insert(a.muster, k);
            else if ((arten[c].at(it.value()).text.isEmpty() && !a.text.isEmpty())
                     || (!a.text.isEmpty() && a.text.size() < arten[c].at(it.value()).text.size()))
                it.value() = k;
        }
    // Zeilen aus Zellen je Spalte: Zeile j hat in Spalte c die j-te Zelle
    auto probeZeilen = [spalten](const QVector<QVector<QString>> &jeSpalte) {
        int zahl = 0;
        for (const auto &s : jeSpalte)
            zahl = qMax(zahl, int(s.size()));
        QString aus;
        for (int j = 0; j < zahl; ++j) {
            aus += QLatin1String("<tr>");
            for (int c = 0; c < spalten; ++c)
                aus += j < jeSpalte.at(c).size() ? jeSpalte.at(c).at(j) : QStringLiteral("<td></td>");
            aus += QLatin1String("</tr>\n");
        }
        return aus;
    };
    QVector<QVector<QString>> vertreterHtml(spalten);
    QVector<QVector<int>> vertreterNr(spalten);
    for (int c = 0; c < spalten; ++c) {
        for (auto it = vertreter[c].cbegin(); it != vertreter[c].cend(); ++it)
            vertreterNr[c].append(it.value());
        std::sort(vertreterNr[c].begin(), vertreterNr[c].end());
        vertreterHtml[c].resize(vertreterNr[c].size());
    }
    for (int c = 0; c < spalten; ++c)
        for (int j = 0; j < vertreterNr[c].size(); ++j)
            vertreterHtml[c][j] = zellHtml[c].at(vertreterNr[c].at(j));

    // 1. Die Schrift jedes Musters
    QTextTable *tab = nullptr;
    std::unique_ptr<QTextDocument> probe = dokument(kopfHtml + oeffnung + probeZeilen(vertreterHtml) + ende, 0, false, &tab);
    if (!tab || tab->columns() != spalten)
        return false;
    // Einen Hintergrund der Tabelle malt Qt auf jeder Seite bis an ihren
    // Anfang; die Dokumente je Seite beginnen die Tabelle erst unter dem Rand
    if (tab->format().background().style() != Qt::NoBrush)
        return false;
    kopf = qMin(tab->format().headerRowCount(), tab->rows() - 1);
    QVector<QHash<QString, QFont>> schriften(spalten);
    for (int c = 0; c < spalten; ++c)
        for (int j = 0; j < vertreterNr[c].size(); ++j) {
            const QTextTableCell zelle = tab->cellAt(kopf + j, c);
            const QTextBlock b = probe->findBlock(zelle.firstPosition());
            QFont f = b.charFormat().font();
            if (b.begin() != b.end())
                f = b.begin().fragment().charFormat().font();
            schriften[c].insert(arten[c].at(vertreterNr[c].at(j)).muster, f);
        }

    // 2. Die Spaltenbreiten der ganzen Liste: Qt nimmt je Spalte die groesste
    // Breite eines Zellinhalts und die seines laengsten Worts. Gesetzt wird
    // ein Muster aus den Zeilen, deren Zellen diesen nahe kommen.
    QSet<int> muster;
    for (int c = 0; c < spalten; ++c) {
        const QFont standard = schriften[c].isEmpty() ? schrift : schriften[c].cbegin().value();
        QVector<qreal> breite(arten[c].size()), wort(arten[c].size());
        // die groessten Breiten einfacher Zellen
        qreal maxBreite = 0.0, maxWort = 0.0;
        for (int k = 0; k < arten[c].size(); ++k) {
            const ZellArt &a = arten[c].at(k);
            if (!a.einfach)
                continue;
            textBreiten(schriften[c].value(a.muster, standard), a.text, &breite[k], &wort[k]);
            maxBreite = qMax(maxBreite, breite.at(k));
            maxWort = qMax(maxWort, wort.at(k));
        }
        // Einfache Zellen misst die Schrift genau wie Qt: die mit den
        // groessten Breiten (je gleichem Paar eine). Die Breite der anderen
        // (andere Schriften, Bilder, Absaetze) laesst sich nicht schaetzen:
        // sie kommen alle ins Muster.
        QSet<QPair<qint64, qint64>> gesehen;
        for (int k = 0; k < arten[c].size(); ++k) {
            const bool einfach = arten[c].at(k).einfach;
            if (einfach && breite.at(k) < maxBreite - 1.0 && wort.at(k) < maxWort - 1.0)
                continue;
            const QPair<qint64, qint64> paar(qRound64(breite.at(k) * 64.0), qRound64(wort.at(k) * 64.0));
            if (einfach && gesehen.contains(paar))
                continue;
            gesehen.insert(paar);
            muster.insert(ersteZeileMit[c].at(k));
        }
    }
    if (muster.size() > 400)
        return false;
    QList<int> musterZeilen = muster.values();
    std::sort(musterZeilen.begin(), musterZeilen.end());
    QString musterHtml;
    for (int i : qAsConst(musterZeilen))
        musterHtml += zeilen.at(i);
    std::unique_ptr<QTextDocument> breitenProbe
        = dokument(kopfHtml + oeffnung + musterHtml + probeZeilen(vertreterHtml) + ende, 0, false, &tab);
    if (!tab || tab->columns() != spalten)
        return false;
    {
        QAbstractTextDocumentLayout *layout = breitenProbe->documentLayout();
        spaltenLinks.resize(spalten);
        for (int c = 0; c < spalten; ++c) {
            const QTextTableCell zelle = tab->cellAt(0, c);
            if (zelle.column() != c || zelle.columnSpan() != 1 || zelle.rowSpan() != 1)
                return false;
            spaltenLinks[c] = layout->blockBoundingRect(zelle.firstCursorPosition().block()).left();
        }
        rechts = layout->frameBoundingRect(tab).right();
        // Zwischen zwei Spalten liegen die Raender zweier Zellen und der
        // Zellabstand, hinter der letzten dazu der Rand der Tabelle.
        const QTextTableFormat f = tab->format();
        const qreal zwischen = 2.0 * f.border() + f.cellSpacing();
        breiten.clear();
        for (int c = 0; c < spalten; ++c) {
            const qreal bis = c + 1 < spalten ? spaltenLinks.at(c + 1) : rechts - 2.0 * f.border();
            breiten.append(QTextLength(QTextLength::FixedLength, bis - spaltenLinks.at(c) - zwischen));
        }
    }

    // 3. Wie viele Zeilen der Text jeder einfachen Zelle braucht: die Breite
    // fuer den Text und die Hoehe einer Zeile liest die Vertreterin ihres
    // Musters ab (und ob die Schrift stimmt); umbrochen wird wie im Dokument.
    struct Zeilenmass
    {
        qreal platz = 0.0;
        qreal hoehe = 0.0;
        int schritt = 0;
    };
    QVector<QHash<QString, Zeilenmass>> platz(spalten);
    for (int c = 0; c < spalten; ++c)
        for (int j = 0; j < vertreterNr[c].size(); ++j) {
            const ZellArt &a = arten[c].at(vertreterNr[c].at(j));
            const QTextTableCell zelle = tab->cellAt(kopf + musterZeilen.size() + j, c);
            const QTextBlock b = breitenProbe->findBlock(zelle.firstPosition());
            const QTextLayout *zl = b.layout();
            if (!zl || zl->lineCount() == 0)
                continue;
            const QTextLine z = zl->lineAt(0);
            if (!a.text.isEmpty()) {
                // umbricht und misst der Text so wie im Dokument?
                QVector<qreal> natuerlich;
                const int zahl = zeilenZahl(a.text, schriften[c].value(a.muster, schrift), z.width(), &natuerlich);
                bool gleichGesetzt = zahl == zl->lineCount();
                for (int i = 0; i < zahl && gleichGesetzt; ++i)
                    gleichGesetzt = qAbs(natuerlich.at(i) - zl->lineAt(i).naturalTextWidth()) <= 0.5;
                if (!gleichGesetzt)
                    continue;   // die Schrift stimmt nicht: jede Zelle einzeln
            }
            platz[c].insert(a.muster, {z.width(), fest(z.height()), qCeil(z.ascent() + z.descent() + z.leading())});
        }
    // je Spalte und Zelle: Zahl ihrer Textzeilen (0: einzeln messen)
    QVector<QVector<int>> textZeilen(spalten);
    QVector<QVector<QString>> einzeln(spalten);
    QVector<QVector<int>> einzelnNr(spalten);
    QVector<QVector<int>> pruefNr(spalten);   // mehrzeilige, zur Probe auch gemessen
    QVector<QHash<QString, int>> vertreterVon(spalten);
    for (int c = 0; c < spalten; ++c) {
        for (int k : qAsConst(vertreterNr[c]))
            vertreterVon[c].insert(arten[c].at(k).muster, k);
        textZeilen[c].resize(arten[c].size());
        for (int k = 0; k < arten[c].size(); ++k) {
            const ZellArt &a = arten[c].at(k);
            const auto p = platz[c].constFind(a.muster);
            int zahl = 0;
            if (a.einfach && p != platz[c].cend()) {
                const QFont f = schriften[c].value(a.muster, schrift);
                if (a.text.isEmpty()
                    || (!a.text.contains(QChar(QChar::LineSeparator))
                        && QFontMetricsF(f).horizontalAdvance(a.text) + 1.0 < p->platz)) {
                    zahl = 1;
                } else {
                    zahl = zeilenZahl(a.text, f, p->platz);
                    if (zahl > 1 && pruefNr[c].size() < 40)
                        pruefNr[c].append(k);
                }
            }
            textZeilen[c][k] = zahl;
            if (zahl == 0) {
                einzeln[c].append(zellHtml[c].at(k));
                einzelnNr[c].append(k);
            }
        }
    }
    int einzelne = 0;
    for (const auto &e : qAsConst(einzeln))
        einzelne = qMax(einzelne, int(e.size()));
    if (einzelne > 3000)
        return false;

    // 4. Die Hoehen: Vertreterinnen, einzelne und zur Probe mehrzeilige
    // Zellen mit den festen Breiten
    QVector<QVector<QString>> messen = vertreterHtml;
    QVector<QVector<int>> messenNr = vertreterNr;
    for (int c = 0; c < spalten; ++c) {
        messen[c] += einzeln[c];
        messenNr[c] += einzelnNr[c];
        for (int k : qAsConst(pruefNr[c])) {
            messen[c].append(zellHtml[c].at(k));
            messenNr[c].append(k);
        }
    }
    std::unique_ptr<QTextDocument> hoehen = dokument(kopfHtml + oeffnung + probeZeilen(messen) + ende, 0, false, &tab);
    if (!tab || tab->columns() != spalten || !spaltenGleich(hoehen.get(), tab))
        return false;
    TabellenMasse masse;
    if (!tabellenMasse(hoehen.get(), tab, &masse) || masse.kopf != kopf)
        return false;
    // Eine einfache Zelle mit zahl Textzeilen: wie ihre Vertreterin, mit so
    // vielen Zeilen ihrer Schrift
    auto mitZeilen = [&](int c, int k, const ZellMass &vertreterin) {
        const Zeilenmass z = platz[c].value(arten[c].at(k).muster);
        ZellMass m = vertreterin;
        m.zeilenEnde.clear();
        qreal y = 0.0, unten = 0.0;
        for (int i = 0; i < textZeilen[c].at(k); ++i) {
            unten = y + z.hoehe;
            m.zeilenEnde.append(unten);
            y += z.schritt;
        }
        m.hoehe = qMax(y, unten);
        return m;
    };
    auto gleichesMass = [](const ZellMass &a, const ZellMass &b) {
        if (!gleich(a.hoehe, b.hoehe) || !gleich(a.oben, b.oben) || !gleich(a.unten, b.unten)
            || a.zeilenEnde.size() != b.zeilenEnde.size())
            return false;
        for (int i = 0; i < a.zeilenEnde.size(); ++i)
            if (!gleich(a.zeilenEnde.at(i), b.zeilenEnde.at(i)))
                return false;
        return true;
    };
    QVector<QVector<ZellMass>> mass(spalten);
    QVector<QVector<bool>> gemessen(spalten);
    for (int c = 0; c < spalten; ++c) {
        mass[c].resize(arten[c].size());
        gemessen[c].resize(arten[c].size());
    }
    QVector<ZellMass> zellen;
    for (int j = 0; kopf + j < tab->rows(); ++j) {
        if (!zeileMessen(hoehen.get(), tab, kopf + j, false, &zellen))
            return false;
        for (int c = 0; c < spalten; ++c)
            if (j < messenNr[c].size()) {
                mass[c][messenNr[c].at(j)] = zellen.at(c);
                gemessen[c][messenNr[c].at(j)] = true;
            }
    }
    for (int c = 0; c < spalten; ++c) {
        for (int k = 0; k < arten[c].size(); ++k) {
            if (textZeilen[c].at(k) == 0)
                continue;
            const ZellMass &vertreterin = mass[c].at(vertreterVon[c].value(arten[c].at(k).muster));
            const ZellMass m = mitZeilen(c, k, vertreterin);
            // gemessene (Vertreterinnen, Proben) muessen dem entsprechen
            if (gemessen[c].at(k) && !gleichesMass(m, mass[c].at(k)))
                return false;
            mass[c][k] = m;
        }
    }
    QVector<ZeilenMass> alle;
    for (int r = 0; r < kopf; ++r) {
        if (!zeileMessen(hoehen.get(), tab, r, true, &zellen))
            return false;
        alle.append(zeilenMass(zellen));
    }
    for (int i = 0; i < n; ++i) {
        zellen.clear();
        for (int c = 0; c < spalten; ++c)
            zellen.append(mass[c].at(zellNr[i][c]));
        alle.append(zeilenMass(zellen));
    }
    const TabellenModell modell(h(), masse, alle);
    if (!modell.brauchbar)
        return false;

    // 5. Der Anfang: Text davor und die ersten Zeilen, ganz gesetzt. Ab dem
    // ersten Seitenwechsel in der Liste muss das Modell jede Zeile dorthin
    // setzen, wo sie im Anfang steht.
    const int m = qMin(n - 1, 150);
    anfang = dokument(vor + oeffnung + zeilenHtml(0, m) + ende, tabelleVor, true, &tab);
    if (!tab || !spaltenGleich(anfang.get(), tab) || tab->rows() != kopf + m)
        return false;
    const QVector<qreal> anfangOben = zeilenOben(anfang.get(), tab, kopf, kopf + m);
    int wechsel = -1;
    for (int i = 1; i < m && wechsel < 0; ++i)
        if (anfangOben.at(i) < 0.0 || anfangOben.at(i - 1) < 0.0)
            return false;
        else if (seiteVon(anfangOben.at(i)) > seiteVon(anfangOben.at(i - 1)))
            wechsel = i;
    if (wechsel < 0)
        return false;
    // Oberkanten ab wechsel nach dem Modell, wie seitenEinrichten sie setzt
    ersteModell = wechsel;
    verlaengert.clear();
    oben.clear();
    oben.append(anfangOben.at(wechsel));
    for (int i = wechsel + 1; i < n; ++i) {
        const int r = kopf + i;
        const qreal p = modell.naechste(r - 1, oben.last());
        qreal q = p;
        const TabellenModell::Art art = modell.art(r, &q);
        if (art == TabellenModell::Unklar)
            return false;
        if (art == TabellenModell::Geteilt) {
            const qreal fehlt = (seiteVon(p) + 1) * h() - 2.0 - p;
            if (fehlt <= 0.0)
                return false;
            verlaengert.insert(i, fehlt);
            q = modell.neueSeite(p);
        }
        oben.append(q);
    }
    for (int i = wechsel; i < m; ++i)
        if (!gleich(anfangOben.at(i), oben.at(i - wechsel)))
            return false;
    // Seiten bis zu der, auf der die letzte Zeile des Anfangs steht, zeigt
    // der Anfang; ab ihr das Modell
    seiteModell = seiteVon(anfangOben.at(m - 1));
    int ersteDerSeite = m - 1;
    while (ersteDerSeite > wechsel && seiteVon(oben.at(ersteDerSeite - 1 - wechsel)) == seiteModell)
        --ersteDerSeite;
    ersteZeile.clear();
    for (int i = ersteDerSeite; i < n; ++i) {
        const int s = seiteVon(oben.at(i - wechsel));
        if (s < seiteModell + ersteZeile.size())
            continue;
        if (s != seiteModell + ersteZeile.size())
            return false;   // eine leere Seite
        ersteZeile.append(i);
    }
    seiteSchluss = seiteModell + ersteZeile.size() - 1;

    // 6. Der Schluss: die letzte Seite der Liste und was ihr folgt
    const int letzte = ersteZeile.last();
    schluss = dokument(kopfHtml + oeffnung + zeilenHtml(letzte, n) + nach, 0, true, &tab);
    if (!zeilenGleich(schluss.get(), tab, letzte, n - 1, seiteSchluss * h()))
        return false;
    anzahl = seiteSchluss + SeitenLayout::seitenAnzahl(schluss.get());
    mitte.reset();
    mitteSeite = -1;
    return true;
}

bool ListenSatz::seiteBereit(int nr)
{
    const int k = nr - 1;
    if (k < 0 || k >= d->anzahl)
        return false;
    if (k < d->seiteModell || k >= d->seiteSchluss || d->mitteSeite == k)
        return true;
    // die Zeilen der Seite und die erste der naechsten, die auf die
    // naechste Seite geht
    const int von = d->ersteZeile.at(k - d->seiteModell);
    const int bis = d->ersteZeile.at(k - d->seiteModell + 1);
    QTextTable *t = nullptr;
    QVector<QPair<int, qreal>> plan;
    if (d->verlaengert.contains(bis))
        plan.append({d->kopf + bis - von, d->verlaengert.value(bis)});
    d->mitte = d->dokument(d->kopfHtml + d->oeffnung + d->zeilenHtml(von, bis + 1)
                               + QStringLiteral("</table></body></html>"),
                           0, true, &t, &plan);
    d->mitteSeite = k;
    if (!d->zeilenGleich(d->mitte.get(), t, von, bis, k * d->h())) {
        d->mitte.reset();
        d->mitteSeite = -1;
        return false;
    }
    return true;
}

bool ListenSatz::zeichneInhalt(QPainter *painter, int nr)
{
    if (!seiteBereit(nr))
        return false;
    const int k = nr - 1;
    QTextDocument *dok = nullptr;
    int j = 0;
    if (k < d->seiteModell) {
        dok = d->anfang.get();
        j = k;
    } else if (k >= d->seiteSchluss) {
        dok = d->schluss.get();
        j = k - d->seiteSchluss;
    } else {
        dok = d->mitte.get();
    }
    const qreal h = d->h();
    painter->save();
    painter->translate(0, -j * h);
    dok->drawContents(painter, QRectF(0, j * h, d->seite.width(), h));
    painter->restore();
    return true;
}
