#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the player.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
orvexa_build "$root/build"

player="$root/build/player/Orvexa"
if [ -x "$player" ]; then
  exec "$player" "$@"
fi
echo "Built everything under $root/build, but $player is missing." >&2
exit 1
