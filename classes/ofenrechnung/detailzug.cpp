#include "ofenrechnung/detailzug.h"

#include <QCoreApplication>
#include <QLocale>

#include "ofenrechnung/altzug.h"
#include "kern/hilfsfunktione.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"

namespace {

const QString tagAuf = QStringLiteral("<DetailZug>");
const QString tagZu = QStringLiteral("</DetailZug>");
const QString flaecheAuf = QStringLiteral("<WaermeAbgebendeFlaeche>");
const QString flaecheZu = QStringLiteral("</WaermeAbgebendeFlaeche>");

// Richtungscodes ausserhalb 0..5 (auch negative) werden 6, keine Richtung.
int richtungBegrenzt(int r)
{
    return static_cast<unsigned int>(r) > 5u ? DetailZug::Keine : r;
}

// Flaechen eines alten Zugeintrags: "f0*f1*f2*f3*Aufbau$..."; f0 Seiten,
// f1 Prozent, f2 Decken, f3 Flaeche in m².
void alteFlaechenAnhaengen(QList<WaermeAbgebendeFlaeche> &flaechen, DetailZug *zug,
                           const QString &text, int typ)
{
    const QStringList teile = text.split(QLatin1Char('$'), Qt::SkipEmptyParts);
    for (const QString &teil : teile) {
        const QStringList f = teil.split(QLatin1Char('*'));
        WaermeAbgebendeFlaeche flaeche(zug, typ);
        const int seiten = Schluessel::ganzzahlAusText(f.value(0));
        const int prozent = Schluessel::ganzzahlAusText(f.value(1));
        if (seiten > 0) {
            flaeche.seiten = seiten;
            flaeche.decken = Schluessel::ganzzahlAusText(f.value(2));
        } else if (prozent > 0) {
            flaeche.prozent = prozent;
        } else {
            flaeche.flaecheEingabe = Schluessel::zahlAusText(f.value(3));
        }
        flaeche.aufbau = f.value(4);
        flaechen.append(flaeche);
    }
}

} // namespace

DetailZug::DetailZug(Nachheizflaeche *besitzer, int richtung, int subRichtung, DetailZug *vorlage)
    : BaseZug(besitzer),
      richtung(richtungBegrenzt(richtung)),
      subRichtung(Keine),
      flaechenWieZug(-1),
      selektiert(false),
      umdrehung(0.0)
{
    if (vorlage) {
        form = vorlage->form;
        abm1 = vorlage->abm1;
        abm2 = vorlage->abm2;
        laenge = vorlage->laenge;
        flaechenWieZug = besitzer ? besitzer->indexOf(vorlage) : -1;
    }
    setSubRichtung(subRichtung);
}

DetailZug::DetailZug(Nachheizflaeche *besitzer, const QString &text)
    : BaseZug(besitzer),
      richtung(0),
      subRichtung(0),
      flaechenWieZug(-1),
      selektiert(false),
      umdrehung(0.0)
{
    lesen(text);
}

DetailZug::DetailZug(Nachheizflaeche *besitzer, const AltZug &alt, int subRichtung)
    : BaseZug(besitzer),
      richtung(richtungBegrenzt(alt.richtung)),
      subRichtung(Keine),
      flaechenWieZug(-1),
      selektiert(false),
      umdrehung(0.0)
{
    form = formAusDatei(alt.form);
    abm1 = alt.abm1;
    abm2 = alt.abm2;
    laenge = alt.laenge;
    hoeheWert = alt.hoeheWert;
    hoeheGesetzt = alt.hoeheGesetzt;
    umlenkungenWert = alt.umlenkungenWert;
    umlenkungenGesetzt = alt.umlenkungenGesetzt;
    setSubRichtung(subRichtung);
    // Rueckwand: beim Grundofen nach TR OL Anbauwand, sonst Heizkammer
    const int rueckTyp = Projekt::instanz()->typ == Projekt::TypGrundofen
                             ? WaermeAbgebendeFlaeche::Anbauwand
                             : WaermeAbgebendeFlaeche::Heizkammer;
    alteFlaechenAnhaengen(flaechen, this, alt.flaechenKachelwand, WaermeAbgebendeFlaeche::Kachelwand);
    alteFlaechenAnhaengen(flaechen, this, alt.flaechenRueckwand, rueckTyp);
}

DetailZug::~DetailZug() = default;

BaseZug *DetailZug::kopie(Nachheizflaeche *neuerBesitzer) const
{
    DetailZug *z = new DetailZug(*this);
    z->besitzer = neuerBesitzer;
    return z;
}

QString DetailZug::richtungText(int r)
{
    switch (r) {
    case Oben: return tr("nach Oben");
    case Unten: return tr("nach Unten");
    case Rechts: return tr("nach Rechts");
    case Links: return tr("nach Links");
    case Vorne: return tr("nach Vorne");
    case Hinten: return tr("nach Hinten");
    default: return QString();
    }
}

QString DetailZug::subRichtungText(int r)
{
    switch (r) {
    case Oben: return tr(" (Oben)");
    case Unten: return tr(" (Unten)");
    case Rechts: return tr(" (Rechts)");
    case Links: return tr(" (Links)");
    case Vorne: return tr(" (Vorne)");
    case Hinten: return tr(" (Hinten)");
    default: return QString();
    }
}

bool DetailZug::istGegenrichtung(int r) const
{
    // Paare 0/1, 2/3, 4/5
    if (richtung < 0 || richtung > 5 || r < 0 || r > 5)
        return false;
    return r != richtung && r / 2 == richtung / 2;
}

DetailZug *DetailZug::vorheriger() const
{
    return besitzer ? besitzer->vorherigerZug(const_cast<DetailZug *>(this)) : nullptr;
}

DetailZug *DetailZug::naechster() const
{
    return besitzer ? besitzer->naechsterZug(const_cast<DetailZug *>(this)) : nullptr;
}

QString DetailZug::artText()
{
    QString text = richtungText(richtung);
    const DetailZug *vor = vorheriger();
    if (vor && istGegenrichtung(vor->richtung))
        text += subRichtungText(subRichtung);
    return text;
}

void DetailZug::flaechenUebernehmen(const QList<WaermeAbgebendeFlaeche> &quelle)
{
    if (!flaechen.isEmpty() && flaechen.size() == quelle.size()) {
        // Eigene Eintraege behalten flaecheString, eigenerTyp und zug.
        for (int i = 0; i < flaechen.size(); ++i) {
            WaermeAbgebendeFlaeche &f = flaechen[i];
            const WaermeAbgebendeFlaeche &q = quelle.at(i);
            f.typ = q.typ;
            f.flaecheEingabe = q.flaecheEingabe;
            f.aufbau = q.aufbau;
            f.seiten = q.seiten;
            f.prozent = q.prozent;
            f.decken = q.decken;
        }
    } else {
        flaechen = quelle;
        flaechenVerknuepfen();
    }
}

QList<WaermeAbgebendeFlaeche> &DetailZug::waermeAbgebendeFlaechen(const Projekt *)
{
    // Die Verweise werden der Reihe nach verfolgt, jeder Zug hoechstens
    // einmal: ein Ring von Verweisen (aus einer Datei) endet beim letzten
    // noch nicht besuchten Zug, dessen Flaechen dann unveraendert gelten.
    QList<DetailZug *> kette{this};
    DetailZug *z = this;
    while (z->besitzer && z->flaechenWieZug != -1) {
        DetailZug *quelle = z->besitzer->detailZug(z->flaechenWieZug);
        if (!quelle || quelle == z || kette.contains(quelle))
            break;
        kette.append(quelle);
        z = quelle;
    }
    // Vom Ende der Kette her angleichen, wie es der Aufruf beim Verweisziel
    // zuerst tut.
    for (int i = kette.size() - 2; i >= 0; --i)
        kette.at(i)->flaechenUebernehmen(kette.at(i + 1)->flaechen);
    return flaechen;
}

double DetailZug::prozentKachel()
{
    double summe = 0.0;
    for (const WaermeAbgebendeFlaeche &f : waermeAbgebendeFlaechen())
        if (f.typ == WaermeAbgebendeFlaeche::Kachelwand)
            summe += f.prozentDerZugflaeche();
    return summe;
}

double DetailZug::prozentRueck()
{
    double summe = 0.0;
    for (const WaermeAbgebendeFlaeche &f : waermeAbgebendeFlaechen())
        if (f.typ != WaermeAbgebendeFlaeche::Kachelwand)
            summe += f.prozentDerZugflaeche();
    return summe;
}

namespace {

QString berichtText(QList<WaermeAbgebendeFlaeche> &flaechen, bool kachelwand)
{
    QString text;
    for (const WaermeAbgebendeFlaeche &f : flaechen) {
        if ((f.typ == WaermeAbgebendeFlaeche::Kachelwand) != kachelwand)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("\n----------\n");
        text += f.beschreibung();
    }
    return text;
}

} // namespace

QString DetailZug::berichtText1()
{
    return berichtText(waermeAbgebendeFlaechen(), true);
}

QString DetailZug::berichtText2()
{
    return berichtText(waermeAbgebendeFlaechen(), false);
}

void DetailZug::setLaenge(double l)
{
    laenge = l;
    // Zeichnung und 3-D-Netze dieses und der folgenden Zuege frischt die
    // Oberflaeche auf.
}

void DetailZug::setSubRichtung(int s)
{
    subRichtung = richtungBegrenzt(s);
    // Versatz-Zeichnung und -Segment legt die Oberflaeche an oder entfernt sie.
}

QVector<BaseZug::Eingabe> DetailZug::eingaben() const
{
    // dazu die Drehung (in der Tabelle die Spalte der Umlenkungen); gedreht
    // werden nur waagerechte Zuege, eine Datei kann sie aber jedem geben
    QVector<Eingabe> liste = BaseZug::eingaben();
    liste.append({wb::ZugUmdrehung, umdrehung});
    return liste;
}

void DetailZug::setUmdrehung(double u)
{
    // Nur waagerechte Zuege lassen sich drehen, und nur um -45..45 Grad.
    if (richtung < Rechts || richtung > Hinten)
        return;
    if (!(u >= -45.0 && u <= 45.0))
        return;
    umdrehung = u;
}

void DetailZug::setFlaechen(const QList<WaermeAbgebendeFlaeche> &liste)
{
    const QList<WaermeAbgebendeFlaeche> &jetzt = waermeAbgebendeFlaechen();
    bool gleich = jetzt.size() == liste.size();
    for (int i = 0; gleich && i < liste.size(); ++i)
        gleich = jetzt.at(i) == liste.at(i);
    if (gleich)
        return;
    flaechenWieZug = -1;
    flaechen = liste;
    flaechenVerknuepfen();
}

void DetailZug::setSelektiert(bool an, int quelle)
{
    // Die Auswahl einer Tabellenzeile oder eines Zeichenelements ruft hierher
    // zurueck; ein Merker fuer alle Zuege haelt den zweiten Aufruf an.
    static bool inArbeit = false;
    if (inArbeit)
        return;
    inArbeit = true;
    selektiert = an;
    if (quelle == 0 && an && besitzer)
        besitzer->zugAuswaehlen(this);
    // Quelle 1 und 2: Zeichnung und 3-D-Netz folgen der Auswahl in der
    // Oberflaeche.
    inArbeit = false;
}

QString DetailZug::schreiben() const
{
    QString s = tagAuf + QLatin1Char('\n');
    s += BaseZug::schreiben();
    s += QStringLiteral("Richtung=%1\n").arg(richtung);
    s += QStringLiteral("SubRichtung=%1\n").arg(subRichtung);
    s += QStringLiteral("Umdrehung=%1\n").arg(QString::number(umdrehung, 'g', QLocale::FloatingPointShortest));
    s += QStringLiteral("FlaechenWieZug=%1\n").arg(flaechenWieZug);
    // die gespeicherte Liste, ohne sie vorher an einen Verweis anzugleichen
    for (const WaermeAbgebendeFlaeche &f : flaechen)
        s += f.schreiben();
    s += tagZu + QLatin1Char('\n');
    return s;
}

void DetailZug::lesen(const QString &text)
{
    flaechen.clear();
    const QStringList bloecke = getBereiche(text, flaecheAuf, flaecheZu);
    for (const QString &block : bloecke)
        flaechen.append(WaermeAbgebendeFlaeche(this, block));

    // Vom ersten Flaechenblock bis zum letzten Ende entfernen, damit deren
    // Schluessel nicht als die des Zuges gelten.
    QString rest = text;
    const int anfang = rest.indexOf(flaecheAuf, 0, Qt::CaseInsensitive);
    if (anfang >= 0) {
        const int ende = rest.lastIndexOf(flaecheZu, -1, Qt::CaseInsensitive);
        if (ende >= anfang + flaecheAuf.size())
            rest.remove(anfang, ende + flaecheZu.size() - anfang);
    }

    const QMap<QString, QString> werte = getBereichMap(rest, tagAuf, tagZu);
    BaseZug::lesen(werte);
    // Fehlend oder unlesbar: 0 (auch SubRichtung); nicht begrenzt.
    richtung = Schluessel::ganzzahl(werte, QStringLiteral("Richtung"));
    subRichtung = Schluessel::ganzzahl(werte, QStringLiteral("SubRichtung"));
    umdrehung = Schluessel::zahl(werte, QStringLiteral("Umdrehung"));
    // Fehlt der Schluessel: eigene Flaechen.
    flaechenWieZug = werte.contains(QStringLiteral("FlaechenWieZug"))
                         ? Schluessel::ganzzahl(werte, QStringLiteral("FlaechenWieZug"))
                         : -1;
}
