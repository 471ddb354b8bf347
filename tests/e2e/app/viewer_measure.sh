#!/usr/bin/env bash
# Measuring in a real window, on the blue slab of pick.prz (20 by 10 units) seen along Z: m arms a
# measurement and asks for a point; two left clicks give their distance and steps in the status line (the
# expected values are read off the slab's picture: its width on the canvas is 20 units); the button's release
# keeps the text; the clicks pick nothing; the points taken and the line between them are drawn over the model
# in orange; a third click starts anew; a click that cannot reach the ground (the view along X) takes no
# point and says so; m again stops measuring, its drawing goes, and a click picks as before.
source "$(dirname "$0")/viewer_lib.sh"
first_prompt=" Distancia: clique o primeiro ponto "
second_prompt=" Distancia: clique o segundo ponto "
no_ground=" Distancia: nao ha chao (z = 0) sob o cursor nesta vista; nenhum ponto marcado "
start_viewer
open_model "$fixtures/viewer/pick.prz"
press z
canvas_shot "$work/model.png"
read -r bx0 by0 bx1 by1 <<<"$(pictures find "$work/model.png" 0,0,255 --tolerance 0)"
[[ -n "$bx1" ]] || fail "the blue slab is not drawn"

# slab_point <fx> <fy>: sets SX, SY to the canvas fraction of that fraction of the slab (0, 0 top-left).
slab_point() {
    SX=$(awk -v a="$bx0" -v b="$bx1" -v f="$1" 'BEGIN { printf "%.4f", a + f * (b - a) }')
    SY=$(awk -v a="$by0" -v b="$by1" -v f="$2" 'BEGIN { printf "%.4f", a + f * (b - a) }')
}

# measure_click <fx> <fy> [expected status]: a left click at that fraction of the slab; the press sets the
# status line (to the expected text, when given), which the release leaves alone; nothing is picked.
measure_click() {
    local before
    before=$(mark)
    slab_point "$1" "$2"
    canvas_point "$SX" "$SY"
    xdotool mousemove "$PX" "$PY" click 1
    handled "$before"
    [[ -z ${3:-} ]] || expect_status "$3" "a measuring click at $1,$2 of the slab"
    grep -q '^tk: set heightval' <(tail -n "+$before" "$work/out") && fail "a measuring click picked"
    (($(grep -c '^tk: set topmsg TITLE ' <(tail -n "+$before" "$work/out")) == 1)) ||
        fail "the status line was set again after the measuring press"
}

# distance_near <text> <d> <dx> <dy>: the status text gives about those values (within 0.3 units: a pixel of
# the slab's picture is about 0.05 units, and the clicks land on whole pixels).
distance_near() {
    local d dx dy
    read -r d dx dy <<<"$(sed -E 's/^ Distancia: (-?[0-9.]+) \(dx (-?[0-9.]+), dy (-?[0-9.]+)\) $/\1 \2 \3/' <<<"$1")"
    [[ "$1" =~ ^\ Distancia:\ -?[0-9]+\.[0-9]{2}\ \(dx\ -?[0-9]+\.[0-9]{2},\ dy\ -?[0-9]+\.[0-9]{2}\)\ $ ]] ||
        fail "the status line '$1' is not a distance with two decimals each"
    awk -v d="$d" -v dx="$dx" -v dy="$dy" -v ed="$2" -v edx="$3" -v edy="$4" 'function a(v) { return v < 0 ? -v : v }
        BEGIN { exit !(a(d - ed) <= 0.3 && a(dx - edx) <= 0.3 && a(dy - edy) <= 0.3) }' ||
        fail "the status line '$1' does not give about $2 (dx $3, dy $4)"
}

# orange_pixels: how many pixels of the canvas show the measurement's orange (255, 128, 0) now.
orange_pixels() {
    canvas_shot "$work/shot.png"
    count_colour "$work/shot.png" 255,128,0 12
}

echo "case: two points" >&2
press m
expect_status "$first_prompt" "m"
(($(orange_pixels) == 0)) || fail "orange before any point was taken"
measure_click 0.1 0.2 "$second_prompt"
dot=$(orange_pixels)
((dot >= 30 && dot <= 100)) || fail "the first point shows $dot orange pixels, not a dot of 8 pixels"
# from (2, 8) to (14, 3) on the slab (y up on the ground, down on the screen): dx 12, dy -5, 13 apart
measure_click 0.7 0.7
distance_near "$(status)" 13 12 -5
line=$(orange_pixels)
# the line across 13 of the slab's 20 units, 2 pixels wide: hundreds of pixels more than the two dots
((line > 2 * dot + 200)) || fail "the two points and their line show $line orange pixels (a dot is $dot)"
[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/shot.png" "$PRIZMA_E2E_SHOTS/measured.png"

echo "case: a third click starts anew" >&2
measure_click 0.5 0.5 "$second_prompt"
(($(orange_pixels) <= dot + 10)) || fail "the earlier measurement still shows after a third click"
measure_click 0.5 0.9 # (10, 5) to (10, 1)
distance_near "$(status)" 4 0 -4

echo "case: a click off the ground plane takes no point" >&2
press x # along X no ray meets the plane z = 0
press m # leaving and arming again clears the status line, then asks for the first point
press m
expect_status "$first_prompt" "m, m"
before=$(mark)
canvas_point 0.5 0.5
xdotool mousemove "$PX" "$PY" click 1
wait_idle "$before"
expect_status "$no_ground" "a click along X"
grep -q '^tk: set heightval' <(tail -n "+$before" "$work/out") && fail "a click that misses the ground picked"
(($(orange_pixels) == 0)) || fail "a click that misses the ground drew a point"
press z
measure_click 0.0 0.0 "$second_prompt" # the first point, as the click along X did not count
measure_click 1.0 1.0                  # (0, 10) to (20, 0)
distance_near "$(status)" 22.36 20 -10

echo "case: m again picks as before" >&2
press m
expect_status " " "m to stop measuring"
(($(orange_pixels) == 0)) || fail "the measurement's drawing stays after m stopped measuring"
slab_point 0.25 0.5
click_canvas "$SX" "$SY"
[[ "$(height_text)" == "0.25" ]] || fail "a click after measuring shows '$(height_text)', not the slab's 0.25"
expect_status " " "the release of a pick"

[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/model.png" "$PRIZMA_E2E_SHOTS/measure.png"
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
