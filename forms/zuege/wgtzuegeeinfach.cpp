/*
 * Input page of the simplified sizing method, with permitted ranges shown next to the actual
 * values. Each input is written straight into the project; most then call berechnen(), which
 * recalculates, refreshes the limits and selection lists and finally marks values outside their
 * range. The bend counters take a shorter path through zaehlerGeaendert() and update only the
 * pressure losses. showDaten() fills the inputs from the project before it calculates.
 */
#include "zuege/wgtzuegeeinfach.h"

#include <QKeyEvent>
#include <QLabel>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "ofenrechnung/berechnungfst.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "widgets/combospinwgt.h"
#include "widgets/wgtwiderstaende.h"
#include "zuege/zuganzeige.h"

namespace {

// Text "ca. 15.0 x 15.0 cm" der Seitenlaenge eines Quadrats der Flaeche a (cm²)
QString einfachQuadratText(double a)
{
    // The negated comparison also catches NaN, which a test for a <= 0 would let through.
    if (!(a > 0.0) || !std::isfinite(a))
        return QString();
    const QString seite = zahlAnzeige(std::sqrt(a), 'f', 1);
    return wgtZuegeEinfach::tr("ca. %1 x %1 cm").arg(seite);
}

} // namespace

wgtZuegeEinfach::wgtZuegeEinfach(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // The four fields share one slot, which tells them apart by sender().
    for (combospinWgt *f : {csbLztat, csbAztat, csbAzanfangtat, csbAzendetat})
        connect(f, &combospinWgt::wertChanged, this, &wgtZuegeEinfach::slotWertChanged);
    // Sonstige Widerstaende bietet diese Seite nicht an.
    pbWiderstand->hide();
    csbDpWiderstaende->hide();

    // Taken before anything is added, so the outlet temperature lands below the rows of the form
    // and its hint one row further down.
    const int zeile = gridEinfach->rowCount();
    labelTAus = new QLabel(frame);
    labelTAus->setObjectName(QStringLiteral("labelTAus"));
    csbTAus = new combospinWgt(frame);
    csbTAus->setObjectName(QStringLiteral("csbTAus"));
    csbTAus->setEinheit(QStringLiteral("°C"));
    csbTAus->setMaxDecimals(1);
    csbTAus->setReadOnly(true);
    // A pure result field: without focus it is skipped when Enter moves through the page.
    csbTAus->setFocusPolicy(Qt::NoFocus);
    labelTAusHinweis = new QLabel(frame);
    labelTAusHinweis->setObjectName(QStringLiteral("labelTAusHinweis"));
    labelTAusHinweis->setStyleSheet(QStringLiteral("color: red"));
    labelTAusHinweis->setWordWrap(true);
    labelTAusHinweis->hide();
    gridEinfach->addWidget(labelTAus, zeile, 0);
    gridEinfach->addWidget(csbTAus, zeile, 1);
    // The hint spans all columns so that long text can wrap.
    gridEinfach->addWidget(labelTAusHinweis, zeile + 1, 0, 1, gridEinfach->columnCount());
    austrittTexte();
}

// This label is created in code and unknown to retranslateUi(), so the constructor and
// languageChange() both set its text here.
void wgtZuegeEinfach::austrittTexte()
{
    labelTAus->setText(tr("Heizgastemperatur bei Zugaustritt"));
}

void wgtZuegeEinfach::languageChange()
{
    retranslateUi(this);
    austrittTexte();
}

QString wgtZuegeEinfach::querschnittListe(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b) || a < 0.0 || b < 0.0)
        return QString();
    // n is the side in tenths of a centimetre, rounded inwards so that no entry leaves the range.
    // For 100 to 110 it runs from 100 to 104, giving the areas 100, 102, 104, 106 and 108. A
    // narrow range such as 100.5 to 101 contains no step and gives an empty list.
    const int von = int(std::ceil(10.0 * std::sqrt(a)));
    const int bis = int(std::floor(10.0 * std::sqrt(b)));
    QStringList eintraege;
    // The second condition caps the list at 2000 entries, should the calculation deliver a huge
    // upper limit.
    for (int n = von; n <= bis && n - von < 2000; ++n) {
        const double flaeche = n * n / 100.0;
        const QString seite = zahlAnzeige(n / 10.0, 'f', 1);
        eintraege << QStringLiteral("%1 (ca. %2x%2 cm)").arg(QString::number(flaeche, 'f', 0), seite);
    }
    return eintraege.join(QLatin1Char(';'));
}

void wgtZuegeEinfach::setzeQuerschnittListe(combospinWgt *feld, double a, double b)
{
    feld->setComboWerte(querschnittListe(a, b));
}

void wgtZuegeEinfach::showDaten()
{
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    // Both buttons are set from the same flag, and the stack page must follow it as well, because
    // the clicked slots do not run here.
    rbKonstant->setChecked(nhf.KonstanterZugQuer);
    rbAbnehmend->setChecked(!nhf.KonstanterZugQuer);
    stackedWidgetQuer->setCurrentWidget(nhf.KonstanterZugQuer ? pageKonstant : pageAbnehmend);
    // Distance and construction type come from methods that determine them, so the boxes may show
    // something other than the stored field.
    cbAbstand->setCurrentIndex(nhf.abstandZurVerkleidungErmitteln());
    cbAnteil->setCurrentIndex(nhf.AnteilWabOberflaeche);
    cbBauart->setCurrentIndex(nhf.bauartErmitteln());
    csbLztat->setWert(nhf.gesamtLaenge());
    csbAztat->setWert(nhf.Aztat);
    csbAzanfangtat->setWert(nhf.Azanfang);
    csbAzendetat->setWert(nhf.Azende);
    zugUmlenkungenZeigen(this, nhf);
    // For a Grundofen with AuswahlFeuerraum 0 the construction type is only displayed and cannot
    // be chosen.
    cbBauart->setEnabled(!(p->typ == Projekt::TypGrundofen && p->grundofen.AuswahlFeuerraum == 0));
    berechnen();
    cbAnteil->setFocus();
    if (global)
        global->hilfeSeite = QStringLiteral("zuege_vereinfacht.html");
}

void wgtZuegeEinfach::berechnen()
{
    // After a failed calculation nothing below is refreshed, including the markings.
    if (!zuegeRechnenOderFehlerZeigen(this))
        return;
    const Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    csbTEin->setWert(nhf.tEin);
    csbFaktor->setWert(nhf.faktor);
    csbLzmin->setWert(nhf.lzMin);
    csbLzmax->setWert(nhf.lzMax);
    // Lower limit, upper limit and step, joined by colons; the step is 0.1.
    csbLztat->setComboWerte(QStringLiteral("%1:%2:%3")
                                .arg(zahlAnzeige(nhf.lzMin, 'f', 1), zahlAnzeige(nhf.lzMax, 'f', 1),
                                     QStringLiteral("0.1")));
    labelAztat->setText(einfachQuadratText(nhf.Aztat));
    csbAzmin->setWert(nhf.azMin);
    csbAzmax->setWert(nhf.azMax);
    setzeQuerschnittListe(csbAztat, nhf.azMin, nhf.azMax);
    csbAzanfangmax->setWert(nhf.azAnfangMax);
    csbAzendemin->setWert(nhf.azEndeMin);
    // Only the top 5 percent below the maximum are offered for the first flue: with a maximum of
    // 400 the list covers 380 to 400, which means sides of 19.5 to 20.0 cm. The last flue gets the
    // 5 percent above its minimum in the same way.
    setzeQuerschnittListe(csbAzanfangtat, 0.95 * nhf.azAnfangMax, nhf.azAnfangMax);
    labelAzanfangtat->setText(einfachQuadratText(nhf.Azanfang));
    setzeQuerschnittListe(csbAzendetat, nhf.azEndeMin, 1.05 * nhf.azEndeMin);
    labelAzendetat->setText(einfachQuadratText(nhf.Azende));
    csbDpWiderstaende->setWert(nhf.druckverlustEinzelwiderstaende);
    zugWiderstaendeZeigen(this, nhf);
    csbTAus->setWert(nhf.tAus);
    labelTAusHinweis->setText(nhf.hinweise);
    labelTAusHinweis->setVisible(!nhf.hinweise.isEmpty());
    // Comes last because it compares the inputs with the limits just calculated.
    bereicheMarkieren();
}

void wgtZuegeEinfach::bereicheMarkieren()
{
    // Wie in der Fehlerliste der Ergebnisseite: eine tatsaechliche Laenge
    // oder ein Querschnitt ausserhalb des gezeigten Bereichs ist rot, der
    // Tooltip sagt warum (gleiche Rundung wie die Rechnung).
    const Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // The limits themselves count as inside. Lengths are compared to 2 decimals, cross sections to
    // whole cm².
    const auto ausserhalb = [](double x, double min, double max, int stellen) {
        return vergleicheGerundet(x, min, stellen) < 0 || vergleicheGerundet(x, max, stellen) > 0;
    };
    const QString laenge = tr("Die tatsächliche Zuglänge liegt nicht im erlaubten Bereich (%1 bis %2 m).")
                               .arg(zahlTextKomma(nhf.lzMin, 0, 2), zahlTextKomma(nhf.lzMax, 0, 2));
    // Each field is given its hint on every run, with an empty text when nothing is wrong, so an
    // old marking does not outlive a correction.
    csbLztat->setHinweis(ausserhalb(nhf.gesamtLaenge(), nhf.lzMin, nhf.lzMax, 2) ? laenge : QString());
    // The placeholders stay open here, because the text is filled with different limits for
    // constant and for decreasing cross sections.
    const QString querschnitt = tr("Der tatsächliche Zugquerschnitt liegt nicht im erlaubten Bereich (%1 bis %2 cm²).");
    csbAztat->setHinweis(nhf.KonstanterZugQuer && ausserhalb(nhf.Aztat, nhf.azMin, nhf.azMax, 0)
                             ? querschnitt.arg(zahlTextKomma(nhf.azMin, 0, 0), zahlTextKomma(nhf.azMax, 0, 0))
                             : QString());
    // First and last flue share one range, from the minimum of the last to the maximum of the
    // first.
    const QString abnehmend = querschnitt.arg(zahlTextKomma(nhf.azEndeMin, 0, 0), zahlTextKomma(nhf.azAnfangMax, 0, 0));
    const bool umgekehrt = vergleicheGerundet(nhf.Azende, nhf.Azanfang, 0) > 0;
    const QString umgekehrtText = tr("Der Querschnitt des letzten Zuges ist größer als der des ersten.");
    csbAzanfangtat->setHinweis(
        !nhf.KonstanterZugQuer && ausserhalb(nhf.Azanfang, nhf.azEndeMin, nhf.azAnfangMax, 0) ? abnehmend : QString());
    // The field holds one hint, and a value outside the range takes precedence over the wrong
    // order of first and last flue. With a constant cross section neither applies.
    QString ende;
    if (!nhf.KonstanterZugQuer && ausserhalb(nhf.Azende, nhf.azEndeMin, nhf.azAnfangMax, 0))
        ende = abnehmend;
    else if (!nhf.KonstanterZugQuer && umgekehrt)
        ende = umgekehrtText;
    csbAzendetat->setHinweis(ende);
}

void wgtZuegeEinfach::slotWertChanged(double d)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // sender() is only valid while a signal is being delivered. A direct call would store nothing
    // and merely recalculate.
    QObject *s = sender();
    if (s == csbLztat)
        nhf.GesamtLaenge = d;
    else if (s == csbAztat)
        nhf.Aztat = d;
    else if (s == csbAzanfangtat)
        nhf.Azanfang = d;
    else if (s == csbAzendetat)
        nhf.Azende = d;
    berechnen();
}

void wgtZuegeEinfach::on_rbKonstant_clicked(bool c)
{
    Projekt::instanz()->nachheizflaeche.KonstanterZugQuer = c;
    stackedWidgetQuer->setCurrentWidget(c ? pageKonstant : pageAbnehmend);
    berechnen();
}

void wgtZuegeEinfach::on_rbAbnehmend_clicked(bool c)
{
    Projekt::instanz()->nachheizflaeche.KonstanterZugQuer = !c;
    // c refers to this button, so both the flag and the page are the reverse of
    // on_rbKonstant_clicked().
    stackedWidgetQuer->setCurrentWidget(c ? pageAbnehmend : pageKonstant);
    berechnen();
}

void wgtZuegeEinfach::on_cbAnteil_activated(int i)
{
    // activated() fires only on a choice by the user. Presetting the boxes in showDaten()
    // therefore does not write the determined values into the project.
    Projekt::instanz()->nachheizflaeche.AnteilWabOberflaeche = i;
    berechnen();
}

void wgtZuegeEinfach::on_cbAbstand_activated(int i)
{
    Projekt::instanz()->nachheizflaeche.AbstandZurVerkleidung = i;
    berechnen();
}

void wgtZuegeEinfach::on_cbBauart_activated(int i)
{
    Projekt::instanz()->nachheizflaeche.Bauart = i;
    berechnen();
}

// Stores a changed bend count and shows its new pressure loss. anzahl and verlust are references
// into the project: verlust is read only after zugWiderstand() has run, and passed by value it
// would still show the old loss.
void wgtZuegeEinfach::zaehlerGeaendert(int &anzahl, int n, double &verlust, combospinWgt *feld)
{
    if (anzahl == n)
        return;   // Fuellen der Seite mit dem gespeicherten Wert
    anzahl = n;
    // Only the resistances are recalculated here, not the whole page as in berechnen().
    berechnungFST.zugWiderstand();
    feld->setWert(verlust);
}

void wgtZuegeEinfach::on_sb90Knick_valueChanged(int n)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // Counter, loss and result field must belong to the same kind of bend; the three slots below
    // follow the same pattern.
    zaehlerGeaendert(nhf.Anzahl90Knick, n, nhf.druckverlust90Knick, csbDp90Knick);
}

void wgtZuegeEinfach::on_sb90Umlenkung_valueChanged(int n)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    zaehlerGeaendert(nhf.Anzahl90Umlenkung, n, nhf.druckverlust90Umlenkung, csbDp90Umlenkung);
}

void wgtZuegeEinfach::on_sb180Wende_valueChanged(int n)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    zaehlerGeaendert(nhf.Anzahl180Wende, n, nhf.druckverlust180Wende, csbDp180Wende);
}

void wgtZuegeEinfach::on_sbTStueck_valueChanged(int n)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    zaehlerGeaendert(nhf.AnzahlTStueck, n, nhf.druckverlustTStueck, csbDpTStueck);
}

void wgtZuegeEinfach::on_pbWiderstand_clicked()
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    zeigeWiderstaendeDialog(0, &nhf.einzelWiderstaende, false, nullptr);
    berechnungFST.zugWiderstand();
    csbDpWiderstaende->setWert(nhf.druckverlustEinzelwiderstaende);
}

void wgtZuegeEinfach::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Same key handling as on the surrounding page: Enter goes forward, Shift+Enter back.
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
