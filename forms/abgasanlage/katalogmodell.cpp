/*
 * Fills combo boxes from the catalogues and shows stored values that a list does not offer. Such a
 * value becomes one extra red row at the end, which cannot be chosen by hand and is removed before
 * the next value is shown. A watcher on the box keeps the closed field's colour and tooltip in
 * step with the row shown, and properties on the box remember its earlier look. Radio buttons get
 * a hint label instead of the extra row. The last part runs dialogs through replaceable function
 * pointers.
 */
#include "abgasanlage/katalogmodell.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include "datensaetze/bauart.h"
#include "kern/global.h"
#include "kern/namentabellen.h"
#include "kern/schluessel.h"
#include "datensaetze/widerstand.h"

#include "aufbau/aufbaudlg.h"

#include <QDialog>
#include <QIcon>
#include <QLabel>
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

// Disabled as well as unselectable: gespeichertZeigen() recognises a heading by its missing
// enabled flag.
void kopfZeile(QStandardItem *item, const QPalette &palette)
{
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(palette.brush(QPalette::Midlight));
    item->setForeground(QBrush(Qt::red));
}

namespace {

// Makes one row per list entry, headings included, so row numbers equal list positions. zeile maps
// the catalogue index to the row: a heading followed by entries 4 and 7 gives 4 -> 1 and 7 -> 2.
// If an index occurs twice, the later row wins. eltern owns the model.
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

// Widens only the popup, not the closed box: longest text plus icon, frame margins and scroll bar.
// Must run again after a longer row has been added.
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

namespace {
// Kennzeichen der Zusatzzeile eines Werts, den die Liste nicht anbietet
constexpr int zusatzRolle = Qt::UserRole + 40;

// Am Feld, solange es die Zusatzzeile zeigt: Palette und Tooltip von vorher
// (die Palette mit den Rollen, die vorher ausdruecklich gesetzt waren)
constexpr char merkerRot[] = "zefrolZusatzRot";
// The saved look is valid only while merkerRot is true.
constexpr char merkerPalette[] = "zefrolZusatzPalette";
constexpr char merkerListe[] = "zefrolZusatzListenPalette";
constexpr char merkerTooltip[] = "zefrolZusatzTooltip";
constexpr char merkerWaechter[] = "zefrolZusatzWaechter";

// The extra row is always the last one, so comparing with the last index is enough.
bool zeigtZusatz(const QComboBox *box)
{
    return hatZusatz(box) && box->currentIndex() == box->count() - 1;
}

// Das geschlossene Feld zeigt die Zusatzzeile wie die aufgeklappte Liste:
// rot, und mit ihrem ganzen Text als Tooltip (das Feld kuerzt ihn). Die
// Farbe kommt aus der Palette des Felds (kein Stylesheet, das die uebrige
// Gestaltung ersetzte); die aufgeklappte Liste behaelt ihre Farben, auch in
// Stilen, die ihr die Palette des Felds geben.
void geschlossenAbgleichen(QComboBox *box)
{
    const bool rot = zeigtZusatz(box);
    const bool warRot = box->property(merkerRot).toBool();
    // This runs on each paint event. Returning when nothing has changed avoids an endless cycle,
    // since setting palette or tooltip can cause another update.
    if (rot && warRot && box->toolTip() == box->currentText())
        return;
    if (!rot && !warRot)
        return;
    QAbstractItemView *liste = box->view();
    if (rot) {
        if (!warRot) {
            // Saved only on the change to red; a second save would store red as the earlier look.
            box->setProperty(merkerPalette, QVariant::fromValue(box->palette()));
            box->setProperty(merkerListe, QVariant::fromValue(liste->palette()));
            box->setProperty(merkerTooltip, box->toolTip());
            box->setProperty(merkerRot, true);
            QPalette listenFarben = liste->palette();
            QPalette rote = box->palette();
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                for (QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText}) {
                    // Looks like a no-op, but setting a colour marks the role as explicitly set.
                    // The list then keeps its own colour when the box palette turns red and is
                    // passed down.
                    listenFarben.setColor(g, r, listenFarben.color(g, r));
                    rote.setColor(g, r, Qt::red);
                }
            }
            liste->setPalette(listenFarben);
            box->setPalette(rote);
        }
        box->setToolTip(box->currentText());
        return;
    }
    box->setProperty(merkerRot, false);
    box->setPalette(box->property(merkerPalette).value<QPalette>());
    liste->setPalette(box->property(merkerListe).value<QPalette>());
    box->setToolTip(box->property(merkerTooltip).toString());
}

// Haelt das geschlossene Feld bei jeder gezeigten Zeile passend: auch wenn
// eine Seite die Zeile mit gesperrten Signalen setzt oder die Liste neu fuellt
class ZusatzWaechter : public QObject
{
public:
    // The box is the parent and so deletes the watcher; the captured pointer cannot outlive it.
    explicit ZusatzWaechter(QComboBox *box)
        : QObject(box)
    {
        box->installEventFilter(this);
        QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                         [box] { geschlossenAbgleichen(box); });
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Painting also catches rows set with blocked signals, where currentIndexChanged is never
        // sent. The event is only observed and passed on.
        if (e->type() == QEvent::Paint)
            geschlossenAbgleichen(static_cast<QComboBox *>(o));
        return false;
    }
};

// The property keeps a box from getting a second watcher when it shows foreign values repeatedly.
void waechterAnbringen(QComboBox *box)
{
    if (box->property(merkerWaechter).toBool())
        return;
    box->setProperty(merkerWaechter, true);
    new ZusatzWaechter(box);
}
} // namespace

QString fremderWert(const QString &name, const QString &vermerk)
{
    return vermerk.isEmpty() ? name : name + QStringLiteral(" – ") + vermerk;
}

// An unknown index or an empty name gives a substitute text, for example "Nr. 7 (nicht im
// Katalog)".
static QString katalogName(int index, const QString &bezeichnung, bool bekannt)
{
    if (bekannt && !bezeichnung.isEmpty())
        return bezeichnung;
    return QCoreApplication::translate("Katalogmodell", "Nr. %1 (nicht im Katalog)").arg(index);
}

QString bauartName(int index)
{
    // (Index -1 ist ein Gruppenkopf, keine Bauart)
    const Bauart &b = BauartKatalog::instanz()->bauart(index);
    // The entry returned must carry the index asked for; otherwise the index counts as unknown.
    return katalogName(index, b.Bezeichnung, index >= 0 && b.Index == index);
}

QString widerstandName(int index)
{
    const Widerstand w = WiderstandKatalog::instanz()->widerstand(index);
    return katalogName(index, w.Bezeichnung, index >= 0 && w.Index == index);
}

// Compares the texts zahlText() makes of both numbers, so differences that do not show in the text
// do not count.
bool gleicherWert(double gespeichert, double eintrag)
{
    return Schluessel::zahlText(gespeichert) == Schluessel::zahlText(eintrag);
}

bool hatZusatz(const QComboBox *box)
{
    const int letzte = box->count() - 1;
    return letzte >= 0 && box->itemData(letzte, zusatzRolle).toBool();
}

// Removing the shown row changes the current index. With signals blocked the page does not take
// that for a choice by the user, so the closed field must be brought up to date by hand.
void zusatzEntfernen(QComboBox *box)
{
    if (!hatZusatz(box))
        return;
    {
        const QSignalBlocker sperre(box);
        box->removeItem(box->count() - 1);
    }
    geschlossenAbgleichen(box);
}

bool formZeigen(QComboBox *box, int form, const QString &vermerk)
{
    return gespeichertZeigen(box, form, katalogName(form, formName(form), true), vermerk);
}

// The range test comes before the array access, as a stored number may lie outside the table.
bool rauhigkeitZeigen(QComboBox *box, int rauhigkeit, const QString &vermerk)
{
    const bool bekannt = rauhigkeit >= 0 && rauhigkeit < anzahlRauhigkeiten;
    return gespeichertZeigen(box, rauhigkeit,
                             katalogName(rauhigkeit, bekannt ? rauhigkeitBezeichnungen[rauhigkeit] : QString(), bekannt),
                             vermerk);
}

// Returns true if the row exists and can be chosen, false if the value had to be shown as foreign.
// Example: with five rows, zeile 9 appends row 5 and makes it current.
bool gespeichertZeigen(QComboBox *box, int zeile, const QString &name, const QString &vermerk)
{
    // Goes first, so that an old extra row is not counted as a regular one below.
    zusatzEntfernen(box);
    auto *m = qobject_cast<QStandardItemModel *>(box->model());
    const bool inListe = zeile >= 0 && zeile < box->count() && m && m->item(zeile)
                         && m->item(zeile)->isEnabled();
    // Without a QStandardItemModel no extra row can be added, so the box then shows nothing.
    if (inListe || !m) {
        box->setCurrentIndex(inListe ? zeile : -1);
        geschlossenAbgleichen(box);
        return inListe;
    }
    auto *item = new QStandardItem(fremderWert(name, vermerk));
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    item->setForeground(QBrush(Qt::red));
    item->setData(true, zusatzRolle);
    {
        // The page must not hear of the extra row, or it could store this row number in place of
        // the real value.
        const QSignalBlocker sperre(box);
        m->appendRow(item);
        box->setCurrentIndex(box->count() - 1);
    }
    listeUngekuerzt(box);   // die aufgeklappte Liste zeigt den ganzen Vermerk
    waechterAnbringen(box);
    geschlossenAbgleichen(box);
    return false;
}

// Checks knopf and unchecks the other buttons of gruppe. A null knopf leaves none checked and
// shows the foreign value in the hint.
void gespeichertZeigen(const QList<QAbstractButton *> &gruppe, QAbstractButton *knopf, QLabel *hinweis,
                       const QString &name, const QString &vermerk)
{
    for (QAbstractButton *b : gruppe) {
        // Ein exklusiver Knopf laesst sich allein nicht abwaehlen.
        QButtonGroup *g = b->group();
        // Exclusivity is lifted for the moment of the change and then restored to what it was, for
        // the button and for its group.
        const bool exklusiv = b->autoExclusive();
        const bool gruppeExklusiv = g && g->exclusive();
        b->setAutoExclusive(false);
        if (g)
            g->setExclusive(false);
        b->setChecked(b == knopf);
        b->setAutoExclusive(exklusiv);
        if (g)
            g->setExclusive(gruppeExklusiv);
    }
    if (hinweis) {
        hinweis->setText(knopf ? QString() : fremderWert(name, vermerk));
        hinweis->setVisible(!knopf);
    }
}

} // namespace Katalogmodell

namespace SeitenDialog {

static int exec(QDialog *dialog)
{
    return dialog->exec();
}

// Callers go through this pointer, so the way a dialog is run can be swapped without touching
// them.
int (*ausfuehren)(QDialog *dialog) = exec;

// No is the default button, so pressing Enter by habit does not confirm.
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
    // The dialog works on a copy that lives as long as the call runs. *schichten changes only when
    // the dialog ends with 1, so cancelling leaves it untouched.
    QString kopie = *schichten;
    dlg->setArt(verwendung);
    dlg->setAufbau(&kopie);
    if (ausfuehren(dlg) != 1)
        return false;
    *schichten = kopie;
    return true;
}

} // namespace SeitenDialog
