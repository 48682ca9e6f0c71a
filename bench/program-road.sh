#!/bin/sh
# Measures the frame road of the built programs as a user runs them: the player on a
# saved project (AutoPlay, working mode 0) under an X server of its own, the
# configurator it starts sending on a veth pair, a capture at the far end (the far
# end's receive in a kernel thread of its own, as a real adapter's, not in the
# sender's send() as a veth's by default). For each
# run it prints each process's processor time per frame, all of it and in user
# space and in the kernel apart (the configurator's per picture begun on the wire,
# whole at the capture or not; and in copies of a frame), its page faults per frame,
# its resident memory, the frames per second in the frame block, the pictures per
# second on the wire and the time from a frame in the block to the first row of its
# picture (median, p99). Then, with the programs
# ended, the floors each is held to, measured in the same run, and its figure as
# ratios of them. The configurator within 1.25 times the bare-send floor: the
# cheapest of bare senders of the same pictures' prebuilt frames (a transmit ring
# with a virtio-net header filled with them, sendmmsg in batches), on the same veth
# pair, read by the same capture, at the pace it sent, each sampled as its sending
# thread is (the transport's own ring and one send() per frame shown beside); the
# floor's own user space printed in cold copies of a frame per picture, within 1.
# The configurator's sending thread is read apart: its run time exactly from
# /proc/<pid>/task/<tid>/schedstat, its split into user space and the kernel by perf
# samples of that thread's own run time every 2.5 ms: this kernel splits time by a
# sample at each 4 ms tick, which a thread woken every 40 ms can meet at the same
# point of its work picture after picture (that split is shown beside). Its user
# space within the floor's own and one packing pass of a cold frame.
# The player's mix at 1920x1080 within 3 cold copies of a frame per frame
# published, at other sizes shown in cold copies; the video within libvlc
# alone decoding the same clip plus 2 cold copies, libvlc measured for as long
# as the player, half before the programs start and half after; both per frame of
# the clip, counted by the index each frame carries; the X server's time per frame
# shown beside, in cold copies. Idle (the player
# stopped on the mix, the configurator sending the desktop's print area), each
# process's processor time per second, the configurator's within 1.25 times the
# bare-send floor of the pictures it sent, the bare senders taking turns a second
# each in a process and a session of their own, as the configurator's, on a veth
# pair beside; and what the configurator's
# sending thread, whose work that send is, spent of it, beside what the rest of
# the program spent.
#
# Without --program and --size it runs each program (mix, video, idle) at
# 1920x1080 and at 512x512, and ends with the ratios of every case.
#
#   bench/program-road.sh [--runs N] [--build DIR] [--programs DIR] [--size WxH] [--program mix|video|idle] [--seconds N] [--settle N]
#
# --build names the build whose driver measures; --programs the programs it runs:
# another build folder (or its "player" folder), to compare two builds with one
# driver; by default the driver's own build's.
#
# mix: a full-screen picture, a scrolling single-line text and a clock; video: a
# full-screen video of 25 frames a second (made by ffmpeg); idle: the mix's project,
# not played. Needs root (veth pairs,
# namespaces of its own) and the build's bench_program_road.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build
runs=1
programs=
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --programs) programs=$2; shift 2 ;;
    *) break ;;
  esac
done
driver=$build/bench/bench_program_road
if [ ! -x "$driver" ]; then
  echo "no $driver: build the bench_program_road target first" >&2
  exit 2
fi
if [ -n "$programs" ]; then
  if [ ! -x "$programs/Orvexa" ] && [ -x "$programs/player/Orvexa" ]; then
    programs=$programs/player
  fi
  if [ ! -x "$programs/Orvexa" ]; then
    echo "no $programs/Orvexa: give a build folder or its \"player\" folder" >&2
    exit 2
  fi
  ORVEXA_BENCH_PROGRAM_DIR=$(cd "$programs" && pwd)
  export ORVEXA_BENCH_PROGRAM_DIR
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "needs root for its veth pair and namespaces" >&2
  exit 2
fi
cases="-"
case " $* " in
  *" --program "*|*" --size "*) ;;
  *) cases="1920x1080:mix 1920x1080:video 1920x1080:idle 512x512:mix 512x512:video 512x512:idle" ;;
esac
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run=1
while [ "$run" -le "$runs" ]; do
  for case in $cases; do
    if [ "$case" = - ]; then
      echo "== run $run of $runs ($(uptime | sed 's/.*load/load/'))" | tee -a "$log"
      "$here/../tests/system/in-private-namespaces.sh" "$driver" "$@" | tee -a "$log" || true
      continue
    fi
    size=${case%%:*}
    program=${case#*:}
    echo "== run $run of $runs, $program at $size ($(uptime | sed 's/.*load/load/'))" | tee -a "$log"
    "$here/../tests/system/in-private-namespaces.sh" "$driver" "$@" --size "$size" --program "$program" \
      | tee -a "$log" || true
  done
  run=$((run + 1))
done
if [ "$cases" != - ]; then
  echo "== the ratios against the floors"
  grep -E "^== run|held to" "$log"
fi
