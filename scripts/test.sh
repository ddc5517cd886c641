#!/bin/sh
# Installs what is needed, builds and runs every test: the normal build's
# suite, then the same suite in the sanitizer build (a Debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
# report), after which each test program of that build also runs whole
# once, so that a fault that only shows across tests in one process is
# caught too.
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

suite() {
  dir=$1
  shift
  (cd "$dir" && dbus-run-session -- ctest --output-on-failure --no-label-summary -j "$(nproc)" "$@")
}

whole_programs() {
  for program in $(find "$1/tests" -type f -name '*_tests' -perm -u+x | sort); do
    echo "== $program, whole"
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$program" --gtest_brief=1
  done
}

if [ "$mode" != "--sanitize" ]; then
  scripts/build.sh
  echo "== the suite"
  suite build
fi
# The toolkit's own allocations live until exit: leaks are not checked.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== the suite with AddressSanitizer and UndefinedBehaviorSanitizer"
if [ "$mode" = "--ci" ]; then
  scripts/build.sh --sanitize unit_tests
  suite build-sanitize -L unit
else
  scripts/build.sh --sanitize
  suite build-sanitize
fi
whole_programs build-sanitize
