#include <gtest/gtest.h>

#include "engine/text/TextBlockCache.h"

namespace engine {
namespace {

TextBlockPtr Block(int w, int h) {
    auto b = std::make_shared<TextBlock>();
    b->size = {float(w), float(h)};
    b->texture = Texture::Create(Image(w, h));
    return b;
}

TEST(TextBlockCacheTest, KeysSeparateWhatShapesTextAndOldEntriesGoFirst) {
    TextBlockCache cache(3 * (10 * 10 * 4 + 64));
    TextKey a{"Play", {}, 0, "en"};
    TextKey wrapped = a, bigger = a, french = a;
    wrapped.wrapWidth = 100;
    bigger.style.size = 48;
    french.language = "fr";
    auto ba = Block(10, 10);
    cache.Put(a, ba);
    EXPECT_EQ(cache.Find(a), ba);
    for (const TextKey& k : {wrapped, bigger, french}) EXPECT_EQ(cache.Find(k), nullptr);

    cache.Put(wrapped, Block(10, 10));
    cache.Put(bigger, Block(10, 10));
    cache.Find(a);                     // a is now the most recent
    cache.Put(french, Block(10, 10));  // over budget: the oldest, `wrapped`, goes
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Find(wrapped), nullptr);
    EXPECT_EQ(cache.Find(a), ba);
    cache.Put(TextKey{"huge", {}, 0, "en"}, Block(100, 100));  // alone over budget: kept alone
    EXPECT_EQ(cache.Count(), 1u);
}

}  // namespace
}  // namespace engine
