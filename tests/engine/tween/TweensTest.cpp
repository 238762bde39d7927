/*
 * Starts tweens on UI objects, then ticks the shared TweenManager by hand with chosen time steps,
 * so the expected values follow from simple sums. Scaled and unscaled time are passed separately,
 * which lets a test pause one and run the other. The fixture clears the manager before and after
 * each test, since a leftover tween would upset the counts checked here.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIFixture.h"

namespace engine {
namespace {

class TweensTest : public UIFixture {
protected:
    void Run(int frames, float dt = 0.05f, float unscaled = 0.05f) {
        for (int i = 0; i < frames; ++i) TweenManager::Main().Tick(dt, unscaled);
    }
};

TEST_F(TweensTest, RelativeWorldMovesOnOneIconAddUpWhateverTheirEases) {
    auto* icon = Box("Icon", 100, 100, 10, 10);
    icon->SetPivot({0.5f, 0.5f});
    Vector2 start = icon->WorldPosition();
    // Both moves run at once on the same position, so each must add its own change; writing a
    // whole position would wipe out the other's axis.
    Tweens::MoveBy(icon, {0, 200}, 0.5f)->SetEase(Ease::Linear);
    Tweens::MoveBy(icon, {-80, 0}, 0.5f)->SetEase(Ease::InCubic);
    Run(5);
    // Half way the linear axis is half done while the cubic one has barely started.
    EXPECT_NEAR(icon->WorldPosition().y - start.y, 100.0f, 0.01f);
    // At half time InCubic stands at 0.5 cubed, 0.125, so x has moved about -10 of its -80; a
    // linear ease would already be at -40.
    EXPECT_GT(icon->WorldPosition().x - start.x, -20.0f);
    Run(6);
    EXPECT_NEAR(icon->WorldPosition().x, start.x - 80, 0.01f);
    EXPECT_NEAR(icon->WorldPosition().y, start.y + 200, 0.01f);
}

TEST_F(TweensTest, StoppingAnObjectsTweensStopsEveryKindOnIt) {
    auto* rt = Panel("Tile", 0, 0, 100, 100);
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* other = Panel("Other", 0, 0, 100, 100);
    Tweens::MoveAnchored(rt, {200, 0}, 1.0f);
    Tweens::Scale(rt, 2.0f, 1.0f);
    Tweens::Fade(group, 0.0f, 1.0f);
    Tweens::MoveAnchored(other, {200, 0}, 1.0f);
    Run(2);
    // Passing true jumps the tweens to their end values, so 200, 2 and 0 are reached after only
    // 0.1 s of 1 s.
    EXPECT_EQ(Tweens::Kill(rt->gameObject(), true), 3);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(200, 0));
    EXPECT_EQ(rt->LocalScale(), Vector2(2, 2));
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(Tweens::IsTweening(other));
    // The rectangle alone: position and scale, not the group's fade.
    Tweens::MoveAnchored(rt, {0, 0}, 1.0f);
    Tweens::Fade(group, 1.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(rt), 1);
    EXPECT_TRUE(Tweens::IsTweening(group));
}

TEST_F(TweensTest, FadesOfAnImageRotationsAndAGoneTarget) {
    auto* rt = Panel("Tile", 0, 0, 100, 100);
    auto* image = rt->gameObject()->GetComponent<UIImage>();
    bool done = false;
    Tweens::Fade(image, 0.25f, 0.2f)->OnComplete([&] { done = true; });
    Tweens::Rotate(rt, 90.0f, 0.2f)->SetDelay(0.1f).SetUnscaled();
    // Four ticks give 0.4 s of unscaled time, enough for the 0.1 s delay and the 0.2 s turn, and 0
    // s of scaled time for the fade.
    Run(4, 0.0f, 0.1f);  // paused game: only the unscaled rotation moves
    EXPECT_EQ(image->GetColor().a, 1.0f);
    EXPECT_EQ(rt->LocalRotation(), 90.0f);
    Run(4);
    EXPECT_TRUE(done);
    EXPECT_EQ(image->GetColor().a, 0.25f);

    Tweens::MoveAnchored(rt, {50, 50}, 1.0f);
    Object::Destroy(rt->gameObject());
    Frame();  // freed
    Run(30);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
    // Tweens on nothing are harmless and already over.
    EXPECT_FALSE(Tweens::Scale(static_cast<RectTransform*>(nullptr), 1.0f, 1.0f)->IsActive());
}

TEST_F(TweensTest, APlainValueIsHandedOverEveryStepAndStopsByItsName) {
    float seen = 0.0f;
    int owner = 0;
    Tweens::Value(
        10.0f, 20.0f, 1.0f, [&](float v) { seen = v; }, &owner)
        ->SetEase(Ease::Linear);
    Run(10);
    EXPECT_NEAR(seen, 15.0f, 1e-3f);
    // Only the address of owner matters, as the key to stop by. Completing hands the end value to
    // the callback once more, which is how seen goes from 15 to 20.
    EXPECT_EQ(Tweens::Kill(&owner, true), 1);
    EXPECT_EQ(seen, 20.0f);
}

}  // namespace
}  // namespace engine
