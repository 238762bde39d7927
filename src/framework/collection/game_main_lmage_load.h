// Puts the current level's picture into the image of `Game_Center_image`'s first child, on its
// first frame and whenever a button runs game_main_image again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace corvane {

class ResourcesService;

class game_main_lmage_load : public engine::Component {
public:
    void SetCenterImage(engine::GameObject* gameCenterImage) {
        Game_Center_image = gameCenterImage;
    }
    void Start() override;
    void game_main_image();

private:
    engine::Ref<engine::GameObject> Game_Center_image;
    engine::Ref<ResourcesService> resourcesService;
};

}  // namespace corvane
