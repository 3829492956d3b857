/*
 * Lets the user find a place, lists measuring points for it and turns the selected ones into a
 * height. A search refills ortModel, selecting a place fills hoeheModel through
 * slotOrtActivated(), and selecting points there sets hoehe through slotHoeheSelected().
 * hoeheWaehlen() is the entry for callers: it keeps the dialog alive between calls through the
 * caller's pointer, so the last search and selection remain. Accepting is possible only while a
 * point is selected, or by double click on one.
 */
#include "rechner/dlggeohoehe.h"

#include "datenbank/geohoehe.h"
#include "kern/hilfsfunktione.h"
#include "widgets/layoutsaver.h"
#include "widgets/widgetressourcen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>

#include <cmath>

namespace {

// Jede Spalte ganz zu sehen: die Tabelle ist mindestens so breit wie ihre
// sichtbaren Spalten (mit Zeilenkopf, Rahmen und Rollbalken).
void spaltenGanz(QTableView *t)
{
    // Must come first, as columnWidth() below reads its result. Visible columns of 60, 200 and 90
    // with a frame of 1 and a scroll bar of 17 give 2 + 17 + 350 = 369. The table needs its model
    // by now.
    t->resizeColumnsToContents();
    int breite = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
    // isHidden() also answers correctly before the dialog is on screen, when isVisible() would
    // still be false.
    if (!t->verticalHeader()->isHidden())
        breite += t->verticalHeader()->sizeHint().width();
    for (int c = 0; c < t->model()->columnCount(); ++c)
        if (!t->isColumnHidden(c))
            breite += t->columnWidth(c);
    t->setMinimumWidth(breite);
}

// Die Datenbank fuehrt die Postleitzahl als Zahl: gezeigt wird sie
// fuenfstellig, wie sie auf dem Brief steht ("07639", nicht "7639")
class OrtModell : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the displayed text changes; other roles and columns pass through, including the
        // coordinates that slotOrtActivated() reads.
        if (index.column() == 0 && role == Qt::DisplayRole)
            return GeoHoehe::plzText(QSqlQueryModel::data(index, role).toInt());
        return QSqlQueryModel::data(index, role);
    }
};

} // namespace

dlgGeoHoehe::dlgGeoHoehe(QWidget *parent)
    : QDialog(parent), hoehe(0)
{
    initWidgetRessourcen();
    setupUi(this);
    datenbank = GeoHoehe::oeffnen();

    ortModel = new OrtModell(this);
    ortModel->setQuery(GeoHoehe::abfrageAlle());
    tableOrte->setModel(ortModel);
    ortSpaltenEinrichten();
    tableOrte->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableOrte->setSelectionMode(QAbstractItemView::SingleSelection);

    hoeheModel = new QStandardItemModel(0, 3, this);
    hoeheModel->setHorizontalHeaderLabels({tr("Messpunkt"), tr("Entfernung"), tr("Geod. Höhe")});
    tableHoehe->setModel(hoeheModel);
    spaltenGanz(tableHoehe);

    setSizeGripEnabled(true);
    pbAccept->setEnabled(false);
    pbAccept->setDefault(false);
    // While no point is selected, Enter starts a search; slotHoeheSelected() hands the default
    // over to pbAccept and back.
    pbSuchen->setDefault(true);

    QFont fett = tlGH2->font();
    fett.setBold(true);
    tlGH2->setFont(fett);
    tlGH2->setText(QStringLiteral("?.? m"));
    tlGH1->setEnabled(false);

    installEventFilter(new layoutSaver(this));

    // Connected after setModel(), which gives the view a new selection model. Later searches only
    // change the query, so the connection lasts.
    connect(tableOrte->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &dlgGeoHoehe::slotOrtActivated);
    connect(tableHoehe->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &dlgGeoHoehe::slotHoeheSelected);
}

dlgGeoHoehe::~dlgGeoHoehe() = default;

QString dlgGeoHoehe::suchtextZu(const QString &ort)
{
    // Four or five digits count only if a blank or the end follows: "07639 Ort" gives "07639",
    // while "123456 Ort" does not match and is returned whole.
    static const QRegularExpression plz(QStringLiteral("^\\s*(\\d{4,5})(\\s|$)"));
    const QRegularExpressionMatch m = plz.match(ort);
    return m.hasMatch() ? m.captured(1) : ort.trimmed();
}

bool dlgGeoHoehe::hoeheWaehlen(QPointer<dlgGeoHoehe> &dialog, QWidget *eltern, int *gewaehlt, const QString &ort)
{
    if (!dialog) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        dialog = new dlgGeoHoehe(eltern);
        QApplication::restoreOverrideCursor();
    }
    // Der Ort der Seite ist die erste Suche; gleich geblieben, oeffnet der
    // Dialog, wie der Anwender ihn liess.
    const QString suche = suchtextZu(ort);
    // Compared with the last preset place, not with what the user typed since, so the same place
    // keeps the user's own search.
    if (!suche.isEmpty() && suche != dialog->vorgabeOrt) {
        dialog->vorgabeOrt = suche;
        dialog->setDefaultSuche(suche);
        dialog->on_pbSuchen_clicked();
        // The query model loads long results in portions, so one row counts as the single hit only
        // if no more can be fetched. Selecting it fills the list of points at once.
        if (dialog->ortModel->rowCount() == 1 && !dialog->ortModel->canFetchMore())
            dialog->tableOrte->selectRow(0);
    }
    // exec() runs its own event loop, in which the parent may delete the dialog. The pointer is
    // then null and hoehe must not be read.
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return false;
    if (gewaehlt)
        *gewaehlt = dialog->hoehe;
    return true;
}

void dlgGeoHoehe::ortSpaltenEinrichten()
{
    ortModel->setHeaderData(0, Qt::Horizontal, tr("Plz"));
    ortModel->setHeaderData(1, Qt::Horizontal, tr("Ort"));
    ortModel->setHeaderData(2, Qt::Horizontal, tr("Amt"));
    // Columns 3 and 4 hold the coordinates. They are hidden but stay in the model, where
    // slotOrtActivated() needs them. This runs again after each new query.
    tableOrte->hideColumn(3);
    tableOrte->hideColumn(4);
    spaltenGanz(tableOrte);
    tableOrte->resizeRowsToContents();
}

void dlgGeoHoehe::setDefaultSuche(QString str)
{
    const bool alt = leSuche->blockSignals(true);
    leSuche->setText(str);
    leSuche->blockSignals(alt);
}

void dlgGeoHoehe::languageChange()
{
    retranslateUi(this);
}

void dlgGeoHoehe::on_pbSuchen_clicked()
{
    setCursor(Qt::WaitCursor);
    // The old points belong to the previous place. Removing selected ones also changes the
    // selection, which locks pbAccept again.
    hoeheModel->removeRows(0, hoeheModel->rowCount());
    const QString s = leSuche->text().trimmed();
    int von = 0;
    int bis = 0;
    bool zahl = false;
    s.toInt(&zahl);
    // A number that plzBereich() rejects is not lost but goes on to the search by name.
    if (zahl && GeoHoehe::plzBereich(s, &von, &bis)) {
        ortModel->setQuery(GeoHoehe::abfragePlz(von, bis, 0, false));
    } else if (!s.isEmpty()) {
        // "Ort (Zusatz)" sucht nach dem Ort
        const QStringList teile = leSuche->text().split(QStringLiteral(" ("), Qt::SkipEmptyParts);
        // Can be empty although the input is not: two blanks followed by "(x)" leave a single
        // blank as the first part, and then all places are listed.
        const QString muster = teile.value(0).trimmed();
        if (muster.isEmpty())
            ortModel->setQuery(GeoHoehe::abfrageAlle());
        else
            ortModel->setQuery(GeoHoehe::abfrageName(teile.value(0), 0, true));
    } else {
        ortModel->setQuery(GeoHoehe::abfrageAlle());
    }
    ortSpaltenEinrichten();
    unsetCursor();
}

void dlgGeoHoehe::slotOrtActivated()
{
    const QModelIndexList zeilen = tableOrte->selectionModel()->selectedRows();
    if (zeilen.isEmpty())
        return;
    const int r = zeilen.first().row();
    const double x = ortModel->data(ortModel->index(r, 3)).toDouble();
    const double y = ortModel->data(ortModel->index(r, 4)).toDouble();
    QSqlQuery q = GeoHoehe::abfrageNaechste(x, y, 10);
    hoeheModel->removeRows(0, hoeheModel->rowCount());
    // A failed query is not active, so the table simply stays empty.
    while (q.isActive() && q.next()) {
        const double dx = q.value(2).toDouble();
        const double dy = q.value(3).toDouble();
        // Columns 2 and 3 are used as differences in kilometres: 3 and 4 give a distance of 5.
        const double abstand = std::sqrt(dx * dx + dy * dy);
        QList<QStandardItem *> zeile;
        zeile << new QStandardItem(q.value(0).toString());
        zeile << new QStandardItem(tr("%1 km").arg(zahlTextKomma(abstand, 1, 1)));
        zeile << new QStandardItem(QString::number(q.value(1).toDouble(), 'g', 6));
        hoeheModel->appendRow(zeile);
    }
    spaltenGanz(tableHoehe);
    tableHoehe->resizeRowsToContents();
}

void dlgGeoHoehe::slotHoeheSelected()
{
    const QModelIndexList zeilen = tableHoehe->selectionModel()->selectedRows();
    if (zeilen.isEmpty()) {
        pbAccept->setEnabled(false);
        pbAccept->setDefault(false);
        pbSuchen->setDefault(true);
        leSuche->setFocus();
        tlGH2->setText(QStringLiteral("?.? m"));
        tlGH1->setEnabled(false);
        return;
    }
    double summe = 0.0;
    for (const QModelIndex &i : zeilen)
        summe += hoeheModel->data(hoeheModel->index(i.row(), 2)).toString().toDouble();
    // The early return above rules out a division by zero. Points of 312.4 and 315.8 average
    // 314.1: the label is given this mean, while hoehe drops the decimals and becomes 314.
    const double mittel = summe / zeilen.size();
    hoehe = static_cast<int>(std::trunc(mittel));
    pbAccept->setEnabled(true);
    pbAccept->setDefault(true);
    pbSuchen->setDefault(false);
    tlGH2->setText(QStringLiteral("%1 m").arg(zahlTextKomma(mittel, 1, 1)));
    tlGH1->setEnabled(true);
}

void dlgGeoHoehe::on_pbAccept_clicked()
{
    accept();
}

void dlgGeoHoehe::on_pbReject_clicked()
{
    reject();
}

void dlgGeoHoehe::on_tableHoehe_doubleClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    // Takes the clicked point alone and replaces a mean formed from several selected points.
    hoehe = static_cast<int>(std::trunc(hoeheModel->data(hoeheModel->index(index.row(), 2)).toString().toDouble()));
    accept();
}

void dlgGeoHoehe::closeEvent(QCloseEvent *e)
{
    // Skips the reject() of the base class. exec() starts with result 0, which equals Rejected, so
    // closing the window makes hoeheWaehlen() return false.
    e->accept();
}
