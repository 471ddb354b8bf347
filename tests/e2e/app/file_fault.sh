#!/usr/bin/env bash
# Why a file failed, in a real window: after the error box (its text unchanged) the status line gives the
# reader's reason with the line and column of the failing command, the very text prizma-render prints for the
# same file (after its name). It stays while the help overlay is shown (a model of nothing left), until the
# next key. Arguments: the viewer, prizma.led, prizma-render.
source "$(dirname "$0")/viewer_lib.sh"
render=$(realpath "$3")

# fault_status <model>: what the status line must say for the model: prizma-render's line without its name,
# between blanks.
fault_status() {
    local err
    "$render" "$1" -o "$work/picture.png" 2>"$work/render-err" && fail "prizma-render drew the broken $1"
    err=$(cat "$work/render-err")
    (($(wc -l <"$work/render-err") == 1)) || fail "prizma-render said more than one line for $1: $err"
    [[ "$err" == "prizma-render: $1"* ]] || fail "prizma-render's line does not name $1: $err"
    echo " ${err#prizma-render: } "
}

# open_broken <model>: opens the model with Ctrl+O; the error box says what it always said and is closed with
# Enter; the status line then gives the reason.
open_broken() {
    local before expected
    expected=$(fault_status "$1")
    before=$(mark)
    choose_file "$1"
    wait_shown "$error_box" "$before"
    grep -qxF "tk: text  Erro nos dados do arquivo lido!" <(tail -n "+$SHOWN_AT" "$work/out") ||
        fail "the error box for $1 does not say ' Erro nos dados do arquivo lido!'"
    xdotool windowfocus --sync "$WIN" key Return
    wait_hidden "$error_box" "$SHOWN_AT"
    wait_idle "$before"
    expect_status "$expected" "after $1"
    echo "$1 -> $(status)"
}

start_viewer
open_model "$models/scene.prz"

echo "case: a bad kind after a circle (the circle is drawn)" >&2
open_broken "$fixtures/model/bad-kind.prz"
[[ "$(status)" == *"/bad-kind.prz:5:1: CREATE.BACK "* ]] || fail "the status line does not give line 5, column 1"

echo "case: a fault at the first command (nothing left: the help overlay)" >&2
open_broken "$fixtures/model/no-current-primitive.prz"
canvas_shot "$work/help.png"
before=$(mark)
xdotool mousemove $((CANVAS_X + CANVAS_W / 2)) $((CANVAS_Y + CANVAS_H / 2)) # an expose or motion redraws the help
wait_idle "$before"
grep -q '^tk: set topmsg TITLE ' <(tail -n "+$before" "$work/out") && fail "the reason gave way to another text"
press r # a key clears it; the help redraw says the help sentence again
expect_status "$help_status" "a key after the fault"

echo "case: a file that ends before END has no place" >&2
open_broken "$fixtures/model/missing-end.prz"
[[ "$(status)" == " $fixtures/model/missing-end.prz: "* ]] || fail "a fault without a place names a place"

[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/help.png" "$PRIZMA_E2E_SHOTS/fault-help.png"
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
