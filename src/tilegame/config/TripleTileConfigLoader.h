// Builds the tile game's configuration from the configuration file (assets/config/game.json):
// the level list and orders, the custom configurations, the tile pictures ("Sprites") and the
// tray capacity ("MaxCountSelectedCells"). A bad file or entry is reported and the rest falls
// back to defaults, so the game starts and a level without a layout says why.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/gameconfig/GameConfigReader.h"
#include "tilegame/logic/TripleTileGameConfig.h"

namespace tripletile {

class TripleTileConfigLoader {
public:
    static constexpr const char* DefaultPath = "config/game.json";

    // From the file's text; paths in it are resolved by `reader`. Never null.
    static std::shared_ptr<TripleTileGameConfig> FromText(std::string_view text,
                                                          const std::string& name,
                                                          corvane::GameConfigReader reader = {});
    // The shipped file, through the engine's resources. Never null.
    static std::shared_ptr<TripleTileGameConfig> FromAssets(std::string path = DefaultPath,
                                                            corvane::GameConfigReader reader = {});
};

}  // namespace tripletile
