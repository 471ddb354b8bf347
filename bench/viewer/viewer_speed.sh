#!/usr/bin/env bash
# viewer_speed.sh - the viewer on a large model, timed from its own test events under Xvfb:
#   open    Ctrl+O through the file dialog: from Enter in the dialog to the first complete frame of the model
#   peak    the viewer's peak resident memory once that frame is on the screen (VmHWM)
#   frames  a steady left drag in the canvas, 50 motion steps over about a second (so that the pointer never
#           waits for the viewer): the frames shown from the press to the release, and
#   fps     their rate over that time
#   settle  from the release to the last frame after it (the still picture)
#   frame   the f key after that drag: one still frame of the whole model
#   snap    Ctrl+S: from the key to the snapshot window's finished picture
#   ratio   frame / snap
# Each run starts a fresh viewer; the medians of the runs close the output. Then, unless the third argument
# is "no-reference", the first run's picture after opening is set beside a reference picture of the same
# view: the same executable with PRIZMA_SOFTWARE_SCENE=0, which draws every model with OpenGL at full
# detail (picture_agreement.py tells how: pixels within 8 levels, the worst 16 x 16 tile mean). The model is
# the grid of examples/generate-large.sh, made on the first run and kept in /tmp.
#   bench/viewer/viewer_speed.sh <prizma executable> [primitives, 1000000] [runs, 3] [no-reference]
# Build the executable as Release (cmake -DCMAKE_BUILD_TYPE=Release, target prizma). Without a display the
# script runs itself under xvfb-run, on a screen of 1280 x 1024. Timings are wall-clock seconds of a shared
# machine: read the medians.
set -uo pipefail
exe=$(realpath "$1")
count=${2:-1000000}
runs=${3:-3}
reference=${4:-reference}
root=$(cd "$(dirname "$0")/../.." && pwd)
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$exe" "$count" "$runs" "$reference"
fi
model=/tmp/prizma-bench-grid-$count.prz
[[ -s "$model" ]] || bash "$root/examples/generate-large.sh" "$count" >"$model"
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null' EXIT
cp "$root/prizma.led" "$work/"
dialog="Prizma: Dialogo para selecionar arquivo"

# stamp: copies standard input to $work/out, each line after the time it arrived (seconds).
stamp() {
    local line
    while IFS= read -r line; do
        printf '%s %s\n' "$EPOCHREALTIME" "$line"
    done >"$work/out"
}

# await <pattern> [after line]: waits (up to 20 minutes) for a line whose text after the stamp matches the
# extended regular expression; sets AT (its line number) and WHEN (its stamp).
await() {
    local found
    until found=$(tail -n "+$((${2:-0} + 1))" "$work/out" | grep -n -m 1 -E "^[0-9.]+ ($1)\$"); do
        kill -0 "$pid" 2>/dev/null || { echo "viewer_speed: the viewer ended" >&2; exit 1; }
        sleep 0.01
    done
    AT=$((${2:-0} + ${found%%:*}))
    WHEN=$(cut -d' ' -f1 <<<"${found#*:}")
}
lines() { wc -l <"$work/out"; }
since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
# window <title>: the window of that title once the server says it is viewable (mapped with all its
# ancestors), so that a key sent to it is not lost; up to a minute.
window() {
    local id deadline=$((SECONDS + 60))
    until id=$(xdotool search --name "^$1\$" | head -n 1) && [[ -n $id ]] &&
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; do
        ((SECONDS < deadline)) || { echo "viewer_speed: no viewable window '$1'" >&2; exit 1; }
        sleep 0.01
    done
    echo "$id"
}
# gone <title>: waits (up to a minute) until no window of that title is viewable, so that a click meant for
# the window beneath it is not taken by it.
gone() {
    local id deadline=$((SECONDS + 60))
    while id=$(xdotool search --name "^$1\$" | head -n 1) && [[ -n $id ]] &&
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; do
        ((SECONDS < deadline)) || { echo "viewer_speed: the window '$1' stays" >&2; exit 1; }
        sleep 0.01
    done
}
# frames shown after line $1 (and up to line $2, or to the end)
swaps() { sed -n "$(($1 + 1)),${2:-\$}p" "$work/out" | grep -c ' tk: swapped datascreen$'; }
# the stamp of the last frame shown
last_swap() { grep ' tk: swapped datascreen$' "$work/out" | tail -n 1 | cut -d' ' -f1; }

# start [environment...]: a fresh viewer; sets pid, main (its window) and canvas (X Y W H of the canvas)
start() {
    (cd "$work" && env PRIZMA_TEST_EVENTS=1 "$@" "$exe") > >(stamp) 2>"$work/err" &
    pid=$!
    await "tk: idle"
    main=$(window Prizma)
    canvas=$(grep -m 1 ' tk: item .* datascreen$' "$work/out" | cut -d' ' -f4-7)
}

# open_model: opens the model through Ctrl+O and the file dialog; sets open (seconds)
open_model() {
    local before start
    before=$(lines)
    xdotool windowfocus --sync "$main" key ctrl+o
    await "tk: shown $dialog" "$before"
    xdotool windowfocus --sync "$(window "$dialog")" key ctrl+a BackSpace
    xdotool type --delay 1 "$model"
    before=$(lines)
    start=$EPOCHREALTIME
    xdotool key Return
    await "tk: set topmsg TITLE  Use o mouse para manipular o modelo na tela. " "$before"
    await "tk: idle" "$AT"
    open=$(since "$start" "$WHEN")
    gone "$dialog"
}

quit() {
    xdotool windowfocus --sync "$main" key ctrl+q
    wait "$pid"
    pid=
}

# shot <file>: the canvas as it is on the screen
shot() {
    read -r cx cy cw ch <<<"$canvas"
    import -window root -crop "${cw}x${ch}+${cx}+${cy}" +repage "$1"
}

# drag: a left drag across the middle fifth of the canvas in 50 steps; sets frames, fps, settle
drag() {
    local x y w h before pressed released steps=() i
    read -r x y w h <<<"$canvas"
    for ((i = 1; i <= 50; ++i)); do
        steps+=(mousemove $((x + w * 2 / 5 + w * i / 250)) $((y + h / 2)) sleep 0.02)
    done
    xdotool mousemove $((x + w * 2 / 5)) $((y + h / 2))
    before=$(lines)
    pressed=$EPOCHREALTIME
    xdotool mousedown 1 "${steps[@]}"
    released=$EPOCHREALTIME
    local during
    during=$(lines)
    xdotool mouseup 1
    await "tk: set topmsg TITLE  " "$before"
    await "tk: idle" "$during"
    frames=$(swaps "$before" "$during")
    fps=$(awk -v f="$frames" -v t="$(since "$pressed" "$released")" 'BEGIN { printf "%.1f", f / t }')
    settle=$(since "$released" "$(last_swap)")
}

one_run() {
    start
    open_model
    peak=$(awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status")
    [[ -s "$work/opened.png" ]] || shot "$work/opened.png"
    drag
    local before start
    before=$(lines)
    start=$EPOCHREALTIME
    xdotool windowfocus --sync "$main" key f
    await "tk: set topmsg TITLE  " "$before"
    await "tk: idle" "$AT"
    frame=$(since "$start" "$WHEN")

    before=$(lines)
    start=$EPOCHREALTIME
    xdotool windowfocus --sync "$main" key ctrl+s
    await "tk: shown Zbuffer Snap Shot" "$before"
    await "tk: idle" "$AT"
    snap=$(since "$start" "$WHEN")
    ratio=$(awk -v a="$frame" -v b="$snap" 'BEGIN { printf "%.2f", a / b }')
    quit
    echo "run: open $open s, peak $peak MB, frames $frames, fps $fps, settle $settle s, frame $frame s," \
        "snap $snap s, ratio $ratio"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

echo "viewer_speed: $count primitives, $runs runs, canvas of prizma.led"
for ((run = 1; run <= runs; ++run)); do
    one_run | tee -a "$work/runs"
done
for what in open peak frames fps settle frame snap ratio; do
    printf '%s median %s\n' "$what" "$(grep -o "$what [0-9.]*" "$work/runs" | cut -d' ' -f2 | median)"
done
if [[ "$reference" != no-reference ]]; then
    start PRIZMA_SOFTWARE_SCENE=0
    open_model
    shot "$work/reference.png"
    quit
    read -r _ _ cw ch <<<"$canvas"
    echo "agreement with OpenGL at full detail: $(python3 "$root/bench/viewer/picture_agreement.py" \
        "$work/reference.png" "$work/opened.png" 0 0 "$cw" "$ch")"
fi
