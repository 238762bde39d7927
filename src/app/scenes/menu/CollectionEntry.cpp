// The collection entry of the main menu: bottom right of the main menu.
#include "app/scenes/menu/MenuEntries.h"

namespace app::menu {

// Empty until its owner adds the entry button here (MakeEntryButton and friends).
void PlaceCollectionEntry(engine::RectTransform* /*slot*/) {}

}  // namespace app::menu
