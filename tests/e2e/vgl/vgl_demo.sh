#!/usr/bin/env bash
# The view library's canvas in a real window: the demo program on a 101 x 51 canvas, driven with xdotool.
# Clicks, drags, the wheel, enter/leave and keys reach the hub with normalised positions (both ends of the
# drawing area map to exactly 0 and 1), buttons, the left+right chord, Shift/Ctrl flags and library key
# codes; a warp moves the real pointer; a resize reaches the size-change sequence; the idle action costs
# processor time only while an idle task exists; a canvas deleted while spinning leaves nothing behind.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
demo=$1
out=$work/out

# expect <regex>: waits for a log line matching it (anchored at both ends).
expect() {
    wait_line "$out" "^$1\$" 10 || fail "no line '$1'"
}
# count <regex>: how many log lines match it.
count() {
    grep -cE "^$1\$" "$out"
}
# cpu_ticks: user + system clock ticks the demo has used so far.
cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$pid/stat"
}
# busy_ticks: clock ticks the demo uses over a two-second window (a measuring period, not a wait).
busy_ticks() {
    local before
    before=$(cpu_ticks)
    sleep 2
    echo $(($(cpu_ticks) - before))
}
at() { # at <px> <py>: moves the pointer to that pixel of the canvas (from its top-left corner)
    xdotool mousemove $((CX + $1)) $((CY + $2))
}

"$demo" 101x51 none >"$out" 2>"$work/err" &
pid=$!
wait_line "$out" '^ready ' 20 || fail "demo not ready"
read -r _ CX CY CW CH < <(grep -m1 '^ready ' "$out")
[[ $CW -eq 101 && $CH -eq 51 ]] || fail "canvas is ${CW}x$CH, not 101x51"
win=$(find_window "Vgl Demo") || true
[[ -n "$win" ]] || fail "no window 'Vgl Demo'"

# ---- Pointer: enter, motion, clicks at both corners and the middle -------------------------------------
xdotool mousemove $((CX + 150)) $((CY + 25)) # outside, to the right
at 50 25
expect "enter"
expect "motion 0 0.5000 0.5000 last .*"
at 0 0
xdotool click 1
expect "button 1 1 0.0000 1.0000 shift 0 ctrl 0"
expect "button 1 0 0.0000 1.0000 shift 0 ctrl 0"
at 100 50
xdotool click 3
expect "button 3 1 1.0000 0.0000 shift 0 ctrl 0"
expect "button 3 0 1.0000 0.0000 shift 0 ctrl 0"
at 50 25
xdotool keydown shift click 2 keyup shift
expect "button 2 1 0.5000 0.5000 shift 1 ctrl 0"
xdotool keydown ctrl click 1 keyup ctrl
expect "button 1 1 0.5000 0.5000 shift 0 ctrl 1"
expect "pick [0-9]+ [0-9]+" # the demo's picker saw the left press
xdotool mousemove $((CX + 150)) $((CY + 25))
expect "leave"

# ---- Drag and chord ------------------------------------------------------------------------------------
at 25 25
xdotool mousedown 1
at 75 25
xdotool mouseup 1
expect "motion 1 0.7500 0.5000 last 0.2500 0.5000"
expect "button 1 0 0.7500 0.5000 shift 0 ctrl 0"
before=$(count "button .*")
xdotool mousedown 1 mousedown 3 mouseup 3 mouseup 1
xdotool click 4 # a wheel event after the chord: once logged, every button event before it is too
expect "wheel 1.0000 0.7500 0.5000 shift 0 ctrl 0"
chord=$(grep -E '^button ' "$out" | tail -n +$((before + 1)) | cut -d' ' -f1-3 | tr '\n' ',')
[[ $chord == "button 1 1,button 2 1,button 2 0," ]] || fail "chord gave '$chord'"
xdotool click 5
expect "wheel -1.0000 0.7500 0.5000 shift 0 ctrl 0"

# ---- Keys: library codes and flags, reported at the last pointer position ------------------------------
at 50 25
expect "motion 0 0.5000 0.5000 last 0.7500 0.5000"
xdotool click 1 # the canvas takes the keyboard
xdotool windowfocus --sync "$win"
xdotool key shift+Left
expect "key 258 1 0.5000 0.5000 shift 1 ctrl 0"
expect "key 258 0 0.5000 0.5000 shift 1 ctrl 0"
xdotool key ctrl+Up
expect "key 256 1 0.5000 0.5000 shift 0 ctrl 1"
xdotool key Page_Down F12 a A
expect "key 274 1 0.5000 0.5000 shift 0 ctrl 0"
expect "key 272 1 0.5000 0.5000 shift 0 ctrl 0"
expect "key 97 1 0.5000 0.5000 shift 0 ctrl 0"
expect "key 65 1 0.5000 0.5000 shift 0 ctrl 0" # a printable key's code says it all: no flag

# ---- What a person sees: the lit box in the middle of the canvas ---------------------------------------
import -window root "$work/shot.png"
middle=$(pixel "$work/shot.png" $((CX + 50)) $((CY + 25)))
IFS=, read -r r g b <<<"$middle"
((r > 150 && r > g && g > b)) || fail "middle of the canvas is $middle, not the orange box"

# ---- Warp: the real pointer moves, and the hub's previous position becomes the warped pixel ------------
xdotool key ctrl+w
expect "warp"
eval "$(xdotool getmouselocation --shell)"
# int(101 · 0.25) = 25 from the left; int(51 · 0.75) = 38 from the bottom, row 51 - 38 - 1 = 12 from the top
[[ $X -eq $((CX + 25)) && $Y -eq $((CY + 12)) ]] || fail "pointer at $X,$Y, not $((CX + 25)),$((CY + 12))"
at 30 12
expect "motion 0 0.3000 0.7600 last 0.2500 0.7600"

# ---- Resize: the size-change sequence reaches the camera and the reshape callback ----------------------
redraws=$(count "redraw [0-9]+")
xdotool windowsize "$win" 201 101
expect "reshape 201 101 aspect 1.9901"
# the repaint that follows, before idleness is measured ("ready" was repaint 1, so the next is redraws + 2)
expect "redraw $((redraws + 2))"

# ---- Idle action: no processor time without tasks, plenty with a repeating one -------------------------
idle=$(busy_ticks)
xdotool key ctrl+s
expect "spin on"
spinning=$(busy_ticks)
echo "idle ticks: $idle, spinning ticks: $spinning (2 s each)"
((idle <= 5)) || fail "an idle canvas used $idle ticks in 2 s"
((spinning >= 30 && spinning > 6 * idle)) || fail "a spinning canvas used only $spinning ticks in 2 s"

# ---- Deleting the canvas while it spins and events keep coming -----------------------------------------
xdotool key ctrl+d
expect "deleted"
at 60 20
xdotool click 1 click 3 click 4 key a
at 80 40
after=$(busy_ticks)
((after <= 5)) || fail "the idle action kept running after the canvas went ($after ticks in 2 s)"
lines=$(wc -l <"$out")
xdotool key ctrl+q
wait_exit $pid 10
status=$?
[[ $(sed -n '/^deleted$/,$p' "$out" | wc -l) -eq 1 ]] || fail "events reached the deleted canvas: $(sed -n '/^deleted$/,$p' "$out" | tr '\n' ';')"
[[ $(wc -l <"$out") -eq $lines ]] || fail "lines were logged while quitting"
[[ $status -eq 0 ]] || fail "demo exited with $status"
! grep -q "ERROR: AddressSanitizer" "$work/err" || fail "AddressSanitizer reported an error"
echo PASS
