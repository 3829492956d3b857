#include "kern/dateistruktur.h"

#include <QCoreApplication>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>

#include "datensaetze/anbauwanddaten.h"
#include "datensaetze/luftverbund.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/schluessel.h"

// eigener Namensraum: die Quelle wird mit anderen zusammen uebersetzt
namespace dateistruktur {

QString tr(const char *text)
{
    return QCoreApplication::translate("Dateistruktur", text);
}

enum ZeilenArt : quint8 {
    ZeileLeer,
    ZeileText,           // ohne "=" und keine Marke
    ZeileWert,           // "Schluessel=Wert"
    ZeileAuf,            // "<Name>"
    ZeileZu,             // "</Name>"
    ZeileLoseMarke,      // Marke ohne Schluss (kein Block)
    ZeileLoseSchluss,    // Schlussmarke ohne offenen Block
    ZeileFormularAuf,    // "<TAFData>" eines ganzen Blocks
    ZeileFormularZu,
    ZeileFormularZeile,
    ZeileFormularFremd,  // ein ganzer unbekannter Block in den Formulardaten (faellt weg)
    ZeileLoseFormular,   // "<TAFData>" ohne Schlussmarke (faellt weg)
};

enum BlockArt : quint8 {
    BlockKopf,        // "<Projekt>"
    BlockAbschnitt,   // ein oberster Abschnitt (im Kopf: die aeltere Folge)
    BlockTeil,        // ein Block, den der Datensatz seines Abschnitts zerlegt
    BlockFormular,    // "<TAFData>"
    BlockFremd,       // kein Datensatz kennt ihn
};

QString klein(const QStringRef &text)
{
    return markeKlein(text);
}

// Der Name ohne die Ziffern am Ende, klein ("VS12" -> "vs")
QString ohneNummer(const QString &kleinName)
{
    int i = kleinName.size();
    while (i > 0 && kleinName.at(i - 1).isDigit())
        --i;
    return kleinName.left(i);
}

// Die Namen der Bloecke, die ein Datensatz kennt (klein, ohne die Nummer
// am Ende): die obersten Abschnitte (wb::obersterAbschnitt: mit oder ohne
// Nummer) und die Teile, die der Datensatz eines Abschnitts selbst
// zerlegt, mit dem Block, in dem sie stehen
enum Nummer : quint8 { OhneNummer, MitNummer, MitOderOhne };

struct Name
{
    const char *stamm;
    quint8 art;            // BlockArt
    // mit Nummer am Ende ("ZusFst1", "VS0"), ohne, oder beides, wie der
    // Datensatz den Block liest (fuer den Aufbau zaehlt sie nur bei einem Teil)
    quint8 nummer;
    const char *eltern;    // ein Teil: die Bloecke, in denen er steht
    int laenge = laengeVon(stamm);

    static constexpr int laengeVon(const char *t) { return *t ? 1 + laengeVon(t + 1) : 0; }
};

constexpr Name namen[] = {
    {"anbauwand", BlockAbschnitt, OhneNummer, ""},   {"bimsschv", BlockAbschnitt, OhneNummer, ""},
    {"backofen", BlockAbschnitt, OhneNummer, ""},    {"feuerst", BlockAbschnitt, OhneNummer, ""},
    {"gkobr", BlockAbschnitt, OhneNummer, ""},       {"gkofr", BlockAbschnitt, OhneNummer, ""},
    {"grundofen", BlockAbschnitt, OhneNummer, ""},   {"herd", BlockAbschnitt, OhneNummer, ""},
    {"konferkl", BlockAbschnitt, OhneNummer, ""},    {"lassenkrecht", BlockAbschnitt, OhneNummer, ""},
    {"laswaagerecht", BlockAbschnitt, OhneNummer, ""}, {"luftleitung", BlockAbschnitt, OhneNummer, ""},
    {"luftverbund", BlockAbschnitt, OhneNummer, ""}, {"nlv", BlockAbschnitt, OhneNummer, ""},
    {"nachheizflaeche", BlockAbschnitt, OhneNummer, ""}, {"norm", BlockAbschnitt, OhneNummer, ""},
    {"ofka", BlockAbschnitt, OhneNummer, ""},        {"projekt", BlockAbschnitt, OhneNummer, ""},
    {"rsa", BlockAbschnitt, OhneNummer, ""},         {"sch", BlockAbschnitt, MitNummer, ""},
    {"scher", BlockAbschnitt, MitNummer, ""},       {"scheinsatzrohr", BlockAbschnitt, OhneNummer, ""},
    {"schornstein", BlockAbschnitt, OhneNummer, ""}, {"umgebung", BlockAbschnitt, OhneNummer, ""},
    {"vs", BlockAbschnitt, MitNummer, ""},          {"we", BlockAbschnitt, OhneNummer, ""},
    {"wkobr", BlockAbschnitt, OhneNummer, ""},       {"wkofr", BlockAbschnitt, OhneNummer, ""},
    {"wkohe", BlockAbschnitt, OhneNummer, ""},       {"wkohgr", BlockAbschnitt, MitNummer, ""},
    {"wkohk", BlockAbschnitt, OhneNummer, ""},       {"wkoqk", BlockAbschnitt, OhneNummer, ""},
    {"warmluftofen", BlockAbschnitt, OhneNummer, ""}, {"zuluftltg", BlockAbschnitt, MitOderOhne, ""},
    {"tafdata", BlockFormular, OhneNummer, ""},      {"zuege", BlockAbschnitt, MitOderOhne, ""},
    // die Teile
    {"zlglobal", BlockTeil, OhneNummer, "luftleitung,vlzuluftleitung"},
    {"zlabschnitt", BlockTeil, MitOderOhne, "luftleitung,vlzuluftleitung"},
    {"vlraum", BlockTeil, OhneNummer, "luftverbund"},
    {"zusfst", BlockTeil, MitNummer, "vlraum"},
    {"vlzuluftleitung", BlockTeil, OhneNummer, "vlraum"},
    {"kanal", BlockTeil, OhneNummer, "vlraum"},
    {"wkoraum", BlockTeil, OhneNummer, "wkohk"},
    {"wkoraumleitung", BlockTeil, OhneNummer, "wkoraum"},
    {"detailzug", BlockTeil, OhneNummer, "nachheizflaeche"},
    {"simplezug", BlockTeil, OhneNummer, "nachheizflaeche"},
    {"waermeabgebendeflaeche", BlockTeil, OhneNummer, "detailzug"},
    {"wandschichten", BlockTeil, OhneNummer, "anbauwand"},
    {"daemmschichten", BlockTeil, OhneNummer, "anbauwand"},
    {"quellschichten", BlockTeil, OhneNummer, "anbauwand"},
    {"schicht", BlockTeil, MitNummer, "wandschichten,daemmschichten,quellschichten"},
};

bool mitNummer(const QStringRef &name)
{
    return !name.isEmpty() && name.at(name.size() - 1).isDigit();
}

// Ob der Datensatz einen Block dieser Regel mit (oder ohne) Nummer liest
bool nummerPasst(const Name &r, bool mitNummer)
{
    return r.nummer == MitOderOhne || mitNummer == (r.nummer == MitNummer);
}

// Die Regel eines Namens (klein geschrieben), nullptr fuer einen fremden
const Name *nameRegel(const QStringRef &kleinName)
{
    int n = kleinName.size();
    while (n > 0 && kleinName.at(n - 1).isDigit())
        --n;
    const bool mitNummer = n < kleinName.size();
    // (eine beschaedigte Datei hat Zehntausende Bloecke: je Laenge vorsortiert)
    constexpr int anzahl = int(sizeof(namen) / sizeof(namen[0]));
    static const QVector<QVector<const Name *>> jeLaenge = [] {
        QVector<QVector<const Name *>> liste(32);
        for (int i = 0; i < anzahl; ++i)
            liste[namen[i].laenge].append(&namen[i]);
        return liste;
    }();
    if (n >= jeLaenge.size())
        return nullptr;
    const QChar *z = kleinName.constData();
    for (const Name *r : jeLaenge.at(n)) {
        bool gleich = true;
        for (int i = 0; i < n && gleich; ++i)
            gleich = z[i].unicode() == ushort(uchar(r->stamm[i]));
        if (!gleich)
            continue;
        // ein Teil mit Nummer nur, wo die Regel eine hat, ohne nur, wo sie
        // keine verlangt
        if (r->art == BlockTeil && !nummerPasst(*r, mitNummer))
            continue;
        return r;
    }
    return nullptr;
}

// Ob ein Datensatz einen obersten Abschnitt (oder die Formulardaten) dieses
// Namens (klein, r seine Regel) liest: mit der Nummer, wie er sie hat
bool abschnittGelesen(const Name *r, const QStringRef &kleinName)
{
    if (!r || r->art == BlockTeil)
        return false;
    // (die Nummer gehoert hier zum Namen)
    return nummerPasst(*r, mitNummer(kleinName)) || kleinName == QLatin1String("grundofen15544");
}

bool abschnittGelesen(const QStringRef &kleinName)
{
    return abschnittGelesen(nameRegel(kleinName), kleinName);
}

// Die Art eines Blocks namens kleinName, r seine Regel
quint8 blockArt(const Name *r, const QString &kleinName)
{
    if (kleinName == QLatin1String("projekt"))
        return BlockKopf;
    return r ? r->art : quint8(BlockFremd);
}

// Ob ein Name (wie er dasteht) ein oberster Abschnitt ist
bool obersterName(const QStringRef &name)
{
    QVarLengthArray<QChar, 32> k(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        if (c >= 0x80)
            return wb::obersterAbschnitt(name);
        k[i] = QChar(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    const QString kleinName = QString::fromRawData(k.constData(), k.size());
    const Name *r = nameRegel(QStringRef(&kleinName));
    return r && r->art != BlockTeil;
}

// Ob der Datensatz des Blocks eltern den Teil zerlegt
bool teilErlaubt(const Name &teil, const QString &elternKlein)
{
    const char *p = teil.eltern;
    while (*p) {
        const char *ende = p;
        while (*ende && *ende != ',')
            ++ende;
        if (elternKlein == QLatin1String(p, int(ende - p)))
            return true;
        p = *ende ? ende + 1 : ende;
    }
    return false;
}

// Der Abschnitt, dessen Datensatz einen Teil liest (fuer die Seite eines Befunds)
QString teilVon(const Name &teil)
{
    const QString e = QString::fromLatin1(teil.eltern).section(QLatin1Char(','), 0, 0);
    if (e == QLatin1String("luftleitung"))
        return QStringLiteral("Luftleitung");
    if (e == QLatin1String("luftverbund") || e == QLatin1String("vlraum"))
        return QStringLiteral("Luftverbund");
    if (e == QLatin1String("wkohk") || e == QLatin1String("wkoraum"))
        return QStringLiteral("WKOHK");
    if (e == QLatin1String("nachheizflaeche") || e == QLatin1String("detailzug"))
        return QStringLiteral("Nachheizflaeche");
    return QStringLiteral("AnbauWand");
}

// Bloecke in einem Abschnitt, die ihr Datensatz einmal liest (je Nummer)
bool einmalGelesen(const QString &kleinName)
{
    if (kleinName.isEmpty())
        return false;
    static const QSet<QString> namen = {
        QStringLiteral("zlglobal"),       QStringLiteral("zlabschnitt"),    QStringLiteral("vlzuluftleitung"),
        QStringLiteral("kanal"),          QStringLiteral("zusfst"),         QStringLiteral("wkoraumleitung"),
        QStringLiteral("quellschichten"), QStringLiteral("daemmschichten"), QStringLiteral("wandschichten"),
        QStringLiteral("schicht"),
    };
    return namen.contains(ohneNummer(kleinName));
}

// Wie viele Raumbloecke des Luftverbunds der Leser nimmt: den ersten als
// Aufstellraum, dann je Raum so viele Bloecke, wie seine Zahl der
// Nebenraeume nennt (Vorordnung, wie VLRaum::lesen). -1: der Leser hoert
// vorher auf (zu viele Raeume), was danach steht, bleibt ungeprueft.
// *fehlen: wie viele Raeume die Zahlen der Nebenraeume mehr nennen, als
// Bloecke folgen, *ersterOhne: der erste Raum (Index), dem einer fehlt.
int raeumeGelesen(const QVector<int> &kinder, int *fehlen, int *ersterOhne)
{
    *fehlen = 0;
    *ersterOhne = -1;
    const int n = kinder.size();
    if (n == 0)
        return 0;
    int naechster = 1;
    int anzahl = 1;
    struct Offen
    {
        int raum;
        int rest;
    };
    QVector<Offen> stapel{{0, kinder.first()}};
    while (!stapel.isEmpty()) {
        if (stapel.last().rest <= 0) {
            stapel.removeLast();
            continue;
        }
        --stapel.last().rest;
        if (anzahl >= Luftverbund::maxRaeume)
            return -1;
        if (stapel.size() > Luftverbund::maxTiefe) {
            // der Teilbaum wird uebersprungen, seine Bloecke mit ihm
            qint64 ueberspringen = 1;
            while (ueberspringen > 0 && naechster < n)
                ueberspringen += kinder.at(naechster++) - 1;
            continue;
        }
        if (naechster >= n) {
            // kein Block mehr: der Leser legt keinen Raum an
            if (*ersterOhne < 0)
                *ersterOhne = stapel.last().raum;
            *fehlen += stapel.last().rest + 1;
            stapel.removeLast();
            continue;
        }
        ++anzahl;
        stapel.append({naechster, kinder.at(naechster)});
        ++naechster;
    }
    return naechster;
}


QString ohneSchlussMeldung(const QString &name, int zeile)
{
    return QCoreApplication::translate("Wertebereich",
                                       "Die Datei ist beschädigt: der Abschnitt »%1« (Zeile %2) hat keine Schlussmarke.")
        .arg(wb::zitat(name))
        .arg(zeile);
}

// Die Bloecke in den Worten der Seiten: fuer die Meldung, dass einer fehlt
// (was er fuer die Rechnung ist) oder mehr als einmal dasteht. rechnung:
// einer, den fehlendeBefunde verlangt, wo die Art des Projekts ihn braucht.
struct BlockWorte
{
    const char *name;
    const char *was;
    bool rechnung;
};
const BlockWorte blockWorte[] = {
    {"Umgebung", QT_TRANSLATE_NOOP("Dateistruktur", "die Umgebungsdaten des Standorts"), true},
    {"WE", QT_TRANSLATE_NOOP("Dateistruktur", "die Feuerstätte"), true},
    {"WKOHK", QT_TRANSLATE_NOOP("Dateistruktur", "die Luftverteilung der Heizkammer"), true},
    {"Grundofen", QT_TRANSLATE_NOOP("Dateistruktur", "der Feuerraum des Grundofens"), true},
    {"Grundofen15544", QT_TRANSLATE_NOOP("Dateistruktur", "der Feuerraum des Grundofens"), true},
    {"OFKA", QT_TRANSLATE_NOOP("Dateistruktur", "der offene Kamin"), true},
    {"Backofen", QT_TRANSLATE_NOOP("Dateistruktur", "der Backofen"), true},
    {"Herd", QT_TRANSLATE_NOOP("Dateistruktur", "der Herd"), true},
    {"Nachheizflaeche", QT_TRANSLATE_NOOP("Dateistruktur", "die Züge der Nachheizfläche"), true},
    {"Schornstein", QT_TRANSLATE_NOOP("Dateistruktur", "der Schornstein"), true},
    {"SchEinsatzrohr", QT_TRANSLATE_NOOP("Dateistruktur", "das Einsatzrohr"), true},
    {"LASSenkrecht", QT_TRANSLATE_NOOP("Dateistruktur", "der senkrechte Zuluftschacht des Luft-Abgas-Systems"), true},
    {"LASWaagerecht", QT_TRANSLATE_NOOP("Dateistruktur", "der waagerechte Zuluftschacht des Luft-Abgas-Systems"), true},
    {"NLV", QT_TRANSLATE_NOOP("Dateistruktur", "die Nebenluftvorrichtung"), true},
    {"RSA", QT_TRANSLATE_NOOP("Dateistruktur", "der Rauchsauger"), true},
    // ... in einer Datei dieser Fassung (Dateistruktur::alleAbschnitteAb)
    {"Norm", QT_TRANSLATE_NOOP("Dateistruktur", "die Berechnungsvorgaben"), true},
    {"WKOHGR1", QT_TRANSLATE_NOOP("Dateistruktur", "das Heizgasrohr 1"), true},
    {"WKOHGR2", QT_TRANSLATE_NOOP("Dateistruktur", "das Heizgasrohr 2"), true},
    {"Luftleitung", QT_TRANSLATE_NOOP("Dateistruktur", "die Zuluftleitung"), true},
    {"Luftverbund", QT_TRANSLATE_NOOP("Dateistruktur", "die Verbrennungsluftversorgung"), true},
    // was keine Rechnung braucht oder zu einem Abschnitt gehoert
    {"Projekt", QT_TRANSLATE_NOOP("Dateistruktur", "die Projektkenndaten"), false},
    {"Feuerst", QT_TRANSLATE_NOOP("Dateistruktur", "die Feuerstätte"), false},
    {"AnbauWand", QT_TRANSLATE_NOOP("Dateistruktur", "die Anbauwand"), false},
    {"KonfErkl", QT_TRANSLATE_NOOP("Dateistruktur", "die Fachunternehmererklärung"), false},
    {"BImsSchV", QT_TRANSLATE_NOOP("Dateistruktur", "der Nachweis nach der 1. BImSchV"), false},
    {"TAFData", QT_TRANSLATE_NOOP("Dateistruktur", "das TAF-Blatt"), false},
    {"ZLGlobal", QT_TRANSLATE_NOOP("Dateistruktur", "die allgemeinen Angaben der Zuluftleitung"), false},
    {"ZLAbschnitt", QT_TRANSLATE_NOOP("Dateistruktur", "der Abschnitt der Zuluftleitung"), false},
    {"VLRaum", QT_TRANSLATE_NOOP("Dateistruktur", "ein Raum der Verbrennungsluftversorgung"), false},
    {"VLZuluftLeitung", QT_TRANSLATE_NOOP("Dateistruktur", "die Zuluftleitung des Raums"), false},
    {"Kanal", QT_TRANSLATE_NOOP("Dateistruktur", "die Zuluftleitung des Raums in älterer Form"), false},
    {"WKORaum", QT_TRANSLATE_NOOP("Dateistruktur", "ein Raum der Luftverteilung der Heizkammer"), false},
    {"WKORaumLeitung", QT_TRANSLATE_NOOP("Dateistruktur", "der Warmluftkanal des Raums"), false},
    {"QuellSchichten", QT_TRANSLATE_NOOP("Dateistruktur", "die Schichten der Wärmequelle an der Anbauwand"), false},
    {"DaemmSchichten", QT_TRANSLATE_NOOP("Dateistruktur", "die Schichten der Dämmung an der Anbauwand"), false},
    {"WandSchichten", QT_TRANSLATE_NOOP("Dateistruktur", "die Schichten der Anbauwand"), false},
    // aeltere Dateien (das Lesen setzt sie um)
    {"Zuege", QT_TRANSLATE_NOOP("Dateistruktur", "die Züge der Nachheizfläche in älterer Form"), false},
    {"Zuluftltg", QT_TRANSLATE_NOOP("Dateistruktur", "die Zuluftleitung in älterer Form"), false},
    {"WKOHE", QT_TRANSLATE_NOOP("Dateistruktur", "die Feuerstätte in älterer Form"), false},
    {"WKOFR", QT_TRANSLATE_NOOP("Dateistruktur", "der Warmluftofen in älterer Form"), false},
    {"WKOBR", QT_TRANSLATE_NOOP("Dateistruktur", "der Warmluftofen in älterer Form"), false},
    {"WKOQK", QT_TRANSLATE_NOOP("Dateistruktur", "der Warmluftofen in älterer Form"), false},
    {"Warmluftofen", QT_TRANSLATE_NOOP("Dateistruktur", "der Warmluftofen in älterer Form"), false},
    {"GKOFR", QT_TRANSLATE_NOOP("Dateistruktur", "der Grundofen in älterer Form"), false},
    {"GKOBR", QT_TRANSLATE_NOOP("Dateistruktur", "der Grundofen in älterer Form"), false},
};

QString wasFehlt(const QString &name)
{
    for (const BlockWorte &n : blockWorte)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return tr(n.was);
    // die nummerierten Abschnitte, wie ihre Seiten sie zaehlen (ab 1)
    const int nummer = wb::nummerAmEnde(name);
    if (nummer < 0)
        return QString();
    int n = name.size();
    while (n > 0 && name.at(n - 1).isDigit())
        --n;
    const QStringRef stamm = name.leftRef(n);
    auto ist = [&stamm](const char *s) { return stamm.compare(QLatin1String(s), Qt::CaseInsensitive) == 0; };
    if (ist("SCHER"))
        return tr("der %1. Abschnitt des Einsatzrohrs").arg(nummer + 1);
    if (ist("SCH"))
        return tr("der %1. Abschnitt des Schornsteins").arg(nummer + 1);
    if (ist("VS"))
        return tr("der %1. Abschnitt des Verbindungsstücks").arg(nummer + 1);
    if (ist("ZusFst"))
        return tr("die %1. weitere Feuerstätte des Raums").arg(nummer + 1);
    if (ist("Schicht"))
        return tr("die %1. Schicht").arg(nummer + 1);
    if (ist("ZLAbschnitt"))
        return tr("der %1. Abschnitt der Zuluftleitung").arg(nummer + 1);
    if (ist("Zuege"))
        return tr("die Züge der Nachheizfläche in älterer Form");
    if (ist("Zuluftltg"))
        return tr("die Zuluftleitung in älterer Form");
    return QString();
}

// Ein Block, den fehlendeBefunde verlangt, wo die Art des Projekts ihn
// braucht; sonst rechnet keine Rechnung dieses Projekts mit ihm
bool rechnungsBlock(const QString &name)
{
    for (const BlockWorte &n : blockWorte)
        if (n.rechnung && name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return true;
    const QString stamm = ohneNummer(name.toLower());
    return stamm.size() < name.size()
           && (stamm == QLatin1String("vs") || stamm == QLatin1String("sch") || stamm == QLatin1String("scher"));
}

QString zweimalMeldung(const QString &name, int zeile)
{
    // mit den Worten der Seiten, wo es sie gibt (wie die Meldung, dass er fehlt)
    const QString worte = wasFehlt(name);
    if (worte.isEmpty())
        return QCoreApplication::translate("Wertebereich",
                                           "Der Abschnitt »%1« steht mehr als einmal in der Datei (zum zweiten Mal in "
                                           "Zeile %2); welcher gilt, ist nicht eindeutig.")
            .arg(wb::zitat(name), QString::number(zeile));
    return QCoreApplication::translate("Wertebereich",
                                       "Der Abschnitt »%1« steht mehr als einmal in der Datei (%3, zum zweiten Mal in "
                                       "Zeile %2); welcher gilt, ist nicht eindeutig.")
        .arg(wb::zitat(name), QString::number(zeile), worte);
}

} // namespace dateistruktur


namespace {

constexpr int steuerzeichenEinzeln = 20;

} // namespace

bool Dateistruktur::teilIn(const QString &elternKlein, const QString &kleinName)
{
    const dateistruktur::Name *r = dateistruktur::nameRegel(QStringRef(&kleinName));
    return r && r->art == dateistruktur::BlockTeil && dateistruktur::teilErlaubt(*r, elternKlein);
}

bool Dateistruktur::obersterAbschnitt(const QStringRef &name)
{
    // klein geschrieben, ohne Speicher anzulegen (Namen sind kurz)
    QVarLengthArray<QChar, 32> k(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        if (c >= 0x80)
            return false;   // kein Name eines Datensatzes
        k[i] = QChar(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    const QString kleinName = QString::fromRawData(k.constData(), k.size());
    return dateistruktur::abschnittGelesen(QStringRef(&kleinName));
}

Dateistruktur::Dateistruktur(const QString &text)
{
    zeilenZerlegen(text);
    formulareSuchen();
    bloeckeBilden();
    befundeBilden(text);
}

void Dateistruktur::zeilenZerlegen(const QString &roh)
{
    // Ein Gang ueber die Zeichen: Zeilen, ihr erstes "=", Marken. Gelesen
    // wird ohne Steuerzeichen (die Befunde nennen jedes); die Zeilen
    // bleiben dieselben, der seltene Text mit einem wird noch einmal zerlegt.
    auto zerlegen = [this](bool steuerzeichenPruefen) {
        const QChar *t = m_text.constData();
        const int n = m_text.size();
        for (int von = 0; von <= n;) {
            int ende = von;
            int gleich = -1;
            for (; ende < n; ++ende) {
                const ushort c = t[ende].unicode();
                if (c < '=') {
                    if (c == '\n')
                        break;
                    if (steuerzeichenPruefen && c < 0x20 && c != '\t' && c != '\r')
                        return false;
                } else if (c == '=') {
                    if (gleich < 0)
                        gleich = ende;
                } else if (steuerzeichenPruefen && c >= 0x7f && c <= 0x9f) {
                    return false;
                }
            }
            Zeile z{von, ende - von, -1, dateistruktur::ZeileLeer, false, false, -1, 0};
            // Leerraum rundum zaehlt nicht
            int a = von, e = ende;
            while (a < e && t[a].isSpace())
                ++a;
            while (e > a && t[e - 1].isSpace())
                --e;
            if (a < e) {
                // Eine Marke: "<Name>" oder "</Name>", ohne "=" und ohne
                // weiteres "<"; Werte stehen als "Schluessel=Wert" und sind nie eine
                bool marke = e - a >= 3 && t[a] == QLatin1Char('<') && t[e - 1] == QLatin1Char('>')
                             && (gleich < a || gleich >= e);
                for (int i = a + 1; i < e - 1 && marke; ++i)
                    marke = t[i] != QLatin1Char('<');
                const bool schluss = marke && t[a + 1] == QLatin1Char('/');
                const int vorn = schluss ? 2 : 1;
                if (marke && e - a - vorn - 1 > 0) {
                    z.art = schluss ? dateistruktur::ZeileZu : dateistruktur::ZeileAuf;
                    z.x = a + vorn;
                    z.y = e - a - vorn - 1;
                } else {
                    // der Schluessel bis zum ersten "=" (ungetrimmt)
                    z.x = gleich >= 0 ? gleich - von : -1;
                    z.art = z.x > 0 ? dateistruktur::ZeileWert : dateistruktur::ZeileText;
                }
            }
            m_zeilen.append(z);
            von = ende + 1;
        }
        return true;
    };
    m_text = roh;
    // (so viele Zeilen, wie es Zeilenenden gibt, und eine: ohne Reserve, die
    // eine Datei von Hunderttausenden Zeilen ein Drittel mehr Speicher kostet)
    m_zeilen.reserve(int(std::count(roh.cbegin(), roh.cend(), QLatin1Char('\n'))) + 1);
    if (!zerlegen(true)) {
        m_text = wb::ohneSteuerzeichen(roh);
        m_zeilen.clear();
        zerlegen(false);
    }
}

void Dateistruktur::formulareSuchen()
{
    // Die Formulardaten "<TAFData>": ein Block reicht wie jeder Abschnitt
    // von seiner Marke bis zu seiner Schlussmarke; Marken stehen darin nie
    // (das Schreiben laesst sie weg). Kommt vor der Schlussmarke eine andere
    // Marke oder das Ende der Datei, fehlt die Schlussmarke: dann ist die
    // Marke allein ein Fehler der Datei, und die Zeilen danach bleiben, wo
    // sie stehen - sie gehoeren einem anderen Abschnitt (etwa dem Kopf).
    const int n = m_zeilen.size();
    auto istMarke = [this](int k) {
        return m_zeilen.at(k).art == dateistruktur::ZeileAuf || m_zeilen.at(k).art == dateistruktur::ZeileZu;
    };
    auto nameVon = [this](int k) { return m_text.midRef(m_zeilen.at(k).x, m_zeilen.at(k).y); };
    auto formularName = [&](int k) { return nameVon(k).compare(QLatin1String("TAFData"), Qt::CaseInsensitive) == 0; };
    auto istFormular = [&](int k, quint8 art) { return m_zeilen.at(k).art == art && formularName(k); };
    // Ein ganzer Block ab der Markenzeile von (jede Marke darin mit ihrer
    // Schlussmarke, keine eines obersten Abschnitts): die Zeile seiner
    // Schlussmarke, sonst -1. So einen (wie ihn eine neuere Fassung in die
    // Formulardaten schreiben mag) uebergeht der Leser.
    auto unbekannterBlock = [&](int von) {
        QVarLengthArray<QStringRef, 16> stapel;
        for (int k = von; k < n; ++k) {
            if (!istMarke(k))
                continue;
            const QStringRef name = nameVon(k);
            if (formularName(k) || dateistruktur::obersterName(name))
                return -1;
            if (m_zeilen.at(k).art == dateistruktur::ZeileAuf) {
                if (stapel.size() >= wb::maxTiefe)
                    return -1;
                stapel.append(name);
                continue;
            }
            if (stapel.isEmpty() || stapel.last().compare(name, Qt::CaseInsensitive) != 0)
                return -1;
            stapel.removeLast();
            if (stapel.isEmpty())
                return k;
        }
        return -1;
    };
    QVector<QPair<int, int>> fremde;
    for (int i = 0; i < n;) {
        if (m_zeilen.at(i).art != dateistruktur::ZeileAuf || !formularName(i)) {
            ++i;
            continue;
        }
        // bis zur naechsten Marke: ist es die eigene Schlussmarke, ein Block
        // (jede Zeile geht so hoechstens einmal durch diese Suche)
        int k = i + 1;
        fremde.clear();
        for (;;) {
            while (k < n && !istMarke(k))
                ++k;
            const int fremdEnde = k < n ? unbekannterBlock(k) : -1;
            if (fremdEnde < 0)
                break;
            fremde.append(qMakePair(k, fremdEnde));
            k = fremdEnde + 1;
        }
        if (k < n && istFormular(k, dateistruktur::ZeileZu)) {
            m_zeilen[i].art = dateistruktur::ZeileFormularAuf;
            m_zeilen[i].y = k;   // die Zeile der Schlussmarke
            for (int z = i + 1; z < k; ++z)
                m_zeilen[z].art = dateistruktur::ZeileFormularZeile;
            for (const QPair<int, int> &f : qAsConst(fremde))
                for (int z = f.first; z <= f.second; ++z)
                    m_zeilen[z].art = dateistruktur::ZeileFormularFremd;
            m_unbekannte = m_unbekannte || !fremde.isEmpty();
            m_zeilen[k].art = dateistruktur::ZeileFormularZu;
            i = k + 1;
            continue;
        }
        // die Marke allein faellt weg; y: die Datei endet vorher
        m_zeilen[i].art = dateistruktur::ZeileLoseFormular;
        m_loseFormulare = true;
        m_zeilen[i].y = k >= n ? 1 : 0;
        m_formularAbgeschnitten = m_formularAbgeschnitten || k >= n;
        ++i;
    }
}

void Dateistruktur::bloeckeBilden()
{
    int marken = 0;
    for (const Zeile &z : qAsConst(m_zeilen))
        marken += z.art == dateistruktur::ZeileAuf || z.art == dateistruktur::ZeileFormularAuf ? 1 : 0;
    m_bloecke.reserve(marken);
    QVector<int> offen;
    // Ein oberster Abschnitt ohne Schlussmarke endet vor dem naechsten
    // obersten Abschnitt (wie ein Teil vor dem naechsten Block neben ihm) und
    // behaelt, was in ihm steht - aber nur, wo danach keine Schlussmarke
    // seines Namens (und keine eines Blocks darin) mehr kommt: sonst steht
    // der naechste in ihm, wo er nicht hingehoert. Die letzte Schlussmarke
    // je Name wird erst gesucht, wenn es darauf ankommt (eine heile Datei
    // hat oben keinen offenen Block, wenn ein Abschnitt beginnt).
    QHash<QString, int> letzteSchluss;
    bool letzteGesucht = false;
    auto nieGeschlossen = [&](int ab) {
        const Block &unten = m_bloecke.at(offen.first());
        if (unten.art != dateistruktur::BlockAbschnitt && unten.art != dateistruktur::BlockKopf)
            return false;
        if (!letzteGesucht) {
            letzteGesucht = true;
            for (int k = 0; k < m_zeilen.size(); ++k)
                if (m_zeilen.at(k).art == dateistruktur::ZeileZu)
                    letzteSchluss.insert(dateistruktur::klein(QStringRef(&m_text, m_zeilen.at(k).x, m_zeilen.at(k).y)), k);
        }
        for (int b : qAsConst(offen))
            if (letzteSchluss.value(m_bloecke.at(b).klein, -1) > ab)
                return false;
        return true;
    };
    auto obenBeenden = [&](int i) {
        for (int j = 1; j < offen.size(); ++j)
            m_bloecke[offen.at(j)].schluss = -2 - i;
        Block &unten = m_bloecke[offen.first()];
        unten.schluss = i;
        unten.ohneSchlussmarke = true;
        offen.clear();
        m_loseMarken = true;
        m_eindeutig = false;
    };
    for (int i = 0; i < m_zeilen.size(); ++i) {
        Zeile &z = m_zeilen[i];
        if (z.art == dateistruktur::ZeileFormularAuf && !offen.isEmpty() && nieGeschlossen(i))
            obenBeenden(i);
        int oben = offen.isEmpty() ? -1 : offen.last();
        z.block = oben;
        switch (z.art) {
        case dateistruktur::ZeileFormularAuf: {
            Block b;
            b.name = z.x;
            b.laenge = 7;   // "TAFData"
            b.klein = QStringLiteral("tafdata");
            b.art = dateistruktur::BlockFormular;
            b.eltern = oben;
            b.marke = i;
            b.schluss = z.y;
            m_bloecke.append(b);
            const int f = m_bloecke.size() - 1;
            m_formulare.append(f);
            for (int k = i; k <= b.schluss; ++k)
                m_zeilen[k].block = f;
            i = b.schluss;
            break;
        }
        case dateistruktur::ZeileAuf: {
            if (offen.size() >= wb::maxTiefe) {
                // Tiefer hat keine Projektdatei Abschnitte: die Marke bleibt
                // eine Zeile des offenen Blocks (so bleibt alles linear)
                if (m_zuTief < 0)
                    m_zuTief = i;
                z.art = dateistruktur::ZeileText;
                m_eindeutig = false;
                break;
            }
            const int b = m_bloecke.size();
            m_bloecke.append(Block());
            Block &bl = m_bloecke.last();
            bl.name = z.x;
            bl.laenge = z.y;
            bl.marke = i;
            // je Name klein geschrieben einmal; die Bloecke eines Namens als Kette
            const QString k = dateistruktur::klein(QStringRef(&m_text, z.x, z.y));
            auto stelle = m_namen.find(k);
            if (stelle == m_namen.end())
                stelle = m_namen.insert(k, Namen());
            Namen &nm = *stelle;
            if (nm.erster < 0) {
                nm.erster = b;
                bl.klein = k;
                // was der Name sagt, einmal je Name
                const QStringRef name(&k);
                const dateistruktur::Name *regel = dateistruktur::nameRegel(name);
                bl.art = dateistruktur::blockArt(regel, k);
                bl.ungelesen = bl.art == dateistruktur::BlockAbschnitt && !dateistruktur::abschnittGelesen(regel, name);
            } else {
                m_bloecke[nm.letzter].naechster = b;
                const Block &erster = m_bloecke.at(nm.erster);
                bl.klein = erster.klein;
                bl.art = erster.art;
                bl.ungelesen = erster.ungelesen;
            }
            if (!offen.isEmpty()
                && (bl.art == dateistruktur::BlockAbschnitt || bl.art == dateistruktur::BlockKopf)
                && nieGeschlossen(i)) {
                obenBeenden(i);
                oben = -1;
                z.block = -1;
            }
            bl.eltern = oben;
            nm.letzter = b;
            bl.nr = nm.anzahl++;
            offen.append(b);
            z.block = b;
            break;
        }
        case dateistruktur::ZeileZu: {
            // bis zur offenen Marke dieses Namens schliessen
            const QStringRef name(&m_text, z.x, z.y);
            auto gleich = [&](int b) {
                const Block &bl = m_bloecke.at(b);
                // meist wie die Marke geschrieben: ohne Umweg
                return (bl.laenge == z.y && QStringRef(&m_text, bl.name, bl.laenge) == name)
                       || QStringRef(&bl.klein).compare(name, Qt::CaseInsensitive) == 0;
            };
            int k = offen.size() - 1;
            while (k >= 0 && !gleich(offen.at(k)))
                --k;
            if (k < 0) {
                z.art = dateistruktur::ZeileLoseSchluss;
                m_loseMarken = true;
                m_eindeutig = false;
                break;
            }
            // was darin noch offen ist, hat keine Schlussmarke: es endet hier
            for (int j = k + 1; j < offen.size(); ++j)
                m_bloecke[offen.at(j)].schluss = -2 - i;
            m_bloecke[offen.at(k)].schluss = i;
            z.block = offen.at(k);
            offen.resize(k);
            break;
        }
        default:
            break;
        }
    }
    // am Ende der Datei noch offen: -1 (so vom Anlegen)

    // Ein Block ohne Schlussmarke ist keiner: seine Marke faellt weg, seine
    // Zeilen gehoeren dem Block darum (unklar), seine Bloecke ebenso
    auto geschlossen = [this](int b) { return m_bloecke.at(b).schluss >= 0; };
    auto nachOben = [&](int b) {
        while (b >= 0 && !geschlossen(b))
            b = m_bloecke.at(b).eltern;
        return b;
    };
    bool ohneSchluss = false;
    for (int b = 0; b < m_bloecke.size() && !ohneSchluss; ++b)
        ohneSchluss = !geschlossen(b);
    if (ohneSchluss) {
        m_loseMarken = true;
        m_eindeutig = false;
        QVector<int> echteEltern(m_bloecke.size());
        for (int b = 0; b < m_bloecke.size(); ++b) {
            echteEltern[b] = nachOben(m_bloecke.at(b).eltern);
            m_bloecke[b].offenIn = echteEltern.at(b) != m_bloecke.at(b).eltern;
        }
        for (int i = 0; i < m_zeilen.size(); ++i) {
            Zeile &z = m_zeilen[i];
            if (z.block < 0 || geschlossen(z.block))
                continue;
            if (m_bloecke.at(z.block).marke == i) {
                z.art = dateistruktur::ZeileLoseMarke;   // der Block bleibt genannt
                continue;
            }
            z.unklar = true;
            z.block = nachOben(z.block);
        }
        for (int b = 0; b < m_bloecke.size(); ++b)
            m_bloecke[b].eltern = echteEltern.at(b);
    }

    // Welche Teile zu ihrem Abschnitt gehoeren, und die Abschnitte fuer die
    // Dateiwerte
    m_abschnitte.reserve(m_bloecke.size());
    for (int b = 0; b < m_bloecke.size(); ++b) {
        Block &bl = m_bloecke[b];
        if (!geschlossen(b))
            continue;
        if (bl.art == dateistruktur::BlockTeil && bl.eltern >= 0) {
            const Block &e = m_bloecke.at(bl.eltern);
            bl.zumEltern = (e.art == dateistruktur::BlockAbschnitt || e.art == dateistruktur::BlockTeil)
                           && dateistruktur::teilErlaubt(*dateistruktur::nameRegel(QStringRef(&bl.klein)), e.klein);
        }
        // Einen Block, den kein Datensatz liest, schreibt das Speichern nicht
        // (ein Teil, wo er nicht hingehoert, ist ein Befund)
        if (bl.art == dateistruktur::BlockFremd || bl.ungelesen)
            m_unbekannte = true;
        if (bl.art == dateistruktur::BlockFormular)
            continue;
        Abschnitt a;
        a.name = bl.name;
        a.laenge = bl.laenge;
        a.klein = bl.klein;
        a.eltern = bl.eltern >= 0 ? m_bloecke.at(bl.eltern).abschnitt : -1;
        a.anfang = m_zeilen.at(bl.marke).anfang;
        a.ende = m_zeilen.at(bl.schluss).anfang;
        a.block = b;
        Namen &nm = m_namen[bl.klein];
        if (a.eltern < 0)
            a.vorkommen = nm.oben++;
        else
            a.vorkommen = m_geschwister[qMakePair(a.eltern, bl.klein)]++;
        bl.abschnitt = m_abschnitte.size();
        m_abschnitte.append(a);
    }
    // der erste Abschnitt jedes Namens
    for (auto it = m_namen.cbegin(); it != m_namen.cend(); ++it)
        for (int b = it->erster; b >= 0; b = m_bloecke.at(b).naechster)
            if (m_bloecke.at(b).abschnitt >= 0) {
                m_abschnitte[m_bloecke.at(b).abschnitt].erster = true;
                break;
            }
}

QString Dateistruktur::blockName(int b) const
{
    return m_text.mid(m_bloecke.at(b).name, m_bloecke.at(b).laenge);
}

QString Dateistruktur::pfad(int b) const
{
    QStringList teile;
    for (; b >= 0; b = m_bloecke.at(b).eltern)
        teile.prepend(blockName(b));
    return teile.join(QLatin1Char('/'));
}

int Dateistruktur::oberster(int b) const
{
    while (b >= 0 && m_bloecke.at(b).eltern >= 0)
        b = m_bloecke.at(b).eltern;
    return b;
}

bool Dateistruktur::gehoertZu(int block, int wurzel) const
{
    while (block != wurzel) {
        if (block < 0 || !m_bloecke.at(block).zumEltern)
            return false;
        block = m_bloecke.at(block).eltern;
    }
    return true;
}

QVector<int> Dateistruktur::lesbare(const QString &name) const
{
    // jeder geschlossene Block dieses Namens, den ein Datensatz liest
    QVector<int> liste;
    const auto nm = m_namen.constFind(dateistruktur::klein(QStringRef(&name)));
    if (nm == m_namen.cend())
        return liste;
    for (int b = nm->erster; b >= 0; b = m_bloecke.at(b).naechster) {
        const Block &bl = m_bloecke.at(b);
        if (bl.schluss >= 0 && (bl.art == dateistruktur::BlockKopf || bl.art == dateistruktur::BlockAbschnitt))
            liste.append(b);
    }
    return liste;
}

bool Dateistruktur::vorhanden(const QString &name) const
{
    return !lesbare(name).isEmpty();
}

bool Dateistruktur::hatInhalt(const QString &name) const
{
    const QVector<int> bloecke = lesbare(name);
    if (bloecke.isEmpty())
        return false;
    const Block &bl = m_bloecke.at(bloecke.first());
    for (int i = bl.marke + 1; i < bl.schluss; ++i)
        if (m_zeilen.at(i).art != dateistruktur::ZeileLeer)
            return true;
    return false;
}

void Dateistruktur::blockFolge(int b, QVector<int> &ziel, bool leereAuch, bool mitMarken) const
{
    const Block &bl = m_bloecke.at(b);
    auto inhalt = [&](const Zeile &z) {
        return (z.art == dateistruktur::ZeileWert || z.art == dateistruktur::ZeileText
                || (leereAuch && z.art == dateistruktur::ZeileLeer))
               && (leereAuch || z.laenge > 0);
    };
    // Ein Teil ohne Schlussmarke, den der Datensatz selbst zerlegt (ein Raum
    // im Verbund): er behaelt, was in ihm steht, mit seiner Marke und einer
    // Schlussmarke, wo er endet (vor dem naechsten Block neben ihm, sonst
    // mit dem Block darum oder der Datei)
    QVector<QPair<int, int>> offen;   // lose Teile: Zeile ihres Endes und Block
    auto loserTeil = [&](const Zeile &z) {
        if (z.art != dateistruktur::ZeileLoseMarke)
            return -1;
        const Block &t = m_bloecke.at(z.block);
        if (t.eltern < 0 || !gehoertZu(t.eltern, b) || !teilIn(m_bloecke.at(t.eltern).klein, t.klein))
            return -1;
        return t.schluss == -1 ? m_zeilen.size() : -2 - t.schluss;
    };
    // ein Block, den der Datensatz zerlegt, auch in einem losen Teil
    auto gehoert = [&](int x) {
        if (gehoertZu(x, b))
            return true;
        if (offen.isEmpty())
            return false;
        const Block &teil = m_bloecke.at(offen.last().second);
        while (x >= 0 && m_bloecke.at(x).eltern != teil.eltern && m_bloecke.at(x).zumEltern)
            x = m_bloecke.at(x).eltern;
        return x >= 0 && m_bloecke.at(x).eltern == teil.eltern && teilIn(teil.klein, m_bloecke.at(x).klein);
    };
    // Was sonst hinter einer Marke ohne Schluss steht, gilt nur, wo der
    // Block selbst nichts sagt (der letzte Wert gilt): zuerst
    QVector<int> vorne, zeilen;
    for (int i = bl.marke + 1; i <= bl.schluss; ++i) {
        const Zeile &z = m_zeilen.at(i);
        const bool neben = (z.art == dateistruktur::ZeileAuf || z.art == dateistruktur::ZeileLoseMarke) && z.block >= 0;
        while (!offen.isEmpty()
               && (i >= offen.last().first
                   || (neben && m_bloecke.at(z.block).eltern == m_bloecke.at(offen.last().second).eltern
                       && !teilIn(m_bloecke.at(offen.last().second).klein, m_bloecke.at(z.block).klein))))
            zeilen.append(-1 - offen.takeLast().second);
        if (i == bl.schluss)
            break;
        const int teilEnde = loserTeil(z);
        if (teilEnde >= 0) {
            zeilen.append(i);
            offen.append(qMakePair(teilEnde, z.block));
            continue;
        }
        // eine Kopie eines doppelten Schluessels, die nicht gilt
        if (z.block < 0 || z.verdraengt)
            continue;
        if (z.block == b && z.unklar && !mitMarken && offen.isEmpty()) {
            if (inhalt(z))
                vorne.append(i);
            continue;
        }
        if (inhalt(z)) {
            if (gehoert(z.block))
                zeilen.append(i);
        } else if ((z.art == dateistruktur::ZeileAuf || z.art == dateistruktur::ZeileZu) && z.block != b
                   && gehoert(z.block)) {
            // die Marken der Teile, die der Datensatz zerlegt
            zeilen.append(i);
        }
    }
    ziel << vorne << zeilen;
}

void Dateistruktur::blockZeilen(int b, QStringList &ziel, bool leereAuch, bool mitMarken) const
{
    QVector<int> folge;
    blockFolge(b, folge, leereAuch, mitMarken);
    ziel.reserve(ziel.size() + folge.size());
    for (int i : qAsConst(folge))
        ziel.append(i >= 0 ? m_text.mid(m_zeilen.at(i).anfang, m_zeilen.at(i).laenge)
                           : QStringLiteral("</") + blockName(-1 - i) + QLatin1Char('>'));
}

QStringList Dateistruktur::zeilen(const QString &name) const
{
    QStringList liste;
    for (int b : lesbare(name))
        blockZeilen(b, liste, false, false);
    return liste;
}

QStringList Dateistruktur::zeilen(const QString &name, ZeilenAuswahl auswahl, int *alle) const
{
    QVector<int> folge;
    for (int b : lesbare(name))
        blockFolge(b, folge, false, false);
    if (alle)
        *alle = folge.size();
    // die ergaenzten Schlussmarken als Text, die uebrigen Zeilen im Text
    // der Datei (ohne je Zeile eine Zeichenkette anzulegen)
    QStringList ergaenzt;
    for (int i : qAsConst(folge))
        if (i < 0)
            ergaenzt.append(QStringLiteral("</") + blockName(-1 - i) + QLatin1Char('>'));
    QVector<QStringRef> refs;
    refs.reserve(folge.size());
    int e = 0;
    for (int i : qAsConst(folge))
        refs.append(i >= 0 ? QStringRef(&m_text, m_zeilen.at(i).anfang, m_zeilen.at(i).laenge)
                           : QStringRef(&ergaenzt.at(e++)));
    QStringList liste;
    const QVector<int> genommen = auswahl(refs);
    liste.reserve(genommen.size());
    for (int k : genommen)
        liste.append(refs.at(k).toString());
    return liste;
}

QString Dateistruktur::wert(const QString &name, const QString &schluessel) const
{
    QVector<int> folge;
    for (int b : lesbare(name))
        blockFolge(b, folge, false, false);
    // die letzte Zeile des Schluessels gilt (wie Schluessel::tabelle)
    for (int k = folge.size() - 1; k >= 0; --k) {
        if (folge.at(k) < 0)
            continue;   // eine ergaenzte Schlussmarke
        const Zeile &z = m_zeilen.at(folge.at(k));
        const QStringRef zeile(&m_text, z.anfang, z.laenge);
        const bool mitWert = z.art == dateistruktur::ZeileWert;
        if ((mitWert ? zeile.left(z.x) : zeile) == schluessel)
            return mitWert ? zeile.mid(z.x + 1).trimmed().toString() : QString();
    }
    return QString();
}

QString Dateistruktur::block(const QString &name) const
{
    const QVector<int> bloecke = lesbare(name);
    if (bloecke.isEmpty())
        return QString();
    const int b = bloecke.first();
    const Block &bl = m_bloecke.at(b);
    auto markenText = [this](int i) {
        return m_text.midRef(m_zeilen.at(i).anfang, m_zeilen.at(i).laenge).trimmed().toString();
    };
    // Zeile fuer Zeile in einen Text (ein Block kann Zehntausende Zeilen
    // haben: keine Liste dazwischen)
    QVector<int> folge;
    blockFolge(b, folge, true, true);
    const QString anfang = markenText(bl.marke);
    const QString ende = bl.ohneSchlussmarke ? QStringLiteral("</") + blockName(b) + QLatin1Char('>') : markenText(bl.schluss);
    int laenge = anfang.size() + ende.size() + folge.size() + 1;
    for (int i : qAsConst(folge))
        laenge += i >= 0 ? m_zeilen.at(i).laenge : blockName(-1 - i).size() + 3;
    QString text(laenge, Qt::Uninitialized);
    QChar *ziel = text.data();
    const QChar *quelle = m_text.constData();
    ziel = std::copy(anfang.cbegin(), anfang.cend(), ziel);
    for (int i : qAsConst(folge)) {
        *ziel++ = QLatin1Char('\n');
        if (i >= 0) {
            const Zeile &z = m_zeilen.at(i);
            ziel = std::copy(quelle + z.anfang, quelle + z.anfang + z.laenge, ziel);
        } else {
            const QString schluss = QStringLiteral("</") + blockName(-1 - i) + QLatin1Char('>');
            ziel = std::copy(schluss.cbegin(), schluss.cend(), ziel);
        }
    }
    *ziel++ = QLatin1Char('\n');
    ziel = std::copy(ende.cbegin(), ende.cend(), ziel);
    Q_ASSERT(ziel == text.constData() + text.size());
    return text;
}

QString Dateistruktur::formularDaten() const
{
    QStringList bloecke;
    for (int f : m_formulare) {
        const Block &bl = m_bloecke.at(f);
        QString block = QStringLiteral("<TAFData>\n");
        for (int i = bl.marke + 1; i < bl.schluss; ++i)
            if (m_zeilen.at(i).art == dateistruktur::ZeileFormularZeile) {
                block += m_text.midRef(m_zeilen.at(i).anfang, m_zeilen.at(i).laenge);
                block += QLatin1Char('\n');
            }
        bloecke << block + QStringLiteral("</TAFData>");
    }
    return bloecke.join(QLatin1Char('\n'));
}

QString Dateistruktur::kennung(int i) const
{
    QString k;
    for (; i >= 0; i = m_abschnitte.at(i).eltern) {
        const QString teil = name(i).toString() + QLatin1Char('[') + QString::number(m_abschnitte.at(i).vorkommen)
                             + QLatin1Char(']');
        k = k.isEmpty() ? teil : teil + QLatin1Char('/') + k;
    }
    return k;
}

int Dateistruktur::findeKennung(const QString &kennung) const
{
    int eltern = -1;
    for (const QStringRef &teil : kennung.splitRef(QLatin1Char('/'))) {
        const int klammer = teil.lastIndexOf(QLatin1Char('['));
        if (klammer < 0 || !teil.endsWith(QLatin1Char(']')))
            return -1;
        bool ok = false;
        const int k = teil.mid(klammer + 1, teil.size() - klammer - 2).toInt(&ok);
        const auto nm = m_namen.constFind(dateistruktur::klein(teil.left(klammer)));
        if (!ok || k < 0 || nm == m_namen.cend())
            return -1;
        int gefunden = -1;
        for (int b = nm->erster; b >= 0 && gefunden < 0; b = m_bloecke.at(b).naechster) {
            const int a = m_bloecke.at(b).abschnitt;
            if (a >= 0 && m_abschnitte.at(a).eltern == eltern && m_abschnitte.at(a).vorkommen == k)
                gefunden = a;
        }
        if (gefunden < 0)
            return -1;
        eltern = gefunden;
    }
    return eltern;
}

QStringList Dateistruktur::marken(int i) const
{
    QStringList liste;
    for (; i >= 0; i = m_abschnitte.at(i).eltern)
        liste.prepend(name(i).toString());
    return liste;
}

QVector<Dateistruktur::WertZeile> Dateistruktur::werteZeilen(int i, bool alle) const
{
    QVector<WertZeile> liste;
    const int b = m_abschnitte.at(i).block;
    const Block &bl = m_bloecke.at(b);
    liste.reserve(qMax(0, bl.schluss - bl.marke - 1));
    for (int k = bl.marke + 1; k < bl.schluss; ++k) {
        const Zeile &z = m_zeilen.at(k);
        if (z.block != b || z.unklar || z.art != dateistruktur::ZeileWert || (z.verdraengt && !alle))
            continue;
        // Wert getrimmt wie beim Lesen
        const QStringRef wert = wertGetrimmt(k);
        liste.append({QStringRef(&m_text, z.anfang, z.x), wert.position(), wert.size()});
    }
    return liste;
}

int Dateistruktur::anzahlMitNamen(const QString &name) const
{
    const auto nm = m_namen.constFind(dateistruktur::klein(QStringRef(&name)));
    int n = 0;
    if (nm != m_namen.cend())
        for (int b = nm->erster; b >= 0; b = m_bloecke.at(b).naechster)
            n += m_bloecke.at(b).abschnitt >= 0 ? 1 : 0;
    return n;
}

bool Dateistruktur::wertZeile(int i, QStringRef *schluessel, QStringRef *wert) const
{
    const Zeile &z = m_zeilen.at(i);
    if (z.art != dateistruktur::ZeileWert)
        return false;
    *schluessel = m_text.midRef(z.anfang, z.x);
    *wert = m_text.midRef(z.anfang + z.x + 1, z.laenge - z.x - 1);
    return true;
}

// --- Befunde

template<typename Bauen>
void Dateistruktur::befund(const QString &art, int zeile, Bauen bauen)
{
    // Von vielen Befunden einer Art (eine beschaedigte Datei kann
    // hunderttausend haben) die ersten, wie Konsole und Fehlerliste sie
    // zeigen; dahinter steht am Ende eine Zeile "… und N weitere", die deren
    // Begrenzung als die uebrigen zaehlt
    befundDerArt(artNummer(art), zeile, bauen);
}

int Dateistruktur::artNummer(const QString &art)
{
    int &nr = m_artNamen[art];
    if (nr == 0) {
        m_artZahl.append(0);
        nr = m_artZahl.size();
    }
    return nr - 1;
}

template<typename Bauen>
void Dateistruktur::befundDerArt(int index, int zeile, Bauen bauen)
{
    if (++m_artZahl[index] > Meldung::meldungenJeArt)
        return;
    m_befunde.append(bauen());
    m_artVon.append(index);
    m_stellen.append(stelle(zeile));
}

void Dateistruktur::befundOhneArt(int zeile, const wb::Befund &b)
{
    m_befunde.append(b);
    m_artVon.append(-1);
    m_stellen.append(stelle(zeile));
}

void Dateistruktur::weitereAbschliessen()
{
    bool noetig = false;
    for (int n : qAsConst(m_artZahl))
        noetig = noetig || n > Meldung::meldungenJeArt;
    if (!noetig)
        return;
    QVector<int> gezeigt(m_artZahl.size(), 0);
    QVector<wb::Befund> alle;
    alle.reserve(m_befunde.size() + m_artZahl.size());
    for (int i = 0; i < m_befunde.size(); ++i) {
        alle.append(m_befunde.at(i));
        const int art = m_artVon.value(i, -1);
        if (art < 0 || ++gezeigt[art] != Meldung::meldungenJeArt || m_artZahl.at(art) <= Meldung::meldungenJeArt)
            continue;
        wb::Befund w = m_befunde.at(i);
        w.schluessel.clear();
        w.kennung.clear();
        w.meldung = QCoreApplication::translate("Meldung", "… und %1 weitere").arg(m_artZahl.at(art) - Meldung::meldungenJeArt);
        alle.append(w);
    }
    m_befunde = alle;
}

void Dateistruktur::befundeBilden(const QString &roh)
{
    // Je Art des Schadens ein Schritt; jeder legt seine Befunde mit ihrer
    // Zeile an, zuletzt stehen alle in der Folge der Datei
    steuerzeichenBefunde(roh);
    formularBefunde();
    zweimalBefunde();
    verschachteltBefunde();
    abgeschnittenBefund();
    ohneSchlussBefunde();
    anzahlBefunde();
    markenInWertenPruefen();
    doppelteSchluesselBefunde();
    befundeOrdnen();
    weitereAbschliessen();
}

int Dateistruktur::gepruefteZeilen() const
{
    // Nach einer zu tiefen Marke ist der Rest nicht mehr sicher einem
    // Abschnitt zuzuordnen
    return m_zuTief >= 0 ? m_zuTief + 1 : m_zeilen.size();
}

QString Dateistruktur::obenName(int b) const
{
    return b >= 0 ? blockName(oberster(b)) : QString();
}

QString Dateistruktur::pfadOffen(int b) const
{
    // der Pfad des Blocks darum und sein Name
    const QString oben = pfad(m_bloecke.at(b).eltern);
    return oben.isEmpty() ? blockName(b) : oben + QLatin1Char('/') + blockName(b);
}

namespace {

int nummerVon(const QString &name)
{
    return qMax(0, wb::nummerAmEnde(name));
}

} // namespace

void Dateistruktur::steuerzeichenBefunde(const QString &roh)
{
    // Gelesen wurde ohne Steuerzeichen: je Zeile mit einem ein Befund (die
    // ersten), die uebrigen zaehlt einer am Ende
    if (m_text.size() == roh.size() && m_text.constData() == roh.constData())
        return;
    m_rang = RangSteuerzeichen;
    int rohVon = 0;
    int zeilen = 0;
    const int n = gepruefteZeilen();
    for (int i = 0; i < n; ++i) {
        int ende = roh.indexOf(QLatin1Char('\n'), rohVon);
        if (ende < 0)
            ende = roh.size();
        const QStringRef rohZeile = roh.midRef(rohVon, ende - rohVon);
        rohVon = ende + 1;
        if (wb::steuerzeichenStelle(rohZeile) < 0 || ++zeilen > steuerzeichenEinzeln)
            continue;
        // die Marke eines obersten Abschnitts gehoert zu ihm
        const int b = m_zeilen.at(i).block;
        const QString oben = obenName(b);
        befundOhneArt(i, {oben, nummerVon(oben), b >= 0 ? pfad(b) : oben, QString(),
                          wb::steuerzeichenMeldung(rohZeile, i + 1), QString(), false});
    }
    if (zeilen > steuerzeichenEinzeln)
        befundOhneArt(m_zeilen.size() + 1,
                      {QString(), 0, QString(), QString(),
                       QCoreApplication::translate("Wertebereich",
                                                   "Die Datei ist beschädigt: %1 weitere Zeilen enthalten "
                                                   "Steuerzeichen.")
                           .arg(zeilen - steuerzeichenEinzeln),
                       QString(), false});
}

void Dateistruktur::formularBefunde()
{
    // Eine Formularmarke ohne Schlussmarke: bis zur naechsten Marke oder bis
    // zum Ende der Datei (dann ist sie abgeschnitten)
    if (!m_loseFormulare)
        return;
    m_rang = RangFormular;
    const int n = gepruefteZeilen();
    for (int i = 0; i < n; ++i) {
        const Zeile &z = m_zeilen.at(i);
        if (z.art != dateistruktur::ZeileLoseFormular)
            continue;
        if (z.y == 1) {
            int letzte = m_zeilen.size() - 1;
            while (letzte > i && m_zeilen.at(letzte).art == dateistruktur::ZeileLeer)
                --letzte;
            befund(QStringLiteral("Formular abgeschnitten"), i, [&] {
                return wb::Befund{QStringLiteral("TAFData"), 0, QStringLiteral("TAFData"), QString(),
                                  wb::abgeschnittenMeldung(QStringLiteral("TAFData"), letzte + 1), QString(), false};
            });
        } else {
            befund(QStringLiteral("Formular ohne Schluss"), i, [&] {
                return wb::Befund{QStringLiteral("TAFData"), 0, QStringLiteral("TAFData"), QString(),
                                  QCoreApplication::translate("Projekt",
                                                              "Die Datei ist beschädigt: der Abschnitt »TAFData« "
                                                              "(Technische Angaben, Zeile %1) hat keine "
                                                              "Schlussmarke; die Zeilen danach sind nicht als "
                                                              "Formulardaten gelesen.")
                                      .arg(i + 1),
                                  QString(), false};
            });
        }
    }
}

void Dateistruktur::zweimalBefunde()
{
    // Oberste Abschnitte stehen je einmal in der Datei (der Leser suchte sie
    // in jeder Tiefe und vermengte beide), ebenso die Schichtgruppen der
    // Anbauwand; ein Block, den sein Abschnitt einmal liest, steht darin
    // einmal (der Leser naehme den ersten oder vermengte beide)
    m_rang = RangZweimal;
    const int n = gepruefteZeilen();
    QHash<QPair<int, QString>, int> einmal;   // (Eltern, klein) -> wie oft
    for (int b = 0; b < m_bloecke.size() && m_bloecke.at(b).marke < n; ++b) {
        const Block &bl = m_bloecke.at(b);
        const int zeile = bl.marke;
        const bool lose = m_zeilen.at(zeile).art == dateistruktur::ZeileLoseMarke;
        const bool schichten = bl.art == dateistruktur::BlockTeil && bl.klein.endsWith(QLatin1String("schichten"));
        const bool ueberall = bl.art == dateistruktur::BlockAbschnitt || bl.art == dateistruktur::BlockKopf || schichten;
        if (ueberall && bl.nr == 1)
            befund(QStringLiteral("zweimal ") + bl.klein, zeile, [&] {
                const QString name = blockName(b);
                const QString abschnitt = schichten ? QStringLiteral("AnbauWand") : name;
                return wb::Befund{abschnitt, nummerVon(abschnitt), lose ? pfadOffen(b) : pfad(b), QString(),
                                  dateistruktur::zweimalMeldung(name, zeile + 1), QString(), false};
            });
        if (lose || ueberall || bl.eltern < 0 || !bl.zumEltern || !dateistruktur::einmalGelesen(bl.klein)
            || ++einmal[qMakePair(bl.eltern, bl.klein)] != 2)
            continue;
        befund(QStringLiteral("zweimal ") + bl.klein, zeile, [&] {
            const QString oben = obenName(b);
            return wb::Befund{oben, nummerVon(oben), pfad(b), QString(), dateistruktur::zweimalMeldung(blockName(b), zeile + 1),
                              QString(), false};
        });
    }
}

void Dateistruktur::verschachteltBefunde()
{
    // Ein Block, wo er nicht hingehoert: sein Datensatz liest ihn nicht (ein
    // Teil) oder nur ihn (ein Abschnitt), nie der Block darum seine Werte;
    // in einem Block ohne Schlussmarke nennt dessen Befund den Schaden
    m_rang = RangVerschachtelt;
    const int n = gepruefteZeilen();
    for (int b = 0; b < m_bloecke.size() && m_bloecke.at(b).marke < n; ++b) {
        const Block &bl = m_bloecke.at(b);
        if (m_zeilen.at(bl.marke).art == dateistruktur::ZeileLoseMarke || bl.offenIn)
            continue;
        const int e = bl.eltern;
        bool amPlatz = true;
        if (bl.art == dateistruktur::BlockKopf)
            amPlatz = e < 0;
        else if (bl.art == dateistruktur::BlockAbschnitt || bl.art == dateistruktur::BlockFormular)
            amPlatz = e < 0 || (m_bloecke.at(e).art == dateistruktur::BlockKopf && m_bloecke.at(e).eltern < 0);
        else if (bl.art == dateistruktur::BlockTeil)
            amPlatz = bl.zumEltern;
        if (amPlatz)
            continue;
        const int nr = bl.marke + 1;
        befund(QStringLiteral("verschachtelt ") + bl.klein, bl.marke, [&] {
            const QString name = blockName(b);
            QString abschnitt;
            for (int o = e; o >= 0 && abschnitt.isEmpty(); o = m_bloecke.at(o).eltern)
                if (m_bloecke.at(o).art == dateistruktur::BlockAbschnitt)
                    abschnitt = blockName(o);
            if (bl.art == dateistruktur::BlockTeil)
                abschnitt = dateistruktur::teilVon(*dateistruktur::nameRegel(QStringRef(&bl.klein)));
            if (abschnitt.isEmpty())
                abschnitt = bl.art == dateistruktur::BlockKopf ? QStringLiteral("Projekt") : name;
            const QString meldung =
                e >= 0 ? dateistruktur::tr("Die Datei ist beschädigt: der Abschnitt »%1« (Zeile %2) steht im "
                                           "Abschnitt »%3« (Zeile %4), wo er nicht hingehört.")
                             .arg(wb::zitat(name))
                             .arg(nr)
                             .arg(wb::zitat(blockName(e)))
                             .arg(m_bloecke.at(e).marke + 1)
                       : dateistruktur::tr("Die Datei ist beschädigt: der Abschnitt »%1« (Zeile %2) steht "
                                           "außerhalb des Abschnitts »%3«, zu dem er gehört.")
                             .arg(wb::zitat(name))
                             .arg(nr)
                             .arg(abschnitt);
            return wb::Befund{abschnitt, nummerVon(abschnitt), pfad(b), QString(), meldung, QString(), false};
        });
    }
    // Tiefer als wb::maxTiefe hat keine Projektdatei Abschnitte
    if (m_zuTief >= 0) {
        const Zeile &z = m_zeilen.at(m_zuTief);
        befund(QStringLiteral("zu tief"), m_zuTief, [&] {
            const QString oben = obenName(z.block);
            return wb::Befund{oben, nummerVon(oben), z.block >= 0 ? pfad(oberster(z.block)) : QString(), QString(),
                              QCoreApplication::translate("Wertebereich",
                                                          "Die Datei ist beschädigt: in Zeile %1 beginnt der "
                                                          "Abschnitt »%2« in der Tiefe %3 (Abschnitte einer "
                                                          "Projektdatei sind höchstens %4 Ebenen tief "
                                                          "verschachtelt).")
                                  .arg(m_zuTief + 1)
                                  .arg(wb::zitat(m_text.mid(z.x, z.y)))
                                  .arg(wb::maxTiefe + 1)
                                  .arg(wb::maxTiefe),
                              QString(), false};
        });
    }
}

void Dateistruktur::abgeschnittenBefund()
{
    // Die Datei hoert in einem Abschnitt auf (nach ihrer letzten Zeile
    // schliesst kein oberster Abschnitt mehr): sie ist abgeschnitten, nicht
    // nur ohne Schlussmarke. Genannt wird der innerste oberste Abschnitt.
    if (m_zuTief >= 0 || !m_loseMarken)
        return;
    QVector<int> offenAmEnde;
    for (int b = 0; b < m_bloecke.size(); ++b)
        if (m_bloecke.at(b).schluss == -1)
            offenAmEnde.append(b);
    if (offenAmEnde.isEmpty())
        return;
    // die letzte Zeile mit Inhalt (ohne Formulardaten)
    int letzte = m_zeilen.size() - 1;
    while (letzte >= 0
           && (m_zeilen.at(letzte).art == dateistruktur::ZeileLeer
               || m_zeilen.at(letzte).art >= dateistruktur::ZeileFormularAuf))
        --letzte;
    if (letzte >= 0) {
        const Zeile &z = m_zeilen.at(letzte);
        if (z.art == dateistruktur::ZeileZu
            && (m_bloecke.at(z.block).art == dateistruktur::BlockAbschnitt
                || m_bloecke.at(z.block).art == dateistruktur::BlockKopf))
            return;
        if (z.art == dateistruktur::ZeileLoseSchluss && dateistruktur::obersterName(m_text.midRef(z.x, z.y)))
            return;
    }
    int k = offenAmEnde.size() - 1;
    while (k > 0 && m_bloecke.at(offenAmEnde.at(k)).art != dateistruktur::BlockAbschnitt
           && m_bloecke.at(offenAmEnde.at(k)).art != dateistruktur::BlockKopf)
        --k;
    m_abgeschnitten = true;
    m_rang = RangAbschnitt;
    befund(QStringLiteral("abgeschnitten"), m_zeilen.size(), [&] {
        const QString aussen = blockName(offenAmEnde.first());
        return wb::Befund{aussen, nummerVon(aussen), pfadOffen(offenAmEnde.at(k)), QString(),
                          wb::abgeschnittenMeldung(blockName(offenAmEnde.at(k)), letzte + 1), QString(), false};
    });
}

void Dateistruktur::ohneSchlussBefunde()
{
    // Ein Block ohne Schlussmarke (genannt, wo ihn eine andere beendet oder,
    // ist die Datei nicht abgeschnitten, an ihrem Ende) und eine
    // Schlussmarke ohne ihren Block
    if (!m_loseMarken)
        return;
    m_rang = RangOhneSchluss;
    const int n = gepruefteZeilen();
    auto ohneSchluss = [&](int b, int zeile) {
        befund(QStringLiteral("ohne Schluss ") + m_bloecke.at(b).klein, zeile, [&] {
            const int o = oberster(m_bloecke.at(b).eltern);
            const QString oben = o >= 0 ? blockName(o) : blockName(b);
            return wb::Befund{oben, nummerVon(oben), pfadOffen(b), QString(),
                              dateistruktur::ohneSchlussMeldung(blockName(b), m_bloecke.at(b).marke + 1), QString(),
                              false};
        });
    };
    // die eine andere beendet, nach deren Zeile
    QVector<QPair<int, int>> beendet;
    for (int b = 0; b < m_bloecke.size(); ++b) {
        const Block &bl = m_bloecke.at(b);
        if (bl.schluss <= -2 && -2 - bl.schluss < n)
            beendet.append(qMakePair(-2 - bl.schluss, b));
        else if (bl.ohneSchlussmarke && bl.schluss < n)
            beendet.append(qMakePair(bl.schluss, b));
    }
    std::stable_sort(beendet.begin(), beendet.end(),
                     [](const QPair<int, int> &x, const QPair<int, int> &y) { return x.first < y.first; });
    for (const QPair<int, int> &e : qAsConst(beendet))
        ohneSchluss(e.second, e.first);
    // Eine Schlussmarke ohne ihren Abschnitt: der Leser nahm die letzte
    // Schlussmarke eines Namens als Ende seines Blocks
    for (int i = 0; i < n; ++i) {
        const Zeile &z = m_zeilen.at(i);
        if (z.art != dateistruktur::ZeileLoseSchluss)
            continue;
        befund(QStringLiteral("lose Schlussmarke ") + dateistruktur::klein(m_text.midRef(z.x, z.y)), i, [&] {
            const QString name = m_text.mid(z.x, z.y);
            const QString oben = z.block >= 0 ? obenName(z.block) : name;
            return wb::Befund{oben, 0, z.block >= 0 ? pfad(z.block) : name, QString(),
                              QCoreApplication::translate("Wertebereich",
                                                          "Die Datei ist beschädigt: in Zeile %1 steht eine "
                                                          "Schlussmarke des Abschnitts »%2«, der dort nicht "
                                                          "offen ist.")
                                  .arg(i + 1)
                                  .arg(wb::zitat(name)),
                              QString(), false};
        });
    }
    // am Ende der Datei noch offen, ohne dass sie dort abgeschnitten ist
    if (m_zuTief < 0 && !m_abgeschnitten)
        for (int b = 0; b < m_bloecke.size(); ++b)
            if (m_bloecke.at(b).schluss == -1)
                ohneSchluss(b, m_zeilen.size());
}

void Dateistruktur::anzahlBefunde()
{
    // Die Raeume eines Luftverbunds: der erste, dann so viele, wie er
    // Nebenraeume nennt; genannt an der Schlussmarke des Luftverbunds
    m_rang = RangAnzahl;
    const int n = gepruefteZeilen();
    QHash<int, QVector<int>> raeume;
    const auto vlRaum = m_namen.constFind(QStringLiteral("vlraum"));
    for (int r = vlRaum != m_namen.cend() ? vlRaum->erster : -1; r >= 0; r = m_bloecke.at(r).naechster)
        if (m_bloecke.at(r).zumEltern)
            raeume[m_bloecke.at(r).eltern].append(r);
    QVector<QPair<int, int>> verbuende;   // (Zeile der Schlussmarke, Block)
    for (auto it = raeume.cbegin(); it != raeume.cend(); ++it)
        if (m_bloecke.at(it.key()).schluss < n)
            verbuende.append(qMakePair(m_bloecke.at(it.key()).schluss, it.key()));
    std::sort(verbuende.begin(), verbuende.end());
    for (const QPair<int, int> &v : qAsConst(verbuende)) {
        const int b = v.second;
        QVector<int> raumZeilen, raumKinder;
        for (int r : raeume.value(b)) {
            raumZeilen.append(m_bloecke.at(r).marke + 1);
            raumKinder.append(nebenraeume(r));
        }
        int fehlen = 0;
        int ersterOhne = -1;
        const int gelesen = dateistruktur::raeumeGelesen(raumKinder, &fehlen, &ersterOhne);
        const QString oben = obenName(b);
        if (fehlen > 0)
            befund(QStringLiteral("Raeume fehlen"), v.first, [&] {
                return wb::Befund{oben, nummerVon(oben), pfad(b) + QStringLiteral("/VLRaum"), QString(),
                                  QCoreApplication::translate("Wertebereich",
                                                              "Die Räume nennen mehr Nebenräume (»AnzahlNB«), als "
                                                              "die Datei aufführt: es fehlen %1 (zuerst beim Raum "
                                                              "in Zeile %2).")
                                      .arg(fehlen)
                                      .arg(raumZeilen.at(ersterOhne)),
                                  QString(), false};
            });
        if (gelesen >= 0 && gelesen < raumZeilen.size())
            befund(QStringLiteral("Raum mehr"), v.first, [&] {
                // ein Raumblock, den kein Raum davor als Nebenraum nennt
                const QString name = QStringLiteral("VLRaum");
                return wb::Befund{oben, nummerVon(oben), pfad(b) + QLatin1Char('/') + name, QString(),
                                  gelesen == 1 ? dateistruktur::zweimalMeldung(name, raumZeilen.at(1))
                                               : QCoreApplication::translate("Wertebereich",
                                                                             "Der Abschnitt »%1« in Zeile %2 ist "
                                                                             "ein Raum mehr, als die Räume davor "
                                                                             "als Nebenräume nennen (»AnzahlNB«); "
                                                                             "welcher gilt, ist nicht eindeutig.")
                                                     .arg(name)
                                                     .arg(raumZeilen.at(gelesen)),
                                  QString(), false};
            });
    }
}

int Dateistruktur::nebenraeume(int raum) const
{
    // "AnzahlNB" des Raumblocks, wie der Leser ihn nimmt (die erste Zeile)
    const Block &bl = m_bloecke.at(raum);
    for (int k = bl.marke + 1; k < bl.schluss; ++k) {
        const Zeile &w = m_zeilen.at(k);
        if (w.block == raum && !w.unklar && w.art == dateistruktur::ZeileWert
            && m_text.midRef(w.anfang, w.x) == QLatin1String("AnzahlNB"))
            return qBound(0, Schluessel::ganzzahlAusText(m_text.mid(w.anfang + w.x + 1, w.laenge - w.x - 1).trimmed()),
                          Luftverbund::maxRaeume);
    }
    return 0;
}

void Dateistruktur::markenInWertenPruefen()
{
    // Steht der Name einer Marke auch in einem Wert, saehe der Leser eines
    // Blocks, der seine Teile selbst zerlegt, andere Grenzen
    const int n = gepruefteZeilen();
    QSet<QString> inWerten;   // klein: Namen in spitzen Klammern in Werten
    // (nur Zeilen mit einem "<": das naechste im Text, ohne jede Zeile zu durchsuchen)
    int naechstes = m_text.indexOf(QLatin1Char('<'));
    for (int i = 0; i < n && naechstes >= 0; ++i) {
        const Zeile &z = m_zeilen.at(i);
        if (z.anfang + z.laenge <= naechstes)
            continue;
        naechstes = m_text.indexOf(QLatin1Char('<'), z.anfang + z.laenge);
        if ((z.art != dateistruktur::ZeileWert && z.art != dateistruktur::ZeileText) || i == m_zuTief)
            continue;
        const QStringRef zeile = m_text.midRef(z.anfang, z.laenge);
        for (int a = zeile.indexOf(QLatin1Char('<')); a >= 0; a = zeile.indexOf(QLatin1Char('<'), a + 1)) {
            const int e = zeile.indexOf(QLatin1Char('>'), a + 1);
            if (e < 0)
                break;
            const QStringRef name = zeile.mid(a + 1, e - a - 1);
            inWerten.insert(dateistruktur::klein(name.startsWith(QLatin1Char('/')) ? name.mid(1) : name));
        }
    }
    for (const QString &name : qAsConst(inWerten))
        if (m_namen.contains(name))
            m_eindeutig = false;
}

void Dateistruktur::doppelteSchluesselBefunde()
{
    // Ein Schluessel zweimal in einem Block, mit verschiedenen Werten. Sieht
    // der Leser die Abschnitte anders, als ihre Zeilen es zeigen, ist eine
    // doppelte Zeile nicht sicher eine des Abschnitts, den der Datensatz
    // liest: sie zaehlt dann nicht (das Speichern koennte sie auch nicht wie
    // gelesen zurueckschreiben)
    if (!m_eindeutig)
        return;
    m_rang = RangDoppelt;
    const int n = gepruefteZeilen();
    auto schluesselVon = [this](int i) { return QStringRef(&m_text, m_zeilen.at(i).anfang, m_zeilen.at(i).x); };
    auto zaehlt = [this](const Zeile &z) {
        // (die Formulardaten: jede Zeile mit "=" hinter ihrem Schluessel)
        return (z.art == dateistruktur::ZeileWert && z.block >= 0 && !z.unklar
                && m_bloecke.at(z.block).art != dateistruktur::BlockFormular)
               || (z.art == dateistruktur::ZeileFormularZeile && z.x > 0);
    };
    // Die Formulare lesen alle Bloecke "<TAFData>" als einen (Projekt::tafDaten)
    auto blockVon = [this](const Zeile &z) {
        return z.art == dateistruktur::ZeileFormularZeile ? m_formulare.first() : z.block;
    };
    // Je (Block, Schluessel) die Zeile seiner ersten und seiner letzten
    // Kopie, gefunden ueber eine Streutabelle mit offener Adressierung: eine
    // Datei kann hunderttausend Zeilen haben, nichts wird je Zeile angelegt
    struct Kopie
    {
        int erste;
        int letzte;
        bool entschieden;   // gemeldet, oder er darf mehrmals dastehen
    };
    QVector<Kopie> kopien;
    // (hoechstens halb voll: doppelt so gross wie Zeilen, ohne sie vorher zu zaehlen)
    int bits = 4;
    while ((1 << bits) < 2 * n)
        ++bits;
    const int groesse = 1 << bits;
    QVector<int> tafelSpeicher(groesse, -1);   // Index in kopien, -1 frei
    int *const tafel = tafelSpeicher.data();
    const Zeile *const zeilenDaten = m_zeilen.constData();
    const QChar *const text = m_text.constData();
    QVector<int> gemeldet;             // Index in kopien
    QString schluesselText;            // Puffer fuer den Schluessel eines Befunds
    // je Block, was jeder seiner Befunde braucht (die Schluessel eines
    // Blocks stehen beieinander)
    int pfadBlock = -1;
    QString blockPfad, name;
    QStringList marken;
    int artNr = -1;
    std::unique_ptr<wb::DoppeltErlaubt> erlaubt;
    for (int i = 0; i < n; ++i) {
        const Zeile &z = zeilenDaten[i];
        if (!zaehlt(z))
            continue;
        const int b = blockVon(z);
        const QChar *sz = text + z.anfang;
        // (die oberen Bits des Produkts: aehnliche Schluessel streuen weit)
        uint h = uint(b);
        for (int c = 0; c < z.x; ++c)
            h = h * 31u + sz[c].unicode();
        int stelle = int((h * 0x9E3779B1u) >> (32 - bits));
        while (tafel[stelle] >= 0) {
            const Zeile &ze = zeilenDaten[kopien.at(tafel[stelle]).erste];
            if (blockVon(ze) == b && ze.x == z.x && std::equal(sz, sz + z.x, text + ze.anfang))
                break;
            stelle = (stelle + 1) & (groesse - 1);
        }
        if (tafel[stelle] < 0) {
            tafel[stelle] = kopien.size();
            kopien.append({i, i, false});
            continue;
        }
        const int k = tafel[stelle];
        if (m_vorige.isEmpty())
            m_vorige.fill(-1, n);
        Kopie &kopie = kopien.data()[k];
        m_vorige.data()[i] = kopie.letzte;
        kopie.letzte = i;
        if (kopie.entschieden)
            continue;
        const QStringRef wert = wertGetrimmt(i), ersterWert = wertGetrimmt(kopie.erste);
        if (wert.size() == ersterWert.size() && std::equal(wert.cbegin(), wert.cend(), ersterWert.cbegin()))
            continue;
        kopie.entschieden = true;
        const QStringRef schluessel = schluesselVon(i);
        const bool formular = m_bloecke.at(b).art == dateistruktur::BlockFormular;
        if (b != pfadBlock) {
            pfadBlock = b;
            // (die Formulardaten sind ein Abschnitt fuer sich, wo sie auch stehen)
            blockPfad = formular ? QStringLiteral("TAFData") : pfad(b);
            marken = blockPfad.split(QLatin1Char('/'));
            name = formular ? blockPfad : blockName(b);
            artNr = artNummer(QStringLiteral("doppelt ") + blockPfad);
            erlaubt.reset(new wb::DoppeltErlaubt(name));
        }
        if ((*erlaubt)(schluessel))
            continue;
        gemeldet.append(k);
        const int erste = kopien.at(k).erste;
        const Block &bl = m_bloecke.at(b);
        // (von vielen Schluesseln eines Blocks die ersten)
        befundDerArt(artNr, i, [&] {
            schluesselText = schluessel.toString();
            const QVector<const Wertebereich *> zeilen = wb::zeilenFuer(marken, schluesselText);
            const QString feld = zeilen.isEmpty() ? QStringLiteral("»%1«").arg(wb::zitat(schluesselText))
                                                  : QStringLiteral("%1 (»%2«)").arg(zeilen.first()->feldName(),
                                                                                    wb::zitat(schluesselText));
            const QString oben = formular ? blockPfad : obenName(b);
            wb::Befund d{oben, nummerVon(oben), blockPfad, schluesselText,
                         QCoreApplication::translate("Wertebereich",
                                                     "%1 steht im Abschnitt »%2« zweimal, mit verschiedenen "
                                                     "Werten (»%3« in Zeile %4 und »%5« in Zeile %6); welcher "
                                                     "gilt, ist nicht eindeutig.")
                             .arg(feld, wb::zitat(name), wb::zitat(wertGetrimmt(erste).toString()))
                             .arg(erste + 1)
                             .arg(wb::zitat(wert.toString()))
                             .arg(i + 1),
                         QString(), false};
            if (!formular)
                d.kennung = kennung(bl.abschnitt);
            return d;
        });
        if (!formular && (m_doppelte.isEmpty() || m_doppelte.last() != bl.abschnitt))
            m_doppelte.append(bl.abschnitt);
    }
    // Der Leser nimmt die letzte Kopie, die ihr Wertebereich zulaesst (sonst
    // die letzte), und nur sie (eine Datei kann Zehntausende haben)
    pfadBlock = -1;
    m_doppelteSchluessel.reserve(gemeldet.size());
    for (int k : qAsConst(gemeldet)) {
        const int letzte = kopien.at(k).letzte;
        const int b = blockVon(m_zeilen.at(letzte));
        // die Formulare nehmen die letzte Kopie, wie sie dasteht
        if (m_bloecke.at(b).art == dateistruktur::BlockFormular) {
            m_formularDoppelte.append({b, letzte});
            continue;
        }
        if (b != pfadBlock) {
            pfadBlock = b;
            marken = pfad(b).split(QLatin1Char('/'));
        }
        m_doppelteSchluessel.append({b, letzte});
        // (ein Schluessel ohne Zeile der Tabelle: jeder Text gilt)
        QVector<const Wertebereich *> bereiche;
        if (wb::vielleichtInTabelle(schluesselVon(letzte))) {
            schluesselText.resize(0);
            schluesselText.append(schluesselVon(letzte));
            bereiche = wb::zeilenFuer(marken, schluesselText);
        }
        int gilt = letzte;
        while (gilt >= 0 && !wb::textGiltFuer(bereiche, wertGetrimmt(gilt)))
            gilt = m_vorige.at(gilt);
        if (gilt < 0)
            gilt = letzte;
        for (int i = letzte; i >= 0; i = m_vorige.at(i))
            m_zeilen[i].verdraengt = i != gilt;
    }
}

QVector<Dateistruktur::Kopien> Dateistruktur::doppelteKopien() const
{
    return kopienVon(m_doppelteSchluessel);
}

QVector<Dateistruktur::Kopien> Dateistruktur::formularKopien() const
{
    return kopienVon(m_formularDoppelte);
}

QVector<Dateistruktur::Kopien> Dateistruktur::kopienVon(const QVector<Doppelt> &doppelte) const
{
    QVector<Kopien> liste(doppelte.size());
    for (int j = 0; j < liste.size(); ++j)
        kopieVon(doppelte.at(j), liste[j]);
    return liste;
}

void Dateistruktur::kopieVon(const Doppelt &d, Kopien &kopien) const
{
    // die Kopien des Schluessels, von der letzten her verkettet
    int anzahl = 0;
    for (int i = d.letzte; i >= 0; i = m_vorige.at(i))
        ++anzahl;
    const Zeile &letzte = m_zeilen.at(d.letzte);
    kopien.abschnitt = m_bloecke.at(d.block).abschnitt;
    kopien.schluessel = QString(m_text.constData() + letzte.anfang, letzte.x);
    kopien.zeilen.resize(anzahl);
    kopien.werte.resize(anzahl);
    kopien.gilt = -1;
    for (int i = d.letzte, nr = anzahl - 1; i >= 0; i = m_vorige.at(i), --nr) {
        const Zeile &z = m_zeilen.at(i);
        if (kopien.gilt < 0 && !z.verdraengt)
            kopien.gilt = nr;
        kopien.zeilen[nr] = i + 1;
        kopien.werte[nr] = wertGetrimmt(i);
    }
}

void Dateistruktur::befundeOrdnen()
{
    // in der Folge der Datei, in einer Zeile in der Folge der Schritte
    if (std::is_sorted(m_stellen.cbegin(), m_stellen.cend()))
        return;
    QVector<int> folge(m_befunde.size());
    for (int i = 0; i < folge.size(); ++i)
        folge[i] = i;
    std::stable_sort(folge.begin(), folge.end(), [this](int x, int y) { return m_stellen.at(x) < m_stellen.at(y); });
    QVector<wb::Befund> befunde;
    QVector<int> artVon;
    QVector<qint64> stellen;
    befunde.reserve(folge.size());
    artVon.reserve(folge.size());
    stellen.reserve(folge.size());
    for (int i : qAsConst(folge)) {
        befunde.append(m_befunde.at(i));
        artVon.append(m_artVon.at(i));
        stellen.append(m_stellen.at(i));
    }
    m_befunde.swap(befunde);
    m_artVon.swap(artVon);
    m_stellen.swap(stellen);
}

QVector<wb::Befund> Dateistruktur::fehlendePruefen(const Bedarf &bedarf) const
{
    // Endet die Datei mitten in einem Block, sagt das sein Befund ("was
    // danach stand, fehlt"), und die Frage vor dem Speichern nennt jeden
    // Datensatz, der danach fehlt
    if (m_abgeschnitten)
        return {};
    return fehlendeBefunde(bedarf);
}

QStringList Dateistruktur::fehlendeAbschnitte(const Bedarf &bedarf) const
{
    QStringList namen;
    for (const wb::Befund &b : fehlendeBefunde(bedarf))
        namen << b.abschnitt;
    return namen;
}

bool Dateistruktur::markeDa(const QString &name) const
{
    if (name.compare(QLatin1String("TAFData"), Qt::CaseInsensitive) == 0)
        return !m_formulare.isEmpty() || m_loseFormulare;
    return m_namen.contains(dateistruktur::klein(QStringRef(&name)));
}

QString Dateistruktur::endeVorVorgaben(const Bedarf &bedarf, QStringList *aufVorgaben) const
{
    aufVorgaben->clear();
    // (endet sie in einem Block oder in den Formulardaten, sagt das ein Befund)
    if (m_abgeschnitten || m_zuTief >= 0 || m_formularAbgeschnitten || bedarf.version < alleAbschnitteAb
        || bedarf.geschrieben.isEmpty() || !fehlendeBefunde(bedarf).isEmpty())
        return QString();
    // der letzte oberste Abschnitt der Datei, den das Speichern schreibt
    int letzter = -1;
    int b = m_bloecke.size() - 1;
    for (; b >= 0 && letzter < 0; --b) {
        const Block &bl = m_bloecke.at(b);
        if (bl.eltern < 0 && bl.schluss >= 0)
            for (int k = 0; k < bedarf.geschrieben.size() && letzter < 0; ++k)
                if (bedarf.geschrieben.at(k).compare(bl.klein, Qt::CaseInsensitive) == 0)
                    letzter = k;
    }
    if (letzter < 0)
        return QString();
    // was das Speichern dahinter schreibt und ihr fehlt; ein Block, den die
    // Rechnung eines Projekts anderer Art braucht (die Zuege, die Schaechte
    // eines Luft-Abgas-Systems), ist fuer dieses keine Angabe
    for (int k = letzter + 1; k < bedarf.geschrieben.size(); ++k) {
        const QString &name = bedarf.geschrieben.at(k);
        if (!markeDa(name) && !dateistruktur::rechnungsBlock(name))
            *aufVorgaben << name;
    }
    return aufVorgaben->isEmpty() ? QString() : blockName(b + 1);
}

QVector<wb::Befund> Dateistruktur::fehlendeBefunde(const Bedarf &bedarf) const
{
    QVector<wb::Befund> fehlend;
    auto brauche = [&](const QString &name) {
        if (vorhanden(name))
            return;
        // eine Marke ohne Schlussmarke nennt schon ihr eigener Befund
        const auto nm = m_namen.constFind(dateistruktur::klein(QStringRef(&name)));
        if (nm != m_namen.cend())
            for (int b = nm->erster; b >= 0; b = m_bloecke.at(b).naechster)
                if (m_bloecke.at(b).schluss < 0)
                    return;
        wb::Befund f{name, qMax(0, wb::nummerAmEnde(name)), name, QString(),
                     dateistruktur::tr("Die Datei ist beschädigt: der Abschnitt »%1« fehlt (%2); ohne ihn ist das "
                                       "Projekt nicht zu rechnen.")
                         .arg(name, dateistruktur::wasFehlt(name)),
                     QString(), false};
        f.abschnittFehlt = true;
        fehlend.append(f);
    };
    // Die Abschnitte, die die Anzahlen nennen, in jeder Fassung
    for (int i = 0; i < bedarf.anzVS; ++i)
        brauche(QStringLiteral("VS%1").arg(i));
    for (int i = 0; i < bedarf.anzSch; ++i)
        brauche(QStringLiteral("SCH%1").arg(i));
    if (bedarf.schornsteinBauart == 1)
        for (int i = 0; i < bedarf.anzER; ++i)
            brauche(QStringLiteral("SCHER%1").arg(i));
    // Aeltere Dateien ordnen das Uebrige anders (ihre Zuege, Feuerraeume und
    // Zuluftleitungen setzt das Lesen um)
    if (bedarf.version < 500)
        return fehlend;
    // Was das Speichern jedes Projekts schreibt, hat eine Datei dieser
    // Fassung; fehlt es, sagt sie nicht, was dastand (aeltere schrieben
    // nicht jeden Abschnitt: fuer sie gilt weiter seine Vorgabe)
    const bool alle = bedarf.version >= alleAbschnitteAb;
    brauche(QStringLiteral("Umgebung"));
    // Sicherheitsbeiwerte, Foerderdruck ohne Zuluftleitung, Fassung der Norm
    if (alle)
        brauche(QStringLiteral("Norm"));
    switch (bedarf.typ) {
    case 0:   // Warmluftofen, mit keramischen Zuegen auch sie
        brauche(QStringLiteral("WE"));
        // ohne keramische Zuege rechnet nur das zweite Heizgasrohr
        if (alle && bedarf.keramischeZuege)
            brauche(QStringLiteral("WKOHGR1"));
        if (alle)
            brauche(QStringLiteral("WKOHGR2"));
        brauche(QStringLiteral("WKOHK"));
        if (bedarf.keramischeZuege)
            brauche(QStringLiteral("Nachheizflaeche"));
        break;
    case 1:   // Grundofen nach TR OL: Feuerraum und Zuege
        brauche(QStringLiteral("Grundofen"));
        brauche(QStringLiteral("Nachheizflaeche"));
        break;
    case 2:
        brauche(QStringLiteral("WE"));
        break;
    case 3:
        brauche(QStringLiteral("OFKA"));
        break;
    case 4:
        brauche(QStringLiteral("Backofen"));
        brauche(QStringLiteral("Nachheizflaeche"));
        break;
    case 5:
        brauche(QStringLiteral("Herd"));
        brauche(QStringLiteral("Nachheizflaeche"));
        break;
    case 6:   // Grundofen nach DIN EN 15544
        brauche(QStringLiteral("Grundofen15544"));
        brauche(QStringLiteral("Nachheizflaeche"));
        break;
    default:
        break;
    }
    brauche(QStringLiteral("Schornstein"));
    if (bedarf.schornsteinBauart == 1)
        brauche(QStringLiteral("SchEinsatzrohr"));
    // Die Zuluftleitung: ob eine da ist und wie eng, traegt den Foerderdruck
    // der Zuluft (ohne sie der des Aufstellraums) und entscheidet, welcher
    // Weg die Verbrennungsluft nachweist
    if (alle)
        brauche(QStringLiteral("Luftleitung"));
    // Luft-Abgas-System: der senkrechte Schacht bei jeder Bauart, der
    // waagerechte bei den beiden mit waagerechter Zuluft im Schacht
    if (bedarf.schornsteinBauart >= 2 && bedarf.schornsteinBauart <= 5)
        brauche(QStringLiteral("LASSenkrecht"));
    if (bedarf.schornsteinBauart == 3 || bedarf.schornsteinBauart == 5)
        brauche(QStringLiteral("LASWaagerecht"));
    if (bedarf.nlv)
        brauche(QStringLiteral("NLV"));
    if (bedarf.rauchsauger)
        brauche(QStringLiteral("RSA"));
    // Der Verbund: seine Raeume weisen die Verbrennungsluft nach, weitere
    // Feuerstaetten darin erhoehen den Luftbedarf der Zuluftleitung
    if (alle)
        brauche(QStringLiteral("Luftverbund"));
    return fehlend;
}
