#!/usr/bin/env bash
# The install tree and the Debian package: `cmake --install` into a temporary prefix puts every file in its
# place; the installed prizma-render and prizma run from another folder (prizma finds prizma.led in
# ../share/prizma/ from its executable, and under an English locale its catalogue in ../share/locale); the desktop entry passes desktop-file-validate; the MIME entry maps
# *.prz to model/x-prizma in a MIME database built from it; the thumbnailer entry's command, run as a file
# manager runs it, makes a picture of the size asked for; the AppStream metadata passes `appstreamcli
# validate`; `cpack -G DEB` builds a package that `dpkg -I` describes and `dpkg -c` lists, with the
# thumbnailer and the metadata in it. Usage: install_test.sh BUILD_DIR (under a display: the viewer is
# started).
source "$(dirname "$0")/../toolkit/e2e_lib.sh"
build=${1:?build folder}
prefix="$work/prefix"
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere" || fail "no folder to run from"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install: $(cat "$work/install.log")"
for file in bin/prizma bin/prizma-render share/prizma/prizma.led share/prizma/examples/scene.prz \
    share/man/man1/prizma.1 share/man/man1/prizma-render.1 share/applications/prizma.desktop \
    share/mime/packages/prizma.xml share/icons/hicolor/scalable/apps/prizma.svg \
    share/thumbnailers/prizma.thumbnailer share/metainfo/org.prizma.prizma.metainfo.xml \
    share/locale/en/LC_MESSAGES/prizma.mo; do
    [[ -s "$prefix/$file" ]] || fail "not installed: $file"
done
[[ -x "$prefix/bin/prizma" && -x "$prefix/bin/prizma-render" ]] || fail "the programs are not executable"
echo "ok   installed files"

"$prefix/bin/prizma-render" "$prefix/share/prizma/examples/scene.prz" -o "$elsewhere/scene.png" --size 64x48 \
    --view x 2>"$work/err" || fail "the installed prizma-render failed: $(cat "$work/err")"
[[ $(identify -format '%wx%h' "$elsewhere/scene.png") == 64x48 ]] || fail "prizma-render wrote no 64x48 picture"
[[ $("$prefix/bin/prizma-render" --version) == "prizma-render "* ]] || fail "prizma-render --version"
echo "ok   installed prizma-render"

"$prefix/bin/prizma" "$prefix/share/prizma/examples/scene.prz" >"$work/out" 2>"$work/err" &
pid=$!
wait_main_shown
wait_exact "tk: set topmsg TITLE  Use o mouse para manipular o modelo na tela. " ||
    fail "the installed prizma did not open its model argument"
wait_idle "$LINE_AT"
xdotool windowfocus --sync "$WIN" key ctrl+q
wait_exit $pid || fail "the installed prizma did not end with 0"
echo "ok   installed prizma"
LANG=en_US.UTF-8 "$prefix/bin/prizma" "$prefix/share/prizma/examples/scene.prz" >"$work/out" 2>"$work/err" &
pid=$!
wait_main_shown
wait_exact "tk: set topmsg TITLE  Use the mouse to handle the model on the screen. " ||
    fail "the installed prizma did not find its English catalogue in share/locale"
wait_idle "$LINE_AT"
xdotool windowfocus --sync "$WIN" key ctrl+q
wait_exit $pid || fail "the installed prizma did not end with 0"
echo "ok   installed prizma in English"

desktop-file-validate "$prefix/share/applications/prizma.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=prizma %f' "$prefix/share/applications/prizma.desktop" || fail "the desktop entry's Exec"
grep -qx 'MimeType=model/x-prizma;' "$prefix/share/applications/prizma.desktop" || fail "the desktop entry's MimeType"
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" || fail "update-mime-database"
grep -q ':model/x-prizma:\*\.prz' "$work/mime/globs2" || fail "*.prz is not model/x-prizma: $(cat "$work/mime/globs2")"
echo "ok   desktop entry and MIME type"

# The thumbnailer as a file manager uses it: TryExec found on the PATH, Exec with %i (the model), %o (the
# picture) and %s (the size) filled in; a model named like an option must stay a model.
thumbnailer="$prefix/share/thumbnailers/prizma.thumbnailer"
grep -qx '\[Thumbnailer Entry\]' "$thumbnailer" || fail "the thumbnailer has no [Thumbnailer Entry] group"
grep -qx 'MimeType=model/x-prizma;' "$thumbnailer" || fail "the thumbnailer's MimeType"
try_exec=$(sed -n 's/^TryExec=//p' "$thumbnailer")
PATH="$prefix/bin:$PATH" command -v "$try_exec" >/dev/null || fail "the thumbnailer's TryExec $try_exec is not installed"
exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
[[ $exec_line == *%i* && $exec_line == *%o* && $exec_line == *%s* ]] || fail "the thumbnailer's Exec: $exec_line"
cp "$prefix/share/prizma/examples/scene.prz" "$elsewhere/-scene.prz"
for size in 128 256; do
    command_line=${exec_line//%i/-scene.prz}
    command_line=${command_line//%o/$elsewhere/thumb-$size.png}
    command_line=${command_line//%s/$size}
    # shellcheck disable=SC2086 # the Exec line is split into words, as the thumbnailer spec does it
    (cd "$elsewhere" && PATH="$prefix/bin:$PATH" $command_line) 2>"$work/err" ||
        fail "the thumbnailer's command failed: $command_line: $(cat "$work/err")"
    [[ $(identify -format '%m %wx%h' "$elsewhere/thumb-$size.png") == "PNG ${size}x$size" ]] ||
        fail "the thumbnailer made no ${size}x$size PNG"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.prizma.prizma.metainfo.xml" >"$work/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream")"
echo "ok   thumbnailer and AppStream metadata"

mkdir -p "$work/package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$work/package"/prizma_*.deb 2>/dev/null | head -n 1)
[[ -n "$deb" ]] || fail "cpack made no prizma_*.deb: $(ls "$work/package")"
dpkg -I "$deb" >"$work/info" || fail "dpkg -I $deb"
grep -q '^ Package: prizma$' "$work/info" || fail "dpkg -I: no package name: $(cat "$work/info")"
grep -Eq '^ Depends: .*libfltk' "$work/info" || fail "dpkg -I: FLTK is not a dependency: $(cat "$work/info")"
dpkg -c "$deb" >"$work/contents" || fail "dpkg -c $deb"
grep -q ' ./usr/bin/prizma$' "$work/contents" || fail "the package holds no /usr/bin/prizma"
grep -q ' ./usr/share/prizma/prizma.led$' "$work/contents" || fail "the package holds no prizma.led"
grep -q ' ./usr/share/thumbnailers/prizma.thumbnailer$' "$work/contents" || fail "the package holds no thumbnailer"
grep -q ' ./usr/share/metainfo/org.prizma.prizma.metainfo.xml$' "$work/contents" ||
    fail "the package holds no AppStream metadata"

echo "ok   Debian package $(basename "$deb")"
echo PASS
