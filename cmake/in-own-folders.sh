#!/bin/sh
# Runs a test with folders of its own, made for it and removed after it: a runtime
# folder ($XDG_RUNTIME_DIR), a home and a temporary folder ($TMPDIR). The user's
# programs keep their presence locks and sockets in the user's runtime folder and
# their settings in the home, so no test reaches a program the user runs, nor
# leaves a file of its own behind, whatever it does and however it ends. The
# user's session bus is no test's either. Nor is the user's network: the test runs
# in a network namespace of its own (in-own-network.sh).
#
# Every process the test starts inherits a mark (ORVEXA_TEST_FOLDERS) in its
# environment. One still running after the test (and a few seconds' grace, for a
# program told to quit) is ended, and the test fails for it: a test ends what it
# starts. The test's exit status is the script's otherwise.
set -u
here=$(dirname "$0")
# A test run inside another one's folders (a test of the suite itself) makes its
# folders beside them, not inside: the tests' socket paths must stay short.
base=${ORVEXA_TEST_TMP:-${TMPDIR:-/tmp}}
dir=$(mktemp -d "$base/orvexa-test.XXXXXX") || exit 1
# The temporary folder as open as /tmp, so that the tests' peers of other users
# reach what a test opens to them there.
chmod 0711 "$dir" && mkdir -m 0700 "$dir/run" "$dir/home" && mkdir -m 1777 "$dir/tmp" || { rm -rf "$dir"; exit 1; }

# The processes that carry this test's mark, the zombies (whose environment is
# gone) aside; one grep for all of them.
marked() {
  grep -lzxF "ORVEXA_TEST_FOLDERS=$dir" /proc/[0-9]*/environ 2>/dev/null | sed 's|^/proc/||; s|/environ$||'
}

# Waits up to $1 tenths of a second for the marked processes to end; true when none is left.
none_left_within() {
  tenths=$1
  while [ -n "$(marked)" ]; do
    [ "$tenths" -gt 0 ] || return 1
    sleep 0.1
    tenths=$((tenths - 1))
  done
}

end_left_processes() {
  none_left_within 50 && return 0
  pids=$(marked)
  [ -n "$pids" ] || return 0
  echo "in-own-folders: the test left these processes running; ending them:" >&2
  # shellcheck disable=SC2086
  ps -o pid=,ppid=,args= -p "$(echo $pids | tr ' ' ',')" >&2
  # shellcheck disable=SC2086
  kill -TERM $pids 2>/dev/null
  none_left_within 50 && return 1
  # shellcheck disable=SC2086
  kill -KILL $(marked) 2>/dev/null
  none_left_within 50
  return 1
}

finish() {
  end_left_processes || { [ "$status" -ne 0 ] || status=1; }
  # A folder a test made read-only goes too.
  chmod -R u+rwX "$dir" 2>/dev/null
  rm -rf "$dir"
  exit "$status"
}

# In the foreground: a command started in the background of a script would start
# with SIGINT ignored, and the tests of the programs' quit signals would see it so.
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
  ORVEXA_TEST_TMP="$base" ORVEXA_TEST_FOLDERS="$dir" XDG_RUNTIME_DIR="$dir/run" HOME="$dir/home" TMPDIR="$dir/tmp" "$here/in-own-network.sh" "$@"
status=$?
finish
