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
# Without root the test runs as it is and skips what needs root.
if [ "$(id -u)" -ne 0 ] || [ -n "$ORVEXA_PRIVATE_NAMESPACES" ]; then
  exec "$@"
fi
mkdir -p /run/netns
exec unshare --pid --mount --ipc --net --fork --kill-child --mount-proc --propagation private \
  sh -c 'mount -t tmpfs -o mode=1777 orvexa-shm /dev/shm && mount -t tmpfs -o mode=0755 orvexa-netns /run/netns &&
    mkdir -p -m 1777 /tmp/.X11-unix && mount -t tmpfs -o mode=1777 orvexa-x11 /tmp/.X11-unix &&
    mkdir -p /var/lib/xkb && mount -t tmpfs -o mode=0755 orvexa-xkb /var/lib/xkb &&
    ORVEXA_PRIVATE_NAMESPACES=1 exec "$@"' sh "$@"
