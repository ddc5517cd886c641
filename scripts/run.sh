#!/bin/sh
# Installs what is needed, builds and starts Kelvor; the session bus starts
# the build's Tesselt when Kelvor calls it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --desk
scripts/build.sh
scripts/install-desktop-entry.sh "$(pwd)/build/app/kelvor"
scripts/install-bus-service.sh "$(pwd)/build/app/tesselt"
exec build/app/kelvor "$@"
