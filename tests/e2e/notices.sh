#!/usr/bin/env bash
# The window tests that follow the notices Qt sends to assistive technology,
# which it sends only with an accessibility bridge: on a real X server, with
# the AT-SPI bus of a private D-Bus session.   notices.sh UI_TESTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private-bus.sh"
. "$here/xsession.sh"
start_x
start_wm
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
x_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb RECHNER_NOTICES_REQUIRED=1
"$1" --gtest_filter='AccessibilityNotices.*'
