#!/bin/sh
# Installs every Debian package the build, the program and its tests need.
set -eu
PACKAGES="build-essential cmake pkg-config libwxgtk3.2-dev libsqlite3-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth dbus dbus-x11 fonts-liberation libglib2.0-dev
  libgsf-1-dev libgtk-3-dev openbox wmctrl xdotool libcups2-dev xdg-utils libicu-dev
  libglib2.0-bin dpkg-dev file lintian desktop-file-utils shared-mime-info librsvg2-bin abook
  libcairo2-dev cups-daemon cups-client poppler-utils printer-driver-cups-pdf
  libreoffice-writer-nogui libreoffice-base-nogui python3-uno"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
