#!/usr/bin/env bash
# Richtet auf einem frischen Debian-12-Rechner alles ein, baut Zefrol
# (Release) und startet es mit den uebergebenen Argumenten.
# Die Ausgabe des Compilers steht in build-release/bau.log; auf dem
# Bildschirm erscheint nur der Fortschritt (und das Protokoll, wenn der Bau
# scheitert).
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
pakete_pruefen

build=build-release
mkdir -p "$build"
protokoll="$build/bau.log"
if ! cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEFROL_TESTS=OFF >"$protokoll" 2>&1; then
    cat "$protokoll" >&2
    echo "Einrichten des Baus gescheitert (Protokoll: $protokoll)" >&2
    exit 1
fi
# Fortschritt in einer Zeile: die Prozentangabe von CMake, sonst nichts.
set +e
cmake --build "$build" -j"$(nproc)" 2>&1 | tee -a "$protokoll" |
    { if [ -t 2 ]; then
          grep --line-buffered -o '^\[ *[0-9]*%\]' | while read -r stand; do
              printf '\rZefrol wird gebaut %s' "$stand" >&2
          done
          printf '\r\033[K' >&2
      else
          echo "Zefrol wird gebaut (Protokoll: $protokoll)" >&2
          cat >/dev/null
      fi; }
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
    grep -E -B2 -A6 'error|Fehler' "$protokoll" | tail -n 60 >&2
    echo "Bau gescheitert; das ganze Protokoll steht in $protokoll" >&2
    exit "$status"
fi
exec "$build/zefrol" "$@"
