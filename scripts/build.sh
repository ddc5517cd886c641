#!/bin/sh
# Configures and builds the project (warnings are errors): into build/, or
# with --sanitize into build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
dir=build
flags=""
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags="-DKV_SANITIZE=ON"
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WERROR=ON $flags
cmake --build "$dir" -j "$(nproc)"
