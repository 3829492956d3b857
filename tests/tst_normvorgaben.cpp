// Normvorgaben: Abschnitt "<Norm>" und die Beiwerte im Kurz- und Langausdruck
#include <QtTest>

#include "datensaetze/normvorgaben.h"
#include "kern/projekt.h"
#include "testumgebung.h"

// Tests reading, writing and placeholder replacement of NormVorgaben. The pure text tests use
// local objects, while kurzausdruck and langausdruck work on the one shared Projekt, because the
// device type and the overpressure flag are taken from there.
class TstNormVorgaben : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void schreibenVorgabe();
    void rundreise();
    void lesen_data();
    void lesen();
    void kurzausdruck_data();
    void kurzausdruck();
    void kurzausdruckZweiBloecke();
    void langausdruck_data();
    void langausdruck();

private:
    TestUmgebung testUmgebung;
};

namespace {

// Kurzausdruck: jeder Beiwert in seinem Block, alle im "%GDPruefen%"-Block.
const char *kurzVorlage =
    "A%GDPruefen%Kopf"
    "%SEPruefen%SE=%GdSE%%SEPruefen%"
    "%SHPruefen%SH=%GdSH%%SHPruefen%"
    "%SEBPruefen%SEB=%GdSEB%%SEBPruefen%"
    "%GDPruefen%Z";

// Skipping empty parts turns an empty section into an empty list, and the line break at the end of
// schreiben does not produce an extra blank line.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test calls this before each test function and each data row. lesen changes most fields only
// when their key has a value, so without the reset a flag set by one row would carry over into the
// next.
void TstNormVorgaben::init()
{
    Projekt::instanz()->zuruecksetzen();
}

void TstNormVorgaben::schreibenVorgabe()
{
    // Value and flag are joined by "<", with 0 for a value that is not fixed. Beta and the two
    // options have no flag.
    QCOMPARE(NormVorgaben().schreiben(),
             QStringLiteral("SE=1.5<0\nSEUeberdruck=1.2<0\nSEUeberwacht=1.2<0\nSEMaxUnterdruck=1<0\n"
                            "SH=0.5<0\nSEB=1.2<0\nBeta=0.9\nPBLvb=4<0\nPBHzr=3<0\nOption25=1\n"
                            "Option2012=1\nmaxTempAnbau=85<0\nSEZug=1.5<0\n"));
}

// Every field gets something other than its default, so a key that is lost on the way shows up as
// a difference.
void TstNormVorgaben::rundreise()
{
    NormVorgaben a;
    a.SE = {1.6, true};
    a.SEUeberdruck = {1.3, true};
    a.SEUeberwacht = {1.1, true};
    a.SEMaxUnterdruck = {0.9, true};
    a.SH = {0.6, true};
    a.SEB = {1.25, true};
    a.Beta = 0.85;
    a.PBLvb = {5.0, true};
    a.PBHzr = {2.5, true};
    a.Option25 = false;
    a.Option2012 = false;
    a.maxTempAnbau = {80.0, true};
    a.SEZug = {1.4, true};
    NormVorgaben b;
    b.lesen(zeilen(a.schreiben()));
    QCOMPARE(b.schreiben(), a.schreiben());
    // The literal is needed besides the comparison above: a field that schreiben leaves out would
    // be missing on both sides and pass unnoticed.
    QCOMPARE(b.schreiben(), QStringLiteral("SE=1.6<1\nSEUeberdruck=1.3<1\nSEUeberwacht=1.1<1\nSEMaxUnterdruck=0.9<1\n"
                                           "SH=0.6<1\nSEB=1.25<1\nBeta=0.85\nPBLvb=5<1\nPBHzr=2.5<1\nOption25=0\n"
                                           "Option2012=0\nmaxTempAnbau=80<1\nSEZug=1.4<1\n"));
}

// Beta wird immer gesetzt (ohne Zeile 0), alles andere nur mit Wert.
void TstNormVorgaben::lesen_data()
{
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<double>("beta");
    QTest::addColumn<bool>("option25");
    QTest::addColumn<double>("se");
    QTest::addColumn<bool>("seFest");

    QTest::newRow("leer: Beta 0, sonst Vorgaben") << "" << 0.0 << true << 1.5 << false;
    QTest::newRow("Option25=0 loescht") << "Beta=0.9\nOption25=0" << 0.9 << false << 1.5 << false;
    QTest::newRow("Option25 leer: bleibt") << "Option25=\nSE=" << 0.0 << true << 1.5 << false;
    QTest::newRow("SE ohne Flag") << "SE=1.4" << 0.0 << true << 1.4 << false;
    QTest::newRow("SE mit Flag") << "SE=1.4<1" << 0.0 << true << 1.4 << true;
    // Number and flag are read separately: the unreadable SE becomes 0, yet it still counts as
    // fixed.
    QTest::newRow("Beta keine Zahl") << "Beta=nan\nSE=x<1" << 0.0 << true << 0.0 << true;
    QTest::newRow("Option25=2 zaehlt als gesetzt") << "Option25=2" << 0.0 << true << 1.5 << false;
}

void TstNormVorgaben::lesen()
{
    QFETCH(QString, abschnitt);
    NormVorgaben n;
    QCOMPARE(n.lesen(zeilen(abschnitt)), 0);
    QTEST(n.Beta, "beta");
    QTEST(n.Option25, "option25");
    QTEST(n.SE.wert, "se");
    QTEST(n.SE.fest, "seFest");
    // No row contains Option2012 or SH, so both must still have their defaults.
    QVERIFY(n.Option2012);
    QCOMPARE(n.SH.wert, 0.5);
}

void TstNormVorgaben::kurzausdruck_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("ueberdruck");
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("erwartet");

    // Without a single fixed value the enclosing block goes too, together with its heading and
    // both marks, leaving only A and Z.
    QTest::newRow("nichts geaendert: alles weg")
        << int(Projekt::TypDatenbank) << false << "" << "AZ";
    // Stehende Bloecke behalten ihre Marken.
    QTest::newRow("nur SH 0,6")
        << int(Projekt::TypDatenbank) << false << "SH=0.6<1"
        << "A%GDPruefen%Kopf%SHPruefen%SH=0,6%SHPruefen%%GDPruefen%Z";
    // The block keeps its SE name, but flag and value both come from SEUeberdruck.
    QTest::newRow("Ueberdruckgeraet: SEUeberdruck 1,3 statt SE")
        << int(Projekt::TypDatenbank) << true << "SEUeberdruck=1.3<1"
        << "A%GDPruefen%Kopf%SEPruefen%SE=1,3%SEPruefen%%GDPruefen%Z";
    QTest::newRow("Ueberdruckgeraet: festes SE zaehlt nicht")
        << int(Projekt::TypDatenbank) << true << "SE=1.7<1" << "AZ";
    // Overpressure alone is not enough: only together with TypDatenbank does SEUeberdruck take the
    // place of SE. Here SE is not fixed, so nothing remains.
    QTest::newRow("kein Datenbankgeraet: SE entscheidet")
        << int(Projekt::TypHerd) << true << "SEUeberdruck=1.3<1" << "AZ";
    // Output has one decimal and a comma, so 1.76 becomes 1,8.
    QTest::newRow("kein Datenbankgeraet: festes SE")
        << int(Projekt::TypHerd) << true << "SE=1.76<1"
        << "A%GDPruefen%Kopf%SEPruefen%SE=1,8%SEPruefen%%GDPruefen%Z";
    // The flag decides, not the difference from the default: SE = 1.4 disappears, while SEB = 1.5
    // with its flag stays.
    QTest::newRow("SE 1,4 ohne Flag: Block weg trotz anderem Wert")
        << int(Projekt::TypDatenbank) << false << "SE=1.4\nSEB=1.5<1"
        << "A%GDPruefen%Kopf%SEBPruefen%SEB=1,5%SEBPruefen%%GDPruefen%Z";
}

void TstNormVorgaben::kurzausdruck()
{
    QFETCH(int, typ);
    QFETCH(bool, ueberdruck);
    QFETCH(QString, abschnitt);
    Projekt *p = Projekt::instanz();
    p->typ = typ;
    // Type and overpressure have to be in the project before the replacement, which gets only the
    // text and chooses between SE and SEUeberdruck by them.
    p->waermeerzeuger.ueberdruck = ueberdruck;
    p->normVorgaben.lesen(zeilen(abschnitt));
    QString text = QString::fromLatin1(kurzVorlage);
    p->normVorgaben.ersetzePlatzhalter(text);
    QTEST(text, "erwartet");
}

// Zwei Bloecke gleichen Namens: was zwischen ihnen steht, bleibt stehen.
void TstNormVorgaben::kurzausdruckZweiBloecke()
{
    NormVorgaben n;
    n.SH = {0.6, true};
    // SE is not fixed, so both blocks must go. Each opening mark has to pair with the next one of
    // its name; pairing the first with the last would swallow the middle part. %GdSH% stands
    // outside any block and is still replaced.
    QString text = QStringLiteral("%SEPruefen%SE=%GdSE%%SEPruefen% Mitte %GdSH% %SEPruefen%SE noch einmal%SEPruefen%Ende");
    n.ersetzePlatzhalter(text);
    QCOMPARE(text, QStringLiteral(" Mitte 0,6 Ende"));
}

void TstNormVorgaben::langausdruck_data()
{
    QTest::addColumn<bool>("ueberdruck");
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("erwartet");
    // Unlike the short form, the long form fills in all values and leaves the block and its marks
    // in place even with no flag set.
    QTest::newRow("Vorgaben, Flags egal") << false << "" << "%SEPruefen%1,5|0,5|1,2%SEPruefen%";
    // SEUeberdruck is used here although its flag is 0, and 0.56 is rounded to 0,6.
    QTest::newRow("Ueberdruckgeraet") << true << "SEUeberdruck=1.3<0\nSH=0.56<1"
                                      << "%SEPruefen%1,3|0,6|1,2%SEPruefen%";
}

void TstNormVorgaben::langausdruck()
{
    QFETCH(bool, ueberdruck);
    QFETCH(QString, abschnitt);
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypDatenbank;
    p->waermeerzeuger.ueberdruck = ueberdruck;
    p->normVorgaben.lesen(zeilen(abschnitt));
    QString text = QStringLiteral("%SEPruefen%%GdSE%|%GdSH%|%GdSEB%%SEPruefen%");
    p->normVorgaben.ersetzePlatzhalterLang(text);
    QTEST(text, "erwartet");
}

QTEST_GUILESS_MAIN(TstNormVorgaben)
#include "tst_normvorgaben.moc"
