// The desktop's font configuration, read while the toolkit starts.
#pragma once

namespace app {

// Starts reading fontconfig's configuration and its font caches on a thread
// of its own. Reading it is the largest single step of the start-up, and the
// toolkit needs it only when the first window lays out its first text;
// until then the connection to the display and the application object are
// made on the main thread. Where no thread can be started, the toolkit
// reads it itself when it needs it.
void StartReadingFontConfiguration();

// Waits until the configuration is read. Call before the first window: the
// toolkit would otherwise read it a second time alongside.
void AwaitFontConfiguration();

}  // namespace app
