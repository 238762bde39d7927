#include <gtest/gtest.h>

#include <string>

#include "engine/backends/ProcessMemory.h"
#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"

namespace engine::sdl {
namespace {

std::size_t HeapInUse() {
    ProcessMemory::Heap heap = ProcessMemory::HeapFigures();
    return heap.inUse + heap.mapped;
}

// Callers keep the pictures they asked for; a copy of every glyph drawn kept inside the font
// (74 kB a colour glyph) grew a windowed run's memory with every new picture and tile.
TEST(SdlEmojiRasterizerTest, RenderingManyEmojiKeepsNoCopyOfThem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator is not the one the heap figures count";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator is not the one the heap figures count";
#endif
#endif
    SdlEmojiRasterizer font;
    if (!font.HasFont()) GTEST_SKIP() << "no colour emoji font";
    if (HeapInUse() == 0) GTEST_SKIP() << "no heap figures on this allocator";
    ASSERT_TRUE(font.Render("\xF0\x9F\x90\x80", 16));  // warm: the font's own tables
    constexpr int Emoji = 40;                          // animals, U+1F401 on
    const std::size_t before = HeapInUse();
    for (int i = 1; i <= Emoji; ++i) {
        std::string emoji = "\xF0\x9F\x90";
        emoji += char(0x80 + i);
        std::optional<Image> picture = font.Render(emoji, 16);
        ASSERT_TRUE(picture) << i;
        EXPECT_EQ(picture->Width(), 16);
    }
    const std::size_t after = HeapInUse();
    // Kept copies would hold about 2.8 MB; allow the font's small per-glyph bookkeeping.
    EXPECT_LT(after, before + 512 * 1024) << (after - before) / 1024 << " kB kept";
}

}  // namespace
}  // namespace engine::sdl
