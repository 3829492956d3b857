/*
 * Implements a number field: a line edit with an optional value list, step buttons, calculator
 * button and unit label. numberEdit turns keys, clicks, wheel and focus changes into calls on its
 * combospinWgt, which holds the value in mWert. Typing only updates mWert and sets editiert;
 * rounding, limits and wertChanged follow when the focus leaves, whereas steps and list choices
 * report at once. The flags gueltig, leerEingabe and keinWert together with hinweisText feed
 * markeZeigen(), which picks colour and tooltip, so they must be set before it is called.
 */
#include "widgets/combospinwgt.h"

#include "kern/wertebereiche.h"

#include "widgets/calculator.h"
#include "kern/hilfsfunktione.h"
#include "widgets/widgetressourcen.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

const char *const knopfStil =
    "QToolButton {border: 1px solid #8f8f91;} QToolButton:pressed {background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);}";
const char *const listenKnopfStil =
    "QToolButton {border: 1px solid #8f8f91; } QToolButton:pressed {background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);}";

// Obergrenze fuer die Laenge einer Werteliste (schuetzt vor Tippfehlern wie
// "0:1e9:0.001" in einer Definition).
const int maxListenEintraege = 10000;

// Text als Zahl, mit Dezimalkomma (wie angezeigt) oder Punkt; was keine
// (endliche) Zahl ist, zaehlt als 0 - so kommt nie NaN oder Unendlich in
// einen Datensatz.
double zahlAusText(const QString &text)
{
    bool ok = false;
    const double d = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? wb::winzigWieNull(d) : 0.0;
}

// Angezeigt wird jede Zahl deutsch, mit Dezimalkomma
QString komma(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString allgemein(double d)
{
    // Format 'g' with 6 keeps six significant digits and drops trailing zeros: 2.50 becomes "2,5",
    // 1234567 becomes "1,23457e+06".
    return komma(QString::number(d, 'g', 6));
}

} // namespace


// ---------------------------------------------------------------------------

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    // Ties the check to the decimal point on any system language; validate() converts the text to
    // that form before handing it to the base class.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    setLocale(c);
}

QValidator::State DoubleValidator::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return QDoubleValidator::validate(input, pos);
    // Das Feld zeigt das Dezimalkomma; ein getippter Punkt wird sofort zum
    // Komma. Geprueft wird die Zahl mit Punkt.
    input.replace(QLatin1Char('.'), QLatin1Char(','));
    // The base class checks a copy, so the line edit keeps the comma form in input. Both have the
    // same length, hence pos fits either one.
    QString zahl = QString(input).replace(QLatin1Char(','), QLatin1Char('.'));
    if (zahl.startsWith(QLatin1Char('.')))
        return Intermediate;
    // Ein Minus in einem Feld ohne negative Werte: Qt verwirft die Taste,
    // und aus "-5" wuerde still 5. Das Feld nimmt es als halbe Eingabe an
    // und weist den Wert beim Verlassen sichtbar ab.
    if (bottom() >= 0.0 && zahl.startsWith(QLatin1Char('-'))) {
        // The number is judged without its sign, so the cursor moves one place left; qMax covers a
        // cursor standing before the minus. "-5" becomes Intermediate and can stay, "-5x" is
        // Invalid and the key is refused.
        QString rest = zahl.mid(1);
        int restPos = qMax(0, pos - 1);
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('.')))
            return Intermediate;
        return QDoubleValidator::validate(rest, restPos) == Invalid ? Invalid : Intermediate;
    }
    return QDoubleValidator::validate(zahl, pos);
}

// ---------------------------------------------------------------------------

numberEdit::numberEdit(combospinWgt *f)
    : QLineEdit(f), feld(f)
{
}

QSize numberEdit::sizeHint() const
{
    // The width follows a sample number in the current font, not the content, so the field keeps
    // its size while values change.
    const int breite = fontMetrics().horizontalAdvance(QStringLiteral("999999.99")) + 10;
    return QSize(breite, QLineEdit::sizeHint().height());
}

QSize numberEdit::minimumSizeHint() const
{
    return sizeHint();
}

void numberEdit::mousePressEvent(QMouseEvent *e)
{
    // The base class places the cursor first; aktivieren() then selects the whole text, which the
    // click would otherwise undo again.
    QLineEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        feld->aktivieren();
}

void numberEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    feld->dblClicked();
}

void numberEdit::wheelEvent(QWheelEvent *e)
{
    if (feld->mReadOnly) {
        e->ignore();   // die Seite darf rollen
        return;
    }
    if (!hasFocus()) {
        QLineEdit::wheelEvent(e);
        return;
    }
    // The wheel is turned into an arrow key press, so list and step buttons react to wheel and
    // keyboard through the same code in keyPressEvent().
    const int taste = e->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down;
    QKeyEvent k(QEvent::KeyPress, taste, Qt::NoModifier);
    keyPressEvent(&k);
    e->accept();
}

void numberEdit::keyPressEvent(QKeyEvent *e)
{
    const int taste = e->key();
    // In this mode nothing is typed here: other keys end in aktivieren(), which emits
    // rechnerSignal instead of opening the field for editing.
    if (feld->rechnerModus && taste != Qt::Key_Return && taste != Qt::Key_Tab && taste != Qt::Key_Shift) {
        feld->aktivieren();
        e->accept();
        return;
    }
    // A read-only field hands most keys on to its parent through ignore(). Return and Enter count
    // here only while an open list has a selected entry.
    if (feld->mReadOnly) {
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (feld->listeSichtbar() && feld->werteListe->currentItem()
                && feld->werteListe->currentItem()->isSelected())
                feld->fromListSelected(feld->werteListe->currentItem());
            else
                e->ignore();
        } else if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab) {
            QLineEdit::keyPressEvent(e);
        } else {
            e->ignore();
        }
        return;
    }
    switch (taste) {
    case Qt::Key_Space:
        // Space never gets into the text. It clicks the list button, and cb_clicked() opens the
        // list or closes an open one.
        if (!feld->mComboWerte.isEmpty())
            feld->listenKnopf->animateClick(100);
        e->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // An open list takes the arrow keys first. Otherwise they click a step button, and a
        // button that schritt() has disabled at a limit ignores the click.
        if (feld->listeSichtbar()) {
            QKeyEvent kopie(e->type(), taste, e->modifiers(), e->text());
            QApplication::sendEvent(feld->werteListe, &kopie);
        } else if (feld->mSpinStep != 0.0) {
            (taste == Qt::Key_Up ? feld->aufKnopf : feld->abKnopf)->animateClick(30);
        }
        e->accept();
        return;
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_F10:
        emit feld->FKeySignal(taste);
        e->accept();
        return;
    case Qt::Key_Equal:
        feld->showRechner();
        e->accept();
        return;
    case Qt::Key_Escape:
        // gesetzterWert is the last value from setWert(), clear() or setKeinWert(). Typing, steps
        // and list choices leave it alone, so Escape takes them back: 12 set, 15 typed, 12
        // returns.
        feld->setWert(feld->gesetzterWert);
        feld->listeVerbergen();
        emit feld->wertChanged(feld->mWert);
        e->ignore();   // der Dialog sieht Escape trotzdem
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Having a current entry is not enough, it must be selected. Without a selection Return
        // goes on to the parent, so a dialog can still react to it.
        QListWidgetItem *item = feld->listeSichtbar() ? feld->werteListe->currentItem() : nullptr;
        if (item && item->isSelected())
            feld->fromListSelected(item);
        else
            e->ignore();
        return;
    }
    default:
        // A key can be passed in while the focus is elsewhere. With this focus reason
        // focusInEvent() also calls aktivieren(), so buttons and selection are prepared as well.
        if (!hasFocus())
            setFocus(Qt::OtherFocusReason);
        QLineEdit::keyPressEvent(e);
    }
}

void numberEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (!feld->mReadOnly)
        selectAll();
    // Arriving by Tab only selects the text. Focus set from code, as in fromListSelected(), also
    // shows the buttons; a mouse click gets there through mousePressEvent().
    if (e->reason() == Qt::OtherFocusReason)
        feld->aktivieren();
}

void numberEdit::focusOutEvent(QFocusEvent *e)
{
    // Hat das Textfeld beim Abbau des Feldes noch den Fokus, verliert es ihn
    // erst, wenn es das Feld nicht mehr gibt.
    if (feld)
        feld->uebernehmenBeimVerlassen();
    QLineEdit::focusOutEvent(e);
}

void numberEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (feld->mReadOnly) {
        e->accept();
        return;
    }
    feld->kontextMenue(e->globalPos());
    e->accept();
}

// ---------------------------------------------------------------------------

combospinWgt::combospinWgt(QWidget *parent)
    : QWidget(parent),
      eigenerRechner(false),
      mWert(0.0),
      gesetzterWert(0.0),
      mMin(0.0),
      mMax(100000000.0),
      mMaxDecimals(10),
      mSpinStep(0.0),
      schrittStellen(0),
      mReadOnly(false),
      gueltig(true),
      bereichZeile(nullptr),
      leerEingabe(false),
      keinWert(false),
      editiert(false),
      rechnerModus(false),
      rechnerOffen(false),
      menueOffen(false)
{
    initWidgetRessourcen();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    edit = new numberEdit(this);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    // Same limits and decimals as the initial mMin, mMax and mMaxDecimals. setMin() and setMax()
    // later write both places, so change them together.
    validator = new DoubleValidator(0.0, 100000000.0, 10, this);
    edit->setValidator(validator);
    layout->addWidget(edit);

    listenKnopf = new QToolButton(this);
    listenKnopf->setArrowType(Qt::DownArrow);
    listenKnopf->setFixedWidth(14);
    listenKnopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The buttons must not take the focus: the edit would lose it on a click, and
    // uebernehmenBeimVerlassen() would commit the number and hide the buttons.
    listenKnopf->setFocusPolicy(Qt::NoFocus);
    listenKnopf->setStyleSheet(QString::fromLatin1(listenKnopfStil));
    layout->addWidget(listenKnopf);

    auto *spin = new QVBoxLayout;
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    aufKnopf = new QToolButton(this);
    aufKnopf->setArrowType(Qt::UpArrow);
    abKnopf = new QToolButton(this);
    abKnopf->setArrowType(Qt::DownArrow);
    for (QToolButton *k : {aufKnopf, abKnopf}) {
        k->setFixedWidth(16);
        k->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
        k->setFocusPolicy(Qt::NoFocus);
        k->setStyleSheet(QString::fromLatin1(knopfStil));
        spin->addWidget(k);
    }
    layout->addLayout(spin);

    rechnerKnopf = new QToolButton(this);
    rechnerKnopf->setIcon(QIcon(QStringLiteral(":/images/xcalc.png")));
    rechnerKnopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    rechnerKnopf->setFocusPolicy(Qt::NoFocus);
    rechnerKnopf->setStyleSheet(QString::fromLatin1(knopfStil));
    layout->addWidget(rechnerKnopf);

    einheitLabel = new QLabel(this);
    einheitLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(einheitLabel);

    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the whole widget lands in the edit, so callers can use setFocus() on the
    // combospinWgt itself.
    setFocusProxy(edit);

    // The buttons start hidden; aktivieren() shows those that have been configured, and
    // knoepfeVerbergen() hides them again. The label waits for setEinheit().
    listenKnopf->hide();
    aufKnopf->hide();
    abKnopf->hide();
    rechnerKnopf->hide();
    einheitLabel->hide();

    // textEdited comes only from user input, not from setText(), so values set by code do not
    // count as typed and leave editiert alone.
    connect(edit, &QLineEdit::textEdited, this, &combospinWgt::editedSlot);
    connect(listenKnopf, &QToolButton::clicked, this, &combospinWgt::cb_clicked);
    connect(aufKnopf, &QToolButton::clicked, this, &combospinWgt::sbup_clicked);
    connect(abKnopf, &QToolButton::clicked, this, &combospinWgt::sbdown_clicked);
    connect(rechnerKnopf, &QToolButton::clicked, this, &combospinWgt::showRechner);
}

// --- Eigenschaften ---

void combospinWgt::setMin(double d)
{
    // NaN or infinity is dropped and the previous limit stays in force.
    if (!std::isfinite(d))
        return;
    mMin = d;
    validator->setBottom(d);
}

void combospinWgt::setMax(double d)
{
    if (!std::isfinite(d))
        return;
    mMax = d;
    validator->setTop(d);
}

void combospinWgt::setBereich(const Wertebereich &b)
{
    // These limits still steer the step buttons. The validator they also narrow is opened up again
    // below, so this order matters.
    setMin(b.min);
    setMax(b.max);
    // Only the address is kept, so the row must outlive the field. Once it is set, a typed number
    // outside the limits stays as typed and is marked, instead of being replaced by the nearest
    // limit.
    bereichZeile = &b;
    // Getippt werden darf jede Zahl; geurteilt wird mit der Zeile.
    validator->setRange(-1e15, 1e15, tippStellen());
    const QString einheit = *b.einheit ? QLatin1Char(' ') + QString::fromUtf8(b.einheit) : QString();
    const QString bereichText = tr("%1: %2 bis %3%4").arg(b.feldName(), wb::zahl(b.min), wb::zahl(b.max), einheit);
    // Ein Tooltip der Form (Erklaerung des Feldes) bleibt, der Bereich kommt dazu.
    const QString alt = toolTip();
    // In a rich text tooltip a newline would not break the line and special characters would be
    // read as markup, hence the <br> and the escaping.
    if (alt.isEmpty())
        setToolTip(bereichText);
    else if (Qt::mightBeRichText(alt))
        setToolTip(alt + QStringLiteral("<br>") + bereichText.toHtmlEscaped());
    else
        setToolTip(alt + QLatin1Char('\n') + bereichText);
    markeZeigen();
}

void combospinWgt::setBereich(const QString &abschnitt, const QString &schluessel)
{
    // value(0) on an empty result gives a null pointer, so an unknown key leaves the field as it
    // was.
    if (const Wertebereich *b = wb::zeilenFuer(abschnitt, schluessel).value(0))
        setBereich(*b);
}

void combospinWgt::setGrenzen(const Wertebereich &b, double teiler)
{
    // Unlike setBereich() this does not touch bereichZeile, so by itself it leaves the field in
    // the mode that replaces values by a limit. A row from 0 to 500 with teiler 10 allows 0 to 50;
    // a teiler of 0 yields infinity or NaN, which the setters drop.
    setMin(b.min / teiler);
    setMax(b.max / teiler);
}

void combospinWgt::setGrenzen(const QString &abschnitt, const QString &schluessel, double teiler)
{
    if (const Wertebereich *b = wb::zeilenFuer(abschnitt, schluessel).value(0))
        setGrenzen(*b, teiler);
}

void combospinWgt::setHinweis(const QString &text)
{
    if (text == hinweisText)
        return;
    hinweisText = text;
    markeZeigen();
}

bool combospinWgt::ausserhalbBereich() const
{
    // The dash from setKeinWert() is never judged, although mWert is 0 then.
    if (!bereichZeile || keinWert)
        return false;
    // A field the user has emptied counts as outside even if 0 lies within the row. The text test
    // below exempts one emptied by clear(), which leaves leerEingabe false.
    if (leerEingabe)
        return true;
    return !edit->text().isEmpty() && !bereichZeile->gueltig(mWert);
}

bool combospinWgt::istMarkiert() const
{
    return !gueltig || ausserhalbBereich() || !hinweisText.isEmpty();
}

bool combospinWgt::istLeer() const
{
    return edit->text().trimmed().isEmpty();
}

void combospinWgt::markeZeigen()
{
    // Starting from the application palette removes an old red without extra code. Red takes
    // precedence over the grey of a read-only field.
    QPalette pal = QApplication::palette();
    if (istMarkiert())
        pal.setColor(QPalette::Base, Qt::red);
    else if (mReadOnly)
        pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    edit->setPalette(pal);

    QString tipp;
    // Only one message is shown, in this order: hint, replaced by a limit, outside the row,
    // rounded. An empty gerundetVon tells a replaced value from a rounded one, since both have
    // gueltig false; a number that was rounded and is also outside the row gets the range message.
    if (!hinweisText.isEmpty()) {
        tipp = hinweisText;
    } else if (!gueltig && gerundetVon.isEmpty()) {
        const QString einheit = mEinheit.isEmpty() || mEinheit == QLatin1String("#") ? QString()
                                                                                       : QLatin1Char(' ') + mEinheit;
        tipp = tr("Erlaubt sind %1 bis %2%3; der eingegebene Wert wurde ersetzt.")
                   .arg(wb::zahl(mMin), wb::zahl(mMax), einheit);
    } else if (ausserhalbBereich()) {
        const Wertebereich &b = *bereichZeile;
        if (leerEingabe) {
            const QString einheit = *b.einheit ? QLatin1Char(' ') + QString::fromUtf8(b.einheit) : QString();
            tipp = tr("%1 fehlt (%2 bis %3%4).").arg(b.feldName(), wb::zahl(b.min), wb::zahl(b.max), einheit);
        } else {
            tipp = b.meldung(mWert);
        }
    } else if (!gueltig) {
        // gerundet: mehr Nachkommastellen getippt, als das Feld nimmt
        const QString stellen = mMaxDecimals == 0   ? tr("nur ganze Zahlen")
                                : mMaxDecimals == 1 ? tr("eine Nachkommastelle")
                                                    : tr("%1 Nachkommastellen").arg(mMaxDecimals);
        tipp = tr("Das Feld nimmt %1: %2 wurde auf %3 gerundet.").arg(stellen, gerundetVon, wb::zahl(mWert));
    }
    edit->setToolTip(tipp);
}

void combospinWgt::setMaxDecimals(int n)
{
    // Affects later formatting only; the text now in the field keeps its digits until the next
    // setWert() or commit.
    mMaxDecimals = n;
    validator->setDecimals(tippStellen());
}

void combospinWgt::setWertWenn(bool gibt, double wert)
{
    if (gibt)
        setWert(wert);
    else
        setKeinWert();
}

void combospinWgt::setKeinWert()
{
    // A reader of mWert gets a plain 0 here; that there is no value shows only in keinWert and in
    // the dash. A later value, a step, a list choice or clear() ends this state.
    mWert = gesetzterWert = 0.0;
    edit->blockSignals(true);
    edit->setText(QStringLiteral("\u2013"));
    edit->blockSignals(false);
    editiert = false;
    leerEingabe = false;
    keinWert = true;
    gueltig = true;
    gerundetVon.clear();
    markeZeigen();
}

void combospinWgt::setSpinStep(double d)
{
    // A step of 0 means no stepping: aktivieren() then shows no step buttons and the arrow keys do
    // nothing.
    mSpinStep = std::isfinite(d) ? d : 0.0;
    const QString s = QString::number(mSpinStep, 'g', 6);
    const int punkt = s.indexOf(QLatin1Char('.'));
    // Counts the decimals of the step for the rounding in schritt(): "0.25" has its point at index
    // 1 and length 4, giving 2; "5" has no point and gives 0.
    schrittStellen = punkt < 0 ? 0 : s.length() - punkt - 1;
}

void combospinWgt::setComboWerte(const QString &s)
{
    // The list is only hidden here. cb_clicked() notices the new definition by comparing it with
    // listenText and refills the entries at the next opening.
    mComboWerte = s;
    listeVerbergen();
}

void combospinWgt::setEinheit(const QString &s)
{
    mEinheit = s;
    if (s.isEmpty()) {
        einheitLabel->setText(QString());
        einheitLabel->hide();
    } else if (s == QLatin1String("#")) {
        // leerer Platzhalter, damit Spalten untereinander fluchten
        einheitLabel->setMinimumWidth(40);
        einheitLabel->show();
    } else {
        const QString text = QStringLiteral(" ") + s;
        einheitLabel->setText(text);
        // Measured in the font of the edit. The minimum of 40 equals the width of the placeholder,
        // so short units line up with it.
        const int breite = QFontMetrics(edit->font()).horizontalAdvance(text) + 4;
        einheitLabel->setMinimumWidth(qMax(breite, 40));
        einheitLabel->show();
    }
}

void combospinWgt::setReadOnly(bool b)
{
    // Unlike disable(), this leaves buttons that are already showing visible.
    mReadOnly = b;
    edit->setReadOnly(b);
    markeZeigen();
    const Qt::FocusPolicy p = b ? Qt::NoFocus : Qt::StrongFocus;
    setFocusPolicy(p);
    edit->setFocusPolicy(p);
}

void combospinWgt::setGleichsetzenMenu(QMenu *menu)
{
    // From here on showRechner() and a double click emit rechnerSignal instead of opening the
    // built-in Calculator, and aktivieren() shows the button.
    eigenerRechner = true;
    // QToolButton does not take ownership of the menu, so its lifetime stays with the caller.
    rechnerKnopf->setMenu(menu);
    rechnerKnopf->setIcon(QIcon());
    rechnerKnopf->setText(QStringLiteral("..."));
    rechnerKnopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    rechnerKnopf->setPopupMode(QToolButton::InstantPopup);
    rechnerKnopf->setStyleSheet(QStringLiteral("QToolButton::menu-indicator {image: none;}"));
    rechnerKnopf->setToolTip(tr("gleichzusetzen mit..."));
    if (!menu)
        return;
    connect(menu, &QMenu::aboutToShow, this, &combospinWgt::listeVerbergen);
    connect(menu, &QMenu::triggered, this, [this](QAction *a) {
        // Ein Menue kann mehreren Feldern dienen: nur das Feld mit Fokus nimmt.
        if (edit->hasFocus())
            changeWert(zahlAusText(a->data().toString()));
    });
}

combospinWgt::~combospinWgt()
{
    // Child widgets are destroyed by the QWidget destructor, when the members of this class are
    // already gone. The edit must be detached before that; focusOutEvent() tests feld for this
    // case.
    edit->feldLoesen();
}

QSize combospinWgt::sizeHint() const
{
    const QSize s = edit->sizeHint();
    // The extra 70 pixels are requested whether or not buttons are showing, so the size hint does
    // not jump when they appear.
    return QSize(s.width() + 70, s.height());
}

QSize combospinWgt::minimumSizeHint() const
{
    return sizeHint();
}

// --- Werteliste ---

QStringList combospinWgt::werteListeEintraege(const QString &definition)
{
    // Entries are separated by semicolons, and from:to:step stands for a series: "1;2;10:20:5"
    // gives 1, 2, 10, 15, 20. Single entries are taken over as written; parts with two or more
    // than three fields are dropped.
    QStringList eintraege;
    const QStringList teile = definition.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &eintrag : teile) {
        const QStringList p = eintrag.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (p.size() == 1) {
            eintraege << p.first();
        } else if (p.size() == 3) {
            bool ok1 = false, ok2 = false, ok3 = false;
            const double von = p[0].trimmed().toDouble(&ok1);
            const double bis = p[1].trimmed().toDouble(&ok2);
            const double schritt = p[2].trimmed().toDouble(&ok3);
            // Ein Schritt <= 0 oder keine Zahl ergaebe eine endlose Liste.
            if (!ok1 || !ok2 || !ok3 || !std::isfinite(von) || !std::isfinite(bis)
                || !std::isfinite(schritt) || schritt <= 0.0)
                continue;
            for (int i = 0; i < maxListenEintraege; ++i) {
                // Multiplying instead of adding up keeps rounding errors from growing. The
                // tolerance of 0.0001 saves the end value: for 0:0.3:0.1 the last x is slightly
                // above 0.3 and is still listed.
                const double x = von + i * schritt;
                if (x - 0.0001 > bis)
                    break;
                eintraege << allgemein(x);
            }
        }
    }
    return eintraege;
}

bool combospinWgt::listeSichtbar() const
{
    // The list belongs to the window it was created in. The guarded pointer turns null when that
    // window is destroyed, so test it before use.
    return werteListe && werteListe->isVisible();
}

void combospinWgt::listeVerbergen()
{
    if (werteListe && werteListe->isVisible())
        werteListe->hide();
}

void combospinWgt::cb_clicked()
{
    QWidget *fenster = QApplication::activeWindow();
    // The entries are built again only if the list is gone or the definition has changed. With no
    // entries or no active window nothing opens.
    if (!(werteListe && mComboWerte == listenText)) {
        const QStringList eintraege = werteListeEintraege(mComboWerte);
        if (eintraege.isEmpty() || !fenster)
            return;
        if (werteListe) {
            werteListe->clear();
        } else {
            // A child of the window rather than of this field, because children are clipped to
            // their parent and the list must reach beyond the field.
            werteListe = new QListWidget(fenster);
            // Focus meant for the list goes to the edit, so choosing an entry does not count as
            // leaving the field.
            werteListe->setFocusProxy(edit);
            connect(werteListe.data(), &QListWidget::itemClicked, this,
                    QOverload<QListWidgetItem *>::of(&combospinWgt::fromListSelected));
            connect(werteListe.data(), &QListWidget::itemActivated, this,
                    QOverload<QListWidgetItem *>::of(&combospinWgt::fromListSelected));
        }
        listenText = mComboWerte;
        werteListe->addItems(eintraege);
    }
    if (werteListe->isVisible()) {
        werteListe->hide();
        return;
    }
    if (!fenster)
        return;
    QWidget *eltern = werteListe->parentWidget() ? werteListe->parentWidget() : fenster;

    const int w = width() - (einheitLabel->isVisible() ? einheitLabel->width() : 0);
    // sizeHintForRow() gives -1 when there is no such row; the lower bound keeps the height
    // calculation positive.
    const int r = qMax(1, werteListe->sizeHintForRow(0));
    const int h = werteListe->count() * r;
    const QPoint pos = mapTo(window(), QPoint(0, 0));
    // The list may have been created under another window than the one the field is in now; the
    // position then goes through screen coordinates.
    const QPoint p = window() == eltern ? pos : eltern->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    const int x = p.x();
    const int y = p.y();
    const int unten = eltern->height() - y - height();

    int hoehe;
    int yListe;
    // With room for more than ten rows the list opens below, shortened if needed. Otherwise it
    // goes where it fits whole, below before above, and failing that to the larger side. With r =
    // 20, h = 300, unten = 150 and y = 400 it opens above, at y 100.
    if (10 * r < unten) {
        hoehe = qMin(h, unten);
        yListe = y + height();
    } else if (h <= unten) {
        hoehe = h;
        yListe = y + height();
    } else if (h <= y) {
        hoehe = h;
        yListe = y - h;
    } else if (unten <= y) {
        hoehe = y;
        yListe = 0;
    } else {
        hoehe = unten;
        yListe = y + height();
    }
    werteListe->setGeometry(x, yListe, w, hoehe);
    // Without this, Return could take an entry left selected from the last time, since
    // keyPressEvent() accepts any selected one.
    werteListe->clearSelection();
    werteListe->raise();
    werteListe->show();
}

void combospinWgt::fromListSelected(QListWidgetItem *item)
{
    if (item)
        fromListSelected(item->text());
}

void combospinWgt::fromListSelected(QString text)
{
    listeVerbergen();
    // Only the first word is the number, so an entry may carry an explanation: "12 steel" gives
    // "12". Leading blanks are skipped.
    const QString wort = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    edit->blockSignals(true);
    edit->setText(wort);
    edit->blockSignals(false);
    mWert = zahlAusText(wort);
    editiert = false;
    leerEingabe = false;
    keinWert = false;
    gueltig = true;
    gerundetVon.clear();
    markeZeigen();
    edit->setFocus(Qt::OtherFocusReason);
    // The chosen value is taken over without being replaced by a limit; only the step buttons are
    // adjusted to mMin and mMax.
    aufKnopf->setEnabled(mWert < mMax);
    abKnopf->setEnabled(mWert > mMin);
    emit wertChanged(mWert);
}

// --- Auf/Ab ---

void combospinWgt::schritt(bool auf)
{
    listeVerbergen();
    // Starts from the shown text, so a number typed but not yet committed is the base. Text that
    // is no number, such as the dash, counts as 0.
    double v = zahlAusText(edit->text());
    if (auf) {
        // The step stops at the limit: 9 plus 3 with mMax 10 gives 10. A value already below mMin
        // is lifted to mMin at least.
        v = qMax(mMin, qMin(v + mSpinStep, mMax));
        abKnopf->setEnabled(true);
    } else {
        v = qMin(qMax(v - mSpinStep, mMin), mMax);
        aufKnopf->setEnabled(true);
    }
    // auf die Stellen des Schritts runden (Haelfte zur geraden Ziffer)
    const double faktor = std::pow(10.0, schrittStellen);
    // With step 0.5 there is one decimal: 2.25 becomes 22.5, then 22, and ends as 2.2. If the
    // multiplication overflows, the unrounded v is used.
    double gerundet = std::nearbyint(v * faktor) / faktor;
    if (!std::isfinite(gerundet))
        gerundet = v;
    const QString text = komma(QString::number(gerundet, 'f', schrittStellen));
    // Read back from the text, so the reported value is exactly the one displayed.
    mWert = zahlAusText(text);
    if (auf && mWert == mMax)
        aufKnopf->setEnabled(false);
    if (mWert == mMin)
        abKnopf->setEnabled(false);
    edit->blockSignals(true);
    edit->setText(text);
    edit->blockSignals(false);
    edit->selectAll();
    leerEingabe = false;
    keinWert = false;
    gueltig = true;
    gerundetVon.clear();
    markeZeigen();
    // A step is reported at once. Because editiert is false afterwards, leaving the field does not
    // report it a second time.
    emit wertChanged(mWert);
    editiert = false;
}

void combospinWgt::sbup_clicked()
{
    schritt(true);
}

void combospinWgt::sbdown_clicked()
{
    schritt(false);
}

// --- Werte setzen ---

void combospinWgt::setWert(double d)
{
    if (!std::isfinite(d))
        d = 0.0;
    // Ein ersetzter Wert bleibt markiert, bis der Anwender ihn aendert: die
    // Seite zeigt nach dem Rechnen denselben Wert wieder.
    const bool markeBleibt = !gueltig && d == mWert && !editiert;
    // Ein geleertes Pflichtfeld bleibt leer, solange der Datensatz 0 haelt.
    const bool leerBleibt = leerEingabe && d == 0.0 && !editiert;
    // Nothing is emitted here, so a page can fill its fields without triggering a recalculation;
    // changeWert() is the variant that reports.
    mWert = gesetzterWert = d;
    keinWert = false;
    edit->blockSignals(true);
    // Example: 80 typed with mMax 50 leaves mWert 50 and the text "max 50". If the page sets 50
    // again, text and mark stay; setting 40 removes them.
    if (markeBleibt)
        edit->setText(markenText);
    else if (leerBleibt)
        edit->clear();
    else
        edit->setText(zahlTextKomma(d, mMaxDecimals, 0));
    edit->blockSignals(false);
    editiert = false;
    gueltig = markeBleibt ? false : true;
    if (gueltig)
        gerundetVon.clear();
    leerEingabe = leerBleibt;
    markeZeigen();
}

void combospinWgt::changeWert(double d)
{
    setWert(d);
    emit wertChanged(mWert);
}

void combospinWgt::setWertOrClear(double d)
{
    // Shows 0 as an empty field. It is not red for being empty, because clear() resets
    // leerEingabe.
    if (d != 0.0)
        setWert(d);
    else
        clear();
}

void combospinWgt::clear()
{
    edit->blockSignals(true);
    edit->clear();
    edit->blockSignals(false);
    editiert = false;
    mWert = gesetzterWert = 0.0;
    gueltig = true;
    gerundetVon.clear();
    leerEingabe = false;
    keinWert = false;
    markeZeigen();
}

void combospinWgt::editedSlot()
{
    // mWert follows each keystroke unrounded and unchecked, and without a signal. Whoever reads it
    // before the focus leaves sees the raw number.
    mWert = zahlAusText(edit->text());
    editiert = true;
    knoepfeVerbergen();
}

void combospinWgt::enable()
{
    mReadOnly = false;
    edit->setReadOnly(false);
    markeZeigen();
    setFocusPolicy(Qt::StrongFocus);
    edit->setFocusPolicy(Qt::StrongFocus);
}

void combospinWgt::disable()
{
    mReadOnly = true;
    edit->setReadOnly(true);
    markeZeigen();
    // enable() does not bring the buttons back; they return with the next aktivieren().
    knoepfeVerbergen();
    setFocusPolicy(Qt::NoFocus);
    edit->setFocusPolicy(Qt::NoFocus);
}

void combospinWgt::SetEnabled(bool b)
{
    if (b)
        enable();
    else
        disable();
}

void combospinWgt::knoepfeVerbergen()
{
    listenKnopf->hide();
    aufKnopf->hide();
    abKnopf->hide();
    rechnerKnopf->hide();
    listeVerbergen();
}

// --- Aktivieren und Uebernehmen ---

void combospinWgt::aktivieren()
{
    if (mReadOnly)
        return;
    if (rechnerModus) {
        emit rechnerSignal();
        return;
    }
    // Zum Bearbeiten die Zahl statt "max 50"; rot bleibt das Feld, bis
    // der Anwender den Wert aendert.
    if (!gueltig && !edit->text().isEmpty()) {
        edit->blockSignals(true);
        // schritt() reads this text, and "max 50" would count as 0 there.
        edit->setText(allgemein(mWert));
        edit->blockSignals(false);
    }
    if (!mComboWerte.isEmpty())
        listenKnopf->show();
    if (mSpinStep != 0.0) {
        aufKnopf->show();
        abKnopf->show();
    }
    if (eigenerRechner)
        rechnerKnopf->show();
    edit->selectAll();
}

void combospinWgt::uebernehmenBeimVerlassen()
{
    // The calculator and the context menu take the focus only for a while; committing then would
    // hide the buttons and emit focusLost although the user is still working in the field.
    if (mReadOnly || rechnerOffen || menueOffen)
        return;
    if (listeSichtbar() && werteListe->hasFocus())
        return;
    // Only typed text is read back. A field that was merely passed through keeps its mWert,
    // including digits the text may not show.
    if (editiert) {
        gueltig = true;
        gerundetVon.clear();
        keinWert = false;
        const bool leer = edit->text().trimmed().isEmpty();
        const double getippt = zahlAusText(edit->text());
        const QString neu = zahlTextKomma(getippt, mMaxDecimals, 0);
        edit->blockSignals(true);
        edit->setText(neu);
        mWert = zahlAusText(neu);
        // Mehr Nachkommastellen getippt, als das Feld nimmt: der gerundete
        // Wert bleibt markiert, bis der Anwender ihn aendert.
        if (mWert != getippt) {
            // With two decimals, 1,239 is shown as 1,24 and differs from what was typed.
            // gerundetVon keeps the typed number for the tooltip, markenText the text that
            // setWert() and a later visit restore.
            gueltig = false;
            gerundetVon = wb::zahl(getippt);
            markenText = neu;
        }
        if (bereichZeile) {
            // Kein Ersetzen: die Rechnung meldet den Wert mit dem Feldnamen.
            leerEingabe = leer;
            // The formatted text stands for the number 0 here; clearing it shows that the entry is
            // missing. mWert stays 0, which setWert() relies on to keep the field empty.
            if (leer)
                edit->clear();
            abKnopf->setEnabled(mWert > mMin);
            aufKnopf->setEnabled(mWert < mMax);
        } else {
            // Without a row the limit replaces the number: 80 with mMax 50 gives mWert 50 and "max
            // 50". Emptying gerundetVon makes markeZeigen() report the replacement and not a
            // rounding.
            if (mWert < mMin) {
                mWert = mMin;
                gerundetVon.clear();
                markenText = QStringLiteral("min  %1").arg(allgemein(mMin));
                edit->setText(markenText);
                abKnopf->setEnabled(false);
                gueltig = false;
            } else {
                abKnopf->setEnabled(true);
            }
            if (mWert > mMax) {
                mWert = mMax;
                gerundetVon.clear();
                markenText = QStringLiteral("max %1").arg(allgemein(mMax));
                edit->setText(markenText);
                aufKnopf->setEnabled(false);
                gueltig = false;
            } else {
                aufKnopf->setEnabled(true);
            }
        }
        edit->blockSignals(false);
        markeZeigen();
        emit wertChanged(mWert);
        editiert = false;
    } else if (!gueltig) {
        // Nur hineingeklickt: der ersetzte Wert bleibt sichtbar markiert.
        edit->blockSignals(true);
        // aktivieren() had swapped the marked text for the plain number; this puts it back without
        // reporting a change.
        edit->setText(markenText);
        edit->blockSignals(false);
    }
    knoepfeVerbergen();
    // Sent on each real leaving, even without a change, whereas wertChanged above needs an edit.
    emit focusLost();
}

// --- Rechner ---

void combospinWgt::showRechner()
{
    if (eigenerRechner) {
        emit rechnerSignal();
        return;
    }
    // Must be set before exec(): the dialog takes the focus, and the edit would otherwise commit
    // its text while the calculator is open.
    rechnerOffen = true;
    double startWert = mWert;
    // In a read-only field selected digits can serve as the starting number; the result is then
    // discarded below.
    if (mReadOnly && edit->hasSelectedText())
        startWert = zahlAusText(edit->selectedText());
    Calculator rechner(&startWert, nullptr);
    rechner.setModal(true);
    // The dialog writes its result through the pointer to startWert. changeWert() also sets
    // gesetzterWert, so a later Escape returns to this result.
    if (rechner.exec() == QDialog::Accepted && !mReadOnly)
        changeWert(startWert);
    rechnerOffen = false;
}

void combospinWgt::dblClicked()
{
    if (!mReadOnly && eigenerRechner)
        emit rechnerSignal();
}

void combospinWgt::kontextMenue(const QPoint &globalPos)
{
    // The flag covers the menu and a calculator opened from it. exec() blocks until the menu
    // closes and returns null if nothing was chosen, so no calculator opens then.
    menueOffen = true;
    QMenu menu;
    const QIcon icon(eigenerRechner ? QStringLiteral(":/images/xcalc.png") : QStringLiteral(":/images/rechner.png"));
    QAction *rechner = menu.addAction(icon, tr("Rechner"));
    if (menu.exec(globalPos) == rechner)
        showRechner();
    menueOffen = false;
}

void combospinWgt::resizeEvent(QResizeEvent *e)
{
    // The list is a child of the window and does not follow the field; left open, it would stay at
    // the old place with the old width.
    listeVerbergen();
    QWidget::resizeEvent(e);
}

void combospinWgt::hideEvent(QHideEvent *e)
{
    // For the same reason the list would remain visible when only this field is hidden, for
    // example on a page change.
    listeVerbergen();
    QWidget::hideEvent(e);
}
