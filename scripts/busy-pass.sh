#!/bin/sh
# Runs the windowed tests (label gui) of a build folder as on a busy
# machine: three tests a core, beside a build loop that builds the whole
# tree from scratch with four jobs into a folder of its own, again and again,
# until the tests end. Prints the tests' summary, how long they took, how
# many builds the loop started and the machine's load (its one-minute
# average, read every 30 s: least, most and mean), and ends as the tests
# ended. The tests of the sanitizer build run with the options the README's
# test command gives them.
# Usage: scripts/busy-pass.sh [build folder]   (build, or build-sanitize)
set -eu
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=$(cd "${1:-build}" && pwd)
. scripts/sanitizer-options.sh
work=$(mktemp -d)
loop_pid='' sampler_pid=''
trap 'kill $loop_pid $sampler_pid 2>/dev/null; rm -rf "$work"' EXIT

(
  while :; do
    echo build >>"$work/builds"
    rm -rf "$work/tree"
    if cmake -S "$source_dir" -B "$work/tree" -DKV_WERROR=ON >/dev/null 2>&1; then
      cmake --build "$work/tree" -j4 >/dev/null 2>&1 || :
    fi
  done
) &
loop_pid=$!
(
  while :; do
    cut -d' ' -f1 /proc/loadavg >>"$work/load"
    sleep 30
  done
) &
sampler_pid=$!

started=$(date +%s)
status=0
(cd "$build_dir" && dbus-run-session -- ctest -j "$(($(nproc) * 3))" -L gui --output-on-failure --no-label-summary) ||
  status=$?
echo "== the windowed tests of $build_dir: $(($(date +%s) - started)) s at $(($(nproc) * 3)) tests at once;" \
  "builds from scratch started beside them: $(wc -l <"$work/builds")"
awk '{ s += $1; if (n == 0 || $1 < lo) lo = $1; if ($1 > hi) hi = $1; n++ }
  END { printf "== load: least %.1f, most %.1f, mean %.1f\n", lo, hi, s / n }' "$work/load"
exit $status
