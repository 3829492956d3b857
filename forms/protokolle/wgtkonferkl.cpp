/*
 * Shows, saves and outputs the contractor's declaration, together with its menus for insulation
 * materials and monitoring devices. zeigeEingaben and speichereEingaben move data between the
 * widgets and the project, mostly konfErkl but also the test data in waermeerzeuger. Insulation
 * layers take another path: tbDaemmung_clicked writes them straight into the record, and
 * aktualisiereDaemmung then adapts the visible widgets. Printer, PDF, preview and mail all draw
 * through zeichne, which saves before it fills the template. The widget lists built in the
 * constructor are indexed by building part (wall, floor, ceiling), and many methods rely on that
 * order.
 */
#include "protokolle/wgtkonferkl.h"

#include <QDebug>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "aufbau/aufbaudlg.h"
#include "ausdruck/protokollvorlage.h"
#include "datensaetze/konferkldaten.h"
#include "datensaetze/zeilenlisten.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "aufbau/normbaustoff.h"
#include "protokolle/protokollausgabe.h"
#include "protokolle/protokollseite.h"
#include "protokolle/protokollzwilling.h"
#include "widgets/exclusivecheckboxes.h"
#include "widgets/labeleventfilter.h"
#include "widgets/layoutsaver.h"
#include "widgets/wheeleventeater.h"

namespace {

// Returns the chosen action, or null when the menu is closed without a choice. QMenu::exec
// triggers the action before it returns, so connected slots have already run by then.
QAction *konfErklMenuZeigen(QMenu *menu, const QPoint &ort)
{
    return menu->exec(ort);
}

// Taken from the list class, so that entries joined here split in the same place as those it reads
// and writes.
const QChar konfErklTrenner = DaemmstoffListe::trenner();   // zwischen Fabrikat und Typ eines Daemmstoffs

// The target for writing. Reading goes through benutzerListeLesen instead and can end up at a
// different file.
QString konfErklDsListe()
{
    return pfadVerbinden(global->WIniDir, QStringLiteral("dsliste.ini"));
}

// Eintraege der eigenen Daemmstoffliste (leere Zeilen nicht); ok = false,
// wenn es die Datei gibt, sie sich aber nicht lesen laesst.
QStringList konfErklDsLesen(bool *ok = nullptr)
{
    // eigene Liste des Benutzers, sonst die der Installation
    const QString pfad = global->benutzerListeLesen(QStringLiteral("dsliste.ini"));
    // Starts as true so that a missing file counts as an empty list and not as an error; otherwise
    // the first entry could never be added.
    bool gelesen = true;
    QString text;
    if (QFileInfo::exists(pfad))
        text = leseTextDatei(pfad, &gelesen);
    if (ok)
        *ok = gelesen;
    return DaemmstoffListe::ausText(text);
}

// Die Liste ganz neu schreiben (atomar); misslingt es, bleibt die alte.
void konfErklDsSchreiben(const QStringList &eintraege)
{
    QString fehler;
    if (!schreibeTextDatei(konfErklDsListe(), DaemmstoffListe::text(eintraege), &fehler))
        qWarning().noquote() << QStringLiteral("Die Dämmstoffliste %1 wurde nicht geschrieben: %2")
                                    .arg(konfErklDsListe(), fehler);
}

} // namespace

// Both menus of this page are opened through this static function object, so a single assignment
// replaces the way they are shown, for every instance.
std::function<QAction *(QMenu *, const QPoint &)> wgtKonfErkl::menuZeigen = konfErklMenuZeigen;

wgtKonfErkl::wgtKonfErkl(QWidget *parent)
    : ZwillingsSeite(parent)
{
    Q_INIT_RESOURCE(ausdruck);
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(protokolle);
    setupUi(this);
    eingabeInhalt = scrollAreaWidgetContents;
    // Grenzen der Zahlen wie die Pruefung der Projektdatei
    ProtokollSeite::grenzenSetzen(combospinQNWE, "QNWE");
    ProtokollSeite::grenzenSetzen(combospinUESollwert, "UESollwert");
    // The digits in the keys follow the order wall, floor, ceiling, as do the indices of
    // k.DickeDS.
    ProtokollSeite::grenzenSetzen(dickeDSWand, "DickeDS0");
    ProtokollSeite::grenzenSetzen(dickeDSBoden, "DickeDS1");
    ProtokollSeite::grenzenSetzen(dickeDSDecke, "DickeDS2");

    labelFilter = new labelEventFilter(this);
    labelFilter->addLabel(labelBauherr, tr("klicken->Sperre aufheben"), tr("klicken->Projektkenndaten übernehmen"),
                          true);
    connect(labelFilter, &labelEventFilter::clicked, this, &wgtKonfErkl::labelClickedSlot);

    ProtokollSeite::brennstoffeFuellen(comboBoxBrennstoff);

    // The first argument is the group number. Group 2 holds exactly the boxes of
    // ProtokollZwilling::artenWE, whose selection is stored as a single code, so two ticks at once
    // could not be saved.
    auto *exklusiv = new exclusiveCheckBoxes(this);
    exklusiv->addCheckBox(0, checkBoxLAVorhanden);
    exklusiv->addCheckBox(0, checkBoxLANichtVorhanden);
    exklusiv->addCheckBox(1, checkBoxUEVorhanden);
    exklusiv->addCheckBox(1, checkBoxUENichtVorhanden);
    for (QCheckBox *k : {checkBoxHeizeinsatz, checkBoxKaminkassette, checkBoxKamineinsatz, checkBoxHerdteil,
                         checkBoxFeuerraumbausatz, checkBoxKaminofen, checkBoxSonstigerWE})
        exklusiv->addCheckBox(2, k);
    exklusiv->addCheckBox(3, checkBoxNeuanlage);
    exklusiv->addCheckBox(3, checkBoxAltanlage);

    for (QLineEdit *e : {leUnternehmer1, leUnternehmer2, leUnternehmer3})
        e->setEnabled(false);

    // Three measures in rows of wall, floor, ceiling: part i sits at i, i + 3 and i + 6, which
    // aktualisiereDaemmung relies on. Vormauerung and Mindesabstand are left out, as they ask for
    // no insulation details.
    daemmCheckBoxen = {checkBoxReferenz1, checkBoxReferenz2, checkBoxReferenz3, checkBoxErsatz1, checkBoxErsatz2,
                       checkBoxErsatz3, checkBoxHinterlueftung1, checkBoxHinterlueftung2, checkBoxHinterlueftung3};
    // The index in this list is the building part; tbDaemmung_clicked works out from it which
    // button was pressed.
    daemmButtons = {tbDSWand, tbDSBoden, tbDSDecke};
    // Two fields per part, manufacturer at 2 * part and type at 2 * part + 1. The ceiling thus has
    // 4 and 5.
    daemmEdits = {lineEditFabDSWand, lineEditTypDSWand, lineEditFabDSBoden, lineEditTypDSBoden,
                  lineEditFabDSDecke, lineEditTypDSDecke};
    schichtLabels = {labelSchichtenDSWand, labelSchichtenDSBoden, labelSchichtenDSDecke};
    for (QToolButton *t : qAsConst(daemmButtons))
        connect(t, &QToolButton::clicked, this, &wgtKonfErkl::tbDaemmung_clicked);
    // clicked comes only from the user and not from setChecked. While showing a record,
    // zeigeEingaben therefore calls aktualisiereDaemmung itself, once, after all boxes are set.
    for (QCheckBox *k : qAsConst(daemmCheckBoxen))
        connect(k, &QCheckBox::clicked, this, &wgtKonfErkl::checkBoxDaemmung_clicked);

    for (QLabel *l : {labelDSWand, labelDSBoden, labelDSDecke})
        ProtokollSeite::senkrechteBeschriftung(l, this);

    for (QWidget *w : std::initializer_list<QWidget *>{spinBoxBaujahr, spinBoxPryfjahr, spinBoxPryfstellennummer,
                                                       spinBoxAATemperaturklasse, comboBoxBrennstoff})
        w->installEventFilter(new wheelEventEater(w));
}

wgtKonfErkl::~wgtKonfErkl() = default;

QDialog *wgtKonfErkl::erzeugeDialog(QWidget *parent)
{
    auto *seite = new wgtKonfErkl;
    ProtokollAusgabe::SeitenKnoepfe knoepfe;
    knoepfe.email = [seite]() { seite->email(); };
    knoepfe.pdf = [seite]() { seite->export2Pdf(); };
    knoepfe.vorschau = [seite]() { seite->preview(); };
    knoepfe.drucken = [seite]() { seite->print(); };
    return ProtokollAusgabe::seitenDialog(
        parent, "wgtKonfErkl", QStringLiteral("KonfErklDlg"), tr("Konformitätserklärung/Fachunternehmererklärung"),
        seite, seite->scrollArea, knoepfe,
        [seite]() {
            // Show first, then save, so that the record already holds what the fields made of it,
            // such as numbers cut to their limits.
            seite->zeigeEingaben();
            seite->speichereEingaben();
            seite->setFocus();
        },
        QStringLiteral("konformitaetserklaerung.html"));
}

int wgtKonfErkl::execDialog(QWidget *parent)
{
    return ProtokollAusgabe::dialogAusfuehren(erzeugeDialog(parent));
}

// ---------------------------------------------------------------------------
// Zeigen und Speichern
// ---------------------------------------------------------------------------

namespace {

// Code 15 has no box here; it belongs to the sister page. A record with 15 shows no cross and
// keeps its code on saving, since kreuzCode then returns the old one.
ProtokollSeite::Kreuze konfErklAnlageArten(Ui::wgtKonfErkl *ui)
{
    return {{ui->checkBoxGrundofen, 0}, {ui->checkBoxWarmluftofen, 1}, {ui->checkBoxWarmluftschwerkraft, 2},
            {ui->checkBox2Geschosse, 3}, {ui->checkBoxTischherd, 4}, {ui->checkBoxDurchheizherd, 5},
            {ui->checkBoxAufsatzherd, 6}, {ui->checkBoxKesselherd, 7}, {ui->checkBoxOffenerKaminA, 8},
            {ui->checkBoxOffenerKamin, 9}, {ui->checkBoxSpeicherbackofen, 10}, {ui->checkBoxPizzaofen, 11},
            {ui->checkBoxHypokauste, 12}, {ui->checkBoxSonstigerBauart, 13}, {ui->checkBoxAufsatzofen, 14},
            {ui->checkBoxHeizkamin, 16}};
}

} // namespace

void wgtKonfErkl::zeigeEingaben()
{
    Projekt *p = Projekt::instanz();
    // Before any widget is filled, so that preset values are displayed too.
    p->protokollVorbelegen();
    KonfErklDaten &k = p->konfErkl;

    ProtokollZwilling::kopfZeigen(this, labelFilter, p, k);
    ProtokollSeite::kreuzZeigen(konfErklAnlageArten(this), k.AnlageArt);
    checkBoxNeuanlage->setChecked(k.AnlageNeu);
    checkBoxAltanlage->setChecked(k.AnlageAlt);
    spinBoxBaujahr->setValue(k.baujahr());
    ProtokollSeite::brennstoffZeigen(comboBoxBrennstoff, k.Brennstoff);
    ProtokollSeite::kreuzZeigen(ProtokollZwilling::artenWE(this), k.ArtWE);
    lineEditFabrikatWE->setText(k.FabrikatWE);
    lineEditTypWE->setText(k.TypWE);
    // Only the caption depends on the flag; the number comes from QNWE in both cases.
    labelQNQF->setText(k.istNennwaermeleistung ? tr("Nennwärmeleistung") : tr("Feuerungswärmeleistung"));
    ProtokollZwilling::wertZeigen(combospinQNWE, k.QNWE);
    lineEditDINWE->setText(k.DinEnNrWE);
    const Waermeerzeuger &we = p->waermeerzeuger;
    // The year is stored as text, and toInt gives 0 for empty or non-numeric text. "2015" is
    // shown, while "", "abc" and "1900" leave the field empty.
    if (we.PruefJahr.toInt() >= 1901)
        spinBoxPryfjahr->setValue(we.PruefJahr.toInt());
    else
        spinBoxPryfjahr->clear();
    lineEditPryfstelle->setText(we.PruefStelle);
    // The same for the number of the test body: empty text, other text and 0 all clear the field.
    if (we.PruefStelleNr.toInt() >= 1)
        spinBoxPryfstellennummer->setValue(we.PruefStelleNr.toInt());
    else
        spinBoxPryfstellennummer->clear();
    lineEditPryfbericht->setText(we.PruefBericht);
    checkBoxZuegeMetallisch->setChecked(k.ZuegeMetallisch);
    checkBoxZuegeKeramisch->setChecked(k.ZuegeKeramisch);
    checkBoxWasser->setChecked(k.Wasser);
    ProtokollSeite::kreuzZeigen(ProtokollZwilling::luft(this), k.Luftversorgung);
    checkBoxLAVorhanden->setChecked(k.LAVorhanden);
    checkBoxLANichtVorhanden->setChecked(k.LANichtVorhanden);
    checkBoxUEVorhanden->setChecked(k.UEVorhanden);
    checkBoxUENichtVorhanden->setChecked(k.UENichtVorhanden);
    lineEditFabrikatUE->setText(k.FabrikatUE);
    lineEditTypUE->setText(k.TypUE);
    lineEditArtUE->setText(k.ArtUE);
    lineEditUENachweis->setText(k.UENachweis);
    ProtokollZwilling::wertZeigen(combospinUESollwert, k.UESollwert);
    // In the order of the building parts, so that the loop index fits the record's arrays and the
    // widget lists alike.
    combospinWgt *dicken[KonfErklDaten::anzahlBauteile] = {dickeDSWand, dickeDSBoden, dickeDSDecke};
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i) {
        ProtokollZwilling::schutzZeigen(this, k, i);
        daemmEdits[2 * i]->setText(k.FabrikatDS[i]);
        daemmEdits[2 * i + 1]->setText(k.TypDS[i]);
        ProtokollZwilling::wertZeigen(dicken[i], k.DickeDS[i]);
        schichtLabels[i]->setText(aufbauText(k.SchichtenDS[i], QStringLiteral(" + ")));
    }
    // Only after the loop, because it reads the boxes that schutzZeigen has just set.
    aktualisiereDaemmung();

    checkBoxAABestehend->setChecked(k.AABestehend);
    checkBoxAANeu->setChecked(k.AANeu);
    checkBoxAAEinschalig->setChecked(k.AAEinschalig);
    checkBoxAAMehrschalig->setChecked(k.AAMehrschalig);
    checkBoxAAMineralisch->setChecked(k.AAMineralisch);
    checkBoxAAMetallisch->setChecked(k.AAMetallisch);
    spinBoxAATemperaturklasse->setValue(k.temperaturklasse(p));
    ProtokollZwilling::abgasanlageZeigen<wgtKonfErkl>(this, labelFilter, p, k);

    leSonstigerBauart->setText(k.textSonstigerBauart);
    leSonstigerWE->setText(k.textSonstigerWE);
    // Display only: speichereEingaben does not read this field back.
    tlTripplewert->setVisible(k.trippleWertVorhanden);
    leTripplewert->setVisible(k.trippleWertVorhanden);
    leTripplewert->setText(k.trippleWert);
}

void wgtKonfErkl::speichereEingaben()
{
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    ProtokollZwilling::kopfSpeichern(this, k);
    k.AnlageArt = ProtokollSeite::kreuzCode(konfErklAnlageArten(this), k.AnlageArt);
    k.AnlageNeu = checkBoxNeuanlage->isChecked();
    k.AnlageAlt = checkBoxAltanlage->isChecked();
    k.Baujahr = spinBoxBaujahr->value();
    k.Brennstoff = ProtokollSeite::brennstoffIndex(comboBoxBrennstoff);
    k.ArtWE = ProtokollSeite::kreuzCode(ProtokollZwilling::artenWE(this), k.ArtWE);
    k.FabrikatWE = lineEditFabrikatWE->text();
    k.TypWE = lineEditTypWE->text();
    k.QNWE = combospinQNWE->wert();
    k.DinEnNrWE = lineEditDINWE->text();
    // The test data belong to the project's heat generator and not to the protocol record, so
    // saving this page changes more than konfErkl.
    Waermeerzeuger &we = p->waermeerzeuger;
    // text() and not value(): a cleared spin box still has a number as its value, but its text is
    // empty, and so a missing year stays missing. The same goes for the test body number.
    we.PruefJahr = spinBoxPryfjahr->text();
    we.PruefStelle = lineEditPryfstelle->text();
    we.PruefStelleNr = spinBoxPryfstellennummer->text();
    we.PruefBericht = lineEditPryfbericht->text();
    k.ZuegeMetallisch = checkBoxZuegeMetallisch->isChecked();
    k.ZuegeKeramisch = checkBoxZuegeKeramisch->isChecked();
    k.Wasser = checkBoxWasser->isChecked();
    k.Luftversorgung = ProtokollSeite::kreuzCode(ProtokollZwilling::luft(this), k.Luftversorgung);
    k.LAVorhanden = checkBoxLAVorhanden->isChecked();
    k.LANichtVorhanden = checkBoxLANichtVorhanden->isChecked();
    k.UEVorhanden = checkBoxUEVorhanden->isChecked();
    k.UENichtVorhanden = checkBoxUENichtVorhanden->isChecked();
    k.FabrikatUE = lineEditFabrikatUE->text();
    k.TypUE = lineEditTypUE->text();
    k.ArtUE = lineEditArtUE->text();
    k.UENachweis = lineEditUENachweis->text();
    k.UESollwert = combospinUESollwert->wert();
    const combospinWgt *dicken[KonfErklDaten::anzahlBauteile] = {dickeDSWand, dickeDSBoden, dickeDSDecke};
    // SchichtenDS and istSchichtenDS are not written here, since tbDaemmung_clicked changes them
    // directly in the record.
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i) {
        ProtokollZwilling::schutzSpeichern(this, k, i);
        // Trimmed, so that a field holding only blanks counts as empty.
        k.FabrikatDS[i] = daemmEdits[2 * i]->text().trimmed();
        k.TypDS[i] = daemmEdits[2 * i + 1]->text().trimmed();
        k.DickeDS[i] = dicken[i]->wert();
    }
    ProtokollZwilling::abgasanlageSpeichern(this, k);
    k.textSonstigerBauart = leSonstigerBauart->text();
    k.textSonstigerWE = leSonstigerWE->text();
}

// Reads the ticks from the boxes but the layer flag from the record. It therefore has to run after
// either of them changes, and a new istSchichtenDS must be in the record before the call.
void wgtKonfErkl::aktualisiereDaemmung()
{
    QWidget *bloecke[KonfErklDaten::anzahlBauteile] = {widgetDSWand, widgetDSBoden, widgetDSDecke};
    QStackedWidget *seiten[KonfErklDaten::anzahlBauteile] = {stackedWidgetDSWand, stackedWidgetDSBoden,
                                                               stackedWidgetDSDecke};
    const KonfErklDaten &k = Projekt::instanz()->konfErkl;
    bool irgendeiner = false;
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i) {
        // Referenz-, Ersatzdaemmstoff oder Hinterlueftung: Angaben zum Daemmstoff
        const bool gedaemmt = daemmCheckBoxen[i]->isChecked() || daemmCheckBoxen[i + 3]->isChecked()
                              || daemmCheckBoxen[i + 6]->isChecked();
        daemmButtons[i]->setVisible(gedaemmt);
        bloecke[i]->setVisible(gedaemmt);
        seiten[i]->setCurrentIndex(k.istSchichtenDS[i] ? 1 : 0);
        irgendeiner = irgendeiner || gedaemmt;
    }
    // The common heading stays as long as at least one part has insulation.
    labelAngabenDS->setVisible(irgendeiner);
}

// ---------------------------------------------------------------------------
// Sperrbeschriftungen, Daemmung, Ueberwachungseinrichtung
// ---------------------------------------------------------------------------

void wgtKonfErkl::labelClickedSlot(QObject *sender)
{
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    if (sender == labelBauherr) {
        ProtokollZwilling::bauherrUmschalten(this, p, k);
    } else if (sender == labelBauart) {
        // Flipped before abgasanlageBauart is asked, so that the answer already belongs to the new
        // state.
        k.AABauartEingabe = !k.AABauartEingabe;
        if (k.AABauartEingabe) {
            leBauart->setText(k.abgasanlageBauart(p));
            leBauart->show();
            tlBauart->hide();
        } else {
            // The typed text has to be kept now: abgasanlageSpeichern reads the field only while
            // AABauartEingabe is set, and it no longer is.
            k.AABauart = leBauart->text();
            leBauart->hide();
            tlBauart->setText(k.abgasanlageBauart(p));
            tlBauart->show();
        }
    }
}

void wgtKonfErkl::checkBoxDaemmung_clicked(bool)
{
    // For any sender that is not a checkbox the cast gives null, which is not in the list.
    if (daemmCheckBoxen.contains(qobject_cast<QCheckBox *>(QObject::sender())))
        aktualisiereDaemmung();
}

void wgtKonfErkl::tbDaemmung_clicked()
{
    // indexOf gives -1 for a foreign sender. The number is used as an index from here on, so
    // nothing may pass this check without a part.
    const int teil = daemmButtons.indexOf(qobject_cast<QToolButton *>(QObject::sender()));
    if (teil < 0)
        return;
    KonfErklDaten &k = Projekt::instanz()->konfErkl;

    // Kept apart from the merged list because only the user's own entries can be removed.
    const QStringList eigene = konfErklDsLesen();
    QStringList alle = eigene;
    alle += BaustoffKatalog::instanz()->daemmstoffListe();
    // The submenus below are formed from neighbouring entries with the same manufacturer.
    // Unsorted, one manufacturer could appear several times.
    alle.sort(Qt::CaseSensitive);

    QMenu menu(this);
    const QString fabrikat = daemmEdits[2 * teil]->text().trimmed();
    const QString typ = daemmEdits[2 * teil + 1]->text().trimmed();
    // Only a complete pair of manufacturer and type makes an entry. A structure entered as layers
    // has neither, so it can be neither stored nor removed.
    if (!k.istSchichtenDS[teil] && !fabrikat.isEmpty() && !typ.isEmpty()) {
        // Kept in a member because the two slots take no argument; they run while the menu is open
        // and read the entry from there.
        daemmstoffEintrag = fabrikat + konfErklTrenner + typ;
        // Offered only if neither the user's list nor the catalogue has it. Upper and lower case
        // are ignored, so another spelling in case alone does not count as new.
        if (!alle.contains(daemmstoffEintrag, Qt::CaseInsensitive))
            menu.addAction(QIcon(QStringLiteral(":/images/filesave16.png")), tr("Dämmstoff in die Liste eintragen"),
                           this, &wgtKonfErkl::daemmstoffSpeichern);
        if (eigene.contains(daemmstoffEintrag, Qt::CaseInsensitive))
            menu.addAction(QIcon(QStringLiteral(":/images/editcut.png")), tr("Dämmstoff aus der Liste entfernen"),
                           this, &wgtKonfErkl::daemmstoffLoeschen);
        // An entry found only in the catalogue can be neither added nor removed; the menu is then
        // still empty and needs no separator.
        if (!menu.isEmpty())
            menu.addSeparator();
    }
    QAction *schichten = menu.addAction(QIcon(QStringLiteral(":/images/schicht.xpm")), tr("Eingabe über Schichtendialog"));
    menu.addSeparator();
    QMenu *untermenu = nullptr;
    QString letzteMarke;
    for (const QString &eintrag : qAsConst(alle)) {
        const QString marke = eintrag.section(konfErklTrenner, 0, 0);
        // The null check opens the first submenu even when the first manufacturer is empty and
        // thus equals the initial letzteMarke.
        if (!untermenu || marke != letzteMarke) {
            untermenu = menu.addMenu(marke);
            letzteMarke = marke;
        }
        QAction *a = untermenu->addAction(eintrag.section(konfErklTrenner, 1, 1));
        // The visible text is only the type, so the whole entry travels along as data for the
        // evaluation after the choice.
        a->setData(eintrag);
    }

    QToolButton *knopf = daemmButtons[teil];
    // Opens at the lower right corner of the button, converted to screen coordinates.
    QAction *wahl = menuZeigen(&menu, knopf->mapToGlobal(QPoint(knopf->width() - 1, knopf->height() - 1)));
    if (!wahl)
        return;
    if (wahl == schichten) {
        AufbauDlg *dialog = global->aufbauDlg();
        if (!dialog)
            return;
        dialog->setArt(9);   // "Schichteingabe für Anbauwand-Dämmung"
        // The dialog gets a pointer into the record, so nothing has to be copied back after it
        // closes.
        dialog->setAufbau(&k.SchichtenDS[teil]);
        if (dialog->exec() == QDialog::Accepted) {
            // Has to precede aktualisiereDaemmung, which picks the page of the stack from this
            // flag.
            k.istSchichtenDS[teil] = true;
            aktualisiereDaemmung();
            schichtLabels[teil]->setText(aufbauText(k.SchichtenDS[teil], QStringLiteral(" + ")));
        }
        return;
    }
    // The actions for adding and removing carry no data. Their slots have already run inside the
    // menu, so nothing is left to do and the fields stay as they are.
    const QString daten = wahl->data().toString();
    if (daten.isEmpty())
        return;
    // "Allgemein" serves only as a heading in the menu; the manufacturer field stays empty for it.
    QString marke = daten.section(konfErklTrenner, 0, 0);
    if (marke == QLatin1String("Allgemein"))
        marke.clear();
    daemmEdits[2 * teil]->setText(marke);
    // Everything after the first separator, so a type that itself contains the separator is taken
    // over in full.
    daemmEdits[2 * teil + 1]->setText(daten.section(konfErklTrenner, 1));
    k.istSchichtenDS[teil] = false;
    aktualisiereDaemmung();
}

void wgtKonfErkl::daemmstoffSpeichern()
{
    bool ok = false;
    QStringList liste = konfErklDsLesen(&ok);
    // Eine vorhandene, aber unlesbare Liste wird nicht ueberschrieben.
    if (!ok || daemmstoffEintrag.isEmpty())
        return;
    // Appended at the end; the order in the file does not matter, because the menu sorts for
    // itself.
    liste << daemmstoffEintrag;
    konfErklDsSchreiben(liste);
}

void wgtKonfErkl::daemmstoffLoeschen()
{
    bool ok = false;
    const QStringList liste = konfErklDsLesen(&ok);
    // After a failed read the list would be empty, and writing it back would delete all entries.
    if (!ok)
        return;
    // Compares without regard to case, like the check that offers the removal, so all spellings of
    // the entry that differ only in case go at once.
    QStringList bleiben;
    for (const QString &e : liste)
        if (e.compare(daemmstoffEintrag, Qt::CaseInsensitive) != 0)
            bleiben << e;
    konfErklDsSchreiben(bleiben);
}

void wgtKonfErkl::on_tbUEFabrikat_clicked()
{
    bool ok = false;
    const QString text = leseTextDatei(pfadVerbinden(global->RIniDir, QStringLiteral("ueliste.ini")), &ok);
    const QStringList zeilen = UeberwachungsListe::zeilenAusText(text);

    QMenu menu(this);
    QMenu *untermenu = nullptr;
    QString letzteMarke;
    // Not sorted here: the order of zeilenAusText stays, and a manufacturer gets a new submenu
    // each time its name follows a different one.
    for (const QString &zeile : zeilen) {
        const UeberwachungsListe::Eintrag e = UeberwachungsListe::eintrag(zeile);
        if (!untermenu || e.fabrikat != letzteMarke) {
            untermenu = menu.addMenu(e.fabrikat);
            letzteMarke = e.fabrikat;
        }
        QAction *a = untermenu->addAction(e.typ);
        // The whole line is kept because the menu shows only the type, while type of device and
        // certificate are needed after the choice.
        a->setData(zeile);
    }
    QAction *wahl = menuZeigen(&menu, tbUEFabrikat->mapToGlobal(QPoint(tbUEFabrikat->width() - 1,
                                                                         tbUEFabrikat->height() - 1)));
    if (!wahl || wahl->data().toString().isEmpty())
        return;
    const UeberwachungsListe::Eintrag e = UeberwachungsListe::eintrag(wahl->data().toString());
    // setChecked emits no clicked, so on_checkBoxUENichtVorhanden_clicked cannot run and empty the
    // fields that are filled next.
    checkBoxUEVorhanden->setChecked(true);
    lineEditFabrikatUE->setText(e.fabrikat);
    lineEditTypUE->setText(e.typ);
    lineEditArtUE->setText(e.art);
    lineEditUENachweis->setText(e.nachweis);
}

void wgtKonfErkl::on_checkBoxUENichtVorhanden_clicked(bool checked)
{
    // Reacts to clicks, not to toggled: a device is discarded only when the user ticks "not
    // present", never while a saved record is being shown.
    if (!checked)
        return;
    lineEditFabrikatUE->clear();
    lineEditTypUE->clear();
    lineEditArtUE->clear();
    lineEditUENachweis->clear();
    combospinUESollwert->clear();
}

// ---------------------------------------------------------------------------
// Ausgabe
// ---------------------------------------------------------------------------

QString wgtKonfErkl::erzeugeHtml()
{
    QString text;
    // Empty text is the sign for a failed template, which zeichne and preview check.
    if (!ProtokollAusgabe::seitenVorlage(QStringLiteral("/konferkl.html"), &text))
        return QString();
    return text;
}

int wgtKonfErkl::zeichne(QPagedPaintDevice *geraet)
{
    // Saves on each call, so PDF export and mail need not do so beforehand. A return value of 0
    // means that nothing was drawn.
    speichereEingaben();
    const QString html = erzeugeHtml();
    if (html.isEmpty())
        return 0;
    return ProtokollVorlage::aufEineSeite(geraet, html, ProtokollVorlage::druckSchrift());
}

void wgtKonfErkl::print()
{
    QPrinter drucker(QPrinter::ScreenResolution);
    if (ProtokollAusgabe::druckDialog(&drucker, this, true))
        print(&drucker);
}

void wgtKonfErkl::print(QPrinter *printer)
{
    // Set after the print dialog, so portrait A4 over the full sheet applies whatever was chosen
    // there. The preview's printer comes through here as well.
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);
    zeichne(printer);
}

void wgtKonfErkl::preview()
{
    // Needed although zeichne saves too: the template is tried out below before the preview first
    // draws, and it should see the current input.
    speichereEingaben();
    // Ohne Vorlage keine leere Vorschau
    if (erzeugeHtml().isEmpty())
        return;
    QPrinter drucker(QPrinter::ScreenResolution);
    QPrintPreviewDialog vorschau(&drucker, this);
    // The dialog offers no access to its preview widget, so it is looked up among the children; if
    // there is none, the default zoom stays.
    if (auto *w = vorschau.findChild<QPrintPreviewWidget *>())
        w->setZoomMode(QPrintPreviewWidget::FitToWidth);
    vorschau.installEventFilter(new layoutSaver(&vorschau));
    // Qt asks for the pages anew whenever the preview has to be rebuilt, so each time the widgets
    // are saved and the template is filled again.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, &wgtKonfErkl::printPreview);
    connect(&vorschau, &QPrintPreviewDialog::finished, this, &wgtKonfErkl::previewFinished);
    vorschau.exec();
}

void wgtKonfErkl::printPreview(QPrinter *printer)
{
    print(printer);
}

void wgtKonfErkl::previewFinished()
{
}

void wgtKonfErkl::export2Pdf()
{
    // An empty name ends the export before anything is saved or drawn.
    pdfDatei = ProtokollAusgabe::pdfNameFragen(this, global->ausgabeBasisName() + QStringLiteral("-KonfErkl"));
    if (pdfDatei.isEmpty())
        return;
    ProtokollAusgabe::pdfSchreiben(this, pdfDatei, {}, [this](QPagedPaintDevice *g) { return zeichne(g); });
}

void wgtKonfErkl::email()
{
    const QString pfad = ProtokollAusgabe::mailPdfPfad(QStringLiteral("-KonfErkl.pdf"));
    // Runs only when emailSenden needs the file. The inner lambda hands the result of zeichne to
    // pdfSchreiben, whose own result goes back to emailSenden.
    ProtokollAusgabe::emailSenden(this, 1, pfad, tr("Fachunternehmererklärung.pdf"), [this, pfad]() {
        pdfDatei = pfad;
        return ProtokollAusgabe::pdfSchreiben(this, pfad, {}, [this](QPagedPaintDevice *g) { return zeichne(g); });
    });
}
