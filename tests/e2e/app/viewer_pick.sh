#!/usr/bin/env bash
# Picking and heights in a real window, on a blue slab (height 5 of modelSize 20) that hides a red circle
# (height 2) lying in front of it in the model list: a left click shows the picked primitive's height ratio
# and outlines it in red; the list order, not the picture, decides between overlapping bases; empty ground
# shows 0.00; a right click only clears the status line; a pick hides the help; the valuator sets the picked
# height, which changes the picture, and so does a height typed into the height field and Enter (keys typed
# there run no command; a text that is no fraction from 0 to 1 gets the error box and changes nothing;
# Escape applies nothing; both give the keyboard back to the canvas); in the view along X nothing can be
# picked; a click that comes together with a resize picks on the new size.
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

echo "case: the height field" >&2
# type_in_field <keys...>: a click in the height field, its text selected and deleted, then the keys typed.
type_in_field() {
    click_item heightval "$shown"
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 "$1"
}
before=$(mark)
type_in_field "x"
wait_idle "$before"
grep -q '^tk: set topmsg' <(tail -n "+$before" "$work/out") && fail "x typed into the height field ran a command"
before=$(mark)
xdotool key BackSpace
xdotool type --delay 20 "0.25"
xdotool key Return # the slab back to 0.25 of modelSize, its first height
wait_line "^tk: swapped datascreen" "$before" || fail "Enter in the height field drew nothing"
wait_idle "$before"
canvas_shot "$work/typed.png"
blue_typed=$(count_colour "$work/typed.png" 0,0,255 0)
((blue_typed < blue_after * 98 / 100)) ||
    fail "0.25 and Enter in the height field did not lower the slab ($blue_after blue pixels, now $blue_typed)"
press x # the canvas has the keyboard again: x is the view along X
press p
canvas_shot "$work/typed.png"
blue_typed=$(count_colour "$work/typed.png" 0,0,255 0)
for bad in "1.5" "abc" "0.5x"; do
    before=$(mark)
    type_in_field "$bad"
    xdotool key Return
    wait_shown "$error_box" "$before"
    grep -qxF "tk: text  A altura deve ser um numero de 0 a 1. " <(tail -n "+$SHOWN_AT" "$work/out") ||
        fail "the error box for '$bad' does not say what a height is"
    xdotool windowfocus --sync "$WIN" key Return
    wait_hidden "$error_box" "$SHOWN_AT"
    wait_idle "$LINE_AT"
done
canvas_shot "$work/refused.png"
same_picture "$work/refused.png" "$work/typed.png" "heights that are no fraction from 0 to 1 changed the model"
before=$(mark)
type_in_field "0.9"
xdotool key Escape # nothing applied, the canvas has the keyboard again
wait_idle "$before"
canvas_shot "$work/escaped.png"
same_picture "$work/escaped.png" "$work/typed.png" "Escape in the height field applied the text"
press x

echo "case: the view along X" >&2
press x
before=$(mark)
click_canvas 0.5 0.5
grep -q '^tk: set heightval' <(tail -n "+$before" "$work/out") && fail "a click in the view along X picked"

echo "case: a click that comes with a resize" >&2
# The window narrowed to 450 pixels: the canvas's aspect goes from wide to tall, and the slab's left end
# moves on the canvas. Where it is at the narrow size is found first; then, from the wide size, the resize
# and a click there come in one batch of events: the click must pick on the narrow size (the slab).
press p
geometry "$MAIN"
wide_w=$WIDTH wide_h=$HEIGHT margin_w=$((WIDTH - CANVAS_W))
resize_to() {
    local before
    before=$(mark)
    xdotool windowsize --sync "$MAIN" "$1" "$wide_h"
    wait_line "^tk: swapped datascreen" "$before" || fail "the canvas was not drawn at width $1"
    wait_idle "$before"
    CANVAS_W=$(($1 - margin_w))
}
resize_to 450
canvas_shot "$work/narrow.png"
read -r bx0 by0 bx1 by1 <<<"$(pictures find "$work/narrow.png" 0,0,255 --tolerance 0)"
[[ -n "$bx1" ]] || fail "the slab is not drawn in the narrow window"
slab_point 0.06 0.5 # (1.2, 5): the slab's left end
canvas_point "$SX" "$SY"
narrow_x=$PX narrow_y=$PY
resize_to "$wide_w"
for trial in 1 2 3; do
    before=$(mark)
    xdotool windowsize "$MAIN" 450 "$wide_h" mousemove "$narrow_x" "$narrow_y" click 1
    handled "$before"
    [[ "$(height_text)" == "0.25" ]] ||
        fail "trial $trial: a click with a resize picked on the old size ('$(height_text)', not the slab's 0.25)"
    pick_empty=$(mark)
    canvas_point 0.02 0.02
    xdotool mousemove "$PX" "$PY" click 1 # empty ground: 0.00 again
    handled "$pick_empty"
    resize_to "$wide_w"
done

quit_discarding # the raised slab is not saved
echo PASS
