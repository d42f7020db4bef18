#!/usr/bin/env bash
# The guided first pass on the real map, step by step: the field step on a fresh farm, a refused
# gate, the shed left early, the return from the workshop with its pan, a skip half-way, the
# scroll position restored once the pass is over, and steps the game never writes.
source "$(dirname "$0")/launches.bash" "$@"
plots="Plot1 Plot2 Plot3 Plot4 Plot5 Plot6 Plot7 Plot8"

# A fresh farm: the hand shows the field; one tap harvests every plot, and a second one nothing.
{
    echo "frames 2"
    echo "expect field TutorialPointer Tutorial.tutorialOrder 0"
    echo "expect field TutorialPointer Tutorial.moveOrder 1"
    echo "expect active HelpButton false"
    echo "expect field \"Main Camera\" PinchZoom.enabled false"
    echo "wait 0.8"
    echo "expect field TutorialPointer Tutorial.moveOrder 0"
    echo "tap TutorialPointer/Ring"
    for p in $plots; do echo "expect field $p/0 VegController.grab false"; done
    echo "expect pref tutorialOrder 1"
    echo "expect field TutorialPointer/Ring Image.raycastTarget false"
    echo "tap TutorialPointer/Ring"
    echo "wait 1.3"
    echo "expect field TutorialPointer Tutorial.moveOrder 0"
    echo "wait 0.3"
    echo "expect field TutorialPointer Tutorial.moveOrder 2"
    echo "expect field TutorialPointer Tutorial.sceneName \"Cut\""
    echo "wait 2"
    echo "expect field TutorialPointer Tutorial.moveOrder 0"
    echo "tap TutorialPointer/Ring"
    echo "wait 2.5"
    echo "expect scene Cut"
    echo "quit"
} > "$work/field.script"
launch field 0 --scene Map
dye=0
for key in Red Yellow Blue Green Orange Purple; do dye=$((dye + $(pref Collected${key}Color))); done
check "one dye unit a plot, over the red and yellow hand-out" test "$dye" -eq $((100 + 120 + 8))

# The shed refused (no sheep yet), then opened; the button swallows a second tap while the shed
# loads. Left early, the map starts the step again.
cat > "$work/shed.script" <<'SCRIPT'
wait 3
set field SheepController SheepAreaController.generatedSheep 0
expect field TutorialPointer Tutorial.moveOrder 0
tap TutorialPointer/Ring
wait 0.3
expect active SheepPanel/Alert/Bubble true
expect scene Map
expect field TutorialPointer/Ring Image.raycastTarget true
set field SheepController SheepAreaController.generatedSheep 1
tap TutorialPointer/Ring
tap TutorialPointer/Ring
expect field TutorialPointer/Ring Image.raycastTarget true
wait 2.5
expect scene Cut
tap BackButton
wait 2.5
expect scene Map
expect pref tutorialOrder 1
expect field TutorialPointer Tutorial.moveOrder 2
expect field SheepController SheepAreaController.generatedSheep 1
quit
SCRIPT
launch shed 0 --scene Map

# Back from a finished spinning: the map opens at the tailor's end with the skip control on the
# other side, and pans to the shed's end over 2.5 s with the pointer on the boiler.
set_pref tutorialOrder int 2
set_pref YarnGenerated int 1
cat > "$work/workshop.script" <<'SCRIPT'
wait 4
expect field TutorialPointer Tutorial.moveOrder 0
expect field TutorialPointer Tutorial.sceneName "Rope"
tap TutorialPointer/Ring
wait 2.5
expect scene Rope
set field "Main Camera" RopeCreator.finishFlag true
tap BackButton
wait 2.04
expect scene Map
expect pref tutorialOrder 3
expect field TutorialPointer Tutorial.moveOrder 4
expect field TutorialSkip/Skip RectTransform.anchoredPosition [-760,-640]
expect field InnerPanel MoveAnim.firstPos [389.9999,0,0]
expect field InnerPanel MoveAnim.lastPos [2345,0,0]
expect field InnerPanel MoveAnim.duration 2.5
wait 2.4
expect field TutorialPointer Tutorial.moveOrder 4
wait 0.2
expect field TutorialPointer Tutorial.moveOrder 1
expect field InnerPanel RectTransform.anchoredPosition [2345,0]
expect field TutorialPointer MoveAnim.lastPos [-0.21,2.6,0]
quit
SCRIPT
launch workshop 0 --scene Map

# While the guide runs only it pans the farm: a finger or the wheel would leave the pointer over
# another station. Skipped, the farm is the player's to drag.
rm -f "$db"*
cat > "$work/pan.script" <<'SCRIPT'
frames 2
path 4 -4 -2 -4 -8 -4 0.5
wheel -2
wait 1
expect field InnerPanel RectTransform.anchoredPosition [2345,0]
tap TutorialSkip/Skip
frames 1
path 4 -4 -2 -4 -8 -4 0.5
path 4 -4 -2 -4 -8 -4 0.5
wait 1.5
expect field InnerPanel RectTransform.anchoredPosition [332,0]
quit
SCRIPT
launch pan 0 --scene Map

# Skipped at the spinning step: the help button and the pinch are the player's, the map stays
# where it was, and the next visit puts it back where it was left.
rm -f "$db"*
set_pref tutorialOrder int 2
set_pref ScrollPos float 1500
cat > "$work/skip.script" <<'SCRIPT'
wait 1
tap TutorialSkip/Skip
expect pref tutorialOrder 6
expect active HelpButton true
expect active TutorialPointer false
expect active TutorialHand false
expect active TutorialSkip/Skip false
pinch 3 1
expect field "Main Camera" Camera.orthographicSize 5.5
quit
SCRIPT
launch skip 0 --scene Map
for scroll in 1500:1500 0:2342 100:390 3000:2342; do
    set_pref ScrollPos float "${scroll%%:*}"
    printf 'frames 2\nexpect field InnerPanel RectTransform.anchoredPosition [%s,0]\nexpect active HelpButton true\nquit\n' \
        "${scroll#*:}" > "$work/scroll.script"
    launch scroll 0 --scene Map
done

# Steps the game never writes: the tutorial stays still, the stations and the skip still work.
for step in -1 7 99; do
    rm -f "$db"*
    set_pref tutorialOrder int $step
    cat > "$work/still.script" <<'SCRIPT'
wait 1
expect field TutorialPointer Tutorial.moveOrder 0
tap TutorialSkip/Skip
expect pref tutorialOrder 6
tap SheepTimer
wait 2.5
expect scene Cut
quit
SCRIPT
    launch still 0 --scene Map
done

finish "tutorial steps"
