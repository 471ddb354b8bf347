#!/usr/bin/env bash
# Real key presses reach the GL canvas's KEYPRESS_CB and then the dialog's K_ANY with the toolkit codes;
# Tab and Escape stay in the canvas (Escape closes nothing); Ctrl+Q's TK_CLOSE ends the main loop.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1

"$probe" keys >"$work/out" 2>"$work/err" &
pid=$!
wait_line "$work/out" '^ready' || fail "probe not ready"
win=$(find_window "TkProbe Keys") || true
[[ -n "$win" ]] || fail "no window"
xdotool windowfocus --sync "$win"
geometry "$win"
xdotool mousemove $((X + 100)) $((Y + 75)) click 1 # a click gives the canvas the focus

keys=(a shift+a ctrl+a Tab Return Escape F1 ctrl+F1 F12 shift+Left ctrl+Up Delete Home shift+1)
codes=(97 65 1 9 13 27 315 315 390 459 397 339 327 33)
for i in "${!keys[@]}"; do
    xdotool key "${keys[$i]}"
    wait_line "$work/out" "^any ${codes[$i]}\$" 5 || fail "${keys[$i]} did not give ${codes[$i]}"
    grep -qx "press ${codes[$i]}" "$work/out" || fail "${keys[$i]} did not reach KEYPRESS_CB"
done
xdotool search --name '^TkProbe Keys$' >/dev/null || fail "a key closed the window"

xdotool key ctrl+q
wait_exit $pid
status=$?
[[ $status -eq 0 ]] || fail "exit code $status"
grep -qx closed "$work/out" || fail "main loop did not return"
echo PASS
