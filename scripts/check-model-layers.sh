#!/usr/bin/env bash
# Checks the layering of player/model (see player/model/README.md): a file includes
# only from its own sub-folder or a lower one, and always names the sub-folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/player/model"
layers=(runtime archive records transitions surface output playback system project)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# Every file name under player/model: a bare include of one of them must name its sub-folder.
declare -A model_file
while IFS= read -r path; do model_file[${path##*/}]=1; done < <(find . -type f)

status=0
include='#include "([^"]*)"'
while IFS=: read -r file line text; do
  own=${file%%/*}
  [[ $text =~ $include ]] || continue
  target=${BASH_REMATCH[1]}
  dir=${target%%/*}
  if [[ $target != */* ]]; then
    if [[ -n ${model_file[$target]:-} ]]; then
      echo "$file:$line: name the sub-folder of $target"; status=1
    fi
  elif [[ -n ${rank[$dir]:-} && ${rank[$dir]} -gt ${rank[$own]} ]]; then
    echo "$file:$line: $own may not include $target (higher layer)"; status=1
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "' "${layers[@]}")
exit $status
