#!/bin/bash
# The committed pictures and icons are what the generator draws today: runs
# make_pictures into a scratch folder and compares every file it writes, by
# its path below the folder, byte for byte with the one in resources/.
# Usage: generated_pictures.sh MAKE_PICTURES RESOURCES_DIR
set -euo pipefail
generator=$1
resources=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

QT_QPA_PLATFORM=offscreen "$generator" "$scratch"

status=0
count=0
while IFS= read -r -d '' written; do
  name=${written#"$scratch"/}
  count=$((count + 1))
  if [ ! -f "$resources/$name" ]; then
    echo "the generator writes $name, which is not committed in resources/" >&2
    status=1
  elif ! cmp -s "$written" "$resources/$name"; then
    echo "resources/$name differs from what the generator draws now (make pictures rewrites it)" >&2
    status=1
  fi
done < <(find "$scratch" -type f -print0 | sort -z)

if [ "$count" -eq 0 ]; then
  echo "the generator wrote no file" >&2
  exit 1
fi
[ "$status" -eq 0 ] && echo "$count generated files are identical to resources/"
exit "$status"
