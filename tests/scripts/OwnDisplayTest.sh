#!/bin/sh
# The windowed tests' launcher: programs that run at the same time each get a
# display and a session bus of their own, a program after them reuses a
# display of the pool,
# and the displays end with the test run that started them.
set -eu
launcher="$1/tests/support/gui/OnOwnDisplay.sh"
. "$(dirname "$0")/ScriptTestKit.sh"

# A windowed program: notes its display and the screen size it finds there,
# and stays until told to go, so that the others run at the same time.
script program <<'PROGRAM'
#!/bin/sh
echo "${DBUS_SESSION_BUS_ADDRESS:-}" >"$1.bus"
echo "$DISPLAY $(xdotool getdisplaygeometry)" >"$1"
while [ ! -e "$2" ]; do sleep 0.05; done
PROGRAM

# One test run: three programs at once, then one more after them.
script run <<'RUN'
#!/bin/sh
launcher="$1" tmp="$2"
for n in 1 2 3; do "$launcher" "$tmp/program" "$tmp/at-once.$n" "$tmp/go" & done
while [ "$(cat "$tmp"/at-once.? 2>/dev/null | wc -l)" -lt 3 ]; do sleep 0.05; done
touch "$tmp/go"
wait
"$launcher" "$tmp/program" "$tmp/after" "$tmp/go"
RUN
"$tmp/run" "$launcher" "$tmp"

for n in 1 2 3; do
  [ "$(cut -d' ' -f2- "$tmp/at-once.$n")" = "1280 1024" ] || fail "program $n saw no 1280x1024 screen"
done
[ "$(cut -d' ' -f1 "$tmp"/at-once.? | sort -u | wc -l)" = 3 ] || fail "programs at once shared a display"
for n in 1 2 3; do
  [ -n "$(cat "$tmp/at-once.$n.bus")" ] || fail "program $n ran without a session bus"
done
[ "$(sort -u "$tmp"/at-once.?.bus | wc -l)" = 3 ] || fail "programs at once shared a session bus"
after=$(cut -d' ' -f1 "$tmp/after")
cut -d' ' -f1 "$tmp"/at-once.? | grep -qx "$after" || fail "the later program got a new display $after"

# The run is over: within a few seconds its displays are gone.
for _ in $(seq 50); do
  gone=1
  for display in $(cut -d' ' -f1 "$tmp"/at-once.?); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && gone=0
  done
  [ $gone = 1 ] && break
  sleep 0.1
done
[ $gone = 1 ] || fail "a display outlived its test run"
echo PASS
