#!/usr/bin/env bash
# Fails when a file includes a header of a folder above its own. Each folder of src/ may
# include only the folders listed for it here (and itself); README.md in src/ draws the
# same layers. tests/<folder> may include what src/<folder> may, its own folder and
# tests/support; a header of tests/support is held to the layers of every folder that
# includes it. Each benchmark program declares the folder it measures and may include
# what that folder may.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

declare -A below=(
  [platform]=""
  [model]=""
  [analysis]="model"
  [precise]="model"
  [figures]="analysis precise model"
  [program]="model"
  [evaluation]="program analysis precise model"
  [screen]="evaluation program analysis precise model platform"
  [files]="screen evaluation program analysis precise model platform"
  [corrections]="screen evaluation program analysis precise model platform"
  [optimise]="corrections screen evaluation program analysis precise model platform"
  [plots]="screen evaluation figures program analysis precise model platform"
  [commands]="files plots screen evaluation figures program analysis precise model platform"
  [frame]="commands files corrections optimise plots colour_setup screen evaluation figures program analysis precise model platform"
  [colour_setup]="model platform"
  [utilities]="model platform"
  [setup]="model platform"
  [apps]="frame colour_setup utilities setup platform"
)

# Test folders without a source folder of their own: what they drive.
declare -A tests_only=(
  [support]="program model platform"
  [e2e]="platform"
  [soak]="frame ${below[frame]}"
  [fuzz]="frame colour_setup ${below[frame]}"
)

# bench/<name>_bench.cpp: the folder it measures.
declare -A bench_measures=(
  [analysis]=analysis
  [precise]=precise
  [graphics]=platform
  [sweep]=figures
  [pattern]=plots
  [optimise]=optimise
  [form]=frame
  [auto_design]=frame
)

status=0

# The folders a file includes, one "line:folder:text" per include of ours ("folder/..."
# or "../tests/folder/..." and "../src/folder/...").
included_folders() {
  grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"(\.\./(src|tests)/)?[a-z_]+/' "$1" |
    while IFS=: read -r _ line text; do
      target=${text#*\"}
      target=${target#../src/}
      target=${target#../tests/}
      echo "$line:${target%%/*}:$text"
    done || true
}

# check FILE WHAT ALLOWED: every include of FILE lies in ALLOWED (blank-separated).
check() {
  local file=$1 what=$2 allowed=" $3 support "
  [[ $what == tests/* ]] || allowed=" $3 "
  local line folder text
  while IFS=: read -r line folder text; do
    if [[ $allowed != *" $folder "* ]]; then
      echo "${file#"$root"/}:$line: $what may not include $folder/ (${text})" >&2
      status=1
    elif [[ $folder == support && $what != tests/support ]]; then
      local header=$root/tests/${text#*\"}
      header=${header%\"*}
      [[ -f $header ]] && check "$header" "$what (through ${header#"$root"/})" "$3"
    fi
  done < <(included_folders "$file")
}

for dir in "$root"/src/*/; do
  folder=$(basename "$dir")
  if [[ -z ${below[$folder]+set} ]]; then
    echo "check_layers: src/$folder has no place in the layers; add it to ${BASH_SOURCE[0]}" >&2
    status=1
    continue
  fi
  for file in $(find "$dir" -name '*.h' -o -name '*.cpp' | sort); do
    check "$file" "src/$folder" "$folder ${below[$folder]}"
  done
done

for dir in "$root"/tests/*/; do
  folder=$(basename "$dir")
  if [[ -n ${below[$folder]+set} ]]; then
    allowed="$folder ${below[$folder]}"
  elif [[ -n ${tests_only[$folder]+set} ]]; then
    allowed="$folder ${tests_only[$folder]}"
  else
    echo "check_layers: tests/$folder has no place in the layers; add it to ${BASH_SOURCE[0]}" >&2
    status=1
    continue
  fi
  for file in $(find "$dir" -name '*.h' -o -name '*.cpp' -o -name '*.inc' | sort); do
    check "$file" "tests/$folder" "$allowed"
  done
done

for file in "$root"/bench/*.cpp; do
  name=$(basename "$file" _bench.cpp)
  if [[ -z ${bench_measures[$name]+set} ]]; then
    echo "check_layers: bench/$name has no folder it measures; add it to ${BASH_SOURCE[0]}" >&2
    status=1
    continue
  fi
  measured=${bench_measures[$name]}
  check "$file" "bench/$name" "$measured ${below[$measured]}"
  # The programs' shared headers: held to each program that includes them.
  for header in $(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z_]+\.h)".*/\1/p' "$file"); do
    check "$root/bench/$header" "bench/$name (through bench/$header)" \
      "$measured ${below[$measured]}"
  done
done

if [[ $status -ne 0 ]]; then
  echo "check_layers: includes run upward" >&2
else
  echo "check_layers: every include runs downward, in src/, tests/ and bench/"
fi
exit $status
