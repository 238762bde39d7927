// The coin shop entry of the main menu: the plus badge on the coin pill.
#include "app/scenes/menu/MenuEntries.h"

namespace app::menu {

// Empty until its owner adds the entry button here (MakeEntryButton and friends).
void PlaceCoinShopEntry(engine::RectTransform* /*slot*/) {}

}  // namespace app::menu
