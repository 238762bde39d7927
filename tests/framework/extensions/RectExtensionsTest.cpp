/*
 * Checks how rectangles are scaled to fit a space and how a box is sized around its children.
 * FitScale is tried alone as plain arithmetic first; the fixture cases then go through real
 * RectTransform objects, where the scale is both returned and written to the child.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/RectExtensions.h"

namespace corvane {
namespace {

TEST(RectExtensionsFitTest, ScaleForEverySize) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        engine::Vector2 room, size;
        float min, max, scale;
    };
    // The scale is the smaller of room / size on the two axes, held between min and max. For
    // 100x50 and 200x200 that is min(0.5, 0.25) = 0.25; for 10x10 and 100x100 the 0.1 is raised to
    // the minimum 0.5. An axis whose ratio is NaN sets no limit, and negative room ends at the
    // minimum.
    for (const Case& c :
         {Case{{100, 50}, {200, 200}, 0, 1, 0.25f}, Case{{400, 400}, {100, 200}, 0, 1, 1},
          Case{{400, 400}, {100, 200}, 0, 5, 2}, Case{{10, 10}, {100, 100}, 0.5f, 1, 0.5f},
          Case{{100, 50}, {0, 0}, 0, 1, 1},       // no extent: no limit
          Case{{100, 50}, {0, 100}, 0, 1, 0.5f},  // one axis decides
          Case{{0, 0}, {0, 0}, 0, 1, 1},          // 0 / 0
          Case{{0, 0}, {10, 10}, 0, 1, 0}, Case{{-5, 10}, {10, 10}, 0, 1, 0},
          Case{{nan, 10}, {10, 10}, 0, 1, 1}}) {
        const float s = RectExtensions::FitScale(c.room, c.size, c.min, c.max);
        EXPECT_FALSE(std::isnan(s));
        EXPECT_FLOAT_EQ(s, c.scale)
            << c.room.x << "x" << c.room.y << " in " << c.size.x << "x" << c.size.y;
    }
}

class RectExtensionsTest : public engine::EngineFixture {};
struct Plain : engine::Component {};

TEST_F(RectExtensionsTest, FitsIntoParentAndContent) {
    auto* parent =
        engine::RectTransform::Create("Parent", static_cast<engine::RectTransform*>(nullptr));
    parent->SetSizeDelta({300, 100});
    auto* child = engine::RectTransform::Create("Child", parent);
    child->SetSizeDelta({600, 100});
    // The width decides: 300 / 600 = 0.5, against 100 / 100 = 1 for the height.
    EXPECT_FLOAT_EQ(RectExtensions::ResizeInParent(child, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(child->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(RectExtensions::ResizeRTinRT(child, nullptr, 0, 1), 1.0f);
    // Undoes the 0.5 written above, so the next call starts from an unscaled child.
    child->SetLocalScale({1, 1});
    EXPECT_FLOAT_EQ(RectExtensions::ResizeInRT(child, parent, 0, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(
        RectExtensions::ResizeInRT(child, parent->gameObject()->AddComponent<Plain>(), 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(child->LocalScale().x, 0.25f)
        << "a parent that is no rectangle changes nothing";

    // A spans x -20..-10 and y 5..15, B spans x 25..35 and y 20..40 around its centred pivot.
    // Together that is 55 by 35 with its lower left corner at (-20, 5), so both children move by
    // (20, -5) to bring that corner to the origin.
    auto* box = engine::RectTransform::Create("Box", static_cast<engine::RectTransform*>(nullptr));
    auto* a = engine::RectTransform::Create("A", box);
    a->SetSizeDelta({10, 10});
    a->SetPivot({0, 0});
    a->SetAnchoredPosition({-20, 5});
    auto* b = engine::RectTransform::Create("B", box);
    b->SetSizeDelta({10, 20});
    b->SetPivot({0.5f, 0.5f});
    b->SetAnchoredPosition({30, 30});
    RectExtensions::ResizeForContent(box);
    EXPECT_EQ(box->Size(), (engine::Vector2{55, 35}));
    EXPECT_EQ(a->AnchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_EQ(b->AnchoredPosition(), (engine::Vector2{50, 25}));
}

}  // namespace
}  // namespace corvane
