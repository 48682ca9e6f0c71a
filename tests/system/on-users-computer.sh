#!/bin/sh
# Runs a command on a network built like a user's computer and counts what reached
# that network: an "office" adapter with an address and a default route through
# the office's gateway, and an adapter cabled to the LED hardware, with a link and
# no address; IPv6 off, as on many such machines. The far end of each sits in a
# namespace of its own, answers nothing and counts every frame that arrives, ARP
# and the kernel's own included. One frame sent on each adapter first proves the
# counts. Passes when the command passes and nothing more reached either far end.
#
# Usage: on-users-computer.sh <command>...
#        on-users-computer.sh --each <launcher> <test>...   (each test through the
#                                                           launcher, in turn)
# Prints "far ends: office N led N" at the end, the frames each got from the command.
# Needs root, the ip tool and socat (skipped, 77, without).
set -u
if [ "${1:-}" != --inside ]; then
  [ "$(id -u)" -eq 0 ] || { echo "needs root for the namespaces: skipped"; exit 77; }
  command -v socat >/dev/null || { echo "socat is missing: skipped"; exit 77; }
  command -v ip >/dev/null || { echo "the ip tool is missing: skipped"; exit 77; }
  # The computer: a network and a /run/netns of its own, gone with the command.
  exec unshare --mount --net --propagation private "$0" --inside "$@"
fi
shift

far=/run/netns/orvexa-far-ends
mkdir -p /run/netns && mount -t tmpfs -o mode=0755 orvexa-computer /run/netns || exit 1

# IPv6 off on every end before its link comes up, so no neighbour discovery leaves.
echo 1 > /proc/sys/net/ipv6/conf/all/disable_ipv6 2>/dev/null
echo 1 > /proc/sys/net/ipv6/conf/default/disable_ipv6 2>/dev/null
: > "$far" &&
  unshare --net="$far" sh -c 'echo 1 > /proc/sys/net/ipv6/conf/default/disable_ipv6 2>/dev/null
    ip -batch - <<EOF
link add office-far up type veth peer name office0 netns $1
link add led-far up type veth peer name led0 netns $1
EOF' sh $$ || { echo "the computer's adapters could not be made"; exit 1; }
ip -batch - <<EOF || { echo "the computer's adapters could not be set up"; exit 1; }
link set lo up
addr add 192.168.1.10/24 brd + dev office0
link set office0 up
link set led0 up
route add default via 192.168.1.1 dev office0
EOF

# Waits for both links, up to the hang deadline (2 minutes, scaled as the tests').
tenths=$((1200 * ${ORVEXA_TEST_TIME_SCALE:-1}))
until [ "$(ip -o link show up | grep -cE '^[0-9]+: (office0|led0)@.* state UP ')" -eq 2 ]; do
  [ "$tenths" -gt 0 ] || { echo "the computer's adapters have no link"; exit 1; }
  sleep 0.1
  tenths=$((tenths - 1))
done

# "office N led N": the frames each far end received.
far_counts() {
  nsenter --net="$far" awk '{ sub(/^ +/, ""); split($0, field, /[: ]+/); frames[field[1]] = field[3] }
    END { print "office " frames["office-far"] " led " frames["led-far"] }' /proc/net/dev
}

# A broadcast on the office network and a frame on the LED adapter, as its hardware takes.
echo probe | socat -u - UDP4-DATAGRAM:192.168.1.255:9,broadcast,so-bindtodevice=office0 &&
  printf '\321\000\001\000\000\000\002\000\000\000\000\001\125\125%050d' 0 | socat -u - INTERFACE:led0 ||
  { echo "the probe frames could not be sent"; exit 1; }
tenths=$((1200 * ${ORVEXA_TEST_TIME_SCALE:-1}))
until [ "$(far_counts)" = "office 1 led 1" ]; do
  [ "$tenths" -gt 0 ] || { echo "the far ends do not count the probe frames: $(far_counts)"; exit 1; }
  sleep 0.1
  tenths=$((tenths - 1))
done

status=0
if [ "$1" = --each ]; then
  launcher=$2
  shift 2
  for test in "$@"; do
    echo "== $(basename "$test")"
    "$launcher" "$test" || { echo "FAILED: $(basename "$test") did not pass"; status=1; }
  done
else
  "$@" || status=$?
fi

counts=$(far_counts)
# shellcheck disable=SC2086
set -- $counts
echo "far ends: office $(($2 - 1)) led $(($4 - 1))"
if [ "$counts" != "office 1 led 1" ]; then
  echo "FAILED: frames reached the computer's network"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
