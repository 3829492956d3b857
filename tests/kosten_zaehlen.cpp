// Die Kosten einer Abgasrechnung in Instruktionen, fuer den Waechter in
// ./test.sh (scripts/kosten_pruefen.sh): das Beispiel wird geoeffnet und
// einmal gerechnet (dabei wird es beurteilt), gezaehlt wird nur der zweite
// Lauf - wie jede weitere Rechnung eines Projekts, an dem sich nichts
// geaendert hat. Unter callgrind mit --instr-atstart=no ist die Summe genau
// dieser Lauf; ohne valgrind rechnet das Programm nur.
//
//   valgrind --tool=callgrind --instr-atstart=no kosten_zaehlen kaminofen_edelstahl.zef
#include <QCoreApplication>
#include <QTextStream>

#include <valgrind/callgrind.h>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestUmgebung umgebung;
    QTextStream fehler(stderr);
    if (argc != 2) {
        fehler << "Aufruf: kosten_zaehlen <Beispiel.zef>\n";
        return 1;
    }
    global = new Global;
    global->RIniDir = programmDaten(QStringLiteral("ini"));
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
    Projekt projekt;
    QString grund;
    if (!projekt.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + QString::fromLocal8Bit(argv[1]), &grund)) {
        fehler << grund << '\n';
        return 2;
    }
    projekt.vorgabenErgaenzen();
    if (!berechnung13384.berechnen(0, projekt)) {
        fehler << projekt.fehlerListe.join(QLatin1Char('\n')) << '\n';
        return 3;
    }
    CALLGRIND_START_INSTRUMENTATION;
    const bool ok = berechnung13384.berechnen(0, projekt);
    CALLGRIND_STOP_INSTRUMENTATION;
    return ok ? 0 : 3;
}
