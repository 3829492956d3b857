#include "abgasrechnung/schnellauswahl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

#include "abgasrechnung/rechenkopie.h"
#include "abgasrechnung/systemeignung.h"
#include "aufbau/normbaustoff.h"
#include "ausdruck/ausdruck.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "datenbank/fstdatenbank.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "kern/schluessel.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "kern/vorlage.h"

namespace {

// Uebersetzungen unter dem Kontext der Seite der Schnellauswahl
struct SATexte
{
    Q_DECLARE_TR_FUNCTIONS(mainWidget)
};

// Abfrage auf "ZefrolDB"; ohne Verbindung oder bei einem Fehler eine
// inaktive Abfrage (keine Zeilen, keine Meldung).
QSqlQuery saAbfrage(const QString &sql)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(FstDatenbank::zefrolVerbindung));
    QSqlQuery q(db);
    if (!db.isOpen())
        return q;
    q.setForwardOnly(true);
    q.exec(sql);
    return q;
}

// Wie lange die Rueckmeldung hoechstens auf sich warten laesst
constexpr std::chrono::milliseconds saMeldeAbstand(20);

} // namespace

namespace Schnellauswahl {

// --- Neue Schnellauswahl -------------------------------------------------

QList<int> schornsteinBauarten()
{
    QList<int> liste;
    const QList<Bauart> bauarten = BauartKatalog::instanz()->liste(1);
    for (const Bauart &b : bauarten)
        if (b.Index == -1 || (b.Index >= 0 && b.Index != 90))
            liste.append(b.Index);
    return liste;
}

bool schornsteinBauartSetzen(Projekt &p, int bauart)
{
    const Bauart b = BauartKatalog::instanz()->bauart(bauart);
    if (b.Index < 0 || b.Rauhigkeit < 0 || p.schAbschnitte.isEmpty())
        return false;
    SchAbschnitt &s = p.schAbschnitte[0];
    s.Bauart = bauart;
    s.istSystem = false;
    s.WdW = b.WDW;
    s.MantelDicke = b.Wangendicke;
    s.Rauhigkeit = b.Rauhigkeit;
    return true;
}

void vorgabenSetzen(Projekt &p)
{
    p.zuruecksetzen();
    const BauartKatalog *katalog = BauartKatalog::instanz();
    // Verbindungsstueck aus Stahl: die Bauart "Stahl", sonst die erste des
    // Verbindungsstuecks, deren Name mit "Stahl" beginnt (Stahlrohr).
    Bauart stahl = katalog->bauart(QStringLiteral("Stahl"));
    if (stahl.Index < 0) {
        const QList<Bauart> vs = katalog->liste(0);
        for (const Bauart &b : vs)
            if (b.Index >= 0 && b.Bezeichnung.startsWith(QLatin1String("Stahl"))) {
                stahl = b;
                break;
            }
    }
    VSAbschnitt &v = p.vsAbschnitte[0];
    if (stahl.Index >= 0) {
        v.Bauart = stahl.Index;
        v.WdW = stahl.WDW;
        v.MantelDicke = stahl.Wangendicke;
        v.Rauhigkeit = stahl.Rauhigkeit;
    }
    v.Laenge = 1.0;
    v.Hoehe = 0.5;
    // Zwei Boegen 90 Grad (Eintrag 115 des Widerstandskatalogs)
    const Widerstand bogen = WiderstandKatalog::instanz()->widerstand(115);
    v.einzelWiderstaende.append(bogen);
    v.einzelWiderstaende.append(bogen);

    SchAbschnitt &s = p.schAbschnitte[0];
    s.Seite1 = 0.18;
    s.Laenge = 5.0;
    s.Hoehe = 5.0;
    // Bauart wie die Auswahl der Seite sie zeigt: die eigene, wenn die
    // Auswahl sie hat, sonst die erste waehlbare
    const QList<int> bauarten = schornsteinBauarten();
    if (!bauarten.contains(s.Bauart) || s.Bauart < 0) {
        for (int b : bauarten)
            if (b >= 0) {
                schornsteinBauartSetzen(p, b);
                break;
            }
    } else {
        schornsteinBauartSetzen(p, s.Bauart);
    }
}

// --- Suche ---------------------------------------------------------------

QString basisBedingung()
{
    return QStringLiteral("(dbgesch>0 OR dboffen>0 OR dbteillast>0 OR keinkz>0)");
}

QString filterKlausel(int kategorieId, int brennstoff, int von, int bis)
{
    // Nur ganze Zahlen kommen in die Anweisung.
    QString k = basisBedingung();
    if (kategorieId > 0)
        k += QStringLiteral(" AND Opt_Kat=%1").arg(kategorieId);
    if (brennstoff >= 0)
        k += QStringLiteral(" AND Brst=%1").arg(brennstoff);
    if (von > 0)
        k += QStringLiteral(" AND QN>=%1").arg(von);
    if (bis > 0)
        k += QStringLiteral(" AND QN<=%1").arg(bis);
    return k;
}

QList<Kategorie> kategorien()
{
    QList<Kategorie> liste;
    QSqlQuery q = saAbfrage(QStringLiteral("SELECT ID, Bezeichnung FROM Kategorie WHERE ID in (SELECT DISTINCT "
                                           "Opt_Kat FROM Werte WHERE %1 )")
                                .arg(QStringLiteral("dbgesch>0 OR dboffen>0 OR dbteillast>0 OR keinkz>0")));
    while (q.isActive() && q.next())
        liste.append(Kategorie{q.value(0).toInt(), q.value(1).toString()});
    return liste;
}

QList<BaumHersteller> baum(const QString &klausel, bool mitTypen)
{
    // Die Hersteller, die einen Typ mit einem Wertesatz der Bedingung haben
    // (die Bedingung wird einmal ueber alle Wertesaetze gesucht)
    QList<BaumHersteller> liste;
    QSqlQuery h = saAbfrage(QStringLiteral("SELECT id, name FROM hersteller WHERE id IN (SELECT hrstid FROM geraete "
                                           "WHERE mirvaid IN (SELECT DISTINCT geraet FROM werte WHERE %1)) "
                                           "order by name")
                                .arg(klausel));
    QSet<int> schon;
    while (h.isActive() && h.next()) {
        const int id = h.value(0).toInt();
        if (h.isNull(0) || schon.contains(id))
            continue;
        schon.insert(id);
        liste.append(BaumHersteller{id, h.value(1).toString(), {}});
    }
    if (mitTypen)
        for (BaumHersteller &b : liste)
            b.typen = baumTypen(klausel, b.id);
    return liste;
}

QList<BaumTyp> baumTypen(const QString &klausel, int hersteller)
{
    QList<BaumTyp> typen;
    QHash<int, int> typZeile;
    QSqlQuery t = saAbfrage(QStringLiteral("SELECT mirvaid, Typ, Variante FROM geraete WHERE hrstid=%1 AND mirvaid IN "
                                           "(SELECT DISTINCT geraet FROM werte WHERE %2) order by Typ")
                                .arg(hersteller)
                                .arg(klausel));
    while (t.isActive() && t.next()) {
        const int id = t.value(0).toInt();
        typZeile.insert(id, typen.size());
        typen.append(BaumTyp{id, t.value(1).toString() + QLatin1Char(' ') + t.value(2).toString(), {}});
    }
    if (typen.isEmpty())
        return typen;
    QSqlQuery w = saAbfrage(QStringLiteral("SELECT geraet, Bemerkung FROM werte WHERE (%1) AND geraet IN (SELECT "
                                           "mirvaid FROM geraete WHERE hrstid=%2) order by geraet, Bemerkung")
                                .arg(klausel)
                                .arg(hersteller));
    while (w.isActive() && w.next()) {
        const auto z = typZeile.constFind(w.value(0).toInt());
        if (z != typZeile.cend())
            typen[z.value()].wertesaetze.append(w.value(1).toString());
    }
    return typen;
}

namespace {

// Eine eigene Verbindung zur Feuerstaettendatenbank fuer den laufenden
// Thread (eine Verbindung gehoert dem Thread, der sie geoeffnet hat); sie
// wird mit dem Objekt geschlossen und entfernt.
struct EigeneVerbindung
{
    QString name;
    bool offen = false;
    explicit EigeneVerbindung(const QString &n) : name(n)
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(QLatin1String(FstDatenbank::zefrolVerbindung), name);
        offen = db.open();
    }
    ~EigeneVerbindung()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

// Die eigenen Feuerstaetten (nach Hersteller und Typ geordnet) an ihren
// Platz in der Liste der Auslieferung: die Folge ist die einer Abfrage ueber
// beide (Hersteller, dann Typ, Variante und Geraet). Die Raenge kommen aus
// zwei kleinen Abfragen ueber die Verbindung mit den eigenen Geraeten: die
// Hersteller und die Geraete der Hersteller, unter denen eigene stehen.
void eigeneEinordnen(QList<Waermeerzeuger> &liste, const QList<Waermeerzeuger> &eigene, const QString &verbindung)
{
    if (eigene.isEmpty())
        return;
    const QSqlDatabase db = QSqlDatabase::database(verbindung, false);
    QHash<int, int> herstellerRang, geraetRang;
    {
        QSqlQuery h(db);
        h.setForwardOnly(true);
        if (h.exec(QStringLiteral("SELECT Id FROM Hersteller ORDER BY Name COLLATE NOCASE, Id;")))
            while (h.next())
                herstellerRang.insert(h.value(0).toInt(), herstellerRang.size());
    }
    QSet<int> hersteller;
    for (const Waermeerzeuger &w : eigene)
        hersteller.insert(w.HerstellerId);
    {
        QStringList platz;
        QSqlQuery g(db);
        g.setForwardOnly(true);
        for (int i = 0; i < hersteller.size(); ++i)
            platz << QStringLiteral("?");
        g.prepare(QStringLiteral("SELECT MirvaId FROM Geraete WHERE HrstId IN (%1) ORDER BY HrstId, Typ, Variante, "
                                 "MirvaId;").arg(platz.join(QLatin1Char(','))));
        for (int id : qAsConst(hersteller))
            g.addBindValue(id);
        if (g.exec())
            while (g.next())
                geraetRang.insert(g.value(0).toInt(), geraetRang.size());
    }
    auto vorher = [&](const Waermeerzeuger &a, const Waermeerzeuger &b) {
        const int ha = herstellerRang.value(a.HerstellerId, -1), hb = herstellerRang.value(b.HerstellerId, -1);
        if (ha != hb)
            return ha < hb;
        return geraetRang.value(a.GeraetId, -1) < geraetRang.value(b.GeraetId, -1);
    };
    // Beide Listen sind geordnet: jede eigene kommt vor den ersten Datensatz,
    // der nach ihr steht (die Datensaetze eines Geraets bleiben beisammen).
    int i = 0;
    for (const Waermeerzeuger &w : eigene) {
        while (i < liste.size() && !vorher(w, liste.at(i)))
            ++i;
        liste.insert(i++, w);
    }
}

} // namespace

QList<Waermeerzeuger> alleLaden(bool eigeneVerbindung, std::shared_future<void> spaeter)
{
    // Die Hersteller werden in ihrer Folge in Stuecke mit etwa gleich vielen
    // Geraeten geteilt, einige je Thread; die Threads (dieser und
    // weitere, jeder ueber eine eigene Verbindung: SQLite liest nebeneinander)
    // holen sich das naechste Stueck, bis alle geladen sind, so wird keiner
    // lange vor den anderen fertig. Hintereinander gehaengt ergeben die
    // Stuecke dieselbe Liste in derselben Folge wie eine Abfrage ueber alle.
    static std::atomic<int> laufnummer{0};
    const int nummer = laufnummer.fetch_add(1);
    auto verbindungsName = [nummer](size_t k) {
        return QStringLiteral("Schnellauswahl-Laden-%1-%2").arg(nummer).arg(k);
    };
    // Was das Laden nachschlaegt, liest der Thread der Datenbank vorher
    // (FstDatenbank::dibtGueltigkeit); die Threads lesen es dann nur.
    if (!eigeneVerbindung)
        FstDatenbank::instance()->dibtGueltigkeit(QString());

    // Die weiteren Threads oeffnen ihre Verbindung, waehrend hier die
    // Stuecke geplant werden; dann holen sie sich Stuecke (der letzte mit
    // spaeter erst, wenn es erfuellt ist).
    const int kerne = std::min(verfuegbareKerne(), 4);
    std::vector<QVector<int>> stuecke;
    std::vector<QList<Waermeerzeuger>> ergebnisse;
    std::vector<char> geladen;
    std::atomic<size_t> naechstes{0};
    std::mutex planSperre;
    std::condition_variable planFertig;
    bool geplant = false;
    // Mit eigenen Feuerstaetten (eine zweite, kleine Datenbank im
    // Datenbankordner des Benutzers) lesen die Stuecke nur die Auslieferung,
    // wie ohne sie; die eigenen kommen danach an ihren Platz.
    const bool mitEigenen = QFileInfo(FstDatenbank::eigeneGeraeteDatei()).isFile();
    const QString auslieferung = mitEigenen ? QStringLiteral("main") : QString();
    auto arbeiten = [&](const QString &name) {
        for (size_t k = naechstes.fetch_add(1); k < stuecke.size(); k = naechstes.fetch_add(1)) {
            ergebnisse[k] = Waermeerzeuger::alleAusDatenbank(name, stuecke[k], auslieferung);
            geladen[k] = 1;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < kerne; ++t) {
        threads.emplace_back([&, t] {
            const EigeneVerbindung v(verbindungsName(size_t(t)));
            {
                std::unique_lock<std::mutex> sperre(planSperre);
                planFertig.wait(sperre, [&geplant] { return geplant; });
            }
            if (t == kerne - 1 && spaeter.valid())
                spaeter.wait();
            if (v.offen)
                arbeiten(v.name);
        });
    }
    auto planen = [&](std::vector<QVector<int>> plan) {
        {
            const std::lock_guard<std::mutex> sperre(planSperre);
            stuecke = std::move(plan);
            ergebnisse.resize(stuecke.size());
            geladen.assign(stuecke.size(), 0);
            geplant = true;
        }
        planFertig.notify_all();
    };
    // Ausserhalb des Threads der Datenbank auch hier eine eigene Verbindung
    std::unique_ptr<EigeneVerbindung> hier;
    if (eigeneVerbindung) {
        hier = std::make_unique<EigeneVerbindung>(verbindungsName(0));
        if (!hier->offen) {
            planen({});
            for (std::thread &t : threads)
                t.join();
            return {};
        }
    }
    const QString verbindung = hier ? hier->name : QString();

    const QVector<QPair<int, int>> folge =
        kerne > 1 ? Waermeerzeuger::herstellerFolge(verbindung) : QVector<QPair<int, int>>();
    int gesamt = 0;
    for (const auto &h : folge)
        gesamt += h.second;
    // Unter etwa 1000 Geraeten lohnen Threads nicht: ein Stueck mit allen.
    const int teile = std::min(kerne, std::max(1, gesamt / 1000));
    std::vector<QVector<int>> plan(1);
    if (teile >= 2 && folge.size() >= 2) {
        const int anzahl = std::min(int(folge.size()), 8 * teile);
        int summe = 0;
        for (const auto &h : folge) {
            if (int(plan.size()) < anzahl && summe >= gesamt * int(plan.size()) / anzahl && !plan.back().isEmpty())
                plan.emplace_back();
            plan.back().append(h.first);
            summe += h.second;
        }
    }
    planen(std::move(plan));
    arbeiten(verbindung);
    for (std::thread &t : threads)
        t.join();

    // Stuecke, die kein Thread laden konnte (ohne eigene Verbindung), ueber
    // die Verbindung dieses Threads; das erste wird die Liste (ohne Kopie).
    QList<Waermeerzeuger> liste;
    for (size_t k = 0; k < stuecke.size(); ++k) {
        if (!geladen[k])
            ergebnisse[k] = Waermeerzeuger::alleAusDatenbank(verbindung, stuecke[k], auslieferung);
        if (k == 0)
            liste = std::move(ergebnisse[0]);
        else
            liste += ergebnisse[k];
    }
    if (mitEigenen) {
        const QString name = verbindung.isEmpty() ? QLatin1String(FstDatenbank::zefrolVerbindung) : verbindung;
        if (FstDatenbank::eigeneGeraeteAnhaengen(QSqlDatabase::database(name, false), false, false))
            eigeneEinordnen(liste, Waermeerzeuger::alleAusDatenbank(name, {}, QStringLiteral("eigene")), name);
    }
    return liste;
}

bool passt(const Waermeerzeuger &we, const Kriterien &k)
{
    if (k.bevorzugt) {
        if (!k.bevorzugteListe.contains(we.Hersteller + QLatin1Char('#') + we.Typ))
            return false;
    } else if (!k.hersteller.isEmpty() && k.hersteller != we.Hersteller) {
        return false;
    }
    if (k.kategorieId > 0 && k.kategorieId != we.OptKat)
        return false;
    if (k.von > 0 && we.QN[0] < k.von)
        return false;
    if (k.bis > 0 && we.QN[0] > k.bis)
        return false;
    return k.brennstoff < 0 || k.brennstoff == we.Brst;
}

QList<Waermeerzeuger> filtern(const QList<Waermeerzeuger> &alle, const Kriterien &k)
{
    // Passen alle (keine Kriterien), ist es die Liste selbst: nichts wird kopiert.
    int erster = 0;
    while (erster < alle.size() && passt(alle.at(erster), k))
        ++erster;
    if (erster == alle.size())
        return alle;
    QList<Waermeerzeuger> liste;
    liste.reserve(erster);
    for (int i = 0; i < erster; ++i)
        liste.append(alle.at(i));
    for (int i = erster + 1; i < alle.size(); ++i)
        if (passt(alle.at(i), k))
            liste.append(alle.at(i));
    return liste;
}

// --- Bevorzugte Liste ---------------------------------------------------------

QStringList bevorzugteLesen(const QString &pfad)
{
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    QStringList liste;
    if (!ok)
        return liste;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString z : zeilen) {
        // Ein "\r" am Ende wuerde mit dem Zeilenende der naechsten Speicherung
        // ein CRLF und fiele beim Lesen weg: der Eintrag aenderte sich.
        while (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
        if (!z.isEmpty())
            liste.append(z);
    }
    liste.sort(Qt::CaseSensitive);
    return liste;
}

bool bevorzugteSchreiben(const QString &pfad, const QStringList &liste, QString *fehler)
{
    QString text;
    for (const QString &z : liste)
        text += z + QLatin1Char('\n');
    return schreibeTextDatei(pfad, text, fehler);
}

// --- Lauf ----------------------------------------------------------------

QString eingabeFehler(const Projekt &vorlage, const Waermeerzeuger &probe)
{
    return eingabeFehler(vorlage, QList<Waermeerzeuger>{probe}, QVector<int>());
}

QString eingabeFehler(const Projekt &vorlage, const QList<Waermeerzeuger> &kandidaten, const QVector<int> &indizes)
{
    Projekt ausgang = vorlage;
    ausgang.typ = Projekt::TypDatenbank;
    Rechenkopie kopie(ausgang);
    Meldung::Stille stille;
    const QString feuerstaette = QStringLiteral("Feuerstätte#");
    QString erster;
    // true, wenn die Anlage mit dieser Probe rechnet (Fehler nur in den
    // Werten der Feuerstaette zaehlen nicht)
    auto rechnetMit = [&](const Waermeerzeuger &probe) {
        kopie.zuruecksetzen();
        kopie.projekt().waermeerzeuger = probe;
        kopie.berechnen(0);
        for (const QString &eintrag : qAsConst(kopie.projekt().fehlerListe)) {
            if (eintrag.startsWith(feuerstaette))
                continue;
            if (erster.isEmpty()) {
                const int umbruch = eintrag.indexOf(QLatin1Char('\n'));
                const QString text = umbruch < 0 ? QString() : eintrag.mid(umbruch + 1).trimmed();
                erster = text.isEmpty() ? SATexte::tr("Unbekannt") : text;
            }
            return false;
        }
        return true;
    };
    if (indizes.isEmpty()) {
        for (const Waermeerzeuger &we : kandidaten)
            if (rechnetMit(we))
                return QString();
    } else {
        for (int i : indizes)
            if (i >= 0 && i < kandidaten.size() && rechnetMit(kandidaten.at(i)))
                return QString();
    }
    return erster;
}

int verfuegbareKerne()
{
#ifdef Q_OS_LINUX
    cpu_set_t satz;
    CPU_ZERO(&satz);
    if (sched_getaffinity(0, sizeof(satz), &satz) == 0) {
        const int n = CPU_COUNT(&satz);
        if (n > 0)
            return n;
    }
#endif
    return std::max(1, QThread::idealThreadCount());
}

LaufErgebnis rechnen(const Projekt &vorlage, const QList<Waermeerzeuger> &kandidaten, const QVector<int> &indizes,
                     const Rueckmeldung &rueckmeldung, int arbeiter)
{
    LaufErgebnis erg;
    // Eine eigene (flache) Kopie der Liste fuer die Threads: sie lesen sie
    // nur; aendert der aufrufende Thread, der waehrend des Laufs Ereignisse
    // bearbeitet, seine Liste, so bekommt er dabei eine neue, und diese bleibt.
    const QList<Waermeerzeuger> liste = kandidaten;
    std::vector<int> nummern;
    nummern.reserve(indizes.size());
    for (int i : indizes)
        if (i >= 0 && i < liste.size())
            nummern.push_back(i);
    const int n = static_cast<int>(nummern.size());
    if (n == 0) {
        if (rueckmeldung)
            rueckmeldung({}, 0, 0);
        return erg;
    }

    if (arbeiter <= 0)
        arbeiter = verfuegbareKerne();
    arbeiter = std::max(1, std::min(arbeiter, n));
    // Was die Rechnung nachschlaegt, einmal hier laden, bevor Threads lesen:
    // die Kataloge und die Kategorien der Datenbank (Art und Wirkungsgrad der
    // Feuerstaette; die Verbindung gehoert diesem Thread).
    BaustoffKatalog::instanz();
    FstDatenbank::instance()->kategorien();
    FstDatenbank::instance()->kategorieEta(0);
    Systemeignung::vorbereiten(vorlage);
    Projekt ausgang = vorlage;
    ausgang.typ = Projekt::TypDatenbank;
    std::vector<std::unique_ptr<Rechenkopie>> kopien;
    for (int a = 0; a < arbeiter; ++a)
        kopien.push_back(std::make_unique<Rechenkopie>(ausgang));

    std::vector<FstOptimierung::Pruefung> pruefungen(n);
    std::unique_ptr<std::atomic<bool>[]> fertig(new std::atomic<bool>[n]);
    for (int k = 0; k < n; ++k)
        fertig[k].store(false);
    std::atomic<int> naechster{0};
    std::atomic<int> anzahlFertig{0};
    std::atomic<bool> halt{false};

    auto arbeit = [&](Rechenkopie &kopie) {
        Meldung::Stille stille;
        for (;;) {
            const int k = naechster.fetch_add(1);
            if (k >= n || halt.load())
                return;
            pruefungen[k] = FstOptimierung::pruefen(kopie, liste.at(nummern[k]));
            fertig[k].store(true, std::memory_order_release);
            anzahlFertig.fetch_add(1);
        }
    };
    std::vector<std::thread> threads;
    for (int a = 0; a < arbeiter; ++a)
        threads.emplace_back(arbeit, std::ref(*kopien[a]));

    // Der aufrufende Thread sammelt die Ergebnisse in Kandidatenfolge, sobald
    // sie lueckenlos vorliegen, und gibt sie alle 20 ms und am Ende weiter
    // (so wirkt ein Anhalten der Oberflaeche rasch, und die Oberflaeche
    // zeichnet nicht nach jeder Handvoll Zeilen neu).
    int geliefert = 0;
    auto letzteMeldung = std::chrono::steady_clock::now();
    QVector<Ergebnis> neu;
    for (;;) {
        while (geliefert < n && fertig[geliefert].load(std::memory_order_acquire)) {
            neu.append(Ergebnis{nummern[geliefert], pruefungen[geliefert]});
            ++geliefert;
        }
        const auto jetzt = std::chrono::steady_clock::now();
        if (geliefert == n || jetzt - letzteMeldung >= saMeldeAbstand) {
            letzteMeldung = jetzt;
            erg.geliefert += neu.size();
            const bool weiter = !rueckmeldung || rueckmeldung(neu, anzahlFertig.load(), n);
            neu.clear();
            if (!weiter) {
                erg.angehalten = geliefert < n;
                halt = true;
                erg.fertigBeimHalt = anzahlFertig.load();
                break;
            }
        }
        if (geliefert == n)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    halt = true;
    for (std::thread &t : threads)
        t.join();
    erg.gerechnet = anzahlFertig.load();
    return erg;
}

QString satzSchluessel(const Waermeerzeuger &we)
{
    return QStringLiteral("%1|%2|%3|%4").arg(we.WerteId[0]).arg(we.WerteId[1]).arg(we.WerteId[2]).arg(we.Brst);
}

QStringList typEintraege(const QList<Waermeerzeuger> &liste, bool mitHersteller)
{
    QStringList namen;
    namen.reserve(liste.size());
    QHash<QString, int> wieOft;
    for (const Waermeerzeuger &we : liste) {
        namen.append(mitHersteller ? we.Hersteller + QStringLiteral(", ") + we.Typ : we.Typ);
        ++wieOft[namen.last()];
    }
    // Gleiche Namen: Brennstoff und Leistung dazu; ist auch das gleich, die
    // Bemerkung des Wertesatzes
    QStringList eintraege = namen;
    QHash<QString, int> mitZusatz;
    for (int i = 0; i < liste.size(); ++i) {
        if (wieOft.value(namen.at(i)) < 2)
            continue;
        const Waermeerzeuger &we = liste.at(i);
        eintraege[i] = namen.at(i) + QStringLiteral(" \u2013 ") + brennstoffText(we.Brst) + QStringLiteral(", ")
                       + leistungText(we) + QStringLiteral(" kW");
        ++mitZusatz[eintraege.at(i)];
    }
    for (int i = 0; i < liste.size(); ++i) {
        const QString bemerkung = liste.at(i).Bemerkung.simplified();
        if (mitZusatz.value(eintraege.at(i)) > 1 && !bemerkung.isEmpty())
            eintraege[i] += QStringLiteral(", ") + bemerkung;
    }
    return eintraege;
}

QString leistungText(const Waermeerzeuger &we)
{
    return FstOptimierung::leistungText(we);
}

QString urteilText(int bewertung)
{
    switch (bewertung) {
    case FstOptimierung::Erfuellt: return SATexte::tr("erfüllt");
    case FstOptimierung::EinFallErfuellt: return SATexte::tr("in einem Betriebsfall erfüllt");
    case FstOptimierung::NichtBerechnet: return SATexte::tr("nicht berechnet");
    default: return SATexte::tr("NICHT erfüllt");
    }
}

QString brennstoffText(int brst)
{
    return FstOptimierung::brennstoffKurz(brst);
}

// --- Datei ---------------------------------------------------------------

QString suchblockText(const Suchblock &b)
{
    QString s = QStringLiteral("<Suchkriterien>\n");
    s += QStringLiteral("SKKat=%1\n").arg(b.kategorie);
    s += QStringLiteral("SKHer=%1\n").arg(b.hersteller);
    // Der Herstellertext auf einer Zeile und mit maskierten spitzen Klammern:
    // ein "</Projekt>" darin verlaengerte beim Lesen sonst den Projektkopf
    // bis hierher.
    s += QStringLiteral("SKHerT=%1\n").arg(Schluessel::textZeile(b.herstellerText));
    s += QStringLiteral("SKBrenn=%1\n").arg(b.brennstoff);
    s += QStringLiteral("SKVon=%1\n").arg(b.von);
    s += QStringLiteral("SKBis=%1\n").arg(b.bis);
    s += QStringLiteral("SKENCheck=%1\n").arg(b.nurErfuellte ? 1 : 0);
    s += QStringLiteral("</Suchkriterien>\n");
    return s;
}

bool dateiPruefen(const QString &text, Suchblock *block, QString *meldung)
{
    auto fehler = [meldung](const QString &m) {
        if (meldung)
            *meldung = m;
        return false;
    };
    const QString ersteZeile = text.left(text.indexOf(QLatin1Char('\n'))).left(18).trimmed();
    if (!ersteZeile.startsWith(QLatin1String("<Projekt>")))
        return fehler(SATexte::tr("Datei %1 hat ein falsches Format!"));
    if (text.contains(QChar(0)))
        return fehler(SATexte::tr("Datei %1 ist beschädigt: sie enthält Binärdaten."));

    const QString auf = QStringLiteral("<Suchkriterien>");
    const QString zu = QStringLiteral("</Suchkriterien>");
    const int a = text.indexOf(auf, 0, Qt::CaseInsensitive);
    if (a < 0)
        return fehler(SATexte::tr("Datei %1 ist keine Schnellauswahl: der Block der Suchkriterien fehlt."));
    if (text.indexOf(zu, a + auf.size(), Qt::CaseInsensitive) < 0)
        return fehler(SATexte::tr("Datei %1 ist beschädigt: der Block der Suchkriterien ist nicht vollständig."));

    const QMap<QString, QString> werte = getBereichMap(text, auf, zu);

    // Ganze Zahl in [min, max]; ein fehlender Schluessel gilt als 0 (Dateien
    // aelterer Fassungen), ein unbrauchbarer Wert macht die Datei beschaedigt.
    QString falsch;
    auto zahl = [&werte, &falsch](const char *s, int min, int max) {
        if (!werte.contains(QLatin1String(s)))
            return 0;
        bool ok = false;
        const int z = werte.value(QLatin1String(s)).trimmed().toInt(&ok);
        if (!ok || z < min || z > max) {
            if (falsch.isEmpty())
                falsch = QLatin1String(s);
            return 0;
        }
        return z;
    };
    Suchblock b;
    b.kategorie = zahl("SKKat", 0, 100000);
    b.hersteller = zahl("SKHer", 0, 1000000);
    b.herstellerText = Schluessel::demaskiert(werte.value(QStringLiteral("SKHerT")));
    b.brennstoff = zahl("SKBrenn", -1, anzahlBrennstoffe() - 1);
    b.von = zahl("SKVon", 0, 2000);
    b.bis = zahl("SKBis", 0, 5000);
    b.nurErfuellte = zahl("SKENCheck", -2147483647 - 1, 2147483647) != 0;
    if (!falsch.isEmpty())
        return fehler(SATexte::tr("Datei %1 ist beschädigt: der Wert von „%2“ ist unbrauchbar.")
                          .arg(QStringLiteral("%1"), falsch));
    if (block)
        *block = b;
    return true;
}

// --- Ausdruck ------------------------------------------------------------

QString nennleistungText(int von, int bis, const QString &vonText, const QString &bisText)
{
    if (von < 1 && bis < 1)
        return SATexte::tr("keine Einschränkungen");
    return vonText + SATexte::tr(" bis ") + bisText;
}

bool temperaturMuendung(const Projekt &vorlage, const QList<Waermeerzeuger> &proben, double *tuo)
{
    Projekt ausgang = vorlage;
    ausgang.typ = Projekt::TypDatenbank;
    Rechenkopie kopie(ausgang);
    for (int i = 0; i < proben.size() && i < 5; ++i) {
        kopie.zuruecksetzen();
        kopie.projekt().waermeerzeuger = proben.at(i);
        {
            Meldung::Stille stille;
            kopie.berechnen(0);
        }
        // Die Temperatur an der Muendung gilt aus einem ganzen Lauf ohne Fehler
        if (kopie.projekt().fehlerListe.isEmpty()) {
            *tuo = double(kopie.projekt().schornstein.tuo);
            return true;
        }
    }
    return false;
}

QString druckSeite(const Projekt &p, const QString &vorlage, const DruckKriterien &k,
                   const QList<DruckZeile> &zeilen)
{
    // Der Zeilenblock reicht von der ersten bis zur letzten Marke; er wird
    // zuerst herausgenommen, damit kein Wert des Kopfes ihn verschiebt.
    const QString marke = QStringLiteral("%TabRow%");
    const int a = vorlage.indexOf(marke);
    const int e = vorlage.lastIndexOf(marke);
    const bool mitZeilen = a >= 0 && e > a;
    QString vor = mitZeilen ? vorlage.left(a) : vorlage;
    QString nach = mitZeilen ? vorlage.mid(e + marke.size()) : QString();
    QString muster = mitZeilen ? vorlage.mid(a, e + marke.size() - a) : QString();
    muster.remove(marke);

    auto rahmen = [&p, &k](QString &t) {
        Ausdruck::ersetzeKopfPlatzhalter(p, t);
        Ausdruck::ersetzeGrundlagePlatzhalter(p, t);
        p.umgebung.ersetzePlatzhalterLang(t);
        Vorlage::bedingung(t, QStringLiteral("%SKTuoPruefen%"), k.mitTuo, Vorlage::Paarweise);
        Vorlage::wertSetzen(t, QStringLiteral("%SKTuo%"), zahlTextKomma(k.tuo, 2, 0));
        // Die Seite beschreibt den Schornstein: sein erster Abschnitt
        if (!p.schAbschnitte.isEmpty())
            p.schAbschnitte.at(0).ersetzeEingabePlatzhalter(t);
        // Die Betriebsweise, wie das Fenster sie waehlt
        Vorlage::wertSetzen(t, QStringLiteral("%KzBetrieb%"), FstOptimierung::betriebsweise(p));
        p.schornstein.ersetzePlatzhalter(t);
        Vorlage::wertSetzen(t, QStringLiteral("%SKKat%"), Vorlage::htmlText(k.kategorie));
        Vorlage::wertSetzen(t, QStringLiteral("%SKHersteller%"), Vorlage::htmlText(k.hersteller));
        Vorlage::wertSetzen(t, QStringLiteral("%SKBrenn%"), Vorlage::htmlText(k.brennstoff));
        Vorlage::wertSetzen(t, QStringLiteral("%SKNenn%"), Vorlage::htmlText(k.nennleistung));
        Ausdruck::strukturMarkenEntfernen(t);
    };
    rahmen(vor);
    rahmen(nach);

    QString block;
    for (int r = 0; r < zeilen.size(); ++r) {
        const DruckZeile &z = zeilen.at(r);
        QString s = muster;
        Vorlage::wertSetzen(s, QStringLiteral("%Nr%"), QString::number(r + 1));
        Vorlage::wertSetzen(s, QStringLiteral("%Hersteller%"), Vorlage::htmlText(z.hersteller));
        Vorlage::wertSetzen(s, QStringLiteral("%Typ%"), Vorlage::htmlText(z.typ));
        Vorlage::wertSetzen(s, QStringLiteral("%QN%"), Vorlage::htmlText(z.qn));
        Vorlage::wertSetzen(s, QStringLiteral("%Brennstoff%"), Vorlage::htmlText(z.brennstoff));
        Vorlage::wertSetzen(s, QStringLiteral("%PzPze%"), Vorlage::htmlText(z.pz, true));
        Vorlage::wertSetzen(s, QStringLiteral("%PzPB%"), Vorlage::htmlText(z.pb, true));
        Vorlage::wertSetzen(s, QStringLiteral("%TiobTg%"), Vorlage::htmlText(z.tiob, true));
        Vorlage::wertSetzen(s, QStringLiteral("%Bemerkung%"),
                            Vorlage::htmlText(FstOptimierung::druckBemerkung(z.bewertung, z.bemerkung), true));
        // Das Urteil auch als Wort: die Farbe geht in einem grauen Ausdruck verloren
        Vorlage::wertSetzen(s, QStringLiteral("%Urteil%"), urteilText(z.bewertung));
        // Die Nummer steht auf der Farbe: helle Toene, auf denen sie auch
        // grau gedruckt lesbar bleibt; nicht berechnet ist grau
        Vorlage::wertSetzen(s, QStringLiteral("%color1%"),
                            z.bewertung == FstOptimierung::Erfuellt          ? QStringLiteral("#c6efce")
                            : z.bewertung == FstOptimierung::EinFallErfuellt ? QStringLiteral("#ffeb9c")
                            : z.bewertung == FstOptimierung::NichtBerechnet  ? QStringLiteral("#e0e0e0")
                                                                             : QStringLiteral("#ffc7ce"));
        block += s;
    }
    return vor + block + nach;
}

} // namespace Schnellauswahl
