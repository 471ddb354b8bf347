#!/usr/bin/env bash
# export_speed.sh - prizma-render's geometry export beside its picture of the same model, in the same run:
# the wall-clock time, the CPU time (user + system) and the peak resident memory (/usr/bin/time) of each
# output for the grid of examples/generate-large.sh, made on the first run and kept in /tmp. Each run writes a
# new file (the one before is removed first, so that no run pays for freeing the last one's pages); the
# medians close the output, with the export's goal beside them (a million primitives as .glb in under 2 s and
# under 300 MB). Binary STL, 50 bytes a triangle (3.4 GB for a million primitives), is timed when asked for.
#   bench/tools/export_speed.sh <prizma-render executable> [primitives, 1000000] [runs, 3] [formats, "png glb"]
# Build the executable as Release (cmake -DCMAKE_BUILD_TYPE=Release, target prizma-render). The machine is
# shared: read the medians, and the CPU time beside the wall time.
set -uo pipefail
exe=$(realpath "$1")
count=${2:-1000000}
runs=${3:-3}
formats=${4:-png glb}
root=$(cd "$(dirname "$0")/../.." && pwd)
model=/tmp/prizma-bench-grid-$count.prz
[[ -s "$model" ]] || bash "$root/examples/generate-large.sh" "$count" >"$model"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "model: $model ($count primitives, $(stat -c %s "$model") bytes); $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((run = 1; run <= runs; ++run)); do
    for format in $formats; do
        out=$work/grid.$format
        rm -f "$out"
        if ! /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$exe" "$model" -o "$out" 2>"$work/err"; then
            echo "export_speed: prizma-render -o grid.$format failed: $(cat "$work/err")" >&2
            exit 1
        fi
        read -r wall user sys peak <"$work/time"
        size=$(stat -c %s "$out")
        echo "$format $wall $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }') $((peak / 1024)) $size" \
            >>"$work/results"
        printf 'run %d %-4s wall %6.2f s  cpu %6.2f s (user %s, sys %s)  peak %5d MB  file %d bytes\n' "$run" \
            "$format" "$wall" "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" "$user" "$sys" \
            "$((peak / 1024))" "$size"
        rm -f "$out"
    done
done

# median of column $2 among the lines of format $1
median() {
    awk -v f="$1" -v c="$2" '$1 == f { print $c }' "$work/results" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "medians of $runs runs:"
for format in $formats; do
    printf '  %-4s wall %6.2f s  cpu %6.2f s  peak %5d MB  file %d bytes\n' "$format" "$(median "$format" 2)" \
        "$(median "$format" 3)" "$(median "$format" 4)" "$(median "$format" 5)"
done
[[ " $formats " == *" glb "* && $count == 1000000 ]] && echo "goal for glb: under 2 s and under 300 MB"
exit 0
