#!/usr/bin/env bash
# Richtet alles ein, baut die Testfassung (mit AddressSanitizer und
# UndefinedBehaviorSanitizer) und fuehrt alle Tests ohne Bildschirm aus.
# Danach laeuft jedes Fuzz-Ziel (tests/fuzz/) kurz unter libFuzzer
# (ZEFROL_FUZZ_SEKUNDEN je Ziel, Vorgabe 5; 0 schaltet das aus), so viele
# Ziele zugleich, wie es Kerne gibt, mit festem Startwert
# (ZEFROL_FUZZ_SAAT, Vorgabe 1; 0 waehlt ihn zufaellig).
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
ZEFROL_PAKETE+=(clang libclang-rt-14-dev ccache valgrind)
pakete_pruefen

# ccache: ein zweiter Lauf auf derselben Maschine (auch aus einem frischen
# Klon in einem anderen Ordner) uebersetzt nur, was sich geaendert hat.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
starter=()
command -v ccache >/dev/null && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# ZEFROL_JOBS: so viele Uebersetzer und Tests zugleich (Vorgabe: alle Kerne).
jobs=${ZEFROL_JOBS:-$(nproc)}

export QT_QPA_PLATFORM=offscreen
build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZEFROL_SANITIZE=ON -DZEFROL_TESTS=ON -DZEFROL_GETEILT=ON \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "${starter[@]}" >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@"

# Waechter der Kosten einer Rechnung: Instruktionen je Lauf unter callgrind
# (zaehlt unabhaengig von der Last der Maschine), in einem eigenen Bau ohne
# Sanitizer (valgrind laeuft nicht unter AddressSanitizer), uebersetzt wie
# der Bau, den ./run.sh ausliefert: Release, jede Quelle fuer sich (in
# Einheiten inlinet der Compiler anders, und die Zahlen sind andere); nur
# die Tests dazu, damit es kosten_zaehlen gibt. Grenzen:
# scripts/kosten_grenzen.txt.
if [ "${ZEFROL_KOSTEN:-1}" != 0 ]; then
    zaehlen=build-zaehlen
    cmake -S . -B "$zaehlen" -DCMAKE_BUILD_TYPE=Release -DZEFROL_TESTS=ON \
        -DCMAKE_UNITY_BUILD=OFF "${starter[@]}" >/dev/null
    cmake --build "$zaehlen" -j"$jobs" --target kosten_zaehlen
    ./scripts/kosten_pruefen.sh "$zaehlen/tests/kosten_zaehlen"
fi

sekunden=${ZEFROL_FUZZ_SEKUNDEN:-5}
if [ "$sekunden" -gt 0 ]; then
    # Ein zweiter Bau mit clang: nur der Kern und die Fuzz-Programme (die
    # Oberflaeche und die Testprogramme nicht), wie der Testbau in Einheiten.
    fuzz=build-fuzz
    cmake -S . -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        -DZEFROL_SANITIZE=ON -DZEFROL_FUZZ=ON -DZEFROL_TESTS=ON -DZEFROL_GETEILT=ON \
        -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "${starter[@]}" >/dev/null
    cmake --build "$fuzz" -j"$(nproc)" --target fuzz_ziele
    # Befunde (die Eingabe, die einen Absturz, einen Sanitizer-Bericht, eine
    # abweichende Rundreise Schreiben-Lesen-Schreiben oder eine Zeitgrenze
    # ausloest) landen in fuzz-befunde/ neben diesem Skript. Jeder wird nach
    # der Reparatur eine Datei im Korpus des Ziels (tests/fuzz/korpus_<ziel>/,
    # beim Projektleser tests/fuzz/korpus/); die Korpus-Tests spielen sie
    # dann in jedem Testlauf ab.
    # Fester Startwert, die Saatdateien in fester Reihenfolge und fester
    # Startwert der Streutabellen von Qt: jeder Lauf probiert, soweit die
    # Abdeckung es zulaesst, auf jeder Maschine dieselben Eingaben. Ein
    # Befund gehoert dann zum Stand des Codes, nicht zum Zufall des Laufs;
    # gesucht wird mit ZEFROL_FUZZ_SAAT=0 oder dem laengeren Lauf im README.
    saat=${ZEFROL_FUZZ_SAAT:-1}
    export QT_HASH_SEED=0
    befunde=$PWD/fuzz-befunde
    mkdir -p "$befunde"
    arbeit=$(mktemp -d)
    trap 'rm -rf "$arbeit"' EXIT
    ziele=(projekt schnellauswahl systeme baustoffe fensterluefter daemmstoffe feuerstaettenliste bevorzugte
        tuerliste brennerliste anweisungen fstimport zugsaetze anwender bauarten widerstaende bemerkungen
        bearbeiter empfaenger ueberwachung patchinfo)
    echo "Fuzzing von ${#ziele[@]} Zielen je ${sekunden} s"
    lauf() {
        local ziel=$1 korpus=$arbeit/$1 saatdateien
        mkdir -p "$korpus"
        if [ "$ziel" = projekt ]; then
            saatdateien=(examples/*.zef tests/fuzz/korpus/* tests/fuzz/korpus_projekt/*)
        else
            saatdateien=(tests/fuzz/korpus_"$ziel"/*)
        fi
        # libFuzzer liest die Saat in der Reihenfolge der Liste (ein Ordner
        # kaeme in der Reihenfolge des Dateisystems); neue Eingaben landen
        # im leeren Arbeitsordner
        printf '%s\n' "${saatdateien[@]}" | LC_ALL=C sort | sed "s|^|$PWD/|" | paste -sd, >"$arbeit/$ziel.saat"
        if LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
            "$fuzz/tests/fuzz_$ziel" -max_total_time="$sekunden" -timeout=20 -rss_limit_mb=2048 \
            -seed="$saat" -seed_inputs=@"$arbeit/$ziel.saat" \
            -artifact_prefix="$befunde/$ziel-" -print_final_stats=1 "$korpus" >"$arbeit/$ziel.log" 2>&1; then
            echo "  $ziel: $(awk '/stat::number_of_executed_units/ {print $2}' "$arbeit/$ziel.log") Eingaben"
        else
            echo "  $ziel: BEFUND"
            grep -E -A12 'Befund|ERROR|runtime error' "$arbeit/$ziel.log" | head -n 40
            grep -E 'Test unit written to' "$arbeit/$ziel.log" || true
            return 1
        fi
    }
    export -f lauf
    export fuzz sekunden befunde arbeit saat
    printf '%s\n' "${ziele[@]}" | xargs -P "$(nproc)" -I{} bash -c 'lauf {}'
    rmdir "$befunde" 2>/dev/null || true
fi
