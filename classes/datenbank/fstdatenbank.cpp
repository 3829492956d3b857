#include "datenbank/fstdatenbank.h"

#include "datenbank/fstherstellermodel.h"
#include "kern/global.h"
#include "datensaetze/grundofen.h"
#include "kern/meldung.h"
#include "datensaetze/rauchsauger.h"
#include "datensaetze/waermeerzeuger.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>
#include <QTextStream>
#include <QThread>
#include <QUrl>

const char *const FstDatenbank::zefrolVerbindung = "ZefrolDB";
const char *const FstDatenbank::palvaskVerbindung = "PalvaskDB";
const char *const FstDatenbank::eigeneVerbindung = "ZefrolEigeneDB";

namespace {

FstDatenbank *dasObjekt = nullptr;
std::atomic<quint64> objekteBisher{0};
FstDatenbank::FortschrittAnzeige fortschrittAnzeige = nullptr;

QString dbOrdner()
{
    return global ? global->RDBDir : QString();
}

void fortschritt(int art, const QString &text, int wert, int max)
{
    if (global) {
        if (art == 0) {
            global->fortschrittSchritt = 0;
            global->fortschrittGesamt = max;
        } else {
            global->fortschrittSchritt = art == 2 ? global->fortschrittGesamt : wert;
        }
    }
    if (fortschrittAnzeige)
        fortschrittAnzeige(art, text, wert, max);
    QCoreApplication::processEvents();
}

bool spalteWahr(const QSqlQuery &q, const char *name)
{
    return q.value(QLatin1String(name)).toInt() != 0;
}

// Der Datenbankordner des Benutzers (WDBDir); ohne ihn der des Programms
QString benutzerDbOrdner()
{
    const QString ordner = global ? global->WDBDir : QString();
    return ordner.isEmpty() ? dbOrdner() : ordner;
}

QString zefrolDatei()
{
    return dbOrdner() + QStringLiteral("/zefrolDB3.glo");
}

// Die Tabellen der eigenen Geraete mit ihrem Schluessel und dessen Benutzerbereich
struct EigeneTabelle
{
    const char *name;
    const char *schluessel;
    int basis;
};
const EigeneTabelle eigeneTabellen[] = {
    {"Hersteller", "Id", FstDatenbank::herstellerBasis},
    {"Geraete", "MirvaId", FstDatenbank::geraeteBasis},
    {"Werte", "WerteId", FstDatenbank::werteBasis},
};

struct Spalte
{
    QString name;
    QString typ;
    QString vorgabe;   // SQL-Ausdruck, leer ohne
};

// Die Spalten einer Tabelle in main oder eigene (leer, wenn es sie nicht gibt)
QVector<Spalte> spaltenVon(const QSqlDatabase &db, const char *schema, const char *tabelle)
{
    QVector<Spalte> liste;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA %1.table_info(%2);").arg(QLatin1String(schema), QLatin1String(tabelle))))
        return liste;
    while (q.next())
        liste.append({q.value(1).toString(), q.value(2).toString(), q.value(4).toString()});
    return liste;
}

// Die Namen der Spalten einer Tabelle, klein geschrieben
QSet<QString> spaltenNamen(const QSqlDatabase &db, const char *schema, const char *tabelle)
{
    QSet<QString> namen;
    for (const Spalte &s : spaltenVon(db, schema, tabelle))
        namen.insert(s.name.toLower());
    return namen;
}

QString bezeichner(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

bool eigeneAngehaengt(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA database_list;")))
        return false;
    while (q.next())
        if (q.value(1).toString() == QLatin1String("eigene"))
            return true;
    return false;
}

// Die eigenen Tabellen erhalten den Aufbau der Auslieferung: Tabellen und
// Indizes wie in "zefrolDB3.glo", spaeter dazugekommene Spalten (ohne NOT
// NULL, mit ihrer Vorgabe). Eine neue Datei uebernimmt die eigenen Zeilen,
// die aeltere Programmstaende in den Programmordner schrieben.
bool eigeneTabellenAngleichen(QSqlDatabase &db, bool neu, QSqlError *fehler)
{
    static const QRegularExpression tabellenKopf(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression indexKopf(QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (!db.transaction()) {
        *fehler = db.lastError();
        return false;
    }
    QSqlQuery q(db);
    auto ausfuehren = [&](const QString &sql, const QVariantList &werte = {}) {
        q.finish();
        if (!q.prepare(sql))
            return false;
        for (const QVariant &w : werte)
            q.addBindValue(w);
        return q.exec();
    };
    bool ok = true;
    for (const EigeneTabelle &t : eigeneTabellen) {
        const QString name = QLatin1String(t.name);
        QStringList anweisungen;
        ok = ausfuehren(QStringLiteral("SELECT type, sql FROM main.sqlite_master WHERE tbl_name=? COLLATE NOCASE "
                                       "AND sql IS NOT NULL ORDER BY type DESC;"),
                        {name});
        while (ok && q.next()) {
            QString sql = q.value(1).toString();
            if (q.value(0).toString() == QLatin1String("table"))
                sql.replace(tabellenKopf, QStringLiteral("CREATE TABLE IF NOT EXISTS eigene."));
            else
                sql.replace(indexKopf, QStringLiteral("CREATE \\1INDEX IF NOT EXISTS eigene."));
            anweisungen << sql;
        }
        if (!ok || anweisungen.isEmpty())
            break;
        for (const QString &a : qAsConst(anweisungen))
            ok = ok && ausfuehren(a);
        if (!ok)
            break;
        const QSet<QString> da = spaltenNamen(db, "eigene", t.name);
        const QVector<Spalte> auslieferung = spaltenVon(db, "main", t.name);
        QStringList alle;
        for (const Spalte &s : auslieferung) {
            alle << bezeichner(s.name);
            if (da.contains(s.name.toLower()))
                continue;
            ok = ausfuehren(QStringLiteral("ALTER TABLE eigene.%1 ADD COLUMN %2 %3%4;")
                                .arg(name, bezeichner(s.name), s.typ,
                                     s.vorgabe.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + s.vorgabe));
            if (!ok)
                break;
        }
        if (ok && neu)
            ok = ausfuehren(QStringLiteral("INSERT OR IGNORE INTO eigene.%1(%2) SELECT %2 FROM main.%1 WHERE %3>=?;")
                                .arg(name, alle.join(QLatin1Char(',')), QLatin1String(t.schluessel)),
                            {t.basis});
        if (!ok)
            break;
    }
    if (ok) {
        q.finish();
        ok = db.commit();
        if (!ok)
            *fehler = db.lastError();
    } else {
        *fehler = q.lastError().isValid() ? q.lastError() : db.lastError();
    }
    if (!ok)
        db.rollback();
    return ok;
}

// Die Sichten ueber Auslieferung und eigene Zeilen, mit den Spalten der
// Auslieferung (was die eigene Tabelle nicht hat, ist NULL). Die Zeilen der
// Auslieferung liegen unter den Benutzerbereichen; was darueber im
// Programmordner steht, hat die eigene Datei beim Anlegen uebernommen.
bool eigeneSichtenAnlegen(QSqlDatabase &db, QSqlError *fehler)
{
    QSqlQuery q(db);
    for (const EigeneTabelle &t : eigeneTabellen) {
        const QVector<Spalte> auslieferung = spaltenVon(db, "main", t.name);
        const QSet<QString> da = spaltenNamen(db, "eigene", t.name);
        if (auslieferung.isEmpty() || da.isEmpty()) {
            *fehler = QSqlError(QString(), QStringLiteral("Tabelle %1 fehlt").arg(QLatin1String(t.name)),
                                QSqlError::StatementError);
            return false;
        }
        QStringList links, rechts;
        for (const Spalte &s : auslieferung) {
            links << bezeichner(s.name);
            rechts << (da.contains(s.name.toLower()) ? bezeichner(s.name)
                                                     : QStringLiteral("NULL AS ") + bezeichner(s.name));
        }
        const QString name = QLatin1String(t.name);
        if (!q.exec(QStringLiteral("DROP VIEW IF EXISTS temp.%1;").arg(name))
            || !q.exec(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT %2 FROM main.%1 WHERE %3<%4 "
                                      "UNION ALL SELECT %5 FROM eigene.%1;")
                           .arg(name, links.join(QLatin1Char(',')), QLatin1String(t.schluessel))
                           .arg(t.basis)
                           .arg(rechts.join(QLatin1Char(','))))) {
            *fehler = q.lastError();
            return false;
        }
    }
    return true;
}

void eigeneSichtenEntfernen(QSqlDatabase &db)
{
    QSqlQuery q(db);
    for (const EigeneTabelle &t : eigeneTabellen)
        q.exec(QStringLiteral("DROP VIEW IF EXISTS temp.%1;").arg(QLatin1String(t.name)));
}

} // namespace

// ---------------------------------------------------------------------------
// Start und Verbindungen
// ---------------------------------------------------------------------------

FstDatenbank *FstDatenbank::instance()
{
    if (!dasObjekt)
        dasObjekt = new FstDatenbank;
    return dasObjekt;
}

FstDatenbank *FstDatenbank::vorhanden()
{
    return dasObjekt;
}

void FstDatenbank::schliessen()
{
    delete dasObjekt;
    dasObjekt = nullptr;
    for (const char *name : {zefrolVerbindung, palvaskVerbindung, eigeneVerbindung}) {
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(name), false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(name));
    }
}

void FstDatenbank::setzeFortschrittAnzeige(FortschrittAnzeige anzeige)
{
    fortschrittAnzeige = anzeige;
}

FstDatenbank::FstDatenbank()
    : nummer(++objekteBisher)
{
    if (!QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"))) {
        if (global)
            global->meldeStartFehler(tr("Kein QSQLite-Treiber installiert!\n"));
        return;
    }
    verbindungOeffnen(palvaskVerbindung, QStringLiteral("/zefrol3.glo"), QStringLiteral("/palvask.sql"),
                      {QStringLiteral("/bevor_palvask.sql"), QStringLiteral("/palvask.sql"),
                       QStringLiteral("/after_palvask.sql")},
                      false);
    verbindungOeffnen(zefrolVerbindung, QStringLiteral("/zefrolDB3.glo"), QStringLiteral("/zefroldb.sql"),
                      {QStringLiteral("/bevor.sql"), QStringLiteral("/zefroldb.sql"), QStringLiteral("/after.sql")},
                      true);

    // Die eigenen Geraete dazu. Stehen noch eigene Zeilen eines aelteren
    // Programmstands im Programmordner, wird die eigene Datei jetzt angelegt
    // und uebernimmt sie (ein Fehler dabei wird erst beim Speichern gemeldet).
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(zefrolVerbindung), false);
    if (db.isOpen()) {
        bool altbestand = false;
        for (const EigeneTabelle &t : eigeneTabellen) {
            QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT 1 FROM %1 WHERE %2>=? LIMIT 1;")
                                                        .arg(QLatin1String(t.name), QLatin1String(t.schluessel)),
                                  {t.basis});
            altbestand = altbestand || (q.isActive() && q.next());
        }
        eigeneDa = eigeneGeraeteAnhaengen(db, altbestand, true);
    }
}

FstDatenbank::~FstDatenbank()
{
    delete hersteller;
}

void FstDatenbank::verbindungOeffnen(const char *name, const QString &datei, const QString &ausloeser,
                                     const QStringList &dateien, bool nurLesen)
{
    const QString ordner = dbOrdner();
    const QString pfad = ordner + datei;
    // SQLite legte eine fehlende Datei stillschweigend leer an: vorher pruefen.
    if (!QFileInfo(pfad).isFile()) {
        Meldung::zeige(Meldung::Information, tr("Fehler"),
                       tr("Die Datenbank %1 wurde nicht gefunden. Bitte installieren Sie das Programm neu.")
                           .arg(QDir::toNativeSeparators(pfad)));
        return;
    }

    QStringList anweisungen;
    if (QFileInfo::exists(ordner + ausloeser)) {
        for (const QString &d : dateien)
            anweisungen += leseAnweisungen(ordner + d);
    }
    auto skripte = [&]() {
        if (anweisungen.isEmpty())
            return;
        QStringList fehlerZeilen;
        if (skripteEinspielen(QLatin1String(name), anweisungen, &fehlerZeilen)) {
            QFile::remove(ordner + ausloeser);
        } else {
            // Das Skript bleibt fuer den naechsten Start liegen.
            Meldung::zeige(Meldung::Warnung, tr("Datenbank aktualisieren"),
                           tr("Die Aktualisierung der Datenbank %1 ist fehlgeschlagen; die Datenbank bleibt "
                              "unverändert. Das Programm versucht es beim nächsten Start erneut; bleibt der "
                              "Fehler, wenden Sie sich mit dieser Meldung an den Support.\n")
                                   .arg(QLatin1String(name))
                               + fehlerZeilen.join(QLatin1Char('\n')));
        }
    };
    // Nur lesend: die Skripte vorher ueber ihre eigene Verbindung
    if (nurLesen)
        skripte();

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(name));
    if (nurLesen) {
        // Nie beschrieben, auch nicht von einem Anwender mit allen Rechten;
        // angehaengte Datenbanken bleiben beschreibbar.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_URI"));
        db.setDatabaseName(QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
    } else {
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        db.setDatabaseName(pfad);
    }
    if (!db.open()) {
        const QString fehler = fehlerText(db.lastError(), pfad);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(name));
        Meldung::zeige(Meldung::Information, tr("Fehler"), fehler);
        return;
    }
    if (!nurLesen)
        skripte();
}

// ---------------------------------------------------------------------------
// Skripte
// ---------------------------------------------------------------------------

QStringList FstDatenbank::leseAnweisungen(const QString &datei)
{
    QStringList liste;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return liste;
    QTextStream in(&f);
    in.setCodec(QTextCodec::codecForName("ISO 8859-1"));
    while (!in.atEnd()) {
        const QString zeile = in.readLine();
        // Leere Zeilen und reine Leerzeichenzeilen sind keine Anweisung.
        if (!zeile.trimmed().isEmpty())
            liste.append(zeile);
    }
    return liste;
}

namespace {

// Eine Skriptzeile nach den Regeln des SQLite-Tokenizers zerlegen: Text in
// '...' ('' ist ein Apostroph im Text) und Kommentare (-- bis zum
// Zeilenende, /* ... */) sind Daten bzw. nichts und werden zu einem
// Leerzeichen; Bezeichner in "...", [...] und `...` bleiben mit ihrem Inhalt
// stehen (sie nennen Tabellen und Spalten). Zurueck kommen die Anweisungen,
// getrennt an ';' ausserhalb von Text und Kommentar. false: Text, Bezeichner
// oder Kommentar ist nicht beendet.
bool skriptzeileZerlegen(const QString &zeile, QStringList *anweisungen)
{
    QString code;
    const int n = zeile.size();
    int i = 0;
    auto bisZeichen = [&](QChar ende, bool doppeltIstZeichen, QString *inhalt) {
        // i steht auf dem oeffnenden Zeichen
        for (int k = i + 1; k < n; ++k) {
            if (zeile.at(k) != ende)
                continue;
            if (doppeltIstZeichen && k + 1 < n && zeile.at(k + 1) == ende) {
                ++k;
                continue;
            }
            if (inhalt)
                *inhalt = zeile.mid(i, k - i + 1);
            i = k + 1;
            return true;
        }
        return false;
    };
    while (i < n) {
        const QChar c = zeile.at(i);
        if (c == QLatin1Char('\'')) {
            if (!bisZeichen(QLatin1Char('\''), true, nullptr))
                return false;
            code += QLatin1Char(' ');
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar ende = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            QString bezeichner;
            if (!bisZeichen(ende, c != QLatin1Char('['), &bezeichner))
                return false;
            code += bezeichner;
        } else if (c == QLatin1Char('-') && i + 1 < n && zeile.at(i + 1) == QLatin1Char('-')) {
            break;   // Kommentar bis zum Zeilenende
        } else if (c == QLatin1Char('/') && i + 1 < n && zeile.at(i + 1) == QLatin1Char('*')) {
            const int ende = zeile.indexOf(QLatin1String("*/"), i + 2);
            if (ende < 0)
                return false;
            code += QLatin1Char(' ');
            i = ende + 2;
        } else {
            code += c;
            ++i;
        }
    }
    for (const QString &teil : code.split(QLatin1Char(';')))
        if (!teil.trimmed().isEmpty())
            anweisungen->append(teil);
    return true;
}

} // namespace

bool FstDatenbank::anweisungErlaubt(const QString &anweisung, QString *grund)
{
    static const QRegularExpression art(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|REPLACE|ALTER\\s+TABLE|CREATE\\s+(UNIQUE\\s+)?INDEX|"
                       "CREATE\\s+TABLE|DROP\\s+(TABLE|INDEX))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression verboten(
        QStringLiteral("\\b(ATTACH|DETACH|PRAGMA|VACUUM|REINDEX|ANALYZE|TEMP|TEMPORARY|TRIGGER|"
                       "load_extension|readfile|writefile|sqlite_\\w*)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Geprueft werden nur die Schluesselwoerter der Anweisung selbst: ein
    // Wert wie 'Temp. Fuehler' oder 'Trigger 8' ist Text und keine Anweisung.
    QStringList teile;
    if (!skriptzeileZerlegen(anweisung, &teile)) {
        if (grund)
            *grund = tr("Anweisung unvollständig (Text oder Kommentar nicht beendet)");
        return false;
    }
    if (teile.isEmpty()) {
        if (grund)
            *grund = tr("Anweisung nicht zugelassen");
        return false;
    }
    for (const QString &teil : teile) {
        if (!art.match(teil).hasMatch()) {
            if (grund)
                *grund = tr("Anweisung nicht zugelassen");
            return false;
        }
        const QRegularExpressionMatch m = verboten.match(teil);
        if (m.hasMatch()) {
            if (grund)
                *grund = tr("Anweisung nicht zugelassen (%1)").arg(m.captured(1));
            return false;
        }
    }
    return true;
}

bool FstDatenbank::skripteEinspielen(const QString &verbindung, const QStringList &anweisungen,
                                     QStringList *fehler, bool mitNummer)
{
    QStringList liste;
    bool ok = false;
    if (verbindung == QLatin1String(zefrolVerbindung)) {
        // "ZefrolDB" ist nur lesend geoeffnet: das Skript schreibt ueber eine
        // eigene Verbindung auf dieselbe Datei (ohne die Sichten der eigenen
        // Geraete, es meint die Tabellen der Auslieferung).
        const QString name = QStringLiteral("ZefrolDB-Aktualisierung");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            db.setDatabaseName(zefrolDatei());
            if (!QFileInfo(zefrolDatei()).isFile() || !db.open())
                liste << tr("Die Datenbank %1 lässt sich nicht zum Schreiben öffnen. Bitte geben Sie dem Benutzer "
                            "Schreibrechte auf den Datenbankordner des Programms.")
                             .arg(QDir::toNativeSeparators(zefrolDatei()));
            else
                ok = skripteAuf(db, verbindung, anweisungen, liste, mitNummer);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // Neue Spalten der Auslieferung auch in den Sichten der eigenen Geraete
        if (ok && eigeneDa)
            eigeneGeraeteAnhaengen(QSqlDatabase::database(verbindung, false), false, true);
    } else {
        QSqlDatabase db = QSqlDatabase::database(verbindung, false);
        if (!db.isOpen())
            liste << tr("Die Datenbank %1 ist nicht geöffnet; bitte starten Sie das Programm neu.").arg(verbindung);
        else
            ok = skripteAuf(db, verbindung, anweisungen, liste, mitNummer);
    }
    skriptFehler = liste;
    if (fehler)
        *fehler = liste;
    return ok;
}

bool FstDatenbank::skripteAuf(QSqlDatabase &db, const QString &name, const QStringList &anweisungen,
                              QStringList &liste, bool mitNummer)
{
    fortschritt(0, tr("Datenbank aktualisieren..."), 0, anweisungen.size());
    bool ok = db.transaction();
    if (!ok)
        liste << fehlerText(db.lastError(), name);
    {
        QSqlQuery q(db);
        for (int i = 0; ok && i < anweisungen.size(); ++i) {
            const QString &a = anweisungen.at(i);
            // Eine Zeile nur aus Kommentar ist keine Anweisung
            QStringList teile;
            if (skriptzeileZerlegen(a, &teile) && teile.isEmpty()) {
                fortschritt(1, QString(), i + 1, anweisungen.size());
                continue;
            }
            QString grund;
            if (!anweisungErlaubt(a, &grund))
                ok = false;
            else if (!q.exec(a)) {
                ok = false;
                grund = fehlerText(q.lastError(), name);
            }
            if (!ok) {
                if (mitNummer)
                    liste << QString::number(i + 1) << QStringLiteral(": ");
                liste << a << QStringLiteral(" => ") << grund;
            }
            fortschritt(1, QString(), i + 1, anweisungen.size());
        }
    }
    if (ok && !db.commit()) {
        ok = false;
        liste << fehlerText(db.lastError(), name);
    }
    if (!ok)
        db.rollback();
    fortschritt(2, QString(), anweisungen.size(), anweisungen.size());
    return ok;
}

bool FstDatenbank::skriptAusfuehren(const QString &verbindung, const QString &datei, QStringList *fehler)
{
    const QStringList anweisungen = leseAnweisungen(datei);
    if (anweisungen.isEmpty()) {
        if (fehler)
            fehler->clear();
        return false;
    }
    return skripteEinspielen(verbindung, anweisungen, fehler);
}

bool FstDatenbank::dbUpdateEinspielen()
{
    const QString datei = dbOrdner() + QStringLiteral("/dbupdate.sql");
    const QStringList anweisungen = leseAnweisungen(datei);
    if (anweisungen.isEmpty())
        return false;
    QStringList fehler;
    if (!skripteEinspielen(QLatin1String(zefrolVerbindung), anweisungen, &fehler, true)) {
        Meldung::zeige(Meldung::Warnung, tr("Datenbank aktualisieren"),
                       tr("Die Aktualisierung ist fehlgeschlagen; die Datenbank bleibt unverändert. Bitte laden "
                          "Sie die Aktualisierung erneut herunter; bleibt der Fehler, wenden Sie sich mit dieser "
                          "Meldung an den Support.\n")
                           + fehler.join(QLatin1Char('\n')));
        return false;
    }
    QFile::remove(datei);
    return true;
}

QString FstDatenbank::datenbankStand() const
{
    QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT Wert FROM Info WHERE Id=1;"));
    if (q.isActive() && q.next())
        return q.value(0).toString();
    return QString();
}

FstHerstellerModel *FstDatenbank::herstellerModel()
{
    if (!hersteller)
        hersteller = new FstHerstellerModel(nullptr);
    return hersteller;
}

// ---------------------------------------------------------------------------
// Hilfen
// ---------------------------------------------------------------------------

QSqlQuery FstDatenbank::abfrage(const char *verbindung, const QString &sql, const QVariantList &werte)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(verbindung), false);
    QSqlQuery q(db);
    if (!db.isOpen())
        return q;
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return q;
    for (const QVariant &w : werte)
        q.addBindValue(w);
    q.exec();
    return q;
}

bool FstDatenbank::schreiben(const char *verbindung, const QString &sql, const QVariantList &werte,
                             QVariant *neuerSchluessel)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(verbindung), false);
    QSqlQuery q(db);
    bool ok = db.isOpen() && q.prepare(sql);
    if (ok) {
        for (const QVariant &w : werte) {
            // Ein leerer Text ist '' und nicht NULL
            if (w.type() == QVariant::String && w.toString().isNull())
                q.addBindValue(QString(QLatin1String("")));
            else
                q.addBindValue(w);
        }
        ok = q.exec();
    }
    if (!ok) {
        // Die Datei, in die geschrieben werden sollte
        QString datei = dbOrdner() + QStringLiteral("/zefrol3.glo");
        if (qstrcmp(verbindung, eigeneVerbindung) == 0)
            datei = eigeneFeuerraeumeDatei();
        else if (qstrcmp(verbindung, zefrolVerbindung) == 0)
            datei = sql.contains(QLatin1String("eigene.")) ? eigeneGeraeteDatei() : zefrolDatei();
        const QString text = db.isOpen() ? fehlerText(q.lastError(), datei)
                                         : tr("Die Datenbank %1 ist nicht geöffnet; bitte starten Sie das Programm "
                                              "neu.").arg(QLatin1String(verbindung));
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), text);
        return false;
    }
    if (neuerSchluessel)
        *neuerSchluessel = q.lastInsertId();
    return true;
}

QString FstDatenbank::fehlerText(const QSqlError &fehler, const QString &datei)
{
    const QString name = QDir::toNativeSeparators(datei);
    // SQLite-Fehlernummer (ohne die erweiterten Bits)
    bool zahl = false;
    const int nummer = fehler.nativeErrorCode().toInt(&zahl);
    QString text;
    switch (zahl ? nummer & 0xff : -1) {
    case 3:    // SQLITE_PERM
    case 8:    // SQLITE_READONLY
        text = tr("In die Datenbank %1 kann nicht geschrieben werden. Bitte geben Sie dem Benutzer "
                  "Schreibrechte auf die Datei und ihren Ordner.").arg(name);
        break;
    case 5:    // SQLITE_BUSY
    case 6:    // SQLITE_LOCKED
        text = tr("Die Datenbank %1 ist gerade von einem anderen Programm belegt. Bitte schließen Sie es "
                  "(auch ein zweites ZEFROL) und versuchen Sie es erneut.").arg(name);
        break;
    case 13:   // SQLITE_FULL
        text = tr("Auf dem Laufwerk der Datenbank %1 ist kein Platz mehr. Bitte schaffen Sie Platz und "
                  "versuchen Sie es erneut.").arg(name);
        break;
    case 14:   // SQLITE_CANTOPEN
        text = tr("Die Datenbank %1 lässt sich nicht öffnen. Bitte prüfen Sie, ob es den Ordner gibt und "
                  "der Benutzer darin schreiben darf.").arg(name);
        break;
    case 10:   // SQLITE_IOERR
        text = tr("Beim Lesen oder Schreiben der Datenbank %1 meldet das Laufwerk einen Fehler. Bitte prüfen "
                  "Sie das Laufwerk und versuchen Sie es erneut.").arg(name);
        break;
    case 11:   // SQLITE_CORRUPT
    case 26:   // SQLITE_NOTADB
        text = tr("Die Datenbank %1 ist beschädigt. Bitte spielen Sie eine Sicherung ein (eigene Daten) "
                  "oder installieren Sie das Programm neu (mitgelieferte Daten).").arg(name);
        break;
    default:
        text = tr("Die Datenbank %1 meldet einen Fehler. Bitte versuchen Sie es erneut; bleibt der Fehler, "
                  "wenden Sie sich mit dieser Meldung an den Support.").arg(name);
        break;
    }
    if (zahl)
        text += QLatin1Char(' ') + tr("(Fehlernummer %1)").arg(nummer);
    return text;
}

int FstDatenbank::neuerSchluessel(const QString &tabelle, const QString &spalte, int basis)
{
    // Ueber alle Zeilen im Benutzerbereich (auch eingelesene ohne Hand),
    // damit sich eigene und eingelesene Schluessel nie treffen.
    QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT Max(%1) FROM %2 WHERE %1>=?;").arg(spalte, tabelle),
                          {basis});
    int n = basis;
    if (q.isActive() && q.next() && !q.value(0).isNull())
        n = qMax(basis, q.value(0).toInt() + 1);
    return n;
}

// ---------------------------------------------------------------------------
// Nachschlagen
// ---------------------------------------------------------------------------

QMap<int, QString> FstDatenbank::kategorien()
{
    if (kategorieNamen.isEmpty()) {
        QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT ID, Bezeichnung FROM Kategorie;"));
        while (q.isActive() && q.next())
            kategorieNamen[q.value(0).toInt()] = q.value(1).toString();
    }
    return kategorieNamen;
}

double FstDatenbank::kategorieEta(int id)
{
    if (kategorieEtas.isEmpty()) {
        QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT ID, Eta FROM Kategorie;"));
        while (q.isActive() && q.next())
            kategorieEtas[q.value(0).toInt()] = q.value(1).toDouble();
    }
    return kategorieEtas.value(id, 0.0);
}

bool FstDatenbank::kennzeichnungenLesen()
{
    if (kennzeichnungenGeladen.load(std::memory_order_acquire))
        return true;
    // Die Verbindung gehoert dem Thread des Programms: nur dort lesen
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        return false;
    QSqlQuery q = abfrage(palvaskVerbindung,
                          QStringLiteral("SELECT HERSTELLER.HERSTELLER,BEZEICHNUN,BEZEICHNUN2,KLASSI FROM BAUART "
                                         "INNER JOIN HERSTELLER ON BAUART.HERSTELLER=HERSTELLER.HNR WHERE "
                                         "HERSTELLER.VonWas=2;"));
    while (q.isActive() && q.next()) {
        const QString herst = q.value(0).toString().trimmed();
        QString name = q.value(1).toString().trimmed();
        const QString zusatz = q.value(2).toString().trimmed();
        if (!zusatz.isEmpty())
            name += QStringLiteral(", ") + zusatz;
        const QString schluessel = herst + QLatin1Char('\n') + name;
        // Der erste Eintrag gilt, wie bei der Suche Zeile fuer Zeile
        if (!kennzeichnungen.contains(schluessel)) {
            const QString text = q.value(3).toString().trimmed();
            kennzeichnungen.insert(schluessel, text);
            kennzeichnungTeile[herst].insert(name, Kennzeichnung::lesen(text));
        }
    }
    kennzeichnungenGeladen.store(true, std::memory_order_release);
    return true;
}

QString FstDatenbank::systemKennzeichnung(const QString &hersteller, const QString &typ)
{
    if (!kennzeichnungenLesen())
        return QString();
    return kennzeichnungen.value(hersteller.trimmed() + QLatin1Char('\n') + typ.trimmed());
}

const Kennzeichnung *FstDatenbank::systemKennzeichnungTeile(const QString &hersteller, const QString &typ)
{
    if (!kennzeichnungenLesen())
        return nullptr;
    // Gespeichert ist getrimmt; Namen aus Projekten sind es fast immer
    // schon, dann ohne neuen Text
    auto h = kennzeichnungTeile.constFind(hersteller);
    if (h == kennzeichnungTeile.cend())
        h = kennzeichnungTeile.constFind(hersteller.trimmed());
    if (h == kennzeichnungTeile.cend())
        return nullptr;
    auto t = h->constFind(typ);
    if (t == h->cend())
        t = h->constFind(typ.trimmed());
    return t == h->cend() ? nullptr : &t.value();
}

QString FstDatenbank::dibtGueltigkeit(const QString &nummer)
{
    if (!dibtGeladen) {
        dibtGeladen = true;
        QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT DIBtZulNr,DIBtZulgueltig FROM DIBtZulassungen;"));
        while (q.isActive() && q.next())
            dibtGueltigkeiten[q.value(0).toString().trimmed()] = q.value(1).toString().trimmed();
    }
    return dibtGueltigkeiten.value(nummer);
}

QStringList FstDatenbank::normTypen() const
{
    static const QRegularExpression ce(QStringLiteral("\\(CE-ID.*\\)"));
    QStringList liste;
    QSqlQuery q = abfrage(zefrolVerbindung,
                          QStringLiteral("SELECT DISTINCT NormTypPr FROM Geraete  WHERE MirvaAlt<>1 or MirvaAlt is NULL "
                                         "ORDER BY NormTypPr;"));
    while (q.isActive() && q.next()) {
        QString t = q.value(0).toString();
        t.remove(ce);
        t = t.trimmed();
        if (!t.isEmpty() && !liste.contains(t))
            liste.append(t);
    }
    return liste;
}

// ---------------------------------------------------------------------------
// Eigene Geraete
// ---------------------------------------------------------------------------

QString FstDatenbank::eigeneGeraeteDatei()
{
    return benutzerDbOrdner() + QStringLiteral("/eigeneFeuerstaetten.glo");
}

bool FstDatenbank::eigeneGeraeteAnhaengen(const QSqlDatabase &verbindung, bool anlegen, bool angleichen,
                                          QString *fehler)
{
    QSqlDatabase db = verbindung;
    if (!db.isOpen())
        return false;
    const QString datei = eigeneGeraeteDatei();
    QSqlError grund;
    bool neu = false;
    const bool angehaengt = eigeneAngehaengt(db);
    if (angehaengt && !angleichen)
        return true;   // schon da, mit seinen Sichten
    if (!angehaengt) {
        neu = !QFileInfo(datei).isFile();
        if (neu && !anlegen)
            return false;   // keine eigenen Geraete; Lesen legt nichts an
        if (neu && !QDir().mkpath(QFileInfo(datei).absolutePath())) {
            if (fehler)
                *fehler = tr("Der Ordner %1 für die eigenen Feuerstätten kann nicht angelegt werden. Bitte prüfen "
                             "Sie, ob der Benutzer dort schreiben darf.")
                              .arg(QDir::toNativeSeparators(QFileInfo(datei).absolutePath()));
            return false;
        }
        QSqlQuery a(db);
        if (!a.prepare(QStringLiteral("ATTACH DATABASE ? AS eigene;")))
            grund = a.lastError();
        a.addBindValue(datei);
        if (!grund.isValid() && !a.exec())
            grund = a.lastError();
    }
    if (!grund.isValid() && (neu || angleichen))
        eigeneTabellenAngleichen(db, neu, &grund);
    // Eine bestehende Datei, die sich nicht angleichen laesst (etwa nur
    // lesbar), zeigt die Sichten trotzdem; fehlende Spalten sind NULL.
    if ((!grund.isValid() || !neu) && eigeneAngehaengt(db)) {
        QSqlError sicht;
        if (eigeneSichtenAnlegen(db, &sicht))
            return true;
        grund = sicht;
    }
    eigeneSichtenEntfernen(db);
    {
        QSqlQuery d(db);
        d.exec(QStringLiteral("DETACH DATABASE eigene;"));
    }
    if (neu)
        QFile::remove(datei);
    if (fehler)
        *fehler = fehlerText(grund, datei);
    return false;
}

QString FstDatenbank::eigeneTabelle(const char *tabelle) const
{
    return eigeneDa ? QStringLiteral("eigene.") + QLatin1String(tabelle) : QLatin1String(tabelle);
}

// ---------------------------------------------------------------------------
// Benutzergeraet speichern
// ---------------------------------------------------------------------------

bool FstDatenbank::fstSpeichern(Waermeerzeuger *we, bool eigeneIds)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(zefrolVerbindung), false);
    if (!we || !db.isOpen()) {
        Meldung::zeige(Meldung::Warnung, tr("Fehler"),
                       tr("Die Feuerstättendatenbank %1 ist nicht geöffnet; bitte installieren Sie das Programm "
                          "neu.").arg(QDir::toNativeSeparators(zefrolDatei())));
        return false;
    }
    // Eigene Geraete stehen im Datenbankordner des Benutzers, nie im
    // Programmordner; die Datei entsteht mit dem ersten.
    QString fehler;
    if (!eigeneGeraeteAnhaengen(db, true, !eigeneDa, &fehler)) {
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), fehler);
        return false;
    }
    eigeneDa = true;
    const QString H = eigeneTabelle("Hersteller"), G = eigeneTabelle("Geraete"), W = eigeneTabelle("Werte");
    // Gibt es die eigene Zeile (noch)? Sonst wird sie neu angelegt: ein
    // UPDATE ohne Zeile liefe ins Leere.
    auto eigeneZeile = [](const QString &tabelle, const char *spalte, int id) {
        QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT 1 FROM %1 WHERE %2=?;").arg(tabelle,
                                                                                                  QLatin1String(spalte)),
                              {id});
        return q.isActive() && q.next();
    };

    // Alles oder nichts: bei einem Fehler bleiben Datenbank und Datensatz
    // wie vorher.
    const Waermeerzeuger vorher = *we;
    auto abbrechen = [&]() {
        db.rollback();
        *we = vorher;
        return false;
    };
    if (!db.transaction()) {
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), fehlerText(db.lastError(), eigeneGeraeteDatei()));
        return false;
    }
    const int hand = eigeneIds ? 1 : 0;

    // 1. Hersteller (ein eigener, den es nicht mehr gibt, wird neu gesucht)
    if (we->HerstellerId >= herstellerBasis && !eigeneZeile(QStringLiteral("Hersteller"), "Id", we->HerstellerId))
        we->HerstellerId = 0;
    if (we->HerstellerId < 1) {
        we->HerstellerId = herstellerModel()->herstellerId(we->Hersteller, Qt::CaseInsensitive);
        if (we->HerstellerId < 1) {
            const int id = neuerSchluessel(QStringLiteral("Hersteller"), QStringLiteral("Id"), herstellerBasis);
            if (!schreiben(zefrolVerbindung,
                           QStringLiteral("INSERT INTO %1(Id, Name, Mirva, Hand, VonWas) VALUES (?,?,1,?,1);").arg(H),
                           {id, we->Hersteller, hand}))
                return abbrechen();
            we->HerstellerId = id;
        }
        we->GeraetId = 0;
    }

    // 2. Geraet: eine Zeile der Auslieferung wird nie ueberschrieben; das
    // geaenderte Geraet wird eine neue Benutzerzeile.
    if (!we->Mirva || we->GeraetId < geraeteBasis || !eigeneZeile(G, "MirvaId", we->GeraetId))
        we->GeraetId = 0;
    if (we->GeraetId < 1) {
        const int id = neuerSchluessel(QStringLiteral("Geraete"), QStringLiteral("MirvaId"), geraeteBasis);
        if (!schreiben(zefrolVerbindung, QStringLiteral("INSERT INTO %1(MirvaId, Mirva, Hand) VALUES (?,1,?);").arg(G),
                       {id, hand}))
            return abbrechen();
        we->GeraetId = id;
        for (int &w : we->WerteId)
            w = 0;
    }

    // 3. Spalten des Geraets
    const QStringList gSpalten = {
        "HRSTID", "TYP", "TYP1", "TYP2", "TYP3", "Variante", "FLAG_R", "FLAG_M", "O_15a", "DINPLUS", "DINPlus1",
        "BImSchV", "CH_LRV11", "BlauerEngel", "Aachen", "Dusseldorf", "A_FR", "Breite", "Tiefe", "QFORM", "DHW",
        "L1", "L2", "DINplusRegNr", "DINPlusgueltig", "NormTypPr", "PruefStelle", "PruefStelleNr", "Hoehe",
        "CEZeichen", "RaumLuftUnabhengig", "DIBtZulNr", "DIBtZulgueltig", "HAND", "MIRVA"};
    const QVariantList gWerte = {
        we->HerstellerId, we->Typ, we->Gruppe, we->Untergruppe, we->Variante, we->Ausfuehrung, int(we->FlagR),
        int(we->FlagM), int(we->Flag15A), int(we->DinPlus), int(we->DinPlus1), int(we->BImSchV), int(we->FlagCH),
        int(we->BlaueEngel), int(we->FlagAachen), int(we->FlagDysseldorf), we->Afr, we->Breite, we->Tiefe,
        we->StutzenForm, we->StutzenAbm1, we->StutzenAbm1, we->StutzenAbm2, we->DinRegNr, we->DINPlusgueltig,
        we->NormTypPr, we->PruefStelle, we->PruefStelleNr, we->Hoehe, int(we->CEZeichen),
        int(we->RaumLuftUnabhengig), we->DIBtZulNr, we->DIBtZulgueltig, hand, 1};
    QStringList zuweisungen;
    for (const QString &s : gSpalten)
        zuweisungen << s + QStringLiteral("=?");
    QVariantList w = gWerte;
    w << we->GeraetId;
    if (!schreiben(zefrolVerbindung,
                   QStringLiteral("UPDATE %1 SET %2 WHERE MirvaId=? AND MirvaId>=%3;")
                       .arg(G, zuweisungen.join(QLatin1Char(',')))
                       .arg(geraeteBasis),
                   w))
        return abbrechen();
    if (eigeneIds)
        we->Hand = true;
    we->Mirva = true;

    // 4. Wertesaetze je gesetztem Betriebsfall
    const bool warmluft = we->wlo || we->zwlschkh || we->wlo2g || we->hypokauste;
    const bool gesetzt[3] = {we->geschlossen, we->teillast, we->offen};
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (int c = 0; c < 3; ++c) {
        if (!gesetzt[c])
            continue;
        if (we->WerteId[c] < werteBasis || !eigeneZeile(W, "WerteId", we->WerteId[c])) {
            const int id = neuerSchluessel(QStringLiteral("Werte"), QStringLiteral("WerteId"), werteBasis);
            if (!schreiben(zefrolVerbindung, QStringLiteral("INSERT INTO %1(WerteId, Hand) VALUES (?,?);").arg(W),
                           {id, hand}))
                return abbrechen();
            we->WerteId[c] = id;
        }
        QStringList s;
        QVariantList v;
        auto setze = [&](const char *spalte, const QVariant &wert) {
            s << QLatin1String(spalte) + QStringLiteral("=?");
            v << wert;
        };
        setze("GERAET", we->GeraetId);
        if (c == 0) {
            setze("DBGESCH", warmluft ? 0 : 1);
            setze("DBOFFEN", 0);
            setze("DBTEILLAST", 0);
            setze("WLO", int(we->wlo));
            setze("ZWSH", int(we->zwlschkh));
            setze("WLO2G", int(we->wlo2g));
            setze("HYP", int(we->hypokauste));
            setze("KEINKZ", int(we->keinkz));
            setze("EwgBW", int(we->EwgBW));
        } else {
            setze("DBGESCH", 0);
            setze("DBOFFEN", c == 2 ? 1 : 0);
            setze("DBTEILLAST", c == 1 ? 1 : 0);
            for (const char *sp : {"WLO", "ZWSH", "WLO2G", "HYP", "KEINKZ"})
                setze(sp, 0);
        }
        setze("QN", we->QN[c]);
        setze("QHE", we->QHE[c]);
        setze("QF", we->QF[c]);
        // Feuerraum- und Wasseranteil sowie Beta gehen sonst beim Speichern
        // eines geaenderten Geraets verloren.
        setze("QFR", we->QFR[c]);
        setze("QW", we->QW[c]);
        setze("BETA", we->Beta[c]);
        setze("M", we->Mab[c]);
        setze("TW", we->Tab[c]);
        setze("PW", we->Dp[c]);
        setze("PWU", we->Dpu[c]);
        setze("ETA", we->Eta[c]);
        setze("CO2", we->CO2[c]);
        setze("O2", we->O2[c]);
        setze("BRST", we->Brst);
        switch (we->StutzenForm) {
        case 0:
            setze("DHNHF", we->StutzenAbm1);
            setze("L1", 0);
            setze("L2", 0);
            break;
        case 1:
            setze("L1", we->StutzenAbm1);
            setze("L2", we->StutzenAbm1);
            setze("DHNHF", 0);
            break;
        case 2:
            setze("L1", we->StutzenAbm1);
            setze("L2", we->StutzenAbm2);
            setze("DHNHF", 0);
            break;
        default:
            setze("L1", 0);
            setze("L2", 0);
            setze("DHNHF", 0);
            break;
        }
        setze("HAND", hand);
        setze("OPT_KAT", we->OptKat);
        setze("V_Luft", we->VLuft[c]);
        setze("Bemerkung", we->Bemerkung);
        setze("PruefJahr", we->PruefJahr);
        setze("PruefBericht", we->PruefBericht);
        setze("Mehrfachbeleg", int(we->Mehrfachbeleg));
        setze("Zentralheizung", int(we->Zentralheizung));
        setze("ERFASSDAT", heute);
        v << we->WerteId[c];
        if (!schreiben(zefrolVerbindung,
                       QStringLiteral("UPDATE %1 SET %2 WHERE WerteId=? AND WerteId>=%3;")
                           .arg(W, s.join(QLatin1Char(',')))
                           .arg(werteBasis),
                       v))
            return abbrechen();
    }
    if (!db.commit()) {
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), fehlerText(db.lastError(), eigeneGeraeteDatei()));
        return abbrechen();
    }
    we->ErfassDatum = heute;
    herstellerModel()->zeileAktualisieren(we->HerstellerId);
    return true;
}

// ---------------------------------------------------------------------------
// Herstellerfeuerraeume und Rauchsauger
// ---------------------------------------------------------------------------

namespace {

// Eine Zeile von Gkostand; der Herstellername kommt bei den Zeilen der
// Auslieferung ueber HRSTID aus der Herstellertabelle.
FeuerraumIndustrie feuerraumAusZeile(const QSqlQuery &q)
{
    FeuerraumIndustrie fr;
    fr.ID = q.value("ID").toInt();
    fr.FRHersteller = q.value("HERSTELLER").toString().trimmed();
    const int hrst = q.value("HRSTID").toInt();
    if (fr.FRHersteller.isEmpty() && hrst > 0) {
        QSqlQuery h = FstDatenbank::abfrage(FstDatenbank::zefrolVerbindung,
                                            QStringLiteral("SELECT name FROM hersteller WHERE id=?;"), {hrst});
        if (h.isActive() && h.next())
            fr.FRHersteller = h.value(0).toString().trimmed();
    }
    fr.FRTyp = q.value("TYP").toString().trimmed();
    fr.FRMab = q.value("MAB").toDouble();
    fr.FRTab = q.value("TW").toDouble();
    fr.FRDp = q.value("PW").toDouble();
    fr.FRQN = q.value("QN").toDouble();
    fr.FRQF = q.value("QF").toDouble();
    fr.FRBs = q.value("BS").toDouble();
    fr.MBS = q.value("MBS").toDouble();
    fr.tN = q.value("tN").toDouble();
    fr.QFR = q.value("QFR").toDouble();
    fr.FRBreite = q.value("BREITE").toDouble();
    fr.FRTiefe = q.value("TIEFE").toDouble();
    fr.FRHoehe = q.value("HOEHE").toDouble();
    fr.FRFGBreite = q.value("FGBREITE").toDouble();
    fr.FRFGHoehe = q.value("FGHOEHE").toDouble();
    fr.FRVlo = q.value("VLO").toDouble();
    fr.FRVLB = q.value("V_Luft").toDouble();
    fr.HAND = spalteWahr(q, "HAND");
    fr.ALT = spalteWahr(q, "ALT");
    return fr;
}

} // namespace

QString FstDatenbank::eigeneFeuerraeumeDatei()
{
    return benutzerDbOrdner() + QStringLiteral("/eigeneFeuerraeume.glo");
}

bool FstDatenbank::eigeneFeuerraeumeOeffnen(bool anlegen)
{
    const QString name = QLatin1String(eigeneVerbindung);
    const QString datei = eigeneFeuerraeumeDatei();
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid() && db.databaseName() == datei && db.isOpen())
            return true;
    }
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    // Zum Lesen wird keine Datei angelegt: ohne sie gibt es keine eigenen Zeilen.
    if (!anlegen && !QFileInfo(datei).isFile())
        return false;
    QString fehler;
    if (anlegen && !QDir().mkpath(QFileInfo(datei).absolutePath()))
        fehler = tr("Der Ordner %1 kann nicht angelegt werden. Bitte prüfen Sie, ob der Benutzer dort "
                    "schreiben darf.")
                     .arg(QDir::toNativeSeparators(QFileInfo(datei).absolutePath()));
    if (fehler.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        db.setDatabaseName(datei);
        if (!db.open()) {
            fehler = fehlerText(db.lastError(), datei);
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS Gkostand (ID INTEGER PRIMARY KEY, HERSTELLER TEXT NOT NULL DEFAULT '', "
                    "HRSTID INTEGER NOT NULL DEFAULT 0, TYP TEXT NOT NULL DEFAULT '', MAB REAL NOT NULL DEFAULT 0, "
                    "TW REAL NOT NULL DEFAULT 0, PW REAL NOT NULL DEFAULT 0, QN REAL NOT NULL DEFAULT 0, "
                    "QF REAL NOT NULL DEFAULT 0, BS REAL NOT NULL DEFAULT 0, MBS REAL NOT NULL DEFAULT 0, "
                    "tN REAL NOT NULL DEFAULT 0, QFR REAL NOT NULL DEFAULT 0, BREITE REAL NOT NULL DEFAULT 0, "
                    "TIEFE REAL NOT NULL DEFAULT 0, HOEHE REAL NOT NULL DEFAULT 0, FGBREITE REAL NOT NULL DEFAULT 0, "
                    "FGHOEHE REAL NOT NULL DEFAULT 0, VLO REAL NOT NULL DEFAULT 0, V_Luft REAL NOT NULL DEFAULT 0, "
                    "HAND INTEGER NOT NULL DEFAULT 0, ALT INTEGER NOT NULL DEFAULT 0, FGInfo INTEGER NOT NULL DEFAULT 0);")))
                fehler = fehlerText(q.lastError(), datei);
        }
    }
    if (!fehler.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(name);
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), fehler);
        return false;
    }
    return true;
}

QList<FeuerraumIndustrie> FstDatenbank::feuerraumTypen()
{
    // Die Zeilen der Auslieferung (und eigene aelterer Programmstaende) aus
    // dem Programmordner ...
    QList<FeuerraumIndustrie> liste;
    QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT * FROM Gkostand ORDER BY FGInfo, TYP;"));
    while (q.isActive() && q.next()) {
        const FeuerraumIndustrie fr = feuerraumAusZeile(q);
        if (!fr.ALT)
            liste.append(fr);
    }
    // ... dann die eigenen aus dem Datenbankordner des Benutzers. Eine
    // eigene Zeile mit dem Schluessel einer aelteren ersetzt sie, eine als
    // alt markierte blendet sie aus.
    if (!eigeneFeuerraeumeOeffnen(false))
        return liste;
    QSqlQuery e = abfrage(eigeneVerbindung, QStringLiteral("SELECT * FROM Gkostand WHERE ID>=? ORDER BY TYP;"),
                          {feuerraumBasis});
    while (e.isActive() && e.next()) {
        const FeuerraumIndustrie fr = feuerraumAusZeile(e);
        int i = 0;
        while (i < liste.size() && liste.at(i).ID != fr.ID)
            ++i;
        if (i < liste.size())
            liste.removeAt(i);
        if (!fr.ALT)
            liste.insert(i, fr);
    }
    return liste;
}

bool FstDatenbank::eigenenFeuerraumSchreiben(const FeuerraumIndustrie &fr, bool alt)
{
    if (fr.ID < feuerraumBasis || !eigeneFeuerraeumeOeffnen(true))
        return false;
    return schreiben(eigeneVerbindung,
                     QStringLiteral("INSERT OR REPLACE INTO Gkostand(ID,HERSTELLER,TYP,MAB,TW,PW,QN,QF,BS,MBS,tN,QFR,"
                                    "BREITE,TIEFE,HOEHE,FGBREITE,FGHOEHE,VLO,V_Luft,HAND,ALT) "
                                    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,1,?);"),
                     {fr.ID, fr.FRHersteller, fr.FRTyp, fr.FRMab, fr.FRTab, fr.FRDp, fr.FRQN, fr.FRQF, fr.FRBs, fr.MBS,
                      fr.tN, fr.QFR, fr.FRBreite, fr.FRTiefe, fr.FRHoehe, fr.FRFGBreite, fr.FRFGHoehe, fr.FRVlo,
                      fr.FRVLB, int(alt)});
}

bool FstDatenbank::feuerraumTypNeu(FeuerraumIndustrie &fr)
{
    if (!eigeneFeuerraeumeOeffnen(true))
        return false;
    // Neuer Schluessel ueber beide Datenbanken, damit er keine aeltere
    // eigene Zeile im Programmordner verdeckt
    int id = neuerSchluessel(QStringLiteral("Gkostand"), QStringLiteral("Id"), feuerraumBasis);
    QSqlQuery q = abfrage(eigeneVerbindung, QStringLiteral("SELECT MAX(ID) FROM Gkostand;"));
    if (q.isActive() && q.next() && !q.value(0).isNull())
        id = qMax(id, q.value(0).toInt() + 1);
    FeuerraumIndustrie neu = fr;
    neu.ID = id;
    neu.HAND = true;
    if (!eigenenFeuerraumSchreiben(neu, false))
        return false;
    fr.ID = neu.ID;
    fr.HAND = true;
    return true;
}

bool FstDatenbank::feuerraumTypAendern(FeuerraumIndustrie &fr)
{
    // Ein Feuerraum der Auslieferung wird nicht ueberschrieben: die
    // Aenderung wird ein eigener Feuerraum.
    if (fr.ID < feuerraumBasis)
        return feuerraumTypNeu(fr);
    return eigenenFeuerraumSchreiben(fr, fr.ALT);
}

bool FstDatenbank::feuerraumTypEntfernen(const FeuerraumIndustrie &fr)
{
    if (fr.ID < feuerraumBasis)
        return true;   // Zeilen der Auslieferung werden nie geloescht, es gibt nichts zu tun
    // Steht der Feuerraum noch als eigene Zeile eines aelteren Programmstands
    // im Programmordner, blendet eine als alt markierte Zeile ihn aus (der
    // Programmordner wird nicht beschrieben).
    QSqlQuery q = abfrage(zefrolVerbindung, QStringLiteral("SELECT COUNT(*) FROM Gkostand WHERE ID=? AND HAND<>0;"),
                          {fr.ID});
    if (q.isActive() && q.next() && q.value(0).toInt() > 0)
        return eigenenFeuerraumSchreiben(fr, true);
    if (!eigeneFeuerraeumeOeffnen(false))
        return true;   // keine eigene Datenbank: nichts zu loeschen
    return schreiben(eigeneVerbindung, QStringLiteral("DELETE FROM Gkostand WHERE ID=? AND ID>=?;"),
                     {fr.ID, feuerraumBasis});
}

QList<Rauchsauger> FstDatenbank::rauchsaugerListe() const
{
    QList<Rauchsauger> liste;
    QMap<int, QString> namen;
    QSqlQuery q = abfrage(palvaskVerbindung, QStringLiteral("SELECT * from sauger where LAND='D'"));
    auto zahl = [](const QVariant &v) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);   // Dezimalpunkt
        return ok ? d : 0.0;
    };
    while (q.isActive() && q.next()) {
        Rauchsauger rs;
        const int nr = q.value("Hersteller").toInt();
        if (!namen.contains(nr)) {
            QString name = tr("Unbekannt");
            QSqlQuery h = abfrage(palvaskVerbindung, QStringLiteral("SELECT Hersteller from Hersteller where hnr=?"), {nr});
            if (h.isActive() && h.next()) {
                name = h.value(0).toString().trimmed();
                if (!name.isEmpty())
                    name[0] = name[0].toUpper();
            }
            namen.insert(nr, name);
        }
        rs.Hersteller = namen.value(nr);
        rs.Typ = q.value("BEZEICHNUN").toString().trimmed();
        if (rs.Typ == QLatin1String("Injekt"))
            rs.Typ = QStringLiteral("Injekt 180");
        rs.Zusatz = q.value("TYP").toString().trimmed();
        rs.Volmin = q.value("VOLMIN").toDouble();
        rs.Volmax = q.value("VOLMAX").toDouble();
        rs.A = zahl(q.value("A"));
        rs.B = zahl(q.value("B"));
        rs.C = zahl(q.value("C"));
        rs.D = zahl(q.value("D"));
        rs.Land = q.value("LAND").toString().trimmed();
        rs.Picname = q.value("BMP").toString().trimmed();
        rs.Einsatz = q.value("EINSATZ").toInt();
        rs.Omega = q.value("OMEGA").toDouble();
        liste.append(rs);
    }
    return liste;
}
