// Eingabeseiten der Abgasanlage: Verbindungsstueck, Schornstein (allgemein,
// Abschnitt, Muendung), Einsatzrohr, LAS-Zuluftschacht, Nebenluftvorrichtung.
// Die Seiten kommen aus der Seitenfabrik des Hauptfensters und werden so
// bedient, wie das Hauptfenster sie ruft (setAbschnitt/setArtDerLeitung,
// showDaten, Seitenwechsel).
#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/waermeerzeuger.h"
#include "widgets/combospinwgt.h"
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "kern/global.h"
#include "abgasanlage/katalogmodell.h"
#include "ergebnis/dlgoptwe.h"
#include "ergebnis/kennlnlv.h"
#include "kern/projekt.h"
#include "rahmen/seitenfabrik.h"
#include "testumgebung.h"
#include "dateizeile.h"
#include "kern/textdatei.h"
#include "aufbau/normbaustoff.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "abgasanlage/wgteinsatzrohr.h"
#include "abgasanlage/wgtlasabschnitt.h"
#include "abgasanlage/wgtleitung.h"
#include "abgasanlage/wgtluftleitung.h"
#include "abgasanlage/wgtnlv.h"
#include "abgasanlage/wgtschallgemein.h"
#include "abgasanlage/wgtschkopf.h"
#include "abgasanlage/wgtschornstein.h"
#include "abgasanlage/wgtverbst.h"
#include "widgets/wgtwiderstaende.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

int dialogeGezeigt = 0;
bool frageAntwort = true;
int fragen = 0;

int dialogAbbrechen(QDialog *)
{
    ++dialogeGezeigt;
    return 0;
}

bool frageBeantworten(QWidget *, const QString &, const QString &)
{
    ++fragen;
    return frageAntwort;
}

// Nicht spontanes Verbergen, wie beim Seitenwechsel im Stapel.
void seiteVerlassen(QWidget *seite)
{
    QHideEvent e;
    QCoreApplication::sendEvent(seite, &e);
}

// Seite zeigen wie das Hauptfenster: binden, fuellen, sichtbar machen.
void zeige(QWidget *seite, const QString &klasse, int index = 0)
{
    if (klasse == QLatin1String("wgtVerbSt"))
        static_cast<wgtVerbSt *>(seite)->setAbschnitt(index);
    else if (klasse == QLatin1String("wgtSchornstein"))
        static_cast<wgtSchornstein *>(seite)->setAbschnitt(index);
    else if (klasse == QLatin1String("wgtLASAbschnitt"))
        static_cast<wgtLASAbschnitt *>(seite)->setArtDerLeitung(index == 0 ? Leitung::ArtLASSenkrecht
                                                                           : Leitung::ArtLASWaagerecht);
    if (klasse == QLatin1String("wgtSchKopf"))
        static_cast<wgtSchKopf *>(seite)->showDaten();
    else
        QMetaObject::invokeMethod(seite, "showDaten");
    seite->resize(900, 760);
    seite->show();
}

} // namespace

class TestAbgasseiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void seitenAusDerFabrik();
    void zeigenAendertDasProjektNicht_data();
    void zeigenAendertDasProjektNicht();
    void neuesProjektAufAllenSeiten();
    void wertAusserhalbDerListe_data();
    void wertAusserhalbDerListe();
    void beispieleOhneRoteEintraege_data();
    void beispieleOhneRoteEintraege();
    void beiwerteWieDieRechnung_data();
    void beiwerteWieDieRechnung();

    void laengeGehtInDenDatensatz();
    void anteileGleichenSichAus();
    void anteileInProzent();
    void hoeheHebtLaenge();
    void stutzenformenImAbschnitt_data();
    void stutzenformenImAbschnitt();
    void gruppenkoepfeGesperrt();

    void hosenstueckUndAbschnitte();
    void hosenstueckWenigerAbschnitte_data();
    void hosenstueckWenigerAbschnitte();
    void nlvImVerbindungsstueck();
    void verbindungsstueckStatus();

    void schornsteinLageUndAbschnitte();
    void schornsteinStatusBeimVerlassen();
    void bauartListeUngekuerzt();

    void muendungLageUndWinddruck();
    void muendungWiderspruch();
    void muendungEigenerWiderstand();
    void muendungBenutzerwertSperren();
    void muendungAbleitbedingungen();

    void nlvEmpfehlung_data();
    void nlvEmpfehlung();
    void nlvOrteImSchornstein();
    void seitenZeigenWasGerechnetWird_data();
    void seitenZeigenWasGerechnetWird();

    void einsatzrohrAbschnitte();
    void einsatzrohrModusWechsel_data();
    void einsatzrohrModusWechsel();
    void lasMarkenUndSichtbarkeit();

    void rundreise();
    void seitenNachGeraeteoptimierung_data();
    void seitenNachGeraeteoptimierung();
    void bilderDerSeiten();

private:
    std::unique_ptr<TestUmgebung> umgebung;
};

void TestAbgasseiten::initTestCase()
{
    umgebung.reset(new TestUmgebung);
    global = new Global;
    global->RIniDir = QStringLiteral(ZEFROL_DATA_DIR "/ini");
    global->RImagesDir = QStringLiteral(ZEFROL_DATA_DIR "/images4");
    SeitenDialog::ausfuehren = dialogAbbrechen;
    SeitenDialog::frage = frageBeantworten;
}

void TestAbgasseiten::init()
{
    Projekt::instanz()->zuruecksetzen();
    dialogeGezeigt = 0;
    fragen = 0;
    frageAntwort = true;
}

void TestAbgasseiten::seitenAusDerFabrik()
{
    for (const char *klasse : { "wgtVerbSt", "wgtSchAllgemein", "wgtSchornstein", "wgtSchKopf", "wgtEinsatzrohr",
                                "wgtLASAbschnitt", "wgtNlv" }) {
        QVERIFY2(SeitenFabrik::gibtEs(QLatin1String(klasse)), klasse);
        std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(QLatin1String(klasse), nullptr));
        QVERIFY(seite);
        QCOMPARE(QString::fromLatin1(seite->metaObject()->className()), QString::fromLatin1(klasse));
    }
}

void TestAbgasseiten::zeigenAendertDasProjektNicht_data()
{
    // Keine Seite setzt beim Zeigen etwas, auch nicht nach einer eigenen
    // Regel: die Muendungsseite zeigt eine fehlende Muendungsform als offene
    // Muendung, ohne sie zu speichern, die Seite der Nebenluftvorrichtung
    // rechnet die empfohlene Gruppe nur fuer die Anzeige, und die Einfuehrung
    // mit Winkel zeigt den Widerstand der Rechnung, ohne ihn zu speichern.
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("index");
    // Zustand, den erst eine Eingabe nach dem Oeffnen herstellt (das Oeffnen
    // rechnet, und die Rechnung leitet ab): leer, wie geoeffnet
    QTest::addColumn<QString>("eingabe");
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({ QStringLiteral("*.zef") });
    for (const QString &d : dateien) {
        QTest::addRow("%s wgtVerbSt", qPrintable(d)) << d << "wgtVerbSt" << 0 << QString();
        QTest::addRow("%s wgtSchAllgemein", qPrintable(d)) << d << "wgtSchAllgemein" << 0 << QString();
        QTest::addRow("%s wgtSchornstein", qPrintable(d)) << d << "wgtSchornstein" << 0 << QString();
        QTest::addRow("%s wgtSchKopf", qPrintable(d)) << d << "wgtSchKopf" << 0 << QString();
    }
    QTest::newRow("einsatzrohr wgtEinsatzrohr") << "einsatzrohr_nlv.zef" << "wgtEinsatzrohr" << 0 << QString();
    QTest::newRow("einsatzrohr wgtSchornstein 2") << "einsatzrohr_nlv.zef" << "wgtSchornstein" << 1 << QString();
    QTest::newRow("einsatzrohr wgtNlv") << "einsatzrohr_nlv.zef" << "wgtNlv" << 0 << QString();
    QTest::newRow("las senkrecht") << "gasgeraet_las.zef" << "wgtLASAbschnitt" << 0 << QString();
    QTest::newRow("las waagerecht") << "gasgeraet_las.zef" << "wgtLASAbschnitt" << 1 << QString();
    // Das Abgasrohr im Schacht ist groesser geworden: der Schacht zeigt
    // dessen neue Aussenkontur (mit ihr rechnet die Rechnung), gespeichert
    // wird sie beim Zeigen nicht
    QTest::newRow("las senkrecht, Abgasrohr geaendert") << "gasgeraet_las.zef" << "wgtLASAbschnitt" << 0 << "SCH0";
    QTest::newRow("las waagerecht, Verbindungsstueck geaendert") << "gasgeraet_las.zef" << "wgtLASAbschnitt" << 1
                                                                 << "VS0";
    // Einsatzrohr nicht in allen Abschnitten gleich, der erste nicht
    // saniert, der zweite nie ausgefuellt: gezeigt wird er, wie er ist
    QTest::newRow("einsatzrohr, Abschnitt nie ausgefuellt") << "einsatzrohr_nlv.zef" << "wgtEinsatzrohr" << 0
                                                            << "SCHER1";
}

void TestAbgasseiten::zeigenAendertDasProjektNicht()
{
    QFETCH(QString, datei);
    QFETCH(QString, klasse);
    QFETCH(int, index);
    QFETCH(QString, eingabe);
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(beispielDatei(datei), &fehler), qPrintable(fehler));
    // Nach dem Oeffnen rechnet das Hauptfenster einmal; die gespeicherten
    // Rechenwerte (Dh, Eintrittswiderstand, Anteile) stehen dann fest.
    berechnung13384.berechnen(0);
    if (eingabe == QLatin1String("SCH0")) {
        p->schAbschnitte[0].Seite1 += 0.02;
    } else if (eingabe == QLatin1String("VS0")) {
        p->VSGleichStutzen = false;
        p->vsAbschnitte[0].Seite1 += 0.02;
    } else if (eingabe == QLatin1String("SCHER1")) {
        SchEinsatzrohr &er = p->schEinsatzrohr;
        er.alleGleich = false;
        er.abschnitte[0].nichtSanieren = true;
        er.abschnitte[1] = SchERAbschnitt();
        er.abschnitte[1].baustoffVorgeben();
    }
    const QString vorher = p->alsText();
    std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(klasse, nullptr));
    zeige(seite.get(), klasse, index);
    const QString nachher = p->alsText();
    QVERIFY2(nachher == vorher, qPrintable(textUnterschied(vorher, nachher)));
    QCOMPARE(dialogeGezeigt, 0);
    // Auch ein zweites Zeigen aendert nichts.
    zeige(seite.get(), klasse, index);
    QVERIFY2(p->alsText() == vorher, qPrintable(textUnterschied(vorher, p->alsText())));

    if (auto *las = qobject_cast<wgtLASAbschnitt *>(seite.get()); las && !eingabe.isEmpty()) {
        // gezeigt: die Aussenkontur, mit der die Rechnung rechnet
        const Leitung &rohr = index == 0 ? static_cast<const Leitung &>(p->schAbschnitte[0])
                                         : static_cast<const Leitung &>(p->vsAbschnitte[0]);
        QCOMPARE(las->csbAbm1AbgasAussen->wert(), rohr.Seite1 + 2.0 * rohr.MantelDicke);
        berechnung13384.berechnen(0);
        const Leitung &schacht = index == 0 ? p->lasSenkrecht : p->lasWaagerecht;
        QCOMPARE(schacht.Seite1InnenA, rohr.Seite1 + 2.0 * rohr.MantelDicke);
    } else if (auto *er = qobject_cast<wgtEinsatzrohr *>(seite.get()); er && !eingabe.isEmpty()) {
        QCOMPARE(er->listWidget->currentRow(), 1);
        QCOMPARE(er->csbAbm1->wert(), 0.0);
    }
}

void TestAbgasseiten::neuesProjektAufAllenSeiten()
{
    // Ein neues Projekt: keine Seite stuerzt, keine oeffnet einen Dialog.
    Projekt *p = Projekt::instanz();
    for (int bauart : { 0, 1, 2, 3, 4, 5 }) {
        p->zuruecksetzen();
        p->schornstein.Bauart = bauart;
        p->vorhandenNLV = 1;
        for (const char *k : { "wgtVerbSt", "wgtSchAllgemein", "wgtSchornstein", "wgtSchKopf", "wgtEinsatzrohr",
                               "wgtLASAbschnitt", "wgtNlv" }) {
            std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(QLatin1String(k), nullptr));
            zeige(seite.get(), QLatin1String(k), 0);
            seiteVerlassen(seite.get());
        }
    }
    QCOMPARE(dialogeGezeigt, 0);
}

namespace {

// Erster Index der Liste a (Gruppenkoepfe ausgenommen), den b nicht hat
template <class Eintrag>
int nurIn(const QList<Eintrag> &a, const QList<Eintrag> &b, std::initializer_list<int> ohne = {})
{
    for (const Eintrag &e : a) {
        if (e.Index <= 0 || std::find(ohne.begin(), ohne.end(), e.Index) != ohne.end())
            continue;
        if (std::none_of(b.begin(), b.end(), [&e](const Eintrag &x) { return x.Index == e.Index; }))
            return e.Index;
    }
    return -1;
}

// Erster Baustoff, der fuer das Einsatzrohr (rohr) bzw. die Daemmung nicht angeboten wird
int baustoffAusserhalb(bool rohr)
{
    const auto &b = BaustoffKatalog::instanz()->baustoffe;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (it->Index > 0 && !(rohr ? it->EinsatzRohr : it->Sanierung))
            return it->Index;
    return -1;
}

} // namespace

void TestAbgasseiten::wertAusserhalbDerListe_data()
{
    // Ein gespeicherter Wert, den die Liste (die Knopfgruppe) der Seite nicht
    // anbietet: gezeigt mit seinem Namen und markiert, nie die erste Zeile,
    // und das Zeigen aendert nichts.
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("werte");   // "Abschnitt/Schluessel=Wert"
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("erwartet");
    const BauartKatalog *bauarten = BauartKatalog::instanz();
    const WiderstandKatalog *widerstaende = WiderstandKatalog::instanz();
    const int schornsteinBauart = nurIn(bauarten->liste(1), bauarten->liste(0), { 90, 95 });
    const int eintritt = nurIn(widerstaende->liste(3), widerstaende->liste(2));
    const int muendung = nurIn(widerstaende->liste(2), widerstaende->liste(3));
    const int lasEintritt = nurIn(widerstaende->liste(2), widerstaende->liste(7));
    const int rohr = baustoffAusserhalb(true);
    const int daemmung = baustoffAusserhalb(false);
    for (int i : { schornsteinBauart, eintritt, muendung, lasEintritt, rohr, daemmung })
        QVERIFY(i > 0);
    const QString dazu = QStringLiteral(" – ");
    const QString pp = QStringLiteral("Kunststoffrohr (PP), einwandig");

    // Rohre fuer Ueberdruck bietet die Liste nur, wo das Abgasrohr im
    // Schacht liegt (Luft-Abgas-System, Geraet im Ueberdruck)
    QTest::newRow("Schornsteinabschnitt, Bauart eines Verbindungsstuecks")
        << "kaminofen_edelstahl.zef" << QStringList{ QStringLiteral("SCH0/Bauart=4") } << "wgtSchornstein" << 0
        << "cbBauart" << pp + dazu + QStringLiteral("für Schornsteinabschnitte nicht vorgesehen");
    QTest::newRow("Schornsteinabschnitt im Ueberdruck, Rohr nicht fuer Ueberdruck")
        << "brennwertkessel.zef" << QStringList{ QStringLiteral("SCH0/Bauart=1") } << "wgtSchornstein" << 0
        << "cbBauart" << bauarten->bauart(1).Bezeichnung + dazu + QStringLiteral("für Schornsteinabschnitte nicht vorgesehen");
    // Ohne Bauart (und ohne die eigene Wand einer aelteren Datei) rechnet
    // nichts; die Seite waehlt keine, sie zeigt das Fehlen
    QTest::newRow("Schornsteinabschnitt ohne Bauart")
        << "kaminofen_edelstahl.zef" << QStringList{ QStringLiteral("SCH0/Bauart=0") } << "wgtSchornstein" << 0
        << "cbBauart" << QStringLiteral("Bauart fehlt – bitte eine Bauart wählen");
    QTest::newRow("Verbindungsstueck ohne Bauart")
        << "kaminofen_edelstahl.zef" << QStringList{ QStringLiteral("VS0/Bauart=0"), QStringLiteral("VS0/WdW=0.65") }
        << "wgtVerbSt" << 0 << "cbBauart" << QStringLiteral("Bauart fehlt – bitte eine Bauart wählen");
    QTest::newRow("Verbindungsstueck, Bauart eines Schornsteins")
        << "kaminofen_edelstahl.zef" << QStringList{ QStringLiteral("VS0/Bauart=%1").arg(schornsteinBauart) }
        << "wgtVerbSt" << 0 << "cbBauart"
        << bauarten->bauart(schornsteinBauart).Bezeichnung + dazu + QStringLiteral("für Verbindungsstücke nicht vorgesehen");
    QTest::newRow("Verbindungsstueck, Ringspalt")
        << "kaminofen_edelstahl.zef"
        << QStringList{ QStringLiteral("VS0/Form=4"), QStringLiteral("Projekt/VSGleichStutzen=0") } << "wgtVerbSt" << 0
        << "cbForm"
        << QStringLiteral("Ringspalt – für Verbindungsstücke nicht vorgesehen");
    QTest::newRow("Schornsteinabschnitt, Sonulan")
        << "brennwertkessel.zef" << QStringList{ QStringLiteral("SCH0/Rauhigkeit=10") } << "wgtSchornstein" << 0
        << "cbRauhigkeit" << QStringLiteral("Sonulan Luftkanäle – für Schornsteinabschnitte nicht vorgesehen");
    QTest::newRow("Schornstein allgemein, Bauart 5")
        << "../tests/data/ref_las_nebenliegend_waagerecht_konzentrisch.zef" << QStringList() << "wgtSchAllgemein" << 0
        << "labelBauartFremd"
        << QStringLiteral("Luft-Abgas-System, Anordnung Luft-/Abgasführung senkrecht nebenliegend, waagerecht "
                          "konzentrisch – auf dieser Seite nicht wählbar");
    QTest::newRow("Schornstein allgemein, Einfuehrung")
        << "kaminofen_edelstahl.zef" << QStringList{ QStringLiteral("Schornstein/Eintritt=%1").arg(eintritt) }
        << "wgtSchAllgemein" << 0 << "cbEintritt"
        << widerstaende->widerstand(eintritt).Bezeichnung + dazu + QStringLiteral("als Einführung nicht vorgesehen");
    QTest::newRow("Muendung")
        << "kaminofen_edelstahl.zef"
        << QStringList{ QStringLiteral("Schornstein/MZetaIndex=%1").arg(muendung), QStringLiteral("Schornstein/MZetaBez=") }
        << "wgtSchKopf" << 0 << "cbWider"
        << widerstaende->widerstand(muendung).Bezeichnung + dazu + QStringLiteral("als Mündung nicht vorgesehen");
    QTest::newRow("Einsatzrohr, Baustoff")
        << "einsatzrohr_nlv.zef" << QStringList{ QStringLiteral("SCHER0/Bauart=%1").arg(rohr) } << "wgtEinsatzrohr" << 0
        << "cbBauart"
        << BaustoffKatalog::instanz()->baustoff(rohr).Bezeichnung + dazu + QStringLiteral("als Einsatzrohr nicht vorgesehen");
    QTest::newRow("Einsatzrohr, Daemmung")
        << "einsatzrohr_nlv.zef" << QStringList{ QStringLiteral("SCHER0/Daemmung=%1").arg(daemmung) } << "wgtEinsatzrohr"
        << 0 << "cbDaemmung"
        << BaustoffKatalog::instanz()->baustoff(daemmung).Bezeichnung + dazu + QStringLiteral("als Dämmung nicht vorgesehen");
    QTest::newRow("Nebenluftvorrichtung, Ort hinter dem letzten Abschnitt")
        << "einsatzrohr_nlv.zef" << QStringList{ QStringLiteral("NLV/Pos=3") } << "wgtNlv" << 0 << "cbPosNLV"
        << QStringLiteral("zwischen Abschnitt 3 und 4 Abgasanlage – Abschnitt fehlt");
    QTest::newRow("LAS senkrecht, Bauart eines Verbindungsstuecks")
        << "../tests/data/ref_las_konzentrisch_senkrecht.zef" << QStringList{ QStringLiteral("LASSenkrecht/Bauart=4") }
        << "wgtLASAbschnitt" << 0 << "cbBauart" << pp + dazu + QStringLiteral("für diesen Schacht nicht vorgesehen");
    QTest::newRow("LAS senkrecht, Ringspalt")
        << "../tests/data/ref_las_nebenliegend.zef" << QStringList{ QStringLiteral("LASSenkrecht/Form=4") }
        << "wgtLASAbschnitt" << 0 << "cbForm" << QStringLiteral("Ringspalt – für diesen Schacht nicht vorgesehen");
    QTest::newRow("LAS senkrecht, Zulufteintritt")
        << "../tests/data/ref_las_nebenliegend.zef"
        << QStringList{ QStringLiteral("Schornstein/EintrittLuftIndex=%1").arg(lasEintritt) } << "wgtLASAbschnitt" << 0
        << "comboBoxEintritt"
        << widerstaende->widerstand(lasEintritt).Bezeichnung + dazu + QStringLiteral("für diesen Schacht nicht vorgesehen");
    QTest::newRow("Zuluftleitung, parallele Kanaele")
        << "brennwertkessel.zef" << QStringList{ QStringLiteral("ZLGlobal/Art=2") } << "wgtLuftleitung" << 0
        << "labelArtFremd" << QStringLiteral("Luftleitung aus parallelen Kanälen – auf dieser Seite nicht wählbar");
    QTest::newRow("Zuluftleitung, sieben Kanaele")
        << "brennwertkessel.zef" << QStringList{ QStringLiteral("ZLAbschnitt/AnzahlKanaele=7") } << "wgtLuftleitung" << 0
        << "cbForm" << QStringLiteral("7 X rund – für Luftleitungen nicht vorgesehen");
}

void TestAbgasseiten::wertAusserhalbDerListe()
{
    QFETCH(QString, datei);
    QFETCH(QStringList, werte);
    QFETCH(QString, klasse);
    QFETCH(int, index);
    QFETCH(QString, feld);
    QFETCH(QString, erwartet);
    bool ok = false;
    QString text = leseTextDatei(beispielDatei(datei), &ok);
    QVERIFY(ok);
    for (const QString &w : werte) {
        const int strich = w.indexOf(QLatin1Char('/')), gleich = w.indexOf(QLatin1Char('='));
        QVERIFY2(dateizeileSetzen(text, w.left(strich), w.mid(strich + 1, gleich - strich - 1), w.mid(gleich + 1)),
                 qPrintable(w));
    }
    const QString pfad = umgebung->pfad(QStringLiteral("ausserhalb.zef"));
    QVERIFY(schreibeTextDatei(pfad, text));
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(pfad));
    // wie das Hauptfenster beim Oeffnen: Vorgaben, dann einmal rechnen
    p->vorgabenErgaenzen();
    berechnung13384.berechnen(0);
    const QString vorher = p->alsText();

    std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(klasse, nullptr));
    for (int mal = 0; mal < 2; ++mal) {   // auch ein zweites Zeigen
        // Die Liste meldet die Zusatzzeile nie als gewaehlt (sonst nimmt eine
        // Seite, die auf die Liste hoert, sie fuer eine Wahl des Benutzers)
        auto *liste = seite->findChild<QComboBox *>(feld);
        std::unique_ptr<QSignalSpy> meldungen(liste ? new QSignalSpy(liste, QOverload<int>::of(&QComboBox::currentIndexChanged))
                                                    : nullptr);
        zeige(seite.get(), klasse, index);
        QWidget *w = seite->findChild<QWidget *>(feld);
        QVERIFY2(w && w->isVisibleTo(seite.get()), qPrintable(feld));
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            QCOMPARE(box->currentText(), erwartet);
            for (const QList<QVariant> &m : qAsConst(*meldungen))
                QVERIFY(m.value(0).toInt() != box->currentIndex());
            // markiert: nicht waehlbar, und nur eine solche Zeile
            const auto *m = qobject_cast<QStandardItemModel *>(box->model());
            QVERIFY(m && !m->item(box->currentIndex())->isEnabled());
            QCOMPARE(box->findText(erwartet), box->currentIndex());
            QCOMPARE(box->currentIndex(), box->count() - 1);
        } else {
            auto *hinweis = qobject_cast<QLabel *>(w);
            QVERIFY(hinweis);
            QCOMPARE(hinweis->text(), erwartet);
            // kein Knopf der Gruppe gesetzt
            for (QRadioButton *rb : hinweis->parentWidget()->findChildren<QRadioButton *>())
                QVERIFY2(!rb->isChecked(), qPrintable(rb->objectName()));
        }
        QVERIFY2(p->alsText() == vorher, qPrintable(textUnterschied(vorher, p->alsText())));
    }
    QCOMPARE(dialogeGezeigt, 0);
}

void TestAbgasseiten::beispieleOhneRoteEintraege_data()
{
    // Die mitgelieferten Beispiele und die Vergleichsdateien der
    // Luft-Abgas-Systeme (Brennwertgeraete mit PP-Abgasrohr im Schacht)
    QTest::addColumn<QString>("datei");
    for (const QString &d : QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({QStringLiteral("*.zef")}))
        QTest::newRow(qPrintable(d)) << d;
    for (const QString &d : QDir(QStringLiteral(ZEFROL_TESTDATA_DIR)).entryList({QStringLiteral("ref_las_*.zef")}))
        QTest::newRow(qPrintable(d)) << QStringLiteral("../tests/data/") + d;
}

void TestAbgasseiten::beispieleOhneRoteEintraege()
{
    // Kein Beispiel zeigt auf den Seiten der Abgasanlage einen Wert, den die
    // Liste nicht anbietet (rote Zusatzzeile oder roter Hinweis); die
    // Vergleichsdateien nicht auf den Seiten ihrer Abschnitte (die Bauart 5
    // des Schornsteins hat mit Absicht keinen Knopf)
    QFETCH(QString, datei);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(datei)));
    p->vorgabenErgaenzen();
    berechnung13384.berechnen(0);
    QList<QPair<QString, int>> seiten;
    const bool beispiel = !datei.contains(QLatin1Char('/'));
    if (beispiel)
        seiten = {{QStringLiteral("wgtSchAllgemein"), 0}, {QStringLiteral("wgtSchKopf"), 0}};
    for (int i = 0; i < p->anzVSAbsch; ++i)
        seiten.append({QStringLiteral("wgtVerbSt"), i});
    for (int i = 0; i < p->anzSchAbsch; ++i)
        seiten.append({QStringLiteral("wgtSchornstein"), i});
    const int bauart = p->schornstein.Bauart;
    if (bauart == 1)
        seiten.append({QStringLiteral("wgtEinsatzrohr"), 0});
    if (Schornstein::istLuftAbgasSystem(bauart))
        seiten.append({QStringLiteral("wgtLASAbschnitt"), 0});
    if (bauart == 3 || bauart == 5)
        seiten.append({QStringLiteral("wgtLASAbschnitt"), 1});
    if (beispiel && p->vorhandenNLV > 0)
        seiten.append({QStringLiteral("wgtNlv"), 0});
    for (const auto &[klasse, index] : qAsConst(seiten)) {
        std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(klasse, nullptr));
        zeige(seite.get(), klasse, index);
        const QString wo = klasse + QLatin1Char(' ') + QString::number(index + 1) + QStringLiteral(": ");
        for (QComboBox *box : seite->findChildren<QComboBox *>())
            QVERIFY2(!Katalogmodell::hatZusatz(box), qPrintable(wo + box->objectName() + QStringLiteral(" = ") + box->currentText()));
        for (QLabel *l : seite->findChildren<QLabel *>())
            QVERIFY2(!l->isVisibleTo(seite.get()) || l->text().isEmpty() || !l->styleSheet().contains(QLatin1String("red")),
                     qPrintable(wo + l->objectName() + QStringLiteral(" = ") + l->text()));
    }
}

void TestAbgasseiten::beiwerteWieDieRechnung_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("feld");
    // Vorher zeigten die Seiten bis zur ersten Rechnung den gespeicherten
    // Wert: 0 m²K/W statt 0,01 (PP) bzw. 0,12 (Keramik und Mineralfaser),
    // 0 m im beluefteten Aufstellraum statt 8 m
    QTest::newRow("Verbindungsstueck aus PP, Waermedurchlasswiderstand")
        << "brennwertkessel.zef" << "wgtVerbSt" << 0 << "tlWdW";
    QTest::newRow("Zuluftschacht aus Schichten, Waermedurchlasswiderstand")
        << "gasgeraet_las.zef" << "wgtLASAbschnitt" << 0 << "tlWdW";
    QTest::newRow("Schornsteinabschnitt, Laenge im beluefteten Aufstellraum")
        << "offener_kamin.zef" << "wgtSchornstein" << 0 << "csbAntA";
    QTest::newRow("Einfuehrung unter Winkel, Widerstandsbeiwert")
        << "kaminofen_edelstahl.zef" << "wgtSchAllgemein" << 0 << "csbEintrittZeta";
}

// Ein Projekt, wie es eingegeben ist, noch nicht gerechnet: jede Seite zeigt
// den Wert, mit dem die Rechnung dann rechnet (auf die gezeigten Stellen),
// und das Zeigen aendert das Projekt nicht.
void TestAbgasseiten::beiwerteWieDieRechnung()
{
    QFETCH(QString, datei);
    QFETCH(QString, klasse);
    QFETCH(int, index);
    QFETCH(QString, feld);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(datei)));
    p->vorgabenErgaenzen();
    const QString vorher = p->alsText();
    std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(klasse, nullptr));
    zeige(seite.get(), klasse, index);
    QWidget *w = seite->findChild<QWidget *>(feld);
    QVERIFY2(w && w->isVisibleTo(seite.get()), qPrintable(feld));
    double gezeigt = 0.0, stellen = 1e-9;
    if (auto *f = qobject_cast<combospinWgt *>(w)) {
        gezeigt = f->wert();
    } else {
        bool zahl = false;
        gezeigt = qobject_cast<QLabel *>(w)->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&zahl);
        QVERIFY2(zahl, qPrintable(qobject_cast<QLabel *>(w)->text()));
        stellen = 0.0005;   // drei Nachkommastellen
    }
    QVERIFY2(p->alsText() == vorher, qPrintable(textUnterschied(vorher, p->alsText())));

    QVERIFY(berechnung13384.berechnen(0));
    double gerechnet = 0.0;
    if (feld == QLatin1String("csbEintrittZeta"))
        gerechnet = p->schornstein.EintrittZeta;
    else if (feld == QLatin1String("csbAntA"))
        gerechnet = p->schAbschnitte[index].anteilAufstellraum;
    else if (klasse == QLatin1String("wgtLASAbschnitt"))
        gerechnet = p->lasSenkrecht.WdW;
    else
        gerechnet = p->vsAbschnitte[index].WdW;
    QVERIFY(gerechnet > 0.0);
    QVERIFY2(std::abs(gezeigt - gerechnet) <= stellen, qPrintable(QStringLiteral("gezeigt %1, gerechnet %2").arg(gezeigt).arg(gerechnet)));
}

void TestAbgasseiten::laengeGehtInDenDatensatz()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    berechnung13384.berechnen(0);   // wie das Hauptfenster nach dem Oeffnen
    const QString gespeichert = p->alsText();
    wgtVerbSt seite;
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    QVERIFY(!p->istGeaendert(gespeichert));
    seite.pWgtLeitung->csbLaenge->changeWert(2.35);
    QCOMPARE(p->vsAbschnitte[0].Laenge, 2.35);
    QVERIFY(p->istGeaendert(gespeichert));
}

void TestAbgasseiten::anteileGleichenSichAus()
{
    // Neuer Abschnitt, Laenge 2 m: 0,5 m im Freien -> 1,5 m warm; 3 m im
    // Freien wird auf die Laenge gekappt (Rechnung von Hand).
    Projekt *p = Projekt::instanz();
    wgtVerbSt seite;
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    wgtLeitung *e = seite.pWgtLeitung;
    e->csbLaenge->changeWert(2.0);
    e->csbAntF->changeWert(0.5);
    const VSAbschnitt &a = p->vsAbschnitte[0];
    QCOMPARE(a.AnteileFrei, 0.5);
    QCOMPARE(a.AnteileWarm, 1.5);
    QCOMPARE(a.AnteileKalt, 0.0);
    e->csbAntF->changeWert(3.0);
    QCOMPARE(a.AnteileFrei, 2.0);
    QCOMPARE(a.AnteileKalt, 0.0);
    QCOMPARE(a.AnteileWarm, 0.0);
    QCOMPARE(e->csbAntF->wert(), 2.0);
}

void TestAbgasseiten::anteileInProzent()
{
    Projekt *p = Projekt::instanz();
    wgtVerbSt seite;
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    wgtLeitung *e = seite.pWgtLeitung;
    const VSAbschnitt &a = p->vsAbschnitte[0];
    e->csbLaenge->changeWert(2.0);
    e->csbAntF->changeWert(1.0);   // 1 m frei, 1 m warm
    emit e->csbAntF->FKeySignal(Qt::Key_F6);
    QVERIFY(a.AnteileProzent);
    QCOMPARE(a.AnteileFrei, 50.0);
    QCOMPARE(a.AnteileWarm, 50.0);
    QCOMPARE(e->tlAntF->text(), QStringLiteral("Mantelfläche im ..."));
    // 70 % kalt bei 50 % frei: frei wird 30 %, warm 0 %
    e->csbAntK->changeWert(70.0);
    QCOMPARE(a.AnteileFrei, 30.0);
    QCOMPARE(a.AnteileKalt, 70.0);
    QCOMPARE(a.AnteileWarm, 0.0);
    // frei 30, kalt 40, warm 20 -> 10 % im belueftenen Aufstellraum
    e->csbAntK->changeWert(40.0);
    e->csbAntW->changeWert(20.0);
    QCOMPARE(a.anteilAufstellraum, 10.0);
    // warm 50 statt 20: Aufstellraum 0, frei auf 10 % gekappt
    e->csbAntW->changeWert(50.0);
    QCOMPARE(a.anteilAufstellraum, 0.0);
    QCOMPARE(a.AnteileFrei, 10.0);
    // zurueck in Meter: mal Laenge
    emit e->csbAntF->FKeySignal(Qt::Key_F6);
    QVERIFY(!a.AnteileProzent);
    QCOMPARE(a.AnteileFrei, 0.2);
    QCOMPARE(a.AnteileWarm, 1.0);
}

void TestAbgasseiten::hoeheHebtLaenge()
{
    Projekt *p = Projekt::instanz();
    wgtSchornstein seite;
    zeige(&seite, QStringLiteral("wgtSchornstein"));
    wgtLeitung *e = seite.pWgtLeitung;
    const SchAbschnitt &a = p->schAbschnitte[0];
    e->csbLaenge->changeWert(6.0);
    QCOMPARE(a.Hoehe, 6.0);   // Hoehe folgt der Laenge, solange beide gleich sind
    e->csbHoehe->changeWert(5.0);
    e->csbLaenge->changeWert(7.0);
    QCOMPARE(a.Hoehe, 5.0);
    e->csbHoehe->changeWert(8.0);   // nie hoeher als lang
    QCOMPARE(a.Laenge, 8.0);
    QCOMPARE(e->csbLaenge->wert(), 8.0);
    // eine negative Laenge laesst das Feld nicht zu
    e->csbLaenge->textFeld()->setFocus();
    e->csbLaenge->textFeld()->selectAll();
    QTest::keyClicks(e->csbLaenge->textFeld(), QStringLiteral("-3"));
    QTest::keyClick(e->csbLaenge->textFeld(), Qt::Key_Return);
    QVERIFY(a.Laenge >= 0.0);
    QVERIFY(a.Hoehe >= 0.0);
}

void TestAbgasseiten::stutzenformenImAbschnitt_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("abschnittForm");
    QTest::addColumn<double>("seite1");
    // Formen 0-3 wie der Stutzen; Ringspalt, Dreieck, Trapez rund mit gleicher Flaeche
    QTest::newRow("rechteckig") << 2 << 0.2 << 0.1 << 2 << 0.2;
    QTest::newRow("Ringspalt") << 4 << 0.1 << 0.2 << 0 << std::sqrt(0.2 * 0.2 - 0.1 * 0.1);
    QTest::newRow("Dreieck") << 5 << 0.2 << 0.2 << 0 << -1.0;
    QTest::newRow("Trapez") << 6 << 0.2 << 0.1 << 0 << -1.0;
}

void TestAbgasseiten::stutzenformenImAbschnitt()
{
    QFETCH(int, form);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, abschnittForm);
    QFETCH(double, seite1);
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypDatenbank;
    p->feuerstaette.StutzenForm = form;
    p->feuerstaette.StutzenAbm1 = a;
    p->feuerstaette.StutzenAbm2 = b;
    p->VSGleichStutzen = true;
    wgtVerbSt seite;
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    const VSAbschnitt &v = p->vsAbschnitte[0];
    QCOMPARE(v.Form, abschnittForm);
    QVERIFY(seite.pWgtLeitung->cbForm->currentIndex() >= 0);
    QCOMPARE(seite.pWgtLeitung->cbForm->currentIndex(), abschnittForm);
    if (seite1 > 0.0)
        QVERIFY(std::fabs(v.Seite1 - seite1) < 1e-9);
    else
        QVERIFY(v.Seite1 > 0.0);
    QVERIFY(!seite.pWgtLeitung->cbForm->isEnabled());
}

void TestAbgasseiten::gruppenkoepfeGesperrt()
{
    wgtSchAllgemein seite;
    auto *m = qobject_cast<QStandardItemModel *>(seite.cbEintritt->model());
    QVERIFY(m);
    QVERIFY(m->rowCount() > 1);
    bool kopf = false;
    for (int i = 0; i < m->rowCount(); ++i) {
        const QStandardItem *it = m->item(i);
        if (!(it->flags() & Qt::ItemIsEnabled)) {
            kopf = true;
            QCOMPARE(it->foreground().color(), QColor(Qt::red));
        } else {
            QVERIFY2(!it->icon().isNull(), qPrintable(it->text()));   // Bild aus dem Bilderordner
        }
    }
    Q_UNUSED(kopf);
    wgtSchKopf kopfSeite;
    auto *mk = qobject_cast<QStandardItemModel *>(kopfSeite.cbWider->model());
    QVERIFY(mk);
    int gesperrt = 0;
    for (int i = 0; i < mk->rowCount(); ++i)
        gesperrt += (mk->item(i)->flags() & Qt::ItemIsEnabled) ? 0 : 1;
    QVERIFY(gesperrt > 0);
}

void TestAbgasseiten::hosenstueckUndAbschnitte()
{
    Projekt *p = Projekt::instanz();
    wgtVerbSt seite;
    QSignalSpy konzeption(&seite, &wgtVerbSt::signalKonzeptionAenderung);
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    auto hatHose = [p] {
        for (const Widerstand &w : p->vsAbschnitte[0].einzelWiderstaende)
            if (w.Index == 541)
                return true;
        return false;
    };
    seite.radioButtonHosenVorhanden->click();
    QVERIFY(p->vorhandenHosen);
    QCOMPARE(p->anzVSAbsch, 2);
    QVERIFY(hatHose());
    QVERIFY(konzeption.contains(QVariantList{ QStringLiteral("BildUpdate") }));
    QVERIFY(seite.widgetHosenWinkel->isVisible());

    // Winkel 90 Grad ersetzt den Widerstand
    seite.comboBoxHosenWinkel->setCurrentIndex(4);
    emit seite.comboBoxHosenWinkel->activated(4);
    int anzahl = 0;
    for (const Widerstand &w : p->vsAbschnitte[0].einzelWiderstaende)
        if (w.Index == 541) {
            ++anzahl;
            QCOMPARE(w.Wert, 1.4);
        }
    QCOMPARE(anzahl, 1);

    // Drei Abschnitte; Entfernen fragt erst, "Nein" laesst alles stehen
    seite.cbVSAbsch->setCurrentIndex(3);
    QCOMPARE(p->anzVSAbsch, 3);
    frageAntwort = false;
    seite.radioButtonHosenNichtVorhanden->click();
    QCOMPARE(fragen, 1);
    QVERIFY(p->vorhandenHosen);
    QCOMPARE(p->anzVSAbsch, 3);
    QVERIFY(seite.radioButtonHosenVorhanden->isChecked());
    frageAntwort = true;
    seite.radioButtonHosenNichtVorhanden->click();
    QVERIFY(!p->vorhandenHosen);
    QCOMPARE(p->anzVSAbsch, 1);
    QVERIFY(!hatHose());

    // Abschnitt 2 zeigen: die Auswahl verschwindet; Abschnitt 1 wieder ohne "AnzahlVSAbsch"
    seite.cbVSAbsch->setCurrentIndex(2);
    seite.setAbschnitt(1);
    QVERIFY(seite.groupBoxAuswahl->isHidden());
    konzeption.clear();
    seite.setAbschnitt(0);
    QVERIFY(!seite.groupBoxAuswahl->isHidden());
    QVERIFY(!konzeption.contains(QVariantList{ QStringLiteral("AnzahlVSAbsch") }));
}

void TestAbgasseiten::hosenstueckWenigerAbschnitte_data()
{
    QTest::addColumn<int>("vorher");     // Abschnitte mit Hosenstueck
    QTest::addColumn<QString>("wahl");   // "nicht vorhanden" oder neue Zahl
    QTest::addColumn<int>("nachher");
    QTest::newRow("2, nicht vorhanden") << 2 << "nicht vorhanden" << 0;
    QTest::newRow("3, nicht vorhanden") << 3 << "nicht vorhanden" << 0;
    QTest::newRow("2, ein Abschnitt") << 2 << "1" << 1;
    QTest::newRow("4, ein Abschnitt") << 4 << "1" << 1;
}

// Weniger als zwei Abschnitte nimmt das Hosenstueck weg; die gewaehlte Zahl
// bleibt, und die Auswahl zeigt, was im Projekt steht.
void TestAbgasseiten::hosenstueckWenigerAbschnitte()
{
    QFETCH(int, vorher);
    QFETCH(QString, wahl);
    QFETCH(int, nachher);
    Projekt *p = Projekt::instanz();
    wgtVerbSt seite;
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    seite.radioButtonHosenVorhanden->click();
    seite.cbVSAbsch->setCurrentIndex(vorher);
    QVERIFY(p->vorhandenHosen);
    QCOMPARE(p->anzVSAbsch, vorher);

    if (wahl == QLatin1String("nicht vorhanden"))
        seite.radioButtonNichtVorhanden->click();
    else
        seite.cbVSAbsch->setCurrentIndex(wahl.toInt());
    QCOMPARE(p->anzVSAbsch, nachher);
    QVERIFY(!p->vorhandenHosen);
    for (const Widerstand &w : p->vsAbschnitte[0].einzelWiderstaende)
        QVERIFY(w.Index != 541);
    QCOMPARE(seite.radioButtonVorhanden->isChecked(), nachher > 0);
    QCOMPARE(seite.radioButtonNichtVorhanden->isChecked(), nachher == 0);
    QCOMPARE(seite.cbVSAbsch->isVisible(), nachher > 0);
    QCOMPARE(seite.cbVSAbsch->currentIndex(), nachher);
    QVERIFY(seite.radioButtonHosenNichtVorhanden->isChecked());

    // "vorhanden" bringt das Verbindungsstueck mit einem Abschnitt zurueck
    if (nachher == 0) {
        seite.radioButtonVorhanden->click();
        QCOMPARE(p->anzVSAbsch, 1);
        QVERIFY(seite.cbVSAbsch->isVisible());
        QVERIFY(seite.pWgtLeitung->isVisible());
    }
}

void TestAbgasseiten::nlvImVerbindungsstueck()
{
    Projekt *p = Projekt::instanz();
    p->anzVSAbsch = 4;
    wgtVerbSt seite;
    QSignalSpy konzeption(&seite, &wgtVerbSt::signalKonzeptionAenderung);
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    seite.radioButtonNLVVorhanden->click();
    QCOMPARE(p->vorhandenNLV, 1);
    QVERIFY(p->nebenluftvorrichtung.Vorhanden);
    QCOMPARE(konzeption.count(), 1);
    seite.radioButtonNLVVorhanden->click();   // schon da: nichts
    QCOMPARE(konzeption.count(), 1);
    p->nebenluftvorrichtung.Pos = 3;
    seite.cbVSAbsch->setCurrentIndex(2);
    QCOMPARE(p->nebenluftvorrichtung.Pos, 0);
    QVERIFY(konzeption.contains(QVariantList{ QStringLiteral("NLV") }));
    seite.radioButtonNichtVorhanden->click();
    QCOMPARE(p->anzVSAbsch, 0);
    QCOMPARE(p->vorhandenNLV, 0);
    QVERIFY(!p->nebenluftvorrichtung.Vorhanden);
}

void TestAbgasseiten::verbindungsstueckStatus()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    wgtVerbSt seite;
    QSignalSpy status(&seite, &wgtVerbSt::statusChanged);
    zeige(&seite, QStringLiteral("wgtVerbSt"));
    seiteVerlassen(&seite);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0), (QVariantList{ 3, 1 }));
    p->vsAbschnitte[0].Seite1 = 0.0;
    seiteVerlassen(&seite);
    QCOMPARE(status.at(1), (QVariantList{ 3, 0 }));
    p->anzVSAbsch = 0;
    seiteVerlassen(&seite);
    QCOMPARE(status.at(2), (QVariantList{ 3, -1 }));
}

void TestAbgasseiten::schornsteinLageUndAbschnitte()
{
    Projekt *p = Projekt::instanz();
    p->anzSchAbsch = 4;
    p->schornstein.Lage = 1;
    p->schAbschnitte[0].AnteileFrei = 30.0;
    p->schAbschnitte[0].AnteileWarm = 70.0;
    p->schAbschnitte[0].AnteileProzent = true;
    wgtSchAllgemein seite;
    QSignalSpy konzeption(&seite, &wgtSchAllgemein::signalKonzeptionAenderung);
    zeige(&seite, QStringLiteral("wgtSchAllgemein"));
    QVERIFY(seite.cbKontakt->isVisible());
    seite.cbLage->setCurrentIndex(0);
    emit seite.cbLage->activated(0);
    QCOMPARE(p->schornstein.Lage, 0);
    QCOMPARE(p->schAbschnitte[0].AnteileFrei, 0.0);
    QCOMPARE(p->schAbschnitte[0].AnteileWarm, 0.0);
    QVERIFY(!p->schAbschnitte[0].AnteileProzent);
    QVERIFY(!seite.cbKontakt->isVisible());

    // Nebenluftvorrichtung im Schornstein an Abschnitt 4; zwei Abschnitte -> an den ersten
    seite.radioButtonNLVVorhanden->click();
    QCOMPARE(p->vorhandenNLV, 2);
    p->nebenluftvorrichtung.Pos = 3;
    konzeption.clear();
    seite.cbSchAbsch->setCurrentIndex(1);
    emit seite.cbSchAbsch->activated(1);
    QCOMPARE(p->anzSchAbsch, 2);
    QCOMPARE(p->nebenluftvorrichtung.Pos, 0);
    QCOMPARE(konzeption.count(), 2);   // AnzahlSchAbsch, NLV

    // Einfuehrung ohne Winkel: Winkelfeld weg, Katalogwert
    int zeile = -1;
    auto *m = seite.cbEintritt->model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toString().startsWith(QStringLiteral("Einführung senkrecht von unten")))
            zeile = i;
    QVERIFY(zeile >= 0);
    seite.cbEintritt->setCurrentIndex(zeile);
    emit seite.cbEintritt->activated(zeile);
    QCOMPARE(p->schornstein.Eintritt, 42);
    QVERIFY(seite.csbEintritt->isHidden());

    // LAS-Art meldet die Kategorie Verbrennungsluft zurueck
    QSignalSpy status(&seite, &wgtSchAllgemein::statusChanged);
    seite.rbLAS1->click();
    QCOMPARE(p->schornstein.Bauart, 2);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0), (QVariantList{ 6, -1 }));
}

void TestAbgasseiten::schornsteinStatusBeimVerlassen()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    wgtSchornstein seite;
    QSignalSpy status(&seite, &wgtSchornstein::statusChanged);
    zeige(&seite, QStringLiteral("wgtSchornstein"));
    seiteVerlassen(&seite);
    QCOMPARE(status.last(), (QVariantList{ 4, 1 }));
    p->schAbschnitte[0].Hoehe = 0.0;   // wirksame Hoehe fehlt
    seiteVerlassen(&seite);
    QCOMPARE(status.last(), (QVariantList{ 4, 0 }));
}

// Die aufgeklappte Bauartliste eines Schornsteinabschnitts zeigt lange
// Bauarten ganz, nicht mit "..." in der Mitte.
void TestAbgasseiten::bauartListeUngekuerzt()
{
    wgtSchornstein seite;
    zeige(&seite, QStringLiteral("wgtSchornstein"));
    QComboBox *liste = seite.pWgtLeitung->cbBauart;
    const int zeile = liste->findText(QStringLiteral("zweischalig"), Qt::MatchContains);
    QVERIFY(zeile >= 0);
    const QString text = liste->itemText(zeile);
    QVERIFY2(text.startsWith(QStringLiteral("Leichtbetonschornstein")), qPrintable(text));
    QAbstractItemView *v = liste->view();
    QCOMPARE(v->textElideMode(), Qt::ElideNone);
    QVERIFY2(v->minimumWidth() >= v->fontMetrics().horizontalAdvance(text),
             qPrintable(QStringLiteral("%1 < %2").arg(v->minimumWidth()).arg(v->fontMetrics().horizontalAdvance(text))));
}

void TestAbgasseiten::muendungLageUndWinddruck()
{
    Projekt *p = Projekt::instanz();
    Schornstein &s = p->schornstein;
    s.MLage1 = s.MLage2 = s.MLage3 = false;
    s.MUmgebung1 = s.MUmgebung2 = s.MUmgebung3 = false;
    wgtSchKopf seite;
    zeige(&seite, QStringLiteral("wgtSchKopf"));
    QVERIFY(!s.istWinddruck1);
    QVERIFY(seite.chbLage2->isHidden());
    QVERIFY(!seite.pmlLage->pixmap(Qt::ReturnByValue).isNull());   // muendung1.png
    seite.chbLage1->setChecked(true);
    seite.chbLage2->setChecked(true);
    seite.chbLage3->setChecked(true);
    QVERIFY(s.MLage1 && s.MLage2 && s.MLage3);
    QVERIFY(s.istWinddruck1);
    QVERIFY(seite.chbLage4->isHidden());
    QVERIFY(seite.widgetWinddruck->isVisible());
    QCOMPARE(seite.tlAufsatz->text(), QStringLiteral("Winddruck wird mit 25 Pa berücksichtigt"));
    seite.cbRegion->setCurrentIndex(1);
    emit seite.cbRegion->activated(1);
    QCOMPARE(s.PL, 40.0);
    QCOMPARE(seite.tlAufsatz->text(), QStringLiteral("Winddruck wird mit 40 Pa berücksichtigt"));
    // Windkat-Aufsatz: kein Winddruck
    int windkat = -1;
    for (int i = 0; i < seite.cbWider->count(); ++i)
        if (seite.cbWider->itemText(i).startsWith(QStringLiteral("Windkat")))
            windkat = i;
    QVERIFY(windkat >= 0);
    seite.cbWider->setCurrentIndex(windkat);
    emit seite.cbWider->activated(windkat);
    QCOMPARE(s.MZetaIndex, 101);
    QVERIFY(s.Aufsatz);
    QCOMPARE(s.PL, 0.0);
    QCOMPARE(seite.tlAufsatz->text(), QStringLiteral("Winddruck wird nicht berücksichtigt (Windkat)"));
    QVERIFY(seite.tlTip->isHidden());
    // Hindernisse ja, ja, nein: Bild 3, kein Winddruck aus der Umgebung
    seite.chbUmgebung1->setChecked(true);
    seite.chbUmgebung2->setChecked(true);
    QVERIFY(!s.istWinddruck2);
    seite.chbUmgebung3->setChecked(true);
    QVERIFY(s.istWinddruck2);
}

// Gespeichert "Winddruck zaehlt", die Antworten sagen nein (nur Frage 3
// mit Ja): die Seite laesst das Merkmal stehen und nennt den Widerspruch
// wie die Rechnung; erst eine Antwort des Benutzers setzt es neu.
void TestAbgasseiten::muendungWiderspruch()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(testDaten(QStringLiteral("winddruck_widerspruch.zef"))));
    Schornstein &s = p->schornstein;
    wgtSchKopf seite;
    zeige(&seite, QStringLiteral("wgtSchKopf"));
    QVERIFY(s.istWinddruck1);
    QVERIFY(seite.widgetWinddruck->isVisible());
    // mit den Beschriftungen, die der Benutzer sieht, nicht mit Schluesseln der Datei
    QVERIFY2(seite.tlAufsatz->text().contains(QStringLiteral("»Winddruck wegen der Lage zum Dach« (ja)"))
                 && seite.tlAufsatz->text().contains(QStringLiteral("»Höhe über First (h) weniger als 0,4 m«: nein"))
                 && !seite.tlAufsatz->text().contains(QStringLiteral("istWinddruck1")),
             qPrintable(seite.tlAufsatz->text()));
    QVERIFY(!seite.tlAufsatz->text().contains(QStringLiteral("Pa")));
    // Frage 1 mit Ja, Frage 2 bleibt Nein: kein Winddruck, kein Widerspruch
    seite.chbLage1->setChecked(true);
    QVERIFY(!s.istWinddruck1);
    QCOMPARE(s.widersprueche(), QString());
    QVERIFY(seite.widgetWinddruck->isHidden());
}

void TestAbgasseiten::muendungEigenerWiderstand()
{
    Projekt *p = Projekt::instanz();
    Schornstein &s = p->schornstein;
    wgtSchKopf seite;
    zeige(&seite, QStringLiteral("wgtSchKopf"));
    int eigene = -1;
    for (int i = 0; i < seite.cbWider->count(); ++i)
        if (seite.cbWider->itemText(i) == QStringLiteral("Eigener Widerstand"))
            eigene = i;
    QVERIFY(eigene >= 0);
    seite.cbWider->setCurrentIndex(eigene);
    emit seite.cbWider->activated(eigene);
    QCOMPARE(s.MZetaIndex, 1000);
    QCOMPARE(s.MZetaWert, 0.0);
    QVERIFY(seite.csbZeta->isEnabled());
    seite.csbZeta->changeWert(0.8);
    seite.cbWider->lineEdit()->setText(QStringLiteral("Meine Haube"));
    QCOMPARE(s.MZetaWert, 0.8);
    QCOMPARE(s.MZetaBez, QStringLiteral("Meine Haube"));
    // noch einmal gewaehlt: Name und Wert bleiben
    emit seite.cbWider->activated(eigene);
    QCOMPARE(s.MZetaWert, 0.8);
    QCOMPARE(s.MZetaBez, QStringLiteral("Meine Haube"));
}

void TestAbgasseiten::muendungBenutzerwertSperren()
{
    // Laenge der Kopfdaemmung: ein Klick auf die Beschriftung gibt den Wert
    // zur Eingabe frei, ein zweiter laesst ihn wieder berechnen.
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    Schornstein &s = p->schornstein;
    s.DaemmungArt = 1;
    s.Daemmschichten = QStringLiteral("Mineralfaser (allgemein):40:185;");
    s.DaemmungLaengeUser = false;
    wgtSchKopf seite;
    zeige(&seite, QStringLiteral("wgtSchKopf"));
    QVERIFY(seite.frameDaemmung->isVisible());
    QVERIFY(!seite.csbLaenge->isEnabled());
    QTest::mouseClick(seite.tlLaenge, Qt::LeftButton);
    QVERIFY(s.DaemmungLaengeUser);
    QVERIFY(seite.csbLaenge->isEnabled());
    seite.csbLaenge->changeWert(1.4);
    QCOMPARE(s.DaemmungLaenge, 1.4);
    QTest::mouseClick(seite.tlLaenge, Qt::LeftButton);
    QVERIFY(!s.DaemmungLaengeUser);
    QVERIFY(!seite.csbLaenge->isEnabled());
    QCOMPARE(seite.csbLaenge->wert(), s.DaemmungLaenge);   // wieder der berechnete Wert
    // Das Flag bleibt ueber das Speichern erhalten.
    QTest::mouseClick(seite.tlTur, Qt::LeftButton);
    QVERIFY(s.turUser);
    QVERIFY(p->alsText().contains(QStringLiteral("turUser=1")));
}

void TestAbgasseiten::muendungAbleitbedingungen()
{
    // Knopf nur bei festen Brennstoffen; er oeffnet den Dialog der
    // Ableitbedingungen, dessen Druckwunsch die Seite weitergibt.
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("gasgeraet_las.zef"))));
    {
        wgtSchKopf seite;
        zeige(&seite, QStringLiteral("wgtSchKopf"));
        QVERIFY(seite.pbBimschv->isHidden());
    }
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    wgtSchKopf seite;
    zeige(&seite, QStringLiteral("wgtSchKopf"));
    QVERIFY(seite.pbBimschv->isVisible());
    QSignalSpy druck(&seite, &wgtSchKopf::druckBimschv);
    SeitenDialog::ausfuehren = [](QDialog *d) {
        ++dialogeGezeigt;
        auto *vdi = qobject_cast<dlgVDIBlatt4 *>(d);
        if (!vdi || vdi->parent())
            return -1;
        emit vdi->druckBimschv();
        return 0;
    };
    const QString vorher = p->alsText();
    QTest::mouseClick(seite.pbBimschv, Qt::LeftButton);
    SeitenDialog::ausfuehren = dialogAbbrechen;
    QCOMPARE(dialogeGezeigt, 1);
    QCOMPARE(druck.count(), 1);
    QCOMPARE(p->alsText(), vorher);   // abgebrochen: Projekt unveraendert
}

void TestAbgasseiten::nlvEmpfehlung_data()
{
    QTest::addColumn<double>("seite");
    QTest::addColumn<double>("wdw");
    QTest::addColumn<QString>("gruppe");
    // quadratische Querschnitte: Flaeche = Seite²
    QTest::newRow("0,035 m², 0,5") << std::sqrt(0.035) << 0.5 << "Gruppe 4";
    QTest::newRow("0,035 m², 0,17") << std::sqrt(0.035) << 0.17 << "Gruppe 3";
    QTest::newRow("0,010 m², 0,1") << 0.1 << 0.1 << "Gruppe 1";
    QTest::newRow("0,06 m², 0,5") << std::sqrt(0.06) << 0.5 << "Gruppe 6";
}

void TestAbgasseiten::nlvEmpfehlung()
{
    QFETCH(double, seite);
    QFETCH(double, wdw);
    QFETCH(QString, gruppe);
    Projekt *p = Projekt::instanz();
    p->vorhandenNLV = 1;
    p->nebenluftvorrichtung.Vorhanden = true;
    p->VSGleichStutzen = false;   // der Abschnitt hat seinen eigenen Querschnitt
    VSAbschnitt &v = p->vsAbschnitte[0];
    v.Form = 1;
    v.Seite1 = seite;
    v.WdW = wdw;
    wgtNlv nlv;
    QSignalSpy pos(&nlv, &wgtNlv::posChanged);
    zeige(&nlv, QStringLiteral("wgtNlv"));
    QCOMPARE(nlv.tlEmpfGruppe->text(), gruppe);
    QCOMPARE(nlv.cbPosNLV->count(), 1);
    QCOMPARE(nlv.cbPosNLV->itemText(0), QStringLiteral("hinter Feuerstätte"));
    QCOMPARE(pos.count(), 1);
}

void TestAbgasseiten::nlvOrteImSchornstein()
{
    Projekt *p = Projekt::instanz();
    p->vorhandenNLV = 2;
    p->anzSchAbsch = 3;
    Nebenluftvorrichtung &n = p->nebenluftvorrichtung;
    n.Vorhanden = true;
    wgtNlv nlv;
    zeige(&nlv, QStringLiteral("wgtNlv"));
    QCOMPARE(nlv.cbPosNLV->count(), 4);
    nlv.cbPosNLV->setCurrentIndex(1);
    emit nlv.cbPosNLV->activated(1);
    QCOMPARE(n.Pos, 0);
    QVERIFY(!n.Unterhalb);
    nlv.cbPosNLV->setCurrentIndex(3);
    emit nlv.cbPosNLV->activated(3);
    QCOMPARE(n.Pos, 2);
    // Gruppe 5 von Hand bleibt beim Ortswechsel; die empfohlene folgt wieder
    nlv.cbGruppe->setCurrentIndex(4);
    emit nlv.cbGruppe->activated(4);
    QCOMPARE(nlv.kennlNLV->gruppeIndex(), 4);   // die Kennlinie zeigt die gewaehlte Gruppe
    QCOMPARE(nlv.tla1->text(), QStringLiteral("74"));
    QVERIFY(!n.GruppeSetzen);
    emit nlv.cbPosNLV->activated(0);
    QCOMPARE(n.Gruppe, 4);
    emit nlv.cbGruppe->activated(5);
    QCOMPARE(nlv.tla1->text(), QStringLiteral("48"));
    QCOMPARE(nlv.tla2->text(), QStringLiteral("1260"));
    // weniger Abschnitte (eine Datei): der gespeicherte Ort bleibt, genannt
    // und markiert, bis der Anwender einen anderen waehlt
    n.Pos = 3;
    n.Unterhalb = true;
    p->anzSchAbsch = 2;
    nlv.showDaten();
    QCOMPARE(n.Pos, 3);
    QCOMPARE(nlv.cbPosNLV->currentText(), QStringLiteral("zwischen Abschnitt 3 und 4 Abgasanlage – Abschnitt fehlt"));
    nlv.cbPosNLV->setCurrentIndex(0);
    emit nlv.cbPosNLV->activated(0);
    QCOMPARE(n.Pos, 0);
    QVERIFY(n.Unterhalb);
    // Temperatur der Nebenluft
    nlv.csbTempNL->changeWert(20.0);
    QCOMPARE(n.tNL, 20.0);
}

void TestAbgasseiten::seitenZeigenWasGerechnetWird_data()
{
    // Widerstand der Einfuehrung unter Winkel und empfohlene Gruppe der
    // Nebenluftvorrichtung: die Seite zeigt, womit die Rechnung rechnet.
    // Beim Schornstein mit Einsatzrohr stroemt das Abgas im Rohr, nicht im
    // Schacht (einsatzrohr_nlv: Schacht 20 x 20 cm ergaebe 7,67 und
    // Gruppe 5, das Rohr mit 13 cm rechnet 1,2 und Gruppe 1).
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("winkel");
    QTest::newRow("Einsatzrohr, 90°") << "einsatzrohr_nlv.zef" << 90.0;
    QTest::newRow("Einsatzrohr, 45°") << "einsatzrohr_nlv.zef" << 45.0;
    QTest::newRow("Einsatzrohr, hinterlueftet") << "../tests/data/ref_hinterlueftung_gleichstrom.zef" << 60.0;
    QTest::newRow("Nebenluft im Verbindungsstueck") << "../tests/data/ref_nlv_verbindungsstueck.zef" << 90.0;
    QTest::newRow("ohne Einsatzrohr") << "kaminofen_edelstahl.zef" << 60.0;
}

void TestAbgasseiten::seitenZeigenWasGerechnetWird()
{
    QFETCH(QString, datei);
    QFETCH(double, winkel);
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(beispielDatei(datei), &fehler), qPrintable(fehler));
    QVERIFY(berechnung13384.berechnen(0));
    Schornstein &sch = p->schornstein;
    QCOMPARE(sch.Eintritt, 40);

    // Der Winkel, eingegeben: die Seite zeigt den Beiwert, den die Rechnung danach nimmt
    wgtSchAllgemein allgemein;
    zeige(&allgemein, QStringLiteral("wgtSchAllgemein"));
    QVERIFY(allgemein.csbEintritt->isVisible());
    allgemein.csbEintritt->changeWert(winkel);
    QCOMPARE(sch.Winkel, winkel);
    const double gezeigt = allgemein.csbEintrittZeta->wert();
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY2(qAbs(gezeigt - sch.EintrittZeta) < 1e-9,
             qPrintable(QStringLiteral("Seite %1, Rechnung %2").arg(gezeigt).arg(sch.EintrittZeta)));
    // Gezeigt nach der Rechnung: derselbe Wert
    zeige(&allgemein, QStringLiteral("wgtSchAllgemein"));
    QCOMPARE(allgemein.csbEintrittZeta->wert(), gezeigt);

    // Die Gruppe, die die Rechnung nimmt, empfohlen und (mit GruppeSetzen) gewaehlt
    if (!p->nebenluftvorrichtung.Vorhanden)
        return;
    const Nebenluftvorrichtung &n = p->nebenluftvorrichtung;
    const QString vorher = p->alsText();
    wgtNlv nlv;
    zeige(&nlv, QStringLiteral("wgtNlv"));
    QCOMPARE(nlv.tlEmpfGruppe->text(), QStringLiteral("Gruppe %1").arg(n.empfGruppe + 1));
    QCOMPARE(nlv.cbGruppe->currentIndex(), n.Gruppe);
    QVERIFY2(p->alsText() == vorher, qPrintable(textUnterschied(vorher, p->alsText())));
    if (datei == QLatin1String("einsatzrohr_nlv.zef"))
        QCOMPARE(nlv.tlEmpfGruppe->text(), QStringLiteral("Gruppe 1"));
}

void TestAbgasseiten::einsatzrohrAbschnitte()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("einsatzrohr_nlv.zef"))));
    SchEinsatzrohr &er = p->schEinsatzrohr;
    wgtEinsatzrohr seite;
    zeige(&seite, QStringLiteral("wgtEinsatzrohr"));
    QVERIFY(seite.frameAbschnitte->isVisible());
    QCOMPARE(seite.listWidget->count(), 2);
    // "Nein": Abschnitt 2 bekommt die Daten von Abschnitt 1
    seite.radioButtonNein->click();
    QVERIFY(!er.alleGleich);
    QCOMPARE(er.abschnitte[1].Seite1, er.abschnitte[0].Seite1);
    QCOMPARE(er.abschnitte[1].Bauart, er.abschnitte[0].Bauart);
    // Abschnitt 1 nicht saniert: L2 auf 0 und verborgen
    er.LaengeUnter = 0.5;
    seite.listWidget->item(0)->setCheckState(Qt::Unchecked);
    QVERIFY(er.abschnitte[0].nichtSanieren);
    QCOMPARE(er.LaengeUnter, 0.0);
    QVERIFY(seite.csbLaengeUnter->isHidden());
    // der letzte sanierte Abschnitt bleibt saniert
    seite.listWidget->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!er.abschnitte[1].nichtSanieren);
    QCOMPARE(seite.listWidget->item(1)->checkState(), Qt::Checked);
    // Daemmung "Nicht vorhanden" raeumt auf
    seite.listWidget->setCurrentRow(1);
    seite.cbDaemmung->setCurrentIndex(0);
    emit seite.cbDaemmung->activated(0);
    QCOMPARE(er.abschnitte[1].Daemmung, 0);
    QCOMPARE(er.abschnitte[1].DaemmungDicke, 0.0);
    QVERIFY(!seite.csbDaemmungDicke->isEnabled());
    // "Ja": alle wieder saniert
    seite.radioButtonJa->click();
    QVERIFY(er.alleGleich);
    QVERIFY(!er.abschnitte[0].nichtSanieren);
    QCOMPARE(seite.listWidget->item(0)->checkState(), Qt::Checked);
}

void TestAbgasseiten::einsatzrohrModusWechsel_data()
{
    // Ein Klick auf den schon gewaehlten Knopf aendert nichts; erst ein
    // Wechsel von "Ja" auf "Nein" kopiert Abschnitt 1, und nur nach einer
    // Frage, wenn Abschnitt 2 eigene Daten hat.
    QTest::addColumn<bool>("jaVorher");
    QTest::addColumn<bool>("eigeneDaten");
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<int>("erwarteteFragen");
    QTest::addColumn<bool>("kopiert");
    QTest::newRow("Nein schon gewaehlt") << false << true << true << 0 << false;
    QTest::newRow("Ja nach Nein, Abschnitte gleich") << true << false << true << 0 << true;
    QTest::newRow("Ja nach Nein, eigene Daten, ersetzen") << true << true << true << 1 << true;
    QTest::newRow("Ja nach Nein, eigene Daten, behalten") << true << true << false << 1 << false;
}

void TestAbgasseiten::einsatzrohrModusWechsel()
{
    QFETCH(bool, jaVorher);
    QFETCH(bool, eigeneDaten);
    QFETCH(bool, antwort);
    QFETCH(int, erwarteteFragen);
    QFETCH(bool, kopiert);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("einsatzrohr_nlv.zef"))));
    SchEinsatzrohr &er = p->schEinsatzrohr;
    QCOMPARE(p->anzSchAbsch, 2);
    er.alleGleich = jaVorher;
    er.abschnitte[1] = er.abschnitte[0];
    if (eigeneDaten) {
        er.abschnitte[1].Seite1 = 0.18;
        er.abschnitte[1].BauartDicke = 1.0;
    }
    // Eingaben ohne die Luftschicht, die die Seite aus dem Querschnitt rechnet
    auto eingaben = [](const SchERAbschnitt &a) {
        return a.schreiben().remove(QRegularExpression(QStringLiteral("LuftDicke=[^\\n]*\\n")));
    };
    const QString zweiterVorher = eingaben(er.abschnitte[1]);
    wgtEinsatzrohr seite;
    zeige(&seite, QStringLiteral("wgtEinsatzrohr"));
    QCOMPARE(seite.radioButtonJa->isChecked(), jaVorher);
    frageAntwort = antwort;
    seite.radioButtonNein->click();
    QVERIFY(!er.alleGleich);
    QCOMPARE(fragen, erwarteteFragen);
    if (kopiert)
        QCOMPARE(eingaben(er.abschnitte[1]), eingaben(er.abschnitte[0]));
    else
        QCOMPARE(eingaben(er.abschnitte[1]), zweiterVorher);
    // Ein zweiter Klick auf "Nein" fragt nicht und kopiert nicht.
    er.abschnitte[1].Seite1 = 0.25;
    const QString danach = eingaben(er.abschnitte[1]);
    seite.radioButtonNein->click();
    QCOMPARE(fragen, erwarteteFragen);
    QCOMPARE(eingaben(er.abschnitte[1]), danach);
}

void TestAbgasseiten::lasMarkenUndSichtbarkeit()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("gasgeraet_las.zef"))));
    wgtLASAbschnitt seite;
    for (QWidget *w : seite.findChildren<QWidget *>())
        QVERIFY2(!w->whatsThis().contains(QLatin1Char('#')), qPrintable(w->objectName()));
    QVERIFY(seite.widgetsNK().contains(seite.widget_7));
    QVERIFY(seite.widgetsAH().contains(seite.widget_7));
    QCOMPARE(seite.csbAbm1->whatsThis(), QStringLiteral("lichte Weite1"));

    zeige(&seite, QStringLiteral("wgtLASAbschnitt"), 0);
    QVERIFY(seite.comboBoxEintritt->isVisible());
    QCOMPARE(seite.csbAbm1->comboWerte(), QStringLiteral("0.18:0.5:0.01"));   // konzentrisch
    QVERIFY(seite.checkBoxWdwGleich->isHidden());
    // waagerecht: kein Eintritt, andere Werteliste
    zeige(&seite, QStringLiteral("wgtLASAbschnitt"), 1);
    QVERIFY(!seite.comboBoxEintritt->isVisible());
    QCOMPARE(seite.csbAbm1->comboWerte(), QStringLiteral("0.14:0.4:0.01"));
    QCOMPARE(seite.csbAbm1->maxDecimals(), 4);
    // nebenliegend (Bauart 4): Wand verborgen, Frage nach dem Waermedurchlasswiderstand
    p->schornstein.Bauart = 4;
    zeige(&seite, QStringLiteral("wgtLASAbschnitt"), 0);
    QVERIFY(seite.cbBauart->isHidden());
    QVERIFY(seite.checkBoxWdwGleich->isVisible());
    QVERIFY(seite.csbLaenge->isVisible());
    // Aussenhuelle des Abgasrohrs aus dem ersten Schornsteinabschnitt
    // (konzentrisch), gezeigt, wie die Rechnung sie ableitet; gespeichert
    // wird beim Zeigen nichts
    p->schornstein.Bauart = 2;
    p->lasSenkrecht.isFormChanged = false;
    SchAbschnitt &r = p->schAbschnitte[0];
    const double gespeichert = p->lasSenkrecht.Seite1InnenA;
    zeige(&seite, QStringLiteral("wgtLASAbschnitt"), 0);
    QCOMPARE(seite.csbAbm1AbgasAussen->wert(), r.Seite1 + 2.0 * r.MantelDicke);
    QCOMPARE(p->lasSenkrecht.Seite1InnenA, gespeichert);
    QCOMPARE(seite.toolButtonAbgasAussen->arrowType(), p->lasSenkrecht.isRauigkeitChanged ? Qt::UpArrow : Qt::DownArrow);
    seite.toolButtonAbgasAussen->click();
    QVERIFY(seite.widget_7->isVisible() != (seite.toolButtonAbgasAussen->arrowType() == Qt::DownArrow));
}

void TestAbgasseiten::rundreise()
{
    // Werte eintippen, speichern, neu oeffnen: die Seite zeigt sie wieder.
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    {
        wgtSchornstein seite;
        zeige(&seite, QStringLiteral("wgtSchornstein"));
        seite.pWgtLeitung->csbAbm1->changeWert(0.18);
        seite.pWgtLeitung->csbLaenge->changeWert(7.5);
        seite.pWgtLeitung->cbUebergang->setCurrentIndex(2);
        emit seite.pWgtLeitung->cbUebergang->activated(2);
        wgtSchAllgemein allg;
        zeige(&allg, QStringLiteral("wgtSchAllgemein"));
        allg.cbFU->setCurrentIndex(1);
        emit allg.cbFU->activated(1);
    }
    const QString datei = umgebung->pfad(QStringLiteral("rundreise.zef"));
    QString fehler;
    QVERIFY2(p->speichern(datei, &fehler), qPrintable(fehler));
    p->zuruecksetzen();
    QVERIFY(p->oeffnen(datei));
    wgtSchornstein seite;
    zeige(&seite, QStringLiteral("wgtSchornstein"));
    QCOMPARE(seite.pWgtLeitung->csbAbm1->wert(), 0.18);
    QCOMPARE(seite.pWgtLeitung->csbLaenge->wert(), 7.5);
    QCOMPARE(seite.pWgtLeitung->cbUebergang->currentIndex(), 2);
    wgtSchAllgemein allg;
    zeige(&allg, QStringLiteral("wgtSchAllgemein"));
    QCOMPARE(allg.cbFU->currentIndex(), 1);
}

void TestAbgasseiten::seitenNachGeraeteoptimierung_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("index");
    QTest::newRow("Verbindungsstueck") << "kaminofen_edelstahl.zef" << "wgtVerbSt" << 0;
    QTest::newRow("Schornstein") << "kaminofen_edelstahl.zef" << "wgtSchornstein" << 0;
    QTest::newRow("Schornstein 2") << "einsatzrohr_nlv.zef" << "wgtSchornstein" << 1;
    QTest::newRow("Einsatzrohr") << "einsatzrohr_nlv.zef" << "wgtEinsatzrohr" << 0;
    QTest::newRow("Nebenluftvorrichtung") << "einsatzrohr_nlv.zef" << "wgtNlv" << 0;
    QTest::newRow("Schornsteinkopf") << "kaminofen_edelstahl.zef" << "wgtSchKopf" << 0;
    QTest::newRow("LAS senkrecht") << "gasgeraet_las.zef" << "wgtLASAbschnitt" << 0;
    QTest::newRow("LAS waagerecht") << "gasgeraet_las.zef" << "wgtLASAbschnitt" << 1;
    QTest::newRow("Zuluftleitung") << "einsatzrohr_nlv.zef" << "wgtLuftleitung" << 0;
}

// Die Geraeteoptimierung rechnet auf Kopien des Projekts; uebernimmt sie
// einen Kandidaten, rechnet sie das Projekt neu, und die Abschnittslisten
// des Projekts liegen danach an anderer Stelle. Eine Seite, die dabei offen
// war, bearbeitet danach die Abschnitte des Projekts (nicht die einer
// Kopie oder freigegebenen Speicher; die Sanitizer des Testbaus melden
// jeden Zugriff auf Freigegebenes).
void TestAbgasseiten::seitenNachGeraeteoptimierung()
{
    QFETCH(QString, datei);
    QFETCH(QString, klasse);
    QFETCH(int, index);
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(beispielDatei(datei), &fehler), qPrintable(fehler));
    berechnung13384.berechnen(0);
    std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(klasse, nullptr));
    zeige(seite.get(), klasse, index);
    const QString dbVorher = global->RDBDir;
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
    {
        dlgOptWE dlg;
        dlg.show();
        Waermeerzeuger kandidat = p->waermeerzeuger;
        kandidat.Typ += QStringLiteral(" B");
        QCOMPARE(dlg.kandidatenHinzufuegen({kandidat}), 1);
        dlg.tableErg->setCurrentCell(0, 0);
        dlg.pbOk->setEnabled(true);
        dlg.pbOk->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // noch einmal oeffnen und abbrechen
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }
    global->RDBDir = dbVorher;
    berechnung13384.berechnen(0);   // wie das Hauptfenster nach jeder Aenderung

    // Jeder Abschnitts-Editor der Seite zeigt und bearbeitet den Abschnitt
    // des Projekts.
    const auto editoren = seite->findChildren<wgtLeitung *>();
    for (wgtLeitung *e : editoren) {
        const int i = e->abschnittIndex();
        Leitung *imProjekt = nullptr;
        if (i < p->vsAbschnitte.size() && e->datensatz() == &p->vsAbschnitte[i])
            imProjekt = &p->vsAbschnitte[i];
        else if (i < p->schAbschnitte.size() && e->datensatz() == &p->schAbschnitte[i])
            imProjekt = &p->schAbschnitte[i];
        if (!e->isVisibleTo(seite.get()) && !imProjekt)
            continue;   // nie gebunden
        QVERIFY2(imProjekt, qPrintable(e->objectName()));
        e->showDaten();
        e->csbLaenge->changeWert(1.23);
        QCOMPARE(imProjekt->Laenge, 1.23);
    }
    const auto widerstaende = seite->findChildren<wgtWiderstaende *>();
    for (wgtWiderstaende *w : widerstaende)
        w->entferneIndex(-12345);   // geht die gebundene Liste durch
    QMetaObject::invokeMethod(seite.get(), "showDaten");
    seiteVerlassen(seite.get());
}

void TestAbgasseiten::bilderDerSeiten()
{
    // Mit ZEFROL_SEITENBILDER=<Ordner> legt der Test ein Bild jeder Seite ab
    // (zum Ansehen); sonst prueft er nur, dass jede Seite zeichnet.
    const QString ordner = qEnvironmentVariable("ZEFROL_SEITENBILDER");
    Projekt *p = Projekt::instanz();
    const struct { const char *datei; const char *klasse; int index; } faelle[] = {
        { "kaminofen_edelstahl.zef", "wgtVerbSt", 0 }, { "kaminofen_edelstahl.zef", "wgtSchornstein", 0 },
        { "einsatzrohr_nlv.zef", "wgtSchAllgemein", 0 }, { "einsatzrohr_nlv.zef", "wgtSchKopf", 0 },
        { "einsatzrohr_nlv.zef", "wgtEinsatzrohr", 0 }, { "einsatzrohr_nlv.zef", "wgtNlv", 0 },
        { "gasgeraet_las.zef", "wgtLASAbschnitt", 0 }, { "gasgeraet_las.zef", "wgtSchornstein", 0 },
        { "warmluftofen_alles.zef", "wgtLuftleitung", 0 },
    };
    for (const auto &f : faelle) {
        QVERIFY(p->oeffnen(beispielDatei(QLatin1String(f.datei))));
        std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(QLatin1String(f.klasse), nullptr));
        zeige(seite.get(), QLatin1String(f.klasse), f.index);
        QCoreApplication::processEvents();
        const QPixmap bild = seite->grab();
        QVERIFY(!bild.isNull());
        if (!ordner.isEmpty())
            bild.save(ordner + QStringLiteral("/%1_%2.png").arg(QLatin1String(f.klasse), QFileInfo(QLatin1String(f.datei)).baseName()));
    }
}

QTEST_MAIN(TestAbgasseiten)
#include "tst_abgasseiten.moc"
