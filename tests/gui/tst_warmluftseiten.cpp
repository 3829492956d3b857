// Seiten des Warmluftofens: Heizkammer mit Raumtabelle und ihren Editoren,
// Heizgasrohre, Dialog der Warmluftleitung einer Schwerkraftheizung. Die
// Seiten kommen aus der Seitenfabrik und werden so bedient, wie das
// Hauptfenster sie ruft; Ergebnisse werden mit einer direkten Rechnung
// derselben Heizkammer ohne Seite verglichen.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>

#include "abgasanlage/katalogmodell.h"
#include "abgasrechnung/berechnung13384.h"
#include "aufbau/aufbaudlg.h"
#include "aufbau/schichtenview.h"
#include "datensaetze/wkoraummodel.h"
#include "dateizeile.h"
#include "gui_umgebung.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "rechner/dlgflaechenrechner.h"
#include "rechner/flaechenmodel.h"
#include "warmluft/dlgzuluftkanal.h"
#include "warmluft/wgtheizgasrohr.h"
#include "warmluft/wgtwkoheizkammer.h"
#include "warmluft/wkoraumitemdelegate.h"
#include "widgets/combospinwgt.h"
#include "widgets/wgtwiderstaende.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Modale Dialoge der Seiten: der Test entscheidet, was darin geschieht.
std::function<int(QDialog *)> &dialogAntwort()
{
    // A function-local static, handed out by reference: tests assign their lambda with
    // dialogAntwort() = ..., and an empty function means that no answer is prepared.
    static std::function<int(QDialog *)> f;
    return f;
}
// Class names of the opened dialogs in the order of opening. Tests also use the empty list as
// proof that an action opened nothing.
QStringList gezeigteDialoge;

// Takes the place of the modal loop once initTestCase has installed it in
// SeitenDialog::ausfuehren. The name is recorded before the answer runs, so rejected dialogs count
// too. Without a prepared answer the result is 0, which is QDialog::Rejected.
int dialogLauf(QDialog *d)
{
    gezeigteDialoge << QString::fromLatin1(d->metaObject()->className());
    return dialogAntwort() ? dialogAntwort()(d) : 0;
}

// Rueckfragen: Antwort (0 Ja, 1 Nein) und gestellte Texte
int frageAntwort = -1;
// One entry per question, in the form "title: text". Tests that ask more than once clear it in
// between, so that they compare only the latest question.
QStringList gestellteFragen;

// ZEFROL_EXAMPLES_DIR is joined to the file name by the preprocessor, so the build has to define
// it as a string literal, not as a bare path.
QString beispielPfad()
{
    return QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef");
}

// Das Beispiel oeffnen und rechnen wie das Hauptfenster nach dem Oeffnen;
// auswahl 1: die Heizkammer wird berechnet (wie die Ergebnisseite der Zuege
// es setzt).
void beispielOeffnen(int art = 0, int auswahl = 1)
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    // On failure QVERIFY2 returns from this helper only; the test is marked as failed, but its
    // caller goes on with the next statement.
    QVERIFY2(p->oeffnen(beispielPfad(), &fehler), qPrintable(fehler));
    // Art and Auswahl are set after opening, because opening loads the values of the file. The
    // calculation comes last, so that its results belong to these settings.
    p->wkoRaumModel.setArt(art);
    p->wkoRaumModel.Auswahl = auswahl;
    berechnung13384.berechnen(0);
}

// Die Zeilen, in denen zwei Projekttexte sich unterscheiden
std::unique_ptr<wgtWkoHeizkammer> heizkammerZeigen()
{
    // The factory returns a general widget, hence the cast. The parent is nullptr, so the
    // unique_ptr is the sole owner and the page is destroyed at the end of the test.
    std::unique_ptr<wgtWkoHeizkammer> s(
            qobject_cast<wgtWkoHeizkammer *>(SeitenFabrik::erzeuge(QStringLiteral("wgtWkoHeizkammer"), nullptr)));
    s->resize(1000, 760);
    s->show();
    s->aktualisieren();
    return s;
}

std::unique_ptr<wgtHeizgasrohr> rohrSeiteZeigen()
{
    std::unique_ptr<wgtHeizgasrohr> s(
            qobject_cast<wgtHeizgasrohr *>(SeitenFabrik::erzeuge(QStringLiteral("wgtHeizgasrohr"), nullptr)));
    s->resize(900, 600);
    // This page is filled through showDaten(), the heating chamber page through aktualisieren().
    // Tests call the same method again after changing the project behind the page's back.
    s->showDaten();
    s->show();
    return s;
}

// Nicht spontanes Verbergen, wie beim Seitenwechsel im Stapel
void seiteVerlassen(QWidget *seite)
{
    // A QHideEvent built by hand is not spontaneous. sendEvent delivers it at once, so the page's
    // reaction is complete when this returns, while the widget itself stays as visible as before.
    QHideEvent e;
    QCoreApplication::sendEvent(seite, &e);
}

// Direkte Rechnung derselben Eingaben ohne Seite: eine Kopie des Projekts,
// die Aenderung unmittelbar im Datensatz, dann der ganze Lauf des
// Warmluftofens (Heizeinsatz, Rohre, Zuege, Heizkammer).
std::unique_ptr<Projekt> direkt(const std::function<void(Projekt &)> &aenderung)
{
    // The copy is taken at the moment of the call. Tests therefore call direkt() before they
    // operate the page: called afterwards, a change such as neuerRaum() would be applied twice,
    // giving five rooms instead of four.
    auto kopie = std::make_unique<Projekt>(*Projekt::instanz());
    aenderung(*kopie);
    // The calculation call takes no project, so the waechter has to be alive while it runs: it
    // directs the calculation to the copy, and the results are then read from kopie.
    ProjektWaechter waechter(*kopie);
    berechnung13384.feuerstaetteFehlerliste();
    return kopie;
}

// Die Rechenwerte eines Raums, die Tabelle und Ausdruck zeigen
void vergleicheRaeume(const WKORaumModel &ist, const WKORaumModel &soll)
{
    // The sizes are compared first, because a mismatch leaves the function here and the loop below
    // can use at(i) on both lists without running past the end.
    QCOMPARE(ist.raeume.size(), soll.raeume.size());
    for (int i = 0; i < soll.raeume.size(); ++i) {
        const WKORaum &a = ist.raeume.at(i);
        const WKORaum &b = soll.raeume.at(i);
        QCOMPARE(a.Bezeichnung, b.Bezeichnung);
        QCOMPARE(a.ProzentQL, b.ProzentQL);
        QCOMPARE(a.ProzentQLGesperrt, b.ProzentQLGesperrt);
        // QCOMPARE compares doubles with a relative tolerance of about 1e-12, so both ways of
        // calculating have to agree in practically all digits, not just as displayed.
        QCOMPARE(a.QKW, b.QKW);
        QCOMPARE(a.QKF, b.QKF);
        QCOMPARE(a.QGesamt, b.QGesamt);
        QCOMPARE(a.ZuluftQuer, b.ZuluftQuer);
        QCOMPARE(a.UmluftQuer, b.UmluftQuer);
        QCOMPARE(a.Druckreserve, b.Druckreserve);
    }
    QCOMPARE(ist.QL, soll.QL);
    QCOMPARE(ist.HKQuer, soll.HKQuer);
    QCOMPARE(ist.HKAbstand, soll.HKAbstand);
}

// Der Editor, den die Tabelle fuer eine Zelle geoeffnet hat
template <class Editor>
Editor *editorOeffnen(QTableView *t, const QModelIndex &i)
{
    // Die Tabelle oeffnet den Editor schon beim Wechsel der Zelle.
    auto suche = [t, &i]() -> Editor * {
        // Several editors can be children of the viewport at once, since a closed one is deleted
        // later. Visibility and position over the cell pick out the right one.
        const auto editoren = t->viewport()->findChildren<Editor *>();
        for (Editor *e : editoren)
            if (e->isVisible() && e->geometry().intersects(t->visualRect(i)))
                return e;
        return nullptr;
    };
    t->setCurrentIndex(i);
    // edit() is needed only if the change of cell has not opened an editor already.
    if (!suche())
        t->edit(i);
    // Returns null if no editor of the wanted type covers the cell, so callers check the pointer
    // before they use it.
    return suche();
}

void klickeLabel(QLabel *l)
{
    QTest::mouseClick(l, Qt::LeftButton);
}

} // namespace

// Operates the pages of the warm air stove through their widgets and reads the results from the
// shared Projekt. The usual path of a test is: beispielOeffnen() loads and calculates the sample,
// direkt() works out the expected result on a copy, a page is shown and operated, and the records
// are compared. Dialogs and questions are answered by the hooks set in initTestCase(), so nothing
// waits for a user. A slot ending in _data supplies the rows for the slot of the same name.
class TstWarmluftseiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seitenAusDerFabrik();
    void zeigenAendertDasProjektNicht_data();
    void zeigenAendertDasProjektNicht();

    // Heizkammer
    void zeigenOeffnetKeinenEditor();
    void raeumeHinzuUndWeg();
    void loeschenOhneRueckfrage();
    void eingabenRechnenSofort();
    void eingabetasteSpringt();
    void frontleistungSperren();
    void sichtscheibe();
    void wertAusserhalbBleibt_data();
    void wertAusserhalbBleibt();
    void einsatzOhneZuege_data();
    void einsatzOhneZuege();
    void abstandBrauchtEinsatzmasse_data();
    void abstandBrauchtEinsatzmasse();
    void schwerkraftLeitungsdialog();
    void flaechenrechner();
    void hypokauste();

    // Raumtabelle
    void editoren_data();
    void editoren();
    void raumnameUebernehmen();
    void verlassenOhneAenderungSperrtNicht();
    void anteilUeber100Abgewiesen();
    void tabelleGezeigterWertEntscheidet_data();
    void tabelleGezeigterWertEntscheidet();
    void rechnerKnopfOeffnetFlaechenrechner();

    // Heizgasrohre
    void rohrSeiteSchreibt();
    void rohrNichtVorhanden();
    void rohrStatus_data();
    void rohrStatus();
    void rohrOhneKeramischeZuege();
    void rohrAufbau();

    // Warmluftleitung
    void kanalFormen();
    void kanalZeigenSchreibtNichts();
    void kanalOhneQuerschnitt();
    void kanalLaengeUndHoehe_data();
    void kanalLaengeUndHoehe();
    void kanalDifferenz_data();
    void kanalDifferenz();
    void kanalTastenUndSchliessen();

    void rundreiseUeberSpeichern();

private:
    // Passed once to guiGlobalAnlegen() and later asked for the paths of files the tests write. As
    // a member it lives as long as the whole run.
    TestUmgebung umgebung;
};

void TstWarmluftseiten::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    // The tests build real main windows; the update search is switched off so that it plays no
    // part in the run.
    global->UpdateSuche = false;
    // Must be set before a page opens a dialog: a real modal loop would wait for input that never
    // comes.
    SeitenDialog::ausfuehren = dialogLauf;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &f) {
        // Recorded and answered in one step. frageAntwort is read when the question is asked, so a
        // test can change its mind between two questions without installing a new function.
        gestellteFragen << f.titel + QStringLiteral(": ") + f.text;
        return frageAntwort;
    });
}

void TstWarmluftseiten::init()
{
    // Project, both logs and both answers are globals that outlive a test. Resetting them together
    // lets each test and each data row start from the same state.
    Projekt::instanz()->zuruecksetzen();
    gezeigteDialoge.clear();
    gestellteFragen.clear();
    frageAntwort = -1;
    dialogAntwort() = nullptr;
}

void TstWarmluftseiten::cleanup()
{
    // Also runs after a failed test. Some answers capture local variables of their test by
    // reference (geoeffnet, titel), so they must not remain callable once the test has returned.
    dialogAntwort() = nullptr;
}

void TstWarmluftseiten::seitenAusDerFabrik()
{
    // For each key the factory must know the name and also build an object whose class name is the
    // key itself; a wrong registration would pass the first check alone.
    for (const char *k : { "wgtHeizgasrohr", "wgtWkoHeizkammer" }) {
        QVERIFY(SeitenFabrik::gibtEs(QLatin1String(k)));
        std::unique_ptr<QWidget> s(SeitenFabrik::erzeuge(QLatin1String(k), nullptr));
        QVERIFY(s);
        QCOMPARE(QLatin1String(s->metaObject()->className()), QLatin1String(k));
    }
    // Die Aktionen der Seiten sind damit frei (beim Warmluftofen sichtbar).
    mwwZefrol fenster;
    // The type is changed after the window was built, so auswahlFstChanged() is called by hand to
    // bring the actions up to date before they are checked.
    Projekt::instanz()->typ = Projekt::TypWarmluftofen;
    Projekt::instanz()->wkoRaumModel.Auswahl = 1;
    fenster.auswahlFstChanged();
    QVERIFY(fenster.ui.hgr1Action->isEnabled());
    QVERIFY(fenster.ui.wlvAction->isEnabled());
}

void TstWarmluftseiten::zeigenAendertDasProjektNicht_data()
{
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("auswahl");
    // The columns are class, art and auswahl. The art numbers used here are 0 for the stove, 1 for
    // gravity heating, 2 for the hypocaust and 3 for two storeys; an auswahl of -1 is not stored
    // but selects the branch with the faulty pipe.
    QTest::newRow("Heizkammer Warmluftofen") << "wgtWkoHeizkammer" << 0 << 1;
    QTest::newRow("Heizkammer Schwerkraft") << "wgtWkoHeizkammer" << 1 << 0;
    QTest::newRow("Heizkammer Hypokauste") << "wgtWkoHeizkammer" << 2 << 0;
    QTest::newRow("Heizkammer zwei Geschosse") << "wgtWkoHeizkammer" << 3 << 1;
    QTest::newRow("Heizgasrohre") << "wgtHeizgasrohr" << 0 << 0;
    // Eine Datei mit unvollstaendigem Rohr: die Feuerstaette rechnet nicht,
    // die Heizkammer zeigt trotzdem ihre Bilanz.
    QTest::newRow("Heizkammer, Rohr fehlerhaft") << "wgtWkoHeizkammer" << 0 << -1;
    QTest::newRow("Schwerkraft, Rohr fehlerhaft") << "wgtWkoHeizkammer" << 1 << -1;
}

void TstWarmluftseiten::zeigenAendertDasProjektNicht()
{
    QFETCH(QString, klasse);
    QFETCH(int, art);
    QFETCH(int, auswahl);
    Projekt *p = Projekt::instanz();
    if (auswahl < 0) {
        beispielOeffnen(art, 1);
        // A pipe cannot rise by more than its own length, so a height of length + 1 m is a certain
        // error, whatever length the sample has.
        p->heizgasrohr1.hoehe = p->heizgasrohr1.laenge + 1.0;
        const QString datei = umgebung.pfad(QStringLiteral("rohrfehler.zef"));
        QVERIFY(p->speichern(datei));
        // Saving and reopening makes the faulty pipe come from a file, as it would for a user. The
        // calculation afterwards must report errors, otherwise the row would not test its case.
        QVERIFY(p->oeffnen(datei));
        berechnung13384.berechnen(0);
        QVERIFY(!p->fehlerListe.isEmpty());
    } else {
        beispielOeffnen(art, auswahl);
    }
    // Taken after the calculation, so that a difference found later can only come from creating,
    // filling, showing or leaving the page.
    const QString vorher = p->alsText();
    std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(klasse, nullptr));
    // The second pass fills a page that already holds values. Signals sent by its fields while
    // being refilled must not write to the project either.
    for (int mal = 0; mal < 2; ++mal) {
        // The page is known only as a QWidget here, so its fill method is called by name. This
        // works only as long as the method is a slot or marked Q_INVOKABLE.
        if (klasse == QLatin1String("wgtWkoHeizkammer"))
            QMetaObject::invokeMethod(seite.get(), "aktualisieren");
        else
            QMetaObject::invokeMethod(seite.get(), "showDaten");
        seite->show();
        QApplication::processEvents();
        seiteVerlassen(seite.get());
        QVERIFY2(p->alsText() == vorher, qPrintable(textUnterschied(vorher, p->alsText())));
    }
    QVERIFY(gezeigteDialoge.isEmpty());
    QVERIFY(gestellteFragen.isEmpty());
}

// Die Seite gibt der Raumtabelle den Fokus; ein Editor oeffnet erst, wenn
// der Benutzer es will (hier F2 in der aktuellen Zelle).
void TstWarmluftseiten::zeigenOeffnetKeinenEditor()
{
    beispielOeffnen();
    auto seite = heizkammerZeigen();
    QApplication::setActiveWindow(seite.get());
    QVERIFY(QTest::qWaitForWindowActive(seite.get()));
    QTest::qWait(100);   // die Spalten werden nach 50 ms eingepasst
    QTableView *t = seite->tableView;
    // A table places its editors as direct children of the viewport, so the visible ones among
    // them are the open editors, whatever their type.
    auto offeneEditoren = [t] {
        int n = 0;
        for (QWidget *w : t->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            n += w->isVisible() ? 1 : 0;
        return n;
    };
    QCOMPARE(offeneEditoren(), 0);
    QVERIFY(t->hasFocus());
    const QModelIndex erste = t->model()->index(0, 0);
    t->setCurrentIndex(erste);
    QCOMPARE(offeneEditoren(), 0);
    QTest::keyClick(t, Qt::Key_F2);
    QCOMPARE(offeneEditoren(), 1);
    // Not just any editor: the table must report a widget for exactly the cell in which F2 was
    // pressed.
    QVERIFY(t->indexWidget(erste));
}

void TstWarmluftseiten::raeumeHinzuUndWeg()
{
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    WKORaumModel &m = p->wkoRaumModel;
    // The counts and shares below build on the three rooms of the sample: a fourth makes 100 / 4 =
    // 25 %.
    QCOMPARE(m.raeume.size(), 3);
    auto seite = heizkammerZeigen();
    QTableView *t = seite->tableView;
    QVERIFY(m.QL > 0.0);
    QCOMPARE(seite->csbQZul->wert(), m.QL);

    // Ein Raum dazu: jeder der vier ungesperrten Raeume bekommt 25 %.
    auto soll = direkt([](Projekt &k) { k.wkoRaumModel.neuerRaum(); });
    QTest::mouseClick(seite->pbNeuerZug, Qt::LeftButton);
    QCOMPARE(t->model()->rowCount(), 4);
    QCOMPARE(m.raeume.at(3).Bezeichnung, QStringLiteral("Raum4"));
    for (const WKORaum &r : qAsConst(m.raeume))
        QCOMPARE(r.ProzentQL, 25.0);
    vergleicheRaeume(m, soll->wkoRaumModel);
    QCOMPARE(t->model()->index(3, 3).data().toString(), QStringLiteral("25"));
    // The expected text is formatted from the direct calculation, with a decimal comma and no
    // decimals, so the cell is checked against the result and not against itself.
    QCOMPARE(t->model()->index(3, 6).data().toString(), zahlTextKomma(soll->wkoRaumModel.raeume.at(3).ZuluftQuer, 0, 0));

    // 40 % fuer den ersten Raum ueber seinen Editor: die anderen teilen 60 %.
    soll = direkt([](Projekt &k) {
        // Entering a share by hand also locks it. The direct calculation therefore needs both the
        // number and the flag, or the room would be included in the even split again.
        k.wkoRaumModel.raeume[0].ProzentQL = 40.0;
        k.wkoRaumModel.raeume[0].ProzentQLGesperrt = true;
    });
    auto *csb = editorOeffnen<combospinWgt>(t, t->model()->index(0, 3));
    QVERIFY(csb);
    csb->changeWert(40.0);
    QCOMPARE(m.raeume.at(0).ProzentQL, 40.0);
    QVERIFY(m.raeume.at(0).ProzentQLGesperrt);
    // Three unlocked rooms share what the locked one leaves: (100 - 40) / 3 = 20 %.
    for (int i = 1; i < 4; ++i)
        QCOMPARE(m.raeume.at(i).ProzentQL, 20.0);
    vergleicheRaeume(m, soll->wkoRaumModel);
    QCOMPARE(seite->csbQZul->wert(), soll->wkoRaumModel.QL);
    QCOMPARE(seite->csbHKQuer->wert(), soll->wkoRaumModel.HKQuer);

    // Raum 2 loeschen: "Nein" laesst ihn, "Ja" nimmt ihn heraus.
    const QString name = m.raeume.at(1).Bezeichnung;
    // The room to delete is that of the current cell, so the row is chosen here and again before
    // the second attempt.
    t->setCurrentIndex(t->model()->index(1, 0));
    frageAntwort = 1;
    QTest::mouseClick(seite->pbDeleteCurrent, Qt::LeftButton);
    QCOMPARE(m.raeume.size(), 4);
    QCOMPARE(gestellteFragen,
             QStringList{ QStringLiteral("Löschen bestätigen: Raum %1 wird unwiderruflich gelöscht!\n"
                                         "Mit dem Löschen fortfahren?").arg(name) });
    // Taken while all four rooms still exist, since "Nein" has removed nothing; removeAt(1) then
    // hits the same room as the click below.
    soll = direkt([](Projekt &k) { k.wkoRaumModel.raeume.removeAt(1); });
    frageAntwort = 0;
    t->setCurrentIndex(t->model()->index(1, 0));
    QTest::mouseClick(seite->pbDeleteCurrent, Qt::LeftButton);
    QCOMPARE(m.raeume.size(), 3);
    // The count alone would not show which room was removed; the name at this position must have
    // changed.
    QVERIFY(m.raeume.at(1).Bezeichnung != name);
    vergleicheRaeume(m, soll->wkoRaumModel);
    // After one of the 20 % rooms is gone, two unlocked rooms share the remaining 60 %, which
    // gives 30 % each. The first stays locked at 40 %.
    QCOMPARE(m.raeume.at(1).ProzentQL, 30.0);

    // Alle loeschen: ein neuer Raum bleibt und bekommt alles.
    gestellteFragen.clear();
    // frageAntwort is still 0 from the step before, so this question is answered with "Ja".
    QTest::mouseClick(seite->pbDeleteAll, Qt::LeftButton);
    QCOMPARE(gestellteFragen, QStringList{ QStringLiteral("Löschen bestätigen: Alle Räume werden unwiderruflich "
                                                          "gelöscht!\nMit dem Löschen fortfahren?") });
    QCOMPARE(m.raeume.size(), 1);
    QCOMPARE(m.raeume.at(0).Bezeichnung, QStringLiteral("Raum1"));
    QCOMPARE(m.raeume.at(0).ProzentQL, 100.0);
    QCOMPARE(t->model()->rowCount(), 1);
}

void TstWarmluftseiten::loeschenOhneRueckfrage()
{
    beispielOeffnen();
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    auto seite = heizkammerZeigen();
    // Set to "Ja" on purpose: if a deletion were started by mistake, it would go through and the
    // number of rooms would give it away.
    frageAntwort = 0;
    // Ohne aktuelle Zelle: nichts, keine Frage.
    seite->tableView->setCurrentIndex(QModelIndex());
    QTest::mouseClick(seite->pbDeleteCurrent, Qt::LeftButton);
    QCOMPARE(m.raeume.size(), 3);
    QVERIFY(gestellteFragen.isEmpty());
    // Der letzte Raum bleibt, ohne zu fragen.
    QTest::mouseClick(seite->pbDeleteAll, Qt::LeftButton);
    // Deleting all rooms has asked its question. The log is emptied so that the check below refers
    // only to the attempt on the last room.
    gestellteFragen.clear();
    seite->tableView->setCurrentIndex(seite->tableView->model()->index(0, 0));
    QTest::mouseClick(seite->pbDeleteCurrent, Qt::LeftButton);
    QCOMPARE(m.raeume.size(), 1);
    QVERIFY(gestellteFragen.isEmpty());
}

void TstWarmluftseiten::eingabenRechnenSofort()
{
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    WKORaumModel &m = p->wkoRaumModel;
    auto seite = heizkammerZeigen();
    QVERIFY(seite->tlWarning->isHidden());

    // Zuluft 60 statt 75 Grad: Spreizung 40 statt 55 K, groessere Querschnitte
    auto soll = direkt([](Projekt &k) { k.wkoRaumModel.ZuluftTemp = 60.0; });
    // Read before the change, because m is the live record and is recalculated as soon as the
    // field changes.
    const double vorher = m.HKQuer;
    seite->csbZuluft->changeWert(60.0);
    QCOMPARE(m.ZuluftTemp, 60.0);
    vergleicheRaeume(m, soll->wkoRaumModel);
    QVERIFY(m.HKQuer > vorher);
    QCOMPARE(seite->csbHKQuer->wert(), m.HKQuer);

    // 0,1 m/s ist zulaessig und bleibt stehen.
    seite->csbWLuft->changeWert(0.1);
    QCOMPARE(m.WLuft, 0.1);
    QVERIFY(seite->tlWarning->isHidden());

    // Zuluft nicht waermer als Umluft: rote Meldung, gerechnet mit 55 K
    seite->csbZuluft->changeWert(20.0);
    QVERIFY(!seite->tlWarning->isHidden());
    QCOMPARE(seite->tlWarning->text(),
             QStringLiteral("Zulufttemperatur darf nicht kleiner oder gleich der Umlufttemperatur sein"));
    // With 20 degrees on both sides the spread is 20 - 20 = 0 K, and dividing by it would give
    // infinite cross sections. Finite values show that the substitute spread was used.
    for (const WKORaum &r : qAsConst(m.raeume))
        QVERIFY(std::isfinite(r.ZuluftQuer) && std::isfinite(r.UmluftQuer));
    seite->csbZuluft->changeWert(75.0);
    QVERIFY(seite->tlWarning->isHidden());

    // Zusatzleistung geht von QL ab
    const double ql = m.QL;
    // Raising the additional output by 0.5 kW from whatever the sample holds must lower QL by the
    // same 0.5 kW. The tolerance allows for rounding in the two subtractions.
    seite->csbQZus->changeWert(m.QZus + 0.5);
    QVERIFY(qAbs(m.QL - (ql - 0.5)) < 1e-9);
    QCOMPARE(seite->csbQZul->wert(), m.QL);
}

void TstWarmluftseiten::eingabetasteSpringt()
{
    beispielOeffnen();
    auto seite = heizkammerZeigen();
    QApplication::setActiveWindow(seite.get());
    QVERIFY(QTest::qWaitForWindowActive(seite.get()));
    // A combospinWgt is made up of several widgets and the focus sits on an inner one, so a
    // focused descendant counts as being in the field.
    auto imFeld = [](combospinWgt *f) {
        QWidget *w = QApplication::focusWidget();
        return w && (w == f || f->isAncestorOf(w));
    };
    seite->csbUmluft->textFeld()->setFocus();
    QVERIFY(imFeld(seite->csbUmluft));
    // The key goes to the widget that has the focus now, as with a real keyboard, and not to a
    // fixed one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(imFeld(seite->csbWLuft));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(imFeld(seite->csbUmluft));
}

void TstWarmluftseiten::frontleistungSperren()
{
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    WKORaumModel &m = p->wkoRaumModel;
    Waermeerzeuger &we = p->waermeerzeuger;
    // A zero in the record of the heating insert means that it names no front output. Only then is
    // the value calculated, and only then can the label switch between calculated and entered.
    we.QFR[we.fall()] = 0.0;
    m.QFRGesperrt = false;
    auto seite = heizkammerZeigen();
    const double berechnet = m.QFR;
    QVERIFY(berechnet > 0.0);
    QVERIFY(seite->csbQFr->readOnly());
    QCOMPARE(seite->tlFrontplatte->toolTip(), QStringLiteral("klicken->Sperre aufheben"));

    // Klick: frei zur Eingabe, der Wert bleibt, bis der Anwender tippt.
    klickeLabel(seite->tlFrontplatte);
    // The flag reads the other way round from the field: QFRGesperrt true means the automatic
    // calculation is held off and the user may type, so readOnly() is false.
    QVERIFY(m.QFRGesperrt);
    QVERIFY(!seite->csbQFr->readOnly());
    QCOMPARE(m.QFR, berechnet);
    QCOMPARE(seite->tlFrontplatte->toolTip(), QStringLiteral("klicken->automatisch berechnen"));
    seite->csbQFr->changeWert(2.5);
    QCOMPARE(m.QFR, 2.5);
    QCOMPARE(m.raeume.at(0).QGesamt - m.raeume.at(0).QKW - m.raeume.at(0).QKF
                     - m.raeume.at(0).ProzentQL * m.QL / 100.0,
             2.5);   // Q_FR zaehlt im ersten Raum

    // Zweiter Klick: wieder gerechnet
    klickeLabel(seite->tlFrontplatte);
    QVERIFY(!m.QFRGesperrt);
    QVERIFY(seite->csbQFr->readOnly());
    // The entered 2.5 is dropped. The other inputs are unchanged, so the calculation must arrive
    // at the same value as at the start.
    QCOMPARE(m.QFR, berechnet);

    // Nennt der Einsatz die Frontleistung, ist nichts umzuschalten.
    we.QFR[we.fall()] = 1.2;
    seite->aktualisieren();
    QVERIFY(seite->csbQFr->readOnly());
    QVERIFY(seite->tlFrontplatte->toolTip().isEmpty());
    QVERIFY(seite->csbSichtscheibengroesse->isHidden());
    QVERIFY(seite->tlSichtscheibengroesse->isHidden());
    // The click must have no effect now: neither the flag nor the value 1.2 may change.
    klickeLabel(seite->tlFrontplatte);
    QVERIFY(!m.QFRGesperrt);
    QCOMPARE(m.QFR, 1.2);
}

void TstWarmluftseiten::sichtscheibe()
{
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    Waermeerzeuger &we = p->waermeerzeuger;
    // Without a front output from the insert the pane size is needed for the calculation, so its
    // field is shown.
    we.QFR[we.fall()] = 0.0;
    we.SchBreite = 0.4;
    we.SchHoehe = 0.3;
    auto seite = heizkammerZeigen();
    QVERIFY(!seite->csbSichtscheibengroesse->isHidden());
    QVERIFY(seite->csbSichtscheibengroesse->readOnly());
    QCOMPARE(seite->csbSichtscheibengroesse->wert(), 1200.0);   // 40 cm x 30 cm

    // With one dimension missing the area can no longer be derived from the insert, so the field
    // opens for an area typed by hand.
    we.SchHoehe = 0.0;
    seite->aktualisieren();
    QVERIFY(!seite->csbSichtscheibengroesse->readOnly());
    seite->csbSichtscheibengroesse->changeWert(500.0);
    QCOMPARE(p->wkoRaumModel.Sichtscheibengroesse, 500.0);
    // 500 cm²: 20 % der Einsatzleistung strahlen durch die Scheibe
    QVERIFY(qAbs(p->wkoRaumModel.QFR - 0.2 * we.QHE[we.fall()]) < 1e-9);
}

void TstWarmluftseiten::wertAusserhalbBleibt_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<double>("wert");
    // Was aus dem Wert folgt und darum "–" zeigt: Q_FR, Q_ZUL, Querschnitt
    // und Abstand der Heizkammer, Waermeabgabe der Raeume
    QTest::addColumn<QString>("leer");
    QTest::addColumn<QString>("gut");   // danach getippt, im Bereich
    // The entries of leer are the object names of the dependent fields without their leading
    // "csb", plus "Raum" for the table. The pane size feeds the front output, so everything after
    // it goes blank.
    QTest::newRow("Sichtscheibe") << "csbSichtscheibengroesse" << "250001" << 250001.0 << "QFr QZul HKQuer HKAbstand Raum" << "1000";
    // The two air temperatures and the air speed enter only into cross sections, distance and
    // rooms, so Q_FR and Q_ZUL keep their numbers in these three rows.
    QTest::newRow("Zuluft") << "csbZuluft" << "300" << 300.0 << "HKQuer HKAbstand Raum" << "80";
    QTest::newRow("Umluft") << "csbUmluft" << "4" << 4.0 << "HKQuer HKAbstand Raum" << "20";
    QTest::newRow("Luftgeschwindigkeit") << "csbWLuft" << "3" << 3.0 << "HKQuer HKAbstand Raum" << "1";
    // The additional output is subtracted when Q_ZUL is formed, so Q_ZUL goes blank too, while the
    // front output before it stays.
    QTest::newRow("Zusatzleistung") << "csbQZus" << "1001" << 1001.0 << "QZul HKQuer HKAbstand Raum" << "1";
}

// Ein getippter Wert ausserhalb des Bereichs bleibt, wie getippt, rot im
// Feld und im Datensatz (die Pruefung nennt ihn), wie in jedem anderen
// Feld; das Feld setzt nicht still seine Grenze ein.
void TstWarmluftseiten::wertAusserhalbBleibt()
{
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(double, wert);
    QFETCH(QString, leer);
    QFETCH(QString, gut);
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    Waermeerzeuger &we = p->waermeerzeuger;
    we.QFR[we.fall()] = 0.0;   // Sichtscheibe: Groesse von Hand
    we.SchHoehe = 0.0;
    auto seite = heizkammerZeigen();
    QApplication::setActiveWindow(seite.get());
    QVERIFY(QTest::qWaitForWindowActive(seite.get()));
    // Found by object name, so that one test body serves all rows. A renamed field would give null
    // and stop at the next check.
    auto *f = seite->findChild<combospinWgt *>(feld);
    QVERIFY(f);
    QVERIFY(f->isVisible() && !f->readOnly());
    f->textFeld()->setFocus(Qt::MouseFocusReason);
    f->textFeld()->selectAll();
    // Real keystrokes instead of changeWert(), because the subject is how the field treats text
    // typed by a user. The old text is selected first, so it gets replaced.
    QTest::keyClicks(f->textFeld(), getippt);
    QTest::keyClick(f->textFeld(), Qt::Key_Return);
    // Leaving the field is a further moment at which it could put its limit in place of the typed
    // value, so the checks come after the change of focus.
    seite->tableView->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(f->wert(), wert);
    QVERIFY(f->istMarkiert());
    const WKORaumModel &m = p->wkoRaumModel;
    // Maps the field name to the member it writes; the last branch is csbQZus. A new data row
    // needs its own branch here, or it would be compared with the additional output.
    const double imDatensatz = feld == QLatin1String("csbSichtscheibengroesse") ? m.Sichtscheibengroesse
                               : feld == QLatin1String("csbZuluft")             ? m.ZuluftTemp
                               : feld == QLatin1String("csbUmluft")             ? m.UmluftTemp
                               : feld == QLatin1String("csbWLuft")              ? m.WLuft
                                                                                : m.QZus;
    QCOMPARE(imDatensatz, wert);
    QVERIFY2(!f->textFeld()->text().startsWith(QLatin1String("max")), qPrintable(f->textFeld()->text()));

    // Nichts, was aus dem abgewiesenen Wert gerechnet ist
    const QString strich = QStringLiteral("–");
    for (combospinWgt *folge : {seite->csbQFr, seite->csbQZul, seite->csbHKQuer, seite->csbHKAbstand}) {
        // mid(3) cuts off the leading "csb", so "csbHKQuer" becomes "HKQuer" and matches the words
        // in the leer column.
        const bool ohne = leer.split(' ').contains(folge->objectName().mid(3));
        // Compared in both directions: a field in the list must show the dash, and a field not in
        // the list must not.
        QVERIFY2((folge->textFeld()->text() == strich) == ohne,
                 qPrintable(folge->objectName() + ": " + folge->textFeld()->text()));
    }
    const QString abgabe = m.index(0, 4).data().toString();
    QVERIFY2((abgabe == strich) == leer.contains("Raum"), qPrintable(abgabe));
    // The output of the insert does not depend on any of the five inputs, so it shows its number
    // in every row.
    QCOMPARE(seite->csbQHe->textFeld()->text() == strich, false);

    // Ein Wert im Bereich: die Zahlen sind wieder da
    f->textFeld()->setFocus(Qt::MouseFocusReason);
    f->textFeld()->selectAll();
    QTest::keyClicks(f->textFeld(), gut);
    QTest::keyClick(f->textFeld(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // One valid entry must be enough to bring back all results, with no reopening or refreshing of
    // the page.
    for (combospinWgt *folge : {seite->csbQFr, seite->csbQZul, seite->csbHKQuer, seite->csbHKAbstand})
        QVERIFY2(folge->textFeld()->text() != strich, qPrintable(folge->objectName()));
    QVERIFY(m.index(0, 4).data().toString() != strich);
}

void TstWarmluftseiten::einsatzOhneZuege_data()
{
    QTest::addColumn<double>("qn");
    QTest::addColumn<double>("qhe");
    QTest::addColumn<bool>("nennleistung");
    // QN is shown if it is set, and also if both outputs are zero. Only a missing QN with an
    // existing QHE makes the page fall back to QHE.
    QTest::newRow("QN > 0") << 8.0 << 6.0 << true;
    QTest::newRow("QN 0, QHE 0") << 0.0 << 0.0 << true;
    QTest::newRow("QN 0, QHE > 0") << 0.0 << 6.0 << false;
}

void TstWarmluftseiten::einsatzOhneZuege()
{
    QFETCH(double, qn);
    QFETCH(double, qhe);
    QFETCH(bool, nennleistung);
    beispielOeffnen();
    Waermeerzeuger &we = Projekt::instanz()->waermeerzeuger;
    // keinkz stands for an insert without ceramic flues. It is set before the page is created, so
    // the page has to choose its labels on first display.
    we.keinkz = true;
    we.QN[we.fall()] = qn;
    we.QHE[we.fall()] = qhe;
    auto seite = heizkammerZeigen();
    QCOMPARE(seite->tlQHe->text().startsWith(QStringLiteral("Q<sub>N</sub>")), nennleistung);
    QCOMPARE(seite->csbQHe->wert(), nennleistung ? qn : qhe);
    QCOMPARE(seite->tlQHgr2->text().startsWith(QStringLiteral("Q<sub>HGR</sub>:")), nennleistung);
    // Without ceramic flues there is no first pipe and no heat from flues to list, so those fields
    // disappear and only the one remaining pipe keeps its line.
    QVERIFY(seite->csbQHgr1->isHidden());
    QVERIFY(seite->csbQHgz->isHidden());
    QVERIFY(seite->csbQKWSpec->isHidden());
    QVERIFY(!seite->csbQHgr2->isHidden());
}

void TstWarmluftseiten::abstandBrauchtEinsatzmasse_data()
{
    QTest::addColumn<double>("breite");   // m
    QTest::addColumn<double>("tiefe");    // m
    QTest::addColumn<QString>("warnung");
    QTest::newRow("Einsatz 0,55 x 0,45 m") << 0.55 << 0.45 << QString();
    QTest::newRow("ohne Breite und Tiefe")
        << 0.0 << 0.0
        << QString::fromUtf8("Breite und Tiefe des Heizeinsatzes fehlen: der Abstand zur Heizkammerwand "
                             "lässt sich nicht berechnen");
    QTest::newRow("ohne Tiefe")
        << 0.55 << 0.0
        << QString::fromUtf8("Die Tiefe des Heizeinsatzes fehlt: der Abstand zur Heizkammerwand lässt sich "
                             "nicht berechnen");
}

// Der Abstand zur Heizkammerwand kommt aus Breite und Tiefe des Einsatzes
// (P a + 2 a² = HKQuer mit P = Breite + 2 Tiefe); fehlt eine, bleibt das
// Feld leer und die rote Meldung sagt warum, statt einen Abstand fuer einen
// Einsatz ohne Umfang zu zeigen.
void TstWarmluftseiten::abstandBrauchtEinsatzmasse()
{
    QFETCH(double, breite);
    QFETCH(double, tiefe);
    QFETCH(QString, warnung);
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    p->waermeerzeuger.Breite = breite;
    p->waermeerzeuger.Tiefe = tiefe;
    auto seite = heizkammerZeigen();
    const WKORaumModel &m = p->wkoRaumModel;
    // The cross section does not depend on the size of the insert, so it has to be there in every
    // row, also when the distance is left blank.
    QVERIFY(seite->csbHKQuer->wert() > 0.0);
    if (warnung.isEmpty()) {
        QVERIFY(seite->tlWarning->isHidden());
        // The record holds metres, the cross section is in cm², so the sides are converted to cm:
        // (0.55 + 2 x 0.45) x 100 = 145 cm.
        const double P = (breite + 2.0 * tiefe) * 100.0;
        // Positive root of 2 a² + P a - HKQuer = 0. With P = 145 cm and a cross section of, say,
        // 1500 cm², the root of 21025 + 12000 is about 181.7, and (181.7 - 145) / 4 gives about
        // 9.2 cm.
        const double a = (std::sqrt(P * P + 8.0 * m.HKQuer) - P) / 4.0;
        QVERIFY(qAbs(seite->csbHKAbstand->wert() - a) < 1e-9);
        QVERIFY(!seite->csbHKAbstand->textFeld()->text().isEmpty());
    } else {
        QVERIFY(!seite->tlWarning->isHidden());
        QCOMPARE(seite->tlWarning->text(), warnung);
        QVERIFY(seite->csbHKAbstand->textFeld()->text().isEmpty());
        // The record holds 0 for "not calculated". The page must not show this number, which is
        // why the field text is checked for being empty.
        QCOMPARE(m.HKAbstand, 0.0);
    }
}

void TstWarmluftseiten::schwerkraftLeitungsdialog()
{
    beispielOeffnen(WKORaumModel::ArtSchwerkraft, 0);
    Projekt *p = Projekt::instanz();
    WKORaumModel &m = p->wkoRaumModel;
    auto seite = heizkammerZeigen();
    QTableView *t = seite->tableView;
    QCOMPARE(t->model()->columnCount(), 9);

    // Im Dialog wird der Kanal enger und das Fenster geschlossen: die
    // Aenderung bleibt, und die Heizkammer rechnet neu.
    dialogAntwort() = [](QDialog *d) {
        auto *k = qobject_cast<dlgZuluftKanal *>(d);
        if (!k)
            return -1;
        // The dialog works directly on the duct of the room, so the change is stored at once.
        // close() without a confirming button must not take it back, and the heating chamber must
        // recalculate whatever the result code is.
        k->csbAbm1->changeWert(0.1);
        k->close();
        return k->result();
    };
    // Prepared before the click, on row 1 and the same side as in the answer above, so that page
    // and direct calculation start from equal data.
    auto soll = direkt([](Projekt &k) { k.wkoRaumModel.raeume[1].RaumLeitung.Seite1 = 0.1; });
    // In gravity heating column 6 holds the air duct. The signal is sent by hand, as the table
    // would do after a click on that cell.
    emit t->clicked(t->model()->index(1, 6));
    QCOMPARE(gezeigteDialoge, QStringList{ QStringLiteral("dlgZuluftKanal") });
    QCOMPARE(m.raeume.at(1).RaumLeitung.Seite1, 0.1);
    vergleicheRaeume(m, soll->wkoRaumModel);
    QCOMPARE(t->model()->index(1, 8).data().toString(), zahlTextKomma(soll->wkoRaumModel.raeume.at(1).Druckreserve, 1, 2));

    // Andere Spalten und andere Arten oeffnen nichts.
    gezeigteDialoge.clear();
    emit t->clicked(t->model()->index(1, 5));
    emit t->activated(t->model()->index(0, 7));
    // The same column 6 belongs to the table of the stove after this, and a click there must no
    // longer open the duct dialog.
    m.setArt(WKORaumModel::ArtWarmluftofen);
    emit t->clicked(t->model()->index(1, 6));
    QVERIFY(gezeigteDialoge.isEmpty());
}

void TstWarmluftseiten::flaechenrechner()
{
    beispielOeffnen();
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    auto seite = heizkammerZeigen();
    QTableView *t = seite->tableView;
    // The two parts make up 1.2 x 0.5 = 0.6 m² and 2 x 0.4 x 0.5 = 0.4 m², together the 1.0 m²
    // expected below.
    const QString teile = QStringLiteral("Front:2:1.2:0.5:0:1:0;Seite:2:0.4:0.5:0:2:0");   // 0,6 + 0,4 m²

    // Abbrechen aendert nichts.
    const double qkwVorher = m.raeume.at(0).FlaecheQKW;
    // Rejecting must leave the stored area alone, although the calculator was opened on it. Column
    // 1 belongs to FlaecheQKW, column 2 to FlaecheQKF.
    dialogAntwort() = [](QDialog *) { return int(QDialog::Rejected); };
    emit t->doubleClicked(t->model()->index(0, 1));
    QCOMPARE(gezeigteDialoge.size(), 1);
    QCOMPARE(m.raeume.at(0).FlaecheQKW, qkwVorher);

    // Uebernehmen: Flaeche und Teilflaechen gehen in den Raum.
    dialogAntwort() = [teile](QDialog *d) {
        auto *f = qobject_cast<dlgFlaechenRechner *>(d);
        if (!f)
            return -1;
        // Fills the model of the calculator as if the parts had been entered, then accepts. The
        // page has to fetch both total and parts from the dialog.
        f->modell()->setFlaechen(leseTeilflaechen(teile));
        return int(QDialog::Accepted);
    };
    emit t->doubleClicked(t->model()->index(1, 2));
    QVERIFY(qAbs(m.raeume.at(1).FlaecheQKF - 1.0) < 1e-12);
    QCOMPARE(m.raeume.at(1).FlaecheQKFString, teile);
    // The heat output of the chamber surface is area times FaktorHK, so 1.0 m² must give the
    // factor itself. This shows that the room was recalculated after the dialog.
    QVERIFY(qAbs(m.raeume.at(1).QKF - 1.0 * m.FaktorHK) < 1e-12);
    QCOMPARE(seite->csbQKF->wert(), m.summeQKF());

    // Der gespeicherte Text oeffnet den Rechner wieder mit seinen Teilen.
    QString geoeffnet;
    // The text is picked up from inside the dialog, since the dialog is gone when the signal
    // returns. The answer rejects, so looking changes nothing.
    dialogAntwort() = [&geoeffnet](QDialog *d) {
        geoeffnet = qobject_cast<dlgFlaechenRechner *>(d)->getFlaechen();
        return int(QDialog::Rejected);
    };
    emit t->doubleClicked(t->model()->index(1, 2));
    QCOMPARE(leseTeilflaechen(geoeffnet).size(), 2);

    // Andere Spalten und die Hypokauste oeffnen keinen Rechner.
    gezeigteDialoge.clear();
    emit t->doubleClicked(t->model()->index(1, 3));
    // Column 1 has a different meaning in the hypocaust table, so a double click there must not
    // open the area calculator.
    m.setArt(WKORaumModel::ArtHypokauste);
    emit t->doubleClicked(t->model()->index(0, 1));
    QVERIFY(gezeigteDialoge.isEmpty());
}

void TstWarmluftseiten::hypokauste()
{
    beispielOeffnen(WKORaumModel::ArtHypokauste, 0);
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    auto seite = heizkammerZeigen();
    // The hypocaust has its own page in the stack, and its table has 11 columns instead of the 9
    // of gravity heating.
    QCOMPARE(seite->stackedWidget->currentIndex(), 1);
    QVERIFY(!seite->labelHypokausteBild->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(seite->labelInfo1->isHidden());
    QVERIFY(seite->labelInfo2->isHidden());
    QVERIFY(!seite->comboBoxMaterial->isHidden());
    QVERIFY(!seite->csbMinFlaeche->isHidden());
    QCOMPARE(seite->tableView->model()->columnCount(), 11);
    QCOMPARE(seite->comboBoxMaterial->count(), 5);
    QCOMPARE(seite->comboBoxMaterial->itemText(3), QStringLiteral("Schwerschamotte 80 mm"));

    // Schwerschamotte: 0,4717 kW/m²
    seite->comboBoxMaterial->setCurrentIndex(3);
    // setCurrentIndex() does not send activated(), which Qt reserves for a choice made by the
    // user, so the signal is sent by hand.
    emit seite->comboBoxMaterial->activated(3);
    QCOMPARE(m.AuswahlHypokaustenWand, 3);
    QVERIFY(m.QL > 0.0);
    // The smallest area is the output divided by the output per square metre of the wall: 2 kW
    // would need 2 / 0.4717 = 4.24 m².
    QVERIFY(qAbs(m.HypMinFlaeche - m.QL / 0.4717) < 1e-9);
    QCOMPARE(seite->csbMinFlaeche->wert(), m.HypMinFlaeche);
}

void TstWarmluftseiten::editoren_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<QString>("werte");
    QTest::addColumn<bool>("rechner");
    // Column order: art, column, editor expected, minimum, maximum, decimals, list of values, own
    // calculator. In rows without an editor the values after the false are placeholders, because
    // the test ends before it reads them.
    QTest::newRow("Flaeche Heizgaszuege") << 0 << 1 << true << 0.0 << 100.0 << 4 << QString() << true;
    QTest::newRow("Flaeche Heizkammer") << 1 << 2 << true << 0.0 << 100.0 << 4 << QString() << true;
    QTest::newRow("Anteil") << 3 << 3 << true << 0.0 << 100.0 << 1 << "0:100:5" << false;
    QTest::newRow("Waermeabgabe im Raum") << 0 << 4 << false << 0.0 << 0.0 << 0 << QString() << false;
    QTest::newRow("Luftleitung") << 1 << 6 << false << 0.0 << 0.0 << 0 << QString() << false;
    QTest::newRow("Hyp Waermeabgabe") << 2 << 1 << true << 0.0 << 100.0 << 2 << "0:5:0.1" << false;
    QTest::newRow("Hyp Bereichflaeche") << 2 << 2 << false << 0.0 << 0.0 << 0 << QString() << false;
    QTest::newRow("Hyp Breite") << 2 << 3 << true << 0.0 << 30.0 << 2 << "0:6:0.5" << false;
    QTest::newRow("Hyp Straenge") << 2 << 4 << true << 1.0 << 15.0 << 0 << QString() << false;
    // The four columns from 5 to 8 are not editable, so they share one loop and get their row
    // names from the column number.
    for (int s = 5; s <= 8; ++s)
        QTest::addRow("Hyp Spalte %d", s) << 2 << s << false << 0.0 << 0.0 << 0 << QString() << false;
    QTest::newRow("Hyp Kanal a") << 2 << 9 << true << 0.0 << 10000.0 << 0 << "0:2000:100" << false;
    QTest::newRow("Hyp Kanal b") << 2 << 10 << true << 0.0 << 10000.0 << 0 << "0:500:50" << false;
}

void TstWarmluftseiten::editoren()
{
    QFETCH(int, art);
    QFETCH(int, spalte);
    QFETCH(bool, editor);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, stellen);
    QFETCH(QString, werte);
    QFETCH(bool, rechner);
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    m.setArt(art);
    // Guarantees that row 0 exists, so the index passed to the delegate is valid.
    m.neuerRaum();
    QTableView t;
    t.setModel(&m);
    WKORaumItemDelegate d(&t);
    // The delegate is asked directly, without page or edit triggers, so the test sees just the
    // decision for each column and the limits of the editor.
    QWidget *w = d.createEditor(t.viewport(), QStyleOptionViewItem(), m.index(0, spalte));
    QCOMPARE(w != nullptr, editor);
    if (!w)
        return;
    auto *csb = qobject_cast<combospinWgt *>(w);
    QVERIFY(csb);
    QCOMPARE(csb->min(), min);
    QCOMPARE(csb->max(), max);
    QCOMPARE(csb->maxDecimals(), stellen);
    QCOMPARE(csb->comboWerte(), werte);
    QCOMPARE(csb->eigenerRechner, rechner);
    // Deleted by hand while the delegate still exists; as a child of the viewport the editor would
    // otherwise live on until the table is destroyed.
    delete w;
}

void TstWarmluftseiten::raumnameUebernehmen()
{
    beispielOeffnen();
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    auto seite = heizkammerZeigen();
    auto *cb = editorOeffnen<QComboBox>(seite->tableView, m.index(1, 0));
    QVERIFY(cb);
    // The list offers names, but the box is editable, so a room may have a name that is not in the
    // list.
    QVERIFY(cb->isEditable());
    QCOMPARE(cb->count(), 7);
    QCOMPARE(cb->currentText(), m.raeume.at(1).Bezeichnung);
    // Getippt: jede Aenderung geht sofort in den Raum, die Liste bleibt.
    cb->setEditText(QStringLiteral("Wintergarten"));
    QCOMPARE(m.raeume.at(1).Bezeichnung, QStringLiteral("Wintergarten"));
    // Typing a name of one's own must not add it to the list; the seven entries stay.
    QCOMPARE(cb->count(), 7);
    // Aus der Liste: "Küche"
    const int kueche = cb->findText(QStringLiteral("Küche"));
    QVERIFY(kueche >= 0);
    cb->setCurrentIndex(kueche);
    // Changing the index in code is not a user choice for Qt, so activated() is sent separately to
    // stand for picking the entry.
    emit cb->activated(kueche);
    QCOMPARE(m.raeume.at(1).Bezeichnung, QStringLiteral("Küche"));
}

void TstWarmluftseiten::verlassenOhneAenderungSperrtNicht()
{
    // Durch die Tabelle gehen sperrt keinen Anteil: nur eine Aenderung
    // wird uebernommen.
    beispielOeffnen();
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    auto seite = heizkammerZeigen();
    QTableView *t = seite->tableView;
    const QString vorher = Projekt::instanz()->alsText();
    auto *csb = editorOeffnen<combospinWgt>(t, m.index(0, 3));
    QVERIFY(csb);
    // Leaving the editor normally commits it. Committing the unchanged share would set the lock
    // flag, and the room would drop out of the even split without the user having typed anything.
    emit csb->focusLost();
    QVERIFY(!m.raeume.at(0).ProzentQLGesperrt);
    QCOMPARE(Projekt::instanz()->alsText(), vorher);

    // The first editor was left, so a new one is fetched; the old pointer must not be used any
    // further.
    csb = editorOeffnen<combospinWgt>(t, m.index(0, 3));
    QVERIFY(csb);
    csb->changeWert(50.0);
    emit csb->focusLost();
    QVERIFY(m.raeume.at(0).ProzentQLGesperrt);
    QCOMPARE(m.raeume.at(0).ProzentQL, 50.0);
}

void TstWarmluftseiten::tabelleGezeigterWertEntscheidet_data()
{
    QTest::addColumn<bool>("erster");   // der doppelte Schluessel ist der erste Dateiwert
    QTest::newRow("hinter anderen Dateiwerten") << false;
    QTest::newRow("erster Dateiwert") << true;
}

// Nennt die Datei eine Flaeche eines Raums zweimal, entscheidet die Eingabe
// in ihre Zelle, auch die des gezeigten Werts, wie in einem Feld.
void TstWarmluftseiten::tabelleGezeigterWertEntscheidet()
{
    QFETCH(bool, erster);
    bool ok = false;
    QString text = leseTextDatei(beispielPfad(), &ok);
    // Exactly one match is required, because replace() below would double every occurrence and the
    // counts of 2 and 1 would no longer fit.
    QVERIFY(ok && text.count(QStringLiteral("\nFlaecheQKW=1.2\n")) == 1);
    if (erster)
        text = nurDoppelteMerken(text);
    const QString datei = umgebung.pfad(QStringLiteral("flaeche_zweimal.zef"));
    // Writes the line twice, first with 0.9 and then with 1.2. The later one is the value shown,
    // as the editor confirms further down.
    QVERIFY(schreibeTextDatei(datei, text.replace(QStringLiteral("\nFlaecheQKW=1.2\n"),
                                                  QStringLiteral("\nFlaecheQKW=0.9\nFlaecheQKW=1.2\n"))));
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(datei, &fehler), qPrintable(fehler));
    // Proves the precondition of this row: the doubled key really is the first entry in the list
    // of file values, a position where an off-by-one in a search would show.
    if (erster)
        QCOMPARE(p->dateiwerte.first().schluessel, QStringLiteral("FlaecheQKW"));
    const auto ersterRaum = [p]() {
        // Cuts the first room out of the project text: the part after the first opening tag, and
        // of that the part before the first closing tag.
        return p->alsText().section(QStringLiteral("<WKORaum>"), 1, 1).section(QStringLiteral("</WKORaum>"), 0, 0);
    };
    QCOMPARE(ersterRaum().count(QStringLiteral("\nFlaecheQKW=")), 2);
    WKORaumModel &m = p->wkoRaumModel;
    auto seite = heizkammerZeigen();
    QCOMPARE(ersterRaum().count(QStringLiteral("\nFlaecheQKW=")), 2);   // Zeigen entscheidet nichts
    auto *csb = editorOeffnen<combospinWgt>(seite->tableView, m.index(0, 1));
    QVERIFY(csb);
    QCOMPARE(csb->wert(), 1.2);
    // Enters the very value that is already displayed. It still counts as a decision, so the
    // project keeps a single line for the area afterwards.
    csb->changeWert(1.2);
    QCOMPARE(ersterRaum().count(QStringLiteral("\nFlaecheQKW=")), 1);
}

// Ein Anteil ueber 100 % in "% von QZUL" (mit der Eingabetaste uebernommen)
// wurde still zu 0 %: er wird mit einer Meldung abgewiesen, der bisherige
// Anteil und die Werte der anderen Raeume bleiben.
void TstWarmluftseiten::anteilUeber100Abgewiesen()
{
    beispielOeffnen();
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    auto seite = heizkammerZeigen();
    QApplication::setActiveWindow(seite.get());
    QVERIFY(QTest::qWaitForWindowActive(seite.get()));
    QTableView *t = seite->tableView;
    auto *csb = editorOeffnen<combospinWgt>(t, m.index(0, 3));
    QVERIFY(csb);
    // A valid share first, so that there is a locked value other than the even split which the
    // rejected entry could damage.
    csb->changeWert(40.0);
    emit csb->focusLost();
    QCOMPARE(m.raeume.at(0).ProzentQL, 40.0);
    // Shares of all rooms before the bad entry. A rejected value must not trigger a new split
    // among the others either.
    QVector<double> vorher;
    for (const WKORaum &r : qAsConst(m.raeume))
        vorher << r.ProzentQL;

    csb = editorOeffnen<combospinWgt>(t, m.index(0, 3));
    QVERIFY(csb);
    csb->textFeld()->setFocus(Qt::MouseFocusReason);
    csb->textFeld()->selectAll();
    // Typed with keys, since the rejection concerns the path from the text through the Enter key
    // to the model.
    QTest::keyClicks(csb->textFeld(), QStringLiteral("150"));
    QTest::keyClick(csb->textFeld(), Qt::Key_Return);
    // Die Tabelle uebernimmt nach der Eingabetaste erst in der Ereignisschleife.
    QTRY_VERIFY2(m.Warnung.contains(QStringLiteral("Anteil von QZUL: 150 % liegt außerhalb des möglichen Bereichs "
                                                   "(0 bis 100 %)")),
                 qPrintable(m.Warnung));
    QCOMPARE(m.raeume.at(0).ProzentQL, 40.0);
    QVERIFY(m.raeume.at(0).ProzentQLGesperrt);
    for (int i = 0; i < m.raeume.size(); ++i)
        QCOMPARE(m.raeume.at(i).ProzentQL, vorher.at(i));
    // The message appears on the page as well as in the model, with the same text.
    QVERIFY(seite->tlWarning->isVisible());
    QCOMPARE(seite->tlWarning->text(), m.Warnung);
    // Die naechste Eingabe in der Tabelle nimmt den Hinweis weg.
    csb = editorOeffnen<combospinWgt>(t, m.index(0, 3));
    QVERIFY(csb);
    csb->changeWert(30.0);
    emit csb->focusLost();
    QCOMPARE(m.raeume.at(0).ProzentQL, 30.0);
    // Only the hint about the share has to be gone; the check leaves room for other warnings in
    // the same text.
    QVERIFY(!m.Warnung.contains(QStringLiteral("QZUL")));
}

void TstWarmluftseiten::rechnerKnopfOeffnetFlaechenrechner()
{
    beispielOeffnen();
    WKORaumModel &m = Projekt::instanz()->wkoRaumModel;
    auto seite = heizkammerZeigen();
    QTableView *t = seite->tableView;
    // Row 2, column 1 is the flue area of the third room. The editor must be open, because its own
    // button is what calls the calculator here.
    auto *csb = editorOeffnen<combospinWgt>(t, m.index(2, 1));
    QVERIFY(csb);
    dialogAntwort() = [](QDialog *d) {
        auto *f = qobject_cast<dlgFlaechenRechner *>(d);
        if (!f)
            return -1;
        f->modell()->setFlaechen(leseTeilflaechen(QStringLiteral("Wand:2:1.5:1:0:1:0")));
        return int(QDialog::Accepted);
    };
    // Sent in place of a click on the button inside the editor. The dialog runs and returns within
    // this call, so the result can be checked on the next line.
    emit csb->rechnerSignal();
    QCOMPARE(gezeigteDialoge, QStringList{ QStringLiteral("dlgFlaechenRechner") });
    QCOMPARE(m.raeume.at(2).FlaecheQKW, 1.5);
    // Der Editor ist zu und schreibt keinen alten Wert mehr zurueck.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(t->viewport()->findChildren<combospinWgt *>().isEmpty());
    // Checked a second time on purpose: an editor that wrote its old content back while closing
    // would overwrite the calculated 1.5.
    QCOMPARE(m.raeume.at(2).FlaecheQKW, 1.5);
    QCOMPARE(m.index(2, 1).data().toString(), QStringLiteral("1,5"));
}

void TstWarmluftseiten::rohrSeiteSchreibt()
{
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    Heizgasrohr &r1 = p->heizgasrohr1;
    Heizgasrohr &r2 = p->heizgasrohr2;
    r1.form = 1;   // quadratisch: schon beim ersten Zeigen ohne zweites Mass
    auto seite = rohrSeiteZeigen();
    QCOMPARE(seite->cbFormHGR1->currentIndex(), 1);
    QCOMPARE(seite->tlAbm1HGR1->text(), QStringLiteral("lichte Weite"));
    QVERIFY(seite->csbAbm2HGR1->isHidden());
    QCOMPARE(seite->csbAbm1HGR1->wert(), r1.abm1);
    QCOMPARE(seite->csbHGR2Laenge->wert(), r2.laenge);
    QCOMPARE(seite->labelHGR2->text(), QStringLiteral("Heizgasrohr 2"));
    // The button dialog edits the layers as one text; the label shows the same text formatted with
    // one layer per line.
    QCOMPARE(seite->tlHGR1Aufbau->text(), aufbauText(r1.aufbau, QStringLiteral("\n")));

    // Changing the form switches the label and the second dimension together: form 2 has two
    // widths, form 0 needs only a diameter.
    seite->cbFormHGR1->setCurrentIndex(2);
    QCOMPARE(r1.form, 2);
    QCOMPARE(seite->tlAbm1HGR1->text(), QStringLiteral("lichte Weite 1"));
    QVERIFY(!seite->csbAbm2HGR1->isHidden());
    seite->cbFormHGR2->setCurrentIndex(0);
    QCOMPARE(r2.form, 0);
    QCOMPARE(seite->tlAbm1HGR2->text(), QStringLiteral("Durchmesser"));

    seite->csbAbm2HGR1->changeWert(0.12);
    seite->csbHGR1Laenge->changeWert(1.25);
    // A negative height is a valid entry for a pipe that leads downwards, so it must reach the
    // record unchanged.
    seite->csbHGR1Hoehe->changeWert(-0.3);
    seite->csbAbm1HGR2->changeWert(0.2);
    seite->csbHGR2Hoehe->changeWert(0.4);
    QCOMPARE(r1.abm2, 0.12);
    QCOMPARE(r1.laenge, 1.25);
    QCOMPARE(r1.hoehe, -0.3);
    QCOMPARE(r2.abm1, 0.2);
    QCOMPARE(r2.hoehe, 0.4);

    // Die Widerstaende bearbeitet der Editor in der Liste des Rohrs.
    const int vorher = r2.widerstaende.size();
    // The resistance editor works on the list of the pipe itself, so the new entry is in the
    // record without any further step of the page.
    seite->pWgtWiderstaende2->fuegeHinzu(WiderstandKatalog::instanz()->widerstand(120));
    QCOMPARE(r2.widerstaende.size(), vorher + 1);
}

void TstWarmluftseiten::rohrNichtVorhanden()
{
    beispielOeffnen();
    Heizgasrohr &r1 = Projekt::instanz()->heizgasrohr1;
    auto seite = rohrSeiteZeigen();
    QVERIFY(!seite->gbHGR1->isHidden());
    // click() acts like a user and triggers the signals of the button, unlike a value set in the
    // record, which needs showDaten() to become visible.
    seite->rbHGR1NichtVorhanden->click();
    QVERIFY(!r1.vorhanden);
    QVERIFY(seite->gbHGR1->isHidden());
    // The resistances remain visible but cannot be edited while the pipe is absent; only the box
    // with the dimensions disappears.
    QVERIFY(!seite->pWgtWiderstaende1->isHidden());
    QVERIFY(!seite->pWgtWiderstaende1->isEnabled());
    seite->rbHGR1Vorhanden->click();
    QVERIFY(r1.vorhanden);
    QVERIFY(!seite->gbHGR1->isHidden());
    QVERIFY(seite->pWgtWiderstaende1->isEnabled());
    // Ein nicht vorhandenes Rohr zeigt sich beim naechsten Mal so.
    r1.vorhanden = false;
    seite->showDaten();
    QVERIFY(seite->rbHGR1NichtVorhanden->isChecked());
    QVERIFY(seite->gbHGR1->isHidden());
}

void TstWarmluftseiten::rohrStatus_data()
{
    QTest::addColumn<bool>("keinkz");
    QTest::addColumn<bool>("rohr1Vorhanden");
    QTest::addColumn<double>("hoehe1");
    QTest::addColumn<double>("hoehe2");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("rohr2Geprueft");
    // Laenge beider Rohre 0,8 m
    QTest::newRow("beide gut") << false << true << 0.0 << 0.2 << 1 << true;
    QTest::newRow("Rohr 1 hoeher als lang") << false << true << 1.0 << 0.2 << 0 << false;
    QTest::newRow("Rohr 2 hoeher als lang") << false << true << 0.0 << 1.0 << 0 << true;
    // The height of 1.0 m would be an error at a length of 0.8 m. Status 1 shows that an absent
    // pipe is not judged by its dimensions.
    QTest::newRow("Rohr 1 nicht vorhanden") << false << false << 1.0 << 0.2 << 1 << true;
    // Ohne keramische Zuege ist Rohr 1 verborgen und zaehlt nicht.
    QTest::newRow("keinkz, Rohr 1 verborgen") << true << true << 1.0 << 0.2 << 1 << true;
    QTest::newRow("keinkz, Rohr 2 schlecht") << true << true << 0.0 << 1.0 << 0 << true;
}

void TstWarmluftseiten::rohrStatus()
{
    QFETCH(bool, keinkz);
    QFETCH(bool, rohr1Vorhanden);
    QFETCH(double, hoehe1);
    QFETCH(double, hoehe2);
    QFETCH(int, status);
    QFETCH(bool, rohr2Geprueft);
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypWarmluftofen;
    p->waermeerzeuger.keinkz = keinkz;
    p->heizgasrohr1.vorhanden = rohr1Vorhanden;
    p->heizgasrohr1.laenge = p->heizgasrohr2.laenge = 0.8;
    p->heizgasrohr1.hoehe = hoehe1;
    p->heizgasrohr2.hoehe = hoehe2;
    // A marker: checking the pipe replaces this text, even if there is no error. If it is still
    // "alt" afterwards, pipe 2 was not looked at.
    p->heizgasrohr2.fehlerText = QStringLiteral("alt");
    auto seite = rohrSeiteZeigen();
    // The spy is attached after the page is shown, so it counts only what leaving the page sends.
    // Exactly one signal is expected.
    QSignalSpy spy(seite.get(), SIGNAL(statusChanged(int,int)));
    seiteVerlassen(seite.get());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    // The second argument carries the result, 1 for good and 0 for faulty; the first is 1 in all
    // rows.
    QCOMPARE(spy.at(0).at(1).toInt(), status);
    QCOMPARE(p->heizgasrohr2.fehlerText != QStringLiteral("alt"), rohr2Geprueft);
}

void TstWarmluftseiten::rohrOhneKeramischeZuege()
{
    beispielOeffnen();
    Projekt *p = Projekt::instanz();
    p->waermeerzeuger.keinkz = true;
    // Ein unvollstaendiges verborgenes Rohr 1 sperrt die Rechnung nicht.
    p->heizgasrohr1.abm1 = 0.0;
    // Kept to show that the only visible length field writes to pipe 2 and leaves the hidden pipe
    // alone.
    const double laenge1 = p->heizgasrohr1.laenge;
    auto seite = rohrSeiteZeigen();
    QVERIFY(seite->gbHGREins->isHidden());
    QCOMPARE(seite->labelHGR2->text(), QStringLiteral("Heizgasrohr"));
    seite->csbHGR2Laenge->changeWert(0.7);
    QCOMPARE(p->heizgasrohr2.laenge, 0.7);
    QCOMPARE(p->heizgasrohr1.laenge, laenge1);

    // Pipe 1 has a width of 0 here. It must not appear in the list of errors, and the output of
    // pipe 2 shows that the calculation really ran through.
    berechnung13384.feuerstaetteFehlerliste();
    for (const QString &f : qAsConst(p->fehlerListe))
        QVERIFY2(!f.contains(QStringLiteral("Heizgasrohr1")), qPrintable(f));
    QVERIFY(p->heizgasrohr2.waermeleistung > 0.0);

    p->waermeerzeuger.keinkz = false;
    // The same page has to switch back as well: box and numbering of the pipes return when ceramic
    // flues exist again.
    seite->showDaten();
    QVERIFY(!seite->gbHGREins->isHidden());
    QCOMPARE(seite->labelHGR2->text(), QStringLiteral("Heizgasrohr 2"));
}

void TstWarmluftseiten::rohrAufbau()
{
    beispielOeffnen();
    Heizgasrohr &r1 = Projekt::instanz()->heizgasrohr1;
    auto seite = rohrSeiteZeigen();
    const QString vorher = r1.aufbau;
    const QString text = seite->tlHGR1Aufbau->text();

    // Abbrechen: nichts aendert sich.
    dialogAntwort() = [](QDialog *) { return 0; };
    QTest::mouseClick(seite->pbHGR1Aufbau, Qt::LeftButton);
    QCOMPARE(gezeigteDialoge, QStringList{ QStringLiteral("AufbauDlg") });
    QCOMPARE(r1.aufbau, vorher);
    QCOMPARE(seite->tlHGR1Aufbau->text(), text);

    // Uebernehmen im Dialog fuer Heizgasrohre
    QString titel;
    dialogAntwort() = [&titel](QDialog *d) {
        auto *a = qobject_cast<AufbauDlg *>(d);
        titel = a->windowTitle();
        a->schichtenWgt->setAufbau(QStringLiteral("Edelstahl:3:20"));
        // Confirms through the real button, so the dialog sets its own result, which is then
        // handed on to the page.
        a->pbOk->click();
        return a->result();
    };
    QTest::mouseClick(seite->pbHGR1Aufbau, Qt::LeftButton);
    QVERIFY2(titel.contains(QStringLiteral("Heizgasrohr")), qPrintable(titel));
    QCOMPARE(r1.aufbau, QStringLiteral("Edelstahl:3:20"));
    QCOMPARE(seite->tlHGR1Aufbau->text(), aufbauText(r1.aufbau, QStringLiteral("\n")));

    // Ein Rohr ohne Schichten (aus einer Datei)
    r1.aufbau.clear();
    seite->showDaten();
    QCOMPARE(seite->tlHGR1Aufbau->text(), QStringLiteral("nicht definiert"));
}

void TstWarmluftseiten::kanalFormen()
{
    // A copy of the duct a new room starts with. The dialog works on this object through the
    // pointer, so k has to outlive it.
    ZLAbschnitt k = WKORaum().RaumLeitung;
    {
        // Ein runder Kanal: "rund", Durchmesser, keine zweite Weite
        dlgZuluftKanal d(&k, nullptr);
        QCOMPARE(d.cbForm->count(), 20);
        QCOMPARE(d.cbForm->currentIndex(), 0);
        QCOMPARE(d.tlAbm1->text(), QStringLiteral("Durchmesser"));
        QVERIFY(d.csbAbm2->isHidden());
        QCOMPARE(d.cbRauhigkeit->currentIndex(), 6);
        QCOMPARE(d.tlRauhigkeit->text(), QStringLiteral("0,002"));
    }
    k.Form = 3;
    k.AnzahlKanaele = 5;
    k.Seite2 = 0.15;
    dlgZuluftKanal d(&k, nullptr);
    // One entry stands for two fields: "5 X oval" is form 3 with five channels. Choosing an entry
    // must therefore set both form and number.
    QCOMPARE(d.cbForm->currentText(), QStringLiteral("5 X oval"));
    d.cbForm->setCurrentIndex(d.cbForm->findText(QStringLiteral("3 X rechteckig")));
    QCOMPARE(k.Form, 2);
    QCOMPARE(k.AnzahlKanaele, 3);
    QVERIFY(!d.csbAbm2->isHidden());
    d.cbForm->setCurrentIndex(1);
    QCOMPARE(k.Form, 1);
    QCOMPARE(k.AnzahlKanaele, 1);
    QVERIFY(d.csbAbm2->isHidden());
    // A form without a second width only hides the field. The stored 0.15 remains, so it is there
    // again if the user returns to a rectangular duct.
    QCOMPARE(k.Seite2, 0.15);
    d.cbRauhigkeit->setCurrentIndex(10);
    QCOMPARE(k.Rauhigkeit, 10);
    QCOMPARE(d.tlRauhigkeit->text(), QStringLiteral("0,0002"));

    // Werte ohne Listeneintrag (Hand-Datei): nichts gewaehlt, nichts
    // ausserhalb der Tabellen gelesen.
    ZLAbschnitt fremd = WKORaum().RaumLeitung;
    fremd.Form = 7;
    fremd.Rauhigkeit = 42;
    dlgZuluftKanal f(&fremd, nullptr);
    // Index -1 means no selection in Qt. The unknown form 7 must also remain in the record, since
    // merely opening the dialog is not an entry.
    QCOMPARE(f.cbForm->currentIndex(), -1);
    QCOMPARE(f.cbRauhigkeit->currentIndex(), -1);
    QCOMPARE(f.tlRauhigkeit->text(), QStringLiteral("--"));
    QCOMPARE(fremd.Form, 7);
}

void TstWarmluftseiten::kanalZeigenSchreibtNichts()
{
    ZLAbschnitt k = WKORaum().RaumLeitung;
    k.Form = 2;
    k.AnzahlKanaele = 2;
    k.Seite2 = 0.1;
    k.Rauhigkeit = 3;
    // Air flow and the two temperatures come from the heating chamber in normal use. Here they are
    // set by hand, so that the dialog has something to calculate.
    k.Volumenstrom = 120.0;
    k.temperatur1 = 20.0;
    k.temperatur2 = 75.0;
    const QString vorher = k.schreiben();
    dlgZuluftKanal d(&k, nullptr);
    // The constructor fills the fields and calculates. Signals sent in the process must not change
    // what would be saved.
    QCOMPARE(k.schreiben(), vorher);
    QCOMPARE(d.cbForm->currentText(), QStringLiteral("2 X rechteckig"));
    // Die Ergebnisse stehen schon beim Oeffnen da.
    QCOMPARE(d.tlLuftmenge->text(), QStringLiteral("120"));
    // The results are placed in k, so the display can be checked against the record; they do not
    // alter the text written by schreiben().
    QCOMPARE(d.tlWluft->text(), zahlTextKomma(k.w_luft, 2, 0));
    QCOMPARE(d.tlPH->text(), zahlTextKomma(k.Auftrieb, 2, 0));
    QVERIFY(k.Auftrieb > 0.0);
}

void TstWarmluftseiten::kanalOhneQuerschnitt()
{
    ZLAbschnitt k = WKORaum().RaumLeitung;
    k.Volumenstrom = 100.0;
    k.temperatur1 = 20.0;
    k.temperatur2 = 75.0;
    dlgZuluftKanal d(&k, nullptr);
    // A width of 0 leaves no cross section to divide by, so all five results show "--", while the
    // entered 0 is still stored.
    d.csbAbm1->changeWert(0.0);
    for (QLabel *l : { d.tlLuftmenge, d.tlWluft, d.tlPH, d.tlPB, d.tlPHMinusPB })
        QCOMPARE(l->text(), QStringLiteral("--"));
    QCOMPARE(k.Seite1, 0.0);
    d.csbAbm1->changeWert(0.2);
    QCOMPARE(d.tlLuftmenge->text(), QStringLiteral("100"));
    // rund 0,2 m: A = 0,0314 m², w = 100 / 3600 / A = 0,88 m/s
    QCOMPARE(d.tlWluft->text(), QStringLiteral("0,88"));
}

void TstWarmluftseiten::kanalLaengeUndHoehe_data()
{
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<bool>("laengeFeld");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("laengeDanach");
    QTest::addColumn<double>("hoeheDanach");
    // If height and length were equal, the duct is taken as vertical and the height follows a new
    // length. If they differ, the height was entered separately and stays.
    QTest::newRow("gleich: Hoehe geht mit") << 2.5 << 2.5 << true << 3.0 << 3.0 << 3.0;
    QTest::newRow("verschieden: Hoehe bleibt") << 2.0 << 3.0 << true << 4.0 << 4.0 << 3.0;
    // An entered height fills the length only if there is none yet: 1.5 m of rise needs at least
    // 1.5 m of duct. An existing length of 2 m is kept.
    QTest::newRow("Hoehe bei Laenge 0") << 0.0 << 0.0 << false << 1.5 << 1.5 << 1.5;
    QTest::newRow("Hoehe bei Laenge 2") << 2.0 << 1.0 << false << 1.5 << 2.0 << 1.5;
}

void TstWarmluftseiten::kanalLaengeUndHoehe()
{
    QFETCH(double, laenge);
    QFETCH(double, hoehe);
    QFETCH(bool, laengeFeld);
    QFETCH(double, wert);
    QFETCH(double, laengeDanach);
    QFETCH(double, hoeheDanach);
    ZLAbschnitt k = WKORaum().RaumLeitung;
    k.Laenge = laenge;
    k.Hoehe = hoehe;
    dlgZuluftKanal d(&k, nullptr);
    (laengeFeld ? d.csbLaenge : d.csbHoehe)->changeWert(wert);
    // Record and fields are both checked, because the value that is carried along has to reach the
    // display as well as the data.
    QCOMPARE(k.Laenge, laengeDanach);
    QCOMPARE(k.Hoehe, hoeheDanach);
    QCOMPARE(d.csbLaenge->wert(), laengeDanach);
    QCOMPARE(d.csbHoehe->wert(), hoeheDanach);
}

void TstWarmluftseiten::kanalDifferenz_data()
{
    QTest::addColumn<double>("auftrieb");
    QTest::addColumn<double>("verlust");
    QTest::addColumn<QString>("text");
    // The sign is judged after rounding to two decimals: 2.0 - 2.004 = -0.004 becomes 0 and is
    // green, 2.0 - 2.006 = -0.006 becomes -0,01 and is red.
    QTest::newRow("Rundung 0,004 Pa") << 2.0 << 2.004 << "<font color=green>0";
    QTest::newRow("0,006 Pa fehlen") << 2.0 << 2.006 << "<font color=red>-0,01";
    QTest::newRow("gleich") << 2.0 << 2.0 << "<font color=green>0";
    QTest::newRow("Reserve") << 3.456 << 1.2 << "<font color=green>2,26";
    // A result that is not a number must not look like a reserve, so it is shown in red. The
    // expected text uses the same formatter as other numbers.
    QTest::newRow("keine Zahl") << qQNaN() << 1.0 << QStringLiteral("<font color=red>") + zahlText(qQNaN(), 2, 0);
}

void TstWarmluftseiten::kanalDifferenz()
{
    QFETCH(double, auftrieb);
    QFETCH(double, verlust);
    QFETCH(QString, text);
    QCOMPARE(dlgZuluftKanal::differenzText(auftrieb, verlust), text);
}

void TstWarmluftseiten::kanalTastenUndSchliessen()
{
    ZLAbschnitt k = WKORaum().RaumLeitung;
    dlgZuluftKanal d(&k, nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Warmluftschwerkraftheizung: Berechnung Luftleitung"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Escape schliesst nicht, die Eingabetaste springt weiter.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    // In a dialog the Enter key would normally press a default button and could close it. Here it
    // moves to the next field, so the window must still be open.
    QTest::keyClick(&d, Qt::Key_Return);
    QVERIFY(d.isVisible());
    // Closing the window is no cancel: a value entered before is already in the record and stays
    // there.
    d.csbLaenge->changeWert(1.7);
    d.close();
    QCOMPARE(k.Laenge, 1.7);
}

void TstWarmluftseiten::rundreiseUeberSpeichern()
{
    auto fenster = std::make_unique<mwwZefrol>(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(beispielPfad()));
    Projekt *p = Projekt::instanz();
    // Auf der Ergebnisseite der Zuege gewaehlt: die Heizkammer wird berechnet.
    p->wkoRaumModel.Auswahl = 1;
    // Auswahl was set directly in the project, so the window has to be told before the action for
    // the heating chamber can be triggered.
    fenster->auswahlFstChanged();
    QVERIFY(fenster->ui.wlvAction->isVisible());

    fenster->ui.wlvAction->trigger();
    auto *hk = qobject_cast<wgtWkoHeizkammer *>(fenster->seite(QStringLiteral("wgtWkoHeizkammer")));
    QVERIFY(hk);
    // The action must bring the page to the front, not just create it, and set the help page that
    // belongs to it.
    QCOMPARE(fenster->ui.mainStack->currentWidget(), hk);
    QCOMPARE(global->hilfeSeite, QStringLiteral("luftverteilung.html"));
    hk->csbZuluft->changeWert(70.0);
    hk->csbUmluft->changeWert(18.0);
    QTest::mouseClick(hk->pbNeuerZug, Qt::LeftButton);
    // Row 3 is the room added one line above, so its editor exists only after the click.
    auto *cb = editorOeffnen<QComboBox>(hk->tableView, p->wkoRaumModel.index(3, 0));
    QVERIFY(cb);
    // The project file marks its sections with tags such as <WKORaum>. A name containing angle
    // brackets must survive writing and reading without being taken for one.
    cb->setEditText(QStringLiteral("Bad <oben>"));
    auto *csb = editorOeffnen<combospinWgt>(hk->tableView, p->wkoRaumModel.index(1, 3));
    QVERIFY(csb);
    // Entering the share also locks it, and after reopening both the number and the lock are
    // checked.
    csb->changeWert(35.0);

    fenster->ui.hgr1Action->trigger();
    auto *hgr = qobject_cast<wgtHeizgasrohr *>(fenster->seite(QStringLiteral("wgtHeizgasrohr")));
    QVERIFY(hgr);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), hgr);
    QCOMPARE(global->hilfeSeite, QStringLiteral("heizgasrohr.html"));
    // Form 3 uses the second dimension, so its field must be visible again after the file has been
    // opened.
    hgr->cbFormHGR1->setCurrentIndex(3);
    hgr->csbAbm2HGR1->changeWert(0.11);
    hgr->csbHGR2Laenge->changeWert(0.65);
    hgr->rbHGR2NichtVorhanden->click();

    const QString datei = umgebung.pfad(QStringLiteral("warmluft.zef"));
    QString fehler;
    QVERIFY2(p->speichern(datei, &fehler), qPrintable(fehler));
    frageAntwort = 0;   // nicht speichern
    fenster->fileNew();
    // Shows that the new project really has replaced the old data. Otherwise the checks after
    // reopening could pass on values that never left memory.
    QCOMPARE(p->wkoRaumModel.raeume.size(), 1);
    QVERIFY(fenster->oeffneProjekt(datei));

    // Nach dem Oeffnen sind die Seiten neu
    fenster->ui.wlvAction->trigger();
    // The pages are looked up again, since the pointers from before belong to pages that opening a
    // project replaces.
    hk = qobject_cast<wgtWkoHeizkammer *>(fenster->seite(QStringLiteral("wgtWkoHeizkammer")));
    QVERIFY(hk);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), hk);
    QCOMPARE(hk->csbZuluft->wert(), 70.0);
    QCOMPARE(hk->csbUmluft->wert(), 18.0);
    QCOMPARE(hk->tableView->model()->rowCount(), 4);
    QCOMPARE(hk->tableView->model()->index(3, 0).data().toString(), QStringLiteral("Bad <oben>"));
    QCOMPARE(hk->tableView->model()->index(1, 3).data().toString(), QStringLiteral("35"));
    QVERIFY(p->wkoRaumModel.raeume.at(1).ProzentQLGesperrt);
    QCOMPARE(hk->csbQZul->wert(), p->wkoRaumModel.QL);

    fenster->ui.hgr1Action->trigger();
    hgr = qobject_cast<wgtHeizgasrohr *>(fenster->seite(QStringLiteral("wgtHeizgasrohr")));
    QVERIFY(hgr);
    // Form, second dimension and presence of pipe 2 are read from the widgets, so this covers both
    // the file and the filling of the page.
    QCOMPARE(hgr->cbFormHGR1->currentIndex(), 3);
    QCOMPARE(hgr->csbAbm2HGR1->wert(), 0.11);
    QVERIFY(!hgr->csbAbm2HGR1->isHidden());
    QCOMPARE(hgr->csbHGR2Laenge->wert(), 0.65);
    QVERIFY(hgr->rbHGR2NichtVorhanden->isChecked());
    QVERIFY(hgr->gbHGR2->isHidden());
    // Opening the file and showing both pages must not mark the project as changed, or the user
    // would be asked to save without having edited anything.
    QVERIFY(!fenster->istGeaendert());

    // An answer is held ready in case closing the window asks a question, so the test can end
    // without a user.
    frageAntwort = 0;
    fenster->close();
}

QTEST_MAIN(TstWarmluftseiten)
#include "tst_warmluftseiten.moc"
