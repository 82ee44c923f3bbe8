#!/usr/bin/env bash
# Two builds of the Debian packages from one commit must be the same bit for
# bit: two clones in folders at different depths, built one after the other
# (some seconds apart at least), nothing set by hand. Run by .ci/run, not by
# `make test`: it builds the program twice.
#   tests/install/reproducible.sh [COMMIT]
# Prints each package's SHA-256 sum; when the two differ, diffoscope shows
# where.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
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
  "$dir/rechner/tools/build-package" "$dir/out" >"$dir/build.log" 2>&1 \
    || { tail -n 60 "$dir/build.log"; echo "FAIL: the package build in $dir failed" >&2; exit 1; }
  echo "built in $dir/rechner: $(($(date +%s) - started)) s"
}

build_in "$work/a"
sleep 5
build_in "$work/second/build/b"

status=0
for first in "$work/a/out"/*.deb; do
  name=$(basename "$first")
  second=$work/second/build/b/out/$name
  [ -f "$second" ] || { echo "FAIL: the second build made no $name" >&2; status=1; continue; }
  sha256sum "$first" "$second" | sed "s|$work/||"
  if ! cmp "$first" "$second"; then
    status=1
    if command -v diffoscope >/dev/null; then diffoscope "$first" "$second" || true; fi
  fi
done
[ "$(ls "$work/a/out"/*.deb | wc -l)" = "$(ls "$work/second/build/b/out"/*.deb | wc -l)" ] \
  || { echo "FAIL: the two builds made different packages" >&2; status=1; }
[ "$status" = 0 ] || { echo "FAIL: the two builds of $commit differ" >&2; exit 1; }
echo "ok: the two builds of $commit are identical"
