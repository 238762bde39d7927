// Sets its image's alpha on its first frame, keeping the colour: one alpha for art that is
// shared with fully opaque uses.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class AlphaImage : public engine::Component {
public:
    void SetAlpha(float alpha) { _alpha = alpha; }
    void Start() override;

private:
    float _alpha = 1.0f;
};

}  // namespace corvane
