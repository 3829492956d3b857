#ifndef DATEIZEILE_H
#define DATEIZEILE_H

#include <QString>

// Setzt "schluessel=wert" im ersten Abschnitt <abschnitt> eines
// Projekttexts; fehlt die Zeile, kommt sie gleich hinter die Marke. Mit
// alsEingabe bekommt ein Wert ohne Kennung die des Anwenders ("<1"), wenn
// die Zeile eine Kennung hat (ein Ofenwert, den sonst das Programm rechnet).
// false, wenn es den Abschnitt nicht gibt.
inline bool dateizeileSetzen(QString &text, const QString &abschnitt, const QString &schluessel, QString wert,
                             bool alsEingabe = false)
{
    const QString auf = QLatin1Char('<') + abschnitt + QStringLiteral(">\n");
    const int a = text.indexOf(auf);
    const int e = text.indexOf(QStringLiteral("</") + abschnitt + QLatin1Char('>'), a);
    if (a < 0 || e < 0)
        return false;
    const QString zeile = QLatin1Char('\n') + schluessel + QLatin1Char('=');
    const int z = text.indexOf(zeile, a + auf.size() - 1);
    if (z >= 0 && z < e) {
        const int ende = text.indexOf(QLatin1Char('\n'), z + 1);
        if (alsEingabe && !wert.contains(QLatin1Char('<')) && text.midRef(z, ende - z).contains(QLatin1Char('<')))
            wert += QStringLiteral("<1");
        text.replace(z + zeile.size(), ende - z - zeile.size(), wert);
    } else {
        text.insert(a + auf.size(), schluessel + QLatin1Char('=') + wert + QLatin1Char('\n'));
    }
    return true;
}

// Ein Beispieltext ohne die Zeilen, die das Lesen als Dateiwert merkt,
// obwohl nichts doppelt ist: die Zuluftleitung nur mit "keine" (sonst
// zaehlt sie zwei Abschnitte und fuehrt einen auf; ohne sie rechnete eine
// Datei dieser Fassung nicht), und die Weite 2 eines runden Heizgasrohrs
// ist nicht 0. Ein Schluessel, den der Text dann zweimal nennt, ist der erste
// Dateiwert des Projekts (Projekt::dateiwerte).
inline QString nurDoppelteMerken(QString text)
{
    const QString auf = QStringLiteral("<Luftleitung>\n");
    const QString zu = QStringLiteral("</Luftleitung>\n");
    const int a = text.indexOf(auf);
    const int e = text.indexOf(zu, a);
    if (a >= 0 && e >= 0)
        text.replace(a, e + zu.size() - a, auf + QStringLiteral("<ZLGlobal>\nVorhanden=0\n</ZLGlobal>\n") + zu);
    return text.replace(QStringLiteral("\nHgrAbm2=0\n"), QStringLiteral("\nHgrAbm2=0.1\n"));
}

#endif // DATEIZEILE_H
