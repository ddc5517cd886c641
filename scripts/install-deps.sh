#!/bin/sh
# Installs every Debian package the build, the program and its tests need.
#
#   --desk  LibreOffice Writer with its windows, for a user at the desk: the
#           letters command leaves the merge open in Writer. Without it the
#           windowless Writer is enough (the tests merge to PDF headless),
#           unless the windowed one is already there; the two conflict.
set -eu
PACKAGES="build-essential cmake pkg-config libwxgtk3.2-dev libsqlite3-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth dbus dbus-x11 fonts-liberation libglib2.0-dev
  libgsf-1-dev libgtk-3-dev openbox xfwm4 imagemagick wmctrl xdotool libcups2-dev xdg-utils libicu-dev x11-utils
  libglib2.0-bin dpkg-dev file lintian desktop-file-utils shared-mime-info librsvg2-bin abook
  libcairo2-dev cups-daemon cups-client cups-filters poppler-utils printer-driver-cups-pdf python3-uno"
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"
}
if [ "${1:-}" = "--desk" ] || installed libreoffice-writer; then
  PACKAGES="$PACKAGES libreoffice-writer libreoffice-base libreoffice-gtk3"
else
  PACKAGES="$PACKAGES libreoffice-writer-nogui libreoffice-base-nogui"
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
missing=""
for p in $PACKAGES; do
  installed "$p" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
