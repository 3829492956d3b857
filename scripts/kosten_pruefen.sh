#!/usr/bin/env bash
# Waechter der Kosten einer Abgasrechnung: zaehlt mit callgrind die
# Instruktionen je eines Laufs der Beispiele in scripts/kosten_grenzen.txt
# (einfacher Lauf, Nebenluftvorrichtung, Luft-Abgas-System, System der
# Datenbank) und scheitert, wenn einer mehr braucht als das dort genannte
# Vielfache seiner Zahl oder das Luft-Abgas-System bzw. der Lauf mit dem
# System der Datenbank mehr als das dort genannte Vielfache des einfachen
# Laufs (beide hier gezaehlt). Zu zaehlen ist der Bau, den ./run.sh
# ausliefert (Release, jede Quelle fuer sich uebersetzt): ./test.sh baut
# kosten_zaehlen so. Die Grenzen stehen nur in scripts/kosten_grenzen.txt,
# und jede ihrer Zeilen genau so im README (Tabelle "Instruktionen einer
# Rechnung"); eine gewollte Aenderung traegt beide ein.
#
#   scripts/kosten_pruefen.sh <Pfad zu kosten_zaehlen>
#   scripts/kosten_pruefen.sh --grenzen   (nur: die Grenzen stehen so im README)
set -euo pipefail
cd "$(dirname "$0")/.."
grenzen=scripts/kosten_grenzen.txt

# Jede Zeile der Grenzen, die mit | beginnt, steht genau einmal und genau so
# im README (eingerueckt wie die Tabelle dort); erkannt an den ersten beiden
# Spalten (Lauf und Beispiel)
readme_pruefen() {
    awk -v grenzen="$grenzen" '
        { sub(/^[ \t]+/, ""); sub(/[ \t]+$/, "") }
        FNR == NR {
            if ($0 ~ /^\|/) {
                split($0, f, "|")
                soll[f[2] "|" f[3]] = $0
                reihe[++n] = f[2] "|" f[3]
            }
            next
        }
        /^\|/ {
            split($0, f, "|")
            k = f[2] "|" f[3]
            if (k in soll) {
                anzahl[k]++
                ist[k] = $0
            }
        }
        END {
            status = 0
            if (n == 0) {
                print "Kosten: " grenzen " nennt keine Grenzen" > "/dev/stderr"
                status = 1
            }
            for (i = 1; i <= n; ++i) {
                k = reihe[i]
                if (anzahl[k] != 1 || ist[k] != soll[k]) {
                    print "Kosten: im README steht die Zeile der Grenzen nicht (oder nicht einmal) so wie in " grenzen ":" > "/dev/stderr"
                    print "        " soll[k] > "/dev/stderr"
                    if (anzahl[k] == 1)
                        print "        README: " ist[k] > "/dev/stderr"
                    status = 1
                }
            }
            exit status
        }' "$grenzen" README.md
}

# Die dritte Spalte der Zeile mit dem Namen $1, ohne Leerzeichen, Komma als Punkt
wert() {
    awk -F'|' -v name=" $1 " '/^\|/ && $2 == name { w = $4; gsub(/ /, "", w); sub(/,/, ".", w); print w; exit }' "$grenzen"
}
# Beispiel der Zeile mit dem Namen $1
beispiel() {
    awk -F'|' -v name=" $1 " '/^\|/ && $2 == name { b = $3; gsub(/ /, "", b); print b; exit }' "$grenzen"
}

if ! readme_pruefen; then
    echo "        (die Grenzen gelten aus $grenzen; eine gewollte Aenderung steht dort und im README)" >&2
    exit 1
fi
laeufe=("einfacher Lauf" "Nebenluftvorrichtung" "Luft-Abgas-System" "System der Datenbank")
for name in "${laeufe[@]}" "Grenze je Lauf" "Grenze des Luft-Abgas-Systems" "Grenze des Systems der Datenbank"; do
    if ! [[ "$(wert "$name")" =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
        echo "Kosten: in $grenzen fehlt die Zeile \"$name\" mit einer Zahl" >&2
        exit 1
    fi
done
[ "${1:-}" = --grenzen ] && exit 0

programm=${1:?Aufruf: scripts/kosten_pruefen.sh <Pfad zu kosten_zaehlen> | --grenzen}
jeLauf=$(wert "Grenze je Lauf")
lasFaktor=$(wert "Grenze des Luft-Abgas-Systems")
systemFaktor=$(wert "Grenze des Systems der Datenbank")
# Zahlen wie im README: Komma, Tausender mit Leerzeichen
zahl() { awk -v x="$1" 'BEGIN { s = sprintf("%.0f", x); t = ""; while (length(s) > 3) { t = " " substr(s, length(s) - 2) t; s = substr(s, 1, length(s) - 3) } print s t }'; }
komma() { echo "$1" | tr . ,; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
status=0
declare -A gezaehlt
for lauf in "${laeufe[@]}"; do
    datei=$(beispiel "$lauf")
    soll=$(wert "$lauf")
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
    grenze=$(awk -v s="$soll" -v f="$jeLauf" 'BEGIN { printf "%.0f", s * f }')
    if [ "$ist" -gt "$grenze" ]; then
        echo "Kosten: $lauf ($datei) braucht $(zahl "$ist") Instruktionen je Lauf, mehr als das $(komma "$jeLauf")fache der $(zahl "$soll") in $grenzen" >&2
        echo "        (ist das gewollt, die Zahl dort und in der Tabelle \"Instruktionen einer Rechnung\" des README erneuern)" >&2
        status=1
    else
        echo "Kosten: $lauf ($datei) $(zahl "$ist") Instruktionen je Lauf (eingetragen $(zahl "$soll"), Grenze $(zahl "$grenze"))"
    fi
done
einfach=${gezaehlt[einfacher Lauf]:-}
# Ein Lauf gegen den einfachen Lauf desselben Durchgangs: $1 Name, $2 Grenze,
# $3 Nachkommastellen des Verhaeltnisses
gegenEinfach() {
    local name=$1 faktor=$2 stellen=$3 ist=${gezaehlt[$1]:-} verhaeltnis
    [ -n "$einfach" ] && [ -n "$ist" ] || return 0
    verhaeltnis=$(awk -v a="$ist" -v b="$einfach" -v n="$stellen" 'BEGIN { printf "%." n "f", a / b }')
    if awk -v a="$ist" -v b="$einfach" -v f="$faktor" 'BEGIN { exit !(a > f * b) }'; then
        echo "Kosten: $name braucht $(zahl "$ist") Instruktionen, das $(komma "$verhaeltnis")fache des einfachen Laufs ($(zahl "$einfach")), mehr als das $(komma "$faktor")fache" >&2
        status=1
    else
        echo "Kosten: $name $(komma "$verhaeltnis")fach des einfachen Laufs (Grenze $(komma "$faktor")fach)"
    fi
}
gegenEinfach "Luft-Abgas-System" "$lasFaktor" 2
gegenEinfach "System der Datenbank" "$systemFaktor" 3
exit $status
