#!/usr/bin/env bash
# The demo's spinning chapter on its own, from the map as the shearing chapter leaves it (one
# yarn, the tutorial at the spinning step): it spins the yarn into one rope, pictured twice.
source "$(dirname "$0")/launches.bash" "$@"
chapter=$(dirname "$0")/../../assets/demo/20-spinning.script
set_pref YarnGenerated int 1
set_pref tutorialOrder int 2
{ echo "wait 2.5"; cat "$chapter"; echo "quit"; } > "$work/chapter.script"
launch chapter 0 --scene Map --screenshots "$work/shots"
for key in RopeGenerated:1 YarnGenerated:0 tutorialOrder:3; do
    check "$key" test "$(pref "${key%%:*}")" = "${key#*:}"
done
for moment in midspin full; do
    check "the workshop pictured $moment" bash -c "ls '$work/shots'/[0-9][0-9][0-9]-Rope-$moment.png >/dev/null"
done
finish "the spinning chapter"
