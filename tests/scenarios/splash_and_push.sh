#!/usr/bin/env bash
# The launch: the splash opens the main menu after 2.3 s with no input, and the push-messaging hook
# on the splash only writes log lines: one error line when the client's dependency check fails,
# the sender of each message (made safe for the log), one line per registration token and never
# the token itself.
source "$(dirname "$0")/launches.bash" "$@"

# The hook asks for the check when the splash is created, before the first frame; the client
# answers at that frame's end, so the status is told before any frame runs.
escape=$(printf '\033')
cat > "$work/launch.script" <<SCRIPT
push-status 3
expect scene Splash
frames 1
push-message ""
push-token SECRET-TOKEN-ONE
push-token SECRET-TOKEN-TWO
frames 1
push-token SECRET-TOKEN-THREE
push-message "farm${escape}[2J"
wait 2.24
expect scene Splash
wait 0.04
expect scene Main
wait 1
expect scene Main
SCRIPT
launch launch 0
out=$work/launch.out

check "one error line for the failed check" test "$(grep -c '^error: ' "$out")" -eq 1
check "and it gives the status" grep -q '^error: .*push.*3$' "$out"
check "three tokens, three lines" test "$(grep -cx 'Received Registration Token: ' "$out")" -eq 3
check "no token text anywhere" bash -c "! grep -q 'SECRET' '$out'"
check "an empty sender, nothing after the colon" grep -qx 'Received a new message from: ' "$out"
check "a sender's control characters are escaped" grep -qxF 'Received a new message from: farm\x1B[2J' "$out"
check "and never reach the log raw" bash -c "! grep -q \$'\\033' '$out'"
check "the splash then the menu, nothing else" test "$(grep '^scene loaded' "$out" | tr '\n' ' ')" = \
    "scene loaded: Splash scene loaded: Main "

# A check that succeeds writes nothing.
printf 'frames 3\n' > "$work/available.script"
launch available 0
check "an available client logs nothing" bash -c "! grep -qi 'error\|push' '$work/available.out'"

finish "splash and push"
