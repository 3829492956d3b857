#ifndef FSTDATENBANK_H
#define FSTDATENBANK_H

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

#include "datenbank/systemedatenbank.h"

class FeuerraumIndustrie;
class FstHerstellerModel;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class Rauchsauger;
class Waermeerzeuger;

// Zugriff auf die Feuerstaettendatenbanken: "ZefrolDB" (eigene Datenbank
// "zefrolDB3.glo": Hersteller, Geraete, Werte, Kategorien, Feuerraeume) und
// "PalvaskDB" (zugemischte Herstellerdatenbank "zefrol3.glo": Waermedb,
// Rauchsauger, Abgassysteme). Ein Objekt je Prozess; es registriert und
// oeffnet beim ersten instance() beide Verbindungen und spielt anstehende
// Aktualisierungsskripte ein. Alle Teile des Programms erreichen die
// Datenbanken danach ueber die beiden Verbindungsnamen.
//
// "zefrolDB3.glo" liegt im Programmordner (nach der Installation
// schreibgeschuetzt) und wird nur lesend geoeffnet; nur ein
// Aktualisierungsskript schreibt hinein, ueber eine eigene Verbindung. Die
// eigenen Geraete des Anwenders (Hersteller, Geraete, Wertesaetze) stehen in
// "eigeneFeuerstaetten.glo" im Datenbankordner des Benutzers, mit dem Aufbau
// der Auslieferung; angehaengt als "eigene" zeigen gleichnamige Sichten auf
// der Verbindung beide zusammen, so lesen alle Abfragen auf "Hersteller",
// "Geraete" und "Werte" ausgelieferte und eigene Zeilen. Eine neue
// Auslieferung ersetzt nur die Datei im Programmordner.
//
// Werte von aussen (Suchtexte, Namen, Zahlen) gehen immer als gebundene
// Werte in die Anweisungen. Zeilen der Auslieferung (Hand 0, Schluessel
// unterhalb der Benutzerbereiche) schreibt und loescht das Programm nie.
class FstDatenbank
{
    Q_DECLARE_TR_FUNCTIONS(FstDatenbank)
public:
    static const char *const zefrolVerbindung;    // "ZefrolDB"
    static const char *const palvaskVerbindung;   // "PalvaskDB"
    // Eigene Feuerraeume im Datenbankordner des Benutzers (WDBDir), denn
    // der Programmordner ist nach der Installation schreibgeschuetzt
    static const char *const eigeneVerbindung;    // "ZefrolEigeneDB"

    // Schluessel der Benutzerzeilen beginnen hier
    static constexpr int herstellerBasis = 10000;
    static constexpr int geraeteBasis = 50000;
    static constexpr int werteBasis = 100000;
    static constexpr int feuerraumBasis = 10000;

    // Das eine Zugriffsobjekt; der erste Aufruf oeffnet die Datenbanken
    // (Startfehler "Kein QSQLite-Treiber installiert!" ueber Global).
    static FstDatenbank *instance();
    // Verbindungen schliessen und das Objekt verwerfen (Programmende, Tests);
    // der naechste instance()-Aufruf oeffnet neu.
    static void schliessen();
    // Das Zugriffsobjekt, wenn es schon besteht (oeffnet nichts); sonst nullptr.
    static FstDatenbank *vorhanden();

    // Fortschrittsanzeige langer Arbeiten (Skriptlauf, Aktualisierung): die
    // Oberflaeche setzt eine Splash- bzw. Fortschrittsanzeige ein. art 0:
    // Beginn (text, max), 1: Schritt (wert), 2: Ende. Ohne Anzeige nur
    // Global::fortschrittSchritt/-Gesamt und Ereignisverarbeitung.
    using FortschrittAnzeige = void (*)(int art, const QString &text, int wert, int max);
    static void setzeFortschrittAnzeige(FortschrittAnzeige anzeige);

    FstHerstellerModel *herstellerModel();
    QString datenbankStand() const;

    // Heruntergeladene Aktualisierung "dbupdate.sql" im Datenbankordner auf
    // "ZefrolDB" einspielen: eine Transaktion, alles oder nichts. Bei Erfolg
    // wird die Datei geloescht; bei einem Fehler bleibt die Datenbank
    // unveraendert, die Datei bleibt liegen und der Fehler wird gemeldet.
    // false: nichts eingespielt (auch: keine Datei, keine Anweisung).
    bool dbUpdateEinspielen();

    // Eine Anweisungsdatei (Latin-1, eine Anweisung je Zeile) in einer
    // Transaktion auf der Verbindung ausfuehren. Zugelassen sind nur
    // INSERT/UPDATE/DELETE/REPLACE und CREATE TABLE/INDEX, ALTER TABLE, DROP
    // TABLE/INDEX auf den eigenen Tabellen (kein ATTACH, PRAGMA,
    // load_extension, sqlite_-Tabellen). fehler erhaelt die Meldungszeilen.
    bool skriptAusfuehren(const QString &verbindung, const QString &datei, QStringList *fehler = nullptr);
    // Dasselbe fuer eine Liste von Anweisungen (mitNummer: Zeilen mit
    // laufender Nummer melden).
    bool skripteEinspielen(const QString &verbindung, const QStringList &anweisungen,
                           QStringList *fehler, bool mitNummer = false);
    // Fehlerzeilen des letzten misslungenen Skriptlaufs (fuer das Protokollfenster)
    QStringList letzteSkriptFehler() const { return skriptFehler; }

    static QStringList leseAnweisungen(const QString &datei);
    static bool anweisungErlaubt(const QString &anweisung, QString *grund = nullptr);

    // Nachschlagen (zwischengespeichert bis Programmende)
    QMap<int, QString> kategorien();
    double kategorieEta(int id);
    QString dibtGueltigkeit(const QString &nummer);
    QStringList normTypen() const;
    // Kennzeichnung (Spalte KLASSI) eines Abgassystems der Hersteller nach
    // Hersteller und Typ (BEZEICHNUN, ", " BEZEICHNUN2); leer ohne. Alle
    // Kennzeichnungen werden beim ersten Aufruf im Thread der Verbindung
    // gelesen; danach darf jeder Thread fragen (Laeufe auf mehreren Kernen
    // laden sie vorher, systemKennzeichnungenLaden).
    QString systemKennzeichnung(const QString &hersteller, const QString &typ);
    // Dieselbe Kennzeichnung in ihre Teile gelesen (beim Laden einmal je
    // System, die Eignung fragt sie in jeder Rechnung); nullptr ohne System.
    // Gilt, solange dieses Objekt besteht.
    const Kennzeichnung *systemKennzeichnungTeile(const QString &hersteller, const QString &typ);
    // Die Kennzeichnungen sind gelesen: jeder Thread darf fragen.
    bool kennzeichnungenBereit() const { return kennzeichnungenGeladen.load(std::memory_order_acquire); }
    // Jedes Zugriffsobjekt des Prozesses hat seine eigene Nummer (ein neues
    // nach schliessen() kann an derselben Adresse liegen)
    const quint64 nummer;

    // Benutzergeraet speichern (Hersteller, Geraet, ein Wertesatz je Fall),
    // in die eigenen Geraete im Datenbankordner des Benutzers
    bool fstSpeichern(Waermeerzeuger *we, bool eigeneIds);

    // Die Datei der eigenen Geraete (Datenbankordner des Benutzers, WDBDir)
    static QString eigeneGeraeteDatei();
    // Haengt die eigenen Geraete an eine Verbindung auf "zefrolDB3.glo" an
    // (die des Programms oder die eines Lade-Threads) und legt die Sichten
    // "Hersteller", "Geraete" und "Werte" ueber beide an. anlegen: eine
    // fehlende Datei wird angelegt (dann mit den eigenen Zeilen, die aeltere
    // Programmstaende in den Programmordner schrieben); angleichen: fehlende
    // Tabellen, Spalten und Indizes der Auslieferung werden ergaenzt (und die
    // Sichten neu angelegt; ohne angleichen bleibt eine schon angehaengte
    // Datei, wie sie ist). false ohne eigene Geraete; fehler sagt, warum es
    // misslang.
    static bool eigeneGeraeteAnhaengen(const QSqlDatabase &db, bool anlegen, bool angleichen,
                                       QString *fehler = nullptr);
    // Die Tabelle, in die eigene Geraete geschrieben und aus der sie geloescht
    // werden ("eigene.Geraete"; ohne eigene Datei die des Programmordners)
    QString eigeneTabelle(const char *tabelle) const;

    // Eine Meldung zu einem Fehler der Datenbank: was geschah und was zu tun
    // ist, auf Deutsch; dazu die Nummer des Fehlers fuer den Support.
    static QString fehlerText(const QSqlError &fehler, const QString &datei);

    // Herstellerfeuerraeume (Gkostand) und Rauchsauger. Gelesen werden die
    // Zeilen der Auslieferung aus "zefrolDB3.glo" im Programmordner und die
    // eigenen aus "eigeneFeuerraeume.glo" im Datenbankordner des Benutzers;
    // geschrieben wird nur dort.
    QList<FeuerraumIndustrie> feuerraumTypen();
    bool feuerraumTypNeu(FeuerraumIndustrie &fr);
    bool feuerraumTypAendern(FeuerraumIndustrie &fr);
    bool feuerraumTypEntfernen(const FeuerraumIndustrie &fr);
    static QString eigeneFeuerraeumeDatei();
    QList<Rauchsauger> rauchsaugerListe() const;

    // Hilfen fuer die Modelle: Abfrage mit gebundenen Werten auf einer
    // Verbindung; bei Fehlern eine inaktive Abfrage (keine Zeilen).
    static QSqlQuery abfrage(const char *verbindung, const QString &sql, const QVariantList &werte = {});
    // Schreibende Anweisung; ein Fehler wird als Meldung "Fehler" gezeigt.
    static bool schreiben(const char *verbindung, const QString &sql, const QVariantList &werte = {},
                          QVariant *neuerSchluessel = nullptr);
    // Naechster Benutzerschluessel: groesster Schluessel ab basis plus 1, mindestens basis
    static int neuerSchluessel(const QString &tabelle, const QString &spalte, int basis);

private:
    FstDatenbank();
    ~FstDatenbank();
    FstDatenbank(const FstDatenbank &) = delete;
    FstDatenbank &operator=(const FstDatenbank &) = delete;

    // nurLesen: die Datei wird nur lesend geoeffnet (Skripte laufen dann
    // ueber eine eigene, schreibende Verbindung)
    void verbindungOeffnen(const char *name, const QString &datei, const QString &ausloeser,
                           const QStringList &dateien, bool nurLesen);
    bool skripteAuf(QSqlDatabase &db, const QString &name, const QStringList &anweisungen, QStringList &liste,
                    bool mitNummer);
    // Die Datenbank der eigenen Feuerraeume oeffnen (anlegen: mit Ordner
    // und Tabelle, falls sie fehlt); false ohne sie. Ein Fehler beim Anlegen
    // wird gemeldet.
    bool eigeneFeuerraeumeOeffnen(bool anlegen);
    bool eigenenFeuerraumSchreiben(const FeuerraumIndustrie &fr, bool alt);

    QMap<int, QString> kategorieNamen;
    QMap<int, double> kategorieEtas;
    QMap<QString, QString> dibtGueltigkeiten;
    bool dibtGeladen = false;   // auch eine leere Liste wird nur einmal gelesen
    QHash<QString, QString> kennzeichnungen;   // "Hersteller\nTyp" -> KLASSI
    QHash<QString, QHash<QString, Kennzeichnung>> kennzeichnungTeile;   // Hersteller -> Typ -> Teile
    // Alle Kennzeichnungen lesen (im Thread der Verbindung); false in
    // einem anderen Thread, solange sie nicht gelesen sind.
    bool kennzeichnungenLesen();
    std::atomic<bool> kennzeichnungenGeladen{false};
    FstHerstellerModel *hersteller = nullptr;
    QStringList skriptFehler;
    bool eigeneDa = false;   // eigene Geraete an "ZefrolDB" angehaengt
};

#endif // FSTDATENBANK_H
