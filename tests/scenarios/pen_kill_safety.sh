#!/usr/bin/env bash
# The pen is never left impossible by a kill, and a store that holds an impossible pen (from an
# older version, or edited by hand) is brought back to the nearest possible one on load.
source "$(dirname "$0")/launches.bash" "$@"

to_the_map='wait 2.5
tap PlayButton
wait 2.5
expect scene Map'

# Killed in the frames right after the map took a shorn sheep: the pen's status, count and timer
# reach the store together, so the relaunched pen grows one sheep and then stays full.
cat > "$work/shorn.script" <<SCRIPT
$to_the_map
tap SheepTimer
wait 2.5
expect scene Cut
set field SheepController SheepAreaController.returnFlag true
tap BackButton
wait 2.04
expect scene Map
expect field SheepController SheepAreaController.generatedSheep 0
frames 2
kill
SCRIPT
launch shorn 137
check "the shorn sheep is saved gone, a cycle growing" test "$(pref SheepGenerated):$(pref SheepStatus)" = 0:1

cat > "$work/regrow.script" <<SCRIPT
$to_the_map
wait 730
expect field SheepController SheepAreaController.generatedSheep 1
expect field SheepController SheepAreaController.status 2
kill
SCRIPT
launch regrow 137
check "a pen of one holds one sheep after 730 s, saved full" test "$(pref SheepGenerated):$(pref SheepStatus)" = 1:2

# Stored pens that cannot be, and what the map makes of them: status, count, capacity, timer.
restore() {  # restore NAME STATUS GENERATED MAX STAYTIMER -> expected status, count and timer
    local name=$1
    rm -f "$db"*
    set_pref SheepStatus int "$2"
    set_pref SheepGenerated int "$3"
    set_pref SheepMax int "$4"
    set_pref SheepStayTimer float "$5"
    printf '%s\nexpect field SheepController SheepAreaController.status %s\nexpect field SheepController SheepAreaController.generatedSheep %s\nexpect field SheepController SheepAreaController.maxSheep %s\nexpect field SheepController SheepAreaController.waitTimer %s\nquit\n' \
        "$to_the_map" "$6" "$7" "$8" "$9" > "$work/$name.script"
    launch "$name" 0
}
restore full-but-empty     2 0 1 0     1 0 1 120  # grows again
restore growing-but-full   1 2 2 30    2 2 2 0    # full: grows no more
restore over-capacity      2 5 1 0     2 5 1 0    # every sheep kept
restore negative-count     1 -3 2 30   1 0 2 90
restore negative-timer     1 0 1 -50   1 0 1 120
restore huge-timer         1 0 1 1e9   1 0 1 120
restore top-of-range       1 2147483647 4 0  2 2147483647 4 0
check "the huge pen is saved as it was, not wrapped" test "$(pref SheepGenerated)" = 2147483647

# A pen above its capacity stays full when one sheep is shorn off it.
rm -f "$db"*
set_pref SheepStatus int 2
set_pref SheepGenerated int 5
cat > "$work/shear-over.script" <<SCRIPT
$to_the_map
tap SheepTimer
wait 2.5
set field SheepController SheepAreaController.returnFlag true
tap BackButton
wait 2.04
expect field SheepController SheepAreaController.generatedSheep 4
expect field SheepController SheepAreaController.status 2
quit
SCRIPT
launch shear-over 0
finish "pen kill safety"
