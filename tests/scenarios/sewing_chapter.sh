#!/usr/bin/env bash
# The demo's sewing chapter on a store that holds what the dyeing leaves behind (one red rope,
# the guided first pass at its sewing step): it sews one red cloth and goes back to the map.
source "$(dirname "$0")/launches.bash" "$@"
set_ints ColoredRopeGenerated:1 ColoredRedRopeGenerated:1 tutorialOrder:4
{ cat "$(dirname "$0")/../../assets/demo/40-sewing.script"; echo quit; } > "$work/chapter.script"
( "$woolroad" --headless --prefs "$db" --scene Map --script "$work/chapter.script" --screenshots "$work/shots" \
    > "$work/chapter.out" 2>&1 )
check "the chapter plays to its end" test $? -eq 0
for key in RedCloth:1 ColoredRopeGenerated:0 ColoredRedRopeGenerated:0 tutorialOrder:5; do
    check "$key" test "$(pref "${key%%:*}")" = "${key#*:}"
done
check "a picture of the tailor's room" bash -c "ls '$work'/shots/[0-9][0-9][0-9]-Tailor.png >/dev/null"

[ $failures -eq 0 ] || { cat "$work/chapter.out"; exit 1; }
finish "sewing chapter"
