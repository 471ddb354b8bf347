#!/usr/bin/env bash
# A session on a large model, as a person goes through it: a plate of 10,100 slabs (drawn by the viewer's own
# renderer on Mesa's software OpenGL) named on the command line, tilted, then rewritten on disk and reloaded
# in the tilted view; a snapshot; a slab picked and raised by a height typed into the height field, which the
# next snapshot shows as the canvas does; the file rewritten again while the height is unsaved, which keeps
# the picture; a drag; an undo, after which the model is still not the file's (the title's star stays, Ctrl+Q
# asks).
source "$(dirname "$0")/viewer_lib.sh"
model="$work/plate.prz"
snap_title="Zbuffer Snap Shot"

# plate <colour> <file>: 101 by 100 slabs of 10 by 10 and height 20, the colour and dark blue in turn.
plate() {
    awk -v colour="$1" 'BEGIN {
        print "A plate of slabs."
        for (j = 0; j < 100; j++)
            for (i = 0; i < 101; i++) {
                x = i * 10; y = j * 10
                printf "%%CREATE.BACK 1\n%%SET.GEOM %d %d %d %d %d %d %d %d\n", x, y, x + 10, y, x + 10, y + 10, x, y + 10
                printf "%%SET.COLOR %s\n%%SET.HEIGHT 20\n", (i + j) % 2 ? colour : "DARK_BLUE"
            }
        print "%END"
    }' >"$2"
}

# rewrite <colour> <expected status>: the model file replaced by a plate of that colour; waits until the
# program has said so in its status line and drawn.
rewrite() {
    local before
    before=$(mark)
    plate "$1" "$work/next.prz"
    mv "$work/next.prz" "$model"
    await -F "tk: set topmsg TITLE " "$before" 10 || fail "no word of the file rewritten with $1"
    wait_idle "$LINE_AT"
    expect_status "$2" "the file rewritten with $1"
}

# snapshot <png>: Ctrl+S, the snapshot window's picture once drawn, then Escape closes it.
snapshot() {
    local before
    before=$(mark)
    xdotool windowfocus --sync "$MAIN" key ctrl+s
    wait_shown "$snap_title" "$before"
    wait_idle "$SHOWN_AT"
    geometry "$WIN"
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
    before=$(mark)
    xdotool windowfocus --sync "$WIN" key Escape
    wait_hidden "$snap_title" "$before"
    wait_idle "$LINE_AT"
}

# changed <a> <b> <what>: the pictures differ in more than 100 pixels (a slab is a few pixels wide).
changed() {
    local differing
    read -r _ differing _ <<<"$(pictures compare "$1" "$2" --tolerance 16)"
    ((differing > 100)) || fail "$3: only $differing pixels changed"
}

plate CYAN "$model"
VIEWER_ARGS=$model start_viewer
expect_title "plate.prz - Prizma" "at start-up"
drag 0.5 0.6 0.5 0.45 # tilted: a raised slab stands out as a column
canvas_shot "$work/tilted.png"

echo "case: reloaded in the same view" >&2
rewrite WHITE " Arquivo relido: use o mouse para manipular o modelo na tela. "
canvas_shot "$work/reloaded.png"
(($(count_colour "$work/reloaded.png" 0,255,255 4) == 0)) || fail "cyan slabs after the reload"
(($(count_colour "$work/reloaded.png" 255,255,255 4) > 10000)) || fail "no white slabs after the reload"
read -r _ pixels _ <<<"$(pictures agree "$work/reloaded.png" "$work/tilted.png" --tolerance 8)"
awk -v p="$pixels" 'BEGIN { exit !(p >= 40) }' || fail "the tilted view was not kept ($pixels % alike)"
snapshot "$work/snap-before.png"

echo "case: a slab raised, and the snapshot of it" >&2
click_canvas 0.5 0.5
[[ "$(height_text)" == "0.02" ]] || fail "the click in the plate's middle shows the height '$(height_text)'"
before=$(mark)
click_item heightval "$MAIN_AT"
xdotool key ctrl+a BackSpace
xdotool type --delay 20 "0.5"
xdotool key Return
wait_line "^tk: swapped datascreen" "$before" || fail "Enter in the height field drew nothing"
wait_idle "$before"
expect_title "*plate.prz - Prizma" "after a typed height"
canvas_shot "$work/raised.png"
changed "$work/raised.png" "$work/reloaded.png" "the typed height"
snapshot "$work/snap-raised.png"
changed "$work/snap-raised.png" "$work/snap-before.png" "the snapshot after the typed height"
read -r _ pixels _ tiles <<<"$(pictures agree "$work/snap-raised.png" "$work/raised.png" --tolerance 24)"
echo "agreement of the snapshot: pixels $pixels % tiles $tiles %"
awk -v p="$pixels" -v t="$tiles" 'BEGIN { exit !(p >= 85 && t >= 95) }' ||
    fail "the snapshot agrees with the canvas in $pixels % of the pixels and $tiles % of the tiles"

echo "case: the file rewritten under the unsaved height" >&2
rewrite YELLOW " O arquivo mudou no disco: as alteracoes nao salvas foram mantidas. "
expect_title "*plate.prz - Prizma" "after the file changed under the edit"
canvas_shot "$work/kept.png"
same_picture "$work/kept.png" "$work/raised.png" "the edited model kept" 0

echo "case: a drag, then undo" >&2
before=$(mark)
drag_events 0.3 0.5 0.45 0.45
held=$(mark)
handled "$before"
tail -n "+$((held + 1))" "$work/out" | grep -q '^tk: swapped datascreen$' || fail "no frame after the release"
canvas_shot "$work/turned.png"
changed "$work/turned.png" "$work/kept.png" "the drag"
press u
undone=" Desfeito: altura do primitivo * de 0.50 para 0.02. " # any primitive's number
# shellcheck disable=SC2053
[[ "$(status)" == $undone ]] || fail "the undo says '$(status)'"
expect_title "*plate.prz - Prizma" "after undoing the edit made before the file changed"
canvas_shot "$work/undone.png"
changed "$work/undone.png" "$work/turned.png" "the undo"

before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+q
answer_unsaved Nao "$before"
wait_exit "$pid"
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q, not 0"
echo PASS
