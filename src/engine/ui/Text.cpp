// Text widgets; see Text.h.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/IRenderer.h"
#include "engine/ui/SetIfChanged.h"

namespace engine {

namespace {
// Screen pixels per local unit along the text's x axis.
float PixelScale(const Affine2& toScreen) {
    // The absolute value keeps the font size positive under a mirrored transform. A collapsed
    // scale falls back to 1 because Draw divides by this result.
    float s = std::fabs(toScreen.Scale().x);
    return s > 1e-6f ? s : 1.0f;
}
}  // namespace

void Text::SetText(std::string text) {
    // An equal string returns before Changed(), so the remembered fit survives a caller that sets
    // the same text every frame.
    if (_text == text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    if (SetIfChanged(_style.size, size)) Changed();
}
void Text::SetFont(std::string family) {
    if (SetIfChanged(_style.font, family)) Changed();
}
void Text::SetBold(bool bold) {
    if (SetIfChanged(_style.bold, bold)) Changed();
}
void Text::SetAlignment(TextAlign align) {
    if (SetIfChanged(_style.align, align)) Changed();
}
void Text::SetVerticalAlignment(VerticalAlign align) {
    if (SetIfChanged(_verticalAlign, align)) Changed();
}
void Text::SetWrap(bool wrap) {
    if (SetIfChanged(_wrap, wrap)) Changed();
}
void Text::SetLineSpacing(float spacing) {
    if (SetIfChanged(_style.lineSpacing, spacing)) Changed();
}
void Text::SetShrinkToFit(bool shrink) {
    if (SetIfChanged(_shrinkToFit, shrink)) Changed();
}

// The remembered fit is matched by rectangle, scale, base size and language only. A change of
// string, font, weight, spacing or wrapping would go unnoticed by that match, so each setter must
// come through here to drop it.
void Text::Changed() {
    _fit.valid = false;
    SetDirty();
}

Vector2 Text::PreferredSize() const {
    ITextService* service = ITextService::Current();
    if (!service || _text.empty()) return Vector2::Zero();
    // A width of 0 asks for a single unbroken line. The size measured is the set one, not the
    // shrunken one, so a parent that sizes itself from this is not fed the result of an earlier
    // shrink.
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
    // With a scale of 1.5, a size 20 text in a 100 unit wide rectangle is laid out at 30 pixels in
    // 150, and the transform below shrinks it by 1/1.5 back to its place.
    TextBlockPtr block = FittedBlock(*service, style, r.width * s, r.height * s, s);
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

TextBlockPtr Text::FittedBlock(ITextService& service, const TextStyle& style, float width,
                               float height, float scale) {
    auto layout = [&](float size, bool wrap) {
        TextStyle st = style;
        st.size = size;
        return service.Layout(_text, st, wrap ? width : 0.0f);
    };
    // With shrinking off or an empty rectangle there is nothing to fit to, so the set size is used
    // and nothing is remembered.
    if (!_shrinkToFit || width <= 0.0f || height <= 0.0f) return layout(style.size, _wrap);
    std::string language = service.Language();
    // Only the chosen size and wrapping are kept, not the block. A match skips the search and asks
    // the service for that one layout again.
    if (_fit.valid && _fit.width == width && _fit.height == height && _fit.scale == scale &&
        _fit.baseSize == style.size && _fit.language == language)
        return layout(_fit.size, _fit.wrap);

    // One line may run past the height a little (fonts leave room above and below); a wrapped
    // text must keep its lines inside.
    auto fits = [&](const TextBlockPtr& b, bool wrap) {
        // A null block counts as fitting, which ends the search. It also means the block is not
        // null below, where its size and line count are read.
        if (!b) return true;
        if (b->size.x > width + 0.5f) return false;
        // Height is tested for wrapped text alone, with 8 percent and half a pixel to spare: a 50
        // pixel tall rectangle accepts up to 54.5.
        return !wrap || b->size.y <= height * 1.08f + 0.5f;
    };
    auto remember = [&](float size, bool wrap) {
        _fit = {true, width, height, scale, style.size, language, size, wrap};
    };
    float minSize = style.size * MinFitScale;
    TextBlockPtr block = layout(style.size, _wrap);
    if (fits(block, _wrap)) {
        remember(style.size, _wrap);
        return block;
    }
    if (!_wrap) {
        // Width grows roughly in step with font size, so one division gives a close guess, less 2
        // percent for rounding. Size 40 measuring 250 pixels in a width of 200 gives 40 * 0.8 *
        // 0.98 = 31.36, above the 28.8 limit below, so it stays on one line.
        float target = std::max(minSize, style.size * (width / block->size.x) * 0.98f);
        float lineHeight = block->size.y / float(std::max(block->lineCount, 1));
        // Shrinking far makes a short word unreadable; two lines read better when there is room.
        bool twoLinesFit = 2.0f * lineHeight * 0.72f <= height * 1.08f;
        if (target >= style.size * 0.72f || !twoLinesFit) {
            float size = target;
            // The guess can still be slightly too wide, as glyph widths do not scale exactly; each
            // further try takes off 6 percent, never going below minSize.
            for (int i = 0; i < 4; ++i) {
                block = layout(size, false);
                if (fits(block, false) || size <= minSize) break;
                size = std::max(minSize, size * 0.94f);
            }
            remember(size, false);
            if (fits(block, false)) return block;
        }
    }
    // Null when wrapping was asked for: such a text has no one-line fallback and keeps its
    // smallest wrapped layout even if that is too tall.
    TextBlockPtr oneLine = _wrap ? nullptr : block;
    // Wrapped: the largest size whose lines fit, found by halving the interval.
    float lo = minSize, hi = style.size;
    TextBlockPtr best = layout(lo, true);
    float bestSize = lo;
    // From 20 to 40 the first trial is 30, and six halvings leave a gap of about 0.3 pixels.
    // `best` is replaced only by a block that fits, so the loop condition fails only when even the
    // smallest size is too big, and then no trial is made.
    for (int i = 0; i < 6 && fits(best, true); ++i) {
        float mid = 0.5f * (lo + hi);
        TextBlockPtr trial = layout(mid, true);
        if (fits(trial, true)) {
            lo = mid;
            best = trial;
            bestSize = mid;
        } else {
            hi = mid;
        }
    }
    // Nothing fits: a single line at the smallest size spills least.
    if (oneLine && !fits(best, true)) return oneLine;
    remember(bestSize, true);
    return best;
}

}  // namespace engine
