// A fly animation that leaves every icon where it was made (a burst shown in place). The icons
// are not removed, so it suits effects whose container goes away with them.
#pragma once

#include "framework/resourcesviews/fly/BaseFlyAnimation.h"

namespace corvane {

class FlyAnimationFirework : public BaseFlyAnimation {
public:
    void Fly(int, engine::RectTransform*, engine::Vector2, engine::Vector2,
             Landed landed = {}) override {
        if (landed) landed();
    }
};

}  // namespace corvane
