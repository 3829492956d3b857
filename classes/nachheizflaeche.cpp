/*
 * Keeps the inputs of a Nachheizflaeche and its Züge, reads and writes them as project text and
 * offers the Züge as a flat Qt table. There are two separate lists, simpleZuege and detailZuege:
 * ArtDerBerechnung decides which one the queries, the table and the editing methods work on, while
 * both are copied, saved and read. Edits arrive through setData or the methods that add and
 * delete, which tell the attached views and the selection model auswahl about every row that comes
 * or goes. The order of a list carries meaning, because deflections and the row numbers in
 * flaechenWieZug depend on it.
 */
#include "nachheizflaeche.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSize>

#include <algorithm>
#include <cmath>

#include "altzug.h"
#include "basezug.h"
#include "detailzug.h"
#include "gkodaten.h"
#include "hilfsfunktione.h"
#include "namentabellen.h"
#include "projekt.h"
#include "schluessel.h"
#include "simplezug.h"
#include "wkoaltdaten.h"

namespace {

const QString tagAbschnitt = QStringLiteral("<Nachheizflaeche>");
const QString tagAbschnittEnde = QStringLiteral("</Nachheizflaeche>");
const QString tagSimpleZug = QStringLiteral("<SimpleZug>");
const QString tagSimpleZugEnde = QStringLiteral("</SimpleZug>");
const QString tagDetailZug = QStringLiteral("<DetailZug>");
const QString tagDetailZugEnde = QStringLiteral("</DetailZug>");

// Grau fuer Zellen, die nichts zeigen oder nicht bearbeitet werden koennen
QBrush grauerHintergrund()
{
    return QBrush(QColor(235, 235, 235, 127));
}

// Texte stehen auf einer Zeile und ohne spitze Klammern im Abschnitt: ein
// Zeilenumbruch zerrisse den Abschnitt, ein "<...>" saehe wie eine Marke aus.
QString textWert(const QString &text)
{
    // The brackets are swapped, not escaped: "a < b" is stored as "a ( b", and lesen does not turn
    // it back.
    QString s = Schluessel::einzeilig(text);
    s.replace(QLatin1Char('<'), QLatin1Char('('));
    s.replace(QLatin1Char('>'), QLatin1Char(')'));
    return s;
}

// Entfernt alles vom ersten oeffnenden bis zum letzten schliessenden Tag
// (beide ohne Ruecksicht auf Gross-/Kleinschreibung).
void entferneGierig(QString &text, const QString &openTag, const QString &closeTag)
{
    const int a = text.indexOf(openTag, 0, Qt::CaseInsensitive);
    if (a < 0)
        return;
    const int e = text.lastIndexOf(closeTag, -1, Qt::CaseInsensitive);
    // e is -1 without a closing tag and lies before the end of the opening tag if the two stand in
    // the wrong order. In both cases the text stays as it is.
    if (e < a + openTag.size())
        return;
    // Whatever stands between the blocks goes too. With [ and ] as the tags, "x[1]y[2]z" becomes
    // "xz", not "xyz".
    text.remove(a, e + closeTag.size() - a);
}

// Gegenrichtung: 0/1 oben/unten, 2/3 rechts/links, 4/5 vorne/hinten
bool gegenrichtung(int r, int b)
{
    // A direction and its opposite differ only in the lowest bit, so r ^ 1 is the opposite: 2
    // gives 3 and 3 gives 2. The range test keeps out numbers such as 6 and 7, which would
    // otherwise pass as a pair.
    return r >= 0 && r <= 5 && b >= 0 && b <= 5 && (r ^ 1) == b;
}

} // namespace

// ---------------------------------------------------------------------------
// Anlegen, Kopieren, Zuruecksetzen
// ---------------------------------------------------------------------------

Nachheizflaeche::Nachheizflaeche()
    : QAbstractItemModel(nullptr),
      auswahl(nullptr),
      tEin(0.0), tAus(0.0), faktor(0.0), lzMin(0.0), lzMax(0.0), azMin(0.0), azMax(0.0),
      azAnfangMax(0.0), azEndeMin(0.0), dpZuege(0.0), qGesamt(0.0), qKachelwand(0.0),
      qUebrige(0.0), bypass(0.0), querschnittProMassenstrom(0.0), druckverlust90Knick(0.0),
      druckverlust90Umlenkung(0.0), druckverlust180Wende(0.0), druckverlustTStueck(0.0),
      druckverlustReibung(0.0), druckverlustEinzelwiderstaende(0.0), berechnungOk(false),
      berechnet(false)
{
    // The table is also the QObject parent of the selection model. The destructor still deletes it
    // by hand, because QObject would free its children only after the Züge and all members of this
    // class are gone.
    auswahl = new QItemSelectionModel(this, this);
    connect(auswahl, &QItemSelectionModel::currentChanged, this, &Nachheizflaeche::currentChanged);
    vorgabenSetzen();
}

Nachheizflaeche::~Nachheizflaeche()
{
    // Die Auswahl zuerst: sie haengt am Modell.
    delete auswahl;
    auswahl = nullptr;
    zuegeLoeschen();
}

Nachheizflaeche &Nachheizflaeche::operator=(const Nachheizflaeche &andere)
{
    // Without this test, assigning an object to itself would delete its Züge in zuegeLoeschen
    // before they could be copied.
    if (this == &andere)
        return *this;
    // A model cannot be copied as a whole, so the inputs are taken over one by one: a new input
    // field needs a line here as well as in schreiben, lesen and the defaults. Results such as
    // lzMax, dpZuege and berechnet are not among them and keep the values this object had.
    beginResetModel();
    ArtDerBerechnung = andere.ArtDerBerechnung;
    Zugsystem = andere.Zugsystem;
    DaemmungLuftheizkammer = andere.DaemmungLuftheizkammer;
    StAbm1 = andere.StAbm1;
    StAbm2 = andere.StAbm2;
    StProzentKachel = andere.StProzentKachel;
    StProzentRueck = andere.StProzentRueck;
    AufbauRueckwand = andere.AufbauRueckwand;
    AufbauKachelwand = andere.AufbauKachelwand;
    AnteilWabOberflaeche = andere.AnteilWabOberflaeche;
    AbstandZurVerkleidung = andere.AbstandZurVerkleidung;
    KonstanterZugQuer = andere.KonstanterZugQuer;
    GesamtLaenge = andere.GesamtLaenge;
    Aztat = andere.Aztat;
    Azanfang = andere.Azanfang;
    Azende = andere.Azende;
    Bauart = andere.Bauart;
    Anzahl90Knick = andere.Anzahl90Knick;
    Anzahl90Umlenkung = andere.Anzahl90Umlenkung;
    Anzahl180Wende = andere.Anzahl180Wende;
    AnzahlTStueck = andere.AnzahlTStueck;
    einzelWiderstaende = andere.einzelWiderstaende;
    IndustriellGefertigteHGZBezeichnung = andere.IndustriellGefertigteHGZBezeichnung;

    // Eigene Zuege, die auf diese Nachheizflaeche zeigen: nichts wird geteilt.
    zuegeLoeschen();
    // The copies are appended in the old order, so the row numbers in flaechenWieZug still mean
    // the same Züge.
    for (SimpleZug *z : andere.simpleZuege) {
        if (auto *k = dynamic_cast<SimpleZug *>(z->kopie(this)))
            simpleZuege.append(k);
    }
    for (DetailZug *z : andere.detailZuege) {
        if (auto *k = dynamic_cast<DetailZug *>(z->kopie(this)))
            detailZuege.append(k);
    }
    endResetModel();
    grenzenAktualisieren();
    emit gesamtLaengeChanged();
    return *this;
}

// Sets inputs only and sends no signal, so the constructor can use it as well as zuruecksetzen,
// which puts a model reset around it. The Züge and IndustriellGefertigteHGZBezeichnung are left to
// the caller.
void Nachheizflaeche::vorgabenSetzen()
{
    ArtDerBerechnung = Diagramm;
    Zugsystem = 0;
    DaemmungLuftheizkammer = false;
    StAbm1 = 18.0;
    StAbm2 = 18.0;
    StProzentKachel = 25.0;
    StProzentRueck = 25.0;
    // Each layer is a name, a thickness and one more number, closed by a semicolon; this text
    // holds two layers of thickness 40.
    AufbauRueckwand = QStringLiteral("Schamotte:40:25;Schamotte:40:25;");
    AufbauKachelwand = QStringLiteral("Schamotte:60:25;Kachel-ausgefüttert:60:205;");
    AnteilWabOberflaeche = 1;
    AbstandZurVerkleidung = 0;
    KonstanterZugQuer = true;
    GesamtLaenge = 0.0;
    Aztat = 0.0;
    Azanfang = 0.0;
    Azende = 0.0;
    Bauart = 1;
    Anzahl90Knick = 0;
    Anzahl90Umlenkung = 0;
    Anzahl180Wende = 0;
    AnzahlTStueck = 0;
    einzelWiderstaende.clear();
}

// Deletes the objects and empties both lists without telling the model. Where views are attached,
// the call has to stand between beginResetModel and endResetModel, or they could ask for rows
// whose Zug is gone.
void Nachheizflaeche::zuegeLoeschen()
{
    qDeleteAll(simpleZuege);
    simpleZuege.clear();
    qDeleteAll(detailZuege);
    detailZuege.clear();
}

// Runs one complete model reset of its own. lesen and the uebernehme methods call it before they
// open theirs, so the two pairs follow one another and do not nest.
void Nachheizflaeche::zuruecksetzen()
{
    beginResetModel();
    vorgabenSetzen();
    // Ein neues Projekt hat keinen geladenen Zugbausatz.
    IndustriellGefertigteHGZBezeichnung.clear();
    zuegeLoeschen();
    endResetModel();
    grenzenAktualisieren();
}

// ---------------------------------------------------------------------------
// Projektdatei
// ---------------------------------------------------------------------------

QString Nachheizflaeche::schreiben() const
{
    using Schluessel::zahlText;
    // The result holds the lines of the section without the pair of tags around it. The caller has
    // to add them, because lesen takes in nothing outside such a pair.
    QString s;
    auto zeile = [&s](const char *schluessel, const QString &wert) {
        s += QLatin1String(schluessel) + QLatin1Char('=') + wert + QLatin1Char('\n');
    };
    zeile("ArtDerBerechnung", QString::number(ArtDerBerechnung));
    zeile("Zugsystem", QString::number(Zugsystem));
    zeile("Bauart", QString::number(Bauart));
    zeile("DaemmungLuftheizkammer", QString::number(DaemmungLuftheizkammer ? 1 : 0));
    zeile("StAbm1", zahlText(StAbm1));
    zeile("StAbm2", zahlText(StAbm2));
    zeile("StProzentKachel", zahlText(StProzentKachel));
    zeile("StProzentRueck", zahlText(StProzentRueck));
    zeile("AufbauRueckwand", textWert(AufbauRueckwand));
    zeile("AufbauKachelwand", textWert(AufbauKachelwand));
    zeile("AnteilWabOberflaeche", QString::number(AnteilWabOberflaeche));
    zeile("AbstandZurVerkleidung", QString::number(AbstandZurVerkleidung));
    zeile("KonstanterZugQuer", QString::number(KonstanterZugQuer ? 1 : 0));
    zeile("GesamtLaenge", zahlText(GesamtLaenge));
    zeile("Aztat", zahlText(Aztat));
    zeile("Azanfang", zahlText(Azanfang));
    zeile("Azende", zahlText(Azende));
    zeile("Anzahl90Knick", QString::number(Anzahl90Knick));
    zeile("Anzahl90Umlenkung", QString::number(Anzahl90Umlenkung));
    zeile("Anzahl180Wende", QString::number(Anzahl180Wende));
    zeile("AnzahlTStueck", QString::number(AnzahlTStueck));
    s += einzelWiderstaende.schreiben();
    zeile("IndustriellGefertigteHGZBezeichnung", textWert(IndustriellGefertigteHGZBezeichnung));
    // Beide Listen, gleich welches Verfahren gilt
    for (const SimpleZug *z : simpleZuege)
        s += z->schreiben();
    // The blocks of one kind must stay together, with no key lines between them: lesen removes
    // everything from the first to the last block of a kind before it reads the rest.
    for (const DetailZug *z : detailZuege)
        s += z->schreiben();
    return s;
}

void Nachheizflaeche::lesen(const QString &text)
{
    // Two cases differ here. A text without the section leaves the defaults set by this call; a
    // section that lacks a key has the default of that key overwritten further down.
    zuruecksetzen();

    // Nur der erste Abschnitt zaehlt, auch wenn der Text mehr enthaelt.
    QString abschnitt = getBereiche(text, tagAbschnitt, tagAbschnittEnde).value(0);
    if (abschnitt.isEmpty())
        return;

    beginResetModel();

    // Zugbloecke zuerst heraus, damit ihre Schluessel nicht als Schluessel
    // des Abschnitts gelesen werden.
    const QStringList detailBloecke = getBereiche(abschnitt, tagDetailZug, tagDetailZugEnde);
    for (const QString &block : detailBloecke) {
        // The limit holds for each list on its own. Blocks beyond it are dropped without a
        // message, but entferneGierig still takes them out of the text, so their keys do not leak
        // into the section.
        if (detailZuege.size() >= maxZuege)
            break;
        detailZuege.append(new DetailZug(this, block));
    }
    entferneGierig(abschnitt, tagDetailZug, tagDetailZugEnde);

    const QStringList simpleBloecke = getBereiche(abschnitt, tagSimpleZug, tagSimpleZugEnde);
    for (const QString &block : simpleBloecke) {
        if (simpleZuege.size() >= maxZuege)
            break;
        simpleZuege.append(new SimpleZug(this, block));
    }
    entferneGierig(abschnitt, tagSimpleZug, tagSimpleZugEnde);

    // Fehlt ein Schluessel oder ist er unlesbar: 0, false oder leer (nicht
    // die Vorgabe). Kein Wert wird auf seinen Bereich geprueft.
    using namespace Schluessel;
    const Tabelle t = getBereichMap(abschnitt, tagAbschnitt, tagAbschnittEnde);
    ArtDerBerechnung = ganzzahl(t, QStringLiteral("ArtDerBerechnung"));
    Zugsystem = ganzzahl(t, QStringLiteral("Zugsystem"));
    Bauart = ganzzahl(t, QStringLiteral("Bauart"));
    DaemmungLuftheizkammer = flag(t, QStringLiteral("DaemmungLuftheizkammer"));
    StAbm1 = zahl(t, QStringLiteral("StAbm1"));
    StAbm2 = zahl(t, QStringLiteral("StAbm2"));
    StProzentKachel = zahl(t, QStringLiteral("StProzentKachel"));
    StProzentRueck = zahl(t, QStringLiteral("StProzentRueck"));
    // The parameter text hides the function of the same name, so the using directive is not enough
    // here and the call needs the full name Schluessel::text.
    AufbauKachelwand = Schluessel::text(t, QStringLiteral("AufbauKachelwand")).trimmed();
    AufbauRueckwand = Schluessel::text(t, QStringLiteral("AufbauRueckwand")).trimmed();
    AnteilWabOberflaeche = ganzzahl(t, QStringLiteral("AnteilWabOberflaeche"));
    AbstandZurVerkleidung = ganzzahl(t, QStringLiteral("AbstandZurVerkleidung"));
    KonstanterZugQuer = flag(t, QStringLiteral("KonstanterZugQuer"));
    GesamtLaenge = zahl(t, QStringLiteral("GesamtLaenge"));
    Aztat = zahl(t, QStringLiteral("Aztat"));
    Azanfang = zahl(t, QStringLiteral("Azanfang"));
    Azende = zahl(t, QStringLiteral("Azende"));
    Anzahl90Knick = ganzzahl(t, QStringLiteral("Anzahl90Knick"));
    Anzahl90Umlenkung = ganzzahl(t, QStringLiteral("Anzahl90Umlenkung"));
    Anzahl180Wende = ganzzahl(t, QStringLiteral("Anzahl180Wende"));
    AnzahlTStueck = ganzzahl(t, QStringLiteral("AnzahlTStueck"));
    // Takes its keys from the same table t, since schreiben places these lines among the other
    // keys of the section.
    einzelWiderstaende.lesen(t);
    IndustriellGefertigteHGZBezeichnung =
        Schluessel::text(t, QStringLiteral("IndustriellGefertigteHGZBezeichnung")).trimmed();

    endResetModel();
    grenzenAktualisieren();
}

// ---------------------------------------------------------------------------
// Umsetzung alter Projektdateien
// ---------------------------------------------------------------------------

void Nachheizflaeche::uebernehmeSchnellAlt(const WKOFRDaten &wkoFR)
{
    // Of the old data only Zugsystem is taken over. Sides, percentages and wall layers stay at the
    // defaults, and both lists stay empty.
    zuruecksetzen();
    beginResetModel();
    ArtDerBerechnung = Diagramm;
    Zugsystem = wkoFR.Zugsystem;
    endResetModel();
}

void Nachheizflaeche::uebernehmeAltEinfach(const WKOQKDaten &wkoQK)
{
    zuruecksetzen();
    beginResetModel();
    ArtDerBerechnung = Tabellarisch;
    // The stored count and the actual list may disagree, so the smallest of the three limits wins:
    // a count of 5 with 3 entries gives 3 Züge. A negative count gives none, because the loop does
    // not start.
    const int n = std::min({wkoQK.AnzahlZuege, int(wkoQK.zuege.size()), int(maxZuege)});
    for (int i = 0; i < n; ++i) {
        const WKOQKZug &z = wkoQK.zuege.at(i);
        simpleZuege.append(new SimpleZug(this, z.Art, z.AbmA, z.AbmB, z.Laenge, z.Umlenkungen,
                                         z.Hoehe, z.ProzentKachel, z.ProzentRueck));
    }
    // The names change on the way: AufbauHeizkammer becomes AufbauRueckwand, and the sides A and B
    // become StAbm1 and StAbm2.
    AufbauRueckwand = wkoQK.AufbauHeizkammer;
    AufbauKachelwand = wkoQK.AufbauKachelwand;
    Zugsystem = wkoQK.Zugsystem;
    StAbm1 = wkoQK.StAbmA;
    StAbm2 = wkoQK.StAbmB;
    StProzentKachel = wkoQK.StProzentKachel;
    StProzentRueck = wkoQK.StProzentRueck;
    // Die alte GesamtLaenge ergibt sich jetzt aus den Zuegen.
    endResetModel();
}

void Nachheizflaeche::uebernehmeDetailZuege(const ZugListe &zugListe)
{
    zuruecksetzen();
    beginResetModel();
    ArtDerBerechnung = Graphisch;
    // Ein Eintrag ohne Zug gibt nur seine Richtung als Versatz an den
    // naechsten Zug weiter.
    int subRichtung = DetailZug::Keine;
    for (const AltZug &alt : zugListe) {
        // An inactive entry pointing to Links, followed by an active one, makes a single DetailZug
        // with the offset Links. Of several inactive entries in a row the last one counts; at the
        // end of the list they have no effect.
        if (!alt.aktiv) {
            subRichtung = alt.richtung;
            continue;
        }
        if (detailZuege.size() >= maxZuege)
            break;
        detailZuege.append(new DetailZug(this, alt, subRichtung));
        // The offset holds for one Zug only. Without this line every later Zug would inherit it
        // until the next inactive entry.
        subRichtung = DetailZug::Keine;
    }
    endResetModel();
    grenzenAktualisieren();
}

void Nachheizflaeche::uebernehmeAltGrundofen(const GKOFRDaten &gkoFR)
{
    zuruecksetzen();
    beginResetModel();
    vorgabenSetzen();
    // Das Verfahren bleibt das Diagrammverfahren; die Zuege stehen in der
    // Tabelle bereit, wenn der Anwender auf das tabellarische wechselt.
    const int n = std::min({gkoFR.AnzahlZuege, int(gkoFR.zuege.size()), int(maxZuege)});
    // Five values of each old entry are passed on. Height and wall percentages, which
    // uebernehmeAltEinfach also hands over, are not among them.
    for (int i = 0; i < n; ++i) {
        const GKOFRZug &z = gkoFR.zuege.at(i);
        simpleZuege.append(new SimpleZug(this, z.Art, z.AbmA, z.AbmB, z.Laenge, z.Umlenkungen));
    }
    endResetModel();
}

// ---------------------------------------------------------------------------
// Abfragen
// ---------------------------------------------------------------------------

QList<BaseZug *> Nachheizflaeche::zuege() const
{
    // The list holds pointers to the Züge of this object, not copies, so it must not outlive the
    // next deletion. For Vereinfacht and Diagramm it is empty even while Züge are stored.
    QList<BaseZug *> liste;
    if (ArtDerBerechnung == Tabellarisch) {
        for (SimpleZug *z : simpleZuege)
            liste.append(z);
    } else if (ArtDerBerechnung == Graphisch) {
        for (DetailZug *z : detailZuege)
            liste.append(z);
    }
    return liste;
}

double Nachheizflaeche::gesamtLaenge() const
{
    // The source depends on the method: the sum over the active list (0.5 and 1.5 give 2.0, no
    // Züge give 0), the input GesamtLaenge or the result lzMax. lesen lets any number through as a
    // method, and an unknown one ends in the default branch with 0.
    switch (ArtDerBerechnung) {
    case Tabellarisch:
    case Graphisch: {
        double summe = 0.0;
        for (BaseZug *z : zuege())
            summe += z->getLaenge();
        return summe;
    }
    case Vereinfacht:
        return GesamtLaenge;
    case Diagramm:
        return lzMax;
    default:
        return 0.0;
    }
}

double Nachheizflaeche::zugquerschnitt() const
{
    // A varying cross-section counts with the mean of its two ends: 400 and 300 give 350.
    return KonstanterZugQuer ? Aztat : (Azanfang + Azende) / 2.0;
}

double Nachheizflaeche::abm1LetzterZug() const
{
    // Seite eines Quadrats aus einer Flaeche in cm²; eine negative Flaeche
    // aus einer Datei gibt 0 statt NaN.
    auto seite = [](double flaecheCm2) { return std::sqrt(std::max(0.0, flaecheCm2)); };
    // Every branch converts centimetres to metres. An area of 400 cm² is a side of 20 cm and is
    // returned as 0.2. For Diagramm the sides are averaged, not the areas: 324 and 400 give 18 and
    // 20, and so 0.19.
    switch (ArtDerBerechnung) {
    case Tabellarisch:
    case Graphisch: {
        const QList<BaseZug *> liste = zuege();
        return liste.isEmpty() ? 0.0 : liste.last()->getAbm1() / 100.0;
    }
    case Vereinfacht:
        return seite(KonstanterZugQuer ? Aztat : Azende) / 100.0;
    case Diagramm:
        return (seite(azMin) + seite(azMax)) * 0.5 / 100.0;
    default:
        return 0.0;
    }
}

double Nachheizflaeche::abm2LetzterZug() const
{
    // Only a stored Zug can have two different sides. The other methods reckon with a square, so
    // for them the second side is the first one.
    if (ArtDerBerechnung == Tabellarisch || ArtDerBerechnung == Graphisch) {
        const QList<BaseZug *> liste = zuege();
        return liste.isEmpty() ? 0.0 : liste.last()->getAbm2() / 100.0;
    }
    return abm1LetzterZug();
}

int Nachheizflaeche::formLetzterZug() const
{
    if (ArtDerBerechnung == Tabellarisch || ArtDerBerechnung == Graphisch) {
        // With an empty list the form is 0, matching the sides of 0 that the two methods above
        // return in that case.
        const QList<BaseZug *> liste = zuege();
        return liste.isEmpty() ? 0 : liste.last()->getForm();
    }
    return 1;
}

DetailZug *Nachheizflaeche::detailZug(int i) const
{
    // An index outside the list gives nullptr. naechsterZug, vorherigerZug and currentChanged rely
    // on this instead of testing the ends of the list themselves.
    return (i >= 0 && i < detailZuege.size()) ? detailZuege.at(i) : nullptr;
}

int Nachheizflaeche::indexOf(DetailZug *zug) const
{
    return detailZuege.indexOf(zug);
}

DetailZug *Nachheizflaeche::naechsterZug(DetailZug *zug) const
{
    const int i = detailZuege.indexOf(zug);
    // The test for -1 has to come first: for a Zug that is not in the list, i + 1 would be 0 and
    // the answer would be the first Zug. For the last Zug, i + 1 lies past the end and detailZug
    // returns nullptr.
    return i < 0 ? nullptr : detailZug(i + 1);
}

DetailZug *Nachheizflaeche::vorherigerZug(DetailZug *zug) const
{
    const int i = detailZuege.indexOf(zug);
    return i < 0 ? nullptr : detailZug(i - 1);
}

DetailZug *Nachheizflaeche::aktuellerDetailZug() const
{
    // The method is tested before the row is used, because in the tabular method the same row
    // number means an entry of simpleZuege.
    if (ArtDerBerechnung != Graphisch || detailZuege.isEmpty() || !auswahl)
        return nullptr;
    const QModelIndex aktuell = auswahl->currentIndex();
    return aktuell.isValid() ? detailZug(aktuell.row()) : nullptr;
}

// The length counts with a sign: 1.5 upwards gives 1.5, downwards -1.5, level 0. A Zug of the kind
// that does not belong to the active method gives 0, and so does a DetailZug that is not in the
// list.
double Nachheizflaeche::wirksameHoeheBerechnen(BaseZug *zug)
{
    if (ArtDerBerechnung == Tabellarisch) {
        // Sturzzug faellt, Steigezug steigt, liegender Zug: 0
        const auto *z = dynamic_cast<SimpleZug *>(zug);
        if (!z)
            return 0.0;
        if (z->art == SimpleZug::Sturzzug)
            return -z->getLaenge();
        if (z->art == SimpleZug::Steigezug)
            return z->getLaenge();
        return 0.0;
    }
    if (ArtDerBerechnung == Graphisch) {
        auto *z = dynamic_cast<DetailZug *>(zug);
        if (!z || detailZuege.indexOf(z) < 0)
            return 0.0;
        if (z->richtung == DetailZug::Oben)
            return z->getLaenge();
        if (z->richtung == DetailZug::Unten)
            return -z->getLaenge();
        return 0.0;
    }
    return 0.0;
}

// Gives the deflection in degrees between a Zug and the one before it, found through its position
// in the list. The tabular method looks up a fixed value for the two kinds; the graphical one
// combines both directions with the rotation umdrehung. A Zug that is not in the list gives 0.
double Nachheizflaeche::umlenkungenBerechnen(BaseZug *zug)
{
    if (ArtDerBerechnung == Tabellarisch) {
        auto *z = dynamic_cast<SimpleZug *>(zug);
        const int i = z ? simpleZuege.indexOf(z) : -1;
        if (i < 0)
            return 0.0;
        // Without a predecessor, a level Zug counts as one bend of 90 degrees and a falling or
        // rising one as none.
        if (i == 0)
            return z->art == SimpleZug::Liegend ? 90.0 : 0.0;
        // Zeile: Art des vorherigen Zuges, Spalte: eigene Art
        static const int tabelle[3][3] = {{180, 90, 90}, {90, 0, 180}, {90, 180, 0}};
        // Kind 1 after kind 2 turns back, so tabelle[2][1] is 180. Kind 1 after kind 1 runs
        // straight on and gives 0, while two of kind 0 in a row give 180.
        const int b = simpleZuege.at(i - 1)->art;
        const int r = z->art;
        // Eine Art ausserhalb 0..2 (aus einer Datei) kennt die Tabelle nicht.
        if (b < 0 || b > 2 || r < 0 || r > 2)
            return 0.0;
        return tabelle[b][r];
    }
    if (ArtDerBerechnung != Graphisch)
        return 0.0;

    auto *z = dynamic_cast<DetailZug *>(zug);
    const int i = z ? detailZuege.indexOf(z) : -1;
    if (i < 0)
        return 0.0;
    // Z is the rotation of this Zug, P that of its predecessor. The first Zug has no P, so only
    // the size of its own rotation counts: -30 gives 30.
    const double Z = z->umdrehung;
    if (i == 0)
        return std::abs(Z);
    const DetailZug *v = detailZuege.at(i - 1);
    const double P = v->umdrehung;
    const int r = z->richtung;
    const int b = v->richtung;
    const int s = z->subRichtung;

    // Straight on, only the difference between the rotations bends the path: P = 10 and Z = 30
    // give 20.
    if (b == r)
        return std::abs(P - Z);
    if (gegenrichtung(r, b)) {
        // Umkehr; waagerecht haengt die Drehung an der Seite des Versatzes
        if (r == DetailZug::Oben || r == DetailZug::Unten)
            return 180.0;
        // With an offset upwards or downwards the difference is added without its sign: P = 10 and
        // Z = 30 give 200, and so does the reverse.
        if (s == DetailZug::Oben || s == DetailZug::Unten)
            return std::abs(P - Z) + 180.0;
        // With other offsets the sign counts. For P = 10 and Z = 30, Links with the offset Vorne
        // gives 200, with the offset Hinten 160. Rechts and Hinten are tested for inequality, so a
        // missing offset falls under the first formula for them, but under the second for Links
        // and Vorne.
        if ((r == DetailZug::Links && s == DetailZug::Vorne)
            || (r == DetailZug::Rechts && s != DetailZug::Vorne)
            || (r == DetailZug::Vorne && s == DetailZug::Rechts)
            || (r == DetailZug::Hinten && s != DetailZug::Rechts))
            return 180.0 + Z - P;
        return 180.0 - Z + P;
    }
    // Rechtwinklige Umlenkung
    switch (r) {
    // For P = 10 and Z = 30, going from Vorne to Links gives 110 and from Hinten to Links 70. The
    // eight cases mirror each other: replacing one of the two directions by its opposite swaps the
    // signs of Z and P. Keep this when changing a case.
    case DetailZug::Links:
        if (b == DetailZug::Vorne)
            return 90.0 + Z - P;
        if (b == DetailZug::Hinten)
            return 90.0 - Z + P;
        break;
    case DetailZug::Rechts:
        if (b == DetailZug::Vorne)
            return 90.0 - Z + P;
        if (b == DetailZug::Hinten)
            return 90.0 + Z - P;
        break;
    case DetailZug::Vorne:
        if (b == DetailZug::Rechts)
            return 90.0 + Z - P;
        if (b == DetailZug::Links)
            return 90.0 - Z + P;
        break;
    case DetailZug::Hinten:
        if (b == DetailZug::Rechts)
            return 90.0 - Z + P;
        if (b == DetailZug::Links)
            return 90.0 + Z - P;
        break;
    default:
        break;
    }
    // Reached when one of the two Züge is vertical or has an unknown direction. The rotations play
    // no part then.
    return 90.0;
}

// ---------------------------------------------------------------------------
// Bearbeiten
// ---------------------------------------------------------------------------

void Nachheizflaeche::setArtDerBerechnung(int art)
{
    // The reset has to enclose the assignment, because rowCount, zugInZeile and so every cell
    // depend on the method. It also clears the selection, whose row number could mean a Zug of the
    // other list afterwards.
    beginResetModel();
    ArtDerBerechnung = art;
    endResetModel();
    emit gesamtLaengeChanged();
}

void Nachheizflaeche::aktualisieren()
{
    // The empty reset makes the views read everything again, for changes made to the Züge without
    // going through the model. The selection is lost in the process.
    beginResetModel();
    endResetModel();
    emit gesamtLaengeChanged();
}

void Nachheizflaeche::zeileAuswaehlen(int row)
{
    if (!auswahl)
        return;
    // Marks the whole row but makes its first cell the current index. When the current index
    // changes, currentChanged runs and passes the mark on to the DetailZug.
    auswahl->setCurrentIndex(index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Nachheizflaeche::addSimpleZug(bool anhaengen)
{
    if (ArtDerBerechnung != Tabellarisch)
        return;
    const QModelIndex aktuell = auswahl->currentIndex();
    const int r = aktuell.isValid() ? aktuell.row() : -1;
    // Inserting needs a valid current row. Without one the call goes on to appending, even if
    // anhaengen is false.
    if (!anhaengen && r >= 0 && r < simpleZuege.size()) {
        // Vor dem aktuellen Zug: ein Zug mit den Vorgaben, ohne Vorgaenger
        auto *neu = new SimpleZug(this, nullptr);
        beginInsertRows(QModelIndex(), r, r);
        simpleZuege.insert(r, neu);
        endInsertRows();
        // Selecting comes after endInsertRows: by then the selection model has moved its old
        // current row down by one, and row r means the new Zug.
        zeileAuswaehlen(r);
        return;
    }
    // The list is tested first because last() must not be called on an empty one.
    auto *neu = new SimpleZug(this, simpleZuege.isEmpty() ? nullptr : simpleZuege.last());
    const int n = simpleZuege.size();
    beginInsertRows(QModelIndex(), n, n);
    simpleZuege.append(neu);
    endInsertRows();
    zeileAuswaehlen(n);
    emit gesamtLaengeChanged();
}

// A position of 0 appends at the end, whatever is selected. A positive one inserts behind the
// current Zug, a negative one before it; both do nothing when there is no current Zug.
void Nachheizflaeche::addDetailZug(int richtung, int subRichtung, int position)
{
    if (ArtDerBerechnung != Graphisch)
        return;

    // Erster Zug einer Kette: 0,5 m, quadratisch 18 cm
    auto ersterZug = [](DetailZug *z) {
        z->setLaenge(0.5);
        z->setForm(1);
        z->setAbm1(18.0);
    };

    if (position == 0) {
        DetailZug *vorheriger = detailZuege.isEmpty() ? nullptr : detailZuege.last();
        auto *neu = new DetailZug(this, richtung, subRichtung, vorheriger);
        if (!vorheriger)
            ersterZug(neu);
        const int n = detailZuege.size();
        beginInsertRows(QModelIndex(), n, n);
        detailZuege.append(neu);
        endInsertRows();
        // 2-D-Element und 3-D-Segment legt die Oberflaeche an.
        zugAuswaehlen(neu);
        grenzenAktualisieren();
        emit gesamtLaengeChanged();
        return;
    }

    DetailZug *aktuell = aktuellerDetailZug();
    if (!aktuell)
        return;
    // e is a valid position here, because aktuellerDetailZug takes its answer from detailZuege
    // itself.
    const int e = detailZuege.indexOf(aktuell);

    if (position > 0) {
        // Hinter dem aktuellen Zug
        auto *neu = new DetailZug(this, richtung, subRichtung, aktuell);
        beginInsertRows(QModelIndex(), e + 1, e + 1);
        detailZuege.insert(e + 1, neu);
        endInsertRows();
        // The new Zug stands at e + 1, so the first one that was pushed back is at e + 2: with e =
        // 1 the loop starts at 3.
        for (int i = e + 2; i < detailZuege.size(); ++i) {
            if (detailZuege.at(i)->flaechenWieZug >= e)
                ++detailZuege[i]->flaechenWieZug;
        }
        neu->setLaenge(neu->getLaenge());
        zugAuswaehlen(neu);
        grenzenAktualisieren();
        emit gesamtLaengeChanged();
        return;
    }

    // Vor dem aktuellen Zug
    DetailZug *vorheriger = detailZug(e - 1);
    // If the current Zug is the first, detailZug(-1) has returned nullptr. The new one then heads
    // the chain and gets the starting sizes from ersterZug.
    auto *neu = new DetailZug(this, richtung, subRichtung, vorheriger);
    if (!vorheriger)
        ersterZug(neu);
    beginInsertRows(QModelIndex(), e, e);
    detailZuege.insert(e, neu);
    endInsertRows();
    for (int i = e + 1; i < detailZuege.size(); ++i) {
        DetailZug *z = detailZuege.at(i);
        if (e == 0 && i == 1) {
            // Der bisherige erste Zug ohne eigene Flaechen nimmt die des neuen.
            if (z->waermeAbgebendeFlaechen().isEmpty())
                z->flaechenWieZug = 0;
        } else if (z->flaechenWieZug != -1 && z->flaechenWieZug >= e - 1) {
            // A value of -1 means no reference and must not be counted up. With e = 0 the bound e
            // - 1 is itself -1, so without the separate test -1 would become 0, which the table
            // shows as "Wie Zug 1".
            ++z->flaechenWieZug;
        }
    }
    (vorheriger ? vorheriger : neu)->setLaenge((vorheriger ? vorheriger : neu)->getLaenge());
    zugAuswaehlen(neu);
    grenzenAktualisieren();
    emit gesamtLaengeChanged();
}

void Nachheizflaeche::letztenZugLoeschen()
{
    if (ArtDerBerechnung == Tabellarisch && !simpleZuege.isEmpty()) {
        const int n = simpleZuege.size() - 1;
        beginRemoveRows(QModelIndex(), n, n);
        // The Zug leaves the list before it is deleted, so the list holds no pointer to a freed
        // object at any moment.
        delete simpleZuege.takeLast();
        endRemoveRows();
    } else if (ArtDerBerechnung == Graphisch && !detailZuege.isEmpty()) {
        const int n = detailZuege.size() - 1;
        beginRemoveRows(QModelIndex(), n, n);
        delete detailZuege.takeLast();
        endRemoveRows();
        // Das 3-D-Netz des neuen letzten Zuges baut die Oberflaeche neu.
        auswahl->clear();
        grenzenAktualisieren();
    }
    // Also sent when there was nothing to delete, so a receiver may find the length unchanged.
    emit gesamtLaengeChanged();
}

void Nachheizflaeche::aktuellenZugLoeschen()
{
    const QModelIndex aktuell = auswahl->currentIndex();
    const int k = aktuell.isValid() ? aktuell.row() : -1;
    if (ArtDerBerechnung == Tabellarisch && k >= 0 && k < simpleZuege.size()) {
        beginRemoveRows(QModelIndex(), k, k);
        delete simpleZuege.takeAt(k);
        endRemoveRows();
    } else if (ArtDerBerechnung == Graphisch && k >= 0 && k < detailZuege.size()) {
        // This has to come before the deletion: the selection model answers it by moving the
        // current row to a neighbour, and currentChanged then still reaches into the Zug that is
        // about to go.
        beginRemoveRows(QModelIndex(), k, k);
        delete detailZuege.takeAt(k);
        endRemoveRows();
        // Verweise auf Flaechen anderer Zuege folgen der neuen Numerierung.
        for (int i = k; i < detailZuege.size(); ++i) {
            DetailZug *z = detailZuege.at(i);
            if (i == 0) {
                // Only after row 0 was deleted does the loop come here. The Zug that moved up is
                // now the first and has no earlier one whose surfaces it could share.
                if (z->waermeAbgebendeFlaechen().isEmpty())
                    z->flaechenWieZug = -1;
            } else if (z->flaechenWieZug >= k && z->flaechenWieZug > 0) {
                // After row 1 is deleted, a reference to 3 becomes 2. A reference to 0 must not
                // drop further, because -1 would mean none at all.
                --z->flaechenWieZug;
            }
        }
        // Picks the Zug before the gap or, if row 0 was deleted, the new first one. If the list is
        // now empty, detailZug returns nullptr and nothing happens.
        if (DetailZug *z = detailZug(k > 0 ? k - 1 : 0))
            z->setLaenge(z->getLaenge());
        // Otherwise the neighbour would stay current, and a second call would delete it without
        // the user having chosen it.
        auswahl->clear();
        grenzenAktualisieren();
    }
    emit gesamtLaengeChanged();
}

void Nachheizflaeche::alleZuegeLoeschen()
{
    // Empties only the list of the active method; the other one stays and is still saved. For
    // Vereinfacht and Diagramm nothing is deleted.
    if (ArtDerBerechnung == Tabellarisch) {
        beginResetModel();
        qDeleteAll(simpleZuege);
        simpleZuege.clear();
        endResetModel();
    } else if (ArtDerBerechnung == Graphisch) {
        beginResetModel();
        qDeleteAll(detailZuege);
        detailZuege.clear();
        endResetModel();
        grenzenAktualisieren();
    }
    emit gesamtLaengeChanged();
}

// Changes the default width. StAbm1 is assigned last because the loop compares each Zug with the
// old value. The form follows the sides: 20 and 18 turn the square form 1 into 2, and once
// setStAbm2 makes both 20, it returns to 1.
void Nachheizflaeche::setStAbm1(double x)
{
    if (ArtDerBerechnung == Tabellarisch) {
        // Nur Zuege, die noch die alte Vorgabe tragen, folgen ihr.
        beginResetModel();
        for (SimpleZug *z : simpleZuege) {
            if (z->getAbm1() != StAbm1)
                continue;
            z->setAbm1(x);
            if (z->getAbm1() == z->getAbm2() && z->getForm() > 1)
                z->setForm(1);
            else if (z->getAbm1() != z->getAbm2() && z->getForm() <= 1)
                z->setForm(2);
        }
        endResetModel();
    }
    StAbm1 = x;
}

// Mirrors setStAbm1 for the second side. Here too StAbm2 may change only after the loop, or no Zug
// would be recognised as carrying the old default.
void Nachheizflaeche::setStAbm2(double x)
{
    if (ArtDerBerechnung == Tabellarisch) {
        beginResetModel();
        for (SimpleZug *z : simpleZuege) {
            if (z->getAbm2() != StAbm2)
                continue;
            z->setAbm2(x);
            if (z->getAbm1() == z->getAbm2() && z->getForm() > 1)
                z->setForm(1);
            else if (z->getAbm1() != z->getAbm2() && z->getForm() <= 1)
                z->setForm(2);
        }
        endResetModel();
    }
    StAbm2 = x;
}

void Nachheizflaeche::zugAuswaehlen(DetailZug *zug)
{
    if (ArtDerBerechnung != Graphisch)
        return;
    const int i = detailZuege.indexOf(zug);
    if (i >= 0)
        zeileAuswaehlen(i);
}

void Nachheizflaeche::grenzenAktualisieren()
{
    // Szenenrechteck der 2-D-Zeichnung (sceneRectChanged) und Neuzeichnen
    // der 3-D-Ansicht (dreiDChanged) kommen mit der Oberflaeche; ohne
    // Zeichnung und 3-D-Ansicht ist hier nichts zu tun.
}

void Nachheizflaeche::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (ArtDerBerechnung != Graphisch)
        return;
    // The old mark goes before the new one is set. Either index may be invalid, for instance at
    // the first selection or after auswahl->clear(), and that half is then skipped.
    if (DetailZug *z = previous.isValid() ? detailZug(previous.row()) : nullptr)
        z->setSelektiert(false, 1);
    if (DetailZug *z = current.isValid() ? detailZug(current.row()) : nullptr)
        z->setSelektiert(true, 1);
    // dreiDAuswahlChanged sendet die 3-D-Ansicht, sobald es sie gibt.
}

void Nachheizflaeche::selectionChanged(const QItemSelection &, const QItemSelection &)
{
}

// ---------------------------------------------------------------------------
// Tabellenmodell
// ---------------------------------------------------------------------------

BaseZug *Nachheizflaeche::zugInZeile(int row) const
{
    // Every method except Tabellarisch reads detailZuege. rowCount makes the same choice and has
    // to change together with this line, or rows and Züge no longer match.
    if (ArtDerBerechnung == Tabellarisch)
        return (row >= 0 && row < simpleZuege.size()) ? simpleZuege.at(row) : nullptr;
    return detailZug(row);
}

bool Nachheizflaeche::istWaagerecht(int row) const
{
    const DetailZug *z = detailZug(row);
    // Relies on the four level directions Rechts, Links, Vorne and Hinten being numbered without a
    // gap, as gegenrichtung also assumes.
    return z && z->richtung >= DetailZug::Rechts && z->richtung <= DetailZug::Hinten;
}

// flags asks here whether a cell opens for editing, and data asks again for the grey background,
// so the two agree. A row without a Zug is locked.
bool Nachheizflaeche::zelleEditierbar(int row, int column) const
{
    const BaseZug *z = zugInZeile(row);
    if (!z)
        return false;
    switch (column) {
    case SpalteRichtung:
        return ArtDerBerechnung == Tabellarisch;
    case SpalteLaenge:
    case SpalteForm:
    case SpalteAbm1:
    case SpalteHoehe:
        return true;
    case SpalteAbm2:
        return z->getForm() == 2 || z->getForm() == 3;
    case SpalteUmlenkung:
        // Graphisch drehen lassen sich nur waagerechte Zuege.
        return ArtDerBerechnung != Graphisch || istWaagerecht(row);
    case SpalteKachelwand:
    case SpalteRueckwand:
        return ArtDerBerechnung == Tabellarisch;
    default:
        return false;
    }
}

QModelIndex Nachheizflaeche::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    // The index carries only row and column, no pointer. Every access looks the Zug up again
    // through zugInZeile, so an old index cannot lead to a deleted object.
    return createIndex(row, column);
}

QModelIndex Nachheizflaeche::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int Nachheizflaeche::rowCount(const QModelIndex &parent) const
{
    // Flache Tabelle: unter einer Zeile haengt nichts.
    if (parent.isValid())
        return 0;
    return ArtDerBerechnung == Tabellarisch ? simpleZuege.size() : detailZuege.size();
}

int Nachheizflaeche::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Nach DIN EN 15544 gibt es die beiden Wandspalten nicht.
    return Projekt::instanz()->typ == Projekt::TypGrundofen15544 ? 7 : 9;
}

QVariant Nachheizflaeche::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Counts from 1, like the text "Wie Zug" in the wall columns, while flaechenWieZug counts
        // from 0.
        if (role == Qt::DisplayRole)
            return QStringLiteral("%1").arg(section + 1);
        return QVariant();
    }
    if (section < 0 || section >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole) {
        switch (section) {
        case SpalteRichtung: return tr("Richtung");
        case SpalteLaenge: return tr("Länge (m)");
        case SpalteForm: return tr("Form");
        case SpalteAbm1: return tr("b (cm)");
        case SpalteAbm2: return tr("h (cm)");
        case SpalteUmlenkung:
            return ArtDerBerechnung == Graphisch ? tr("zus.\nWinkel (°)") : tr("Umlenk. (°)");
        case SpalteHoehe: return tr("wirksame\nHöhe (m)");
        case SpalteKachelwand: return tr("Kachelwand");
        case SpalteRueckwand:
            return Projekt::instanz()->typ == Projekt::TypGrundofen ? tr("Anbauwand") : tr("Heizkammer");
        default: return QVariant();
        }
    }
    if (role == Qt::ToolTipRole) {
        if (section == SpalteAbm1)
            return tr("Zugquerschnitt-Breite");
        if (section == SpalteAbm2)
            return tr("Zugquerschnitt-Höhe");
    }
    return QVariant();
}

Qt::ItemFlags Nachheizflaeche::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    // The index is tested for validity first, since an invalid one has row -1 and no cell to ask
    // about.
    if (index.isValid() && zelleEditierbar(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant Nachheizflaeche::data(const QModelIndex &index, int role) const
{
    // The column is tested again because the number of columns depends on the project type: an
    // index made for nine columns may arrive when there are only seven.
    if (!index.isValid() || index.column() >= columnCount())
        return QVariant();
    BaseZug *z = zugInZeile(index.row());
    if (!z)
        return QVariant();
    const int spalte = index.column();
    auto *detail = ArtDerBerechnung == Graphisch ? dynamic_cast<DetailZug *>(z) : nullptr;
    auto *simple = ArtDerBerechnung == Tabellarisch ? dynamic_cast<SimpleZug *>(z) : nullptr;

    // Wandanteil: Verweis auf die Flaechen eines anderen Zuges, Prozent oder "..."
    auto wandText = [&](double prozent) -> QVariant {
        // The reference goes before the percentage. A stored 0 reads "Wie Zug 1"; without a
        // reference 33.33 reads "33.3 %", and 0 or less gives the dots.
        if (detail && detail->flaechenWieZug >= 0)
            return tr("Wie Zug %1").arg(detail->flaechenWieZug + 1);
        if (prozent > 0)
            return QStringLiteral("%1 %").arg(prozent, 0, 'f', 1);
        return QStringLiteral("...");
    };

    switch (role) {
    case Qt::DisplayRole:
        switch (spalte) {
        case SpalteRichtung: return z->artText();
        case SpalteLaenge: return z->getLaenge();
        case SpalteForm: {
            const int form = z->getForm();
            // The range test stands before formName because a form from a file can be any number;
            // such a cell stays empty.
            return (form >= 0 && form <= 3) ? formName(form) : QString();
        }
        case SpalteAbm1: return z->getAbm1();
        case SpalteAbm2:
            // Only forms 2 and 3 show a second side. The edit role further down returns the stored
            // value for every form.
            if (z->getForm() == 2 || z->getForm() == 3)
                return z->getAbm2();
            return QVariant();
        // In the graphical method this column shows the added rotation, not the deflection worked
        // out in umlenkungenBerechnen. The column header changes along with it.
        case SpalteUmlenkung: return detail ? detail->umdrehung : z->umlenkungen();
        case SpalteHoehe: return z->wirksameHoehe();
        case SpalteKachelwand: return wandText(z->prozentKachel());
        case SpalteRueckwand: return wandText(z->prozentRueck());
        default: return QVariant();
        }
    case Qt::EditRole:
        // An editor needs the raw values: the form as a number instead of its name, and the wall
        // percentages without text. The percentages exist only in the tabular method.
        switch (spalte) {
        case SpalteRichtung: return z->artText();
        case SpalteLaenge: return z->getLaenge();
        case SpalteForm: return z->getForm();
        case SpalteAbm1: return z->getAbm1();
        case SpalteAbm2: return z->getAbm2();
        case SpalteUmlenkung: return detail ? detail->umdrehung : z->umlenkungen();
        case SpalteHoehe: return z->wirksameHoehe();
        case SpalteKachelwand: return simple ? QVariant(simple->prozentKachelWert) : QVariant();
        case SpalteRueckwand: return simple ? QVariant(simple->prozentRueckWert) : QVariant();
        default: return QVariant();
        }
    case Qt::ToolTipRole:
        if (spalte == SpalteKachelwand)
            return z->berichtText1();
        if (spalte == SpalteRueckwand)
            return z->berichtText2();
        return QVariant();
    case Qt::TextAlignmentRole:
        if (spalte == SpalteRichtung || spalte == SpalteForm)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // For Abm2 the grey follows the form, so it has to be drawn again when the form changes;
        // setData reports that cell for this reason.
        if (spalte == SpalteAbm2 && (z->getForm() < 2 || !zelleEditierbar(index.row(), spalte)))
            return grauerHintergrund();
        if ((spalte == SpalteUmlenkung || spalte == SpalteHoehe) && !zelleEditierbar(index.row(), spalte))
            return grauerHintergrund();
        return QVariant();
    case Qt::SizeHintRole: {
        // Schriftmasse gibt es nur mit einer GUI-Anwendung.
        if (spalte > SpalteHoehe || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QVariant();
        const QFontMetrics fm(QGuiApplication::font());
        int kopf = 0;
        const QStringList zeilen = headerData(spalte, Qt::Horizontal).toString()
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Headings such as "wirksame" over "Höhe (m)" have two lines. The widest line decides, not
        // the whole text.
        for (const QString &zeile : zeilen)
            kopf = std::max(kopf, fm.horizontalAdvance(zeile) + 10);
        int breite = 80;
        if (spalte == SpalteRichtung)
            breite = fm.horizontalAdvance(z->artText()) + 30;
        else if (spalte == SpalteForm)
            breite = fm.horizontalAdvance(QStringLiteral("Quadratisch")) + 30;
        else if (spalte == SpalteUmlenkung && ArtDerBerechnung == Tabellarisch)
            breite = fm.horizontalAdvance(QStringLiteral("1350 (15x90°)")) + 20;
        // The wider of heading and content wins; columns without a sample text count as 80 wide.
        // The height is that of a single line.
        return QSize(std::max(kopf, breite), fm.height());
    }
    default:
        return QVariant();
    }
}

bool Nachheizflaeche::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid())
        return false;
    const int row = index.row();
    BaseZug *z = zugInZeile(row);
    if (!z)
        return false;
    // With seven columns the last one is 6, so the range below is cut from 7 to 6. Otherwise its
    // second index would be invalid.
    const int letzteSpalte = columnCount() - 1;
    // Zellen (row, 6) bis (row, 7): wirksame Hoehe und Wandanteil haengen
    // an Art und Laenge.
    auto folgezellen = [&]() {
        emit dataChanged(this->index(row, SpalteHoehe),
                         this->index(row, std::min(int(SpalteKachelwand), letzteSpalte)));
    };
    auto *simple = dynamic_cast<SimpleZug *>(z);
    auto *detail = dynamic_cast<DetailZug *>(z);

    switch (index.column()) {
    case SpalteRichtung: {
        if (ArtDerBerechnung != Tabellarisch || !simple)
            return false;
        const int art = value.toInt();
        // An unknown kind is ignored and the old one stays, yet the call still reports success.
        if (art >= 0 && art <= 2)
            simple->art = art;
        emit dataChanged(index, index);
        folgezellen();
        return true;
    }
    case SpalteLaenge: {
        const double x = value.toDouble();
        if (!std::isfinite(x))
            return false;
        z->setLaenge(x);
        emit dataChanged(index, index);
        folgezellen();
        if (ArtDerBerechnung == Graphisch)
            grenzenAktualisieren();
        emit gesamtLaengeChanged();
        return true;
    }
    case SpalteForm:
        z->setForm(value.toInt());
        emit dataChanged(index, index);
        // The form decides whether the second side is shown and can be edited, so this
        // neighbouring cell has to be redrawn as well.
        emit dataChanged(this->index(row, SpalteAbm2), this->index(row, SpalteAbm2));
        return true;
    case SpalteAbm1:
    case SpalteAbm2: {
        const double x = value.toDouble();
        if (!std::isfinite(x))
            return false;
        if (index.column() == SpalteAbm1)
            z->setAbm1(x);
        else
            z->setAbm2(x);
        emit dataChanged(index, index);
        return true;
    }
    case SpalteUmlenkung: {
        const double x = value.toDouble();
        if (!std::isfinite(x))
            return false;
        // The same column means two things: graphically the rotation of the Zug, in the table its
        // deflection. The choice here matches the one in data.
        if (ArtDerBerechnung == Graphisch && detail) {
            detail->setUmdrehung(x);   // nur waagerecht und -45..45 Grad
            grenzenAktualisieren();
        } else {
            z->setUmlenkungen(x);
        }
        emit dataChanged(index, index);
        return true;
    }
    case SpalteHoehe: {
        const double x = value.toDouble();
        if (!std::isfinite(x))
            return false;
        z->setWirksameHoehe(x);
        emit dataChanged(index, index);
        return true;
    }
    case SpalteKachelwand:
    case SpalteRueckwand: {
        if (ArtDerBerechnung != Tabellarisch || !simple)
            return false;
        // Ausserhalb 0..100 bleibt der Wert stehen; die Zelle gilt trotzdem als geaendert.
        const double v = value.toDouble();
        // NaN fails both comparisons, so this branch needs no separate isfinite test.
        if (v >= 0.0 && v <= 100.0) {
            if (index.column() == SpalteKachelwand)
                simple->prozentKachelWert = v;
            else
                simple->prozentRueckWert = v;
        }
        emit dataChanged(index, index);
        return true;
    }
    default:
        return false;
    }
}
