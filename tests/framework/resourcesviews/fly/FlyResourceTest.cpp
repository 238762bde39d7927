/*
 * Checks the icons that fly from a source to a counter when a resource is gained. A change in the
 * resources service makes the flying component create icons under its layer, which the chosen
 * animation then moves or leaves in place. A counter may follow the balance at once or be held
 * back and catch up as icons land. Tests pick the animation and hold mode first, make the change,
 * then step frames and look at the layer's children and the counter's text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/resourcesviews/ImageResourceIcon.h"
#include "framework/resourcesviews/ResourcesFixture.h"
#include "framework/resourcesviews/TextResourceValue.h"
#include "framework/resourcesviews/fly/FlyAnimationBezier.h"
#include "framework/resourcesviews/fly/FlyAnimationFirework.h"
#include "framework/resourcesviews/fly/FlyResource.h"

namespace corvane {
namespace {

// Setup function for one flying icon, passed to Configure. The tests read the rectangle for
// position and scale, and ImageResourceIcon for the resource id.
void Icon(engine::GameObject& o) {
    o.AddComponent<engine::RectTransform>()->SetSizeDelta({20, 20});
    o.AddComponent<engine::UIImage>();
    o.AddComponent<ImageResourceIcon>();
}

class FlyResourceTest : public testing::ResourcesFixture {
protected:
    void SetUp() override {
        ResourcesFixture::SetUp();
        auto* root = engine::RectTransform::Create("Root");
        root->SetSizeDelta({1000, 1000});
        source = engine::RectTransform::Create("Tile", root);
        source->SetAnchoredPosition({-300, -300});
        target = engine::RectTransform::Create("CounterIcon", root);
        target->SetAnchoredPosition({300, 400});
        counterText = MakeText("Counter", root);
        counter = counterText->gameObject()->AddComponent<TextResourceValue>();
        counter->Configure("coin");
        layer = engine::RectTransform::Create("FlyLayer", root);
        layer->Stretch();
        bezier = layer->gameObject()->AddComponent<FlyAnimationBezier>();
        firework = layer->gameObject()->AddComponent<FlyAnimationFirework>();
        fly = layer->gameObject()->AddComponent<FlyResource>();
    }
    // SetUp leaves the flying component unconfigured, so each test calls this before changing a
    // resource. The hold flag decides whether the counter waits for landings.
    void Use(BaseFlyAnimation* animation, bool hold, int maxCount = 10) {
        fly->Configure(Icon, animation, {FlyResourceDestination("coin", target, counter, hold)},
                       maxCount);
    }
    // Counts active and inactive children alike, so icons still waiting for their turn are
    // included.
    int Icons() { return int(layer->gameObject()->Children().size()); }
    // Icons made but not yet on their way.
    int Waiting() {
        int n = 0;
        for (auto* child : layer->gameObject()->Children())
            if (!child->ActiveSelf()) ++n;
        return n;
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame: 0.23 s is
    // 13.8 frames and becomes 14, where plain truncation would give 13.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    engine::RectTransform *source = nullptr, *target = nullptr, *layer = nullptr;
    engine::Text* counterText = nullptr;
    TextResourceValue* counter = nullptr;
    FlyAnimationBezier* bezier = nullptr;
    FlyAnimationFirework* firework = nullptr;
    FlyResource* fly = nullptr;
};

TEST_F(FlyResourceTest, ABurstIsCappedAndLeavesOneAfterAnother) {
    Use(bezier, false);
    resources->ChangeResource("coin", 25, source->gameObject());
    // A gain of 25 is capped at the default of ten icons. This stops the test on failure, because
    // front() below needs at least one child.
    ASSERT_EQ(Icons(), 10);
    auto* first = layer->gameObject()->Children().front();
    EXPECT_EQ(first->GetComponent<ImageResourceIcon>()->ResourceId(), "coin");
    EXPECT_EQ(first->GetComponent<engine::RectTransform>()->WorldPosition(),
              source->WorldPosition());
    Frame();
    EXPECT_EQ(Waiting(), 9);  // the first is on its way, the others wait their turn
    // The icons leave 0.1 s apart. After 1 + 51 frames, about 0.87 s, the ninth has left at 0.8 s
    // and the tenth is still due at 0.9 s.
    Seconds(0.85);
    EXPECT_EQ(Waiting(), 1);
    Seconds(0.1);
    EXPECT_EQ(Waiting(), 0);  // the last left 0.9 s after the first
    // Each lives its delay plus the flight; the last is gone 1.4 s after the burst.
    Seconds(0.5);
    EXPECT_EQ(Icons(), 0);
    // The counter did not wait: it showed the new balance at once.
    EXPECT_EQ(counterText->GetText(), "125");
}

TEST_F(FlyResourceTest, TheIconEndsOnTheTarget) {
    Use(bezier, false);
    FlyAnimationBezier::Settings s;
    s.easeX = engine::Ease::InQuad;
    s.midScale = {1.5f, 1.5f};
    s.toScale = {0.5f, 0.5f};
    bezier->Configure(s);
    resources->ChangeResource("coin", 1, source->gameObject());
    // A Ref turns false once its object is destroyed, so the test can ask about the icon after the
    // flight has ended.
    engine::Ref<engine::RectTransform> icon =
        layer->gameObject()->Children().front()->GetComponent<engine::RectTransform>();
    // Fifteen frames are half of the 0.5 s flight, the point where the middle scale applies.
    Seconds(0.25);
    EXPECT_NEAR(icon->LocalScale().x, 1.5f, 0.05f);
    engine::Vector2 mid = icon->WorldPosition();
    // Different eases bend the path: half-way across is not half-way up.
    EXPECT_GT(mid.x - source->WorldPosition().x, mid.y - source->WorldPosition().y + 50);
    // This makes 29 frames, one short of the 30 in the flight. The icon still exists but has not
    // quite arrived, hence the wide tolerances.
    Seconds(0.23);
    ASSERT_TRUE(icon);
    EXPECT_NEAR(icon->WorldPosition().x, target->WorldPosition().x, 25);
    EXPECT_NEAR(icon->WorldPosition().y, target->WorldPosition().y, 60);
    EXPECT_NEAR(icon->LocalScale().x, 0.5f, 0.1f);
    Seconds(0.05);
    EXPECT_FALSE(icon);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(FlyResourceTest, NoSourceOrNoGainSendsNothingButCountersRefresh) {
    Use(bezier, true);
    resources->ChangeResource("coin", 5, nullptr);
    EXPECT_EQ(counterText->GetText(), "105");
    resources->ChangeResource("coin", -30, source->gameObject());
    EXPECT_EQ(counterText->GetText(), "75");
    // Half a coin is a gain, but it is less than one whole icon's worth, so nothing flies.
    resources->ChangeResource("coin", 0.5, source->gameObject());
    resources->ChangeResource("spin", 3, source->gameObject());  // no destination
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(fly->PendingLandings(), 0u);
}

TEST_F(FlyResourceTest, AWaitingCounterCountsUpAsCoinsLand) {
    Use(bezier, true);
    resources->ChangeResource("coin", 25, source->gameObject());
    EXPECT_EQ(Coins(), 125);  // credited and saved at once
    EXPECT_EQ(counterText->GetText(), "100");
    Seconds(0.55);
    // Ten icons share 25 coins, 2.5 each. One has landed by 0.55 s, and the counter shows the
    // running total rounded down: 100 + 2.
    EXPECT_EQ(counterText->GetText(), "102");  // the first coin brought its share
    Seconds(0.2);
    // By 0.75 s three icons have landed, at 0.5, 0.6 and 0.7 s. Their 7.5 coins show as 7.
    EXPECT_EQ(counterText->GetText(), "107");
    Seconds(1.0);
    EXPECT_EQ(counterText->GetText(), "125");
    EXPECT_EQ(fly->PendingLandings(), 0u);
    EXPECT_EQ(counter->Held(), 0.0);
}

TEST_F(FlyResourceTest, CoinsThatWillNotLandReleaseTheCounter) {
    Use(bezier, true);
    resources->ChangeResource("coin", 3, source->gameObject());
    EXPECT_EQ(counterText->GetText(), "100");
    // Disabling the component in mid-flight must give back the whole held amount at once, or the
    // counter would stay at 100 with no landing left to release it.
    fly->SetEnabled(false);
    EXPECT_EQ(counterText->GetText(), "103");
    // A later change no longer flies and the counter follows at once.
    resources->ChangeResource("coin", 2, source->gameObject());
    EXPECT_EQ(counterText->GetText(), "105");
    Seconds(1.0);
    // The three coins were already released, so no late landing may add them a second time.
    EXPECT_EQ(counterText->GetText(), "105");
}

TEST_F(FlyResourceTest, FireworkIconsStayWhereTheyWereMadeAndNothingWaits) {
    Use(firework, true, 4);
    resources->ChangeResource("coin", 6, source->gameObject());
    // Holding is requested, yet this animation brings no icon to the target. The counter therefore
    // shows the full 106 at once instead of waiting for landings.
    EXPECT_EQ(counterText->GetText(), "106");
    Seconds(2.0);
    EXPECT_EQ(Icons(), 4);
    for (auto* child : layer->gameObject()->Children())
        EXPECT_EQ(child->GetComponent<engine::RectTransform>()->WorldPosition(),
                  source->WorldPosition());
}

TEST_F(FlyResourceTest, AFreedCounterIsNeverWritten) {
    Use(bezier, true);
    resources->ChangeResource("coin", 2, source->gameObject());
    // Only the counter's object is destroyed. The target rectangle is a separate object, so the
    // icons still have somewhere to fly and their landings must still be cleared from the pending
    // list.
    engine::Object::Destroy(counterText->gameObject());
    Frame();
    Seconds(1.0);  // the coins land on a counter that is gone
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(fly->PendingLandings(), 0u);
}

}  // namespace
}  // namespace corvane
