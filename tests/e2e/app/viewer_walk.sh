#!/usr/bin/env bash
# Walking at the model's scale in a real window: in walk-through mode (Ctrl+N), holding Up for two seconds
# moves the eye far enough into the model that most of the picture changes, on the sample scene (about 50
# units across) and on a grid of 100 000 primitives (about 3 200 units across): the walk's speed follows the
# model's size. A large model draws slowly in the OpenGL view: its waits are long. The share of the canvas
# that changed is printed.
# A failure leaves the pictures in viewer_walk/ under the working folder.
source "$(dirname "$0")/viewer_lib.sh"
output="$PWD/viewer_walk"

# walk <model> <label> <seconds>: opens the model on the command line, switches to walking, holds Up for two
# seconds and checks that at least a third of the canvas changed; waits up to the seconds for each picture.
walk() {
    local model=$1 label=$2 seconds=$3 before changed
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
    read -r _ alike _ <<<"$(pictures agree "$work/$label-still.png" "$work/$label-walked.png" --tolerance 16)"
    changed=$(awk -v a="$alike" 'BEGIN { printf "%.1f", 100 - a }')
    echo "$label: $changed % of the canvas changed"
    awk -v c="$changed" 'BEGIN { exit !(c >= 33) }' || {
        mkdir -p "$output"
        cp "$work/$label"-*.png "$output"/
        fail "$label: holding Up for 2 s changed only $changed % of the canvas"
    }
    [[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/$label"-*.png "$PRIZMA_E2E_SHOTS/"
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    wait_exit $pid "$seconds"
}

echo "case: the sample scene" >&2
walk "$models/scene.prz" scene 20
echo "case: a grid of 100 000 primitives" >&2
"$models/generate-large.sh" 100000 >"$work/grid-100k.prz"
walk "$work/grid-100k.prz" grid 240
echo PASS
