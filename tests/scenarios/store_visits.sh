#!/usr/bin/env bash
# Visits of the store across launches: the shelf dressed from the stock, a sale that survives a
# kill, a visit that ends on the final panel and keeps every count, kills on the way back to the
# map, and a visit left early.
source "$(dirname "$0")/launches.bash" "$@"
shelf=ShelfCanvas/ObjectPanelScroll/Content

# 2 red, 0 blue, 5 green and nothing else: red shows 2, green 5, the others cannot be pulled.
set_ints RedCloth:2
set_ints GreenCloth:5
cat > "$work/dress.script" <<SCRIPT
tap StoreTimer
wait 2.5
expect scene Store
expect text $shelf/Red/0/0 "2"
expect text $shelf/Green/0/0 "5"
expect field $shelf/Red BoxCollider2D.enabled true
expect field $shelf/Green BoxCollider2D.enabled true
expect field $shelf/Blue BoxCollider2D.enabled false
expect field $shelf/Orange BoxCollider2D.enabled false
expect field $shelf/Yellow BoxCollider2D.enabled false
expect field $shelf/Purple BoxCollider2D.enabled false
wait 7
drag $shelf/Red to Generator1/CustomerZone 1.0
wait 0.5
expect text $shelf/Red/0/0 "1"
kill
SCRIPT
launch dress 137 --scene Map
check "the sale outlives the kill: one red left" test "$(pref RedCloth)" = 1
check "and its 3 coins" test "$(pref TotalCoin)" = 3
check "the green untouched" test "$(pref GreenCloth)" = 5

# Selling the last cloth opens the final panel; leaving through it keeps every count.
set_ints GreenCloth:0
cat > "$work/sold_out.script" <<SCRIPT
tap StoreTimer
wait 2.5
wait 7
# pulled straight up out of the shelf first, then carried across to the customer on the right
press $shelf/Red
move -7.5 -5.5
frames 2
move Generator2/CustomerZone
frames 3
release
wait 0.3
expect active FinalCanvas/FinalPanel true
expect text FinalCanvas/FinalPanel/Card/Rows/TotalCoin/Value "6"
tap FinalCanvas/FinalPanel/Card/MapButton
wait 2.5
expect scene Map
quit
SCRIPT
launch sold_out 0 --scene Map
check "no red left" test "$(pref RedCloth)" = 0
check "6 coins" test "$(pref TotalCoin)" = 6

# Killed on the way back to the map after the last sale, with and without a pause first: the
# sale is neither lost nor counted twice.
for ending in paused killed; do
    set_ints RedCloth:1
    coins=$(pref TotalCoin)
    end_wait $ending "tap StoreTimer
wait 2.5
wait 7
drag $shelf/Red to Generator1/CustomerZone 1.0
wait 0.3
tap FinalCanvas/FinalPanel/Card/MapButton
wait 1" --scene Map
    check "$ending: the cloth sold once" test "$(pref RedCloth)" = 0
    check "$ending: paid once" test "$(pref TotalCoin)" = $((coins + 3))
done

# Leaving early through the back button sells nothing (after a try of the scroll zone).
set_ints BlueCloth:1
cat > "$work/early.script" <<SCRIPT
tap StoreTimer
wait 2.5
expect scene Store
# A finger resting on a scroll zone at the shelf's end scrolls it; lifted, it stops.
press ShelfCanvas/ScrollRight
frames 3
expect field "Main Camera" ScrollDragDrop.moveScroll true
release
frames 1
expect field "Main Camera" ScrollDragDrop.moveScroll false
wait 1
tap BackButton
wait 2.5
expect scene Map
quit
SCRIPT
launch early 0 --scene Map
check "the blue cloth is still there" test "$(pref BlueCloth)" = 1
check "the purse unchanged" test "$(pref TotalCoin)" = 12
finish "store visits"
