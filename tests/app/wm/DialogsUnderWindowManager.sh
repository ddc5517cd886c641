#!/bin/sh
# Dialogs as a window manager shows them, on a screen of 1600 by 1000:
#  - help asked for in the Add Address sheet (F1) and closed with Escape
#    gives the sheet back, in front with the focus;
#  - the print wizard comes up whole on the screen, centred on the main
#    window, in front with the focus, so Escape closes it at once; each time;
#  - the Print Preview window the wizard opens is in front with the focus,
#    so Escape closes it at once; each time.
# Usage: DialogsUnderWindowManager.sh <kelvor binary> <window manager command...>
# (run under xvfb-run and a session bus of its own)
kelvor=$1
shift
. "$(dirname "$0")/../../support/wm/Session.sh"

book="Address Book - Dialogs.AB2"

# Escapes the windows a first start shows until the window named $1 (an
# extended regular expression) is in front.
reach() {
  for _ in $(seq 300); do
    name=$(active)
    echo "$name" | grep -qE "^($1)\$" && return 0
    case "$name" in
      "Options Wizard" | "Tip of the Day" | "Event Reminder") xdotool key Escape; sleep 0.5 ;;
      *) sleep 0.1 ;;
    esac
  done
  fail "expected \"$1\" in front, found \"$(active)\""
}

start_program "$@"

wait_active "Welcome to Address Book"
xdotool key Return
wait_active "New Address Book"
xdotool type "Dialogs"
xdotool key Return
reach "Add Address"

# Help from the sheet, closed with Escape: the sheet is in front again, and
# what is typed goes into the field that asked for help.
xdotool key F1
wait_active "Help(: .*)?"
xdotool key Escape
wait_active "Add Address"
# Title, then First.
xdotool type "Ms"
xdotool key Tab
xdotool type "Ann"
active_geometry
# OK, the first button of the row under the pages.
xdotool mousemove $((X + 151)) $((Y + HEIGHT - 52)) click 1
reach "$book"

active_geometry
main_x=$((X + WIDTH / 2))
main_y=$((Y + HEIGHT / 2))
screen=$(xdotool getdisplaygeometry)
for time in 1 2 3; do
  # File > Print Preview.
  xdotool key alt+f
  sleep 0.4
  xdotool key v
  wait_active "Printing Wizard"
  active_geometry
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "${screen% *}" ] && [ $((Y + HEIGHT)) -le "${screen#* }" ] ||
    fail "the wizard stands at $X,$Y, $WIDTH by $HEIGHT, not whole on the screen $screen (time $time)"
  off_x=$((X + WIDTH / 2 - main_x))
  off_y=$((Y + HEIGHT / 2 - main_y))
  [ ${off_x#-} -le 40 ] && [ ${off_y#-} -le 40 ] ||
    fail "the wizard's centre is $off_x,$off_y away from the main window's (time $time)"
  xdotool key Escape
  wait_active "$book"
done

for time in 1 2 3; do
  # File > Print Preview, the wizard gone through with its default choices:
  # Next on the kind page, Next on the printing choices and on the options,
  # Finish.
  xdotool key alt+f
  sleep 0.4
  xdotool key v
  wait_active "Printing Wizard"
  xdotool key Return
  sleep 0.5
  xdotool key alt+n
  sleep 0.5
  xdotool key alt+n
  sleep 0.5
  xdotool key Return
  wait_active_settled "${book#Address Book - }"
  xdotool key Escape
  wait_active "$book"
done

close_program "$book"
echo "PASS"
