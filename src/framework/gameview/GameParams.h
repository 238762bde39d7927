// What starts a level: its number (from 1), its title, the level order to use and extra data.
#pragma once

#include <cstdint>
#include <string>

#include "framework/app/scenes/DataTable.h"
#include "framework/config/OrderAssetType.h"

namespace corvane {

// Describes one level start as a plain value. The shorter constructors fill in defaults and
// delegate down to the four-argument one, the single place that sets the fields.
struct GameParams {
    std::int32_t LevelNumber = 1;
    std::string LevelTitle;
    OrderAssetType OrderType = OrderAssetType::Levels;
    DataTablePtr CustomData;

    GameParams() : GameParams(1, nullptr) {}
    GameParams(std::int32_t levelNumber, DataTablePtr customData)
        : GameParams(levelNumber, OrderAssetType::Levels, std::move(customData)) {}
    // The title is derived from the number, so level 7 is titled "Level 7". Callers with a title
    // of their own use the next constructor.
    GameParams(std::int32_t levelNumber, OrderAssetType orderType, DataTablePtr customData)
        : GameParams(levelNumber, "Level " + std::to_string(levelNumber), orderType,
                     std::move(customData)) {}
    GameParams(std::int32_t levelNumber, std::string levelTitle, OrderAssetType orderType,
               DataTablePtr customData)
        : LevelNumber(levelNumber),
          LevelTitle(std::move(levelTitle)),
          OrderType(orderType),
          CustomData(std::move(customData)) {}
};

}  // namespace corvane
