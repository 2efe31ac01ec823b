#!/usr/bin/env bash
# Builds the programs, prepares a working folder and starts the designer in it.
#   scripts/start.sh [FOLDER]     (FOLDER defaults to ./work, created when missing)
set -euo pipefail

# The program this script starts.
main_program=tvx

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$PWD/work}

"$repo/scripts/deps.sh"
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$repo/build" -j2 --target tvx tvxcolor tvxutils tvxsetup

mkdir -p "$folder"
cd "$folder"
if [[ ! -e TVXD.INF ]]; then
  "$repo/build/tvxsetup" --defaults
fi
exec "$repo/build/$main_program"
