// On its first frame puts the current level's picture into the enlarged-picture popup.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class Image_center_load : public engine::Component {
public:
    void Start() override;
};

}  // namespace corvane
