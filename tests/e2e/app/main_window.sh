#!/usr/bin/env bash
# With a valid prizma.led the main dialog "Prizma" is shown centred on the screen; Tab opens the information
# box; closing the window ends the program with 0, and so does Ctrl+Q.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cp "$2" "$work/prizma.led"
cd "$work"
screen_w=1280 screen_h=1024

PRIZMA_TEST_READY=1 ./bin/prizma >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "Prizma") || true
[[ -n "$win" ]] || fail "no main window"
wait_line "$work/out" '^prizma-test: ready$' || fail "not ready"
geometry "$win"
[[ $X -eq $(((screen_w - WIDTH) / 2)) && $Y -eq $(((screen_h - HEIGHT) / 2)) ]] ||
    fail "window at $X,$Y size ${WIDTH}x$HEIGHT is not centred"
sleep 0.5
import -window root "$work/shot.png"
middle=$(pixel "$work/shot.png" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
corner=$(pixel "$work/shot.png" $((X + 1)) $((Y + 1)))
[[ $middle == "0,0,0" ]] || fail "the canvas in the middle is $middle, not black"
[[ $corner != "0,0,0" ]] || fail "the dialog's own background is missing"

xdotool windowfocus --sync "$win"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
xdotool key Tab
info=$(find_window "  Informacoes do Projeto  ") || true
[[ -n "$info" ]] || fail "Tab did not open the information box"
xdotool windowfocus --sync "$info" key Return
window_gone "  Informacoes do Projeto  " || fail "Enter did not close the information box"

xdotool windowclose "$win"
wait_exit $pid
status=$?
[[ $status -eq 0 ]] || fail "exit code $status after closing the window, not 0"
grep -q "X error" "$work/err" && fail "X errors on standard error"

PRIZMA_TEST_READY=1 ./bin/prizma >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "Prizma") || true
wait_line "$work/out" '^prizma-test: ready$' || fail "not ready"
xdotool windowfocus --sync "$win" key ctrl+q
wait_exit $pid
status=$?
[[ $status -eq 0 ]] || fail "exit code $status after Ctrl+Q, not 0"
echo PASS
