#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing and builds.
# With target names (run.sh: "programas") only those are built; with none, everything.
set -euo pipefail

PACOTES=(cmake ninja-build ccache g++ pkg-config zlib1g-dev libgl-dev
         qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-tools-dev qt6-tools-dev-tools
         libqt6network6 libqt6printsupport6 libqt6xml6 qt6-translations-l10n fonts-dejavu-core libsqlite3-dev
         mdbtools mdbtools-dev)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if [ ${#faltando[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${faltando[@]}"
  else
    echo "Faltam pacotes. Execute:"
    echo "  sudo apt-get install -y ${faltando[*]}"
    exit 1
  fi
fi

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
