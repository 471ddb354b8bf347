#!/usr/bin/env bash
# Writes a large model to standard output: a grid of count primitives, circles and quadrilaterals in turn, in
# changing colours and heights. Large models are made on demand rather than kept in the repository.
#   examples/generate-large.sh 10000 > /tmp/town-10k.prz
#   examples/generate-large.sh 1000000 > /tmp/town-1m.prz
set -euo pipefail
count=${1:?usage: generate-large.sh count}
[[ "$count" =~ ^[0-9]+$ ]] || { echo "generate-large.sh: count must be a whole number" >&2; exit 2; }

awk -v count="$count" 'BEGIN {
    split("WHITE GRAY DARK_GRAY RED DARK_RED GREEN DARK_GREEN BLUE DARK_BLUE YELLOW DARK_YELLOW " \
          "MAGENTA DARK_MAGENTA CYAN DARK_CYAN", colors, " ")
    side = int(sqrt(count)) + 1
    printf "Generated model of %d primitives on a %d by %d grid.\n", count, side, side
    for (i = 0; i < count; i++) {
        x = (i % side) * 10; y = int(i / side) * 10
        if (i % 2 == 0) {
            printf "%%CREATE.BACK 2\n%%SET.GEOM %d %d %.2f\n", x + 5, y + 5, 2 + (i % 7) * 0.4
        } else {
            printf "%%CREATE.BACK 1\n%%SET.GEOM %d %d %d %d %d %d %d %d\n", x + 1, y + 1, x + 9, y + 2, x + 8, y + 9, x + 2, y + 8
        }
        printf "%%SET.COLOR %s\n%%SET.HEIGHT %.3f\n", colors[i % 15 + 1], 1 + (i * 7919 % 100) * 0.25
    }
    print "%END"
}'
