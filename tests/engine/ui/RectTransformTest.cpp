/*
 * Checks how anchors, pivot, position and size delta combine into a place in the world, and how
 * parents pass on their scale and rotation. The anchors pick points on the parent, the size delta
 * is added to the span between them, and the pivot is the point of the rectangle that the anchored
 * position places. Most expected numbers rest on a 400 x 200 parent with its corner at the world
 * origin, so unless it is transformed, parent and world coordinates agree.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class RectTransformTest : public EngineFixture {
protected:
    // A 400 x 200 parent whose lower-left corner is the world origin.
    RectTransform* Parent() {
        auto* p = RectTransform::Create("Parent");
        p->SetAnchors({0, 0}, {0, 0});
        p->SetPivot({0, 0});
        p->SetSizeDelta({400, 200});
        return p;
    }
};

void ExpectNear(Vector2 a, Vector2 b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheWorldCorners) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vector2 lowerLeft, upperRight;
    };
    // In the first case the anchor is at (200, 100), the pivot lands at (210, 120), and half of
    // 100 x 50 taken off gives (160, 95). In the stretched case the anchors span 400 x 200 and the
    // delta of -20 leaves 380 x 180, a margin of 10 on each side.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {160, 95}, {260, 145}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {10, 10},
         {390, 190}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {345, 145}, {395, 195}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 30}, {0, 0}, {400, 30}},
        {"pivot at the corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 10}, {100, 50}, {110, 60}},
    };
    auto* parent = Parent();
    for (const auto& c : cases) {
        auto* rt = RectTransform::Create(c.name, parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.sizeDelta);
        auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.lowerLeft, c.name);
        ExpectNear(corners[2], c.upperRight, c.name);
        // Corners run clockwise from the lower left, so index 1 is the upper left and index 2 the
        // upper right.
        ExpectNear(corners[1], {c.lowerLeft.x, c.upperRight.y}, c.name);
        EXPECT_EQ(rt->WorldRect(), Rect::FromMinMax(corners[0], corners[2])) << c.name;
    }
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivotAndCarryToChildren) {
    auto* parent = Parent();
    parent->SetLocalScale({2, 2});
    auto* rt = RectTransform::Create("Child", parent);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({50, 50});
    rt->SetSizeDelta({20, 10});
    rt->SetLocalRotation(90.0f);
    // Pivot at (50, 50) of the parent, doubled to (100, 100); the 20 x 10 turned upright.
    ExpectNear(rt->WorldPosition(), {100, 100});
    // Scaled by 2 the box is 40 x 20, and the quarter turn makes it 20 wide and 40 high: x from 90
    // to 110, y from 80 to 120.
    Rect world = rt->WorldRect();
    EXPECT_NEAR(world.width, 20.0f, 1e-3f);
    EXPECT_NEAR(world.height, 40.0f, 1e-3f);
    EXPECT_TRUE(rt->ContainsWorldPoint({100, 118}));
    EXPECT_FALSE(rt->ContainsWorldPoint({118, 100}));  // inside the unturned box only
}

TEST_F(RectTransformTest, SizeAndOffsetsWhateverTheAnchors) {
    auto* parent = Parent();
    auto* rt = RectTransform::Create("Child", parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size is the parent's plus the delta, so asking for 300 x 100 in
    // 400 x 200 has to store -100 on both axes.
    rt->SetSize({300, 100});
    ExpectNear(rt->Size(), {300, 100});
    ExpectNear(rt->SizeDelta(), {-100, -100});
    rt->SetPivot({0, 0});
    // Offsets are measured from the anchors: the upper right corner is (400 - 30, 200 - 40) =
    // (370, 160).
    rt->SetOffsets({10, 20}, {-30, -40});
    ExpectNear(rt->WorldRect().Min(), {10, 20});
    ExpectNear(rt->WorldRect().Max(), {370, 160});
    // The size follows the parent through the anchors.
    parent->SetSizeDelta({500, 200});
    // The offsets stay fixed, so 100 more parent width goes straight into the child: 360 becomes
    // 460.
    ExpectNear(rt->Size(), {460, 140});
}

TEST_F(RectTransformTest, MovingUnderAnotherParentKeepsThePlaceOnScreen) {
    auto* a = Parent();
    a->SetAnchoredPosition({30, 40});
    a->SetLocalRotation(30.0f);
    a->SetLocalScale({0.5f, 0.5f});
    auto* b = RectTransform::Create("B");
    b->SetAnchoredPosition({-200, 300});
    b->SetLocalRotation(-45.0f);
    b->SetLocalScale({2, 2});
    b->SetPivot({1, 0});

    auto* rt = RectTransform::Create("Tile", a);
    rt->SetAnchoredPosition({70, 20});
    rt->SetSizeDelta({100, 120});
    rt->SetLocalRotation(10.0f);
    auto before = rt->GetWorldCorners();

    // Both parents scale evenly on x and y, so the old place can be matched exactly. Uneven scale
    // combined with rotation could need a skew, which position, rotation and scale cannot express.
    rt->SetParent(b, true);
    EXPECT_EQ(rt->gameObject()->Parent(), b->gameObject());
    auto after = rt->GetWorldCorners();
    // Comparing all the corners also catches a wrong rotation or scale, which the position alone
    // would not show.
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i], "kept");
    // The world scale of 0.5 came from the old parent; under a parent scaled by 2 it takes 0.5 / 2
    // = 0.25.
    EXPECT_NEAR(rt->LocalScale().x, 0.25f, 1e-4f);

    // Without keeping its place it keeps its local values instead.
    Vector2 local = rt->AnchoredPosition();
    rt->SetParent(a, false);
    ExpectNear(rt->AnchoredPosition(), local);
}

TEST_F(RectTransformTest, SetWorldPositionMovesThePivotThere) {
    auto* parent = Parent();
    parent->SetLocalScale({2, 2});
    auto* rt = RectTransform::Create("Child", parent);
    // The parent doubles everything, so the pivot has to lie at (150, 50) in the parent's own
    // units.
    rt->SetWorldPosition({300, 100});
    ExpectNear(rt->WorldPosition(), {300, 100});
}

}  // namespace
}  // namespace engine
