/*
 * Loads the recipient list from empfliste.ini into an editable table, copies the chosen row into
 * the current project and writes the list back. The constructor reads the file and notes whether
 * that worked, accept() fills the project, and the destructor saves. The write therefore happens
 * when the dialog object is destroyed, not when it closes, and it depends on two flags: lesbar,
 * set while loading, and uebernommen, set on accepting.
 */
#include "dlgempfsuche.h"

#include "global.h"
#include "listendatei.h"
#include "projekt.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

dlgEmpfSuche::dlgEmpfSuche(QWidget *parent)
    : QDialog(parent)
    , tab(new QTableWidget(this))
    , lesbar(true)
    , uebernommen(false)
{
    setObjectName(QStringLiteral("dlgEmpfSuche"));
    setWindowTitle(tr("Berechnungsempfänger"));
    setWindowModality(Qt::WindowModal);
    resize(900, 400);

    tab->setColumnCount(ListenDatei::empfaengerFelder);
    tab->setHorizontalHeaderLabels({tr("Name"), tr("Zusatz"), tr("Straße"), tr("PLZ, Ort"), tr("Telefon"),
                                    tr("Fax"), tr("Mobil"), tr("E-Mail-Adresse")});
    tab->setSelectionBehavior(QAbstractItemView::SelectRows);
    tab->horizontalHeader()->setStretchLastSection(true);

    // z tells a missing file from an unreadable one. Only Unlesbar blocks the write at the end, so
    // a first list can be created where no file exists yet.
    ListenDatei::Zustand z = ListenDatei::Fehlt;
    const QStringList zeilen = ListenDatei::lesen(global->WIniDir + QStringLiteral("/empfliste.ini"), &z);
    lesbar = z != ListenDatei::Unlesbar;
    for (const QString &zeile : zeilen) {
        if (zeile.isEmpty())
            continue;
        const int r = tab->rowCount();
        tab->insertRow(r);
        const QStringList f = ListenDatei::felder(zeile);
        // at() does not tolerate a short list, so this loop relies on felder() returning at least
        // empfaengerFelder entries.
        for (int c = 0; c < ListenDatei::empfaengerFelder; ++c)
            tab->setItem(r, c, new QTableWidgetItem(f.at(c)));
    }

    auto *knoepfe = new QDialogButtonBox(this);
    QPushButton *neu = knoepfe->addButton(tr("&Neu"), QDialogButtonBox::ActionRole);
    QPushButton *loeschen = knoepfe->addButton(tr("&Löschen"), QDialogButtonBox::ActionRole);
    QPushButton *ok = knoepfe->addButton(tr("&Übernehmen"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("pbOk"));
    knoepfe->addButton(tr("&Abbrechen"), QDialogButtonBox::RejectRole);
    connect(neu, &QPushButton::clicked, this, [this] {
        const int r = tab->rowCount();
        tab->insertRow(r);
        // The cells get their items right away, because editItem() below needs an existing item in
        // column 0.
        for (int c = 0; c < ListenDatei::empfaengerFelder; ++c)
            tab->setItem(r, c, new QTableWidgetItem);
        tab->setCurrentCell(r, 0);
        tab->editItem(tab->item(r, 0));
    });
    connect(loeschen, &QPushButton::clicked, this, [this] {
        if (tab->currentRow() >= 0)
            tab->removeRow(tab->currentRow());
    });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &dlgEmpfSuche::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tab, &QTableWidget::cellDoubleClicked, this, [this](int, int) { accept(); });
    // Double click is left out of the edit triggers because it already means accept.
    tab->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);

    auto *l = new QVBoxLayout(this);
    l->addWidget(tab);
    l->addWidget(knoepfe);
}

dlgEmpfSuche::~dlgEmpfSuche()
{
    // Nur nach "Übernehmen" und nur eine Liste, die gelesen werden konnte:
    // eine unlesbare Datei wuerde sonst durch die leere Tabelle ersetzt.
    if (!uebernommen || !lesbar)
        return;
    QStringList zeilen;
    for (int r = 0; r < tab->rowCount(); ++r) {
        QStringList f;
        for (int c = 0; c < ListenDatei::empfaengerFelder; ++c) {
            const QTableWidgetItem *i = tab->item(r, c);
            // Separator and line break are taken out of the text, otherwise the row would come
            // back with shifted columns or as two lines. A cell without an item counts as empty,
            // which keeps the number of fields constant.
            f << (i ? i->text() : QString()).remove(ListenDatei::trenner()).remove(QLatin1Char('\n'));
        }
        zeilen << f.join(ListenDatei::trenner());
    }
    ListenDatei::schreiben(global->WIniDir + QStringLiteral("/empfliste.ini"), zeilen);
}

void dlgEmpfSuche::accept()
{
    // Set even when no row is current: edits to the list are then saved, while the recipient in
    // the project stays as it was.
    uebernommen = true;
    const int r = tab->currentRow();
    if (r >= 0) {
        Projekt *p = Projekt::instanz();
        // The order must match the table columns, and there must be at least empfaengerFelder
        // targets, since c indexes both.
        QString *ziel[] = {&p->EmpfName1, &p->EmpfName2, &p->EmpfStrasse, &p->EmpfPLZOrt,
                           &p->EmpfTel,   &p->EmpfFax,   &p->EmpfMobil,   &p->EmpfEmail};
        for (int c = 0; c < ListenDatei::empfaengerFelder; ++c) {
            const QTableWidgetItem *i = tab->item(r, c);
            *ziel[c] = i ? i->text() : QString();
        }
    }
    QDialog::accept();
}
