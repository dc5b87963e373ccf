#!/usr/bin/env bash
# Fails, naming the files, when a source file does not follow .clang-format. With --correggi, formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t file < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--correggi" ]; then
  clang-format -i "${file[@]}"
  exit 0
fi
fuori=()
for f in "${file[@]}"; do
  clang-format --dry-run -Werror "$f" > /dev/null 2>&1 || fuori+=("$f")
done
if [ ${#fuori[@]} -gt 0 ]; then
  echo "Non formattati come vuole .clang-format (scripts/formato.sh --correggi li sistema):" >&2
  printf '  %s\n' "${fuori[@]}" >&2
  exit 1
fi
