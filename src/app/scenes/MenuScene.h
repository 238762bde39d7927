// The menu scene (build index 2): the backdrop, the top bar with lives and coins, and the scene's
// menu manager, which starts with the main menu (app/scenes/menu/MainMenuLayout).
#pragma once

#include "engine/scene/Scene.h"

namespace app {

class MenuScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace app
