// Ein Laptop mit 1366 x 768 Bildpunkten und Taskleiste laesst etwa 1366 x 720
// frei: das Hauptfenster passt nach jeder Seite der Seitentabelle hinein
// (lange Seiten rollen in ihrem Rahmen), ebenso jeder Dialog des Menues.
// Dialoge oeffnen mittig ueber ihrem Fenster, die Schnellauswahl aus dem Menue
// kommt nach vorn.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QVBoxLayout>

#include "abgasanlage/dlgsystem.h"
#include "abgasanlage/dlgsystembearbeiten.h"
#include "abgasanlage/dlgzuluftleitung.h"
#include "abgasanlage/katalogmodell.h"
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "aufbau/aufbaudlg.h"
#include "aufbau/dlgbaustoff.h"
#include "datenbank/systemeitem.h"
#include "datensaetze/leitung.h"
#include "datensaetze/luftleitung.h"
#include "datensaetze/luftverbund.h"
#include "ergebnis/dlgopt.h"
#include "ergebnis/dlgoptwe.h"
#include "ergebnis/dlgrauchsauger.h"
#include "feuerstaette/wgtfstbearbeiten.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "luft/dlgfensterluefter.h"
#include "luft/dlgvlbfenster.h"
#include "luft/dlgvlbraumvolumen.h"
#include "luft/dlgvlbzusfst.h"
#include "luft/haustypdlg.h"
#include "ofen/dlglairechner.h"
#include "ofenrechnung/detailzug.h"
#include "projekt/dlgempfsuche.h"
#include "rechner/dlgflaechenrechner.h"
#include "rechner/dlggeohoehe.h"
#include "warmluft/dlgzuluftkanal.h"
#include "widgets/calculator.h"
#include "widgets/combospinwgt.h"
#include "zuege/zugflaechendlg.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "schnellauswahl/applwindow.h"
#include "widgets/layoutsaver.h"

namespace {

const QSize laptop(1366, 720);

QString zuGross(const QString &name, const QSize &groesse)
{
    return QStringLiteral("%1: %2 x %3").arg(name).arg(groesse.width()).arg(groesse.height());
}

// Was die Seiten den Dialogen mitgeben (ein Raum, eine Leitung, ein Zug ...)
struct DialogDaten
{
    Leitung leitung;
    SystemeItem system;
    Luftleitung luftleitung;
    ZLAbschnitt kanal;
    Luftverbund verbund;
    VLRaum *raum = nullptr;
    std::unique_ptr<DetailZug> zug;
    double rechnerWert = 12.5;
};

using DialogFabrik = std::function<QDialog *(QWidget *eltern, DialogDaten &d)>;

// Die Dialoge, die eine Seite oder ein Knopf auf ihr oeffnet, gebaut wie
// die Seite sie baut: das Fenster der Seite ist ihr Eltern; die ohne Eltern
// stehen ueber dem aktiven Fenster.
const QMap<QString, DialogFabrik> &seitenDialoge()
{
    static const QMap<QString, DialogFabrik> m{
        // Projekt: Empfaenger aus der Liste, geodaetische Hoehe
        {QStringLiteral("dlgEmpfSuche"), [](QWidget *e, DialogDaten &) -> QDialog * { return new dlgEmpfSuche(e); }},
        {QStringLiteral("dlgGeoHoehe"), [](QWidget *e, DialogDaten &) -> QDialog * { return new dlgGeoHoehe(e); }},
        // Feuerraeume, Herd, Heizkammer: Flaechen; individueller Feuerraum: LAI
        {QStringLiteral("dlgFlaechenRechner"),
         [](QWidget *e, DialogDaten &) -> QDialog * {
             return new dlgFlaechenRechner(QStringLiteral("1.2*0.8;0.5*0.5"), e, QStringLiteral("m"));
         }},
        {QStringLiteral("dlgLAIRechner"), [](QWidget *e, DialogDaten &) -> QDialog * { return new dlgLAIRechner(e); }},
        // Zuege graphisch: Flaechen eines Zuges; Wandaufbau der Zuege und der Anbauwand
        {QStringLiteral("ZugFlaechenDlg"),
         [](QWidget *e, DialogDaten &d) -> QDialog * { return new ZugFlaechenDlg(d.zug.get(), e); }},
        {QStringLiteral("AufbauDlg"), [](QWidget *e, DialogDaten &) -> QDialog * { return new AufbauDlg(e); }},
        {QStringLiteral("dlgBaustoff"), [](QWidget *e, DialogDaten &) -> QDialog * { return new dlgBaustoff(e); }},
        // Schornstein, Einsatzrohr: Systeme und ein eigenes System
        {QStringLiteral("dlgSystem"), [](QWidget *e, DialogDaten &d) -> QDialog * { return new dlgSystem(&d.leitung, e); }},
        {QStringLiteral("dlgSystemBearbeiten"),
         [](QWidget *, DialogDaten &d) -> QDialog * { return new dlgSystemBearbeiten(&d.system, nullptr); }},
        // Muendung: Ableitbedingungen
        {QStringLiteral("dlgVDIBlatt4"), [](QWidget *, DialogDaten &) -> QDialog * { return new dlgVDIBlatt4(nullptr); }},
        // Warmluftofen: Zuluftkanal eines Raums
        {QStringLiteral("dlgZuluftKanal"),
         [](QWidget *e, DialogDaten &d) -> QDialog * { return new dlgZuluftKanal(&d.kanal, e); }},
        // Verbrennungsluftverbund: die Dialoge der Raumtabelle und der Bauweise
        {QStringLiteral("HausTypDlg"), [](QWidget *e, DialogDaten &) -> QDialog * { return new HausTypDlg(e); }},
        {QStringLiteral("dlgZuluftleitung"),
         [](QWidget *e, DialogDaten &d) -> QDialog * {
             auto *dlg = new dlgZuluftleitung(e);
             dlg->setLuftleitung(&d.luftleitung);
             return dlg;
         }},
        {QStringLiteral("dlgVLBFenster"),
         [](QWidget *e, DialogDaten &d) -> QDialog * {
             auto *dlg = new dlgVLBFenster(e);
             dlg->setRaumP(d.raum);
             return dlg;
         }},
        {QStringLiteral("dlgFensterLuefter"),
         [](QWidget *e, DialogDaten &d) -> QDialog * {
             auto *dlg = new dlgFensterLuefter(e);
             dlg->setRaumP(d.raum);
             return dlg;
         }},
        {QStringLiteral("dlgVLBZusFst"),
         [](QWidget *e, DialogDaten &d) -> QDialog * {
             auto *dlg = new dlgVLBZusFst(e);
             dlg->setRaumP(d.raum);
             return dlg;
         }},
        {QStringLiteral("dlgVLBRaumVolumen"),
         [](QWidget *e, DialogDaten &d) -> QDialog * {
             auto *dlg = new dlgVLBRaumVolumen(e);
             dlg->setRaumP(d.raum);
             return dlg;
         }},
        // Ergebnis: Optimierung, Rauchsauger, Feuerstaette aus der Datenbank
        {QStringLiteral("dlgOpt"), [](QWidget *e, DialogDaten &) -> QDialog * { return new dlgOpt(e); }},
        {QStringLiteral("dlgRauchsauger"), [](QWidget *e, DialogDaten &) -> QDialog * { return new dlgRauchsauger(e); }},
        {QStringLiteral("dlgOptWE"), [](QWidget *e, DialogDaten &) -> QDialog * { return new dlgOptWE(e); }},
        // Jedes Zahlenfeld: der Taschenrechner
        {QStringLiteral("Calculator"),
         [](QWidget *e, DialogDaten &d) -> QDialog * { return new Calculator(&d.rechnerWert, e); }},
    };
    return m;
}

// Passt der Dialog auf den Laptop (sein Inhalt rollt, wo er groesser ist)?
// Er oeffnet nie groesser als der freie Platz des Bildschirms, wenn sein
// Inhalt es nicht verlangt, steht dann ganz auf ihm und beim Zeigen (lage)
// mittig ueber dem Fenster, aus dem er kommt. Leer, wenn ja.
QString dialogLage(QWidget *dlg, const QRect &lage, QWidget *eltern)
{
    const QString name = dlg->objectName();
    const QSize min = dlg->minimumSizeHint().expandedTo(dlg->minimumSize());
    if (min.boundedTo(laptop) != min)
        return zuGross(name + QStringLiteral(" (kleinste Groesse)"), min);
    const QRect frei = dlg->screen()->availableGeometry();
    if (dlg->size() != dlg->size().boundedTo(frei.size().expandedTo(min)))
        return zuGross(name + QStringLiteral(" (groesser als der Bildschirm)"), dlg->size());
    const QRect rahmen = dlg->frameGeometry();
    if (rahmen.size() != rahmen.size().boundedTo(frei.size()))
        return QString();   // (der Testbildschirm ist kleiner als der Laptop)
    if (!frei.contains(rahmen))
        return QStringLiteral("%1 nicht ganz auf dem Bildschirm: %2,%3 %4 x %5")
            .arg(name)
            .arg(rahmen.x())
            .arg(rahmen.y())
            .arg(rahmen.width())
            .arg(rahmen.height());
    const QPoint abstand = lage.center() - eltern->frameGeometry().center();
    if (abstand.manhattanLength() > 2)
        return QStringLiteral("%1 nicht mittig: bei %2,%3").arg(name).arg(lage.x()).arg(lage.y());
    return QString();
}

} // namespace

class TstFenstergroesse : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void initTestCase()
    {
        guiGlobalAnlegen(umgebung);
        global->UpdateSuche = false;
    }

    void hauptfenster_data()
    {
        QTest::addColumn<QString>("datei");
        for (const char *n : {"kachelofen_mauerwerk.zef", "warmluftofen_alles.zef", "grundofen_15544.zef",
                              "offener_kamin.zef", "herd.zef", "backofen.zef", "gasgeraet_las.zef"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    // Nach jeder Seite (auch denen der anderen Arten) bleibt das kleinste
    // Hauptfenster innerhalb des Laptops.
    void hauptfenster()
    {
        QFETCH(QString, datei);
        Projekt::instanz()->zuruecksetzen();
        auto *fenster = new mwwZefrol(nullptr);
        fenster->show();
        QVERIFY(fenster->oeffneProjekt(beispielDatei(datei)));
        QVERIFY2(fenster->minimumSizeHint().boundedTo(laptop) == fenster->minimumSizeHint(),
                 qPrintable(zuGross(QStringLiteral("Start"), fenster->minimumSizeHint())));
        QStringList zuGrosse;
        int gezeigt = 0;
        for (const auto &z : fenster->seitenTabelle()) {
            if (!SeitenFabrik::gibtEs(z.klasse) || !z.aktion->isVisible() || !z.aktion->isEnabled())
                continue;
            z.aktion->setChecked(true);
            if (!z.aktion->isChecked())
                continue;
            ++gezeigt;
            QCoreApplication::processEvents();
            const QSize min = fenster->minimumSizeHint().expandedTo(fenster->minimumSize());
            if (min.boundedTo(laptop) != min)
                zuGrosse << zuGross(z.aktion->objectName(), min);
        }
        QVERIFY(gezeigt > 5);
        QVERIFY2(zuGrosse.isEmpty(), qPrintable(zuGrosse.join(QStringLiteral("; "))));
        // Die Knoepfe zum Blaettern bleiben im Fenster
        fenster->resize(laptop);
        QCoreApplication::processEvents();
        const auto *weiter = fenster->findChild<QWidget *>(QStringLiteral("pbWeiter"));
        QVERIFY(weiter);
        QVERIFY(fenster->rect().contains(QRect(weiter->mapTo(fenster, QPoint(0, 0)), weiter->size())));

        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        QVERIFY(fenster->close());
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Die Fenster und Dialoge der Menues
    void dialoge_data()
    {
        QTest::addColumn<QString>("klasse");
        for (const char *n : {"dlgVorgaben", "einstellungenDlg", "dlgAnwender", "wgtTAF", "wgtAnlage5", "wgtKonfErkl",
                              "wgtAuftrag", "dlgWartung", "dlgAbnahme", "applWindow"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void dialoge()
    {
        QFETCH(QString, klasse);
        Projekt::instanz()->zuruecksetzen();
        QVERIFY(Projekt::instanz()->oeffnen(beispielDatei(QStringLiteral("kachelofen_mauerwerk.zef"))));
        QWidget eltern;
        eltern.resize(1000, 600);
        eltern.show();
        QWidget *w = SeitenFabrik::erzeuge(klasse, &eltern);
        QVERIFY(w);
        w->show();
        QCoreApplication::processEvents();
        const QSize min = w->minimumSizeHint().expandedTo(w->minimumSize());
        QVERIFY2(min.boundedTo(laptop) == min, qPrintable(zuGross(klasse, min)));
        // So geoeffnet, wie es auf den Laptop passt
        w->hide();
        delete w;
    }

    // Jeder Dialog, den eine Seite oder ein Knopf auf ihr oeffnet
    void dialogeDerSeiten_data()
    {
        QTest::addColumn<QString>("klasse");
        for (auto it = seitenDialoge().cbegin(); it != seitenDialoge().cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void dialogeDerSeiten()
    {
        QFETCH(QString, klasse);
        Projekt::instanz()->zuruecksetzen();
        QVERIFY(Projekt::instanz()->oeffnen(beispielDatei(QStringLiteral("kachelofen_mauerwerk.zef"))));
        DialogDaten daten;
        daten.raum = daten.verbund.wurzel();
        daten.zug = std::make_unique<DetailZug>(&Projekt::instanz()->nachheizflaeche, 0, 0);
        QWidget eltern;
        eltern.setGeometry(120, 60, 560, 480);
        eltern.show();
        eltern.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&eltern));
        std::unique_ptr<QDialog> dlg(seitenDialoge().value(klasse)(&eltern, daten));
        QVERIFY(dlg);
        if (dlg->objectName().isEmpty())
            dlg->setObjectName(klasse);
        dlg->show();
        const QRect lage = dlg->frameGeometry();   // (rechnet er gleich, waechst er danach)
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QCoreApplication::processEvents();
        const QString fehler = dialogLage(dlg.get(), lage, &eltern);
        dlg->hide();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // "Neu" und "Bearbeiten" der Feuerstaette aus der Datenbank: der Editor
    // passt auf den Laptop, rollt und hat seine Knoepfe immer im Blick.
    void feuerstaetteBearbeiten()
    {
        Projekt::instanz()->zuruecksetzen();
        QVERIFY(Projekt::instanz()->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
        QWidget eltern;
        eltern.setGeometry(120, 60, 560, 480);
        eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&eltern));
        QString fehler = QStringLiteral("nicht geoeffnet");
        QStringList ausserhalb;
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &dlg, wgtFstBearbeiten &editor) {
            dlg.show();
            const QRect lage = dlg.frameGeometry();
            if (!QTest::qWaitForWindowExposed(&dlg))
                return int(QDialog::Rejected);
            QCoreApplication::processEvents();
            fehler = dialogLage(&dlg, lage, &eltern);
            for (QPushButton *b : {editor.pbBerechnen, editor.pbVerwerfen, editor.pbSpeichern, editor.pbUebernehmen}) {
                const QRect r(b->mapTo(&dlg, QPoint(0, 0)), b->size());
                if (!b->isVisibleTo(&dlg) || !dlg.rect().contains(r))
                    ausserhalb << b->objectName();
            }
            dlg.reject();
            return dlg.result();
        });
        wgtFstBearbeiten::execDialog(&eltern, nullptr);
        wgtFstBearbeiten::setzeDialogLauf(nullptr);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QVERIFY2(ausserhalb.isEmpty(), qPrintable(ausserhalb.join(QStringLiteral(", "))));
    }

    // Auf dem Laptop (Fenster ohne Rahmen und Titel 1350 x 680): "Neu" und
    // "Bearbeiten" der Feuerstaettenauswahl stehen ohne Rollen im Bild, und
    // jede Seite beginnt oben, auch wenn die vorige weit gerollt war.
    void seitenImBlick()
    {
        Projekt::instanz()->zuruecksetzen();
        QScopedPointer<mwwZefrol> fenster(new mwwZefrol(nullptr));
        fenster->show();
        QVERIFY(fenster->oeffneProjekt(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
        fenster->resize(laptop - QSize(16, 40));
        QCoreApplication::processEvents();
        QScrollArea *rahmen = fenster->ui.seitenRahmen;
        QScrollBar *rollen = rahmen->verticalScrollBar();

        // Die Kenndaten sind laenger als der Rahmen: ganz nach unten gerollt
        fenster->ui.kenndatenAction->trigger();
        QCoreApplication::processEvents();
        QVERIFY(rollen->maximum() > 0);
        rollen->setValue(rollen->maximum());

        fenster->ui.weDBAction->trigger();
        QCoreApplication::processEvents();
        QWidget *seite = fenster->seite(QStringLiteral("wgtAuswahlFst"));
        QVERIFY(seite && fenster->ui.mainStack->currentWidget() == seite);
        QCOMPARE(rollen->value(), 0);
        for (const char *name : {"tbNeuesTyp", "tbTypBearbeiten"}) {
            auto *knopf = seite->findChild<QWidget *>(QLatin1String(name));
            QVERIFY(knopf && knopf->isVisible());
            const QRect lage(knopf->mapTo(rahmen->viewport(), QPoint(0, 0)), knopf->size());
            QVERIFY2(rahmen->viewport()->rect().contains(lage),
                     qPrintable(QStringLiteral("%1 bei %2,%3").arg(QLatin1String(name)).arg(lage.x()).arg(lage.y())));
        }
        // Von gerollten Kenndaten zu einer anderen langen Seite: sie beginnt oben
        fenster->ui.kenndatenAction->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(rollen->value(), 0);
        rollen->setValue(rollen->maximum());
        fenster->ui.vlbAction->trigger();
        QCoreApplication::processEvents();
        QVERIFY(rollen->maximum() > 0);
        QCOMPARE(rollen->value(), 0);

        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        QVERIFY(fenster->close());
        fenster.take();
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Die Meldung der Backofenseite steht oben, wo auch ein Bildschirm von
    // 768 Bildpunkten sie zeigt; ohne Meldung nimmt sie keinen Platz.
    void backofenMeldungOben()
    {
        Projekt::instanz()->zuruecksetzen();
        QVERIFY(Projekt::instanz()->oeffnen(beispielDatei(QStringLiteral("backofen.zef"))));
        std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(QStringLiteral("wgtBackofen"), nullptr));
        QVERIFY(seite);
        seite->resize(1000, 600);
        seite->show();
        QVERIFY(QMetaObject::invokeMethod(seite.get(), "showDaten"));
        auto *meldung = seite->findChild<QLabel *>(QStringLiteral("tlFehler"));
        auto *daten = seite->findChild<QWidget *>(QStringLiteral("groupBoxDaten"));
        auto *hoehe = seite->findChild<combospinWgt *>(QStringLiteral("csbGewoelbeHoehe"));
        QVERIFY(meldung && daten && hoehe);
        QVERIFY(!meldung->isVisible());
        hoehe->changeWert(-0.3);
        QCoreApplication::processEvents();
        QVERIFY(meldung->isVisible());
        QVERIFY(!meldung->text().isEmpty());
        QVERIFY(meldung->geometry().bottom() < daten->geometry().top());
    }

    // Waehlt der Anwender eine andere Bauart des Schornsteins, springen die
    // Felder darunter nicht: die Zeile "Wandaufbau" behaelt verborgen ihren
    // Platz.
    void bauartLaesstFelderStehen()
    {
        Projekt::instanz()->zuruecksetzen();
        QVERIFY(Projekt::instanz()->oeffnen(beispielDatei(QStringLiteral("kachelofen_mauerwerk.zef"))));
        const auto vorher = SeitenDialog::ausfuehren;
        // Schichten: uebernommen (abgebrochen bliebe die bisherige Bauart)
        SeitenDialog::ausfuehren = [](QDialog *d) {
            auto *aufbauDlg = qobject_cast<AufbauDlg *>(d);
            if (!aufbauDlg)
                return 0;
            aufbauDlg->schichtenWgt->setAufbau(QStringLiteral("Edelstahl:1:20"));
            aufbauDlg->pbOk->click();
            return aufbauDlg->result();
        };
        std::unique_ptr<QWidget> seite(SeitenFabrik::erzeuge(QStringLiteral("wgtSchornstein"), nullptr));
        QVERIFY(seite);
        seite->resize(1000, 700);
        seite->show();
        QVERIFY(QMetaObject::invokeMethod(seite.get(), "setAbschnitt", Q_ARG(int, 0)));
        QCoreApplication::processEvents();
        auto *bauart = seite->findChild<QComboBox *>(QStringLiteral("cbBauart"));
        auto *aufbau = seite->findChild<QLabel *>(QStringLiteral("tlAufbau"));
        auto *dicke = seite->findChild<QWidget *>(QStringLiteral("csbWangendicke"));
        QVERIFY(bauart && aufbau && dicke);
        QVERIFY(!aufbau->isVisible());   // Mauerwerk aus dem Katalog
        const int oben = dicke->mapTo(seite.get(), QPoint(0, 0)).y();
        const int schichten = bauart->findText(QStringLiteral("Einzelschichten"), Qt::MatchContains);
        QVERIFY(schichten >= 0);
        bauart->setCurrentIndex(schichten);
        emit bauart->activated(schichten);
        QCoreApplication::processEvents();
        QVERIFY(aufbau->isVisible());
        QCOMPARE(dicke->mapTo(seite.get(), QPoint(0, 0)).y(), oben);
        SeitenDialog::ausfuehren = vorher;
    }

    // Beim ersten Oeffnen steht ein Dialog mittig ueber seinem Fenster, nicht
    // in der Ecke des Bildschirms (hier der Raum im Verbrennungsluftverbund).
    void dialogMittig()
    {
        QWidget eltern;
        eltern.setGeometry(120, 60, 560, 480);
        eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&eltern));
        VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
        dlgVLBRaumVolumen dlg(&eltern);
        dlg.setRaumP(&raum);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QPoint abstand = dlg.frameGeometry().center() - eltern.frameGeometry().center();
        QVERIFY2(abstand.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("Dialog bei %1,%2").arg(dlg.x()).arg(dlg.y())));
        dlg.reject();
    }

    // Ein eigenes Fenster (ohne Elternfenster, wie die Schnellauswahl) steht
    // beim ersten Oeffnen mittig ueber dem Fenster, aus dem es geoeffnet
    // wurde, nicht in der Mitte des Bildschirms.
    void eigenesFensterUeberDemAktiven()
    {
        QWidget haupt;
        haupt.setGeometry(30, 40, 420, 320);
        haupt.show();
        haupt.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        QWidget neu;
        neu.setObjectName(QStringLiteral("tstEigenesFenster"));
        auto *l = new QVBoxLayout(&neu);
        l->addWidget(new QLabel(QStringLiteral("Inhalt"), &neu));
        neu.installEventFilter(new layoutSaver(&neu));
        neu.show();
        const QPoint abstand = neu.frameGeometry().center() - haupt.frameGeometry().center();
        QVERIFY2(abstand.manhattanLength() <= 2, qPrintable(QStringLiteral("Fenster bei %1,%2").arg(neu.x()).arg(neu.y())));
    }

    // "Schnellauswahl" im Menue: das neue Fenster ist das aktive.
    void schnellauswahlVorn()
    {
        Projekt::instanz()->zuruecksetzen();
        QScopedPointer<mwwZefrol> fenster(new mwwZefrol(nullptr));
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.data()));
        auto *aktion = fenster->findChild<QAction *>(QStringLiteral("actionSchnellauswahl"));
        QVERIFY(aktion);
        aktion->trigger();
        applWindow *sa = nullptr;
        QTRY_VERIFY((sa = qobject_cast<applWindow *>(QApplication::activeWindow())) != nullptr);
        QVERIFY(sa->isVisible());
        sa->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        QVERIFY(fenster->close());
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    }
};

QTEST_MAIN(TstFenstergroesse)
#include "tst_fenstergroesse.moc"
