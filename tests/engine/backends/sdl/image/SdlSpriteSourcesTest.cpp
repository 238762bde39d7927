#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/image/SdlImageCodec.h"
#include "engine/backends/sdl/image/SdlSpriteSources.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {
namespace {

class SdlSpriteSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Per process: other test runs on this machine use the same temporary folder.
        dir = std::filesystem::temp_directory_path() /
              ("tt-sprite-sources-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise lend its files to
        // this run.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "image_list");
        Resources::Reset();
        Resources::SetRoot(dir);
        SdlSpriteSources::Register(atlas);
    }
    void TearDown() override {
        Resources::Reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    SpriteAtlas atlas;
};

TEST_F(SdlSpriteSourcesTest, EmojiAndPngSpritesComeFromTheAtlas) {
    auto apple = Resources::Load<Sprite>("emoji/1f34e");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->Size(), (Vector2{128, 128}));
    // The sprite is one region of a shared page, so a pixel is addressed from the region's corner,
    // not from 0,0.
    Color mid = apple->texture->Pixels().GetPixel(apple->region.x + 64, apple->region.y + 70);
    EXPECT_GT(mid.a, 0.9f);
    EXPECT_GT(mid.r, mid.g + 0.3f);                            // a red apple, in colour
    EXPECT_EQ(Resources::Load<Sprite>("emoji/1f34e"), apple);  // rendered once

    Image img(4, 3);
    img.SetPixel(1, 1, {0, 1, 0, 1});
    // Written after the sources were registered: the file is found when it is loaded, not when
    // Register runs.
    ASSERT_TRUE(SdlImageCodec::SavePng(img, dir / "image_list" / "3.png"));
    auto picture = Resources::Load<Sprite>("image_list/3");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture, apple->texture);  // same page
    EXPECT_EQ(picture->texture->Pixels().GetPixel(picture->region.x + 1, picture->region.y + 1),
              (Color{0, 1, 0, 1}));

    std::filesystem::create_directories(dir / "bad");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load below.
    std::ofstream(dir / "bad" / "x.png") << "not a picture";
    EXPECT_EQ(Resources::Load<Sprite>("bad/x"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("emoji/zz"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("image_list/404"), nullptr);
}

// Without the colour emoji font every tile would be blank: drawn pictures, told apart, with
// one warning for the whole run.
TEST_F(SdlSpriteSourcesTest, WithoutTheEmojiFontPicturesAreDrawnShapesWithLetters) {
    // Drops the registration SetUp made with the default font; the root is then set again for the
    // new one.
    Resources::Reset();
    Resources::SetRoot(dir);
    SpriteAtlas other;
    SdlSpriteSources::Register(other, dir / "no-such-font.ttf");
    LogCapture log;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* e : {"emoji/🍎", "emoji/🍌", "emoji/🍇"}) {
        auto sprite = Resources::Load<Sprite>(e);
        ASSERT_NE(sprite, nullptr) << e;
        EXPECT_EQ(sprite->Size(), (Vector2{128, 128}));
        sprites.push_back(sprite);
    }
    // The first sprite's page serves for all three, which holds as long as they share one page.
    const Image& page = sprites[0]->texture->Pixels();
    auto at = [&page](const Sprite& s, int x, int y) {
        return page.GetPixel(s.region.x + x, s.region.y + y);
    };
    // Opaque in the middle, each its own colour.
    EXPECT_GT(at(*sprites[0], 30, 64).a, 0.9f);
    EXPECT_NE(at(*sprites[0], 30, 64), at(*sprites[1], 30, 64));
    EXPECT_NE(at(*sprites[1], 30, 64), at(*sprites[2], 30, 64));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "drawn as shapes with letters"), 1);
}

}  // namespace
}  // namespace engine::sdl
