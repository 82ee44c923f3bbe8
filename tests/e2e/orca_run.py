"""Starts the screen reader Orca as its own launcher does, but with the
preferences directory and the debug log given here, and without looking for
other Orca processes of the same user (the launcher kills or refuses them;
another test run, or the user's own desktop, may have one). The launcher
itself would also do for the preferences (--user-prefs) and the log
(--debug-file), but it writes the log through a buffer, so that the check
could not follow what Orca speaks as it speaks it.
    orca_run.py PREFERENCES_DIR DEBUG_LOG
The steps are the launcher's own. Orca 43 (Debian 12) and Orca 48 (Debian
13) name its settings manager differently; Orca 51 has none and keeps its
settings in GSettings (orca.sh gives it a private, in-memory store), and its
main module is to be imported only once the settings are in place, as its
launcher does."""
import importlib.util
import sys

from orca import debug

preferences, log = sys.argv[1], sys.argv[2]
# What Orca speaks is logged at the info level, one "SPEECH OUTPUT:" line
# per utterance, before it goes to the speech server.
debug.debugLevel = debug.LEVEL_INFO
if hasattr(debug, "eventDebugLevel"):  # Orca 43; 48 logs no events at this level
    debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
# No braille display and no sound player here; speech is what is read.
if importlib.util.find_spec("orca.gsettings_registry") is not None:  # Orca 51
    # In the launcher's order: its modules import one another in a circle.
    from orca import debugging_tools_manager, extension_loader, gsettings_registry  # noqa: F401

    registry = gsettings_registry.get_registry()
    registry.set_runtime_value("braille", "enabled", False)
    registry.set_runtime_value("sound", "enabled", False)
else:
    from orca import orca

    try:
        from orca import settings_manager  # Orca 48

        manager = settings_manager.get_manager()
        prefs_dir = manager.get_prefs_dir
    except (ImportError, AttributeError):
        manager = orca.getSettingsManager()  # Orca 43
        prefs_dir = manager.getPrefsDir
    manager.activate(preferences, {"enableBraille": False, "enableSound": False})
    sys.path.insert(0, prefs_dir())
from orca import orca  # noqa: E402 (after the settings, as the launcher has it)

sys.exit(orca.main())
