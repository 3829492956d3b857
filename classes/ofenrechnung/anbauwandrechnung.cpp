// Wandtemperaturrechnung der Anbauwand: stationaer mit Iteration ueber den
// k-Wert, instationaer mit dem Differenzenverfahren nach Binder-Schmidt.
#include "datensaetze/anbauwanddaten.h"

#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "aufbau/normbaustoff.h"
#include "kern/schluessel.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

bool endlich(double x)
{
    return std::isfinite(x);
}

// Leitfaehigkeit des Katalogbaustoffs der Schicht; -1, wenn der Katalog den
// Baustoff nicht kennt (Index <= 0 ist keiner) oder keine Zahl liefert.
double katalogLambda(int index, double t, double d, double D, int form)
{
    if (index <= 0)
        return -1.0;
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    const auto it = katalog->baustoffe.constFind(index);
    if (it == katalog->baustoffe.constEnd())
        return -1.0;
    const double l = it->lambda(t, d, D, form);
    return endlich(l) ? l : -1.0;
}

// Die Querschnittsform der Anbauwand (0 eben, 1 rund, 2 quadratisch,
// 3 rechteckig, 4 oval) in der Zaehlung der Baustoffe (0 rund,
// 1 quadratisch, 2 rechteckig, 3 oval).
int baustoffForm(int form)
{
    return form >= 1 ? form - 1 : 0;
}

// Die Leitfaehigkeit, die eine Schicht selbst mitbringt: ihr Lambda oder,
// ohne dieses, die aus ihrem Waermedurchlasswiderstand; sonst -1.
double eigenesLambda(const AnbauWandSchicht &s)
{
    if (s.Lambda > 0.0)
        return s.Lambda;
    if (s.WdW > 0.0 && s.Dicke > 0.0)
        return (s.Dicke / 1000.0) / s.WdW;
    return -1.0;
}

// Widerstand (m2 K/W) von der Knotenmitte bis zur Zellgrenze einer Schicht
double halbeZelle(const AnbauWandSchicht &s)
{
    return s.zellDicke / (2.0 * s.Lambda);
}

// Temperatur der Flaeche zur Quelle hin von Schicht k im Profil T: auf der
// Geraden zwischen den Knoten beiderseits der Flaeche, nach den
// Widerstaenden geteilt. Knoten 0 liegt eine halbe Zelle der ersten Schicht
// vor ihrer Flaeche.
double innenFlaeche(const QList<AnbauWandSchicht> &schichten, int k, const QVector<double> &T)
{
    const AnbauWandSchicht &s = schichten.at(k);
    const double vorher = halbeZelle(k > 0 ? schichten.at(k - 1) : s);
    const int j = s.ersterKnoten;
    return interpoliere(vorher, 0.0, T.at(j - 1), vorher + halbeZelle(s), T.at(j));
}

// Passen die Schichten zu einem Profil T der letzten Rechnung? Nach einer
// Aenderung der Schichten ohne neue Rechnung nicht mehr.
bool profilPasst(const QList<AnbauWandSchicht> &schichten, int N, const QVector<double> &T)
{
    if (N < 3 || T.size() != N)
        return false;
    for (const AnbauWandSchicht &s : schichten) {
        if (!(s.Lambda > 0.0) || !(s.zellDicke > 0.0) || s.zellAnzahl < 1 || s.ersterKnoten < 1
            || s.ersterKnoten > N - 1 - s.zellAnzahl)
            return false;
    }
    return true;
}

QString punkt(double x, double T)
{
    return Schluessel::zahlText(x) + QLatin1Char(';') + Schluessel::zahlText(T);
}

// "#" und ";" trennen Punkte und Felder
QString etikett(QString name)
{
    name.replace(QLatin1Char('#'), QLatin1Char(' '));
    name.replace(QLatin1Char(';'), QLatin1Char(' '));
    return name;
}

} // namespace

double AnbauWandDaten::quellTemperatur(double t) const
{
    if (quellProgramm.isEmpty())
        return T_i;
    double ende = 0.0;
    for (const ProgrammSchritt &schritt : quellProgramm) {
        ende += schritt.first * 60.0;
        if (ende > t)
            return schritt.second;
    }
    return T_start;
}

int AnbauWandDaten::berechnen()
{
    const int ergebnis = berechnenOhneKennung();
    ergebnisGueltig = ergebnis > 0;
    return ergebnis;
}

int AnbauWandDaten::berechnenOhneKennung()
{
    const QString alterFehler = fehlerText;
    fehlerText.clear();
    // Erst ein gelungener Lauf macht die Ergebnisse gueltig.
    ergebnisGueltig = false;
    abgebrochen = false;
    durchgaenge = 0;
    flaechenMaximum.clear();

    // Ohne Ergebnisse: der Grund steht in fehlerText, und die Profile einer
    // frueheren Rechnung passen nicht mehr zu den Schichten.
    auto scheitern = [&](const QString &grund, bool melden) {
        fehlerText = grund;
        temperaturProfile.clear();
        profilZeiten.clear();
        knotenAbstand.clear();
        knotenAnzahl = 0;
        schrittAnzahl = 0;
        flaechenMaximum.clear();
        // Dieselbe Meldung bei jeder Neuberechnung waere laestig.
        if (melden && grund != alterFehler)
            Meldung::zeige(Meldung::Warnung, tr("Temperatur an der Anbauwand"), grund);
        return 0;
    };

    if (!(sollSek > 0.0) && !std::isnan(sollSek)) {
        if (!berechneStationaer()) {
            if (fehlerText.isEmpty())
                fehlerText = tr("Die Anbauwand kann nicht berechnet werden.");
            return 0;
        }
        ergebnisGueltig = true;
        return 1;
    }

    bool endlicheEingaben = endlich(sollSek) && endlich(T_i) && endlich(T_a) && endlich(d_i)
                            && endlich(alpha_i) && endlich(alpha_a);
    for (const ProgrammSchritt &schritt : quellProgramm)
        endlicheEingaben = endlicheEingaben && endlich(schritt.first) && endlich(schritt.second);
    for (const AnbauWandSchicht &s : rechenSchichten)
        endlicheEingaben = endlicheEingaben && endlich(s.Dicke) && endlich(s.Lambda) && endlich(s.WdW);
    if (!endlicheEingaben)
        return scheitern(tr("Die Angaben zur Anbauwand enthalten ungültige Zahlen."), true);
    if (rechenSchichten.isEmpty())
        return scheitern(tr("Die Anbauwand hat keine Schichten."), false);
    if (!(alpha_i > 0.0) || !(alpha_a > 0.0))
        return scheitern(tr("Für den zeitlichen Verlauf müssen die Wärmeübergangskoeffizienten "
                            "auf beiden Seiten größer als 0 sein."), false);

    T_start = T_a;
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    // Die Leitfaehigkeit jeder Schicht kommt aus ihrem Baustoff, bei der
    // Temperatur, die die Rechnung selbst ergibt (wie im Beharrungszustand),
    // nie aus dem, was eine fruehere Rechnung hinterlassen hat: der erste
    // Durchgang nimmt sie bei T_start, jeder weitere bei der hoechsten
    // Temperatur der Flaeche zur Quelle im vorigen. Was der Katalog nicht
    // kennt, bringt die Schicht selbst mit (Lambda oder Widerstand) und
    // bleibt fest.
    const int L = rechenSchichten.size();
    QVector<bool> ausKatalog(L, false);
    for (int k = 0; k < L; ++k) {
        AnbauWandSchicht &s = rechenSchichten[k];
        const double t = s.Dicke / 1000.0;
        const double lambda = katalogLambda(s.Index, T_start, t, 0.0, 0);
        if (lambda > 0.0) {
            ausKatalog[k] = true;
            s.Lambda = lambda;
            s.WdW = t / lambda;
        } else if (s.Lambda > 0.0) {
            s.WdW = t / s.Lambda;
        } else {
            if (s.WdW <= 0.0 || s.Dicke <= 0.0)
                return scheitern(tr("Für die Schicht „%1“ ist keine Wärmeleitfähigkeit bekannt.")
                                     .arg(s.Bezeichnung), true);
            s.Lambda = t / s.WdW;
        }
        if (s.Index > 0) {
            const NormBaustoff b = katalog->baustoff(s.Index);
            s.cp = b.Kapazitaet * 1000.0;
            s.rho = b.Dichte;
        } else {
            s.cp = 1000.0;
            s.rho = 2000.0;
        }
        // Ohne Dicke, Dichte oder Waermekapazitaet gaebe es keinen
        // Zeitschritt, und die Rechnung kaeme nie an ihr Ende.
        if (!(s.Dicke > 0.0))
            return scheitern(tr("Die Schicht „%1“ hat keine Dicke.").arg(s.Bezeichnung), true);
        if (!(s.cp > 0.0) || !(s.rho > 0.0) || !endlich(s.cp) || !endlich(s.rho))
            return scheitern(tr("Für die Schicht „%1“ sind Dichte oder spezifische Wärmekapazität "
                                "nicht bekannt; der zeitliche Verlauf lässt sich so nicht berechnen.")
                                 .arg(s.Bezeichnung), true);
    }

    for (;;) {
        ++durchgaenge;
        // Ein Abbruch durch den Benutzer braucht keine Meldung.
        if (!rechneZeitschritte())
            return scheitern(fehlerText, !abgebrochen);

        // Flaechentemperaturen im Endzustand
        const QVector<double> &T = temperaturProfile.last();
        const int N = knotenAnzahl;
        for (int k = 0; k < L; ++k) {
            rechenSchichten[k].T_l = innenFlaeche(rechenSchichten, k, T);
            if (k > 0)
                rechenSchichten[k - 1].T_r = rechenSchichten[k].T_l;
        }
        const double wLetzte = rechenSchichten.last().zellDicke;
        rechenSchichten.last().T_r = interpoliere(wLetzte / 2.0, 0.0, T[N - 2], wLetzte, T[N - 1]);

        if (durchgaenge >= maxLambdaDurchgaenge)
            break;
        // Passt die Leitfaehigkeit jeder Schicht zu der hoechsten Temperatur,
        // die ihre Flaeche zur Quelle in dieser Rechnung erreicht hat (ohne
        // Programm ist das die am Ende), gilt dieser Durchgang; sonst noch
        // einer mit den neuen Werten.
        QVector<double> neu(L, 0.0);
        bool passt = true;
        for (int k = 0; k < L; ++k) {
            if (!ausKatalog.at(k))
                continue;
            const AnbauWandSchicht &s = rechenSchichten.at(k);
            neu[k] = katalogLambda(s.Index, flaechenMaximum.value(k, s.T_l), s.Dicke / 1000.0, 0.0, 0);
            if (neu.at(k) > 0.0 && std::fabs(neu.at(k) - s.Lambda) > lambdaToleranz * s.Lambda)
                passt = false;
        }
        if (passt)
            break;
        for (int k = 0; k < L; ++k) {
            if (!ausKatalog.at(k) || !(neu.at(k) > 0.0))
                continue;
            AnbauWandSchicht &s = rechenSchichten[k];
            s.Lambda = neu.at(k);
            s.WdW = (s.Dicke / 1000.0) / s.Lambda;
        }
    }

    // Gespeicherte Waerme je m2, bei runden und eckigen Quellen auf die
    // Innenflaeche bezogen
    const bool rohr = Form >= 1 && d_i > 0.0;
    double Q = 0.0;
    double c = d_i;
    double dickeSumme = 0.0;
    for (const AnbauWandSchicht &s : rechenSchichten) {
        const double t = s.Dicke / 1000.0;
        double f = 1.0;
        if (rohr) {
            const double vorher = c;
            c += t;
            f = (vorher + c) / (2.0 * d_i);
        }
        Q += ((s.T_l + s.T_r) / 2.0 - T_start) * t * s.rho * s.cp * f;
        dickeSumme += t;
    }
    const double u = rohr ? dickeSumme / d_i + 1.0 : 1.0;
    const double P = static_cast<double>(schrittAnzahl) + 1.0;
    // Ohne Temperaturunterschied zwischen Quelle und Raum gibt es keinen
    // k-Wert.
    if (T_i != T_a)
        kWert = Q / (sollSek * (T_i - T_a)) + u * (summeDeltaT / P) * alpha_a / (T_i - T_a);
    else
        kWert = 0.0;
    ergebnisGueltig = true;
    return 1;
}

bool AnbauWandDaten::rechneZeitschritte()
{
    const int L = rechenSchichten.size();
    if (L == 0 || !(alpha_i > 0.0) || !(alpha_a > 0.0) || !(sollSek > 0.0) || !endlich(sollSek)) {
        fehlerText = tr("Die Anbauwand kann nicht berechnet werden.");
        return false;
    }
    for (const AnbauWandSchicht &s : rechenSchichten) {
        if (!(s.Dicke > 0.0) || !(s.Lambda > 0.0) || !(s.rho > 0.0) || !(s.cp > 0.0)
            || !endlich(s.Dicke) || !endlich(s.Lambda) || !endlich(s.rho) || !endlich(s.cp)) {
            fehlerText = tr("Für die Schicht „%1“ fehlen Dicke, Wärmeleitfähigkeit, Dichte oder "
                            "spezifische Wärmekapazität.").arg(s.Bezeichnung);
            return false;
        }
    }

    // Startbreiten der Zellen, nur fuer den Zeitschritt
    for (AnbauWandSchicht &s : rechenSchichten) {
        if (s.Dicke <= 5.0)
            s.zellDicke = s.Dicke / 1000.0;
        else if (s.Dicke <= 20.0)
            s.zellDicke = s.Dicke / 2000.0;
        else
            s.zellDicke = s.Dicke / 12000.0;
    }
    // Der Uebergang als Ersatzdicke darf nicht duenner als die Zelle sein.
    AnbauWandSchicht &erste = rechenSchichten.first();
    if (erste.Lambda / alpha_i < erste.zellDicke)
        erste.zellDicke = erste.Lambda / alpha_i;
    AnbauWandSchicht &letzte = rechenSchichten.last();
    if (letzte.Lambda / alpha_a < letzte.zellDicke)
        letzte.zellDicke = letzte.Lambda / alpha_a;

    double dtMin = 1e20;
    for (const AnbauWandSchicht &s : rechenSchichten) {
        const double a = s.Lambda / (s.rho * s.cp);
        dtMin = std::min(dtMin, s.zellDicke * s.zellDicke / (2.0 * a));
    }
    zeitSchritt = dtMin * minSchritte <= sollSek ? dtMin : sollSek / minSchritte;
    if (!(zeitSchritt > 0.0) || !endlich(zeitSchritt)) {
        fehlerText = tr("Für die Anbauwand ergibt sich kein Zeitschritt.");
        return false;
    }

    // Zellen, in denen a * Zeitschritt / Zellbreite^2 = 1/2 ist (bis auf das
    // Runden der Anzahl)
    double zellen = 0.0;
    for (const AnbauWandSchicht &s : rechenSchichten) {
        const double a = s.Lambda / (s.rho * s.cp);
        const double x = (s.Dicke / 1000.0) / std::sqrt(2.0 * a * zeitSchritt);
        zellen += std::max(1.0, std::round(x));
    }
    // Anzahl der Zeitschritte: die Startzeiten 0, dt, 2 dt, ... bis sollSek
    double q = sollSek / zeitSchritt;
    if (std::fabs(q - std::round(q)) < 1e-9 * q)
        q = std::round(q);
    const double schritte = std::floor(q) + 1.0;
    if (!(zellen <= maxKnoten) || !(schritte * (zellen + 2.0) <= maxKnotenSchritte)) {
        fehlerText = tr("Die zeitliche Rechnung wäre zu fein (%1 Zeitschritte mit je %2 Knoten). "
                        "Bitte die Rechendauer verkürzen oder sehr dünne Schichten zusammenfassen.")
                         .arg(zahlAnzeige(schritte, 'f', 0), zahlAnzeige(zellen + 2.0, 'f', 0));
        return false;
    }

    int knoten = 1;
    for (AnbauWandSchicht &s : rechenSchichten) {
        const double a = s.Lambda / (s.rho * s.cp);
        const double x = (s.Dicke / 1000.0) / std::sqrt(2.0 * a * zeitSchritt);
        const double oben = std::ceil(x);
        const double unten = std::floor(x);
        int n = static_cast<int>(oben - x <= x - unten ? oben : unten);
        if (n < 1)
            n = 1;
        s.zellAnzahl = n;
        s.zellDicke = (s.Dicke / 1000.0) / n;
        s.ersterKnoten = knoten;
        knoten += n;
    }
    const int N = knoten + 1;
    knotenAnzahl = N;

    // Abstaende D und die Widerstaende zwischen den Knoten. Die Knoten
    // werden nach Widerstaenden gemittelt: in einer Schicht ist das die
    // Mitte, an einer Schichtgrenze zaehlt das Verhaeltnis der
    // Leitfaehigkeiten, sonst stellte sich auch nach langer Zeit nicht das
    // stationaere Profil ein.
    knotenAbstand = QVector<double>(N + 1, 0.0);
    QVector<double> R(N + 1, 0.0);
    knotenAbstand[0] = erste.Lambda / alpha_i - erste.zellDicke / 2.0;
    R[0] = knotenAbstand[0] / erste.Lambda;
    for (int k = 0; k < L; ++k) {
        const AnbauWandSchicht &s = rechenSchichten.at(k);
        for (int j = 0; j < s.zellAnzahl; ++j) {
            const int i = s.ersterKnoten + j;
            if (j == 0 && k > 0) {
                const AnbauWandSchicht &v = rechenSchichten.at(k - 1);
                knotenAbstand[i] = (v.zellDicke + s.zellDicke) / 2.0;
                R[i] = halbeZelle(v) + halbeZelle(s);
            } else {
                knotenAbstand[i] = s.zellDicke;
                R[i] = s.zellDicke / s.Lambda;
            }
        }
    }
    knotenAbstand[N - 1] = letzte.zellDicke;
    R[N - 1] = letzte.zellDicke / letzte.Lambda;
    knotenAbstand[N] = letzte.Lambda / alpha_a - letzte.zellDicke / 2.0;
    R[N] = knotenAbstand[N] / letzte.Lambda;
    for (double r : R) {
        if (!(r > 0.0)) {   // nach den Zellbreiten nicht moeglich
            fehlerText = tr("Die Anbauwand kann nicht berechnet werden.");
            return false;
        }
    }

    // Gewicht des rechten Nachbarn je Knoten
    QVector<double> g(N, 0.0);
    for (int i = 0; i < N; ++i)
        g[i] = R[i] / (R[i] + R[i + 1]);

    // Profile speichern: bei vielen Schritten nur jeden k-ten und den letzten
    const qint64 S = static_cast<qint64>(schritte);
    const int grenze = std::max(3, std::min(std::max(maxProfile, 3), maxProfilWerte / N));
    const qint64 jeder = S <= grenze - 1 ? 1 : (S + grenze - 3) / (grenze - 2);

    temperaturProfile.clear();
    profilZeiten.clear();
    summeDeltaT = 0.0;
    schrittAnzahl = S;

    QVector<double> alt(N, T_start);
    alt[0] = interpoliere(R[0], 0.0, quellTemperatur(0.0), R[0] + R[1], alt[1]);
    alt[N - 1] = interpoliere(R[N - 1], 0.0, alt[N - 2], R[N - 1] + R[N], T_start);
    temperaturProfile.append(alt);
    profilZeiten.append(0.0);

    // Die hoechste Temperatur der Flaeche jeder Schicht zur Quelle ueber die
    // ganze Rechnung (wie innenFlaeche, je Zeitschritt)
    QVector<int> flaecheKnoten(L);
    QVector<double> flaecheAnteil(L);
    for (int k = 0; k < L; ++k) {
        const AnbauWandSchicht &s = rechenSchichten.at(k);
        const double vorher = halbeZelle(k > 0 ? rechenSchichten.at(k - 1) : s);
        flaecheKnoten[k] = s.ersterKnoten;
        flaecheAnteil[k] = vorher / (vorher + halbeZelle(s));
    }
    flaechenMaximum = QVector<double>(L, -1e300);
    auto flaechenMerken = [&](const QVector<double> &T) {
        for (int k = 0; k < L; ++k) {
            const int j = flaecheKnoten.at(k);
            const double f = T.at(j - 1) + flaecheAnteil.at(k) * (T.at(j) - T.at(j - 1));
            if (f > flaechenMaximum.at(k))
                flaechenMaximum[k] = f;
        }
    };
    flaechenMerken(alt);

    QVector<double> neu(N, 0.0);
    // Etwa hundert Fortschrittsmeldungen ueber die ganze Rechnung
    const qint64 meldeAbstand = std::max<qint64>(1, S / 100);
    for (qint64 schritt = 1; schritt <= S; ++schritt) {
        if (fortschritt && schritt % meldeAbstand == 0
            && !fortschritt(static_cast<double>(schritt) / static_cast<double>(S))) {
            abgebrochen = true;
            fehlerText = tr("Die Berechnung der Anbauwand wurde abgebrochen.");
            return false;
        }
        const double t = schritt * zeitSchritt;
        const double *a = alt.constData();
        double *n = neu.data();
        for (int i = 1; i < N - 1; ++i)
            n[i] = a[i - 1] + g[i] * (a[i + 1] - a[i - 1]);
        n[0] = interpoliere(R[0], 0.0, quellTemperatur(t), R[0] + R[1], n[1]);
        n[N - 1] = interpoliere(R[N - 1], 0.0, n[N - 2], R[N - 1] + R[N], T_start);
        const double oberflaeche = (n[N - 2] + n[N - 1]) / 2.0;
        summeDeltaT += oberflaeche - T_a;
        flaechenMerken(neu);
        if (schritt % jeder == 0 || schritt == S) {
            temperaturProfile.append(neu);
            profilZeiten.append(t);
        }
        alt.swap(neu);
    }
    return true;
}

bool AnbauWandDaten::berechneStationaer()
{
    // 0 °C ist eine Temperatur (eine Aussenwand im Winter), kein fehlender Wert.
    if (rechenSchichten.isEmpty() || alpha_i == 0.0 || alpha_a == 0.0) {
        fehlerText = tr("Für die Berechnung fehlen Angaben: Schichten und "
                        "Wärmeübergangskoeffizienten dürfen nicht 0 sein.");
        return false;
    }
    bool endlicheEingaben = endlich(T_i) && endlich(T_a) && endlich(alpha_i) && endlich(alpha_a)
                            && endlich(d_i) && alpha_i > 0.0 && alpha_a > 0.0;
    for (const AnbauWandSchicht &s : rechenSchichten)
        endlicheEingaben = endlicheEingaben && endlich(s.Dicke) && s.Dicke >= 0.0
                           && endlich(s.Lambda) && endlich(s.WdW);
    if (!endlicheEingaben) {
        fehlerText = tr("Die Angaben zur Anbauwand enthalten ungültige Zahlen.");
        return false;
    }

    // Gerechnet wird auf einer Kopie: geht es nicht, bleibt alles, wie es war.
    QList<AnbauWandSchicht> schichten = rechenSchichten;
    QVector<double> eigen;
    for (const AnbauWandSchicht &s : schichten)
        eigen.append(eigenesLambda(s));

    const double f = (Form == 2 || Form == 3) ? 1.1 : 1.0;
    // "ebene Wand" rechnet eben, auch wenn noch eine lichte Weite einer
    // frueheren Form im Datensatz steht (so steht es auch im Ausdruck).
    const bool eben = !(d_i > 0.0) || Form < 1;
    const int form = baustoffForm(Form);
    double k = endlich(kWert) ? kWert : 0.0;

    for (int durchgang = 1; durchgang <= 15; ++durchgang) {
        const double kDurchgang = k;
        double R = 1.0 / alpha_i;
        double T = T_i - (T_i - T_a) * kDurchgang / alpha_i;
        double s = eben ? 0.0 : d_i;
        for (int i = 0; i < schichten.size(); ++i) {
            AnbauWandSchicht &schicht = schichten[i];
            const double t = schicht.Dicke / 1000.0;
            const double s2 = eben ? s + t : s + 2.0 * t;
            // Der Katalog zuerst (abhaengig von der Temperatur), sonst was die
            // Schicht selbst mitbringt. Die ebene Wand hat keinen Durchmesser.
            double lambda = katalogLambda(schicht.Index, T, t, eben ? 0.0 : s, form);
            if (!(lambda > 0.0))
                lambda = eigen.at(i);
            double r = 0.0;
            if (lambda > 0.0) {
                r = eben ? t / lambda : (d_i * f / (2.0 * lambda)) * std::log(s2 / s);
                schicht.Lambda = lambda;
                schicht.WdW = r;
            } else if (t > 0.0) {
                fehlerText = tr("Für die Schicht „%1“ ist keine Wärmeleitfähigkeit bekannt.")
                                 .arg(schicht.Bezeichnung);
                return false;
            }
            R += r;
            const double T2 = T_i - (T_i - T_a) * kDurchgang * R;
            schicht.T_l = T;
            schicht.T_r = T2;
            s = s2;
            T = T2;
        }
        const double Rges = eben ? R + 1.0 / alpha_a : R + d_i / (s * alpha_a);
        if (std::fabs(1.0 - kDurchgang * Rges) < 0.02)
            break;
        k = Rges > 0.0 ? 1.0 / Rges : 2.0;
    }

    rechenSchichten = schichten;
    kWert = k;
    return true;
}

QString AnbauWandDaten::kurvenText(int zeitIndex) const
{
    if (rechenSchichten.isEmpty())
        return QString();
    const int L = rechenSchichten.size();
    const int N = knotenAnzahl;
    QString text;

    if (sollSek > 0.0) {
        const bool passt = !temperaturProfile.isEmpty()
                           && profilPasst(rechenSchichten, N, temperaturProfile.last());
        if (passt && zeitIndex >= 0 && zeitIndex < temperaturProfile.size()) {
            // Ein gespeicherter Zeitpunkt: jede innere Schichtgrenze steht
            // zweimal da, einmal mit dem Namen der Schicht davor.
            const QVector<double> &T = temperaturProfile.at(zeitIndex);
            double x0 = 0.0;
            for (int k = 0; k < L; ++k) {
                const AnbauWandSchicht &s = rechenSchichten.at(k);
                text += punkt(x0, innenFlaeche(rechenSchichten, k, T));
                for (int i = 0; i < s.zellAnzahl; ++i)
                    text += QLatin1Char('#')
                            + punkt(x0 + s.zellDicke * 1000.0 * (i + 0.5), T.at(s.ersterKnoten + i));
                const double aussen = k + 1 < L
                                          ? innenFlaeche(rechenSchichten, k + 1, T)
                                          : interpoliere(s.zellDicke / 2.0, 0.0, T.at(N - 2), s.zellDicke,
                                                         T.at(N - 1));
                text += QLatin1Char('#') + punkt(x0 + s.Dicke, aussen) + QLatin1Char(';')
                        + etikett(s.Bezeichnung) + QLatin1Char('#');
                x0 += s.Dicke;
            }
            return text;
        }
        // Endzustand
        text = punkt(0.0, rechenSchichten.first().T_l);
        double x0 = 0.0;
        for (const AnbauWandSchicht &s : rechenSchichten) {
            if (passt) {
                const QVector<double> &T = temperaturProfile.last();
                for (int i = 0; i < s.zellAnzahl; ++i)
                    text += QLatin1Char('#')
                            + punkt(x0 + s.zellDicke * 1000.0 * (i + 0.5), T.at(s.ersterKnoten + i));
            }
            text += QLatin1Char('#') + punkt(x0 + s.Dicke, s.T_r) + QLatin1Char(';') + etikett(s.Bezeichnung);
            x0 += s.Dicke;
        }
        return text;
    }

    text = punkt(0.0, rechenSchichten.first().T_l);
    double x0 = 0.0;
    for (const AnbauWandSchicht &s : rechenSchichten) {
        text += QLatin1Char('#') + punkt(x0 + s.Dicke, s.T_r) + QLatin1Char(';') + etikett(s.Bezeichnung);
        x0 += s.Dicke;
    }
    return text;
}

double AnbauWandDaten::maxTemperatur(bool nurEndzustand) const
{
    double tMax = 0.0;
    auto nimm = [&tMax](double t) {
        if (t > tMax)
            tMax = t;
    };

    if (!(sollSek > 0.0) || nurEndzustand) {
        for (const AnbauWandSchicht &s : rechenSchichten) {
            nimm(s.T_l);
            nimm(s.T_r);
        }
        if (sollSek > 0.0 && !temperaturProfile.isEmpty()
            && profilPasst(rechenSchichten, knotenAnzahl, temperaturProfile.last())) {
            const QVector<double> &T = temperaturProfile.last();
            for (const AnbauWandSchicht &s : rechenSchichten)
                for (int i = 0; i < s.zellAnzahl; ++i)
                    nimm(T.at(s.ersterKnoten + i));
        }
        return tMax;
    }

    // Ueber alle gespeicherten Zeitpunkte, damit die Achse beim Blaettern
    // stehen bleibt: die Innenflaeche und alle Knoten ab dem ersten.
    for (const QVector<double> &T : temperaturProfile) {
        if (T.size() < 2)
            continue;
        nimm((T.at(0) + T.at(1)) / 2.0);
        for (int i = 1; i < T.size(); ++i)
            nimm(T.at(i));
    }
    return tMax;
}
