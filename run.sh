#!/usr/bin/env bash
# Installs what is missing, builds, and plays. Extra arguments go to the game.
# With no display and no arguments it plays headless for a few seconds and saves screenshots.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [[ $# -eq 0 && -z "${SDL_VIDEODRIVER:-}" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display found; playing headless for 6 seconds, screenshots in build/screenshots"
  exec build/woolroad --headless --seconds 6 --screenshots build/screenshots --scene Sample
fi
exec build/woolroad "$@"
