#!/bin/sh
# A test under a window manager that runs out of its budget (KV_WM_BUDGET)
# ends within it, failing with a line that names what it was waiting for:
# with an X server that never takes a display, with a window manager that
# takes longer than the budget to come up, and with a program that never
# shows its window. One whose X server ends before it takes a display fails
# at once, saying so.
# Usage: WindowManagerBudgetTest.sh <a test script that sources Session.sh>
set -eu
session_test=$1
. "$(dirname "$0")/../../scripts/ScriptTestKit.sh"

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

# X servers in place of the real one ($tmp/<kind>/Xvfb, first on the path):
# one that never takes a display, and one that ends at once.
mkdir "$tmp/silent" "$tmp/failing"
script silent/Xvfb <<'STUB'
#!/bin/sh
exec sleep 600
STUB
script failing/Xvfb <<'STUB'
#!/bin/sh
echo "no screen to start" >&2
exit 3
STUB

# Runs the session's test with the program $1 under the window manager
# command that follows, with the path $path; expects it to fail within the
# budget and a little more, with the FAIL line $expected.
path=$PATH
expect_failure() {
  begun=$(date +%s)
  set +e
  (cd "$tmp" && PATH=$path KV_WM_BUDGET=$budget timeout $((budget + 90)) \
    dbus-run-session -- "$session_test" "$@") >"$tmp/out" 2>&1
  status=$?
  set -e
  took=$(($(date +%s) - begun))
  [ $status -ne 0 ] || fail "the test passed: $(cat "$tmp/out")"
  [ $status -ne 124 ] || fail "the test outlived its budget of $budget s by a minute and a half: $(cat "$tmp/out")"
  grep -F "FAIL: $expected" "$tmp/out" || fail "no line \"FAIL: $expected\": $(cat "$tmp/out")"
  # The failure's report (a picture of the screen) takes a few seconds of
  # its own on a busy machine.
  [ "$took" -le $((budget + 60)) ] || fail "the test ended $took s after its start, its budget $budget s"
}

# The session's own start (its bus, its home) took 7 s of a budget of 8 s at
# a load of 70 on 8 cores.
budget=30
path="$tmp/silent:$PATH"
expected="the test's $budget s ran out while it waited for the X server to take a display"
expect_failure "$tmp/no-window" openbox
path="$tmp/failing:$PATH"
expected="the X server ended with status 3 while the test waited for it to take a display"
expect_failure "$tmp/no-window" openbox
grep -qF "X server: no screen to start" "$tmp/out" || fail "the X server's output was not shown: $(cat "$tmp/out")"
# The display and openbox must come up inside this budget, which they did
# not within 8 s at a load of 69 on 8 cores.
budget=45
path=$PATH
expected="the test's $budget s ran out while it waited for the window manager ($tmp/slow-wm 120) to manage the display"
expect_failure "$tmp/no-window" "$tmp/slow-wm" 120
expected="the test's $budget s ran out while it waited for the program's first window after its start"
expect_failure "$tmp/no-window" openbox
echo PASS
