#!/usr/bin/env bash
# Keeping edits, in a real window, on the blue slab (height 5 of modelSize 20, the second primitive) and red
# circle of pick.prz: the title names the open file ("Prizma" before) and marks unsaved heights with "*";
# u undoes a valuator change and U redoes it, the status line saying what; Ctrl+G saves through the save
# dialog (which starts at the open file and asks before replacing it), and the reopened file shows the raised
# slab; the live reload takes no notice of the program's own save; a change on disk while heights are unsaved
# keeps them and says so; a file that cannot be written gets the error box with the system's reason; Ctrl+Q
# and Ctrl+O with unsaved heights ask, and Cancelar stays, Sim saves and goes on, Nao goes on without saving;
# so does the window's close button.
source "$(dirname "$0")/viewer_lib.sh"
save_dialog="Prizma: Dialogo para salvar modelo"
replace_box=" Arquivo Existente "
file_changed=" O arquivo mudou no disco: as alteracoes nao salvas foram mantidas. "
cp "$fixtures/viewer/pick.prz" "$work/edit.prz"

# save_with <keys...>: Ctrl+G, then the keys in the save dialog (sets DIALOG_AT to the mark before it).
save_with() {
    DIALOG_AT=$(mark)
    xdotool windowfocus --sync "$MAIN" key ctrl+g
    wait_shown "$save_dialog" "$DIALOG_AT"
    focus_window "$WIN"
    xdotool "$@"
}

# replace_it: the dialog asks before it replaces the file; Sim; then the dialog closes and the program is idle.
replace_it() {
    wait_shown "$replace_box" "$DIALOG_AT"
    click_item Sim "$SHOWN_AT"
    wait_hidden "$save_dialog" "$DIALOG_AT"
    wait_idle "$LINE_AT"
}

# slab_height: the slab's height in the file.
slab_height() {
    awk '/^%SET.HEIGHT/ { n++; if (n == 2) print $2 }' "$work/edit.prz"
}

start_viewer
expect_title "Prizma" "before a model is open"
open_model "$work/edit.prz"
expect_title "edit.prz - Prizma" "after opening edit.prz"
canvas_shot "$work/opened.png"
read -r bx0 by0 bx1 by1 <<<"$(pictures find "$work/opened.png" 0,0,255 --tolerance 0)"
[[ -n "$bx1" ]] || fail "the blue slab is not drawn"
slab_x=$(awk -v a="$bx0" -v b="$bx1" 'BEGIN { printf "%.4f", a + 0.25 * (b - a) }')
slab_y=$(awk -v a="$by0" -v b="$by1" 'BEGIN { printf "%.4f", (a + b) / 2 }')
click_canvas "$slab_x" "$slab_y"
[[ "$(height_text)" == "0.25" ]] || fail "the slab was not picked ($(height_text))"
canvas_shot "$work/picked.png"

echo "case: undo and redo" >&2
set_valuator 0.5
expect_title "*edit.prz - Prizma" "after raising the slab"
canvas_shot "$work/raised.png"
other_picture "$work/picked.png" "$work/raised.png" "raising the slab"
press u
[[ "$(status)" == " Desfeito: altura do primitivo 2 de 0."[45]?" para 0.25. " ]] ||
    fail "u says '$(status)'"
expect_title "edit.prz - Prizma" "after undoing the only change"
[[ "$(height_text)" == "0.25" ]] || fail "after u the height field shows $(height_text)"
canvas_shot "$work/undone.png"
same_picture "$work/picked.png" "$work/undone.png" "u"
press u
expect_status " Nada a desfazer. " "a second u"
press U
[[ "$(status)" == " Refeito: altura do primitivo 2 de 0.25 para 0."[45]?". " ]] || fail "U says '$(status)'"
expect_title "*edit.prz - Prizma" "after redoing"
canvas_shot "$work/redone.png"
same_picture "$work/raised.png" "$work/redone.png" "U"
press U
expect_status " Nada a refazer. " "a second U"

echo "case: a file that cannot be written" >&2
save_with key ctrl+a BackSpace type --delay 2 "$work/no such folder/x.prz"
xdotool key Return
wait_shown "$error_box" "$DIALOG_AT"
grep -qxF "tk: text  Nao foi possivel salvar o modelo: No such file or directory " <(tail -n "+$SHOWN_AT" "$work/out") ||
    fail "the error box does not give the system's reason"
xdotool windowfocus --sync "$WIN" key Return
wait_hidden "$error_box" "$SHOWN_AT"
expect_title "*edit.prz - Prizma" "after a failed save"

echo "case: Ctrl+G saves over the open file" >&2
save_with key Return # the dialog starts at edit.prz
replace_it
expect_status " Modelo salvo: edit.prz " "after saving"
expect_title "edit.prz - Prizma" "after saving"
saved=$(slab_height)
awk -v h="$saved" 'BEGIN { exit !(h >= 9 && h <= 11) }' || fail "the saved slab is $saved high, not about 10"
grep -qxF "%END" "$work/edit.prz" || fail "the saved file has no END"
# The reload would have said so within its settling time; it must not take the save for a change.
after_save=$(mark)
sleep 1
grep -q "^tk: set topmsg TITLE " <(tail -n "+$((after_save + 1))" "$work/out") &&
    fail "the program's own save was taken for a change: $(status)"

echo "case: the saved file reopened" >&2
open_model "$work/edit.prz"
click_canvas "$slab_x" "$slab_y"
canvas_shot "$work/reopened.png"
same_picture "$work/raised.png" "$work/reopened.png" "the reopened file, the slab picked"
awk -v r="$(height_text)" 'BEGIN { exit !(r >= 0.45 && r <= 0.55) }' || fail "the reopened slab shows $(height_text)"
press u
expect_status " Nada a desfazer. " "u after opening"

echo "case: a change on disk keeps unsaved heights" >&2
set_valuator 0.8
expect_title "*edit.prz - Prizma" "after raising the slab again"
canvas_shot "$work/higher.png"
before=$(mark)
echo "% changed elsewhere" >>"$work/edit.prz"
await -Fx "tk: set topmsg TITLE $file_changed" "$before" 5 || fail "a change on disk was not noted"
wait_idle "$LINE_AT"
canvas_shot "$work/kept.png"
same_picture "$work/higher.png" "$work/kept.png" "the edits after a change on disk"

echo "case: Ctrl+O and Ctrl+Q ask" >&2
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+o
answer_unsaved Cancelar "$before"
wait_idle "$LINE_AT"
grep -qF "tk: shown $file_dialog" <(tail -n "+$before" "$work/out") && fail "Cancelar opened the file dialog"
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+q
answer_unsaved Cancelar "$before"
wait_idle "$LINE_AT"
kill -0 "$pid" 2>/dev/null || fail "Cancelar ended the program"
expect_title "*edit.prz - Prizma" "after Cancelar"
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+q
answer_unsaved Sim "$before"
DIALOG_AT=$before
wait_shown "$save_dialog" "$before"
focus_window "$WIN"
xdotool key Escape # no file: the program stays
wait_hidden "$save_dialog" "$before"
wait_idle "$LINE_AT"
kill -0 "$pid" 2>/dev/null || fail "a cancelled save ended the program"
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+q
answer_unsaved Sim "$before"
DIALOG_AT=$before
wait_shown "$save_dialog" "$before"
focus_window "$WIN"
xdotool key Return
wait_shown "$replace_box" "$DIALOG_AT"
click_item Sim "$SHOWN_AT"
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Sim, not 0"
higher=$(slab_height)
awk -v h="$higher" -v s="$saved" 'BEGIN { exit !(h > s + 3) }' || fail "Sim saved the slab $higher high (before: $saved)"

echo "case: Nao quits without saving" >&2
VIEWER_ARGS=$work/edit.prz start_viewer
expect_title "edit.prz - Prizma" "with the file as the argument"
click_canvas "$slab_x" "$slab_y"
set_valuator 0.2
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+q
answer_unsaved Nao "$before"
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Nao, not 0"
[[ "$(slab_height)" == "$higher" ]] || fail "Nao saved: the slab is $(slab_height) high, not $higher"

echo "case: the window's close button asks too" >&2
VIEWER_ARGS=$work/edit.prz start_viewer
click_canvas "$slab_x" "$slab_y"
set_valuator 0.3
before=$(mark)
python3 "$here/../support/wm_close.py" "$MAIN"
answer_unsaved Cancelar "$before"
wait_idle "$LINE_AT"
kill -0 "$pid" 2>/dev/null || fail "Cancelar at the close button ended the program"
before=$(mark)
python3 "$here/../support/wm_close.py" "$MAIN"
answer_unsaved Nao "$before"
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after closing the window and Nao, not 0"
[[ "$(slab_height)" == "$higher" ]] || fail "Nao at the close button saved the slab $(slab_height) high"

echo "case: no edits, no question" >&2
VIEWER_ARGS=$work/edit.prz start_viewer
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
grep -qF "tk: shown $unsaved_box" "$work/out" && fail "Ctrl+Q asked without edits"
echo PASS
