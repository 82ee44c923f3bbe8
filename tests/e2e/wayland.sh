#!/usr/bin/env bash
# The program as a native Wayland client, on weston's headless backend in a
# private D-Bus session:   wayland.sh PROGRAM LOCALE_DIR
# It starts, calculates through the accessibility bus's press action, and
# ends on SIGTERM with exit status 0, having written nothing to stderr.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private-bus.sh"
# For its helpers and clean-up; no X server is started.
. "$here/xsession.sh"
program=$1
locales=$2

unset DISPLAY
export XDG_RUNTIME_DIR="$x_tmp/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
socket=rechner-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 --height=1024 \
  --no-config --log="$x_tmp/weston.log" >/dev/null 2>&1 &
x_pids+=($!)
for i in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$x_tmp/weston.log"; fail "weston did not start"; }
export WAYLAND_DISPLAY=$socket

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
x_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Wayland alone: no X display to fall back on, and Qt ends the program
# rather than start without its Wayland platform.
QT_QPA_PLATFORM=wayland LOCPATH="$locales" LC_ALL=de_DE.UTF-8 \
  "$program" >"$x_tmp/stdout.log" 2>"$x_tmp/stderr.log" &
program_pid=$!
x_pids+=("$program_pid")
/usr/bin/python3 "$here/wayland_check.py" || { cat "$x_tmp/stderr.log" >&2; fail "the AT-SPI check failed"; }
kill -TERM "$program_pid"
wait_exit "$program_pid" 10
[ "$exit_status" = 0 ] || { cat "$x_tmp/stderr.log" >&2; fail "SIGTERM ended the program with '$exit_status'"; }
[ ! -s "$x_tmp/stderr.log" ] || fail "the program wrote to stderr: $(cat "$x_tmp/stderr.log")"
echo "ok: wayland"
