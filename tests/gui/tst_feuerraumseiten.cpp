// Feuerraumseiten des Grundofens: handwerklicher Feuerraum nach TR OL mit
// Sperrbeschriftungen, Gewoelbe, Aufteilung und Tuerliste; Brennraum nach
// DIN EN 15544 mit Glasscheibe; Katalog der Herstellerfeuerraeume mit
// eigenen Feuerraeumen in der Datenbank; Rechner der hoechsten
// Nennwaermeleistung nach 1. BImSchV.
//
// Erwartete Zahlen sind von Hand nachgerechnet (Rechenweg am Test) oder
// stehen in den Regeln der Seiten selbst (Texte, Reihenfolgen).
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTreeWidget>

#include <cmath>
#include <memory>

#include "abgasanlage/katalogmodell.h"
#include "abgasrechnung/berechnung13384.h"
#include "datenbank/fstdatenbank.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "ofen/dlglairechner.h"
#include "ofen/tuerliste.h"
#include "ofen/wgtfeuerraum.h"
#include "ofen/wgtfeuerraum15544.h"
#include "ofen/wgtfeuerraumind.h"
#include "rahmen/seitenfabrik.h"
#include "rechner/dlgflaechenrechner.h"
#include "dlglairechner_form.h"
#include "widgets/combospinwgt.h"
#include "widgets/labeleventfilter.h"

namespace {

#define GLEICH(ist, soll, tol)                                                                            \
    QVERIFY2(std::fabs((ist) - (soll)) <= (tol),                                                          \
             qPrintable(QStringLiteral(#ist " = %1, erwartet %2").arg((ist), 0, 'f', 6).arg((soll), 0, 'f', 6)))

QStringList meldungen;
void merkeMeldung(Meldung::Art, const QString &titel, const QString &text)
{
    meldungen << titel + QStringLiteral(": ") + text;
}

QStringList fragen;
bool frageAntwort = true;

// Menuewahl im Tuermenue: "Hersteller/Typ", "-" oder leer (Escape)
QString tuerWahl;
QStringList tuerMenue;   // was das Menue anbot: "Gruppe/Eintrag" und "-"

QAction *tuerMenueWaehlen(QMenu *menue, const QPoint &)
{
    tuerMenue.clear();
    QAction *gewaehlt = nullptr;
    const auto aktionen = menue->actions();
    for (QAction *a : aktionen) {
        if (a->menu()) {
            const auto eintraege = a->menu()->actions();
            for (QAction *e : eintraege) {
                const QString pfad = a->menu()->title() + QLatin1Char('/') + e->text();
                tuerMenue << pfad;
                if (pfad == tuerWahl)
                    gewaehlt = e;
            }
        } else {
            tuerMenue << a->text();
            if (a->text() == tuerWahl)
                gewaehlt = a;
        }
    }
    return gewaehlt;
}

// Modale Dialoge: Flaechenrechner uebernimmt (mit der Liste, die er bekam),
// der Leistungsrechner bekommt eine Heizlast und "Übernehmen".
int dialogAntwort = QDialog::Accepted;
double laiHeizlast = -1.0;
int dialogeGezeigt = 0;
int dialogAusfuehren(QDialog *d)
{
    ++dialogeGezeigt;
    if (auto *lai = qobject_cast<dlgLAIRechner *>(d)) {
        if (laiHeizlast >= 0.0) {
            lai->form()->csbHeizlast->changeWert(laiHeizlast);
            lai->form()->pbOk->click();
            return lai->result();
        }
        return QDialog::Rejected;
    }
    return dialogAntwort;
}

void sichtbar(QWidget *seite)
{
    seite->resize(1000, 800);
    seite->show();
}

// Seite anlegen, aus dem Projekt fuellen und zeigen wie im Hauptfenster
template <class Seite>
std::unique_ptr<Seite> gezeigteSeite()
{
    std::unique_ptr<Seite> s(new Seite(nullptr));
    s->showDaten();
    sichtbar(s.get());
    return s;
}

void verlassen(QWidget *seite)
{
    QHideEvent e;
    QCoreApplication::sendEvent(seite, &e);
}

void klick(QLabel *label)
{
    QTest::mouseClick(label, Qt::LeftButton);
}

// Eine Tuerliste mit Kopf und Zeilen (Spalten durch Tabulator)
QString tuerZeile(const QString &hersteller, const QString &typ, const QString &glasB, const QString &glasH,
                  const QString &kennlinie = QString(), const QString &fuellung = QString(),
                  const QString &spez = QString())
{
    QStringList s{hersteller, typ, QStringLiteral("Flügeltür"), QStringLiteral("links"), QStringLiteral("500"),
                  QStringLiteral("600"), QStringLiteral("450x500"), glasB, glasH, QStringLiteral("DIN 18891"),
                  QStringLiteral("Primärluft"), QStringLiteral("A1"), QStringLiteral("Stahl"), QStringLiteral("30"),
                  QStringLiteral("X-1"), kennlinie, fuellung, spez};
    return s.join(QLatin1Char('\t'));
}

} // namespace

class TstFeuerraumseiten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Tuerliste
    void tuerlisteMenue();
    void tuerlisteZahlen();

    // Feuerraum nach TR OL
    void trolNeuerHandwerklicherFeuerraum();
    void trolLeistungUndOberflaeche();
    void trolBreiteEingeben();
    void trolGewoelbe();
    void trolAufteilung_data();
    void trolAufteilung();
    void trolLuftspaltHoechstens50();
    void trolTuerAusDerListe();
    void trolFlaechenrechner();
    void trolHerstellerfeuerraumUnberuehrt();
    void trolAbbrandzeitNull();

    // Brennraum nach DIN EN 15544
    void en15544NeuerGrundofen();
    void en15544BrennstoffmasseAusserhalb();
    void en15544HoeheFolgtBreiteUndTiefe();
    void en15544Glasscheibe();
    void en15544Flaechenrechner();
    void en15544BrennraumZuGross_data();
    void en15544BrennraumZuGross();

    // Herstellerfeuerraeume
    void katalogAuswahl();
    void katalogAnzeige();
    void eigenerFeuerraumInDerDatenbank();
    void eigenerFeuerraumOhneSchreibrechtImProgrammordner();
    void neuUndVerwerfen();
    void lieferzeileBleibt();
    void eingabenPruefen();
    void kontextmenue();
    void speichernMisslingt();
    void leistungsZeile();

    // Leistungsrechner
    void laiRechner_data();
    void laiRechner();
    void laiAbbrechen();
    void laiIndizesAusDerDatei();
    void laiHeizlastAusserhalb_data();
    void laiHeizlastAusserhalb();

private:
    void datenbankFrisch();
    void tuerliste(const QStringList &zeilen);

    TestUmgebung umgebung;
};

void TstFeuerraumseiten::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    Meldung::setzeAnzeige(merkeMeldung);
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &f) {
        fragen << f.text;
        return frageAntwort ? 0 : 1;   // Knoepfe Ja, Nein
    });
    SeitenDialog::ausfuehren = dialogAusfuehren;
    TuerListe::ausfuehren = tuerMenueWaehlen;
    datenbankFrisch();
}

void TstFeuerraumseiten::cleanupTestCase()
{
    FstDatenbank::schliessen();
}

void TstFeuerraumseiten::init()
{
    Projekt::instanz()->zuruecksetzen();
    global->RIniDir = programmDaten("ini");
    meldungen.clear();
    fragen.clear();
    frageAntwort = true;
    dialogAntwort = QDialog::Accepted;
    laiHeizlast = -1.0;
    dialogeGezeigt = 0;
    tuerWahl.clear();
}

void TstFeuerraumseiten::datenbankFrisch()
{
    FstDatenbank::schliessen();
    const QString ordner = umgebung.pfad(QStringLiteral("db"));
    QDir().mkpath(ordner);
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
        const QString ziel = ordner + QLatin1Char('/') + QLatin1String(n);
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(ziel);
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + QLatin1String(n), ziel));
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    }
    global->RDBDir = ordner;
    // Auch ohne eigene Feuerraeume frueherer Tests
    QFile::remove(FstDatenbank::eigeneFeuerraeumeDatei());
    QVERIFY(FstDatenbank::instance());
}

void TstFeuerraumseiten::tuerliste(const QStringList &zeilen)
{
    const QString ordner = umgebung.pfad(QStringLiteral("tueren"));
    QDir().mkpath(ordner);
    QVERIFY(schreibeTextDatei(ordner + QStringLiteral("/gotuere.ini"), zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')));
    global->RIniDir = ordner;
}

// --- Tuerliste ---

// Kopf weg, nach Zeichencode sortiert, je Hersteller ein Untermenue (gross
// vor klein), gleiche Typen einmal, eine Zeile ohne Tabulator ist eine
// leere Gruppe, eine Zeile ohne Typ kein Eintrag, "-" am Ende.
void TstFeuerraumseiten::tuerlisteMenue()
{
    tuerliste({QStringLiteral("Hersteller\tTyp"), QString(), tuerZeile("beta", "T1", "1", "1"),
               tuerZeile("Beta", "T2", "1", "1"), tuerZeile("Beta", "T1", "2", "2"),
               tuerZeile("Beta", "T1", "1", "1"), QStringLiteral("Kaputt ohne Tabulator"),
               tuerZeile("Alpha", "", "1", "1"), tuerZeile("A & B", "Hebe & Sicht", "1", "1")});
    const QStringList z = TuerListe::zeilen(TuerListe::pfad());
    QCOMPARE(z.size(), 7);
    std::unique_ptr<QMenu> m(TuerListe::menue(z, nullptr));
    tuerWahl.clear();
    QVERIFY(!tuerMenueWaehlen(m.get(), QPoint()));
    QCOMPARE(tuerMenue, (QStringList{QStringLiteral("A && B/Hebe && Sicht"), QStringLiteral("Beta/T1"),
                                     QStringLiteral("Beta/T2"), QStringLiteral("beta/T1"), QStringLiteral("-")}));
    const auto gruppen = m->actions();
    QStringList titel;
    for (QAction *a : gruppen)
        titel << a->text();
    QCOMPARE(titel, (QStringList{QStringLiteral("A && B"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                 QStringLiteral("Kaputt ohne Tabulator"), QStringLiteral("beta"),
                                 QStringLiteral("-")}));
    // Doppelte Typen: die zuerst sortierte Zeile (Glas 1 x 1) gilt
    tuerWahl = QStringLiteral("Beta/T1");
    QAction *a = tuerMenueWaehlen(m.get(), QPoint());
    QVERIFY(a);
    QCOMPARE(TuerListe::zahl(a->data().toString(), 8), 1.0);

    // Nur die Kopfzeile, oder gar keine Datei: nur "-"
    tuerliste({QStringLiteral("Hersteller\tTyp")});
    m.reset(TuerListe::menue(TuerListe::zeilen(TuerListe::pfad()), nullptr));
    tuerMenueWaehlen(m.get(), QPoint());
    QCOMPARE(tuerMenue, QStringList{QStringLiteral("-")});
    global->RIniDir = umgebung.pfad(QStringLiteral("fehlt"));
    QVERIFY(TuerListe::zeilen(TuerListe::pfad()).isEmpty());
}

// Zahlen nach dem C-Gebietsschema: Dezimalkomma in Spalte 8, 9 und 17 gibt
// 0, in Spalte 18 wird es zum Punkt; fehlende Spalten sind leer bzw. 0.
void TstFeuerraumseiten::tuerlisteZahlen()
{
    FeuerraumTuer t;
    t.GSFlaecheString = QStringLiteral("Scheibe:2:10:10:0:1:0");
    t.GSFlaecheWert = 100.0;
    TuerListe::uebernehmen(tuerZeile("H", "T", " 400 ", "30,5", "6", "12,5", "0,045"), t, true);
    QCOMPARE(t.TuerHersteller, QStringLiteral("H"));
    QCOMPARE(t.TuerGSBreite, 400.0);
    QCOMPARE(t.TuerGSHoehe, 0.0);
    QVERIFY(!t.rechneFlaeche);
    QCOMPARE(t.PTuer, QStringLiteral("6"));
    QCOMPARE(t.MaxBrennstoffmenge, 0.0);
    QCOMPARE(t.PSpez, 0.045);
    // Zeile, die nach Spalte 9 abbricht
    TuerListe::uebernehmen(QStringLiteral("H2\tT2\t\t\t\t\t\t380\t280"), t, true);
    QCOMPARE(t.TuerGSBreite * t.TuerGSHoehe / 100.0, 1064.0);
    QVERIFY(t.rechneFlaeche);
    QCOMPARE(t.PTuer, QString());
    QCOMPARE(t.PSpez, 0.0);
    // "-" leert die Tuer, Flaechenliste und -wert bleiben
    TuerListe::uebernehmen(QString(), t, true);
    QCOMPARE(t.TuerHersteller, QString());
    QVERIFY(!t.rechneFlaeche);
    QCOMPARE(t.GSFlaecheString, QStringLiteral("Scheibe:2:10:10:0:1:0"));
    QCOMPARE(t.GSFlaecheWert, 100.0);
    QCOMPARE(TuerListe::anzeige(t), QStringLiteral("-"));
}

// --- Feuerraum nach TR OL ---

// Ein neues Projekt (Herstellerfeuerraum gewaehlt), dann handwerklich: die
// Leistung ist Eingabe mit 0 kW, die rote Liste bleibt leer.
void TstFeuerraumseiten::trolNeuerHandwerklicherFeuerraum()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen;
    auto s = gezeigteSeite<wgtFeuerraum>();
    QVERIFY(s->rbIndustriell->isChecked());
    QCOMPARE(s->stackedWidgetArt->currentWidget(), s->pageVor);
    QCOMPARE(global->hilfeSeite, QStringLiteral("feuerstaette_feuerrraum_go_industrie.html"));
    s->rbHandwerklich->click();
    QCOMPARE(p->grundofen.AuswahlFeuerraum, 0);
    QCOMPARE(s->stackedWidgetArt->currentWidget(), s->pageInd);
    QVERIFY(p->grundofen.feuerraumIndividuell.QN.fest);
    QCOMPARE(p->grundofen.feuerraumIndividuell.QN.wert, 0.0);
    QCOMPARE(s->tlFehler->text(), QString());
    QVERIFY(!s->csbQN->readOnly());
    QVERIFY(s->csbHeizflaeche->readOnly());
    QCOMPARE(global->hilfeSeite, QStringLiteral("feuerstaette_feuerrraum_go_trol.html"));
    // Beim Verlassen fehlt die Leistung: Status 0
    QSignalSpy status(s.get(), SIGNAL(statusChanged(int,int)));
    verlassen(s.get());
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(1).toInt(), 0);
}

// Leistung und aktive Oberflaeche sind ein Paar: ein Klick macht die
// Leistung berechnet und die Oberflaeche zur Eingabe; ein zweiter stellt
// beides zurueck. Keiner der Klicks rechnet.
void TstFeuerraumseiten::trolLeistungUndOberflaeche()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    auto s = gezeigteSeite<wgtFeuerraum>();
    FeuerraumIndividuell &fr = p->grundofen.feuerraumIndividuell;
    QVERIFY(fr.QN.fest && !fr.AktiveOberflaeche.fest);
    fr.BrennstoffMenge = -1.0;   // Marke: eine Rechnung saehe man
    klick(s->tlQN);
    QVERIFY(!fr.QN.fest && fr.AktiveOberflaeche.fest);
    QVERIFY(s->csbQN->readOnly() && !s->csbHeizflaeche->readOnly());
    QVERIFY(!s->sperrFilter()->istGesperrt(s->tlHeizflaeche));
    klick(s->tlQN);
    QVERIFY(fr.QN.fest && !fr.AktiveOberflaeche.fest);
    QVERIFY(!s->csbQN->readOnly() && s->csbHeizflaeche->readOnly());
    QCOMPARE(fr.BrennstoffMenge, -1.0);
    // Eine Oberflaeche von 10 m² eingeben: mittelschwer 0,75 kW/m² -> 7,5 kW
    klick(s->tlHeizflaeche);
    s->csbHeizflaeche->changeWert(10.0);
    GLEICH(s->csbQN->wert(), 7.5, 1e-12);
    GLEICH(fr.BrennstoffMenge, 8.0 * 7.5 / (0.76 * 4.0), 1e-9);
}

// Eine eingegebene Breite: die Tiefe folgt aus der Sollflaeche 140 B; ein
// Klick auf die Beschriftung macht die Breite wieder berechnet (quadratisch).
void TstFeuerraumseiten::trolBreiteEingeben()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    auto s = gezeigteSeite<wgtFeuerraum>();
    FeuerraumIndividuell &fr = p->grundofen.feuerraumIndividuell;
    const double b = p->grundofen.brennstoffDurchsatz();   // 11,278 kg/h
    klick(s->tlBreite);
    QVERIFY(fr.Breite.fest && !s->csbBreite->readOnly());
    s->csbBreite->changeWert(30.0);
    GLEICH(s->csbTiefe->wert(), 140.0 * b / 30.0, 1e-9);
    // 30 x 52,6 cm: Seitenverhaeltnis ueber 1:2? 52,63 / 30 = 1,75 - nein
    QVERIFY(!s->tlFehler->text().contains(QStringLiteral("Seitenverhältnis")));
    s->csbBreite->changeWert(20.0);
    QVERIFY(s->tlFehler->text().contains(QStringLiteral("Die Mindestbreite (22 cm) ist unterschritten worden")));
    QVERIFY(s->tlFehler->text().contains(QStringLiteral("Seitenverhältnis Breite:Tiefe")));
    klick(s->tlBreite);
    QVERIFY(!fr.Breite.fest && s->csbBreite->readOnly());
    GLEICH(s->csbBreite->wert(), std::sqrt(140.0 * b), 1e-9);
    QCOMPARE(s->tlFehler->text(), QString());
}

// Abbrandzeit 0 eingegeben: die Seite nennt die Abbrandzeit (nicht nur die
// Mindestbreite der daraus folgenden Masse 0) und zeigt keine Masse, die wie
// Ergebnisse aussehen.
void TstFeuerraumseiten::trolAbbrandzeitNull()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    auto s = gezeigteSeite<wgtFeuerraum>();
    QCOMPARE(s->tlFehler->text(), QString());
    klick(s->tlAbbrandzeit);
    s->csbAbbrandzeit->changeWert(0.0);
    QCOMPARE(s->tlFehler->text(),
             QStringLiteral("Abbrandzeit: 0 h liegt außerhalb des möglichen Bereichs (0,1 bis 10 h)."));
    for (combospinWgt *f : {s->csbBreite, s->csbTiefe, s->csbHoehe, s->csbMab, s->csbBDurchsatz})
        QCOMPARE(f->textFeld()->text(), QStringLiteral("\u2013"));
    QVERIFY(s->csbAbbrandzeit->istMarkiert());
    QSignalSpy status(s.get(), SIGNAL(statusChanged(int,int)));
    verlassen(s.get());
    QCOMPARE(status.at(0).at(1).toInt(), 0);
    QVERIFY(p->grundofen.fehler.contains(QStringLiteral("Abbrandzeit")));
    // wieder eine moegliche Abbrandzeit: Masse und keine Zeile
    s->csbAbbrandzeit->changeWert(1.4);
    QCOMPARE(s->tlFehler->text(), QString());
    GLEICH(s->csbBreite->wert(), 39.736, 5e-4);
}

// Gewoelbe: Seitenwand und Gewoelbehoehe erscheinen, die Hoehe wird zur
// berechneten mittleren Hoehe ohne Sperrbeschriftung; ohne Gewoelbe kommt
// die Beschriftung mit dem Zustand aus der Kennung zurueck.
void TstFeuerraumseiten::trolGewoelbe()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    auto s = gezeigteSeite<wgtFeuerraum>();
    FeuerraumIndividuell &fr = p->grundofen.feuerraumIndividuell;
    QVERIFY(s->csbHoeheGewoelbe->isHidden());
    klick(s->tlHoehe);
    QVERIFY(fr.MittlereHoehe.fest);
    s->chbGewoelbe->click();
    QVERIFY(fr.Gewoelbe);
    QVERIFY(!s->csbHoeheGewoelbe->isHidden() && !s->tlHoeheSeitenwand->isHidden());
    QVERIFY(!fr.MittlereHoehe.fest);
    QVERIFY(!s->sperrFilter()->istRegistriert(s->tlHoehe));
    QCOMPARE(s->tlHoehe->text(), QStringLiteral("mittlere Feuerraumhöhe"));
    // Gewoelbe halb so hoch wie breit; die Innenflaeche trifft 1260 B
    GLEICH(fr.HoeheGewoelbe.wert, fr.Breite.wert / 2.0, 1e-9);
    GLEICH(fr.InnenFlaeche, 1260.0 * p->grundofen.brennstoffDurchsatz(), 1e-6);
    s->chbGewoelbe->click();
    QVERIFY(s->sperrFilter()->istRegistriert(s->tlHoehe));
    QVERIFY(s->sperrFilter()->istGesperrt(s->tlHoehe));
    QCOMPARE(s->tlHoehe->text(), QStringLiteral("Feuerraumhöhe"));
    QVERIFY(s->csbHoehe->readOnly());
}

void TstFeuerraumseiten::trolAufteilung_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("auswahlSichtbar");
    QTest::addColumn<bool>("abbrandSichtbar");
    QTest::addColumn<double>("durchsatz");
    // Brennstoffmenge 15,789 kg: TR OL 2006 rechnet mit der Abbrandzeit
    // 1,4 h (die Aufteilung aus der Datei zaehlt nicht), 04/2010 mit zwei
    // Teilen zu je 1,4 h.
    QTest::newRow("TROL 2006") << 0 << false << true << 15.789474 / 1.4;
    QTest::newRow("TROL 04/2010") << 1 << true << false << 15.789474 / 2.8;
}

void TstFeuerraumseiten::trolAufteilung()
{
    QFETCH(int, version);
    QFETCH(bool, auswahlSichtbar);
    QFETCH(bool, abbrandSichtbar);
    QFETCH(double, durchsatz);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    p->TROLVersion = version;
    p->grundofen.feuerraumIndividuell.Aufteilung = 1;
    auto s = gezeigteSeite<wgtFeuerraum>();
    QCOMPARE(!s->cbAufteilung->isHidden(), auswahlSichtbar);
    QCOMPARE(!s->csbAbbrandzeit->isHidden(), abbrandSichtbar);
    GLEICH(s->csbBDurchsatz->wert(), durchsatz, 5e-6);
    if (version != 0) {
        s->cbAufteilung->setCurrentIndex(0);
        emit s->cbAufteilung->activated(0);
        QVERIFY(!s->csbAbbrandzeit->isHidden());
        GLEICH(s->csbBDurchsatz->wert(), 15.789474 / 1.4, 5e-6);
    }
}

// Ein Abstand zum Ofenmantel ueber 50 cm aus der Datei wird 50.
void TstFeuerraumseiten::trolLuftspaltHoechstens50()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    p->grundofen.feuerraumIndividuell.Luftspalt = 80.0;
    std::unique_ptr<wgtFeuerraum> s(new wgtFeuerraum(nullptr));
    s->showDaten();
    QCOMPARE(p->grundofen.feuerraumIndividuell.Luftspalt, 50.0);
    QCOMPARE(s->csbLuftspalt->wert(), 50.0);
}

// Tuer aus der Liste: Kennlinie je Bauart (mittelschwer "4-8;3-6" bei 6 kW:
// 3 + (6 - 4) / (8 - 4) x 3 = 4,5 Pa), Feld gesperrt; ausserhalb des
// Leistungsbereichs meldet der Status beim Verlassen einen Fehler; "-" gibt
// den eingegebenen Druckverlust zurueck; Escape aendert nichts.
void TstFeuerraumseiten::trolTuerAusDerListe()
{
    tuerliste({QStringLiteral("Kopf"),
               tuerZeile(QStringLiteral("Nordglut"), QStringLiteral("FT 1"), QStringLiteral("380"),
                         QStringLiteral("280"), QStringLiteral("3-6;3-5#4-8;3-6#5-10;4-7"), QStringLiteral("20")),
               tuerZeile(QStringLiteral("Nordglut"), QStringLiteral("FT klein"), QStringLiteral("200"),
                         QStringLiteral("200"), QStringLiteral("2-4;3-5#2-4;3-5#2-4;3-5"))});
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    auto s = gezeigteSeite<wgtFeuerraum>();
    FeuerraumIndividuell &fr = p->grundofen.feuerraumIndividuell;
    QCOMPARE(s->labelTuer->text(), QStringLiteral("-"));

    tuerWahl = QStringLiteral("Nordglut/FT 1");
    s->toolButtonTuer->click();
    QCOMPARE(fr.tuer.TuerTyp, QStringLiteral("FT 1"));
    QCOMPARE(s->labelTuer->text(), QStringLiteral("Nordglut\nFT 1"));
    QVERIFY(fr.tuer.rechneFlaeche);
    GLEICH(s->csbDpTuer->wert(), 4.5, 1e-12);
    QVERIFY(s->csbDpTuer->readOnly());
    QVERIFY(s->labelInfoDpTuer->isHidden());
    GLEICH(s->csbDpFeuerraum->wert(), 6.5, 1e-12);

    // Escape: nichts aendert sich
    tuerWahl.clear();
    s->toolButtonTuer->click();
    QCOMPARE(fr.tuer.TuerTyp, QStringLiteral("FT 1"));

    // Eine Tuer bis 4 kW an einem 6-kW-Ofen
    tuerWahl = QStringLiteral("Nordglut/FT klein");
    s->toolButtonTuer->click();
    QVERIFY(!s->csbDpTuer->readOnly());
    GLEICH(s->csbDpTuer->wert(), fr.DpTuer, 0.0);
    QSignalSpy status(s.get(), SIGNAL(statusChanged(int,int)));
    verlassen(s.get());
    QCOMPARE(status.at(0).at(1).toInt(), 0);
    QVERIFY(p->grundofen.fehler.contains(QStringLiteral(
        "Die Feuerraumtür Nordglut, FT klein ist für Grundöfen (mittelschwere Bauweise) mit einer Wärmeleistung von 2 bis 4 kW geeignet.")));

    // "-": Tuer weg, eingegebener Druckverlust zaehlt wieder
    tuerWahl = QStringLiteral("-");
    s->toolButtonTuer->click();
    QCOMPARE(fr.tuer.TuerHersteller, QString());
    QCOMPARE(fr.tuer.PTuer, QString());
    QCOMPARE(s->labelTuer->text(), QStringLiteral("-"));
    GLEICH(s->csbDpTuer->wert(), 6.0, 0.0);
    QVERIFY(!s->labelInfoDpTuer->isHidden());
}

// Aktive Oberflaeche aus dem Flaechenrechner: Summe und Liste in den
// Datensatz, danach nimmt das Feld keine Tastatureingabe mehr an.
void TstFeuerraumseiten::trolFlaechenrechner()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    FeuerraumIndividuell &fr = p->grundofen.feuerraumIndividuell;
    // Zwei Seiten 2 x 1,5 m und eine Tuer 0,5 x 0,5 m abgezogen: 5,75 m²
    fr.AktiveOberflaecheString = QStringLiteral("Seite:2:2:1.5:0:2:0;Tür:2:0.5:0.5:0:1:1");
    auto s = gezeigteSeite<wgtFeuerraum>();
    klick(s->tlHeizflaeche);
    QVERIFY(!s->csbHeizflaeche->readOnly());
    emit s->csbHeizflaeche->rechnerSignal();
    QCOMPARE(dialogeGezeigt, 1);
    GLEICH(fr.AktiveOberflaeche.wert, 5.75, 1e-12);
    QVERIFY(fr.AktiveOberflaeche.fest);
    GLEICH(s->csbQN->wert(), 5.75 * 0.75, 1e-12);
    // Im Rechnermodus oeffnet eine Taste den Rechner statt zu tippen
    QTest::keyClick(s->csbHeizflaeche->textFeld(), Qt::Key_7);
    QCOMPARE(dialogeGezeigt, 2);
    GLEICH(fr.AktiveOberflaeche.wert, 5.75, 1e-12);
}

// Mit dem Herstellerfeuerraum gewaehlt laesst das Zeigen den (nicht
// benutzten) handwerklichen Feuerraum, wie ihn die Datei hatte.
void TstFeuerraumseiten::trolHerstellerfeuerraumUnberuehrt()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef")));
    p->grundofen.AuswahlFeuerraum = 1;
    p->grundofen.feuerraumIndividuell.Abbrandzeit = {0.0, false};
    p->grundofen.feuerraumIndividuell.BrennstoffMenge = 3.0;
    const QString vorher = p->alsText();
    auto s = gezeigteSeite<wgtFeuerraum>();
    QCOMPARE(p->alsText(), vorher);
    QCOMPARE(s->stackedWidgetArt->currentWidget(), s->pageVor);
    // Erst der Wechsel zum handwerklichen Feuerraum rechnet ihn.
    s->rbHandwerklich->click();
    QCOMPARE(p->grundofen.feuerraumIndividuell.Abbrandzeit.wert, 1.4);
}

// --- Brennraum nach DIN EN 15544 ---

// Ein neuer Grundofen (4 kW, 8,5 h, 325 m): m_B = 34 / 3,25 = 10,46 kg,
// m_BMin 5,2 kg, m_BU 8,2 kg/h, 36,6 g/s, 96,3 m³/h, O_BR = 900 m_B =
// 9415 cm², Breite = Tiefe = sqrt(100 m_B) = 32,3 cm, Hoehe
// (9415 - 2 x 1046) / 129,4 = 56,60 cm, Mindestzuglaenge 1,3 sqrt(m_B)
// = 4,20 m (4,85 m mit Luftspalt), Ruhedruck 5,0 Pa.
void TstFeuerraumseiten::en15544NeuerGrundofen()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen15544;
    auto s = gezeigteSeite<wgtFeuerraum15544>();
    GLEICH(s->csbBMenge->wert(), 10.4615, 5e-5);
    GLEICH(s->csbBMengeMin->wert(), 5.2308, 5e-5);
    GLEICH(s->csbBDurchsatz->wert(), 8.16, 5e-3);
    GLEICH(s->csbMab->wert(), 36.615, 5e-3);
    GLEICH(s->csbVLB->wert(), 96.29, 5e-3);
    GLEICH(s->csbInnenFlaeche->wert(), 9415.4, 0.05);
    GLEICH(s->csbBreite->wert(), 32.34, 5e-3);
    GLEICH(s->csbTiefe->wert(), 32.34, 5e-3);
    GLEICH(s->csbHoehe->wert(), 56.60, 5e-3);
    GLEICH(s->csbBrennFlaeche->wert(), 1046.2, 0.05);
    GLEICH(s->csbLzmin->wert(), 4.205, 5e-3);
    GLEICH(s->csbDpBrennraum->wert(), 5.0, 0.05);
    QCOMPARE(s->tlFehler->text(), QString());
    s->chbLuftspalt->click();
    GLEICH(s->csbLzmin->wert(), 4.852, 5e-3);
}

// Brennstoffmasse ausserhalb 10 bis 40 kg: nur diese Zeile, die Masse 0;
// bei 0 kW nennt die rote Zeile die fehlende Leistung, ueber 50 kW die
// unmoegliche.
void TstFeuerraumseiten::en15544BrennstoffmasseAusserhalb()
{
    std::unique_ptr<wgtFeuerraum15544> s(new wgtFeuerraum15544(nullptr));
    s->showDaten();
    s->csbQN->changeWert(20.0);   // 20 x 8,5 / 3,25 = 52,3 kg
    QCOMPARE(s->tlFehler->text(), QStringLiteral("Die Brennstoffmasse liegt außerhalb der Toleranz (10 bis 40 kg)"));
    QCOMPARE(s->csbBreite->wert(), 0.0);
    QCOMPARE(s->csbInnenFlaeche->wert(), 0.0);
    s->csbQN->changeWert(0.0);
    QCOMPARE(s->tlFehler->text(), QStringLiteral("Vereinbarte Nennwärmeleistung: 0 kW liegt außerhalb des "
                                                 "möglichen Bereichs (0,5 bis 50 kW)."));
    // 60 kW (ueber 50): rot, genannt, und keine Ergebnisse aus der Eingabe
    // (m_B waere 60 x 8,5 / 3,25 = 156,9 kg, der Abgasstrom 549 g/s)
    s->csbQN->changeWert(60.0);
    QVERIFY(s->tlFehler->text().startsWith(QStringLiteral("Vereinbarte Nennwärmeleistung: 60 kW")));
    QVERIFY(s->csbQN->istMarkiert());
    for (combospinWgt *f : {s->csbBMenge, s->csbBDurchsatz, s->csbMab, s->csbVLB, s->csbLzmin, s->csbHoehe})
        QCOMPARE(f->textFeld()->text(), QStringLiteral("\u2013"));
}

// grundofen_15544.zef: 6 kW, 10 h, m_B = 60 / 3,25 = 18,46 kg, geforderte
// Innenflaeche O = 900 m_B = 16 615,4 cm², Mindesthoehe m_B + 25 = 43,5 cm,
// A_min = 100 m_B = 1846 cm². Breite und Tiefe eingegeben: H = (O - 2 A) / U.
// 80 x 80: H = (16 615,4 - 12 800) / 320 = 11,92 cm, A_max = (O - 43,46 U) / 2
// = 1354 cm² < A_min. 100 x 100: H = -8,5 cm, 500 x 30: H = -12,6 cm; eine
// negative Hoehe zeigt die Seite nie, der Ruhedruck ist dann 0.
void TstFeuerraumseiten::en15544BrennraumZuGross_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("tiefe");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<QString>("grundflaeche");
    QTest::newRow("80 x 80") << 80.0 << 80.0 << 11.923 << QStringLiteral("(6400 cm²)");
    QTest::newRow("100 x 100") << 100.0 << 100.0 << 0.0 << QStringLiteral("(10000 cm²)");
    QTest::newRow("500 x 30") << 500.0 << 30.0 << 0.0 << QStringLiteral("(15000 cm²)");
}

void TstFeuerraumseiten::en15544BrennraumZuGross()
{
    QFETCH(double, breite);
    QFETCH(double, tiefe);
    QFETCH(double, hoehe);
    QFETCH(QString, grundflaeche);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef")));
    auto s = gezeigteSeite<wgtFeuerraum15544>();
    QCOMPARE(s->tlFehler->text(), QString());
    klick(s->tlBreite);
    s->csbBreite->changeWert(breite);
    klick(s->tlTiefe);
    s->csbTiefe->changeWert(tiefe);
    const QString fehler = s->tlFehler->text();
    QVERIFY2(fehler.contains(QStringLiteral("Die Brennraum-Grundfläche ") + grundflaeche), qPrintable(fehler));
    QVERIFY2(fehler.contains(QStringLiteral("Die Mindesthöhe (43,5 cm) ist unterschritten worden")), qPrintable(fehler));
    GLEICH(s->csbHoehe->wert(), hoehe, 5e-4);
    QVERIFY(!s->csbHoehe->textFeld()->text().startsWith(QLatin1Char('-')));
    QVERIFY(s->csbDpBrennraum->wert() >= 0.0);
    QSignalSpy status(s.get(), SIGNAL(statusChanged(int,int)));
    verlassen(s.get());
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(1).toInt(), 0);
    // Die Rechnung vor der Abgasanlage sieht denselben Fehler.
    berechnung13384.feuerstaetteFehlerliste();
    QVERIFY(p->fehlerListe.join(QString()).contains(QStringLiteral("Die Mindesthöhe")));
}

// Breite und Tiefe eingegeben: die Hoehe folgt aus der Innenflaeche, ihre
// Beschriftung ist keine Sperre mehr; eine der beiden frei: wieder eine.
void TstFeuerraumseiten::en15544HoeheFolgtBreiteUndTiefe()
{
    Projekt *p = Projekt::instanz();
    Grundofen15544 &g = p->grundofen15544;
    auto s = gezeigteSeite<wgtFeuerraum15544>();
    klick(s->tlHoehe);
    QVERIFY(g.Hoehe.fest);
    const double hoehe = s->csbHoehe->wert();
    GLEICH(hoehe, 56.60, 5e-3);   // unveraendert bis zur Eingabe
    klick(s->tlBreite);
    s->csbBreite->changeWert(30.0);
    klick(s->tlTiefe);
    QVERIFY(!g.Hoehe.fest);
    QVERIFY(!s->sperrFilter()->istRegistriert(s->tlHoehe));
    QVERIFY(s->csbHoehe->readOnly());
    s->csbTiefe->changeWert(35.0);
    // O = 9415,4 cm²: H = (O/2 - B T) / (B + T) = (4707,7 - 1050) / 65
    GLEICH(g.Hoehe.wert, (900.0 * 34.0 / 3.25 / 2.0 - 1050.0) / 65.0, 1e-9);
    klick(s->tlTiefe);
    QVERIFY(s->sperrFilter()->istRegistriert(s->tlHoehe));
    QVERIFY(s->sperrFilter()->istGesperrt(s->tlHoehe));
}

// Tuer mit Glas 400 x 300 mm: 1200 cm², die 1/6-Regel haelt (6 x 1200 <
// 9415); 500 x 400 mm = 2000 cm² verletzt sie. "-" gibt die Eingabe frei
// und laesst die Druckdaten der Tuer, wie sie waren.
void TstFeuerraumseiten::en15544Glasscheibe()
{
    tuerliste({QStringLiteral("Kopf"),
               tuerZeile(QStringLiteral("L"), QStringLiteral("K 40"), QStringLiteral("400"), QStringLiteral("300")),
               tuerZeile(QStringLiteral("L"), QStringLiteral("K 50"), QStringLiteral("500"), QStringLiteral("400"),
                         QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("0,1")),
               tuerZeile(QStringLiteral("L"), QStringLiteral("K ohne"), QStringLiteral("0"), QStringLiteral("0"))});
    Projekt *p = Projekt::instanz();
    FeuerraumTuer &t = p->grundofen15544.tuer;
    t.PTuer = QStringLiteral("aus der Datei");
    t.PSpez = 0.5;
    auto s = gezeigteSeite<wgtFeuerraum15544>();
    s->csbGSFlaeche->changeWert(300.0);
    QCOMPARE(t.GSFlaecheWert, 300.0);

    tuerWahl = QStringLiteral("L/K 40");
    s->toolButtonTuer->click();
    QCOMPARE(s->csbGSFlaeche->wert(), 1200.0);
    QVERIFY(s->csbGSFlaeche->readOnly());
    QVERIFY(!s->tlFehler->text().contains(QStringLiteral("1/6")));
    // Kein Flaechenrechner bei bekannter Scheibe
    emit s->csbGSFlaeche->rechnerSignal();
    QCOMPARE(dialogeGezeigt, 0);

    tuerWahl = QStringLiteral("L/K 50");
    s->toolButtonTuer->click();
    QCOMPARE(s->csbGSFlaeche->wert(), 2000.0);
    QCOMPARE(s->tlFehler->text(),
             QStringLiteral("DIN EN 15544 gilt nicht für Glasscheiben größer als 1/6 der Brennraum-Innenfläche"));
    QCOMPARE(t.PTuer, QStringLiteral("aus der Datei"));
    QCOMPARE(t.PSpez, 0.5);

    tuerWahl = QStringLiteral("L/K ohne");
    s->toolButtonTuer->click();
    QVERIFY(!t.rechneFlaeche);
    QVERIFY(!s->csbGSFlaeche->readOnly());
    QCOMPARE(s->csbGSFlaeche->wert(), 300.0);

    tuerWahl = QStringLiteral("-");
    s->toolButtonTuer->click();
    QCOMPARE(s->labelTuer->text(), QStringLiteral("-"));
    QCOMPARE(s->csbGSFlaeche->wert(), 300.0);
    QCOMPARE(t.PTuer, QStringLiteral("aus der Datei"));
}

// Glasflaeche aus dem Flaechenrechner (40 x 30 cm und 20 x 10 cm):
// 1400 cm², danach Rechnermodus.
void TstFeuerraumseiten::en15544Flaechenrechner()
{
    FeuerraumTuer &t = Projekt::instanz()->grundofen15544.tuer;
    t.GSFlaecheString = QStringLiteral("Scheibe:2:40:30:0:1:0;Oberlicht:2:20:10:0:1:0");
    auto s = gezeigteSeite<wgtFeuerraum15544>();
    emit s->csbGSFlaeche->rechnerSignal();
    QCOMPARE(dialogeGezeigt, 1);
    QCOMPARE(t.GSFlaecheWert, 1400.0);
    QCOMPARE(s->csbGSFlaeche->wert(), 1400.0);
    QTest::keyClick(s->csbGSFlaeche->textFeld(), Qt::Key_5);
    QCOMPARE(dialogeGezeigt, 2);
    // Abgebrochen: nichts gespeichert, gerechnet wird trotzdem
    dialogAntwort = QDialog::Rejected;
    t.GSFlaecheString = QStringLiteral("Scheibe:2:10:10:0:1:0");
    emit s->csbGSFlaeche->rechnerSignal();
    QCOMPARE(t.GSFlaecheWert, 1400.0);
}

// --- Herstellerfeuerraeume ---

// Eine Katalogzeile waehlen kopiert den ganzen Feuerraum (auch die
// verborgenen Masse); die Herstellergruppe gibt einen leeren Feuerraum mit
// nur dem Hersteller.
void TstFeuerraumseiten::katalogAuswahl()
{
    datenbankFrisch();
    const QList<FeuerraumIndustrie> liste = FstDatenbank::instance()->feuerraumTypen();
    QVERIFY(!liste.isEmpty());
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    QCOMPARE(w->aktuellerModus(), 0);
    QTreeWidget *baum = w->treeWidget;
    QVERIFY(baum->topLevelItemCount() > 0);
    // Eine Katalogzeile mit eigenem Durchsatz (MBS)
    QTreeWidgetItem *gruppe = nullptr;
    QTreeWidgetItem *zeile = nullptr;
    for (int g = 0; g < baum->topLevelItemCount() && !zeile; ++g)
        for (int k = 0; k < baum->topLevelItem(g)->childCount() && !zeile; ++k)
            if (liste.at(baum->topLevelItem(g)->child(k)->data(0, Qt::UserRole).toInt()).MBS > 0.0) {
                gruppe = baum->topLevelItem(g);
                zeile = gruppe->child(k);
            }
    QVERIFY(zeile);
    const FeuerraumIndustrie &soll = liste.at(zeile->data(0, Qt::UserRole).toInt());
    baum->setCurrentItem(zeile);
    const FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
    QCOMPARE(w->aktuellerModus(), 2);
    QCOMPARE(fr.ID, soll.ID);
    QCOMPARE(fr.FRTyp, soll.FRTyp);
    QCOMPARE(fr.FRBreite, soll.FRBreite);
    QCOMPARE(fr.FRFGHoehe, soll.FRFGHoehe);
    QCOMPARE(fr.MBS, soll.MBS);
    QCOMPARE(fr.FRVlo, soll.FRVlo);
    QCOMPARE(w->tlTyp->text(), soll.FRTyp);
    QCOMPARE(w->csbMab->wert(), soll.FRMab);
    QVERIFY(!w->tbTypEntfernen->isEnabled());   // Lieferzeile
    QVERIFY(w->csbBreite->isHidden());

    // Gespeichert und wieder gelesen: derselbe Durchsatz (aus dem Katalog,
    // nicht aus der Fuellmenge / 1,4) und derselbe Luftbedarf.
    Projekt::instanz()->typ = Projekt::TypGrundofen;
    Projekt::instanz()->grundofen.AuswahlFeuerraum = 1;
    Projekt wieder;
    wieder.lesenText(Projekt::instanz()->alsText());
    QCOMPARE(wieder.grundofen.brennstoffDurchsatz(&wieder), soll.MBS);
    QCOMPARE(wieder.grundofen.feuerraumIndustrie.tN, soll.tN);
    QCOMPARE(wieder.grundofen.feuerraumIndustrie.QFR, soll.QFR);
    QCOMPARE(wieder.grundofen.feuerraumIndustrie.ID, -1);

    baum->setCurrentItem(gruppe);
    QCOMPARE(w->aktuellerModus(), 1);
    QCOMPARE(fr.FRHersteller, gruppe->text(0));
    QCOMPARE(fr.FRTyp, QString());
    QCOMPARE(fr.FRMab, 0.0);
    QCOMPARE(w->csbMab->textFeld()->text(), QString());
}

// Anzeige: QF 0 mit QN 5 zeigt 5 unter "mittlere Nennwaermeleistung";
// Verbrennungsluftoeffnung 1 (Durchmesser), 1,5 (Querschnitt), 0 (leer).
void TstFeuerraumseiten::katalogAnzeige()
{
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
    fr.FRHersteller = QStringLiteral("Datei");
    fr.FRTyp = QStringLiteral("aus der Projektdatei");
    fr.FRQN = 5.0;
    fr.FRVlo = 1.0;
    sichtbar(w.get());
    QCOMPARE(w->aktuellerModus(), 2);
    QCOMPARE(w->textLabelQF->text(), QStringLiteral("mittlere Nennwärmeleistung\nbezogen auf die Nennheizzeit"));
    QCOMPARE(w->csbQF->wert(), 5.0);
    QVERIFY(w->widgetBImSchV->isHidden());
    QCOMPARE(w->stackedWidgetVlo->currentWidget(), w->pageVlo_D);
    fr.FRVlo = 1.5;
    w->werteAnzeigen();
    QCOMPARE(w->stackedWidgetVlo->currentWidget(), w->pageVlo_A);
    QCOMPARE(w->labelVlo->text(), QStringLiteral("freier Querschnitt\nVerbrennungsluftöffnung"));
    fr.FRVlo = 0.0;
    w->werteAnzeigen();
    QCOMPARE(w->stackedWidgetVlo->currentWidget(), w->pageVlo_A);
    QCOMPARE(w->csbVlo_A->textFeld()->text(), QString());
    // Ein Feuerraum aus der Datei (ID -1) bleibt, auch wenn vorher eine
    // Katalogzeile gewaehlt war.
    w->hide();
    w->treeWidget->setCurrentItem(w->treeWidget->topLevelItem(0)->child(0));
    fr = FeuerraumIndustrie();
    fr.FRTyp = QStringLiteral("aus der Projektdatei");
    fr.FRMab = 12.0;
    w->show();
    QCOMPARE(fr.FRTyp, QStringLiteral("aus der Projektdatei"));
    QCOMPARE(fr.FRMab, 12.0);
    QVERIFY(w->treeWidget->selectedItems().isEmpty());
}

// Neu, Werte, Speichern: eine eigene Zeile (Hand, ID ab 10000) in der
// Datenbank und am Ende einer neuen Gruppe; ein zweites Speichern unter
// denselben Namen (andere Gross-/Kleinschreibung) fragt und aktualisiert;
// Entfernen loescht Zeile und Gruppe. Ein Name mit Hochkomma und SQL geht
// nur als Wert in die Datenbank.
// Der Programmordner ist nach der Installation schreibgeschuetzt (das
// Programm oeffnet die Datenbank dort nur lesend): ein eigener Feuerraum geht
// in den Datenbankordner des Benutzers.
void TstFeuerraumseiten::eigenerFeuerraumOhneSchreibrechtImProgrammordner()
{
    datenbankFrisch();
    QVERIFY(!QSqlQuery(QSqlDatabase::database(QStringLiteral("ZefrolDB"))).exec(QStringLiteral("DELETE FROM Gkostand")));
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    w->treeWidget->setCurrentItem(w->treeWidget->topLevelItem(0)->child(0));
    w->tbTypBearbeiten->click();
    w->csbMab->setWert(30.0);
    w->pbSpeichern->click();
    QCOMPARE(meldungen, QStringList());
    QCOMPARE(w->aktuellerModus(), 2);
    const FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
    QVERIFY(fr.HAND && fr.ID >= 10000);
    bool gespeichert = false;
    for (const FeuerraumIndustrie &f : FstDatenbank::instance()->feuerraumTypen())
        gespeichert = gespeichert || (f.ID == fr.ID && f.FRMab == 30.0);
    QVERIFY(gespeichert);
    QVERIFY(QFileInfo::exists(FstDatenbank::eigeneFeuerraeumeDatei()));
}

void TstFeuerraumseiten::eigenerFeuerraumInDerDatenbank()
{
    datenbankFrisch();
    const QString hersteller = QStringLiteral("Zirbel'); DROP TABLE Gkostand;--");
    {
        std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
        sichtbar(w.get());
        const int gruppenVorher = w->treeWidget->topLevelItemCount();
        w->tbNeuesTyp->click();
        QCOMPARE(w->aktuellerModus(), 3);
        w->leHersteller->setText(hersteller);
        w->leTyp->setText(QStringLiteral("  Grundofen   GF 14  "));
        w->csbMab->setWert(15.5);
        w->csbTab->setWert(620.0);
        w->csbQF->setWert(18.0);
        // 20 kg ohne eigenen Luftbedarf: 12,5 x 20 / 1,4 = 178,6 m³/h
        w->csbBs->changeWert(20.0);
        GLEICH(w->csbVLB->wert(), 12.5 * 20.0 / 1.4, 1e-9);
        w->pbSpeichern->click();
        QCOMPARE(meldungen, QStringList());
        QCOMPARE(w->aktuellerModus(), 2);
        const FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
        QCOMPARE(fr.FRTyp, QStringLiteral("Grundofen GF 14"));
        QVERIFY(fr.HAND);
        QVERIFY(fr.ID >= 10000);
        QCOMPARE(w->treeWidget->topLevelItemCount(), gruppenVorher + 1);
        QTreeWidgetItem *neu = w->treeWidget->topLevelItem(gruppenVorher);
        QCOMPARE(neu->text(0), hersteller);
        QCOMPARE(w->treeWidget->currentItem(), neu->child(0));
        QVERIFY(w->tbTypEntfernen->isEnabled());
    }
    // Die Tabelle ist noch da, der Name steht, wie er getippt wurde.
    FeuerraumIndustrie gespeichert;
    for (const FeuerraumIndustrie &f : FstDatenbank::instance()->feuerraumTypen())
        if (f.FRHersteller == hersteller)
            gespeichert = f;
    QCOMPARE(gespeichert.FRTyp, QStringLiteral("Grundofen GF 14"));
    QCOMPARE(gespeichert.FRMab, 15.5);
    QCOMPARE(gespeichert.FRBs, 20.0);
    QVERIFY(gespeichert.HAND);

    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    QTreeWidgetItem *gruppe = nullptr;
    for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
        if (w->treeWidget->topLevelItem(i)->text(0) == hersteller)
            gruppe = w->treeWidget->topLevelItem(i);
    QVERIFY(gruppe);
    w->treeWidget->setCurrentItem(gruppe->child(0));
    QVERIFY(w->tbTypEntfernen->isEnabled());

    // Bearbeiten und unter demselben Namen in anderer Schreibung speichern
    w->tbTypBearbeiten->click();
    QCOMPARE(w->aktuellerModus(), 4);
    w->leTyp->setText(QStringLiteral("GRUNDOFEN GF 14"));
    w->csbMab->setWert(16.0);
    frageAntwort = false;
    w->pbSpeichern->click();
    QCOMPARE(fragen.size(), 1);
    QCOMPARE(fragen.at(0), QStringLiteral("Es existiert bereits ein Datensatz mit diesem Hersteller und Typ.\n"
                                          "Sollen die Daten aktualisiert werden?"));
    QCOMPARE(w->aktuellerModus(), 4);   // Nein: die Bearbeitung bleibt
    frageAntwort = true;
    w->pbSpeichern->click();
    QCOMPARE(w->aktuellerModus(), 2);
    QCOMPARE(gruppe->childCount(), 1);
    QCOMPARE(gruppe->child(0)->text(0), QStringLiteral("Grundofen GF 14"));   // Baumtext bleibt
    int anzahl = 0;
    for (const FeuerraumIndustrie &f : FstDatenbank::instance()->feuerraumTypen())
        if (f.FRHersteller == hersteller) {
            ++anzahl;
            QCOMPARE(f.FRMab, 16.0);
            QCOMPARE(f.ID, gespeichert.ID);
        }
    QCOMPARE(anzahl, 1);

    // Entfernen: Nein laesst alles, Ja loescht Zeile und Gruppe
    frageAntwort = false;
    w->tbTypEntfernen->click();
    QCOMPARE(w->treeWidget->indexOfTopLevelItem(gruppe) >= 0, true);
    frageAntwort = true;
    const int gruppen = w->treeWidget->topLevelItemCount();
    w->tbTypEntfernen->click();
    QCOMPARE(w->treeWidget->topLevelItemCount(), gruppen - 1);
    for (const FeuerraumIndustrie &f : FstDatenbank::instance()->feuerraumTypen())
        QVERIFY(f.FRHersteller != hersteller);
    QVERIFY(!w->tbTypEntfernen->isEnabled());
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("ZefrolDB")));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM Gkostand")));
}

// "Neu" und dann "Verwerfen" (oder die Seite verlassen) bringt den
// Feuerraum zurueck, der vorher im Projekt war.
void TstFeuerraumseiten::neuUndVerwerfen()
{
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    QTreeWidgetItem *zeile = w->treeWidget->topLevelItem(0)->child(0);
    w->treeWidget->setCurrentItem(zeile);
    const FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
    const QString typ = fr.FRTyp;
    const QString hersteller = fr.FRHersteller;
    const int id = fr.ID;
    QVERIFY(!typ.isEmpty());
    w->tbNeuesTyp->click();
    QCOMPARE(fr.FRTyp, QString());
    QCOMPARE(w->leHersteller->text(), hersteller);
    w->pbVerwerfen->click();
    QCOMPARE(fr.FRTyp, typ);
    QCOMPARE(fr.ID, id);
    QCOMPARE(w->aktuellerModus(), 2);

    w->tbNeuesTyp->click();
    w->leTyp->setText(QStringLiteral("halb eingegeben"));
    w->hide();
    QCOMPARE(fr.FRTyp, typ);

    // Gruppe gewaehlt, Neu: der Hersteller steht schon da
    w->show();
    QTreeWidgetItem *gruppe = w->treeWidget->topLevelItem(0);
    w->treeWidget->setCurrentItem(gruppe);
    w->tbNeuesTyp->click();
    QCOMPARE(w->leHersteller->text(), gruppe->text(0));
    QCOMPARE(w->leTyp->text(), QString());
    w->pbVerwerfen->click();
    QCOMPARE(fr.FRHersteller, gruppe->text(0));
    QCOMPARE(w->aktuellerModus(), 0);
}

// Eine Lieferzeile bearbeiten und speichern: eine neue eigene Zeile, die
// Lieferzeile bleibt in der Datenbank, wie sie war.
void TstFeuerraumseiten::lieferzeileBleibt()
{
    datenbankFrisch();
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    QTreeWidgetItem *gruppe = w->treeWidget->topLevelItem(0);
    const int kinder = gruppe->childCount();
    w->treeWidget->setCurrentItem(gruppe->child(0));
    const FeuerraumIndustrie lieferung = Projekt::instanz()->grundofen.feuerraumIndustrie;
    QVERIFY(lieferung.ID < 10000 && !lieferung.HAND);
    w->tbTypBearbeiten->click();
    w->csbMab->setWert(lieferung.FRMab + 5.0);
    w->pbSpeichern->click();
    QCOMPARE(fragen, QStringList());
    QCOMPARE(gruppe->childCount(), kinder + 1);
    const FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
    QVERIFY(fr.ID >= 10000 && fr.HAND);
    for (const FeuerraumIndustrie &f : FstDatenbank::instance()->feuerraumTypen())
        if (f.ID == lieferung.ID) {
            QCOMPARE(f.FRMab, lieferung.FRMab);
            QVERIFY(!f.HAND);
        }
}

// Pruefung vor dem Speichern in ihrer Reihenfolge: Namen, dann
// Abgasmassenstrom, dann Abgastemperatur; die Bearbeitung bleibt offen.
void TstFeuerraumseiten::eingabenPruefen()
{
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    w->tbNeuesTyp->click();
    w->pbUebernehmen->click();
    QCOMPARE(meldungen.value(0), QStringLiteral("Fehler: Die Felder Hersteller und Typ müssen ausgefüllt sein.\n"
                                                "Speichern ist nicht möglich."));
    w->leHersteller->setText(QStringLiteral("H"));
    w->leTyp->setText(QStringLiteral("T"));
    w->pbUebernehmen->click();
    QCOMPARE(meldungen.value(1), QStringLiteral("Fehler: Der Wert für den Abgasmassenstrom fehlt.\n"
                                                "Speichern ist nicht möglich"));
    w->csbMab->setWert(10.0);
    w->pbSpeichern->click();
    QCOMPARE(meldungen.value(2), QStringLiteral("Fehler: Der Wert für die Abgastemperatur fehlt.\n"
                                                " Speichern ist nicht möglich"));
    QCOMPARE(w->aktuellerModus(), 3);
    w->csbTab->setWert(600.0);
    w->pbUebernehmen->click();
    QCOMPARE(w->aktuellerModus(), 2);
    const FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
    QCOMPARE(fr.FRTyp, QStringLiteral("T"));
    QCOMPARE(fr.ID, -1);
    QVERIFY(!w->tbTypEntfernen->isEnabled());
    QVERIFY(w->treeWidget->selectedItems().isEmpty());
}

// Kontextmenue: auf einer Gruppe nur "Typ einfügen", auf einer Lieferzeile
// dazu "Typ bearbeiten", auf einer eigenen Zeile auch "Typ löschen".
void TstFeuerraumseiten::kontextmenue()
{
    datenbankFrisch();
    static QStringList angeboten;
    static int wahl = 0;
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &e) {
        angeboten.clear();
        for (const auto &x : e)
            angeboten << x.text;
        return wahl;
    });
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    QTreeWidgetItem *gruppe = w->treeWidget->topLevelItem(0);
    w->treeWidget->setCurrentItem(gruppe);
    emit w->treeWidget->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(angeboten, QStringList{QStringLiteral("Typ einfügen")});
    w->treeWidget->setCurrentItem(gruppe->child(0));
    emit w->treeWidget->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(angeboten, (QStringList{QStringLiteral("Typ einfügen"), QString(), QStringLiteral("Typ bearbeiten")}));
    // "Typ bearbeiten" gewaehlt: Bearbeitung, dann als eigene Zeile speichern
    wahl = 2;
    emit w->treeWidget->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(w->aktuellerModus(), 4);
    w->pbSpeichern->click();
    wahl = 0;
    emit w->treeWidget->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(angeboten, (QStringList{QStringLiteral("Typ einfügen"), QString(), QStringLiteral("Typ bearbeiten"),
                                     QStringLiteral("Typ löschen")}));
    // "Typ löschen" fragt wie "Entfernen"
    wahl = 3;
    frageAntwort = false;
    emit w->treeWidget->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(fragen.value(0), QStringLiteral("Soll der gewählte Datensatz wirklich\nunwiderruflich gelöscht werden?"));
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return 0; });
}

// Speichern misslingt (die Tabelle ist nach dem Laden des Katalogs weg):
// erst der Grund aus der Datenbank, dann die Meldung; die Bearbeitung bleibt
// offen, die Eingaben stehen im Projekt, als eigener Feuerraum gilt er nicht.
void TstFeuerraumseiten::speichernMisslingt()
{
    datenbankFrisch();
    // Der Datenbankordner des Benutzers ist nicht anzulegen (sein
    // Elternpfad ist eine Datei)
    const QString ordnerVorher = global->WDBDir;
    QFile sperre(umgebung.pfad(QStringLiteral("keinordner")));
    QVERIFY(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    global->WDBDir = umgebung.pfad(QStringLiteral("keinordner/db"));
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    meldungen.clear();
    w->tbNeuesTyp->click();
    w->leHersteller->setText(QStringLiteral("H"));
    w->leTyp->setText(QStringLiteral("T"));
    w->csbMab->setWert(30.0);
    w->csbTab->setWert(600.0);
    const int gruppen = w->treeWidget->topLevelItemCount();
    w->pbSpeichern->click();
    global->WDBDir = ordnerVorher;
    QCOMPARE(meldungen.size(), 2);
    QVERIFY(meldungen.at(0).startsWith(QStringLiteral("Fehler: ")));
    QCOMPARE(meldungen.at(1), QStringLiteral("Fehler: Das Speichern des Feuerraumes in der Datenbank\nwar leider "
                                             "nicht erfolgreich!\nDie geänderten/eingegebenen Daten werden für "
                                             "dieseBerechnung übernommen."));
    // Wie die Meldung sagt: die Eingaben gelten fuer diese Berechnung, auch
    // nachdem die Seite verlassen wurde; ein Katalogeintrag sind sie nicht.
    QCOMPARE(w->aktuellerModus(), 2);
    QCOMPARE(w->treeWidget->topLevelItemCount(), gruppen);
    verlassen(w.get());
    const FeuerraumIndustrie &fr = Projekt::instanz()->grundofen.feuerraumIndustrie;
    QCOMPARE(fr.FRTyp, QStringLiteral("T"));
    QCOMPARE(fr.FRMab, 30.0);
    QVERIFY(!fr.HAND);
    QCOMPARE(fr.ID, -1);
    QCOMPARE(w->csbMab->wert(), 30.0);
    datenbankFrisch();
}

// Zeile unter dem Leistungsrechner: gruen, solange die hoechste
// Nennwaermeleistung des Raums die Feuerungswaermeleistung deckt; rot mit
// dem Raumwert darueber; ohne Raumwert verborgen. Der Rechner aendert den
// Raumwert (Heizlast 0,5 kW: 0,5 x 24 / 2 = 6 kW).
void TstFeuerraumseiten::leistungsZeile()
{
    Projekt *p = Projekt::instanz();
    FeuerraumIndustrie &fr = p->grundofen.feuerraumIndustrie;
    fr.FRHersteller = QStringLiteral("H");
    fr.FRTyp = QStringLiteral("T");
    fr.FRQF = 12.6;
    std::unique_ptr<wgtFeuerraumInd> w(new wgtFeuerraumInd(nullptr));
    sichtbar(w.get());
    QVERIFY(!w->widgetBImSchV->isHidden());
    QVERIFY(w->tlBImSchVInfo->isHidden());   // Heizlast 0: kein Raumwert
    // Tabelle: Art 1, 1995-2006, bis 60 m²: 15 kW
    p->bimschv.isHeizlastAngabe = false;
    p->bimschv.feuerstettenartIndex = 1;
    p->bimschv.baujahrIndex = 2;
    p->bimschv.raumgroesseIndex = 4;
    w->bimschvPruefen();
    QVERIFY(!w->tlBImSchVInfo->isHidden());
    QCOMPARE(w->tlBImSchVInfo->styleSheet(), QStringLiteral("color: green"));
    QVERIFY(w->tlBImSchVInfo->text().contains(QStringLiteral("(15 kW)")));
    p->bimschv.feuerstettenartIndex = 0;
    p->bimschv.isHeizlastAngabe = true;
    laiHeizlast = 0.5;
    w->tbLAIRechner->click();
    QCOMPARE(p->bimschv.heizlastDIN12831, 0.5);
    QCOMPARE(w->tlBImSchVInfo->styleSheet(), QStringLiteral("color: red"));
    QCOMPARE(w->tlBImSchVInfo->text(),
             QStringLiteral("Mit dem von Ihnen gewählten Grundofenfeuerraum wird die maximale, an den Wärmebedarf des "
                            "Aufstellraumes angepassten, Nennwärmeleistung der Feuerung (6 kW), überschritten"));
    // Abgebrochen: Zeile bleibt, wie sie war
    laiHeizlast = -1.0;
    w->tbLAIRechner->click();
    QCOMPARE(p->bimschv.heizlastDIN12831, 0.5);
    QCOMPARE(w->tlBImSchVInfo->styleSheet(), QStringLiteral("color: red"));
}

// --- Leistungsrechner ---

void TstFeuerraumseiten::laiRechner_data()
{
    QTest::addColumn<bool>("heizlastAngabe");
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("heizlast");
    QTest::addColumn<int>("baujahr");
    QTest::addColumn<int>("raum");
    QTest::addColumn<double>("maximal");
    // Heizlast x 24 h / Teiler der Feuerstaettenart (2, 4, 5, 6)
    QTest::newRow("Heizlast 5 kW, Grundofen") << true << 0 << 5.0 << 0 << 0 << 60.0;
    QTest::newRow("Heizlast 5 kW, Kachelofeneinsatz") << true << 1 << 5.0 << 0 << 0 << 30.0;
    QTest::newRow("Heizlast 2,5 kW, Raumheizer ohne Wasser") << true << 3 << 2.5 << 0 << 0 << 10.0;
    QTest::newRow("Heizlast 0") << true << 0 << 0.0 << 0 << 0 << 0.0;
    // LAI-Tabelle
    QTest::newRow("vor 1982, bis 50 m²") << false << 0 << 5.0 << 0 << 3 << 0.0;
    QTest::newRow("1983 - 1994, bis 60 m²") << false << 0 << 5.0 << 1 << 4 << 38.0;
    QTest::newRow("ab 2007, bis 20 m², Raumheizer") << false << 3 << 5.0 << 3 << 0 << 6.0;
}

void TstFeuerraumseiten::laiRechner()
{
    QFETCH(bool, heizlastAngabe);
    QFETCH(int, art);
    QFETCH(double, heizlast);
    QFETCH(int, baujahr);
    QFETCH(int, raum);
    QFETCH(double, maximal);
    Projekt *p = Projekt::instanz();
    p->bimschv.feuerstettenartIndex = art;
    dlgLAIRechner d(nullptr);
    d.showDaten();
    Ui_dlgLAIRechner *ui = d.form();
    QVERIFY(ui->csbHeizlast->isEnabled() && !ui->cbYear->isEnabled());
    QCOMPARE(ui->csbMax->wert(), 0.0);
    ui->csbHeizlast->changeWert(heizlast);
    if (!heizlastAngabe) {
        QTest::mouseClick(ui->tlOder, Qt::LeftButton);
        QVERIFY(!ui->csbHeizlast->isEnabled() && ui->cbYear->isEnabled() && ui->cbRaum->isEnabled());
        ui->cbYear->setCurrentIndex(baujahr);
        emit ui->cbYear->activated(baujahr);
        ui->cbRaum->setCurrentIndex(raum);
        emit ui->cbRaum->activated(raum);
    }
    QCOMPARE(ui->csbMax->wert(), maximal);
    ui->pbOk->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(p->bimschv.isHeizlastAngabe, heizlastAngabe);
    QCOMPARE(p->bimschv.heizlastDIN12831, heizlast);
    QCOMPARE(p->bimschv.maxNennwaermeleistung(), maximal);
    // Die Eingabe der anderen Art bleibt gespeichert.
    if (!heizlastAngabe) {
        QCOMPARE(p->bimschv.baujahrIndex, baujahr);
        QCOMPARE(p->bimschv.raumgroesseIndex, raum);
    }
}

// Abbrechen laesst das Projekt unberuehrt; beim naechsten Oeffnen stehen
// die Werte des Projekts da, nicht die verworfenen. Escape schliesst nicht.
void TstFeuerraumseiten::laiAbbrechen()
{
    Projekt *p = Projekt::instanz();
    p->bimschv.heizlastDIN12831 = 3.0;
    const QString vorher = p->alsText();
    {
        dlgLAIRechner d(nullptr);
        d.showDaten();
        d.form()->csbHeizlast->changeWert(9.0);
        QTest::mouseClick(d.form()->tlOder, Qt::LeftButton);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        d.form()->pbCancel->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(p->alsText(), vorher);
    dlgLAIRechner d(nullptr);
    d.showDaten();
    QCOMPARE(d.form()->csbHeizlast->wert(), 3.0);
    QVERIFY(d.form()->csbHeizlast->isEnabled());
    QCOMPARE(d.form()->csbMax->wert(), 36.0);
}

// Verdorbene Indizes aus der Datei: der Leser nimmt 0, der Dialog liest die
// Tabelle nie ausserhalb ihrer Grenzen.
void TstFeuerraumseiten::laiIndizesAusDerDatei()
{
    Projekt *p = Projekt::instanz();
    BImSchVDaten &d = p->bimschv;
    QVERIFY(d.lesen(leseTextDatei(testDaten(QStringLiteral("bimschv_verdorben.txt"))).split(QLatin1Char('\n'))) >= 0);
    QCOMPARE(d.baujahrIndex, 0);
    QCOMPARE(d.raumgroesseIndex, 0);
    QCOMPARE(d.feuerstettenartIndex, 0);
    // Auch von aussen gesetzte Indizes bleiben in den Listen.
    d.baujahrIndex = 99;
    d.raumgroesseIndex = -4;
    d.isHeizlastAngabe = false;
    dlgLAIRechner dlg(nullptr);
    dlg.showDaten();
    QCOMPARE(dlg.form()->cbYear->currentIndex(), 3);
    QCOMPARE(dlg.form()->cbRaum->currentIndex(), 0);
    QCOMPARE(dlg.form()->csbMax->wert(), 0.0);
}

// Eine Heizlast ausserhalb ihres Bereichs (10^8 kW wurde gerechnet): eine
// Meldung, die das Feld nennt, kein Ergebnis und nichts zu uebernehmen.
// Grundofen (Teiler 2): 50 kW x 24 / 2 = 600 kW.
void TstFeuerraumseiten::laiHeizlastAusserhalb_data()
{
    QTest::addColumn<double>("heizlast");
    QTest::addColumn<bool>("moeglich");
    QTest::addColumn<double>("maximal");
    QTest::newRow("10^8 kW") << 1e8 << false << 0.0;
    QTest::newRow("negativ") << -5.0 << false << 0.0;
    QTest::newRow("obere Grenze") << 50.0 << true << 600.0;
}

void TstFeuerraumseiten::laiHeizlastAusserhalb()
{
    QFETCH(double, heizlast);
    QFETCH(bool, moeglich);
    QFETCH(double, maximal);
    Projekt *p = Projekt::instanz();
    dlgLAIRechner d(nullptr);
    d.showDaten();
    Ui_dlgLAIRechner *ui = d.form();
    ui->csbHeizlast->changeWert(heizlast);
    QCOMPARE(ui->tlFehler->text().contains(QStringLiteral("Heizlast des Aufstellraumes")), !moeglich);
    QCOMPARE(ui->pbOk->isEnabled(), moeglich);
    if (moeglich)
        QCOMPARE(ui->csbMax->wert(), maximal);
    else
        QCOMPARE(ui->csbMax->textFeld()->text(), QStringLiteral("\u2013"));
    QCOMPARE(ui->csbHeizlast->istMarkiert(), !moeglich);
    // Aus einer Datei: keine Hoechstleistung (der Hinweis der Seite entfaellt)
    p->bimschv.heizlastDIN12831 = heizlast;
    QCOMPARE(p->bimschv.maxNennwaermeleistung(), maximal);
}

QTEST_MAIN(TstFeuerraumseiten)
#include "tst_feuerraumseiten.moc"
