#!/usr/bin/env bash
# The save's path as a player may get it wrong, and two games on one save: whatever is not a
# damaged save is refused with its name and left exactly as it was; a second game on a save in
# use says so and exits, while the prefs tool can still read it.
source "$(dirname "$0")/launches.bash" "$@"

refused() {  # refused WHAT PATH: the game exits non-zero, naming the path, and so does prefs get
    local what=$1 path=$2 output
    output=$("$woolroad" --headless --frames 3 --prefs "$path" 2>&1)
    check "$what: the game exits non-zero" test $? -ne 0
    check "$what: the message names it" grep -qF "$path" <<< "$output"
    check "$what: nothing is moved aside" bash -c "! ls '$path'.corrupt-* 2>/dev/null"
    [ -f "$path" ] && return  # a good save, only read-only: the tool still reads it
    output=$("$woolroad" prefs get SheepMax --prefs "$path" 2>&1)
    check "$what: prefs get exits non-zero" test $? -ne 0
}

mkdir -p "$work/folder.db"
echo "holiday" > "$work/folder.db/notes.txt"
refused "a folder" "$work/folder.db"
check "the folder keeps its files" test "$(cat "$work/folder.db/notes.txt")" = holiday

mkfifo "$work/fifo.db"
refused "a FIFO" "$work/fifo.db"
check "the FIFO is still there" test -p "$work/fifo.db"

"$woolroad" prefs set TotalCoin int 42 --prefs "$work/locked.db"
chmod a-w "$work/locked.db"
refused "a read-only save" "$work/locked.db"
check "the read-only save is untouched" test "$(sqlite3 "$work/locked.db" 'select value from prefs')" = 42
check "and prefs get still reads it" test "$("$woolroad" prefs get TotalCoin --prefs "$work/locked.db")" = 42

# A game plays on the save; a second one is turned away; the tool reads but does not write.
"$woolroad" prefs set TotalCoin int 7 --prefs "$db"
# Headless time runs as fast as the machine can: a long stretch of game time keeps it busy.
"$woolroad" --headless --seconds 86400 --prefs "$db" > "$work/first.out" 2>&1 &
first=$!
# Until the game holds the save's lock (the lock file itself stays from the prefs tool's write).
for _ in $(seq 300); do flock -n "$db.lock" true || break; sleep 0.1; done
output=$("$woolroad" --headless --frames 3 --prefs "$db" 2>&1)
check "a second game on the save exits non-zero" test $? -ne 0
check "saying the save is in use" grep -q 'in use by another game' <<< "$output"
check "prefs get reads it meanwhile" test "$("$woolroad" prefs get TotalCoin --prefs "$db")" = 7
check "prefs list reads it meanwhile" bash -c "'$woolroad' prefs list --prefs '$db' | grep -q TotalCoin"
check "prefs set is refused meanwhile" bash -c "! '$woolroad' prefs set TotalCoin int 9 --prefs '$db' 2>/dev/null"
kill "$first"; wait "$first" 2>/dev/null
check "once the game is gone, prefs set works" "$woolroad" prefs set TotalCoin int 9 --prefs "$db"
check "and the value is there" test "$("$woolroad" prefs get TotalCoin --prefs "$db")" = 9

finish "one game per save"
