#include "seitenfabrik.h"

#include "dlgvorgaben.h"
#include "einstellungendlg.h"
#include "wgtkenndaten.h"
#include "dlganwender.h"
#include "wgteinsatzrohr.h"
#include "wgtlasabschnitt.h"
#include "wgtluftleitung.h"
#include "wgtnlv.h"
#include "wgtschallgemein.h"
#include "wgtschkopf.h"
#include "wgtschornstein.h"
#include "wgtverbst.h"

#include <QHash>
#include <QWidget>

#include <functional>

#include "wgtergebnis13384.h"
#include "wgtauswahlfst.h"
#include "wgtauswahlfstart.h"

namespace {

using Fabrik = std::function<QWidget *(QWidget *)>;

template <class Seite>
Fabrik fabrik()
{
    return [](QWidget *eltern) -> QWidget * { return new Seite(eltern); };
}

// Eine Zeile je Seite: Klassenname -> Erzeugung.
const QHash<QString, Fabrik> &seiten()
{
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
    };
    return tabelle;
}

} // namespace

namespace SeitenFabrik {

bool gibtEs(const QString &klasse)
{
    return seiten().contains(klasse);
}

QWidget *erzeuge(const QString &klasse, QWidget *eltern)
{
    const auto it = seiten().constFind(klasse);
    return it == seiten().cend() ? nullptr : (*it)(eltern);
}

} // namespace SeitenFabrik
