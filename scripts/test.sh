#!/usr/bin/env bash
# Checks the sources (layers, format), builds everything and runs the whole test suite
# twice: a normal GCC build (with the end-to-end tests in tmux) and a clang build with
# AddressSanitizer + UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
jobs=2

"$repo/scripts/deps.sh"

echo "== source checks"
"$repo/scripts/check_layers.sh"
"$repo/scripts/check_include_cycles.py"
"$repo/scripts/check_format.sh"

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DTVX_WERROR=ON </dev/null
cmake --build build -j"$jobs" </dev/null
ctest --test-dir build --output-on-failure -j"$jobs" </dev/null

# The sanitizer build uses clang, so that both compilers build the whole tree without
# a warning. It also builds the libFuzzer targets, whose tests replay each seed corpus
# once (scripts/fuzz.sh fuzzes them for longer), and runs the soak's short run.
echo "== sanitizer build (clang)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTVX_SANITIZE=ON -DTVX_FUZZ=ON -DTVX_BENCHMARKS=OFF -DTVX_WERROR=ON </dev/null
cmake --build build-asan -j"$jobs" </dev/null
# ncurses keeps some memory for the life of the process on purpose; that is no leak
# of ours. The end-to-end tests ran above; under the sanitizers they only get slow.
export LSAN_OPTIONS="suppressions=$repo/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE e2e </dev/null

echo "== all tests passed"
