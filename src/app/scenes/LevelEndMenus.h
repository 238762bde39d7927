// The game scene's end-of-level panels: the win panel (reward, the advertised claim and the
// plain claim) and the lose panel (continue after an ad, or home).
#pragma once

#include "engine/scene/GameObject.h"
#include "tilegame/menus/WinMenu.h"

namespace app {

struct LevelEndMenus {
    static tripletile::WinMenu::Rewards Rewards();
    static void BuildWinMenu(engine::GameObject& o);
    static void BuildLoseMenu(engine::GameObject& o);
};

}  // namespace app
