#!/usr/bin/env bash
# The tutorial replay from the main menu: it needs a completed first pass, runs on "MapTutorial"
# with fixed one-unit stocks and changes no stock, coin or timer key, and counts as finished once the
# player goes back to the main menu, or leaves the shop for the normal map. Before the first pass is
# complete the tutorial button opens the normal map.
source "$(dirname "$0")/launches.bash" "$@"
# A mini-game's finish asks for "Map_"; the placeholder's back button is made to ask the same.
automatic_return='set field BackButton Button.onClick [{"target":"Main\u0020Camera","component":"SceneManagement","method":"loadScene","arg":"Map_"}]'
# The keys a replay may write: its own state, the scroll position of a gate, and the boiler's dye
# hand-out (written whenever a hub is built).
replay_keys='^(inTutorial|tutorialOrder|ScrollPos|CollectedRedColor|CollectedYellowColor)\b'

# A game with something in it; the empty store completes the first pass.
cat > "$work/game.script" <<'SCRIPT'
wait 2.4
tap PlayButton
wait 2.1
set field GameLevelStatus GameLevelController.totalCoin 57
tap UpdateSheep
expect field GameLevelStatus GameLevelController.totalCoin 50
set field YarnController YarnAreaController.generatedYarn 4
set field BoilerController BoilerAreaController.collectedRed 30
tap StoreTimer
frames 1
expect pref tutorialOrder 6
tap MenuButton
wait 2.1
expect scene Main
expect pref TotalCoin 50
quit
SCRIPT
launch game 0
"$woolroad" prefs list --prefs "$db" | grep -Ev "$replay_keys" > "$work/before_replay.prefs"

cat > "$work/replay.script" <<SCRIPT
wait 2.4
tap TutorialButton
frames 1
expect pref inTutorial 1
expect pref tutorialOrder 0
wait 2.1
expect scene MapTutorial
# Fixed stocks, whatever is saved.
expect field SheepController SheepAreaController.inTutorial true
expect field SheepController SheepAreaController.generatedSheep 1
expect field SheepController SheepAreaController.maxSheep 1
expect field YarnController YarnAreaController.generatedYarn 1
expect field YarnController YarnAreaController.updateLevel 0
expect field BoilerController BoilerAreaController.generatedRope 1
expect field BoilerController BoilerAreaController.collectedRed 10
expect field TailorController TailorAreaController.generatedColoredRope 1
expect field TailorController TailorAreaController.generatedRedRope 1
expect field GameLevelStatus GameLevelController.redCloth 1
expect field GameLevelStatus GameLevelController.totalCoin 0
expect text SheepTimer/1 "1"
expect text YarnTimer/1 "1"
expect field YarnTimer Image.color "#00FF00FF"
expect text BoilerTimer/1 "1"
expect text TailorTimer/1 "1"
expect text StoreTimer/1 "1"
expect field StoreTimer Image.color "#00FF00FF"
expect text CoinPanel/0 "0"
# The boiler's red and yellow hand-out is written in every mode.
expect pref CollectedRedColor 100
expect pref CollectedYellowColor 120

# Pauses save nothing, whatever the stocks hold.
set field YarnController YarnAreaController.generatedYarn 9
set field GameLevelStatus GameLevelController.totalCoin 70
pause
resume
set field YarnController YarnAreaController.generatedYarn 1
set field GameLevelStatus GameLevelController.totalCoin 0

# A mini-game left during the replay goes back to the tutorial map and its hub, and marks nothing.
tap SheepTimer
wait 2.1
expect scene Cut
pause
tap BackButton
frames 1
expect field SheepController SheepAreaController.backFlag false
wait 2.1
expect scene MapTutorial
expect field GameFlowManagerTutorial/SheepController SheepAreaController.generatedSheep 1
expect text SheepTimer/1 "1"
expect text YarnTimer/1 "1"
# A finished one too: its automatic return, without a click.
tap YarnTimer
wait 2.1
expect scene Rope
$automatic_return
tap BackButton
expect playing Sound false
frames 1
expect field YarnController YarnAreaController.backFlag false
wait 2.1
expect scene MapTutorial
expect text YarnTimer/1 "1"

# Back to the main menu: the replay counts as finished.
tap MenuButton
wait 2.1
expect scene Main
expect pref inTutorial 0
expect pref tutorialOrder 6
quit
SCRIPT
launch replay 0
"$woolroad" prefs list --prefs "$db" | grep -Ev "$replay_keys" > "$work/after_replay.prefs"
check "the replay changed no stock, coin or timer key" diff "$work/before_replay.prefs" "$work/after_replay.prefs"
check "the dye hand-out was written by the tutorial hub" test "$(pref CollectedRedColor)" = 100

# The replay again, ended in the shop: the shop's automatic return leads to the normal map, whose
# new hub reads the saved game.
cat > "$work/to_store.script" <<SCRIPT
wait 2.4
tap TutorialButton
wait 2.1
expect scene MapTutorial
tap StoreTimer
wait 2.1
expect scene Store
expect pref tutorialOrder 6
$automatic_return
tap BackButton
frames 1
expect pref inTutorial 0
wait 2.1
expect scene Map
expect field GameFlowManager/GameLevelStatus GameLevelController.inTutorial false
expect field GameFlowManager/GameLevelStatus GameLevelController.totalCoin 50
expect field GameFlowManager/YarnController YarnAreaController.generatedYarn 4
expect field GameFlowManager/SheepController SheepAreaController.maxSheep 2
expect text CoinPanel/0 "50"
expect text YarnTimer/1 "4"
SCRIPT
launch to_store 0

# Mid first pass (spinning done), the tutorial button opens the normal map and keeps the step.
set_pref tutorialOrder int 3
cat > "$work/mid_pass.script" <<'SCRIPT'
wait 2.4
tap TutorialButton
frames 1
expect pref inTutorial 0
expect pref tutorialOrder 3
wait 2.1
expect scene Map
expect field SheepController SheepAreaController.inTutorial false
expect field GameLevelStatus GameLevelController.totalCoin 50
expect pref tutorialOrder 3
SCRIPT
launch mid_pass 0

finish "tutorial replay"
