/*
 * Checks the layout of children that already exist in a scroll list: their positions, and the
 * height the content takes from them. A last direct call to GetPosition tries the same cell
 * arithmetic with a pivot other than the centre.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "framework/extensions/ScrollListExtensions.h"

namespace corvane {
namespace {

class ScrollListExtensionsTest : public engine::EngineFixture {};

// Content 340 wide, cells 100 x 80, three columns: gap (340 - 300) / 4 = 10.
TEST_F(ScrollListExtensionsTest, LaysChildrenOutInColumnsAndFitsTheContent) {
    auto* viewport =
        engine::RectTransform::Create("Viewport", static_cast<engine::RectTransform*>(nullptr));
    viewport->SetSizeDelta({340, 200});
    auto* content = engine::RectTransform::Create("Content", viewport);
    auto* list = viewport->gameObject()->AddComponent<engine::ScrollList>();
    list->SetContent(content);
    for (int i = 0; i < 5; ++i)
        engine::RectTransform::Create("Cell", content)->SetSizeDelta({100, 80});
    ScrollListExtensions::VerticalLayout(list, 3);
    struct Case {
        int child;
        engine::Vector2 position;
    };
    // Positions are cell centres measured from the top left, with y falling: row 1 lies at -(10 +
    // 80 + 10 + 40) = -140.
    for (const Case& c : {Case{0, {60, -50}}, Case{1, {170, -50}}, Case{2, {280, -50}},
                          Case{3, {60, -140}}, Case{4, {170, -140}}}) {
        auto* cell = content->gameObject()->Child(c.child)->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(cell->AnchoredPosition().x, c.position.x) << c.child;
        EXPECT_FLOAT_EQ(cell->AnchoredPosition().y, c.position.y) << c.child;
    }
    // The unfinished second row counts in full here, with a gap above, between and below the rows:
    // 190.
    EXPECT_FLOAT_EQ(content->Size().y, 10 * 3 + 80 * 2);
    // Row 1, column 2, gap 4, pivot at the top left: x = 4 + 2 * (10 + 4) = 32 and y = -(4 + 20 +
    // 4) = -28.
    EXPECT_EQ(ScrollListExtensions::GetPosition(1, 2, 4, {0, 1}, {10, 20}),
              (engine::Vector2{32, -28}));
}

}  // namespace
}  // namespace corvane
