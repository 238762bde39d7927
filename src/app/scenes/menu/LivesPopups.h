// The lives popups of the menu scene: the heart popup (time to the next life and the trade of
// 1000 coins for 5 lives) and the popup that says the coins are not enough.
#pragma once

#include "engine/scene/GameObject.h"

namespace app::menu {

engine::Prefab HeartPopup();
engine::Prefab GoldPopup();

}  // namespace app::menu
