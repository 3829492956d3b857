/*
 * Finds long tables in HTML by scanning the text, without parsing it into a tree, and cuts them
 * into short tables that Qt can lay out one after another. lange delivers a Tabelle of offsets
 * into the HTML, and the splitting, the excerpt and the width measurement all cut the text by
 * these offsets, so they hold only for the string they came from. Because separate tables would
 * get separate column widths, spaltenBreiten measures a small sample of rows and breitenSetzen
 * puts the resulting percentages on the pieces in the finished document. No state is kept between
 * calls.
 */
#include "ausdruck/langetabellen.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <QVarLengthArray>

namespace LangeTabellen {

// name includes the "<". The character behind it decides, so "<th" does not match at "<thead", nor
// "<b" at "<br".
bool tagBei(const QString &html, int pos, QLatin1String name)
{
    const int nach = pos + name.size();
    if (html.midRef(pos, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    if (nach >= html.size())
        return false;
    const QChar c = html.at(nach);
    return c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('/');
}

namespace {

// First real tag name starting in [ab, bis), or -1; hits that are only the beginning of a longer
// tag name are passed over.
int tagSuchen(const QString &html, QLatin1String name, int ab, int bis)
{
    for (int p = html.indexOf(name, ab, Qt::CaseInsensitive); p >= 0 && p < bis;
         p = html.indexOf(name, p + 1, Qt::CaseInsensitive))
        if (tagBei(html, p, name))
            return p;
    return -1;
}


} // namespace

// Walks the outermost tables from ab on. A rejected table is skipped up to its own end, so a table
// nested in it is not considered either.
Tabelle lange(const QString &html, int mindestens, int ab)
{
    const QLatin1String table("<table"), schluss("</table");
    for (int s = tagSuchen(html, table, ab, html.size()); s >= 0;) {
        // das passende Ende, Tabellen in der Tabelle mitgezaehlt
        int tiefe = 1, p = s + 1;
        bool verschachtelt = false;
        int ende = -1;
        // With one table inside another, tiefe runs 1, 2, 1, 0; ende is overwritten at each
        // closing tag and finally holds that of the outer table.
        while (tiefe > 0) {
            const int auf = tagSuchen(html, table, p, html.size());
            const int zu = html.indexOf(schluss, p, Qt::CaseInsensitive);
            if (zu < 0)
                return Tabelle();   // nicht geschlossen: so bleibt es
            if (auf >= 0 && auf < zu) {
                ++tiefe;
                verschachtelt = true;
                p = auf + 1;
            } else {
                --tiefe;
                ende = zu;
                p = zu + 1;
            }
        }
        // A missing ">" gives -1 + 1 = 0, which the test for > 0 below rejects.
        const int oeffnungEnde = html.indexOf(QLatin1Char('>'), s) + 1;
        if (!verschachtelt && oeffnungEnde > 0 && oeffnungEnde <= ende
            && tagSuchen(html, QLatin1String("<tbody"), oeffnungEnde, ende) < 0
            && tagSuchen(html, QLatin1String("<tfoot"), oeffnungEnde, ende) < 0) {
            Tabelle t;
            t.anfang = s;
            t.oeffnungEnde = oeffnungEnde;
            t.ende = ende;
            t.kopfEnde = oeffnungEnde;
            const int kopf = tagSuchen(html, QLatin1String("<thead"), oeffnungEnde, ende);
            if (kopf >= 0) {
                const int kopfZu = html.indexOf(QLatin1String("</thead>"), kopf, Qt::CaseInsensitive);
                if (kopfZu < 0 || kopfZu > ende)
                    return Tabelle();
                // 8 is the length of "</thead>"; rows of the head thus stay out of zeilen.
                t.kopfEnde = kopfZu + 8;
            }
            for (int z = tagSuchen(html, QLatin1String("<tr"), t.kopfEnde, ende); z >= 0;
                 z = tagSuchen(html, QLatin1String("<tr"), z + 3, ende))
                t.zeilen.append(z);
            // Strictly more: with the default of 200, a table needs at least 201 rows.
            if (t.zeilen.size() > mindestens)
                return t;
        }
        s = tagSuchen(html, table, ende + 1, html.size());
    }
    return Tabelle();
}

int Tabelle::zeilenEnde(int i) const
{
    return i + 1 < zeilen.size() ? zeilen.at(i + 1) : ende;
}

namespace {

// Je Zelle einer Zeile die Laenge ihres sichtbaren Texts (Leerraum
// zusammengefasst, ein Zeichen je Entitaet, <br> ein Leerzeichen) und ihres
// laengsten Worts. Ein Durchgang ohne Kopien: die Zeilen einer langen Liste
// werden alle gelesen.
struct ZellLaenge
{
    int text = 0;
    int wort = 0;
};

// "<td> ab  cde </td>" gives text 6 and wort 3: leading space is not counted, the double one
// counts once, and the trailing one is taken off again at the next cell or at the end.
void zellenMessen(const QString &html, int von, int bis, QVarLengthArray<ZellLaenge, 16> *zellen)
{
    zellen->clear();
    ZellLaenge *z = nullptr;
    int wort = 0;
    bool leer = true;   // zuletzt Leerraum (oder Zellanfang)
    auto leerraum = [&] {
        if (z && !leer) {
            ++z->text;
            leer = true;
        }
        wort = 0;
    };
    const QChar *d = html.constData();
    for (int i = von; i < bis; ++i) {
        const QChar c = d[i];
        if (c == QLatin1Char('<')) {
            const int zu = html.indexOf(QLatin1Char('>'), i);
            if (zu < 0 || zu >= bis)
                break;
            if (tagBei(html, i, QLatin1String("<td")) || tagBei(html, i, QLatin1String("<th"))) {
                if (z && leer && z->text > 0)
                    --z->text;   // Leerraum am Ende zaehlt nicht
                zellen->append(ZellLaenge());
                // Fetched anew after each append, which may move the elements.
                z = &zellen->last();
                leer = true;
                wort = 0;
            } else if (tagBei(html, i, QLatin1String("<br"))) {
                leerraum();
            }
            // Jumps to the ">" so that names and attributes do not count. Tags other than cells
            // and <br> leave wort running: a word that is partly bold remains one word.
            i = zu;
            continue;
        }
        if (!z)
            continue;
        if (c.isSpace()) {
            leerraum();
            continue;
        }
        // i moves to the ";" and the entity then counts as one character below. An "&" without a
        // ";" within 10 characters counts as itself. "&nbsp;" is not treated as space, so it joins
        // its neighbours into one word.
        if (c == QLatin1Char('&')) {
            const int sc = html.indexOf(QLatin1Char(';'), i);
            if (sc > i && sc < bis && sc - i <= 10)
                i = sc;
        }
        ++z->text;
        z->wort = qMax(z->wort, ++wort);
        leer = false;
    }
    if (z && leer && z->text > 0)
        --z->text;
}

// Depth first: a table is entered before the tables inside it.
void tabellenSammeln(QTextFrame *rahmen, QList<QTextTable *> &tabellen)
{
    for (QTextFrame *kind : rahmen->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(kind))
            tabellen << t;
        tabellenSammeln(kind, tabellen);
    }
}

} // namespace

// Uses the same threshold as anfang and spaltenBreiten; teilen agrees with it only for its default
// piece size.
bool vorhanden(const QString &html)
{
    return lange(html, 2 * zeilenJeStueck).anfang >= 0;
}

// 250 rows at 100 each become pieces of 100, 100 and 50 rows. Text outside the long tables is
// copied as it stands.
QString teilen(const QString &html, int zeilen)
{
    // With 0 the row loop below would not advance.
    zeilen = qMax(1, zeilen);
    QString aus;
    int kopiert = 0;
    for (Tabelle t = lange(html, 2 * zeilen); t.anfang >= 0;
         t = lange(html, 2 * zeilen, t.ende + 1)) {
        if (aus.isEmpty())
            aus.reserve(html.size() + html.size() / 50);
        // Only the opening tag, without the head, so later pieces keep the attributes but do not
        // repeat the headings.
        const QStringRef oeffnung = html.midRef(t.anfang, t.oeffnungEnde - t.anfang);
        aus += html.midRef(kopiert, t.zeilen.first() - kopiert);
        for (int i = 0; i < t.zeilen.size(); i += zeilen) {
            if (i > 0) {
                aus += QLatin1String("</table>");
                aus += oeffnung;
            }
            const int bis = qMin(i + zeilen, int(t.zeilen.size()));
            aus += html.midRef(t.zeilen.at(i), t.zeilenEnde(bis - 1) - t.zeilen.at(i));
        }
        // Points at "</table", so the closing tag of the last piece comes with the next copy.
        kopiert = t.ende;
    }
    if (kopiert == 0)
        return html;
    aus += html.midRef(kopiert);
    return aus;
}

QString anfang(const QString &html, int zeilen, const QString &hinweis)
{
    const Tabelle t = lange(html, 2 * zeilenJeStueck);
    if (t.anfang < 0)
        return QString();
    // At least one row and at most all of them, whatever zeilen says.
    const int n = qBound(1, zeilen, int(t.zeilen.size()));
    // The cut lies inside the open table, so table, body and html are closed here; whatever
    // followed in the original is dropped.
    return html.left(t.zeilenEnde(n - 1)) + QLatin1String("</table><p><i>") + hinweis.toHtmlEscaped() + QLatin1String("</i></p></body></html>");
}

QVector<QTextLength> spaltenBreiten(const QString &html, qreal breite, const QFont &schrift)
{
    const Tabelle t = lange(html, 2 * zeilenJeStueck);
    // Written as a negation so that NaN is refused too.
    if (t.anfang < 0 || !(breite > 0.0))
        return {};
    // je Spalte die Zeile mit dem laengsten Text und die mit dem laengsten Wort
    QVector<int> textZeile, wortZeile, textLaenge, wortLaenge;
    QVarLengthArray<ZellLaenge, 16> zellen;
    for (int i = 0; i < t.zeilen.size(); ++i) {
        zellenMessen(html, t.zeilen.at(i), t.zeilenEnde(i), &zellen);
        for (int c = 0; c < zellen.size(); ++c) {
            if (c >= textZeile.size()) {
                textZeile.append(i);
                wortZeile.append(i);
                // -1 lets even an empty cell of length 0 register; on a tie the earlier row stays.
                textLaenge.append(-1);
                wortLaenge.append(-1);
            }
            if (zellen.at(c).text > textLaenge.at(c)) {
                textLaenge[c] = zellen.at(c).text;
                textZeile[c] = i;
            }
            if (zellen.at(c).wort > wortLaenge.at(c)) {
                wortLaenge[c] = zellen.at(c).wort;
                wortZeile[c] = i;
            }
        }
    }
    // At most two rows per column, so 6 columns need no more than 12 rows. Character counts only
    // choose the rows; the widths themselves come from Qt's layout. Sorting keeps the order of the
    // list and is what lets unique drop the duplicates.
    QVector<int> auswahl = textZeile + wortZeile;
    std::sort(auswahl.begin(), auswahl.end());
    auswahl.erase(std::unique(auswahl.begin(), auswahl.end()), auswahl.end());
    QString muster = html.left(t.zeilen.first());
    for (int i : qAsConst(auswahl))
        muster += html.midRef(t.zeilen.at(i), t.zeilenEnde(i) - t.zeilen.at(i));
    muster += QLatin1String("</table></body></html>");

    QTextDocument dokument;
    QTextOption o = dokument.defaultTextOption();
    o.setWrapMode(QTextOption::WordWrap);
    dokument.setDefaultTextOption(o);
    dokument.setDefaultFont(schrift);
    dokument.setTextWidth(breite);
    dokument.setHtml(muster);
    const QList<QTextTable *> tabellen = alleTabellen(&dokument);
    if (tabellen.isEmpty())
        return {};
    // The sample ends with the list, and lange accepts no table with others inside, so the list is
    // the last one even if tables precede it.
    QTextTable *liste = tabellen.last();
    QAbstractTextDocumentLayout *layout = dokument.documentLayout();
    // Called for its effect: the layout must be complete before positions are read.
    layout->documentSize();
    // Linker Rand des Inhalts jeder Zelle der ersten Zeile; eine Spalte
    // reicht bis zur naechsten, die letzte bis zum Rand der Tabelle
    const int spalten = liste->columns();
    QVector<qreal> links(spalten + 1);
    for (int c = 0; c < spalten; ++c) {
        const QTextTableCell zelle = liste->cellAt(0, c);
        // A merged cell has no left edge for each of its columns, so nothing can be measured.
        if (zelle.column() != c || zelle.columnSpan() != 1)
            return {};
        links[c] = layout->blockBoundingRect(zelle.firstCursorPosition().block()).left();
    }
    const QRectF rahmen = layout->frameBoundingRect(liste);
    // The right inset is taken to equal the left one. With a frame from 0 to 500 and contents
    // starting at 4 and 127, the end is 496 and gesamt 492; the shares are 123/492 = 25 % and 75
    // %.
    links[spalten] = rahmen.right() - (links.at(0) - rahmen.left());
    const qreal gesamt = links.at(spalten) - links.at(0);
    if (!(gesamt > 0.0))
        return {};
    QVector<QTextLength> breiten;
    for (int c = 0; c < spalten; ++c)
        breiten.append(QTextLength(QTextLength::PercentageLength, 100.0 * (links.at(c + 1) - links.at(c)) / gesamt));
    return breiten;
}

void breitenSetzen(QTextDocument *dokument, const QVector<QTextLength> &breiten, int zeilen)
{
    if (breiten.isEmpty())
        return;
    const QList<QTextTable *> tabellen = alleTabellen(dokument);
    auto passt = [&breiten](const QTextTable *t) { return t->columns() == breiten.size(); };
    // Same parent frame and at most 3 text positions apart; a longer paragraph in between
    // separates two tables.
    auto stossen = [](const QTextTable *a, const QTextTable *b) {
        return a->parentFrame() == b->parentFrame() && b->firstPosition() - a->lastPosition() <= 3;
    };
    for (int i = 0; i < tabellen.size(); ++i) {
        QTextTable *t = tabellen.at(i);
        if (!passt(t))
            continue;
        // The last piece may be short, such as 50 rows of 250, and is recognised by its neighbour.
        // A short table standing alone keeps its own widths even if its column count matches.
        const bool stueck = t->rows() >= zeilen
                            || (i > 0 && passt(tabellen.at(i - 1)) && stossen(tabellen.at(i - 1), t))
                            || (i + 1 < tabellen.size() && passt(tabellen.at(i + 1)) && stossen(t, tabellen.at(i + 1)));
        if (!stueck)
            continue;
        QTextTableFormat f = t->format();
        f.setColumnWidthConstraints(breiten);
        t->setFormat(f);
    }
}

QList<QTextTable *> alleTabellen(const QTextDocument *dokument)
{
    QList<QTextTable *> tabellen;
    tabellenSammeln(dokument->rootFrame(), tabellen);
    return tabellen;
}

} // namespace LangeTabellen
