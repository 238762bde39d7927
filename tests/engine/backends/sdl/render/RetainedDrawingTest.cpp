#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/math/Affine2.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/Repaint.h"
#include "engine/render/ShapeCache.h"

namespace engine::sdl {
namespace {

// A retained renderer redraws only what changed since the last frame; every frame must still
// match, byte for byte, the same frame drawn whole on a second surface. Each case is a short
// sequence of frames over a still background with shadows, borders and a picture.
struct Scene {
    SpriteAtlas atlas{256};
    ShapeCache shapes{atlas};
    std::shared_ptr<Sprite> picture;  // an atlas picture
    std::shared_ptr<Texture> live;    // a texture whose pixels change under the same id
    std::shared_ptr<Sprite> liveSprite;
    std::vector<std::shared_ptr<TextBlock>> texts;

    Scene() {
        Image img(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                img.SetPixel(x, y, {x / 15.0f, y / 15.0f, (x ^ y) % 2 ? 1.0f : 0.3f, 1});
        picture = atlas.Add(img, "picture");
        live = Texture::Create(img);
        liveSprite = Sprite::FromTexture(live, "live");
        for (int i = 0; i < 3; ++i) {
            Image ink(20 + 6 * i, 10);
            for (int y = 0; y < ink.Height(); ++y)
                for (int x = 0; x < ink.Width(); ++x)
                    ink.SetPixel(x, y, {1, 1, 1, float((x * 7 + y * 3 + i) % 5) / 4.0f});
            texts.push_back(std::make_shared<TextBlock>(
                TextBlock{{float(ink.Width()), float(ink.Height())}, Texture::Create(ink), 1}));
        }
    }

    // The still part: a background, a row of tiles with shadows and borders, a picture.
    void Background(IRenderer& r) const {
        Vector2 size = r.OutputSize();
        r.DrawSprite({.rect = {0, 0, size.x, size.y}, .color = {0.9f, 0.85f, 0.7f, 1}});
        for (int i = 0; i < 4; ++i) {
            r.FillRoundedRect({6.0f + 28.0f * i, 8, 24, 30}, {},
                              {.fill = {1, 1, 0.95f, 1},
                               .radius = 5,
                               .borderWidth = 1.5f,
                               .borderColor = {0.5f, 0.4f, 0.3f, 1},
                               .shadow = {.color = {0, 0, 0, 0.4f}, .offset = {1, -2}, .blur = 3}});
            r.DrawSprite({.sprite = picture.get(), .rect = {10.0f + 28.0f * i, 14, 16, 16}});
        }
    }
    void Tile(IRenderer& r, Vector2 at, Color fill = {0.95f, 0.95f, 1, 1}) const {
        r.FillRoundedRect({at.x, at.y, 26, 30}, {},
                          {.fill = fill,
                           .radius = 6,
                           .borderWidth = 2,
                           .borderColor = {0.2f, 0.3f, 0.6f, 1},
                           .shadow = {.color = {0, 0, 0, 0.5f}, .offset = {0, -3}, .blur = 4}});
        r.DrawSprite({.sprite = picture.get(), .rect = {at.x + 5, at.y + 7, 16, 16}});
    }
};

using Step = std::function<void(Scene&, IRenderer&, int frame)>;

struct Case {
    const char* name;
    int frames;
    Step draw;
    std::function<Vector2(int frame)> size = nullptr;  // a new size before this frame
};

const Case kCases[] = {
    {"a tile moving by fractions of a pixel", 8,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         s.Tile(r, {10.0f + 9.37f * f, 45.0f + 3.21f * f});
     }},
    {"a tile moving over a stretched picture", 6,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         r.DrawSprite({.sprite = s.picture.get(), .rect = {20.5f, 50.25f, 150, 97}});
         s.Tile(r, {60.0f + 7.3f * f, 80.0f - 2.1f * f});
     }},
    {"a text changing", 5,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         r.DrawText({.block = s.texts[f % 3].get(),
                     .rect = {20, 60, 60, 12},
                     .color = {0.1f, 0.1f, 0.3f, 1}});
     }},
    {"a fade", 6,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         r.PushAlpha(1.0f - f * 0.2f);
         s.Tile(r, {50, 50});
         r.PopAlpha();
     }},
    {"a moving clip", 6,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         r.PushClip({5.0f + 7.5f * f, 20, 40, 55});
         s.Tile(r, {20, 30});
         s.Tile(r, {40, 40});
         r.PopClip();
     }},
    {"two overlapping tiles swapping places in the order", 4,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         Vector2 a{30, 40}, b{42, 48};
         if (f % 2 == 0) {
             s.Tile(r, a, {1, 0.8f, 0.8f, 1});
             s.Tile(r, b, {0.8f, 1, 0.8f, 1});
         } else {
             s.Tile(r, b, {0.8f, 1, 0.8f, 1});
             s.Tile(r, a, {1, 0.8f, 0.8f, 1});
         }
     }},
    {"a texture edited under the same id", 4,
     [](Scene& s, IRenderer& r, int f) {
         if (f > 0) {
             Image& px = s.live->EditPixels(RectInt{2, 2, 4, 4});
             for (int y = 2; y < 6; ++y)
                 for (int x = 2; x < 6; ++x) px.SetPixel(x, y, {float(f % 2), 0, 1, 1});
         }
         s.Background(r);
         r.DrawSprite({.sprite = s.liveSprite.get(), .rect = {60, 50, 32, 32}});
     }},
    {"an atlas page gaining a picture beside the ones drawn", 4,
     [](Scene& s, IRenderer& r, int f) {
         if (f == 2) {
             Image extra(8, 8);
             for (int y = 0; y < 8; ++y)
                 for (int x = 0; x < 8; ++x) extra.SetPixel(x, y, {0, 1, 0, 1});
             s.atlas.Add(extra, "extra");
         }
         s.Background(r);
         s.Tile(r, {70, 50});
     }},
    {"a resize", 5,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         s.Tile(r, {20.0f + 4 * f, 40});
     },
     [](int f) {
         return f >= 3 ? Vector2{200, 220} : Vector2{240, 180};
     }},
    {"a tile moving under an opaque cover, then the cover lifting", 5,
     [](Scene& s, IRenderer& r, int f) {
         s.Background(r);
         s.Tile(r, {20.0f + 11 * f, 40});
         if (f < 3) r.DrawSprite({.rect = {0, 0, 240, 180}, .color = {0.1f, 0.1f, 0.1f, 1}});
         r.DrawText({.block = s.texts[0].get(), .rect = {20, 60, 60, 12}, .color = {1, 1, 1, 1}});
     }},
    {"nothing changing", 4, [](Scene& s, IRenderer& r, int) { s.Background(r); }},
};

const Color kInk{0.3f, 0.1f, 0.45f, 1};

// Empty when the two pictures are the same bytes; else how many pixels differ, and where.
std::string Difference(const Image& a, const Image& b) {
    if (a.IsEmpty() || a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    if (std::memcmp(a.Data(), b.Data(), std::size_t(a.Pitch()) * std::size_t(a.Height())) == 0)
        return "";
    int n = 0;
    RectInt where;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) {
                ++n;
                where = where.Union({x, y, 1, 1});
            }
    return std::to_string(n) + " pixels differ within " + std::to_string(where.x) + "," +
           std::to_string(where.y) + " " + std::to_string(where.width) + "x" +
           std::to_string(where.height);
}

constexpr Color kClear{0.2f, 0.4f, 0.55f, 1};

// Two surfaces of one size, each with a renderer over the scene's shapes: the first redraws
// only what changed since its last frame, the second draws every frame whole.
struct Pair {
    Pair(Scene& scene, int width, int height)
        : retainedDevice(SdlRenderDevice::Offscreen(width, height)),
          wholeDevice(SdlRenderDevice::Offscreen(width, height)) {
        if (!retainedDevice || !wholeDevice) return;
        retained.emplace(*retainedDevice, &scene.shapes);
        whole.emplace(*wholeDevice, &scene.shapes);
        retained->SetRetained(true);
    }
    bool Ready() const { return retained && whole; }
    // One frame of `draw` over `clear`, on both.
    void Frame(const Color& clear, const std::function<void(IRenderer&)>& draw) {
        for (GeometryRenderer* r : {&*retained, &*whole}) {
            r->BeginFrame(clear);
            draw(*r);
            r->EndFrame();
        }
    }
    std::string Difference() {
        return engine::sdl::Difference(retainedDevice->ReadPixels(), wholeDevice->ReadPixels());
    }

    std::unique_ptr<SdlRenderDevice> retainedDevice, wholeDevice;
    std::optional<GeometryRenderer> retained, whole;
};

TEST(RetainedDrawingTest, EveryFrameMatchesAWholeRedrawByteForByte) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Pair pair(scene, 240, 180);
        ASSERT_TRUE(pair.Ready());
        GeometryRenderer& retained = *pair.retained;
        ASSERT_TRUE(retained.Retained());
        int partial = 0, unchanged = 0;
        for (int f = 0; f < c.frames; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            if (c.size) {
                Vector2 size = c.size(f);
                ASSERT_TRUE(pair.retainedDevice->ResizeOffscreen(int(size.x), int(size.y)));
                ASSERT_TRUE(pair.wholeDevice->ResizeOffscreen(int(size.x), int(size.y)));
            }
            pair.Frame(kClear, [&](IRenderer& r) { c.draw(scene, r, f); });
            if (f > 0 && !retained.LastDrawnWhole())
                ++(retained.FrameChanged() ? partial : unchanged);
            EXPECT_EQ(pair.Difference(), "");
        }
        // The sequence drew only parts (or nothing) after its first frame.
        EXPECT_GT(partial + unchanged, 0);
    }
}

// A cover fading over a still screen (a scene change) changes every pixel each frame, but only
// in its topmost draw: from its second frame on, the picture under it is kept aside and put
// back. Cases: the screen under the cover still; a tile moving under it mid-fade; the cover
// settling. Each frame equals a whole redraw.
TEST(RetainedDrawingTest, ACoverFadingOverAStillScreenIsDrawnOverTheKeptPicture) {
    struct Frame {
        float cover;      // the cover's alpha; 0 draws none
        float tileX;      // where a tile under it stands
        bool overLayer;   // drawn over the kept picture
        bool holdsLayer;  // the device keeps the picture after the frame
    };
    const Frame frames[] = {
        {1.0f, 20, false, false},  // first frame: whole
        {1.0f, 20, false, false},  // under an opaque cover nothing shows: nothing drawn
        {0.9f, 20, true, true},    // the cover changed in place: the layer is taken
        {0.8f, 20, true, true},    // put back
        {0.6f, 60, true, true},    // a tile moved under it: a new layer of what lies under it
        {0.5f, 60, true, true},   {0.4f, 60, true, true},
        {0.4f, 60, false, false},  // settled: nothing drawn, the layer let go
        {0.0f, 60, false, false},  // the cover gone
        {0.3f, 60, false, false},  // a new cover: once is not worth a layer
        {0.3f, 60, false, false},  // still
        {0.2f, 60, true, true},    // changing in place is
        {1.0f, 60, true, true},    // opaque again: drawn over what is kept
        {0.7f, 90, true, true},    // see-through as the screen under it changed: kept at once
        {0.6f, 90, true, true},
    };
    Scene scene;
    Pair pair(scene, 240, 180);
    ASSERT_TRUE(pair.Ready());
    GeometryRenderer& retained = *pair.retained;
    SdlRenderDevice& retainedDevice = *pair.retainedDevice;
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const Frame& frame = frames[f];
        pair.Frame(kClear, [&](IRenderer& r) {
            scene.Background(r);
            scene.Tile(r, {frame.tileX, 40});
            if (frame.cover > 0)
                r.DrawSprite({.rect = {0, 0, 240, 180}, .color = {0, 0, 0, frame.cover}});
        });
        EXPECT_EQ(retained.LastDrawnOverLayer(), frame.overLayer);
        EXPECT_EQ(retainedDevice.HoldsLayer(), frame.holdsLayer);
        EXPECT_EQ(pair.Difference(), "");
    }
    // A resize lets the kept picture go with the rest of the record.
    retained.BeginFrame(kClear);
    scene.Background(retained);
    retained.DrawSprite({.rect = {0, 0, 240, 180}, .color = {0, 0, 0, 0.3f}});
    retained.EndFrame();
    retained.BeginFrame(kClear);
    scene.Background(retained);
    retained.DrawSprite({.rect = {0, 0, 240, 180}, .color = {0, 0, 0, 0.2f}});
    retained.EndFrame();
    ASSERT_TRUE(retainedDevice.HoldsLayer());
    ASSERT_TRUE(retainedDevice.ResizeOffscreen(200, 220));
    Repaint::RequestWhole();
    retained.BeginFrame(kClear);
    scene.Background(retained);
    retained.EndFrame();
    EXPECT_FALSE(retainedDevice.HoldsLayer());
}

// A retained frame skips clearing what its first draw paints over opaquely; every other
// first draw leaves the clear colour showing where it does not reach, as a cleared frame
// does, over whatever the last frame left there.
TEST(RetainedDrawingTest, OnlyAnOpaqueFillOverEverythingReplacesTheClear) {
    struct FirstDraw {
        const char* name;
        std::function<void(Scene&, IRenderer&)> draw;
    };
    const FirstDraw firsts[] = {
        {"opaque over everything",
         [](Scene&, IRenderer& r) {
             r.DrawSprite({.rect = {0, 0, 120, 90}, .color = kInk});
         }},
        {"translucent",
         [](Scene&, IRenderer& r) {
             r.DrawSprite({.rect = {0, 0, 120, 90}, .color = kInk.WithAlpha(0.5f)});
         }},
        {"part of the screen",
         [](Scene&, IRenderer& r) {
             r.DrawSprite({.rect = {0, 0, 119, 90}, .color = kInk});
         }},
        {"clipped",
         [](Scene&, IRenderer& r) {
             r.PushClip({0, 0, 60, 90});
             r.DrawSprite({.rect = {0, 0, 120, 90}, .color = kInk});
             r.PopClip();
         }},
        {"a picture",
         [](Scene& s, IRenderer& r) {
             r.DrawSprite({.sprite = s.liveSprite.get(), .rect = {0, 0, 120, 90}});
         }},
    };
    for (const FirstDraw& first : firsts) {
        SCOPED_TRACE(first.name);
        Scene scene;
        Pair pair(scene, 120, 90);
        ASSERT_TRUE(pair.Ready());
        pair.Frame(Color::White(), [](IRenderer& r) {
            r.DrawSprite({.rect = {0, 0, 120, 90}, .color = {1, 0.5f, 0, 1}});
        });
        pair.Frame(kClear, [&](IRenderer& r) {  // another clear colour: drawn whole
            first.draw(scene, r);
            scene.Tile(r, {30, 30});
        });
        EXPECT_TRUE(pair.retained->LastDrawnWhole());
        EXPECT_EQ(pair.Difference(), "");
    }
}

}  // namespace
}  // namespace engine::sdl
