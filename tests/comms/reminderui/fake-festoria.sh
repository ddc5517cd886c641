#!/bin/sh
# Stands in for the greeting-card program: keeps its arguments and the
# exchange file of its folder as it found them, where the test reads them.
here=$(dirname "$0")
cp "$here/fsvw.dat" "$here/seen-fsvw.dat"
printf '%s\n' "$@" > "$here/args.tmp"
mv "$here/args.tmp" "$here/args.txt"
