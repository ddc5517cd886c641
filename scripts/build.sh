#!/bin/sh
# Configures and builds the project (warnings are errors): into build/, or
# with --sanitize into build-sanitize/ as a Debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Asserts are compiled into
# both. Targets named after the option are built instead of all, e.g.
#   scripts/build.sh --sanitize unit_tests
set -eu
cd "$(dirname "$0")/.."
dir=build
flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags="-DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCHMARKS=OFF"
  shift
fi
cmake -S . -B "$dir" -DKV_WERROR=ON $flags
if [ $# -gt 0 ]; then
  cmake --build "$dir" -j "$(nproc)" --target "$@"
else
  cmake --build "$dir" -j "$(nproc)"
fi
