/*
 * Holds the rooms of a heating chamber and is at once data record, Qt table model and calculation.
 * Inputs arrive through lesen, lesenAlt, setData or setArt and are stored in raeume and the
 * chamber fields. berechnen then forms the heat balance from the project, and hypokausteVerteilen
 * or luftVerteilen spreads QL over the rooms and writes the results back into them. data and
 * ersetzePlatzhalter only show what the last run left there, so berechnen has to run before either
 * is meaningful. Reading a file does not calculate by itself.
 */
#include "datensaetze/wkoraummodel.h"

#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/hilfsfunktione.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"
#include "kern/wertmitflag.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <cmath>

namespace {



QString zeile(const char *schluessel, const QString &wert)
{
    return Schluessel::wertZeile(schluessel, wert);
}

QString zahl(double x)
{
    return Schluessel::zahlText(x);
}

QString gesperrt(double wert, bool fest)
{
    return schreibeWertMitFlag(WertMitFlag{wert, fest});
}

// Entfernt alles vom ersten oeffnenden bis zum letzten schliessenden Tag
// (Schreibweise egal).
QString ohneBloecke(const QString &text, const QString &openTag, const QString &closeTag)
{
    // Keys standing between two blocks go as well: with the tags X, "a<X>1</X>b<X>2</X>c" becomes
    // "ac". If the opening tag is missing, or no closing tag follows it (e is -1 or smaller than
    // a), the text comes back unchanged.
    const int a = text.indexOf(openTag, 0, Qt::CaseInsensitive);
    if (a < 0)
        return text;
    const int e = text.lastIndexOf(closeTag, -1, Qt::CaseInsensitive);
    if (e < a)
        return text;
    QString rest = text;
    rest.remove(a, e + closeTag.size() - a);
    return rest;
}

// Spaltenzahl je Art; unbekannte Arten zeigen sich wie der Warmluftofen.
int spaltenFuerArt(int art)
{
    // These counts must match the cases in data, headerData and zelleEditierbar: columns 0 to 6
    // for the warm-air stove and the two-storey kind, 0 to 8 for gravity heating, 0 to 10 for the
    // hypocaust. Changing Art can therefore change the shape of the table.
    switch (art) {
    case WKORaumModel::ArtSchwerkraft: return 9;
    case WKORaumModel::ArtHypokauste: return 11;
    default: return 7;
    }
}

bool gueltigeArt(int art)
{
    // Accepts every number between the two constants, so the kinds must stay numbered without
    // gaps. The callers replace a rejected number with 0.
    return art >= WKORaumModel::ArtWarmluftofen && art <= WKORaumModel::ArtZweiGeschosse;
}

} // namespace

// ---------------------------------------------------------------------------
// WKORaum
// ---------------------------------------------------------------------------

WKORaum::WKORaum()
    : FlaecheQKW(0.0), QKW(0.0), FlaecheQKF(0.0), QKF(0.0), ZuluftQuer(0.0),
      UmluftQuer(0.0), ProzentQL(0.0), ProzentQLGesperrt(false), QGesamt(0.0),
      QBedarf(0.0), Breite(0.0), AnzahlStraenge(1), StrangLaenge(0.0),
      BereichFlaeche(0.0), Waermeabgabe(0.0), WaermeabgabeGesperrt(false),
      StrangSeiteA(0.0), StrangSeiteB(0.0), MaxStrangLaenge(0.0), ZuluftSeiteA(0.0),
      ZuluftSeiteAGesperrt(false), ZuluftSeiteB(0.0), ZuluftSeiteBGesperrt(false),
      Druckreserve(0.0)
{
    // Warmluftkanal eines neuen Raums: rund 0,2 m, 1 m lang und hoch,
    // Blechkanal gefalzt, ein Kanal, ein Einzelwiderstand (Katalog 115).
    RaumLeitung.Form = 0;
    RaumLeitung.Seite1 = 0.2;
    RaumLeitung.Laenge = 1.0;
    RaumLeitung.Hoehe = 1.0;
    RaumLeitung.Rauhigkeit = 6;
    RaumLeitung.AnzahlKanaele = 1;
    // The first call of instanz loads the catalogue, so creating the first room can read
    // widerstand.ini. If entry 115 is not found, an empty entry with Index -2 is appended instead.
    RaumLeitung.einzelWiderstaende.append(WiderstandKatalog::instanz()->widerstand(115));
}

// Writes the inputs and the lockable values with their flags. QKW, QKF, QGesamt, the
// cross-sections, BereichFlaeche, the strand sides and Druckreserve are left out, because
// berechnen derives them again. A key added here must also go into the selection list in lesen,
// otherwise it never reaches the table there.
QString WKORaum::schreiben() const
{
    QString s = QStringLiteral("<WKORaum>\n");
    s += zeile("Bezeichnung", Schluessel::textZeile(Bezeichnung));
    s += zeile("FlaecheQKW", zahl(FlaecheQKW));
    s += zeile("FlaecheQKWString", Schluessel::textZeile(FlaecheQKWString));
    s += zeile("FlaecheQKF", zahl(FlaecheQKF));
    s += zeile("FlaecheQKFString", Schluessel::textZeile(FlaecheQKFString));
    s += zeile("ProzentQL", gesperrt(ProzentQL, ProzentQLGesperrt));
    s += zeile("QBedarf", zahl(QBedarf));
    s += zeile("Waermeabgabe", gesperrt(Waermeabgabe, WaermeabgabeGesperrt));
    s += zeile("Breite", zahl(Breite));
    s += zeile("AnzahlStraenge", QString::number(AnzahlStraenge));
    s += zeile("StrangLaenge", zahl(StrangLaenge));
    s += zeile("ZuluftSeiteA", gesperrt(ZuluftSeiteA, ZuluftSeiteAGesperrt));
    s += zeile("ZuluftSeiteB", gesperrt(ZuluftSeiteB, ZuluftSeiteBGesperrt));
    s += QStringLiteral("<WKORaumLeitung>\n");
    QString leitung = RaumLeitung.schreiben();
    // The closing tag must start on a line of its own, whether or not the duct text ends with a
    // line break; an empty duct text adds no blank line.
    if (!leitung.isEmpty() && !leitung.endsWith(QLatin1Char('\n')))
        leitung += QLatin1Char('\n');
    s += leitung;
    s += QStringLiteral("</WKORaumLeitung>\n");
    s += QStringLiteral("</WKORaum>\n");
    return s;
}

// Sets only what the file holds. Results such as QKW or Druckreserve keep what the object had
// before, which is why WKORaumModel::lesen calls this on a freshly constructed room, where they
// are 0.
void WKORaum::lesen(const QString &text)
{
    const QString openLtg = QStringLiteral("<WKORaumLeitung>");
    const QString closeLtg = QStringLiteral("</WKORaumLeitung>");
    // Ohne Kanalblock ist der Kanal leer (kein Kanal des neuen Raums, keine
    // Widerstaende): gelesen wird nur, was in der Datei steht.
    const QStringList leitung = getBereich(text, openLtg, closeLtg);
    RaumLeitung = ZLAbschnitt();
    if (!leitung.isEmpty())
        RaumLeitung.lesen(leitung);
    // The duct block has to go before the table is built, so that none of its keys can be taken
    // for a key of the room.
    const QString rest = ohneBloecke(text, openLtg, closeLtg);

    using namespace Schluessel;
    // Der Raum ohne seine Marken (der Block beginnt mit der einen und endet
    // mit der anderen), in der Tabelle nur die Schluessel, die er liest
    static const Auswahl gelesen({"Bezeichnung", "FlaecheQKW", "FlaecheQKWString", "FlaecheQKF", "FlaecheQKFString",
                                  "ProzentQL", "QBedarf", "Waermeabgabe", "Breite", "AnzahlStraenge", "StrangLaenge",
                                  "ZuluftSeiteA", "ZuluftSeiteB"});
    QString raum = rest;
    raum.remove(QStringLiteral("<WKORaum>")).remove(QStringLiteral("</WKORaum>"));
    const Tabelle t = tabelleUngetrimmtAusText(raum, gelesen);
    // The parameter text hides the function of the same name, hence the qualified call. The table
    // is untrimmed, so spaces at the edges of a room name survive, and demaskiert is the
    // counterpart of textZeile in schreiben.
    Bezeichnung = Schluessel::demaskiert(Schluessel::text(t, "Bezeichnung"));
    FlaecheQKW = Schluessel::zahl(t, "FlaecheQKW");
    FlaecheQKWString = Schluessel::demaskiert(Schluessel::text(t, "FlaecheQKWString"));
    FlaecheQKF = Schluessel::zahl(t, "FlaecheQKF");
    FlaecheQKFString = Schluessel::demaskiert(Schluessel::text(t, "FlaecheQKFString"));
    const WertMitFlag prozent = paar(t, "ProzentQL");
    ProzentQL = prozent.wert;
    ProzentQLGesperrt = prozent.fest;
    QBedarf = Schluessel::zahl(t, "QBedarf");
    const WertMitFlag abgabe = paar(t, "Waermeabgabe");
    Waermeabgabe = abgabe.wert;
    WaermeabgabeGesperrt = abgabe.fest;
    Breite = Schluessel::zahl(t, "Breite");
    // fehlt der Schluessel: 0 Straenge, die Berechnung hebt auf 1
    AnzahlStraenge = ganzzahl(t, "AnzahlStraenge");
    StrangLaenge = Schluessel::zahl(t, "StrangLaenge");
    const WertMitFlag seiteA = paar(t, "ZuluftSeiteA");
    ZuluftSeiteA = seiteA.wert;
    ZuluftSeiteAGesperrt = seiteA.fest;
    const WertMitFlag seiteB = paar(t, "ZuluftSeiteB");
    ZuluftSeiteB = seiteB.wert;
    ZuluftSeiteBGesperrt = seiteB.fest;
}

// Reads by position, not by key, and also takes over old results such as QKW and QGesamt, which
// stand until the next berechnen. RaumLeitung is not touched: unlike after lesen, a new room keeps
// the default duct of its constructor.
void WKORaum::lesenAlt(const QString &text)
{
    // "Bezeichnung#FlaecheQKW#QKW#FlaecheQKF#QKF#ZuluftQuer#UmluftQuer#ProzentQL<Flag#QGesamt"
    const QStringList teile = text.split(QLatin1Char('#'));
    // Missing parts count as empty text, so a shortened line fills the first fields and does not
    // index outside the list.
    auto teil = [&teile](int i) { return i < teile.size() ? teile.at(i) : QString(); };
    using Schluessel::zahlAusText;
    Bezeichnung = teil(0);
    FlaecheQKW = zahlAusText(teil(1));
    QKW = zahlAusText(teil(2));
    FlaecheQKF = zahlAusText(teil(3));
    QKF = zahlAusText(teil(4));
    ZuluftQuer = zahlAusText(teil(5));
    UmluftQuer = zahlAusText(teil(6));
    WertMitFlag prozent{0.0, false};
    prozent.leseWertMitFlag(teil(7));
    ProzentQL = prozent.wert;
    ProzentQLGesperrt = prozent.fest;
    QGesamt = zahlAusText(teil(8));
    // Old lines carry the areas only as numbers. A text left over from before would no longer
    // belong to the area just read.
    FlaecheQKWString.clear();
    FlaecheQKFString.clear();
    // Den Waermebedarf kannten alte Dateien nur als Gesamtleistung.
    QBedarf = QGesamt;
}

// ---------------------------------------------------------------------------
// WKORaumModel: Datensatz
// ---------------------------------------------------------------------------

const QStringList &WKOWandAufbauten()
{
    // Each entry is name#c1#c2#c3; wandbeiwerte takes the three numbers, wandName the name.
    // Project files store the position in this list as AuswahlHypokaustenWand, so existing entries
    // must keep their places and new ones belong at the end. The static list is split once and
    // lives until the program ends, which makes returning a reference possible.
    static const QStringList aufbauten = QString::fromUtf8(
            "Kachel ausgefüttert 40 mm#0.9174#15.357#-0.3571;"
            "Kachel ausgefüttert 60 mm#0.738#14.071#-0.0714;"
            "Kachel mit Vorschub 80 mm#0.6173#12.5#0.5;"
            "Schwerschamotte 80 mm#0.4717#10.143#0.8571;"
            "Standardschamotte 80 mm#0.3861#8.5#1.5").split(QLatin1Char(';'));
    return aufbauten;
}

WKORaumModel::WKORaumModel(QObject *parent)
    : QAbstractItemModel(parent), QHeizkammer(0.0), QFR(0.0), QFRGesperrt(false),
      QHGZEingabe(0.0), QHGZ(0.0), QZus(0.0), ZuluftTemp(75.0), UmluftTemp(20.0),
      WLuft(0.75), QL(0.0), HKQuer(0.0), HKAbstand(0.0), FaktorHGZ(0.7), FaktorHK(0.4),
      Sichtscheibengroesse(0.0), AuswahlHypokaustenWand(0), HypMinFlaeche(0.0),
      Art(0), Auswahl(0)
{
    // Repeats the defaults of the list above and also creates the first room. The reset signals it
    // sends reach nobody yet, since nothing can be connected to an object under construction.
    zuruecksetzen();
}

WKORaumModel::~WKORaumModel() = default;

// QObject cannot be copied, so there is no generated operator to fall back on and a new field has
// to be added here by hand, otherwise it is lost when a saved state is restored. Parent and signal
// connections stay those of this object. Nothing is calculated; the results come over with the
// inputs.
WKORaumModel &WKORaumModel::operator=(const WKORaumModel &andere)
{
    if (this == &andere)
        return *this;
    // Die Optimierung sichert und stellt das Projekt hiermit wieder her:
    // darum jeder Wert, auch Sperren und Ergebnisse.
    beginResetModel();
    QHeizkammer = andere.QHeizkammer;
    QFR = andere.QFR;
    QFRGesperrt = andere.QFRGesperrt;
    QHGZEingabe = andere.QHGZEingabe;
    QHGZ = andere.QHGZ;
    QZus = andere.QZus;
    ZuluftTemp = andere.ZuluftTemp;
    UmluftTemp = andere.UmluftTemp;
    WLuft = andere.WLuft;
    QL = andere.QL;
    HKQuer = andere.HKQuer;
    HKAbstand = andere.HKAbstand;
    FaktorHGZ = andere.FaktorHGZ;
    FaktorHK = andere.FaktorHK;
    Sichtscheibengroesse = andere.Sichtscheibengroesse;
    Warnung = andere.Warnung;
    abgewiesen = andere.abgewiesen;
    grundlage = andere.grundlage;
    AuswahlHypokaustenWand = andere.AuswahlHypokaustenWand;
    HypMinFlaeche = andere.HypMinFlaeche;
    raeume = andere.raeume;
    Art = andere.Art;
    Auswahl = andere.Auswahl;
    endResetModel();
    return *this;
}

// Returns to the state of a new project with exactly one empty room. It calculates nothing, so QL,
// QHeizkammer and the cross-sections are 0 until the next berechnen. A new field needs its default
// here as well as in the constructor's list. The full model reset is needed because Art, and with
// it the number of columns, may change.
void WKORaumModel::zuruecksetzen()
{
    beginResetModel();
    abgewiesen.clear();
    Warnung.clear();
    grundlage = Grundlage();
    HypMinFlaeche = 0.0;
    QFR = 0.0;
    QFRGesperrt = false;
    ZuluftTemp = 75.0;
    UmluftTemp = 20.0;
    WLuft = 0.75;
    QL = 0.0;
    HKQuer = 0.0;
    HKAbstand = 0.0;
    QHeizkammer = 0.0;
    QZus = 0.0;
    QHGZEingabe = 0.0;
    QHGZ = 0.0;
    Sichtscheibengroesse = 0.0;
    Art = 0;
    Auswahl = 0;
    AuswahlHypokaustenWand = 0;
    FaktorHGZ = 0.7;
    FaktorHK = 0.4;
    raeume.clear();
    WKORaum raum;
    raum.Bezeichnung = tr("Raum%1").arg(1);
    raeume.append(raum);
    endResetModel();
}

// Writes the keys and the room blocks without the surrounding WKOHK tags that lesen names when it
// cuts out its section. QL, QHeizkammer, QHGZ, HypMinFlaeche and Warnung are results and are not
// stored; HKQuer and HKAbstand are written although luftVerteilen calculates them anew.
QString WKORaumModel::schreiben() const
{
    QString s;
    s += zeile("QFR", gesperrt(QFR, QFRGesperrt));
    s += zeile("Art", QString::number(Art));
    s += zeile("ZuluftTemp", zahl(ZuluftTemp));
    s += zeile("UmluftTemp", zahl(UmluftTemp));
    s += zeile("WLuft", zahl(WLuft));
    s += zeile("HKQuer", zahl(HKQuer));
    s += zeile("HKAbstand", zahl(HKAbstand));
    s += zeile("QZus", zahl(QZus));
    s += zeile("QHGZEingabe", zahl(QHGZEingabe));
    s += zeile("Sichtscheibengroesse", zahl(Sichtscheibengroesse));
    s += zeile("Auswahl", QString::number(Auswahl));
    s += zeile("AuswahlHypokaustenWand", QString::number(AuswahlHypokaustenWand));
    for (const WKORaum &r : raeume)
        s += r.schreiben();
    return s;
}

// Auswahl ohne Schluessel: berechnet wird, wenn es mehrere Raeume gibt oder
// der eine Raum Flaechen hat.
static int auswahlOhneSchluessel(const QVector<WKORaum> &raeume)
{
    // The rooms must be read before this is asked. Two rooms without areas give 1, a single room
    // with both areas 0 gives 0, and no room at all gives 0.
    if (raeume.size() >= 2)
        return 1;
    if (raeume.size() == 1 && (raeume.first().FlaecheQKW > 0.0 || raeume.first().FlaecheQKF > 0.0))
        return 1;
    return 0;
}

// The order matters. The room blocks are read first and then cut out, so that their keys do not
// reach the chamber's table, and the fallback for Auswahl needs the finished list of rooms. A file
// without room blocks leaves raeume empty. QL, Warnung and the other results keep their earlier
// values until berechnen runs.
void WKORaumModel::lesen(const QString &text)
{
    beginResetModel();
    abgewiesen.clear();
    raeume.clear();
    const QString openRaum = QStringLiteral("<WKORaum>");
    const QString closeRaum = QStringLiteral("</WKORaum>");
    const QStringList bloecke = getBereiche(text, openRaum, closeRaum);
    for (const QString &block : bloecke) {
        // The same limit as in neuerRaum; further blocks in the file are dropped.
        if (raeume.size() >= maxRaeume)
            break;
        WKORaum raum;
        raum.lesen(block);
        raeume.append(raum);
    }
    const QString rest = ohneBloecke(text, openRaum, closeRaum);

    using namespace Schluessel;
    const Tabelle t = getBereichMap(rest, QStringLiteral("<WKOHK>"), QStringLiteral("</WKOHK>"));
    const WertMitFlag qfr = paar(t, "QFR");
    QFR = qfr.wert;
    QFRGesperrt = qfr.fest;
    // Arten und Wandaufbauten ausserhalb der Tabellen gelten als 0.
    Art = ganzzahl(t, "Art");
    if (!gueltigeArt(Art))
        Art = 0;
    AuswahlHypokaustenWand = ganzzahl(t, "AuswahlHypokaustenWand");
    if (AuswahlHypokaustenWand < 0 || AuswahlHypokaustenWand >= WKOWandAufbauten().size())
        AuswahlHypokaustenWand = 0;
    ZuluftTemp = Schluessel::zahl(t, "ZuluftTemp");
    UmluftTemp = Schluessel::zahl(t, "UmluftTemp");
    WLuft = Schluessel::zahl(t, "WLuft");
    HKQuer = Schluessel::zahl(t, "HKQuer");
    HKAbstand = Schluessel::zahl(t, "HKAbstand");
    QZus = Schluessel::zahl(t, "QZus");
    QHGZEingabe = Schluessel::zahl(t, "QHGZEingabe");
    Sichtscheibengroesse = Schluessel::zahl(t, "Sichtscheibengroesse");
    // "Auswahl" gilt, sobald der Schluessel da ist, auch leer.
    Auswahl = t.contains(QStringLiteral("Auswahl")) ? ganzzahl(t, "Auswahl")
                                                    : auswahlOhneSchluessel(raeume);
    endResetModel();
}

// Called by WKOFRDaten::lesen for files that keep the rooms in that block. QHGZEingabe and
// AuswahlHypokaustenWand are not read here and keep their values.
void WKORaumModel::lesenAlt(const QStringList &zeilen)
{
    using namespace Schluessel;
    // Die alte Form laesst die Werte ungetrimmt (Raumnamen mit Leerzeichen).
    const Tabelle t = getBereichMap(zeilen.join(QLatin1Char('\n')), QString(), QString());

    beginResetModel();
    raeume.clear();
    // The count comes from the file: too large a number is cut, and 0 or a negative one skips the
    // loop. The cast gives std::min two arguments of the same type. If the line for a counted room
    // is missing, an empty text is read and the room gets an empty name and zeros.
    const int n = std::min(ganzzahl(t, "AnzahlRaume"), int(maxRaeume));
    for (int i = 0; i < n; ++i) {
        WKORaum raum;
        raum.lesenAlt(Schluessel::text(t, QStringLiteral("Raum%1").arg(i)));
        raeume.append(raum);
    }
    const WertMitFlag qfr = paar(t, "QFR");
    QFR = qfr.wert;
    QFRGesperrt = qfr.fest;
    Art = ganzzahl(t, "Art");
    if (!gueltigeArt(Art))
        Art = 0;
    ZuluftTemp = Schluessel::zahl(t, "ZuluftTemp");
    UmluftTemp = Schluessel::zahl(t, "UmluftTemp");
    WLuft = Schluessel::zahl(t, "WLuft");
    HKQuer = Schluessel::zahl(t, "HKQuer");
    HKAbstand = Schluessel::zahl(t, "HKAbstand");
    QZus = Schluessel::zahl(t, "QZus");
    Sichtscheibengroesse = Schluessel::zahl(t, "Sichtscheibengroesse");
    Auswahl = t.contains(QStringLiteral("Auswahl")) ? ganzzahl(t, "Auswahl")
                                                    : auswahlOhneSchluessel(raeume);
    endResetModel();
}

QString WKORaumModel::artText() const
{
    switch (Art) {
    case ArtSchwerkraft: return tr("Zentrale Warmluftschwerkraftheizung");
    case ArtHypokauste: return tr("Hypokauste");
    case ArtZweiGeschosse: return tr("Feuerstätte über zwei Geschosse");
    default: return tr("Warmluftofen");
    }
}

void WKORaumModel::setArt(int art)
{
    // A reset instead of dataChanged, because the table may get 7, 9 or 11 columns. berechnen must
    // wait until the reset has ended, since it reports its changes for the new shape.
    beginResetModel();
    Art = gueltigeArt(art) ? art : 0;
    endResetModel();
    berechnen();
}

void WKORaumModel::neuerRaum()
{
    // Mehr Raeume koennte die Datei nicht zurueckgeben.
    if (raeume.size() >= maxRaeume)
        return;
    // The room that was last until now becomes editable in its share column, so existing rows
    // change too and a reset is used. Nothing is distributed here: the new room shows zeros until
    // the next berechnen.
    beginResetModel();
    WKORaum raum;
    raum.Bezeichnung = tr("Raum%1").arg(raeume.size() + 1);
    raeume.append(raum);
    endResetModel();
}

// The pointer leads into the vector and holds only until raeume is next changed. A valid index has
// no negative row, so only the upper end needs a check.
WKORaum *WKORaumModel::raum(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= raeume.size())
        return nullptr;
    return &raeume[index.row()];
}

const WKORaum *WKORaumModel::raum(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= raeume.size())
        return nullptr;
    return &raeume.at(index.row());
}

double WKORaumModel::summeQKF() const
{
    double summe = 0.0;
    for (const WKORaum &r : raeume)
        summe += r.QKF;
    return summe;
}

// Deleting can change the remaining shares, because the last room takes the rest whatever its lock
// says. With 40 % and 30 % locked and a third room at 30 %, deleting the third unlocks the second,
// which then gets 60 %. The last room may be deleted too; the calculation copes with an empty
// list.
void WKORaumModel::raumLoeschen(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= raeume.size())
        return;
    const int zeile = index.row();
    beginRemoveRows(QModelIndex(), zeile, zeile);
    raeume.removeAt(zeile);
    endRemoveRows();
    berechnen();
}

// Unlike raumLoeschen, this leaves one fresh room behind, so the table does not become empty.
void WKORaumModel::alleRaeumeLoeschen()
{
    beginResetModel();
    raeume.clear();
    WKORaum raum;
    raum.Bezeichnung = tr("Raum%1").arg(1);
    raeume.append(raum);
    endResetModel();
    berechnen();
}

// ---------------------------------------------------------------------------
// WKORaumModel: Tabellenmodell
// ---------------------------------------------------------------------------

QModelIndex WKORaumModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex turns away rows and columns outside the table. The index carries no pointer; the
    // room is looked up by its row each time.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex WKORaumModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int WKORaumModel::rowCount(const QModelIndex &) const
{
    return raeume.size();
}

int WKORaumModel::columnCount(const QModelIndex &) const
{
    return spaltenFuerArt(Art);
}

// The one rule for which cells take input: flags, the grey background and DateiwertRolle follow
// it. With three rooms in a warm-air stove, column 3 is editable in rows 0 and 1 but not in row 2,
// because luftVerteilen gives that room the remainder. In the hypocaust the same holds for column
// 1.
bool WKORaumModel::zelleEditierbar(int zeile, int spalte) const
{
    const bool hyp = Art == ArtHypokauste;
    const bool letzte = zeile == raeume.size() - 1;
    switch (spalte) {
    case 0: return true;
    case 1: return !hyp || !letzte;       // Hypokauste: Waermeabgabe der letzten ist der Rest
    case 2: return !hyp;
    case 3: return hyp || !letzte;        // sonst: Anteil der letzten ist der Rest
    case 4: return hyp;
    case 9:
    case 10: return true;
    default: return false;
    }
}

QVariant WKORaumModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const WKORaum &r = raeume.at(index.row());
    const int spalte = index.column();
    const bool hyp = Art == ArtHypokauste;
    const bool schwerkraft = Art == ArtSchwerkraft;

    switch (role) {
    case Qt::DisplayRole:
        if (spalte == 0)
            return r.Bezeichnung;
        // Die Verteilung beruht auf einem abgewiesenen Wert: keine Zahlen daraus
        if (!grundlage.verteilung) {
            // (die Seiten der Zuluftkanaele sind Eingaben, auch gerechnet)
            const bool ergebnis = hyp ? (spalte == 1 && !zelleEditierbar(index.row(), 1)) || spalte == 2
                                            || (spalte >= 5 && spalte <= 8)
                                      : spalte == 4 || spalte == 5 || (spalte == 6 && !schwerkraft)
                                            || (schwerkraft && (spalte == 7 || spalte == 8));
            // Affects columns 4 to 6 in the warm-air stove and columns 4, 5, 7 and 8 in gravity
            // heating, where column 6 shows duct inputs. In the hypocaust it is columns 2 and 5 to
            // 8, and column 1 in the last row. Inputs stay visible, so that the rejected value can
            // be found and corrected.
            if (ergebnis)
                return QStringLiteral("–");
        }
        if (hyp) {
            switch (spalte) {
            case 1: return zahlTextKomma(r.Waermeabgabe, 0, 2);
            case 2: return zahlTextKomma(r.BereichFlaeche, 0, 4);
            case 3: return zahlTextKomma(r.Breite, 0, 2);
            case 4: return QString::number(r.AnzahlStraenge);
            case 5: return zahlTextKomma(r.StrangLaenge, 0, 2);
            case 6: return zahlTextKomma(r.StrangSeiteA, 0, 0);
            case 7: return zahlTextKomma(r.StrangSeiteB, 0, 0);
            case 8: return zahlTextKomma(r.MaxStrangLaenge, 0, 2);
            case 9: return zahlTextKomma(r.ZuluftSeiteA, 0, 0);
            case 10: return zahlTextKomma(r.ZuluftSeiteB, 0, 0);
            default: return QVariant();
            }
        }
        switch (spalte) {
        case 1: return zahlTextKomma(r.FlaecheQKW, 0, 3);
        case 2: return zahlTextKomma(r.FlaecheQKF, 0, 3);
        case 3: return zahlTextKomma(r.ProzentQL, 0, 1);
        case 4: return zahlTextKomma(r.QGesamt, 0, 2);
        case 5: return zahlTextKomma(r.UmluftQuer, 0, 0);
        case 6:
            if (schwerkraft) {
                const ZLAbschnitt &l = r.RaumLeitung;
                QString s;
                if (l.AnzahlKanaele > 1)
                    s = QStringLiteral("%1 X ").arg(l.AnzahlKanaele);
                s += querschnittText(l.Form, l.Seite1, l.Seite2);
                // arg fills the lowest numbered marker present, so the single %2 is replaced
                // although there is no %1.
                s += tr("\nLänge %2 m").arg(zahlTextKomma(l.Laenge, 2, 0));
                return s;
            }
            return zahlTextKomma(r.ZuluftQuer, 0, 0);
        case 7:
            if (schwerkraft)
                return zahlTextKomma(r.RaumLeitung.w_luft, 0, 2);
            return QVariant();
        case 8:
            if (schwerkraft)
                return zahlTextKomma(r.Druckreserve, 1, 2);
            return QVariant();
        default:
            return QVariant();
        }

    case Projekt::DateiwertRolle: {
        // Was der Anwender in eine Zelle gibt: Schluessel im wievielten "<WKORaum>"
        const char *schluessel = nullptr;
        // The names must be the ones WKORaum::schreiben uses, since they point to the value in the
        // file.
        switch (spalte) {
        case 0: schluessel = "Bezeichnung"; break;
        case 1: schluessel = hyp ? "Waermeabgabe" : "FlaecheQKW"; break;
        case 2: schluessel = hyp ? nullptr : "FlaecheQKF"; break;
        case 3: schluessel = hyp ? "Breite" : "ProzentQL"; break;
        case 4: schluessel = hyp ? "AnzahlStraenge" : nullptr; break;
        case 9: schluessel = "ZuluftSeiteA"; break;
        case 10: schluessel = "ZuluftSeiteB"; break;
        default: break;
        }
        // Calculated cells give nothing back. In a warm-air stove with three rooms, row 1 and
        // column 3 give "WKORaum[1]" and "ProzentQL", while row 2 gives an empty value because its
        // share is the remainder.
        if (!schluessel || !zelleEditierbar(index.row(), spalte))
            return QVariant();
        return QStringList{QStringLiteral("WKORaum[%1]").arg(index.row()), QLatin1String(schluessel)};
    }

    case Qt::TextAlignmentRole:
        if (spalte == 0 || (schwerkraft && spalte == 6))
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);

    case Qt::BackgroundRole:
        // The duct cell is not editable in place, but it is made of inputs of RaumLeitung and so
        // does not get the grey of calculated cells.
        if (schwerkraft && spalte == 6)
            return QVariant();
        if (!zelleEditierbar(index.row(), spalte))
            // Feste Farbe: der Kern kennt keine Anwendung mit Palette (Konsole,
            // Tests ohne Oberflaeche).
            return QBrush(QColor(0xF0, 0xF0, 0xF0));
        return QVariant();

    case Qt::ForegroundRole:
        // Exactly 0 counts as sufficient. luftVerteilen lifts tiny negative reserves to 0, so
        // -0.004 Pa appears in green and not in red.
        if (schwerkraft && spalte == 8)
            return QBrush(r.Druckreserve >= 0.0 ? Qt::darkGreen : Qt::red);
        return QVariant();

    default:
        return QVariant();
    }
}

// A name changes no result, so its cell is reported directly. Every accepted number goes through
// berechnen, which rebuilds all results and repaints the whole table. On false, the value of the
// cell is as it was before.
bool WKORaumModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    WKORaum *r = raum(index);
    if (!r)
        return false;
    const int spalte = index.column();
    if (spalte == 0) {
        r->Bezeichnung = value.toString();
        emit dataChanged(index, index);
        return true;
    }
    // Lets columns 1 to 4, 9 and 10 through; 5 to 8 hold results only.
    if (spalte > 4 && spalte != 9 && spalte != 10)
        return false;
    // Eine Eingabe, die keine endliche Zahl ist, wird nicht uebernommen.
    bool ok = false;
    const double x = value.toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return false;
    // A usable number ends the message about an earlier rejected one. Cleared here, before the
    // range check below, it disappears from Warnung with the next berechnen.
    abgewiesen.clear();
    const bool hyp = Art == ArtHypokauste;
    switch (spalte) {
    case 1:
        if (hyp) {
            r->Waermeabgabe = x;
            // A typed value is locked, so the calculation keeps it and shares only the remainder
            // among the unlocked rooms. For the last room hypokausteVerteilen removes the lock
            // again.
            r->WaermeabgabeGesperrt = true;
        } else {
            r->FlaecheQKW = x;
        }
        break;
    case 2:
        r->FlaecheQKF = x;
        break;
    case 3:
        if (hyp) {
            r->Breite = x;
        } else {
            // Ein Anteil ueber 100 % ist keine Eingabe: er wird mit einer
            // Meldung abgewiesen; der bisherige Anteil und alle anderen
            // Werte bleiben (die Rechnung setzte ihn sonst still auf 0).
            QString meldung;
            if (!wb::pruefen(wb::WkoProzentQL, x, meldung)) {
                abgewiesen = tr("%1: %2 Der bisherige Wert bleibt.").arg(r->Bezeichnung, meldung.trimmed());
                // No value has changed, but only berechnen carries abgewiesen over into Warnung
                // and tells the views about it.
                berechnen();
                return false;
            }
            r->ProzentQL = x;
            r->ProzentQLGesperrt = true;
        }
        break;
    case 4:
        // Numbers below 1 are not refused here; hypokausteVerteilen raises them to 1 before it
        // divides by them.
        r->AnzahlStraenge = value.toInt();
        break;
    case 9:
        // Die andere Seite folgt aus der Berechnung.
        r->ZuluftSeiteA = x;
        // After an input just one of the two sides is locked. If both stayed locked,
        // hypokausteVerteilen would calculate neither, and the pair could contradict each other.
        r->ZuluftSeiteAGesperrt = true;
        r->ZuluftSeiteBGesperrt = false;
        break;
    case 10:
        r->ZuluftSeiteB = x;
        r->ZuluftSeiteBGesperrt = true;
        r->ZuluftSeiteAGesperrt = false;
        break;
    }
    // berechnen meldet dataChanged fuer die ganze Tabelle.
    berechnen();
    return true;
}

QVariant WKORaumModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows are numbered from 1 for the reader, while the model and the file keys count from 0.
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);

    if (Art == ArtHypokauste) {
        switch (section) {
        case 0: return tr("Raum bzw.\nTeilbereich");
        case 1: return tr("Wärmeabgabe\nim Raum (kW)");
        case 2: return tr("Bereichs-\nfläche (m²)");
        case 3: return tr("Bereichs-\nbreite (m)");
        case 4: return tr("Anzahl\nStränge");
        case 5: return tr("Strang-\nlänge (m)");
        case 6: return tr("Seiten-\nlänge a (mm)");
        case 7: return tr("Seiten-\nlänge b (mm)");
        case 8: return tr("max. Strang-\nlänge (m)");
        case 9: return tr("Zu-,Rückluftkanäle\nSeite a (mm)");
        case 10: return tr("Zu-,Rückluftkanäle\nSeite b (mm)");
        default: return QVariant();
        }
    }
    const bool schwerkraft = Art == ArtSchwerkraft;
    switch (section) {
    case 0: return tr("Raum");
    case 1: return tr("Ahf,hgz\n(m²)");
    case 2: return tr("Ahf,hk\n(m²)");
    case 3: return tr("% von QZUL");
    case 4: return tr("Wärmeabgabe\nim Raum (kW)");
    case 5: return tr("Freier Umluft-\nquerschnitt (cm²)");
    case 6: return schwerkraft ? tr("Luftleitung") : tr("Freier Zuluft-\nquerschnitt (cm²)");
    case 7: return schwerkraft ? tr("Luftgeschw.\n(m/s)") : QVariant();
    case 8: return schwerkraft ? tr("Druckreserve\n(Pa)") : QVariant();
    default: return QVariant();
    }
}

Qt::ItemFlags WKORaumModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    if (!index.isValid())
        return f;
    if (zelleEditierbar(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------------------
// WKORaumModel: Warmluftleistung und Luftverteilung
// ---------------------------------------------------------------------------

namespace {

// Spezifische Leistung der Heizgaszugflaechen zum Raum in kW/m²: Zeile die
// Abstandsklasse zur Verkleidung 0..7, Spalte die Bauart leicht, mittel, schwer.
const double faktorHGZTabelle[8][3] = {
    { 0.80, 0.70, 0.45 },
    { 0.76, 0.68, 0.44 },
    { 0.73, 0.66, 0.42 },
    { 0.70, 0.63, 0.40 },
    { 0.67, 0.60, 0.38 },
    { 0.75, 0.65, 0.42 },
    { 0.65, 0.57, 0.35 },
    { 0.55, 0.50, 0.30 },
};

// Waermekapazitaet der Luft, Wh/(kg K)
constexpr double cLuft = 0.28;
// Heizgasrohre im vereinfachten und im Diagrammverfahren: Oberflaeche
// pi d L mal 1,62 kW/m² (Rohr 1) bzw. 0,6 kW/m² (Rohr 2).
constexpr double piMal1_62 = 5.089380098815465;
constexpr double piMal0_6 = 1.8849555921538759;
// Eine Druckreserve knapp unter 0 (Rundung) zaehlt als 0, Pa.
constexpr double reserveToleranz = 0.005;
// Temperaturspreizung, wenn die Zuluft nicht waermer als die Umluft ist, K
constexpr double ersatzSpreizung = 55.0;
// Kleinste zulaessige Luftgeschwindigkeit und die Vorgabe, m/s
constexpr double wLuftMin = 0.1;
constexpr double wLuftVorgabe = 0.75;

// Strahlungsanteil der Einsatzleistung nach der Sichtscheibengroesse (cm²),
// wenn weder Geraet noch Benutzer eine Strahlungsleistung nennen.
double strahlungsanteil(double s)
{
    // The upper limits belong to the lower step: 400 cm² gives 0.15, 401 cm² gives 0.20. A size of
    // 0 is a case of its own, with a tenth of the output.
    if (s == 0.0)
        return 0.10;
    if (s <= 400.0)
        return 0.15;
    if (s <= 600.0)
        return 0.20;
    if (s <= 800.0)
        return 0.25;
    if (s <= 1200.0)
        return 0.30;
    return 0.35;
}

int begrenzt(int wert, int anzahl)
{
    // Does not move to the nearest limit but falls back to 0: both 9 and -1 with 8 entries give 0,
    // so the result can index a table that is not empty.
    return (wert >= 0 && wert < anzahl) ? wert : 0;
}

// Wandaufbau der Hypokauste: c1 (kW/m²), c2 (mm je m Strang), c3 (mm).
// Ein Index ausserhalb der Liste gilt als 0, wie beim Lesen.
void wandbeiwerte(int auswahl, double *c1, double *c2, double *c3)
{
    const QStringList &liste = WKOWandAufbauten();
    const QStringList teile = liste.at(begrenzt(auswahl, liste.size())).split(QLatin1Char('#'));
    *c1 = teile.value(1).toDouble();
    *c2 = teile.value(2).toDouble();
    *c3 = teile.value(3).toDouble();
}

QString wandName(int auswahl)
{
    const QStringList &liste = WKOWandAufbauten();
    return liste.at(begrenzt(auswahl, liste.size())).section(QLatin1Char('#'), 0, 0);
}

} // namespace

// Runs in a fixed order: output of the appliance, radiation and additional output from it alone,
// then flue passes and pipes, then QL as what is left for the air, and finally the distribution.
// Calling it repeatedly is fine, because QHeizkammer and QL start afresh each time. The callers in
// this class pass no project, so Projekt::oder picks one.
void WKORaumModel::berechnen(Projekt *projekt)
{
    Projekt *p = &Projekt::oder(projekt);
    const Waermeerzeuger &we = p->waermeerzeuger;
    const Nachheizflaeche &nhf = p->nachheizflaeche;
    // Not const: in the simplified and the diagram method this run also writes the heat output of
    // the pipes into the project.
    Heizgasrohr &rohr1 = p->heizgasrohr1;
    Heizgasrohr &rohr2 = p->heizgasrohr2;
    // The appliance keeps its outputs per operating case; every array of we below is read at this
    // one index, so that the values belong together.
    const int c = we.fall();

    Warnung.clear();
    QStringList meldungen;
    if (!abgewiesen.isEmpty())
        meldungen << abgewiesen;

    // Leistung des Einsatzes
    QHeizkammer = (we.keinkz && we.QN[c] > 0.0) ? we.QN[c] : we.QHE[c];

    // Metres become cm²: 0.5 m by 0.4 m gives 2000. If one of the two measures is missing, the
    // size that was entered or read stays.
    if (we.SchBreite > 0.0 && we.SchHoehe > 0.0)
        Sichtscheibengroesse = we.SchBreite * we.SchHoehe * 10000.0;

    // Strahlung: die Angabe des Geraets unter 0,75 ist ein Anteil, sonst kW;
    // ohne sie gilt der gesperrte Wert des Benutzers, sonst die Tabelle.
    const double r = we.QFR[c];
    // With 10 kW from the appliance, 0.2 means 2 kW, while 2.5 is taken as 2.5 kW. Both cases drop
    // the user's lock, because the appliance's figure takes precedence.
    if (r > 0.0 && r < 0.75) {
        QFR = r * QHeizkammer;
        QFRGesperrt = false;
    } else if (r >= 0.75) {
        QFR = r;
        QFRGesperrt = false;
    } else if (!QFRGesperrt) {
        // Worked out anew in each run while QFR is unlocked: 10 kW and a pane of 900 cm² give 3
        // kW. A locked value is left alone.
        QFR = QHeizkammer * strahlungsanteil(Sichtscheibengroesse);
    }

    // Zusatzleistung (Wasser): unter 1 ein Anteil, sonst kW
    const double w = we.QW[c];
    // With 10 kW, 0.3 becomes 3 kW, while exactly 1 already counts as 1 kW. Without a figure from
    // the appliance, the QZus entered or read stays as it is.
    if (w > 0.0)
        QZus = w < 1.0 ? w * QHeizkammer : w;

    // Heizgaszuege und Heizgasrohre; Strahlung und Zusatz galten dem Einsatz allein.
    if (!we.keinkz) {
        const int art = nhf.ArtDerBerechnung;
        // In these two methods the passes and the first pipe are taken over as already calculated,
        // in W, and divided by 1000. In the other two the passes come from QHGZEingabe, and the
        // pipe output is worked out here from its measures.
        if (art == Nachheizflaeche::Tabellarisch || art == Nachheizflaeche::Graphisch) {
            QHGZ = nhf.qGesamt / 1000.0;
            QHeizkammer += QHGZ;
            if (rohr1.vorhanden)
                QHeizkammer += rohr1.waermeleistung / 1000.0;
        } else if (art == Nachheizflaeche::Vereinfacht || art == Nachheizflaeche::Diagramm) {
            QHGZ = QHGZEingabe;
            QHeizkammer += QHGZ;
            if (rohr1.vorhanden) {
                // The product is in kW and is stored in W, as in the other methods. A diameter of
                // 0.18 m and a length of 1 m give about 0.916 kW, thus 916 W.
                rohr1.waermeleistung = rohr1.abm1 * piMal1_62 * rohr1.laenge * 1000.0;
                QHeizkammer += rohr1.waermeleistung / 1000.0;
            }
            // Only calculated here, not added: the second pipe joins the sum below for every
            // method, and adding it here too would count it twice.
            if (rohr2.vorhanden)
                rohr2.waermeleistung = rohr2.abm1 * piMal0_6 * rohr2.laenge * 1000.0;
        }
    }
    if (rohr2.vorhanden)
        QHeizkammer += rohr2.waermeleistung / 1000.0;

    // With 12 kW in total, 2 kW radiation and 1 kW additional output, 9 kW remain. luftVerteilen
    // subtracts the output of the chamber walls from this, so QL must be set afresh before each
    // distribution, or these deductions would pile up.
    QL = QHeizkammer - QFR - QZus;

    // Eingaben ausserhalb ihres Bereichs, soweit diese Rechnung sie nimmt
    const auto gilt = [](const char *schluessel, double wert) {
        // A key without a range entry counts as valid, since value(0) of an empty list gives a
        // null pointer.
        const Wertebereich *b = wb::zeilenFuer(QStringLiteral("WKOHK"), QLatin1String(schluessel)).value(0);
        return !b || b->gueltig(wert);
    };
    // QFR counts as the user's input only if the appliance names none and the value is locked.
    // Otherwise the range of QFR is not asked; if it came from the table, the pane size is checked
    // instead.
    const bool qfrEingabe = !(r > 0.0) && QFRGesperrt;
    grundlage.qfr = r > 0.0 || qfrEingabe || gilt("Sichtscheibengroesse", Sichtscheibengroesse);
    const bool hgzEingabe = !we.keinkz && (nhf.ArtDerBerechnung == Nachheizflaeche::Vereinfacht
                                           || nhf.ArtDerBerechnung == Nachheizflaeche::Diagramm);
    grundlage.ql = grundlage.qfr && (!qfrEingabe || gilt("QFR", QFR)) && (w > 0.0 || gilt("QZus", QZus))
                   && (!hgzEingabe || gilt("QHGZEingabe", QHGZEingabe));
    // Each step includes the one before. The distribution below runs even when this is false; data
    // then shows dashes in place of the numbers that rest on it.
    grundlage.verteilung = grundlage.ql && gilt("ZuluftTemp", ZuluftTemp) && gilt("UmluftTemp", UmluftTemp)
                           && gilt("WLuft", WLuft);

    if (Art == ArtHypokauste)
        hypokausteVerteilen(meldungen);
    else
        luftVerteilen(meldungen, p);

    Warnung = meldungen.join(QLatin1Char('\n'));
    // With no rooms there is no cell to form an index for, so the message is skipped. berechnet is
    // sent in any case, and after the table has been reported.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit berechnet();
}

// Works in three passes: count the locked outputs and clear old results, then size each area and
// its strands, then the supply ducts. With QL = 6 kW, three areas and 2 kW locked in the first, S
// is 2 and n is 2, so the others get 2 kW each. Both early returns leave the cleared values
// standing, so no results of an earlier run remain visible.
void WKORaumModel::hypokausteVerteilen(QStringList &meldungen)
{
    // Die letzte Flaeche bekommt immer den Rest.
    if (!raeume.isEmpty())
        raeume.last().WaermeabgabeGesperrt = false;

    double S = 0.0;   // kW, gesperrte Waermeabgaben
    int n = 0;        // Flaechen, die sich den Rest teilen
    for (WKORaum &r : raeume) {
        if (r.WaermeabgabeGesperrt) {
            S += r.Waermeabgabe;
        } else {
            ++n;
            r.Waermeabgabe = 0.0;
        }
        r.BereichFlaeche = 0.0;
        // Needed before the divisions here and below: a file without the key yields 0.
        if (r.AnzahlStraenge < 1)
            r.AnzahlStraenge = 1;
        // Width per strand in mm: 0.6 m with two strands gives 300.
        r.StrangSeiteA = r.Breite / r.AnzahlStraenge * 1000.0;
        r.StrangLaenge = 0.0;
        r.StrangSeiteB = 0.0;
        r.MaxStrangLaenge = 0.0;
        if (!r.ZuluftSeiteAGesperrt)
            r.ZuluftSeiteA = 0.0;
        if (!r.ZuluftSeiteBGesperrt)
            r.ZuluftSeiteB = 0.0;
    }

    // Written as a negation so that a value that is not a number also ends here.
    if (!(QL > 0.0)) {
        meldungen << tr("Keine Wärmeluftleistung vorhanden, bitte Eingaben überprüfen!");
        QL = 0.0;
        // ohne Leistung keine Mindestflaeche, auch nicht die des letzten Laufs
        HypMinFlaeche = 0.0;
        return;
    }

    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    wandbeiwerte(AuswahlHypokaustenWand, &c1, &c2, &c3);
    // Area needed to give off all of QL: 6 kW through a wall of 0.738 kW/m² needs about 8.13 m².
    HypMinFlaeche = c1 > 0.0 ? QL / c1 : 0.0;

    // Compared at two decimals, so that noise in the last digits does not count as excess. On
    // excess the unlocked areas stay at 0 kW.
    if (vergleicheGerundet(S, QL, 2) == 1) {
        meldungen << tr("Mehr Wärmeleistung verteilt als insgesamt vorhanden, bitte Eingaben überprüfen!");
        return;
    }

    for (WKORaum &r : raeume) {
        if (!r.WaermeabgabeGesperrt)
            r.Waermeabgabe = n > 0 ? (QL - S) / n : 0.0;
        r.BereichFlaeche = c1 > 0.0 ? r.Waermeabgabe / c1 : 0.0;
        // Without a width there is neither a strand length nor a side a, and the division would
        // fail; such an area gets only its output and BereichFlaeche.
        if (r.Breite > 0.0) {
            r.StrangLaenge = r.BereichFlaeche / r.Breite;
            const double q = r.Waermeabgabe / r.AnzahlStraenge;   // kW je Strang
            // For 1 kW per strand and side a = 280 mm the exponent is -0.887, the power about 7.71
            // and side b about 92.5 mm.
            r.StrangSeiteB = 12.0 * q * std::pow(r.StrangSeiteA / 2800.0, 0.025 * q - 0.912);
            // With extreme inputs the power can overflow or become absurdly large. Such a value is
            // reported and replaced by 0, and the calculation goes on with that.
            if (!std::isfinite(r.StrangSeiteB) || r.StrangSeiteB > 1.0e6) {
                meldungen << tr("Die Strangseite b für '%1' lässt sich bei %2 kW je Strang nicht bestimmen, "
                                "bitte Eingaben überprüfen!")
                                 .arg(r.Bezeichnung, zahlTextKomma(q, 1, 1));
                r.StrangSeiteB = 0.0;
            }
            // Solves b = c2 * length + c3 for the length. With b = 92.5 mm and wall 1 this gives
            // (92.5 + 0.0714) / 14.071, about 6.58 m; the result is kept from going below 0.
            r.MaxStrangLaenge = c2 > 0.0 ? std::max(0.0, (r.StrangSeiteB - c3) / c2) : 0.0;
            if (vergleicheGerundet(r.StrangLaenge, r.MaxStrangLaenge, 2) == 1)
                meldungen << tr("Die maximale Stranglänge für '%1' wird überschritten!").arg(r.Bezeichnung);
            // As long as the user has fixed neither side, the duct is as wide as a strand, and
            // side b follows from it in the next loop.
            if (!r.ZuluftSeiteAGesperrt && !r.ZuluftSeiteBGesperrt)
                r.ZuluftSeiteA = r.StrangSeiteA;
        }
    }

    // Zu- und Rueckluftkanaele: die gesperrte Seite bestimmt die andere.
    for (WKORaum &r : raeume) {
        const double q = r.Waermeabgabe / r.AnzahlStraenge;   // kW je Strang
        // The formula for side a divides by q, so areas without output are skipped.
        if (!(q > 0.0))
            continue;
        const double e = 0.0139 * q - 0.97;
        if (!r.ZuluftSeiteBGesperrt) {
            // For 1 kW and side a = 140 mm, e is -0.9561 and side b about 163 mm. If side a is 0,
            // b becomes 0, because a power of 0 with a negative exponent would be infinite.
            r.ZuluftSeiteB = r.ZuluftSeiteA > 0.0 ? 18.0 * q * std::pow(r.ZuluftSeiteA / 1400.0, e) : 0.0;
        } else if (!r.ZuluftSeiteAGesperrt) {
            // Um 70 kW je Strang geht der Exponent gegen 0: Seite b haengt dann
            // kaum noch von Seite a ab, und a laesst sich aus b nicht bestimmen.
            const bool bestimmbar = std::fabs(e) >= 0.01;
            // The formula for side b turned round: 163 mm at 1 kW leads back to about 140 mm. For
            // small e the exponent 1/e would grow without bound.
            const double a = (r.ZuluftSeiteB > 0.0 && bestimmbar)
                    ? 1400.0 * std::pow(r.ZuluftSeiteB / (18.0 * q), 1.0 / e) : 0.0;
            if (r.ZuluftSeiteB > 0.0 && !(bestimmbar && std::isfinite(a) && a <= 1.0e6)) {
                meldungen << tr("Die Kanalseite a für '%1' lässt sich bei %2 kW je Strang aus der Seite b "
                                "nicht bestimmen, bitte Eingaben überprüfen!")
                                 .arg(r.Bezeichnung, zahlTextKomma(q, 1, 1));
                r.ZuluftSeiteA = 0.0;
            } else {
                r.ZuluftSeiteA = a;
            }
        }
        if (!std::isfinite(r.ZuluftSeiteB) || r.ZuluftSeiteB > 1.0e6) {
            meldungen << tr("Die Kanalseite b für '%1' lässt sich bei %2 kW je Strang nicht bestimmen, "
                            "bitte Eingaben überprüfen!")
                             .arg(r.Bezeichnung, zahlTextKomma(q, 1, 1));
            r.ZuluftSeiteB = 0.0;
        }
    }
}

// First works out what the surfaces give off directly and takes the wall part from QL, then shares
// the rest by percentage, and finally turns each share into air flow, cross-section and, for
// gravity heating, duct pressure. This order is binding, since every share refers to the reduced
// QL.
void WKORaumModel::luftVerteilen(QStringList &meldungen, Projekt *projekt)
{
    Projekt *p = &Projekt::oder(projekt);
    const Waermeerzeuger &we = p->waermeerzeuger;
    Nachheizflaeche &nhf = p->nachheizflaeche;

    if (we.keinkz) {
        // Without a flue pass surface the areas in FlaecheQKW yield nothing: QKW becomes 0 in
        // every room.
        FaktorHGZ = 0.0;
    } else {
        // Klassen aus einer Datei ausserhalb der Tabelle gelten als 0.
        const int abstand = begrenzt(nhf.abstandZurVerkleidungErmitteln(), 8);
        const int bauart = begrenzt(nhf.bauartErmitteln(), 3);
        FaktorHGZ = faktorHGZTabelle[abstand][bauart];
    }

    // Der Anteil des letzten Raums ist immer der Rest.
    if (!raeume.isEmpty())
        raeume.last().ProzentQLGesperrt = false;

    double S = 0.0;   // %, gesperrte Anteile
    int n = 0;        // Raeume, die sich den Rest teilen
    for (WKORaum &r : raeume) {
        // With a factor of 0.70, 1.5 m² give 1.05 kW; at FaktorHK 0.4, 2 m² of chamber wall give
        // 0.8 kW.
        r.QKW = r.FlaecheQKW * FaktorHGZ;
        r.QKF = r.FlaecheQKF * FaktorHK;
        r.QGesamt = r.QKW + r.QKF;
        // Die Heizkammerwand gibt ihre Leistung nicht an die Warmluft ab.
        QL -= r.QKF;
        r.ZuluftQuer = 0.0;
        r.UmluftQuer = 0.0;
        if (r.ProzentQLGesperrt) {
            if (r.ProzentQL > 100.0) {
                // aus einer Datei: nicht still
                meldungen << tr("Der Anteil von QZUL für '%1' (%2 %) liegt über 100 % und wird als 0 % gerechnet")
                                 .arg(r.Bezeichnung, zahlTextKomma(r.ProzentQL, 0, 1));
                r.ProzentQL = 0.0;
            }
            S += r.ProzentQL;
        } else {
            ++n;
        }
    }

    if (QL < 0.0) {
        meldungen << tr("Negative Wärmeluftleistung, bitte Eingaben überprüfen");
        QL = 0.0;
    }
    // Capping keeps the remainder from turning negative: locked shares of 70 % and 50 % leave 0 %
    // for the others. The locked shares themselves stay as they are.
    if (S > 100.0) {
        meldungen << tr("Summe der Anteile von QL über 100 %");
        S = 100.0;
    }

    // Counts by index because the position matters: only the first room receives QFR. With 40 %
    // locked and two free rooms, each of these gets 30 %.
    for (int i = 0; i < raeume.size(); ++i) {
        WKORaum &r = raeume[i];
        if (!r.ProzentQLGesperrt)
            r.ProzentQL = n > 0 ? (100.0 - S) / n : 0.0;
        r.QGesamt += r.ProzentQL * QL / 100.0;
        // Die Strahlung durch die Sichtscheibe geht in den Aufstellraum.
        if (i == 0)
            r.QGesamt += QFR;
    }

    // The flow formula divides by this difference, so it must be positive. The substitute of 55 K
    // is what the defaults of 75 and 20 degrees give.
    double dT = ZuluftTemp - UmluftTemp;
    if (!(dT > 0.0)) {
        meldungen << tr("Zulufttemperatur darf nicht kleiner oder gleich der Umlufttemperatur sein");
        dT = ersatzSpreizung;
    }
    // 0,1 m/s selbst laesst das Eingabefeld zu; erst darunter rechnet die
    // Bilanz mit der Vorgabe. Die Eingabe bleibt, wie sie ist: Rechnen (auch
    // beim Zeigen oder Oeffnen) aendert das Projekt nicht, und die Pruefung
    // nennt den Wert.
    double wLuft = WLuft;
    if (!(wLuft >= wLuftMin)) {
        meldungen << tr("Luftgeschwindigkeit darf nicht kleiner oder gleich 0,1 m/s sein");
        wLuft = wLuftVorgabe;
    }

    // The same mass of air takes up more space when warm. Density is therefore formed for both
    // temperatures, and the supply side needs the larger cross-section.
    const double roZu = luftdichte(ZuluftTemp, p->umgebung.luftdruck(p));
    const double roUm = luftdichte(UmluftTemp, p->umgebung.luftdruck(p));
    // Volumenstrom in m³/h zur Leistung Q in kW; freier Querschnitt in cm²
    auto volumenstrom = [dT](double Q, double ro) {
        // 1 kW at a spread of 55 K and a density of 1.0 kg/m³ gives about 64.9 m³/h; at 0.75 m/s
        // that needs about 240 cm².
        return ro > 0.0 ? Q * 1000.0 / (cLuft * dT * ro) : 0.0;
    };
    auto querschnitt = [wLuft](double V) { return V * 10000.0 / (3600.0 * wLuft); };

    bool auftriebFehlt = false;
    for (WKORaum &r : raeume) {
        const double Qr = QL * r.ProzentQL / 100.0;
        const double VZu = volumenstrom(Qr, roZu);
        const double VUm = volumenstrom(Qr, roUm);
        r.ZuluftQuer = querschnitt(VZu);
        r.UmluftQuer = querschnitt(VUm);
        if (Art != ArtSchwerkraft)
            continue;
        // A reference, so the results land in the room's own duct, where data and
        // ersetzePlatzhalter read them. Temperatures and flow have to be set before
        // zuluftkanalBerechnen is called.
        ZLAbschnitt &kanal = r.RaumLeitung;
        kanal.temperatur1 = UmluftTemp;
        kanal.temperatur2 = ZuluftTemp;
        kanal.Volumenstrom = VZu;
        if (zuluftkanalBerechnen(&kanal, p)) {
            r.Druckreserve = kanal.Auftrieb - kanal.PB;
            // A reserve of -0.004 Pa becomes 0 and passes; -0.006 Pa stays negative and triggers
            // the message.
            if (r.Druckreserve < 0.0 && r.Druckreserve >= -reserveToleranz)
                r.Druckreserve = 0.0;
            if (r.Druckreserve < 0.0)
                auftriebFehlt = true;
        } else {
            // Ein Kanal ohne Querschnitt foerdert nichts: keine Ergebnisse
            // eines frueheren Laufs stehen lassen, und er reicht nicht.
            kanal.ergebnisseZuruecksetzen();
            // Set after the reset, so that the required flow stands in the duct even though
            // nothing else could be calculated.
            kanal.Volumenstrom = VZu;
            r.Druckreserve = 0.0;
            auftriebFehlt = true;
        }
    }
    if (Art == ArtSchwerkraft && auftriebFehlt)
        meldungen << tr("Auftriebsdruck für mindestens eine Luftleitung ist nicht ausreichend");

    // Uses all of QL that is left after the wall output, with the supply air density.
    HKQuer = querschnitt(volumenstrom(QL, roZu));
    // Abstand a zwischen Einsatz (Front und zwei Seiten, Umfang P) und
    // Heizkammerwand: P a + 2 a² = HKQuer. Ohne Breite oder Tiefe gaebe die
    // Formel einen Abstand fuer einen Einsatz, den es nicht gibt.
    if (einsatzMasseVorhanden(we)) {
        const double P = (we.Breite + 2.0 * we.Tiefe) * 100.0;   // cm
        // The positive root of 2a² + P a - HKQuer = 0. With a width of 0.5 m and a depth of 0.4 m,
        // P is 130 cm; for 1200 cm² the root is about 162.8 and a about 8.2 cm.
        HKAbstand = std::max(0.0, (std::sqrt(P * P + 8.0 * HKQuer) - P) / 4.0);
    } else {
        HKAbstand = 0.0;
        QString fehlt;
        if (!(we.Breite > 0.0) && !(we.Tiefe > 0.0))
            fehlt = tr("Breite und Tiefe des Heizeinsatzes fehlen");
        else if (!(we.Breite > 0.0))
            fehlt = tr("Die Breite des Heizeinsatzes fehlt");
        else
            fehlt = tr("Die Tiefe des Heizeinsatzes fehlt");
        meldungen << tr("%1: der Abstand zur Heizkammerwand lässt sich nicht berechnen").arg(fehlt);
    }
}

bool WKORaumModel::einsatzMasseVorhanden(const Waermeerzeuger &we)
{
    // Also asked by ersetzePlatzhalter, so that the printout shows dashes in exactly the case
    // where luftVerteilen sets the distance to 0 for lack of measures.
    return we.Breite > 0.0 && we.Tiefe > 0.0 && std::isfinite(we.Breite) && std::isfinite(we.Tiefe);
}

// ---------------------------------------------------------------------------
// WKORaumModel: Platzhalter des Ausdrucks
// ---------------------------------------------------------------------------

namespace {

// Zahl mit Dezimalkomma und min..max Nachkommastellen, "--" wenn nicht > 0
QString oderStriche(double x, int min, int max)
{
    return x > 0.0 ? zahlTextKomma(x, min, max) : QStringLiteral("--");
}

// Jeder kuerzeste Block von auf bis zu (Marken eingeschlossen) im
// urspruenglichen Text wird durch ersatz ersetzt.
void alleBloeckeErsetzen(QString &text, const QString &auf, const QString &zu, const QString &ersatz)
{
    // First finds all places in the unchanged text, then replaces from the back, so that the
    // positions not yet handled stay correct. Replacing while searching would not end when the
    // replacement contains the marks itself, as the copies from blockJeElement do.
    QVector<QPair<int, int>> bloecke;
    int von = 0, anfang = 0, laenge = 0;
    while (Vorlage::findeBlock(text, auf, zu, Vorlage::Paarweise, von, &anfang, &laenge)) {
        bloecke.append(qMakePair(anfang, laenge));
        von = anfang + laenge;
    }
    for (int i = bloecke.size() - 1; i >= 0; --i)
        text.replace(bloecke.at(i).first, bloecke.at(i).second, ersatz);
}

// Wiederholter Block: der erste kuerzeste Treffer (mit Marken) ist das
// Muster; je Element eine gefuellte Kopie, die Kopien ersetzen jeden Treffer.
void blockJeElement(QString &text, const QString &auf, const QString &zu, int anzahl,
                    const std::function<void(QString &, int)> &fueller)
{
    int anfang = 0, laenge = 0;
    if (!Vorlage::findeBlock(text, auf, zu, Vorlage::Paarweise, 0, &anfang, &laenge))
        return;
    // The marks are part of the pattern and so of every copy. With no elements the copies are
    // empty and the blocks vanish. Later blocks with the same marks get the copies of this first
    // one too, whatever they held.
    const QString muster = text.mid(anfang, laenge);
    QString kopien;
    for (int i = 0; i < anzahl; ++i) {
        QString kopie = muster;
        fueller(kopie, i);
        kopien += kopie;
    }
    alleBloeckeErsetzen(text, auf, zu, kopien);
}

} // namespace

// Fills the template from the results of the last berechnen and calculates no distribution itself.
// Unlike berechnen, it always works on Projekt::instanz(). Blocks that do not apply are removed,
// the others get their values.
void WKORaumModel::ersetzePlatzhalter(QString &text) const
{
    using Vorlage::wertSetzen;
    using Vorlage::blockEntfernen;
    const Projekt *p = Projekt::instanz();
    const Waermeerzeuger &we = p->waermeerzeuger;
    const Heizgasrohr &rohr1 = p->heizgasrohr1;
    const Heizgasrohr &rohr2 = p->heizgasrohr2;
    const int c = we.fall();

    wertSetzen(text, QStringLiteral("%WarmluftofenBez%"), artText());

    // Auswahl decides only for the warm-air stove and the two-storey kind; gravity heating and
    // hypocaust are always printed with rooms.
    const bool mitRaeumen = Art == ArtSchwerkraft || Art == ArtHypokauste || Auswahl == 1;
    if (!mitRaeumen) {
        blockEntfernen(text, QStringLiteral("%IfHeizkammer%"), QStringLiteral("%EndIfHeizkammer%"));
        return;
    }

    auto rohrLeistung = [](const Heizgasrohr &rohr) {
        return rohr.vorhanden ? oderStriche(rohr.waermeleistung / 1000.0, 0, 2) : QStringLiteral("--");
    };

    // Waermebilanz
    if (we.keinkz) {
        blockEntfernen(text, QStringLiteral("%IfHKQHGZ%"), QStringLiteral("%EndIfHKQHGZ%"));
        // The same choice as for QHeizkammer in berechnen, so that printout and balance start from
        // the same output.
        wertSetzen(text, QStringLiteral("%wkoHKQN%"),
                   zahlTextKomma(we.QN[c] > 0.0 ? we.QN[c] : we.QHE[c], 0, 2));
        wertSetzen(text, QStringLiteral("%wkoHKQHGR2%"), rohrLeistung(rohr2));
    } else {
        blockEntfernen(text, QStringLiteral("%ElseHKQHGZ%"), QStringLiteral("%EndElseHKQHGZ%"));
        wertSetzen(text, QStringLiteral("%wkoHKQHE%"), zahlTextKomma(we.QHE[c], 0, 2));
        wertSetzen(text, QStringLiteral("%wkoHKQHGR1%"), rohrLeistung(rohr1));
        wertSetzen(text, QStringLiteral("%wkoHKQHGR2%"), rohrLeistung(rohr2));
        wertSetzen(text, QStringLiteral("%wkoHKQHGZKonv%"), oderStriche(QHGZ, 0, 2));
    }
    wertSetzen(text, QStringLiteral("%wkoHKQFR%"), oderStriche(QFR, 0, 2));
    wertSetzen(text, QStringLiteral("%wkoHKQZus%"), oderStriche(QZus, 0, 2));
    wertSetzen(text, QStringLiteral("%wkoHKQKF%"), raeume.isEmpty() ? QStringLiteral("--")
                                                                   : oderStriche(summeQKF(), 0, 2));
    wertSetzen(text, QStringLiteral("%wkoHKQL%"), zahlTextKomma(QL, 0, 2));
    wertSetzen(text, QStringLiteral("%wkoZuluftTemp%"), zahlTextKomma(ZuluftTemp, 0, 0));
    wertSetzen(text, QStringLiteral("%wkoUmluftTemp%"), zahlTextKomma(UmluftTemp, 0, 0));
    // Shows the value as entered, even if luftVerteilen calculated with 0.75 m/s because it was
    // too low.
    wertSetzen(text, QStringLiteral("%wkoWLuft%"), zahlTextKomma(WLuft, 1, 2));
    wertSetzen(text, QStringLiteral("%wkoHKQuer%"), zahlTextKomma(HKQuer, 0, 0));
    wertSetzen(text, QStringLiteral("%wkoHKAbstand%"), einsatzMasseVorhanden(we) ? zahlTextKomma(HKAbstand, 0, 1)
                                                                                : QStringLiteral("--"));

    if (Art == ArtHypokauste) {
        blockEntfernen(text, QStringLiteral("%ElseHypokauste%"), QStringLiteral("%EndElseHypokauste%"),
                       Vorlage::Paarweise);
        blockEntfernen(text, QStringLiteral("%BeginHKRaum%"), QStringLiteral("%EndHKRaum%"));
        wertSetzen(text, QStringLiteral("%wkoHypQGesamt%"), zahlTextKomma(QL, 0, 2));
        wertSetzen(text, QStringLiteral("%wkoHypBauart%"), wandName(AuswahlHypokaustenWand));
        wertSetzen(text, QStringLiteral("%wkoHypMinFlaeche%"), zahlTextKomma(HypMinFlaeche, 0, 2));
        blockJeElement(text, QStringLiteral("%BeginHypFlaeche%"), QStringLiteral("%EndHypFlaeche%"),
                       raeume.size(), [this](QString &kopie, int i) {
            const WKORaum &r = raeume.at(i);
            // Room names are free text and the printout is HTML; unescaped, a less-than sign or an
            // ampersand would be read as markup.
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaeche%"), r.Bezeichnung.toHtmlEscaped());
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheQ%"), zahlTextKomma(r.Waermeabgabe, 0, 2));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheGroesse%"), zahlTextKomma(r.BereichFlaeche, 0, 4));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheBreite%"), zahlTextKomma(r.Breite, 0, 2));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheStrangAnzahl%"), QString::number(r.AnzahlStraenge));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheStrangA%"), zahlTextKomma(r.StrangSeiteA, 0, 0));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheStrangL%"), zahlTextKomma(r.StrangLaenge, 0, 2));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheMaxStrangL%"),
                       zahlTextKomma(r.MaxStrangLaenge, 0, 2));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheStrangB%"), zahlTextKomma(r.StrangSeiteB, 0, 0));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheZuA%"), zahlTextKomma(r.ZuluftSeiteA, 0, 0));
            wertSetzen(kopie, QStringLiteral("%wkoHypFlaecheZuB%"), zahlTextKomma(r.ZuluftSeiteB, 0, 0));
        });
    } else {
        blockEntfernen(text, QStringLiteral("%IfHypokauste%"), QStringLiteral("%EndIfHypokauste%"),
                       Vorlage::Paarweise);
        blockEntfernen(text, QStringLiteral("%BeginHypFlaeche%"), QStringLiteral("%EndHypFlaeche%"));
        const bool schwerkraft = Art == ArtSchwerkraft;
        blockJeElement(text, QStringLiteral("%BeginHKRaum%"), QStringLiteral("%EndHKRaum%"),
                       raeume.size(), [this, schwerkraft](QString &kopie, int i) {
            const WKORaum &r = raeume.at(i);
            wertSetzen(kopie, QStringLiteral("%wkoHKRaum%"), r.Bezeichnung.toHtmlEscaped());
            wertSetzen(kopie, QStringLiteral("%wkoHKRaumQKW%"), zahlTextKomma(r.QKW, 0, 2));
            wertSetzen(kopie, QStringLiteral("%wkoHKRaumQKF%"), zahlTextKomma(r.QKF, 0, 2));
            // Printed in kW and not as a percentage: 30 % of 5 kW appears as 1.5 kW.
            wertSetzen(kopie, QStringLiteral("%wkoHKRaumQL%"), zahlTextKomma(r.ProzentQL * QL / 100.0, 0, 2));
            wertSetzen(kopie, QStringLiteral("%wkoHKRaumQGesamt%"), zahlTextKomma(r.QGesamt, 0, 2));
            wertSetzen(kopie, QStringLiteral("%wkoUmluftQuer%"), zahlTextKomma(r.UmluftQuer, 0, 0));
            // This part stays only in the copy of the first room, the one to which luftVerteilen
            // adds QFR.
            if (i > 0)
                blockEntfernen(kopie, QStringLiteral("%IfFirstHKRaum%"), QStringLiteral("%EndIfFirstHKRaum%"));
            if (schwerkraft) {
                blockEntfernen(kopie, QStringLiteral("%ElseHKSchwerkraft%"),
                               QStringLiteral("%EndElseHKSchwerkraft%"));
                // The duct fills its own placeholders in this copy; the pressure reserve is a
                // field of the room and is set here.
                r.RaumLeitung.ersetzePlatzhalter(kopie);
                wertSetzen(kopie, QStringLiteral("%ZLDruckreserve%"), zahlTextKomma(r.Druckreserve, 0, 2));
            } else {
                blockEntfernen(kopie, QStringLiteral("%IfHKSchwerkraft%"), QStringLiteral("%EndIfHKSchwerkraft%"));
                wertSetzen(kopie, QStringLiteral("%wkoZuluftQuer%"), zahlTextKomma(r.ZuluftQuer, 0, 0));
            }
        });
    }

    // Hinweise: der Datensatz behaelt seine Zeilenumbrueche, nur der
    // Ausdruck bekommt "<br>"; Raumnamen darin werden maskiert.
    if (!Warnung.isEmpty()) {
        // Escape first, then insert the line break tags; the other way round the tags would be
        // escaped too and appear as text.
        QString hinweise = Warnung.toHtmlEscaped();
        hinweise.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        wertSetzen(text, QStringLiteral("%wkoWarnung%"), hinweise);
    } else {
        blockEntfernen(text, QStringLiteral("%IfWkoWarnung%"), QStringLiteral("%EndIfWkoWarnung%"));
    }
}
