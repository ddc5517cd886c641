#!/bin/sh
# Installs what is needed, builds and runs every test. Windowed tests get a
# virtual display and a private session bus.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- ctest --output-on-failure --no-label-summary -j "$(nproc)"
