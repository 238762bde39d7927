/*
 * Checks the alpha masks made for rounded shapes, pixel by pixel, and then the cache that keeps
 * them as sprites in an atlas.
 */
#include <gtest/gtest.h>

#include "engine/render/ShapeCache.h"

namespace engine {
namespace {

TEST(ShapeCacheTest, MasksCoverTheShapeWithSoftEdges) {
    float pad = 0;
    Image fill = ShapeCache::MakeMask(10, 1, 0, pad);
    int n = fill.Width();
    EXPECT_EQ(pad, 2.0f);
    // Padding and radius on both sides plus 2 middle pixels: 26.
    EXPECT_EQ(n, 2 * (2 + 10) + 2);
    EXPECT_EQ(fill.GetPixel(n / 2, n / 2).a, 1.0f);      // inside
    EXPECT_EQ(fill.GetPixel(0, n / 2).a, 0.0f);          // the padding
    EXPECT_NEAR(fill.GetPixel(2, n / 2).a, 1.0f, 0.01);  // just inside a straight edge
    EXPECT_EQ(fill.GetPixel(3, 3).a, 0.0f);              // cut off by the corner
    EXPECT_EQ(fill.GetPixel(n / 2, n / 2).r, 1.0f);      // white, tinted when drawn

    Image ring = ShapeCache::MakeMask(10, 1, 3, pad);
    EXPECT_EQ(ring.GetPixel(n / 2, n / 2).a, 0.0f);  // hollow
    EXPECT_NEAR(ring.GetPixel(3, n / 2).a, 1.0f, 0.01);
    // The ring spans 2 to 5, so pixel 6 is already in the hollow.
    EXPECT_EQ(ring.GetPixel(6, n / 2).a, 0.0f);

    Image shadow = ShapeCache::MakeMask(4, 8, 0, pad);
    int m = shadow.Width();
    float last = 1.1f;
    for (int x = 0; x <= m / 2; ++x) {  // rises from nothing to full towards the middle
        // This is the inverse of alpha, so it must never grow; 1.1 lets the first pixel pass.
        float a = 1.0f - shadow.GetPixel(x, m / 2).a;
        EXPECT_LE(a, last + 1e-6f) << x;
        last = a;
    }
    EXPECT_EQ(shadow.GetPixel(0, m / 2).a, 0.0f);
    EXPECT_EQ(shadow.GetPixel(m / 2, m / 2).a, 1.0f);
}

TEST(ShapeCacheTest, OneMaskPerShapeInTheSharedAtlas) {
    SpriteAtlas atlas(256);
    ShapeCache cache(atlas);
    // The reference is used again after more Gets, so adding masks must not move existing entries.
    const ShapeMask& a = cache.Get(12, 1, 0);
    EXPECT_EQ(&cache.Get(12, 1, 0), &a);
    EXPECT_NE(cache.Get(12, 1, 2).sprite, a.sprite);
    EXPECT_EQ(cache.Get(500, 1, 0).sprite,
              cache.Get(ShapeCache::MaxRadius, 1, 0).sprite);  // capped
    EXPECT_EQ(cache.White().texture, a.sprite->texture);
    // A region 30 wide has borders of 14, leaving 2 pixels to stretch.
    EXPECT_EQ(a.sprite->border.left, float((a.sprite->region.width - 2) / 2));
}

}  // namespace
}  // namespace engine
