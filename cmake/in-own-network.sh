#!/bin/sh
# Runs a test in a network namespace of its own, made for it and gone with it (and
# a mount namespace, for its X servers' files: see below):
# loopback up and nothing else, so the test reaches no adapter of the machine and
# no address outside it. What else it needs it makes itself: veth pairs, their
# addresses, the routes that put a box "elsewhere" into a namespace of its own.
# A test there may still make namespaces and veth pairs of its own, as before.
#
# As root the namespace is a new one of the machine's user. Otherwise a user
# namespace maps the user to root long enough to bring loopback up, and a second
# one inside it maps them back, so the test runs as the user, without rights over
# the network. Where neither can be made (a kernel without user namespaces for
# users), a test that reaches beyond loopback (ORVEXA_TEST_REACHES_NETWORK set:
# orvexa_add_test's NETWORK) skips and says why (77); the others run where they are.
#
# ORVEXA_OWN_NETWORK is set in there, for the test and everything it starts.
set -u
case "${1:-}" in
  --inside)
    # In the new namespace, still with the rights to bring loopback up.
    shift
    ip link set lo up || { echo "in-own-network: loopback does not come up" >&2; exit 1; }
    # An X server finds a free display by its socket in its own network namespace:
    # the first X server of every test takes the first display. Its socket and the
    # keymaps it compiles, named after the display, go to folders of the test's
    # own, so that the servers of two tests never meet in the other's files.
    for folder in /tmp/.X11-unix /var/lib/xkb; do
      mkdir -p -m 1777 "$folder" 2>/dev/null
      [ ! -d "$folder" ] || mount -t tmpfs -o mode=1777 orvexa-x11 "$folder" ||
        { echo "in-own-network: $folder cannot be made the test's own" >&2; exit 1; }
    done
    export ORVEXA_OWN_NETWORK=1
    if [ "$1" = --as-user ]; then
      uid=$2 gid=$3
      shift 3
      exec unshare --map-user="$uid" --map-group="$gid" "$@"
    fi
    exec "$@"
    ;;
esac

# Whether this process may make namespaces (CAP_SYS_ADMIN): read without a process
# of its own, as every test starts through here.
may_make_namespaces() {
  while read -r key value; do
    [ "$key" = CapEff: ] && [ $((0x$value >> 21 & 1)) -eq 1 ] && return 0
  done </proc/self/status
  return 1
}

if may_make_namespaces; then
  exec unshare --net --mount --propagation private "$0" --inside "$@"
fi
if unshare --map-root-user --net --mount true 2>/dev/null; then
  exec unshare --map-root-user --net --mount "$0" --inside --as-user "$(id -u)" "$(id -g)" "$@"
fi
if [ -n "${ORVEXA_TEST_REACHES_NETWORK:-}" ]; then
  echo "in-own-network: skipped: the test reaches beyond loopback, and neither a network namespace nor a user" \
    "namespace can be made here"
  exit 77
fi
exec "$@"
