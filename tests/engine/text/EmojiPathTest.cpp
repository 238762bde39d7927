/*
 * Runs a table of image paths through EmojiPath::Parse, which gives the emoji as UTF-8, or no
 * value for a path that is not a well-formed emoji path.
 */
#include <gtest/gtest.h>

#include "engine/text/EmojiPath.h"

namespace engine {
namespace {

TEST(EmojiPathTest, ReadsHexSequencesAndCharacters) {
    struct Case {
        const char* path;
        // No value means the path must be refused, which is not the same as an empty string.
        std::optional<std::string> emoji;
    };
    const Case cases[] = {
        {"emoji/1f34e", "\xF0\x9F\x8D\x8E"},
        {"emoji/1F34E", "\xF0\x9F\x8D\x8E"},
        {"emoji/\xF0\x9F\x8D\x8E", "\xF0\x9F\x8D\x8E"},
        {"emoji/2764-fe0f", "\xE2\x9D\xA4\xEF\xB8\x8F"},
        {"emoji/", std::nullopt},
        {"emoji/1f34e-", std::nullopt},
        {"emoji/xyz", std::nullopt},
        {"emoji/d800", std::nullopt},      // a surrogate
        {"emoji/1234567", std::nullopt},   // too long for a code point
        {"emoji/\xF0\x9F", std::nullopt},  // cut UTF-8
        {"image_list/3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EmojiPath::Parse(c.path), c.emoji) << c.path;
}

}  // namespace
}  // namespace engine
