#!/usr/bin/env bash
# The viewer used for a long time, under Xvfb: no leaks, no growth.
#   starts   CYCLES times: start the viewer, open a model through Ctrl+O, quit with Ctrl+Q; every run must end
#            with 0 and without a sanitizer report (a sanitizer build reports leaks at exit)
#   snapshots one viewer: CYCLES times Ctrl+S (each replaces the snapshot window, closing the one before), a
#            view key (p, o, x, y, z, f in turn), a click and a drag on the canvas, and every tenth cycle a model
#            opened again: a grid of 10 000 primitives (the large model's own renderer) and the scene in turn;
#            the resident size after the warm-up (cycle 20, just after the scene was opened again) and at the
#            end (after it was opened once more) are printed, and so are the highest resident sizes of the first 40 cycles
#            (two grid periods) and of the second half; neither the end nor the second half's highest may exceed
#            its first by more than GROWTH_KB (default 2048);
#            the sanitizers' allocator holds freed memory back, so the growth is judged only in a build without
#            them (run the script once on each build: leaks from the sanitizer build, growth from Release)
#   tests/soak/gui-cycles.sh PRIZMA_EXE PRIZMA_LED [CYCLES, 200]
# Without a display the script runs itself under xvfb-run, on a screen wide enough for both windows side by side.
set -uo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 2820x1100x24" bash "$0" "$@"
fi
cycles=${3:-200}
growth_kb=${GROWTH_KB:-2048}
source "$(dirname "$0")/../e2e/app/viewer_lib.sh"
export LSAN_OPTIONS="suppressions=$(cd "$here/../.." && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
model="$models/scene.prz"
grid="$work/grid-10k.prz"
bash "$models/generate-large.sh" 10000 >"$grid"
views=(p o x y z f)

# sanitizer_clean: the last run's standard error holds no sanitizer report.
sanitizer_clean() {
    ! grep -q "ERROR: \(Address\|Leak\|UndefinedBehavior\)Sanitizer\|runtime error:" "$work/err"
}

# quit: Ctrl+Q, then the exit code must be 0 and the run clean.
quit() {
    local status
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    wait_exit "$pid" 60
    status=$?
    ((status == 0)) || fail "$1: exit code $status after Ctrl+Q"
    sanitizer_clean || fail "$1: a sanitizer report"
}

rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}

for ((i = 1; i <= cycles; i++)); do
    start_viewer
    open_model "$model"
    quit "start cycle $i"
done
echo "starts: $cycles cycles, every run clean"

start_viewer
open_model "$model"
warm=0
for ((i = 1; i <= cycles; i++)); do
    before=$(mark)
    press ctrl+s
    wait_shown "Zbuffer Snap Shot" "$before"
    wait_idle "$SHOWN_AT"
    press "${views[i % ${#views[@]}]}"
    click_canvas 0.5 0.5
    drag 0.4 0.5 0.6 0.45
    ((i % 20 == 10)) && open_model "$grid"
    ((i % 20 == 0)) && open_model "$model"
    ((i == 20)) && warm=$(rss_kb)
    echo "$i $(rss_kb)" >>"$work/rss"
done
open_model "$model"
last=$(rss_kb)
echo "snapshots: $cycles cycles, resident size after cycle 20 ${warm:-?} kB, at the end $last kB"
early_peak=$(awk '$1 <= 40 && $2 > top { top = $2 } END { print top + 0 }' "$work/rss")
late_peak=$(awk -v half=$((cycles / 2)) '$1 > half && $2 > top { top = $2 } END { print top + 0 }' "$work/rss")
echo "snapshots: the highest resident size in cycles 1 to 40 $early_peak kB, in the second half $late_peak kB"
quit "snapshot cycles"
# (ldd's whole output first: with pipefail, grep -q leaving early can fail the pipeline)
if [[ "$(ldd "$viewer_exe")" == *libasan* ]]; then
    echo "snapshots: growth not judged in a sanitizer build"
elif ((cycles >= 20 && last > warm + growth_kb)); then
    fail "the resident size grew from $warm kB to $last kB"
elif ((cycles >= 80 && late_peak > early_peak + growth_kb)); then
    fail "the highest resident size grew from $early_peak kB (cycles 1 to 40) to $late_peak kB (second half)"
fi
echo PASS
