# What the tests under a window manager share (sourced, run under a session
# bus of its own): an X server of the test's own, a home of its own, removed
# at the end with the server, the window manager and the program ($xvfb_pid,
# $wm_pid, $app_pid), fail, which shows the program's output ($work/log) and
# the window manager's ($work/wm.log), and waits for the display, for the
# window manager and for a window in front. Each wait has a limit generous
# enough for a busy machine, and the whole test the time KV_WM_BUDGET gives
# in seconds (its CTest limit less room to report): once that has run out
# the test fails, naming what it was waiting for, before CTest would kill it
# without a word.
#
# The server's screen is $wm_screen (width x height x depth) when the test
# sets it before sourcing this, else 1280x1024x24.
set -u
work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
watch_pid=
trap 'kill $wm_pid $app_pid $xvfb_pid $watch_pid 2>/dev/null; rm -rf "$work"' EXIT

# What the test waits for at the moment, which each wait names when it
# starts (waiting), and which the failure at the end of the budget reports.
# Each wait is also said in the output with the time it started, so that
# the output of a test that ran slow shows where its time went.
started=$(date +%s)
waiting_for="the test's start"
waited_since=0
waiting() {
  waiting_for=$*
  waited_since=$(($(date +%s) - started))
  echo "$waited_since s: waiting for $waiting_for"
}
budget=${KV_WM_BUDGET:-600}
out_of_time() {
  fail "the test's $budget s ran out while it waited for $waiting_for (from $waited_since s into the test)"
}
trap out_of_time USR1
# The watch signals the test once the budget has run out. The test takes the
# signal between two of its commands, so every command of a wait is short.
(
  trap 'kill $sleeper 2>/dev/null; exit 0' TERM
  sleep "$budget" &
  sleeper=$!
  wait $sleeper && kill -USR1 $$
) </dev/null >/dev/null 2>&1 &
watch_pid=$!
# The test's programs reach no display before the test's own is up.
unset DISPLAY XAUTHORITY
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" NO_AT_BRIDGE=1
# Programs the session bus starts (a window manager's settings daemon) take
# the test's home too, not the machine's.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME
# What a key or click changed is told by the window's picture on the screen:
# no blinking caret and no animation changes a picture that has come.
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
printf '[Settings]\ngtk-cursor-blink=false\ngtk-enable-animations=false\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"

# Says why the test failed, with the program's windows on the screen and
# a picture of the screen (kept in the current folder), and ends it.
fail() {
  # The end of the budget is not reported over the failure being reported.
  trap '' USR1
  echo "FAIL: $*"
  if [ -n "$app_pid" ]; then
    echo "the program's windows shown, the active one $(xdotool getactivewindow 2>/dev/null), the focus in $(xdotool getwindowfocus 2>/dev/null):"
    for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
      echo "  $window \"$(xdotool getwindowname "$window" 2>/dev/null)\" $(xprop -id "$window" _NET_WM_STATE 2>/dev/null)"
    done
    kill -0 "$app_pid" 2>/dev/null || echo "the program has ended"
  fi
  shot="$PWD/${0##*/}-$$.png"
  import -window root "$shot" 2>/dev/null && echo "the screen is kept in $shot"
  [ -f "$work/log" ] && cat "$work/log"
  [ -s "$work/wm.log" ] && sed 's/^/window manager: /' "$work/wm.log"
  exit 1
}

active() { xdotool getactivewindow getwindowname 2>/dev/null; }

# Counts a look of a wait that must find the same for a while ($held: the
# looks in a row that found it, which a look that does not find it sets back
# to 0); whether the looks have found it for $1 hundredths of a second, in
# three looks or more. With a tenth of a second between looks a second is
# ten looks; on a busy machine a look itself takes a second or more, and
# three looks make that second. The time is read without starting a process.
held_for() {
  read -r uptime_now _ </proc/uptime
  now=${uptime_now%.*}${uptime_now#*.}
  [ "$held" -eq 0 ] && held_since=$now
  held=$((held + 1))
  [ "$held" -ge 3 ] && [ $((now - held_since)) -ge "$1" ]
}

# Starts the test's X server. It takes the first display number free of
# listening sockets itself and writes it, followed by a new line, to
# $work/display once it takes connections (-displayfd): unlike a number
# chosen beforehand from the lock files in /tmp, which another test starting
# at the same moment may choose too, the number is the server's own. The
# server takes every cookie of its authority file whatever display an entry
# names, so the cookie is given before the number is known; the test's
# clients present it (XAUTHORITY), and a client that took this display for
# another is refused. Its output goes to $work/xvfb.log.
start_display() {
  cookie=$(mcookie)
  : >"$work/xvfb.auth"
  xauth -f "$work/xvfb.auth" add :0 . "$cookie"
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${wm_screen:-1280x1024x24}" -nolisten tcp -auth "$work/xvfb.auth" \
    3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
}

# Fails saying that the test's X server ended while it waited for $1, with
# the server's output.
x_server_ended() {
  wait "$xvfb_pid"
  status=$?
  xvfb_pid=
  sed 's/^/X server: /' "$work/xvfb.log"
  fail "the X server ended with status $status while the test waited for $1"
}

# Waits, within the test's budget, for the test's X server to name its
# display, and then for the display to take the test's connection. The
# display's programs (and those the session bus starts) use it from then on.
wait_display() {
  waiting "the X server to take a display"
  until [ "$(wc -l <"$work/display")" = 1 ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || x_server_ended "it to take a display"
    sleep 0.1
  done
  DISPLAY=":$(cat "$work/display")" XAUTHORITY="$work/Xauthority"
  export DISPLAY XAUTHORITY
  : >"$XAUTHORITY"
  xauth add "$DISPLAY" . "$cookie"
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && dbus-update-activation-environment DISPLAY XAUTHORITY
  waiting "the display $DISPLAY to take the test's connection"
  until xprop -root -len 0 _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; do
    kill -0 "$xvfb_pid" 2>/dev/null || x_server_ended "the display $DISPLAY to take its connection"
    sleep 0.1
  done
}

# Starts the window manager (the command given), its output in $work/wm.log.
start_wm() {
  echo "started: $*" >>"$work/wm.log"
  "$@" >>"$work/wm.log" 2>&1 &
  wm_pid=$!
}

# Waits up to two minutes for the window manager (the command given) to
# manage the display: to name its check window on the root window
# (_NET_SUPPORTING_WM_CHECK), which it does once it has taken the display.
# A window manager that ends before that is started again, up to three times.
wait_wm() {
  waiting "the window manager ($*) to manage the display"
  restarts=0
  for _ in $(seq 1200); do
    wmctrl -m >/dev/null 2>&1 && return 0
    if ! kill -0 "$wm_pid" 2>/dev/null; then
      wait "$wm_pid"
      echo "ended with status $?" >>"$work/wm.log"
      [ $restarts -lt 3 ] || fail "the window manager ended $((restarts + 1)) times before it managed the display"
      restarts=$((restarts + 1))
      start_wm "$@"
    fi
    sleep 0.1
  done
  kill -0 "$wm_pid" 2>/dev/null || fail "the window manager ended before it managed the display"
  fail "no window manager came up: the root window's _NET_SUPPORTING_WM_CHECK is \"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)\""
}

# Waits up to thirty seconds for the active window's name to match the
# extended regular expression $1 whole.
wait_active() {
  waiting "\"$1\" in front"
  for _ in $(seq 300); do
    active | grep -qE "^($1)\$" && return 0
    sleep 0.1
  done
  fail "expected \"$1\" in front, found \"$(active)\""
}

# Waits up to thirty seconds for the active window's name to match $1 whole
# and keep matching, with the keyboard's focus in that window, for a second:
# a window manager may hand the activation about among the program's windows
# for a moment after a window comes up or one over it closes (xfwm4 gives
# the main window the focus for a moment when the help over a dialog
# closes), and a key sent then goes to whichever window has the focus.
wait_active_settled() {
  waiting "\"$1\" to stay in front with the focus"
  held=0
  for _ in $(seq 300); do
    if active | grep -qE "^($1)\$" && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(xdotool getactivewindow 2>/dev/null)" ]; then
      held_for 100 && return 0
    else
      held=0
    fi
    sleep 0.1
  done
  fail "expected \"$1\" to stay in front, found \"$(active)\""
}

# Sets PICTURE to a checksum of what the screen shows of the active window.
active_picture() {
  active_geometry
  PICTURE=$(import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage rgb:- 2>/dev/null | md5sum)
}

# Looks up to three hundred times (a minute or more) until what the screen
# shows of the active window differs from the checksum $1 (empty: from
# nothing) and stays the same for three looks in a row, and sets PICTURE to
# its checksum; fails saying $2 when it does not. The caller names what it
# waits for (waiting).
wait_picture_settled() {
  last='' held=0
  for _ in $(seq 300); do
    active_picture
    if [ "$PICTURE" = "$last" ] && [ "$PICTURE" != "$1" ]; then
      held=$((held + 1))
      [ $held -ge 2 ] && return 0
    else
      held=0 last=$PICTURE
    fi
    sleep 0.1
  done
  fail "$2"
}

# Presses the keys $1 in the window named $2 once it has stayed in front with
# the keyboard's focus, and waits until the window shows what the keys
# changed (a page turned, a control chosen), which $3 names: a key pressed
# again before the window has taken the one before may go elsewhere.
press_and_wait_change() {
  wait_active_settled "$2"
  waiting "\"$2\" to hold still before $1 ($3)"
  wait_picture_settled "" "\"$2\" did not hold still before $1 ($3)"
  before=$PICTURE
  # shellcheck disable=SC2086 # $1 holds one or more key names
  xdotool key $1
  waiting "\"$2\" to show $3 after $1"
  wait_picture_settled "$before" "\"$2\" showed no change after $1: $3 did not come"
}

# Waits up to ten seconds ($2 tenths of a second when given) until none of
# the program's windows shown has a name matching the extended regular
# expression $1 whole (--all: the window's process and its name, not either)
# for three looks in a row; whether none has. A search that meets a window
# going away while it reads the windows (BadWindow) fails and finds nothing,
# though the window looked for is still there: such a look does not count.
wait_gone() {
  waiting "no window named \"$1\""
  held=0
  for _ in $(seq "${2:-100}"); do
    if found=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^($1)\$" 2>&1) || [ -n "$found" ]; then
      held=0
    else
      held=$((held + 1))
      [ $held -ge 3 ] && return 0
    fi
    sleep 0.1
  done
  return 1
}

# Starts the window manager (the command given) once the display takes
# connections and waits until it manages the display.
start_manager() {
  wait_display
  start_wm "$@"
  wait_wm "$@"
}

# Starts the program $kelvor, its output in $work/log, and waits until it
# shows a window with a name (the splash has none). That wait is bounded by
# the test's budget alone: with its sanitizers the program took 55 s to show
# its splash and 70 s to show its main window at a load of 46 on 8 cores,
# while the waits after it are for a program that runs.
run_program() {
  "$kelvor" >"$work/log" 2>&1 &
  app_pid=$!
  waiting "the program's first window after its start"
  until xdotool search --onlyvisible --pid "$app_pid" --name . >/dev/null 2>&1; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      fail "the program ended with status $? before it showed a window"
    fi
    sleep 0.1
  done
}

# Starts the window manager (the command given) and, once it manages the
# display, the program $kelvor, its output in $work/log, until it shows a
# window.
start_program() {
  start_manager "$@"
  run_program
}

# Presses the keys $2 in the window in front when it is named $1 and holds the
# keyboard's focus, and waits up to a hundred looks (ten seconds or more)
# until that window is no longer in front; whether it went. A window manager
# may name a window that has gone as in front for a moment: keys pressed
# again then would close the window after it. A window in front without the
# focus yet gets no keys (they would go to the window that has it).
dismiss() {
  window=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] &&
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || return 1
  # shellcheck disable=SC2086 # $2 holds one or more key names
  xdotool key $2
  outer_for=$waiting_for outer_since=$waited_since
  waiting "\"$1\" to leave the front after $2"
  for _ in $(seq 100); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || break
    sleep 0.1
  done
  waiting_for=$outer_for waited_since=$outer_since
  [ "$(xdotool getactivewindow 2>/dev/null)" != "$window" ]
}

# How many of the program's menus are open (menu windows on the screen).
menus_open() {
  n=0
  for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && n=$((n + 1))
  done
  echo "$n"
}

# Presses the keys $1 and waits up to thirty seconds until $2 of the
# program's menus are open; whether they are. The keys are pressed again
# every three seconds: on a busy machine they may come while the window's
# menu bar is being remade (the Card Tracker's).
menus_open_after() {
  waiting "$2 menus open after $1"
  for _ in $(seq 10); do
    # shellcheck disable=SC2086 # $1 holds one or more key names
    xdotool key $1
    for _ in $(seq 30); do
      [ "$(menus_open)" -ge "$2" ] && return 0
      sleep 0.1
    done
  done
  return 1
}

# As menus_open_after, failing the test when the menus do not open.
open_menu() {
  menus_open_after "$1" "$2" ||
    fail "$2 menus did not open after $1, found \"$(active)\" in front, window $(xdotool getwindowfocus 2>/dev/null) with the focus"
}

# Sets X, Y, WIDTH and HEIGHT to the active window's place and size.
active_geometry() {
  X=0 Y=0 WIDTH=0 HEIGHT=0
  eval "$(xdotool getactivewindow getwindowgeometry --shell 2>/dev/null)"
}

# Prints the place and size of a window's client area on the screen, the
# window chosen by xwininfo's arguments (-id ID or -name NAME): x y width
# height.
client_rect() {
  xwininfo "$@" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# Prints the place and size of a window's frame on the screen, the window
# manager's decoration included (its _NET_FRAME_EXTENTS), the window chosen
# as for client_rect: x y width height.
frame_rect() {
  extents=$(xprop "$@" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  # x y width height, then the frame's left right top bottom (none: 0).
  echo "$(client_rect "$@") ${extents:-0 0 0 0}" |
    awk 'NF == 8 { print $1 - $5, $2 - $7, $3 + $5 + $6, $4 + $7 + $8 }'
}

# Prints the middle of the screen's work area (the desktop less its panels),
# as the window manager gives it: x y.
work_area_middle() {
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , |
    awk '{ print $1 + int($3 / 2), $2 + int($4 / 2) }'
}

# Closes the program's window named $1 as the user does and fails unless
# the program then ends cleanly, without a toolkit warning.
close_program() {
  waiting "the program to end once \"$1\" was closed"
  wmctrl -c "$1"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$app_pid"
  status=$?
  [ $status -eq 0 ] || fail "the program ended with status $status"
  if grep -E "Gtk-(CRITICAL|WARNING)" "$work/log"; then fail "toolkit warnings"; fi
}

# The server comes up while the test makes ready; start_manager waits for it.
start_display
