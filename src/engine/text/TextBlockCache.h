// Laid-out texts by everything that shapes them, least recently used dropped first once the
// cached pixels pass a budget in bytes. A block costs its pixels twice (the renderer keeps its
// own copy of a drawn one), so the budget bounds what the texts really hold. Counters and
// fitted texts lay out many blocks, so the cache sits at its budget in a long session.
// Colour is not part of the key: blocks are white coverage, tinted when drawn, so animating a
// text's colour lays out nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextBlock.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct TextKey {
    std::string text;
    TextStyle style;
    float wrapWidth = 0.0f;
    std::string language;

    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const;
};

class TextBlockCache {
public:
    // 16 MB: 8 MB of coverage pixels, about a 1080x1920 screen's worth.
    static constexpr std::size_t DefaultBudget = 16u << 20;
    // The budget for a screen of `width` x `height` pixels: a screen's worth of coverage (each
    // pixel counted twice), at least 8 MB.
    static std::size_t BudgetFor(int width, int height);
    explicit TextBlockCache(std::size_t byteBudget = DefaultBudget) : _budget(byteBudget) {}

    // What a block counts against the budget: its pixels, the renderer's copy and some
    // bookkeeping.
    static std::size_t CostOf(const TextBlockPtr& block);

    // The cached block, now the most recently used; null when absent.
    TextBlockPtr Find(const TextKey& key);
    void Put(TextKey key, TextBlockPtr block);
    void Clear();
    std::size_t Count() const { return _map.size(); }
    std::size_t Bytes() const { return _bytes; }
    std::size_t Budget() const { return _budget; }
    // A new budget; drops the least recently used blocks past it.
    void SetBudget(std::size_t byteBudget);
    // A mark in the cache's use: every Find or Put after it counts as later.
    std::uint64_t Stamp() const { return _clock; }
    // Drops the blocks neither found nor put since `stamp` (the last screen's texts, once the
    // new one has been drawn); returns the bytes they counted.
    std::size_t DropUnusedSince(std::uint64_t stamp);

private:
    struct Entry {
        TextKey key;
        TextBlockPtr block;
        std::size_t bytes;
        std::uint64_t used = 0;  // the clock at its last Find or Put
    };
    void Trim();

    std::size_t _budget;
    std::size_t _bytes = 0;
    std::uint64_t _clock = 0;
    std::list<Entry> _order;  // front: most recent
    std::unordered_map<TextKey, std::list<Entry>::iterator, TextKeyHash> _map;
};

}  // namespace engine
