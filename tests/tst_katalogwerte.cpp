// Was das Programm selbst mitbringt, besteht seine eigene Pruefung: jeder
// Wertesatz der Feuerstaettendatenbank, jeder Herstellerfeuerraum, jede Tuer
// der Tuerliste, jeder Baustoff, Rauchsauger und jedes Abgassystem geht in
// ein passendes Beispiel, wie die Seiten es uebernehmen, und das Projekt
// rechnet - oder nennt einen eigenen Grund, nie einen Wertebereich der
// Tabelle. Dazu die echten Auftraege, die die Tabelle frueher abwies, die
// Werte, die das Programm an den Grenzen seiner Felder selbst rechnet, und
// die gueltige Fassung der Datei mit allen Abschnitten.
#include <QtTest>

#include <QSqlQuery>
#include <QSqlRecord>

#include "abgasrechnung/abgaswerte.h"
#include "abgasrechnung/berechnung13384.h"
#include "aufbau/normbaustoff.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/systemedatenbank.h"
#include "datenbank/systemeitem.h"
#include "datensaetze/waermeerzeuger.h"
#include "datensaetze/zeilenlisten.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "kern/wertebereiche.h"
#include "konsolenlauf.h"
#include "konsolenumgebung.h"
#include "ofenrechnung/berechnungfst.h"
#include "ofenrechnung/hgzsaetze.h"
#include "dateizeile.h"
#include "testumgebung.h"

class TstKatalogwerte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void feuerstaetten();
    void feuerraeume();
    void tueren();
    void baustoffe();
    void rauchsauger();
    void abgassysteme();
    void zugsaetze();
    void echteAuftraege_data();
    void echteAuftraege();
    void neueBeispieleImProgramm();
    void errechneteWerte();
    void alleAbschnitteGueltig();

private:
    TestUmgebung umgebung;
};

namespace {

// Ein Beispiel, gelesen wie von "zefrol -t" (mit den Vorgaben des Oeffnens)
Projekt beispiel(const QString &name)
{
    bool ok = false;
    const QString text = leseTextDatei(beispielDatei(name), &ok);
    Projekt p;
    p.lesenText(text);
    p.vorgabenErgaenzen();
    return p;
}

// Eine Meldung der Tabelle der Wertebereiche (Wertebereich::meldung oder
// wb::textPruefen), keine eigene Meldung einer Rechnung
bool tabellenMeldung(const QString &text)
{
    static const QRegularExpression muster(
        QStringLiteral("außerhalb des möglichen Bereichs|\\(möglich [^)]* bis |keine gültige Zahl|keine ganze Zahl"));
    return muster.match(text).hasMatch();
}

// Ein Projekt, wie es eine Seite nach der Uebernahme eines Katalogeintrags
// haelt: keine Zeile der Tabelle lehnt einen seiner Werte ab, und die Rechnung
// rechnet oder nennt ihren eigenen Grund. Rueckgabe: leer, wenn es rechnet,
// sonst der Grund; fehler bekommt, was nicht sein darf.
// text: was zu pruefen ist, wenn nicht das ganze Projekt (schneller bei
// vielen Eintraegen, die nur einen Abschnitt aendern)
QString pruefeEintrag(Projekt &p, const QString &eintrag, QStringList &fehler, const QString &text = QString())
{
    for (const wb::Befund &b : wb::dateiPruefen(text.isEmpty() ? p.alsText() : text, {}))
        fehler << QStringLiteral("%1: %2 %3: %4").arg(eintrag, b.pfad, b.schluessel, b.meldung);
    p.fehlerListe.clear();
    if (berechnung13384.berechnen(0, p) && p.fehlerListe.isEmpty())
        return QString();
    const QString grund = p.fehlerListe.join(QLatin1Char(' ')).simplified();
    if (grund.isEmpty())
        fehler << eintrag + QStringLiteral(": rechnet nicht und nennt keinen Grund");
    else if (tabellenMeldung(grund))
        fehler << eintrag + QStringLiteral(": abgewiesen von der Tabelle: ") + grund.left(300);
    return grund.isEmpty() ? QStringLiteral("?") : grund;
}

// Die Gruende, aus denen Eintraege nicht rechnen, einmal je Grund
void gruendeZeigen(const char *katalog, const QMap<QString, QStringList> &gruende)
{
    for (auto it = gruende.cbegin(); it != gruende.cend(); ++it)
        qInfo("%s: %d ohne Ergebnis (%s): %s", katalog, int(it.value().size()),
              qPrintable(it.value().mid(0, 3).join(QStringLiteral(", "))), qPrintable(it.key().left(200)));
}

} // namespace

void TstKatalogwerte::initTestCase()
{
    QVERIFY(wieKonsoleEinrichten(umgebung));
}

// Jeder Wertesatz der mitgelieferten Feuerstaettendatenbank in jedem
// Betriebsfall, den er angibt, am Kaminofen-Beispiel (kein Luft-Abgas-
// System). Vorher wies die Tabelle die Brennwertgeraete (Wirkungsgrad ueber
// 100 %) in jeder Rechnung ab.
void TstKatalogwerte::feuerstaetten()
{
    const Projekt basis = beispiel(QStringLiteral("kaminofen_edelstahl.zef"));
    QCOMPARE(basis.typ, int(Projekt::TypDatenbank));
    const QList<Waermeerzeuger> alle = Waermeerzeuger::alleAusDatenbank(QString(), {}, QStringLiteral("main"));
    QVERIFY(alle.size() > 100);
    QStringList fehler;
    QMap<QString, QStringList> gruende;
    int faelle = 0;
    int brennwert = 0;
    // Ein Projekt fuer alle, wie der Benutzer eine Feuerstaette nach der
    // anderen waehlt (die Rechnung leitet alles Uebrige jedes Mal neu ab)
    Projekt p = basis;
    for (const Waermeerzeuger &we : alle) {
        for (int fall = 0; fall < Waermeerzeuger::anzahlFaelle; ++fall) {
            if (we.Mab[fall] == 0.0)
                continue;
            p.waermeerzeuger = we;
            p.waermeerzeuger.BW = fall;
            const QString name = QStringLiteral("%1 %2 (Fall %3)").arg(we.Hersteller, we.Typ).arg(fall);
            // Geprueft wird der Abschnitt der Feuerstaette (in Gebrauch bei
            // einer Feuerstaette aus der Datenbank); gerechnet das ganze Projekt
            const QString text = QStringLiteral("<Projekt>\nAuswahlWE=%1\n</Projekt>\n<WE>\n%2</WE>\n")
                                     .arg(basis.typ)
                                     .arg(p.waermeerzeuger.schreiben());
            const QString grund = pruefeEintrag(p, name, fehler, text);
            ++faelle;
            if (we.Eta[fall] > 100.0) {
                ++brennwert;
                if (!grund.isEmpty())
                    fehler << name + QStringLiteral(": Brennwertgeraet rechnet nicht: ") + grund.left(200);
            }
            if (!grund.isEmpty())
                gruende[grund].append(name);
        }
    }
    qInfo("%d Wertesaetze, davon %d mit Wirkungsgrad ueber 100 %%", faelle, brennwert);
    gruendeZeigen("Feuerstaetten", gruende);
    QVERIFY(brennwert >= 50);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 40).join(QLatin1Char('\n'))));
}

// Jeder Herstellerfeuerraum des Katalogs im Grundofen nach TR OL
void TstKatalogwerte::feuerraeume()
{
    const Projekt basis = beispiel(QStringLiteral("kachelofen_mauerwerk.zef"));
    const QList<FeuerraumIndustrie> alle = FstDatenbank::instance()->feuerraumTypen();
    QVERIFY(alle.size() >= 10);
    QStringList fehler;
    QMap<QString, QStringList> gruende;
    for (const FeuerraumIndustrie &fr : alle) {
        Projekt p = basis;
        p.grundofen.AuswahlFeuerraum = 1;
        p.grundofen.feuerraumIndustrie = fr;
        const QString name = fr.FRHersteller + QLatin1Char(' ') + fr.FRTyp;
        const QString grund = pruefeEintrag(p, name, fehler);
        if (!grund.isEmpty())
            gruende[grund].append(name);
    }
    gruendeZeigen("Feuerraeume", gruende);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Jede Tuer der mitgelieferten Tuerliste, wie die Feuerraumseiten sie
// uebernehmen: nach TR OL mit Druckkennlinie, nach DIN EN 15544 die
// Glasscheibe. Vorher lehnte die Tabelle jede Glasscheibe ab (mm als m).
void TstKatalogwerte::tueren()
{
    bool ok = false;
    const QStringList zeilen = TuerListe::zeilenAusText(leseTextDatei(programmDaten("ini/gotuere.ini"), &ok));
    QVERIFY(ok);
    QVERIFY(zeilen.size() >= 30);
    const Projekt trol = beispiel(QStringLiteral("kachelofen_mauerwerk.zef"));
    const Projekt en15544 = beispiel(QStringLiteral("grundofen_15544.zef"));
    QStringList fehler;
    QMap<QString, QStringList> gruende;
    int mitGlas = 0;
    // Je Tuer ein frisch geoeffnetes Projekt: die Pruefung des Grundofens
    // nennt die Meldung der letzten Tuerberechnung, die einer frueheren Tuer
    // gaelte sonst fuer die naechste
    for (const QString &zeile : zeilen) {
        const QString name = TuerListe::spalte(zeile, 1) + QLatin1Char(' ') + TuerListe::spalte(zeile, 2);
        Projekt p = trol;
        TuerListe::uebernehmen(zeile, p.grundofen.feuerraumIndividuell.tuer, true);
        QString grund = pruefeEintrag(p, name + QStringLiteral(" (TR OL)"), fehler);
        if (!grund.isEmpty())
            gruende[grund].append(name);
        if (!(TuerListe::zahl(zeile, 8) > 0.0 && TuerListe::zahl(zeile, 9) > 0.0))
            continue;
        ++mitGlas;
        Projekt q = en15544;
        TuerListe::uebernehmen(zeile, q.grundofen15544.tuer, false);
        QVERIFY(q.grundofen15544.tuer.rechneFlaeche);
        grund = pruefeEintrag(q, name + QStringLiteral(" (DIN EN 15544)"), fehler);
        if (!grund.isEmpty())
            gruende[grund].append(name);
    }
    qInfo("%d Tueren, %d mit Glas", int(zeilen.size()), mitGlas);
    gruendeZeigen("Tueren", gruende);
    QVERIFY(mitGlas >= 30);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Jeder mitgelieferte Baustoff als Wand des Schornsteins (eine Schicht in
// seiner Standarddicke)
void TstKatalogwerte::baustoffe()
{
    const Projekt basis = beispiel(QStringLiteral("kaminofen_edelstahl.zef"));
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    QVERIFY(katalog->baustoffe.size() >= 30);
    QStringList fehler;
    QMap<QString, QStringList> gruende;
    for (const NormBaustoff &b : katalog->baustoffe) {
        if (b.Index >= 5000)   // eigene Baustoffe: keine der Auslieferung
            continue;
        Projekt p = basis;
        SchAbschnitt &s = p.schAbschnitte[0];
        s.istSystem = false;
        s.istEinzelSchichten = true;
        const double dicke = b.StdDicke > 0.0 ? b.StdDicke : 50.0;
        s.EinzelSchichten = QStringLiteral("%1:%2:%3").arg(b.Bezeichnung).arg(dicke).arg(b.Index);
        const QString grund = pruefeEintrag(p, b.Bezeichnung, fehler);
        if (!grund.isEmpty())
            gruende[grund].append(b.Bezeichnung);
    }
    gruendeZeigen("Baustoffe", gruende);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Jeder Rauchsauger des Katalogs im Beispiel mit Rauchsauger
void TstKatalogwerte::rauchsauger()
{
    const Projekt basis = beispiel(QStringLiteral("rauchsauger.zef"));
    QVERIFY(basis.vorhandenRS);
    const QList<Rauchsauger> alle = FstDatenbank::instance()->rauchsaugerListe();
    QVERIFY(alle.size() >= 10);
    QStringList fehler;
    QMap<QString, QStringList> gruende;
    for (const Rauchsauger &r : alle) {
        Projekt p = basis;
        p.rsAuslegung.gewaehlterRauchsauger = r;
        const QString name = r.Hersteller + QLatin1Char(' ') + r.Typ;
        const QString grund = pruefeEintrag(p, name, fehler);
        if (!grund.isEmpty())
            gruende[grund].append(name);
    }
    gruendeZeigen("Rauchsauger", gruende);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Jedes Abgassystem der Herstellerdatenbank in jedem Querschnitt, wo es
// hingehoert: als Schornstein, als Verbindungsstueck oder als Einsatzrohr
// (wie die Systemauswahl Form, Weite, Wand und Rauigkeit uebernimmt)
void TstKatalogwerte::abgassysteme()
{
    const Projekt kaminofen = beispiel(QStringLiteral("kaminofen_edelstahl.zef"));
    const Projekt einsatzrohr = beispiel(QStringLiteral("einsatzrohr_nlv.zef"));
    QSqlQuery q = systemAbfrage(
        QStringLiteral("SELECT HERSTELLER.HERSTELLER,BEZEICHNUN,WA,WDW,RAUHIGKEIT,FU,PUE,SYSNR,RAUSEN,RSCHACHT,"
                       "SYSNR IN (SELECT SYSNR FROM QUERSCHN WHERE WdwAussen>0) AS HasWdwAussen,"
                       "BEZEICHNUN2,BESCH,KLASSI,VERB,SCHORN,EROHR FROM BAUART INNER JOIN HERSTELLER ON "
                       "BAUART.HERSTELLER=HERSTELLER.HNR WHERE HERSTELLER.HNR>0 AND HERSTELLER.VonWas=2;"));
    QVERIFY(q.isActive());
    QStringList fehler;
    QMap<QString, QStringList> gruende;
    int querschnitte = 0;
    int systeme = 0;
    Projekt p = kaminofen;
    Projekt e = einsatzrohr;
    while (q.next()) {
        ++systeme;
        const bool verbindung = q.value(QStringLiteral("VERB")).toInt() != 0;
        const bool schornstein = q.value(QStringLiteral("SCHORN")).toInt() != 0;
        const bool rohr = q.value(QStringLiteral("EROHR")).toInt() != 0;
        SystemeItem s = SystemeItem::ausDatenbank(q.record(), false);
        const QStringList ausfuehrungen = s.getAusfuehrung();
        QVERIFY2(!ausfuehrungen.isEmpty(), qPrintable(s.Typ));
        for (const QString &a : ausfuehrungen) {
            s.setAusfuehrung(a);
            ++querschnitte;
            const QString name = QStringLiteral("%1 %2 %3").arg(s.Hersteller, s.Typ, a);
            const auto wand = [&s](Leitung &l) {
                l.Hersteller = s.Hersteller;
                l.Typ = s.Typ;
                l.istSystem = true;
                l.istEinzelSchichten = false;
                l.Form = s.QFORM;
                l.Seite1 = s.WEITE1;
                l.Seite2 = s.WEITE2;
                l.MantelDicke = s.Dicke;
                l.WdW = s.WdW;
                l.WRauhigkeit = s.Rauhigkeit;
            };
            if (schornstein || verbindung) {
                // Nur der Abschnitt, den das System ersetzt, ist anders als im Beispiel
                p.schAbschnitte[0] = kaminofen.schAbschnitte[0];
                p.vsAbschnitte[0] = kaminofen.vsAbschnitte[0];
                p.VSGleichStutzen = kaminofen.VSGleichStutzen;
                wand(schornstein ? static_cast<Leitung &>(p.schAbschnitte[0])
                                 : static_cast<Leitung &>(p.vsAbschnitte[0]));
                if (!schornstein)
                    p.VSGleichStutzen = false;
                const QString grund = pruefeEintrag(p, name, fehler);
                if (!grund.isEmpty())
                    gruende[grund].append(name);
            }
            if (rohr) {
                e.schEinsatzrohr.abschnitte[0] = einsatzrohr.schEinsatzrohr.abschnitte[0];
                SchERAbschnitt &r = e.schEinsatzrohr.abschnitte[0];
                r.istSystem = true;
                r.Hersteller = s.Hersteller;
                r.Typ = s.Typ;
                r.Form = s.QFORM;
                r.Seite1 = s.WEITE1;
                r.Seite2 = s.WEITE2;
                r.BauartDicke = s.Dicke * 1000.0;
                r.WdW = s.WdW;
                r.WRauhigkeit = s.Rauhigkeit;
                const QString grund = pruefeEintrag(e, name + QStringLiteral(" (Einsatzrohr)"), fehler);
                if (!grund.isEmpty())
                    gruende[grund].append(name);
            }
        }
    }
    qInfo("%d Systeme, %d Querschnitte", systeme, querschnitte);
    gruendeZeigen("Abgassysteme", gruende);
    QVERIFY(systeme >= 8);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Jeder mitgelieferte Satz industriell gefertigter Heizgaszuege, wie die
// Seite der Zuege ihn uebernimmt, im Grundofen nach DIN EN 15544
void TstKatalogwerte::zugsaetze()
{
    const Projekt basis = beispiel(QStringLiteral("grundofen_15544.zef"));
    QStringList uebergangen;
    const QList<HGZSatz> saetze = HGZSaetze::ausOrdner(programmDaten("Industriell_gefertigte_HGZ"), &uebergangen);
    QVERIFY(saetze.size() >= 4);
    QVERIFY2(uebergangen.isEmpty(), qPrintable(uebergangen.join(QStringLiteral(", "))));
    QStringList fehler;
    QMap<QString, QStringList> gruende;
    for (const HGZSatz &satz : saetze) {
        Projekt p = basis;
        HGZSaetze::uebernehmen(satz, p.nachheizflaeche);
        QVERIFY(!p.nachheizflaeche.detailZuege.isEmpty());
        const QString grund = pruefeEintrag(p, satz.name, fehler);
        if (!grund.isEmpty())
            gruende[grund].append(satz.name);
    }
    gruendeZeigen("Zugsaetze", gruende);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TstKatalogwerte::echteAuftraege_data()
{
    // Auftraege, die die Tabelle frueher abwies (Exit 4) oder anders rechnete.
    // "Abschnitt:Schluessel=Wert", durch ";" getrennt. Exit 0: die Anlage
    // rechnet (ob die Bedingungen erfuellt sind, ist ihr Ergebnis).
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("aenderungen");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("meldung");   // bei Exit 4: was die Meldung nennt
    // Glastuer der Tuerliste (320 x 390 mm, 1248 cm²) und eine eingegebene Glasflaeche
    QTest::newRow("Glastuer aus der Tuerliste")
        << "grundofen_15544.zef" << "Grundofen15544:TuerGSBreite=320;Grundofen15544:TuerGSHoehe=390;"
                                    "Grundofen15544:rechneFlaeche=1" << 0 << "";
    QTest::newRow("Glasflaeche 450,5 cm²")
        << "grundofen_15544.zef" << "Grundofen15544:GSFlaecheWert=450.5;Grundofen15544:rechneFlaeche=0" << 0 << "";
    QTest::newRow("Glastuer nach TR OL") << "kachelofen_mauerwerk.zef"
                                         << "Grundofen:TuerGSBreite=750;Grundofen:TuerGSHoehe=450;"
                                            "Grundofen:rechneFlaeche=1" << 0 << "";
    // Brennwertgeraet: 103 bis 109 % auf den Heizwert
    QTest::newRow("Brennwertgeraet 109 %") << "kaminofen_edelstahl.zef" << "WE:Eta-0=109" << 0 << "";
    // Grundofen mit 25 kW: die Oberflaeche rechnet das Programm (33,33 m²)
    QTest::newRow("Grundofen 25 kW") << "kachelofen_mauerwerk.zef" << "Grundofen:QN=25<1" << 0 << "";
    QTest::newRow("Grundofen 50 kW, Flaeche fest") << "kachelofen_mauerwerk.zef"
                                                   << "Grundofen:QN=50<0;Grundofen:AktiveOberflaeche=55.56<1" << 0 << "";
    // Angaben, die keine Rechnung liest
    QTest::newRow("Schornstein von 1895") << "kaminofen_edelstahl.zef" << "KonfErkl:Baujahr=1895" << 0 << "";
    QTest::newRow("Baujahr 0") << "kaminofen_edelstahl.zef" << "KonfErkl:Baujahr=0" << 0 << "";
    QTest::newRow("grosser Kessel") << "kaminofen_edelstahl.zef" << "WE:Breite=2.2;WE:Tiefe=2.4" << 0 << "";
    QTest::newRow("Heizlast 60 kW") << "kaminofen_edelstahl.zef" << "BImsSchV:heizlastDIN12831=60" << 0 << "";
    QTest::newRow("Abstaende in mm") << "kaminofen_edelstahl.zef" << "WE:AbstandHK=100;WE:AbstandSTB=800" << 0 << "";
    // Gegen Normen und echte Anlagen entschieden
    QTest::newRow("Nebenluft aus dem kalten Keller") << "einsatzrohr_nlv.zef" << "NLV:tNL=-5" << 0 << "";
    QTest::newRow("Einstelldruck 5 Pa") << "einsatzrohr_nlv.zef" << "NLV:a0min=5" << 4
                                        << "Kleinster Einstelldruck der Nebenluftvorrichtung: 5 Pa";
    QTest::newRow("Backofen 4 h Aufheizen") << "backofen.zef" << "Backofen:Abbrandzeit=4" << 0 << "";
    QTest::newRow("Pizzaofen 450 °C") << "backofen.zef" << "Backofen:BackraumTemp=450" << 0 << "";
    QTest::newRow("Backofen Gewoelbe 40 m") << "backofen.zef" << "Backofen:GewoelbeHoehe=40" << 4
                                            << "Gewölbehöhe: 40 m";
    QTest::newRow("12 m ueber der Traufe") << "kaminofen_edelstahl.zef"
                                           << "Schornstein:Lage=1;Schornstein:AntUeberTraufe=12" << 0 << "";
    QTest::newRow("Heizraum 35 °C") << "kaminofen_edelstahl.zef" << "Umgebung:tub=35" << 0 << "";
    QTest::newRow("Verbindungsstueck 35 m") << "kaminofen_edelstahl.zef" << "VS0:Laenge=35;VS0:AnteileWarm=35"
                                            << 0 << "";
    QTest::newRow("Aussentemperatur -32 °C") << "kaminofen_edelstahl.zef" << "Umgebung:tL=-32<1" << 0 << "";
    QTest::newRow("Wassertauscher 25 kW") << "herd.zef" << "Herd:WasserLeistung=25" << 0 << "";
}

// Echte Auftraege rechnen wie mit "zefrol -t" (im selben Prozess)
void TstKatalogwerte::echteAuftraege()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, aenderungen);
    QFETCH(int, exitCode);
    QFETCH(QString, meldung);
    bool ok = false;
    QString text = leseTextDatei(beispielDatei(beispiel), &ok);
    QVERIFY(ok);
    for (const QString &a : aenderungen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString abschnitt = a.section(QLatin1Char(':'), 0, 0);
        const QString zeile = a.section(QLatin1Char(':'), 1);
        QVERIFY2(dateizeileSetzen(text, abschnitt, zeile.section(QLatin1Char('='), 0, 0), zeile.section(QLatin1Char('='), 1)),
                 qPrintable(a));
    }
    QString aus;
    const int code = konsolenRechnung(text, &aus);
    QVERIFY2(code == exitCode, qPrintable(QStringLiteral("Exit %1: %2").arg(code).arg(aus)));
    if (exitCode == 4)
        QVERIFY2(aus.contains(meldung), qPrintable(aus));
}

// Die Beispiele mit einer Glastuer der Tuerliste und einem Brennwertgeraet
// der Datenbank und die gueltige Datei mit allen Abschnitten rechnen im
// Programm selbst ("zefrol -t", Exit 0); die echten Auftraege oben rechnen im
// Prozess mit derselben Konsolenrechnung (ein Programmstart je Fall kostete
// unter den Sanitizern Sekunden)
void TstKatalogwerte::neueBeispieleImProgramm()
{
    for (const QString &pfad : {beispielDatei(QStringLiteral("kachelofen_glastuer.zef")),
                                beispielDatei(QStringLiteral("brennwertkessel.zef")),
                                testDaten(QStringLiteral("alle_abschnitte_gueltig.zef"))}) {
        const KonsolenLauf l = konsoleStarten({QStringLiteral("-t"), pfad});
        QVERIFY2(l.beendet && l.code == 0, qPrintable(pfad + QLatin1Char('\n') + l.bericht()));
    }
}

// Was das Programm an den Grenzen seiner Felder selbst rechnet, liegt in
// seiner Zeile: die aktive Oberflaeche des Grundofens bei 0,5 und 50 kW in
// jeder Bauart mit und ohne Luftspalt, die Glasflaeche der groessten Scheibe,
// die Speichermasse und die Backflaeche des groessten Backofens, die
// Sichtscheibe des Warmluftofens.
void TstKatalogwerte::errechneteWerte()
{
    QStringList fehler;
    const auto imBereich = [&fehler](const char *abschnitt, const char *schluessel, double wert, const QString &fall) {
        const QVector<const Wertebereich *> z = wb::zeilenFuer(QLatin1String(abschnitt), QLatin1String(schluessel));
        if (z.isEmpty())
            fehler << QStringLiteral("%1 %2: keine Zeile").arg(QLatin1String(abschnitt), QLatin1String(schluessel));
        else if (!z.first()->gueltig(wert))
            fehler << fall + QStringLiteral(": ") + z.first()->meldung(wert);
    };

    // Grundofen nach TR OL: die Oberflaeche aus der Leistung
    const Projekt grundofen = beispiel(QStringLiteral("kachelofen_mauerwerk.zef"));
    const Wertebereich &qn = wb::bereich(wb::GoQN);
    const QVector<const Wertebereich *> luftspalt = wb::zeilenFuer(QStringLiteral("Grundofen"), QStringLiteral("Luftspalt"));
    QVERIFY(!luftspalt.isEmpty());
    for (int bauart = 0; bauart <= 2; ++bauart) {
        for (const double spalt : {luftspalt.first()->min, luftspalt.first()->max}) {
            for (const double leistung : {qn.min, qn.max}) {
                *Projekt::instanz() = grundofen;
                FeuerraumIndividuell &fr = Projekt::instanz()->grundofen.feuerraumIndividuell;
                fr.Bauart = bauart;
                fr.Luftspalt = spalt;
                fr.QN = WertMitFlag{leistung, true};
                fr.AktiveOberflaeche = WertMitFlag{0.0, false};
                berechnungFST.feuerraumPruefen();
                imBereich("Grundofen", "AktiveOberflaeche", fr.AktiveOberflaeche.wert,
                          QStringLiteral("Bauart %1, Luftspalt %2 cm, %3 kW").arg(bauart).arg(spalt).arg(leistung));
            }
        }
    }

    // Die groesste Glasscheibe ergibt eine Flaeche im Bereich der eingegebenen
    const Wertebereich *breite = wb::zeilenFuer(QStringLiteral("Grundofen15544"), QStringLiteral("TuerGSBreite")).value(0);
    const Wertebereich *hoehe = wb::zeilenFuer(QStringLiteral("Grundofen15544"), QStringLiteral("TuerGSHoehe")).value(0);
    QVERIFY(breite && hoehe);
    FeuerraumTuer tuer;
    tuer.TuerGSBreite = breite->max;
    tuer.TuerGSHoehe = hoehe->max;
    tuer.rechneFlaeche = true;
    imBereich("Grundofen15544", "GSFlaecheWert", tuer.glasFlaeche(), QStringLiteral("groesste Glasscheibe"));

    // Backofen in der groessten Form, die die Felder zulassen, mit den
    // Schichten der Vorgabe
    const Projekt backofen = beispiel(QStringLiteral("backofen.zef"));
    for (int form = 0; form <= 1; ++form) {
        *Projekt::instanz() = backofen;
        Backofen &b = Projekt::instanz()->backofen;
        b.FreieEingabe = false;
        b.FormFlaeche = form;
        b.Breite = wb::bereich(wb::BoBreite).max;
        b.Tiefe = wb::bereich(wb::BoTiefe).max;
        b.SeitenwandHoehe = wb::bereich(wb::BoSeitenwandHoehe).max;
        b.GewoelbeHoehe = wb::bereich(wb::BoGewoelbeHoehe).max;
        berechnungFST.backofenBerechnen();
        const QString fall = QStringLiteral("groesster Backofen, Form %1").arg(form);
        imBereich("Backofen", "Speichermasse", b.Speichermasse, fall);
        imBereich("Backofen", "BackFlaeche", b.BackFlaeche, fall);
        imBereich("Backofen", "GewoelbeDicke", b.GewoelbeDicke, fall);
    }

    // Warmluftofen: die Groesse der Sichtscheibe aus Breite und Hoehe der
    // Feuerstaette (cm²), fuer die groesste Scheibe der Zeilen und jede
    // Feuerstaette der mitgelieferten Datenbank mit Scheibe; ebenso die
    // Feuerraumoeffnung des offenen Betriebs (m²) und ihr Abgasmassenstrom.
    // Vorher wies die Zeile jede Scheibe ueber 5 000 cm² ab (1,1 x 0,55 m).
    const Projekt warmluft = beispiel(QStringLiteral("warmluftofen_alles.zef"));
    const Wertebereich *schBreite = wb::zeilenFuer(QStringLiteral("WE"), QStringLiteral("SchBreite")).value(0);
    const Wertebereich *schHoehe = wb::zeilenFuer(QStringLiteral("WE"), QStringLiteral("SchHoehe")).value(0);
    QVERIFY(schBreite && schHoehe);
    QVector<QPair<QString, Waermeerzeuger>> mitScheibe;
    for (const auto &masse : {qMakePair(1.1, 0.55), qMakePair(schBreite->max, schHoehe->max)}) {
        Waermeerzeuger we = warmluft.waermeerzeuger;
        we.SchBreite = masse.first;
        we.SchHoehe = masse.second;
        mitScheibe.append({QStringLiteral("Scheibe %1 x %2 m").arg(masse.first).arg(masse.second), we});
    }
    const QList<Waermeerzeuger> datenbank = Waermeerzeuger::alleAusDatenbank(QString(), {}, QStringLiteral("main"));
    for (const Waermeerzeuger &we : datenbank)
        if (we.SchBreite > 0.0 && we.SchHoehe > 0.0)
            mitScheibe.append({we.Hersteller + QLatin1Char(' ') + we.Typ, we});
    QVERIFY(mitScheibe.size() > 10);
    Projekt p = warmluft;
    QVector<double> flaechen;
    for (const auto &eintrag : qAsConst(mitScheibe)) {
        p.waermeerzeuger = eintrag.second;
        p.wkoRaumModel.berechnen(&p);
        flaechen << p.wkoRaumModel.Sichtscheibengroesse;
        imBereich("WKOHK", "Sichtscheibengroesse", p.wkoRaumModel.Sichtscheibengroesse, eintrag.first);
        Waermeerzeuger offen = eintrag.second;
        offen.Brst = warmluft.waermeerzeuger.Brst;
        offen.Afr = 0.0;
        offen.Mab[2] = 0.0;
        abgaswerteErgaenzen(offen, 2);
        imBereich("WE", "Afr", offen.Afr, eintrag.first);
        imBereich("WE", "Mab-2", offen.Mab[2], eintrag.first);
    }
    // Gerechnet, nicht aus dem Beispiel: 1,1 m x 0,55 m = 6 050 cm² (von Hand)
    QVERIFY2(qAbs(flaechen.first() - 6050.0) < 1e-6, qPrintable(QString::number(flaechen.first())));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Die Datei mit allen Abschnitten (tests/data/alle_abschnitte.zef, die
// Rundreise des Lesers, die die Konsole ablehnt) hat eine Fassung mit
// gueltigen Werten: keine Zeile der Tabelle lehnt einen Wert ab, sie rechnet,
// und was das Programm von ihr schreibt, rechnet ebenso.
void TstKatalogwerte::alleAbschnitteGueltig()
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten(QStringLiteral("alle_abschnitte_gueltig.zef")), &ok);
    QVERIFY(ok);
    // Jeder Abschnitt der Rundreise steht auch hier
    const QString rundreise = leseTextDatei(testDaten(QStringLiteral("alle_abschnitte.zef")), &ok);
    QVERIFY(ok);
    static const QRegularExpression marke(QStringLiteral("^<([A-Za-z][^<>=/]*)>$"),
                                          QRegularExpression::MultilineOption);
    QSet<QString> dort;
    QSet<QString> hier;
    for (auto it = marke.globalMatch(rundreise); it.hasNext();)
        dort.insert(it.next().captured(1));
    for (auto it = marke.globalMatch(text); it.hasNext();)
        hier.insert(it.next().captured(1));
    const QSet<QString> fehlen = dort - hier;
    QVERIFY2(fehlen.isEmpty(), qPrintable(QStringList(fehlen.values()).join(QStringLiteral(", "))));

    QStringList befunde;
    for (const wb::Befund &b : wb::dateiPruefen(text, {}))
        befunde << b.pfad + QLatin1Char(' ') + b.schluessel + QStringLiteral(": ") + b.meldung;
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    QString aus;
    QVERIFY2(konsolenRechnung(text, &aus) == 0, qPrintable(aus));
    // Geschrieben und wieder gelesen bleibt es, wie es ist (die Abschnitte
    // der anderen Ofenarten schreibt das Programm nicht mit)
    Projekt p;
    p.lesenText(text);
    const QString geschrieben = p.alsText();
    Projekt q;
    q.lesenText(geschrieben);
    QCOMPARE(q.alsText(), geschrieben);
    QCOMPARE(konsolenRechnung(geschrieben, &aus), 0);
}

QTEST_GUILESS_MAIN(TstKatalogwerte)
#include "tst_katalogwerte.moc"
