/*
 * Draws small UI scenes into a 400 by 400 software surface and checks single pixels, to pin down
 * what is drawn, in which order and with what alpha, mask or fill. Fill places coloured
 * rectangles, Draw renders a whole frame into an image, and At with ExpectColor checks a point
 * given in world coordinates. Some tests set the picture beside Raycast, because the two differ: a
 * culled object is left out of the drawing but is still hit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Draws the canvas into the offscreen software surface headless runs use, and reads pixels
// back (rows from the top, so y = 399 - world y).
class UISystemDrawTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        device = sdl::SdlRenderDevice::Offscreen(400, 400);
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // device.
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<GeometryRenderer>(*device);
    }
    Image Draw() {
        renderer->BeginFrame(Color::Black());
        UISystem::Draw(*renderer);
        Image px = renderer->ReadPixels();
        renderer->EndFrame();
        return px;
    }
    UIImage* Fill(const char* name, float x, float y, float w, float h, Color c,
                  RectTransform* parent = nullptr) {
        // The position is relative to the parent when one is given, so a child at 50, 50 in a
        // parent at 200, 0 lands at 250, 50.
        auto* image = Panel(name, x, y, w, h, parent)->gameObject()->GetComponent<UIImage>();
        image->SetColor(c);
        return image;
    }
    static Color At(const Image& px, float worldX, float worldY) {
        // World y 370 reads row 399 - 370 = 29. The casts drop fractions, and both coordinates
        // must lie between 0 and 399 to hit the surface.
        return px.GetPixel(static_cast<int>(worldX), 399 - static_cast<int>(worldY));
    }
    static void ExpectColor(Color got, Color want, const char* what) {
        // 0.03 is a little over 7 steps of an 8-bit channel, which leaves room for rounding when
        // colours are blended. Alpha is not compared.
        EXPECT_NEAR(got.r, want.r, 0.03f) << what;
        EXPECT_NEAR(got.g, want.g, 0.03f) << what;
        EXPECT_NEAR(got.b, want.b, 0.03f) << what;
    }

    // Declared before the renderer so that it outlives it: members are destroyed in reverse order,
    // and the renderer is built on this device.
    std::unique_ptr<sdl::SdlRenderDevice> device;
    std::unique_ptr<GeometryRenderer> renderer;
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(UISystemDrawTest, HierarchyOrderGroupAlphasMasksAndFills) {
    auto* parent = Fill("Parent", 0, 0, 200, 200, kRed)->Rect();
    Fill("Child", 50, 50, 100, 100, kGreen, parent);
    Fill("LaterSibling", 100, 100, 100, 100, kBlue);  // over the parent's child

    auto* outer = Box("Outer", 200, 0, 200, 200);
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = Box("Inner", 0, 0, 200, 200, outer);
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // White at alpha 0.5 * 0.5 over the black background gives 0.25 in each channel. If only the
    // nearest group counted, the pixel would read 0.5.
    Fill("Faded", 0, 0, 100, 100, Color::White(), inner);

    auto* masked = Box("Masked", 300, 300, 100, 100);
    // The box spans 300 to 400 both ways, so these insets leave x 310 to 400 and y 350 to 400
    // visible. The green child covers 200 to 500, so each black pixel checked around the mask is
    // one the child would have painted.
    masked->gameObject()->AddComponent<RectMask>()->SetInsets({10, 0, 0, 50});  // l t r b
    Fill("Clipped", -100, -100, 300, 300, kGreen, masked);

    auto* wheel = Fill("Wheel", 0, 250, 100, 100, kRed);
    wheel->SetType(ImageType::Filled);
    wheel->SetFillMethod(FillMethod::Radial360);
    wheel->SetFillOrigin(FillOrigin::Top);
    // The wheel's centre is 50, 300, so the filled part is x 50 to 100 and y 300 to 350: 75, 325
    // lies in it and 25, 325 does not.
    wheel->SetFillAmount(0.25f);  // clockwise from the top: the upper-right quarter

    Image px = Draw();
    ExpectColor(At(px, 20, 20), kRed, "parent");
    ExpectColor(At(px, 70, 70), kGreen, "child over its parent");
    ExpectColor(At(px, 120, 120), kBlue, "later sibling over the child");
    ExpectColor(At(px, 250, 50), {0.25f, 0.25f, 0.25f}, "two nested halves make a quarter");
    ExpectColor(At(px, 350, 370), kGreen, "inside the mask");
    ExpectColor(At(px, 305, 370), Color::Black(), "cut by the left inset");
    ExpectColor(At(px, 350, 320), Color::Black(), "cut by the bottom inset");
    ExpectColor(At(px, 250, 250), Color::Black(), "the clipped child's far part");
    ExpectColor(At(px, 75, 325), kRed, "the filled quarter");
    ExpectColor(At(px, 25, 325), Color::Black(), "the unfilled rest");

    // Hidden objects and a fully faded group draw nothing.
    parent->gameObject()->SetActive(false);
    // The inner group stays at 0.5; zero on the outer one is enough, as the alphas multiply.
    outer->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    px = Draw();
    ExpectColor(At(px, 20, 20), Color::Black(), "inactive subtree");
    ExpectColor(At(px, 250, 50), Color::Black(), "alpha zero");
}

TEST_F(UISystemDrawTest, GraphicsAddedOrRemovedLaterAreSeenByTheWalks) {
    auto* box = Box("Box", 0, 0, 100, 100);
    EXPECT_EQ(UISystem::Raycast({50, 50}), nullptr);
    auto* first = box->gameObject()->AddComponent<UIImage>();
    EXPECT_EQ(UISystem::Raycast({50, 50}), first);
    Object::Destroy(first);
    EXPECT_EQ(UISystem::Raycast({50, 50}), nullptr);  // marked: gone at once
    // Runs the frame in which the marked image is really destroyed, so that its memory can be
    // reused by the next one.
    Frame();
    // A new graphic may take the freed one's place in memory; it is still found.
    auto* second = box->gameObject()->AddComponent<UIImage>();
    second->SetColor(kBlue);
    EXPECT_EQ(UISystem::Raycast({50, 50}), second);
    ExpectColor(At(Draw(), 50, 50), kBlue, "drawn");
}

TEST_F(UISystemDrawTest, ACulledObjectAndItsChildrenAreNotDrawnButStillTouched) {
    auto* under = Fill("Under", 0, 0, 200, 200, kRed);
    Fill("UnderChild", 50, 50, 100, 100, kGreen, under->Rect());
    Fill("Beside", 200, 0, 100, 100, kBlue);
    under->Rect()->SetCulled(true);
    Image px = Draw();
    ExpectColor(At(px, 20, 20), Color::Black(), "culled object");
    ExpectColor(At(px, 100, 100), Color::Black(), "its child");
    ExpectColor(At(px, 250, 50), kBlue, "a sibling");
    // This point is outside the child, which starts at 50, 50, so the hit must be the culled
    // object itself.
    EXPECT_EQ(UISystem::Raycast({20, 20}), under);
    under->Rect()->SetCulled(false);
    ExpectColor(At(Draw(), 20, 20), kRed, "drawn again");
}

// Stands in for its object with one white square while `standIn` is set; otherwise declines.
class StandIn : public Graphic {
public:
    // Left empty so that a white pixel can come only from DrawWholeObject.
    void Draw(IRenderer&, const Affine2&) override {}
    bool DrawWholeObject(IRenderer& r, const Affine2& toScreen) override {
        // The result decides what happens next: false lets the object and its children draw as
        // usual, true means the object is done and both are skipped.
        if (!standIn) return false;
        // The square is in the object's own space and toScreen places it. The tile sits at 0, 0,
        // so the point 10, 10 is white while 50, 50 shows whether the tile's own image was drawn.
        r.DrawSprite({.rect = {0, 0, 20, 20}, .transform = toScreen, .color = Color::White()});
        return true;
    }
    bool standIn = true;
};

TEST_F(UISystemDrawTest, AWholeObjectGraphicDrawsInsteadOfTheObjectAndItsChildren) {
    auto* tile = Fill("Tile", 0, 0, 200, 200, kRed);
    Fill("TileChild", 100, 100, 50, 50, kGreen, tile->Rect());
    auto* standIn = tile->gameObject()->AddComponent<StandIn>();
    Image px = Draw();
    ExpectColor(At(px, 10, 10), Color::White(), "the stand-in");
    ExpectColor(At(px, 50, 50), Color::Black(), "the object's own graphic");
    ExpectColor(At(px, 120, 120), Color::Black(), "its child");
    standIn->standIn = false;
    px = Draw();
    ExpectColor(At(px, 50, 50), kRed, "declined: the object");
    ExpectColor(At(px, 120, 120), kGreen, "declined: its child");
    // Drawn at a world of one's choosing, as a look cache does offscreen.
    renderer->BeginFrame(Color::Black());
    // The matrix halves and then moves by 200: the tile's 0 to 200 becomes 200 to 300, and the
    // child's 100 to 150 becomes 250 to 275. So 260, 260 shows what was at 120, 120. The canvas
    // itself is not drawn in this frame, which leaves 50, 50 black.
    UISystem::DrawObject(*tile->gameObject(), *renderer, Affine2(0.5f, 0, 0, 0.5f, 200, 200));
    px = renderer->ReadPixels();
    renderer->EndFrame();
    ExpectColor(At(px, 210, 210), kRed, "moved and halved");
    ExpectColor(At(px, 260, 260), kGreen, "its child with it");
    ExpectColor(At(px, 50, 50), Color::Black(), "nothing at its own place");
}

}  // namespace
}  // namespace engine
