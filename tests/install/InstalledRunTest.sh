#!/bin/sh
# The installed programs run as a new user's would, with no variable pointing
# them anywhere: `cmake --install` into a temporary prefix, a fresh home, a
# display of its own and a private session bus whose service folder is the
# installed one. The main program starts from its desktop entry; the reminder
# program is started by the bus, from its installed service file, when a
# client calls it; and the reminder program started by hand leaves nothing
# in the user's folders.
set -eu
cmake="$1"
build_dir="$2"
tmp="$(mktemp -d)"
pids=""
# Ends what the test started: the display, the bus and every program run
# from the temporary prefix (a reminder server left by a failed step too).
cleanup() {
  for process in /proc/[0-9]*; do
    case "$(readlink "$process/exe" 2>/dev/null)" in
      "$tmp"/prefix/bin/*) pids="$pids ${process#/proc/}" ;;
    esac
  done
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# within <seconds> <command...>: retries the command until it succeeds.
within() {
  tries=$(($1 * 10))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

prefix="$tmp/prefix"
"$cmake" --install "$build_dir" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }

unset KELVOR_HOME KELVOR_RESOURCE_DIR XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS \
  DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export HOME="$tmp/home"
mkdir -p "$HOME"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids="$!"
within 20 test -s "$tmp/display" || fail "no display"
export DISPLAY=":$(cat "$tmp/display")"

cat >"$tmp/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$tmp</listen>
  <servicedir>$prefix/share/dbus-1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$tmp/bus.conf" --fork --print-address=4 --print-pid=5 4>"$tmp/address" 5>"$tmp/bus.pid"
pids="$pids $(cat "$tmp/bus.pid")"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/address")"
export DBUS_SESSION_BUS_ADDRESS

bus() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus --method "$@"; }
owned() { bus org.freedesktop.DBus.NameHasOwner "$1" | grep -q true; }
# The process that owns a bus name.
owner_pid() {
  pid="$(bus org.freedesktop.DBus.GetConnectionUnixProcessID "$1" | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')"
}
reminder() {
  gdbus call --session --dest org.tovrane.Tesselt --object-path /org/tovrane/Tesselt \
    --method "org.tovrane.Tesselt.Reminder.$1"
}

# The main program, as the desktop starts it from its menu entry.
gio launch "$prefix/share/applications/kelvor.desktop" 2>"$tmp/launch.log" || fail "the desktop entry does not start"
within 90 owned org.tovrane.Kelvor || fail "the installed kelvor did not start"
owner_pid org.tovrane.Kelvor
[ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/kelvor" ] || fail "kelvor runs from elsewhere"

# A client's first call starts the reminder program from the installed
# service file, as a server.
! owned org.tovrane.Tesselt || fail "the reminder program runs before it is called"
count="$(reminder GetNumberofEvents)" || fail "GetNumberofEvents"
echo "$count" | grep -q "^([0-9]*,)$" || fail "GetNumberofEvents gave $count"
owner_pid org.tovrane.Tesselt
server="$pid"
[ "$(readlink "/proc/$server/exe")" = "$prefix/bin/tesselt" ] || fail "tesselt was started from elsewhere"
# A client that registers and goes away releases the server, which ends.
[ "$(reminder RegisterActive)" = "(true,)" ] || fail "RegisterActive"
within 20 test ! -e "/proc/$server" || fail "the reminder server did not end with its last client"

# Started by hand, the installed reminder program shows its dialog and
# writes no service file of its own into the user's folders.
"$prefix/bin/tesselt" 2>"$tmp/tesselt.log" &
within 60 xdotool search --name "^Event Reminder$" >/dev/null || fail "the reminder dialog did not show"
leftovers="$(find "$HOME" -name '*.service')"
[ -z "$leftovers" ] || fail "files written into the user's folders: $leftovers"
echo "installed kelvor started from its entry, tesselt started by the bus"
