"""Starts the screen reader Orca as its own launcher does, but with the
preferences directory and the debug log given here, and without looking for
other Orca processes of the same user (the launcher kills or refuses them;
another test run may have one of its own).
    orca_run.py PREFERENCES_DIR DEBUG_LOG"""
import sys

from orca import debug, orca

preferences, log = sys.argv[1], sys.argv[2]
# What Orca speaks is logged at the info level, one "SPEECH OUTPUT:" line
# per utterance, before it goes to the speech server.
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
manager = orca.getSettingsManager()
# No braille display and no sound player here; speech is what is read.
manager.activate(preferences, {"enableBraille": False, "enableSound": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
