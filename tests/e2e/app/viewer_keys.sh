#!/usr/bin/env bash
# The keyboard commands of the viewer in a real window: the help overlay and its status line before and after
# a model is opened, h and H, the information box on Tab, the lower-case-only view keys, f and r, the snapshot
# key without and with a model (one window however often), and Ctrl+Q with the snapshot window open.
source "$(dirname "$0")/viewer_lib.sh"
start_viewer
expect_status "$help_status" "at start"
canvas_shot "$work/help.png"
(($(count_colour "$work/help.png" 0,0,0 0) > CANVAS_W * CANVAS_H * 9 / 10)) || fail "the help overlay is not black"
(($(count_colour "$work/help.png" 0,255,0 0) > 2000)) || fail "the help overlay shows no green text"

echo "case: without a model" >&2
for key in h H; do
    press "$key"
    expect_status "$help_status" "$key without a model"
    canvas_shot "$work/shot.png"
    same_picture "$work/shot.png" "$work/help.png" "$key without a model"
done
before=$(mark)
press ctrl+s
grep -q "^tk: shown Zbuffer Snap Shot" <(tail -n "+$before" "$work/out") && fail "Ctrl+S without a model opened a window"
expect_status " " "Ctrl+S without a model"

echo "case: h and H with a model" >&2
open_model "$models/scene.prz"
canvas_shot "$work/model.png"
(($(count_colour "$work/model.png" 191,191,191 1) > CANVAS_W * CANVAS_H / 2)) || fail "no grey background"
(($(count_colour "$work/model.png" 0,255,0 0) > 2000)) || fail "the green park is missing"
press h
expect_status "$help_status" "h with a model"
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/help.png" "h with a model"
press H
expect_status " " "H again"
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/model.png" "H again"

echo "case: information box" >&2
before=$(mark)
xdotool windowfocus --sync "$MAIN" key Tab
wait_shown "  Informacoes do Projeto  " "$before"
grep -q '^tk: text .*Aluno:' <(tail -n "+$before" "$work/out") || fail "the information box has no student field"
xdotool windowfocus --sync "$WIN" key Return
wait_hidden "  Informacoes do Projeto  " "$before"

echo "case: upper-case view keys do nothing, f and r reset" >&2
drag 0.4 0.5 0.6 0.5
canvas_shot "$work/turned.png"
other_picture "$work/turned.png" "$work/model.png" "a drag"
for key in F R O P X Y Z; do
    press "shift+$(tr 'A-Z' 'a-z' <<<"$key")"
    canvas_shot "$work/shot.png"
    same_picture "$work/shot.png" "$work/turned.png" "Shift+$key"
done
for key in f r; do
    press "$key"
    canvas_shot "$work/shot.png"
    same_picture "$work/shot.png" "$work/model.png" "$key after a drag"
    drag 0.4 0.5 0.6 0.5
done

echo "case: snapshot window" >&2
before=$(mark)
press ctrl+s
wait_shown "Zbuffer Snap Shot" "$before"
before=$(mark)
press ctrl+s
wait_shown "Zbuffer Snap Shot" "$before"
count=$(xdotool search --name '^Zbuffer Snap Shot$' | wc -l)
((count == 1)) || fail "$count snapshot windows after Ctrl+S twice"

echo "case: quit" >&2
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q, not 0"
grep -q "ERROR: \(Address\|Leak\)Sanitizer" "$work/err" && fail "the sanitizers found faults"
echo PASS
