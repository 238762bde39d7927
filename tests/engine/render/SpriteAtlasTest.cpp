#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

Image Filled(int w, int h, int seed) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.SetPixel(x, y, {float((x + seed) % 7) / 6, float((y * seed) % 5) / 4, 0.5f, 1});
    return img;
}

TEST(SpriteAtlasTest, PacksWithoutOverlapKeepsPixelsAndPadsFromTheEdge) {
    SpriteAtlas atlas(128, 2);
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Image> images;
    for (int i = 0; i < 40; ++i) {
        images.push_back(Filled(10 + (i * 7) % 23, 8 + (i * 5) % 19, i + 1));
        sprites.push_back(atlas.Add(images.back(), "s" + std::to_string(i)));
    }
    EXPECT_GT(atlas.Pages().size(), 1u);  // 40 pictures do not fit one 128 page
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = *sprites[i];
        ASSERT_EQ(s.region.width, images[i].Width());
        ASSERT_EQ(s.region.height, images[i].Height());
        EXPECT_GE(s.region.x, 2);
        EXPECT_LE(s.region.x + s.region.width + 2, 128);
        EXPECT_LE(s.region.y + s.region.height + 2, 128);
        for (std::size_t j = 0; j < i; ++j) {
            const Sprite& o = *sprites[j];
            if (o.texture != s.texture) continue;
            bool apart = s.region.x + s.region.width + 2 <= o.region.x - 2 ||
                         o.region.x + o.region.width + 2 <= s.region.x - 2 ||
                         s.region.y + s.region.height + 2 <= o.region.y - 2 ||
                         o.region.y + o.region.height + 2 <= s.region.y - 2;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    // Pixels are those of each picture, and the padding repeats its edge; checked last, after
    // every later picture was packed around it.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = *sprites[i];
        const Image& page = s.texture->Pixels();
        const Image& img = images[i];
        int w = img.Width() - 1, h = img.Height() - 1;
        EXPECT_EQ(page.GetPixel(s.region.x + w, s.region.y + h), img.GetPixel(w, h)) << i;
        EXPECT_EQ(page.GetPixel(s.region.x - 1, s.region.y), img.GetPixel(0, 0)) << i;
        EXPECT_EQ(page.GetPixel(s.region.x + w + 2, s.region.y + h + 2), img.GetPixel(w, h)) << i;
    }
    auto big = atlas.Add(Filled(200, 10, 3), "big");  // wider than a page: its own texture
    EXPECT_EQ(big->texture->Width(), 200);
    EXPECT_EQ(big->region, (RectInt{0, 0, 200, 10}));
}

TEST(SpriteAtlasTest, APageStoresTheRowsItUsesAndGrowsKeepingItsPictures) {
    SpriteAtlas atlas(256, 2);
    Image first = Filled(20, 20, 1);
    auto sprite = atlas.Add(first, "first");
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const Texture& page = *atlas.Pages()[0];
    EXPECT_EQ(page.Width(), 256);
    EXPECT_EQ(page.Height(), 256);     // texture coordinates keep to the whole page
    EXPECT_EQ(page.StoredRows(), 64);  // one row of 24 pixels is stored, not the square
    int rows = page.StoredRows(), bottom = 0;
    std::uint64_t version = page.Version();
    for (int i = 0; atlas.Pages().size() == 1; ++i) {
        auto s = atlas.Add(Filled(30, 30, i + 2), "row");
        if (s->texture.get() != &page) break;
        bottom = std::max(bottom, s->region.y + s->region.height + 2);
        EXPECT_GE(page.StoredRows(), bottom);
        EXPECT_GE(page.StoredRows(), rows);  // never fewer
        EXPECT_EQ(page.Pixels().Height(), page.StoredRows());
        if (page.StoredRows() != rows) {
            // More rows change no texel: only the new picture's place is reported.
            EXPECT_EQ(page.ChangedSince(version),
                      (RectInt{s->region.x - 2, s->region.y - 2, 34, 34}));
            EXPECT_EQ(page.Pixels().GetPixel(sprite->region.x + 19, sprite->region.y + 19),
                      first.GetPixel(19, 19));
            EXPECT_EQ(page.Pixels().GetPixel(sprite->region.x - 1, sprite->region.y),
                      first.GetPixel(0, 0));
        }
        rows = page.StoredRows();
        version = page.Version();
    }
    // A second page only once the first stores all its rows and is full.
    EXPECT_EQ(page.StoredRows(), 256);
    EXPECT_GT(bottom, 256 - 34);
}

TEST(SpriteAtlasTest, ShrinkingAveragesByAlpha) {
    Image img(2, 1);
    img.SetPixel(0, 0, {1, 0, 0, 1});
    img.SetPixel(1, 0, {0, 0, 0, 0});  // transparent black must not darken the red
    Color c = img.Resized(1, 1).GetPixel(0, 0);
    EXPECT_NEAR(c.r, 1.0f, 0.01f);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    Image grown = img.Resized(4, 1);
    EXPECT_NEAR(grown.GetPixel(0, 0).a, 1.0f, 0.01f);
    EXPECT_NEAR(grown.GetPixel(3, 0).a, 0.0f, 0.01f);
}

}  // namespace
}  // namespace engine
