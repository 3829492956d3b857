/*
 * Measures the rows of a text table against the pages of its document, in two ways. One way reads
 * the finished layout: geteilteZeile asks zeilenLage for the top and bottom of a row's text and
 * geteilt whether a page break falls between them, while zeileDarueberVerlaengern pushes a row
 * down by making the row above it taller. The other way adds up heights from formats and text
 * lines, without positions: tabellenMasse takes the fixed distances of the table, zeileMessen the
 * cells of a row, zeilenMass their common height. Lengthening edits the document, so positions
 * read before it no longer hold afterwards.
 */
#include "ausdruck/tabellenmodell.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QVarLengthArray>
#include <QtMath>

namespace TabellenSatz {

// Top of the first and bottom of the last text line of a cell, in document coordinates. Blocks
// without lines are skipped; if none has lines, the result is false and oben and unten stay
// untouched.
bool zellenZeilen(QAbstractTextDocumentLayout *layout, const QTextTableCell &zelle, qreal *oben, qreal *unten)
{
    bool gefunden = false;
    const int ende = zelle.lastCursorPosition().position();
    for (QTextBlock b = zelle.firstCursorPosition().block(); b.isValid() && b.position() <= ende; b = b.next()) {
        const QTextLayout *zeilen = b.layout();
        if (!zeilen || zeilen->lineCount() == 0)
            continue;
        const qreal y = layout->blockBoundingRect(b).top();
        const QTextLine erste = zeilen->lineAt(0);
        const QTextLine letzte = zeilen->lineAt(zeilen->lineCount() - 1);
        if (!gefunden || y + erste.y() < *oben)
            *oben = y + erste.y();
        if (!gefunden || y + letzte.y() + letzte.height() > *unten)
            *unten = y + letzte.y() + letzte.height();
        gefunden = true;
    }
    return gefunden;
}

qreal obenAbstand(const QTextTable *tabelle, const QTextTableCellFormat &f)
{
    // A padding set on the cell wins over that of the table, even if it is 0; hence the question
    // for the property and not for its value.
    return f.hasProperty(QTextFormat::TableCellTopPadding) ? f.topPadding() : tabelle->format().cellPadding();
}

// Appends an empty paragraph to the cell that is about hoehe tall. The 1 point font keeps its own
// line small, and the line distance supplies the rest: with hoehe 30 and a line of 2 it is 28. The
// cell grows by at least that small line, even if hoehe is less.
void zelleVerlaengern(QTextCursor &c, const QTextTableCell &zelle, qreal hoehe)
{
    QTextCharFormat winzig;
    winzig.setFontPointSize(1.0);
    const QFontMetricsF fm(winzig.font());
    const qreal zeile = std::ceil(fm.ascent() + fm.descent() + qMax<qreal>(0.0, fm.leading()));
    QTextBlockFormat abstand;
    abstand.setLineHeight(qMax<qreal>(0.0, hoehe - zeile), QTextBlockFormat::LineDistanceHeight);
    c.setPosition(zelle.lastCursorPosition().position());
    c.insertBlock(abstand, winzig);
}

// Needs r of at least 1. A cell merged across columns is returned for each column it covers, so
// the comparison with s lengthens it just once. Cells spanning several rows are left out, because
// their end need not lie in row r - 1.
void zeileDarueberVerlaengern(QTextCursor &c, const QTextTable *t, int r, qreal hoehe)
{
    for (int s = 0; s < t->columns(); ++s) {
        const QTextTableCell darueber = t->cellAt(r - 1, s);
        if (darueber.row() == r - 1 && darueber.column() == s && darueber.rowSpan() == 1)
            zelleVerlaengern(c, darueber, hoehe);
    }
}

void zeileNehmen(ZeilenLage *l, qreal o, qreal u, qreal zeileOben)
{
    // Until inhalt is set the old values mean nothing, so the first cell sets them and later ones
    // only widen the range.
    l->oben = l->inhalt ? qMin(l->oben, o) : o;
    l->unten = l->inhalt ? qMax(l->unten, u) : u;
    l->zeileOben = l->inhalt ? qMin(l->zeileOben, zeileOben) : zeileOben;
    l->inhalt = true;
}

ZeilenLage zeilenLage(QAbstractTextDocumentLayout *layout, const QTextTable *t, int r)
{
    ZeilenLage l;
    const QTextDocument *dok = t->document();
    // Ohne verbundene Zellen und mit allen Zellen oben beginnt der Inhalt
    // jeder Zelle auf der Hoehe der Zeile plus ihrem Innenabstand: ein Blick
    // ins Layout je Zeile statt je Absatz. Die Zellen liegen in Textfolge
    // hintereinander, jede bis zum Anfang der naechsten.
    const int spalten = t->columns();
    QVarLengthArray<int, 16> anfang(spalten + 1);
    QVarLengthArray<qreal, 16> innen(spalten);
    bool einfach = true;
    for (int c = 0; c < spalten && einfach; ++c) {
        const QTextTableCell zelle = t->cellAt(r, c);
        const QTextTableCellFormat f = zelle.format().toTableCellFormat();
        const auto ausrichtung = f.verticalAlignment();
        einfach = f.tableCellRowSpan() == 1 && f.tableCellColumnSpan() == 1
                  && (ausrichtung == QTextCharFormat::AlignNormal || ausrichtung == QTextCharFormat::AlignTop);
        anfang[c] = zelle.firstPosition();
        innen[c] = obenAbstand(t, f);
    }
    if (einfach) {
        // No cell of this row reaches into the next one here, so the next row's first cell really
        // starts there and ends the last cell of this row.
        anfang[spalten] = r + 1 < t->rows() ? t->cellAt(r + 1, 0).firstPosition() : t->lastPosition() + 1;
        const QTextBlock erster = dok->findBlock(anfang[0]);
        if (!erster.isValid() || !erster.layout())
            return l;
        // Works back from the first block to the upper edge of the row: block top 130, position 0
        // inside the cell and padding 4 give 126.
        const qreal zeile = layout->blockBoundingRect(erster).top() - erster.layout()->position().y() - innen[0];
        QTextBlock b = erster;
        for (int c = 0; c < spalten; ++c) {
            bool gefunden = false;
            qreal o = 0.0, u = 0.0;
            // b is not reset between cells; each cell goes on where the one before it stopped.
            for (; b.isValid() && b.position() < anfang[c + 1]; b = b.next()) {
                const QTextLayout *zeilen = b.layout();
                if (!zeilen || zeilen->lineCount() == 0)
                    continue;
                const qreal y = zeile + innen[c] + zeilen->position().y();
                const QTextLine erste = zeilen->lineAt(0);
                const QTextLine letzte = zeilen->lineAt(zeilen->lineCount() - 1);
                if (!gefunden || y + erste.y() < o)
                    o = y + erste.y();
                if (!gefunden || y + letzte.y() + letzte.height() > u)
                    u = y + letzte.y() + letzte.height();
                gefunden = true;
            }
            if (gefunden)
                zeileNehmen(&l, o, u, o - innen[c]);
        }
        return l;
    }
    for (int c = 0; c < spalten; ++c) {
        const QTextTableCell zelle = t->cellAt(r, c);
        // Skips places covered by a cell that starts elsewhere, and cells over several rows, whose
        // text may lie beyond this row.
        if (zelle.row() != r || zelle.column() != c || zelle.rowSpan() > 1)
            continue;
        qreal o = 0.0, u = 0.0;
        if (zellenZeilen(layout, zelle, &o, &u))
            zeileNehmen(&l, o, u, o - obenAbstand(t, zelle.format().toTableCellFormat()));
    }
    return l;
}

bool geteilt(const ZeilenLage &l, qreal h)
{
    // With h = 1000, text from 980 to 1010 lies on pages 0 and 1 and counts as split. The 1.0
    // taken off keeps text ending exactly at 1000 on page 0. Rows whose text takes 0.9 of a page
    // or more never count.
    return l.inhalt && int(l.oben / h) != int((l.unten - 1.0) / h) && l.unten - l.oben < 0.9 * h;
}

// First split row from ab on, or -1 if there is none or the document has no positive page height.
int geteilteZeile(const QTextDocument *dokument, const QTextTable *tabelle, int ab)
{
    const qreal h = dokument->pageSize().height();
    if (!(h > 0.0))
        return -1;
    QAbstractTextDocumentLayout *layout = dokument->documentLayout();
    for (int r = qMax(0, ab); r < tabelle->rows(); ++r)
        if (geteilt(zeilenLage(layout, tabelle, r), h))
            return r;
    return -1;
}

qreal untenAbstand(const QTextTable *tabelle, const QTextTableCellFormat &f)
{
    return f.hasProperty(QTextFormat::TableCellBottomPadding) ? f.bottomPadding() : tabelle->format().cellPadding();
}

// Rounds to 64ths of a pixel, the steps in which Qt's text layout calculates; 0.3 becomes 19/64 =
// 0.296875. Sums of unrounded values would drift away from the layout.
qreal fest(qreal x)
{
    return qRound(x * 64.0) / 64.0;
}

// Adds up the height of a cell's content, counted from 0 below its upper padding; zeilenEnde
// receives the bottom of each line. The margin above the first and below the last paragraph does
// not count. On false, m may be partly filled.
bool zellMass(const QTextTable *tabelle, const QTextTableCellFormat &f, QTextBlock b, int ende, ZellMass *m)
{
    m->oben = fest(obenAbstand(tabelle, f));
    m->unten = fest(untenAbstand(tabelle, f));
    qreal y = 0.0;
    bool erster = true;
    QTextBlockFormat vorher;
    for (; b.isValid() && b.position() < ende; b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        const QTextLayout *zeilen = b.layout();
        if (!b.isVisible() || bf.lineHeightType() != QTextBlockFormat::SingleHeight || !zeilen)
            return false;
        // Abstand zwischen zwei Absaetzen: der groessere der beiden
        if (!erster)
            y += fest(qMax(bf.topMargin(), vorher.bottomMargin()));
        qreal unten = y;
        for (int i = 0; i < zeilen->lineCount(); ++i) {
            const QTextLine z = zeilen->lineAt(i);
            unten = y + fest(z.height());
            m->zeilenEnde.append(unten);
            // The next line starts a whole number of pixels further down: ascent 11.2 and descent
            // 3.1 without leading move y by 15. The bottom of the line uses its own height
            // instead, so the two can differ.
            y += qCeil(z.ascent() + z.descent() + z.leading());
        }
        y = qMax(y, unten);
        vorher = bf;
        erster = false;
    }
    m->hoehe = y;
    return true;
}

bool tabellenMasse(const QTextDocument *dokument, const QTextTable *tabelle, TabellenMasse *m)
{
    const QTextTableFormat f = tabelle->format();
    // The sums below hold only for a table directly in the root frame, without nested frames, with
    // separate borders and with lengths not scaled for a paint device.
    if (tabelle->parentFrame() != dokument->rootFrame() || !tabelle->childFrames().isEmpty() || f.borderCollapse()
        || dokument->documentLayout()->paintDevice())
        return false;
    // Raender, wie Qt sie fuer eine Tabelle im Hauptrahmen sammelt (auch
    // unten mit dem oberen Rand der Tabelle)
    const QTextFrameFormat w = dokument->rootFrame()->frameFormat();
    const qreal rahmen = fest(f.border());
    const qreal abstand = fest(f.cellSpacing());
    const qreal effOben = fest(w.topMargin()) + fest(w.border()) + fest(w.padding()) + fest(f.topMargin()) + rahmen
                          + fest(f.padding());
    const qreal effUnten = fest(w.bottomMargin()) + fest(w.border()) + fest(w.padding()) + fest(f.topMargin())
                           + rahmen + fest(f.padding());
    // Between the contents of two rows lie the lower border of one cell, the spacing and the upper
    // border of the next: border 1 and spacing 2 give 4.
    m->luecke = 2.0 * rahmen + abstand;
    m->betaZeile = effUnten + abstand + rahmen;
    m->aOhneKopf = effOben + abstand + rahmen;
    // At least one row is left that is not a header, even if the format declares every row as one.
    m->kopf = qMin(f.headerRowCount(), tabelle->rows() - 1);
    return m->betaZeile > 2.0;
}

// Fills zellen with one entry per column. Merged cells give false, as does, outside header rows,
// an alignment other than top. The entries are complete only if the result is true.
bool zeileMessen(const QTextDocument *dokument, const QTextTable *tabelle, int r, bool kopfZeile,
                 QVector<ZellMass> *zellen)
{
    zellen->clear();
    // Die Zellen liegen in Textfolge hintereinander, jede bis zum Anfang der
    // naechsten; jede Zelle wird einmal gesucht (das kostet bei langen
    // Tabellen)
    const int spalten = tabelle->columns();
    QVarLengthArray<int, 16> anfang(spalten + 1);
    QVarLengthArray<QTextTableCellFormat, 16> formate(spalten);
    for (int c = 0; c < spalten; ++c) {
        const QTextTableCell zelle = tabelle->cellAt(r, c);
        formate[c] = zelle.format().toTableCellFormat();
        const auto ausrichtung = formate[c].verticalAlignment();
        if (formate[c].tableCellRowSpan() != 1 || formate[c].tableCellColumnSpan() != 1
            || (!kopfZeile && ausrichtung != QTextCharFormat::AlignNormal && ausrichtung != QTextCharFormat::AlignTop))
            return false;
        anfang[c] = zelle.firstPosition();
    }
    anfang[spalten] = r + 1 < tabelle->rows() ? tabelle->cellAt(r + 1, 0).firstPosition() : tabelle->lastPosition() + 1;
    for (int c = 0; c < spalten; ++c) {
        ZellMass m;
        if (!zellMass(tabelle, formate[c], dokument->findBlock(anfang[c]), anfang[c + 1], &m))
            return false;
        zellen->append(m);
    }
    return true;
}

ZeilenMass zeilenMass(QVector<ZellMass> zellen)
{
    ZeilenMass z;
    z.bekannt = true;
    // The tallest cell including its paddings sets the row height: 30 + 4 + 4 beats 35 + 1 + 1.
    // The loop has to run before zellen is moved away.
    for (const ZellMass &m : qAsConst(zellen))
        z.hoehe = qMax(z.hoehe, m.hoehe + m.oben + m.unten);
    z.zellen = std::move(zellen);
    return z;
}

bool gleich(qreal a, qreal b)
{
    // The tolerance is half a step of fest, so two rounded values count as equal only if they lie
    // on the same step.
    return qAbs(a - b) < 1.0 / 128.0;
}

} // namespace TabellenSatz
