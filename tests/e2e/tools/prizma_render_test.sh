#!/usr/bin/env bash
# prizma-render's exit status, messages and picture for good models and for each way a model can fail to read
# or to be drawn. Usage: prizma_render_test.sh PRIZMA_RENDER SOURCE_DIR
set -u
render=${1:?prizma-render}
source_dir=${2:?source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED_STATUS EXPECTED_STDERR (a fixed substring; "" for none) MODEL_TEXT
case_() {
    local name=$1 status=$2 message=$3 text=$4
    printf '%b' "$text" >"$work/$name.prz"
    rm -f "$work/$name.png"
    "$render" "$work/$name.prz" "$work/$name.png" --size 64x48 >"$work/out" 2>"$work/err"
    local got=$?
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
    elif [[ $status == 0 && ! -s $work/$name.png ]]; then
        echo "FAIL $name: no picture"
        failures=$((failures + 1))
    elif [[ $status != 0 && -e $work/$name.png ]]; then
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
case_ BadKind 1 "line 4: CREATE.BACK needs the kind 1 (quadrilateral) or 2 (circle)" "$box%CREATE.BACK 3\n%END\n"
# a number of 63 characters: once the token that overran a fixed buffer
case_ LongKind 1 "line 1: CREATE.BACK needs the kind" "%CREATE.BACK $(printf '9%.0s' {1..63})\n%END\n"
case_ NanRadius 1 "line 2: SET.GEOM: a circle needs three finite numbers" "%CREATE.BACK 2\n%SET.GEOM 0 0 nan\n%END\n"
case_ NegativeRadius 1 "line 2: SET.GEOM: a circle needs three finite numbers, the radius not negative" \
    "%CREATE.BACK 2\n%SET.GEOM 0 0 -1\n%END\n"
case_ HugeRadius 1 "a primitive lies beyond +-1e15" "%CREATE.BACK 2\n%SET.GEOM 0 0 1e300\n%END\n"
case_ FarCorner 1 "a primitive lies beyond +-1e15" "%CREATE.BACK 1\n%SET.GEOM 0 0 1e308 0 1 1 -1e308 1\n%END\n"
case_ TranslatedToInfinity 1 "not made of finite numbers" \
    "%CREATE.BACK 2\n%SET.GEOM 1e308 0 1\n%TRANSLATE 1e308 0\n%END\n"
case_ TallHeight 1 "a primitive's height lies beyond +-1e15" "$box%SET.HEIGHT 1e300\n%END\n"
case_ OnePoint 1 "the model has no extent" "%CREATE.BACK 2\n%SET.GEOM 5 5 0\n%SET.HEIGHT 1\n%END\n"
case_ QuadOfOnePoint 1 "the model has no extent" "%CREATE.BACK 1\n%SET.GEOM 2 2 2 2 2 2 2 2\n%END\n"
case_ NoPrimitives 1 "the model has no primitives" "%END\n"

# a folder opens as a stream but cannot be read
mkdir -p "$work/folder.prz"
if "$render" "$work/folder.prz" "$work/folder.png" 2>"$work/err" >/dev/null ||
    [[ $(cat "$work/err") != *"the file could not be read to its end"* ]]; then
    echo "FAIL Folder: $(cat "$work/err")"
    failures=$((failures + 1))
else
    echo "ok   Folder"
fi

# the sample models draw
for model in "$source_dir"/examples/*.prz; do
    if ! "$render" "$model" "$work/sample.png" --size 64x48 2>"$work/err" || [[ ! -s $work/sample.png ]]; then
        echo "FAIL $(basename "$model"): $(cat "$work/err")"
        failures=$((failures + 1))
    fi
done

echo "$failures failed"
[[ $failures == 0 ]]
