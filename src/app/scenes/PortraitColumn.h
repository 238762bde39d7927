// Keeps a stretched rectangle no wider than a portrait phone screen of its height, centred:
// on a landscape window the game keeps its phone layout in the middle instead of stretching
// the tray and bars across the screen. It refits only when its parent changes size.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace app {

class PortraitColumn : public engine::Component {
public:
    // The widest the column gets, as a share of its height (3:4, a tablet).
    static constexpr float MaxAspect = 0.75f;

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();

private:
    engine::Vector2 _lastParent{-1, -1};
};

}  // namespace app
