// The menu scene (build index 2): the game's title, the coin balance, the level to play and
// the big play button, as a menu of the scene's menu manager.
#pragma once

#include "engine/scene/Scene.h"

namespace app {

class MenuScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace app
