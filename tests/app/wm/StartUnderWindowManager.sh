#!/bin/sh
# Starts the program the first time, as a new user does, on its own X display
# with a window manager, and checks what only a window manager shows:
#  - the Welcome window comes up in front with the focus, painted, and
#    Enter chooses New (the New Address Book dialog follows, painted too);
#  - the first-run window is maximised and restores to its intended place
#    and size;
#  - a start and exit prints no toolkit warning, and the exit is clean;
#  - the main window keeps its place and size (those inside the frame, as
#    the window manager shows them) over three restarts, normal and
#    maximised, and the window started maximised restores to that place and
#    size.
# Usage: StartUnderWindowManager.sh <kelvor binary> <window manager command...>
# (run under a session bus of its own)
kelvor=$1
shift
. "$(dirname "$0")/../../support/wm/Session.sh"

# Waits up to thirty seconds for the screen to show the active window's
# controls where the window stands: a window left black or empty holds a
# colour or two. The screen is read, not the window's own picture, since
# under a compositor that picture can be whole while the screen is black.
wait_painted() {
  waiting "\"$1\" painted on the screen"
  for _ in $(seq 300); do
    active_geometry
    colours=$(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -format %k info: 2>/dev/null || echo 0)
    [ "$WIDTH" -gt 0 ] && [ "${colours:-0}" -gt 16 ] && return 0
    sleep 0.1
  done
  fail "\"$1\" is in front but not painted on the screen"
}

# Prints where the main window's frame has its top-left corner: x y.
frame_place() {
  extents=$(xprop -name "Address Book" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
  # x y width height, then the frame's left right top bottom.
  echo "$(client_rect -name "Address Book") $extents" | awk 'NF == 8 { print $1 - $5, $2 - $7 }'
}

start_program "$@"

wait_active "Welcome to Address Book"
wait_painted "Welcome to Address Book"
wait_active_settled "Welcome to Address Book"
xdotool key Return
wait_active "New Address Book"
wait_painted "New Address Book"
wait_active_settled "New Address Book"
xdotool key Escape
wait_active_settled "Welcome to Address Book"
xdotool key Escape
# Tip of the Day follows with OK as its default button.
wait_active_settled "Tip of the Day"
xdotool key Return
wait_active "Address Book"

wmctrl -l -G | grep -q " Address Book$" || fail "no main window"
wmctrl -r "Address Book" -b remove,maximized_vert,maximized_horz
waiting "the restored first-run window at 625x455"
for _ in $(seq 300); do
  size=$(wmctrl -l -G | awk '$NF == "Book" && $(NF-1) == "Address" { print $5 "x" $6 }')
  [ "$size" = "625x455" ] && break
  sleep 0.1
done
[ "$size" = "625x455" ] || fail "the restored first-run window is $size, not 625x455"
# Its frame's top-left corner at 5,5.
waiting "the restored first-run window's frame at 5,5"
for _ in $(seq 300); do
  place=$(frame_place)
  [ "$place" = "5 5" ] && break
  sleep 0.1
done
[ "$place" = "5 5" ] || fail "the restored first-run window's frame is at $place (x y), not 5 5"

# Whether the window manager shows the main window maximised.
main_maximised() {
  xprop -name "Address Book" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

# Waits up to thirty seconds for the main window's geometry to stay the same
# for a second, and sets GEOMETRY to it.
settled_geometry() {
  waiting "the main window's place and size to hold still"
  held=0 GEOMETRY=
  for _ in $(seq 300); do
    now=$(client_rect -name "Address Book")
    if [ "$now" = "$GEOMETRY" ]; then
      held_for 100 && return 0
    else
      held=0 GEOMETRY=$now
    fi
    sleep 0.1
  done
}

# Whether two geometries differ by at most two pixels in each value.
near() {
  echo "$1 $2" | awk '{ for (i = 1; i <= 4; i++) { d = $i - $(i + 4); if (d < -2 || d > 2) exit 1 } }'
}

# Starts the program again and, once it shows a window, waits up to three
# hundred looks (thirty seconds or more) for the windows a start without a
# book shows, the Welcome window and after it the Tip of the Day, each closed
# with Escape, and then for its main window to stay in front for a second. On
# a busy machine the Welcome window can come seconds after the main window
# has held the front: the main window alone in front does not end the wait.
restart_program() {
  run_program
  waiting "the Welcome window and the Tip of the Day closed, then the main window in front for a second, after a restart"
  held=0 closed=""
  for _ in $(seq 300); do
    name=$(active)
    case "$name" in
      "Address Book") [ "$closed" = " Welcome Tip" ] && held_for 100 && return 0 ;;
      "Welcome to Address Book") held=0; dismiss "$name" Escape && closed=" Welcome" ;;
      "Tip of the Day") held=0; dismiss "$name" Escape && closed="$closed Tip" ;;
      *) held=0 ;;
    esac
    sleep 0.1
  done
  fail "after a restart, the windows closed were \"$closed\" (the Welcome window and the Tip of the Day expected), and \"$(active)\" is in front"
}

# Closes and starts the program three times over; the main window must come
# back with the place and size $1 each time, maximised when $2 is "maximised".
restarts_keep() {
  for run in 1 2 3; do
    close_program "Address Book"
    restart_program
    if [ "$2" = maximised ]; then main_maximised || fail "start $run: the main window is not maximised"; fi
    settled_geometry
    near "$GEOMETRY" "$1" || fail "start $run ($2): the main window is at $GEOMETRY (x y width height), not $1"
  done
}

# The window as the user left it, moved and sized by the window manager.
wmctrl -r "Address Book" -e 0,60,40,900,600
settled_geometry
normal=$GEOMETRY
restarts_keep "$normal" normal
wmctrl -r "Address Book" -b add,maximized_vert,maximized_horz
waiting "the main window maximised"
for _ in $(seq 300); do main_maximised && break; sleep 0.1; done
settled_geometry
restarts_keep "$GEOMETRY" maximised
# Restored, the window started maximised stands where the user left it.
wmctrl -r "Address Book" -b remove,maximized_vert,maximized_horz
waiting "the main window restored"
for _ in $(seq 300); do main_maximised || break; sleep 0.1; done
settled_geometry
near "$GEOMETRY" "$normal" || fail "the window started maximised restores to $GEOMETRY (x y width height), not $normal"

close_program "Address Book"
echo "PASS"
