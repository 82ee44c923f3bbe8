// The texts that the toolkit brings along: the edit fields' and the scroll
// bars' context menus, the buttons of message boxes.
#pragma once

namespace app {

// Installs Qt's own German translation, qtbase_de.qm from Qt's translations
// directory (Debian's qt6-translations-l10n). One file, opened by its full
// name and mapped, without a search by locale. Without it the menus stay
// English; the program goes on.
void InstallToolkitTranslation();

}  // namespace app
