#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (default 60 s):
#   scripts/fuzz.sh [seconds]
# Findings land in build-fuzz/findings/. Not part of CI, which replays the corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
seconds=${1:-60}
orvexa_build "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DORVEXA_FUZZ=ON -DORVEXA_BUILD_TESTS=OFF -DORVEXA_BUILD_BENCH=OFF
mkdir -p "$root/build-fuzz/findings"
for target in "$root"/build-fuzz/devices/common/tests/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  corpus="$root/build-fuzz/corpus-$(basename "$target")"
  mkdir -p "$corpus"
  cp -n "$root"/devices/common/tests/fuzz-corpus/* "$corpus"/
  "$target" -max_total_time="$seconds" -artifact_prefix="$root/build-fuzz/findings/" "$corpus"
done
