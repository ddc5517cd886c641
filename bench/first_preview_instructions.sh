#!/bin/sh
# Counts the instructions of the first Print Preview of a session: the spans
# its row times (the command to the wizard's first page painted, Finish to
# the preview's first page painted), run under callgrind, which the
# machine's load leaves alone where it stretches the times; once in the
# program's first session ever and once in a session after it.
# Usage: bench/first_preview_instructions.sh [build folder] [repetitions]
set -eu
build=${1:-build}
reps=${2:-1}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cmake --build "$build" -j3 --target PrintReportBench >/dev/null
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share" \
  XDG_CACHE_HOME="$out/home/.cache"
# Each repetition counts the program's first session ever, then a session
# after it, which starts with the settings the first left.
export KV_BENCH_SETTINGS="$out/settings.ini"
for rep in $(seq "$reps"); do
  rm -f "$KV_BENCH_SETTINGS"
  for session in "first session ever" "after an earlier session"; do
    mkdir -p "$HOME"
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- valgrind --tool=callgrind --collect-atstart=no \
      --callgrind-out-file="$out/callgrind" "$build/bench/PrintReportBench" \
      --benchmark_filter=BM_FirstPrintPreviewOfSession >/dev/null 2>"$out/err" || { cat "$out/err" >&2; exit 1; }
    printf 'first Print Preview, %s: %s instructions\n' "$session" "$(sed -n 's/.*Collected : //p' "$out/err")"
    rm -rf "$HOME"
  done
done
