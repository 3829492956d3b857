#include "luft/dlgfensterluefter.h"
#include "ui_dlgfensterluefter.h"

#include "datensaetze/luftverbund.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "luft/fensterluefter.h"
#include "luft/luftressourcen.h"
#include "widgets/layoutsaver.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>

namespace {

// Die Paare "Id#Anzahl" hinter dem Gesamtluftstrom von FensterLuefter
QList<QPair<int, int>> flPaare(const QString &text)
{
    QList<QPair<int, int>> paare;
    const int dollar = text.indexOf(QLatin1Char('$'));
    if (dollar < 0)
        return paare;
    const QStringList teile = text.mid(dollar + 1).split(QLatin1Char('$'), Qt::SkipEmptyParts);
    for (const QString &teil : teile) {
        bool okId = false, okAnzahl = false;
        const int id = teil.section(QLatin1Char('#'), 0, 0).toInt(&okId, 10);
        const int anzahl = teil.section(QLatin1Char('#'), 1, 1).toInt(&okAnzahl, 10);
        if (okId && okAnzahl)
            paare.append({id, anzahl});
    }
    return paare;
}

} // namespace

dlgFensterLuefter::dlgFensterLuefter(QWidget *parent)
    : QDialog(parent), ui(new Ui::dlgFensterLuefter), raum(nullptr)
{
    initLuftRessourcen();
    ui->setupUi(this);
    installEventFilter(new layoutSaver(this));
    model = new FensterLuefterModel(this);
    ui->tableView->setModel(model);
    delegate = new FensterLuefterDelegate(this);
    ui->tableView->setItemDelegate(delegate);
    ui->tableView->resizeColumnsToContents();
    ui->pbTypEntfernen->setVisible(false);
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &aktuell, const QModelIndex &) {
                ui->pbTypEntfernen->setVisible(aktuell.isValid()
                                               && aktuell.data(Qt::UserRole).toInt()
                                                      >= FensterLuefterModel::ersteBenutzerId);
            });
}

QSize dlgFensterLuefter::sizeHint() const
{
    // So breit, dass alle Spalten ohne Rollen zu sehen sind (hoechstens die
    // Breite des Bildschirms)
    const int tabelle = ui->tableView->horizontalHeader()->length() + ui->tableView->verticalHeader()->width() + 60;
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int maxBreite = s ? s->availableGeometry().width() - 40 : tabelle;
    return QDialog::sizeHint().expandedTo(QSize(qMin(tabelle, maxBreite), 445)).expandedTo(QSize(620, 445));
}

dlgFensterLuefter::~dlgFensterLuefter()
{
    delete ui;
}

void dlgFensterLuefter::setRaumP(VLRaum *r)
{
    raum = r;
    if (!r)
        return;
    for (const auto &paar : flPaare(r->FensterLuefter)) {
        model->idBelegt(paar.first);
        if (paar.second > 0 && paar.first >= 0)
            model->setAnzahl(paar.first, paar.second);
    }
    // Ids, die andere Raeume des Verbunds nennen, werden nicht neu vergeben.
    if (r->owner && r->owner->wurzel()) {
        QList<const VLRaum *> offen{r->owner->wurzel()};
        while (!offen.isEmpty()) {
            const VLRaum *x = offen.takeLast();
            for (const auto &paar : flPaare(x->FensterLuefter))
                model->idBelegt(paar.first);
            for (const VLRaum *k : x->children)
                offen.append(k);
        }
    }
}

QString dlgFensterLuefter::luefterText(const FensterLuefterModel &m)
{
    double summe = 0.0;
    QStringList paare;
    for (const FensterLuefterTyp &t : m.gewaehlteTypen()) {
        summe += t.Anzahl * t.Luftvolumenstrom;
        paare << QStringLiteral("%1#%2").arg(t.Id).arg(t.Anzahl);
    }
    return QStringLiteral("%1$%2").arg(QString::number(summe, 'g', 6), paare.join(QLatin1Char('$')));
}

QString dlgFensterLuefter::ausdruckText(const FensterLuefterModel &m)
{
    QStringList texte;
    for (const FensterLuefterTyp &t : m.gewaehlteTypen()) {
        // Typ und Konfiguration stehen im Ausdruck (HTML)
        texte << tr("%1 Fenster mit %2 '%3/%4' (%5 m&#179;/h)")
                     .arg(t.Anzahl)
                     .arg(t.Anzahl >= 2 ? tr("jeweils") : QString())
                     .arg(t.Typ.toHtmlEscaped(), t.Konfiguration.toHtmlEscaped(),
                          zahlTextKomma(t.Anzahl * t.Luftvolumenstrom, 1, 0));
    }
    return texte.join(QStringLiteral(" + <br>"));
}

void dlgFensterLuefter::on_buttonBox_accepted()
{
    if (raum) {
        raum->FensterLuefter = luefterText(*model);
        raum->FensterLuefterAusdruck = ausdruckText(*model);
    }
    QString fehler;
    if (!model->speichern(&fehler))
        Meldung::zeige(Meldung::Warnung, tr("Fehler"),
                       tr("Die eigenen Fensterfalzlüfter konnten nicht gespeichert werden (%1): %2")
                           .arg(FensterLuefterModel::benutzerDatei(), fehler));
    accept();
}

void dlgFensterLuefter::on_buttonBox_rejected()
{
    reject();
}

void dlgFensterLuefter::on_pbNeuesTyp_clicked()
{
    model->neuerTyp();
    ui->tableView->setCurrentIndex(model->index(model->rowCount() - 1, 0));
}

void dlgFensterLuefter::on_pbTypEntfernen_clicked()
{
    // Nur eigene Systeme; der mitgelieferte Katalog bleibt.
    const QModelIndex aktuell = ui->tableView->currentIndex();
    if (aktuell.isValid() && aktuell.data(Qt::UserRole).toInt() >= FensterLuefterModel::ersteBenutzerId)
        model->entferneTyp(aktuell.row());
}
