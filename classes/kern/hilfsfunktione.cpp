#include "kern/hilfsfunktione.h"
#include "kern/wertebereiche.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/konstanten.h"
#include "kern/schluessel.h"

#include "aufbau/normbaustoff.h"
#include "kern/vorlage.h"

#include <QCoreApplication>
#include <QMessageLogger>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// Markierte Textbloecke
//
// Ein Block reicht vom oeffnenden bis zum schliessenden Tag; die Tags werden
// ohne Ruecksicht auf Gross-/Kleinschreibung gesucht, ein Block darf ueber
// beliebig viele Zeilen gehen. Gesucht wird mit indexOf/lastIndexOf statt mit
// einem regulaeren Ausdruck "<Tag>.*</Tag>": das Ergebnis ist dasselbe, die
// Tags bleiben reine Zeichenketten, und ein Projekt von einigen hundert KB
// wird nur linear durchlaufen.
// ---------------------------------------------------------------------------

namespace {

// Der Block ohne seine Tags, wo immer sie stehen
QString ohneTags(QString block, const QString &openTag, const QString &closeTag)
{
    if (!openTag.isEmpty())
        block.remove(openTag, Qt::CaseSensitive);
    if (!closeTag.isEmpty())
        block.remove(closeTag, Qt::CaseSensitive);
    return block;
}

// Teilt den gefundenen Block in seine Zeilen: alle Tags (hier mit genauer
// Schreibweise) heraus, an "\n" trennen, leere Stuecke weg. Nicht getrimmt:
// Leerzeichen und ein "\r" am Zeilenende bleiben stehen.
QStringList blockZeilen(QString block, const QString &openTag, const QString &closeTag)
{
    return ohneTags(std::move(block), openTag, closeTag).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Erster Block ab "von" mit dem kuerzesten Inhalt (erstes schliessendes Tag
// nach dem oeffnenden). Liefert false, wenn keiner mehr da ist; sonst Anfang
// und Laenge des ganzen Blocks mit beiden Tags.
bool sucheBlockMinimal(const QString &text, int von, const QString &openTag,
                       const QString &closeTag, int *anfang, int *laenge)
{
    if (von > text.size())
        return false;
    const int a = openTag.isEmpty() ? von : text.indexOf(openTag, von, Qt::CaseInsensitive);
    if (a < 0)
        return false;
    const int nachOpen = a + openTag.size();
    const int e = closeTag.isEmpty() ? nachOpen : text.indexOf(closeTag, nachOpen, Qt::CaseInsensitive);
    if (e < 0)
        return false;   // spaeter beginnende Bloecke haben erst recht kein Ende
    *anfang = a;
    *laenge = e + closeTag.size() - a;
    return true;
}

} // namespace

namespace {

// Der Block von der Marke an a bis zur Schlussmarke an e (beide schon
// gesucht, e < 0: keine).
QStringList bereichZwischen(const QString &text, int a, int e, const QString &openTag, const QString &closeTag)
{
    if (a < 0)
        return {};
    const int nachOpen = a + openTag.size();
    if (e < nachOpen)
        return {};
    const int laenge = e + closeTag.size() - a;
    // Meist stehen die Tags genau so geschrieben nur vorn und hinten: dann
    // heisst Loeschen Abschneiden, und die Zeilen kommen ohne Kopie des
    // Blocks aus dem Text (ein Projekt hat gut hundert Abschnitte).
    if (!openTag.isEmpty() && !closeTag.isEmpty()) {
        const QStringRef block = text.midRef(a, laenge);
        const int vorn = block.startsWith(openTag) ? openTag.size() : 0;
        if (block.indexOf(openTag, vorn) < 0) {
            const QStringRef rest = block.mid(vorn);
            const int zu = rest.indexOf(closeTag);
            if (zu < 0 || zu == rest.size() - closeTag.size()) {
                // Zeilen direkt aus dem Text, die Liste einmal in voller Groesse
                const QStringRef inhalt = rest.left(zu < 0 ? rest.size() : zu);
                QStringList zeilen;
                zeilen.reserve(inhalt.count(QLatin1Char('\n')) + 1);
                for (int von = 0; von <= inhalt.size();) {
                    int ende = inhalt.indexOf(QLatin1Char('\n'), von);
                    if (ende < 0)
                        ende = inhalt.size();
                    if (ende > von)
                        zeilen.append(inhalt.mid(von, ende - von).toString());
                    von = ende + 1;
                }
                return zeilen;
            }
        }
    }
    return blockZeilen(text.mid(a, laenge), openTag, closeTag);
}

} // namespace

QStringList getBereich(const QString &text, const QString &openTag, const QString &closeTag)
{
    // Gierig: vom ersten oeffnenden Tag bis zum letzten schliessenden Tag,
    // das dahinter irgendwo im Text steht.
    const int a = openTag.isEmpty() ? 0 : text.indexOf(openTag, 0, Qt::CaseInsensitive);
    if (a < 0)
        return {};
    const int e = closeTag.isEmpty() ? text.size() : text.lastIndexOf(closeTag, -1, Qt::CaseInsensitive);
    return bereichZwischen(text, a, e, openTag, closeTag);
}

QStringList getBereich(const MarkenVerzeichnis &verzeichnis, const QString &openTag, const QString &closeTag)
{
    const QString &text = verzeichnis.text();
    const int a = openTag.isEmpty() ? 0 : verzeichnis.erste(openTag);
    if (a < 0)
        return {};
    const int e = closeTag.isEmpty() ? text.size() : verzeichnis.letzte(closeTag);
    return bereichZwischen(text, a, e, openTag, closeTag);
}

QString markeKlein(const QStringRef &text)
{
    QString k(text.size(), Qt::Uninitialized);
    QChar *ziel = k.data();
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c >= 0x80)
            return text.toString().toLower();
        ziel[i] = QChar(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return k;
}

MarkenVerzeichnis::MarkenVerzeichnis(const QString &text)
    : m_text(&text)
{
    // Jedes "<" mit dem Namen bis zum naechsten ">"; das naechste ">" wird
    // nur gesucht, wenn das letzte hinter uns liegt (linear auch bei vielen
    // "<" ohne ">").
    int groesser = -1;
    for (int i = text.indexOf(QLatin1Char('<')); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1)) {
        if (groesser < i) {
            groesser = text.indexOf(QLatin1Char('>'), i + 1);
            if (groesser < 0)
                break;   // danach schliesst keine Marke mehr
        }
        m_marken.append(Marke{i, groesser - i - 1});
    }
}

QVector<QStringRef> MarkenVerzeichnis::namen() const
{
    QVector<QStringRef> liste;
    liste.reserve(m_marken.size());
    for (const Marke &m : m_marken)
        liste.append(m_text->midRef(m.stelle + 1, m.laenge));
    return liste;
}

namespace {

// "<Name>" ohne weitere spitze Klammern: nur solche Marken stehen im
// Verzeichnis; nach anderen wird im Text gesucht.
bool einfacheMarke(const QString &marke)
{
    return marke.size() >= 2 && marke.startsWith(QLatin1Char('<')) && marke.endsWith(QLatin1Char('>'))
           && marke.indexOf(QLatin1Char('<'), 1) < 0 && marke.indexOf(QLatin1Char('>')) == marke.size() - 1;
}

} // namespace

bool MarkenVerzeichnis::passt(const Marke &m, const QStringRef &name) const
{
    return m.laenge == name.size()
           && QStringRef::compare(m_text->midRef(m.stelle + 1, m.laenge), name, Qt::CaseInsensitive) == 0;
}

int MarkenVerzeichnis::erste(const QString &marke) const
{
    if (!einfacheMarke(marke))
        return m_text->indexOf(marke, 0, Qt::CaseInsensitive);
    const QStringRef name = marke.midRef(1, marke.size() - 2);
    for (const Marke &m : m_marken)
        if (passt(m, name))
            return m.stelle;
    return -1;
}

int MarkenVerzeichnis::letzte(const QString &marke) const
{
    if (!einfacheMarke(marke))
        return m_text->lastIndexOf(marke, -1, Qt::CaseInsensitive);
    const QStringRef name = marke.midRef(1, marke.size() - 2);
    for (int k = m_marken.size() - 1; k >= 0; --k)
        if (passt(m_marken.at(k), name))
            return m_marken.at(k).stelle;
    return -1;
}

QStringList getBereiche(const QString &text, const QString &openTag, const QString &closeTag)
{
    QStringList bloecke;
    // Zwei leere Tags faenden an derselben Stelle immer wieder den leeren Block.
    if (openTag.isEmpty() && closeTag.isEmpty())
        return bloecke;
    int von = 0;
    int anfang = 0;
    int laenge = 0;
    while (sucheBlockMinimal(text, von, openTag, closeTag, &anfang, &laenge)) {
        bloecke.append(text.mid(anfang, laenge));
        von = anfang + laenge;
        if (laenge == 0)   // nur moeglich mit zwei leeren Tags, oben ausgeschlossen
            break;
    }
    return bloecke;
}

QMap<QString, QString> getBereichMap(const QString &text, const QString &openTag, const QString &closeTag)
{
    QString block;
    if (openTag.isEmpty() && closeTag.isEmpty()) {
        block = text;   // ohne Tags ist der ganze Text der Block
    } else {
        int anfang = 0;
        int laenge = 0;
        if (!sucheBlockMinimal(text, 0, openTag, closeTag, &anfang, &laenge))
            return {};
        block = text.mid(anfang, laenge);
    }

    // Schluessel bis zum ersten "=", Wert ist der ganze Rest (auch mit
    // weiteren "="); nichts wird getrimmt.
    return Schluessel::tabelleUngetrimmtAusText(ohneTags(std::move(block), openTag, closeTag));
}

// ---------------------------------------------------------------------------
// Zahlen und Querschnitte
// ---------------------------------------------------------------------------

namespace {

constexpr double PI = Konst::pi;
const double WURZEL_2 = 1.4142135623730951;   // Diagonale des Quadrats mit Seite 1

// Festkommatext mit n Nachkommastellen, "." als Dezimalzeichen, ohne
// Tausendertrennung. Ein Wert, der zu null gerundet wird, bekommt kein
// Minuszeichen ("-0.00" waere in Bericht und Vergleich irrefuehrend).
QString festkomma(double x, int n)
{
    QString s = QString::number(x, 'f', n);
    if (s.startsWith(QLatin1Char('-'))) {
        bool nurNullen = true;
        for (int i = 1; i < s.size() && nurNullen; ++i)
            nurNullen = s.at(i) == QLatin1Char('0') || s.at(i) == QLatin1Char('.');
        if (nurNullen)
            s.remove(0, 1);
    }
    return s;
}

} // namespace

double interpoliere(double x, double x1, double y1, double x2, double y2)
{
    // Zwei gleiche Stuetzstellen: keine Gerade, der erste Wert gilt.
    if (x2 == x1)
        return y1;
    const double m = (y2 - y1) / (x2 - x1);
    return x * m + (y1 - x1 * m);
}

double spaltweite(int formInnen, double aInnen, double bInnen,
                  int formAussen, double aAussen, double bAussen)
{
    // Spalt auf jeder Seite, wenn das innere Rohr mittig im aeusseren steht.
    // Formen 0 und 1 haben nur die Seite a, ab Form 2 gibt es a und b.
    if (formInnen < 2 && formAussen < 2) {
        // Quadratisches Rohr im runden Schacht: es zaehlt die Diagonale.
        const double ai = (formInnen == 1 && formAussen == 0) ? aInnen * WURZEL_2 : aInnen;
        return (aAussen - ai) / 2.0;
    }
    if (formInnen < 2)
        return (std::min(aAussen, bAussen) - aInnen) / 2.0;
    if (formAussen < 2) {
        if (formInnen == 2 && formAussen == 0)
            return (aAussen - std::sqrt(aInnen * aInnen + bInnen * bInnen)) / 2.0;
        return (aAussen - std::max(aInnen, bInnen)) / 2.0;
    }
    const double kleinInnen = std::min(aInnen, bInnen);
    const double grossInnen = std::max(aInnen, bInnen);
    const double kleinAussen = std::min(aAussen, bAussen);
    const double grossAussen = std::max(aAussen, bAussen);
    return std::min(grossAussen - grossInnen, kleinAussen - kleinInnen) / 2.0;
}

double hydraulischerDurchmesser(int form, double a, double b,
                                bool *ok, double *flaeche, double *umfang)
{
    bool okHilf = false;
    double flaecheHilf = 0.0;
    double umfangHilf = 0.0;
    if (!ok)
        ok = &okHilf;
    if (!flaeche)
        flaeche = &flaecheHilf;
    if (!umfang)
        umfang = &umfangHilf;

    *ok = false;
    // Dieselbe Geometrie wie die Abgasberechnung; Dreieck, Trapez und
    // unbekannte Formen haben hier keinen Querschnitt.
    if (form < 0 || form > 4) {
        *flaeche = 0.0;
        return 0.0;
    }
    double A = 0.0;   // m^2
    double U = 0.0;   // m
    double dh = 0.0;
    querschnittBerechnen(form, a, b, &dh, &A, &U);
    *flaeche = A;
    if (A == 0.0)
        return 0.0;
    // Nur bei unsinnigen Massen (negative Seite) moeglich; keine Division durch 0.
    if (U == 0.0)
        return 0.0;
    *umfang = U;
    *ok = true;
    if (form == 0 || form == 1)
        return a;
    return 4.0 * A / U;
}

QString zahlText(double x, int p, int q)
{
    // Fuer Anzeige und Ausdruck: nie "inf" oder "nan" und keine Zahl mit
    // mehr als zwoelf Stellen vor dem Komma (ein Wert aus einer verdorbenen
    // Datei: 1e39 waere sonst eine Zeile von 40 Ziffern).
    if (!std::isfinite(x))
        return wb::zahl(x);
    if (std::fabs(x) >= 1e12)
        return QString::number(x, 'g', 6);
    p = std::max(p, 0);
    q = std::max(q, 0);
    const int lo = std::min(p, q);
    int stellen = std::max(p, q);
    QString s = festkomma(x, stellen);
    // Nullen am Ende weglassen, aber nie unter lo Nachkommastellen; ohne
    // Nachkommastellen gibt es kein Dezimalzeichen, Nullen vor dem Komma bleiben.
    while (stellen > lo && s.endsWith(QLatin1Char('0'))) {
        --stellen;
        s = festkomma(x, stellen);
    }
    return s;
}

QString zahlTextKomma(double x, int p, int q)
{
    return zahlText(x, p, q).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString zahlTextGegliedert(double x, int p, int q)
{
    QString s = zahlTextKomma(x, p, q);
    // Nur eine Zahl in Festkomma; "1e+39" und "keine Zahl" bleiben
    int vorn = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    int ende = vorn;
    while (ende < s.size() && s.at(ende).isDigit())
        ++ende;
    if (ende < s.size() && s.at(ende) != QLatin1Char(','))
        return s;
    for (int k = ende - 3; k > vorn; k -= 3)
        s.insert(k, QChar(QChar::Nbsp));
    return s;
}

QLocale deutschesZahlformat()
{
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return deutsch;
}

void zahlformatEinrichten()
{
    QLocale::setDefault(deutschesZahlformat());
}

QString zahlAnzeige(double x, char format, int stellen)
{
    if (!std::isfinite(x))
        return wb::zahl(x);
    return deutschesZahlformat().toString(x, format, stellen);
}

QString querschnittTextHtml(int form, double a, double b)
{
    const QString ta = zahlTextKomma(a, 3, 0);
    const QString tb = zahlTextKomma(b, 3, 0);
    const QString mal(QChar(0x00D7));   // Malzeichen
    switch (form) {
    case 0: return QStringLiteral("<b>rund %1</b> m").arg(ta);
    case 1: return QStringLiteral("<b>quadratisch %1</b> m").arg(ta);
    case 2: return QStringLiteral("<b>rechteckig %1 %2 %3</b> m").arg(ta, mal, tb);
    case 3: return QStringLiteral("<b>oval %1 %2 %3</b> m").arg(ta, mal, tb);
    case 4: return QStringLiteral("<b>Ringspalt %1 / %2</b> m").arg(ta, tb);
    default: return QString();
    }
}

QString querschnittText(int form, double a, double b)
{
    // Wie im Bericht mit Dezimalkomma: der Text steht auf Seiten, in
    // Meldungen und in den Protokollen.
    QString s = querschnittTextHtml(form, a, b);
    s.remove(QStringLiteral("<b>"));
    s.remove(QStringLiteral("</b>"));
    return s;
}

int vergleicheGerundet(double a, double b, int n)
{
    n = std::max(n, 0);
    if (festkomma(a, n) == festkomma(b, n))
        return 0;
    return b > a ? -1 : 1;
}

namespace {

// Summe c(i)*x^(n-1-i), von der Konstanten aufwaerts, die Potenz durch
// fortgesetztes Multiplizieren.
double polynomSumme(const QList<double> &c, double x)
{
    double summe = 0.0;
    double potenz = 1.0;
    for (int i = c.size() - 1; i >= 0; --i) {
        summe += c.at(i) * potenz;
        potenz *= x;
    }
    return summe;
}

} // namespace

double Polynom::wert(double x) const
{
    const int n = koeffizienten.size();
    if (n == 0)
        return 0.0;
    if (n == 1)
        return koeffizienten.at(0);
    // Ausserhalb des Gueltigkeitsbereichs auf Wunsch mit der Tangente am Rand
    // weiter. Der Wert am Rand ist das Polynom selbst (bei xMin > xMax wuerden
    // sich die beiden Fortsetzungen sonst endlos gegenseitig aufrufen).
    if (linearUnten && x < xMin)
        return polynomSumme(koeffizienten, xMin) + ableitung().wert(xMin) * (x - xMin);
    if (linearOben && x > xMax)
        return polynomSumme(koeffizienten, xMax) + ableitung().wert(xMax) * (x - xMax);
    return polynomSumme(koeffizienten, x);
}

Polynom Polynom::ableitung() const
{
    Polynom d;
    d.xMin = xMin;
    d.xMax = xMax;
    const int n = koeffizienten.size();
    for (int i = 0; i + 1 < n; ++i)
        d.koeffizienten.append(koeffizienten.at(i) * (n - 1 - i));
    return d;
}

// ---------------------------------------------------------------------------
// Schichtaufbauten: Schichten durch ";" getrennt, von innen nach aussen;
// Felder je Schicht durch ":" getrennt: Name, Dicke in mm, Baustoffnummer
// (-1 ohne Katalogbaustoff), wahlweise eigenes Lambda in W/(m K).
// ---------------------------------------------------------------------------

namespace {

QString nichtDefiniert()
{
    return QCoreApplication::translate("Hilfsfunktionen", "nicht definiert");
}

// Feld 1 (Name): alles vor dem ersten ":", ohne ":" die ganze Schicht.
QString schichtName(const QString &schicht)
{
    return schicht.section(QLatin1Char(':'), 0, 0);
}

// Feld 2 (Dicke in mm) so wie gespeichert, leer wenn es fehlt.
QString schichtDicke(const QString &schicht)
{
    return schicht.section(QLatin1Char(':'), 1, 1);
}

} // namespace

QString aufbauText(const QString &aufbau, const QString &trenner)
{
    QStringList texte;
    const QStringList schichten = aufbau.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Die Dicke, wie sie steht, mit Dezimalkomma ("34.4" wird "34,4")
    for (const QString &schicht : schichten)
        texte.append(schichtDicke(schicht).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" mm ")
                     + schichtName(schicht));
    if (texte.isEmpty())
        return nichtDefiniert();
    return texte.join(trenner);
}

QString aufbauTextHtml(const QString &aufbau, const QString &trenner)
{
    // Steht im Bericht innerhalb von "<b>" ... "</b>": Dicke und Name fett,
    // die Einheit normal.
    QStringList texte;
    const QStringList schichten = aufbau.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &schicht : schichten) {
        bool ok = false;
        double dicke = schichtDicke(schicht).toDouble(&ok);
        if (!ok)
            dicke = 0.0;
        texte.append(zahlTextKomma(dicke, 1, 0) + QStringLiteral(" </b>mm<b> ") + Vorlage::htmlText(schichtName(schicht)));
    }
    if (texte.isEmpty())
        return nichtDefiniert();
    return texte.join(trenner);
}

QString AufbauAlt2Neu(const QString &aufbauAlt)
{
    // Aeltere Aufbauten tragen im dritten Feld die alte Baustoffnummer
    // (IndexAlt); der Katalog kennt die heutige.
    QStringList neu;
    const QStringList schichten = aufbauAlt.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &schicht : schichten) {
        bool ok = false;
        int indexAlt = schicht.section(QLatin1Char(':'), 2, 2).toInt(&ok);
        if (!ok)
            indexAlt = 0;
        int index = 0;
        if (indexAlt > 0)
            index = BaustoffKatalog::instanz()->indexAusIndexAlt(indexAlt);
        if (index <= 0) {
            const QString text = QStringLiteral("Die Umsetzung von %1 ist fehlgeschlagen!").arg(schicht);
            QMessageLogger("classes/hilfsfunktione", __LINE__, "AufbauAlt2Neu")
                .warning("%s", qUtf8Printable(text));
            continue;
        }
        // Name und Dicke unveraendert, dann die neue Nummer; ein eigenes
        // Lambda (viertes Feld) faellt weg.
        neu.append(schicht.section(QLatin1Char(':'), 0, 1) + QLatin1Char(':') + QString::number(index));
    }
    return neu.join(QLatin1Char(';'));
}
