// Nochmal waehlen, was gilt: auf jeder Seite, die der Benutzer in einem
// neuen Projekt (Datei -> Neu), in jedem Beispiel und in jeder Projektdatei
// der Testdaten erreicht, waehlt der Test in jeder Liste den Eintrag, den sie
// zeigt, noch einmal (was Maus und Tastatur ausloesen: activated mit der
// gezeigten Zeile) und klickt jeden gesetzten Radioknopf noch einmal; beim
// neuen Projekt und den Beispielen ebenso in den sechs Formularen. Das
// bestaetigt nur: Projekttext und Aenderungsmarke bleiben, und es geht weder
// ein Dialog noch eine Frage auf. Die rote Zusatzzeile eines Werts, den die
// Liste nicht anbietet, laesst sich nicht waehlen und zaehlt nicht.
// Dazu der Weg ueber die aufgeklappte Liste mit Maus und Tastatur (die
// gezeigte Zeile bestaetigt, eine andere aendert wie bisher) und Werte, die
// keine Zeile einer Liste haelt: sie stehen rot in der Zusatzzeile, gewaehlt.
#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

#include "abgasanlage/katalogmodell.h"
#include "dateizeile.h"
#include "formularansehen.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/rueckfrage.h"
#include "seitenweg.h"

class TstNochmalGewaehlt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seiten_data();
    void seiten();
    void aufgeklappt_data();
    void aufgeklappt();
    void gespeicherterWert_data();
    void gespeicherterWert();
    void cleanupTestCase();

private:
    bool laden(const QString &pfad);
    // Oeffnet pfad, zeigt die Seite der Aktion und gibt ihre Liste;
    // geoeffnet: der Projekttext vor dem Zeigen
    QComboBox *listeZeigen(const QString &pfad, const QString &aktion, const QString &liste, QString *geoeffnet);
    // Eine Kopie von basis mit den Zeilen "Abschnitt:Schluessel=Wert"
    QString abgewandelt(const QString &basis, const QStringList &zeilen);

    TestUmgebung umgebung;
    mwwZefrol *fenster = nullptr;
};

namespace {

int dialoge = 0;
int fragen = 0;

int keinDialog(QDialog *)
{
    ++dialoge;
    return 0;
}

// Was der Benutzer mit Maus oder Tastatur ausloest, wenn er in der
// aufgeklappten Liste die gezeigte Zeile waehlt
void zeileNochmal(QComboBox *box)
{
    const int i = box->currentIndex();
    const QString text = box->itemText(i);
    emit box->activated(i);
    emit box->textActivated(text);
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    emit box->activated(text);
QT_WARNING_POP
}

bool waehlbar(const QComboBox *box, int zeile)
{
    const QModelIndex m = box->model()->index(zeile, box->modelColumn(), box->rootModelIndex());
    return m.isValid() && (m.flags() & Qt::ItemIsEnabled);
}

// Listen und gesetzte Radioknoepfe unter wurzel, die der Benutzer erreicht
QList<QPointer<QWidget>> wahlen(QWidget *wurzel)
{
    QList<QPointer<QWidget>> liste;
    for (QComboBox *box : wurzel->findChildren<QComboBox *>())
        liste << box;
    for (QRadioButton *rb : wurzel->findChildren<QRadioButton *>())
        liste << rb;
    return liste;
}

// Die Wahl noch einmal, wenn w sichtbar, frei und gewaehlt ist; Name und
// gezeigter Text fuer die Meldung, leer wenn nichts zu waehlen war
QString nochmal(QWidget *w, QWidget *wurzel)
{
    if (!w || !w->isVisibleTo(wurzel) || !w->isEnabled())
        return QString();
    if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (!waehlbar(box, box->currentIndex()))
            return QString();
        const QString was = box->objectName() + QStringLiteral(" \"") + box->currentText() + QLatin1Char('"');
        zeileNochmal(box);
        return was;
    }
    auto *rb = qobject_cast<QRadioButton *>(w);
    if (!rb || !rb->isChecked())
        return QString();
    rb->click();
    return rb->objectName();
}

// Schliesst einen modalen Dialog, der waehrend einer Wahl aufgeht, und zaehlt ihn
struct Wache
{
    QTimer timer;
    Wache()
    {
        timer.setSingleShot(true);
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++dialoge;
                d->reject();
            }
        });
    }
};

// Pixel in kraeftigem Rot im geschlossenen Feld: der Text der Zusatzzeile
// (kein Eintrag der Kataloge zeigt ein solches Rot in seinem Bild)
int rotePixel(QComboBox *box)
{
    const QImage bild = box->grab().toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

void fragenZaehlen()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return ++fragen, -1; });
}

} // namespace

void TstNochmalGewaehlt::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    SeitenDialog::ausfuehren = keinDialog;
    fenster = new mwwZefrol(nullptr);
    fenster->show();
}

void TstNochmalGewaehlt::cleanupTestCase()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    QVERIFY(fenster->close());
    delete fenster;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Oeffnen (ohne Pfad: Datei -> Neu); was das vorige Projekt hatte, wird nicht gespeichert
bool TstNochmalGewaehlt::laden(const QString &pfad)
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    bool ok = true;
    if (pfad.isEmpty())
        fenster->fileNew();
    else
        ok = fenster->oeffneProjekt(pfad);
    fragenZaehlen();
    return ok;
}

QComboBox *TstNochmalGewaehlt::listeZeigen(const QString &pfad, const QString &aktion, const QString &liste,
                                            QString *geoeffnet)
{
    if (!laden(pfad))
        return nullptr;
    *geoeffnet = Projekt::instanz()->alsText();
    for (const auto &z : fenster->seitenTabelle()) {
        if (z.aktion->objectName() != aktion)
            continue;
        QWidget *seite = erreichbareSeite(fenster, z, Projekt::instanz()->typ);
        auto *box = seite ? seite->findChild<QComboBox *>(liste) : nullptr;
        return box && box->isVisibleTo(seite) ? box : nullptr;
    }
    return nullptr;
}

QString TstNochmalGewaehlt::abgewandelt(const QString &basis, const QStringList &zeilen)
{
    bool ok = false;
    QString text = leseTextDatei(basis, &ok);
    if (!ok)
        return QString();
    for (const QString &z : zeilen) {
        const int doppel = z.indexOf(QLatin1Char(':')), gleich = z.indexOf(QLatin1Char('='));
        if (!dateizeileSetzen(text, z.left(doppel), z.mid(doppel + 1, gleich - doppel - 1), z.mid(gleich + 1)))
            return QString();
    }
    static int nr = 0;
    const QString pfad = umgebung.pfad(QStringLiteral("abgewandelt%1.zef").arg(++nr));
    return schreibeTextDatei(pfad, text) ? pfad : QString();
}

void TstNochmalGewaehlt::seiten_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("mitFormularen");
    QTest::newRow("neues Projekt") << QString() << true;
    for (const QString &ordnerPfad : {QStringLiteral(ZEFROL_EXAMPLES_DIR), QStringLiteral(ZEFROL_TESTDATA_DIR)}) {
        const QDir ordner(ordnerPfad);
        const bool beispiel = ordnerPfad == QLatin1String(ZEFROL_EXAMPLES_DIR);
        for (const QString &name : ordner.entryList({QStringLiteral("*.zef")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(ordner.dirName() + QLatin1Char('/') + name)) << ordner.filePath(name) << beispiel;
    }
}

void TstNochmalGewaehlt::seiten()
{
    QFETCH(QString, pfad);
    QFETCH(bool, mitFormularen);
    // Keine Projektdatei (Testdaten, die das Oeffnen ablehnt): nichts zu waehlen
    if (!laden(pfad))
        return;
    Projekt *p = Projekt::instanz();
    const QString vorher = p->alsText();
    const int typ = p->typ;
    QVERIFY(!fenster->istGeaendert());

    Wache wache;
    QStringList fehler;
    int gewaehlt = 0;
    auto befund = [&]() {
        const QString nachher = p->alsText();
        QString b;
        if (nachher != vorher)
            b = textAbweichung(vorher, nachher);
        else if (fenster->istGeaendert())
            b = QStringLiteral("geaendert");
        if (dialoge || fragen)
            b += QStringLiteral(" Dialoge %1, Fragen %2").arg(dialoge).arg(fragen);
        return b;
    };

    for (const auto &z : fenster->seitenTabelle()) {
        QWidget *seite = erreichbareSeite(fenster, z, typ);
        if (!seite)
            continue;
        QCOMPARE(p->alsText(), vorher);

        // Erst alles sammeln: eine Wahl kann Widgets zeigen oder verbergen
        for (const QPointer<QWidget> &w : wahlen(seite)) {
            dialoge = fragen = 0;
            wache.timer.start();
            const QString was = nochmal(w, seite);
            wache.timer.stop();
            if (was.isEmpty())
                continue;
            ++gewaehlt;
            const QString b = befund();
            if (b.isEmpty())
                continue;
            fehler << z.aktion->objectName() + QLatin1Char('/') + was + QStringLiteral(": ") + b;
            // Weiter mit dem Projekt, wie es war, und derselben Seite
            QVERIFY(laden(pfad));
            z.aktion->setChecked(true);
        }
    }

    // Die Formulare: alles noch einmal waehlen, dann schliessen
    for (const FormularZeile &f : formulare) {
        if (!mitFormularen)
            break;
        auto *a = fenster->findChild<QAction *>(QLatin1String(f.aktion));
        QVERIFY2(a, f.aktion);
        if (!a->isEnabled())
            continue;
        QString hinweis;
        QStringList gewaehltIm;
        dialoge = fragen = 0;
        formularAnsehen(a, &hinweis, [&](QDialog *d) {
            const int dialogeVorher = dialoge;
            for (const QPointer<QWidget> &w : wahlen(d)) {
                wache.timer.start();
                const QString was = nochmal(w, d);
                wache.timer.stop();
                if (!was.isEmpty())
                    gewaehltIm << was;
            }
            dialoge = dialoge - dialogeVorher;
        });
        gewaehlt += gewaehltIm.size();
        const QString b = befund();
        if (!b.isEmpty()) {
            fehler << QLatin1String(f.aktion) + QStringLiteral(" (") + gewaehltIm.join(QStringLiteral(", "))
                          + QStringLiteral("): ") + b;
            QVERIFY(laden(pfad));
        }
    }
    QVERIFY(gewaehlt > 0);
    QVERIFY2(fehler.isEmpty(), qPrintable(QLatin1Char('\n') + fehler.join(QLatin1Char('\n'))));
}

// Der Weg ueber die aufgeklappte Liste: die gezeigte Zeile noch einmal
// (Maus oder Eingabetaste) aendert nichts; eine andere Zeile wirkt wie bisher.
void TstNochmalGewaehlt::aufgeklappt_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<bool>("maus");
    // Muendung ohne Form (-1): gezeigt als offene Muendung
    QTest::newRow("Muendung, Maus") << QString() << "schKopfAction"
                                    << "cbWider" << true;
    QTest::newRow("Muendung, Tastatur") << QString() << "schKopfAction"
                                        << "cbWider" << false;
    // Einsatzrohr mit eingegebener Wanddicke 0,6 mm (Katalog: 1 mm)
    QTest::newRow("Einsatzrohr, Tastatur") << QStringLiteral(ZEFROL_TESTDATA_DIR "/ref_ueberdruck_nlv.zef")
                                           << "erSCHAction"
                                           << "cbBauart" << false;
    // Verbindungsstueck aus Stahlrohr mit dem Waermedurchlasswiderstand der Rechnung
    QTest::newRow("Verbindungsstueck, Maus") << QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")
                                             << "vsAbsch1Action"
                                             << "cbBauart" << true;
}

void TstNochmalGewaehlt::aufgeklappt()
{
    QFETCH(QString, pfad);
    QFETCH(QString, aktion);
    QFETCH(QString, liste);
    QFETCH(bool, maus);
    QString vorher;
    QComboBox *box = listeZeigen(pfad, aktion, liste, &vorher);
    QVERIFY(box);
    Projekt *p = Projekt::instanz();
    const int gezeigt = box->currentIndex();
    QVERIFY(waehlbar(box, gezeigt));

    // Aufklappen und die Zeile waehlen, wie der Benutzer es tut
    auto waehle = [&](int zeile) {
        box->showPopup();
        QAbstractItemView *ansicht = box->view();
        QTRY_VERIFY(ansicht->isVisible());
        const QModelIndex index = ansicht->model()->index(zeile, box->modelColumn(), box->rootModelIndex());
        ansicht->scrollTo(index);
        if (maus) {
            // Ein Loslassen gleich nach dem Aufklappen nimmt die Liste nicht
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(index).center());
        } else {
            ansicht->setCurrentIndex(index);
            QTest::keyClick(ansicht, Qt::Key_Return);
        }
        QTRY_VERIFY(!ansicht->isVisible());
    };

    QSignalSpy gewaehlt(box, QOverload<int>::of(&QComboBox::activated));
    waehle(gezeigt);
    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt.at(0).at(0).toInt(), gezeigt);
    QCOMPARE(box->currentIndex(), gezeigt);
    QVERIFY2(p->alsText() == vorher, qPrintable(textAbweichung(vorher, p->alsText())));
    QVERIFY(!fenster->istGeaendert());

    // Eine andere Zeile wirkt wie bisher (die naechste waehlbare ohne Dialog)
    int andere = -1;
    for (int i = 0; i < box->count() && andere < 0; ++i) {
        const QString text = box->itemText(i);
        if (i != gezeigt && waehlbar(box, i) && !text.contains(QLatin1String("Datenbank"))
            && !text.contains(QLatin1String("Einzelschichten")) && !text.contains(QLatin1String("Eigener")))
            andere = i;
    }
    QVERIFY(andere >= 0);
    waehle(andere);
    QCOMPARE(gewaehlt.count(), 2);
    QCOMPARE(box->currentIndex(), andere);
    QVERIFY(p->alsText() != vorher);
    QVERIFY(fenster->istGeaendert());
}

// Ein gespeicherter Wert, den keine Zeile haelt (auch ein Beiwert, der nicht
// der des Eintrags ist): die Liste zeigt ihn rot in der Zusatzzeile, gewaehlt,
// und das Zeigen aendert nichts. Eine Wand, die die Rechnung als System oder
// Schichten nimmt, zeigt diese Zeile, nicht die gespeicherte Bauart.
void TstNochmalGewaehlt::gespeicherterWert_data()
{
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("text");   // Text der gezeigten Zeile
    QTest::addColumn<bool>("rot");       // die Zusatzzeile
    const QString kaminofen = QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef");
    const QString einsatzrohr = QStringLiteral(ZEFROL_EXAMPLES_DIR "/einsatzrohr_nlv.zef");

    QTest::newRow("Einfuehrung mit anderem Zeta")
        << kaminofen << QStringList{"Schornstein:Eintritt=41", "Schornstein:EintrittZeta=1"} << "schAllgemeinAction"
        << "cbEintritt" << "Einführung mit Bogen in Strömungsrichtung – gespeichert mit Zeta 1" << true;
    QTest::newRow("Einfuehrung mit ihrem Zeta")
        << kaminofen << QStringList{"Schornstein:Eintritt=41", "Schornstein:EintrittZeta=0.5"} << "schAllgemeinAction"
        << "cbEintritt" << "Einführung mit Bogen in Strömungsrichtung" << false;
    QTest::newRow("Lage 97") << kaminofen << QStringList{"Schornstein:Lage=97"} << "schAllgemeinAction"
                             << "cbLage" << "Lage 97 – nicht vorgesehen" << true;
    QTest::newRow("Lage 97, Abschnitt") << kaminofen << QStringList{"Schornstein:Lage=97"} << "schAbsch1Action"
                                        << "cbBauart" << "Edelstahl doppelwandig, 32 mm Dämmung" << false;
    QTest::newRow("Kontakt 7") << einsatzrohr << QStringList{"Schornstein:Lage=1", "Schornstein:Kontakt=7"}
                               << "schAllgemeinAction"
                               << "cbKontakt" << "Kontakt 7 – nicht vorgesehen" << true;
    QTest::newRow("Hinterlueftung 5") << einsatzrohr << QStringList{"Schornstein:Hinterlueftung=5"}
                                      << "schAllgemeinAction"
                                      << "cbHinterlueftung" << "Hinterlüftung 5 – nicht vorgesehen" << true;
    QTest::newRow("Muendung mit anderem Zeta")
        << kaminofen << QStringList{"Schornstein:MZetaIndex=101", "Schornstein:MZetaWert=0.7", "Schornstein:Aufsatz=1"}
        << "schKopfAction"
        << "cbWider" << "Windkat-Aufsatz – gespeichert mit Zeta 0,7" << true;
    QTest::newRow("ohne Muendung mit Zeta")
        << kaminofen << QStringList{"Schornstein:MZetaIndex=-1", "Schornstein:MZetaWert=0.7"} << "schKopfAction"
        << "cbWider" << "ohne Mündungsform – gespeichert mit Zeta 0,7" << true;
    QTest::newRow("Hosenstueckwinkel 9")
        << QStringLiteral(ZEFROL_TESTDATA_DIR "/alle_abschnitte_gueltig.zef") << QStringList{"Projekt:HosenWinkelIndex=9"}
        << "vsAbsch1Action"
        << "comboBoxHosenWinkel" << "Winkel Nr. 9 – nicht vorgesehen" << true;
    QTest::newRow("Verbindungsstueck als System")
        << kaminofen << QStringList{"VS0:istSystem=1", "VS0:Hersteller=Zefrol Test", "VS0:Typ=Rohr"}
        << "vsAbsch1Action"
        << "cbBauart" << "System aus Herstellerdatenbank" << false;
    QTest::newRow("Anbauwand Form 9") << QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")
                                      << QStringList{"AnbauWand:Form=9"} << "abwAction"
                                      << "cbForm" << "Form 9 – nicht vorgesehen" << true;
    QTest::newRow("Schornsteinabschnitt ohne Bauart")
        << kaminofen
        << QStringList{"SCH0:Bauart=0", "SCH0:istEinzelSchichten=0", "SCH0:istSystem=0", "SCH0:WdW=0.65"}
        << "schAbsch1Action"
        << "cbBauart" << "Bauart fehlt – bitte eine Bauart wählen" << true;
    QTest::newRow("Verbindungsstueck ohne Bauart")
        << kaminofen
        << QStringList{"VS0:Bauart=0", "VS0:istEinzelSchichten=0", "VS0:istSystem=0", "VS0:WdW=0.65"}
        << "vsAbsch1Action"
        << "cbBauart" << "Bauart fehlt – bitte eine Bauart wählen" << true;
}

void TstNochmalGewaehlt::gespeicherterWert()
{
    QFETCH(QString, basis);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, aktion);
    QFETCH(QString, liste);
    QFETCH(QString, text);
    QFETCH(bool, rot);
    const QString pfad = abgewandelt(basis, zeilen);
    QVERIFY(!pfad.isEmpty());
    QString vorher;
    QComboBox *box = listeZeigen(pfad, aktion, liste, &vorher);
    QVERIFY(box);
    Projekt *p = Projekt::instanz();
    QCOMPARE(box->currentText(), text);
    QCOMPARE(Katalogmodell::hatZusatz(box), rot);
    if (rot) {
        QCOMPARE(box->currentIndex(), box->count() - 1);
        QVERIFY(!waehlbar(box, box->currentIndex()));
        QCOMPARE(box->itemData(box->currentIndex(), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // Auch geschlossen rot, der ganze Text (das Feld kuerzt ihn) als Tooltip
        QVERIFY(rotePixel(box) > 20);
        QCOMPARE(box->toolTip(), text);
    } else {
        QCOMPARE(rotePixel(box), 0);
    }
    QVERIFY2(p->alsText() == vorher, qPrintable(textAbweichung(vorher, p->alsText())));
    QVERIFY(!fenster->istGeaendert());
    if (!rot)
        return;

    // Waehlt der Anwender einen Eintrag der Liste, ist das Feld wieder wie
    // die anderen: ohne Rot, ohne den Tooltip der Zusatzzeile
    int andere = -1;
    for (int i = 0; i < box->count() && andere < 0; ++i) {
        const QString t = box->itemText(i);
        if (waehlbar(box, i) && !t.contains(QLatin1String("Datenbank")) && !t.contains(QLatin1String("Einzelschichten")))
            andere = i;
    }
    QVERIFY(andere >= 0);
    Wache wache;
    wache.timer.start();
    box->setCurrentIndex(andere);
    emit box->activated(andere);
    wache.timer.stop();
    QCOMPARE(box->currentText(), box->itemText(andere));
    QCOMPARE(rotePixel(box), 0);
    QVERIFY(box->toolTip() != text);
}

QTEST_MAIN(TstNochmalGewaehlt)
#include "tst_nochmalgewaehlt.moc"
