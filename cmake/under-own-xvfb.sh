#!/bin/sh
# Runs a program under an X server of its own and ends the server with it; the
# program's exit status is the script's. The server picks its display itself
# (-displayfd) and takes it under its lock at once: a display found free first
# and taken later, as xvfb-run -a does, can go meanwhile to any other server
# starting on the machine, and then this one fails to start. XVFB_SCREEN sets the
# screen (1280x1024x24 by default). The server outlives each of its clients: a test
# binary connects anew for each of its cases.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/under-own-xvfb.XXXXXX") || exit 1
mkfifo "$dir/display" || { rmdir "$dir"; exit 1; }
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${XVFB_SCREEN:-1280x1024x24}" 3>"$dir/display" >/dev/null 2>"$dir/log" &
server=$!
# The number comes once the server accepts clients; a server that ends first
# closes the pipe and leaves it empty.
read -r number <"$dir/display" || number=""
if [ -z "$number" ]; then
  echo "under-own-xvfb: Xvfb gave no display:" >&2
  cat "$dir/log" >&2
  wait "$server"
  rm -rf "$dir"
  exit 1
fi
rm -f "$dir/display"
end_server() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap 'end_server; exit 143' TERM
trap 'end_server; exit 130' INT
DISPLAY=":$number" "$@"
status=$?
end_server
exit "$status"
