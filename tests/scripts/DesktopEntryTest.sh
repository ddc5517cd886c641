#!/bin/sh
# What the build-tree run puts into the user's folders. The desktop entry:
# the script puts it, the icons and the book file type there, the entry names
# the book file type and starts the given program, and "*.AB2" books (any
# letter case) are that type. The bus service file: its script puts it where
# the user's session bus reads service files ($XDG_DATA_HOME/dbus-1/services,
# else ~/.local/share/dbus-1/services), naming the given reminder program as
# the server of its bus name. (The installed files are checked by
# tests/install/InstallTreeTest.sh.)
set -eu
source_dir="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

data="$tmp/user"
binary="/opt/my kelvor & co/kelvor"
XDG_DATA_HOME="$data" "$source_dir/scripts/install-desktop-entry.sh" "$binary"
entry="$data/applications/kelvor.desktop"
[ -f "$entry" ] || fail "no desktop entry in $data"
grep -qx "Exec=\"$binary\" %f" "$entry" || fail "Exec line of $entry"
grep -qx "MimeType=application/x-kelvor-book;" "$entry" || fail "MimeType line of $entry"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$data/icons/hicolor/${size}x${size}/apps/kelvor.png" ] || fail "no ${size}-pixel icon in $data"
done
[ -f "$data/mime/packages/kelvor-book.xml" ] || fail "no file type in $data"
update-mime-database "$data/mime" >/dev/null 2>&1
grep -q "application/x-kelvor-book:\*\.ab2" "$data/mime/globs2" || fail "*.ab2 is not the book type"
grep -q "application/x-kelvor-book:\*\.AB2:cs" "$data/mime/globs2" || fail "*.AB2 is not the book type"

if XDG_DATA_HOME="$tmp/refused" "$source_dir/scripts/install-desktop-entry.sh" '/opt/$HOME/kelvor' 2>/dev/null; then
  fail "a program path the entry cannot name was taken"
fi
[ ! -e "$tmp/refused/applications/kelvor.desktop" ] || fail "an entry was written for a path it cannot name"

tesselt="/opt/my tesselt & co/tesselt"
service_in() {
  file="$1/org.tovrane.Tesselt.service"
  [ -f "$file" ] || fail "no service file in $1"
  grep -qx "Name=org.tovrane.Tesselt" "$file" || fail "the bus name of $file"
  grep -qx "Exec='$tesselt' -Automation" "$file" || fail "the Exec line of $file"
  [ "$(ls -A "$1")" = "org.tovrane.Tesselt.service" ] || fail "more than the service file in $1"
}
XDG_DATA_HOME="$data" "$source_dir/scripts/install-bus-service.sh" "$tesselt"
service_in "$data/dbus-1/services"
(unset XDG_DATA_HOME; HOME="$tmp/home" "$source_dir/scripts/install-bus-service.sh" "$tesselt")
service_in "$tmp/home/.local/share/dbus-1/services"
for refused in "/opt/it's/tesselt" '/opt/$HOME/tesselt' 'build/app/tesselt'; do
  if XDG_DATA_HOME="$tmp/refused" "$source_dir/scripts/install-bus-service.sh" "$refused" 2>/dev/null; then
    fail "a program path the service file cannot name was taken: $refused"
  fi
done
[ ! -e "$tmp/refused/dbus-1/services/org.tovrane.Tesselt.service" ] || fail "a service file was written for a path it cannot name"
echo "desktop entry, book type and bus service file installed"
