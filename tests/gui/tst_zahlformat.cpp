// Deutsche Zahlen auf dem Bildschirm, gleich welche Sprache das System hat:
// die Tests laufen unter C (wie ein System mit LANG=C), danach richtet sich
// das Programm wie beim Start ein. Felder, Tabellen und Diagrammachsen
// zeigen das Dezimalkomma und nehmen Komma wie Punkt an; was in Dateien geht,
// behaelt den Punkt.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>

#include "datensaetze/anbauwanddaten.h"
#include "gui_umgebung.h"
#include "kern/hilfsfunktione.h"
#include "rechner/flaechenmodel.h"
#include "widgets/combospinwgt.h"

namespace {

// Sammelt, was ein Diagramm an Text zeichnet
class TextSammler : public QPaintEngine
{
public:
    TextSammler() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &, const QTextItem &t) override { texte << t.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texte;
};

class TextFlaeche : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &sammler; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 600;
        case PdmHeight: return 400;
        case PdmWidthMM: return 159;
        case PdmHeightMM: return 106;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    mutable TextSammler sammler;
};

// Eine Zahl mit Dezimalpunkt ("12.5"), keine Zahl mit Komma
const QRegularExpression punktZahl(QStringLiteral("\\d\\.\\d"));

} // namespace

class TstZahlformat : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void initTestCase()
    {
        // Ein System ohne deutsche Sprache, dann die Einrichtung des Programms
        QLocale::setDefault(QLocale::c());
        zahlformatEinrichten();
        guiGlobalAnlegen(umgebung);
    }

    // Das Zahlenfeld zeigt das Komma, getippt wird Komma oder Punkt
    void feld_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<double>("wert");
        QTest::newRow("Komma") << "7,25" << "7,25" << 7.25;
        QTest::newRow("Punkt wird Komma") << "7.25" << "7,25" << 7.25;
        QTest::newRow("ganze Zahl") << "12" << "12" << 12.0;
    }
    void feld()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, gezeigt);
        QFETCH(double, wert);
        QWidget fenster;
        auto *f = new combospinWgt(&fenster);
        auto *anderes = new QLineEdit(&fenster);
        f->setMin(0.0);
        f->setMax(1000.0);
        f->setMaxDecimals(2);
        f->setWert(12.5);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(f->textFeld()->text(), QStringLiteral("12,5"));

        f->textFeld()->setFocus();
        f->textFeld()->selectAll();
        QTest::keyClicks(f->textFeld(), getippt);
        QCOMPARE(f->textFeld()->text(), gezeigt);   // schon beim Tippen
        anderes->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(f->textFeld()->text(), gezeigt);
        QCOMPARE(f->wert(), wert);

        // Auf und Ab rechnen mit dem gezeigten Komma weiter
        f->setSpinStep(0.5);
        f->setWert(2.5);
        QVERIFY(QMetaObject::invokeMethod(f, "sbup_clicked"));
        QCOMPARE(f->textFeld()->text(), QStringLiteral("3,0"));
        QCOMPARE(f->wert(), 3.0);
    }

    // Qt-eigene Felder, erst nach der Einrichtung erzeugt, zeigen deutsch
    void drehfeld()
    {
        QDoubleSpinBox d;
        d.setDecimals(2);
        d.setValue(2.5);
        QCOMPARE(d.text(), QStringLiteral("2,50"));
    }

    // Tabelle: Anzeige mit Komma, die Datei behaelt den Punkt
    void tabelleUndDatei()
    {
        Teilflaeche t;
        t.bezeichnung = QStringLiteral("Wand");
        t.form = 0;
        t.a = 1.25;
        t.b = 2.5;
        t.anzahl = 1.0;
        FlaechenModel m(QStringLiteral("m"));
        m.setFlaechen({t});
        QCOMPARE(m.index(0, 2).data().toString(), QStringLiteral("1,25"));
        QCOMPARE(m.index(1, 6).data().toString(), m.index(0, 6).data().toString());   // Summe
        QVERIFY2(!m.index(0, 6).data().toString().contains(punktZahl), qPrintable(m.index(0, 6).data().toString()));
        // gespeichert wird mit Punkt
        QVERIFY2(m.getFlaechen().contains(QStringLiteral("1.25")), qPrintable(m.getFlaechen()));
        QVERIFY(!m.getFlaechen().contains(QStringLiteral("1,25")));
        QCOMPARE(Teilflaeche(m.getFlaechen().section(QLatin1Char(';'), 0, 0)).a, 1.25);
    }

    // Achsen eines Diagramms (Anbauwand): die Teilung in Schritten von 0,2
    void diagrammachse()
    {
        AnbauWandKurve k;
        k.minX = 0.0;
        k.maxX = 1.5;
        k.minY = 20.0;
        k.maxY = 21.5;
        TextFlaeche flaeche;
        {
            QPainter p(&flaeche);
            k.zeichnen(p, QRect(0, 0, 600, 400));
        }
        const QStringList &texte = flaeche.sammler.texte;
        QVERIFY2(texte.contains(QStringLiteral("20,2")), qPrintable(texte.join(QLatin1Char('|'))));
        QVERIFY2(texte.contains(QStringLiteral("0,2")), qPrintable(texte.join(QLatin1Char('|'))));
        for (const QString &t : texte)
            QVERIFY2(!t.contains(punktZahl), qPrintable(t));
    }
};

QTEST_MAIN(TstZahlformat)
#include "tst_zahlformat.moc"
