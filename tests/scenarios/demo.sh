#!/usr/bin/env bash
# The built-in demo plays the first pass through input only, following the tutorial's pointer,
# and leaves a picture of each scene: the field is harvested, the first sheep is shorn, spun, dyed
# red, sewn, sold for 3 coins; the help scene's first-visit cloth then goes onto the level-1 order
# board, which is saved half done; last a tutorial replay, skipped after its first step, that
# changes no stock.
source "$(dirname "$0")/launches.bash" "$@"
shots=$work/shots
"$woolroad" --headless --demo --prefs "$db" --screenshots "$shots" > "$work/demo.out" 2>&1
check "the demo plays to its end" test $? -eq 0
for key in SheepGenerated:0 SheepStatus:1 YarnGenerated:0 RopeGenerated:0 ColoredRopeGenerated:0 \
           ColoredRedRopeGenerated:0 RedCloth:0 TotalCoin:3 tutorialOrder:6 inTutorial:0 HelpScene:1 \
           taskListCount:1 taskList0:Red GameLevel:1; do
    check "$key" test "$("$woolroad" prefs get "${key%%:*}" --prefs "$db")" = "${key#*:}"
done
for scene in Splash Main Map Cut Rope Sound Tailor Store Help MapTutorial; do
    check "a picture of $scene" bash -c "ls '$shots'/[0-9][0-9][0-9]-$scene.png >/dev/null"
done
check "one picture of the shed, taken after the shearing" test "$(ls "$shots" | grep -c -- '-Cut\.png$')" -eq 1
check "and it was retaken" test "$(grep -c "screenshot .*-Cut\.png" "$work/demo.out")" -eq 2
for moment in midspin full; do
    check "the workshop pictured $moment" bash -c "ls '$shots'/[0-9][0-9][0-9]-Rope-$moment.png >/dev/null"
done
for step in field harvest shed workshop boiler tailor store; do
    check "the map pictured at the $step step" bash -c "ls '$shots'/[0-9][0-9][0-9]-Map-$step.png >/dev/null"
done

# The first pass alone, then the end chapter (the replay) from its map: the replay may only write
# its own state and the boiler's dye hand-out; the plots and the pen's timer go on with the time
# spent on the real map.
chapters=$(dirname "$woolroad")/assets/demo
{ cat $(ls "$chapters"/*.script | grep -v 99-end); echo quit; } > "$work/pass.script"
"$woolroad" --headless --prefs "$work/pass.db" --script "$work/pass.script" > "$work/pass.out" 2>&1
check "the first pass alone plays to its end" test $? -eq 0
cp "$work/pass.db" "$work/replay.db"
"$woolroad" --headless --prefs "$work/replay.db" --scene Map --script "$chapters/99-end.script" > "$work/replay.out" 2>&1
check "the replay plays to its end" test $? -eq 0
kept='^(inTutorial|tutorialOrder|ScrollPos|CollectedRedColor|CollectedYellowColor|SheepStayTimer|Plot[0-9]+_[a-zA-Z]+)\b'
"$woolroad" prefs list --prefs "$work/pass.db" | grep -Ev "$kept" > "$work/pass.prefs"
"$woolroad" prefs list --prefs "$work/replay.db" | grep -Ev "$kept" > "$work/replay.prefs"
check "the replay changed no stock or coin" diff "$work/pass.prefs" "$work/replay.prefs"
check "and it counts as finished" test "$("$woolroad" prefs get tutorialOrder --prefs "$work/replay.db")" = 6

[ $failures -eq 0 ] || { cat "$work/demo.out"; exit 1; }
echo "demo: all checks passed"
