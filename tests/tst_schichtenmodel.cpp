#include "aufbau/schichtenmodel.h"
#include "testumgebung.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

// Schichtaufbau als Text ("Name:Dicke:Index[:Lambda];...") und die
// Schichtentabelle des Aufbau-Dialogs.
class TestSchichtenModel : public QObject
{
    Q_OBJECT

private slots:
    void schicht_data();
    void schicht();
    void nameMitTrennzeichen();
    void aufbauZerlegen_data();
    void aufbauZerlegen();
    void modellEinfuegenEntfernen();
    void modellDatenUndKoepfe();
    void modellDickeSetzen();

private:
    TestUmgebung umgebung;
};

void TestSchichtenModel::schicht_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<double>("dicke");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<QString>("alsText");

    // Erwartungen aus den Formatregeln des Schichtaufbaus
    QTest::newRow("drei Felder") << "Stahl:2:5" << "Stahl" << 2.0 << 5 << -1.0 << "Stahl:2:5";
    QTest::newRow("mit Lambda") << "Mineralwolle:50:5001:0.035" << "Mineralwolle" << 50.0 << 5001 << 0.035
                                << "Mineralwolle:50:5001:0.035";
    QTest::newRow("ohne Doppelpunkt") << "Luft" << "Luft" << 0.0 << 0 << -1.0 << "Luft:0:0";
    QTest::newRow("Dezimalkomma liest 0") << "Stahl:12,5:5" << "Stahl" << 0.0 << 5 << -1.0 << "Stahl:0:5";
    QTest::newRow("leeres viertes Feld") << "Stahl:2:5:" << "Stahl" << 2.0 << 5 << -1.0 << "Stahl:2:5";
    QTest::newRow("Nullen am Ende") << "Schamotte:12.50:25" << "Schamotte" << 12.5 << 25 << -1.0
                                    << "Schamotte:12.5:25";
    QTest::newRow("100.0") << "Putz:100.0:3" << "Putz" << 100.0 << 3 << -1.0 << "Putz:100:3";
    QTest::newRow("Unlesbares") << "X:abc:zz:qq" << "X" << 0.0 << 0 << 0.0 << "X:0:0:0";
    QTest::newRow("nan") << "X:nan:1:inf" << "X" << 0.0 << 1 << 0.0 << "X:0:1:0";
    QTest::newRow("Felder nach dem vierten") << "A:1:2:3:4:5" << "A" << 1.0 << 2 << 3.0 << "A:1:2:3";
    QTest::newRow("Exponent") << "Folie:0.0000001:9" << "Folie" << 1e-7 << 9 << -1.0 << "Folie:1e-07:9";
}

void TestSchichtenModel::schicht()
{
    QFETCH(QString, text);
    const Schicht s(text);
    QTEST(s.Bezeichnung, "bezeichnung");
    QTEST(s.Dicke, "dicke");
    QTEST(s.Index, "index");
    QTEST(s.Lambda, "lambda");
    QTEST(s.alsText(), "alsText");

    const Schicht neu;
    QCOMPARE(neu.Index, -1);
    QCOMPARE(neu.Lambda, -1.0);
}

void TestSchichtenModel::nameMitTrennzeichen()
{
    // ":" oder ";" im Namen verschoebe die Felder; geschrieben wird ",".
    Schicht s;
    s.Bezeichnung = QStringLiteral("Lehm:Stroh;fein");
    s.Dicke = 30;
    s.Index = 5002;
    const QList<Schicht> zurueck = schichtenAusAufbau(s.alsText());
    QCOMPARE(zurueck.size(), 1);
    QCOMPARE(zurueck.at(0).Bezeichnung, QStringLiteral("Lehm,Stroh,fein"));
    QCOMPARE(zurueck.at(0).Dicke, 30.0);
    QCOMPARE(zurueck.at(0).Index, 5002);
}

void TestSchichtenModel::aufbauZerlegen_data()
{
    QTest::addColumn<QString>("aufbau");
    QTest::addColumn<QStringList>("schichten");

    const QStringList zwei{QStringLiteral("Schamotte:40:25"), QStringLiteral("Kachel:60:205")};
    QTest::newRow("leer") << QString() << QStringList();
    QTest::newRow("nur Trenner") << ";;" << QStringList();
    QTest::newRow("ohne Trenner am Ende") << "Schamotte:40:25;Kachel:60:205" << zwei;
    QTest::newRow("Trenner am Ende") << "Schamotte:40:25;Kachel:60:205;" << zwei;
    QTest::newRow("doppelte und fuehrende") << ";Schamotte:40:25;;Kachel:60:205" << zwei;
}

void TestSchichtenModel::aufbauZerlegen()
{
    QFETCH(QString, aufbau);
    QFETCH(QStringList, schichten);
    QStringList texte;
    for (const Schicht &s : schichtenAusAufbau(aufbau))
        texte.append(s.alsText());
    QCOMPARE(texte, schichten);
}

void TestSchichtenModel::modellEinfuegenEntfernen()
{
    SchichtenModel m;
    QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy eingefuegt(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy zurueckgesetzt(&m, &QAbstractItemModel::modelReset);

    m.setSchichten(schichtenAusAufbau(QStringLiteral("A:1:1;B:2:2")));
    QCOMPARE(zurueckgesetzt.count(), 1);
    QCOMPARE(m.rowCount(), 2);

    m.insertSchicht(Schicht(QStringLiteral("C:3:3")), 0);     // vor die erste Zeile
    m.insertSchicht(Schicht(QStringLiteral("D:4:4")), -1);    // negativ: anhaengen
    m.insertSchicht(Schicht(QStringLiteral("E:5:5")), 99);    // hinter dem Ende: anhaengen
    QCOMPARE(eingefuegt.count(), 3);
    QCOMPARE(eingefuegt.at(0).at(1).toInt(), 0);
    QCOMPARE(eingefuegt.at(1).at(1).toInt(), 3);
    QCOMPARE(eingefuegt.at(2).at(1).toInt(), 4);

    m.removeSchicht(-1);
    m.removeSchicht(5);
    QCOMPARE(entfernt.count(), 0);
    m.removeSchicht(1);
    QCOMPARE(entfernt.count(), 1);

    QStringList namen;
    for (const Schicht &s : m.schichten())
        namen.append(s.Bezeichnung);
    QCOMPARE(namen, (QStringList{"C", "B", "D", "E"}));

    m.setSchichten({});
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(!m.index(0, 0).isValid());
}

void TestSchichtenModel::modellDatenUndKoepfe()
{
    SchichtenModel m;
    m.setSchichten(schichtenAusAufbau(QStringLiteral("Schamotte:12.5:25:1.2")));

    QCOMPARE(m.columnCount(), 2);
    QVERIFY(!m.index(0, 2).isValid());
    QVERIFY(!m.index(1, 0).isValid());
    QVERIFY(m.hasChildren());
    QVERIFY(!m.hasChildren(m.index(0, 0)));
    QVERIFY(!m.parent(m.index(0, 1)).isValid());

    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("Schamotte"));
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("12,5"));
    QCOMPARE(m.data(m.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(!m.data(m.index(0, 1), Qt::ToolTipRole).isValid());

    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Material"));
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dicke(mm)"));
    QCOMPARE(m.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    QVERIFY(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(m.flags(m.index(0, 0)) & Qt::ItemIsSelectable);
    QVERIFY(!(m.flags(m.index(0, 0)) & (Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled)));

    // Groessen nach der Regel: Name + 40 bzw. breiteste Kopfzeile + 10, Dicke mindestens 90
    const QFontMetrics fm(QGuiApplication::font());
    const QSize name = m.data(m.index(0, 0), Qt::SizeHintRole).toSize();
    QCOMPARE(name.width(), qMax(fm.horizontalAdvance("Schamotte") + 40, fm.horizontalAdvance("Material") + 10));
    QCOMPARE(name.height(), fm.height() + 10);
    const QSize dicke = m.data(m.index(0, 1), Qt::SizeHintRole).toSize();
    QCOMPARE(dicke.width(), qMax(fm.horizontalAdvance("Dicke(mm)") + 10, 90));
}

void TestSchichtenModel::modellDickeSetzen()
{
    SchichtenModel m;
    m.setSchichten(schichtenAusAufbau(QStringLiteral("Schamotte:40:25")));
    QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);

    QVERIFY(m.setData(m.index(0, 1), 60.5, Qt::DisplayRole));   // Rolle egal
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(m.schichten().at(0).Dicke, 60.5);

    QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("Kachel")));
    QCOMPARE(m.schichten().at(0).Bezeichnung, QStringLiteral("Schamotte"));
    QVERIFY(!m.setData(m.index(3, 1), 1.0));
    QCOMPARE(geaendert.count(), 1);
}

// Die Groessenhinweise messen mit der Schrift der Anwendung, dafuer braucht
// es eine QGuiApplication. Die Plattform "offscreen" von Qt 5.15 gibt ihren
// Bildschirm beim Beenden nicht frei (LeakSanitizer meldet das); "minimal"
// ist ebenso ohne Anzeige und sauber.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication app(argc, argv);
    TestSchichtenModel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_schichtenmodel.moc"
