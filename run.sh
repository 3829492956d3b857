#!/usr/bin/env bash
# Richtet auf einem frischen Debian-12-Rechner alles ein, baut Zefrol
# (Release) und startet es mit den uebergebenen Argumenten.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
pakete_pruefen

build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEFROL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
exec "$build/zefrol" "$@"
