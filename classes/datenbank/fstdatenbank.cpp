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
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>
#include <QTextStream>

const char *const FstDatenbank::zefrolVerbindung = "ZefrolDB";
const char *const FstDatenbank::palvaskVerbindung = "PalvaskDB";
const char *const FstDatenbank::eigeneVerbindung = "ZefrolEigeneDB";

namespace {

FstDatenbank *dasObjekt = nullptr;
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
{
    if (!QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"))) {
        if (global)
            global->meldeStartFehler(tr("Kein QSQLite-Treiber installiert!\n"));
        return;
    }
    verbindungOeffnen(palvaskVerbindung, QStringLiteral("/zefrol3.glo"), QStringLiteral("/palvask.sql"),
                      {QStringLiteral("/bevor_palvask.sql"), QStringLiteral("/palvask.sql"),
                       QStringLiteral("/after_palvask.sql")});
    verbindungOeffnen(zefrolVerbindung, QStringLiteral("/zefrolDB3.glo"), QStringLiteral("/zefroldb.sql"),
                      {QStringLiteral("/bevor.sql"), QStringLiteral("/zefroldb.sql"), QStringLiteral("/after.sql")});
}

FstDatenbank::~FstDatenbank()
{
    delete hersteller;
}

void FstDatenbank::verbindungOeffnen(const char *name, const QString &datei, const QString &ausloeser,
                                     const QStringList &dateien)
{
    const QString ordner = dbOrdner();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(name));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    db.setDatabaseName(ordner + datei);

    QStringList anweisungen;
    if (QFileInfo::exists(ordner + ausloeser)) {
        for (const QString &d : dateien)
            anweisungen += leseAnweisungen(ordner + d);
    }

    // SQLite legte eine fehlende Datei stillschweigend leer an: vorher pruefen.
    QString fehler;
    if (!QFileInfo(db.databaseName()).isFile())
        fehler = tr("Die Datenbank %1 wurde nicht gefunden.").arg(QDir::toNativeSeparators(db.databaseName()));
    else if (!db.open())
        fehler = db.lastError().text();
    if (!fehler.isEmpty()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(name));
        Meldung::zeige(Meldung::Information, tr("Fehler"), fehler);
        return;
    }
    if (anweisungen.isEmpty())
        return;

    QStringList fehlerZeilen;
    if (skripteEinspielen(QLatin1String(name), anweisungen, &fehlerZeilen)) {
        QFile::remove(ordner + ausloeser);
    } else {
        // Das Skript bleibt fuer den naechsten Start liegen.
        Meldung::zeige(Meldung::Warnung, tr("Datenbank aktualisieren"),
                       tr("Die Aktualisierung der Datenbank %1 ist fehlgeschlagen; die Datenbank "
                          "bleibt unverändert.\n").arg(QLatin1String(name)) + fehlerZeilen.join(QLatin1Char('\n')));
    }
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
    QSqlDatabase db = QSqlDatabase::database(verbindung, false);
    if (!db.isOpen()) {
        liste << tr("Datenbank %1 ist nicht geöffnet").arg(verbindung);
        skriptFehler = liste;
        if (fehler)
            *fehler = liste;
        return false;
    }

    fortschritt(0, tr("Datenbank aktualisieren..."), 0, anweisungen.size());
    bool ok = db.transaction();
    if (!ok)
        liste << db.lastError().text();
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
                grund = q.lastError().text();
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
        liste << db.lastError().text();
    }
    if (!ok)
        db.rollback();
    fortschritt(2, QString(), anweisungen.size(), anweisungen.size());

    skriptFehler = liste;
    if (fehler)
        *fehler = liste;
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
                       tr("Die Aktualisierung ist fehlgeschlagen; die Datenbank bleibt unverändert.\n")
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
        const QString text = db.isOpen() ? q.lastError().text()
                                         : tr("Datenbank %1 ist nicht geöffnet").arg(QLatin1String(verbindung));
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), text);
        return false;
    }
    if (neuerSchluessel)
        *neuerSchluessel = q.lastInsertId();
    return true;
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

QString FstDatenbank::dibtGueltigkeit(const QString &nummer)
{
    if (dibtGueltigkeiten.isEmpty()) {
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
// Benutzergeraet speichern
// ---------------------------------------------------------------------------

bool FstDatenbank::fstSpeichern(Waermeerzeuger *we, bool eigeneIds)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(zefrolVerbindung), false);
    if (!we || !db.isOpen()) {
        Meldung::zeige(Meldung::Warnung, tr("Fehler"),
                       tr("Datenbank %1 ist nicht geöffnet").arg(QLatin1String(zefrolVerbindung)));
        return false;
    }
    // Alles oder nichts: bei einem Fehler bleiben Datenbank und Datensatz
    // wie vorher.
    const Waermeerzeuger vorher = *we;
    auto abbrechen = [&]() {
        db.rollback();
        *we = vorher;
        return false;
    };
    if (!db.transaction()) {
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), db.lastError().text());
        return false;
    }
    const int hand = eigeneIds ? 1 : 0;

    // 1. Hersteller
    if (we->HerstellerId < 1) {
        we->HerstellerId = herstellerModel()->herstellerId(we->Hersteller, Qt::CaseInsensitive);
        if (we->HerstellerId < 1) {
            const int id = neuerSchluessel(QStringLiteral("Hersteller"), QStringLiteral("Id"), herstellerBasis);
            if (!schreiben(zefrolVerbindung,
                           QStringLiteral("INSERT INTO Hersteller(Id, Name, Mirva, Hand, VonWas) VALUES (?,?,1,?,1);"),
                           {id, we->Hersteller, hand}))
                return abbrechen();
            we->HerstellerId = id;
        }
        we->GeraetId = 0;
    }

    // 2. Geraet: eine Zeile der Auslieferung wird nie ueberschrieben; das
    // geaenderte Geraet wird eine neue Benutzerzeile.
    if (!we->Mirva || we->GeraetId < geraeteBasis)
        we->GeraetId = 0;
    if (we->GeraetId < 1) {
        const int id = neuerSchluessel(QStringLiteral("Geraete"), QStringLiteral("MirvaId"), geraeteBasis);
        if (!schreiben(zefrolVerbindung, QStringLiteral("INSERT INTO Geraete(MirvaId, Mirva, Hand) VALUES (?,1,?);"),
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
                   QStringLiteral("UPDATE Geraete SET %1 WHERE MirvaId=? AND MirvaId>=%2;")
                       .arg(zuweisungen.join(QLatin1Char(',')))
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
        if (we->WerteId[c] < werteBasis) {
            const int id = neuerSchluessel(QStringLiteral("Werte"), QStringLiteral("WerteId"), werteBasis);
            if (!schreiben(zefrolVerbindung, QStringLiteral("INSERT INTO Werte(WerteId, Hand) VALUES (?,?);"),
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
                       QStringLiteral("UPDATE Werte SET %1 WHERE WerteId=? AND WerteId>=%2;")
                           .arg(s.join(QLatin1Char(',')))
                           .arg(werteBasis),
                       v))
            return abbrechen();
    }
    if (!db.commit()) {
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), db.lastError().text());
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
    QString ordner = global ? global->WDBDir : QString();
    if (ordner.isEmpty())
        ordner = dbOrdner();
    return ordner + QStringLiteral("/eigeneFeuerraeume.glo");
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
        fehler = tr("Der Ordner %1 kann nicht angelegt werden.")
                     .arg(QDir::toNativeSeparators(QFileInfo(datei).absolutePath()));
    if (fehler.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        db.setDatabaseName(datei);
        if (!db.open()) {
            fehler = db.lastError().text();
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
                fehler = q.lastError().text();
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
