#!/usr/bin/env bash
# The message box and the fields' context menu in a proportional face on a
# system that has only the fonts the package depends on: fontconfig limited
# to the font folders of those packages, with the distribution's rules.
#   box-font.sh PROGRAM
# Which faces the program has loaded shows in its memory map: the font files
# it maps once the box, or the menu, is up must all be proportional.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$here/xsession.sh"
program=$1

# The font packages among the package's Depends.
fonts=$(sed -n '/^Package: rechner$/,/^$/p' "$top/debian/control" |
  sed -n '/^Depends:/,/^[A-Z]/{s/^Depends://;/^[A-Z]/d;s/,/ /g;p}' | tr ' ' '\n' | grep '^fonts-' || true)
[ -n "$fonts" ] || fail "the package depends on no font package"
font_dirs=$(for package in $fonts; do dpkg -L "$package"; done | grep -E '\.(ttf|otf|pfb)$' | xargs -r dirname | sort -u)
[ -n "$font_dirs" ] || fail "no font files in $fonts"
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  for dir in $font_dirs; do echo "  <dir>$dir</dir>"; done
  echo "  <cachedir>$x_tmp/fontconfig</cachedir>"
  echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '</fontconfig>'
} >"$x_tmp/fonts.conf"
export FONTCONFIG_FILE=$x_tmp/fonts.conf
echo "fonts of $(echo $fonts): sans-serif is $(fc-match -f '%{family[0]}' sans-serif)"

# mapped_fonts: the font files the program has mapped, one a line.
mapped_fonts() {
  awk '{ print $6 }' "/proc/$program_pid/maps" | grep -E '\.(ttf|otf|pfb)$' | sort -u || true
}

# expect_proportional WHAT: every mapped face is proportional.
expect_proportional() {
  local file spacing family seen=0
  for file in $(mapped_fonts); do
    family=$(fc-query -f '%{family[0]}' "$file" | head -n1)
    spacing=$(fc-query -f '%{spacing}' "$file" | head -n1)
    echo "$1: $family${spacing:+ (spacing $spacing)}"
    [ -z "$spacing" ] || [ "$spacing" -lt 90 ] || fail "$1 uses the monospaced $family ($file)"
    seen=1
  done
  [ "$seen" = 1 ] || fail "$1: the program has mapped no font file"
}

start_x; start_wm
start_program
id=$(wait_window "$calculator")
before=$(mapped_fonts)

# An empty bill is no number: the message box.
xdotool mousemove --window "$id" 150 416 click 1
sleep 0.5
xdotool mousemove --window "$id" 262 416 click 1
box=$(wait_window "Rechner")
sleep 0.5
expect_proportional "the message box"
[ "$(mapped_fonts)" != "$before" ] || echo "(the box's face was loaded with the window's)"
xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null || xdotool key Return
wait_gone "Rechner"

# The bill field's context menu.
xdotool mousemove --window "$id" 150 416 click 3
sleep 1
expect_proportional "the context menu"
xdotool key Escape

wmctrl -c "$calculator"
wait_exit "$program_pid" 10
[ "$exit_status" = 0 ] || fail "the program ended with '$exit_status'"
echo "ok: box font"
