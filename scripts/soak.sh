#!/usr/bin/env bash
# Runs the whole-designer soak (random key scripts on the in-memory screen) for SECONDS
# (default 600), from seed FIRST_SEED (default: a new one from the clock, printed), in
# the sanitizer build build-asan when it is configured, else in build; in a fresh clone
# it configures build-asan as scripts/test.sh does.
#
#   scripts/soak.sh [SECONDS] [FIRST_SEED]
#
# A failure prints the seed of its script and the keys it had read; replay it alone with
#   TVX_SOAK_SEED=N TVX_SOAK_SCRIPTS=1 build-asan/tests/tests_soak
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
seed=${2:-$(date +%s)}
build="$repo/build-asan"
if [ ! -f "$build/CMakeCache.txt" ] && [ -f "$repo/build/CMakeCache.txt" ]; then
  build="$repo/build"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$repo/scripts/deps.sh"
  echo "== configuring the sanitizer build in $build"
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTVX_SANITIZE=ON -DTVX_FUZZ=ON -DTVX_BENCHMARKS=OFF \
    -DTVX_WERROR=ON >/dev/null </dev/null
fi
cmake --build "$build" -j2 --target tests_soak </dev/null

export LSAN_OPTIONS="suppressions=$repo/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
echo "== soak for ${seconds}s from seed $seed in $build"
log="$build/soak.log"
if ! TVX_SOAK_SECONDS="$seconds" TVX_SOAK_SEED="$seed" "$build/tests/tests_soak" 2>"$log"; then
  echo "soak FAILED; the last seed started:"
  grep "soak: seed" "$log" | tail -1
  tail -20 "$log"
  exit 1
fi
grep -v "soak: seed" "$log" || true
