#!/usr/bin/env bash
# The interaction modes of the viewer in a real window: a left drag turns the model in manipulation mode;
# Ctrl+N makes the same drag navigate instead; Enter and Ctrl+M bring manipulation back; Ctrl+Z makes the
# next drag a zoom box, after which drags move and turn the model again; r undoes turns, moves and zooms.
# A drag turns the model as far whether the viewer took its events one by one or, busy, all at once.
source "$(dirname "$0")/viewer_lib.sh"
start_viewer
open_model "$models/scene.prz"
canvas_shot "$work/model.png"
park=$(count_colour "$work/model.png" 0,255,0 0)

turn() { # the same horizontal drag every time
    drag 0.35 0.5 0.65 0.5
}

echo "case: manipulation" >&2
turn
canvas_shot "$work/turned.png"
other_picture "$work/turned.png" "$work/model.png" "a drag in manipulation mode"
press r
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/model.png" "r after a turn"

echo "case: a drag that waits for a busy viewer" >&2
busy_drag 0.35 0.5 0.65 0.5
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/turned.png" "a drag whose events came at once"
press r

for back in Return ctrl+m; do
    echo "case: navigation, then $back" >&2
    press ctrl+n
    turn
    canvas_shot "$work/navigated.png"
    other_picture "$work/navigated.png" "$work/turned.png" "a drag in navigation mode"
    press "$back"
    press r
    turn
    canvas_shot "$work/shot.png"
    same_picture "$work/shot.png" "$work/turned.png" "a drag after $back"
    press r
done

echo "case: zoom for one drag" >&2
press ctrl+z
drag 0.35 0.3 0.65 0.7
canvas_shot "$work/zoomed.png"
zoomed=$(count_colour "$work/zoomed.png" 0,255,0 0)
((zoomed > park * 2)) || fail "the zoom box did not enlarge the park ($park pixels before, $zoomed after)"
press r
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/model.png" "r after a zoom"
# The zoom left the turning centre where it picked it; a middle drag (a move) puts it back on the model's
# centre. Were the zoom still on, the drags would zoom and pan rather than move and turn.
drag 0.5 0.5 0.6 0.5 2
press r
turn
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/turned.png" "a drag after the zoom drag"

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q, not 0"
echo PASS
