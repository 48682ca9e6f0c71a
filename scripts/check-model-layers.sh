#!/usr/bin/env bash
# Checks the layering of player/model (see player/model/README.md): a file includes
# only from its own sub-folder or a lower one, and always names the sub-folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/player/model"
layers=(runtime archive records transitions surface output playback system project)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
while IFS=: read -r file line text; do
  own=${file%%/*}
  target=$(sed 's/.*#include "\([^"]*\)".*/\1/' <<<"$text")
  dir=${target%%/*}
  if [[ $target != */* ]]; then
    if [[ -n $(find . -name "$target" -print -quit) ]]; then
      echo "$file:$line: name the sub-folder of $target"; status=1
    fi
  elif [[ -n ${rank[$dir]:-} && ${rank[$dir]} -gt ${rank[$own]} ]]; then
    echo "$file:$line: $own may not include $target (higher layer)"; status=1
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "' "${layers[@]}")
exit $status
