/*
 * Builds a flue pass of the tabular calculation from its cross-section, length and two wall
 * percentages, and turns it into a tagged text block and back. The percentages belong to the pass
 * itself; the two surface entries are derived from them, created on the first call of
 * waermeAbgebendeFlaechen() and refilled on every later one. A changed percentage or a new wall
 * build-up of the owner therefore reaches the surfaces only through another call of that method.
 */
#include "ofenrechnung/simplezug.h"

#include <QCoreApplication>

#include "kern/hilfsfunktione.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"

namespace {

const QString tagAuf = QStringLiteral("<SimpleZug>");
const QString tagZu = QStringLiteral("</SimpleZug>");

// Gleiche Abmessungen: quadratisch, sonst rechteckig
int formAusAbmessungen(double a, double b)
{
    // The comparison is exact: 0.18 by 0.18 gives 1, 0.18 by 0.1801 gives 2.
    return a == b ? 1 : 2;
}

} // namespace

SimpleZug::SimpleZug(Nachheizflaeche *besitzer, const SimpleZug *vorheriger)
    : BaseZug(besitzer),
      art(Liegend),
      prozentKachelWert(0.0),
      prozentRueckWert(0.0)
{
    if (vorheriger) {
        // Sturz- und Steigezug wechseln sich ab; die wirksame Hoehe bleibt frei.
        if (vorheriger->art == Sturzzug)
            art = Steigezug;
        else if (vorheriger->art == Steigezug)
            art = Sturzzug;
        else
            art = vorheriger->art;
        // The form is taken over instead of being derived from the sides, so a predecessor's form
        // other than 1 or 2 carries on into the new row.
        form = vorheriger->form;
        abm1 = vorheriger->abm1;
        abm2 = vorheriger->abm2;
        laenge = vorheriger->laenge;
        prozentKachelWert = vorheriger->prozentKachelWert;
        prozentRueckWert = vorheriger->prozentRueckWert;
        umlenkungenWert = vorheriger->umlenkungenWert;
        umlenkungenGesetzt = vorheriger->umlenkungenGesetzt;
    } else {
        // Without an owner the sides keep what the BaseZug constructor gave them and both
        // percentages stay 0. The form is derived afterwards, so it fits whichever sides apply.
        if (besitzer) {
            abm1 = besitzer->StAbm1;
            abm2 = besitzer->StAbm2;
            prozentKachelWert = besitzer->StProzentKachel;
            prozentRueckWert = besitzer->StProzentRueck;
        }
        form = formAusAbmessungen(abm1, abm2);
        laenge = 0.5;
    }
}

// The old numbering starts at 1, the enum at 0: 1 becomes Liegend, 2 Sturzzug, 3 Steigezug.
SimpleZug::SimpleZug(Nachheizflaeche *besitzer, int art1, double abm1, double abm2, double laenge,
                     int umlenkung, double hoehe, double prozentKachel, double prozentRueck)
    : BaseZug(besitzer),
      art(art1 - 1),
      prozentKachelWert(prozentKachel),
      prozentRueckWert(prozentRueck)
{
    // The parameters hide the members of the same name, hence this->.
    this->abm1 = abm1;
    this->abm2 = abm2;
    this->laenge = laenge;
    form = formAusAbmessungen(abm1, abm2);
    umlenkungenWert = umlenkung;
    umlenkungenGesetzt = true;
    hoeheWert = hoehe;
    hoeheGesetzt = true;
}

SimpleZug::SimpleZug(Nachheizflaeche *besitzer, int art1, double abm1, double abm2, double laenge,
                     int umlenkung)
    : SimpleZug(besitzer, art1, abm1, abm2, laenge, umlenkung, 0.0, 50.0, 50.0)
{
    // The constructor delegated to has marked the height 0.0 as fixed. Taking the mark back leaves
    // the height free again, while the number of bends stays fixed.
    hoeheGesetzt = false;
}

SimpleZug::SimpleZug(Nachheizflaeche *besitzer, const QString &text)
    : BaseZug(besitzer),
      art(Liegend),
      prozentKachelWert(0.0),
      prozentRueckWert(0.0)
{
    // During construction the virtual call resolves to SimpleZug's own lesen(), so art and the
    // percentages set above are replaced by those of the block.
    lesen(text);
}

SimpleZug::~SimpleZug() = default;

BaseZug *SimpleZug::kopie(Nachheizflaeche *neuerBesitzer) const
{
    // The copy constructor is private, so outside code copies a pass through this method. The
    // owner copied from the original is replaced at once; the new object is handed to the caller
    // as a plain pointer.
    SimpleZug *z = new SimpleZug(*this);
    z->besitzer = neuerBesitzer;
    return z;
}

QString SimpleZug::artText()
{
    switch (art) {
    case Liegend:
        return tr("liegender Zug");
    case Sturzzug:
        return tr("Sturzzug");
    case Steigezug:
        return tr("Steigezug");
    // lesen() takes over whatever integer the block holds, so numbers outside the enum can arrive
    // here.
    default:
        return QString();
    }
}

QList<WaermeAbgebendeFlaeche> &SimpleZug::waermeAbgebendeFlaechen(const Projekt *projekt)
{
    if (flaechen.isEmpty()) {
        // Die Arten stehen ab hier fest: Kachelwand und - beim Grundofen nach
        // TR OL - Anbauwand, sonst Heizkammer.
        flaechen.append(WaermeAbgebendeFlaeche(this, WaermeAbgebendeFlaeche::Kachelwand));
        const int zweite = Projekt::oder(projekt).typ == Projekt::TypGrundofen
                               ? WaermeAbgebendeFlaeche::Anbauwand
                               : WaermeAbgebendeFlaeche::Heizkammer;
        flaechen.append(WaermeAbgebendeFlaeche(this, zweite));
    }
    // Nach einer Kopie oder einem Lesen koennten weitere Flaechen da sein;
    // die beiden ersten sind die des Zuges.
    WaermeAbgebendeFlaeche &kachel = flaechen[0];
    // The references are taken only after the appends, because appending can move the elements of
    // the list. Sides, end faces and entered area are zeroed so that the percentage alone sets the
    // size: 60 % of an inner area of 2 m² is 1.2 m², and 0 % leaves an area of 0.
    kachel.prozent = prozentKachelWert;
    kachel.seiten = 0;
    kachel.decken = 0;
    kachel.flaecheEingabe = 0.0;
    kachel.aufbau = besitzer ? besitzer->getAufbauKachelwand() : QString();
    if (flaechen.size() > 1) {
        WaermeAbgebendeFlaeche &rueck = flaechen[1];
        rueck.prozent = prozentRueckWert;
        rueck.seiten = 0;
        rueck.decken = 0;
        rueck.flaecheEingabe = 0.0;
        rueck.aufbau = besitzer ? besitzer->getAufbauRueckwand() : QString();
    }
    return flaechen;
}

QVector<BaseZug::Eingabe> SimpleZug::eingaben() const
{
    // dazu die Anteile der beiden Wandspalten
    QVector<Eingabe> liste = BaseZug::eingaben();
    liste.append({wb::ZugProzentKachel, prozentKachelWert});
    liste.append({wb::ZugProzentRueck, prozentRueckWert});
    return liste;
}

QString SimpleZug::schreiben() const
{
    // The lines of the base class stand inside the tags of this class. lesen() reads them all into
    // one map and passes it on to BaseZug::lesen(), so a key added here must not already be in use
    // there.
    QString s = tagAuf + QLatin1Char('\n');
    s += BaseZug::schreiben();
    s += QStringLiteral("Art=%1\n").arg(art);
    s += QStringLiteral("ProzentKachel=%1\n").arg(zahlFuerDatei(prozentKachelWert, wb::ZugProzentKachel));
    s += QStringLiteral("ProzentRueck=%1\n").arg(zahlFuerDatei(prozentRueckWert, wb::ZugProzentRueck));
    s += tagZu + QLatin1Char('\n');
    return s;
}

void SimpleZug::lesen(const QString &text)
{
    const QMap<QString, QString> werte = getBereichMap(text, tagAuf, tagZu);
    BaseZug::lesen(werte);
    // Fehlende oder unlesbare Werte ergeben 0.
    art = Schluessel::ganzzahl(werte, QStringLiteral("Art"));
    prozentKachelWert = Schluessel::zahl(werte, QStringLiteral("ProzentKachel"));
    prozentRueckWert = Schluessel::zahl(werte, QStringLiteral("ProzentRueck"));
}
