// CanvasScaler: sizes a root canvas so that a layout made for a reference resolution (portrait
// 1080 x 1920) fits any window. The scale factor blends between matching the width and matching
// the height, geometrically, so a phone twice as wide as tall and one half as wide get the same
// treatment. Expand instead keeps the whole reference rectangle on every screen: the canvas
// is never narrower nor shorter than the reference, so fixed-size content always fits.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Component {
public:
    static constexpr Vector2 kDefaultReference{1080.0f, 1920.0f};

    ScreenMatchMode MatchMode() const { return _mode; }
    void SetMatchMode(ScreenMatchMode mode) { _mode = mode; }

    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 reference) { _reference = reference; }
    // 0 matches the width, 1 the height, values between blend.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFactorFor(Vector2 screenPixels) const {
        return _mode == ScreenMatchMode::Expand
                   ? ComputeExpandFactor(screenPixels, _reference)
                   : ComputeScaleFactor(screenPixels, _reference, _match);
    }
    // Screen pixels per canvas unit.
    static float ComputeScaleFactor(Vector2 screenPixels, Vector2 reference, float match);
    static float ComputeExpandFactor(Vector2 screenPixels, Vector2 reference);

private:
    Vector2 _reference = kDefaultReference;
    ScreenMatchMode _mode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.5f;
};

}  // namespace engine
