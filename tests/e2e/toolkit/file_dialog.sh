#!/usr/bin/env bash
# The file dialog takes a whole typed absolute path and Enter intact; it opens a typed folder; it browses
# with the mouse; its filter picks the files listed; cancelling gives STATUS -1. In save mode it asks before
# it chooses a file that exists: "Nao" (or Enter) keeps the dialog open, "Sim" chooses the file.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1
folder="$work/some dir/sub"
mkdir -p "$folder"
echo x >"$folder/model one.prz"
echo x >"$folder/notes.txt"

# start_dialog [filter]: the probe's file dialog, focused, its path field emptied.
start_dialog() {
    launch "$probe" file "${1:-*.*}"
    wait_shown "TkProbe Arquivo"
    xdotool windowfocus --sync "$WIN"
    xdotool key ctrl+a BackSpace
}

# open_folder: types the folder's path and Enter, and waits until its listing is drawn (sets LISTED_AT).
open_folder() {
    local before
    before=$(mark)
    xdotool type --delay 5 "$folder"
    xdotool key Return
    wait_exact "tk: listed $folder/" "$before" || fail "the folder was not listed"
    LISTED_AT=$LINE_AT
}

# finish <expected line>: the probe ends and printed that line.
finish() {
    wait_exit $pid
    grep -qxF "$1" "$work/out" || fail "expected '$1'"
}

echo "case: typed path" >&2
start_dialog
xdotool type --delay 5 "$folder/model one.prz"
xdotool key Return
finish "status 0 value $folder/model one.prz"

echo "case: folder, then a new name" >&2
start_dialog
open_folder
xdotool key End
xdotool type --delay 5 "new.prz"
xdotool key Return
finish "status 1 value $folder/new.prz"

echo "case: double click" >&2
start_dialog
open_folder
item "../" "$LISTED_AT" || fail "no line for the parent folder"
item notes.txt "$LISTED_AT" || fail "the filter *.* hid notes.txt"
click_item "model one.prz" "$LISTED_AT" 2
finish "status 0 value $folder/model one.prz"

echo "case: filter" >&2
start_dialog "*.prz"
open_folder
item "model one.prz" "$LISTED_AT" || fail "the filter *.prz hid model one.prz"
item notes.txt "$LISTED_AT" && fail "the filter *.prz listed notes.txt"
xdotool key Escape
finish "status -1 value (none)"

echo "case: Escape" >&2
start_dialog
xdotool key Escape
finish "status -1 value (none)"

replace_box=" Arquivo Existente "
# save_existing: the save dialog on "model one.prz", Enter, and the question about replacing it (sets BOX_AT).
save_existing() {
    local before
    launch "$probe" save "$folder/model one.prz"
    wait_shown "TkProbe Arquivo"
    before=$(mark)
    focus_window "$WIN"
    xdotool key Return
    wait_shown "$replace_box" "$before"
    BOX_AT=$SHOWN_AT
    grep -qxF 'tk: text  O arquivo "model one.prz" ja existe. ' <(tail -n "+$BOX_AT" "$work/out") ||
        fail "the question does not name the file"
    grep -qxF 'tk: text  Deseja substitui-lo? ' <(tail -n "+$BOX_AT" "$work/out") || fail "the question is not asked"
}

echo "case: save over a file, no" >&2
save_existing
click_item Nao "$BOX_AT"
wait_hidden "$replace_box" "$BOX_AT"
kill -0 $pid 2>/dev/null || fail "the dialog closed after Nao"
find_window "TkProbe Arquivo"
focus_window "$WIN"
xdotool key Escape
finish "status -1 value (none)"

echo "case: save over a file, Enter answers no" >&2
save_existing
find_window "$replace_box"
xdotool windowfocus --sync "$WIN" key Return
wait_hidden "$replace_box" "$BOX_AT"
find_window "TkProbe Arquivo"
focus_window "$WIN"
xdotool key Escape
finish "status -1 value (none)"

echo "case: save over a file, yes" >&2
save_existing
click_item Sim "$BOX_AT"
finish "status 0 value $folder/model one.prz"

echo "case: save a new file: no question" >&2
launch "$probe" save "$folder/new picture.png"
wait_shown "TkProbe Arquivo"
focus_window "$WIN"
xdotool key Return
finish "status 1 value $folder/new picture.png"
grep -qF "tk: shown $replace_box" "$work/out" && fail "a new file was asked about"
echo PASS
