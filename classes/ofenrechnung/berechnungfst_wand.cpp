// Waermedurchgang durch die geschichtete Wand eines Zuges oder Heizgasrohrs

#include "ofenrechnung/berechnungfst.h"
#include "kern/konstanten.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QLocale>
#include <QStringList>

#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "ofenrechnung/ruhepunkt.h"

namespace {

constexpr int maxIterationen = 15;
// Sekantenschritte des aeusseren Waermeuebergangs nach den einfachen
constexpr int maxSekantenschritte = 15;

struct WandSchicht
{
    NormBaustoff baustoff;
    double dicke;    // m
    double lambda;   // W/(m K), zuletzt verwendet
    double speicher; // Speicherfaktor E
};

QString zahl(double x)
{
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

} // namespace

double BerechnungFST::wandWaermedurchgang(const QString &schichtenText, double Dh, int form,
                                          double tm, double tAussen, double zeitko,
                                          double alphaI, double &alphaA, QString &schichtText,
                                          bool *konvergiert, const Projekt *projekt)
{
    if (konvergiert)
        *konvergiert = true;
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    const double SH = (projekt ? projekt : Projekt::instanz())->normVorgaben.SH.wert;

    alphaA = 12.0;
    std::vector<WandSchicht> schichten;
    const QStringList teile = schichtenText.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    schichten.reserve(teile.size());
    for (const QString &teil : teile) {
        WandSchicht s;
        s.dicke = Schluessel::zahlAusText(teil.section(QLatin1Char(':'), 1, 1)) / 1000.0;
        s.baustoff = katalog->baustoffAusSchicht(teil);
        if (s.baustoff.Index < 0 && !(s.baustoff.Lambda > 0.0))
            continue;
        // Eine negative Dicke (aus einer Datei) gaebe den Logarithmus einer
        // negativen Zahl.
        if (!(s.dicke >= 0.0))
            continue;
        if (s.baustoff.LuftOffen)
            alphaA = 25.0;
        else if (s.baustoff.Luft && alphaA < 20.0)
            alphaA = 20.0;
        s.lambda = 0.0;
        s.speicher = 1.0;
        schichten.push_back(s);
    }

    if (alphaI == 0.0 || alphaA == 0.0 || !(Dh > 0.0))
        return 0.0;

    const int n = static_cast<int>(schichten.size());
    std::vector<double> T(n + 1, 2.0 / 3.0 * tm);
    std::vector<double> Tneu(n + 1);
    double k = 0.0;
    bool innenFertig = true;

    // Schichten, k und Flaechentemperaturen mit dem Waermeuebergang a, dann
    // der Waermeuebergang, der zur Aussenflaeche passt. false, wenn alphaA
    // nicht weiter iteriert wird: von einer Luftschicht festgelegt oder die
    // Aussenflaeche nicht waermer als die Umgebung.
    auto schritt = [&](double a, double &neu) -> bool {
        alphaA = a;
        innenFertig = false;
        for (int innen = 0; innen < maxIterationen; ++innen) {
            double d = Dh;
            double summeR = 0.0;
            double summeE = 0.0;
            bool temperaturabhaengig = false;
            for (int j = 0; j < n; ++j) {
                WandSchicht &s = schichten[j];
                s.lambda = s.baustoff.Lambda;
                if (s.lambda < 0.0) {
                    s.lambda = s.baustoff.lambda((T[j] + T[j + 1]) / 2.0, s.dicke, d, form);
                    temperaturabhaengig = true;
                }
                if (s.lambda > 0.0)
                    summeR += std::log((d + 2.0 * s.dicke) / d) / (2.0 * s.lambda);
                d += 2.0 * s.dicke;
                // Waerme, die dicke Schichten waehrend der Abbrandzeit speichern
                s.speicher = 1.0;
                if (s.baustoff.Kapazitaet > 0.0 && s.baustoff.Dichte > 0.0 && zeitko > 0.0
                    && s.lambda > 0.0) {
                    const double a = s.lambda / (s.baustoff.Kapazitaet * 1000.0) / s.baustoff.Dichte;
                    const double H = s.dicke / (2.0 * std::sqrt(a * zeitko * 3600.0));
                    s.speicher = std::min(1.109544 - 1.831913 * H + 0.8206755 * H * H, 1.0);
                }
                summeE += s.speicher;
            }
            const double mittelE = n > 0 ? summeE / n : 1.0;
            k = 1.0 / (SH * summeR + 1.0 / (alphaI * Dh) + 1.0 / (alphaA * d)) / Dh;

            const double q = k * (tm - tAussen);
            Tneu[0] = std::max(tm - q / alphaI, tAussen);
            double di = Dh;
            for (int j = 1; j <= n; ++j) {
                const WandSchicht &s = schichten[j - 1];
                double dT = 0.0;
                if (s.lambda > 0.0)
                    dT = q * Dh * SH * std::log((di + 2.0 * s.dicke) / di) / (2.0 * s.lambda);
                Tneu[j] = std::max(Tneu[j - 1] - dT, tAussen);
                di += 2.0 * s.dicke;
            }
            double delta = 0.0;
            for (int j = 0; j <= n; ++j) {
                Tneu[j] = std::max(mittelE * Tneu[j], tAussen);
                delta = std::max(delta, std::fabs(Tneu[j] - T[j]));
            }
            T.swap(Tneu);
            if (!temperaturabhaengig || delta < 0.1) {
                innenFertig = true;
                break;
            }
        }

        // Von einer Luftschicht festgelegt
        if (alphaA == 20.0 || alphaA == 25.0)
            return false;
        const double dT = T[n] - tAussen;
        if (dT <= 0.0)
            return false;
        const double tn = (T[n] + Konst::T0) / 100.0;
        const double ta = (tAussen + Konst::T0) / 100.0;
        neu = 3.0 * std::pow(dT, 0.25) + 5.0 * (std::pow(tn, 4) - std::pow(ta, 4)) / dT;
        return true;
    };
    // alphaA passt zur Aussenflaeche, die es ergibt: das bisherige bleibt
    auto inRuhe = [](double alt, double neu) { return std::fabs(neu - alt) < 0.1; };

    // Zuerst einfache Schritte (alphaA = neu). Pendelt alphaA danach noch
    // (duenne Metallwaende bei hoher Gastemperatur, Waende mit kaum
    // waermerer Aussenflaeche) oder naehert es sich zu langsam, fuehrt die
    // Sekante zum Ruhepunkt. Ohne Ruhepunkt gelten die letzten Werte, aber
    // nicht als konvergiert.
    const Ruhepunkt aussen = ruhepunktSuchen(alphaA, maxIterationen, maxSekantenschritte, 0.0,
                                             schritt, inRuhe);
    alphaA = aussen.x;
    const bool aussenFertig = aussen.gefunden;
    if (konvergiert)
        *konvergiert = innenFertig && aussenFertig;

    for (int i = 0; i < n; ++i) {
        const WandSchicht &s = schichten[i];
        schichtText += QStringLiteral("%1:%2:%3:%4:%5;")
                           .arg(s.baustoff.Bezeichnung, zahl(s.dicke * 1000.0), zahl(s.lambda),
                                zahl(T[i]), zahl(T[i + 1]));
    }
    return k;
}
