#!/usr/bin/env bash
# The store's demo chapter on its own: a store holding the one red cloth of the first pass, from
# the map into the store, the cloth sold, the final panel, back on the map.
source "$(dirname "$0")/launches.bash" "$@"
chapter=$(dirname "$0")/../../assets/demo/50-store.script
set_pref RedCloth int 1
set_pref tutorialOrder int 5
{ cat "$chapter"; echo quit; } > "$work/chapter.script"
( "$woolroad" --headless --prefs "$db" --scene Map --script "$work/chapter.script" > "$work/chapter.out" 2>&1 )
check "the chapter plays to its end" test $? -eq 0
for key in TotalCoin:3 RedCloth:0 tutorialOrder:6; do
    check "$key" test "$(pref "${key%%:*}")" = "${key#*:}"
done
[ $failures -eq 0 ] || cat "$work/chapter.out"
finish "store demo chapter"
