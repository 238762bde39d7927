/*
 * Checks small visual components by adding each to a real UI object, running frames and reading
 * back the colour, rotation, scale or active state it leaves. Most of them work from the frame
 * loop, so a changed input shows up only after the next frame. LayoutRotate is the exception: its
 * calls act on the children at once, and its random angles are checked by replaying the same seed.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/random/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFixture.h"
#include "framework/components/AlphaImage.h"
#include "framework/components/LayoutRotate.h"
#include "framework/components/PlatformOnlyObject.h"
#include "framework/components/ResizeInParent.h"
#include "framework/components/RotateObject.h"

namespace corvane {
namespace {

class SmallComponentsTest : public engine::UIFixture {};

TEST_F(SmallComponentsTest, AlphaAndRotation) {
    auto* panel = Panel("P", 0, 0, 10, 10);
    auto* graphic = panel->gameObject()->GetComponent<engine::Graphic>();
    graphic->SetColor({0.2f, 0.4f, 0.6f, 1});
    panel->gameObject()->AddComponent<AlphaImage>()->SetAlpha(0.25f);
    panel->gameObject()->AddComponent<RotateObject>()->SetRotateSpeed(60);
    Frames(30);
    EXPECT_EQ(graphic->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    // 60 degrees a second for 30 frames, half a second, gives 30 degrees. One frame turns 1
    // degree, so the tolerance allows for being a single frame early or late.
    EXPECT_NEAR(panel->LocalRotation(), 30, 1.01f);
}

TEST_F(SmallComponentsTest, PlatformOnlyObjectShowsOnListedPlatformsOnly) {
    struct Case {
        const char* name;
        bool setList;
        std::vector<engine::RuntimePlatform> list;
        bool shown;
    };
    // The listed row uses the platform the test runs on, so it holds on whichever one that is. A
    // list set to empty and a list never set both hide the object.
    const Case cases[] = {{"listed", true, {engine::Application::Platform()}, true},
                          {"not listed", true, {}, false},
                          {"no list", false, {}, false}};
    for (const Case& c : cases) {
        auto* object = Box(c.name, 0, 0, 1, 1)->gameObject();
        auto* only = object->AddComponent<PlatformOnlyObject>();
        if (c.setList) only->SetSupportedPlatforms(c.list);
        Frame();
        EXPECT_EQ(object->ActiveSelf(), c.shown) << c.name;
    }
}

TEST_F(SmallComponentsTest, ResizeInParentFollowsEitherSize) {
    auto* parent = Box("Parent", 0, 0, 200, 100);
    auto* child = Box("Child", 0, 0, 400, 100, parent);
    child->gameObject()->AddComponent<ResizeInParent>();
    Frame();
    // The scale is the smaller of the two ratios: 200 / 400 = 0.5 across and 100 / 100 = 1 down,
    // so 0.5. With the parent at 100 by 100 the width gives 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(child->LocalScale().x, 0.5f);
    parent->SetSizeDelta({100, 100});
    Frame();
    EXPECT_FLOAT_EQ(child->LocalScale().x, 0.25f);
    child->SetSizeDelta({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(child->LocalScale().x, 1.0f) << "no size: the largest scale, never NaN";
}

TEST_F(SmallComponentsTest, LayoutRotateDrawsOnceAChildInRange) {
    auto* row = Box("Row", 0, 0, 10, 10);
    for (int i = 0; i < 4; ++i) Box("C", 0, 0, 1, 1, row);
    auto* rotate = row->gameObject()->AddComponent<LayoutRotate>();
    rotate->SetRange(-15, 15);
    engine::Random::Seed(4);
    rotate->RandomRotate();
    // Seeding again replays the same numbers, so angle i must belong to child i. This holds only
    // while RandomRotate makes one draw for each child, in child order; an extra draw would shift
    // the angles that follow.
    engine::Random::Seed(4);
    for (int i = 0; i < 4; ++i) {
        const float angle = engine::Random::Range(-15.0f, 15.0f);
        EXPECT_FLOAT_EQ(
            row->gameObject()->Child(i)->GetComponent<engine::RectTransform>()->LocalRotation(),
            angle);
    }
    rotate->Reset();
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(
            row->gameObject()->Child(i)->GetComponent<engine::RectTransform>()->LocalRotation(), 0);
}

}  // namespace
}  // namespace corvane
