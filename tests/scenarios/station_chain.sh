#!/usr/bin/env bash
# The whole chain through the stations' own buttons on a farm past its first pass (no pointer, no
# hand): the pen's sheep is shorn, spun, dyed red, sewn and sold, each stage's stock handed on.
source "$(dirname "$0")/launches.bash" "$@"
set_pref tutorialOrder int 6
cat > "$work/chain.script" <<'SCRIPT'
wait 1
expect active TutorialPointer false
expect active HelpButton true
# Shearing: the pen's sheep becomes one unit of yarn.
# The shears are picked up by their handles at (9, -3); the blades cut two units above the
# finger, so each row of the fleece is swept with the finger two units below it. The upper
# corners of the fleece lie on the third row, the lower right one on the seventh; the lower left
# one is met only near the end of the last row, so the shearing ends as the strokes do and the
# picture is taken during the congratulation.
wait 1.2
tap SheepTimer
wait 2.5
expect scene Cut
path 9 -3  1.6 -0.75  -8 -0.75  -8 -1.55  1.6 -1.55  1.6 -2.35  -8 -2.35  6
wait 1.5
path 9 -3  1.6 -3.15  -8 -3.15  -8 -3.95  1.6 -3.95  1.6 -4.75  -8 -4.75  6
wait 1.5
path 9 -3  -8 -5.55  1.6 -5.55  1.6 -6.65  -5.9 -6.65  1.6 -6.35  -8 -6.35  6
expect field "Mask Camera" InputManager.finishFlag true
wait 4.5
expect scene Map
expect field SheepController SheepAreaController.generatedSheep 0
expect field YarnController YarnAreaController.generatedYarn 1
expect text YarnTimer/1 "1"
# Spinning: the yarn becomes one unit of rope. A finger goes round the big wheel clockwise, a
# little under one and a half turns a second, 1.8 units from its hub at (-4, 0.2); at the first
# level the rope takes 41 segments, some 25 turns. The first picture is taken on the way, the
# second while the finished rope is celebrated.
wait 1.2
tap YarnTimer
wait 2.5
expect scene Rope
circle -4 0.2 1.8 10 7
expect field "Main Camera" RopeCreator.finishFlag false
circle -4 0.2 1.8 15 10.5
expect field "Main Camera" RopeCreator.finishFlag true
expect field "Main Camera" RopeCreator.barIndex 41
wait 4.5
expect scene Map
expect field YarnController YarnAreaController.generatedYarn 0
expect field BoilerController BoilerAreaController.generatedRope 1
expect text YarnTimer/1 "0"
expect pref tutorialOrder 6
# Dyeing: the spun rope takes the red dye. A drop of red is dragged from its tile into the pot,
# the choice confirmed, the rope dropped into the water and the fire fanned by blowing; the rope
# comes out red and goes on to the tailor.
wait 1.2
tap BoilerTimer
wait 2.5
expect scene Sound
drag Color1 to Kazan/Water 0.6
expect field Panel BoilerColorController.redFlag true
wait 1
expect text Color1/1 "0"
tap Confirm
frames 2
expect active Ip true
drag Ip to Kazan/Water 0.8
expect field Ip DragItem.insideFlag true
mic 0.6 1.2
mic 0.6 1.0
expect field Fire MicInput.finish true
wait 1
expect field Ip DragItem.finishFlag true
wait 4.5
expect scene Map
expect field BoilerController BoilerAreaController.generatedRope 0
expect field BoilerController BoilerAreaController.collectedRed 0
expect field TailorController TailorAreaController.generatedColoredRope 1
expect field TailorController TailorAreaController.generatedRedRope 1
expect text TailorTimer/1 "1"
# Sewing: the coloured rope becomes a cloth of its colour.
# The thread hangs from the spool over the rail; its loose end is pulled onto the needle head,
# which waits at the left end of the rail (x -4.4, y 0.6). The needle then runs along the rail
# to its right end and back; three sweeps sew the cloth to its full length, and the next touch
# of the needle finishes it. The picture is taken during the congratulation.
wait 1.2
# The tailor and the store lie at the farm's other end.
set field InnerPanel RectTransform.anchoredPosition [390,0]
frames 1
tap TailorTimer
wait 2.5
expect scene Tailor
tap Canvas/Panel/Colors/Red
wait 0.5
drag ThreadRest/ThreadEnd to "Canvas/Slider/Handle Slide Area/Handle" 1.2
wait 0.5
expect field ThreadRest/ThreadEnd DragLine.finalFlag true
path -4.4 0.6  4.7 0.6  1.5
wait 0.3
path 4.4 0.6  -4.7 0.6  1.5
wait 0.3
path -4.4 0.6  4.7 0.6  1.5
wait 0.6
path 4.4 0.6  3 0.6  0.3
expect field "Main Camera" Tailor.finalFlag true
wait 4.5
expect scene Map
expect field TailorController TailorAreaController.generatedColoredRope 0
expect text TailorTimer/1 "0"
expect text StoreTimer/1 "1"
# Store: the red cloth sewn on the first pass is sold to a customer at the counter. Both queues
# send a customer within four seconds, who walks in within two more; at level 1 every customer
# wishes red. The cloth is pulled straight up out of the shelf and let go over the customer on
# the left; with the stock then empty, the final panel opens at once.
wait 1.2
tap StoreTimer
wait 2.5
expect scene Store
wait 7
expect field Generator1 CustomerGenerator.generatorState "wait"
drag ShelfCanvas/ObjectPanelScroll/Content/Red to Generator1/CustomerZone 1.0
wait 0.3
expect active FinalCanvas/FinalPanel true
expect text FinalCanvas/FinalPanel/Card/Rows/Sell/Value "1"
expect text FinalCanvas/FinalPanel/Card/Rows/LevelCoin/Value "3"
tap FinalCanvas/FinalPanel/Card/MapButton
wait 2.5
expect scene Map
expect text StoreTimer/1 "0"
quit
SCRIPT
launch chain 0 --scene Map
for key in SheepGenerated:0 YarnGenerated:0 RopeGenerated:0 ColoredRopeGenerated:0 RedCloth:0 TotalCoin:3 \
           tutorialOrder:6 ScrollPos:390; do
    check "$key" test "$(pref "${key%%:*}")" = "${key#*:}"
done
finish "the chain through the stations"
