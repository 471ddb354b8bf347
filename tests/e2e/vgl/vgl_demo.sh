#!/usr/bin/env bash
# The view library's canvas in a real window: the demo program on a 101 x 51 canvas, driven with xdotool.
# Clicks, drags, the wheel, enter/leave and keys reach the hub with normalised positions (both ends of the
# drawing area map to exactly 0 and 1), buttons, the left+right chord, Shift/Ctrl flags and library key
# codes; a warp moves the real pointer; a resize reaches the size-change sequence; the toolkit's loop rests
# (no idle action) while no idle task exists and runs one while the box spins; a canvas deleted while
# spinning leaves nothing behind.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
demo=$1
out=$work/out

# Each step takes a mark (from=$(mark)) before its action; expect looks only at the lines after it.
from=0
# expect <regex>: waits for a log line after the mark matching it (anchored at both ends).
expect() {
    wait_line "^$1\$" "$from" || fail "no line '$1'"
}
# cpu_ticks: user + system clock ticks the demo has used so far.
cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$pid/stat"
}
# wait_ticks <n>: waits until the demo has used n more clock ticks (20 s at most).
wait_ticks() {
    local goal=$(($(cpu_ticks) + $1)) deadline=$((SECONDS + 20))
    while (($(cpu_ticks) < goal)); do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
at() { # at <px> <py>: moves the pointer to that pixel of the canvas (from its top-left corner)
    xdotool mousemove $((CX + $1)) $((CY + $2))
}

"$demo" 101x51 none >"$out" 2>"$work/err" &
pid=$!
wait_shown "Vgl Demo"
win=$WIN
item canvas "$SHOWN_AT" || fail "no click target for the canvas"
CX=$IX CY=$IY
wait_line '^ready ' || fail "demo not ready"
read -r _ x y CW CH <<<"$LINE"
[[ $CW -eq 101 && $CH -eq 51 ]] || fail "canvas is ${CW}x$CH, not 101x51"
[[ $x -eq $CX && $y -eq $CY && $IW -eq 101 && $IH -eq 51 ]] ||
    fail "the canvas says it is at $x,$y, the toolkit puts it at $CX,$CY (${IW}x$IH)"

# ---- What a person sees: the lit box in the middle of the canvas ---------------------------------------
wait_idle "$SHOWN_AT"
import -window root "$work/shot.png"
middle=$(pixel "$work/shot.png" $((CX + 50)) $((CY + 25)))
IFS=, read -r r g b <<<"$middle"
((r > 150 && r > g && g > b)) || fail "middle of the canvas is $middle, not the orange box"

# ---- Pointer: enter, motion, clicks at both corners and the middle -------------------------------------
from=$(mark)
xdotool mousemove $((CX + 150)) $((CY + 25)) # outside, to the right
at 50 25
expect "enter"
expect "motion 0 0.5000 0.5000 last .*"
from=$(mark)
at 0 0
xdotool click 1
expect "button 1 1 0.0000 1.0000 shift 0 ctrl 0"
expect "button 1 0 0.0000 1.0000 shift 0 ctrl 0"
from=$(mark)
at 100 50
xdotool click 3
expect "button 3 1 1.0000 0.0000 shift 0 ctrl 0"
expect "button 3 0 1.0000 0.0000 shift 0 ctrl 0"
from=$(mark)
at 50 25
xdotool keydown shift click 2 keyup shift
expect "button 2 1 0.5000 0.5000 shift 1 ctrl 0"
from=$(mark)
xdotool keydown ctrl click 1 keyup ctrl
expect "button 1 1 0.5000 0.5000 shift 0 ctrl 1"
expect "pick [0-9]+ [0-9]+" # the demo's picker saw the left press
from=$(mark)
xdotool mousemove $((CX + 150)) $((CY + 25))
expect "leave"

# ---- Drag and chord ------------------------------------------------------------------------------------
from=$(mark)
at 25 25
xdotool mousedown 1
at 75 25
xdotool mouseup 1
expect "motion 1 0.7500 0.5000 last 0.2500 0.5000"
expect "button 1 0 0.7500 0.5000 shift 0 ctrl 0"
from=$(mark)
xdotool mousedown 1 mousedown 3 mouseup 3 mouseup 1
xdotool click 4 # a wheel event after the chord: once logged, every button event before it is too
expect "wheel 1.0000 0.7500 0.5000 shift 0 ctrl 0"
chord=$(sed -n "$((from + 1)),${LINE_AT}p" "$out" | grep -E '^button ' | cut -d' ' -f1-3 | tr '\n' ',')
[[ $chord == "button 1 1,button 2 1,button 2 0," ]] || fail "chord gave '$chord'"
from=$(mark)
xdotool click 5
expect "wheel -1.0000 0.7500 0.5000 shift 0 ctrl 0"
from=$(mark)
xdotool click 6 click 7 click 4 # a horizontal scroll (buttons 6 and 7) is no wheel step
expect "wheel 1.0000 0.7500 0.5000 shift 0 ctrl 0"
sideways=$(sed -n "$((from + 1)),${LINE_AT}p" "$out" | grep -cE '^wheel ')
((sideways == 1)) || fail "a horizontal scroll reached the hub as a wheel step"

# ---- Keys: library codes and flags, reported at the last pointer position ------------------------------
from=$(mark)
at 50 25
expect "motion 0 0.5000 0.5000 last 0.7500 0.5000"
xdotool click 1 # the canvas takes the keyboard
xdotool windowfocus --sync "$win"
from=$(mark)
xdotool key shift+Left
expect "key 258 1 0.5000 0.5000 shift 1 ctrl 0"
expect "key 258 0 0.5000 0.5000 shift 1 ctrl 0"
from=$(mark)
xdotool key ctrl+Up
expect "key 256 1 0.5000 0.5000 shift 0 ctrl 1"
from=$(mark)
xdotool key Page_Down F12 a A
expect "key 274 1 0.5000 0.5000 shift 0 ctrl 0"
expect "key 272 1 0.5000 0.5000 shift 0 ctrl 0"
expect "key 97 1 0.5000 0.5000 shift 0 ctrl 0"
expect "key 65 1 0.5000 0.5000 shift 0 ctrl 0" # a printable key's code says it all: no flag

# ---- Warp: the real pointer moves, and the hub's previous position becomes the warped pixel ------------
from=$(mark)
xdotool key ctrl+w
expect "warp"
# int(101 · 0.25) = 25 from the left; int(51 · 0.75) = 38 from the bottom, row 51 - 38 - 1 = 12 from the top
deadline=$((SECONDS + 10))
until eval "$(xdotool getmouselocation --shell)" && [[ $X -eq $((CX + 25)) && $Y -eq $((CY + 12)) ]]; do
    ((SECONDS < deadline)) || fail "pointer at $X,$Y, not $((CX + 25)),$((CY + 12))"
    sleep 0.05
done
from=$(mark)
at 30 12
expect "motion 0 0.3000 0.7600 last 0.2500 0.7600"

# ---- Resize: the size-change sequence reaches the camera and the reshape callback ----------------------
from=$(mark)
xdotool windowsize "$win" 201 101
expect "reshape 201 101 aspect 1.9901"
expect "redraw [0-9]+"

# ---- Idle action: the loop rests while no idle task exists, and runs the spin task once there is one ----
wait_idle "$from" # "idle" is said only when no idle action is registered and nothing is left to draw
from=$(mark)
xdotool key ctrl+s
expect "spin on"
wait_ticks 30 || fail "a spinning canvas used less than 30 clock ticks in 20 s"
grep -qx "tk: idle" <(tail -n "+$((LINE_AT + 1))" "$out") && fail "the loop rested while the box was spinning"

# ---- Deleting the canvas while it spins and events keep coming -----------------------------------------
from=$(mark)
xdotool key ctrl+d
expect "deleted"
wait_idle "$LINE_AT" # the spin task went with the canvas, and with it the idle action
at 60 20
xdotool click 1 click 3 click 4 key a
at 80 40
xdotool key ctrl+q # handled after every event above
wait_exit $pid
status=$?
after=$(sed -n '/^deleted$/,$p' "$out" | grep -v '^tk: ')
[[ $after == deleted ]] || fail "events reached the deleted canvas: $(tr '\n' ';' <<<"$after")"
[[ $status -eq 0 ]] || fail "demo exited with $status"
! grep -q "ERROR: AddressSanitizer" "$work/err" || fail "AddressSanitizer reported an error"
echo PASS
