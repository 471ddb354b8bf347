#!/usr/bin/env bash
# A prizma.led that breaks the program's contract, in a real window: the four named elements of the kinds the
# program needs, the other three inside "main", every callback name it uses registered by the program, a
# regular file. Each breach gives the
# alarm "Erro no arquivo prizma.led!" naming what is wrong (and a line on standard error), and exit code 1
# once it is dismissed; never a crash, a hang, or a window without its 3D view. A size beyond the screen is
# cut to the screen: the window opens, its canvas shows the help overlay, and Ctrl+Q ends it with 0.
# Arguments: the viewer, prizma.led.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
led=$(realpath "$2")
mkdir "$work/bin"
cp "$1" "$work/bin/prizma"
cd "$work" || fail "no work folder"
title="Erro no arquivo prizma.led!"

# breach <what> <text in the alarm> <text on standard error>: prizma.led is set up; the viewer gives the
# alarm with a line holding the text, says the other on standard error, and ends with 1 after Enter.
breach() {
    echo "case: $1" >&2
    launch ./bin/prizma
    wait_shown "$title"
    [[ $(grep -c '^tk: shown ' "$work/out") -eq 1 ]] || fail "$1: another window was shown too"
    grep -q "^tk: text .*$2" "$work/out" || fail "$1: the alarm does not say '$2'"
    [[ -z $3 ]] || grep -q -- "$3" "$work/err" || fail "$1: standard error does not say '$3'"
    xdotool windowfocus --sync "$WIN" key Return
    wait_exit "$pid"
    status=$?
    ((status == 1)) || fail "$1: exit code $status, not 1"
    echo "$1: $(grep '^tk: text ' "$work/out" | head -n 1 | cut -c 10-)"
}

# edited <sed script>: prizma.led is the program's own, edited.
edited() {
    rm -rf prizma.led
    sed "$1" "$led" >prizma.led
    cmp -s prizma.led "$led" && fail "the edit '$1' changed nothing"
}

edited 's/datascreen = glcanvas { BUFFER = DOUBLE }/datascreen = label { }/'
breach "the canvas a label" '"datascreen" de prizma.led e um label; o programa precisa de um glcanvas' \
    '"datascreen" is a label, not a glcanvas'
edited 's/datascreen = glcanvas { BUFFER = DOUBLE }/datascreen = canvas { }/'
breach "the canvas a 2D canvas" '"datascreen" de prizma.led e um canvas' '"datascreen" is a canvas'
edited 's/datascreen = glcanvas { BUFFER = DOUBLE }/datascreen = text { }/'
breach "the canvas a text" '"datascreen" de prizma.led e um text' '"datascreen" is a text'
edited 's/^main = dialog {/dialog {/; s/^    vbox {/    main = vbox {/'
breach "main a vbox" '"main" de prizma.led e um vbox; o programa precisa de um dialog' '"main" is a vbox'
edited 's/heightval = text/heightvalue = text/'
breach "no heightval" '"heightval" nao existe em prizma.led' 'no element named "heightval"'
edited 's/datascreen = glcanvas { BUFFER = DOUBLE }//; $a other = dialog { vbox { datascreen = glcanvas { BUFFER = DOUBLE } } }'
breach "the canvas in a dialog of its own" '"datascreen" de prizma.led nao esta dentro do elemento "main"' \
    '"datascreen" is not inside "main"'
edited 's/K_ANY = drvKeyCrtl/K_ANY = noSuchCallback/'
breach "a key action the program does not register" '"noSuchCallback" (K_ANY) de prizma.led nao existe' \
    'K_ANY names "noSuchCallback"'
edited 's/K_ANY = drvKeyCrtl/K_ANY = drvSetHeightFac/'
breach "a key action of another signature" '"drvSetHeightFac" (K_ANY) de prizma.led nao existe' \
    'K_ANY names "drvSetHeightFac"'

rm -rf prizma.led
mkfifo prizma.led
breach "prizma.led a named pipe" 'prizma.led: not a regular file' ''
rm -f prizma.led
mkdir prizma.led
breach "prizma.led a folder" 'prizma.led: a folder, not a description file' ''

echo "case: sizes beyond the screen" >&2
edited 's/SIZE = 900x700/SIZE = 99999999x99999999/; s/datascreen = glcanvas { BUFFER = DOUBLE }/datascreen = glcanvas { BUFFER = DOUBLE SIZE = 99999999x99999999 EXPAND = NO }/'
launch ./bin/prizma
wait_shown "Prizma"
main=$WIN
item datascreen "$SHOWN_AT" || fail "no GL canvas named datascreen"
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
((IW > 50 && IH > 50 && IW <= sw && IH <= sh)) || fail "the canvas is ${IW}x${IH} on a ${sw}x${sh} screen"
wait_idle "$SHOWN_AT"
grep -q "^tk: swapped datascreen" "$work/out" || fail "the canvas showed no frame"
xdotool windowfocus --sync "$main" key ctrl+q
wait_exit "$pid"
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q with the large sizes, not 0"
echo "sizes: the canvas is ${IW}x${IH} on a ${sw}x${sh} screen"
echo PASS
