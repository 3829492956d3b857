/*
 * Keeps the inputs of a heating surface made of Zuege, offers them as a Qt table and writes,
 * reads, checks and prints them. ArtDerBerechnung steers most paths: Tabellarisch works on
 * simpleZuege, Graphisch on detailZuege, while Vereinfacht and Diagramm use single fields and no
 * Zug list. Edits come in through setData() or the add and delete methods, which bracket list
 * changes with the model's begin and end calls and then emit signals for the views. Result fields
 * such as lzMax and dpZuege are only cleared and read here, so reports show useful numbers once a
 * calculation has filled them.
 */
#include "ofenrechnung/nachheizflaeche.h"

#include <QBrush>
#include <QLocale>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSize>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "ofenrechnung/altzug.h"
#include "ofenrechnung/basezug.h"
#include "ofenrechnung/detailzug.h"
#include "datensaetze/gkodaten.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "aufbau/schichtenmodel.h"
#include "kern/schluessel.h"
#include "ofenrechnung/simplezug.h"
#include "kern/vorlage.h"
#include "ofenrechnung/waermeabgebendeflaeche.h"
#include "datensaetze/wkoaltdaten.h"
#include "ofenrechnung/zuggeometrie.h"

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
    // Alpha 127 of 255 lets about half of the view's own background show through, so the grey
    // tints the cell instead of covering it.
    return QBrush(QColor(235, 235, 235, 127));
}

// Texte stehen auf einer Zeile und ohne spitze Klammern im Abschnitt: ein
// Zeilenumbruch zerrisse den Abschnitt, ein "<...>" saehe wie eine Marke aus.
QString textWert(const QString &text)
{
    // The replacement is one-way: "A<B>" is written as "A(B)", and lesen() does not turn the round
    // brackets back.
    QString s = Schluessel::einzeilig(text);
    s.replace(QLatin1Char('<'), QLatin1Char('('));
    s.replace(QLatin1Char('>'), QLatin1Char(')'));
    return s;
}

// Entfernt alles vom ersten oeffnenden bis zum letzten schliessenden Tag
// (beide ohne Ruecksicht auf Gross-/Kleinschreibung).
void entferneGierig(QString &text, const QString &openTag, const QString &closeTag)
{
    // Example: with "<SimpleZug>" (11 characters) at 10 and the last "</SimpleZug>" (12
    // characters) at 50, remove() takes 50 + 12 - 10 = 52 characters. Whatever stands between two
    // blocks goes with them.
    const int a = text.indexOf(openTag, 0, Qt::CaseInsensitive);
    if (a < 0)
        return;
    const int e = text.lastIndexOf(closeTag, -1, Qt::CaseInsensitive);
    // Covers two cases at once: a missing closing tag gives e = -1, and a closing tag that starts
    // before the opening one has ended would give a senseless range. The text then stays as it is.
    if (e < a + openTag.size())
        return;
    text.remove(a, e + closeTag.size() - a);
}

// Gegenrichtung: 0/1 oben/unten, 2/3 rechts/links, 4/5 vorne/hinten
bool gegenrichtung(int r, int b)
{
    // XOR with 1 swaps the partners of a pair: 2 becomes 3 and 3 becomes 2, so 2 and 3 are
    // opposite while 3 and 4 are not. The range test is needed because 6 and 7, for example, would
    // otherwise pass as a pair too.
    return r >= 0 && r <= 5 && b >= 0 && b <= 5 && (r ^ 1) == b;
}

} // namespace

// ---------------------------------------------------------------------------
// Anlegen, Kopieren, Zuruecksetzen
// ---------------------------------------------------------------------------

Nachheizflaeche::Nachheizflaeche()
    : QAbstractItemModel(nullptr),
      auswahl(nullptr),
      tEin(0.0), tAus(0.0), tAusAusfuehrlich(std::numeric_limits<double>::quiet_NaN()), faktor(0.0),
      lzMin(0.0), lzMax(0.0), azMin(0.0), azMax(0.0),
      azAnfangMax(0.0), azEndeMin(0.0), dpZuege(0.0), qGesamt(0.0), qKachelwand(0.0),
      qUebrige(0.0), bypass(0.0), querschnittProMassenstrom(0.0), druckverlust90Knick(0.0),
      druckverlust90Umlenkung(0.0), druckverlust180Wende(0.0), druckverlustTStueck(0.0),
      druckverlustReibung(0.0), druckverlustEinzelwiderstaende(0.0), berechnungOk(false),
      berechnet(false)
{
    // The selection model is both built on this model and its child object. The connection makes
    // each change of the current row reach currentChanged(), which marks the Zug in the drawing.
    // The input fields missing from the initialiser list get their values from vorgabenSetzen().
    auswahl = new QItemSelectionModel(this, this);
    connect(auswahl, &QItemSelectionModel::currentChanged, this, &Nachheizflaeche::currentChanged);
    vorgabenSetzen();
}

// Owns the selection model and all Zuege in both lists. Deleting auswahl by hand also takes it out
// of the child list, so QObject does not delete it a second time.
Nachheizflaeche::~Nachheizflaeche()
{
    // Die Auswahl zuerst: sie haengt am Modell.
    delete auswahl;
    // Methods that test auswahl before using it see from here on that there is none.
    auswahl = nullptr;
    zuegeLoeschen();
}

// Copies the inputs and clones the Zuege, not the calculated results or messages. The QObject
// part, the connections and auswahl stay those of this object. The test for self-assignment is
// vital: without it zuegeLoeschen() would delete the very Zuege that are to be copied next.
Nachheizflaeche &Nachheizflaeche::operator=(const Nachheizflaeche &andere)
{
    if (this == &andere)
        return *this;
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
    // kopie(this) gives each clone this object as its owner, and from here on zuegeLoeschen() is
    // responsible for it. The cast only decides whether the clone fits the typed list.
    for (SimpleZug *z : andere.simpleZuege) {
        if (auto *k = dynamic_cast<SimpleZug *>(z->kopie(this)))
            simpleZuege.append(k);
    }
    for (DetailZug *z : andere.detailZuege) {
        if (auto *k = dynamic_cast<DetailZug *>(z->kopie(this)))
            detailZuege.append(k);
    }
    endResetModel();
    // The signals follow endResetModel(), so that receivers which read the model in response find
    // the finished lists.
    grenzenAktualisieren();
    emit gesamtLaengeChanged();
    return *this;
}

// Sets the input fields only. Zuege, results and IndustriellGefertigteHGZBezeichnung are left
// alone, which is why zuruecksetzen() deals with those three itself. It sends no model signals, so
// a caller with attached views has to bracket it with a reset.
void Nachheizflaeche::vorgabenSetzen()
{
    ArtDerBerechnung = Diagramm;
    Zugsystem = 0;
    DaemmungLuftheizkammer = false;
    StAbm1 = 18.0;
    StAbm2 = 18.0;
    StProzentKachel = 25.0;
    StProzentRueck = 25.0;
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

// Deletes the objects as well as the list entries, so pointers obtained earlier from zuege() or
// detailZug() dangle afterwards. The model is not told; outside the destructor, callers must be
// between beginResetModel() and endResetModel().
void Nachheizflaeche::zuegeLoeschen()
{
    qDeleteAll(simpleZuege);
    simpleZuege.clear();
    qDeleteAll(detailZuege);
    detailZuege.clear();
}

// Puts everything a calculation leaves behind back to "not calculated" and does not touch the
// inputs. A result field added to the class has to be cleared here too, or it would survive the
// change to another project.
void Nachheizflaeche::ergebnisseLoeschen()
{
    meldungen.clear();
    hinweise.clear();
    tEin = tAus = 0.0;
    // NaN stands for "no value" here, unlike the zeros around it. It compares unequal even to
    // itself, so it has to be tested with std::isnan and not with ==.
    tAusAusfuehrlich = std::numeric_limits<double>::quiet_NaN();
    faktor = lzMin = lzMax = azMin = azMax = azAnfangMax = azEndeMin = 0.0;
    dpZuege = qGesamt = qKachelwand = qUebrige = bypass = querschnittProMassenstrom = 0.0;
    druckverlust90Knick = druckverlust90Umlenkung = druckverlust180Wende = druckverlustTStueck = 0.0;
    druckverlustReibung = druckverlustEinzelwiderstaende = 0.0;
    berechnungOk = false;
    berechnet = false;
}

// Common starting point of lesen() and the uebernehme methods: defaults, no results, no Zuege. It
// opens and closes its own model reset, so those methods start a second one for their own changes
// after it returns.
void Nachheizflaeche::zuruecksetzen()
{
    beginResetModel();
    vorgabenSetzen();
    // Ein neues Projekt hat keinen geladenen Zugbausatz und keine
    // Ergebnisse: die Zuglaenge des Diagrammverfahrens (lzMax) eines
    // vorigen Projekts galte sonst als Zuglaenge eines Projekts ohne Zuege.
    IndustriellGefertigteHGZBezeichnung.clear();
    ergebnisseLoeschen();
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
    // Builds one "key=value" line per input, for example "Bauart=1", then the blocks of the Zuege.
    // The section tags that lesen() searches for are not added here, so the caller has to put them
    // around the text. Results are not written and must be calculated again after loading.
    QString s;
    auto zeile = [&s](const char *schluessel, const QString &wert) {
        s += QLatin1String(schluessel);
        s += QLatin1Char('=');
        s += wert;
        s += QLatin1Char('\n');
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
    // The Zuege come after the section's own keys on purpose of the format: lesen() cuts out
    // everything from the first to the last block of a kind, and a key standing between two blocks
    // would be cut out as well.
    for (const DetailZug *z : detailZuege)
        s += z->schreiben();
    return s;
}

// Replaces the whole state by the first section found in text. The order matters: reset, build the
// Zuege from their blocks, cut the blocks out, then read the remaining keys. Signals for the
// drawing go out last, when ArtDerBerechnung and the lists fit together.
void Nachheizflaeche::lesen(const QString &text)
{
    zuruecksetzen();

    // Nur der erste Abschnitt zaehlt, auch wenn der Text mehr enthaelt.
    QString abschnitt = getBereiche(text, tagAbschnitt, tagAbschnittEnde).value(0);
    // value(0) gives an empty string when there is no section. The object then keeps the defaults
    // that zuruecksetzen() has just set, whereas a section that exists but lacks a key gives 0,
    // false or empty text for it.
    if (abschnitt.isEmpty())
        return;

    beginResetModel();

    // Zugbloecke zuerst heraus, damit ihre Schluessel nicht als Schluessel
    // des Abschnitts gelesen werden.
    const QStringList detailBloecke = getBereiche(abschnitt, tagDetailZug, tagDetailZugEnde);
    for (const QString &block : detailBloecke) {
        // Testing the limit before creating the object means nothing has to be freed again. Blocks
        // beyond maxZuege are dropped, and the Zuege before them are kept.
        if (detailZuege.size() >= maxZuege)
            break;
        detailZuege.append(new DetailZug(this, block));
    }
    // Both kinds of block have to be gone before getBereichMap() runs. Cutting happens only after
    // the loop, because the blocks were extracted from this same text.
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
    // Klassen der Tabellen: ausserhalb gilt die Vorgabe des neuen Projekts.
    Bauart = Schluessel::index(t, QStringLiteral("Bauart"), 3, 1);
    DaemmungLuftheizkammer = flag(t, QStringLiteral("DaemmungLuftheizkammer"));
    StAbm1 = zahl(t, QStringLiteral("StAbm1"));
    StAbm2 = zahl(t, QStringLiteral("StAbm2"));
    StProzentKachel = zahl(t, QStringLiteral("StProzentKachel"));
    StProzentRueck = zahl(t, QStringLiteral("StProzentRueck"));
    AufbauKachelwand = Schluessel::text(t, QStringLiteral("AufbauKachelwand")).trimmed();
    AufbauRueckwand = Schluessel::text(t, QStringLiteral("AufbauRueckwand")).trimmed();
    // Three classes, 0 to 2, and below eight classes, 0 to 7, match the cases of anteilText() and
    // abstandText(). Whoever adds a class there has to raise the count here, or the new value
    // falls back to the default on loading.
    AnteilWabOberflaeche = Schluessel::index(t, QStringLiteral("AnteilWabOberflaeche"), 3, 1);
    AbstandZurVerkleidung = Schluessel::index(t, QStringLiteral("AbstandZurVerkleidung"), 8, 0);
    KonstanterZugQuer = flag(t, QStringLiteral("KonstanterZugQuer"));
    GesamtLaenge = zahl(t, QStringLiteral("GesamtLaenge"));
    Aztat = zahl(t, QStringLiteral("Aztat"));
    Azanfang = zahl(t, QStringLiteral("Azanfang"));
    Azende = zahl(t, QStringLiteral("Azende"));
    Anzahl90Knick = ganzzahl(t, QStringLiteral("Anzahl90Knick"));
    Anzahl90Umlenkung = ganzzahl(t, QStringLiteral("Anzahl90Umlenkung"));
    Anzahl180Wende = ganzzahl(t, QStringLiteral("Anzahl180Wende"));
    AnzahlTStueck = ganzzahl(t, QStringLiteral("AnzahlTStueck"));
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
    // Of the old data only Zugsystem is taken over; everything else stays at the defaults. The
    // reset comes first because it would wipe a value assigned before it.
    zuruecksetzen();
    beginResetModel();
    ArtDerBerechnung = Diagramm;
    Zugsystem = wkoFR.Zugsystem;
    endResetModel();
}

// Turns old tabular data into simpleZuege and takes over the wall layers and the standard sizes
// and shares. The old AufbauHeizkammer becomes AufbauRueckwand.
void Nachheizflaeche::uebernehmeAltEinfach(const WKOQKDaten &wkoQK)
{
    zuruecksetzen();
    beginResetModel();
    ArtDerBerechnung = Tabellarisch;
    // The smallest of stored count, real list length and maxZuege wins: a count of 5 with 3
    // entries gives 3, so at(i) stays in range. A negative count makes the loop run zero times.
    const int n = std::min({wkoQK.AnzahlZuege, int(wkoQK.zuege.size()), int(maxZuege)});
    for (int i = 0; i < n; ++i) {
        const WKOQKZug &z = wkoQK.zuege.at(i);
        simpleZuege.append(new SimpleZug(this, z.Art, z.AbmA, z.AbmB, z.Laenge, z.Umlenkungen,
                                         z.Hoehe, z.ProzentKachel, z.ProzentRueck));
    }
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

// Turns the old list of drawn Zuege into detailZuege. Entries that are not aktiv create no Zug, so
// positions in the new list can be lower than in the old one.
void Nachheizflaeche::uebernehmeDetailZuege(const ZugListe &zugListe)
{
    zuruecksetzen();
    beginResetModel();
    ArtDerBerechnung = Graphisch;
    // Ein Eintrag ohne Zug gibt nur seine Richtung als Versatz an den
    // naechsten Zug weiter.
    int subRichtung = DetailZug::Keine;
    for (const AltZug &alt : zugListe) {
        if (!alt.aktiv) {
            // Of several inactive entries in a row the last one counts, since each overwrites
            // subRichtung. One at the end of the list has no effect, as no Zug follows it.
            subRichtung = alt.richtung;
            continue;
        }
        if (detailZuege.size() >= maxZuege)
            break;
        detailZuege.append(new DetailZug(this, alt, subRichtung));
        // The offset belongs to one Zug only. Without this reset every following Zug would receive
        // it as well.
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
    // This old format passes five values per Zug to a shorter constructor, without height or wall
    // shares. As in uebernehmeAltEinfach(), n is limited by the stored count, the list length and
    // maxZuege.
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
    // Gives the Zuege of the method in force; for Vereinfacht and Diagramm the list is empty even
    // if simpleZuege or detailZuege hold entries. The pointers are borrowed: the caller must not
    // delete them or keep them across a change of the lists.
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

// Returns metres from a different source for each method: the sum of the Zuege, the typed
// GesamtLaenge, or the result lzMax. With Diagramm the value is therefore 0 until a calculation
// has set lzMax.
double Nachheizflaeche::gesamtLaenge() const
{
    switch (ArtDerBerechnung) {
    case Tabellarisch:
    case Graphisch: {
        // Eine abgelehnte Laenge (leer, negativ, zu lang) zaehlt nicht mit:
        // ihr Zug meldet sie selbst.
        double summe = 0.0;
        for (BaseZug *z : zuege())
            if (z->eingabeGilt(wb::ZugLaenge))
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

// Cross-section in cm². For a decreasing cross-section it is the plain mean of start and end: 400
// and 300 give 350.
double Nachheizflaeche::zugquerschnitt() const
{
    return KonstanterZugQuer ? Aztat : (Azanfang + Azende) / 2.0;
}

// Returns metres, although the Zuege keep their sizes in cm, hence the division by 100. Without
// Zuege the result is 0. For Vereinfacht a square of the same area stands in: 324 cm² gives a side
// of 18 cm, so 0.18.
double Nachheizflaeche::abm1LetzterZug() const
{
    // Seite eines Quadrats aus einer Flaeche in cm²; eine negative Flaeche
    // aus einer Datei gibt 0 statt NaN.
    auto seite = [](double flaecheCm2) { return std::sqrt(std::max(0.0, flaecheCm2)); };
    switch (ArtDerBerechnung) {
    case Tabellarisch:
    case Graphisch: {
        const QList<BaseZug *> liste = zuege();
        return liste.isEmpty() ? 0.0 : liste.last()->getAbm1() / 100.0;
    }
    case Vereinfacht:
        return seite(KonstanterZugQuer ? Aztat : Azende) / 100.0;
    case Diagramm:
        // Averages the two sides, not the two areas: 256 and 400 cm² give sides of 16 and 20 cm,
        // and thus 18 cm or 0.18 m. Both limits are results and are 0 before a calculation.
        return (seite(azMin) + seite(azMax)) * 0.5 / 100.0;
    default:
        return 0.0;
    }
}

// Second side in metres. The two methods without Zuege assume a square, so both sides are equal
// and the first one is returned.
double Nachheizflaeche::abm2LetzterZug() const
{
    if (ArtDerBerechnung == Tabellarisch || ArtDerBerechnung == Graphisch) {
        const QList<BaseZug *> liste = zuege();
        return liste.isEmpty() ? 0.0 : liste.last()->getAbm2() / 100.0;
    }
    return abm1LetzterZug();
}

// Form 1, the square, fits the equal sides that abm1LetzterZug() and abm2LetzterZug() return for
// the methods without Zuege. An empty list gives 0, so callers cannot tell it from a last Zug of
// form 0.
int Nachheizflaeche::formLetzterZug() const
{
    if (ArtDerBerechnung == Tabellarisch || ArtDerBerechnung == Graphisch) {
        const QList<BaseZug *> liste = zuege();
        return liste.isEmpty() ? 0 : liste.last()->getForm();
    }
    return 1;
}

// Bounds-checked access that other methods rely on: they pass i + 1 or i - 1 without testing and
// take nullptr as "there is none".
DetailZug *Nachheizflaeche::detailZug(int i) const
{
    return (i >= 0 && i < detailZuege.size()) ? detailZuege.at(i) : nullptr;
}

int Nachheizflaeche::indexOf(DetailZug *zug) const
{
    return detailZuege.indexOf(zug);
}

// The test for i < 0 is not redundant: for a Zug outside the list indexOf() gives -1, and -1 + 1 =
// 0 would return the first Zug as its successor.
DetailZug *Nachheizflaeche::naechsterZug(DetailZug *zug) const
{
    const int i = detailZuege.indexOf(zug);
    return i < 0 ? nullptr : detailZug(i + 1);
}

DetailZug *Nachheizflaeche::vorherigerZug(DetailZug *zug) const
{
    const int i = detailZuege.indexOf(zug);
    return i < 0 ? nullptr : detailZug(i - 1);
}

// The Zug on which addDetailZug() bases an insertion before or behind. It is nullptr outside the
// graphical method, with an empty list or without a current row, so callers have to test it.
DetailZug *Nachheizflaeche::aktuellerDetailZug() const
{
    if (ArtDerBerechnung != Graphisch || detailZuege.isEmpty() || !auswahl)
        return nullptr;
    const QModelIndex aktuell = auswahl->currentIndex();
    return aktuell.isValid() ? detailZug(aktuell.row()) : nullptr;
}

// Signed height in metres, from the direction and the length: a falling Zug of 1.5 m gives -1.5, a
// rising one +1.5, a horizontal one 0. A Zug that does not belong to the current method, or
// nullptr, also gives 0.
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

// Angle in degrees between a Zug and the one before it, so the result depends on the position in
// the list and changes when a predecessor is inserted, deleted or turned. Tabellarisch looks it up
// in a table; Graphisch works it out from the directions and the extra turns of both Zuege.
double Nachheizflaeche::umlenkungenBerechnen(BaseZug *zug)
{
    if (ArtDerBerechnung == Tabellarisch) {
        auto *z = dynamic_cast<SimpleZug *>(zug);
        const int i = z ? simpleZuege.indexOf(z) : -1;
        if (i < 0)
            return 0.0;
        // The first Zug has no predecessor to look up, so its own kind decides: 90 degrees if it
        // is horizontal, otherwise none.
        if (i == 0)
            return z->art == SimpleZug::Liegend ? 90.0 : 0.0;
        // Zeile: Art des vorherigen Zuges, Spalte: eigene Art
        static const int tabelle[3][3] = {{180, 90, 90}, {90, 0, 180}, {90, 180, 0}};
        const int b = simpleZuege.at(i - 1)->art;
        const int r = z->art;
        // Eine Art ausserhalb 0..2 (aus einer Datei) kennt die Tabelle nicht.
        if (b < 0 || b > 2 || r < 0 || r > 2)
            return 0.0;
        // Examples: two Zuege of art 0 in a row count 180, art 1 after art 1 counts 0, and a
        // change between art 1 and art 2 counts 180. The table is symmetric, so the order of the
        // two does not change the angle.
        return tabelle[b][r];
    }
    if (ArtDerBerechnung != Graphisch)
        return 0.0;

    auto *z = dynamic_cast<DetailZug *>(zug);
    const int i = z ? detailZuege.indexOf(z) : -1;
    if (i < 0)
        return 0.0;
    const double Z = z->umdrehung;
    // Without a predecessor only the own turn counts, as an amount: -30 gives 30.
    if (i == 0)
        return std::abs(Z);
    const DetailZug *v = detailZuege.at(i - 1);
    const double P = v->umdrehung;
    const int r = z->richtung;
    const int b = v->richtung;
    const int s = z->subRichtung;

    // Same direction, so only the difference of the two turns remains: P = 10 and Z = -20 give 30
    // degrees.
    if (b == r)
        return std::abs(P - Z);
    if (gegenrichtung(r, b)) {
        // Umkehr; waagerecht haengt die Drehung an der Seite des Versatzes
        if (r == DetailZug::Oben || r == DetailZug::Unten)
            return 180.0;
        // With a vertical offset the turns to the left and to the right are equivalent, so their
        // difference is added as an amount: P = 5 and Z = 15 give 190, and so do P = 15 and Z = 5.
        if (s == DetailZug::Oben || s == DetailZug::Unten)
            return std::abs(P - Z) + 180.0;
        // With an offset to the side the sign matters. For P = 5 and Z = 15 the cases listed here
        // give 190, the others 170. Vertical offsets have already returned above, so "not Vorne"
        // and "not Rechts" stand for the opposite side or for no offset.
        if ((r == DetailZug::Links && s == DetailZug::Vorne)
            || (r == DetailZug::Rechts && s != DetailZug::Vorne)
            || (r == DetailZug::Vorne && s == DetailZug::Rechts)
            || (r == DetailZug::Hinten && s != DetailZug::Rechts))
            return 180.0 + Z - P;
        return 180.0 - Z + P;
    }
    // Rechtwinklige Umlenkung
    switch (r) {
    // The two possible predecessors of a horizontal Zug bend in opposite senses, hence the swapped
    // signs. With Z = 20 and P = 5, Links after Vorne gives 90 + 20 - 5 = 105 and Links after
    // Hinten gives 75.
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
    // Reached when one of the two Zuege is vertical: a turn about the vertical axis does not
    // change the angle between them, so it stays a plain right angle.
    return 90.0;
}

// ---------------------------------------------------------------------------
// Bearbeiten
// ---------------------------------------------------------------------------

void Nachheizflaeche::setArtDerBerechnung(int art)
{
    // The method decides which list feeds the rows and which cells can be edited, so no finer
    // signal than a full reset would do. The reset also drops the current row. The value is stored
    // unchecked; an unknown one falls into the default branches.
    beginResetModel();
    ArtDerBerechnung = art;
    endResetModel();
    emit gesamtLaengeChanged();
}

// Changes no data: the empty reset makes attached views read rows, columns and headers anew. It
// suits changes made directly to fields or to the project type, on which columnCount() depends.
void Nachheizflaeche::aktualisieren()
{
    beginResetModel();
    endResetModel();
    emit gesamtLaengeChanged();
}

// Makes the row current and selects it as a whole, replacing the earlier selection. If the current
// index changes, currentChanged() runs before this call returns, so the list must already contain
// the Zug of this row.
void Nachheizflaeche::zeileAuswaehlen(int row)
{
    if (!auswahl)
        return;
    auswahl->setCurrentIndex(index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Inserts before the current row or appends. Without a current row it appends even if anhaengen is
// false, so the first Zug can be created either way. An appended Zug is built with the last one as
// its predecessor.
void Nachheizflaeche::addSimpleZug(bool anhaengen)
{
    if (ArtDerBerechnung != Tabellarisch)
        return;
    const QModelIndex aktuell = auswahl->currentIndex();
    const int r = aktuell.isValid() ? aktuell.row() : -1;
    if (!anhaengen && r >= 0 && r < simpleZuege.size()) {
        // Vor dem aktuellen Zug: ein Zug mit den Vorgaben, ohne Vorgaenger
        auto *neu = new SimpleZug(this, nullptr);
        // The list may change only between beginInsertRows() and endInsertRows(). The current
        // index moves along with its Zug, from r to r + 1, which is why the new row r has to be
        // selected explicitly afterwards.
        beginInsertRows(QModelIndex(), r, r);
        simpleZuege.insert(r, neu);
        endInsertRows();
        zeileAuswaehlen(r);
        return;
    }
    auto *neu = new SimpleZug(this, simpleZuege.isEmpty() ? nullptr : simpleZuege.last());
    const int n = simpleZuege.size();
    beginInsertRows(QModelIndex(), n, n);
    simpleZuege.append(neu);
    endInsertRows();
    zeileAuswaehlen(n);
    emit gesamtLaengeChanged();
}

// position chooses the place: 0 appends, a positive value inserts behind the current Zug and a
// negative one before it; the size of the number is not used. Inserting shifts the numbers in
// flaechenWieZug, which refer to list positions, so they are corrected before the signals go out.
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

    // Appending needs no current Zug and changes no existing position, so no references have to be
    // adjusted in this branch.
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

    // For an insertion the current Zug is the anchor; without one nothing happens. Its position e
    // has to be taken before the list changes.
    DetailZug *aktuell = aktuellerDetailZug();
    if (!aktuell)
        return;
    const int e = detailZuege.indexOf(aktuell);

    if (position > 0) {
        // Hinter dem aktuellen Zug
        auto *neu = new DetailZug(this, richtung, subRichtung, aktuell);
        beginInsertRows(QModelIndex(), e + 1, e + 1);
        detailZuege.insert(e + 1, neu);
        endInsertRows();
        // Example with e = 1: the new Zug has position 2, and from position 3 on a reference to 1
        // becomes 2, 2 becomes 3, and 0 stays. A value of -1 means "no reference" and cannot reach
        // e, so it stays too.
        for (int i = e + 2; i < detailZuege.size(); ++i) {
            if (detailZuege.at(i)->flaechenWieZug >= e)
                ++detailZuege[i]->flaechenWieZug;
        }
        // The length does not change; the call is there for what setLaenge() does besides storing,
        // and comes after the references have their new numbers.
        neu->setLaenge(neu->getLaenge());
        zugAuswaehlen(neu);
        grenzenAktualisieren();
        emit gesamtLaengeChanged();
        return;
    }

    // Vor dem aktuellen Zug
    DetailZug *vorheriger = detailZug(e - 1);
    auto *neu = new DetailZug(this, richtung, subRichtung, vorheriger);
    if (!vorheriger)
        ersterZug(neu);
    beginInsertRows(QModelIndex(), e, e);
    detailZuege.insert(e, neu);
    endInsertRows();
    for (int i = e + 1; i < detailZuege.size(); ++i) {
        DetailZug *z = detailZuege.at(i);
        // With e = 0 the former first Zug now stands at position 1 and has a predecessor for the
        // first time, so it needs its own rule; the general one below deals only with references
        // that already exist.
        if (e == 0 && i == 1) {
            // Der bisherige erste Zug ohne eigene Flaechen nimmt die des neuen.
            if (z->waermeAbgebendeFlaechen().isEmpty())
                z->flaechenWieZug = 0;
        } else if (z->flaechenWieZug != -1 && z->flaechenWieZug >= e - 1) {
            // Example with e = 2: a reference to 1 becomes 2, one to 0 stays. With e = 0 the bound
            // e - 1 is itself -1, so only the separate test against -1 prevents a Zug without a
            // reference from suddenly pointing to position 0.
            ++z->flaechenWieZug;
        }
    }
    (vorheriger ? vorheriger : neu)->setLaenge((vorheriger ? vorheriger : neu)->getLaenge());
    zugAuswaehlen(neu);
    grenzenAktualisieren();
    emit gesamtLaengeChanged();
}

// Removes the last Zug of the method in force. No position of another Zug moves, so unlike
// aktuellenZugLoeschen() nothing is renumbered. With an empty list only the signal is sent.
void Nachheizflaeche::letztenZugLoeschen()
{
    if (ArtDerBerechnung == Tabellarisch && !simpleZuege.isEmpty()) {
        const int n = simpleZuege.size() - 1;
        // The object may be deleted only after beginRemoveRows(): at that moment the selection
        // model leaves a row that is about to go, and currentChanged() still looks up the old Zug
        // in the list.
        beginRemoveRows(QModelIndex(), n, n);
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
    emit gesamtLaengeChanged();
}

// Removes the Zug in the current row and then repairs the references of those behind it. The
// current row is cleared afterwards in the graphical method, so a second call deletes nothing
// until a Zug has been selected again.
void Nachheizflaeche::aktuellenZugLoeschen()
{
    // The row number is read once in advance, because the removal itself moves the current index
    // to a neighbouring row.
    const QModelIndex aktuell = auswahl->currentIndex();
    const int k = aktuell.isValid() ? aktuell.row() : -1;
    if (ArtDerBerechnung == Tabellarisch && k >= 0 && k < simpleZuege.size()) {
        beginRemoveRows(QModelIndex(), k, k);
        delete simpleZuege.takeAt(k);
        endRemoveRows();
    } else if (ArtDerBerechnung == Graphisch && k >= 0 && k < detailZuege.size()) {
        beginRemoveRows(QModelIndex(), k, k);
        delete detailZuege.takeAt(k);
        endRemoveRows();
        // Verweise auf Flaechen anderer Zuege folgen der neuen Numerierung.
        for (int i = k; i < detailZuege.size(); ++i) {
            DetailZug *z = detailZuege.at(i);
            // The Zug now at position 0 has no predecessor whose surfaces it could share, so a
            // reference without own surfaces is released with -1.
            if (i == 0) {
                if (z->waermeAbgebendeFlaechen().isEmpty())
                    z->flaechenWieZug = -1;
            } else if (z->flaechenWieZug >= k && z->flaechenWieZug > 0) {
                // Example with k = 2: a reference to 3 becomes 2, one to 2 becomes 1, and one to 1
                // stays. The test for > 0 keeps a reference to position 0 from dropping to -1,
                // which would mean "no reference".
                --z->flaechenWieZug;
            }
        }
        // Takes the Zug before the gap, or the new first one if the first was deleted. detailZug()
        // returns nullptr when the list is now empty, and the call is skipped.
        if (DetailZug *z = detailZug(k > 0 ? k - 1 : 0))
            z->setLaenge(z->getLaenge());
        auswahl->clear();
        grenzenAktualisieren();
    }
    emit gesamtLaengeChanged();
}

// Empties only the list of the method in force; the other list keeps its Zuege and is still
// written by schreiben(). In the graphical method the drawing is told as well.
void Nachheizflaeche::alleZuegeLoeschen()
{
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

// Changes the standard size and carries it over to the Zuege of the table. The exact comparison of
// doubles is intended as a test for "untouched": a Zug changed to another value by hand keeps it.
void Nachheizflaeche::setStAbm1(double x)
{
    if (ArtDerBerechnung == Tabellarisch) {
        // Nur Zuege, die noch die alte Vorgabe tragen, folgen ihr.
        beginResetModel();
        for (SimpleZug *z : simpleZuege) {
            if (z->getAbm1() != StAbm1)
                continue;
            z->setAbm1(x);
            // Keeps form and sides consistent. If getAbm1() now gives 20 and getAbm2() 18, a Zug
            // with form 1 gets form 2; once both are equal again, a form above 1 goes back to 1.
            if (z->getAbm1() == z->getAbm2() && z->getForm() > 1)
                z->setForm(1);
            else if (z->getAbm1() != z->getAbm2() && z->getForm() <= 1)
                z->setForm(2);
        }
        endResetModel();
    }
    // Must come after the loop, which compares against the old standard value. Assigned earlier,
    // it would make the loop look for Zuege that already have the new size.
    StAbm1 = x;
}

// Counterpart of setStAbm1() for the second side, with the same rules: only Zuege still at the old
// standard follow, the form is adjusted, and the field is assigned last.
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

// Selects by object instead of by row, so callers do not need to know the position after an
// insertion. A Zug that is not in detailZuege leaves the selection as it is.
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
    // Die Zeichnung und die 3-D-Ansicht der Oberflaeche bauen sich auf diese
    // Signale hin neu auf.
    if (ArtDerBerechnung != Graphisch)
        return;
    // The rectangle is computed anew from detailZuege, so this has to be called after lists,
    // lengths or turns have changed, not before.
    emit sceneRectChanged(zuege2DSzenenRechteck(zuege2DElemente(detailZuege)));
    emit dreiDChanged();
}

// Runs on each change of the current row, also when it is cleared. The old Zug loses its mark
// before the new one gets it, and the signal follows when both are set. An invalid index, or a row
// beyond the list, simply has no Zug to mark.
void Nachheizflaeche::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (ArtDerBerechnung != Graphisch)
        return;
    if (DetailZug *z = previous.isValid() ? detailZug(previous.row()) : nullptr)
        z->setSelektiert(false, 1);
    if (DetailZug *z = current.isValid() ? detailZug(current.row()) : nullptr)
        z->setSelektiert(true, 1);
    emit dreiDAuswahlChanged();
}

void Nachheizflaeche::selectionChanged(const QItemSelection &, const QItemSelection &)
{
}

// ---------------------------------------------------------------------------
// Tabellenmodell
// ---------------------------------------------------------------------------

BaseZug *Nachheizflaeche::zugInZeile(int row) const
{
    // The one translation from table row to Zug, used for reading, editing and error display. It
    // has to choose the list just as rowCount() does, otherwise rows would show nothing or a Zug
    // of the other list.
    if (ArtDerBerechnung == Tabellarisch)
        return (row >= 0 && row < simpleZuege.size()) ? simpleZuege.at(row) : nullptr;
    return detailZug(row);
}

// Relies on the directions Rechts, Links, Vorne and Hinten following each other without a gap in
// the enumeration; a direction inserted between them would count as horizontal.
bool Nachheizflaeche::istWaagerecht(int row) const
{
    const DetailZug *z = detailZug(row);
    return z && z->richtung >= DetailZug::Rechts && z->richtung <= DetailZug::Hinten;
}

// Single source for what the user may change: flags(), the grey background and the file key in
// data() all ask here. setData() has tests of its own, so a change of these rules has to be
// checked there too.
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
        // Round and square have only the first side, so the second can be edited for forms 2 and 3
        // only. Changing the form thus changes this cell as well.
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

// The index carries only row and column, no pointer to the Zug, so it cannot refer to a deleted
// object. The bounds test makes invalid positions give an invalid index, on which the callers
// rely.
QModelIndex Nachheizflaeche::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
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
    // Diagramm and Vereinfacht fall into the second case too and show the rows of detailZuege, in
    // step with zugInZeile().
    return ArtDerBerechnung == Tabellarisch ? simpleZuege.size() : detailZuege.size();
}

// Depends on the project type, which this object does not own. After a change of type the views
// need a model reset, which aktualisieren() provides.
int Nachheizflaeche::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Nach DIN EN 15544 gibt es die beiden Wandspalten nicht.
    return Projekt::instanz()->typ == Projekt::TypGrundofen15544 ? 7 : 9;
}

// Rows are numbered from 1, like the "Zug %1" in the messages, while the code counts from 0.
// Headers may contain a line break; data() takes that into account when it works out the column
// width.
QVariant Nachheizflaeche::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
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
    if (index.isValid() && zelleEditierbar(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// Links a column with the input id of its Zug and returns the error text for that input, or an
// empty string if the value fits or has no rule. Tooltip and red background both use it, so a red
// cell can also explain itself.
QString Nachheizflaeche::zellenFehler(const QModelIndex &index) const
{
    BaseZug *z = index.isValid() ? zugInZeile(index.row()) : nullptr;
    if (!z)
        return QString();
    wb::Id id;
    switch (index.column()) {
    case SpalteLaenge: id = wb::ZugLaenge; break;
    case SpalteAbm1: id = wb::ZugAbm1; break;
    case SpalteAbm2: id = wb::ZugAbm2; break;
    // graphisch steht hier die Drehung des Zuges
    case SpalteUmlenkung: id = ArtDerBerechnung == Graphisch ? wb::ZugUmdrehung : wb::ZugUmlenkungen; break;
    case SpalteHoehe: id = wb::ZugHoehe; break;
    case SpalteKachelwand: id = wb::ZugProzentKachel; break;
    case SpalteRueckwand: id = wb::ZugProzentRueck; break;
    default: return QString();
    }
    // Nur eine Zahl, die fuer diesen Zug gilt
    const QVector<BaseZug::Eingabe> eingaben = z->eingaben();
    for (const BaseZug::Eingabe &e : eingaben)
        if (e.id == id)
            return BaseZug::eingabeFehler(e);
    return QString();
}

// Collects the errors as plain text, one line per error with the number of its Zug; two errors in
// the second Zug give two lines starting with "Zug 2". BaseZug::pruefen() returns true when
// something is wrong and fills fehlerText in doing so.
QStringList Nachheizflaeche::zugFehler()
{
    QStringList zeilen;
    const QList<BaseZug *> liste = zuege();
    for (int i = 0; i < liste.size(); ++i) {
        BaseZug *z = liste.at(i);
        if (!z->pruefen())
            continue;
        const QStringList texte = z->fehlerText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &t : texte)
            zeilen << tr("Zug %1: %2").arg(i + 1).arg(t);
    }
    return zeilen;
}

// Answers all display questions for one cell. Exactly one of detail and simple is set in the
// methods with Zuege; with Diagramm and Vereinfacht both are nullptr, so code below tests them
// before use.
QVariant Nachheizflaeche::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return QVariant();
    BaseZug *z = zugInZeile(index.row());
    if (!z)
        return QVariant();
    const int spalte = index.column();
    auto *detail = ArtDerBerechnung == Graphisch ? dynamic_cast<DetailZug *>(z) : nullptr;
    auto *simple = ArtDerBerechnung == Tabellarisch ? dynamic_cast<SimpleZug *>(z) : nullptr;

    // Was der Anwender in eine Zelle gibt: Schluessel im wievielten Zug der Datei
    if (role == Projekt::DateiwertRolle) {
        // Cells that cannot be edited have no input to store, so no key is given for them.
        if (!zelleEditierbar(index.row(), spalte) || (!detail && !simple))
            return QVariant();
        const char *schluessel = nullptr;
        switch (spalte) {
        case SpalteRichtung: schluessel = "Art"; break;
        case SpalteLaenge: schluessel = "Laenge"; break;
        case SpalteForm: schluessel = "Form"; break;
        case SpalteAbm1: schluessel = "Abm1"; break;
        case SpalteAbm2: schluessel = "Abm2"; break;
        case SpalteUmlenkung: schluessel = detail ? "Umdrehung" : "Umlenkungen"; break;
        case SpalteHoehe: schluessel = "Hoehe"; break;
        case SpalteKachelwand: schluessel = "ProzentKachel"; break;
        case SpalteRueckwand: schluessel = "ProzentRueck"; break;
        default: return QVariant();
        }
        // The result is a pair of block and key, for example "SimpleZug[0]" and "Laenge" for the
        // first row. The block number counts from 0, unlike the numbers shown to the user.
        return QStringList{(detail ? QStringLiteral("DetailZug[%1]") : QStringLiteral("SimpleZug[%1]")).arg(index.row()),
                           QLatin1String(schluessel)};
    }

    // Wandanteil: Verweis auf die Flaechen eines anderen Zuges, Prozent oder "..."
    auto wandText = [&](double prozent) -> QVariant {
        // The reference is stored from 0 and shown from 1: a value of 1 reads "Wie Zug 2". It
        // takes precedence over a percentage, and "..." is left for a share of 0 or less.
        if (detail && detail->flaechenWieZug >= 0)
            return tr("Wie Zug %1").arg(detail->flaechenWieZug + 1);
        if (prozent > 0)
            return QStringLiteral("%1 %").arg(zahlAnzeige(prozent, 'f', 1));
        return QStringLiteral("...");
    };

    switch (role) {
    case Qt::DisplayRole:
        switch (spalte) {
        case SpalteRichtung: return z->artText();
        case SpalteLaenge: return z->getLaenge();
        case SpalteForm: {
            const int form = z->getForm();
            return (form >= 0 && form <= 3) ? formName(form) : QString();
        }
        case SpalteAbm1: return z->getAbm1();
        case SpalteAbm2:
            if (z->getForm() == 2 || z->getForm() == 3)
                return z->getAbm2();
            return QVariant();
        case SpalteUmlenkung: return detail ? detail->umdrehung : z->umlenkungen();
        case SpalteHoehe: return z->wirksameHoehe();
        case SpalteKachelwand: return wandText(z->prozentKachel());
        case SpalteRueckwand: return wandText(z->prozentRueck());
        default: return QVariant();
        }
    case Qt::EditRole:
        // Editors get raw values where the display shows text: the form as a number instead of a
        // name, and the shares as stored numbers without a percent sign. The second side is given
        // even when the display hides it.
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
    case Qt::ToolTipRole: {
        // Eine Zahl, die fehlt oder nicht passt, nennt ihren Bereich
        const QString fehler = zellenFehler(index);
        if (!fehler.isEmpty())
            return fehler;
        if (spalte == SpalteKachelwand)
            return z->berichtText1();
        if (spalte == SpalteRueckwand)
            return z->berichtText2();
        return QVariant();
    }
    case Qt::TextAlignmentRole:
        if (spalte == SpalteRichtung || spalte == SpalteForm)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The error colour is tested first, so a wrong value stays visible even in a cell that
        // would otherwise be grey.
        if (!zellenFehler(index).isEmpty())
            return QBrush(Qt::red);
        if (spalte == SpalteAbm2 && (z->getForm() < 2 || !zelleEditierbar(index.row(), spalte)))
            return grauerHintergrund();
        if ((spalte == SpalteUmlenkung || spalte == SpalteHoehe) && !zelleEditierbar(index.row(), spalte))
            return grauerHintergrund();
        return QVariant();
    case Qt::SizeHintRole: {
        // Schriftmasse gibt es nur mit einer GUI-Anwendung.
        if (spalte > SpalteHoehe || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QVariant();
        // The width is the larger of header and content. A header with a line break counts by its
        // longest line, since the lines stand below each other.
        const QFontMetrics fm(QGuiApplication::font());
        int kopf = 0;
        const QStringList zeilen = headerData(spalte, Qt::Horizontal).toString()
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &zeile : zeilen)
            kopf = std::max(kopf, fm.horizontalAdvance(zeile) + 10);
        int breite = 80;
        // Columns with a limited choice of texts are measured by a long sample text, so they keep
        // the same width whichever value a row holds.
        if (spalte == SpalteRichtung)
            breite = fm.horizontalAdvance(z->artText()) + 30;
        else if (spalte == SpalteForm)
            breite = fm.horizontalAdvance(QStringLiteral("Quadratisch")) + 30;
        else if (spalte == SpalteUmlenkung && ArtDerBerechnung == Tabellarisch)
            breite = fm.horizontalAdvance(QStringLiteral("1350 (15x90°)")) + 20;
        // Die Zahl der Zelle ganz, auch eine getippte 99999999 (wie die
        // Tabelle eine Zahl zeigt: Sprache des Systems, 15 Stellen)
        const QVariant wert = data(index, Qt::DisplayRole);
        // The inner call uses DisplayRole, so it does not come back to this branch. Only numbers
        // widen the column here; texts have been measured above.
        if (wert.userType() == QMetaType::Double)
            breite = std::max(breite, fm.horizontalAdvance(QLocale().toString(wert.toDouble(), 'g', DBL_DIG)) + 20);
        return QSize(std::max(kopf, breite), fm.height());
    }
    default:
        return QVariant();
    }
}

namespace {

// Eine getippte Zahl so, wie die Projektdatei sie haelt (sechs gueltige
// Stellen), damit Fenster und Datei mit demselben Wert rechnen. Eine Zahl,
// die ihre Zeile auch so ablehnt, rechnet nie: sie bleibt, wie getippt, in
// Zelle, Meldung und Datei (99 999 999 cm, nicht 100 000 000 cm).
double wieGespeichert(double x, wb::Id id)
{
    // NaN and infinity are passed on unchanged so that setData() can reject them; turning them
    // into file text first could hide them.
    return std::isfinite(x) ? BaseZug::zahlFuerDatei(x, id).toDouble() : x;
}

} // namespace

// Takes over one edited cell. It returns false if the cell or the number is refused, and otherwise
// reports every cell whose display depends on the change. Finite numbers outside their range are
// passed on, and zellenFehler() reports them afterwards.
bool Nachheizflaeche::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid())
        return false;
    const int row = index.row();
    BaseZug *z = zugInZeile(row);
    if (!z)
        return false;
    const int letzteSpalte = columnCount() - 1;
    // Zellen (row, 6) bis (row, 7): wirksame Hoehe und Wandanteil haengen
    // an Art und Laenge.
    auto folgezellen = [&]() {
        // With nine columns this covers columns 6 and 7. With the seven of DIN EN 15544 the last
        // column is 6, and std::min keeps the range from ending at a column that does not exist.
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
        // The three kinds are the indices of the deflection table in umlenkungenBerechnen(). Other
        // numbers leave the Zug as it was.
        if (art >= 0 && art <= 2)
            simple->art = art;
        emit dataChanged(index, index);
        folgezellen();
        return true;
    }
    case SpalteLaenge: {
        const double x = wieGespeichert(value.toDouble(), wb::ZugLaenge);
        if (!std::isfinite(x))
            return false;
        z->setLaenge(x);
        emit dataChanged(index, index);
        folgezellen();
        // The length shapes the drawing, so the graphical method refreshes it; the total length is
        // reported for every method.
        if (ArtDerBerechnung == Graphisch)
            grenzenAktualisieren();
        emit gesamtLaengeChanged();
        return true;
    }
    case SpalteForm:
        z->setForm(value.toInt());
        emit dataChanged(index, index);
        // The form decides whether the second side is shown, editable or grey, so its cell has to
        // be redrawn although its value was not typed.
        emit dataChanged(this->index(row, SpalteAbm2), this->index(row, SpalteAbm2));
        return true;
    case SpalteAbm1:
    case SpalteAbm2: {
        const double x = wieGespeichert(value.toDouble(), index.column() == SpalteAbm1 ? wb::ZugAbm1 : wb::ZugAbm2);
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
        const double x = wieGespeichert(value.toDouble(),
                                        ArtDerBerechnung == Graphisch ? wb::ZugUmdrehung : wb::ZugUmlenkungen);
        if (!std::isfinite(x))
            return false;
        // One column with two meanings: in the graphical method the own turn of the Zug, which
        // changes the drawing, otherwise the deflection angle. The id passed to wieGespeichert()
        // above follows the same distinction.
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
        const double x = wieGespeichert(value.toDouble(), wb::ZugHoehe);
        if (!std::isfinite(x))
            return false;
        z->setWirksameHoehe(x);
        emit dataChanged(index, index);
        return true;
    }
    case SpalteKachelwand:
    case SpalteRueckwand: {
        // Only tabular Zuege store shares as typed numbers. In the graphical method the column
        // shows values that come from the surfaces, so it cannot be written here.
        if (ArtDerBerechnung != Tabellarisch || !simple)
            return false;
        // Auch ausserhalb 0..100: die Zelle wird rot, die Pruefung nennt den Wert.
        const double v = wieGespeichert(value.toDouble(), index.column() == SpalteKachelwand ? wb::ZugProzentKachel
                                                                                           : wb::ZugProzentRueck);
        if (!std::isfinite(v))
            return false;
        if (index.column() == SpalteKachelwand)
            simple->prozentKachelWert = v;
        else
            simple->prozentRueckWert = v;
        emit dataChanged(index, index);
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Pruefungen
// ---------------------------------------------------------------------------

namespace {

// Dicken (cm) eines Schichtaufbaus: massiv, offene und geschlossene
// Luftschichten
struct Schichtdicken
{
    // addieren() can be called repeatedly and keeps adding, so one object can cover one wall or
    // many. For a new sum a new object is needed. The counters allow a mean per air layer.
    double massiv = 0.0;
    double offen = 0.0;
    double geschlossen = 0.0;
    int anzahlOffen = 0;
    int anzahlGeschlossen = 0;

    void addieren(const QString &aufbau)
    {
        const QList<Schicht> schichten = schichtenAusAufbau(aufbau);
        for (const Schicht &s : schichten) {
            // Dicke is in mm, the sums are in cm: 60 becomes 6. A thickness that is not finite
            // counts as 0, so one bad layer does not make the whole sum NaN.
            const double cm = std::isfinite(s.Dicke) ? s.Dicke / 10.0 : 0.0;
            const NormBaustoff b = BaustoffKatalog::instanz()->baustoff(s.Index);
            // The order decides: a material marked both LuftOffen and Luft counts as an open layer
            // and is not counted twice.
            if (b.LuftOffen) {
                offen += cm;
                ++anzahlOffen;
            } else if (b.Luft) {
                geschlossen += cm;
                ++anzahlGeschlossen;
            } else {
                massiv += cm;
            }
        }
    }
};

int bauartAusDicke(double d)
{
    // The limits belong to the heavier class: exactly 8 cm is already 1 and exactly 10 cm is
    // already 2. Two solid layers of 6 cm make 12 cm and so class 2.
    if (d >= 10.0)
        return 2;
    return d >= 8.0 ? 1 : 0;
}

// o offene, g geschlossene Luftschicht (cm)
int abstandsklasse(double o, double g)
{
    // An open layer takes precedence over a closed one of any thickness: o = 4 with g = 8 gives 6.
    // Here the limits belong to the lower class: a closed gap of exactly 5 cm gives 2, one of 5.1
    // cm gives 3. The numbers match the texts in abstandText().
    if (o > 0.0)
        return o > 6.0 ? 7 : (o > 3.0 ? 6 : 5);
    if (g > 7.0)
        return 4;
    if (g > 5.0)
        return 3;
    if (g > 3.0)
        return 2;
    return g > 1.0 ? 1 : 0;
}

// Schichtaufbauten der Kachelwandflaechen aller graphischen Zuege (als
// Kopien: das Angleichen an Verweise kann die Listen neu anlegen)
QStringList kachelwandAufbauten(const QList<DetailZug *> &zuege)
{
    QStringList liste;
    for (DetailZug *z : zuege) {
        // Every Kachelwand adds an entry, even if its layers equal those of another, so frequent
        // structures weigh more in the means formed from this list.
        const QList<WaermeAbgebendeFlaeche> &flaechen = z->waermeAbgebendeFlaechen();
        for (const WaermeAbgebendeFlaeche &f : flaechen) {
            if (f.typ == WaermeAbgebendeFlaeche::Kachelwand)
                liste.append(f.aufbau);
        }
    }
    return liste;
}

QString bauartName(int bauart)
{
    switch (bauart) {
    case 0: return Nachheizflaeche::tr("leicht");
    case 1: return Nachheizflaeche::tr("mittelschwer");
    default: return Nachheizflaeche::tr("schwer");
    }
}

} // namespace

// Returns true when there is an error, the reverse of anwendbarkeitPruefen(). The messages are
// collected in meldungen: first those of the Zuege, then those about the whole. Missing Zuege end
// the check at once, since the later tests need them.
bool Nachheizflaeche::pruefen(const Projekt *lauf)
{
    meldungen.clear();
    const Projekt *projekt = &Projekt::oder(lauf);
    const bool en15544 = projekt->typ == Projekt::TypGrundofen15544;
    const bool mitZuegen = ArtDerBerechnung == Tabellarisch || ArtDerBerechnung == Graphisch;
    bool fehler = false;
    bool mitFlaechen = false;

    if (mitZuegen) {
        const QList<BaseZug *> liste = zuege();
        for (int i = 0; i < liste.size(); ++i) {
            BaseZug *z = liste.at(i);
            if (z->pruefen()) {
                QString text = z->fehlerText.trimmed();
                // Each line becomes an item of its own: "A" and "B" on two lines give two list
                // entries. Trimming before this prevents an empty item at the end.
                text.replace(QLatin1Char('\n'), QStringLiteral("</li><li>"));
                meldungen += tr("Zug %1: %2")
                                 .arg(QString::number(i + 1),
                                      QStringLiteral("<ul><li>") + text + QStringLiteral("</li></ul>"))
                             + QLatin1Char('\n');
                fehler = true;
            }
            // A single Zug with a share above 0 is enough to satisfy the later test for
            // heat-emitting surfaces.
            if (z->prozentKachel() > 0.0 || z->prozentRueck() > 0.0)
                mitFlaechen = true;
        }
        if (liste.isEmpty()) {
            meldungen += tr("Es sind keine Züge definiert worden.\n");
            return true;
        }
    }

    if (en15544) {
        // For DIN EN 15544 the length is what counts, and the surfaces are not asked for.
        // gesamtLaenge() covers all methods, so this test also applies without a Zug list; with
        // Diagramm it needs the calculated lzMax.
        const double ist = gesamtLaenge();
        const double minimum = projekt->grundofen15544.mindestZuglaenge();
        if (vergleicheGerundet(ist, minimum, 2) < 0) {
            meldungen += tr("Tatsächliche Zuglänge (%1 m) unterschreitet die Mindestzuglänge (%2 m).\n")
                             .arg(zahlTextKomma(ist, 2, 0), zahlTextKomma(minimum, 2, 0));
            return true;
        }
    } else if (mitZuegen && !mitFlaechen) {
        meldungen += tr("Es sind keine wärmeabgebenden Zugflächen definiert worden.\n");
        return true;
    }
    return fehler;
}

// Tells whether a method may be used: true means yes. A negative art asks about the current
// method, another value lets a method be tested before switching to it. On refusal meldungen is
// overwritten with one reason; on success it stays untouched and may still hold older text.
bool Nachheizflaeche::anwendbarkeitPruefen(int art, const Projekt *lauf)
{
    if (art < 0)
        art = ArtDerBerechnung;
    // The two methods with Zuege have no restriction here, so neither project type nor fuel is
    // looked at.
    if (art == Tabellarisch || art == Graphisch)
        return true;

    const Projekt *projekt = &Projekt::oder(lauf);
    const QString trol = projekt->trolVersionText();
    int brennstoff = 0;
    switch (projekt->typ) {
    case Projekt::TypWarmluftofen:
        if (art == Diagramm) {
            const Heizgasrohr &rohr1 = projekt->heizgasrohr1;
            const Heizgasrohr &rohr2 = projekt->heizgasrohr2;
            // The limits themselves are allowed: 0.95 m passes, 0.96 m does not. This first test
            // applies only to TROLVersion 0, the one for the second pipe to every version.
            if (projekt->TROLVersion == 0 && rohr1.vorhanden && rohr1.laenge > 0.95) {
                meldungen = tr("Laut %1 ist dieses Berechnungsverfahren nur dann anwendbar,<br>wenn "
                               "<a href=\"%2\">Heizgasrohr-1</a> nicht länger als 0,95 m ist.")
                                .arg(trol, QStringLiteral("Heizgasrohr1 #%1#%2").arg(1).arg(8));
                return false;
            }
            if (rohr2.vorhanden && rohr2.laenge > 0.5) {
                meldungen = tr("Laut %1 ist dieses Berechnungsverfahren nur dann anwendbar,<br>wenn "
                               "<a href=\"%2\">Heizgasrohr-2</a> nicht länger als 0,5 m ist.")
                                .arg(trol, QStringLiteral("Heizgasrohr2 #%1#%2").arg(1).arg(9));
                return false;
            }
        }
        brennstoff = projekt->waermeerzeuger.brennstoffIndex();
        break;
    case Projekt::TypGrundofen:
        brennstoff = projekt->grundofen.brennstoffIndex();
        break;
    case Projekt::TypBackofen:
        // Diagramm is refused here whatever the fuel, while Vereinfacht goes on to the fuel test
        // below.
        if (art == Diagramm) {
            meldungen = tr("Dieses Berechnungsverfahren ist laut %1 nicht für Backöfen anwendbar.").arg(trol);
            return false;
        }
        brennstoff = projekt->backofen.brennstoffIndex();
        break;
    case Projekt::TypHerd:
        if (art == Diagramm) {
            meldungen = tr("Dieses Berechnungsverfahren ist laut %1 nicht für Herde anwendbar.").arg(trol);
            return false;
        }
        brennstoff = projekt->herd.Brennstoff;
        break;
    case Projekt::TypGrundofen15544:
        brennstoff = projekt->grundofen15544.brennstoffIndex();
        break;
    default:
        // An unknown project type gets an index that is not accepted below, so it ends in the
        // refusal and not in silent approval.
        brennstoff = 0;
        break;
    }

    // Holz mit 23,1 % oder 33,3 % Feuchte
    if (brennstoff == 11 || brennstoff == 12)
        return true;
    meldungen = tr("Dieses Berechnungsverfahren ist laut %1 nur bei Verwendung des Brennstoffs Holz "
                   "anwendbar.<br>Sie können entweder die Brennstoffart der <a href=\"%2\">Feuerstätte</a> "
                   "ändern, oder eines der beiden ausführlichen Berechnungsverfahren verwenden.")
                    .arg(trol, QStringLiteral("Feuerstätte #%1#%2").arg(1).arg(3));
    return false;
}

// Gives the construction class 0 to 2 for the method in force: worked out from the solid wall
// thickness where layers are known, the chosen value for Vereinfacht, and the fixed middle class
// for Diagramm. The field Bauart itself is not changed.
int Nachheizflaeche::bauartErmitteln()
{
    switch (ArtDerBerechnung) {
    case Tabellarisch: {
        Schichtdicken d;
        d.addieren(AufbauKachelwand);
        return bauartAusDicke(d.massiv);
    }
    case Graphisch: {
        const QStringList aufbauten = kachelwandAufbauten(detailZuege);
        if (aufbauten.isEmpty())
            return 0;
        double summe = 0.0;
        for (const QString &aufbau : aufbauten) {
            Schichtdicken d;
            d.addieren(aufbau);
            summe += d.massiv;
        }
        // The mean is taken over the walls, without regard to their area: walls with 12 and 6 cm
        // of solid material give 9 cm and so class 1. The empty list has returned before, which
        // avoids a division by zero.
        return bauartAusDicke(summe / aufbauten.size());
    }
    case Vereinfacht:
        return Bauart;
    case Diagramm:
        return 1;
    default:
        return 0;
    }
}

// Gives the distance class 0 to 7. In the table the air layers of the single wall structure are
// added up; in the graphical method they are averaged. The field AbstandZurVerkleidung is read
// only for Vereinfacht and not changed.
int Nachheizflaeche::abstandZurVerkleidungErmitteln()
{
    switch (ArtDerBerechnung) {
    case Tabellarisch: {
        Schichtdicken d;
        d.addieren(AufbauKachelwand);
        return abstandsklasse(d.offen, d.geschlossen);
    }
    case Graphisch: {
        // Mittel je Luftschicht ueber alle Kachelwaende
        Schichtdicken d;
        for (const QString &aufbau : kachelwandAufbauten(detailZuege))
            d.addieren(aufbau);
        // Divides by the number of air layers, not of walls: open layers of 2 and 6 cm give 4 cm
        // and so class 6. If there are open layers with a thickness, the closed ones are ignored,
        // as in abstandsklasse().
        if (d.anzahlOffen > 0 && d.offen / d.anzahlOffen > 0.0)
            return abstandsklasse(d.offen / d.anzahlOffen, 0.0);
        if (d.anzahlGeschlossen > 0)
            return abstandsklasse(0.0, d.geschlossen / d.anzahlGeschlossen);
        return 0;
    }
    case Vereinfacht:
        return AbstandZurVerkleidung;
    default:
        return 0;
    }
}

// Describes the chosen field and not the value from abstandZurVerkleidungErmitteln(). Class 0
// shares the default branch with any number outside 1 to 7.
QString Nachheizflaeche::abstandText() const
{
    switch (AbstandZurVerkleidung) {
    case 1: return tr("geschlossener Abstand über 1 cm, bis 3 cm");
    case 2: return tr("geschlossener Abstand über 3 cm, bis 5 cm");
    case 3: return tr("geschlossener Abstand über 5 cm, bis 7 cm");
    case 4: return tr("geschlossener Abstand über 7 cm, bis 10 cm");
    case 5: return tr("offener Abstand bis 3 cm");
    case 6: return tr("offener Abstand über 3 cm, bis 6 cm");
    case 7: return tr("offener Abstand über 6 cm, bis 10 cm");
    default: return tr("ohne Abstand oder geschl. Abstand bis 1 cm");
    }
}

QString Nachheizflaeche::anteilText() const
{
    // The classes run from large to small: 0 is the largest share, 2 the smallest. Class 0 is
    // covered by the default branch.
    switch (AnteilWabOberflaeche) {
    case 1: return tr("30 % bis 50 %");
    case 2: return tr("unter 30 %");
    default: return tr("mehr als 50 %");
    }
}

// ---------------------------------------------------------------------------
// Ausdrucke
// ---------------------------------------------------------------------------

void Nachheizflaeche::anforderungenText(QString &text)
{
    // Builds a one-paragraph summary of the method in force and puts it in place of %NHFKurz%. An
    // unknown method leaves the text empty, and the marker is then replaced by nothing.
    QString s;
    switch (ArtDerBerechnung) {
    case Diagramm:
        s = Zugsystem != 0 ? tr("Kombination aus Sturz- und Steigezügen")
                           : tr("Kombination aus Sturz- und liegenden Zügen");
        s += tr(", Maximale Zugl&auml;nge <b>%1</b> m").arg(zahlTextKomma(lzMax, 2, 0));
        s += tr(", Zugquerschnitt zwischen <b>%1</b> und <b>%2</b> cm<sup>2</sup>")
                 .arg(zahlTextKomma(azMin, 0, 0), zahlTextKomma(azMax, 0, 0));
        break;
    case Vereinfacht: {
        const double laenge = gesamtLaenge();
        // Written as a negation so that NaN also ends here: every comparison with NaN is false,
        // and laenge <= 0.0 would let it through.
        if (!(laenge > 0.0)) {
            s = QStringLiteral("--");
            break;
        }
        s = tr("Bauart: %1").arg(bauartName(Bauart));
        s += tr(", Anteil der w&auml;rmeabgebenden Zugoberfl&auml;che: %1").arg(anteilText());
        s += tr(", Abst&auml;nde zwischen Zug und Verkleidung: %1").arg(abstandText());
        s += tr(", Zugl&auml;nge <b>%1</b> m").arg(zahlTextKomma(laenge, 2, 0));
        if (KonstanterZugQuer)
            s += tr(", Zugquerschnitt: konstant ca. <b>%1</b> cm<sup>2</sup>").arg(zahlTextKomma(Aztat, 0, 0));
        else
            s += tr(", Zugquerschnitt: abnehmend von <b>%1</b> auf <b>%2</b> cm<sup>2</sup>")
                     .arg(zahlTextKomma(Azanfang, 0, 0), zahlTextKomma(Azende, 0, 0));
        // Zaehler aus einer Datei sind nicht begrenzt: ohne Ueberlauf summieren
        const qint64 n = qint64(Anzahl90Knick) + Anzahl90Umlenkung + 2 * qint64(Anzahl180Wende);
        // A 180 degree bend counts as two of 90: 2 + 1 of the simple kinds and one full bend give
        // 2 + 1 + 2 = 5. T-pieces are listed separately below.
        if (n > 1)
            s += tr(", insgesamt <b>%1</b> 90&deg;-Umlenkungen").arg(n);
        else if (n == 1)
            s += tr(", <b>%1</b> 90&deg;-Umlenkung").arg(n);
        if (AnzahlTStueck > 1)
            s += tr(", <b>%1</b> T-Stücke bzw. Zugteilungen oder Prallplatten").arg(AnzahlTStueck);
        else if (AnzahlTStueck == 1)
            s += tr(", <b>%1</b> T-Stück bzw. Zugteilung oder Prallplatte").arg(AnzahlTStueck);
        break;
    }
    case Tabellarisch:
    case Graphisch: {
        if (Projekt::instanz()->typ != Projekt::TypGrundofen15544) {
            if (!IndustriellGefertigteHGZBezeichnung.isEmpty())
                s = IndustriellGefertigteHGZBezeichnung.toHtmlEscaped() + QStringLiteral(", ");
            else
                s = tr("Bauart: %1").arg(bauartName(bauartErmitteln())) + QStringLiteral(", ");
        }
        s += tr("Zugl&auml;nge <b>%1</b> m").arg(zahlTextKomma(gesamtLaenge(), 2, 0));
        double summe = 0.0;
        for (BaseZug *z : zuege())
            if (z->eingabeGilt(wb::ZugUmlenkungen))
                summe += z->umlenkungen();
        // Nur eine Anzahl, die sich als ganze Zahl ueber 0 zeigt
        const QString anzahl = zahlTextKomma(summe / 90.0, 0, 0);
        // The angles are summed over all Zuege and divided by 90: 270 degrees give 3. A total of
        // 30 degrees would be shown as 0 and is therefore left out.
        if (summe / 90.0 > 0.0 && anzahl != QLatin1String("0"))
            s += tr(", insgesamt <b>%1</b> 90&deg;-Umlenkungen").arg(anzahl);
        break;
    }
    default:
        break;
    }
    // Added only for the two methods without Zuege, and only if there is a hint.
    if (!hinweise.isEmpty() && (ArtDerBerechnung == Diagramm || ArtDerBerechnung == Vereinfacht))
        s += tr("<br><b>Hinweis:</b> %1").arg(Vorlage::htmlText(hinweise));
    Vorlage::wertSetzen(text, QStringLiteral("%NHFKurz%"), s);
}

void Nachheizflaeche::berichtAnforderungen(QString &text)
{
    anforderungenText(text);
}

namespace {

// "%X%" ... "%EndX%": vom ersten Anfang bis zum letzten Ende samt Marken weg
void bedingungEntfernen(QString &text, const char *name)
{
    const QString n = QLatin1String(name);
    // name is given without percent signs: "IfDetail" removes from "%IfDetail%" to
    // "%EndIfDetail%". Being greedy, it also takes whatever stands between two blocks of the same
    // name.
    Vorlage::blockEntfernen(text, QLatin1Char('%') + n + QLatin1Char('%'),
                            QStringLiteral("%End") + n + QLatin1Char('%'));
}

// Zeilenblock auf bis zu: der erste (kuerzeste) Treffer ist das Muster; je
// Zug eine gefuellte Kopie (mit Marken); jeder Treffer im Text wird durch
// alle Zeilen ersetzt, ohne Zuege verschwindet er.
void zeilenFuellen(QString &text, const QString &auf, const QString &zu, int anzahl,
                   const std::function<void(QString &)> &musterAnpassen,
                   const std::function<void(QString &, int)> &fueller)
{
    int anfang = 0, laenge = 0;
    if (!Vorlage::findeBlock(text, auf, zu, Vorlage::Paarweise, 0, &anfang, &laenge))
        return;
    // The pattern is copied before anything is replaced, since anfang and laenge lose their
    // meaning with the first change of the text. An adaptation of the pattern thus reaches every
    // row and is done once only.
    QString muster = text.mid(anfang, laenge);
    if (musterAnpassen)
        musterAnpassen(muster);
    QString zeilen;
    for (int i = 0; i < anzahl; ++i) {
        QString kopie = muster;
        fueller(kopie, i);
        zeilen += kopie;
    }
    int von = 0;
    while (Vorlage::findeBlock(text, auf, zu, Vorlage::Paarweise, von, &anfang, &laenge)) {
        text.replace(anfang, laenge, zeilen);
        // Continues behind the inserted rows. They still contain the markers, so a search from the
        // old position would find them again and the loop would never end.
        von = anfang + zeilen.size();
    }
}

// Gemeinsame Spalten beider Zugtabellen
void zeileGemeinsam(QString &zeile, BaseZug *z, int nummer)
{
    using Vorlage::wertSetzen;
    // nummer counts from 1, unlike the index handed to the filler functions. Texts are escaped for
    // HTML, because they are put straight into the template.
    wertSetzen(zeile, QStringLiteral("%zugArt%"),
               QString::number(nummer) + QStringLiteral(". ") + z->artText().toHtmlEscaped());
    wertSetzen(zeile, QStringLiteral("%zugLaenge%"), zahlTextKomma(z->getLaenge(), 2, 1));
    wertSetzen(zeile, QStringLiteral("%zugForm%"), formName(z->getForm()));
    wertSetzen(zeile, QStringLiteral("%zugAbmA%"), zahlTextKomma(z->getAbm1(), 1, 0));
    // Rund und quadratisch haben nur die Seite a
    const int form = z->getForm();
    wertSetzen(zeile, QStringLiteral("%zugAbmB%"),
               form == 0 || form == 1 ? QString() : zahlTextKomma(z->getAbm2(), 1, 0));
    wertSetzen(zeile, QStringLiteral("%zugHoehe%"), zahlTextKomma(z->wirksameHoehe(), 2, 0));
}

// Klartext mit Zeilenumbruechen fuer eine HTML-Zelle
QString htmlZeilen(const QString &text)
{
    // Escaping comes first; in the other order the inserted line break tags would themselves be
    // escaped and appear as text.
    QString s = text.toHtmlEscaped();
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

} // namespace

// Fills the report template in two passes: first the blocks of the other methods are removed, then
// the markers of the remaining one are replaced, and finally those common to all. It prints stored
// results as they are, so the calculation has to run beforehand.
void Nachheizflaeche::nachheizflaecheBericht(QString &text)
{
    using Vorlage::wertSetzen;
    const bool en15544 = Projekt::instanz()->typ == Projekt::TypGrundofen15544;

    switch (ArtDerBerechnung) {
    case Tabellarisch:
        bedingungEntfernen(text, "IfDiagramm");
        bedingungEntfernen(text, "IfVereinfacht");
        bedingungEntfernen(text, "IfDetail");
        break;
    case Graphisch:
        bedingungEntfernen(text, "IfDiagramm");
        bedingungEntfernen(text, "IfVereinfacht");
        bedingungEntfernen(text, "IfQuick");
        break;
    case Vereinfacht:
        bedingungEntfernen(text, "IfDiagramm");
        bedingungEntfernen(text, "IfQuick");
        bedingungEntfernen(text, "IfDetail");
        break;
    case Diagramm:
        bedingungEntfernen(text, "IfVereinfacht");
        bedingungEntfernen(text, "IfQuick");
        bedingungEntfernen(text, "IfDetail");
        break;
    default:
        break;
    }

    switch (ArtDerBerechnung) {
    case Tabellarisch: {
        wertSetzen(text, QStringLiteral("%AufbauRueckwand%"), aufbauTextHtml(AufbauRueckwand, QStringLiteral(" + ")));
        wertSetzen(text, QStringLiteral("%AufbauKachelwand%"), aufbauTextHtml(AufbauKachelwand, QStringLiteral(" + ")));
        zeilenFuellen(text, QStringLiteral("%BeginTabRowQuick%"), QStringLiteral("%EndTabRowQuick%"),
                      simpleZuege.size(), nullptr, [this](QString &zeile, int i) {
                          SimpleZug *z = simpleZuege.at(i);
                          zeileGemeinsam(zeile, z, i + 1);
                          wertSetzen(zeile, QStringLiteral("%zugUmlenkungen%"), zahlTextKomma(z->umlenkungen(), 0, 0));
                          wertSetzen(zeile, QStringLiteral("%zugProzentKachel%"), zahlTextKomma(z->prozentKachel(), 1, 0));
                          wertSetzen(zeile, QStringLiteral("%zugProzentRueck%"), zahlTextKomma(z->prozentRueck(), 1, 0));
                      });
        break;
    }
    case Graphisch: {
        if (en15544)
            bedingungEntfernen(text, "IfNotZug15544");
        if (IndustriellGefertigteHGZBezeichnung.isEmpty())
            bedingungEntfernen(text, "IfHGZIndustriell");
        else
            wertSetzen(text, QStringLiteral("%IndustriellGefertigteHGZBezeichnung%"),
                       IndustriellGefertigteHGZBezeichnung.toHtmlEscaped());
        zeilenFuellen(
            text, QStringLiteral("%BeginTabRowDetail%"), QStringLiteral("%EndTabRowDetail%"), detailZuege.size(),
            [en15544](QString &muster) {
                // Applied to the row pattern, not to the whole text, so columns that do not apply
                // to DIN EN 15544 disappear from all rows together.
                if (en15544)
                    bedingungEntfernen(muster, "IfNotZugRow15544");
            },
            [this](QString &zeile, int i) {
                DetailZug *z = detailZuege.at(i);
                zeileGemeinsam(zeile, z, i + 1);
                wertSetzen(zeile, QStringLiteral("%zugWinkel%"), zahlTextKomma(z->umdrehung, 1, 0));
                wertSetzen(zeile, QStringLiteral("%zugKachel%"), htmlZeilen(z->berichtText1()));
                wertSetzen(zeile, QStringLiteral("%zugRueck%"), htmlZeilen(z->berichtText2()));
            });
        // Bild der Zeichnung, ohne ausgewaehlten Zug, neben den Bericht: in
        // den Ausgabeordner wie die anderen Bilder der Ausdrucke; ohne
        // Ausgabeordner in den Arbeitsordner, nie in das Wurzelverzeichnis.
        if (auswahl)
            auswahl->clear();
        // Clearing the selection runs through currentChanged(), which takes the mark off the Zug
        // before the picture is made. The selection is not restored afterwards, so printing leaves
        // the table without a current row.
        zuege2DBildSpeichern(detailZuege, pfadVerbinden(global ? global->WAusdruckDir : QStringLiteral("ausdruck"),
                                                        QStringLiteral("zuege2d.png")));
        break;
    }
    case Vereinfacht: {
        wertSetzen(text, QStringLiteral("%AnteilWabOberflaeche%"), anteilText());
        wertSetzen(text, QStringLiteral("%AbstandZurVerkleidung%"), abstandText());
        wertSetzen(text, QStringLiteral("%nhfBauart%"), bauartName(Bauart));
        wertSetzen(text, QStringLiteral("%Faktor%"), zahlTextKomma(faktor, 2, 0));
        wertSetzen(text, QStringLiteral("%TEin%"), zahlTextKomma(tEin, 1, 0));
        wertSetzen(text, QStringLiteral("%TAus%"), zahlTextKomma(tAus, 1, 0));
        wertSetzen(text, QStringLiteral("%Lzmin%"), zahlTextKomma(lzMin, 2, 0));
        wertSetzen(text, QStringLiteral("%Lzmax%"), zahlTextKomma(lzMax, 2, 0));
        // The constant case shows a permitted range and the actual value, the decreasing one a
        // limit and a value for each end. The block of the case that does not apply is removed.
        if (KonstanterZugQuer) {
            wertSetzen(text, QStringLiteral("%KonstanterZugQuer%"), tr("Konstant"));
            bedingungEntfernen(text, "ElseKonstanterZugQuer");
            wertSetzen(text, QStringLiteral("%Azmin%"), zahlTextKomma(azMin, 0, 0));
            wertSetzen(text, QStringLiteral("%Azmax%"), zahlTextKomma(azMax, 0, 0));
            wertSetzen(text, QStringLiteral("%Aztat%"), zahlTextKomma(Aztat, 0, 0));
        } else {
            wertSetzen(text, QStringLiteral("%KonstanterZugQuer%"), tr("Abnehmend"));
            bedingungEntfernen(text, "IfKonstanterZugQuer");
            wertSetzen(text, QStringLiteral("%Azanfangmax%"), zahlTextKomma(azAnfangMax, 0, 0));
            wertSetzen(text, QStringLiteral("%Azanfang%"), zahlTextKomma(Azanfang, 0, 0));
            wertSetzen(text, QStringLiteral("%Azendemin%"), zahlTextKomma(azEndeMin, 0, 0));
            wertSetzen(text, QStringLiteral("%Azende%"), zahlTextKomma(Azende, 0, 0));
        }
        wertSetzen(text, QStringLiteral("%Anzahl90Knick%"), QString::number(Anzahl90Knick));
        wertSetzen(text, QStringLiteral("%Dp90Knick%"), zahlTextKomma(druckverlust90Knick, 2, 2));
        wertSetzen(text, QStringLiteral("%Anzahl90Umlenkung%"), QString::number(Anzahl90Umlenkung));
        wertSetzen(text, QStringLiteral("%Dp90Umlenkung%"), zahlTextKomma(druckverlust90Umlenkung, 2, 2));
        wertSetzen(text, QStringLiteral("%Anzahl180Wende%"), QString::number(Anzahl180Wende));
        wertSetzen(text, QStringLiteral("%Dp180Wende%"), zahlTextKomma(druckverlust180Wende, 2, 2));
        wertSetzen(text, QStringLiteral("%AnzahlTStueck%"), QString::number(AnzahlTStueck));
        wertSetzen(text, QStringLiteral("%DpTStueck%"), zahlTextKomma(druckverlustTStueck, 2, 2));
        wertSetzen(text, QStringLiteral("%DpReibung%"), zahlTextKomma(druckverlustReibung, 2, 2));
        break;
    }
    case Diagramm:
        wertSetzen(text, QStringLiteral("%Zugsystem%"),
                   Zugsystem == 0 ? tr("Zugsystem 1 (Kombination aus Sturz- und liegenden Zügen)")
                                  : tr("Zugsystem 2 (Kombination aus Sturz- und Steigezügen)"));
        // The block about the insulation stays in the report only if the flag is set.
        if (!DaemmungLuftheizkammer)
            bedingungEntfernen(text, "IfHeizkammerDaeemung");
        wertSetzen(text, QStringLiteral("%Lzmax%"), zahlTextKomma(lzMax, 2, 0));
        wertSetzen(text, QStringLiteral("%Azmin%"), zahlTextKomma(azMin, 0, 0));
        wertSetzen(text, QStringLiteral("%Azmax%"), zahlTextKomma(azMax, 0, 0));
        break;
    default:
        break;
    }

    // Ohne Hinweis bleibt die Zeile leer und faellt aus dem Nachweis.
    wertSetzen(text, QStringLiteral("%NhfHinweis%"), Vorlage::htmlText(hinweise));
    wertSetzen(text, QStringLiteral("%GesamtLaenge%"), zahlTextKomma(gesamtLaenge(), 2, 2));
    // Die ausfuehrlichen Verfahren zaehlen je Zug P_E + P_R - P_H: der
    // Auftrieb steigender Zuege mindert, der fallender erhoeht die Summe.
    const bool mitAuftrieb = ArtDerBerechnung == Tabellarisch || ArtDerBerechnung == Graphisch;
    wertSetzen(text, QStringLiteral("%dpZuegeBez%"),
               mitAuftrieb ? tr("Notwendiger Förderdruck der Züge ΣP<sub>E</sub> + ΣP<sub>R</sub> − "
                                "ΣP<sub>H</sub>")
                           : tr("Druckverlust der Züge"));
    wertSetzen(text, QStringLiteral("%dpZuege%"), zahlTextKomma(dpZuege, 2, 2));
    wertSetzen(text, QStringLiteral("%Bypass%"), zahlTextKomma(bypass, 1, 0));
}

// ---------------------------------------------------------------------------
// Ergebnisbloecke der Zuege
// ---------------------------------------------------------------------------

namespace {

// Erster (kuerzester) Block zwischen zwei gleichen Marken, samt Marken
QString ersterBlock(const QString &vorlage, const QString &marke)
{
    // Start and end are the same marker, so the first two occurrences enclose the block. An empty
    // result means that the template has no such block.
    int anfang = 0, laenge = 0;
    if (!Vorlage::findeBlock(vorlage, marke, marke, Vorlage::Paarweise, 0, &anfang, &laenge))
        return QString();
    return vorlage.mid(anfang, laenge);
}

// Feld einer Schichtzeile; was keine Zahl ist, gilt 0.
double feldZahl(const QStringList &felder, int i)
{
    bool ok = false;
    const double x = felder.value(i).trimmed().toDouble(&ok);
    return ok && std::isfinite(x) ? x : 0.0;
}

} // namespace

// Strings the filled result blocks together: per Zug its own block, then each of its surfaces, and
// after each surface its layers. The template is only read, not changed. The two methods without
// Zuege give an empty text.
QString nachheizflaecheBerichtZuege(Nachheizflaeche &nachheizflaeche, const QString &vorlage)
{
    using Vorlage::wertSetzen;
    if (nachheizflaeche.ArtDerBerechnung == Nachheizflaeche::Vereinfacht
        || nachheizflaeche.ArtDerBerechnung == Nachheizflaeche::Diagramm)
        return QString();

    const QString zugBlock = ersterBlock(vorlage, QStringLiteral("%Zug%"));
    // Without the "%Zug%" block there is no output at all, also for DIN EN 15544, which then fills
    // a block of its own.
    if (zugBlock.isEmpty())
        return QString();
    const QString zugBlock15544 = ersterBlock(vorlage, QStringLiteral("%Zug15544%"));
    const QString flaechenBlock = ersterBlock(vorlage, QStringLiteral("%Flaeche%"));
    const QString schichtBlock = ersterBlock(vorlage, QStringLiteral("%Schicht%"));
    const bool en15544 = Projekt::instanz()->typ == Projekt::TypGrundofen15544;

    QString ergebnis;
    const QList<BaseZug *> liste = nachheizflaeche.zuege();
    for (int i = 0; i < liste.size(); ++i) {
        BaseZug *z = liste.at(i);
        const Gaszustand &g = z->abgas;
        // Works on a fresh copy of the block for each Zug. Filling the original would use up its
        // markers, and every further Zug would repeat the values of the first.
        QString k = en15544 ? zugBlock15544 : zugBlock;
        wertSetzen(k, QStringLiteral("%Zugbez%"), QString::number(i + 1) + QStringLiteral(". ") + z->artText().toHtmlEscaped());
        wertSetzen(k, QStringLiteral("%QGesamt%"), zahlTextKomma(z->qGesamt, 1, 0));
        wertSetzen(k, QStringLiteral("%tEin%"), zahlTextKomma(g.t_ein, 1, 0));
        wertSetzen(k, QStringLiteral("%t_aus%"), zahlTextKomma(g.t_aus, 1, 0));
        wertSetzen(k, QStringLiteral("%t_mitt%"), zahlTextKomma(g.t_mitt, 1, 0));
        wertSetzen(k, QStringLiteral("%alpha_i%"), zahlTextKomma(g.alpha_i, 2, 0));
        wertSetzen(k, QStringLiteral("%cp_ab%"), zahlTextKomma(g.w_kap, 1, 0));
        wertSetzen(k, QStringLiteral("%w_ab%"), zahlTextKomma(g.w_ab, 3, 0));
        wertSetzen(k, QStringLiteral("%ro_ab%"), zahlTextKomma(g.ro_ab, 3, 0));
        wertSetzen(k, QStringLiteral("%reynolds%"), zahlTextKomma(g.reynolds, 1, 0));
        wertSetzen(k, QStringLiteral("%psi_rauh%"), zahlTextKomma(g.psi_rauh, 3, 0));
        wertSetzen(k, QStringLiteral("%PG%"), zahlTextKomma(z->pG, 2, 0));
        wertSetzen(k, QStringLiteral("%PE%"), zahlTextKomma(z->pE, 2, 0));
        wertSetzen(k, QStringLiteral("%PH%"), zahlTextKomma(z->pH, 2, 0));
        wertSetzen(k, QStringLiteral("%PR%"), zahlTextKomma(z->pR, 2, 0));
        wertSetzen(k, QStringLiteral("%PFV%"), zahlTextKomma(z->pFV, 2, 0));
        wertSetzen(k, QStringLiteral("%Hoehe%"), zahlTextKomma(z->wirksameHoehe(), 2, 0));
        wertSetzen(k, QStringLiteral("%Umlenk%"), zahlTextKomma(z->umlenkungen(), 1, 0));
        wertSetzen(k, QStringLiteral("%Zeta%"), zahlTextKomma(z->zetaUmlenkungen(), 2, 0));
        ergebnis += k;
        // For DIN EN 15544 the Zug block is all there is, so surfaces and layers are skipped.
        if (en15544)
            continue;

        QList<WaermeAbgebendeFlaeche> &flaechen = z->waermeAbgebendeFlaechen();
        for (int j = 0; j < flaechen.size(); ++j) {
            WaermeAbgebendeFlaeche &f = flaechen[j];
            QString fk = flaechenBlock;
            wertSetzen(fk, QStringLiteral("%Flaechebez%"), f.flaechenTyp().bezeichnung.toHtmlEscaped());
            wertSetzen(fk, QStringLiteral("%wdk%"), zahlTextKomma(f.wdk, 2, 0));
            wertSetzen(fk, QStringLiteral("%QFlaeche%"), zahlTextKomma(f.qFlaeche, 1, 0));
            wertSetzen(fk, QStringLiteral("%Flaechegr%"), zahlTextKomma(f.flaeche(), 3, 0));
            wertSetzen(fk, QStringLiteral("%alpha_a%"), zahlTextKomma(f.alphaA, 2, 0));
            ergebnis += fk;

            // Layers are separated by ";" and their fields by ":", in the order name, thickness in
            // mm, conductivity, inner and outer temperature. "A:40:0.8:300:250" thus gives a layer
            // A of 40 mm that goes from 300 to 250. Empty parts, as after a final ";", give no
            // row.
            const QStringList schichten = f.schichtErgebnisse.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString &schicht : schichten) {
                const QStringList felder = schicht.split(QLatin1Char(':'));
                QString sk = schichtBlock;
                wertSetzen(sk, QStringLiteral("%Schichtbez%"),
                           felder.value(0).toHtmlEscaped() + QLatin1Char(' ')
                               + zahlTextKomma(feldZahl(felder, 1), 1, 0) + QStringLiteral(" mm"));
                wertSetzen(sk, QStringLiteral("%wleit%"), zahlTextKomma(feldZahl(felder, 2), 2, 0));
                wertSetzen(sk, QStringLiteral("%t_innen%"), zahlTextKomma(feldZahl(felder, 3), 1, 0));
                wertSetzen(sk, QStringLiteral("%t_aussen%"), zahlTextKomma(feldZahl(felder, 4), 1, 0));
                ergebnis += sk;
            }
        }
    }
    return ergebnis;
}
