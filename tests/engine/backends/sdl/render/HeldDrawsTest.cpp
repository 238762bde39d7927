/*
 * Checks that draws may be held back and painted together, leaving out pixels that a later opaque
 * draw hides, with the same bytes as painting them one by one. Fill, Copy and Cut build HeldDraw
 * records whose `opaque` rectangle says what they surely cover. Each comparison starts two Targets
 * from the same noise, paints one with DrawPart in order and the other through HeldDraws. The last
 * test covers where such rectangles come from: OpaqueMiddle searches an image, and OpaqueAreas
 * answers for regions of a texture and follows edits to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/backends/sdl/render/HeldDraws.h"
#include "engine/backends/sdl/render/OpaqueAreas.h"
#include "engine/render/DrawPaths.h"
#include "engine/render/Image.h"

namespace engine::sdl {
namespace {

// A target of random bytes, so that a pixel left out where it shows cannot pass for drawn.
struct Target {
    // The same seed gives the same bytes, so two targets can be compared whole, including places
    // no draw touched.
    Target(int w, int h, unsigned seed) : width(w), height(h), bytes(std::size_t(w) * h * 4) {
        std::mt19937 random(seed);
        for (auto& b : bytes) b = std::uint8_t(random());
    }
    BlendTarget Blend() { return {bytes.data(), width * 4, true, true}; }
    int width, height;
    std::vector<std::uint8_t> bytes;
};

// A picture whose middle is opaque and whose rim has every alpha.
Image Picture(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The rim is three pixels wide and steps through seven alphas from 0 to 1: pixel 1,0
            // gets 5/6.
            bool rim = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            float alpha = rim ? float((x * 5 + y * 3) % 7) / 6.0f : 1.0f;
            image.SetPixel(x, y, {x / float(w), 0.5f, y / float(h), alpha});
        }
    return image;
}

// Only a fill with alpha 255 claims its area as opaque; with less, `opaque` stays as it was made
// and the draw hides nothing.
HeldDraw Fill(RectInt dst, std::uint8_t r, std::uint8_t a) {
    HeldDraw d;
    d.kind = HeldDraw::Kind::Fill;
    d.dst = dst;
    d.color[0] = r, d.color[1] = 90, d.color[2] = 200, d.color[3] = a;
    if (a == 255) d.opaque = dst;
    return d;
}

HeldDraw Copy(const Image& picture, RectInt dst, const std::uint8_t* tint = nullptr) {
    HeldDraw d;
    d.kind = tint ? HeldDraw::Kind::Modulated : HeldDraw::Kind::Copy;
    if (tint) std::memcpy(d.color, tint, 4);
    d.dst = dst;
    // The draw points into the picture's own pixels, so the picture must outlive it.
    d.source = picture.Data();
    d.pitch = picture.Pitch();
    const bool opaqueTint = !tint || tint[3] == 255;
    if (opaqueTint) {
        // The middle is found in the picture's coordinates and moved to the target's: one starting
        // at 3,3 in a picture placed at 17,9 is held as starting at 20,12. A tint with alpha below
        // 255 skips this, since nothing under it is fully hidden.
        RectInt inside =
            OpaqueMiddle(picture, {0, 0, picture.Width(), picture.Height()}, tint ? 255 : 254);
        d.opaque = RectInt{dst.x + inside.x, dst.y + inside.y, inside.width, inside.height};
    }
    return d;
}

// `d` cut to `clip`, as the device makes a clipped draw: its source starts at the clip.
HeldDraw Cut(HeldDraw d, const RectInt& clip) {
    // Must come before `dst` is replaced, as the offset is measured from the old corner. A draw at
    // 13,5 cut to a clip at 16,8 moves its source by three rows and three pixels. The clip has to
    // lie inside `dst`, or the source would point outside the picture.
    d.source += std::ptrdiff_t(clip.y - d.dst.y) * d.pitch + std::ptrdiff_t(clip.x - d.dst.x) * 4;
    d.opaque = d.opaque.Intersect(clip);
    d.dst = clip;
    return d;
}

// `draws` is handed the test's own picture because the records it returns keep pointers into it.
struct Case {
    const char* name;
    std::function<std::vector<HeldDraw>(const Image&)> draws;
    bool skips;  // some pixels are left out
};

TEST(HeldDrawsTest, DrawingAllTogetherGivesTheBytesOfDrawingInOrder) {
    const Image picture = Picture(29, 23);
    // Alpha 255 lets this tinted copy still count as a cover; the 140 of `faint` does not.
    const std::uint8_t tint[4] = {200, 180, 255, 255};
    const std::uint8_t faint[4] = {200, 180, 255, 140};
    // 61 x 45: neither side a whole number of blocks.
    const Case cases[] = {
        {"an opaque fill over another",
         [](const Image&) {
             return std::vector{Fill({0, 0, 61, 45}, 10, 255), Fill({5, 3, 40, 30}, 200, 255)};
         },
         true},
        {"pictures over a background, overlapping",
         [&](const Image& p) {
             return std::vector{Fill({0, 0, 61, 45}, 10, 255), Copy(p, {3, 2, 29, 23}),
                                Copy(p, {17, 9, 29, 23}), Copy(p, {30, 20, 29, 23}, tint)};
         },
         true},
        {"translucent draws over opaque ones are no cover",
         [&](const Image& p) {
             return std::vector{Fill({0, 0, 61, 45}, 10, 255), Copy(p, {9, 9, 29, 23}),
                                Fill({0, 0, 61, 45}, 200, 128), Copy(p, {20, 12, 29, 23}, faint)};
         },
         true},
        {"a cover reaching the target's edges",
         [](const Image&) {
             // The last fill ends exactly at 61,45, where the blocks along the right and bottom
             // edges are only partly inside the target.
             return std::vector{Fill({0, 0, 61, 45}, 10, 255), Fill({2, 2, 57, 41}, 60, 70),
                                Fill({37, 29, 24, 16}, 200, 255)};
         },
         true},
        {"draws cut to a clip",
         [&](const Image& p) {
             return std::vector{Fill({0, 0, 61, 45}, 10, 255),
                                Cut(Copy(p, {13, 5, 29, 23}), {16, 8, 20, 12}),
                                Fill({20, 10, 11, 30}, 250, 255)};
         },
         true},
        {"covers smaller than a block",
         [](const Image&) {
             return std::vector{Fill({0, 0, 61, 45}, 10, 255), Fill({3, 3, 7, 7}, 200, 255),
                                Fill({20, 3, 30, 5}, 90, 255)};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HeldDraw> draws = c.draws(picture);
        Target inOrder(61, 45, 7), held(61, 45, 7);
        DrawPaths::SetCounting(true);
        // Throws away what was counted before, so that `all` holds the in-order pass alone and
        // `drawn` the held one.
        DrawPaths::Take();
        for (const HeldDraw& d : draws) DrawPart(d, d.dst, inOrder.Blend());
        DrawPaths::Figures all = DrawPaths::Take();
        HeldDraws queue;
        for (const HeldDraw& d : draws) queue.Add(d);
        queue.DrawAll(held.Blend(), held.width, held.height, [](int) {});
        DrawPaths::Figures drawn = DrawPaths::Take();
        DrawPaths::SetCounting(false);
        EXPECT_TRUE(queue.Empty());
        EXPECT_EQ(inOrder.bytes, held.bytes);
        double allPixels = 0, drawnPixels = 0;
        // Summed over the drawing paths, since only the total matters here. In the first case the
        // two fills cover 2745 + 1200 = 3945 pixels in order, and the held pass must stay below
        // that.
        for (std::size_t k = 0; k < all.size(); ++k) allPixels += all[k], drawnPixels += drawn[k];
        if (c.skips)
            EXPECT_LT(drawnPixels, allPixels);
        else
            EXPECT_EQ(drawnPixels, allPixels);
    }
}

TEST(HeldDrawsTest, SomeoneElsesDrawIsDrawnInItsTurn) {
    // Someone else's draw: a column of its own, between the background and a square over it.
    auto foreignDraw = [](Target& t) {
        // Column 30 lies right of the square, which ends before column 24, so the mark survives
        // only if the background is painted before it.
        for (int y = 0; y < 40; ++y) t.bytes[std::size_t(y * 40 + 30) * 4] = 1;
    };
    const HeldDraw background = Fill({0, 0, 40, 40}, 10, 255),
                   square = Fill({8, 8, 16, 16}, 200, 255);
    Target inOrder(40, 40, 3), held(40, 40, 3);
    DrawPart(background, background.dst, inOrder.Blend());
    foreignDraw(inOrder);
    DrawPart(square, square.dst, inOrder.Blend());

    HeldDraws queue;
    queue.Add(background);
    HeldDraw foreign;
    foreign.kind = HeldDraw::Kind::Foreign;
    // The number comes back as the callback's argument, which tells the caller which of its draws
    // is due.
    foreign.foreign = 7;
    queue.Add(foreign);
    queue.Add(square);
    std::vector<std::uint8_t> seen;
    queue.DrawAll(held.Blend(), 40, 40, [&](int n) {
        EXPECT_EQ(n, 7);
        // Copied before the foreign draw adds its column, so it shows what the queue had painted
        // by then.
        seen = held.bytes;
        foreignDraw(held);
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[std::size_t(2 * 40 + 2) * 4 + 2], 10) << "the background is drawn before it";
    // Only the square's red is ruled out here; whether the background was painted under it is left
    // open.
    EXPECT_NE(seen[std::size_t(10 * 40 + 10) * 4 + 2], 200) << "the square after it";
    EXPECT_EQ(inOrder.bytes, held.bytes);
}

TEST(OpaqueAreasTest, TheMiddleIsOpaqueAndFollowsEdits) {
    // A face with rounded corners and a hole left of its centre.
    Image face(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Distances past the corner centres, 0 along the straight parts. Pixel 2,2 gives 16 +
            // 16 = 32 and is inside the radius of 6; pixel 0,0 gives 72 and is not.
            int dx = std::max({0, 6 - x, x - 33}), dy = std::max({0, 6 - y, y - 23});
            bool inside = dx * dx + dy * dy <= 36;
            face.SetPixel(x, y, {0.5f, 0.5f, 0.5f, inside ? 1.0f : 0.0f});
        }
    face.SetPixel(12, 14, {0.5f, 0.5f, 0.5f, 0.5f});
    RectInt middle = OpaqueMiddle(face, {0, 0, 40, 30});
    // Only the side right of the hole has room for this: columns 13 to 33 over all 30 rows already
    // make 630 pixels.
    EXPECT_GE(middle.Area(), 20 * 24);
    for (int y = middle.y; y < middle.YMax(); ++y)
        for (int x = middle.x; x < middle.XMax(); ++x)
            ASSERT_EQ(face.Data()[std::size_t(y * 40 + x) * 4 + 3], 255) << x << "," << y;
    EXPECT_FALSE(middle.Overlaps({12, 14, 1, 1}));
    // Alpha 254 counts when asked for.
    face.Data()[std::size_t(15 * 40 + 20) * 4 + 3] = 254;
    // The changed pixel is at the centre, 20,15, and the answer is empty rather than a smaller
    // rectangle beside it.
    EXPECT_TRUE(OpaqueMiddle(face, {0, 0, 40, 30}).Empty());
    EXPECT_FALSE(OpaqueMiddle(face, {0, 0, 40, 30}, 254).Empty());

    auto texture = Texture::Create(Picture(64, 32));
    OpaqueAreas areas;
    const RectInt left{0, 0, 29, 23}, right{32, 0, 29, 23};
    // The region ends at column 61, where the picture's right rim begins, so only the top three
    // rows are lost: 23 - 3 = 20.
    const RectInt before = areas.Inside(*texture, right);
    EXPECT_EQ(before, (RectInt{32, 3, 29, 20})) << "below the rim, to the region's edges";
    EXPECT_TRUE(areas.Inside(*texture, {0, 0, 10, 10}).Empty()) << "too small to look at";
    // An edit elsewhere keeps what was found; one over the region finds it again.
    texture->EditPixels(left).SetPixel(5, 5, Color::Clear());
    EXPECT_EQ(areas.Inside(*texture, right), before);
    // Pixel 40,11 lies within the rectangle found before, so keeping the old answer would call a
    // clear pixel opaque.
    texture->EditPixels(right).SetPixel(40, 11, Color::Clear());
    const RectInt after = areas.Inside(*texture, right);
    EXPECT_FALSE(after.Empty());
    EXPECT_FALSE(after.Overlaps({40, 11, 1, 1}));
}

}  // namespace
}  // namespace engine::sdl
