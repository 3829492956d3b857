#include "abgasanlage/katalogmodell.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include "datensaetze/bauart.h"
#include "kern/global.h"
#include "datensaetze/widerstand.h"

#include "aufbau/aufbaudlg.h"

#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QStandardItem>
#include <QStandardItemModel>

namespace Katalogmodell {

QIcon bild(const QString &datei)
{
    if (datei.isEmpty() || !global)
        return QIcon();
    return QIcon(global->RImagesDir + QLatin1Char('/') + datei);
}

void kopfZeile(QStandardItem *item, const QPalette &palette)
{
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(palette.brush(QPalette::Midlight));
    item->setForeground(QBrush(Qt::red));
}

namespace {

template <class Eintrag, class Bildname>
QStandardItemModel *modell(const QList<Eintrag> &liste, QMap<int, int> *zeile, QObject *eltern,
                           const QPalette &palette, Bildname bildname)
{
    auto *m = new QStandardItemModel(0, 1, eltern);
    if (zeile)
        zeile->clear();
    for (int i = 0; i < liste.size(); ++i) {
        const Eintrag &e = liste.at(i);
        auto *item = new QStandardItem(e.Bezeichnung);
        if (e.Index == -1) {
            kopfZeile(item, palette);
        } else {
            const QString datei = bildname(e);
            if (!datei.isEmpty())
                item->setIcon(bild(datei));
            if (zeile)
                zeile->insert(e.Index, i);
        }
        m->appendRow(item);
    }
    return m;
}

} // namespace

QStandardItemModel *bauarten(const QList<Bauart> &liste, QMap<int, int> *zeile, QObject *eltern,
                             const QPalette &palette)
{
    return modell(liste, zeile, eltern, palette, [](const Bauart &b) { return b.pixmap; });
}

QStandardItemModel *widerstaende(const QList<Widerstand> &liste, QMap<int, int> *zeile,
                                 QObject *eltern, const QPalette &palette)
{
    return modell(liste, zeile, eltern, palette, [](const Widerstand &w) { return w.Pixmap; });
}

void listeUngekuerzt(QComboBox *box)
{
    QAbstractItemView *liste = box->view();
    liste->setTextElideMode(Qt::ElideNone);
    const QFontMetrics fm(liste->font());
    int breite = 0;
    for (int i = 0; i < box->count(); ++i)
        breite = qMax(breite, fm.horizontalAdvance(box->itemText(i)));
    const int bild = box->iconSize().width() + 8;
    const int rand = 2 * liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 16;
    liste->setMinimumWidth(breite + bild + rand + liste->verticalScrollBar()->sizeHint().width());
}

} // namespace Katalogmodell

namespace SeitenDialog {

static int exec(QDialog *dialog)
{
    return dialog->exec();
}

int (*ausfuehren)(QDialog *dialog) = exec;

static bool jaNein(QWidget *eltern, const QString &titel, const QString &text)
{
    return QMessageBox::question(eltern, titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool (*frage)(QWidget *eltern, const QString &titel, const QString &text) = jaNein;

bool schichtenBearbeiten(int verwendung, QString *schichten)
{
    AufbauDlg *dlg = global ? global->aufbauDlg() : nullptr;
    if (!dlg)
        return false;
    QString kopie = *schichten;
    dlg->setArt(verwendung);
    dlg->setAufbau(&kopie);
    if (ausfuehren(dlg) != 1)
        return false;
    *schichten = kopie;
    return true;
}

} // namespace SeitenDialog
