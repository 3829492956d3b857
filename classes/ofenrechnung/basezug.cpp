/*
 * Keeps the input numbers of one flue run and derives geometry, deflection coefficient, checks and
 * file text from them anew on each call. Effective height and deflection angle are pairs of number
 * and flag: with the flag set the own number counts, otherwise the owner is asked. The numbers
 * that are in force are gathered by eingaben, and pruefen and eingabeGilt both judge that list
 * through eingabeFehler, so table and check agree. The result fields are merely initialised and
 * copied here. schreiben and lesen must use the same keys.
 */
#include "ofenrechnung/basezug.h"
#include "kern/konstanten.h"

#include <cmath>

#include <QCoreApplication>
#include <QLocale>

#include "ofenrechnung/fsttabellen.h"
#include "kern/hilfsfunktione.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/wertmitflag.h"

namespace {

using Konst::pi;

// Umlenkung nach DIN EN 15544: Stuetzpunkte (Grad, Zeta)
double zeta15544Rest(int rest)
{
    // Tested from the top down, so each branch needs just its lower bound. Neighbouring branches
    // share their end points (60 degrees belongs to 0.8 on either side), so the curve has no jump.
    if (rest >= 90)
        return interpoliere(rest, 90, 1.2, 180, 2.4);
    if (rest >= 60)
        return interpoliere(rest, 60, 0.8, 90, 1.2);
    if (rest >= 45)
        return interpoliere(rest, 45, 0.4, 60, 0.8);
    if (rest >= 30)
        return interpoliere(rest, 30, 0.2, 45, 0.4);
    if (rest >= 10)
        return interpoliere(rest, 10, 0.1, 30, 0.2);
    return interpoliere(rest, 0, 0.0, 10, 0.1);
}

// "Wert<Flag" mit 6 gueltigen Stellen
QString wertMitFlag(double wert, bool fest)
{
    return schreibeWertMitFlag(WertMitFlag{wert, fest});
}

} // namespace

// Both flags start as false, so a new run takes height and deflections from its owner until a
// setter or lesen fixes them.
BaseZug::BaseZug(Nachheizflaeche *besitzer)
    : qKachelwand(0.0),
      qUebrige(0.0),
      qGesamt(0.0),
      pG(0.0), pE(0.0), pH(0.0), pR(0.0), pFV(0.0),
      form(0),
      abm1(0.0),
      abm2(0.0),
      laenge(0.0),
      umlenkungenWert(0.0),
      umlenkungenGesetzt(false),
      hoeheWert(0.0),
      hoeheGesetzt(false),
      besitzer(besitzer)
{
}

// Every field is listed by hand, so a new field must be added here too or copies lose it. The
// owner pointer is carried over as it stands; a copy for another owner needs it replaced
// afterwards.
BaseZug::BaseZug(const BaseZug &andere)
    : fehlerText(andere.fehlerText),
      qKachelwand(andere.qKachelwand),
      qUebrige(andere.qUebrige),
      qGesamt(andere.qGesamt),
      abgas(andere.abgas),
      zuluft(andere.zuluft),
      pG(andere.pG), pE(andere.pE), pH(andere.pH), pR(andere.pR), pFV(andere.pFV),
      form(andere.form),
      abm1(andere.abm1),
      abm2(andere.abm2),
      laenge(andere.laenge),
      umlenkungenWert(andere.umlenkungenWert),
      umlenkungenGesetzt(andere.umlenkungenGesetzt),
      hoeheWert(andere.hoeheWert),
      hoeheGesetzt(andere.hoeheGesetzt),
      besitzer(andere.besitzer),
      flaechen(andere.flaechen)
{
    // Has to come after the list is copied: the surfaces must refer to this object, not to the
    // original, which may be deleted earlier.
    flaechenVerknuepfen();
}

BaseZug::~BaseZug() = default;

void BaseZug::flaechenVerknuepfen()
{
    // The loop runs over a non-const list, so QList detaches first. Right after copying, two runs
    // share one buffer, and the pointers written here must not reach the other run.
    for (WaermeAbgebendeFlaeche &f : flaechen)
        f.zug = this;
}

double BaseZug::getAbm1() const { return abm1; }
double BaseZug::getAbm2() const { return abm2; }
int BaseZug::getForm() const { return form; }
double BaseZug::getLaenge() const { return laenge; }
bool BaseZug::istWirksameHoeheGesetzt() const { return hoeheGesetzt; }
bool BaseZug::istUmlenkungenGesetzt() const { return umlenkungenGesetzt; }

// Hands out the list itself, not a copy, because the flow calculation writes its results back into
// the elements. This base version ignores the project.
QList<WaermeAbgebendeFlaeche> &BaseZug::waermeAbgebendeFlaechen(const Projekt *)
{
    return flaechen;
}

double BaseZug::querschnittsflaeche() const
{
    // Abmessungen in cm, Flaeche in m²
    const double a = getAbm1() / 100.0;
    // Dimensions come through the virtual getters, not the fields, so a derived class that
    // overrides them gets the matching area.
    const double b = getAbm2() / 100.0;
    switch (getForm()) {
    case 0:
        return pi / 4.0 * a * a;
    case 1:
        return a * a;
    case 2:
        return a * b;
    case 3: {
        // Oval: Kreis mit dem mittleren Durchmesser
        const double d = (a + b) / 2.0;
        return pi / 4.0 * d * d;
    }
    // NaN goes on into innenflaeche, so an unknown shape cannot pass for an area of 0 there;
    // seitenflaeche answers 0 in the same case.
    default:
        return std::nan("");
    }
}

double BaseZug::seitenflaeche() const
{
    // Laenge mal ein Viertel des Umfangs
    const double a = getAbm1() / 100.0;
    const double b = getAbm2() / 100.0;
    const double l = getLaenge();
    switch (getForm()) {
    case 0:
        return l * pi * a / 4.0;
    case 1:
        return l * a;
    case 2:
        // The two unequal sides are averaged: 20 x 15 cm and 2 m long give 2 * (0.20 + 0.15) / 2 =
        // 0.35 m².
        return l * (a + b) / 2.0;
    case 3:
        return l * pi * (a + b) / 2.0 / 4.0;
    default:
        return 0.0;
    }
}

double BaseZug::innenflaeche() const
{
    // For the same 20 x 15 cm run of 2 m: 4 * 0.35 + 2 * 0.03 = 1.46 m².
    return 4.0 * seitenflaeche() + 2.0 * querschnittsflaeche();
}

double BaseZug::wirksameHoehe()
{
    if (hoeheGesetzt)
        return hoeheWert;
    return besitzer ? besitzer->wirksameHoeheBerechnen(this) : 0.0;
}

double BaseZug::umlenkungen()
{
    if (umlenkungenGesetzt)
        return umlenkungenWert;
    return besitzer ? besitzer->umlenkungenBerechnen(this) : 0.0;
}

double BaseZug::rauhigkeit(const Projekt *projekt) const
{
    // Round and oval count as smooth, but this lowers the value just for TypGrundofen15544; other
    // project types use 0.003 for every shape.
    const bool glatt = getForm() == 0 || getForm() == 3;
    return Projekt::oder(projekt).typ == Projekt::TypGrundofen15544 && glatt ? 0.002 : 0.003;
}

double BaseZug::zetaUmlenkungen(const Projekt *projekt)
{
    const double alpha = umlenkungen();
    if (Projekt::oder(projekt).typ == Projekt::TypGrundofen15544) {
        // Volle 180°-Wenden zaehlen 2,4, der Rest nach den Stuetzpunkten.
        if (!std::isfinite(alpha) || std::fabs(alpha) > 1.0e6)
            return 0.0;
        // The cast drops fractions of a degree. NaN, infinity and huge angles have been turned
        // away before, because converting them to int is undefined.
        const int n = static_cast<int>(alpha);
        const int voll = n / 180;
        const int rest = n - 180 * voll;
        // 270 degrees give one full turn and a remainder of 90: 2.4 + 1.2 = 3.6.
        return 2.4 * voll + zeta15544Rest(rest);
    }
    // Die uebrigen Projektarten: Zeta-Tabelle nach Seitenverhaeltnis und Winkel.
    return zetaUmlenkungTabelle(getForm(), getAbm1(), getAbm2(), alpha);
}

QVector<BaseZug::Eingabe> BaseZug::eingaben() const
{
    QVector<Eingabe> liste{{wb::ZugLaenge, getLaenge()}, {wb::ZugAbm1, getAbm1()}};
    if (getForm() == 2 || getForm() == 3)
        liste.append({wb::ZugAbm2, getAbm2()});
    // A value supplied by the owner is not listed and is therefore not judged against a range.
    if (umlenkungenGesetzt)
        liste.append({wb::ZugUmlenkungen, umlenkungenWert});
    if (hoeheGesetzt)
        liste.append({wb::ZugHoehe, hoeheWert});
    return liste;
}

QString BaseZug::eingabeFehler(const Eingabe &e)
{
    // Eine Laenge 0 (leer) fehlt, eine negative liegt ausserhalb; beide
    // Meldungen nennen die Zahl der Zelle und den Bereich.
    const Wertebereich &b = wb::bereich(e.id);
    // This test precedes the range test, so a length of exactly 0 is reported as missing whatever
    // the range says. The unit %4 occurs twice in the text.
    if (e.id == wb::ZugLaenge && e.wert == 0.0)
        return tr("Die Länge des Zuges fehlt (%1 %4, möglich sind %2 bis %3 %4).")
            .arg(wb::zahl(e.wert), wb::zahl(b.min), wb::zahl(b.max), QString::fromUtf8(b.einheit));
    return b.gueltig(e.wert) ? QString() : b.meldung(e.wert);
}

bool BaseZug::eingabeGilt(wb::Id id) const
{
    const QVector<Eingabe> liste = eingaben();
    for (const Eingabe &e : liste)
        if (e.id == id)
            return eingabeFehler(e).isEmpty();
    // For example ZugAbm2 of a round run: it is not in the list, so whatever abm2 still holds does
    // no harm.
    return true;
}

bool BaseZug::pruefen()
{
    // The return value is derived from this text, so leftovers of an earlier call would count as
    // errors.
    fehlerText.clear();
    // Jede Zahl mit ihrer Zeile der Wertebereiche
    bool zahlenGut = true;
    const QVector<Eingabe> liste = eingaben();
    for (const Eingabe &e : liste) {
        const QString fehler = eingabeFehler(e);
        if (!fehler.isEmpty()) {
            fehlerText += fehler + QLatin1Char('\n');
            zahlenGut = false;
        }
    }
    // Hoehe und Laenge zueinander nur, wenn beide moeglich sind
    if (zahlenGut) {
        const double h = wirksameHoehe();
        // The height is signed, the length is not: a height of -2.5 m with a length of 2 m fails
        // because 2 < 2.5. Equality passes, as in a vertical run.
        if ((h > 0.0 && getLaenge() < h) || (h < 0.0 && getLaenge() < -h))
            fehlerText += tr("Die wirksame Höhe des Zuges ist größer als die Zuglänge.\n");
    }
    // Checked even when numbers were rejected above; a sum of exactly 100 passes.
    if (prozentKachel() + prozentRueck() > 100.0)
        fehlerText += tr("Die Summe der wärmeabgebenden Flächen ist größer als die Gesamt-Zuginnenfläche.\n");
    return !fehlerText.isEmpty();
}

void BaseZug::setAbm1(double x) { abm1 = x; }
void BaseZug::setAbm2(double x) { abm2 = x; }
void BaseZug::setForm(int f) { form = f; }
void BaseZug::setLaenge(double l) { laenge = l; }

void BaseZug::setWirksameHoehe(double h)
{
    // Ein gleicher Wert sperrt nicht; NaN ist nie gleich.
    if (h != hoeheWert || std::isnan(h) || std::isnan(hoeheWert)) {
        // The comparison is with the stored number, not with the one in force: with 0 stored and
        // the flag false, entering 1.5 fixes the height, entering 0 leaves the owner's value in
        // force.
        hoeheWert = h;
        hoeheGesetzt = true;
    }
}

void BaseZug::setUmlenkungen(double u)
{
    if (u != umlenkungenWert || std::isnan(u) || std::isnan(umlenkungenWert)) {
        umlenkungenWert = u;
        umlenkungenGesetzt = true;
    }
}

QString BaseZug::zahlFuerDatei(double x, wb::Id id)
{
    const QString text = Schluessel::zahlText(x);
    // The rounded text is judged, not x itself: a value slightly past a limit that rounds onto it
    // is written in short form.
    if (!std::isfinite(x) || wb::bereich(id).gueltig(text.toDouble()))
        return text;
    // FloatingPointShortest writes the fewest digits that read back as the same double; six digits
    // would turn 99999999 into 1e+08.
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

QString BaseZug::schreiben() const
{
    // "Wert<Kennung" mit der Zahl wie die uebrigen
    const auto mitFlag = [](double wert, bool fest, wb::Id id) {
        const QString zahl = zahlFuerDatei(wert, id);
        // wertMitFlag formats the number itself, so when the long form was chosen the flag is
        // appended by hand, giving for example 99999999<1.
        return zahl == Schluessel::zahlText(wert) ? wertMitFlag(wert, fest)
                                                  : zahl + (fest ? QStringLiteral("<1") : QStringLiteral("<0"));
    };
    QString s;
    s += QStringLiteral("Form=%1\n").arg(form);
    s += QStringLiteral("Abm1=%1\n").arg(zahlFuerDatei(abm1, wb::ZugAbm1));
    s += QStringLiteral("Abm2=%1\n").arg(zahlFuerDatei(abm2, wb::ZugAbm2));
    s += QStringLiteral("Laenge=%1\n").arg(zahlFuerDatei(laenge, wb::ZugLaenge));
    // The stored pair is written, not the result of wirksameHoehe, so a number that is not in
    // force survives saving together with its flag.
    s += QStringLiteral("Hoehe=%1\n").arg(mitFlag(hoeheWert, hoeheGesetzt, wb::ZugHoehe));
    s += QStringLiteral("Umlenkungen=%1\n").arg(mitFlag(umlenkungenWert, umlenkungenGesetzt, wb::ZugUmlenkungen));
    return s;
}

int BaseZug::formAusDatei(int f)
{
    // Ein Zug ist rund, quadratisch, rechteckig oder oval; eine andere Form
    // aus einer Datei gaebe keinen Querschnitt (NaN), also rechteckig.
    return (f < 0 || f > 3) ? 2 : f;
}

void BaseZug::lesen(const QMap<QString, QString> &werte)
{
    // Fehlende oder unlesbare Werte ergeben 0, Flags false.
    form = formAusDatei(Schluessel::ganzzahl(werte, QStringLiteral("Form")));
    // Numbers are taken over even when out of range; judging them is left to pruefen. Just the
    // shape is corrected while reading.
    abm1 = Schluessel::zahl(werte, QStringLiteral("Abm1"));
    abm2 = Schluessel::zahl(werte, QStringLiteral("Abm2"));
    laenge = Schluessel::zahl(werte, QStringLiteral("Laenge"));
    const WertMitFlag hoehe = Schluessel::paar(werte, QStringLiteral("Hoehe"));
    // Number and flag are assigned directly, because setWirksameHoehe would set the flag on every
    // changed number.
    hoeheWert = hoehe.wert;
    hoeheGesetzt = hoehe.fest;
    const WertMitFlag umlenkung = Schluessel::paar(werte, QStringLiteral("Umlenkungen"));
    umlenkungenWert = umlenkung.wert;
    umlenkungenGesetzt = umlenkung.fest;
}
