#!/bin/sh
# The Debian package that scripts/package.sh makes passes Debian's own
# checker: lintian reports no error for it (warnings are shown, not failed).
set -eu
build_dir="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Without the checker nothing is checked: that is a failure, not a pass.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"

cpack --config "$build_dir/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
set -- "$tmp"/kelvor_*.deb
[ -f "$1" ] || fail "no package was made"
status=0
lintian --fail-on error --no-tag-display-limit "$1" >"$tmp/lintian.log" 2>&1 || status=$?
cat "$tmp/lintian.log"
! grep -q '^E: ' "$tmp/lintian.log" || fail "lintian reports errors"
[ "$status" = 0 ] || fail "lintian ended with status $status"
for page in kelvor tesselt ams-build; do
  dpkg-deb -c "$1" | grep -q "usr/share/man/man1/$page.1.gz$" || fail "no manual page for $page"
done
echo "the package passes lintian without errors"
