// Fuzz-Ziel fuer die Pruefung der Anweisungen in Aktualisierungsskripten
// der Datenbank ("dbupdate.sql", "bevor.sql", "zefroldb.sql", "after.sql"):
// eine Anweisung je Zeile, Latin-1. Jede Zeile geht durch die Pruefung des
// Programms; was sie zulaesst, laeuft in einer Datenbank im Speicher mit
// dem Aufbau der Feuerstaettendatenbank, und SQLite meldet dabei jede
// Handlung (Autorisierung). Befund: die Pruefung laesst eine Anweisung zu,
// die eine Datenbank anhaengt, PRAGMA, Trigger, Sichten oder temporaere
// Objekte anlegt, eine Transaktion steuert oder eine der gesperrten
// Funktionen ruft. Solche Handlungen werden dabei verweigert, nichts davon
// wird ausgefuehrt. (Zugriffe auf sqlite_master meldet SQLite auch fuer
// CREATE, DROP und ALTER selbst; aendern laesst sich die Tabelle ohne
// PRAGMA nicht.)
//
// Die paar Funktionen von SQLite (Autorisierung, Grenzen, Abbruch langer
// Anweisungen) holt das Ziel zur Laufzeit aus der Bibliothek, die der
// Treiber von Qt geladen hat: der Bau braucht dafuer nichts weiter.
#include "fuzz/fuzz_gemeinsam.h"

#include "datenbank/fstdatenbank.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <dlfcn.h>

namespace {

// Aus sqlite3.h
using AutorisierungFn = int (*)(void *, int, const char *, const char *, const char *, const char *);
using SetzeAutorisierung = int (*)(void *, AutorisierungFn, void *);
using Grenze = int (*)(void *, int, int);
using Fortschritt = void (*)(void *, int, int (*)(void *), void *);
constexpr int SQLITE_OK = 0;
constexpr int SQLITE_DENY = 1;
constexpr int LIMIT_LENGTH = 0;
enum Handlung {
    CREATE_INDEX = 1, CREATE_TEMP_INDEX = 3, CREATE_TEMP_TABLE = 4, CREATE_TEMP_TRIGGER = 5, CREATE_TEMP_VIEW = 6, CREATE_TRIGGER = 7,
    CREATE_VIEW = 8, PRAGMA = 19, TRANSACTION = 22, ATTACH = 24, DETACH = 25, REINDEX = 27, ANALYZE = 28,
    CREATE_VTABLE = 29, DROP_VTABLE = 30, FUNCTION = 31, SAVEPOINT = 32
};

struct Sandkasten
{
    QSqlDatabase db;
    void *handle = nullptr;
    SetzeAutorisierung setzeAutorisierung = nullptr;
    QString verboten;   // erste verbotene Handlung der laufenden Anweisung
    QByteArray neuerIndex;   // den die laufende Anweisung anlegt
    int schritte = 0;
};

Sandkasten &sandkasten();

int autorisierung(void *, int art, const char *a, const char *b, const char *, const char *)
{
    Sandkasten &s = sandkasten();
    const QByteArray eins(a ? a : "");
    const QByteArray zwei(b ? b : "");
    bool nein = false;
    switch (art) {
    case CREATE_INDEX:
        s.neuerIndex = eins;
        break;
    case REINDEX:
        // CREATE INDEX fuellt den neuen Index und meldet das als REINDEX
        // mit seinem Namen; nur ein anderer Index ist ein REINDEX
        nein = eins.isEmpty() || eins.compare(s.neuerIndex, Qt::CaseInsensitive) != 0;
        break;
    case CREATE_TEMP_INDEX: case CREATE_TEMP_TABLE: case CREATE_TEMP_TRIGGER: case CREATE_TEMP_VIEW:
    case CREATE_TRIGGER: case CREATE_VIEW: case PRAGMA: case TRANSACTION: case ATTACH: case DETACH:
    case ANALYZE: case CREATE_VTABLE: case DROP_VTABLE: case SAVEPOINT:
        nein = true;
        break;
    case FUNCTION: {
        const QByteArray f = zwei.toLower();
        nein = f == "load_extension" || f == "readfile" || f == "writefile" || f == "edit" || f == "fts3_tokenizer";
        break;
    }
    default:
        break;
    }
    if (nein && s.verboten.isEmpty())
        s.verboten =
            QStringLiteral("Handlung %1 (%2, %3)").arg(art).arg(QString::fromUtf8(eins), QString::fromUtf8(zwei));
    return nein ? SQLITE_DENY : SQLITE_OK;
}

// Lange Anweisungen (rekursive Abfragen) brechen nach einer festen Zahl von
// Schritten ab: eine Zeitgrenze des Zufallslaufs waere kein Befund.
int fortschritt(void *)
{
    return ++sandkasten().schritte > 20000 ? 1 : 0;
}

Sandkasten &sandkasten()
{
    static Sandkasten *s = [] {
        auto *k = new Sandkasten;
        k->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz_anweisungen"));
        k->db.setDatabaseName(QStringLiteral(":memory:"));
        if (!k->db.open())
            Fuzz::befund("Datenbank im Speicher nicht geoeffnet");
        const QVariant h = k->db.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            k->handle = *static_cast<void *const *>(h.constData());
        void *bibliothek = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (k->handle && bibliothek) {
            k->setzeAutorisierung = reinterpret_cast<SetzeAutorisierung>(dlsym(bibliothek, "sqlite3_set_authorizer"));
            if (auto grenze = reinterpret_cast<Grenze>(dlsym(bibliothek, "sqlite3_limit")))
                grenze(k->handle, LIMIT_LENGTH, 1000000);
            if (auto f = reinterpret_cast<Fortschritt>(dlsym(bibliothek, "sqlite3_progress_handler")))
                f(k->handle, 100, fortschritt, nullptr);
        }
        if (!k->setzeAutorisierung)
            std::fprintf(stderr, "Hinweis: ohne Autorisierung von SQLite (nur Abstuerze werden gesucht)\n");
        // Aufbau der Feuerstaettendatenbank, Anweisung fuer Anweisung
        QString schema = QString::fromUtf8(Fuzz::liesDatei(QStringLiteral(ZEFROL_DATA_DIR "/db/zefroldb_schema.sql")));
        QStringList zeilen;
        for (const QString &z : schema.split(QLatin1Char('\n')))
            if (!z.trimmed().startsWith(QLatin1String("--")))
                zeilen << z;
        QSqlQuery q(k->db);
        for (const QString &a : zeilen.join(QLatin1Char('\n')).split(QLatin1Char(';')))
            if (!a.trimmed().isEmpty() && !q.exec(a))
                Fuzz::befund("Aufbau der Datenbank im Speicher gescheitert", a);
        return k;
    }();
    return *s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    Sandkasten &s = sandkasten();
    // Gelesen wie im Programm: aus der Datei, Zeile fuer Zeile
    const QString datei = Fuzz::schreibeDatei(QStringLiteral("dbupdate.sql"), Fuzz::bytes(daten, groesse));
    const QStringList anweisungen = FstDatenbank::leseAnweisungen(datei);
    int ausgefuehrt = 0;
    for (const QString &a : anweisungen) {
        QString grund;
        const bool erlaubt = FstDatenbank::anweisungErlaubt(a, &grund);
        if (!erlaubt && grund.isEmpty())
            Fuzz::befund("Anweisung abgelehnt ohne Grund", a);
        if (!erlaubt || !s.setzeAutorisierung || ausgefuehrt++ >= 8)
            continue;
        QSqlQuery q(s.db);
        q.exec(QStringLiteral("SAVEPOINT fuzz"));
        s.verboten.clear();
        s.neuerIndex.clear();
        s.schritte = 0;
        s.setzeAutorisierung(s.handle, autorisierung, nullptr);
        q.exec(a);
        s.setzeAutorisierung(s.handle, nullptr, nullptr);
        q.finish();
        q.exec(QStringLiteral("ROLLBACK TO fuzz"));
        q.exec(QStringLiteral("RELEASE fuzz"));
        if (!s.verboten.isEmpty())
            Fuzz::befund("Anweisung zugelassen, die SQLite als gesperrte Handlung meldet", a, s.verboten);
    }
    return 0;
}
