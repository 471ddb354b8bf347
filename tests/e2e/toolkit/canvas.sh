#!/usr/bin/env bash
# The 2D canvas shows its image the right way up: image row 0 (red) is the window's bottom row.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1

"$probe" canvas >"$work/out" 2>"$work/err" &
pid=$!
wait_shown "TkProbe Canvas"
geometry "$WIN"
[[ $WIDTH -eq 64 && $HEIGHT -eq 48 ]] || fail "window is ${WIDTH}x$HEIGHT, not the canvas's 64x48"
wait_idle "$SHOWN_AT"
import -window root "$work/shot.png"
bottom=$(pixel "$work/shot.png" $((X + 10)) $((Y + 47)))
above=$(pixel "$work/shot.png" $((X + 10)) $((Y + 46)))
top=$(pixel "$work/shot.png" $((X + 10)) $((Y + 0)))
[[ $bottom == "255,0,0" ]] || fail "bottom row is $bottom, not red"
[[ $above == "0,0,255" ]] || fail "row above the bottom is $above, not blue"
[[ $top == "0,0,255" ]] || fail "top row is $top, not blue"
kill $pid
echo PASS
