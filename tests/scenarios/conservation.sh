#!/usr/bin/env bash
# Nothing is lost or made twice, whenever the game dies. The demo's play is killed at seeded
# random frames; each killed store is relaunched onto the map, looked at, then played on for
# 130 s (long enough for the pen to grow a sheep). Every unit of the chain (sheep, yarn, rope,
# dyed rope, cloth, cloth sold, cloth on the order board, less the cloth the help scene gives on
# a first visit) is counted: right after the relaunch there is exactly the one
# unit the first visit makes, wherever the kill fell; after the 130 s there is one more exactly
# when the pen had room for it; the pen is always possible and coins move only with sales.
source "$(dirname "$0")/launches.bash" "$@"
points=${KILL_POINTS:-300}
[ "${WOOLROAD_SANITIZED:-OFF}" = ON ] && points=${KILL_POINTS:-48}  # each run is several times slower there
chapters=$(dirname "$woolroad")/assets/demo
clothPrice=3  # the demo sells its cloth at level 1, where every customer wishes red

# The demo's length in frames, from its chapters: every wait, and the glide time of every stroke.
demoFrames=$(cat "$chapters"/*.script | awk '
    $1 == "wait" { f += $2 * 50 } $1 == "frames" { f += $2 }
    $1 == "path" || $1 == "drag" || $1 == "circle" { f += $NF * 50 } $1 == "tap" { f += 2 }
    END { printf "%d", f }')

cat > "$work/look.script" <<'SCRIPT'
wait 2.5
tap PlayButton
wait 2.5
expect scene Map
wait 0.5
quit
SCRIPT
sed 's/^wait 0.5$/wait 130/' "$work/look.script" > "$work/play-on.script"

# units SAVE: "units coins sheep max status" as the save holds them
units() {
    "$woolroad" prefs list --prefs "$1" | awk -v price=$clothPrice '
        { v[$1] = $3 }
        END {
            cloth = v["RedCloth"] + v["BlueCloth"] + v["GreenCloth"] + v["YellowCloth"] + v["OrangeCloth"] + v["PurpleCloth"]
            sold = int(v["TotalCoin"] / price)
            onBoard = v["taskListCount"] > 0 ? v["taskListCount"] : 0
            given = v["HelpScene"] ? 1 : 0
            printf "%d %d %d %d %d", v["SheepGenerated"] + v["YarnGenerated"] + v["RopeGenerated"] + \
                v["ColoredRopeGenerated"] + cloth + sold + onBoard - given, \
                v["TotalCoin"], v["SheepGenerated"], v["SheepMax"], v["SheepStatus"]
        }'
}

possiblePen() {  # sheep max status
    [ "$3" -eq 2 ] && [ "$1" -ge "$2" ] && return 0
    [ "$3" -eq 1 ] && [ "$1" -lt "$2" ] && [ "$1" -ge 0 ] && return 0
    [ "$3" -eq 0 ] && [ "$1" -eq 1 ] && [ "$2" -eq 1 ] && return 0
    return 1
}

# One kill point (a run number and the frame it is killed at); prints
# "opened|failed lost doubled impossible", and what went wrong after that.
point() {
    local k=$2 dir=$work/point-$1
    mkdir -p "$dir"
    { echo "kill $k"; cat "$chapters"/*.script; } > "$dir/killed.script"
    "$woolroad" --headless --prefs "$dir/prefs.db" --script "$dir/killed.script" > "$dir/killed.out" 2>&1
    if ! "$woolroad" --headless --prefs "$dir/prefs.db" --script "$work/look.script" > "$dir/look.out" 2>&1 ||
        ls "$dir"/prefs.db.corrupt-* > /dev/null 2>&1; then
        echo "failed 0 0 0 kill point $k, see $dir"
        return
    fi
    read -r unitsA coinsA sheepA maxA statusA <<< "$(units "$dir/prefs.db")"
    "$woolroad" --headless --prefs "$dir/prefs.db" --script "$work/play-on.script" > "$dir/play-on.out" 2>&1
    read -r unitsB coinsB sheepB maxB statusB <<< "$(units "$dir/prefs.db")"
    local grown=0 expected lost=0 doubled=0 impossible=0
    [ "$sheepA" -lt "$maxA" ] && grown=1
    expected=$((unitsA + grown))
    [ "$unitsA" -lt 1 ] && lost=$((1 - unitsA))
    [ "$unitsA" -gt 1 ] && doubled=$((unitsA - 1))
    [ "$unitsB" -lt "$expected" ] && lost=$((lost + expected - unitsB))
    [ "$unitsB" -gt "$expected" ] && doubled=$((doubled + unitsB - expected))
    [ $((coinsA % clothPrice)) -ne 0 ] || [ "$coinsB" -ne "$coinsA" ] && impossible=1
    possiblePen "$sheepA" "$maxA" "$statusA" && possiblePen "$sheepB" "$maxB" "$statusB" || impossible=1
    if [ $lost -gt 0 ] || [ $doubled -gt 0 ] || [ $impossible -gt 0 ]; then
        echo "opened $lost $doubled $impossible kill point $k: $unitsA -> $unitsB units, pen $sheepA/$maxA status $statusA"
    else
        echo "opened 0 0 0"
        rm -rf "$dir"
    fi
}
export -f point units possiblePen
export woolroad work chapters clothPrice

# Seeded kill points, spread over the whole demo.
awk -v n="$points" -v frames="$demoFrames" 'BEGIN { srand(20261224); for (i = 0; i < n; ++i) print i, 1 + int(rand() * frames) }' |
    xargs -P "$(nproc)" -L1 bash -c 'point "$0" "$1" 2>/dev/null' > "$work/results.txt"

read -r tried failed lost doubled impossible <<< "$(awk '
    { n++; if ($1 == "failed") f++; l += $2; d += $3; i += $4 }
    END { printf "%d %d %d %d %d", n, f, l, d, i }' "$work/results.txt")"
echo "kill points tried: $tried (demo of $demoFrames frames); stores that failed to open: $failed;" \
     "units lost: $lost; units doubled: $doubled; impossible pens or coins: $impossible"
grep -v '^opened 0 0 0$' "$work/results.txt" | head -5
check "every kill point was tried" test "$tried" -eq "$points"
check "every killed store opens" test "$failed" -eq 0
check "no unit is lost" test "$lost" -eq 0
check "no unit is doubled" test "$doubled" -eq 0
check "every pen is possible and coins move only with sales" test "$impossible" -eq 0
finish "conservation"
