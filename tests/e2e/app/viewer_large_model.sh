#!/usr/bin/env bash
# A large model in a real window: a grid of 20,000 primitives, which the viewer draws with its own renderer
# where the OpenGL is Mesa's software one (as under Xvfb). Its picture agrees, tile by tile, with OpenGL's
# own at full detail (the same viewer with PRIZMA_SOFTWARE_SCENE=0). A pick outlines the primitive in red,
# and the height valuator raises it. A steady drag shows frames while the button is held and a full one
# after the release, the same picture a later redraw of that view gives.
source "$(dirname "$0")/viewer_lib.sh"
model="$work/grid.prz"
bash "$models/generate-large.sh" 20000 >"$model"


echo "case: the picture is OpenGL's" >&2
VIEWER_WRAPPER="env PRIZMA_SOFTWARE_SCENE=0" start_viewer
open_model "$model"
canvas_shot "$work/opengl.png"
quit_discarding
start_viewer
open_model "$model"
canvas_shot "$work/model.png"
(($(count_colour "$work/model.png" 191,191,191 0) < CANVAS_W * CANVAS_H * 9 / 10)) || fail "no model drawn"
read -r _ pixels _ tiles <<<"$(pictures agree "$work/model.png" "$work/opengl.png" --tolerance 8)"
awk -v p="$pixels" -v t="$tiles" 'BEGIN { exit !(p >= 99.0 && t == 100.0) }' ||
    fail "the picture differs from OpenGL's: pixels $pixels % and tiles $tiles % within 8 levels"

echo "case: a pick and a height" >&2
red=$(count_colour "$work/model.png" 255,0,0 0) # the red primitives' lit tops
click_canvas 0.503 0.503                          # the middle of a primitive near the grid's middle
canvas_shot "$work/picked.png"
(($(count_colour "$work/picked.png" 255,0,0 0) > red + 10)) || fail "the click outlined nothing in red"
before=$(mark)
click_item heightfactor "$(grep -n "^tk: shown Prizma$" "$work/out" | head -n 1 | cut -d: -f1)" # half the size
wait_idle "$before"
canvas_shot "$work/raised.png"
read -r _ differing _ <<<"$(pictures compare "$work/raised.png" "$work/picked.png" --tolerance 16)"
((differing > 5)) || fail "raising the picked primitive changed $differing pixels" # seen from above: its top
echo "case: a steady drag" >&2
before=$(mark)
canvas_point 0.4 0.5
x0=$PX y=$PY
canvas_point 0.6 0.5
steps=()
for i in $(seq 1 25); do steps+=(mousemove $((x0 + (PX - x0) * i / 25)) "$y" sleep 0.02); done
xdotool mousemove "$x0" "$y" mousedown 1 "${steps[@]}"
held=$(mark)
xdotool mouseup 1
handled "$before"
frames=$(tail -n "+$((before + 1))" "$work/out" | head -n "$((held - before))" | grep -c '^tk: swapped datascreen$')
((frames >= 1)) || fail "no frame was shown while the button was held"
tail -n "+$((held + 1))" "$work/out" | grep -q '^tk: swapped datascreen$' || fail "no frame after the release"
canvas_shot "$work/turned.png"
other_picture "$work/turned.png" "$work/model.png" "a drag"
press h
press h # the help shown and hidden again: the same view drawn anew
canvas_shot "$work/redrawn.png"
same_picture "$work/redrawn.png" "$work/turned.png" "the picture after the release is the full one" 0

quit_discarding
exit 0
