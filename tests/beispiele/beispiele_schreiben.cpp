// Schreibt die Beispielprojekte in examples/ neu: jedes Projekt wird hier
// so eingegeben, wie es ein Ofenbauer auf den Seiten taete, und vom
// Programm selbst gespeichert.
//
//   beispiele_schreiben <Ordner>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include "abgasrechnung/berechnung13384.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/systemeitem.h"
#include "datenbank/systemedatenbank.h"
#include "datensaetze/waermeerzeuger.h"
#include "datensaetze/zeilenlisten.h"
#include "kern/global.h"
#include "kern/textdatei.h"
#include "ofenrechnung/berechnungfst.h"
#include "ofenrechnung/detailzug.h"
#include "kern/projekt.h"

namespace {

Widerstand widerstand(int index, const QString &name, double zeta)
{
    Widerstand w;
    w.Index = index;
    w.Bezeichnung = name;
    w.Wert = zeta;
    return w;
}

// Jeder Standort liegt auf den 325 m ueber NN, mit denen die Beispiele
// rechnen: die Hoehe des Orts in der mitgelieferten Hoehendatenbank, wie
// die Hoehenabfrage sie uebernimmt (Name wie in der Datenbank). Das Telefon
// mit der Vorwahl des Orts.
void kopf(Projekt &p, const QString &bezeichnung, const QString &bauherr, const QString &ort, const QString &telefon)
{
    p.Bezeichnung = bezeichnung;
    p.Bauherr = bauherr;
    p.Strasse = QStringLiteral("Lindenstraße 12");
    p.PLZOrt = ort;
    p.Telefon = telefon;
    p.Datum = QStringLiteral("14.12.2026");
    p.Bearbeiter = QStringLiteral("M. Brenner");
}

// Verbindungsstueck: ein Abschnitt Stahlrohr, einwandig
void stahlrohr(VSAbschnitt &vs, double d, double laenge, double hoehe, int boegen)
{
    vs.Bauart = 1;
    vs.Form = 0;
    vs.Seite1 = d;
    vs.Laenge = laenge;
    vs.Hoehe = hoehe;
    vs.MantelDicke = 0.002;
    vs.Rauhigkeit = 0;
    vs.AnteileWarm = laenge;
    for (int i = 0; i < boegen; ++i)
        vs.einzelWiderstaende.append(widerstand(115, QStringLiteral("Bogen 90°"), 0.4));
}

void schornsteinAbschnitt(SchAbschnitt &s, int bauart, int form, double a, double b,
                          double hoehe, double wdw, double wange, int rauhigkeit)
{
    s.Bauart = bauart;
    s.Form = form;
    s.Seite1 = a;
    s.Seite2 = b;
    s.Laenge = hoehe;
    s.Hoehe = hoehe;
    s.WdW = wdw;
    s.MantelDicke = wange;
    s.Rauhigkeit = rauhigkeit;
}

// Aufstellraum (der erste Raum des Verbrennungsluftverbunds), wie ihn der
// Dialog Raumvolumen anlegt: Flaeche aus Laenge x Breite, Volumen mit der
// Hoehe; mit Fenster ins Freie. bauweise: Gebaeudeart (Luftwechsel).
VLRaum *aufstellraum(Projekt &p, const QString &name, double laenge, double breite, double hoehe,
                     int bauweise)
{
    p.luftverbund.setBauweise(bauweise);
    VLRaum *r = p.luftverbund.wurzel();
    r->Bezeichnung = name;
    r->FlaecheEingabe = false;
    r->Laenge = laenge;
    r->Breite = breite;
    r->Hoehe = hoehe;
    r->Flaeche = laenge * breite;
    r->Volumen = r->Flaeche * hoehe;
    r->KontaktFrei = 1;
    return r;
}

// Zuluft des Raums vom Freien: ein Kanal (Art 0, ein Abschnitt) durch die
// Aussenwand mit Wetterschutzgitter, Boegen und Austritt in den Raum
void zuluftVomFreien(VLRaum *r, int form, double a, double b, double laenge, int rauhigkeit, int boegen)
{
    r->Zuluft = 1;
    Luftleitung &l = r->luftleitung;
    l.Art = 0;
    ZLAbschnitt &k = l.abschnitt(0);
    k.Form = form;
    k.Seite1 = a;
    k.Seite2 = b;
    k.Laenge = laenge;
    k.Hoehe = 0.0;
    k.Rauhigkeit = rauhigkeit;
    k.einzelWiderstaende.append(widerstand(63, QStringLiteral("Wetterschutzgitter (Außenwand)"), 2.0));
    for (int i = 0; i < boegen; ++i)
        k.einzelWiderstaende.append(widerstand(115, QStringLiteral("Bogen 90°"), 0.4));
    k.einzelWiderstaende.append(widerstand(62, QStringLiteral("Luftaustritt in den Aufstellraum"), 1.0));
}

// Die Bilanz des Verbunds, wie sie die Seite der Luftversorgung nach dem
// Oeffnen rechnet (der Luftbedarf kommt aus der Feuerstaette der
// Abgasrechnung) und mit dem Projekt speichert; vom Rest des Projekts
// bleibt, was eingegeben ist.
void luftverbundRechnen(Projekt &p)
{
    *Projekt::instanz() = p;
    berechnung13384.berechnen(0);
    Projekt::instanz()->luftverbund.berechnen(true);
    p.luftverbund = Projekt::instanz()->luftverbund;
}

void datenbankGeraet(Waermeerzeuger &we, const QString &hersteller, const QString &typ, int brst,
                     double qn, double mab, double tab, double dp, double co2, double stutzen)
{
    we.Hersteller = hersteller;
    we.Typ = typ;
    we.Brst = brst;
    we.BW = 0;
    we.QN[0] = qn;
    we.QF[0] = qn / 0.8;
    we.Mab[0] = mab;
    we.Tab[0] = tab;
    we.Dp[0] = dp;
    we.CO2[0] = co2;
    we.Eta[0] = 80;
    we.geschlossen = true;
    we.StutzenForm = 0;
    we.StutzenAbm1 = stutzen;
}

// Kategorie des Geraets in der Feuerstaettendatenbank (Nummer und Name der
// Tabelle "Kategorie"), wie sie die Uebernahme aus der Datenbank setzt
void kategorie(Projekt &p, int nummer, const QString &name)
{
    p.waermeerzeuger.OptKat = nummer;
    p.feuerstaette.Art = name;
}

// Kaminofen 8 kW (Holz) an doppelwandigem Edelstahlschornstein, aussen
Projekt kaminofenEdelstahl()
{
    Projekt p;
    kopf(p, QStringLiteral("Kaminofen Wohnzimmer"), QStringLiteral("Familie Schäfer"),
         QStringLiteral("94072 Bad Füssing"), QStringLiteral("08531 123456"));
    p.typ = Projekt::TypDatenbank;
    datenbankGeraet(p.waermeerzeuger, QStringLiteral("Musterofen GmbH"), QStringLiteral("Lina 8"),
                    11, 8.0, 6.8, 280, 12, 9.5, 0.15);
    p.feuerstaette.uebernehmeWaermeerzeuger(p.waermeerzeuger);
    kategorie(p, 1, QStringLiteral("Kaminofen"));
    stahlrohr(p.vsAbschnitte[0], 0.15, 1.2, 0.6, 1);
    p.schornstein.Lage = 2;
    schornsteinAbschnitt(p.schAbschnitte[0], 21, 0, 0.15, 0, 7.5, 0.5, 0.034, 0);
    p.schAbschnitte[0].AnteileFrei = 7.5;
    // Wohnzimmer 7,0 x 5,5 m, 2,5 m hoch, im Haus ab 2002 (freie Lueftung,
    // mehrgeschossig): 96,25 m³ x 0,22 1/h = 21,2 m³/h
    aufstellraum(p, QStringLiteral("Wohnzimmer"), 7.0, 5.5, 2.5, 3);
    luftverbundRechnen(p);
    return p;
}

// Grundofen nach TR OL mit handwerklichem Feuerraum am gemauerten Schornstein
Projekt kachelofenMauerwerk()
{
    Projekt p;
    kopf(p, QStringLiteral("Grundofen Bauernstube"), QStringLiteral("Hof Berger"),
         QStringLiteral("73525 Schwäbisch Gmünd"), QStringLiteral("07171 123456"));
    p.typ = Projekt::TypGrundofen;
    p.grundofen.AuswahlFeuerraum = 0;
    p.grundofen.feuerraumIndividuell.QN = WertMitFlag{6.0, true};
    p.grundofen.Tab = 180;
    p.grundofen.StutzenForm = 1;
    p.grundofen.StutzenAbm1 = 0.18;
    stahlrohr(p.vsAbschnitte[0], 0.18, 0.5, 0.3, 0);
    p.vsAbschnitte[0].Form = 1;
    schornsteinAbschnitt(p.schAbschnitte[0], 14, 1, 0.2, 0.2, 9.0, 0.22, 0.24, 8);
    p.schAbschnitte[0].AnteileWarm = 6.5;
    p.schAbschnitte[0].AnteileKalt = 1.5;
    p.schAbschnitte[0].AnteileFrei = 1.0;
    // Bauernstube im alten Bauernhaus (freie Lueftung, ohne wesentliche
    // Aenderung) mit Zuluftkanal DN 200 vom Freien, 3 m, ein Bogen
    VLRaum *stube = aufstellraum(p, QStringLiteral("Bauernstube"), 5.5, 5.0, 2.3, 6);
    zuluftVomFreien(stube, 0, 0.2, 0.0, 3.0, 6, 1);
    // Der Feuerraum wird bemessen, wie es die Feuerraumseite taete
    // (Breite, Tiefe, Hoehe aus der Waermeleistung).
    *Projekt::instanz() = p;
    berechnungFST.feuerraumPruefen();
    p = *Projekt::instanz();
    luftverbundRechnen(p);
    return p;
}

// Gas-Brennwertgeraet (raumluftunabhaengig, Ueberdruck, feucht) an einem
// Luft-Abgas-System: PP-Abgasrohr DN 80 konzentrisch im Aluminium-Aussenrohr
// DN 125 vom Geraet zum Schacht, dann im quadratischen Leichtbetonschacht
// 20 x 20 cm nach oben; die Verbrennungsluft kommt im Gegenstrom ueber den
// Schacht und das Aussenrohr. So wird eine Therme im Altbau-Schacht
// angeschlossen: Schornsteinart 3, senkrecht und waagerecht konzentrisch.
Projekt gasgeraetLas()
{
    Projekt p;
    kopf(p, QStringLiteral("Gastherme Mehrfamilienhaus"), QStringLiteral("WEG Am Markt 3"),
         QStringLiteral("01768 Glashütte"), QStringLiteral("035053 123456"));
    p.typ = Projekt::TypDatenbank;
    datenbankGeraet(p.waermeerzeuger, QStringLiteral("Thermo AG"), QStringLiteral("Condens 24"),
                    2, 24.0, 10.9, 65, 0, 9.0, 0.08);
    p.waermeerzeuger.Eta[0] = 98;
    p.waermeerzeuger.Dpu[0] = 120;          // Restfoerderdruck des Geblaeses
    p.waermeerzeuger.RaumLuftUnabhengig = true;
    p.waermeerzeuger.ueberdruck = true;
    p.feuerstaette.uebernehmeWaermeerzeuger(p.waermeerzeuger);
    kategorie(p, 10, QStringLiteral("Gas-Brennwerttherme"));

    // Waagerecht: 1 m PP DN 80 mit einem Bogen, 0,3 m steigend, im Raum
    stahlrohr(p.vsAbschnitte[0], 0.08, 1.0, 0.3, 1);
    p.vsAbschnitte[0].Bauart = 4;
    p.vsAbschnitte[0].Rauhigkeit = 2;

    // Senkrecht: 12 m PP DN 80 im Schacht, 11 m im beheizten Haus, 1 m ueber Dach
    p.schornstein.Bauart = 3;
    p.schornstein.FUWahl = true;
    schornsteinAbschnitt(p.schAbschnitte[0], 4, 0, 0.08, 0, 12.0, 0.01, 0.002, 2);
    p.schAbschnitte[0].AnteileWarm = 11.0;
    p.schAbschnitte[0].AnteileFrei = 1.0;

    // Zuluftschacht; Innenrohr, Laenge und Hoehe uebernimmt die Rechnung
    // aus den Abgasabschnitten.
    p.lasSenkrecht.Bauart = 15;              // Leichtbeton einschalig
    p.lasSenkrecht.Form = 1;
    p.lasSenkrecht.Seite1 = 0.2;
    p.lasSenkrecht.MantelDicke = 0.05;
    p.lasSenkrecht.Rauhigkeit = 7;
    p.lasWaagerecht.Bauart = 3;              // Aluminiumrohr
    p.lasWaagerecht.Form = 0;
    p.lasWaagerecht.Seite1 = 0.125;
    p.lasWaagerecht.MantelDicke = 0.001;
    p.lasWaagerecht.Rauhigkeit = 3;
    return p;
}

// Oelkessel am Schornstein mit Edelstahl-Einsatzrohr und Nebenluftvorrichtung
Projekt einsatzrohrNlv()
{
    Projekt p;
    kopf(p, QStringLiteral("Sanierung Heizraum"), QStringLiteral("Herr Özdemir"),
         QStringLiteral("74639 Zweiflingen"), QStringLiteral("07948 123456"));
    p.typ = Projekt::TypDatenbank;
    datenbankGeraet(p.waermeerzeuger, QStringLiteral("Kesselbau KG"), QStringLiteral("Öl 25"),
                    6, 25.0, 11.5, 160, 8, 12.5, 0.13);
    p.feuerstaette.uebernehmeWaermeerzeuger(p.waermeerzeuger);
    kategorie(p, 8, QStringLiteral("Ölkessel (Niedertemperatur)"));
    stahlrohr(p.vsAbschnitte[0], 0.13, 1.5, 0.8, 2);
    p.anzSchAbsch = 2;
    schornsteinAbschnitt(p.schAbschnitte[0], 14, 1, 0.2, 0.2, 8.0, 0.22, 0.24, 8);
    schornsteinAbschnitt(p.schAbschnitte[1], 14, 1, 0.2, 0.2, 1.5, 0.22, 0.24, 8);
    p.schAbschnitte[1].AnteileFrei = 1.5;
    p.schornstein.Bauart = 1;
    p.schEinsatzrohr.alleGleich = true;
    SchERAbschnitt &er = p.schEinsatzrohr.abschnitte[0];
    er.Form = 0;
    er.Seite1 = 0.13;
    er.Rauhigkeit = 0;
    er.Bauart = 20;                 // Edelstahl, 0,6 mm
    er.BauartBez = QStringLiteral("Edelstahl");
    er.BauartDicke = 0.6;
    p.vorhandenNLV = 2;
    p.nebenluftvorrichtung.Vorhanden = true;
    // Heizraum im Keller mit Oeffnung ins Freie (15 x 10 cm durch die
    // 36-cm-Aussenwand)
    VLRaum *heizraum = aufstellraum(p, QStringLiteral("Heizraum"), 4.0, 3.5, 2.3, 3);
    zuluftVomFreien(heizraum, 2, 0.15, 0.1, 0.36, 8, 0);
    luftverbundRechnen(p);
    return p;
}

// Offener Kamin, einseitig offen, Holz
Projekt offenerKamin()
{
    Projekt p;
    kopf(p, QStringLiteral("Offener Kamin Salon"), QStringLiteral("Familie von Arnim"),
         QStringLiteral("97714 Oerlenbach"), QStringLiteral("09725 123456"));
    p.typ = Projekt::TypOffenerKamin;
    p.offenerKamin.Breite = 0.8;
    p.offenerKamin.Hoehe = 0.6;
    p.offenerKamin.Tiefe = 0.45;
    p.offenerKamin.ArtOeffnung = 0;
    p.offenerKamin.flaecheOeffnung = 0.8 * 0.6;
    p.offenerKamin.StutzenForm = 1;
    p.offenerKamin.StutzenAbm1 = 0.25;
    p.feuerstaette.uebernehmeOffenerKamin(p.offenerKamin);
    stahlrohr(p.vsAbschnitte[0], 0.25, 0.5, 0.5, 0);
    p.vsAbschnitte[0].Form = 1;
    schornsteinAbschnitt(p.schAbschnitte[0], 10, 1, 0.25, 0.25, 8.0, 0.45, 0.09, 4);
    // Salon im Altbau (freie Lueftung, ohne wesentliche Aenderung), 3,2 m
    // hoch; der offene Kamin braucht seine Luft vom Freien: Zuluftkanal
    // DN 200, 3 m, zwei Boegen
    VLRaum *salon = aufstellraum(p, QStringLiteral("Salon"), 8.0, 6.0, 3.2, 6);
    zuluftVomFreien(salon, 0, 0.2, 0.0, 3.0, 6, 2);
    luftverbundRechnen(p);
    return p;
}

// Warmluftofen mit Heizkammer und Raeumen, Heizgasrohren, Zuegen,
// Verbrennungsluftverbund, Anbauwand, Rauchsauger, Protokoll und
// Formulardaten: ein Projekt, in dem jeder Abschnitt Daten hat.
Projekt warmluftofenAlles(const Rauchsauger &sauger)
{
    Projekt p;
    kopf(p, QStringLiteral("Warmluftofen Ferienhaus"), QStringLiteral("Ferienhaus Seeblick GbR"),
         QStringLiteral("35114 Haina"), QStringLiteral("06456 123456"));
    p.Bemerkungen = QStringLiteral("Heizkammer mit zwei Räumen.\nAnbauwand zur Küche prüfen.");
    p.StandortGleichWohnsitz = false;
    p.StrasseWohnsitz = QStringLiteral("Hauptstraße 1");
    p.PLZOrtWohnsitz = QStringLiteral("10115 Berlin");
    p.EmpfName1 = QStringLiteral("Bezirksschornsteinfeger Krüger");
    p.typ = Projekt::TypWarmluftofen;
    datenbankGeraet(p.waermeerzeuger, QStringLiteral("Einsatzbau"), QStringLiteral("WL 12"), 11,
                    12.0, 9.5, 320, 12, 9.0, 0.18);
    p.waermeerzeuger.wlo = true;
    p.waermeerzeuger.QHE[0] = 6.0;
    p.waermeerzeuger.Breite = 0.55;   // m, fuer den Abstand zur Heizkammerwand
    p.waermeerzeuger.Tiefe = 0.45;

    p.wkoRaumModel.neuerRaum();
    p.wkoRaumModel.neuerRaum();
    p.wkoRaumModel.raeume[0].Bezeichnung = QStringLiteral("Wohnen");
    p.wkoRaumModel.raeume[0].FlaecheQKW = 1.2;
    p.wkoRaumModel.raeume[1].Bezeichnung = QStringLiteral("Bad");
    p.wkoRaumModel.raeume[1].FlaecheQKW = 0.6;
    p.heizgasrohr1.laenge = 1.8;

    p.nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    p.nachheizflaeche.addSimpleZug(true);
    p.nachheizflaeche.addSimpleZug(true);
    p.nachheizflaeche.addDetailZug(0, 0, 0);

    // Wohnraum des alten Ferienhauses (freie Lueftung, ohne wesentliche
    // Aenderung) und Flur hinter einer Tuer mit Dichtung
    VLRaum *wohnraum = aufstellraum(p, QStringLiteral("Wohnraum"), 6.0, 4.0, 2.5, 6);
    VLRaum *flur = wohnraum->neuerRaum();
    flur->Bezeichnung = QStringLiteral("Flur");
    flur->Volumen = 22.5;

    p.anbauWandVorhanden = 1;
    p.anbauWand.Bezeichnung = QStringLiteral("Wand zur Küche");
    p.anbauWand.WandSchichten << AnbauWandSchicht(QStringLiteral("Vollziegel:115:50"));
    // 80 mm Mineralfaser vor der Ziegelwand: die Wand bleibt unter 85 °C
    p.anbauWand.DaemmSchichten << AnbauWandSchicht(QStringLiteral("Mineralfaser (allgemein):80:185"));

    p.vorhandenRS = true;
    p.rsAuslegung.gewaehlterRauchsauger = sauger;   // Zug reicht auch ohne: nicht einsetzbar

    p.konfErkl.Unternehmer1 = QStringLiteral("Ofenbau Brenner");
    p.konfErkl.AnlageArt = 1;
    p.tafDaten = QStringLiteral("AAHoehe=7.5\nCheckF90=1");

    stahlrohr(p.vsAbschnitte[0], 0.18, 1.0, 0.5, 1);
    schornsteinAbschnitt(p.schAbschnitte[0], 10, 0, 0.18, 0, 8.0, 0.45, 0.09, 4);
    luftverbundRechnen(p);
    return p;
}

// Kachelofeneinsatz (Holz) an einem zu niedrigen Schornstein im Anbau: der
// Zug reicht nicht, ein Rauchsauger fuer feste Brennstoffe an der Muendung
// hilft nach.
Projekt rauchsaugerBeispiel(const Rauchsauger &sauger)
{
    Projekt p;
    kopf(p, QStringLiteral("Kachelofen Anbau"), QStringLiteral("Familie Wagner"),
         QStringLiteral("56457 Westerburg"), QStringLiteral("02663 123456"));
    p.typ = Projekt::TypDatenbank;
    datenbankGeraet(p.waermeerzeuger, QStringLiteral("Musterofen GmbH"),
                    QStringLiteral("Kachelofeneinsatz K 9"), 11, 9.0, 8.5, 230, 12, 8.5, 0.18);
    p.feuerstaette.uebernehmeWaermeerzeuger(p.waermeerzeuger);
    kategorie(p, 3, QStringLiteral("Kachelofeneinsatz"));
    stahlrohr(p.vsAbschnitte[0], 0.18, 1.8, 0.4, 2);
    schornsteinAbschnitt(p.schAbschnitte[0], 10, 0, 0.18, 0, 3.2, 0.45, 0.09, 4);
    p.schAbschnitte[0].AnteileWarm = 2.4;
    p.schAbschnitte[0].AnteileFrei = 0.8;

    p.vorhandenRS = true;
    p.rsAuslegung.gewaehlterRauchsauger = sauger;   // fuer feste Brennstoffe
    p.rsAuslegung.Einsetzbar = true;  // in der Auswahl als einsetzbar uebernommen
    // Wohnraum im Anbau eines Hauses von vor 2002 mit neuen Fenstern
    // (mehrgeschossig): 91 m³ x 0,30 1/h = 27,3 m³/h
    aufstellraum(p, QStringLiteral("Wohnraum Anbau"), 7.0, 5.0, 2.6, 5);
    luftverbundRechnen(p);
    return p;
}

// Zug des graphischen Verfahrens: haengt einen Zug in richtung an die
// Kette und setzt Querschnitt (cm) und Laenge (m), wie in der Zugtabelle.
void detailZug(Nachheizflaeche &nhf, int richtung, int form, double abm1, double abm2, double laenge)
{
    nhf.addDetailZug(richtung, DetailZug::Keine, 0);
    DetailZug *z = nhf.detailZuege.last();
    z->setForm(form);
    z->setAbm1(abm1);
    z->setAbm2(abm2);
    z->setLaenge(laenge);
}

// Grundofen nach DIN EN 15544: 6 kW, 10 h Speicherdauer (18,5 kg Holz),
// freier Brennraum, sieben gemauerte Zuege (6,1 m) am Keramikschornstein
Projekt grundofen15544()
{
    Projekt p;
    kopf(p, QStringLiteral("Grundofen Wohnküche"), QStringLiteral("Familie Huber"),
         QStringLiteral("54570 Mürlenbach"), QStringLiteral("06594 123456"));
    p.typ = Projekt::TypGrundofen15544;
    p.grundofen15544.QN = WertMitFlag{6.0, true};
    p.grundofen15544.Speicherdauer = 10.0;
    p.grundofen15544.Luftspalt = false;

    // Zuege: hoch aus dem Brennraum, quer ueber ihn, seitlich hinunter,
    // unten nach hinten, wieder hoch, zurueck und hinunter zum Anschluss.
    Nachheizflaeche &nhf = p.nachheizflaeche;
    nhf.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    detailZug(nhf, DetailZug::Oben, 2, 24, 20, 0.5);
    detailZug(nhf, DetailZug::Rechts, 2, 24, 20, 1.1);
    detailZug(nhf, DetailZug::Unten, 1, 20, 20, 1.0);
    detailZug(nhf, DetailZug::Hinten, 1, 20, 20, 0.4);
    detailZug(nhf, DetailZug::Oben, 1, 20, 20, 1.0);
    detailZug(nhf, DetailZug::Links, 2, 20, 18, 1.1);
    detailZug(nhf, DetailZug::Unten, 1, 18, 18, 1.0);

    // Anschluss am letzten Zug, 18 x 18 cm
    stahlrohr(p.vsAbschnitte[0], 0.18, 0.4, 0.2, 0);
    p.vsAbschnitte[0].Form = 1;
    schornsteinAbschnitt(p.schAbschnitte[0], 10, 0, 0.2, 0, 8.0, 0.45, 0.09, 4);
    p.schAbschnitte[0].AnteileWarm = 6.0;
    p.schAbschnitte[0].AnteileKalt = 1.0;
    p.schAbschnitte[0].AnteileFrei = 1.0;

    // Wohnkueche im Haus ab 2002 mit Zuluftkanal DN 250 vom Freien, 4 m,
    // zwei Boegen (der Grundofen braucht beim Abbrand viel Luft)
    VLRaum *kueche = aufstellraum(p, QStringLiteral("Wohnküche"), 6.5, 5.0, 2.5, 3);
    zuluftVomFreien(kueche, 0, 0.25, 0.0, 4.0, 6, 2);

    // Brennraum bemessen, wie es die Feuerraumseite taete
    *Projekt::instanz() = p;
    berechnungFST.feuerraum15544Pruefen();
    p = *Projekt::instanz();
    luftverbundRechnen(p);
    return p;
}

// Derselbe Grundofen mit der Tuer "Flügeltür FT 38/46" der mitgelieferten
// Tuerliste (Glasscheibe 320 x 390 mm), wie sie die Feuerraumseite
// uebernimmt; die Glasflaeche (1 248 cm²) rechnet aus den Massen der Liste.
Projekt kachelofenGlastuer()
{
    Projekt p = grundofen15544();
    kopf(p, QStringLiteral("Kachelofen mit Sichtfenster"), QStringLiteral("Familie Wagner"),
         QStringLiteral("56457 Westerburg"), QStringLiteral("02663 123456"));
    bool ok = false;
    const QStringList tueren = TuerListe::zeilenAusText(leseTextDatei(global->RIniDir + QStringLiteral("/gotuere.ini"), &ok));
    for (const QString &zeile : tueren)
        if (TuerListe::spalte(zeile, 2) == QStringLiteral("Flügeltür FT 38/46"))
            TuerListe::uebernehmen(zeile, p.grundofen15544.tuer, false);
    *Projekt::instanz() = p;
    berechnungFST.feuerraum15544Pruefen();
    p = *Projekt::instanz();
    luftverbundRechnen(p);
    return p;
}

// Gas-Brennwerttherme aus der mitgelieferten Feuerstaettendatenbank (die
// erste mit einem Wirkungsgrad ueber 100 % auf den Heizwert), feucht und im
// Ueberdruck, raumluftabhaengig im Heizraum mit Oeffnung ins Freie (die
// Therme ist auch raumluftunabhaengig zugelassen; kein Luft-Abgas-System).
// Abgasleitung: PP-System der Herstellerdatenbank in der Weite des Stutzens
// im alten gemauerten Schornstein, der Spalt vom Aufstellraum her
// hinterlueftet (Gleichstrom), wie es eine Abgasleitung im Ueberdruck im
// Schacht verlangt; das Rohr endet an der Abdeckung des Schachts. So bleibt
// die Muendung auch bei Teillast (33 Grad am Stutzen) eisfrei: beide
// Betriebsfaelle der Therme sind mit dieser Anlage nachgewiesen.
Projekt brennwertkessel(const Waermeerzeuger &we, const SchERAbschnitt &ppRohr)
{
    Projekt p;
    kopf(p, QStringLiteral("Brennwerttherme Einfamilienhaus"), QStringLiteral("Familie Yilmaz"),
         QStringLiteral("97494 Bundorf"), QStringLiteral("09763 123456"));
    p.typ = Projekt::TypDatenbank;
    p.waermeerzeuger = we;
    p.waermeerzeuger.BW = 0;
    p.feuerstaette.uebernehmeWaermeerzeuger(p.waermeerzeuger);
    kategorie(p, we.OptKat, QStringLiteral("Gas-Brennwerttherme"));

    // 1 m PP mit einem Bogen im Aufstellraum, dann 10 m Schornstein
    // (Mauerwerk 11,5 cm, 20 x 20 cm), 9 m im Haus, 1 m ueber Dach
    stahlrohr(p.vsAbschnitte[0], we.StutzenAbm1, 1.0, 0.3, 1);
    p.vsAbschnitte[0].Bauart = 4;
    p.vsAbschnitte[0].Rauhigkeit = 2;
    p.schornstein.FUWahl = true;
    p.schornstein.Bauart = Schornstein::BauartEinsatzrohr;
    p.schornstein.Hinterlueftung = 1;
    schornsteinAbschnitt(p.schAbschnitte[0], 13, 1, 0.2, 0.2, 10.0, 0.12, 0.115, 8);
    p.schAbschnitte[0].AnteileWarm = 9.0;
    p.schAbschnitte[0].AnteileFrei = 1.0;
    p.schEinsatzrohr.alleGleich = true;
    SchERAbschnitt &rohr = p.schEinsatzrohr.abschnitte[0];
    rohr = ppRohr;
    rohr.Form = 0;
    rohr.Seite1 = we.StutzenAbm1;
    // Heizraum im Keller, gross genug fuer die Gasfeuerstaette (1 m³ je kW),
    // mit Oeffnung ins Freie (15 x 10 cm durch die 36-cm-Aussenwand)
    VLRaum *heizraum = aufstellraum(p, QStringLiteral("Heizraum"), 4.5, 3.5, 2.4, 3);
    zuluftVomFreien(heizraum, 2, 0.15, 0.1, 0.36, 8, 0);
    luftverbundRechnen(p);
    return p;
}

// Kopien der gebauten Datenbanken (das Oeffnen ergaenzt Tabellen)
bool datenbankenOeffnen(QString *grund)
{
    static QTemporaryDir ordner;
    for (const char *name : {"zefrolDB3.glo", "zefrol3.glo"}) {
        const QString ziel = ordner.path() + QLatin1Char('/') + QLatin1String(name);
        if (!QFile::exists(ziel) && !QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + QLatin1String(name), ziel)) {
            *grund = QStringLiteral("Datenbank %1 fehlt in " ZEFROL_DB_DIR).arg(QLatin1String(name));
            return false;
        }
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    }
    global->RDBDir = ordner.path();
    if (!FstDatenbank::instance() || global->startFehler) {
        *grund = QStringLiteral("Feuerstättendatenbank nicht zu öffnen");
        return false;
    }
    return true;
}

// Ein Rauchsauger der ausgelieferten Saugerdatenbank, wie ihn die Auswahl
// uebernimmt
bool saugerLaden(const QString &hersteller, const QString &typ, Rauchsauger *r, QString *grund)
{
    for (const Rauchsauger &s : FstDatenbank::instance()->rauchsaugerListe()) {
        if (s.Hersteller == hersteller && s.Typ == typ) {
            *r = s;
            return true;
        }
    }
    *grund = QStringLiteral("Rauchsauger %1 %2 fehlt in der Datenbank").arg(hersteller, typ);
    return false;
}

// Ein Abgassystem der mitgelieferten Herstellerdatenbank als Einsatzrohr,
// wie es der Knopf "Datenbank" der Einsatzrohrseite uebernimmt (Hersteller,
// Typ, Wanddicke, Waermedurchlasswiderstand, Rauigkeit)
bool einsatzrohrSystemLaden(const QString &hersteller, const QString &typ, SchERAbschnitt *rohr, QString *grund)
{
    QSqlQuery q = systemAbfrage(
        QStringLiteral("SELECT HERSTELLER.HERSTELLER,BEZEICHNUN,WA,WDW,RAUHIGKEIT,FU,PUE,SYSNR,RAUSEN,RSCHACHT,"
                       "0,BEZEICHNUN2,BESCH,KLASSI FROM BAUART INNER JOIN HERSTELLER ON "
                       "BAUART.HERSTELLER=HERSTELLER.HNR WHERE HERSTELLER.HERSTELLER=? AND "
                       "HERSTELLER.VonWas=2 AND EROHR=1;"),
        {hersteller});
    while (q.next()) {
        const SystemeItem s = SystemeItem::ausDatenbank(q.record(), false);
        if (s.Typ != typ)
            continue;
        *rohr = SchERAbschnitt();
        rohr->istSystem = true;
        rohr->Hersteller = s.Hersteller;
        rohr->Typ = s.Typ;
        rohr->WdW = s.WdW;
        rohr->BauartDicke = s.Dicke * 1000.0;
        rohr->WRauhigkeit = s.Rauhigkeit;
        return true;
    }
    *grund = QStringLiteral("Abgassystem %1 %2 fehlt in der Datenbank").arg(hersteller, typ);
    return false;
}

// Die erste Gas-Brennwerttherme der Auslieferung mit mehr als 100 %
bool brennwertgeraetLaden(Waermeerzeuger *we, QString *grund)
{
    for (const Waermeerzeuger &w : Waermeerzeuger::alleAusDatenbank(QString(), {}, QStringLiteral("main"))) {
        if (w.OptKat == 10 && w.Eta[0] > 100.0 && w.Mab[0] > 0.0) {
            *we = w;
            return true;
        }
    }
    *grund = QStringLiteral("keine Gas-Brennwerttherme über 100 % in der Datenbank");
    return false;
}

// Gemauerter Holzherd mit Backfach: Stahlplatte direkt befeuert, Zuege
// unter der Platte und um das Backfach, Keramikschornstein 16 cm
Projekt herdBeispiel()
{
    Projekt p;
    kopf(p, QStringLiteral("Kachelherd Küche"), QStringLiteral("Familie Moser"),
         QStringLiteral("08115 Lichtentanne"), QStringLiteral("0375 123456"));
    p.typ = Projekt::TypHerd;
    Herd &h = p.herd;
    h.MaterialPlatteDirekt = 0;
    h.FlaechePlatteDirekt = 0.35;
    h.FlaechePlatteDirektString = QStringLiteral("0,7*0,5");
    h.FlaecheFRSeite = 0.3;
    h.FlaecheZuegeSeite = 0.6;
    h.FlaecheFronten = 0.15;
    h.FlaecheBackfach = 0.4;
    h.Bauweise = 1;
    h.Brennstoff = 11;
    h.StutzenForm = 0;
    h.StutzenAbm1 = 0.15;

    // Zuege im vereinfachten Verfahren: Querschnitte gibt der Herd vor
    Nachheizflaeche &nhf = p.nachheizflaeche;
    nhf.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    nhf.KonstanterZugQuer = false;
    nhf.GesamtLaenge = 2.4;
    nhf.Anzahl90Knick = 2;
    nhf.Anzahl180Wende = 1;

    stahlrohr(p.vsAbschnitte[0], 0.15, 0.8, 0.4, 1);
    schornsteinAbschnitt(p.schAbschnitte[0], 10, 0, 0.16, 0, 7.0, 0.45, 0.09, 4);
    p.schAbschnitte[0].AnteileWarm = 5.5;
    p.schAbschnitte[0].AnteileKalt = 0.5;
    p.schAbschnitte[0].AnteileFrei = 1.0;

    // Kueche im alten Haus (freie Lueftung, ohne wesentliche Aenderung):
    // 75 m³ x 0,4 1/h = 30 m³/h
    aufstellraum(p, QStringLiteral("Küche"), 6.0, 5.0, 2.5, 6);

    // Leistung, Durchsatz und Rost, wie es die Herdseite rechnet
    *Projekt::instanz() = p;
    berechnungFST.herdBerechnen();
    p = *Projekt::instanz();
    luftverbundRechnen(p);
    return p;
}

// Gemauerter Speicherbackofen mit Tonnengewoelbe (80 x 100 cm Backflaeche),
// Schamotte und Vollziegel, Perlite als Daemmung, am Keramikschornstein
Projekt backofenBeispiel()
{
    Projekt p;
    kopf(p, QStringLiteral("Holzbackofen Hofladen"), QStringLiteral("Bäckerei Lechner"),
         QStringLiteral("08141 Reinsdorf"), QStringLiteral("0375 123456"));
    p.typ = Projekt::TypBackofen;
    Backofen &b = p.backofen;
    b.Art = 0;
    b.FormFlaeche = 0;
    b.Breite = 0.8;
    b.Tiefe = 1.0;
    b.SeitenwandHoehe = 0.15;
    b.GewoelbeHoehe = 0.3;
    b.AufbauFlaeche = QStringLiteral("Schamotte:50:25;Vollziegel:115:50");
    b.AufbauGewoelbe = QStringLiteral("Schamotte:50:25;Vollziegel:115:50;Perlite-Schüttung:100:165");
    b.AufbauStirn = QStringLiteral("Vollziegel:240:50");
    b.TuerHoehe = 0.25;
    b.TuerBreite = 0.45;
    b.BackraumTemp = 250;
    b.Abbrandzeit = 1.5;
    b.StutzenForm = 0;
    b.StutzenAbm1 = 0.18;

    // Rauchabzug ueber der Tuer: kurzer Zug mit zwei Knicken
    Nachheizflaeche &nhf = p.nachheizflaeche;
    nhf.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    nhf.KonstanterZugQuer = true;
    nhf.Aztat = 400;
    nhf.GesamtLaenge = 0.6;
    nhf.Anzahl90Knick = 2;

    stahlrohr(p.vsAbschnitte[0], 0.18, 0.6, 0.6, 1);
    schornsteinAbschnitt(p.schAbschnitte[0], 10, 0, 0.2, 0, 7.5, 0.45, 0.09, 4);
    p.schAbschnitte[0].AnteileWarm = 5.0;
    p.schAbschnitte[0].AnteileKalt = 1.5;
    p.schAbschnitte[0].AnteileFrei = 1.0;

    // Backstube mit Zuluftkanal DN 200 vom Freien, 3 m, ein Bogen
    VLRaum *backstube = aufstellraum(p, QStringLiteral("Backstube"), 6.0, 5.0, 3.0, 3);
    zuluftVomFreien(backstube, 0, 0.2, 0.0, 3.0, 6, 1);

    // Speichermasse und Gewoelbedicke, wie es die Backofenseite rechnet
    *Projekt::instanz() = p;
    berechnungFST.backofenBerechnen();
    p = *Projekt::instanz();
    luftverbundRechnen(p);
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream fehler(stderr);
    if (argc != 2) {
        fehler << "Aufruf: beispiele_schreiben <Ordner>\n";
        return 1;
    }
    global = new Global;
    global->RIniDir = QStringLiteral(ZEFROL_DATA_DIR "/ini");
    global->StandartGeoHoehe = 325;
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    // Die Datenbanken vor dem ersten Beispiel: die Uebernahme einer
    // Feuerstaette fragt schon nach ihnen
    QString grund;
    if (!datenbankenOeffnen(&grund)) {
        fehler << grund << "\n";
        return 1;
    }
    Rauchsauger rs200, rs250;
    if (!saugerLaden(QStringLiteral("Zugtechnik"), QStringLiteral("RS 200"), &rs200, &grund)
        || !saugerLaden(QStringLiteral("Zugtechnik"), QStringLiteral("RS 250"), &rs250, &grund)) {
        fehler << grund << "\n";
        return 1;
    }

    QList<QPair<QString, Projekt>> beispiele = {
        {QStringLiteral("kaminofen_edelstahl.zef"), kaminofenEdelstahl()},
        {QStringLiteral("kachelofen_mauerwerk.zef"), kachelofenMauerwerk()},
        {QStringLiteral("gasgeraet_las.zef"), gasgeraetLas()},
        {QStringLiteral("einsatzrohr_nlv.zef"), einsatzrohrNlv()},
        {QStringLiteral("offener_kamin.zef"), offenerKamin()},
        {QStringLiteral("warmluftofen_alles.zef"), warmluftofenAlles(rs200)},
        {QStringLiteral("rauchsauger.zef"), rauchsaugerBeispiel(rs250)},
        {QStringLiteral("grundofen_15544.zef"), grundofen15544()},
        {QStringLiteral("herd.zef"), herdBeispiel()},
        {QStringLiteral("backofen.zef"), backofenBeispiel()},
        {QStringLiteral("kachelofen_glastuer.zef"), kachelofenGlastuer()},
    };
    Waermeerzeuger brennwert;
    SchERAbschnitt pp;
    if (!brennwertgeraetLaden(&brennwert, &grund)
        || !einsatzrohrSystemLaden(QStringLiteral("Kunststoff-Abgas Hanse"), QStringLiteral("PP Abgasleitung, starr"),
                                   &pp, &grund)) {
        fehler << grund << "\n";
        return 1;
    }
    beispiele.append({QStringLiteral("brennwertkessel.zef"), brennwertkessel(brennwert, pp)});
    for (const auto &b : beispiele) {
        Projekt p = b.second;
        if (!p.speichern(ordner.filePath(b.first), &grund)) {
            fehler << grund << "\n";
            return 1;
        }
    }
    return 0;
}
