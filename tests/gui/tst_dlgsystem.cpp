// Auswahl der Abgassysteme: Uebernahme je Abschnittsart (Schornstein,
// Verbindungsstueck, Einsatzrohr, LAS senkrecht und waagerecht) in den
// Abschnitt und den Partnerabschnitt, Ausfuehrung waehlen, Abbrechen laesst
// den Abschnitt, Vorauswahl, Betriebsweise feucht/trocken, bevorzugte
// Hersteller, eigene Systeme anlegen/aendern/entfernen mit "usersysteme.ini"
// und der Bearbeitungsdialog.
#include <QtTest>

#include "widgets/combospinwgt.h"
#include "abgasanlage/dlgsystem.h"
#include "abgasanlage/dlgsystembearbeiten.h"
#include "datenbank/fstdatenbank.h"
#include "gui_umgebung.h"
#include "abgasanlage/katalogmodell.h"
#include "datensaetze/leitung.h"
#include "kern/projekt.h"
#include "datenbank/systemedatenbank.h"
#include "datenbank/systememodel.h"
#include "kern/textdatei.h"
#include "kern/wertebereiche.h"

#include <QListWidget>
#include <QToolButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSortFilterProxyModel>

#include <functional>

namespace {

QStringList fragen;
int frageAntwort = 0;   // 0 Ja
int menuAntwort = 0;
std::function<void(dlgSystemBearbeiten *)> bearbeiter;

int dialogAusfuehren(QDialog *d)
{
    if (auto *e = qobject_cast<dlgSystemBearbeiten *>(d)) {
        if (bearbeiter)
            bearbeiter(e);
        return e->result();
    }
    return d->exec();
}

template <class T>
T *kind(QObject *o, const char *name)
{
    T *t = o->findChild<T *>(QLatin1String(name));
    if (!t)
        qFatal("Kind %s fehlt", name);
    return t;
}

QSettings einstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

} // namespace

class TstDlgSystem : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

    QString benutzerDatei() const { return global->WIniDir + "/usersysteme.ini"; }

    // Index der Systemzeile in der Ansicht (durch den Filter)
    QModelIndex zeile(dlgSystem &d, const QString &hersteller, const QString &typ)
    {
        SystemeModel *m = d.systemeModel();
        const int h = m->hersteller.indexOf(hersteller);
        if (h < 0)
            return QModelIndex();
        const QList<SystemeItem> &l = m->systeme[hersteller];
        for (int r = 0; r < l.size(); ++r)
            if (l.at(r).Typ == typ)
                return d.proxyModel()->mapFromSource(m->index(r, 0, m->index(h, 0)));
        return QModelIndex();
    }

private slots:
    void initTestCase()
    {
        guiGlobalAnlegen(umgebung);
        const QString ordner = umgebung.pfad("db");
        QDir().mkpath(ordner);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
            QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        global->RDBDir = ordner;
        QVERIFY(FstDatenbank::instance());
        SeitenDialog::ausfuehren = dialogAusfuehren;
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &f) {
            fragen << f.titel + "|" + f.text;
            return f.knoepfe.size() == 1 ? 0 : frageAntwort;
        });
        Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return menuAntwort; });
    }
    void cleanupTestCase() { FstDatenbank::schliessen(); }

    void init()
    {
        Projekt::instanz()->zuruecksetzen();
        QFile::remove(benutzerDatei());
        einstellungen().remove("Einstellungen");
        fragen.clear();
        frageAntwort = 0;
        menuAntwort = 0;
        bearbeiter = nullptr;
    }

    void uebernahme_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("hersteller");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("version");   // 0: erste Ausfuehrung
        QTest::addColumn<QVariantList>("erwartet");   // Form, Seite1, Seite2, WRauhigkeit, WdW, MantelDicke
        QTest::newRow("Schornstein") << 0 << "Keramik-Systemschornstein Weser" << "KS Uni" << 5
                                     << QVariantList{0, 0.15, 0.0, 0.0015, 0.65, 0.1};
        QTest::newRow("Verbindungsstueck") << 1 << "Edelstahl-Schornsteinbau Main" << "ES Einwand, Verbindungsstück"
                                           << 0 << QVariantList{0, 0.08, 0.0, 0.001, 0.0, 0.001};
        QTest::newRow("Einsatzrohr") << 6 << "Edelstahl-Schornsteinbau Main" << "ES Sanierungsrohr, flexibel" << 2
                                     << QVariantList{0, 0.1, 0.0, 0.002, 0.0, 0.001};
        // LAS: der Abschnitt ist der Zuluftschacht (quadratisch 0,2 um 0,08)
        QTest::newRow("LAS senkrecht") << 4 << "Keramik-Systemschornstein Weser" << "KS LAS, Luft-Abgas-System"
                                       << 0 << QVariantList{1, 0.2, 0.0, 0.005, 0.1274, 0.05};
        QTest::newRow("LAS waagerecht") << 5 << "Kunststoff-Abgas Hanse" << "PP LAS konzentrisch" << 0
                                        << QVariantList{0, 0.2, 0.0, 0.005, 0.4055, 0.0208};
    }
    void uebernahme()
    {
        QFETCH(int, art);
        QFETCH(QString, hersteller);
        QFETCH(QString, typ);
        QFETCH(int, version);
        QFETCH(QVariantList, erwartet);
        Projekt *p = Projekt::instanz();
        p->VSGleichStutzen = false;
        Leitung einsatz;
        einsatz.art = static_cast<Leitung::ArtDerLeitung>(6);
        Leitung *l = art == 0 ? &p->schAbschnitte[0]
                   : art == 1 ? &p->vsAbschnitte[0]
                   : art == 4 ? &p->lasSenkrecht
                   : art == 5 ? &p->lasWaagerecht : &einsatz;
        l->art = static_cast<Leitung::ArtDerLeitung>(art);

        dlgSystem d(l, nullptr);
        QCOMPARE(d.radioButtonLAS->isHidden(), art != 4 && art != 5);
        QCOMPARE(d.radioButtonLAS->isChecked(), art == 4 || art == 5);
        QVERIFY(!d.pbOk->isEnabled());
        const QModelIndex i = zeile(d, hersteller, typ);
        QVERIFY2(i.isValid(), qPrintable(typ));
        if (version > 0) {
            menuAntwort = version;
            emit d.treeView->clicked(i);
        }
        d.treeView->setCurrentIndex(i);
        QVERIFY(d.pbOk->isEnabled());
        d.pbOk->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        QCOMPARE(l->Hersteller, hersteller);
        QCOMPARE(l->Typ, typ);
        QCOMPARE(l->Form, erwartet.at(0).toInt());
        QCOMPARE(l->Seite1, erwartet.at(1).toDouble());
        QCOMPARE(l->Seite2, erwartet.at(2).toDouble());
        QCOMPARE(l->WRauhigkeit, erwartet.at(3).toDouble());
        QCOMPARE(l->WdW, erwartet.at(4).toDouble());
        QCOMPARE(l->MantelDicke, erwartet.at(5).toDouble());
        if (art == 4 || art == 5) {
            // Abgasrohr im Partnerabschnitt: rund 0,08
            const Leitung &innen = art == 4 ? static_cast<Leitung &>(p->schAbschnitte[0])
                                            : static_cast<Leitung &>(p->vsAbschnitte[0]);
            QCOMPARE(innen.Hersteller, hersteller);
            QCOMPARE(innen.Bauart, 95);
            QVERIFY(innen.istSystem && innen.istSystemInLuftSchacht && l->istSystemInLuftSchacht);
            QCOMPARE(innen.Form, 0);
            QCOMPARE(innen.Seite1, 0.08);
            QCOMPARE(innen.WRauhigkeitInnenA, 0.003);
            QVERIFY(innen.WdW > 0.0);
        }
        // Die Uebernahme fragt bei einem trockenen Schornstein und Holz nicht
        QVERIFY2(fragen.isEmpty(), qPrintable(fragen.join('\n')));
    }

    // Ein gewoehnliches System fuer den LAS-Schacht loest das Abgasrohr vom System
    void lasGewoehnlichesSystem()
    {
        Projekt *p = Projekt::instanz();
        Leitung &innen = p->schAbschnitte[0];
        innen.Hersteller = "Alt";
        innen.Typ = "LAS";
        innen.istSystemInLuftSchacht = true;
        p->lasSenkrecht.art = Leitung::ArtLASSenkrecht;
        dlgSystem d(&p->lasSenkrecht, nullptr);
        d.radioButtonAlle->click();
        d.treeView->setCurrentIndex(zeile(d, "Keramik-Systemschornstein Weser", "KS Zuluftschacht, Formstein"));
        d.pbOk->click();
        QCOMPARE(p->lasSenkrecht.Typ, QString("KS Zuluftschacht, Formstein"));
        QCOMPARE(p->lasSenkrecht.MantelDicke, 0.05);
        QCOMPARE(p->lasSenkrecht.Form, 1);
        QCOMPARE(p->lasSenkrecht.Seite1, 0.14);
        QVERIFY(innen.Hersteller.isEmpty() && innen.Typ.isEmpty());
        QVERIFY(!innen.istSystemInLuftSchacht && !p->lasSenkrecht.istSystemInLuftSchacht);
    }

    // Erstes Verbindungsstueck wie der Stutzen, Bauart 0: keine Ausfuehrungen
    void verbindungsstueckWieStutzen()
    {
        Projekt *p = Projekt::instanz();
        VSAbschnitt &vs = p->vsAbschnitte[0];
        vs.art = Leitung::ArtVerbindungsstueck;
        vs.Form = 2;
        vs.Seite1 = 0.12;
        vs.Seite2 = 0.2;
        {
            dlgSystem d(&vs, nullptr);
            QVERIFY(d.treeView->isColumnHidden(1));
            d.treeView->setCurrentIndex(zeile(d, "Edelstahl-Schornsteinbau Main", "ES Einwand, Verbindungsstück"));
            d.pbOk->click();
        }
        QCOMPARE(vs.Form, 2);
        QCOMPARE(vs.Seite1, 0.12);
        QVERIFY(p->VSGleichStutzen);
        // Mit Bauart 3 gilt die Ausfuehrung und die Bindung an den Stutzen faellt
        p->schornstein.Bauart = 3;
        {
            dlgSystem d(&vs, nullptr);
            QVERIFY(!d.treeView->isColumnHidden(1));
            const QModelIndex i = zeile(d, "Edelstahl-Schornsteinbau Main", "ES Einwand, Verbindungsstück");
            QVERIFY(i.isValid());
            d.treeView->setCurrentIndex(i);
            QVERIFY(d.pbOk->isEnabled());
            // Die Vorauswahl fand das System (LAS-Filter aus) mit dem alten Querschnitt
            QVERIFY(d.radioButtonAlle->isChecked());
            QCOMPARE(d.treeView->currentIndex(), i);
            menuAntwort = 1;
            emit d.treeView->clicked(i);
            d.pbOk->click();
        }
        QCOMPARE(vs.Form, 0);
        QCOMPARE(vs.Seite1, 0.08);
        QVERIFY(!p->VSGleichStutzen);
    }

    void abbrechenLaesstAbschnitt()
    {
        Projekt *p = Projekt::instanz();
        SchAbschnitt &s = p->schAbschnitte[0];
        s.art = Leitung::ArtSchornstein;
        s.Hersteller = "Hand";
        s.Typ = "eingegeben";
        s.Form = 1;
        s.Seite1 = 0.18;
        s.WdW = -1.0;
        s.MantelDicke = 0.0;
        s.WRauhigkeit = 0.003;
        const QString vorher = s.schreiben();
        dlgSystem d(&s, nullptr);
        d.treeView->setCurrentIndex(zeile(d, "Keramik-Systemschornstein Weser", "KS Uni"));
        d.pbCancel->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(s.schreiben(), vorher);
        // Uebernahme auf einer Herstellerzeile tut nichts
        dlgSystem d2(&s, nullptr);
        d2.uebernehmen(d2.proxyModel()->index(0, 0));
        QVERIFY(!d2.isVisible() && d2.result() == 0);
        QCOMPARE(s.schreiben(), vorher);
    }

    void vorauswahl()
    {
        Projekt *p = Projekt::instanz();
        SchAbschnitt &s = p->schAbschnitte[0];
        s.art = Leitung::ArtSchornstein;
        s.Hersteller = "Keramik-Systemschornstein Weser";
        s.Typ = "KS Uni";
        s.WdW = 0.65;
        s.MantelDicke = 0.1;
        s.WRauhigkeit = 0.0015;
        s.Form = 0;
        s.Seite1 = 0.18;
        dlgSystem d(&s, nullptr);
        const QModelIndex i = zeile(d, s.Hersteller, s.Typ);
        QCOMPARE(d.treeView->currentIndex(), i);
        QVERIFY(d.pbOk->isEnabled());
        QVERIFY(!d.pbTypEdit->isEnabled());
        QCOMPARE(d.systemeModel()->system(d.proxyModel()->mapToSource(i)).WEITE1, 0.18);
    }

    void betriebsweise_data()
    {
        QTest::addColumn<bool>("feucht");
        QTest::addColumn<int>("brennstoff");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("anzahlFragen");
        QTest::addColumn<bool>("feuchtDanach");
        // PP Abgasleitung ist feuchteunempfindlich, KS Uni nicht
        QTest::newRow("trocken, Holz") << false << 11 << "PP Abgasleitung, starr" << 0 << 0 << false;
        QTest::newRow("trocken, Gas, Ja") << false << 1 << "PP Abgasleitung, starr" << 0 << 1 << true;
        QTest::newRow("trocken, Gas, Nein") << false << 1 << "PP Abgasleitung, starr" << 1 << 1 << false;
        QTest::newRow("feucht, nicht geeignet") << true << 1 << "KS Uni" << 0 << 1 << false;
    }
    void betriebsweise()
    {
        QFETCH(bool, feucht);
        QFETCH(int, brennstoff);
        QFETCH(QString, typ);
        QFETCH(int, antwort);
        Projekt *p = Projekt::instanz();
        p->schornstein.FUWahl = feucht;
        p->feuerstaette.Brennstoff = brennstoff;
        frageAntwort = antwort;
        SchAbschnitt &s = p->schAbschnitte[0];
        s.art = Leitung::ArtSchornstein;
        dlgSystem d(&s, nullptr);
        const QString h = typ.startsWith("PP") ? "Kunststoff-Abgas Hanse" : "Keramik-Systemschornstein Weser";
        d.treeView->setCurrentIndex(zeile(d, h, typ));
        d.pbOk->click();
        QTEST(int(fragen.size()), "anzahlFragen");
        QTEST(p->schornstein.FUWahl, "feuchtDanach");
        if (!fragen.isEmpty())
            QVERIFY(fragen.first().startsWith("Zefrol|<nobr>Das ausgewähltes System ist"));
    }

    void bevorzugteHersteller()
    {
        Projekt *p = Projekt::instanz();
        SchAbschnitt &s = p->schAbschnitte[0];
        s.art = Leitung::ArtSchornstein;
        {
            dlgSystem d(&s, nullptr);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QCOMPARE(d.radioButtonAlle->isChecked(), true);
            const QModelIndex h = d.proxyModel()->mapFromSource(
                d.systemeModel()->index(d.systemeModel()->hersteller.indexOf("Keramik-Systemschornstein Weser"), 0));
            menuAntwort = 1;
            emit d.treeView->customContextMenuRequested(d.treeView->visualRect(h).center());
            QCOMPARE(d.systemeModel()->bevorzugt, QStringList({"Keramik-Systemschornstein Weser"}));
            d.radioButtonBevorzugt->click();
            QCOMPARE(d.proxyModel()->rowCount(), 1);
            d.close();
        }
        {
            QSettings e = einstellungen();
            QCOMPARE(e.value("Einstellungen/welcheSystemHersteller").toInt(), 1);
        }
        dlgSystem d(&s, nullptr);
        QVERIFY(d.radioButtonBevorzugt->isChecked());
        QVERIFY(d.radioButtonLAS->isHidden());
        QCOMPARE(d.proxyModel()->rowCount(), 1);
        QVERIFY(!QFile::exists(benutzerDatei()) || leseTextDatei(benutzerDatei()).isEmpty());
    }

    // Eigene Systeme: anlegen, neu laden, aendern, Name eines Datenbanksystems,
    // entfernen und abbrechen
    void eigeneSysteme()
    {
        Projekt *p = Projekt::instanz();
        SchAbschnitt &s = p->schAbschnitte[0];
        s.art = Leitung::ArtSchornstein;
        bearbeiter = [](dlgSystemBearbeiten *e) {
            kind<QLineEdit>(e, "leHersteller")->setText("  Eigene Werkstatt ");
            kind<QLineEdit>(e, "leTyp")->setText("Schamotte 20");
            kind<combospinWgt>(e, "csbWangendicke")->setWert(0.06);
            kind<combospinWgt>(e, "csbWdW")->setWert(0.3);
            kind<combospinWgt>(e, "csbRauigkeit")->setWert(0.002);
            kind<QToolButton>(e, "tbAddAusf")->click();
            kind<QPushButton>(e, "pbSpeichern")->click();
        };
        {
            dlgSystem d(&s, nullptr);
            d.pbNeuesTyp->click();
            const QModelIndex i = zeile(d, "Eigene Werkstatt", "Schamotte 20");
            QVERIFY(i.isValid());
            QCOMPARE(d.treeView->currentIndex(), i);
            QVERIFY(d.pbTypEdit->isEnabled() || d.pbOk->isEnabled());
            d.pbCancel->click();
        }
        QString datei = leseTextDatei(benutzerDatei());
        QCOMPARE(datei.count("<SystemeItem>"), 1);
        QVERIFY(datei.contains("Hersteller=Eigene Werkstatt\nTyp=Schamotte 20\n"));
        QVERIFY(datei.contains("Ausfuehrung=0#0.15#0\n"));

        // neu geladen: unterstrichen und kursiv; bearbeiten benennt um
        bearbeiter = [](dlgSystemBearbeiten *e) {
            kind<QLineEdit>(e, "leTyp")->setText("Schamotte 25");
            kind<QPushButton>(e, "pbSpeichern")->click();
        };
        {
            dlgSystem d(&s, nullptr);
            const QModelIndex i = zeile(d, "Eigene Werkstatt", "Schamotte 20");
            QVERIFY(d.proxyModel()->data(i, Qt::FontRole).value<QFont>().underline());
            d.treeView->setCurrentIndex(i);
            QVERIFY(d.pbTypEdit->isEnabled() && d.pbTypEntfernen->isEnabled());
            d.pbTypEdit->click();
            QVERIFY(!zeile(d, "Eigene Werkstatt", "Schamotte 20").isValid());
            QVERIFY(zeile(d, "Eigene Werkstatt", "Schamotte 25").isValid());

            // ein eigenes System mit dem Namen eines Datenbanksystems bekommt "*"
            d.treeView->setCurrentIndex(zeile(d, "Keramik-Systemschornstein Weser", "KS Uni"));
            QVERIFY(!d.pbTypEdit->isEnabled());
            bearbeiter = [](dlgSystemBearbeiten *e) { kind<QPushButton>(e, "pbSpeichern")->click(); };
            d.pbNeuesTyp->click();
            QVERIFY(zeile(d, "Keramik-Systemschornstein Weser", "KS Uni*").isValid());
            QVERIFY(!d.systemeModel()->findeSystem("Keramik-Systemschornstein Weser", "KS Uni")->benutzer);
            // Verwerfen aendert nichts
            bearbeiter = [](dlgSystemBearbeiten *e) {
                kind<QLineEdit>(e, "leTyp")->setText("anders");
                kind<QPushButton>(e, "pbVerwerfen")->click();
            };
            d.pbTypEdit->click();
            QVERIFY(zeile(d, "Keramik-Systemschornstein Weser", "KS Uni*").isValid());
            d.pbCancel->click();
        }
        datei = leseTextDatei(benutzerDatei());
        QCOMPARE(datei.count("<SystemeItem>"), 2);
        QVERIFY(datei.contains("Typ=Schamotte 25\n"));
        QVERIFY(datei.contains("Typ=KS Uni*\n"));
        QVERIFY(!datei.contains("Typ=KS LAS"));

        {
            dlgSystem d(&s, nullptr);
            d.treeView->setCurrentIndex(zeile(d, "Eigene Werkstatt", "Schamotte 25"));
            d.pbTypEntfernen->click();
            QVERIFY(!d.systemeModel()->hersteller.contains("Eigene Werkstatt"));
            d.pbCancel->click();
        }
        datei = leseTextDatei(benutzerDatei());
        QCOMPARE(datei.count("<SystemeItem>"), 1);
        QVERIFY(!datei.contains("Schamotte"));
    }

    // Ein eigenes System mit jedem Zahlenfeld des Editors an seinem oberen
    // Ende, in den Schornstein uebernommen: die Pruefung der Projektdatei
    // laesst jeden seiner Werte gelten (vorher nahm das Feld des
    // Waermedurchlasswiderstands 100 000 000 m²K/W an, die Wand des
    // Abschnitts hoechstens 10).
    void eigenesSystemAmFeldende()
    {
        Projekt *p = Projekt::instanz();
        SchAbschnitt &s = p->schAbschnitte[0];
        s.art = Leitung::ArtSchornstein;
        // wie die Seite vor dem Dialog: die Wand ist ein System
        s.istSystem = true;
        s.istEinzelSchichten = false;
        const auto befunde = [p] {
            QStringList l;
            for (const wb::Befund &b : wb::dateiPruefen(p->alsText(), {}))
                l << b.pfad + " " + b.schluessel + ": " + b.meldung;
            return l;
        };
        const QStringList vorher = befunde();
        bearbeiter = [](dlgSystemBearbeiten *e) {
            kind<QLineEdit>(e, "leHersteller")->setText("Eigene Werkstatt");
            kind<QLineEdit>(e, "leTyp")->setText("Am Feldende");
            for (const char *name : {"csbWangendicke", "csbWdW", "csbRauigkeit"}) {
                auto *f = kind<combospinWgt>(e, name);
                f->setWert(f->max());
            }
            kind<QToolButton>(e, "tbAddAusf")->click();
            auto *weite = kind<combospinWgt>(e, "csbAbm1_1");
            weite->changeWert(weite->max());
            kind<QPushButton>(e, "pbSpeichern")->click();
        };
        dlgSystem d(&s, nullptr);
        d.pbNeuesTyp->click();
        const QModelIndex i = zeile(d, "Eigene Werkstatt", "Am Feldende");
        QVERIFY(i.isValid());
        d.treeView->setCurrentIndex(i);
        d.pbOk->click();
        QCOMPARE(s.Typ, QString("Am Feldende"));
        QVERIFY(s.WdW > 0.0);
        QStringList neu;
        for (const QString &b : befunde())
            if (!vorher.contains(b))
                neu << b;
        QVERIFY2(neu.isEmpty(), qPrintable(neu.join('\n')));
    }

    // Beschaedigte "usersysteme.ini": der kaputte Teil wird mit einer
    // Meldung uebersprungen, die Datei beim Schliessen nicht ueberschrieben;
    // ein Name mit der Schlussmarke schliesst seinen Block nicht.
    void beschaedigteBenutzerdatei_data()
    {
        auto block = [](const QString &hersteller, const QString &typ) {
            SystemeItem s;
            s.Hersteller = hersteller;
            s.Typ = typ;
            s.Dicke = 0.05;
            s.ausfuehrungen = QStringList{"0#0.15#0"};
            return s.schreiben();
        };
        const QString a = block("Werkstatt A", "Rohr A");
        const QString b = block("Werkstatt B", "Rohr B");
        QString ohneSchluss = a;
        ohneSchluss.remove("</SystemeItem>\n");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("gefunden");   // "Hersteller|Typ"
        QTest::addColumn<QStringList>("fehlt");
        QTest::addColumn<QString>("meldung");        // leer: keine Meldung, Datei wird geschrieben
        QTest::newRow("Block ohne Schlussmarke") << ohneSchluss + b << QStringList{"Werkstatt B|Rohr B"}
                                                 << QStringList{"Werkstatt A|Rohr A"} << "Werkstatt A Rohr A";
        QTest::newRow("letzter Block ohne Schlussmarke") << b + ohneSchluss << QStringList{"Werkstatt B|Rohr B"}
                                                         << QStringList{"Werkstatt A|Rohr A"} << "Werkstatt A Rohr A";
        QTest::newRow("Text ausserhalb") << a + "Typ=verloren\n" + b
                                         << QStringList{"Werkstatt A|Rohr A", "Werkstatt B|Rohr B"} << QStringList()
                                         << "Zeile";
        QTest::newRow("Schlussmarke im Typ") << block("Werkstatt A", "A</SystemeItem>B") + b
                                             << QStringList{"Werkstatt A|A</SystemeItem>B", "Werkstatt B|Rohr B"}
                                             << QStringList() << QString();
        QTest::newRow("Anfangsmarke im Namen") << block("<SystemeItem>", "Rohr A") + b
                                               << QStringList{"<SystemeItem>|Rohr A", "Werkstatt B|Rohr B"}
                                               << QStringList() << QString();
    }

    void beschaedigteBenutzerdatei()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, gefunden);
        QFETCH(QStringList, fehlt);
        QFETCH(QString, meldung);
        QVERIFY(schreibeTextDatei(benutzerDatei(), datei));
        SchAbschnitt &s = Projekt::instanz()->schAbschnitte[0];
        s.art = Leitung::ArtSchornstein;
        for (int runde = 0; runde < 2; ++runde) {
            GuiMeldungen::liste().clear();
            {
                dlgSystem d(&s, nullptr);
                for (const QString &g : gefunden)
                    QVERIFY2(zeile(d, g.section('|', 0, 0), g.section('|', 1)).isValid(), qPrintable(g));
                for (const QString &g : fehlt)
                    QVERIFY2(!zeile(d, g.section('|', 0, 0), g.section('|', 1)).isValid(), qPrintable(g));
                d.pbCancel->click();
            }
            if (meldung.isEmpty()) {
                QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('\n')));
            } else {
                QCOMPARE(GuiMeldungen::liste().size(), 1);
                QVERIFY2(GuiMeldungen::liste().first().contains(meldung), qPrintable(GuiMeldungen::liste().first()));
                QCOMPARE(leseTextDatei(benutzerDatei()), datei);
            }
        }
    }

    // Bearbeitungsdialog: Pflichtfelder, LAS-Werte, Ausfuehrungen
    void bearbeitenDialog()
    {
        SystemeItem w;
        w.lasAnsicht = true;
        w.setNachladen(false);
        dlgSystemBearbeiten e(&w, nullptr);
        QVERIFY(kind<QRadioButton>(&e, "radioButtonJaLAS")->isChecked());
        QVERIFY(w.hasLAS);
        QVERIFY(kind<QWidget>(&e, "cbForm1")->parentWidget()->isHidden());

        kind<QLineEdit>(&e, "leHersteller")->setText("   ");
        kind<QPushButton>(&e, "pbSpeichern")->click();
        QCOMPARE(fragen.size(), 1);
        QVERIFY(fragen.last().startsWith("Fehler|Das Feld Hersteller muss ausgefüllt sein."));
        kind<QLineEdit>(&e, "leHersteller")->setText("H");
        kind<QLineEdit>(&e, "leTyp")->setText("T");
        kind<combospinWgt>(&e, "csbWangendicke")->setWert(0.01);
        kind<combospinWgt>(&e, "csbRauigkeit")->setWert(0.001);
        kind<QPushButton>(&e, "pbSpeichern")->click();
        QVERIFY(fragen.last().contains("Außenrauigkeit der Abgasleitung fehlt"));

        // neue LAS-Ausfuehrung, Schachtweite geaendert
        kind<QToolButton>(&e, "tbAddAusf")->click();
        auto *liste = kind<QListWidget>(&e, "listWidget");
        QCOMPARE(liste->currentItem()->data(Qt::UserRole).toString(), QString("0#0.15#0#1#0.28#0#0.03#0.05#0.4#0.12"));
        QVERIFY(!kind<QWidget>(&e, "cbForm2")->parentWidget()->isHidden());
        auto *schacht = kind<combospinWgt>(&e, "csbAbm2_1");
        schacht->changeWert(0.3);
        QCOMPARE(liste->currentItem()->data(Qt::UserRole).toString(), QString("0#0.15#0#1#0.3#0#0.03#0.05#0.4#0.12"));
        kind<combospinWgt>(&e, "csbRauigkeitAussen")->setWert(0.003);
        kind<combospinWgt>(&e, "csbRauigkeitSchacht")->setWert(0.005);
        kind<QPushButton>(&e, "pbSpeichern")->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(w.ausfuehrungen, QStringList({"0#0.15#0#1#0.3#0#0.03#0.05#0.4#0.12"}));
        QCOMPARE(w.W1_S, 0.3);
        QCOMPARE(w.DickeA, 0.05);
        QCOMPARE(w.RauhigkeitIA, 0.003);

        // Ausfuehrung entfernen
        kind<QToolButton>(&e, "tbDeleteAusf")->click();
        QCOMPARE(liste->count(), 0);
    }

    // Eine aeltere Datenbank ohne die Kennwerte der LAS-Querschnitte: wird
    // sie einmal ergaenzt, zeigt die Auswahl die LAS wie sonst; laesst sie
    // sich nicht aendern (schreibgeschuetzter Ordner), meldet die Auswahl,
    // dass die Systeme der Hersteller fehlen, statt still nur die eigenen zu
    // zeigen.
    void alteDatenbank_data()
    {
        QTest::addColumn<bool>("schreibgeschuetzt");
        QTest::newRow("schreibbar: einmal ergaenzt") << false;
        QTest::newRow("schreibgeschuetzt: Meldung") << true;
    }
    void alteDatenbank()
    {
        QFETCH(bool, schreibgeschuetzt);
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(FstDatenbank::palvaskVerbindung));
        QSqlQuery q(db);
        for (const char *spalte : {"WdwInnen", "WdwAussen", "DickeInnen", "DickeAussen"})
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE QUERSCHN DROP COLUMN %1").arg(QLatin1String(spalte))));
        if (schreibgeschuetzt)
            QVERIFY(q.exec("PRAGMA query_only = ON"));
        GuiMeldungen::liste().clear();

        Projekt *p = Projekt::instanz();
        p->lasSenkrecht.art = Leitung::ArtLASSenkrecht;
        {
            dlgSystem d(&p->lasSenkrecht, nullptr);
            const QModelIndex las = zeile(d, "Keramik-Systemschornstein Weser", "KS LAS, Luft-Abgas-System");
            if (schreibgeschuetzt) {
                QVERIFY(!las.isValid());
                QCOMPARE(GuiMeldungen::liste().size(), 1);
                QVERIFY(GuiMeldungen::liste().first().startsWith(QStringLiteral("Abgassysteme: ")));
                QVERIFY(GuiMeldungen::liste().first().contains(QStringLiteral("nur die eigenen Systeme")));
                // der Grund deutsch und mit Rat, nicht der englische Text des Treibers
                QVERIFY2(GuiMeldungen::liste().first().contains(QStringLiteral("Bitte")),
                         qPrintable(GuiMeldungen::liste().first()));
                for (const char *englisch : {"readonly", "attempt", "unable", "no such", "statement"})
                    QVERIFY2(!GuiMeldungen::liste().first().contains(QLatin1String(englisch), Qt::CaseInsensitive),
                             qPrintable(GuiMeldungen::liste().first()));
            } else {
                QVERIFY(las.isValid());
                QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('\n')));
                d.treeView->setCurrentIndex(las);
                d.pbOk->click();
                QCOMPARE(p->lasSenkrecht.WdW, 0.1274);   // wie in der ausgelieferten Datenbank
            }
        }
        // fuer die weiteren Faelle wieder ergaenzt
        QVERIFY(q.exec("PRAGMA query_only = OFF"));
        QVERIFY(pruefeQuerschnittTabelle());
    }
};

QTEST_MAIN(TstDlgSystem)
#include "tst_dlgsystem.moc"
