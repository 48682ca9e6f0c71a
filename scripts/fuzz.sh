#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (default 60 s):
#   scripts/fuzz.sh [seconds]
# Each target starts from a copy of its checked-in corpus (build-fuzz/corpus-<target>);
# findings land in build-fuzz/findings/. Not part of CI, which replays the corpora.
# Ends with the inputs each target ran, and a minute's worth: a target that runs few
# (under 1,000 a minute) barely fuzzes, and is named so.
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
report=()
for line in "${targets[@]}"; do
  binary=${line%% *}
  name=$(basename "$binary")
  log="$root/build-fuzz/findings/$name.log"
  corpus="$root/build-fuzz/corpus-$name"
  mkdir -p "$corpus"
  cp -n "${line#* }"/* "$corpus"/
  echo "== $name for ${seconds}s"
  "$binary" -max_total_time="$seconds" -rss_limit_mb=4096 -artifact_prefix="$root/build-fuzz/findings/" "$corpus" \
    2> "$log" || { failed=1; tail -40 "$log"; }
  # libFuzzer's last words: "Done 12345 runs in 61 second(s)".
  runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 \2/p' "$log" | tail -1)
  if [ -z "$runs" ]; then
    report+=("$name: no run count (see $log)")
    continue
  fi
  read -r count took <<< "$runs"
  per_minute=$((count * 60 / (took > 0 ? took : 1)))
  report+=("$name: $count runs in $took s, $per_minute a minute$([ "$per_minute" -ge 1000 ] || echo ", too few to fuzz")")
done
echo "== runs per target"
printf '%s\n' "${report[@]}"
exit $failed
