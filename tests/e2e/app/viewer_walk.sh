#!/usr/bin/env bash
# Walking at the model's scale in a real window: in walk-through mode (Ctrl+N), holding Up for two seconds
# walks towards the model at a speed that follows its size (its top speed crosses the model in about 10 s):
# about 7.5 units on the sample scene (50 units across), about 475 on a grid of 100 000 primitives (about
# 3 200 units across), some 15 % of the model's size either way. Seen from the fitted conic view, some 190 and
# 12 000 units away, the model then looks about 4 % larger; at the view library's own speed (0.2 units per
# second) the scene would grow by 0.2 % and the grid not at all. The check: a colour's box on the canvas
# widens by at least 1.5 %. A large model draws slowly in the OpenGL view: its waits are long. The growth is
# printed.
# A failure leaves the pictures in viewer_walk/ under the working folder.
source "$(dirname "$0")/viewer_lib.sh"
output="$PWD/viewer_walk"

# box_width <png> <r,g,b>: the width of the box of that colour, as a fraction of the picture's width.
box_width() {
    local x0 x1
    read -r x0 _ x1 _ <<<"$(pictures find "$1" "$2" --tolerance 8)"
    [[ -n "$x1" ]] || fail "no $2 in $1"
    awk -v a="$x0" -v b="$x1" 'BEGIN { printf "%.5f", b - a }'
}

# walk <model> <label> <r,g,b> <seconds>: opens the model on the command line, switches to walking, holds Up
# for two seconds and checks that the box of the colour widened by at least 1.5 %; waits up to the seconds for
# each picture.
walk() {
    local model=$1 label=$2 colour=$3 seconds=$4 before w0 w1 growth
    VIEWER_ARGS=$model VIEWER_WAIT=$seconds start_viewer
    expect_status "$model_status" "$label: after start-up"
    click_canvas 0.5 0.5 3 # a right click gives the canvas the keyboard and changes nothing else
    press ctrl+n
    canvas_shot "$work/$label-still.png"
    xdotool keydown Up
    sleep 2 # the key is held for two seconds: that is the gesture
    before=$(mark)
    xdotool keyup Up
    wait_idle "$before" "$seconds" # the walk brakes to a stop, then the last picture is drawn
    canvas_shot "$work/$label-walked.png"
    w0=$(box_width "$work/$label-still.png" "$colour")
    w1=$(box_width "$work/$label-walked.png" "$colour")
    growth=$(awk -v a="$w0" -v b="$w1" 'BEGIN { printf "%.1f", 100 * (b / a - 1) }')
    echo "$label: the $colour box widened by $growth % ($w0 -> $w1 of the canvas)"
    awk -v g="$growth" 'BEGIN { exit !(g >= 1.5) }' || {
        mkdir -p "$output"
        cp "$work/$label"-*.png "$output"/
        fail "$label: holding Up for 2 s widened the $colour box by only $growth %"
    }
    [[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/$label"-*.png "$PRIZMA_E2E_SHOTS/"
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    wait_exit $pid "$seconds"
}

echo "case: the sample scene" >&2
walk "$models/scene.prz" scene 0,255,0 20
echo "case: a grid of 100 000 primitives" >&2
"$models/generate-large.sh" 100000 >"$work/grid-100k.prz"
walk "$work/grid-100k.prz" grid 255,0,0 240
echo PASS
