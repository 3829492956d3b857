// Seitenaktionen nach dem Stand des Projekts; Abschnitte anlegen und
// loeschen.

#include "rahmen/mwwzefrol.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "rahmen/urteile.h"
#include "rahmen/wgtzefrolnavigator.h"

#include <QApplication>
#include <QTimer>

namespace {

} // namespace

// Shows the navigation entries that fit Projekt::typ and hides the rest, without changing the
// project. Each typ from 0 to 6 has one "we" entry. Types 4 and 5 bring a second entry of their
// own, types 0, 1 and 6 share fstergAction, and types 2 and 3 have no result entry here. Ends with
// a navigation update and a deferred judgement, so calling it restarts urteilTakt;
// aktionenAbgleichen relies on that order.
void mwwZefrol::auswahlFstChanged()
{
    Projekt *p = Projekt::instanz();
    const int typ = p->typ;
    ui.weDBAction->setVisible(typ == 2);
    ui.weWkoAction->setVisible(typ == 0);
    ui.weGkoAction->setVisible(typ == 1);
    ui.weGko15544Action->setVisible(typ == 6);
    ui.weOKAction->setVisible(typ == 3);
    ui.weHerdAction->setVisible(typ == 5);
    ui.herdergAction->setVisible(typ == 5);
    ui.weBackofenAction->setVisible(typ == 4);
    ui.backofenergAction->setVisible(typ == 4);
    ui.hgr1Action->setVisible(typ == 0);
    // Types 1 and 6 show this entry unconditionally, type 0 only while keinkz is not set, and the
    // remaining types never.
    ui.zugAction->setVisible(typ == 1 || typ == 6 || (typ == 0 && !p->waermeerzeuger.keinkz));
    ui.fstergAction->setVisible(typ == 0 || typ == 1 || typ == 6);
    const int art = p->wkoRaumModel.Art;
    // Within type 0, Art 1 or 2 is enough by itself; another Art, such as 3, needs Auswahl 1.
    ui.wlvAction->setVisible(typ == 0 && (art == 1 || art == 2 || p->wkoRaumModel.Auswahl == 1));
    if (typ == 0) {
        // Starting value for an Art other than 1, 2 or 3, so the action gets an icon in each case.
        QString bild = QStringLiteral(":/images/warmofen.png");
        if (art == 1)
            bild = QStringLiteral(":/images/schwerkraftluft.png");
        else if (art == 3)
            bild = QStringLiteral(":/images/zweigeschosse.png");
        else if (art == 2)
            bild = QStringLiteral(":/images/hypokauste.png");
        ui.weWkoAction->setIcon(QIcon(bild));
    }
    navigationAktualisieren();
    urteileBald();   // eine andere Feuerstaette: ihr Urteil gleich
}

// Central reaction to a change in the project, chosen by the keyword in was. The caller changes
// the project first, because the branches read the new state from it. Branches call the slot
// again: AnzahlVSAbsch can lead to SchER, and SchER goes on to ZLL. An unknown keyword skips the
// branches but still updates navigation and judgement.
void mwwZefrol::slotKonzeptionAenderung(const QString &was)
{
    Projekt *p = Projekt::instanz();
    // Holds the value from the start of this call. A nested call reads the project again and so
    // sees a Bauart that was changed in between.
    const int bauart = p->schornstein.Bauart;
    if (was == QLatin1String("NLV")) {
        // vorhandenNLV tells on which side the device sits: 1 for the VS sections, 2 for the Sch
        // sections. Any other value hides both entries.
        ui.nlvVSAction->setVisible(p->vorhandenNLV == 1);
        ui.nlvSCHAction->setVisible(p->vorhandenNLV == 2);
        navigator()->updateBild();
    } else if (was == QLatin1String("ZLL")) {
        luftAktionBeschriften();
        navigator()->updateBild();
    } else if (was == QLatin1String("AnzahlSchAbsch")) {
        // Index 0 is left out, so the first section is never hidden here. With anzSchAbsch = 3 the
        // actions 1 and 2 become visible and those from index 3 on are hidden.
        for (int i = 1; i < schAbschnittActions.size(); ++i)
            schAbschnittActions[i]->setVisible(i < p->anzSchAbsch);
        ui.schAbschNeuAction->setEnabled(p->anzSchAbsch < schAbschnittActions.size());
        // With Bauart 1 the delete menu also offers the entry of erSCHAction, so the command stays
        // usable with a single section.
        ui.schAbschCutAction->setEnabled(p->anzSchAbsch >= 2 || bauart == 1);
        navigator()->updateBild();
    } else if (was == QLatin1String("AnzahlVSAbsch")) {
        for (int i = 1; i < vsAbschnittActions.size(); ++i)
            vsAbschnittActions[i]->setVisible(i < p->anzVSAbsch);
        ui.vsAbschNeuAction->setEnabled(p->anzVSAbsch < 5);
        ui.vsAbschCutAction->setEnabled(p->anzVSAbsch >= 2);
        // Bauart 3 and 5 are kept only with exactly one VS section. For another count 3 becomes 2
        // and 5 becomes 4, and the SchER branch then follows the new Bauart; it also redraws the
        // picture by way of ZLL.
        if (p->anzVSAbsch != 1 && (bauart == 3 || bauart == 5)) {
            p->schornstein.Bauart = bauart == 3 ? 2 : 4;
            slotKonzeptionAenderung(QStringLiteral("SchER"));
        } else {
            navigator()->updateBild();
        }
    } else if (was == QLatin1String("SchER")) {
        // Die Schaechte eines Luft-Abgas-Systems entstehen mit ihrer Bauart,
        // die Abschnitte eines Einsatzrohrs mit ihrem Baustoff
        p->schaechteVorgeben();
        if (bauart == Schornstein::BauartEinsatzrohr)
            p->schEinsatzrohr.abschnitteVorgeben(0, p->anzSchAbsch);
        // The captions count from 1, the list from 0. All captions are rewritten, hidden ones too,
        // so a section shown later already has the right text.
        for (int n = 1; n <= schAbschnittActions.size(); ++n)
            schAbschnittActions[n - 1]->setText(bauart == 1 ? tr("Schacht Abschnitt %1").arg(n)
                                                            : tr("Abschnitt %1").arg(n));
        ui.erSCHAction->setVisible(bauart == 1);
        ui.schAbschCutAction->setEnabled(p->anzSchAbsch >= 2 || bauart == 1);
        const bool las = Schornstein::istLuftAbgasSystem(bauart);
        ui.actionSenkrechteLuftschacht->setVisible(las);
        // Exactly one of the two horizontal entries appears for Bauart 2 to 5: the shaft for 3 and
        // 5, the duct for 2 and 4. These are the pairs that the AnzahlVSAbsch branch switches
        // between.
        ui.actionWaagerechteLuftschacht->setVisible(bauart == 3 || bauart == 5);
        ui.actionWaagerechteLuftleitung->setVisible(bauart == 2 || bauart == 4);
        ui.vlbAction->setVisible(!las);
        slotKonzeptionAenderung(QStringLiteral("ZLL"));
        // The jump happens only if the signal came from the result page itself. The null test
        // comes first because sender() is null in a direct call and would otherwise equal a page
        // that does not exist.
        QWidget *ergebnis = seite(QStringLiteral("wgtErgebnis13384"));
        if (ergebnis && sender() == ergebnis && bauart == 1)
            kategorieWaehlen(4, -2);
    } else if (was == QLatin1String("BildUpdate")) {
        navigator()->updateBild();
    } else if (was == QLatin1String("OKAM")) {
        // The category is chosen before the page is looked up. The page is addressed by object
        // name and method name, so its class need not be known here.
        kategorieWaehlen(1, 2);
        if (QWidget *ok = seite(QStringLiteral("wgtOffenerKamin")))
            QMetaObject::invokeMethod(ok, "zeigeOeffnungsbereich");
    }
    navigationAktualisieren();
    urteileBald();
}

// Die Seite der Verbrennungsluft heisst nach dem, was das Projekt hat
void mwwZefrol::luftAktionBeschriften()
{
    // The order of the tests decides: an existing Luftleitung wins over LuftKategorie, and
    // Luftverbund remains when neither applies.
    const Projekt *p = Projekt::instanz();
    if (p->luftleitung.Vorhanden) {
        ui.vlbAction->setIcon(QIcon(QStringLiteral(":/images/luftleitung.png")));
        ui.vlbAction->setText(tr("Luftleitung"));
        ui.vlbAction->setIconText(tr("Luftleitung"));
    } else if (p->umgebung.LuftKategorie != 0) {
        ui.vlbAction->setIcon(QIcon(QStringLiteral(":/images/heizraum.png")));
        ui.vlbAction->setText(tr("Heizraum"));
        ui.vlbAction->setIconText(tr("Heizraum"));
    } else {
        ui.vlbAction->setIcon(QIcon(QStringLiteral(":/images/vlv.xpm")));
        ui.vlbAction->setText(tr("Luftverbund"));
        ui.vlbAction->setIconText(tr("Luftverbund"));
    }
}

// Both arguments are ignored, since a judgement covers the whole project. It runs at once here,
// not through the timer.
void mwwZefrol::seitenStatus(int, int)
{
    urteileAuffrischen();
}

// Defers the judgement to the next pass of the event loop. Starting a running timer again replaces
// the pending run, so several changes in one go, such as the nested calls of
// slotKonzeptionAenderung, end in one judgement.
void mwwZefrol::urteileBald()
{
    urteilTakt->start(0);
}

// Recomputes the judgement and hands it to the navigator. Can be called directly or through
// urteilTakt.
void mwwZefrol::urteileAuffrischen()
{
    // Ein offener modaler Dialog aendert das Projekt noch: geurteilt wird,
    // wenn er zu ist.
    if (QApplication::activeModalWidget()) {
        // Tries again after 100 ms, and keeps doing so until no modal dialog is open.
        urteilTakt->start(100);
        return;
    }
    // After a direct call this also drops a run that was still pending; otherwise the same state
    // would be judged twice.
    urteilTakt->stop();
    // Das Urteil der Pruefung zuerst nach der letzten Eingabe (die Kopie,
    // auf der die Urteile rechnen, uebernimmt es)
    Projekt::instanz()->pruefungAuffrischen();
    const Urteile u = Urteile::ermitteln(*Projekt::instanz());
    // Category 2 gets no judgement, here or in the reset in aktionenAbgleichen.
    for (int k : {0, 1, 3, 4, 5, 6})
        navigator()->setStatus(k, u.kategorie(k));
    for (int k : {5, 6})
        kreuzSaetze.insert(k, u.kreuzSatz(k));
    kreuzSaetzeZeigen();
}

// Brings the actions in line with a project that was replaced as a whole. oeffneProjekt passes
// true and calls auswahlFstChanged itself afterwards; fileNew passes false and has it called in
// here.
void mwwZefrol::aktionenAbgleichen(bool nachOeffnen)
{
    Projekt *p = Projekt::instanz();
    const int bauart = p->schornstein.Bauart;
    if (global->trelkonStart) {
        if (!nachOeffnen)
            auswahlFstChanged();
        // In the handover mode, category 6 and the air entry both depend on whether the project
        // draws air from the room; show4Vorlan sets them the same way when it has no project file.
        const bool r = p->raumluftabhaengig();
        navigator()->setKategorieSichtbar(6, r);
        ui.vlbAction->setVisible(r);
    } else {
        // The same limits as in slotKonzeptionAenderung, but set directly, so neither the SchER
        // branch with its section defaults nor a change of Bauart is triggered by the comparison.
        for (int i = 1; i < vsAbschnittActions.size(); ++i)
            vsAbschnittActions[i]->setVisible(i < p->anzVSAbsch);
        ui.vsAbschNeuAction->setEnabled(p->anzVSAbsch < vsAbschnittActions.size());
        ui.vsAbschCutAction->setEnabled(p->anzVSAbsch > 1);
        for (int i = 1; i < schAbschnittActions.size(); ++i)
            schAbschnittActions[i]->setVisible(i < p->anzSchAbsch);
        ui.schAbschNeuAction->setEnabled(p->anzSchAbsch < 5);
        ui.schAbschCutAction->setEnabled(p->anzSchAbsch >= 2 || bauart == 1);
        ui.nlvVSAction->setVisible(p->vorhandenNLV == 1);
        ui.nlvSCHAction->setVisible(p->vorhandenNLV == 2);
        ui.erSCHAction->setVisible(bauart == 1);
        for (int n = 1; n <= schAbschnittActions.size(); ++n)
            schAbschnittActions[n - 1]->setText(bauart == 1 ? tr("Schacht Abschnitt %1").arg(n)
                                                            : tr("Abschnitt %1").arg(n));
        if (nachOeffnen) {
            // An opened project can already have a Luft-Abgas-System, so the air entries follow
            // its Bauart. A new project gets the plain air entry below.
            if (!Schornstein::istLuftAbgasSystem(bauart)) {
                ui.vlbAction->setVisible(true);
                ui.actionSenkrechteLuftschacht->setVisible(false);
                ui.actionWaagerechteLuftschacht->setVisible(false);
                ui.actionWaagerechteLuftleitung->setVisible(false);
            } else {
                ui.vlbAction->setVisible(false);
                ui.actionSenkrechteLuftschacht->setVisible(true);
                ui.actionWaagerechteLuftschacht->setVisible(bauart == 3 || bauart == 5);
                ui.actionWaagerechteLuftleitung->setVisible(bauart == 2 || bauart == 4);
            }
        } else {
            // Arms urteilTakt through urteileBald. The stop further down has to come later, or the
            // new project would be judged before the first input.
            auswahlFstChanged();
            ui.vlbAction->setVisible(true);
            ui.actionSenkrechteLuftschacht->setVisible(false);
            ui.actionWaagerechteLuftschacht->setVisible(false);
            ui.actionWaagerechteLuftleitung->setVisible(false);
        }
    }
    // Auch versteckt nach dem jetzigen Projekt, nie nach dem vorigen
    luftAktionBeschriften();
    if (nachOeffnen) {
        urteileAuffrischen();
    } else {
        // Ein neues Projekt: geurteilt wird ab der ersten Eingabe
        urteilTakt->stop();
        // Sets -1 in place of the judgements of the previous project, which would otherwise stay
        // in the navigator.
        for (int c : {0, 1, 3, 4, 5, 6})
            navigator()->setStatus(c, -1);
    }
    navigationAktualisieren();
}

// --- Abschnitte ---

void mwwZefrol::slotNeuVSAbschnitt()
{
    Projekt *p = Projekt::instanz();
    if (p->anzVSAbsch >= Projekt::maxVSAbschnitte)
        return;
    // The count is raised before the slot runs, because the slot derives visibility and enabled
    // state from it.
    p->setzeAnzahlVSAbschnitte(p->anzVSAbsch + 1);
    slotKonzeptionAenderung(QStringLiteral("AnzahlVSAbsch"));
    // The new section is the last one, hence count minus one: with 3 sections now, index 2.
    vsAbschnittActions[p->anzVSAbsch - 1]->setChecked(true);
    // From 0 to 1 sections the new index is 0. If that action was already checked, setChecked
    // emits nothing, so the page is told its section directly.
    if (p->anzVSAbsch == 1)
        if (QWidget *s = seite(QStringLiteral("wgtVerbSt"))) {
            s->setProperty("zefrolAbschnitt", 0);
            QMetaObject::invokeMethod(s, "setAbschnitt", Q_ARG(int, 0));
        }
}

// Appends a Sch section and selects it. Unlike the VS counterpart it does not go through
// slotKonzeptionAenderung and therefore updates actions, navigation and judgement itself.
void mwwZefrol::slotNeuSchAbschnitt()
{
    Projekt *p = Projekt::instanz();
    if (p->anzSchAbsch >= Projekt::maxSchAbschnitte)
        return;
    // The old count is also the index of the new section: with 2 sections the third one gets index
    // 2.
    const int alt = p->anzSchAbsch;
    p->setzeAnzahlSchAbschnitte(alt + 1);
    schAbschnittActions[alt]->setVisible(true);
    schAbschnittActions[alt]->setChecked(true);
    if (p->anzSchAbsch == 5)
        ui.schAbschNeuAction->setEnabled(false);
    ui.schAbschCutAction->setEnabled(true);
    navigationAktualisieren();
    urteileBald();
}

namespace {

// Die Nebenluftvorrichtung bleibt an ihrem Abschnitt: liegt sie hinter dem
// geloeschten, rueckt sie mit auf; sass sie auf ihm, kommt sie an den
// ersten Abschnitt.
void nlvNachLoeschen(Nebenluftvorrichtung &n, int geloescht, int neueAnzahl)
{
    // Positions count from 0. If section 1 is deleted, Pos 3 becomes 2, Pos 1 becomes 0 and Pos 0
    // stays.
    if (n.Pos > geloescht)
        --n.Pos;
    else if (n.Pos == geloescht)
        n.Pos = 0;
    // Catches a position that was already outside the sections: with 2 left, a Pos of 5 first
    // becomes 4 and then 0.
    if (n.Pos >= neueAnzahl || n.Pos < 0)
        n.Pos = 0;
}

} // namespace

// Asks which VS section to delete, closes the gap and selects the first section.
void mwwZefrol::slotCutVSAbschnitt()
{
    Projekt *p = Projekt::instanz();
    // Heading and separators carry 0, sections their number from 1, and the way out carries -2.
    // The range test after the menu thus rejects everything that is not a section.
    QVector<Rueckfrage::Eintrag> menu{{tr("Welchen Abschnitt löschen?"), 0}, {QString(), 0}};
    for (int n = 1; n <= p->anzVSAbsch; ++n)
        menu.append({tr("Abschnitt %1").arg(n), n});
    menu.append({QString(), 0});
    menu.append({tr("Nichts löschen"), -2});
    const int k = Rueckfrage::menuWahl(menu);
    if (k < 1 || k > p->anzVSAbsch)
        return;
    // Moves the later sections forward by one. With 4 sections and k = 2, index 1 takes index 2
    // and index 2 takes index 3; index 3 is then reset, so no duplicate stays behind the count.
    for (int i = k; i < p->anzVSAbsch; ++i)
        p->vsAbschnitte[i - 1] = p->vsAbschnitte[i];
    p->vsAbschnitte[p->anzVSAbsch - 1] = VSAbschnitt();
    --p->anzVSAbsch;
    slotKonzeptionAenderung(QStringLiteral("AnzahlVSAbsch"));
    // Pos counts from 0 and the menu from 1, hence k - 1. The count passed is the one after
    // deletion.
    if (p->vorhandenNLV == 1)
        nlvNachLoeschen(p->nebenluftvorrichtung, k - 1, p->anzVSAbsch);
    // Checking an action that is already checked emits nothing, so the page would keep showing the
    // old section. In that case it is told directly.
    if (vsAbschnittActions[0]->isChecked()) {
        if (QWidget *s = seite(QStringLiteral("wgtVerbSt"))) {
            s->setProperty("zefrolAbschnitt", 0);
            QMetaObject::invokeMethod(s, "setAbschnitt", Q_ARG(int, 0));
        }
    } else {
        vsAbschnittActions[0]->setChecked(true);
    }
    // The slot drew the picture before the Nebenluftvorrichtung moved; this second update shows
    // its new position.
    navigator()->updateBild();
}

// Deletes a Sch section or, with Bauart 1, takes back that Bauart. Both cases share one menu, and
// the sign of the answer separates them.
void mwwZefrol::slotCutSchAbschnitt()
{
    Projekt *p = Projekt::instanz();
    QVector<Rueckfrage::Eintrag> menu{{tr("Welchen Abschnitt löschen?"), 0}, {QString(), 0}};
    // Sections are offered only from two on, so the last one cannot be deleted.
    if (p->anzSchAbsch >= 2)
        for (int n = 1; n <= p->anzSchAbsch; ++n)
            menu.append({tr("Abschnitt %1").arg(n), n});
    if (p->schornstein.Bauart == 1)
        menu.append({ui.erSCHAction->text(), -1});
    menu.append({QString(), 0});
    menu.append({tr("Nichts löschen"), -2});
    const int k = Rueckfrage::menuWahl(menu);
    if (k == 0)
        return;
    // Everything outside the section numbers ends here. -1 sets Bauart to 0 and leaves the
    // sections as they are; -2 changes nothing.
    if (k < 1 || k > p->anzSchAbsch) {
        if (k == -1 && p->schornstein.Bauart == 1) {
            p->schornstein.Bauart = 0;
            ui.erSCHAction->setVisible(false);
            ui.schAbschCutAction->setEnabled(p->anzSchAbsch >= 2);
            // The entry has just been hidden. If it was the selected one, another page of category
            // 4 must take its place.
            if (ui.erSCHAction->isChecked())
                kategorieWaehlen(4, 0);
            navigationAktualisieren();
            urteileBald();
        }
        return;
    }
    // The same shift as for the VS sections: later ones move forward and the freed last place gets
    // default values.
    for (int i = k; i < p->anzSchAbsch; ++i)
        p->schAbschnitte[i - 1] = p->schAbschnitte[i];
    p->schAbschnitte[p->anzSchAbsch - 1] = SchAbschnitt();
    --p->anzSchAbsch;
    ui.schAbschNeuAction->setEnabled(true);
    // After the decrement the count is the index of the first unused action: from 4 down to 3
    // sections, index 3 is hidden.
    schAbschnittActions[p->anzSchAbsch]->setVisible(false);
    ui.schAbschCutAction->setEnabled(p->anzSchAbsch >= 2 || p->schornstein.Bauart == 1);
    if (p->vorhandenNLV == 2)
        nlvNachLoeschen(p->nebenluftvorrichtung, k - 1, p->anzSchAbsch);
    // If the first section is already selected, setChecked would emit nothing, so the picture is
    // updated directly.
    if (schAbschnittActions[0]->isChecked())
        navigator()->updateBild();
    else
        schAbschnittActions[0]->setChecked(true);
    navigationAktualisieren();
    urteileBald();
}
