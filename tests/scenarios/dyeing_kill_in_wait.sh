#!/usr/bin/env bash
# The process dies in the two seconds between the yellow rope coming out of the pot and the map:
# after a relaunch the rope is neither lost nor counted twice, whether a pause came first or the
# game was killed outright. The finished dyeing is saved at once as the map will count it: no
# rope at the boiler, one yellow rope at the tailor's.
source "$(dirname "$0")/launches.bash" "$@"

dye_yellow='wait 2.5
tap PlayButton
wait 2.5
tap BoilerTimer
wait 2.5
expect scene Sound
drag Color5 to Kazan/Water 0.6
tap Confirm
frames 2
drag Ip to Kazan/Water 0.8
mic 0.6 2.2
wait 1
expect field Ip DragItem.finishFlag true
expect scene Sound'
for ending in paused killed; do
    rm -f "$db"*
    set_ints RopeGenerated:1
    end_wait $ending "$dye_yellow"
    check "$ending: no rope left at the boiler" test "$(pref RopeGenerated)" = 0
    check "$ending: one dyed rope" test "$(pref ColoredRopeGenerated)" = 1
    check "$ending: and it is yellow" test "$(pref ColoredYellowRopeGenerated):$(pref ColoredRedRopeGenerated)" = 1:0
    check "$ending: the dose of yellow is spent" test "$(pref CollectedYellowColor)" = 110
    relaunch 'expect text BoilerTimer/1 "0"' 'expect text TailorTimer/1 "1"' \
        'expect field TailorController TailorAreaController.generatedYellowRope 1'
    check "$ending: after a relaunch the same, saved again" \
        test "$(pref RopeGenerated):$(pref ColoredRopeGenerated):$(pref ColoredYellowRopeGenerated)" = 0:1:1
done
finish "kill in the dyeing's wait"
