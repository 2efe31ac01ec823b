#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/ or bench/ is not as clang-format (with the
# project's .clang-format) would write it. `scripts/check_format.sh --fix` rewrites them.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"

mapfile -t files < <(git ls-files -co --exclude-standard src tests bench \
  | grep -E '\.(h|cpp)$')
if [[ ${1:-} == --fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check_format: run scripts/check_format.sh --fix" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files as clang-format writes them"
