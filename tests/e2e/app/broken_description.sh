#!/usr/bin/env bash
# A broken prizma.led gives the alarm with the loader's text naming line and column, then exit code 1.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cd "$work"
printf 'main = dialog {\n  vbox {\n    ok = button { }\n  }\n}\n' >prizma.led

PRIZMA_TEST_READY=1 ./bin/prizma >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "Erro no arquivo prizma.led!") || true
[[ -n "$win" ]] || fail "no alarm"
grep -qF "prizma.led:3:10: unknown kind 'button'" "$work/out" || fail "alarm text without line and column"
geometry "$win"
import -window root "$work/shot.png"
# the text's line is drawn in black on the grey box, a little below its top
dark=$(convert "$work/shot.png" -crop "$((WIDTH - 32))x24+$((X + 16))+$((Y + 30))" -threshold 30% \
    -negate -format '%[fx:int(mean*w*h)]' info:)
((dark > 20)) || fail "no text drawn in the alarm ($dark dark pixels)"
xdotool windowfocus --sync "$win" key Return
wait_exit $pid
status=$?
[[ $status -eq 1 ]] || fail "exit code $status, not 1"
echo PASS
