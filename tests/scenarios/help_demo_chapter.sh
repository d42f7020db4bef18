#!/usr/bin/env bash
# The demo's help chapter on its own, from a store as the store chapter leaves it: the first
# visit's red cloth goes onto the level-1 board, which is left half done.
source "$(dirname "$0")/launches.bash" "$@"
chapter=$(dirname "$0")/../../assets/demo/60-help.script
set_ints tutorialOrder:6 GameLevel:1 TotalCoin:3
{ cat "$chapter"; echo quit; } > "$work/chapter.script"
launch chapter 0 --scene Map
for key in HelpScene:1 RedCloth:0 taskListCount:1 taskList0:Red GameLevel:1 TotalCoin:3 HelpFirstTime:1; do
    check "$key" test "$(pref "${key%%:*}")" = "${key#*:}"
done

finish "help chapter"
