#!/usr/bin/env bash
# Installs what is needed, then builds and runs the whole suite twice: with
# warnings as errors, and under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
for preset in dev asan; do
    echo "== $preset =="
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    # The tests share nothing (each has its own home, temporary folder and X
    # display), so they run side by side, one per core.
    ctest --preset "$preset" -j "$(nproc)"
done
