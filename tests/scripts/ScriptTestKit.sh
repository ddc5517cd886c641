# What the script tests share (sourced, after `set -eu`): a temporary folder
# $tmp, removed at the end; fail, which ends the test with its message; and
# script, which makes the executable $tmp/<name> of the text it reads.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
script() {
  cat >"$tmp/$1"
  chmod +x "$tmp/$1"
}
