#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/backends/sdl/render/SdlPictureComposer.h"
#include "engine/render/ShapeCache.h"

namespace engine::sdl {
namespace {

constexpr int kSize = 64;

// Soft shadow, border, a see-through fill and a tinted picture over it: every way draws
// overlap and blend.
void DrawLayers(IRenderer& r) {
    r.FillRoundedRect({10, 14, 40, 36}, {},
                      {.fill = Color(0.9f, 0.7f, 0.3f, 0.7f),
                       .radius = 9,
                       .borderWidth = 3,
                       .borderColor = Color(0.3f, 0.2f, 0.1f),
                       .shadow = {.color = Color(0, 0, 0, 0.4f), .offset = {0, -6}, .blur = 8}});
    r.DrawSprite({.rect = {20, 24, 18, 14}, .color = Color(0.2f, 0.5f, 1.0f, 0.6f)});
}

// The largest channel difference between two pictures of one size.
int MaxDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (int i = 0; i < a.Width() * a.Height() * 4; ++i)
        worst = std::max(worst, std::abs(int(a.Data()[i]) - int(b.Data()[i])));
    return worst;
}

class SdlPictureComposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = SdlRenderDevice::Offscreen(kSize, kSize);
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<GeometryRenderer>(*device, &shapes);
    }
    template <typename Draw>
    Image Frame(const Color& background, Draw draw) {
        renderer->BeginFrame(background);
        draw(*renderer);
        Image px = renderer->ReadPixels();
        renderer->EndFrame();
        return px;
    }

    SpriteAtlas atlas{256};
    ShapeCache shapes{atlas};
    SdlPictureComposer composer{&shapes};
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<GeometryRenderer> renderer;
};

TEST_F(SdlPictureComposerTest, AComposedPictureBlendsOverAnyBackgroundAsItsDrawsWould) {
    Image picture = composer.Compose(kSize, kSize, DrawLayers);
    ASSERT_EQ(picture.Width(), kSize);
    ASSERT_EQ(picture.Height(), kSize);
    EXPECT_EQ(picture.GetPixel(1, 1).a, 0.0f);  // nothing drawn there
    auto sprite = Sprite::FromTexture(Texture::Create(picture), "composed");
    for (Color background : {Color(0.1f, 0.3f, 0.35f), Color::White(), Color(0.8f, 0.1f, 0.6f)}) {
        Image direct = Frame(background, DrawLayers);
        Image shown = Frame(background, [&](IRenderer& r) {
            r.DrawSprite({.sprite = sprite.get(), .rect = {0, 0, float(kSize), float(kSize)}});
        });
        // Eight-bit rounding of the premultiplied colours, nothing more.
        EXPECT_LE(MaxDifference(direct, shown), 3)
            << background.r << "," << background.g << "," << background.b;
    }
}

TEST_F(SdlPictureComposerTest, SoftEdgesOverAnOpaqueFaceLeaveItOpaque) {
    // A picture of every alpha copied over a face, as a tile's picture lies on its face: the
    // blend floors its two terms and leaves 253-254 where 255 is right.
    Image ramp(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ramp.SetPixel(x, y, {0.2f, x / 31.0f, 0.8f, float((x * 32 + y) % 256) / 255.0f});
    auto picture = Sprite::FromTexture(Texture::Create(ramp), "ramp");
    Image composed = composer.Compose(kSize, kSize, [&](IRenderer& r) {
        r.FillRoundedRect({8, 8, 48, 48}, {}, {.fill = Color(0.9f, 0.85f, 0.7f), .radius = 6});
        r.DrawSprite({.sprite = picture.get(), .rect = {16, 16, 32, 32}});
    });
    ASSERT_EQ(composed.Width(), kSize);
    int notOpaque = 0;
    for (int y = 12; y < 52; ++y)
        for (int x = 12; x < 52; ++x) notOpaque += composed.Data()[(y * kSize + x) * 4 + 3] != 255;
    EXPECT_EQ(notOpaque, 0);
    EXPECT_EQ(composed.Data()[(kSize + 1) * 4 + 3], 0) << "beside the face, still clear";
}

TEST_F(SdlPictureComposerTest, SizesChangeFromPictureToPictureAndZeroGivesNothing) {
    EXPECT_TRUE(composer.Compose(0, 10, DrawLayers).IsEmpty());
    Image small = composer.Compose(20, 12, [](IRenderer& r) {
        r.DrawSprite({.rect = {0, 0, 20, 6}, .color = Color(1, 0, 0, 1)});
    });
    ASSERT_EQ(small.Width(), 20);
    ASSERT_EQ(small.Height(), 12);
    EXPECT_EQ(small.GetPixel(5, 2).a, 0.0f);  // the top half (rows from the top) is clear
    EXPECT_EQ(small.GetPixel(5, 9), Color(1, 0, 0, 1));
    EXPECT_EQ(composer.Compose(kSize, kSize, DrawLayers).Width(), kSize);
}

TEST_F(SdlPictureComposerTest, OverTheScreensDeviceItDrawsFromItsUploadsAndLeavesItsClip) {
    Image own = composer.Compose(kSize, 40, DrawLayers);
    SdlPictureComposer hosted{&shapes};
    hosted.SetHost(device.get());
    renderer->BeginFrame(Color::White());
    const RectInt clip{8, 8, 30, 30};
    device->SetClip(&clip);
    Image picture = hosted.Compose(kSize, 40, DrawLayers);
    // The same picture, drawn from the screen's copies of the pages, none of its own.
    ASSERT_EQ(picture.Width(), kSize);
    ASSERT_EQ(picture.Height(), 40);
    EXPECT_EQ(MaxDifference(own, picture), 0);
    EXPECT_EQ(hosted.OwnUploadCount(), 0u);
    EXPECT_GT(device->UploadedTextureCount(), 0u);
    EXPECT_TRUE(hosted.HoldsTarget());
    // Back on the screen, with its size and its clip.
    EXPECT_EQ(device->OutputSize(), Vector2(kSize, kSize));
    device->ClearRect({0, 0, kSize, kSize}, Color(1, 0, 0, 1));
    Image screen = renderer->ReadPixels();
    renderer->EndFrame();
    EXPECT_EQ(screen.GetPixel(2, 2), Color::White());
    EXPECT_EQ(screen.GetPixel(20, 20), Color(1, 0, 0, 1));
    hosted.Trim();
    EXPECT_FALSE(hosted.HoldsTarget());
}

}  // namespace
}  // namespace engine::sdl
