#!/bin/sh
# The player's memory over a long run: a 10 s 1920x1080 video that loops for an
# hour (by default) in the built player, as bench/program-road.sh runs it, with a
# sample every minute of its resident and anonymous memory and its processor time
# per frame. Not part of CI: it takes as long as it measures.
#
#   bench/player-memory.sh [--minutes N] [--arenas N] [--build DIR] [--programs DIR] [--runs N]
#
# --arenas N runs the player with MALLOC_ARENA_MAX=N instead of its own limit of
# two arenas: 64 is glibc's own limit on a machine of 8 cores, to see the player
# as it was without one. The other options are program-road.sh's.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
minutes=60
through=
while [ $# -gt 0 ]; do
  case $1 in
    --minutes) minutes=$2; shift 2 ;;
    --arenas) MALLOC_ARENA_MAX=$2; export MALLOC_ARENA_MAX; shift 2 ;;
    --build|--programs|--runs) through="$through $1 $2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
# shellcheck disable=SC2086 # the options passed through are words without blanks
exec "$here/program-road.sh" $through --program video --size 1920x1080 --clip 10 --settle 5 \
  --seconds $((minutes * 60)) --sample 60
