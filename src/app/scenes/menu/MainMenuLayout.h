// The layout of the menu scene: the top bar (settings slot, lives, coins with the shop slot)
// and the main menu (title, the level card with its picture slot, continue and play, and the
// bottom row with the wheel and collection slots). Blocks keep a fixed design and are scaled
// into the room the screen leaves, so nothing is clipped from short phones to tablets, and all
// of it stays inside the safe area.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
}

namespace app::menu {

inline constexpr float TopBarHeight = 120.0f;
inline constexpr float TopBarTop = 24.0f;
inline constexpr float BottomRowHeight = 250.0f;
inline constexpr engine::Vector2 ContentSize{1000.0f, 1560.0f};

// The bar over every menu of the scene; the lives manager lives on its lives pill.
void BuildTopBar(engine::RectTransform* safeArea);
// The main menu's template.
void BuildMainMenu(engine::GameObject& o);

}  // namespace app::menu
