// Ausdrucke: jeder Bericht aus jedem Beispielprojekt, Kopf und Unterschrift,
// Fehlerfaelle der Berichtbauer, Seitenlayout, PDF, HTML mit eingebetteten
// Bildern, Ausdruckeinstellungen.
#include <QtTest>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTextDocument>

#include "ausdruck/ausdruck.h"
#include "ausdruck/ausdruckeinstellungen.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "ausdruck/seitenlayout.h"
#include "testumgebung.h"

class TstAusdruck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void berichteAllerBeispiele_data();
    void berichteAllerBeispiele();
    void kopfTelefon_data();
    void kopfTelefon();
    void kopfWohnsitzEmpfaengerMaskiert();
    void texteImBerichtMaskiert_data();
    void texteImBerichtMaskiert();
    void unterschriftNieImWurzelordner();
    void fehlenderBerichtLaesstAltenStehen();
    void fehlendeDetaildateiLaesstAltenStehen();
    void strukturmarkenVerschwinden();
    void raenderBei96dpi();
    void keineLeereSeiteAmEnde();
    void pdfIstEchtesPdf();
    void htmlMitEingebettetenBildern();
    void ausdruckeinstellungenRundlauf();

private:
    QString ausgabe(const QString &name) const { return umgebung.pfad("ausgabe/" + name); }
    static QString lies(const QString &pfad);
    static bool rechne(const QString &beispiel);

    TestUmgebung umgebung;
};

namespace {

// Zahl wie im Bericht: hoechstens n Nachkommastellen, Nullen am Ende weg,
// Dezimalkomma (unabhaengig von zahlTextKomma nachgebildet)
QString berichtZahl(double x, int n)
{
    QString s = QString::number(x, 'f', n);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

const char *const beispiele[] = {"backofen.zef",         "einsatzrohr_nlv.zef",     "gasgeraet_las.zef",
                                 "grundofen_15544.zef",  "herd.zef",                "kachelofen_mauerwerk.zef",
                                 "kaminofen_edelstahl.zef", "offener_kamin.zef",    "rauchsauger.zef",
                                 "warmluftofen_alles.zef"};

} // namespace

QString TstAusdruck::lies(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream ein(&f);
    ein.setCodec("UTF-8");
    return ein.readAll();
}

bool TstAusdruck::rechne(const QString &beispiel)
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    if (!p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel, &fehler))
        return false;
    global->projektDatei = QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel;
    berechnung13384.berechnen(0);
    if (p->luftverbund.istAktiv())
        p->luftverbund.berechnen(true);
    return true;
}

void TstAusdruck::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    QDir().mkpath(umgebung.pfad("ausgabe"));
}

void TstAusdruck::init()
{
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    QDir::setSearchPaths(QStringLiteral("ReportImages"), {global->RAusdruckVorlagenDir, global->WAusdruckDir});
    global->SignatureFile.clear();
    global->SignatureHeight = 0;
    global->projektDatei.clear();
    Projekt::instanz()->zuruecksetzen();
}

void TstAusdruck::berichteAllerBeispiele_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("art");   // 0: Anbauwand
    const int arten[] = {Ausdruck::Kurz, Ausdruck::Lang, Ausdruck::FstKurz, Ausdruck::FstLang,
                         Ausdruck::Luftverbund, 0};
    for (const char *b : beispiele)
        for (int art : arten)
            QTest::addRow("%s/%d", b, art) << QString::fromLatin1(b) << art;
}

// Jeder Bericht, den das Projekt anbietet, wird geschrieben, hat keinen
// Platzhalter mehr und zeigt die Werte der Berechnung.
void TstAusdruck::berichteAllerBeispiele()
{
    QFETCH(QString, beispiel);
    QFETCH(int, art);
    QVERIFY(rechne(beispiel));
    Projekt *p = Projekt::instanz();

    const bool ofen = p->typ != Projekt::TypDatenbank && p->typ != Projekt::TypOffenerKamin;
    const bool details = (p->typ == Projekt::TypGrundofen || p->typ == Projekt::TypGrundofen15544
                          || (p->typ == Projekt::TypWarmluftofen && !p->waermeerzeuger.keinkz))
                         && (p->nachheizflaeche.ArtDerBerechnung == 0 || p->nachheizflaeche.ArtDerBerechnung == 1);
    if ((art == Ausdruck::FstKurz && !ofen) || (art == Ausdruck::FstLang && (!ofen || !details)))
        QSKIP("Bericht wird fuer dieses Projekt nicht angeboten");
    if (art == Ausdruck::Luftverbund && !p->luftverbund.istAktiv())
        QSKIP("kein Verbrennungsluftverbund");

    QString datei;
    if (art == 0) {
        if (!p->anbauWandVorhanden)
            QSKIP("keine Anbauwand");
        QVERIFY(Ausdruck::erzeugeAnbauwandausdruck(*p));
        datei = ausgabe("abwAusdruck.html");
    } else {
        QVERIFY(Ausdruck::erzeuge(*p, art));
        datei = Ausdruck::ausgabePfad(art);
    }
    const QString text = lies(datei);
    QVERIFY(!text.isEmpty());
    if (!Ausdruck::restPlatzhalter(text).isEmpty()) { const int i = text.indexOf(Ausdruck::restPlatzhalter(text).first()); qWarning().noquote() << text.mid(qMax(0, i - 600), 800); }
    QVERIFY2(Ausdruck::restPlatzhalter(text).isEmpty(), qPrintable(Ausdruck::restPlatzhalter(text).join(' ')));

    if (art == Ausdruck::Kurz || art == Ausdruck::Lang) {
        QVERIFY2(text.contains(berichtZahl(p->schornstein.PZMinusPZe, 2) + " Pa"), qPrintable(datei));
        QVERIFY(text.contains(berichtZahl(p->schornstein.PZMinusPB, 2) + " Pa"));
        QVERIFY(text.contains(berichtZahl(p->schornstein.TiobMinusTg, 2) + " K"));
        if (p->schornstein.PZMinusPZe >= 0)
            QVERIFY(text.contains("erfüllt"));
        else
            QVERIFY(text.contains("NICHT erfüllt") || text.contains("erfüllt mit Rauchsauger"));
    }
    if (art == Ausdruck::Luftverbund)
        QVERIFY(text.contains("Verbrennungsluft vorhanden"));
    if (art == 0)
        QVERIFY(text.contains(berichtZahl(p->anbauWand.T_grenz, 1) + " °C"));
}

void TstAusdruck::kopfTelefon_data()
{
    QTest::addColumn<QString>("telefon");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("mobil");
    QTest::addColumn<QString>("bez");
    QTest::addColumn<QString>("werte");
    QTest::newRow("keine") << "" << "" << "" << "Telefon" << "";
    QTest::newRow("nur Fax") << "" << "0711 2" << "" << "Fax" << "0711 2";
    QTest::newRow("alle") << "1" << "2" << "3" << "Telefon,Fax,Mobil" << "1, 2, 3";
}

void TstAusdruck::kopfTelefon()
{
    QFETCH(QString, telefon);
    QFETCH(QString, fax);
    QFETCH(QString, mobil);
    QFETCH(QString, bez);
    QFETCH(QString, werte);
    Projekt p;
    p.Telefon = telefon;
    p.Fax = fax;
    p.Mobil = mobil;
    QString text = QStringLiteral("[%PkTelefonBez%|%PkTelefon%]");
    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    QCOMPARE(text, QString("[" + bez + "|" + werte + "]"));
}

void TstAusdruck::kopfWohnsitzEmpfaengerMaskiert()
{
    Projekt p;
    p.Bauherr = QStringLiteral("Müller & <Söhne>");
    p.Bemerkungen = QStringLiteral("Zeile 1\nZeile 2");
    p.StandortGleichWohnsitz = true;
    QString text = QStringLiteral("%PkBauherr%|a%WohnsitzPruefen%W1%WohnsitzPruefen%b%WohnsitzPruefen%W2%WohnsitzPruefen%c|"
                                  "%PkProjektBemerkungen%|x%EmpfPruefen%E %EmpfName1%%EmpfPruefen%y");
    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    // beide Wohnsitzbloecke weg, der Text dazwischen bleibt; ohne Empfaenger
    // faellt sein Block ganz
    QCOMPARE(text, QStringLiteral("Müller &amp; &lt;Söhne&gt;|abc|Zeile 1<br>Zeile 2|xy"));

    p.StandortGleichWohnsitz = false;
    p.StrasseWohnsitz = QStringLiteral("Hauptstr. 1");
    p.EmpfName1 = QStringLiteral("Bezirksschornsteinfeger");
    p.EmpfTel = QStringLiteral("0711 1");
    text = QStringLiteral("%WohnsitzPruefen%%PkStrasseWohnsitz%%WohnsitzPruefen%|%EmpfPruefen%%EmpfName1% %EmpfTel%%EmpfFax%%EmpfPruefen%");
    Ausdruck::ersetzeKopfPlatzhalter(p, text);
    Ausdruck::strukturMarkenEntfernen(text);
    QCOMPARE(text, QStringLiteral("Hauptstr. 1|Bezirksschornsteinfeger Tel.: 0711 1"));
}

void TstAusdruck::texteImBerichtMaskiert_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::newRow("Datenbankgeraet") << QStringLiteral("kaminofen_edelstahl.zef");
    QTest::newRow("Warmluftofen") << QStringLiteral("warmluftofen_alles.zef");
    QTest::newRow("Einsatzrohr") << QStringLiteral("einsatzrohr_nlv.zef");
}

// Texte des Benutzers, der Datenbank und der Adresssuche kommen maskiert in
// den Bericht, genau einmal, und werden nie zu einer Marke.
void TstAusdruck::texteImBerichtMaskiert()
{
    QFETCH(QString, beispiel);
    QVERIFY(rechne(beispiel));
    Projekt *p = Projekt::instanz();
    const QString boese = QStringLiteral("<b>&\"");
    const QString maskiert = QStringLiteral("&lt;b&gt;&amp;&quot;");
    p->Bezeichnung = boese + QStringLiteral("Projekt");
    p->EmpfName1 = boese + QStringLiteral("%PkBearbeiter%");
    p->EmpfFax = boese;
    p->Bearbeiter = QStringLiteral("Bearbeiterin");
    p->feuerstaette.Bezeichnung = boese + QStringLiteral("Hersteller<br>Typ ") + boese;
    p->waermeerzeuger.Hersteller = boese + QStringLiteral("Einsatz");
    p->schornstein.MZetaIndex = 1000;   // eigener Muendungswiderstand
    p->schornstein.MZetaBez = boese + QStringLiteral("Haube");
    for (int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)}) {
        QVERIFY(Ausdruck::erzeuge(*p, art));
        const QString text = lies(Ausdruck::ausgabePfad(art));
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(boese), qPrintable(text.mid(text.indexOf(boese) - 200, 400)));
        QVERIFY(!text.contains(QStringLiteral("&amp;amp;")));
        QVERIFY(!text.contains(QStringLiteral("&amp;lt;")));
        QVERIFY(text.contains(maskiert + QStringLiteral("Projekt")));
        QVERIFY(text.contains(maskiert + QStringLiteral("&#37;PkBearbeiter&#37;")));
        QVERIFY(!text.contains(QStringLiteral("&lt;b&gt;&amp;&quot;Bearbeiterin")));
        if (p->typ == Projekt::TypDatenbank)
            QVERIFY(text.contains(maskiert + QStringLiteral("Hersteller<br>Typ ") + maskiert));
        QVERIFY(text.contains(maskiert + QStringLiteral("Haube")));
    }
}

// Ohne Ausgabeordner kommt das Unterschriftbild in den Arbeitsordner, nie
// nach "/signature.png".
void TstAusdruck::unterschriftNieImWurzelordner()
{
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    const QString quelle = umgebung.pfad("unterschrift.png");
    QVERIFY(bild.save(quelle));
    global->SignatureFile = quelle;
    global->SignatureHeight = 32;
    global->WAusdruckDir.clear();
    const QString vorher = QDir::currentPath();
    QDir().mkpath(umgebung.pfad("arbeit"));
    QDir::setCurrent(umgebung.pfad("arbeit"));
    QString text = QStringLiteral("a%IfSignature%<img src=\"signature.png\">%EndIfSignature%b");
    Ausdruck::fuegeUnterschriftEin(text);
    QDir::setCurrent(vorher);
    QVERIFY(text.contains("signature.png"));
    QCOMPARE(QImage(umgebung.pfad("arbeit/signature.png")).height(), 32);

    global->SignatureFile = umgebung.pfad("fehlt.png");
    Ausdruck::fuegeUnterschriftEin(text);
    QCOMPARE(text, QStringLiteral("ab"));
}

void TstAusdruck::fehlenderBerichtLaesstAltenStehen()
{
    QVERIFY(rechne("kaminofen_edelstahl.zef"));
    QVERIFY(Ausdruck::erzeugeKurzausdruck(*Projekt::instanz()));
    const QString alt = lies(ausgabe("kurzAusdruck.html"));
    QVERIFY(!alt.isEmpty());

    global->RAusdruckVorlagenDir = umgebung.pfad("gibtsnicht");
    QVERIFY(!Ausdruck::erzeugeKurzausdruck(*Projekt::instanz()));
    QCOMPARE(lies(ausgabe("kurzAusdruck.html")), alt);

    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("gibtsnicht");
    QVERIFY(!Ausdruck::erzeugeLangausdruck(*Projekt::instanz()));
    QVERIFY(!QFile::exists(umgebung.pfad("gibtsnicht/detailAusdruck.html")));
}

void TstAusdruck::fehlendeDetaildateiLaesstAltenStehen()
{
    QVERIFY(rechne("kachelofen_mauerwerk.zef"));
    QVERIFY(Ausdruck::erzeugeFeuerstaettenausdruck(*Projekt::instanz(), true));
    const QString alt = lies(ausgabe("fstAusdruckDetail.html"));
    QVERIFY(!alt.isEmpty());
    // Vorlagenordner ohne "wkogkoErgAus.xml"
    const QString ordner = umgebung.pfad("ohnedetail");
    QDir().mkpath(ordner);
    QVERIFY(QFile::copy(programmDaten("ausdruck/fstAusdruckVorlage5.xml"), ordner + "/fstAusdruckVorlage5.xml"));
    global->RAusdruckVorlagenDir = ordner;
    QVERIFY(!Ausdruck::erzeugeFeuerstaettenausdruck(*Projekt::instanz(), true));
    QCOMPARE(lies(ausgabe("fstAusdruckDetail.html")), alt);
    // der kurze Bericht braucht die Zusatzdatei nicht
    QVERIFY(Ausdruck::erzeugeFeuerstaettenausdruck(*Projekt::instanz(), false));
}

void TstAusdruck::strukturmarkenVerschwinden()
{
    QString text = QStringLiteral("%DBStart%a%DBEnde%%IfHeizkammer%b%EndIfHeizkammer%%BeginNhf%c%EndNhf%"
                                  "%WohnsitzPruefen%d%TirbPruefenErg%%weQN%");
    Ausdruck::strukturMarkenEntfernen(text);
    // Wertplatzhalter bleiben (und fallen im Test der Beispiele auf)
    QCOMPARE(text, QStringLiteral("abcd%weQN%"));
    QCOMPARE(Ausdruck::restPlatzhalter(text), QStringList{"%weQN%"});
    QCOMPARE(Ausdruck::restPlatzhalter("Holz (23,1% Feuchte), 12% der Fläche"), QStringList());
}

void TstAusdruck::raenderBei96dpi()
{
    Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    e->LM = 1.0;
    e->RM = 0.8;
    e->TM = 3.0;
    e->BM = 0.8;
    QImage seite(794, 1123, QImage::Format_RGB32);
    seite.setDotsPerMeterX(qRound(96 / 0.0254));
    seite.setDotsPerMeterY(qRound(96 / 0.0254));
    SeitenLayout layout;
    const QRect r = layout.seitenRect(&seite);
    // Zentimeter * dpi / 2,54, abgeschnitten: 37, 30, 113
    QCOMPARE(layout.randLinks, 37);
    QCOMPARE(layout.randRechts, 30);
    QCOMPARE(layout.randOben, 113);
    QCOMPARE(r.left(), 37);
    QCOMPARE(r.width(), 794 - 37 - 30);
    QCOMPARE(layout.kopfHoehe - layout.randOben - 14, 2 * QFontMetrics(layout.schrift, &seite).height());
    e->laden();
}

// Ein Dokument, das genau k Seiten fuellt, hat k Seiten, nicht k + 1.
void TstAusdruck::keineLeereSeiteAmEnde()
{
    QTextDocument leer;
    leer.setPageSize(QSizeF(500, 700));
    QCOMPARE(SeitenLayout::seitenAnzahl(&leer), 1);

    QTextDocument dok;
    QString html;
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Zeile %1</p>").arg(i);
    dok.setHtml(html);
    dok.setPageSize(QSizeF(500, 700));
    const int k = dok.pageCount();
    QVERIFY(k > 1);
    // die letzte Seite traegt Inhalt
    QVERIFY(dok.size().height() > (k - 1) * 700.0);
    QCOMPARE(SeitenLayout::seitenAnzahl(&dok), k);
}

void TstAusdruck::pdfIstEchtesPdf()
{
    QVERIFY(rechne("einsatzrohr_nlv.zef"));
    QVERIFY(Ausdruck::erzeugeLangausdruck(*Projekt::instanz()));
    const QString pdf = ausgabe("lang.pdf");
    // eine alte Datei wird ersetzt, nicht vorher geleert
    {
        QFile alt(pdf);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    SeitenLayout layout;
    layout.ausdruckName = QStringLiteral("Langausdruck");
    QString fehler;
    QVERIFY2(layout.schreibePdf(ausgabe("detailAusdruck.html"), pdf, &fehler), qPrintable(fehler));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(5), QByteArray("%PDF-"));
    f.close();

    // nicht schreibbares Ziel: false, nichts angelegt
    QVERIFY(!layout.schreibePdf(ausgabe("detailAusdruck.html"), umgebung.pfad("gibtsnicht/x.pdf"), &fehler));

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) fehlt");
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY(text.contains("Langausdruck, Seite 1"));
    QVERIFY(text.contains("ZEFROL Version 5.59"));
    QVERIFY(text.contains("Ergebnis der Bemessung"));
    QVERIFY(text.contains(berichtZahl(Projekt::instanz()->schornstein.TiobMinusTg, 2)));
    // Seitenzahl: die letzte Seite traegt Inhalt (keine leere Seite)
    const int seiten = text.count(QChar('\f'));
    QVERIFY(seiten >= 2);
    QVERIFY(text.contains(QStringLiteral("Langausdruck, Seite %1").arg(seiten)));
    QVERIFY(!text.contains(QStringLiteral("Langausdruck, Seite %1").arg(seiten + 1)));
}

void TstAusdruck::htmlMitEingebettetenBildern()
{
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QVERIFY(bild.save(ausgabe("bild_1.png")));
    QVERIFY(bild.save(ausgabe("mein-bild.png")));
    QFile quelle(ausgabe("quelle.html"));
    QVERIFY(quelle.open(QIODevice::WriteOnly));
    quelle.write("<img src=\"ReportImages:bild_1.png\"><img src=\"ReportImages:bild_1.png\">"
                 "<img src=\"ReportImages:mein-bild.png\"><img src=\"ReportImages:fehlt.png\">");
    quelle.close();
    const QString ziel = ausgabe("gespeichert.html");
    QVERIFY(Ausdruck::alsHtmlSpeichern(ausgabe("quelle.html"), ziel));
    const QString text = lies(ziel);
    QCOMPARE(text.count("data:image/png;base64,\n"), 2);
    QVERIFY(!text.contains("ReportImages:bild_1.png"));
    QVERIFY(text.contains("ReportImages:mein-bild.png"));
    QVERIFY(text.contains("ReportImages:fehlt.png"));
    // das eingebettete Bild ist das Bild
    const int a = text.indexOf("base64,\n") + 8;
    const QByteArray b64 = text.mid(a, text.indexOf('"', a) - a).toLatin1();
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(b64)).pixelColor(1, 1), QColor(Qt::red));

    // Quelle fehlt: ein vorhandenes Ziel bleibt
    QVERIFY(!Ausdruck::alsHtmlSpeichern(ausgabe("fehlt.html"), ziel));
    QCOMPARE(lies(ziel), text);
}

void TstAusdruck::ausdruckeinstellungenRundlauf()
{
    Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    e->laden();
    // Vorgaben ohne gespeicherte Werte
    QCOMPARE(e->LM, 1.0);
    QCOMPARE(e->TM, 0.8);
    QCOMPARE(e->Orientation, 1);
    QVERIFY(e->PrintTel && e->PrintEMail && e->FirstPageHeader);

    e->LM = 1.25;
    e->BM = 2.0;
    e->Orientation = 0;
    e->PrintFax = false;
    e->FirstPageHeader = false;
    e->Font = QFont("Arial", 12).toString();
    e->speichern();
    e->LM = 3;
    e->Orientation = 2;
    e->laden();
    QCOMPARE(e->LM, 1.25);
    QCOMPARE(e->BM, 2.0);
    QCOMPARE(e->Orientation, 0);
    QVERIFY(!e->hochformat());
    QVERIFY(!e->PrintFax);
    QVERIFY(!e->FirstPageHeader);
    QCOMPARE(e->Font, QFont("Arial", 12).toString());

    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    s.beginGroup("Ausdruckeinstellungen");
    QCOMPARE(s.childKeys().size(), 11);
    s.remove("");
    s.endGroup();
    s.sync();
    e->laden();
}

QTEST_MAIN(TstAusdruck)
#include "tst_ausdruck.moc"
