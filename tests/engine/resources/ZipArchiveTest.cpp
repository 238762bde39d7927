/*
 * Checks that a zip archive built in memory reads back exactly, and that damage is reported
 * instead of returned as content. Both tests start from the same entries, written by
 * ZipArchive::Write and reopened from the resulting string. The second test then alters copies of
 * those bytes, some so that opening fails and one so that only reading an entry fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/resources/ZipArchive.h"

namespace engine {
namespace {

// Repetitive text, a long run of 5003 characters and an empty entry, which must read back as
// present but empty.
const std::map<std::string, std::string> Entries = {
    {"config/game.json", R"({"Lives": 5, "Lives again": 5, "Lives once more": 5})"},
    {"levels/order.txt", std::string(5000, 'x') + "end"},
    {"empty.txt", ""},
};

// Names match only in full: a folder prefix is no entry, and a missing extension is not filled in.
TEST(ZipArchiveTest, WhatIsWrittenReadsBackWholeAndOnlyThat) {
    auto archive = ZipArchive::Open(ZipArchive::Write(Entries));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Names().size(), Entries.size());
    for (const auto& [name, content] : Entries) {
        EXPECT_TRUE(archive->Contains(name)) << name;
        EXPECT_EQ(archive->Read(name).value_or("<none>"), content) << name;
    }
    std::string error;
    EXPECT_FALSE(archive->Contains("config"));
    EXPECT_FALSE(archive->Read("config/game", &error));
    EXPECT_EQ(error, "no such entry");
}

// Damage anywhere gives a reason, never a crash or wrong bytes.
TEST(ZipArchiveTest, DamagedArchivesAndEntriesAreRefusedWithAReason) {
    const std::string good = ZipArchive::Write(Entries);
    const std::size_t order = good.find("levels/order.txt");  // the first local header's name
    ASSERT_NE(order, std::string::npos);
    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
    };
    std::string flipped = good;
    // The name has 16 characters, so 20 bytes on is 4 past its end, beyond the header's name
    // field. XOR with a nonzero value is certain to change the byte.
    flipped[order + 20] ^= 0x55;  // inside the first deflated entry
    std::string badOffset = good;
    // Without an archive comment, a zip ends in the four-byte directory offset and a two-byte
    // comment length, so the sixth byte from the end is the offset's lowest.
    badOffset[badOffset.size() - 6] = char(0xff);  // central directory offset
    const Case cases[] = {
        {"empty", "", false},
        {"not a zip", std::string(100, 'a'), false},
        {"cut in the end record", good.substr(0, good.size() - 4), false},
        {"cut before the directory", good.substr(0, good.size() / 2), false},
        {"directory offset past the end", badOffset, false},
        {"entry data damaged", flipped, true},
    };
    // Damaged entry data leaves the directory intact, so that archive still opens and the fault
    // shows only in Read.
    for (const Case& c : cases) {
        std::string error;
        auto archive = ZipArchive::Open(c.bytes, &error);
        ASSERT_EQ(bool(archive), c.opens) << c.what;
        if (!archive) {
            EXPECT_FALSE(error.empty()) << c.what;
            continue;
        }
        // A damaged entry: none of its bytes, its reason; the others still read.
        bool damagedSeen = false;
        for (const auto& [name, content] : Entries) {
            std::string why;
            auto bytes = archive->Read(name, &why);
            if (bytes) {
                EXPECT_EQ(*bytes, content) << c.what << " " << name;
            } else {
                damagedSeen = true;
                EXPECT_FALSE(why.empty()) << c.what << " " << name;
            }
        }
        // Without this, a reader that missed the damage but happened to return the right bytes
        // would pass.
        EXPECT_TRUE(damagedSeen) << c.what;
    }
}

}  // namespace
}  // namespace engine
