#!/bin/sh
# Dialogs as a window manager shows them, on a screen of 1600 by 1000. Every
# part starts the program for the first time, where the Welcome window
# stands 15 pixels below the middle of the screen, creates a book and adds
# an address through the Add Address sheet, where help asked for (F1) and
# closed with Escape gives the sheet back, in front with the focus. Then the
# part named first:
#  - wizard: the print wizard comes up whole on the screen, centred on the
#    main window, in front with the focus, so Escape closes it at once; each
#    time;
#  - preview: the Print Preview window the wizard opens is in front with the
#    focus, so Escape closes it at once, and shows its first page drawn, with
#    ink on the paper (it stayed blank where the window manager maximised
#    it); each time;
#  - letters: letters with the windowless Writer: once the message that says
#    so is closed, the wizard ends and the main window has the keyboard focus
#    again; each of five times (the focus was lost now and then);
#  - restart: after a restart with the main window maximised, the print
#    wizard, Settings, Show Groups and Open stand in the middle of the main
#    window; after a backup, so does Show Groups.
# Each part is a test of its own, so that each fits its budget on a busy
# machine and they run side by side.
# Usage: DialogsUnderWindowManager.sh <part> <kelvor binary> <window manager command...>
# (run under a session bus of its own)
part=$1
kelvor=$2
shift 2
case "$part" in
  wizard | preview | letters | restart) ;;
  *) echo "FAIL: no part \"$part\" (wizard, preview, letters or restart)"; exit 1 ;;
esac
wm_screen=1600x1000x24
. "$(dirname "$0")/../../support/wm/Session.sh"

book="Address Book - Dialogs.AB2"

# Escapes the windows a first start shows until the window named $1 (an
# extended regular expression) is in front.
reach() {
  waiting "\"$1\" in front, the windows of a first start escaped"
  for _ in $(seq 300); do
    name=$(active)
    echo "$name" | grep -qE "^($1)\$" && return 0
    case "$name" in
      # No tips at the next start.
      "Tip of the Day") dismiss "$name" "alt+s Return" || sleep 0.1 ;;
      "Options Wizard" | "Event Reminder") dismiss "$name" Escape || sleep 0.1 ;;
      # A message of the program (the Add Address sheet's, when the name
      # typed into it did not reach its fields).
      "Kelvor") fail "a message of the program is in front, not \"$1\"" ;;
      *) sleep 0.1 ;;
    esac
  done
  fail "expected \"$1\" in front, found \"$(active)\""
}

# Escapes the windows a start shows until the book's window has stayed in
# front for three seconds (the tip of the day may come up a while after the
# book's window).
settle() {
  waiting "the book's window to stay in front, the windows of the start escaped"
  held=0
  for _ in $(seq 300); do
    name=$(active)
    case "$name" in
      "$book") held_for 300 && return 0; sleep 0.1 ;;
      "Options Wizard" | "Tip of the Day" | "Event Reminder") held=0; dismiss "$name" Escape || sleep 0.1 ;;
      *) held=0; sleep 0.1 ;;
    esac
  done
  fail "the book's window did not stay in front, found \"$(active)\""
}

# Whether the preview window in front shows ink on its page: the white
# paper (the white area under the window's buttons, above its status bar)
# holds a pixel darker than mid-grey.
page_inked() {
  active_geometry
  import -window root -crop "${WIDTH}x$((HEIGHT - 90))+$X+$((Y + 60))" +repage "$work/page.png" 2>/dev/null || return 1
  paper=$(convert "$work/page.png" -fill black +opaque white -format "%@" info: 2>/dev/null)
  darkest=$(convert "$work/page.png" -crop "$paper" +repage -shave 4x4 -colorspace Gray -format "%[fx:minima]" info: 2>/dev/null)
  [ -n "$darkest" ] && awk -v darkest="$darkest" 'BEGIN { exit !(darkest < 0.5) }'
}

# Looks up to a hundred times, as a window may still be settling, until the
# middle of the rectangle that the command given after $1 and $2 prints (x y
# width height) stands within 8 pixels of $1,$2; sets off_x and off_y to how
# far it stands; whether it came that near.
middle_near() {
  to_x=$1 to_y=$2
  shift 2
  for _ in $(seq 100); do
    read -r x y width height <<EOF
$("$@")
EOF
    off_x=$((x + width / 2 - to_x)) off_y=$((y + height / 2 - to_y))
    [ ${off_x#-} -le 8 ] && [ ${off_y#-} -le 8 ] && return 0
    sleep 0.1
  done
  return 1
}

# The program's resources, with a letters helper that answers as it does
# where only the windowless Writer is installed.
resources="$(cd "$(dirname "$0")/../../../resources" && pwd)"
mkdir "$work/resources" "$work/resources/letters"
for entry in "$resources"/*; do
  case "${entry##*/}" in letters | print) ;; *) ln -s "$entry" "$work/resources/" ;; esac
done
# The stock print definitions are built beside the program, the rest of the
# print resources come from the sources.
mkdir "$work/resources/print"
for entry in "$resources"/print/* "$(dirname "$kelvor")/../resources/print/print60.dat"; do
  ln -s "$(cd "$(dirname "$entry")" && pwd)/${entry##*/}" "$work/resources/print/"
done
printf 'import sys\nsys.exit(6 if "check" in sys.argv else 1)\n' >"$work/resources/letters/kelvor-letters.py"
export KELVOR_RESOURCE_DIR="$work/resources"

start_program "$@"

# On a first start the Welcome window stands 15 pixels below the middle of
# the screen (its frame's middle within a few pixels), whatever place the
# main window, maximised while the Welcome window is being made, has in the
# toolkit's idea at that moment.
wait_active_settled "Welcome to Address Book"
read -r middle_x middle_y <<EOF
$(work_area_middle)
EOF
waiting "the Welcome window 15 pixels below the middle of the screen"
middle_near "$middle_x" $((middle_y + 15)) frame_rect -name "Welcome to Address Book" ||
  fail "on a first start the centre of the Welcome window is $off_x,$off_y away from 15 pixels below the screen's"
echo "on a first start the centre of the Welcome window is $off_x,$off_y away from 15 pixels below the screen's"
xdotool key Return
wait_active_settled "New Address Book"
xdotool type "Dialogs"
xdotool key Return
reach "Add Address"
wait_active_settled "Add Address"

# Help from the sheet, closed with Escape: the sheet is in front again, and
# what is typed goes into the field that asked for help.
xdotool key F1
wait_active_settled "Help(: .*)?"
xdotool key Escape
wait_active_settled "Add Address"
# Title, then First.
xdotool type "Ms"
xdotool key Tab
xdotool type "Ann"
active_geometry
# OK, the first button of the row under the pages.
xdotool mousemove $((X + 151)) $((Y + HEIGHT - 52)) click 1
reach "$book"

# The print wizard, three times centred on the main window.
part_wizard() {
  active_geometry
  main_x=$((X + WIDTH / 2))
  main_y=$((Y + HEIGHT / 2))
  screen=$(xdotool getdisplaygeometry)
  for time in 1 2 3; do
    # File > Print Preview.
    open_menu alt+f 1
    xdotool key v
    # Where the wizard stands once it has stayed in front with the focus: on a
    # busy machine it is in front a moment before it has been placed.
    wait_active_settled "Printing Wizard"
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
}

# Print Preview, three times in front with its first page inked.
part_preview() {
  for time in 1 2 3; do
    # File > Print Preview, the wizard gone through with its default choices:
    # Next on the kind page, Next on the printing choices and on the options,
    # Finish.
    open_menu alt+f 1
    xdotool key v
    wait_active "Printing Wizard"
    press_and_wait_change Return "Printing Wizard" "the printing choices (time $time)"
    press_and_wait_change alt+n "Printing Wizard" "the options (time $time)"
    press_and_wait_change alt+n "Printing Wizard" "the last page (time $time)"
    wait_active_settled "Printing Wizard"
    xdotool key Return
    wait_active_settled "${book#Address Book - }"
    waiting "ink on the preview's first page (time $time)"
    for _ in $(seq 150); do page_inked && break; sleep 0.1; done
    page_inked || fail "the preview's first page shows no ink (time $time)"
    xdotool key Escape
    wait_active "$book"
  done
}

# Letters, from the wizard's letters page, with the windowless Writer.
part_letters() {
  main=$(xdotool getactivewindow)
  for time in 1 2 3 4 5; do
    open_menu alt+f 1
    xdotool key v
    wait_active "Printing Wizard"
    # The first time, Letters is chosen (the last printout, left of the first,
    # which has the focus once the wizard is shown); later the wizard comes up
    # with it chosen. Then Next.
    if [ $time -eq 1 ]; then
      press_and_wait_change Left "Printing Wizard" "the focus on Letters"
      press_and_wait_change space "Printing Wizard" "Letters chosen"
    fi
    press_and_wait_change Return "Printing Wizard" "the letters page (time $time)"
    # Finish, the second button from the right.
    active_geometry
    xdotool mousemove $((X + WIDTH - 234)) $((Y + HEIGHT - 46)) click 1
    wait_active_settled "Kelvor"
    xdotool key Return
    waiting "the main window in front with the focus after the letters message (time $time)"
    for _ in $(seq 300); do
      [ "$(active)" = "$book" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] && break
      sleep 0.1
    done
    [ "$(active)" = "$book" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] ||
      fail "after the letters message, \"$(active)\" is in front and window $(xdotool getwindowfocus) has the focus, not the main window $main (time $time)"
  done
}

# Opens the dialog named $2 with the keys $1 after the menu key alt+$3 and
# checks it stands in the middle of the main window ($4 says when).
centred() {
  open_menu "alt+$3" 1
  # shellcheck disable=SC2086 # the keys to the item
  xdotool key $1
  wait_active "$2"
  dialog=$(xdotool getactivewindow)
  read -r x y width height <<EOF
$(client_rect -id "$main")
EOF
  waiting "$2 in the middle of the main window $4"
  middle_near $((x + width / 2)) $((y + height / 2)) client_rect -id "$dialog" ||
    fail "$4 the centre of $2 is $off_x,$off_y away from the main window's"
  echo "$4 the centre of $2 is $off_x,$off_y away from the main window's"
  wait_active_settled "$2"
  xdotool key Escape
  wait_active "$book"
}

# Presses Return in the window named "Kelvor" in front and waits for the
# next one to come up: the backup's reminder, its file chooser and its
# report all bear the program's name.
next_kelvor() {
  shown=$(xdotool getactivewindow)
  xdotool key Return
  waiting "the next window named Kelvor in front after $1"
  for _ in $(seq 300); do
    [ "$(active)" = "Kelvor" ] && [ "$(xdotool getactivewindow 2>/dev/null)" != "$shown" ] && break
    sleep 0.1
  done
  wait_active_settled "Kelvor"
}

# After a restart with no window before the book's (no tips, no Options
# Wizard), the main window maximised as the first start left it, the print
# wizard, Settings, Show Groups and Open stand in the middle of the main
# window within a few pixels: the main window's place is not taken one title
# bar too low.
part_restart() {
  close_program "$book"
  profile="$XDG_CONFIG_HOME/Tovrane/Kelvor 6.0 for Windows.ini"
  if grep -q '^ShowStartupWiz=' "$profile"; then
    sed -i 's/^ShowStartupWiz=.*/ShowStartupWiz=0/' "$profile"
  elif grep -q '^\[StartupWiz\]$' "$profile"; then
    sed -i 's/^\[StartupWiz\]$/[StartupWiz]\nShowStartupWiz=0/' "$profile"
  else
    printf '[StartupWiz]\nShowStartupWiz=0\n' >>"$profile"
  fi
  run_program
  settle
  main=$(xdotool getactivewindow)
  centred v "Printing Wizard" f "after a restart"
  centred "Down Down Return" "Settings" t "after a restart"
  centred s "Show Groups" v "after a restart"
  centred o "Open" f "after a restart"
  # After a backup, whose progress window the window manager framed and then
  # unframed, Show Groups still stands in the middle of the main window: the
  # frame a hidden window is left with (none, under openbox) is not taken for
  # that of the dialogs shown later.
  open_menu alt+f 1
  xdotool key b
  wait_active_settled "Kelvor"
  next_kelvor "the reminder to check the backup's folder"
  xdotool type "Backup.001"
  next_kelvor "the backup's file named"
  xdotool key Return
  wait_active_settled "$book"
  centred s "Show Groups" v "after a backup"
}

"part_$part"
close_program "$book"
echo "PASS"
