/*
 * Shows six direction buttons and passes a click on as the button's group id through clicked. The
 * ids given in the constructor are also the numbers that setOn expects.
 */
#include "widgets/richtungbg.h"

#include "widgets/widgetressourcen.h"

#include <QAbstractButton>
#include <QButtonGroup>

richtungBG::richtungBG(QWidget *parent)
    : QWidget(parent)
{
    initWidgetRessourcen();
    ui.setupUi(this);
    ui.groupBox->setFlat(true);
    ui.groupBox->setStyleSheet(QStringLiteral("QGroupBox { background-image: url(:/images/kreuz1.xpm); border: none}"));
    knoepfe = new QButtonGroup(ui.groupBox);
    knoepfe->addButton(ui.pbOben, 0);
    knoepfe->addButton(ui.pbUnten, 1);
    knoepfe->addButton(ui.pbRechts, 2);
    knoepfe->addButton(ui.pbLinks, 3);
    knoepfe->addButton(ui.pbVorne, 4);
    knoepfe->addButton(ui.pbHinten, 5);
    connect(knoepfe, &QButtonGroup::idClicked, this, &richtungBG::clicked);
}

void richtungBG::setAllOff()
{
    for (QAbstractButton *b : knoepfe->buttons()) {
        b->setChecked(false);
        b->setStyleSheet(QString());
    }
}

void richtungBG::setOn(int nr)
{
    // Taking the style off all buttons first leaves the bold blue mark on button nr alone. For a
    // number outside 0 to 5 no button is marked.
    setAllOff();
    if (QAbstractButton *b = knoepfe->button(nr)) {
        b->setChecked(true);
        b->setStyleSheet(QStringLiteral("font: bold; color: blue"));
    }
}

void richtungBG::languageChange()
{
    ui.retranslateUi(this);
}

void richtungBG::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
}
