/*
 * Checks how the material catalogue is merged from a supplied and a user file, searched, changed
 * and written back. Tests that use ladeTestKatalog() get their own copy of the user file, because
 * einfuegen() and entfernen() write to disk straight away. Warnings expected while loading are
 * announced with QTest::ignoreMessage() beforehand; an announced warning that does not come fails
 * the test. The settings object and the catalogue behind BaustoffKatalog::instanz() are shared by
 * the whole process, so the settings are created before the first test and the tests that set an
 * instance clear it again.
 */
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "aufbau/normbaustoff.h"
#include "testumgebung.h"
#include "kern/textdatei.h"

#include <QtTest>

// Der Baustoffkatalog: mitgelieferte und eigene Baustoffe laden, nachschlagen,
// eigene Baustoffe einfuegen, entfernen und speichern.
class TestBaustoffKatalog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void laden();
    void ohneMitgelieferteDatei();
    void letzterIndex_data();
    void letzterIndex();
    void nachschlagen();
    void baustoffAusSchicht_data();
    void baustoffAusSchicht();
    void daemmstoffListe();
    void einfuegenUndEntfernen();
    void entfernenUnbekannt();
    void speichernFehlgeschlagen();
    void eigenerBaustoffUebersteht_data();
    void eigenerBaustoffUebersteht();
    void mitgelieferteDatei();
    void instanzAusEinstellungen();
    void aufbauAlt2Neu();

private:
    // Der Katalog der beiden Testdateien; die eigene Datei als Kopie im
    // Temp-Ordner, damit Schreibtests die Vorlage nicht aendern.
    void ladeTestKatalog(BaustoffKatalog &k);
    // Returns a path in a new folder of its own and copies the template there. With an empty
    // template only the folder is made, so the file is missing but can be created.
    QString kopie(const QString &vorlage, const QString &name);

    TestUmgebung umgebung;
    // Counts over the whole run, because the temporary folder is shared by the tests.
    int kopien = 0;
};

void TestBaustoffKatalog::initTestCase()
{
    // Has to exist before instanzAusEinstellungen() writes its two directories into it.
    global = new Global;
}

void TestBaustoffKatalog::cleanupTestCase()
{
    // Die Einstellungen leben wie im Programm bis zum Prozessende.
    BaustoffKatalog::setzeInstanz(nullptr);
}

QString TestBaustoffKatalog::kopie(const QString &vorlage, const QString &name)
{
    // Gives k1, k2 and so on. QFile::copy() does not overwrite an existing file, so reusing a
    // folder would leave a test with the changed file of an earlier one.
    const QString ordner = umgebung.pfad(QStringLiteral("k%1").arg(++kopien));
    QDir().mkpath(ordner);
    const QString ziel = ordner + QLatin1Char('/') + name;
    if (!vorlage.isEmpty())
        QFile::copy(vorlage, ziel);
    return ziel;
}

void TestBaustoffKatalog::ladeTestKatalog(BaustoffKatalog &k)
{
    // The catalogue is constructed with empty paths. They are filled in here, before laden(),
    // which works with the paths set at that moment.
    k.dateiBaustoffe = testDaten(QStringLiteral("baustoff_mitgeliefert.ini"));
    k.dateiUserBaustoffe = kopie(testDaten(QStringLiteral("baustoff_eigene.ini")), QStringLiteral("userbaustoffe.ini"));
    // Derselbe Eintrag ohne Leitfaehigkeit steht in beiden Dateien.
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Ohne Leitfaehigkeit\" 11");
    // One announcement covers one message, so the warning is announced twice, once for each file.
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Ohne Leitfaehigkeit\" 11");
    k.laden();
}

void TestBaustoffKatalog::laden()
{
    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);

    // Doppelter Index: der spaetere Eintrag bleibt.
    QCOMPARE(k.baustoffe.value(10).Bezeichnung, QStringLiteral("Ziegel"));
    // Together with the name this shows that the later entry replaced the earlier one as a whole
    // and the two were not mixed.
    QCOMPARE(k.baustoffe.value(10).Lambda, 0.6);
    // Ohne "Index" unter 0; ohne Namen verworfen.
    QCOMPARE(k.baustoffe.value(0).Bezeichnung, QStringLiteral("Ohne Index"));
    // An entry without a name is dropped, while one without a number is kept under 0.
    QVERIFY(!k.baustoffe.contains(12));
    // Ohne schliessende Marke trotzdem zwei Eintraege; die letzte Luftschicht zaehlt.
    QVERIFY(k.baustoffe.contains(3));
    QCOMPARE(k.indexLuft, 4);
    QCOMPARE(k.indexLuftOffen, 7);
    // Der eigene Eintrag ohne Leitfaehigkeit kommt hinein (der mitgelieferte
    // gleiche nicht), ein eigener ersetzt den mitgelieferten gleicher Nummer.
    QVERIFY(k.baustoffe.value(11).userBaustoff);
    QCOMPARE(k.baustoffe.value(40).Bezeichnung, QStringLiteral("Keramik eigen"));
    QVERIFY(k.baustoffe.value(40).userBaustoff);
    // The mark for user materials decides what is saved later, so a supplied material must not
    // carry it.
    QVERIFY(!k.baustoffe.value(10).userBaustoff);
    // Eigene Eintraege aendern weder die Luftschichten noch die alten Nummern.
    QVERIFY(k.baustoffe.value(5004).Luft);
    QCOMPARE(k.indexLuft, 4);
    // Maps the old number of a material to its present one, for example 7 to 22. Comparing the
    // whole map also proves that no old number from the user file got in.
    QCOMPARE(k.altNeu, (QMap<qint32, qint32>{{3, 10}, {7, 22}, {9, 40}}));
    // Eigener Eintrag ohne Namen (5010) verworfen: hoechste Nummer 5007.
    QVERIFY(!k.baustoffe.contains(5010));
    // The next new material gets the number after this one. Had the dropped entry 5010 counted,
    // numbering would continue at 5011 instead of 5008.
    QCOMPARE(k.letzterIndex, 5007);
    QCOMPARE(k.baustoffe.keys(),
             (QList<qint32>{0, 3, 4, 7, 10, 11, 21, 22, 23, 30, 31, 32, 40, 45, 4999, 5003, 5004, 5007}));
}

void TestBaustoffKatalog::ohneMitgelieferteDatei()
{
    // A missing supplied file does not stop loading; the user materials are still read.
    BaustoffKatalog k(umgebung.pfad(QStringLiteral("fehlt/baustoffe.ini")),
                      testDaten(QStringLiteral("baustoff_eigene_unter5000.ini")));
    k.laden();
    QCOMPARE(k.baustoffe.keys(), (QList<qint32>{45, 100}));
    // 0 stands for no known air layer, since the user file does not set these two numbers.
    QCOMPARE(k.indexLuft, 0);
    QCOMPARE(k.indexLuftOffen, 0);
}

void TestBaustoffKatalog::letzterIndex_data()
{
    QTest::addColumn<QString>("eigene");
    QTest::addColumn<int>("letzter");

    // 5000 is the lower bound for the last number, so new user materials start at 5001 even if the
    // user file is missing or holds only smaller numbers such as 45 and 100.
    QTest::newRow("ohne eigene Datei") << QString() << 5000;
    QTest::newRow("hoechster eigener 5007") << "baustoff_eigene.ini" << 5007;
    QTest::newRow("alle unter 5000") << "baustoff_eigene_unter5000.ini" << 5000;
}

void TestBaustoffKatalog::letzterIndex()
{
    QFETCH(QString, eigene);
    QFETCH(int, letzter);

    // For the row without a user file this is a path in an existing folder. einfuegen() can
    // therefore create the file and return true, which it could not do if the folder were missing.
    const QString datei = kopie(eigene.isEmpty() ? QString() : testDaten(eigene), QStringLiteral("userbaustoffe.ini"));
    BaustoffKatalog k(umgebung.pfad(QStringLiteral("fehlt/baustoffe.ini")), datei);
    // Only this file contains the entry that causes the warning. Announcing it for the other rows
    // would make them fail.
    if (eigene == QLatin1String("baustoff_eigene.ini"))
        QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Ohne Leitfaehigkeit\" 11");
    k.laden();
    QCOMPARE(k.letzterIndex, letzter);

    NormBaustoff neu;
    neu.Bezeichnung = QStringLiteral("Neu");
    neu.Lambda = 0.4;
    // einfuegen() writes the assigned number and the user mark back into the object passed in:
    // 5007 becomes 5008, 5000 becomes 5001.
    QVERIFY(k.einfuegen(neu));
    QCOMPARE(neu.Index, letzter + 1);
    QVERIFY(neu.userBaustoff);
}

void TestBaustoffKatalog::nachschlagen()
{
    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);

    QCOMPARE(k.baustoff(21).Bezeichnung, QStringLiteral("Schamotte"));
    QVERIFY(k.baustoff(32).Delete);                     // zurueckgezogen, aber da
    const NormBaustoff keiner = k.baustoff(777);
    // An unknown number yields a material with -1 in both fields instead of an error, so callers
    // have to check Index.
    QCOMPARE(keiner.Index, -1);
    QCOMPARE(keiner.Lambda, -1.0);

    QCOMPARE(k.indexVon(QStringLiteral("Ziegel")), 10);         // niedrigster von 10 und 45
    QCOMPARE(k.indexVon(QStringLiteral("Glaswolle alt")), 32);
    // The name must match in upper and lower case.
    QCOMPARE(k.indexVon(QStringLiteral("ziegel")), -1);
    QCOMPARE(k.indexVon(QStringLiteral("Unbekannt")), -1);

    QCOMPARE(k.indexAusIndexAlt(7), 22);                 // der spaetere Eintrag gewinnt
    QCOMPARE(k.indexAusIndexAlt(9), 40);
    QCOMPARE(k.indexAusIndexAlt(99), 0);                 // nur eigener Eintrag, nicht vermerkt
    // Not found is 0 here, but -1 in indexVon(). The two results must not be tested the same way.
    QCOMPARE(k.indexAusIndexAlt(123), 0);
}

void TestBaustoffKatalog::baustoffAusSchicht_data()
{
    QTest::addColumn<QString>("schicht");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<double>("lambdaFest");

    // A layer reads name:thickness:number, with an optional conductivity as fourth field. Lambda
    // -1 means that the material has no fixed conductivity.
    QTest::newRow("mitgeliefert") << "Schamotte:60:21" << 21 << "Schamotte" << -1.0;
    // For a supplied material the number alone decides. Name and conductivity of the layer are
    // ignored, so 0.9 from the catalogue stands and not 0.3.
    QTest::newRow("mitgeliefert, anderer Name") << "Mauer:40:4999:0.3" << 4999 << "Grenzfall" << 0.9;
    QTest::newRow("eigener, Name passt") << "Eigener B:20:5003" << 5003 << "Eigener B" << 0.2;
    // Number 5003 exists, but as a user material under another name. The result is then a
    // substitute with Index -1 that takes its name and the conductivity 0.25 from the layer.
    QTest::newRow("eigener, Name passt nicht") << "Fremd:20:5003:0.25" << -1 << "Fremd" << 0.25;
    // Without a fourth field the substitute gets the conductivity 0, not the -1 of an empty
    // material.
    QTest::newRow("unbekannt ohne Lambda") << "Irgendwas:20:777" << -1 << "Irgendwas" << 0.0;
    // The unreadable number counts as 0, and the test data has an entry under 0. That entry is
    // found, so 0.7 is returned and the 1.5 of the layer is not used.
    QTest::newRow("Nummer keine Zahl") << "Irgendwas:20:x:1.5" << 0 << "Ohne Index" << 0.7;
}

void TestBaustoffKatalog::baustoffAusSchicht()
{
    QFETCH(QString, schicht);
    QFETCH(int, index);
    QFETCH(QString, bezeichnung);
    QFETCH(double, lambdaFest);

    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);
    const NormBaustoff b = k.baustoffAusSchicht(schicht);
    QCOMPARE(b.Index, index);
    QCOMPARE(b.Bezeichnung, bezeichnung);
    QCOMPARE(b.Lambda, lambdaFest);
}

void TestBaustoffKatalog::daemmstoffListe()
{
    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);
    const QChar trenner(0x0001);
    // The items join two texts with the control character U+0001. The order is part of the
    // comparison, and it is not alphabetical by either part.
    QCOMPARE(k.daemmstoffListe(),
             (QStringList{QStringLiteral("Isola") + trenner + QStringLiteral("Isolierwolle"),
                          QStringLiteral("Allgemein") + trenner + QStringLiteral("Steinwolle"),
                          QStringLiteral("Allgemein") + trenner + QStringLiteral("Eigener A")}));
}

void TestBaustoffKatalog::einfuegenUndEntfernen()
{
    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);

    NormBaustoff neu;
    neu.Bezeichnung = QStringLiteral("Dämmplatte");
    neu.Lambda = 0.05;
    // The highest number in the test data is 5007, so the new material gets 5008.
    QVERIFY(k.einfuegen(neu));
    QCOMPARE(neu.Index, 5008);

    // Ersetzen behaelt die Nummer.
    neu.Lambda = 0.06;
    // neu has carried the number 5008 since the first call. That is why this call replaces the
    // entry instead of adding another one.
    QVERIFY(k.einfuegen(neu));
    QCOMPARE(neu.Index, 5008);
    QCOMPARE(k.baustoff(5008).Lambda, 0.06);

    // Entfernen eines mitgelieferten: nur im Speicher, die Datei enthaelt
    // nur eigene Baustoffe.
    QVERIFY(k.entfernen(5003));
    QVERIFY(k.entfernen(21));
    QVERIFY(!k.baustoffe.contains(21));

    // Gespeichert: nur eigene, aufsteigend, jeder Block vollstaendig.
    const QString text = leseTextDatei(k.dateiUserBaustoffe);
    QStringList indizes;
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        // The equals sign belongs to the search text so that a line starting with IndexAlt= is not
        // counted. mid(6) cuts off exactly these six characters.
        if (zeile.startsWith(QLatin1String("Index=")))
            indizes << zeile.mid(6);
    }
    // 5008 was added and 5003 removed. 21 was a supplied material and does not appear, while 11
    // and 40 are saved because the user entries had taken those numbers.
    QCOMPARE(indizes, (QStringList{QStringLiteral("11"), QStringLiteral("40"), QStringLiteral("5004"),
                                   QStringLiteral("5007"), QStringLiteral("5008")}));
    QCOMPARE(text.count(QStringLiteral("<Baustoff>\n")), 5);
    QCOMPARE(text.count(QStringLiteral("</Baustoff>\n")), 5);
    QVERIFY(text.startsWith(QLatin1String("<Baustoff>\n")));
    QVERIFY(text.endsWith(QLatin1String("</Baustoff>\n")));
    QVERIFY(text.contains(QStringLiteral("Bezeichnung=Dämmplatte\n")));

    // Neu geladen: dieselben eigenen Baustoffe, der entfernte mitgelieferte
    // ist wieder da.
    BaustoffKatalog neuGeladen(k.dateiBaustoffe, k.dateiUserBaustoffe);
    // Number 11 still has no conductivity after saving, so the rewritten user file triggers the
    // warning just as the supplied one does.
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Ohne Leitfaehigkeit\" 11");
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Ohne Leitfaehigkeit\" 11");
    neuGeladen.laden();
    QCOMPARE(neuGeladen.baustoff(5008).Bezeichnung, QStringLiteral("Dämmplatte"));
    QCOMPARE(neuGeladen.baustoff(5008).Lambda, 0.06);
    QVERIFY(!neuGeladen.baustoffe.contains(5003));
    QVERIFY(neuGeladen.baustoffe.contains(21));
    QCOMPARE(neuGeladen.letzterIndex, 5008);
}

void TestBaustoffKatalog::entfernenUnbekannt()
{
    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);
    QFile f(k.dateiUserBaustoffe);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The raw bytes are kept so that even a rewrite with the same materials in another layout
    // would be noticed.
    const QByteArray vorher = f.readAll();
    f.close();

    QVERIFY(!k.entfernen(777));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), vorher);
    f.close();

    // Ohne eigene Datei entsteht auch keine.
    BaustoffKatalog leer(umgebung.pfad(QStringLiteral("fehlt/baustoffe.ini")), kopie(QString(), QStringLiteral("u.ini")));
    // The folder of the user file exists here, so the absence of the file below is not caused by a
    // failed write.
    leer.laden();
    QVERIFY(!leer.entfernen(1));
    QVERIFY(!QFile::exists(leer.dateiUserBaustoffe));
}

void TestBaustoffKatalog::speichernFehlgeschlagen()
{
    // Der Ordner der eigenen Datei fehlt: false, die Aenderung bleibt im Speicher.
    BaustoffKatalog k(umgebung.pfad(QStringLiteral("fehlt/baustoffe.ini")),
                      umgebung.pfad(QStringLiteral("fehlt/auch/userbaustoffe.ini")));
    k.laden();
    NormBaustoff neu;
    neu.Bezeichnung = QStringLiteral("Neu");
    neu.Lambda = 0.4;
    // false means only that saving failed. The number has been assigned and the material is in
    // memory, so a caller must not take it as not inserted.
    QVERIFY(!k.einfuegen(neu));
    QCOMPARE(neu.Index, 5001);
    QVERIFY(k.baustoffe.contains(5001));
    // entfernen() returns false here although the entry is gone from memory. In
    // entfernenUnbekannt() the same result means that there was nothing to remove, so the return
    // value alone does not tell the two apart.
    QVERIFY(!k.entfernen(5001));
    QVERIFY(!k.baustoffe.contains(5001));
}

void TestBaustoffKatalog::eigenerBaustoffUebersteht_data()
{
    QTest::addColumn<int>("index");        // -1: neuer eigener Baustoff
    QTest::addColumn<bool>("luft");
    QTest::addColumn<bool>("luftOffen");

    // Ein mitgelieferter Baustoff mit Temperaturtabelle, als eigener gespeichert
    QTest::newRow("ersetzt mitgelieferten") << 22 << false << false;
    QTest::newRow("neu, geschlossene Luftschicht") << -1 << true << false;
    QTest::newRow("neu, offene Luftschicht") << -1 << false << true;
}

void TestBaustoffKatalog::eigenerBaustoffUebersteht()
{
    // Ein eigener Baustoff mit Temperaturtabelle und Luftschicht-Merker muss
    // nach Speichern und erneutem Laden gleich rechnen wie vorher.
    QFETCH(int, index);
    QFETCH(bool, luft);
    QFETCH(bool, luftOffen);

    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);
    // The copy of the supplied material keeps its number 22, so einfuegen() stores it as a user
    // material in the same place. A new NormBaustoff has no number yet and is given one.
    NormBaustoff b = index < 0 ? NormBaustoff() : k.baustoff(index);
    if (index < 0) {
        b.Bezeichnung = QStringLiteral("Eigene Schicht");
        // Pairs of temperature and conductivity, separated by semicolons. No fixed Lambda is set,
        // so the conductivity has to come from this table.
        b.LambdaBer = QStringLiteral("20#0.5;400#0.7");
        // An old number in a user material has to survive saving, but must not enter the
        // translation table. The last check of this test relies on 55 for that.
        b.IndexAlt = 55;
    }
    b.Luft = luft;
    b.LuftOffen = luftOffen;
    b.Delete = true;
    QVERIFY(k.einfuegen(b));

    // A second catalogue on the same two files stands for the next program start. Reading from k
    // again would only show what is in memory.
    BaustoffKatalog neu(k.dateiBaustoffe, k.dateiUserBaustoffe);
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Ohne Leitfaehigkeit\" 11");
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Ohne Leitfaehigkeit\" 11");
    neu.laden();
    // b.Index was filled in by einfuegen(): 22 for the replaced material, 5008 for the new ones.
    const NormBaustoff g = neu.baustoff(b.Index);
    QVERIFY(g.userBaustoff);
    QCOMPARE(g.Bezeichnung, b.Bezeichnung);
    QCOMPARE(g.Lambda, -1.0);
    QCOMPARE(g.LambdaBer, b.LambdaBer);
    // Keeps the comparison above from passing with two empty tables.
    QVERIFY(!g.LambdaBer.isEmpty());
    QCOMPARE(g.Luft, luft);
    QCOMPARE(g.LuftOffen, luftOffen);
    QCOMPARE(g.IndexAlt, b.IndexAlt);
    QVERIFY(g.Delete);
    QVERIFY(g.lambda20 > 0);              // wieder eine Quelle der Leitfaehigkeit
    // For the new materials 150 and 300 lie between the table points 20 and 400, and 600 lies
    // beyond the last one.
    for (double t : {20.0, 150.0, 300.0, 600.0})
        QCOMPARE(g.lambda(t, 0.03, 0.2, 0), b.lambda(t, 0.03, 0.2, 0));
    // Die alten Nummern kommen nur aus der mitgelieferten Datei.
    QCOMPARE(neu.indexAusIndexAlt(55), 0);
}

void TestBaustoffKatalog::mitgelieferteDatei()
{
    const QString datei = programmDaten(QStringLiteral("ini/baustoffe.ini"));
    // The path of the user file leads nowhere, so the checks below see supplied materials only.
    BaustoffKatalog k(datei, umgebung.pfad(QStringLiteral("fehlt/userbaustoffe.ini")));
    k.laden();

    // Jeder Block ist brauchbar (keiner wird verworfen).
    const QString text = leseTextDatei(datei);
    // Equal counts also rule out duplicate numbers, because a second entry with the same number
    // would replace the first and make the catalogue smaller than the file.
    QCOMPARE(k.baustoffe.size(), text.count(QStringLiteral("<Baustoff>")));

    // Nummern, die das Programm selbst verwendet (Vorgaben der Schornstein-,
    // Einsatzrohr-, Heizgasrohr- und Ofenwand-Aufbauten), mit dem Namen, der in
    // diesen Aufbauten steht.
    const QList<QPair<int, QString>> noetig = {
        {15, QStringLiteral("Stahl")},
        {20, QStringLiteral("Edelstahl")},
        {25, QStringLiteral("Schamotte")},
        {40, QStringLiteral("Keramik (allgemein)")},
        {185, QStringLiteral("Mineralfaser (allgemein)")},
        {205, QStringLiteral("Kachel-ausgefüttert")},
    };
    for (const auto &n : noetig) {
        QVERIFY2(k.baustoffe.contains(n.first), qPrintable(n.second));
        QCOMPARE(k.baustoffe.value(n.first).Bezeichnung, n.second);
        // A withdrawn material can still be found by its number, so being present is not enough
        // for a default.
        QVERIFY(!k.baustoffe.value(n.first).Delete);
    }
    QVERIFY(k.baustoff(20).EinsatzRohr);      // Vorgabe eines neuen Einsatzrohrs
    QVERIFY(k.baustoff(15).HGR && k.baustoff(20).HGR);
    QVERIFY(k.baustoff(185).Daemmung);
    QCOMPARE(k.baustoffAusSchicht(QStringLiteral("Keramik (allgemein):8:40")).Index, 40);
    QCOMPARE(k.baustoffAusSchicht(QStringLiteral("Mineralfaser (allgemein):25:185")).Index, 185);

    // Luftschichten
    QVERIFY(k.indexLuft > 0);
    // 0 would mean that no such layer was found, as in ohneMitgelieferteDatei().
    QVERIFY(k.indexLuftOffen > 0);
    QVERIFY(k.baustoff(k.indexLuft).Luft);
    QVERIFY(k.baustoff(k.indexLuftOffen).LuftOffen);

    // Mineralwolle leitet heiss deutlich besser als kalt.
    QVERIFY(k.baustoff(185).lambda(600, 0.03, 0.2, 0) > 3 * k.baustoff(185).lambda(20, 0.03, 0.2, 0));

    // Namen taugen fuer Schichttexte; alte Nummern eindeutig.
    QSet<qint32> alte;
    int mitAlt = 0;
    for (const NormBaustoff &b : k.baustoffe) {
        // Colon and semicolon separate the fields and layers of a layer text, so a name containing
        // one would be split when it is read back.
        QVERIFY2(!b.Bezeichnung.contains(QLatin1Char(':')) && !b.Bezeichnung.contains(QLatin1Char(';')),
                 qPrintable(b.Bezeichnung));
        // Supplied numbers have to stay below the range in which user materials are numbered,
        // which begins at 5001.
        QVERIFY2(b.Index > 0 && b.Index <= 4999, qPrintable(b.Bezeichnung));
        if (b.IndexAlt != -1) {
            ++mitAlt;
            alte.insert(b.IndexAlt);
        }
    }
    // A set keeps a duplicate only once, so equal sizes mean that no old number occurs twice. The
    // translation table must hold just as many entries.
    QCOMPARE(alte.size(), mitAlt);
    QCOMPARE(k.altNeu.size(), mitAlt);
    QVERIFY(!k.daemmstoffListe().isEmpty());
}

void TestBaustoffKatalog::instanzAusEinstellungen()
{
    // Der Katalog des Prozesses nimmt seine Dateien aus den INI-Ordnern der
    // Einstellungen.
    const QString lesen = umgebung.pfad(QStringLiteral("r-ini"));
    const QString schreiben = umgebung.pfad(QStringLiteral("w-ini"));
    QDir().mkpath(lesen);
    QDir().mkpath(schreiben);
    // A small test file takes the place of the supplied catalogue, so the numbers 45 and 100 below
    // prove which folder was read.
    QVERIFY(QFile::copy(testDaten(QStringLiteral("baustoff_eigene_unter5000.ini")), lesen + QStringLiteral("/baustoffe.ini")));
    global->RIniDir = lesen;
    global->WIniDir = schreiben;

    // instanz() returns the same catalogue on repeated calls. It is cleared first so that the next
    // call builds one from the folders just set.
    BaustoffKatalog::setzeInstanz(nullptr);
    BaustoffKatalog *k = BaustoffKatalog::instanz();
    QCOMPARE(BaustoffKatalog::instanz(), k);
    QCOMPARE(k->dateiBaustoffe, lesen + QStringLiteral("/baustoffe.ini"));
    QCOMPARE(k->dateiUserBaustoffe, schreiben + QStringLiteral("/userbaustoffe.ini"));
    QCOMPARE(k->baustoffe.keys(), (QList<qint32>{45, 100}));
    // Keeps a later test from being given the catalogue of these temporary folders.
    BaustoffKatalog::setzeInstanz(nullptr);
}

void TestBaustoffKatalog::aufbauAlt2Neu()
{
    // Drei Schichten alter Nummern (3 -> 10, 7 -> 22); die mittlere (99) kennt
    // der Katalog nicht, die dritte traegt ein viertes Feld.
    BaustoffKatalog k{QString(), QString()};
    ladeTestKatalog(k);
    // AufbauAlt2Neu() is given no catalogue and uses the one of the process, so the test catalogue
    // has to be set there first.
    BaustoffKatalog::setzeInstanz(&k);

    QTest::ignoreMessage(QtWarningMsg, "Die Umsetzung von Mitte:20:99 ist fehlgeschlagen!");
    // The unknown layer is left out with a warning and the others keep their order. The fourth
    // field 0.9 and the semicolon at the end are not carried over.
    QCOMPARE(AufbauAlt2Neu(QStringLiteral("Ziegel:115:3;Mitte:20:99;Schamotte:60:7:0.9;")),
             QStringLiteral("Ziegel:115:10;Schamotte:60:22"));

    // k is a local object and ends with this function, so the process must not keep pointing to
    // it.
    BaustoffKatalog::setzeInstanz(nullptr);
}

QTEST_GUILESS_MAIN(TestBaustoffKatalog)
#include "tst_baustoffkatalog.moc"
