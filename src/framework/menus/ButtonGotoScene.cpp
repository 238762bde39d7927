// See ButtonGotoScene.h.
#include "framework/menus/ButtonGotoScene.h"

#include "engine/ui/Button.h"
#include "framework/app/scenes/SceneLoader.h"

namespace corvane {

// Hooks the button on the same object at start; each click loads whatever index _sceneIndex holds
// at that moment.
void ButtonGotoScene::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonGotoScene::OnClick() {
    SceneLoader::LoadScene(_sceneIndex, nullptr);
}

}  // namespace corvane
