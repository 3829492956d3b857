// Formulare der Bauaufsicht (Anlage 7 und Anlage 5): gefuellt aus den
// Beispielen, Speicherregel und geteilter Abschnitt "<TAFData>", Rundreise
// mit feindlichen Texten durch die Projektdatei, Vorlagen, PDF, Vorschau,
// E-Mail mit Kurzausdruck, Hinweise im Editor, Dialoge und Menue.
#include <QtTest>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrintDialog>

#include "abgasrechnung/berechnung13384.h"
#include "ausdruck/ausdruck.h"
#include "ausdruck/formulardaten.h"
#include "ausdruck/protokollvorlage.h"
#include "ausdruck/seitenlayout.h"
#include "ausdruck/mail.h"
#include "ausdruck/nachweise.h"
#include "ausgabe/textedit.h"
#include "formulare/formulardruck.h"
#include "widgets/ganzzahlspinbox.h"
#include "formulare/wgtanlage5.h"
#include "formulare/wgttaf.h"
#include "abgeleiteteprojekte.h"
#include "ausdruckregeln.h"
#include "gui_umgebung.h"
#include "pdftext.h"
#include "kern/hilfsfunktione.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "protokolle/dlgabnahme.h"
#include "protokolle/dlgwartung.h"
#include "protokolle/wgtauftrag.h"
#include "protokolle/protokollausgabe.h"
#include "protokolle/wgtkonferkl.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "ofenrechnung/basezug.h"
#include "widgets/combospinwgt.h"
#include "widgets/hilfeaufruf.h"

#include <functional>
#include <memory>

namespace {

QString beispiel(const QString &name)
{
    return QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + name;
}

// Was der Leser des Ausdrucks sieht
QString gedruckterText(const QString &html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

// Hoehe der Abgasanlage aus den Abschnitten des Projekts (m)
double abschnittsHoehe(const Projekt &p)
{
    double h = 0;
    for (int i = 0; i < p.anzSchAbsch; ++i)
        h += p.schAbschnitte.at(i).Hoehe;
    if (p.schornstein.Bauart == 1)
        h += p.schEinsatzrohr.LaengeUeber + p.schEinsatzrohr.LaengeUnter;
    return h;
}

// Handelt im naechsten modalen Fenster, sobald es offen ist.
void imModalenFenster(std::function<void(QWidget *)> tun)
{
    QTimer::singleShot(0, [tun]() {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            imModalenFenster(tun);
            return;
        }
        tun(w);
    });
}

} // namespace

class TstFormulare : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void anlage7AusBeispiel_data();
    void anlage7AusBeispiel();
    void anlage5AusBeispiel_data();
    void anlage5AusBeispiel();
    void trockenUndFeuchtGedruckt();
    void speicherregelAnlage7();
    void speicherregelAnlage5();
    void formulareTeilenDenAbschnitt();
    void rundreiseMitFeindlichenTexten();
    void bauherrZeilen();
    void vorlageMaskiertUndFuellt();
    void anlage5Gruppen();
    void formularLayout();
    void seitenZahl_data();
    void seitenZahl();
    void seitenBereich();
    void pdfExport();
    void vorschauUndRaender();
    void eMailMitKurzausdruck();
    void hinweiseImEditor();
    void returnWieTab();
    void herstellungskostenGetippt_data();
    void herstellungskostenGetippt();
    void anlage5DialogSoBreitWieDasFormular();
    void dialogeUndMenue();
    void luftversorgungInAllenDokumenten_data();
    void luftversorgungInAllenDokumenten();
    void anlage5AbschnitteStimmen_data();
    void anlage5AbschnitteStimmen();
    void anlage7AufZweiSeiten_data();
    void anlage7AufZweiSeiten();
    void regelnDerFormulare_data();
    void regelnDerFormulare();
    void nichtGerechnetInDenFormularen();
    void einheitenImPdf_data();
    void einheitenImPdf();
    void bauteileUndLeereZellen_data();
    void bauteileUndLeereZellen();
    void abgasstutzenUndUngerechneterOfen_data();
    void abgasstutzenUndUngerechneterOfen();
    void eineRechnungJeDokument_data();
    void eineRechnungJeDokument();
    void zeilenWieDasProjekt_data();
    void zeilenWieDasProjekt();
    void wandOhneNeueRechnung();

private:
    // Ein Beispiel mit ersetzten Zeilen ("alt|neu", je eine ganze Zeile
    // der Datei) als Datei der Testumgebung; leer, wenn eine Zeile fehlt
    QString abgeleitet(const QString &quelle, const QStringList &ersetzt, const QString &name);
    // Anlage 7 des offenen Projekts, wie gedruckt: die gelesenen Zeilen und
    // die Verstoesse gegen die Regeln der Ausdrucke
    static QStringList anlage7Zeilen(QStringList *fehler);
    std::unique_ptr<TestUmgebung> umgebung;
};

void TstFormulare::initTestCase()
{
    umgebung.reset(new TestUmgebung);
    guiGlobalAnlegen(*umgebung);
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung->pfad("ausgabe");
    global->RDBDir = global->WDBDir = QStringLiteral(ZEFROL_DB_DIR);
    QDir().mkpath(global->WAusdruckDir);
    Mail::setzeAblageOrdner(umgebung->pfad("ablage"));
    // kein Mailprogramm: die Anhaenge werden abgelegt. pdftotext wird vorher
    // gesucht, sonst fiele die Pruefung der PDF-Texte still weg.
    PdfText::programm();
    QDir().mkpath(umgebung->pfad("bin"));
    qputenv("PATH", QFile::encodeName(umgebung->pfad("bin")));
}

void TstFormulare::init()
{
    Projekt::instanz()->zuruecksetzen();
    global->projektDatei.clear();
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    GuiMeldungen::liste().clear();
}

void TstFormulare::anlage7AusBeispiel_data()
{
    QTest::addColumn<QString>("datei");
    for (const char *b : {"kaminofen_edelstahl.zef", "einsatzrohr_nlv.zef", "gasgeraet_las.zef", "offener_kamin.zef",
                          "kachelofen_mauerwerk.zef", "warmluftofen_alles.zef"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

// Die Felder zeigen die Werte des Projekts, und der Ausdruck traegt sie
// mit ihren Beschriftungen, ohne einen uebrigen Platzhalter.
void TstFormulare::anlage7AusBeispiel()
{
    QFETCH(QString, datei);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel(datei)));
    berechnung13384.berechnen(0);
    wgtTAF f;
    f.ladeWerte();

    const double hoehe = abschnittsHoehe(*p);
    QCOMPARE(f.csbWirksameHoehe->wert(), hoehe);
    QCOMPARE(f.csbFst1QN->wert(), p->feuerstaette.QN);
    QCOMPARE(f.leBauherr1->text(), p->Bauherr);
    QCOMPARE(f.leBaugrund3->text(), p->Strasse);
    const Leitung &s = p->schornstein.Bauart == 1 ? p->erAbschnitteRechnung.first() : p->schAbschnitte.first();
    if (s.Form == 0)
        QCOMPARE(f.csbLichteWeite->wert(), 100.0 * s.Seite1);
    else
        QCOMPARE(f.csbLichteWeite1->wert(), 100.0 * s.Seite1);

    f.speichereWerte();
    const QString html = f.ersetzePlatzhalter();
    QVERIFY(!html.isEmpty());
    QVERIFY2(!html.contains(QStringLiteral("%%")), qPrintable(html.mid(html.indexOf("%%") - 40, 80)));
    const QString text = gedruckterText(html);
    QVERIFY(text.contains(QStringLiteral("Technische Angaben über Feuerungsanlagen")));
    QVERIFY(text.contains(p->Bauherr));
    QVERIFY(text.contains(QStringLiteral("Straße, Haus-Nr.\n") + p->Strasse));
    QVERIFY(text.contains(QStringLiteral("Wirksame Höhe (Höhe über dem Anschluss der obersten Feuerstätte)\n")
                          + zahlTextKomma(hoehe, 2, 0) + QStringLiteral(" m")));
    if (p->feuerstaette.QN > 0)
        QVERIFY(text.contains(QStringLiteral("\n") + zahlTextKomma(p->feuerstaette.QN, 1, 0) + QStringLiteral("\n")));
    if (s.Form == 0 && s.Seite1 > 0)
        QVERIFY(text.contains(QStringLiteral("Ø ") + zahlTextKomma(100.0 * s.Seite1, 1, 0) + QStringLiteral(" cm")));
}

void TstFormulare::anlage5AusBeispiel_data()
{
    anlage7AusBeispiel_data();
}

void TstFormulare::anlage5AusBeispiel()
{
    QFETCH(QString, datei);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel(datei)));
    berechnung13384.berechnen(0);
    const QString vorher = p->tafDaten;
    wgtAnlage5 f;
    f.uebernehmeProjektdaten();
    // Fuellen schreibt nichts in den Abschnitt
    QCOMPARE(p->tafDaten, vorher);

    const double hoehe = abschnittsHoehe(*p);
    QCOMPARE(f.csbWirksameHoehe->wert(), hoehe);
    QCOMPARE(f.csbFst1QN->wert(), p->feuerstaette.QN);
    QCOMPARE(f.csbGesamtQN->wert(), p->feuerstaette.QN);
    QCOMPARE(f.leBauherr1->text(), p->Bauherr);
    QCOMPARE(f.leBaugrund1->text(), p->PLZOrt);
    QVERIFY(f.CheckBemessungDIN->isChecked());
    QCOMPARE(f.leWDWGruppe->text(), f.projektWerte.value("WDWGruppe").toString());
    QVERIFY(f.leWDWGruppe->text().startsWith(QStringLiteral("TR")));

    f.speichereWerte();
    const QString html = f.erzeugeHtml();
    QVERIFY(!html.isEmpty());
    QVERIFY2(!html.contains(QStringLiteral("%%")), qPrintable(html.mid(html.indexOf("%%") - 40, 80)));
    const QString text = gedruckterText(html);
    QVERIFY(text.contains(QStringLiteral("Vordruck für Feuerungsanlagen")));
    QVERIFY(text.contains(QStringLiteral("Name der Bauherrin/des Bauherrn\n") + p->Bauherr));
    QVERIFY(text.contains(QStringLiteral("Baugrundstück in der Gemeinde: ") + p->PLZOrt));
    QVERIFY(text.contains(QStringLiteral("Wirksame Höhe\n") + zahlTextKomma(hoehe, 2, 0) + QStringLiteral(" m")));
    if (p->feuerstaette.QN > 0)
        QVERIFY(text.contains(QStringLiteral("Gesamtnennwärmeleistung ") + zahlTextKomma(p->feuerstaette.QN, 1, 0)
                              + QStringLiteral(" kW")));
    // Abschnitt 5: jede Richtungsaenderung mit ihrer Anzahl, auch eine
    // einzelne ("1 x Bogen 90°"), oder "keine"
    if (p->anzVSAbsch > 0) {
        const int i = text.indexOf(QStringLiteral("Richtungsänderungen\n"));
        QVERIFY(i >= 0);
        const QString wert = text.mid(i).section(QLatin1Char('\n'), 1, 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^(keine|\\d+ x [^;]+(; \\d+ x [^;]+)*)$")).match(wert).hasMatch(),
                 qPrintable(wert));
        QCOMPARE(wert == QLatin1String("keine"), p->vsAbschnitte.first().einzelWiderstaende.eintraege().isEmpty());
    }
}

// FUWahl gesetzt: Nassbetrieb, feuchteunempfindlich. Bildschirm und
// Ausdruck kreuzen in beiden Formularen "feucht" an.
void TstFormulare::trockenUndFeuchtGedruckt()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("gasgeraet_las.zef")));
    QVERIFY(p->schornstein.FUWahl);
    const QString an = QStringLiteral("\u2612");
    const QString aus = QStringLiteral("\u2610");
    {
        wgtTAF f;
        f.ladeWerte();
        QVERIFY(f.checkBoxFU->isChecked());   // "Feuchteunempfindlich"
        QVERIFY(!f.checkBoxFE->isChecked());
        f.speichereWerte();
        const QString text = gedruckterText(f.ersetzePlatzhalter());
        QVERIFY(text.contains(an + QStringLiteral(" feuchteunempfindlich (Nassbetrieb)")));
        QVERIFY(text.contains(aus + QStringLiteral(" feuchteempfindlich (Trockenbetrieb)")));
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        QVERIFY(f.checkBoxFU->isChecked());   // "Betriebsweise feucht"
        f.speichereWerte();
        const QString text = gedruckterText(f.erzeugeHtml());
        QVERIFY(text.contains(an + QStringLiteral(" Betriebsweise feucht")));
        QVERIFY(text.contains(aus + QStringLiteral(" Betriebsweise trocken")));
    }
}

// Anlage 7 speichert nur, was keinen Projektwert hat oder von ihm abweicht.
void TstFormulare::speicherregelAnlage7()
{
    Projekt *p = Projekt::instanz();
    p->Strasse = QStringLiteral("Lindenstraße 12");
    p->schAbschnitte[0].Hoehe = 8.0;
    {
        wgtTAF f;
        f.ladeWerte();
        f.speichereWerte();
    }
    // 31 Schluessel ohne Projektwert, je eine Zeile (ohne Feuerstaette auch
    // Brennstoff und Geblaese)
    QCOMPARE(p->tafDaten.count(QLatin1Char('\n')), 31);
    for (const char *z : {"CheckAls1=false\n", "Flur=\n", "Fst2QN=0\n", "SonstigeAngaben=\n"})
        QVERIFY2(p->tafDaten.contains(QLatin1String(z)), z);
    QVERIFY(!p->tafDaten.contains(QStringLiteral("Strasse=")));

    {
        wgtTAF f;
        f.ladeWerte();
        f.leBaugrund3->setText(QStringLiteral("Am Bach 3"));
        f.csbWirksameHoehe->setWert(6.5);
        f.plainTextEditBauvorhaben->setPlainText(QStringLiteral("Kaminofen\nmit Edelstahlschornstein"));
        f.speichereWerte();
    }
    QVERIFY(p->tafDaten.contains(QStringLiteral("Strasse=Am Bach 3\n")));
    QVERIFY(p->tafDaten.contains(QStringLiteral("WirksameHoehe=6.5\n")));
    QVERIFY(p->tafDaten.contains(QStringLiteral("Beschreibung=Kaminofen<br>mit Edelstahlschornstein\n")));

    // der gespeicherte Wert geht vor, auch wenn das Projekt sich aendert
    p->schAbschnitte[0].Hoehe = 9.0;
    p->tafDaten.replace(QStringLiteral("WirksameHoehe=6.5"), QStringLiteral("WirksameHoehe=6,5"));
    {
        wgtTAF f;
        f.ladeWerte();
        QCOMPARE(f.csbWirksameHoehe->wert(), 6.5);
        QCOMPARE(f.plainTextEditBauvorhaben->toPlainText(), QStringLiteral("Kaminofen\nmit Edelstahlschornstein"));
        // zurueck auf den Projektwert: die Zeile verschwindet
        f.leBaugrund3->setText(p->Strasse);
        f.csbWirksameHoehe->setWert(9.0);
        f.speichereWerte();
    }
    QVERIFY(!p->tafDaten.contains(QStringLiteral("Strasse=")));
    QVERIFY(!p->tafDaten.contains(QStringLiteral("WirksameHoehe=")));
}

void TstFormulare::speicherregelAnlage5()
{
    Projekt *p = Projekt::instanz();
    p->Strasse = QStringLiteral("Lindenstraße 12");
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.speichereWerte();
    }
    // nichts geaendert: keine Zeile
    QCOMPARE(p->tafDaten, QString());
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.CheckAls1->setChecked(true);
        f.leBaugrund3->setText(QStringLiteral("  Am Bach 3 "));
        f.lineEditBSVName->setText(QStringLiteral("Bezirksschornsteinfeger Kern"));
        f.lineEditBSVAnschrift->setText(QStringLiteral("Rußweg 1"));
        f.csbFst2QN->setWert(12.5);
        f.speichereWerte();
    }
    QCOMPARE(p->tafDaten, QStringLiteral("BSVAnschrift=Rußweg 1\nBSVName=Bezirksschornsteinfeger Kern\n"
                                         "CheckAls1=true\nFst2QN=12.5\nStrasse=Am Bach 3\n"));
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        QVERIFY(f.CheckAls1->isChecked());
        f.CheckAls1->setChecked(false);
        f.csbFst2QN->clear();
        f.speichereWerte();
    }
    // einmal gespeichert, ohne Projektwert: immer geschrieben
    QVERIFY(p->tafDaten.contains(QStringLiteral("CheckAls1=false\n")));
    QVERIFY(p->tafDaten.contains(QStringLiteral("Fst2QN=0\n")));
}

// Beide Formulare teilen den Abschnitt: keines loescht die Zeilen des
// anderen, und ein gemeinsamer Schluessel erscheint im anderen Formular.
void TstFormulare::formulareTeilenDenAbschnitt()
{
    Projekt *p = Projekt::instanz();
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.leBaugrund21->setText(QStringLiteral("Zähringen"));
        f.rbWeichdachNein->setChecked(true);
        f.speichereWerte();
    }
    {
        wgtTAF f;
        f.ladeWerte();
        f.leInnenschaleZulassung->setText(QStringLiteral("Z-7.1-3400"));
        f.leBaugrund3->setText(QStringLiteral("Am Bach 3"));
        f.speichereWerte();
    }
    QVERIFY(p->tafDaten.contains(QStringLiteral("Gemarkung=Zähringen\n")));
    QVERIFY(p->tafDaten.contains(QStringLiteral("WeichdachNein=true\n")));
    QVERIFY(p->tafDaten.contains(QStringLiteral("InnenschaleZulassung=Z-7.1-3400\n")));
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        QCOMPARE(f.leBaugrund3->text(), QStringLiteral("Am Bach 3"));
        QCOMPARE(f.leBaugrund21->text(), QStringLiteral("Zähringen"));
        f.speichereWerte();
    }
    QVERIFY(p->tafDaten.contains(QStringLiteral("InnenschaleZulassung=Z-7.1-3400\n")));
    // nach Schluesseln geordnet, jede Zeile einmal
    const QStringList zeilen = p->tafDaten.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList sortiert = zeilen;
    std::sort(sortiert.begin(), sortiert.end());
    QCOMPARE(zeilen, sortiert);
}

// Was ein Anwender eintippen oder einfuegen kann, uebersteht Speichern und
// Oeffnen: die Datei ist danach dieselbe, kein Text schliesst den Abschnitt.
void TstFormulare::rundreiseMitFeindlichenTexten()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kaminofen_edelstahl.zef")));
    const QString zeile = QStringLiteral("Am Bach 3\n</TAFData>\n<KonfErkl>\r\nBauherr1=X");
    const QString mehrzeilig = QStringLiteral("</tafdata>\n<TAFData>\nk=v=w &lt; <br> <b>fett</b> € äöüß");
    {
        wgtTAF f;
        f.ladeWerte();
        f.leBaugrund2->setText(zeile);
        f.leFst2Hersteller->setText(QStringLiteral("</TAFData>"));
        f.plainTextSonstigeAngaben->setPlainText(mehrzeilig);
        f.speichereWerte();
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.leBaugrund23->setText(QStringLiteral("<TAFData>"));
        f.leSonstiges->setText(QStringLiteral("=</BImsSchV>="));
        f.speichereWerte();
    }
    const QString a = umgebung->pfad("feindlich_a.zef");
    const QString b = umgebung->pfad("feindlich_b.zef");
    QVERIFY(p->speichern(a));
    const QString konfErkl = p->konfErkl.schreiben();
    QVERIFY(p->oeffnen(a));
    QVERIFY(p->speichern(b));
    QFile fa(a), fb(b);
    QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    QCOMPARE(fb.readAll(), fa.readAll());
    QCOMPARE(p->konfErkl.schreiben(), konfErkl);

    // die Formulare zeigen die Texte wieder (Zeilenumbrueche einzeiliger
    // Felder als Leerzeichen) und speichern denselben Abschnitt
    const QString abschnitt = p->tafDaten;
    {
        wgtTAF f;
        f.ladeWerte();
        QCOMPARE(f.leBaugrund2->text(), QStringLiteral("Am Bach 3 </TAFData> <KonfErkl> Bauherr1=X"));
        QCOMPARE(f.leFst2Hersteller->text(), QStringLiteral("</TAFData>"));
        // "<br>" ist in mehrzeiligen Feldern ein Umbruch
        QCOMPARE(f.plainTextSonstigeAngaben->toPlainText(),
                 QStringLiteral("</tafdata>\n<TAFData>\nk=v=w &lt; \n <b>fett</b> € äöüß"));
        f.speichereWerte();
        // gedruckt wird der Text, keine Auszeichnung
        // (der Leerraum am Zeilenanfang faellt wie in HTML weg)
        QVERIFY(gedruckterText(f.ersetzePlatzhalter()).contains(QStringLiteral("k=v=w &lt; \n<b>fett</b> € äöüß")));
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        QCOMPARE(f.leBaugrund23->text(), QStringLiteral("<TAFData>"));
        QCOMPARE(f.leSonstiges->text(), QStringLiteral("=</BImsSchV>="));
        f.speichereWerte();
    }
    QString ohneMarken = abschnitt;
    ohneMarken.remove(QStringLiteral("<TAFData>\n")).remove(QStringLiteral("</TAFData>"));
    QCOMPARE(p->tafDaten, ohneMarken);
}

// Die Bauherrzeilen: gesperrt aus dem Projekt, frei nach einem Klick auf die
// Beschriftung; frei Eingegebenes geht in den Protokolldatensatz.
void TstFormulare::bauherrZeilen()
{
    Projekt *p = Projekt::instanz();
    p->Bauherr = QStringLiteral("Familie Huber");
    p->Email = QStringLiteral("huber@example.org");
    wgtTAF f;
    f.ladeWerte();
    QVERIFY(!f.leBauherr1->isEnabled());
    QCOMPARE(f.leBauherr1->text(), QStringLiteral("Familie Huber"));
    QCOMPARE(f.leBauherr3->text(), QStringLiteral("huber@example.org"));
    QTest::mouseClick(f.labelBauherr, Qt::LeftButton);
    QVERIFY(p->konfErkl.BauherrFreieEingabe);
    QVERIFY(f.leBauherr1->isEnabled());
    QCOMPARE(f.leBauherr1->text(), QStringLiteral("Familie Huber"));
    f.leBauherr1->setText(QStringLiteral("Hausverwaltung Kern"));
    f.leBauherr3->setText(QStringLiteral("kern@example.org"));
    f.leBauherr4->setText(QStringLiteral("Tel.: 0761 2"));
    f.speichereWerte();
    QCOMPARE(p->konfErkl.Bauherr1, QStringLiteral("Hausverwaltung Kern"));
    QCOMPARE(p->konfErkl.Bauherr3, QStringLiteral("Tel.: 0761 2"));
    QCOMPARE(p->Email, QStringLiteral("kern@example.org"));
    QTest::mouseClick(f.labelBauherr, Qt::LeftButton);
    QVERIFY(!p->konfErkl.BauherrFreieEingabe);
    QVERIFY(!f.leBauherr1->isEnabled());
    QCOMPARE(f.leBauherr1->text(), QStringLiteral("Familie Huber"));
}

// Die Vorlage: Kaestchen aus CodeSelected, Zahlen mit Komma, Texte einmal
// maskiert, "Sonstige Angaben" mit drei Zeilen, Datum, fehlende Vorlage.
void TstFormulare::vorlageMaskiertUndFuellt()
{
    const QString ordner = umgebung->pfad("vorlagen");
    QDir().mkpath(ordner);
    global->RAusdruckVorlagenDir = ordner;
    {
        QFile v(ordner + "/Anlage7BW.xml");
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("<!--<CodeSelected>[x]</CodeSelected><CodeUnselected>[ ]</CodeUnselected>-->"
                "%%CheckChecked%%|%%CheckAls2%%|%%CheckAls1%%|%%Flur%%|%%InnenschaleDicke%%|%%LichteWeite1%%|"
                "%%SonstigeAngaben%%|%%Datum%%|%%Bemerkungen%%|%%flur%%|%%Strasse%%|%%Strasse%%");
    }
    wgtTAF f;
    f.ladeWerte();
    f.CheckAls2->setChecked(true);
    f.leBaugrund2->setText(QStringLiteral("<b>Flur & 3</b>"));
    f.leBaugrund3->setText(QStringLiteral("%%Datum%%"));
    f.csbInnenschaleDicke->setWert(12.5);
    f.plainTextSonstigeAngaben->setPlainText(QStringLiteral("eine Zeile"));
    f.speichereWerte();
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString html = f.ersetzePlatzhalter();
    // ein getippter Platzhalter bleibt, wie er getippt wurde; das leere
    // Projekt hat keine Rechnung der Abgasanlage, das steht vor den
    // eigenen Zeilen
    QCOMPARE(html.mid(html.indexOf("-->") + 3),
             QStringLiteral("[x]|[x]|[ ]|&lt;b&gt;Flur &amp; 3&lt;/b&gt;|12,5|--|Nachweis der Abgasanlage nach DIN EN "
                            "13384-1 nicht geführt: Feuerstätte: Keine Auswahl für die Feuerstätte getroffen<br>eine "
                            "Zeile<br><br>|%1|"
                            "%%Bemerkungen%%|%%flur%%|&#37;&#37;Datum&#37;&#37;|&#37;&#37;Datum&#37;&#37;")
                 .arg(heute));

    QFile::remove(ordner + "/Anlage7BW.xml");
    QCOMPARE(f.ersetzePlatzhalter(), QString());
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
}

// Anlage 5: die Angaben einer Leistungsklasse gelten nur mit ihrem
// Kaestchen; leere lichte Weiten halten ihren Platz.
void TstFormulare::anlage5Gruppen()
{
    const QString ordner = umgebung->pfad("vorlagen5");
    QDir().mkpath(ordner);
    global->RAusdruckVorlagenDir = ordner;
    {
        QFile v(ordner + "/Anlage5SH.html");
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("%%CheckVomFreien1%%|%%QuerschLeitung1%%|%%LichteWeite2VS%%|%%LichteWeite1VS%%|"
                "%%SonstigeBrennstoff%%|%%CheckHeizraumUeber50Fest%%|%%Kosten%%|%%SpezRG%%");
    }
    wgtAnlage5 f;
    f.uebernehmeProjektdaten();
    f.CheckBis35->setChecked(false);
    f.CheckVomFreien1->setChecked(true);
    f.csbQuerschLeitung1->setWert(150);
    f.checkBrstFest->setChecked(true);
    f.leSonstigeBrennstoff->setText(QStringLiteral("Pellets"));
    f.CheckUeber50Fest->setChecked(true);
    f.CheckHeizraumUeber50Fest->setChecked(true);
    f.doubleSpinBoxKosten->setValue(1234.56);
    f.speichereWerte();
    const QString aus = QStringLiteral("<font size=\"+2\" face=\"Serif\">&#x2610;</font>");
    const QString an = QStringLiteral("<font size=\"+2\" face=\"Serif\">&#x2612;</font>");
    QCOMPARE(f.erzeugeHtml(), QStringLiteral("%1||%2|||%3|1235|").arg(aus, QStringLiteral("&nbsp;").repeated(8), an));

    // spez. Raumgroesse: 60 m³ / 15 kW = 4 m³/kW, gedruckt mit ihrer Klasse
    // (Aussentuer oder Fenster schliesst die Luftleitung aus)
    f.CheckBis35->setChecked(true);
    f.CheckFensterTuer1->setChecked(true);
    QVERIFY(!f.CheckVomFreien1->isChecked());
    f.csbRaumVolumen->changeWert(60);
    f.csbGesamtQN->changeWert(15);
    QCOMPARE(f.csbSpezRG->wert(), 4.0);
    f.speichereWerte();
    QVERIFY(f.erzeugeHtml().endsWith(QStringLiteral("|4")));
    f.csbGesamtQN->changeWert(0);
    QCOMPARE(f.csbSpezRG->textFeld()->text(), QString());
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
}

void TstFormulare::formularLayout()
{
    wgtAnlage5 a5;
    // jedes Kaestchen traegt seine eigene Feuerwiderstandsdauer
    QCOMPARE(a5.CheckF90->text(), QStringLiteral("90 Minuten"));
    QCOMPARE(a5.CheckF30->text(), QStringLiteral("30 Minuten"));
    QCOMPARE(wgtAnlage5::schluessel().size(), 150);
    a5.checkBoxVorhabenSchornstein->setChecked(true);
    QVERIFY(a5.checkBoxSchornstein->isChecked());
    QVERIFY(a5.CheckAnschlussSchornstein->isChecked());
    a5.CheckBis35->setChecked(false);
    QVERIFY(!a5.widget_11->isVisibleTo(&a5));
    // eine Gruppe: eines schliesst die anderen aus, alle duerfen leer sein
    a5.checkBrstHeizoel->setChecked(true);
    a5.checkBrstErdgas->setChecked(true);
    QVERIFY(!a5.checkBrstHeizoel->isChecked());
    a5.checkBrstErdgas->setChecked(false);
    QVERIFY(!a5.checkBrstHeizoel->isChecked());

    wgtTAF taf;
    QCOMPARE(wgtTAF::schluessel().size(), 73);
    QVERIFY(!taf.frameMontage->isEnabled());
    taf.checkBoxMontage->setChecked(true);
    QVERIFY(taf.frameMontage->isEnabled());
    QVERIFY(taf.leSchachtZulassung->isEnabled());
    taf.checkBoxSystem->setChecked(true);
    QVERIFY(!taf.checkBoxMontage->isChecked());
    QVERIFY(!taf.frameMontage->isEnabled());
    QCOMPARE(taf.csbWirksameHoehe->werteListeEintraege(taf.csbWirksameHoehe->comboWerte()).size(), 45);
}

void TstFormulare::seitenZahl_data()
{
    QTest::addColumn<double>("gesamt");
    QTest::addColumn<int>("seiten");
    // Seitenhoehe 300: ein Dokument, das genau zwei Seiten fuellt, hat zwei
    QTest::newRow("leer") << 0.0 << 1;
    QTest::newRow("knapp eine") << 299.0 << 1;
    QTest::newRow("genau eine") << 300.0 << 1;
    QTest::newRow("genau zwei") << 600.0 << 2;
    QTest::newRow("etwas mehr") << 600.5 << 3;
}

void TstFormulare::seitenZahl()
{
    QFETCH(double, gesamt);
    QTEST(FormularDruck::seitenZahl(gesamt, 300.0), "seiten");
}

// Seitenbereich des Druckdialogs: nur die genannten Seiten, ohne leere
// Seite davor; Seiten hinter dem Ende gibt es nicht.
void TstFormulare::seitenBereich()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kaminofen_edelstahl.zef")));
    wgtTAF f;
    f.ladeWerte();
    QTextDocument d;
    f.speichereWerte();
    d.setHtml(f.ersetzePlatzhalter());
    d.setDefaultFont(FormularDruck::druckSchrift());
    const FormularDruck::Raender r;
    auto zaehle = [&](const QList<int> &seiten) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setResolution(96);
        return FormularDruck::zeichne(&pdf, &d, r, seiten, false);
    };
    QCOMPARE(zaehle({}), 2);
    QCOMPARE(zaehle({2}), 1);
    QCOMPARE(zaehle({2, 3}), 1);
    QCOMPARE(zaehle({3}), 0);
}

void TstFormulare::pdfExport()
{
    const bool mitText = !PdfText::programm().isEmpty();
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kaminofen_edelstahl.zef")));
    const QString ordner = umgebung->pfad("export");
    QDir().mkpath(ordner);
    QString antwort;
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return antwort; });
    {
        wgtTAF f;
        f.ladeWerte();
        antwort = ordner + "/anlage7";
        QMetaObject::invokeMethod(&f, "export2Pdf");
        QCOMPARE(f.pdfDatei, ordner + "/anlage7.pdf");
        QCOMPARE(pdfSeiten(f.pdfDatei), 2);
        if (mitText) {
            QString text;
            QVERIFY2(PdfText::lesen(f.pdfDatei, text), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Technische Angaben über Feuerungsanlagen")));
            QVERIFY(text.contains(QStringLiteral("Familie Schäfer")));
            QVERIFY(text.contains(QStringLiteral("5. Feuerstätten")));
        }
        antwort = ordner + "/Form.PDF";
        QMetaObject::invokeMethod(&f, "export2Pdf");
        QVERIFY(QFile::exists(ordner + "/Form.PDF.pdf"));
        antwort = umgebung->pfad("gibtesnicht/x.pdf");
        QMetaObject::invokeMethod(&f, "export2Pdf");
        QCOMPARE(GuiMeldungen::liste().last(),
                 QStringLiteral("Fehler: Datei %1 kann nicht zum Schreiben geöffnet werden!").arg(antwort));
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        antwort = ordner + "/anlage5.pdf";
        QMetaObject::invokeMethod(&f, "export2Pdf");
        QCOMPARE(pdfSeiten(f.pdfDatei), 2);
        if (mitText) {
            QString text;
            QVERIFY2(PdfText::lesen(f.pdfDatei, text), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Vordruck für Feuerungsanlagen")));
            QVERIFY(text.contains(QStringLiteral("Familie Schäfer")));
            QVERIFY(text.contains(QStringLiteral("Ausfertigung für die Bauaufsichtsbehörde")));
        }
    }
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
    if (!mitText)
        QSKIP("pdftotext (poppler-utils) fehlt: der Text der PDF ist nicht geprueft");
}

// Die Vorschau zeigt nur, was die Formulare koennen (Hochformat, eine
// Seite), und ihre Raender gelten danach fuer jeden Ausdruck.
void TstFormulare::vorschauUndRaender()
{
    QSettings().remove(QStringLiteral("ProtokollAnlage5Einstellungen"));
    wgtAnlage5 f;
    f.uebernehmeProjektdaten();
    QCOMPARE(f.randRechts, 12.0);
    bool geprueft = false;
    imModalenFenster([&](QWidget *w) {
        auto *v = qobject_cast<QPrintPreviewDialog *>(w);
        if (v) {
            for (QAction *a : v->findChildren<QAction *>()) {
                if (a->objectName() == QLatin1String("facingModeAction"))
                    QVERIFY(!a->isVisible());
                if (a->objectName() == QLatin1String("fitWidthAction"))
                    QVERIFY(a->isChecked());
            }
            v->printer()->setPageMargins(QMarginsF(20, 10, 20, 10), QPageLayout::Millimeter);
            geprueft = true;
        }
        w->close();
    });
    QMetaObject::invokeMethod(&f, "preview");
    QVERIFY(geprueft);
    QCOMPARE(f.randLinks, 20.0);
    QSettings s;
    QCOMPARE(s.value(QStringLiteral("ProtokollAnlage5Einstellungen/LM")).toDouble(), 20.0);
    QCOMPARE(s.value(QStringLiteral("ProtokollAnlage5Einstellungen/TM")).toDouble(), 10.0);
    wgtAnlage5 neu;
    QCOMPARE(neu.randRechts, 20.0);
}

// E-Mail: das Formular als PDF, mit "nach DIN EN 13384-1" und rechenbarer
// Anlage dazu der Kurzausdruck aus einem eigenen temporaeren Ordner.
void TstFormulare::eMailMitKurzausdruck()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kaminofen_edelstahl.zef")));
    global->projektDatei = umgebung->pfad("projekte/kaminofen.zef");
    const QString ablage = umgebung->pfad("ablage");
    auto senden = [&](QWidget *form, const char *slot) {
        QDir(ablage).removeRecursively();
        imModalenFenster([](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("lineEditAn"))->setText(QStringLiteral("bsf@example.org"));
            w->findChild<QPushButton *>(QStringLiteral("pbStarten"))->click();
        });
        QMetaObject::invokeMethod(form, slot);
        return QDir(ablage).entryList(QDir::Files);
    };
    {
        wgtTAF f;
        f.ladeWerte();
        QVERIFY(f.CheckBemessungBerechnung->isChecked());
        QStringList dateien = senden(&f, "email");
        QVERIFY(dateien.contains(QStringLiteral("TAF-Protokoll.pdf")));
        QVERIFY(dateien.contains(QStringLiteral("AbgasanlageEN13384-1.pdf")));
        QCOMPARE(f.pdfDatei, umgebung->pfad("projekte/kaminofen-TAF.pdf"));
        // ohne Mailprogramm sagt die Meldung, wo die Anhaenge liegen
        QVERIFY(GuiMeldungen::liste().last().contains(QStringLiteral("xdg-email")));
        // der Kurzausdruck liegt in einem Ordner nur dieses Benutzers
        const QString tmp = FormularDruck::temporaererOrdner();
        QVERIFY(QFile::exists(tmp + "/AbgasanlageEN13384-1.pdf"));
        QVERIFY(tmp != QDir::tempPath());
        QCOMPARE(QFileInfo(tmp).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                 QFileDevice::Permissions());
        f.CheckBemessungBerechnung->setChecked(false);
        dateien = senden(&f, "email");
        QCOMPARE(dateien.filter(QStringLiteral(".pdf")), QStringList{QStringLiteral("TAF-Protokoll.pdf")});
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        QStringList dateien = senden(&f, "email");
        QVERIFY(dateien.contains(QStringLiteral("Anlage5-Protokoll.pdf")));
        QVERIFY(dateien.contains(QStringLiteral("AbgasanlageEN13384-1.pdf")));
        // mit Fehlern in der Rechnung nur das Formular
        p->feuerstaette.Tab = 0;
        p->waermeerzeuger.Tab[p->waermeerzeuger.BW] = 0;
        dateien = senden(&f, "email");
        QCOMPARE(dateien.filter(QStringLiteral(".pdf")), QStringList{QStringLiteral("Anlage5-Protokoll.pdf")});
    }
    global->projektDatei.clear();
}

// Hinweise im Formular-Editor: neben dem offenen Dialog, und was nach dem
// Schliessen des Formulars noch getippt wird, kommt ins Projekt.
void TstFormulare::hinweiseImEditor()
{
    Projekt *p = Projekt::instanz();
    TextEdit *editor = TextEdit::instanz();
    const Qt::WindowModality vorher = editor->windowModality();
    {
        auto *f = new wgtAnlage5;
        f->uebernehmeProjektdaten();
        f->pbHinweiseBearbeiten->click();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowModality(), Qt::NonModal);
        editor->editor()->setPlainText(QStringLiteral("Zuluft über Außenwand, Ø 125"));
        editor->close();
        QVERIFY(f->hinweise.contains(QStringLiteral("Zuluft über Außenwand")));
        QCOMPARE(editor->windowModality(), vorher);
        f->speichereWerte();
        QVERIFY(p->tafDaten.contains(QStringLiteral("Hinweise=")));

        // noch einmal oeffnen, Formular schliessen, dann weitertippen
        f->pbHinweiseBearbeiten->click();
        QVERIFY(editor->editor()->toPlainText().contains(QStringLiteral("Zuluft über Außenwand")));
        delete f;
        editor->editor()->setPlainText(QStringLiteral("Später ergänzt: Prüföffnung im Dachboden"));
        editor->close();
    }
    wgtAnlage5 f;
    f.uebernehmeProjektdaten();
    QVERIFY(f.hinweise.contains(QStringLiteral("Später ergänzt: Prüföffnung im Dachboden")));
    QCOMPARE(editor->windowModality(), vorher);
    QCOMPARE(editor->textZiel, nullptr);

    // das Formular ist wieder offen, waehrend der Editor noch die Hinweise
    // des geschlossenen zeigt: beim Schliessen bekommt das offene sie auch
    {
        auto *alt = new wgtAnlage5;
        alt->uebernehmeProjektdaten();
        alt->pbHinweiseBearbeiten->click();
        delete alt;
    }
    wgtAnlage5 neu;
    neu.uebernehmeProjektdaten();
    editor->editor()->setPlainText(QStringLiteral("Dritte Fassung"));
    editor->close();
    QVERIFY(neu.hinweise.contains(QStringLiteral("Dritte Fassung")));
    neu.speichereWerte();
    wgtAnlage5 danach;
    danach.uebernehmeProjektdaten();
    QVERIFY(danach.hinweise.contains(QStringLiteral("Dritte Fassung")));
}

// Return wirkt wie Tab: zum naechsten Feld, der Dialog bleibt offen.
void TstFormulare::returnWieTab()
{
    std::unique_ptr<QWidget> w(SeitenFabrik::erzeuge(QStringLiteral("wgtTAF"), nullptr));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *form = dialog->findChild<wgtTAF *>();
    form->leBaugrund1->setFocus();
    QTest::keyClick(form->leBaugrund1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->leBaugrund2);
    QTest::keyClick(form->leBaugrund2, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form->leBaugrund1);
    QVERIFY(dialog->isVisible());
    // F1 zeigt die Hilfe des Formulars
    static QString gezeigt;
    HilfeAufruf::setzeAnzeige([](const QString &seite) { gezeigt = seite; });
    QTest::keyClick(form->leBaugrund2, Qt::Key_F1);
    QCOMPARE(gezeigt, QStringLiteral("anlage7.html"));
    HilfeAufruf::setzeAnzeige(nullptr);
    dialog->reject();
}

// Das Menue "Formulare" oeffnet beide Dialoge; Schliessen speichert.
// "Herstellungskosten" hat keine Nachkommastellen: Komma und Punkt sind wie
// in jedem Zahlenfeld Dezimalzeichen, der Betrag wird auf ganze Euro
// gerundet (12500,5 -> 12501), nie mit der Nachkommastelle multipliziert,
// in welcher Sprache das System auch laeuft. Ein gerundeter Betrag steht rot
// da (der Tooltip nennt den getippten), bis der Anwender ihn aendert; der
// Ausdruck nennt ganze Euro.
void TstFormulare::herstellungskostenGetippt_data()
{
    QTest::addColumn<QLocale>("sprache");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("gerundet");
    const QLocale c = QLocale::c(), de(QLocale::German, QLocale::Germany);
    QTest::newRow("Komma, C") << c << "12500,5" << 12501.0 << true;
    QTest::newRow("Komma, deutsch") << de << "12500,5" << 12501.0 << true;
    QTest::newRow("Punkt, C") << c << "12500.5" << 12501.0 << true;
    QTest::newRow("Punkt, deutsch") << de << "12500.5" << 12501.0 << true;
    QTest::newRow("abgerundet") << de << "12500,4" << 12500.0 << true;
    QTest::newRow("Cent") << de << "12500,50" << 12501.0 << true;
    QTest::newRow("ganz") << de << "125000" << 125000.0 << false;
    QTest::newRow("Null Cent") << de << "125000,00" << 125000.0 << false;
    QTest::newRow("zu gross") << de << "10000000" << 1000000.0 << false;   // die letzte 0 wird nicht angenommen
}

void TstFormulare::herstellungskostenGetippt()
{
    QFETCH(QLocale, sprache);
    QFETCH(QString, eingabe);
    QFETCH(double, wert);
    QFETCH(bool, gerundet);
    const QString ordner = umgebung->pfad("vorlageKosten");
    QDir().mkpath(ordner);
    {
        QFile v(ordner + "/Anlage5SH.html");
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("%%Kosten%% EUR");
    }
    global->RAusdruckVorlagenDir = ordner;
    wgtAnlage5 f;
    f.show();
    QDoubleSpinBox *k = f.doubleSpinBoxKosten;
    k->setLocale(sprache);
    k->setFocus();
    k->selectAll();
    QTest::keyClicks(k, eingabe);
    QTest::keyClick(k, Qt::Key_Return);
    QCOMPARE(k->value(), wert);
    QCOMPARE(k->text(), QString::number(wert, 'f', 0));
    auto *ganz = qobject_cast<GanzzahlSpinBox *>(k);
    QVERIFY(ganz);
    QCOMPARE(ganz->istGerundet(), gerundet);
    QCOMPARE(k->findChild<QLineEdit *>()->palette().color(QPalette::Base) == Qt::red, gerundet);
    if (gerundet) {
        // der Tooltip nennt die getippte Zahl deutsch (mit Tausenderabstand)
        QString tipp = k->toolTip();
        tipp.remove(QChar(0x00a0)).remove(QChar(0x202f)).remove(QLatin1Char(' '));
        QVERIFY2(tipp.contains(eingabe.left(7).replace('.', ',')), qPrintable(k->toolTip()));
    }
    f.speichereWerte();
    QCOMPARE(f.erzeugeHtml(), QString::number(wert, 'f', 0) + QStringLiteral(" EUR"));
    // eine neue Eingabe nimmt die Marke weg
    k->selectAll();
    QTest::keyClicks(k, QStringLiteral("7"));
    QTest::keyClick(k, Qt::Key_Return);
    QVERIFY(!ganz->istGerundet());
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
}

// Das Formular der Anlage 5 oeffnet so breit, wie seine Felder es brauchen
// (auf einem breiten Bildschirm ohne waagerechten Rollbalken), hoechstens so
// gross wie der freie Bildschirm; der Dialog darum ebenso.
void TstFormulare::anlage5DialogSoBreitWieDasFormular()
{
    {
        wgtAnlage5 f;
        const QSize gross = f.groesseAuf(QRect(0, 0, 1920, 1080));
        QCOMPARE(gross.height(), 810);   // 3/4 der Hoehe
        f.resize(gross);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!f.scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(f.scrollArea->verticalScrollBar()->isVisible());
        QVERIFY(f.groesseAuf(QRect(0, 0, 800, 600)).width() <= 800);
    }
    std::unique_ptr<QDialog> dlg(wgtAnlage5::erzeugeDialog(nullptr));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    const QRect schirm = dlg->screen()->availableGeometry();
    // Der Dialog gibt dem Formular die Breite, die es auf diesem Bildschirm will
    auto *form = dlg->findChild<wgtAnlage5 *>();
    // (auf einem Bildschirm, der schmaler ist als Formular und Rand, fuellt
    // der Dialog ihn ganz)
    QVERIFY2(form->width() >= form->groesseAuf(schirm).width() || dlg->width() >= schirm.width(),
             qPrintable(QStringLiteral("%1 < %2, Dialog %3, Schirm %4")
                            .arg(form->width())
                            .arg(form->groesseAuf(schirm).width())
                            .arg(dlg->width())
                            .arg(schirm.width())));
    QVERIFY(dlg->height() <= schirm.height());
}

void TstFormulare::dialogeUndMenue()
{
    mwwZefrol fenster;
    for (const char *name : {"actionTAF", "actionAnlage5"}) {
        auto *aktion = fenster.findChild<QAction *>(QLatin1String(name));
        QVERIFY(aktion && aktion->isEnabled());
        QString dialogName;
        QStringList knoepfe;
        imModalenFenster([&](QWidget *w) {
            dialogName = w->objectName();
            for (auto *b : w->findChildren<QPushButton *>())
                if (b->objectName().startsWith(QLatin1String("pb")) && b->parent() == w)
                    knoepfe << b->text();
            if (auto *f = w->findChild<wgtAnlage5 *>())
                f->CheckPlaeneBei->setChecked(true);
            w->findChild<QPushButton *>(QStringLiteral("pbSchliessen"))->click();
        });
        aktion->trigger();
        QCOMPARE(dialogName, QLatin1String(name) == QLatin1String("actionTAF") ? QStringLiteral("TAFDlg")
                                                                              : QStringLiteral("Anlage5Dlg"));
        QCOMPARE(knoepfe, QStringList({QStringLiteral("Per E-&Mail versenden"), QStringLiteral("Als &PDF exportieren"),
                                       QStringLiteral("Druck&vorschau"), QStringLiteral("&Drucken"),
                                       QStringLiteral("&Schließen")}));
    }
    QVERIFY(Projekt::instanz()->tafDaten.contains(QStringLiteral("CheckPlaeneBei=true")));
}

namespace {

// Text eines Dokuments, wie es gedruckt wird, Leerraum zusammengefasst
QString gelesen(const QString &html)
{
    QString s = gedruckterText(html);
    s.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    s.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
    s.replace(QChar(QChar::ParagraphSeparator), QLatin1Char(' '));
    return s.simplified();
}

// Aenderungen an einem Beispiel fuer die Faelle der Verbrennungsluft
enum LuftFall { WieGespeichert, OhneRaumangaben, AufstellraumMitFenster, Heizraum, Zuluftleitung, OfenSteht };

} // namespace

void TstFormulare::luftversorgungInAllenDokumenten_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("fall");
    QTest::addColumn<QString>("nachweis");        // Versorgung im Kurzausdruck der Abgasanlage
    QTest::addColumn<QString>("protokoll");       // angekreuzt in Erklaerung und Auftrag
    QTest::addColumn<QString>("anlage7");         // angekreuzt in Anlage 7
    QTest::addColumn<QStringList>("anlage5");     // angekreuzt in Anlage 5
    QTest::addColumn<QStringList>("anlage5Leer"); // nicht angekreuzt in Anlage 5
    QTest::addColumn<QString>("verfehlt");        // was jedes Dokument zur fehlenden Versorgung sagt
    const QString verbund = QStringLiteral(ZEFROL_TESTDATA_DIR "/luftverbund_zu_wenig.zef");
    const QString kaminofen = beispiel("kaminofen_edelstahl.zef");
    const QString bis35 = QStringLiteral("bei Aufstellung von Feuerstätten ≤ 35 kW im Aufstellraum");
    // Aufstellraum und Nebenraum mit Angaben, beide mit Fenster ins Freie.
    // Die Bilanz verfehlt (21,2 m³/h < 169,9 m³/h, Hand-Rechnung in
    // tst_ausdruck): kein Kreuz "gemäß Nachweis", und jedes Dokument sagt,
    // was fehlt.
    QTest::newRow("Luftverbund verfehlt")
        << verbund << int(WieGespeichert) << "Luftverbund" << "raumluftabhängig, über Raumluftverbund"
        << "Luftversorgung vom Aufstellraum"
        << QStringList{"Verbundräume", "raumluftabhängig", "mit Fenster oder Tür ins Freie", bis35}
        << QStringList{"Aufstellraum", "mit Außentür oder Fenster", "raumluftunabhängig",
                       "durch Verbrennungsluftverbund"}
        << "Verbrennungsluftversorgung (Luftverbund) NICHT erfüllt: Luftbilanz 21,2 m³/h < 169,9 m³/h "
           "(vorhanden gegen benötigt)";
    // Derselbe Verbund, aber die Rechnung des Grundofens bleibt an einem
    // Zug von 999 999,99 m stehen: ohne seinen Verbrennungsluftbedarf
    // bilanziert der Verbund nur die Luft der Raeume (21,2 m³/h ≥ 0 m³/h)
    // und weist nichts nach; kein Kreuz "gemäß Nachweis", und ohne Leistung
    // keine Leistungsklasse
    QTest::newRow("Luftverbund, Rechnung des Ofens steht")
        << verbund << int(OfenSteht) << "Luftverbund" << "raumluftabhängig, über Raumluftverbund"
        << "Luftversorgung vom Aufstellraum"
        << QStringList{"Verbundräume", "raumluftabhängig", "mit Fenster oder Tür ins Freie"}
        << QStringList{"Aufstellraum", "mit Außentür oder Fenster", "raumluftunabhängig",
                       "durch Verbrennungsluftverbund", bis35}
        << "Verbrennungsluftversorgung (Luftverbund) nicht nachgewiesen: der Verbrennungsluftbedarf der "
           "Feuerstätte ist nicht berechnet";
    // Keine Raumangaben (der Verbund, bevor das Wohnzimmer des Beispiels
    // eingegeben ist): nur der Aufstellraum, nichts ueber Fenster oder Tuer,
    // und die Versorgung ist nicht nachgewiesen
    QTest::newRow("ohne Raumangaben")
        << kaminofen << int(OhneRaumangaben) << "Aufstellraum, raumluftabhängig" << "raumluftabhängig, nur Aufstellraum"
        << "Luftversorgung vom Aufstellraum" << QStringList{"Aufstellraum", "raumluftabhängig", bis35}
        << QStringList{"Verbundräume", "mit Fenster oder Tür ins Freie", "mit Außentür oder Fenster"}
        << "Verbrennungsluftversorgung (Aufstellraum, raumluftabhängig) nicht nachgewiesen: keine Raumangaben im "
           "Verbrennungsluftverbund";
    // Das Wohnzimmer des Beispiels (96,25 m³ mit n = 0,22 1/h: 21,2 m³/h)
    // reicht fuer den Kaminofen (19,6 m³/h): kein Satz zur Versorgung
    QTest::newRow("Aufstellraum des Beispiels")
        << kaminofen << int(WieGespeichert) << "Aufstellraum, raumluftabhängig"
        << "raumluftabhängig, nur Aufstellraum" << "Luftversorgung vom Aufstellraum"
        << QStringList{"Aufstellraum", "mit Fenster oder Tür ins Freie", "mit Außentür oder Fenster"}
        << QStringList{"Verbundräume", "Heizraum"} << QString();
    // 40 m³ mit n = 0,22 1/h geben 8,8 m³/h, der Kaminofen braucht 19,6 m³/h
    QTest::newRow("Aufstellraum mit Fenster")
        << kaminofen << int(AufstellraumMitFenster) << "Aufstellraum, raumluftabhängig"
        << "raumluftabhängig, nur Aufstellraum" << "Luftversorgung vom Aufstellraum"
        << QStringList{"Aufstellraum", "mit Fenster oder Tür ins Freie", "mit Außentür oder Fenster"}
        << QStringList{"Verbundräume", "Heizraum"}
        << "Verbrennungsluftversorgung (Aufstellraum, raumluftabhängig) NICHT erfüllt: Luftbilanz 8,8 m³/h < "
           "19,6 m³/h (vorhanden gegen benötigt)";
    // Die Oeffnung ins Freie fuehrt die Luft von aussen in den Raum
    QTest::newRow("Heizraum") << kaminofen << int(Heizraum) << "Aufstellraum mit Öffnung mind. 150 cm² ins Freie"
                              << "raumluftabhängig, Verbrennungsluftleitung von außen in den Raum"
                              << "Luftversorgung vom Aufstellraum"
                              << QStringList{"Heizraum", "mit Öffnungen ins Freie"}
                              << QStringList{"Aufstellraum", "Verbundräume", "mit Außentür oder Fenster"} << QString();
    // Eine Leitung von aussen an ein Geraet, das nicht raumluftunabhaengig
    // zugelassen ist: raumluftabhaengig wie in den Protokollen, Abschnitt 8
    // mit der Leitung (DN 100, 2 m: 79 cm²)
    QTest::newRow("Zuluftleitung") << kaminofen << int(Zuluftleitung) << "Luftleitung zum Verbrennungsluftstutzen"
                                   << "raumluftabhängig, Verbrennungsluftleitung von außen fest angeschlossen"
                                   << "Luftversorgung vom Freien"
                                   << QStringList{"raumluftabhängig", bis35, "Luftleitung ins Freie mit"}
                                   << QStringList{"raumluftunabhängig", "Aufstellraum", "Verbundräume", "Heizraum"}
                                   << QString();
    // Das Gasgeraet ist raumluftunabhaengig zugelassen: Abschnitt 8 ("bei
    // raumluftabhängiger Feuerstätte") bleibt leer
    QTest::newRow("Luft-Abgas-System")
        << beispiel("gasgeraet_las.zef") << int(WieGespeichert) << "Luft-Abgas-System" << "raumluftunabhängig"
        << "Luftversorgung vom Freien" << QStringList{"raumluftunabhängig"}
        << QStringList{"Aufstellraum", "Verbundräume", "Heizraum", "raumluftabhängig", bis35,
                       "bei Aufstellung von Feuerstätten > 35 kW", "Luftleitung ins Freie mit"}
        << QString();
    // Dasselbe Geraet am nebenliegenden Luft-Abgas-System mit waagerecht
    // konzentrischem Anschluss
    QTest::newRow("Luft-Abgas-System nebenliegend")
        << QStringLiteral(ZEFROL_TESTDATA_DIR "/ref_las_nebenliegend_waagerecht_konzentrisch.zef") << int(WieGespeichert)
        << "Luft-Abgas-System" << "raumluftunabhängig" << "Luftversorgung vom Freien" << QStringList{"raumluftunabhängig"}
        << QStringList{"raumluftabhängig", bis35, "Luftleitung ins Freie mit"} << QString();
}

// Jedes Dokument eines Projekts nennt dieselbe Verbrennungsluftversorgung:
// Nachweis der Abgasanlage, Fachunternehmererklaerung, Auftrag, Anlage 7 und
// Anlage 5. Was keine Eingabe sagt (Fenster oder Tuer ins Freie), bleibt
// offen. Ist die Versorgung nicht nachgewiesen, sagt es jedes Dokument, das
// sie nennt, mit demselben Satz; sonst keines.
void TstFormulare::luftversorgungInAllenDokumenten()
{
    QFETCH(QString, datei);
    QFETCH(int, fall);
    QFETCH(QString, nachweis);
    QFETCH(QString, protokoll);
    QFETCH(QString, anlage7);
    QFETCH(QStringList, anlage5);
    QFETCH(QStringList, anlage5Leer);
    QFETCH(QString, verfehlt);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    switch (fall) {
    case OhneRaumangaben:
        p->luftverbund.zuruecksetzen();
        break;
    case AufstellraumMitFenster:
        p->luftverbund.wurzel()->Volumen = 40.0;
        QCOMPARE(p->luftverbund.wurzel()->KontaktFrei, 1);
        break;
    case Heizraum:
        p->umgebung.LuftKategorie = 1;
        break;
    case Zuluftleitung: {
        p->luftleitung.Vorhanden = true;
        ZLAbschnitt &ab = p->luftleitung.abschnitt(0);
        ab.Form = 0;
        ab.Seite1 = 0.1;
        ab.Laenge = 2.0;
        break;
    }
    case OfenSteht:
        QVERIFY(!p->nachheizflaeche.zuege().isEmpty());
        p->nachheizflaeche.zuege().first()->setLaenge(999999.99);
        break;
    default:
        break;
    }
    const bool gerechnet = berechnung13384.berechnen(0);
    QVERIFY(fall != OfenSteht || !gerechnet);
    if (p->luftverbund.istAktiv())
        p->luftverbund.berechnen(true);
    const QString an = QStringLiteral("\u2612 ");
    const QString aus = QStringLiteral("\u2610 ");
    // Der Satz zur fehlenden Versorgung steht da, wo er hingehoert, oder nirgends
    auto verfehltPruefen = [&](const QString &text, const char *name) {
        if (verfehlt.isEmpty())
            QVERIFY2(!text.contains(QStringLiteral("Verbrennungsluftversorgung (")),
                     qPrintable(QString::fromUtf8(name) + ": "
                                + text.mid(text.indexOf(QStringLiteral("Verbrennungsluftversorgung (")), 160)));
        else
            QVERIFY2(text.contains(verfehlt), qPrintable(QString::fromUtf8(name) + ": " + text));
    };

    QVERIFY(Ausdruck::erzeugeKurzausdruck(*p));
    QTextDocument kurz;
    SeitenLayout layout;
    QVERIFY(layout.ladeHtml(&kurz, Ausdruck::ausgabePfad(Ausdruck::Kurz)));
    QVERIFY2(kurz.toPlainText().simplified().contains(QStringLiteral("Verbrennungsluftversorgung ") + nachweis),
             qPrintable(nachweis));

    const QStringList luftKreuze = {"raumluftabhängig, nur Aufstellraum", "raumluftabhängig, über Raumluftverbund",
                                    "raumluftabhängig, Verbrennungsluftleitung von außen in den Raum",
                                    "raumluftabhängig, Verbrennungsluftleitung von außen fest angeschlossen",
                                    "raumluftunabhängig"};
    auto protokollPruefen = [&](const QString &text, const char *name) {
        for (const QString &k : luftKreuze)
            QVERIFY2(text.contains((k == protokoll ? an : aus) + k), qPrintable(QString::fromUtf8(name) + ": " + k));
        verfehltPruefen(text, name);
    };
    {
        wgtKonfErkl s;
        s.zeigeEingaben();
        s.speichereEingaben();
        protokollPruefen(gelesen(s.erzeugeHtml()), "Erklärung");
    }
    {
        wgtAuftrag s;
        s.zeigeEingaben();
        s.speichereEingaben();
        QString html;
        QVERIFY(ProtokollAusgabe::seitenVorlage(QStringLiteral("/auftrag.html"), &html));
        protokollPruefen(gelesen(html), "Auftrag");
    }
    {
        wgtTAF f;
        f.ladeWerte();
        f.speichereWerte();
        const QString text = gelesen(f.ersetzePlatzhalter());
        for (const QString &k : {QStringLiteral("Luftversorgung vom Aufstellraum"),
                                 QStringLiteral("Luftversorgung vom Freien")})
            QVERIFY2(text.contains((k == anlage7 ? an : aus) + k), qPrintable(k));
        // Abschnitt 7, "Sonstige Angaben"
        verfehltPruefen(text.mid(text.indexOf(QStringLiteral("7. Sonstige Angaben"))), "Anlage 7");
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.speichereWerte();
        const QString text = gelesen(f.erzeugeHtml());
        for (const QString &k : anlage5)
            QVERIFY2(text.contains(an + k), qPrintable(QStringLiteral("angekreuzt: ") + k));
        for (const QString &k : anlage5Leer)
            QVERIFY2(!text.contains(an + k), qPrintable(QStringLiteral("nicht angekreuzt: ") + k));
        // Unter Abschnitt 8, vor den Plaenen
        const int acht = text.indexOf(QStringLiteral("8. Verbrennungsluftversorgung"));
        QVERIFY(acht >= 0);
        verfehltPruefen(text.mid(acht, text.indexOf(QStringLiteral("9. "), acht) - acht), "Anlage 5");
        // Die Kaestchen bleiben, wie die Regel des Vordrucks sie setzt; was
        // fehlt, steht oben in Abschnitt 8, vor dem ersten, so dass es liest,
        // wer die Kaestchen liest
        if (!verfehlt.isEmpty()) {
            const int hinweis = text.indexOf(verfehlt, acht);
            const int erstes = text.indexOf(QStringLiteral("bei Aufstellung von Feuerstätten"), acht);
            QVERIFY2(hinweis >= 0 && hinweis < erstes, qPrintable(text.mid(acht, 400)));
        }
    }
}

void TstFormulare::anlage5AbschnitteStimmen_data()
{
    QTest::addColumn<QString>("datei");          // leer: neues Projekt ohne Feuerstaette
    QTest::addColumn<QString>("anschluss");      // in Abschnitt 4 und 6 angekreuzt
    QTest::addColumn<QString>("brennstoff");     // angekreuzte Brennstoffklasse, leer: keine
    QTest::newRow("Schornstein") << beispiel("kaminofen_edelstahl.zef") << "Schornstein" << "fest";
    QTest::newRow("Luft-Abgas-System") << beispiel("gasgeraet_las.zef") << "Luft-Abgas-System" << "Erdgas";
    QTest::newRow("ohne Feuerstätte") << QString() << "Schornstein" << QString();
}

// Anlage 5: Anschluss (Abschnitt 4) und Abgasanlage (Abschnitt 6) sagen
// dasselbe; ohne Feuerstaette kein Brennstoff und kein Geblaese, in Anlage 7
// keine Brennstoffnummer; ein getippter Platzhalter steht, wie er getippt ist.
void TstFormulare::anlage5AbschnitteStimmen()
{
    QFETCH(QString, datei);
    QFETCH(QString, anschluss);
    QFETCH(QString, brennstoff);
    Projekt *p = Projekt::instanz();
    if (!datei.isEmpty())
        QVERIFY(p->oeffnen(datei));
    const QString an = QStringLiteral("\u2612 ");
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.leBaugrund21->setText(QStringLiteral("%%Datum%%"));
        f.speichereWerte();
        const QString text = gelesen(f.erzeugeHtml());
        QCOMPARE(text.count(an + anschluss), 2);
        for (const QString &b : {QStringLiteral("fest"), QStringLiteral("Heizöl"), QStringLiteral("Erdgas"),
                                 QStringLiteral("Flüssiggas"), QStringLiteral("Sonstiges:")})
            QVERIFY2(text.contains(an + b) == (b == brennstoff), qPrintable(b));
        if (brennstoff.isEmpty())
            QVERIFY(!text.contains(an + QStringLiteral("mit Gebläse")) && !text.contains(an + QStringLiteral("ohne Gebläse")));
        QVERIFY(text.contains(QStringLiteral("%%Datum%%")));
    }
    if (brennstoff.isEmpty()) {
        wgtTAF f;
        f.ladeWerte();
        QVERIFY(f.leFst1Brst->text().isEmpty());
        QVERIFY(!f.CheckMitGeblese->isChecked() && !f.CheckOhneGeblese->isChecked());
    }
}

void TstFormulare::anlage7AufZweiSeiten_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("beschreibung");   // leer: wie gespeichert
    QTest::addColumn<QString>("art");            // Art der Feuerstaette, leer: wie gespeichert
    for (const QString &d : QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({"*.zef"}))
        QTest::newRow(qPrintable(d)) << beispiel(d) << QString() << QString();
    QTest::newRow("lange Beschreibung") << beispiel("warmluftofen_alles.zef")
                                        << "Heizkammer mit zwei Räumen.\nAnbauwand zur Küche prüfen.\n"
                                           "Schornsteinkopf neu verwahren.\nAlte Kaminklappe ausbauen."
                                        << QString();
    // ein Wort, breiter als die Spalte: sie wird breiter, das Wort bleibt ganz
    QTest::newRow("langes Wort") << beispiel("warmluftofen_alles.zef") << QString()
                                 << "Zentrale Warmluftschwerkraftheizung";
}

// Anlage 7 passt mit den Schriften dieses Rechners auf zwei Seiten; der
// Druckdialog bietet genau die Seiten an, die der Druck hat.
void TstFormulare::anlage7AufZweiSeiten()
{
    QFETCH(QString, datei);
    QFETCH(QString, beschreibung);
    QFETCH(QString, art);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    berechnung13384.berechnen(0);
    wgtTAF f;
    f.ladeWerte();
    if (!beschreibung.isEmpty())
        f.plainTextEditBauvorhaben->setPlainText(beschreibung);
    if (!art.isEmpty())
        f.leFst1Art->setText(art);
    const QString pdf = umgebung->pfad("zwei.pdf");
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return pdf; });
    QMetaObject::invokeMethod(&f, "export2Pdf");
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
    QCOMPARE(pdfSeiten(pdf), 2);
    // Abschnitt 5 (Feuerstaetten) beginnt die zweite Seite, Abschnitt 4 steht
    // ganz auf der ersten
    const bool mitText = !PdfText::programm().isEmpty();
    if (mitText) {
        QString text;
        QVERIFY2(PdfText::lesen(pdf, text), qPrintable(text));
        const QStringList seiten = text.split(QChar('\f'), Qt::SkipEmptyParts);
        QCOMPARE(seiten.size(), 2);
        QVERIFY(seiten[0].contains(QStringLiteral("Bemessung:")));
        QVERIFY(seiten[1].trimmed().startsWith(QStringLiteral("5. Feuerstätten")));
        // Die Art der Feuerstaette steht in ihrer Spalte, ohne ein Wort zu
        // teilen ("Kachelofeneinsat" / "z"): jedes Wort steht ganz im Druck.
        // Nach einem Bindestrich darf die Zeile umbrechen; pdftotext liest
        // dann die Nachbarspalten dazwischen, darum zaehlt jeder Teil bis zu
        // einem Bindestrich als eigenes Wort. Eine Ligatur ("ff" als ein
        // Zeichen) liest es als solche: verglichen wird in der Form NFKC.
        static const QRegularExpression trenner(QStringLiteral("\\s+|(?<=-)"));
        const QStringList druckWoerter =
            text.normalized(QString::NormalizationForm_KC).split(trenner, Qt::SkipEmptyParts);
        for (const QString &wort :
             f.leFst1Art->text().normalized(QString::NormalizationForm_KC).split(trenner, Qt::SkipEmptyParts))
            QVERIFY2(druckWoerter.contains(wort), qPrintable(QStringLiteral("%1 geteilt").arg(wort)));
    }

    int angeboten = -1;
    imModalenFenster([&](QWidget *w) {
        if (auto *d = qobject_cast<QPrintDialog *>(w)) {
            angeboten = d->maxPage();
            d->reject();
        }
    });
    f.print();
    QCOMPARE(angeboten, 2);
    if (!mitText)
        QSKIP("pdftotext (poppler-utils) fehlt: der Text der PDF ist nicht geprueft");
}

void TstFormulare::regelnDerFormulare_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("anlage5");
    QStringList dateien;
    for (const QString &d : QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({"*.zef"}))
        dateien << beispiel(d);
    // (mit ref_brennwertkessel_teillast.zef, dem zweiten Betriebsfall der
    // Brennwerttherme)
    for (const QString &d : QDir(QStringLiteral(ZEFROL_TESTDATA_DIR)).entryList({"ref_*.zef", "luftverbund_zu_wenig.zef"}))
        dateien << QStringLiteral(ZEFROL_TESTDATA_DIR "/") + d;
    // Ein System, das nach seiner Kennzeichnung nicht geeignet ist
    for (const Ableitung &a : formularAbleitungen())
        if (QByteArray(a.name) == "kaminofen_pp_system.zef") {
            QVERIFY2(projektAbleiten(a, umgebung->pfad(QString())).isEmpty(), a.name);
            dateien << umgebung->pfad(QString::fromLatin1(a.name));
        }
    // die abgeleiteten Projekte der Brennwerttherme (mit Rauchsauger)
    for (const Ableitung &a : rauchsaugerAbleitungen()) {
        if (!QString::fromLatin1(a.quelle).endsWith(QLatin1String("/brennwertkessel.zef")))
            continue;
        QVERIFY2(projektAbleiten(a, umgebung->pfad(QString())).isEmpty(), a.name);
        dateien << umgebung->pfad(QString::fromLatin1(a.name));
    }
    for (const QString &d : qAsConst(dateien)) {
        QTest::addRow("%s/Anlage 7", qPrintable(QFileInfo(d).fileName())) << d << false;
        QTest::addRow("%s/Anlage 5", qPrintable(QFileInfo(d).fileName())) << d << true;
    }
}

// Anlage 7 und Anlage 5 jedes Beispiels, jeder Vergleichsrechnung und der
// abgeleiteten Projekte halten die Regeln der Ausdrucke ein (Dezimalkomma,
// Minuszeichen, "≤"/"≥", Leerzeichen vor Einheit und "%", keine Markierung,
// kein geteiltes Wort, der Weg der Verbrennungsluft nur mit seinen Zahlen).
void TstFormulare::regelnDerFormulare()
{
    QFETCH(QString, datei);
    QFETCH(bool, anlage5);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    berechnung13384.berechnen(0);
    if (p->luftverbund.istAktiv())
        p->luftverbund.berechnen(true);
    QString html;
    if (anlage5) {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.speichereWerte();
        html = f.erzeugeHtml();
    } else {
        wgtTAF f;
        f.ladeWerte();
        f.speichereWerte();
        html = f.ersetzePlatzhalter();
    }
    QVERIFY(!html.isEmpty());
    QStringList zeilen;
    QStringList fehler = AusdruckRegeln::verstoesse(html, AusdruckRegeln::Formular, {}, &zeilen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

    // Was das Projekt haelt, steht mit Zahl und Vorzeichen da (auch ein
    // negativer notwendiger Foerderdruck des Verbindungsstuecks); leer
    // gemacht, faellt es der Regel auf
    if (anlage5 && p->anzVSAbsch > 0 && !p->vsAbschnitte.isEmpty()) {
        auto zahl = [](double x) {
            QString s = QString::number(x, 'f', 2);
            while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
                s.chop(1);
            return s == QLatin1String("-0") ? QStringLiteral("0")
                                            : s.replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('-'), QChar(0x2212));
        };
        const VSAbschnitt &v = p->vsAbschnitte.first();
        const QList<QPair<QString, QString>> felder = {
            {QStringLiteral("notwendiger Förderdruck"), zahl(v.PFV) + QStringLiteral(" Pa")},
            {QStringLiteral("Wirksame Höhe"), zahl(v.Hoehe) + QStringLiteral(" m")}};
        fehler = AusdruckRegeln::formularFelderVerstoesse(zeilen, felder);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QStringList leer = zeilen;
        for (QString &z : leer)
            z.replace(QStringLiteral("Förderdruck ") + felder.first().second, QStringLiteral("Förderdruck Pa"));
        QVERIFY(!AusdruckRegeln::formularFelderVerstoesse(leer, felder).isEmpty());
    }

    // Mit den Nachweisen zusammen: jeder verfehlte Nachweis steht im
    // Formular, ein Rauchsauger, ohne den die Druckbedingung nicht haelt,
    // mit Hersteller und Typ, und die Nennwaermeleistung ist dieselbe
    QMap<QString, QStringList> texte;
    texte.insert(anlage5 ? QStringLiteral("anlage5") : QStringLiteral("anlage7"), zeilen);
    auto bericht = [&](const QString &art, const QString &datei) {
        QString text;
        QVERIFY(SeitenLayout::htmlLesen(datei, &text));
        QStringList gelesen;
        AusdruckRegeln::verstoesse(text, AusdruckRegeln::Seiten, [](const char *) { return true; }, &gelesen);
        texte.insert(art, gelesen);
    };
    QVERIFY(Ausdruck::erzeugeKurzausdruck(*p));
    bericht(QStringLiteral("kurz"), Ausdruck::ausgabePfad(Ausdruck::Kurz));
    if (p->anbauWandVorhanden) {
        QVERIFY(Ausdruck::erzeugeAnbauwandausdruck(*p));
        bericht(QStringLiteral("anbauwand"), global->WAusdruckDir + QLatin1Char('/') + global->ausgabeAbw);
    }
    // jedes zusaetzliche Bauteil mit einem Zustand
    QStringList bauteile;
    if (p->vorhandenNLV > 0 && p->nebenluftvorrichtung.Vorhanden)
        bauteile << QStringLiteral("Nebenluftvorrichtung=");
    if (p->vorhandenStromSich)
        bauteile << QStringLiteral("Strömungssicherung=");
    if (p->vorhandenRS)
        bauteile << QStringLiteral("Rauchsauger=");
    texte.insert(QStringLiteral("bauteile"), bauteile);
    // die Nennwaermeleistung eines Geraets aus der Datenbank, wie die
    // Projektdatei sie nennt: die der Volllast ("QN-0"), auch in Teillast
    const Waermeerzeuger &we = p->waermeerzeuger;
    if (p->typ == Projekt::TypDatenbank && we.BW != 2 && we.QN[0] > 0) {
        QString qn = QString::number(we.QN[0], 'f', 1);
        if (qn.endsWith(QLatin1String(".0")))
            qn.chop(2);
        texte.insert(QStringLiteral("nennleistung"), {qn.replace(QLatin1Char('.'), QLatin1Char(','))});
    }
    fehler = AusdruckRegeln::projektVerstoesse(texte) + AusdruckRegeln::rauchsaugerBedingungenVerstoesse(texte)
             + AusdruckRegeln::bauteileVerstoesse(texte) + AusdruckRegeln::rauchsaugerZustandVerstoesse(texte)
             + AusdruckRegeln::formularZeilenVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TstFormulare::einheitenImPdf_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("zahlMitEinheit");   // steht im Vordruck (einstellige Zahl)
    // 8 m wirksame Hoehe, 1 m langes Verbindungsstueck
    QTest::newRow("grundofen_15544") << "grundofen_15544.zef" << "8 m";
    QTest::newRow("warmluftofen_alles") << "warmluftofen_alles.zef" << "1 m";
}

// Wie ein Leser die PDF liest (pdftotext, mit und ohne -layout): jede Zahl
// steht in Anlage 7 und Anlage 5 von ihrer Einheit getrennt, auch eine
// einstellige ("8 m", nie "8m"); die Regel findet eine angeklebte.
void TstFormulare::einheitenImPdf()
{
    QFETCH(QString, datei);
    QFETCH(QString, zahlMitEinheit);
    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel(datei)));
    berechnung13384.berechnen(0);
    const QString ordner = umgebung->pfad("einheiten");
    QDir().mkpath(ordner);
    QString antwort;
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return antwort; });
    QStringList pdfs;
    {
        wgtTAF f;
        f.ladeWerte();
        antwort = ordner + "/anlage7.pdf";
        QMetaObject::invokeMethod(&f, "export2Pdf");
        pdfs << f.pdfDatei;
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        antwort = ordner + "/anlage5.pdf";
        QMetaObject::invokeMethod(&f, "export2Pdf");
        pdfs << f.pdfDatei;
    }
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
    bool gesehen = false;
    for (const QString &pdf : qAsConst(pdfs))
        for (const QStringList &optionen : {QStringList{QStringLiteral("-layout")}, QStringList{}}) {
            QString text;
            QVERIFY2(PdfText::lesen(pdf, text, optionen), qPrintable(text));
            const QString stelle = AusdruckRegeln::einheitAngeklebt(text);
            QVERIFY2(stelle.isEmpty(), qPrintable(pdf + QStringLiteral(": ") + stelle));
            if (text.contains(QRegularExpression(QStringLiteral("\\b") + zahlMitEinheit + QStringLiteral("\\b")))) {
                gesehen = true;
                text.replace(zahlMitEinheit, QString(zahlMitEinheit).remove(QLatin1Char(' ')));
                QVERIFY(!AusdruckRegeln::einheitAngeklebt(text).isEmpty());
            }
        }
    QVERIFY2(gesehen, qPrintable(zahlMitEinheit));
}

// Ein Schornstein, der hoeher ist als lang: die Abgasanlage laesst sich
// nicht rechnen. Anlage 7 und Anlage 5 nennen das mit der Meldung der
// Konsole, und keine legt eine Berechnung bei ("Berechnung liegt bei",
// "nach DIN EN 13384-1, Berechnung siehe Anlage" nicht vorbelegt).
void TstFormulare::nichtGerechnetInDenFormularen()
{
    QFile quelle(beispiel(QStringLiteral("brennwertkessel.zef")));
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    QByteArray text = quelle.readAll();
    QVERIFY(text.contains("\nLaenge=10\nHoehe=10\n"));
    text.replace("\nLaenge=10\nHoehe=10\n", "\nLaenge=10\nHoehe=12\n");
    const QString datei = umgebung->pfad("hoeher_als_lang.zef");
    {
        QFile aus(datei);
        QVERIFY(aus.open(QIODevice::WriteOnly) && aus.write(text) == text.size());
    }
    QString ausgabe;
    QCOMPARE(konsolenRechnung(QString::fromLatin1(text), &ausgabe), 4);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    berechnung13384.berechnen(0);
    QVERIFY(!p->fehlerListe.isEmpty());
    QMap<QString, QStringList> texte;
    texte.insert(QStringLiteral("konsole"), ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    {
        wgtTAF f;
        f.ladeWerte();
        QVERIFY(!f.CheckBemessungBerechnung->isChecked());
        QVERIFY(!f.CheckBemessungDIN->isChecked());
        f.speichereWerte();
        QStringList zeilen;
        const QStringList fehler = AusdruckRegeln::verstoesse(f.ersetzePlatzhalter(), AusdruckRegeln::Formular, {}, &zeilen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        texte.insert(QStringLiteral("anlage7"), zeilen);
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        QVERIFY(!f.CheckBemessungDIN->isChecked());
        f.speichereWerte();
        QStringList zeilen;
        const QStringList fehler = AusdruckRegeln::verstoesse(f.erzeugeHtml(), AusdruckRegeln::Formular, {}, &zeilen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        texte.insert(QStringLiteral("anlage5"), zeilen);
    }
    const QStringList fehler = AusdruckRegeln::nichtGefuehrtVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // Die Bemessung nach DIN EN 13384-1 angekreuzt, die nicht gefuehrt ist:
    // die Regel findet es
    for (const char *vordruck : {"anlage7", "anlage5"}) {
        QMap<QString, QStringList> verdorben = texte;
        for (QString &z : verdorben[QLatin1String(vordruck)])
            z.replace(QStringLiteral("☐ nach DIN EN 13384-1"), QStringLiteral("☒ nach DIN EN 13384-1"));
        QVERIFY2(AusdruckRegeln::nichtGefuehrtVerstoesse(verdorben)
                     .join(QLatin1Char('\n'))
                     .contains(QStringLiteral("(%1): Bemessung angekreuzt").arg(QLatin1String(vordruck))),
                 vordruck);
    }
    // Gerechnet liegt die Berechnung bei
    QVERIFY(p->oeffnen(beispiel(QStringLiteral("brennwertkessel.zef"))));
    berechnung13384.berechnen(0);
    wgtTAF f;
    f.ladeWerte();
    QVERIFY(f.CheckBemessungBerechnung->isChecked());
    QVERIFY(f.CheckBemessungDIN->isChecked());
}

void TstFormulare::bauteileUndLeereZellen_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QStringList>("ersetzt");    // je "alt|neu", eine ganze Zeile der Datei
    QTest::addColumn<QStringList>("bauteile");   // "Teil=Zustand" wie AusdruckRegeln::bauteileVerstoesse
    QTest::addColumn<QString>("muss");           // eine Zeile von Anlage 5 (Muster)
    QTest::addColumn<QString>("nie");            // keine Zeile von Anlage 5 (Muster)
    const QString nlv = QStringLiteral("</Luftleitung>|</Luftleitung>\n<NLV>\nVorhanden=1\nGruppe=0\nempfGruppe=0\n"
                                       "GruppeSetzen=1\nAktiv=0\nPos=0\ntNL=15\nrelFeuchte=60\nmNL=0\na0min=10\n"
                                       "a0=0\nUnterhalb=0\n</NLV>");
    // Die Druckbedingung haelt nur mit dem Rauchsauger, die Vorrichtung bleibt zu
    QTest::newRow("Nebenluftvorrichtung geschlossen")
        << "rauchsauger.zef" << QStringList{QStringLiteral("vorhandenNLV=0|vorhandenNLV=1"), nlv}
        << QStringList{QStringLiteral("Nebenluftvorrichtung=geschlossen"), QStringLiteral("Rauchsauger=wirksam")}
        << "" << "";
    // Mit 2 Pa notwendigem Foerderdruck oeffnet sie, der Sauger ist nicht noetig
    QTest::newRow("Rauchsauger nicht erforderlich")
        << "rauchsauger.zef"
        << QStringList{QStringLiteral("vorhandenNLV=0|vorhandenNLV=1"), nlv, QStringLiteral("Dp=12|Dp=2"),
                       QStringLiteral("Dp-0=12|Dp-0=2")}
        << QStringList{QStringLiteral("Nebenluftvorrichtung=wirksam"), QStringLiteral("Rauchsauger=nicht erforderlich")}
        << "" << "";
    // Ein Geraet im Ueberdruck mit einem Rauchsauger fuer feste Brennstoffe:
    // nicht erforderlich, wo P_ZOe − P_ZO haelt (43,69 Pa nach der Konsole),
    // mit 40 m Verbindungsstueck erforderlich und nicht einsetzbar (P_ZOe −
    // P_ZO −70,34 Pa, P_ZOe − P_B −41,71 Pa); fuer Gas nicht zugelassen
    const QString rsa = QStringLiteral("</Luftleitung>|</Luftleitung>\n<RSA>\nHersteller=Zugtechnik\nTyp=RS 250\n"
                                       "Zusatz=EC\nVolmin=20\nVolmax=300\nA=0\nB=-0.0003\nC=-0.05\nD=60\nOmega=0\n"
                                       "Einsatz=1\nPicname=rs250.bmp\nLand=D\nempfohlen=\nEinsetzbar=1\n"
                                       "DrosselKlappe=0\nZugVerlust=25\nAbgastemp=0\nAbgasmenge=0\nZugbedarf=0\n"
                                       "MaxVolumenstrom=0\nFoerderdruck=0\n</RSA>");
    QTest::newRow("Überdruck mit Rauchsauger, nicht erforderlich")
        << "brennwertkessel.zef" << QStringList{QStringLiteral("vorhandenRS=0|vorhandenRS=1"), rsa}
        << QStringList{QStringLiteral("Rauchsauger=nicht erforderlich (PZOe − PZO = 43,69 Pa ohne ihn erfüllt, für "
                                      "diese Feuerstätte nicht zugelassen: Einsatzbereich feste Brennstoffe)")}
        << "" << "";
    QTest::newRow("Überdruck mit Rauchsauger, verfehlt")
        << "brennwertkessel.zef"
        << QStringList{QStringLiteral("vorhandenRS=0|vorhandenRS=1"), rsa,
                       QStringLiteral("Laenge=1\nHoehe=0.3|Laenge=40\nHoehe=0.3")}
        << QStringList{QStringLiteral("Rauchsauger=erforderlich, NICHT einsetzbar (PZOe − PZO = −70,34 Pa und PZOe − "
                                      "PB = −41,71 Pa NICHT erfüllt, für diese Feuerstätte nicht zugelassen: "
                                      "Einsatzbereich feste Brennstoffe)")}
        << "" << "";
    // Mit 40 Pa Unterdruck im Verbund haelt P_ZOe − P_ZO (7,69 Pa), P_ZOe −
    // P_B nicht (−4,93 Pa, Konsole): erforderlich, nie "nicht erforderlich"
    QTest::newRow("Überdruck mit Rauchsauger, PZOe − PB verfehlt")
        << "brennwertkessel.zef"
        << QStringList{QStringLiteral("vorhandenRS=0|vorhandenRS=1"), rsa, QStringLiteral("PBLvb=4<0|PBLvb=40<0")}
        << QStringList{QStringLiteral("Rauchsauger=erforderlich, NICHT einsetzbar (PZOe − PB = −4,93 Pa NICHT erfüllt, "
                                      "für diese Feuerstätte nicht zugelassen: Einsatzbereich feste Brennstoffe)")}
        << "" << "";
    // Die Rechnung bleibt stehen: beide Bauteile stehen da, nicht berechnet;
    // die Gruppe der Vorrichtung, die erst die Rechnung waehlt, nicht (sie
    // waere hier 2, die Datei sagt 1)
    QTest::newRow("Rauchsauger und Nebenluftvorrichtung, Schornstein höher als lang")
        << "rauchsauger.zef"
        << QStringList{QStringLiteral("vorhandenNLV=0|vorhandenNLV=1"), nlv,
                       QStringLiteral("Laenge=3.2\nHoehe=3.2|Laenge=3.2\nHoehe=4")}
        << QStringList{QStringLiteral("Nebenluftvorrichtung=nicht berechnet"), QStringLiteral("Rauchsauger=nicht berechnet")}
        << "Nebenluftvorrichtung \\(hinter Feuerstätte\\) nicht berechnet" << "Nebenluftvorrichtung \\([^)]*Gruppe";
    // Eine Stroemungssicherung ist ein zusaetzliches Bauteil wie die anderen:
    // gerechnet mit ihrem Zustand, sonst nicht berechnet
    QTest::newRow("Strömungssicherung")
        << "kaminofen_edelstahl.zef" << QStringList{QStringLiteral("vorhandenStromSich=0|vorhandenStromSich=1")}
        << QStringList{QStringLiteral("Strömungssicherung=wirksam")} << "" << "";
    // Neben der wirksamen Nebenluftvorrichtung zieht die Rechnung auch an ihr
    // Nebenluft (einsatzrohr_nlv.zef ohne sie P_Z − P_B 13,92 Pa, T_iob −
    // T_g 3,96 K; mit ihr 12,73 Pa und −3,11 K nach der Konsole): sie ist
    // in der Rechnung, nie "nicht berücksichtigt"
    QTest::newRow("Strömungssicherung neben wirksamer Nebenluftvorrichtung")
        << "einsatzrohr_nlv.zef" << QStringList{QStringLiteral("vorhandenStromSich=0|vorhandenStromSich=1")}
        << QStringList{QStringLiteral("Nebenluftvorrichtung=wirksam"), QStringLiteral("Strömungssicherung=wirksam")}
        << "" << "nicht berücksichtigt";
    QTest::newRow("Strömungssicherung und Rauchsauger, Schornstein höher als lang")
        << "rauchsauger.zef"
        << QStringList{QStringLiteral("vorhandenStromSich=0|vorhandenStromSich=1"),
                       QStringLiteral("Laenge=3.2\nHoehe=3.2|Laenge=3.2\nHoehe=4")}
        << QStringList{QStringLiteral("Strömungssicherung=nicht berechnet"), QStringLiteral("Rauchsauger=nicht berechnet")}
        << "" << "";
    // Die Rechnung bleibt stehen: kein Foerderdruck des Verbindungsstuecks,
    // kein Foerderdruck eines Ofens, dessen Rechnung nicht gelaufen ist
    QTest::newRow("Schornstein höher als lang")
        << "brennwertkessel.zef" << QStringList{QStringLiteral("Laenge=10\nHoehe=10|Laenge=10\nHoehe=12")}
        << QStringList() << "notwendiger Förderdruck Pa" << "notwendiger Förderdruck [−\\d]";
    QTest::newRow("Zug des Grundofens unmöglich")
        << "grundofen_15544.zef"
        << QStringList{QStringLiteral("Abm1=24\nAbm2=20\nLaenge=1.1|Abm1=99999999\nAbm2=20\nLaenge=1.1")}
        << QStringList() << "notwendiger Förderdruck Pa" << "^1\\. .* 0$|notwendiger Förderdruck [−\\d]";
    // Im Ueberdruck der hoechste Ueberdruck P_WO, positiv und so genannt wie
    // im Kurzausdruck
    QTest::newRow("Überdruck") << "brennwertkessel.zef" << QStringList() << QStringList() << "^1\\. .* PWO 80$"
                               << "−80";
    QTest::newRow("Überdruck, Luft-Abgas-System") << "gasgeraet_las.zef" << QStringList() << QStringList()
                                                  << "^1\\. .* PWO 120$" << "";
}

// Anlage 7 und Anlage 5 nennen jedes zusaetzliche Bauteil mit seinem
// Zustand in der Rechnung, auch eine geschlossene Nebenluftvorrichtung und
// einen Rauchsauger, der nicht noetig ist; eine Zelle, deren Zahl nicht
// gerechnet ist, bleibt leer; ein Geraet im Ueberdruck steht mit P_WO.
void TstFormulare::bauteileUndLeereZellen()
{
    QFETCH(QString, quelle);
    QFETCH(QStringList, ersetzt);
    QFETCH(QStringList, bauteile);
    QFETCH(QString, muss);
    QFETCH(QString, nie);
    QFile ein(beispiel(quelle));
    QVERIFY(ein.open(QIODevice::ReadOnly));
    QByteArray text = ein.readAll();
    for (const QString &e : ersetzt) {
        const QByteArray alt = '\n' + e.section(QLatin1Char('|'), 0, 0).toLatin1() + '\n';
        QVERIFY2(text.contains(alt), qPrintable(e));
        text.replace(alt, '\n' + e.section(QLatin1Char('|'), 1).toLatin1() + '\n');
    }
    const QString datei = umgebung->pfad("bauteile.zef");
    {
        QFile aus(datei);
        QVERIFY(aus.open(QIODevice::WriteOnly) && aus.write(text) == text.size());
    }
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    berechnung13384.berechnen(0);
    QMap<QString, QStringList> texte;
    texte.insert(QStringLiteral("bauteile"), bauteile);
    {
        wgtTAF f;
        f.ladeWerte();
        f.speichereWerte();
        QStringList zeilen;
        const QStringList fehler = AusdruckRegeln::verstoesse(f.ersetzePlatzhalter(), AusdruckRegeln::Formular, {}, &zeilen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        texte.insert(QStringLiteral("anlage7"), zeilen);
    }
    QStringList zeilen;
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.speichereWerte();
        const QStringList fehler = AusdruckRegeln::verstoesse(f.erzeugeHtml(), AusdruckRegeln::Formular, {}, &zeilen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        texte.insert(QStringLiteral("anlage5"), zeilen);
    }
    const QStringList fehler = AusdruckRegeln::bauteileVerstoesse(texte) + AusdruckRegeln::rauchsaugerZustandVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    const QString alle = zeilen.join(QLatin1Char('\n'));
    if (!muss.isEmpty())
        QVERIFY2(alle.contains(QRegularExpression(muss, QRegularExpression::MultilineOption)), qPrintable(alle));
    if (!nie.isEmpty())
        QVERIFY2(!alle.contains(QRegularExpression(nie, QRegularExpression::MultilineOption)), qPrintable(alle));
}

QString TstFormulare::abgeleitet(const QString &quelle, const QStringList &ersetzt, const QString &name)
{
    QFile ein(beispiel(quelle));
    if (!ein.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = ein.readAll();
    for (const QString &e : ersetzt) {
        const QByteArray alt = '\n' + e.section(QLatin1Char('|'), 0, 0).toLatin1() + '\n';
        if (!text.contains(alt))
            return QString();
        text.replace(alt, '\n' + e.section(QLatin1Char('|'), 1).toLatin1() + '\n');
    }
    const QString datei = umgebung->pfad(name);
    QFile aus(datei);
    if (!aus.open(QIODevice::WriteOnly) || aus.write(text) != text.size())
        return QString();
    return datei;
}

QStringList TstFormulare::anlage7Zeilen(QStringList *fehler)
{
    wgtTAF f;
    f.ladeWerte();
    f.speichereWerte();
    QStringList zeilen;
    *fehler = AusdruckRegeln::verstoesse(f.ersetzePlatzhalter(), AusdruckRegeln::Formular, {}, &zeilen);
    return zeilen;
}

void TstFormulare::abgasstutzenUndUngerechneterOfen_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QStringList>("ersetzt");   // je "alt|neu"
    QTest::addColumn<QString>("stutzen");       // "Lichter Durchmesser des Abgasstutzens …"
    QTest::addColumn<bool>("wieVerbindungsstueck");
    QTest::addColumn<bool>("ofenSteht");        // die Rechnung des Ofens bleibt stehen
    // Im Diagrammverfahren ist der Auslass das Quadrat des mittleren
    // Zugquerschnitts (39,24 cm), das Verbindungsstueck 18 x 18 cm
    QTest::newRow("Diagrammverfahren") << "kachelofen_mauerwerk.zef" << QStringList() << "392,4 mm" << false << false;
    // Der letzte Zug 18 x 18 cm wie das Verbindungsstueck
    QTest::newRow("Grundofen DIN EN 15544") << "grundofen_15544.zef" << QStringList() << "180 mm" << true << false;
    // Zug 2 unmoeglich lang, gespeichert nach einer frueheren Rechnung (die
    // Feuerstaette der Datei mit 6 kW und 180 °C): der Stutzen bleibt der
    // Auslass des letzten Zuges, nicht der Wert der Feuerstaette (150 mm),
    // und keine Leistung steht da
    QTest::newRow("Grundofen, Rechnung steht")
        << "grundofen_15544.zef"
        << QStringList{QStringLiteral("Abm1=24\nAbm2=20\nLaenge=1.1|Abm1=24\nAbm2=20\nLaenge=999999.99"),
                       QStringLiteral("QN=0|QN=6"), QStringLiteral("Tab=0|Tab=180")}
        << "180 mm" << true << true;
    QTest::newRow("Gerät aus der Datenbank") << "rauchsauger.zef" << QStringList() << "180 mm" << true << false;
    // Ein rundes Verbindungsstueck von 18 cm am letzten Zug 18 x 18 cm: der
    // Durchmesser ist derselbe, die Flaeche nicht (254,5 statt 324 cm²)
    QTest::newRow("Grundofen, rundes Verbindungsstück am eckigen Zug")
        << "grundofen_15544.zef" << QStringList{QStringLiteral("<VS0>\nBauart=1\nForm=1|<VS0>\nBauart=1\nForm=0")}
        << "180 mm" << false << false;
}

namespace {

// Der Abgasstutzen jeder Quelle, wie die Projektdatei ihn hat: der letzte
// Zug (grundofen_15544.zef: Form 1, 18 x 18 cm; kachelofen_mauerwerk.zef im
// Diagrammverfahren das Quadrat des mittleren Zugquerschnitts, 39,24 cm),
// die Feuerstaette (rauchsauger.zef: StutzenForm 0, 0,18 m)
QString abgasstutzenDerQuelle(const QString &quelle)
{
    static const QMap<QString, QString> stutzen = {
        {QStringLiteral("grundofen_15544.zef"), QStringLiteral("eckig 18 x 18 cm")},
        {QStringLiteral("kachelofen_mauerwerk.zef"), QStringLiteral("eckig 39,24 x 39,24 cm")},
        {QStringLiteral("rauchsauger.zef"), QStringLiteral("rund 18 cm")}};
    return stutzen.value(quelle);
}

} // namespace

// Anlage 5 nennt den Abgasstutzen der Feuerstaette, die das Projekt nimmt,
// und kreuzt "entspricht dem Querschnitt des Abgasstutzens" nur an, wo das
// Verbindungsstueck ihn hat; bleibt die Rechnung des Ofens stehen,
// bestaetigen Anlage 5 und 7 weder seine Bemessung noch eine Leistung. Die
// Regeln finden ein Kreuz, das den Zahlen widerspricht, und eine Leistung
// des ungerechneten Ofens.
void TstFormulare::abgasstutzenUndUngerechneterOfen()
{
    QFETCH(QString, quelle);
    QFETCH(QStringList, ersetzt);
    QFETCH(QString, stutzen);
    QFETCH(bool, wieVerbindungsstueck);
    QFETCH(bool, ofenSteht);
    const QString datei = abgeleitet(quelle, ersetzt, QStringLiteral("stutzen.zef"));
    QVERIFY(!datei.isEmpty());
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    berechnung13384.berechnen(0);
    QCOMPARE(!p->fehlerListe.isEmpty(), ofenSteht);
    QMap<QString, QStringList> texte;
    if (ofenSteht)
        texte.insert(QStringLiteral("steht"), {QStringLiteral("feuerstaette")});
    QStringList fehler;
    texte.insert(QStringLiteral("anlage7"), anlage7Zeilen(&fehler));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    wgtAnlage5 f;
    f.uebernehmeProjektdaten();
    f.speichereWerte();
    const QString html = f.erzeugeHtml();
    QStringList zeilen;
    fehler = AusdruckRegeln::verstoesse(html, AusdruckRegeln::Formular, {}, &zeilen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    const QString alle = zeilen.join(QLatin1Char('\n'));
    QVERIFY2(alle.contains(QStringLiteral("Lichter Durchmesser des Abgasstutzens ") + stutzen), qPrintable(alle));
    texte.insert(QStringLiteral("anlage5"), zeilen);
    // Das Kreuz gegen Durchmesser und Flaeche des Stutzens
    QVERIFY2(!abgasstutzenDerQuelle(quelle).isEmpty(), qPrintable(quelle));
    texte.insert(QStringLiteral("abgasstutzen"), {abgasstutzenDerQuelle(quelle)});
    fehler = AusdruckRegeln::abgasstutzenVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    QCOMPARE(f.CheckVSGleichStutzen->isChecked(), wieVerbindungsstueck);
    fehler = AusdruckRegeln::ungerechneterOfenVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // Die Spalten der Feuerstaette in Anlage 7 tragen keine Einheit, die die
    // Regel faende: ohne Rechnung des Ofens bleiben sie leer
    if (ofenSteht) {
        const QMap<QString, QVariant> werte = FormularWerte::anlage7(*p);
        QCOMPARE(werte.value(QStringLiteral("Fst1QN")).toDouble(), 0.0);
        QCOMPARE(werte.value(QStringLiteral("Fst1Temp")).toDouble(), 0.0);
    }

    // Verdorben: das Kreuz gegen die Zahlen, die Leistung des Ofens genannt
    if (!wieVerbindungsstueck) {
        const FormularVorlage::Kaestchen k = FormularVorlage::kaestchen(html);
        QString verdorben = html;
        const QString feld = QStringLiteral(" entspricht dem Querschnitt des Abgasstutzens");
        QVERIFY(verdorben.contains(k.aus + feld));
        verdorben.replace(k.aus + feld, k.an + feld);
        QStringList verdorbenZeilen;
        fehler = AusdruckRegeln::verstoesse(verdorben, AusdruckRegeln::Formular, {}, &verdorbenZeilen);
        // Wo die Durchmesser gleich sind, findet es erst die Flaeche
        QMap<QString, QStringList> verdorbenTexte = texte;
        verdorbenTexte.insert(QStringLiteral("anlage5"), verdorbenZeilen);
        fehler += AusdruckRegeln::abgasstutzenVerstoesse(verdorbenTexte);
        QVERIFY2(fehler.join(QLatin1Char('\n')).contains(QStringLiteral("Abgasstutzen wie Verbindungsstück")),
                 qPrintable(fehler.join(QLatin1Char('\n'))));
    }
    if (ofenSteht) {
        for (QString &z : texte[QStringLiteral("anlage5")])
            z.replace(QStringLiteral("Gesamtnennwärmeleistung kW"), QStringLiteral("Gesamtnennwärmeleistung 6 kW"));
        fehler = AusdruckRegeln::ungerechneterOfenVerstoesse(texte);
        QVERIFY2(fehler.join(QLatin1Char('\n')).contains(QStringLiteral("Ofen nicht gerechnet, Leistung genannt (anlage5)")),
                 qPrintable(fehler.join(QLatin1Char('\n'))));
    }
}

void TstFormulare::eineRechnungJeDokument_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("dokument");
    // mit Rauchsauger (die Dokumente fragen nach ihm) und mit eigener
    // Rechnung des Ofens (sie fragen, ob sie gelaufen ist)
    for (const char *datei : {"rauchsauger.zef", "grundofen_15544.zef"})
        for (const char *dokument : {"erklaerung", "auftrag", "abnahme", "anlage7", "anlage5"})
            QTest::addRow("%s/%s", datei, dokument) << QString::fromLatin1(datei) << QString::fromLatin1(dokument);
}

// Ein Dokument rechnet die Abgasanlage fuer seine Nachweise genau einmal,
// wie viele Fragen es auch stellt; ein Vordruck ebenso, wenn er sich aus
// dem Projekt fuellt.
void TstFormulare::eineRechnungJeDokument()
{
    QFETCH(QString, datei);
    QFETCH(QString, dokument);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel(datei)));
    berechnung13384.berechnen(0);
    // Die Rechnungen, die fuellen() ausloest
    auto rechnungen = [](const std::function<QString()> &fuellen) {
        const int vorher = Nachweise::anzahlRechnungen();
        const QString html = fuellen();
        return html.isEmpty() ? -1 : Nachweise::anzahlRechnungen() - vorher;
    };
    if (dokument == QLatin1String("anlage7")) {
        wgtTAF f;
        QCOMPARE(rechnungen([&f] { f.ladeWerte(); return QStringLiteral("geladen"); }), 1);
        f.speichereWerte();
        QCOMPARE(rechnungen([&f] { return f.ersetzePlatzhalter(); }), 1);
    } else if (dokument == QLatin1String("anlage5")) {
        wgtAnlage5 f;
        QCOMPARE(rechnungen([&f] { f.uebernehmeProjektdaten(); return QStringLiteral("geladen"); }), 1);
        f.speichereWerte();
        QCOMPARE(rechnungen([&f] { return f.erzeugeHtml(); }), 1);
    } else if (dokument == QLatin1String("erklaerung")) {
        wgtKonfErkl s;
        s.zeigeEingaben();
        QCOMPARE(rechnungen([&s] { return s.erzeugeHtml(); }), 1);
    } else if (dokument == QLatin1String("auftrag")) {
        wgtAuftrag s;
        s.zeigeEingaben();
        s.speichereEingaben();
        QString vorlage;
        QVERIFY(ProtokollVorlage::lesen(global->RAusdruckVorlagenDir + "/auftrag.html",
                                        ProtokollVorlage::Kodierung::AusHtml, &vorlage));
        QCOMPARE(rechnungen([&vorlage] {
                     QString html = vorlage;
                     Projekt::instanz()->konfErkl.ersetzePlatzhalter(html);
                     return html;
                 }),
                 1);
    } else {
        dlgAbnahme d;
        d.speichereEingaben();
        QCOMPARE(rechnungen([&d] { return d.erzeugeHtml(); }), 1);
    }
}

void TstFormulare::zeilenWieDasProjekt_data()
{
    QTest::addColumn<QString>("datei");      // Beispiel, Testdaten oder Ableitung (formularAbleitungen)
    QTest::addColumn<QStringList>("muss");   // je "Dokument|Muster": eine gelesene Zeile passt
    QTest::addColumn<QStringList>("nie");    // je "Dokument|Muster": keine Zeile passt
    const QString testdaten = QStringLiteral(ZEFROL_TESTDATA_DIR "/");
    // vorhandenStromSich der Datei: 1 in der Ableitung, 0 im Beispiel
    QTest::newRow("mit Strömungssicherung")
        << "kaminofen_stromsich.zef"
        << QStringList{"anlage7|☒ mit Strömungssicherung", "anlage5|☒ mit Strömungssicherung"}
        << QStringList{"anlage7|☒ ohne Strömungssicherung", "anlage5|☒ ohne Strömungssicherung"};
    QTest::newRow("ohne Strömungssicherung")
        << beispiel("kaminofen_edelstahl.zef")
        << QStringList{"anlage7|☒ ohne Strömungssicherung", "anlage5|☒ ohne Strömungssicherung"}
        << QStringList{"anlage7|☒ mit Strömungssicherung", "anlage5|☒ mit Strömungssicherung"};
    // Der senkrechte Luftschacht der Datei (<LASSenkrecht>: Bauart 15 des
    // Katalogs "Betonkanal, Leichtbeton einschalig", 0,05 m Mantel,
    // quadratisch 0,2 m) um das Kunststoffrohr
    const QString betonkanal = QStringLiteral("Betonkanal, Leichtbeton einschalig");
    QTest::newRow("Luftschacht konzentrisch")
        << beispiel("gasgeraet_las.zef")
        << QStringList{"anlage7|^Außenschale oder Schacht Luftschacht: " + betonkanal + " ☐ F30 ☐ F90 5$",
                       "anlage5|^Außenschale/Schacht Luftschacht: " + betonkanal + " 5$",
                       "erklaerung|^Bauart Kunststoffrohr \\(PP\\), einwandig, Wangendicke 0,002 m; Luftschacht: "
                           + betonkanal + ", Manteldicke 50 mm, quadratisch 0,2 m$",
                       "auftrag|; Luftschacht: " + betonkanal + ", Manteldicke 50 mm, quadratisch 0,2 m$"}
        << QStringList();
    // Derselbe Schacht neben dem System der Datei (Musterkamin, LAS 80/200)
    QTest::newRow("Luftschacht nebenliegend")
        << testdaten + "ref_las_nebenliegend_dicht.zef"
        << QStringList{"anlage7|^Außenschale oder Schacht Luftschacht \\(nebenliegend\\): " + betonkanal,
                       "anlage5|^Außenschale/Schacht Luftschacht \\(nebenliegend\\): " + betonkanal + " 5$",
                       "erklaerung|^Bauart Musterkamin, LAS 80/200; Luftschacht \\(nebenliegend\\): " + betonkanal
                           + ", Manteldicke 50 mm, quadratisch 0,2 m$"}
        << QStringList();
    // Das PP-System der Datei (80 mm, Wand 2 mm) im gemauerten Schacht 200 mm
    // (Bauart 13, 0,115 m), hinterlueftet, im Ueberdruck, in beiden
    // Betriebsfaellen: (200 − 80) / 2 − 2 = 58 mm Spalt; eine Abgasleitung
    for (const QString &datei : {beispiel("brennwertkessel.zef"), testdaten + "ref_brennwertkessel_teillast.zef"})
        QTest::addRow("Einsatzrohr im Schacht, %s", qPrintable(QFileInfo(datei).fileName()))
            << datei
            << QStringList{"anlage7|^☐ Schornstein ☒ Abgasleitung ☐ Luft-Abgas-System",
                           "anlage7|^☒ Montageanlage",
                           "anlage7|^Innenschale 0,2 Kunststoff-Abgas Hanse, PP Abgasleitung, starr$",
                           "anlage7|^Ringspalt 5,8$",
                           "anlage7|^Außenschale oder Schacht Mauerwerk ab 11,5 cm Dicke ☐ F30 ☐ F90 11,5$",
                           "anlage7|Ø 8 cm",
                           "anlage5|^Anschluss an Abgasanlage: ☐ Schornstein ☒ Abgasleitung ☐ Luft-Abgas-System",
                           "anlage5|^☐ Schornstein ☒ Abgasleitung ☐ Querschnittsänderung ☐ Luft-Abgas-System$",
                           "anlage5|^Innenschale 0,2 Kunststoff-Abgas Hanse, PP Abgasleitung, starr TR\\d+$",
                           "anlage5|^Ringspalt 5,8$",
                           "anlage5|^Außenschale/Schacht Mauerwerk ab 11,5 cm Dicke 11,5$",
                           "erklaerung|^Bauart Einsatzrohr Kunststoff-Abgas Hanse, PP Abgasleitung, starr, Wanddicke 2 mm, "
                           "rund 0,08 m; Luftspalt zum Schacht 58 mm, hinterlüftet; Schacht: Mauerwerk ab 11,5 cm Dicke, "
                           "Wangendicke 0,115 m, quadratisch 0,2 m$",
                           "auftrag|^Bauart Einsatzrohr Kunststoff-Abgas Hanse, PP Abgasleitung, starr, Wanddicke 2 mm, "
                           "rund 0,08 m; Luftspalt zum Schacht 58 mm, hinterlüftet; Schacht: Mauerwerk ab 11,5 cm Dicke, "
                           "Wangendicke 0,115 m, quadratisch 0,2 m$"}
            << QStringList{"anlage7|☒ Schornstein", "anlage5|☒ Schornstein"};
    // Edelstahl 130 mm, Wand 0,6 mm, im Schacht 200 mm aus Mauerwerk ab
    // 24 cm, nicht hinterlueftet, Heizoel: (200 − 130) / 2 − 0,6 = 34,4 mm;
    // ein Metallrohr ohne feste Brennstoffe ist eine Abgasleitung
    QTest::newRow("Einsatzrohr aus Edelstahl im Schacht")
        << beispiel("einsatzrohr_nlv.zef")
        << QStringList{"anlage7|^☐ Schornstein ☒ Abgasleitung ☐ Luft-Abgas-System", "anlage7|^Innenschale Edelstahl 0,06$",
                       "anlage7|^Ringspalt 3,44$", "anlage7|^Außenschale oder Schacht Mauerwerk ab 24 cm Dicke ☐ F30 ☐ F90 24$",
                       "anlage5|^Innenschale Edelstahl 0,06 TR\\d+$", "anlage5|^Ringspalt 3,44$",
                       "anlage5|^Außenschale/Schacht Mauerwerk ab 24 cm Dicke 24$",
                       "erklaerung|^Bauart Einsatzrohr Edelstahl, Wanddicke 0,6 mm, rund 0,13 m; Luftspalt zum Schacht "
                       "34,4 mm; Schacht: Mauerwerk ab 24 cm Dicke, Wangendicke 0,24 m, quadratisch 0,2 m$"}
        << QStringList{"anlage7|☒ Schornstein", "anlage5|☒ Schornstein"};
    // Das Kunststoffrohr 80 mm (Wand 2 mm) im Luftschacht 200 mm:
    // (200 − 84) / 2 = 58 mm Ringspalt
    QTest::newRow("Ringspalt des konzentrischen Luft-Abgas-Systems")
        << beispiel("gasgeraet_las.zef") << QStringList{"anlage7|^Ringspalt 5,8$", "anlage5|^Ringspalt 5,8$"}
        << QStringList{"anlage7|☒ Schornstein", "anlage7|☒ Abgasleitung"};
    // Ohne Bauart kein Kreuz und keine Gruppe (die Datei fuehrt WdW 0,5, "TR50")
    QTest::newRow("Abschnitt ohne Bauart")
        << "kaminofen_ohne_bauart.zef"
        << QStringList{"anlage7|^☐ System \\(Typ, Verwendbarkeitsnachweis\\):(?: ☐ System \\(Typ, Verwendbarkeitsnachweis\\):)*$",
                       "anlage7|^☐ Montageanlage",
                       "anlage7|^Innenschale Bauart fehlt$", "anlage5|^Innenschale Bauart fehlt$",
                       "erklaerung|^Bauart Bauart fehlt$", "auftrag|^Bauart Bauart fehlt$"}
        << QStringList{"anlage5|TR50"};
    // Der Kaminofen der Datenbank mit 8 kW (Lina 8)
    QTest::newRow("Leistungsklasse, Gerät mit 8 kW")
        << beispiel("kaminofen_edelstahl.zef")
        << QStringList{"anlage5|Gesamtnennwärmeleistung 8 kW", "anlage5|^☒ bei Aufstellung von Feuerstätten ≤ 35 kW"}
        << QStringList();
    // Der Weg der Verbrennungsluft, wie der Nachweis ihn nimmt, in jedem
    // Dokument. Die Brennwerttherme (35 kW, Heizraum 37,8 m³ = 1,08 m³/kW)
    // bekommt ihre Luft durch ein Gitter 150 x 100 mm in der Aussenwand
    // (0,36 m): die Oeffnung ins Freie mit 150 cm², in beiden Betriebsfaellen
    const QStringList oeffnung = {
        "anlage5|☒ mit Öffnungen ins Freie ≥ 1 x 150 cm² oder ≥ 2 x 75 cm² Querschnitt 150 cm²",
        "anlage7|^150 cm² cm² cm² cm²$", "erklaerung|☒ raumluftabhängig, Verbrennungsluftleitung von außen in den Raum",
        "auftrag|☒ raumluftabhängig, Verbrennungsluftleitung von außen in den Raum",
        "luftverbund|^Zuluftkanal rechteckig 0,15 × 0,1 m \\(150 cm²\\), Länge 0,36 m$"};
    const QStringList keinRaum = {"anlage5|☒ mit Außentür oder Fenster", "anlage5|= \\d[\\d,]* m³/kW", "anlage5|☒ Luftleitung ins Freie"};
    QTest::newRow("Weg, Öffnung in der Außenwand") << beispiel("brennwertkessel.zef") << oeffnung << keinRaum;
    QTest::newRow("Weg, Öffnung in der Außenwand, Teillast")
        << testdaten + "ref_brennwertkessel_teillast.zef" << oeffnung << keinRaum;
    QTest::newRow("Weg, Öffnung mit Einsatzrohr") << beispiel("einsatzrohr_nlv.zef") << oeffnung << keinRaum;
    // Der Grundofen nach TR OL bekommt seine Luft durch einen Kanal DN 200,
    // 3 m vom Freien (die Fugen der Bauernstube geben 25,3 m³/h, er braucht
    // 142,1 m³/h): die Luftleitung ins Freie mit 314 cm²
    QTest::newRow("Weg, Zuluftleitung des Aufstellraums")
        << beispiel("kachelofen_mauerwerk.zef")
        << QStringList{"anlage5|☒ Luftleitung ins Freie mit Querschnitt 314 cm², Länge 3 m",
                       "anlage7|^cm² 314 cm² cm² cm²$",
                       "erklaerung|☒ raumluftabhängig, Verbrennungsluftleitung von außen in den Raum",
                       "luftverbund|^Zuluftkanal rund 0,2 m \\(314 cm²\\), Länge 3,00 m$"}
        << QStringList{"anlage5|☒ mit Außentür oder Fenster", "anlage5|☒ mit Öffnungen"};
    // Der Kaminofen (8 kW) im Wohnzimmer mit Fenster, 96,25 m³: der
    // Aufstellraum allein, 12,03 m³/kW
    QTest::newRow("Weg, Aufstellraum mit Fenster")
        << beispiel("kaminofen_edelstahl.zef")
        << QStringList{"anlage5|☒ mit Außentür oder Fenster .*96,3 m³ / 8 kW = 12,03 m³/kW",
                       "anlage7|^cm² cm² cm² cm²$", "erklaerung|☒ raumluftabhängig, nur Aufstellraum",
                       "auftrag|☒ raumluftabhängig, nur Aufstellraum"}
        << QStringList{"anlage5|☒ mit Öffnungen", "anlage5|☒ Luftleitung ins Freie", "anlage5|☒ durch"};
    // Der Warmluftofen mit Nebenraum: der Verbund, dessen Bilanz haelt
    QTest::newRow("Weg, Verbund")
        << beispiel("warmluftofen_alles.zef")
        << QStringList{"anlage5|☒ durch Verbrennungsluftverbund", "erklaerung|☒ raumluftabhängig, über Raumluftverbund"}
        << QStringList{"anlage5|☒ mit Außentür oder Fenster", "anlage5|☒ mit Öffnungen", "anlage5|☒ Luftleitung ins Freie"};
    QTest::newRow("Leistungsklasse, offener Kamin")
        << beispiel("offener_kamin.zef") << QStringList{"anlage5|Gesamtnennwärmeleistung kW"}
        << QStringList{"anlage5|^☒ bei Aufstellung von Feuerstätten"};
    // Die Rechnung des Grundofens bleibt stehen (Zug 999 999,99 m); die
    // Datei fuehrt QN 6 kW als Eingabe des Ofens: kein Dokument nennt sie,
    // und die Bemessungsfeuerstaette heisst wie im Wartungsvertrag
    QTest::newRow("Leistungsklasse, Rechnung des Ofens steht")
        << "luftverbund_ofen_steht.zef"
        << QStringList{"anlage5|Gesamtnennwärmeleistung kW", "wartung|^Anlagenart Grundofen$",
                       "luftverbund|^Feuerstätte Grundofen$"}
        << QStringList{"anlage5|^☒ bei Aufstellung von Feuerstätten", "wartung|Nennwärmeleistung"};
}

// Jedes Kaestchen und jede Zeile, mit der Anlage 7 und 5, Erklaerung,
// Auftrag und Wartungsvertrag die Anlage beschreiben, sagt, was das Projekt
// haelt: die Stroemungssicherung, den Luftschacht eines Luft-Abgas-Systems,
// "Bauart fehlt" statt eines leeren Kreuzes, die Leistungsklasse nur mit
// einer Leistung; bleibt die Rechnung des Ofens stehen, nennt auch der
// Wartungsvertrag keine Leistung und der Ausdruck des Verbunds die
// Bemessungsfeuerstaette, wie die anderen Dokumente sie nennen.
void TstFormulare::zeilenWieDasProjekt()
{
    QFETCH(QString, datei);
    QFETCH(QStringList, muss);
    QFETCH(QStringList, nie);
    if (!datei.contains(QLatin1Char('/'))) {
        for (const Ableitung &a : formularAbleitungen())
            if (QString::fromLatin1(a.name) == datei)
                QVERIFY2(projektAbleiten(a, umgebung->pfad(QString())).isEmpty(), a.name);
        datei = umgebung->pfad(datei);
    }
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    berechnung13384.berechnen(0);
    if (p->luftverbund.istAktiv())
        p->luftverbund.berechnen(true);
    QMap<QString, QStringList> texte;
    auto lesen = [&texte](const QString &art, const QString &html, AusdruckRegeln::Satz satz, bool regeln) {
        QStringList zeilen;
        const QStringList fehler = AusdruckRegeln::verstoesse(
            html, satz, regeln ? std::function<bool(const char *)>() : [](const char *) { return true; }, &zeilen);
        QVERIFY2(fehler.isEmpty(), qPrintable(art + QStringLiteral(": ") + fehler.join(QLatin1Char('\n'))));
        texte.insert(art, zeilen);
    };
    {
        wgtTAF f;
        f.ladeWerte();
        f.speichereWerte();
        lesen(QStringLiteral("anlage7"), f.ersetzePlatzhalter(), AusdruckRegeln::Formular, true);
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.speichereWerte();
        lesen(QStringLiteral("anlage5"), f.erzeugeHtml(), AusdruckRegeln::Formular, true);
    }
    {
        wgtKonfErkl s;
        s.zeigeEingaben();
        s.speichereEingaben();
        lesen(QStringLiteral("erklaerung"), s.erzeugeHtml(), AusdruckRegeln::Protokoll, true);
    }
    {
        wgtAuftrag s;
        s.zeigeEingaben();
        s.speichereEingaben();
        QString html;
        QVERIFY(ProtokollAusgabe::seitenVorlage(QStringLiteral("/auftrag.html"), &html));
        lesen(QStringLiteral("auftrag"), html, AusdruckRegeln::Protokoll, true);
    }
    {
        dlgWartung d;
        d.speichereEingaben();
        lesen(QStringLiteral("wartung"), d.erzeugeHtml(), AusdruckRegeln::ProtokollSeiten, false);
    }
    // Die Nachweise, gelesen, nicht beurteilt: woher der Luftschacht kommt
    // und wie die Bemessungsfeuerstaette heisst
    auto bericht = [&](const QString &art, const QString &pfad) {
        QString html;
        QVERIFY(SeitenLayout::htmlLesen(pfad, &html));
        lesen(art, html, AusdruckRegeln::Seiten, false);
    };
    QVERIFY(Ausdruck::erzeugeKurzausdruck(*p));
    bericht(QStringLiteral("kurz"), Ausdruck::ausgabePfad(Ausdruck::Kurz));
    if (p->luftverbund.istAktiv()) {
        QVERIFY(Ausdruck::erzeugeLuftverbundausdruck(*p));
        bericht(QStringLiteral("luftverbund"), Ausdruck::ausgabePfad(Ausdruck::Luftverbund));
    }
    if (p->vorhandenStromSich)
        texte.insert(QStringLiteral("bauteile"), {QStringLiteral("Strömungssicherung=")});
    if (!p->fehlerListe.isEmpty()) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString ausgabe;
        konsolenRechnung(QString::fromLatin1(f.readAll()), &ausgabe);
        const QStringList konsole = ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        texte.insert(QStringLiteral("konsole"), konsole);
        // die eigene Rechnung des Ofens steht zuerst (Kategorie 1)
        if (p->typ != Projekt::TypDatenbank && p->typ != Projekt::TypOffenerKamin && konsole.size() >= 3
            && konsole.at(1).section(QLatin1Char('#'), 1, 1).trimmed() == QLatin1String("1"))
            texte.insert(QStringLiteral("steht"), {QStringLiteral("feuerstaette")});
    }
    const QStringList fehler =
        AusdruckRegeln::formularZeilenVerstoesse(texte) + AusdruckRegeln::ungerechneterOfenVerstoesse(texte);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    auto treffer = [&texte](const QString &eintrag) {
        const QRegularExpression muster(eintrag.section(QLatin1Char('|'), 1));
        return !texte.value(eintrag.section(QLatin1Char('|'), 0, 0)).filter(muster).isEmpty();
    };
    for (const QString &m : muss)
        QVERIFY2(treffer(m), qPrintable(m + QStringLiteral("\n")
                                        + texte.value(m.section(QLatin1Char('|'), 0, 0)).join(QLatin1Char('\n'))));
    for (const QString &n : nie)
        QVERIFY2(!treffer(n), qPrintable(n));
}

// Anlage 7, Anlage 5 und die Erklaerung beschreiben Rohr, Spalt und Schacht,
// wie das Projekt sie jetzt hat, nicht die Wand der letzten Rechnung: der
// Schacht der Brennwerttherme wird nach der Rechnung Mauerwerk ab 24 cm
// (Bauart 14, 0,24 m), das Rohr 100 mm statt 80 mm; Spalt (200 − 100) / 2
// − 2 = 48 mm.
void TstFormulare::wandOhneNeueRechnung()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("brennwertkessel.zef")));
    berechnung13384.berechnen(0);
    SchAbschnitt &schacht = p->schAbschnitte[0];
    schacht.Bauart = 14;
    schacht.MantelDicke = 0.24;
    schacht.WdW = 0.22;
    p->schEinsatzrohr.abschnitte[0].Seite1 = 0.1;
    QMap<QString, QStringList> texte;
    QStringList fehler;
    auto lesen = [&](const QString &art, const QString &html, AusdruckRegeln::Satz satz) {
        QStringList zeilen;
        fehler += AusdruckRegeln::verstoesse(html, satz, {}, &zeilen);
        texte.insert(art, zeilen);
    };
    {
        wgtTAF f;
        f.ladeWerte();
        f.speichereWerte();
        lesen(QStringLiteral("anlage7"), f.ersetzePlatzhalter(), AusdruckRegeln::Formular);
    }
    {
        wgtAnlage5 f;
        f.uebernehmeProjektdaten();
        f.speichereWerte();
        lesen(QStringLiteral("anlage5"), f.erzeugeHtml(), AusdruckRegeln::Formular);
    }
    {
        wgtKonfErkl s;
        s.zeigeEingaben();
        s.speichereEingaben();
        lesen(QStringLiteral("erklaerung"), s.erzeugeHtml(), AusdruckRegeln::Protokoll);
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    const QStringList muss = {
        "anlage7|Ringspalt 4,8", "anlage7|Außenschale oder Schacht Mauerwerk ab 24 cm Dicke ☐ F30 ☐ F90 24",
        "anlage7|Lichte Weite -- x -- cm oder Ø 10 cm", "anlage5|Ringspalt 4,8",
        "anlage5|Außenschale/Schacht Mauerwerk ab 24 cm Dicke 24",
        "erklaerung|Bauart Einsatzrohr Kunststoff-Abgas Hanse, PP Abgasleitung, starr, Wanddicke 2 mm, rund 0,1 m; "
        "Luftspalt zum Schacht 48 mm, hinterlüftet; Schacht: Mauerwerk ab 24 cm Dicke, Wangendicke 0,24 m, "
        "quadratisch 0,2 m"};
    for (const QString &m : muss) {
        const QStringList zeilen = texte.value(m.section(QLatin1Char('|'), 0, 0));
        QVERIFY2(zeilen.contains(m.section(QLatin1Char('|'), 1)), qPrintable(m + QStringLiteral("\n") + zeilen.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TstFormulare)
#include "tst_formulare.moc"
