#!/usr/bin/env bash
# The demo's dyeing chapter on its own, from a map with one spun rope in the boiler as the
# spinning leaves it: the red drop, the confirmation, the rope in the pot, the blowing. The store
# then holds the red rope at the tailor's and no rope or red dye at the boiler (the first visit's
# red guarantee made red exactly one dose).
source "$(dirname "$0")/launches.bash" "$@"
chapter=$(dirname "$0")/../../assets/demo/30-dyeing.script
set_pref RopeGenerated int 1
set_pref tutorialOrder int 3
{ cat "$chapter"; echo quit; } > "$work/chapter.script"
shots=$work/shots
"$woolroad" --headless --prefs "$db" --scene Map --script "$work/chapter.script" --screenshots "$shots" \
    > "$work/chapter.out" 2>&1
check "the chapter plays to its end" test $? -eq 0
for key in ColoredRopeGenerated:1 ColoredRedRopeGenerated:1 RopeGenerated:0 CollectedRedColor:0 tutorialOrder:4 \
           BoilerColorController:1; do
    check "$key" test "$(pref "${key%%:*}")" = "${key#*:}"
done
check "a picture of the dye house, retaken at each step" test "$(grep -c "screenshot .*-Sound\.png" "$work/chapter.out")" -eq 4

[ $failures -eq 0 ] || cat "$work/chapter.out"
finish "the dyeing chapter"
