// A long text (a long translation) shrinks into its rectangle, or wraps onto two lines when it
// would have to shrink far; a text that fits keeps its size.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/ITextService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Each character half the font size wide; lines 1.25 sizes high; words wrap greedily.
class MonoText : public ITextService {
public:
    TextBlockPtr Layout(std::string_view text, const TextStyle& style, float wrap) override {
        ++layouts;
        auto block = std::make_shared<TextBlock>();
        float charWidth = style.size * 0.5f;
        std::vector<std::string> words;
        std::istringstream in{std::string(text)};
        for (std::string w; in >> w;) words.push_back(w);
        float width = 0, line = 0;
        int lines = 1;
        for (const auto& w : words) {
            float ww = charWidth * float(w.size());
            float next = line == 0 ? ww : line + charWidth + ww;
            if (wrap > 0 && line > 0 && next > wrap) {
                ++lines;
                line = ww;
            } else {
                line = next;
            }
            width = std::max(width, line);
        }
        block->size = {width, style.size * 1.25f * float(lines)};
        block->lineCount = lines;
        return block;
    }
    Vector2 Measure(std::string_view text, const TextStyle& style, float wrap) override {
        return Layout(text, style, wrap)->size;
    }
    void SetLanguage(std::string_view id) override { language = std::string(id); }
    std::string Language() const override { return language; }

    std::string language = "en";
    int layouts = 0;
};

class CountingRenderer : public IRenderer {
public:
    Vector2 OutputSize() const override { return {1000, 1000}; }
    void BeginFrame(const Color&) override {}
    void BeginFrameOverContents() override {}
    void EndFrame() override {}
    void FillRoundedRect(const Rect&, const Affine2&, const RoundedRectStyle&) override {}
    void DrawSprite(const SpriteDraw&) override {}
    void DrawText(const TextDraw& draw) override { lastSize = draw.block->size; }
    void PushClip(const Rect&, const Affine2&) override {}
    void PopClip() override {}
    std::optional<Rect> CurrentClip() const override { return std::nullopt; }
    void PushAlpha(float) override {}
    void PopAlpha() override {}
    float CurrentAlpha() const override { return 1; }
    Image ReadPixels() override { return {}; }
    Vector2 lastSize;
};

class TextFitTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ITextService::SetCurrent(&service);
    }
    void TearDown() override {
        ITextService::SetCurrent(nullptr);
        EngineFixture::TearDown();
    }
    Text* Make(const std::string& text, Vector2 box, float size, bool wrap) {
        auto* rt = RectTransform::Create("Label");
        rt->SetSizeDelta(box);
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetWrap(wrap);
        return label;
    }
    void Draw(Text* text) { text->Draw(renderer, Affine2{}); }

    MonoText service;
    CountingRenderer renderer;
};

TEST_F(TextFitTest, TextsShrinkOrWrapToStayInsideTheirRectangle) {
    struct Case {
        const char* text;
        Vector2 box;
        bool wrap;
        float wantSize;  // canvas units, with a small tolerance
        bool wantWrap;
    };
    const Case cases[] = {
        // 4 chars * 20 = 80 wide: fits at 40.
        {"Play", {200, 60}, false, 40, false},
        // 10 chars * 20 = 200 in 160: shrinks to about 0.8 of the size.
        {"Einsammeln", {160, 60}, false, 31.4f, false},
        // 26 chars would need 0.38 of the size; the box holds lines, so it wraps instead.
        {"Kurzes Video ansehen jetzt", {200, 120}, false, 33.0f, true},
        // In a low box: two lines, smaller.
        {"Kurzes Video ansehen jetzt", {200, 54}, false, 23.4f, true},
        // No room for two lines: one line at the smallest size, spilling least.
        {"Kurzes Video ansehen jetzt", {200, 30}, false, 20, false},
        // A wrapped body that needs four lines in a box of two shrinks until it holds.
        {"one two three four five six seven", {200, 110}, true, 28.0f, true},
    };
    for (const auto& c : cases) {
        auto* text = Make(c.text, c.box, 40, c.wrap);
        Draw(text);
        EXPECT_NEAR(text->FittedFontSize(), c.wantSize, c.wantSize * 0.12f) << c.text;
        EXPECT_EQ(text->FittedWrap(), c.wantWrap) << c.text;
        if (c.box.y >= 50) {
            EXPECT_LE(renderer.lastSize.x, c.box.x + 0.5f) << c.text;
        }
        if (c.wantWrap) {
            EXPECT_LE(renderer.lastSize.y, c.box.y * 1.08f + 0.5f) << c.text;
        }
    }
}

TEST_F(TextFitTest, FitIsWorkedOutOnceAndRedoneWhenTheTextOrLanguageChanges) {
    auto* text = Make("Einsammeln", {160, 60}, 40, false);
    Draw(text);
    int first = service.layouts;
    Draw(text);
    Draw(text);
    EXPECT_EQ(service.layouts - first, 2);  // one cached layout per draw, no new search
    text->SetText("Play");
    Draw(text);
    EXPECT_FLOAT_EQ(text->FittedFontSize(), 40);
    text->SetText("Einsammeln");
    service.SetLanguage("de");
    Draw(text);
    EXPECT_LT(text->FittedFontSize(), 40);
}

TEST_F(TextFitTest, WithoutShrinkingTheTextKeepsItsSize) {
    auto* text = Make("Einsammeln", {160, 60}, 40, false);
    text->SetShrinkToFit(false);
    Draw(text);
    EXPECT_FLOAT_EQ(renderer.lastSize.x, 200);
}

}  // namespace
}  // namespace engine
