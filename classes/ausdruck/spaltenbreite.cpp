#include "ausdruck/spaltenbreite.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <functional>
#include <utility>

#include "ausdruck/langetabellen.h"
#include "ausdruck/seitenlayout.h"

namespace Spaltenbreite {

namespace {

using LangeTabellen::tagBei;

const QChar weicherTrennstrich(0x00AD);
const QChar breitenloserUmbruch(0x200B);

// Ein Wort im HTML: die Zeichen [von, bis) eines Textstuecks, die Qt nicht
// bricht; laenge zaehlt seine Zeichen (eine Entitaet eines), breite ist 0,
// bis es gemessen ist
struct Wort
{
    int von = 0;
    int bis = 0;
    int laenge = 0;
    bool fett = false;
    qreal breite = 0.0;
};

// mehr Ziffern als Buchstaben: eine Zahl (wird kleiner gesetzt, nicht mit
// Trennstrich gebrochen)
bool istZahl(const QString &text)
{
    int ziffern = 0, buchstaben = 0;
    for (const QChar c : text) {
        if (c.isDigit())
            ++ziffern;
        else if (c.isLetter())
            ++buchstaben;
    }
    return ziffern > buchstaben;
}

struct Zelle
{
    int spalte = 0;
    int spanne = 1;
    QVector<Wort> woerter;
};

struct Zeile
{
    int von = 0;
    int bis = 0;
    bool kopf = false;
    QVector<Zelle> zellen;
};

// Wert eines Attributs im Tag [von, bis) ("colspan", "cellpadding"); -1 ohne
int attribut(const QString &html, int von, int bis, QLatin1String name)
{
    const QString tag = html.mid(von, bis - von).toLower();
    int i = tag.indexOf(name);
    while (i >= 0) {
        if (i == 0 || !tag.at(i - 1).isLetter()) {
            int j = i + name.size();
            while (j < tag.size() && (tag.at(j).isSpace() || tag.at(j) == QLatin1Char('=')
                                      || tag.at(j) == QLatin1Char('"') || tag.at(j) == QLatin1Char('\'')))
                ++j;
            int k = j;
            while (k < tag.size() && tag.at(k).isDigit())
                ++k;
            bool ok = false;
            const int wert = tag.mid(j, k - j).toInt(&ok);
            return ok ? wert : -1;
        }
        i = tag.indexOf(name, i + 1);
    }
    return -1;
}

// Eine Entitaet ab pos ("&nbsp;", "&#176;"): das Zeichen und das Ende; ohne
// eine gueltige das "&" selbst
QChar entitaet(const QString &html, int pos, int grenze, int *ende)
{
    *ende = pos + 1;
    const int sc = html.indexOf(QLatin1Char(';'), pos);
    if (sc < 0 || sc >= grenze || sc - pos > 10)
        return QLatin1Char('&');
    const QString name = html.mid(pos + 1, sc - pos - 1);
    *ende = sc + 1;
    if (name == QLatin1String("nbsp"))
        return QChar(QChar::Nbsp);
    if (name == QLatin1String("amp"))
        return QLatin1Char('&');
    if (name == QLatin1String("lt"))
        return QLatin1Char('<');
    if (name == QLatin1String("gt"))
        return QLatin1Char('>');
    if (name == QLatin1String("quot"))
        return QLatin1Char('"');
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                   : name.mid(1).toUInt(&ok);
        if (ok && code > 0 && code < 0x10000)
            return QChar(ushort(code));
    }
    // eine andere benannte Entitaet: ein Zeichen mittlerer Breite
    return QLatin1Char('x');
}

// Die Woerter einer Zelle [von, bis): Text zwischen Leerraum, <br> und nach
// Binde- und Schraegstrich (dort bricht Qt auch)
QVector<Wort> woerter(const QString &html, int von, int bis, bool kopfZelle)
{
    QVector<Wort> liste;
    int fett = kopfZelle ? 1 : 0;
    Wort w;
    bool offen = false;
    auto schliessen = [&](int bisHier) {
        if (offen && w.laenge > 0) {
            w.bis = bisHier;
            liste.append(w);
        }
        offen = false;
        w = Wort();
    };
    int i = von;
    while (i < bis) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const int zu = html.indexOf(QLatin1Char('>'), i);
            if (zu < 0 || zu >= bis)
                break;
            if (tagBei(html, i, QLatin1String("<b")) || tagBei(html, i, QLatin1String("<strong")))
                ++fett;
            else if ((tagBei(html, i, QLatin1String("</b")) || tagBei(html, i, QLatin1String("</strong"))) && fett > 0)
                --fett;
            // Ein Tag im Wort (etwa "<sub>") trennt es nicht; ein Umbruch,
            // ein Absatz oder ein Bild schon
            if (tagBei(html, i, QLatin1String("<br")) || tagBei(html, i, QLatin1String("<p"))
                || tagBei(html, i, QLatin1String("</p")) || tagBei(html, i, QLatin1String("<img"))
                || tagBei(html, i, QLatin1String("<div")) || tagBei(html, i, QLatin1String("</div")))
                schliessen(i);
            i = zu + 1;
            continue;
        }
        int naechstes = i + 1;
        QChar zeichen = c;
        if (c == QLatin1Char('&'))
            zeichen = entitaet(html, i, bis, &naechstes);
        if (zeichen.isSpace() && zeichen != QChar(QChar::Nbsp)) {
            schliessen(i);
            i = naechstes;
            continue;
        }
        if (!offen) {
            offen = true;
            w.von = i;
            w.fett = fett > 0;
        }
        ++w.laenge;
        i = naechstes;
        if (zeichen == QLatin1Char('-') || zeichen == QLatin1Char('/') || zeichen == weicherTrennstrich
            || zeichen == breitenloserUmbruch)
            schliessen(i);
    }
    schliessen(i);
    return liste;
}

// Der Text eines Worts (Tags weg, Entitaeten aufgeloest)
QString wortText(const QString &html, const Wort &w)
{
    QString text;
    text.reserve(w.laenge);
    for (int i = w.von; i < w.bis;) {
        if (html.at(i) == QLatin1Char('<')) {
            const int zu = html.indexOf(QLatin1Char('>'), i);
            i = zu < 0 || zu >= w.bis ? w.bis : zu + 1;
            continue;
        }
        int naechstes = i + 1;
        text += html.at(i) == QLatin1Char('&') ? entitaet(html, i, w.bis, &naechstes) : html.at(i);
        i = naechstes;
    }
    return text;
}

// Eine Tabelle im HTML ohne Tabellen in ihr
struct Tabelle
{
    int anfang = -1;
    int oeffnungEnde = -1;
    int ende = -1;       // "</table"
    int spalten = 0;
    QVector<Zeile> zeilen;
};

bool tabelleLesen(const QString &html, int anfang, Tabelle *t)
{
    t->anfang = anfang;
    t->oeffnungEnde = html.indexOf(QLatin1Char('>'), anfang) + 1;
    if (t->oeffnungEnde <= 0)
        return false;
    const int zu = html.indexOf(QLatin1String("</table"), t->oeffnungEnde, Qt::CaseInsensitive);
    const int innen = html.indexOf(QLatin1String("<table"), t->oeffnungEnde, Qt::CaseInsensitive);
    if (zu < 0 || (innen >= 0 && innen < zu))
        return false;   // verschachtelt: nur die innerste wird geprueft
    t->ende = zu;
    const int kopfEnde = html.indexOf(QLatin1String("</thead"), t->oeffnungEnde, Qt::CaseInsensitive);
    // Anfaenge der Zeilen
    QVector<int> anfaenge;
    for (int p = html.indexOf(QLatin1String("<tr"), t->oeffnungEnde, Qt::CaseInsensitive); p >= 0 && p < zu;
         p = html.indexOf(QLatin1String("<tr"), p + 3, Qt::CaseInsensitive))
        if (tagBei(html, p, QLatin1String("<tr")))
            anfaenge.append(p);
    t->zeilen.reserve(anfaenge.size());
    for (int r = 0; r < anfaenge.size(); ++r) {
        Zeile z;
        z.von = anfaenge.at(r);
        z.bis = r + 1 < anfaenge.size() ? anfaenge.at(r + 1) : zu;
        z.kopf = kopfEnde >= 0 && kopfEnde < zu && z.von < kopfEnde;
        // Ende der Zeile: hinter "</tr>", sonst vor der naechsten
        const int trZu = html.indexOf(QLatin1String("</tr"), z.von, Qt::CaseInsensitive);
        if (trZu >= 0 && trZu < z.bis) {
            const int gt = html.indexOf(QLatin1Char('>'), trZu);
            if (gt >= 0 && gt < z.bis)
                z.bis = gt + 1;
        }
        int spalte = 0;
        for (int p = html.indexOf(QLatin1Char('<'), z.von + 1); p >= 0 && p < z.bis;
             p = html.indexOf(QLatin1Char('<'), p + 1)) {
            const bool td = tagBei(html, p, QLatin1String("<td"));
            const bool th = tagBei(html, p, QLatin1String("<th"));
            if (!td && !th)
                continue;
            const int tagEnde = html.indexOf(QLatin1Char('>'), p);
            if (tagEnde < 0 || tagEnde >= z.bis)
                return false;
            int inhaltEnde = z.bis;
            for (int q = html.indexOf(QLatin1Char('<'), tagEnde); q >= 0 && q < z.bis;
                 q = html.indexOf(QLatin1Char('<'), q + 1))
                if (tagBei(html, q, QLatin1String("<td")) || tagBei(html, q, QLatin1String("<th"))
                    || tagBei(html, q, QLatin1String("</tr"))) {
                    inhaltEnde = q;
                    break;
                }
            Zelle zelle;
            zelle.spalte = spalte;
            const bool spanne = html.midRef(p, tagEnde - p).contains(QLatin1String("colspan"), Qt::CaseInsensitive);
            zelle.spanne = spanne ? qMax(1, attribut(html, p, tagEnde, QLatin1String("colspan"))) : 1;
            zelle.woerter = woerter(html, tagEnde + 1, inhaltEnde, th || z.kopf);
            spalte += zelle.spanne;
            z.zellen.append(std::move(zelle));
            p = inhaltEnde - 1;
        }
        t->spalten = qMax(t->spalten, spalte);
        t->zeilen.append(std::move(z));
    }
    return t->spalten > 0;
}

// Das Wort so gebrochen, dass kein Stueck breiter als kappe ist: in
// Buchstaben ein weicher Trennstrich dort, wo das Stueck (mit dem Strich) die
// Kappe erreichte (Qt bricht dort mit "-", sonst zeigt es ihn nicht); eine
// Zahl eine oder zwei Stufen kleiner und, wenn auch das nicht reicht,
// Umbrueche ohne Zeichen nach dem Komma und zwischen Dreiergruppen. So
// wird die Spalte so schmal wie noetig, nicht schmaler: Qt gibt einer
// Spalte, deren Wort sich beliebig brechen liesse, zu viel von der Breite.
QString gebrochen(const QString &html, const Wort &w, qreal kappe, const QFontMetricsF &fm)
{
    const QString original = html.mid(w.von, w.bis - w.von);
    // Je Zeichen des Worts seine Stelle im HTML (Tags und Entitaeten
    // uebersprungen) und das Zeichen
    QVector<int> stellen;
    QString text;
    for (int i = 0; i < original.size();) {
        if (original.at(i) == QLatin1Char('<')) {
            const int zu = original.indexOf(QLatin1Char('>'), i);
            i = zu < 0 ? original.size() : zu + 1;
            continue;
        }
        int weiter = i + 1;
        QChar zeichen = original.at(i);
        if (zeichen == QLatin1Char('&'))
            zeichen = entitaet(original, i, original.size(), &weiter);
        stellen.append(i);
        text += zeichen;
        i = weiter;
    }
    // Stellen (Index des Zeichens), vor denen ein Stueck beginnt, wenn jedes
    // hoechstens breite breit sein soll; erlaubt(k): vor Zeichen k darf
    // gebrochen werden
    auto stuecke = [&](qreal breite, const std::function<bool(int)> &erlaubt) {
        QVector<int> anfaenge;
        int anfang = 0, letzteErlaubte = -1;
        for (int k = 1; k < text.size(); ++k) {
            if (erlaubt(k))
                letzteErlaubte = k;
            if (fm.horizontalAdvance(text.mid(anfang, k + 1 - anfang)) > breite && letzteErlaubte > anfang) {
                anfaenge.append(letzteErlaubte);
                anfang = letzteErlaubte;
            }
        }
        return anfaenge;
    };
    auto einfuegen = [&](const QVector<int> &vor, QChar zeichen) {
        QString aus = original;
        for (int k = vor.size() - 1; k >= 0; --k)
            aus.insert(stellen.at(vor.at(k)), zeichen);
        return aus;
    };
    if (!istZahl(text)) {
        const qreal strich = fm.horizontalAdvance(QLatin1Char('-'));
        return einfuegen(stuecke(kappe - strich,
                                 [&text](int k) {
                                     return k >= 2 && k + 1 < text.size() && text.at(k).isLetter()
                                            && text.at(k - 1).isLetter();
                                 }),
                         weicherTrennstrich);
    }
    // Qt setzt "<font size=-1>" auf 0,8 und "-2" auf 0,7 der Grundschrift
    const qreal anteil = w.breite > 0.0 ? kappe / w.breite : 1.0;
    const qreal faktor = anteil >= 0.8 ? 0.8 : 0.7;
    QString aus = original;
    if (anteil < 0.7)
        // Umbruchstellen ohne Zeichen nach einem Komma und zwischen Ziffern
        aus = einfuegen(stuecke(kappe / faktor,
                                [&text](int k) {
                                    const QChar vor = text.at(k - 1);
                                    return (vor == QLatin1Char(',') || vor.isDigit()) && text.at(k).isDigit();
                                }),
                        breitenloserUmbruch);
    return QStringLiteral("<font size=\"%1\">").arg(anteil >= 0.8 ? QStringLiteral("-1") : QStringLiteral("-2")) + aus
           + QStringLiteral("</font>");
}

// Wie weit die Tabelle (nur die Zeilen zeilenHtml, mit dem Kopf des
// Ausdrucks) ueber die Breite hinausragt, so wie Qt sie setzt (Pixel; <= 0:
// sie passt). geteilt: Qt bricht ein Wort in einer Zelle, um die Tabelle
// schmaler zu machen (etwa eine Zahl "2,5" nach dem Komma), nicht an einem
// Leerzeichen, Binde- oder Schraegstrich oder einer der Stellen, die dieser
// Satz selbst anbietet.
qreal ueberstand(const QString &kopfHtml, const QString &oeffnung, const QStringList &zeilenHtml,
                 const QFont &schrift, qreal breite, bool *geteilt)
{
    *geteilt = false;
    QTextDocument probe;
    SeitenLayout::nurZwischenWoertern(&probe);
    probe.setDefaultFont(schrift);
    probe.setTextWidth(breite);
    probe.setHtml(kopfHtml + oeffnung + zeilenHtml.join(QString()) + QStringLiteral("</table></body></html>"));
    QTextTable *tabelle = nullptr;
    for (QTextFrame *f : probe.rootFrame()->childFrames())
        if ((tabelle = qobject_cast<QTextTable *>(f)))
            break;
    if (!tabelle)
        return 0.0;
    QAbstractTextDocumentLayout *layout = probe.documentLayout();
    const QRectF r = layout->frameBoundingRect(tabelle);
    auto bruchStelle = [](QChar c) {
        return c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('/') || c == weicherTrennstrich
               || c == breitenloserUmbruch || c == QChar(QChar::LineSeparator);
    };
    for (int zeile = 0; zeile < tabelle->rows() && !*geteilt; ++zeile)
        for (int spalte = 0; spalte < tabelle->columns() && !*geteilt; ++spalte) {
            const QTextTableCell zelle = tabelle->cellAt(zeile, spalte);
            for (QTextBlock b = zelle.firstCursorPosition().block();
                 b.isValid() && b.position() <= zelle.lastCursorPosition().position(); b = b.next()) {
                layout->blockBoundingRect(b);
                const QTextLayout *zeilen = b.layout();
                const QString text = b.text();
                for (int i = 0; zeilen && i + 1 < zeilen->lineCount(); ++i) {
                    const int ende = zeilen->lineAt(i).textStart() + zeilen->lineAt(i).textLength();
                    if (ende > 0 && ende < text.size() && !bruchStelle(text.at(ende - 1))
                        && !bruchStelle(text.at(ende)))
                        *geteilt = true;
                }
            }
        }
    return r.right() - (breite - probe.documentMargin());
}

} // namespace

QString einpassen(const QString &html, const QFont &schrift, qreal breite)
{
    if (!(breite > 0.0) || !html.contains(QLatin1String("<table"), Qt::CaseInsensitive))
        return html;
    const QFontMetricsF normal(schrift);
    QFont fettSchrift = schrift;
    fettSchrift.setBold(true);
    const QFontMetricsF fett(fettSchrift);

    // Der Kopf des Ausdrucks (Stile, Schrift) fuer die Proben
    QString kopfHtml;
    const int body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (body >= 0) {
        const int zu = html.indexOf(QLatin1Char('>'), body);
        if (zu > body)
            kopfHtml = html.left(zu + 1);
    }

    // Ersetzungen im HTML (Stelle, Laenge, neuer Text), am Ende von hinten
    QMap<int, QPair<int, QString>> ersetzen;
    for (int a = html.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive); a >= 0;
         a = html.indexOf(QLatin1String("<table"), a + 6, Qt::CaseInsensitive)) {
        if (!tagBei(html, a, QLatin1String("<table")))
            continue;
        Tabelle t;
        if (!tabelleLesen(html, a, &t))
            continue;
        // Je Spalte das breiteste Wort einer Zelle, die nur in ihr steht
        QVector<qreal> spaltenWort(t.spalten, 0.0);
        // Gemessen werden je Spalte nur die laengsten Woerter (ab drei
        // Vierteln der Laenge des laengsten): die Breite eines Worts waechst
        // mit seinen Zeichen, und eine lange Liste hat zehntausende; gleiche
        // Woerter (Zahlen, Brennstoffe) einmal
        QVector<int> laengstes(t.spalten + 1, 0);
        for (const Zeile &z : qAsConst(t.zeilen))
            for (const Zelle &zelle : z.zellen)
                for (const Wort &w : zelle.woerter) {
                    const int c = zelle.spanne == 1 ? qMin(zelle.spalte, t.spalten) : t.spalten;
                    laengstes[c] = qMax(laengstes.at(c), w.laenge);
                }
        QHash<QString, qreal> gemessen[2];
        auto messen = [&](Wort &w) {
            const QString text = wortText(html, w);
            QHash<QString, qreal> &schon = gemessen[w.fett ? 1 : 0];
            auto it = schon.constFind(text);
            if (it == schon.cend())
                it = schon.insert(text, (w.fett ? fett : normal).horizontalAdvance(text));
            w.breite = it.value();
        };
        for (int r = 0; r < t.zeilen.size(); ++r)
            for (Zelle &z : t.zeilen[r].zellen)
                for (Wort &w : z.woerter) {
                    const int c = z.spanne == 1 ? qMin(z.spalte, t.spalten) : t.spalten;
                    if (4 * w.laenge < 3 * laengstes.at(c))
                        continue;
                    messen(w);
                    if (z.spanne == 1 && z.spalte < t.spalten && w.breite > spaltenWort.at(z.spalte))
                        spaltenWort[z.spalte] = w.breite;
                }
        qreal summe = 0.0;
        for (qreal b : spaltenWort)
            summe += b;
        // Geschaetzt mit Luft fuer Innenabstaende und Raender: sicher
        // schmaler als die Seite, dann braucht es keine Probe
        const int polster = qMax(0, attribut(html, a, t.oeffnungEnde, QLatin1String("cellpadding")));
        const int abstand = qMax(0, attribut(html, a, t.oeffnungEnde, QLatin1String("cellspacing")));
        const qreal rand = t.spalten * (2.0 * polster + abstand + 4.0) + 8.0;
        if (summe + rand < 0.9 * breite)
            continue;

        // Die Probe: Kopfzeilen und je Spalte die Zeile mit dem breitesten
        // Wort, das hoechstens kappe breit ist (ohne Kappe: dem breitesten),
        // und die mit dem breitesten, das gebrochen wird
        const QString oeffnung = html.mid(a, t.oeffnungEnde - a);
        QVector<int> probeZeilen;
        auto probeWaehlen = [&](qreal kappe) {
            QVector<qreal> bisKappe(t.spalten, -1.0), darueber(t.spalten, -1.0);
            QVector<int> zeileBis(t.spalten, -1), zeileDarueber(t.spalten, -1);
            for (int r = 0; r < t.zeilen.size(); ++r)
                for (const Zelle &z : t.zeilen.at(r).zellen) {
                    if (z.spanne != 1 || z.spalte >= t.spalten)
                        continue;
                    for (const Wort &w : z.woerter) {
                        const bool gebrochen = w.breite > kappe;
                        QVector<qreal> &beste = gebrochen ? darueber : bisKappe;
                        if (w.breite > beste.at(z.spalte)) {
                            beste[z.spalte] = w.breite;
                            (gebrochen ? zeileDarueber : zeileBis)[z.spalte] = r;
                        }
                    }
                }
            probeZeilen.clear();
            for (int r = 0; r < t.zeilen.size(); ++r)
                if (t.zeilen.at(r).kopf || zeileBis.contains(r) || zeileDarueber.contains(r))
                    probeZeilen.append(r);
        };
        probeWaehlen(1.0e9);
        auto zeilenHtml = [&](const QMap<int, QPair<int, QString>> &neu) {
            QStringList liste;
            for (int r : probeZeilen) {
                const Zeile &z = t.zeilen.at(r);
                QString zeile = html.mid(z.von, z.bis - z.von);
                // die Ersetzungen dieser Zeile, von hinten
                auto it = neu.lowerBound(z.bis);
                while (it != neu.begin()) {
                    --it;
                    if (it.key() < z.von)
                        break;
                    zeile.replace(it.key() - z.von, it.value().first, it.value().second);
                }
                liste << zeile;
            }
            return liste;
        };
        bool geteilt = false;
        qreal ueber = ueberstand(kopfHtml, oeffnung, zeilenHtml({}), schrift, breite, &geteilt);
        if (ueber <= 0.5 && !geteilt)
            continue;
        // Um so viel muessen die breitesten Woerter schmaler werden: was Qt
        // ueberstehen laesst, oder (bricht es statt dessen Woerter) was die
        // Schaetzung der Mindestbreite ueber der Seite liegt
        const qreal mindestens = qMax(ueber, summe + rand - breite);

        // Kappe fuer die breitesten Woerter: so, dass die Spalten zusammen
        // um den Ueberstand schmaler werden; reicht es nicht, enger
        QVector<qreal> sortiert = spaltenWort;
        std::sort(sortiert.begin(), sortiert.end(), std::greater<qreal>());
        auto kappeFuer = [&sortiert](qreal weniger) {
            // groesstes k mit sum(max(0, s_i - k)) >= weniger
            qreal kappe = sortiert.isEmpty() ? 0.0 : sortiert.first();
            for (int schritt = 0; schritt < 60 && kappe > 1.0; ++schritt) {
                qreal gespart = 0.0;
                for (qreal s : sortiert)
                    gespart += qMax<qreal>(0.0, s - kappe);
                if (gespart >= weniger)
                    break;
                kappe -= qMax<qreal>(1.0, kappe * 0.05);
            }
            return qMax<qreal>(kappe, 8.0);
        };
        QMap<int, QPair<int, QString>> neu;
        for (int versuch = 0; versuch < 6 && (ueber > 0.5 || geteilt); ++versuch) {
            // jeder weitere Versuch ein Zehntel einer Spalte enger
            const qreal kappe =
                kappeFuer(qMax<qreal>(mindestens, 0.0) + 2.0 + versuch * 0.1 * breite / qMax(1, t.spalten));
            neu.clear();
            // Ein ungemessenes Wort, das breiter als die Kappe sein kann
            // (schmalstes Zeichen mal Zeichenzahl), wird jetzt gemessen
            const qreal schmal = qMax<qreal>(1.0, normal.horizontalAdvance(QLatin1Char('i')));
            for (Zeile &z : t.zeilen)
                for (Zelle &zelle : z.zellen)
                    for (Wort &w : zelle.woerter)
                        if (w.breite == 0.0 && w.laenge * schmal > kappe)
                            messen(w);
            probeWaehlen(kappe);
            for (const Zeile &z : qAsConst(t.zeilen))
                for (const Zelle &zelle : z.zellen)
                    for (const Wort &w : zelle.woerter)
                        if (w.breite > kappe)
                            neu.insert(w.von, {w.bis - w.von, gebrochen(html, w, kappe, w.fett ? fett : normal)});
            ueber = ueberstand(kopfHtml, oeffnung, zeilenHtml(neu), schrift, breite, &geteilt);
        }
        for (auto it = neu.cbegin(); it != neu.cend(); ++it)
            ersetzen.insert(it.key(), it.value());
        a = t.ende;
    }
    if (ersetzen.isEmpty())
        return html;
    QString aus;
    aus.reserve(html.size() + ersetzen.size() * 24);
    int bisher = 0;
    for (auto it = ersetzen.cbegin(); it != ersetzen.cend(); ++it) {
        aus += html.midRef(bisher, it.key() - bisher);
        aus += it.value().second;
        bisher = it.key() + it.value().first;
    }
    aus += html.midRef(bisher);
    return aus;
}

} // namespace Spaltenbreite
