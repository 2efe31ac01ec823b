#!/usr/bin/env bash
# Prints the agreement table of the precise engine over ground and in stacks against
# nec2c (GN 1 perfect ground, GN 2 real ground, elevation patterns 0-90 degrees): the
# 3-element 14.2 MHz beam at 10, 15 and 20 m, a 6-element 50 MHz beam at 1 wavelength,
# two 12-element 144 MHz beams stacked at their best spacing, and four 3-element beams
# two by two over a perfect ground, driven in nec2c with the engine's equal-power
# voltages. Columns come in pairs,
# precise then nec2c. The rows are the test run of GroundAgreement (tests/precise), which
# also holds them to their tolerances; the script exits non-zero when one is exceeded.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
build=${BUILD_DIR:-build}

command -v nec2c >/dev/null || { echo "nec2c is not installed" >&2; exit 1; }
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DTVX_WERROR=ON </dev/null >/dev/null
fi
nice cmake --build "$build" -j2 --target tests_precise </dev/null >/dev/null
"$build/tests/tests_precise" --gtest_filter='GroundAgreement.*' --gtest_brief=1
