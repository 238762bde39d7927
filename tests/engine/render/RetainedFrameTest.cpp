#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DamageRegion.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/Repaint.h"
#include "engine/render/TextBlock.h"

namespace engine {
namespace {

// A target that keeps its pixels, counting what the renderer asks of it.
class KeepingDevice : public IRenderDevice {
public:
    Vector2 OutputSize() const override { return {400, 600}; }
    void Clear(const Color&) override { ++clears; }
    void ClearRect(const RectInt&, const Color&) override { ++rectClears; }
    bool KeepsContents() const override { return true; }
    void SetClip(const RectInt*) override {}
    void DrawTriangles(const Vertex*, int, const int*, int indexCount, const Texture*) override {
        ++batches;
        indices += indexCount;
    }
    void Present() override { ++presents; }
    Image ReadPixels() override { return {}; }
    int clears = 0, rectClears = 0, batches = 0, presents = 0, indices = 0;
};

// A board screen: a background, a grid of tiles (each a shadowed rounded slab and a face),
// a text, in the order given; y up, like every draw.
struct Board {
    std::vector<Vector2> tiles;
    std::vector<int> order;  // drawing order of the tiles; empty: 0, 1, 2, ...
    std::shared_ptr<TextBlock> text;
    float fade = 1.0f;
    float cover = 0.0f;  // a dark cover of the whole screen over the tiles, under the text

    static Board Grid() {
        Board b;
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 5; ++col)
                b.tiles.push_back({20.0f + 70.0f * col, 150.0f + 70.0f * row});
        b.text = Text(40);
        return b;
    }
    static std::shared_ptr<TextBlock> Text(int width) {
        return std::make_shared<TextBlock>(
            TextBlock{{float(width), 20}, Texture::Create(Image(width, 20)), 1});
    }
    // The device rectangle (rows down, as damage is) a tile's drawing may touch.
    static RectInt TileArea(Vector2 at) {
        return {int(at.x) - 8, 600 - int(at.y) - 64 - 8, 60 + 16, 64 + 16};
    }
    // The device rectangle its slab covers.
    static RectInt TileSlab(Vector2 at) { return {int(at.x) + 1, 600 - int(at.y) - 63, 58, 62}; }
    void Draw(IRenderer& r) const {
        r.DrawSprite({.rect = {0, 0, 400, 600}, .color = {0.2f, 0.5f, 0.6f, 1}});
        r.PushAlpha(fade);
        for (std::size_t n = 0; n < tiles.size(); ++n) {
            Vector2 at = tiles[order.empty() ? n : std::size_t(order[n])];
            r.FillRoundedRect({at.x, at.y, 60, 64}, {},
                              {.fill = {1, 1, 0.9f, 1},
                               .radius = 8,
                               .shadow = {.color = {0, 0, 0, 0.4f}, .offset = {0, -4}, .blur = 4}});
            r.DrawSprite({.rect = {at.x + 15, at.y + 17, 30, 30}, .color = {0.8f, 0.2f, 0.2f, 1}});
        }
        r.PopAlpha();
        if (cover > 0) r.DrawSprite({.rect = {0, 0, 400, 600}, .color = {0, 0, 0, cover}});
        r.DrawText({.block = text.get(), .rect = {20, 560, 200, 20}});
    }
};

bool Within(const RectInt& inner, const RectInt& outer) {
    return inner.Intersect(outer) == inner;
}

std::string Describe(const std::vector<RectInt>& rects) {
    std::string s;
    for (const RectInt& r : rects)
        s += " [" + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
             std::to_string(r.width) + "x" + std::to_string(r.height) + "]";
    return s;
}

// Each case changes the board between two frames and says what the second frame must redraw:
// everything, nothing, or rectangles inside `within` that cover `covers`.
TEST(RetainedFrameTest, AFrameRedrawsWhatChangedAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(Board&)> change;
        enum { Nothing, Part, Whole } expect;
        std::vector<RectInt> covers;  // each must lie inside the redrawn rectangles
        RectInt within;               // the redrawn rectangles lie inside it
    };
    const Board grid = Board::Grid();
    const Vector2 t7 = grid.tiles[7], t12 = grid.tiles[12];
    const Case cases[] = {
        {"nothing changed", [](Board&) {}, Case::Nothing, {}, {}},
        {"a tile in flight: its old and new place",
         [](Board& b) {
             b.tiles[7] = b.tiles[7] + Vector2{9.5f, -6.25f};
         },
         Case::Part,
         {Board::TileSlab(t7), Board::TileSlab(t7 + Vector2{9.5f, -6.25f})},
         Board::TileArea(t7).Union(Board::TileArea(t7 + Vector2{9.5f, -6.25f}))},
        {"a tile lifted to the top of the order: only that tile",
         [](Board& b) {
             for (int n = 0; n < int(b.tiles.size()); ++n)
                 if (n != 12) b.order.push_back(n);
             b.order.push_back(12);
         },
         Case::Part,
         {},
         Board::TileArea(t12)},
        {"a tile brought to the bottom of the order: only that tile",
         [](Board& b) {
             b.order.push_back(12);
             for (int n = 0; n < int(b.tiles.size()); ++n)
                 if (n != 12) b.order.push_back(n);
         },
         Case::Part,
         {},
         Board::TileArea(t12)},
        {"a text replaced (a language change, a counter): the text only",
         [](Board& b) { b.text = Board::Text(64); },
         Case::Part,
         {{20, 20, 64, 20}},
         {19, 19, 66, 22}},
        {"a shuffle: every tile moves",
         [](Board& b) {
             for (Vector2& t : b.tiles) t = {t.y * 0.6f - 70, t.x + 120};
         },
         Case::Whole,
         {},
         {}},
        {"the board fading", [](Board& b) { b.fade = 0.5f; }, Case::Whole, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepingDevice device;
        GeometryRenderer r(device);
        r.SetRetained(true);
        Board board = Board::Grid();
        r.BeginFrame(Color::Black());
        board.Draw(r);
        r.EndFrame();
        EXPECT_TRUE(r.LastDrawnWhole());  // the first frame
        c.change(board);
        device = KeepingDevice();
        r.BeginFrame(Color::Black());
        board.Draw(r);
        r.EndFrame();
        switch (c.expect) {
            case Case::Nothing:
                EXPECT_FALSE(r.FrameChanged());
                EXPECT_EQ(device.batches + device.clears + device.rectClears + device.presents, 0);
                break;
            // The board's opaque background paints over every redrawn pixel: no clear first
            // (RetainedDrawingTest shows the clear where a first draw does not cover).
            case Case::Whole:
                EXPECT_TRUE(r.LastDrawnWhole());
                EXPECT_EQ(device.clears, 0);
                EXPECT_EQ(device.presents, 1);
                break;
            case Case::Part:
                ASSERT_TRUE(r.FrameChanged());
                ASSERT_FALSE(r.LastDrawnWhole()) << Describe(r.LastRedrawn());
                EXPECT_EQ(device.clears, 0);
                EXPECT_EQ(device.rectClears, 0);
                EXPECT_EQ(device.presents, 1);
                for (const RectInt& d : r.LastRedrawn())
                    EXPECT_TRUE(Within(d, c.within)) << Describe(r.LastRedrawn());
                for (const RectInt& need : c.covers) {
                    std::int64_t covered = 0;
                    for (const RectInt& d : r.LastRedrawn()) covered += d.Intersect(need).Area();
                    EXPECT_GE(covered, need.Area()) << Describe(r.LastRedrawn());
                }
                break;
        }
    }
}

// What lies under an opaque cover of the whole screen (a scene change's) cannot show: it is
// not drawn, and its changes damage nothing; a see-through cover shows it all again.
TEST(RetainedFrameTest, NothingUnderAnOpaqueCoverOfTheScreenIsDrawn) {
    KeepingDevice device;
    GeometryRenderer r(device);
    r.SetRetained(true);
    Board board = Board::Grid();
    board.cover = 1.0f;
    r.BeginFrame(Color::Black());
    board.Draw(r);
    r.EndFrame();
    EXPECT_TRUE(r.LastDrawnWhole());
    EXPECT_EQ(device.indices, 12);  // the cover and the text over it, two triangles each

    device = KeepingDevice();
    board.tiles[7] = board.tiles[7] + Vector2{9.5f, -6.25f};
    board.tiles.pop_back();
    r.BeginFrame(Color::Black());
    board.Draw(r);
    r.EndFrame();
    EXPECT_FALSE(r.FrameChanged());
    EXPECT_EQ(device.batches + device.presents, 0);

    device = KeepingDevice();
    board.cover = 0.6f;
    r.BeginFrame(Color::Black());
    board.Draw(r);
    r.EndFrame();
    EXPECT_TRUE(r.LastDrawnWhole());
    EXPECT_GT(device.indices, 12 + 6 * int(board.tiles.size()));
}

// The same frame again after a resize, a lost picture or a frame drawn over unknown contents
// is drawn whole; a change of clear colour too.
TEST(RetainedFrameTest, ThePictureIsRebuiltWholeWhenItCannotBeTrusted) {
    struct SizedDevice : KeepingDevice {
        Vector2 size{400, 600};
        Vector2 OutputSize() const override { return size; }
    };
    const std::function<void(GeometryRenderer&, SizedDevice&, Color&)> events[] = {
        [](GeometryRenderer&, SizedDevice& d, Color&) {
            d.size = {600, 400};
        },
        [](GeometryRenderer&, SizedDevice&, Color&) { Repaint::RequestWhole(); },
        [](GeometryRenderer& r, SizedDevice&, Color&) {
            r.BeginFrameOverContents();
            r.EndFrame();
        },
        [](GeometryRenderer&, SizedDevice&, Color& clear) { clear = Color::White(); },
        [](GeometryRenderer& r, SizedDevice&, Color&) { r.Invalidate(); },
    };
    int n = 0;
    for (const auto& event : events) {
        SCOPED_TRACE("event " + std::to_string(n++));
        SizedDevice device;
        GeometryRenderer r(device);
        r.SetRetained(true);
        Board board = Board::Grid();
        Color clear = Color::Black();
        for (int frame = 0; frame < 2; ++frame) {
            r.BeginFrame(clear);
            board.Draw(r);
            r.EndFrame();
        }
        ASSERT_FALSE(r.FrameChanged());
        event(r, device, clear);
        r.BeginFrame(clear);
        board.Draw(r);
        r.EndFrame();
        EXPECT_TRUE(r.FrameChanged());
        EXPECT_TRUE(r.LastDrawnWhole());
    }
    Repaint::ConsumeWhole();
}

TEST(RetainedFrameTest, DamagePlansMergeIntoAFewRectanglesOrTheWholeScreen) {
    const RectInt screen{0, 0, 1000, 1000};
    // Two far-apart spots stay two; neighbours merge; many scattered ones become a few.
    DamagePlan two = PlanRedraw({{10, 10, 20, 20}, {900, 900, 20, 20}}, screen);
    EXPECT_FALSE(two.whole);
    EXPECT_EQ(two.rects.size(), 2u);
    DamagePlan near = PlanRedraw({{10, 10, 20, 20}, {32, 10, 20, 20}, {11, 12, 5, 5}}, screen);
    ASSERT_EQ(near.rects.size(), 1u);
    EXPECT_EQ(near.rects[0], (RectInt{10, 10, 42, 20}));
    std::vector<RectInt> scattered;
    for (int i = 0; i < 40; ++i) scattered.push_back({(i * 97) % 900, (i * 61) % 900, 12, 12});
    DamagePlan few = PlanRedraw(scattered, screen);
    EXPECT_LE(few.rects.size(), 8u);
    for (const RectInt& spot : scattered) {
        std::int64_t covered = 0;
        for (const RectInt& d : few.rects) covered += d.Intersect(spot).Area();
        EXPECT_GE(covered, spot.Area());
    }
    EXPECT_TRUE(PlanRedraw({{0, 0, 900, 800}}, screen).whole);
    // Too many to merge pair by pair (a triple clearing while the counter at the top changes):
    // the top and the bottom stay apart rather than spanning the screen.
    std::vector<RectInt> busy;
    for (int i = 0; i < 60; ++i) busy.push_back({(i % 30) * 30, i < 30 ? 20 : 900, 20, 40});
    DamagePlan apart = PlanRedraw(busy, screen);
    EXPECT_FALSE(apart.whole);
    ASSERT_EQ(apart.rects.size(), 2u);
    for (const RectInt& spot : busy) {
        std::int64_t covered = 0;
        for (const RectInt& d : apart.rects) covered += d.Intersect(spot).Area();
        EXPECT_GE(covered, spot.Area());
    }
    // Off the screen counts for nothing.
    EXPECT_TRUE(PlanRedraw({{-50, -50, 40, 40}, {1000, 0, 10, 10}}, screen).rects.empty());
}

}  // namespace
}  // namespace engine
