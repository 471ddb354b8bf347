#!/usr/bin/env bash
# The alarm shows its buttons with their captions; a click returns that button's number, Enter the first.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1

"$probe" alarm >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "TkProbe Alarm") || true
[[ -n "$win" ]] || fail "no alarm"
xdotool windowfocus --sync "$win"
xdotool key Return
wait_exit $pid
grep -qx "button 1" "$work/out" || fail "Enter did not press the first button"

"$probe" alarm >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "TkProbe Alarm") || true
geometry "$win"
# three 80-pixel buttons 8 apart, centred, 16 pixels above the bottom edge: the third's centre
xdotool mousemove $((X + WIDTH / 2 + 88)) $((Y + HEIGHT - 30)) click 1
wait_exit $pid
grep -qx "button 3" "$work/out" || fail "clicking the third button"
echo PASS
