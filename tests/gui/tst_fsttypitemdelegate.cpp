// Feuerstaettenbaum in der Ansicht: Zeilenhoehen des Delegaten (Wertesaetze
// umbrechen auf die Breite der Ansicht), Filter ueber den Proxy.
#include <QtTest>

#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "widgets/fsttypitemdelegate.h"
#include "datenbank/fsttypmodel.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "testumgebung.h"

#include <QTreeView>

// Checks the row heights that FstTypItemDelegate reports for a tree shown through a sort and
// filter proxy. initTestCase copies the databases into the test directory and opens them there;
// zeilenhoehe takes one manufacturer's model from that shared instance, and cleanupTestCase closes
// it. The height test picks a long value row, maps it to the proxy and compares its size hint at
// two view widths.
class TstFstTypItemDelegate : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void initTestCase()
    {
        global = new Global;
        const QString o = umgebung.pfad("db");
        QDir().mkpath(o);
        // QFile::copy carries over the source's permissions, so owner write access is set
        // explicitly in case the source is read-only.
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, o + "/" + n));
            QFile::setPermissions(o + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        global->RDBDir = o;
        QVERIFY(FstDatenbank::instance());
    }
    void cleanupTestCase()
    {
        FstDatenbank::schliessen();
    }

    void zeilenhoehe()
    {
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        // Speicheroefen haben zwei Bemerkungen: Bemerkungsknoten mit Werten
        FstTypModel *tm = hm->typModel(hm->indexVonHersteller("Lausitzer Kachelofenbau", Qt::CaseSensitive));
        QVERIFY(tm);
        QTreeView view;
        FstTypSortFilterProxyModel proxy;
        proxy.setSourceModel(tm);
        view.setModel(&proxy);
        // setItemDelegate takes no ownership; the view deletes the delegate as its QObject parent.
        auto *d = new FstTypItemDelegate(&view);
        view.setItemDelegate(d);
        view.resize(500, 400);
        view.expandAll();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QList<FstItem *> werte;
        tm->wurzel()->sammleWerte(werte, true);
        FstItem *lang = nullptr;
        for (FstItem *w : qAsConst(werte))
            if (w->haeltWerte && w->name.size() > 15)
                lang = w;
        QVERIFY(lang);
        // Pfad zum Knoten als Proxy-Index
        QList<int> zeilen;
        // Stops at the node without a parent, so the root adds no row; prepending puts the topmost
        // row first, as the descent from the invalid index below needs.
        for (FstItem *i = lang; i->parentItem(); i = i->parentItem())
            zeilen.prepend(i->row());
        QModelIndex q;
        for (int r : qAsConst(zeilen))
            q = tm->index(r, 0, q);
        const QModelIndex p = proxy.mapFromSource(q);
        QVERIFY(p.isValid());
        QStyleOptionViewItem opt;
        opt.initFrom(&view);
        const QSize breit = d->sizeHint(opt, p);
        // opt keeps what it was filled with before this resize, so only the view's own width, 500
        // and then 150, can make the second height larger.
        view.resize(150, 400);
        const QSize schmal = d->sizeHint(opt, p);
        QVERIFY2(schmal.height() > breit.height(), qPrintable(QString("%1 %2").arg(schmal.height()).arg(breit.height())));
        // Gruppenzeile: Grundhoehe plus 6
        const QModelIndex gruppe = proxy.index(0, 0);
        QStyleOptionViewItem o2 = opt;
        QCOMPARE(d->sizeHint(o2, gruppe).height(), QStyledItemDelegate().sizeHint(o2, gruppe).height() + 6);
        if (qEnvironmentVariableIsSet("ZEFROL_BILD")) {
            view.resize(500, 600);
            view.grab().save(qEnvironmentVariable("ZEFROL_BILD"));
        }
    }
};

QTEST_MAIN(TstFstTypItemDelegate)
#include "tst_fsttypitemdelegate.moc"
