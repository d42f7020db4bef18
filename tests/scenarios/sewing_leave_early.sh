#!/usr/bin/env bash
# Leaving the tailor's room by its back button after a few stitches: the tailor shop is only
# re-bound (backFlag), every rope stays and no cloth is sewn.
source "$(dirname "$0")/launches.bash" "$@"
set_ints ColoredRopeGenerated:3 ColoredBlueRopeGenerated:1 ColoredYellowRopeGenerated:2 tutorialOrder:4
cat > "$work/leave.script" <<'SCRIPT'
wait 0.5
expect text TailorTimer/1 "3"
tap TailorTimer
wait 2.5
expect scene Tailor
expect field "Main Camera" Tailor.selectedRope "Blue"
tap Canvas/Panel/Colors/Yellow
# A needle set from outside its track stays on it.
set field "Canvas/Slider" Slider.value 1.7
expect field "Canvas/Slider" Slider.value 1
set field "Canvas/Slider" Slider.value -3
expect field "Canvas/Slider" Slider.value 0
drag ThreadRest/ThreadEnd to "Canvas/Slider/Handle Slide Area/Handle" 1.2
wait 0.5
path -4.4 0.6  4.7 0.6  1.5
wait 0.5
expect field "Main Camera" Tailor.finalFlag false
tap BackButton
frames 2
expect field TailorController TailorAreaController.backFlag true
expect field TailorController TailorAreaController.returnFlag false
wait 2.2
expect scene Map
expect field TailorController TailorAreaController.backFlag false
expect field TailorController TailorAreaController.selectedRope "Red"
expect text TailorTimer/1 "3"
expect text StoreTimer/1 "0"
quit
SCRIPT
launch leave 0 --scene Map
for key in ColoredRopeGenerated:3 ColoredBlueRopeGenerated:1 ColoredYellowRopeGenerated:2 YellowCloth:0 BlueCloth:0 \
           tutorialOrder:4; do
    check "$key" test "$(pref "${key%%:*}")" = "${key#*:}"
done
finish "leaving the tailor's room early"
