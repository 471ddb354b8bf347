#!/usr/bin/env bash
# The English catalogue and the program's texts agree: every text the sources mark for translation (N_ and
# tkText; the titles of prizma.led, which the loader translates) has an English text in po/en.po, and the
# catalogue holds no text the program no longer has. msgfmt --check also checks that each translation keeps
# its format directives.
#   catalogue_check.sh <source root>
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root" || exit 1
xgettext --from-code=UTF-8 -k -kN_ -ktkText -L C++ --no-location -o "$work/sources.pot" \
    app/*.cpp glview/*.cpp snapshot/*.cpp toolkit/*.cpp || exit 1
# prizma.led's titles, as C strings for xgettext; the program's name and the blank status line are the same in
# every language.
grep -o 'TITLE = "[^"]*"' prizma.led | grep -vx 'TITLE = "Prizma"' | grep -vx 'TITLE = " *"' |
    sed 's/^TITLE = \(.*\)$/N_(\1);/' >"$work/led.cpp"
xgettext --from-code=UTF-8 -k -kN_ -L C++ --no-location -o "$work/led.pot" "$work/led.cpp" || exit 1
msgcat --use-first -o "$work/program.pot" "$work/sources.pot" "$work/led.pot" || exit 1
msgfmt --check -o /dev/null po/en.po || { echo "FAIL: msgfmt --check po/en.po"; exit 1; }
msgcmp po/en.po "$work/program.pot" || { echo "FAIL: texts of the program without English (above)"; exit 1; }
msgcmp --use-untranslated "$work/program.pot" po/en.po ||
    { echo "FAIL: texts in po/en.po that the program does not have (above)"; exit 1; }
echo PASS
