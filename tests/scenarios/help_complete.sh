#!/usr/bin/env bash
# Completing boards in the real help scene with real drags: the stamp and the badge by level
# (shown at 5 as the template has it, showing 8 at 8, hidden at 9), the van sent off two seconds
# later, the final panel once it has gone, the level raised on the way back and kept after a
# relaunch; and a kill during the stamp's two seconds keeping the new level and the cloths spent.
source "$(dirname "$0")/launches.bash" "$@"
fresh_store() { rm -f "$db"*; set_pref tutorialOrder int 6; set_pref GameLevel int "$1"; set_pref HelpScene int 1; }
declare -A item_x=([Red]=-5.2 [Blue]=-2.8 [Green]=-0.4 [Orange]=2.0 [Yellow]=4.4 [Purple]=6.8)

enter() { printf 'wait 0.5\ntap HelpButton\nwait 2.5\nexpect scene Help\nwait 3.6\nexpect field Van CarController.state "wait"\n'; }
# A cloth pulled straight down out of the shelf, then onto the board.
bring() { printf 'path %s 5.4  %s 4.2  6.2 -0.6  1.0\nwait 0.2\n' "${item_x[$1]}" "${item_x[$1]}"; }

# Level 5: Orange Orange Yellow Yellow Blue Green, with a red cloth to spare.
fresh_store 5
for c in Orange:2 Yellow:2 Blue:1 Green:1 Red:1; do set_pref "${c%%:*}Cloth" int "${c#*:}"; done
{ enter
  for c in Orange Orange Yellow Yellow Blue Green; do bring $c; done
  cat <<'SCRIPT'
expect field TaskManager TaskManager.success true
expect field TaskManager TaskManager.newLevel 6
expect active TaskBoard5/2 true
expect active TaskBoard5/3 true
expect field TaskBoard5/3/0 TextMesh.text "5"
expect active TaskBoard5/1 false
expect field ObjectPanelScroll StoreClothesController.taskCount 6
screenshot
wait 1.7
expect field Van CarController.state "wait"
wait 0.4
expect active TaskBoard5/2 false
expect active TaskBoard5/3 false
expect field Van CarController.state "doorClose"
expect active FinalCanvas/FinalPanel false
wait 4.6
expect field Van CarController.state "none"
expect active FinalCanvas/FinalPanel true
expect text FinalCanvas/FinalPanel/Card/Delivered/Count "6"
screenshot
tap FinalCanvas/FinalPanel/Card/ContinueButton
wait 2.5
expect scene Map
expect field GameLevelStatus GameLevelController.gameLevel 6
quit
SCRIPT
} > "$work/level5.script"
launch level5 0 --scene Map
check "level 5 completed: level 6 saved" test "$(pref GameLevel)" = 6
check "no board in progress" test "$(pref taskListCount)" = 0
check "the spare red cloth kept" test "$(pref RedCloth) $(pref OrangeCloth) $(pref GreenCloth)" = "1 0 0"
relaunch 'expect field GameLevelStatus GameLevelController.gameLevel 6'
check "the new level kept after a relaunch" test "$(pref GameLevel)" = 6

# Drawn boards at 8 (badge 8) and 9 (no badge): a first visit draws and saves the board, the
# second restores it and brings its six cloths, from three of every colour.
for level in 8 9; do
    fresh_store $level
    for c in Red Blue Green Orange Yellow Purple; do set_pref ${c}Cloth int 3; done
    { enter; echo quit; } > "$work/draw$level.script"
    launch draw$level 0 --scene Map
    { enter
      for i in 0 1 2 3 4 5; do bring "$(pref taskList$i)"; done
      echo "expect field TaskManager TaskManager.newLevel $((level + 1))"
      echo "expect active TaskBoardR/2 true"
      if [ $level = 8 ]; then
          echo "expect active TaskBoardR/3 true"; echo 'expect field TaskBoardR/3/0 TextMesh.text "8"'; echo screenshot
      else
          echo "expect active TaskBoardR/3 false"
      fi
      echo "tap BackButton"; echo "wait 2.5"; echo "expect scene Map"
      echo "expect field GameLevelStatus GameLevelController.gameLevel $((level + 1))"; echo quit
    } > "$work/level$level.script"
    launch level$level 0 --scene Map
    check "level $level completed" test "$(pref GameLevel) $(pref taskListCount)" = "$((level + 1)) 0"
    check "six cloths spent" test "$(( $(pref RedCloth) + $(pref BlueCloth) + $(pref GreenCloth) + $(pref OrangeCloth) + $(pref YellowCloth) + $(pref PurpleCloth) ))" = 12
done

# Killed while the stamp shows, with and without a pause first: the relaunch has the new level,
# a fresh board's worth of nothing in progress, and the two red cloths gone once.
for ending in paused killed; do
    fresh_store 1
    set_pref RedCloth int 3
    end_wait $ending "$(enter; bring Red; bring Red; echo "wait 0.5")" --scene Map
    check "$ending: level 2" test "$(pref GameLevel) $(pref taskListCount) $(pref RedCloth)" = "2 0 1"
done

finish "help completion"
