#!/usr/bin/env bash
# Without prizma.led in the working folder (nor beside the executable) the only window is the alarm
# "Erro no arquivo prizma.led!" with one " OK " button; dismissing it (Enter, a click on the button, or
# closing its window) ends the program with exit code 1.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cd "$work"

for dismiss in enter click close; do
    PRIZMA_TEST_READY=1 ./bin/prizma >"$work/out" 2>"$work/err" &
    pid=$!
    win=$(find_window "Erro no arquivo prizma.led!") || true
    [[ -n "$win" ]] || fail "no alarm"
    xdotool search --name '^Prizma$' >/dev/null && fail "the main window is shown too"
    [[ $(xdotool search --name '.' | wc -l) -eq 1 ]] || fail "more than one named window"
    grep -q "prizma.led: No such file or directory" "$work/out" || fail "alarm text"
    geometry "$win"
    if [[ $dismiss == enter ]]; then
        xdotool windowfocus --sync "$win" key Return
    elif [[ $dismiss == close ]]; then
        xdotool windowclose "$win"
    else
        import -window root "$work/shot.png"
        # the one button sits centred, its middle 30 pixels above the bottom edge; left of it is background
        button=$(pixel "$work/shot.png" $((X + WIDTH / 2)) $((Y + HEIGHT - 30)))
        outside=$(pixel "$work/shot.png" $((X + WIDTH / 2 - 70)) $((Y + HEIGHT - 30)))
        [[ $button != "$outside" ]] || fail "no button in the middle of the bottom row"
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 30)) click 1
    fi
    wait_exit $pid
    status=$?
    [[ $status -eq 1 ]] || fail "exit code $status after $dismiss, not 1"
    grep -q "X error" "$work/err" && fail "X errors on standard error"
done
echo PASS
