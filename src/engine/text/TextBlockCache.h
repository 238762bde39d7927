// Laid-out texts by everything that shapes them, least recently used dropped first once the
// cached pixels pass a budget. Colour is not part of the key: blocks are white coverage, tinted
// when drawn, so animating a text's colour lays out nothing.
#pragma once

#include <cstddef>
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
    explicit TextBlockCache(std::size_t byteBudget = 16u << 20) : _budget(byteBudget) {}

    // The cached block, now the most recently used; null when absent.
    TextBlockPtr Find(const TextKey& key);
    void Put(TextKey key, TextBlockPtr block);
    void Clear();
    std::size_t Count() const { return _map.size(); }
    std::size_t Bytes() const { return _bytes; }

private:
    struct Entry {
        TextKey key;
        TextBlockPtr block;
        std::size_t bytes;
    };
    void Trim();

    std::size_t _budget;
    std::size_t _bytes = 0;
    std::list<Entry> _order;  // front: most recent
    std::unordered_map<TextKey, std::list<Entry>::iterator, TextKeyHash> _map;
};

}  // namespace engine
