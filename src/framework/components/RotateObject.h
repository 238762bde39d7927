// Turns its element every frame at a steady speed (degrees per second of game time, counter-
// clockwise): spinners and glows.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class RotateObject : public engine::Component {
public:
    void SetRotateSpeed(float degreesPerSecond) { _rotateSpeed = degreesPerSecond; }
    void Update() override;

private:
    float _rotateSpeed = 0.0f;
};

}  // namespace corvane
