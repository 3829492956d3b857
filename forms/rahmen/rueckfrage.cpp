/*
 * Puts questions, file and folder selections and menus to the user and hands back the answer as a
 * plain value. Before a modal Qt window opens, a replaceable function is looked up, and if one is
 * set it answers instead. These functions are static state of the whole process, so one that was
 * set stays in force until its setter is called again.
 */
#include "rahmen/rueckfrage.h"

#include <QCursor>
#include <QFileDialog>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

namespace {
// Starts empty, which tests as false. As a local static it is built on the first call, and the
// reference lets the setter assign to it.
Rueckfrage::FrageBeantworter &frageBeantworter()
{
    static Rueckfrage::FrageBeantworter f;
    return f;
}
Rueckfrage::DateiBeantworter &dateiBeantworter()
{
    static Rueckfrage::DateiBeantworter f;
    return f;
}
Rueckfrage::MenuBeantworter &menuBeantworter()
{
    static Rueckfrage::MenuBeantworter f;
    return f;
}
} // namespace

namespace Rueckfrage {

int stelle(QWidget *eltern, const Frage &frage)
{
    if (frageBeantworter())
        return frageBeantworter()(frage);
    QMessageBox box(frage.symbol, frage.titel, frage.text, QMessageBox::NoButton, eltern);
    QVector<QAbstractButton *> knoepfe;
    for (const Knopf &k : frage.knoepfe) {
        QPushButton *b = box.addButton(k.text, k.rolle);
        if (!k.symbol.isEmpty()) {
            b->setIcon(QIcon(k.symbol));
            b->setIconSize(QSize(48, 48));
        }
        knoepfe.append(b);
    }
    // The preset -1 and an index past the last button fail this test; QMessageBox then picks the
    // default button itself.
    if (frage.standard >= 0 && frage.standard < knoepfe.size())
        box.setDefaultButton(static_cast<QPushButton *>(knoepfe[frage.standard]));
    box.exec();
    // The buttons were appended in the order of frage.knoepfe, so the position is the index. A
    // null clickedButton is not in the list and yields -1.
    return knoepfe.indexOf(box.clickedButton());
}

bool jaNein(QWidget *eltern, const QString &titel, const QString &text, bool standardJa,
            QMessageBox::Icon symbol)
{
    Frage f;
    f.titel = titel;
    f.text = text;
    f.symbol = symbol;
    f.knoepfe = {{QMessageBox::tr("&Ja"), QString(), QMessageBox::YesRole},
                 {QMessageBox::tr("&Nein"), QString(), QMessageBox::NoRole}};
    f.standard = standardJa ? 0 : 1;
    // Only index 0, the yes button, counts as yes; -1 becomes false, just like no.
    return stelle(eltern, f) == 0;
}

QString speicherName(QWidget *eltern, const QString &titel, const QString &vorschlag,
                     const QString &filter)
{
    // Saving, opening and folder selection share this one function; it does not receive the
    // filter.
    if (dateiBeantworter())
        return dateiBeantworter()(titel, vorschlag);
    return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
}

QString oeffnenName(QWidget *eltern, const QString &titel, const QString &ordner,
                    const QString &filter)
{
    if (dateiBeantworter())
        return dateiBeantworter()(titel, ordner);
    return QFileDialog::getOpenFileName(eltern, titel, ordner, filter);
}

QString ordnerName(QWidget *eltern, const QString &titel, const QString &ordner)
{
    if (dateiBeantworter())
        return dateiBeantworter()(titel, ordner);
    return QFileDialog::getExistingDirectory(eltern, titel, ordner, QFileDialog::ShowDirsOnly);
}

int menuWahl(const QVector<Eintrag> &eintraege)
{
    return menuWahl(eintraege, QCursor::pos());
}

int menuWahl(const QVector<Eintrag> &eintraege, const QPoint &ort)
{
    if (menuBeantworter())
        return menuBeantworter()(eintraege);
    QMenu menu;
    for (const Eintrag &e : eintraege) {
        if (e.text.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction *a = menu.addAction(e.text);
        if (!e.symbol.isEmpty())
            a->setIcon(QIcon(e.symbol));
        a->setData(e.wert);
        // 0 is also the result for no choice, so an entry with this value must not be selectable.
        a->setEnabled(e.wert != 0);
        if (e.aktiv)
            menu.setActiveAction(a);
    }
    QAction *gewaehlt = menu.exec(ort);
    return gewaehlt ? gewaehlt->data().toInt() : 0;
}

bool hatDateiBeantworter() { return bool(dateiBeantworter()); }
bool hatMenuBeantworter() { return bool(menuBeantworter()); }
void setzeFrageBeantworter(FrageBeantworter f) { frageBeantworter() = std::move(f); }
void setzeDateiBeantworter(DateiBeantworter f) { dateiBeantworter() = std::move(f); }
void setzeMenuBeantworter(MenuBeantworter f) { menuBeantworter() = std::move(f); }

} // namespace Rueckfrage
