// A pulse that draws the eye to an element: its target grows to 1.8 times its rest scale over
// a second and shrinks back over the next, for as long as the component is active.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace corvane {

class PK_size : public engine::Component {
public:
    static constexpr float ScaleFactor = 1.8f;
    static constexpr float HalfSeconds = 1.0f;

    // Design: the element to animate.
    void SetTarget(engine::RectTransform* target);

    void Start() override;
    void OnEnable() override;

private:
    engine::Task Pulse();
    engine::Task ScaleTo(engine::Vector2 target, float duration);

    engine::Ref<engine::RectTransform> pk_ob_1;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Vector2 _restScale{1, 1};
    bool _started = false;
    bool _ready = false;
};

}  // namespace corvane
