#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# The concurrency tests run a second time under ThreadSanitizer, the tests that
# parse outside input once more under AddressSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"

jobs=$(nproc)
# "stage X took N s" after each stage, for reading where a run's time goes.
stage_start=$(date +%s)
stage_done() {
  local now
  now=$(date +%s)
  echo "stage $1 took $((now - stage_start)) s"
  stage_start=$now
}
# The fuzz build (scripts/fuzz.sh) configures without the tests: keep that working.
orvexa_configure_fuzz
stage_done setup
orvexa_build "$root/build" -DORVEXA_BUILD_TESTS=ON
stage_done "main build"
(cd "$root/build" && ctest --output-on-failure -j"$jobs" --timeout 300)
stage_done "main tests"

export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp ${TSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp ${LSAN_OPTIONS:-}"
for san in thread address; do
  label=$([ "$san" = thread ] && echo tsan || echo asan)
  dir="$root/build-$label"
  orvexa_configure "$dir" -DORVEXA_SANITIZER="$san" -DORVEXA_BUILD_BENCH=OFF
  targets=$(cat "$dir/tests-$label.txt")
  [ -n "${targets// /}" ] || continue
  # shellcheck disable=SC2086
  cmake --build "$dir" --target $targets
  stage_done "$label build"
  # Only the listed binaries are built here; the others show up as *_NOT_BUILT.
  (cd "$dir" && setarch "$(uname -m)" -R ctest --output-on-failure -j"$jobs" -E '_NOT_BUILT$' --timeout 600)
  stage_done "$label tests"
done
