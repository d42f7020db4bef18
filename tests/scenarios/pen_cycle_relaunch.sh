#!/usr/bin/env bash
# The sheep pen's growth cycle outlives the application: closed 100 s into a cycle, it resumes
# with 20 s left (the time spent closed does not count); a shearing that finished just before the
# phone killed the game is neither lost nor repeated.
source "$(dirname "$0")/launches.bash" "$@"

# First launch: shear the only sheep (the placeholder shed reports it through the pen's flag), so a
# 120 s cycle begins on the map; close the game 100 s into it, part of them spent elsewhere.
cat > "$work/first.script" <<'SCRIPT'
wait 2.4
tap PlayButton
wait 2.1
tap SheepTimer
wait 2.1
expect scene Cut
set field SheepController SheepAreaController.returnFlag true
tap BackButton
wait 2.04
expect scene Map
expect field SheepController SheepAreaController.generatedSheep 0
expect field SheepController SheepAreaController.status 1
expect field SheepController SheepAreaController.stayTimer 120
expect field YarnController YarnAreaController.generatedYarn 1
expect pref SheepStatus 1
# The cycle runs on in any scene: half of it is spent at the order board.
# The help button waits for the end of the guided first pass: skip it.
tap TutorialSkip/Skip
tap HelpButton
wait 2.06
wait 50
expect scene Help
expect field SheepController SheepAreaController.nextSheepTimer 67.86
tap BackButton
wait 2.1
wait 45.72
expect scene Map
expect field SheepController SheepAreaController.nextSheepTimer 20
quit
SCRIPT
launch first 0
check "the quit saves 100 s of the cycle" near "$(pref SheepStayTimer)" 100
check "and a cycle running" test "$(pref SheepStatus)" = 1
check "and no sheep ready" test "$(pref SheepGenerated)" = 0
check "and the sheared sheep's yarn" test "$(pref YarnGenerated)" = 1

# Relaunch: the cycle resumes with 20 s left, counted from the hub's start, and the pen fills.
cat > "$work/second.script" <<'SCRIPT'
wait 2.4
tap PlayButton
wait 2.1
expect scene Map
expect field SheepController SheepAreaController.status 1
expect field SheepController SheepAreaController.waitTimer 20
expect field SheepController SheepAreaController.generatedSheep 0
expect text SheepTimer/1 "0"
wait 19.8
expect field SheepController SheepAreaController.generatedSheep 0
expect field SheepTimer Image.fillAmount 0.99
wait 0.3
expect field SheepController SheepAreaController.generatedSheep 1
expect field SheepController SheepAreaController.status 2
expect pref SheepStatus 2
expect text SheepTimer/1 "1"
expect field SheepTimer Image.fillAmount 1
# Shear it; the game is paused in the shed before the return and then killed.
tap SheepTimer
wait 2.1
expect scene Cut
set field SheepController SheepAreaController.returnFlag true
pause
expect pref SheepGenerated 0
expect pref SheepStatus 1
expect pref SheepStayTimer 0
expect pref YarnGenerated 2
kill
SCRIPT
launch second 137

# Third launch: the sheared sheep is gone, a fresh cycle runs, the yarn is there once.
cat > "$work/third.script" <<'SCRIPT'
wait 2.4
tap PlayButton
wait 2.1
expect scene Map
expect field SheepController SheepAreaController.generatedSheep 0
expect field SheepController SheepAreaController.status 1
expect field SheepController SheepAreaController.waitTimer 120
expect field YarnController YarnAreaController.generatedYarn 2
expect text YarnTimer/1 "2"
SCRIPT
launch third 0

# A pen of two with one sheep ready and 30 s left on the other: the button stays full while a sheep
# is ready; the pen fills 30 s after the hub starts; shearing one from the full pen begins a cycle.
set_pref SheepStatus int 1
set_pref SheepMax int 2
set_pref SheepGenerated int 1
set_pref SheepStayTimer float 90
cat > "$work/fourth.script" <<'SCRIPT'
wait 2.4
tap PlayButton
wait 2.1
expect field SheepController SheepAreaController.waitTimer 30
expect field SheepTimer Image.fillAmount 1
expect active Game1/1 true
expect text SheepTimer/1 "1"
wait 29.8
expect field SheepController SheepAreaController.generatedSheep 1
expect field SheepTimer Image.fillAmount 1
wait 0.3
expect field SheepController SheepAreaController.generatedSheep 2
expect field SheepController SheepAreaController.status 2
expect pref SheepStatus 2
expect text SheepTimer/1 "2"
expect field SheepTimer Image.fillAmount 1
tap SheepTimer
wait 2.1
set field SheepController SheepAreaController.returnFlag true
tap BackButton
wait 2.1
expect scene Map
expect field SheepController SheepAreaController.generatedSheep 1
expect field SheepController SheepAreaController.status 1
expect field SheepController SheepAreaController.waitTimer 120
expect field YarnController YarnAreaController.generatedYarn 3
expect text SheepTimer/1 "1"
expect field SheepTimer Image.fillAmount 1
SCRIPT
launch fourth 0

finish "pen cycle"
