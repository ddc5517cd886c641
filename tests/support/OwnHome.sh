#!/bin/sh
# Runs a test program with a home of its own: HOME and the XDG folders point
# at a fresh temporary folder, set before the program starts (GLib reads them
# once, at its first look, and keeps them), so that no test reaches the
# user's own files. The program's files belong in the folder a test makes for
# them (TempHome): the run fails when the program left anything of its own in
# the home it was given, which a test run outside this launcher would have
# left in the user's home. What the toolkit keeps for itself (its caches, its
# list of recently used files) is no test's doing.
#
# Usage: OwnHome.sh <program> [arguments...]   (the tests' launcher)
set -u
# Listing the tests touches no file.
case " $* " in *" --gtest_list_tests "*) exec "$@" ;; esac

root=$(mktemp -d "${TMPDIR:-/tmp}/kv-home-XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
mkdir -m 700 "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
  XDG_CACHE_HOME="$root/cache" XDG_STATE_HOME="$root/state"
# A folder set for the program's files by whoever started the run would hide
# a test that forgot to make its own.
unset KELVOR_HOME

"$@"
status=$?

# The toolkit's own: its settings folder (made by the file dialogs) and its
# list of recently used files.
left=$(cd "$root" && find home config data state -mindepth 1 \
  ! -path config/gtk-3.0 ! -path 'config/gtk-3.0/*' \
  ! -path data/recently-used.xbel ! -path 'data/recently-used.xbel.*' 2>/dev/null)
if [ -n "$left" ]; then
  echo "OwnHome: the test left files in the home it was started with:" >&2
  echo "$left" >&2
  [ $status -eq 0 ] && status=1
fi
exit $status
