#!/usr/bin/env bash
# Without prizma.led in the working folder (nor beside the executable) the only window is the alarm
# "Erro no arquivo prizma.led!" with one " OK " button; dismissing it (Enter, a click on the button, or
# closing its window) ends the program with exit code 1.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cd "$work"
title="Erro no arquivo prizma.led!"

for dismiss in enter click close; do
    echo "case: $dismiss" >&2
    launch ./bin/prizma
    wait_shown "$title"
    [[ $(grep -c '^tk: shown ' "$work/out") -eq 1 ]] || fail "another window was shown too"
    [[ $(xdotool search --name '.' | wc -l) -eq 1 ]] || fail "more than one named window on the display"
    grep -q '^tk: text .*prizma.led: No such file or directory' "$work/out" || fail "alarm text"
    item " OK " "$SHOWN_AT" || fail "no ' OK ' button"
    if [[ $dismiss == enter ]]; then
        xdotool windowfocus --sync "$WIN" key Return
    elif [[ $dismiss == close ]]; then
        xdotool windowclose "$WIN"
    else
        wait_idle "$SHOWN_AT"
        import -window root "$work/shot.png"
        # the button is drawn where it says it is: its face differs from the box just left of it
        button=$(pixel "$work/shot.png" "$CX" "$CY")
        outside=$(pixel "$work/shot.png" $((IX - 4)) "$CY")
        [[ $button != "$outside" ]] || fail "no button drawn at $IX,$IY"
        click_item " OK " "$SHOWN_AT"
    fi
    wait_exit $pid
    status=$?
    [[ $status -eq 1 ]] || fail "exit code $status after $dismiss, not 1"
    grep -q "X error" "$work/err" && fail "X errors on standard error"
done
echo PASS
