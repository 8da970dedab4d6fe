#!/usr/bin/env bash
# Formats the C++ sources (*.h, *.cpp) of src/, tests/, bench/ and fuzz/ in place with the
# style of the repository's .clang-format.
#   scripts/formato.sh [--confere] [file ...]
#   --confere  changes nothing: lists each file that differs from the style and fails
#   file ...   only these files (by default every source of those folders)
#   VADU_JOBS  files formatted side by side (by default every core)
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
cd "$RAIZ"

CONFERE=0
if [ "${1:-}" = "--confere" ]; then
  CONFERE=1
  shift
fi

# One version everywhere: another one lays out some constructs otherwise, and the check would
# fail on files that are in the style.
VERSAO=14
versao_de() { "$1" --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p'; }
if command -v "clang-format-$VERSAO" > /dev/null; then
  FORMATADOR="clang-format-$VERSAO"
elif command -v clang-format > /dev/null && [ "$(versao_de clang-format)" = "$VERSAO" ]; then
  FORMATADOR=clang-format
else
  "$RAIZ/scripts/pacotes.sh" "clang-format-$VERSAO"
  FORMATADOR="clang-format-$VERSAO"
fi
[ -f .clang-format ] || { echo "formato.sh: falta o .clang-format em $RAIZ" >&2; exit 1; }

ARQUIVOS=()
if [ $# -gt 0 ]; then
  ARQUIVOS=("$@")
else
  while IFS= read -r -d '' f; do ARQUIVOS+=("$f"); done < <(
    find src tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
fi
[ ${#ARQUIVOS[@]} -gt 0 ] || { echo "formato.sh: nenhum arquivo a formatar" >&2; exit 1; }
JOBS="${VADU_JOBS:-$(nproc)}"

if [ $CONFERE -eq 0 ]; then
  printf '%s\0' "${ARQUIVOS[@]}" | xargs -0 -P "$JOBS" -n 16 "$FORMATADOR" --style=file -i
  exit 0
fi

# Each batch prints the files of its own that differ; a file clang-format cannot read stops
# the check (xargs stops at an exit of 255) rather than counting as differing.
confere() {
  local formatado
  formatado="$(mktemp)"
  trap 'rm -f "$formatado"' EXIT
  for f; do
    if ! "$FORMATADOR" --style=file "$f" > "$formatado"; then
      echo "formato.sh: $FORMATADOR não formatou $f" >&2
      exit 255
    fi
    cmp -s "$formatado" "$f" || printf '%s\n' "$f"
  done
}
export -f confere
export FORMATADOR
DIFERENTES="$(printf '%s\0' "${ARQUIVOS[@]}" |
              xargs -0 -P "$JOBS" -n 16 bash -c 'confere "$@"' confere | sort)"

if [ -z "$DIFERENTES" ]; then
  echo "Formatação conferida ($FORMATADOR): ${#ARQUIVOS[@]} arquivos no estilo do .clang-format."
  exit 0
fi
echo "Arquivos fora do estilo do .clang-format ($(grep -c . <<< "$DIFERENTES") de ${#ARQUIVOS[@]}):"
sed 's/^/  /' <<< "$DIFERENTES"
echo "Para formatá-los: scripts/formato.sh"
exit 1
