#!/usr/bin/env bash
# Waechter der Kosten einer Abgasrechnung: zaehlt mit callgrind die
# Instruktionen je eines Laufs der Beispiele, die die Tabelle
# "Instruktionen einer Rechnung" im README nennt (einfacher Lauf,
# Nebenluftvorrichtung, Luft-Abgas-System), und scheitert, wenn einer mehr
# als doppelt so viele braucht, wie dort steht. Eine gewollte Aenderung
# traegt die neuen Zahlen ins README ein (wie dort beschrieben). Das
# Luft-Abgas-System braucht hoechstens das lasFaktor-fache des einfachen
# Laufs (beide hier gezaehlt).
#
#   scripts/kosten_pruefen.sh <Pfad zu kosten_zaehlen>
set -euo pipefail
cd "$(dirname "$0")/.."
programm=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

zeilen=$(grep -E '^ *\| (einfacher Lauf|Nebenluftvorrichtung|Luft-Abgas-System) \| [a-z0-9_]+\.zef \| [0-9 ]+ \|' README.md || true)
if [ "$(printf '%s\n' "$zeilen" | grep -c .)" -ne 3 ]; then
    echo "Kosten: die Tabelle \"Instruktionen einer Rechnung\" im README fehlt oder ist unvollstaendig" >&2
    exit 1
fi
lasFaktor=11
status=0
declare -A gezaehlt
while IFS='|' read -r _ lauf datei zahl _; do
    lauf=$(echo "$lauf" | xargs)
    datei=$(echo "$datei" | xargs)
    soll=$(echo "$zahl" | tr -d ' ')
    aus="$arbeit/$datei.out"
    if ! valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$aus" \
        "$programm" "$datei" >"$arbeit/$datei.log" 2>&1; then
        echo "Kosten: $lauf ($datei) rechnet nicht:" >&2
        tail -n 20 "$arbeit/$datei.log" >&2
        status=1
        continue
    fi
    ist=$(awk '/^totals:/ {print $2; exit}' "$aus")
    gezaehlt[$lauf]=$ist
    grenze=$((2 * soll))
    if [ "$ist" -gt "$grenze" ]; then
        echo "Kosten: $lauf ($datei) braucht $ist Instruktionen je Lauf, mehr als das Doppelte der $soll im README" >&2
        echo "        (ist das gewollt, die Zahl in der Tabelle \"Instruktionen einer Rechnung\" des README erneuern)" >&2
        status=1
    else
        echo "Kosten: $lauf ($datei) $ist Instruktionen je Lauf (README $soll, Grenze $grenze)"
    fi
done <<<"$zeilen"
einfach=${gezaehlt[einfacher Lauf]:-}
las=${gezaehlt[Luft-Abgas-System]:-}
if [ -n "$einfach" ] && [ -n "$las" ]; then
    if [ "$las" -gt $((lasFaktor * einfach)) ]; then
        echo "Kosten: das Luft-Abgas-System braucht $las Instruktionen, mehr als das ${lasFaktor}fache des einfachen Laufs ($einfach)" >&2
        status=1
    else
        echo "Kosten: Luft-Abgas-System $las Instruktionen, $(awk -v a="$las" -v b="$einfach" 'BEGIN {printf "%.1f", a / b}')fach des einfachen Laufs (Grenze ${lasFaktor}fach)"
    fi
fi
exit $status
