#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(TextureTest, ChangedSinceUnitesTheEditsOrSaysItNoLongerKnows) {
    Texture texture(Image(100, 100));
    const std::uint64_t start = texture.Version();
    EXPECT_EQ(texture.ChangedSince(start), RectInt{});  // nothing since
    texture.EditPixels(RectInt{10, 10, 5, 5});
    const std::uint64_t afterFirst = texture.Version();
    texture.EditPixels(RectInt{50, 20, 10, 90});  // clamped to the texture
    EXPECT_EQ(texture.ChangedSince(afterFirst), (RectInt{50, 20, 10, 80}));
    EXPECT_EQ(texture.ChangedSince(start), (RectInt{10, 10, 50, 90}));
    texture.EditPixels();  // a whole edit
    EXPECT_EQ(texture.ChangedSince(start), (RectInt{0, 0, 100, 100}));
    // An upload older than the kept edits: everything may have changed.
    for (int i = 0; i < 80; ++i) texture.EditPixels(RectInt{0, 0, 1, 1});
    EXPECT_EQ(texture.ChangedSince(start), std::nullopt);
    EXPECT_EQ(texture.ChangedSince(texture.Version() - 1), (RectInt{0, 0, 1, 1}));
}

TEST(TextureTest, StoringMoreRowsKeepsThePixelsAndTheirPlaces) {
    Image pixels(4, 2);
    pixels.SetPixel(3, 1, Color(0, 1, 0, 1));
    Texture texture(std::move(pixels), 8);
    EXPECT_EQ(texture.Height(), 8);
    EXPECT_EQ(texture.StoredRows(), 2);
    const std::uint64_t before = texture.Version();
    texture.StoreRows(1);  // never fewer
    EXPECT_EQ(texture.Version(), before);
    texture.EditPixels(RectInt{0, 0, 4, 8});  // an edit reaches the stored rows only
    EXPECT_EQ(texture.ChangedSince(before), (RectInt{0, 0, 4, 2}));
    const std::uint64_t edited = texture.Version();
    texture.StoreRows(20);  // at most the height
    ASSERT_EQ(texture.StoredRows(), 8);
    EXPECT_EQ(texture.Pixels().GetPixel(3, 1), Color(0, 1, 0, 1));
    EXPECT_EQ(texture.Pixels().GetPixel(3, 7), Color::Clear());
    // A new version for renderers to upload the new size, with no texel changed.
    EXPECT_GT(texture.Version(), edited);
    EXPECT_EQ(texture.ChangedSince(edited), RectInt{});
}

TEST(TextureTest, LiveCountAndBytesFollowTheTexturesAlive) {
    const std::size_t count = Texture::LiveCount(), bytes = Texture::LiveBytes();
    auto a = Texture::Create(Image(10, 20));
    auto b = Texture::Create(Image(3, 3), 9);  // three rows stored of nine
    EXPECT_EQ(Texture::LiveCount(), count + 2);
    EXPECT_EQ(Texture::LiveBytes(), bytes + (10 * 20 + 3 * 3) * 4);
    b->StoreRows(6);
    EXPECT_EQ(Texture::LiveBytes(), bytes + (10 * 20 + 3 * 6) * 4);
    a.reset();
    EXPECT_EQ(Texture::LiveCount(), count + 1);
    EXPECT_EQ(Texture::LiveBytes(), bytes + 3 * 6 * 4);
    b.reset();
    EXPECT_EQ(Texture::LiveCount(), count);
    EXPECT_EQ(Texture::LiveBytes(), bytes);
}

}  // namespace
}  // namespace engine
