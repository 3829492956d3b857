#ifndef TABELLENMODELL_H
#define TABELLENMODELL_H

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextTable>
#include <QVector>
#include <QtGlobal>

#include <cmath>

class QAbstractTextDocumentLayout;
class QTextCursor;

// Wie Qt die Zeilen einer Tabelle auf Seiten setzt, nachgerechnet: Lage und
// Hoehe der Zeilen im gesetzten Dokument, das Verlaengern einer Zeile bis ans
// Seitenende und das Modell, das fuer eine ganze Tabelle ausrechnet, wo jede
// Zeile hinkommt. Die Seiteneinrichtung und der Satz langer Listen benutzen
// es beide.
namespace TabellenSatz {

// Oberkante der ersten und Unterkante der letzten Textzeile einer Zelle
// (leere Zellen: ungueltig)
bool zellenZeilen(QAbstractTextDocumentLayout *layout, const QTextTableCell &zelle, qreal *oben, qreal *unten);

// Innenabstand einer Zelle oben, wie ihn das Layout nimmt: der eigene oder
// der der Tabelle
qreal obenAbstand(const QTextTable *tabelle, const QTextTableCellFormat &f);

// Ein leerer Absatz am Ende der Zelle, der sie um hoehe verlaengert: eine
// winzige Zeile mit Zeilenabstand. Der Abstand zaehlt nicht, wenn Qt prueft,
// ob eine Zeile noch auf die Seite passt; der Text der Zelle bleibt, wo er
// ist.
void zelleVerlaengern(QTextCursor &c, const QTextTableCell &zelle, qreal hoehe);

// Jede Zelle der Zeile ueber r, die nur in ihr steht, um hoehe verlaengern
void zeileDarueberVerlaengern(QTextCursor &c, const QTextTable *t, int r, qreal hoehe);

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

// Eine Zelle der Zeile dazunehmen: Oberkante o und Unterkante u ihres Texts
void zeileNehmen(ZeilenLage *l, qreal o, qreal u, qreal zeileOben);

// Die Lage der Zeile r im gesetzten Dokument
ZeilenLage zeilenLage(QAbstractTextDocumentLayout *layout, const QTextTable *t, int r);

// Der Text der Zeile steht auf zwei Seiten (eine Zeile, die hoeher als eine
// Seite ist, muss brechen)
bool geteilt(const ZeilenLage &l, qreal h);

// Erste Zeile der Tabelle ab der Zeile ab, deren Text auf zwei Seiten
// steht; -1 ohne
int geteilteZeile(const QTextDocument *dokument, const QTextTable *tabelle, int ab);

// Innenabstand einer Zelle unten, wie ihn das Layout nimmt
qreal untenAbstand(const QTextTable *tabelle, const QTextTableCellFormat &f);

// Ein Wert, wie ihn das Layout rechnet: in 64steln eines Punkts
qreal fest(qreal x);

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
bool zellMass(const QTextTable *tabelle, const QTextTableCellFormat &f, QTextBlock b, int ende, ZellMass *m);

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

bool tabellenMasse(const QTextDocument *dokument, const QTextTable *tabelle, TabellenMasse *m);

// Die Zellen der Zeile r eines gesetzten Dokuments messen. false: eine
// Zeile, deren Lage das Modell nicht nachrechnet (verbundene Zellen, unter
// dem Kopf nicht oben ausgerichtet, Absaetze mit eigenem Zeilenabstand).
bool zeileMessen(const QTextDocument *dokument, const QTextTable *tabelle, int r, bool kopfZeile,
                 QVector<ZellMass> *zellen);

ZeilenMass zeilenMass(QVector<ZellMass> zellen);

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
        QVector<ZellMass> zellen;
        for (int r = 0; r < tabelle->rows(); ++r)
            if (zeileMessen(dokument, tabelle, r, r <= masse.kopf, &zellen))
                alle[r] = zeilenMass(zellen);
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

bool gleich(qreal a, qreal b);

} // namespace TabellenSatz

#endif // TABELLENMODELL_H
