// Die Eingaben, die eine Ofenrechnung braucht: leer, 0, negativ und riesig.
// Auf der Seite getippt und in der Projektdatei ("zefrol -t") gibt jede
// einen Fehlereintrag, der das Feld nennt, den Status 0 fuer den Navigator
// und kein Ergebnis (Exit 4). Ein Wert ausserhalb des Bereichs wird auf der
// Seite nicht still ersetzt: das Feld ist rot oder die Seite nennt ihn.
#include <QtTest>

#include <QLabel>
#include <QProcess>
#include <QSignalSpy>

#include <memory>

#include "abgasrechnung/berechnung13384.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "rahmen/seitenfabrik.h"
#include "seitenfeld.h"
#include "widgets/combospinwgt.h"

namespace {

// Die Zeile "schluessel=..." im Abschnitt durch "schluessel=wert" ersetzen
// (Windows-1252 bleibt unangetastet). Leer, wenn es die Zeile nicht gibt.
QByteArray zeileErsetzt(QByteArray text, const QByteArray &abschnitt, const QByteArray &schluessel,
                        const QByteArray &wert)
{
    // Searching for the closing tag from the opening tag on keeps a tag of the same name further
    // up the text from being taken. If the opening tag is missing, the check below rejects the
    // text whatever the second search returned.
    const int anfang = text.indexOf("<" + abschnitt + ">");
    const int ende = text.indexOf("</" + abschnitt + ">", anfang);
    if (anfang < 0 || ende < 0)
        return QByteArray();
    // The leading line break and the trailing "=" tie the match to a whole key: "Breite" hits
    // neither a longer key that ends in it nor one that begins with it. The search runs on past
    // the section, so a hit behind the closing tag has to be rejected below; otherwise the key of
    // a later section would be changed.
    const int zeile = text.indexOf("\n" + schluessel + "=", anfang);
    if (zeile < 0 || zeile > ende)
        return QByteArray();
    // The hit itself starts with a line break, so the search for the end of the line has to begin
    // one character later or it would find the same one again.
    const int zeilenEnde = text.indexOf('\n', zeile + 1);
    // The line break at the end lies outside the replaced range and stays in the text. With key
    // "Breite" and value "-1<1" the line becomes "Breite=-1<1".
    text.replace(zeile, zeilenEnde - zeile, "\n" + schluessel + "=" + wert);
    return text;
}

// Result of one console run as eingabe() checks it: the exit code and the decoded standard output.
struct Konsole
{
    // Stays -1 when the program does not start or does not finish in time. That differs from the
    // expected 4, so eingabe() fails instead of taking a hung run for a reported error.
    int code = -1;
    QString aus;
};

// Runs the program with "-t" as a separate process and blocks until it ends, so the project held
// in this test process plays no part in the console result.
Konsole rechneInDerKonsole(const QString &pfad)
{
    QProcess prozess;
    // Works on a copy of the environment; the test process keeps its own display settings. Without
    // the two variables the child inherits neither a display nor the platform plugin chosen for
    // the tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    prozess.setProcessEnvironment(env);
    prozess.start(QStringLiteral(ZEFROL_PROGRAMM), {QStringLiteral("-t"), pfad});
    Konsole k;
    // Waits at most 60 seconds. On a timeout the default result goes back, and the destructor of
    // QProcess ends a child that is still running.
    if (!prozess.waitForFinished(60000))
        return k;
    k.code = prozess.exitCode();
    k.aus = QString::fromLatin1(prozess.readAllStandardOutput());   // die Konsole schreibt Latin-1
    return k;
}

// Sichtbare Texte der Seite (Fehlerzeilen)
bool seiteNennt(QWidget *seite, const QString &text)
{
    // Searches all levels below the page, so labels in nested frames count too.
    const auto labels = seite->findChildren<QLabel *>();
    for (QLabel *l : labels)
        if (l->isVisibleTo(seite) && l->text().contains(text))
            return true;
    return false;
}

} // namespace

// Both tests are data driven and work on the one project from Projekt::instanz(). Each row
// therefore resets and reopens it first, so that no input of an earlier row remains.
class TstOfeneingaben : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eingabe_data();
    void eingabe();
    void kommaZahl_data();
    void kommaZahl();

private:
    // Lives as long as the test object, because eingabe() asks it for the path of the changed
    // project file in every row.
    TestUmgebung umgebung;
};

// Qt Test calls this once before the first row, so the settings made here hold for both tests.
void TstOfeneingaben::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
}

// Builds the rows as fields times cases: each entry of felder is combined with the four entries of
// faelle, leaving out the pairs for which no error is expected.
void TstOfeneingaben::eingabe_data()
{
    // The order and types of these columns must match the values streamed into each row below and
    // the QFETCH lines in eingabe(); Qt Test checks this only at run time.
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("sperre");       // Beschriftung, die das Feld zur Eingabe macht
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QByteArray>("abschnitt");
    QTest::addColumn<QByteArray>("schluessel");
    QTest::addColumn<QByteArray>("dateiwert");
    QTest::addColumn<QString>("genannt");      // so nennt der Fehlereintrag das Feld

    // One input field with both of its addresses: the page and object name for typing, the section
    // and key for the file.
    struct Feld
    {
        const char *name;
        const char *beispiel;
        const char *seite;
        const char *feld;
        // Object name of a label that eingabe() clicks first. An empty text means the field must
        // already accept input when the page opens.
        const char *sperre;
        const char *abschnitt;
        const char *schluessel;
        const char *flagge;      // "<1": Wert mit Kennung "vom Benutzer"
        // je Fall: leer, 0, negativ, riesig; nullptr: kein Fehler zu erwarten
        const char *genannt[4];
    };
    // Konsolentext: Latin-1, darum "Anlagentechnischer Faktor" ohne alpha.
    const Feld felder[] = {
        {"Backofen Abbrandzeit", "backofen.zef", "wgtBackofen", "csbAbbrandzeit", "", "Backofen", "Abbrandzeit", "",
         {"Abbrandzeit für den Heizvorgang", "Abbrandzeit für den Heizvorgang", "Abbrandzeit für den Heizvorgang",
          "Abbrandzeit für den Heizvorgang"}},
        {"Backofen Luftueberschuss", "backofen.zef", "wgtBackofen", "csbLambda", "", "Backofen", "Lambda", "",
         {nullptr, "Luftüberschusszahl muss größer als 1", "Luftüberschusszahl: ", "Luftüberschusszahl: "}},
        {"Backofen Breite", "backofen.zef", "wgtBackofen", "csbBreite", "", "Backofen", "Breite", "",
         {nullptr, "Die Breite der Backfläche fehlt", "Breite der Backfläche: ", "Breite der Backfläche: "}},
        {"Backofen Stutzen", "backofen.zef", "wgtBackofenErg", "csbAbm1", "", "Backofen", "StutzenAbm1", "",
         {nullptr, "Lichte Weite 1 der Abgasauslassöffnung fehlt", "Lichte Weite 1 der Abgasauslassöffnung: ",
          "Lichte Weite 1 der Abgasauslassöffnung: "}},
        {"Herd Anlagenfaktor", "herd.zef", "wgtHerd", "csbFaktorAlpha", "lblFaktorAlpha", "Herd", "alpha", "<1",
         {"Anlagentechnischer Faktor", "Anlagentechnischer Faktor", "Anlagentechnischer Faktor",
          "Anlagentechnischer Faktor"}},
        {"Herd Nennleistung", "herd.zef", "wgtHerd", "csbNennLeistung", "lblNennLeistung", "Herd", "NennLeistung",
         "<1", {nullptr, "die notwendige Leistung des Herdes fehlt", "Nennwärmeleistung: ", "Nennwärmeleistung: "}},
        {"Herd Luftueberschuss", "herd.zef", "wgtHerd", "csbLambda", "lblLambda", "Herd", "lambda", "<1",
         {nullptr, "Luftüberschusszahl muss größer als 1", "Luftüberschusszahl: ", "Luftüberschusszahl: "}},
        {"TR OL Abbrandzeit", "kachelofen_mauerwerk.zef", "wgtFeuerraum", "csbAbbrandzeit", "tlAbbrandzeit",
         "Grundofen", "Abbrandzeit", "<1", {"Abbrandzeit: ", "Abbrandzeit: ", "Abbrandzeit: ", "Abbrandzeit: "}},
        {"TR OL Luftueberschuss", "kachelofen_mauerwerk.zef", "wgtFeuerraum", "csbLambda", "tlLambda", "Grundofen",
         "Lambda", "<1", {"Luftüberschusszahl: ", "Luftüberschusszahl: ", "Luftüberschusszahl: ",
                          "Luftüberschusszahl: "}},
        {"TR OL Leistung", "kachelofen_mauerwerk.zef", "wgtFeuerraum", "csbQN", "", "Grundofen", "QN", "<1",
         {nullptr, "Wärmeleistung bzw. die aktive Oberfläche des Ofens fehlt", "Geplante Wärmeleistung: ",
          "Geplante Wärmeleistung: "}},
        {"TR OL Breite", "kachelofen_mauerwerk.zef", "wgtFeuerraum", "csbBreite", "tlBreite", "Grundofen", "Breite",
         "<1", {nullptr, "Die Breite des Feuerraumbodens fehlt", "Feuerraumbreite: ", "Feuerraumbreite: "}},
        {"EN 15544 Leistung", "grundofen_15544.zef", "wgtFeuerraum15544", "csbQN", "", "Grundofen15544", "QN", "<1",
         {"Vereinbarte Nennwärmeleistung: ", "Vereinbarte Nennwärmeleistung: ", "Vereinbarte Nennwärmeleistung: ",
          "Vereinbarte Nennwärmeleistung: "}},
        {"EN 15544 Speicherdauer", "grundofen_15544.zef", "wgtFeuerraum15544", "csbSpeicherdauer", "",
         "Grundofen15544", "Speicherdauer", "",
         {"Vereinbarte Speicherdauer: ", "Vereinbarte Speicherdauer: ", "Vereinbarte Speicherdauer: ",
          "Vereinbarte Speicherdauer: "}},
        {"EN 15544 Breite", "grundofen_15544.zef", "wgtFeuerraum15544", "csbBreite", "tlBreite", "Grundofen15544",
         "Breite", "<1", {nullptr, nullptr, "Brennraumbreite: ", "Brennraumbreite: "}},
        {"Offener Kamin Breite", "offener_kamin.zef", "wgtOffenerKamin", "csbBreite", "", "OFKA", "Breite", "",
         {"Breite der Feuerraumöffnung: ", "Breite der Feuerraumöffnung: ", "Breite der Feuerraumöffnung: ",
          "Breite der Feuerraumöffnung: "}},
        {"Offener Kamin Stutzen", "offener_kamin.zef", "wgtOffenerKamin", "csbAbm1", "", "OFKA", "StutzenAbm1", "",
         {nullptr, "Stutzen Durchmesser/Lichte Weite 1 fehlt", "Stutzen Durchmesser/Lichte Weite 1: ",
          "Stutzen Durchmesser/Lichte Weite 1: "}},
        {"Heizgasrohr Laenge", "warmluftofen_alles.zef", "wgtHeizgasrohr", "csbHGR1Laenge", "", "WKOHGR1",
         "HgrLaenge", "", {"Länge des Heizgasrohrs: ", "Länge des Heizgasrohrs: ", "Länge des Heizgasrohrs: ",
                           "Länge des Heizgasrohrs: "}},
        {"Heizgasrohr Hoehe", "warmluftofen_alles.zef", "wgtHeizgasrohr", "csbHGR1Hoehe", "", "WKOHGR1", "HgrHoehe",
         "", {nullptr, nullptr, "Wirksame Höhe des Heizgasrohrs: ", "Wirksame Höhe des Heizgasrohrs: "}},
        {"Heizgasrohr Durchmesser", "warmluftofen_alles.zef", "wgtHeizgasrohr", "csbAbm1HGR1", "", "WKOHGR1",
         "HgrAbm1", "", {nullptr, "Der Durchmesser des Heizgasrohrs fehlt",
                         "Durchmesser/Lichte Weite 1 des Heizgasrohrs: ",
                         "Durchmesser/Lichte Weite 1 des Heizgasrohrs: "}},
    };
    // Getippt und in der Datei (riesig: 99 999 999); "leer" ist in der Datei ein leerer Wert.
    // Die negative Hoehe ist erst unter -10 m unmoeglich.
    const struct
    {
        // The order of the cases is tied to genannt[4]: index 0 is empty, 1 is zero, 2 negative, 3
        // huge. Whoever moves a case here has to move the texts of every field too.
        const char *name;
        const char *getippt;
        const char *datei;
    } faelle[] = {{"leer", "", ""}, {"0", "0", "0"}, {"negativ", "-1", "-1"}, {"riesig", "99999999", "99999999"}};

    for (const Feld &f : felder) {
        for (int i = 0; i < 4; ++i) {
            // "EN 15544 Breite", for example, has texts only at index 2 and 3 and so gives just
            // the rows "negativ" and "riesig".
            if (!f.genannt[i])
                continue;
            // For this one pair -1 would be a permitted height and no error would appear, so both
            // the typed and the file value become -100.
            const bool hoeheNegativ = QByteArray(f.schluessel) == "HgrHoehe" && i == 2;
            const QByteArray datei = hoeheNegativ ? QByteArray("-100") : QByteArray(faelle[i].datei);
            const QString getippt = hoeheNegativ ? QStringLiteral("-100") : QString::fromLatin1(faelle[i].getippt);
            // The row name joins field and case, such as "Herd Anlagenfaktor negativ". The file
            // value gets the flag appended: "-1" and "<1" give "-1<1", and the empty case leaves
            // just "<1". The expected text holds umlauts and is therefore read as UTF-8.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(f.name), QLatin1String(faelle[i].name))))
                << QString::fromLatin1(f.beispiel) << QString::fromLatin1(f.seite) << QString::fromLatin1(f.feld)
                << QString::fromLatin1(f.sperre) << getippt << QByteArray(f.abschnitt) << QByteArray(f.schluessel)
                << datei + QByteArray(f.flagge) << QString::fromUtf8(f.genannt[i]);
        }
    }
}

// Checks one wrong input in two ways. First it is typed on the page, where the marking, the status
// on leaving and the error list must agree; then it is written into a copy of the example and
// given to the console program. Both ways must name the field with the same text.
void TstOfeneingaben::eingabe()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, seite);
    QFETCH(QString, feld);
    QFETCH(QString, sperre);
    QFETCH(QString, getippt);
    QFETCH(QByteArray, abschnitt);
    QFETCH(QByteArray, schluessel);
    QFETCH(QByteArray, dateiwert);
    QFETCH(QString, genannt);

    // --- Auf der Seite getippt
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel));
    // Ohne die Eingabe ist das Beispiel in Ordnung.
    berechnung13384.feuerstaetteFehlerliste();
    // An example that already had errors could satisfy the later check of the list without the
    // typed value having any effect.
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('|'))));

    // The page is created without a parent, so the unique_ptr is its owner and removes it even
    // when a check leaves the function early.
    std::unique_ptr<QWidget> s(SeitenFabrik::erzeuge(seite, nullptr));
    QVERIFY(s);
    // Only QWidget is known here, so the slot is called by name. The call returns false if the
    // page has no such slot.
    QVERIFY(QMetaObject::invokeMethod(s.get(), "showDaten"));
    s->resize(1100, 850);
    s->show();
    QApplication::setActiveWindow(s.get());
    // Keyboard focus needs an active window. Without it the setFocus and clearFocus calls below
    // would not produce the focus change that ends an input.
    QVERIFY(QTest::qWaitForWindowActive(s.get()));
    if (!sperre.isEmpty()) {
        auto *beschriftung = seitenFeld<QLabel>(s.get(), qPrintable(sperre));
        QVERIFY(beschriftung);
        QTest::mouseClick(beschriftung, Qt::LeftButton);
    }
    combospinWgt *f = seitenFeld<combospinWgt>(s.get(), qPrintable(feld));
    QVERIFY(f);
    // Also proves that the click on the label had its effect: a field still locked would ignore
    // the keys.
    QVERIFY2(!f->readOnly(), "das Feld nimmt keine Eingabe");
    f->textFeld()->setFocus(Qt::MouseFocusReason);
    f->textFeld()->selectAll();
    // Deleting explicitly is needed for the empty case: there keyClicks has nothing to type and
    // the old value would remain.
    QTest::keyClick(f->textFeld(), Qt::Key_Backspace);
    QTest::keyClicks(f->textFeld(), getippt);
    // Getippt steht da, was getippt wurde: kein verschluckter Minus, kein Ersetzen
    QCOMPARE(f->textFeld()->text(), getippt);
    // Leaving the field ends the input, as when the user moves on; the checks below look at the
    // state after that.
    f->textFeld()->clearFocus();
    QVERIFY(!f->textFeld()->hasFocus());

    // Die Seite sagt es: das Feld ist rot, oder eine Fehlerzeile nennt es.
    QVERIFY2(f->istMarkiert() || seiteNennt(s.get(), genannt),
             qPrintable(QStringLiteral("Feld %1 zeigt \"%2\" ohne Markierung").arg(feld, f->textFeld()->text())));

    // Beim Verlassen meldet die Seite den Status 0.
    QSignalSpy status(s.get(), SIGNAL(statusChanged(int,int)));
    s->hide();
    QVERIFY(!status.isEmpty());
    // Only the last signal counts, should the page send more than one: the first argument is the
    // entry in the navigator, the second its status.
    QCOMPARE(status.last().at(0).toInt(), 1);
    QCOMPARE(status.last().at(1).toInt(), 0);

    // Die Pruefung vor der Abgasrechnung nennt das Feld.
    berechnung13384.feuerstaetteFehlerliste();
    const QString liste = p->fehlerListe.join(QLatin1Char('\n'));
    QVERIFY2(liste.contains(genannt), qPrintable(liste));

    // --- Dieselbe Eingabe in der Datei
    QFile quelle(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel);
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    // The example is only read; the changed text goes into a separate file, so the other rows find
    // the example as it was.
    const QByteArray text = zeileErsetzt(quelle.readAll(), abschnitt, schluessel, dateiwert);
    // Stops on a wrong section or key in the table; otherwise an empty project would be calculated
    // and the message would point to the wrong cause.
    QVERIFY2(!text.isEmpty(), "Zeile nicht gefunden");
    const QString pfad = umgebung.pfad(QStringLiteral("eingabe.zef"));
    QFile ziel(pfad);
    QVERIFY(ziel.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ziel.write(text);
    // Closing writes out the buffered bytes. The child process opens the file right afterwards and
    // must find it complete.
    ziel.close();
    const Konsole k = rechneInDerKonsole(pfad);
    QVERIFY2(k.code == 4, qPrintable(k.aus));
    // The error must open the output, so no result may be printed ahead of it, and it must hold
    // the same text as on the page side.
    QVERIFY2(k.aus.startsWith(QLatin1String("Fehler in Projekt")) && k.aus.contains(genannt), qPrintable(k.aus));
}

// Ein Dezimalkomma in einem Feld: wo der Wert Nachkommastellen hat (Laengen,
// Sichtscheibe in cm²), gilt er so; ein Feld fuer ganze Zahlen (cm² eines
// Querschnitts) rundet und zeigt den gerundeten Wert rot, der Tooltip nennt
// die getippte Zahl, bis der Anwender ihn aendert. Vorher: "12,5" wurde still 12.
void TstOfeneingaben::kommaZahl_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("gerundet");
    // 12.5 lies exactly between two whole numbers, so whether 12 or 13 comes out depends on the
    // rounding of the conversion. The expected value is therefore computed and not written down.
    const double zwoelf = QString::number(12.5, 'f', 0).toDouble();   // wie das Feld rundet
    QTest::newRow("Sichtscheibe") << "warmluftofen_alles.zef" << "wgtWkoHeizkammer" << "csbSichtscheibengroesse"
                                  << "12,5" << 12.5 << false;
    QTest::newRow("Herd Zuglaenge") << "herd.zef" << "wgtHerdErg" << "csbLztat" << "12,5" << 12.5 << false;
    // The one row with a whole-number field: the typed "12,5" must give the rounded value and the
    // marking. The other rows keep their decimals and stay unmarked.
    QTest::newRow("Backofen Zugquerschnitt") << "backofen.zef" << "wgtBackofenErg" << "csbAztat" << "12,5" << zwoelf
                                             << true;
    QTest::newRow("Backofen Breite") << "backofen.zef" << "wgtBackofen" << "csbBreite" << "1,25" << 1.25 << false;
}

// Follows one decimal input through typing, leaving the field, showing the page again and a second
// input, and checks value and marking at each stage.
void TstOfeneingaben::kommaZahl()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, seite);
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(double, wert);
    QFETCH(bool, gerundet);
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel));
    std::unique_ptr<QWidget> s(SeitenFabrik::erzeuge(seite, nullptr));
    QVERIFY(s);
    // die Heizkammer zeigt sich mit "aktualisieren"
    const char *zeigen = s->metaObject()->indexOfMethod("showDaten()") >= 0 ? "showDaten" : "aktualisieren";
    QVERIFY(QMetaObject::invokeMethod(s.get(), zeigen));
    s->resize(1100, 850);
    s->show();
    QApplication::setActiveWindow(s.get());
    QVERIFY(QTest::qWaitForWindowActive(s.get()));
    combospinWgt *f = seitenFeld<combospinWgt>(s.get(), qPrintable(feld));
    QVERIFY(f);
    QVERIFY2(!f->readOnly() && f->isVisible(), "das Feld nimmt keine Eingabe");
    // Connected before typing, so that a signal sent for a single keystroke would be counted as
    // well.
    QSignalSpy geaendert(f, &combospinWgt::wertChanged);
    f->textFeld()->setFocus(Qt::MouseFocusReason);
    f->textFeld()->selectAll();
    QTest::keyClick(f->textFeld(), Qt::Key_Backspace);
    QTest::keyClicks(f->textFeld(), getippt);
    QCOMPARE(f->textFeld()->text(), getippt);   // nichts verschluckt, das Komma bleibt
    f->textFeld()->clearFocus();
    // "12,5" takes four keystrokes but may report just one change, namely on leaving the field.
    QCOMPARE(geaendert.count(), 1);
    // The reported value and the stored value must both be the rounded one; the typed 12.5 may not
    // reach the calculation through the signal.
    QCOMPARE(geaendert.first().first().toDouble(), wert);
    QCOMPARE(f->wert(), wert);
    QCOMPARE(f->istMarkiert(), gerundet);
    if (gerundet)
        QVERIFY2(f->textFeld()->toolTip().contains(QStringLiteral("12,5 wurde auf")), qPrintable(f->textFeld()->toolTip()));
    // Die Seite zeigt nach dem Rechnen denselben Wert: die Marke bleibt;
    // eine neue Eingabe nimmt sie weg.
    QVERIFY(QMetaObject::invokeMethod(s.get(), zeigen));
    // Showing the page again writes the value into the field anew. The marking must survive this,
    // or the user would lose the hint that the number was rounded.
    QCOMPARE(f->istMarkiert(), gerundet);
    f->textFeld()->setFocus(Qt::MouseFocusReason);
    f->textFeld()->selectAll();
    // Typing over the selection replaces it, so no Backspace is needed here. "2" is valid with and
    // without decimals and must therefore clear the marking in every row.
    QTest::keyClicks(f->textFeld(), QStringLiteral("2"));
    f->textFeld()->clearFocus();
    QCOMPARE(f->wert(), 2.0);
    QVERIFY(!f->istMarkiert());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file itself.
QTEST_MAIN(TstOfeneingaben)
#include "tst_ofeneingaben.moc"
