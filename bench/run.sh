#!/bin/sh
# Runs every benchmark that times what a user waits for and prints one table:
# measure, our median, the peer's median or the target, the ratio, the goal,
# and the machine's load average. A peer (abook, gzip) runs in the same
# program run as ours, its repetitions interleaved with ours at random, so
# both meet the same load. abook comes with scripts/install-deps.sh.
# Usage: bench/run.sh [build folder] [repetitions] [first]
# With "first", only the first Print Preview and the first Print of a
# session run (their repetitions), each line with the load as it ran.
set -eu
build=${1:-build}
reps=${2:-7}
only=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v abook >/dev/null 2>&1; then
  echo "abook is missing: run scripts/install-deps.sh" >&2
  exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cmake --build "$build" -j3 --target WholeProgramBench BookExchangeBench AddressListBench FindDialogBench \
  ReplaceBench BackupBench CallLogBench PrintReportBench GroupDeleteBench RecordSyncBench UpdateReminderBench kelvor >/dev/null
# The programs and the toolkit write into a home of their own (the recent
# files list, the program's data folder), never into the user's, whose
# recent files list grew with every run and was written again at each book
# opened.
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share" \
  XDG_CACHE_HOME="$out/home/.cache"
mkdir -p "$HOME"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# One run of a benchmark program, its results in $out/<file>.json.
run_into() {
  file=$1
  name=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$build/bench/$name" --benchmark_format=json \
    --benchmark_out="$out/$file.json" --benchmark_out_format=json "$@" >/dev/null 2>"$out/$file.err" ||
    { cat "$out/$file.err" >&2; exit 1; }
}
# The repetitions of a program's benchmarks in one run, interleaved.
run() {
  run_into "$1" "$@" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true
}
if [ "$only" != first ]; then
run WholeProgramBench
run BookExchangeBench
run AddressListBench --benchmark_filter='BM_ListResortByThreeKeys|BM_ResortByThreeKeys'
run FindDialogBench
run ReplaceBench
run BackupBench
run CallLogBench
run GroupDeleteBench
run RecordSyncBench
run UpdateReminderBench
run PrintReportBench --benchmark_filter='-BM_First.*OfSession'
fi
# The first Print Preview and the first Print of a session: one program run
# per repetition of each. The preview runs in the program's first session
# ever, then in a session after that one, with the settings it left (as do
# the Print runs).
export KV_BENCH_SETTINGS="$out/settings.ini"
for rep in $(seq "$reps"); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  rm -f "$KV_BENCH_SETTINGS"
  run_into "FirstEverPreview$rep" PrintReportBench --benchmark_filter=BM_FirstPrintPreviewOfSession
  run_into "FirstPreview$rep" PrintReportBench --benchmark_filter=BM_FirstPrintPreviewOfSession
  run_into "FirstPrint$rep" PrintReportBench --benchmark_filter=BM_FirstPrintCommandOfSession
  if [ "$only" = first ]; then
    python3 "$here/first_runs.py" "$load" "$out/FirstEverPreview$rep.json" "$out/FirstPreview$rep.json" \
      "$out/FirstPrint$rep.json"
  fi
done
unset KV_BENCH_SETTINGS
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
python3 "$here/summary.py" "$out" "$load_before" "$load_after"
