// A world button of the collection's scenes: a world number, its image manager and menu.
// The game has a single world, so its click has nothing to open.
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
