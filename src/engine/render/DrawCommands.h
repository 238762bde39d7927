// What a widget asks the renderer to draw: rounded rectangles with border and soft shadow,
// sprites (simple, nine-sliced or partly filled) and laid-out text. Rectangles are in the
// widget's local space and `transform` takes them to screen pixels, so rotated and scaled
// widgets draw through the same calls. Like engine::Rect, both spaces have y pointing up: the
// screen's origin is its bottom-left corner, a rectangle's y is its bottom edge, and a sprite's
// top row lands at the rectangle's YMax.
#pragma once

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlign.h"
#include "engine/render/TextBlock.h"

namespace engine {

struct Shadow {
    Color color = Color::Clear();  // alpha 0: no shadow
    Vector2 offset;                // in local units; y up, so a drop shadow has a negative y
    float blur = 0.0f;             // width of the soft edge, in local units
};

struct RoundedRectStyle {
    Color fill = Color::White();
    float radius = 0.0f;  // clamped to half the shorter side
    float borderWidth = 0.0f;
    Color borderColor = Color::Clear();
    Shadow shadow;
};

enum class SpriteDrawMode { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Horizontal uses Left or Right, Vertical Bottom or Top; a radial fill
// starts pointing from the centre towards that edge.
enum class FillOrigin { Left, Right, Top, Bottom };

struct SpriteDraw {
    const Sprite* sprite = nullptr;  // null: a solid rectangle in `color`
    Rect rect;
    Affine2 transform;
    Color color = Color::White();
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    bool preserveAspect = false;  // Simple and Filled: fit the sprite inside `rect`, centred
    // Sliced: local units per sprite border pixel.
    float borderScale = 1.0f;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
};

struct TextDraw {
    const TextBlock* block = nullptr;
    Rect rect;  // the block is placed inside by the two alignments; it may overflow
    Affine2 transform;
    Color color = Color::Black();
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

}  // namespace engine
