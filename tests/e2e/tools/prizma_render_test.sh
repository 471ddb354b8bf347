#!/usr/bin/env bash
# prizma-render's exit status, messages and picture for good models, for each way a model can fail to read or
# to be drawn (status 1), and for each kind of bad argument (status 2); every failure says why in one line on
# standard error, prints nothing on standard output and writes no file. The geometry formats fail the same way
# and are chosen by the output's extension or --format. Usage: prizma_render_test.sh PRIZMA_RENDER SOURCE_DIR
set -u
render=${1:?prizma-render}
source_dir=${2:?source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED_STATUS EXPECTED_STDERR (a fixed substring; "" for none) MODEL_TEXT [EXTENSION, png]
case_() {
    local name=$1 status=$2 message=$3 text=$4 ext=${5:-png}
    printf '%b' "$text" >"$work/$name.prz"
    rm -f "$work/$name.$ext"
    "$render" "$work/$name.prz" -o "$work/$name.$ext" --size 64x48 >"$work/out" 2>"$work/err"
    check "$name" "$status" "$message" "$work/$name.$ext"
}

# check NAME EXPECTED_STATUS EXPECTED_STDERR FILE: the last run's status ($?), its stderr in $work/err and its
# stdout in $work/out.
check() {
    local got=$? name=$1 status=$2 message=$3 png=$4
    local err
    err=$(cat "$work/err")
    if [[ $got != "$status" ]]; then
        echo "FAIL $name: exit $got, expected $status ($err)"
        failures=$((failures + 1))
    elif [[ -n $message && $err != *"$message"* ]]; then
        echo "FAIL $name: stderr \"$err\" lacks \"$message\""
        failures=$((failures + 1))
    elif [[ -z $message && -n $err ]]; then
        echo "FAIL $name: unexpected stderr \"$err\""
        failures=$((failures + 1))
    elif [[ $status != 0 && $(wc -l <"$work/err") != 1 ]]; then
        echo "FAIL $name: stderr is not one line: \"$err\""
        failures=$((failures + 1))
    elif [[ -s $work/out ]]; then
        echo "FAIL $name: standard output \"$(cat "$work/out")\""
        failures=$((failures + 1))
    elif [[ $status == 0 && ! -s $png ]]; then
        echo "FAIL $name: no picture"
        failures=$((failures + 1))
    elif [[ $status != 0 && -e $png ]]; then
        echo "FAIL $name: a picture was written after a failure"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

box='%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%SET.HEIGHT 2\n'
case_ Box 0 "" "$box%END\n"
case_ NegativeHeight 0 "" "$box%SET.HEIGHT -2\n%END\n"
case_ ZeroRadiusBesideABox 0 "" "$box%CREATE.BACK 2\n%SET.GEOM 1 1 0\n%SET.HEIGHT 3\n%END\n"
case_ MissingEnd 1 "the file ends before %END" "$box"
case_ BadKind 1 "BadKind.prz:4:1: CREATE.BACK needs the kind 1 (quadrilateral) or 2 (circle)" "$box%CREATE.BACK 3\n%END\n"
# a number of 63 characters: once the token that overran a fixed buffer
case_ LongKind 1 "LongKind.prz:1:1: CREATE.BACK needs the kind" "%CREATE.BACK $(printf '9%.0s' {1..63})\n%END\n"
case_ NanRadius 1 "NanRadius.prz:2:1: SET.GEOM: a circle needs three finite numbers" "%CREATE.BACK 2\n%SET.GEOM 0 0 nan\n%END\n"
case_ NegativeRadius 1 "NegativeRadius.prz:2:1: SET.GEOM: a circle needs three finite numbers, the radius not negative" \
    "%CREATE.BACK 2\n%SET.GEOM 0 0 -1\n%END\n"
case_ HugeRadius 1 "a primitive lies beyond +-1e15" "%CREATE.BACK 2\n%SET.GEOM 0 0 1e300\n%END\n"
case_ FarCorner 1 "a primitive lies beyond +-1e15" "%CREATE.BACK 1\n%SET.GEOM 0 0 1e308 0 1 1 -1e308 1\n%END\n"
case_ TranslatedToInfinity 1 "not made of finite numbers" \
    "%CREATE.BACK 2\n%SET.GEOM 1e308 0 1\n%TRANSLATE 1e308 0\n%END\n"
case_ TallHeight 1 "a primitive's height lies beyond +-1e15" "$box%SET.HEIGHT 1e300\n%END\n"
case_ OnePoint 1 "the model has no extent" "%CREATE.BACK 2\n%SET.GEOM 5 5 0\n%SET.HEIGHT 1\n%END\n"
case_ QuadOfOnePoint 1 "the model has no extent" "%CREATE.BACK 1\n%SET.GEOM 2 2 2 2 2 2 2 2\n%END\n"
case_ NoPrimitives 1 "the model has no primitives" "%END\n"
case_ EmptyFile 1 "EmptyFile.prz: the file ends before %END" ""

case_ IndentedSecondCommand 1 "IndentedSecondCommand.prz:2:4: SET.HEIGHT: the height is not a finite number" \
    "%CREATE.BACK 1\n   %SET.HEIGHT x\n%END\n"

# a folder, a file that is not there, a picture that cannot be written: the system's reason
mkdir -p "$work/folder.prz"
"$render" "$work/folder.prz" -o "$work/folder.png" 2>"$work/err" >"$work/out"
check Folder 1 "folder.prz: Is a directory" "$work/folder.png"
"$render" "$work/none.prz" -o "$work/none.png" 2>"$work/err" >"$work/out"
check MissingFile 1 "none.prz: No such file or directory" "$work/none.png"
printf '%b' "$box%END\n" >"$work/box.prz"
"$render" "$work/box.prz" -o "$work/no-folder/box.png" 2>"$work/err" >"$work/out"
check UnwritablePicture 1 "no-folder/box.png: No such file or directory" "$work/no-folder/box.png"
mkdir -p "$work/taken.png"
"$render" "$work/box.prz" -o "$work/taken.png" 2>"$work/err" >"$work/out"
check PictureOverAFolder 1 "taken.png: Is a directory" "$work/taken.png/box.png"

# the geometry formats: read and checked like a picture's model; a model with no extent is still geometry
case_ ExportMissingEnd 1 "ExportMissingEnd.prz: the file ends before %END" "$box" glb
case_ ExportBadKind 1 "ExportBadKind.prz:4:1: CREATE.BACK needs the kind" "$box%CREATE.BACK 3\n%END\n" stl
case_ ExportNoPrimitives 1 "the model has no primitives" "%END\n" glb
case_ ExportHugeRadius 1 "a primitive lies beyond +-1e15" "%CREATE.BACK 2\n%SET.GEOM 0 0 1e300\n%END\n" stl
case_ ExportTallHeight 1 "a primitive's height lies beyond +-1e15" "$box%SET.HEIGHT 1e300\n%END\n" glb
case_ ExportOnePoint 0 "" "%CREATE.BACK 2\n%SET.GEOM 5 5 0\n%SET.HEIGHT 1\n%END\n" glb
case_ ExportBox 0 "" "$box%END\n" STL
"$render" "$work/box.prz" -o "$work/no-folder/box.glb" 2>"$work/err" >"$work/out"
check UnwritableExport 1 "no-folder/box.glb: No such file or directory" "$work/no-folder/box.glb"
"$render" "$work/folder.prz" -o "$work/folder.stl" 2>"$work/err" >"$work/out"
check ExportFolder 1 "folder.prz: Is a directory" "$work/folder.stl"

# a failed export leaves a file already there as it was, and no temporary file beside it
echo "old" >"$work/kept.glb"
printf '%b' "$box" | "$render" - -o "$work/kept.glb" 2>"$work/err" >"$work/out"
if [[ $? != 1 || $(cat "$work/kept.glb") != old || $(ls -A "$work" | grep -c 'kept') != 1 ]]; then
    echo "FAIL KeptOnFailure: $(ls -A "$work" | grep 'kept') $(cat "$work/err")"
    failures=$((failures + 1))
else
    echo "ok   KeptOnFailure"
fi

# a disk that fills up half way through an export: the system's reason, the file there before kept, no
# temporary left (a small file system of its own, in a mount namespace of its own; that needs root)
if (($(id -u) == 0)) && unshare --mount true 2>/dev/null; then
    bash "$source_dir/examples/generate-large.sh" 2000 >"$work/grid.prz" # a .glb of about 1.7 MB
    mkdir -p "$work/small"
    cat >"$work/full.sh" <<'SCRIPT'
mount -t tmpfs -o size=256k tmpfs "$1" || exit 3
echo old >"$1/grid.glb"
"$2" "$3" -o "$1/grid.glb" >"$4/out" 2>"$4/err"
status=$?
[[ $(cat "$1/grid.glb") == old && $(ls -A "$1") == grid.glb ]] || { echo "kept: $(ls -A "$1")" >>"$4/err"; exit 4; }
exit $status
SCRIPT
    unshare --mount --propagation private bash "$work/full.sh" "$work/small" "$render" "$work/grid.prz" "$work"
    check FullDisk 1 "small/grid.glb: No space left on device" "$work/small/grid.glb"
else
    echo "skip FullDisk: needs root and a mount namespace (unshare)"
fi

# the format: by the extension, or by --format whatever the name; the files' first bytes tell
format_case() {
    local name=$1 magic=$2
    shift 2
    rm -f "$work/format.out"
    "$render" "$work/box.prz" -o "$work/format.out" "$@" 2>"$work/err" >"$work/out"
    check "$name" 0 "" "$work/format.out"
    if [[ $(head -c 4 "$work/format.out" | od -An -c | tr -d ' ') != "$magic" ]]; then
        echo "FAIL $name: the file begins \"$(head -c 4 "$work/format.out" | od -An -c)\", not $magic"
        failures=$((failures + 1))
    fi
}
format_case FormatGlb glTF --format glb
format_case FormatStl Priz --format=stl
format_case FormatPng '211PNG' --format png
rm -f "$work/format"
"$render" "$work/box.prz" -o "$work/format" 2>"$work/err" >"$work/out"
check NoExtensionIsPng 0 "" "$work/format"
[[ $(head -c 4 "$work/format" | od -An -c | tr -d ' ') == '211PNG' ]] || {
    echo "FAIL NoExtensionIsPng: not a PNG file"
    failures=$((failures + 1))
}

# standard input, read whole or failing at a place
printf '%b' "$box%END\n" | "$render" - -o "$work/stdin.png" --view z 2>"$work/err" >"$work/out"
check StandardInput 0 "" "$work/stdin.png"
printf '%b' "$box%SET.COLOR\n" | "$render" - -o "$work/stdin-bad.png" 2>"$work/err" >"$work/out"
check StandardInputBad 1 "<stdin>:4:1: SET.COLOR: the colour name is missing" "$work/stdin-bad.png"

# bad arguments: status 2, one line, no picture (run with a good model where one is needed)
args_case() {
    local name=$1 message=$2
    shift 2
    rm -f "$work/args.png"
    "$render" "$@" >"$work/out" 2>"$work/err"
    check "$name" 2 "$message" "$work/args.png"
}
args_case NoArguments "no model file given"
args_case NoOutput "no output file given" "$work/box.prz"
args_case OldStyleOutput "more than one model file given" "$work/box.prz" "$work/args.png"
args_case UnknownOption "unknown option --fov" "$work/box.prz" -o "$work/args.png" --fov 30
args_case BadView "bad view \"top\"" "$work/box.prz" -o "$work/args.png" --view top
args_case BadSize "bad size \"64x0\"" "$work/box.prz" -o "$work/args.png" --size 64x0
args_case SizeWithoutValue "bad size" "$work/box.prz" -o "$work/args.png" --size
args_case TwoOutputs "more than one output file given" "$work/box.prz" -o "$work/args.png" -o "$work/args.png"
args_case BadFormat "bad format \"obj\"" "$work/box.prz" -o "$work/args.png" --format obj
args_case UnwrittenExtension "cannot write \".jpg\" files" "$work/box.prz" -o "$work/args.jpg"
[[ -e "$work/args.jpg" ]] && { echo "FAIL UnwrittenExtension: a file was written"; failures=$((failures + 1)); }

# --help and --version: standard output, status 0, whatever else is given
for flag in --help --version; do
    if ! out=$("$render" "$flag" --bogus 2>"$work/err") || [[ -s $work/err ]] ||
        [[ $out != *"prizma-render"* ]]; then
        echo "FAIL $flag: \"$out\" $(cat "$work/err")"
        failures=$((failures + 1))
    else
        echo "ok   $flag"
    fi
done

# every sample model draws; the sample scene in every view, each view a picture of its own (how each view
# matches the viewer's is the viewer's end-to-end test render_views.sh)
for model in "$source_dir"/examples/*.prz; do
    "$render" "$model" -o "$work/sample.png" --size 64x48 2>"$work/err" >"$work/out"
    check "$(basename "$model")" 0 "" "$work/sample.png"
done
for view in conic cylindrical x y z; do
    "$render" "$source_dir/examples/scene.prz" -o "$work/scene-$view.png" --size 64x48 --view "$view" \
        2>"$work/err" >"$work/out"
    check "scene-$view" 0 "" "$work/scene-$view.png"
done
for view in cylindrical x y z; do
    if cmp -s "$work/scene-conic.png" "$work/scene-$view.png"; then
        echo "FAIL scene: the $view view is the conic one"
        failures=$((failures + 1))
    fi
done

echo "$failures failed"
[[ $failures == 0 ]]
