#!/usr/bin/env bash
# The process dies in the two seconds between the end of the sewing and the map, with a pause
# first and without: the finish has saved the yellow rope as sewn, so after a relaunch the map
# shows one rope fewer and one yellow cloth, neither lost nor counted twice. (The guided first
# pass is over, so no tutorial cloth joins in.)
source "$(dirname "$0")/launches.bash" "$@"

# A cloth sewn nearly to its full length: tying the thread on and one stroke of the needle
# finish it.
sew='wait 2.5
tap TailorTimer
wait 2.5
expect scene Tailor
tap Canvas/Panel/Colors/Yellow
drag ThreadRest/ThreadEnd to "Canvas/Slider/Handle Slide Area/Handle" 1.2
wait 0.5
set field "Main Camera" Tailor.startValue 630
set field "Main Camera" Tailor.lerpValue 630
frames 1
path -4.4 0.6  -2 0.6  0.3
expect field "Main Camera" Tailor.finalFlag true
wait 1'

for ending in paused killed; do
    rm -f "$db"*
    set_ints ColoredRopeGenerated:3 ColoredBlueRopeGenerated:1 ColoredYellowRopeGenerated:2 YellowCloth:4 tutorialOrder:6
    end_wait $ending "$sew" --scene Map
    check "$ending: the rope is saved as sewn" test "$(pref ColoredRopeGenerated):$(pref ColoredYellowRopeGenerated)" = 2:1
    check "$ending: the blue rope stays" test "$(pref ColoredBlueRopeGenerated)" = 1
    check "$ending: the cloth is saved, in yellow" test "$(pref YellowCloth):$(pref BlueCloth)" = 5:0
    check "$ending: the finished first pass stays finished" test "$(pref tutorialOrder)" = 6
    relaunch 'expect text TailorTimer/1 "2"' 'expect text StoreTimer/1 "5"'
    check "$ending: after a relaunch the same, saved again" \
        test "$(pref ColoredRopeGenerated):$(pref ColoredYellowRopeGenerated):$(pref YellowCloth)" = 2:1:5
done
finish "kill in the sewing's wait"
