/*
 * Fills a tree with the Rauchsauger offered for the project's Feuerstaette, marks which ones can
 * be used, and writes the user's choice into the project. The code works directly on
 * Projekt::instanz()->rsAuslegung, so a copy taken in aufbauen() is what reject() puts back. Row
 * data flows from liste through angebot, which holds indices into liste, to zeilen, which runs
 * parallel to angebot. A change of throttle or Zugverlust goes through folgen(): new Zugbedarf,
 * then new row states, then the display of the selected row. That order matters, as every step
 * reads what the one before it stored.
 */
#include "ergebnis/dlgrauchsauger.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include "abgasanlage/katalogmodell.h"
#include "widgets/hilfeaufruf.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "abgasrechnung/rauchsaugerwahl.h"

#include "datenbank/fstdatenbank.h"

namespace {

constexpr int rolleIndex = Qt::UserRole;           // Index in der Saugerliste
constexpr int rolleDruck = Qt::UserRole + 1;       // Foerderdruck im Arbeitspunkt, Pa
// A row without this value, such as a manufacturer's, reads as 0 through toInt() and so counts as
// not usable in slotUebernehmen().
constexpr int rolleEinsetzbar = Qt::UserRole + 2;  // 1 einsetzbar, 0 nicht

QList<Rauchsauger> saugerAusDatenbank()
{
    return FstDatenbank::instance()->rauchsaugerListe();
}

} // namespace

dlgRauchsauger::dlgRauchsauger(QWidget *parent)
    : QDialog(parent), liste(saugerAusDatenbank())
{
    aufbauen();
}

dlgRauchsauger::dlgRauchsauger(const QList<Rauchsauger> &sauger, QWidget *parent)
    : QDialog(parent), liste(sauger)
{
    aufbauen();
}

void dlgRauchsauger::aufbauen()
{
    // Registers the resource by hand, which Qt requires when a resource is linked from a static
    // library.
    Q_INIT_RESOURCE(massnahmen);
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    lineAnlage->setStyleSheet(QStringLiteral("color: red"));
    lineEmpfohlen->setStyleSheet(QStringLiteral("color: green"));
    buttonOk->setEnabled(false);
    treeWidget->setIconSize(QSize(16, 16));

    Projekt *p = Projekt::instanz();
    RSAuslegung &rs = p->rsAuslegung;
    // Must come before anything below writes to rs. Even building the dialog changes the project,
    // for instance through abgasAnDerMuendung().
    vorher = rs;
    vorherRS = p->vorhandenRS;

    // Baum: Hersteller, darunter ihre Sauger, beide nach Text sortiert
    angebot = RauchsaugerWahl::angebot(liste, p->feuerstaette.Brennstoff, p->typ);
    // This is a position in angebot, not an index into liste, and is negative if the saved one is
    // not among those offered.
    const int gespeichert = RauchsaugerWahl::wiederfinden(liste, angebot, rs.gewaehlterRauchsauger);
    QTreeWidgetItem *hersteller = nullptr;
    QTreeWidgetItem *vorwahl = nullptr;
    // A new manufacturer node starts whenever the name differs from the previous row's, so angebot
    // has to arrive grouped by manufacturer: A, A, B gives two nodes, A, B, A would give three.
    for (int k = 0; k < angebot.size(); ++k) {
        const Rauchsauger &r = liste.at(angebot.at(k));
        if (!hersteller || hersteller->text(0) != r.Hersteller)
            hersteller = new QTreeWidgetItem(treeWidget, QStringList(r.Hersteller));
        auto *z = new QTreeWidgetItem(hersteller, QStringList(r.Typ));
        // The row stores the index into liste, while its place in zeilen equals k. Code that has a
        // position in angebot can therefore use zeilen.at(k) directly.
        z->setData(0, rolleIndex, angebot.at(k));
        zeilen.append(z);
        if (k == gespeichert)
            vorwahl = z;
    }
    // With both Hersteller and Typ empty nothing was saved, and no extra row appears. The row is
    // added after the loop because it looks for its place among the finished nodes.
    if (!vorwahl && (!rs.gewaehlterRauchsauger.Hersteller.isEmpty() || !rs.gewaehlterRauchsauger.Typ.isEmpty()))
        vorwahl = fremdeZeileAnlegen(rs.gewaehlterRauchsauger, p->feuerstaette.Brennstoff, p->typ);
    treeWidget->expandAll();

    rs.abgasAnDerMuendung(*p);
    tlAbgtemp->setText(zahlTextKomma(rs.Abgastemp, 1, 1));
    tlAbgmenge->setText(zahlTextKomma(rs.Abgasmenge, 1, 1));

    csbZugverlust->setWert(rs.ZugVerlust);
    {
        // Without the blockers setChecked() would fire the toggled slots and run folgen() while
        // the dialog is still being built. The fields are therefore enabled by hand here.
        const QSignalBlocker s1(rbMit), s2(rbOhne);
        if (rs.DrosselKlappe)
            rbMit->setChecked(true);
        else
            rbOhne->setChecked(true);
        tlZugverlust->setEnabled(rs.DrosselKlappe);
        csbZugverlust->setEnabled(rs.DrosselKlappe);
    }
    BerechnungZugbedarf();
    statusBerechnen();
    if (fremdZeile) {
        // die rote Zeile ganz lesbar: der Baum so breit wie sein Inhalt
        // (mit den Marken)
        treeWidget->header()->setStretchLastSection(false);
        // Runs after statusBerechnen() so that the icons count towards the width. With stretching
        // switched off, the column gives the width of its contents and not that of the view.
        treeWidget->resizeColumnToContents(0);
        const int inhalt = treeWidget->columnWidth(0);
        treeWidget->header()->setStretchLastSection(true);
        const int rand = 2 * treeWidget->frameWidth() + treeWidget->verticalScrollBar()->sizeHint().width();
        treeWidget->setMinimumWidth(qMax(treeWidget->minimumWidth(), inhalt + rand));
    }

    if (vorwahl) {
        // Selecting triggers on_treeWidget_itemSelectionChanged(), which reads pressure and
        // usability from the row, so statusBerechnen() must have run before.
        treeWidget->setCurrentItem(vorwahl);
        vorwahl->setSelected(true);
    } else {
        rs.gewaehlterRauchsauger = Rauchsauger();
    }

    // The cancel button drops the Rauchsauger for good, whereas Escape and closing the window go
    // through reject() and bring back the earlier state.
    connect(buttonCancel, &QPushButton::clicked, this, &dlgRauchsauger::slotDeaktivieren);
    connect(csbZugverlust, &combospinWgt::wertChanged, this, &dlgRauchsauger::slotZugverlust);
    csbZugverlust->setGrenzen(QStringLiteral("RSA"), QStringLiteral("ZugVerlust"));
    connect(buttonOk, &QPushButton::clicked, this, &dlgRauchsauger::slotUebernehmen);
    connect(buttonHelp, &QPushButton::clicked, this, &dlgRauchsauger::slotHilfe);
}

// Ein gespeicherter Sauger, den die Auswahl nicht anbietet (nicht in der
// Datenbank, oder fuer diese Feuerstaette nicht zugelassen), steht als
// eigene rote Zeile unter seinem Hersteller. So sieht der Anwender, was das
// Projekt hat, und er behaelt ihn, bis er selbst anders waehlt.
QTreeWidgetItem *dlgRauchsauger::fremdeZeileAnlegen(const Rauchsauger &r, int brennstoff, int typ)
{
    // Kept as a member because statusBerechnen() and the selection slot need it again later.
    fremdZugelassen = rauchsaugerZugelassen(brennstoff, typ, r.Einsatz);
    // Has to be checked before r is appended to liste below, or r would find itself.
    const bool inDatenbank =
        std::any_of(liste.cbegin(), liste.cend(), [&r](const Rauchsauger &s) { return RauchsaugerWahl::gleich(s, r); });
    QStringList gruende;
    if (!inDatenbank)
        gruende << tr("nicht in der Datenbank");
    if (!fremdZugelassen)
        gruende << tr("für diese Feuerstätte nicht zugelassen");
    const QString vermerk = gruende.join(QStringLiteral(", "));

    // Hersteller und Typ an ihrem Platz in der Sortierung des Baums
    const QString name = r.Hersteller.isEmpty() ? tr("Unbekannt") : r.Hersteller;
    QTreeWidgetItem *hersteller = nullptr;
    int platz = treeWidget->topLevelItemCount();
    // Going backwards, platz ends at the first node whose name is not smaller. For D among A, C, E
    // it stays at 2, between C and E; an existing D is reused.
    for (int i = treeWidget->topLevelItemCount() - 1; i >= 0; --i) {
        const int v = treeWidget->topLevelItem(i)->text(0).compare(name);
        if (v == 0)
            hersteller = treeWidget->topLevelItem(i);
        if (v >= 0)
            platz = i;
    }
    if (!hersteller) {
        hersteller = new QTreeWidgetItem(QStringList(name));
        treeWidget->insertTopLevelItem(platz, hersteller);
    }
    int unten = hersteller->childCount();
    while (unten > 0 && hersteller->child(unten - 1)->text(0).compare(r.Typ) > 0)
        --unten;

    // Appending at the end keeps the indices in angebot valid. The entry is not added to angebot,
    // and zeileFuer() relies on it being the last in liste.
    liste.append(r);
    auto *z = new QTreeWidgetItem(QStringList(Katalogmodell::fremderWert(r.Typ, vermerk)));
    z->setData(0, rolleIndex, liste.size() - 1);
    z->setForeground(0, QBrush(Qt::red));
    z->setToolTip(0, tr("Im Projekt gespeicherter Rauchsauger: %1").arg(vermerk));
    hersteller->insertChild(unten, z);
    fremdZeile = z;
    return z;
}

QTreeWidgetItem *dlgRauchsauger::zeileFuer(const Rauchsauger &r) const
{
    // Searches the offered ones first, then the red row; the result is nullptr if neither matches.
    const int k = RauchsaugerWahl::wiederfinden(liste, angebot, r);
    if (k >= 0)
        return zeilen.at(k);
    if (fremdZeile && RauchsaugerWahl::gleich(liste.last(), r))
        return fremdZeile;
    return nullptr;
}

void dlgRauchsauger::languageChange()
{
    retranslateUi(this);
}

void dlgRauchsauger::BerechnungZugbedarf()
{
    Projekt *p = Projekt::instanz();
    RSAuslegung &rs = p->rsAuslegung;
    rs.Zugbedarf = rs.zugbedarfBerechnen(*p);
    tlZugbedarf->setText(zahlTextKomma(rs.Zugbedarf, 2, 2));
}

void dlgRauchsauger::statusBerechnen()
{
    RSAuslegung &rs = Projekt::instanz()->rsAuslegung;
    // A position in angebot, filled in by status(); a negative value means that none is
    // recommended.
    int empf = -1;
    const QVector<RauchsaugerWahl::Status> st =
        RauchsaugerWahl::status(liste, angebot, rs.Abgasmenge, rs.DichteVerhaeltnis, rs.Zugbedarf, &empf);
    const auto markieren = [](QTreeWidgetItem *z, double druck, bool einsetzbar) {
        z->setData(0, rolleDruck, druck);
        z->setData(0, rolleEinsetzbar, einsetzbar ? 1 : 0);
        z->setIcon(0, QIcon(einsetzbar ? QStringLiteral(":/images/rsok1.png")
                                       : QStringLiteral(":/images/rsnotok1.png")));
    };
    for (int k = 0; k < st.size(); ++k)
        markieren(zeilen.at(k), st.at(k).druck, st.at(k).einsetzbar);
    if (fremdZeile) {
        // wie die Abgasberechnung: ein nicht zugelassener ist nicht einsetzbar
        // (und nie empfohlen: empfohlen wird aus der Datenbank)
        const RauchsaugerWahl::Status f = RauchsaugerWahl::status(
            liste, {fremdZeile->data(0, rolleIndex).toInt()}, rs.Abgasmenge, rs.DichteVerhaeltnis, rs.Zugbedarf,
            nullptr).constFirst();
        markieren(fremdZeile, f.druck, f.einsetzbar && fremdZugelassen);
    }
    // Comes after markieren(), whose icon it replaces on the recommended row.
    if (empf >= 0) {
        zeilen.at(empf)->setIcon(0, QIcon(QStringLiteral(":/images/rsok.png")));
        rs.empfohlenerRauchsauger = liste.at(angebot.at(empf));
    } else {
        rs.empfohlenerRauchsauger = Rauchsauger();
    }
    kennlRS1->update();
}

void dlgRauchsauger::on_treeWidget_itemSelectionChanged()
{
    RSAuslegung &rs = Projekt::instanz()->rsAuslegung;
    lineGewaehlter->setStyleSheet(QStringLiteral("color: blue"));
    lineEmpfohlen->setStyleSheet(QStringLiteral("color: green"));

    const QList<QTreeWidgetItem *> auswahl = treeWidget->selectedItems();
    QTreeWidgetItem *z = auswahl.isEmpty() ? nullptr : auswahl.first();
    // No selection, or a manufacturer node, which has no parent: the choice in the project is
    // emptied and OK is locked.
    if (!z || !z->parent()) {
        tlTyp->clear();
        tlVolmax->clear();
        tlFoerderdruck->clear();
        tlInfo->clear();
        rs.gewaehlterRauchsauger = Rauchsauger();
        kennlRS1->update();
        buttonOk->setEnabled(false);
        return;
    }
    const int index = z->data(0, rolleIndex).toInt();
    if (index < 0 || index >= liste.size())
        return;
    const Rauchsauger &r = liste.at(index);
    rs.gewaehlterRauchsauger = r;
    tlTyp->setText(r.Typ + QLatin1Char(' ') + r.Zusatz);
    // Decimal comma for display: 450.5 is shown as 450,5.
    tlVolmax->setText(QString::number(r.Volmax, 'g').replace(QLatin1Char('.'), QLatin1Char(',')));
    kennlRS1->update();
    // Taken from the row, where statusBerechnen() put it for the current Abgasmenge, not
    // calculated again.
    rs.Foerderdruck = z->data(0, rolleDruck).toDouble();
    tlFoerderdruck->setText(zahlTextKomma(rs.Foerderdruck, 2, 2));

    if (z->data(0, rolleEinsetzbar).toInt() == 1) {
        buttonOk->setEnabled(true);
        // empfohlen: derselbe Sauger (Hersteller, Typ, Zusatz), nicht nur derselbe Typ
        if (RauchsaugerWahl::gleich(r, rs.empfohlenerRauchsauger)) {
            tlInfo->setText(tr("Einsetzbar und empfohlen"));
            lineGewaehlter->setStyleSheet(QStringLiteral("color: darkGreen"));
            lineEmpfohlen->setStyleSheet(QStringLiteral("color: darkGreen"));
        } else {
            tlInfo->setText(tr("Einsetzbar"));
        }
        tlInfo->setStyleSheet(QStringLiteral("color: green"));
    } else {
        buttonOk->setEnabled(false);
        // The first matching reason wins. With a Zugbedarf of -3 the text says that none is
        // needed, even if Abgasmenge also exceeds Volmax; lack of pressure is what remains when
        // nothing else applies.
        if (z == fremdZeile && !fremdZugelassen)
            tlInfo->setText(tr("NICHT einsetzbar: für diese Feuerstätte nicht zugelassen"));
        else if (rs.Zugbedarf < 0.0)
            tlInfo->setText(tr("NICHT einsetzbar: der Schornstein braucht keinen Rauchsauger"));
        else if (rs.Abgasmenge > r.Volmax)
            tlInfo->setText(tr("NICHT einsetzbar: Volumenstrom nicht ausreichend"));
        else
            tlInfo->setText(tr("NICHT einsetzbar: Förderdruck nicht ausreichend"));
        tlInfo->setStyleSheet(QStringLiteral("color: red"));
    }
}

void dlgRauchsauger::folgen()
{
    BerechnungZugbedarf();
    statusBerechnen();
    // Called directly, since the selection itself has not changed and the tree sends no signal,
    // yet texts, Foerderdruck and the OK button depend on the new row states.
    on_treeWidget_itemSelectionChanged();
}

void dlgRauchsauger::on_rbOhne_toggled(bool checked)
{
    // Switching makes both radio buttons send toggled; the one going off is skipped, so folgen()
    // runs once per change.
    if (!checked)
        return;
    Projekt::instanz()->rsAuslegung.DrosselKlappe = false;
    tlZugverlust->setEnabled(false);
    csbZugverlust->setEnabled(false);
    folgen();
}

void dlgRauchsauger::on_rbMit_toggled(bool checked)
{
    if (!checked)
        return;
    Projekt::instanz()->rsAuslegung.DrosselKlappe = true;
    tlZugverlust->setEnabled(true);
    csbZugverlust->setEnabled(true);
    folgen();
}

void dlgRauchsauger::slotZugverlust(double d)
{
    Projekt::instanz()->rsAuslegung.ZugVerlust = d;
    folgen();
}

void dlgRauchsauger::slotUebernehmen()
{
    Projekt *p = Projekt::instanz();
    QTreeWidgetItem *z = treeWidget->currentItem();
    if (z) {
        // The chosen Rauchsauger is already in the project through the selection slot; what is
        // added here is vorhandenRS and Einsetzbar. A manufacturer node as current item gives 0
        // and leaves the dialog open.
        const int wert = z->data(0, rolleEinsetzbar).toInt();
        if (wert == 0) {
            buttonOk->setEnabled(false);
            return;
        }
        p->vorhandenRS = true;
        p->rsAuslegung.Einsetzbar = wert == 1;
    } else {
        p->vorhandenRS = false;
    }
    accept();
}

// "Weiter OHNE Rauchsauger": der Sauger ist gewaehlt weg
void dlgRauchsauger::slotDeaktivieren()
{
    Projekt *p = Projekt::instanz();
    p->vorhandenRS = false;
    p->rsAuslegung.gewaehlterRauchsauger = Rauchsauger();
    // Calls the base class on purpose: the dialog's own reject() would restore the old choice and
    // undo the two lines above.
    QDialog::reject();
}

void dlgRauchsauger::reject()
{
    // Restores the whole rsAuslegung, including DrosselKlappe and ZugVerlust changed in the
    // meantime, before the dialog closes.
    Projekt *p = Projekt::instanz();
    p->rsAuslegung = vorher;
    p->vorhandenRS = vorherRS;
    QDialog::reject();
}

void dlgRauchsauger::slotHilfe()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("massnahmen.html#rauchs"));
}

void dlgRauchsauger::keyPressEvent(QKeyEvent *e)
{
    // Enter moves the focus on like Tab, and Shift+Enter moves it back, instead of pressing the
    // default button as QDialog would.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Cancel)) {
        reject();
        e->accept();
        return;
    }
    e->ignore();
}

// Das Fenster schliessen waehlt nichts: weder Uebernehmen noch "Weiter OHNE
// Rauchsauger"
void dlgRauchsauger::closeEvent(QCloseEvent *e)
{
    // If the dialog is already hidden, for example after accept(), nothing is restored and the
    // accepted values stay in the project.
    if (isVisible())
        reject();
    e->accept();
}
