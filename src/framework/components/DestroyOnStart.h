// Removes its object on its first frame (objects that only help while a scene is edited).
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class DestroyOnStart : public engine::Component {
public:
    void Start() override;
};

}  // namespace corvane
