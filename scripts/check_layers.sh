#!/usr/bin/env bash
# Fails when a source file includes a header of a folder above its own. Each folder of
# src/ may include only the folders listed for it here (and itself); README.md in src/
# draws the same layers.
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../src" && pwd)

declare -A below=(
  [platform]=""
  [model]=""
  [analysis]="model"
  [precise]="model"
  [figures]="analysis precise model"
  [program]="model"
  [evaluation]="program analysis precise model"
  [screen]="evaluation program analysis model platform"
  [files]="screen evaluation program analysis model platform"
  [corrections]="screen evaluation program analysis model platform"
  [optimise]="corrections screen evaluation program analysis model platform"
  [plots]="screen evaluation figures program analysis precise model platform"
  [commands]="files plots screen evaluation figures program analysis precise model platform"
  [frame]="commands files corrections optimise plots colour_setup screen evaluation figures program analysis precise model platform"
  [colour_setup]="model platform"
  [utilities]="model platform"
  [setup]="model platform"
  [apps]="frame colour_setup utilities setup platform"
)

status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [[ -z ${below[$folder]+set} ]]; then
    echo "check_layers: src/$folder has no place in the layers; add it to ${BASH_SOURCE[0]}" >&2
    status=1
    continue
  fi
  allowed=" $folder ${below[$folder]} "
  while IFS=: read -r file line text; do
    target=${text#*\"}
    target=${target%%/*}
    if [[ $allowed != *" $target "* ]]; then
      echo "src/${file#"$src"/}:$line: $folder may not include $target/ (${text})" >&2
      status=1
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$dir" -r || true)
done

if [[ $status -ne 0 ]]; then
  echo "check_layers: includes run upward" >&2
else
  echo "check_layers: every include runs downward"
fi
exit $status
