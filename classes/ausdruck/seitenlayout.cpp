#include "ausdruck/seitenlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QTextStream>
#include <QVarLengthArray>
#include <QVector>
#include <QtMath>

#include <cmath>

#include "ausdruck/ausdruckeinstellungen.h"
#include "ausdruck/langetabellen.h"
#include "kern/global.h"
#include "kern/projekt.h"

namespace {

QFont einstellungsSchrift(bool zurueckschreiben)
{
    Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    QFont schrift;
    if (!e->Font.isEmpty() && schrift.fromString(e->Font))
        return schrift;
    schrift = QFont(QStringLiteral("Arial"), 10);
    if (zurueckschreiben)
        e->Font = schrift.toString();
    return schrift;
}

} // namespace

SeitenLayout::SeitenLayout()
    : schrift(einstellungsSchrift(true))
{
}

void SeitenLayout::schriftNeu()
{
    schrift = einstellungsSchrift(false);
}

int SeitenLayout::bildschirmDpi()
{
    // Die Aufloesung, in der Qt die Schrift eines Dokuments ohne Geraet misst
    // und die ein Drucker mit Bildschirmaufloesung hat: 96 dpi, wenn die
    // Anwendung das verlangt, sonst die logische des Bildschirms. Wiche das
    // PDF davon ab, waere seine Schrift kleiner oder groesser als in Vorschau
    // und Druck, und es haette andere Seiten.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (QGuiApplication::primaryScreen())
        return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    return 96;
}

QRect SeitenLayout::seitenRect(QPaintDevice *geraet)
{
    const Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    const double dpiX = geraet->logicalDpiX();
    const double dpiY = geraet->logicalDpiY();
    // Raender in cm, abgeschnitten (nicht gerundet)
    randLinks = int(e->LM * dpiX / 2.54);
    randRechts = int(e->RM * dpiX / 2.54);
    randOben = int(e->TM * dpiY / 2.54);
    randUnten = int(e->BM * dpiY / 2.54);
    const int zeile = QFontMetrics(schrift, geraet).height();
    kopfHoehe = randOben + 14 + 2 * zeile;
    fussHoehe = randUnten + 11 + zeile;
    return QRect(randLinks, kopfHoehe, geraet->width() - randLinks - randRechts,
                 geraet->height() - kopfHoehe - fussHoehe);
}

bool SeitenLayout::htmlLesen(const QString &datei, QString *text)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream ein(&f);
    ein.setCodec("UTF-8");
    *text = ein.readAll();
    return true;
}

void SeitenLayout::nurZwischenWoertern(QTextDocument *dokument)
{
    QTextOption o = dokument->defaultTextOption();
    if (o.wrapMode() == QTextOption::WordWrap)
        return;
    o.setWrapMode(QTextOption::WordWrap);
    dokument->setDefaultTextOption(o);
}

bool SeitenLayout::ladeHtml(QTextDocument *dokument, const QString &datei) const
{
    QString text;
    if (!htmlLesen(datei, &text))
        return false;
    nurZwischenWoertern(dokument);
    dokument->setHtml(text);
    dokument->setDefaultFont(schrift);
    return true;
}

bool SeitenLayout::ladeHtml(QTextDocument *dokument, const QString &datei, const QSizeF &seite) const
{
    QString text;
    if (!htmlLesen(datei, &text))
        return false;
    setzeHtml(dokument, text, seite);
    return true;
}

void SeitenLayout::setzeHtml(QTextDocument *dokument, const QString &text, const QSizeF &seite) const
{
    // Schrift und Seite stehen, bevor Qt setzt; das Layout entsteht am noch
    // leeren Dokument, und der Text kommt in einem Schritt dazu.
    nurZwischenWoertern(dokument);
    dokument->setDefaultFont(schrift);
    dokument->setPageSize(seite);
    dokument->documentLayout();
    dokument->setHtml(text);
}

void SeitenLayout::zeichneSeite(QPainter *painter, QTextDocument *dokument, const QRect &r, const QRect &c,
                                int nr) const
{
    zeichneRahmen(painter, r, nr, seitenAnzahl(dokument), r.height() >= dokument->size().height());
    // Inhalt: der Streifen c des Dokuments im Seitenrechteck
    painter->save();
    painter->translate(r.left(), kopfHoehe - c.top());
    dokument->drawContents(painter, c);
    painter->restore();
}

void SeitenLayout::zeichneRahmen(QPainter *painter, const QRect &r, int nr, int anzahl, bool eineSeite) const
{
    const Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    painter->setFont(schrift);
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QFontMetrics fm = painter->fontMetrics();
    const int x1 = r.left();
    const int x2 = r.right();
    const int y2 = r.bottom();
    const int w = r.width();
    const int zeile = fm.height();

    // Kopf: auf der ersten Seite eines mehrseitigen Ausdrucks nur auf Wunsch
    const bool kopf = e->FirstPageHeader || nr > 1 || eineSeite;
    if (kopf) {
        const int yt = r.top() - kopfHoehe + randOben;
        painter->drawLine(x1, yt, x2, yt);
        QString name = anwender::Anwender1;
        if (!anwender::Anwender2.isEmpty())
            name += QStringLiteral(", ") + anwender::Anwender2;
        painter->drawText(x1 + 5, yt + 4 + fm.ascent(), name);

        QStringList teile;
        if (!anwender::Strasse.isEmpty())
            teile << anwender::Strasse;
        if (!anwender::PLZOrt.isEmpty())
            teile << anwender::PLZOrt;
        if (e->PrintTel && !anwender::Tel.isEmpty())
            teile << QStringLiteral("Tel.: %1").arg(anwender::Tel);
        if (e->PrintFax && !anwender::Fax.isEmpty())
            teile << QStringLiteral("Fax: %1").arg(anwender::Fax);
        if (e->PrintMobil && !anwender::Mobil.isEmpty())
            teile << QStringLiteral("Mobil: %1").arg(anwender::Mobil);
        if (e->PrintEMail && !anwender::Email.isEmpty())
            teile << QStringLiteral("E-Mail: %1").arg(anwender::Email);
        while (!teile.isEmpty() && fm.horizontalAdvance(teile.join(QStringLiteral(", "))) > w)
            teile.removeLast();
        painter->drawText(x1 + 5, yt + zeile + fm.ascent() + 7, teile.join(QStringLiteral(", ")));

        QString titel;
        if (global && !global->projektDatei.isEmpty())
            titel = QFileInfo(global->projektDatei).completeBaseName();
        else
            titel = Projekt::instanz()->Bezeichnung;
        if (!titel.isEmpty())
            titel += QStringLiteral(" vom ");
        titel += QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        titel = fm.elidedText(titel, Qt::ElideMiddle, w - fm.horizontalAdvance(name) - 40);
        painter->drawText(x2 - 5 - fm.horizontalAdvance(titel), yt + 4 + fm.ascent(), titel);
        painter->drawLine(x1, r.top() - 4, x2, r.top() - 4);
    }

    // Fuss auf jeder Seite
    painter->drawLine(x1, y2 + 3, x2, y2 + 3);
    const QString programm = (global ? global->programmName : QStringLiteral("zefrol")).toUpper()
                             + QStringLiteral(" Version ") + (global ? global->version : QString());
    painter->drawText(x1 + 5, y2 + 7 + fm.ascent(), programm);
    // "Seite x von y": wer den Nachweis bekommt, sieht, ob eine Seite fehlt.
    // Ohne Namen beginnt der Fuss mit "Seite" (kein einsames Komma)
    const QString name = fussName();
    const QString rechts = (name.isEmpty() ? QCoreApplication::translate("SeitenLayout", "Seite ")
                                           : name + QCoreApplication::translate("SeitenLayout", ", Seite "))
                           + QString::number(nr)
                           + QCoreApplication::translate("SeitenLayout", " von %1").arg(anzahl);
    painter->drawText(x2 - 5 - fm.horizontalAdvance(rechts), y2 + 7 + fm.ascent(), rechts);
    const int yf = y2 + fussHoehe - randUnten;
    painter->drawLine(x1, yf, x2, yf);
}

QString SeitenLayout::fussName() const
{
    QString name = ausdruckName;
    static const QRegularExpression klammer(QStringLiteral("(\\w)\\("));
    name.replace(klammer, QStringLiteral("\\1 ("));
    return name;
}

namespace {

// Naechster Block mit Inhalt (Text oder Bild) hinter b; leere Bloecke, die
// Qt hinter Tabellen einfuegt, zaehlen nicht.
QTextBlock naechsterMitInhalt(QTextBlock b)
{
    for (b = b.next(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty())
            return b;
    return QTextBlock();
}

bool hatAnker(const QTextBlock &b, const QString &name)
{
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorNames().contains(name))
            return true;
    return false;
}

void umbruchDavor(const QTextBlock &b)
{
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(b).setBlockFormat(f);
}

// Oberkante der ersten Zeile eines Blocks im Dokument. Schiebt Qt eine
// Zeile (etwa ein grosses Bild) auf die naechste Seite, beginnt der Block
// noch auf der vorigen; gelesen wird, was man sieht: die Zeile.
QRectF sichtbarerBlock(QAbstractTextDocumentLayout *layout, const QTextBlock &b)
{
    QRectF r = layout->blockBoundingRect(b);
    const QTextLayout *zeilen = b.layout();
    if (zeilen && zeilen->lineCount() > 0) {
        const QTextLine erste = zeilen->lineAt(0);
        r.setTop(r.top() + erste.y());
        r.setHeight(erste.height());
    }
    return r;
}

bool hatUmbruchDavor(const QTextBlock &b)
{
    return b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// Oberkante der ersten und Unterkante der letzten Textzeile einer Zelle
// (leere Zellen: ungueltig)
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

// Innenabstand einer Zelle oben, wie ihn das Layout nimmt: der eigene oder
// der der Tabelle
qreal obenAbstand(const QTextTable *tabelle, const QTextTableCellFormat &f)
{
    return f.hasProperty(QTextFormat::TableCellTopPadding) ? f.topPadding() : tabelle->format().cellPadding();
}

// Ein leerer Absatz am Ende der Zelle, der sie um hoehe verlaengert: eine
// winzige Zeile mit Zeilenabstand. Der Abstand zaehlt nicht, wenn Qt prueft,
// ob eine Zeile noch auf die Seite passt; der Text der Zelle bleibt, wo er
// ist.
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

// Jede Zelle der Zeile ueber r, die nur in ihr steht, um hoehe verlaengern
void zeileDarueberVerlaengern(QTextCursor &c, const QTextTable *t, int r, qreal hoehe)
{
    for (int s = 0; s < t->columns(); ++s) {
        const QTextTableCell darueber = t->cellAt(r - 1, s);
        if (darueber.row() == r - 1 && darueber.column() == s && darueber.rowSpan() == 1)
            zelleVerlaengern(c, darueber, hoehe);
    }
}

// Eine Tabellenzeile im gesetzten Dokument: Ober- und Unterkante ihres Texts
// und die Oberkante der Zeile (ihre Textzeilen beginnen mit dem
// Innenabstand darunter)
struct ZeilenLage
{
    bool inhalt = false;
    qreal oben = 0.0;
    qreal unten = 0.0;
    qreal zeileOben = -1.0;
};

void zeileNehmen(ZeilenLage *l, qreal o, qreal u, qreal zeileOben)
{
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
        anfang[spalten] = r + 1 < t->rows() ? t->cellAt(r + 1, 0).firstPosition() : t->lastPosition() + 1;
        const QTextBlock erster = dok->findBlock(anfang[0]);
        if (!erster.isValid() || !erster.layout())
            return l;
        const qreal zeile = layout->blockBoundingRect(erster).top() - erster.layout()->position().y() - innen[0];
        QTextBlock b = erster;
        for (int c = 0; c < spalten; ++c) {
            bool gefunden = false;
            qreal o = 0.0, u = 0.0;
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
        if (zelle.row() != r || zelle.column() != c || zelle.rowSpan() > 1)
            continue;
        qreal o = 0.0, u = 0.0;
        if (zellenZeilen(layout, zelle, &o, &u))
            zeileNehmen(&l, o, u, o - obenAbstand(t, zelle.format().toTableCellFormat()));
    }
    return l;
}

// Der Text der Zeile steht auf zwei Seiten (eine Zeile, die hoeher als eine
// Seite ist, muss brechen)
bool geteilt(const ZeilenLage &l, qreal h)
{
    return l.inhalt && int(l.oben / h) != int((l.unten - 1.0) / h) && l.unten - l.oben < 0.9 * h;
}

// Erste Zeile der Tabelle ab der Zeile ab, deren Text auf zwei Seiten
// steht; -1 ohne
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

// Innenabstand einer Zelle unten, wie ihn das Layout nimmt
qreal untenAbstand(const QTextTable *tabelle, const QTextTableCellFormat &f)
{
    return f.hasProperty(QTextFormat::TableCellBottomPadding) ? f.bottomPadding() : tabelle->format().cellPadding();
}

// Ein Wert, wie ihn das Layout rechnet: in 64steln eines Punkts
qreal fest(qreal x)
{
    return qRound(x * 64.0) / 64.0;
}

// --- Lange Tabellen in einem Zug -----------------------------------------
//
// Jede Aenderung in einer Tabelle laesst Qt die ganze Tabelle und alles
// danach neu setzen. Statt je geteilter Zeile einmal (bei einer Liste mit
// tausenden Zeilen und hunderten Seiten quadratisch) rechnet das Modell aus
// den Hoehen der Zeilen nach, wo Qt jede Zeile hinsetzt, wenn die Zeilen
// davor verschoben sind: so werden alle geteilten Zeilen einer Tabelle in
// einem Schritt verschoben und Qt setzt das Dokument einmal neu. Das Modell
// gilt nur fuer einfache Tabellen (im Hauptrahmen, ohne verbundene Zellen,
// ohne Rahmen oder Bilder in Zellen, Absaetze mit einfachem Zeilenabstand)
// und nur, wenn es die Lage jeder Zeile im gesetzten Dokument genau
// nachrechnet; sonst wird Zeile fuer Zeile verschoben.

// Eine Zelle ohne Seitenende gesetzt: Innenabstaende, Hoehe des Inhalts und
// je Textzeile ihre Unterkante (Bruchhoehe) ab dem Anfang des Inhalts
struct ZellMass
{
    qreal oben = 0.0;
    qreal unten = 0.0;
    qreal hoehe = 0.0;
    QVector<qreal> zeilenEnde;
};

struct ZeilenMass
{
    bool bekannt = false;
    qreal hoehe = 0.0;   // Hoehe der Zeile mit den Innenabstaenden
    QVector<ZellMass> zellen;
};

// Die Absaetze einer Zelle: vom Block b bis vor die Position ende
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
            y += qCeil(z.ascent() + z.descent() + z.leading());
        }
        y = qMax(y, unten);
        vorher = bf;
        erster = false;
    }
    m->hoehe = y;
    return true;
}

// Masse einer Tabelle, die nicht von ihren Zeilen abhaengen: Abstand
// zwischen zwei Zeilen, Platz unter einer Zeile bis zum Seitenende, Abstand
// der ersten Zeile vom Seitenanfang (ohne die Kopfzeilen) und Zahl der
// Kopfzeilen. false: eine Tabelle, die das Modell nicht nachrechnet.
struct TabellenMasse
{
    qreal luecke = 0.0;
    qreal betaZeile = 0.0;
    qreal aOhneKopf = 0.0;
    int kopf = 0;
};

bool tabellenMasse(const QTextDocument *dokument, const QTextTable *tabelle, TabellenMasse *m)
{
    const QTextTableFormat f = tabelle->format();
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
    m->luecke = 2.0 * rahmen + abstand;
    m->betaZeile = effUnten + abstand + rahmen;
    m->aOhneKopf = effOben + abstand + rahmen;
    m->kopf = qMin(f.headerRowCount(), tabelle->rows() - 1);
    return m->betaZeile > 2.0;
}

// Die Zelle c der Zeile r eines gesetzten Dokuments messen. false: eine
// Zelle, deren Lage das Modell nicht nachrechnet (verbunden, nicht oben
// ausgerichtet unter dem Kopf, Absaetze mit eigenem Zeilenabstand).
bool zelleMessen(const QTextDocument *dokument, const QTextTable *tabelle, int r, int c, bool kopfZeile, ZellMass *m)
{
    const QTextTableCell zelle = tabelle->cellAt(r, c);
    const QTextTableCellFormat f = zelle.format().toTableCellFormat();
    const auto ausrichtung = f.verticalAlignment();
    if (f.tableCellRowSpan() != 1 || f.tableCellColumnSpan() != 1
        || (!kopfZeile && ausrichtung != QTextCharFormat::AlignNormal && ausrichtung != QTextCharFormat::AlignTop))
        return false;
    // die Zellen liegen in Textfolge hintereinander, jede bis zum Anfang der
    // naechsten
    const int ende = c + 1 < tabelle->columns() ? tabelle->cellAt(r, c + 1).firstPosition()
                     : r + 1 < tabelle->rows()  ? tabelle->cellAt(r + 1, 0).firstPosition()
                                                : tabelle->lastPosition() + 1;
    return zellMass(tabelle, f, dokument->findBlock(zelle.firstPosition()), ende, m);
}

ZeilenMass zeilenMass(QVector<ZellMass> zellen)
{
    ZeilenMass z;
    z.bekannt = true;
    for (const ZellMass &m : qAsConst(zellen))
        z.hoehe = qMax(z.hoehe, m.hoehe + m.oben + m.unten);
    z.zellen = std::move(zellen);
    return z;
}

class TabellenModell
{
public:
    enum Art { Passt, Faellt, Geteilt, Unklar };

    TabellenModell(QTextDocument *dokument, QTextTable *tabelle, qreal seitenHoehe)
        : h(seitenHoehe)
    {
        TabellenMasse masse;
        if (!tabellenMasse(dokument, tabelle, &masse))
            return;
        QVector<ZeilenMass> alle(tabelle->rows());
        for (int r = 0; r < tabelle->rows(); ++r) {
            QVector<ZellMass> zellen;
            bool bekannt = true;
            for (int c = 0; c < tabelle->columns() && bekannt; ++c) {
                ZellMass m;
                bekannt = zelleMessen(dokument, tabelle, r, c, r <= masse.kopf, &m);
                zellen.append(m);
            }
            if (bekannt)
                alle[r] = zeilenMass(zellen);
        }
        einrichten(masse, std::move(alle));
    }

    // Aus gemessenen Zeilen (die Kopfzeilen zuerst)
    TabellenModell(qreal seitenHoehe, const TabellenMasse &masse, QVector<ZeilenMass> alle)
        : h(seitenHoehe)
    {
        einrichten(masse, std::move(alle));
    }

    void einrichten(const TabellenMasse &masse, QVector<ZeilenMass> alle)
    {
        luecke = masse.luecke;
        betaZeile = masse.betaZeile;
        kopf = masse.kopf;
        zeilen = std::move(alle);
        // Die Kopfzeilen wiederholt Qt auf jeder Seite: eine Zeile, die eine
        // neue Seite beginnt, steht darunter.
        qreal kopfHoehe = 0.0;
        for (int r = 0; r < kopf; ++r) {
            if (r >= zeilen.size() || !zeilen[r].bekannt)
                return;
            kopfHoehe += zeilen[r].hoehe + luecke;
        }
        a = masse.aOhneKopf + kopfHoehe;
        // Eine Zeile, die oben auf einer Seite nicht reichlich Platz hat,
        // bricht Qt auch dort; sie darf brechen (nachgerechnet wird sie nicht).
        for (ZeilenMass &z : zeilen)
            z.bekannt = z.bekannt && z.hoehe + a + betaZeile + 8.0 < 0.9 * h;
        brauchbar = true;
    }

    bool brauchbar = false;

    // Was Qt mit der Zeile r tut, wenn sie bei p (Oberkante, absolut)
    // beginnen wuerde: p wird, wo sie beginnt.
    Art art(int r, qreal *p) const
    {
        if (r < 0 || r >= zeilen.size() || !zeilen[r].bekannt)
            return Unklar;
        const ZeilenMass &z = zeilen[r];
        const qreal k = std::floor(*p / h);
        const qreal grenze = (k + 1.0) * h - betaZeile;
        if (*p > grenze) {
            *p = (k + 1.0) * h + a;
            return Faellt;
        }
        *p = qMax(*p, k * h + a);
        bool erstePasst = false, geschoben = false, alleUnten = true;
        for (const ZellMass &m : z.zellen) {
            const qreal inhalt = *p + m.oben;
            if (inhalt < grenze)
                alleUnten = false;
            if (m.zeilenEnde.isEmpty())
                continue;
            if (inhalt + m.zeilenEnde.first() <= grenze - m.unten)
                erstePasst = true;
            if (inhalt + m.zeilenEnde.last() > grenze - m.unten)
                geschoben = true;
        }
        if (!geschoben)
            return Passt;
        // Passt von keiner Zelle die erste Textzeile, setzt Qt den Inhalt
        // aller Zellen auf die naechste Seite, dorthin, wo eine ganze Zeile
        // hinkaeme; die Zeile danach folgt darunter.
        if (alleUnten || !erstePasst) {
            *p = (k + 1.0) * h + a;
            return Faellt;
        }
        return Geteilt;
    }
    bool bekannt(int r) const { return r >= 0 && r < zeilen.size() && zeilen[r].bekannt; }
    int kopfZeilen() const { return kopf; }
    // Oberkante der Zeile nach r, wenn r bei p beginnt und bleibt
    qreal naechste(int r, qreal p) const { return p + zeilen[r].hoehe + luecke; }
    // Wo eine Zeile beginnt, die auf die Seite nach der von p geht
    qreal neueSeite(qreal p) const { return (std::floor(p / h) + 1.0) * h + a; }
    // Abstand der ersten Zeile unter dem Kopf vom Anfang einer Seite
    qreal seitenAnfang() const { return a; }

private:
    qreal h;
    qreal luecke = 0.0;
    qreal betaZeile = 0.0;
    qreal a = 0.0;
    int kopf = 0;
    QVector<ZeilenMass> zeilen;
};

bool gleich(qreal a, qreal b)
{
    return qAbs(a - b) < 1.0 / 128.0;
}

// Rechnet das Modell die Lage jeder Zeile im gesetzten Dokument nach? Jede
// Zeile, deren Vorgaengerin ungeteilt steht, beginnt dort, wo das Modell sie
// hinsetzt, und ist genau dann geteilt, wenn das Modell sie teilt.
bool modellStimmt(const TabellenModell &m, QAbstractTextDocumentLayout *layout, const QTextTable *t, qreal h)
{
    ZeilenLage vorher;
    bool vorherNatuerlich = false;
    for (int r = m.kopfZeilen(); r < t->rows(); ++r) {
        const ZeilenLage l = zeilenLage(layout, t, r);
        if (!l.inhalt)
            return false;
        bool natuerlich = !geteilt(l, h);
        if (r > m.kopfZeilen() && vorherNatuerlich && m.bekannt(r - 1)) {
            qreal p = m.naechste(r - 1, vorher.zeileOben);
            const TabellenModell::Art art = m.art(r, &p);
            if (art == TabellenModell::Unklar)
                natuerlich = false;
            else if (!gleich(p, l.zeileOben) || (art == TabellenModell::Geteilt) != geteilt(l, h))
                return false;
        }
        vorher = l;
        vorherNatuerlich = natuerlich;
    }
    return true;
}

} // namespace

void SeitenLayout::seitenEinrichten(QTextDocument *dokument, const QSizeF &seite)
{
    // Dieselbe Groesse noch einmal gesetzt liesse Qt alles neu setzen.
    if (dokument->pageSize() != seite)
        dokument->setPageSize(seite);
    const qreal h = seite.height();
    if (!(h > 0.0))
        return;
    QAbstractTextDocumentLayout *layout = dokument->documentLayout();
    // Erst ganz setzen: Qt setzt lange Dokumente schrittweise, und ein Absatz,
    // den es noch nicht gesetzt hat, bliebe nach einer Aenderung weiter oben
    // ohne Zeilen (er fehlte auf der Seite).
    layout->documentSize();
    auto seiteNr = [h](qreal y) { return int(y / h); };
    // Oben auf einer Seite (im ersten Streifen von der Hoehe des Blocks)
    // bringt ein Umbruch nichts.
    auto obenAufSeite = [&](const QRectF &r) { return r.top() - seiteNr(r.top()) * h < r.height() + 1.0; };

    // Eine Tabellenzeile bleibt auf einer Seite. Qt bricht eine Zeile
    // zwischen den Textzeilen ihrer Zellen um und schiebt sie nur dann ganz
    // auf die naechste Seite, wenn von keiner Zelle die erste Textzeile mehr
    // passt. Die Zeile darueber wird darum bis knapp vor das Seitenende
    // verlaengert, so dass die geteilte Zeile hinter dem unteren Rand beginnt;
    // die erste Zeile einer Tabelle (oder die erste nach ihrem Kopf) nimmt die
    // ganze Tabelle mit. Mit anwenden false nur pruefen, ob sich die Zeile so
    // halten laesst.
    auto zeileHalten = [&](QTextTable *t, int r, bool anwenden) {
        // Oberkante der geteilten Zeile (ihre Zeilen beginnen mit dem
        // Innenabstand unter ihr) und Unterkante ihres Texts
        qreal zeileOben = -1.0, unten = -1.0;
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell zelle = t->cellAt(r, c);
            qreal o = 0.0, u = 0.0;
            if (!zellenZeilen(layout, zelle, &o, &u))
                continue;
            o -= obenAbstand(t, zelle.format().toTableCellFormat());
            if (zeileOben < 0.0 || o < zeileOben)
                zeileOben = o;
            unten = qMax(unten, u);
        }
        if (r <= qMax(0, t->format().headerRowCount())) {
            // Die Tabelle geht ganz auf die naechste Seite, wenn ihr Anfang
            // auf eine passt; Ueberschriften direkt davor gehen mit.
            const qreal anfang = layout->frameBoundingRect(t).top();
            if (unten - anfang >= 0.9 * h)
                return false;
            QTextBlock davor = dokument->findBlock(t->firstPosition() - 1);
            while (davor.isValid() && davor.text().trimmed().isEmpty())
                davor = davor.previous();
            QTextBlock ueberschrift;
            for (QTextBlock b = davor; b.isValid() && b.blockFormat().headingLevel() > 0
                                       && !b.text().trimmed().isEmpty(); b = b.previous())
                ueberschrift = b;
            if (ueberschrift.isValid()) {
                if (hatUmbruchDavor(ueberschrift) || obenAufSeite(sichtbarerBlock(layout, ueberschrift)))
                    return false;
                if (anwenden)
                    umbruchDavor(ueberschrift);
                return true;
            }
            QTextTableFormat f = t->format();
            if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                return false;
            if (anwenden) {
                f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
                t->setFormat(f);
            }
            return true;
        }
        // Die Zeile darueber reicht bis knapp vor das Seitenende; die geteilte
        // Zeile beginnt dann hinter dem unteren Rand, und Qt setzt sie ganz
        // auf die naechste Seite.
        const qreal fehlt = (seiteNr(zeileOben) + 1) * h - 2.0 - zeileOben;
        if (fehlt <= 0.0)
            return false;
        if (anwenden) {
            // in einem Schritt, damit Qt die Seiten nur einmal neu setzt
            QTextCursor cursor(dokument);
            cursor.beginEditBlock();
            zeileDarueberVerlaengern(cursor, t, r, fehlt);
            cursor.endEditBlock();
        }
        return true;
    };

    // Alle geteilten Zeilen einer Tabelle ab der Zeile r1 in einem Schritt,
    // wie sie Zeile fuer Zeile verschoben wuerden: das Modell rechnet nach,
    // wo jede folgende Zeile hinkommt, wenn die davor verschoben ist. Nach dem
    // Schritt muss jede Zeile dort stehen, wo das Modell sie erwartet hat;
    // sonst wird der Schritt zurueckgenommen. false: nichts geaendert.
    QSet<const QTextTable *> ohneModell;
    auto zeilenInEinemSchritt = [&](QTextTable *t, int r1) {
        // ohne Rueckgaengig liesse sich ein falscher Schritt nicht zuruecknehmen
        if (ohneModell.contains(t) || !dokument->isUndoRedoEnabled())
            return false;
        const TabellenModell m(dokument, t, h);
        if (!m.brauchbar || r1 <= m.kopfZeilen() || !modellStimmt(m, layout, t, h)) {
            ohneModell.insert(t);
            return false;
        }
        QVector<QPair<int, qreal>> plan;   // Zeile, um wie viel die darueber waechst
        QVector<qreal> erwartet;           // Oberkante jeder Zeile ab r1 danach
        qreal p = zeilenLage(layout, t, r1).zeileOben;
        for (int r = r1; r < t->rows(); ++r) {
            qreal q = p;
            const TabellenModell::Art art = m.art(r, &q);
            if (art == TabellenModell::Unklar)
                break;
            if (art == TabellenModell::Geteilt) {
                const qreal fehlt = (seiteNr(p) + 1) * h - 2.0 - p;
                if (fehlt <= 0.0)
                    break;
                plan.append({r, fehlt});
                q = m.neueSeite(p);
            }
            erwartet.append(q);
            p = m.naechste(r, q);
        }
        if (plan.isEmpty() || plan.first().first != r1) {
            ohneModell.insert(t);   // das Modell sieht die Zeile anders als Qt
            return false;
        }
        if (plan.size() < 2)
            return false;   // eine Zeile: wie sonst
        QTextCursor cursor(dokument);
        cursor.beginEditBlock();
        for (const auto &schritt : qAsConst(plan))
            zeileDarueberVerlaengern(cursor, t, schritt.first, schritt.second);
        cursor.endEditBlock();
        for (int i = 0; i < erwartet.size(); ++i) {
            const ZeilenLage l = zeilenLage(layout, t, r1 + i);
            if (!gleich(l.zeileOben, erwartet.at(i)) || geteilt(l, h)) {
                dokument->undo();
                ohneModell.insert(t);
                return false;
            }
        }
        return true;
    };

    // Ueberschriften hintereinander ("Abgasanlage", "Abschnitt 1") gehen
    // gemeinsam: der Umbruch kommt vor die erste der Kette, die noch auf
    // derselben Seite steht. Die erste Kette, die einen Umbruch braucht, oder
    // ein ungueltiger Block.
    auto ueberschriftOhneInhalt = [&]() {
        QTextBlock kette;
        for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().headingLevel() <= 0) {
                if (kette.isValid() && !b.text().trimmed().isEmpty())
                    kette = QTextBlock();
                continue;
            }
            if (b.text().trimmed().isEmpty())
                continue;
            const QRectF rb = sichtbarerBlock(layout, b);
            if (!kette.isValid() || seiteNr(sichtbarerBlock(layout, kette).top()) != seiteNr(rb.top()))
                kette = b;
            const QTextBlock n = naechsterMitInhalt(b);
            if (!n.isValid() || hatUmbruchDavor(kette))
                continue;
            const QRectF rk = sichtbarerBlock(layout, kette);
            if (seiteNr(sichtbarerBlock(layout, n).top()) > seiteNr(rk.top()) && !obenAufSeite(rk))
                return kette;
        }
        return QTextBlock();
    };

    // Die erste geteilte Zeile ab der Position ab, die sich halten laesst
    struct Fund
    {
        QTextTable *tabelle = nullptr;
        int zeile = -1;
        int position = 0;
    };
    QSet<QPair<const QTextTable *, int>> versucht;
    auto ersteGeteilteZeile = [&](int ab) {
        const QList<QTextTable *> tabellen = LangeTabellen::alleTabellen(dokument);
        for (QTextTable *t : qAsConst(tabellen)) {
            if (t->lastPosition() < ab)
                continue;
            // die Zeile, in der ab liegt (die Zeilen stehen in Textfolge)
            int start = 0, bis = t->rows() - 1;
            while (start < bis) {
                const int mitte = (start + bis + 1) / 2;
                if (t->cellAt(mitte, 0).firstPosition() <= ab)
                    start = mitte;
                else
                    bis = mitte - 1;
            }
            for (int r = geteilteZeile(dokument, t, start); r >= 0; r = geteilteZeile(dokument, t, r + 1))
                if (!versucht.contains({t, r}) && zeileHalten(t, r, false))
                    return Fund{t, r, t->cellAt(r, 0).firstPosition()};
        }
        return Fund();
    };

    // Von oben nach unten: jeweils die oberste Stelle, die einen Umbruch
    // braucht (eine Ueberschrift allein unten auf der Seite oder eine geteilte
    // Tabellenzeile); was davor steht, bleibt, wo es ist. Jede Stelle wird
    // hoechstens einmal geaendert, also endet die Schleife.
    int ab = 0;
    forever {
        const QTextBlock kette = ueberschriftOhneInhalt();
        const Fund f = ersteGeteilteZeile(ab);
        if (kette.isValid() && (!f.tabelle || kette.position() < f.position)) {
            umbruchDavor(kette);
            ab = qMin(ab, kette.position());
            continue;
        }
        if (!f.tabelle)
            break;
        versucht.insert({f.tabelle, f.zeile});
        if (!zeilenInEinemSchritt(f.tabelle, f.zeile))
            zeileHalten(f.tabelle, f.zeile, true);
        ab = qMin(f.position, f.tabelle->cellAt(qMax(0, f.zeile - 1), 0).firstPosition());
    }

    // Der Schluss: ab dem Anker "zusammen" (Ergebnis, letzter Absatz und
    // Unterschrift) auf eine Seite, wenn er auf eine passt; sonst wenigstens
    // ab dem Anker "schluss" (letzter Absatz und Unterschrift), damit die
    // Unterschrift nie allein auf einer neuen Seite steht.
    QTextBlock ende;
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty())
            ende = b;
    if (!ende.isValid())
        return;
    const QRectF re = layout->blockBoundingRect(ende);
    qreal unten = re.bottom();
    if (ende.layout() && ende.layout()->lineCount() > 0) {
        const QTextLine letzte = ende.layout()->lineAt(ende.layout()->lineCount() - 1);
        unten = re.top() + letzte.y() + letzte.height();
    }
    for (const QString &anker : {QStringLiteral("zusammen"), QStringLiteral("schluss")}) {
        QTextBlock anfang;
        for (QTextBlock b = dokument->begin(); b.isValid() && !anfang.isValid(); b = b.next())
            if (hatAnker(b, anker))
                anfang = b;
        if (!anfang.isValid())
            continue;
        const QRectF ra = sichtbarerBlock(layout, anfang);
        if (!(unten - ra.top() < 0.9 * h))
            continue;   // passt nicht auf eine Seite: der kuerzere Schluss
        if (seiteNr(unten - 1.0) > seiteNr(ra.top()) && !obenAufSeite(ra) && !hatUmbruchDavor(anfang))
            umbruchDavor(anfang);
        break;
    }
}

int SeitenLayout::seiteVon(const QTextDocument *dokument, const QTextBlock &block)
{
    const qreal h = dokument->pageSize().height();
    if (!(h > 0.0) || !block.isValid())
        return 0;
    return int(sichtbarerBlock(dokument->documentLayout(), block).top() / h);
}

int SeitenLayout::seitenAnzahl(const QTextDocument *dokument)
{
    return qMax(1, dokument->pageCount());
}

int SeitenLayout::zeichneSeiten(QPagedPaintDevice *geraet, QTextDocument *dokument, const QList<int> &seiten,
                                const Fortschritt &fortschritt)
{
    const QRect r = seitenRect(geraet);
    seitenEinrichten(dokument, QSizeF(r.width(), r.height()));
    return zeichneEingerichtet(geraet, dokument, r, seiten, fortschritt);
}

int SeitenLayout::zeichneEingerichtet(QPagedPaintDevice *geraet, QTextDocument *dokument, const QRect &r,
                                      const QList<int> &seiten, const Fortschritt &fortschritt)
{
    return zeichneMit(geraet, seitenAnzahl(dokument), seiten, fortschritt, [&](QPainter *painter, int n) {
        zeichneSeite(painter, dokument, r, QRect(0, (n - 1) * r.height(), r.width(), r.height()), n);
        return true;
    });
}

int SeitenLayout::zeichneListe(QPagedPaintDevice *geraet, ListenSatz *liste, const QRect &r,
                               const QList<int> &seiten, const Fortschritt &fortschritt)
{
    return zeichneMit(geraet, liste->anzahl(), seiten, fortschritt,
                      [&](QPainter *painter, int n) { return zeichneListenSeite(painter, liste, r, n); });
}

bool SeitenLayout::zeichneListenSeite(QPainter *painter, ListenSatz *liste, const QRect &r, int nr) const
{
    zeichneRahmen(painter, r, nr, liste->anzahl(), liste->anzahl() == 1);
    painter->save();
    painter->translate(r.left(), kopfHoehe);
    const bool ok = liste->zeichneInhalt(painter, nr);
    painter->restore();
    return ok;
}

int SeitenLayout::zeichneMit(QPagedPaintDevice *geraet, int anzahl, const QList<int> &seiten,
                             const Fortschritt &fortschritt, const std::function<bool(QPainter *, int)> &seite)
{
    QPainter painter;
    if (!painter.begin(geraet))
        return 0;
    int gezeichnet = 0;
    for (int n = 1; n <= anzahl; ++n) {
        if (!seiten.isEmpty() && !seiten.contains(n))
            continue;
        if (fortschritt && !fortschritt(n, anzahl)) {
            painter.end();
            return -1;
        }
        if (gezeichnet > 0)
            geraet->newPage();
        if (!seite(&painter, n)) {
            painter.end();
            return -2;
        }
        ++gezeichnet;
    }
    painter.end();
    return gezeichnet;
}

bool SeitenLayout::schreibePdf(const QString &htmlDatei, const QString &pdfDatei, QString *fehler,
                               const Fortschritt &fortschritt, QTextDocument *eingerichtet)
{
    return schreibePdfMit(htmlDatei, pdfDatei, fehler, fortschritt, eingerichtet, true);
}

bool SeitenLayout::schreibePdfMit(const QString &htmlDatei, const QString &pdfDatei, QString *fehler,
                                  const Fortschritt &fortschritt, QTextDocument *eingerichtet, bool alsListe)
{
    QSaveFile datei(pdfDatei);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    int gezeichnet = 0;
    {
        QPdfWriter pdf(&datei);
        pdf.setResolution(bildschirmDpi());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(Ausdruckeinstellungen::instanz()->hochformat() ? QPageLayout::Portrait
                                                                             : QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("Zefrol"));
        pdf.setTitle(fussName());
        // Das Dokument gleich mit der Seitengroesse laden: Qt setzt es einmal.
        const QRect r = seitenRect(&pdf);
        if (eingerichtet && eingerichtet->pageSize() == QSizeF(r.width(), r.height())) {
            // schon gesetzt und eingerichtet (die Seitenansicht): nur zeichnen
            gezeichnet = zeichneEingerichtet(&pdf, eingerichtet, r, {}, fortschritt);
        } else {
            // Eine lange Liste ohne das ganze Dokument; sonst das Dokument
            QString text;
            htmlLesen(htmlDatei, &text);
            ListenSatz liste(schrift);
            QTextDocument dokument;
            if (!fortschritt || fortschritt(0, 0)) {
                if (alsListe && liste.setzen(text, QSizeF(r.width(), r.height()))) {
                    gezeichnet = zeichneListe(&pdf, &liste, r, {}, fortschritt);
                } else {
                    setzeHtml(&dokument, text, QSizeF(r.width(), r.height()));
                    gezeichnet = zeichneSeiten(&pdf, &dokument, {}, fortschritt);
                }
            } else {
                gezeichnet = -1;
            }
        }
    }
    if (gezeichnet == -2) {
        // Eine Seite der Liste stand anders als berechnet: das ganze Dokument
        datei.cancelWriting();
        return schreibePdfMit(htmlDatei, pdfDatei, fehler, fortschritt, nullptr, false);
    }
    if (gezeichnet <= 0) {
        datei.cancelWriting();
        if (fehler)
            *fehler = gezeichnet < 0 ? QCoreApplication::translate("SeitenLayout", "Abgebrochen.")
                                     : QCoreApplication::translate("SeitenLayout", "PDF konnte nicht erzeugt werden.");
        return false;
    }
    if (!datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    return true;
}

// --- Lange Listen ohne das ganze Dokument ---------------------------------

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
// einer Schrift (nur b, i, u, strong, em um ihn herum) und bekannten
// Entitaeten; ihr Muster ist ihr HTML mit "x" fuer den Text. Einfache Zellen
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
            for (const char *name : {"<td", "</td", "<th", "</th", "<b", "</b", "<i", "</i", "<u", "</u", "<strong",
                                     "</strong", "<em", "</em"})
                bekannt = bekannt || LangeTabellen::tagBei(html, i, QLatin1String(name));
            if (!bekannt)
                z.einfach = false;
            z.muster += tag;
            tagDazwischen = true;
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

// Breite des Texts und seines laengsten Worts in der Schrift
void textBreiten(const QFontMetricsF &fm, const QString &text, qreal *breite, qreal *wort)
{
    *breite = fm.horizontalAdvance(text);
    *wort = 0.0;
    if (!text.contains(QLatin1Char(' '))) {
        *wort = *breite;
        return;
    }
    for (const QStringRef &w : text.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts))
        *wort = qMax(*wort, fm.horizontalAdvance(w.toString()));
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
    d->anzahl = 0;
    if (!(seite.height() > 0.0) || !(seite.width() > 0.0) || !d->setzen(html)) {
        d->anfang.reset();
        d->schluss.reset();
        d->mitte.reset();
        d->anzahl = 0;
        return false;
    }
    return true;
}

bool ListenSatz::Daten::setzen(const QString &html)
{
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
    const int n = t.zeilen.size();
    zeilen.resize(n);
    const QString ende = QStringLiteral("</table></body></html>");

    // Jede Zelle jeder Zeile: ihre Art, je Spalte jede verschiedene einmal
    QVector<QVector<int>> zellNr(n);              // je Zeile und Spalte: Nummer der Zelle in ihrer Spalte
    QVector<QHash<QString, int>> nummer;          // je Spalte: HTML -> Nummer
    QVector<QVector<ZellArt>> arten;              // je Spalte und Nummer
    QVector<QVector<int>> ersteZeileMit;          // je Spalte und Nummer: erste Zeile mit der Zelle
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
        }
        if (stellen.size() != spalten)
            return false;
        zellNr[i].resize(spalten);
        for (int c = 0; c < spalten; ++c) {
            const QString zelle = html.mid(stellen.at(c).von, stellen.at(c).bis - stellen.at(c).von);
            auto it = nummer[c].constFind(zelle);
            if (it == nummer[c].cend()) {
                it = nummer[c].insert(zelle, arten[c].size());
                arten[c].append(zellArt(html, stellen.at(c).von, stellen.at(c).bis));
                ersteZeileMit[c].append(i);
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
    // das HTML einer Zelle aus ihrer Nummer: aus der ersten Zeile mit ihr
    auto zellHtml = [&](int c, int k) {
        const int i = ersteZeileMit[c].at(k);
        QVector<ZellStelle> st;
        zellenDerZeile(html, t.zeilen.at(i), t.zeilenEnde(i), &st);
        return html.mid(st.at(c).von, st.at(c).bis - st.at(c).von);
    };
    for (int c = 0; c < spalten; ++c)
        for (int j = 0; j < vertreterNr[c].size(); ++j)
            vertreterHtml[c][j] = zellHtml(c, vertreterNr[c].at(j));

    // 1. Die Schrift jedes Musters
    QTextTable *tab = nullptr;
    std::unique_ptr<QTextDocument> probe = dokument(kopfHtml + oeffnung + probeZeilen(vertreterHtml) + ende, 0, false, &tab);
    if (!tab || tab->columns() != spalten)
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
        qreal maxBreite = 0.0, maxWort = 0.0;
        for (int k = 0; k < arten[c].size(); ++k) {
            const ZellArt &a = arten[c].at(k);
            const QFontMetricsF fm(a.einfach ? schriften[c].value(a.muster, standard) : standard);
            textBreiten(fm, a.text, &breite[k], &wort[k]);
            maxBreite = qMax(maxBreite, breite.at(k));
            maxWort = qMax(maxWort, wort.at(k));
        }
        // Einfache Zellen misst die Schrift genau wie Qt: die mit den
        // groessten Breiten (je gleichem Paar eine); die anderen grob
        QSet<QPair<qint64, qint64>> gesehen;
        for (int k = 0; k < arten[c].size(); ++k) {
            const bool einfach = arten[c].at(k).einfach;
            const qreal toleranz = einfach ? 1.0 : 0.2 * qMax(maxBreite, maxWort) + 2.0;
            if (breite.at(k) < maxBreite - toleranz && wort.at(k) < maxWort - toleranz)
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
                const QFontMetricsF fm(schriften[c].value(a.muster, schrift));
                if (zl->lineCount() != 1 || qAbs(fm.horizontalAdvance(a.text) - z.naturalTextWidth()) > 0.5)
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
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WordWrap);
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
                if (a.text.isEmpty() || QFontMetricsF(f).horizontalAdvance(a.text) + 1.0 < p->platz) {
                    zahl = 1;
                } else {
                    QTextLayout zeilen(a.text, f);
                    zeilen.setTextOption(umbruch);
                    zeilen.beginLayout();
                    for (QTextLine z = zeilen.createLine(); z.isValid(); z = zeilen.createLine()) {
                        z.setLineWidth(p->platz);
                        ++zahl;
                    }
                    zeilen.endLayout();
                    if (zahl > 1 && pruefNr[c].size() < 40)
                        pruefNr[c].append(k);
                }
            }
            textZeilen[c][k] = zahl;
            if (zahl == 0) {
                einzeln[c].append(zellHtml(c, k));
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
            messen[c].append(zellHtml(c, k));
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
    for (int c = 0; c < spalten; ++c) {
        mass[c].resize(arten[c].size());
        QVector<bool> gemessen(arten[c].size(), false);
        for (int j = 0; j < messenNr[c].size(); ++j) {
            ZellMass m;
            if (!zelleMessen(hoehen.get(), tab, kopf + j, c, false, &m))
                return false;
            mass[c][messenNr[c].at(j)] = m;
            gemessen[messenNr[c].at(j)] = true;
        }
        for (int k = 0; k < arten[c].size(); ++k) {
            if (textZeilen[c].at(k) == 0)
                continue;
            const ZellMass &vertreterin = mass[c].at(vertreterVon[c].value(arten[c].at(k).muster));
            const ZellMass m = mitZeilen(c, k, vertreterin);
            // gemessene (Vertreterinnen, Proben) muessen dem entsprechen
            if (gemessen.at(k) && !gleichesMass(m, mass[c].at(k)))
                return false;
            mass[c][k] = m;
        }
    }
    QVector<ZeilenMass> alle;
    for (int r = 0; r < kopf; ++r) {
        QVector<ZellMass> zellen;
        for (int c = 0; c < spalten; ++c) {
            ZellMass m;
            if (!zelleMessen(hoehen.get(), tab, r, c, true, &m))
                return false;
            zellen.append(m);
        }
        alle.append(zeilenMass(zellen));
    }
    for (int i = 0; i < n; ++i) {
        QVector<ZellMass> zellen;
        for (int c = 0; c < spalten; ++c) {
            zellen.append(mass[c].at(zellNr[i][c]));
        }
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

bool ListenSatz::zeichneInhalt(QPainter *painter, int nr)
{
    const int k = nr - 1;
    if (k < 0 || k >= d->anzahl)
        return false;
    QTextDocument *dok = nullptr;
    int j = 0;
    if (k < d->seiteModell) {
        dok = d->anfang.get();
        j = k;
    } else if (k >= d->seiteSchluss) {
        dok = d->schluss.get();
        j = k - d->seiteSchluss;
    } else {
        if (d->mitteSeite != k) {
            // die Zeilen der Seite und die erste der naechsten, die auf
            // die naechste Seite geht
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
                d->mitteSeite = -1;
                return false;
            }
        }
        dok = d->mitte.get();
    }
    const qreal h = d->h();
    painter->save();
    painter->translate(0, -j * h);
    dok->drawContents(painter, QRectF(0, j * h, d->seite.width(), h));
    painter->restore();
    return true;
}
