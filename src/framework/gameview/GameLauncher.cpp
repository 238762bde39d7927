// See GameLauncher.h.
#include "framework/gameview/GameLauncher.h"

#include "engine/scene/GameObject.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/gameview/GameView.h"

namespace corvane {

// Starts the game scene for one level: the longer PlayLevel overloads gather their arguments into
// GameParams and end in the one-argument form, which has MakeSceneData store them under
// GameParamsKey and hands the table to the scene loader.
DataTablePtr GameLauncher::MakeSceneData(const GameParams& gameParams) {
    auto data = std::make_shared<engine::DataTable>();
    data->Set(GameParamsKey, gameParams);
    return data;
}

void GameLauncher::PlayLevel(const GameParams& gameParams) {
    SceneLoader::LoadScene(GameSceneIndex, MakeSceneData(gameParams));
}

void GameLauncher::PlayLevel(std::int32_t levelNumber, OrderAssetType orderType,
                             DataTablePtr customData) {
    PlayLevel(GameParams(levelNumber, orderType, std::move(customData)));
}

void GameLauncher::PlayLevel(std::int32_t levelNumber, std::string levelTitle,
                             OrderAssetType orderType, DataTablePtr customData) {
    PlayLevel(GameParams(levelNumber, std::move(levelTitle), orderType, std::move(customData)));
}

void GameLauncher::Restart() {
    // Reuses the parameters of the running view; when no GameView is found, nothing is loaded.
    if (auto* view = engine::GameObject::FindObjectOfType<GameView>())
        PlayLevel(view->GetGameParams());
}

}  // namespace corvane
