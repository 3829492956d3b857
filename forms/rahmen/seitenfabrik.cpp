/*
 * Turns a class name into a page widget by way of one table that maps names to creation functions.
 * gibtEs only looks the name up, while erzeuge looks it up and runs the stored function with the
 * given parent. Both read the same table, which is filled on first access and constant from then
 * on, so a name that gibtEs confirms also has a function in erzeuge. Filling the table stores
 * functions only; a page is constructed when erzeuge runs its entry, and no result is kept here.
 */
#include "rahmen/seitenfabrik.h"

#include "projekt/dlgvorgaben.h"
#include "projekt/einstellungendlg.h"
#include "projekt/wgtkenndaten.h"
#include "projekt/dlganwender.h"
#include "abgasanlage/wgteinsatzrohr.h"
#include "abgasanlage/wgtlasabschnitt.h"
#include "abgasanlage/wgtluftleitung.h"
#include "abgasanlage/wgtnlv.h"
#include "abgasanlage/wgtschallgemein.h"
#include "abgasanlage/wgtschkopf.h"
#include "abgasanlage/wgtschornstein.h"
#include "abgasanlage/wgtverbst.h"

#include <QHash>
#include <QWidget>

#include <functional>

#include "ergebnis/wgtergebnis13384.h"
#include "feuerstaette/wgtauswahlfst.h"
#include "feuerstaette/wgtauswahlfstart.h"
#include "zuege/wgtnhferg.h"
#include "zuege/wgtzuege.h"
#include "warmluft/wgtheizgasrohr.h"
#include "warmluft/wgtwkoheizkammer.h"
#include "ofen/wgtfeuerraum.h"
#include "ofen/wgtfeuerraum15544.h"
#include "ofen/wgtoffenerkamin.h"
#include "ofen/wgtbackofen.h"
#include "ofen/wgtbackofenerg.h"
#include "ofen/wgtherd.h"
#include "ofen/wgtherderg.h"
#include "luft/wgtabwtemp.h"
#include "luft/wgtluftversorgung.h"
#include "formulare/wgtanlage5.h"
#include "formulare/wgttaf.h"
#include "protokolle/dlgabnahme.h"
#include "protokolle/dlgwartung.h"
#include "protokolle/wgtauftrag.h"
#include "protokolle/wgtkonferkl.h"
#include "schnellauswahl/applwindow.h"

namespace {

using Fabrik = std::function<QWidget *(QWidget *)>;

// Wraps the constructor of a page type in a function, so that different classes fit into one
// table. Seite must derive from QWidget and have a constructor that accepts the parent as its
// single argument.
template <class Seite>
Fabrik fabrik()
{
    // Here new needs the complete class, which is why the page headers are included and not just
    // forward declared. A parent that is not null deletes the page along with itself, by the usual
    // Qt rule.
    return [](QWidget *eltern) -> QWidget * { return new Seite(eltern); };
}

// Eine Zeile je Seite: Klassenname -> Erzeugung.
const QHash<QString, Fabrik> &seiten()
{
    // The key is a hand-written string that the compiler does not compare with the type beside it,
    // and the lookup is case-sensitive: "wgtHerd" is found, "wgtherd" is not. Entries with their
    // own lambda get their widget from the static erzeugeDialog of the class instead of a plain
    // constructor call.
    static const QHash<QString, Fabrik> tabelle = {
        {QStringLiteral("wgtKenndaten"), fabrik<wgtKenndaten>()},
        {QStringLiteral("dlgVorgaben"), fabrik<dlgVorgaben>()},
        {QStringLiteral("einstellungenDlg"), fabrik<einstellungenDlg>()},
        {QStringLiteral("dlgAnwender"), fabrik<dlgAnwender>()},
        // Abgasanlage: Verbindungsstueck, Schornstein, Einsatzrohr, LAS, NLV
        { QStringLiteral("wgtVerbSt"), fabrik<wgtVerbSt>() },
        { QStringLiteral("wgtSchAllgemein"), fabrik<wgtSchAllgemein>() },
        { QStringLiteral("wgtSchornstein"), fabrik<wgtSchornstein>() },
        { QStringLiteral("wgtSchKopf"), fabrik<wgtSchKopf>() },
        { QStringLiteral("wgtEinsatzrohr"), fabrik<wgtEinsatzrohr>() },
        { QStringLiteral("wgtLASAbschnitt"), fabrik<wgtLASAbschnitt>() },
        { QStringLiteral("wgtNlv"), fabrik<wgtNlv>() },
        { QStringLiteral("wgtLuftleitung"), fabrik<wgtLuftleitung>() },
        { QStringLiteral("wgtErgebnis13384"), fabrik<wgtErgebnis13384>() },
        // Waermeerzeuger: Art und Auswahl aus der Datenbank
        { QStringLiteral("wgtAuswahlFstArt"), fabrik<wgtAuswahlFstArt>() },
        { QStringLiteral("wgtAuswahlFst"), fabrik<wgtAuswahlFst>() },
        // Zuege: Bemessungsverfahren und Ergebnisse der Nachheizflaeche
        { QStringLiteral("wgtZuege"), fabrik<wgtZuege>() },
        { QStringLiteral("wgtNhfErg"), fabrik<wgtNhfErg>() },
        // Warmluftofen: Heizgasrohre, Heizkammer mit Warmluftverteilung
        { QStringLiteral("wgtHeizgasrohr"), fabrik<wgtHeizgasrohr>() },
        { QStringLiteral("wgtWkoHeizkammer"), fabrik<wgtWkoHeizkammer>() },
        // Grundofen, offener Kamin, Herd, Backofen
        { QStringLiteral("wgtFeuerraum"), fabrik<wgtFeuerraum>() },
        { QStringLiteral("wgtFeuerraum15544"), fabrik<wgtFeuerraum15544>() },
        { QStringLiteral("wgtOffenerKamin"), fabrik<wgtOffenerKamin>() },
        { QStringLiteral("wgtBackofen"), fabrik<wgtBackofen>() },
        { QStringLiteral("wgtBackofenErg"), fabrik<wgtBackofenErg>() },
        { QStringLiteral("wgtHerd"), fabrik<wgtHerd>() },
        { QStringLiteral("wgtHerdErg"), fabrik<wgtHerdErg>() },
        // Luftversorgung und Anbauwand
        { QStringLiteral("wgtLuftversorgung"), fabrik<wgtLuftversorgung>() },
        { QStringLiteral("wgtAbwTemp"), fabrik<wgtAbwTemp>() },
        // Formulare der Bauaufsicht: je ein gefuellter Dialog
        { QStringLiteral("wgtTAF"), [](QWidget *e) -> QWidget * { return wgtTAF::erzeugeDialog(e); } },
        { QStringLiteral("wgtAnlage5"), [](QWidget *e) -> QWidget * { return wgtAnlage5::erzeugeDialog(e); } },
        // Protokolle: Erklaerung und Auftrag in ihrem Dialog, Wartung, Abnahme
        { QStringLiteral("wgtKonfErkl"), [](QWidget *e) -> QWidget * { return wgtKonfErkl::erzeugeDialog(e); } },
        { QStringLiteral("wgtAuftrag"), [](QWidget *e) -> QWidget * { return wgtAuftrag::erzeugeDialog(e); } },
        { QStringLiteral("dlgWartung"), fabrik<dlgWartung>() },
        { QStringLiteral("dlgAbnahme"), fabrik<dlgAbnahme>() },
        // Schnellauswahl: eigenes Hauptfenster ("SA")
        { QStringLiteral("applWindow"), fabrik<applWindow>() },
    };
    // The reference always names the same static object, so iterators from separate calls may be
    // compared with each other.
    return tabelle;
}

} // namespace

namespace SeitenFabrik {

// Answers without constructing a page, so it can be asked before any parent widget exists.
bool gibtEs(const QString &klasse)
{
    return seiten().contains(klasse);
}

// An unknown name gives nullptr, so the caller has to test the result before using it.
QWidget *erzeuge(const QString &klasse, QWidget *eltern)
{
    const auto it = seiten().constFind(klasse);
    // The comparison with cend must come first, because the end iterator may not be dereferenced.
    // For a QHash iterator *it is the value, here the creation function, not a pair.
    return it == seiten().cend() ? nullptr : (*it)(eltern);
}

} // namespace SeitenFabrik
