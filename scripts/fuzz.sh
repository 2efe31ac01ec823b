#!/usr/bin/env bash
# Fuzzes each reader for SECONDS (default 60) with libFuzzer: the design file, the set-up
# file, the colour file, the number reader with the form's number entry, and the command
# line of tvx. Builds the targets with clang into build-fuzz first.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 design_file number
#
# The seed corpora in tests/fuzz/corpus/<target>/ are only read; what the fuzzer finds
# goes to build-fuzz/corpus/<target>/, crashes to build-fuzz/crashes/<target>/, the log
# to build-fuzz/<target>.log. A crash ends the script with a failure: shrink the input
# (fuzz_<target> -minimize_crash=1 -runs=10000 FILE), mend the fault, and copy the input
# into the seed corpus so the test command's replay keeps it mended.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(design_file setup_file colour_file number command_line)
fi

"$repo/scripts/deps.sh"
build="$repo/build-fuzz"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTVX_FUZZ=ON -DTVX_TESTS=OFF -DTVX_BENCHMARKS=OFF \
  -DTVX_WERROR=ON >/dev/null </dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}" </dev/null

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/crashes/$target/" \
      "$build/corpus/$target" "$repo/tests/fuzz/corpus/$target" \
      >"$build/$target.log" 2>&1; then
    echo "fuzz_$target FOUND A FAULT: see $build/$target.log and $build/crashes/$target/"
    status=1
  fi
  grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec" \
    "$build/$target.log" || tail -5 "$build/$target.log"
done
exit $status
