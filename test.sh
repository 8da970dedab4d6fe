#!/usr/bin/env bash
# Builds everything, the tests too, and runs every test offscreen.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
"$RAIZ/scripts/prepara.sh"
export QT_QPA_PLATFORM=offscreen
cd "$RAIZ/build"
# VADU_TESTES limits the tests run side by side on a shared machine; by default every core.
ctest --output-on-failure --parallel "${VADU_TESTES:-$(nproc)}" --timeout 900
