// See GestureControl.h.
#include "framework/touch/GestureControl.h"

#include <cmath>

namespace corvane {

// Recognises a swipe from the last movement step alone: each move overwrites _force with the
// distance since the previous position, and the end of the touch compares its length with the
// threshold. A fast drag that ends slowly therefore gives no swipe.
SwipeDirection GestureControl::DirectionOf(engine::Vector2 force) {
    // A tie goes to the vertical axis: (5, -5) gives {0, -1}.
    if (std::abs(force.x) > std::abs(force.y)) return {force.x > 0 ? 1 : -1, 0};
    return {0, force.y > 0 ? 1 : -1};
}

void GestureControl::OnTouchedBegan(const engine::PointerEventData& e) {
    TouchBehaviour::OnTouchedBegan(e);
    _startPosition = ConvertPosToTransform(e.position);
    // A force left from an earlier touch would swipe on a plain tap.
    _force = {};
}

void GestureControl::OnTouchedMoved(const engine::PointerEventData& e) {
    TouchBehaviour::OnTouchedMoved(e);
    const engine::Vector2 p = ConvertPosToTransform(e.position);
    _force = p - _startPosition;
    _startPosition = p;
}

void GestureControl::OnTouchedEnded(const engine::PointerEventData& e) {
    TouchBehaviour::OnTouchedEnded(e);
    if (_force.Length() >= _distanceSensetive) OnSwipe.Invoke(DirectionOf(_force));
}

}  // namespace corvane
