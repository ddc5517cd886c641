#!/bin/sh
# The desktop entry names the book file type, and "*.AB2" books (any letter
# case) are that type once the entry is installed, by the script into the
# user's folders or by the build's install rules into a prefix.
set -eu
source_dir="$1"
build_dir="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check_data_folder() {
  data="$1"
  binary="$2"
  entry="$data/applications/kelvor.desktop"
  [ -f "$entry" ] || fail "no desktop entry in $data"
  grep -qx "Exec=$binary %f" "$entry" || fail "Exec line of $entry"
  grep -qx "MimeType=application/x-kelvor-book;" "$entry" || fail "MimeType line of $entry"
  [ -f "$data/icons/hicolor/48x48/apps/kelvor.png" ] || fail "no icon in $data"
  [ -f "$data/mime/packages/kelvor-book.xml" ] || fail "no file type in $data"
  if command -v update-mime-database >/dev/null 2>&1; then
    update-mime-database "$data/mime" >/dev/null 2>&1
    grep -q "application/x-kelvor-book:\*\.ab2" "$data/mime/globs2" || fail "*.ab2 is not the book type"
    grep -q "application/x-kelvor-book:\*\.AB2:cs" "$data/mime/globs2" || fail "*.AB2 is not the book type"
  fi
}

XDG_DATA_HOME="$tmp/user" "$source_dir/scripts/install-desktop-entry.sh" "/opt/my kelvor/kelvor"
check_data_folder "$tmp/user" "/opt/my kelvor/kelvor"

cmake --install "$build_dir" --prefix "$tmp/prefix" >/dev/null
installed_bin="$(sed -n 's/^Exec=\(.*\) %f$/\1/p' "$tmp/prefix/share/applications/kelvor.desktop")"
check_data_folder "$tmp/prefix/share" "$installed_bin"
[ "${installed_bin#/}" != "$installed_bin" ] || fail "the installed entry names no absolute program: $installed_bin"
echo "desktop entry and book type installed"
