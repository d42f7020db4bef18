#!/usr/bin/env bash
# Pinching the real map: switched off until the first pass is complete (and in the tutorial
# replay); then two fingers zoom it in to 5.5 and out to 7.68, the scroll view keeps the size the
# camera shows, and zooming out pulls the farm back toward its middle band.
source "$(dirname "$0")/launches.bash" "$@"

cat > "$work/locked.script" <<'SCRIPT'
frames 2
expect field "Main Camera" PinchZoom.enabled false
pinch 3 1
expect field "Main Camera" Camera.orthographicSize 7.68
quit
SCRIPT
launch locked 0 --scene Map
set_pref inTutorial int 1
set_pref tutorialOrder int 6
launch locked 0 --scene MapTutorial

rm -f "$db"*
set_pref tutorialOrder int 6
cat > "$work/pinch.script" <<'SCRIPT'
frames 2
expect field "Main Camera" PinchZoom.enabled true
pinch 3 1
expect field "Main Camera" Camera.orthographicSize 5.5
# The scroll view stretches over the canvas (2732 x 1536): its size 1956.51 x 1100 is that less these.
expect field ScrollView RectTransform.sizeDelta [-775.49,-436]
expect field ScrollView ScrollRect.enabled false
frames 1
expect field ScrollView ScrollRect.enabled true
# Seen at x 3000 (past the right end of the band): zooming out pulls it toward 2345.
set field InnerPanel RectTransform.anchoredPosition [3000,200]
frames 2
pinch 0.2 1
expect field "Main Camera" Camera.orthographicSize 7.68
expect field ScrollView RectTransform.sizeDelta [0,0]
expect field InnerPanel RectTransform.anchoredPosition [2345,0]
quit
SCRIPT
launch pinch 0 --scene Map

finish "map pinch"
