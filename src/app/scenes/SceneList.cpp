/*
 * Tells the scene manager which scenes exist, in which order, and which function builds each one.
 */
#include "app/scenes/SceneList.h"

#include "app/scenes/GameScene.h"
#include "app/scenes/LoaderScene.h"
#include "app/scenes/MenuScene.h"
#include "app/scenes/StartScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace app {

void RegisterScenes() {
    // A scene's place in this list is its build index. LevelRefusedNotice loads the menu as index
    // 2, so reordering the list means changing that constant too.
    engine::SceneManager::SetBuildList(
        {SceneNames::Start, SceneNames::Loader, SceneNames::Menu, SceneNames::Game});
    engine::SceneManager::RegisterScene(SceneNames::Start, StartScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::Loader, LoaderScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::Menu, MenuScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::Game, GameScene::Build);
}

}  // namespace app
