#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing and builds.
# With target names (run.sh: "programas") only those are built; with none, everything.
set -euo pipefail

"$(dirname "${BASH_SOURCE[0]}")/pacotes.sh"

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$RAIZ/build"
GERADOR=()
command -v ninja >/dev/null && GERADOR=(-G Ninja)
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$RAIZ" -B "$BUILD" "${GERADOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_INSTALL_PREFIX="$BUILD/programa"
fi
# VADU_JOBS limits the build jobs on a shared machine; by default every core.
JOBS="${VADU_JOBS:-$(nproc)}"
ALVOS=()
for alvo in "$@"; do ALVOS+=(--target "$alvo"); done
cmake --build "$BUILD" --parallel "$JOBS" "${ALVOS[@]}"
