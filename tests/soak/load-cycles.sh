#!/usr/bin/env bash
# Loads every example, every model fixture and a generated model of 2,500 primitives (drawn on several threads)
# CYCLES times in one process with prizma_load_cycles, which reports the resident size after the first
# cycle, after the warm-up and at the end. Built with sanitizers, LeakSanitizer reports any leak at exit.
#   tests/soak/load-cycles.sh BUILD_DIR [CYCLES]      (default 1000)
set -euo pipefail
build=${1:?usage: load-cycles.sh BUILD_DIR [CYCLES]}
cycles=${2:-1000}
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="$build/tests/soak/prizma_load_cycles"
[[ -x "$tool" ]] || { echo "load-cycles.sh: no $tool (build the tests first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/examples/generate-large.sh" 2500 > "$work/grid-2500.prz"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec "$tool" "$cycles" "$root"/examples/*.prz "$root"/tests/fixtures/model/*.prz "$work/grid-2500.prz"
