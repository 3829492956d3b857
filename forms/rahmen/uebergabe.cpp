/*
 * Exchanges data with another program through ini-style text in one common folder.
 * schreibeAnwender writes its file itself, leseAllgemein fills fields of the Projekt from a file,
 * and transferText only builds the text and leaves storing it to the caller. While doing so
 * transferText may switch the operating state of the appliance, so it changes the Projekt it is
 * given.
 */
#include "rahmen/uebergabe.h"

#include "kern/global.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Uebergabe {

QString ordner()
{
    // Only forms the path; schreibeAnwender creates the folder before it writes.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zefrol");
}

QString datei(const QString &name)
{
    return ordner() + QLatin1Char('/') + name;
}

bool projektNameGueltig(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    // Two dots are refused inside a name as well: "Haus7" and "Haus.7" pass, "Haus..7" does not.
    return !name.contains(QLatin1String(".."));
}

bool schreibeAnwender(QString *fehler)
{
    QDir().mkpath(ordner());
    // Works on a copy, so the global path keeps its forward slashes.
    QString projekte = global->WProjektenDir;
    projekte.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Each arg fills only its own line, so a "%1" inside a name is not replaced by a later value.
    const QString text = QStringLiteral("[Anwender]\n")
        + QStringLiteral("Name1=%1\n").arg(anwender::Anwender1)
        + QStringLiteral("Name2=%1\n").arg(anwender::Anwender2)
        + QStringLiteral("Strasse=%1\n").arg(anwender::Strasse)
        + QStringLiteral("PLZOrt=%1\n").arg(anwender::PLZOrt)
        + QStringLiteral("TEL=%1\n").arg(anwender::Tel)
        + QStringLiteral("FAX=%1\n").arg(anwender::Fax)
        + QStringLiteral("Handy=%1\n").arg(anwender::Mobil)
        + QStringLiteral("EMail=%1\n").arg(anwender::Email)
        + QStringLiteral("DatPfad=%1\n").arg(projekte);
    return schreibeTextDatei(datei(QStringLiteral("Anwender.dat")), text, fehler);
}

void leseAllgemein(Projekt *p, const QString &pfad)
{
    QSettings ini(pfad, QSettings::IniFormat);
    // Joins two parts with a space, but sets none in front of the first: "12345" and "Berlin" give
    // "12345 Berlin", an empty target gives "Berlin".
    auto anhaengen = [](QString &ziel, const QString &teil) {
        if (!ziel.isEmpty())
            ziel += QLatin1Char(' ');
        ziel += teil;
    };
    ini.beginGroup(QStringLiteral("Projekt"));
    p->Bezeichnung = ini.value(QStringLiteral("PNr"), p->Bezeichnung).toString();
    p->Bearbeiter = ini.value(QStringLiteral("Bearbeiter"), p->Bearbeiter).toString();
    p->Datum = ini.value(QStringLiteral("datum"), p->Datum).toString();
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Empfaenger"));
    p->EmpfName1 = ini.value(QStringLiteral("Name1"), p->EmpfName1).toString();
    p->EmpfName2 = ini.value(QStringLiteral("Name2"), p->EmpfName2).toString();
    p->EmpfStrasse = ini.value(QStringLiteral("Str"), p->EmpfStrasse).toString();
    p->EmpfPLZOrt = ini.value(QStringLiteral("PLZ"), p->EmpfPLZOrt).toString();
    anhaengen(p->EmpfPLZOrt, ini.value(QStringLiteral("Ort")).toString());
    ini.endGroup();
    // Name1, Str, PLZ and Ort also occur under Empfaenger; the open group decides which are read.
    ini.beginGroup(QStringLiteral("Standort"));
    p->Bauherr = ini.value(QStringLiteral("Name1"), p->Bauherr).toString();
    anhaengen(p->Bauherr, ini.value(QStringLiteral("Name2")).toString());
    p->Strasse = ini.value(QStringLiteral("Str"), p->Strasse).toString();
    p->PLZOrt = ini.value(QStringLiteral("PLZ"), p->PLZOrt).toString();
    anhaengen(p->PLZOrt, ini.value(QStringLiteral("Ort")).toString());
    // Without this test a missing key would overwrite the height with 0.
    if (ini.contains(QStringLiteral("GEO")))
        p->umgebung.GeoHoehe = ini.value(QStringLiteral("GEO")).toString().toDouble();
    ini.endGroup();
}

namespace {
QString zahl(double v, int stellen)
{
    // Writes a decimal point whatever the locale and keeps trailing zeros: 7.5 with two places
    // becomes "7.50".
    return QString::number(v, 'f', stellen);
}

QString werte(const Feuerstaette &f, bool mitStutzen)
{
    QString t;
    t += QStringLiteral("Qn=%1\n").arg(zahl(f.QN, 2));
    t += QStringLiteral("Qf=%1\n").arg(zahl(f.QF, 2));
    t += QStringLiteral("m=%1\n").arg(zahl(f.Mab, 4));
    t += QStringLiteral("Tw=%1\n").arg(zahl(f.Tab, 2));
    t += QStringLiteral("Pw=%1\n").arg(zahl(f.Dp, 2));
    t += QStringLiteral("Pwmax=0\n");
    t += QStringLiteral("CO2=%1\n").arg(zahl(f.CO2, 2));
    t += QStringLiteral("ETA=%1\n").arg(zahl(f.Eta, 2));
    if (mitStutzen) {
        // Caps the form at 2, so 3 is also written as 2.
        t += QStringLiteral("QForm=%1\n").arg(qMin(f.StutzenForm, 2));
        t += QStringLiteral("LW1=%1\n").arg(zahl(f.StutzenAbm1, 3));
        t += QStringLiteral("LW2=%1\n").arg(zahl(f.StutzenAbm2, 3));
    }
    t += QStringLiteral("Vl=%1\n").arg(zahl(f.Luftbedarf1, 2));
    return t;
}
} // namespace

QString transferText(Projekt *p)
{
    QString t = QStringLiteral("[WRZ]\n");
    Waermeerzeuger &we = p->waermeerzeuger;
    Feuerstaette &f = p->feuerstaette;
    const bool datenbank = p->typ == Projekt::TypDatenbank;
    // werte reads from f, not from we, so each change of BW must be followed by
    // uebernehmeWaermeerzeuger before values are written.
    if (datenbank && we.geschlossen && we.BW != 0) {
        we.BW = 0;
        f.uebernehmeWaermeerzeuger(we);
    }
    QString typ = f.Typ;
    // Keeps the type on a single line of plain text; f.Typ itself stays as it is.
    typ.replace(QStringLiteral("<br>"), QStringLiteral(" "));
    t += QStringLiteral("Hersteller=%1\n").arg(f.Hersteller);
    t += QStringLiteral("Typ=%1\n").arg(typ);
    t += werte(f, true);
    t += QStringLiteral("Brennstoff=%1\n").arg(f.Brennstoff);
    t += QStringLiteral("Art=%1\n").arg(f.Art);
    // If BW is already 1 here, the block above was written in that state and no [TL] section
    // follows.
    if (datenbank && we.teillast && we.BW != 1) {
        we.BW = 1;
        f.uebernehmeWaermeerzeuger(we);
        t += QStringLiteral("[TL]\n");
        t += werte(f, false);
        // Switches both we and f back, otherwise the Projekt would keep the part-load values after
        // the call.
        we.BW = 0;
        f.uebernehmeWaermeerzeuger(we);
    }
    return t;
}

} // namespace Uebergabe
