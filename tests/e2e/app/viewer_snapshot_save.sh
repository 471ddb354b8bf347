#!/usr/bin/env bash
# Saving the snapshot with Ctrl+S in its window, in a real window: Enter in the save dialog writes
# "snapshot.png" in the working folder, a PNG whose pixels are exactly the window's (a screenshot of the
# window, compared pixel by pixel); a path typed in the dialog is written there; a file that exists is replaced
# only after "Sim", whole; a cancelled dialog writes nothing; a folder that cannot be written gives the error
# box with the system's reason and leaves no file and no temporary; a name typed without an extension gets
# ".png" (and the question when that file exists). Ctrl+S in the main window still takes a new snapshot;
# Escape closes the snapshot window, Ctrl+Q there quits. The viewer runs with a folder that cannot be written: read-only in a mount namespace of its
# own when the test runs as root (root writes anywhere the permissions forbid), without write permission
# otherwise.
source "$(dirname "$0")/viewer_lib.sh"
save_dialog="Prizma: Dialogo para salvar imagem"
replace_box=" Arquivo Existente "
locked="$work/locked"
mkdir -p "$locked"
if (($(id -u) == 0)); then
    unshare --mount --propagation unchanged true 2>/dev/null ||
        fail "running as root, and unshare cannot make a mount namespace"
    # In a mount namespace of the viewer's own, the mount that holds the folder is made private before the
    # read-only bind, so that the bind stays in that namespace. unshare cannot make every mount private
    # itself where the root is no mount point (a chroot).
    cat >"$work/locked.sh" <<'SCRIPT'
holder=$(findmnt -n -o TARGET --target "$1") && mount --make-rprivate "$holder" || exit 3
mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" || exit 3
shift
exec "$@"
SCRIPT
    VIEWER_WRAPPER="unshare --mount --propagation unchanged bash $work/locked.sh $locked"
    locked_reason="Read-only file system"
else
    chmod a-w "$locked"
    locked_reason="Permission denied"
fi
start_viewer
open_model "$models/scene.prz"

before=$(mark)
press ctrl+s
wait_shown "Zbuffer Snap Shot" "$before"
SNAP=$WIN
wait_idle "$before"

# save_dialog_for <keys...>: Ctrl+S in the snapshot window; the save dialog shows; then the keys are typed
# into it (sets DIALOG_AT to the mark before the dialog).
save_dialog_for() {
    DIALOG_AT=$(mark)
    xdotool windowfocus --sync "$SNAP" key ctrl+s
    wait_shown "$save_dialog" "$DIALOG_AT"
    focus_window "$WIN"
    (($# == 0)) || xdotool "$@"
}

# save_as <path>: the whole path typed into the save dialog, then Enter.
save_as() {
    save_dialog_for key ctrl+a BackSpace
    xdotool type --delay 2 "$1"
    xdotool key Return
}

# dialog_closed: the save dialog was hidden and the program has done what followed (written the file or not).
dialog_closed() {
    wait_hidden "$save_dialog" "$DIALOG_AT"
    wait_idle "$LINE_AT"
}

# window_picture <png>: what the snapshot window shows (called once the program is idle).
window_picture() {
    import -window "$SNAP" "$1"
}

# same_as_window <png> <what>: the file is a PNG with exactly the window's pixels.
same_as_window() {
    [[ "$(identify -format '%m %wx%h' "$1" 2>/dev/null)" == "PNG ${CANVAS_W}x$CANVAS_H" ]] ||
        fail "$2: $1 is not a ${CANVAS_W}x$CANVAS_H PNG ($(identify "$1" 2>&1))"
    window_picture "$work/window.png"
    pictures compare "$1" "$work/window.png" --tolerance 0 --max-differing 0 >/dev/null ||
        fail "$2: the file's pixels are not the window's ($(pictures compare "$1" "$work/window.png" \
            --tolerance 0 --max-differing 1))"
}

# listing <folder>: every name in the folder, hidden ones too.
listing() {
    ls -A "$1"
}

echo "case: Enter saves snapshot.png in the working folder" >&2
save_dialog_for key Return
dialog_closed
[[ -f "$work/snapshot.png" ]] || fail "Enter in the save dialog wrote no $work/snapshot.png"
same_as_window "$work/snapshot.png" "snapshot.png"
grey=$(count_colour "$work/snapshot.png" 191,191,191 0)
((grey > CANVAS_W * CANVAS_H / 4 && grey < CANVAS_W * CANVAS_H * 9 / 10)) ||
    fail "snapshot.png holds $grey background pixels of $((CANVAS_W * CANVAS_H)): not the model's picture"
[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work/snapshot.png" "$PRIZMA_E2E_SHOTS/saved-snapshot.png"

echo "case: a typed path" >&2
mkdir -p "$work/pictures dir"
save_as "$work/pictures dir/view one.png"
dialog_closed
same_as_window "$work/pictures dir/view one.png" "a typed path"
[[ "$(listing "$work/pictures dir")" == "view one.png" ]] || fail "the folder holds: $(listing "$work/pictures dir")"

echo "case: a name without an extension gets .png" >&2
save_as "$work/pictures dir/plain"
dialog_closed
same_as_window "$work/pictures dir/plain.png" "a name without an extension"
[[ -e "$work/pictures dir/plain" ]] && fail "the picture was saved as 'plain', without .png"
echo "not a picture" >"$work/pictures dir/kept.png"
save_as "$work/pictures dir/kept"
wait_shown "$replace_box" "$DIALOG_AT" # the name with its .png exists: asked first
click_item Sim "$SHOWN_AT"
dialog_closed
same_as_window "$work/pictures dir/kept.png" "kept.png replaced after Sim"

echo "case: cancel" >&2
was=$(listing "$work")
save_dialog_for key Escape
dialog_closed
[[ "$(listing "$work")" == "$was" ]] || fail "a cancelled save changed the folder: $(listing "$work")"

echo "case: a file that exists is replaced after Sim" >&2
echo "not a picture" >"$work/old.png"
save_as "$work/old.png"
wait_shown "$replace_box" "$DIALOG_AT"
click_item Sim "$SHOWN_AT"
dialog_closed
same_as_window "$work/old.png" "a replaced file"

echo "case: a folder that cannot be written" >&2
save_as "$locked/snapshot.png"
wait_hidden "$save_dialog" "$DIALOG_AT"
wait_shown "$error_box" "$DIALOG_AT"
grep -qxF "tk: text  Nao foi possivel salvar a imagem: $locked_reason " <(tail -n "+$SHOWN_AT" "$work/out") ||
    fail "the error box does not say the system's reason '$locked_reason'"
xdotool windowfocus --sync "$WIN" key Return
wait_hidden "$error_box" "$SHOWN_AT"
[[ -z "$(listing "$locked")" ]] || fail "the folder that cannot be written holds: $(listing "$locked")"
find "$work" -name '.*.png.*' | grep -q . && fail "a temporary was left: $(find "$work" -name '.*.png.*')"

echo "case: Ctrl+S in the main window still takes a snapshot" >&2
before=$(mark)
press ctrl+s
wait_shown "Zbuffer Snap Shot" "$before"
grep -qF "tk: shown $save_dialog" <(tail -n "+$before" "$work/out") && fail "Ctrl+S in the main window saved"

echo "case: Escape closes the snapshot window" >&2
wait_idle "$before"
before=$(mark)
xdotool windowfocus --sync "$WIN" key Escape
wait_hidden "Zbuffer Snap Shot" "$before"
kill -0 $pid 2>/dev/null || fail "Escape in the snapshot window ended the program"

echo "case: Ctrl+Q in the snapshot window quits" >&2
before=$(mark)
press ctrl+s
wait_shown "Zbuffer Snap Shot" "$before"
wait_idle "$before"
xdotool windowfocus --sync "$WIN" key ctrl+q
wait_exit $pid
status=$?
((status == 0)) || fail "exit code $status after Ctrl+Q in the snapshot window, not 0"
echo PASS
