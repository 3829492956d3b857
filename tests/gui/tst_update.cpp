// Suche nach Aktualisierungen gegen einen echten HTTP-Server auf 127.0.0.1.
#include <QtTest>

#include "gui_umgebung.h"
#include "datenbank/fstdatenbank.h"
#include "kern/patchinfo.h"
#include "rahmen/zefrolupdate.h"

#include <QSqlQuery>

#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

// Ein kleiner HTTP-Server: antwortet auf "/Zefrol/update.php" mit der
// Info-Antwort, auf "?file=NAME" mit der Datei NAME; stumm: antwortet nie.
class TestServer : public QTcpServer
{
public:
    QByteArray info;
    QHash<QString, QByteArray> dateien;
    QStringList anfragen;
    bool stumm = false;

    TestServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                auto *puffer = new QByteArray;
                connect(s, &QTcpSocket::disconnected, s, [s, puffer] {
                    delete puffer;
                    s->deleteLater();
                });
                connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
                    puffer->append(s->readAll());
                    if (!puffer->contains("\r\n\r\n") || stumm)
                        return;
                    const QByteArray zeile = puffer->left(puffer->indexOf("\r\n"));
                    const QString pfad = QString::fromLatin1(zeile.split(' ').value(1));
                    anfragen << pfad;
                    const QUrl url(pfad);
                    const QString datei = QUrlQuery(url).queryItemValue(QStringLiteral("file"));
                    QByteArray koerper = info;
                    QByteArray status = "200 OK";
                    if (!datei.isEmpty()) {
                        if (dateien.contains(datei))
                            koerper = dateien.value(datei);
                        else
                            status = "404 Not Found", koerper.clear();
                    }
                    s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(koerper.size())
                             + "\r\nConnection: close\r\n\r\n" + koerper);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
};

class TstUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void schluesselGanz();
    void versionsNummer();
    void sichereNamen_data();
    void sichereNamen();
    void ohneServerKeineAnfrage();
    void neueVersion();
    void nichtsNeues();
    void patchesHerunterladen();
    void namenMitPfadAbgelehnt();
    void datenbankAktualisierung();
    void datenbankZuAlt();
    void echterSkriptlaeufer_data();
    void echterSkriptlaeufer();
    void unsinnigeAntwort();
    void serverAntwortetNicht();

private:
    bool warte(ZefrolUpdate &u);
    TestUmgebung umgebung;
    QWidget fenster;
    QStringList fragen;
};

void TstUpdate::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->RDBDir = umgebung.pfad("db");
    QDir().mkpath(global->RDBDir);
}

void TstUpdate::init()
{
    GuiMeldungen::liste().clear();
    fragen.clear();
    Rueckfrage::setzeFrageBeantworter([this](const Rueckfrage::Frage &f) {
        fragen << f.text;
        return 0;   // Ja
    });
    QDir(umgebung.pfad("ini/updates")).removeRecursively();
    QFile::remove(umgebung.pfad("ini/patchinfo.ini"));
}

bool TstUpdate::warte(ZefrolUpdate &u)
{
    QSignalSpy fertig(&u, &ZefrolUpdate::fertig);
    return fertig.wait(5000);
}

void TstUpdate::schluesselGanz()
{
    const QString antwort = QStringLiteral("DBAktuell=01.06.2015\nAktuell=3\nAktVersion=5.59\n");
    QCOMPARE(PatchInfo::wert(antwort, "Aktuell"), QStringLiteral("3"));
    bool gefunden = true;
    PatchInfo::wert(QStringLiteral("DBAktuell=01.06.2015\n"), "Aktuell", &gefunden);
    QVERIFY(!gefunden);
    QCOMPARE(PatchInfo::wert(QStringLiteral("Aktuell=4\r\n"), "Aktuell"), QStringLiteral("4"));
}

void TstUpdate::versionsNummer()
{
    QCOMPARE(PatchInfo::versionsNummer("5.59"), 559);
    QCOMPARE(PatchInfo::versionsNummer("5.6"), 560);
    QCOMPARE(PatchInfo::versionsNummer("6"), 600);
}

void TstUpdate::sichereNamen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("schlicht") << "patch_7.bin" << true;
    QTest::newRow("datum") << "15042015.sql.z" << true;
    QTest::newRow("hoch") << "../boese.sh" << false;
    QTest::newRow("absolut") << "/etc/passwd" << false;
    QTest::newRow("windows") << "..\\x.exe" << false;
    QTest::newRow("versteckt") << ".bashrc" << false;
    QTest::newRow("leer") << "" << false;
    QTest::newRow("leerzeichen") << "a b" << false;
}

void TstUpdate::sichereNamen()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QCOMPARE(!PatchInfo::sichererName(name).isEmpty(), ok);
}

void TstUpdate::ohneServerKeineAnfrage()
{
    TestServer server;
    global->UpdateServer.clear();
    ZefrolUpdate u(&fenster);
    u.sucheUpdates(false);
    QVERIFY(!u.laeuft());
    QTest::qWait(50);
    QVERIFY(server.anfragen.isEmpty());
    QVERIFY(GuiMeldungen::liste().isEmpty());
}

void TstUpdate::neueVersion()
{
    TestServer server;
    server.info = "Aktuell=5\nAktVersion=5.6\n1=patch.bin\n";
    global->UpdateServer = server.basis();
    ZefrolUpdate u(&fenster);
    QUrl geoeffnet;
    u.adresseOeffnen = [&](const QUrl &url) { geoeffnet = url; };
    u.sucheUpdates(false);
    QVERIFY(warte(u));
    QCOMPARE(fragen.size(), 1);
    QVERIFY(fragen.first().contains("neue Programmversion"));
    QCOMPARE(geoeffnet.path(), QStringLiteral("/Zefrol/ZefrolSetup.exe"));
    // Patches werden in derselben Suche nicht angeboten.
    QCOMPARE(server.anfragen, QStringList{"/Zefrol/update.php"});
}

void TstUpdate::nichtsNeues()
{
    TestServer server;
    server.info = "Aktuell=1\nAktVersion=5.59\n";
    global->UpdateServer = server.basis() + "/";
    ZefrolUpdate u(&fenster);
    u.sucheUpdates(true);
    QVERIFY(warte(u));
    QVERIFY(fragen.isEmpty());
    QCOMPARE(GuiMeldungen::liste(), QStringList{"Info: Kein ZEFROL Update verfügbar."});
}

void TstUpdate::patchesHerunterladen()
{
    TestServer server;
    server.info = "AktVersion=5.59\nAktuell=3\n2=falsch.bin\n1=teil_a.bin;;teil_b.bin\n";
    server.dateien.insert("teil_a.bin", "#!/bin/sh\ntouch /tmp/zefrol_ausgefuehrt\n");
    server.dateien.insert("teil_b.bin", QByteArray(70000, 'b'));
    global->UpdateServer = server.basis();
    QFile::remove("/tmp/zefrol_ausgefuehrt");
    ZefrolUpdate u(&fenster);
    u.sucheUpdates(false);
    QVERIFY(warte(u));
    QCOMPARE(fragen.size(), 1);
    QVERIFY(fragen.first().contains("ZEFROL Updates"));
    QCOMPARE(u.heruntergeladen(), (QStringList{"teil_a.bin", "teil_b.bin"}));
    QFile b(u.downloadOrdner() + "/teil_b.bin");
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), QByteArray(70000, 'b'));
    QVERIFY(server.anfragen.contains("/Zefrol/update.php?file=teil_a.bin"));
    // Nichts Heruntergeladenes wird gestartet; der Benutzer erfaehrt, wo es liegt.
    QTest::qWait(100);
    QVERIFY(!QFile::exists("/tmp/zefrol_ausgefuehrt"));
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().contains(QDir::toNativeSeparators(u.downloadOrdner())));
}

void TstUpdate::namenMitPfadAbgelehnt()
{
    TestServer server;
    server.info = "Aktuell=2\n1=../../boese.bin;gut.bin;/tmp/abs.bin\n";
    server.dateien.insert("gut.bin", "gut");
    server.dateien.insert("../../boese.bin", "boese");
    global->UpdateServer = server.basis();
    ZefrolUpdate u(&fenster);
    u.sucheUpdates(false);
    QVERIFY(warte(u));
    QCOMPARE(u.heruntergeladen(), QStringList{"gut.bin"});
    QVERIFY(!QFile::exists(umgebung.pfad("boese.bin")));
    QVERIFY(!QFile::exists(umgebung.pfad("ini/boese.bin")));
    for (const QString &a : server.anfragen)
        QVERIFY2(!a.contains("boese") && !a.contains("abs.bin"), qPrintable(a));
}

void TstUpdate::datenbankAktualisierung()
{
    TestServer server;
    // "Aktuell" fehlt; "DBAktuell" darf nicht als "Aktuell" gelesen werden.
    server.info = "AktVersion=5.59\nDBAktuell=01.06.2015\nDBLast=01.01.2015\n"
                  "DBUpdates=15022015.sql.z;15042015.sql.z;01062015.sql.z\n";
    server.dateien.insert("15022015.sql.z", qCompress("INSERT INTO Alt VALUES(1);\n"));
    server.dateien.insert("15042015.sql.z", qCompress("INSERT INTO Geraete VALUES(2);\n"));
    server.dateien.insert("01062015.sql.z", qCompress("UPDATE Info SET Wert='01.06.2015' WHERE Id=1;\n"));
    global->UpdateServer = server.basis();
    ZefrolUpdate u(&fenster);
    u.datenbankStand = [] { return QStringLiteral("01.03.2015"); };
    QString skriptText;
    int laeufe = 0;
    u.datenbankEinspielen = [&](const QString &skript, QString *) {
        ++laeufe;
        QFile f(skript);
        const bool ok = f.open(QIODevice::ReadOnly);
        skriptText = QString::fromLatin1(f.readAll());
        return ok;
    };
    u.sucheUpdates(false);
    QVERIFY(warte(u));
    QCOMPARE(fragen.size(), 1);
    QVERIFY(fragen.first().contains("Datenbank"));
    QCOMPARE(u.heruntergeladen(), (QStringList{"15042015.sql.z", "01062015.sql.z"}));
    QCOMPARE(laeufe, 1);
    QCOMPARE(skriptText, QStringLiteral("INSERT INTO Geraete VALUES(2);\nUPDATE Info SET Wert='01.06.2015' WHERE Id=1;\n"));
    // Die gepackten Dateien sind nach dem Einspielen weg.
    QVERIFY(!QFile::exists(u.downloadOrdner() + "/15042015.sql.z"));
}

void TstUpdate::datenbankZuAlt()
{
    TestServer server;
    server.info = "DBAktuell=01.06.2015\nDBLast=01.04.2015\nDBUpdates=15042015.sql.z;01062015.sql.z\n";
    global->UpdateServer = server.basis();
    ZefrolUpdate u(&fenster);
    u.datenbankStand = [] { return QStringLiteral("01.03.2015"); };
    u.datenbankEinspielen = [](const QString &, QString *) { return true; };
    u.sucheUpdates(true);
    QVERIFY(warte(u));
    QVERIFY(fragen.isEmpty());
    QCOMPARE(GuiMeldungen::liste(), QStringList{"Info: Kein ZEFROL Update verfügbar."});
}

void TstUpdate::echterSkriptlaeufer_data()
{
    QTest::addColumn<QByteArray>("sql");
    QTest::addColumn<bool>("eingespielt");
    QTest::newRow("erlaubt") << QByteArray("UPDATE Info SET Wert='2027.01' WHERE Id=1;\n") << true;
    QTest::newRow("attach") << QByteArray("UPDATE Info SET Wert='2027.01' WHERE Id=1;\n"
                                          "ATTACH DATABASE 'x.db' AS x;\n")
                            << false;
    QTest::newRow("pragma") << QByteArray("PRAGMA writable_schema=1;\n") << false;
}

// Das Skript laeuft ueber den eingeschraenkten Laeufer der Geraetedatenbank
// in einer Transaktion: eine verbotene Anweisung verwirft alles.
void TstUpdate::echterSkriptlaeufer()
{
    QFETCH(QByteArray, sql);
    QFETCH(bool, eingespielt);
    FstDatenbank::schliessen();
    const QString ordner = global->RDBDir;
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
        QFile::remove(ordner + "/" + n);
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
        QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString vorher = FstDatenbank::instance()->datenbankStand();
    TestServer server;
    server.info = "DBAktuell=01.01.2027\nDBLast=01.01.2020\nDBUpdates=02012027.sql.z\n";
    server.dateien.insert("02012027.sql.z", qCompress(sql));
    global->UpdateServer = server.basis();
    ZefrolUpdate u(&fenster);
    u.geraeteDatenbankVerwenden();
    u.sucheUpdates(false);
    QVERIFY(warte(u));
    QCOMPARE(u.heruntergeladen(), QStringList{"02012027.sql.z"});
    const QString nachher = FstDatenbank::instance()->datenbankStand();
    QCOMPARE(nachher, eingespielt ? QStringLiteral("2027.01") : vorher);
    FstDatenbank::schliessen();
}

void TstUpdate::unsinnigeAntwort()
{
    TestServer server;
    server.info = QByteArray("<html>kaputt\0Aktuell=9\n1=x.bin", 31);
    global->UpdateServer = server.basis();
    ZefrolUpdate u(&fenster);
    u.sucheUpdates(true);
    QVERIFY(warte(u));
    QVERIFY(fragen.isEmpty());
    QCOMPARE(server.anfragen.size(), 1);
    QCOMPARE(GuiMeldungen::liste(), QStringList{"Info: Kein ZEFROL Update verfügbar."});
}

void TstUpdate::serverAntwortetNicht()
{
    TestServer server;
    server.stumm = true;
    global->UpdateServer = server.basis();
    {
        ZefrolUpdate u(&fenster);
        u.zeitlimitMs = 300;
        u.sucheUpdates(false);
        QVERIFY(warte(u));
        QVERIFY(GuiMeldungen::liste().isEmpty());   // die Suche beim Start bleibt still
    }
    ZefrolUpdate u(&fenster);
    u.zeitlimitMs = 300;
    u.sucheUpdates(true);
    QVERIFY(warte(u));
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().startsWith("Fehler: "));
}

QTEST_MAIN(TstUpdate)
#include "tst_update.moc"
