#!/usr/bin/env bash
# The program in a broken or ending environment: a command line, a display
# that is not there or goes away, ending signals at every moment of the
# start, a tight resource limit, a logoff through a session manager.
#   environment.sh CASE PROGRAM GRAB
# (for qt-display-gone, the library that keeps Qt's own message handler in
# place of GRAB).
set -euo pipefail
here=$(dirname "$0")
. "$here/xsession.sh"
# The checks want the program's own output alone. Qt 6.8 warns on stderr
# under a locale that is not UTF-8 (none set at all, as on a minimal
# system), Qt 6.4 does not; under C.UTF-8 neither does.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  if [ -n "${LC_ALL:-}" ]; then export LC_ALL=C.UTF-8; else export LC_CTYPE=C.UTF-8; fi
fi
case_name=$1
program=$2
grab=${3:-}

# wait_caught PID: until the process has its handlers for SIGTERM and
# SIGHUP (bits 15 and 1 of SigCgt). Neither ignored nor merely blocked.
# Only once it runs the program: this shell catches both signals itself,
# and its child has this shell's handlers until it starts the program.
wait_caught() {
  local i mask exe
  exe=$(readlink -f "$program")
  for i in $(seq 400); do
    mask=""
    [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$exe" ] &&
      mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true)
    [ -n "$mask" ] && (( (16#$mask & 16#4001) == 16#4001 )) && return 0
    sleep 0.005
  done
  fail "the program does not catch SIGTERM and SIGHUP (SigCgt ${mask:-gone})"
}

# expect_quiet_end STATUS: the program ended with STATUS and printed nothing.
expect_quiet_end() {
  wait_exit "$program_pid" 10
  [ "$exit_status" = "$1" ] || fail "$2: ended with '$exit_status', expected $1; output: $(cat "$x_tmp/program.log")"
  [ ! -s "$x_tmp/program.log" ] || fail "$2: printed: $(cat "$x_tmp/program.log")"
}

# unreachable STATUS [VAR=VALUE...]: the program run with only the given
# display variables; sets status and leaves its stderr in $x_tmp/err.
unreachable() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$x_tmp" "$@" "$program" \
    >"$x_tmp/out" 2>"$x_tmp/err" </dev/null || status=$?
}

# A display number with no server behind it.
free_display() {
  local n
  for n in 259 258 257 256 255; do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return 0; }
  done
  fail "no free display number"
}

case "$case_name" in
command-line)
  # Toolkit options change nothing: the window, its title, size and
  # picture are those of a start without them.
  start_x; start_wm
  start_program
  id=$(wait_window "$calculator")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  "$grab" "$x_tmp/plain.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
  wmctrl -c "$calculator"; wait_exit "$program_pid" 10
  start_program -qwindowtitle Hallo -qwindowgeometry 200x150+50+50 -style windows -reverse \
    -platform offscreen -qwindowicon /dev/null -session x -name Anders
  id=$(wait_window "$calculator") || fail "no calculator window with toolkit options: $(cat "$x_tmp/program.log")"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "$WIDTH" = 350 ] && [ "$HEIGHT" = 605 ] || fail "client area ${WIDTH}x${HEIGHT}, expected 350x605"
  class=$(xprop -id "$id" WM_CLASS)
  grep -q '"Rechner"' <<<"$class" || fail "$class"
  "$grab" "$x_tmp/options.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
  cmp -s "$x_tmp/plain.png" "$x_tmp/options.png" || fail "the window looks different with toolkit options"
  wmctrl -c "$calculator"
  wait_exit "$program_pid" 10
  [ "$exit_status" = 0 ] || fail "ended with '$exit_status'"
  ;;
unreachable-display)
  for setting in "DISPLAY=$(free_display)" "WAYLAND_DISPLAY=rechner-stale" "QT_QPA_PLATFORM=keine"; do
    unreachable "$setting"
    [ "$status" = 1 ] || fail "$setting: ended with $status, expected 1: $(cat "$x_tmp/err")"
    [ "$(wc -l <"$x_tmp/err")" = 1 ] || fail "$setting: expected one line, got: $(cat "$x_tmp/err")"
    grep -q "Anzeige ist nicht erreichbar" "$x_tmp/err" || fail "$setting: $(cat "$x_tmp/err")"
    grep -q "${setting%%=*}" "$x_tmp/err" || fail "$setting: the line does not name it: $(cat "$x_tmp/err")"
    [ ! -s "$x_tmp/out" ] || fail "$setting: printed on stdout: $(cat "$x_tmp/out")"
  done
  ;;
display-gone)
  start_x
  start_program
  wait_window "$calculator" >/dev/null
  kill "${x_pids[0]}"
  expect_quiet_end 0 "the X server going away"
  ;;
qt-display-gone)
  # Qt alone when the X server goes away: a warning, then exit(1) (Qt 6.4,
  # 6.8) or the end of the event loop with 0 (6.11). Once this fails, Qt
  # ends quietly by itself and the program's check can go.
  start_x
  LD_PRELOAD=$grab start_program
  wait_window "$calculator" >/dev/null
  kill "${x_pids[0]}"
  wait_exit "$program_pid" 10
  [ "$exit_status" = 1 ] || [ "$exit_status" = 0 ] \
    || fail "Qt alone ended the program with '$exit_status': $(cat "$x_tmp/program.log")"
  grep -q "^The X11 connection broke" "$x_tmp/program.log" || fail "Qt alone printed: $(cat "$x_tmp/program.log")"
  ;;
wayland-gone)
  # The same under a Wayland compositor (weston, headless) that goes away.
  export XDG_RUNTIME_DIR="$x_tmp/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --socket=rechner-e2e --idle-time=0 >"$x_tmp/weston.log" 2>&1 &
  weston_pid=$!
  x_pids+=("$weston_pid")
  for i in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/rechner-e2e" ] && break
    sleep 0.05
  done
  [ -S "$XDG_RUNTIME_DIR/rechner-e2e" ] || fail "weston did not start: $(cat "$x_tmp/weston.log")"
  env -u DISPLAY WAYLAND_DISPLAY=rechner-e2e QT_QPA_PLATFORM=wayland "$program" >"$x_tmp/program.log" 2>&1 &
  program_pid=$!
  x_pids+=("$program_pid")
  # No window list to wait on here: wait until the program has connected
  # (the compositor's accepted socket joins its listening one), then give it
  # time to show its window. Lost earlier, the end is the same.
  for i in $(seq 200); do
    [ "$(grep -c "$XDG_RUNTIME_DIR/rechner-e2e" /proc/net/unix)" -ge 2 ] && break
    sleep 0.05
  done
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "the program did not start under weston: $(cat "$x_tmp/program.log")"
  kill "$weston_pid"
  expect_quiet_end 0 "the Wayland compositor going away"
  ;;
signal-at-start)
  # A signal pending from before the program's first instruction, with a
  # display that would fail the start: it must end at once, with 0.
  for signal in TERM HUP; do
    unreachable DISPLAY="$(free_display)" python3 -c '
import os, signal, sys
number = getattr(signal, "SIG" + sys.argv[1])
signal.pthread_sigmask(signal.SIG_BLOCK, {number})
os.kill(os.getpid(), number)
os.execv(sys.argv[2], sys.argv[2:])' "$signal"
    [ "$status" = 0 ] || fail "SIG$signal pending at the start ended the program with $status: $(cat "$x_tmp/err")"
    [ ! -s "$x_tmp/err" ] || fail "SIG$signal pending at the start: printed $(cat "$x_tmp/err")"
  done
  # Then at moments through the start, the first show and the event loop.
  start_x
  for delay in 0 0.002 0.005 0.01 0.02 0.03 0.05 0.08 0.12 0.2 0.3 0.5; do
    for signal in TERM HUP; do
      start_program
      wait_caught "$program_pid"
      sleep "$delay"
      kill -s "$signal" "$program_pid"
      expect_quiet_end 0 "SIG$signal ${delay}s into the start"
    done
  done
  ;;
resource-limit)
  # Too little address space for Qt's threads, or too few processes: the
  # start may fail or stall, but SIGTERM still ends it at once, with 0.
  start_x
  # The process limit does not bind root: root runs that case as nobody, who
  # has no other processes. The tree may lie where nobody cannot enter (a
  # home or mktemp -d folder, mode 0700), so nobody gets a copy of the
  # program in a folder of its own.
  as_nobody=()
  if [ "$(id -u)" = 0 ]; then
    nobody_dir=$(mktemp -d)
    trap 'x_cleanup; rm -rf "$nobody_dir"' EXIT
    chmod 755 "$nobody_dir"
    install -m 755 "$program" "$nobody_dir/"
    nobody_program=$nobody_dir/$(basename "$program")
    as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as_nobody[@]}" test -x "$nobody_program" \
      || fail "nobody (uid 65534) cannot run $nobody_program: a folder on the way is closed to others ($(namei -m "$nobody_program" | tail -n +2 | tr -s ' ' | paste -sd ';'))"
  fi
  for limit in "ulimit -v 90000" "ulimit -v 130000" "ulimit -u 2"; do
    if [ "${limit#ulimit -u}" != "$limit" ] && [ ${#as_nobody[@]} -gt 0 ]; then
      "${as_nobody[@]}" bash -c "$limit && exec \"\$0\"" "$nobody_program" >"$x_tmp/program.log" 2>&1 &
    else
      bash -c "$limit && exec \"\$0\"" "$program" >"$x_tmp/program.log" 2>&1 &
    fi
    program_pid=$!
    x_pids+=("$program_pid")
    # Long enough to be well into the start, or stuck in it.
    sleep 1
    kill -0 "$program_pid" 2>/dev/null || {
      wait_exit "$program_pid" 1
      fail "$limit: the program ended by itself (status '$exit_status') before SIGTERM: $(cat "$x_tmp/program.log")"
    }
    kill -s TERM "$program_pid"
    wait_exit "$program_pid" 10
    [ "$exit_status" = 0 ] || fail "$limit: SIGTERM ended the program with '$exit_status': $(cat "$x_tmp/program.log")"
  done
  ;;
logoff)
  # xsm, an X session manager, starts the program with the session; its
  # shutdown (SIGTERM to xsm: save the session, then end every client) is
  # the logoff.
  start_x
  export HOME="$x_tmp/home" SM_SAVE_DIR="$x_tmp/home"
  mkdir -p "$HOME"
  printf '#!/bin/sh\n"%s" >"%s/program.log" 2>&1\necho $? >"%s/status"\n' "$program" "$x_tmp" "$x_tmp" \
    >"$x_tmp/session-client"
  chmod +x "$x_tmp/session-client"
  echo "$x_tmp/session-client" >"$HOME/.xsmstartup"
  xsm -verbose >"$x_tmp/xsm.log" 2>&1 &
  xsm_pid=$!
  x_pids+=("$xsm_pid")
  # The program registers with the session manager while it connects to
  # the display, before its window shows.
  wait_window "$calculator" >/dev/null
  kill -s TERM "$xsm_pid"
  wait_exit "$xsm_pid" 20
  [ "$exit_status" = 0 ] || fail "xsm ended with '$exit_status': $(cat "$x_tmp/xsm.log")"
  # xsm's log is complete once it has ended.
  grep -q "received REGISTER CLIENT" "$x_tmp/xsm.log" || fail "the program did not join the session: $(cat "$x_tmp/xsm.log")"
  grep -q "sent DIE" "$x_tmp/xsm.log" || fail "xsm did not end the session: $(cat "$x_tmp/xsm.log")"
  for i in $(seq 200); do
    [ -s "$x_tmp/status" ] && break
    sleep 0.05
  done
  [ "$(cat "$x_tmp/status" 2>/dev/null)" = 0 ] || fail "the logoff ended the program with '$(cat "$x_tmp/status" 2>/dev/null)'"
  [ ! -s "$x_tmp/program.log" ] || fail "printed: $(cat "$x_tmp/program.log")"
  saved=$(cat "$HOME"/.XSM-* 2>/dev/null) || fail "xsm saved no session"
  if grep -qF "$program" <<<"$saved"; then fail "the program is in the saved session: $saved"; fi
  ;;
information-icon)
  start_x; start_wm; start_program
  id=$(wait_window "$calculator")
  xdotool mousemove --window "$id" 189 303 click 1
  info=$(wait_window "$information")
  # Read whole before matching (grep -q would cut xprop off: SIGPIPE).
  icon=$(xprop -id "$info" _NET_WM_ICON)
  grep -q 'Icon (48 x 48)' <<<"$icon" || fail "no 48 x 48 icon on the information window: ${icon:0:200}"
  [ "$(tail -n +2 <<<"$icon")" = "$(xprop -id "$id" _NET_WM_ICON | tail -n +2)" ] \
    || fail "the information window's icon is not the calculator's"
  wmctrl -c "$calculator"
  wait_exit "$program_pid" 10
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "ok: $case_name"
