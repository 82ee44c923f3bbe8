#!/usr/bin/env bash
# A newcomer's first start (make run) on a machine whose only locales are C,
# C.UTF-8 and POSIX, with no locale set and with LANG=C.UTF-8:
# tools/start-program generates de_DE.UTF-8, says so in one line, prints
# nothing else, and starts the program under it, and one click on
# "berechnen" shows the allowance of the initial bill. A caller's locale
# with the decimal comma is kept.
#   first-click.sh PROGRAM CORE_RESULT
# The machine's own locales stay as they are: the check runs in a mount
# namespace of its own, with no locale archive, the system's C.UTF-8 and a
# copy of /etc/locale.gen that enables nothing, made anew for each caller.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
if [ -z "${RECHNER_FIRST_CLICK_NS:-}" ]; then
  [ "$(id -u)" = 0 ] || { echo "SKIP: needs root for a mount namespace with no locales"; exit 77; }
  # In a chroot whose root is no mount point (tools/test-release makes it
  # one) unshare cannot make the namespace's mounts private.
  if ! refused=$(unshare --mount --propagation private -- true 2>&1); then
    echo "SKIP: no private mount namespace here: $refused"
    exit 77
  fi
  RECHNER_FIRST_CLICK_NS=1 exec unshare --mount --propagation private -- "$0" "$@"
fi
. "$here/private-bus.sh"
. "$here/xsession.sh"
program=$1
# Level 1 and the fields' initial text, under German settings.
expected=$("$2" 1 0,00)

# The check's own commands in the C locale, which needs no files.
export LC_ALL=C
unset LANG LANGUAGE LC_NUMERIC
# The system's C.UTF-8 is a directory of /usr/lib/locale, kept aside for the
# fresh copies below.
cp -a /usr/lib/locale/C.utf8 "$x_tmp/C.utf8"
sed -E 's/^([^#])/# \1/' /etc/locale.gen >"$x_tmp/locale.gen"

# fresh_locales: C, C.UTF-8 and POSIX only, and nothing enabled for locale-gen.
fresh_locales() {
  mountpoint -q /etc/locale.gen && umount /etc/locale.gen
  mountpoint -q /usr/lib/locale && umount /usr/lib/locale
  mount -t tmpfs rechner-locales /usr/lib/locale
  cp -a "$x_tmp/C.utf8" /usr/lib/locale/
  cp "$x_tmp/locale.gen" "$x_tmp/locale.gen.now"
  mount --bind "$x_tmp/locale.gen.now" /etc/locale.gen
  [ -z "$(locale -a | grep -vx 'C\|C\.utf8\|POSIX')" ] || fail "locales left: $(locale -a)"
}

start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
x_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The callers' settings: none at all, and the C.UTF-8 of many containers and
# minimal systems. A shell under C.UTF-8 has read the locale archive before
# locale-gen writes the new one.
for caller in "" LANG=C.UTF-8; do
  fresh_locales
  env -u LC_ALL -u LC_NUMERIC -u LANG -u LANGUAGE $caller "$top/tools/start-program" "$program" \
    >"$x_tmp/start.log" 2>&1 &
  program_pid=$!
  x_pids+=("$program_pid")
  id=$(wait_window "$calculator") || fail "${caller:-no locale}: no window: $(cat "$x_tmp/start.log")"
  echo "${caller:-no locale}: the starter says: $(cat "$x_tmp/start.log")"
  [ "$(wc -l <"$x_tmp/start.log")" = 1 ] || fail "${caller:-no locale}: expected one line, got: $(cat "$x_tmp/start.log")"
  grep -q 'de_DE.UTF-8' "$x_tmp/start.log" || fail "the line does not name the locale"
  locale -a | grep -qx 'de_DE.utf8' || fail "de_DE.UTF-8 was not generated: $(locale -a)"

  # One click on "berechnen", as a user makes it.
  xdotool mousemove --window "$id" 262 416 click 1
  PYTHONPATH=$here RECHNER_EXPECTED_RESULT=$expected /usr/bin/python3 - <<'PY'
import os

from atspi_common import application, expect_result, wait_for, window

frame = wait_for(lambda: window(wait_for(application, "Rechner on the bus"), "Quendris Talvento V4"),
                 "calculator window")
text = expect_result(frame, os.environ["RECHNER_EXPECTED_RESULT"])
print("one click on 'berechnen': the result field reads %r" % text)
PY
  wait_gone "Rechner" 2>/dev/null || true
  xdotool search --onlyvisible --name '^Rechner$' >/dev/null 2>&1 && fail "a message box came up"
  wmctrl -c "$calculator" 2>/dev/null || kill -TERM "$program_pid"
  wait_exit "$program_pid" 10
  [ "$exit_status" = 0 ] || fail "the program ended with '$exit_status'"
  # The program's own output, too, comes after the one line only.
  [ "$(wc -l <"$x_tmp/start.log")" = 1 ] || fail "${caller:-no locale}: after the end: $(cat "$x_tmp/start.log")"
done

# A caller whose locale gives the comma keeps it, and hears nothing.
localedef -i de_AT -f UTF-8 de_AT.UTF-8 >/dev/null 2>&1 || true
locale -a | grep -qx 'de_AT.utf8' || fail "could not generate de_AT.UTF-8 for the check"
kept=$(env -u LC_ALL -u LC_NUMERIC LANG=de_AT.UTF-8 "$top/tools/start-program" /usr/bin/env 2>&1)
grep -qx 'LANG=de_AT.UTF-8' <<<"$kept" && ! grep -q '^LC_ALL=' <<<"$kept" \
  || fail "under de_AT.UTF-8 the program was not started under the caller's locale: $kept"
! grep -q 'make run' <<<"$kept" || fail "under de_AT.UTF-8 the starter says: $(grep 'make run' <<<"$kept")"
echo "ok: first click"
