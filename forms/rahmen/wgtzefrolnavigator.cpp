/*
 * Draws the category buttons and keeps exactly one of them marked once a category has been chosen.
 * A click arrives in buttonClicked(), a choice from outside or from the picture in showCategory();
 * both hand over to wechsle(), which moves the highlight and the open panel together. Two maps
 * carry the lookup: category number to button, then button to panel. The layout order is fixed as
 * button and panel pairs, a stretch, then optionally a line and the picture, and addCategory()
 * calculates its insert position from that order.
 */
#include "rahmen/wgtzefrolnavigator.h"

#include "rahmen/anlagebild.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

navigatorButton::navigatorButton(QWidget *parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

void navigatorButton::setStatus(int st)
{
    // Values other than 0 and 1 give the blank icon; addCategory() starts with -1 for this reason.
    // The blank icon keeps the status neutral.
    status = st;
    if (st == 0)
        setIcon(QIcon(QStringLiteral(":/images/falsch.png")));
    else if (st == 1)
        setIcon(QIcon(QStringLiteral(":/images/richtig.png")));
    else
        setIcon(QIcon(QStringLiteral(":/images/leer16.png")));
    update();
}

void navigatorButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    // The right edge is a curve scaled by the height. With W = 200 and H = 30, a is 40 and b is
    // 20: the top edge stops at x = 160 and the curve runs through the control points (200,0) and
    // (180,20) to the corner (200,30).
    const int a = (4 * H) / 3;
    const int b = a / 2;

    QPainterPath pfad;
    pfad.moveTo(0, 0);
    pfad.lineTo(W - a, 0);
    pfad.cubicTo(W, 0, W - b, b, W, H);
    pfad.lineTo(0, H);
    pfad.lineTo(0, 0);

    QPainter p(this);
    const QPalette &pal = palette();
    if (ausgewaehlt) {
        p.setBrush(pal.color(QPalette::Highlight));
        p.setPen(pal.color(QPalette::Light));
    } else {
        p.setBrush(pal.color(QPalette::Window));
        p.setPen(pal.color(QPalette::Mid));
    }
    p.drawPath(pfad);

    if (!icon().isNull())
        icon().paint(&p, QRect(0, 0, 22, H), Qt::AlignCenter,
                     ausgewaehlt ? QIcon::Selected : QIcon::Normal, QIcon::Off);

    p.setPen(ausgewaehlt ? pal.color(QPalette::HighlightedText) : QColor(Qt::darkBlue));
    p.setBrush(Qt::NoBrush);
    QFont f = font();
    f.setWeight(ausgewaehlt ? QFont::Bold : QFont::DemiBold);
    p.setFont(f);
    // The text covers x = 25 to W - 11, right of the 22 pixel icon field. W = 200 gives a width of
    // 165; below W = 35 qMax() holds the width at 0 instead of letting it go negative.
    p.drawText(QRect(25, 0, qMax(0, W - 11 - 25 + 1), H), Qt::AlignLeft | Qt::AlignVCenter, text());
}

wgtZefrolNavigator::wgtZefrolNavigator(QWidget *parent, bool allesOffen_)
    : QFrame(parent)
    , allesOffen(allesOffen_)
{
    Q_INIT_RESOURCE(hauptfenster);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Kategorien oben, das Anlagenbild unten; dazwischen der freie Platz
    layout->addStretch(1);
}

// The number in was must be new, because insert() replaces an existing map entry while the earlier
// button would stay in the layout.
void wgtZefrolNavigator::addCategory(int was, const QString &text, QWidget *panel, int index)
{
    auto *b = new navigatorButton(this);
    b->kategorie = was;
    b->index = index;
    b->ausgewaehlt = false;
    b->setStatus(-1);
    buttons.insert(was, b);
    b->setText(text);
    b->setMinimumHeight(fontMetrics().height() + 10);
    connect(b, &QAbstractButton::clicked, this, &wgtZefrolNavigator::buttonClicked);

    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Counts back from the end to the stretch. Two categories make 2 * 2 + 1 = 5 items, so the
    // position is 4, just before the stretch; with line and picture there are 7 items and 7 - 1 -
    // 2 is again 4.
    const int stelle = layout->count() - 1 - (navigatorBild ? 2 : 0);
    layout->insertWidget(stelle, b);
    layout->insertWidget(stelle + 1, panel);
    panels.insert(b, panel);

    QPalette pal = panel->palette();
    const QBrush grund(palette().color(QPalette::Base));
    pal.setBrush(QPalette::Window, grund);
    pal.setBrush(QPalette::Button, grund);
    panel->setPalette(pal);
    // Without this a child widget does not fill its own background, and the Base brush set above
    // would not show.
    panel->setAutoFillBackground(true);

    b->show();
    if (!allesOffen)
        panel->hide();
}

// The old panel is hidden before the new one is shown, so two are not open at once. With
// allesOffen only the highlight moves, but aktuellesPanel is still kept up to date.
void wgtZefrolNavigator::wechsle(navigatorButton *b, QWidget *p)
{
    b->ausgewaehlt = true;
    b->update();
    if (aktuellerButton && aktuellerButton != b) {
        aktuellerButton->ausgewaehlt = false;
        aktuellerButton->update();
    }
    aktuellerButton = b;
    if (!allesOffen) {
        if (aktuellesPanel)
            aktuellesPanel->hide();
        p->show();
    }
    aktuellesPanel = p;
}

void wgtZefrolNavigator::buttonClicked()
{
    // sender() is only set during a signal call, so a direct call ends here.
    auto *b = qobject_cast<navigatorButton *>(sender());
    if (!b)
        return;
    QWidget *p = panels.value(b);
    if (!p || p == aktuellesPanel)
        return;
    wechsle(b, p);
    if (navigatorBild) {
        navigatorBild->aktualisieren();
        navigatorBild->setSelected(b->kategorie, b->index);
    }
    emit selected(b->kategorie, b->index);
}

void wgtZefrolNavigator::showCategory(int was, int index, bool emitSignal)
{
    navigatorButton *b = buttons.value(was);
    QWidget *p = b ? panels.value(b) : nullptr;
    if (!b || !p)
        return;
    // The signal goes out before the switch, so receivers still see the previous panel in
    // aktuellePanel(); in buttonClicked() they already see the new one.
    if (emitSignal)
        emit selected(was, index);
    if (navigatorBild) {
        navigatorBild->aktualisieren();
        if (!emitSignal) {
            // Blocked so that marking the picture cannot come back through showCategoryAndEmit()
            // as a new choice.
            const bool alt = navigatorBild->blockSignals(true);
            navigatorBild->setSelected(was, index);
            navigatorBild->blockSignals(alt);
        }
    }
    if (p != aktuellesPanel)
        wechsle(b, p);
}

void wgtZefrolNavigator::setStatus(int was, int st)
{
    if (navigatorButton *b = buttons.value(was))
        b->setStatus(st);
}

void wgtZefrolNavigator::setKategorieSichtbar(int was, bool sichtbar)
{
    navigatorButton *b = buttons.value(was);
    if (!b)
        return;
    b->setVisible(sichtbar);
    // Otherwise the panel is left alone, since wechsle() decides which one is open.
    if (allesOffen)
        if (QWidget *p = panels.value(b))
            p->setVisible(sichtbar);
}

void wgtZefrolNavigator::setBildNavigator(int an)
{
    if (an == 0) {
        if (navigatorBild) {
            navigatorBild->hide();
            delete navigatorBild;
            navigatorBild = nullptr;
            // Deleting both widgets also takes them out of the layout, and the null pointer tells
            // addCategory() to stop subtracting two items.
            delete bildLinie;
            bildLinie = nullptr;
        }
        return;
    }
    if (navigatorBild)
        return;
    bildLinie = new QFrame(this);
    bildLinie->setFrameShape(QFrame::HLine);
    bildLinie->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bildLinie);
    navigatorBild = new AnlageBild(this, nullptr);
    layout->addWidget(navigatorBild);
    navigatorBild->show();
    connect(navigatorBild, &AnlageBild::selected, this, &wgtZefrolNavigator::showCategoryAndEmit);
}

void wgtZefrolNavigator::updateBild()
{
    if (navigatorBild)
        navigatorBild->aktualisieren();
}
