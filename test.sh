#!/usr/bin/env bash
# Richtet alles ein, baut die Testfassung (mit AddressSanitizer und
# UndefinedBehaviorSanitizer) und fuehrt alle Tests ohne Bildschirm aus.
# Danach laeuft der Projektleser kurz unter libFuzzer (ZEFROL_FUZZ_SEKUNDEN,
# Vorgabe 20; 0 schaltet das aus).
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
ZEFROL_PAKETE+=(clang libclang-rt-14-dev ccache)
pakete_pruefen

# ccache: ein zweiter Lauf auf derselben Maschine (auch aus einem frischen
# Klon in einem anderen Ordner) uebersetzt nur, was sich geaendert hat.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
starter=()
command -v ccache >/dev/null && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

export QT_QPA_PLATFORM=offscreen
build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZEFROL_SANITIZE=ON -DZEFROL_TESTS=ON -DZEFROL_GETEILT=ON \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "${starter[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"

sekunden=${ZEFROL_FUZZ_SEKUNDEN:-20}
if [ "$sekunden" -gt 0 ]; then
    fuzz=build-fuzz
    cmake -S . -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        -DZEFROL_SANITIZE=ON -DZEFROL_FUZZ=ON -DZEFROL_TESTS=ON -DZEFROL_GETEILT=ON "${starter[@]}" >/dev/null
    cmake --build "$fuzz" -j"$(nproc)" --target fuzz_projekt
    korpus=$(mktemp -d)
    trap 'rm -rf "$korpus"' EXIT
    cp examples/*.zef tests/fuzz/korpus/* "$korpus"/ 2>/dev/null || true
    echo "Fuzzing des Projektlesers fuer ${sekunden} s"
    # Der Zufallslauf sucht Abstuerze, nicht endliche Ergebnisse und
    # Abweichungen der Rundreise Schreiben-Lesen-Schreiben; jeder Befund
    # wird eine Datei in tests/fuzz/korpus/.
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
        "$fuzz/tests/fuzz_projekt" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$fuzz/" -print_final_stats=0 "$korpus" 2>&1 | tail -n 3
    test "${PIPESTATUS[0]}" -eq 0
fi
