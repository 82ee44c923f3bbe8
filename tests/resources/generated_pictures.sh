#!/bin/bash
# The committed pictures and icons are what the generator draws today: runs
# make_pictures into a scratch folder and compares every file it writes, by
# its path below the folder, byte for byte with the one in resources/.
#
# The JPEGs hold text, drawn in the Liberation Sans and Serif bold faces that
# fontconfig gives. The committed ones were drawn with fonts-liberation 1.07
# (Debian 12), whose faces fontconfig gives the version 70123 (1.07 in 16.16
# fixed point); with those faces the same bytes come out under Debian 13's
# Qt 6.8 and libjpeg too. Liberation 2.1 (Debian 13) draws the glyphs' edges
# a little differently, so the JPEGs' pixels differ there. With other faces
# the JPEGs are compared in everything but their entropy-coded data (every
# marker segment: metadata, tables, frame and scan headers, byte for byte),
# and the check says so; the icons, which hold no text, byte for byte still.
# Usage: generated_pictures.sh MAKE_PICTURES RESOURCES_DIR
set -euo pipefail
generator=$1
resources=$2
drawn_with=70123
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$scratch.new" "$scratch.committed"' EXIT

QT_QPA_PLATFORM=offscreen "$generator" "$scratch"

faces=$(for face in "Liberation Sans:bold" "Liberation Serif:bold"; do
  fc-match -f '%{fontversion}\n' "$face"
done | sort -u | paste -sd ' ')
exact=1
if [ "$faces" != "$drawn_with" ]; then
  exact=""
  echo "the Liberation faces here are version $faces (fontconfig), not $drawn_with as the committed" \
    "pictures': the JPEGs' pixels are not compared, only their other segments"
fi

# segments FILE: the JPEG's marker segments, one hex line each, with the
# entropy-coded data after the start of scan left out.
segments() {
  python3 - "$1" <<'PY'
import struct
import sys

data = open(sys.argv[1], "rb").read()
if data[:2] != b"\xff\xd8":
    sys.exit("not a JPEG")
at = 2
while at < len(data):
    if data[at] != 0xFF:
        sys.exit("no marker at byte %d" % at)
    marker = data[at + 1]
    length = struct.unpack(">H", data[at + 2:at + 4])[0]
    print("%02x %s" % (marker, data[at + 2:at + 2 + length].hex()))
    if marker == 0xDA:  # the scan's data runs to the end-of-image marker
        print("end", data[-2:].hex())
        break
    at += 2 + length
PY
}

status=0
count=0
while IFS= read -r -d '' written; do
  name=${written#"$scratch"/}
  count=$((count + 1))
  if [ ! -f "$resources/$name" ]; then
    echo "the generator writes $name, which is not committed in resources/" >&2
    status=1
  elif [ -z "$exact" ] && [[ "$name" == *.jpg ]]; then
    segments "$written" >"$scratch.new"
    segments "$resources/$name" >"$scratch.committed"
    if ! cmp -s "$scratch.new" "$scratch.committed"; then
      echo "resources/$name differs from what the generator draws now beyond its pixels" \
        "(make pictures rewrites it)" >&2
      status=1
    fi
  elif ! cmp -s "$written" "$resources/$name"; then
    echo "resources/$name differs from what the generator draws now (make pictures rewrites it)" >&2
    status=1
  fi
done < <(find "$scratch" -type f -print0 | sort -z)

if [ "$count" -eq 0 ]; then
  echo "the generator wrote no file" >&2
  exit 1
fi
if [ "$status" -eq 0 ]; then
  if [ -n "$exact" ]; then
    echo "$count generated files are identical to resources/"
  else
    echo "$count generated files match resources/: the JPEGs but for their pixels, the rest byte for byte"
  fi
fi
exit "$status"
