#!/usr/bin/env bash
# The agreement of the designer's model with NEC-2: runs every design of the corpus
# (calibration/designs/, or the files given) through `tvx --crosscheck --json` at
# converged segmentation and through frequency sweeps in both models, and prints the
# mean and worst differences of R, X, gain, F/B and the resonant frequency per class of
# design (simple, folded, tapered as equivalent and as stepped elements, boom length).
# Slow (several minutes): not part of scripts/test.sh.
#
#   scripts/calibrate.sh [--csv FILE] [--cache FILE] [--jobs N] [DESIGN.ANT...]
#
# TVX names the tvx to use (default build/tvx, built when missing). Needs nec2c and
# python3 (Debian: sudo apt-get install nec2c python3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tvx=${TVX:-$root/build/tvx}

for program in nec2c python3; do
  if ! command -v "$program" >/dev/null; then
    echo "calibrate: needs $program (sudo apt-get install $program)" >&2
    exit 1
  fi
done
if [[ ! -x "$tvx" ]]; then
  if [[ ! -f "$root/build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  nice cmake --build "$root/build" --target tvx >/dev/null
fi

options=()
designs=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --csv | --jobs | --cache) options+=("$1" "$2"); shift 2 ;;
    *) designs+=("$1"); shift ;;
  esac
done
if [[ ${#designs[@]} -eq 0 ]]; then
  designs=("$root"/calibration/designs/*.ANT)
fi
exec nice python3 "$root/scripts/calibrate.py" "${options[@]}" "$tvx" "${designs[@]}"
