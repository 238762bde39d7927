/*
 * Encodes a small picture to PNG and decodes it again, then feeds the decoder input it has to turn
 * down with an empty result.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/image/SdlImageCodec.h"
#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

TEST(SdlImageCodecTest, PngRoundTripsAndDamagedBytesFailCleanly) {
    Image img(3, 2);
    img.SetPixel(0, 0, {1, 0, 0, 1});
    img.SetPixel(2, 1, {0, 0, 1, 0.5f});
    std::string png = SdlImageCodec::EncodePng(img);
    ASSERT_FALSE(png.empty());
    auto back = SdlImageCodec::Decode(png, "round trip");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->Width(), 3);
    ASSERT_EQ(back->Height(), 2);
    // Compared with what `img` holds, not with the literals: an alpha of 0.5 falls between two
    // 8-bit values.
    EXPECT_EQ(back->GetPixel(0, 0), img.GetPixel(0, 0));
    EXPECT_EQ(back->GetPixel(2, 1), img.GetPixel(2, 1));

    for (std::string bad :
         {std::string(), png.substr(0, png.size() / 2), std::string("not a png")}) {
        EXPECT_FALSE(SdlImageCodec::Decode(bad, "bad").has_value());
    }
}

}  // namespace
}  // namespace engine::sdl
