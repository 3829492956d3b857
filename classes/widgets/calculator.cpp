/*
 * A pocket calculator in a dialog that can hand its result to a double of the caller. Two pending
 * levels give multiplication precedence: laufendesProdukt with offeneMultiplikation, and
 * laufendeSumme with offeneAddition. The display text is itself the current operand; anzeigeWert
 * parses it and zeige writes it. neueZahl says that the next digit starts a new number. Digit and
 * operator slots learn from the label of the sending button what was pressed, so they work only
 * when triggered by a Button.
 */
#include "widgets/calculator.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>

#include <cmath>

namespace {

const double pi = 3.141592653589793;

// Zahl in der Anzeige: kuerzere von Fest- und Exponentenschreibweise, 6
// Stellen, mit Dezimalkomma
QString form(double d)
{
    // Because later steps read the display, this rounding enters the calculation: 1/x of 3 shows
    // 0,333333, and times 3 that gives 0,999999 instead of 1.
    return QString::number(d, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

Button::Button(const QString &text, const QColor &colour, QWidget *parent)
    : QToolButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setText(text);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(colour));
    pal.setBrush(QPalette::Button, QBrush(colour));
    setPalette(pal);
}

QSize Button::sizeHint() const
{
    QSize s = QToolButton::sizeHint();
    // Taller by 20 pixels and at least as wide as high: a hint of 40 x 25 becomes 45 x 45.
    s.rheight() += 20;
    s.rwidth() = qMax(s.width(), s.height());
    return s;
}

Calculator::Calculator(double *ziel, QWidget *parent)
    : QDialog(parent),
      speicherWert(0.0),
      laufendeSumme(0.0),
      laufendesProdukt(0.0),
      neueZahl(true),
      ergebnisZiel(ziel)
{
    // The start value counts as a finished number because neueZahl is true, so the first digit
    // replaces it. A non-null ziel must stay valid until the dialog is done, as returnClicked
    // writes to it.
    anzeige = new QLineEdit(ziel ? form(*ziel) : QStringLiteral("0"));
    anzeige->setReadOnly(true);
    anzeige->setAlignment(Qt::AlignRight);
    // Also applies to text set by the program: digits beyond the fifteenth character are cut off.
    anzeige->setMaxLength(15);
    QFont f = anzeige->font();
    f.setPointSize(f.pointSize() + 8);
    anzeige->setFont(f);
    anzeige->installEventFilter(this);

    const QColor W = QApplication::palette().color(QPalette::Window);
    const QColor A(225, 185, 135);
    const QColor M(100, 155, 155);
    const QColor O(155, 175, 195);

    auto *grid = new QGridLayout;
    // Ties the dialog to the size of its content; the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(anzeige, 0, 0, 1, 6);

    Button *digits[10];
    for (int i = 0; i < 10; ++i) {
        const QString z = QString::number(i);
        // String-based SLOT names are resolved at run time. A renamed slot still compiles, but its
        // button then does nothing.
        digits[i] = erzeugeTaste(z, W, SLOT(digitClicked()), z);
    }
    Button *uebernehmen = erzeugeTaste(tr("Übernehmen"), A, SLOT(returnClicked()), QStringLiteral("Return"));
    Button *piTaste = erzeugeTaste(QString(QChar(0x03A0)), W, SLOT(piClicked()), QStringLiteral("P"));
    Button *c = erzeugeTaste(tr("C"), A, SLOT(clear()), QStringLiteral("C"));
    Button *ac = erzeugeTaste(tr("AC"), A.lighter(120), SLOT(clearAll()), QStringLiteral("A"));
    Button *mc = erzeugeTaste(tr("MC"), M, SLOT(clearMemory()), QStringLiteral("R"));
    Button *mr = erzeugeTaste(tr("MR"), M, SLOT(readMemory()));
    Button *ms = erzeugeTaste(tr("MS"), M, SLOT(setMemory()));
    Button *mplus = erzeugeTaste(tr("M+"), M, SLOT(addToMemory()));
    Button *punkt = erzeugeTaste(QStringLiteral(","), W, SLOT(pointClicked()), QStringLiteral("."), QStringLiteral(","));
    Button *vz = erzeugeTaste(QString(QChar(0x00B1)), W, SLOT(changeSignClicked()), QStringLiteral("#"));
    Button *durch = erzeugeTaste(QString(QChar(0x00F7)), O, SLOT(multiplicativeOperatorClicked()), QStringLiteral("/"));
    Button *mal = erzeugeTaste(QString(QChar(0x00D7)), O, SLOT(multiplicativeOperatorClicked()),
                               QStringLiteral("*"), QStringLiteral("X"));
    Button *minus = erzeugeTaste(QString(QChar(0x2212)), O, SLOT(additiveOperatorClicked()), QStringLiteral("-"));
    Button *plus = erzeugeTaste(QStringLiteral("+"), O, SLOT(additiveOperatorClicked()), QStringLiteral("+"));
    Button *wurzel = erzeugeTaste(QString(QChar(0x221A)), O, SLOT(unaryOperatorClicked()), QStringLiteral("W"));
    Button *quadrat = erzeugeTaste(tr("x²"), O, SLOT(unaryOperatorClicked()), QString(QChar(0x00B2)));
    Button *kehrwert = erzeugeTaste(tr("1/x"), O, SLOT(unaryOperatorClicked()));
    // Enter on the number pad calculates, while Return belongs to the accept button and closes the
    // dialog.
    Button *gleich = erzeugeTaste(QStringLiteral("="), O.lighter(120), SLOT(equalClicked()),
                                  QStringLiteral("Num+Enter"), QStringLiteral("="));

    grid->addWidget(uebernehmen, 1, 0, 1, 2);
    grid->addWidget(piTaste, 1, 2);
    grid->addWidget(c, 1, 3);
    grid->addWidget(ac, 1, 4, 1, 2);
    grid->addWidget(mc, 2, 0);
    grid->addWidget(mr, 3, 0);
    grid->addWidget(ms, 4, 0);
    grid->addWidget(mplus, 5, 0);
    for (int i = 1; i < 10; ++i) {
        // Number pad order with 7, 8, 9 on top: 7 goes to row 2, column 1; 5 to row 3, column 2; 3
        // to row 4, column 3.
        const int zeile = ((9 - i) / 3) + 2;
        const int spalte = ((i - 1) % 3) + 1;
        grid->addWidget(digits[i], zeile, spalte);
    }
    grid->addWidget(digits[0], 5, 1);
    grid->addWidget(punkt, 5, 2);
    grid->addWidget(vz, 5, 3);
    grid->addWidget(durch, 2, 4);
    grid->addWidget(mal, 3, 4);
    grid->addWidget(minus, 4, 4);
    grid->addWidget(plus, 5, 4);
    grid->addWidget(wurzel, 2, 5);
    grid->addWidget(quadrat, 3, 5);
    grid->addWidget(kehrwert, 4, 5);
    grid->addWidget(gleich, 5, 5);
    // Makes the dialog the parent of the display and the buttons, which were created without one,
    // and so the owner that deletes them.
    setLayout(grid);

    setWindowTitle(tr("Rechner"));
}

QString Calculator::anzeigeText() const
{
    return anzeige->text();
}

// Finds the first button with exactly this label, or nullptr. Labels made with tr() depend on the
// language.
Button *Calculator::taste(const QString &aufschrift) const
{
    for (Button *b : tasten)
        if (b->text() == aufschrift)
            return b;
    return nullptr;
}

Button *Calculator::erzeugeTaste(const QString &text, const QColor &colour, const char *slot,
                                 const QString &key1, const QString &key2, const QString &key3)
{
    auto *b = new Button(text, colour);
    connect(b, SIGNAL(clicked()), this, slot);
    for (const QString &k : {key1, key2, key3}) {
        if (k.isEmpty())
            continue;
        auto *sc = new QShortcut(QKeySequence(k), b);
        // The key works wherever the focus is within the window, not just on its button.
        sc->setContext(Qt::WindowShortcut);
        // The shortcut presses the button instead of calling the slot. That shows the press and
        // makes the button the sender(), which the digit and operator slots need.
        connect(sc, &QShortcut::activated, b, [b] { b->animateClick(); });
    }
    tasten << b;
    return b;
}

// Text that is not a finite number, such as the error display, counts as 0.
double Calculator::anzeigeWert() const
{
    bool ok = false;
    const double d = QString(anzeige->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

void Calculator::zeige(double d)
{
    anzeige->setText(form(d));
}

bool Calculator::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == anzeige) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton) {
                // Rueckmeldung: Anzeige invertiert, solange die Taste gedrueckt ist
                QPalette pal = palette();
                // Both colours are taken from the display's own palette and swapped, so the
                // inversion also fits a changed colour scheme.
                const QPalette eigene = anzeige->palette();
                pal.setColor(QPalette::Base, eigene.color(QPalette::Text));
                pal.setColor(QPalette::Text, eigene.color(QPalette::Base));
                anzeige->setPalette(pal);
            }
            // Consumed, so the line edit itself never starts a selection or moves its cursor.
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::ContextMenu:
            // Back to the dialog's palette, which ends the inversion from the press.
            anzeige->setPalette(palette());
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(obj, event);
}

void Calculator::digitClicked()
{
    auto *b = qobject_cast<Button *>(sender());
    if (!b)
        return;
    const int d = b->text().toInt();
    // Further zeros on a lone 0 change nothing, and neueZahl keeps its state.
    if (anzeige->text() == QLatin1String("0") && d == 0)
        return;
    if (neueZahl) {
        anzeige->clear();
        neueZahl = false;
    }
    anzeige->setText(anzeige->text() + QString::number(d));
}

// Acts on the displayed number alone and leaves pending operations as they are: 9 + 16 √ = takes
// the root first and gives 13.
void Calculator::unaryOperatorClicked()
{
    auto *b = qobject_cast<Button *>(sender());
    if (!b)
        return;
    const QString op = b->text();
    const double operand = anzeigeWert();
    double ergebnis = 0.0;
    if (op == QString(QChar(0x221A))) {
        // Intercepted before sqrt, which would return NaN. The error also discards the pending
        // calculation.
        if (operand < 0.0) {
            fehlerAnzeigen();
            return;
        }
        ergebnis = std::sqrt(operand);
    } else if (op == tr("x²")) {
        ergebnis = operand * operand;
    } else if (op == tr("1/x")) {
        if (operand == 0.0) {
            fehlerAnzeigen();
            return;
        }
        ergebnis = 1.0 / operand;
    }
    zeige(ergebnis);
    neueZahl = true;
}

void Calculator::additiveOperatorClicked()
{
    auto *b = qobject_cast<Button *>(sender());
    if (!b)
        return;
    // The minus button carries the character U+2212. verknuepfe compares with the ASCII signs, so
    // the label is translated here.
    const QString op = b->text() == QLatin1String("+") ? QStringLiteral("+") : QStringLiteral("-");
    double operand = anzeigeWert();
    // An open product has to be closed before the sum. In 2 + 3 × 4 − the product becomes 12, then
    // the sum 14, and the minus waits for the next operand.
    if (!offeneMultiplikation.isEmpty()) {
        if (!verknuepfe(operand, offeneMultiplikation)) {
            fehlerAnzeigen();
            return;
        }
        zeige(laufendesProdukt);
        operand = laufendesProdukt;
        laufendesProdukt = 0.0;
        offeneMultiplikation.clear();
    }
    if (!offeneAddition.isEmpty()) {
        if (!verknuepfe(operand, offeneAddition)) {
            fehlerAnzeigen();
            return;
        }
        zeige(laufendeSumme);
    } else {
        // First operand of a sum; there is nothing to combine yet.
        laufendeSumme = operand;
    }
    offeneAddition = op;
    neueZahl = true;
}

// Works from left to right within the product and never touches the pending sum: 12 ÷ 4 × 5 shows
// 3 at the second operator and 15 after =.
void Calculator::multiplicativeOperatorClicked()
{
    auto *b = qobject_cast<Button *>(sender());
    if (!b)
        return;
    const QString op = b->text() == QString(QChar(0x00F7)) ? QStringLiteral("/") : QStringLiteral("*");
    const double operand = anzeigeWert();
    if (!offeneMultiplikation.isEmpty()) {
        if (!verknuepfe(operand, offeneMultiplikation)) {
            fehlerAnzeigen();
            return;
        }
        zeige(laufendesProdukt);
    } else {
        laufendesProdukt = operand;
    }
    offeneMultiplikation = op;
    neueZahl = true;
}

// Closes the product first, then the sum, as in 2 + 3 × 4 = with 12 and then 14. Without pending
// operations the displayed number is just shown again in standard form.
void Calculator::equalClicked()
{
    double operand = anzeigeWert();
    if (!offeneMultiplikation.isEmpty()) {
        if (!verknuepfe(operand, offeneMultiplikation)) {
            fehlerAnzeigen();
            return;
        }
        operand = laufendesProdukt;
        laufendesProdukt = 0.0;
        offeneMultiplikation.clear();
    }
    double ergebnis = operand;
    if (!offeneAddition.isEmpty()) {
        if (!verknuepfe(operand, offeneAddition)) {
            fehlerAnzeigen();
            return;
        }
        offeneAddition.clear();
        ergebnis = laufendeSumme;
    }
    zeige(ergebnis);
    // The result lives on in the display only. An operator pressed next takes it from there as the
    // first operand.
    laufendeSumme = 0.0;
    neueZahl = true;
}

void Calculator::pointClicked()
{
    // A comma at the start of a number replaces the old result by "0,". Further commas in the same
    // number are ignored.
    if (neueZahl)
        anzeige->setText(QStringLiteral("0"));
    if (!anzeige->text().contains(QLatin1Char(',')))
        anzeige->setText(anzeige->text() + QStringLiteral(","));
    neueZahl = false;
}

// Edits the text rather than formatting the value, so typed zeros survive: 1,50 becomes -1,50.
// Zero and the error display stay unchanged.
void Calculator::changeSignClicked()
{
    QString text = anzeige->text();
    const double wert = anzeigeWert();
    if (wert > 0.0)
        text.prepend(tr("-"));
    else if (wert < 0.0)
        text.remove(0, 1);
    anzeige->setText(text);
}

void Calculator::backspaceClicked()
{
    // Results cannot be shortened digit by digit, only numbers being typed.
    if (neueZahl)
        return;
    QString text = anzeige->text();
    text.chop(1);
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        neueZahl = true;
    }
    anzeige->setText(text);
}

// Discards just the number being typed; pending operations and the memory remain, so the operand
// can be entered again.
void Calculator::clear()
{
    if (neueZahl)
        return;
    anzeige->setText(QStringLiteral("0"));
    neueZahl = true;
}

// Drops the pending operations as well, but keeps speicherWert.
void Calculator::clearAll()
{
    laufendeSumme = 0.0;
    laufendesProdukt = 0.0;
    offeneAddition.clear();
    offeneMultiplikation.clear();
    anzeige->setText(QStringLiteral("0"));
    neueZahl = true;
}

void Calculator::clearMemory()
{
    speicherWert = 0.0;
}

void Calculator::readMemory()
{
    zeige(speicherWert);
    neueZahl = true;
}

void Calculator::setMemory()
{
    // Finishes the pending calculation so that its result is stored, in the six digits shown. If
    // it fails on a division by zero, the error display reads as 0 and the memory becomes 0.
    equalClicked();
    speicherWert = anzeigeWert();
}

void Calculator::addToMemory()
{
    // Adds the finished result; after a division by zero that is 0 and the memory keeps its value.
    equalClicked();
    speicherWert += anzeigeWert();
}

void Calculator::returnClicked()
{
    // Hands over the displayed number without evaluating pending operations: 2 + 3 gives 3 unless
    // = was pressed. If the dialog is closed another way, the target keeps its value.
    if (ergebnisZiel)
        *ergebnisZiel = anzeigeWert();
    accept();
}

void Calculator::piClicked()
{
    zeige(pi);
}

// The running value is the left operand and operand the right one, so order matters for minus and
// division. False is returned only for a zero divisor, and then the product is unchanged.
bool Calculator::verknuepfe(double operand, const QString &op)
{
    if (op == QLatin1String("+")) {
        laufendeSumme += operand;
    } else if (op == QLatin1String("-")) {
        laufendeSumme -= operand;
    } else if (op == QLatin1String("*")) {
        laufendesProdukt *= operand;
    } else if (op == QLatin1String("/")) {
        if (operand == 0.0)
            return false;
        laufendesProdukt /= operand;
    }
    return true;
}

void Calculator::fehlerAnzeigen()
{
    // Must come before the error text, because it sets the display to 0. It also sets neueZahl, so
    // the next digit replaces the error text.
    clearAll();
    anzeige->setText(tr("####"));
}
