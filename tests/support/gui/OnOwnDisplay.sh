#!/bin/sh
# Runs a windowed test program on a virtual display that no other test uses
# while it runs, and on a session bus of its own, so that windowed tests run
# side by side without taking the keyboard focus from one another or reaching
# a program another test started (the running Kelvor answers second starts on
# the session bus).
#
# The displays form a pool per test run (per parent process, the ctest that
# starts the tests): a program takes the first free slot of the pool, holding
# that slot's lock while it runs, and reuses the slot's Xvfb server when a
# test before it started one; otherwise it starts the server. So the pool
# grows to as many displays as tests run at once. Each server ends when the
# test run that made it ends.
#
# Usage: OnOwnDisplay.sh <program> [arguments...]   (the tests' launcher)
set -u
# Listing the tests needs no display.
case " $* " in *" --gtest_list_tests "*) exec "$@" ;; esac

run=$PPID
pool="${TMPDIR:-/tmp}/kv-displays-$(id -u)-$run"
mkdir -p "$pool"

# The first slot whose lock is free; fd 9 keeps the lock until the program
# has ended.
slot=0
while :; do
  exec 9>"$pool/$slot.lock"
  flock -n 9 && break
  slot=$((slot + 1))
done
display="$pool/$slot.display"
server="$pool/$slot.pid"

# Starts the slot's server in a session of its own, with a watch that ends it
# once the test run is over. The server writes its display number, followed by
# a new line, when it accepts clients.
start_server() {
  rm -f "$display" "$server"
  setsid sh -c '
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1" &
    echo $! >"$2"
    while kill -0 "$3" && kill -0 "$(cat "$2")"; do sleep 1; done 2>/dev/null
    kill "$(cat "$2")" 2>/dev/null
    if ! kill -0 "$3" 2>/dev/null; then
      rm -f "$1" "$2" "$4"
      rmdir "$(dirname "$1")" 2>/dev/null
    fi
  ' sh "$display" "$server" "$run" "$pool/$slot.lock" </dev/null >/dev/null 2>&1 9>&- &
  for _ in $(seq 100); do
    [ -s "$display" ] && [ "$(wc -l <"$display")" = 1 ] && return 0
    sleep 0.05
  done
  echo "OnOwnDisplay: no Xvfb server came up" >&2
  exit 1
}

if ! { [ -s "$server" ] && kill -0 "$(cat "$server")" 2>/dev/null && [ -s "$display" ]; }; then
  start_server
fi
# The toolkit's accessibility bridge stays off: its helpers would start on
# the test's bus and could keep the program from ending. So does the settings
# service that the file dialogs write their settings to (kept in memory
# instead): it is started on the test's bus, keeps the test's output open
# after the test has ended, and would share the user's settings among tests.
# The program and its bus have a home of their own (OwnHome.sh).
NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory DISPLAY=":$(cat "$display")" \
  exec "$(dirname "$0")/../OwnHome.sh" dbus-run-session -- "$@"
