/*
 * Edits a list of partial areas in a table, with the model holding the data and the dialog
 * supplying buttons, confirmations and size. The text passed in is parsed into the model at the
 * start, and getSumme() and getFlaechen() read the current state back out of it. The delete slots
 * ask first and then change only the model.
 */
#include "rechner/dlgflaechenrechner.h"

#include "rechner/flaechenmodel.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/layoutsaver.h"
#include "kern/meldung.h"
#include "rahmen/rueckfrage.h"
#include "widgets/widgetressourcen.h"

#include <QScreen>

dlgFlaechenRechner::dlgFlaechenRechner(const QString &flaechen, QWidget *parent, const QString &einheit)
    : QDialog(parent)
{
    initWidgetRessourcen();
    // Also connects the slots named on_object_signal, so renaming a slot or its widget breaks the
    // link.
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    installEventFilter(new layoutSaver(this));

    model = new FlaechenModel(einheit, this);
    tableView->setModel(model);
    tableView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    delegate = new FlaechenModelItemDelegate(einheit, this);
    tableView->setItemDelegate(delegate);

    const QList<Teilflaeche> liste = leseTeilflaechen(flaechen);
    // With no area to show, the table starts with one default row, ready for input.
    if (liste.isEmpty()) {
        on_pbNeueFlaeche_clicked();
    } else {
        model->setFlaechen(liste);
        tableView->resizeColumnsToContents();
    }
}

double dlgFlaechenRechner::getSumme() const
{
    return model->getSumme();
}

QString dlgFlaechenRechner::getFlaechen() const
{
    return model->getFlaechen();
}

QSize dlgFlaechenRechner::sizeHint() const
{
    QScreen *s = screen();
    // Half the free screen: 1920 x 1040 gives 960 x 520. Without a screen the fallback leads to
    // 512 x 384.
    const QRect frei = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSize(frei.width() / 2, frei.height() / 2);
}

void dlgFlaechenRechner::languageChange()
{
    retranslateUi(this);
}

void dlgFlaechenRechner::on_buttonBox_helpRequested()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("flaechenrechner.html"));
}

void dlgFlaechenRechner::on_pbNeueFlaeche_clicked()
{
    model->fuegeFlaecheEin(Teilflaeche(), -1);
    tableView->resizeColumnsToContents();
}

void dlgFlaechenRechner::on_pbDeleteCurrent_clicked()
{
    const QModelIndex aktuell = tableView->currentIndex();
    // The row is checked against the stored areas, because at() below needs a valid position.
    if (!aktuell.isValid() || aktuell.row() >= model->flaechen().size()) {
        Meldung::zeige(Meldung::Information, tr("Keine Auswahl"),
                       tr("Wählen Sie bitte zuerst die Fläche zum Löschen,\n"
                          "indem Sie auf die entsprechende Zeile anklicken!"));
        return;
    }
    const QString name = model->flaechen().at(aktuell.row()).bezeichnung;
    if (Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                           tr("Fläche %1 wird unwiderruflich gelöscht!\nMit dem Löschen fortfahren?").arg(name),
                           true))
        model->entferneFlaeche(aktuell.row());
}

void dlgFlaechenRechner::on_pbDeleteAll_clicked()
{
    // An empty table needs no question.
    if (model->rowCount() == 0)
        return;
    if (Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                           tr("Alle Flächen werden unwiderruflich gelöscht!\nMit dem Löschen fortfahren?"), true))
        model->loescheAlle();
}

void dlgFlaechenRechner::on_tableView_clicked(QModelIndex index)
{
    // Only column 7 switches on a click; the row check keeps clicks outside the stored areas away
    // from the model.
    if (index.isValid() && index.column() == 7 && index.row() < model->flaechen().size())
        model->wechsleAbzug(index);
}
