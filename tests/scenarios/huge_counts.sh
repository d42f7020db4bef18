#!/usr/bin/env bash
# Counts at the top of their range never wrap: the clothing stock of a store holding more than
# 2^31 cloths in all stays at the largest count, and a pen saved full at the largest count is
# saved as it was.
source "$(dirname "$0")/launches.bash" "$@"
set_pref RedCloth int 2147483647
set_pref BlueCloth int 10
set_pref YarnGenerated int 2147483647
cat > "$work/map.script" <<'SCRIPT'
wait 2.5
tap PlayButton
wait 2.5
expect scene Map
expect text StoreTimer/1 "2147483647"
expect text YarnTimer/1 "2147483647"
pause
quit
SCRIPT
launch map 0
check "the cloths are saved as they were" test "$(pref RedCloth):$(pref BlueCloth)" = 2147483647:10
check "the yarn is saved as it was" test "$(pref YarnGenerated)" = 2147483647
finish "huge counts"
