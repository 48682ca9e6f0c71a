#!/bin/sh
# The decoy adapters of in-private-namespaces.sh as a test meets them: two with a
# link; a test that sends nothing passes; one that sends a single frame on a decoy
# fails for it, though it passed itself, and the launcher says where the frame went.
# Usage: decoy-adapters-test.sh <in-private-namespaces.sh>. Needs root and socat
# (skipped, 77, without).
set -u
launcher=$1
[ "$(id -u)" -eq 0 ] || { echo "needs root for the namespaces: skipped"; exit 77; }
command -v socat >/dev/null || { echo "socat is missing: skipped"; exit 77; }

"$launcher" sh -c '[ "$(ip -o link show up | grep -c "^[0-9]*: decoy[01]@.* state UP ")" -eq 2 ]' || {
  echo "FAILED: a test that sends nothing, beside two decoys with a link, did not pass"
  exit 1
}
# A row frame's group-bit destination, as the configurator sends.
said=$("$launcher" sh -c 'printf "\321\000\001\000\000\000\002\000\000\000\000\001\125\125%050d" 0 |
  socat -u - INTERFACE:decoy0' 2>&1) && {
  echo "FAILED: a test that sent a frame on a decoy passed"
  exit 1
}
case "$said" in
  *"frames reached the decoy adapters, which no test chose (far0 1 far1 0 )"*) ;;
  *) echo "FAILED: the launcher did not say where the frame went: $said"; exit 1 ;;
esac
echo "a quiet test passes; one frame on a decoy fails the test that sent it"
