#include "datensaetze/grundofen15544.h"

#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Holzbedarf nach DIN EN 15544: Verbrennungsluftverhaeltnis 2,95 und
// 4 m3 Luft je kg bei lambda = 1; stuendlicher Durchsatz 0,78 x m
constexpr double lambdaEN15544 = 2.95;

// Breite, Tiefe und Hoehe des Feuerraums (cm) mit so vielen Nachkommastellen
// (eine bis drei), dass die gedruckten Masse nachgerechnet die gedruckte
// Grundflaeche (A) und Innenflaeche (2 A + U h) ergeben. Die Form
// (rechteckig, oval) steckt in den Verhaeltnissen von Grundflaeche und
// Umfang zu den Seiten.
void feuerraumMasse(double b, double t, double h, double grund, double innen, QString *bText, QString *tText,
                    QString *hText)
{
    int stellen = 1;
    if (b > 0.0 && t > 0.0 && h > 0.0 && innen > 0.0) {
        const double formA = grund / (b * t);
        const double formU = (innen - 2.0 * grund) / h / (b + t);
        for (; stellen < 3; ++stellen) {
            const double bP = zahlText(b, stellen, 0).toDouble();
            const double tP = zahlText(t, stellen, 0).toDouble();
            const double hP = zahlText(h, stellen, 0).toDouble();
            const double aP = formA * bP * tP;
            if (vergleicheGerundet(aP, grund, 0) == 0
                && vergleicheGerundet(2.0 * aP + formU * (bP + tP) * hP, innen, 0) == 0)
                break;
        }
    }
    *bText = zahlTextKomma(b, stellen, 0);
    *tText = zahlTextKomma(t, stellen, 0);
    *hText = zahlTextKomma(h, stellen, 1);
}

} // namespace

Grundofen15544::Grundofen15544()
    : QN{4.0, true}, Speicherdauer(8.5), dpFeuer(0.0), tabAusFeuer(180.0), dpGesamt(0.0),
      stutzenForm(1), stutzenAbm1(0.18), stutzenAbm2(0.0), hoehenfaktor(0.0),
      Breite{0.0, false}, Hoehe{0.0, false}, Tiefe{0.0, false}, Gewoelbe(false), Oval(false),
      HoeheSeitenwand{0.0, false}, HoeheGewoelbe{0.0, false}, Luftspalt(false),
      innenflaeche(0.0), grundflaeche(0.0), wirkungsgrad(78.0)
{
}

QString Grundofen15544::schreiben() const
{
    using Schluessel::wertZeile;
    QString s;
    s += wertZeile("QN", QN);
    s += wertZeile("Speicherdauer", Speicherdauer);
    s += wertZeile("Breite", Breite);
    s += wertZeile("Tiefe", Tiefe);
    s += wertZeile("Hoehe", Hoehe);
    s += wertZeile("Luftspalt", Luftspalt);
    s += wertZeile("Gewoelbe", Gewoelbe);
    s += wertZeile("Oval", Oval);
    s += wertZeile("HoeheSeitenwand", HoeheSeitenwand);
    s += wertZeile("HoeheGewoelbe", HoeheGewoelbe);
    s += tuer.schreiben();
    return s;
}

void Grundofen15544::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle t = tabelle(zeilen);
    // Fehlender Schluessel: 0, false, leer - kein Rueckfall auf die Vorgaben
    QN = paar(t, QStringLiteral("QN"));
    Speicherdauer = zahl(t, QStringLiteral("Speicherdauer"));
    Breite = paar(t, QStringLiteral("Breite"));
    Tiefe = paar(t, QStringLiteral("Tiefe"));
    Hoehe = paar(t, QStringLiteral("Hoehe"));
    Luftspalt = flag(t, QStringLiteral("Luftspalt"));
    Gewoelbe = flag(t, QStringLiteral("Gewoelbe"));
    Oval = flag(t, QStringLiteral("Oval"));
    HoeheSeitenwand = paar(t, QStringLiteral("HoeheSeitenwand"));
    HoeheGewoelbe = paar(t, QStringLiteral("HoeheGewoelbe"));
    tuer.lesen(t);
}

int Grundofen15544::brennstoffIndex() const
{
    return 11;   // Holz
}

double Grundofen15544::brennstoffMasse() const
{
    return QN.wert * Speicherdauer / 3.25;
}

double Grundofen15544::mindestZuglaenge() const
{
    // Eine negative Eingabe gaebe NaN; dann gibt es keine Mindestlaenge.
    const double m = brennstoffMasse();
    if (!(m > 0.0))
        return 0.0;
    return std::sqrt(m) * (Luftspalt ? 1.5 : 1.3);
}

double Grundofen15544::brennstoffMasseMin() const
{
    return 0.5 * brennstoffMasse();
}

double Grundofen15544::brennstoffUmsatz() const
{
    return 0.78 * brennstoffMasse();
}

double Grundofen15544::abgasMassenstrom() const
{
    return 3.5 * brennstoffMasse();
}

double Grundofen15544::verbrennungsluftBedarf() const
{
    // 4 m³ Luft je kg Holz bei der Luftzahl der Norm
    return brennstoffUmsatz() * 4.0 * lambdaEN15544;
}

bool Grundofen15544::fehlerText()
{
    fehler = fehlerListe.join(QLatin1Char('\n'));
    return !fehler.isEmpty();
}

bool Grundofen15544::pruefen(Projekt *projekt)
{
    // fehler wird nicht geleert: er traegt die Meldungen der Feuerraumberechnung.
    const bool vorher = !fehler.isEmpty();
    // Die Zuege (auch gegen die Mindestzuglaenge)
    Nachheizflaeche &zuege = Projekt::oder(projekt).nachheizflaeche;
    if (zuege.pruefen(projekt)) {
        fehler += zuege.meldungen;
        return true;
    }
    return vorher;
}

void Grundofen15544::ausdruckKurz(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%weQN%"), zahlTextKomma(QN.wert, 0, 1));
}

void Grundofen15544::ausdruckLang(QString &text) const
{
    ausdruckKurz(text);
}

void Grundofen15544::ausdruckFst(QString &text) const
{
    using Vorlage::wertSetzen;
    const double m = brennstoffMasse();   // groesste Brennstoffmenge, kg

    wertSetzen(text, QStringLiteral("%GKOindi%"), QString());
    wertSetzen(text, QStringLiteral("%GKOindiErg%"), QString());
    wertSetzen(text, QStringLiteral("%WKOGKOZuege%"), QString());

    // "Holz (23,1% Feuchte)" ohne den Feuchtehinweis
    QString brennstoff = brennstoffName(brennstoffIndex());
    const int klammer = brennstoff.indexOf(QStringLiteral(" ("));
    if (klammer >= 0)
        brennstoff.truncate(klammer);
    wertSetzen(text, QStringLiteral("%gkobrennstoff%"), brennstoff);

    wertSetzen(text, QStringLiteral("%gkoQN%"), zahlTextKomma(QN.wert, 0, 1));
    wertSetzen(text, QStringLiteral("%gkoSpeicherdauer%"), zahlTextKomma(Speicherdauer, 0, 1));
    wertSetzen(text, QStringLiteral("%gkoMaxBrennstoff%"), zahlTextKomma(m, 0, 1));
    wertSetzen(text, QStringLiteral("%gkoMinBrennstoff%"), zahlTextKomma(0.5 * m, 0, 1));
    wertSetzen(text, QStringLiteral("%gkoDurchsatz%"), zahlTextKomma(0.78 * m, 0, 1));
    wertSetzen(text, QStringLiteral("%gkoLambda%"), zahlTextKomma(lambdaEN15544, 1, 2));
    wertSetzen(text, QStringLiteral("%gkoFROval%"), Oval ? tr("Ja") : tr("Nein"));
    QString breite, tiefe, hoehe;
    feuerraumMasse(Breite.wert, Tiefe.wert, Hoehe.wert, grundflaeche, innenflaeche, &breite, &tiefe, &hoehe);
    wertSetzen(text, QStringLiteral("%gkoBreite%"), breite);
    wertSetzen(text, QStringLiteral("%gkoTiefe%"), tiefe);
    wertSetzen(text, QStringLiteral("%gkoHoehe%"), hoehe);
    wertSetzen(text, QStringLiteral("%gkoBrennFlaeche%"), zahlTextKomma(grundflaeche, 0, 0));
    wertSetzen(text, QStringLiteral("%gkoInnenFlaeche%"), zahlTextKomma(innenflaeche, 0, 0));

    if (!tuer.TuerHersteller.isEmpty())
        wertSetzen(text, QStringLiteral("%gkoFRTuer%"),
                   QStringLiteral("%1, %2").arg(tuer.TuerHersteller, tuer.TuerTyp));
    else
        Vorlage::blockEntfernen(text, QStringLiteral("%IfFRTuer%"), QStringLiteral("%EndIfFRTuer%"));

    // mit ihrer Einheit hinter der Zahl wie die Flaechen davor (so steht sie
    // ab 1000 in Tausendergruppen: "1 579 cm²")
    const double glas = tuer.glasFlaeche();
    wertSetzen(text, QStringLiteral("%gkoGSFlaeche%"),
               glas > 0.0 ? zahlTextKomma(glas, 0, 0) + QStringLiteral(" cm²") : QStringLiteral("-"));

    // dpFeuer ist der Auftrieb des Feuerraums (negativer Verlust)
    wertSetzen(text, QStringLiteral("%gkoDpFeuer%"), zahlTextKomma(-dpFeuer, 2, 2));
    wertSetzen(text, QStringLiteral("%gkoTabAusFeuer%"), zahlTextKomma(550.0, 0, 1));
    wertSetzen(text, QStringLiteral("%gkoVLB%"), zahlTextKomma(0.78 * m * 4.0 * lambdaEN15544, 0, 1));
    wertSetzen(text, QStringLiteral("%gkoLuftspalt%"), Luftspalt ? tr("Ja") : tr("Nein"));
    wertSetzen(text, QStringLiteral("%gkoMindestzuglaenge%"), zahlTextKomma(mindestZuglaenge(), 0, 2));
    // Die Zuglaenge der Zuege gegen die Mindestzuglaenge, wie die Pruefung
    // der Zuege sie vergleicht (auf 2 Stellen gerundet)
    const double ist = Projekt::instanz()->nachheizflaeche.gesamtLaenge();
    const double minimum = mindestZuglaenge();
    QString vergleich;
    if (minimum > 0.0 && ist > 0.0)
        vergleich = vergleicheGerundet(ist, minimum, 2) >= 0
                        ? tr("%1 m ≥ %2 m: erfüllt").arg(zahlTextKomma(ist, 0, 2), zahlTextKomma(minimum, 0, 2))
                        : tr("%1 m < %2 m: NICHT erfüllt").arg(zahlTextKomma(ist, 0, 2), zahlTextKomma(minimum, 0, 2));
    else
        vergleich = tr("nicht geprüft (keine Züge oder keine Brennstoffmenge)");
    wertSetzen(text, QStringLiteral("%gkoZuglaengeVergleich%"), vergleich);
    wertSetzen(text, QStringLiteral("%gkoWirkungsgrad%"), zahlTextKomma(wirkungsgrad, 0, 1));
    // 3,5 g/s Abgas je kg Brennstoffmenge; gerundet wie im Nachweis der
    // Abgasanlage, der mit ihm rechnet
    wertSetzen(text, QStringLiteral("%wgkoMab%"), zahlTextKomma(3.5 * m, 2, 0));
    wertSetzen(text, QStringLiteral("%wgkoTab%"), zahlTextKomma(tabAusFeuer, 0, 1));
    wertSetzen(text, QStringLiteral("%wgkoDpGesamt%"), zahlTextKomma(dpGesamt, 2, 2));
}

bool Grundofen15544::eingabenPruefen(QString &text) const
{
    // Masse nur, wo der Anwender sie eingibt; die uebrigen sind berechnet.
    bool gut = wb::pruefen(wb::G15QN, QN.wert, text);
    gut = wb::pruefen(wb::G15Speicherdauer, Speicherdauer, text) && gut;
    if (Breite.fest)
        gut = wb::pruefen(wb::G15Breite, Breite.wert, text) && gut;
    if (Tiefe.fest)
        gut = wb::pruefen(wb::G15Tiefe, Tiefe.wert, text) && gut;
    if (Hoehe.fest)
        gut = wb::pruefen(wb::G15Hoehe, Hoehe.wert, text) && gut;
    return gut;
}
