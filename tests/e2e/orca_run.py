"""Starts the screen reader Orca as its own launcher does, but with the
preferences directory and the debug log given here, and without looking for
other Orca processes of the same user (the launcher kills or refuses them;
another test run, or the user's own desktop, may have one). The launcher
itself would also do for the preferences (--user-prefs) and the log
(--debug-file), but it writes the log through a buffer, so that the check
could not follow what Orca speaks as it speaks it.
    orca_run.py PREFERENCES_DIR DEBUG_LOG
The steps are the launcher's own. Orca 43 (Debian 12) and Orca 48 (Debian
13) name its settings manager differently; both are taken."""
import sys

from orca import debug, orca

preferences, log = sys.argv[1], sys.argv[2]
# What Orca speaks is logged at the info level, one "SPEECH OUTPUT:" line
# per utterance, before it goes to the speech server.
debug.debugLevel = debug.LEVEL_INFO
if hasattr(debug, "eventDebugLevel"):  # Orca 43; 48 logs no events at this level
    debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
try:
    from orca import settings_manager  # Orca 48

    manager = settings_manager.get_manager()
    prefs_dir = manager.get_prefs_dir
except (ImportError, AttributeError):
    manager = orca.getSettingsManager()  # Orca 43
    prefs_dir = manager.getPrefsDir
# No braille display and no sound player here; speech is what is read.
manager.activate(preferences, {"enableBraille": False, "enableSound": False})
sys.path.insert(0, prefs_dir())
sys.exit(orca.main())
