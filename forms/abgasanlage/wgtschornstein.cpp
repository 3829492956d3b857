/*
 * Frames the section editor as a page for chimney sections: showDaten and setAbschnitt pass
 * straight through to it. schornsteinStatus works on the project alone, so it can be called
 * without a page. When the program hides the page, its result goes out as statusChanged under
 * category 4.
 */
#include "abgasanlage/wgtschornstein.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "abgasanlage/wgtleitung.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

wgtSchornstein::wgtSchornstein(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("wgtSchornstein"));
    resize(320, 226);
    auto *h = new QHBoxLayout(this);
    h->setObjectName(QStringLiteral("horizontalLayout_5"));
    h->setSpacing(0);
    h->setContentsMargins(11, 11, 11, 11);
    auto *v = new QVBoxLayout;
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(6);
    pWgtLeitung = new wgtLeitung(this);
    pWgtLeitung->setObjectName(QStringLiteral("pWgtLeitung"));
    pWgtLeitung->setMinimumSize(300, 200);
    v->addWidget(pWgtLeitung);
    v->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    h->addLayout(v);
    h->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setWindowTitle(tr("Form2"));
    QMetaObject::connectSlotsByName(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    // Fixes the editor to chimney sections before showDaten or setAbschnitt can reach it.
    pWgtLeitung->setArtDerLeitung(Leitung::ArtSchornstein);
}

void wgtSchornstein::showDaten()
{
    pWgtLeitung->showDaten();
}

void wgtSchornstein::setAbschnitt(int absch)
{
    pWgtLeitung->setAbschnitt(absch);
}

void wgtSchornstein::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

int schornsteinStatus()
{
    Projekt *p = Projekt::instanz();
    bool ok = true;
    // The smaller of the two counts keeps the index inside the list: with anzSchAbsch 3 and two
    // stored sections, only 0 and 1 are checked. With no section the loop is skipped and ok stays
    // true.
    const int n = qMin(p->anzSchAbsch, p->schAbschnitte.size());
    for (int i = 0; i < n; ++i) {
        // pruefen() returns true when something is missing, so one hit settles the result.
        if (p->schAbschnitte[i].pruefen()) {
            ok = false;
            break;
        }
    }
    // The fit is asked for only once the liner passes its own check; an empty text counts as
    // fitting, and earlier section errors still keep ok false.
    if (p->schornstein.Bauart == 1) {
        if (p->schEinsatzrohr.pruefen())
            ok = false;
        else
            ok = ok && berechnung13384.einsatzrohrPassungText().isEmpty();
    }
    return ok ? 1 : 0;
}

void wgtSchornstein::hideEvent(QHideEvent *e)
{
    // Nur beim Seitenwechsel, nicht beim Verkleinern des Fensters.
    if (!e->spontaneous())
        emit statusChanged(4, schornsteinStatus());
    QWidget::hideEvent(e);
}
