#include "datensaetze/heizgasrohr.h"

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"
#include "datensaetze/warmluftofendaten.h"

#include <QPair>
#include <QVector>

using namespace Schluessel;

namespace {



// Katalogeintrag 120 der Einzelwiderstaende, n-mal
EinzelWiderstaende widerstaende120(int n)
{
    EinzelWiderstaende e;
    for (int i = 0; i < n; ++i)
        e.append(WiderstandKatalog::instanz()->widerstand(120));
    return e;
}

// Unterschiedlich, wenn nicht genau gleich; NaN ist immer unterschiedlich.
bool verschieden(double a, double b)
{
    return !(a == b);
}

} // namespace

Heizgasrohr::Heizgasrohr()
    : form(0), abm1(0.0), abm2(0.0), laenge(0.0), hoehe(0.0), rauhigkeit(0.001),
      vorhanden(true), waermeleistung(0.0), pG(0.0), pE(0.0), pH(0.0), pR(0.0),
      pFV(0.0), waermeBerechnet(false), druckBerechnet(false)
{
}

Heizgasrohr Heizgasrohr::vorgabeKurz()
{
    Heizgasrohr r;
    r.abm1 = 0.18;
    r.laenge = 0.8;
    r.hoehe = 0.0;
    r.aufbau = QStringLiteral("Stahl:2:15");
    r.widerstaende = widerstaende120(2);
    return r;
}

Heizgasrohr Heizgasrohr::vorgabeZweitesRohr()
{
    Heizgasrohr r;
    r.abm1 = 0.18;
    r.laenge = 0.5;
    r.hoehe = 0.2;
    r.aufbau = QStringLiteral("Stahl:2:15");
    r.widerstaende = widerstaende120(1);
    return r;
}

Heizgasrohr Heizgasrohr::vorgabeLang()
{
    Heizgasrohr r;
    r.abm1 = 0.18;
    r.laenge = 2.1;
    r.hoehe = 1.8;
    r.aufbau = QStringLiteral("Edelstahl:2:20");
    r.widerstaende = widerstaende120(1);
    return r;
}

QString Heizgasrohr::schreiben() const
{
    QString s;
    s += QStringLiteral("HgrForm=%1\n").arg(form);
    s += QStringLiteral("HgrAbm1=%1\n").arg(zahlText(abm1));
    s += QStringLiteral("HgrAbm2=%1\n").arg(zahlText(abm2));
    s += QStringLiteral("HgrLaenge=%1\n").arg(zahlText(laenge));
    s += QStringLiteral("HgrHoehe=%1\n").arg(zahlText(hoehe));
    s += QStringLiteral("HgrAufbau1=%1\n").arg(Schluessel::textZeile(aufbau));
    s += QStringLiteral("HgrRauhigkeit=%1\n").arg(zahlText(rauhigkeit));
    s += QStringLiteral("HgrVorhanden=%1\n").arg(vorhanden ? 1 : 0);
    s += widerstaende.schreiben();
    return s;
}

void Heizgasrohr::lesen(const QStringList &zeilen)
{
    lesenWerte(tabelle(zeilen));
}

void Heizgasrohr::lesenWerte(const QMap<QString, QString> &werte)
{
    form = ganzzahl(werte, "HgrForm");
    abm1 = zahl(werte, "HgrAbm1");
    abm2 = zahl(werte, "HgrAbm2");
    laenge = zahl(werte, "HgrLaenge");
    hoehe = zahl(werte, "HgrHoehe");
    // Der neue Schluessel gilt auch leer; sonst der alte mit den alten
    // Baustoffnummern.
    if (werte.contains(QStringLiteral("HgrAufbau1")))
        aufbau = Schluessel::demaskiert(text(werte, "HgrAufbau1"));
    else
        aufbau = AufbauAlt2Neu(text(werte, "HgrAufbau"));
    // fehlt der Schluessel: 0.001
    rauhigkeit = werte.contains(QStringLiteral("HgrRauhigkeit"))
            ? zahl(werte, "HgrRauhigkeit") : 0.001;
    if (werte.contains(QStringLiteral("HgrWiderstaende"))) {
        // alte Dateien: nur die Katalognummern, "#"-getrennt
        widerstaende.clear();
        const QStringList nummern = text(werte, "HgrWiderstaende")
                .split(QLatin1Char('#'), Qt::SkipEmptyParts);
        for (const QString &nr : nummern) {
            if (widerstaende.size() >= EinzelWiderstaende::maxAnzahl)
                break;
            widerstaende.append(WiderstandKatalog::instanz()->widerstand(ganzzahlAusText(nr)));
        }
    } else {
        widerstaende.lesen(werte);
    }
    // fehlt der Schluessel, ist das Rohr nicht vorhanden
    vorhanden = flag(werte, "HgrVorhanden");
}

bool Heizgasrohr::pruefen()
{
    fehlerText.clear();
    if (!vorhanden)
        return false;
    bool fehler = false;
    if (hoehe > laenge) {
        fehlerText += tr("Die Höhe des Heizgasrohrs kann nicht größer als die Länge sein.\n");
        fehler = true;
    }
    if (abm1 == 0.0) {
        fehlerText += tr("Der Durchmesser des Heizgasrohrs fehlt.\n");
        fehler = true;
    } else {
        fehler = !wb::pruefen(wb::HgrAbm1, abm1, fehlerText) || fehler;
    }
    // Die zweite Weite nur, wo die Form sie braucht (rechteckig, oval).
    if (form == 2 || form == 3)
        fehler = !wb::pruefen(wb::HgrAbm2, abm2, fehlerText) || fehler;
    fehler = !wb::pruefen(wb::HgrLaenge, laenge, fehlerText) || fehler;
    fehler = !wb::pruefen(wb::HgrHoehe, hoehe, fehlerText) || fehler;
    return fehler;
}

bool Heizgasrohr::operator!=(const Heizgasrohr &r) const
{
    if (vorhanden != r.vorhanden)
        return true;
    if (!vorhanden)
        return false;
    // Form, zweite Abmessung und Rauhigkeit gehoeren mit zur Eingabe; die
    // zweite Abmessung zaehlt nur, wo die Form sie braucht (rechteckig, oval).
    const bool mitAbm2 = form == 2 || form == 3;
    return form != r.form
            || verschieden(abm1, r.abm1)
            || (mitAbm2 && verschieden(abm2, r.abm2))
            || verschieden(laenge, r.laenge)
            || verschieden(hoehe, r.hoehe)
            || verschieden(rauhigkeit, r.rauhigkeit)
            || aufbau != r.aufbau
            || widerstaende != r.widerstaende;
}

// ---------------------------------------------------------------------------
// Platzhalter der Ausdrucke
// ---------------------------------------------------------------------------

namespace {

// Jeder kuerzeste Block von auf bis zu (Marken eingeschlossen) im
// urspruenglichen Text wird durch ersatz ersetzt.
void alleBloeckeErsetzen(QString &text, const QString &auf, const QString &zu, const QString &ersatz)
{
    QVector<QPair<int, int>> bloecke;
    int von = 0, anfang = 0, laenge = 0;
    while (Vorlage::findeBlock(text, auf, zu, Vorlage::Paarweise, von, &anfang, &laenge)) {
        bloecke.append(qMakePair(anfang, laenge));
        von = anfang + laenge;
    }
    for (int i = bloecke.size() - 1; i >= 0; --i)
        text.replace(bloecke.at(i).first, bloecke.at(i).second, ersatz);
}

// Erster kuerzester Block (mit Marken); leer, wenn es keinen gibt.
QString ersterBlock(const QString &text, const QString &auf, const QString &zu)
{
    int anfang = 0, laenge = 0;
    if (!Vorlage::findeBlock(text, auf, zu, Vorlage::Paarweise, 0, &anfang, &laenge))
        return QString();
    return text.mid(anfang, laenge);
}

const QString ifHeizgasrohr = QStringLiteral("%IfHeizgasrohr%");
const QString endIfHeizgasrohr = QStringLiteral("%EndIfHeizgasrohr%");

// Schritte 2 bis 4 beider Rohrblock-Fueller; nummer2 ist die Nummer, die
// das zweite Rohr im Ausdruck traegt.
void rohrBloeckeFuellen(QString &text, const QString &nummer2)
{
    const QString muster = ersterBlock(text, ifHeizgasrohr, endIfHeizgasrohr);
    if (muster.isEmpty())
        return;
    const Projekt *p = Projekt::instanz();
    QString ersatz;
    if (p->heizgasrohr1.vorhanden) {
        QString kopie = muster;
        Vorlage::wertSetzen(kopie, QStringLiteral("%HgrNr%"), QStringLiteral("1"));
        p->heizgasrohr1.ersetzePlatzhalter(kopie);
        ersatz += kopie;
    }
    if (p->heizgasrohr2.vorhanden) {
        QString kopie = muster;
        Vorlage::wertSetzen(kopie, QStringLiteral("%HgrNr%"), nummer2);
        p->heizgasrohr2.ersetzePlatzhalter(kopie);
        ersatz += kopie;
    }
    alleBloeckeErsetzen(text, ifHeizgasrohr, endIfHeizgasrohr, ersatz);
}

double feldZahl(const QStringList &felder, int i)
{
    return felder.value(i).toDouble();
}

} // namespace

void Heizgasrohr::ersetzePlatzhalter(QString &text) const
{
    using Vorlage::wertSetzen;
    const QString pruefen = QStringLiteral("%HgrPruefen%");
    if (!vorhanden) {
        Vorlage::blockEntfernen(text, pruefen, pruefen);
        return;
    }
    Vorlage::blockBehalten(text, pruefen);
    wertSetzen(text, QStringLiteral("%HgrAufbau%"), aufbauTextHtml(aufbau, QStringLiteral(" + ")));
    wertSetzen(text, QStringLiteral("%HgrQuer%"), querschnittTextHtml(form, abm1, abm2));
    wertSetzen(text, QStringLiteral("%HgrLaenge%"), zahlTextKomma(laenge, 2, 2));
    wertSetzen(text, QStringLiteral("%HgrHoehe%"), zahlTextKomma(hoehe, 2, 2));
    wertSetzen(text, QStringLiteral("%HgrZeta%"), zahlTextKomma(widerstaende.summeZeta(), 0, 2));
    // Eigene Widerstaende tragen Namen des Benutzers: maskiert in den Bericht.
    const QString liste = widerstaende.text();
    wertSetzen(text, QStringLiteral("%HgrWiderstaende%"),
               liste.isEmpty() ? tr("Keine") : liste.toHtmlEscaped());

    const QString ifTemp = QStringLiteral("%IfHgrTemperaturabgabe%");
    const QString endIfTemp = QStringLiteral("%EndIfHgrTemperaturabgabe%");
    if (waermeBerechnet)
        wertSetzen(text, QStringLiteral("%HgrTempAbgabe%"),
                   zahlTextKomma(gaszustand.t_ein - gaszustand.t_aus, 0, 1));
    else
        Vorlage::blockEntfernen(text, ifTemp, endIfTemp);

    const QString ifDruck = QStringLiteral("%IfHgrFoerderdruck%");
    const QString endIfDruck = QStringLiteral("%EndIfHgrFoerderdruck%");
    if (druckBerechnet)
        wertSetzen(text, QStringLiteral("%HgrDp%"), zahlTextKomma(pFV, 2, 2));
    else
        Vorlage::blockEntfernen(text, ifDruck, endIfDruck);
}

QString Heizgasrohr::ersetzeWaermePlatzhalter(const QString &vorlage) const
{
    using Vorlage::wertSetzen;
    if (!vorhanden)
        return QString();
    // "Flaeche*k*Leistung*alpha_a*Schichten"
    const QStringList felder = ergebnisText.split(QLatin1Char('*'));
    QString ergebnis;

    QString block = ersterBlock(vorlage, QStringLiteral("%HGR%"), QStringLiteral("%HGR%"));
    if (!block.isEmpty()) {
        const Gaszustand &g = gaszustand;
        wertSetzen(block, QStringLiteral("%QGesamt%"), zahlTextKomma(waermeleistung, 0, 1));
        wertSetzen(block, QStringLiteral("%wdk%"), zahlTextKomma(feldZahl(felder, 1), 1, 2));
        wertSetzen(block, QStringLiteral("%alpha_a%"), zahlTextKomma(feldZahl(felder, 3), 1, 2));
        wertSetzen(block, QStringLiteral("%tEin%"), zahlTextKomma(g.t_ein, 0, 1));
        wertSetzen(block, QStringLiteral("%t_aus%"), zahlTextKomma(g.t_aus, 0, 1));
        wertSetzen(block, QStringLiteral("%t_mitt%"), zahlTextKomma(g.t_mitt, 0, 1));
        wertSetzen(block, QStringLiteral("%alpha_i%"), zahlTextKomma(g.alpha_i, 1, 2));
        wertSetzen(block, QStringLiteral("%cp_ab%"), zahlTextKomma(g.w_kap, 0, 1));
        wertSetzen(block, QStringLiteral("%w_ab%"), zahlTextKomma(g.w_ab, 1, 3));
        wertSetzen(block, QStringLiteral("%ro_ab%"), zahlTextKomma(g.ro_ab, 1, 3));
        wertSetzen(block, QStringLiteral("%reynolds%"), zahlTextKomma(g.reynolds, 0, 1));
        wertSetzen(block, QStringLiteral("%PG%"), zahlTextKomma(pG, 0, 2));
        wertSetzen(block, QStringLiteral("%PE%"), zahlTextKomma(pE, 0, 2));
        wertSetzen(block, QStringLiteral("%PH%"), zahlTextKomma(pH, 0, 2));
        wertSetzen(block, QStringLiteral("%PR%"), zahlTextKomma(pR, 0, 2));
        wertSetzen(block, QStringLiteral("%PFV%"), zahlTextKomma(pFV, 0, 2));
        ergebnis += block;
    }

    const QString schicht = ersterBlock(vorlage, QStringLiteral("%Schicht%"), QStringLiteral("%Schicht%"));
    if (!schicht.isEmpty()) {
        // "Name:Dicke:Lambda:tInnen:tAussen;..."
        const QStringList zeilen = felder.value(4).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &zeile : zeilen) {
            const QStringList f = zeile.split(QLatin1Char(':'));
            QString kopie = schicht;
            wertSetzen(kopie, QStringLiteral("%Schichtbez%"),
                       f.value(0).toHtmlEscaped() + QStringLiteral("&nbsp;")
                           + zahlTextKomma(feldZahl(f, 1), 0, 1) + QStringLiteral("&nbsp;mm"));
            wertSetzen(kopie, QStringLiteral("%wleit%"), zahlTextKomma(feldZahl(f, 2), 0, 2));
            wertSetzen(kopie, QStringLiteral("%t_innen%"), zahlTextKomma(feldZahl(f, 3), 0, 1));
            wertSetzen(kopie, QStringLiteral("%t_aussen%"), zahlTextKomma(feldZahl(f, 4), 0, 1));
            ergebnis += kopie;
        }
    }
    return ergebnis;
}

void ersetzeHeizgasrohrPlatzhalter(QString &text)
{
    const Projekt *p = Projekt::instanz();
    const Waermeerzeuger &we = p->waermeerzeuger;
    // Abgastemperatur und Foerderdruck des Einsatzes im Betriebsfall 0
    Vorlage::wertSetzen(text, QStringLiteral("%weTabOhne%"), zahlTextKomma(we.Tab[0], 0, 1));
    Vorlage::wertSetzen(text, QStringLiteral("%weDpOhne%"), zahlTextKomma(we.Dp[0], 2, 2));
    rohrBloeckeFuellen(text, we.keinkz ? QString() : QStringLiteral("2"));
}

void ersetzeHeizgasrohrPlatzhalterLang(QString &text)
{
    ersetzeHeizgasrohrPlatzhalter(text);
}

void ersetzeHeizgasrohrPlatzhalterTROL(const WarmluftofenDaten &daten, QString &text)
{
    Projekt::instanz()->waermeerzeuger.ausdruckAlsHeizeinsatz(text);
    rohrBloeckeFuellen(text, QStringLiteral("2"));
    Vorlage::wertSetzen(text, QStringLiteral("%wgkoMab%"), zahlTextKomma(daten.Mab, 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%wgkoTab%"), zahlTextKomma(daten.Tab, 0, 1));
    Vorlage::wertSetzen(text, QStringLiteral("%wgkoDpGesamt%"), zahlTextKomma(daten.DpGesamt, 2, 2));
}
