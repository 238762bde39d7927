#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
    TextBlockCache cache(3 * TextBlockCache::CostOf(Block(10, 10)));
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

TEST(TextBlockCacheTest, DropsWhatWasNeitherFoundNorPutSinceAStamp) {
    TextBlockCache cache;
    TextKey a{"a", {}, 0, "en"}, b{"b", {}, 0, "en"}, c{"c", {}, 0, "en"}, d{"d", {}, 0, "en"};
    cache.Put(a, Block(10, 10));
    cache.Put(b, Block(20, 10));
    cache.Put(c, Block(30, 10));
    const std::uint64_t stamp = cache.Stamp();
    cache.Find(b);
    cache.Put(d, Block(5, 5));
    const std::size_t kept =
        TextBlockCache::CostOf(cache.Find(b)) + TextBlockCache::CostOf(cache.Find(d));
    const std::size_t before = cache.Bytes();
    EXPECT_EQ(cache.DropUnusedSince(stamp), before - kept);
    EXPECT_EQ(cache.Bytes(), kept);
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.Find(a), nullptr);
    EXPECT_EQ(cache.Find(c), nullptr);
    EXPECT_NE(cache.Find(b), nullptr);
    const std::size_t rest = cache.Bytes();  // read first: argument order is the compiler's
    EXPECT_EQ(cache.DropUnusedSince(cache.Stamp()), rest);  // a stamp now: all of it
    EXPECT_EQ(cache.Count(), 0u);
}

// A long session of ever new texts (counters, fitted sizes, languages) keeps the cache at its
// budget, counting each block's pixels twice (the renderer holds a copy of drawn ones), with
// the most recent blocks kept and the bytes always the sum of what is kept.
// The budget follows the screen: a screen's coverage counted twice, never under 8 MB.
TEST(TextBlockCacheTest, TheBudgetFollowsTheScreen) {
    struct Case {
        int w, h;
        std::size_t budget;
    } cases[] = {{540, 960, 8u << 20}, {1080, 1920, 1080u * 1920 * 8}, {0, 0, 8u << 20}};
    for (const Case& c : cases) EXPECT_EQ(TextBlockCache::BudgetFor(c.w, c.h), c.budget) << c.w;
}

TEST(TextBlockCacheTest, ManyNewTextsStayWithinTheByteBudget) {
    EXPECT_EQ(TextBlockCache::CostOf(Block(30, 20)), 2u * 30 * 20 * 4 + 64);
    EXPECT_EQ(TextBlockCache::CostOf(nullptr), 64u);
    const std::size_t budget = 64 * 1024;
    TextBlockCache cache(budget);
    std::vector<std::pair<TextKey, std::size_t>> made;
    for (int i = 0; i < 400; ++i) {
        TextKey key{"coins " + std::to_string(i), {}, float(i % 3) * 50, i % 2 ? "jp" : "en"};
        TextBlockPtr block = Block(8 + i % 57, 4 + i % 23);
        made.emplace_back(key, TextBlockCache::CostOf(block));
        cache.Put(key, block);
        ASSERT_LE(cache.Bytes(), budget) << i;
    }
    // The newest blocks that fit are the ones kept, and only they.
    std::size_t sum = 0, kept = 0;
    for (auto it = made.rbegin(); it != made.rend() && sum + it->second <= budget; ++it) {
        sum += it->second;
        ++kept;
        EXPECT_NE(cache.Find(it->first), nullptr);
    }
    EXPECT_EQ(cache.Count(), kept);
    EXPECT_EQ(cache.Bytes(), sum);
    EXPECT_GT(sum, budget * 3 / 4) << "the budget is used, not just a few entries";
    EXPECT_EQ(cache.Find(made.front().first), nullptr);
    // A smaller budget drops the least recently used at once (used again oldest first here).
    for (std::size_t i = made.size() - kept; i < made.size(); ++i) cache.Find(made[i].first);
    cache.SetBudget(budget / 4);
    EXPECT_LE(cache.Bytes(), budget / 4);
    EXPECT_NE(cache.Find(made.back().first), nullptr);
    EXPECT_EQ(cache.Find(made[made.size() - kept].first), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace engine
