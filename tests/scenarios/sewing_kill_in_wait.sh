#!/usr/bin/env bash
# The process dies in the two seconds between the end of the sewing and the map, with a pause
# first and without: the finish has saved the yellow rope as sewn, so after a relaunch the map
# shows one rope fewer and one yellow cloth, neither lost nor counted twice. (The guided first
# pass is over, so no tutorial cloth joins in.)
source "$(dirname "$0")/launches.bash" "$@"
pref() { "$woolroad" prefs get "$1" --prefs "$2"; }

# A cloth sewn nearly to its full length: tying the thread on and one stroke of the needle
# finish it.
sew='wait 2.5
tap TailorTimer
wait 2.5
expect scene Tailor
tap Canvas/Panel/Colors/Yellow
drag ThreadRest/ThreadEnd to "Canvas/Slider/Handle Slide Area/Handle" 1.2
wait 0.5
set field "Main Camera" Tailor.startValue 630
set field "Main Camera" Tailor.lerpValue 630
frames 1
path -4.4 0.6  -2 0.6  0.3
expect field "Main Camera" Tailor.finalFlag true
wait 1'
relaunch() {  # relaunch DB ropes cloths
    printf 'wait 2.5\nexpect scene Map\nexpect text TailorTimer/1 "%s"\nexpect text StoreTimer/1 "%s"\nquit\n' "$2" "$3" \
        > "$work/relaunch.script"
    "$woolroad" --headless --prefs "$1" --scene Map --script "$work/relaunch.script" > "$1.relaunch.out" 2>&1
}

for how in paused killed; do
    db=$work/$how.db
    for key in ColoredRopeGenerated:3 ColoredBlueRopeGenerated:1 ColoredYellowRopeGenerated:2 YellowCloth:4 tutorialOrder:6; do
        "$woolroad" prefs set "${key%%:*}" int "${key#*:}" --prefs "$db" > /dev/null
    done
    if [ $how = paused ]; then last='pause\nkill'; else last='kill'; fi
    printf '%s\n%b\n' "$sew" "$last" > "$work/$how.script"
    # In a subshell, so that this shell does not report the killed game as a job that died.
    ( "$woolroad" --headless --prefs "$db" --scene Map --script "$work/$how.script" > "$work/$how.out" 2>&1; exit $? ) 2>/dev/null
    check "$how in the wait" test $? -eq 137
    check "$how: the rope is saved as sewn" test "$(pref ColoredRopeGenerated "$db"):$(pref ColoredYellowRopeGenerated "$db")" = 2:1
    check "$how: the blue rope stays" test "$(pref ColoredBlueRopeGenerated "$db")" = 1
    check "$how: the cloth is saved, in yellow" test "$(pref YellowCloth "$db"):$(pref BlueCloth "$db")" = 5:0
    check "$how: the finished first pass stays finished" test "$(pref tutorialOrder "$db")" = 6
    relaunch "$db" 2 5
    check "$how: after a relaunch the map shows two ropes and five cloths" test $? -eq 0
    check "$how: and saves the same at the end" \
        test "$(pref ColoredRopeGenerated "$db"):$(pref ColoredYellowRopeGenerated "$db"):$(pref YellowCloth "$db")" = 2:1:5
done

[ $failures -eq 0 ] || { cat "$work"/*out; exit 1; }
echo "kill in the sewing's wait: all checks passed"
