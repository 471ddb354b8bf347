#!/usr/bin/env bash
# The file dialog takes a whole typed absolute path and Enter intact; it opens a typed folder; it browses
# with the mouse; cancelling gives STATUS -1.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1
mkdir -p "$work/some dir/sub"
echo x >"$work/some dir/sub/model one.prz"

echo "case: typed path" >&2
# typed absolute path of an existing file
"$probe" file >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "TkProbe Arquivo") || true
[[ -n "$win" ]] || fail "no file dialog"
xdotool windowfocus --sync "$win"
xdotool key ctrl+a BackSpace
xdotool type --delay 5 "$work/some dir/sub/model one.prz"
xdotool key Return
wait_exit $pid
grep -qxF "status 0 value $work/some dir/sub/model one.prz" "$work/out" || fail "typed path did not arrive intact"

echo "case: folder, then a new name" >&2
# a typed folder opens; a new name typed after it is chosen as a new file
"$probe" file >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "TkProbe Arquivo") || true
xdotool windowfocus --sync "$win"
xdotool key ctrl+a BackSpace
xdotool type --delay 5 "$work/some dir/sub"
xdotool key Return
sleep 0.3
xdotool key End
xdotool type --delay 5 "new.prz"
xdotool key Return
wait_exit $pid
grep -qxF "status 1 value $work/some dir/sub/new.prz" "$work/out" || fail "folder then new name"

echo "case: double click" >&2
# mouse: double click on the only file of the folder
"$probe" file >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "TkProbe Arquivo") || true
xdotool windowfocus --sync "$win"
xdotool key ctrl+a BackSpace
xdotool type --delay 5 "$work/some dir/sub/"
xdotool key Return
geometry "$win"
sleep 0.3
# the listing starts 46 pixels down with "../"; the file is the second line, about 18 pixels lower
xdotool mousemove $((X + 60)) $((Y + 76)) click --repeat 2 --delay 80 1
wait_exit $pid
grep -qxF "status 0 value $work/some dir/sub/model one.prz" "$work/out" || fail "double click on a file"

echo "case: Escape" >&2
# Escape cancels
"$probe" file >"$work/out" 2>"$work/err" &
pid=$!
win=$(find_window "TkProbe Arquivo") || true
xdotool windowfocus --sync "$win"
xdotool key Escape
wait_exit $pid
grep -qxF "status -1 value (none)" "$work/out" || fail "cancel"
echo PASS
