// Die Schnellauswahl im Fenster auf einer kleinen erzeugten Datenbank, gegen
// je eine eigene Rechnung jeder Feuerstaette (Projekttext gelesen und
// gerechnet wie "zefrol -t"): fuer den Schornstein einer neuen
// Schnellauswahl, einen Schornstein mit Nebenluftvorrichtung und ein
// Luft-Abgas-System (beide als Datei "*.vuv" geladen) findet der Lauf
// dieselben Feuerstaetten mit denselben Reserven. Dazu: die Datei des
// Luft-Abgas-Systems bleibt beim Laden und Speichern Byte fuer Byte, eine
// Anlage, die fuer keine Feuerstaette passt, wird mit Massen abgelehnt,
// gleichnamige Typen unterscheiden sich in der Typenliste, die
// Statuszeile beschreibt die gezeigte Tabelle, und die Feuerstaetten laden
// im Hintergrund, waehrend das Fenster schon bedienbar ist.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QtTest>

#include "abgasrechnung/schnellauswahl.h"
#include "datenbank/fstdatenbank.h"
#include "gui_umgebung.h"
#include "kern/textdatei.h"
#include "konsolenwerte.h"
#include "schnellauswahl/applwindow.h"
#include "schnellauswahl/mainwidget.h"

namespace {

// Die Feuerstaetten der kleinen Datenbank: Holz- und Kohleoefen mit Stutzen
// 0,15 bis 0,2 m (einer geschlossen und offen, zwei gleichnamige mit
// verschiedenen Brennstoffen) und Gasgeraete im Ueberdruck mit 0,08 und
// 0,1 m. "Ofenbau Probe" steht vor "Thermo Probe": die erste Feuerstaette
// passt mit ihrem Stutzen nicht in den Zuluftschacht des Luft-Abgas-Systems.
// Ein langer Herstellername und ein langer Typ wie in der ausgelieferten
// Datenbank pruefen, dass die Tabelle rechts nichts verliert.
struct Satz
{
    int geraet;
    int brst;
    bool gesch, offen;
    int kat;
    double qn, qf, m, tw, pw, pwu, eta, co2;
};

void datenbankErzeugen(const QString &datei)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("erzeugen"));
    db.setDatabaseName(datei);
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        for (const char *sql : {"BEGIN", "DELETE FROM Werte", "DELETE FROM Geraete", "DELETE FROM Hersteller",
                                "INSERT INTO Hersteller(Id, Name, Mirva) VALUES (1, 'Ofenbau Probe', 1)",
                                "INSERT INTO Hersteller(Id, Name, Mirva) VALUES (2, 'Thermo Probe Heiztechnik und Abgassysteme GmbH & Co. KG, Werk Sued', 1)"})
            QVERIFY2(q.exec(QLatin1String(sql)), sql);
        struct Geraet
        {
            int id, hersteller;
            const char *typ;
            double dh;
        };
        const Geraet geraete[] = {{1, 1, "Kaminofen 6", 0.15},  {2, 1, "Kaminofen 12 offen", 0.2},
                                  {3, 1, "Kubus 4", 0.15},      {4, 1, "Grundofen 14", 0.18},
                                  {5, 2, "Condens 24", 0.08},   {6, 2, "Condens 35 Brennwert-Gasgeraet raumluftunabhaengig fuer Abgasleitung DN 100 im Schacht", 0.1},
                                  {7, 2, "Condens 12", 0.08}};
        QSqlQuery g(db);
        g.prepare(QStringLiteral("INSERT INTO Geraete(MirvaId, HrstId, Typ, Mirva, QFORM, DHW) VALUES (?,?,?,1,0,?)"));
        for (const Geraet &x : geraete) {
            g.addBindValue(x.id);
            g.addBindValue(x.hersteller);
            g.addBindValue(QString::fromUtf8(x.typ));
            g.addBindValue(x.dh);
            QVERIFY(g.exec());
        }
        // Werte wie in der ausgelieferten Datenbank (M in g/s, TW in Grad C,
        // PW Foerderdruck, PWU Ueberdruck in Pa)
        const Satz saetze[] = {
            {1, 11, true, false, 1, 6, 7.44, 5.6, 277, 12, 0, 80.6, 10.2},
            {1, 16, true, false, 1, 6, 7.5, 6.1, 290, 12, 0, 80.0, 10.0},
            {2, 11, true, false, 12, 12, 15.08, 12.74, 267, 12, 0, 79.6, 9.0},
            {2, 11, false, true, 12, 0, 0, 52.12, 80, 6, 0, 0, 1.0},
            {3, 11, true, false, 1, 4, 4.81, 4.27, 249, 12, 0, 83.1, 8.5},
            {4, 11, true, false, 13, 14, 17.0, 15.0, 300, 12, 0, 82.0, 9.0},
            {5, 2, true, false, 10, 24, 30, 10.9, 65, 0, 120, 98, 9},
            {6, 2, true, false, 10, 35, 42, 16.0, 70, 0, 150, 98, 9},
            {7, 3, true, false, 10, 12, 15, 5.5, 55, 0, 80, 98, 9},
        };
        QSqlQuery w(db);
        w.prepare(QStringLiteral("INSERT INTO Werte(Geraet, BRST, DBGesch, DBOffen, OPT_KAT, QN, QF, M, TW, PW, PWU, "
                                 "ETA, CO2, ERFASSDAT) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,'01.02.2024')"));
        for (const Satz &s : saetze) {
            for (const QVariant &v : {QVariant(s.geraet), QVariant(s.brst), QVariant(int(s.gesch)),
                                      QVariant(int(s.offen)), QVariant(s.kat), QVariant(s.qn), QVariant(s.qf),
                                      QVariant(s.m), QVariant(s.tw), QVariant(s.pw), QVariant(s.pwu),
                                      QVariant(s.eta), QVariant(s.co2)})
                w.addBindValue(v);
            QVERIFY(w.exec());
        }
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("erzeugen"));
}

// Ein Beispiel als Schnellauswahl-Datei: Projekttext und Suchkriterien
QString alsVuv(const QString &beispiel, const QString &ziel)
{
    Projekt p;
    QString fehler;
    if (!p.oeffnen(beispielDatei(beispiel), &fehler))
        return QString();
    if (!schreibeTextDatei(ziel, p.alsText() + Schnellauswahl::suchblockText(Schnellauswahl::Suchblock())))
        return QString();
    return ziel;
}

QByteArray dateiBytes(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstSchnellauswahlVergleich : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void initTestCase();
    void init();
    void wieEinzelrechnung_data();
    void wieEinzelrechnung();
    void lasDateiBleibt();
    void lasPasstNicht();
    void gleichnamigeTypen();
    void statuszeileZurTabelle();
    void ladenImHintergrund();
    void ergebnisLesbar();
    void cleanupTestCase();

private:
    applWindow *fenster(const QString &beispiel = QString());
};

void TstSchnellauswahlVergleich::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    const QString ordner = umgebung.pfad("db");
    QDir().mkpath(ordner);
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo", "ghoehe3.sdb"}) {
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
        QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    datenbankErzeugen(ordner + "/zefrolDB3.glo");
    global->RDBDir = ordner;
    QVERIFY(FstDatenbank::instance());
    QCOMPARE(Schnellauswahl::alleLaden().size(), 8);
}

void TstSchnellauswahlVergleich::init()
{
    GuiMeldungen::liste().clear();
}

// Fenster mit geladener Datenbank; mit einem Beispiel, das als "*.vuv"
// geladen ist
applWindow *TstSchnellauswahlVergleich::fenster(const QString &beispiel)
{
    auto *w = new applWindow;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->mwidget->fillDatenbank();
    if (!beispiel.isEmpty()) {
        const QString vuv = alsVuv(beispiel, umgebung.pfad(QFileInfo(beispiel).completeBaseName() + ".vuv"));
        if (vuv.isEmpty() || !w->ladeProjekt(vuv)) {
            delete w;
            return nullptr;
        }
    }
    return w;
}

void TstSchnellauswahlVergleich::wieEinzelrechnung_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::newRow("Schornstein der neuen Schnellauswahl") << QString();
    QTest::newRow("Einsatzrohr mit Nebenluftvorrichtung") << QStringLiteral("einsatzrohr_nlv.zef");
    QTest::newRow("Luft-Abgas-System") << QStringLiteral("gasgeraet_las.zef");
}

// Alle Zeilen (ohne "nur erfuellte"): je Feuerstaette Urteil und Reserven
// wie ihre eigene Rechnung, ein Strich, wo sie nicht rechnet; mit "nur
// erfuellte" genau die, die in einem Betriebsfall erfuellt.
void TstSchnellauswahlVergleich::wieEinzelrechnung()
{
    QFETCH(QString, beispiel);
    QScopedPointer<applWindow> w(fenster(beispiel));
    QVERIFY(w);
    mainWidget *s = w->mwidget;
    const QList<Waermeerzeuger> k = s->kandidaten();
    QCOMPARE(k.size(), 8);

    // Die Einzelrechnungen: je Feuerstaette das Projekt der Seite mit ihr
    QList<QList<QStringList>> einzeln;
    QSet<int> erfuellt;
    QVector<int> urteil;   // 0 jeder Fall erfuellt, 1 einer von zweien, 2 keiner, 3 keiner gerechnet
    int nichtRechenbar = 0;
    for (int i = 0; i < k.size(); ++i) {
        Projekt q = s->projekt();
        q.typ = Projekt::TypDatenbank;
        q.waermeerzeuger = k.at(i);
        QList<QStringList> faelle{konsolenWerte(q.alsText())};
        if (k.at(i).geschlossen && k.at(i).offen) {
            q.waermeerzeuger.BW = 2;
            faelle << konsolenWerte(q.alsText());
        }
        bool alle = true, einer = false, keiner = true;
        for (const QStringList &f : qAsConst(faelle)) {
            const bool ok = !f.isEmpty() && f.last() == QLatin1String("ja");
            alle = alle && ok;
            einer = einer || ok;
            keiner = keiner && f.isEmpty();
            nichtRechenbar += f.isEmpty() ? 1 : 0;
        }
        if (einer)
            erfuellt.insert(i);
        urteil << (keiner ? 3 : (alle ? 0 : (einer ? 1 : 2)));
        einzeln << faelle;
    }
    // Die Faelle trennen: manche passen, manche nicht
    QVERIFY2(!erfuellt.isEmpty() && erfuellt.size() < k.size(), qPrintable(QString::number(erfuellt.size())));
    if (beispiel == QLatin1String("gasgeraet_las.zef"))
        QVERIFY(nichtRechenbar > 0);   // die Holzoefen passen nicht in den Zuluftschacht

    s->cbEN->setChecked(false);
    s->on_pbGo_clicked();
    QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('\n')));
    QCOMPARE(s->tableErg->rowCount(), k.size());
    QSet<int> gesehen;
    for (int r = 0; r < s->tableErg->rowCount(); ++r) {
        const int pos = s->tableErg->item(r, 1)->data(Qt::UserRole).toInt();
        gesehen.insert(pos);
        const QList<QStringList> &faelle = einzeln.at(pos);
        QCOMPARE(s->tableErg->item(r, 0)->data(Qt::UserRole).toInt(), urteil.at(pos));
        for (int f = 0; f < faelle.size(); ++f) {
            const QStringList &e = faelle.at(f);
            for (int c = 0; c < 3; ++c) {
                // Im Ueberdruck und mit Rauchsauger nennt die Zelle vor der
                // Zahl, was sie haelt ("PZOe − PZO: 81,13")
                QString zelle = s->tableErg->item(r, 3 + c)->text().split('\n').value(f);
                zelle = ohneMinusNull(zelle.mid(zelle.lastIndexOf(QStringLiteral(": ")) + 1).trimmed());
                QCOMPARE(zelle, e.isEmpty() ? QStringLiteral("\u2013") : ohneMinusNull(e.at(c)));
            }
            if (e.isEmpty())
                QVERIFY(s->tableErg->item(r, 6)->text().contains(QStringLiteral("nicht berechnet: ")));
        }
    }
    QCOMPARE(gesehen.size(), k.size());

    // Nur erfuellte: dieselben Feuerstaetten wie die Einzelrechnungen
    s->cbEN->setChecked(true);
    s->on_pbGo_clicked();
    QSet<int> gefunden;
    for (int r = 0; r < s->tableErg->rowCount(); ++r)
        gefunden.insert(s->tableErg->item(r, 1)->data(Qt::UserRole).toInt());
    QCOMPARE(gefunden, erfuellt);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("%1 gefunden").arg(erfuellt.size()));
}

// Das Luft-Abgas-System als "*.vuv": die Abgasleitung (Kunststoffrohr, das
// die Auswahl sonst nicht anbietet) bleibt und wird als solche gezeigt, die
// Seite gilt als ungeaendert, und Speichern schreibt die Datei Byte fuer
// Byte wieder.
void TstSchnellauswahlVergleich::lasDateiBleibt()
{
    QScopedPointer<applWindow> w(fenster(QStringLiteral("gasgeraet_las.zef")));
    QVERIFY(w);
    mainWidget *s = w->mwidget;
    const QString datei = w->dateiName();
    const QByteArray vorher = dateiBytes(datei);
    QVERIFY(!vorher.isEmpty());
    QCOMPARE(s->projekt().schAbschnitte.at(0).Bauart, 4);
    QVERIFY(!s->istGeaendert());
    QVERIFY2(s->cbSchBauart->currentText().startsWith(QStringLiteral("Kunststoffrohr (PP), einwandig")),
             qPrintable(s->cbSchBauart->currentText()));
    QCOMPARE(s->cbSchBauart->currentData().toInt(), 4);
    QVERIFY(QMetaObject::invokeMethod(w.data(), "fileSave"));
    QCOMPARE(dateiBytes(datei), vorher);

    // Eine neue Schnellauswahl bietet die Bauart der Datei nicht mehr an
    QVERIFY(QMetaObject::invokeMethod(w.data(), "fileNew"));
    QCOMPARE(s->cbSchBauart->findData(4), -1);
}

// Passt die Abgasleitung selbst nicht in den senkrechten Zuluftschacht, so
// lehnt die Eingabepruefung ab und nennt beide Masse und den Unterschied;
// die Tabelle bleibt.
void TstSchnellauswahlVergleich::lasPasstNicht()
{
    QScopedPointer<applWindow> w(fenster(QStringLiteral("gasgeraet_las.zef")));
    QVERIFY(w);
    mainWidget *s = w->mwidget;
    s->on_pbGo_clicked();
    const int zeilen = s->tableErg->rowCount();
    QVERIFY(zeilen > 0);
    // Keramik-Dreischalenschornstein (Wange 0,09 m): 0,08 + 2 x 0,09 = 0,26 m
    // aussen im quadratischen Schacht von 0,2 m, also 60 mm zu gross
    const int i = s->cbSchBauart->findData(10);
    QVERIFY(i >= 0);
    s->cbSchBauart->setCurrentIndex(i);
    QVERIFY(QMetaObject::invokeMethod(s, "on_cbSchBauart_activated", Q_ARG(int, i)));
    QCOMPARE(s->tableErg->rowCount(), 0);
    s->on_pbGo_clicked();
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    const QString m = GuiMeldungen::liste().first();
    QVERIFY2(m.contains(QStringLiteral("passt nicht in den senkrechten Abschnitt des Zuluftschachtes"))
                 && m.contains(QStringLiteral("rund 0,26 m")) && m.contains(QStringLiteral("quadratisch 0,2 m"))
                 && m.contains(QStringLiteral("60 mm zu groß")),
             qPrintable(m));
    QVERIFY(!s->pbGo->isHidden() && s->PBAbbrechen->isHidden());
}

// "Kaminofen 6" gibt es mit Holz und mit Braunkohle: die Typenliste zeigt,
// was sie unterscheidet, und gerechnet wird nur der gewaehlte Eintrag.
void TstSchnellauswahlVergleich::gleichnamigeTypen()
{
    QScopedPointer<applWindow> w(fenster());
    QVERIFY(w);
    mainWidget *s = w->mwidget;
    const int h = s->cbHersteller->findText(QStringLiteral("Ofenbau Probe"));
    QVERIFY(h >= 2);
    s->cbHersteller->setCurrentIndex(h);
    QVERIFY(QMetaObject::invokeMethod(s, "on_cbHersteller_activated", Q_ARG(int, h)));
    QStringList texte;
    for (int r = 0; r < s->listWidgetTypen->count(); ++r)
        texte << s->listWidgetTypen->item(r)->text();
    QVERIFY2(texte.contains(QStringLiteral("Kaminofen 6 \u2013 Holz, 6 kW"))
                 && texte.contains(QStringLiteral("Kaminofen 6 \u2013 Braunkohle, 6 kW"))
                 && texte.contains(QStringLiteral("Kubus 4")),
             qPrintable(texte.join(" | ")));
    const int kohle = texte.indexOf(QStringLiteral("Kaminofen 6 \u2013 Braunkohle, 6 kW"));
    s->listWidgetTypen->item(kohle)->setSelected(true);
    s->cbEN->setChecked(false);
    s->on_pbGo_clicked();
    QCOMPARE(s->tableErg->rowCount(), 1);
    QCOMPARE(s->tableErg->item(0, 1)->text(), QStringLiteral("Kaminofen 6"));
    QCOMPARE(s->tableErg->item(0, 7)->text(), QStringLiteral("Braunkohle"));
}

// Leert eine Aenderung der Kriterien die Tabelle, so steht auch kein
// "gefunden" mehr in der Statuszeile.
void TstSchnellauswahlVergleich::statuszeileZurTabelle()
{
    QScopedPointer<applWindow> w(fenster());
    QVERIFY(w);
    mainWidget *s = w->mwidget;
    s->on_pbGo_clicked();
    QVERIFY(s->tableErg->rowCount() > 0);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("%1 gefunden").arg(s->tableErg->rowCount()));
    s->sbVon->setValue(20);
    QCOMPARE(s->tableErg->rowCount(), 0);
    QCOMPARE(w->statusBar()->currentMessage(), QString());
}

// Beim Oeffnen laden die Feuerstaetten im Hintergrund: ein Fenster, das
// waehrenddessen geschlossen wird, wartet auf den Lader; "Suchen" waehrend
// des Ladens wartet auf ihn und findet dasselbe wie nach dem Laden, und das
// spaete Ende des Laders leert die Tabelle nicht.
void TstSchnellauswahlVergleich::ladenImHintergrund()
{
    {
        QScopedPointer<applWindow> w(new applWindow);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QCoreApplication::processEvents();   // beginnt das Laden
    }
    QScopedPointer<applWindow> nachher(fenster());
    QVERIFY(nachher);
    nachher->mwidget->cbEN->setChecked(false);
    nachher->mwidget->on_pbGo_clicked();
    const int erwartet = nachher->mwidget->tableErg->rowCount();
    QCOMPARE(erwartet, 8);

    QScopedPointer<applWindow> w(new applWindow);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    mainWidget *s = w->mwidget;
    QCoreApplication::processEvents();
    QVERIFY(s->cbHersteller->count() > 2);   // bedienbar, bevor alles geladen ist
    s->cbEN->setChecked(false);
    s->on_pbGo_clicked();
    QVERIFY(!s->laedt());
    QCOMPARE(s->kandidaten().size(), 8);
    QCOMPARE(s->tableErg->rowCount(), erwartet);
    QTest::qWait(50);   // das Signal vom Ende des Laders
    QCOMPARE(s->tableErg->rowCount(), erwartet);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("%1 gefunden").arg(erwartet));
    QVERIFY(GuiMeldungen::liste().isEmpty());
}

// Die Ergebnistabelle in einem Fenster von 1366 x 720: Bemerkung und
// Brennstoff stehen auch bei langen Hersteller- und Typnamen im Bild, das
// Urteil steht neben dem farbigen Punkt auch in Worten (Tooltip und Name fuer
// Vorleseprogramme), und die Herstellerliste hat eine Ueberschrift statt "1".
void TstSchnellauswahlVergleich::ergebnisLesbar()
{
    QScopedPointer<applWindow> w(fenster());
    QVERIFY(w);
    w->resize(1366, 720);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.data()));
    mainWidget *s = w->mwidget;
    QCOMPARE(s->treeWidget->headerItem()->text(0), QStringLiteral("Hersteller / Typ"));
    s->cbEN->setChecked(false);
    s->on_pbGo_clicked();
    QCOMPARE(s->tableErg->rowCount(), 8);
    QSet<QString> urteile;
    for (int r = 0; r < s->tableErg->rowCount(); ++r) {
        const QTableWidgetItem *z = s->tableErg->item(r, 0);
        const QString worte = Schnellauswahl::urteilText(z->data(Qt::UserRole).toInt());
        QCOMPARE(z->toolTip(), worte);
        QCOMPARE(z->data(Qt::AccessibleTextRole).toString(), z->text() + QStringLiteral(": ") + worte);
        urteile.insert(worte);
    }
    QVERIFY2(urteile.contains(QStringLiteral("erfüllt")) && urteile.contains(QStringLiteral("NICHT erfüllt")),
             qPrintable(QStringList(urteile.values()).join(QStringLiteral(" | "))));
    const int breite = s->tableErg->viewport()->width();
    for (int c : {6, 7}) {
        const int links = s->tableErg->columnViewportPosition(c);
        QVERIFY2(links >= 0 && links + 40 < breite,
                 qPrintable(QStringLiteral("Spalte %1 bei %2 von %3").arg(c).arg(links).arg(breite)));
    }
}

void TstSchnellauswahlVergleich::cleanupTestCase()
{
    FstDatenbank::schliessen();
}

QTEST_MAIN(TstSchnellauswahlVergleich)
#include "tst_schnellauswahlvergleich.moc"
