/*
 * Loads the warm-air stove sections of old project files. Each block class turns its lines into a
 * key table once and copies the keys over the constructor defaults. WKOQKDaten first fills its own
 * fields and its list of Zuege, then hands the same lines to WKOBRDaten::lesen, since both parts
 * share one block. The optional pointers let the same input also fill the heating chamber or the
 * first flue pipe; with null that step is skipped.
 */
#include "datensaetze/wkoaltdaten.h"

#include "datensaetze/heizgasrohr.h"
#include "kern/hilfsfunktione.h"
#include "kern/schluessel.h"
#include "datensaetze/wkoraummodel.h"

#include <algorithm>

using namespace Schluessel;

WKOFRDaten::WKOFRDaten()
    : Zugsystem(0), Mab(0.0), Tab(180.0), DpGesamt(0.0), MaxLaenge(0.0),
      MittlQuer(0.0), MittlAbm(0.0), Toleranz(0.0), Bypass(0.0), DpZuege(0.0),
      StutzenForm(0), StutzenAbm1(0.145), StutzenAbm2(0.0)
{
}

void WKOFRDaten::lesen(const QStringList &zeilen, WKORaumModel *heizkammer)
{
    // The heating chamber below gets the raw lines and not this table, because
    // WKORaumModel::lesenAlt builds its own one with untrimmed values.
    const Tabelle t = tabelle(zeilen);
    Zugsystem = ganzzahl(t, "Zugsystem");
    Mab = zahl(t, "Mab");
    Tab = zahl(t, "Tab");
    DpGesamt = zahl(t, "DpGesamt");
    MaxLaenge = zahl(t, "MaxLaenge");
    MittlQuer = zahl(t, "MittlQuer");
    MittlAbm = zahl(t, "MittlAbm");
    Toleranz = zahl(t, "Toleranz");
    Bypass = zahl(t, "Bypass");
    DpZuege = zahl(t, "DpZuege");
    StutzenForm = ganzzahl(t, "StutzenForm");
    StutzenAbm1 = zahl(t, "StutzenAbm1");
    StutzenAbm2 = zahl(t, "StutzenAbm2");
    // Ganz alte Dateien fuehren die Heizkammer mit ihren Raeumen hier.
    if (heizkammer && t.contains(QStringLiteral("AnzahlRaume")))
        heizkammer->lesenAlt(zeilen);
}

WKOBRDaten::WKOBRDaten()
    : Mab(0.0), Tab(180.0), DpGesamt(0.0), DpZuege(0.0), StutzenForm(1),
      StutzenAbm1(0.18), StutzenAbm2(0.0), ZuluftTemp(75.0), UmluftTemp(20.0),
      GesamtLaenge(0.0), Oberflaeche(0.0), WLuft(0.75), Zeitko(6.0)
{
}

void WKOBRDaten::lesen(const QStringList &zeilen, Heizgasrohr *rohr)
{
    const Tabelle t = tabelle(zeilen);
    Mab = zahl(t, "Mab");
    Tab = zahl(t, "Tab");
    DpGesamt = zahl(t, "DpGesamt");
    DpZuege = zahl(t, "DpZuege");
    StutzenForm = ganzzahl(t, "StutzenForm");
    StutzenAbm1 = zahl(t, "StutzenAbm1");
    StutzenAbm2 = zahl(t, "StutzenAbm2");
    ZuluftTemp = zahl(t, "ZuluftTemp");
    UmluftTemp = zahl(t, "UmluftTemp");
    Oberflaeche = zahl(t, "Oberflaeche");
    WLuft = zahl(t, "WLuft");
    Zeitko = zahl(t, "Zeitko");
    // A Zeitko of 0 does not stay: it becomes 6, the value the constructor sets too, while for
    // example 4 stays 4.
    if (Zeitko == 0.0)
        Zeitko = 6.0;
    // Die Werte des ersten Heizgasrohrs stehen im selben Block.
    if (rohr)
        rohr->lesenWerte(t);
}

WKOQKZug::WKOQKZug()
    : Art(0), AbmA(0.0), AbmB(0.0), Laenge(0.0), Umlenkungen(0), Hoehe(0.0),
      ProzentKachel(0.0), ProzentRueck(0.0)
{
}

void WKOQKZug::lesen(const QString &text)
{
    // Die Hoehe steht in der Zeile vor den Umlenkungen.
    const QStringList teile = text.split(QLatin1Char('#'));
    // A short text must not index outside the list: "2#18#18#1.5" has four parts, so Hoehe and
    // everything after it are read from empty strings.
    auto teil = [&teile](int i) { return i < teile.size() ? teile.at(i) : QString(); };
    Art = ganzzahlAusText(teil(0));
    AbmA = zahlAusText(teil(1));
    AbmB = zahlAusText(teil(2));
    Laenge = zahlAusText(teil(3));
    Hoehe = zahlAusText(teil(4));
    Umlenkungen = ganzzahlAusText(teil(5));
    ProzentKachel = zahlAusText(teil(6));
    ProzentRueck = zahlAusText(teil(7));
}

WKOQKDaten::WKOQKDaten()
    : Zugsystem(-1), AnzahlZuege(0),
      AufbauHeizkammer(QStringLiteral("Schamotte:40:25;Schamotte:40:25;")),
      AufbauKachelwand(QString::fromUtf8("Schamotte:60:25;Kachel-ausgefüttert:60:205;")),
      StAbmA(18.0), StAbmB(18.0), StProzentKachel(25.0), StProzentRueck(25.0)
{
}

void WKOQKDaten::lesen(const QStringList &zeilen, Heizgasrohr *rohr)
{
    const Tabelle t = tabelle(zeilen);
    Zugsystem = ganzzahl(t, "Zugsystem");
    GesamtLaenge = zahl(t, "GesamtLaenge");
    StAbmA = zahl(t, "StAbmA");
    StAbmB = zahl(t, "StAbmB");
    StProzentKachel = zahl(t, "StProzentKachel");
    StProzentRueck = zahl(t, "StProzentRueck");
    // Die Zahl kommt aus der Datei: nach oben begrenzt, ein Wert <= 0
    // bleibt stehen und ergibt keinen Zug.
    AnzahlZuege = std::min(ganzzahl(t, "AnzahlZuege"), maxZuege);
    // Without this, a second lesen on the same object would append to the Zuege of the first.
    zuege.clear();
    for (int i = 0; i < AnzahlZuege; ++i) {
        WKOQKZug zug;
        // fehlt die Zeile, bleibt der Zug bei Nullen
        if (t.contains(QStringLiteral("Zug%1").arg(i)))
            zug.lesen(text(t, QStringLiteral("Zug%1").arg(i)));
        // One entry per number, even without a line in the file, keeps zuege.size() equal to a
        // positive AnzahlZuege and Zug2 at position 2.
        zuege.append(zug);
    }
    // Der neue Schluessel gilt auch leer; sonst der alte, umgesetzt.
    AufbauHeizkammer = t.contains(QStringLiteral("AufbauHeizkammer1"))
            ? text(t, "AufbauHeizkammer1")
            : AufbauAlt2Neu(text(t, "AufbauHeizkammer"));
    AufbauKachelwand = t.contains(QStringLiteral("AufbauKachelwand1"))
            ? text(t, "AufbauKachelwand1")
            : AufbauAlt2Neu(text(t, "AufbauKachelwand"));
    // The class name is needed, otherwise the method would call itself. The base part does not
    // touch GesamtLaenge, so the value set above stays.
    WKOBRDaten::lesen(zeilen, rohr);
}
