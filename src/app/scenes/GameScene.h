// The game scene (build index 3): the top bar (level title, coins), the board centred and
// scaled between the bar and the tray, the 7-slot tray, room for the hint buttons, and the
// win and lose panels; a level that cannot be played shows a short message instead.
#pragma once

#include <memory>

#include "engine/scene/Scene.h"

namespace tripletile {
struct TripleTileGameConfig;
}

namespace app {

class GameScene {
public:
    // The tile game's configuration, loaded once from the shipped file.
    static std::shared_ptr<const tripletile::TripleTileGameConfig> Config();
    // Replaces it (tests, tools); null loads the shipped file again on the next use.
    static void SetConfig(std::shared_ptr<const tripletile::TripleTileGameConfig> config);
    static void Build(engine::Scene& scene);
};

}  // namespace app
