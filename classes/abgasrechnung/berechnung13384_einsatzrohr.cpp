// Schornstein mit Einsatzrohr: Rechenabschnitte mit dem Querschnitt des
// Rohrs und einer Wand aus Schichten (Rohr, Daemmung, Luftspalt, Schacht).

#include "abgasrechnung/berechnung13384.h"

#include <algorithm>
#include <cmath>

#include "datensaetze/bauart.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"

namespace {

constexpr double luftspaltMin = 0.1;      // mm, duennere Spalte zaehlen nicht
constexpr double formfaktorEckig = 1.1;   // quadratisch und rechteckig

QString zahl(double x)
{
    return QString::number(x, 'g', 6);
}

double formfaktor(int form)
{
    return (form == 1 || form == 2) ? formfaktorEckig : 1.0;
}

// Gleichwertige Waermeleitfaehigkeit einer Schicht von dh bis dhA, die den
// Widerstand R ergibt: dh / (2 R) ln(dhA / dh), fuer eckige Formen mal 1,1.
// Ohne brauchbare Werte 0: die Schicht faellt dann aus der Wand.
double gleichwertigesLambda(double dh, double dhA, double R, int form)
{
    if (!(dh > 0.0) || !(dhA > dh) || !(R > 0.0))
        return 0.0;
    return dh / (2.0 * R) * std::log(dhA / dh) * formfaktor(form);
}

// Rohr eines Systems als Schicht (ohne ";"); setzt Dh, DhA des Abschnitts.
QString systemRohrSchicht(SchAbschnitt &s, const SchERAbschnitt &rohr)
{
    s.querschnittBerechnen();
    const double dhA = s.Dh + 2.0 * rohr.BauartDicke / 1000.0;
    s.DhA = dhA;
    const double lambdaL = gleichwertigesLambda(s.Dh, dhA, rohr.WdW, s.Form);
    return QStringLiteral("%1:%2:%3:%4")
        .arg(rohr.Hersteller + QStringLiteral(", ") + rohr.Typ, zahl(rohr.BauartDicke), QString::number(-1),
             zahl(lambdaL));
}

// Wand eines Abschnitts unter oder ueber dem Schacht aus dem Rohr und der
// Daemmung dort.
void wandAusserhalbSchacht(SchAbschnitt &s, const SchERAbschnitt &rohr, const QString &daemmung)
{
    if (rohr.istSystem && !daemmung.isEmpty()) {
        s.istEinzelSchichten = true;
        s.WRauhigkeit = rohr.WRauhigkeit;
        s.rauhigkeitVorgegeben = true;
        s.EinzelSchichten = QStringLiteral("%1;%2").arg(systemRohrSchicht(s, rohr), daemmung);
    } else if (rohr.istSystem) {
        s.istSystem = true;
        s.WRauhigkeit = rohr.WRauhigkeit;
        s.WdW = rohr.WdW;
        s.MantelDicke = rohr.BauartDicke / 1000.0;
        s.Hersteller = rohr.Hersteller;
        s.Typ = rohr.Typ;
    } else {
        s.istEinzelSchichten = true;
        s.Rauhigkeit = rohr.Rauhigkeit;
        s.EinzelSchichten = QStringLiteral("%1:%2:%3;%4")
                                .arg(rohr.BauartBez, zahl(rohr.BauartDicke), QString::number(rohr.Bauart), daemmung);
    }
    s.dickeEinzelschichten();
}

// Schachtwand eines ausgekleideten Abschnitts (aus dem Abschnitt des
// Benutzers); leer, wenn sich keine bilden laesst.
QString schachtWand(const SchAbschnitt &schacht, int form)
{
    if (schacht.istEinzelSchichten)
        return schacht.EinzelSchichten;
    const QString dicke = zahl(schacht.MantelDicke * 1000.0);
    if (schacht.istSystem) {
        const double lambdaS = gleichwertigesLambda(schacht.Dh, schacht.DhA, schacht.WdW, form);
        return QStringLiteral("%1:%2:%3:%4")
            .arg(schacht.Hersteller + QStringLiteral(", ") + schacht.Typ, dicke, QString::number(-1), zahl(lambdaS));
    }
    const Bauart &bauart = BauartKatalog::instanz()->bauart(schacht.Bauart);
    if (bauart.Index < 0)
        return QString();
    if (bauart.WDW >= 0.0) {
        const double lambdaS = gleichwertigesLambda(schacht.Dh, schacht.DhA, bauart.WDW, form);
        return QStringLiteral("%1:%2:%3:%4").arg(bauart.Bezeichnung, dicke, QString::number(-1), zahl(lambdaS));
    }
    if (bauart.Baustoff)
        return QStringLiteral("%1:%2:%3").arg(bauart.Bezeichnung, dicke, QString::number(bauart.BaustoffIndex));
    return QString();
}

} // namespace

void Berechnung13384::einsatzrohrSchichten()
{
    Projekt *p = &projekt();
    SchEinsatzrohr &er = p->schEinsatzrohr;
    QVector<SchAbschnitt> &sch = p->schAbschnitte;
    QVector<SchAbschnitt> &rechen = p->erAbschnitteRechnung;

    const int anz = std::clamp(p->anzSchAbsch, 0, int(Projekt::maxSchAbschnitte));
    // Rohrabschnitte, Schornstein- und Rechenabschnitte reichen immer (5 und 7).
    if (er.abschnitte.size() < SchEinsatzrohr::anzahlAbschnitte)
        er.abschnitte.resize(SchEinsatzrohr::anzahlAbschnitte);
    const int maxRechen = anz + 2;
    if (sch.size() < maxRechen)
        sch.resize(maxRechen);
    if (rechen.size() < maxRechen)
        rechen.resize(maxRechen);

    p->anzERAbschnitteRechnung = 0;
    int n = 0;
    const bool unter = er.istUnterSchacht();
    const bool ueber = er.istUeberSchacht(p);

    // Rohr unter dem Schacht (im Aufstellraum)
    if (unter) {
        SchAbschnitt s;
        s.nummer = 0;
        const SchERAbschnitt &rohr = er.abschnitte[0];
        s.Form = rohr.Form;
        s.Seite1 = rohr.Seite1;
        s.Seite2 = rohr.Seite2;
        s.Laenge = er.LaengeUnter;
        s.Hoehe = er.LaengeUnter;
        if (anz > 0)
            s.Uebergang = sch[0].Uebergang;
        wandAusserhalbSchacht(s, rohr, er.DaemmungUnter);
        s.einsatzrohrAbschnitt = 0;
        rechen[0] = s;
        n = 1;
    }

    // Die Schornsteinabschnitte
    for (int i = 0; i < anz; ++i) {
        const SchAbschnitt &schacht = sch[i];
        SchAbschnitt s = schacht;
        s.nummer = n + i;
        const int P = er.alleGleich ? 0 : i;
        const bool ausgekleidet = er.alleGleich || !er.abschnitte[i].nichtSanieren;
        s.schachtAbschnitt = i;
        s.einsatzrohrAbschnitt = ausgekleidet ? P : -1;
        if (ausgekleidet) {
            SchERAbschnitt &rohr = er.abschnitte[P];
            s.Form = rohr.Form;
            s.Seite1 = rohr.Seite1;
            s.Seite2 = rohr.Seite2;
            // Zu kurze Teile unter bzw. ueber dem Schacht verlaengern den
            // ersten bzw. letzten Abschnitt; das Stueck ueber dem Schacht liegt im Freien.
            if (i == 0 && !unter) {
                s.Laenge += er.LaengeUnter;
                s.Hoehe += er.LaengeUnter;
            }
            if (i == anz - 1 && !ueber) {
                const double alt = s.Laenge;
                const double neu = alt + er.LaengeUeber;
                s.Laenge = neu;
                s.Hoehe += er.LaengeUeber;
                if (s.AnteileProzent) {
                    if (neu > 0.0) {
                        s.AnteileWarm *= alt / neu;
                        s.AnteileKalt *= alt / neu;
                        s.anteilAufstellraum *= alt / neu;
                        s.AnteileFrei = (alt * s.AnteileFrei / 100.0 + er.LaengeUeber) * 100.0 / neu;
                    }
                } else {
                    s.AnteileFrei += er.LaengeUeber;
                }
            }

            // Die Abgasseite ist jetzt das Rohr; der Schacht geht als Schicht ein.
            s.istSystem = false;
            s.istEinzelSchichten = true;
            QString schichten;
            if (rohr.istSystem) {
                s.WRauhigkeit = rohr.WRauhigkeit;
                s.rauhigkeitVorgegeben = true;
                schichten += systemRohrSchicht(s, rohr) + QLatin1Char(';');
            } else {
                s.Rauhigkeit = rohr.Rauhigkeit;
                s.rauhigkeitVorgegeben = false;
                schichten += QStringLiteral("%1:%2:%3;")
                                 .arg(rohr.BauartBez, zahl(rohr.BauartDicke), QString::number(rohr.Bauart));
            }

            // Spalt zwischen Rohr und Schacht: gestopfte Daemmung fuellt ihn
            if (rohr.Daemmung > 0 && rohr.DaemmungGestopft) {
                rohr.DaemmungDicke = schacht.spaltEinsatzrohr;
                er.abschnitte[i].LuftDicke = 0.0;
            } else {
                er.abschnitte[i].LuftDicke = schacht.spaltEinsatzrohr;
            }

            if (rohr.Daemmung > 0)
                schichten += QStringLiteral("%1:%2:%3;")
                                 .arg(rohr.DaemmungBez, zahl(rohr.DaemmungDicke), QString::number(rohr.Daemmung));

            // Hinterlueftet: der Spalt fuehrt Luft, die Schachtwand zaehlt nicht.
            if (p->schornstein.Hinterlueftung == 0) {
                const double luft = er.abschnitte[i].LuftDicke;
                if (luft > luftspaltMin)
                    schichten += QStringLiteral("geschlossener Luftschicht:%1:%2;")
                                     .arg(QString::number(luft, 'f', 1),
                                          QString::number(BaustoffKatalog::instanz()->indexLuft));
                schichten += schachtWand(schacht, s.Form);
            }
            s.EinzelSchichten = schichten;
            s.dickeEinzelschichten();
        }
        rechen[n + i] = s;
    }

    // Rohr ueber dem Schacht, ganz im Freien
    int m = n + anz;
    if (ueber) {
        SchAbschnitt s;
        s.nummer = m;
        const int P = er.alleGleich ? 0 : std::max(anz - 1, 0);
        const SchERAbschnitt &rohr = er.abschnitte[P];
        s.Form = rohr.Form;
        s.Seite1 = rohr.Seite1;
        s.Seite2 = rohr.Seite2;
        s.Laenge = er.LaengeUeber;
        s.Hoehe = er.LaengeUeber;
        wandAusserhalbSchacht(s, rohr, er.DaemmungUeber);
        s.einsatzrohrAbschnitt = P;
        s.AnteileProzent = true;
        s.AnteileFrei = 100.0;
        rechen[m] = s;
        ++m;
    }

    // Rechenabschnitte in das Projekt, die des Benutzers beiseite
    p->anzERAbschnitteRechnung = m;
    for (int i = 0; i < anz; ++i)
        std::swap(sch[i], rechen[i]);
    for (int k = anz; k < m; ++k)
        sch[k] = rechen[k];
    std::swap(p->anzSchAbsch, p->anzERAbschnitteRechnung);
}
