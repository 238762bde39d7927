// Keeps its element fitted into its parent's rectangle (uniform scale within [min, max]),
// refitting only when either size changes.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace corvane {

class ResizeInParent : public engine::Component {
public:
    void SetScales(float minScale, float maxScale) {
        _minScale = minScale;
        _maxScale = maxScale;
    }
    void Start() override;
    void Update() override;

private:
    float _minScale = 0.0f;
    float _maxScale = 1.0f;
    engine::Ref<engine::RectTransform> _rt;
    engine::Ref<engine::RectTransform> _parentRt;
    engine::Vector2 _lastSize{-1, -1};
    engine::Vector2 _lastParentSize{-1, -1};
};

}  // namespace corvane
