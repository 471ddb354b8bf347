# e2e_lib.sh - helpers for the end-to-end scripts (sourced). They run on an Xvfb display without a window
# manager: windows are found by their exact title and given the focus explicitly before keys are sent.
set -uo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$work/out" ]] && { echo "--- program output:" >&2; cat "$work/out" >&2; }
    [[ -f "$work/err" ]] && { echo "--- program errors:" >&2; head -c 4000 "$work/err" >&2; }
    exit 1
}

# wait_line <file> <regex> [seconds]: waits until a line of the file matches.
wait_line() {
    local deadline=$((SECONDS + ${3:-15}))
    until grep -qE "$2" "$1" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# find_window <title>: id of the window with exactly that title (waits up to 15 s).
find_window() {
    timeout 15 xdotool search --sync --name "^$1\$" 2>/dev/null | head -n 1
}

# window_gone <title>: true once no window has that title (waits up to 10 s).
window_gone() {
    local deadline=$((SECONDS + 10))
    while xdotool search --name "^$1\$" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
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
    local deadline=$((SECONDS + ${2:-10}))
    while kill -0 "$1" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            kill "$1" 2>/dev/null
            fail "process $1 did not end"
        fi
        sleep 0.1
    done
    wait "$1"
}
