#!/usr/bin/env bash
# The built-in demo plays the chain through input only and leaves a picture of each scene: the
# sheep it shears turns into one yarn on the map, and the yarn it spins into one rope.
source "$(dirname "$0")/launches.bash" "$@"
shots=$work/shots
"$woolroad" --headless --demo --prefs "$db" --screenshots "$shots" > "$work/demo.out" 2>&1
check "the demo plays to its end" test $? -eq 0
for key in RopeGenerated:1 YarnGenerated:0 SheepGenerated:0 SheepStatus:1 tutorialOrder:3; do
    check "$key" test "$("$woolroad" prefs get "${key%%:*}" --prefs "$db")" = "${key#*:}"
done
for scene in Splash Main Map Cut Rope; do
    check "a picture of $scene" bash -c "ls '$shots'/[0-9][0-9][0-9]-$scene.png >/dev/null"
done
check "one picture of the shed, taken after the shearing" test "$(ls "$shots" | grep -c -- '-Cut\.png$')" -eq 1
check "and it was retaken" test "$(grep -c "screenshot .*-Cut\.png" "$work/demo.out")" -eq 2
for moment in midspin full; do
    check "the workshop pictured $moment" bash -c "ls '$shots'/[0-9][0-9][0-9]-Rope-$moment.png >/dev/null"
done

[ $failures -eq 0 ] || { cat "$work/demo.out"; exit 1; }
echo "demo: all checks passed"
