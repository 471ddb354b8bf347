#!/usr/bin/env bash
# The snapshot window in a real window beside the main one (on a screen 2820 pixels wide it opens right of the
# main window, tops level, covering none of it): it has the main canvas's size, and its software picture agrees
# with the OpenGL picture
# region by region - in the conic view, the cylindrical one, the view along X, after a turn and after the
# model was scaled with the wheel; and, for quadrilaterals that are not convex, in the view along Z. The agreement figures are printed: the share of pixels whose colours are
# within 24 of each other in every channel, and of 16 x 16 tiles whose mean colours are. They differ where
# outlines fall a pixel apart and where walls are shaded (OpenGL lights 0.7 + 0.3 cos, the snapshot shades
# 0.5 + 0.5 |cos|); faces seen head-on have the same colour in both.
source "$(dirname "$0")/viewer_lib.sh"
start_viewer
open_model "$models/scene.prz"
geometry "$MAIN"
main_x=$X main_y=$Y main_right=$((X + WIDTH))

# snapshot <name> <least pixel share> <least tile share>: Ctrl+S, then the two pictures compared.
snapshot() {
    local before snap pixels tiles
    canvas_shot "$work/gl-$1.png"
    before=$(mark)
    press ctrl+s
    wait_shown "Zbuffer Snap Shot" "$before"
    snap=$WIN
    geometry "$snap"
    ((WIDTH == CANVAS_W && HEIGHT == CANVAS_H)) ||
        fail "$1: the snapshot is ${WIDTH}x$HEIGHT, the main canvas ${CANVAS_W}x$CANVAS_H"
    ((X >= main_right && X <= main_right + 40 && Y == main_y)) ||
        fail "$1: the snapshot is at $X,$Y, not just right of the main window ($main_x,$main_y to x $main_right)"
    wait_idle "$SHOWN_AT"
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/zb-$1.png"
    read -r _ pixels _ tiles <<<"$(pictures agree "$work/gl-$1.png" "$work/zb-$1.png")"
    [[ "$pixels" =~ ^[0-9.]+$ && "$tiles" =~ ^[0-9.]+$ ]] || fail "$1: the pictures could not be compared"
    echo "agreement $1: pixels $pixels % tiles $tiles %"
    awk -v p="$pixels" -v t="$tiles" -v mp="$2" -v mt="$3" 'BEGIN { exit !(p >= mp && t >= mt) }' ||
        fail "$1: the snapshot agrees with the OpenGL picture in $pixels % of the pixels and $tiles % of the tiles"
    [[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/gl-$1.png" "$work/zb-$1.png" "$PRIZMA_E2E_SHOTS/"
}

snapshot conic 98 98
press o
snapshot parallel 98 98
press x
snapshot along-x 98 98
press p
drag 0.35 0.5 0.6 0.3
snapshot turned 95 95
press o
canvas_point 0.5 0.5
for notch in 1 2 3 4 5 6; do
    before=$(mark)
    xdotool mousemove "$PX" "$PY" click 4 # the wheel forward: the model grows by 1.05 a notch
    wait_idle "$before"
done
snapshot scaled 98 98
open_model "$models/shapes.prz" # an arrowhead and a bow-tie: OpenGL draws them as the snapshot does
press z
snapshot shapes-along-z 99 99

count=$(xdotool search --name '^Zbuffer Snap Shot$' | wc -l)
((count == 1)) || fail "$count snapshot windows after five Ctrl+S"
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q with the snapshot open, not 0"
echo PASS
