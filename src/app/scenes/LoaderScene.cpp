#include "app/scenes/LoaderScene.h"

#include <cmath>

#include "app/scenes/PlaceholderView.h"
#include "engine/scene/GameObject.h"
#include "framework/app/scenes/SceneLoader.h"

namespace app {
namespace {

// Draws the loader's cover as a full-screen panel in the fade colour at the cover's alpha.
class LoaderCover : public engine::Component {
public:
    void LateUpdate() override {
        auto* loader = GetComponent<corvane::SceneLoader>();
        auto* view = GetComponent<PlaceholderView>();
        if (!loader || !view) return;
        auto alpha = static_cast<std::uint8_t>(std::lround(loader->CoverAlpha() * 255.0f));
        view->panels = {{0.0f, 0.0f, 1.0f, 1.0f, {0, 0, 0, alpha}}};
    }
};

}  // namespace

void LoaderScene::Build(engine::Scene&) {
    auto* object = engine::GameObject::Create("SceneLoader");
    object->AddComponent<corvane::SceneLoader>();
    object->AddComponent<PlaceholderView>();
    object->AddComponent<LoaderCover>();
}

}  // namespace app
