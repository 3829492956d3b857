// Rundgang: jedes Beispielprojekt, jede Projektdatei der Testdaten und jede
// Datei des Fuzz-Korpus ueber den Oeffnen-Weg des Hauptfensters laden, jede
// Seite der Seitentabelle zeigen, die der Benutzer erreichen kann, und jedes
// der sechs Formulare (Erklaerung, Auftrag, Wartung, Abnahme, Anlage 7,
// Anlage 5) ueber sein Menue oeffnen und schliessen. Schauen aendert nichts:
// nach jeder Seite und jedem Formular sind der Projekttext und die
// Aenderungsmarke wie nach dem Oeffnen, keine Seite zeigt "nan", "inf" oder
// eine Zahl mit mehr als zwoelf Ziffern (der Korpus hat Dateien mit Werten
// wie 1e39 und 1e308), keine zeigt eine negative Laenge, Flaeche oder Hoehe,
// und jeder sichtbare Knopf hat einen Text oder ein Bild. Zuletzt speichert
// das Fenster das Projekt: "zefrol -t" ergibt mit der gespeicherten Datei
// dieselben Zahlen (oder dieselben Fehler) wie mit der geoeffneten. Seiten,
// die spaeter dazukommen, laufen ueber die Seitentabelle von selbst mit.
// Dazu beschaedigte Dateien (ein Abschnitt ohne Marke, mit unlesbaren
// Werten oder ganz fort, vertauschte Schlussmarken, Muell im Luftverbund):
// auch eine Datei, die die Pruefung ablehnt, aendert beim Schauen nichts.
// Ebenso ein neues Projekt (Datei -> Neu): nach allen Seiten und Formularen
// fragt das naechste Neu nicht, ob gespeichert werden soll.
#include <QtTest>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "abgasrechnung/berechnung13384.h"
#include "beschaedigtedateien.h"
#include "dateizeile.h"
#include "formularansehen.h"
#include "gui_umgebung.h"
#include "konsoleimprozess.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/rueckfrage.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "rahmen/seitenfabrik.h"
#include "seitenweg.h"
#include "rahmen/wgtzefrolnavigator.h"
#include "widgets/combospinwgt.h"

class TstSeitenrundgang : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rundgang_data();
    void rundgang();
    void cleanupTestCase();

private:
    TestUmgebung umgebung;
    // Ein Fenster fuer alle Dateien, wie ein Benutzer nacheinander oeffnet
    mwwZefrol *fenster = nullptr;
};

namespace {

// Sichtbare Texte einer Seite, die eine nicht endliche oder ueberlange Zahl
// zeigen. Ein Text der Datei in »...« (die Pruefung der Datei nennt ihn, wie
// er dasteht: "»nan« ist keine gültige Zahl") ist keine gezeigte Zahl.
QStringList nichtEndlicheTexte(QWidget *seite)
{
    static const QRegularExpression muster(
        QStringLiteral("(?<![A-Za-z])([-+]?inf(inity)?|nan)(?![A-Za-z])|\\d{13}"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dateiText(QStringLiteral("»[^«\\n]*«"));
    QStringList texte;
    const auto widgets = seite->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(seite))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            texte << l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            texte << e->text();
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            texte << s->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            texte << c->currentText();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            texte << t->toPlainText();
        else if (auto *pt = qobject_cast<QPlainTextEdit *>(w))
            texte << pt->toPlainText();
        else if (auto *tab = qobject_cast<QTableWidget *>(w)) {
            for (int r = 0; r < tab->rowCount(); ++r)
                for (int k = 0; k < tab->columnCount(); ++k)
                    if (tab->item(r, k))
                        texte << tab->item(r, k)->text();
        } else if (auto *baum = qobject_cast<QTreeWidget *>(w)) {
            for (QTreeWidgetItemIterator it(baum); *it; ++it)
                for (int k = 0; k < baum->columnCount(); ++k)
                    texte << (*it)->text(k);
        }
    }
    QStringList treffer;
    for (const QString &t : qAsConst(texte))
        if (muster.match(QString(t).remove(dateiText)).hasMatch())
            treffer << t.left(120);
    return treffer;
}

// Zahlenfelder in m, cm, mm, m², cm² oder mm², die einen negativen Wert
// zeigen, obwohl das Feld keinen zulaesst (eine Hoehe, die fallen kann, hat
// ein negatives min)
QStringList negativeMasse(QWidget *seite)
{
    static const QStringList einheiten = {QStringLiteral("m"),   QStringLiteral("cm"),  QStringLiteral("mm"),
                                          QStringLiteral("m²"), QStringLiteral("cm²"), QStringLiteral("mm²")};
    QStringList treffer;
    const auto felder = seite->findChildren<combospinWgt *>();
    for (combospinWgt *f : felder) {
        // Ein rot markierter Wert ist die abgewiesene Eingabe (aus der Datei), kein Ergebnis
        if (!f->isVisibleTo(seite) || !einheiten.contains(f->einheit()) || f->min() < 0.0 || f->istMarkiert())
            continue;
        if (f->textFeld()->text().trimmed().startsWith(QLatin1Char('-')))
            treffer << f->objectName() + QStringLiteral(" = ") + f->textFeld()->text();
    }
    return treffer;
}

// Was "zefrol -t" mit der Datei ausgibt (Exit-Code und Zeilen), im Prozess
// und mit einem eigenen Projekt: das Projekt des Fensters bleibt.
QString konsole(const QString &pfad)
{
    int code = -1;
    const QString ausgabe = konsoleImProzess(pfad, &code);
    return QStringLiteral("Exit %1\n%2").arg(code).arg(ausgabe);
}

} // namespace

void TstSeitenrundgang::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    fenster = new mwwZefrol(nullptr);
    fenster->show();
}

void TstSeitenrundgang::cleanupTestCase()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    QVERIFY(fenster->close());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    delete fenster;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstSeitenrundgang::rundgang_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("mitFormularen");
    // ohne Pfad: Datei -> Neu
    QTest::newRow("neues Projekt") << QString() << true;
    // Die Formulare (je Datei sechs Dialoge, der teuerste Teil) bei den
    // Beispielen und Testdaten; die Dateien des Korpus zeigen die Seiten.
    for (const QString &ordnerPfad : {QStringLiteral(ZEFROL_EXAMPLES_DIR), QStringLiteral(ZEFROL_TESTDATA_DIR),
                                      QStringLiteral(ZEFROL_TESTDATA_DIR "/../fuzz/korpus")}) {
        const QDir ordner(ordnerPfad);
        const bool korpus = ordner.dirName() == QLatin1String("korpus");
        const QStringList muster = korpus ? QStringList() : QStringList{QStringLiteral("*.zef")};
        for (const QString &name : ordner.entryList(muster, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(ordner.dirName() + QLatin1Char('/') + name)) << ordner.filePath(name) << !korpus;
    }

    // Beschaedigte Dateien: eine Kopfdaemmung, deren Laenge und Temperatur
    // die Rechnung setzt (mit kaputter Umgebung rechnet sie nicht), die
    // Luft-Abgas-Systeme mit waagerechter Zuluftleitung, ein Warmluftofen
    // mit allem und Muell im Luftverbund
    const QString daten = QStringLiteral(ZEFROL_TESTDATA_DIR "/");
    const QString beispiele = QStringLiteral(ZEFROL_EXAMPLES_DIR "/");
    auto zeile = [this](const QString &name, const QString &basis, const QString &text, bool formulare = true,
                        const QString &ordner = QStringLiteral("beschaedigt/")) {
        const QString pfad = umgebung.pfad(ordner + name + QStringLiteral(".zef"));
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QVERIFY(text != basis);
        QVERIFY(schreibeTextDatei(pfad, text));
        QTest::newRow(qPrintable(ordner + name)) << pfad << formulare;
    };
    bool ok = false;
    const QString kopf = leseTextDatei(daten + QStringLiteral("ref_kopfdaemmung.zef"), &ok);
    QVERIFY(ok);
    for (const char *art : abschnittSchaeden)
        zeile(QStringLiteral("kopfdaemmung Umgebung ") + QLatin1String(art), kopf,
              abschnittBeschaedigt(kopf, QStringLiteral("Umgebung"), QLatin1String(art)));
    for (const char *datei : {"ref_las_nebenliegend.zef", "ref_las_konzentrisch_senkrecht.zef"}) {
        const QString las = leseTextDatei(daten + QLatin1String(datei), &ok);
        QVERIFY(ok);
        const QString name = QLatin1String(datei).mid(4).chopped(4);
        zeile(name + QStringLiteral(" ZLGlobal Luftverbund vertauscht"), las,
              schlussmarkenVertauscht(las, QStringLiteral("ZLGlobal"), QStringLiteral("Luftverbund")));
        zeile(name + QStringLiteral(" Luftleitung fehlt"), las,
              abschnittBeschaedigt(las, QStringLiteral("Luftleitung"), QStringLiteral("fehlt")));
    }
    // Ein Einsatzrohr, nicht in allen Abschnitten gleich, der erste nicht
    // saniert und der zweite nie ausgefuellt: die Seite zeigt den zweiten,
    // wie er ist (ohne Weiten), und fuellt ihn nicht beim Zeigen
    QString rohr = leseTextDatei(beispiele + QStringLiteral("einsatzrohr_nlv.zef"), &ok);
    QVERIFY(ok);
    const QString rohrVorher = rohr;
    QVERIFY(dateizeileSetzen(rohr, QStringLiteral("SchEinsatzrohr"), QStringLiteral("alleGleich"), QStringLiteral("0")));
    QVERIFY(dateizeileSetzen(rohr, QStringLiteral("SCHER0"), QStringLiteral("nichtSanieren"), QStringLiteral("1")));
    zeile(QStringLiteral("einsatzrohr Abschnitt 2 nie ausgefuellt"), rohrVorher, rohr, false, QStringLiteral("zustand/"));

    const QString warmluft = leseTextDatei(beispiele + QStringLiteral("warmluftofen_alles.zef"), &ok);
    QVERIFY(ok);
    // (nur die Seiten; die Formulare zeigen schon die Dateien davor)
    for (const char *art : beschaedigteArten)
        zeile(QStringLiteral("warmluftofen ") + QLatin1String(art), warmluft,
              dateiText(warmluft, QLatin1String(art), 2000), false);
}

void TstSeitenrundgang::rundgang()
{
    QFETCH(QString, pfad);
    QFETCH(bool, mitFormularen);
    const bool neu = pfad.isEmpty();
    const QString zahlenVorher = neu ? QString() : konsole(pfad);
    GuiMeldungen::liste().clear();
    if (neu) {
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        fenster->fileNew();
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    } else if (!fenster->oeffneProjekt(pfad)) {
        // Keine Projektdatei (aus dem Korpus): eine Meldung, nichts
        // geoeffnet; mehr gibt es fuer sie nicht zu pruefen
        QVERIFY(!GuiMeldungen::liste().isEmpty());
        return;
    }
    Projekt *p = Projekt::instanz();
    const QString vorher = p->alsText();
    const int typ = p->typ;
    QVERIFY(!fenster->istGeaendert());

    int gezeigt = 0;
    QStringList andereArt;
    for (const auto &z : fenster->seitenTabelle()) {
        if (!SeitenFabrik::gibtEs(z.klasse))
            continue;
        // Die Seiten einer anderen Waermeerzeuger-Art waehlen diese Art:
        // das ist eine Eingabe, kein Schauen (am Ende gezeigt).
        if (z.typ >= 0 && z.typ != typ) {
            andereArt << z.klasse;
            continue;
        }
        if (!z.aktion->isVisible() || !z.aktion->isEnabled())
            continue;   // fuer dieses Projekt nicht erreichbar
        z.aktion->setChecked(true);
        if (!z.aktion->isChecked())
            continue;
        QWidget *seite = fenster->seite(z.klasse);
        QVERIFY2(seite, qPrintable(z.klasse));
        QCOMPARE(fenster->ui.mainStack->currentWidget(), seite);
        const QString nachher = p->alsText();
        QVERIFY2(nachher == vorher, qPrintable(z.aktion->objectName() + QStringLiteral(" aendert das Projekt: ")
                                                + textAbweichung(vorher, nachher)));
        QVERIFY2(!fenster->istGeaendert(), qPrintable(z.aktion->objectName()));
        const QStringList nichtEndlich = nichtEndlicheTexte(seite);
        QVERIFY2(nichtEndlich.isEmpty(),
                 qPrintable(z.aktion->objectName() + QStringLiteral(": ") + nichtEndlich.join(QStringLiteral(" | "))));
        const QStringList negativ = negativeMasse(seite);
        QVERIFY2(negativ.isEmpty(),
                 qPrintable(z.aktion->objectName() + QStringLiteral(": ") + negativ.join(QStringLiteral(" | "))));
        // Jeder sichtbare Knopf des Fensters hat einen Text oder ein Bild
        const QStringList ohneGesicht = knoepfeOhneGesicht(fenster);
        QVERIFY2(ohneGesicht.isEmpty(), qPrintable(z.aktion->objectName() + QStringLiteral(": Knoepfe ohne Text und Bild: ")
                                                   + ohneGesicht.join(QStringLiteral(", "))));
        ++gezeigt;
    }
    for (int k : {0, 1, 3, 4, 5, 6}) {
        const int st = fenster->navigator()->knopf(k)->status;
        QVERIFY(st >= -1 && st <= 1);
    }
    fenster->navigator()->updateBild();
    QCOMPARE(p->alsText(), vorher);

    // Die Formulare: ansehen und schliessen
    for (const FormularZeile &f : formulare) {
        if (!mitFormularen)
            break;
        auto *a = fenster->findChild<QAction *>(QLatin1String(f.aktion));
        QVERIFY2(a, f.aktion);
        if (!a->isEnabled())
            continue;
        QString hinweis;
        QCOMPARE(formularAnsehen(a, &hinweis), QLatin1String(f.dialog));
        // Werte nur fuer Formulare, die die Pruefung nicht gelten laesst:
        // das Formular nennt jeden (die Rechnung sperren sie nicht)
        for (const QString &m : p->formularMeldungen(QLatin1String(f.abschnitt)))
            QVERIFY2(hinweis.contains(m), qPrintable(QLatin1String(f.aktion) + QStringLiteral(" nennt nicht: ") + m));
        const QString nachher = p->alsText();
        QVERIFY2(nachher == vorher,
                 qPrintable(QLatin1String(f.aktion) + QStringLiteral(" aendert das Projekt: ") + textAbweichung(vorher, nachher)));
        QVERIFY2(!fenster->istGeaendert(), f.aktion);
    }

    if (neu) {
        // Ein neues Projekt, nur angesehen: Neu und Oeffnen fragen nicht
        int fragen = 0;
        Rueckfrage::setzeFrageBeantworter([&fragen](const Rueckfrage::Frage &) { return ++fragen, 0; });
        fenster->fileNew();
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
        QCOMPARE(fragen, 0);
        QCOMPARE(p->alsText(), vorher);
        return;
    }

    // Speichern im Fenster: "zefrol -t" rechnet die gespeicherte Datei wie
    // die geoeffnete. Fiele dabei etwas weg, was das Lesen in der Datei fand
    // (ein Abschnitt zweimal, ohne Schlussmarke), fragt es vorher; gespeichert
    // urteilen Fenster und Konsole dann gleich ueber die neue Datei. Eine
    // Datei ohne Befund fragt nur vor dem, was das Speichern nicht schriebe
    // (ein Abschnitt, den das Programm nicht kennt, die Bloecke der anderen
    // Oefen): gerechnet wird dann wie vorher.
    const QString gespeichert = umgebung.pfad(QStringLiteral("rundgang.zef"));
    QFile::remove(gespeichert);
    global->projektDatei = gespeichert;
    int fragen = 0;
    const bool unbekannt = speicherFrage(*p, fenster->gespeicherterStand()).anlass != Speicherfrage::Keiner;
    Rueckfrage::setzeFrageBeantworter([&fragen](const Rueckfrage::Frage &) { return ++fragen, 0; });
    QVERIFY(fenster->speichern());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    if (fragen == 0 || zahlenVorher.startsWith(QLatin1String("Exit 0"))) {
        QCOMPARE(fragen, unbekannt && zahlenVorher.startsWith(QLatin1String("Exit 0")) ? 1 : 0);
        QCOMPARE(konsole(gespeichert), zahlenVorher);
    } else {
        QCOMPARE(fragen, 1);
        QVERIFY2(zahlenVorher.startsWith(QLatin1String("Exit 4")), qPrintable(zahlenVorher));
        const QString danach = konsole(gespeichert);
        const bool rechnet = berechnung13384.berechnen(0) && p->fehlerListe.isEmpty();
        QCOMPARE(danach.startsWith(QLatin1String("Exit 0")), rechnet);
        if (rechnet) {
            const Schornstein &s = p->schornstein;
            QString zahlen = QStringLiteral("Exit 0\n");
            for (double x : {s.PZMinusPZe, s.PZMinusPB, s.TiobMinusTg})
                zahlen += QString::number(x, 'f', 2) + QLatin1Char('\n');
            if (s.tirbPruefen || s.mintiPruefen)
                zahlen += QString::number(s.TirbMinusTg, 'f', 2) + QLatin1Char('\n');
            QCOMPARE(danach, zahlen);
        }
    }

    // Seiten der anderen Arten: nur zeigen (sie setzen die Art)
    for (const auto &z : fenster->seitenTabelle()) {
        if (!andereArt.contains(z.klasse) || !z.aktion->isVisible() || !z.aktion->isEnabled())
            continue;
        z.aktion->setChecked(true);
        if (z.aktion->isChecked())
            QCOMPARE(fenster->ui.mainStack->currentWidget(), fenster->seite(z.klasse));
    }
    qInfo("%d Seiten gezeigt", gezeigt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TstSeitenrundgang)
#include "tst_seitenrundgang.moc"
