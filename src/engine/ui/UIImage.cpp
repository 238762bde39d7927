// Image widgets; see UIImage.h.
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <utility>

#include "engine/render/IRenderer.h"

namespace engine {

#define TT_SET(field, value)          \
    do {                              \
        if (field == (value)) return; \
        field = (value);              \
        SetDirty();                   \
    } while (0)

void UIImage::SetSprite(SpritePtr sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    SetDirty();
}
void UIImage::SetType(ImageType type) {
    TT_SET(_type, type);
}
void UIImage::SetPreserveAspect(bool preserve) {
    TT_SET(_preserveAspect, preserve);
}
void UIImage::SetFillCenter(bool fill) {
    TT_SET(_fillCenter, fill);
}
void UIImage::SetBorderScale(float scale) {
    TT_SET(_borderScale, scale);
}
void UIImage::SetFillMethod(FillMethod method) {
    TT_SET(_fillMethod, method);
}
void UIImage::SetFillOrigin(FillOrigin origin) {
    TT_SET(_fillOrigin, origin);
}
void UIImage::SetFillAmount(float amount) {
    TT_SET(_fillAmount, std::clamp(amount, 0.0f, 1.0f));
}
void UIImage::SetFillClockwise(bool clockwise) {
    TT_SET(_fillClockwise, clockwise);
}
void UIImage::SetCornerRadius(float radius) {
    TT_SET(_shape.radius, std::max(0.0f, radius));
}
void UIImage::SetBorder(float width, const Color& color) {
    _shape.borderWidth = std::max(0.0f, width);
    _shape.borderColor = color;
    SetDirty();
}
void UIImage::SetShadow(const Shadow& shadow) {
    _shape.shadow = shadow;
    SetDirty();
}

#undef TT_SET

void UIImage::SetNativeSize() {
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
    if (color.a <= 0.0f || r.Empty()) return;
    bool shaped = _shape.radius > 0 || _shape.borderWidth > 0 || _shape.shadow.color.a > 0;
    if (!_sprite && shaped) {
        RoundedRectStyle style = _shape;
        style.fill = color;
        style.borderColor.a *= color.a;
        style.shadow.color.a *= color.a;
        renderer.FillRoundedRect(r, toScreen, style);
        return;
    }
    SpriteDraw d;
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
    d.fillAmount = _type == ImageType::Filled ? _fillAmount : 1.0f;
    d.fillClockwise = _fillClockwise;
    renderer.DrawSprite(d);
}

}  // namespace engine
