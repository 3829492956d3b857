/*
 * Edits the flue system and the insulation flag of the diagram method and shows the results. Input
 * goes straight into the project, and berechnen() then runs the calculation and reads the results
 * back from there.
 */
#include "zuege/wgtzuegediagramm.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "zuege/zuganzeige.h"

wgtZuegeDiagramm::wgtZuegeDiagramm(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
}

void wgtZuegeDiagramm::languageChange()
{
    retranslateUi(this);
}

void wgtZuegeDiagramm::showDaten()
{
    const Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // Changing a button here runs its toggled slot, which writes the same value back and
    // calculates once already.
    rbSystem0->setChecked(nhf.Zugsystem == 0);
    rbSystem1->setChecked(nhf.Zugsystem == 1);
    checkBoxDaemmung->setChecked(nhf.DaemmungLuftheizkammer);
    berechnen();
    if (rbSystem0->isChecked())
        rbSystem0->setFocus();
    else
        rbSystem1->setFocus();
    if (global)
        global->hilfeSeite = QStringLiteral("zuege_diagramm.html");
}

void wgtZuegeDiagramm::berechnen()
{
    // On failure the result fields keep their previous contents.
    if (!zuegeRechnenOderFehlerZeigen(this))
        return;
    const Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    csbLzmax->setWert(nhf.lzMax);
    csbAzmin->setWert(nhf.azMin);
    csbAzmax->setWert(nhf.azMax);
    csbBypass->setWert(nhf.bypass);
    csbDpZuege->setWert(nhf.dpZuege);
    csbSpecQuer->setWert(nhf.querschnittProMassenstrom);
    // Zugsystem counts from 0 but is shown from 1, so the value 1 reads "Zugsystem 2".
    labelErg->setText(tr("Ergebnisse bei Zugsystem %1").arg(nhf.Zugsystem + 1));
    // Ausserhalb der Diagramme: die Werte oben sind extrapoliert.
    labelBereich->setText(nhf.hinweise);
    labelBereich->setVisible(!nhf.hinweise.isEmpty());
}

void wgtZuegeDiagramm::on_rbSystem0_toggled(bool on)
{
    if (!on)
        return;
    Projekt::instanz()->nachheizflaeche.Zugsystem = 0;
    berechnen();
}

void wgtZuegeDiagramm::on_rbSystem1_toggled(bool on)
{
    if (!on)
        return;
    Projekt::instanz()->nachheizflaeche.Zugsystem = 1;
    berechnen();
}

void wgtZuegeDiagramm::on_checkBoxDaemmung_clicked(bool c)
{
    // Connected to clicked(), so presetting the box in showDaten() does not come through here.
    Projekt::instanz()->nachheizflaeche.DaemmungLuftheizkammer = c;
    berechnen();
}
