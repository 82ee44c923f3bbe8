#!/usr/bin/env bash
# The program among the clients of a real desktop: a window manager
# (openbox) on a real X server (Xvfb), and what a task bar reads.
#   desktop.sh CASE PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
case_name=$1
program=$2
if { [ "$case_name" = scaling ] || [ "$case_name" = on-screen ]; } && [ "${RECHNER_PRIVATE_BUS:-}" != 1 ]; then
  RECHNER_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
. "$here/xsession.sh"

# The information picture, at a screen scale (1 unless given); the pause
# keeps two clicks from making a double click.
click_information() {
  sleep 0.5
  xdotool mousemove --window "$1" $(awk -v s="${2:-1}" 'BEGIN { printf "%d %d", 189 * s, 303 * s }') click 1
}

# The property whole, before matching: grep -q stopping early would cut
# xprop off with SIGPIPE, which pipefail counts as a failure.
property() { xprop "$@" 2>&1 || true; }

# wait_property ID NAME PATTERN: waits until the property matches.
wait_property() {
  local i value
  for i in $(seq 100); do
    value=$(property -id "$1" "$2")
    grep -q -- "$3" <<<"$value" && return 0
    sleep 0.05
  done
  fail "$2 of $1 is '$value', expected '$3'"
}

# The top of the window manager's stacking order.
topmost() { property -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }'; }

# wait_topmost ID: waits until the window manager stacks ID on top.
wait_topmost() {
  local i want
  want=$(printf '0x%x' "$1")
  for i in $(seq 100); do
    [ "$(topmost)" = "$want" ] && return 0
    sleep 0.05
  done
  fail "on top is $(topmost), expected $want"
}

# click_information_on_top ID [SCALE]: the calculator ID raised and waited
# for on top, then its information picture clicked, so that the click
# cannot land on the information window lying over it.
click_information_on_top() {
  wmctrl -i -a "$1"
  wait_topmost "$1"
  click_information "$@"
}

client_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y ${WIDTH}x${HEIGHT}"
}

case "$case_name" in
taskbar)
  start_x; start_wm; start_program
  id=$(wait_window "$calculator")
  # Off the task bar each time it shows: the window manager drops the
  # states of a hidden window.
  for hide in picture close; do
    click_information "$id"
    info=$(wait_window "$information")
    wait_property "$info" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR
    case $hide in
    picture) click_information_on_top "$id" ;;
    close) wmctrl -i -c "$info" ;;
    esac
    wait_gone "$information"
  done
  # The calculator's entry stands for both, labelled with the application
  # title where a task bar reads the icon name.
  grep -q SKIP_TASKBAR <<<"$(property -id "$id" _NET_WM_STATE)" && fail "the calculator is off the task bar"
  icon_name=$(property -id "$id" _NET_WM_ICON_NAME)
  grep -q '= "Rechner"$' <<<"$icon_name" || fail "calculator: $icon_name"
  ;;
minimised-entry)
  # The information window has an entry of its own while it is minimised,
  # and only then: nothing else on the screen leads back to it. Minimised
  # with the calculator it comes back with the calculator's entry.
  start_x; start_wm; start_program
  id=$(wait_window "$calculator")
  click_information "$id"
  info=$(wait_window "$information")
  has() { grep -q -- "$1" <<<"$2"; }
  # The frame the window manager holds the window in; a new one each time
  # it takes the window on.
  frame() { xwininfo -children -id "$info" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
  # expect_information STATE ENTRY SIZE OLD_FRAME: waits until the window
  # manager holds the information window in STATE (Normal, Iconic, or
  # withdrawn when hidden) with the states that go with it, with an entry
  # of its own (no _NET_WM_STATE_SKIP_TASKBAR) or none, maximised or not.
  # A window given an entry is taken on anew, in a frame other than
  # OLD_FRAME: a task bar such as tint2 reads the entry of a window it left
  # off only when the window is taken on.
  expect_information() {
    local i wm net
    for i in $(seq 100); do
      wm=$(property -id "$info" WM_STATE)
      net=$(property -id "$info" _NET_WM_STATE)
      if [ "$1" = withdrawn ]; then
        has 'not found' "$wm" && return 0
      elif has "window state: $1" "$wm" \
        && { [ "$1" = Iconic ] && has _HIDDEN "$net" || { [ "$1" = Normal ] && ! has _HIDDEN "$net"; }; } \
        && { [ "$2" = entry ] && ! has SKIP_TASKBAR "$net" && [ "$(frame)" != "$4" ] \
          || { [ "$2" = none ] && has SKIP_TASKBAR "$net"; }; } \
        && { [ "$3" = maximised ] && has MAXIMIZED_VERT "$net" || { [ "$3" = normal ] && ! has MAXIMIZED "$net"; }; }; then
        return 0
      fi
      sleep 0.05
    done
    fail "information window: $wm, $net, frame $(frame) (was $4); expected $*"
  }
  expect_information Normal none normal -
  # What the user does, then what the window manager holds. "restore" asks
  # for the window as a click on its entry does (_NET_ACTIVE_WINDOW).
  while read -r action state entry size <&3; do
    old_frame=$(frame)
    case $action in
    minimise) xdotool windowminimize "$info" ;;
    restore) wmctrl -i -a "$info" ;;
    picture) click_information_on_top "$id" ;;
    maximise) wmctrl -i -r "$info" -b add,maximized_vert,maximized_horz ;;
    minimise-calculator) xdotool windowminimize "$id" ;;
    restore-calculator) wmctrl -i -a "$id" ;;
    esac
    expect_information "$state" "$entry" "$size" "$old_frame"
  done 3<<'STEPS'
minimise            Iconic    entry normal
restore             Normal    none  normal
minimise            Iconic    entry normal
picture             withdrawn -     -
picture             Iconic    entry normal
restore             Normal    none  normal
minimise-calculator Iconic    none  normal
restore-calculator  Normal    none  normal
minimise            Iconic    entry normal
picture             withdrawn -     -
picture             Iconic    entry normal
restore             Normal    none  normal
minimise            Iconic    entry normal
minimise-calculator Iconic    none  normal
restore-calculator  Iconic    entry normal
restore             Normal    none  normal
maximise            Normal    none  maximised
minimise            Iconic    entry maximised
restore             Normal    none  maximised
STEPS
  ;;
stacking)
  start_x; start_wm; start_program
  id=$(wait_window "$calculator")
  click_information "$id"
  info=$(wait_window "$information")
  wait_topmost "$info"
  # Either window comes in front when activated.
  wmctrl -i -a "$id"
  wait_topmost "$id"
  wmctrl -i -a "$info"
  wait_topmost "$info"
  # Minimising the information window minimises it alone.
  xdotool windowminimize "$info"
  wait_property "$info" WM_STATE 'window state: Iconic'
  sleep 0.3
  wait_property "$id" WM_STATE 'window state: Normal'
  transient=$(property -id "$info" WM_TRANSIENT_FOR)
  grep -q 'not found' <<<"$transient" || fail "transient: $transient"
  ;;
normal-size)
  start_x; start_wm; start_program
  id=$(wait_window "$calculator")
  click_information "$id"
  info=$(wait_window "$information")
  normal=$(client_geometry "$info")
  [ "${normal##* }" = 401x520 ] || fail "information window first shown at $normal"
  wmctrl -i -r "$info" -b add,maximized_vert,maximized_horz
  wait_property "$info" _NET_WM_STATE _NET_WM_STATE_MAXIMIZED_VERT
  wmctrl -i -c "$info"
  wait_gone "$information"
  click_information "$id"
  info=$(wait_window "$information")
  wait_property "$info" _NET_WM_STATE _NET_WM_STATE_MAXIMIZED_VERT
  wmctrl -i -r "$info" -b remove,maximized_vert,maximized_horz
  for i in $(seq 100); do
    [ "$(client_geometry "$info")" = "$normal" ] && break
    sleep 0.05
  done
  [ "$(client_geometry "$info")" = "$normal" ] || fail "restored to $(client_geometry "$info"), expected $normal"
  ;;
scaling)
  start_x 2400x1800; start_wm
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
  x_pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  for scale in 1.25 1.5 1.75; do
    QT_SCALE_FACTOR=$scale start_program
    id=$(wait_window "$calculator")
    click_information "$id" "$scale"
    info=$(wait_window "$information")
    sleep 0.5
    bars=$(/usr/bin/python3 "$here/scrollbars.py" "$calculator" "$information")
    echo "scale $scale: $(client_geometry "$id"), $(client_geometry "$info")"
    grep -qv $'\t0$' <<<"$bars" && fail "scroll bars at $scale: $bars"
    if [ "$scale" = 1.5 ]; then
      # The count is real: smaller than its texts, the window scrolls.
      xdotool windowsize --sync "$info" 300 300
      sleep 0.5
      bars=$(/usr/bin/python3 "$here/scrollbars.py" "$information")
      grep -q $'\t[12]$' <<<"$bars" || fail "no scroll bars in a small window: $bars"
    fi
    kill -TERM "$program_pid"
    wait_exit "$program_pid" 10
  done
  ;;
on-screen)
  # expect_on_screen ID WIDTH HEIGHT [LEFT TOP]: the frame of ID lies wholly
  # on the screen, or on the monitor of that size at LEFT,TOP (openbox
  # reserves no part of either here).
  expect_on_screen() {
    local l t r b x=${4:-0} y=${5:-0}
    read -r l t r b < <(frame_rect "$1")
    [ "$l" -ge "$x" ] && [ "$t" -ge "$y" ] && [ "$r" -le $((x + $2)) ] && [ "$b" -le $((y + $3)) ] \
      || fail "frame $l,$t to $r,$b off the ${2}x$3 monitor at $x,$y"
  }
  # On a large screen at a scale of 1 the frames stand where they were
  # designed, at their designed client sizes.
  start_x 1280x1024; start_wm
  start_program
  id=$(wait_window "$calculator")
  click_information "$id"
  info=$(wait_window "$information")
  sleep 0.5
  for window in "$id 170 166 350x605" "$info 738 172 401x520"; do
    read -r w x y size <<<"$window"
    read -r l t r b < <(frame_rect "$w")
    client=$(client_geometry "$w")
    [ "$l $t" = "$x $y" ] && [ "${client##* }" = "$size" ] || fail "at scale 1: frame at $l,$t, client $client"
  done
  kill -TERM "$program_pid"
  wait_exit "$program_pid" 10

  # At 2 and at 1.5 on 1280x800 (640x400 and 853x533 layout pixels) neither
  # window fits in height: each opens on the screen, as tall as it less a
  # few pixels, and scrolls, wider by its vertical scroll bar, so that no
  # horizontal one shows. The calculator keeps its designed left edge.
  start_x 1280x800; start_wm
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
  x_pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  for scale in 2 1.5; do
    QT_SCALE_FACTOR=$scale start_program
    id=$(wait_window "$calculator")
    click_information "$id" $scale
    info=$(wait_window "$information")
    sleep 0.5
    for w in "$id" "$info"; do
      expect_on_screen "$w" 1280 800
      read -r l t r b < <(frame_rect "$w")
      [ $((b - t)) -ge 780 ] || fail "frame $l,$t to $r,$b: not as tall as the screen"
    done
    read -r l t r b < <(frame_rect "$id")
    [ "$l" = "$(awk -v s="$scale" 'BEGIN { print 170 * s }')" ] || fail "at $scale the calculator's frame moved sideways to $l"
    echo "at $scale on 1280x800: calculator $(frame_rect "$id"), information $(frame_rect "$info")"
    bars=$(/usr/bin/python3 "$here/scrollbars.py" "$calculator" "$information")
    grep -q $'\t0$' <<<"$bars" && fail "no scroll bars although smaller than the content: $bars"
    bars=$(/usr/bin/python3 "$here/scrollbars.py" --horizontal "$calculator" "$information")
    grep -qv $'\t0$' <<<"$bars" && fail "horizontal scroll bars at $scale beside room for the content: $bars"
    [ "$scale" = 1.5 ] && break
    kill -TERM "$program_pid"
    wait_exit "$program_pid" 10
  done
  # Shown again after the user left it partly off the screen, the
  # information window comes back on it.
  xdotool windowmove --sync "$info" 1000 500
  sleep 0.3
  read -r l t r b < <(frame_rect "$info")
  [ "$r" -gt 1280 ] || fail "moved by the user, the frame is at $l,$t to $r,$b"
  click_information_on_top "$id" 1.5
  wait_gone "$information"
  click_information "$id" 1.5
  info=$(wait_window "$information")
  sleep 0.5
  expect_on_screen "$info" 1280 800
  echo "shown again: information $(frame_rect "$info")"
  kill -TERM "$program_pid"
  wait_exit "$program_pid" 10

  # Two monitors side by side (two RandR monitors on one Xvfb screen), the
  # second at 1920,0 too small for either window, at 1.5: the information
  # window opens wholly on the monitor the calculator is on, the first time
  # and each time after it showed on the other one.
  start_x 2944x1080
  xrandr --setmonitor left 1920/508x1080/286+0+0 screen >/dev/null
  xrandr --setmonitor right 1024/270x600/158+1920+0 none >/dev/null
  start_wm
  QT_SCALE_FACTOR=1.5 start_program
  id=$(wait_window "$calculator")
  for monitor in "1920 0 1024 600" "0 0 1920 1080" "1920 0 1024 600"; do
    read -r x y w h <<<"$monitor"
    xdotool windowmove --sync "$id" $((x + 30)) $((y + 15))
    click_information_on_top "$id" 1.5
    info=$(wait_window "$information")
    sleep 0.5
    expect_on_screen "$info" "$w" "$h" "$x" "$y"
    echo "calculator on the monitor at $x,$y: information $(frame_rect "$info")"
    click_information_on_top "$id" 1.5
    wait_gone "$information"
  done
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "ok: $case_name"
