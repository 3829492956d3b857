#ifndef KONSTANTEN_H
#define KONSTANTEN_H

// Physikalische Konstanten der Rechnungen, an einer Stelle.
namespace Konst {

constexpr double pi = 3.14159265358979323846;
constexpr double T0 = 273.15;          // K, 0 °C
constexpr double g = 9.81;             // m/s², Fallbeschleunigung
constexpr double R_L = 288.0;          // J/(kg K), Gaskonstante der Luft
constexpr double rhoLuftNorm = 1.293;  // kg/m³, Luft im Normzustand (0 °C, 1013 hPa)

} // namespace Konst

#endif // KONSTANTEN_H
