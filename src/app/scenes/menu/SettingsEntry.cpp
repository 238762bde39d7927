// The settings entry of the main menu: top left of the menu's top bar.
#include "app/scenes/menu/MenuEntries.h"

namespace app::menu {

// Empty until its owner adds the entry button here (MakeEntryButton and friends).
void PlaceSettingsEntry(engine::RectTransform* /*slot*/) {}

}  // namespace app::menu
