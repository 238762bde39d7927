/*
 * Checks a segmented bar that gives each value a piece and uncovers that piece's share through
 * mask insets. Pieces span the whole bar, and their left and right insets cut them down so that
 * one begins where the other ends. A refresh with new values moves the insets over the following
 * frames instead of jumping.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/menus/progress/ProgressPieceView.h"
#include "framework/menus/progress/ProgressView.h"

namespace corvane {
namespace {

void Piece(engine::GameObject& o) {
    o.AddComponent<engine::RectTransform>()->Stretch();
    o.AddComponent<engine::RectMask>();
    engine::RectTransform::Create("Fill", o.GetComponent<engine::RectTransform>())
        ->gameObject()
        ->AddComponent<engine::UIImage>();
    o.AddComponent<ProgressPieceView>();
}

class ProgressViewTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bar = engine::RectTransform::Create("Bar");
        bar->SetSizeDelta({200, 20});
        view = bar->gameObject()->AddComponent<ProgressView>();
        view->Configure(Piece, nullptr, {}, {}, false);
    }
    engine::Insets Insets(std::size_t i) {
        return view->Pieces().at(i)->GetComponent<engine::RectMask>()->GetInsets();
    }

    engine::RectTransform* bar = nullptr;
    ProgressView* view = nullptr;
};

TEST_F(ProgressViewTest, EachPieceShowsItsShareAndSlidesToNewValues) {
    view->Refresh({engine::Color::White(), engine::Color::Black()}, {1, 3});
    ASSERT_EQ(view->Pieces().size(), 2u);
    EXPECT_FLOAT_EQ(Insets(0).left, 0.0f);
    // 1 of 4 parts of 200 units is 50, so the first piece hides 150 on the right and the second
    // starts at 50.
    EXPECT_FLOAT_EQ(Insets(0).right, 150.0f);
    EXPECT_FLOAT_EQ(Insets(1).left, 50.0f);
    EXPECT_FLOAT_EQ(Insets(1).right, 0.0f);
    // New values: the same pieces slide at 100 units a second, landing on the target.
    view->Refresh({}, {3, 1});
    EXPECT_EQ(view->Pieces().size(), 2u);
    Frames(30);  // half a second
    // Half a second at 100 units a second takes the inset from 150 to 100, halfway to its target
    // of 50.
    EXPECT_NEAR(Insets(0).right, 100.0f, 1.0f);
    Frames(60);
    // 60 more frames could cover 100 units but only 50 are left, so this also checks that the
    // slide does not overshoot.
    EXPECT_FLOAT_EQ(Insets(0).right, 50.0f);
    EXPECT_FLOAT_EQ(Insets(1).left, 150.0f);
}

TEST_F(ProgressViewTest, ValuesSummingToZeroShowEmptyPieces) {
    view->Refresh({}, {0, 0});
    ASSERT_EQ(view->Pieces().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(Insets(i).left, 0.0f);
        // With no sum to divide by, the right inset takes the full 200 units and nothing shows.
        EXPECT_FLOAT_EQ(Insets(i).right, 200.0f);
    }
}

}  // namespace
}  // namespace corvane
