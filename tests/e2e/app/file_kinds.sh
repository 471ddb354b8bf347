#!/usr/bin/env bash
# Files that cannot be opened as models, by every road a path comes in, in a real window: a missing file, a
# named pipe, a device, a folder, and a file that keeps changing while it is read. Each gives the written box " Nao foi possivel abrir arquivo! " at once
# (a named pipe with no writer never blocks the window), then the status line names the file and gives the
# reason ("not a regular file" for a pipe or a device, "the file kept changing while it was read", the
# system's own otherwise), and the model shown
# before stays. A named pipe put in place of the watched file is refused the same way by the reload, which
# says so in the status line and keeps the model; the window still answers keys.
# Arguments: the viewer, prizma.led.
source "$(dirname "$0")/viewer_lib.sh"
reload_failed=" Erro ao reler o arquivo: o modelo anterior foi mantido. "
mkfifo "$work/pipe.prz" "$work/drop"
mkdir -p "$work/models" "$work/folder.prz"
cp "$models/scene.prz" "$work/models/scene.prz"

# cannot_open <name> <reason> <mark>: the box came after the mark and says what it always said; once it is
# closed with Enter the status line is " <name>: <reason> ".
cannot_open() {
    close_error_box " Nao foi possivel abrir arquivo! " "$3"
    wait_idle "$SHOWN_AT"
    expect_status " $1: $2 " "after $1"
    echo "$1 -> $(status)"
}

echo "case: a named pipe on the command line" >&2
mkdir -p "$work/bin"
cp "$viewer_exe" "$work/bin/prizma"
cp "$viewer_led" "$work/prizma.led"
cd "$work" || fail "no work folder"
export PRIZMA_TEST_DROP="$work/drop"
launch ./bin/prizma "$work/pipe.prz"
cannot_open pipe.prz "not a regular file" 0
find_window "Prizma"
xdotool windowfocus --sync "$WIN" key ctrl+q
wait_exit "$pid" 20 || fail "the viewer did not quit after the pipe on its command line"

# A file that keeps changing: written every 10 ms while the viewer starts with it, and after.
echo "case: a file that keeps changing, on the command line" >&2
cp "$models/scene.prz" "$work/busy.prz"
python3 -c '
import sys, time
with open(sys.argv[1], "r+b", buffering=0) as f:
    first = f.read(1)
    end = time.time() + 6
    while time.time() < end:
        f.seek(0); f.write(first); time.sleep(0.01)
        open(sys.argv[2], "a").close()' "$work/busy.prz" "$work/writing" &
writer=$!
until [[ -e "$work/writing" ]]; do sleep 0.01; done
launch ./bin/prizma "$work/busy.prz"
cannot_open busy.prz "the file kept changing while it was read" 0
find_window "Prizma"
xdotool windowfocus --sync "$WIN" key ctrl+q
wait_exit "$pid" 20 || fail "the viewer did not quit after the file that kept changing"
wait "$writer"

start_viewer
open_model "$work/models/scene.prz"
canvas_shot "$work/scene.png"

# Ctrl+O: the path typed into the file dialog.
for case in "pipe.prz|$work/pipe.prz|not a regular file" "null|/dev/null|not a regular file" \
    "no such model.prz|$work/no such model.prz|No such file or directory"; do
    IFS='|' read -r name path reason <<<"$case"
    echo "case: Ctrl+O of $path" >&2
    before=$(mark)
    choose_file "$path"
    cannot_open "$name" "$reason" "$before"
done
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/scene.png" "the model after files that could not be opened"

# A drop: a folder (the file dialog would go into it rather than choose it).
echo "case: a folder dropped on the window" >&2
before=$(mark)
printf 'file://%s\r\n\0' "$work/folder.prz" >"$work/drop"
cannot_open folder.prz "Is a directory" "$before"
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/scene.png" "the model after a dropped folder"

# The watched file replaced by a named pipe (renamed over it): the reload refuses it and keeps the model.
echo "case: a named pipe in place of the watched file" >&2
mkfifo "$work/models/.scene.prz.new"
before=$(mark)
mv "$work/models/.scene.prz.new" "$work/models/scene.prz"
await -F "tk: set topmsg TITLE $reload_failed" "$before" 5 || fail "no reload after the pipe took the file's name"
wait_idle "$LINE_AT"
expect_status "${reload_failed}scene.prz: not a regular file " "after the pipe took the watched file's name"
canvas_shot "$work/shot.png"
same_picture "$work/shot.png" "$work/scene.png" "the model after the pipe took the watched file's name"
press r # the window still answers
expect_status " " "a key after the reload of a pipe"

xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q, not 0"
echo PASS
