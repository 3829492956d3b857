#!/usr/bin/env bash
# Richtet alles ein, baut die Testfassung (mit AddressSanitizer und
# UndefinedBehaviorSanitizer) und fuehrt alle Tests ohne Bildschirm aus.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
pakete_pruefen

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZEFROL_SANITIZE=ON -DZEFROL_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
