#!/usr/bin/env bash
# Real key presses reach the GL canvas's KEYPRESS_CB and then the dialog's K_ANY with the toolkit codes;
# Tab and Escape stay in the canvas (Escape closes nothing); Ctrl+Q's TK_CLOSE ends the main loop.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1

"$probe" keys >"$work/out" 2>"$work/err" &
pid=$!
wait_shown "TkProbe Keys"
xdotool windowfocus --sync "$WIN"
click_item gl "$SHOWN_AT" # a click gives the canvas the focus

# Each key is checked on the lines it produced: a key pressed twice shares a code, so an earlier line proves
# nothing. The Shift and Ctrl forms of the function keys have codes of their own.
keys=(a shift+a ctrl+a Tab Return Escape F1 ctrl+F1 shift+F1 F12 shift+F12 ctrl+F12 shift+Left ctrl+Up Delete
    Home shift+1)
codes=(97 65 1 9 13 27 315 350 340 390 392 394 459 397 339 327 33)
for i in "${!keys[@]}"; do
    before=$(mark)
    xdotool key "${keys[$i]}"
    wait_line '^any ' "$before" || fail "${keys[$i]} reached no K_ANY"
    got=$(sed -n "$((before + 1)),${LINE_AT}p" "$work/out" | grep -v '^tk: ' | paste -sd ' ')
    [[ $got == "press ${codes[$i]} any ${codes[$i]}" ]] ||
        fail "${keys[$i]} gave '$got', not KEYPRESS_CB then K_ANY with ${codes[$i]}"
done
grep -qx "tk: hidden TkProbe Keys" "$work/out" && fail "a key closed the window"

xdotool key ctrl+q
wait_exit $pid
status=$?
[[ $status -eq 0 ]] || fail "exit code $status"
grep -qx closed "$work/out" || fail "main loop did not return"
echo PASS
