// The win panel's stars: lit as many as the level's record earned (a star for the win, one
// for no hint, one for never running out of space), the rest dimmed, each time it shows.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UIImage;
}

namespace app {

class WinStars : public engine::Component {
public:
    // Left to right, lit in that order.
    void Configure(std::vector<engine::UIImage*> stars);
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::UIImage>> _stars;
};

}  // namespace app
