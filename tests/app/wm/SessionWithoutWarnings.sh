#!/bin/sh
# A first session as a new user has it, on its own X display with a window
# manager, with the pointer resting where the tool bar comes up: a new book
# is made and opened, the help opened and closed, every dialog of the Tools
# menu opened and closed, and the program closed. The session prints no
# toolkit warning.
# Usage: SessionWithoutWarnings.sh <kelvor binary>   (run under xvfb-run)
kelvor=$1
. "$(dirname "$0")/../../support/wm/Session.sh"

# Escapes the windows the start shows until the book's window stays in front
# for a second: on a slow machine a window the new book opens (Add Address)
# can come up after the book's window first shows.
to_book() {
  settled=0
  for _ in $(seq 200); do
    case "$(active)" in
      "Address Book - Session.AB2")
        settled=$((settled + 1))
        [ $settled -ge 10 ] && return 0
        sleep 0.1 ;;
      "Options Wizard" | "Tip of the Day" | "Kelvor" | "Event Reminder" | "Add Address") settled=0; xdotool key Escape; sleep 0.5 ;;
      *) settled=0; sleep 0.1 ;;
    esac
  done
  fail "the book's window did not come to the front, found \"$(active)\""
}

# Opens the Tools menu's item $1 (0 the first; $2 Right opens a submenu's
# first item, empty none), waits for its window, whose name matches $3, to
# come to the front and closes it.
tools_item() {
  open_menu alt+t 1
  for _ in $(seq "$1"); do xdotool key Down; done
  if [ -n "$2" ]; then
    open_menu Right 2
    # shellcheck disable=SC2086 # the keys after Right, if any, within the submenu
    [ -n "${2#Right}" ] && xdotool key ${2#Right}
  fi
  xdotool key Return
  wait_active "$3"
  xdotool key Escape
  to_book
}

openbox >/dev/null 2>&1 &
wm_pid=$!
wait_wm
# Where the tool bar's buttons come up.
xdotool mousemove 150 65
"$kelvor" >"$work/log" 2>&1 &
app_pid=$!

wait_active "Welcome to Address Book"
xdotool key Return
wait_active "New Address Book"
xdotool type "Session"
xdotool key Return
to_book

open_menu alt+h 1
xdotool key Return
wait_active "Help: .*"
xdotool key ctrl+w
sleep 0.5
wmctrl -c "Help: " 2>/dev/null
to_book

# Event Reminder, Options Wizard, Settings, the two fonts, Dial Setup, Modem
# Setup, Setup Internet Browser.
# Without a reminder program the Event Reminder command says so in a message.
tools_item 0 "" "Kelvor|Event Reminder"
tools_item 1 "" "Options Wizard"
tools_item 2 "" "Settings"
tools_item 3 Right "Choose font"
tools_item 3 "Right Down" "Choose font"
tools_item 4 "" "Dialing Properties"
tools_item 5 "" "Modem Setup"
tools_item 6 "" "Select Internet Browser"

wmctrl -c "Address Book - Session.AB2"
for _ in $(seq 50); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
if grep -E "(Gtk|GLib|GLib-GObject|Gdk)-(CRITICAL|WARNING)" "$work/log"; then fail "toolkit warnings in the session"; fi
echo "PASS"
