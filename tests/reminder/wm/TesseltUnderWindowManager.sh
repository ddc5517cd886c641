#!/bin/sh
# Starts the reminder program as the user does, on its own X display with a
# window manager, closes its dialog and checks that the program ends with
# status 0.
# Usage: TesseltUnderWindowManager.sh <tesselt binary>   (run under a session bus of its own)
tesselt=$1
. "$(dirname "$0")/../../support/wm/Session.sh"

start_manager openbox
# The program runs as on a day with no holiday in the week ahead, so that
# its list of events due stays empty whatever the computer's date.
KELVOR_REMINDER_NOW="2026-08-10 10:00" "$tesselt" >"$work/log" 2>&1 &
app_pid=$!

# Waits up to thirty seconds for a window named $1.
wait_window() {
  waiting "a window named \"$1\""
  for _ in $(seq 300); do
    wmctrl -l | grep -q " $1\$" && return 0
    sleep 0.1
  done
  fail "no \"$1\" window"
}

# With no events ahead a message says so over the dialog; OK, then the
# dialog's own close box.
wait_window "Tesselt"
wmctrl -a "Tesselt"
wait_active "Tesselt"
xdotool key Return
wait_active "Event Reminder"
wmctrl -c "Event Reminder"
waiting "the program to end once \"Event Reminder\" was closed"
for _ in $(seq 50); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
wait $app_pid
status=$?
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
