#!/usr/bin/env bash
# Two builds of the Debian packages from one commit must be the same bit for
# bit: built from clones in folders at different depths, one after the other
# (some seconds apart at least), nothing set by hand. Run by .ci/run, not by
# `make test`.
#   tests/install/reproducible.sh [--against DIR] [COMMIT]
# With --against, the first build is one already made (by tools/build-package,
# as the test package.deb does into BUILD/package-deb) of COMMIT itself,
# without changes: only the second is built here. Both builds leave the tests
# out (nocheck): the bytes shipped do not depend on them, and they run
# elsewhere. Prints each package's SHA-256 sum; when the two differ,
# diffoscope shows where.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
against=""
if [ "${1:-}" = --against ]; then
  against=$(cd "${2:?usage: reproducible.sh [--against DIR] [COMMIT]}" && pwd)
  shift 2
fi
commit=$(git -C "$top" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# build_in DIR: clones the commit into DIR/rechner and builds it into DIR/out.
build_in() {
  local dir=$1 started
  git clone -q --no-checkout "$top" "$dir/rechner"
  git -C "$dir/rechner" checkout -q --detach "$commit"
  started=$(date +%s)
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$dir/rechner/tools/build-package" "$dir/out" -Pnocheck \
    >"$dir/build.log" 2>&1 || { tail -n 60 "$dir/build.log"; echo "FAIL: the package build in $dir failed" >&2; exit 1; }
  echo "built in $dir/rechner: $(($(date +%s) - started)) s"
}

if [ -n "$against" ]; then
  built_from=$(cat "$against/source-commit" 2>/dev/null || echo "nothing known")
  [ "$built_from" = "$commit" ] \
    || { echo "FAIL: $against holds packages of $built_from, not of $commit alone" >&2; exit 1; }
  first_out=$against
  echo "first build: $against (of $commit)"
else
  build_in "$work/a"
  first_out=$work/a/out
  sleep 5
fi
build_in "$work/second/build/b"
second_out=$work/second/build/b/out

status=0
for first in "$first_out"/*.deb; do
  name=$(basename "$first")
  second=$second_out/$name
  [ -f "$second" ] || { echo "FAIL: the second build made no $name" >&2; status=1; continue; }
  sha256sum "$first" "$second" | sed "s|$work/||"
  if ! cmp "$first" "$second"; then
    status=1
    if command -v diffoscope >/dev/null; then diffoscope "$first" "$second" || true; fi
  fi
done
[ "$(ls "$first_out"/*.deb | wc -l)" = "$(ls "$second_out"/*.deb | wc -l)" ] \
  || { echo "FAIL: the two builds made different packages" >&2; status=1; }
[ "$status" = 0 ] || { echo "FAIL: the two builds of $commit differ" >&2; exit 1; }
echo "ok: the two builds of $commit are identical"
