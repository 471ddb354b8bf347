#!/usr/bin/env bash
# Frames per second of the demo program's spinning scene against the best the GL driver does for the same
# geometry in a bare loop, under Xvfb (Mesa's software rasteriser).
#
#   bench/vgl/spin_fps.sh [BUILD_DIR] [ROUNDS] [CYLINDERS] [SECONDS]
#       (build/rel, 3, 10000, 12 unless given; BUILD_DIR built with -DPRIZMA_BENCH=ON)
#
# Each round runs the bare loop (vgl_bare_loop) and then the demo (vgl_demo 1280x1024 cylinders=N fps, turned
# with Ctrl+S: a repeating idle task that turns the camera's model transform and asks for a redraw, which
# the canvas runs from the idle pass through its whole redraw sequence), each for SECONDS, on a 1280 x 1024
# canvas. Each run's rate is its frames over its seconds, summed over its fps lines but the first (which
# holds the display list's compilation). It prints each round's two rates and their ratio, then the median
# rate of each program over the rounds and the median of the per-round ratios. On a machine shared with
# other work the ratios of rounds are steadier than the rates.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/rel}
rounds=${2:-3}
cylinders=${3:-10000}
seconds=${4:-12}
demo=$build/examples/vgl_demo/vgl_demo
bare=$build/bench/vgl/vgl_bare_loop
[[ -x $demo && -x $bare ]] || { echo "build $demo and $bare first (-DPRIZMA_BENCH=ON)" >&2; exit 1; }

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1400x1100x24" bash "$0" "$build" "$rounds" "$cylinders" "$seconds"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fps_of <file>: frames over seconds of the run, the first period left out.
fps_of() {
    awk '/^fps / { if (seen++) { frames += $2; seconds += $3 } } END { printf "%.4f\n", seconds ? frames / seconds : 0 }' "$1"
}
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run_bare() {
    "$bare" 1280x1024 "cylinders=$cylinders" "seconds=$seconds" >"$work/bare$1"
}
run_demo() {
    local pid deadline win
    "$demo" 1280x1024 "cylinders=$cylinders" fps none >"$work/demo$1" 2>/dev/null &
    pid=$!
    deadline=$((SECONDS + 60))
    until grep -q '^ready ' "$work/demo$1"; do
        ((SECONDS < deadline)) || { echo "demo not ready" >&2; kill $pid; exit 1; }
        sleep 0.2
    done
    win=$(xdotool search --sync --name '^Vgl Demo$' | head -n 1)
    xdotool mousemove 700 550 windowfocus --sync "$win" key ctrl+s
    sleep "$seconds" # the measuring period
    xdotool key ctrl+q
    wait $pid
}

# The two programs take turns at going first, so that neither always meets the machine in the same state.
for round in $(seq "$rounds"); do
    if ((round % 2)); then
        run_bare "$round"
        run_demo "$round"
    else
        run_demo "$round"
        run_bare "$round"
    fi
    b=$(fps_of "$work/bare$round")
    d=$(fps_of "$work/demo$round")
    echo "round $round: bare loop $b fps, demo $d fps, ratio $(awk -v d="$d" -v b="$b" 'BEGIN { printf "%.3f", b ? d / b : 0 }')"
    echo "$d $b" >>"$work/pairs"
done
b=$(awk '{ print $2 }' "$work/pairs" | median)
d=$(awk '{ print $1 }' "$work/pairs" | median)
r=$(awk '{ printf "%.4f\n", $2 ? $1 / $2 : 0 }' "$work/pairs" | median)
echo "medians over $rounds rounds: bare loop $b fps, demo $d fps; per-round ratio $r"
