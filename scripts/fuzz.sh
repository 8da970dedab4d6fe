#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and the address and
# undefined-behaviour sanitizers in build-fuzz/, and runs each for a bounded time over its
# seeds (fuzz/corpus/<target>/, which stay as they are: what a run finds goes to
# build-fuzz/corpus/<target>/). A crash stops its target, keeps the input in
# build-fuzz/achados/<target>/ and fails the script.
#   scripts/fuzz.sh [seconds per target, 60 by default] [target ...]
#   VADU_JOBS  build jobs (by default every core)
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
"$RAIZ/scripts/pacotes.sh" clang-14 libclang-rt-14-dev

TEMPO=60
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  TEMPO="$1"
  shift
fi
ALVOS=("$@")
[ ${#ALVOS[@]} -gt 0 ] || ALVOS=(fuzz_importacao fuzz_json fuzz_backup fuzz_bancobackup fuzz_leiturajet)

BUILD="$RAIZ/build-fuzz"
GERADOR=()
command -v ninja >/dev/null && GERADOR=(-G Ninja)
# Static libraries here: the sanitizer runtimes are linked into the programs alone. Each source
# is compiled on its own and without precompiled headers, as in the sanitizer build.
cmake -S "$RAIZ" -B "$BUILD" "${GERADOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++-14 -DVADU_FUZZ=ON -DVADU_COMPARTILHADAS=OFF \
      -DVADU_UNIDADE=1 -DVADU_PCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" > /dev/null
cmake --build "$BUILD" --parallel "${VADU_JOBS:-$(nproc)}" --target "${ALVOS[@]}"

SUPRESSOES="$RAIZ/scripts/sanitizers"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:suppressions=$SUPRESSOES/asan.supp"
export LSAN_OPTIONS="suppressions=$SUPRESSOES/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SUPRESSOES/ubsan.supp"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
falhas=0
for alvo in "${ALVOS[@]}"; do
  mkdir -p "$BUILD/corpus/$alvo" "$BUILD/achados/$alvo"
  opcoes=(-max_total_time="$TEMPO" -print_final_stats=1 -artifact_prefix="$BUILD/achados/$alvo/")
  [ -f "$RAIZ/fuzz/$alvo.dict" ] && opcoes+=(-dict="$RAIZ/fuzz/$alvo.dict")
  echo "== $alvo: $TEMPO s"
  if ! "$BUILD/fuzz/$alvo" "${opcoes[@]}" "$BUILD/corpus/$alvo" "$RAIZ/fuzz/corpus/$alvo" \
       2> "$BUILD/$alvo.log"; then
    falhas=$((falhas + 1))
    tail -n 60 "$BUILD/$alvo.log"
    echo "== $alvo FALHOU: entrada em $BUILD/achados/$alvo/, registro em $BUILD/$alvo.log"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$BUILD/$alvo.log" || true
done
[ "$falhas" -eq 0 ]
