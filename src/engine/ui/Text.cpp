// Text widgets; see Text.h.
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

#include "engine/render/IRenderer.h"
#include "engine/ui/SetIfChanged.h"

namespace engine {

namespace {
// Screen pixels per local unit along the text's x axis.
float PixelScale(const Affine2& toScreen) {
    float s = std::fabs(toScreen.Scale().x);
    return s > 1e-6f ? s : 1.0f;
}
}  // namespace

void Text::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    SetDirty();
}

void Text::SetFontSize(float size) {
    if (SetIfChanged(_style.size, size)) SetDirty();
}
void Text::SetFont(std::string family) {
    if (SetIfChanged(_style.font, family)) SetDirty();
}
void Text::SetBold(bool bold) {
    if (SetIfChanged(_style.bold, bold)) SetDirty();
}
void Text::SetAlignment(TextAlign align) {
    if (SetIfChanged(_style.align, align)) SetDirty();
}
void Text::SetVerticalAlignment(VerticalAlign align) {
    if (SetIfChanged(_verticalAlign, align)) SetDirty();
}
void Text::SetWrap(bool wrap) {
    if (SetIfChanged(_wrap, wrap)) SetDirty();
}
void Text::SetLineSpacing(float spacing) {
    if (SetIfChanged(_style.lineSpacing, spacing)) SetDirty();
}

Vector2 Text::PreferredSize() const {
    ITextService* service = ITextService::Current();
    if (!service || _text.empty()) return Vector2::Zero();
    float wrap = _wrap && Rect() ? Rect()->Size().x : 0.0f;
    return service->Measure(_text, _style, wrap);
}

void Text::Draw(IRenderer& renderer, const Affine2& toScreen) {
    ITextService* service = ITextService::Current();
    RectTransform* rt = Rect();
    if (!service || !rt || _text.empty()) return;
    Color color = DrawColor();
    if (color.a <= 0.0f) return;
    // Lay out in screen pixels and draw with the scale taken out of the transform.
    float s = PixelScale(toScreen);
    TextStyle style = _style;
    style.size = _style.size * s;
    engine::Rect r = rt->GetRect();
    TextBlockPtr block = service->Layout(_text, style, _wrap ? r.width * s : 0.0f);
    if (!block) return;
    TextDraw d;
    d.block = block.get();
    d.rect = {r.x * s, r.y * s, r.width * s, r.height * s};
    d.transform = toScreen * Affine2::TRS({0, 0}, 0.0f, {1.0f / s, 1.0f / s});
    d.color = color;
    d.align = _style.align;
    d.verticalAlign = _verticalAlign;
    renderer.DrawText(d);
}

}  // namespace engine
