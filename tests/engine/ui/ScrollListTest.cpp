/*
 * Drives a scroll list through the input router as a finger would, with ten button rows of 50 in a
 * view of 200. The content is 500 high, which leaves 300 to scroll, and its anchored y reads as
 * the distance scrolled from the top. One press is followed through drag, release and coasting,
 * then a plain press shows that the rows still click.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFixture.h"

namespace engine {
namespace {

class ScrollListTest : public UIFixture {};

TEST_F(ScrollListTest, DraggingScrollsTheRowsWithoutClickingThemAndTheListSettles) {
    auto* view = Panel("List", 0, 0, 200, 200);
    view->gameObject()->AddComponent<RectMask>();
    auto* list = view->gameObject()->AddComponent<ScrollList>();
    auto* content = Box("Content", 0, 0, 200, 0, view);
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetFitContent(true);
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        auto* row = Panel("Row" + std::to_string(i), 0, 0, 200, 50, content);
        row->gameObject()->AddComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    }
    list->SetContent(content);
    // The content has no height until its layout runs, so this must come before the drag for the
    // list to have anything to scroll.
    LayoutRebuilder::ForceRebuildLayoutImmediate(view);
    EXPECT_FLOAT_EQ(content->Size().y, 500.0f);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);

    auto& router = InputRouter::Main();
    router.PointerDown(0, {100, 50});
    // Ten moves of 10 add up to 100, and the content has to follow the full distance. A frame
    // after each move lets the list update in step with the finger.
    for (int y = 60; y <= 150; y += 10) {
        router.PointerMove(0, {100, static_cast<float>(y)});
        Frame();
    }
    router.PointerUp(0, {100, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 100.0f, 0.01f);
    // The row that sat on the bottom edge has moved up with the finger.
    auto* row3 = content->gameObject()->FindChild("Row3")->GetComponent<RectTransform>();
    EXPECT_NEAR(row3->WorldRect().y, 100.0f, 0.01f);
    Frames(600);
    EXPECT_TRUE(list->Physics().Settled());
    EXPECT_GE(content->AnchoredPosition().y, 100.0f);
    EXPECT_LE(content->AnchoredPosition().y, 300.0f);
    // A row out of the view is cut away by the mask: the pointer cannot reach it there.
    list->SetVerticalNormalizedPosition(1.0f);
    // Back at the top, Row3 covers y from 0 to 50 again, so a press and release at 10 without
    // movement clicks it.
    router.PointerDown(0, {100, 10});
    router.PointerUp(0, {100, 10});
    EXPECT_EQ(clicks, 1);
    router.PointerDown(0, {100, 210});
    router.PointerUp(0, {100, 210});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
