// Verbrennungsluftversorgung: Auswahlseite, Seite des Luftverbunds mit
// Raumtabelle und ihren Dialogen (Raumvolumen, Fensterkontakt, Haustyp,
// weitere Feuerstaetten, Fensterfalzluefter).
#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <functional>

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/luftverbund.h"
#include "dateizeile.h"
#include "gui_umgebung.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "luft/dlgfensterluefter.h"
#include "luft/dlgvlbfenster.h"
#include "luft/dlgvlbraumvolumen.h"
#include "luft/dlgvlbzusfst.h"
#include "luft/fensterluefter.h"
#include "luft/haustypdlg.h"
#include "luft/luftverbundmodel.h"
#include "luft/wgtluftverbund.h"
#include "luft/wgtluftversorgung.h"
#include "rahmen/urteile.h"
#include "widgets/combospinwgt.h"

namespace {

const QString beispielWarmluft = QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef");

// Sobald der modale Dialog (Kind von eltern) laeuft, bedient ihn `tun`
// (bis dahin wird nachgesehen, solange Ereignisse laufen).
template <class Dlg>
void beimDialog(QWidget *eltern, std::function<void(Dlg *)> tun, int versuche = 200)
{
    QTimer::singleShot(0, eltern, [eltern, tun, versuche]() {
        Dlg *d = eltern->findChild<Dlg *>();
        if (d && d->isVisible())
            tun(d);
        else if (versuche > 0)
            beimDialog<Dlg>(eltern, tun, versuche - 1);
        else
            qWarning("Dialog nicht gefunden");
    });
}

// Der sichtbare Editor einer Zelle: Zelle waehlen (jeder Wechsel oeffnet
// den Editor) und ihn im Viewport suchen.
template <class Editor>
Editor *editor(QTableView *view, const QModelIndex &index)
{
    view->setCurrentIndex(index);
    QCoreApplication::processEvents();
    const auto alle = view->viewport()->findChildren<Editor *>();
    for (Editor *e : alle)
        if (e->isVisible())
            return e;
    return nullptr;
}

void klicke(QTableView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void waehle(QComboBox *cb, int index)
{
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

template <class T>
T *kind(QObject *o, const char *name)
{
    T *k = o->findChild<T *>(QLatin1String(name));
    if (!k)
        qWarning("%s fehlt", name);
    return k;
}

QPushButton *knopf(QDialog *d, QDialogButtonBox::StandardButton b)
{
    return kind<QDialogButtonBox>(d, "buttonBox")->button(b);
}

bool nahe(double a, double b, double toleranz = 1e-9)
{
    return std::fabs(a - b) <= toleranz;
}

// Raum ueber die Tabelle: Name und Volumen in ihre Editoren getippt
void raumTippen(wgtLuftverbund *lv, const QString &name, double volumen)
{
    QTableView *view = lv->tableView;
    LuftverbundModel *m = lv->raumModel();
    lv->pbAdd->click();
    const int spalte = view->currentIndex().column();
    auto *cb = editor<QComboBox>(view, m->index(LuftverbundModel::ZeileRaum, spalte));
    QVERIFY(cb);
    cb->setEditText(name);
    auto *csb = editor<combospinWgt>(view, m->index(LuftverbundModel::ZeileVolumen, spalte));
    QVERIFY(csb);
    csb->changeWert(volumen);
}

// Das Warmluftofen-Beispiel, dessen zweiter Raum (Flur) das Volumen zweimal
// nennt: 22,5 und 30 m³ (es gilt die letzte Zeile); der Wohnraum nur mit
// seinem Volumen (60 m³) ohne seine Masse, so dass seine Zelle ein
// Eingabefeld ist (ein Volumen aus Massen aendert nur der Dialog)
// erster: sonst merkt sich das Lesen nichts, der doppelte Schluessel ist
// der erste Dateiwert
QString volumenZweimal(const TestUmgebung &umgebung, bool erster = false)
{
    bool ok = false;
    QString text = leseTextDatei(beispielWarmluft, &ok);
    const QString masse = QStringLiteral("\nLaenge=6\nBreite=4\nFlaeche=24\nFlaecheEingabe=0\n");
    if (!ok || text.count(QStringLiteral("\nVolumen=22.5\n")) != 1 || text.count(masse) != 1)
        return QString();
    text.replace(masse, QStringLiteral("\nLaenge=0\nBreite=0\nFlaeche=0\nFlaecheEingabe=1\n"));
    if (erster)
        text = nurDoppelteMerken(text);
    const QString datei = umgebung.pfad(erster ? QStringLiteral("volumen_zweimal_erster.zef")
                                               : QStringLiteral("volumen_zweimal.zef"));
    if (!schreibeTextDatei(datei, text.replace(QStringLiteral("\nVolumen=22.5\n"),
                                               QStringLiteral("\nVolumen=22.5\nVolumen=30\n"))))
        return QString();
    return datei;
}

// Der Block des Flurs im Text, den das Speichern schriebe
QString flurImText()
{
    return Projekt::instanz()->alsText().section(QStringLiteral("<VLRaum>"), 2, 2).section(QStringLiteral("</VLRaum>"), 0, 0);
}

} // namespace

class TstLuftverbundSeite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void verbundUeberTabelleUndDialoge();
    void projektNeuUndKopieBeiOffenerSeite();
    void modellAnzeige();
    void urteilNieGekuerzt();
    void modellEingabenGeprueft();
    void seiteSperrenUndLoeschen();
    void eingegebenerBedarfBleibt();
    void gemessenesN50InDerAuswahl();
    void urteilDerVersorgung_data();
    void urteilDerVersorgung();
    void gezeigterWertEntscheidet_data();
    void gezeigterWertEntscheidet();

    void raumvolumenDialog();
    void raumvolumenNachGetipptemVolumen();
    void raumvolumenDoppelklick_data();
    void raumvolumenDoppelklick();
    void raumvolumenDialogOhneAenderung_data();
    void raumvolumenDialogOhneAenderung();
    void fensterDialog();
    void haustyp_data();
    void haustyp();
    void haustypGemessen();
    void weitereFeuerstaetten();
    void geraetAusDatenbank();

    void fensterluefterKatalog();
    void fensterluefterIdsNieDoppelt();
    void fensterluefterSchreibfehler();

    void auswahlSeite();

private:
    TestUmgebung umgebung;
};

void TstLuftverbundSeite::initTestCase()
{
    guiGlobalAnlegen(umgebung);
}

void TstLuftverbundSeite::init()
{
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad("ini");
    global->trelkonStart = false;
    Projekt::instanz()->zuruecksetzen();
    GuiMeldungen::liste().clear();
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return 0; });
}

// Den Verbund des Warmluftofen-Beispiels (Aufstellraum und Flur) und drei
// weitere Raeume ueber Tabelle und Dialoge aufbauen; die Bilanz muss der
// direkten Rechnung desselben Verbunds aus den Datensaetzen gleichen.
void TstLuftverbundSeite::verbundUeberTabelleUndDialoge()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(beispielWarmluft, &fehler), qPrintable(fehler));
    p->luftverbund.zuruecksetzen();

    wgtLuftversorgung seite;
    seite.resize(1000, 700);
    seite.show();
    seite.showDaten();
    QCOMPARE(seite.stackedWidget->currentWidget(), seite.pageLuftverbund);
    wgtLuftverbund *lv = seite.pWgtLuftverbund;
    QTableView *view = lv->tableView;
    LuftverbundModel *m = lv->raumModel();
    QCOMPARE(view->currentIndex(), m->index(0, 0));
    QVERIFY(!lv->pbDelete->isEnabled());

    auto *csb = editor<combospinWgt>(view, m->index(LuftverbundModel::ZeileVolumen, 0));
    QVERIFY(csb);
    csb->changeWert(48.0);
    raumTippen(lv, QStringLiteral("Flur"), 22.5);

    // Kueche: Dunstabzug 200 m³/h, Zuluft ueber Fensterkontaktschalter
    raumTippen(lv, QStringLiteral("Küche"), 30.0);
    const int kueche = view->currentIndex().column();
    QCOMPARE(kueche, 2);
    QVERIFY(lv->pbDelete->isEnabled());
    QVector<Rueckfrage::Eintrag> angeboten;
    Rueckfrage::setzeMenuBeantworter([&angeboten](const QVector<Rueckfrage::Eintrag> &e) {
        angeboten = e;
        return 4 + 1;   // Tuer ohne Dichtung, 1 cm gekuerzt
    });
    klicke(view, m->index(LuftverbundModel::ZeileVerbindung, kueche));
    QCOMPARE(angeboten.size(), 8);
    QVERIFY(angeboten.at(0).aktiv);   // bisher Art 0
    auto *abluft = editor<QComboBox>(view, m->index(LuftverbundModel::ZeileAbluft, kueche));
    QVERIFY(abluft);
    QCOMPARE(abluft->count(), 4);
    waehle(abluft, 1);
    csb = editor<combospinWgt>(view, m->index(LuftverbundModel::ZeileAbluftMenge, kueche));
    QVERIFY(csb);
    csb->changeWert(200.0);
    auto *zuluft = editor<QComboBox>(view, m->index(LuftverbundModel::ZeileZuluft, kueche));
    QVERIFY(zuluft);
    waehle(zuluft, 3);
    double spalt = -1.0;
    beimDialog<dlgVLBFenster>(lv, [&spalt](dlgVLBFenster *d) {
        d->csbBreite->changeWert(1.0);
        d->csbHoehe->changeWert(1.25);
        spalt = d->csbSpalt->wert();
        d->buttonOk->click();
    });
    klicke(view, m->index(LuftverbundModel::ZeileZuluftMenge, kueche));
    // s = 1,5 (2 (200/1,6 - 50) + 150) / ((1,0 + 1,25) 100) / 100 = 0,02 m
    QVERIFY(nahe(spalt, 0.02));

    // Wohnen: offener Durchgang, Fensterfalzluefter, eine Gas-Feuerstaette
    raumTippen(lv, QStringLiteral("Wohnen"), 60.0);
    const int wohnen = view->currentIndex().column();
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return 7 + 1; });
    klicke(view, m->index(LuftverbundModel::ZeileVerbindung, wohnen));
    zuluft = editor<QComboBox>(view, m->index(LuftverbundModel::ZeileZuluft, wohnen));
    QVERIFY(zuluft);
    waehle(zuluft, 4);
    QCOMPARE(m->index(LuftverbundModel::ZeileZuluftMenge, wohnen).data().toString(),
             QStringLiteral("Klicken für Eingabe"));
    beimDialog<dlgFensterLuefter>(lv, [](dlgFensterLuefter *d) {
        // mitgeliefert: Id 3, Nordspalt NS 12, 2 Luefter je Fenster bei 4 Pa, 7,6 m³/h
        d->katalog()->setAnzahl(3, 2);
        knopf(d, QDialogButtonBox::Ok)->click();
    });
    klicke(view, m->index(LuftverbundModel::ZeileZuluftMenge, wohnen));
    beimDialog<dlgVLBZusFst>(lv, [](dlgVLBZusFst *d) {
        waehle(d->ui.cbZusFst, ZusFst::ArtGas);
        d->ui.csbZusFst->changeWert(8.0);
        d->ui.buttonOk->click();
    });
    klicke(view, m->index(LuftverbundModel::ZeileZusFst, wohnen));
    QCOMPARE(m->index(LuftverbundModel::ZeileZusFst, wohnen).data().toString(), QStringLiteral("12,8"));

    // Bad: innen liegend, Volumen ueber den Raumvolumen-Dialog (5 m² x 2,4 m)
    raumTippen(lv, QStringLiteral("Bad"), 0.0);
    const int bad = view->currentIndex().column();
    klicke(view, m->index(LuftverbundModel::ZeileKontaktFrei, bad));
    QCOMPARE(m->index(LuftverbundModel::ZeileKontaktFrei, bad).data(Qt::ToolTipRole).toString(),
             QStringLiteral("nicht vorhanden"));
    csb = editor<combospinWgt>(view, m->index(LuftverbundModel::ZeileVolumen, bad));
    QVERIFY(csb);
    beimDialog<dlgVLBRaumVolumen>(lv, [](dlgVLBRaumVolumen *d) {
        d->csbFlaeche->changeWert(5.0);
        d->csbHoehe->changeWert(2.4);
        d->buttonOk->click();
    });
    emit csb->rechnerSignal();
    QCoreApplication::processEvents();   // die Verbindung ist verzoegert
    QCOMPARE(m->index(LuftverbundModel::ZeileVolumen, bad).data().toString(), QStringLiteral("12"));

    // Derselbe Verbund direkt aus den Datensaetzen gerechnet
    Projekt direkt;
    QVERIFY(direkt.oeffnen(beispielWarmluft, &fehler));
    {
        ProjektWaechter waechter(direkt);
        berechnung13384.feuerstaetteFehlerliste();
        Luftverbund &v = direkt.luftverbund;
        v.zuruecksetzen();
        VLRaum *w = v.wurzel();
        w->Volumen = 48.0;
        VLRaum *flur = w->neuerRaum();
        flur->Bezeichnung = QStringLiteral("Flur");
        flur->Volumen = 22.5;
        VLRaum *k = w->neuerRaum();
        k->Volumen = 30.0;
        k->Verbindung = 4;
        k->Abluft = 1;
        k->AbluftMenge = 200.0;
        k->Zuluft = 3;
        k->FensterBreite = 1.0;
        k->FensterHoehe = 1.25;
        VLRaum *wo = w->neuerRaum();
        wo->Volumen = 60.0;
        wo->Verbindung = 7;
        wo->Zuluft = 4;
        wo->FensterLuefter = QStringLiteral("15.2$3#2");
        wo->zusFst[0].Art = ZusFst::ArtGas;
        wo->zusFst[0].Leistung = 8.0;
        VLRaum *b = w->neuerRaum();
        b->Volumen = 12.0;
        b->KontaktFrei = 0;
        v.berechnen(true);
    }
    const Luftverbund &ui = p->luftverbund;
    const Luftverbund &ref = direkt.luftverbund;
    QCOMPARE(ui.anzahlRaeume(), 5);
    QVERIFY(nahe(ui.vorhanden, ref.vorhanden));
    QVERIFY(nahe(ui.benoetigt, ref.benoetigt));
    QCOMPARE(ui.Schutzziel1, ref.Schutzziel1);
    QCOMPARE(ui.Schutzziel2, ref.Schutzziel2);
    QCOMPARE(ui.weitereFST, true);
    QVERIFY(nahe(ui.bfst.LuftBedarf, ref.bfst.LuftBedarf));
    for (int i = 0; i < 5; ++i) {
        const VLRaum *a = i == 0 ? ui.wurzel() : ui.wurzel()->children.at(i - 1);
        const VLRaum *r = i == 0 ? ref.wurzel() : ref.wurzel()->children.at(i - 1);
        QVERIFY2(nahe(a->vorhanden, r->vorhanden), qPrintable(a->Bezeichnung));
        QVERIFY2(nahe(a->benoetigt, r->benoetigt), qPrintable(a->Bezeichnung));
        QVERIFY2(nahe(a->infiltration, r->infiltration), qPrintable(a->Bezeichnung));
        QVERIFY2(nahe(a->ZuluftMenge, r->ZuluftMenge), qPrintable(a->Bezeichnung));
        QCOMPARE(a->Schutzziel1, r->Schutzziel1);
    }
    // Von Hand: Wohnen bringt 2 x 7,6 m³/h durch die Luefter (offener
    // Durchgang: alles), die Kueche 200 m³/h durch das Fenster; die
    // Gas-Feuerstaette braucht 8 kW x 1,6 = 12,8 m³/h; Schutzziel 1 der
    // Gruppe Aufstellraum + Wohnen: 108 m³ >= 8 kW.
    const VLRaum *wo = ui.wurzel()->children.at(2);
    QVERIFY(nahe(wo->ZuluftMenge, 15.2));
    QVERIFY(nahe(wo->benoetigt, 12.8));
    QCOMPARE(wo->Schutzziel1, 1);
    QVERIFY(nahe(wo->Schutzziel1Volumen, 108.0));
    QVERIFY(nahe(ui.wurzel()->children.at(1)->ZuluftMenge, 200.0));
    QCOMPARE(ui.wurzel()->children.at(3)->infiltration, 0.0);
    // Das Ergebnis steht auf der Seite
    QCOMPARE(lv->tlVorhanden->text(), zahlAnzeige(ref.vorhanden, 'f', 1));
    QCOMPARE(lv->tlBedarf->text(), zahlAnzeige(ref.benoetigt, 'f', 1));
    QCOMPARE(lv->tlZiel1->text(), QStringLiteral("erfüllt"));
}

// Neues Projekt und zurueckgeschriebene Projektkopie bei offener Seite: die
// Zeiger der Tabelle und der aktuelle Raum zeigen danach nicht ins Leere.
void TstLuftverbundSeite::projektNeuUndKopieBeiOffenerSeite()
{
    Projekt *p = Projekt::instanz();
    VLRaum *w = p->luftverbund.wurzel();
    w->Volumen = 40.0;
    for (const char *name : {"A", "B", "C"})
        w->neuerRaum()->Bezeichnung = QLatin1String(name);
    wgtLuftverbund lv;
    lv.resize(900, 600);
    lv.show();
    lv.showDaten();
    LuftverbundModel *m = lv.raumModel();
    QCOMPARE(m->columnCount(), 4);
    lv.tableView->setCurrentIndex(m->index(0, 2));
    QCOMPARE(lv.aktuellerRaum()->Bezeichnung, QStringLiteral("B"));

    // Kopie hin und zurueck (wie die Geraeteoptimierung): neuer Raumbaum
    const Projekt kopie = *p;
    *p = kopie;
    QVERIFY(!m->istAktuell());
    QVERIFY(!lv.aktuellerRaum());
    QVERIFY(!m->index(0, 2).data().isValid());
    QVERIFY(!m->setData(m->index(3, 2), 10.0));
    lv.pbAdd->click();
    QCOMPARE(p->luftverbund.anzahlRaeume(), 4);
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    lv.pbDelete->click();
    QCOMPARE(p->luftverbund.anzahlRaeume(), 4);
    lv.grab();   // malt die Tabelle
    QCoreApplication::processEvents();   // das Modell baut sich neu auf
    QVERIFY(m->istAktuell());
    QCOMPARE(m->columnCount(), 4);
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("B"));

    // Neues Projekt: nur noch der Aufstellraum
    lv.tableView->setCurrentIndex(m->index(0, 3));
    p->zuruecksetzen();
    QVERIFY(!lv.aktuellerRaum());
    lv.pbDelete->click();
    lv.csbLuftwechsel->changeWert(0.5);
    QCOMPARE(p->luftverbund.Luftwechsel.fest, false);
    lv.grab();
    QCoreApplication::processEvents();
    QCOMPARE(m->columnCount(), 1);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Aufstellraum"));

    // Nach dem Zeigen geht alles wieder
    lv.showDaten();
    lv.pbAdd->click();
    QCOMPARE(p->luftverbund.anzahlRaeume(), 2);
    lv.pbDelete->click();
    QCOMPARE(p->luftverbund.anzahlRaeume(), 1);
    QCOMPARE(lv.tableView->currentIndex(), m->index(0, 0));
}

// Spalten Ebene fuer Ebene; Texte, Farben und Tooltips der Zeilen
void TstLuftverbundSeite::modellAnzeige()
{
    Luftverbund &v = Projekt::instanz()->luftverbund;
    VLRaum *w = v.wurzel();
    VLRaum *a = w->neuerRaum();
    a->Bezeichnung = QStringLiteral("A");
    VLRaum *c = w->neuerRaum();
    c->Bezeichnung = QStringLiteral("C");
    VLRaum *a1 = a->neuerRaum();
    a1->Bezeichnung = QStringLiteral("A1");
    LuftverbundModel m;
    QCOMPARE(m.columnCount(), 4);
    QCOMPARE(m.rowCount(), 14);
    QCOMPARE(m.raum(m.index(0, 1)), a);
    QCOMPARE(m.raum(m.index(0, 2)), c);
    QCOMPARE(m.raum(m.index(0, 3)), a1);
    QCOMPARE(m.headerData(1, Qt::Vertical).toString(), QStringLiteral("Verbindung zum\nVerbrennungsluftverbund"));

    // Bilanz und Schutzziel der Schadgasverduennung
    a->Bilanz = -12.34;
    c->Bilanz = 3.0;
    c->Schutzziel1 = 1;
    c->Schutzziel1Leistung = 24.0;
    c->Schutzziel1Volumen = 30.0;
    QCOMPARE(m.index(12, 1).data().toString(), QStringLiteral("Fehlmenge: 12,3 m³/h"));
    QCOMPARE(m.index(12, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkRed));
    QCOMPARE(m.index(12, 2).data().toString(), QStringLiteral("Überschuss: 3 m³/h"));
    QCOMPARE(m.index(13, 2).data().toString(), QStringLiteral("erfüllt (24kW<=30m³)"));
    QCOMPARE(m.index(13, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGreen));
    QCOMPARE(m.index(13, 1).data().toString(), QStringLiteral("entfällt"));

    // Aufstellraum: keine Verbindung, kein Bild, hinterlegt
    QVERIFY(!m.index(1, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(m.index(1, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(m.index(1, 0).data(Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(!m.index(1, 1).data(Qt::DecorationRole).value<QPixmap>().isNull());
    QCOMPARE(m.index(1, 1).data(Qt::ToolTipRole).toString(), vlbVerbindungen.at(0));

    // Zuluft und Abluft
    a->Zuluft = 1;
    QCOMPARE(m.index(6, 1).data().toString(), QStringLiteral("Klicken für Eingabe"));
    QVERIFY(!(m.flags(m.index(6, 1)) & Qt::ItemIsEditable));
    QVERIFY(m.setData(m.index(5, 1), 2));   // Geblaese
    QCOMPARE(a->ZuluftMenge, 0.0);
    QCOMPARE(m.index(6, 1).data().toString(), QStringLiteral("0"));
    QVERIFY(m.flags(m.index(6, 1)) & Qt::ItemIsEditable);
    QVERIFY(m.setData(m.index(8, 1), 1));
    QVERIFY(m.setData(m.index(9, 1), 150.0));
    QCOMPARE(a->AbluftMenge, 150.0);
    QVERIFY(m.setData(m.index(8, 1), 0));
    QCOMPARE(a->AbluftMenge, 0.0);
    QCOMPARE(m.index(9, 1).data().toString(), QString());
    QVERIFY(!(m.flags(m.index(9, 1)) & Qt::ItemIsEditable));
    QVERIFY(m.index(9, 1).data(Qt::BackgroundRole).isValid());

    // Weitere Feuerstaetten: Summe und Tooltip (Namen als Text, nicht als HTML)
    QCOMPARE(m.index(10, 2).data().toString(), QStringLiteral("-"));
    c->zusFst[0].Art = ZusFst::ArtGas;
    c->zusFst[0].Leistung = 10.0;
    c->zusFst[0].Bezeichnung = QStringLiteral("<b>Gas</b>");
    QCOMPARE(m.index(10, 2).data().toString(), QStringLiteral("16"));
    QCOMPARE(m.index(10, 2).data(Qt::ToolTipRole).toString(),
             QStringLiteral("&lt;b&gt;Gas&lt;/b&gt;, Luftbedarf 16 m³/h"));

    // Volumen aus Raummassen: der Editor oeffnet im Rechnermodus
    QVERIFY(!m.index(3, 2).data(Qt::UserRole).toBool());
    c->Hoehe = 2.5;
    c->Flaeche = 20.0;
    QVERIFY(m.index(3, 2).data(Qt::UserRole).toBool());
}

// Das Urteil der Schadgasverduennung wird nie gekuerzt: die Tabelle macht
// seine Spalte so breit wie den Text, "NICHT erfüllt" bleibt ganz zu lesen.
void TstLuftverbundSeite::urteilNieGekuerzt()
{
    VLRaum *r = Projekt::instanz()->luftverbund.wurzel()->neuerRaum();
    r->Bezeichnung = QStringLiteral("Wohnen");
    r->Schutzziel1 = 0;
    r->Schutzziel1Leistung = 124.5;
    r->Schutzziel1Volumen = 1050.25;
    LuftverbundModel m;
    QTableView t;
    t.setModel(&m);
    t.setItemDelegate(new LuftverbundItemDelegate(&t));
    t.horizontalHeader()->setMinimumSectionSize(100);   // wie die Seite
    t.show();
    t.resizeColumnsToContents();
    const QString urteil = m.index(LuftverbundModel::ZeileSchutzziel1, 1).data().toString();
    QCOMPARE(urteil, QStringLiteral("NICHT erfüllt (124,5kW>1050,25m³)"));
    const int rand = 2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1);
    const int noetig = QFontMetrics(t.font()).horizontalAdvance(urteil) + rand;
    QVERIFY2(t.columnWidth(1) >= noetig, qPrintable(QStringLiteral("%1 < %2").arg(t.columnWidth(1)).arg(noetig)));
}

// Was aus der Tabelle kommt, erreicht den Raum nur als gueltige Zahl.
void TstLuftverbundSeite::modellEingabenGeprueft()
{
    Luftverbund &v = Projekt::instanz()->luftverbund;
    VLRaum *a = v.wurzel()->neuerRaum();
    LuftverbundModel m;
    QSignalSpy geaendert(&m, &LuftverbundModel::changed);

    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("Küche")));
    QCOMPARE(a->Bezeichnung, QStringLiteral("Küche"));
    QCOMPARE(geaendert.count(), 0);   // ein Name rechnet nicht

    QVERIFY(m.setData(m.index(3, 1), 25.0));
    QCOMPARE(geaendert.count(), 1);
    QVERIFY(a->infiltration > 0.0);
    for (const QVariant &falsch : {QVariant(qQNaN()), QVariant(qInf()), QVariant(-1.0), QVariant(QStringLiteral("x"))})
        QVERIFY(!m.setData(m.index(3, 1), falsch));
    QCOMPARE(a->Volumen, 25.0);
    QVERIFY(!m.setData(m.index(1, 1), 8));
    QVERIFY(!m.setData(m.index(5, 1), 5));
    QVERIFY(!m.setData(m.index(8, 1), -1));
    QCOMPARE(a->Verbindung, 0);
    QVERIFY(!m.setData(m.index(4, 1), 3.0));   // Ergebnis, keine Eingabe
    QVERIFY(!m.setData(m.index(3, 7), 3.0));   // keine solche Spalte
}

// Bezugsfeuerstaette sperren und freigeben, Luftwechsel von Hand, Loeschen
void TstLuftverbundSeite::seiteSperrenUndLoeschen()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY(p->oeffnen(beispielWarmluft, &fehler));
    wgtLuftverbund lv;
    lv.show();
    // Vor dem ersten Zeigen gibt es keinen aktuellen Raum: nichts geschieht.
    lv.pbAdd->click();
    lv.csbLuftwechsel->changeWert(0.9);
    QCOMPARE(p->luftverbund.anzahlRaeume(), 2);
    QVERIFY(!p->luftverbund.Luftwechsel.fest);

    lv.showDaten();
    Luftverbund &v = p->luftverbund;
    const double bedarf = v.bfst.LuftBedarf;
    QVERIFY(bedarf > 0.0);
    QVERIFY(lv.csbB4->readOnly());
    QTest::mouseClick(lv.tlB3, Qt::LeftButton);
    QVERIFY(v.bfstBedarfEdited);
    QVERIFY(!lv.csbB4->readOnly());
    lv.csbB4->changeWert(100.0);
    QCOMPARE(v.bfst.LuftBedarf, 100.0);
    QCOMPARE(v.wurzel()->benoetigt, 100.0);
    QTest::mouseClick(lv.tlB3, Qt::LeftButton);
    QVERIFY(!v.bfstBedarfEdited);
    QCOMPARE(v.bfst.LuftBedarf, bedarf);
    QVERIFY(lv.csbB4->readOnly());

    // Luftwechsel von Hand sperrt die Gebaeudeart
    QTest::mouseClick(lv.tlLuftwechsel, Qt::LeftButton);
    QVERIFY(v.Luftwechsel.fest);
    QVERIFY(!lv.cbBauweise->isEnabled());
    lv.csbLuftwechsel->changeWert(0.5);
    QCOMPARE(v.Luftwechsel.wert, 0.5);
    QTest::mouseClick(lv.tlLuftwechsel, Qt::LeftButton);
    QCOMPARE(v.Luftwechsel.wert, 0.4);   // Gebaeudeart 6 des Beispiels
    QVERIFY(lv.cbBauweise->isEnabled());
    lv.cbBauweise->setCurrentIndex(3);
    emit lv.cbBauweise->activated(3);
    QCOMPARE(v.BauweiseNeu, 3);
    QCOMPARE(v.Luftwechsel.wert, 0.22);
    QVERIFY(lv.cbBauweise->toolTip().startsWith(QStringLiteral("<html>")));

    // Loeschen fragt; "Nein" laesst den Raum
    LuftverbundModel *m = lv.raumModel();
    lv.tableView->setCurrentIndex(m->index(0, 1));
    QString frage;
    Rueckfrage::setzeFrageBeantworter([&frage](const Rueckfrage::Frage &f) {
        frage = f.text;
        return 1;
    });
    lv.pbDelete->click();
    QCOMPARE(frage, QStringLiteral("Raum Flur wird unwiderruflich gelöscht!\nMit dem Löschen fortfahren?"));
    QCOMPARE(v.anzahlRaeume(), 2);
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    lv.pbDelete->click();
    QCOMPARE(v.anzahlRaeume(), 1);
    QCOMPARE(lv.tableView->currentIndex(), m->index(0, 0));
    QVERIFY(!lv.pbDelete->isEnabled());
}

// Der getippte Luftbedarf der eigenen Feuerstaette ("150,5") bleibt nach
// Speichern und Oeffnen eingegeben, frei zum Aendern und in der Bilanz; er
// war verloren (das Feld zeigte wieder den berechneten Wert, gesperrt).
void TstLuftverbundSeite::eingegebenerBedarfBleibt()
{
    Projekt *p = Projekt::instanz();
    Luftverbund &v = p->luftverbund;
    QString fehler;
    QVERIFY(p->oeffnen(beispielWarmluft, &fehler));
    double berechnet = 0.0, bilanz = 0.0;
    {
        wgtLuftverbund lv;
        lv.show();
        lv.showDaten();
        berechnet = v.bfst.LuftBedarf;
        QVERIFY(berechnet > 0.0 && berechnet != 150.5);
        QTest::mouseClick(lv.tlB3, Qt::LeftButton);
        QLineEdit *e = lv.csbB4->textFeld();
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("150,5"));
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &weg);
        QCOMPARE(v.bfst.LuftBedarf, 150.5);
        bilanz = v.benoetigt;
        QCOMPARE(v.wurzel()->benoetigt, 150.5 + v.wurzel()->AbluftMenge);
    }
    const QString pfad = umgebung.pfad(QStringLiteral("bedarf.zef"));
    QVERIFY2(p->speichern(pfad, &fehler), qPrintable(fehler));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("bfstBedarfEdited=1\nbfstBedarf=150.5\n"));
    }

    p->zuruecksetzen();
    QVERIFY(p->oeffnen(pfad, &fehler));
    wgtLuftverbund lv;
    lv.show();
    lv.showDaten();
    QVERIFY(v.bfstBedarfEdited);
    QCOMPARE(v.bfst.LuftBedarf, 150.5);
    QCOMPARE(lv.csbB4->wert(), 150.5);
    QVERIFY(!lv.csbB4->readOnly());
    QCOMPARE(v.benoetigt, bilanz);
    // Wieder gesperrt gilt der berechnete Bedarf, und die Datei traegt keinen.
    QTest::mouseClick(lv.tlB3, Qt::LeftButton);
    QCOMPARE(v.bfst.LuftBedarf, berechnet);
    QVERIFY(!v.schreiben().contains(QStringLiteral("bfstBedarf=")));
}

// Mit gemessenem n50 zeigt die Auswahl der Gebaeudeart den Messwert und
// ist gesperrt; ohne Feuerstaette steht "Undefiniert".
void TstLuftverbundSeite::gemessenesN50InDerAuswahl()
{
    Luftverbund &v = Projekt::instanz()->luftverbund;
    v.Luftwechsel50 = {3.0, true};
    v.Haustyp[3] = 1;
    wgtLuftverbund lv;
    lv.showDaten();
    QCOMPARE(lv.tlB2->text(), QStringLiteral("Undefiniert"));
    QVERIFY(!lv.cbBauweise->isEnabled());
    QVERIFY(lv.cbBauweise->isEditable());
    QCOMPARE(lv.cbBauweise->currentText(), QStringLiteral("Mehrgeschossig, n50=3 1/h"));
    QVERIFY(lv.cbBauweise->toolTip().isEmpty());
    v.Haustyp[3] = 0;
    lv.showDaten();
    QVERIFY(lv.cbBauweise->currentText().startsWith(QStringLiteral("Eingeschossig")));
    // Schutzziel 1 ohne Gasfeuerstaette: grau "entfaellt"
    QCOMPARE(lv.tlZiel1->text(), QStringLiteral("entfällt"));
    QCOMPARE(lv.tl1Ziel1->styleSheet(), QStringLiteral("color: gray"));
}

// Das Urteil der Verbrennungsluftversorgung auf der Seite ist das der
// Ergebnisseite und der Nachweise: ohne Raumangaben "nicht nachgewiesen"
// (auch wo 0 m³/h den Bedarf 0 "deckten"), sonst das der Bilanz.
void TstLuftverbundSeite::urteilDerVersorgung_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("zuluft");   // m³/h ueber ein Geblaese; < 0: kein Raum angegeben
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("farbe");
    QTest::newRow("Kaminofen ohne Raum") << "kaminofen_edelstahl.zef" << -1.0 << "nicht nachgewiesen" << "darkRed";
    QTest::newRow("Grundofen ohne Raum") << "grundofen_15544.zef" << -1.0 << "nicht nachgewiesen" << "darkRed";
    QTest::newRow("Bilanz verfehlt") << "kaminofen_edelstahl.zef" << 0.0 << "nicht erfüllt" << "darkRed";
    QTest::newRow("Bilanz reicht") << "kaminofen_edelstahl.zef" << 1000.0 << "erfüllt" << "darkGreen";
}

void TstLuftverbundSeite::urteilDerVersorgung()
{
    QFETCH(QString, datei);
    QFETCH(double, zuluft);
    QFETCH(QString, wort);
    QFETCH(QString, farbe);
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, &fehler), qPrintable(fehler));
    p->luftverbund.zuruecksetzen();
    if (zuluft >= 0.0) {
        VLRaum *w = p->luftverbund.wurzel();
        w->Volumen = 20.0;
        if (zuluft > 0.0) {
            w->Zuluft = 2;
            w->ZuluftMenge = zuluft;
        }
    }
    wgtLuftverbund lv;
    lv.resize(900, 600);
    lv.show();
    lv.showDaten();
    QCOMPARE(lv.tlZiel2->text(), wort);
    QCOMPARE(Urteile::luftverbundUrteil(*p).wort, wort);
    QVERIFY2(lv.tlZiel2->styleSheet().contains(farbe), qPrintable(lv.tlZiel2->styleSheet()));
}

// Ein Wert, den die Datei zweimal nennt, entscheidet die Eingabe in seine
// Zelle, auch die des gezeigten Werts; die Zelle eines anderen Raums nicht.
void TstLuftverbundSeite::gezeigterWertEntscheidet_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("zeilen");   // Volumen-Zeilen des Flurs danach
    QTest::addColumn<bool>("erster");  // der doppelte Schluessel ist der erste Dateiwert
    QTest::newRow("Flur, gezeigter Wert") << 1 << "30" << 1 << false;
    QTest::newRow("Flur, gezeigter Wert, erster Dateiwert") << 1 << "30" << 1 << true;
    QTest::newRow("Aufstellraum") << 0 << "60" << 2 << false;
}

void TstLuftverbundSeite::gezeigterWertEntscheidet()
{
    QFETCH(int, spalte);
    QFETCH(QString, getippt);
    QFETCH(int, zeilen);
    QFETCH(bool, erster);
    const QString datei = volumenZweimal(umgebung, erster);
    QVERIFY(!datei.isEmpty());
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(datei, &fehler), qPrintable(fehler));
    QCOMPARE(flurImText().count(QStringLiteral("\nVolumen=")), 2);
    if (erster)
        QCOMPARE(p->dateiwerte.first().schluessel, QStringLiteral("Volumen"));

    wgtLuftverbund lv;
    lv.resize(900, 600);
    lv.show();
    QApplication::setActiveWindow(&lv);
    QVERIFY(QTest::qWaitForWindowActive(&lv));
    lv.showDaten();
    LuftverbundModel *m = lv.raumModel();
    const QModelIndex zelle = m->index(LuftverbundModel::ZeileVolumen, spalte);
    QCOMPARE(zelle.data().toString(), getippt);
    auto *csb = editor<combospinWgt>(lv.tableView, zelle);
    QVERIFY(csb);
    csb->textFeld()->setFocus(Qt::MouseFocusReason);
    csb->textFeld()->selectAll();
    QTest::keyClicks(csb->textFeld(), getippt);
    QTest::keyClick(csb->textFeld(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(zelle.data().toString(), getippt);
    QCOMPARE(flurImText().count(QStringLiteral("\nVolumen=")), zeilen);
}

// ---------------------------------------------------------------------------
// Raumvolumen
// ---------------------------------------------------------------------------

void TstLuftverbundSeite::raumvolumenDialog()
{
    VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
    raum.Breite = 4.0;
    raum.Laenge = 5.0;
    raum.Hoehe = 2.5;
    raum.Flaeche = 20.0;
    raum.FlaecheEingabe = false;
    raum.Volumen = 50.0;
    {
        dlgVLBRaumVolumen d;
        d.setRaumP(&raum);
        QCOMPARE(d.windowTitle(), QStringLiteral("Raumvolumen ermitteln: Wohnen"));
        QCOMPARE(d.csbBreite->wert(), 4.0);
        QVERIFY(d.csbFlaeche->readOnly());
        d.csbHoehe->changeWert(2.6);
        QCOMPARE(raum.Volumen, 52.0);
        QCOMPARE(d.csbVolumen->wert(), 52.0);
        // "Abbrechen" stellt die Masse wieder her
        d.buttonCancel->click();
    }
    QCOMPARE(raum.Hoehe, 2.5);
    QCOMPARE(raum.Volumen, 50.0);

    // 50,04 m³ gilt auf eine Stelle als gleich: die Masse bleiben.
    raum.Volumen = 50.04;
    dlgVLBRaumVolumen d;
    d.setRaumP(&raum);
    QCOMPARE(d.csbLaenge->wert(), 5.0);
    QCOMPARE(d.csbVolumen->wert(), 50.04);
}

// Ein Volumen, das in der Tabelle getippt wurde und nicht zu den Massen
// passt: der Dialog zeigt die Masse leer, loescht sie aber erst mit der
// ersten Eingabe. "Abbrechen" bringt sie zurueck.
void TstLuftverbundSeite::raumvolumenNachGetipptemVolumen()
{
    VLRaum raum(nullptr, nullptr, QStringLiteral("Bad"));
    raum.Breite = 4.0;
    raum.Laenge = 5.0;
    raum.Hoehe = 2.5;
    raum.Flaeche = 20.0;
    raum.FlaecheEingabe = false;
    raum.Volumen = 60.0;
    {
        dlgVLBRaumVolumen d;
        d.setRaumP(&raum);
        QCOMPARE(d.csbBreite->wert(), 0.0);
        QCOMPARE(d.csbHoehe->wert(), 0.0);
        QCOMPARE(d.csbVolumen->wert(), 60.0);
        QCOMPARE(raum.Breite, 4.0);   // das Oeffnen allein loescht nichts
        d.buttonOk->click();
    }
    QCOMPARE(raum.Breite, 4.0);
    QCOMPARE(raum.Hoehe, 2.5);
    QCOMPARE(raum.Volumen, 60.0);
    {
        dlgVLBRaumVolumen d;
        d.setRaumP(&raum);
        d.csbHoehe->changeWert(2.4);   // die erste Eingabe verwirft die alten Masse
        QCOMPARE(raum.Breite, 0.0);
        QCOMPARE(raum.Hoehe, 2.4);
        QCOMPARE(raum.Volumen, 0.0);
        d.buttonCancel->click();
    }
    QCOMPARE(raum.Breite, 4.0);
    QCOMPARE(raum.Laenge, 5.0);
    QCOMPARE(raum.Hoehe, 2.5);
    QCOMPARE(raum.Volumen, 60.0);
    QVERIFY(!raum.FlaecheEingabe);
}

namespace {

// Zaehlt die Raumvolumen-Dialoge, die sich zeigen: der erste bekommt Flaeche
// und Hoehe und wird uebernommen, jeder weitere abgebrochen (so, wie der
// Anwender einen doppelten Dialog wegklickt).
class VolumenDialoge : public QObject
{
public:
    double flaeche = 0.0, hoehe = 0.0;
    int anzahl = 0;
    double volumenBeimOeffnen = -1.0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *d = qobject_cast<dlgVLBRaumVolumen *>(o);
        if (!d || e->type() != QEvent::Show)
            return false;
        if (++anzahl == 1) {
            volumenBeimOeffnen = d->csbVolumen->wert();
            QTimer::singleShot(0, d, [this, d]() {
                if (d->tlFlaeche->toolTip().contains(QStringLiteral("Fläche eingeben")))
                    QTest::mouseClick(d->tlFlaeche, Qt::LeftButton);
                d->csbFlaeche->changeWert(flaeche);
                d->csbHoehe->changeWert(hoehe);
                d->buttonOk->click();
            });
        } else {
            QTimer::singleShot(0, d, [d]() { d->buttonCancel->click(); });
        }
        return false;
    }
};

// Ein Doppelklick, wie er ankommt: der erste Druck geht an die Tabelle
// (und oeffnet vielleicht den Editor der Zelle), der zweite an das, was
// dann an dieser Stelle liegt; hat schon der erste einen modalen Dialog
// geoeffnet (modal: schon einer gezeigt), bekommt der ihn.
void doppelklick(QTableView *view, const QModelIndex &index, const std::function<bool()> &modal)
{
    view->scrollTo(index);
    const QPoint ort = view->visualRect(index).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, ort);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, ort);
    QCoreApplication::processEvents();
    if (modal())
        return;
    QWidget *ziel = view->viewport()->childAt(ort);
    if (!ziel)
        ziel = view->viewport();
    const QPoint innen = ziel->mapFrom(view->viewport(), ort);
    QMouseEvent druck(QEvent::MouseButtonDblClick, innen, ziel->mapToGlobal(innen), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, innen, ziel->mapToGlobal(innen), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}

} // namespace

// Doppelklick auf das Raumvolumen: immer genau ein Raumvolumen-Dialog, gleich
// ob die Zelle schon gewaehlt war, ihr Editor offen war oder das Volumen aus
// Massen kommt (dann oeffnet schon der Klick ihn). Was im Editor getippt
// war, gilt, bevor der Dialog oeffnet; die Hoehe aus dem Dialog bleibt.
void TstLuftverbundSeite::raumvolumenDoppelklick_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::newRow("Zelle gewaehlt, ohne Editor") << "gewaehlt";
    QTest::newRow("andere Zelle gewaehlt") << "andere";
    QTest::newRow("Editor offen, Volumen getippt") << "getippt";
    QTest::newRow("Volumen aus Massen") << "massen";
    // Klick und Doppelklick eines schnellen Anwenders, vor dem ersten Dialog
    // angekommen: ein zweiter Dialog ueber dem ersten brachte mit
    // "Abbrechen" die alten Masse zurueck.
    QTest::newRow("zwei Anfragen auf einmal") << "zwei";
}

void TstLuftverbundSeite::raumvolumenDoppelklick()
{
    QFETCH(QString, vorher);
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(beispielWarmluft, &fehler), qPrintable(fehler));
    p->luftverbund.zuruecksetzen();
    wgtLuftversorgung seite;
    seite.resize(1000, 700);
    seite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&seite));
    seite.showDaten();
    wgtLuftverbund *lv = seite.pWgtLuftverbund;
    QTableView *view = lv->tableView;
    LuftverbundModel *m = lv->raumModel();
    const QModelIndex zelle = m->index(LuftverbundModel::ZeileVolumen, 0);
    VLRaum *raum = p->luftverbund.wurzel();

    double getippt = -1.0;
    if (vorher == QLatin1String("massen")) {
        raum->FlaecheEingabe = true;
        raum->Flaeche = 10.0;
        raum->Hoehe = 2.5;
        raum->Volumen = 25.0;
        QVERIFY(zelle.data(Qt::UserRole).toBool());
    }
    if (vorher == QLatin1String("andere") || vorher == QLatin1String("massen")) {
        // (aus Massen oeffnet schon der Editor der gewaehlten Zelle den Dialog)
        view->setCurrentIndex(m->index(LuftverbundModel::ZeileRaum, 0));
    } else {
        auto *csb = editor<combospinWgt>(view, zelle);
        QVERIFY(csb);
        if (vorher == QLatin1String("getippt")) {
            getippt = 35.0;
            csb->textFeld()->setFocus();
            QTest::keyClicks(csb->textFeld(), QStringLiteral("35"));
        } else if (vorher == QLatin1String("gewaehlt")) {
            emit view->itemDelegate()->closeEditor(csb);
            QCoreApplication::processEvents();
            QCOMPARE(view->currentIndex(), zelle);
        }
    }

    VolumenDialoge dialoge;
    dialoge.flaeche = 12.0;
    dialoge.hoehe = 2.4;
    qApp->installEventFilter(&dialoge);
    if (vorher == QLatin1String("zwei")) {
        auto *csb = editor<combospinWgt>(view, zelle);
        QVERIFY(csb);
        emit csb->rechnerSignal();
        emit csb->rechnerSignal();
    } else {
        doppelklick(view, zelle, [&dialoge]() { return dialoge.anzahl > 0; });
    }
    QTRY_VERIFY(dialoge.anzahl >= 1);
    QTest::qWait(50);
    qApp->removeEventFilter(&dialoge);

    QCOMPARE(dialoge.anzahl, 1);
    if (getippt >= 0.0)
        QCOMPARE(dialoge.volumenBeimOeffnen, getippt);
    QCOMPARE(raum->Hoehe, 2.4);
    QVERIFY(nahe(raum->Volumen, 28.8));
    QCOMPARE(zelle.data().toString(), QStringLiteral("28,8"));
}

// Der Raumvolumen-Dialog oeffnet mit dem Volumen, das der Raum hat (30 m³,
// in der Datei zweimal genannt, ohne Masse); schliesst der Anwender ihn ohne
// Aenderung, bleibt der Text des Projekts, wie er war.
void TstLuftverbundSeite::raumvolumenDialogOhneAenderung_data()
{
    QTest::addColumn<bool>("uebernehmen");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Übernehmen ohne Änderung") << true;
}

void TstLuftverbundSeite::raumvolumenDialogOhneAenderung()
{
    QFETCH(bool, uebernehmen);
    const QString datei = volumenZweimal(umgebung);
    QVERIFY(!datei.isEmpty());
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(datei, &fehler), qPrintable(fehler));
    wgtLuftverbund lv;
    lv.resize(900, 600);
    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    lv.showDaten();
    const QString vorher = p->alsText();
    LuftverbundModel *m = lv.raumModel();
    const QModelIndex zelle = m->index(LuftverbundModel::ZeileVolumen, 1);
    double volumen = -1.0;
    int dialoge = 0;
    beimDialog<dlgVLBRaumVolumen>(&lv, [&](dlgVLBRaumVolumen *d) {
        ++dialoge;
        volumen = d->csbVolumen->wert();
        (uebernehmen ? d->buttonOk : d->buttonCancel)->click();
    });
    doppelklick(lv.tableView, zelle, [&dialoge]() { return dialoge > 0; });
    QTRY_COMPARE(dialoge, 1);
    QCoreApplication::processEvents();
    QCOMPARE(volumen, 30.0);
    QCOMPARE(zelle.data().toString(), QStringLiteral("30"));
    QCOMPARE(p->alsText(), vorher);
}

void TstLuftverbundSeite::fensterDialog()
{
    VLRaum raum(nullptr, nullptr, QStringLiteral("Küche"));
    raum.Zuluft = 3;
    raum.Abluft = 1;
    raum.AbluftMenge = 200.0;
    {
        dlgVLBFenster d;
        d.setRaumP(&raum);
        d.csbBreite->changeWert(1.0);
        d.csbHoehe->changeWert(1.25);
        // s = 0,02 m (Beispiel der Abluft 200 m³/h), Oeffnung (1,0 + 1,25) x 0,02
        QVERIFY(nahe(d.csbSpalt->wert(), 0.02));
        QVERIFY(nahe(d.csbQuer->wert(), 0.045));
        QVERIFY(nahe(d.csbWLuft->wert(), 200.0 / 0.045 / 3600.0));
        QCOMPARE(d.csbZuluft->wert(), 200.0);
        QVERIFY(nahe(raum.FensterWLuft, 1.2345679, 1e-7));
        d.buttonOk->click();
    }
    QCOMPARE(raum.FensterBreite, 1.0);
    {
        dlgVLBFenster d;
        d.setRaumP(&raum);
        d.csbBreite->changeWert(0.0);
        QCOMPARE(raum.FensterSpalt, 0.0);
        QCOMPARE(raum.FensterQuer, 0.0);
        QCOMPARE(raum.FensterWLuft, 0.0);
        QCOMPARE(raum.ZuluftMenge, 0.0);
        // Escape schliesst nicht, "Abbrechen" stellt die Fensterwerte her
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        d.buttonCancel->click();
    }
    QCOMPARE(raum.FensterBreite, 1.0);
    QVERIFY(nahe(raum.FensterSpalt, 0.02));
    QCOMPARE(raum.ZuluftMenge, 200.0);
}

// ---------------------------------------------------------------------------
// Haustyp
// ---------------------------------------------------------------------------

void TstLuftverbundSeite::haustyp_data()
{
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QString>("klick");   // danach angeklickt, leer: keiner
    QTest::addColumn<int>("klasse");
    QTest::addColumn<double>("n50");
    QTest::addColumn<double>("n");
    QTest::newRow("ab 2002 Ventilator eingeschossig") << QList<int>{0, 0, 0, 0} << "" << 0 << 1.0 << 0.13;
    QTest::newRow("ab 2002 frei mehrgeschossig") << QList<int>{0, 1, 0, 1} << "" << 3 << 1.5 << 0.22;
    QTest::newRow("vor 2002 EFH eingeschossig") << QList<int>{0, 0, 0, 0} << "radioButtonVor2002Ein" << 4 << 2.0
                                               << 0.26;
    QTest::newRow("vor 2002 EFH mehrgeschossig") << QList<int>{1, 1, 0, 1} << "" << 5 << 2.0 << 0.30;
    QTest::newRow("vor 2002 ohne Aenderung") << QList<int>{1, 1, 0, 0} << "radioButtonOhne" << 6 << 3.0 << 0.40;
    QTest::newRow("vor 2002 MFH mit Aenderung") << QList<int>{2, 1, 0, 0} << "" << 2 << 1.5 << 0.19;
    // gespeichert "vor 2002 mit Ventilator": der Klick beim Oeffnen setzt freie Lueftung
    QTest::newRow("normalisiert") << QList<int>{1, 0, 0, 1} << "" << 5 << 2.0 << 0.30;
}

void TstLuftverbundSeite::haustyp()
{
    QFETCH(QList<int>, antworten);
    QFETCH(QString, klick);
    QFETCH(int, klasse);
    QFETCH(double, n50);
    QFETCH(double, n);
    Luftverbund &v = Projekt::instanz()->luftverbund;
    for (int i = 0; i < 4; ++i)
        v.Haustyp[i] = antworten.at(i);
    HausTypDlg d;
    if (!klick.isEmpty())
        d.findChild<QRadioButton *>(klick)->click();
    QCOMPARE(v.BauweiseNeu, klasse);
    QCOMPARE(v.Luftwechsel50.wert, n50);
    QCOMPARE(v.Luftwechsel.wert, n);
    QCOMPARE(kind<combospinWgt>(&d, "combospinn")->wert(), n);
    QCOMPARE(kind<QFrame>(&d, "frameAenderungen")->isHidden(), v.Haustyp[0] == 0);
}

// Gemessenes n50: n = n50 x 0,1857 x 0,8 (mehrgeschossig) bzw. 0,7, auf
// zwei Stellen; ein von Hand gesetztes n bleibt.
void TstLuftverbundSeite::haustypGemessen()
{
    Luftverbund &v = Projekt::instanz()->luftverbund;
    v.Haustyp = {{0, 1, 0, 1}};
    HausTypDlg d;
    QTest::mouseClick(kind<QLabel>(&d, "labeln50"), Qt::LeftButton);
    QVERIFY(v.Luftwechsel50.fest);
    QVERIFY(!kind<QFrame>(&d, "frame1")->isEnabled());
    QVERIFY(kind<QFrame>(&d, "frameEinheit")->isEnabled());
    kind<combospinWgt>(&d, "combospinn50")->changeWert(2.5);
    QCOMPARE(v.Luftwechsel.wert, 0.37);   // 0,3714
    kind<QRadioButton>(&d, "radioButtonEin")->click();
    QCOMPARE(v.Luftwechsel.wert, 0.32);   // 0,3250
    v.Luftwechsel = {0.6, true};
    kind<QRadioButton>(&d, "radioButtonMehr")->click();
    QCOMPARE(v.Luftwechsel.wert, 0.6);
    QCOMPARE(kind<combospinWgt>(&d, "combospinn")->wert(), 0.6);
    // Zweimal geklickt: wieder das n50 der Gebaeudeart
    QTest::mouseClick(kind<QLabel>(&d, "labeln50"), Qt::LeftButton);
    QVERIFY(!v.Luftwechsel50.fest);
    QCOMPARE(v.Luftwechsel50.wert, 1.5);
    QVERIFY(kind<QFrame>(&d, "frame1")->isEnabled());
}

// ---------------------------------------------------------------------------
// Weitere Feuerstaetten
// ---------------------------------------------------------------------------

void TstLuftverbundSeite::weitereFeuerstaetten()
{
    VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
    dlgVLBZusFst d;
    d.setRaumP(&raum);
    QCOMPARE(d.ui.listZusFst->item(0)->text(), QStringLiteral("1.) keine"));
    QVERIFY(d.ui.csbZusFst->isHidden());
    QCOMPARE(d.ui.stackedWidget->currentWidget(), d.ui.pageNoDB);

    // Offener Kamin 0,2 m²: 0,2 x 540 = 108 m³/h
    waehle(d.ui.cbZusFst, ZusFst::ArtOffenerKamin);
    d.ui.csbZusFst->changeWert(0.2);
    QCOMPARE(d.ui.csbZusFst4->wert(), 108.0);
    QCOMPARE(raum.zusFst[0].Bezeichnung, QStringLiteral("Off. Kamin"));
    QCOMPARE(d.ui.listZusFst->item(0)->text(), QStringLiteral("1.) Off. Kamin"));
    // Wechsel der Art loescht nichts: zurueck zum Kamin zeigt wieder 0,2 m²
    waehle(d.ui.cbZusFst, ZusFst::ArtGas);
    d.ui.csbZusFst->changeWert(10.0);
    QCOMPARE(d.ui.csbZusFst4->wert(), 16.0);
    waehle(d.ui.cbZusFst, ZusFst::ArtOffenerKamin);
    QCOMPARE(d.ui.csbZusFst->wert(), 0.2);

    // Zweiter Platz: Kachelofen 3 m² x 1,6 = 4,8 m³/h
    d.ui.listZusFst->setCurrentRow(1);
    QCOMPARE(d.ui.cbZusFst->currentIndex(), 0);
    waehle(d.ui.cbZusFst, ZusFst::ArtKachelofen);
    d.ui.csbZusFst->changeWert(3.0);
    QVERIFY(nahe(d.ui.csbZusFst4->wert(), 4.8));
    QVERIFY(nahe(raum.luftBedarfZusFst(), 108.0 + 4.8));
    QVERIFY(!raum.zusFst[0].istGas());
}

// Ein Geraet aus der Datenbank: Bezeichnung, Betriebsfall, Gas und Luftbedarf
void TstLuftverbundSeite::geraetAusDatenbank()
{
    VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
    dlgVLBZusFst d;
    d.setRaumP(&raum);
    waehle(d.ui.cbZusFst, ZusFst::ArtDatenbank);
    QCOMPARE(d.ui.stackedWidget->currentWidget(), d.ui.pageDB);
    QVERIFY(d.ui.csbZusFst->readOnly());

    Waermeerzeuger g;
    g.Hersteller = QStringLiteral("Muster & Sohn");
    g.Typ = QStringLiteral("Kamin <K1>");
    g.geschlossen = true;
    g.offen = true;
    g.BW = 2;
    g.QN[0] = 6.0;
    g.QN[2] = 8.0;
    g.VLuft[2] = 90.0;
    g.Brst = 11;   // Scheitholz
    d.geraetUebernehmen(g);
    const ZusFst &z = raum.zusFst[0];
    QCOMPARE(z.Art, int(ZusFst::ArtDatenbank));
    QCOMPARE(z.bw, 2);
    QCOMPARE(z.Leistung, 8.0);
    QCOMPARE(z.LuftBedarf, 90.0);
    QVERIFY(!z.GasFeuerst);
    QVERIFY(z.Bezeichnung.startsWith(QStringLiteral("Muster & Sohn, Kamin <K1> (offen), ")));
    QVERIFY(z.Bezeichnung.endsWith(QStringLiteral(", 8,0 kW")));
    QCOMPARE(d.ui.labelZusFst->text(), z.Bezeichnung);

    // Gas und geschlossener Fall
    g.BW = 0;
    g.Brst = 2;
    d.geraetUebernehmen(g);
    QVERIFY(raum.zusFst[0].GasFeuerst);
    QVERIFY(raum.zusFst[0].Bezeichnung.contains(QStringLiteral(" (geschlossen), ")));
    QCOMPARE(raum.zusFst[0].Leistung, 6.0);
}

// ---------------------------------------------------------------------------
// Fensterfalzluefter
// ---------------------------------------------------------------------------

namespace {

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString &pfad, const QByteArray &daten)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

} // namespace

void TstLuftverbundSeite::fensterluefterKatalog()
{
    // Eigener Katalog: Id 3 mit 15 m³/h, Id 4 mit 7,5 m³/h (Windows-1252)
    const QString ordner = umgebung.pfad("luefter");
    QDir().mkpath(ordner);
    global->RIniDir = ordner;
    const QByteArray katalog = QByteArray("3\tFalz A\t1 L\xfc" "fter\t15\n4\tFalz B\t\t7.5\n\n");
    schreibe(ordner + "/fensterluefter.ini", katalog);

    VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
    {
        dlgFensterLuefter d;
        FensterLuefterModel *m = d.katalog();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->typen().at(0).Konfiguration, QStringLiteral("1 Lüfter"));
        QCOMPARE(m->typen().at(1).Konfiguration, QString());
        QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(m->flags(m->index(0, 3)) & Qt::ItemIsEditable);
        d.setRaumP(&raum);
        // Eigenes System: 15 m³/h, ein Tabulator im Namen braeche die Zeile
        kind<QPushButton>(&d, "pbNeuesTyp")->click();
        QCOMPARE(m->typen().last().Id, 1000);
        QVERIFY(!kind<QPushButton>(&d, "pbTypEntfernen")->isHidden());
        QVERIFY(m->setData(m->index(2, 0), QStringLiteral("Eigen\tX <1>")));
        QVERIFY(m->setData(m->index(2, 2), 15.0));
        QVERIFY(!m->setData(m->index(2, 2), qQNaN()));
        m->setAnzahl(3, 1);
        m->setAnzahl(1000, 2);
        kind<QTableView>(&d, "tableView")->setCurrentIndex(m->index(0, 0));
        QVERIFY(kind<QPushButton>(&d, "pbTypEntfernen")->isHidden());
        knopf(&d, QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(raum.FensterLuefter, QStringLiteral("45$3#1$1000#2"));
    QCOMPARE(raum.FensterLuefterAusdruck,
             QStringLiteral("1 Fenster mit  'Falz A/1 Lüfter' (15 m&#179;/h) + <br>"
                            "2 Fenster mit jeweils 'Eigen X &lt;1&gt;/' (30 m&#179;/h)"));
    QCOMPARE(inhalt(ordner + "/fensterluefter.ini"), katalog);   // nie geschrieben
    QCOMPARE(inhalt(FensterLuefterModel::benutzerDatei()), QByteArray("1000\tEigen X <1>\t\t15\n"));

    // Wiederoeffnen zeigt die Zahlen; "Abbrechen" aendert nichts
    {
        dlgFensterLuefter d;
        d.setRaumP(&raum);
        FensterLuefterModel *m = d.katalog();
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->index(0, 3).data().toInt(), 1);
        QCOMPARE(m->index(2, 3).data().toInt(), 2);
        QCOMPARE(m->index(2, 1).data().toString(), QString());
        m->setAnzahl(4, 3);
        QCOMPARE(dlgFensterLuefter::ausdruckText(*m).count(QStringLiteral("22,5 m&#179;/h")), 1);
        knopf(&d, QDialogButtonBox::Cancel)->click();
    }
    QCOMPARE(raum.FensterLuefter, QStringLiteral("45$3#1$1000#2"));

    // Ohne gewaehlte Systeme: Summe 0 und ein "$"
    {
        dlgFensterLuefter d;
        d.setRaumP(&raum);
        d.katalog()->setAnzahl(3, 0);
        d.katalog()->setAnzahl(1000, 0);
        knopf(&d, QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(raum.FensterLuefter, QStringLiteral("0$"));
    QCOMPARE(raum.FensterLuefterAusdruck, QString());
}

// Eine entfernte Id kommt nie wieder, auch nicht nach dem Speichern.
void TstLuftverbundSeite::fensterluefterIdsNieDoppelt()
{
    QFile::remove(FensterLuefterModel::benutzerDatei());
    VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
    int entfernt = 0;
    {
        dlgFensterLuefter d;
        d.setRaumP(&raum);
        kind<QPushButton>(&d, "pbNeuesTyp")->click();
        entfernt = d.katalog()->typen().last().Id;
        kind<QPushButton>(&d, "pbTypEntfernen")->click();
        kind<QPushButton>(&d, "pbNeuesTyp")->click();
        QCOMPARE(d.katalog()->typen().last().Id, entfernt + 1);
        kind<QPushButton>(&d, "pbTypEntfernen")->click();
        knopf(&d, QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(inhalt(FensterLuefterModel::benutzerDatei()), QByteArray());
    // Ein Raum nennt eine Id, die kein Katalog mehr kennt
    raum.FensterLuefter = QStringLiteral("10$%1#2").arg(entfernt + 5);
    dlgFensterLuefter d;
    d.setRaumP(&raum);
    QVERIFY(d.katalog()->gewaehlteTypen().isEmpty());
    kind<QPushButton>(&d, "pbNeuesTyp")->click();
    QCOMPARE(d.katalog()->typen().last().Id, entfernt + 6);
}

void TstLuftverbundSeite::fensterluefterSchreibfehler()
{
    // Der beschreibbare Ordner ist eine Datei: das Speichern scheitert laut.
    const QString datei = umgebung.pfad("keinordner");
    schreibe(datei, "x");
    global->WIniDir = datei;
    VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
    dlgFensterLuefter d;
    d.setRaumP(&raum);
    d.katalog()->setAnzahl(d.katalog()->typen().first().Id, 1);
    knopf(&d, QDialogButtonBox::Ok)->click();
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().contains(QStringLiteral("userfensterluefter.ini")));
    QVERIFY(raum.FensterLuefter.section(QLatin1Char('$'), 0, 0).toDouble() > 0.0);
}

// ---------------------------------------------------------------------------
// Auswahl der Luftversorgung
// ---------------------------------------------------------------------------

void TstLuftverbundSeite::auswahlSeite()
{
    Projekt *p = Projekt::instanz();
    p->luftleitung.Vorhanden = true;
    p->luftleitung.AnzahlAbschnitte = 2;
    p->umgebung.LuftKategorie = 1;
    QWidget fenster;
    auto *seite = new wgtLuftversorgung(&fenster);
    QSignalSpy status(seite, &wgtLuftversorgung::statusChanged);
    QSignalSpy konzept(seite, &wgtLuftversorgung::signalKonzeptionAenderung);
    fenster.show();
    seite->showDaten();
    QVERIFY(seite->rbDichteLeitung->isChecked());
    QCOMPARE(seite->stackedWidget->currentWidget(), seite->pageDichteLuftleitung);
    QCOMPARE(global->hilfeSeite, QStringLiteral("zuluftleitung.html"));

    // Luftverbund: nur die Kennung der Leitung faellt, ihre Abschnitte bleiben
    seite->rbLuftverbund->click();
    QVERIFY(!p->luftleitung.Vorhanden);
    QCOMPARE(p->luftleitung.AnzahlAbschnitte, 2);
    QCOMPARE(p->umgebung.LuftKategorie, 0);
    QCOMPARE(global->hilfeSeite, QStringLiteral("luftverbund.html"));
    QCOMPARE(konzept.count(), 1);
    QCOMPARE(konzept.first().first().toString(), QStringLiteral("ZLL"));
    seite->hide();
    QCOMPARE(status.last().at(0).toInt(), 6);
    QCOMPARE(status.last().at(1).toInt(), -1);   // noch keine Eingabe im Verbund

    seite->show();
    seite->rbHeizraum->click();
    QCOMPARE(p->umgebung.LuftKategorie, 1);
    QCOMPARE(seite->stackedWidget->currentWidget(), seite->pageNichts);
    QCOMPARE(global->hilfeSeite, QStringLiteral("luftversorgung_heizraum.html"));
    seite->hide();
    QCOMPARE(status.last().at(1).toInt(), 1);

    // Uebergabe von Trelkon: die Auswahl ist nicht zu sehen, der Editor schon
    global->trelkonStart = true;
    wgtLuftversorgung uebergabe;
    uebergabe.showDaten();
    QVERIFY(uebergabe.frameAuswahl->isHidden());
    QCOMPARE(uebergabe.stackedWidget->currentWidget(), uebergabe.pageNichts);
}

QTEST_MAIN(TstLuftverbundSeite)
#include "tst_luftverbundseite.moc"
