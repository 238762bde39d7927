/*
 * Draws small scenes through a GeometryRenderer onto a 64 by 64 offscreen SdlRenderDevice, reads
 * the pixels back and checks a few sample points. The parameterized tests share a fixture that
 * opens a frame on black in SetUp; the test body draws into it and Finish reads and closes it.
 * Draw rectangles have y going up while read pixels have rows going down, so a draw at height y is
 * looked for at row 64 - y. Two tests also follow the device's upload counters: one when a texture
 * is dropped, one when an atlas page gains a picture.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/ShapeCache.h"

namespace engine::sdl {
namespace {

// Pixel checks on the offscreen software surface: what headless screenshots show. Each runs
// with shapes as atlas masks (true) and as triangle geometry (false).
class SdlRenderDeviceTest : public ::testing::TestWithParam<bool> {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use device and
    // renderer without checking them.
    void SetUp() override {
        device = SdlRenderDevice::Offscreen(64, 64);
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<GeometryRenderer>(*device, GetParam() ? &shapes : nullptr);
        renderer->BeginFrame(Color::Black());
    }
    // Pixels are read while the frame is still open. A test that goes on drawing afterwards has to
    // begin a frame of its own.
    Image Finish() {
        Image px = renderer->ReadPixels();
        renderer->EndFrame();
        return px;
    }
    // The tolerance is about five steps of an 8-bit channel, so a half-covered white passes
    // whether it is stored as 127 or 128. Alpha is not compared.
    static void ExpectColor(const Image& px, int x, int y, Color want) {
        Color got = px.GetPixel(x, y);
        EXPECT_NEAR(got.r, want.r, 0.02) << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 0.02) << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 0.02) << x << "," << y;
    }
    // Declaration order matters: shapes is built on atlas, and the renderer, which is given the
    // device and shapes, is destroyed before them.
    SpriteAtlas atlas{256};
    ShapeCache shapes{atlas};
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<GeometryRenderer> renderer;
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_P(SdlRenderDeviceTest, FilledRectAndRoundedCornerLandWhereAsked) {
    renderer->DrawSprite({.rect = {0, 40, 24, 24}, .color = kRed});  // y up: the top-left
    // Covers y 0 to 34, so rows 30 to 64; its centre (47, 17) is read at row 47.
    renderer->FillRoundedRect({30, 0, 34, 34}, {}, {.fill = kGreen, .radius = 12});
    Image px = Finish();
    ExpectColor(px, 12, 12, kRed);
    ExpectColor(px, 12, 52, Color::Black());
    ExpectColor(px, 47, 47, kGreen);          // centre of the rounded square, device rows down
    ExpectColor(px, 31, 63, Color::Black());  // cut-off corner
}

TEST_P(SdlRenderDeviceTest, ClipAndGroupAlphaApply) {
    renderer->PushClip({0, 0, 32, 64});
    renderer->PushAlpha(0.5f);
    renderer->DrawSprite({.rect = {0, 0, 64, 64}, .color = Color::White()});
    renderer->PopAlpha();
    renderer->PopClip();
    Image px = Finish();
    ExpectColor(px, 16, 32, {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(px, 48, 32, Color::Black());
}

TEST_P(SdlRenderDeviceTest, SpriteTopRowShowsAtTheTopAndTintMultiplies) {
    Image pixels(2, 2);
    pixels.SetPixel(0, 0, kRed);
    pixels.SetPixel(1, 0, kRed);
    pixels.SetPixel(0, 1, kBlue);
    pixels.SetPixel(1, 1, kBlue);
    auto sprite = Sprite::FromTexture(Texture::Create(pixels), "test");
    renderer->DrawSprite({.sprite = sprite.get(), .rect = {0, 0, 64, 64}, .color = Color::White()});
    // An opaque draw over the left half: red times a tint without red gives black, while the right
    // half keeps the first draw.
    renderer->DrawSprite(
        {.sprite = sprite.get(), .rect = {0, 0, 32, 64}, .color = {0, 1, 1, 1}});  // no red
    Image px = Finish();
    ExpectColor(px, 48, 16, kRed);
    ExpectColor(px, 48, 48, kBlue);
    ExpectColor(px, 16, 16, Color::Black());
    std::size_t uploads = device->UploadedTextureCount();
    // These two counters are static, not tied to this device, so the checks below compare
    // differences instead of absolute values.
    std::size_t live = SdlRenderDevice::LiveUploads(), bytes = SdlRenderDevice::LiveUploadBytes();
    sprite.reset();
    // The counters are checked only after another frame has begun and ended.
    renderer->BeginFrame(Color::Black());
    renderer->EndFrame();
    EXPECT_EQ(device->UploadedTextureCount(), uploads - 1);  // freed with its texture
    EXPECT_EQ(SdlRenderDevice::LiveUploads(), live - 1);
    EXPECT_EQ(SdlRenderDevice::LiveUploadBytes(), bytes - 2 * 2 * 4);
}

TEST_P(SdlRenderDeviceTest, BorderAndShadowSurroundTheFill) {
    // The fill spans rows 16 to 48. Moved down by 8, the shadow spans about 24 to 56, so row 54
    // shows shadow alone and row 8 is clear of both.
    renderer->FillRoundedRect({16, 16, 32, 32}, {},
                              {.fill = kGreen,
                               .radius = 6,
                               .borderWidth = 4,
                               .borderColor = kRed,
                               .shadow = {.color = kBlue, .offset = {0, -8}, .blur = 2}});
    Image px = Finish();
    ExpectColor(px, 32, 32, kGreen);
    ExpectColor(px, 18, 32, kRed);           // the border, inside the left edge
    ExpectColor(px, 32, 54, kBlue);          // the shadow, below (device rows down)
    ExpectColor(px, 32, 8, Color::Black());  // nothing above
}

INSTANTIATE_TEST_SUITE_P(MasksAndGeometry, SdlRenderDeviceTest, ::testing::Bool());

// A picture packed into an atlas page after the page was uploaded reaches the screen through
// an upload of its own region only, and the pictures already there stay as they were.
TEST(SdlRenderDeviceUploadTest, APageThatGainsAPictureIsUpdatedInPlace) {
    auto device = SdlRenderDevice::Offscreen(64, 64);
    ASSERT_NE(device, nullptr);
    GeometryRenderer renderer(*device);
    SpriteAtlas atlas{128};
    auto solid = [](Color c) {
        Image img(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) img.SetPixel(x, y, c);
        return img;
    };
    auto red = atlas.Add(solid(kRed), "red");
    renderer.BeginFrame(Color::Black());
    renderer.DrawSprite({.sprite = red.get(), .rect = {0, 0, 32, 64}, .color = Color::White()});
    renderer.EndFrame();
    EXPECT_EQ(device->PartialUploadCount(), 0u);  // the first upload is whole

    auto blue = atlas.Add(solid(kBlue), "blue");
    // Both pictures must share one page, or the second draw would not exercise an update of a page
    // already uploaded.
    ASSERT_EQ(blue->texture, red->texture);
    renderer.BeginFrame(Color::Black());
    // Red is drawn again so that the left half shows whether the page's earlier pixels survived
    // the update.
    renderer.DrawSprite({.sprite = red.get(), .rect = {0, 0, 32, 64}, .color = Color::White()});
    renderer.DrawSprite({.sprite = blue.get(), .rect = {32, 0, 32, 64}, .color = Color::White()});
    Image px = renderer.ReadPixels();
    renderer.EndFrame();
    EXPECT_EQ(device->PartialUploadCount(), 1u);
    Color left = px.GetPixel(16, 32), right = px.GetPixel(48, 32);
    EXPECT_NEAR(left.r, 1.0f, 0.02f);
    EXPECT_NEAR(left.b, 0.0f, 0.02f);
    EXPECT_NEAR(right.b, 1.0f, 0.02f);
    EXPECT_NEAR(right.r, 0.0f, 0.02f);
}

}  // namespace
}  // namespace engine::sdl
