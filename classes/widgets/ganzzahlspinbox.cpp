/*
 * A spin box for whole numbers that accepts decimals while typing and rounds them. The typed text
 * is remembered as it is entered; when editing finishes, it is checked for a fractional part, and
 * if it had one the field turns red and its tooltip names the typed number. Further typing or a
 * different value removes the mark.
 */
#include "widgets/ganzzahlspinbox.h"

#include "kern/wertebereiche.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

GanzzahlSpinBox::GanzzahlSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(0);
    // textEdited comes only from typing, not from setText(), so getippt keeps "12,5" even after
    // the spin box has rewritten its text as 13.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        getippt = text;
        markeSetzen(QString());
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &GanzzahlSpinBox::rundungPruefen);
    // Ein anderer Wert (Pfeile, Rad, vom Programm) nimmt die Marke weg.
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double wert) {
        // A signal that repeats the marked value leaves the mark standing.
        if (istGerundet() && wert != markierterWert)
            markeSetzen(QString());
    });
}

void GanzzahlSpinBox::rundungPruefen()
{
    if (getippt.isEmpty())
        return;
    QString zahl = zahlTeil(getippt);
    // Emptied once evaluated: if editingFinished comes again without new typing, the function
    // returns early and the mark survives.
    getippt.clear();
    zahl.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = zahl.toDouble(&ok);
    if (ok && std::isfinite(x) && x != std::round(x) && x >= minimum() && x <= maximum())
        markeSetzen(wb::zahl(x));
}

void GanzzahlSpinBox::markeSetzen(const QString &von)
{
    if (von == gerundetVon)
        return;
    // Saved only on the step from unmarked to marked; otherwise the text of an earlier mark would
    // be kept as the field's own tooltip.
    if (gerundetVon.isEmpty())
        eigenerTooltip = toolTip();
    gerundetVon = von;
    markierterWert = value();
    QPalette pal = palette();
    if (von.isEmpty()) {
        lineEdit()->setPalette(pal);
        setToolTip(eigenerTooltip);
        return;
    }
    pal.setColor(QPalette::Base, Qt::red);
    lineEdit()->setPalette(pal);
    setToolTip(tr("Das Feld nimmt nur ganze Zahlen: %1 wurde auf %2 gerundet.").arg(von, wb::zahl(value())));
}

QString GanzzahlSpinBox::zahlTeil(const QString &text) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    return t.trimmed();
}

namespace {

// Zahl mit "," oder "." als Dezimalzeichen, auf ganze Zahlen gerundet
// (die Haelfte vom Nullpunkt weg); ok false, wenn der Text keine ist.
double gerundet(QString zahl, bool *ok)
{
    zahl.replace(QLatin1Char(','), QLatin1Char('.'));
    const double x = zahl.toDouble(ok);
    if (!*ok || !std::isfinite(x)) {
        *ok = false;
        return 0.0;
    }
    return std::round(x);
}

} // namespace

QValidator::State GanzzahlSpinBox::validate(QString &text, int &) const
{
    const QString zahl = zahlTeil(text);
    static const QRegularExpression form(QStringLiteral("^-?\\d*([.,]\\d*)?$"));
    if (!form.match(zahl).hasMatch())
        return QValidator::Invalid;
    // A minus sign is refused at once if the range has no negative numbers.
    if (zahl.startsWith(QLatin1Char('-')) && minimum() >= 0.0)
        return QValidator::Invalid;
    // A lone "-" or "," has no digit yet but can still become a number.
    if (!zahl.contains(QRegularExpression(QStringLiteral("\\d"))))
        return QValidator::Intermediate;
    bool ok = false;
    const double x = gerundet(zahl, &ok);
    if (!ok)
        return QValidator::Intermediate;
    // The rounded number counts: with a maximum of 100, "100,4" passes as 100, while "100,5"
    // becomes 101 and is refused.
    if (x > maximum())
        return QValidator::Invalid;
    // Too small is only unfinished: with a minimum of 10, the "2" of "25" must be typable.
    if (x < minimum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

double GanzzahlSpinBox::valueFromText(const QString &text) const
{
    bool ok = false;
    const double x = gerundet(zahlTeil(text), &ok);
    // Text that is not a number leaves the current value in place.
    return ok ? qBound(minimum(), x, maximum()) : value();
}

// Turns unfinished input into a permitted number: with a minimum of 10, "5" becomes 10. Unreadable
// text stays unchanged.
void GanzzahlSpinBox::fixup(QString &text) const
{
    bool ok = false;
    const double x = gerundet(zahlTeil(text), &ok);
    if (ok)
        text = textFromValue(qBound(minimum(), x, maximum()));
}
