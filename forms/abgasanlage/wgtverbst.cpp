/*
 * Runs the page for the connecting piece, where the number of sections in cbVSAbsch drives the
 * rest. The radio buttons for present and absent only move that combo box;
 * on_cbVSAbsch_currentIndexChanged then stores the number, adapts the draught device and the
 * Y-piece, and shows or hides the groups. The Y-piece is held twice, as a flag in the project and
 * as a single resistance in the editor's list, so both have to change together. Changes are
 * announced through signalKonzeptionAenderung, and hiding the page reports the state of the
 * sections.
 */
#include "abgasanlage/wgtverbst.h"

#include "kern/global.h"
#include "abgasanlage/katalogmodell.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "abgasanlage/wgtleitung.h"
#include "widgets/wgtwiderstaende.h"
#include "datensaetze/widerstand.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QStyle>

namespace {
// Katalognummer des Hosenstuecks in den Einzelwiderstaenden
constexpr int hosenstueckIndex = 541;
}

wgtVerbSt::wgtVerbSt(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    pWgtLeitung->setArtDerLeitung(Leitung::ArtVerbindungsstueck);
    const QPixmap info = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16);
    labelInfo->setPixmap(info);
    labelInfo2->setPixmap(info);
}

void wgtVerbSt::showDaten()
{
    pWgtLeitung->showDaten();
}

void wgtVerbSt::setAbschnitt(int absch)
{
    pWgtLeitung->setAbschnitt(absch);
    // The choices apply to the whole connecting piece and appear only with section 0; later
    // sections show just the editor.
    if (absch != 0) {
        groupBoxAuswahl->hide();
        gbNLV->hide();
        frameHosen->hide();
        return;
    }
    Projekt *p = Projekt::instanz();
    groupBoxAuswahl->show();
    {
        // The signal is blocked and the slot called by hand below, so it runs exactly once, even
        // when the index stays the same.
        const QSignalBlocker sperre(cbVSAbsch);
        cbVSAbsch->setCurrentIndex(qBound(0, p->anzVSAbsch, cbVSAbsch->count() - 1));
    }
    on_cbVSAbsch_currentIndexChanged(cbVSAbsch->currentIndex());
    // setChecked does not emit clicked, so the _clicked slots stay silent and showing the page
    // does not change these settings.
    if (p->vorhandenNLV == 1)
        radioButtonNLVVorhanden->setChecked(true);
    else
        radioButtonNLVNichtVorhanden->setChecked(true);
    if (p->vorhandenHosen)
        radioButtonHosenVorhanden->setChecked(true);
    else
        radioButtonHosenNichtVorhanden->setChecked(true);
    widgetHosenWinkel->setVisible(p->vorhandenHosen);
    Katalogmodell::gespeichertZeigen(comboBoxHosenWinkel, p->HosenWinkelIndex, tr("Winkel Nr. %1").arg(p->HosenWinkelIndex),
                                     tr("nicht vorgesehen"));
}

void wgtVerbSt::on_cbVSAbsch_currentIndexChanged(int n)
{
    // A combo box reports -1 when it has no current entry; that is not a number of sections.
    if (n < 0)
        return;
    Projekt *p = Projekt::instanz();
    // Read before the setter replaces it: the adjustments below depend on whether the number
    // really changed.
    const int vorher = p->anzVSAbsch;
    p->setzeAnzahlVSAbschnitte(n);
    if (n != vorher)
        emit signalKonzeptionAenderung(QStringLiteral("AnzahlVSAbsch"));

    // Nur eine andere Zahl passt Nebenluftvorrichtung und Hosenstueck an;
    // das Zeigen laesst sie, wie sie gespeichert sind.
    if (p->vorhandenNLV == 1 && n != vorher) {
        if (n > 0) {
            // Pos counts from 0, so it must stay below n: going from 3 to 2 sections moves a
            // device at Pos 2 to 0, while one at Pos 1 stays.
            if (p->nebenluftvorrichtung.Pos >= n) {
                p->nebenluftvorrichtung.Pos = 0;
                emit signalKonzeptionAenderung(QStringLiteral("NLV"));
            }
        } else {
            radioButtonNLVNichtVorhanden->setChecked(true);
            // Called directly because setChecked alone would not run the slot that clears the
            // project values.
            on_radioButtonNLVNichtVorhanden_clicked(true);
        }
    }
    if (p->vorhandenHosen && n < 2 && n != vorher) {
        // Das Hosenstueck braucht zwei Abschnitte: es faellt weg, die
        // gewaehlte Zahl (0 oder 1) bleibt.
        radioButtonHosenNichtVorhanden->setChecked(true);
        // Not done through the _clicked slot, which would ask the user first and could set the
        // number to 1 even where 0 was chosen.
        hosenEntfernen();
    }

    const bool da = p->anzVSAbsch > 0;
    pWgtLeitung->setVisible(da);
    gbNLV->setVisible(da);
    frameHosen->setVisible(da);
    cbVSAbsch->setVisible(da);
    if (da)
        radioButtonVorhanden->setChecked(true);
    else
        radioButtonNichtVorhanden->setChecked(true);
}

void wgtVerbSt::on_radioButtonVorhanden_clicked(bool an)
{
    // With sections already present nothing happens, so a click does not cut three sections down
    // to one.
    if (!an || Projekt::instanz()->anzVSAbsch > 0)
        return;
    // The index change runs on_cbVSAbsch_currentIndexChanged, which stores the 1 and shows the
    // groups.
    cbVSAbsch->setCurrentIndex(1);
    cbVSAbsch->show();
}

void wgtVerbSt::on_radioButtonNichtVorhanden_clicked(bool an)
{
    if (!an)
        return;
    // Index 0 runs the same slot with n = 0, which also drops the draught device and the Y-piece.
    cbVSAbsch->setCurrentIndex(0);
    cbVSAbsch->hide();
}

void wgtVerbSt::on_radioButtonNLVVorhanden_clicked(bool an)
{
    Projekt *p = Projekt::instanz();
    // A click on the button that already applies must not reset Pos to 0.
    if (!an || p->vorhandenNLV == 1)
        return;
    // Es gibt hoechstens eine Nebenluftvorrichtung: eine im Schornstein wandert hierher.
    p->vorhandenNLV = 1;
    p->nebenluftvorrichtung.Vorhanden = true;
    p->nebenluftvorrichtung.Pos = 0;
    p->vorhandenStromSich = 0;
    emit signalKonzeptionAenderung(QStringLiteral("NLV"));
}

void wgtVerbSt::on_radioButtonNLVNichtVorhanden_clicked(bool an)
{
    Projekt *p = Projekt::instanz();
    // Only the value 1 is cleared here; with any other value of vorhandenNLV the project stays as
    // it is.
    if (!an || p->vorhandenNLV != 1)
        return;
    p->vorhandenNLV = 0;
    p->nebenluftvorrichtung.Vorhanden = false;
    emit signalKonzeptionAenderung(QStringLiteral("NLV"));
}

void wgtVerbSt::on_radioButtonHosenVorhanden_clicked(bool an)
{
    Projekt *p = Projekt::instanz();
    if (!an || p->vorhandenHosen)
        return;
    // Das Hosenstueck steht auch als Einzelwiderstand im ersten Abschnitt.
    pWgtLeitung->pWgtWiderstaende->fuegeHinzu(WiderstandKatalog::instanz()->hosenstueck(p->HosenWinkelIndex));
    // Raises 0 or 1 sections to 2, the least a Y-piece needs; three sections stay three. The index
    // change stores the number through the slot before the flag is set.
    if (p->anzVSAbsch <= 1)
        cbVSAbsch->setCurrentIndex(2);
    p->vorhandenHosen = true;
    widgetHosenWinkel->show();
    emit signalKonzeptionAenderung(QStringLiteral("BildUpdate"));
}

void wgtVerbSt::on_radioButtonHosenNichtVorhanden_clicked(bool an)
{
    Projekt *p = Projekt::instanz();
    if (!an || !p->vorhandenHosen)
        return;
    // Ohne Hosenstueck bleibt ein Abschnitt; die Eingaben der weiteren
    // Abschnitte gehen dabei verloren, darum erst fragen.
    if (p->anzVSAbsch > 1
        && !SeitenDialog::frage(this, tr("Hosenstück entfernen"),
                                tr("Ohne Hosenstück hat das Verbindungsstück nur noch einen Abschnitt.\n"
                                   "Die Abschnitte 2 bis %1 werden entfernt. Fortfahren?").arg(p->anzVSAbsch))) {
        // The click has already moved the selection, so a refusal has to move it back; setChecked
        // emits no clicked and therefore adds no second resistance.
        radioButtonHosenVorhanden->setChecked(true);
        return;
    }
    // Removed before the number shrinks: with the flag already false, the slot for n = 1 skips its
    // own removal of the Y-piece.
    hosenEntfernen();
    if (p->anzVSAbsch > 1)
        cbVSAbsch->setCurrentIndex(1);
}

void wgtVerbSt::hosenEntfernen()
{
    pWgtLeitung->pWgtWiderstaende->entferneIndex(hosenstueckIndex);
    Projekt::instanz()->vorhandenHosen = false;
    widgetHosenWinkel->hide();
}

void wgtVerbSt::on_comboBoxHosenWinkel_activated(int index)
{
    Projekt *p = Projekt::instanz();
    // Der gezeigte Winkel noch einmal gewaehlt: sein Widerstand steht schon da
    if (Katalogmodell::nurBestaetigt(index, p->HosenWinkelIndex))
        return;
    p->HosenWinkelIndex = index;
    // The resistance depends on the angle, so the entry for the old angle goes before the one for
    // the new angle is added.
    pWgtLeitung->pWgtWiderstaende->entferneIndex(hosenstueckIndex);
    pWgtLeitung->pWgtWiderstaende->fuegeHinzu(WiderstandKatalog::instanz()->hosenstueck(index));
}

void wgtVerbSt::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtVerbSt::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous()) {
        Projekt *p = Projekt::instanz();
        // Status -1 means no connecting piece, 0 at least one incomplete section, 1 all checked
        // sections complete. The result goes out under category 3.
        int status = 1;
        if (p->anzVSAbsch <= 0) {
            status = -1;
        } else {
            const int n = qMin(p->anzVSAbsch, p->vsAbschnitte.size());
            for (int i = 0; i < n; ++i) {
                if (p->vsAbschnitte[i].pruefen()) {
                    status = 0;
                    break;
                }
            }
        }
        emit statusChanged(3, status);
    }
    QWidget::hideEvent(e);
}
