// A button that loads a scene by build index, without data, through the scene loader.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class ButtonGotoScene : public engine::Component {
public:
    int _sceneIndex = 0;

    void Start() override;
    void OnClick();
};

}  // namespace corvane
