#!/usr/bin/env bash
# The interaction handlers in a real window: the demo program on a 400 x 300 canvas, driven with xdotool.
# A left drag turns the scene (the floor, farther than the turning centre, moves against the pointer), a
# middle drag carries the box with the pointer, a Shift-release keeps the scene spinning until a key stops
# it, a box zoom enlarges the boxed region and leaves no trace of its band, one step back in the zoom history
# gives the earlier picture pixel for pixel, and holding 'w' in navigation mode walks the eye towards the
# scene.
# The walk comes first, while the box faces the eye; then the manipulation, the spin and the zoom.
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
demo=$1
out=$work/out
W=400
H=300

expect() { # expect <regex> [mark]: waits for a log line after the mark matching it
    wait_line "^$1\$" "${2:-0}" 10 || fail "no line '$1'"
}
last_redraw() { # the number of the last redraw ("ready" is the first)
    local n
    n=$(grep -E '^redraw [0-9]+$' "$out" | tail -n 1 | cut -d' ' -f2)
    echo "${n:-1}"
}
# wait_redraws <n>: waits until the last redraw's number exceeds n.
wait_redraws() {
    local deadline=$((SECONDS + 15))
    until (($(last_redraw) > $1)); do
        ((SECONDS < deadline)) || fail "no redraw beyond $1"
        sleep 0.05
    done
}
# settle: waits until the toolkit says it is idle after the last redraw so far: nothing is left to draw and
# no idle task is queued, so the picture is final.
settle() {
    local at
    at=$(grep -n -E '^redraw [0-9]+$' "$out" | tail -n 1 | cut -d: -f1)
    wait_idle "${at:-0}"
}
at() { # at <px> <py>: pointer to that pixel of the canvas
    xdotool mousemove $((CX + $1)) $((CY + $2))
}
# norm <px> <py>: the normalised position of a canvas pixel as the log prints it.
norm() {
    awk -v x="$1" -v y="$2" -v w=$W -v h=$H 'BEGIN { printf "%.4f %.4f", x / (w - 1), 1 - y / (h - 1) }'
}
# after <mark> <regex>: waits for a log line matching the regex beyond the first <mark> lines.
after() {
    wait_line "^$2" "$1" 10 || fail "no line '$2' after line $1"
}
lines() { mark; }
# press <button> <px> <py> / release <button>: the button goes down there (or up), and the demo has seen it.
press() {
    local mark
    at "$2" "$3"
    mark=$(lines)
    xdotool mousedown "$1"
    after "$mark" "button $1 1 "
}
release() {
    local mark
    mark=$(lines)
    xdotool mouseup "$1"
    after "$mark" "button $1 0 "
}
# drag_to <x0> <y0> <x1> <y1>: moves from the first pixel to the second in ten motions (a button held) and
# waits until the demo has seen the last one.
drag_to() {
    local i mark
    mark=$(lines)
    for i in 1 2 3 4 5 6 7 8 9 10; do
        at $(($1 + ($3 - $1) * i / 10)) $(($2 + ($4 - $2) * i / 10))
    done
    after "$mark" "motion [1-3] $(norm "$3" "$4") "
}
# drag_and_shoot <button> <x0> <y0> <x1> <y1> <name>: a whole drag, then the final picture as shot <name>.
drag_and_shoot() {
    local n
    n=$(last_redraw)
    press "$1" "$2" "$3"
    drag_to "$2" "$3" "$4" "$5"
    release "$1"
    wait_redraws "$n"
    settle
    shot "$6"
}
# shot <name>: the canvas as $work/<name>.png
shot() {
    import -window root "$work/full.png"
    convert "$work/full.png" -crop "${W}x$H+$CX+$CY" +repage "$work/$1.png"
}
# stats <name>: "count_orange mean_x_orange count_green mean_x_green" of a shot.
stats() {
    convert "$work/$1.png" txt:- | awk -F'[ ,:()]+' 'NR > 1 {
        x = $1; r = $3; g = $4; b = $5
        if (r > 150 && r > g + 30 && g > b) { no++; sx += x }
        if (g > r + 20 && g > b + 20) { ng++; gx += x }
    } END { printf "%d %.1f %d %.1f\n", no, no ? sx / no : 0, ng, ng ? gx / ng : 0 }'
}

"$demo" ${W}x$H >"$out" 2>"$work/err" &
pid=$!
wait_shown "Vgl Demo"
win=$WIN
wait_line '^ready ' || fail "demo not ready"
read -r _ CX CY CW CH <<<"$LINE"
[[ $CW -eq $W && $CH -eq $H ]] || fail "canvas is ${CW}x$CH"
at 200 150
expect "enter" # the pointer may already have been over the canvas when it appeared

# ---- Navigation: holding 'w' walks towards the scene -------------------------------------------------------
press 1 200 150 # a click gives the canvas the keyboard
release 1
xdotool windowfocus --sync "$win"
from=$(mark)
xdotool key ctrl+n
expect "mode navig" "$from"
shot still
read -r ob _ _ _ < <(stats still)
n=$(last_redraw)
xdotool keydown w
wait_redraws $((n + 10))
sleep 2 # the key is held for two seconds: that is the gesture
xdotool keyup w
settle
shot walked
read -r ow _ _ _ < <(stats walked)
echo "walking: box pixels $ob -> $ow"
((ow > ob * 105 / 100)) || fail "the box did not grow while walking towards it ($ob -> $ow)"

from=$(mark)
xdotool key ctrl+m
expect "mode manip" "$from"

# ---- Manipulation: a left drag turns, a middle drag moves -------------------------------------------------
shot start
read -r o0 ox0 g0 gx0 < <(stats start)
((o0 > 500 && g0 > 500)) || fail "the box and the floor are not both on the screen ($o0, $g0 pixels)"
drag_and_shoot 1 100 150 300 150 turned
read -r o1 ox1 g1 gx1 < <(stats turned)
echo "left drag: floor centroid x $gx0 -> $gx1"
awk -v a="$gx0" -v b="$gx1" 'BEGIN { exit !(b < a - 5) }' || fail "the floor did not move against the drag"

drag_and_shoot 2 200 150 300 150 moved
read -r o2 ox2 g2 gx2 < <(stats moved)
echo "middle drag of 100 px: box centroid x $ox1 -> $ox2"
# The pan moves the focal plane with the pointer; the walk brought the box nearer than that plane, so it
# moves a little further than the pointer.
awk -v a="$ox1" -v b="$ox2" 'BEGIN { d = b - a; exit !(d > 85 && d < 160) }' || fail "the box did not follow"

# ---- Spin: a Shift-release keeps turning until a key ------------------------------------------------------
press 1 150 150
drag_to 150 150 180 150
xdotool keydown shift
mark=$(lines)
at 182 150
after "$mark" "motion 1 $(norm 182 150) "
release 1
xdotool keyup shift
n=$(last_redraw)
wait_redraws $((n + 20)) # twenty frames after the release, without any input
shot spinning1
n=$(last_redraw)
wait_redraws $((n + 5))
shot spinning2
cmp -s "$work/spinning1.png" "$work/spinning2.png" && fail "the spinning scene did not change"
xdotool windowfocus --sync "$win"
from=$(mark)
xdotool key a
expect "key 97 1 .*" "$from"
# "idle" is said only while no idle task is queued: the spin stopped with the key
wait_idle "$LINE_AT"

# ---- Zoom: a box enlarges its region; the band leaves no trace; back restores the picture ----------------
from=$(mark)
xdotool key ctrl+z
expect "mode zoom" "$from"
shot before_zoom
n=$(last_redraw)
press 1 150 100
drag_to 150 100 250 200
wait_redraws "$n"
settle
shot band
drawn=$(compare -metric AE "$work/before_zoom.png" "$work/band.png" null: 2>&1 || true)
((drawn > 250)) || fail "the rubber band is not visible while dragging ($drawn pixels changed)"
n=$(last_redraw)
release 1
wait_redraws "$n"
settle
shot zoomed
n=$(last_redraw)
xdotool click 2 # a middle click only redraws: the same picture again, with no band anywhere
wait_redraws "$n"
settle
shot zoomed_again
trace=$(compare -metric AE "$work/zoomed.png" "$work/zoomed_again.png" null: 2>&1 || true)
[[ $trace == 0 ]] || fail "the band left a trace of $trace pixels after the release"
# The box (150, 100)-(250, 200) is 100/399 wide and 100/299 high: the larger side, 0.3344, fills the view,
# so the view now shows the middle 400 x 0.3344 by 300 x 0.3344 pixels of the earlier picture, enlarged.
convert "$work/before_zoom.png" -crop 134x100+133+100 +repage -resize "${W}x$H!" "$work/expected_zoom.png"
error=$(compare -metric RMSE "$work/expected_zoom.png" "$work/zoomed.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
echo "box zoom: RMSE against the enlarged region $error"
awk -v e="$error" 'BEGIN { exit !(e < 0.08) }' || fail "the zoomed picture is not the boxed region ($error)"
other=$(compare -metric RMSE "$work/before_zoom.png" "$work/zoomed.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
awk -v e="$error" -v o="$other" 'BEGIN { exit !(e < o / 2) }' || fail "zoomed picture too close to the old one"

n=$(last_redraw)
at 200 150
xdotool click 3
wait_redraws "$n"
settle
shot back
differ=$(compare -metric AE "$work/before_zoom.png" "$work/back.png" null: 2>&1 || true)
[[ $differ == 0 ]] || fail "history back differs from the earlier picture in $differ pixels"

# A band without height zooms nothing, and it is drawn away when the button is released.
n=$(last_redraw)
press 1 150 150
drag_to 150 150 250 150
wait_redraws "$n"
settle
n=$(last_redraw)
release 1
wait_redraws "$n"
settle
shot flat_band
differ=$(compare -metric AE "$work/before_zoom.png" "$work/flat_band.png" null: 2>&1 || true)
[[ $differ == 0 ]] || fail "a band without height left $differ pixels changed"

xdotool key ctrl+q
wait_exit $pid 10
status=$?
[[ $status -eq 0 ]] || fail "demo exited with $status"
! grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer" "$work/err" || fail "a sanitizer reported an error"
echo PASS
