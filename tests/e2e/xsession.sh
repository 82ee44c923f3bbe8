# Sourced by the end-to-end checks and by tools/screenshot: a private X
# server (Xvfb) on a free display, optionally with a window manager, torn
# down when the calling script exits.

x_pids=()
x_tmp=$(mktemp -d)

x_cleanup() {
  local pid
  for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${x_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$x_tmp"
}
trap x_cleanup EXIT

# start_x [WIDTHxHEIGHT]: exports DISPLAY for a new Xvfb; a script may
# start one after another.
start_x() {
  local size=${1:-1280x1024} number
  number=$(mktemp "$x_tmp/display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number" 2>"$x_tmp/xvfb.log" &
  x_pids+=($!)
  local i
  for i in $(seq 100); do
    [ -s "$number" ] && break
    sleep 0.05
  done
  [ -s "$number" ] || { echo "Xvfb did not start:"; cat "$x_tmp/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$number")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$x_tmp/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# start_wm: openbox on the current display, waited for until it handles
# requests: it claims the screen (what wmctrl -m sees) before it has read
# its configuration and theme, and runs its --startup command only once it
# is about to enter its event loop. A window mapped in between was never
# managed (openbox 3.6.1, seen in fresh systems on two cores). Sets wm_pid.
start_wm() {
  local ready
  ready=$(mktemp -u "$x_tmp/openbox-ready.XXXXXX")
  openbox --sm-disable --startup "touch $ready" >"$x_tmp/openbox.log" 2>&1 &
  wm_pid=$!
  x_pids+=("$wm_pid")
  local i
  for i in $(seq 400); do
    [ -e "$ready" ] && return 0
    sleep 0.05
  done
  echo "openbox did not start within 20 s:"; cat "$x_tmp/openbox.log"; return 1
}

# show_state PID: what there is to see when a window does not come: the
# state of each thread of PID and of the window manager, the window
# manager's output and the windows.
show_state() {
  local pid task id
  for pid in "$1" "${wm_pid:-}"; do
    [ -n "$pid" ] || continue
    if [ -d "/proc/$pid" ]; then
      echo "$(cat "/proc/$pid/comm" 2>/dev/null) ($pid):"
      for task in /proc/"$pid"/task/*; do
        echo "  thread ${task##*/}: $(sed -n 's/^State:\t//p' "$task/status" 2>/dev/null)," \
          "waiting in $(cat "$task/wchan" 2>/dev/null)"
      done
    else
      echo "process $pid has ended"
    fi
  done
  echo "openbox's output:"; cat "$x_tmp/openbox.log"
  for id in $(xdotool search --name . 2>/dev/null); do
    echo "window $id '$(xdotool getwindowname "$id" 2>/dev/null)':" \
      "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: *//p')," \
      "$(xprop -id "$id" WM_STATE 2>/dev/null | tr '\n' ' ')"
  done
  xwininfo -root -tree | head -n 30
}

# wait_window NAME: prints the id of the visible window titled exactly NAME.
wait_window() {
  local i id
  for i in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "no window named '$1' appeared" >&2
  return 1
}

# wait_gone NAME: waits until no visible window is titled NAME.
wait_gone() {
  local i
  for i in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  echo "window '$1' is still there" >&2
  return 1
}

# wait_exit PID SECONDS: waits for a child of this shell and sets
# exit_status to its exit status, or to "timeout" after killing it.
wait_exit() {
  local pid=$1 limit=$2 i
  exit_status=timeout
  for i in $(seq $((limit * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_status=0
      wait "$pid" || exit_status=$?
      return 0
    fi
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null
}

# The titles of the program's two windows.
calculator="Quendris Talvento V4"
information="Informationen zu den Pflegestufen"

# start_program [ARGUMENT...]: starts $program in the background, its output
# in $x_tmp/program.log; sets program_pid, and the session ends it.
start_program() {
  "$program" "$@" >"$x_tmp/program.log" 2>&1 &
  program_pid=$!
  x_pids+=("$program_pid")
}

# frame_rect ID: "left top right bottom" of a window with its frame, on
# screen, in screen pixels (right and bottom just past the frame).
frame_rect() {
  local info x y w h extents l r t b
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
  IFS=', ' read -r l r t b <<<"${extents#*= }"
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

fail() { echo "FAIL: $*" >&2; exit 1; }
