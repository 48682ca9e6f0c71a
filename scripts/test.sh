#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# The concurrency tests run under ThreadSanitizer, the tests that parse outside
# input under AddressSanitizer, in place of a plain run (each instrumented run
# checks all that a plain one does); the rest run plain.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"

jobs=$(nproc)
# Tests run at once in the main test stage; scripts/test-under-load.sh raises it.
test_jobs=${ORVEXA_TEST_JOBS:-$jobs}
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
# A CI run builds what it tests: the benchmarks are built and run by hand, in a
# developer's build (ORVEXA_BUILD_BENCH stays as that build has it).
bench=()
[ "${CI:-}" != true ] || bench=(-DORVEXA_BUILD_BENCH=OFF)
orvexa_build "$root/build" -DORVEXA_BUILD_TESTS=ON -DORVEXA_LABELLED_TESTS_APART=ON "${bench[@]}"
stage_done "main build"

# The sanitizer builds run behind the tests, one after the other, at the lowest
# priority: the tests spend much of their time waiting on processes, sockets and
# timers, and the builds take only what the tests leave of the processors.
# Each build writes its output to build-<label>/build.log and, when it ends, its
# exit status to build-<label>/build.status.
sanitizer_builds() {
  local label dir status start
  for label in tsan asan; do
    dir="$root/build-$label"
    mkdir -p "$dir"
    status=0
    start=$(date +%s)
    orvexa_sanitizer_build "$label" > "$dir/build.log" 2>&1 || status=$?
    echo "the $label build took $(($(date +%s) - start)) s" >> "$dir/build.log"
    echo "$status" > "$dir/build.status"
    [ "$status" -eq 0 ] || return "$status"
  done
}
rm -f "$root"/build-{tsan,asan}/build.status
# In a session of its own, so that a failing stage can end the whole build with it.
setsid nice -n 19 bash -c "$(declare -p root); $(declare -f orvexa_configure orvexa_sanitizer_build sanitizer_builds); sanitizer_builds" &
builds=$!
trap 'kill -- -"$builds" 2>/dev/null || true' EXIT

main_status=0
(cd "$root/build" && ctest --output-on-failure -j"$test_jobs" --timeout 300) || main_status=$?
stage_done "main tests"
# A red main stage ends the run here: the sanitizer builds behind it are stopped.
if [ "$main_status" -ne 0 ]; then
  echo "the main tests failed: the sanitizer stages did not run"
  exit "$main_status"
fi

export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp ${TSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp ${LSAN_OPTIONS:-}"
for label in tsan asan; do
  dir="$root/build-$label"
  while [ ! -s "$dir/build.status" ]; do
    kill -0 "$builds" 2>/dev/null || break
    sleep 2
  done
  cat "$dir/build.log" 2>/dev/null || true
  status=$(cat "$dir/build.status" 2>/dev/null || echo 1)
  [ "$status" -eq 0 ] || { echo "the $label build failed"; exit 1; }
  stage_done "waiting for the $label build"
  [ -n "$(tr -d ' \n' < "$dir/tests-$label.txt")" ] || continue
  # A sanitizer build registers only the binaries labelled for it, the ones built here.
  # Two more at once than there are processors keep the processors busy while some
  # tests wait on devices, processes and timers (the last stage has no build behind it).
  (cd "$dir" && setarch "$(uname -m)" -R ctest --output-on-failure -j"$((jobs + 2))" --timeout 600)
  stage_done "$label tests"
done
