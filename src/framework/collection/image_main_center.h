// The main menu's centre picture: on its first frame, the current level's picture, or while
// that picture is still locked its frosted teaser with the veil (a lock and a caption) shown.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

namespace corvane {

class image_main_center : public engine::Component {
public:
    // Shown over a locked picture, hidden over an unlocked one.
    void SetVeil(engine::GameObject* veil) { _veil = veil; }
    // The slot's image: kept clear until a picture is in it, so a missing one shows what is
    // behind it instead of a blank square.
    void SetPicture(engine::UIImage* picture);
    void Start() override;

private:
    engine::Ref<engine::GameObject> _veil;
    engine::Ref<engine::UIImage> _picture;
};

}  // namespace corvane
