#!/usr/bin/env bash
# The axes triad in a real window: e shows it in the lower-left corner of the canvas - red, green and blue
# lines - and changes nothing else of the picture; it turns with the model; a pick through it still picks the
# model; e again hides it and the picture is the one before.
source "$(dirname "$0")/viewer_lib.sh"
corner=110 # pixels: the triad's square and its margin, with room for the letters

# without_corner <png> <out>: the picture with the lower-left corner painted black.
without_corner() {
    convert "$1" -fill black -draw "rectangle 0,$((CANVAS_H - corner)) $corner,$CANVAS_H" "$2"
}

# the_corner <png> <out>: the lower-left corner alone.
the_corner() {
    convert "$1" -crop "${corner}x$corner+0+$((CANVAS_H - corner))" +repage "$2"
}

# corners_differ <a> <b> <what>: the two corners differ in more than 40 pixels (the lines are thin).
corners_differ() {
    local differing
    read -r _ differing _ <<<"$(pictures compare "$1" "$2" --tolerance 16 --max-differing 1)"
    ((differing > 40)) || fail "$3: only $differing pixels of the corner changed"
}

start_viewer
open_model "$models/scene.prz"
canvas_shot "$work/off.png"

echo "case: e shows the triad in the corner only" >&2
press e
canvas_shot "$work/on.png"
without_corner "$work/off.png" "$work/off-rest.png"
without_corner "$work/on.png" "$work/on-rest.png"
same_picture "$work/off-rest.png" "$work/on-rest.png" "outside the corner" 0
the_corner "$work/on.png" "$work/on-corner.png"
# Seen from above: X to the right, Y up, and Z towards the eye, only its letter showing.
(($(count_colour "$work/on-corner.png" 255,0,0 40) > 60)) || fail "the triad has no red X line"
(($(count_colour "$work/on-corner.png" 0,255,0 40) > 60)) || fail "the triad has no green Y line"
(($(count_colour "$work/on-corner.png" 0,0,255 40) > 8)) || fail "the triad has no blue Z"
the_corner "$work/off.png" "$work/off-corner.png"
corners_differ "$work/on-corner.png" "$work/off-corner.png" "the corner with the triad"
[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/on.png" "$PRIZMA_E2E_SHOTS/axes-triad.png"

echo "case: the triad turns with the model" >&2
drag 0.3 0.5 0.6 0.5
canvas_shot "$work/turned.png"
the_corner "$work/turned.png" "$work/turned-corner.png"
corners_differ "$work/turned-corner.png" "$work/on-corner.png" "the triad after a turn"
(($(count_colour "$work/turned-corner.png" 0,0,255 40) > 40)) || fail "the Z line does not show after a turn"
press f

echo "case: picks are the model's" >&2
click_canvas 0.5 0.5
with_triad=$(height_text)
press e
click_canvas 0.5 0.5
[[ "$(height_text)" == "$with_triad" ]] || fail "a pick with the triad gave $with_triad, without it $(height_text)"
canvas_shot "$work/off-again.png"
press e
press e
canvas_shot "$work/off-twice.png"
same_picture "$work/off-again.png" "$work/off-twice.png" "e twice" 0

quit_discarding
echo PASS
