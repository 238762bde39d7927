#include "app/scenes/SceneList.h"

#include "app/scenes/LoaderScene.h"
#include "app/scenes/PlaceholderView.h"
#include "app/scenes/StartScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace app {
namespace {

// Until the menus land: a few coloured panels so a run shows something.
void BuildPlaceholderMenu(engine::Scene&) {
    auto* root = engine::GameObject::Create("Placeholder");
    auto* view = root->AddComponent<PlaceholderView>();
    view->panels = {
        {0.08f, 0.06f, 0.84f, 0.10f, {0xf4, 0xd3, 0x5e, 0xff}},
        {0.08f, 0.22f, 0.84f, 0.46f, {0xfa, 0xf3, 0xe3, 0xff}},
        {0.14f, 0.28f, 0.20f, 0.12f, {0xe0, 0x7a, 0x5f, 0xff}},
        {0.40f, 0.28f, 0.20f, 0.12f, {0x81, 0xb2, 0x9a, 0xff}},
        {0.66f, 0.28f, 0.20f, 0.12f, {0x3d, 0x40, 0x5b, 0xff}},
        {0.08f, 0.76f, 0.84f, 0.12f, {0x1d, 0x4e, 0x66, 0xff}},
    };
}

}  // namespace

void RegisterScenes() {
    engine::SceneManager::SetBuildList(
        {SceneNames::Start, SceneNames::Loader, SceneNames::Menu, SceneNames::Game});
    engine::SceneManager::RegisterScene(SceneNames::Start, StartScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::Loader, LoaderScene::Build);
    // Until the menus land the menu scene is a plain card, so start-up has a place to go.
    if (!engine::SceneManager::IsRegistered(SceneNames::Menu)) {
        engine::SceneManager::RegisterScene(SceneNames::Menu, BuildPlaceholderMenu);
    }
}

}  // namespace app
