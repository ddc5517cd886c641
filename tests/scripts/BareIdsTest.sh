#!/bin/sh
# The bare-id check looks at the code of every library: a string id written
# as a number is found in each folder, and the same line with the id's name
# passes.
set -eu
source_dir="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tmp/scripts"
cp "$source_dir/scripts/check-bare-ids.sh" "$tmp/scripts/"
check() { "$tmp/scripts/check-bare-ids.sh" 2>/dev/null; }

for folder in app bench browser comms core entry exchange korctl kordex platform printdefs printengine \
              reminder resources tests verify; do
  mkdir -p "$tmp/$folder"
  echo '  theUtility.MessageBoxId(61294, wxOK, 0);' >"$tmp/$folder/Planted.cpp"
  found=$(check) && fail "a bare string id in $folder/ passes"
  echo "$found" | grep -q "^$folder/Planted.cpp:1:" || fail "the report does not name $folder/Planted.cpp: $found"
  echo '  theUtility.MessageBoxId(kMsgImportIncomplete, wxOK, 0);' >"$tmp/$folder/Planted.cpp"
  check >/dev/null || fail "a named string id in $folder/ is reported"
done
echo PASS
