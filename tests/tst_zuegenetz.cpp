// 3-D-Netze der Zugketten der Beispiele und der mitgelieferten Zugsaetze
// (Zahl der Ecken und Indizes, Grenzen, kein Index ueber die Ecken hinaus,
// auch nach 1000 Neuaufbauten), Richtungswuerfel und das Tabellenmodell
// der waermeabgebenden Flaechen.
#include "testumgebung.h"

#include "kern/global.h"
#include "kern/projekt.h"
#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/waermeabgebendeflaechenmodel.h"
#include "ofenrechnung/zuggeometrie.h"

#include <QDir>
#include <QGuiApplication>
#include <QtTest>

#include <cmath>

namespace {

// Jedes Segment: 6 Vierecke zu 4 Ecken und 2 Dreiecken
constexpr int eckenJeSegment = 24;
// Six faces with two triangles of three indices each: 6 * 2 * 3 = 36. The four corners of a face
// are shared by its two triangles, hence 24 corners for 36 indices.
constexpr int indizesJeSegment = 36;

// Expected segment count, found with zugHatVersatz: a Zug with a Versatz yields two segments, the
// Versatz and the Zug itself. Seven Zuege without one give 7.
int segmenteDerKette(const QList<DetailZug *> &kette)
{
    int n = 0;
    for (int i = 0; i < kette.size(); ++i)
        n += zugHatVersatz(kette, i) ? 2 : 1;
    return n;
}

// Prueft jedes Segment: Puffergroessen, Indizes, endliche Ecken und Grenzen.
void netzPruefen(const Zuege3DNetz &netz, int segmente)
{
    // The count comes first, since the loop below would pass without checking anything on an empty
    // net. A failing QCOMPARE or QVERIFY leaves only this helper; the calling test is marked as
    // failed but runs on.
    QCOMPARE(netz.segmente.size(), segmente);
    for (const ZugSegment3D &s : netz.segmente) {
        QCOMPARE(s.geometrie.vertices.size(), eckenJeSegment);
        QCOMPARE(s.geometrie.normalen.size(), eckenJeSegment);
        QCOMPARE(s.geometrie.farben.size(), eckenJeSegment);
        QCOMPARE(s.geometrie.texturKoordinaten.size(), eckenJeSegment);
        QCOMPARE(s.geometrie.indizes.size(), indizesJeSegment);
        // Indices count from 0 within each segment, so the limit is that segment's own corner
        // count: with 24 corners the highest valid index is 23.
        for (quint32 k : s.geometrie.indizes)
            QVERIFY(k < quint32(s.geometrie.vertices.size()));
        for (const QVector3D &v : s.geometrie.vertices)
            QVERIFY(std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()));
        // ecke2 holds the smallest and ecke1 the largest coordinate per axis. Equality is allowed,
        // but a NaN on either side fails the comparison.
        for (int a = 0; a < 3; ++a)
            QVERIFY(s.ecke2[a] <= s.ecke1[a]);
    }
    // The sign test alone would let infinity through, so both conditions are needed.
    QVERIFY(std::isfinite(netz.massstab) && netz.massstab > 0.0f);
    for (int a = 0; a < 3; ++a)
        QVERIFY(std::isfinite(netz.mitte[a]));
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row, so both names must be changed together.
class TestZuegeNetz : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    void initTestCase();
    void beispielNetze_data();
    void beispielNetze();
    void endpunktGrundofen15544();
    void tausendNeuaufbauten();
    void ungueltigeLaengenBleibenEndlich();
    void richtungswuerfel();
    void flaechenModell_data();
    void flaechenModell();
    void flaechenModellKoepfeUndGrenzen();
};

// Qt Test calls this once before the data and test functions, so global and its RIniDir are set
// before the first Projekt is opened.
void TestZuegeNetz::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TestZuegeNetz::beispielNetze_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::newRow("grundofen_15544.zef") << QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef");
    const QDir saetze(QStringLiteral(ZEFROL_DATA_DIR "/Industriell_gefertigte_HGZ"));
    const QStringList dateien = saetze.entryList({QStringLiteral("*.dud")}, QDir::Files, QDir::Name);
    // A wrong or empty directory yields an empty list, not an error. Without this minimum the test
    // would quietly shrink to the one example file.
    QVERIFY(dateien.size() >= 4);
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << saetze.filePath(d);
}

void TestZuegeNetz::beispielNetze()
{
    QFETCH(QString, pfad);
    Projekt p;
    QString fehler;
    QVERIFY2(p.oeffnen(pfad, &fehler), qPrintable(fehler));
    const QList<DetailZug *> &kette = p.nachheizflaeche.detailZuege;
    // An empty chain would expect 0 segments and get them, so the net check would prove nothing.
    QVERIFY(!kette.isEmpty());
    Zuege3DNetz netz;
    netz.aufbauen(kette);
    netzPruefen(netz, segmenteDerKette(kette));
}

void TestZuegeNetz::endpunktGrundofen15544()
{
    // Handrechnung der Kette des Beispiels: hoch 0,5, rechts 1,1, runter 1,0,
    // nach hinten 0,4, hoch 1,0, links 1,1, runter 1,0 -> Ende (0; -0,5; -0,4);
    // keine Umkehr, also kein Versatz.
    Projekt p;
    QVERIFY(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef")));
    Zuege3DNetz netz;
    netz.aufbauen(p.nachheizflaeche.detailZuege);
    QCOMPARE(netz.segmente.size(), 7);
    // Sum of the steps: x = 1.1 - 1.1 = 0, y = 0.5 - 1.0 + 1.0 - 1.0 = -0.5, z = -0.4.
    const QVector3D ende = netz.segmente.last().endPunkt;
    QVERIFY((ende - QVector3D(0.0f, -0.5f, -0.4f)).length() < 1e-5f);
    // Rohr 0,2 m breit: x von -0,1 bis 1,2 (rechter Zug 1,1 m, halbe Breite dahinter)
    float xMin = 1e9f, xMax = -1e9f;
    for (const ZugSegment3D &s : netz.segmente) {
        xMin = std::min(xMin, s.ecke2.x());
        xMax = std::max(xMax, s.ecke1.x());
    }
    QVERIFY(std::abs(xMin + 0.1f) < 1e-4f);
    QVERIFY(std::abs(xMax - 1.2f) < 1e-4f);
}

void TestZuegeNetz::tausendNeuaufbauten()
{
    Projekt p;
    QVERIFY(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef")));
    const QList<DetailZug *> &kette = p.nachheizflaeche.detailZuege;
    Zuege3DNetz netz;
    // Round 0 calls neuAufbauen on a net that has not been given a chain yet, so that call has to
    // work too. Round 999 is odd, so the state checked afterwards comes from aufbauen.
    for (int i = 0; i < 1000; ++i) {
        // abwechselnd ganz neu und mit den vorhandenen Segmenten
        if (i % 2)
            netz.aufbauen(kette);
        else
            netz.neuAufbauen();
    }
    netzPruefen(netz, segmenteDerKette(kette));
}

void TestZuegeNetz::ungueltigeLaengenBleibenEndlich()
{
    // 200 Zuege mit Laenge 0, negativ und NaN: die Netze bleiben endlich.
    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Graphisch;
    const double laengen[] = {0.0, -1.0, std::nan(""), 0.5};
    // Direction and length repeat together every four rounds: up 0, right -1, up NaN, right 0.5.
    // With Keine as the second direction no Versatz arises, so 200 Zuege must give exactly 200
    // segments.
    for (int i = 0; i < 200; ++i) {
        auto *z = new DetailZug(&n, i % 2 ? DetailZug::Rechts : DetailZug::Oben, DetailZug::Keine);
        z->laenge = laengen[i % 4];
        n.detailZuege.append(z);
    }
    Zuege3DNetz netz;
    netz.aufbauen(n.detailZuege);
    netzPruefen(netz, 200);
}

void TestZuegeNetz::richtungswuerfel()
{
    ZugNetz netz;
    const QList<ZugNetzFlaeche> f = baueQuader(netz, 0.5, 0.5, 0.5);
    QCOMPARE(f.size(), 6);
    QCOMPARE(netz.vertices.size(), 24);
    QCOMPARE(netz.indizes.size(), 36);
    // vorne, hinten, links, rechts, oben, unten mit V, H, L, R, O, U
    const int texturen[6] = {0, 1, 4, 5, 2, 3};
    const QVector3D normalen[6] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int i = 0; i < 6; ++i) {
        // The texture number is not the position of the face: links is at position 2 with texture
        // 4, oben at position 4 with texture 2.
        QCOMPARE(f.at(i).textur, texturen[i]);
        // Each face takes six consecutive indices, so face 2 starts at index 12.
        QCOMPARE(f.at(i).ersterIndex, 6 * i);
        const quint32 k = netz.indizes.at(f.at(i).ersterIndex);
        QVERIFY((netz.normalen.at(int(k)) - normalen[i]).length() < 1e-6f);
        // The cube is centred on the origin with edge 0.5, so each corner lies sqrt(3) * 0.25,
        // about 0.433, away.
        QVERIFY(std::abs(netz.vertices.at(int(k)).length() - float(std::sqrt(3.0) * 0.25)) < 1e-6f);
    }
}

void TestZuegeNetz::flaechenModell_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<int>("decken");
    QTest::addColumn<double>("prozent");
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<QString>("grau");   // Spalten 1..4 nicht bearbeitbar: "1" grau
    // Ausgang jeder Zeile: Seiten 1, Decken 1 (Flaeche und Prozent gesperrt)
    QTest::newRow("Seiten") << 1 << 3.0 << 3 << 1 << 0.0 << 0.0 << "0011";
    // Entering a percentage clears Seiten and Decken from 1 to 0 and leaves only column 3 open,
    // hence "1101".
    QTest::newRow("Prozent 12,5 bleibt 12,5") << 3 << 12.5 << 0 << 0 << 12.5 << 0.0 << "1101";
    QTest::newRow("Flaeche") << 4 << 0.35 << 0 << 0 << 0.0 << 0.35 << "1110";
    // The rejected value must change nothing: sizes and locks stay as at the start.
    QTest::newRow("Prozent ueber 100 abgelehnt") << 3 << 120.0 << 1 << 1 << 0.0 << 0.0 << "0011";
}

void TestZuegeNetz::flaechenModell()
{
    QFETCH(int, spalte);
    QFETCH(double, wert);
    QFETCH(int, seiten);
    QFETCH(int, decken);
    QFETCH(double, prozent);
    QFETCH(double, flaeche);
    QFETCH(QString, grau);
    QList<WaermeAbgebendeFlaeche> liste;
    WaermeAbgebendeFlaeche f(nullptr, WaermeAbgebendeFlaeche::Kachelwand);
    f.seiten = 1;
    f.decken = 1;
    liste.append(f);
    WaermeAbgebendeFlaechenModel m;
    // The model edits the list through this pointer, which is why the results are read from liste
    // below. The list must outlive the model's use of it.
    m.setZug(&liste);
    m.setData(m.index(0, spalte), wert);
    QCOMPARE(liste.at(0).seiten, seiten);
    QCOMPARE(liste.at(0).decken, decken);
    // QCOMPARE compares doubles relative to their size, so an expected 0.0 matches only an exact
    // zero.
    QCOMPARE(liste.at(0).prozent, prozent);
    QCOMPARE(liste.at(0).flaecheEingabe, flaeche);
    // Column s is described by character s - 1. A locked cell must lack the editable flag and also
    // have a background; an open cell must return an invalid QVariant for it.
    for (int s = 1; s <= 4; ++s) {
        const bool gesperrt = grau.at(s - 1) == QLatin1Char('1');
        QCOMPARE(!(m.flags(m.index(0, s)) & Qt::ItemIsEditable), gesperrt);
        QCOMPARE(m.data(m.index(0, s), Qt::BackgroundRole).isValid(), gesperrt);
    }
}

void TestZuegeNetz::flaechenModellKoepfeUndGrenzen()
{
    QList<WaermeAbgebendeFlaeche> liste{WaermeAbgebendeFlaeche(nullptr, WaermeAbgebendeFlaeche::Heizkammer)};
    // Layers are separated by semicolons and their values by colons. Column 5 shows one line per
    // layer with thickness and name; the last number does not appear there.
    liste[0].aufbau = QStringLiteral("Schamotte:30:25;Ofenkachel:30:200");
    WaermeAbgebendeFlaechenModel m;
    m.setZug(&liste);
    QCOMPARE(m.columnCount(), 6);
    // Six columns means indexes 0 to 5, so 6 is the first one outside.
    QVERIFY(!m.index(0, 6).isValid());
    QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Prozent der\nZuginnenfläche (%)"));
    QCOMPARE(m.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("Heizkammer"));
    QCOMPARE(m.data(m.index(0, 5)).toString(), QStringLiteral("30 mm Schamotte\n30 mm Ofenkachel"));
    // Alle Groessen 0: alle vier Groessenspalten offen
    for (int s = 1; s <= 4; ++s)
        QVERIFY(m.flags(m.index(0, s)) & Qt::ItemIsEditable);
    // Name and layer columns stay locked even here, where the four size columns are all open.
    QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!(m.flags(m.index(0, 5)) & Qt::ItemIsEditable));
}

// QTEST_MAIN supplies main() with the application object. The moc file has to be included below
// because the Q_OBJECT class is declared in this .cpp; without it the meta-object code would be
// missing at link time.
QTEST_MAIN(TestZuegeNetz)
#include "tst_zuegenetz.moc"
