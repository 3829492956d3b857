// Laufzeit der Feuerstaettenauswahl (kein Test, im Release-Bau):
// QT_QPA_PLATFORM=offscreen bench_auswahlfst -median 11
// Massstab: Datenbank mit 10 000 zusaetzlichen Geraeten, ein Hersteller mit
// 500 Geraeten gewaehlt. Gemessen wird ein Suchlauf je Tastendruck
// (Herstellerliste aus der Datenbank markieren, beide Listen neu filtern)
// und das Umschalten eines Filters.
#include <QtTest>

#include "datenbank/fstdatenbank.h"
#include "fstdb_massstab.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "feuerstaette/wgtauswahlfst.h"

class BenchAuswahlFst : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;
    wgtAuswahlFst *seite = nullptr;

private slots:
    void initTestCase()
    {
        global = new Global;
        Meldung::setzeAnzeige([](Meldung::Art, const QString &t, const QString &x) {
            qFatal("%s: %s", qPrintable(t), qPrintable(x));
        });
        const QString o = umgebung.pfad("db");
        QDir().mkpath(o);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, o + "/" + n));
            QFile::setPermissions(o + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        FstDbMassstab::skalieren(o + "/zefrolDB3.glo");
        global->RDBDir = o;
        Projekt::instanz()->typ = 2;
        seite = new wgtAuswahlFst;
        seite->resize(1000, 700);
        seite->show();
        QAbstractItemModel *m = seite->listViewHersteller->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == QLatin1String("Massstab 07"))
                seite->listViewHersteller->setCurrentIndex(m->index(r, 0));
        QVERIFY(seite->typModel());
    }

    // Ein Suchlauf je Tastendruck beim Tippen von "Typ 42"
    void sucheJeTaste_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *t : {"T", "Ty", "Typ", "Typ 4", "Typ 42", "Gruppe 3 Typ 4"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void sucheJeTaste()
    {
        QFETCH(QString, text);
        QBENCHMARK {
            seite->lineEditSuche->setText(text);
            seite->invalidateSearch();
        }
        seite->on_toolButtonClearSearch_clicked();
    }

    // Tippen Zeichen fuer Zeichen: jeder Lauf sucht mit neuem Text (nichts
    // Gemerktes aus dem vorigen Lauf); die Zeit gilt fuer alle 14 Tasten.
    void tippen14Tasten()
    {
        const QString ziel = QStringLiteral("Gruppe 3 Typ 4");
        QBENCHMARK {
            for (int n = 1; n <= ziel.size(); ++n) {
                seite->lineEditSuche->setText(ziel.left(n));
                seite->invalidateSearch();
            }
            seite->on_toolButtonClearSearch_clicked();
        }
    }

    void sucheGesamtbezeichnung()
    {
        global->WENurTypBezSuche = false;
        QBENCHMARK {
            seite->lineEditSuche->setText(QStringLiteral("Serie 5"));
            seite->invalidateSearch();
        }
        global->WENurTypBezSuche = true;
        seite->on_toolButtonClearSearch_clicked();
    }

    void filterUmschalten()
    {
        QBENCHMARK {
            seite->checkBoxFestbrennstoff->toggle();
        }
    }

    void cleanupTestCase()
    {
        delete seite;
        FstDatenbank::schliessen();
    }
};

QTEST_MAIN(BenchAuswahlFst)
#include "bench_auswahlfst.moc"
