// Lange Listen in der Textansicht: in Stuecke geteilt, jede Zeile einmal und
// in ihrer Folge, der Kopf nur oben, und alle Stuecke mit denselben
// Spaltenbreiten. Auf Seiten: der Satz ohne das ganze Dokument ergibt
// dieselben Seiten wie das ganze Dokument, Bildpunkt fuer Bildpunkt.
#include <QtTest>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "ausdruck/langetabellen.h"
#include "ausdruck/listensatz.h"
#include "ausdruck/seitenlayout.h"

#include <QImage>
#include <QPainter>

namespace {

// Eine Liste wie die der Schnellauswahl: Ueberschrift, kleine Tabelle,
// die Liste mit Kopf, ein Schluss. Die Nummern werden laenger, und eine
// spaete Zeile hat das laengste Wort.
QString liste(int zeilen, const QString &zusatz = QString())
{
    // The list has four columns and the small project table only two. zellen() and the tests pick
    // the list, or the pieces it was split into, by that column count, so adding or removing a
    // column here means changing the 4 they look for.
    QString html = QStringLiteral(
        "<html><head><style>td { padding: 2px; }</style></head><body><h2>Projekt</h2>"
        "<table width=\"100%\"><tr><td>Bauherr</td><td>Muster</td></tr></table>"
        "<h2>Geprüfte Feuerstätten</h2>"
        "<table class=\"liste\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"
        "<thead><tr><th>Nr.</th><th width=\"20%\">Hersteller</th><th>Q<sub>N</sub> kW</th>"
        "<th align=\"left\">Ergebnis</th></tr></thead>\n");
    // Every third row gets the longer result text, and row zeilen - 3 the longest maker name: with
    // 1000 rows that is row 997. The widest word therefore comes only near the end, and column
    // widths measured on the first rows alone would come out too narrow.
    for (int i = 1; i <= zeilen; ++i)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td><b>%4</b>%5</td></tr>\n")
                    .arg(i)
                    .arg(i == zeilen - 3 ? QStringLiteral("Braunkohlenbrikettfeuerungsbau GmbH")
                                         : QStringLiteral("Hersteller %1").arg(i % 7))
                    .arg(i % 13 + 4)
                    .arg(i % 3 ? QStringLiteral("erfüllt") : QStringLiteral("in einem Betriebsfall erfüllt"))
                    .arg(zusatz);
    html += QStringLiteral("</table><p>Unterschrift</p></body></html>");
    return html;
}

// Eine Liste mit Zeilen von einer bis vier Textzeilen: lange Herstellernamen,
// Bemerkungen verschiedener Laenge, Woerter mit Bindestrich, Entitaeten,
// zwei Werte mit <br> in einer Zelle;
// davor vor Absaetze, danach ein Schluss, der zusammenbleibt.
QString gemischt(int zeilen, int vor)
{
    // The index i * 7 % 5 runs through all five names in any five consecutive rows: rows 1 to 5
    // take entries 2, 4, 1, 3, 0. The remarks below use i * 3 % 5 and take 3, 1, 4, 2, 0, so short
    // and long cells are spread evenly over the list.
    static const char *const hersteller[] = {"Brunner", "Haas+Sohn Kaminöfen GmbH", "Leda Werk GmbH &amp; Co. KG",
                                             "Spartherm Feuerungstechnik", "Kago"};
    static const char *const bemerkung[] = {"", "Abgastemperatur an der Mündung unter dem Taupunkt des Abgases",
                                            "Förderdruck zu gering", "&nbsp;",
                                            "Nur mit raumluftunabhängiger Verbrennungsluftzufuhr; Nachweis der "
                                            "Dichtheit der Feuerstätte und der Verbindungsstücke erforderlich"};
    QString html = QStringLiteral(
        "<html><head><style>td { vertical-align: top; padding: 2px; } table.liste td { font-size: 9pt; }</style>"
        "</head><body><h1>Schnellauswahl</h1>");
    for (int i = 0; i < vor; ++i)
        html += QStringLiteral("<p>Absatz %1 vor der Liste mit etwas Text, der eine Zeile fuellt.</p>").arg(i);
    html += QStringLiteral(
        "<h2>Geprüfte Feuerstätten</h2>"
        "<table class=\"liste\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"
        "<thead><tr><th>Nr.</th><th align=\"left\" width=\"14%\">Hersteller</th><th align=\"left\" "
        "width=\"12%\">Typ</th><th>Q<sub>N</sub> kW</th><th align=\"left\">Ergebnis</th>"
        "<th align=\"left\" width=\"25%\">Bemerkung</th></tr></thead>\n");
    // Each row depends on its number alone, so the same arguments give the same HTML again. Tests
    // rely on this when they replace a piece of it: row 401 is green because 401 % 5 is 1, and
    // rows divisible by 3 carry two values in the fourth cell. The type number 100 + i * 37 % 900
    // stays between 100 and 999, for example 137 in row 1.
    for (int i = 1; i <= zeilen; ++i)
        html += QStringLiteral("<tr><td bgcolor=\"%1\">%2</td><td>%3</td><td>Typ %4-%5</td><td align=\"right\">%6"
                               "</td><td><b>%7</b></td><td>%8</td></tr>\n")
                    .arg(i % 5 ? QStringLiteral("green") : QStringLiteral("yellow"))
                    .arg(i)
                    .arg(QString::fromUtf8(hersteller[i * 7 % 5]))
                    .arg(100 + i * 37 % 900)
                    .arg(i % 4 ? QStringLiteral("A") : QStringLiteral("BX Plus"))
                    .arg(i % 3 ? QString::number(i % 17 + 3) : QStringLiteral("%1,5<br>%2,1").arg(i % 17).arg(i % 9))
                    .arg(i % 3 ? QStringLiteral("erfüllt") : QStringLiteral("in einem Betriebsfall erfüllt"))
                    .arg(QString::fromUtf8(bemerkung[i * 3 % 5]));
    html += QStringLiteral("</table><p><a name=\"zusammen\"></a>Ergebnis „erfüllt“: alle Bedingungen erfüllt.</p>"
                           "<p><a name=\"schluss\"></a>Ort, Datum, Unterschrift</p></body></html>");
    return html;
}

// Ein Typ mit Bindestrich frueh, das breiteste Wort ohne ihn spaet: Qt bricht
// auch nach dem Bindestrich, das breiteste Wort ist das spaete.
QString bindestrichListe()
{
    QString zeilen;
    // Row 5 carries the word with the hyphen and row 200 the long one without. A measurement that
    // took the hyphenated text as one unbreakable word could settle on row 5 and give the column a
    // width the real layout does not have.
    for (int i = 1; i <= 250; ++i)
        zeilen += QStringLiteral("<tr><td>%1</td><td>Hersteller %2</td><td>%3</td><td><b>%4</b></td></tr>\n")
                      .arg(i)
                      .arg(i % 7)
                      .arg(i == 5     ? QStringLiteral("Feuerungs-Wwwwwwwwwwwwwwwww")
                           : i == 200 ? QStringLiteral("Mmmmmmmmmmmmmmmmmmmmm")
                                      : QStringLiteral("Typ A"))
                      .arg(i % 3 ? QStringLiteral("erfüllt") : QStringLiteral("in einem Betriebsfall erfüllt"));
    return QStringLiteral("<html><head><style>td { padding: 2px; }</style></head><body><h2>Liste</h2>"
                          "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>"
                          "<th>Nr.</th><th width=\"20%\">Hersteller</th><th>Typ</th><th align=\"left\">Ergebnis</th>"
                          "</tr></thead>\n")
           + zeilen + QStringLiteral("</table><p>Unterschrift</p></body></html>");
}

// Die Seite k (ab 0) eines Dokuments mit Seitengroesse als Bild
QImage seitenBild(QTextDocument *d, int k)
{
    const QSizeF s = d->pageSize();
    QImage bild(s.toSize(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    // The document lies in one long strip of pages. For k = 2 and a page height of 960 the painter
    // moves up by 1920, so the strip from 1920 to 2880 lands on the image; the rectangle passed to
    // drawContents() is in document coordinates and names that same strip.
    p.translate(0, -k * s.height());
    d->drawContents(&p, QRectF(0, k * s.height(), s.width(), s.height()));
    return bild;
}

QList<QTextTable *> tabellen(QTextDocument *d)
{
    return LangeTabellen::alleTabellen(d);
}

// Der Text jeder Zelle der Tabellen mit spalten Spalten, Zeile fuer Zeile
QStringList zellen(QTextDocument *d, int spalten)
{
    QStringList texte;
    for (QTextTable *t : tabellen(d)) {
        // Tables with another column count are left out, and the pieces of a split list follow
        // each other in one flat result. That is what lets a split and an unsplit document be
        // compared directly.
        if (t->columns() != spalten)
            continue;
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < spalten; ++c) {
                // Selecting from the first to the last position of the cell takes in the whole
                // cell, also when it holds several paragraphs. Cell (r, c) of the first matching
                // table stands at index r * spalten + c.
                QTextCursor k = t->cellAt(r, c).firstCursorPosition();
                k.setPosition(t->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                texte << k.selectedText();
            }
    }
    return texte;
}

// Linker Rand des Inhalts jeder Spalte in der ersten Zeile der Tabelle
QVector<int> spaltenLinks(QTextDocument *d, QTextTable *t)
{
    QVector<int> links;
    // Positions are rounded to whole pixels, so fractions from the layout do not count as a shift.
    // The document must already have a text width and a finished layout when this is called, since
    // the block rectangles come from there.
    for (int c = 0; c < t->columns(); ++c)
        links << qRound(d->documentLayout()->blockBoundingRect(t->cellAt(0, c).firstCursorPosition().block()).left());
    return links;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data only fills the table for the
// slot of the same name. The tests first cover the splitting of the HTML text by LangeTabellen,
// then the pages from ListenSatz, which are measured against a completely laid out QTextDocument.
class TstLangeTabellen : public QObject
{
    Q_OBJECT
private slots:
    void teilenBehaeltJedeZeile_data();
    void teilenBehaeltJedeZeile();
    void ungeeigneteTabellenBleiben_data();
    void ungeeigneteTabellenBleiben();
    void anfangBisZurZeile();
    void stueckeGleichBreit();
    void listenSatzWieGanzesDokument_data();
    void listenSatzWieGanzesDokument();
    void listenSatzNurWennSicher_data();
    void listenSatzNurWennSicher();
};

void TstLangeTabellen::teilenBehaeltJedeZeile_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("stuecke");
    QTest::newRow("kurz: eine Tabelle") << 50 << 1;
    // The limit for splitting is twice zeilenJeStueck, and a list of exactly that length still
    // stays whole. One row more gives three pieces, two full ones and one for the leftover row.
    // 1234 rows in 13 pieces show the same rounding up.
    QTest::newRow("genau zwei Stuecke lang: bleibt") << 2 * LangeTabellen::zeilenJeStueck << 1;
    QTest::newRow("eine Zeile mehr: drei Stuecke") << 2 * LangeTabellen::zeilenJeStueck + 1 << 3;
    QTest::newRow("tausend Zeilen") << 1000 << 10;
    QTest::newRow("Rest im letzten Stueck") << 1234 << 13;
}

void TstLangeTabellen::teilenBehaeltJedeZeile()
{
    QFETCH(int, zeilen);
    QFETCH(int, stuecke);
    const QString html = liste(zeilen);
    const QString geteilt = LangeTabellen::teilen(html);
    // vorhanden() has to agree with teilen(): it is true exactly for the row counts that are
    // split. Where nothing is split, the HTML must come back unchanged, character for character.
    QCOMPARE(LangeTabellen::vorhanden(html), stuecke > 1);
    if (stuecke == 1)
        QCOMPARE(geteilt, html);

    QTextDocument ganz, teile;
    ganz.setHtml(html);
    teile.setHtml(geteilt);
    // jede Zelle einmal, in ihrer Folge, und der Kopf nur im ersten Stueck
    QCOMPARE(zellen(&teile, 4), zellen(&ganz, 4));
    QList<QTextTable *> liste4;
    for (QTextTable *t : tabellen(&teile))
        if (t->columns() == 4)
            liste4 << t;
    // The number of pieces is checked before first() and the loop use the list. Only the first
    // piece may declare a header row; a second one would show up as extra cells in the comparison
    // above and as a non-zero headerRowCount() here.
    QCOMPARE(liste4.size(), stuecke);
    QCOMPARE(liste4.first()->format().headerRowCount(), 1);
    for (int i = 1; i < liste4.size(); ++i) {
        QCOMPARE(liste4.at(i)->format().headerRowCount(), 0);
        QCOMPARE(liste4.at(i)->format().border(), liste4.first()->format().border());
    }
    // was vor und hinter der Liste steht, bleibt
    QVERIFY(teile.toPlainText().startsWith(QStringLiteral("Projekt")));
    QVERIFY(teile.toPlainText().endsWith(QStringLiteral("Unterschrift")));
    QCOMPARE(tabellen(&teile).first()->columns(), 2);
}

void TstLangeTabellen::ungeeigneteTabellenBleiben_data()
{
    QTest::addColumn<QString>("html");
    // The base list has 300 rows, enough to be split in its plain form. What keeps it whole here
    // is thus the change made to it and not its length. The nested table goes into the maker cell
    // of rows such as 3, 10 and 17, where i % 7 is 3.
    QString verschachtelt = liste(300);
    verschachtelt.replace(QStringLiteral("<td>Hersteller 3</td>"),
                          QStringLiteral("<td><table><tr><td>innen</td></tr></table></td>"));
    QTest::newRow("Tabelle in einer Zelle") << verschachtelt;
    QString mitTbody = liste(300);
    mitTbody.replace(QStringLiteral("</thead>"), QStringLiteral("</thead><tbody>"));
    // Only the list is followed directly by a paragraph, the small table by a heading. The search
    // text therefore hits the end of the list alone, here and in the case below that removes it to
    // leave the list unclosed.
    mitTbody.replace(QStringLiteral("</table><p>"), QStringLiteral("</tbody></table><p>"));
    QTest::newRow("mit tbody") << mitTbody;
    QString offen = liste(300);
    offen.remove(QStringLiteral("</table><p>"));
    QTest::newRow("nicht geschlossen") << offen;
    QTest::newRow("ohne Tabelle") << QStringLiteral("<html><body><p>table</p></body></html>");
}

void TstLangeTabellen::ungeeigneteTabellenBleiben()
{
    QFETCH(QString, html);
    // All three functions must refuse the same input: teilen() hands the text back as it was,
    // vorhanden() says no and anfang() returns an empty string, by which a caller can tell that
    // there is no shortened version.
    QCOMPARE(LangeTabellen::teilen(html), html);
    QVERIFY(!LangeTabellen::vorhanden(html));
    QVERIFY(LangeTabellen::anfang(html, 10, QStringLiteral("weiter")).isEmpty());
}

void TstLangeTabellen::anfangBisZurZeile()
{
    const QString html = liste(1000);
    QTextDocument d;
    d.setHtml(LangeTabellen::anfang(html, 100, QStringLiteral("Weitere Zeilen werden geladen …")));
    const QList<QTextTable *> t = tabellen(&d);
    QCOMPARE(t.size(), 2);
    QCOMPARE(t.last()->rows(), 101);   // Kopf und 100 Zeilen
    const QString text = d.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Bauherr")));
    QVERIFY(text.endsWith(QStringLiteral("Weitere Zeilen werden geladen …")));
    QVERIFY(!text.contains(QStringLiteral("Unterschrift")));
    // mid() returns at most 404 entries, so the two sides are equal when the document has no more
    // than 4 * 101 cell texts: the header and 100 rows.
    QCOMPARE(zellen(&d, 4), zellen(&d, 4).mid(0, 4 * 101));
}

// In einem Fenster, mindestens so breit wie die Seite, an der gemessen
// wurde, stehen die Spalten jedes Stuecks genau unter denen des ersten;
// ohne die Breiten verschieben sie sich, wo die Nummern laenger werden.
void TstLangeTabellen::stueckeGleichBreit()
{
    const QString html = liste(1500, QStringLiteral(" (Pa)"));
    const QFont schrift(QStringLiteral("Arial"), 10);
    // The widths are measured once, at 700 pixels and with the font the documents below also use.
    // They come back as percentages, one per column, and so grow with a wider window; at 1100
    // pixels the same values are applied again.
    const QVector<QTextLength> breiten = LangeTabellen::spaltenBreiten(html, 700, schrift);
    QCOMPARE(breiten.size(), 4);
    qreal summe = 0.0;
    for (const QTextLength &b : breiten) {
        QCOMPARE(b.type(), QTextLength::PercentageLength);
        summe += b.rawValue();
    }
    QVERIFY2(qAbs(summe - 100.0) < 0.01, qPrintable(QString::number(summe)));
    QVERIFY(LangeTabellen::spaltenBreiten(liste(50), 700, schrift).isEmpty());

    auto lagen = [&](bool mitBreiten, int breite) {
        QTextDocument d;
        d.setDefaultFont(schrift);
        // The tables must exist before breitenSetzen() can give them widths, so it follows
        // setHtml(). Asking for documentSize() afterwards makes the layout finish, and only then
        // are the column positions read.
        d.setHtml(LangeTabellen::teilen(html));
        if (mitBreiten)
            LangeTabellen::breitenSetzen(&d, breiten);
        d.setTextWidth(breite);
        d.documentLayout()->documentSize();
        QList<QVector<int>> l;
        for (QTextTable *t : tabellen(&d))
            if (t->columns() == 4)
                l << spaltenLinks(&d, t);
        // die kleine Tabelle oben behaelt ihre Breiten
        for (const QTextLength &b : tabellen(&d).first()->format().columnWidthConstraints())
            if (b.type() != QTextLength::VariableLength)
                l.clear();
        // If the small table on top has received a fixed width, the result has been emptied. The
        // check for 15 pieces then fails, which is how a change to the wrong table is noticed.
        return l;
    };
    for (int breite : {700, 1100}) {
        const QList<QVector<int>> mit = lagen(true, breite);
        QCOMPARE(mit.size(), 15);
        for (const QVector<int> &l : mit)
            QCOMPARE(l, mit.first());
    }
    // The counter-check: without the widths each piece computes its own columns. The last one
    // holds rows 1401 to 1500, with four-digit numbers and the long maker name in row 1497, so it
    // must differ from the first. Otherwise the comparison above would prove nothing.
    const QList<QVector<int>> ohne = lagen(false, 700);
    QCOMPARE(ohne.size(), 15);
    QVERIFY(ohne.last() != ohne.first());
}

void TstLangeTabellen::listenSatzWieGanzesDokument_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QSizeF>("seite");
    const QSizeF a4(718.0, 960.0);
    QTest::newRow("Schnellauswahl, 450 Zeilen") << liste(450) << a4;
    QTest::newRow("ein bis vier Textzeilen je Zeile") << gemischt(500, 3) << a4;
    QTest::newRow("Text davor ueber zwei Seiten") << gemischt(400, 70) << a4;
    QTest::newRow("Querformat") << gemischt(300, 0) << QSizeF(1050.0, 630.0);
    QTest::newRow("breitestes Wort nach einem mit Bindestrich") << bindestrichListe() << a4;
    // die Kopfzeile mit <sub> als erste Zeile der Liste: ihre Breite laesst
    // sich nicht schaetzen
    QString ohneKopf = gemischt(500, 3);
    ohneKopf.remove(QStringLiteral("<thead>")).remove(QStringLiteral("</thead>"));
    QTest::newRow("ohne Kopf, erste Zeile mit <sub>") << ohneKopf << a4;
    QString schrift = gemischt(500, 0);
    // Row 401 is green because 401 is not divisible by 5; with a number such as 400 the search
    // text would match nothing and the case would be the plain list again. The large type sits far
    // down, away from the rows at the start of the list.
    schrift.replace(QStringLiteral("<tr><td bgcolor=\"green\">401</td>"),
                    QStringLiteral("<tr><td bgcolor=\"green\"><font size=\"6\">ja ja ja ja ja ja ja ja ja</font></td>"));
    QTest::newRow("grosse Schrift in einer Zelle") << schrift << a4;
}

// Jede Seite aus dem Satz ohne das ganze Dokument ist die Seite des ganzen:
// dieselben Zeilen, Umbrueche, Spaltenbreiten, Kopfzeilen und Raender.
void TstLangeTabellen::listenSatzWieGanzesDokument()
{
    QFETCH(QString, html);
    QFETCH(QSizeF, seite);
    const QFont schrift(QStringLiteral("Arial"), 10);
    QTextDocument ganz;
    // The reference document gets its breaking rule, font and page size before the HTML, and the
    // page setup afterwards. Both ways use the same font and page size, since a difference there
    // would already change the pixels.
    SeitenLayout::nurZwischenWoertern(&ganz);
    ganz.setDefaultFont(schrift);
    ganz.setPageSize(seite);
    ganz.setHtml(html);
    SeitenLayout::seitenEinrichten(&ganz, seite);
    const int anzahl = SeitenLayout::seitenAnzahl(&ganz);

    // derselbe Satz hat vorher eine andere Liste auf anderen Seiten gesetzt
    ListenSatz satz(schrift);
    QVERIFY(satz.setzen(gemischt(260, 0), QSizeF(520.0, 700.0)));
    QVERIFY(satz.setzen(html, seite));
    QCOMPARE(satz.anzahl(), anzahl);
    QVERIFY(anzahl > 10);
    // in einer anderen Reihenfolge als vorn nach hinten: jede Seite fuer sich
    QVector<int> folge;
    for (int k = anzahl - 1; k >= 0; k -= 2)
        folge << k;
    for (int k = 0; k < anzahl; k += 2)
        folge << k;
    for (int k : qAsConst(folge)) {
        QImage bild(seite.toSize(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            // The painter lives in a block of its own, so that it has finished before the image is
            // compared. zeichneInhalt() counts pages from 1 and seitenBild() from 0, hence k + 1
            // here and k there.
            QPainter p(&bild);
            QVERIFY2(satz.zeichneInhalt(&p, k + 1), qPrintable(QStringLiteral("Seite %1").arg(k + 1)));
        }
        QVERIFY2(bild == seitenBild(&ganz, k), qPrintable(QStringLiteral("Seite %1 von %2").arg(k + 1).arg(anzahl)));
    }
    // Page numbers outside 1 to anzahl() are turned down before the painter is used, so a null
    // pointer can be passed here.
    QVERIFY(!satz.zeichneInhalt(nullptr, 0));
    QVERIFY(!satz.zeichneInhalt(nullptr, anzahl + 1));
}

void TstLangeTabellen::listenSatzNurWennSicher_data()
{
    QTest::addColumn<QString>("html");
    QString verbunden = liste(400);
    // The number and maker cells of row 200 become one cell across two columns, so this row has
    // three cells where the others have four.
    verbunden.replace(QStringLiteral("<tr><td>200</td><td>"), QStringLiteral("<tr><td colspan=\"2\">200 "));
    QString draussen = liste(400);
    draussen.replace(QStringLiteral("<tr><td>300</td>"), QStringLiteral("<tr>Text<td>300</td>"));
    QString zweiLange = liste(300);
    // The inserted part starts at the list table of a second document and runs to its end. It
    // takes the place of the closing paragraph, so two lists of 300 rows stand one after the
    // other.
    zweiLange.replace(QStringLiteral("<p>Unterschrift</p>"), liste(300).mid(liste(300).indexOf(QStringLiteral("<table class"))));
    QString hoch = gemischt(300, 0);
    // Rows 4, 9, 14 and so on carry this remark, since i * 3 % 5 is 2 there. Repeated 150 times in
    // a column of 25 % width it no longer fits on one page.
    hoch.replace(QStringLiteral("<td>Förderdruck zu gering</td>"),
                 QStringLiteral("<td>") + QStringLiteral("Förderdruck zu gering ").repeated(150) + QStringLiteral("</td>"));
    QTest::newRow("kurze Liste") << liste(150);
    QTest::newRow("verbundene Zellen") << verbunden;
    QTest::newRow("Text neben den Zellen") << draussen;
    QTest::newRow("zwei lange Listen") << zweiLange;
    QTest::newRow("Zeile hoeher als eine Seite") << hoch;
    QTest::newRow("kein HTML") << QStringLiteral("Text ohne Tabelle");
    QString zwischen = gemischt(300, 0);
    zwischen.replace(QStringLiteral("</thead>"), QStringLiteral("</thead>Zwischentext"));
    QTest::newRow("Text zwischen Kopf und erster Zeile") << zwischen;
    QString hintergrund = gemischt(300, 0);
    hintergrund.replace(QStringLiteral("<table class=\"liste\""), QStringLiteral("<table class=\"liste\" bgcolor=\"#dddddd\""));
    QTest::newRow("Hintergrund der Tabelle") << hintergrund;
    QString ueberschrift = gemischt(300, 0);
    ueberschrift.replace(QStringLiteral("<td>Förderdruck zu gering</td>"), QStringLiteral("<td><h3>Achtung</h3></td>"));
    QTest::newRow("Ueberschrift in einer Zelle") << ueberschrift;
}

// Was der Satz nicht sicher nachrechnet, setzt er nicht: dann wird das
// ganze Dokument gesetzt.
void TstLangeTabellen::listenSatzNurWennSicher()
{
    QFETCH(QString, html);
    ListenSatz satz(QFont(QStringLiteral("Arial"), 10));
    // setzen() reports the refusal by its return value, and anzahl() must then be 0, so that no
    // caller starts drawing pages of a list that was not set.
    QVERIFY(!satz.setzen(html, QSizeF(718.0, 960.0)));
    QCOMPARE(satz.anzahl(), 0);
}

// The tests need fonts and text layout, so they run with a GUI application object, which this
// macro creates.
QTEST_MAIN(TstLangeTabellen)
#include "tst_langetabellen.moc"
