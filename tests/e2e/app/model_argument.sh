#!/usr/bin/env bash
# prizma MODEL in a real window: the model opens at start-up as through Ctrl+O (the status line, the fitted
# conic view of the reference picture view-p.png); then live reload: the same bytes renamed over the file
# leave the turned view exactly as it was; a changed model written in place shows within a second in that
# same turned view; a broken write keeps the last good picture and says so; a cancelled Ctrl+O leaves the
# file watched; the file deleted or moved away keeps the last model and says that the file is gone, and the
# file written again is read again. The reload times are printed.
# A failure leaves the pictures in model_argument/ under the working folder.
source "$(dirname "$0")/viewer_lib.sh"
output="$PWD/model_argument"
reloaded=" Arquivo relido: use o mouse para manipular o modelo na tela. "
reload_failed=" Erro ao reler o arquivo: o modelo anterior foi mantido. "
gone=" O arquivo nao existe mais: o modelo anterior foi mantido. "
model="$work/models/scene.prz"
mkdir -p "$work/models"
cp "$models/scene.prz" "$model"

keep_pictures() {
    mkdir -p "$output"
    cp "$work"/*.png "$output"/ 2>/dev/null
}

# reload <what> <expected status> <command...>: runs the command that changes the file and waits until the
# program has said so in its status line and drawn; prints how long that took. The expected status is a
# pattern (a reload that failed gives the file's name and the reason after its sentence).
reload() {
    local what=$1 expected=$2 before start
    shift 2
    before=$(mark)
    start=$(date +%s%N)
    "$@"
    await -F "tk: set topmsg TITLE " "$before" 5 || fail "$what: no reload within 5 s"
    echo "reload $what: $((($(date +%s%N) - start) / 1000000)) ms"
    wait_idle "$LINE_AT"
    # shellcheck disable=SC2053
    [[ "$(status)" == $expected ]] || fail "$what: the status line is '$(status)', not '$expected'"
}

VIEWER_ARGS=$model start_viewer
expect_status "$model_status" "after start-up with $model"
canvas_shot "$work/start.png"
pictures compare "$work/start.png" "$here/reference/view-p.png" --tolerance 24 --max-differing 0.005 \
    --diff "$work/start-diff.png" >"$work/compare" ||
    { keep_pictures; fail "start-up: not the conic view of the model ($(cat "$work/compare"))"; }

drag 0.35 0.5 0.65 0.4
canvas_shot "$work/turned.png"
other_picture "$work/turned.png" "$work/start.png" "the turn"

cp "$model" "$work/models/.scene.prz.new"
reload "renamed over with the same model" "$reloaded" mv "$work/models/.scene.prz.new" "$model"
canvas_shot "$work/same.png"
same_picture "$work/same.png" "$work/turned.png" "the same model renamed over the file (the turned view kept)"

# every primitive blue: the same shapes in the same place, another colour
changed() { sed 's/^%SET.COLOR .*/%SET.COLOR BLUE/' "$models/scene.prz" >"$model"; }
reload "written in place" "$reloaded" changed
canvas_shot "$work/changed.png"
other_picture "$work/changed.png" "$work/turned.png" "the changed model"
# the shapes stand where they stood: the background is where it was
read -r _ pixels _ <<<"$(pictures agree "$work/changed.png" "$work/turned.png" --tolerance 8)"
awk -v p="$pixels" 'BEGIN { exit !(p >= 60) }' || { keep_pictures; fail "the view was not kept ($pixels % alike)"; }

broken() { head -c 200 "$models/scene.prz" >"$model"; }
reload "broken write" "${reload_failed}scene.prz:* " broken
canvas_shot "$work/broken.png"
same_picture "$work/broken.png" "$work/changed.png" "after a broken write (the last good model kept)"

# a cancelled Ctrl+O leaves the shown file watched
before=$(mark)
xdotool windowfocus --sync "$MAIN" key ctrl+o
wait_shown "$file_dialog" "$before"
click_item Cancelar "$SHOWN_AT"
wait_hidden "$file_dialog" "$before"
reload "good again after a cancelled Ctrl+O" "$reloaded" cp "$models/scene.prz" "$model"

# the file deleted, then back, then moved away: gone twice, the last model kept on the screen
canvas_shot "$work/good.png"
reload "deleted" "$gone" rm "$model"
canvas_shot "$work/deleted.png"
same_picture "$work/deleted.png" "$work/good.png" "after the file was deleted (the last model kept)"
reload "back after it was deleted" "$reloaded" cp "$models/scene.prz" "$model"
reload "moved away" "$gone" mv "$model" "$work/models/elsewhere.prz"
canvas_shot "$work/moved.png"
same_picture "$work/moved.png" "$work/good.png" "after the file was moved away (the last model kept)"

[[ -n "${PRIZMA_E2E_SHOTS:-}" ]] && cp "$work"/{start,turned,changed,broken}.png "$PRIZMA_E2E_SHOTS/"
xdotool windowfocus --sync "$MAIN" key ctrl+q
wait_exit $pid
echo PASS
