#!/usr/bin/env bash
# A prizma.led without one of the four named elements: a clear message (standard error and an alarm) and
# exit code 1, never a crash.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cd "$work"
grep -v heightval "$2" >prizma.led
grep -q datascreen prizma.led || fail "test set-up"

PRIZMA_TEST_READY=1 ./bin/prizma >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "Erro no arquivo prizma.led!") || true
[[ -n "$win" ]] || fail "no alarm"
grep -q 'heightval' "$work/out" || fail "alarm does not name the element"
xdotool windowfocus --sync "$win" key Return
wait_exit $pid
status=$?
[[ $status -eq 1 ]] || fail "exit code $status, not 1"
grep -q 'no element named "heightval"' "$work/err" || fail "no message on standard error"
echo PASS
