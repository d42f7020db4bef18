#!/usr/bin/env bash
# The command line as a player or a maintainer uses it: version, the prefs tool on a real SQLite
# file, a damaged save moved aside, and the exit statuses of scripts.
source "$(dirname "$0")/launches.bash" "$@"

check "--version prints a version" bash -c "'$woolroad' --version | grep -Eq '^woolroad [0-9]+\.[0-9]+\.[0-9]+$'"
check "--help prints the usage and succeeds" bash -c "'$woolroad' --help | grep -q '^usage: woolroad'"
check "an unknown argument is still an error" bash -c "! '$woolroad' --frobnicate 2>/dev/null"

missing=$work/missing.db
for read in "get SheepMax" "list"; do
    "$woolroad" prefs $read --prefs "$missing" > "$work/missing.out" 2>&1
    check "prefs $read of a missing save fails" test $? -ne 0
    check "and says so" grep -q "no save file at $missing" "$work/missing.out"
    check "without making one" test ! -e "$missing"
done

"$woolroad" prefs set SheepMax int 3 --prefs "$db"
"$woolroad" prefs set ScrollPos float 2342.5 --prefs "$db"
"$woolroad" prefs set taskList0 string "Red" --prefs "$db"
check "get reads back an int" test "$("$woolroad" prefs get SheepMax --prefs "$db")" = 3
check "get reads back a float" test "$("$woolroad" prefs get ScrollPos --prefs "$db")" = 2342.5
check "get of an absent key prints the zero of its type" test "$("$woolroad" prefs get Nothing float --prefs "$db")" = 0
check "list is sorted, typed and tab separated" test "$("$woolroad" prefs list --prefs "$db")" = \
    "$(printf 'ScrollPos\tfloat\t2342.5\nSheepMax\tint\t3\ntaskList0\tstring\tRed')"
check "the file is plain SQLite" test "$(sqlite3 "$db" "select value from prefs where key = 'SheepMax'")" = 3
check "a malformed value is refused" bash -c "! '$woolroad' prefs set SheepMax int three --prefs '$db' 2>/dev/null"

garbage=$work/garbage.db
head -c 4096 /dev/urandom > "$garbage"
output=$("$woolroad" --headless --frames 5 --prefs "$garbage" 2>&1)
check "a damaged save does not stop the game" test $? -eq 0
check "one error line names both paths" test "$(grep -c "error: .*$garbage.*$garbage.corrupt-" <<< "$output")" -eq 1
check "the damaged file is kept aside" bash -c "ls '$garbage'.corrupt-* >/dev/null"
check "a fresh store replaces it" test "$(sqlite3 "$garbage" 'select count(*) from prefs')" = 0

script=$work/bad.script
printf 'wait 1\nwiggle 2\n' > "$script"
"$woolroad" --headless --prefs "$db" --script "$script" > "$work/bad.out" 2>&1
check "a malformed script exits 2" test $? -eq 2
check "and names the line" grep -q 'line 2: wiggle 2: unknown verb' "$work/bad.out"
check "before anything runs" bash -c "! grep -q 'scene loaded' '$work/bad.out'"

printf 'wait 0.1\nexpect scene Elsewhere\n' > "$script"
"$woolroad" --headless --prefs "$db" --script "$script" > "$work/fail.out" 2>&1
check "a failed expectation exits 1" test $? -eq 1
check "and says what it found" grep -q 'script line 2: expect scene Elsewhere' "$work/fail.out"

printf 'wait 0.1\nkill\nwait 1\n' > "$script"
"$woolroad" --headless --prefs "$db" --script "$script" > /dev/null 2>&1
check "kill ends the process as a crash would" test $? -eq 137

# Numbers from the command line are finite and in range, and a script is a file.
for bad in "--seconds 5e7" "--seconds nan" "--seconds -1" "--frames 3000000000"; do
    check "$bad is refused" bash -c "! '$woolroad' --headless $bad --prefs '$db' 2>/dev/null"
done
mkdir -p "$work/scripts.d"
"$woolroad" --headless --prefs "$db" --script "$work/scripts.d" > "$work/folder.out" 2>&1
check "a script that is a folder exits 2" test $? -eq 2
check "saying so" grep -q 'is not a file' "$work/folder.out"

finish "command line"
