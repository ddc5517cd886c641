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
# first item), waits for a window other than the book's and closes it.
tools_item() {
  xdotool key alt+t
  sleep 0.4
  for _ in $(seq "$1"); do xdotool key Down; done
  # shellcheck disable=SC2086 # $2 holds one or two key names
  [ -n "${2:-}" ] && xdotool key $2
  xdotool key Return
  for _ in $(seq 50); do
    [ "$(active)" != "Address Book - Session.AB2" ] && break
    sleep 0.1
  done
  sleep 0.5
  xdotool key Escape
  sleep 0.5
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

xdotool key alt+h Return
wait_active "Help: .*"
xdotool key ctrl+w
sleep 0.5
wmctrl -c "Help: " 2>/dev/null
to_book

# Event Reminder, Options Wizard, Settings, the two fonts, Dial Setup, Modem
# Setup, Setup Internet Browser.
tools_item 0
tools_item 1
tools_item 2
tools_item 3 Right
tools_item 3 "Right Down"
tools_item 4
tools_item 5
tools_item 6

wmctrl -c "Address Book - Session.AB2"
for _ in $(seq 50); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
if grep -E "(Gtk|GLib|GLib-GObject|Gdk)-(CRITICAL|WARNING)" "$work/log"; then fail "toolkit warnings in the session"; fi
echo "PASS"
