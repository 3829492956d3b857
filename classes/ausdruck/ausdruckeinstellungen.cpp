/*
 * Carries the page setup between one shared object and the user's native QSettings store. The
 * first instanz() call creates and loads the object; speichern() writes the same group and keys
 * that laden() reads, so a key must change in both.
 */
#include "ausdruck/ausdruckeinstellungen.h"

#include <QCoreApplication>
#include <QSettings>

Ausdruckeinstellungen *Ausdruckeinstellungen::instanz()
{
    static Ausdruckeinstellungen *einstellungen = nullptr;
    // Later calls skip loading, so field changes not yet saved stay visible to callers.
    if (!einstellungen) {
        einstellungen = new Ausdruckeinstellungen;
        einstellungen->laden();
    }
    return einstellungen;
}

void Ausdruckeinstellungen::laden()
{
    // Both names select the store, so they must be set before the first instanz() call.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    s.beginGroup(QStringLiteral("Ausdruckeinstellungen"));
    // The default applies only where the key is absent: stored text that is no number gives 0.0,
    // not 1.0.
    LM = s.value(QStringLiteral("LM"), 1.0).toDouble();
    RM = s.value(QStringLiteral("RM"), 1.0).toDouble();
    TM = s.value(QStringLiteral("TM"), 0.8).toDouble();
    BM = s.value(QStringLiteral("BM"), 0.8).toDouble();
    Orientation = s.value(QStringLiteral("Orientation"), 1).toInt();
    Font = s.value(QStringLiteral("Font"), QString()).toString();
    PrintTel = s.value(QStringLiteral("PrintTel"), true).toBool();
    PrintFax = s.value(QStringLiteral("PrintFax"), true).toBool();
    PrintMobil = s.value(QStringLiteral("PrintMobil"), true).toBool();
    PrintEMail = s.value(QStringLiteral("PrintEMail"), true).toBool();
    FirstPageHeader = s.value(QStringLiteral("FirstPageHeader"), true).toBool();
    s.endGroup();
}

void Ausdruckeinstellungen::speichern() const
{
    // Pending values reach the store at the latest when s is destroyed on return.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    s.beginGroup(QStringLiteral("Ausdruckeinstellungen"));
    s.setValue(QStringLiteral("LM"), LM);
    s.setValue(QStringLiteral("RM"), RM);
    s.setValue(QStringLiteral("TM"), TM);
    s.setValue(QStringLiteral("BM"), BM);
    s.setValue(QStringLiteral("Orientation"), Orientation);
    s.setValue(QStringLiteral("Font"), Font);
    s.setValue(QStringLiteral("PrintTel"), PrintTel);
    s.setValue(QStringLiteral("PrintFax"), PrintFax);
    s.setValue(QStringLiteral("PrintMobil"), PrintMobil);
    s.setValue(QStringLiteral("PrintEMail"), PrintEMail);
    s.setValue(QStringLiteral("FirstPageHeader"), FirstPageHeader);
    s.endGroup();
}
