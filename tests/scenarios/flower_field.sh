#!/usr/bin/env bash
# The flower field on the real map, through taps: a fresh farm in bloom whose every harvest is
# one dye unit of its colour; rests that carry over a visit to the main menu, a finished rest, a
# saved growth, the longer first growth of a game, and the tutorial replay, which keeps nothing.
source "$(dirname "$0")/launches.bash" "$@"
plots="Plot1 Plot2 Plot3 Plot4 Plot5 Plot6 Plot7 Plot8"
# The farm scrolled to its left end, and to its right end, to reach the plots on either side.
left='set field InnerPanel RectTransform.anchoredPosition [2345,0]'
right='set field InnerPanel RectTransform.anchoredPosition [390,0]'

# A fresh game: every plot ripe at once; each tap sends one unit of its dye to the boiler.
{
    echo "frames 2"
    for p in $plots; do echo "expect field $p/0 VegController.grab true"; done
    echo "$left"; echo "frames 1"
    for p in Plot1 Plot5 Plot6; do echo "tap $p/Touch"; done
    echo "$right"; echo "frames 1"
    for p in Plot2 Plot3 Plot4 Plot7 Plot8; do echo "tap $p/Touch"; done
    for p in $plots; do echo "expect field $p/0 VegController.grab false"; done
    echo "expect field BoilerController BoilerAreaController.generatedRope 0"
    echo "wait 1.6"
    for p in $plots; do echo "expect field $p/0 VegController.watering true"; done
    echo "quit"
} > "$work/fresh.script"
launch fresh 0 --scene Map
expected_dye() {  # red and yellow are handed out afresh (100 and 120) whenever the hub is built
    local color=$1 start=$2 n=0
    for p in $plots; do [ "$(pref ${p}_selectedColor)" = "$color" ] && n=$((n + 1)); done
    echo $((start + n))
}
for dye in red:Red:100 yellow:Yellow:120 blue:Blue:0 green:Green:0 orange:Orange:0 purple:Purple:0; do
    IFS=: read -r color key start <<< "$dye"
    check "$color dye: one unit per $color plot" test "$(pref Collected${key}Color)" = "$(expected_dye "$color" "$start")"
done
for p in $plots; do
    check "$p is saved resting" test "$(pref ${p}_watering)$(pref ${p}_grab)" = "10"
done

# A game past its first pass: Plot1 is harvested, the map left 20 s into its rest and found again
# from the main menu; Plot2's rest ended before the map was left; Plot3 was due to bloom in 2.5 s.
rm -f "$db"*
set_pref tutorialOrder int 6
for key in Plot1_grab:int:1 Plot1_selectedColor:string:blue Plot2_watering:int:1 Plot2_wateringTime:float:-1 \
           Plot3_startTime:float:2.5 Plot3_selectedColor:string:green FirstKey:int:1; do
    IFS=: read -r name type value <<< "$key"
    set_pref "$name" "$type" "$value"
done
cat > "$work/rest.script" <<SCRIPT
frames 1
expect field Plot2/0 VegController.watering true
expect field Plot2/0 VegController.wateringTime -1
expect field Plot2 Image.fillAmount 1
expect active Plot2/Can true
expect field Plot3/0 VegController.startTime 2.52
wait 2.4
expect field Plot3/0 VegController.startTime 2.52
wait 0.2
expect field Plot3/0 VegController.startTime -1
expect field Plot3/0 Animator.enabled true
wait 3.3
expect field Plot3/0 VegController.grab false
wait 0.3
expect field Plot3/0 VegController.grab true
$left
frames 1
tap Plot1/Touch
expect field BoilerController BoilerAreaController.collectedBlue 1
wait 1.5
expect field Plot1/0 VegController.watering true
wait 18
tap MenuButton
wait 2.1
expect scene Main
tap PlayButton
wait 2.1
expect scene Map
expect field Plot1 Image.fillAmount 0.333
expect field Plot1/0 VegController.watering true
expect active Plot1/Can true
wait 39.4
expect field Plot1/0 VegController.wateringCounter 0.46
wait 0.6
expect field Plot1/0 VegController.wateringTime -1
expect field Plot1 Image.fillAmount 1
$left
frames 1
tap Plot1/Touch
expect field Plot1/0 VegController.watering false
expect active Plot1/Can false
quit
SCRIPT
launch rest 0 --scene Map
check "the blue harvest is saved" test "$(pref CollectedBlueColor)" = 1

# "FirstKey" 0: only the first plot to grow waits 1 to 3 s, the others bloom within a second and
# keep their colours. The pause saves every plot a little past that second.
rm -f "$db"*
set_pref tutorialOrder int 6
for p in $plots; do set_pref ${p}_selectedColor string purple; done
printf 'wait 1.04\npause\nkill\n' > "$work/first.script"
launch first 137 --scene Map --seed 11
check "FirstKey is taken" test "$(pref FirstKey)" = 1
check "the first plot still grows" awk -v t="$(pref Plot1_startTime)" 'BEGIN { exit !(t > 0) }'
for p in Plot2 Plot3 Plot4 Plot5 Plot6 Plot7 Plot8; do
    check "$p has bloomed" test "$(pref ${p}_startTime)" = -1
    check "$p keeps its colour" test "$(pref ${p}_selectedColor)" = purple
done

# The tutorial replay: all ripe, harvests add no dye, and no plot key is written.
rm -f "$db"*
set_pref inTutorial int 1
{
    echo "frames 2"
    echo "$left"; echo "frames 1"
    for p in Plot1 Plot5 Plot6; do echo "expect field $p/0 VegController.grab true"; echo "tap $p/Touch"; done
    echo "wait 1.6"
    echo "expect field Plot1/0 VegController.watering true"
    for c in Blue Green Orange Yellow Purple; do echo "expect field BoilerController BoilerAreaController.collected$c 0"; done
    echo "expect field BoilerController BoilerAreaController.collectedRed 10"
    echo "quit"
} > "$work/replay.script"
launch replay 0 --scene MapTutorial
check "the replay saves no plot" test "$("$woolroad" prefs list --prefs "$db" | grep -c -E '^(Plot|FirstKey)')" = 0

finish "flower field"
