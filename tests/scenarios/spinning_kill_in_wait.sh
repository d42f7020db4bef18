#!/usr/bin/env bash
# The process dies in the two seconds between the end of the spinning and the map: after a
# relaunch the yarn and its rope are neither lost nor counted twice. The finish itself saves the
# yarn as spun, so a kill with or without a pause first finds one rope and no yarn.
source "$(dirname "$0")/launches.bash" "$@"
pref() { "$woolroad" prefs get "$1" --prefs "$2"; }

to_the_workshop='wait 2.5
tap PlayButton
wait 2.5
tap YarnTimer
wait 2.5
expect scene Rope'
# A full bar: the next 200 degrees of the finger going round finish the spinning.
spin='set field "Main Camera" RopeCreator.barIndex 40
circle -4 0.2 1.8 1 0.7
expect field "Main Camera" RopeCreator.finishFlag true
wait 0.5'
# A relaunch, as far as the map: what it shows of the yarn and the rope.
relaunch() {  # relaunch yarn rope
    printf 'wait 2.5\ntap PlayButton\nwait 2.5\nexpect scene Map\nexpect text YarnTimer/1 "%s"\nexpect text BoilerTimer/1 "%s"\nquit\n' \
        "$1" "$2" > "$work/relaunch.script"
    "$woolroad" --headless --prefs "$db" --script "$work/relaunch.script" > "$work/relaunch.out" 2>&1
}

for how in paused killed; do
    db=$work/$how.db
    "$woolroad" prefs set YarnGenerated int 1 --prefs "$db" > /dev/null
    "$woolroad" prefs set tutorialOrder int 2 --prefs "$db" > /dev/null
    if [ $how = paused ]; then last='pause\nkill'; else last='kill'; fi
    printf '%s\n%s\n'"$last"'\n' "$to_the_workshop" "$spin" > "$work/$how.script"
    ( "$woolroad" --headless --prefs "$db" --script "$work/$how.script" > "$work/$how.out" 2>&1; exit $? ) 2>/dev/null
    check "$how in the wait" test $? -eq 137
    check "$how: the yarn is saved as spun" test "$(pref YarnGenerated "$db")" = 0
    check "$how: and its rope as made" test "$(pref RopeGenerated "$db")" = 1
    check "$how: the spinning step of the tutorial is kept" test "$(pref tutorialOrder "$db")" = 3
    relaunch 0 1
    check "$how: after a relaunch the map shows no yarn and one rope" test $? -eq 0
    check "$how: and saves the same at the end" test "$(pref YarnGenerated "$db"):$(pref RopeGenerated "$db")" = 0:1
done

[ $failures -eq 0 ] || { cat "$work"/*.out; exit 1; }
echo "kill in the spinning's wait: all checks passed"
