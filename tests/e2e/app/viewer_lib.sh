# viewer_lib.sh - helpers for the viewer's end-to-end scripts (sourced; the arguments of the script are the
# viewer's executable and prizma.led). The viewer runs in $work with its description beside it and with the
# toolkit's test events on (e2e_lib.sh), which also say every status line and height text the program sets
# ("tk: set topmsg TITLE <text>", "tk: set heightval VALUE <text>").
source "$(dirname "${BASH_SOURCE[0]}")/../toolkit/e2e_lib.sh"
viewer_exe=$(realpath "$1") # absolute: start_viewer copies it from the work folder
viewer_led=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
models=$(cd "$here/../../../examples" && pwd)
fixtures=$(cd "$here/../../fixtures" && pwd)
file_dialog="Prizma: Dialogo para selecionar arquivo"
error_box=" Mensagem de Erro "
help_status=" Os comandos abaixo podem ser acionados de acordo com as teclas indicadas. "
model_status=" Use o mouse para manipular o modelo na tela. "
unsaved_box=" Alteracoes nao Salvas "

# start_viewer: starts the viewer (with the arguments in VIEWER_ARGS, if any) and waits until its first picture
# is on the screen (VIEWER_WAIT seconds at most, 20 by default); sets MAIN (the main window), CANVAS_X,
# CANVAS_Y, CANVAS_W, CANVAS_H (the GL canvas on the screen), MAIN_AT (the mark of its "shown" line, after which
# its click targets are listed) and pid.
start_viewer() {
    mkdir -p "$work/bin"
    cp "$viewer_exe" "$work/bin/prizma"
    # The English catalogue, where the program looks for it beside itself (used under an English locale only).
    [[ -d "$(dirname "$viewer_exe")/locale" ]] && cp -r "$(dirname "$viewer_exe")/locale" "$work/bin/"
    cp "$viewer_led" "$work/prizma.led"
    cd "$work" || fail "no work folder"
    launch ${VIEWER_WRAPPER:-} ./bin/prizma ${VIEWER_ARGS:+"$VIEWER_ARGS"}
    wait_main_shown
    MAIN=$WIN MAIN_AT=$SHOWN_AT
    item datascreen "$SHOWN_AT" || fail "no GL canvas named datascreen"
    CANVAS_X=$IX CANVAS_Y=$IY CANVAS_W=$IW CANVAS_H=$IH
    wait_idle "$SHOWN_AT" "${VIEWER_WAIT:-20}"
}

# handled <mark>: waits until the program has set its status line after the mark (every key does, and so
# does every mouse-button release in the canvas) and then drawn everything.
handled() {
    await -F "tk: set topmsg TITLE " "$1" || fail "the program did not take the key or button"
    wait_idle "$LINE_AT"
}

# press <key>: sends a key to the main window and waits until the program has handled it and drawn.
press() {
    local before
    before=$(mark)
    xdotool windowfocus --sync "$MAIN" key "$1"
    handled "$before"
}

# status: the status line the program set last.
status() {
    grep '^tk: set topmsg TITLE ' "$work/out" | tail -n 1 | cut -c 22-
}

# height_text: the height field's text the program set last.
height_text() {
    grep '^tk: set heightval VALUE ' "$work/out" | tail -n 1 | cut -c 25-
}

# expect_status <text> <what>: the status line is exactly the text.
expect_status() {
    [[ "$(status)" == "$1" ]] || fail "$2: the status line is '$(status)', not '$1'"
}

# choose_file <path>: after Ctrl+O, types the path into the file dialog and presses Enter.
choose_file() {
    local before
    before=$(mark)
    xdotool windowfocus --sync "$MAIN" key ctrl+o
    wait_shown "$file_dialog" "$before"
    focus_window "$WIN"
    xdotool key ctrl+a BackSpace
    xdotool type --delay 2 "$1"
    xdotool key Return
    wait_hidden "$file_dialog" "$before"
}

# open_model <path>: opens a model through Ctrl+O and waits until it is drawn (the first idle after the file
# dialog closed: the dialog's own loop says idle too, before the model is read); the status must say so.
open_model() {
    choose_file "$1"
    wait_idle "$LINE_AT" 60
    expect_status "$model_status" "after opening $1"
}

# close_error_box <text> <mark>: the error box came after the mark with a line that is exactly the text; it is
# closed with Enter. Sets SHOWN_AT to the number of its "shown" line.
close_error_box() {
    wait_shown "$error_box" "$2"
    grep -qxF "tk: text $1" <(tail -n "+$SHOWN_AT" "$work/out") || fail "the error box does not say '$1'"
    xdotool windowfocus --sync "$WIN" key Return
    wait_hidden "$error_box" "$SHOWN_AT"
}

# title: the main window's title now.
title() {
    xdotool getwindowname "$MAIN"
}

# expect_title <text> <what>: the main window's title is exactly the text.
expect_title() {
    [[ "$(title)" == "$1" ]] || fail "$2: the title is '$(title)', not '$1'"
}

# set_valuator <fraction>: a click at that fraction along the height valuator; waits until drawn.
set_valuator() {
    local before
    before=$(mark)
    item heightfactor "$MAIN_AT" || fail "no height valuator"
    xdotool mousemove "$(awk -v x="$IX" -v w="$IW" -v f="$1" 'BEGIN { printf "%d", x + f * w }')" "$CY" click 1
    wait_idle "$before"
}

# answer_unsaved <button> [mark]: the question about unsaved heights is shown (after the mark); the button
# ("Sim", "Nao", "Cancelar") is clicked.
answer_unsaved() {
    wait_shown "$unsaved_box" "${2:-0}"
    grep -qxF "tk: text  Salvar as alteracoes? " <(tail -n "+$SHOWN_AT" "$work/out") ||
        fail "the question about unsaved heights does not ask to save"
    click_item "$1" "$SHOWN_AT"
    wait_hidden "$unsaved_box" "$SHOWN_AT"
}

# quit_discarding: Ctrl+Q, answered "Nao" when the program asks about unsaved heights; it must then end with 0.
quit_discarding() {
    local before status
    before=$(mark)
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    if await -Fx "tk: shown $unsaved_box" "$before" 10; then
        find_window "$unsaved_box"
        click_item Nao "$LINE_AT"
    fi
    wait_exit "$pid"
    status=$?
    ((status == 0)) || fail "exit code $status after Ctrl+Q, not 0"
    pid=
}

# canvas_shot <png>: a screenshot of the GL canvas only.
canvas_shot() {
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${CANVAS_W}x${CANVAS_H}+${CANVAS_X}+${CANVAS_Y}" +repage "$1"
}

# click_canvas <fx> <fy> [button]: clicks at a fraction of the canvas (0, 0 top-left) and waits until drawn.
click_canvas() {
    local before
    before=$(mark)
    canvas_point "$1" "$2"
    xdotool mousemove "$PX" "$PY" click "${3:-1}"
    handled "$before"
}

# pictures <command> ...: the picture comparison tool (pictures.py).
pictures() {
    python3 "$here/pictures.py" "$@"
}

# count_colour <png> <r,g,b> [tolerance]: how many pixels have about that colour.
count_colour() {
    pictures count "$1" "$2" --tolerance "${3:-8}"
}

# same_picture <a> <b> <what> [tolerance]: the two pictures agree in (nearly) every pixel.
same_picture() {
    pictures compare "$1" "$2" --tolerance "${4:-8}" --max-differing 0.001 --diff "$work/diff.png" >/dev/null ||
        fail "$3: the pictures differ ($(pictures compare "$1" "$2" --tolerance "${4:-8}" --max-differing 1))"
}

# other_picture <a> <b> <what>: the two pictures differ visibly (in more than 1 % of the pixels).
other_picture() {
    ! pictures compare "$1" "$2" --tolerance 16 --max-differing 0.01 >/dev/null ||
        fail "$3: the picture did not change"
}

# canvas_point <fx> <fy>: sets PX, PY to the screen pixel at that fraction of the canvas (0, 0 top-left).
canvas_point() {
    PX=$(awk -v f="$1" -v w="$CANVAS_W" -v o="$CANVAS_X" 'BEGIN { printf "%d", o + f * (w - 1) + 0.5 }')
    PY=$(awk -v f="$2" -v h="$CANVAS_H" -v o="$CANVAS_Y" 'BEGIN { printf "%d", o + f * (h - 1) + 0.5 }')
}

# drag <fx0> <fy0> <fx1> <fy1> [button] [modifier]: a drag across the canvas in 10 steps, then waits until
# the program has drawn the result.
drag() {
    local before
    before=$(mark)
    drag_events "$@"
    handled "$before"
}

# busy_drag <fx0> <fy0> <fx1> <fy1> [button] [modifier]: the same drag sent while the program is stopped, as
# a busy program would meet it: all its events wait and come at once. Waits until it has drawn the result.
busy_drag() {
    local before
    before=$(mark)
    kill -STOP "$pid"
    drag_events "$@"
    xdotool sleep 0.2 # the server has sent them
    kill -CONT "$pid"
    handled "$before"
}

# drag_events <fx0> <fy0> <fx1> <fy1> [button] [modifier]: the events of a drag, without waiting.
drag_events() {
    local i x0 y0 x1 y1 button=${5:-1}
    canvas_point "$1" "$2"
    x0=$PX y0=$PY
    canvas_point "$3" "$4"
    x1=$PX y1=$PY
    xdotool mousemove "$x0" "$y0"
    [[ -n ${6:-} ]] && xdotool keydown "$6"
    xdotool mousedown "$button"
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((x0 + (x1 - x0) * i / 10)) $((y0 + (y1 - y0) * i / 10))
    done
    xdotool mouseup "$button"
    [[ -n ${6:-} ]] && xdotool keyup "$6"
    return 0
}
