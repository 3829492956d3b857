/*
 * Shows a recipient list in a searchable table and copies the chosen row into the current project.
 * The constructor reads the list file into a model with one item per field; the table sees that
 * model through a sorting and filtering proxy, so a row number from the view must be mapped back
 * before the model is touched. Edits and deletions only mark the model as changed, and the
 * destructor writes the whole list back in one go. Choosing a recipient and saving the list are
 * independent: accept fills the project, whereas saving happens however the dialog is closed.
 */
#include "projekt/dlgempfsuche.h"
#include "widgets/layoutsaver.h"
#include "ui_dlgempfsuche.h"

#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QTextStream>

#include "kern/global.h"
#include "kern/projekt.h"

namespace {

// Number of fields per recipient. The header labels, the field order in the file and the pointer
// array in accept depend on it and must change together.
constexpr int spalten = 8;
// A control character separates the fields, so commas, semicolons and blanks may occur inside an
// address.
const QChar trenner(0x0001);

bool standardFrage(QWidget *eltern, const QString &name)
{
    return QMessageBox::information(eltern, dlgEmpfSuche::tr("Löschen bestätigen"),
                                    dlgEmpfSuche::tr("Soll der Empfänger '%1'\naus der Datenbank entfernt werden?").arg(name),
                                    QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace

bool (*dlgEmpfSuche::loeschenBestaetigen)(QWidget *, const QString &) = standardFrage;

QString dlgEmpfSuche::dateiPfad()
{
    // Without global the path is relative and therefore depends on the working directory.
    return (global ? global->WIniDir : QStringLiteral("ini")) + QStringLiteral("/empfliste.ini");
}

dlgEmpfSuche::dlgEmpfSuche(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dlgEmpfSuche)
{
    Q_INIT_RESOURCE(ausdruck);
    ui->setupUi(this);
    model = new QStandardItemModel(0, spalten, this);
    model->setHorizontalHeaderLabels({tr("Name"), tr("Zusatz"), tr("Straße"), tr("PLZ, Ort"), tr("Telefon"),
                                      tr("Fax"), tr("Mobil"), tr("E-Mail-Adresse")});
    proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the proxy search the text of every column, so a phone number finds its
    // recipient as well as a name does.
    proxy->setFilterKeyColumn(-1);
    ui->tableView->setModel(proxy);
    installEventFilter(new layoutSaver(this));

    QFile datei(dateiPfad());
    if (datei.exists()) {
        if (datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream ein(&datei);
            ein.setCodec(QTextCodec::codecForName("Windows-1252"));
            while (!ein.atEnd()) {
                const QString zeile = ein.readLine();
                if (zeile.isEmpty())
                    continue;
                // value(i) yields an empty string for a missing field: a line with three fields
                // becomes a row with five empty cells, and fields after the eighth are ignored.
                // Each row thus has its eight items, which the code reading item(r, c) relies on.
                const QStringList felder = zeile.split(trenner);
                QList<QStandardItem *> reihe;
                for (int i = 0; i < spalten; ++i)
                    reihe << new QStandardItem(felder.value(i));
                model->appendRow(reihe);
            }
        } else {
            // Eine Liste, die nicht zu lesen ist, wird nie ueberschrieben.
            schreibbar = false;
        }
    }
    ui->tableView->verticalHeader()->hide();
    // Sorting takes place in the proxy only; the model, and with it the saved file, keeps its own
    // row order.
    ui->tableView->sortByColumn(0, Qt::AscendingOrder);
    ui->tableView->resizeColumnsToContents();
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i, const QModelIndex &) { tableView_currentChanged(i); });
    connect(model, &QStandardItemModel::itemChanged, this, &dlgEmpfSuche::itemChanged);
}

dlgEmpfSuche::~dlgEmpfSuche()
{
    if (changed && schreibbar) {
        // QSaveFile writes to a temporary file and replaces the old list only on commit, so a
        // failed write leaves the old list in place.
        QSaveFile datei(dateiPfad());
        if (datei.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream aus(&datei);
            aus.setCodec(QTextCodec::codecForName("Windows-1252"));
            for (int r = 0; r < model->rowCount(); ++r) {
                QStringList felder;
                for (int c = 0; c < spalten; ++c)
                    felder << model->item(r, c)->text();
                aus << felder.join(trenner) << '\n';
            }
            // The stream buffers its output; without the flush the commit could miss the last
            // lines.
            aus.flush();
            datei.commit();
        }
    }
    delete ui;
}

QSize dlgEmpfSuche::sizeHint() const
{
    // Half the available screen: 1920 x 1040 gives 960 x 520, and with no screen at all the
    // assumed 1024 x 768 gives 512 x 384.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSize(r.width() / 2, r.height() / 2);
}

void dlgEmpfSuche::on_lineEdit_textChanged(const QString &text)
{
    // An empty search text becomes "**" and shows every row. Wildcard characters that the user
    // types, such as "?", act as wildcards too.
    proxy->setFilterWildcard(QStringLiteral("*%1*").arg(text));
}

void dlgEmpfSuche::on_pbNeu_clicked()
{
    // The search must be cleared first, because a new row with empty cells would not match a
    // filter and would stay hidden.
    ui->lineEdit->clear();
    QList<QStandardItem *> reihe;
    for (int i = 0; i < spalten; ++i)
        reihe << new QStandardItem;
    model->appendRow(reihe);   // erst eine Eingabe in der Zeile gilt als Aenderung
    ui->tableView->scrollToBottom();
}

void dlgEmpfSuche::on_pbDelete_clicked()
{
    const QModelIndex aktuell = ui->tableView->currentIndex();
    if (!aktuell.isValid())
        return;
    // The name comes from column 0 of the model row, whichever cell of the row is current.
    const QModelIndex quelle = proxy->mapToSource(aktuell);
    const QString name = model->item(quelle.row(), 0)->text();
    if (!loeschenBestaetigen(this, name))
        return;
    model->removeRow(proxy->mapToSource(ui->tableView->currentIndex()).row());
    // Removing a row does not emit itemChanged, so the flag has to be set here.
    changed = true;
}

void dlgEmpfSuche::tableView_currentChanged(const QModelIndex &index)
{
    ui->pbDelete->setEnabled(index.isValid());
    ui->pbOk->setEnabled(index.isValid());
}

void dlgEmpfSuche::itemChanged(QStandardItem *item)
{
    ui->tableView->resizeColumnToContents(item->column());
    changed = true;
}

void dlgEmpfSuche::accept()
{
    const QModelIndex aktuell = ui->tableView->currentIndex();
    if (aktuell.isValid()) {
        const int r = proxy->mapToSource(aktuell).row();
        Projekt *p = Projekt::instanz();
        // The pointers stand in column order; swapping two of them would put, say, the fax number
        // into the phone field. Without a current row the project stays as it is and the dialog
        // still closes as accepted.
        QString *felder[spalten] = {&p->EmpfName1, &p->EmpfName2, &p->EmpfStrasse, &p->EmpfPLZOrt,
                                    &p->EmpfTel,   &p->EmpfFax,   &p->EmpfMobil,   &p->EmpfEmail};
        for (int c = 0; c < spalten; ++c)
            *felder[c] = model->item(r, c)->text();
    }
    QDialog::accept();
}
