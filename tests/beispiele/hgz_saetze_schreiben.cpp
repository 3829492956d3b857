// Schreibt die mitgelieferten industriell gefertigten Zugsaetze (Ordner
// "Industriell_gefertigte_HGZ") neu: jeder Satz wird hier so eingegeben,
// wie ihn ein Hersteller mit der graphischen Zugeingabe anlegen wuerde,
// und vom Programm selbst als Projektdatei gespeichert.
//
//   hgz_saetze_schreiben <Ordner>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "kern/global.h"
#include "kern/projekt.h"
#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"

namespace {

// Schamotte-Formteile der Zugmodule: 30 mm Wandung, aussen die Kachel
// bzw. zur Rueckwand der Keramik-Mantelstein
const QString zugKachelwand = QStringLiteral("Schamotte:30:25;Ofenkachel:30:200");
const QString zugRueckwand = QStringLiteral("Schamotte:30:25;Leichtbeton-Mantelstein:50:66");
// Layers are separated by semicolons, with the thickness in mm after the name, so this wall adds
// up to 40 + 20 + 15 = 75 mm. It takes the place of zugRueckwand when the set is a Grundofen.
const QString zugAnbauwand = QStringLiteral("Schamotte:40:25;geschlossene Luftschicht:20:5;Kalkzementputz:15:90");

// One row of the module tables in main. The rows are filled by position, so a changed member order
// has to be carried into every row; swapping two doubles such as h and laenge would still compile.
struct Modul
{
    int richtung;
    // In the tables this is Rechts where an upward or downward module directly follows one running
    // the opposite way, otherwise Keine.
    int subRichtung;
    int form;         // 1 quadratisch, 2 rechteckig
    double b, h;      // cm
    double laenge;    // m
    // A count of 0 leaves the surface out altogether.
    int seitenKachel; // Zugseiten zur Kachelwand
    int seitenRueck;  // Zugseiten zur Heizkammer bzw. Anbauwand
};

// Appends the modules to p in list order and removes nothing first, so p should be a newly made
// project.
void satz(Projekt &p, const QString &bezeichnung, int typ, const QList<Modul> &module)
{
    p.Bezeichnung = bezeichnung;
    p.typ = typ;
    Nachheizflaeche &nhf = p.nachheizflaeche;
    nhf.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    // The same test on typ picks the layers for this surface further down; both choices have to
    // stay in step, or an Anbauwand would get the layers of a Heizkammer wall.
    const int rueckTyp = typ == Projekt::TypGrundofen ? WaermeAbgebendeFlaeche::Anbauwand
                                                      : WaermeAbgebendeFlaeche::Heizkammer;
    for (const Modul &m : module) {
        nhf.addDetailZug(m.richtung, m.subRichtung, 0);
        // Relies on addDetailZug having put the new entry at the end of the list.
        DetailZug *z = nhf.detailZuege.last();
        z->setForm(m.form);
        z->setAbm1(m.b);
        z->setAbm2(m.h);
        z->setLaenge(m.laenge);
        QList<WaermeAbgebendeFlaeche> flaechen;
        if (m.seitenKachel > 0) {
            WaermeAbgebendeFlaeche f(z, WaermeAbgebendeFlaeche::Kachelwand);
            f.seiten = m.seitenKachel;
            f.aufbau = zugKachelwand;
            flaechen.append(f);
        }
        if (m.seitenRueck > 0) {
            WaermeAbgebendeFlaeche f(z, rueckTyp);
            f.seiten = m.seitenRueck;
            f.aufbau = typ == Projekt::TypGrundofen ? zugAnbauwand : zugRueckwand;
            flaechen.append(f);
        }
        // Counts of 1 and 1 hand over two surfaces, Kachelwand first; 0 and 0 would hand over an
        // empty list.
        z->setFlaechen(flaechen);
    }
}

using D = DetailZug;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream fehler(stderr);
    // argc includes the program name, so 2 means exactly one argument.
    if (argc != 2) {
        fehler << "Aufruf: hgz_saetze_schreiben <Ordner>\n";
        return 1;
    }
    global = new Global;
    // ZEFROL_DATA_DIR is joined to "/ini" at compile time and therefore has to be a string
    // literal.
    global->RIniDir = QStringLiteral(ZEFROL_DATA_DIR "/ini");
    const QDir ordner(QString::fromLocal8Bit(argv[1]));

    struct Satz
    {
        QString datei;
        QString bezeichnung;
        int typ;
        QList<Modul> module;
    };
    const QList<Satz> saetze = {
        // Warmluftofen: Steigezug, Sturzzug, liegender Zug zum Anschluss
        {QStringLiteral("Keramotherm_HGZ_3_Zug_180.dud"), QStringLiteral("Keramotherm HGZ 3-Zug 18x18"),
         Projekt::TypWarmluftofen,
         {{D::Oben, D::Keine, 1, 18, 18, 0.8, 1, 1},
          {D::Unten, D::Rechts, 1, 18, 18, 0.8, 1, 1},
          {D::Rechts, D::Keine, 1, 18, 18, 0.6, 1, 1}}},
        {QStringLiteral("Keramotherm_HGZ_5_Zug_200.dud"), QStringLiteral("Keramotherm HGZ 5-Zug 20x20"),
         Projekt::TypWarmluftofen,
         {{D::Oben, D::Keine, 1, 20, 20, 0.9, 1, 1},
          {D::Unten, D::Rechts, 1, 20, 20, 0.9, 1, 1},
          {D::Oben, D::Rechts, 1, 20, 20, 0.9, 1, 1},
          {D::Unten, D::Rechts, 1, 20, 20, 0.9, 1, 1},
          {D::Hinten, D::Keine, 1, 20, 20, 0.4, 1, 1}}},
        // Grundofen nach TR OL: liegende Zugmodule 25 x 16 cm
        {QStringLiteral("Ofenbau-Kraft_Zugmodul_L4.dud"), QStringLiteral("Ofenbau-Kraft Zugmodul L4 25x16"),
         Projekt::TypGrundofen,
         {{D::Oben, D::Keine, 2, 25, 16, 0.6, 1, 1},
          {D::Rechts, D::Keine, 2, 25, 16, 1.2, 1, 1},
          {D::Hinten, D::Keine, 2, 25, 16, 0.5, 1, 1},
          {D::Links, D::Keine, 2, 25, 16, 1.2, 1, 1},
          {D::Unten, D::Keine, 2, 25, 16, 0.6, 1, 1}}},
        {QStringLiteral("Ofenbau-Kraft_Zugmodul_S6.dud"), QStringLiteral("Ofenbau-Kraft Zugmodul S6 22x22 Sturzzuege"),
         Projekt::TypGrundofen,
         {{D::Oben, D::Keine, 1, 22, 22, 1.0, 1, 1},
          {D::Unten, D::Rechts, 1, 22, 22, 1.0, 1, 1},
          {D::Oben, D::Rechts, 1, 22, 22, 1.0, 1, 1},
          {D::Unten, D::Rechts, 1, 22, 22, 1.0, 1, 1},
          {D::Oben, D::Rechts, 1, 22, 22, 1.0, 1, 1},
          {D::Unten, D::Rechts, 1, 22, 22, 1.0, 1, 1}}},
    };
    // A new Projekt for each set keeps the modules of one set out of the next file.
    for (const Satz &s : saetze) {
        Projekt p;
        satz(p, s.bezeichnung, s.typ, s.module);
        QString grund;
        // The first failure ends the run: if the second set fails, the first file stays written
        // and the last two are not attempted.
        if (!p.speichern(ordner.filePath(s.datei), &grund)) {
            fehler << grund << "\n";
            return 1;
        }
    }
    return 0;
}
