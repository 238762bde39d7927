// The current level's picture on the main menu's level card.
#include "app/scenes/menu/MenuEntries.h"

namespace app::menu {

// Until the picture collection fills it, the card shows its framed placeholder.
void PlaceLevelPicture(engine::RectTransform* /*slot*/, int /*level*/) {}

}  // namespace app::menu
