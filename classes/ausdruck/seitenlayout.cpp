#include "ausdruck/seitenlayout.h"
#include "ausdruck/spaltenbreite.h"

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
#include "ausdruck/listensatz.h"
#include "ausdruck/tabellenmodell.h"
#include "kern/global.h"
#include "kern/projekt.h"

using namespace TabellenSatz;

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
    // Ein Wort, das breiter als seine Spalte wuerde, wird gebrochen: keine
    // Tabelle ragt ueber die Seite hinaus
    dokument->setHtml(Spaltenbreite::einpassen(text, schrift, seite.width()));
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

    // Der Schluss: ab dem Anker "zusammen" (Ergebnis, letzter Absatz und
    // Unterschrift) auf eine Seite, wenn er auf eine passt; sonst wenigstens
    // ab dem Anker "schluss" (letzter Absatz und Unterschrift), damit die
    // Unterschrift nie allein auf einer neuen Seite steht.
    auto schlussHalten = [&]() {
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
    };
    // Zuerst: was die Schritte unten fuer Zeilen und Ueberschriften des
    // Schlusses einrichten, gilt dann schon auf seiner neuen Seite (ein
    // Umbruch danach schoebe eine dort schon verschobene Tabelle eine Seite
    // zu weit). Und noch einmal, falls jene Schritte ihn erst teilen.
    schlussHalten();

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

    schlussHalten();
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
    // erst pruefen: eine Seite, die nicht stimmt, bekommt auch keinen Rahmen
    if (!liste->seiteBereit(nr))
        return false;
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
