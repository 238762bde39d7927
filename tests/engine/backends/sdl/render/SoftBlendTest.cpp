#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/backends/sdl/render/ScaledPictures.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/backends/sdl/render/SoftBlend.h"
#include "engine/render/DrawPaths.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/ShapeCache.h"

namespace engine::sdl {
namespace {

// Our loops against SDL's own software renderer, over a surface of each byte order the window
// or the offscreen target may have, with random pixels (every alpha from clear to opaque)
// under each modulation: the same bytes, to the last one.
struct Case {
    std::uint32_t target;   // SDL's surface format
    std::uint32_t texture;  // the format the device uploads in for it
    bool blueFirst, hasAlpha;
};
const Case kCases[] = {
    {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, true, false},
    {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, true, true},
    {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888, false, true},
    {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888, false, false},
};
const std::uint8_t kColors[][4] = {
    {255, 255, 255, 255}, {255, 255, 255, 128}, {200, 40, 90, 255},
    {17, 250, 3, 77},     {0, 0, 0, 1},         {255, 128, 0, 254},
};

class SoftBlendTest : public ::testing::TestWithParam<Case> {
protected:
    // 19 pixels a row: four at a time and a tail.
    static constexpr int W = 19, H = 23;
    void SetUp() override {
        const Case& c = GetParam();
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, c.target);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        std::mt19937 random(7);
        source.resize(std::size_t(W) * H * 4);
        for (auto& b : source) b = std::uint8_t(random());
        for (int i = 0; i < W * H; i += 5) source[std::size_t(i) * 4 + 3] = 255;
        for (int i = 2; i < W * H; i += 7) source[std::size_t(i) * 4 + 3] = 0;
        // A row opaque and a row clear: a picture's inside and its corners. Then a shape
        // mask's rows: opaque white, white of any alpha, opaque white broken by other texels.
        for (int x = 0; x < W; ++x) {
            source[std::size_t(W + x) * 4 + 3] = 255;
            source[std::size_t(2 * W + x) * 4 + 3] = 0;
            for (int row = 3; row <= 5; ++row) {
                std::uint8_t* texel = &source[std::size_t(row * W + x) * 4];
                if (row == 5 && x % 6 == 5) continue;
                std::memset(texel, 255, row == 4 ? 3 : 4);
            }
        }
        background.resize(std::size_t(surface->pitch) * H);
        for (auto& b : background) b = std::uint8_t(random());
        if (!c.hasAlpha)  // SDL leaves the unused byte 0 wherever it draws
            for (int i = 0; i < W * H; ++i) background[std::size_t(i) * 4 + 3] = 0;
    }
    void TearDown() override {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Reset() { std::memcpy(surface->pixels, background.data(), background.size()); }
    std::vector<std::uint8_t> Pixels() const {
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
        return {p, p + background.size()};
    }
    BlendTarget Target() const {
        return {static_cast<std::uint8_t*>(surface->pixels), surface->pitch, GetParam().blueFirst,
                GetParam().hasAlpha};
    }

    // The source as the device uploads it for this target (`converted`), in a blended
    // streaming texture.
    void Upload() {
        texture =
            SDL_CreateTexture(renderer, GetParam().texture, SDL_TEXTUREACCESS_STREAMING, W, H);
        ASSERT_NE(texture, nullptr);
        converted.resize(source.size());
        SDL_ConvertPixels(W, H, SDL_PIXELFORMAT_RGBA32, source.data(), W * 4, GetParam().texture,
                          converted.data(), W * 4);
        SDL_UpdateTexture(texture, nullptr, converted.data(), W * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<std::uint8_t> source, background;  // R G B A; the target's own bytes
    std::vector<std::uint8_t> converted;           // the source in the texture's format
};

TEST_P(SoftBlendTest, CopiesAndFillsGiveSdlsBytes) {
    ASSERT_NO_FATAL_FAILURE(Upload());
    if (GetParam().texture == SDL_PIXELFORMAT_ARGB8888) {  // the device's own upload
        std::vector<std::uint8_t> swapped(source.size());
        for (int y = 0; y < H; ++y)
            SwapRedBlue(source.data() + y * W * 4, swapped.data() + y * W * 4, W);
        EXPECT_EQ(swapped, converted) << "upload";
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const auto& m : kColors) {
        SCOPED_TRACE(testing::Message()
                     << int(m[0]) << " " << int(m[1]) << " " << int(m[2]) << " " << int(m[3]));
        Reset();
        SDL_SetTextureColorMod(texture, m[0], m[1], m[2]);
        SDL_SetTextureAlphaMod(texture, m[3]);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        std::vector<std::uint8_t> sdl = Pixels();
        Reset();
        const bool plain = m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255;
        if (plain)  // SDL's dedicated loop for textures in the target's byte order
            BlendCopy(source.data(), W * 4, Target(), W, H);
        else
            BlendModulated(source.data(), W * 4, Target(), W, H, m);
        EXPECT_EQ(Pixels(), sdl) << "copy";
        if (GetParam().texture == SDL_PIXELFORMAT_ARGB8888) {  // read from the upload itself
            Reset();
            if (plain)
                BlendCopy(converted.data(), W * 4, Target(), W, H, true);
            else
                BlendModulated(converted.data(), W * 4, Target(), W, H, m, true);
            EXPECT_EQ(Pixels(), sdl) << "copy from the upload";
        }

        Reset();
        SDL_SetRenderDrawColor(renderer, m[0], m[1], m[2], m[3]);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderFlush(renderer);
        sdl = Pixels();
        Reset();
        if (m[3] == 255)
            FillOpaque(Target(), W, H, m);
        else
            BlendFill(Target(), W, H, m);
        EXPECT_EQ(Pixels(), sdl) << "fill";
    }
}

// A copy drawn at another size: SDL stretches the texture and blends the stretch; our own
// stretch of the engine image (SDL's linear one, made once) blended by our loops gives the
// same bytes, up and down, on either axis, from a part of the texture or all of it.
TEST_P(SoftBlendTest, ScaledCopiesGiveSdlsBytes) {
    ASSERT_NO_FATAL_FAILURE(Upload());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Image image(W, H);
    std::memcpy(image.Data(), source.data(), source.size());
    struct Scale {
        RectInt from, to;
    };
    const Scale scales[] = {
        {{0, 0, W, H}, {3, 2, 11, 7}},    // down
        {{2, 3, 9, 8}, {1, 2, 17, 20}},   // up, from a part
        {{0, 0, 8, 23}, {4, 0, 13, 23}},  // one axis
        {{5, 1, 6, 13}, {0, 5, 18, 9}},   // up across, down along
    };
    for (const Scale& sc : scales) {
        Image stretched = StretchLinear(image, sc.from, sc.to.width, sc.to.height);
        ASSERT_FALSE(stretched.IsEmpty());
        for (const auto& m : kColors) {
            SCOPED_TRACE(testing::Message()
                         << sc.to.width << "x" << sc.to.height << " mod " << int(m[0]) << " "
                         << int(m[1]) << " " << int(m[2]) << " " << int(m[3]));
            Reset();
            SDL_SetTextureColorMod(texture, m[0], m[1], m[2]);
            SDL_SetTextureAlphaMod(texture, m[3]);
            SDL_Rect from{sc.from.x, sc.from.y, sc.from.width, sc.from.height};
            SDL_Rect to{sc.to.x, sc.to.y, sc.to.width, sc.to.height};
            SDL_RenderCopy(renderer, texture, &from, &to);
            SDL_RenderFlush(renderer);
            std::vector<std::uint8_t> sdl = Pixels();
            Reset();
            BlendTarget at = Target();
            at.pixels += std::ptrdiff_t(sc.to.y) * at.pitch + std::ptrdiff_t(sc.to.x) * 4;
            const bool plain = m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255;
            if (plain)
                BlendCopy(stretched.Data(), stretched.Pitch(), at, sc.to.width, sc.to.height);
            else
                BlendModulated(stretched.Data(), stretched.Pitch(), at, sc.to.width, sc.to.height,
                               m);
            EXPECT_EQ(Pixels(), sdl);
        }
    }
}

// Parts of every width, from any column: rows of fewer than four pixels, and rows whose last
// four overlap the four before them.
TEST_P(SoftBlendTest, PartsOfEveryWidthGiveSdlsBytes) {
    ASSERT_NO_FATAL_FAILURE(Upload());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (int width : {1, 2, 3, 4, 5, 6, 7, 9, 14}) {
        for (int from : {0, 3}) {
            const int to = W - width - from;
            for (const auto& m : kColors) {
                SCOPED_TRACE(testing::Message()
                             << width << " wide from " << from << " mod " << int(m[0]) << " "
                             << int(m[1]) << " " << int(m[2]) << " " << int(m[3]));
                Reset();
                SDL_SetTextureColorMod(texture, m[0], m[1], m[2]);
                SDL_SetTextureAlphaMod(texture, m[3]);
                SDL_Rect part{from, 0, width, H}, at{to, 0, width, H};
                SDL_RenderCopy(renderer, texture, &part, &at);
                SDL_RenderFlush(renderer);
                std::vector<std::uint8_t> sdl = Pixels();
                Reset();
                BlendTarget target = Target();
                target.pixels += std::ptrdiff_t(to) * 4;
                const bool plain = m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255;
                if (plain)
                    BlendCopy(source.data() + from * 4, W * 4, target, width, H);
                else
                    BlendModulated(source.data() + from * 4, W * 4, target, width, H, m);
                EXPECT_EQ(Pixels(), sdl) << "copy";

                Reset();
                SDL_SetRenderDrawColor(renderer, m[0], m[1], m[2], m[3]);
                SDL_RenderFillRect(renderer, &at);
                SDL_RenderFlush(renderer);
                sdl = Pixels();
                Reset();
                if (m[3] == 255)
                    FillOpaque(target, width, H, m);
                else
                    BlendFill(target, width, H, m);
                EXPECT_EQ(Pixels(), sdl) << "fill";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TargetFormats, SoftBlendTest, ::testing::ValuesIn(kCases));

// The device drawing copies and fills itself gives what SDL gives for the same frame: shapes
// with shadows and borders (their stretched parts too), tinted and faded text, a picture at
// its size and scaled, translucent panels, clips.
TEST(SoftBlendDeviceTest, AFrameDrawnWithOurOwnBlendingEqualsSdlsByteForByte) {
    SpriteAtlas atlas{256};
    ShapeCache shapes{atlas};
    Image ink(21, 9);
    for (int y = 0; y < ink.Height(); ++y)
        for (int x = 0; x < ink.Width(); ++x)
            ink.SetPixel(x, y, {1, 0.8f, 1, float((x * 7 + y * 3) % 5) / 4.0f});
    TextBlock text{{21, 9}, Texture::Create(ink), 1};
    Image art(13, 11);
    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x)
            art.SetPixel(x, y, {x / 12.0f, y / 10.0f, 0.5f, float((x + 2 * y) % 4) / 3.0f});
    auto picture = Sprite::FromTexture(Texture::Create(art), "art");
    std::size_t stretches = 0;
    auto paint = [&](GeometryRenderer& r) {
        r.BeginFrame(Color::Black());
        r.DrawSprite({.rect = {0, 0, 97, 61}, .color = {0.9f, 0.85f, 0.7f, 1}});
        r.FillRoundedRect({6, 8, 40, 30}, {},
                          {.fill = {1, 1, 0.95f, 1},
                           .radius = 5,
                           .borderWidth = 1.5f,
                           .borderColor = {0.5f, 0.4f, 0.3f, 1},
                           .shadow = {.color = {0, 0, 0, 0.4f}, .offset = {1, -2}, .blur = 3}});
        r.DrawSprite({.rect = {30, 20, 50, 30}, .color = {0.1f, 0.2f, 0.6f, 0.45f}});
        r.DrawText({.block = &text, .rect = {50, 5, 30, 12}, .color = {0.2f, 0.5f, 0.1f, 1}});
        r.DrawSprite({.sprite = picture.get(), .rect = {70, 30, 13, 11}, .color = Color::White()});
        // The picture at other sizes: up, plain; down, tinted; and cut by the clip below.
        r.DrawSprite({.sprite = picture.get(), .rect = {4, 40, 20, 17}, .color = Color::White()});
        r.DrawSprite(
            {.sprite = picture.get(), .rect = {60, 45, 9, 8}, .color = {1, 0.5f, 0.4f, 0.7f}});
        r.PushClip({10, 10, 60, 25});
        r.DrawSprite({.sprite = picture.get(), .rect = {55, 20, 26, 22}, .color = Color::White()});
        r.PushAlpha(0.6f);
        r.DrawText({.block = &text, .rect = {3, 12, 30, 12}, .color = Color::White()});
        r.FillRoundedRect({20, 15, 60, 20}, {}, {.fill = {0.9f, 0.3f, 0.2f, 1}, .radius = 6});
        r.PopAlpha();
        r.PopClip();
    };
    // `held`: drawn as a retained frame, whose draws the device holds and draws together,
    // leaving out what later ones cover.
    auto draw = [&](bool own, std::uint32_t format, bool held = false) {
        auto device = SdlRenderDevice::Offscreen(97, 61, format);
        device->SetOwnBlending(own);
        GeometryRenderer r(*device, &shapes);
        r.SetRetained(held);
        // Twice: a scaled picture is kept stretched from its second draw on (the first time
        // SDL draws it, among the held draws).
        paint(r);
        r.EndFrame();
        DrawPaths::Take();
        r.Invalidate();
        paint(r);
        Image frame = r.ReadPixels();
        stretches = device->KeptStretches();
        return frame;
    };
    // The offscreen target's byte order (R G B A) and the window's (B G R X, uploads read as
    // they are).
    for (std::uint32_t format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        DrawPaths::SetCounting(true);
        Image ours = draw(true, format);
        DrawPaths::Figures paths = DrawPaths::Take();
        EXPECT_EQ(stretches, 2u) << "the two scaled pictures drawn whole";
        Image sdls = draw(false, format);
        DrawPaths::Figures sdlPaths = DrawPaths::Take();
        Image held = draw(true, format, true);
        DrawPaths::Figures heldPaths = DrawPaths::Take();
        DrawPaths::SetCounting(false);
        auto of = [](const DrawPaths::Figures& f, DrawPath p) { return f[std::size_t(p)]; };
        // The frame holds each kind the device draws itself: tinted copies, fills, and the
        // shapes' stretched edges and middles, which SDL would resample.
        for (DrawPath p : {DrawPath::ModulatedCopy, DrawPath::BlendedCopy, DrawPath::BlendedFill,
                           DrawPath::OpaqueFill})
            EXPECT_GT(of(paths, p), 0.0) << DrawPaths::Name(p);
        EXPECT_GT(of(sdlPaths, DrawPath::ScaledModulatedCopy), 0.0);
        // Of tinted stretches, only the 9 x 8 picture's: the shapes' stretches became fills.
        EXPECT_EQ(of(paths, DrawPath::ScaledModulatedCopy), 9.0 * 8.0);
        ASSERT_FALSE(ours.IsEmpty());
        ASSERT_EQ(ours.Pitch(), sdls.Pitch());
        EXPECT_EQ(std::memcmp(ours.Data(), sdls.Data(), std::size_t(ours.Pitch()) * ours.Height()),
                  0);
        ASSERT_EQ(held.Pitch(), sdls.Pitch());
        EXPECT_EQ(std::memcmp(held.Data(), sdls.Data(), std::size_t(held.Pitch()) * held.Height()),
                  0);
        // The background under the rounded rectangle's opaque middle is left out.
        EXPECT_LT(of(heldPaths, DrawPath::OpaqueFill), of(paths, DrawPath::OpaqueFill));
    }
}

}  // namespace
}  // namespace engine::sdl
