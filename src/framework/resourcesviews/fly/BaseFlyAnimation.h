// How one flying icon travels from where a resource was earned to its counter. The base does
// not move it. `landed` runs once when the icon has arrived (at once for animations that do
// not travel), so a waiting counter can count it in.
#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace corvane {

class BaseFlyAnimation : public engine::Component {
public:
    using Landed = std::function<void()>;

    // `index`: the icon's place in its burst; positions are world positions.
    virtual void Fly(int /*index*/, engine::RectTransform* /*tr*/, engine::Vector2 /*fromPos*/,
                     engine::Vector2 /*toPos*/, Landed landed = {}) {
        if (landed) landed();
    }
};

}  // namespace corvane
