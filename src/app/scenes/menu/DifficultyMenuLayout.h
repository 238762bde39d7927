// The difficulty menu of the main menu: a dimmed screen and a card of difficulty buttons that
// rises from the difficulty entry; a tap beside the card closes it.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace app::menu {

void BuildDifficultyMenu(engine::GameObject& o);
// The shown title of a difficulty's title key.
std::string DifficultyTitle(const std::string& key);

}  // namespace app::menu
