#!/usr/bin/env bash
# The process dies in the two seconds between the end of the spinning and the map: after a
# relaunch the yarn and its rope are neither lost nor counted twice. The finish itself saves the
# yarn as spun, so a kill with or without a pause first finds one rope and no yarn.
source "$(dirname "$0")/launches.bash" "$@"

# A full bar: the next 200 degrees of the finger going round finish the spinning.
spin='wait 2.5
tap PlayButton
wait 2.5
tap YarnTimer
wait 2.5
expect scene Rope
set field "Main Camera" RopeCreator.barIndex 40
circle -4 0.2 1.8 1 0.7
expect field "Main Camera" RopeCreator.finishFlag true
wait 0.5'

for ending in paused killed; do
    rm -f "$db"*
    set_ints YarnGenerated:1 tutorialOrder:2
    end_wait $ending "$spin"
    check "$ending: the yarn is saved as spun" test "$(pref YarnGenerated)" = 0
    check "$ending: and its rope as made" test "$(pref RopeGenerated)" = 1
    check "$ending: the spinning step of the tutorial is kept" test "$(pref tutorialOrder)" = 3
    relaunch 'expect text YarnTimer/1 "0"' 'expect text BoilerTimer/1 "1"'
    check "$ending: after a relaunch the same, saved again" test "$(pref YarnGenerated):$(pref RopeGenerated)" = 0:1
done
finish "kill in the spinning's wait"
