#!/usr/bin/env bash
# The calculator's message box under a window manager (openbox): centred on
# the screen frame and all, not only its client area.
#   message-box.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
. "$here/xsession.sh"
program=$1

start_x 1280x1024; start_wm
"$program" >"$x_tmp/program.log" 2>&1 &
program_pid=$!
x_pids+=("$program_pid")
calculator=$(wait_window "Quendris Talvento V4")

# Entering the bill field empties it; an empty bill is no number, so the
# calculate picture brings up the message.
xdotool mousemove --window "$calculator" 150 416 click 1
sleep 0.5
xdotool mousemove --window "$calculator" 262 416 click 1
box=$(wait_window "Rechner")

# frame_of ID: prints "left top width height" of the window's frame, once
# the window manager has framed it.
frame_of() {
  local extents info x y w h l r t b
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
  grep -q '=' <<<"$extents" || return 1
  read -r l r t b <<<"$(sed 's/.*= *//; s/,/ /g' <<<"$extents")"
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $t"
}

# Settled when two looks a moment apart agree.
frame=""
for i in $(seq 20); do
  now=$(frame_of "$box" || true)
  [ -n "$now" ] && [ "$now" = "$frame" ] && break
  frame=$now
  sleep 0.25
done
[ -n "$frame" ] || fail "the message box got no frame"
read -r fx fy fw fh title <<<"$frame"
[ "$title" -gt 0 ] || fail "the window manager gave the box no title bar: $frame"
# Twice the frame's centre against the screen's size: exact up to one
# pixel of rounding either way.
dx=$((2 * fx + fw - 1280)); dy=$((2 * fy + fh - 1024))
echo "frame ${fw}x${fh} at ($fx, $fy), title bar $title px; off centre by ($((dx / 2)), $((dy / 2))) px"
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "the box's frame is not centred on the screen"

xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null || xdotool key Return
wait_gone "Rechner"
wmctrl -c "Quendris Talvento V4"
wait_exit "$program_pid" 10; status=$exit_status
[ "$status" = 0 ] || fail "closing the calculator ended the program with '$status'"
echo "ok: message box"
