#!/usr/bin/env bash
# prizma-render's geometry export, read back and validated: every sample model, a fixture of primitives
# without area, and a grid of 100,000 primitives are written as glTF binary, as glTF with external buffers
# and as binary STL; a small reader (mesh_files.py) checks the files' structure, triangle counts and bounds,
# and the Khronos glTF validator (npm package gltf-validator, installed by scripts/setup) must report no error
# and no warning on any .glb or .gltf, with its buffers. Some models are written with small buffers (a
# test-only limit, PRIZMA_TEST_GLTF_BUFFER_BYTES), so that their .gltf has several buffer files, as a model
# of more than 1 GiB of data has.
# Skipped (status 77) only when node is not installed at all.
# Usage: export_test.sh PRIZMA_RENDER SOURCE_DIR VALIDATOR_PREFIX (the folder holding node_modules/)
set -u
render=${1:?prizma-render}
source_dir=${2:?source folder}
prefix=${3:?validator prefix}
here=$(dirname "$0")
if ! command -v node >/dev/null; then
    echo "SKIP: node is not installed, so the glTF validator cannot run (scripts/setup installs nodejs)"
    exit 77
fi
if [[ ! -f $prefix/node_modules/gltf-validator/package.json ]]; then
    echo "FAIL: no gltf-validator under $prefix: run scripts/setup"
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# export NAME MODEL TRIANGLES [XMIN YMIN ZMIN XMAX YMAX ZMAX]: the three formats, read back. With buffers=N
# set, the .gltf's buffers hold at most N bytes each.
export_case() {
    local name=$1 model=$2
    shift 2
    for ext in glb gltf stl; do
        if ! PRIZMA_TEST_GLTF_BUFFER_BYTES=${buffers:-} "$render" "$model" -o "$work/$name.$ext" >"$work/out" \
            2>"$work/err" || [[ -s $work/err ]]; then
            echo "FAIL $name.$ext: $(cat "$work/err")"
            failures=$((failures + 1))
            return
        fi
    done
    if python3 "$here/mesh_files.py" "$work/$name.glb" "$work/$name.gltf" "$work/$name.stl" "$@" >"$work/read"; then
        echo "ok   $name: $(sed 's/^ok *//' "$work/read")"
    else
        cat "$work/read"
        failures=$((failures + 1))
    fi
}

examples=$source_dir/examples
# Triangles: a circle is 30 + 30 in its ends and 64 in its wall (60 when flat: both faces of its base), a
# quadrilateral 2 + 2 and 8 (16 for a self-crossing one: six wall pieces), 4 when flat. Bounds x y z.
# shapes: two arrowheads and a bow-tie, heights 2, 1, 3
export_case shapes "$examples/shapes.prz" 40 0 0 0 16 5 3
# flat: two quadrilaterals and a circle, all of height 0
export_case flat "$examples/flat.prz" 68 0 0 0 20 12 0
# overlap: a circle of radius 4 at (6, 4) and two squares, the taller one 6
export_case overlap "$examples/overlap.prz" 148 0 0 0 14 14 6
# scene: 9 circles and 8 quadrilaterals; the circle at (94, 6) of radius 2 reaches x = 96 and y = 4, the
# trapezoid y = 58, the tower z = 40; its .gltf in buffers of 4000 bytes (five of them)
buffers=4000 export_case scene "$examples/scene.prz" 1212 2 4 0 96 58 40
# a point-like circle of height 1, four coincident corners extruded to -3, a flat line of corners
export_case degenerate "$source_dir/tests/fixtures/model/degenerate.prz" 140 0 0 -3 5 5 1
# the grid: 50,000 circles and 50,000 quadrilaterals, each colour in several parts of 16-bit indices; its
# .gltf in buffers of 16 MiB (six of them)
bash "$examples/generate-large.sh" 100000 >"$work/grid.prz"
buffers=$((16 << 20)) export_case grid-100k "$work/grid.prz" $((50000 * 124 + 50000 * 12))

# one buffer file beside a .gltf whose data fits, named after it; several, each within the limit, otherwise
for case in "shapes shapes.bin" "scene scene-1.bin" "grid-100k grid-100k-1.bin"; do
    read -r name first <<<"$case"
    if [[ ! -f $work/$first ]]; then
        echo "FAIL $name.gltf: no buffer file $first"
        failures=$((failures + 1))
    fi
done
if [[ -e $work/shapes-1.bin || ! -f $work/scene-2.bin || ! -f $work/grid-100k-2.bin ]] ||
    find "$work" -name 'scene-*.bin' -size +4000c | grep -q . ||
    find "$work" -name 'grid-100k-*.bin' -size +$((16 << 20))c | grep -q .; then
    echo "FAIL the .gltf buffer files are not as many, or not as small, as asked"
    failures=$((failures + 1))
fi

if node "$here/validate_gltf.js" "$prefix" "$work"/*.glb "$work"/*.gltf >"$work/validator"; then
    sed 's/^/ok   /' "$work/validator"
else
    cat "$work/validator"
    echo "FAIL the glTF validator found errors or warnings"
    failures=$((failures + 1))
fi
ls -l "$work"/*.glb "$work"/*.gltf "$work"/*.bin "$work"/*.stl | awk '{ print "     " $5 " bytes " $NF }'

echo "$failures failed"
[[ $failures == 0 ]]
