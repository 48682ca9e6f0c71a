#!/usr/bin/env bash
# Runs the test stage of scripts/test.sh on a machine kept busy: stress-ng works every
# core for the whole stage, and the tests run two more at once than there are cores.
# No test may depend on having the machine to itself. Builds first, unloaded (the main
# build and both sanitizer builds, which test.sh then finds done); prints how long the
# tests took. ORVEXA_TEST_TIME_SCALE stretches the tests' hang deadlines on a machine
# slower still.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"

cores=$(nproc)
orvexa_build "$root/build" -DORVEXA_BUILD_TESTS=ON -DORVEXA_LABELLED_TESTS_APART=ON
for label in tsan asan; do
  orvexa_sanitizer_build "$label"
done

# In a session of its own, so that no signal of the tests' terminal reaches it.
setsid stress-ng --cpu "$cores" --cpu-method matrixprod --quiet &
stress=$!
# stress-ng itself ends its workers and waits for them: a worker signalled with it
# can end first, which stress-ng reports as a fault ("finished prematurely").
end_load() {
  kill "$stress" 2>/dev/null || return 0
  wait "$stress" 2>/dev/null || true
}
trap end_load EXIT

start=$(date +%s)
status=0
ORVEXA_TEST_JOBS=$((cores + 2)) "$root/scripts/test.sh" || status=$?
echo "the test stage under load of $cores busy cores took $(($(date +%s) - start)) s, status $status"
exit "$status"
