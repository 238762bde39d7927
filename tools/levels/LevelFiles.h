// The level list and order texts as the tool reads and writes them. Reading goes through the
// game's own level configuration (level list parse, order parse, level selection), so the
// checker sees exactly what a level start sees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/LevelsGameConfig.h"
#include "tilegame/logic/LevelModel.h"

namespace levels_tool {

struct LoadedLevels {
    std::vector<tripletile::LevelModel> levels;
    std::vector<std::int32_t> order;  // level index per order position
    int trayCapacity = 7;
    int spriteCount = 0;  // tile pictures the configuration names; 0 when it names none
};

class LevelFiles {
public:
    // The game's configuration file names the level list and the order; either may be
    // replaced by a file of one's own. Nothing, with the reason in error, when the list or
    // the order cannot be read as the game reads them.
    static std::optional<LoadedLevels> Load(const std::string& configFile,
                                            const std::string& levelsFile,
                                            const std::string& orderFile, std::string& error);

    static std::string WriteLevelList(const std::vector<std::vector<int>>& layouts);
    static std::string WriteOrder(const std::vector<int>& order);
};

}  // namespace levels_tool
