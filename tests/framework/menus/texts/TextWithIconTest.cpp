/*
 * Checks how a text and an icon are placed side by side inside a shared parent rectangle. A fake
 * text service gives each string a width that can be worked out by hand, so the expected positions
 * are exact. The fixture builds the parent, icon and text, and each test then configures the
 * layout before setting the text.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/ITextService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/menus/texts/TextWithIcon.h"

namespace corvane {
namespace {

// Ten units per character, one line high.
class FixedWidthText : public engine::ITextService {
public:
    engine::TextBlockPtr Layout(std::string_view text, const engine::TextStyle& style,
                                float wrap) override {
        auto block = std::make_shared<engine::TextBlock>();
        block->size = Measure(text, style, wrap);
        return block;
    }
    engine::Vector2 Measure(std::string_view text, const engine::TextStyle&, float) override {
        // size() counts bytes, so ten units per character holds only for ASCII strings such as
        // those used here.
        return {10.0f * float(text.size()), 20.0f};
    }
    void SetLanguage(std::string_view) override {}
    std::string Language() const override { return "en"; }
};

class TextWithIconTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ITextService::SetCurrent(&measure);
        pair = engine::RectTransform::Create("Pair");
        pair->SetSizeDelta({300, 60});
        auto* iconRt = engine::RectTransform::Create("Icon", pair);
        iconRt->SetSizeDelta({40, 40});
        icon = iconRt->gameObject()->AddComponent<engine::UIImage>();
        text =
            engine::RectTransform::Create("Text", pair)->gameObject()->AddComponent<engine::Text>();
        layout = pair->gameObject()->AddComponent<TextWithIcon>();
    }
    void TearDown() override {
        // The service is a member of this fixture, so the global pointer to it is cleared before
        // the fixture goes away.
        engine::ITextService::SetCurrent(nullptr);
        EngineFixture::TearDown();
    }
    float X(engine::Component* c) {
        return c->gameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }

    FixedWidthText measure;
    engine::RectTransform* pair = nullptr;
    engine::UIImage* icon = nullptr;
    engine::Text* text = nullptr;
    TextWithIcon* layout = nullptr;
};

TEST_F(TextWithIconTest, CentresThePairEitherWayRound) {
    layout->Configure(icon, text, true, 10.0f, true);
    layout->SetText("+1234");  // 50 wide
    // Text 50, gap 10 and icon 40 add up to 100, which replaces the 300 given in SetUp.
    EXPECT_FLOAT_EQ(pair->Size().x, 100.0f);
    // The pair spans -50 to 50. With the text first its centre is -50 + 25 = -25, and the icon's
    // is 50 - 20 = 30.
    EXPECT_FLOAT_EQ(X(text), -25.0f);
    EXPECT_FLOAT_EQ(X(icon), 30.0f);
    layout->Configure(icon, text, true, 10.0f, false);
    layout->Refresh();
    // With the icon first its centre is -50 + 20 = -30, and the text's is -50 + 40 + 10 + 25 = 25.
    EXPECT_FLOAT_EQ(X(icon), -30.0f);
    EXPECT_FLOAT_EQ(X(text), 25.0f);
}

TEST_F(TextWithIconTest, WithoutCentringOnlyTheTextChanges) {
    layout->Configure(icon, text, false, 10.0f);
    layout->SetText("+5");
    EXPECT_EQ(text->GetText(), "+5");
    EXPECT_FLOAT_EQ(pair->Size().x, 300.0f);
}

}  // namespace
}  // namespace corvane
