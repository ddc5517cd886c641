# What the tests under a window manager share (sourced, run under xvfb-run):
# a home of their own, removed at the end with the window manager and the
# program ($wm_pid, $app_pid), and fail, which shows the program's output
# ($work/log).
set -u
work=$(mktemp -d)
wm_pid=
app_pid=
trap 'kill $wm_pid $app_pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" NO_AT_BRIDGE=1

fail() { echo "FAIL: $*"; cat "$work/log"; exit 1; }
