# Sourced first by the checks that talk over D-Bus (the accessibility bus is
# found through the session bus): runs the calling script once more, inside a
# D-Bus session of its own that ends with it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${RECHNER_PRIVATE_BUS:-}" != 1 ]; then
  RECHNER_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
