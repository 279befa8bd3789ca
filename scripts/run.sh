#!/usr/bin/env bash
# Installs what is needed, builds the program (nothing else) and opens its
# window, which needs a desktop session.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target Quorvel
exec build/release/app/Quorvel
