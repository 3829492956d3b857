#include "seitenfabrik.h"

#include "dlgvorgaben.h"
#include "einstellungendlg.h"
#include "wgtkenndaten.h"

#include <QHash>
#include <QWidget>

#include <functional>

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
