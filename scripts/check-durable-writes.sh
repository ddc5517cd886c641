#!/bin/sh
# Lists the places in the program's code that rename a file or write one
# through wx's temporary files, outside the one durable-file unit
# (platform/durable/): every file written whole and every file moved goes
# through CDurableFile, which syncs the file and its folder and clears the
# temporaries a crash leaves. Tests and benchmarks may move their own files.
# Prints each such line and exits 1 when there is any, 0 when clean.
set -u
cd "$(dirname "$0")/.."

found=$(git ls-files '*.cpp' '*.h' |
  grep -v -e '^platform/durable/' -e '^tests/' -e '^bench/' |
  xargs grep -n -E '(^|[^A-Za-z_])(std::|::|fs::|filesystem::)?rename(at|at2)? *\(|wxRenameFile|wxTempF?File' |
  grep -v -E '^[^:]*:[0-9]+: *//')
if [ -n "$found" ]; then
  echo "Files renamed or written whole outside platform/durable/ (use CDurableFile):"
  echo "$found"
  exit 1
fi
exit 0
