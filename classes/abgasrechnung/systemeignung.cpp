#include "abgasrechnung/systemeignung.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

#include "abgasrechnung/fstoptimierung.h"
#include "datenbank/systemedatenbank.h"
#include "datensaetze/waermeerzeuger.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"

namespace Systemeignung {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Systemeignung)
};

// Ein Abschnitt mit einem System der Datenbank, wie die Fehlerliste ihn
// nennt, und das waermste Abgas, das in ihn eintritt
struct Stelle
{
    QString kopf;   // "Teil#Kategorie#Index"
    QString hersteller;
    QString typ;
    double tEin = -std::numeric_limits<double>::infinity();
};

double hoechsteEintrittstemperatur(const Leitung &l)
{
    double t = -std::numeric_limits<double>::infinity();
    for (const Gaszustand &g : l.gas)
        if (std::isfinite(g.t_ein))
            t = std::max(t, g.t_ein);
    return t;
}

void hinzu(QVector<Stelle> &stellen, const QString &kopf, const QString &hersteller, const QString &typ, double tEin)
{
    for (Stelle &s : stellen)
        if (s.kopf == kopf && s.hersteller == hersteller && s.typ == typ) {
            s.tEin = std::max(s.tEin, tEin);
            return;
        }
    stellen.append({kopf, hersteller, typ, tEin});
}

bool eigenesSystem(const Leitung &l)
{
    return l.istSystem && !l.istEinzelSchichten;
}

// Kopf eines Abschnitts wie in der Fehlerliste ("Schornstein Abschnitt 2#4#1")
QString abschnittKopf(const char *teil, int index, int kategorie)
{
    return QStringLiteral("%1 Abschnitt %2#%3#%4").arg(QString::fromUtf8(teil)).arg(index + 1).arg(kategorie).arg(index);
}

// Die ersten anzahl Abschnitte mit ihrem eigenen System
template <class Abschnitt>
void abschnitteDazu(QVector<Stelle> &liste, const QVector<Abschnitt> &abschnitte, int anzahl, const char *teil,
                    int kategorie)
{
    const int n = std::min(anzahl, static_cast<int>(abschnitte.size()));
    for (int i = 0; i < n; ++i)
        if (eigenesSystem(abschnitte[i]))
            hinzu(liste, abschnittKopf(teil, i, kategorie), abschnitte[i].Hersteller, abschnitte[i].Typ,
                  hoechsteEintrittstemperatur(abschnitte[i]));
}

// Die Abschnitte, durch die das Abgas stroemt, mit einem System der
// Datenbank: Verbindungsstueck, Schornstein (beim Luft-Abgas-System das
// Abgasrohr), beim Schornstein mit Einsatzrohr das Rohr, wo es auskleidet,
// und der Schacht, wo nicht.
QVector<Stelle> stellen(const Projekt &p)
{
    QVector<Stelle> liste;
    abschnitteDazu(liste, p.vsAbschnitte, p.anzVSAbsch, "Verbindungsstück", 3);
    if (p.schornstein.Bauart != Schornstein::BauartEinsatzrohr) {
        abschnitteDazu(liste, p.schAbschnitte, p.anzSchAbsch, "Schornstein", 4);
        return liste;
    }
    // Nach dem Lauf stehen die Rechenabschnitte des Einsatzrohrs beiseite
    const SchEinsatzrohr &er = p.schEinsatzrohr;
    const int nRohr = std::min(p.anzERAbschnitteRechnung, static_cast<int>(p.erAbschnitteRechnung.size()));
    const bool einRohr = er.alleGleich || p.anzSchAbsch <= 1;
    for (int k = 0; k < nRohr; ++k) {
        const SchAbschnitt &s = p.erAbschnitteRechnung[k];
        const int r = s.einsatzrohrAbschnitt;
        if (r >= 0 && r < er.abschnitte.size()) {
            const SchERAbschnitt &rohr = er.abschnitte[r];
            if (rohr.istSystem)
                hinzu(liste,
                      einRohr ? QStringLiteral("Einsatzrohr#4#-2")
                              : QStringLiteral("Einsatzrohr Abschnitt %1#4#-2").arg(r + 1),
                      rohr.Hersteller, rohr.Typ, hoechsteEintrittstemperatur(s));
        } else if (s.schachtAbschnitt >= 0 && eigenesSystem(s)) {
            hinzu(liste, abschnittKopf("Schornstein", s.schachtAbschnitt, 4), s.Hersteller, s.Typ,
                  hoechsteEintrittstemperatur(s));
        }
    }
    return liste;
}

// Ein Hundertstel Kelvin ueber der Klasse zaehlt; darunter ist es Rundung
constexpr double temperaturToleranz = 0.01;

// Eine Temperatur mit so vielen Stellen (hoechstens zwei), dass sie sichtbar
// ueber der Klasse liegt
QString grad(double t, int klasse)
{
    QString text;
    for (int stellen = 0; stellen <= 2; ++stellen) {
        text = zahlTextKomma(t, stellen, stellen);
        if (QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() > klasse)
            break;
    }
    return text + QStringLiteral(" °C");
}

} // namespace

QString Befund::teil() const
{
    return kopf.section(QLatin1Char('#'), 0, 0);
}

int Befund::kategorie() const
{
    return kopf.section(QLatin1Char('#'), 1, 1).toInt();
}

QString Befund::satz() const
{
    return Text::tr("%1 nicht geeignet: %2").arg(system, gruende.join(QStringLiteral("; ")));
}

QString Befund::text() const
{
    return teil() + QStringLiteral(": ") + satz();
}

QVector<Befund> beurteilen(const Projekt &p)
{
    QVector<Befund> befunde;
    const QVector<Stelle> liste = stellen(p);
    if (liste.isEmpty())
        return befunde;
    const bool fest = istFestbrennstoff(p.feuerstaette.Brennstoff);
    const bool ueberdruck = p.ueberdruckGeraet();
    const bool feucht = p.schornstein.FUWahl;
    for (const Stelle &s : liste) {
        const Kennzeichnung k = Kennzeichnung::lesen(systemKennzeichnung(s.hersteller, s.typ));
        QStringList gruende;
        if (k.temperaturklasse > 0 && std::isfinite(s.tEin) && s.tEin >= k.temperaturklasse + temperaturToleranz)
            gruende << Text::tr("Abgastemperatur am Eintritt %1 über %2 °C (Temperaturklasse T%2)")
                           .arg(grad(s.tEin, k.temperaturklasse))
                           .arg(k.temperaturklasse);
        if (fest && k.russbrand.startsWith(QLatin1Char('O')))
            gruende << Text::tr("fester Brennstoff (%1) ohne Rußbrandbeständigkeit (%2)")
                           .arg(FstOptimierung::brennstoffKurz(p.feuerstaette.Brennstoff), k.russbrand);
        if (ueberdruck && k.druckklasse.startsWith(QLatin1Char('N')))
            gruende << Text::tr("Überdruck der Feuerstätte bei Druckklasse %1 (nur Unterdruck)").arg(k.druckklasse);
        if (feucht && k.kondensat == QLatin1Char('D'))
            gruende << Text::tr("feuchte Betriebsweise bei Kondensatbeständigkeit D (nur trocken)");
        if (!gruende.isEmpty())
            befunde.append({s.kopf, QStringLiteral("%1 (%2)").arg(s.typ, k.text), gruende});
    }
    return befunde;
}

void vorbereiten(const Projekt &p)
{
    bool system = false;
    for (const VSAbschnitt &v : p.vsAbschnitte)
        system = system || v.istSystem;
    for (const SchAbschnitt &s : p.schAbschnitte)
        system = system || s.istSystem;
    for (const SchERAbschnitt &r : p.schEinsatzrohr.abschnitte)
        system = system || r.istSystem;
    if (system)
        systemKennzeichnungenLaden();
}

} // namespace Systemeignung
