#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/sdl/render/ScaledPictures.h"

namespace engine::sdl {
namespace {

Image Picture() {
    Image image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.SetPixel(x, y, {x / 15.0f, y / 15.0f, 0.5f, 1});
    return image;
}

TEST(ScaledPicturesTest, KeepsASizeFromItsSecondDrawUntilItGoesUnusedOrItsTextureChanges) {
    const Image image = Picture();
    const RectInt all{0, 0, 16, 16};
    ScaledPictures kept;
    EXPECT_EQ(kept.Get(image, 1, 1, all, 24, 24), nullptr) << "first draw: SDL's";
    const Image* stretched = kept.Get(image, 1, 1, all, 24, 24);
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(stretched->Width(), 24);
    EXPECT_EQ(kept.Get(image, 1, 1, all, 24, 24), stretched) << "drawn again: the same one";
    EXPECT_EQ(kept.Bytes(), 24u * 24u * 4u);
    // A new texture version, or another part of it, is another picture.
    EXPECT_EQ(kept.Get(image, 1, 2, all, 24, 24), nullptr);
    EXPECT_EQ(kept.Get(image, 1, 1, {0, 0, 8, 8}, 24, 24), nullptr);
    // An animation's sizes, one a frame, are never stretched here.
    for (int size = 25; size < 55; ++size) {
        EXPECT_EQ(kept.Get(image, 1, 1, all, size, size), nullptr);
        kept.EndFrame();
    }
    EXPECT_EQ(kept.Count(), 1u);
    // Not drawn for a while: let go, and a first draw again after that.
    for (std::uint64_t f = 0; f <= ScaledPictures::kKeptFrames; ++f) kept.EndFrame();
    EXPECT_EQ(kept.Count(), 0u);
    EXPECT_EQ(kept.Bytes(), 0u);
    EXPECT_EQ(kept.Get(image, 1, 1, all, 24, 24), nullptr);
}

TEST(ScaledPicturesTest, ABudgetFullLetsTheLeastRecentlyDrawnGoButNotOneOfThisFrame) {
    const Image image = Picture();
    const RectInt all{0, 0, 16, 16};
    ScaledPictures kept;
    // Pictures of a quarter of the budget each: four fill it.
    const int side = int(std::sqrt(double(ScaledPictures::kBudgetBytes / 16)));
    ASSERT_EQ(std::size_t(side) * std::size_t(side) * 16u, ScaledPictures::kBudgetBytes);
    auto draw = [&](int id) {
        kept.Get(image, std::uint64_t(id), 1, all, side, side);
        return kept.Get(image, std::uint64_t(id), 1, all, side, side);
    };
    for (int id = 1; id <= 4; ++id) {
        ASSERT_NE(draw(id), nullptr);
        kept.EndFrame();
    }
    draw(1);  // drawn again: now the most recent
    kept.EndFrame();
    ASSERT_NE(draw(5), nullptr);
    EXPECT_EQ(kept.Count(), 4u);
    EXPECT_LE(kept.Bytes(), ScaledPictures::kBudgetBytes);
    EXPECT_NE(kept.Get(image, 1, 1, all, side, side), nullptr) << "recent: kept";
    EXPECT_EQ(kept.Get(image, 2, 1, all, side, side), nullptr) << "oldest: let go";
    // Every kept picture drawn in this frame: a new one does not push them out.
    for (int id : {1, 3, 4, 5}) kept.Get(image, std::uint64_t(id), 1, all, side, side);
    EXPECT_EQ(draw(6), nullptr);
    EXPECT_EQ(kept.Count(), 4u);
}

TEST(ScaledPicturesTest, AStretchOutsideThePictureOrOfNoSizeIsRefused) {
    const Image image = Picture();
    EXPECT_TRUE(StretchLinear(image, {8, 8, 16, 16}, 20, 20).IsEmpty());
    EXPECT_TRUE(StretchLinear(image, {0, 0, 16, 16}, 0, 20).IsEmpty());
    EXPECT_TRUE(StretchLinear(Image(), {0, 0, 1, 1}, 2, 2).IsEmpty());
    EXPECT_FALSE(StretchLinear(image, {4, 4, 8, 8}, 3, 5).IsEmpty());
    // Refused once, a draw stays SDL's and costs no memory.
    ScaledPictures kept;
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(kept.Get(image, 1, 1, {8, 8, 16, 16}, 20, 20), nullptr);
    EXPECT_EQ(kept.Bytes(), 0u);
}

}  // namespace
}  // namespace engine::sdl
