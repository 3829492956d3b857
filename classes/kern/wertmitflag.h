#ifndef WERTMITFLAG_H
#define WERTMITFLAG_H

#include <QString>

// Ein Wert, den der Benutzer gegen die Berechnung festhalten kann:
// fest = true: vom Benutzer eingegeben, Berechnungen lassen ihn stehen;
// fest = false: die Berechnung bestimmt ihn.
// In der Projektdatei steht er als "Wert<Flag", etwa "QN=4<1".
struct WertMitFlag
{
    double wert;
    bool fest;

    // Setzt beide Teile aus dem Text "Wert<Flag"; Unlesbares ergibt 0 / false.
    void leseWertMitFlag(const QString &text);
};

QString schreibeWertMitFlag(const WertMitFlag &w);

#endif // WERTMITFLAG_H
