#!/bin/sh
# A test under a window manager that runs out of its budget (KV_WM_BUDGET)
# ends within it, failing with a line that names what it was waiting for:
# with a window manager that takes longer than the budget to come up, and
# with a program that never shows its window.
# Usage: WindowManagerBudgetTest.sh <a test script that sources Session.sh>
set -eu
session_test=$1
. "$(dirname "$0")/../../scripts/ScriptTestKit.sh"
budget=8

# A window manager that comes up only after $1 seconds (openbox then).
script slow-wm <<'STUB'
#!/bin/sh
for _ in $(seq "$1"); do sleep 1; done
exec openbox
STUB
# A program that never shows a window.
script no-window <<'STUB'
#!/bin/sh
exec sleep 600
STUB

# Runs the session's test with the program $1 under the window manager
# command that follows, on a display of its own; expects it to fail within
# the budget and a little more, with a FAIL line naming $waited.
expect_out_of_time() {
  begun=$(date +%s)
  set +e
  (cd "$tmp" && KV_WM_BUDGET=$budget timeout $((budget + 90)) \
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$session_test" "$@") >"$tmp/out" 2>&1
  status=$?
  set -e
  took=$(($(date +%s) - begun))
  [ $status -ne 0 ] || fail "the test passed: $(cat "$tmp/out")"
  [ $status -ne 124 ] || fail "the test outlived its budget of $budget s by a minute and a half: $(cat "$tmp/out")"
  grep -F "FAIL: the test's $budget s ran out while it waited for $waited" "$tmp/out" ||
    fail "no FAIL line named $waited: $(cat "$tmp/out")"
  # The display's start and the failure's report (a picture of the screen)
  # take a few seconds of their own on a busy machine.
  [ "$took" -le $((budget + 60)) ] || fail "the test ended $took s after its start, its budget $budget s"
}

waited="the window manager ($tmp/slow-wm 120) to manage the display"
expect_out_of_time "$tmp/no-window" "$tmp/slow-wm" 120
# The display and openbox must come up inside this budget, which they did
# not within 8 s at a load of 69 on 8 cores.
budget=45
waited="the program's first window after its start"
expect_out_of_time "$tmp/no-window" openbox
echo PASS
