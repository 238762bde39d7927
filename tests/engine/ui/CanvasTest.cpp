/*
 * Checks how a canvas turns screen pixels into canvas units, and in which order canvases draw.
 * FitToScreen takes a pixel size, the scaler beside the canvas picks the factor, and the canvas
 * size is the screen divided by that factor. The safe area goes through the same factor, from
 * insets held by the static Screen, so that test sets both the canvas and the Screen to one size.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class CanvasTest : public EngineFixture {
protected:
    // The insets are static and would outlive the test, shrinking the safe area seen by later
    // ones.
    void TearDown() override {
        Screen::SetSafeAreaInsets(0, 0, 0, 0);
        EngineFixture::TearDown();
    }
};

TEST_F(CanvasTest, ScalerFitsThePortraitReferenceToScreensOfEveryShape) {
    struct Case {
        Vector2 screen;
        float match;
        float factor;
        Vector2 canvasSize;
    };
    // The factor blends the width and height ratios to the 1080 x 1920 reference, with match as
    // the weight in a geometric mean. For 1080 x 2400 at 0.5 the ratios are 1 and 1.25, the factor
    // is the square root of 1.25, 1.118, and the width becomes 1080 / 1.118 = 966.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f, {1080, 1920}},              // the reference itself
        {{540, 960}, 0.5f, 0.5f, {1080, 1920}},                // same shape, smaller
        {{1080, 2400}, 0.5f, 1.118034f, {966, 2146.6f}},       // a tall phone
        {{1536, 2048}, 0.5f, 1.2316806f, {1247.1f, 1662.8f}},  // a tablet
        {{720, 1600}, 0.0f, 0.6666667f, {1080, 2400}},         // matching the width only
        {{720, 1600}, 1.0f, 0.8333333f, {864, 1920}},          // matching the height only
    };
    auto* o = GameObject::Create("Canvas");
    auto* canvas = o->AddComponent<Canvas>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    for (const auto& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        canvas->FitToScreen(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-4f) << c.screen.x << "x" << c.screen.y;
        Vector2 size = canvas->Rect()->Size();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.5f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.5f);
        // The canvas covers the screen exactly, in pixels.
        Rect world = canvas->Rect()->WorldRect();
        EXPECT_NEAR(world.width, c.screen.x, 0.01f);
        EXPECT_NEAR(world.height, c.screen.y, 0.01f);
    }
    // A screen without size gives a factor of 1 instead of 0, which could not be divided by.
    EXPECT_FLOAT_EQ(CanvasScaler::ComputeScaleFactor({0, 0}, {1080, 1920}, 0.5f), 1.0f);

    // Expand: the reference always fits, and the canvas grows along the longer side.
    scaler->SetMatchMode(ScreenMatchMode::Expand);
    struct Grown {
        Vector2 screen;
        Vector2 canvasSize;
    };
    // Expand takes the smaller ratio. For 1536 x 2048 the ratios are 1.422 and 1.067, so the
    // height stays at 1920 and the width grows to 1536 / 1.067 = 1440.
    for (const Grown g : {Grown{{720, 1600}, {1080, 2400}}, Grown{{1536, 2048}, {1440, 1920}},
                          Grown{{540, 960}, {1080, 1920}}}) {
        canvas->FitToScreen(g.screen);
        EXPECT_NEAR(canvas->Rect()->Size().x, g.canvasSize.x, 0.5f) << g.screen.x;
        EXPECT_NEAR(canvas->Rect()->Size().y, g.canvasSize.y, 0.5f) << g.screen.x;
    }
}

TEST_F(CanvasTest, SafeAreaIsTheScreenInsetsInCanvasUnits) {
    auto* o = GameObject::Create("Canvas");
    auto* canvas = o->AddComponent<Canvas>();
    o->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.0f);
    canvas->FitToScreen({540, 1200});  // half the reference width: 2 units per pixel
    Screen::Set(540, 1200);
    Screen::SetSafeAreaInsets(0, 40, 0, 20);  // a notch at the top, a bar at the bottom
    Rect safe = canvas->SafeArea();
    // The y axis points up, so the bottom inset sets y: 20 pixels times 2 is 40 units. The top
    // inset takes 80 units off the upper edge.
    EXPECT_FLOAT_EQ(safe.y, 40.0f);
    EXPECT_FLOAT_EQ(safe.YMax(), 2400.0f - 80.0f);
    // Together these insets take 1400 of the 1200 pixels, which by plain subtraction would leave a
    // height of -200 pixels.
    Screen::SetSafeAreaInsets(0, 700, 0,
                              700);  // nonsense insets: an empty area, not a negative one
    EXPECT_GE(canvas->SafeArea().height, 0.0f);
    EXPECT_FLOAT_EQ(safe.width, 1080.0f);
}

TEST_F(CanvasTest, RootCanvasesDrawBySortOrderThenCreationAndNestedOnesWithTheirParent) {
    auto* a = GameObject::Create("A")->AddComponent<Canvas>();
    auto* b = GameObject::Create("B")->AddComponent<Canvas>();
    auto* c = GameObject::Create("C")->AddComponent<Canvas>();
    auto* nested = GameObject::Create("Nested", a->gameObject())->AddComponent<Canvas>();
    a->SetSortOrder(5);
    EXPECT_FALSE(nested->IsRoot());
    // Canvases b and c share the default order and so keep their creation order, while 5 puts a
    // last although it was made first. The nested canvas is not listed.
    EXPECT_EQ(Canvas::RootCanvasesInOrder(), (std::vector<Canvas*>{b, c, a}));
    c->SetEnabled(false);
    EXPECT_EQ(Canvas::RootCanvasesInOrder(), (std::vector<Canvas*>{b, a}));
}

}  // namespace
}  // namespace engine
