#!/bin/sh
# Puts Kelvor into the desktop's menus: its desktop entry (starting the given
# program), its icons and the address-book file type ("*.AB2" books open in
# Kelvor), in the user's own folders. An installed Kelvor has them from its
# package instead.
set -eu
cd "$(dirname "$0")/.."
binary="$1"
case "$binary" in
  *[\"\`\$\\%]*) echo "cannot name $binary in a desktop entry" >&2; exit 1 ;;
esac
data="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data/applications" "$data/mime/packages"
for icon in resources/icons/hicolor/*/apps/kelvor.png; do
  size_folder="$data/icons/hicolor/$(basename "$(dirname "$(dirname "$icon")")")/apps"
  mkdir -p "$size_folder"
  cp "$icon" "$size_folder/kelvor.png"
done
binary_text="$(printf '%s' "$binary" | sed 's/[&|]/\\&/g')"
sed "s|@KELVOR_BINARY@|$binary_text|" resources/desktop/kelvor.desktop > "$data/applications/kelvor.desktop"
cp resources/desktop/kelvor-book.xml "$data/mime/packages/kelvor-book.xml"
if command -v update-mime-database >/dev/null 2>&1; then
  update-mime-database "$data/mime" >/dev/null 2>&1 || true
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$data/applications" >/dev/null 2>&1 || true
fi
