#!/bin/sh
# Runs a test in process, mount, IPC and network namespaces of its own when root:
# the programs it starts, their shared memory in /dev/shm, their network
# namespaces (named in a /run/netns of its own) and interfaces, and every process
# they leave behind end with it, apart from every other run on the machine. In
# there every run has the same pid, so names made from it no longer differ between
# runs. The X servers' sockets get a folder of their own too: an X server finds a
# free display by its socket in its own network namespace, so two in different
# namespaces both take the first display, and the later one replaces the earlier
# one's socket file, which the programs in another network namespace go through.
# For the same reason the keymaps the X servers compile go to a /var/lib/xkb of
# its own: each names its file after its display, and one rewrites or removes the
# file while another still reads it ("Failed to compile keymap").
#
# The test's network namespace holds two decoy adapters, as a user's machine holds
# an office network and the LED hardware: veth pairs with a link, decoy0 and decoy1,
# whose far ends (far0, far1) sit in a namespace of their own, orvexa-decoys, and
# count what arrives. No test chooses them: a test sends on veth pairs it makes in
# namespaces of its own. So a frame at a far end is one a program sent on an
# adapter nobody chose, and the test fails for it, whatever its own verdict. The
# decoys have no address and no IPv6, so the kernel sends nothing there itself.
#
# Without root the test skips what needs root. It runs in a network namespace of its
# own (in a user namespace that maps the user to itself) where the kernel lets a user
# make one: a program given the packet-capture right (setcap) reaches no adapter
# there either. ctest's launcher (in-own-network.sh) has put it in one already.
# Elsewhere it runs as it is.
if [ -n "${ORVEXA_PRIVATE_NAMESPACES:-}" ]; then
  exec "$@"
fi
if [ "$(id -u)" -ne 0 ]; then
  if [ -z "${ORVEXA_OWN_NETWORK:-}" ] && unshare --map-current-user --net true 2>/dev/null; then
    exec unshare --map-current-user --net "$@"
  fi
  exec "$@"
fi
if [ "$1" != --with-decoys ]; then
  mkdir -p /run/netns
  exec unshare --mount --net --propagation private "$0" --with-decoys "$@"
fi
shift

decoys=/run/netns/orvexa-decoys

# The far ends are made in their namespace and their peers handed to this one; IPv6
# is off on every end before its link comes up, so the kernel sends no neighbour
# discovery of its own.
place_decoys() {
  : > "$decoys" &&
    unshare --net="$decoys" sh -c 'echo 1 > /proc/sys/net/ipv6/conf/default/disable_ipv6 2>/dev/null
      ip -batch - <<EOF
link add far0 up type veth peer name decoy0 netns $1
link add far1 up type veth peer name decoy1 netns $1
EOF' sh $$ || return 1
  for n in 0 1; do
    { echo 1 > "/proc/sys/net/ipv6/conf/decoy$n/disable_ipv6"; } 2>/dev/null
  done
  printf 'link set decoy0 up\nlink set decoy1 up\n' | ip -batch - || return 1
  # A program that starts at once finds them with their link. The kernel tells the
  # link in its own time: up to the hang deadline (2 minutes, scaled as the tests'),
  # though it takes a second at most.
  tenths=$((1200 * ${ORVEXA_TEST_TIME_SCALE:-1}))
  until [ "$(ip -o link show up | grep -c '^[0-9]*: decoy[01]@.* state UP ')" -eq 2 ]; do
    [ "$tenths" -gt 0 ] || return 1
    sleep 0.1
    tenths=$((tenths - 1))
  done
}

# "far0 <frames> far1 <frames>": what each far end received; empty when unreadable.
frames_at_far_ends() {
  nsenter --net="$decoys" cat /proc/net/dev | while IFS=: read -r name counters; do
    # shellcheck disable=SC2086
    case "$name" in *far[01]) set -- $counters && printf '%s %s ' "${name##* }" "$2" ;; esac
  done
}

mount -t tmpfs -o mode=0755 orvexa-netns /run/netns || exit 1
place_decoys || { echo "in-private-namespaces: the decoy adapters could not be made" >&2; exit 1; }

unshare --pid --ipc --fork --kill-child --mount-proc --propagation private \
  sh -c 'mount -t tmpfs -o mode=1777 orvexa-shm /dev/shm &&
    mkdir -p -m 1777 /tmp/.X11-unix && mount -t tmpfs -o mode=1777 orvexa-x11 /tmp/.X11-unix &&
    mkdir -p /var/lib/xkb && mount -t tmpfs -o mode=0755 orvexa-xkb /var/lib/xkb &&
    ORVEXA_PRIVATE_NAMESPACES=1 exec "$@"' sh "$@"
status=$?

counts=$(frames_at_far_ends)
case "$counts" in
  "far0 0 far1 0 ") ;;
  "") echo "in-private-namespaces: the decoy adapters' counts could not be read" >&2 ;;
  *) echo "in-private-namespaces: frames reached the decoy adapters, which no test chose ($counts)" >&2 ;;
esac
[ "$counts" = "far0 0 far1 0 " ] || [ "$status" -ne 0 ] || status=1
exit "$status"
