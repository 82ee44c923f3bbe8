#!/usr/bin/env bash
# The program read through the AT-SPI accessibility bus on a real X server,
# in a private D-Bus session:   atspi.sh PROGRAM LOCALE_DIR CORE_RESULT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private-bus.sh"
. "$here/xsession.sh"
program=$1
locales=$2
# The result field after "berechnen" on the initial bill at level 1.
expected=$("$3" 1 0,00)

start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
x_pids+=($!)
# Qt asks the session whether a screen reader wants it; here one always does.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
LOCPATH="$locales" LC_ALL=de_DE.UTF-8 "$program" >"$x_tmp/program.log" 2>&1 &
program_pid=$!
x_pids+=("$program_pid")
wait_window "Quendris Talvento V4" >/dev/null
RECHNER_EXPECTED_RESULT=$expected /usr/bin/python3 "$here/atspi_check.py"
kill -TERM "$program_pid"
wait_exit "$program_pid" 10
[ "$exit_status" = 0 ] || fail "the program ended with '$exit_status'"
echo "ok: atspi"
