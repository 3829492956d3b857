#include "datensaetze/heizeinsatz.h"

#include "kern/schluessel.h"

Heizeinsatz::Heizeinsatz()
    : Qnohne(0.0), Brennstoff(0), Mab(0.0), Dp(0.0), The(0.0), Ahf(0.0), Qnmit(0.0),
      Breite(0.0), Tiefe(0.0), Qf(0.0), Co2(0.0), Dh(0.0),
      FlagR(false), FlagM(false), Flag15A(false), V_Luft(0.0)
{
}

QString Heizeinsatz::schreiben() const
{
    // "<WKOHE>" gibt es nur noch in alten Dateien; geschrieben wird der
    // Einsatz als Waermeerzeuger ("<WE>").
    return QString();
}

void Heizeinsatz::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle t = tabelle(zeilen);
    // Fehlt ein Schluessel oder ist er unlesbar: leerer Text, 0 bzw. false.
    Hersteller = text(t, QStringLiteral("Hersteller"));
    Typ = text(t, QStringLiteral("Typ"));
    Qnohne = zahl(t, QStringLiteral("Qnohne"));
    Brennstoff = ganzzahl(t, QStringLiteral("Brennstoff"));
    Mab = zahl(t, QStringLiteral("Mab"));
    Dp = zahl(t, QStringLiteral("Dp"));
    The = zahl(t, QStringLiteral("The"));
    Ahf = zahl(t, QStringLiteral("Ahf"));
    Qnmit = zahl(t, QStringLiteral("Qnmit"));
    Breite = zahl(t, QStringLiteral("Breite"));
    Tiefe = zahl(t, QStringLiteral("Tiefe"));
    Qf = zahl(t, QStringLiteral("Qf"));
    Co2 = zahl(t, QStringLiteral("Co2"));
    Dh = zahl(t, QStringLiteral("Dh"));
    FlagR = flag(t, QStringLiteral("FlagR"));
    FlagM = flag(t, QStringLiteral("FlagM"));
    Flag15A = flag(t, QStringLiteral("Flag15A"));
    V_Luft = zahl(t, QStringLiteral("V_Luft"));
}
