#ifndef VERGLEICHSRECHNUNG_H
#define VERGLEICHSRECHNUNG_H

// Gemeinsames der Tests, die Beispielprojekte gegen Zahlen einer
// unabhaengigen Vergleichsrechnung pruefen: Dateipfad, ein Rechenlauf auf
// dem Prozessprojekt, Vergleich mit Toleranz.
#include <QtTest>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"

// "ref_*.zef" und die anderen Testdateien liegen bei den Testdaten, alles
// andere bei den Beispielen.
inline QString pfad(const QString &datei)
{
    const QString testdaten = QStringLiteral(ZEFROL_TESTDATA_DIR "/") + datei;
    if (datei.startsWith(QLatin1String("ref_")) || QFileInfo::exists(testdaten))
        return testdaten;
    return QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei;
}

// Oeffnet die Datei ins Prozessprojekt und rechnet sie einmal.
inline bool rechnen(const QString &datei)
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    if (!p->oeffnen(pfad(datei), &fehler)) {
        qWarning() << datei << fehler;
        return false;
    }
    const bool ok = berechnung13384.berechnen(0);
    if (!ok)
        qWarning() << datei << p->fehlerListe;
    return ok;
}

#define NAHE(ist, soll, tol) \
    QVERIFY2(std::fabs((ist) - (soll)) <= (tol), \
             qPrintable(QStringLiteral(#ist " = %1, Vergleichsrechnung %2").arg((ist), 0, 'f', 6).arg((soll), 0, 'f', 6)))

#endif // VERGLEICHSRECHNUNG_H
