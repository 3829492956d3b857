// Fenster und Seite der Schnellauswahl auf der ausgelieferten Datenbank:
// Vorgaben, Filter, Lauf (Ergebnis wie der Lauf im Kern), Speichern der
// gewaehlten Zeile, Datei *.vuv, Rueckfragen und Ausdruck.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "abgasrechnung/schnellauswahl.h"
#include "ausdruck/ausdruck.h"
#include "ausgabe/ppvmainwindow.h"
#include "datenbank/fstdatenbank.h"
#include "gui_umgebung.h"
#include "kern/textdatei.h"
#include "rahmen/mwwzefrol.h"
#include "schnellauswahl/applwindow.h"
#include "schnellauswahl/mainwidget.h"

class TstSchnellauswahlFenster : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void initTestCase();
    void init();
    void vorgaben();
    void filterNachKategorieId();
    void leistungsgrenzenNachDerEingabe();
    void laufWieKern();
    void speichernNimmtGewaehlteZeile();
    void anhalten();
    void dateiRundreise();
    void dateiKaputt_data();
    void dateiKaputt();
    void speichernAbgebrochen_data();
    void speichernAbgebrochen();
    void druckOhneMarken();
    void ausDemHauptfenster();
    void gezeigteZeileGewaehlt_data();
    void gezeigteZeileGewaehlt();
    void kennzeichnungSchliesstJedeAus();
    void cleanupTestCase();

private:
    applWindow *fensterMitDatenbank();
};

void TstSchnellauswahlFenster::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    QDir().mkpath(global->WAusdruckDir);
    const QString ordner = datenbankenKopieren(umgebung, {"zefrolDB3.glo", "zefrol3.glo", "ghoehe3.sdb"});
    QVERIFY(!ordner.isEmpty());
    global->RDBDir = ordner;
    QVERIFY(FstDatenbank::instance());
}

void TstSchnellauswahlFenster::init()
{
    GuiMeldungen::liste().clear();
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
}

// Fenster, dessen Seite die Datenbank schon geladen hat (wie nach dem
// Start, wenn die Ereignisschleife lief)
applWindow *TstSchnellauswahlFenster::fensterMitDatenbank()
{
    auto *w = new applWindow;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->mwidget->fillDatenbank();
    return w;
}

void TstSchnellauswahlFenster::vorgaben()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    QCOMPARE(w->windowTitle(), QStringLiteral("Schnellauswahl: Unbenannt"));
    QVERIFY(!w->filePrintAction->isEnabled());
    QVERIFY(!s->istGeaendert());
    QCOMPARE(s->cbBrennstoffS->count(), 18);
    QCOMPARE(s->cbBrennstoffS->itemData(1).toInt(), 11);
    QCOMPARE(s->tableErg->columnCount(), 8);
    QCOMPARE(s->tableErg->horizontalHeaderItem(3)->text(), QStringLiteral("Pz-Pze (Pa)"));
    QCOMPARE(s->csbAbm1->wert(), 0.18);
    QCOMPARE(s->csbHoehe->wert(), 5.0);
    QVERIFY(s->cbEN->isChecked());
    QVERIFY(s->PBAbbrechen->isHidden() && s->progressBar->isHidden() && s->pbBevorzugt->isHidden());
    QCOMPARE(s->cbHersteller->itemText(1), QStringLiteral("Bevorzugte"));
    QVERIFY(s->cbHersteller->count() > 2);
    QVERIFY(s->treeWidget->topLevelItemCount() > 0);
    // Im Baum stehen die Hersteller; die Typen eines Herstellers kommen mit
    // ihren Wertesaetzen, wenn sein Zweig aufgeklappt wird.
    QTreeWidgetItem *hersteller = s->treeWidget->topLevelItem(0);
    QCOMPARE(hersteller->childCount(), 0);
    hersteller->setExpanded(true);
    QVERIFY(hersteller->childCount() > 0);
    QVERIFY(hersteller->child(0)->childCount() > 0);
    // Jede Feuerstaette der Datenbank ist Kandidat
    QCOMPARE(s->kandidaten().size(), Schnellauswahl::alleLaden().size());

    // Eine Eingabe schreibt ins Projekt der Seite und macht sie geaendert
    s->csbHoehe->setWert(7.5);
    emit s->csbHoehe->wertChanged(7.5);
    QCOMPARE(s->projekt().schAbschnitte.at(0).Hoehe, 7.5);
    QCOMPARE(s->projekt().schAbschnitte.at(0).Laenge, 7.5);
    QVERIFY(s->istGeaendert());
    // "oval" zeigt die zweite Weite, "rund" blendet sie aus
    s->cbSchForm->setCurrentIndex(3);
    QVERIFY(QMetaObject::invokeMethod(s, "on_cbSchForm_activated", Q_ARG(int, 3)));
    QVERIFY(!s->csbAbm2->isHidden());
    QCOMPARE(s->projekt().schAbschnitte.at(0).Form, 3);
    QVERIFY(QMetaObject::invokeMethod(s, "on_cbSchForm_activated", Q_ARG(int, 0)));
    QVERIFY(s->csbAbm2->isHidden());
    QCOMPARE(s->tlSchAbm1->text(), QStringLiteral("Durchmesser"));
}

// "von" 5, dann "20" in "bis" getippt: die Grenzen gleichen sich erst nach
// der Eingabe an, "von" bleibt 5. Ein "bis" unter "von" zieht "von" mit.
void TstSchnellauswahlFenster::leistungsgrenzenNachDerEingabe()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    s->sbVon->setValue(5);
    QCOMPARE(s->sbBis->value(), 5);
    s->sbBis->selectAll();
    QTest::keyClicks(s->sbBis, QStringLiteral("20"));
    QCOMPARE(s->sbVon->value(), 5);
    QTest::keyClick(s->sbBis, Qt::Key_Return);
    QCOMPARE(s->sbBis->value(), 20);
    QCOMPARE(s->sbVon->value(), 5);
    s->sbBis->selectAll();
    QTest::keyClicks(s->sbBis, QStringLiteral("3"));
    QTest::keyClick(s->sbBis, Qt::Key_Return);
    QCOMPARE(s->sbBis->value(), 3);
    QCOMPARE(s->sbVon->value(), 3);
}

// Die Kategorie wird mit ihrer ID verglichen, nicht mit der Position
void TstSchnellauswahlFenster::filterNachKategorieId()
{
    // Die Wertesaetze der kleinsten Kategorie entfernen (in der Kopie der
    // Datenbank): dann weicht jede ID um eins von ihrer Position ab.
    QVERIFY(inDieAuslieferung(global->RDBDir,
                              QStringLiteral("DELETE FROM Werte WHERE Opt_Kat=(SELECT MIN(ID) FROM Kategorie)")));
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    QVERIFY(s->cbKategorie->count() > 1);
    bool verschieden = false;
    int mitKandidaten = 0;
    for (int pos = 1; pos < s->cbKategorie->count(); ++pos) {
        const int id = s->cbKategorie->itemData(pos).toInt();
        verschieden = verschieden || id != pos;
        s->cbKategorie->setCurrentIndex(pos);
        QVERIFY(QMetaObject::invokeMethod(s, "on_cbKategorie_activated", Q_ARG(int, pos)));
        // Erwartet: die Feuerstaetten der Datenbank mit dieser OptKat (und
        // dem Brennstoff, auf den die Kategorie die Auswahl setzt)
        int erwartet = 0;
        const int brst = s->cbBrennstoffS->currentData().toInt();
        for (const Waermeerzeuger &we : Schnellauswahl::alleLaden())
            if (we.OptKat == id && (brst < 0 || we.Brst == brst))
                ++erwartet;
        QCOMPARE(s->kandidaten().size(), erwartet);
        mitKandidaten += erwartet > 0 ? 1 : 0;
        for (const Waermeerzeuger &we : s->kandidaten())
            QCOMPARE(we.OptKat, id);
    }
    QVERIFY(mitKandidaten > 1);
    QVERIFY(verschieden);
}

// Der Lauf der Seite listet genau die Feuerstaetten, die der Lauf des
// Kerns (gegen den direkten Vergleich im Kern geprueft) als passend
// meldet, mit denselben Reserven; das Projekt der Seite bleibt unberuehrt.
void TstSchnellauswahlFenster::laufWieKern()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    const QString vorher = s->projekt().alsText();
    QSignalSpy drucken(s, &mainWidget::druckenErlaubt);
    s->on_pbGo_clicked();
    QCOMPARE(s->projekt().alsText(), vorher);
    QVERIFY(!s->laeuft());
    QVERIFY(!s->pbGo->isHidden() && s->pbGo->isEnabled() && s->PBAbbrechen->isHidden());

    const QList<Waermeerzeuger> k = s->kandidaten();
    QVector<int> indizes;
    for (int i = 0; i < k.size(); ++i)
        indizes << i;
    QMap<int, FstOptimierung::Pruefung> kern;
    Schnellauswahl::rechnen(s->projekt(), k, indizes,
                            [&](const QVector<Schnellauswahl::Ergebnis> &neu, int, int) {
                                for (const auto &e : neu)
                                    kern.insert(e.index, e.pruefung);
                                return true;
                            });
    int passend = 0;
    for (const auto &p : qAsConst(kern))
        if (p.code < 2)
            ++passend;
    QVERIFY(passend > 0);
    QCOMPARE(s->tableErg->rowCount(), passend);
    for (int r = 0; r < s->tableErg->rowCount(); ++r) {
        const int pos = s->tableErg->item(r, 1)->data(Qt::UserRole).toInt();
        const FstOptimierung::Pruefung &p = kern.value(pos);
        QCOMPARE(s->tableErg->item(r, 0)->text(), k.at(pos).Hersteller);
        QCOMPARE(s->tableErg->item(r, 0)->data(Qt::UserRole).toInt(), p.code);
        // im Ueberdruck mit "PZOe − PZO: " bzw. "PZOe − PB: " davor
        QCOMPARE(s->tableErg->item(r, 3)->text(), FstOptimierung::druckSpalte(p, false));
        QCOMPARE(s->tableErg->item(r, 4)->text(), FstOptimierung::druckSpalte(p, true));
        QCOMPARE(s->tableErg->item(r, 5)->text(), p.tiob);
        QCOMPARE(s->tableErg->item(r, 6)->text(), p.bemerkung);
    }
    // Die Koepfe der Druckspalten wie ihre Zellen: "PZOe" nur ueber Ueberdruck
    bool unter = false, ueber = false;
    for (int r = 0; r < s->tableErg->rowCount(); ++r)
        (kern.value(s->tableErg->item(r, 1)->data(Qt::UserRole).toInt()).ueberdruck ? ueber : unter) = true;
    for (int sp : {3, 4}) {
        const QString kopf = s->tableErg->horizontalHeaderItem(sp)->text();
        QCOMPARE(kopf.contains(QStringLiteral("PZOe")), ueber);
        QCOMPARE(kopf.contains(QStringLiteral("Pz-P")), unter);
    }
    QVERIFY(!drucken.isEmpty());
    QCOMPARE(drucken.last().at(0).toBool(), true);
    QVERIFY(w->filePrintAction->isEnabled());

    // Ohne "nur erfuellte" steht jede Feuerstaette in der Tabelle
    s->cbEN->setChecked(false);
    QCOMPARE(s->pbGo->text(), QStringLiteral("&Berechnen"));
    QCOMPARE(s->tableErg->rowCount(), 0);
    s->on_pbGo_clicked();
    QCOMPARE(s->tableErg->rowCount(), k.size());
}

// Gespeichert wird die Feuerstaette der gewaehlten Zeile, auch nachdem die
// Suche neu gefuellt (die Kandidatenliste also eine andere) ist.
void TstSchnellauswahlFenster::speichernNimmtGewaehlteZeile()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    s->cbEN->setChecked(false);
    s->on_pbGo_clicked();
    QVERIFY(s->tableErg->rowCount() > 3);
    // Absteigend nach Pz-Pze sortiert: die Zeile steht nicht mehr an ihrer Stelle
    s->tableErg->sortItems(3, Qt::DescendingOrder);
    const int r = 2;
    const QString hersteller = s->tableErg->item(r, 0)->text();
    const QString typ = s->tableErg->item(r, 1)->text();
    s->tableErg->setCurrentCell(r, 0);
    QString text;
    {
        QTextStream aus(&text);
        s->schreibeSuchkriterien(aus);
    }
    Projekt gelesen;
    gelesen.lesenText(text);
    QCOMPARE(gelesen.waermeerzeuger.Hersteller, hersteller);
    QCOMPARE(gelesen.waermeerzeuger.Typ, typ);
    QVERIFY(!s->istGeaendert());
}

// Anhalten mitten im Lauf: der Lauf endet, "Suchen" ist wieder frei, das
// Projekt der Seite unveraendert.
void TstSchnellauswahlFenster::anhalten()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    s->cbEN->setChecked(false);
    const QString vorher = s->projekt().alsText();
    QTimer::singleShot(0, s, [s] { s->PBAbbrechen->click(); });
    QElapsedTimer uhr;
    uhr.start();
    s->on_pbGo_clicked();
    const qint64 angehalten = uhr.elapsed();
    QVERIFY(s->tableErg->rowCount() < s->kandidaten().size());
    QVERIFY(!s->pbGo->isHidden() && s->pbGo->isEnabled());
    QVERIFY(s->PBAbbrechen->isHidden());
    QCOMPARE(s->projekt().alsText(), vorher);
    // Der naechste Lauf laeuft ganz durch und braucht laenger als der
    // angehaltene (verglichen statt einer festen Grenze: auf einer
    // belasteten Maschine dauert beides ein Vielfaches)
    uhr.restart();
    s->on_pbGo_clicked();
    QCOMPARE(s->tableErg->rowCount(), s->kandidaten().size());
    QVERIFY2(angehalten < uhr.elapsed(), qPrintable(QStringLiteral("%1 ms angehalten, %2 ms ganz")
                                                       .arg(angehalten).arg(uhr.elapsed())));
}

// Speichern unter, Neu, Laden: Kriterien, Schornstein und Bauherr kommen
// zurueck; der Dateiname bekommt ".vuv".
void TstSchnellauswahlFenster::dateiRundreise()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    s->leBauherr->setText(QStringLiteral("Müller & Söhne GmbH"));
    emit s->leBauherr->textEdited(s->leBauherr->text());
    s->csbAbm1->setWert(0.2);
    emit s->csbAbm1->wertChanged(0.2);
    s->cbFU->setCurrentIndex(1);
    QVERIFY(QMetaObject::invokeMethod(s, "on_cbFU_activated", Q_ARG(int, 1)));
    s->sbVon->setValue(6);   // setzt "bis" mit
    s->cbEN->setChecked(false);
    const QString herstellerName = s->cbHersteller->itemText(2);
    s->cbHersteller->setCurrentIndex(2);
    QVERIFY(QMetaObject::invokeMethod(s, "on_cbHersteller_activated", Q_ARG(int, 2)));
    QVERIFY(s->istGeaendert());

    QString vorschlag;
    const QString ziel = umgebung.pfad("projekte/probe");
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &v) {
        vorschlag = v;
        return ziel;
    });
    QVERIFY(QMetaObject::invokeMethod(w.data(), "fileSave"));
    QVERIFY(vorschlag.endsWith(QStringLiteral("/MüllerSöhneGmbH")));
    QVERIFY(QFileInfo::exists(ziel + ".vuv"));
    QCOMPARE(w->dateiName(), ziel + ".vuv");
    QCOMPARE(w->windowTitle(), QStringLiteral("Schnellauswahl: probe"));
    QVERIFY(!s->istGeaendert());
    const QString text = leseTextDatei(ziel + ".vuv");
    QVERIFY(text.startsWith(QStringLiteral("<Projekt>")));
    QVERIFY(text.contains(QStringLiteral("SKHerT=") + herstellerName + "\n"));

    QVERIFY(QMetaObject::invokeMethod(w.data(), "fileNew"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Schnellauswahl: Unbenannt"));
    QCOMPARE(s->projekt().Bauherr, QString());
    QCOMPARE(s->sbVon->value(), 0);

    QVERIFY(w->ladeProjekt(ziel + ".vuv"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Schnellauswahl: probe"));
    QCOMPARE(s->leBauherr->text(), QStringLiteral("Müller & Söhne GmbH"));
    QCOMPARE(s->csbAbm1->wert(), 0.2);
    QCOMPARE(s->cbFU->currentIndex(), 1);
    QVERIFY(s->projekt().schornstein.FUWahl);
    QCOMPARE(s->sbVon->value(), 6);
    QCOMPARE(s->sbBis->value(), 6);
    QCOMPARE(s->cbHersteller->currentText(), herstellerName);
    QVERIFY(!s->cbEN->isChecked());
    QVERIFY(!s->istGeaendert());
    QVERIFY(!w->filePrintAction->isEnabled());
    for (const Waermeerzeuger &we : s->kandidaten()) {
        QCOMPARE(we.Hersteller, herstellerName);
        QCOMPARE(int(we.QN[0] + 0.5), 6);
    }
    // Wieder gespeichert: derselbe Text
    QVERIFY(QMetaObject::invokeMethod(w.data(), "fileSave"));
    QCOMPARE(leseTextDatei(ziel + ".vuv"), text);
}

void TstSchnellauswahlFenster::dateiKaputt_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("anlegen");
    QTest::newRow("leer") << QByteArray() << "falsches Format" << true;
    QTest::newRow("Projekt klein") << QByteArray("<projekt>\nBauherr=X\n</projekt>\n") << "falsches Format" << true;
    QTest::newRow("Projekt ohne Block") << QByteArray("<Projekt>\nBauherr=X\n</Projekt>\n") << "keine Schnellauswahl" << true;
    QTest::newRow("Block abgeschnitten") << QByteArray("<Projekt>\nBauherr=X\n</Projekt>\n<Suchkriterien>\nSKKat=0\n")
                                         << "nicht vollständig" << true;
    QTest::newRow("fehlt") << QByteArray() << "konnte nicht geöffnet werden" << false;
}

// Eine beschaedigte oder fremde Datei: Meldung mit dem Namen, nichts
// uebernommen (Projekt, Titel, Dateiname, Aenderung)
void TstSchnellauswahlFenster::dateiKaputt()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    QFETCH(bool, anlegen);
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    s->leBauherr->setText(QStringLiteral("Bleibt"));
    emit s->leBauherr->textEdited(s->leBauherr->text());
    const QString vorher = s->projekt().alsText();
    const QString datei = umgebung.pfad(QStringLiteral("kaputt_%1.vuv").arg(QTest::currentDataTag()).replace(' ', '_'));
    if (anlegen) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QVERIFY(!w->ladeProjekt(datei));
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY2(GuiMeldungen::liste().first().contains(meldung), qPrintable(GuiMeldungen::liste().first()));
    QVERIFY(GuiMeldungen::liste().first().contains(datei));
    QCOMPARE(s->projekt().alsText(), vorher);
    QCOMPARE(w->windowTitle(), QStringLiteral("Schnellauswahl: Unbenannt"));
    QCOMPARE(w->dateiName(), QString());
    QVERIFY(s->istGeaendert());
}

void TstSchnellauswahlFenster::speichernAbgebrochen_data()
{
    QTest::addColumn<QString>("vorgang");
    QTest::addColumn<bool>("schreibgeschuetzt");
    QTest::newRow("neu, Dateiwahl abgebrochen") << "fileNew" << false;
    QTest::newRow("schliessen, Dateiwahl abgebrochen") << "close" << false;
    QTest::newRow("oeffnen, Dateiwahl abgebrochen") << "fileOpen" << false;
    QTest::newRow("neu, Schreiben misslingt") << "fileNew" << true;
    QTest::newRow("schliessen, Schreiben misslingt") << "close" << true;
}

// "Zuerst speichern": misslingt das Speichern oder wird es abgebrochen, so
// gehen Neu, Oeffnen und Schliessen nicht weiter (die Aenderungen bleiben).
void TstSchnellauswahlFenster::speichernAbgebrochen()
{
    QFETCH(QString, vorgang);
    QFETCH(bool, schreibgeschuetzt);
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    w->show();
    mainWidget *s = w->mwidget;
    s->leBauherr->setText(QStringLiteral("Ungespeichert"));
    emit s->leBauherr->textEdited(s->leBauherr->text());
    int fragen = 0;
    QString frage;
    Rueckfrage::setzeFrageBeantworter([&fragen, &frage](const Rueckfrage::Frage &f) {
        ++fragen;
        frage = f.text;
        for (const auto &k : f.knoepfe)
            frage += QLatin1Char('|') + k.text;
        return f.standard;   // "Zuerst speichern"
    });
    int dateiwahl = 0;
    // Ein Ordner, den es nicht gibt: dort misslingt das Schreiben immer
    const QString gesperrt = umgebung.pfad("gibtEsNicht/auchNicht");
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) {
        ++dateiwahl;
        return schreibgeschuetzt ? gesperrt + "/a.vuv" : QString();
    });
    if (vorgang == QLatin1String("close"))
        QVERIFY(!w->close());
    else
        QVERIFY(QMetaObject::invokeMethod(w.data(), vorgang.toLatin1().constData()));
    QCOMPARE(fragen, 1);
    // Schliessen schliesst nur dieses Fenster: die Frage spricht von ihm
    if (vorgang == QLatin1String("close"))
        QVERIFY2(frage.contains(QStringLiteral("Schnellauswahl schließen")) && !frage.contains(QStringLiteral("Programm"))
                     && !frage.contains(QStringLiteral("beenden")),
                 qPrintable(frage));
    QVERIFY(dateiwahl >= 1 && dateiwahl <= 2);
    QVERIFY(w->isVisible());
    QCOMPARE(s->projekt().Bauherr, QStringLiteral("Ungespeichert"));
    QVERIFY(s->istGeaendert());
    if (schreibgeschuetzt)
        QVERIFY(!GuiMeldungen::liste().isEmpty());
}

// Der Ausdruck nach einem Lauf: kein Platzhalter bleibt, die Zeilen stehen da
void TstSchnellauswahlFenster::druckOhneMarken()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    s->leBauherr->setText(QStringLiteral("Bäcker <&> 100%"));
    emit s->leBauherr->textEdited(s->leBauherr->text());
    s->on_pbGo_clicked();
    QVERIFY(s->tableErg->rowCount() > 0);
    s->drucken();
    QFile datei(global->WAusdruckDir + "/schnellauswahl.html");
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());   // Ausgabe in UTF-8
    QVERIFY(!html.isEmpty());
    QVERIFY2(Ausdruck::restPlatzhalter(html).isEmpty(), qPrintable(Ausdruck::restPlatzhalter(html).join(' ')));
    QVERIFY(!html.contains(QStringLiteral("%TabRow%")));
    QVERIFY(html.contains(QStringLiteral("Bäcker &lt;&amp;&gt; 100&#37;")));
    QVERIFY(html.contains(s->tableErg->item(0, 1)->text().toHtmlEscaped()));
    QVERIFY(GuiMeldungen::liste().isEmpty());
    // Fuss und PDF-Titel nennen die Schnellauswahl (nicht ", Seite 1 von 3")
    const ppvMainWindow *vorschau = s->findChild<ppvMainWindow *>();
    QVERIFY(vorschau);
    QCOMPARE(vorschau->ausdruckName(), QStringLiteral("Schnellauswahl"));
    // die Temperatur an der Muendung aus dem Lauf
    QVERIFY(html.contains(QStringLiteral("T<sub>uo</sub>")));
}

// Aus dem Menue des Hauptfensters: eigenes Fenster mit eigenem Projekt;
// das offene Projekt des Hauptfensters und sein Dateiname bleiben.
void TstSchnellauswahlFenster::ausDemHauptfenster()
{
    global->UpdateSuche = false;
    QScopedPointer<mwwZefrol> haupt(new mwwZefrol(nullptr));
    haupt->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(haupt->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    const QString text = Projekt::instanz()->alsText();
    const QString datei = global->projektDatei;
    QAction *aktion = haupt->findChild<QAction *>(QStringLiteral("actionSchnellauswahl"));
    QVERIFY(aktion && aktion->isEnabled());
    aktion->trigger();
    applWindow *sa = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<applWindow *>(w))
            sa = a;
    QVERIFY(sa && sa->isVisible());
    QVERIFY(sa->testAttribute(Qt::WA_DeleteOnClose));
    QPointer<applWindow> waechter(sa);
    sa->mwidget->fillDatenbank();
    sa->mwidget->on_pbGo_clicked();
    QVERIFY(sa->mwidget->tableErg->rowCount() > 0);
    QVERIFY(QMetaObject::invokeMethod(sa, "fileNew"));
    QCOMPARE(Projekt::instanz()->alsText(), text);
    QCOMPARE(global->projektDatei, datei);
    QVERIFY(sa->close());
    QTRY_VERIFY(waechter.isNull());
    QCOMPARE(Projekt::instanz()->alsText(), text);
}

void TstSchnellauswahlFenster::gezeigteZeileGewaehlt_data()
{
    QTest::addColumn<QString>("liste");
    QTest::newRow("nur gesucht") << QString();
    QTest::newRow("Querschnittsform") << "cbSchForm";
    QTest::newRow("Betriebsweise") << "cbFU";
    QTest::newRow("Bauart") << "cbSchBauart";
    QTest::newRow("Kategorie") << "cbKategorie";
    QTest::newRow("Brennstoff") << "cbBrennstoffS";
    QTest::newRow("Hersteller") << "cbHersteller";
}

// Aus dem Hauptfenster geoeffnet, gesucht, in einer Liste die Zeile, die sie
// zeigt, noch einmal gewaehlt und geschlossen: die Ergebnisse bleiben,
// keine Frage nach dem Speichern, das Projekt des Hauptfensters bleibt, wie
// es war (vorher war die Schnellauswahl nach der Wahl geaendert, die
// Tabelle leer, und das Schliessen fragte "Projekt Unbenannt wurde
// geändert").
void TstSchnellauswahlFenster::gezeigteZeileGewaehlt()
{
    QFETCH(QString, liste);
    global->UpdateSuche = false;
    QScopedPointer<mwwZefrol> haupt(new mwwZefrol(nullptr));
    haupt->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(haupt->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    const QString text = Projekt::instanz()->alsText();
    int fragen = 0;
    Rueckfrage::setzeFrageBeantworter([&fragen](const Rueckfrage::Frage &) {
        ++fragen;
        return 1;   // nicht schliessen
    });
    haupt->findChild<QAction *>(QStringLiteral("actionSchnellauswahl"))->trigger();
    QPointer<applWindow> sa;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<applWindow *>(w))
            sa = a;
    QVERIFY(sa);
    mainWidget *s = sa->mwidget;
    s->fillDatenbank();
    s->on_pbGo_clicked();
    const int zeilen = s->tableErg->rowCount();
    QVERIFY(zeilen > 0);
    if (!liste.isEmpty()) {
        auto *box = s->findChild<QComboBox *>(liste);
        QVERIFY(box && box->currentIndex() >= 0);
        emit box->activated(box->currentIndex());
    }
    QCOMPARE(s->tableErg->rowCount(), zeilen);
    QVERIFY(!s->istGeaendert());
    QVERIFY(sa->close());
    QTRY_VERIFY(sa.isNull());
    QCOMPARE(fragen, 0);
    QCOMPARE(Projekt::instanz()->alsText(), text);
    QVERIFY(!haupt->istGeaendert());
    QVERIFY(haupt->close());
    QCOMPARE(fragen, 0);
}

// Am Kunststoffrohr (T120, nicht rußbrandbestaendig) erfuellt kein
// Holzofen: unter der leeren Tabelle steht, dass die Kennzeichnung jeden
// ausschliesst, und warum. Mit den Gasgeraeten dazu steht es nicht da.
void TstSchnellauswahlFenster::kennzeichnungSchliesstJedeAus()
{
    QScopedPointer<applWindow> w(fensterMitDatenbank());
    mainWidget *s = w->mwidget;
    SchAbschnitt &sch = s->projekt().schAbschnitte[0];
    sch.Bauart = 95;
    sch.istSystem = true;
    sch.istEinzelSchichten = false;
    sch.Hersteller = QStringLiteral("Kunststoff-Abgas Hanse");
    sch.Typ = QStringLiteral("PP Abgasleitung, starr");
    const int holz = s->cbBrennstoffS->findData(11);
    QVERIFY(holz > 0);
    s->cbBrennstoffS->setCurrentIndex(holz);
    emit s->cbBrennstoffS->activated(holz);
    QVERIFY(!s->kandidaten().isEmpty());
    QVERIFY(s->cbEN->isChecked());
    const QString vorher = s->projekt().alsText();
    w->resize(1300, 700);
    w->show();
    const QSize groesse = s->size();
    s->on_pbGo_clicked();
    QCOMPARE(s->tableErg->rowCount(), 0);
    QVERIFY(!s->labelKennzeichnung->isHidden());
    // Umbrochen, wie der Platz es verlangt
    const QString text = s->labelKennzeichnung->text().replace('\n', ' ');
    QVERIFY2(text.startsWith(
                 QStringLiteral("Keine Feuerstätte erfüllt: die Kennzeichnung schließt jede gerechnete aus. Schornstein "
                                "Abschnitt 1: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: ")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("fester Brennstoff")) && text.contains(QStringLiteral("Temperaturklasse T120")),
             qPrintable(text));
    // Die Zeilen stehen im freien Platz unter "Suchen": die Seite waechst
    // nicht (sie rollte sonst im Fenster)
    QCoreApplication::processEvents();
    QCOMPARE(s->size(), groesse);
    QVERIFY(s->labelKennzeichnung->geometry().bottom() <= s->frame_3->contentsRect().bottom());
    QCOMPARE(s->projekt().alsText(), vorher);
    // Eine andere Auswahl leert die Tabelle und die Zeile darunter
    s->cbBrennstoffS->setCurrentIndex(0);
    emit s->cbBrennstoffS->activated(0);
    QVERIFY(s->labelKennzeichnung->isHidden());
}

void TstSchnellauswahlFenster::cleanupTestCase()
{
    FstDatenbank::schliessen();
}

QTEST_MAIN(TstSchnellauswahlFenster)
#include "tst_schnellauswahlfenster.moc"
