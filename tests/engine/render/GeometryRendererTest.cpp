/*
 * Checks the geometry a renderer produces by giving it a device that records batches instead of
 * showing them. Each test begins a frame, draws with y up, ends the frame and then inspects the
 * recorded vertices, alphas, clips or covered area, in device coordinates with y down. Comparing
 * areas leaves the renderer free to split a shape into triangles as it likes, provided they do not
 * overlap, since an overlap would count twice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/GeometryRenderer.h"

namespace engine {
namespace {

// Keeps what the renderer hands over, so geometry can be checked without a backend.
class RecordingDevice : public IRenderDevice {
public:
    // Vertices and indices are copied, so they can be read after the draw call returns; the
    // texture is only pointed to.
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        const Texture* texture;
        std::optional<RectInt> clip;
    };
    Vector2 OutputSize() const override { return {200, 100}; }
    void Clear(const Color&) override {}
    // A null clip means no clipping. The value is copied and stamped on each batch that follows
    // until the next call.
    void SetClip(const RectInt* clip) override {
        _clip = clip ? std::optional<RectInt>(*clip) : std::nullopt;
    }
    void DrawTriangles(const Vertex* v, int n, const int* idx, int m, const Texture* t) override {
        batches.push_back({{v, v + n}, {idx, idx + m}, t, _clip});
    }
    void Present() override {}
    Image ReadPixels() override { return {}; }

    // Area covered by the triangles of every batch, each weighted by its mean vertex alpha (so a
    // feathered edge counts half).
    double Area() const {
        double sum = 0;
        for (const Batch& b : batches) {
            for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
                Vector2 p = b.vertices[b.indices[i]].position;
                Vector2 q = b.vertices[b.indices[i + 1]].position;
                Vector2 r = b.vertices[b.indices[i + 2]].position;
                // Alpha is a byte, hence 255. A triangle of area 50 with alphas 255, 255 and 0
                // counts as 33.3.
                double alpha = (b.vertices[b.indices[i]].a + b.vertices[b.indices[i + 1]].a +
                                b.vertices[b.indices[i + 2]].a) /
                               (3.0 * 255.0);
                // Half the cross product of two edges is the area; the absolute value makes
                // winding irrelevant.
                sum +=
                    std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5 * alpha;
            }
        }
        return sum;
    }
    std::vector<Batch> batches;

private:
    std::optional<RectInt> _clip;
};

TEST(GeometryRendererTest, ClipAndAlphaStacksNestAndUnwind) {
    RecordingDevice dev;
    GeometryRenderer r(dev);
    r.BeginFrame(Color::Black());
    r.PushClip({10, 10, 100, 50});
    // The offset of 5 makes this x 55 to 155, y 0 to 100. Cut with x 10 to 110, y 10 to 60, it
    // leaves x 55 to 110, y 10 to 60.
    r.PushClip({50, 0, 100, 100}, Affine2(1, 0, 0, 1, 5, 0));  // nested: intersection
    ASSERT_TRUE(r.CurrentClip().has_value());
    EXPECT_EQ(*r.CurrentClip(), (Rect{55, 10, 55, 50}));
    r.PushAlpha(0.5f);
    r.PushAlpha(0.5f);
    EXPECT_FLOAT_EQ(r.CurrentAlpha(), 0.25f);
    r.DrawSprite({.rect = {60, 20, 10, 10}, .color = Color::White()});
    r.PopAlpha();
    r.PopAlpha();
    r.PopClip();
    r.PopClip();
    r.PopClip();  // one too many is harmless
    EXPECT_FALSE(r.CurrentClip().has_value());
    EXPECT_FLOAT_EQ(r.CurrentAlpha(), 1.0f);
    r.EndFrame();
    // Both stacks were unwound before EndFrame, so the batch must carry the clip and alpha in
    // force when the sprite was drawn. The clip's y is flipped: 100 - 10 - 50 = 40.
    ASSERT_EQ(dev.batches.size(), 1u);
    ASSERT_TRUE(dev.batches[0].clip.has_value());
    EXPECT_EQ(*dev.batches[0].clip, (RectInt{55, 40, 55, 50}));  // device rows run down
    EXPECT_EQ(dev.batches[0].vertices[0].a, 64);                 // 0.25 of 255, rounded
}

TEST(GeometryRendererTest, SkipsWhatCannotBeSeen) {
    RecordingDevice dev;
    GeometryRenderer r(dev);
    r.BeginFrame(Color::Black());
    r.DrawSprite({.rect = {300, 0, 10, 10}});  // right of the screen
    r.PushClip({0, 0, 20, 20});
    // Lies on the screen, so only the clip can rule it out.
    r.DrawSprite({.rect = {30, 30, 10, 10}});  // outside the mask
    r.PopClip();
    r.PushAlpha(0.0f);
    r.FillRoundedRect({0, 0, 50, 50}, {}, {});  // fully faded group
    r.PopAlpha();
    r.EndFrame();
    EXPECT_TRUE(dev.batches.empty());
}

TEST(GeometryRendererTest, RadialFillCoversTheSweptPartOfASquare) {
    struct Case {
        FillOrigin origin;
        bool clockwise;
        float amount;
        double area;     // of a 100 x 100 square
        Vector2 inside;  // a device pixel (y down) the fill must cover
    };
    // The amounts are multiples of an eighth because a sweep by angle takes equal areas of a
    // square only in 45 degree steps from an axis, 1250 each here.
    const Case cases[] = {
        {FillOrigin::Top, true, 0.25f, 2500, {75, 25}},     // top-right quarter
        {FillOrigin::Top, false, 0.25f, 2500, {25, 25}},    // top-left quarter
        {FillOrigin::Top, true, 0.5f, 5000, {75, 75}},      // right half
        {FillOrigin::Bottom, true, 0.75f, 7500, {25, 25}},  // all but the bottom-right
        {FillOrigin::Right, true, 0.125f, 1250, {90, 60}},  // to the bottom-right corner
        {FillOrigin::Left, true, 1.0f, 10000, {50, 50}},
    };
    for (const Case& c : cases) {
        RecordingDevice dev;
        GeometryRenderer r(dev);
        r.BeginFrame(Color::Black());
        SpriteDraw d{.rect = {0, 0, 100, 100}, .mode = SpriteDrawMode::Filled};
        d.fillOrigin = c.origin;
        d.fillClockwise = c.clockwise;
        d.fillAmount = c.amount;
        r.DrawSprite(d);
        r.EndFrame();
        EXPECT_NEAR(dev.Area(), c.area, 0.5) << int(c.origin) << " " << c.amount;
        // Area alone cannot tell the top-right quarter from the top-left one, so a point that must
        // be covered is tested too.
        bool covered = false;
        for (const auto& b : dev.batches) {
            for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
                Vector2 p = b.vertices[b.indices[i]].position,
                        q = b.vertices[b.indices[i + 1]].position,
                        s = b.vertices[b.indices[i + 2]].position;
                // Cross product telling on which side of the edge a-e the point lies. Three
                // results of one sign put it inside, whatever the winding, and 0 counts as inside.
                // For (50,50), (100,50), (100,100) and the point (90,60) they are 500, 500 and
                // 1500.
                auto side = [&](Vector2 a, Vector2 e) {
                    return (e.x - a.x) * (c.inside.y - a.y) - (e.y - a.y) * (c.inside.x - a.x);
                };
                float d1 = side(p, q), d2 = side(q, s), d3 = side(s, p);
                if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
                    covered = true;
            }
        }
        EXPECT_TRUE(covered) << int(c.origin) << " " << c.amount;
    }
}

TEST(GeometryRendererTest, SlicedBordersKeepTheirSizeAndShrinkWhenTooWide) {
    auto tex = Texture::Create(Image(30, 30));
    Sprite s;
    s.texture = tex;
    s.region = {0, 0, 30, 30};
    s.border = {10, 10, 10, 10};
    for (float width : {200.0f, 10.0f}) {
        RecordingDevice dev;
        GeometryRenderer r(dev);
        r.BeginFrame(Color::Black());
        r.DrawSprite({.sprite = &s, .rect = {0, 0, width, 60}, .mode = SpriteDrawMode::Sliced});
        r.EndFrame();
        ASSERT_EQ(dev.batches.size(), 1u);
        const auto& v = dev.batches[0].vertices;
        // The first cell is the top-left corner: its right edge sits at the border width.
        float cornerRight = v[1].position.x;
        // Left and right borders need 20 together. At width 10 both shrink by half to 5, while the
        // uv below stays at 10/30, so the whole corner image is still shown, only squeezed.
        EXPECT_FLOAT_EQ(cornerRight, width >= 20 ? 10.0f : width / 2) << width;
        EXPECT_FLOAT_EQ(v[1].uv.x, 10.0f / 30.0f);
        // The cells must tile the rectangle without gaps or overlaps, even when no width is left
        // for the middle column.
        EXPECT_NEAR(dev.Area(), width * 60, 1e-3);
    }
}

TEST(GeometryRendererTest, RoundedRectCoversItsAreaUnderRotation) {
    // Area of a rounded rectangle: w*h - (4 - pi) r^2; the feathered edge straddles the outline,
    // so with alpha weighting it adds nothing.
    const float w = 80, h = 40, radius = 10;
    double expected = w * h - (4 - std::numbers::pi) * radius * radius;
    for (float angle : {0.0f, 40.0f}) {
        RecordingDevice dev;
        GeometryRenderer r(dev);
        r.BeginFrame(Color::Black());
        Affine2 t = Affine2::TRS({50, 30}, angle, {1, 1});
        r.FillRoundedRect({0, 0, w, h}, t, {.fill = Color::White(), .radius = radius});
        r.EndFrame();
        // The expected area is about 3114. The 0.5 percent tolerance, about 16, leaves room for
        // arcs made of straight segments.
        EXPECT_NEAR(dev.Area(), expected, 0.005 * expected) << angle;
    }
}

}  // namespace
}  // namespace engine
