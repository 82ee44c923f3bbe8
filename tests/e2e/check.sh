#!/usr/bin/env bash
# End-to-end checks of the real program on a real X server.
#   check.sh CASE PROGRAM [CORRUPT_PROGRAM]
set -euo pipefail
here=$(dirname "$0")
. "$here/xsession.sh"
case_name=$1
program=$2

case "$case_name" in
maps)
  start_x; start_wm; start_program
  id=$(wait_window "$calculator")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "$WIDTH" = 350 ] && [ "$HEIGHT" = 605 ] || fail "client area ${WIDTH}x${HEIGHT}, expected 350x605"
  class=$(xprop -id "$id" WM_CLASS)
  grep -q '"Rechner"' <<<"$class" || fail "$class"
  # Read whole before matching: grep -q stopping early would cut xprop off
  # with SIGPIPE, which pipefail counts as a failure.
  icon=$(xprop -id "$id" _NET_WM_ICON)
  grep -q 'Icon (48 x 48)' <<<"$icon" || fail "no 48 x 48 window icon: ${icon:0:200}"
  wmctrl -c "$calculator"
  wait_exit "$program_pid" 10; status=$exit_status
  [ "$status" = 0 ] || fail "closing the window ended the program with '$status'"
  ;;
signals)
  start_x
  for signal in TERM HUP; do
    start_program
    wait_window "$calculator" >/dev/null
    kill -s "$signal" "$program_pid"
    wait_exit "$program_pid" 10; status=$exit_status
    [ "$status" = 0 ] || fail "SIG$signal ended the program with '$status'"
  done
  ;;
corrupt-picture)
  program=$3
  start_x; start_program
  id=$(wait_window "Anwendungsfehler")
  xdotool windowactivate --sync "$id" key --clearmodifiers Return 2>/dev/null || xdotool key Return
  wait_exit "$program_pid" 10; status=$exit_status
  [ "$status" = 1 ] || fail "a start-up failure ended the program with '$status'"
  ;;
no-display)
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$x_tmp/out" 2>"$x_tmp/err" || status=$?
  [ "$status" != 0 ] || fail "started without a display"
  [ "$(wc -l <"$x_tmp/err")" = 1 ] || fail "expected one line, got: $(cat "$x_tmp/err")"
  grep -q DISPLAY "$x_tmp/err" || fail "the line does not say what is missing: $(cat "$x_tmp/err")"
  ;;
information-window)
  start_x; start_wm; start_program
  id=$(wait_window "$calculator")
  xdotool mousemove --window "$id" 189 303 click 1
  info=$(wait_window "$information")
  eval "$(xdotool getwindowgeometry --shell "$info")"
  [ "$WIDTH" = 401 ] && [ "$HEIGHT" = 520 ] || fail "information window ${WIDTH}x${HEIGHT}"
  # Minimising the calculator takes the information window along ...
  xdotool windowminimize --sync "$id"
  wait_gone "$information"
  # ... and restoring it brings it back.
  wmctrl -i -a "$id"
  wait_window "$information" >/dev/null
  # The information window's own close hides it; the program goes on.
  wmctrl -c "$information"
  wait_gone "$information"
  kill -0 "$program_pid" || fail "closing the information window ended the program"
  # Shown again, then the calculator closed while it shows: the end. The
  # pause keeps the click from being the second half of a double click.
  sleep 0.5
  xdotool mousemove --window "$id" 189 303 click 1
  wait_window "$information" >/dev/null
  wmctrl -c "$calculator"
  wait_exit "$program_pid" 10; status=$exit_status
  [ "$status" = 0 ] || fail "closing the calculator ended the program with '$status'"
  ;;
entry-from-another-window)
  # A click into the result field of the calculator while the information
  # window is active is an entry: it empties the bill, so "berechnen" brings
  # up the message. Without a window manager Qt activates the calculator only
  # after the press has moved the focus; openbox, too, lets Qt see the press
  # first.
  for wm in none openbox; do
    start_x
    [ "$wm" = none ] || start_wm
    start_program
    id=$(wait_window "$calculator")
    xdotool mousemove --window "$id" 150 416 click 1
    xdotool type --delay 50 500
    sleep 0.5
    xdotool mousemove --window "$id" 189 303 click 1
    info=$(wait_window "$information")
    for i in $(seq 100); do
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$info" ] && break
      sleep 0.05
    done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$info" ] || fail "$wm: the information window did not take the focus"
    # The clicks below must land on the calculator.
    left=$(xdotool getwindowgeometry --shell "$info" | sed -n 's/^X=//p')
    calculator_left=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^X=//p')
    [ "$left" -ge $((calculator_left + 358)) ] || fail "$wm: the information window at $left covers the calculator"
    xdotool mousemove --window "$id" 240 533 click 1
    sleep 0.5
    xdotool mousemove --window "$id" 262 416 click 1
    box=$(wait_window "Rechner") || fail "$wm: the bill kept its text: the click into the result field was no entry"
    xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null || xdotool key Return
    wait_gone "Rechner"
    kill -TERM "$program_pid"
    wait_exit "$program_pid" 10
    echo "$wm: the click into the result field emptied the bill"
  done
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "ok: $case_name"
