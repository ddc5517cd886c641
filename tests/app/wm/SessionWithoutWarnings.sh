#!/bin/sh
# A first session as a new user has it, on its own X display with a window
# manager, with the pointer resting where the tool bar comes up: a new book
# is made and opened with one address, the help opened and closed, every
# dialog of the Tools menu opened and closed, the Card Tracker shown (its
# Show Card List first), a year's check box of the address's row opened and
# another after it, the Cards menu's Show Card List, Clear List and Define
# Lists opened and closed, and the program closed. The session prints no
# toolkit warning.
# Usage: SessionWithoutWarnings.sh <kelvor binary> <window manager command...>
# (run under a session bus of its own)
kelvor=$1
shift
. "$(dirname "$0")/../../support/wm/Session.sh"

# Escapes the windows the start shows until the book's window stays in front
# for a second: on a slow machine a window the new book opens (Add Address)
# can come up after the book's window first shows.
to_book() {
  waiting "the book's window to stay in front, the windows over it escaped"
  held=0
  for _ in $(seq 200); do
    name=$(active)
    case "$name" in
      "Address Book - Session.AB2")
        held_for 100 && return 0
        sleep 0.1 ;;
      "Options Wizard" | "Tip of the Day" | "Kelvor" | "Event Reminder" | "Add Address") held=0; dismiss "$name" Escape || sleep 0.1 ;;
      *)
        held=0
        if printf '%s\n' "$name" | grep -qE "^($tools_windows)\$"; then dismiss "$name" Escape || sleep 0.1; else sleep 0.1; fi ;;
    esac
  done
  fail "the book's window did not come to the front, found \"$(active)\""
}

# The windows the Tools menu's items open.
tools_windows="Kelvor|Event Reminder|Options Wizard|Settings|Choose font|Dialing Properties|Modem Setup|Select Internet Browser"

# Waits up to thirty seconds for one of the Tools menu's windows to stay in
# front with the focus for a second; whether one came and is the one named $1
# (an extended regular expression).
tools_window_in_front() {
  waiting "\"$1\" to stay in front with the focus after the Tools menu's item"
  held=0
  for _ in $(seq 300); do
    name=$(active)
    if printf '%s\n' "$name" | grep -qE "^($tools_windows)\$" &&
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(xdotool getactivewindow 2>/dev/null)" ]; then
      held_for 100 && { printf '%s\n' "$name" | grep -qE "^($1)\$"; return; }
    else
      held=0
    fi
    sleep 0.1
  done
  return 1
}

# Closes the program's menus that are open.
close_menus() {
  waiting "the menus to close"
  while [ "$(menus_open)" -gt 0 ]; do
    xdotool key Escape
    sleep 0.1
  done
}

# Opens the submenu of the Tools menu's item highlighted with Right and
# presses the keys after Right in $1, if any; whether it opened. When it did
# not (a Down lost on the way left another item highlighted), the menus are
# closed.
submenu_opened() {
  if menus_open_after Right 2; then
    # shellcheck disable=SC2086 # the keys after Right, if any, within the submenu
    [ -n "${1#Right}" ] && xdotool key ${1#Right}
    return 0
  fi
  close_menus
  return 1
}

# Opens the Tools menu's item $1 (0 the first; $2 Right opens a submenu's
# first item, empty none), waits for its window, whose name matches $3, to
# come to the front and closes it. When $4 is given, the window named so
# follows the closed one: the item waits for it in front and closes it too.
# On a busy machine a Down key can be lost on its way to the menu (seen at a
# load of 40), and another item's window, a submenu or no submenu opens:
# that window or the menus are closed and the item tried again, up to three
# times, each said in the output.
tools_item() {
  for attempt in 1 2 3; do
    open_menu alt+t 1
    for _ in $(seq "$1"); do xdotool key Down; done
    if [ -z "$2" ] || submenu_opened "$2"; then
      xdotool key Return
      tools_window_in_front "$3" && break
      came="left \"$(active)\" in front"
    else
      came="opened no submenu"
    fi
    [ "$attempt" = 3 ] && fail "the Tools menu's item $1 $came three times, not \"$3\""
    echo "the Tools menu's item $1 $came, not \"$3\" (a key lost): closed and tried again"
    close_menus
    to_book
  done
  wait_active_settled "$3"
  xdotool key Escape
  if [ -n "${4:-}" ]; then
    wait_active_settled "$4"
    xdotool key Escape
  fi
  to_book
}

start_manager "$@"
# Where the tool bar's buttons come up.
xdotool mousemove 150 65
run_program

wait_active_settled "Welcome to Address Book"
xdotool key Return
wait_active_settled "New Address Book"
xdotool type "Session"
xdotool key Return
# The new book asks for its first address: Ann.
waiting "\"Add Address\" in front for the new book"
for _ in $(seq 300); do
  name=$(active)
  case "$name" in
    "Add Address") break ;;
    "Options Wizard" | "Tip of the Day" | "Kelvor" | "Event Reminder") dismiss "$name" Escape || sleep 0.1 ;;
    *) sleep 0.1 ;;
  esac
done
wait_active_settled "Add Address"
xdotool key Tab
xdotool type "Ann"
active_geometry
# OK, the first button of the row under the pages.
xdotool mousemove $((X + 151)) $((Y + HEIGHT - 52)) click 1
to_book
xdotool mousemove 150 65

open_menu alt+h 1
xdotool key Return
wait_active_settled "Help: .*"
xdotool key ctrl+w
# Should the key not close it within two seconds, the window manager does.
if ! wait_gone "Help: .*" 20; then
  wmctrl -c "Help: "
  wait_gone "Help: .*" || fail "the help window did not close"
fi
to_book

# Event Reminder, Options Wizard, Settings, the two fonts, Dial Setup, Modem
# Setup, Setup Internet Browser.
# Without a reminder program the Event Reminder command says so in a message.
tools_item 0 "" "Kelvor|Event Reminder"
# The session began with New in the Welcome dialog: Add Address follows the
# Options Wizard whichever way it ends, also when the wizard is run from the
# menu. It may come long after the wizard has closed on a busy machine, so it
# is waited for rather than taken for a window of the start.
tools_item 1 "" "Options Wizard" "Add Address"
tools_item 2 "" "Settings"
tools_item 3 Right "Choose font"
tools_item 3 "Right Down" "Choose font"
tools_item 4 "" "Dialing Properties"
tools_item 5 "" "Modem Setup"
tools_item 6 "" "Select Internet Browser"

# View > Card Tracker, which asks for the card list first.
open_menu alt+v 1
xdotool key Down Return
wait_active_settled "Show Card List"
xdotool key Return
to_book
# A click on the 1995 Sent cell of Ann's row opens its check box; a click on
# the 1997 Sent cell moves the box there; Escape closes the row.
main=$(xdotool getactivewindow)
left=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
for x in 213 520; do
  waiting "the book's window to hold still before the click at $x"
  wait_picture_settled "" "the book's window did not hold still before the click at $x"
  before=$PICTURE
  xdotool mousemove $((left + x)) $((top + 133)) click 1
  waiting "a check box after the click at $x"
  # The box comes up once the time of a double-click has passed (so the next
  # click is one of its own); it shows no window of its own, only a change in
  # the book's window.
  wait_picture_settled "$before" "no check box came up after the click at $x"
done
xdotool key Escape
to_book

# The Cards menu's dialogs (the menu bar of the Card Tracker comes a moment
# after the mode).
cards_item() {
  open_menu alt+c 1
  # shellcheck disable=SC2086 # the keys to the item
  xdotool key $1 Return
  wait_active_settled "$2"
}
cards_item "" "Show Card List"
xdotool key Escape
to_book
cards_item Up "Clear Card List"
xdotool key Escape
to_book
cards_item "" "Show Card List"
xdotool key alt+d
wait_active_settled "Change Card Lists"
xdotool key Escape
wait_active_settled "Show Card List"
xdotool key Escape
to_book

wmctrl -c "Address Book - Session.AB2"
waiting "the program to end once its window was closed"
for _ in $(seq 50); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
if grep -E "(Gtk|GLib|GLib-GObject|Gdk)-(CRITICAL|WARNING)" "$work/log"; then fail "toolkit warnings in the session"; fi
echo "PASS"
