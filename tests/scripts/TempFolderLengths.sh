#!/bin/sh
# Runs a test program once for each length given, with a temporary folder
# (TMPDIR) whose path is that many characters long, so that a test that
# counts on the length of the paths it makes shows. /tmp itself stands for
# the lengths 4 and 5 ("/tmp", "/tmp/"); other lengths are folders made in
# /tmp, 11 characters and more.
#
# Usage: TempFolderLengths.sh <program> <length>... [-- <program's arguments>...]
set -u
program=$1
shift
lengths=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  lengths="$lengths $1"
  shift
done
[ $# -gt 0 ] && shift

made=
trap 'rm -rf $made' EXIT
failed=
for length in $lengths; do
  case "$length" in
    4) folder=/tmp ;;
    5) folder=/tmp/ ;;
    *)
      [ "$length" -ge 11 ] || { echo "TempFolderLengths: no folder of $length characters" >&2; exit 2; }
      folder=$(mktemp -d "/tmp/$(printf "%$((length - 11))s" "" | tr ' ' x)XXXXXX") || exit 2
      made="$made $folder" ;;
  esac
  [ ${#folder} -eq "$length" ] || { echo "TempFolderLengths: $folder is not $length characters long" >&2; exit 2; }
  echo "== TMPDIR of $length characters: $folder"
  TMPDIR=$folder "$program" "$@" || failed="$failed $length"
done
[ -z "$failed" ] || { echo "FAIL: with TMPDIR of$failed characters"; exit 1; }
echo PASS
