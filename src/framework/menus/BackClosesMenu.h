// Marks a menu that the back key closes (a shop, a list, a settings panel) while it is shown.
// Menus without it stay: the scene's own menu, and panels that wait for the player's choice
// (the end of a level) or close by themselves (reward and message panels).
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class BackClosesMenu : public engine::Component {};

}  // namespace corvane
