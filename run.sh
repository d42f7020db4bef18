#!/usr/bin/env bash
# Installs what is missing, builds, and plays. Extra arguments go to the game.
# With no display and no arguments it plays the built-in demo headless and saves screenshots.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [[ $# -eq 0 && -z "${SDL_VIDEODRIVER:-}" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display found; playing the demo headless, screenshots in build/screenshots"
  # The demo plays a first visit: on a store of its own, fresh each time, never the player's save.
  rm -rf build/demo-prefs.db* build/screenshots
  exec build/woolroad --headless --demo --screenshots build/screenshots --prefs build/demo-prefs.db
fi
exec build/woolroad "$@"
