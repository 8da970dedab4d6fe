#!/usr/bin/env bash
# Installs the packages the build needs, and the extra ones named as arguments, that are missing:
# with apt-get when run as root, otherwise it prints the one command to run and fails.
set -euo pipefail

PACOTES=(cmake ninja-build ccache g++ pkg-config zlib1g-dev libgl-dev
         qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-tools-dev qt6-tools-dev-tools
         libqt6network6 libqt6printsupport6 libqt6xml6 qt6-translations-l10n fonts-dejavu-core
         libsqlite3-dev mdbtools mdbtools-dev
         "$@")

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
