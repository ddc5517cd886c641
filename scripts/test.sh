#!/bin/sh
# Installs what is needed, builds and runs every test: the normal build's
# suite, then the same suite in the sanitizer build (a Debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
# report), after which each test program of that build also runs whole
# once, so that a fault that only shows across tests in one process is
# caught too. A failure in one part does not stop the next: every part
# runs, the parts that failed are named at the end, and the command then
# ends with a failure. A build that fails is such a part: the tests of that
# build are then left out, and the next build runs.
#
#   --sanitize  only the sanitizer build and its suite
#   --ci        what continuous integration runs: the normal suite whole,
#               and in the sanitizer build only the programs of the GUI-free
#               libraries (label unit), as the README explains
#
# Each windowed test gets a virtual display of its own (the tests'
# launcher); the whole run has a private session bus.
set -eu
cd "$(dirname "$0")/.."
mode="${1:-}"
scripts/install-deps.sh

# The parts that failed, one a line.
failed=""
note_failure() {
  failed="$failed
  $1"
}

# Builds with scripts/build.sh and the further arguments; whether it built.
# A failed build is noted under the name given first.
build() {
  name=$1
  shift
  echo "== $name"
  scripts/build.sh "$@" || {
    note_failure "$name"
    return 1
  }
}

# Runs the suite of the build folder (further arguments go to ctest); a
# failure is noted under the name given first.
suite() {
  name=$1
  dir=$2
  shift 2
  (cd "$dir" && dbus-run-session -- ctest --output-on-failure --no-label-summary -j "$(nproc)" "$@") ||
    note_failure "$name"
}

# Runs each test program of the build folder whole through the windowed
# tests' launcher: on a display no other test uses (the server tells its own
# number, so runs beside this one never take the same display), with a home
# of its own that also holds its session bus (the launcher fails a program
# that leaves its files there), and without the toolkit's accessibility
# bridge and settings service. As many programs run at once as the machine
# has cores; a line says how each ended, and the outputs follow in order.
whole_programs() {
  outputs=$(mktemp -d)
  programs=$(find "$1/tests" -type f -name '*_tests' -perm -u+x | sort)
  # shellcheck disable=SC2016 # the arguments of the script run for each program
  echo "$programs" | xargs -P "$(nproc)" -I '{}' sh -c '
    output="$2/$(basename "$1")"
    if tests/support/gui/OnOwnDisplay.sh "$1" --gtest_brief=1 >"$output" 2>&1; then
      ended=passed
    else
      ended=failed
      touch "$output.failed"
    fi
    echo "== $1, whole: $ended"' sh '{}' "$outputs"
  for program in $programs; do
    output="$outputs/$(basename "$program")"
    echo "== $program, whole"
    cat "$output"
    [ ! -e "$output.failed" ] || note_failure "$program, whole"
  done
  rm -rf "$outputs"
}

if [ "$mode" != "--sanitize" ] && build "the build"; then
  echo "== the suite"
  suite "the suite" build
fi
. scripts/sanitizer-options.sh
if [ "$mode" = "--ci" ]; then
  targets=unit_tests
  labels="-L unit"
else
  targets=
  labels=
fi
# shellcheck disable=SC2086 # $targets and $labels hold no argument or one or two
if build "the sanitizer build" --sanitize $targets; then
  echo "== the suite with AddressSanitizer and UndefinedBehaviorSanitizer"
  suite "the sanitizer suite" build-sanitize $labels
  whole_programs build-sanitize
fi
if [ -n "$failed" ]; then
  echo "== failed:$failed" >&2
  exit 1
fi
echo "== every part passed"
