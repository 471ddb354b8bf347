#!/usr/bin/env bash
# The GL canvas's pointer callbacks when the program is busy while the pointer moves: the events then wait
# together, and FLTK merges the motions into the last one and drops it in front of a button event. The
# canvas reports that motion itself, before the button, with the buttons held until then; a button event
# where the last motion was has no motion of its own. The probe is stopped (SIGSTOP) while xdotool sends
# the events, so that they all wait for it.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1

launch "$probe" mouse
wait_shown "TkProbe Mouse"
item gl "$SHOWN_AT" || fail "no GL canvas named gl"
wait_idle "$SHOWN_AT"

# at <x> <y>: the screen position of a pixel of the canvas.
at() {
    echo $((IX + $1)) $((IY + $2))
}

# busy <xdotool command...>: the command's events all wait until the probe runs again.
busy() {
    kill -STOP "$pid"
    xdotool "$@"
    xdotool sleep 0.2 # the server has sent them
    kill -CONT "$pid"
}

# expect <what> <mark> <line...>: the probe's lines after the mark, up to the last of these, are these.
# (FLTK itself may add a motion without buttons where a button was released.)
expect() {
    local what=$1 before=$2 got want
    shift 2
    wait_exact "${@: -1}" "$before" || fail "$what: no '${*: -1}'"
    got=$(sed -n "$((before + 1)),${LINE_AT}p" "$work/out" | grep -v '^tk: ' | paste -sd '|')
    want=$(printf '%s|' "$@")
    [[ $got == "${want%|}" ]] || fail "$what: the callbacks got '$got', not '${want%|}'"
}

xdotool mousemove $(at 20 20)
wait_line '^motion 20 20 ' 0 || fail "no motion to the start"

before=$(mark)
busy mousemove $(at 60 40) mousedown 1
expect "a press behind a motion" "$before" "motion 60 40 [       ]" "button 1 1 60 40 [  1    ]"

before=$(mark)
busy mousemove $(at 90 60) mousemove $(at 120 80) mouseup 1
expect "a release behind the motions of a drag" "$before" "motion 120 80 [  1    ]" "button 1 0 120 80 [       ]"

before=$(mark)
busy mousedown 3 mouseup 3
expect "a click where the pointer was" "$before" "button 3 1 120 80 [    3  ]" "button 3 0 120 80 [       ]"

kill "$pid"
echo PASS
