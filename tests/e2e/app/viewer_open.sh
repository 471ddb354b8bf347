#!/usr/bin/env bash
# Opening model files with Ctrl+O in a real window: a cancelled dialog changes nothing, and while it is up the
# main window takes no clicks, drags or keys; a path that cannot be opened and a file with bad data each give
# their error box and leave the state the program promises (the status line then says why); a path longer
# than 255 characters opens; a model whose primitives have no area says so in the status line; every example
# model opens, is drawn, and says so in the status line.
source "$(dirname "$0")/viewer_lib.sh"
start_viewer
open_model "$models/scene.prz"
canvas_shot "$work/scene.png"

echo "case: cancel, the main window left alone while the dialog is up" >&2
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+o
wait_shown "$file_dialog" "$before"
dialog_at=$SHOWN_AT
# Left of the dialog, which stands over the canvas's middle: a click, a drag and the keys of Ctrl+O sent to
# the main window (no window manager gives the dialog the keyboard) reach neither the view nor the commands.
canvas_point 0.04 0.5
xdotool mousemove "$PX" "$PY" click 1
drag_events 0.04 0.2 0.08 0.9
xdotool windowfocus --sync "$MAIN" key ctrl+o
xdotool sleep 0.5
tail -n "+$((dialog_at + 1))" "$work/out" | grep -E '^tk: (set (topmsg|heightval)|shown) ' &&
    fail "the main window took input while the file dialog was up"
click_item Cancelar "$dialog_at"
wait_hidden "$file_dialog" "$before"
wait_idle "$LINE_AT"
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/scene.png" "the model after a dialog that was clicked beside"
press r # a redraw, to look at what is on the canvas now
expect_status " " "after a cancelled dialog"
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/scene.png" "the model after a cancelled dialog"

echo "case: a file that cannot be opened" >&2
before=$(mark)
choose_file "$work/no such model.prz"
close_error_box " Nao foi possivel abrir arquivo! " "$before"
wait_idle "$SHOWN_AT"
expect_status " no such model.prz: No such file or directory " "after a file that could not be opened"
press r
expect_status " " "a key after a file that could not be opened"
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/scene.png" "the model after a file that could not be opened"

echo "case: bad data" >&2
# missing-end.prz makes a black circle at (0, 0) and a red one at (3, 0), both of radius 1, then ends
# without END: the old model is gone, the two circles stay and are drawn with the old view (flat, their
# downward faces seen from above get the ambient light only: 0.7 of their colour).
before=$(mark)
choose_file "$fixtures/model/missing-end.prz"
close_error_box " Erro nos dados do arquivo lido!" "$before"
wait_idle "$before"
expect_status " missing-end.prz: the file ends before %END " "after a file with bad data"
canvas_shot "$work/shot.png"
(($(count_colour "$work/shot.png" 0,255,0 0) == 0)) || fail "the old model is still drawn after bad data"
(($(count_colour "$work/shot.png" 178,0,0 4) > 20)) || fail "the red circle read before the fault is not drawn"
(($(count_colour "$work/shot.png" 0,0,0 0) > 20)) || fail "the black circle read before the fault is not drawn"

echo "case: a long path" >&2
long="$work"
while ((${#long} < 300)); do
    long="$long/a-folder-whose-name-is-long-enough-to-matter"
done
mkdir -p "$long"
cp "$models/shapes.prz" "$long/shapes with a long name.prz"
((${#long} > 255)) || fail "the long path is only ${#long} characters"
open_model "$long/shapes with a long name.prz"

echo "case: a model without area" >&2
# degenerate.prz reads, but its three primitives have no area (a circle of radius 0, a quadrilateral of
# coinciding corners, one of corners on a line): the view is empty, and the status line says why.
choose_file "$fixtures/model/degenerate.prz"
wait_idle "$LINE_AT" 60
expect_status " Modelo lido, mas nenhuma primitiva tem area: a vista fica vazia. " "after a model without area"
canvas_shot "$work/shot.png"
(($(count_colour "$work/shot.png" 191,191,191 1) == CANVAS_W * CANVAS_H)) ||
    fail "a model without area shows something"

echo "case: the examples" >&2
for model in "$models"/*.prz; do
    open_model "$model"
    canvas_shot "$work/shot.png"
    grey=$(count_colour "$work/shot.png" 191,191,191 1)
    ((grey < CANVAS_W * CANVAS_H)) || fail "$(basename "$model") shows nothing"
    ((grey > CANVAS_W * CANVAS_H / 4)) || fail "$(basename "$model") has too little background"
    [[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/shot.png" "$PRIZMA_E2E_SHOTS/$(basename "$model" .prz).png"
done

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q, not 0"
echo PASS
