#!/usr/bin/env bash
# Builds everything, the tests too, under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in build-sanitizers/, and runs every test there offscreen.
# Any report ends its program with an error, so that its test fails.
#   VADU_JOBS    build jobs (by default every core)
#   VADU_TESTES  tests run side by side (by default every core)
#   VADU_TEMPO   time limit of each test in seconds (by default 2400: the sanitizers are slow)
# Arguments go to ctest (e.g. -R tst_moeda).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
"$RAIZ/scripts/pacotes.sh" libasan8 libubsan1

# The programs the build runs (the database it makes) run under the same options.
SUPRESSOES="$RAIZ/scripts/sanitizers"
ASAN="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
ASAN+=":check_initialization_order=1:strict_init_order=1:suppressions=$SUPRESSOES/asan.supp"
export ASAN_OPTIONS="$ASAN"
export LSAN_OPTIONS="suppressions=$SUPRESSOES/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SUPRESSOES/ubsan.supp"
export QT_QPA_PLATFORM=offscreen
BUILD="$RAIZ/build-sanitizers"
SANITIZADORES="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
GERADOR=()
command -v ninja >/dev/null && GERADOR=(-G Ninja)
# -O1 keeps the stacks of the reports whole; line tables (-g1) are enough to name each frame
# and keep the folder a fraction of a full debug build.
# Static libraries here: the sanitizer runtimes are linked into the programs alone. Each source
# is compiled on its own and without precompiled headers, which also checks that every file
# includes what it uses.
cmake -S "$RAIZ" -B "$BUILD" "${GERADOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$SANITIZADORES" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DCMAKE_EXE_LINKER_FLAGS="$SANITIZADORES" \
      -DVADU_TEMPO_TESTE="${VADU_TEMPO:-2400}" -DVADU_COMPARTILHADAS=OFF \
      -DVADU_UNIDADE=1 -DVADU_PCH=OFF -DCMAKE_INSTALL_PREFIX="$BUILD/programa" > /dev/null
cmake --build "$BUILD" --parallel "${VADU_JOBS:-$(nproc)}"

cd "$BUILD"
ctest --output-on-failure --parallel "${VADU_TESTES:-$(nproc)}" "$@"
