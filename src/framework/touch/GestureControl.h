// A touch element that recognises a swipe: the last move step of a touch, when at least
// `_distanceSensetive` local units long, gives one of four directions.
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "framework/touch/TouchBehaviour.h"

namespace corvane {

struct SwipeDirection {
    int x = 0;
    int y = 0;
    bool operator==(const SwipeDirection&) const = default;
};

class GestureControl : public TouchBehaviour {
public:
    engine::Event<SwipeDirection> OnSwipe;

    void SetDistanceSensetive(float distance) { _distanceSensetive = distance; }
    // Right (1, 0) or left (-1, 0) when |x| > |y|, else up (0, 1) or down (0, -1): a tie is
    // vertical.
    static SwipeDirection DirectionOf(engine::Vector2 force);
    engine::Vector2 ConvertPosInRt(engine::Vector2 screenPosition,
                                   engine::RectTransform* tr) const {
        return ConvertPosToTransform(screenPosition, tr);
    }

protected:
    void OnTouchedBegan(const engine::PointerEventData& e) override;
    void OnTouchedMoved(const engine::PointerEventData& e) override;
    void OnTouchedEnded(const engine::PointerEventData& e) override;

private:
    float _distanceSensetive = 5.0f;
    engine::Vector2 _startPosition;
    engine::Vector2 _force;
};

}  // namespace corvane
