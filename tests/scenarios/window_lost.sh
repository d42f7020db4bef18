#!/usr/bin/env bash
# A real window on a virtual X display, driven from outside as a desktop would: resized, then
# destroyed under the game. The game saves on its way out (the pause of the orderly quit), ends
# with status 0, and opens at the size it was left at next time.
source "$(dirname "$0")/launches.bash" "$@"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")
unset SDL_VIDEODRIVER

window_of() {  # the game's window, once it is mapped
    xdotool search --sync --onlyvisible --pid "$1" --name "Wool Road" 2>/dev/null | head -1
}
size_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ { print $2 }'; }

# The window shows before the scene is built, and a slow (sanitized) build is still loading it
# for seconds, hearing no window events: the resize waits for the scene's log line.
"$woolroad" --prefs "$db" --scene Map > "$work/first.out" 2>&1 &
game=$!
window=$(timeout 20 bash -c "$(declare -f window_of); window_of $game")
check "the window opened" test -n "$window"
check "at the default size for a 1920 x 1080 screen" test "$(size_of "$window")" = 1366x768
for _ in $(seq 600); do grep -q 'scene loaded: Map' "$work/first.out" && break; sleep 0.1; done
xdotool windowsize --sync "$window" 800 600
# For the game to hear of it, on a busy machine too (a sanitized build draws its frames slowly).
sleep "$([ "${WOOLROAD_SANITIZED:-OFF}" = ON ] && echo 6 || echo 1.5)"
xdotool windowclose "$window"
timeout 20 bash -c "while kill -0 $game 2>/dev/null; do sleep 0.1; done"
wait $game
check "a lost window ends the game with status 0" test $? -eq 0
check "and says why" grep -q "window system refused" "$work/first.out"
check "the pause saved the game on the way out" test "$(pref YarnGenerated)" = 0
check "the stored keys are the game's own" test -z "$("$woolroad" prefs list --prefs "$db" | grep -i window)"
check "the window's size is kept beside the save" grep -q " 800 600$" "$work/prefs.window"

"$woolroad" --prefs "$db" --scene Map > "$work/second.out" 2>&1 &
game=$!
window=$(timeout 20 bash -c "$(declare -f window_of); window_of $game")
check "the next launch opens at that size" test "$(size_of "$window")" = 800x600
kill -TERM $game 2>/dev/null
wait $game 2>/dev/null

finish "window lost"
