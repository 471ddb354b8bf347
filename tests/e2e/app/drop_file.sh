#!/usr/bin/env bash
# Files dropped on the main window, through the toolkit's test hook (PRIZMA_TEST_DROP: a FIFO whose texts the
# toolkit drops on the window with the same FL_DND_ENTER, FL_DND_RELEASE and FL_PASTE events a drop from a
# file manager brings; xdotool cannot drag between programs). A dropped URI list opens its first file as
# Ctrl+O would: the fitted conic view of the reference picture view-p.png and the status line; a path with a
# blank arrives percent-encoded; a missing file and a file with bad data give Ctrl+O's error boxes; a dropped
# file is reloaded when it changes; a file dropped while a dialog of the program is up is refused.
source "$(dirname "$0")/viewer_lib.sh"
reloaded=" Arquivo relido: use o mouse para manipular o modelo na tela. "
mkfifo "$work/drop"
export PRIZMA_TEST_DROP="$work/drop"
mkdir -p "$work/my models"
cp "$models/scene.prz" "$work/my models/scene.prz"
scene_uri="file://$(printf '%s' "$work/my models/scene.prz" | sed 's/ /%20/g')"

# drop <text>: drops the text (a URI list) on the main window; sets before to the mark taken first.
drop() {
    before=$(mark)
    printf '%s\0' "$1" >"$work/drop"
}

start_viewer

echo "case: a scene and a second file in one drop" >&2
drop "$(printf '# dragged from a file manager\r\n%s\r\nfile:///nowhere/else.prz\r\n' "$scene_uri")"
await -Fx "tk: set topmsg TITLE $model_status" "$before" || fail "the dropped model was not opened"
wait_idle "$LINE_AT"
canvas_shot "$work/dropped.png"
pictures compare "$work/dropped.png" "$here/reference/view-p.png" --tolerance 24 --max-differing 0.005 \
    >"$work/compare" || fail "the dropped model is not shown in the fitted conic view ($(cat "$work/compare"))"
grep -q "tk: shown $error_box" <(tail -n "+$before" "$work/out") && fail "the drop's second file was opened too"

echo "case: the dropped file changes" >&2
before=$(mark)
sed 's/^%SET.COLOR .*/%SET.COLOR BLUE/' "$models/scene.prz" >"$work/my models/scene.prz"
await -Fx "tk: set topmsg TITLE $reloaded" "$before" 5 || fail "the dropped file was not reloaded"
wait_idle "$LINE_AT"

echo "case: a file that cannot be opened" >&2
drop "file:///nowhere/model.prz"
close_error_box " Nao foi possivel abrir arquivo! " "$before"

echo "case: bad data" >&2
drop "file://$fixtures/model/bad-kind.prz"
close_error_box " Erro nos dados do arquivo lido!" "$before"

echo "case: a drop while the file dialog is up" >&2
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+o
wait_shown "$file_dialog" "$before"
dialog_at=$SHOWN_AT
printf '%s\0' "file://$models/shapes.prz" >"$work/drop"
xdotool sleep 0.5
tail -n "+$((dialog_at + 1))" "$work/out" | grep -E '^tk: (set (topmsg|main)|shown) ' &&
    fail "a file dropped while the file dialog was up was taken"
click_item Cancelar "$dialog_at"
wait_hidden "$file_dialog" "$before"

echo "case: no local file in the drop" >&2
quiet=$(mark)
drop "http://example.org/scene.prz"
drop "file:///tmp/broken%2"
press r # the window still takes keys, and nothing else was shown meanwhile
grep -q "tk: shown" <(tail -n "+$quiet" "$work/out") && fail "a drop without a local file showed a window"

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
