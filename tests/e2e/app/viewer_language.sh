#!/usr/bin/env bash
# The texts for the user in both languages, in a real window. Under an English locale (LANG=en_US.UTF-8,
# which this machine need not have installed): the status lines, the information box, the file dialog's
# title and buttons, the error boxes, the reader's reason, the undo's status, the question about unsaved
# heights and its buttons, the save dialog and its replace box, and the help overlay. Under
# C, pt_BR and no locale at all the written Portuguese texts, the help overlay's picture among them.
source "$(dirname "$0")/viewer_lib.sh"
cp "$fixtures/viewer/pick.prz" "$work/edit.prz"

# said <text> <what>: some line of the program's output since the mark in $before is exactly the text.
said() {
    grep -qxF -- "$1" <(tail -n "+$((before + 1))" "$work/out") || fail "$2: the program did not say '$1'"
}

# box <title> <button>: the box is shown (after $before), then its button is clicked and it is gone.
box() {
    wait_shown "$1" "$before"
    click_item "$2" "$SHOWN_AT"
    wait_hidden "$1" "$SHOWN_AT"
    wait_idle "$LINE_AT"
}

# help_picture <png>: the help overlay as shown right after start-up.
help_picture() {
    canvas_shot "$1"
    (($(count_colour "$1" 0,255,0 0) > 500)) || fail "no green help text in $1"
}

echo "case: English" >&2
VIEWER_WRAPPER="env LANG=en_US.UTF-8" start_viewer
expect_status " The commands below are given with the keys shown. " "the help's status line in English"
help_picture "$work/help-en.png"
before=$(mark)
xdotool windowfocus --sync "$MAIN" key Tab
wait_shown "  Project Information  " "$before"
said "tk: text    Course: GRF 0000 - Term 0000.0                       " "the information box"
xdotool windowfocus --sync "$WIN" key Return
wait_hidden "  Project Information  " "$before"
wait_idle "$LINE_AT"

before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+o
wait_shown "Prizma: Choose a file" "$before"
item Open "$SHOWN_AT" || fail "the file dialog has no button 'Open'"
item Cancel "$SHOWN_AT" || fail "the file dialog has no button 'Cancel'"
focus_window "$WIN"
xdotool key ctrl+a BackSpace type --delay 2 "$fixtures/model/missing-end.prz"
xdotool key Return
wait_shown " Error Message " "$before"
said "tk: text  Error in the data of the file read!" "the bad data's box"
xdotool windowfocus --sync "$WIN" key Return
wait_hidden " Error Message " "$SHOWN_AT"
wait_idle "$LINE_AT"
[[ "$(status)" == " missing-end.prz: "*"END"*" " ]] || fail "the reader's reason in English: '$(status)'"

before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+o
wait_shown "Prizma: Choose a file" "$before"
focus_window "$WIN"
xdotool key ctrl+a BackSpace type --delay 2 "$work/edit.prz"
xdotool key Return
wait_hidden "Prizma: Choose a file" "$before"
wait_idle "$LINE_AT" 60
expect_status " Use the mouse to handle the model on the screen. " "after opening in English"
expect_title "edit.prz - Prizma" "the title"
canvas_shot "$work/model.png"
read -r bx0 by0 bx1 by1 <<<"$(pictures find "$work/model.png" 0,0,255 --tolerance 0)"
click_canvas "$(awk -v a="$bx0" -v b="$bx1" 'BEGIN { printf "%.4f", a + 0.25 * (b - a) }')" \
    "$(awk -v a="$by0" -v b="$by1" 'BEGIN { printf "%.4f", (a + b) / 2 }')"
set_valuator 0.5
press u
[[ "$(status)" == " Undone: the height of primitive 2 from 0."??" to 0.25. " ]] || fail "u in English: '$(status)'"
press U
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_shown " Unsaved Changes " "$before"
said "tk: text  Save the changes? " "the question about unsaved heights"
for button in Yes No; do item "$button" "$SHOWN_AT" || fail "the question has no button '$button'"; done
box " Unsaved Changes " Cancel
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+g
wait_shown "Prizma: Save the model" "$before"
item Save "$SHOWN_AT" || fail "the save dialog has no button 'Save'"
focus_window "$WIN"
xdotool key Return
wait_shown " File Exists " "$before"
said "tk: text  The file \"edit.prz\" already exists. " "the replace box"
box " File Exists " Yes
wait_hidden "Prizma: Save the model" "$before"
expect_status " Model saved: edit.prz " "the save's status line"
quit_discarding

for locale in C pt_BR.UTF-8 none; do
    echo "case: Portuguese under $locale" >&2
    if [[ $locale == none ]]; then
        VIEWER_WRAPPER="env -u LANG" start_viewer
    else
        VIEWER_WRAPPER="env LANG=$locale" start_viewer
    fi
    expect_status "$help_status" "the help's status line under $locale"
    help_picture "$work/help-pt.png"
    other_picture "$work/help-pt.png" "$work/help-en.png" "the help overlay in the other language"
    before=$(mark)
    xdotool windowfocus --sync "$MAIN" key Tab
    wait_shown "  Informacoes do Projeto  " "$before"
    xdotool windowfocus --sync "$WIN" key Return
    wait_hidden "  Informacoes do Projeto  " "$before"
    wait_idle "$LINE_AT"
    before=$(mark)
    xdotool windowfocus --sync "$MAIN" key ctrl+o
    wait_shown "$file_dialog" "$before"
    item Abrir "$SHOWN_AT" || fail "the file dialog has no button 'Abrir' under $locale"
    focus_window "$WIN"
    xdotool key Escape
    wait_hidden "$file_dialog" "$before"
    wait_idle "$LINE_AT"
    quit_discarding
done
[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/help-en.png" "$PRIZMA_E2E_SHOTS/help-english.png"
echo PASS
