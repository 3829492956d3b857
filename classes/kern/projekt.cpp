#include "kern/projekt.h"

#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"

#include "kern/global.h"
#include "kern/dateistruktur.h"
#include "aufbau/normbaustoff.h"
#include "ausdruck/formulardaten.h"
#include "ausdruck/verbrennungsluft.h"
#include "datensaetze/bauart.h"
#include "datensaetze/konferkldaten.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/schluessel.h"
#include "kern/speicherverlust.h"
#include "kern/textdatei.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTextStream>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

namespace {

Projekt *dasProjekt = nullptr;

// Marken "<tag>" und "</tag>"; Lesen und Schreiben bauen sie fuer jeden
// Abschnitt, daher ohne arg() und mit je einer Anforderung von Speicher.
QString marke(const QString &tag, bool schluss)
{
    QString m;
    m.reserve(tag.size() + 3);
    m += QLatin1String(schluss ? "</" : "<");
    m += tag;
    m += QLatin1Char('>');
    return m;
}

QString abschnitt(const QString &tag, const QString &rumpf)
{
    QString s;
    s.reserve(2 * tag.size() + rumpf.size() + 7);
    s += QLatin1Char('<');
    s += tag;
    s += QLatin1String(">\n");
    s += rumpf;
    s += QLatin1String("</");
    s += tag;
    s += QLatin1String(">\n");
    return s;
}

using Schluessel::textZeile;
using Schluessel::zahlText;

// Kopfwerte: fehlt der Schluessel, gilt der Wert der Tabelle, sonst ist
// Unlesbares 0.
int leseInt(const Schluessel::Tabelle &m, const char *k, int fehlt)
{
    return Schluessel::enthaelt(m, k) ? Schluessel::ganzzahl(m, k) : fehlt;
}

double leseDouble(const Schluessel::Tabelle &m, const char *k, double fehlt)
{
    return Schluessel::enthaelt(m, k) ? Schluessel::zahl(m, k) : fehlt;
}

// Versionsregel: "5.59" -> 559, "5.6" -> 560, "5" -> 500, fehlt -> "4.02".
unsigned int versionAusText(QString v)
{
    if (v.isEmpty())
        v = QStringLiteral("4.02");
    v.remove(QLatin1Char('.'));
    while (v.size() < 3)
        v += QLatin1Char('0');
    bool ok = false;
    const unsigned int n = v.toUInt(&ok, 10);
    return ok ? n : 0;
}

// Ein Abschnitt der Projektdatei: wie er geschrieben wird (ganzer Text mit
// Marken, leer = nicht geschrieben) und wie er gelesen wird (aus dem
// ganzen Dateitext). Die Tabelle unten steht in der Reihenfolge der Datei;
// ein neuer Abschnitt ist eine Zeile darin.
struct Eintrag
{
    std::function<QString(Projekt &)> schreiben;
    std::function<void(Projekt &, const Dateistruktur &)> lesen;
};

// Abschnitt, der geschrieben wird, wenn bedingung gilt, und gelesen wird,
// wenn er vorhanden ist (mindestens eine Zeile). auswahl: nur die Zeilen,
// die sein Datensatz nimmt (ein beschaedigter Abschnitt kann Zehntausende
// fremde haben; ohne: alle)
template<typename Rumpf, typename Leser>
Eintrag einfach(const QString &tag, std::function<bool(const Projekt &)> bedingung, Rumpf rumpf,
                Leser leser, Dateistruktur::ZeilenAuswahl auswahl = nullptr)
{
    return Eintrag{[=](Projekt &p) { return bedingung(p) ? abschnitt(tag, rumpf(p)) : QString(); },
                   [=](Projekt &p, const Dateistruktur &datei) {
                       int alle = 0;
                       const QStringList zeilen = auswahl ? datei.zeilen(tag, auswahl, &alle) : datei.zeilen(tag);
                       if (!zeilen.isEmpty() || alle > 0)
                           leser(p, zeilen);
                   }};
}

const auto immer = [](const Projekt &) { return true; };
const auto nie = [](const Projekt &) { return false; };

// Nummerierte Abschnitte "<VS0>" ... fuer die ersten n Eintraege einer Liste.
template<typename Liste>
QString nummeriert(const QString &tag, const Liste &liste, int n)
{
    QString s;
    for (int i = 0; i < n && i < liste.size(); ++i)
        s += abschnitt(tag + QString::number(i), liste.at(i).schreiben());
    return s;
}

template<typename Liste>
void nummeriertLesen(const Dateistruktur &datei, const QString &tag, Liste &liste, int n)
{
    for (int i = 0; i < n && i < liste.size(); ++i) {
        const QString name = tag + QString::number(i);
        // Ein Abschnitt einer Leitung (ein beschaedigter kann Zehntausende
        // Einzelwiderstaende haben): nur die Zeilen, die er nimmt
        int alle = 0;
        const QStringList zeilen = std::is_base_of<Leitung, typename Liste::value_type>::value
                                       ? datei.zeilen(name, &Leitung::gelesen, &alle)
                                       : datei.zeilen(name);
        if (!zeilen.isEmpty() || alle > 0)
            liste[i].lesen(zeilen);
    }
}

const QString tafAuf = QStringLiteral("<TAFData>");
const QString tafZu = QStringLiteral("</TAFData>");

// Eine Zeile, die nur eine Marke ist ("<Name>" oder "</Name>", Leerraum
// rundum erlaubt). Werte stehen als "Schluessel=Wert" und sind nie eine.
bool istMarkenZeile(const QStringRef &zeile)
{
    const QStringRef z = zeile.trimmed();
    return z.size() >= 3 && z.startsWith(QLatin1Char('<')) && z.endsWith(QLatin1Char('>'))
           && !z.contains(QLatin1Char('=')) && z.indexOf(QLatin1Char('<'), 1) < 0;
}

// Rumpf des Abschnitts "<TAFData>" zum Schreiben: ohne die eigenen Marken
// (Gross-/Kleinschreibung wie geschrieben, je mit dem folgenden
// Zeilenvorschub) und ohne Markenzeilen, die den Block beim Lesen beenden
// wuerden; jede Zeile endet mit "\n".
QString tafRumpf(QString taf)
{
    taf.remove(tafAuf + QLatin1Char('\n'));
    taf.remove(tafAuf);
    taf.remove(tafZu + QLatin1Char('\n'));
    taf.remove(tafZu);
    if (taf.isEmpty())
        return taf;
    if (taf.endsWith(QLatin1Char('\n')))
        taf.chop(1);
    // Zeile fuer Zeile, ohne jede anzulegen (Formulardaten einer
    // beschaedigten Datei koennen Zehntausende Zeilen haben)
    QString rumpf;
    rumpf.reserve(taf.size() + 1);
    for (QStringRef zeile : taf.splitRef(QLatin1Char('\n'))) {
        // Ein "\r" am Zeilenende ginge beim naechsten Lesen mit dem
        // Zeilenende verloren ("\r\n" wird "\n"): gar nicht erst schreiben.
        while (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (!istMarkenZeile(zeile)) {
            rumpf += zeile;
            rumpf += QLatin1Char('\n');
        }
    }
    return rumpf;
}

// Eine Zahl der Abschnitte ausserhalb ihres Bereichs ("2147483647", "abc")
// sagt nicht, wie viele es sind: es gelten die, die die Datei der Reihe nach
// auffuehrt ("<SCH0>", "<SCH1>", ...). So zeigt das Programm, was die
// Datei hat, und das Speichern nach der Frage schreibt eine Anzahl, die
// gilt. Fuehrt sie keinen auf, bleibt es bei der begrenzten Zahl des Kopfs.
void anzahlNachDatei(const Dateistruktur &datei, const char *schluessel, const QString &marke, int hoechstens,
                     int &anzahl)
{
    const QString text = datei.wert(QStringLiteral("Projekt"), QLatin1String(schluessel));
    if (text.isEmpty() || wb::textGiltIn(QStringLiteral("Projekt"), QLatin1String(schluessel), QStringRef(&text)))
        return;
    int n = 0;
    while (n < hoechstens && datei.vorhanden(marke + QString::number(n)))
        ++n;
    if (n > 0)
        anzahl = n;
}

// Anzahl der Einsatzrohr-Abschnitte in der Datei: einer fuer alle, wenn
// "alleGleich" gesetzt ist, sonst einer je Schornsteinabschnitt.
int anzahlER(const Projekt &p)
{
    return p.schEinsatzrohr.alleGleich ? 1 : qMax(0, p.anzSchAbsch);
}

const QVector<Eintrag> &abschnitte()
{
    static const QVector<Eintrag> tabelle = {
        // 1 Kopf
        Eintrag{[](Projekt &p) { return abschnitt("Projekt", p.kopfSchreiben()); },
                [](Projekt &p, const Dateistruktur &datei) {
                    // vorhanden, auch wenn er nur Bloecke enthaelt; gelesen
                    // werden nur seine eigenen Zeilen (aeltere Dateien haben
                    // Abschnitte darin: deren Schluessel gehoeren ihnen)
                    if (datei.hatInhalt(QStringLiteral("Projekt"))) {
                        p.kopfLesen(datei.zeilen(QStringLiteral("Projekt")));
                        anzahlNachDatei(datei, "anzVSAbsch", QStringLiteral("VS"), Projekt::maxVSAbschnitte,
                                        p.anzVSAbsch);
                        anzahlNachDatei(datei, "anzSchAbsch", QStringLiteral("SCH"), Projekt::maxSchAbschnitte,
                                        p.anzSchAbsch);
                    }
                }},
        einfach("Umgebung", immer, [](Projekt &p) { return p.umgebung.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.umgebung.lesen(z); }),
        einfach("Norm", immer, [](Projekt &p) { return p.normVorgaben.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.normVorgaben.lesen(z); }),
        einfach("Feuerst", immer, [](Projekt &p) { return p.feuerstaette.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.feuerstaette.lesen(z); }, &Feuerstaette::gelesen),
        // Die Typpruefung, die die Fachunternehmererklaerung eintraegt, steht
        // im Waermeerzeuger; sie bleibt auch bei anderen Feuerstaetten erhalten.
        einfach("WE",
                [](const Projekt &p) {
                    const Waermeerzeuger &we = p.waermeerzeuger;
                    return p.typ == Projekt::TypWarmluftofen || p.typ == Projekt::TypDatenbank
                           || !we.PruefJahr.isEmpty() || !we.PruefStelle.isEmpty() || !we.PruefStelleNr.isEmpty()
                           || !we.PruefBericht.isEmpty();
                },
                [](Projekt &p) { return p.waermeerzeuger.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.waermeerzeuger.lesen(z); }),
        // Heizeinsatz alter Dateien: wird in den Waermeerzeuger uebernommen
        einfach("WKOHE", nie, [](Projekt &) { return QString(); },
                [](Projekt &p, const QStringList &z) {
                    p.heizeinsatz.lesen(z);
                    p.waermeerzeuger.uebernehmeHeizeinsatz(p.heizeinsatz);
                }),
        einfach("WKOHGR1", [](const Projekt &p) { return p.typ == Projekt::TypWarmluftofen; },
                [](Projekt &p) { return p.heizgasrohr1.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.heizgasrohr1.lesen(z); }),
        einfach("WKOHGR2", [](const Projekt &p) { return p.typ == Projekt::TypWarmluftofen; },
                [](Projekt &p) { return p.heizgasrohr2.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.heizgasrohr2.lesen(z); }),
        // Heizkammer: ab 5.00 ganzer Block mit verschachtelten Raeumen,
        // davor die alte Zeilenform
        Eintrag{[](Projekt &p) {
                    return p.typ == Projekt::TypWarmluftofen
                               ? abschnitt("WKOHK", p.wkoRaumModel.schreiben())
                               : QString();
                },
                [](Projekt &p, const Dateistruktur &datei) {
                    if (p.version >= 500) {
                        const QString block = datei.block(QStringLiteral("WKOHK"));
                        if (!block.isEmpty())
                            p.wkoRaumModel.lesen(block);
                    } else {
                        const QStringList zeilen = datei.zeilen(QStringLiteral("WKOHK"));
                        if (!zeilen.isEmpty())
                            p.wkoRaumModel.lesenAlt(zeilen);
                    }
                }},
        // Warmluftofen alter Dateien (nur gelesen)
        einfach("WKOFR", nie, [](Projekt &) { return QString(); },
                [](Projekt &p, const QStringList &z) { p.wkoFR.lesen(z, &p.wkoRaumModel); }),
        einfach("WKOBR", nie, [](Projekt &) { return QString(); },
                [](Projekt &p, const QStringList &z) { p.wkoBR.lesen(z, &p.heizgasrohr1); }),
        einfach("WKOQK", nie, [](Projekt &) { return QString(); },
                [](Projekt &p, const QStringList &z) { p.wkoQK.lesen(z, &p.heizgasrohr1); }),
        einfach("Warmluftofen", nie, [](Projekt &) { return QString(); },
                [](Projekt &p, const QStringList &z) { p.warmluftofen.lesen(z); }),
        einfach("GKOFR", nie, [](Projekt &) { return QString(); },
                [](Projekt &p, const QStringList &z) { p.gkoFR.lesen(z); }),
        einfach("GKOBR", nie, [](Projekt &) { return QString(); },
                [](Projekt &p, const QStringList &z) { p.gkoBR.lesen(z); }),
        einfach("Grundofen", [](const Projekt &p) { return p.typ == Projekt::TypGrundofen; },
                [](Projekt &p) { return p.grundofen.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.grundofen.lesen(z); }),
        einfach("OFKA", [](const Projekt &p) { return p.typ == Projekt::TypOffenerKamin; },
                [](Projekt &p) { return p.offenerKamin.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.offenerKamin.lesen(z); }),
        einfach("Backofen", [](const Projekt &p) { return p.typ == Projekt::TypBackofen; },
                [](Projekt &p) { return p.backofen.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.backofen.lesen(z); }),
        einfach("Herd", [](const Projekt &p) { return p.typ == Projekt::TypHerd; },
                [](Projekt &p) { return p.herd.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.herd.lesen(z); }),
        einfach("Grundofen15544", [](const Projekt &p) { return p.typ == Projekt::TypGrundofen15544; },
                [](Projekt &p) { return p.grundofen15544.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.grundofen15544.lesen(z); }),
        // Verbindungsstueck: "<VS0>" bis "<VS%1>" der benutzten Abschnitte
        Eintrag{[](Projekt &p) { return nummeriert("VS", p.vsAbschnitte, p.anzVSAbsch); },
                [](Projekt &p, const Dateistruktur &datei) {
                    nummeriertLesen(datei, "VS", p.vsAbschnitte, p.anzVSAbsch);
                }},
        einfach("Schornstein", immer, [](Projekt &p) { return p.schornstein.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.schornstein.lesen(z); }),
        Eintrag{[](Projekt &p) { return nummeriert("SCH", p.schAbschnitte, p.anzSchAbsch); },
                [](Projekt &p, const Dateistruktur &datei) {
                    nummeriertLesen(datei, "SCH", p.schAbschnitte, p.anzSchAbsch);
                }},
        // Einsatzrohr nur beim Schornstein mit Einsatzrohr (Bauart 1)
        Eintrag{[](Projekt &p) {
                    if (p.schornstein.Bauart != 1)
                        return QString();
                    return abschnitt("SchEinsatzrohr", p.schEinsatzrohr.schreiben())
                           + nummeriert("SCHER", p.schEinsatzrohr.abschnitte, anzahlER(p));
                },
                [](Projekt &p, const Dateistruktur &datei) {
                    if (p.schornstein.Bauart != 1)
                        return;
                    const QStringList zeilen = datei.zeilen(QStringLiteral("SchEinsatzrohr"));
                    if (!zeilen.isEmpty())
                        p.schEinsatzrohr.lesen(zeilen);
                    nummeriertLesen(datei, "SCHER", p.schEinsatzrohr.abschnitte, anzahlER(p));
                }},
        // Zuluftleitung: ab 4.08 ein eigener Abschnitt, davor im Kopf beschrieben
        Eintrag{[](Projekt &p) { return abschnitt("Luftleitung", p.luftleitung.schreiben()); },
                [](Projekt &p, const Dateistruktur &datei) {
                    if (p.version >= 408) {
                        // Beim Luft-Abgas-System mit getrennter waagerechter
                        // Zuluft ist die Leitung da, auch wenn die Datei es
                        // nicht sagt (Abschnitt oder Schluessel fehlt)
                        const bool las = p.schornstein.Bauart == 2 || p.schornstein.Bauart == 4;
                        const QString block = datei.block(QStringLiteral("Luftleitung"));
                        if (!block.isEmpty())
                            p.luftleitung.lesen(block, &p.umgebung, las);
                        else if (las)
                            p.luftleitung.Vorhanden = true;
                    } else {
                        p.luftleitungAltUmsetzen(datei);
                    }
                }},
        Eintrag{[](Projekt &p) {
                    return p.vorhandenNLV > 0 ? abschnitt("NLV", p.nebenluftvorrichtung.schreiben()) : QString();
                },
                [](Projekt &p, const Dateistruktur &datei) {
                    const QStringList zeilen = datei.zeilen(QStringLiteral("NLV"));
                    if (zeilen.isEmpty())
                        return;
                    if (p.vorhandenNLV > 0) {
                        p.nebenluftvorrichtung.lesen(zeilen);
                        return;
                    }
                    // Ein Ort ausserhalb der Tabelle (nur von Hand) gilt beim
                    // Lesen des Kopfes als "keine". Sagt der Abschnitt aber,
                    // dass eine Nebenluftvorrichtung da ist, bleibt sie, im
                    // Verbindungsstueck (wo sie der Schalter anlegt): ohne
                    // sie fiele die Abgastemperatur zu guenstig aus, und sie
                    // ginge beim naechsten Speichern verloren.
                    const int roh =
                        leseInt(Schluessel::tabelle(datei.zeilen(QStringLiteral("Projekt"))), "vorhandenNLV", 0);
                    if (roh >= 0 && roh <= 2)
                        return;
                    Nebenluftvorrichtung nlv;
                    nlv.lesen(zeilen);
                    if (nlv.Vorhanden) {
                        p.nebenluftvorrichtung = nlv;
                        p.vorhandenNLV = 1;
                    }
                }},
        // Anbauwand: nur wenn die Seite benutzt wurde; der Datensatz schneidet
        // seinen Abschnitt samt Schichtbloecken selbst aus dem ganzen Text.
        Eintrag{[](Projekt &p) {
                    return p.anbauWandVorhanden != 0 ? abschnitt("AnbauWand", p.anbauWand.schreiben())
                                                     : QString();
                },
                [](Projekt &p, const Dateistruktur &datei) {
                    if (datei.zeilen(QStringLiteral("AnbauWand")).isEmpty())
                        return;
                    p.anbauWandVorhanden = 1;
                    p.anbauWand.lesen(datei.block(QStringLiteral("AnbauWand")));
                }},
        einfach("RSA", [](const Projekt &p) { return p.vorhandenRS; },
                [](Projekt &p) { return p.rsAuslegung.schreiben(); },
                [](Projekt &p, const QStringList &z) {
                    if (p.vorhandenRS)
                        p.rsAuslegung.lesen(z);
                }),
        einfach("Luftverbund", immer, [](Projekt &p) { return p.luftverbund.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.luftverbund.lesen(z); }),
        // Umsetzungen alter Dateien, nach dem Verbund und vor den Zuegen
        Eintrag{[](Projekt &) { return QString(); },
                [](Projekt &p, const Dateistruktur &datei) {
                    if (p.version < 406)
                        p.zuluftleitungVerlegen();
                    if (p.version <= 410)
                        p.zuegeAltUmsetzen(datei);
                }},
        einfach("KonfErkl", immer, [](Projekt &p) { return p.konfErkl.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.konfErkl.lesen(z); }),
        Eintrag{[](Projekt &p) { return abschnitt("Nachheizflaeche", p.nachheizflaeche.schreiben()); },
                [](Projekt &p, const Dateistruktur &datei) {
                    const QString block = datei.block(QStringLiteral("Nachheizflaeche"));
                    if (!block.isEmpty())
                        p.nachheizflaeche.lesen(block);
                }},
        einfach("LASSenkrecht", immer, [](Projekt &p) { return p.lasSenkrecht.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.lasSenkrecht.lesen(z); }),
        einfach("LASWaagerecht", immer, [](Projekt &p) { return p.lasWaagerecht.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.lasWaagerecht.lesen(z); }),
        // Formulardaten als roher Text; auch leer geschrieben. Gelesen wird
        // er mit dem Aufbau der Datei (Dateistruktur::formularDaten).
        Eintrag{[](Projekt &p) {
                    p.tafDaten = tafRumpf(p.tafDaten);
                    return tafAuf + QLatin1Char('\n') + p.tafDaten + tafZu + QLatin1Char('\n');
                },
                [](Projekt &, const Dateistruktur &) {}},
        einfach("BImsSchV", immer, [](Projekt &p) { return p.bimschv.schreiben(); },
                [](Projekt &p, const QStringList &z) { p.bimschv.lesen(z); }),
    };
    return tabelle;
}

// Jeder Abschnitt, wie ihn sein Datensatz schreibt
QString alleAbschnitte(Projekt &p)
{
    QString text;
    for (const Eintrag &e : abschnitte())
        text += e.schreiben(p);
    return text;
}

// Wo ein oberster Abschnitt im geschriebenen Text steht: von seiner Marke
// bis hinter die Zeile seiner Schlussmarke (-1: nicht geschrieben). Das
// Schreiben setzt jede Marke auf eine eigene Zeile, so wie sie heisst; ein
// Wert hat keinen Zeilenvorschub, die Formulardaten haben keine Marke.
QPair<int, int> geschriebenerAbschnitt(const QString &text, const QString &name)
{
    const QString auf = marke(name, false) + QLatin1Char('\n');
    int a = 0;
    if (!text.startsWith(auf)) {
        a = text.indexOf(QLatin1Char('\n') + auf);
        if (a < 0)
            return qMakePair(-1, -1);
        ++a;
    }
    const QString zu = QLatin1Char('\n') + marke(name, true) + QLatin1Char('\n');
    const int e = text.indexOf(zu, a + auf.size() - 1);
    return e < 0 ? qMakePair(-1, -1) : qMakePair(a, e + zu.size());
}

// Der Text eines geschriebenen Abschnitts, leer ohne ihn
QString geschriebenerText(const QString &text, const QString &name)
{
    const QPair<int, int> stelle = geschriebenerAbschnitt(text, name);
    return stelle.first < 0 ? QString() : text.mid(stelle.first, stelle.second - stelle.first);
}

// Ob sich an einem Abschnitt seit vorher etwas geaendert hat, das nicht
// jede Rechnung neu bestimmt: was gespeichert wegfiele oder anders waere,
// in beide Richtungen (speicherVerluste). Kopf, Schornstein und Grundofen,
// wie sie jetzt im Text stehen, sagen dabei, was eine Rechnung setzt.
bool eingabeIn(const QString &text, const QString &name, const QString &vorher, const QString &jetzt)
{
    if (vorher == jetzt)
        return false;
    QString umfeld;
    for (const char *n : {"Projekt", "Schornstein", "Grundofen"})
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) != 0)
            umfeld += geschriebenerText(text, QLatin1String(n));
    const QString a = umfeld + vorher, b = umfeld + jetzt;
    return !speicherVerluste(a, b).isEmpty() || !speicherVerluste(b, a).isEmpty();
}

} // namespace

Projekt::Projekt()
    : typ(TypDatenbank), wasWKO(0), wasGKO(0), anzVSAbsch(1), vsAbschnitte(maxVSAbschnitte),
      anzSchAbsch(1), schAbschnitte(7), anzERAbschnitteRechnung(0), erAbschnitteRechnung(7),
      anbauWandVorhanden(0), vorhandenNLV(0), vorhandenStromSich(0), VSGleichStutzen(true),
      optAbmMin(0), optAbmMax(0), optHoeheMin(0), optHoeheMax(0), StandortGleichWohnsitz(true),
      version(0), vorhandenRS(false), TROLVersion(1), vorhandenHosen(false), HosenWinkelIndex(2),
      vorhandenZLL(0), artZLL(0), anzahlZLL(2)
{
    zuruecksetzen();
}

// Die Modelle (Zuege, Heizkammer) lassen sich nicht kopierkonstruieren,
// wohl aber zuweisen: erst ein neues Projekt, dann alles uebernehmen.
Projekt::Projekt(const Projekt &andere) : Projekt()
{
    *this = andere;
}
Projekt &Projekt::operator=(const Projekt &andere) = default;
Projekt::~Projekt() = default;

Projekt *Projekt::ersetzen(Projekt *neu)
{
    Projekt *vorher = dasProjekt;
    dasProjekt = neu;
    return vorher;
}

Projekt *Projekt::instanz()
{
    if (!dasProjekt)
        dasProjekt = new Projekt;
    return dasProjekt;
}

void Projekt::zuruecksetzen()
{
    getippt.clear();
    typ = TypDatenbank;
    wasWKO = 0;
    wasGKO = 0;
    vorhandenNLV = 0;
    vorhandenStromSich = 0;

    nebenluftvorrichtung = Nebenluftvorrichtung();
    luftleitung.zuruecksetzen();

    vorhandenRS = false;
    vorhandenHosen = false;
    HosenWinkelIndex = 2;
    anbauWandVorhanden = 0;

    rsAuslegung = RSAuslegung();
    normVorgaben = NormVorgaben();
    anbauWand = AnbauWandDaten();
    umgebung = Umgebung();
    if (global)
        umgebung.GeoHoehe = global->StandartGeoHoehe;
    waermeerzeuger = Waermeerzeuger();
    feuerstaette = Feuerstaette();
    offenerKamin = OffenerKamin();
    heizeinsatz = Heizeinsatz();

    wkoRaumModel.zuruecksetzen();
    heizgasrohr1 = Heizgasrohr::vorgabeKurz();
    heizgasrohr2 = Heizgasrohr::vorgabeZweitesRohr();

    wkoFR = WKOFRDaten();
    wkoBR = WKOBRDaten();
    wkoQK = WKOQKDaten();
    gkoFR = GKOFRDaten();
    gkoBR = GKOBRDaten();
    backofen = Backofen();
    herd = Herd();
    nachheizflaeche.zuruecksetzen();
    warmluftofen = WarmluftofenDaten();
    grundofen = Grundofen();
    grundofen15544 = Grundofen15544();
    konfErkl = KonfErklDaten();

    anzVSAbsch = 1;
    anzSchAbsch = 1;
    VSGleichStutzen = true;

    for (int i = 0; i < vsAbschnitte.size(); ++i) {
        vsAbschnitte[i] = VSAbschnitt();
        vsAbschnitte[i].nummer = i;
    }
    for (int i = 0; i < schAbschnitte.size(); ++i) {
        schAbschnitte[i] = SchAbschnitt();
        schAbschnitte[i].nummer = i;
    }
    for (int i = 0; i < erAbschnitteRechnung.size(); ++i) {
        erAbschnitteRechnung[i] = SchAbschnitt();
        erAbschnitteRechnung[i].nummer = i;
    }
    anzERAbschnitteRechnung = 0;

    schornstein = Schornstein();
    schEinsatzrohr = SchEinsatzrohr();
    luftverbund.zuruecksetzen();
    altZuege = ZugListe();

    optAbmMin = optAbmMax = optHoeheMin = optHoeheMax = 0;

    Datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    Bezeichnung.clear();
    Bauherr.clear();
    Strasse.clear();
    PLZOrt.clear();
    Telefon.clear();
    Fax.clear();
    Mobil.clear();
    Email.clear();
    StrasseWohnsitz.clear();
    PLZOrtWohnsitz.clear();
    Bemerkungen.clear();
    Bearbeiter.clear();
    EmpfName1.clear();
    EmpfName2.clear();
    EmpfStrasse.clear();
    EmpfPLZOrt.clear();
    EmpfTel.clear();
    EmpfFax.clear();
    EmpfMobil.clear();
    EmpfEmail.clear();
    StandortGleichWohnsitz = true;

    TROLVersion = 1;

    lasSenkrecht = Leitung();
    lasSenkrecht.art = Leitung::ArtLASSenkrecht;
    lasSenkrecht.Form = 1;
    lasSenkrecht.Rauhigkeit = 7;
    lasWaagerecht = Leitung();
    lasWaagerecht.art = Leitung::ArtLASWaagerecht;
    lasRechnung = Leitung();

    bimschv = BImSchVDaten();
    tafDaten.clear();
    dateiwerte.clear();
    // Was nur der Kopf einer Datei setzt und was die letzte Rechnung
    // hinterliess: eine Datei ohne Kopf ist dann wie beim ersten Lesen alt
    version = 0;
    vorhandenZLL = 0;
    artZLL = 0;
    anzahlZLL = 2;
    fehlerListe.clear();
    pruefung = Pruefstand();
    dateiText.clear();
    mitUnbekanntem = false;
    endeHinweis.clear();
    ohneEingabe.clear();
}

QString Projekt::kopfSchreiben() const
{
    QString s;
    auto zeile = [&s](const char *schluessel, const QString &wert) {
        s += QLatin1String(schluessel);
        s += QLatin1Char('=');
        s += wert;
        s += QLatin1Char('\n');
    };
    auto zahlI = [](int i) { return QString::number(i); };
    zeile("AuswahlWE", zahlI(typ));
    zeile("anzVSAbsch", zahlI(anzVSAbsch));
    zeile("anzSchAbsch", zahlI(anzSchAbsch));
    zeile("vorhandenNLV", zahlI(vorhandenNLV));
    zeile("vorhandenHosen", zahlI(vorhandenHosen ? 1 : 0));
    zeile("HosenWinkelIndex", zahlI(HosenWinkelIndex));
    zeile("vorhandenStromSich", zahlI(vorhandenStromSich));
    zeile("vorhandenRS", zahlI(vorhandenRS ? 1 : 0));
    zeile("VSGleichStutzen", zahlI(VSGleichStutzen ? 1 : 0));
    zeile("Bezeichnung", textZeile(Bezeichnung));
    zeile("Bauherr", textZeile(Bauherr));
    zeile("Strasse", textZeile(Strasse));
    zeile("PLZOrt", textZeile(PLZOrt));
    zeile("Telefon", textZeile(Telefon));
    zeile("StandortGleichWohnsitz", zahlI(StandortGleichWohnsitz ? 1 : 0));
    zeile("StrasseWohnsitz", textZeile(StrasseWohnsitz));
    zeile("PLZOrtWohnsitz", textZeile(PLZOrtWohnsitz));
    zeile("Fax", textZeile(Fax));
    zeile("Mobil", textZeile(Mobil));
    zeile("Email", textZeile(Email));
    zeile("Datum", textZeile(Datum));
    QString bem = Schluessel::maskiert(Bemerkungen);
    bem.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    bem.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bem.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    zeile("Bemerkungen", bem);
    zeile("optAbmMin", zahlText(optAbmMin));
    zeile("optAbmMax", zahlText(optAbmMax));
    zeile("optHoeheMin", zahlText(optHoeheMin));
    zeile("optHoeheMax", zahlText(optHoeheMax));
    zeile("Bearbeiter", textZeile(Bearbeiter));
    zeile("EmpfName1", textZeile(EmpfName1));
    zeile("EmpfName2", textZeile(EmpfName2));
    zeile("EmpfStrasse", textZeile(EmpfStrasse));
    zeile("EmpfPLZOrt", textZeile(EmpfPLZOrt));
    zeile("EmpfTel", textZeile(EmpfTel));
    zeile("EmpfFax", textZeile(EmpfFax));
    zeile("EmpfMobil", textZeile(EmpfMobil));
    zeile("EmpfEmail", textZeile(EmpfEmail));
    zeile("ProgramVersion", global ? global->version : QStringLiteral("5.59"));
    if (TROLVersion != 1)
        zeile("TROLVersion", zahlI(TROLVersion));
    return s;
}

QStringList Projekt::kopfZeilen(const QString &text)
{
    return Dateistruktur(text).zeilen(QStringLiteral("Projekt"));
}

unsigned int Projekt::dateiVersion(const QString &programVersion)
{
    return versionAusText(programVersion);
}

void Projekt::kopfLesen(const QStringList &zeilen)
{
    const Schluessel::Tabelle m = Schluessel::tabelle(zeilen);

    typ = leseInt(m, "AuswahlWE", 0);
    // Zahl der Abschnitte: die Listen haben feste Laengen, also begrenzen.
    // Negative Werte (nur von Hand) gelten als 0 Verbindungsstueck-Abschnitte.
    anzVSAbsch = qBound(0, leseInt(m, "anzVSAbsch", 0), maxVSAbschnitte);
    anzSchAbsch = qBound(1, leseInt(m, "anzSchAbsch", 0), maxSchAbschnitte);
    // 0 keine, 1 im Verbindungsstueck, 2 im Schornstein
    vorhandenNLV = leseInt(m, "vorhandenNLV", 0);
    if (vorhandenNLV < 0 || vorhandenNLV > 2)
        vorhandenNLV = 0;
    vorhandenHosen = leseInt(m, "vorhandenHosen", 0) != 0;
    HosenWinkelIndex = leseInt(m, "HosenWinkelIndex", 2);
    vorhandenStromSich = leseInt(m, "vorhandenStromSich", 0);
    vorhandenRS = leseInt(m, "vorhandenRS", 0) != 0;
    VSGleichStutzen = leseInt(m, "VSGleichStutzen", 0) != 0;
    Bezeichnung = Schluessel::demaskiert(m.value("Bezeichnung"));
    Bauherr = Schluessel::demaskiert(m.value("Bauherr"));
    Strasse = Schluessel::demaskiert(m.value("Strasse"));
    PLZOrt = Schluessel::demaskiert(m.value("PLZOrt"));
    Telefon = Schluessel::demaskiert(m.value("Telefon"));
    StandortGleichWohnsitz = leseInt(m, "StandortGleichWohnsitz", 1) != 0;
    StrasseWohnsitz = Schluessel::demaskiert(m.value("StrasseWohnsitz"));
    PLZOrtWohnsitz = Schluessel::demaskiert(m.value("PLZOrtWohnsitz"));
    Fax = Schluessel::demaskiert(m.value("Fax"));
    Mobil = Schluessel::demaskiert(m.value("Mobil"));
    Email = Schluessel::demaskiert(m.value("Email"));
    Datum = Schluessel::demaskiert(m.value("Datum"));
    Bemerkungen = m.value("Bemerkungen");
    Bemerkungen.replace(QLatin1String("<br>"), QLatin1String("\n"));
    Bemerkungen = Schluessel::demaskiert(Bemerkungen);
    optAbmMin = leseDouble(m, "optAbmMin", 0);
    optAbmMax = leseDouble(m, "optAbmMax", 0);
    optHoeheMin = leseDouble(m, "optHoeheMin", 0);
    optHoeheMax = leseDouble(m, "optHoeheMax", 0);
    Bearbeiter = Schluessel::demaskiert(m.value("Bearbeiter"));
    EmpfName1 = Schluessel::demaskiert(m.value("EmpfName1"));
    EmpfName2 = Schluessel::demaskiert(m.value("EmpfName2"));
    EmpfStrasse = Schluessel::demaskiert(m.value("EmpfStrasse"));
    EmpfPLZOrt = Schluessel::demaskiert(m.value("EmpfPLZOrt"));
    EmpfTel = Schluessel::demaskiert(m.value("EmpfTel"));
    EmpfFax = Schluessel::demaskiert(m.value("EmpfFax"));
    EmpfMobil = Schluessel::demaskiert(m.value("EmpfMobil"));
    EmpfEmail = Schluessel::demaskiert(m.value("EmpfEmail"));
    version = versionAusText(m.value("ProgramVersion"));
    if (m.contains("TROLVersion"))
        TROLVersion = Schluessel::index(m, QStringLiteral("TROLVersion"), anzahlTrolVersionen, 1);

    // Schluessel aelterer Dateien
    wasWKO = leseInt(m, "WasWKO", 0);
    wasGKO = leseInt(m, "WasGKO", 0);
    vorhandenZLL = leseInt(m, "vorhandenZLL", 0);
    artZLL = leseInt(m, "artZLL", 0);
    anzahlZLL = leseInt(m, "anzahlZLL", 2);
}

QString Projekt::textOhneDateiwerte()
{
    QString text = alleAbschnitte(*this);
    if (!ohneEingabe.isEmpty())
        ohneEingabeAuslassen(text);
    return text;
}

void Projekt::ohneEingabeAuslassen(QString &text)
{
    const QString alle = text;
    for (int i = ohneEingabe.size() - 1; i >= 0; --i) {
        const QPair<int, int> stelle = geschriebenerAbschnitt(text, ohneEingabe.at(i).name);
        if (stelle.first < 0)
            continue;   // (etwa der Ofen einer anderen Art) nicht geschrieben
        const QString jetzt = text.mid(stelle.first, stelle.second - stelle.first);
        if (!eingabeIn(alle, ohneEingabe.at(i).name, ohneEingabe.at(i).stand, jetzt)) {
            text.remove(stelle.first, stelle.second - stelle.first);
            continue;
        }
        // Der Benutzer hat auf seiner Seite etwas eingegeben: von nun an
        // gilt der Datensatz, gespeichert steht er da, und er fehlt nicht mehr
        ohneEingabe.remove(i);
        pruefung.gefaellt = false;
    }
}

void Projekt::ohneEingabeFesthalten()
{
    if (ohneEingabe.isEmpty())
        return;
    // (das Schreiben ordnet die Formulardaten: danach wie vorher)
    const QString taf = tafDaten;
    const QString text = alleAbschnitte(*this);
    tafDaten = taf;
    for (OhneEingabe &o : ohneEingabe)
        o.stand = geschriebenerText(text, o.name);
}

void Projekt::schreiben(QTextStream &aus)
{
    // Werte, die die Datensaetze nicht nehmen konnten, wie gelesen; ein
    // Steuerzeichen (aus einer beschaedigten Datei) schreibt es nie
    aus << wb::ohneSteuerzeichen(wb::dateiwerteEinsetzen(textOhneDateiwerte(), dateiwerte));
}

QStringList Projekt::geschriebeneAbschnitte()
{
    // (das Schreiben ordnet die Formulardaten: danach wie vorher)
    const QString taf = tafDaten;
    QStringList namen;
    for (const Eintrag &e : abschnitte()) {
        const QString text = e.schreiben(*this);
        int tiefe = 0;
        for (const QStringRef &zeile : text.splitRef(QLatin1Char('\n'))) {
            if (!istMarkenZeile(zeile))
                continue;
            const QStringRef marke = zeile.trimmed();
            if (marke.at(1) == QLatin1Char('/')) {
                --tiefe;
                continue;
            }
            if (tiefe++ == 0)
                namen << marke.mid(1, marke.size() - 2).toString();
        }
    }
    tafDaten = taf;
    return namen;
}

Dateistruktur::Bedarf Projekt::bedarf(const Dateistruktur &datei)
{
    Dateistruktur::Bedarf b;
    b.version = version;
    // Eine Art, die keine ganze Zahl ist ("2.0"), liest der Kopf als 0 (den
    // Warmluftofen): nach ihr fehlte der Datei die Heizkammer, die sie nie
    // hatte. Die Meldung ueber den Wert sagt genug.
    const QString art = datei.wert(QStringLiteral("Projekt"), QStringLiteral("AuswahlWE"));
    b.typ = wb::textGiltIn(QStringLiteral("Projekt"), QStringLiteral("AuswahlWE"), QStringRef(&art)) ? typ : -1;
    // Ebenso eine Zahl der Abschnitte ausserhalb ihres Bereichs
    // ("2147483647", "abc"): sie ist der Schaden, den ihre Pruefung nennt,
    // nicht die Abschnitte, die der Kopf daraus macht (bis zu den fuenf der
    // Liste; das Speichern schreibt die, die die Datei nicht hat, nicht)
    auto anzahlGilt = [&datei](const char *schluessel) {
        const QString text = datei.wert(QStringLiteral("Projekt"), QLatin1String(schluessel));
        return text.isEmpty() || wb::textGiltIn(QStringLiteral("Projekt"), QLatin1String(schluessel), QStringRef(&text));
    };
    const bool schGilt = anzahlGilt("anzSchAbsch");
    b.anzVS = anzahlGilt("anzVSAbsch") ? anzVSAbsch : 0;
    b.anzSch = schGilt ? anzSchAbsch : 0;
    b.schornsteinBauart = schornstein.Bauart;
    b.anzER = schGilt || schEinsatzrohr.alleGleich ? anzahlER(*this) : 0;
    b.nlv = vorhandenNLV > 0;
    b.rauchsauger = vorhandenRS;
    b.keramischeZuege = !waermeerzeuger.keinkz;
    if (version >= Dateistruktur::alleAbschnitteAb)
        b.geschrieben = geschriebeneAbschnitte();
    return b;
}

QVector<wb::Befund> Projekt::lesebefunde(const QString &text)
{
    const Dateistruktur datei(text);
    return datei.befunde() + datei.fehlendePruefen(bedarf(datei));
}

void Projekt::lesenText(const QString &text)
{
    zuruecksetzen();
    // Der Aufbau der Datei, einmal bestimmt: jeder Datensatz liest daraus
    // seine Zeilen. Was nur der Aufbau zeigt (ein Wert zweimal, ein
    // Abschnitt zweimal, wo er nicht hingehoert, ohne Schlussmarke, zu tief
    // verschachtelt, ein Abschnitt, der fehlt): das Gelesene weiss davon
    // nichts mehr. Es gilt, bis der Benutzer entscheidet
    // (geltendeLesebefunde, verlusteBeimSpeichern). Gelesen wird ohne
    // Steuerzeichen (die Befunde nennen jedes): so nimmt ein Datensatz, was
    // das Speichern schreibt, und eine gespeicherte Datei liest sich wie
    // beim ersten Mal.
    const Dateistruktur datei(text);
    for (const Eintrag &e : abschnitte())
        e.lesen(*this, datei);
    const QString taf = datei.formularDaten();
    tafDaten = taf;
    const Dateistruktur::Bedarf braucht = bedarf(datei);
    pruefung.beimLesen = datei.befunde() + datei.fehlendePruefen(braucht);
    // Was die Rechnung braucht und der Datei fehlt (auch hinter dem Ende
    // einer abgeschnittenen), steht auf Vorgaben, die niemand eingab: das
    // Speichern schreibt es erst nach einer Eingabe
    for (const QString &name : datei.fehlendeAbschnitte(braucht))
        ohneEingabe.append({name, QString()});
    ohneEingabeFesthalten();
    // Was einer Datei mit allem, was ihre Rechnung braucht, am Ende fehlt,
    // steht auf seinen Vorgaben: das Oeffnen sagt es einmal
    QStringList aufVorgaben;
    const QString letzter = datei.endeVorVorgaben(braucht, &aufVorgaben);
    if (!letzter.isEmpty()) {
        QStringList namen;
        for (const QString &name : qAsConst(aufVorgaben)) {
            const QString seite = datensatzName(name);
            namen << (seite.isEmpty() ? QStringLiteral("»%1«").arg(name) : seite);
        }
        endeHinweis = QCoreApplication::translate("Projekt", "Die Datei endet hinter dem Abschnitt »%1«. Was das "
                                                             "Programm dahinter speichert, hat sie nicht; auf ihren "
                                                             "Vorgaben stehen: %2.")
                          .arg(wb::zitat(letzter), namen.join(QStringLiteral("; ")));
    }
    // Was das Speichern nicht behielte, faellt nicht ohne ein Wort weg:
    // verglichen wird davor (auch ein Block, den kein Datensatz liest)
    dateiText = text;
    mitUnbekanntem = pruefung.beimLesen.isEmpty() && datei.unbekannte();
    // Was die Datensaetze anders schreiben, als es dastand, und nicht
    // nehmen konnten (Schreiben ordnet die Formulardaten: danach wie gelesen)
    const bool doppelt = !datei.doppelte().isEmpty();
    if (doppelt || wb::dateiwerteNoetig(datei)) {
        const QString geschrieben = alsText();
        dateiwerte = wb::dateiwerteMerken(datei, geschrieben);
        // Was die Datei zweimal sagt, speichert sich wieder so
        if (doppelt)
            wb::doppelteMerken(dateiwerte, datei, geschrieben);
        tafDaten = taf;
    }
}

void Projekt::wandVorgeben(Leitung &l, int verwendung, bool ersterSchornsteinAbschnitt)
{
    const QList<Bauart> liste = bauartenFuer(verwendung);
    const bool schichtenAngeboten = std::any_of(liste.cbegin(), liste.cend(), [](const Bauart &b) {
        return b.Index == Leitung::bauartSchichten;
    });
    if (ersterSchornsteinAbschnitt && (schornstein.Bauart == 2 || schornstein.Bauart == 3) && schichtenAngeboten) {
        // Luft-Abgas-System: Keramikrohr mit Daemmung als Schichten
        l.Bauart = Leitung::bauartSchichten;
        l.istEinzelSchichten = true;
        l.istSystem = false;
        l.Hersteller.clear();
        l.Typ.clear();
        l.EinzelSchichten = QLatin1String(Leitung::lasStandardSchichten);
        l.WdW = -1.0;
        l.MantelDicke = l.dickeEinzelschichten();
        l.Rauhigkeit = l.rauhigkeitIndex();   // die innerste Schicht
        return;
    }
    int zeile = -1;
    if (ersterSchornsteinAbschnitt && schornstein.Bauart == 1) {
        // Mauerwerk ab 11,5 cm (der mitgelieferte Katalog nennt es "Mauerwerk
        // ab 11,5 cm Dicke", aeltere "Mauerwerk d>=11,5 cm")
        for (int i = 0; i < liste.size() && zeile < 0; ++i)
            if (liste.at(i).Index >= 0
                && (liste.at(i).Bezeichnung.startsWith(QLatin1String("Mauerwerk d>=11"), Qt::CaseInsensitive)
                    || liste.at(i).Bezeichnung.startsWith(QLatin1String("Mauerwerk ab 11"), Qt::CaseInsensitive)))
                zeile = i;
    }
    for (int i = 0; i < liste.size() && zeile < 0; ++i)
        if (liste.at(i).Index >= 0)
            zeile = i;
    if (zeile < 0 || liste.at(zeile).Rauhigkeit < 0)
        return;   // ohne Katalog bleibt der Abschnitt, wie er ist
    const Bauart &e = liste.at(zeile);
    l.Bauart = e.Index;
    l.katalogwandUebernehmen(e);
    l.Rauhigkeit = e.Rauhigkeit;
}

QList<Bauart> Projekt::bauartenFuer(int verwendung) const
{
    const bool rohrImSchacht = verwendung == 1 && (Schornstein::istLuftAbgasSystem(schornstein.Bauart) || ueberdruckGeraet());
    return BauartKatalog::instanz()->liste(verwendung, rohrImSchacht);
}

void Projekt::abschnitteVorgeben(int vsAb, int schAb)
{
    for (int i = qMax(0, vsAb); i < anzVSAbsch && i < vsAbschnitte.size(); ++i)
        if (vsAbschnitte[i].bauartFehlt())
            wandVorgeben(vsAbschnitte[i], 0, false);
    for (int i = qMax(0, schAb); i < anzSchAbsch && i < schAbschnitte.size(); ++i)
        if (schAbschnitte[i].bauartFehlt())
            wandVorgeben(schAbschnitte[i], 1, i == 0);
    if (schornstein.Bauart == Schornstein::BauartEinsatzrohr)
        schEinsatzrohr.abschnitteVorgeben(schAb, anzSchAbsch);
}

void Projekt::setzeAnzahlVSAbschnitte(int n)
{
    const int vorher = anzVSAbsch;
    anzVSAbsch = n;
    abschnitteVorgeben(vorher, anzSchAbsch);
}

void Projekt::setzeAnzahlSchAbschnitte(int n)
{
    const int vorher = anzSchAbsch;
    anzSchAbsch = n;
    abschnitteVorgeben(anzVSAbsch, vorher);
}

void Projekt::schaechteVorgeben()
{
    const BauartKatalog *katalog = BauartKatalog::instanz();
    // Ein neuer Schacht um das Abgasrohr nimmt auch dessen Aussenkontur, wie
    // die Rechnung sie nimmt (Leitung::innenrohrUebernehmen): sonst schriebe
    // sie erst das Zeigen seiner Seite
    auto vorgabe = [katalog](Leitung &l, int verwendung, const QString &anfang, const Leitung &rohr) {
        if (l.Bauart >= 1)
            return;
        const QList<Bauart> liste = katalog->liste(verwendung);
        int zeile = 0;
        for (int i = 0; i < liste.size(); ++i)
            if (liste.at(i).Index >= 0 && liste.at(i).Bezeichnung.startsWith(anfang)) {
                zeile = i;
                break;
            }
        if (zeile >= liste.size())
            return;
        const Bauart &e = liste.at(zeile);
        if (e.Index < 0 || e.Index == Leitung::bauartSchichten || e.Index == 95 || e.Rauhigkeit < 0)
            return;   // Schichten und Systeme waehlt nur der Benutzer
        l.Bauart = e.Index;
        l.katalogwandUebernehmen(e);
        l.Rauhigkeit = qBound(0, e.Rauhigkeit, anzahlRauhigkeiten - 2);
        l.innenrohrUebernehmen(rohr);
    };
    if ((schornstein.Bauart == 2 || schornstein.Bauart == 3) && !schAbschnitte.isEmpty())
        vorgabe(lasSenkrecht, 1, QStringLiteral("Betonkanal"), schAbschnitte.first());
    if ((schornstein.Bauart == 3 || schornstein.Bauart == 5) && !vsAbschnitte.isEmpty())
        vorgabe(lasWaagerecht, 0, QStringLiteral("Edelstahl"), vsAbschnitte.first());
}

void Projekt::vorgabenErgaenzen()
{
    // Abschnitte ohne jede Angabe zur Wand bekommen ihre Vorgabe. Ein
    // Widerstand ohne Bauart bleibt: die eigene Wand einer aelteren Datei
    // rechnet weiter mit ihm, und ein Abschnitt, der nur die Werte seines
    // Konstruktors hat, meldet die fehlende Bauart (Leitung::bauartFehlt).
    for (int i = 0; i < anzVSAbsch && i < vsAbschnitte.size(); ++i)
        if (vsAbschnitte[i].bauartFehlt() && vsAbschnitte[i].WdW <= 0.0)
            wandVorgeben(vsAbschnitte[i], 0, false);
    for (int i = 0; i < anzSchAbsch && i < schAbschnitte.size(); ++i)
        if (schAbschnitte[i].bauartFehlt() && schAbschnitte[i].WdW <= 0.0)
            wandVorgeben(schAbschnitte[i], 1, i == 0);
    schaechteVorgeben();

    // Anteile eines Schornsteins am Gebaeude oder im Freien folgen seiner
    // Lage (wie in der Rechnung, die bei Fehlern im Projekt nicht dazu kommt)
    Berechnung13384::anteileNachLage(*this);

    // Winddruck: Kueste (0) oder Binnenland (1); ein anderer Wert aus der
    // Datei gilt, wie die Seite ihn zeigt
    schornstein.Region = qBound(0, schornstein.Region, 1);

    zugverfahrenDerArt();

    if (schornstein.Bauart == 1) {
        const int n = schEinsatzrohr.alleGleich ? 1 : anzSchAbsch;
        for (int i = 0; i < n && i < schEinsatzrohr.abschnitte.size(); ++i)
            schEinsatzrohr.abschnitte[i].baustoffVorgeben();
    }

    // Die Vorgaben eines fehlenden Abschnitts gab niemand ein
    ohneEingabeFesthalten();

    // Was die Vorgaben aus einem unlesbaren Wert gemacht haben, gilt als
    // gelesen: das Speichern schreibt dann wieder den Text der Datei.
    if (!dateiwerte.isEmpty()) {
        wb::Dateiwerte werte;
        werte.swap(dateiwerte);
        const QString taf = tafDaten;
        wb::dateiwerteAuffrischen(werte, alsText());
        tafDaten = taf;
        dateiwerte.swap(werte);
    }
    // Geurteilt wird ueber das, was nach den Vorgaben gilt
    pruefung.gefaellt = false;
}

void Projekt::zugverfahrenDerArt()
{
    // Backofen und Herd rechnen ihre Zuege im Schnellverfahren, der Backofen
    // mit gleichbleibendem Querschnitt, der Herd mit abnehmendem
    if (typ == TypBackofen || typ == TypHerd) {
        if (nachheizflaeche.ArtDerBerechnung != Nachheizflaeche::Vereinfacht)
            nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
        nachheizflaeche.KonstanterZugQuer = typ == TypBackofen;
    }
}

void Projekt::artGewaehlt()
{
    zugverfahrenDerArt();
    {
        BerechnungFST rechnung;
        const BerechnungFST::Bindung bindung(rechnung, *this);
        rechnung.feuerstaetteAbleiten();
    }
    verbindungsstueckWieStutzen();
    // Die Bilanz der Heizkammer mit dem Heizgasrohr, das die Art mitbringt
    // (die Rechnung beim Oeffnen stellt sie ebenso auf)
    if (typ == TypWarmluftofen)
        wkoRaumModel.berechnen(this);
}

void Projekt::verbindungsstueckWieStutzen()
{
    if (!VSGleichStutzen || anzVSAbsch < 1 || vsAbschnitte.isEmpty() || typ < TypDatenbank || typ > TypHerd
        || gesperrt(QStringLiteral("VS0")))
        return;
    VSAbschnitt &v0 = vsAbschnitte[0];
    v0.Form = feuerstaette.StutzenForm;
    v0.Seite1 = feuerstaette.StutzenAbm1;
    v0.Seite2 = feuerstaette.StutzenAbm2;
}

const QVector<wb::Befund> &Projekt::befunde()
{
    if (!pruefung.gefaellt)
        pruefungAuffrischen();
    return pruefung.befunde;
}

namespace {

// Derselbe Befund, gleich in welcher Zeile (Speichern ordnet die Zeilen
// neu): "Zeile 12" wird "Zeile"
QString ohneZeilen(const QString &meldung)
{
    static const QString wort = QStringLiteral("Zeile ");
    QString m = meldung;
    for (int i = m.indexOf(wort); i >= 0; i = m.indexOf(wort, i + 1)) {
        int ende = i + wort.size();
        while (ende < m.size() && m.at(ende).isDigit())
            ++ende;
        if (ende > i + wort.size())
            m.remove(i + wort.size() - 1, ende - i - wort.size() + 1);
    }
    return m;
}

QString befundSchluessel(const wb::Befund &b)
{
    return b.pfad.toLower() + QLatin1Char('\n') + b.schluessel + QLatin1Char('\n') + ohneZeilen(b.meldung);
}

// Die Befunde, gleich in welcher Zeile (eine beschaedigte Datei hat davon
// Zehntausende: verglichen wird ueber ein Verzeichnis)
QSet<QString> befundVerzeichnis(const QVector<wb::Befund> &befunde)
{
    QSet<QString> verzeichnis;
    verzeichnis.reserve(befunde.size());
    for (const wb::Befund &b : befunde)
        verzeichnis.insert(befundSchluessel(b));
    return verzeichnis;
}

} // namespace

namespace {

QString entscheidung(const QString &kennung, const QString &schluessel)
{
    return kennung.toLower() + QLatin1Char('\n') + schluessel;
}

// Ein Dateiwert fuer einen Schluessel, den die Datei mehrmals nennt
bool mehrfach(const wb::Dateiwert &d)
{
    return d.text.contains(QLatin1Char('\n'));
}

} // namespace

QVector<wb::Befund> Projekt::geltendeLesebefunde() const
{
    // Was das Lesen fand, gilt, bis der Benutzer entscheidet: einen
    // Schluessel, den die Datei zweimal nennt, mit einer Eingabe in sein
    // Feld (wertEingegeben, eingabeGemacht), alles andere (ein Abschnitt
    // zweimal, wo er nicht hingehoert, ohne Schlussmarke, zu tief, einer,
    // der fehlt) mit dem Speichern, das danach fragt. Was das Programm
    // selbst setzt (Rechnung, Vorgaben), entscheidet nichts: so urteilt das
    // Fenster ueber die Datei wie die Konsole.
    // Ein fehlender Abschnitt fehlt, bis der Benutzer auf seiner Seite
    // etwas eingibt (ohneEingabeAuslassen)
    auto eingegeben = [this](const wb::Befund &b) {
        if (!b.abschnittFehlt)
            return false;
        for (const OhneEingabe &o : ohneEingabe)
            if (o.name.compare(b.abschnitt, Qt::CaseInsensitive) == 0)
                return false;
        return true;
    };
    if (pruefung.entschieden.isEmpty()
        && std::none_of(pruefung.beimLesen.cbegin(), pruefung.beimLesen.cend(), eingegeben))
        return pruefung.beimLesen;
    QVector<wb::Befund> gelten;
    for (const wb::Befund &b : pruefung.beimLesen)
        if ((b.schluessel.isEmpty() || b.kennung.isEmpty()
             || !pruefung.entschieden.contains(entscheidung(b.kennung, b.schluessel)))
            && !eingegeben(b))
            gelten.append(b);
    return gelten;
}

namespace {

// Was eine gespeicherte Datei mit den Befunden danach beim naechsten Lesen
// nicht mehr zeigte, je Meldung einmal
QStringList nichtMehrGezeigt(const QVector<wb::Befund> &gelten, const QVector<wb::Befund> &befundeDanach)
{
    const QSet<QString> danach = befundVerzeichnis(befundeDanach);
    QStringList verluste;
    QSet<QString> genannt;
    for (const wb::Befund &b : gelten)
        if (!danach.contains(befundSchluessel(b)) && !genannt.contains(b.meldung)) {
            genannt.insert(b.meldung);
            verluste << b.meldung;
        }
    return verluste;
}

// Ob eine Kopie den gespeicherten Wert hat (eine Zahl wie "1.20" steht als
// "1.2" da)
bool wieGespeichert(const QStringRef &wert, const QString &gespeichert)
{
    if (wert == gespeichert)
        return true;
    bool ok = false, okG = false;
    const double x = wert.toDouble(&ok);
    return ok && x == gespeichert.toDouble(&okG) && okG;
}

// Was von einem Schluessel, den die Datei mehrmals nennt, gespeichert
// dasteht (bleibt: die Kopie mit diesem Wert, -1 keine) und was wegfaellt;
// eine Kopie mit dem Wert, der gespeichert dasteht, faellt nicht weg (leer,
// wenn keine wegfaellt)
QString doppelteKopieMeldung(const Dateistruktur &datei, const Dateistruktur::Kopien &k, const QString &gespeichert,
                             int bleibt)
{
    // (die Formulardaten: ein Abschnitt fuer sich, wo sie auch stehen)
    const QString pfad = k.abschnitt >= 0 ? datei.marken(k.abschnitt).join(QLatin1Char('/')) : QStringLiteral("TAFData");
    const QVector<const Wertebereich *> bereiche = wb::zeilenFuer(pfad, k.schluessel);
    const QString feld = bereiche.isEmpty() ? QStringLiteral("»%1«").arg(wb::zitat(k.schluessel))
                                            : QStringLiteral("%1 (»%2«)").arg(bereiche.first()->feldName(),
                                                                              wb::zitat(k.schluessel));
    // die Kopien, die wegfallen: die ersten beiden, dann ihre Zahl
    constexpr int genannt = 2;
    QStringList weg;
    int weitere = 0;
    for (int i = 0; i < k.werte.size(); ++i) {
        if (i == bleibt || (bleibt >= 0 && wieGespeichert(k.werte.at(i), gespeichert)))
            continue;
        if (weg.size() < genannt)
            weg << QCoreApplication::translate("Projekt", "»%1« aus Zeile %2")
                       .arg(wb::zitat(k.werte.at(i).toString()), QString::number(k.zeilen.at(i)));
        else
            ++weitere;
    }
    if (weg.isEmpty())
        return QString();
    QString wegText = weg.join(weg.size() == 2 && weitere == 0 ? QCoreApplication::translate("Projekt", " und ")
                                                                : QStringLiteral(", "));
    if (weitere > 0)
        wegText += QCoreApplication::translate("Projekt", " und %1 weitere").arg(wb::zahl(weitere));
    const QString abschnitt = k.abschnitt >= 0 ? datei.name(k.abschnitt).toString() : pfad;
    const QString bleibtText =
        bleibt >= 0 ? QCoreApplication::translate("Projekt", "»%1« aus Zeile %2")
                          .arg(wb::zitat(gespeichert), QString::number(k.zeilen.at(bleibt)))
                    : QStringLiteral("»%1«").arg(wb::zitat(gespeichert));
    return (weg.size() + weitere == 1
                ? QCoreApplication::translate("Projekt", "%1 im Abschnitt »%2«: gespeichert wird %3, %4 fällt weg")
                : QCoreApplication::translate("Projekt", "%1 im Abschnitt »%2«: gespeichert wird %3, %4 fallen weg"))
        .arg(feld, wb::zitat(abschnitt), bleibtText, wegText);
}

// Abschnitte ueber eine Anzahl hinaus, die gilt ("anzSchAbsch=1" vor
// "<SCH0>" und "<SCH1>"): das Programm zeigt und rechnet sie nicht, nach
// "Trotzdem speichern" steht die Anzahl da, wie die Datei sie angibt, ohne
// sie (vorher standen sie wie gelesen dahinter, und die Datei blieb so
// beschaedigt wie vorher). true, wenn es solche gab.
bool ueberzaehligeWeglassen(wb::Dateiwerte &werte)
{
    bool gab = false;
    for (int i = werte.size() - 1; i >= 0; --i) {
        wb::Dateiwert &d = werte[i];
        // (fehlen zur Anzahl Abschnitte, entscheidet alsGezeigtNehmen sie)
        if (d.zusatz().anhang.isEmpty() || !d.zusatz().ohneKennung.isEmpty())
            continue;
        const QString text = mehrfach(d) ? wb::geltenderText(d) : d.text;
        if (!wb::textGiltIn(wb::kennungsPfad(d.kennung), d.schluessel, QStringRef(&text)))
            continue;
        gab = true;
        if (!mehrfach(d)) {
            werte.remove(i);   // die Anzahl schreibt ihr Datensatz, wie er sie las
            continue;
        }
        d.zusatzAendern().anhang.clear();
        d.zusatzAendern().anhangNach.clear();
        d.setzeGezaehlt(-1);
    }
    return gab;
}

// Eine Anzahl, die nicht gilt ("anzSchAbsch=2147483647", "anzVSAbsch=abc",
// "ZetaAnzahl=1001"), und eine Zahl der Einzelwiderstaende, der Zeilen
// fehlen ("ZetaAnzahl=2" vor "Zeta0" allein): nach "Trotzdem speichern"
// steht die Anzahl da, die das Programm zeigt (die Abschnitte und Zeilen,
// die die Datei der Reihe nach auffuehrt, bis zu den hoechsten, die das
// Programm kennt; was darueber steht, faellt weg), einmal. Vorher stand sie
// wie gelesen da, und die Datei blieb so abgelehnt wie vorher. true, wenn
// es solche gab.
bool anzahlenWieGezeigt(wb::Dateiwerte &werte)
{
    bool gab = false;
    for (int i = werte.size() - 1; i >= 0; --i) {
        const wb::Dateiwert &d = werte.at(i);
        const QString pfad = wb::kennungsPfad(d.kennung);
        bool anzahl = false, zeilen = false;
        for (const Wertebereich *b : wb::zeilenFuer(pfad, d.schluessel))
            if (*b->zaehlt) {
                anzahl = true;
                zeilen = zeilen || *b->zaehlt != '<';
            }
        if (!anzahl)
            continue;
        const QString text = mehrfach(d) ? wb::geltenderText(d) : d.text;
        const bool gilt = wb::textGiltIn(pfad, d.schluessel, QStringRef(&text));
        // (Zeilen ueber eine Anzahl, die gilt, laesst ueberzaehligeWeglassen weg)
        if (gilt && !(zeilen && d.gezaehlt() >= 0 && d.zusatz().anhang.isEmpty()))
            continue;
        werte.remove(i);   // die Anzahl schreibt ihr Datensatz, wie er sie zeigt
        gab = true;
    }
    return gab;
}

// Was "Trotzdem speichern" entscheidet: ein Schluessel, den die Datei
// mehrmals nennt (doppelteMerken: die Werte, mit Zeilenvorschub verbunden),
// steht nur noch mit dem Wert da, den der Datensatz las (der geltenden
// Kopie); eine Anzahl, die mehr Abschnitte nennt, als die Datei auffuehrt,
// steht mit den Abschnitten da, die das Programm zeigt (ihren Vorgaben),
// eine, die weniger nennt, ohne die uebrigen (ueberzaehligeWeglassen), eine,
// die nicht gilt, wie das Programm sie zeigt (anzahlenWieGezeigt).
// true, wenn es etwas zu entscheiden gab.
bool alsGezeigtNehmen(wb::Dateiwerte &werte)
{
    bool gab = ueberzaehligeWeglassen(werte);
    gab = anzahlenWieGezeigt(werte) || gab;
    for (int i = werte.size() - 1; i >= 0; --i) {
        wb::Dateiwert &d = werte[i];
        if (!d.zusatz().ohneKennung.isEmpty()
            && wb::textGiltIn(wb::kennungsPfad(d.kennung), d.schluessel, QStringRef(&d.text))) {
            werte.remove(i);
            gab = true;
            continue;
        }
        if (!mehrfach(d))
            continue;
        // Nahm der Datensatz eine Kopie, die gilt, schreibt er sie selbst (so,
        // wie er sie schreibt, oder wie eine einzelne gar nicht); sonst steht
        // die Kopie da, wie gelesen
        const QString text = wb::geltenderText(d);
        if (d.gezaehlt() < 0 && d.zusatz().anhang.isEmpty()
            && wb::textGiltIn(wb::kennungsPfad(d.kennung), d.schluessel, QStringRef(&text)))
            werte.remove(i);
        else
            d.text = text;
        gab = true;
    }
    return gab;
}

} // namespace

QStringList Projekt::verlusteBeimSpeichern()
{
    QVector<wb::Befund> gelten = geltendeLesebefunde();
    // Eine Anzahl mit Abschnitten ueber sie hinaus und eine, die nicht gilt,
    // nennt die Pruefung der Werte; gespeichert stehen sie nicht mehr so da
    // (ueberzaehligeWeglassen, anzahlenWieGezeigt)
    wb::Dateiwerte ohneUeberzaehlige = dateiwerte;
    const bool ueberzaehlige = ueberzaehligeWeglassen(ohneUeberzaehlige);
    if (anzahlenWieGezeigt(ohneUeberzaehlige) || ueberzaehlige) {
        const QString projektText = textOhneDateiwerte();
        const QSet<QString> danach = befundVerzeichnis(wb::dateiPruefen(projektText, ohneUeberzaehlige));
        for (const wb::Befund &b : wb::dateiPruefen(projektText, dateiwerte))
            if (!danach.contains(befundSchluessel(b)))
                gelten.append(b);
    }
    if (gelten.isEmpty())
        return QStringList();
    // Was die gespeicherte Datei beim naechsten Lesen nicht mehr zeigte:
    // gespeichert wird nur nach der Frage, und "Trotzdem speichern"
    // speichert, was das Programm zeigt (doppelteEntscheiden), auch einen
    // Schluessel, den die Datei zweimal nennt, einmal
    wb::Dateiwerte entschieden = dateiwerte;
    alsGezeigtNehmen(entschieden);
    entschieden.swap(dateiwerte);
    const QString taf = tafDaten;
    tafDaten = FormularDaten::einmal(tafDaten);
    const QString text = alsText();
    tafDaten = taf;
    entschieden.swap(dateiwerte);
    const QVector<wb::Befund> danach = lesebefunde(text);
    QStringList verluste = nichtMehrGezeigt(gelten, danach);
    // Ein Abschnitt, den die Rechnung braucht und der Datei fehlt (auch
    // hinter dem Ende einer abgeschnittenen), fehlt auch gespeichert, bis
    // der Benutzer auf seiner Seite etwas eingibt: das Speichern fragt
    // weiter und nennt ihn
    for (const wb::Befund &b : danach)
        if (b.abschnittFehlt && !verluste.contains(b.meldung))
            verluste << b.meldung;
    return verluste;
}

void Projekt::doppelteEntscheiden()
{
    // "Trotzdem speichern" ist die Entscheidung des Benutzers, wie eine
    // Eingabe in das Feld (wertEingegeben)
    for (const wb::Dateiwert &d : qAsConst(dateiwerte))
        if (mehrfach(d))
            pruefung.entschieden.insert(entscheidung(d.kennung, d.schluessel));
    if (alsGezeigtNehmen(dateiwerte))
        pruefung.gefaellt = false;
    // ein Schluessel der Formulardaten einmal, wie die Formulare ihn lesen
    tafDaten = FormularDaten::einmal(tafDaten);
}

QStringList Projekt::verlusteGegenDatei(const QString &geschrieben) const
{
    if (dateiText.isEmpty())
        return QStringList();
    // Ein Schluessel, den die Datei in einem Abschnitt mehrmals nennt, steht
    // gespeichert einmal da: welcher Wert bleibt und welche wegfallen, je
    // mit seiner Zeile. Verglichen wird danach mit der Kopie, die bleibt
    // (die anderen Zeilen leer, so behalten alle ihre Nummer).
    const Dateistruktur datei(dateiText);
    const QVector<Dateistruktur::Kopien> doppelte = datei.doppelteKopien() + datei.formularKopien();
    if (doppelte.isEmpty())
        return speicherVerluste(dateiText, geschrieben);
    const wb::DateiBild neu(geschrieben);
    QVector<QStringRef> zeilen = dateiText.splitRef(QLatin1Char('\n'));
    QStringList doppeltGespeichert;
    for (const Dateistruktur::Kopien &k : doppelte) {
        const int ai = neu.findeKennung(k.abschnitt >= 0 ? datei.kennung(k.abschnitt) : QStringLiteral("TAFData[0]"));
        bool da = false;
        const QString gespeichert = ai >= 0 ? neu.wert(ai, k.schluessel, &da) : QString();
        if (!da)
            continue;   // der Abschnitt fehlt gespeichert: das nennt der Vergleich
        // die Kopie mit dem gespeicherten Wert
        int bleibt = wieGespeichert(k.werte.at(k.gilt), gespeichert) ? k.gilt : -1;
        for (int i = k.werte.size() - 1; i >= 0 && bleibt < 0; --i)
            if (wieGespeichert(k.werte.at(i), gespeichert))
                bleibt = i;
        const QString meldung = doppelteKopieMeldung(datei, k, gespeichert, bleibt);
        if (!meldung.isEmpty())
            doppeltGespeichert << meldung;
        if (bleibt < 0)
            bleibt = k.gilt;
        for (int i = 0; i < k.zeilen.size(); ++i)
            if (i != bleibt)
                zeilen[k.zeilen.at(i) - 1] = QStringRef();
    }
    QString text;
    text.reserve(dateiText.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += zeilen.at(i);
    }
    return speicherVerluste(text, geschrieben) + doppeltGespeichert;
}

bool Projekt::speichernLaesstWeg(const QString &geoeffnet)
{
    if (dateiText.isEmpty())
        return false;
    if (!speicherVerluste(dateiText, geoeffnet).isEmpty())
        return true;
    QStringList ganz;
    speicherVerluste(dateiText, alsText(), &ganz);
    return !ganz.isEmpty();
}

void Projekt::gespeichertAls(const QString &text)
{
    // Was das Programm nicht kennt, hat die gespeicherte Datei nicht mehr,
    // und was ihr am Ende fehlte, hat sie nun
    mitUnbekanntem = false;
    endeHinweis.clear();
    // verglichen wird von nun an mit ihr
    dateiText = text;
    if (pruefung.beimLesen.isEmpty())
        return;
    // Ein Schluessel, den die Datei zweimal hat, sperrt weiter (wie in der
    // Konsole), was sie nicht mehr hat, nicht mehr.
    pruefung.beimLesen = lesebefunde(text);
    pruefung.gefaellt = false;
    // Was die gespeicherte Datei nur noch einmal nennt, ist entschieden
    QSet<QString> nochZweimal;
    for (const wb::Befund &b : qAsConst(pruefung.beimLesen))
        if (!b.schluessel.isEmpty())
            nochZweimal.insert(entscheidung(b.kennung, b.schluessel));
    for (int i = dateiwerte.size() - 1; i >= 0; --i)
        if (mehrfach(dateiwerte.at(i))
            && !nochZweimal.contains(entscheidung(dateiwerte.at(i).kennung, dateiwerte.at(i).schluessel)))
            dateiwerte.remove(i);
    pruefung.entschieden.clear();
}

namespace {

// Ob die Marke name ("VS2", "ZLAbschnitt") zum Muster der Wertebereiche
// passt ("VS#": Ziffern, mit nummer >= 0 genau diese; "ZLAbschnitt*")
bool markeZumMuster(const QString &muster, const QStringRef &name, int nummer)
{
    if (muster.endsWith(QLatin1Char('#'))) {
        const QStringRef anfang = muster.leftRef(muster.size() - 1);
        if (!name.startsWith(anfang, Qt::CaseInsensitive) || name.size() == anfang.size())
            return false;
        bool ok = false;
        const int n = name.mid(anfang.size()).toInt(&ok);
        return ok && (nummer < 0 || n == nummer);
    }
    const QStringRef ohne = muster.endsWith(QLatin1Char('*')) ? muster.leftRef(muster.size() - 1) : QStringRef(&muster);
    return name.compare(ohne, Qt::CaseInsensitive) == 0;
}

// Die Meldung ueber einen getippten Wert nennt ihn, wie er getippt ist,
// nicht wie der Projekttext (sechs Stellen) ihn hat
void getipptNennen(const QVector<Projekt::GetippterWert> &getippt, QVector<wb::Befund> &befunde)
{
    for (const Projekt::GetippterWert &g : getippt) {
        const double gespeichert = Schluessel::zahlText(g.wert).toDouble();
        if (gespeichert == g.wert)
            continue;
        const QString muster = QString::fromLatin1(g.bereich->abschnitt);
        const QString alt = g.bereich->meldung(gespeichert);
        for (wb::Befund &b : befunde)
            if (b.meldung == alt && b.schluessel == QLatin1String(g.bereich->schluessel) && b.pfad == b.abschnitt
                && markeZumMuster(muster, QStringRef(&b.abschnitt), g.nummer))
                b.meldung = g.bereich->meldung(g.wert);
    }
}

// Fehlt der Datei ein ganzer Abschnitt, sagt sein Befund es einmal: was die
// Pruefung an den Vorgaben seines Datensatzes findet und die Anzahl, die ihn
// nennt ("aufgeführt sind 0"), nicht noch einmal
void ohneFehlendeAbschnitte(const QVector<wb::Befund> &gelten, QVector<wb::Befund> &imText)
{
    QSet<QString> fehlend;   // klein
    for (const wb::Befund &b : gelten)
        if (b.abschnittFehlt)
            fehlend.insert(b.abschnitt.toLower());
    if (fehlend.isEmpty() || imText.isEmpty())
        return;
    // eine Anzahl, die Abschnitte neben sich zaehlt ("<SCH#>"), einen davon
    auto zaehltFehlenden = [&fehlend](const wb::Befund &b) {
        for (const Wertebereich *z : wb::zeilenFuer(b.pfad, b.schluessel)) {
            const QString muster = QString::fromLatin1(z->zaehlt).toLower();
            if (!muster.startsWith(QLatin1Char('<')) || !muster.endsWith(QLatin1String("#>")))
                continue;
            const QStringRef stamm = muster.midRef(1, muster.size() - 3);
            for (const QString &f : fehlend) {
                bool nummer = f.size() > stamm.size() && f.startsWith(stamm);
                for (int i = stamm.size(); i < f.size() && nummer; ++i)
                    nummer = f.at(i).isDigit();
                if (nummer)
                    return true;
            }
        }
        return false;
    };
    imText.erase(std::remove_if(imText.begin(), imText.end(),
                                [&](const wb::Befund &b) {
                                    return fehlend.contains(b.abschnitt.toLower()) || zaehltFehlenden(b);
                                }),
                 imText.end());
}

} // namespace

void Projekt::wertGetippt(const Wertebereich &b, int nummer, double wert)
{
    pruefung.gefaellt = false;   // derselbe Projekttext, eine andere Zahl
    for (GetippterWert &g : getippt)
        if (g.bereich == &b && g.nummer == nummer) {
            g.wert = wert;
            return;
        }
    getippt.append({&b, nummer, wert});
}

void Projekt::wertEingegeben(const QString &abschnitt, const QString &schluessel, int nummer)
{
    // "VLRaum[2]": nur dieser Abschnitt (Kennung), sonst jeder des Musters
    const bool mitKennung = abschnitt.endsWith(QLatin1Char(']'));
    // Eine Eingabe in ein Feld eines fehlenden Abschnitts, auch die des
    // gezeigten Werts (der seiner Vorgabe gleichen kann): er gilt als
    // eingegeben, gespeichert steht er da (ohneEingabeAuslassen)
    if (!ohneEingabe.isEmpty()) {
        // die Teile, deren Felder der Datensatz eines Abschnitts hat
        static const QHash<QString, QString> teilVon = {
            {QStringLiteral("ZLGlobal"), QStringLiteral("Luftleitung")},
            {QStringLiteral("ZLAbschnitt*"), QStringLiteral("Luftleitung")},
            {QStringLiteral("VLRaum"), QStringLiteral("Luftverbund")},
            {QStringLiteral("ZusFst#"), QStringLiteral("Luftverbund")},
            {QStringLiteral("WKORaum"), QStringLiteral("WKOHK")},
            {QStringLiteral("WKORaumLeitung"), QStringLiteral("WKOHK")},
            {QStringLiteral("SimpleZug"), QStringLiteral("Nachheizflaeche")},
            {QStringLiteral("DetailZug"), QStringLiteral("Nachheizflaeche")},
        };
        const QString muster = mitKennung ? abschnitt.left(abschnitt.indexOf(QLatin1Char('['))) : abschnitt;
        const QString oben = teilVon.value(muster);
        for (int i = ohneEingabe.size() - 1; i >= 0; --i) {
            const QString &name = ohneEingabe.at(i).name;
            if (markeZumMuster(muster, QStringRef(&name), nummer) || name.compare(oben, Qt::CaseInsensitive) == 0) {
                ohneEingabe.remove(i);
                pruefung.gefaellt = false;
            }
        }
    }
    alsEntschiedenNehmen([&](int i) {
        const wb::Dateiwert &d = dateiwerte.at(i);
        // nur ein Schluessel, den die Datei mehrmals nennt (doppelteMerken)
        if (d.schluessel != schluessel || !d.text.contains(QLatin1Char('\n')))
            return false;
        bool passt = false;
        for (const QStringRef &teil : d.kennung.splitRef(QLatin1Char('/')))
            passt = passt || markeZumMuster(abschnitt, mitKennung ? teil : teil.left(teil.indexOf(QLatin1Char('['))),
                                            nummer);
        return passt;
    });
}

void Projekt::alsEntschiedenNehmen(const std::function<bool(int)> &gilt)
{
    bool entschieden = false;
    for (int i = dateiwerte.size() - 1; i >= 0; --i) {
        if (!gilt(i))
            continue;
        const wb::Dateiwert &d = dateiwerte.at(i);
        pruefung.entschieden.insert(entscheidung(d.kennung, d.schluessel));
        dateiwerte.remove(i);
        entschieden = true;
    }
    if (entschieden)
        pruefung.gefaellt = false;
}

namespace {

// Der Wert jedes Schluessels, den die Datei mehrmals nennt, wie ihn die
// Datensaetze jetzt schreiben (-1 statt des Index: der Abschnitt fehlt)
// Fuer jeden Dateiwert, den die Datei mehrmals nennt und dessen Abschnitt
// der Text hat: sein Wert im Text jetzt (leer, wenn die Zeile fehlt); ohne
// Liste dazwischen (eine Datei kann Zehntausende haben)
template<typename Tun>
void mehrfachJetzt(const wb::Dateiwerte &werte, const QString &text, Tun tun)
{
    const wb::DateiBild bild(text);
    for (int i = 0; i < werte.size(); ++i) {
        if (!mehrfach(werte.at(i)))
            continue;
        const int ai = bild.findeKennung(werte.at(i).kennung);
        if (ai >= 0)
            tun(i, bild.wert(ai, werte.at(i).schluessel));
    }
}

} // namespace

void Projekt::eingabeGemacht()
{
    if (std::none_of(dateiwerte.cbegin(), dateiwerte.cend(), mehrfach))
        return;
    QVector<bool> geaendert(dateiwerte.size(), false);
    mehrfachJetzt(dateiwerte, textOhneDateiwerte(),
                  [&](int i, const QString &wert) { geaendert[i] = wert != dateiwerte.at(i).stand(); });
    // hat die Eingabe den Wert geaendert, gilt er, gespeichert einmal
    alsEntschiedenNehmen([&](int i) { return geaendert.at(i); });
}

void Projekt::nachRechnung()
{
    // Was die Rechnung an einem fehlenden Abschnitt setzt, gab niemand ein
    ohneEingabeFesthalten();
    // Was die Rechnung an einem Wert setzt, den die Datei mehrmals nennt,
    // ist keine Entscheidung des Benutzers (eingabeGemacht vergleicht mit
    // diesem Stand)
    if (std::none_of(dateiwerte.cbegin(), dateiwerte.cend(), mehrfach))
        return;
    mehrfachJetzt(dateiwerte, textOhneDateiwerte(),
                  [this](int i, const QString &wert) { dateiwerte[i].setzeStand(wert); });
}

bool Projekt::pruefungAuffrischen()
{
    // Beurteilt wird der Text der Datensaetze mit den Dateiwerten darueber
    // (nicht der gespeicherte Text, der auch wie gelesen angehaengte
    // Abschnitte ueber die Anzahl hinaus enthaelt: keine Rechnung liest sie)
    const QString text = textOhneDateiwerte();
    if (pruefung.gefaellt && text == pruefung.text)
        return false;
    // (ohne Befund im Text geteilt statt kopiert: beim Lesen koennen es
    // hunderttausend sein)
    const QVector<wb::Befund> gelten = geltendeLesebefunde();
    QVector<wb::Befund> imText = wb::dateiPruefen(text, dateiwerte);
    getipptNennen(getippt, imText);
    ohneFehlendeAbschnitte(gelten, imText);
    pruefung.befunde = imText.isEmpty() ? gelten : gelten + imText;
    pruefung.text = text;
    pruefung.gefaellt = true;
    pruefung.sperrend = false;
    for (const wb::Befund &b : qAsConst(pruefung.befunde))
        pruefung.sperrend = pruefung.sperrend || !b.formular;
    return true;
}

const QVector<wb::Befund> &Projekt::befundeFuerRechnung()
{
    // Was sich seit der letzten Rechnung an einem Wert geaendert hat, den
    // die Datei mehrmals nennt, hat der Benutzer geaendert (im Fenster)
    if (pruefung.beiRechnung)
        eingabeGemacht();
    if (!pruefung.gefaellt || pruefung.beiRechnung || pruefung.sperrend)
        pruefungAuffrischen();
    return pruefung.befunde;
}

QStringList Projekt::formularMeldungen(const QString &abschnitt)
{
    if (pruefung.beiRechnung)
        pruefungAuffrischen();
    QStringList meldungen;
    QSet<QString> schon;   // eine Meldung einmal (eine Datei kann Tausende haben)
    for (const wb::Befund &b : befunde())
        if (b.formular && b.abschnitt.compare(abschnitt, Qt::CaseInsensitive) == 0 && !schon.contains(b.meldung)) {
            schon.insert(b.meldung);
            meldungen << b.meldung;
        }
    return meldungen;
}

bool Projekt::gesperrt(const QString &abschnitt)
{
    befunde();
    if (abschnitt.isEmpty() || !pruefung.sperrend)
        return pruefung.sperrend;
    for (const wb::Befund &b : qAsConst(pruefung.befunde))
        if (!b.formular && (abschnitt.isEmpty() || b.abschnitt.compare(abschnitt, Qt::CaseInsensitive) == 0))
            return true;
    return false;
}

QString Projekt::alsText()
{
    QString text;
    QTextStream aus(&text, QIODevice::ReadWrite);
    schreiben(aus);
    aus.flush();
    return text;
}

bool Projekt::istGeaendert(const QString &gespeichert)
{
    return alsText() != gespeichert;
}

bool Projekt::speichern(const QString &pfad, QString *fehler)
{
    QString grund;
    const QString text = alsText();
    if (schreibeTextDatei(pfad, text, &grund)) {
        // Von nun an gilt, was die gespeicherte Datei beim Lesen zeigt
        gespeichertAls(text);
        return true;
    }
    if (fehler)
        *fehler = QObject::tr("Datei %1 konnte nicht gespeichert werden: %2").arg(pfad, grund);
    return false;
}

bool Projekt::oeffnen(const QString &pfad, QString *fehler)
{
    ProjektDatei stand = ProjektDatei::Gelesen;
    const QString text = projektDateiLesen(pfad, &stand);
    if (stand != ProjektDatei::Gelesen) {
        if (fehler)
            *fehler = stand == ProjektDatei::NichtZuOeffnen
                          ? QObject::tr("Datei %1 konnte nicht geöffnet werden!").arg(pfad)
                          : QObject::tr("Datei %1 hat ein falsches Format!").arg(pfad);
        return false;
    }
    lesenText(text);
    return true;
}

void Projekt::luftleitungAltUmsetzen(const Dateistruktur &datei)
{
    luftleitung.Vorhanden = vorhandenZLL > 0;
    if (vorhandenZLL <= 0)
        return;
    luftleitung.Art = artZLL;
    luftleitung.AnzahlKanaele = anzahlZLL;
    // Der Abschnitt rechnet wie beim Lesen neuer Dateien mit mindestens
    // einem Kanal (sonst aenderte erst das zweite Lesen seine Zahl).
    const int kanaele = qMax(1, anzahlZLL);
    // Die Zahl kommt aus der Datei: mehr Abschnitte als die Leitung haelt,
    // werden weder gezaehlt noch gesucht.
    const int n = qMin(vorhandenZLL, Luftleitung::maxAbschnitte);
    if (artZLL == 1)
        luftleitung.AnzahlAbschnitte = n;
    for (int r = 0; r < n; ++r) {
        const QString nr = r == 0 ? QString() : QString::number(r);
        const QStringList zeilen = datei.zeilen(QStringLiteral("Zuluftltg") + nr);
        if (zeilen.isEmpty())
            continue;
        ZLAbschnitt a;
        a.lesen(zeilen, &umgebung);
        if (artZLL == 2)
            a.AnzahlKanaele = kanaele;
        luftleitung.abschnitte[r] = a;
    }
    // Parallele Kanaele rechnen mit der Zahl im Abschnitt, auch wenn sein
    // Block in der Datei fehlt (so liest es auch die neue Form).
    if (artZLL == 2)
        luftleitung.abschnitte[0].AnzahlKanaele = kanaele;
}

void Projekt::zuluftleitungVerlegen()
{
    luftverbund.uebernehmeProjektLuftleitung(luftleitung, umgebung);
}

void Projekt::zuegeAltUmsetzen(const Dateistruktur &datei)
{
    QStringList zeilen = datei.zeilen(QStringLiteral("Zuege1"));
    if (zeilen.isEmpty()) {
        // "<Zuege>": die Schichtaufbauten darin tragen noch alte Baustoffnummern
        zeilen = datei.zeilen(QStringLiteral("Zuege"));
        for (QString &zeile : zeilen) {
            QStringList teile = zeile.split(QLatin1Char('#'));
            for (int t = 6; t <= 7 && t < teile.size(); ++t) {
                if (t == 7 && teile.size() <= 7)
                    break;
                QStringList stuecke = teile.at(t).split(QLatin1Char('$'), Qt::SkipEmptyParts);
                for (QString &stueck : stuecke) {
                    QStringList felder = stueck.split(QLatin1Char('*'), Qt::SkipEmptyParts);
                    if (felder.size() > 4)
                        felder[4] = AufbauAlt2Neu(felder.at(4));
                    stueck = felder.join(QLatin1Char('*'));
                }
                teile[t] = stuecke.join(QLatin1Char('$'));
            }
            zeile = teile.join(QLatin1Char('#'));
        }
    }
    if (!zeilen.isEmpty())
        zugListe().altZuegeLesen(zeilen);

    if (typ == TypWarmluftofen) {
        if (wasWKO == 1)
            nachheizflaeche.uebernehmeSchnellAlt(wkoFR);
        else if (wasWKO == 2)
            nachheizflaeche.uebernehmeAltEinfach(wkoQK);
        else if (wasWKO == 3)
            nachheizflaeche.uebernehmeDetailZuege(zugListe());
        heizgasrohr2.vorhanden = false;
    } else if (typ == TypGrundofen) {
        if (wasGKO == 5) {
            grundofen.uebernehmeGKOBR(gkoBR);
            nachheizflaeche.uebernehmeDetailZuege(zugListe());
        } else if (wasGKO == 4) {
            grundofen.uebernehmeGKOFR(gkoFR);
            nachheizflaeche.uebernehmeAltGrundofen(gkoFR);
        }
    }
}

namespace {

// "Strasse, Ort": das Komma nur, wenn beide Teile da sind
QString verbinden(const QString &erster, const QString &zweiter)
{
    if (zweiter.isEmpty())
        return erster;
    return erster.isEmpty() ? zweiter : erster + QStringLiteral(", ") + zweiter;
}

QString nichtLeereVerbinden(const QStringList &teile)
{
    QStringList da;
    for (const QString &t : teile)
        if (!t.isEmpty())
            da << t;
    return da.join(QStringLiteral(", "));
}

QString mitBezeichnung(const QString &bezeichnung, const QString &wert)
{
    return wert.isEmpty() ? QString() : bezeichnung + wert;
}

} // namespace

void Projekt::kenndatenUebernehmen()
{
    if (konfErkl.BauherrFreieEingabe)
        return;
    konfErkl.Bauherr1 = Bauherr;
    const QString standort = verbinden(Strasse, PLZOrt);
    if (StandortGleichWohnsitz) {
        konfErkl.Bauherr2 = standort;
        konfErkl.Bauherr4.clear();
    } else {
        konfErkl.Bauherr2 = verbinden(StrasseWohnsitz, PLZOrtWohnsitz);
        konfErkl.Bauherr4 = standort;
    }
    konfErkl.Bauherr3 = nichtLeereVerbinden({mitBezeichnung(QObject::tr("Tel.: "), Telefon),
                                             mitBezeichnung(QObject::tr("Fax: "), Fax),
                                             mitBezeichnung(QObject::tr("Mobil: "), Mobil)});
}

void Projekt::protokollVorbelegen()
{
    KonfErklDaten &k = konfErkl;
    kenndatenUebernehmen();
    k.Unternehmer1 = verbinden(anwender::Anwender1, anwender::Anwender2);
    k.Unternehmer2 = verbinden(anwender::Strasse, anwender::PLZOrt);
    k.Unternehmer3 = nichtLeereVerbinden({anwender::Tel, anwender::Fax, anwender::Mobil});
    k.istNennwaermeleistung = true;
    k.trippleWertVorhanden = false;

    const QString handwerklich = QObject::tr("Handwerklich erstellt");
    const Waermeerzeuger &we = waermeerzeuger;
    const int fall = we.fall();

    // Hersteller, Normtext (eigener Text bleibt, wenn das Geraet keinen hat)
    auto geraetRegel = [&]() {
        const QString norm = we.normTypText();
        const bool diesesGeraet = k.FabrikatWE == we.Hersteller && k.TypWE == we.Typ;
        if (!(norm.isEmpty() && diesesGeraet))
            k.DinEnNrWE = norm;
        k.FabrikatWE = we.Hersteller;
    };
    // Nennleistung, sonst Feuerungsleistung, beide bei Nennwaermeleistung
    // (im Teillastfall die der Volllast)
    const int nenn = we.nennFall();
    auto leistungsRegel = [&]() {
        if (we.QN[nenn] > 0) {
            k.QNWE = we.QN[nenn];
        } else if (we.QF[nenn] > 0) {
            k.QNWE = we.QF[nenn];
            k.istNennwaermeleistung = false;
        }
    };
    auto geraeteBrennstoff = [&]() { return we.Brst >= 0 && we.Brst < 17 ? we.Brst : 0; };
    auto keramischeZuege = [&]() {
        return nachheizflaeche.Aztat > 0 && nachheizflaeche.gesamtLaenge() > 0;
    };

    switch (typ) {
    case TypWarmluftofen:
        switch (wkoRaumModel.Art) {
        case 0: k.AnlageArt = 1; break;
        case 1: k.AnlageArt = 2; break;
        case 2: k.AnlageArt = 12; break;
        case 3: k.AnlageArt = 3; break;
        default: break;
        }
        k.Brennstoff = geraeteBrennstoff();
        k.ArtWE = 0;
        geraetRegel();
        k.TypWE = we.Typ;
        leistungsRegel();
        k.ZuegeMetallisch = false;
        k.ZuegeKeramisch = true;
        break;
    case TypGrundofen:
        k.AnlageArt = 0;
        k.Brennstoff = grundofen.brennstoffIndex();
        k.ArtWE = -1;
        if (grundofen.AuswahlFeuerraum == 1) {
            k.FabrikatWE = grundofen.feuerraumIndustrie.FRHersteller;
            k.TypWE = grundofen.feuerraumIndustrie.FRTyp;
            k.QNWE = grundofen.feuerraumIndustrie.FRQN;
        } else {
            k.FabrikatWE = handwerklich;
            k.TypWE.clear();
            k.QNWE = grundofen.feuerraumIndividuell.QN.wert;
        }
        k.DurchsatzWE = grundofen.brennstoffDurchsatz();
        k.ZuegeMetallisch = false;
        k.ZuegeKeramisch = true;
        k.Wasser = false;
        break;
    case TypDatenbank: {
        QString fehler;
        if (waermeerzeuger.pruefen())
            break;   // kein Geraet oder Abgaswerte fehlen
        geraetRegel();
        k.TypWE = we.typBezeichnungKurz().replace(QLatin1Char('\n'), QStringLiteral(", "));
        k.ZuegeMetallisch = false;
        k.ZuegeKeramisch = false;
        k.Brennstoff = geraeteBrennstoff();
        if (fall == 2) {
            k.AnlageArt = 8;
            k.QNWE = 0;
        } else {
            leistungsRegel();
        }
        // Die Abgaswerte bei Nennwaermeleistung; rechnet das Projekt die
        // Teillast, ihre daneben mit ihrer kleinsten Waermeleistung. Im
        // Ueberdruck der hoechste Ueberdruck P_WO, so genannt wie in den
        // Nachweisen.
        k.trippleWert = we.abgaswerteTripel(nenn);
        if (fall == 1)
            k.trippleWert += we.QN[1] > 0 ? QObject::tr("; bei kleinster Wärmeleistung %1 kW (Teillast): %2")
                                                .arg(zahlTextKomma(we.QN[1], 1, 0), we.abgaswerteTripel(1))
                                          : QObject::tr("; bei Teillast: %1").arg(we.abgaswerteTripel(1));
        k.trippleWertVorhanden = true;
        bool ohneArtNachher = true;   // danach wird AnlageArt -1 zu 13
        // Die Kategorie der Feuerstaettendatenbank sagt die Art mit ihrem
        // Namen (die Art der Feuerstaette); ihre Nummern zaehlen die
        // mitgelieferte Datenbank anders. Nur ohne bekannten Namen gilt die
        // Nummer.
        const QString kategorie = feuerstaette.Art.trimmed().toLower();
        auto hat = [&kategorie](const char *wort) { return kategorie.contains(QString::fromUtf8(wort)); };
        bool nachName = true;
        if (hat("kaminofen")) {
            k.ArtWE = 4;
            k.AnlageArt = 13;
            k.Wasser = hat("wasser");
            ohneArtNachher = false;
        } else if (hat("kamineinsatz")) {
            k.ArtWE = 1;
            k.AnlageArt = 16;   // Heizkamin
            ohneArtNachher = false;
        } else if (hat("kachelofeneinsatz") || hat("heizeinsatz") || hat("warmlufteinsatz")) {
            k.ArtWE = 0;
            k.AnlageArt = 1;    // Warmluftofen mit Heizeinsatz
            k.ZuegeMetallisch = true;
            ohneArtNachher = false;
        } else if (hat("herd")) {
            k.ArtWE = 3;
            k.AnlageArt = 4;    // Tischherd
            ohneArtNachher = false;
        } else if (hat("heizkamin")) {
            k.AnlageArt = 16;
            k.ArtWE = 5;
            ohneArtNachher = false;
        } else if (hat("speicherofen") || hat("pelletofen") || hat("kessel") || hat("therme")) {
            k.ArtWE = 5;        // sonstiger Waermeerzeuger, mit dem Namen der Kategorie
        } else {
            nachName = false;
        }
        switch (nachName ? -1 : we.OptKat) {
        case -1:
            break;
        case 1: case 19:
            k.ArtWE = 1;
            k.Wasser = we.OptKat == 19;
            break;
        case 2: case 6:
            k.AnlageArt = 13;
            k.ArtWE = 4;
            k.Wasser = we.OptKat == 6;
            ohneArtNachher = false;
            break;
        case 3: case 11:
            k.ArtWE = 0;
            if (we.OptKat == 3)
                k.ZuegeMetallisch = true;
            k.Wasser = we.OptKat == 11;
            break;
        case 9:
            k.ArtWE = 3;
            break;
        case 10:
            k.AnlageArt = 5;
            k.ArtWE = 3;
            ohneArtNachher = false;
            break;
        case 26: case 34:
            k.Wasser = true;
            break;
        case 36:
            k.ArtWE = 2;
            break;
        case 44:
            k.AnlageArt = 0;
            k.ArtWE = 6;
            k.ZuegeMetallisch = false;
            k.ZuegeKeramisch = true;
            k.Wasser = false;
            ohneArtNachher = false;
            break;
        case 48:
            k.AnlageArt = 14;
            k.ZuegeKeramisch = true;
            ohneArtNachher = false;
            break;
        default:
            if (k.ArtWE == -1)
                k.ArtWE = 5;
            break;
        }
        if (ohneArtNachher && k.AnlageArt == -1)
            k.AnlageArt = 13;
        break;
    }
    case TypOffenerKamin:
        k.AnlageArt = 9;
        k.Brennstoff = offenerKamin.brennstoffIndex();
        k.ArtWE = 5;
        k.FabrikatWE.clear();
        k.TypWE.clear();
        if (!offenerKamin.Hersteller.isEmpty() && !offenerKamin.TypenList.isEmpty()) {
            k.FabrikatWE = offenerKamin.Hersteller;
            k.TypWE = offenerKamin.TypenList.join(QLatin1Char('+'));
            k.DinEnNrWE = QStringLiteral("DIN EN 509, CE-Zeichen, 0063-BN3528");
        }
        k.QNWE = 0;
        k.DurchsatzWE = 0;
        k.ZuegeMetallisch = k.ZuegeKeramisch = k.Wasser = false;
        break;
    case TypBackofen:
        if (backofen.Art == 0)
            k.AnlageArt = 10;
        else if (backofen.Art == 1)
            k.AnlageArt = 11;
        k.Brennstoff = 11;
        k.ArtWE = -1;
        k.FabrikatWE = handwerklich;
        k.TypWE.clear();
        // Die Leistung aus der Rechnung des Backofens (0 ohne Rechnung)
        k.QNWE = std::isfinite(backofen.QN) && backofen.QN > 0 ? backofen.QN : 0;
        k.DurchsatzWE = backofen.Durchsatz;
        k.ZuegeMetallisch = false;
        k.ZuegeKeramisch = keramischeZuege();
        k.Wasser = false;
        break;
    case TypHerd:
        k.AnlageArt = herd.KesselHerd ? 7 : 4;
        k.Brennstoff = herd.Brennstoff >= 0 && herd.Brennstoff < 17 ? herd.Brennstoff : 0;
        k.ArtWE = 3;
        k.FabrikatWE = handwerklich;
        k.TypWE.clear();
        k.QNWE = herd.NennLeistung.wert;
        k.DurchsatzWE = herd.Durchsatz;
        k.ZuegeMetallisch = false;
        k.ZuegeKeramisch = keramischeZuege();
        k.Wasser = herd.KesselHerd ? true : herd.InhaltWasserschiff > 0;
        break;
    case TypGrundofen15544:
        k.AnlageArt = 0;
        k.Brennstoff = 11;
        k.ArtWE = -1;
        k.FabrikatWE = handwerklich;
        k.TypWE.clear();
        k.QNWE = grundofen15544.QN.wert;
        k.DurchsatzWE = grundofen15544.QN.wert * grundofen15544.Speicherdauer / 3.25 * 0.78;
        k.ZuegeMetallisch = false;
        k.ZuegeKeramisch = true;
        k.Wasser = false;
        break;
    default:
        break;
    }

    // Verbrennungsluftversorgung: wie in den Nachweisen und Formularen
    k.Luftversorgung = Verbrennungsluft::protokollCode(Verbrennungsluft::ermitteln(*this), k.Luftversorgung);
}

double Projekt::nennwaermeleistung() const
{
    // Die Feuerstaette traegt die Werte des gerechneten Betriebsfalls; rechnet
    // ein Geraet aus der Datenbank die Teillast, gilt die Leistung seiner Volllast
    const double q = teillastGerechnet() ? waermeerzeuger.QN[waermeerzeuger.nennFall()] : feuerstaette.QN;
    return std::isfinite(q) && q > 0.0 ? q : 0.0;
}

bool Projekt::raumluftabhaengig() const
{
    const int b = schornstein.Bauart;
    return !luftleitung.Vorhanden && umgebung.LuftKategorie == 0 && (b < 2 || b > 5);
}

QString Projekt::trolVersionText() const
{
    return trolVersionName(TROLVersion);
}

QString pfadVerbinden(const QString &ordner, const QString &name)
{
    return ordner.isEmpty() ? name : ordner + QLatin1Char('/') + name;
}
