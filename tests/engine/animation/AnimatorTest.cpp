/*
 * Runs animators on real UI objects and checks that clip values reach the components beside them.
 * Setting a trigger only records a request; the following frames enter the state, advance its clip
 * and write scale, position, color and alpha. Clip events and state ends come back through
 * subscriptions, whose handlers may even destroy the object being animated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIFixture.h"

namespace engine {
namespace {

class AnimatorTest : public UIFixture {};

std::shared_ptr<AnimatorController> TileController() {
    auto open = std::make_shared<AnimationClip>("open");
    open->SetCurve(AnimatedProperty::ColorR, {{0, 0.5f}, {0.2f, 1}});
    auto locked = std::make_shared<AnimationClip>("locked");
    locked->SetCurve(AnimatedProperty::ColorR, {{0, 1}, {0.2f, 0.5f}});
    auto remove = std::make_shared<AnimationClip>("remove");
    // All three curves run for 0.3 s, so at 0.15 s they meet at easily checked midpoints: scale
    // 0.5, alpha 0.5 and a vertical position of 20.
    remove->SetUniformScale({{0, 1}, {0.3f, 0}});
    remove->SetCurve(AnimatedProperty::Alpha, {{0, 1}, {0.3f, 0}});
    remove->SetCurve(AnimatedProperty::PositionY, {{0, 0}, {0.3f, 40}});
    remove->AddEvent(0.3f, "EndAnimationRemove");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("locked", locked).AddState("open", open).AddState("remove", remove);
    c->AddAnyStateTrigger("open", "open")
        .AddAnyStateTrigger("locked", "locked")
        .AddAnyStateTrigger("remove", "remove");
    return c;
}

TEST_F(AnimatorTest, ClipsDriveTheRectangleGroupAndImageAndTheEndEventMayDestroyTheObject) {
    auto* rt = Panel("Tile", 0, 0, 100, 100);
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* image = rt->gameObject()->GetComponent<UIImage>();
    auto* animator = rt->gameObject()->AddComponent<Animator>();
    animator->SetController(TileController());
    std::vector<std::string> events;
    // The reference turns false once the object is destroyed, so it can still be tested at the
    // end, when the raw pointers above can no longer be used.
    Ref<GameObject> tile = rt->gameObject();
    animator->OnAnimationEvent.Subscribe([&](const std::string& e) {
        events.push_back(e);
        if (e == "EndAnimationRemove") Object::Destroy(tile.Get());
    });

    animator->SetTrigger("open");
    Frames(20);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "open");
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    animator->SetTrigger("remove");
    // One frame lets the trigger be taken first, so that the 0.15 s given to Advance are spent
    // inside the "remove" clip.
    Frame();
    animator->Advance(0.15f);
    EXPECT_NEAR(rt->LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);  // the group takes the alpha, not the image
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    EXPECT_NEAR(rt->AnchoredPosition().y, 20.0f, 2.0f);
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"EndAnimationRemove"}));
    EXPECT_FALSE(tile);
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndKeepsItsState) {
    auto* rt = Panel("Tile", 0, 0, 100, 100);
    auto* animator = rt->gameObject()->AddComponent<Animator>();
    animator->SetController(TileController());
    std::vector<std::string> ends;
    animator->OnStateEnd.Subscribe([&](const std::string& s) { ends.push_back(s); });
    animator->SetTrigger("remove");
    // The clip must be under way but unfinished when the animator is disabled; otherwise standing
    // still would prove nothing.
    Frame();
    Frame();
    animator->SetEnabled(false);
    float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Vector2 scale = rt->LocalScale();
    Frames(30);
    // Compared exactly, without a tolerance, because a disabled animator must not move time at
    // all.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
    EXPECT_EQ(rt->LocalScale(), scale);
    EXPECT_TRUE(ends.empty());
    animator->SetEnabled(true);
    // Playback resumes from where it stood and reaches the end, which is reported a single time.
    Frames(30);
    EXPECT_EQ(ends, (std::vector<std::string>{"remove"}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "");  // only layer 0 exists
}

}  // namespace
}  // namespace engine
