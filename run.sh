#!/usr/bin/env bash
# Builds the programs (no tests), lays out its program folder under build/programa and starts it.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
"$RAIZ/scripts/prepara.sh" programas
PROGRAMA="$RAIZ/build/programa"
# The program folder keeps the bodies set up in it: install never removes them.
cmake --install "$RAIZ/build" --prefix "$PROGRAMA" > /dev/null
exec "$PROGRAMA/vadu"
