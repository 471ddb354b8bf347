#!/usr/bin/env bash
# The viewer used for a long time, under Xvfb: no leaks, no growth.
#   starts   CYCLES times: start the viewer, open a model through Ctrl+O, quit with Ctrl+Q; every run must end
#            with 0 and without a sanitizer report (a sanitizer build reports leaks at exit)
#   snapshots one viewer: CYCLES times Ctrl+S (each replaces the snapshot window, closing the one before) and,
#            every tenth cycle, the model opened again; the resident size after the warm-up (cycle 10) and at
#            the end are printed, and the end may not exceed the warm-up by more than GROWTH_KB (default 2048);
#            the sanitizers' allocator holds freed memory back, so the growth is judged only in a build without
#            them (run the script once on each build: leaks from the sanitizer build, growth from Release)
#   tests/soak/gui-cycles.sh PRIZMA_EXE PRIZMA_LED [CYCLES, 200]
# Without a display the script runs itself under xvfb-run.
set -uo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
cycles=${3:-200}
growth_kb=${GROWTH_KB:-2048}
source "$(dirname "$0")/../e2e/app/viewer_lib.sh"
export LSAN_OPTIONS="suppressions=$(cd "$here/../.." && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
model="$models/scene.prz"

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
    ((i % 10 == 0)) && open_model "$model"
    ((i == 10)) && warm=$(rss_kb)
done
last=$(rss_kb)
echo "snapshots: $cycles cycles, resident size after cycle 10 ${warm:-?} kB, at the end $last kB"
quit "snapshot cycles"
# (ldd's whole output first: with pipefail, grep -q leaving early can fail the pipeline)
if [[ "$(ldd "$viewer_exe")" == *libasan* ]]; then
    echo "snapshots: growth not judged in a sanitizer build"
elif ((cycles >= 10 && last > warm + growth_kb)); then
    fail "the resident size grew from $warm kB to $last kB"
fi
echo PASS
