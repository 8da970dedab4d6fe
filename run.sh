#!/usr/bin/env bash
# Builds the programs (no tests), lays out the program folder under build/programa and starts it.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
"$RAIZ/scripts/prepara.sh" programas
PROGRAMA="$RAIZ/build/programa"
# Installing again keeps the folder's data.mdb, vadu.ini and body folders.
cmake --install "$RAIZ/build" --prefix "$PROGRAMA" > /dev/null
exec "$PROGRAMA/vadu"
