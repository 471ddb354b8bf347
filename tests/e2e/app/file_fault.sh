#!/usr/bin/env bash
# Why a file failed, in a real window: after the error box (its text unchanged) the status line gives the
# reader's reason with the line and column of the failing command, the very text prizma-render prints for the
# same file (after its name), the file named without its folders. It stays while the help overlay is shown
# (no model is left), until the next key. Arguments: the viewer, prizma.led, prizma-render.
source "$(dirname "$0")/viewer_lib.sh"
render=$(realpath "$3")

# fault_status <model>: sets EXPECTED to what the status line must say for the model: prizma-render's line for
# the file named without its folders (run in its folder), without the program's name, between blanks. (A
# sanitizer build may add its own report to standard error.)
fault_status() {
    local err name
    name=$(basename "$1")
    (cd "$(dirname "$1")" && "$render" "$name" -o "$work/picture.png" 2>"$work/render-err") &&
        fail "prizma-render drew the broken $1"
    err=$(grep '^prizma-render: ' "$work/render-err")
    (($(grep -c '^prizma-render: ' "$work/render-err") == 1)) || fail "prizma-render said more than one line for $1"
    [[ "$err" == "prizma-render: $name:"* ]] || fail "prizma-render's line does not name $name: $err"
    EXPECTED=" ${err#prizma-render: } "
}

# open_broken <model>: opens the model with Ctrl+O; the error box says what it always said and is closed with
# Enter; the status line then gives the reason.
open_broken() {
    local before
    fault_status "$1"
    before=$(mark)
    choose_file "$1"
    close_error_box " Erro nos dados do arquivo lido!" "$before"
    wait_idle "$before"
    expect_status "$EXPECTED" "after $1"
    echo "$1 -> $(status)"
}

start_viewer
open_model "$models/scene.prz"

echo "case: a bad kind after a circle (the circle is drawn)" >&2
open_broken "$fixtures/model/bad-kind.prz"
[[ "$(status)" == " bad-kind.prz:4:1: CREATE.BACK "* ]] || fail "the status line does not give line 4, column 1"

echo "case: a fault at the first command (nothing left: the help overlay)" >&2
open_broken "$fixtures/model/no-current-primitive.prz"
canvas_shot "$work/help.png"
# the redraw after the box drew the help overlay (no model is left) and left the reason in place
(($(count_colour "$work/help.png" 0,0,255 0) == 0)) || fail "the old model is still drawn"
press r # a key clears it; the help redraw says the help sentence again
expect_status "$help_status" "a key after the fault"

echo "case: a file that ends before END has no place" >&2
open_broken "$fixtures/model/missing-end.prz"
[[ "$(status)" == " missing-end.prz: "* ]] || fail "a fault without a place names a place"

[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/help.png" "$PRIZMA_E2E_SHOTS/fault-help.png"
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
