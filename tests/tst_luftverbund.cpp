// Verbrennungsluftverbund: Vorgaben, Zuruecksetzen, Raumbaum, Abschnitt
// "<Luftverbund>" mit den Raumbloecken, tiefe Kopie und verdorbene Dateien.

#include "kern/hilfsfunktione.h"
#include "datensaetze/luftverbund.h"
#include "kern/projekt.h"
#include "testumgebung.h"

#include <QFile>
#include <QtTest>

namespace {

QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList dateiZeilen(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return zeilen(QString::fromUtf8(f.readAll()));
}

// Alle Raeume in Vorordnung
QList<VLRaum *> raeume(const Luftverbund &v)
{
    QList<VLRaum *> liste;
    QList<VLRaum *> offen{v.wurzel()};
    while (!offen.isEmpty()) {
        VLRaum *r = offen.takeLast();
        liste.append(r);
        for (int i = r->children.size() - 1; i >= 0; --i)
            offen.append(r->children.at(i));
    }
    return liste;
}

QStringList namen(const Luftverbund &v)
{
    QStringList n;
    for (const VLRaum *r : raeume(v))
        n << r->Bezeichnung;
    return n;
}

// Baum Aufstellraum -> A -> A1, Aufstellraum -> B mit Werten in jedem Raum.
// A hat weitere Feuerstaetten auf den Plaetzen 0 und 2, der Aufstellraum
// eine Zuluftleitung mit zwei Abschnitten, B ein Geblaese (Zuluft 2) und
// trotzdem Abschnitte in seiner Leitung.
void baueBaum(Luftverbund &v)
{
    VLRaum *w = v.wurzel();
    w->Volumen = 50;
    w->Hoehe = 2.5;
    w->Zuluft = 1;
    w->luftleitung.Art = 1;
    w->luftleitung.AnzahlAbschnitte = 2;
    w->luftleitung.abschnitt(0).Laenge = 4;
    w->luftleitung.abschnitt(1).Laenge = 6.5;
    w->luftleitung.abschnitt(1).Seite1 = 0.125;

    VLRaum *a = w->neuerRaum();
    a->Bezeichnung = QStringLiteral("Küche");
    a->Verbindung = 7;
    a->Volumen = 30.25;
    a->FlaecheEingabe = false;
    a->Laenge = 4;
    a->Breite = 3;
    a->KontaktFrei = 0;
    a->Zuluft = 4;
    a->FensterLuefter = QStringLiteral("45$3#1$1000#2");
    a->FensterLuefterAusdruck = QStringLiteral("1 Fenster mit  'A/B' (15 m&#179;/h) + <br>2 Fenster");
    a->Abluft = 1;
    a->AbluftMenge = 400;
    a->Schutzziel1 = 1;
    a->zusFst[0].Art = ZusFst::ArtGas;
    a->zusFst[0].Bezeichnung = QStringLiteral("Gasherd");
    a->zusFst[0].Leistung = 8;
    a->zusFst[2].Art = ZusFst::ArtDatenbank;
    a->zusFst[2].Bezeichnung = QStringLiteral("Kaminofen");
    a->zusFst[2].Hersteller = QStringLiteral("Hersteller GmbH");
    a->zusFst[2].Typ = QStringLiteral("K 7");
    a->zusFst[2].bw = 2;
    a->zusFst[2].LuftBedarf = 27.5;
    a->zusFst[2].GasFeuerst = true;

    VLRaum *a1 = a->neuerRaum();
    a1->Bezeichnung = QStringLiteral("Speisekammer");
    a1->Verbindung = 2;
    a1->Volumen = 6;
    a1->FensterWLuft = 0.45;

    VLRaum *b = w->neuerRaum();
    b->Bezeichnung = QStringLiteral("Bad");
    b->Verbindung = 4;
    b->Zuluft = 2;
    b->ZuluftMenge = 100;
    b->luftleitung.Art = 1;
    b->luftleitung.AnzahlAbschnitte = 3;
    b->luftleitung.abschnitt(2).Laenge = 9;

    v.BauweiseNeu = 5;
    v.Luftwechsel = {0.31, true};
    v.Luftwechsel50 = {2.5, true};
    v.Haustyp = {{1, 0, 1, 0}};
    v.vorhanden = 123.456;
    v.benoetigt = 98.7;
    v.bfstBedarfEdited = true;
}

} // namespace

class TstLuftverbund : public QObject
{
    Q_OBJECT

private slots:
    void neuerVerbundSchreibtVorgaben();
    void zuruecksetzenVergisstVorigesProjekt();
    void setBauweise_data();
    void setBauweise();
    void raumbaumAendern();
    void zusFstLuftbedarf_data();
    void zusFstLuftbedarf();
    void zusFstTextUndDaten();
    void rundreiseMitRaumbaum();
    void alteDatei();
    void verdorbeneWerte();
    void eingegebenerBedarf_data();
    void eingegebenerBedarf();
    void zusFstUnbekannteArt_data();
    void zusFstUnbekannteArt();
    void begrenzterBaum_data();
    void begrenzterBaum();
    void namenMitTagsUndUmbruechen_data();
    void namenMitTagsUndUmbruechen();
    void tiefeKopie();
    void istAktiv_data();
    void istAktiv();
    void alteLuftleitungInDenAufstellraum();

private:
    TestUmgebung umgebung;
};

// Vorgaben des neuen Verbunds, als Abschnittsrumpf von Hand aufgeschrieben
// (Schluesselreihenfolge und Formate der Projektdatei).
static const char *frischerRumpf =
    "vorhanden=0\n"
    "benoetigt=0\n"
    "bfstBedarfEdited=0\n"
    "BauweiseNeu=3\n"
    "Luftwechsel=0.22<0\n"
    "Luftwechsel50=0<0\n"
    "Haustyp=0;1;0;1\n"
    "<VLRaum>\n"
    "Bezeichnung=Aufstellraum\n"
    "Verbindung=0\n"
    "Volumen=0\n"
    "Laenge=0\n"
    "Breite=0\n"
    "Flaeche=0\n"
    "FlaecheEingabe=1\n"
    "FlaecheString=\n"
    "Hoehe=0\n"
    "KontaktFrei=1\n"
    "Zuluft=0\n"
    "FensterBreite=0\n"
    "FensterHoehe=0\n"
    "FensterSpalt=0\n"
    "FensterQuer=0\n"
    "FensterWLuft=0.3\n"
    "FensterLuefter=\n"
    "FensterLuefterAusdruck=\n"
    "ZuluftMenge=0\n"
    "Abluft=0\n"
    "AbluftMenge=0\n"
    "vorhanden=0\n"
    "benoetigt=0\n"
    "infiltration=0\n"
    "Schutzziel1=-1\n"
    "AnzahlNB=0\n"
    "</VLRaum>\n";

void TstLuftverbund::neuerVerbundSchreibtVorgaben()
{
    Luftverbund v;
    QCOMPARE(v.anzahlRaeume(), 1);
    QVERIFY(v.wurzel()->istWurzel());
    QCOMPARE(v.wurzel()->owner, &v);
    QCOMPARE(v.schreiben(), QString::fromUtf8(frischerRumpf));
    // nicht gespeichert
    QCOMPARE(v.Schutzziel1, -1);
    QVERIFY(!v.Schutzziel2);
    QVERIFY(!v.weitereFST);
    QCOMPARE(v.bfst.Art, 0);
    QCOMPARE(v.bfst.LuftBedarf, 0.0);
    QVERIFY(v.wurzel()->luftleitung.schreiben() == Luftleitung().schreiben());
}

void TstLuftverbund::zuruecksetzenVergisstVorigesProjekt()
{
    Luftverbund v;
    baueBaum(v);
    // Werte, die nicht im Abschnitt stehen, aber ein Projekt lang gelten
    v.bfst.Bezeichnung = QStringLiteral("Gaskessel");
    v.bfst.Leistung = 24;
    v.bfst.GasFeuerst = true;
    v.bfst.LuftBedarf = 40;
    v.weitereFST = true;
    v.Schutzziel1 = 0;
    v.Schutzziel2 = true;
    // Gebaeudeart 3 schon gesetzt: setBauweise(3) allein behielte Haustyp
    v.BauweiseNeu = 3;
    v.Haustyp = {{2, 0, 1, 0}};
    v.Luftwechsel50 = {3.0, true};

    VLRaum *const wurzel = v.wurzel();
    const quint64 stand = v.baumStand();
    v.zuruecksetzen();

    // Das neue Projekt beginnt wie ein neuer Verbund (n = 0.22 der Art 3,
    // nicht 0.39 aus dem alten n50).
    QCOMPARE(v.schreiben(), QString::fromUtf8(frischerRumpf));
    QCOMPARE(v.bfst.Bezeichnung, QString());
    QCOMPARE(v.bfst.Leistung, 0.0);
    QVERIFY(!v.bfst.GasFeuerst);
    QCOMPARE(v.bfst.LuftBedarf, 0.0);
    QVERIFY(!v.Luftwechsel50.fest);
    QCOMPARE(v.Luftwechsel50.wert, 0.0);
    QVERIFY(!v.weitereFST);
    QCOMPARE(v.Schutzziel1, -1);
    QVERIFY(!v.Schutzziel2);
    // der Aufstellraum bleibt dasselbe Objekt, der Baumstand meldet die Aenderung
    QCOMPARE(v.wurzel(), wurzel);
    QVERIFY(v.baumStand() != stand);
}

void TstLuftverbund::setBauweise_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<QString>("haustypVorher");
    QTest::addColumn<double>("n50");        // 0: kein gemessener Wert
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("haustyp");
    QTest::addColumn<double>("n");

    // n der Tabelle der Gebaeudearten
    QTest::newRow("Art 5 ohne n50") << 3 << "0;1;0;1" << 0.0 << 5 << "1;1;0;1" << 0.3;
    QTest::newRow("Art 0 ohne n50") << 3 << "0;1;0;1" << 0.0 << 0 << "0;0;0;0" << 0.13;
    // 3.0 * 0.1857 * 0.8 = 0.44568 -> 0.45; * 0.7 = 0.38997 -> 0.39
    QTest::newRow("Art 5 n50 mehrgeschossig") << 3 << "0;1;0;1" << 3.0 << 5 << "1;1;0;1" << 0.45;
    QTest::newRow("Art 4 n50 eingeschossig") << 3 << "0;1;0;1" << 3.0 << 4 << "1;1;0;0" << 0.39;
    // gleiche Art: die Antworten bleiben und entscheiden ueber den Faktor
    QTest::newRow("gleiche Art behaelt Haustyp") << 4 << "1;0;1;1" << 3.0 << 4 << "1;0;1;1" << 0.45;
}

void TstLuftverbund::setBauweise()
{
    QFETCH(int, vorher);
    QFETCH(QString, haustypVorher);
    QFETCH(double, n50);
    QFETCH(int, art);
    QFETCH(QString, haustyp);
    QFETCH(double, n);

    Luftverbund v;
    v.BauweiseNeu = vorher;
    const QStringList h = haustypVorher.split(QLatin1Char(';'));
    for (int i = 0; i < 4; ++i)
        v.Haustyp[i] = h.at(i).toInt();
    v.Luftwechsel = {9.9, true};
    v.Luftwechsel50 = {n50, n50 > 0};

    v.setBauweise(art);

    QCOMPARE(v.BauweiseNeu, art);
    QCOMPARE(QStringLiteral("%1;%2;%3;%4").arg(v.Haustyp[0]).arg(v.Haustyp[1]).arg(v.Haustyp[2]).arg(v.Haustyp[3]),
             haustyp);
    QCOMPARE(v.Luftwechsel.wert, n);
    QVERIFY(!v.Luftwechsel.fest);
}

void TstLuftverbund::raumbaumAendern()
{
    Luftverbund v;
    VLRaum *w = v.wurzel();
    w->Hoehe = 2.5;
    VLRaum *a = w->neuerRaum();
    VLRaum *b = w->neuerRaum();
    VLRaum *c = w->neuerRaum();
    QCOMPARE(a->Bezeichnung, QStringLiteral("Raum..."));
    QCOMPARE(a->Hoehe, 2.5);
    QCOMPARE(a->parent, w);
    QCOMPARE(a->owner, &v);
    QCOMPARE(w->children, (QList<VLRaum *>{a, b, c}));

    // Teilbaum mit Enkeln loeschen (Speicher prueft der Sanitizer)
    a->Bezeichnung = QStringLiteral("A");
    b->Bezeichnung = QStringLiteral("B");
    c->Bezeichnung = QStringLiteral("C");
    b->neuerRaum()->neuerRaum()->neuerRaum();
    QCOMPARE(v.anzahlRaeume(), 7);
    const quint64 stand = v.baumStand();
    w->loescheRaum(b);
    QCOMPARE(w->children, (QList<VLRaum *>{a, c}));
    QCOMPARE(v.anzahlRaeume(), 3);
    QVERIFY(v.baumStand() != stand);

    // ein Raum, der nicht Kind ist, wird weder entfernt noch freigegeben
    VLRaum fremd(nullptr, nullptr, QStringLiteral("fremd"));
    w->loescheRaum(&fremd);
    w->loescheRaum(c->neuerRaum());   // Enkel, nicht Kind von w
    QCOMPARE(v.anzahlRaeume(), 4);
    QVERIFY(v.enthaelt(c->children.value(0)));

    // Grenzen: nie mehr Raeume oder Tiefe, als der Leser annimmt
    VLRaum *r = a;
    while (r->tiefe() < Luftverbund::maxTiefe)
        r = r->neuerRaum();
    QCOMPARE(r->neuerRaum(), nullptr);
    while (v.anzahlRaeume() < Luftverbund::maxRaeume)
        QVERIFY(w->neuerRaum());
    QCOMPARE(w->neuerRaum(), nullptr);
}

void TstLuftverbund::zusFstLuftbedarf_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("wert");   // Leistung, Oeffnung, Oberflaeche und LuftBedarf
    QTest::addColumn<double>("bedarf");
    QTest::addColumn<bool>("gasFeuerst");
    QTest::addColumn<bool>("gas");

    // Faktoren: Oeffnung x 540, Oberflaeche x 1.6, Leistung x 1.6
    QTest::newRow("Datenbank: eigener Bedarf") << 1 << 27.5 << 27.5 << true << true;
    QTest::newRow("Datenbank ohne Gas") << 1 << 27.5 << 27.5 << false << false;
    QTest::newRow("offener Kamin 0.5 m2") << 2 << 0.5 << 270.0 << true << false;
    QTest::newRow("Kachelofen 10 m2") << 3 << 10.0 << 16.0 << false << false;
    QTest::newRow("Gas 8 kW") << 4 << 8.0 << 12.8 << false << true;
    QTest::newRow("sonstige 8 kW") << 5 << 8.0 << 12.8 << false << false;
    QTest::newRow("keine") << 0 << 8.0 << 0.0 << true << false;
    QTest::newRow("unbekannte Art") << 7 << 8.0 << 0.0 << false << false;
}

void TstLuftverbund::zusFstLuftbedarf()
{
    QFETCH(int, art);
    QFETCH(double, wert);
    QFETCH(double, bedarf);
    QFETCH(bool, gasFeuerst);
    QFETCH(bool, gas);

    ZusFst z;
    z.Art = art;
    z.Leistung = z.Oeffnung = z.Oberflaeche = z.LuftBedarf = wert;
    z.GasFeuerst = gasFeuerst;
    QCOMPARE(z.luftBedarf(), bedarf);
    QCOMPARE(z.istGas(), gas);
}

void TstLuftverbund::zusFstTextUndDaten()
{
    Luftverbund v;
    VLRaum *w = v.wurzel();
    VLRaum *k = w->neuerRaum();
    // Abluft und Feuerstaetten sind keine "Daten" des Baums
    k->Abluft = 1;
    k->AbluftMenge = 100;
    k->zusFst[0].Art = ZusFst::ArtSonstige;
    k->zusFst[0].Bezeichnung = QStringLiteral("Ofen");
    k->zusFst[0].Leistung = 8;
    k->zusFst[1].Art = ZusFst::ArtKachelofen;       // Oberflaeche 0: kein Bedarf
    k->zusFst[1].Bezeichnung = QStringLiteral("ohne");
    k->zusFst[2].Art = ZusFst::ArtOffenerKamin;
    k->zusFst[2].Bezeichnung = QStringLiteral("Kamin");
    k->zusFst[2].Oeffnung = 0.25;
    QVERIFY(!w->hatDaten());
    QVERIFY(w->hatZusFstBedarf());

    // 8 x 1.6 = 12.8; 0.25 x 540 = 135
    QCOMPARE(k->luftBedarfZusFst(), 147.8);
    QCOMPARE(k->textZusFst(), QStringLiteral("Ofen, Luftbedarf 12.8 m³/h<br><br>Kamin, Luftbedarf 135 m³/h"));

    k->neuerRaum()->Zuluft = 3;
    QVERIFY(w->hatDaten());
    QVERIFY(!k->children.first()->hatZusFstBedarf());
}

void TstLuftverbund::rundreiseMitRaumbaum()
{
    Luftverbund v;
    baueBaum(v);
    const QString text = v.schreiben();

    // Bloecke in Vorordnung mit der Zahl ihrer Kinder
    QStringList reihe;
    for (const QString &z : zeilen(text)) {
        if (z.startsWith(QLatin1String("Bezeichnung=")) || z.startsWith(QLatin1String("AnzahlNB=")))
            reihe << z;
    }
    QCOMPARE(reihe, (QStringList{"Bezeichnung=Aufstellraum", "AnzahlNB=2", "Bezeichnung=Küche", "AnzahlNB=1",
                                 "Bezeichnung=Gasherd", "Bezeichnung=Kaminofen",
                                 "Bezeichnung=Speisekammer", "AnzahlNB=0", "Bezeichnung=Bad", "AnzahlNB=0"}));
    // Nur belegte Plaetze; Leitung nur bei Zuluft 1
    QVERIFY(text.contains(QLatin1String("<ZusFst0>")));
    QVERIFY(!text.contains(QLatin1String("<ZusFst1>")));
    QVERIFY(text.contains(QLatin1String("<ZusFst2>")));
    QCOMPARE(text.count(QLatin1String("<VLZuluftLeitung>")), 1);

    Luftverbund g;
    g.lesen(zeilen(text));
    QCOMPARE(namen(g), (QStringList{"Aufstellraum", "Küche", "Speisekammer", "Bad"}));
    QCOMPARE(g.schreiben(), text);

    const QList<VLRaum *> r = raeume(g);
    QCOMPARE(r.at(1)->parent, g.wurzel());
    QCOMPARE(r.at(2)->parent, r.at(1));
    QCOMPARE(r.at(3)->parent, g.wurzel());
    for (const VLRaum *raum : r)
        QCOMPARE(raum->owner, &g);
    QCOMPARE(g.Luftwechsel.wert, 0.31);
    QVERIFY(g.Luftwechsel.fest);
    QCOMPARE(g.Luftwechsel50.wert, 2.5);
    QCOMPARE(g.BauweiseNeu, 5);
    QCOMPARE(g.Haustyp, (std::array<int, 4>{{1, 0, 1, 0}}));
    QVERIFY(g.bfstBedarfEdited);

    const VLRaum *kueche = r.at(1);
    QCOMPARE(kueche->zusFst[1].Art, 0);
    QCOMPARE(kueche->zusFst[2].Hersteller, QStringLiteral("Hersteller GmbH"));
    QCOMPARE(kueche->zusFst[2].bw, 2);
    QVERIFY(kueche->zusFst[2].GasFeuerst);
    QCOMPARE(kueche->FensterLuefter, QStringLiteral("45$3#1$1000#2"));
    QVERIFY(!kueche->FlaecheEingabe);
    QCOMPARE(r.at(2)->FensterWLuft, 0.45);
    QCOMPARE(g.wurzel()->luftleitung.abschnitt(1).Laenge, 6.5);
    QCOMPARE(g.wurzel()->luftleitung.abschnitt(1).Seite1, 0.125);
    // Zuluft 2: die Leitung wurde nicht geschrieben und ist nach dem Lesen die Vorgabe
    QCOMPARE(r.at(3)->luftleitung.schreiben(), Luftleitung().schreiben());
}

void TstLuftverbund::alteDatei()
{
    Luftverbund v;
    v.lesen(dateiZeilen(QStringLiteral("vlb_alt.txt")));

    // "Bauweise" statt "BauweiseNeu": Art 3, der gelesene Luftwechsel gilt als eingegeben
    QCOMPARE(v.BauweiseNeu, 3);
    QCOMPARE(v.Luftwechsel.wert, 0.35);
    QVERIFY(v.Luftwechsel.fest);
    // "1;1" setzt die ersten beiden Antworten, die anderen bleiben 0;1 der Art 3
    QCOMPARE(v.Haustyp, (std::array<int, 4>{{1, 1, 0, 1}}));

    QCOMPARE(namen(v), (QStringList{"Aufstellraum", "Flur & Diele"}));
    const VLRaum *w = v.wurzel();
    // Schluessel, die im alten Block fehlen, lesen 0 - nicht die Vorgabe 0.3
    QCOMPARE(w->FensterWLuft, 0.0);
    QVERIFY(!w->FlaecheEingabe);
    // ein "&" der alten Datei bleibt, wie es war
    QCOMPARE(w->FensterLuefterAusdruck, QStringLiteral("2 Fenster mit jeweils 'Fa/Ko' (30 m&#179;/h)"));
    // "<Kanal>": die Leitung des Raums mit ihrem einen Abschnitt
    QVERIFY(w->luftleitung.Vorhanden);
    QCOMPARE(w->luftleitung.abschnitte.value(0).Seite1, 0.15);
    QCOMPARE(w->luftleitung.abschnitte.value(0).Laenge, 3.0);
    const VLRaum *flur = w->children.first();
    QCOMPARE(flur->Verbindung, 7);
    QCOMPARE(flur->KontaktFrei, 0);

    // neu geschrieben und wieder gelesen bleibt alles
    Luftverbund g;
    g.lesen(zeilen(v.schreiben()));
    QCOMPARE(g.schreiben(), v.schreiben());
}

void TstLuftverbund::verdorbeneWerte()
{
    Luftverbund v;
    v.lesen(dateiZeilen(QStringLiteral("vlb_verdorben.txt")));

    QCOMPARE(v.vorhanden, 0.0);
    QCOMPARE(v.benoetigt, 0.0);
    QVERIFY(!v.bfstBedarfEdited);
    // Art 12 gibt es nicht: Art 3
    QCOMPARE(v.BauweiseNeu, 3);
    // "abc<zz" steht da, ist aber unlesbar: 0 ohne Kennung; leeres n50 bleibt
    QCOMPARE(v.Luftwechsel.wert, 0.0);
    QVERIFY(!v.Luftwechsel.fest);
    QVERIFY(!v.Luftwechsel50.fest);
    // 7 und -1 liegen ausserhalb ihrer Auswahl und behalten 0;1, "x" liest 0
    QCOMPARE(v.Haustyp, (std::array<int, 4>{{0, 1, 1, 0}}));

    // negative Kinderzahl: kein Kind, der folgende Block wird nicht gelesen
    QCOMPARE(v.anzahlRaeume(), 1);
    const VLRaum *w = v.wurzel();
    QCOMPARE(w->Verbindung, 0);
    QCOMPARE(w->Volumen, 0.0);
    QCOMPARE(w->KontaktFrei, 1);
    QCOMPARE(w->Zuluft, 0);
    QCOMPARE(w->Abluft, 0);
    QCOMPARE(w->Schutzziel1, -1);
    // unbekannte Art: Platz leer; ein Block ohne Ende wird nicht gelesen
    QCOMPARE(w->zusFst[1].Art, 0);
    QCOMPARE(w->zusFst[1].bw, 0);
    QCOMPARE(w->zusFst[1].Leistung, 0.0);
    QCOMPARE(w->zusFst[2].Art, 0);
    QVERIFY(!v.schreiben().contains(QLatin1String("nan")));
}

// Der eingegebene Luftbedarf der Feuerstaette: nur mit Kennung und Wert
// gilt er. Aeltere Dateien haben nur die Kennung; sie gilt dann nicht, und
// geschrieben entsteht kein Bedarf von 0, den das naechste Lesen als
// eingegeben naehme. Ein unlesbarer Wert laesst die Kennung stehen (die
// Pruefung der Datei nennt ihn).
void TstLuftverbund::eingegebenerBedarf_data()
{
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<bool>("eingegeben");
    QTest::addColumn<double>("bedarf");
    QTest::addColumn<QString>("geschrieben");
    QTest::newRow("eingegeben") << "bfstBedarfEdited=1\nbfstBedarf=150.5\n" << true << 150.5
                                << "bfstBedarfEdited=1\nbfstBedarf=150.5\n";
    QTest::newRow("0 eingegeben") << "bfstBedarfEdited=1\nbfstBedarf=0\n" << true << 0.0
                                  << "bfstBedarfEdited=1\nbfstBedarf=0\n";
    QTest::newRow("aeltere Datei, nur Kennung") << "bfstBedarfEdited=1\n" << false << 0.0
                                                << "bfstBedarfEdited=0\nBauweiseNeu";
    QTest::newRow("Wert ohne Kennung") << "bfstBedarfEdited=0\nbfstBedarf=99\n" << false << 0.0
                                       << "bfstBedarfEdited=0\nBauweiseNeu";
    QTest::newRow("unlesbar") << "bfstBedarfEdited=1\nbfstBedarf=abc\n" << true << 0.0
                              << "bfstBedarfEdited=1\nbfstBedarf=0\n";
}

void TstLuftverbund::eingegebenerBedarf()
{
    QFETCH(QString, kopf);
    QFETCH(bool, eingegeben);
    QFETCH(double, bedarf);
    QFETCH(QString, geschrieben);
    QString rumpf = QString::fromUtf8(frischerRumpf);
    rumpf.replace(QStringLiteral("bfstBedarfEdited=0\n"), kopf);
    Luftverbund v;
    v.lesen(zeilen(rumpf));
    QCOMPARE(v.bfstBedarfEdited, eingegeben);
    QCOMPARE(v.bfst.LuftBedarf, bedarf);
    const QString text = v.schreiben();
    QVERIFY2(text.contains(geschrieben), qPrintable(text.left(120)));
    Luftverbund w;
    w.lesen(zeilen(text));
    QCOMPARE(w.bfstBedarfEdited, eingegeben);
    QCOMPARE(w.bfst.LuftBedarf, bedarf);
    QCOMPARE(w.schreiben(), text);
}

// Eine weitere Feuerstaette mit einer Art ausserhalb der Liste gilt als
// keine, ihr Block bleibt aber geschrieben, mit der Art, wie sie dastand
// (die Pruefung der Datei nennt sie; als "0" geschrieben fiele der Block
// beim naechsten Speichern weg); "keine" (0) faellt wie bisher weg.
void TstLuftverbund::zusFstUnbekannteArt_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("bleibt");
    QTest::newRow("7") << "7" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("nan") << "nan" << true;
    QTest::newRow("leer") << "" << true;
    QTest::newRow("keine") << "0" << false;
}

void TstLuftverbund::zusFstUnbekannteArt()
{
    QFETCH(QString, art);
    QFETCH(bool, bleibt);
    QString rumpf = QString::fromUtf8(frischerRumpf);
    rumpf.replace(QStringLiteral("AnzahlNB=0\n"), QStringLiteral("AnzahlNB=0\n<ZusFst1>\nArt=%1\nBezeichnung=Gastherme\n"
                                                                 "Leistung=25\n</ZusFst1>\n").arg(art));
    Luftverbund v;
    v.lesen(zeilen(rumpf));
    const ZusFst &z = v.wurzel()->zusFst[1];
    QCOMPARE(z.Art, int(ZusFst::ArtKeine));
    QCOMPARE(z.luftBedarf(), 0.0);
    QVERIFY(!v.wurzel()->hatZusFstBedarf());
    const QString text = v.schreiben();
    QCOMPARE(text.contains(QStringLiteral("<ZusFst1>\nArt=%1\nBezeichnung=Gastherme\n").arg(art)), bleibt);
    QCOMPARE(text.count(QStringLiteral("<ZusFst")), bleibt ? 1 : 0);
}

void TstLuftverbund::begrenzterBaum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("raeume");
    QTest::addColumn<int>("tiefe");
    QTest::addColumn<QString>("letzterName");

    const auto block = [](const QString &name, qint64 kinder) {
        return QStringLiteral("<VLRaum>\nBezeichnung=%1\nAnzahlNB=%2\n</VLRaum>\n").arg(name).arg(kinder);
    };
    const QString kopf = QStringLiteral("BauweiseNeu=3\n");

    // Die Wurzel kuendigt zwei Milliarden Kinder an, kein Block folgt: kein
    // Raum wird erfunden (vorher bis zur Hoechstzahl, mit ihren Vorgaben,
    // und gespeichert standen sie da); die Pruefung beim Lesen meldet es.
    QTest::newRow("Kinderzahl riesig") << kopf + block("W", 2000000000) << 1 << 0 << "W";
    QTest::newRow("Kinderzahl zu gross fuer int") << kopf + block("W", 99999999999LL) << 1 << 0 << "W";
    QTest::newRow("weniger Bloecke als angekuendigt") << kopf + block("W", 3) + block("K1", 0) << 2 << 1 << "K1";

    // Eine Kette, 20 Raeume tiefer als erlaubt, dann ein zweites Kind der
    // Wurzel: die Kette endet in der Hoechsttiefe, ihr Rest wird uebersprungen
    // und das Geschwister liest seinen eigenen Block.
    QString kette = kopf + block("W", 2);
    const int laenge = Luftverbund::maxTiefe + 20;
    for (int k = 1; k <= laenge; ++k)
        kette += block(QStringLiteral("R%1").arg(k), k < laenge ? 1 : 0);
    kette += block("Geschwister", 0);
    QTest::newRow("Kette zu tief") << kette << Luftverbund::maxTiefe + 2 << Luftverbund::maxTiefe
                                   << "Geschwister";
}

void TstLuftverbund::begrenzterBaum()
{
    QFETCH(QString, text);
    QFETCH(int, raeume);
    QFETCH(int, tiefe);
    QFETCH(QString, letzterName);

    Luftverbund v;
    v.lesen(zeilen(text));
    QCOMPARE(v.anzahlRaeume(), raeume);
    int groesste = 0;
    for (const VLRaum *r : ::raeume(v))
        groesste = qMax(groesste, r->tiefe());
    QCOMPARE(groesste, tiefe);
    QCOMPARE(::raeume(v).last()->Bezeichnung, letzterName);

    // was gelesen wurde, laesst sich schreiben und gleich wieder lesen
    Luftverbund g;
    g.lesen(zeilen(v.schreiben()));
    QCOMPARE(g.schreiben(), v.schreiben());
}

void TstLuftverbund::namenMitTagsUndUmbruechen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Raumende") << QStringLiteral("Küche</VLRaum>");
    QTest::newRow("Raumanfang als Zeile") << QStringLiteral("\n<VLRaum>\n");
    QTest::newRow("Zeilenumbruch") << QStringLiteral("Flur\nOG");
    QTest::newRow("Windows-Umbruch") << QStringLiteral("Flur\r\nOG\r");
    QTest::newRow("Feuerstaettenblock") << QStringLiteral("<ZusFst0>x</ZusFst0>");
    QTest::newRow("Leitungsblock") << QStringLiteral("<Kanal>Form=4</Kanal></VLZuluftLeitung>");
    QTest::newRow("Abschnittsende") << QStringLiteral("</Luftverbund>");
    QTest::newRow("fremder Abschnitt") << QStringLiteral("<KonfErkl>");
    QTest::newRow("Gleichheitszeichen") << QStringLiteral("AnzahlNB=9");
    QTest::newRow("schon maskiert") << QStringLiteral("&lt;&amp;#10;");
    QTest::newRow("Und-Zeichen") << QStringLiteral("Tom & Jerry");
}

void TstLuftverbund::namenMitTagsUndUmbruechen()
{
    QFETCH(QString, name);

    Luftverbund v;
    baueBaum(v);
    const QList<VLRaum *> r = raeume(v);
    VLRaum *kueche = r.at(1);
    kueche->Bezeichnung = name;
    kueche->FlaecheString = name;
    kueche->FensterLuefter = name;
    kueche->FensterLuefterAusdruck = name;
    kueche->zusFst[0].Bezeichnung = name;
    kueche->zusFst[2].Hersteller = name;
    kueche->zusFst[2].Typ = name;

    // so, wie die Projektdatei den Abschnitt schreibt und wieder ausschneidet
    const QString datei = QStringLiteral("<Luftverbund>\n") + v.schreiben()
                          + QStringLiteral("</Luftverbund>\n<KonfErkl>\nBauherr1=X\n</KonfErkl>\n");
    QCOMPARE(getBereich(datei, QStringLiteral("<KonfErkl>"), QStringLiteral("</KonfErkl>")),
             QStringList{QStringLiteral("Bauherr1=X")});

    Luftverbund g;
    g.lesen(getBereich(datei, QStringLiteral("<Luftverbund>"), QStringLiteral("</Luftverbund>")));
    QCOMPARE(g.schreiben(), v.schreiben());
    QCOMPARE(namen(g), (QStringList{"Aufstellraum", name, "Speisekammer", "Bad"}));
    const VLRaum *k = raeume(g).at(1);
    QCOMPARE(k->FlaecheString, name);
    QCOMPARE(k->FensterLuefter, name);
    QCOMPARE(k->FensterLuefterAusdruck, name);
    QCOMPARE(k->zusFst[0].Bezeichnung, name);
    QCOMPARE(k->zusFst[2].Hersteller, name);
    QCOMPARE(k->zusFst[2].Typ, name);
    QCOMPARE(k->zusFst[2].LuftBedarf, 27.5);
    QCOMPARE(k->children.size(), 1);
}

void TstLuftverbund::tiefeKopie()
{
    auto *original = new Luftverbund;
    baueBaum(*original);
    const QString text = original->schreiben();

    Luftverbund kopie(*original);
    QCOMPARE(kopie.schreiben(), text);
    // jeder Raum der Kopie ist neu und haengt an Raeumen der Kopie
    for (const VLRaum *r : raeume(kopie)) {
        QCOMPARE(r->owner, &kopie);
        QVERIFY(!original->enthaelt(r));
        for (const VLRaum *k : r->children)
            QCOMPARE(k->parent, r);
    }

    // die Kopie aendern: das Original bleibt
    const QList<VLRaum *> rk = raeume(kopie);
    rk.at(1)->Bezeichnung = QStringLiteral("geändert");
    rk.at(1)->zusFst[0].Leistung = 99;
    rk.at(1)->neuerRaum();
    rk.at(0)->luftleitung.abschnitt(0).Laenge = 77;
    rk.at(0)->loescheRaum(rk.at(3));
    kopie.Haustyp[0] = 2;
    QCOMPARE(original->schreiben(), text);

    // Zuweisung ueber einen groesseren Baum, dann das Original freigeben:
    // die Zuweisung haengt an nichts vom Original (der Sanitizer sieht es).
    Luftverbund ziel;
    for (int i = 0; i < 5; ++i)
        ziel.wurzel()->neuerRaum()->neuerRaum();
    VLRaum *const zielWurzel = ziel.wurzel();
    ziel = *original;
    const Luftverbund &selbst = ziel;
    ziel = selbst;
    QCOMPARE(ziel.wurzel(), zielWurzel);
    delete original;
    QCOMPARE(ziel.schreiben(), text);
    for (const VLRaum *r : raeume(ziel))
        QCOMPARE(r->owner, &ziel);
    QCOMPARE(raeume(ziel).at(2)->parent, raeume(ziel).at(1));
}

void TstLuftverbund::istAktiv_data()
{
    QTest::addColumn<bool>("leitung");
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<double>("volumen");   // im Enkel
    QTest::addColumn<int>("zuluft");       // im Enkel
    QTest::addColumn<bool>("aktiv");

    QTest::newRow("Volumen") << false << 0 << 20.0 << 0 << true;
    QTest::newRow("nur Zuluftart") << false << 0 << 0.0 << 2 << true;
    QTest::newRow("keine Daten") << false << 0 << 0.0 << 0 << false;
    QTest::newRow("Zuluftleitung gewaehlt") << true << 0 << 20.0 << 0 << false;
    QTest::newRow("Heizraum gewaehlt") << false << 1 << 20.0 << 0 << false;
}

void TstLuftverbund::istAktiv()
{
    QFETCH(bool, leitung);
    QFETCH(int, kategorie);
    QFETCH(double, volumen);
    QFETCH(int, zuluft);
    QFETCH(bool, aktiv);

    Projekt *p = Projekt::instanz();
    p->luftleitung.Vorhanden = leitung;
    p->umgebung.LuftKategorie = kategorie;

    Luftverbund v;
    VLRaum *enkel = v.wurzel()->neuerRaum()->neuerRaum();
    enkel->Volumen = volumen;
    enkel->Zuluft = zuluft;
    // Abluft allein macht den Verbund nicht aktiv
    v.wurzel()->Abluft = 1;
    QCOMPARE(v.istAktiv(), aktiv);

    p->luftleitung.Vorhanden = false;
    p->umgebung.LuftKategorie = 0;
}

void TstLuftverbund::alteLuftleitungInDenAufstellraum()
{
    Umgebung umg;
    umg.LuftKategorie = 0;
    Luftleitung projektLeitung;
    projektLeitung.Vorhanden = true;
    projektLeitung.abschnitt(0).Laenge = 5;

    // ohne Raumdaten bleibt die Leitung beim Projekt
    Luftverbund v;
    QVERIFY(!v.uebernehmeProjektLuftleitung(projektLeitung, umg));
    QVERIFY(projektLeitung.Vorhanden);

    // Heizraum gewaehlt: ebenso
    v.wurzel()->Volumen = 40;
    umg.LuftKategorie = 1;
    QVERIFY(!v.uebernehmeProjektLuftleitung(projektLeitung, umg));

    umg.LuftKategorie = 0;
    QVERIFY(v.uebernehmeProjektLuftleitung(projektLeitung, umg));
    QVERIFY(v.wurzel()->luftleitung.Vorhanden);
    QCOMPARE(v.wurzel()->luftleitung.abschnitt(0).Laenge, 5.0);
    QCOMPARE(projektLeitung.schreiben(), Luftleitung().schreiben());
}

QTEST_GUILESS_MAIN(TstLuftverbund)
#include "tst_luftverbund.moc"
