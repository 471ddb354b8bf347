#!/usr/bin/env bash
# Scaling the model leaves its colours alone: a GRAY block's top seen from above (the z view) keeps its grey
# level (192, the colour itself) after six wheel steps in (the model 1.05^6 = 1.34 times larger) and twelve
# out (1.34 times smaller than at the start), within 3. Lit with normals scaled by the model-view, the top
# would be 177 after the steps in and 211 after the steps out. The levels are printed.
source "$(dirname "$0")/viewer_lib.sh"
start_viewer
open_model "$fixtures/viewer/gray-top.prz"
press z

# top_grey: the grey level of the canvas's middle pixel (the block's top).
top_grey() {
    canvas_shot "$work/shot.png"
    pixel "$work/shot.png" $((CANVAS_W / 2)) $((CANVAS_H / 2)) | cut -d, -f1
}

# wheel <button> <steps>: turns the wheel over the middle of the canvas, one step at a time, each drawn.
wheel() {
    local i before
    canvas_point 0.5 0.5
    xdotool mousemove "$PX" "$PY"
    for ((i = 0; i < $2; ++i)); do
        before=$(mark)
        xdotool click "$1"
        wait_line "^tk: swapped datascreen" "$before" || fail "wheel step $i was not drawn"
        wait_idle "$before"
    done
}

expect_grey() {
    local grey
    grey=$(top_grey)
    echo "$2: the top's grey level is $grey" >&2
    ((grey >= $1 - 3 && grey <= $1 + 3)) || fail "$2: the top's grey level is $grey, not $1 within 3"
}

start=$(top_grey)
((start >= 189 && start <= 195)) || fail "the GRAY top is $start before any scaling, not 192"
wheel 4 6
expect_grey "$start" "six wheel steps in"
wheel 5 12
expect_grey "$start" "then twelve out"

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
