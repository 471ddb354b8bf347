#!/usr/bin/env bash
# A broken prizma.led gives the alarm with the loader's text naming line and column, then exit code 1.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cd "$work"
printf 'main = dialog {\n  vbox {\n    ok = button { }\n  }\n}\n' >prizma.led

./bin/prizma >"$work/out" 2>"$work/err" &
pid=$!
wait_shown "Erro no arquivo prizma.led!"
grep -qx "tk: text prizma.led:3:10: unknown kind 'button'" "$work/out" || fail "alarm text without line and column"
item " OK " "$SHOWN_AT" || fail "no ' OK ' button"
wait_idle "$SHOWN_AT"
geometry "$WIN"
import -window root "$work/shot.png"
# the text is drawn in black on the grey box, between its top and the button
dark=$(convert "$work/shot.png" -crop "$((WIDTH - 8))x$((IY - Y - 8))+$((X + 4))+$((Y + 4))" -threshold 30% \
    -negate -format '%[fx:int(mean*w*h)]' info:)
((dark > 20)) || fail "no text drawn in the alarm ($dark dark pixels)"
xdotool windowfocus --sync "$WIN" key Return
wait_exit $pid
status=$?
[[ $status -eq 1 ]] || fail "exit code $status, not 1"
echo PASS
