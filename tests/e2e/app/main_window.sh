#!/usr/bin/env bash
# With a valid prizma.led the main dialog "Prizma" is shown centred on the screen; Tab opens the information
# box; closing the window ends the program with 0, and so does Ctrl+Q; --help lists the keys.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cp "$2" "$work/prizma.led"
cd "$work"
screen_w=1280 screen_h=1024
info="  Informacoes do Projeto  "

./bin/prizma >"$work/out" 2>"$work/err" &
pid=$!
wait_shown "Prizma"
main=$WIN
item datascreen "$SHOWN_AT" || fail "no GL canvas named datascreen"
geometry "$main"
[[ $X -eq $(((screen_w - WIDTH) / 2)) && $Y -eq $(((screen_h - HEIGHT) / 2)) ]] ||
    fail "window at $X,$Y size ${WIDTH}x$HEIGHT is not centred"
wait_idle "$SHOWN_AT"
import -window root "$work/shot.png"
middle=$(pixel "$work/shot.png" "$CX" "$CY")
corner=$(pixel "$work/shot.png" $((X + 1)) $((Y + 1)))
[[ $middle == "0,0,0" ]] || fail "the canvas in the middle is $middle, not black"
[[ $corner != "0,0,0" ]] || fail "the dialog's own background is missing"

xdotool windowfocus --sync "$main"
click_item datascreen "$SHOWN_AT"
before=$(mark)
xdotool key Tab
wait_shown "$info" "$before"
before=$(mark)
xdotool windowfocus --sync "$WIN" key Return
wait_hidden "$info" "$before"
hidden_at=$LINE_AT
await -F "tk: set topmsg TITLE " "$before" || fail "the status line was not set back after the information box"
# Nothing draws any more once the status line is back on the screen (an outside close would cut a drawing).
wait_idle $((LINE_AT > hidden_at ? LINE_AT : hidden_at))

xdotool windowclose "$main"
wait_exit $pid
status=$?
[[ $status -eq 0 ]] || fail "exit code $status after closing the window, not 0"
grep -q "X error" "$work/err" && fail "X errors on standard error"

launch ./bin/prizma
wait_shown "Prizma"
xdotool windowfocus --sync "$WIN" key ctrl+q
wait_exit $pid
status=$?
[[ $status -eq 0 ]] || fail "exit code $status after Ctrl+Q, not 0"
# --help prints the usage and the keys, the added ones too, without a display.
DISPLAY= ./bin/prizma --help >"$work/help" 2>&1 || fail "prizma --help failed: $(cat "$work/help")"
for key in "usage: prizma [model-file]" "  Ctrl+G " "  u, U " "  e " "  m " "  Ctrl+Q "; do
    grep -qF -- "$key" "$work/help" || fail "--help does not list '$key'"
done
echo PASS
