// Keeps the board centred in its area and scaled to fit it, whatever the screen's shape: it
// rescales only when the area or the board changed size.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace app {

class BoardFitter : public engine::Component {
public:
    void SetBoard(engine::RectTransform* board, float maxScale) {
        _board = board;
        _maxScale = maxScale;
    }
    void LateUpdate() override;
    // The scale that fits `board` into `area`, no larger than `maxScale`.
    static float FitScale(engine::Vector2 area, engine::Vector2 board, float maxScale);

private:
    engine::Ref<engine::RectTransform> _board;
    float _maxScale = 1.0f;
    engine::Vector2 _lastArea{-1, -1};
    engine::Vector2 _lastBoard{-1, -1};
};

}  // namespace app
