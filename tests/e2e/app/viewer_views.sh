#!/usr/bin/env bash
# The view commands in a real window, each picture compared with a reference picture of the sample scene
# (reference/view-*.png, within a tolerance for the small differences between Mesa versions): the conic view
# after loading and after p, the cylindrical projection (o), the views along X, Y and Z; f and r undo a turn
# and keep the projection. A failure leaves the actual picture and a difference picture (differing pixels in
# red) in viewer_views/ under the working folder. PRIZMA_UPDATE_REFERENCES=1 writes the references instead.
source "$(dirname "$0")/viewer_lib.sh"
references="$here/reference"
output="$PWD/viewer_views"
start_viewer
open_model "$models/scene.prz"

# expect_view <name> <what>: the canvas shows the reference picture view-<name>.png.
expect_view() {
    local reference="$references/view-$1.png"
    canvas_shot "$work/shot.png"
    if [[ "${PRIZMA_UPDATE_REFERENCES:-}" == 1 ]]; then
        cp "$work/shot.png" "$reference"
        return
    fi
    mkdir -p "$output"
    if [[ ! -f "$reference" ]]; then
        cp "$work/shot.png" "$output/view-$1.png"
        fail "$2: no reference picture $reference (the actual one is in $output)"
    fi
    if ! pictures compare "$work/shot.png" "$reference" --tolerance 24 --max-differing 0.005 \
        --diff "$output/view-$1-diff.png" >"$work/compare"; then
        cp "$work/shot.png" "$output/view-$1.png"
        fail "$2: the picture is not the reference view-$1.png ($(cat "$work/compare"); see $output)"
    fi
}

turn() {
    drag 0.35 0.5 0.65 0.4
}

expect_view p "after loading"
press o
expect_view o "o"
turn
press f
expect_view o "f after o and a turn"
for key in x y z; do
    press "$key"
    expect_view "$key" "$key"
done
press p
expect_view p "p after z"
turn
press r
expect_view p "r after p and a turn"

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
