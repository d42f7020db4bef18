#!/usr/bin/env bash
# The process dies in the two seconds between the end of the shearing and the map: after a
# relaunch the sheep and its yarn are neither lost nor counted twice. With a pause first (a phone
# sending the game away), or killed outright, the save already holds the shorn sheep as yarn: the
# finish itself is a checkpoint.
source "$(dirname "$0")/launches.bash" "$@"
pref() { "$woolroad" prefs get "$1" --prefs "$2"; }

to_the_shed='wait 2.5
tap PlayButton
wait 2.5
tap SheepTimer
wait 2.5
expect scene Cut'
# All four corners reached and 94 marks placed: the first fresh snip finishes the shearing.
shear='set field "Mask Camera" InputManager.j 94
set field "Mask Camera" InputManager.corner1Flag true
set field "Mask Camera" InputManager.corner2Flag true
set field "Mask Camera" InputManager.corner3Flag true
set field "Mask Camera" InputManager.corner4Flag true
path 9 -3  -3 -3.15  1
expect field "Mask Camera" InputManager.finishFlag true
wait 1'
# A relaunch, as far as the map: what it shows of the pen and the yarn.
relaunch() {  # relaunch sheep yarn
    printf 'wait 2.5\ntap PlayButton\nwait 2.5\nexpect scene Map\nexpect text SheepTimer/1 "%s"\nexpect text YarnTimer/1 "%s"\nquit\n' \
        "$1" "$2" > "$work/relaunch.script"
    "$woolroad" --headless --prefs "$db" --script "$work/relaunch.script" > "$work/relaunch.out" 2>&1
}

db=$work/paused.db
printf '%s\n%s\npause\nkill\n' "$to_the_shed" "$shear" > "$work/paused.script"
"$woolroad" --headless --prefs "$db" --script "$work/paused.script" > "$work/paused.out" 2>&1
check "paused, then killed in the wait" test $? -eq 137
check "the shorn sheep is saved as gone" test "$(pref SheepGenerated "$db")" = 0
check "with a new sheep growing" test "$(pref SheepStatus "$db")" = 1
check "and its yarn saved" test "$(pref YarnGenerated "$db")" = 1
check "the shearing step of the tutorial is kept" test "$(pref tutorialOrder "$db")" = 2
relaunch 0 1
check "after a relaunch the map shows no sheep and one yarn" test $? -eq 0
check "and saves the same at the end" test "$(pref SheepGenerated "$db"):$(pref YarnGenerated "$db")" = 0:1

db=$work/killed.db
printf '%s\n%s\nkill\n' "$to_the_shed" "$shear" > "$work/killed.script"
"$woolroad" --headless --prefs "$db" --script "$work/killed.script" > "$work/killed.out" 2>&1
check "killed outright in the wait" test $? -eq 137
check "the shorn sheep is saved as gone" test "$(pref SheepGenerated "$db")" = 0
check "with a new sheep growing" test "$(pref SheepStatus "$db")" = 1
check "and its yarn saved" test "$(pref YarnGenerated "$db")" = 1
relaunch 0 1
check "after a relaunch the map shows no sheep and one yarn" test $? -eq 0

[ $failures -eq 0 ] || { cat "$work"/*.out; exit 1; }
echo "kill in the shearing's wait: all checks passed"
