#!/bin/sh
# Installs what is needed, builds and runs every test. Windowed tests get a
# virtual display and a private session bus.
#
# With --sanitize the build has AddressSanitizer and UndefinedBehaviorSanitizer
# (stopping at the first fault), and after the suite each test program also
# runs whole once, so that a fault that only shows across tests in one
# process is caught too.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
dir=build
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  # The toolkit's own allocations live until exit: leaks are not checked.
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
fi
cd "$dir"
display() { xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$@"; }
display ctest --output-on-failure --no-label-summary -j "$(nproc)"
if [ "${1:-}" = "--sanitize" ]; then
  for program in $(find tests -type f -name '*_tests' -perm -u+x | sort); do
    echo "== $program, whole"
    display "$program" --gtest_brief=1
  done
fi
