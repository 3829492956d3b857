// Seiten des offenen Kamins (Oeffnung, Stutzen, Abgaswerte, Gasbrenner),
// des Herds und des Backofens (je Eingabe- und Ergebnisseite): was die
// Seiten bei Eingaben, Sperrbeschriftungen und Auswahllisten tun.
//
// Erwartete Zahlen von Hand nachgerechnet (Rechenweg am Test).
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>
#include <memory>

#include "abgasanlage/katalogmodell.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "ofen/wgtbackofen.h"
#include "ofen/wgtbackofenerg.h"
#include "ofen/wgtherd.h"
#include "ofen/wgtherderg.h"
#include "ofen/wgtoffenerkamin.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "rechner/dlgflaechenrechner.h"
#include "rechner/flaechenmodel.h"
#include "widgets/combospinwgt.h"
#include "widgets/labeleventfilter.h"

namespace {

#define GLEICH(ist, soll, tol)                                                                            \
    QVERIFY2(std::fabs((ist) - (soll)) <= (tol),                                                          \
             qPrintable(QStringLiteral(#ist " = %1, erwartet %2").arg((ist), 0, 'f', 6).arg((soll), 0, 'f', 6)))

int dialogAntwort = QDialog::Accepted;
int dialogeGezeigt = 0;
bool alleZeilenLoeschen = false;   // im Flaechenrechner vor "OK"
int dialogAusfuehren(QDialog *d)
{
    ++dialogeGezeigt;
    if (auto *r = qobject_cast<dlgFlaechenRechner *>(d))
        if (alleZeilenLoeschen)
            r->modell()->loescheAlle();
    return dialogAntwort;
}

void sichtbar(QWidget *seite)
{
    seite->resize(1000, 760);
    seite->show();
}

int statusBeimVerlassen(QWidget *seite)
{
    QSignalSpy spion(seite, SIGNAL(statusChanged(int,int)));
    QHideEvent e;
    QCoreApplication::sendEvent(seite, &e);
    return spion.isEmpty() ? -2 : spion.first().at(1).toInt();
}

void waehle(QComboBox *cb, int index)
{
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

QImage bild(const QLabel *l)
{
    return l->pixmap(Qt::ReturnByValue).toImage();
}

QImage skizze(const char *datei)
{
    return QPixmap(global->RImagesDir + QLatin1Char('/') + QLatin1String(datei)).toImage();
}

} // namespace

class TstKaminHerdSeiten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // offener Kamin
    void kaminNeu();
    void kaminOeffnung_data();
    void kaminOeffnung();
    void kaminFlaecheEingeben();
    void kaminSperren();
    void kaminStutzen();
    void kaminOeffnungsbereich();
    void kaminUebersetzung();
    void brennerListe();
    void brennerTypen();
    void brennerOhneDatei();

    // Herd
    void herdNeu();
    void herdPlatten();
    void herdBrennstoffUndKessel();
    void herdNennleistungEingeben();
    void herdFlaechenrechner();
    void herdUebersetzungBehaeltDaten();
    void herdErgebnisFrisch();
    void herdErgebnisRost();
    void herdErgebnisUmlenkungen();

    // Backofen
    void backofenNeu();
    void backofenArtUndEingabe();
    void backofenStirnwand();
    void backofenStatus_data();
    void backofenStatus();
    void backofenErgebnis();

    // Herd und Backofen ohne Durchsatz
    void ohneDurchsatzKeinErgebnis_data();
    void ohneDurchsatzKeinErgebnis();

private:
    TestUmgebung umgebung;
};

void TstKaminHerdSeiten::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    SeitenDialog::ausfuehren = dialogAusfuehren;
}

void TstKaminHerdSeiten::init()
{
    Projekt::instanz()->zuruecksetzen();
    global->RIniDir = programmDaten("ini");
    dialogAntwort = QDialog::Accepted;
    dialogeGezeigt = 0;
    alleZeilenLoeschen = false;
}

// --- offener Kamin ---

// Neues Projekt: einseitig, rechteckig, alle Abgaswerte berechnet, 80 °C,
// 1 % CO2, runder Stutzen 0,2 m; beim Verlassen fehlt die Oeffnung.
void TstKaminHerdSeiten::kaminNeu()
{
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QCOMPARE(s.cbOeffnung->currentText(), QStringLiteral("einseitig"));
    QCOMPARE(s.cbOeffnung->count(), 5);
    QCOMPARE(s.cbFormOeffnung->currentText(), QStringLiteral("rechteckig"));
    QVERIFY(!bild(s.pixLabel1).isNull());
    QCOMPARE(bild(s.pixLabel1), skizze("offkamore.xpm"));
    QVERIFY(s.csbHoehe1->isHidden());
    for (combospinWgt *f : {s.csbFeuer, s.csbMab, s.csbTab, s.csbDp, s.csbCO2, s.csbVLB})
        QVERIFY2(f->readOnly(), qPrintable(f->objectName()));
    QCOMPARE(s.csbTab->wert(), 80.0);
    QCOMPARE(s.csbCO2->wert(), 1.0);
    QCOMPARE(s.tlAbm1->text(), QStringLiteral("Durchmesser"));
    QCOMPARE(s.csbAbm1->wert(), 0.2);
    QCOMPARE(s.tlWarningTROL->text(), QString());
    QVERIFY(s.chbWeitereFST->isHidden());
    QCOMPARE(statusBeimVerlassen(&s), 0);
    QCOMPARE(Projekt::instanz()->feuerstaette.Bezeichnung.left(13), QStringLiteral("Offener Kamin"));
}

void TstKaminHerdSeiten::kaminOeffnung_data()
{
    QTest::addColumn<int>("position");   // in der Auswahl
    QTest::addColumn<int>("boden");
    QTest::addColumn<double>("tiefe");
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<QString>("skizze");
    QTest::addColumn<QString>("hinweis");
    // 0,8 x 0,6 m, Tiefe 0,4 m: 0,48 m², 139 g/s je m², 360 m³/h je m²
    QTest::newRow("einseitig") << 0 << 0 << 0.4 << 0.48 << "offkamore.xpm" << "";
    QTest::newRow("einseitig, 25 cm tief") << 0 << 0 << 0.25 << 0.48 << "offkamore.xpm"
                                           << "Die Brennflächentiefe sollte nicht unter 28 cm betragen.";
    // Tunnel: Vorder- und Rueckseite offen
    QTest::newRow("zweiseitig als Tunnel") << 2 << 0 << 0.4 << 0.96 << "offkamore.xpm" << "";
    // dreiseitig: (0,8 + 2 x 0,4) x 0,6 = 0,96 m²
    QTest::newRow("dreiseitig") << 3 << 0 << 0.4 << 0.96 << "offkamb3re.xpm" << "";
    // runder Boden: (0,8 + 2 x 0,4) x pi/4 x 0,6
    QTest::newRow("dreiseitig, rund") << 3 << 1 << 0.4 << 1.6 * M_PI / 4.0 * 0.6 << "offkamb3ru.xpm" << "";
    // ueber Eck: (0,8 + 0,4) x 0,6 = 0,72 m²
    QTest::newRow("zweiseitig über Eck") << 1 << 0 << 0.4 << 0.72 << "offkamb2re.xpm" << "";
    QTest::newRow("allseitig, rund") << 4 << 1 << 0.4 << 1.2 * M_PI / 2.0 * 0.6 << "offkamb4ru.xpm" << "";
}

void TstKaminHerdSeiten::kaminOeffnung()
{
    QFETCH(int, position);
    QFETCH(int, boden);
    QFETCH(double, tiefe);
    QFETCH(double, flaeche);
    QFETCH(QString, skizze);
    QFETCH(QString, hinweis);
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    s.csbBreite->changeWert(0.8);
    s.csbHoehe->changeWert(0.6);
    s.csbTiefe->changeWert(tiefe);
    waehle(s.cbOeffnung, position);
    const int art = s.cbOeffnung->itemData(position).toInt();
    const bool mehrseitig = art >= 1 && art <= 3;
    QCOMPARE(s.cbFormBoden->isHidden(), !mehrseitig);
    QCOMPARE(s.cbFormOeffnung->isHidden(), mehrseitig);
    if (mehrseitig)
        waehle(s.cbFormBoden, boden);
    GLEICH(s.csbFeuer->wert(), flaeche, 1e-12);
    GLEICH(s.csbMab->wert(), flaeche * 139.0, 1e-9);
    GLEICH(s.csbVLB->wert(), flaeche * 360.0, 1e-9);
    QVERIFY(!s.chbHAlsB->isChecked());
    QCOMPARE(bild(s.pixLabel1), ::skizze(qPrintable(skizze)));
    QCOMPARE(s.tlWarningTROL->text(), hinweis);
}

// Oeffnung selbst eingeben: die Geometrie wird grau, "hoeher als breit"
// waehlbar und hebt den Massenstrom von 139 auf 167 g/s je m².
void TstKaminHerdSeiten::kaminFlaecheEingeben()
{
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QTest::mouseClick(s.tlFeuer, Qt::LeftButton);
    QVERIFY(!s.csbFeuer->readOnly());
    QVERIFY(s.chbHAlsB->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{s.cbOeffnung, s.csbBreite, s.csbTiefe, s.pixLabel1})
        QVERIFY(!w->isEnabled());
    s.csbFeuer->changeWert(0.5);
    GLEICH(s.csbMab->wert(), 0.5 * 139.0, 1e-9);
    s.chbHAlsB->click();
    GLEICH(s.csbMab->wert(), 0.5 * 167.0, 1e-9);
    QVERIFY(Projekt::instanz()->offenerKamin.HoeherAlsBreit);
    QTest::mouseClick(s.tlFeuer, Qt::LeftButton);
    QVERIFY(s.csbBreite->isEnabled() && s.csbFeuer->readOnly() && !s.chbHAlsB->isEnabled());
}

// Wieder gesperrt: Temperatur zurueck auf 80 °C, CO2 auf 1 %, ohne Pruefung.
// Bei eingegebenem Foerderdruck rechnen Temperatur und Massenstrom nicht.
void TstKaminHerdSeiten::kaminSperren()
{
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QTest::mouseClick(s.tlTab, Qt::LeftButton);
    s.csbTab->changeWert(120.0);
    QTest::mouseClick(s.tlCO2, Qt::LeftButton);
    s.csbCO2->changeWert(6.0);
    k.meldungen = QStringList{QStringLiteral("Marke")};   // eine Pruefung leerte sie
    QTest::mouseClick(s.tlTab, Qt::LeftButton);
    QTest::mouseClick(s.tlCO2, Qt::LeftButton);
    QCOMPARE(k.Tab, 80.0);
    QCOMPARE(s.csbTab->wert(), 80.0);
    QCOMPARE(k.CO2, 1.0);
    QCOMPARE(k.meldungen, QStringList{QStringLiteral("Marke")});
    QTest::mouseClick(s.tlDp, Qt::LeftButton);
    QTest::mouseClick(s.tlTab, Qt::LeftButton);
    s.csbTab->changeWert(100.0);
    s.csbDp->changeWert(4.0);
    s.csbCO2->changeWert(3.0);
    QCOMPARE(k.meldungen, QStringList{QStringLiteral("Marke")});
    QCOMPARE(k.Dp, 4.0);
    // Luftbedarf eingeben und wieder berechnen lassen
    QTest::mouseClick(s.tlVLB, Qt::LeftButton);
    QVERIFY(!k.rechneVlb && !s.csbVLB->readOnly());
    s.csbVLB->changeWert(250.0);
    QCOMPARE(k.Vlb, 250.0);
    QTest::mouseClick(s.tlVLB, Qt::LeftButton);
    QCOMPARE(k.Vlb, 0.0);   // Oeffnung 0 m²
}

// Stutzenform: Beschriftungen sofort, Rechnung erst mit der naechsten
// rechnenden Eingabe; Form und Masse gehen auch in die Feuerstaette.
void TstKaminHerdSeiten::kaminStutzen()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/offener_kamin.zef")));
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    const double dp = p->offenerKamin.Dp;
    waehle(s.cbStutzenForm, 2);
    QCOMPARE(s.tlAbm1->text(), QStringLiteral("lichte Weite 1"));
    QVERIFY(!s.csbAbm2->isHidden());
    QCOMPARE(p->feuerstaette.StutzenForm, 2);
    QCOMPARE(p->offenerKamin.Dp, dp);
    // Ohne zweite Weite gibt es den Foerderdruck nicht: keine 0 wie gerechnet
    QCOMPARE(s.csbDp->textFeld()->text(), QStringLiteral("\u2013"));
    s.csbHoehe->changeWert(p->offenerKamin.Hoehe);   // eine rechnende Eingabe
    QCOMPARE(s.csbDp->textFeld()->text(), QStringLiteral("\u2013"));
    s.csbAbm2->changeWert(0.2);
    QCOMPARE(p->feuerstaette.StutzenAbm2, 0.2);
    // Rechteck 0,25 x 0,2 statt Quadrat 0,25: der Druck steigt mit (A0/A)²
    GLEICH(p->offenerKamin.Dp, dp * std::pow(0.25 * 0.25 / (0.25 * 0.2), 2), 1e-9);
    GLEICH(s.csbDp->wert(), p->offenerKamin.Dp, 1e-12);
    waehle(s.cbStutzenForm, 0);
    QCOMPARE(s.tlAbm1->text(), QStringLiteral("Durchmesser"));
    QVERIFY(s.csbAbm2->isHidden());
}

void TstKaminHerdSeiten::kaminOeffnungsbereich()
{
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QVERIFY(s.labelBereich->isHidden());
    k.flaecheMin = 0.0;
    k.flaecheMax = 0.35;
    s.zeigeOeffnungsbereich();
    QVERIFY(!s.labelBereich->isHidden());
    QCOMPARE(s.labelBereich->text(), QStringLiteral("Die maximale Feuerraumöffnung beträgt <b>0,3500</b> m²"));
    k.flaecheMin = 0.12;
    s.zeigeOeffnungsbereich();
    QCOMPARE(s.labelBereich->text(),
             QStringLiteral("Die Feuerraumöffnung muss zwischen <b>0,1200</b> m² und <b>0,3500</b> m² liegen"));
    s.showDaten();
    QVERIFY(s.labelBereich->isHidden());
}

// Nach einer Uebersetzung tragen die Oeffnungsarten wieder ihre Art.
void TstKaminHerdSeiten::kaminUebersetzung()
{
    Projekt::instanz()->offenerKamin.ArtOeffnung = 4;
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    s.languageChange();
    QCOMPARE(s.cbOeffnung->count(), 5);
    QCOMPARE(s.cbOeffnung->itemText(2), QStringLiteral("zweiseitig als Tunnel"));
    QCOMPARE(s.cbOeffnung->itemData(2).toInt(), 4);
    QCOMPARE(s.cbOeffnung->currentData().toInt(), 4);
}

// Gasbrenner: Kopf in beliebiger Schreibung, Zeilen mit falscher Spalten-
// zahl fallen weg, ein Hersteller je Folge gleicher Namen, die Typlisten
// ueber alle Hersteller; Holz hat keine Brenner.
void TstKaminHerdSeiten::brennerListe()
{
    const QString ordner = umgebung.pfad(QStringLiteral("brenner"));
    QDir().mkpath(ordner);
    QVERIFY(schreibeTextDatei(ordner + QStringLiteral("/Gasbrenner.ini"),
                              QStringLiteral("name\tBrst\ttyp 3\tTyp\n"
                                             "M\tErdgas\ta\tb\n"
                                             "M\tErdgas\ta\tc\n"
                                             "N\tErdgas\ta\tb\n"
                                             "kaputt\tErdgas\n"
                                             "M\tErdgas L\t\tx\n"
                                             "P\tFlüssiggas\tq\tr\n")));
    global->RIniDir = ordner;
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QVERIFY(s.cbHersteller->isHidden());
    waehle(s.cbBrennstoff, 6);   // Erdgas L ohne Geblaese
    QVERIFY(!s.cbHersteller->isHidden());
    QStringList hersteller, typen;
    for (int i = 0; i < s.cbHersteller->count(); ++i)
        hersteller << s.cbHersteller->itemText(i);
    for (int i = 0; i < s.cbTyp->count(); ++i)
        typen << s.cbTyp->itemText(i);
    QCOMPARE(hersteller, (QStringList{"-", "M", "N", "M"}));
    QCOMPARE(typen, (QStringList{"-", "a, b", "a, c", "a, b", ", x"}));
    QCOMPARE(s.cbTyp2->count(), 5);
    QVERIFY(s.widgetTyp->isHidden());
    waehle(s.cbHersteller, 1);
    QCOMPARE(k.Hersteller, QStringLiteral("M"));
    waehle(s.cbHersteller, 0);
    QCOMPARE(k.Hersteller, QString());
    // Fluessiggas: nur P
    waehle(s.cbBrennstoff, 8);
    QCOMPARE(s.cbHersteller->count(), 2);
    QCOMPARE(s.cbHersteller->itemText(1), QStringLiteral("P"));
    // Holz: keine Zeile, Hersteller und Typen im Datensatz geleert
    k.Hersteller = QStringLiteral("P");
    k.TypenList = QStringList{QStringLiteral("q, r")};
    waehle(s.cbBrennstoff, 0);
    QVERIFY(s.cbHersteller->isHidden() && s.widgetTyp->isHidden());
    QCOMPARE(k.Hersteller, QString());
    QCOMPARE(k.TypenList, QStringList());
    QCOMPARE(k.Brst, 0);
    QCOMPARE(k.brennstoffIndex(), 11);
}

// Bis zu drei Typen: "+" oeffnet die naechste Zeile mit demselben Typ,
// "-" in einer Zeile nimmt sie und alles danach aus der Liste. Beim
// Wiederzeigen stehen die gespeicherten Typen in ihren Zeilen.
void TstKaminHerdSeiten::brennerTypen()
{
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    k.Brst = 7;   // Erdgas H
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    const int glutwerk = s.cbHersteller->findText(QStringLiteral("Glutwerk Gasfeuer"));
    QVERIFY(glutwerk > 0);
    waehle(s.cbHersteller, glutwerk);
    QVERIFY(!s.widgetTyp->isHidden() && s.widgetTyp1->isHidden());
    waehle(s.cbTyp, 1);
    const QString erster = s.cbTyp->itemText(1);
    QCOMPARE(k.TypenList, QStringList{erster});
    QVERIFY(!s.tbTyp->isHidden() && s.tbTyp->isEnabled());
    s.tbTyp->click();
    QVERIFY(!s.widgetTyp1->isHidden());
    QVERIFY(!s.tbTyp->isEnabled());
    QCOMPARE(k.TypenList, (QStringList{erster, erster}));
    waehle(s.cbTyp1, 2);
    s.tbTyp1->click();
    QCOMPARE(k.TypenList.size(), 3);
    QVERIFY(!s.widgetTyp2->isHidden());
    // Wiederzeigen
    s.showDaten();
    QCOMPARE(s.cbTyp->currentText(), erster);
    QCOMPARE(s.cbTyp1->currentText(), s.cbTyp->itemText(2));
    QVERIFY(!s.widgetTyp2->isHidden());
    // "-" in Zeile 2
    waehle(s.cbTyp1, 0);
    QCOMPARE(k.TypenList, QStringList{erster});
    QVERIFY(s.widgetTyp1->isHidden());
    QVERIFY(s.tbTyp->isEnabled());
    // Ein anderer erster Typ laesst die folgenden Zeilen fallen
    s.tbTyp->click();
    waehle(s.cbTyp, 3);
    QCOMPARE(k.TypenList, QStringList{s.cbTyp->itemText(3)});
    QVERIFY(s.widgetTyp1->isHidden());
}

// Ohne "Gasbrenner.ini": Brennerbereich verborgen, Hersteller und Typen
// aus der Datei geleert.
void TstKaminHerdSeiten::brennerOhneDatei()
{
    global->RIniDir = umgebung.pfad(QStringLiteral("leer"));
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    k.Brst = 6;
    k.Hersteller = QStringLiteral("Glutwerk Gasfeuer");
    k.TypenList = QStringList{QStringLiteral("GF 60, Holzscheitdekor")};
    wgtOffenerKamin s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QVERIFY(s.cbHersteller->isHidden() && s.tlHersteller->isHidden() && s.widgetTyp->isHidden());
    QCOMPARE(k.Hersteller, QString());
    QCOMPARE(k.TypenList, QStringList());
}

// --- Herd ---

// Neuer Herd: Metall, leicht, Holz, Wasserschiff; Luftzahl 2,8 und Faktor
// 0,8 berechnet; Nennleistung 0 -> beim Verlassen Status 0.
void TstKaminHerdSeiten::herdNeu()
{
    wgtHerd s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QCOMPARE(s.cbMaterialDirekt->currentText(), QStringLiteral("Metall"));
    QCOMPARE(s.cbBauweise->currentText(), QStringLiteral("leicht"));
    QCOMPARE(s.cbBrennstoff->currentText(), QStringLiteral("Holz"));
    QCOMPARE(s.stwWasser->currentIndex(), 0);
    QCOMPARE(s.csbLambda->wert(), 2.8);
    QVERIFY(s.csbLambda->readOnly() && s.csbFaktorAlpha->readOnly() && s.csbNennLeistung->readOnly());
    QCOMPARE(s.csbNennLeistung->wert(), 0.0);
    QCOMPARE(statusBeimVerlassen(&s), 0);
    // Die Eingabeseite rechnet mit dem Schnellverfahren der Zuege.
    QCOMPARE(Projekt::instanz()->nachheizflaeche.ArtDerBerechnung, int(Nachheizflaeche::Vereinfacht));
}

// Nur direkt befeuerte Platte 0,5 m² Metall: 8 x 0,5 = 4,0 kW, Raumheizung
// 4 x 0,5 = 2,0 kW, Durchsatz 4 / (0,8 x 0,75 x 4) = 1,667 kg/h;
// Keramikglas 7,8 x 0,5 = 3,9 kW.
void TstKaminHerdSeiten::herdPlatten()
{
    wgtHerd s(nullptr);
    s.showDaten();
    sichtbar(&s);
    s.csbDirekt->changeWert(0.5);
    GLEICH(s.csbNennLeistung->wert(), 4.0, 1e-12);
    GLEICH(s.csbRaumHeizLeistung->wert(), 2.0, 1e-12);
    GLEICH(s.csbDurchsatz->wert(), 4.0 / 2.4, 1e-12);
    waehle(s.cbMaterialDirekt, 1);
    GLEICH(s.csbNennLeistung->wert(), 3.9, 1e-12);
    GLEICH(s.csbRaumHeizLeistung->wert(), 2.0, 1e-12);
    // mittelschwer: weitere Flaechen mit 0,6 statt 0,8 kW/m²
    s.csbHeizFlaeche->changeWert(1.0);
    GLEICH(s.csbNennLeistung->wert(), 3.9 + 0.8, 1e-12);
    waehle(s.cbBauweise, 1);
    QCOMPARE(Projekt::instanz()->herd.Bauweise, 1);
    GLEICH(s.csbNennLeistung->wert(), 3.9 + 0.6, 1e-12);
}

// Braunkohle: Luftzahl 2,0, Heizwert 5,6 kWh/kg; eine eigene Luftzahl
// bleibt. Kesselherd: Seite 1, 0,08 kW je Liter statt Wasserschiff.
void TstKaminHerdSeiten::herdBrennstoffUndKessel()
{
    Herd &h = Projekt::instanz()->herd;
    wgtHerd s(nullptr);
    s.showDaten();
    sichtbar(&s);
    s.csbDirekt->changeWert(0.5);
    waehle(s.cbBrennstoff, 1);
    QCOMPARE(h.Brennstoff, 16);
    QCOMPARE(s.csbLambda->wert(), 2.0);
    GLEICH(s.csbDurchsatz->wert(), 4.0 / (0.8 * 0.75 * 5.6), 1e-12);
    QTest::mouseClick(s.lblLambda, Qt::LeftButton);
    s.csbLambda->changeWert(2.4);
    waehle(s.cbBrennstoff, 0);
    QCOMPARE(s.csbLambda->wert(), 2.4);

    s.csbWasserSchiff->changeWert(10.0);   // + 0,06 x 10 = 0,6 kW
    GLEICH(s.csbNennLeistung->wert(), 4.6, 1e-12);
    s.chkKesselHerd->click();
    QCOMPARE(s.stwWasser->currentIndex(), 1);
    s.csbKessel->changeWert(50.0);           // + 0,08 x 50 = 4 kW
    GLEICH(s.csbNennLeistung->wert(), 8.0, 1e-12);
    s.chkKesselHerd->click();
    QCOMPARE(s.stwWasser->currentIndex(), 0);
    GLEICH(s.csbNennLeistung->wert(), 4.6, 1e-12);
    QCOMPARE(h.InhaltKessel, 50.0);
}

// Ein Klick auf "Nennwärmeleistung" macht den berechneten Wert zur Eingabe
// (ohne Rechnung), 10 kW gibt den Durchsatz aus 10 kW, ein zweiter Klick
// rechnet wieder.
void TstKaminHerdSeiten::herdNennleistungEingeben()
{
    Herd &h = Projekt::instanz()->herd;
    wgtHerd s(nullptr);
    s.showDaten();
    sichtbar(&s);
    s.csbDirekt->changeWert(0.5);
    h.Durchsatz = -1.0;   // Marke: eine Rechnung saehe man
    QTest::mouseClick(s.lblNennLeistung, Qt::LeftButton);
    QVERIFY(h.NennLeistung.fest && !s.csbNennLeistung->readOnly());
    QCOMPARE(h.Durchsatz, -1.0);
    QCOMPARE(s.csbNennLeistung->wert(), 4.0);
    s.csbNennLeistung->changeWert(10.0);
    GLEICH(s.csbDurchsatz->wert(), 10.0 / 2.4, 1e-12);
    s.csbIndirekt->changeWert(0.2);
    QCOMPARE(h.NennLeistung.wert, 10.0);
    QTest::mouseClick(s.lblNennLeistung, Qt::LeftButton);
    QVERIFY(!h.NennLeistung.fest && s.csbNennLeistung->readOnly());
    GLEICH(s.csbNennLeistung->wert(), 4.0 + 6.5 * 0.2, 1e-12);
}

// Flaechenrechner: 0,4 m² minus 0,1 m² Abzug = 0,3 m², dann Rechnermodus;
// eine leere Liste gibt 0 und das Feld frei; Abbrechen speichert nichts.
void TstKaminHerdSeiten::herdFlaechenrechner()
{
    Herd &h = Projekt::instanz()->herd;
    h.FlaecheFrontenString = QStringLiteral("Front:2:0.8:0.5:0:1:0;Tür:2:0.25:0.4:0:1:1");
    wgtHerd s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QTest::keyClick(s.csbFronten->textFeld(), Qt::Key_1);   // Rechnermodus: oeffnet den Rechner
    QCOMPARE(dialogeGezeigt, 1);
    GLEICH(h.FlaecheFronten, 0.3, 1e-12);
    GLEICH(s.csbNennLeistung->wert(), 3.6 * 0.3, 1e-12);
    dialogAntwort = QDialog::Rejected;
    h.FlaecheFrontenString = QStringLiteral("Front:2:1:1:0:1:0");
    emit s.csbFronten->rechnerSignal();
    GLEICH(h.FlaecheFronten, 0.3, 1e-12);
    dialogAntwort = QDialog::Accepted;
    alleZeilenLoeschen = true;
    emit s.csbFronten->rechnerSignal();
    QCOMPARE(h.FlaecheFrontenString, QString());
    QCOMPARE(h.FlaecheFronten, 0.0);
    QCOMPARE(dialogeGezeigt, 3);
    // Ohne Liste tippt das Feld wieder
    s.csbFronten->textFeld()->setFocus();
    QTest::keyClick(s.csbFronten->textFeld(), Qt::Key_1);
    QCOMPARE(dialogeGezeigt, 3);
}

// Die Uebersetzung der Form setzt nur Texte; Brennstoff und Bauweise
// tragen danach weiter ihre Werte.
void TstKaminHerdSeiten::herdUebersetzungBehaeltDaten()
{
    Herd &h = Projekt::instanz()->herd;
    h.Brennstoff = 16;
    h.Bauweise = 1;
    h.MaterialPlatteIndirekt = 1;
    wgtHerd s(nullptr);
    s.showDaten();
    QCOMPARE(s.cbMaterialIndirekt->currentText(), QStringLiteral("Keramikglas"));
    QCOMPARE(s.cbBauweise->currentText(), QStringLiteral("mittelschwer"));
    s.languageChange();
    QCOMPARE(s.cbBrennstoff->itemData(0).toInt(), 11);
    QCOMPARE(s.cbBrennstoff->itemData(1).toInt(), 16);
    QCOMPARE(s.cbBauweise->itemData(1).toInt(), 1);
    QCOMPARE(s.cbBrennstoff->currentData().toInt(), 16);
    QCOMPARE(s.cbBauweise->currentData().toInt(), 1);
    waehle(s.cbBrennstoff, 0);
    QCOMPARE(h.Brennstoff, 11);
}

// Frischer Herd auf der Ergebnisseite: Bereiche leer, Rost 0, Zuege 0 Pa,
// notwendiger Foerderdruck 1 + 3 = 4 Pa, keine Abgastemperatur, runder
// Stutzen 0,16 m.
void TstKaminHerdSeiten::herdErgebnisFrisch()
{
    wgtHerdErg s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QCOMPARE(s.csbFlaecheRost->textFeld()->text(), QString());
    QCOMPARE(s.csbErsterZug->textFeld()->text(), QString());
    QCOMPARE(s.csbAztat->textFeld()->text(), QString());
    QCOMPARE(s.csbFlaecheRostTat->wert(), 0.0);
    QCOMPARE(s.csbDp90Knick->wert(), 0.0);
    QCOMPARE(s.csbDp->wert(), 4.0);
    // Ohne Leistung kein Abgas, auch keine Abgastemperatur als Ergebnis
    QCOMPARE(s.csbTab->textFeld()->text(), QStringLiteral("\u2013"));
    QCOMPARE(s.cbStutzenForm->currentText(), QStringLiteral("rund"));
    QVERIFY(s.csbAbm2->isHidden());
    QCOMPARE(s.csbAbm1->wert(), 0.16);
    QVERIFY(!Projekt::instanz()->nachheizflaeche.KonstanterZugQuer);
}

// Platte 0,5 m²: Rost 0,08 bis 0,14 x 5000 = 400 bis 700 cm², gewaehlt 550,
// erster Zug 0,8 x 550 = 440 (+-10 %: 396 bis 484), letzter 220 (198 bis
// 242), Mittel 330; eigener Rost 600: 432 bis 528, 216 bis 264, 360.
// Flachfeuerung mit 1,667 kg/h: 100 bis 150 x Durchsatz = 167 bis 250.
void TstKaminHerdSeiten::herdErgebnisRost()
{
    Projekt::instanz()->herd.FlaechePlatteDirekt = 0.5;
    wgtHerdErg s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QCOMPARE(s.csbFlaecheRost->textFeld()->text(), QStringLiteral("400 bis 700"));
    QCOMPARE(s.csbFlaecheRostTat->wert(), 550.0);
    QCOMPARE(s.csbErsterZug->textFeld()->text(), QStringLiteral("396 bis 484"));
    QCOMPARE(s.csbLetzterZug->textFeld()->text(), QStringLiteral("198 bis 242"));
    QCOMPARE(s.csbAztat->wert(), 330.0);
    QTest::mouseClick(s.lblFlaecheRost, Qt::LeftButton);
    QVERIFY(!s.csbFlaecheRostTat->readOnly());
    s.csbFlaecheRostTat->changeWert(600.0);
    QCOMPARE(s.csbErsterZug->textFeld()->text(), QStringLiteral("432 bis 528"));
    QCOMPARE(s.csbLetzterZug->textFeld()->text(), QStringLiteral("216 bis 264"));
    QCOMPARE(s.csbAztat->wert(), 360.0);
    QTest::mouseClick(s.lblFlaecheRost, Qt::LeftButton);
    QCOMPARE(s.csbFlaecheRostTat->wert(), 550.0);
    Projekt::instanz()->herd.FlachFeuerung = true;
    s.showDaten();
    QCOMPARE(s.csbFlaecheRost->textFeld()->text(), QStringLiteral("167 bis 250"));
}

// Umlenkungen aendern nur die Zugverluste und den notwendigen Foerderdruck;
// ohne Zugquerschnitt bleiben sie 0. Brennraum 1 -> 3 Pa: +2 Pa.
void TstKaminHerdSeiten::herdErgebnisUmlenkungen()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/herd.zef")));
    wgtHerdErg s(nullptr);
    s.showDaten();
    sichtbar(&s);
    const double mab = p->herd.Mab;
    const double dp = s.csbDp->wert();
    const double knick = s.csbDp90Knick->wert();   // zwei Knicke
    p->herd.RaumHeizLeistung = -1.0;   // Marke: eine Herdrechnung saehe man
    s.sb90Knick->setValue(4);
    GLEICH(s.csbDp90Knick->wert(), 2.0 * knick, 1e-12);
    GLEICH(s.csbDp->wert(), dp + knick, 1e-12);
    QCOMPARE(p->herd.RaumHeizLeistung, -1.0);
    QCOMPARE(p->herd.Mab, mab);
    s.csbDruckVerlustBrennraum->changeWert(3.0);
    GLEICH(s.csbDp->wert(), dp + knick + 2.0, 1e-9);
    waehle(s.cbStutzenForm, 3);
    QVERIFY(!s.csbAbm2->isHidden());
    QCOMPARE(statusBeimVerlassen(&s), 0);   // zweite Weite fehlt
    s.csbAbm2->changeWert(0.12);
    QCOMPARE(statusBeimVerlassen(&s), 1);

    Projekt::instanz()->zuruecksetzen();
    s.showDaten();
    s.sb90Knick->setValue(3);
    QCOMPARE(s.csbDp90Knick->wert(), 0.0);
    QCOMPARE(s.csbDpReibung->wert(), 0.0);
}

// --- Backofen ---

// Neuer Backofen: Speicherofen, aus der Geometrie ermittelt, Abbrandzeit
// sichtbar, Backraumtemperatur und Backflaeche verborgen, Schichten "nicht
// definiert", Stirnseite "wie Gewölbe"; Zuege im Schnellverfahren mit
// gleichbleibendem Querschnitt.
void TstKaminHerdSeiten::backofenNeu()
{
    wgtBackofen s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QVERIFY(s.rbSpeicher->isChecked() && s.rbBerechnen->isChecked());
    QVERIFY(!s.csbAbbrandzeit->isHidden());
    QVERIFY(s.csbBackraumTemp->isHidden() && s.csbBackflaeche->isHidden());
    QCOMPARE(s.csbGewDicke->comboWerte(), QStringLiteral("10:30:1"));
    QCOMPARE(s.tlAufbauFlaeche->text(), QStringLiteral("nicht definiert"));
    QCOMPARE(s.tlAufbauGewoelbe->text(), QStringLiteral("nicht definiert"));
    QCOMPARE(s.tlAufbauStirn->text(), QStringLiteral("wie Gewölbe"));
    QVERIFY(s.csbDurchsatz->readOnly() && s.csbSpeichermasse->readOnly());
    const Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    QCOMPARE(nhf.ArtDerBerechnung, int(Nachheizflaeche::Vereinfacht));
    QVERIFY(nhf.KonstanterZugQuer);
    QCOMPARE(statusBeimVerlassen(&s), 0);
}

// Pizzaofen und zurueck; direkte Eingabe behaelt die ermittelten Werte ohne
// Rechnung, zurueck zur Ermittlung rechnet neu.
void TstKaminHerdSeiten::backofenArtUndEingabe()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/backofen.zef")));
    Backofen &b = p->backofen;
    wgtBackofen s(nullptr);
    s.showDaten();
    sichtbar(&s);
    s.rbPizza->click();
    QCOMPARE(b.Art, 1);
    QVERIFY(!s.csbBackraumTemp->isHidden() && !s.csbBackflaeche->isHidden());
    QVERIFY(s.csbAbbrandzeit->isHidden() && s.chbDaemmung->isHidden());
    QCOMPARE(s.csbGewDicke->comboWerte(), QStringLiteral("4:12:0.5"));
    QCOMPARE(s.csbGewDicke->spinStep(), 0.1);
    s.rbSpeicher->click();
    QVERIFY(!s.csbAbbrandzeit->isHidden() && !s.chbDaemmung->isHidden());

    const double masse = s.csbSpeichermasse->wert();
    b.Durchsatz = -1.0;   // Marke
    s.rbEingeben->click();
    QVERIFY(b.FreieEingabe);
    QVERIFY(s.groupBoxAufbau->isHidden());
    QVERIFY(!s.csbSpeichermasse->readOnly() && s.chbDaemmung->isEnabled());
    QCOMPARE(s.csbSpeichermasse->wert(), masse);
    QCOMPARE(b.Durchsatz, -1.0);
    s.csbSpeichermasse->changeWert(2.0 * masse);
    // Durchsatz proportional zur Masse
    GLEICH(s.csbDurchsatz->wert(), 2.0 * 10.197955, 5e-6);
    s.rbBerechnen->click();
    QCOMPARE(s.csbSpeichermasse->wert(), masse);
    QVERIFY(!s.groupBoxAufbau->isHidden());
}

// Stirnseite: wie Gewoelbe bestaetigt bleibt leer; rund/oval blendet sie
// aus; ein abgebrochener Schichtdialog aendert nichts und rechnet nicht.
void TstKaminHerdSeiten::backofenStirnwand()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/backofen.zef")));
    Backofen &b = p->backofen;
    wgtBackofen s(nullptr);
    s.showDaten();
    sichtbar(&s);
    b.AufbauStirn.clear();
    s.pbAufbauStirn->click();
    QCOMPARE(dialogeGezeigt, 1);
    QCOMPARE(b.AufbauStirn, QString());
    QCOMPARE(s.tlAufbauStirn->text(), QStringLiteral("wie Gewölbe"));
    waehle(s.cbFormFlaeche, 1);
    QVERIFY(s.pbAufbauStirn->isHidden() && s.labelStirn->isHidden());
    waehle(s.cbFormFlaeche, 0);
    QVERIFY(!s.pbAufbauStirn->isHidden());
    dialogAntwort = QDialog::Rejected;
    const QString gewoelbe = b.AufbauGewoelbe;
    b.Durchsatz = -1.0;
    s.pbAufbauGewoelbe->click();
    QCOMPARE(b.AufbauGewoelbe, gewoelbe);
    QCOMPARE(b.Durchsatz, -1.0);
}

void TstKaminHerdSeiten::backofenStatus_data()
{
    QTest::addColumn<double>("temperatur");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<int>("status");
    QTest::newRow("vollstaendig") << 230.0 << 2.8 << 1;
    QTest::newRow("genau 100 °C") << 100.0 << 2.8 << 1;
    QTest::newRow("unter 100 °C") << 99.0 << 2.8 << 0;
    QTest::newRow("Luftzahl 1") << 230.0 << 1.0 << 0;
}

void TstKaminHerdSeiten::backofenStatus()
{
    QFETCH(double, temperatur);
    QFETCH(double, lambda);
    QFETCH(int, status);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/backofen.zef")));
    p->backofen.Art = 1;
    wgtBackofen s(nullptr);
    s.showDaten();
    sichtbar(&s);
    p->backofen.BackraumTemp = temperatur;
    p->backofen.Lambda = lambda;
    QCOMPARE(statusBeimVerlassen(&s), status);
}

// Ergebnisseite: ohne Zuege und Umlenkungen 5 + 3 = 8 Pa; eine Umlenkung
// rechnet nur die Zugverluste (keine Backofenrechnung); ohne Durchsatz keine
// Abgastemperatur.
void TstKaminHerdSeiten::backofenErgebnis()
{
    Projekt *p = Projekt::instanz();
    wgtBackofenErg s(nullptr);
    s.showDaten();
    sichtbar(&s);
    QCOMPARE(s.csbDp->wert(), 8.0);
    QCOMPARE(s.csbDp90Knick->wert(), 0.0);
    // Ohne Durchsatz kein Abgas, auch keine Abgastemperatur als Ergebnis
    QCOMPARE(s.csbTab->textFeld()->text(), QStringLiteral("\u2013"));
    QCOMPARE(s.cbStutzenForm->currentText(), QStringLiteral("rund"));
    QVERIFY(s.csbAbm2->isHidden());

    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/backofen.zef")));
    s.showDaten();
    const double knick = s.csbDp90Knick->wert();   // zwei Knicke, 12,8 Pa
    GLEICH(knick, 12.8, 1e-9);
    p->backofen.QF = -1.0;   // Marke: eine Backofenrechnung saehe man
    s.sb90Knick->setValue(1);
    QCOMPARE(p->backofen.QF, -1.0);
    s.showDaten();
    GLEICH(s.csbDp90Knick->wert(), 6.4, 1e-9);
    GLEICH(s.csbDp->wert(), 22.45 - 6.4, 1e-6);
    waehle(s.cbStutzenForm, 2);
    QVERIFY(!s.csbAbm2->isHidden());
    QCOMPARE(statusBeimVerlassen(&s), 0);   // zweite Weite fehlt
}

// Eine Eingabe, durch die geteilt wird, ist 0 (Abbrandzeit des
// Speicherbackofens, Anlagenfaktor des Herdes): kein Durchsatz 0, kein
// Abgas 0 wie gerechnet, sondern eine Zeile, die das Feld nennt, und Status 0.
void TstKaminHerdSeiten::ohneDurchsatzKeinErgebnis_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("herd");
    QTest::addColumn<QString>("genannt");
    QTest::newRow("Backofen Abbrandzeit 0") << "backofen.zef" << false << "Abbrandzeit für den Heizvorgang: 0 h";
    QTest::newRow("Herd Anlagenfaktor 0") << "herd.zef" << true << "Anlagentechnischer Faktor α: 0 liegt";
}

void TstKaminHerdSeiten::ohneDurchsatzKeinErgebnis()
{
    QFETCH(QString, beispiel);
    QFETCH(bool, herd);
    QFETCH(QString, genannt);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel));
    std::unique_ptr<QWidget> eingabe;
    std::unique_ptr<QWidget> ergebnis;
    combospinWgt *durchsatz = nullptr;
    QLabel *fehler = nullptr;
    if (herd) {
        auto *s = new wgtHerd(nullptr);
        eingabe.reset(s);
        s->showDaten();
        sichtbar(s);
        QTest::mouseClick(s->lblFaktorAlpha, Qt::LeftButton);
        s->csbFaktorAlpha->changeWert(0.0);
        durchsatz = s->csbDurchsatz;
        fehler = s->tlFehler;
        ergebnis.reset(new wgtHerdErg(nullptr));
    } else {
        auto *s = new wgtBackofen(nullptr);
        eingabe.reset(s);
        s->showDaten();
        sichtbar(s);
        QCOMPARE(s->tlFehler->text(), QString());
        s->csbAbbrandzeit->changeWert(0.0);
        durchsatz = s->csbDurchsatz;
        fehler = s->tlFehler;
        ergebnis.reset(new wgtBackofenErg(nullptr));
    }
    QCOMPARE(durchsatz->textFeld()->text(), QStringLiteral("\u2013"));
    QVERIFY2(fehler->text().contains(genannt), qPrintable(fehler->text()));
    QCOMPARE(statusBeimVerlassen(eingabe.get()), 0);
    QVERIFY(QMetaObject::invokeMethod(ergebnis.get(), "showDaten"));
    auto *mab = ergebnis->findChild<combospinWgt *>(QStringLiteral("csbMab"));
    QVERIFY(mab);
    QCOMPARE(mab->textFeld()->text(), QStringLiteral("\u2013"));
    QCOMPARE(statusBeimVerlassen(ergebnis.get()), 0);
}

QTEST_MAIN(TstKaminHerdSeiten)
#include "tst_kaminherdseiten.moc"
