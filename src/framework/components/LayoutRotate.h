// Turns its children: all back to upright, or each to a random angle in [min, max] degrees.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class LayoutRotate : public engine::Component {
public:
    void SetRange(float minAngle, float maxAngle) {
        _minAngle = minAngle;
        _maxAngle = maxAngle;
    }
    void Reset();
    // One float draw per child, in sibling order.
    void RandomRotate();

private:
    float _minAngle = 0.0f;
    float _maxAngle = 0.0f;
};

}  // namespace corvane
