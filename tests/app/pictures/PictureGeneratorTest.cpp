/*
 * Checks that generated pictures are repeatable, varied and opaque, and that sprite paths are
 * parsed and served through the shared resources. No reference pictures are stored: sameness is a
 * byte comparison and variety is a measured spread of brightness. A fake emoji painter takes the
 * place of the font and counts its calls, so the tests can tell that emoji were really asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/pictures/PictureGenerator.h"
#include "app/pictures/PictureSprites.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace app::pictures {
namespace {

// Emoji without the font: a red disc, counted.
struct FakeEmoji {
    // The counter is shared, so copies of this functor add to one number and the test can read the
    // total from the copy it kept. It also lets the const call operator count.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::optional<engine::Image> operator()(std::string_view, int size) const {
        ++*calls;
        engine::Image image(size, size);
        // For size 10 the centre is (5, 5) and the radius 4, so the disc stays clear of the
        // image's edge.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (std::hypot(x - size / 2.0, y - size / 2.0) < size / 2.5)
                    image.SetPixel(x, y, {1, 0, 0, 1});
        return image;
    }
};

// Standard deviation of brightness on a 0 to 255 scale: the root of the mean square less the
// squared mean. Half black and half white gives 127.5, and an even picture comes close to 0.
// Pixels are read as four packed bytes with no padding between rows, alpha is ignored, and the
// image needs at least one pixel.
double Spread(const engine::Image& image) {
    double sum = 0, sum2 = 0;
    int n = image.Width() * image.Height();
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* p = image.Data() + i * 4;
        double l = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
        sum += l, sum2 += l * l;
    }
    return std::sqrt(sum2 / n - (sum / n) * (sum / n));
}

bool Same(const engine::Image& a, const engine::Image& b) {
    // Sizes go first, so that std::equal does not run past the end of a smaller second image.
    return a.Width() == b.Width() &&
           std::equal(a.Data(), a.Data() + a.Pitch() * a.Height(), b.Data());
}

TEST(PictureGeneratorTest, SameNumberSamePictureOtherNumberAnother) {
    PictureGenerator generator{FakeEmoji{}};
    engine::Image a = generator.Generate(5, 48), b = generator.Generate(5, 48);
    EXPECT_TRUE(Same(a, b));
    EXPECT_FALSE(Same(a, generator.Generate(6, 48)));
    // Two pictures of one kind still differ.
    int twin = 6;
    while (PictureGenerator::KindOf(twin) != PictureGenerator::KindOf(5)) ++twin;
    // The search for a twin ends by number 2n for n kinds, because the second round, n + 1 to 2n,
    // holds each kind once.
    EXPECT_FALSE(Same(a, generator.Generate(twin, 48)));
}

// Every round of pictures shows every kind once, and neighbours are never of one kind.
TEST(PictureGeneratorTest, KindsRotateWithoutRepeats) {
    int n = PictureGenerator::KindCount();
    ASSERT_GE(n, 10);
    for (int number = 1; number <= 20 * n; ++number) {
        EXPECT_NE(PictureGenerator::KindOf(number), PictureGenerator::KindOf(number + 1)) << number;
        // Numbers start at 1, so with 10 kinds the rounds begin at 1, 11, 21 and so on. The
        // neighbour check above also covers the seam between rounds, such as 10 and 11, which a
        // check of single rounds would miss.
        if ((number - 1) % n == 0) {
            std::set<int> kinds;
            for (int k = 0; k < n; ++k) kinds.insert(PictureGenerator::KindOf(number + k));
            EXPECT_EQ(static_cast<int>(kinds.size()), n) << number;
        }
    }
}

// Each kind paints a real picture (not a flat field), opaque, with emoji where it has them.
TEST(PictureGeneratorTest, EveryKindPaintsAnOpaqueVariedPicture) {
    FakeEmoji emoji;
    PictureGenerator generator{emoji};
    // Numbers 1 to KindCount make one full round, so each kind is painted once.
    for (int number = 1; number <= PictureGenerator::KindCount(); ++number) {
        std::string kind = PictureGenerator::KindName(PictureGenerator::KindOf(number));
        engine::Image image = generator.Generate(number, 64);
        ASSERT_EQ(image.Width(), 64) << kind;
        ASSERT_EQ(image.Height(), 64) << kind;
        EXPECT_GT(Spread(image), 12.0) << kind;
        // Byte 3 of a pixel is its alpha. The assert stops at the first bad pixel rather than
        // reporting up to 4096 of them.
        for (int i = 0; i < 64 * 64; ++i) ASSERT_EQ(image.Data()[i * 4 + 3], 255) << kind;
    }
    // More calls than pictures painted means that, on average, a picture asks for more than one
    // emoji.
    EXPECT_GT(*emoji.calls, PictureGenerator::KindCount());
    engine::Image veiled = generator.GenerateVeiled(1, 64);
    EXPECT_EQ(veiled.Width(), 64);
    EXPECT_LT(Spread(veiled), Spread(generator.Generate(1, 64)));
}

TEST(PictureGeneratorTest, SpritePathsNameTheirPictureAndSize) {
    struct Case {
        const char* path;
        // An empty number marks a path that Parse must refuse; size and veiled are then not
        // compared.
        std::optional<int> number;
        int size;
        bool veiled;
    };
    for (const Case& c :
         std::vector<Case>{{"image_list/1", 1, PictureSprites::FullSize, false},
                           {"image_list/210/small", 210, PictureSprites::SmallSize, false},
                           {"image_list/7/veiled", 7, PictureSprites::VeiledSize, true},
                           {"image_list/0", std::nullopt, 0, false},
                           {"image_list/-3", std::nullopt, 0, false},
                           {"image_list/x", std::nullopt, 0, false},
                           {"image_list/3/big", std::nullopt, 0, false},
                           {"image_list/", std::nullopt, 0, false},
                           {"emoji/1f34e", std::nullopt, 0, false}}) {
        auto request = PictureSprites::Parse(c.path);
        // This has to be an assert: going on after a mismatch could read c.number while it is
        // empty.
        ASSERT_EQ(request.has_value(), c.number.has_value()) << c.path;
        if (!request) continue;
        EXPECT_EQ(request->number, *c.number) << c.path;
        EXPECT_EQ(request->size, c.size) << c.path;
        EXPECT_EQ(request->veiled, c.veiled) << c.path;
    }
}

// Painted on first use and gone with the last user, so memory follows what is on screen.
TEST(PictureGeneratorTest, SpritesLiveWhileShown) {
    engine::Resources::Reset();
    PictureSprites::Register(std::make_shared<PictureGenerator>(FakeEmoji{}));
    auto small = engine::Resources::Load<engine::Sprite>("image_list/3/small");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->region.width, PictureSprites::SmallSize);
    // Compares pointers, so a second load must share the living sprite rather than paint an equal
    // one. The extra reference is gone when the statement ends, leaving small as the only owner in
    // the test.
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("image_list/3/small"), small);
    std::weak_ptr<engine::Sprite> seen = small;
    small.reset();
    // Holds only if the resources keep no owning reference of their own.
    EXPECT_TRUE(seen.expired());
    EXPECT_FALSE(engine::Resources::Load<engine::Sprite>("image_list/0"));
    engine::Resources::Reset();
}

}  // namespace
}  // namespace app::pictures
