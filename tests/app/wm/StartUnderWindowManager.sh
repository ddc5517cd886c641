#!/bin/sh
# Starts the program the first time, as a new user does, on its own X display
# with a window manager, and checks what only a window manager shows:
#  - the Welcome window comes up in front with the focus, painted, and
#    Enter chooses New (the New Address Book dialog follows, painted too);
#  - the first-run window is maximised and restores to its intended size;
#  - a start and exit prints no toolkit warning, and the exit is clean.
# Usage: StartUnderWindowManager.sh <kelvor binary> <window manager command...>
# (run under xvfb-run and a session bus of its own)
kelvor=$1
shift
. "$(dirname "$0")/../../support/wm/Session.sh"

# Waits up to thirty seconds for the screen to show the active window's
# controls where the window stands: a window left black or empty holds a
# colour or two. The screen is read, not the window's own picture, since
# under a compositor that picture can be whole while the screen is black.
wait_painted() {
  for _ in $(seq 300); do
    active_geometry
    colours=$(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -format %k info: 2>/dev/null || echo 0)
    [ "$WIDTH" -gt 0 ] && [ "${colours:-0}" -gt 16 ] && return 0
    sleep 0.1
  done
  fail "\"$1\" is in front but not painted on the screen"
}

start_program "$@"

wait_active "Welcome to Address Book"
wait_painted "Welcome to Address Book"
xdotool key Return
wait_active "New Address Book"
wait_painted "New Address Book"
xdotool key Escape
wait_active "Welcome to Address Book"
xdotool key Escape
# Tip of the Day follows with OK as its default button.
wait_active "Tip of the Day"
xdotool key Return
wait_active "Address Book"

wmctrl -l -G | grep -q " Address Book$" || fail "no main window"
wmctrl -r "Address Book" -b remove,maximized_vert,maximized_horz
for _ in $(seq 300); do
  size=$(wmctrl -l -G | awk '$NF == "Book" && $(NF-1) == "Address" { print $5 "x" $6 }')
  [ "$size" = "625x455" ] && break
  sleep 0.1
done
[ "$size" = "625x455" ] || fail "the restored first-run window is $size, not 625x455"

close_program "Address Book"
echo "PASS"
