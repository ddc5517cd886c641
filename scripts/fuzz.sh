#!/bin/sh
# Builds the fuzz targets with clang as libFuzzer programs into build-fuzz/
# and runs one of them, e.g.
#   scripts/fuzz.sh BookFileFuzz -max_total_time=600
# starting from the target's seeds (its corpus is kept in build-fuzz/corpus/).
set -eu
cd "$(dirname "$0")/.."
target="${1:?name of a fuzz target, e.g. BookFileFuzz}"
shift
scripts/install-deps.sh
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" ||
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$p"
done
# The smoke build of the target writes the seeds; the libFuzzer build runs
# from them.
scripts/build.sh "$target"
corpus="build-fuzz/corpus/$target"
mkdir -p "$corpus"
"build/tests/fuzz/$target" --write-seeds "$corpus"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON
cmake --build build-fuzz -j "$(nproc)" --target "$target"
# UndefinedBehaviorSanitizer stops at its first report, as AddressSanitizer does.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The targets that write stores keep them in a temporary folder, syncing every
# write; in a folder kept in memory a sync costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
exec "build-fuzz/tests/fuzz/$target" "$corpus" "$@"
