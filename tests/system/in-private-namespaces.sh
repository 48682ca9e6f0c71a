#!/bin/sh
# Runs a test in process, mount and IPC namespaces of its own when root: the
# programs it starts, their shared memory in /dev/shm, their network namespaces
# and every process they leave behind end with it, apart from every other run on
# the machine. Without root the test runs as it is and skips what needs root.
if [ "$(id -u)" -ne 0 ] || [ -n "$ORVEXA_PRIVATE_NAMESPACES" ]; then
  exec "$@"
fi
exec unshare --pid --mount --ipc --fork --kill-child --mount-proc --propagation private \
  sh -c 'mount -t tmpfs -o mode=1777 orvexa-shm /dev/shm && ORVEXA_PRIVATE_NAMESPACES=1 exec "$@"' sh "$@"
