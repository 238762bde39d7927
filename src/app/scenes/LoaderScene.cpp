#include "app/scenes/LoaderScene.h"

#include <cmath>

#include "app/design/Ui.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "framework/app/scenes/SceneLoader.h"

namespace app {
namespace {

// The loader's cover: a full-screen panel in the fade colour at the cover's alpha, above every
// other canvas; while it shows it also takes the taps meant for the scenes below.
class LoaderCover : public engine::Component {
public:
    engine::Ref<engine::UIImage> cover;
    void LateUpdate() override {
        auto* loader = GetComponent<corvane::SceneLoader>();
        auto* image = cover.Get();
        if (!loader || !image) return;
        float alpha = loader->CoverAlpha();
        if (image->GetColor().a != alpha)
            image->SetColor(corvane::SceneLoader::FadeColor.WithAlpha(alpha));
    }
};

}  // namespace

void LoaderScene::Build(engine::Scene&) {
    auto* object = engine::GameObject::Create("SceneLoader");
    object->AddComponent<corvane::SceneLoader>();
    auto* canvas = ui::MakeCanvas("LoaderCanvas", 1000);
    canvas->gameObject()->SetParent(object);
    auto* image = ui::Paint(ui::Stretch("Cover", canvas->Rect()),
                            corvane::SceneLoader::FadeColor.WithAlpha(0));
    object->AddComponent<LoaderCover>()->cover = image;
}

}  // namespace app
