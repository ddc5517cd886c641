#!/bin/sh
# Puts Kelvor into the desktop's menus: its desktop entry (starting the given
# program), its icon and the address-book file type ("*.AB2" books open in
# Kelvor), in the user's own folders.
set -eu
cd "$(dirname "$0")/.."
binary="$1"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data/applications" "$data/icons/hicolor/48x48/apps" "$data/mime/packages"
cp resources/kelvor.png "$data/icons/hicolor/48x48/apps/kelvor.png"
sed "s|@KELVOR_BINARY@|$binary|" resources/kelvor.desktop > "$data/applications/kelvor.desktop"
cp resources/kelvor-book.xml "$data/mime/packages/kelvor-book.xml"
if command -v update-mime-database >/dev/null 2>&1; then
  update-mime-database "$data/mime" >/dev/null 2>&1 || true
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$data/applications" >/dev/null 2>&1 || true
fi
