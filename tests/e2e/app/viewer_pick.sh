#!/usr/bin/env bash
# Picking and heights in a real window, on a blue slab (height 5 of modelSize 20) that hides a red circle
# (height 2) lying in front of it in the model list: a left click shows the picked primitive's height ratio
# and outlines it in red; the list order, not the picture, decides between overlapping bases; empty ground
# shows 0.00; a right click only clears the status line; a pick hides the help; the valuator sets the picked
# height, which changes the picture; in the view along X nothing can be picked.
source "$(dirname "$0")/viewer_lib.sh"
start_viewer
open_model "$fixtures/viewer/pick.prz"
canvas_shot "$work/model.png"
read -r bx0 by0 bx1 by1 <<<"$(pictures find "$work/model.png" 0,0,255 --tolerance 0)"
[[ -n "$bx1" ]] || fail "the blue slab is not drawn"
(($(count_colour "$work/model.png" 255,0,0 0) == 0)) || fail "the hidden circle shows, or red edges before a pick"

# slab_point <fx> <fy>: the canvas fraction of that fraction of the slab's top as seen (0, 0 top-left).
slab_point() {
    SX=$(awk -v a="$bx0" -v b="$bx1" -v f="$1" 'BEGIN { printf "%.4f", a + f * (b - a) }')
    SY=$(awk -v a="$by0" -v b="$by1" -v f="$2" 'BEGIN { printf "%.4f", a + f * (b - a) }')
}

# pick <fx> <fy> <expected>: a left click at that fraction of the slab; the height field must then show the
# expected text.
pick() {
    slab_point "$1" "$2"
    click_canvas "$SX" "$SY"
    [[ "$(height_text)" == "$3" ]] || fail "a click at $1,$2 of the slab shows '$(height_text)', not '$3'"
}

echo "case: picks" >&2
pick 0.25 0.5 0.25 # the slab at (5, 5)
canvas_shot "$work/picked.png"
(($(count_colour "$work/picked.png" 255,0,0 0) > 100)) || fail "the picked slab has no red edges"
pick 0.75 0.5 0.10 # (15, 5): inside the circle, which comes first in the list though the slab hides it
before=$(mark)
canvas_point 0.02 0.02
xdotool mousemove "$PX" "$PY" click 1 # empty ground
handled "$before"
[[ "$(height_text)" == "0.00" ]] || fail "a click on empty ground shows '$(height_text)', not 0.00"
canvas_shot "$work/shot.png"
(($(count_colour "$work/shot.png" 255,0,0 0) == 0)) || fail "red edges remain after a click on empty ground"

echo "case: right button" >&2
pick 0.25 0.5 0.25
before=$(mark)
slab_point 0.75 0.5
click_canvas "$SX" "$SY" 3
grep -q '^tk: set heightval' <(tail -n "+$before" "$work/out") && fail "a right click picked"
expect_status " " "after a right click"

echo "case: a pick hides the help" >&2
press h
expect_status "$help_status" "h"
pick 0.25 0.5 0.25
canvas_shot "$work/shot.png"
(($(count_colour "$work/shot.png" 0,0,255 0) > 1000)) || fail "the model did not come back after a pick"

echo "case: valuator" >&2
blue_before=$(count_colour "$work/shot.png" 0,0,255 0)
shown=$(grep -n "^tk: shown Prizma$" "$work/out" | head -n 1 | cut -d: -f1)
before=$(mark)
click_item heightfactor "$shown"
wait_idle "$before"
canvas_shot "$work/raised.png"
blue_after=$(count_colour "$work/raised.png" 0,0,255 0)
# The eye is about 137 units above the top at height 5: at 10 the top looks (137 / 132)^2, 7.7 % larger.
((blue_after > blue_before * 104 / 100)) ||
    fail "raising the slab did not bring its top nearer ($blue_before blue pixels before, $blue_after after)"
slab_point 0.25 0.5
click_canvas "$SX" "$SY" # the ratio is shown again at the next pick
ratio=$(height_text)
awk -v r="$ratio" 'BEGIN { exit !(r >= 0.45 && r <= 0.55) }' ||
    fail "the valuator's middle gave the height ratio $ratio, not about 0.50"

echo "case: the view along X" >&2
press x
before=$(mark)
click_canvas 0.5 0.5
grep -q '^tk: set heightval' <(tail -n "+$before" "$work/out") && fail "a click in the view along X picked"

quit_discarding # the raised slab is not saved
echo PASS
