#!/usr/bin/env bash
# A watched model rewritten in place (the same length, no truncation) while the viewer reloads it, in a real
# window: the reload reads one version of the file, never the start of the old one with the end of the new
# (which a reader that parses the file as it reads it takes whenever the writing begins during the parse).
# The model is a grid of 60 000 primitives, all cyan in one version and all blue in the other. Each round
# touches the file (a reload follows the settling time later), then rewrites it with the other version in
# small pieces from a moment around the start of that reload on; every picture the viewer shows after a reload is all of
# one colour, and once the writer is done the viewer shows the new version. Arguments: the viewer, prizma.led.
source "$(dirname "$0")/viewer_lib.sh"
model="$work/models/grid.prz"
mkdir -p "$work/models"
bash "$models/generate-large.sh" 60000 | sed 's/^%SET.COLOR .*/%SET.COLOR CYAN/' >"$work/cyan.prz"
sed 's/^%SET.COLOR .*/%SET.COLOR BLUE/' "$work/cyan.prz" >"$work/blue.prz"
(($(stat -c %s "$work/cyan.prz") == $(stat -c %s "$work/blue.prz"))) || fail "the two versions differ in length"
cp "$work/cyan.prz" "$model"

# colours <png>: "CYAN BLUE", the numbers of cyan and of blue pixels (any shade the lighting gives).
colours() {
    python3 -c '
import sys
sys.path.insert(0, sys.argv[1])
import pictures
w, h, rgb = pictures.load(sys.argv[2])
cyan = blue = 0
for i in range(0, len(rgb), 3):
    r, g, b = rgb[i], rgb[i + 1], rgb[i + 2]
    if r < 60 and b > 90:
        if g > b * 0.6: cyan += 1
        elif g < b * 0.25: blue += 1
print(cyan, blue)' "$here" "$1"
}

# one_version <png> <what>: the picture shows the grid all in one colour; prints that colour.
one_version() {
    local cyan blue
    read -r cyan blue <<<"$(colours "$1")"
    ((cyan + blue > 2000)) || fail "$2: the grid is not on the canvas ($cyan cyan, $blue blue pixels)"
    if ((cyan > 200 && blue > 200)); then
        cp "$1" "$PWD/reload-rewrite-mixed.png" 2>/dev/null
        fail "$2: the picture shows both versions ($cyan cyan, $blue blue pixels)"
    fi
    ((cyan > blue)) && echo cyan || echo blue
}

# rewrite <file> <offset ms>: one write of the model's first byte, unchanged (a change for the watch: the
# reload follows the settling time later), then from the settling time plus the offset on, the file written
# over the model in place in 64 KiB pieces a couple of milliseconds apart, from its end to its start: a reader
# that is still in the file's first part meets the new version's end (each piece restarts the settling time,
# so no second reload starts in the middle of the writing).
rewrite() {
    python3 -c '
import sys, time
source, target, offset = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = open(source, "rb").read()
with open(target, "r+b", buffering=0) as f:
    first = f.read(1)
    f.seek(0)
    f.write(first)
    time.sleep((150 + offset) / 1000)  # the toolkit settles a watched file for 150 ms
    for at in reversed(range(0, len(data), 65536)):
        f.seek(at)
        f.write(data[at:at + 65536])
        time.sleep(0.002)' "$1" "$model" "$2"
}

VIEWER_ARGS=$model VIEWER_WAIT=120 start_viewer
wait_idle 0 120
press z
canvas_shot "$work/start.png"
[[ "$(one_version "$work/start.png" "at start-up")" == cyan ]] || fail "the cyan grid is not shown at start-up"

shown=cyan
for delay in -20 0 5 10 20 40 80 160; do
    next=$([[ $shown == cyan ]] && echo blue || echo cyan)
    echo "round: $next written from $delay ms after the reload is due" >&2
    before=$(mark)
    rewrite "$work/$next.prz" "$delay"
    written=$(mark)
    # each picture after a reload is of one version; the last, after the writer was done, is the new one
    seen=$before
    while await -F "tk: set topmsg TITLE " "$seen" 30; do
        seen=$LINE_AT
        wait_idle "$seen" 120
        canvas_shot "$work/round.png"
        colour=$(one_version "$work/round.png" "after a reload in round $delay") || exit 1
        echo "  reload: $(status | cut -c 1-40)... shows $colour"
        ((seen > written)) && [[ $colour == "$next" ]] && break
    done
    [[ $colour == "$next" ]] || fail "round $delay: the $next version is not shown once written"
    shown=$next
done

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid 60
echo PASS
