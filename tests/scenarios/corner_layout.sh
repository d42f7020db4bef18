#!/usr/bin/env bash
# Corner widgets pinned to the corners of screens of other shapes than the reference one: the
# upper corners keep a margin of 0.25 world units, the lower ones none, and the coin panel leaves
# its coin (child 1) where it was placed.
source "$(dirname "$0")/launches.bash" "$@"

# The camera shows 7.68 world units above the centre, so the top-right corner is (7.68 * W / H,
# 7.68); the canvas has 100 UI units per world unit and its centre at the world's origin.
# The help button shows once the guided first pass is over.
set_pref tutorialOrder int 6
for size in 2732x1536 2000x1000 1080x2340; do
    w=${size%x*} h=${size#*x}
    at() { awk -v w="$w" -v h="$h" -v kx="$1" -v dx="$2" -v y="$3" 'BEGIN { printf "[%.2f,%.2f]", kx * 768 * w / h + dx, y }'; }
    name=screen_$size
    cat > "$work/$name.script" <<SCRIPT
wait 2.4
# Main menu: the switches in the bottom-right corner (380 x 180, their margin inside).
expect field Switches RectTransform.anchoredPosition $(at 1 -190 -678)
tap PlayButton
wait 2.1
# Map: the coin panel top right (320 x 120), its coin left where the panel put it, and the menu
# buttons top left (290 x 130).
expect field CoinPanel RectTransform.anchoredPosition $(at 1 -185 683)
expect field Coin RectTransform.anchoredPosition $(at 1 -297 685)
expect field TopLeftButtons RectTransform.anchoredPosition $(at -1 170 678)
tap HelpButton
wait 2.1
# A placeholder scene's back button (150 x 150), top left.
expect field BackButton RectTransform.anchoredPosition $(at -1 100 668)
SCRIPT
    launch "$name" 0 --size "$size"
done

finish "corner layout"
