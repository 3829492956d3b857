/*
 * Connects the input page with the oven record of the project. Inputs are written straight into
 * the record, without a copy or a confirming step; berechnen() then checks the record, calculates
 * if it is free of errors and puts the results back into the fields. showDaten() goes the other
 * way and fills the page from the record, while artAnzeigen() swaps the controls that differ
 * between storage and pizza oven. The pair rbEingeben/rbBerechnen decides whether storage mass,
 * vault thickness and baking area are typed in or derived.
 */
#include "ofen/wgtbackofen.h"

#include "abgasanlage/katalogmodell.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofenrechnung/berechnungfst.h"

#include <QHideEvent>
#include <QKeyEvent>

namespace {

// Returns a reference, not a copy: an assignment through it changes the project at once.
Backofen &backofen()
{
    return Projekt::instanz()->backofen;
}

// Schnellverfahren der Zuege mit gleichbleibendem Querschnitt (Aztat)
void backofenZuegeEinstellen()
{
    // Called by showDaten(), so merely showing the page already sets these two values in the
    // project.
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    if (nhf.ArtDerBerechnung != Nachheizflaeche::Vereinfacht)
        nhf.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    nhf.KonstanterZugQuer = true;
}

} // namespace

wgtBackofen::wgtBackofen(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    Q_INIT_RESOURCE(ofen);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    csbLambda->setToolTip(labelLambda->toolTip());
    rbSpeicher->setMinimumWidth(rbBerechnen->sizeHint().width());
    // All twelve fields share one slot, which tells them apart by sender(). A new field needs an
    // entry here and a branch in slotWertChanged().
    for (combospinWgt *f : {csbBreite, csbTiefe, csbGewoelbeHoehe, csbSeitenwandHoehe, csbBackraumTemp, csbAbbrandzeit,
                            csbLambda, csbTuerHoehe, csbTuerBreite, csbSpeichermasse, csbGewDicke, csbBackflaeche})
        connect(f, &combospinWgt::wertChanged, this, &wgtBackofen::slotWertChanged);

    // Grenzen der Eingaben wie die Pruefung des Backofens
    csbAbbrandzeit->setBereich(wb::bereich(wb::BoAbbrandzeit));
    csbBackraumTemp->setBereich(wb::bereich(wb::BoBackraumTemp));
    csbLambda->setBereich(wb::bereich(wb::BoLambda));
    csbBreite->setBereich(wb::bereich(wb::BoBreite));
    csbTiefe->setBereich(wb::bereich(wb::BoTiefe));
    csbSpeichermasse->setBereich(wb::bereich(wb::BoSpeichermasse));
    csbGewDicke->setBereich(wb::bereich(wb::BoGewoelbeDicke));
    csbBackflaeche->setBereich(wb::bereich(wb::BoBackFlaeche));
    csbSeitenwandHoehe->setBereich(wb::bereich(wb::BoSeitenwandHoehe));
    csbGewoelbeHoehe->setBereich(wb::bereich(wb::BoGewoelbeHoehe));
    // The door limits are looked up by record and field name. The compiler does not notice a
    // misspelt name here, unlike with the wb constants above.
    csbTuerHoehe->setBereich(QStringLiteral("Backofen"), QStringLiteral("TuerHoehe"));
    csbTuerBreite->setBereich(QStringLiteral("Backofen"), QStringLiteral("TuerBreite"));
}

// Setting the radio buttons can already run their toggled handlers and with them berechnen(). That
// does no harm to the order of the steps, as berechnen() reads the record and not the fields. The
// call at the end is still needed, because toggled stays silent when the right button was checked
// before.
void wgtBackofen::showDaten()
{
    Backofen &b = backofen();
    // 1.
    backofenZuegeEinstellen();
    // 2.
    artAnzeigen();
    // 3.
    // eine Form, die die Liste nicht kennt, steht rot in einer Zusatzzeile
    Katalogmodell::gespeichertZeigen(cbFormFlaeche, b.FormFlaeche, tr("Form %1").arg(b.FormFlaeche),
                                     tr("nicht vorgesehen"));
    // 4.
    csbBreite->setWert(b.Breite);
    csbTiefe->setWert(b.Tiefe);
    csbGewoelbeHoehe->setWert(b.GewoelbeHoehe);
    csbSeitenwandHoehe->setWert(b.SeitenwandHoehe);
    csbBackraumTemp->setWert(b.BackraumTemp);
    csbAbbrandzeit->setWert(b.Abbrandzeit);
    csbLambda->setWert(b.Lambda);
    // 5.
    const QString zeile = QStringLiteral("\n");
    tlAufbauFlaeche->setText(aufbauText(b.AufbauFlaeche, zeile));
    tlAufbauGewoelbe->setText(aufbauText(b.AufbauGewoelbe, zeile));
    tlAufbauStirn->setText(b.aufbauStirnText());
    // Die Stirnwand zaehlt nur beim rechteckigen Backraum.
    const bool rechteckig = b.FormFlaeche == 0;
    labelStirn->setVisible(rechteckig);
    pbAufbauStirn->setVisible(rechteckig);
    tlAufbauStirn->setVisible(rechteckig);
    // 6.
    csbTuerHoehe->setWert(b.TuerHoehe);
    csbTuerBreite->setWert(b.TuerBreite);
    // 7.
    if (b.FreieEingabe)
        rbEingeben->setChecked(true);
    else
        rbBerechnen->setChecked(true);
    // 8.
    berechnen();
}

// Art 1 is the pizza oven, every other value the storage oven. If setChecked() changes the button,
// its toggled handler calls this method a second time; the nested call finds the button already
// checked, so no further signal comes and the recursion ends there.
void wgtBackofen::artAnzeigen()
{
    const bool pizza = backofen().Art == 1;
    if (pizza)
        rbPizza->setChecked(true);
    else
        rbSpeicher->setChecked(true);
    chbDaemmung->setVisible(!pizza);
    tlBackflaeche->setVisible(pizza);
    csbBackflaeche->setVisible(pizza);
    // The thickness of a pizza oven vault is offered with other proposals and a finer step (0.1
    // instead of 0.5), so both must change together with the kind.
    csbGewDicke->setComboWerte(pizza ? QStringLiteral("4:12:0.5") : QStringLiteral("10:30:1"));
    csbGewDicke->setSpinStep(pizza ? 0.1 : 0.5);
    tlAbbrandzeit->setVisible(!pizza);
    csbAbbrandzeit->setVisible(!pizza);
    tlBackraumTemp->setVisible(pizza);
    csbBackraumTemp->setVisible(pizza);
    (pizza ? rbPizza : rbSpeicher)->setFocus(Qt::OtherFocusReason);
}

// Works on the record alone; the fields are only refreshed at the end. pruefen() returns true on
// an error and must come first, because the message below is put together from fehlerText.
void wgtBackofen::berechnen()
{
    Backofen &b = backofen();
    // Erst pruefen, wie die Rechnung es tut: fehlt eine Eingabe oder ist eine
    // unmoeglich, sagt die Seite welche und rechnet nichts daraus (die
    // Speichermasse bleibt, wie sie war; einen Durchsatz gibt es nicht).
    // Ebenso mit einem Wert der Datei, den der Backofen nicht nehmen konnte.
    const bool eingabeFehler = b.pruefen();
    const QStringList datei = Berechnung13384::feuerstaetteDateiMeldungen(*Projekt::instanz(), b.fehlerText);
    const bool fehler = eingabeFehler || !datei.isEmpty();
    // Die Meldung steht oben auf der Seite, wo sie auch ein niedriger
    // Bildschirm zeigt; ohne Meldung nimmt sie keinen Platz.
    tlFehler->setText((b.fehlerText + datei.join(QLatin1Char('\n'))).trimmed());
    tlFehler->setVisible(!tlFehler->text().isEmpty());
    if (!fehler)
        berechnungFST.backofenBerechnen();
    // These fields show the record even after an error, that is the values last typed or
    // calculated. Only the throughput depends on an error-free check.
    csbSpeichermasse->setWert(b.Speichermasse);
    csbDurchsatz->setWertWenn(!fehler, b.Durchsatz);
    csbGewDicke->setWert(b.GewoelbeDicke);
    csbBackflaeche->setWert(b.BackFlaeche);
    // Without the blocker a changed check mark would emit toggled, and on_chbDaemmung_toggled()
    // would start berechnen() again from within itself.
    const QSignalBlocker sperre(chbDaemmung);
    chbDaemmung->setChecked(b.mitIsolierung);
}

// Writes the one field that belongs to the sender, then recalculates. An unknown sender changes no
// input and only triggers the calculation.
void wgtBackofen::slotWertChanged(double wert)
{
    Backofen &b = backofen();
    QObject *s = sender();
    if (s == csbBreite) b.Breite = wert;
    else if (s == csbTiefe) b.Tiefe = wert;
    else if (s == csbGewoelbeHoehe) b.GewoelbeHoehe = wert;
    else if (s == csbSeitenwandHoehe) b.SeitenwandHoehe = wert;
    else if (s == csbBackraumTemp) b.BackraumTemp = wert;
    else if (s == csbAbbrandzeit) b.Abbrandzeit = wert;
    else if (s == csbLambda) b.Lambda = wert;
    else if (s == csbTuerHoehe) b.TuerHoehe = wert;
    else if (s == csbTuerBreite) b.TuerBreite = wert;
    else if (s == csbSpeichermasse) b.Speichermasse = wert;
    else if (s == csbGewDicke) b.GewoelbeDicke = wert;
    else if (s == csbBackflaeche) b.BackFlaeche = wert;
    berechnen();
}

// activated comes only from a choice by the user, so filling the list in showDaten() does not
// write the form back. Index 0 is the rectangular baking chamber, the only one with a front wall
// of its own.
void wgtBackofen::on_cbFormFlaeche_activated(int index)
{
    backofen().FormFlaeche = index;
    const bool rechteckig = index == 0;
    labelStirn->setVisible(rechteckig);
    pbAufbauStirn->setVisible(rechteckig);
    tlAufbauStirn->setVisible(rechteckig);
    berechnen();
}

// toggled also reaches the button that loses its check mark. Returning on false makes sure one
// switch is handled once, by the newly checked button.
void wgtBackofen::on_rbSpeicher_toggled(bool an)
{
    if (!an)
        return;
    backofen().Art = 0;
    artAnzeigen();
    berechnen();
}

void wgtBackofen::on_rbPizza_toggled(bool an)
{
    if (!an)
        return;
    backofen().Art = 1;
    artAnzeigen();
    berechnen();
}

// Does not calculate, since nothing has changed yet; the first edited value does that through
// slotWertChanged().
void wgtBackofen::on_rbEingeben_toggled(bool an)
{
    if (!an)
        return;
    // Die zuletzt ermittelten Werte bleiben als Startwerte der Eingabe.
    backofen().FreieEingabe = true;
    csbSpeichermasse->enable();
    csbGewDicke->enable();
    csbBackflaeche->enable();
    chbDaemmung->setEnabled(true);
    groupBoxAufbau->hide();
}

void wgtBackofen::on_rbBerechnen_toggled(bool an)
{
    if (!an)
        return;
    backofen().FreieEingabe = false;
    csbSpeichermasse->disable();
    csbGewDicke->disable();
    csbBackflaeche->disable();
    chbDaemmung->setEnabled(false);
    groupBoxAufbau->show();
    // Needed at once: the three locked values now have to come from geometry and layers again, not
    // from what was typed before.
    berechnen();
}

void wgtBackofen::on_chbDaemmung_toggled(bool an)
{
    backofen().mitIsolierung = an;
    berechnen();
}

// Returning early on false leaves text and results as they are; only an accepted edit refreshes
// them.
void wgtBackofen::on_pbAufbauFlaeche_clicked()
{
    Backofen &b = backofen();
    if (!SeitenDialog::schichtenBearbeiten(11, &b.AufbauFlaeche))
        return;
    tlAufbauFlaeche->setText(aufbauText(b.AufbauFlaeche, QStringLiteral("\n")));
    berechnen();
}

void wgtBackofen::on_pbAufbauGewoelbe_clicked()
{
    Backofen &b = backofen();
    if (!SeitenDialog::schichtenBearbeiten(12, &b.AufbauGewoelbe))
        return;
    tlAufbauGewoelbe->setText(aufbauText(b.AufbauGewoelbe, QStringLiteral("\n")));
    // A front wall without layers of its own follows the vault, so its text may change with this
    // edit too.
    tlAufbauStirn->setText(b.aufbauStirnText());
    berechnen();
}

void wgtBackofen::on_pbAufbauStirn_clicked()
{
    Backofen &b = backofen();
    // Leer heisst "wie Gewoelbe": bearbeitet wird dann eine Kopie davon.
    QString kopie = b.AufbauStirn.isEmpty() ? b.AufbauGewoelbe : b.AufbauStirn;
    if (!SeitenDialog::schichtenBearbeiten(12, &kopie))
        return;
    // Layers equal to those of the vault are stored as empty, which keeps the link. With vault "A"
    // and an edited copy "A" the record gets an empty text; if the vault later becomes "B", the
    // front wall counts as "B" as well. Only a differing copy is kept as the wall's own.
    b.AufbauStirn = kopie == b.AufbauGewoelbe ? QString() : kopie;
    tlAufbauStirn->setText(b.aufbauStirnText());
    berechnen();
}

// showDaten() has to follow retranslateUi(), because layer texts, messages and the row for an
// unknown form are made in code and would otherwise keep the old language.
void wgtBackofen::languageChange()
{
    retranslateUi(this);
    showDaten();
}

void wgtBackofen::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

// Reports the state when the program itself hides the page: 0 with an error, 1 without.
// Spontaneous events come from the window system, for example on minimizing, and report nothing.
void wgtBackofen::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        emit statusChanged(1, backofen().pruefen() ? 0 : 1);
    QWidget::hideEvent(e);
}
