/*
 * Checks the creation of grid cells in a scroll list, and what happens when the number of columns
 * makes no grid. The fixture builds a viewport that carries the ScrollList, with the content
 * rectangle beneath it; each case then passes Cell as the factory that gives new objects their
 * size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "framework/extensions/ScrollExtensions.h"
#include "framework/extensions/ScrollListExtensions.h"

namespace corvane {
namespace {

class ScrollExtensionsTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, before any scene objects are created.
        EngineFixture::SetUp();
        auto* viewport =
            engine::RectTransform::Create("Viewport", static_cast<engine::RectTransform*>(nullptr));
        viewport->SetSizeDelta({340, 200});
        content = engine::RectTransform::Create("Content", viewport);
        list = viewport->gameObject()->AddComponent<engine::ScrollList>();
        list->SetContent(content);
    }
    // Static, so that its address is a plain function pointer that can be handed over without a
    // fixture object.
    static void Cell(engine::GameObject& o) {
        o.AddComponent<engine::RectTransform>()->SetSizeDelta({100, 80});
    }
    engine::RectTransform* content = nullptr;
    engine::ScrollList* list = nullptr;
};

// Content 340 wide, cells 100 x 80, three a row: gap 10; rows 20 from the top, 5 apart.
TEST_F(ScrollExtensionsTest, AddsCellsInRowsAndCountsOnlyFilledRows) {
    auto cells =
        ScrollExtensions::AddedVerticalCells(list, &ScrollExtensionsTest::Cell, 5, 3, 20, 5);
    ASSERT_EQ(cells.size(), 5u);
    struct Case {
        int cell;
        engine::Vector2 centre;
    };
    // Cell 4 is column 1 of row 1: x = 10 + 110 + 50 = 170, and y = -(20 + 85 + 40) = -145.
    for (const Case& c :
         {Case{0, {60, -60}}, Case{2, {280, -60}}, Case{3, {60, -145}}, Case{4, {170, -145}}}) {
        auto* rt = cells[c.cell]->GetComponent<engine::RectTransform>();
        EXPECT_EQ(rt->AnchoredPosition(), c.centre) << c.cell;
    }
    // Five cells in threes make 5 / 3 = 1 full row of 80 + 5, although cells 3 and 4 are still
    // placed below it.
    EXPECT_FLOAT_EQ(content->Size().y, 20 + 85) << "the half row adds nothing";
}

TEST_F(ScrollExtensionsTest, NoColumnsIsRefusedWithoutACrash) {
    engine::LogCapture log;
    EXPECT_TRUE(ScrollExtensions::AddedVerticalCells(list, &ScrollExtensionsTest::Cell, 4, 0, 0, 0)
                    .empty());
    EXPECT_EQ(content->gameObject()->ChildCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ScrollExtensions: 0 columns"), 1);
    // Two valid cells give VerticalLayout something to arrange. With 0 or -3 columns it has to
    // keep both and leave the content height a number.
    ScrollExtensions::AddedVerticalCells(list, &ScrollExtensionsTest::Cell, 2, 2, 0, 0);
    ScrollListExtensions::VerticalLayout(list, 0);
    ScrollListExtensions::VerticalLayout(list, -3);
    EXPECT_EQ(content->gameObject()->ChildCount(), 2u);
    EXPECT_FALSE(std::isnan(content->Size().y));
}

}  // namespace
}  // namespace corvane
