#!/bin/sh
# Installs what is needed, builds and starts Kelvor.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --desk
scripts/build.sh
scripts/install-desktop-entry.sh "$(pwd)/build/app/kelvor"
exec build/app/kelvor "$@"
