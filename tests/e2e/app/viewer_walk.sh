#!/usr/bin/env bash
# Walking at the view's scale in a real window: in walk-through mode (Ctrl+N), from the view a model opens in,
# holding Up for three seconds walks 5/8 of the way to the middle of the model's box (the top speed reaches it
# in about 4.5 s, whatever the model's size), so the model looks at least twice as wide: the sample scene's
# YELLOW block (near the middle) and a grid of 100 000 primitives (its RED ones, across the whole model, until
# they fill the canvas's width) must at least double their width on the canvas. Then '-' four times, a reload
# of the file (the speed stays as '-' left it: 1.2^4 = 2.07 times slower) and three seconds walk half as far. A large model draws slowly in the OpenGL view: its waits are long.
# The growth is printed. A failure leaves the pictures in viewer_walk/ under the working folder.
source "$(dirname "$0")/viewer_lib.sh"
output="$PWD/viewer_walk"

# box_width <png> <r,g,b>: the width of the box of that colour, as a fraction of the picture's width.
box_width() {
    local x0 x1
    read -r x0 _ x1 _ <<<"$(pictures find "$1" "$2" --tolerance 8)"
    [[ -n "$x1" ]] || fail "no $2 in $1"
    awk -v a="$x0" -v b="$x1" 'BEGIN { printf "%.5f", b - a }'
}

# hold_up <seconds to wait>: holds Up for three seconds, then waits until the walk has braked to a stop and
# the last picture is drawn.
hold_up() {
    local before
    xdotool keydown Up
    sleep 3 # the key is held for three seconds: that is the gesture
    before=$(mark)
    xdotool keyup Up
    wait_idle "$before" "$1"
}

# growth <a.png> <b.png> <r,g,b>: sets GROWTH to the widening of the colour's box from a to b, in %, and W1 to
# its width in b.
growth() {
    local w0
    w0=$(box_width "$1" "$3")
    W1=$(box_width "$2" "$3")
    GROWTH=$(awk -v a="$w0" -v b="$W1" 'BEGIN { printf "%.1f", 100 * (b / a - 1) }')
}

keep_pictures() {
    mkdir -p "$output"
    cp "$work/$1"-*.png "$output"/
}

# walk <model> <label> <r,g,b> <seconds>: opens the model on the command line, switches to walking, holds Up
# for three seconds and checks that the box of the colour at least doubled its width (or fills the canvas's
# width); then '-' four times, a reload, and three seconds more; waits up to the seconds for each picture.
walk() {
    local model=$1 label=$2 colour=$3 seconds=$4 before i
    VIEWER_ARGS=$model VIEWER_WAIT=$seconds start_viewer
    expect_status "$model_status" "$label: after start-up"
    click_canvas 0.5 0.5 3 # a right click gives the canvas the keyboard and changes nothing else
    press ctrl+n
    canvas_shot "$work/$label-still.png"
    hold_up "$seconds"
    canvas_shot "$work/$label-walked.png"
    growth "$work/$label-still.png" "$work/$label-walked.png" "$colour"
    echo "$label: the $colour box widened by $GROWTH % in 3 s (now $W1 of the canvas)"
    awk -v g="$GROWTH" -v w="$W1" 'BEGIN { exit !(g >= 100 || w >= 0.99) }' || {
        keep_pictures "$label"
        fail "$label: holding Up for 3 s widened the $colour box by only $GROWTH %"
    }
    [[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/$label"-*.png "$PRIZMA_E2E_SHOTS/"
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    wait_exit $pid "$seconds"
}

# slower_after_reload <model> <label> <r,g,b>: '-' four times, the file written again (reloaded in place),
# then Up for three seconds: the walk covers 5/8 of the way / 2.07, so the box must widen by far less than at
# the full speed (about 250 %, the yellow top being nearer than the ground), but by more than 20 % (about 50).
slower_after_reload() {
    local model=$1 label=$2 colour=$3 before i
    cp "$model" "$work/$label.prz"
    VIEWER_ARGS="$work/$label.prz" start_viewer
    click_canvas 0.5 0.5 3
    press ctrl+n
    for i in 1 2 3 4; do press minus; done
    before=$(mark)
    cp "$model" "$work/$label.prz.new" && mv "$work/$label.prz.new" "$work/$label.prz"
    await -F "tk: set topmsg TITLE  Arquivo relido" "$before" || fail "$label: the file was not reloaded"
    wait_idle "$LINE_AT"
    canvas_shot "$work/$label-reloaded.png"
    hold_up 20
    canvas_shot "$work/$label-slow.png"
    growth "$work/$label-reloaded.png" "$work/$label-slow.png" "$colour"
    echo "$label: after '-' four times and a reload, the $colour box widened by $GROWTH % in 3 s"
    awk -v g="$GROWTH" 'BEGIN { exit !(g > 20 && g < 100) }' || {
        keep_pictures "$label"
        fail "$label: after '-' four times and a reload, 3 s widened the $colour box by $GROWTH %"
    }
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    wait_exit $pid
}

echo "case: the sample scene" >&2
walk "$models/scene.prz" scene 255,255,0 20
echo "case: '-' survives a reload" >&2
slower_after_reload "$models/scene.prz" slower 255,255,0
echo "case: a grid of 100 000 primitives" >&2
"$models/generate-large.sh" 100000 >"$work/grid-100k.prz"
walk "$work/grid-100k.prz" grid 255,0,0 240
echo PASS
