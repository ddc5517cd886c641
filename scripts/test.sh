#!/bin/sh
# Installs what is needed, builds and runs every test: the normal build's
# suite, then the same suite in the sanitizer build (a Debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
# report), after which each test program of that build also runs whole
# once, so that a fault that only shows across tests in one process is
# caught too. A failure in one part does not stop the next: every part
# runs, the parts that failed are named at the end, and the command then
# ends with a failure.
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

# Runs the suite of the build folder (further arguments go to ctest); a
# failure is noted under the name given first.
suite() {
  name=$1
  dir=$2
  shift 2
  (cd "$dir" && dbus-run-session -- ctest --output-on-failure --no-label-summary -j "$(nproc)" "$@") ||
    note_failure "$name"
}

whole_programs() {
  for program in $(find "$1/tests" -type f -name '*_tests' -perm -u+x | sort); do
    echo "== $program, whole"
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$program" --gtest_brief=1 ||
      note_failure "$program, whole"
  done
}

if [ "$mode" != "--sanitize" ]; then
  scripts/build.sh
  echo "== the suite"
  suite "the suite" build
fi
# The toolkit's own allocations live until exit: leaks are not checked.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== the suite with AddressSanitizer and UndefinedBehaviorSanitizer"
if [ "$mode" = "--ci" ]; then
  scripts/build.sh --sanitize unit_tests
  suite "the sanitizer suite" build-sanitize -L unit
else
  scripts/build.sh --sanitize
  suite "the sanitizer suite" build-sanitize
fi
whole_programs build-sanitize
if [ -n "$failed" ]; then
  echo "== failed:$failed" >&2
  exit 1
fi
echo "== every part passed"
