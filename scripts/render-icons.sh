#!/bin/sh
# Renders the programs' icons from their drawings in resources/icons/*.svg
# into the hicolor theme's usual sizes (resources/icons/hicolor/), and the
# main program's 48-pixel picture (resources/kelvor.png, shown by the About
# box and installed by scripts/install-desktop-entry.sh). The renderings are
# kept in the tree, so the build needs no renderer; run this after changing
# a drawing.
set -eu
cd "$(dirname "$0")/../resources"
for svg in icons/*.svg; do
  name="$(basename "$svg" .svg)"
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "icons/hicolor/${size}x${size}/apps/$name.png"
  done
done
cp icons/hicolor/48x48/apps/kelvor.png kelvor.png
