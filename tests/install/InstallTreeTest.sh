#!/bin/sh
# `cmake --install` with DESTDIR puts every file a user's machine needs below
# the configured prefix, and nothing elsewhere: both programs, the
# verification library, the resources, help and stock print store, the
# desktop entries, the reminder program's bus service naming the installed
# program, the log-on entry's template, the book file type and the icons.
set -eu
cmake="$1"
build_dir="$2"
resources="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$tmp/root"
DESTDIR="$root" "$cmake" --install "$build_dir" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }
prefix="$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt")"
top="$root$prefix"
outside="$(find "$root" -type f | grep -v "^$top/" || true)"
[ -z "$outside" ] || fail "installed outside the prefix: $outside"

for program in kelvor tesselt; do
  [ -x "$top/bin/$program" ] || fail "no program bin/$program"
done
for library in libmorlux32.so libams.so; do
  set -- "$top"/lib/*/kelvor/$library
  [ -f "$1" ] || fail "no $library in lib/<arch>/kelvor"
done
[ -x "$top/bin/ams-build" ] || fail "no postal database tool bin/ams-build"

share="$top/share/kelvor"
for folder in pictures help metafiles graphics letters; do
  diff -r "$resources/$folder" "$share/$folder" >/dev/null || fail "share/kelvor/$folder differs from the resources"
done
cmp -s "$resources/kelvor.png" "$share/kelvor.png" || fail "no share/kelvor/kelvor.png"
[ -f "$share/help/kelvor.hhp" ] || fail "no help book"
cmp -s "$build_dir/resources/print/print60.dat" "$share/print/print60.dat" || fail "no stock print store"

# Each file naming a program names the installed one, quoted, and passes the
# desktop's own check.
names_program() {
  file="$1"
  line="$2"
  program="$3"
  [ -f "$file" ] || fail "no $file"
  grep -qxF "$line" "$file" || fail "$file lacks the line $line"
  [ -x "$root$program" ] || fail "$file names $program, which is not installed"
}
names_program "$top/share/applications/kelvor.desktop" "Exec=\"$prefix/bin/kelvor\" %f" "$prefix/bin/kelvor"
names_program "$top/share/applications/tesselt.desktop" "Exec=\"$prefix/bin/tesselt\"" "$prefix/bin/tesselt"
names_program "$share/autostart/tesselt.desktop" "Exec=\"$prefix/bin/tesselt\"" "$prefix/bin/tesselt"
service="$top/share/dbus-1/services/org.tovrane.Tesselt.service"
names_program "$service" "Exec='$prefix/bin/tesselt' -Automation" "$prefix/bin/tesselt"
grep -qx "Name=org.tovrane.Tesselt" "$service" || fail "the service file names another bus name"
grep -qx "MimeType=application/x-kelvor-book;" "$top/share/applications/kelvor.desktop" || fail "kelvor.desktop names no book type"
grep -qx "Icon=kelvor" "$top/share/applications/kelvor.desktop" || fail "kelvor.desktop names no icon"
grep -qx "Icon=tesselt" "$top/share/applications/tesselt.desktop" || fail "tesselt.desktop names no icon"
desktop-file-validate "$top/share/applications/kelvor.desktop" "$top/share/applications/tesselt.desktop" \
  "$share/autostart/tesselt.desktop" || fail "a desktop entry is not valid"

[ -f "$top/share/mime/packages/kelvor-book.xml" ] || fail "no book file type"
update-mime-database "$top/share/mime" >/dev/null 2>&1
grep -q "application/x-kelvor-book:\*\.AB2:cs" "$top/share/mime/globs2" || fail "*.AB2 is not the book type"

for icon in kelvor tesselt; do
  for size in 16 22 24 32 48 64 128 256; do
    png="$top/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "no ${size}-pixel $icon icon"
  done
  [ -f "$top/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable $icon icon"
done
echo "installed tree complete below $prefix"
