// Die vier Protokolle in der Oberflaeche: gefuellt aus jedem Beispiel, die
// Eingaben bleiben beim Schliessen (auch ueber den Fensterrahmen) und nach
// Speichern und Laden, PDF (am Text geprueft), E-Mail ueber ein falsches
// "xdg-email", fehlende Vorlage, Editor, Vorschau, eigene Listen.
#include <QtTest>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include "abgasrechnung/berechnung13384.h"
#include "ausdruck/mail.h"
#include "ausdruck/protokollvorlage.h"
#include "ausgabe/dlgemail.h"
#include "ausgabe/textedit.h"
#include "datenbank/fstdatenbank.h"
#include "gui_umgebung.h"
#include "pdftext.h"
#include "kern/projekt.h"
#include "kern/namentabellen.h"
#include "kern/textdatei.h"
#include "protokolle/dlgabnahme.h"
#include "protokolle/dlgwartung.h"
#include "protokolle/protokollausgabe.h"
#include "protokolle/wgtauftrag.h"
#include "protokolle/wgtkonferkl.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"

namespace {

enum Art { Erklaerung, Auftrag, Wartung, Abnahme };
const char *const artNamen[] = {"Erklaerung", "Auftrag", "Wartung", "Abnahme"};

QString beispiel(const QString &name)
{
    return QStringLiteral(ZEFROL_DATA_DIR "/../examples/") + name;
}

// Der sichtbare Text eines gefuellten Protokolls
QString klartext(const QString &html)
{
    QTextDocument dok;
    dok.setHtml(html);
    return dok.toPlainText();
}

QStringList restmarken(const QString &html)
{
    QStringList rest;
    static const QRegularExpression marke(QStringLiteral("%%|%[A-Za-z_][A-Za-z0-9_]*%|\\$[A-Za-z][A-Za-z0-9]*\\$"));
    auto it = marke.globalMatch(html);
    while (it.hasNext())
        rest << it.next().captured(0);
    return rest;
}

// Das Protokoll einer Art aus dem Projekt des Prozesses, wie es gedruckt
// wird; benutzt: der Protokolldatensatz, aus dem es gefuellt wurde
QString protokollHtml(Art art, KonfErklDaten *benutzt)
{
    const KonfErklDaten &k = Projekt::instanz()->konfErkl;
    switch (art) {
    case Erklaerung: {
        wgtKonfErkl s;
        s.zeigeEingaben();
        s.speichereEingaben();
        *benutzt = k;
        return s.erzeugeHtml();
    }
    case Auftrag: {
        wgtAuftrag s;
        s.zeigeEingaben();
        s.speichereEingaben();
        QString html;
        ProtokollAusgabe::seitenVorlage(QStringLiteral("/auftrag.html"), &html);
        *benutzt = k;
        return html;
    }
    case Wartung: {
        dlgWartung d;
        d.speichereEingaben();
        *benutzt = k;
        return d.erzeugeHtml();
    }
    case Abnahme: {
        dlgAbnahme d;
        d.speichereEingaben();
        *benutzt = k;
        return d.erzeugeHtml();
    }
    }
    return QString();
}

// Ein Protokoll als PDF exportieren (email: per E-Mail senden); die Seiten
// zeigen zuerst ihre Eingaben, die Dialoge ueber ihren Knopf. Liefert das
// Ergebnis des Dialogs (-1 bei den Seiten); pdfDatei: der PDF-Pfad der Seite.
int ausgeben(Art art, bool email, QString *pdfDatei = nullptr)
{
    auto seite = [&](auto &s) {
        s.zeigeEingaben();
        if (email)
            s.email();
        else
            s.export2Pdf();
        if (pdfDatei)
            *pdfDatei = s.pdfDatei;
        return -1;
    };
    auto dialog = [&](auto &d) {
        (email ? d.pushButtonEmail : d.pushButtonExport)->click();
        return d.result();
    };
    switch (art) {
    case Erklaerung: {
        wgtKonfErkl s;
        return seite(s);
    }
    case Auftrag: {
        wgtAuftrag s;
        return seite(s);
    }
    case Wartung: {
        dlgWartung d;
        return dialog(d);
    }
    case Abnahme: {
        dlgAbnahme d;
        return dialog(d);
    }
    }
    return -1;
}

// Den E-Mail-Dialog bestaetigen, sobald er laeuft
void emailBestaetigen()
{
    QTimer::singleShot(0, []() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<dlgEMail *>(w); d && d->isVisible())
                d->findChild<QPushButton *>(QStringLiteral("pbStarten"))->click();
    });
}

// Das gerade modal laufende Fenster schliessen
void modalSchliessen()
{
    QTimer::singleShot(0, []() {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
}

// Wie QMenu::exec: die gewaehlte Aktion ausloesen und zurueckgeben
QAction *ausloesen(QAction *a)
{
    if (a)
        a->trigger();
    return a;
}

} // namespace

class TstProtokolle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hauptfenster();
    void hauptfensterAktionen_data();
    void hauptfensterAktionen();
    void beispiele_data();
    void beispiele();
    void erklaerungBleibt();
    void auftragKreuzeEinzeln();
    void dialogeBehaltenEingaben();
    void wartungZeitraum();
    void wartungPreiswahl();
    void abnahmeBrennstoffe();
    void abnahmeBrennstoffeBleibenWieGewaehlt();
    void datumDeutsch();
    void pdfExport_data();
    void pdfExport();
    void pdfNichtSchreibbar_data();
    void pdfNichtSchreibbar();
    void erklaerungDrucken();
    void email_data();
    void email();
    void ohneVorlageKeineMail_data();
    void ohneVorlageKeineMail();
    void editorUndVorschau();
    void daemmstoffliste();
    void daemmstofflisteDerInstallation();
    void ueberwachungseinrichtung();
    void temperaturklasseAusDemSystem();

private:
    void falschesXdgEmail();
    QStringList mailArgumente() const;

    TestUmgebung umgebung;
    QByteArray pfadAlt;
};

void TstProtokolle::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("aus");
    QDir().mkpath(global->WAusdruckDir);
    QDir().mkpath(umgebung.pfad("bin"));
    pfadAlt = qgetenv("PATH");
    Mail::setzeAblageOrdner(umgebung.pfad("ablage"));
}

void TstProtokolle::init()
{
    anwender::Anwender1 = QStringLiteral("Ofenbau Brenner GmbH");
    anwender::Anwender2 = QStringLiteral("Kachelofenbauermeister");
    anwender::Strasse = QStringLiteral("Hafnerweg 3");
    anwender::PLZOrt = QStringLiteral("79100 Freiburg");
    anwender::Tel = QStringLiteral("0761 12345");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->projektDatei.clear();
    Projekt::instanz()->zuruecksetzen();
    GuiMeldungen::liste().clear();
    QSettings().remove(QStringLiteral("ProtokollWartungEinstellungen"));
}

void TstProtokolle::cleanup()
{
    qputenv("PATH", pfadAlt);
    ProtokollAusgabe::druckDialog = [](QPrinter *, QWidget *, bool) { return false; };
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
    wgtKonfErkl::menuZeigen = [](QMenu *, const QPoint &) -> QAction * { return nullptr; };
}

void TstProtokolle::falschesXdgEmail()
{
    QFile::remove(umgebung.pfad("argumente.txt"));
    QFile skript(umgebung.pfad("bin/xdg-email"));
    QVERIFY(skript.open(QIODevice::WriteOnly));
    skript.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nexit 0\n")
                     .arg(umgebung.pfad("argumente.txt"))
                     .toUtf8());
    skript.close();
    skript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(umgebung.pfad("bin")) + ":/usr/bin:/bin");
}

QStringList TstProtokolle::mailArgumente() const
{
    QFile f(umgebung.pfad("argumente.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Die Protokollaktionen des Hauptfensters finden ihre Dialoge.
void TstProtokolle::hauptfenster()
{
    const QList<QPair<QString, QString>> dialoge = {{"wgtKonfErkl", "KonfErklDlg"},
                                                    {"wgtAuftrag", "AuftragDlg"},
                                                    {"dlgWartung", "dlgWartung"},
                                                    {"dlgAbnahme", "dlgAbnahme"}};
    for (const auto &d : dialoge) {
        QVERIFY2(SeitenFabrik::gibtEs(d.first), qPrintable(d.first));
        QWidget *w = SeitenFabrik::erzeuge(d.first, nullptr);
        auto *dialog = qobject_cast<QDialog *>(w);
        QVERIFY2(dialog, qPrintable(d.first));
        QCOMPARE(dialog->objectName(), d.second);
        delete w;
    }
}

void TstProtokolle::hauptfensterAktionen_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Erklaerung") << "actionKonfErkl" << "KonfErklDlg";
    QTest::newRow("Auftrag") << "actionAuftrag" << "AuftragDlg";
    QTest::newRow("Wartung") << "actionWartung" << "dlgWartung";
    QTest::newRow("Abnahme") << "actionAbnahme" << "dlgAbnahme";
}

// Die Aktionen des Menues "Protokolle" sind frei und oeffnen ihr Protokoll;
// nur ansehen und schliessen laesst das Projekt ungeaendert.
void TstProtokolle::hauptfensterAktionen()
{
    QFETCH(QString, aktion);
    QFETCH(QString, dialog);
    global->UpdateSuche = false;
    mwwZefrol fenster(nullptr);
    QVERIFY(fenster.oeffneProjekt(beispiel("kachelofen_mauerwerk.zef")));
    QVERIFY(!fenster.istGeaendert());
    auto *a = fenster.findChild<QAction *>(aktion);
    QVERIFY(a && a->isEnabled());
    QString gezeigt;
    QTimer::singleShot(0, [&gezeigt]() {
        if (QWidget *w = QApplication::activeModalWidget()) {
            gezeigt = w->objectName();
            w->close();
        }
    });
    a->trigger();
    QCOMPARE(gezeigt, dialog);
    QVERIFY(!fenster.istGeaendert());
}

void TstProtokolle::beispiele_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("bauherr");
    QTest::addColumn<QString>("fabrikat");     // Feuerstaette: Hersteller oder "Handwerklich erstellt"
    QTest::addColumn<QString>("bauart");       // erster Abschnitt der Abgasanlage
    QTest::addColumn<QString>("brennstoff");
    // Feste Texte aus den Beispieldateien (Kopf, Waermeerzeuger, erster
    // Schornsteinabschnitt mit Bauart aus dem Katalog und Wangendicke,
    // Brennstoff), nicht aus den Daten, aus denen das Protokoll gefuellt
    // wird. Ein handwerklich gesetzter Ofen heisst "Handwerklich erstellt";
    // der offene Kamin ohne Gasbrenner hat kein Fabrikat (leere Zelle).
    struct Beispiel
    {
        const char *datei;
        const char *bauherr;
        const char *fabrikat;
        const char *bauart;
        const char *brennstoff;
    };
    const Beispiel beispiele[] = {
        {"backofen.zef", "Bäckerei Lechner", "Handwerklich erstellt", "Keramik-Dreischalenschornstein, 30 mm Dämmung, Wangendicke 0,09 m", "Holz"},
        // PP-System der Herstellerdatenbank (80 mm, Wand 2 mm) im
        // hinterlueftet gemauerten Schacht 200 mm: (200 - 80) / 2 - 2 = 58 mm
        {"brennwertkessel.zef", "Familie Yilmaz", "Donautherm",
         "Einsatzrohr Kunststoff-Abgas Hanse, PP Abgasleitung, starr, Wanddicke 2 mm, rund 0,08 m; Luftspalt zum "
         "Schacht 58 mm, hinterlüftet; Schacht: Mauerwerk ab 11,5 cm Dicke, Wangendicke 0,115 m, quadratisch 0,2 m",
         "Erdgas H mit Gebläse"},
        {"einsatzrohr_nlv.zef", "Herr Özdemir", "Kesselbau KG",
         // Rohr 130 mm im Schacht 200 mm: (200 - 130) / 2 - 0,6 = 34,4 mm Luftspalt
         "Einsatzrohr Edelstahl, Wanddicke 0,6 mm, rund 0,13 m; Luftspalt zum Schacht 34,4 mm; Schacht: Mauerwerk ab "
         "24 cm Dicke, Wangendicke 0,24 m, quadratisch 0,2 m",
         "Heizöl EL"},
        // mit dem Luftschacht der Datei (<LASSenkrecht>: Bauart 15 des
        // Katalogs, 0,05 m Mantel, quadratisch 0,2 m), wie der Kurzausdruck ihn nennt
        {"gasgeraet_las.zef", "WEG Am Markt 3", "Thermo AG",
         "Kunststoffrohr (PP), einwandig, Wangendicke 0,002 m; Luftschacht: Betonkanal, Leichtbeton einschalig, "
         "Manteldicke 50 mm, quadratisch 0,2 m",
         "Erdgas H mit Gebläse"},
        {"grundofen_15544.zef", "Familie Huber", "Handwerklich erstellt", "Keramik-Dreischalenschornstein, 30 mm Dämmung, Wangendicke 0,09 m", "Holz"},
        {"herd.zef", "Familie Moser", "Handwerklich erstellt", "Keramik-Dreischalenschornstein, 30 mm Dämmung, Wangendicke 0,09 m", "Holz"},
        {"kachelofen_glastuer.zef", "Familie Wagner", "Handwerklich erstellt", "Keramik-Dreischalenschornstein, 30 mm Dämmung, Wangendicke 0,09 m", "Holz"},
        {"kachelofen_mauerwerk.zef", "Hof Berger", "Handwerklich erstellt", "Mauerwerk ab 24 cm Dicke, Wangendicke 0,24 m", "Holz"},
        {"kaminofen_edelstahl.zef", "Familie Schäfer", "Musterofen GmbH", "Edelstahl doppelwandig, 32 mm Dämmung, Wangendicke 0,034 m", "Holz"},
        {"offener_kamin.zef", "Familie von Arnim", "", "Keramik-Dreischalenschornstein, 30 mm Dämmung, Wangendicke 0,09 m", "Holz"},
        {"rauchsauger.zef", "Familie Wagner", "Musterofen GmbH", "Keramik-Dreischalenschornstein, 30 mm Dämmung, Wangendicke 0,09 m", "Holz"},
        {"warmluftofen_alles.zef", "Ferienhaus Seeblick GbR", "Einsatzbau", "Keramik-Dreischalenschornstein, 30 mm Dämmung, Wangendicke 0,09 m", "Holz"},
    };
    QCOMPARE(int(std::size(beispiele)), QDir(beispiel(QString())).entryList({"*.zef"}).size());
    for (const Beispiel &b : beispiele)
        for (int a = Erklaerung; a <= Abnahme; ++a)
            QTest::newRow(qPrintable(QString::fromLatin1(b.datei) + " " + artNamen[a]))
                << beispiel(QString::fromLatin1(b.datei)) << a << QString::fromUtf8(b.bauherr)
                << QString::fromUtf8(b.fabrikat) << QString::fromUtf8(b.bauart) << QString::fromUtf8(b.brennstoff);
}

// Die Zeile nach der Zeile "marke" (Tabellenzellen stehen im Klartext je
// auf einer Zeile); eine leere Zelle ergibt "", nie die naechste Marke.
static QString nachMarke(const QString &text, const QString &marke)
{
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    const int i = zeilen.indexOf(marke);
    return i >= 0 && i + 1 < zeilen.size() ? zeilen.at(i + 1).trimmed() : QStringLiteral("(keine Zeile %1)").arg(marke);
}

// Jedes Protokoll aus jedem Beispiel: keine Marke bleibt; Bauherr, Standort,
// Firma und die Angaben zur Feuerstaette stehen im sichtbaren Text, jede an
// ihrer Beschriftung.
void TstProtokolle::beispiele()
{
    QFETCH(QString, datei);
    QFETCH(int, art);
    QFETCH(QString, bauherr);
    QFETCH(QString, fabrikat);
    QFETCH(QString, bauart);
    QFETCH(QString, brennstoff);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    berechnung13384.berechnen(0);   // wie beim Oeffnen im Fenster
    KonfErklDaten k;
    const QString html = protokollHtml(Art(art), &k);
    QVERIFY(!html.isEmpty());
    QVERIFY2(restmarken(html).isEmpty(), qPrintable(restmarken(html).join(' ')));
    const QString text = klartext(html);
    QVERIFY2(text.contains(bauherr), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Lindenstraße 12")));
    QVERIFY(text.contains(QStringLiteral("Ofenbau Brenner GmbH")));
    const QString kreuz(QChar(0x2612));
    switch (Art(art)) {
    case Erklaerung:
        QCOMPARE(nachMarke(text, QStringLiteral("Fabrikat")), fabrikat);
        QCOMPARE(nachMarke(text, QStringLiteral("Bauart")), bauart);
        // eine Temperaturklasse nur, wo Eingabe oder System sie nennen
        if (k.temperaturklasse(p) > 0)
            QVERIFY(text.contains(QStringLiteral("T%1").arg(k.temperaturklasse(p))));
        else
            QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\\bT\\d{3}\\b"))));
        break;
    case Auftrag:
        QVERIFY2(text.contains(QStringLiteral("Brennstoff: ") + brennstoff + QLatin1Char('\n')), qPrintable(text));
        break;
    case Wartung:
        QCOMPARE(nachMarke(text, QStringLiteral("Fabrikat")), fabrikat);
        QVERIFY(text.contains(QStringLiteral("Hafnerweg 3")));
        break;
    case Abnahme:
        // der Brennstoff des Projekts ist angekreuzt, wenn er ein Feld hat
        if (ProtokollVorlage::brennstoffKreuze(k) == ProtokollVorlage::Holzscheite)
            QVERIFY(text.contains(kreuz + " Holzscheite"));
        // uebergeben ist nichts, solange es keiner eintraegt
        QVERIFY(text.contains(QStringLiteral("Bei der Abnahme wurden übergeben: ____")));
        break;
    }
}

// Die Erklaerung: Eingaben bleiben nach dem Schliessen und nach Speichern
// und Laden; der Sollwert behaelt seine Nachkommastelle.
void TstProtokolle::erklaerungBleibt()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kachelofen_mauerwerk.zef")));
    {
        std::unique_ptr<QDialog> d(wgtKonfErkl::erzeugeDialog(nullptr));
        auto *s = d->findChild<wgtKonfErkl *>();
        d->show();
        s->teBemerkungen->setPlainText(QStringLiteral("Ofenbank mit\n\n\n\nSitzheizung"));
        s->checkBoxUEVorhanden->setChecked(true);
        s->combospinUESollwert->setWert(7.9);
        s->spinBoxBaujahr->setValue(2019);
        s->checkBoxReferenz2->click();
        QVERIFY(s->widgetDSBoden->isVisible());
        QVERIFY(!s->widgetDSWand->isVisible());
        s->lineEditFabDSBoden->setText(QStringLiteral("  Calsitherm "));
        s->dickeDSBoden->setWert(3);
        s->spinBoxPryfjahr->setValue(2018);
        d->findChild<QPushButton *>(QStringLiteral("pbSchliessen"))->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }
    const KonfErklDaten &k = p->konfErkl;
    QCOMPARE(k.Bemerkungen, QStringLiteral("Ofenbank mit\n\nSitzheizung"));
    QCOMPARE(k.UESollwert, 7.9);
    QCOMPARE(k.FabrikatDS[1], QStringLiteral("Calsitherm"));
    QCOMPARE(k.SchutzArtNeu[1], 2);
    QCOMPARE(p->waermeerzeuger.PruefJahr, QStringLiteral("2018"));

    const QString text = p->alsText();
    p->zuruecksetzen();
    p->lesenText(text);
    wgtKonfErkl s;
    s.zeigeEingaben();
    QCOMPARE(s.combospinUESollwert->wert(), 7.9);
    QCOMPARE(s.spinBoxBaujahr->value(), 2019);
    QCOMPARE(s.teBemerkungen->toPlainText(), QStringLiteral("Ofenbank mit\n\nSitzheizung"));
    QCOMPARE(s.lineEditFabDSBoden->text(), QStringLiteral("Calsitherm"));
    QVERIFY(s.checkBoxReferenz2->isChecked());
    QCOMPARE(s.spinBoxPryfjahr->value(), 2018);
    QVERIFY(klartext(s.erzeugeHtml()).contains(QStringLiteral("7,9 Pa")));
}

// Auftrag: die unabhaengigen Kreuze (Lueftungsanlagen, Fussbodenheizung,
// Holzbalkendecke) werden einzeln gespeichert und kommen einzeln zurueck.
void TstProtokolle::auftragKreuzeEinzeln()
{
    Projekt *p = Projekt::instanz();
    {
        wgtAuftrag s;
        s.zeigeEingaben();
        // weder vorhanden noch nicht vorhanden: "geplant" sichtbar, Liste erst mit ihm
        QVERIFY(!s.checkBoxLAGeplant->isHidden());
        QVERIFY(s.widgetLueftungsanlage->isHidden());
        s.checkBoxLAGeplant->setChecked(true);
        QVERIFY(!s.widgetLueftungsanlage->isHidden());
        s.checkBoxWohnungsLueftung->setChecked(true);
        s.checkBoxDunstabzugshaube->setChecked(true);
        s.checkBoxLAAndere->setChecked(true);
        s.lineEditLAAndere->setText(QStringLiteral("Sauna"));
        s.checkBoxBodenEstrich->setChecked(true);
        s.checkBoxBodenFBH->setChecked(true);
        s.checkBoxHolzdecke->setChecked(true);
        s.checkBoxKacheln->setChecked(true);
        s.checkBoxSitzbank->setChecked(true);
        s.speichereEingaben();
    }
    const KonfErklDaten &k = p->konfErkl;
    QCOMPARE(k.FstVerkleidung, 9);   // Kacheln 1 + Sitzbank 8
    const QString text = p->alsText();
    QVERIFY(text.contains(QStringLiteral("\nLAArt=4\nLAArt0=1\nLAArt1=0\nLAArt2=1\nLAArt3=0\nLAArt4=1\n")));
    QVERIFY(text.contains(QStringLiteral("\nBodenaufbau=3\nBodenaufbau0=0\nBodenaufbau1=1\nBodenaufbau2=1\n"
                                         "Bodenaufbau3=1\n")));
    p->zuruecksetzen();
    p->lesenText(text);
    wgtAuftrag s;
    s.zeigeEingaben();
    QVERIFY(s.checkBoxWohnungsLueftung->isChecked() && s.checkBoxDunstabzugshaube->isChecked()
            && s.checkBoxLAAndere->isChecked() && !s.checkBoxWCAbluft->isChecked());
    QVERIFY(s.checkBoxBodenEstrich->isChecked() && s.checkBoxBodenFBH->isChecked() && s.checkBoxHolzdecke->isChecked()
            && !s.checkBoxBodenBeton->isChecked());
    QCOMPARE(s.lineEditLAAndere->text(), QStringLiteral("Sauna"));
}

// Wartung und Abnahme: Schliessen ueber den Fensterrahmen verwirft die
// Eingaben nicht; beim naechsten Oeffnen stehen sie wieder da.
void TstProtokolle::dialogeBehaltenEingaben()
{
    Projekt *p = Projekt::instanz();
    {
        dlgWartung d;
        d.show();
        d.lineEditAnlageart->setText(QStringLiteral("Grundofen mit Warmwasser"));
        d.spinBoxProJahr->setValue(2);
        d.close();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(p->konfErkl.Anlagenart, QStringLiteral("Grundofen mit Warmwasser"));
    QCOMPARE(p->konfErkl.WartungenJahr, 2);
    {
        dlgAbnahme d;
        d.show();
        d.textEditMaengeln->setPlainText(QStringLiteral("Fuge nacharbeiten"));
        d.checkBoxLuft->setChecked(true);
        d.close();
    }
    QCOMPARE(p->konfErkl.Maengeln, QStringLiteral("Fuge nacharbeiten"));
    QVERIFY(p->konfErkl.WTLuft);
    dlgWartung w;
    QCOMPARE(w.lineEditAnlageart->text(), QStringLiteral("Grundofen mit Warmwasser"));
    dlgAbnahme a;
    QCOMPARE(a.textEditMaengeln->toPlainText(), QStringLiteral("Fuge nacharbeiten"));
}

// Beginn 01.01.2025 und 2 Jahre: Ende 31.12.2026; Ende 01.01.2026 gibt 2
// Jahre, 31.12.2025 ein Jahr; ohne gespeicherten Vertrag das laufende Jahr.
void TstProtokolle::wartungZeitraum()
{
    dlgWartung d;
    const int jahr = QDate::currentDate().year();
    QCOMPARE(d.dateEditVom->date(), QDate(jahr, 1, 1));
    QCOMPARE(d.dateEditBis->date(), QDate(jahr, 12, 31));
    QCOMPARE(d.spinBoxJahre->value(), 1);
    QCOMPARE(d.combospinMwst->wert(), 19.0);
    d.dateEditVom->setDate(QDate(2025, 1, 1));
    d.spinBoxJahre->setValue(2);
    QCOMPARE(d.dateEditBis->date(), QDate(2026, 12, 31));
    d.dateEditBis->setDate(QDate(2026, 1, 1));
    QCOMPARE(d.spinBoxJahre->value(), 2);
    d.dateEditBis->setDate(QDate(2025, 12, 31));
    QCOMPARE(d.spinBoxJahre->value(), 1);
}

// Nur der nicht gewaehlte Preis hat eine anklickbare Beschriftung; ein
// Preis von 0 laesst den letzten Vorschlag stehen.
void TstProtokolle::wartungPreiswahl()
{
    Projekt *p = Projekt::instanz();
    {
        dlgWartung d;
        QVERIFY(d.combospinPauschal->isEnabled());
        QVERIFY(!d.combospinStundensatz->isEnabled());
        QTest::mouseClick(d.labelStunden, Qt::LeftButton);
        QVERIFY(!p->konfErkl.Pauschal);
        QVERIFY(!d.combospinPauschal->isEnabled());
        QVERIFY(d.combospinStundensatz->isEnabled());
        d.combospinStundensatz->setWert(62);
        d.pushButtonEnde->click();
    }
    QCOMPARE(QSettings().value(QStringLiteral("ProtokollWartungEinstellungen/StundenNetto")).toDouble(), 62.0);
    p->zuruecksetzen();
    {
        dlgWartung d;   // neuer Vertrag: der letzte Stundensatz ist vorgeschlagen
        QCOMPARE(d.combospinStundensatz->wert(), 62.0);
        d.combospinStundensatz->setWert(0);
        d.pushButtonEnde->click();
    }
    QCOMPARE(QSettings().value(QStringLiteral("ProtokollWartungEinstellungen/StundenNetto")).toDouble(), 62.0);
}

// Ein Klick auf einen Brennstoff loescht die, die nicht dazu passen; der
// Index folgt dem letzten Kreuz (Erdgas und Fluessiggas: Fluessiggas).
void TstProtokolle::abnahmeBrennstoffe()
{
    Projekt *p = Projekt::instanz();
    p->konfErkl.Brennstoff = 1;
    dlgAbnahme d;
    QVERIFY(d.checkBoxErdgas->isChecked());
    d.checkBoxFluessiggas->click();
    QVERIFY(d.checkBoxErdgas->isChecked());
    d.speichereEingaben();
    QCOMPARE(p->konfErkl.Brennstoff, 5);
    d.checkBoxHolzscheite->click();
    d.checkBoxHolzpresslinge->click();
    QVERIFY(d.checkBoxHolzscheite->isChecked() && d.checkBoxHolzpresslinge->isChecked());
    QVERIFY(!d.checkBoxErdgas->isChecked() && !d.checkBoxFluessiggas->isChecked());
    d.checkBoxLuft->setChecked(true);
    d.checkBoxStrom->click();
    QVERIFY(!d.checkBoxHolzscheite->isChecked() && !d.checkBoxHolzpresslinge->isChecked());
    QVERIFY(d.checkBoxLuft->isChecked());
}

// Was der Benutzer ankreuzt, steht beim naechsten Oeffnen, nach Speichern
// und Lesen des Projekts und in jedem Ausdruck so da: "Strom" statt der
// Holzscheite des Grundofens (das Vorbelegen setzt den Index jedes Mal neu).
void TstProtokolle::abnahmeBrennstoffeBleibenWieGewaehlt()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kachelofen_mauerwerk.zef")));
    const QString gewaehlt = QString(QChar(0x2612)), leer = QString(QChar(0x2610));
    auto pruefen = [&](dlgAbnahme &d) {
        QVERIFY(d.checkBoxStrom->isChecked());
        QVERIFY(!d.checkBoxHolzscheite->isChecked());
        d.speichereEingaben();   // wie jeder Ausgabeweg vor dem Fuellen
        const QString text = klartext(d.erzeugeHtml());
        QVERIFY2(text.contains(gewaehlt + QStringLiteral(" Strom")), qPrintable(text));
        QVERIFY2(text.contains(leer + QStringLiteral(" Holzscheite")), qPrintable(text));
    };
    {
        dlgAbnahme d;
        QVERIFY(d.checkBoxHolzscheite->isChecked());
        d.checkBoxStrom->click();
        pruefen(d);
        d.pushButtonEnde->click();
    }
    {
        dlgAbnahme d;
        pruefen(d);
        d.pushButtonEnde->click();
    }
    const QString datei = umgebung.pfad(QStringLiteral("abnahme_strom.zef"));
    QString fehler;
    QVERIFY2(p->speichern(datei, &fehler), qPrintable(fehler));
    p->zuruecksetzen();
    QVERIFY2(p->oeffnen(datei, &fehler), qPrintable(fehler));
    dlgAbnahme d;
    pruefen(d);
}

// Daten in Wartung und Abnahme deutsch: Ziffern mit Punkten, der Kalender
// mit deutschen Monatsnamen
void TstProtokolle::datumDeutsch()
{
    dlgWartung w;
    dlgAbnahme a;
    static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d(\\.\\d{4})?$"));
    for (QDialog *d : std::initializer_list<QDialog *>{&w, &a}) {
        const auto felder = d->findChildren<QDateEdit *>();
        QVERIFY(!felder.isEmpty());
        for (QDateEdit *f : felder) {
            QVERIFY2(datum.match(f->text()).hasMatch(), qPrintable(f->objectName() + QStringLiteral(": ") + f->text()));
            QCOMPARE(f->locale().language(), QLocale::German);
            if (f->calendarPopup())
                QCOMPARE(f->calendarWidget()->locale().monthName(3), QStringLiteral("März"));
        }
    }
    w.dateEditVom->setDate(QDate(2026, 1, 1));
    QCOMPARE(w.dateEditVom->text(), QStringLiteral("01.01.2026"));
}

void TstProtokolle::pdfExport_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Erklaerung") << int(Erklaerung) << "Fachunternehmererklärung";
    QTest::newRow("Auftrag") << int(Auftrag) << "Auftragsprotokoll";
    QTest::newRow("Wartung") << int(Wartung) << "Wartungsvertrag";
    QTest::newRow("Abnahme") << int(Abnahme) << "Abnahmeprotokoll";
}

// PDF-Export: der vorgeschlagene Name traegt die Endung des Protokolls, ein
// Name auf ".PDF" bekommt ".pdf" dazu; das PDF hat eine Seite mit Titel,
// Bauherr und Firma.
void TstProtokolle::pdfExport()
{
    QFETCH(int, art);
    QFETCH(QString, titel);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kaminofen_edelstahl.zef")));
    global->projektDatei = umgebung.pfad("projekte/Schaefer.zef");
    QString vorschlag;
    const QString ziel = umgebung.pfad(QStringLiteral("pdf/%1.PDF").arg(artNamen[art]));
    QDir().mkpath(umgebung.pfad("pdf"));
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &v) {
        vorschlag = v;
        return ziel;
    });
    const bool angenommen = ausgeben(Art(art), false) == QDialog::Accepted;
    const QStringList endungen = {"-KonfErkl", "-Auftrag", "-Wartung", "-Abnahme"};
    QCOMPARE(vorschlag, umgebung.pfad("projekte/Schaefer") + endungen[art]);
    QVERIFY(GuiMeldungen::liste().isEmpty());
    QVERIFY(QFileInfo::exists(ziel + ".pdf"));
    QVERIFY(!QFileInfo::exists(ziel));
    QCOMPARE(angenommen, art == Wartung || art == Abnahme);
    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    QString text;
    QVERIFY2(PdfText::lesen(ziel + ".pdf", text), qPrintable(text));
    QVERIFY(text.contains(titel));
    QVERIFY(text.contains(QStringLiteral("Familie Schäfer")));
    QVERIFY(text.contains(QStringLiteral("Ofenbau Brenner GmbH")));
    // Erklaerung und Auftrag auf genau einer Seite
    if (art == Erklaerung || art == Auftrag)
        QCOMPARE(text.count(QChar('\f')), 1);
}

void TstProtokolle::pdfNichtSchreibbar_data()
{
    pdfExport_data();
}

// Ein PDF-Name in einem Ordner, den es nicht gibt: die Meldung nennt die
// Datei, es entsteht keine, und Wartung und Abnahme bleiben offen.
void TstProtokolle::pdfNichtSchreibbar()
{
    QFETCH(int, art);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("herd.zef")));
    const QString ziel = umgebung.pfad("gibtEsNicht/Protokoll.pdf");
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return ziel; });
    const int ergebnis = ausgeben(Art(art), false);
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().contains(ziel + QStringLiteral(" kann nicht zum Schreiben")));
    QVERIFY(!QFileInfo::exists(ziel));
    if (art == Wartung || art == Abnahme)
        QCOMPARE(ergebnis, int(QDialog::Rejected));
}

// Drucken: der Druckdialog (hier: in eine PDF-Datei) bekommt eine Seite;
// abgebrochen wird nichts gedruckt, die Eingaben sind aber gespeichert.
void TstProtokolle::erklaerungDrucken()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("grundofen_15544.zef")));
    const QString ziel = umgebung.pfad("druck.pdf");
    bool nurSeiteEins = false;
    ProtokollAusgabe::druckDialog = [&](QPrinter *drucker, QWidget *, bool seiteEins) {
        nurSeiteEins = seiteEins;
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(ziel);
        return true;
    };
    wgtKonfErkl s;
    s.zeigeEingaben();
    s.leSonstigerBauart->setText(QStringLiteral("mit Ofenbank"));
    s.print();
    QVERIFY(nurSeiteEins);
    QVERIFY(QFileInfo(ziel).size() > 0);
    QCOMPARE(p->konfErkl.textSonstigerBauart, QStringLiteral("mit Ofenbank"));

    ProtokollAusgabe::druckDialog = [](QPrinter *, QWidget *, bool) { return false; };
    dlgWartung d;
    d.lineEditSonstiges->setText(QStringLiteral("Schluessel beim Nachbarn"));
    d.pushButtonPrint->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(p->konfErkl.Sonstiges, QStringLiteral("Schluessel beim Nachbarn"));

    // Zuletzt, was auf dem Papier steht
    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    QString text;
    QVERIFY2(PdfText::lesen(ziel, text), qPrintable(text));
    QCOMPARE(text.count(QChar('\f')), 1);
    QVERIFY(text.contains(QStringLiteral("Familie Huber")));
    // Grundofen nach DIN EN 15544: Stern und Hinweis
    QVERIFY(text.contains(QStringLiteral("Grundofen*")));
    QVERIFY(text.contains(QStringLiteral("DIN EN 15544")));
}

void TstProtokolle::email_data()
{
    pdfExport_data();
}

// E-Mail: der Dialog wird bestaetigt, das PDF geht unter seinem
// Anzeigenamen an "xdg-email"; der Anhang liegt im Ablageordner.
void TstProtokolle::email()
{
    QFETCH(int, art);
    QFETCH(QString, titel);
    falschesXdgEmail();
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("herd.zef")));
    p->Email = p->EmpfEmail = QStringLiteral("kunde@example.org");
    emailBestaetigen();
    QString pdfDatei;
    const int ergebnis = ausgeben(Art(art), true, &pdfDatei);
    if (art == Erklaerung) {
        QVERIFY(pdfDatei.endsWith(QStringLiteral("-KonfErkl.pdf")));
        // je Benutzer ein eigener temporaerer Ordner, nicht der des Projekts
        QVERIFY(!pdfDatei.startsWith(global->WProjektenDir));
    }
    if (art == Wartung)
        QCOMPARE(ergebnis, int(QDialog::Rejected));   // bleibt offen
    QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('\n')));
    const QStringList argumente = mailArgumente();
    QVERIFY(argumente.contains(QStringLiteral("kunde@example.org")));
    const int anhang = argumente.indexOf(QStringLiteral("--attach"));
    QVERIFY(anhang >= 0);
    const QString pdf = argumente.value(anhang + 1);
    const QStringList namen = {"Fachunternehmererklärung.pdf", "Auftragsprotokoll.pdf", "Wartungsprotokoll.pdf",
                               "Abnahmeprotokoll.pdf"};
    QCOMPARE(QFileInfo(pdf).fileName(), namen[art]);
    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    QString text;
    QVERIFY2(PdfText::lesen(pdf, text), qPrintable(text));
    QVERIFY(text.contains(titel));
    QVERIFY(text.contains(QStringLiteral("Familie Moser")));
}

void TstProtokolle::ohneVorlageKeineMail_data()
{
    pdfExport_data();
}

// Fehlt die Vorlage, erscheint eine Meldung und keine E-Mail geht ohne
// ihren Anhang hinaus.
void TstProtokolle::ohneVorlageKeineMail()
{
    QFETCH(int, art);
    falschesXdgEmail();
    global->RAusdruckVorlagenDir = umgebung.pfad("keineVorlagen");
    Projekt *p = Projekt::instanz();
    p->Email = p->EmpfEmail = QStringLiteral("kunde@example.org");
    emailBestaetigen();
    ausgeben(Art(art), true);
    QVERIFY(mailArgumente().isEmpty());
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().startsWith(QStringLiteral("Fehler: ")));
}

// "Protokoll bearbeiten" gibt das gefuellte Dokument dem Editor und
// schliesst den Dialog; das Ende der Vorschau schliesst ihn auch und merkt
// sich die Raender.
void TstProtokolle::editorUndVorschau()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("backofen.zef")));
    {
        dlgAbnahme d;
        d.pushButtonBearbeiten->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    TextEdit *editor = TextEdit::instanz();
    QVERIFY(editor->isVisible());
    QVERIFY(editor->editor()->toPlainText().contains(QStringLiteral("Bäckerei Lechner")));
    QVERIFY(editor->editor()->toPlainText().contains(QStringLiteral("Abnahmeprotokoll")));
    editor->hide();

    {
        dlgWartung d;
        modalSchliessen();
        d.pushButtonVorschau->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QSettings s;
    QCOMPARE(s.value(QStringLiteral("ProtokollWartungEinstellungen/LM")).toDouble(), 15.0);
    QCOMPARE(s.value(QStringLiteral("ProtokollWartungEinstellungen/RM")).toDouble(), 12.0);
}

// Eigene Daemmstoffliste: ein Eintrag wird aufgenommen und wieder entfernt
// (ohne Ruecksicht auf Gross- und Kleinschreibung); eine Liste, die sich
// nicht lesen laesst, wird nicht ueberschrieben.
void TstProtokolle::daemmstoffliste()
{
    const QString liste = global->WIniDir + QStringLiteral("/dsliste.ini");
    QFile::remove(liste);
    QString gewaehlt;
    // waehlt im Menue den Eintrag, der in gewaehlt steht
    const auto eintragWaehlen = [&](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *a : menu->actions())
            if (a->text() == gewaehlt)
                return ausloesen(a);
        return nullptr;
    };
    wgtKonfErkl::menuZeigen = eintragWaehlen;
    wgtKonfErkl s;
    s.zeigeEingaben();
    s.checkBoxErsatz1->click();
    s.lineEditFabDSWand->setText(QStringLiteral("Ofenbau Brenner"));
    s.lineEditTypDSWand->setText(QStringLiteral("Dämmplatte 600"));
    gewaehlt = QStringLiteral("Dämmstoff in die Liste eintragen");
    s.tbDSWand->click();
    bool ok = false;
    QCOMPARE(leseTextDatei(liste, &ok), QStringLiteral("Ofenbau Brenner\x01" "Dämmplatte 600\n"));

    // Ein zweiter Eintrag, dann den ersten in anderer Schreibweise entfernen
    s.lineEditTypDSWand->setText(QStringLiteral("Platte B"));
    s.tbDSWand->click();
    s.lineEditTypDSWand->setText(QStringLiteral("DÄMMPLATTE 600"));
    gewaehlt = QStringLiteral("Dämmstoff aus der Liste entfernen");
    s.tbDSWand->click();
    QCOMPARE(leseTextDatei(liste, &ok), QStringLiteral("Ofenbau Brenner\x01" "Platte B\n"));

    // Auswahl aus der Liste fuellt Fabrikat und Typ
    s.lineEditFabDSWand->clear();
    wgtKonfErkl::menuZeigen = [](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *a : menu->actions())
            if (a->menu() && a->text() == QStringLiteral("Ofenbau Brenner"))
                return ausloesen(a->menu()->actions().value(0));
        return nullptr;
    };
    s.tbDSWand->click();
    QCOMPARE(s.lineEditFabDSWand->text(), QStringLiteral("Ofenbau Brenner"));
    QCOMPARE(s.lineEditTypDSWand->text(), QStringLiteral("Platte B"));

    // Unlesbar (hier ein Ordner dieses Namens): nichts wird geschrieben
    QFile::remove(liste);
    QVERIFY(QDir().mkpath(liste));
    gewaehlt = QStringLiteral("Dämmstoff in die Liste eintragen");
    wgtKonfErkl::menuZeigen = eintragWaehlen;
    s.lineEditTypDSWand->setText(QStringLiteral("Platte C"));
    s.tbDSWand->click();
    QVERIFY(QFileInfo(liste).isDir());
    QVERIFY(QDir(liste).removeRecursively());
}

// Ohne eigene Liste bietet die Seite die Daemmstoffe der Installation an;
// ein neuer Eintrag kommt mit ihnen in die Liste des Benutzers, die der
// Installation bleibt.
void TstProtokolle::daemmstofflisteDerInstallation()
{
    const QString eigene = global->WIniDir + QStringLiteral("/dsliste.ini");
    QFile::remove(eigene);
    QTemporaryDir installation;
    const QString mitgeliefert = installation.path() + QStringLiteral("/dsliste.ini");
    QVERIFY(schreibeTextDatei(mitgeliefert, QStringLiteral("Isotherm\x01" "Kalziumsilikat 50\n")));
    const QString installationVorher = global->RIniDir;
    global->RIniDir = installation.path();
    const auto zurueck = qScopeGuard([&] { global->RIniDir = installationVorher; });

    QStringList angeboten;
    wgtKonfErkl::menuZeigen = [&](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *a : menu->actions())
            angeboten << a->text();
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Dämmstoff in die Liste eintragen"))
                return ausloesen(a);
        return nullptr;
    };
    wgtKonfErkl s;
    s.zeigeEingaben();
    s.checkBoxErsatz1->click();
    s.lineEditFabDSWand->setText(QStringLiteral("Ofenbau Brenner"));
    s.lineEditTypDSWand->setText(QStringLiteral("Dämmplatte 600"));
    s.tbDSWand->click();
    QVERIFY2(angeboten.contains(QStringLiteral("Isotherm")), qPrintable(angeboten.join(QLatin1Char('|'))));
    bool ok = false;
    QCOMPARE(leseTextDatei(eigene, &ok),
             QStringLiteral("Isotherm\x01" "Kalziumsilikat 50\nOfenbau Brenner\x01" "Dämmplatte 600\n"));
    QCOMPARE(leseTextDatei(mitgeliefert, &ok), QStringLiteral("Isotherm\x01" "Kalziumsilikat 50\n"));
    QFile::remove(eigene);
}

// Auswahl einer Ueberwachungseinrichtung aus "ueliste.ini": Fabrikat, Typ,
// Art und Nachweis (Feld 6) und "vorhanden".
void TstProtokolle::ueberwachungseinrichtung()
{
    wgtKonfErkl::menuZeigen = [](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *a : menu->actions())
            if (a->menu() && a->text() == QStringLiteral("Luvia Regeltechnik"))
                return ausloesen(a->menu()->actions().value(0));
        return nullptr;
    };
    wgtKonfErkl s;
    s.zeigeEingaben();
    s.checkBoxUENichtVorhanden->click();
    s.tbUEFabrikat->click();
    QVERIFY(s.checkBoxUEVorhanden->isChecked());
    QVERIFY(!s.checkBoxUENichtVorhanden->isChecked());
    QCOMPARE(s.lineEditFabrikatUE->text(), QStringLiteral("Luvia Regeltechnik"));
    QCOMPARE(s.lineEditTypUE->text(), QStringLiteral("LDW 8"));
    QCOMPARE(s.lineEditArtUE->text(), QStringLiteral("Differenzdruck Abgasanlage/Aufstellraum"));
    QCOMPARE(s.lineEditUENachweis->text(), QStringLiteral("Z-51.1-205"));
    // "nicht vorhanden" leert die Angaben
    s.combospinUESollwert->setWert(8);
    s.checkBoxUENichtVorhanden->click();
    QVERIFY(s.lineEditFabrikatUE->text().isEmpty());
    QVERIFY(s.lineEditUENachweis->text().isEmpty());
    QCOMPARE(s.combospinUESollwert->wert(), 0.0);
}

// Die Temperaturklasse kommt aus der Kennzeichnung des gewaehlten Systems
// (Herstellerdatenbank: "T120 H1 W 1 O00 I"), nie aus einer Vorgabe; eine
// Eingabe auf der Seite geht vor und bleibt.
void TstProtokolle::temperaturklasseAusDemSystem()
{
    // eine Datenbank frueherer Tests (ohne Ordner) zuerst schliessen
    FstDatenbank::schliessen();
    global->RDBDir = global->WDBDir = QStringLiteral(ZEFROL_DB_DIR);
    QVERIFY(FstDatenbank::instance());
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispiel("kaminofen_edelstahl.zef")));
    SchAbschnitt &s = p->schAbschnitte[0];
    s.istSystem = true;
    s.Hersteller = QStringLiteral("Kunststoff-Abgas Hanse");
    s.Typ = QStringLiteral("PP Abgasleitung, starr");
    {
        wgtKonfErkl seite;
        seite.zeigeEingaben();
        QCOMPARE(seite.spinBoxAATemperaturklasse->value(), 120);
        seite.speichereEingaben();
        QVERIFY(!p->konfErkl.AATemperaturklasseEingabe);
        QVERIFY(klartext(seite.erzeugeHtml()).contains(QStringLiteral("Temperaturklasse\nT120")));
        seite.spinBoxAATemperaturklasse->setValue(200);
        seite.speichereEingaben();
    }
    QVERIFY(p->konfErkl.AATemperaturklasseEingabe);
    wgtAuftrag auftrag;
    auftrag.zeigeEingaben();
    QCOMPARE(auftrag.spinBoxAATemperaturklasse->value(), 200);
    FstDatenbank::schliessen();
}

QTEST_MAIN(TstProtokolle)
#include "tst_protokolle.moc"
