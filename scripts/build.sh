#!/bin/sh
# Configures and builds the project (warnings are errors): into build/, or
# with --sanitize into build-sanitize/ as a Debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Asserts are compiled into
# both.
set -eu
cd "$(dirname "$0")/.."
dir=build
flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags="-DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCHMARKS=OFF"
fi
cmake -S . -B "$dir" -DKV_WERROR=ON $flags
cmake --build "$dir" -j "$(nproc)"
