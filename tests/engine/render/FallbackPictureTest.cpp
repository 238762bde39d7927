#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/FallbackPicture.h"

namespace engine {
namespace {

// A picture's look as text: every 8th pixel's colour, enough to tell two apart.
std::string Look(const Image& image) {
    std::string look;
    for (int y = 0; y < image.Height(); y += 8) {
        for (int x = 0; x < image.Width(); x += 8) {
            Color c = image.GetPixel(x, y);
            look += std::to_string(int(c.r * 9)) + std::to_string(int(c.g * 9)) +
                    std::to_string(int(c.b * 9)) + std::to_string(int(c.a * 9));
        }
    }
    return look;
}

TEST(FallbackPictureTest, EveryKindOfABoardLooksDifferent) {
    std::set<std::string> looks;
    std::set<char> letters;
    for (int n = 0; n < 28; ++n) {
        Image picture = FallbackPicture::Make(n, 128);
        ASSERT_EQ(picture.Width(), 128);
        EXPECT_GT(picture.GetPixel(64, 64).a, 0.9f) << n;  // a shape under the letter
        EXPECT_EQ(picture.GetPixel(0, 0).a, 0.0f) << n;    // clear corners
        looks.insert(Look(picture));
        letters.insert(FallbackPicture::Letter(n));
    }
    EXPECT_EQ(looks.size(), 28u);
    EXPECT_EQ(letters.size(), 26u);
}

}  // namespace
}  // namespace engine
