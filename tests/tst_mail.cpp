// Mail-Schicht: Uebergabe an "xdg-email" mit Argumentliste (ein falsches
// xdg-email im Suchpfad schreibt seine Argumente auf), Ablage der Anhaenge
// ohne Mailprogramm, Grenzen.
#include <QtTest>

#include <QFile>

#include "kern/global.h"
#include "ausdruck/mail.h"
#include "testumgebung.h"

// Qt Test calls init() before each test function, so the tests depend neither on each other nor on
// their order. The channel between them and the code under test is the file system:
// falschesXdgEmail() installs a script, sendMapiMail() runs it, and argumente() reads back what
// the script recorded.
class TstMail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void uebergabeAnXdgEmail();
    void fehlercodeIstKeinErfolg();
    void ohneMailprogrammAblegen();
    void grenzen();

private:
    void falschesXdgEmail(int exitCode);
    QStringList argumente() const;
    QString anhang(const QString &name, const QByteArray &inhalt);

    TestUmgebung umgebung;
    QByteArray pfadAlt;
};

// Runs once before the first test. The bin directory has to exist by then, because QFile::open()
// in falschesXdgEmail() creates the file but not its parent folder.
void TstMail::initTestCase()
{
    global = new Global;
    pfadAlt = qgetenv("PATH");
    QDir().mkpath(umgebung.pfad("bin"));
}

// Removes script, record and storage folder, so that a file found later was produced by the
// running test. A test without a call to falschesXdgEmail() therefore starts without the fake
// program. The own bin folder stands first in PATH and so wins over an xdg-email installed in the
// system.
void TstMail::init()
{
    QFile::remove(umgebung.pfad("bin/xdg-email"));
    QFile::remove(umgebung.pfad("argumente.txt"));
    QDir(umgebung.pfad("ablage")).removeRecursively();
    Mail::setzeAblageOrdner(umgebung.pfad("ablage"));
    // nur der eigene bin-Ordner und die Systemwerkzeuge fuer das Skript
    qputenv("PATH", QFile::encodeName(umgebung.pfad("bin")) + ":/usr/bin:/bin");
}

// Can be called again within a test: WriteOnly truncates the old script, so the new exit code
// replaces the previous one.
void TstMail::falschesXdgEmail(int exitCode)
{
    QFile skript(umgebung.pfad("bin/xdg-email"));
    QVERIFY(skript.open(QIODevice::WriteOnly));
    // The script writes one argument per line, which is how argumente() tells them apart; an
    // argument with a line break would come back as two entries. The redirection overwrites the
    // record on each run, so it describes the latest call.
    skript.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nexit %2\n")
                     .arg(umgebung.pfad("argumente.txt"))
                     .arg(exitCode)
                     .toUtf8());
    // Closing flushes the buffered text to disk before the script can be started.
    skript.close();
    // A file newly created by QFile is not executable; without the execute bit it could not be
    // started as a program.
    skript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// An absent record, meaning that the script has not run, gives an empty list. SkipEmptyParts drops
// the empty piece behind the last line break, but would drop an empty argument too.
QStringList TstMail::argumente() const
{
    QFile f(umgebung.pfad("argumente.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Returns the full path. The local QFile is closed and flushed when the function returns, so the
// caller can attach the complete file at once.
QString TstMail::anhang(const QString &name, const QByteArray &inhalt)
{
    const QString pfad = umgebung.pfad(name);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    return pfad;
}

void TstMail::uebergabeAnXdgEmail()
{
    falschesXdgEmail(0);
    const QString kurz = anhang("kurzAusdruck.pdf", "%PDF-kurz");
    const QString vlb = anhang("vlbAusdruck.pdf", "%PDF-vlb");
    // Betreff mit Leerzeichen und Shell-Zeichen kommt als ein Argument an
    const QString ergebnis = sendMapiMail(QStringLiteral(" bsf@example.org "), QStringLiteral("Schornstein; $(rm -rf x)"),
                                          QStringLiteral("Guten Tag"), {kurz, vlb},
                                          {QStringLiteral("AbgasanlageEN13384-1.pdf"), QStringLiteral("Luftverbund.pdf")});
    // An empty result string means success; otherwise the string holds the message for the user.
    QCOMPARE(ergebnis, QString());
    const QString a1 = QDir(umgebung.pfad("ablage")).absoluteFilePath("AbgasanlageEN13384-1.pdf");
    const QString a2 = QDir(umgebung.pfad("ablage")).absoluteFilePath("Luftverbund.pdf");
    // Compares the whole list, hence also the order: options first, one --attach per file, the
    // address last. The blanks around the address passed in are gone.
    QCOMPARE(argumente(), (QStringList{"--utf8", "--subject", "Schornstein; $(rm -rf x)", "--body", "Guten Tag",
                                       "--attach", a1, "--attach", a2, "bsf@example.org"}));
    // die Anhaenge liegen unter ihren Anzeigenamen
    QFile f(a1);
    // Comparing the content shows that the first path was paired with the first display name, not
    // merely that some file exists there.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("%PDF-kurz"));
}

void TstMail::fehlercodeIstKeinErfolg()
{
    falschesXdgEmail(3);
    const QString ergebnis = sendMapiMail("a@b.de", "Betreff", "Text", {}, {});
    QVERIFY(!ergebnis.isEmpty());
    QVERIFY(ergebnis.contains("kein E-Mail-Programm"));
    // For exit code 4 only a non-empty message is required; the wording is checked for code 3
    // alone.
    falschesXdgEmail(4);
    QVERIFY(!sendMapiMail("a@b.de", "Betreff", "Text", {}, {}).isEmpty());
}

void TstMail::ohneMailprogrammAblegen()
{
    // Narrows the PATH set by init() to the own bin folder, which is empty here. With /usr/bin
    // still in it, an installed xdg-email would be found and the fallback not reached.
    qputenv("PATH", QFile::encodeName(umgebung.pfad("bin")));
    QVERIFY(Mail::xdgEmail().isEmpty());
    const QString kurz = anhang("kurzAusdruck.pdf", "%PDF-kurz");
    const QString ergebnis = sendMapiMail("a@b.de", "Betreff", "Zeile 1\nZeile 2", {kurz},
                                          {QStringLiteral("FeuerstätteTROL.pdf")});
    // nicht verschickt: der Text sagt, wo die Dateien liegen
    QVERIFY(!ergebnis.isEmpty());
    QVERIFY(ergebnis.contains(QDir::toNativeSeparators(QDir(umgebung.pfad("ablage")).absolutePath())));
    QVERIFY(QFile::exists(umgebung.pfad("ablage/FeuerstätteTROL.pdf")));
    QFile nachricht(umgebung.pfad("ablage/Nachricht.txt"));
    QVERIFY(nachricht.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(nachricht.readAll());
    QVERIFY(text.contains("An: a@b.de"));
    QVERIFY(text.contains("Zeile 1\nZeile 2"));
}

void TstMail::grenzen()
{
    // The working script is present on purpose: the refusals below then come from the checks in
    // sendMapiMail() and not from a missing program.
    falschesXdgEmail(0);
    const QString pdf = anhang("a.pdf", "%PDF");
    QStringList elf;
    QStringList namen;
    // Names and files are equally many, so the number of files is what the call is refused for.
    for (int i = 0; i < 11; ++i) {
        elf << pdf;
        namen << QStringLiteral("a%1.pdf").arg(i);
    }
    QCOMPARE(sendMapiMail("a@b.de", "B", "T", elf, namen), QStringLiteral("Zu viele Dateien zum Anhängen."));
    // eine Adresse, die xdg-email als Option laese
    QCOMPARE(sendMapiMail("--help", "B", "T", {}, {}), QStringLiteral("Empfänger fehlerhaft."));
    QCOMPARE(sendMapiMail("a@b.de", "B", "T", {umgebung.pfad("fehlt.pdf")}, {"x.pdf"}),
             QStringLiteral("Datei zum Anhängen nicht gefunden."));
    // Anzeigenamen mit Ordnern bleiben im Ablageordner
    QCOMPARE(sendMapiMail("a@b.de", "B", "T", {pdf}, {"../../boese.pdf"}), QString());
    QVERIFY(QFile::exists(umgebung.pfad("ablage/boese.pdf")));
    // The accepted call with the relative display name did reach the program, so the cleaned name
    // led to a normal hand-over.
    QVERIFY(argumente().isEmpty() == false);
    QVERIFY(!argumente().contains("--help"));
}

QTEST_GUILESS_MAIN(TstMail)
#include "tst_mail.moc"
