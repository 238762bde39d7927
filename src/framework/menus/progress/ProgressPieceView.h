// One segment of a segmented progress bar: a tinted image under a rectangular mask whose left
// and right insets cut out the segment's slice of the full width. When the values change the
// slice slides to its new place at a steady speed.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectMask;
class UIImage;
}  // namespace engine

namespace corvane {

class ProgressPieceView : public engine::Component {
public:
    // Design: the mask and the image (default: the mask on this object, the first image below).
    void Configure(engine::RectMask* rectMask, engine::UIImage* image, float changeSpeed = 100.0f);

    // Shows the slice [x / sum, (x + value) / sum] of `size`'s width. The first call places it
    // at once, later ones slide. A sum of 0 or less shows an empty slice.
    void Init(const engine::Color& color, int value, int x, int sum, engine::Vector2 size);

    float NeedLeft() const { return _needLeft; }
    float NeedRight() const { return _needRight; }
    float CurrentLeft() const { return _currenLeft; }
    float CurrentRight() const { return _currentRight; }

    void Awake() override;
    void Update() override;

private:
    void Apply();

    engine::Ref<engine::RectMask> _rectMask;
    engine::Ref<engine::UIImage> _image;
    float _changeSpeed = 100.0f;
    bool _isInit = false;
    float _needLeft = 0.0f, _needRight = 0.0f;
    float _currenLeft = 0.0f, _currentRight = 0.0f;
};

}  // namespace corvane
