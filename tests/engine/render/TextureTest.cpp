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

TEST(TextureTest, LiveCountAndBytesFollowTheTexturesAlive) {
    const std::size_t count = Texture::LiveCount(), bytes = Texture::LiveBytes();
    auto a = Texture::Create(Image(10, 20));
    auto b = Texture::Create(Image(3, 3));
    EXPECT_EQ(Texture::LiveCount(), count + 2);
    EXPECT_EQ(Texture::LiveBytes(), bytes + (10 * 20 + 3 * 3) * 4);
    a.reset();
    EXPECT_EQ(Texture::LiveCount(), count + 1);
    EXPECT_EQ(Texture::LiveBytes(), bytes + 3 * 3 * 4);
    b.reset();
    EXPECT_EQ(Texture::LiveCount(), count);
    EXPECT_EQ(Texture::LiveBytes(), bytes);
}

}  // namespace
}  // namespace engine
