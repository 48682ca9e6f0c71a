#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (default 60 s):
#   scripts/fuzz.sh [seconds]
# Each target starts from a copy of its checked-in corpus (build-fuzz/corpus-<target>);
# findings land in build-fuzz/findings/. Not part of CI, which replays the corpora.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
seconds=${1:-60}
orvexa_configure_fuzz
mapfile -t targets < <(grep -v '^$' "$root/build-fuzz/fuzz-targets.txt")
# shellcheck disable=SC2046
cmake --build "$root/build-fuzz" --target $(for t in "${targets[@]}"; do basename "${t%% *}"; done)
mkdir -p "$root/build-fuzz/findings"
# Leaks of system libraries that the tests suppress are suppressed here too.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
failed=0
for line in "${targets[@]}"; do
  binary=${line%% *}
  corpus="$root/build-fuzz/corpus-$(basename "$binary")"
  mkdir -p "$corpus"
  cp -n "${line#* }"/* "$corpus"/
  echo "== $(basename "$binary") for ${seconds}s"
  "$binary" -max_total_time="$seconds" -rss_limit_mb=4096 -artifact_prefix="$root/build-fuzz/findings/" "$corpus" \
    2> "$root/build-fuzz/findings/$(basename "$binary").log" || { failed=1; tail -40 "$root/build-fuzz/findings/$(basename "$binary").log"; }
done
exit $failed
