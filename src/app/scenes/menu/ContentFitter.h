// Keeps a block designed at a fixed size centred in its area and scaled down to fit it (never
// up beyond `maxScale`), so a screen designed once fits tall and short phones and tablets.
// It rescales only when the area changes size.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace app {

class ContentFitter : public engine::Component {
public:
    void SetContent(engine::RectTransform* content, float maxScale) {
        _content = content;
        _maxScale = maxScale;
    }
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();

private:
    engine::Ref<engine::RectTransform> _content;
    float _maxScale = 1.0f;
    engine::Vector2 _lastArea{-1, -1};
};

}  // namespace app
