#!/bin/sh
# The README's test command runs every part whatever fails before it: a
# failed build is a failed part, noted, the next build and its tests run,
# and the end names every failed part. The whole-program runs of the
# sanitizer build have a home of their own and fail a program that leaves
# its files there. Run on a copy of the command with stand-ins for the
# builds, ctest and the display.
set -eu
source_dir="$1"
. "$(dirname "$0")/ScriptTestKit.sh"

repo="$tmp/repo"
mkdir -p "$repo/scripts" "$repo/tests/support" "$tmp/bin" "$tmp/user"
cp "$source_dir/scripts/test.sh" "$source_dir/scripts/sanitizer-options.sh" "$repo/scripts/"
cp "$source_dir/tests/support/OwnHome.sh" "$repo/tests/support/"
mkdir -p "$repo/tests/support/gui"
cp "$source_dir/tests/support/gui/OnOwnDisplay.sh" "$repo/tests/support/gui/"
log="$tmp/log"
export TMP_LOG="$log"

script repo/scripts/install-deps.sh <<'STUB'
#!/bin/sh
STUB
# A build that fails when its folder is named in FAILING_BUILDS, and makes a
# test program that runs whole otherwise.
script repo/scripts/build.sh <<'STUB'
#!/bin/sh
dir=build
[ "${1:-}" = --sanitize ] && dir=build-sanitize
echo "build $*" >>"$TMP_LOG"
case " ${FAILING_BUILDS:-} " in *" $dir "*) exit 2 ;; esac
mkdir -p "$dir/tests/store"
cat >"$dir/tests/store/store_tests" <<'PROGRAM'
#!/bin/sh
echo "whole $HOME" >>"$TMP_LOG"
[ -z "${WRITES_HOME:-}" ] || echo x >"$HOME/left-by-a-test"
PROGRAM
chmod +x "$dir/tests/store/store_tests"
STUB
script bin/ctest <<'STUB'
#!/bin/sh
echo "ctest ${PWD##*/} $*" >>"$TMP_LOG"
STUB
script bin/dbus-run-session <<'STUB'
#!/bin/sh
[ "$1" = -- ] && shift
exec "$@"
STUB
# A display server that tells its number and waits to be ended.
script bin/Xvfb <<'STUB'
#!/bin/sh
echo 99 >&3
exec 3>&-
exec sleep 600
STUB

# Runs the command with the given settings and arguments: its status in
# $status, its output in $tmp/out, what ran in $log.
run() {
  rm -rf "$log" "$repo/build" "$repo/build-sanitize"
  set +e
  env HOME="$tmp/user" PATH="$tmp/bin:$PATH" "$@" >"$tmp/out" 2>&1
  status=$?
  set -e
}
ran() { grep -qx "$1" "$log"; }
named() { grep -qx "  $1" "$tmp/out"; }

run FAILING_BUILDS=build "$repo/scripts/test.sh"
[ $status -ne 0 ] || fail "a failed build ended in success"
ran "ctest build-sanitize .*" || fail "the sanitizer suite did not run after the failed build: $(cat "$log")"
! ran "ctest build .*" || fail "the suite of the failed build ran"
ran "whole .*" || fail "the programs did not run whole after the failed build"
named "the build" || fail "the failed build was not named at the end: $(cat "$tmp/out")"
! named "the sanitizer suite" || fail "a part that passed was named"

run FAILING_BUILDS=build-sanitize "$repo/scripts/test.sh"
[ $status -ne 0 ] || fail "a failed sanitizer build ended in success"
ran "ctest build .*" || fail "the suite did not run"
! ran "ctest build-sanitize .*" || fail "the suite of the failed sanitizer build ran"
named "the sanitizer build" || fail "the failed sanitizer build was not named: $(cat "$tmp/out")"

run FAILING_BUILDS="build build-sanitize" "$repo/scripts/test.sh" --ci
[ $status -ne 0 ] || fail "two failed builds ended in success"
ran "build --sanitize unit_tests" || fail "CI's sanitizer build did not run after the failed build: $(cat "$log")"
named "the build" && named "the sanitizer build" || fail "not both failed builds were named: $(cat "$tmp/out")"

run "$repo/scripts/test.sh" --ci
[ $status -eq 0 ] || fail "CI's run failed with nothing failing: $(cat "$tmp/out")"
ran "ctest build-sanitize .*-L unit" || fail "CI's sanitizer suite was not the unit tests': $(cat "$log")"
grep -q "== every part passed" "$tmp/out" || fail "a run with nothing failing did not say so"
home=$(sed -n 's/^whole //p' "$log")
case "$home" in "$tmp"/* | "") fail "the program ran whole in the caller's home: $home" ;; esac

run WRITES_HOME=1 "$repo/scripts/test.sh"
[ $status -ne 0 ] || fail "a program that ran whole and wrote into its home passed"
named "build-sanitize/tests/store/store_tests, whole" || fail "the program that wrote into its home was not named: $(cat "$tmp/out")"
grep -qx "== build-sanitize/tests/store/store_tests, whole: failed" "$tmp/out" ||
  fail "the line on how the program ended did not say it failed: $(cat "$tmp/out")"
grep -q "left-by-a-test" "$tmp/out" || fail "the file left in the home was not named"
[ -z "$(ls -A "$tmp/user")" ] || fail "a program wrote into the caller's home"
echo PASS
