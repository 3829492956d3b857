/*
 * Keeps a tree of rooms joined by their air supply, supplies the selection texts for it, and turns
 * the tree into lines of text and back. Luftverbund owns the root room and the values for the
 * whole network; a VLRaum owns its children, its further fireplaces and its duct. Writing puts
 * head lines first and then one flat block per room in preorder; reading rebuilds the nesting from
 * the AnzahlNB counts alone, so counts and block order must agree. Tree walks use an explicit list
 * instead of recursion, and changes to the tree are reported through baumGeaendert.
 */
#include "datensaetze/luftverbund.h"

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "datensaetze/umgebung.h"

#include <QPair>
#include <QVector>

#include <cmath>

// ---------------------------------------------------------------------------
// Auswahltabellen
// ---------------------------------------------------------------------------

const QStringList vlbVerbindungen = {
    QStringLiteral("Innentür mit Dichtung und ungekürztem Türblatt"),
    QStringLiteral("Innentür mit Dichtung und 1 cm gekürztem Türblatt"),
    QStringLiteral("Innentür mit Dichtung und 1,5 cm gekürztem Türblatt"),
    QStringLiteral("Innentür ohne Dichtung/mit Überströmdichtung und ungekürztem Türblatt"),
    QStringLiteral("Innentür ohne Dichtung/mit Überströmdichtung und 1 cm gekürztem Türblatt"),
    QStringLiteral("Innentür mit Verbrennungsluftöffnung von mindestens 150 cm²"),
    QStringLiteral("Innentür mit Verbrennungsluftöffnung (2x150 cm²)"),
    QStringLiteral("Offener Durchgang"),
    QString(),
};

// The position in this list is the stored value Zuluft. The empty last entry is not accepted from
// a file: leseBlock tests against size() - 1, so 0 to 4 are valid. Entry 1 also decides that
// schreibeBlock writes the duct, so the order must not change.
const QStringList vlbZuluftArten = {
    QStringLiteral("-"),
    QStringLiteral("Kanal/Öffnung"),
    QStringLiteral("Gebläse"),
    QStringLiteral("Fensterkontaktschalter"),
    QStringLiteral("Fensterfalzlüfter"),
    QString(),
};

// The position is the stored value Abluft. As with Zuluft the empty end entry is cut off on
// reading, which leaves 0 to 3 as valid choices.
const QStringList vlbAbluftArten = {
    QStringLiteral("-"),
    QStringLiteral("Dunstabzugshaube"),
    QStringLiteral("Wäschetrockner"),
    QStringLiteral("Sonstige"),
    QString(),
};

// Die zwei Leerzeichen in "vor 2002  errichteten" gehoeren zum Text.
const QStringList vlbBauweisen = {
    QStringLiteral("Ventilatorgestützte Lüftung¹ bei ab 2002 errichteten Ein- und Mehrfamilienhäusern\n"
                   "-Nutzungseinheit eingeschossig²"),
    QStringLiteral("Ventilatorgestützte Lüftung¹ bei ab 2002 errichteten Ein- und Mehrfamilienhäusern\n"
                   "-Nutzungseinheit mehrgeschossig²"),
    QStringLiteral("Freie Lüftung¹ bei ab 2002 errichteten Ein- und Mehrfamilienhäusern\n"
                   "bzw. in vor 2002  errichteten Mehrfamilienhäusern mit² wesentlichen Änderungen der "
                   "Luftdurchlässigkeit der Gebäudehülle\n-Nutzungseinheit eingeschossig³"),
    QStringLiteral("Freie Lüftung¹ bei ab 2002 errichteten Ein- und Mehrfamilienhäusern\n"
                   "bzw. in vor 2002  errichteten Mehrfamilienhäusern mit² wesentlichen Änderungen der "
                   "Luftdurchlässigkeit der Gebäudehülle\n-Nutzungseinheit mehrgeschossig³"),
    QStringLiteral("Freie Lüftung¹ in vor 2002 errichteten Einfamilienhäusern mit² wesentlichen "
                   "Änderungen der Luftdurchlässigkeit der Gebäudehülle\n-Nutzungseinheit eingeschossig³"),
    QStringLiteral("Freie Lüftung¹ in vor 2002 errichteten Einfamilienhäusern mit² wesentlichen "
                   "Änderungen der Luftdurchlässigkeit der Gebäudehülle\n-Nutzungseinheit mehrgeschossig³"),
    QStringLiteral("Freie Lüftung¹ in vor 2002  errichteten Ein- und Mehrfamilienhäusern ohne² "
                   "wesentliche Änderungen der Luftdurchlässigkeit der Gebäudehülle"),
    QString(),
};

// Same order as vlbBauweisen, with <br> for the line breaks and without the raised footnote
// numbers. The rows of haustypJeBauweise and luftwechselJeBauweise follow this order too, so an
// entry inserted here has to be inserted in all four tables.
const QStringList vlbBauweisenHtml = {
    QStringLiteral("Ventilatorgestützte Lüftung bei ab 2002 errichteten Ein- und Mehrfamilienhäusern"
                   "<br>-Nutzungseinheit eingeschossig"),
    QStringLiteral("Ventilatorgestützte Lüftung bei ab 2002 errichteten Ein- und Mehrfamilienhäusern"
                   "<br>-Nutzungseinheit mehrgeschossig"),
    QStringLiteral("Freie Lüftung bei ab 2002 errichteten Ein- und Mehrfamilienhäusern<br>"
                   "bzw. in vor 2002  errichteten Mehrfamilienhäusern mit wesentlichen Änderungen der "
                   "Luftdurchlässigkeit der Gebäudehülle<br>-Nutzungseinheit eingeschossig"),
    QStringLiteral("Freie Lüftung bei ab 2002 errichteten Ein- und Mehrfamilienhäusern<br>"
                   "bzw. in vor 2002  errichteten Mehrfamilienhäusern mit wesentlichen Änderungen der "
                   "Luftdurchlässigkeit der Gebäudehülle<br>-Nutzungseinheit mehrgeschossig"),
    QStringLiteral("Freie Lüftung in vor 2002 errichteten Einfamilienhäusern mit wesentlichen "
                   "Änderungen der Luftdurchlässigkeit der Gebäudehülle<br>-Nutzungseinheit eingeschossig"),
    QStringLiteral("Freie Lüftung in vor 2002 errichteten Einfamilienhäusern mit wesentlichen "
                   "Änderungen der Luftdurchlässigkeit der Gebäudehülle<br>-Nutzungseinheit mehrgeschossig"),
    QStringLiteral("Freie Lüftung in vor 2002  errichteten Ein- und Mehrfamilienhäusern ohne "
                   "wesentliche Änderungen der Luftdurchlässigkeit der Gebäudehülle"),
    QString(),
};

// 0 ventilatorgestuetzt, 1 Geschosszahl, 2 freie Lueftung, 3 wesentliche Aenderung
const QStringList vlbFussnoten = {
    QStringLiteral("Z.B. kontrollierte Be- und Entlüftung der gesamten Nutzungseinheit mittels eines "
                   "oder mehrerer Ventilatoren (hier sind nicht einzelne Lüfter für fensterlose Räume "
                   "oder Dunstabzugshauben gemeint)<br>"),
    QStringLiteral("Hier ist die Geschosszahl der Nutzungseinheit/Wohnung gemeint z.B. Wohnung in einer "
                   "Etage eines Mehrfamilienhauses – eingeschossig; Wohnung über zwei Etagen eines "
                   "Mehrfamilienhauses - mehrgeschossig"),
    QStringLiteral("Lüftung über Undichtheiten in der Gebäudehülle, z.B. Fenster- und Einbaufugen.<br>"),
    QStringLiteral("Eine wesentliche Änderung der Luftdurchlässigkeit der Gebäudehülle liegt z.B. vor, "
                   "wenn<br>-in einer Nutzungseinheit mehr als 1/3 der vorhandenen Fenster ausgetauscht "
                   "wurde, oder<br>-in einem Einfamilienhaus mehr als 1/3 der vorhandenen Fenster "
                   "ausgetauscht oder mehr als 1/3 der Dachfläche abgedichtet wurde.<br>"),
};

namespace {

// Luftverbund::lesen looks for this tag as a whole trimmed line to find the end of the head lines,
// while VLRaum::lesen looks for it anywhere in a block to decide whether a room follows.
const QString tagRaum = QStringLiteral("<VLRaum>");
// Blocks are separated by splitting the text at this closing tag, so it may appear nowhere inside
// a room's values. maskiere takes care of that for the texts.
const QString tagRaumEnde = QStringLiteral("</VLRaum>");
// Name of a room made with neuerRaum. A room read from a file carries it until leseBlock sets
// Bezeichnung, which replaces it even by an empty text.
const QString neuerRaumName = QStringLiteral("Raum...");

// Haustyp-Antworten und Luftwechsel n (1/h) je Gebaeudeart
const int haustypJeBauweise[Luftverbund::anzahlBauweisen][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}, {0, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 1, 1, 0},
};
// Used by setBauweise while no fixed n50 is present. Kind 3, the one set after a reset, gives
// 0.22.
const double luftwechselJeBauweise[Luftverbund::anzahlBauweisen] = {
    0.13, 0.15, 0.19, 0.22, 0.26, 0.3, 0.4,
};
// n aus n50: n = n50 * 0.1857 * (0.8 mehrgeschossig, 0.7 eingeschossig)
const double faktorN50 = 0.1857;

// Texte im Abschnitt: "&", "<", ">" und Zeilenumbrueche werden als Entitaeten
// geschrieben, damit kein Name eine Zeile oder einen Block ("</VLRaum>")
// aufbricht. Beim Lesen werden nur genau diese Entitaeten zurueckverwandelt;
// ein "&" aelterer Dateien (etwa "m&#179;/h") bleibt, wie es ist.
QString maskiere(const QString &text)
{
    // One pass over the characters, so the "&" of an inserted entity is not escaped a second time.
    // "a<b" becomes "a&lt;b", and a name that already contains "&lt;" becomes "&amp;lt;" and so
    // comes back unchanged.
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': s += QLatin1String("&amp;"); break;
        case '<': s += QLatin1String("&lt;"); break;
        case '>': s += QLatin1String("&gt;"); break;
        case '\n': s += QLatin1String("&#10;"); break;
        case '\r': s += QLatin1String("&#13;"); break;
        default: s += c;
        }
    }
    return s;
}

// Reverses maskiere in a single pass from left to right. Replacing one entity after the other over
// the whole text would turn "&amp;lt;" into "<"; here it becomes "&lt;", because the characters
// just written are not looked at again.
QString demaskiere(const QString &text)
{
    // None of the entities is the beginning of another, so the order of the entries has no
    // influence on the result.
    static const QPair<QLatin1String, QChar> entitaeten[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')},
        {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},
        {QLatin1String("&#10;"), QLatin1Char('\n')},
        {QLatin1String("&#13;"), QLatin1Char('\r')},
    };
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString s;
    s.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        bool ersetzt = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto &e : entitaeten) {
                if (text.midRef(i, e.first.size()) == e.first) {
                    s += e.second;
                    i += e.first.size();
                    ersetzt = true;
                    break;
                }
            }
        }
        // A "&" that starts none of the entities is copied like an ordinary character. The index
        // moves on in either case, so the loop ends.
        if (!ersetzt)
            s += text.at(i++);
    }
    return s;
}

QString zeile(const char *schluessel, const QString &wert)
{
    return Schluessel::wertZeile(schluessel, wert);
}
QString zeile(const char *schluessel, int wert)
{
    return zeile(schluessel, QString::number(wert));
}
// Decimal numbers go through Schluessel::zahlText and not through QString::number, so their text
// form is decided in one place.
QString zeile(const char *schluessel, double wert)
{
    return zeile(schluessel, Schluessel::zahlText(wert));
}
// The conditional yields an int, so this calls the int overload and not itself. Flags therefore
// stand in the file as 1 or 0.
QString zeile(const char *schluessel, bool wert)
{
    return zeile(schluessel, wert ? 1 : 0);
}

// Auswahlindex aus der Datei: ausserhalb 0..anzahl-1 gilt ersatz.
int auswahlIndex(int wert, int anzahl, int ersatz)
{
    // The upper bound is exclusive: with anzahl 3 the values 0, 1 and 2 pass, while 3 and -1 give
    // ersatz.
    return wert >= 0 && wert < anzahl ? wert : ersatz;
}

// Sucht "<tag>.*</tag>" gierig (erstes oeffnendes bis letztes schliessendes
// Tag, gross/klein genau), nimmt den Treffer aus dem Text und gibt ihn zurueck;
// leer, wenn keiner da ist.
QString schneideBlock(QString &text, const QString &auf, const QString &zu)
{
    const int a = text.indexOf(auf, 0, Qt::CaseSensitive);
    if (a < 0)
        return QString();
    const int e = text.lastIndexOf(zu, -1, Qt::CaseSensitive);
    // Covers a missing closing tag (e is -1) as well as one that stands before the end of the
    // opening tag. In both cases the text stays as it was.
    if (e < a + auf.size())
        return QString();
    // The length includes both tags. In "x<K>1</K>y" a is 1 and e is 5, so 5 + 4 - 1 = 8
    // characters are cut out and "xy" remains.
    const int laenge = e + zu.size() - a;
    const QString treffer = text.mid(a, laenge);
    // The removal matters to leseBlock: a fireplace block has a key Bezeichnung just as the room
    // does, so it must be out of the text before the room's own table is built.
    text.remove(a, laenge);
    return treffer;
}

// AnzahlNB eines Raumblocks, begrenzt
int anzahlNB(const QString &block)
{
    const Schluessel::Tabelle t = Schluessel::tabelleAusText(block);
    // Used for blocks that are skipped without creating a room. The limits keep a negative or huge
    // count from upsetting the skip counter in VLRaum::lesen.
    return qBound(0, Schluessel::ganzzahl(t, QStringLiteral("AnzahlNB")), Luftverbund::maxRaeume);
}

} // namespace

// ---------------------------------------------------------------------------
// ZusFst
// ---------------------------------------------------------------------------

double ZusFst::luftBedarf() const
{
    // Air demand in m³/h, formed from the one value that fits the kind; the other values are
    // ignored even if they are filled. An opening of 0.3 m² gives 0.3 * 540 = 162, a gas appliance
    // of 10 kW gives 10 * 1.6 = 16. Kinds without a case of their own give 0.
    switch (Art) {
    case ArtDatenbank: return LuftBedarf;
    case ArtOffenerKamin: return Oeffnung * 540.0;     // m² Feuerraumoeffnung
    case ArtKachelofen: return Oberflaeche * 1.6;      // m² Ofenoberflaeche
    case ArtGas:
    case ArtSonstige: return Leistung * 1.6;           // kW
    default: return 0.0;
    }
}

// The flag GasFeuerst counts only for an entry of kind ArtDatenbank. ArtGas is gas without it, and
// for the remaining kinds a set flag has no effect.
bool ZusFst::istGas() const
{
    return (Art == ArtDatenbank && GasFeuerst) || Art == ArtGas;
}

// Writes the same keys for every kind, so values belonging to another kind survive saving. If
// lesen did not recognise the kind, its original text goes back into the file instead of the
// substitute 0.
QString ZusFst::schreiben() const
{
    QString s;
    if (artUnbekannt)
        s += zeile("Art", artText);
    else
        s += zeile("Art", Art);
    s += zeile("Bezeichnung", maskiere(Bezeichnung));
    s += zeile("Hersteller", maskiere(Hersteller));
    s += zeile("Typ", maskiere(Typ));
    s += zeile("bw", bw);
    s += zeile("Leistung", Leistung);
    s += zeile("Oeffnung", Oeffnung);
    s += zeile("Oberflaeche", Oberflaeche);
    s += zeile("GasFeuerst", GasFeuerst);
    s += zeile("LuftBedarf", LuftBedarf);
    return s;
}

void ZusFst::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    // The keys looked up below must stand in this list, since it selects what the table takes in.
    // A new field therefore needs an entry here, a line in schreiben and a line below.
    static const Auswahl gelesen({"Art", "Bezeichnung", "Hersteller", "Typ", "bw", "Leistung", "Oeffnung", "Oberflaeche",
                                  "GasFeuerst", "LuftBedarf"});
    const Tabelle t = tabelle(zeilen, gelesen);
    // fehlend oder unlesbar 0; eine unbekannte Art gilt als "nicht vorhanden"
    Art = auswahlIndex(ganzzahl(t, QStringLiteral("Art")), anzahlArten, ArtKeine);
    artText = text(t, QStringLiteral("Art")).trimmed();
    // The kind counts as unknown when the key is there but its text is not exactly the number
    // accepted above. "abc" gives Art 0, and "abc" differs from "0", so the text is kept for
    // writing. A missing key is not unknown, simply no fireplace.
    artUnbekannt = t.contains(QStringLiteral("Art")) && artText != QString::number(Art);
    Bezeichnung = demaskiere(text(t, QStringLiteral("Bezeichnung")));
    Hersteller = demaskiere(text(t, QStringLiteral("Hersteller")));
    Typ = demaskiere(text(t, QStringLiteral("Typ")));
    // Betriebsfall 0 geschlossen, 1 Teillast, 2 offen
    bw = auswahlIndex(ganzzahl(t, QStringLiteral("bw")), 3, 0);
    // No range is tested for these numbers here. luftBedarfZusFst and textZusFst leave out a
    // demand that is not above 0.
    Leistung = zahl(t, QStringLiteral("Leistung"));
    Oeffnung = zahl(t, QStringLiteral("Oeffnung"));
    Oberflaeche = zahl(t, QStringLiteral("Oberflaeche"));
    GasFeuerst = flag(t, QStringLiteral("GasFeuerst"));
    LuftBedarf = zahl(t, QStringLiteral("LuftBedarf"));
}

// ---------------------------------------------------------------------------
// VLRaum
// ---------------------------------------------------------------------------

VLRaum::VLRaum(Luftverbund *owner, VLRaum *parent, const QString &name)
    : owner(owner), parent(parent)
{
    // The defaults stand in setzeVorgaben alone, so a new room and a reset one are alike. The
    // constructor does not enter the room in the parent's children; whoever creates it has to
    // append it.
    setzeVorgaben(name);
}

// Frees the whole subtree, but does not take the room out of its parent's list. Whoever deletes a
// single room must remove it there first, as loescheRaum does.
VLRaum::~VLRaum()
{
    loescheKinder();
}

void VLRaum::loescheKinder()
{
    // Ohne Rekursion: jeder Raum gibt seine Kinder an die Liste ab, bevor er
    // geloescht wird, so bleibt der Stapel bei jeder Baumtiefe flach.
    QList<VLRaum *> offen;
    // The swap empties the room's own list before the first delete, so it holds no pointers to
    // freed rooms at any time.
    offen.swap(children);
    while (!offen.isEmpty()) {
        VLRaum *r = offen.takeLast();
        offen += r->children;
        // Without this clear the destructor of r would free the children that have just been put
        // on the list, and the loop would then delete them a second time.
        r->children.clear();
        delete r;
    }
}

// Drops the children and resets inputs and results, while owner and parent stay. The change of the
// tree is not reported from here; Luftverbund::zuruecksetzen does that after its own values are
// set.
void VLRaum::setzeVorgaben(const QString &name)
{
    loescheKinder();
    Bezeichnung = name;
    Verbindung = 0;
    Volumen = 0.0;
    Laenge = 0.0;
    Breite = 0.0;
    Flaeche = 0.0;
    FlaecheEingabe = true;
    FlaecheString.clear();
    Hoehe = 0.0;
    KontaktFrei = 1;
    Zuluft = 0;
    FensterBreite = 0.0;
    FensterHoehe = 0.0;
    FensterSpalt = 0.0;
    FensterQuer = 0.0;
    FensterWLuft = 0.3;
    FensterLuefter.clear();
    FensterLuefterAusdruck.clear();
    ZuluftMenge = 0.0;
    Abluft = 0;
    AbluftMenge = 0.0;
    vorhanden = 0.0;
    benoetigt = 0.0;
    infiltration = 0.0;
    // -1 stands for "no gas fireplace"; 0 and 1 are results.
    Schutzziel1 = -1;
    // die Zuweisung liesse Ergebnis und Meldung der vorigen Leitung stehen
    luftleitung.zuruecksetzen();
    zusFst.fill(ZusFst());
    Bilanz = 0.0;
    Schutzziel1Volumen = 0.0;
    Schutzziel1Leistung = 0.0;
}

// Copies the values of one room, without owner, parent and children, since these belong to the
// tree the room hangs in. The list is kept by hand: a new field has to be added here as well as in
// setzeVorgaben and, if it is to be saved, in schreibeBlock and leseBlock.
void VLRaum::werteUebernehmen(const VLRaum &andere)
{
    if (this == &andere)
        return;
    Bezeichnung = andere.Bezeichnung;
    Verbindung = andere.Verbindung;
    Volumen = andere.Volumen;
    Laenge = andere.Laenge;
    Breite = andere.Breite;
    Flaeche = andere.Flaeche;
    FlaecheEingabe = andere.FlaecheEingabe;
    FlaecheString = andere.FlaecheString;
    Hoehe = andere.Hoehe;
    KontaktFrei = andere.KontaktFrei;
    Zuluft = andere.Zuluft;
    FensterBreite = andere.FensterBreite;
    FensterHoehe = andere.FensterHoehe;
    FensterSpalt = andere.FensterSpalt;
    FensterQuer = andere.FensterQuer;
    FensterWLuft = andere.FensterWLuft;
    FensterLuefter = andere.FensterLuefter;
    FensterLuefterAusdruck = andere.FensterLuefterAusdruck;
    ZuluftMenge = andere.ZuluftMenge;
    Abluft = andere.Abluft;
    AbluftMenge = andere.AbluftMenge;
    vorhanden = andere.vorhanden;
    benoetigt = andere.benoetigt;
    infiltration = andere.infiltration;
    Schutzziel1 = andere.Schutzziel1;
    luftleitung = andere.luftleitung;
    zusFst = andere.zusFst;
    // This result and the two after it are copied in memory but have no key in the room block, so
    // they do not survive saving and opening.
    Bilanz = andere.Bilanz;
    Schutzziel1Volumen = andere.Schutzziel1Volumen;
    Schutzziel1Leistung = andere.Schutzziel1Leistung;
}

// Counts the steps up to the root: the root has depth 0, its children 1. It uses only the parent
// pointers, so it also works for a room not yet entered in its parent's list.
int VLRaum::tiefe() const
{
    int t = 0;
    for (const VLRaum *r = parent; r; r = r->parent)
        ++t;
    return t;
}

// Creates a child with default values and returns it, or returns nullptr when the network is full
// or the child would lie too deep. The caller has to expect nullptr. The new room remains owned by
// this one.
VLRaum *VLRaum::neuerRaum()
{
    if (owner && owner->anzahlRaeume() >= Luftverbund::maxRaeume)
        return nullptr;
    // The child would lie one level below this room, so a room at depth maxTiefe gets no children.
    if (tiefe() + 1 > Luftverbund::maxTiefe)
        return nullptr;
    VLRaum *kind = new VLRaum(owner, this, neuerRaumName);
    // The height is the one value the new room takes over from its parent; the rest are defaults.
    kind->Hoehe = Hoehe;
    children.append(kind);
    if (owner)
        owner->baumGeaendert();
    return kind;
}

void VLRaum::loescheRaum(VLRaum *kind)
{
    // Nur eigene Kinder: ein fremder Zeiger wird nicht freigegeben.
    if (!kind || children.removeAll(kind) == 0)
        return;
    // The room is already out of the list here, and its whole subtree is freed with it. Pointers
    // to any of these rooms are invalid afterwards.
    delete kind;
    if (owner)
        owner->baumGeaendert();
}

// Asks this room and its whole subtree. A volume above 0 or a chosen kind of air supply in a
// single room is enough.
bool VLRaum::hatDaten() const
{
    QList<const VLRaum *> offen{this};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        if (r->Volumen > 0.0 || r->Zuluft > 0)
            return true;
        for (int i = r->children.size() - 1; i >= 0; --i)
            offen.append(r->children.at(i));
    }
    return false;
}

// Uses the same condition as luftBedarfZusFst, but over the whole subtree and stopping at the
// first hit.
bool VLRaum::hatZusFstBedarf() const
{
    QList<const VLRaum *> offen{this};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        for (const ZusFst &z : r->zusFst) {
            if (z.Art > 0 && z.luftBedarf() > 0.0)
                return true;
        }
        for (int i = r->children.size() - 1; i >= 0; --i)
            offen.append(r->children.at(i));
    }
    return false;
}

// Sum for this room alone, without its children. A negative demand is skipped and not subtracted:
// 162, -5 and 16 give 178.
double VLRaum::luftBedarfZusFst() const
{
    double summe = 0.0;
    for (const ZusFst &z : zusFst) {
        if (z.Art <= 0)
            continue;
        const double bedarf = z.luftBedarf();
        if (bedarf > 0.0)
            summe += bedarf;
    }
    return summe;
}

// Picks the fireplaces by the same rules as luftBedarfZusFst, so the list names exactly those that
// enter the sum. If the rules change, both have to change.
QString VLRaum::textZusFst() const
{
    QString s;
    for (const ZusFst &z : zusFst) {
        if (z.Art <= 0)
            continue;
        const double bedarf = z.luftBedarf();
        if (bedarf <= 0.0)
            continue;
        if (!s.isEmpty())
            s += QLatin1String("<br><br>");
        // Tooltip in Rich Text: der Name des Benutzers wird maskiert
        s += z.Bezeichnung.toHtmlEscaped() + QLatin1String(", Luftbedarf ") + zahlText(bedarf, 1, 0)
             + QStringLiteral(" m³/h");
    }
    return s;
}

// Writes this room without its children; schreiben puts the blocks in order. The texts pass
// through maskiere, the numbers need no escaping.
QString VLRaum::schreibeBlock() const
{
    QString s = tagRaum + QLatin1Char('\n');
    s += zeile("Bezeichnung", maskiere(Bezeichnung));
    s += zeile("Verbindung", Verbindung);
    s += zeile("Volumen", Volumen);
    s += zeile("Laenge", Laenge);
    s += zeile("Breite", Breite);
    s += zeile("Flaeche", Flaeche);
    s += zeile("FlaecheEingabe", FlaecheEingabe);
    s += zeile("FlaecheString", maskiere(FlaecheString));
    s += zeile("Hoehe", Hoehe);
    s += zeile("KontaktFrei", KontaktFrei);
    s += zeile("Zuluft", Zuluft);
    s += zeile("FensterBreite", FensterBreite);
    s += zeile("FensterHoehe", FensterHoehe);
    s += zeile("FensterSpalt", FensterSpalt);
    s += zeile("FensterQuer", FensterQuer);
    s += zeile("FensterWLuft", FensterWLuft);
    s += zeile("FensterLuefter", maskiere(FensterLuefter));
    s += zeile("FensterLuefterAusdruck", maskiere(FensterLuefterAusdruck));
    s += zeile("ZuluftMenge", ZuluftMenge);
    s += zeile("Abluft", Abluft);
    s += zeile("AbluftMenge", AbluftMenge);
    s += zeile("vorhanden", vorhanden);
    s += zeile("benoetigt", benoetigt);
    s += zeile("infiltration", infiltration);
    s += zeile("Schutzziel1", Schutzziel1);
    // This count is the only link between a room and its children in the file. On reading, that
    // many subtrees are taken from the blocks that follow.
    s += zeile("AnzahlNB", children.size());
    // nur belegte Plaetze, mit ihrer Platznummer
    for (int i = 0; i < anzahlZusFst; ++i) {
        // A place with an unrecognised kind has Art 0 but is written all the same, otherwise its
        // original text would be lost on saving.
        if (zusFst[i].Art <= 0 && !zusFst[i].artUnbekannt)
            continue;
        // The place number is part of the tag, so gaps are kept: with places 0 and 2 filled the
        // file has <ZusFst0> and <ZusFst2>.
        s += QStringLiteral("<ZusFst%1>\n").arg(i);
        s += zusFst[i].schreiben();
        s += QStringLiteral("</ZusFst%1>\n").arg(i);
    }
    // With another kind of air supply the duct data stay in memory but do not reach the file.
    if (Zuluft == 1) {
        s += QLatin1String("<VLZuluftLeitung>\n");
        s += luftleitung.schreiben();
        s += QLatin1String("</VLZuluftLeitung>\n");
    }
    s += tagRaumEnde + QLatin1Char('\n');
    return s;
}

QString VLRaum::schreiben() const
{
    // Vorordnung: ein Raum, dann die Teilbaeume seiner Kinder der Reihe nach.
    QString s;
    QList<const VLRaum *> offen{this};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        s += r->schreibeBlock();
        // The children go on the list in reverse, because takeLast then delivers the first child
        // first. For a root A with children B and C, and D below B, the order is A, B, D, C with
        // the counts 2, 1, 0, 0. VLRaum::lesen relies on this order.
        for (int i = r->children.size() - 1; i >= 0; --i)
            offen.append(r->children.at(i));
    }
    return s;
}

// Reads the values of one room and returns how many children it announces; creating them is left
// to lesen. The block is passed by value because the parts are cut out of it. A fireplace place or
// duct without a block of its own keeps its present values, so the method relies on a room that is
// new or has been reset.
int VLRaum::leseBlock(QString block)
{
    using namespace Schluessel;
    for (int i = 0; i < anzahlZusFst; ++i) {
        const QString treffer = schneideBlock(block, QStringLiteral("<ZusFst%1>").arg(i),
                                              QStringLiteral("</ZusFst%1>").arg(i));
        if (!treffer.isEmpty())
            zusFst[i].lesen(treffer.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    }
    // alte Dateien: ein Abschnitt als "<Kanal>"
    const QString kanal = schneideBlock(block, QStringLiteral("<Kanal>"), QStringLiteral("</Kanal>"));
    if (!kanal.isEmpty())
        luftleitung.lesenEinzelabschnitt(kanal.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    const QString leitung = schneideBlock(block, QStringLiteral("<VLZuluftLeitung>"),
                                          QStringLiteral("</VLZuluftLeitung>"));
    // Called without Umgebung, so the old key for the supply air temperature stays unread in a
    // duct that belongs to a room.
    if (!leitung.isEmpty())
        luftleitung.lesen(leitung);

    // Jeder Schluessel wird gesetzt: fehlend oder unlesbar 0, false oder
    // leer - nicht die Vorgabe des Konstruktors (alte Bloecke ohne
    // FensterWLuft lesen 0). Auswahlindizes ausserhalb der Tabelle gelten
    // als Eintrag 0.
    // (nur die Schluessel, die der Raum liest: der Block enthaelt auch die
    // Zeilen seiner Teile)
    static const Auswahl gelesen({"Bezeichnung", "Verbindung", "Volumen", "Laenge", "Breite", "Flaeche",
                                  "FlaecheEingabe", "FlaecheString", "Hoehe", "KontaktFrei", "Zuluft", "FensterBreite",
                                  "FensterHoehe", "FensterSpalt", "FensterQuer", "FensterWLuft", "FensterLuefter",
                                  "FensterLuefterAusdruck", "ZuluftMenge", "Abluft", "AbluftMenge", "vorhanden",
                                  "benoetigt", "infiltration", "Schutzziel1", "AnzahlNB"});
    const Tabelle t = tabelleAusText(block, gelesen);
    Bezeichnung = demaskiere(text(t, QStringLiteral("Bezeichnung")));
    // Here the empty last entry is within the range, so 0 to 8 are accepted. For Zuluft and Abluft
    // further down size() - 1 excludes it.
    Verbindung = auswahlIndex(ganzzahl(t, QStringLiteral("Verbindung")), vlbVerbindungen.size(), 0);
    Volumen = zahl(t, QStringLiteral("Volumen"));
    Laenge = zahl(t, QStringLiteral("Laenge"));
    Breite = zahl(t, QStringLiteral("Breite"));
    Flaeche = zahl(t, QStringLiteral("Flaeche"));
    FlaecheEingabe = flag(t, QStringLiteral("FlaecheEingabe"));
    FlaecheString = demaskiere(text(t, QStringLiteral("FlaecheString")));
    Hoehe = zahl(t, QStringLiteral("Hoehe"));
    // The field is an int but is read as a flag, so it holds only 0 or 1 after reading.
    KontaktFrei = flag(t, QStringLiteral("KontaktFrei")) ? 1 : 0;
    Zuluft = auswahlIndex(ganzzahl(t, QStringLiteral("Zuluft")), vlbZuluftArten.size() - 1, 0);
    FensterBreite = zahl(t, QStringLiteral("FensterBreite"));
    FensterHoehe = zahl(t, QStringLiteral("FensterHoehe"));
    FensterSpalt = zahl(t, QStringLiteral("FensterSpalt"));
    FensterQuer = zahl(t, QStringLiteral("FensterQuer"));
    FensterWLuft = zahl(t, QStringLiteral("FensterWLuft"));
    FensterLuefter = demaskiere(text(t, QStringLiteral("FensterLuefter")));
    FensterLuefterAusdruck = demaskiere(text(t, QStringLiteral("FensterLuefterAusdruck")));
    ZuluftMenge = zahl(t, QStringLiteral("ZuluftMenge"));
    Abluft = auswahlIndex(ganzzahl(t, QStringLiteral("Abluft")), vlbAbluftArten.size() - 1, 0);
    AbluftMenge = zahl(t, QStringLiteral("AbluftMenge"));
    vorhanden = zahl(t, QStringLiteral("vorhanden"));
    benoetigt = zahl(t, QStringLiteral("benoetigt"));
    infiltration = zahl(t, QStringLiteral("infiltration"));
    // Ergebnis -1, 0 oder 1; anderes wie "keine Gasfeuerstaette"
    const int sz = ganzzahl(t, QStringLiteral("Schutzziel1"));
    Schutzziel1 = sz >= -1 && sz <= 1 ? sz : -1;
    return qBound(0, ganzzahl(t, QStringLiteral("AnzahlNB")), Luftverbund::maxRaeume);
}

// Replaces the children and values of this room with the first block and as many following ones as
// its counts call for. The blocks used are taken from the caller's list. With an empty list the
// room stays as it is, children included.
void VLRaum::lesen(QStringList &bloecke)
{
    if (bloecke.isEmpty())
        return;
    loescheKinder();
    const int n = leseBlock(bloecke.takeFirst());

    // Ohne Rekursion: auf dem Stapel stehen die Raeume, deren Kinder noch
    // gelesen werden, mit der Zahl der noch fehlenden Kinder.
    struct Offen {
        VLRaum *raum;
        // Children of this room whose blocks have not been taken yet.
        int rest;
    };
    QVector<Offen> stapel;
    stapel.append({this, n});
    const int tiefe0 = tiefe();
    // Determined after loescheKinder, so the old children do not count against the limit. From
    // here on the number is carried along, since counting the whole tree again for each block
    // would become slow. Without an owner the count starts with this room.
    int anzahl = owner ? owner->anzahlRaeume() : 1;

    while (!stapel.isEmpty()) {
        // All children of the room on top are done, so its parent is next. This way the stack
        // holds exactly the path from the starting room to the current one.
        if (stapel.last().rest <= 0) {
            stapel.removeLast();
            continue;
        }
        // Counted down before the child is created, so a skipped subtree uses up its place too.
        // The entry must be finished with before the append below, which may move the elements of
        // the vector; therefore only the room pointer is kept.
        --stapel.last().rest;
        VLRaum *eltern = stapel.last().raum;
        if (anzahl >= Luftverbund::maxRaeume)
            break;  // die Bloecke dahinter werden nicht mehr gelesen
        // The stack size equals the depth of the new child below the starting room: with only the
        // starting room on it, the child lies one level down. Adding tiefe0 gives the depth in the
        // whole tree.
        if (tiefe0 + stapel.size() > Luftverbund::maxTiefe) {
            // Zu tief: der Teilbaum wird nicht angelegt, seine Bloecke werden
            // uebersprungen, damit die Geschwister ihre eigenen lesen.
            qint64 ueberspringen = 1;
            // Each block taken uses up one and adds its own children. For a room with two
            // childless children the counter runs 1, 2, 1, 0, so exactly three blocks are passed
            // over.
            while (ueberspringen > 0 && !bloecke.isEmpty())
                ueberspringen += anzahlNB(bloecke.takeFirst()) - 1;
            continue;
        }
        // Nennt die Zahl mehr Raeume, als Bloecke folgen, wird keiner
        // erfunden (die Pruefung beim Lesen meldet es)
        if (bloecke.isEmpty() || !bloecke.first().contains(tagRaum))
            break;
        VLRaum *kind = new VLRaum(owner, eltern, neuerRaumName);
        eltern->children.append(kind);
        ++anzahl;
        const int m = kind->leseBlock(bloecke.takeFirst());
        stapel.append({kind, m});
    }
    // Reported once at the end and not for each room, also when the loop has stopped early.
    if (owner)
        owner->baumGeaendert();
}

// ---------------------------------------------------------------------------
// Luftverbund
// ---------------------------------------------------------------------------

Luftverbund::Luftverbund()
    : bfstBedarfEdited(false), vorhanden(0.0), benoetigt(0.0), Schutzziel1(-1), Schutzziel2(false),
      weitereFST(false), BauweiseNeu(-1), Luftwechsel{0.0, false}, Luftwechsel50{0.0, false},
      Haustyp{{0, 0, 0, 0}}, m_wurzel(new VLRaum(this, nullptr, QStringLiteral("Aufstellraum"))),
      m_baumStand(0), m_bfstBedarfGelesen(false)
{
    // Sets the state that counts, including the house type answers and air change of kind 3. The
    // root must already exist for this. It received a pointer to the unfinished Luftverbund, which
    // is harmless because the constructor of VLRaum just stores it.
    zuruecksetzen();
}

Luftverbund::Luftverbund(const Luftverbund &andere)
    : m_wurzel(new VLRaum(this, nullptr, QString())), m_baumStand(0), m_bfstBedarfGelesen(false)
{
    *this = andere;
}

// Copies values and tree, but not m_baumStand: the target reports its own change instead. The copy
// constructor uses this operator and therefore has to create a root beforehand.
Luftverbund &Luftverbund::operator=(const Luftverbund &andere)
{
    if (this == &andere)
        return *this;
    bfst = andere.bfst;
    bfstBedarfEdited = andere.bfstBedarfEdited;
    vorhanden = andere.vorhanden;
    benoetigt = andere.benoetigt;
    Schutzziel1 = andere.Schutzziel1;
    Schutzziel2 = andere.Schutzziel2;
    weitereFST = andere.weitereFST;
    BauweiseNeu = andere.BauweiseNeu;
    Luftwechsel = andere.Luftwechsel;
    Luftwechsel50 = andere.Luftwechsel50;
    Haustyp = andere.Haustyp;
    m_bfstBedarfGelesen = andere.m_bfstBedarfGelesen;
    // The root of the target remains the same object and merely gets new contents. Its former
    // children are deleted, so pointers to them are invalid after the assignment.
    kopiereBaum(andere.m_wurzel);
    baumGeaendert();
    return *this;
}

Luftverbund::~Luftverbund()
{
    delete m_wurzel;
}

void Luftverbund::kopiereBaum(const VLRaum *quelle)
{
    // Jeder Raum wird neu angelegt; owner und parent zeigen in den neuen Baum.
    m_wurzel->loescheKinder();
    // The own children are already gone at this point, so the source must not lie in this tree.
    // The self-assignment test in operator= ensures that.
    m_wurzel->werteUebernehmen(*quelle);
    QVector<QPair<const VLRaum *, VLRaum *>> offen;
    offen.append({quelle, m_wurzel});
    while (!offen.isEmpty()) {
        // Taking pairs from the end changes the order in which the rooms are visited, not the
        // order of siblings, since the children of a room are appended in one go.
        const auto paar = offen.takeLast();
        for (const VLRaum *q : paar.first->children) {
            VLRaum *kind = new VLRaum(this, paar.second, QString());
            kind->werteUebernehmen(*q);
            paar.second->children.append(kind);
            offen.append({q, kind});
        }
    }
}

void Luftverbund::zuruecksetzen()
{
    // Ein neues Projekt beginnt wie ein frisch angelegter Verbund: auch die
    // eigene Feuerstaette, das gemessene n50 und die Haustyp-Antworten des
    // vorigen Projekts gelten nicht weiter.
    m_wurzel->setzeVorgaben(QStringLiteral("Aufstellraum"));
    vorhanden = 0.0;
    benoetigt = 0.0;
    Schutzziel1 = -1;
    Schutzziel2 = false;
    bfstBedarfEdited = false;
    m_bfstBedarfGelesen = false;
    weitereFST = false;
    bfst = ZusFst();
    Luftwechsel = {0.0, false};
    Luftwechsel50 = {0.0, false};
    Haustyp = {{0, 0, 0, 0}};
    BauweiseNeu = -1;   // damit setBauweise die Haustyp-Antworten der Art 3 setzt
    // Has to come after the reset of Luftwechsel50, otherwise the n50 of the previous project
    // would still determine the air change. As it is, the table value 0.22 and the answers 0, 1,
    // 0, 1 result.
    setBauweise(3);
    baumGeaendert();
}

// Sets the kind of building and derives the air change from it. An index outside the table is
// moved to its nearest end, so -1 becomes 0. An air change entered by hand is given up in the
// process.
void Luftverbund::setBauweise(int index)
{
    index = qBound(0, index, anzahlBauweisen - 1);
    Luftwechsel.fest = false;
    // dieselbe Art behaelt die Antworten des Haustyp-Dialogs
    if (index != BauweiseNeu) {
        for (int i = 0; i < 4; ++i)
            Haustyp[i] = haustypJeBauweise[index][i];
    }
    if (Luftwechsel50.fest) {
        // Read after the answers have been set above, since the number of storeys comes from them.
        // With n50 = 3 and several storeys 3 * 0.1857 * 0.8 = 0.44568 gives 0.45, with one storey
        // 0.38997 gives 0.39.
        const double faktor = Haustyp[3] == 1 ? 0.8 : 0.7;   // mehrgeschossig : eingeschossig
        // auf zwei Nachkommastellen gerundet
        Luftwechsel.wert = zahlText(Luftwechsel50.wert * faktorN50 * faktor, 2, 0).toDouble();
    } else {
        Luftwechsel.wert = luftwechselJeBauweise[index];
    }
    // Set last, because the comparison above needs the previous kind.
    BauweiseNeu = index;
}

bool Luftverbund::istAktiv() const
{
    // Asks the current project and not a parameter, so the answer depends on its duct and air
    // category, and a project must exist. For data not yet in that project
    // uebernehmeProjektLuftleitung makes its own test.
    const Projekt *projekt = Projekt::instanz();
    // Zuluftleitung oder Heizraum gewaehlt
    if (projekt->luftleitung.Vorhanden || projekt->umgebung.LuftKategorie != 0)
        return false;
    return m_wurzel->hatDaten();
}

// Moves the project's duct to the root room. If the return value is false, both sides are
// unchanged; if true, the former duct of the root is overwritten and that of the project is reset.
bool Luftverbund::uebernehmeProjektLuftleitung(Luftleitung &projektLeitung, const Umgebung &umgebung)
{
    // "Benutzt" heisst hier: Verbund als Luftversorgung und ein Raum mit
    // Daten. istAktiv() waere mit der vorhandenen Leitung des Projekts
    // immer falsch.
    if (!projektLeitung.Vorhanden || umgebung.LuftKategorie != 0 || !m_wurzel->hatDaten())
        return false;
    m_wurzel->luftleitung = projektLeitung;
    // Zuluft 1 = ueber eine Leitung: nur dann schreibt der Raum seine
    // Leitung, sonst waere sie nach dem naechsten Speichern fort.
    m_wurzel->Zuluft = 1;
    // Must come after the assignment above, which copies from this object.
    projektLeitung.zuruecksetzen();
    return true;
}

// Counts the root too, so the result is at least 1. It walks the whole tree on each call, which is
// why VLRaum::lesen keeps its own count.
int Luftverbund::anzahlRaeume() const
{
    int n = 0;
    QList<const VLRaum *> offen{m_wurzel};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        ++n;
        for (const VLRaum *k : r->children)
            offen.append(k);
    }
    return n;
}

// The pointer passed in is compared but not dereferenced, so the question can be put for a room
// that may have been deleted. For nullptr the answer is false.
bool Luftverbund::enthaelt(const VLRaum *raum) const
{
    if (!raum)
        return false;
    QList<const VLRaum *> offen{m_wurzel};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        if (r == raum)
            return true;
        for (const VLRaum *k : r->children)
            offen.append(k);
    }
    return false;
}

// Head lines first, then the room blocks. The keys vorhanden and benoetigt occur in both, so
// reading has to separate the head from the rooms.
QString Luftverbund::schreiben() const
{
    QString s;
    s += zeile("vorhanden", vorhanden);
    s += zeile("benoetigt", benoetigt);
    s += zeile("bfstBedarfEdited", bfstBedarfEdited);
    // Nur ein eingegebener Luftbedarf wird gespeichert (der berechnete
    // entsteht beim Rechnen neu), so bleiben Dateien ohne Eingabe wie bisher.
    if (bfstBedarfEdited)
        s += zeile("bfstBedarf", bfst.LuftBedarf);
    // The presence of this key also marks the newer format: if it is missing, lesen treats the
    // stored air change as entered by hand.
    s += zeile("BauweiseNeu", BauweiseNeu);
    s += zeile("Luftwechsel", schreibeWertMitFlag(Luftwechsel));
    s += zeile("Luftwechsel50", schreibeWertMitFlag(Luftwechsel50));
    s += zeile("Haustyp", QStringLiteral("%1;%2;%3;%4").arg(Haustyp[0]).arg(Haustyp[1])
                              .arg(Haustyp[2]).arg(Haustyp[3]));
    s += m_wurzel->schreiben();
    return s;
}

// Overwrites the present state with the values in the lines and leaves some of it standing where
// keys are missing, so it expects a Luftverbund that has been reset. The root and its tree are
// replaced by the room blocks.
void Luftverbund::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    // Kopfzeilen bis zum ersten Raumblock
    int i = 0;
    QStringList kopf;
    for (; i < zeilen.size(); ++i) {
        if (zeilen.at(i).trimmed() == tagRaum)
            break;
        kopf.append(zeilen.at(i));
    }
    // Formed from the head lines alone, otherwise the values of the rooms would meet those of the
    // network under the same key.
    const Tabelle t = tabelle(kopf);

    vorhanden = zahl(t, QStringLiteral("vorhanden"));
    benoetigt = zahl(t, QStringLiteral("benoetigt"));
    bfstBedarfEdited = flag(t, QStringLiteral("bfstBedarfEdited"));
    // Der eingegebene Luftbedarf (m³/h). Aeltere Dateien haben nur die
    // Kennung: ohne Wert galt nach dem Oeffnen wieder der berechnete, also
    // gilt die Kennung nicht (sonst schriebe das Speichern einen Bedarf von 0,
    // den das naechste Oeffnen als eingegeben naehme). Ein Wert, der keine
    // Zahl ab 0 ist, laesst die Kennung stehen: die Pruefung der Datei nennt
    // ihn, und das Speichern behaelt seinen Text.
    m_bfstBedarfGelesen = false;
    // Three cases: without the key the flag is dropped; with a usable number the value is taken
    // over; with the key present but empty neither branch applies, and the flag stays without a
    // value having been read.
    if (bfstBedarfEdited && !t.contains(QStringLiteral("bfstBedarf"))) {
        bfstBedarfEdited = false;
    } else if (bfstBedarfEdited && !text(t, QStringLiteral("bfstBedarf")).isEmpty()) {
        const double bedarf = zahl(t, QStringLiteral("bfstBedarf"));
        if (std::isfinite(bedarf) && bedarf >= 0.0) {
            // Only here is m_bfstBedarfGelesen set, so it says that LuftBedarf really comes from
            // the file and not just that the flag was there.
            bfst.LuftBedarf = bedarf;
            m_bfstBedarfGelesen = true;
        }
    }
    // leer oder fehlend: Wert und Kennung vom Zuruecksetzen bleiben
    if (!text(t, QStringLiteral("Luftwechsel")).isEmpty())
        Luftwechsel = paar(t, QStringLiteral("Luftwechsel"));
    if (!text(t, QStringLiteral("Luftwechsel50")).isEmpty())
        Luftwechsel50 = paar(t, QStringLiteral("Luftwechsel50"));
    if (t.contains(QStringLiteral("BauweiseNeu"))) {
        // eine Art ausserhalb der Tabelle gilt als Art 3
        BauweiseNeu = auswahlIndex(ganzzahl(t, QStringLiteral("BauweiseNeu")), anzahlBauweisen, 3);
    } else {
        // alte Dateien mit "Bauweise": Art 3, der gespeicherte Luftwechsel gilt als eingegeben
        BauweiseNeu = 3;
        // Must follow the reading of Luftwechsel above, which would otherwise replace the flag
        // with the stored one.
        Luftwechsel.fest = true;
    }
    if (t.contains(QStringLiteral("Haustyp"))) {
        // fehlende Teile und Antworten ausserhalb ihrer Auswahl behalten den Wert
        static const int anzahlAntworten[4] = {3, 2, 2, 2};
        const QStringList teile = text(t, QStringLiteral("Haustyp")).split(QLatin1Char(';'));
        // With "1;5;0" the first answer becomes 1, the second keeps its value because 5 is outside
        // 0 to 1, the third becomes 0, and the fourth keeps its value because it is missing.
        for (int j = 0; j < 4 && j < teile.size(); ++j)
            Haustyp[j] = auswahlIndex(ganzzahlAusText(teile.at(j)), anzahlAntworten[j], Haustyp[j]);
    }

    // Die Art wird nicht neu angewandt: der gelesene Luftwechsel gilt.
    QStringList bloecke = zeilen.mid(i).join(QLatin1Char('\n')).split(tagRaumEnde);
    // Splitting at the closing tag leaves a remainder behind the last room. Since it contains no
    // opening tag, VLRaum::lesen does not make a further child out of it, even if a count asks for
    // one.
    m_wurzel->lesen(bloecke);
    baumGeaendert();
}
