#include "ausdruck/seitenlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QTextStream>

#include <cmath>

#include "ausdruck/ausdruckeinstellungen.h"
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

bool SeitenLayout::ladeHtml(QTextDocument *dokument, const QString &datei) const
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream ein(&f);
    ein.setCodec("UTF-8");
    dokument->setHtml(ein.readAll());
    dokument->setDefaultFont(schrift);
    return true;
}

void SeitenLayout::zeichneSeite(QPainter *painter, QTextDocument *dokument, const QRect &r, const QRect &c,
                                int nr) const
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
    const bool kopf = e->FirstPageHeader || nr > 1 || r.height() >= dokument->size().height();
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
                           + QCoreApplication::translate("SeitenLayout", " von %1").arg(seitenAnzahl(dokument));
    painter->drawText(x2 - 5 - fm.horizontalAdvance(rechts), y2 + 7 + fm.ascent(), rechts);
    const int yf = y2 + fussHoehe - randUnten;
    painter->drawLine(x1, yf, x2, yf);

    // Inhalt: der Streifen c des Dokuments im Seitenrechteck
    painter->save();
    painter->translate(x1, kopfHoehe - c.top());
    dokument->drawContents(painter, c);
    painter->restore();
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

// Alle Tabellen des Dokuments in Textfolge, auch Tabellen in Tabellen
void tabellenSammeln(QTextFrame *rahmen, QList<QTextTable *> &tabellen)
{
    for (QTextFrame *kind : rahmen->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(kind))
            tabellen << t;
        tabellenSammeln(kind, tabellen);
    }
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

// Erste Zeile der Tabelle ab der Zeile ab, deren Text auf zwei Seiten
// steht; -1 ohne
int geteilteZeile(const QTextDocument *dokument, const QTextTable *tabelle, int ab)
{
    const qreal h = dokument->pageSize().height();
    if (!(h > 0.0))
        return -1;
    QAbstractTextDocumentLayout *layout = dokument->documentLayout();
    for (int r = qMax(0, ab); r < tabelle->rows(); ++r) {
        qreal oben = 0.0, unten = 0.0;
        bool inhalt = false;
        for (int c = 0; c < tabelle->columns(); ++c) {
            const QTextTableCell zelle = tabelle->cellAt(r, c);
            if (zelle.row() != r || zelle.column() != c || zelle.rowSpan() > 1)
                continue;
            qreal o = 0.0, u = 0.0;
            if (!zellenZeilen(layout, zelle, &o, &u))
                continue;
            oben = inhalt ? qMin(oben, o) : o;
            unten = inhalt ? qMax(unten, u) : u;
            inhalt = true;
        }
        // Eine Zeile, die hoeher als eine Seite ist, muss brechen.
        if (inhalt && int(oben / h) != int((unten - 1.0) / h) && unten - oben < 0.9 * h)
            return r;
    }
    return -1;
}

} // namespace

void SeitenLayout::seitenEinrichten(QTextDocument *dokument, const QSizeF &seite)
{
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
    // ganze Tabelle mit.
    // Jeder Schritt verschiebt, was folgt: je Durchgang die erste geteilte
    // Zeile, bis keine mehr bricht.
    auto zeileHalten = [&](QTextTable *t, int r) {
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
                umbruchDavor(ueberschrift);
                return true;
            }
            QTextTableFormat f = t->format();
            if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                return false;
            f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            t->setFormat(f);
            return true;
        }
        // Die Zeile darueber reicht bis knapp vor das Seitenende; die geteilte
        // Zeile beginnt dann hinter dem unteren Rand, und Qt setzt sie ganz
        // auf die naechste Seite.
        const qreal fehlt = (seiteNr(zeileOben) + 1) * h - 2.0 - zeileOben;
        if (fehlt <= 0.0)
            return false;
        // in einem Schritt, damit Qt die Seiten nur einmal neu setzt
        QTextCursor cursor(dokument);
        cursor.beginEditBlock();
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell darueber = t->cellAt(r - 1, c);
            if (darueber.row() == r - 1 && darueber.column() == c && darueber.rowSpan() == 1)
                zelleVerlaengern(cursor, darueber, fehlt);
        }
        cursor.endEditBlock();
        return true;
    };
    auto zeileZusammenhalten = [&]() {
        QList<QTextTable *> tabellen;
        tabellenSammeln(dokument->rootFrame(), tabellen);
        for (QTextTable *t : qAsConst(tabellen))
            for (int r = geteilteZeile(dokument, t, 0); r >= 0; r = geteilteZeile(dokument, t, r + 1))
                if (zeileHalten(t, r))
                    return true;
        return false;
    };

    // Jeder Umbruch verschiebt, was folgt; Ueberschriften hintereinander
    // ("Abgasanlage", "Abschnitt 1") brauchen dazu mehrere Durchgaenge, lange
    // Tabellen einen je Seite.
    for (int durchgang = 0; durchgang < 400; ++durchgang) {
        bool geaendert = zeileZusammenhalten();
        // Ueberschriften hintereinander ("Abgasanlage", "Abschnitt 1") gehen
        // gemeinsam: der Umbruch kommt vor die erste der Kette, die noch auf
        // derselben Seite steht.
        QTextBlock kette;
        for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
            if (b.text().trimmed().isEmpty())
                continue;
            if (b.blockFormat().headingLevel() <= 0) {
                kette = QTextBlock();
                continue;
            }
            const QRectF rb = sichtbarerBlock(layout, b);
            if (!kette.isValid() || seiteNr(sichtbarerBlock(layout, kette).top()) != seiteNr(rb.top()))
                kette = b;
            const QTextBlock n = naechsterMitInhalt(b);
            if (!n.isValid() || hatUmbruchDavor(kette))
                continue;
            const QRectF rk = sichtbarerBlock(layout, kette);
            if (seiteNr(sichtbarerBlock(layout, n).top()) > seiteNr(rk.top()) && !obenAufSeite(rk)) {
                umbruchDavor(kette);
                geaendert = true;
            }
        }
        if (!geaendert)
            break;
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

int SeitenLayout::zeichneSeiten(QPagedPaintDevice *geraet, QTextDocument *dokument, const QList<int> &seiten)
{
    const QRect r = seitenRect(geraet);
    seitenEinrichten(dokument, QSizeF(r.width(), r.height()));
    const int anzahl = seitenAnzahl(dokument);
    QPainter painter;
    if (!painter.begin(geraet))
        return 0;
    int gezeichnet = 0;
    for (int n = 1; n <= anzahl; ++n) {
        if (!seiten.isEmpty() && !seiten.contains(n))
            continue;
        if (gezeichnet > 0)
            geraet->newPage();
        const QRect inhalt(0, (n - 1) * r.height(), r.width(), r.height());
        zeichneSeite(&painter, dokument, r, inhalt, n);
        ++gezeichnet;
    }
    painter.end();
    return gezeichnet;
}

bool SeitenLayout::schreibePdf(const QString &htmlDatei, const QString &pdfDatei, QString *fehler)
{
    QTextDocument dokument;
    ladeHtml(&dokument, htmlDatei);
    QSaveFile datei(pdfDatei);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&datei);
        pdf.setResolution(bildschirmDpi());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(Ausdruckeinstellungen::instanz()->hochformat() ? QPageLayout::Portrait
                                                                             : QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("Zefrol"));
        pdf.setTitle(fussName());
        if (zeichneSeiten(&pdf, &dokument) == 0) {
            datei.cancelWriting();
            if (fehler)
                *fehler = QCoreApplication::translate("SeitenLayout", "PDF konnte nicht erzeugt werden.");
            return false;
        }
    }
    if (!datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    return true;
}
