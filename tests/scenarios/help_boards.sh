#!/usr/bin/env bash
# The real help scene's order boards across launches: the fresh level-1 board, a half-done
# level-3 board restored, a level-7 board drawn and then restored from its saved slots, and the
# van's timings on the way in.
source "$(dirname "$0")/launches.bash" "$@"
fresh_store() { rm -f "$db"*; set_pref tutorialOrder int 6; set_pref GameLevel int "$1"; }

# From the map through its help button; the van arrives and opens its doors (about 3.5 s).
cat > "$work/enter.part" <<'SCRIPT'
wait 0.5
tap HelpButton
wait 2.1
expect scene Help
SCRIPT

# Level 1, empty store: "Red", "Red", both marks hidden. The van drives 16.8 units in about 2.24 s,
# with its wheels turning, then slides its doors open in about 1.26 s with the wheels still.
fresh_store 1
{ cat "$work/enter.part"; cat <<'SCRIPT'
expect field Van CarController.state "come"
expect field Van/Wheel1 RotateAnim.isPlay true
wait 2.1
expect field Van CarController.state "come"
wait 0.2
expect field Van CarController.state "doorOpen"
expect field Van/Wheel2 RotateAnim.isPlay false
wait 1.0
expect field Van CarController.state "doorOpen"
expect active TaskManager false
wait 0.3
expect field Van CarController.state "wait"
expect active TaskManager true
expect field TaskManager TaskManager.taskList ["Red","Red"]
expect field TaskBoard1/0 TextMesh.text "YARDIM 1"
expect active TaskBoard1/1/0/0 false
expect active TaskBoard1/1/1/0 false
expect active TaskBoard1/2 false
expect active TaskBoard1/3 false
wait 5
expect field Van CarController.state "wait"
expect field Van/Wheel1 RotateAnim.isPlay false
tap BackButton
wait 2.5
expect scene Map
expect field GameLevelStatus GameLevelController.gameLevel 1
quit
SCRIPT
} > "$work/level1.script"
launch level1 0 --scene Map
check "level 1 leaves its two orders open" test "$(pref taskListCount)" = 2
check "the level is unchanged" test "$(pref GameLevel)" = 1

# Left before the van has opened its doors: no board came up, every station is only re-bound,
# and the level stays as it was.
fresh_store 3
{ cat "$work/enter.part"; cat <<'SCRIPT'
wait 0.5
tap BackButton
frames 2
expect field SheepController SheepAreaController.backFlag true
expect field YarnController YarnAreaController.backFlag true
expect field BoilerController BoilerAreaController.backFlag true
expect field TailorController TailorAreaController.backFlag true
expect field TailorController TailorAreaController.returnFlag false
wait 2.5
expect scene Map
expect field GameLevelStatus GameLevelController.gameLevel 3
quit
SCRIPT
} > "$work/early.script"
launch early 0 --scene Map
check "an early leave keeps the level" test "$(pref GameLevel)" = 3
check "and saves no board" test "$(pref taskListCount)" = 0

# Level 3 left with one "Blue" delivered: the first "Blue" slot reopens, the second shows the tick.
fresh_store 3
set_pref taskListCount int 2
set_pref taskList0 string Blue
set_pref taskList1 string Yellow
{ cat "$work/enter.part"; cat <<'SCRIPT'
wait 3.8
expect field TaskManager TaskManager.taskList ["Blue","Yellow"]
expect active TaskBoard3/1/0/0 false
expect active TaskBoard3/1/1/0 true
expect active TaskBoard3/1/2/0 false
quit
SCRIPT
} > "$work/level3.script"
launch level3 0 --scene Map
check "the half-done board is saved as it was" test "$(pref taskListCount) $(pref taskList0) $(pref taskList1)" = "2 Blue Yellow"

# Level 7, first visit: six slots A A B B B C of three colours, labelled YARDIM 7, all saved.
fresh_store 7
{ cat "$work/enter.part"; cat <<'SCRIPT'
wait 3.8
expect field TaskBoardR/0 TextMesh.text "YARDIM 7"
quit
SCRIPT
} > "$work/level7.script"
launch level7 0 --scene Map --seed 7
check "six open orders" test "$(pref taskListCount)" = 6
drawn=()
for i in 0 1 2 3 4 5; do
    drawn+=("$(pref taskList$i)")
    check "slot $i is saved whole" test "$(pref fullTaskList$i)" = "${drawn[$i]}"
done
check "two of A" test "${drawn[0]}" = "${drawn[1]}"
check "three of B" test "${drawn[2]} ${drawn[3]}" = "${drawn[4]} ${drawn[4]}"
check "three colours" test "$(printf '%s\n' "${drawn[0]}" "${drawn[2]}" "${drawn[5]}" | sort -u | wc -l)" = 3

# Second visit with two orders open: the slots take their names and tints from the saved slots,
# which this visit does not write again (a stale slot key stays as it was).
set_pref taskListCount int 2
set_pref taskList0 string "${drawn[2]}"
set_pref taskList1 string "${drawn[5]}"
declare -A code=([Red]="#FF0000FF" [Blue]="#0000FFFF" [Green]="#00FF00FF" [Yellow]="#FBFF00FF" [Orange]="#FF8300FF" [Purple]="#800080FF")
{ cat "$work/enter.part"; echo "wait 3.8"
  echo "expect field TaskManager TaskManager.taskList [\"${drawn[2]}\",\"${drawn[5]}\"]"
  echo "expect field TaskManager TaskManager.fullTaskList []"
  for i in 0 1 2 3 4 5; do echo "expect field TaskBoardR/1/$i SpriteRenderer.color \"${code[${drawn[$i]}]}\""; done
  echo "expect active TaskBoardR/1/0/0 true"
  echo "expect active TaskBoardR/1/2/0 false"
  echo "expect active TaskBoardR/1/3/0 true"
  echo "expect active TaskBoardR/1/5/0 false"
  echo "quit"
} > "$work/level7again.script"
set_pref fullTaskList6 string Stale
launch level7again 0 --scene Map --seed 99
check "two orders left open" test "$(pref taskListCount) $(pref taskList0) $(pref taskList1)" = "2 ${drawn[2]} ${drawn[5]}"
check "the slots are not written again" test "$(pref fullTaskList0) $(pref fullTaskList5) $(pref fullTaskList6)" = "${drawn[0]} ${drawn[5]} Stale"

finish "help boards"
