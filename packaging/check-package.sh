#!/usr/bin/env bash
# Builds the Debian package(s) and checks them: each package's files against
# packaging/files/<package>.txt, the staged install (cmake --install with
# DESTDIR) against all those lists, the desktop entries and metainfo with
# their validators, the Depends (no -dev package), lintian, and the staged
# program's --version, --help and an unknown option.
set -euo pipefail
cd "$(dirname "$0")/.."
bash packaging/build-package.sh

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expected_files() { grep -v '^#' "$1" | grep -v '^$' | sort; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each package: its file list, its dependencies, lintian.
for deb in build-deb/*.deb; do
  package=$(dpkg-deb -f "$deb" Package)
  list=packaging/files/$package.txt
  if [ ! -f "$list" ]; then
    fail "$package: no list of expected files ($list)"
    continue
  fi
  expected_files "$list" >>"$work/all-expected"
  dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sed 's|^\.||' | sort >"$work/$package.actual"
  diff -u <(expected_files "$list") "$work/$package.actual" >"$work/diff" || fail "$package: files differ from $list:
$(cat "$work/diff")"

  depends=$(dpkg-deb -f "$deb" Depends)
  [ -n "$depends" ] || fail "$package: no Depends"
  if grep -Eo '[a-z0-9.+-]+-dev\b' <<<"$depends"; then fail "$package: depends on a -dev package"; fi
  [ "$(dpkg-deb -f "$deb" Section)" != devel ] || fail "$package: section devel"

  lintian --fail-on error,warning "$deb" ||
    fail "$package: lintian"
done
version=$(dpkg-deb -f build-deb/settling-velocity_*.deb Version)

# The staged install holds exactly the packages' files.
stage=$work/stage
DESTDIR=$stage cmake --install build-deb --prefix /usr >/dev/null
(cd "$stage" && find . ! -type d | sed 's|^\.||' | sort) >"$work/staged"
diff -u <(sort "$work/all-expected") "$work/staged" || fail "staged install differs from packaging/files/*.txt"

for entry in "$stage"/usr/share/applications/*.desktop; do
  report=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$report" ] || fail "desktop-file-validate $(basename "$entry"): $report"
done
for metainfo in "$stage"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate $(basename "$metainfo")"
done
# The metainfo, desktop entry and icons together.
appstreamcli validate-tree --no-net --strict "$stage" || fail "appstreamcli validate-tree"

# The staged program answers its options without a display.
program=$stage/usr/bin/settling-velocity
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
out=$(no_display "$program" --version) || fail "--version exit status $?"
[ "$out" = "settling-velocity $version" ] || fail "--version printed '$out'"
out=$(no_display "$program" --help) || fail "--help exit status $?"
grep -q -- '--version' <<<"$out" || fail "--help printed no option list: '$out'"
status=0
err=$(no_display "$program" --no-such-option 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "unknown option: exit status $status, not 2"
grep -q "no-such-option" <<<"$err" || fail "unknown option: message '$err'"

# The staged batch command and Python module work from where they are installed.
out=$(no_display "$stage/usr/bin/settle" --version) || fail "settle --version exit status $?"
grep -q "$version" <<<"$out" || fail "settle --version printed '$out'"
out=$(printf 'diameter_mm\n1\n' | "$stage/usr/bin/settle" velocity) || fail "settle velocity exit status $?"
[ "$(wc -l <<<"$out")" -eq 2 ] || fail "settle velocity printed '$out'"
out=$(PYTHONPATH=$stage/usr/lib/python3/dist-packages /usr/bin/python3 -c \
  'import settling_velocity as sv; print(sv.settling_velocity(1.0) > 0)') || fail "staged Python module"
[ "$out" = True ] || fail "staged Python module printed '$out'"

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "Package checks passed: $(ls build-deb/*.deb)"
