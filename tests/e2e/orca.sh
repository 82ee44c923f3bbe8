#!/usr/bin/env bash
# What the screen reader Orca speaks while the program is used from the
# keyboard and the mouse, read from Orca's debug log: on a real X server
# with a window manager, in a private D-Bus session with its own AT-SPI bus,
# Orca and speech-dispatcher with private settings in a private home, and
# speech going to ALSA's null device.   orca.sh PROGRAM LOCALE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private-bus.sh"
. "$here/xsession.sh"
program=$1
locales=$2
python=/usr/bin/python3

# Orca and speech-dispatcher read and write their settings under the home
# directory; nothing of the user's own is used or touched.
export HOME="$x_tmp/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export GSETTINGS_BACKEND=memory LANG=C.UTF-8 LC_ALL=C.UTF-8
speechd_config="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$speechd_config/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME/orca"
orca_log="$x_tmp/orca.log"

# Speech through speech-dispatcher, into nothing: a module that runs no
# synthesiser, on an audio output that plays nowhere. Orca hangs without a
# speech server that answers.
cat >"$speechd_config/speechd.conf" <<'CONF'
LogLevel 3
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
CONF
cat >"$speechd_config/modules/silent.conf" <<'CONF'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "silent"
AddVoice "de" "MALE1" "silent"
CONF

# within SECONDS COMMAND...: runs COMMAND until it succeeds, for at most
# SECONDS (wall-clock: on a busy machine each try takes its time).
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
gone() { ! kill -0 "$1" 2>/dev/null; }

orca_pid=
speechd_pid=
# Orca first, while the speech server it talks to is still there; whatever
# does not end on TERM within ten seconds is killed. A failing step here
# must not leave the rest running.
stop_readers() {
  set +e
  local pid
  for pid in $orca_pid $speechd_pid; do
    kill -TERM "$pid" 2>/dev/null || continue
    within 10 gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  x_cleanup
}
trap stop_readers EXIT

# Each utterance is a line "TIME - SPEECH OUTPUT: 'TEXT' VOICE"; Orca 48
# leaves the voice out of some.
transcript() {
  echo "Orca spoke:"
  sed -n -e "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*}$/  \1/p" -e t \
    -e "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'$/  \1/p" "$orca_log"
}

spoken_mark=0
# mark: what Orca speaks from now on counts for the next expect_spoken.
mark() { spoken_mark=$(grep -c "SPEECH OUTPUT: " "$orca_log" || true); }
spoken_since_mark() {
  local now
  now=$(grep "SPEECH OUTPUT: " "$orca_log" | tail -n +$((spoken_mark + 1)) || true)
  grep -qE -- "SPEECH OUTPUT: '$1" <<<"$now"
}
# expect_spoken PATTERN WHAT: waits until Orca has spoken, since the mark, an
# utterance that starts with a match of the extended regular expression
# PATTERN.
expect_spoken() {
  within 30 spoken_since_mark "$1" && return 0
  transcript
  fail "Orca did not speak '$1' $2"
}

start_x
start_wm
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
x_pids+=($!)
socket="$XDG_RUNTIME_DIR/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd_config" --log-dir "$x_tmp" \
  --socket-path "$socket" >"$x_tmp/speechd.out" 2>&1 &
speechd_pid=$!
within 20 test -S "$socket" || { cat "$x_tmp/speechd.out" "$x_tmp"/speech-dispatcher.log 2>/dev/null; fail "speech-dispatcher did not start"; }
export SPEECHD_ADDRESS="unix_socket:$socket"

: >"$orca_log"
"$python" "$here/orca_run.py" "$HOME/orca" "$orca_log" >"$x_tmp/orca.out" 2>&1 &
orca_pid=$!
within 90 grep -q "SPEECH OUTPUT: 'Screen reader on" "$orca_log" || { cat "$x_tmp/orca.out"; fail "Orca did not start"; }
if grep -q "Speech Dispatcher service failed to connect" "$orca_log"; then
  cat "$x_tmp/orca.out"; fail "Orca did not reach speech-dispatcher"
fi

# Under LeakSanitizer: Qt's AT-SPI bridge keeps a copy of every key event
# until the screen reader has answered for it, and a copy still waiting when
# the program ends is never freed. Only here is a screen reader answering;
# the suppression is this check's alone, on top of the run's own list.
if [ -n "${LSAN_OPTIONS:-}" ]; then
  suppressions=$(tr ':' '\n' <<<"$LSAN_OPTIONS" | sed -n 's/^suppressions=//p' | tail -n 1)
  { [ -z "$suppressions" ] || cat "$suppressions"; echo "leak:libQt6Gui.so"; } >"$x_tmp/lsan.supp"
  export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$x_tmp/lsan.supp"
fi

# The program: Qt asks the session whether a screen reader wants it.
mark
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LOCPATH="$locales" LC_ALL=de_DE.UTF-8 "$program" >"$x_tmp/program.log" 2>&1 &
program_pid=$!
x_pids+=("$program_pid")
wait_window "Quendris Talvento V4" >/dev/null
expect_spoken "Pflegestufe 1" "for the radio button focused at start"

mark; xdotool key Down
expect_spoken "Pflegestufe 2" "after Down"

mark; xdotool key Tab
expect_spoken "Rechnungsbetrag in Euro" "after Tab into the bill field"

# Typed slowly: each key goes to the screen reader and back before the
# program takes it.
xdotool type --delay 200 500
mark
xdotool mousemove $("$python" "$here/orca_probe.py" center berechnen) click 1
# Orca 43 speaks the notice's field name and the result apart, Orca 48 in
# one utterance.
expect_spoken "(Anspruch in Euro )?240[ .']" "for the new result after 'berechnen'"
"$python" "$here/orca_probe.py" focused "Rechnungsbetrag in Euro" || fail "'berechnen' moved the focus"

# The field's text read whole, as Orca reads a focused field: through its
# attribute runs, which lost the last character ("24 selected").
mark; xdotool key Tab
expect_spoken "Anspruch in Euro" "after Tab into the result field"
expect_spoken "240 selected" "for the result field's text"

mark; xdotool key shift+Tab
expect_spoken "Rechnungsbetrag in Euro" "after Shift+Tab back into the bill field"
xdotool type --delay 200 abc
# Pressed through its action from here on: Orca 43 takes the window under
# the mouse when it gets to a button press, which on a busy machine can be
# after the window the click opened has come up; it then makes that the
# active window quietly and ignores the window's activation.
mark
"$python" "$here/orca_probe.py" press berechnen
expect_spoken "Rechnungsbetrag vom Pflegedienst muss ein Zahlwert sein!" "for the message box"
mark; xdotool key Return
expect_spoken "Quendris Talvento V4" "when the message box closed"
# Orca 43 and 48 end the text with a full stop, Orca 51 does not.
expect_spoken "abc[.']" "for the bill field's text, focused again"

mark
"$python" "$here/orca_probe.py" press "Informationen zu den Pflegestufen"
expect_spoken "Informationen zu den Pflegestufen" "when the information window opened"

transcript
# Qt 6.8.2's AT-SPI bridge does not take Orca 48's "Window:Destroy:"
# subscription, so Orca goes on asking for the objects of the closed message
# box, and the bridge logs each question it cannot answer. It also logs a
# few "text event for invalid interface" as the message box shows: Qt's
# QMessageBox lays out its word-wrapped label through a text document, whose
# changes Qt 6.8.2 reports as text events of the label, and a QLabel's
# accessible interface has no text interface (seen in the stacks of the
# warnings; the label's name is spoken right). Any other warning fails the
# check.
qt_said=$(grep "qt.accessibility" "$x_tmp/program.log" \
  | grep -v -e 'Subscription string not handled: "Window:Destroy:"' \
    -e 'Could not find accessible on path: "/org/a11y/atspi/accessible/[0-9]*"' \
    -e 'Received text event for invalid interface.' || true)
if [ -n "$qt_said" ]; then echo "$qt_said"; fail "the program warned on stderr"; fi
kill -TERM "$program_pid"
wait_exit "$program_pid" 10
[ "$exit_status" = 0 ] || { tail -n 60 "$x_tmp/program.log" >&2; fail "the program ended with '$exit_status'"; }
echo "ok: orca"
