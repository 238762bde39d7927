// Keeps its rectangle on the part of the screen outside notches and system bars, so bars and
// buttons stay reachable; backgrounds stay outside it and fill the whole screen.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace app {

class SafeAreaFit : public engine::Component {
public:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // Also called while a scene is built, so views sized at their level start see it.
    void Fit();

private:
    engine::Rect _applied{0, 0, -1, -1};
};

}  // namespace app
