/*
 * Checks when a draw may be cut to a clip without changing the pixels inside it. The first test
 * compares real output: a shape is drawn whole on one device and under a series of clips on
 * another, and the two are compared inside each clip. The second asks BatchCutsExactly directly,
 * with hand-made quads over a small texture whose rows differ but whose half rows are uniform.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/backends/sdl/render/BlitQuads.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/ShapeCache.h"

namespace engine::sdl {
namespace {

// Shapes with soft shadows and borders, at fractional places and sizes, drawn under clips that
// cut them anywhere: inside the clip every pixel must be what the uncut draw gives it, and
// the device must say so (a redraw of only part of the screen relies on it).
TEST(BlitQuadsTest, CutShapesGiveTheUncutPixelsInsideTheClip) {
    // One shape cache serves both devices, so the whole and the cut draw start from the same
    // cached pictures.
    SpriteAtlas atlas{256};
    ShapeCache shapes{atlas};
    const RectInt clips[] = {{0, 0, 7, 90},  {13, 21, 30, 9},  {40, 0, 3, 90}, {5, 44, 80, 1},
                             {22, 10, 1, 1}, {60, 30, 40, 60}, {0, 0, 100, 5}, {31, 47, 17, 23}};
    const Rect shapesAt[] = {{10.3f, 12.6f, 53.2f, 41.7f}, {2.5f, 30.5f, 90, 20}, {40, 5, 8, 80}};
    for (const Rect& at : shapesAt) {
        auto whole = SdlRenderDevice::Offscreen(100, 90), cut = SdlRenderDevice::Offscreen(100, 90);
        ASSERT_TRUE(whole && cut);
        auto draw = [&](SdlRenderDevice& device, const RectInt* clip) {
            GeometryRenderer r(device, &shapes);
            r.BeginFrame({0.1f, 0.3f, 0.4f, 1});
            device.SetClip(clip);
            r.FillRoundedRect(at, {},
                              {.fill = {0.9f, 0.8f, 0.6f, 1},
                               .radius = 7,
                               .borderWidth = 2,
                               .borderColor = {0.3f, 0.2f, 0.1f, 1},
                               .shadow = {.color = {0, 0, 0, 0.5f}, .offset = {1, -3}, .blur = 5}});
            r.ReadPixels();
        };
        draw(*whole, nullptr);
        Image want = whole->ReadPixels();
        for (const RectInt& clip : clips) {
            SCOPED_TRACE(std::to_string(clip.x) + "," + std::to_string(clip.y) + " " +
                         std::to_string(clip.width) + "x" + std::to_string(clip.height));
            // The same device is used for all the clips of a shape, so what the previous clip drew
            // is wiped first.
            cut->Clear({0.1f, 0.3f, 0.4f, 1});
            draw(*cut, &clip);
            Image got = cut->ReadPixels();
            int wrong = 0;
            // Pixels outside the clip are not compared. The clip at 60,30 of 40x60 ends at 100,90,
            // the surface's own edge.
            for (int y = clip.y; y < clip.YMax(); ++y)
                for (int x = clip.x; x < clip.XMax(); ++x)
                    if (!(got.GetPixel(x, y) == want.GetPixel(x, y))) ++wrong;
            EXPECT_EQ(wrong, 0);
        }
    }
}

// Which quads may be cut: copies at one texel a pixel, and stretches of alike texels; a scaled
// picture may not.
TEST(BlitQuadsTest, OnlyCopiesAndUniformStretchesCutExactly) {
    // Red grows with the row and green changes between columns 3 and 4, so neighbours along a row
    // are alike within each half, while neighbours down a column always differ.
    Image img(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.SetPixel(x, y, {y / 7.0f, x < 4 ? 1.0f : 0.0f, 0, 1});
    auto texture = Texture::Create(img);
    auto quad = [&](Rect px, Rect texels) {
        auto v = [&](float x, float y, float u, float t) {
            // Texel positions become texture coordinates by dividing by the side of 8: texel 2 is
            // 0.25.
            return Vertex::Make({x, y}, Color::White(), {u / 8.0f, t / 8.0f});
        };
        return std::vector<Vertex>{v(px.x, px.y, texels.x, texels.y),
                                   v(px.XMax(), px.y, texels.XMax(), texels.y),
                                   v(px.XMax(), px.YMax(), texels.XMax(), texels.YMax()),
                                   v(px.x, px.YMax(), texels.x, texels.YMax())};
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    struct Case {
        const char* name;
        Rect px, texels;
        bool exact;
    } cases[] = {
        {"a copy", {10, 10, 4, 4}, {2, 2, 4, 4}, true},
        {"a copy from half texels", {10, 10, 4, 4}, {2.5f, 2, 4, 4}, false},
        {"stretched along rows of alike texels", {10, 10, 40, 4}, {0, 2, 4, 4}, true},
        {"stretched across differing rows", {10, 10, 4, 40}, {0, 2, 4, 4}, false},
        {"stretched over a change of colour", {10, 10, 40, 4}, {2, 2, 4, 4}, false},
        {"scaled both ways", {10, 10, 16, 16}, {0, 0, 8, 8}, false},
    };
    // The 40-pixel stretch of columns 0 to 3 repeats one colour per row and cuts exactly; the same
    // stretch from column 2 takes in columns 4 and 5, where green drops to 0, and does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vertex> v = quad(c.px, c.texels);
        EXPECT_EQ(BatchCutsExactly(v.data(), 4, indices, 6, texture.get()), c.exact);
    }
}

}  // namespace
}  // namespace engine::sdl
