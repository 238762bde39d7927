// A placeholder button of the collection's scenes: a world number, its image manager and
// menu, and a click that does nothing yet.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/collection/ImageManager.h"

namespace corvane {

class WorldButton : public engine::Component {
public:
    void OnWorldButtonClick() {}

    std::int32_t worldNumber = 0;
    engine::Ref<ImageManager> imageManager;
    engine::Ref<engine::GameObject> menu_image;
};

}  // namespace corvane
