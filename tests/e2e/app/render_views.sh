#!/usr/bin/env bash
# prizma-render against the viewer: for every sample model and every view (conic p, cylindrical o, x, y, z),
# the viewer's snapshot window (Ctrl+S) and prizma-render's PNG of that view at the canvas's size must show
# the same picture (a region comparison: the share of pixels and of 16 x 16 tiles within a small tolerance;
# both come from the same software renderer and the same view commands, so they should agree to the pixel).
# The agreement figures are printed; a failure leaves both pictures in render_views/ under the working folder.
# Usage: render_views.sh PRIZMA PRIZMA_LED PRIZMA_RENDER
source "$(dirname "$0")/viewer_lib.sh"
render=${3:?prizma-render}
output="$PWD/render_views"
start_viewer

# snapshot <png>: Ctrl+S, the snapshot window moved to the top-left corner, its picture saved.
snapshot() {
    local before snap
    before=$(mark)
    press ctrl+s
    wait_shown "Zbuffer Snap Shot" "$before"
    snap=$WIN
    before=$(mark)
    xdotool windowmove "$snap" 0 0
    wait_idle "$before"
    geometry "$snap"
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

for model in "$models"/*.prz; do
    name=$(basename "$model" .prz)
    open_model "$model"
    for view in p:conic o:cylindrical x:x y:y z:z; do
        key=${view%%:*} view=${view#*:}
        press "$key"
        snapshot "$work/viewer.png"
        "$render" "$model" -o "$work/render.png" --size "${CANVAS_W}x$CANVAS_H" --view "$view" 2>"$work/render.err" ||
            fail "$name $view: prizma-render failed: $(cat "$work/render.err")"
        read -r _ pixels _ tiles <<<"$(pictures agree "$work/viewer.png" "$work/render.png" --tolerance 8)"
        echo "agreement $name $view: pixels $pixels % tiles $tiles %"
        if ! awk -v p="$pixels" -v t="$tiles" 'BEGIN { exit !(p >= 99.9 && t >= 99.9) }'; then
            mkdir -p "$output"
            cp "$work/viewer.png" "$output/$name-$view-viewer.png"
            cp "$work/render.png" "$output/$name-$view-render.png"
            fail "$name $view: prizma-render's picture is not the viewer's snapshot (pixels $pixels %, tiles $tiles %)"
        fi
    done
done

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
