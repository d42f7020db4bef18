#!/usr/bin/env bash
# The process dies in the two seconds between the end of the shearing and the map: after a
# relaunch the sheep and its yarn are neither lost nor counted twice. With a pause first (a phone
# sending the game away), or killed outright, the save already holds the shorn sheep as yarn: the
# finish itself is a checkpoint.
source "$(dirname "$0")/launches.bash" "$@"

# All four corners reached and 94 marks placed: the first fresh snip finishes the shearing.
shear='wait 2.5
tap PlayButton
wait 2.5
tap SheepTimer
wait 2.5
expect scene Cut
set field "Mask Camera" InputManager.j 94
set field "Mask Camera" InputManager.corner1Flag true
set field "Mask Camera" InputManager.corner2Flag true
set field "Mask Camera" InputManager.corner3Flag true
set field "Mask Camera" InputManager.corner4Flag true
path 9 -3  -3 -3.15  1
expect field "Mask Camera" InputManager.finishFlag true
wait 1'

for ending in paused killed; do
    rm -f "$db"*
    end_wait $ending "$shear"
    check "$ending: the shorn sheep is saved as gone" test "$(pref SheepGenerated)" = 0
    check "$ending: with a new sheep growing" test "$(pref SheepStatus)" = 1
    check "$ending: and its yarn saved" test "$(pref YarnGenerated)" = 1
    check "$ending: the shearing step of the tutorial is kept" test "$(pref tutorialOrder)" = 2
    relaunch 'expect text SheepTimer/1 "0"' 'expect text YarnTimer/1 "1"'
    check "$ending: after a relaunch the same, saved again" test "$(pref SheepGenerated):$(pref YarnGenerated)" = 0:1
done
finish "kill in the shearing's wait"
