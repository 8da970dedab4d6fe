#!/usr/bin/env bash
# Builds the benchmarks and runs them, one line per benchmark:
#   name: ours 1.234 s, reference 0.456 s, ratio 2.71
# A benchmark is one file bench/<name>.cpp, built as bench_<name>: it measures
# our code and its reference in the same run (interleaved, median of
# VADU_BENCH_REPETICOES runs, 5 by default) and prints its line with
# Medida::compara. Adding a benchmark is adding its file; nothing here changes.
# JOBS limits the build jobs (default: the number of processors).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$RAIZ/build"

# The reference of criacao-orgao is the SQLite shell; that of leitura-jet,
# mdbtools' mdb-export (one of the build's packages).
"$RAIZ/scripts/pacotes.sh" sqlite3

[ -f "$BUILD/CMakeCache.txt" ] || "$RAIZ/scripts/prepara.sh"
cmake --build "$BUILD" --target benchmarks --parallel "${JOBS:-$(nproc)}" >/dev/null

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
falhas=0
for b in "$BUILD"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  "$b" || falhas=$((falhas + 1))
done
[ "$falhas" -eq 0 ]
