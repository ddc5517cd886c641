#!/bin/sh
# The tests' launchers give every test program a home of its own: HOME and the
# XDG folders point at a fresh folder, set before the program starts, which is
# gone afterwards; a program that leaves files of its own there fails, one
# that leaves only the toolkit's caches does not, and the program's own status
# is kept. The windowed tests' launcher gives the program and its bus that
# home too.
set -eu
launcher="$1/tests/support/OwnHome.sh"
windowed="$1/tests/support/gui/OnOwnDisplay.sh"
. "$(dirname "$0")/ScriptTestKit.sh"

# A program that notes the folders it was given, writes the file $2 below the
# folder named by the variable $1 (none when $1 is empty) and ends with
# status $3.
script program <<'PROGRAM'
#!/bin/sh
echo "$HOME $XDG_CONFIG_HOME $XDG_DATA_HOME $XDG_CACHE_HOME $XDG_STATE_HOME ${KELVOR_HOME:-}" >"$TMP_NOTES"
if [ -n "$1" ]; then
  eval "folder=\$$1"
  mkdir -p "$(dirname "$folder/$2")"
  echo x >"$folder/$2"
fi
exit "$3"
PROGRAM

# variable, file, program's status, launcher's status, whether it names the file
while read -r variable file status expected named; do
  [ "$variable" = - ] && variable=
  notes="$tmp/notes"
  set +e
  TMP_NOTES="$notes" KELVOR_HOME="$tmp/set-by-caller" HOME="$tmp/user" \
    "$launcher" "$tmp/program" "$variable" "$file" "$status" 2>"$tmp/err"
  got=$?
  set -e
  case="$variable $file $status"
  [ $got -eq "$expected" ] || fail "$case: status $got, expected $expected"
  if [ "$named" = yes ]; then
    grep -q "$file" "$tmp/err" || fail "$case: the file left was not named"
  else
    [ ! -s "$tmp/err" ] || fail "$case: unexpected complaint: $(cat "$tmp/err")"
  fi
  read -r home config data cache state kelvor <"$notes"
  [ -z "$kelvor" ] || fail "$case: the caller's program folder reached the program"
  for folder in "$home" "$config" "$data" "$cache" "$state"; do
    case "$folder" in "$tmp"/*) fail "$case: $folder is the caller's" ;; esac
    [ ! -e "$folder" ] || fail "$case: $folder outlived the program"
  done
  [ "$(dirname "$config")" = "$(dirname "$home")" ] || fail "$case: the settings folder is not the program's own"
done <<'CASES'
- - 0 0 no
- - 3 3 no
HOME .profile-of-a-test 0 1 yes
HOME .profile-of-a-test 3 3 yes
XDG_CONFIG_HOME Tovrane/Kelvor.ini 0 1 yes
XDG_DATA_HOME kelvor/ab6.cfg 0 1 yes
XDG_STATE_HOME history 0 1 yes
XDG_CACHE_HOME fontconfig/cache-7 0 0 no
XDG_DATA_HOME recently-used.xbel 0 0 no
XDG_CONFIG_HOME gtk-3.0/bookmarks 0 0 no
CASES
[ ! -e "$tmp/user" ] || fail "a program wrote into the caller's home"

# Under the windowed tests' launcher the program and its session bus have the
# program's own home.
script windowed <<'PROGRAM'
#!/bin/sh
echo "$HOME" >"$1"
# The bus is the other child of the dbus-run-session that started this one.
bus=$(pgrep -n -P "$PPID" dbus-daemon) || exit 1
tr '\0' '\n' <"/proc/$bus/environ" | sed -n 's/^HOME=//p' >"$1.bus"
PROGRAM
HOME="$tmp/user" "$windowed" "$tmp/windowed" "$tmp/seen" || fail "the windowed launcher failed"
seen=$(cat "$tmp/seen")
case "$seen" in "$tmp"/* | "") fail "the windowed program ran in the caller's home: $seen" ;; esac
[ "$(cat "$tmp/seen.bus")" = "$seen" ] || fail "the bus ran in another home: $(cat "$tmp/seen.bus")"
echo PASS
