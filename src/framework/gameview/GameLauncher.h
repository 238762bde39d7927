// Starts a level from anywhere: loads the game scene (build index 3) with {"gameParams"}.
#pragma once

#include <string>

#include "framework/gameview/GameParams.h"

namespace corvane {

class GameLauncher {
public:
    static constexpr int GameSceneIndex = 3;
    static constexpr const char* GameParamsKey = "gameParams";

    static void PlayLevel(const GameParams& gameParams);
    static void PlayLevel(std::int32_t levelNumber, OrderAssetType orderType,
                          DataTablePtr customData);
    static void PlayLevel(std::int32_t levelNumber, std::string levelTitle,
                          OrderAssetType orderType, DataTablePtr customData);
    // Reload the game scene with the running level's record.
    static void Restart();
    static void ReplayCurrentLevel() { Restart(); }
    // The table PlayLevel hands to the scene loader.
    static DataTablePtr MakeSceneData(const GameParams& gameParams);
};

}  // namespace corvane
