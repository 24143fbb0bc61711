#!/usr/bin/env bash
# Fails when a source file under src/, tools/, tests/ or bench/ does not match .clang-format.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -d '' files < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' \
  'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if ! out=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror 2>&1); then
  echo "$out" | grep -oE '^[^:]+\.(cpp|h):' | tr -d ':' | sort -u | sed 's/^/not formatted: /'
  echo "clang-format -i on the files above fixes them" >&2
  exit 1
fi
echo "format: ${#files[@]} files match .clang-format"
