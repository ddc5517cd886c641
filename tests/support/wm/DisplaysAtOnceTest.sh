#!/bin/sh
# Tests under a window manager that start at the same moment, beside windowed
# test programs on the displays' pool, each get a display of their own within
# their budget: every one marks its display's root window with a mark of its
# own and, once all have marked theirs, finds its own mark there still. A
# test started on a display another test owns is refused or finds the other
# one's mark; one whose display never comes fails naming what it waited for.
# Usage: DisplaysAtOnceTest.sh <sessions> <pool programs> <session launch...>
#   the sessions are run by the launch command given, as the tests under a
#   window manager are run; the pool programs by the windowed tests' launcher.
set -eu
sessions=$1
programs=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/ScriptTestKit.sh"
launcher="$here/../gui/OnOwnDisplay.sh"

# Marks the root window of $DISPLAY with a mark of its own (its process id),
# writes the display's name to $1.ready, waits for $2 and checks that its
# mark is still there; writes the display's name to $1 when it is. A client
# stays connected meanwhile: the server drops its root window's properties
# when its last client goes.
script mark <<'MARK'
#!/bin/sh
result=$1 go=$2
mark=$$
xprop -root -spy _KV_DISPLAY_OWNER >"$result.spy" 2>&1 &
holder=$!
trap 'kill $holder 2>/dev/null' EXIT
until [ -s "$result.spy" ]; do sleep 0.1; done
kill -0 $holder 2>/dev/null || { echo "FAIL: no connection to $DISPLAY: $(cat "$result.spy")"; exit 1; }
xprop -root -f _KV_DISPLAY_OWNER 8s -set _KV_DISPLAY_OWNER "$mark" || { echo "FAIL: $DISPLAY took no mark"; exit 1; }
echo "$DISPLAY" >"$result.ready"
until [ -e "$go" ] || [ ! -d "${go%/*}" ]; do sleep 0.1; done
found=$(xprop -root _KV_DISPLAY_OWNER 2>&1)
[ "$found" = "_KV_DISPLAY_OWNER(STRING) = \"$mark\"" ] ||
  { echo "FAIL: the display $DISPLAY shows \"$found\", not its own mark $mark"; exit 1; }
echo "$DISPLAY" >"$result"
MARK

# A test under a window manager that waits for its display and marks it.
# Usage: session <Session.sh> <mark> <result> <go>
script session <<'SESSION'
#!/bin/sh
session_script=$1 mark=$2 result=$3 go=$4
. "$session_script"
wait_display
waiting "every test started at once to mark its display"
"$mark" "$result" "$go" || exit 1
SESSION

# All start at once; the pool's programs are this shell's children, so that
# they share one pool as the programs of one test run do.
pids=
for n in $(seq "$sessions"); do
  (cd "$tmp" && exec "$@" "$tmp/session" "$here/Session.sh" "$tmp/mark" "$tmp/session.$n" "$tmp/go") \
    >"$tmp/session.$n.out" 2>&1 &
  pids="$pids $!:session.$n"
done
for n in $(seq "$programs"); do
  "$launcher" "$tmp/mark" "$tmp/program.$n" "$tmp/go" >"$tmp/program.$n.out" 2>&1 &
  pids="$pids $!:program.$n"
done

# Once each one has marked its display or ended, all look for their marks;
# at half the sessions' budget (KV_WM_BUDGET) at the latest, so that a
# session that waits for a display which never comes, until its budget ends
# it, fails alone.
started=$(date +%s)
look=$((${KV_WM_BUDGET:-600} / 2))
for entry in $pids; do
  while [ ! -e "$tmp/${entry#*:}.ready" ] && kill -0 "${entry%%:*}" 2>/dev/null &&
    [ $(($(date +%s) - started)) -lt $look ]; do
    sleep 0.1
  done
done
touch "$tmp/go"

failed=0
for entry in $pids; do
  name=${entry#*:}
  if ! wait "${entry%%:*}" || [ ! -s "$tmp/$name" ]; then
    failed=$((failed + 1))
    echo "$name failed:"
    sed 's/^/  /' "$tmp/$name.out"
  fi
done
total=$((sessions + programs))
[ $failed -eq 0 ] || fail "$failed of $total tests started at once had no display of their own"
shared=$(cat "$tmp"/session.? "$tmp"/session.?? "$tmp"/program.? "$tmp"/program.?? 2>/dev/null | sort | uniq -d)
[ -z "$shared" ] || fail "tests started at once shared the displays $shared"
echo "PASS: $sessions sessions and $programs pool programs started at once, each on a display of its own"
