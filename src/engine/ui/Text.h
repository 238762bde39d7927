// Text: a string drawn in its rectangle through the text service: size in canvas units,
// colour, horizontal and vertical alignment, wrapping at the rectangle's width. It is laid out
// at the pixel size it is shown at, so it stays sharp on every screen; the service caches the
// result, so a still text costs nothing. A text longer than its rectangle (a long translation)
// shrinks to fit, down to half its size; a one-line text that would have to shrink a lot wraps
// onto two lines instead when its rectangle is tall enough.
#pragma once

#include <string>

#include "engine/text/ITextService.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() {
        SetColor(Color::Black());
        // Labels on buttons let the press through to the button.
        SetRaycastTarget(false);
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    void SetFont(std::string family);
    void SetBold(bool bold);
    TextAlign Alignment() const { return _style.align; }
    void SetAlignment(TextAlign align);
    VerticalAlign GetVerticalAlignment() const { return _verticalAlign; }
    void SetVerticalAlignment(VerticalAlign align);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    void SetLineSpacing(float spacing);
    // On by default; off lets the text overflow its rectangle at its set size.
    void SetShrinkToFit(bool shrink);
    bool ShrinkToFit() const { return _shrinkToFit; }
    static constexpr float MinFitScale = 0.5f;
    // How the text was last laid out to fit: the font size in canvas units, wrapped or not.
    float FittedFontSize() const { return _fit.valid ? _fit.size / _fit.scale : _style.size; }
    bool FittedWrap() const { return _fit.valid ? _fit.wrap : _wrap; }

    // The size the text needs in canvas units: on one line, or wrapped at the rectangle's
    // width when wrapping is on. Zero when no text service is installed.
    Vector2 PreferredSize() const override;
    void Draw(IRenderer& renderer, const Affine2& toScreen) override;

private:
    void Changed();
    // The layout that fits `width` x `height` pixels; remembered until something changes.
    TextBlockPtr FittedBlock(ITextService& service, const TextStyle& style, float width,
                             float height, float scale);

    struct Fit {
        bool valid = false;
        float width = 0, height = 0, scale = 1, baseSize = 0;
        std::string language;
        float size = 0;
        bool wrap = false;
    };

    std::string _text;
    TextStyle _style;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wrap = false;
    bool _shrinkToFit = true;
    Fit _fit;
};

}  // namespace engine
