/*
 * Checks layout at two levels: the pure arithmetic that turns child sizes and settings into
 * rectangles, and the rebuild that applies it to a tree of boxes. The arithmetic needs no scene,
 * so its test runs without the fixture. In a rebuild, inner groups must get their size before the
 * outer one places them, because the outer column stacks its children by their heights.
 * Coordinates have y pointing up, so a column starts at the top edge and works down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIFixture.h"

namespace engine {
namespace {

class LayoutGroupTest : public UIFixture {};

TEST(LayoutArrangeTest, RowsAndColumnsWithPaddingSpacingAlignmentAndExpansion) {
    using S = LayoutGroup::Settings;
    const std::vector<Vector2> sizes{{100, 20}, {50, 30}};
    struct Case {
        const char* name;
        S settings;
        std::vector<Rect> expected;
    };
    const Insets pad{10, 10, 10, 10};
    // Padding leaves 180 x 80 of the 200 x 100 area. In the first column the top child sits at 100
    // - 10 - 20 = 70 and the next at 70 - 5 - 30 = 35. Centred, the 55 of content leaves 25 free,
    // so both move down by 12.5. In the sharing row, 180 - 150 = 30 is left over and each child
    // gets 15 more width, 115 and 65.
    const Case cases[] = {
        {"column from the top left",
         {LayoutAxis::Vertical, pad, 5, TextAlign::Left, VerticalAlign::Top},
         {{10, 70, 100, 20}, {10, 35, 50, 30}}},
        {"column centred both ways",
         {LayoutAxis::Vertical, pad, 5, TextAlign::Center, VerticalAlign::Middle},
         {{50, 57.5f, 100, 20}, {75, 22.5f, 50, 30}}},
        {"row at the bottom right",
         {LayoutAxis::Horizontal, pad, 5, TextAlign::Right, VerticalAlign::Bottom},
         {{35, 10, 100, 20}, {140, 10, 50, 30}}},
        {"row whose controlled children share the room and fill its height",
         {LayoutAxis::Horizontal, pad, 0, TextAlign::Left, VerticalAlign::Top, true, true, true,
          true},
         {{10, 10, 115, 80}, {125, 10, 65, 80}}},
        {"row whose free children sit in equal slices",
         {LayoutAxis::Horizontal, pad, 0, TextAlign::Left, VerticalAlign::Top, true, false},
         {{10 + 45 - 50, 70, 100, 20}, {10 + 90 + 20, 60, 50, 30}}},
    };
    // In the last case each slice is 90 wide and a child is centred in its slice despite the left
    // alignment. The child of 100 is wider than its slice, so it starts at 5, inside the padding.
    for (const auto& c : cases) {
        auto rects = LayoutGroup::Arrange({200, 100}, sizes, c.settings);
        ASSERT_EQ(rects.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_NEAR(rects[i].x, c.expected[i].x, 1e-3f) << c.name << " " << i;
            EXPECT_NEAR(rects[i].y, c.expected[i].y, 1e-3f) << c.name << " " << i;
            EXPECT_NEAR(rects[i].width, c.expected[i].width, 1e-3f) << c.name << " " << i;
            EXPECT_NEAR(rects[i].height, c.expected[i].height, 1e-3f) << c.name << " " << i;
        }
    }
    S column{LayoutAxis::Vertical, pad, 5};
    // The length counts the padding at both ends, 10 + 10, and one gap between the two children:
    // 75 in all.
    EXPECT_FLOAT_EQ(LayoutGroup::ContentLength(sizes, column), 20 + 5 + 30 + 20);
    EXPECT_TRUE(LayoutGroup::Arrange({200, 100}, {}, column).empty());
}

TEST_F(LayoutGroupTest, ImmediateRebuildSizesInnerGroupsBeforeTheOuterPlacesThem) {
    auto* outer = Box("Outer", 0, 0, 200, 400);
    auto* outerLayout = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    outerLayout->SetSpacing(10);
    // The inner box starts with no height. Were the outer column placed first, the box after it
    // would have its top at 400 - 0 - 10 = 390 instead of 290.
    auto* inner = Box("Inner", 0, 0, 200, 0, outer);
    auto* innerLayout = inner->gameObject()->AddComponent<VerticalLayoutGroup>();
    innerLayout->SetFitContent(true);
    Box("A", 0, 0, 200, 50, inner);
    Box("B", 0, 0, 200, 50, inner);
    auto* after = Box("After", 0, 0, 200, 30, outer);
    auto* skipped = Box("Skipped", 123, 45, 10, 10, outer);
    skipped->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuildLayoutImmediate(outer);
    EXPECT_FLOAT_EQ(inner->Size().y, 100.0f);
    // The outer column: the inner group at the top, then 10 of spacing, then the last box.
    EXPECT_FLOAT_EQ(inner->WorldRect().YMax(), 400.0f);
    EXPECT_FLOAT_EQ(after->WorldRect().YMax(), 290.0f);
    EXPECT_EQ(skipped->AnchoredPosition(), Vector2(123, 45));

    // A new row grows the inner group and pushes the box down on the next rebuild.
    Box("C", 0, 0, 200, 50, inner);
    // Three rows make the inner group 150 high, so the last box has its top at 400 - 150 - 10 =
    // 240.
    LayoutRebuilder::ForceRebuildLayoutImmediate(outer);
    EXPECT_FLOAT_EQ(after->WorldRect().YMax(), 240.0f);
    // Inactive children take no room.
    inner->gameObject()->SetActive(false);
    // Rebuilding the outer group alone is enough here, since no inner size has to be worked out
    // again. The spacing goes along with the hidden child, so the box reaches the very top.
    outerLayout->Rebuild();
    EXPECT_FLOAT_EQ(after->WorldRect().YMax(), 400.0f);
}

}  // namespace
}  // namespace engine
