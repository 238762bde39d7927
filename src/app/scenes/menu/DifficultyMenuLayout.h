// The difficulty menu of the main menu: a dimmed screen and a card of difficulty buttons that
// rises from the difficulty entry; a tap beside the card closes it.
#pragma once

#include "engine/scene/GameObject.h"

namespace app::menu {

void BuildDifficultyMenu(engine::GameObject& o);

}  // namespace app::menu
