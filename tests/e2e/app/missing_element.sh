#!/usr/bin/env bash
# A prizma.led without one of the four named elements: a clear message (standard error and an alarm) and
# exit code 1, never a crash.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cd "$work"
grep -v heightval "$2" >prizma.led
grep -q datascreen prizma.led || fail "test set-up"

./bin/prizma >"$work/out" 2>"$work/err" &
pid=$!
wait_shown "Erro no arquivo prizma.led!"
grep -q '^tk: text .*heightval' "$work/out" || fail "alarm does not name the element"
xdotool windowfocus --sync "$WIN" key Return
wait_exit $pid
status=$?
[[ $status -eq 1 ]] || fail "exit code $status, not 1"
grep -q 'no element named "heightval"' "$work/err" || fail "no message on standard error"
echo PASS
