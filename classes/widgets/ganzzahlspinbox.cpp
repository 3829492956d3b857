#include "widgets/ganzzahlspinbox.h"

#include <QRegularExpression>

#include <cmath>

GanzzahlSpinBox::GanzzahlSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(0);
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
    if (zahl.startsWith(QLatin1Char('-')) && minimum() >= 0.0)
        return QValidator::Invalid;
    if (!zahl.contains(QRegularExpression(QStringLiteral("\\d"))))
        return QValidator::Intermediate;
    bool ok = false;
    const double x = gerundet(zahl, &ok);
    if (!ok)
        return QValidator::Intermediate;
    if (x > maximum())
        return QValidator::Invalid;
    if (x < minimum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

double GanzzahlSpinBox::valueFromText(const QString &text) const
{
    bool ok = false;
    const double x = gerundet(zahlTeil(text), &ok);
    return ok ? qBound(minimum(), x, maximum()) : value();
}

void GanzzahlSpinBox::fixup(QString &text) const
{
    bool ok = false;
    const double x = gerundet(zahlTeil(text), &ok);
    if (ok)
        text = textFromValue(qBound(minimum(), x, maximum()));
}
