// Image widgets; see UIImage.h.
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <utility>

#include "engine/render/IRenderer.h"
#include "engine/ui/SetIfChanged.h"

namespace engine {

void UIImage::SetSprite(SpritePtr sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    SetDirty();
}
void UIImage::SetType(ImageType type) {
    if (SetIfChanged(_type, type)) SetDirty();
}
void UIImage::SetPreserveAspect(bool preserve) {
    if (SetIfChanged(_preserveAspect, preserve)) SetDirty();
}
void UIImage::SetFillCenter(bool fill) {
    if (SetIfChanged(_fillCenter, fill)) SetDirty();
}
void UIImage::SetBorderScale(float scale) {
    if (SetIfChanged(_borderScale, scale)) SetDirty();
}
void UIImage::SetFillMethod(FillMethod method) {
    if (SetIfChanged(_fillMethod, method)) SetDirty();
}
void UIImage::SetFillOrigin(FillOrigin origin) {
    if (SetIfChanged(_fillOrigin, origin)) SetDirty();
}
void UIImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.2 on a full image is no change and marks nothing
    // dirty.
    if (SetIfChanged(_fillAmount, std::clamp(amount, 0.0f, 1.0f))) SetDirty();
}
void UIImage::SetFillClockwise(bool clockwise) {
    if (SetIfChanged(_fillClockwise, clockwise)) SetDirty();
}
void UIImage::SetCornerRadius(float radius) {
    if (SetIfChanged(_shape.radius, std::max(0.0f, radius))) SetDirty();
}
void UIImage::SetBorder(float width, const Color& color) {
    // Border and shadow are stored without comparing, so every call marks the image dirty, even
    // with the same values.
    _shape.borderWidth = std::max(0.0f, width);
    _shape.borderColor = color;
    SetDirty();
}
void UIImage::SetShadow(const Shadow& shadow) {
    _shape.shadow = shadow;
    SetDirty();
}

void UIImage::SetNativeSize() {
    // Without a sprite or a rectangle the size is left as it is.
    if (_sprite && Rect()) Rect()->SetSize(_sprite->Size());
}

Vector2 UIImage::PreferredSize() const {
    return _sprite ? _sprite->Size() : Graphic::PreferredSize();
}

void UIImage::Draw(IRenderer& renderer, const Affine2& toScreen) {
    RectTransform* rt = Rect();
    if (!rt) return;
    engine::Rect r = rt->GetRect();
    Color color = DrawColor();
    // The colour's alpha also multiplies the border and shadow below, so at zero none of them
    // would show.
    if (color.a <= 0.0f || r.Empty()) return;
    // A sprite takes precedence over the shape: radius, border and shadow have no effect while one
    // is set.
    bool shaped = _shape.radius > 0 || _shape.borderWidth > 0 || _shape.shadow.color.a > 0;
    if (!_sprite && shaped) {
        // Works on a copy so that fading never accumulates in _shape. A border alpha of 0.8 under
        // an image alpha of 0.5 is drawn at 0.4, and the stored 0.8 stays for the next frame.
        RoundedRectStyle style = _shape;
        style.fill = color;
        style.borderColor.a *= color.a;
        style.shadow.color.a *= color.a;
        renderer.FillRoundedRect(r, toScreen, style);
        return;
    }
    SpriteDraw d;
    // Null for an image with neither sprite nor shape, which still reaches the renderer as a
    // rectangle and a colour. _sprite keeps the ownership.
    d.sprite = _sprite.get();
    d.rect = r;
    d.transform = toScreen;
    d.color = color;
    d.mode = _type == ImageType::Sliced   ? SpriteDrawMode::Sliced
             : _type == ImageType::Filled ? SpriteDrawMode::Filled
                                          : SpriteDrawMode::Simple;
    d.preserveAspect = _preserveAspect;
    d.borderScale = _borderScale;
    d.fillCenter = _fillCenter;
    d.fillMethod = _fillMethod;
    d.fillOrigin = _fillOrigin;
    // An amount set earlier is kept but ignored by the other types: 0.3 on a simple image draws it
    // whole, and takes effect once the type becomes Filled.
    d.fillAmount = _type == ImageType::Filled ? _fillAmount : 1.0f;
    d.fillClockwise = _fillClockwise;
    renderer.DrawSprite(d);
}

}  // namespace engine
