// The level list and order texts as the tool reads and writes them. Reading goes through the
// game's own level configuration (level list parse, order parse, level selection), so the
// checker sees exactly what a level start sees.
// Depends on: framework/config, tilegame/logic/LevelModel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/LevelsGameConfig.h"

namespace levels_tool {

// One record of the list, read with the same cursor and rules as the game's level list.
struct ShippedLevel {
    std::vector<std::int32_t> l;
    std::int32_t m = 0;
};

struct LoadedLevels {
    std::vector<ShippedLevel> levels;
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

namespace corvane {

template <>
struct LevelRecordJson<levels_tool::ShippedLevel> {
    static bool Read(JsonCursor& cursor, levels_tool::ShippedLevel& level);
    static std::string Write(const levels_tool::ShippedLevel& level);
};

}  // namespace corvane
