#!/usr/bin/env bash
# Each picture keeps its own raster and reads its own camera. A large model (12,000 primitives, which the
# viewer draws with its own renderer on Mesa's software OpenGL) zoomed in, a primitive picked and raised
# through the top of the canvas, then Ctrl+S and a drag: the main picture after the drag is the one the same
# steps give without Ctrl+S (the snapshot's raster, of another size, changes nothing of it; in a sanitizer
# build nothing reads beyond a buffer). Ctrl+S while the help overlay is shown draws the model's view, the
# picture Ctrl+S gives without the overlay. A snapshot window that stands over the main window, whose picture
# the model's turn beside it left stale, and that is then partly uncovered shows one picture whole: the one a
# fresh Ctrl+S of that view shows.
source "$(dirname "$0")/viewer_lib.sh"
model="$work/grid.prz"
bash "$models/generate-large.sh" 12000 >"$model"
snap_title="Zbuffer Snap Shot"

quit_viewer() {
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    wait "$pid" 2>/dev/null
    pid=
}

# wheel <notches>: the wheel forward over the canvas's middle, the model growing by 1.05 a notch.
wheel() {
    local notch before
    canvas_point 0.5 0.5
    for ((notch = 0; notch < $1; ++notch)); do
        before=$(mark)
        xdotool mousemove "$PX" "$PY" click 4
        wait_idle "$before"
    done
}

# snapshot: Ctrl+S in the main window; sets SNAP (the snapshot window) once its picture is drawn.
snapshot() {
    local before
    before=$(mark)
    xdotool windowfocus --sync "$MAIN" key ctrl+s
    wait_shown "$snap_title" "$before"
    SNAP=$WIN
    wait_idle "$SHOWN_AT"
}

# snap_shot <png>: the snapshot window's picture on the screen.
snap_shot() {
    geometry "$SNAP"
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

# steps <with snapshot: 0 or 1> <png>: the model zoomed, the middle primitive picked and raised to the full
# height (the valuator's top), Ctrl+S or not, a drag; the main canvas after it.
steps() {
    start_viewer
    open_model "$model"
    wheel 30
    local at
    for at in "0.5 0.55" "0.52 0.55" "0.5 0.58" "0.53 0.6" "0.47 0.56"; do # a primitive, not the ground
        click_canvas $at
        [[ "$(height_text)" != "0.00" ]] && break
    done
    [[ "$(height_text)" != "0.00" ]] || fail "the clicks picked nothing"
    item heightfactor || fail "no height valuator"
    local before
    before=$(mark)
    xdotool mousemove $((IX + IW - 2)) "$CY" click 1
    wait_idle "$before"
    (($1)) && snapshot
    # a drag of one step (so that its motion is the same in both runs), left of the snapshot window, which
    # stands over most of the canvas: a coarse frame while the button is held, a full one after
    before=$(mark)
    canvas_point 0.05 0.6
    xdotool mousemove "$PX" "$PY" mousedown 1
    canvas_point 0.15 0.55
    xdotool mousemove "$PX" "$PY" sleep 0.3 mouseup 1
    handled "$before"
    if (($1)); then # the snapshot window out of the way: the canvas shown again, as it is
        before=$(mark)
        xdotool windowunmap --sync "$SNAP"
        wait_exact "tk: swapped datascreen" "$before" || fail "the canvas was not drawn again once uncovered"
        wait_idle "$LINE_AT"
    fi
    canvas_shot "$2"
    kill -0 "$pid" 2>/dev/null || fail "the viewer ended"
    quit_viewer
}

echo "case: the snapshot's raster leaves the main picture alone" >&2
steps 0 "$work/alone.png"
steps 1 "$work/after-snapshot.png"
same_picture "$work/after-snapshot.png" "$work/alone.png" "the main picture after Ctrl+S and a drag" 0

echo "case: Ctrl+S under the help overlay" >&2
start_viewer
open_model "$models/scene.prz"
snapshot
snap_shot "$work/snap-model.png"
press h
snapshot
snap_shot "$work/snap-help.png"
same_picture "$work/snap-help.png" "$work/snap-model.png" "the snapshot under the help overlay" 0
press h

echo "case: a partly uncovered snapshot" >&2
geometry "$SNAP"
snap_x=$X
geometry "$MAIN"
((snap_x < X + WIDTH)) || fail "the snapshot does not stand over the main window (a screen too wide?)"
drag 0.1 0.5 0.2 0.3 # beside the snapshot window: the main view turns, the snapshot keeps its picture
snap_shot "$work/stale.png"
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+i # the information box, over part of the snapshot
wait_shown "  Informacoes do Projeto  " "$before"
xdotool windowfocus --sync "$WIN" key Return
wait_hidden "  Informacoes do Projeto  " "$before"
wait_idle "$LINE_AT"
snap_shot "$work/uncovered.png"
snapshot
snap_shot "$work/fresh.png"
other_picture "$work/fresh.png" "$work/stale.png" "the turn"
same_picture "$work/uncovered.png" "$work/fresh.png" "the uncovered snapshot" 0
quit_viewer
echo PASS
