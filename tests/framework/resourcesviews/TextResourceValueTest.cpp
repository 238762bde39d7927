/*
 * Checks labels that show a resource balance, the number formatting they rely on, and an icon
 * bound to a resource id. Balance changes go through the resources service, and the tests compare
 * the label's text before and after. A label may follow change events, wait for an explicit
 * refresh, or hold back part of a balance until it is released.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/menus/texts/NumberText.h"
#include "framework/resourcesviews/ImageResourceIcon.h"
#include "framework/resourcesviews/ResourcesFixture.h"
#include "framework/resourcesviews/TextResourceValue.h"

namespace corvane {
namespace {

class TextResourceValueTest : public testing::ResourcesFixture {
protected:
    TextResourceValue* Make(engine::Text* text, std::string format, bool fromEvent) {
        auto* value = text->gameObject()->AddComponent<TextResourceValue>();
        // Refresh comes after Configure because it needs the resource id and format, and it gives
        // the label its first text, the default 100, before any change happens.
        value->Configure("coin", std::move(format), fromEvent);
        value->Refresh();
        return value;
    }
};

TEST(NumberTextTest, ShortestFormAndOnePlaceholder) {
    EXPECT_EQ(ShortestNumber(300), "300");
    EXPECT_EQ(ShortestNumber(1.5), "1.5");
    // Negative zero must not appear as "-0".
    EXPECT_EQ(ShortestNumber(-0.0), "0");
    EXPECT_EQ(ShortestNumber(150.9), "150.9");
    EXPECT_EQ(FormatOne("+{0}", "5"), "+5");
    EXPECT_EQ(FormatOne("{0} of {0}", "x"), "x of x");
    // A format without a placeholder is returned unchanged, and the value is dropped.
    EXPECT_EQ(FormatOne("no place", "x"), "no place");
}

TEST_F(TextResourceValueTest, FollowsUpdatesThroughItsFormat) {
    auto* text = MakeText("Coins");
    Make(text, "{0} coins", true);
    EXPECT_EQ(text->GetText(), "100 coins");
    resources->ChangeResource("coin", 2.5);
    EXPECT_EQ(text->GetText(), "102.5 coins");
    resources->SetResource("level", 4);  // another resource
    EXPECT_EQ(text->GetText(), "102.5 coins");
}

TEST_F(TextResourceValueTest, WithoutEventsOnlyEnableAndRefreshRead) {
    auto* text = MakeText("Coins");
    auto* value = Make(text, "", false);
    resources->SetResource("coin", 7);
    EXPECT_EQ(text->GetText(), "100");
    value->Refresh();
    EXPECT_EQ(text->GetText(), "7");
    resources->SetResource("coin", 9);
    // Switching the object off and on again makes the label read the balance without a Refresh
    // call.
    text->gameObject()->SetActive(false);
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->GetText(), "9");
}

TEST_F(TextResourceValueTest, HeldAmountIsShownOnlyWhenReleased) {
    auto* text = MakeText("Coins");
    auto* value = Make(text, "", true);
    // The hold is placed before the gain. The balance becomes 103, and with 3 held the label still
    // shows 100.
    value->HoldBack(3);
    resources->ChangeResource("coin", 3);
    EXPECT_EQ(text->GetText(), "100");
    value->Release(1);
    EXPECT_EQ(text->GetText(), "101");
    // Two are still held, so releasing 5 frees only those 2. The label stops at the true balance
    // of 103 and the held amount ends at 0, not -3.
    value->Release(5);  // never more than was held
    EXPECT_EQ(text->GetText(), "103");
    EXPECT_EQ(value->Held(), 0.0);
}

TEST_F(TextResourceValueTest, IconFollowsItsResource) {
    auto* object = engine::GameObject::Create("Icon");
    auto* image = object->AddComponent<engine::UIImage>();
    auto* icon = object->AddComponent<ImageResourceIcon>();
    icon->Init("coin");
    EXPECT_TRUE(image->PreserveAspect());
    EXPECT_EQ(icon->ResourceId(), "coin");
}

}  // namespace
}  // namespace corvane
