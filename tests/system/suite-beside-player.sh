#!/bin/sh
# Runs test binaries, each as ctest runs it (through in-own-folders.sh), while a
# stand-in for a player of the same user holds the presence locks and listens on the
# sockets of the player and its companions in the user's runtime folder. Passes when
# the tests pass, nobody connected to the stand-in, its locks and sockets are still
# there and it still runs, and the tests left no file in that folder.
# Usage: suite-beside-player.sh <stand-in> <in-own-folders.sh> <test binary>...
set -u
standin=$1
wrapper=$2
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/beside-player.XXXXXX") || exit 1
# The user's runtime folder, as a login makes it.
user_runtime="$work/user-run"
mkdir -m 0700 "$user_runtime" || exit 1
export XDG_RUNTIME_DIR="$user_runtime"
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

# Waits up to the hang deadline (2 minutes, scaled as the tests scale theirs) for a line of the stand-in.
said() {
  tenths=$((1200 * ${ORVEXA_TEST_TIME_SCALE:-1}))
  until grep -qx "$1" "$work/said"; do
    kill -0 "$standin_pid" 2>/dev/null || return 1
    [ "$tenths" -gt 0 ] || return 1
    sleep 0.1
    tenths=$((tenths - 1))
  done
}

mkfifo "$work/input"
"$standin" --lock orvexa --lock QuenmarV5 --lock OrvexaDeamonV5 --lock KitInspector \
  --socket LedScreenServer --socket DaemonServer --socket ToolsCheckServer <"$work/input" >"$work/said" 2>&1 &
standin_pid=$!
# Held open until the end: closing it ends the stand-in.
exec 3>"$work/input"
if ! said ready; then
  echo "the stand-in did not start:"
  cat "$work/said"
  exec 3>&-
  wait "$standin_pid"
  rm -rf "$work"
  exit 1
fi
before=$(ls -A "$user_runtime")

for binary in "$@"; do
  echo "== $(basename "$binary")"
  "$wrapper" "$binary" >"$work/test.log" 2>&1 || {
    tail -n 40 "$work/test.log"
    fail "$(basename "$binary") did not pass"
  }
done

echo check >&3
said checked || fail "the stand-in stopped answering"
grep -E '^(connection|gone) ' "$work/said" && fail "the tests reached the stand-in"
after=$(ls -A "$user_runtime")
if [ "$after" != "$before" ]; then
  echo "before: $before"
  echo "after:  $after"
  fail "the tests left files in the user's runtime folder"
fi

exec 3>&-
wait "$standin_pid" || fail "the stand-in ended with status $?"
rm -rf "$work"
[ "$status" -eq 0 ] && echo "the stand-in was untouched and the folder holds only its files"
exit "$status"
