#!/usr/bin/env bash
# Builds everything, the tests too, and runs every test offscreen.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
"$RAIZ/scripts/prepara.sh"
export QT_QPA_PLATFORM=offscreen
cd "$RAIZ/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
