# Sourced by the scenarios that span several launches of the game on one store:
#   source launches.bash "$@"   (the woolroad binary and a work directory)
#   launch NAME STATUS          plays $work/NAME.script on the shared store; STATUS is the exit
#                               status expected (0, or 137 for a script that ends with kill)
#   check "what" command...     counts a failure when the command fails
#   pref KEY                    the stored value
#   near A B                    two numbers within 0.05
#   set_ints KEY:VALUE ...      stores whole numbers in the shared store
#   end_wait ENDING BODY [ARG]  plays BODY, a script that ends inside a mini-game's 2-second wait
#                               after its finish, then "pause" and "kill" (ENDING paused) or a
#                               kill alone (ENDING killed); the launch must end with status 137
#   relaunch EXPECT...          a launch onto the map that checks each EXPECT line there, then quits
#   finish "what"               the exit status of the scenario
set -u
woolroad=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
db=$work/prefs.db
failures=0

check() {
    local what=$1; shift
    if ! "$@"; then echo "FAILED: $what"; failures=$((failures + 1)); fi
}

launch() {
    local name=$1 expected=$2; shift 2
    # In a subshell, so that a killed game is not reported by this shell as a job that died.
    ( "$woolroad" --headless --prefs "$db" --script "$work/$name.script" "$@" > "$work/$name.out" 2>&1; exit $? ) 2>/dev/null
    local status=$?
    if [ $status -ne "$expected" ]; then
        echo "FAILED: the $name launch ended with $status, not $expected"
        grep -A1 '^script line' "$work/$name.out"
        failures=$((failures + 1))
    fi
}

pref() { "$woolroad" prefs get "$1" --prefs "$db"; }
set_pref() { "$woolroad" prefs set "$1" "$2" "$3" --prefs "$db" > /dev/null; }  # set_pref KEY TYPE VALUE
set_ints() {  # set_ints KEY:VALUE ...
    local entry
    for entry in "$@"; do set_pref "${entry%%:*}" int "${entry#*:}"; done
}

end_wait() {
    local ending=$1 body=$2; shift 2
    { printf '%s\n' "$body"; [ "$ending" = paused ] && echo pause; echo kill; } > "$work/$ending.script"
    launch "$ending" 137 "$@"
}

relaunch() {
    { printf 'wait 1\nexpect scene Map\n'; printf '%s\n' "$@"; echo quit; } > "$work/relaunch.script"
    launch relaunch 0 --scene Map
}
near() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a - b < 0.05 && b - a < 0.05) }'; }

finish() {
    [ $failures -eq 0 ] || exit 1
    echo "$1: all checks passed"
}
