#ifndef FUZZ_GEMEINSAM_H
#define FUZZ_GEMEINSAM_H

// Gemeinsames der Fuzz-Ziele (tests/fuzz/fuzz_*.cpp). Jedes Ziel nimmt die
// Bytes einer Datei, die von aussen kommt, liest sie, wie das Programm sie
// liest, schreibt zurueck, was das Programm zurueckschreibt, liest das
// Geschriebene und schreibt es noch einmal: beide Schreiben muessen gleich
// sein. Wo das Programm mit dem Gelesenen rechnet, rechnet das Ziel auch.
// Befunde: ein Absturz, ein Bericht der Sanitizer, eine Endlosschleife
// (Zeitgrenze von libFuzzer) und was ein Ziel mit befund() meldet.
//
// Mit libFuzzer (clang, -DZEFROL_FUZZ=ON) wird jedes Ziel ein eigenes
// Programm fuzz_<ziel>; im Testbau spielt fuzz_<ziel>_wiederholen
// (fuzz_wiederholen.cpp) den Korpus tests/fuzz/korpus_<ziel>/ einmal ab.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTextCodec>

#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string_view>
#include <vector>

#ifdef ZEFROL_LIBFUZZER
// Vorgaben des AddressSanitizers fuer den Zufallslauf (ASAN_OPTIONS geht
// vor). Die Leser legen je Eingabe einige tausend kleine Zeichenketten an;
// die Kosten des Sanitizers sind dabei vor allem kalter Speicher und das
// Festhalten der Aufrufkette jeder Anforderung. Eine Quarantaene von 2 MB
// haelt den freigegebenen Speicher der laufenden und der letzten Eingaben
// zurueck (ein Zugriff nach der Freigabe wird dort gefunden) und bleibt im
// Cache; die Vorgabe von 256 MB beruehrte mit jeder Eingabe frische
// Seiten. Zwei Rahmen je Anforderung genuegen fuer den Befund selbst: wer
// ihn nachstellt, bekommt mit
//   ASAN_OPTIONS=malloc_context_size=30:quarantine_size_mb=256
// die ganze Kette (die Korpus-Tests des Testbaus laufen ohnehin mit den
// vollen Vorgaben). Zusammen etwa die Haelfte mehr Eingaben je Sekunde.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=2:malloc_context_size=2";
}
#endif

namespace Fuzz {

// Meldet einen Befund und bricht ab (libFuzzer legt die Eingabe ab). Bei
// zwei Texten steht die erste abweichende Stelle dabei.
[[noreturn]] inline void befund(const char *was, const QString &a = QString(), const QString &b = QString())
{
    std::fprintf(stderr, "Befund: %s\n", was);
    if (!a.isEmpty() || !b.isEmpty()) {
        int i = 0;
        while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
            ++i;
        std::fprintf(stderr, "erstes Schreiben: ...%s\nzweites Schreiben: ...%s\n",
                     qPrintable(a.mid(qMax(0, i - 80), 160)), qPrintable(b.mid(qMax(0, i - 80), 160)));
    }
    std::fflush(stderr);
    std::abort();
}

// ZEFROL_FUZZ_RUNDREISE=0 schaltet die Pruefung der Rundreise ab (etwa um
// nur nach Abstuerzen zu suchen); test.sh und die Korpus-Tests pruefen sie.
inline bool rundreise()
{
    static const bool an = qEnvironmentVariable("ZEFROL_FUZZ_RUNDREISE") != QLatin1String("0");
    return an;
}

// Erstes und zweites Schreiben muessen gleich sein.
inline void gleich(const char *was, const QString &erstes, const QString &zweites)
{
    if (erstes != zweites)
        befund(was, erstes, zweites);
}

// Ruft f am Ende des Blocks (auch bei einem vorzeitigen return). Die Ziele
// halten ihre Datensaetze ueber die Eingaben (einmal angelegt ist billiger)
// und setzen sie damit am Ende jeder Eingabe zurueck: dann gibt eine
// Eingabe so viel Speicher frei, wie sie anlegt. Sonst behielte der
// Datensatz den Inhalt der letzten Eingabe, jede groessere Eingabe saehe
// fuer libFuzzer wie ein Leck aus, und es liefe sie zur Pruefung ein
// zweites Mal (jede dritte Ausfuehrung war eine solche Wiederholung).
template<typename F>
struct AmEnde
{
    F f;
    ~AmEnde() { f(); }
};
template<typename F>
AmEnde(F) -> AmEnde<F>;

// Lesen und Schreiben haengen nur vom Text ab: ist ein geschriebener Text
// schon einmal wieder gelesen und geschrieben worden, ergaebe die Rundreise
// dasselbe. Die meisten Abwandlungen einer Projektdatei schreiben sich wie
// ihr Vorbild (ein unbekannter Schluessel, ein unlesbarer Wert, der 0
// bleibt): etwa drei Viertel der Eingaben sparen so das zweite Lesen und
// Schreiben. true: dieser Text ist noch nicht geprueft worden. Die Tabelle
// der Pruefsummen liegt fest (keine Anforderung von Speicher je Eingabe,
// sonst saehe libFuzzer in jeder Eingabe ein Leck).
inline bool neuerText(const QString &text)
{
    constexpr std::size_t groesse = std::size_t(1) << 20;
    static std::vector<std::uint64_t> tabelle(groesse, 0);
    static std::size_t belegt = 0;
    if (belegt > groesse / 2) {
        std::fill(tabelle.begin(), tabelle.end(), 0);
        belegt = 0;
    }
    const std::u16string_view zeichen(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
    const std::uint64_t summe = std::hash<std::u16string_view>{}(zeichen) | 1;   // 0 heisst frei
    for (std::size_t i = summe % groesse;; i = (i + 1) % groesse) {
        if (tabelle[i] == summe)
            return false;
        if (tabelle[i] == 0) {
            tabelle[i] = summe;
            ++belegt;
            return true;
        }
    }
}

// Die Bytes als Text, wie ihn leseTextDatei liefert (Windows-1252, "\r\n"
// wird "\n").
inline QString dateiText(const uint8_t *daten, size_t groesse)
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    QString text = codec->toUnicode(reinterpret_cast<const char *>(daten), int(groesse));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Was von einem geschriebenen Text nach Speichern (schreibeTextDatei,
// Windows-1252) und Oeffnen (leseTextDatei) wieder ankommt: so laufen die
// Rundreisen ueber die Datei, nicht nur im Speicher.
inline QByteArray alsDatei(const QString &text)
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    return codec->fromUnicode(text);
}

inline QString ueberDatei(const QString &text)
{
    const QByteArray b = alsDatei(text);
    return dateiText(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
}

// Zwei gespeicherte Fassungen muessen Byte fuer Byte gleich sein.
inline void gleicheDatei(const char *was, const QString &erstes, const QString &zweites)
{
    if (alsDatei(erstes) != alsDatei(zweites))
        befund(was, erstes, zweites);
}

// Ein Projekt, in das ein Ziel Texte von aussen gesetzt hat (so, wie eine
// Seite sie setzt), speichern, lesen und noch einmal speichern. Jeder Wert
// verliert beim Lesen den Leerraum an seinen Enden (so liest das Format
// jeden Wert, auch einen getippten): dann muessen sich das erste und das
// zweite Lesen gleich speichern. wieder und dazu werden ueberschrieben.
inline void projektNachLesenGleich(const char *was, const QString &geschrieben, Projekt &wieder, Projekt &dazu)
{
    wieder.lesenText(ueberDatei(geschrieben));
    const QString zweites = wieder.alsText();
    if (!neuerText(zweites))
        return;
    dazu.lesenText(ueberDatei(zweites));
    gleicheDatei(was, zweites, dazu.alsText());
}

// Ein Beispielprojekt als Vorlage eines Ziels; nicht lesbar ist ein Befund
inline Projekt beispiel(const char *name)
{
    Projekt p;
    QString fehler;
    if (!p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + QLatin1String(name), &fehler))
        befund(qPrintable(QStringLiteral("Beispiel %1 nicht lesbar").arg(QLatin1String(name))), fehler);
    return p;
}

inline QByteArray bytes(const uint8_t *daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char *>(daten), int(groesse));
}

// Die erste Zeile beginnt mit "<Projekt>" (eine UTF-8-Byte-Order-Mark davor
// zaehlt nicht): nur dann oeffnen Hauptfenster, Konsole und Schnellauswahl
// eine Datei.
inline bool istProjekt(const uint8_t *daten, size_t groesse)
{
    QByteArray zeile = bytes(daten, qMin(groesse, size_t(21)));
    if (zeile.startsWith("\xEF\xBB\xBF"))
        zeile.remove(0, 3);
    zeile.truncate(18);
    const int ende = zeile.indexOf('\n');
    if (ende >= 0)
        zeile.truncate(ende);
    return QString::fromUtf8(zeile).trimmed().startsWith(QLatin1String("<Projekt>"));
}

// Ein Ordner fuer Dateien, die ein Ziel schreibt und wieder liest: im
// Arbeitsspeicher (/dev/shm), wo es ihn gibt.
inline QString arbeitsOrdner()
{
    static QTemporaryDir *ordner = [] {
        const QString shm = QStringLiteral("/dev/shm");
        auto *d = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
                      ? new QTemporaryDir(shm + QStringLiteral("/zefrol_fuzz_XXXXXX"))
                      : new QTemporaryDir;
        if (!d->isValid()) {
            std::fprintf(stderr, "kein temporaerer Ordner\n");
            std::abort();
        }
        return d;
    }();
    return ordner->path();
}

inline QString schreibeDatei(const QString &name, const QByteArray &inhalt)
{
    const QString pfad = arbeitsOrdner() + QLatin1Char('/') + name;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size()) {
        std::fprintf(stderr, "%s nicht geschrieben\n", qPrintable(pfad));
        std::abort();
    }
    return pfad;
}

inline QByteArray liesDatei(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace detail {
inline void stummeMeldung(Meldung::Art, const QString &, const QString &)
{
}
inline void stummesProtokoll(QtMsgType, const QMessageLogContext &, const QString &)
{
}
} // namespace detail

// Einmal je Prozess: eine QCoreApplication (Treiber der Datenbanken), das
// Einstellungsobjekt mit den mitgelieferten Katalogen und einem eigenen
// Benutzerordner (nichts landet im Heimatordner), kein Melder und kein
// Protokoll (die kosten je Eingabe mehr als das Lesen).
inline void umgebung()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "zefrol_fuzz";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    if (!global)
        global = new Global;
    global->RIniDir = QStringLiteral(ZEFROL_DATA_DIR "/ini");
    global->WIniDir = arbeitsOrdner();
    Meldung::setzeAnzeige(detail::stummeMeldung);
    qInstallMessageHandler(detail::stummesProtokoll);
}

// ZEFROL_FUZZ_ZAEHLEN=1: am Ende die Zahl der Ausfuehrungen und wie viele
// davon die vorige Eingabe noch einmal waren. libFuzzer zaehlt in exec/s
// auch die Wiederholungen, mit denen es ein vermutetes Leck prueft; die
// Zahl neuer Eingaben je Sekunde ist exec/s mal (1 - Anteil).
inline void zaehlen(const uint8_t *daten, size_t groesse)
{
    static const bool an = qEnvironmentVariable("ZEFROL_FUZZ_ZAEHLEN") == QLatin1String("1");
    if (!an)
        return;
    static long ausfuehrungen = 0;
    static long wiederholungen = 0;
    static std::size_t vorige = 0;
    static bool gemeldet = false;
    if (!gemeldet) {
        gemeldet = true;
        std::atexit([] {
            std::fprintf(stderr, "Ausfuehrungen: %ld, davon Wiederholungen: %ld\n", ausfuehrungen, wiederholungen);
        });
    }
    const std::size_t summe =
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char *>(daten), groesse)) ^ groesse;
    ++ausfuehrungen;
    if (ausfuehrungen > 1 && summe == vorige)
        ++wiederholungen;
    vorige = summe;
}

} // namespace Fuzz

#endif // FUZZ_GEMEINSAM_H
