#!/bin/sh
# Installs what is needed, builds and makes the Debian package of Kelvor
# (both programs and everything they need, under /usr) in build/package/.
# Install it with `apt install ./build/package/kelvor_*.deb`, which brings in
# the libraries it depends on; `dpkg -r kelvor` removes it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cpack --config build/CPackConfig.cmake -B build/package
