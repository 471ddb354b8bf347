#!/usr/bin/env bash
# viewer_speed.sh - the viewer on a large model, timed from its own test events under Xvfb:
#   open    Ctrl+O through the file dialog: from Enter in the dialog to the first complete frame of the model
#   peak    the viewer's peak resident memory once that frame is on the screen (VmHWM)
#   drag    a left drag in the canvas (one motion): from the button's release to the finished redraws
#   frame   the f key after that drag: one redraw of the whole model (display lists, or instances for a large one)
#   snap    Ctrl+S: from the key to the snapshot window's finished picture
# Each run starts a fresh viewer; the medians of the runs close the output. The model is the grid of
# examples/generate-large.sh, made on the first run and kept in /tmp.
#   bench/viewer/viewer_speed.sh <prizma executable> [primitives, 1000000] [runs, 3]
# Build the executable as Release (cmake -DCMAKE_BUILD_TYPE=Release, target prizma). Without a display the
# script runs itself under xvfb-run. Timings are wall-clock seconds of a shared machine: read the medians.
set -uo pipefail
exe=$(realpath "$1")
count=${2:-1000000}
runs=${3:-3}
root=$(cd "$(dirname "$0")/../.." && pwd)
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$exe" "$count" "$runs"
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
window() { xdotool search --name "^$1\$" | head -n 1; }

one_run() {
    (cd "$work" && PRIZMA_TEST_EVENTS=1 exec "$exe") > >(stamp) 2>"$work/err" &
    pid=$!
    await "tk: idle"
    local main canvas before start
    main=$(window Prizma)
    canvas=$(grep -m 1 ' tk: item .* datascreen$' "$work/out" | cut -d' ' -f4-7)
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
    peak=$(awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status")

    read -r cx cy cw ch <<<"$canvas"
    before=$(lines)
    xdotool mousemove $((cx + cw * 2 / 5)) $((cy + ch / 2)) mousedown 1
    xdotool mousemove $((cx + cw * 3 / 5)) $((cy + ch / 2))
    start=$EPOCHREALTIME
    xdotool mouseup 1
    await "tk: set topmsg TITLE  " "$before"
    await "tk: idle" "$AT"
    drag=$(since "$start" "$WHEN")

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

    cp "$work/out" /tmp/vs-out; xdotool windowfocus --sync "$main" key ctrl+q
    wait "$pid"
    pid=
    echo "run: open $open s, peak $peak MB, drag $drag s, frame $frame s, snap $snap s"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

echo "viewer_speed: $count primitives, $runs runs, canvas of prizma.led"
for ((run = 1; run <= runs; ++run)); do
    one_run | tee -a "$work/runs"
done
for what in open peak drag frame snap; do
    printf '%s median %s\n' "$what" "$(grep -o "$what [0-9.]*" "$work/runs" | cut -d' ' -f2 | median)"
done
