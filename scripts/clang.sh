#!/usr/bin/env bash
# Compiles everything, the tests too, with clang under the same warnings as errors as the
# normal build, in build-clang/, so that both of Debian's compilers stay clean. Nothing runs:
# the normal build's tests are the ones that count. Unoptimized and without debug
# information, since only the diagnostics matter here.
#   VADU_JOBS  build jobs (by default every core)
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
"$RAIZ/scripts/pacotes.sh" clang-14
BUILD="$RAIZ/build-clang"
GERADOR=()
command -v ninja >/dev/null && GERADOR=(-G Ninja)
cmake -S "$RAIZ" -B "$BUILD" "${GERADOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -DNDEBUG" -DVADU_OTIMIZACAO_TESTES=-O0 > /dev/null
cmake --build "$BUILD" --parallel "${VADU_JOBS:-$(nproc)}"
echo "Compilação com clang sem diagnósticos."
