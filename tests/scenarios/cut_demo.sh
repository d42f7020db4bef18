#!/usr/bin/env bash
# The built-in demo plays the whole chain through input only and leaves a picture of each scene:
# the first sheep is shorn, spun, dyed red, sewn, sold for 3 coins; the help scene's first-visit
# cloth then goes onto the level-1 order board, which is saved half done.
source "$(dirname "$0")/launches.bash" "$@"
shots=$work/shots
"$woolroad" --headless --demo --prefs "$db" --screenshots "$shots" > "$work/demo.out" 2>&1
check "the demo plays to its end" test $? -eq 0
for key in SheepGenerated:0 SheepStatus:1 YarnGenerated:0 RopeGenerated:0 ColoredRopeGenerated:0 \
           ColoredRedRopeGenerated:0 CollectedRedColor:0 RedCloth:0 TotalCoin:3 tutorialOrder:6 HelpScene:1 \
           taskListCount:1 taskList0:Red GameLevel:1; do
    check "$key" test "$("$woolroad" prefs get "${key%%:*}" --prefs "$db")" = "${key#*:}"
done
for scene in Splash Main Map Cut Rope Sound Tailor Store Help; do
    check "a picture of $scene" bash -c "ls '$shots'/[0-9][0-9][0-9]-$scene.png >/dev/null"
done
check "one picture of the shed, taken after the shearing" test "$(ls "$shots" | grep -c -- '-Cut\.png$')" -eq 1
check "and it was retaken" test "$(grep -c "screenshot .*-Cut\.png" "$work/demo.out")" -eq 2
for moment in midspin full; do
    check "the workshop pictured $moment" bash -c "ls '$shots'/[0-9][0-9][0-9]-Rope-$moment.png >/dev/null"
done

[ $failures -eq 0 ] || { cat "$work/demo.out"; exit 1; }
echo "demo: all checks passed"
