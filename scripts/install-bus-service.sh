#!/bin/sh
# Lets the user's session bus start the given reminder program (Tesselt) when
# Kelvor calls it: its bus service file, naming the program, in the folder of
# service files that the session bus reads in the user's own folders. An
# installed Kelvor has the file from its package instead.
set -eu
cd "$(dirname "$0")/.."
binary="$1"
case "$binary" in
  /*) ;;
  *) echo "the reminder program must be named by its absolute path: $binary" >&2; exit 1 ;;
esac
case "$binary" in
  *[\"\'\`\$\\%]*) echo "cannot name $binary in a bus service file" >&2; exit 1 ;;
esac
services="${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services"
mkdir -p "$services"
binary_text="$(printf '%s' "$binary" | sed 's/[&|]/\\&/g')"
# Written beside its place and renamed into it, so the bus never reads half a file.
sed "s|@TESSELT_BINARY@|$binary_text|" resources/desktop/org.tovrane.Tesselt.service \
  > "$services/.org.tovrane.Tesselt.service.new"
mv "$services/.org.tovrane.Tesselt.service.new" "$services/org.tovrane.Tesselt.service"
