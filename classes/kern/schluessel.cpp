#include "kern/schluessel.h"
#include "kern/wertebereiche.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Schluessel {

namespace {

struct TabellenEintrag
{
    const QChar *schluessel;
    int laenge;
    int zeile;
    int gleich;   // Stelle des "=", -1 ohne
};

// Das Zeichen an der Stelle tiefe, -1 hinter dem Ende (der kuerzere zuerst)
inline int zeichenAn(const TabellenEintrag &e, int tiefe)
{
    return tiefe < e.laenge ? int(e.schluessel[tiefe].unicode()) : -1;
}

// Wie QString die Schluessel vergleicht (Zeichen fuer Zeichen nach ihrem
// Code), wenn sie bis zur Stelle tiefe gleich sind; gleiche in der Folge
// ihrer Zeilen
bool vorEintrag(const TabellenEintrag &a, const TabellenEintrag &b, int tiefe)
{
    const int n = qMin(a.laenge, b.laenge);
    for (int k = tiefe; k < n; ++k)
        if (a.schluessel[k] != b.schluessel[k])
            return a.schluessel[k].unicode() < b.schluessel[k].unicode();
    return a.laenge != b.laenge ? a.laenge < b.laenge : a.zeile < b.zeile;
}

// Sortiert nach dem Schluessel und gleiche nach der Zeile: dreiteilig nach
// dem Zeichen an einer Stelle (Bentley und Sedgewick), so wird ein
// gemeinsamer Anfang vieler Schluessel je Eintrag nur einmal angesehen, und
// keine Tiefe der Schluessel vertieft den Stapel
void eintraegeSortieren(QVector<TabellenEintrag> &liste)
{
    struct Teil
    {
        int von;
        int bis;
        int tiefe;   // bis hierhin sind alle Schluessel des Teils gleich
    };
    QVector<Teil> offen{{0, liste.size(), 0}};
    TabellenEintrag *e = liste.data();
    while (!offen.isEmpty()) {
        Teil t = offen.takeLast();
        while (t.bis - t.von > 1) {
            if (t.bis - t.von <= 8) {
                std::sort(e + t.von, e + t.bis,
                          [&t](const TabellenEintrag &a, const TabellenEintrag &b) { return vorEintrag(a, b, t.tiefe); });
                break;
            }
            const int pivot = zeichenAn(e[t.von + (t.bis - t.von) / 2], t.tiefe);
            int kleiner = t.von, i = t.von, groesser = t.bis;
            while (i < groesser) {
                const int c = zeichenAn(e[i], t.tiefe);
                if (c < pivot)
                    std::swap(e[kleiner++], e[i++]);
                else if (c > pivot)
                    std::swap(e[i], e[--groesser]);
                else
                    ++i;
            }
            offen.append({t.von, kleiner, t.tiefe});
            offen.append({groesser, t.bis, t.tiefe});
            if (pivot < 0) {
                // dieselben Schluessel: nach ihrer Zeile
                std::sort(e + kleiner, e + groesser,
                          [](const TabellenEintrag &a, const TabellenEintrag &b) { return a.zeile < b.zeile; });
                break;
            }
            const bool alleGleich = kleiner == t.von && groesser == t.bis;
            t = {kleiner, groesser, t.tiefe + 1};
            if (alleGleich) {
                // alle gleich an dieser Stelle (viele Schluessel einer Datei
                // beginnen gleich): den ganzen gemeinsamen Anfang in einem Gang
                int gemeinsam = e[t.von].laenge;
                for (int k = t.von + 1; k < t.bis && gemeinsam > t.tiefe; ++k) {
                    const int m = qMin(gemeinsam, e[k].laenge);
                    int p = t.tiefe;
                    while (p < m && e[k].schluessel[p] == e[t.von].schluessel[p])
                        ++p;
                    gemeinsam = p;
                }
                t.tiefe = qMax(t.tiefe, gemeinsam);
            }
        }
    }
}

inline QStringRef alsRef(const QString &zeile)
{
    return QStringRef(&zeile);
}
inline QStringRef alsRef(const QStringRef &zeile)
{
    return zeile;
}

// Die Tabelle der Zeilen (QStringList oder QVector<QStringRef>); ohneGleich:
// ob eine Zeile ohne "=" ganz Schluessel ist (mit leerem Wert) oder nicht
// zaehlt; trimmen: ob der Wert getrimmt wird. Die letzte Zeile eines
// Schluessels gilt. Eingefuegt wird in der Folge der Schluessel, jeder ans
// Ende der Tabelle: so vergleicht sie nicht je Zeile ueber ihre ganze Tiefe
// (ein Abschnitt einer beschaedigten Datei kann Zehntausende Schluessel haben).
// nur: die Schluessel, die in die Tabelle kommen (ohne: alle)
template<typename Zeilen>
Tabelle tabelleAus(const Zeilen &zeilen, bool ohneGleich, bool trimmen = true, const Auswahl *nur = nullptr)
{
    QVector<TabellenEintrag> liste;
    liste.reserve(nur ? 0 : zeilen.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringRef zeile = alsRef(zeilen.at(i));
        const int p = zeile.indexOf(QLatin1Char('='));
        if (p == 0 || (p < 0 && (!ohneGleich || zeile.isEmpty())))
            continue;
        const int laenge = p < 0 ? zeile.size() : p;
        if (nur && !(*nur)(zeile.left(laenge)))
            continue;
        liste.append({zeile.constData(), laenge, i, p});
    }
    eintraegeSortieren(liste);
    Tabelle t;
    for (int i = 0; i < liste.size(); ++i) {
        const TabellenEintrag &e = liste.at(i);
        if (i + 1 < liste.size() && liste.at(i + 1).laenge == e.laenge
            && std::equal(e.schluessel, e.schluessel + e.laenge, liste.at(i + 1).schluessel))
            continue;   // eine spaetere Zeile desselben Schluessels gilt
        const QStringRef zeile = alsRef(zeilen.at(e.zeile));
        if (e.gleich < 0)
            t.insert(t.cend(), zeile.toString(), QString());
        else
            t.insert(t.cend(), zeile.left(e.gleich).toString(),
                     trimmen ? zeile.mid(e.gleich + 1).trimmed().toString() : zeile.mid(e.gleich + 1).toString());
    }
    return t;
}

// Die Zeilen eines Texts als Stellen darin (leere fallen in tabelleAus weg);
// in einem Gang ueber die Zeichen, nicht wie splitRef je Zeile gesucht: ein
// Raum einer beschaedigten Datei kann Zehntausende Zeilen haben
QVector<QStringRef> alsZeilen(const QString &text)
{
    QVector<QStringRef> refs;
    const QChar *t = text.constData();
    const int n = text.size();
    int von = 0;
    for (int i = 0; i < n; ++i)
        if (t[i] == QLatin1Char('\n')) {
            refs.append(QStringRef(&text, von, i - von));
            von = i + 1;
        }
    if (von < n)
        refs.append(QStringRef(&text, von, n - von));
    return refs;
}

} // namespace

Tabelle tabelle(const QStringList &zeilen)
{
    // Eine Zeile ohne "=" ist ganz Schluessel, mit leerem Wert.
    return tabelleAus(zeilen, true);
}

Tabelle tabelleAusText(const QString &text)
{
    return tabelleAus(alsZeilen(text), true);
}

Auswahl::Auswahl(std::initializer_list<const char *> namen, std::initializer_list<const char *> anfaenge)
{
    for (const char *n : namen) {
        m_namen.append({n, int(qstrlen(n))});
        m_laengen |= quint64(1) << qMin(m_namen.last().laenge, 63);
    }
    for (const char *n : anfaenge)
        m_anfaenge.append({n, int(qstrlen(n))});
}

bool Auswahl::operator()(const QStringRef &schluessel) const
{
    // je Zeile gefragt: erst die Laenge, dann Zeichen fuer Zeichen (Schluessel
    // eines Datensatzes sind ASCII)
    const QChar *z = schluessel.constData();
    const int n = schluessel.size();
    auto gleichBis = [z](const Name &name) {
        for (int i = 0; i < name.laenge; ++i)
            if (z[i].unicode() != ushort(uchar(name.text[i])))
                return false;
        return true;
    };
    for (const Name &a : m_anfaenge)
        if (n >= a.laenge && gleichBis(a))
            return true;
    if (!(m_laengen & (quint64(1) << qMin(n, 63))))
        return false;   // kein Name dieser Laenge
    for (const Name &name : m_namen)
        if (n == name.laenge && gleichBis(name))
            return true;
    return false;
}

Tabelle tabelle(const QStringList &zeilen, const Auswahl &nur)
{
    return tabelleAus(zeilen, true, true, &nur);
}

Tabelle tabelleAusText(const QString &text, const Auswahl &nur)
{
    return tabelleAus(alsZeilen(text), true, true, &nur);
}

Tabelle tabelleUngetrimmtAusText(const QString &text, const Auswahl &nur)
{
    return tabelleAus(alsZeilen(text), true, false, &nur);
}

QString text(const Tabelle &t, const QString &schluessel)
{
    return t.value(schluessel);
}

double zahlAusText(const QString &text)
{
    bool ok = false;
    const double x = text.trimmed().toDouble(&ok);
    // "nan", "inf" und Ueberlaeufe zaehlen als unlesbar
    return ok && std::isfinite(x) ? wb::winzigWieNull(x) : 0.0;
}

int ganzzahlAusText(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

double zahl(const Tabelle &t, const QString &schluessel)
{
    return zahlAusText(t.value(schluessel));
}

int ganzzahl(const Tabelle &t, const QString &schluessel)
{
    return ganzzahlAusText(t.value(schluessel));
}

bool flag(const Tabelle &t, const QString &schluessel)
{
    return ganzzahlAusText(t.value(schluessel)) != 0;
}

WertMitFlag paar(const Tabelle &t, const QString &schluessel)
{
    WertMitFlag w{0.0, false};
    w.leseWertMitFlag(t.value(schluessel));
    return w;
}

void paarWennWert(const Tabelle &t, const QString &schluessel, WertMitFlag &feld)
{
    const QString wert = t.value(schluessel);
    if (!wert.isEmpty())
        feld.leseWertMitFlag(wert);
}

namespace {

// Der Schluessel eines Literals als QString, in einem Puffer je Thread, der
// seine Kapazitaet behaelt: eine Abfrage legt so keinen Speicher an. Gilt
// bis zur naechsten Abfrage im selben Thread. Literale sind UTF-8 wie bei
// QString(const char *).
const QString &literalSchluessel(const char *k)
{
    thread_local QString puffer;
    for (const char *c = k; *c; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80) {
            puffer = QString::fromUtf8(k);
            return puffer;
        }
    }
    puffer.resize(0);
    puffer.append(QLatin1String(k));
    return puffer;
}

} // namespace

QString text(const Tabelle &t, const char *k)
{
    return t.value(literalSchluessel(k));
}

double zahl(const Tabelle &t, const char *k)
{
    return zahlAusText(t.value(literalSchluessel(k)));
}

int ganzzahl(const Tabelle &t, const char *k)
{
    return ganzzahlAusText(t.value(literalSchluessel(k)));
}

bool flag(const Tabelle &t, const char *k)
{
    return ganzzahlAusText(t.value(literalSchluessel(k))) != 0;
}

WertMitFlag paar(const Tabelle &t, const char *k)
{
    return paar(t, literalSchluessel(k));
}

void paarWennWert(const Tabelle &t, const char *k, WertMitFlag &feld)
{
    paarWennWert(t, literalSchluessel(k), feld);
}

bool enthaelt(const Tabelle &t, const char *k)
{
    return t.contains(literalSchluessel(k));
}

Tabelle tabelleNurMitGleich(const QStringList &zeilen)
{
    return tabelleAus(zeilen, false);
}

Tabelle tabelleUngetrimmtAusText(const QString &text)
{
    return tabelleAus(alsZeilen(text), true, false);
}

Tabelle katalogTabelle(const QString &block)
{
    return tabelleNurMitGleich(block.split(QLatin1Char('\n')));
}

namespace {

// Genau auf der Mitte zwischen zwei sechsstelligen Zahlen (123456.5) rundet
// Qt vom Betrag weg, to_chars zur geraden Ziffer.
bool aufDerMitte(double x)
{
    char stellen[40];
    const std::to_chars_result r = std::to_chars(stellen, stellen + sizeof stellen, x, std::chars_format::scientific, 20);
    const char *z = stellen + (stellen[0] == '-' ? 1 : 0);
    // z: "d.ddddd5000...e+xx", die siebte Stelle an z[7]
    return r.ptr - z > 22 && z[7] == '5' && std::all_of(z + 8, z + 22, [](char c) { return c == '0'; });
}

} // namespace

int zahlZeichen(double x, char *puffer)
{
    // "inf", "nan" und Werte auf der Mitte schreibt QString::number selbst.
    if (!std::isfinite(x) || aufDerMitte(x)) {
        const QByteArray t = QByteArray::number(x, 'g', 6);
        std::memcpy(puffer, t.constData(), size_t(t.size()));
        return t.size();
    }
    if (x == 0.0) {
        puffer[0] = '0';   // auch -0 (wie QString::number)
        return 1;
    }
    // Wie QString::number(x, 'g', 6): 6 gueltige Stellen, kuerzeste Form
    // ohne Nullen am Ende, Exponent ab 1e+06 und unter 1e-04; unabhaengig
    // von der Spracheinstellung (printf naehme ihr Dezimalzeichen).
    const std::to_chars_result r = std::to_chars(puffer, puffer + 31, x, std::chars_format::general, 6);
    return int(r.ptr - puffer);
}

QString zahlText(double x)
{
    char puffer[32];
    return QString::fromLatin1(puffer, zahlZeichen(x, puffer));
}

QString einzeilig(QString text, const QString &ersatz)
{
    text.replace(QLatin1String("\r\n"), ersatz);
    text.replace(QLatin1Char('\r'), ersatz);
    text.replace(QLatin1Char('\n'), ersatz);
    return text;
}

QString einzeiligJeZeichen(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

WertZeile::WertZeile(const char *schluessel, const QString &text)
    : m_schluessel(schluessel)
    , m_text(text)
{
}

WertZeile::WertZeile(const char *schluessel, double zahl)
    : m_schluessel(schluessel)
    , m_zahlLaenge(zahlZeichen(zahl, m_zahl))
{
}

WertZeile::WertZeile(const char *schluessel, int zahl)
    : m_schluessel(schluessel)
{
    const std::to_chars_result r = std::to_chars(m_zahl, m_zahl + sizeof m_zahl, zahl);
    m_zahlLaenge = int(r.ptr - m_zahl);
}

void WertZeile::anhaengen(QString &s) const
{
    // s waechst dabei in grossen Schritten (wie jeder QString beim Anhaengen)
    s += QLatin1String(m_schluessel);
    s += QLatin1Char('=');
    if (m_zahlLaenge >= 0)
        s += QLatin1String(m_zahl, m_zahlLaenge);
    else
        s += m_text;
    s += QLatin1Char('\n');
}

WertZeile::operator QString() const
{
    QString s;
    anhaengen(s);
    return s;
}

WertZeile wertZeile(const char *schluessel, const QString &wert)
{
    return WertZeile(schluessel, wert);
}

WertZeile wertZeile(const char *schluessel, double wert)
{
    return WertZeile(schluessel, wert);
}

WertZeile wertZeile(const char *schluessel, int wert)
{
    return WertZeile(schluessel, wert);
}

WertZeile wertZeile(const char *schluessel, bool wert)
{
    return WertZeile(schluessel, wert ? 1 : 0);
}

WertZeile wertZeile(const char *schluessel, const WertMitFlag &wert)
{
    return WertZeile(schluessel, schreibeWertMitFlag(wert));
}

} // namespace Schluessel

namespace Schluessel {

QString maskiert(const QString &text)
{
    // Die meisten Texte haben nichts zu maskieren: dann ohne Kopie (ein Wert
    // von Megabytes aus einer beschaedigten Datei wird so nicht Zeichen fuer
    // Zeichen umgeschrieben).
    auto besonders = [](QChar c) { return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&'); };
    if (std::none_of(text.cbegin(), text.cend(), besonders))
        return text;
    QString s;
    s.reserve(text.size());
    for (int k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c == QLatin1Char('<'))
            s += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            s += QLatin1String("&gt;");
        else if (c == QLatin1Char('&')
                 && (text.midRef(k).startsWith(QLatin1String("&lt;"))
                     || text.midRef(k).startsWith(QLatin1String("&gt;"))
                     || text.midRef(k).startsWith(QLatin1String("&amp;"))))
            s += QLatin1String("&amp;");
        else
            s += c;
    }
    return s;
}

QString demaskiert(const QString &text)
{
    // Ersetzt wird nur ab einem "&"; ohne eines bleibt der Text, wie er ist.
    int k = text.indexOf(QLatin1Char('&'));
    if (k < 0)
        return text;
    QString s;
    s.reserve(text.size());
    s += text.leftRef(k);
    for (; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c != QLatin1Char('&')) {
            s += c;
            continue;
        }
        const QStringRef rest = text.midRef(k);
        if (rest.startsWith(QLatin1String("&lt;"))) {
            s += QLatin1Char('<');
            k += 3;
        } else if (rest.startsWith(QLatin1String("&gt;"))) {
            s += QLatin1Char('>');
            k += 3;
        } else if (rest.startsWith(QLatin1String("&amp;"))) {
            s += QLatin1Char('&');
            k += 4;
        } else {
            s += c;
        }
    }
    return s;
}

QString textZeile(const QString &text)
{
    return maskiert(einzeilig(text));
}

QString textZeileJeZeichen(const QString &text)
{
    return maskiert(einzeiligJeZeichen(text));
}

} // namespace Schluessel

int Schluessel::index(const Tabelle &t, const QString &schluessel, int anzahl, int ersatz)
{
    const int wert = ganzzahl(t, schluessel);
    return (wert >= 0 && wert < anzahl) ? wert : ersatz;
}
