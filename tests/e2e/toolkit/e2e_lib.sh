# e2e_lib.sh - helpers for the end-to-end scripts (sourced). They run on an Xvfb display without a window
# manager: windows are found by their exact title and given the focus explicitly before keys are sent.
#
# The programs run with PRIZMA_TEST_EVENTS=1 and their standard output in $work/out, where the toolkit says
# when a window is on the screen ("tk: shown <title>"), where its click targets are ("tk: item X Y W H <name>")
# and when the picture has settled ("tk: idle"); see toolkit/toolkit.h. Scripts wait for those lines, with a
# time limit, instead of sleeping, and click where the lines say instead of at guessed offsets. A wait that
# must see a new line takes a mark (the number of lines before the action) and looks only after it. While $pid
# names a process (the program under test), a wait gives up as soon as that process has ended.
set -uo pipefail
export PRIZMA_TEST_EVENTS=1
# The programs' texts are the written Portuguese ones whatever the caller's locale; a script that checks
# another language sets it for the program it starts.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$work/out" ]] && { echo "--- program output:" >&2; cat "$work/out" >&2; }
    [[ -f "$work/err" ]] && { echo "--- program errors:" >&2; head -c 4000 "$work/err" >&2; }
    exit 1
}

# launch <command...>: starts the program under test in the background with its output in $work/out and
# $work/err, emptied first (a wait must not find the lines of an earlier start), and sets pid.
launch() {
    rm -f "$work/out" "$work/err"
    "$@" >"$work/out" 2>"$work/err" &
    pid=$!
}

# mark: the number of complete lines in the program's output now.
mark() {
    if [[ -f "$work/out" ]]; then wc -l <"$work/out"; else echo 0; fi
}

# await <grep option> <pattern> [mark] [seconds]: waits until a line after the first `mark` lines of the output
# matches; sets LINE to the first such line and LINE_AT to its number. Returns 1 when the time is up (20 s by
# default) or the program has ended without such a line.
await() {
    local after=${3:-0} deadline=$((SECONDS + ${4:-20})) found running=1
    until found=$(tail -n "+$((after + 1))" "$work/out" 2>/dev/null | grep -n -m 1 "$1" -e "$2"); do
        ((running && SECONDS < deadline)) || return 1
        [[ -z ${pid:-} ]] || kill -0 "$pid" 2>/dev/null || running=0 # one more look at its last output
        ((running)) && sleep 0.05
    done
    LINE_AT=$((after + ${found%%:*}))
    LINE=${found#*:}
}

# wait_line <regex> [mark] [seconds]: a new line matching the extended regular expression.
wait_line() {
    await -E "$@"
}

# wait_exact <text> [mark] [seconds]: a new line that is exactly the text.
wait_exact() {
    await -Fx "$@"
}

# find_window <title>: sets WIN to the id of the window with exactly that title; fails when there is none.
find_window() {
    local pattern
    pattern=$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g')
    WIN=$(xdotool search --name "^$pattern\$" 2>/dev/null | head -n 1)
    [[ -n "$WIN" ]] || fail "no window titled '$1' on the display"
}

# wait_shown <title> [mark]: waits until the window is on the screen (fails when it is not), then sets WIN to its
# id and SHOWN_AT to the number of its "shown" line (its items follow that line).
wait_shown() {
    wait_exact "tk: shown $1" "${2:-0}" || fail "window '$1' was not shown"
    SHOWN_AT=$LINE_AT
    find_window "$1"
}

# wait_main_shown [mark]: waits until the viewer's main window is on the screen, whatever file its title names
# ("Prizma", "scene.prz - Prizma", "*scene.prz - Prizma"), then sets WIN and SHOWN_AT as wait_shown does.
wait_main_shown() {
    wait_line '^tk: shown (.+ - )?Prizma$' "${1:-0}" || fail "the main window was not shown"
    SHOWN_AT=$LINE_AT
    local deadline=$((SECONDS + 5)) # the title just set may reach the server a moment after the line
    until WIN=$(xdotool search --name '(^| - )Prizma$' 2>/dev/null | head -n 1) && [[ -n "$WIN" ]]; do
        ((SECONDS < deadline)) || fail "no window titled '... Prizma' on the display"
        sleep 0.05
    done
}

# wait_hidden <title> [mark]: waits until the window was hidden (fails when it was not).
wait_hidden() {
    wait_exact "tk: hidden $1" "${2:-0}" || fail "window '$1' was not hidden"
}

# wait_idle [mark] [seconds]: waits until the program has drawn everything and waits for input (fails when it
# does not within the seconds, 20 by default).
wait_idle() {
    wait_exact "tk: idle" "${1:-0}" "${2:-20}" || fail "the program did not become idle"
}

# item <name> [mark]: the first click target of that name after the mark: sets IX, IY, IW, IH (its screen
# rectangle) and CX, CY (its centre). Returns 1 when there is none.
item() {
    local line
    line=$(tail -n "+$((${2:-0} + 1))" "$work/out" | awk -v name="$1" '
        $1 == "tk:" && $2 == "item" {
            text = $0
            sub(/^tk: item [-0-9]+ [-0-9]+ [0-9]+ [0-9]+ /, "", text)
            if (text == name) { print $3, $4, $5, $6; exit }
        }')
    [[ -n "$line" ]] || return 1
    read -r IX IY IW IH <<<"$line"
    CX=$((IX + IW / 2)) CY=$((IY + IH / 2))
}

# click_item <name> [mark] [clicks]: clicks (once, or `clicks` times) in the middle of that click target.
click_item() {
    item "$1" "${2:-0}" || fail "no click target '$1' in the program's output"
    xdotool mousemove "$CX" "$CY" click --repeat "${3:-1}" --delay 80 1
}

# focus_window <window>: gives the window the keyboard and waits until the server says it has it (a window
# that has only just been mapped may refuse the focus for a moment, and keys would go to the window before).
focus_window() {
    local deadline=$((SECONDS + 10))
    until [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; do
        ((SECONDS < deadline)) || fail "window $1 did not take the keyboard"
        xdotool windowfocus --sync "$1" 2>/dev/null
        sleep 0.05
    done
}

# geometry <window>: sets X, Y, WIDTH, HEIGHT.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# pixel <png> <x> <y>: the colour there as "r,g,b".
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# wait_exit <pid> [seconds]: the process's exit code, or fails when it does not end in time.
wait_exit() {
    local deadline=$((SECONDS + ${2:-20}))
    while kill -0 "$1" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            kill "$1" 2>/dev/null
            fail "process $1 did not end"
        fi
        sleep 0.05
    done
    wait "$1"
}
