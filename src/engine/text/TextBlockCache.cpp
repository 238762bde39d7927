// The text block LRU.
#include "engine/text/TextBlockCache.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {
// The shifts of the running hash make the result depend on the order of the calls, so equal values
// in different fields do not simply cancel out as with a plain xor.
void Mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

}  // namespace

// A 100 x 50 texture costs 2 * 100 * 50 * 4 + 64 = 40064 bytes. A null block or one without a
// texture still costs 64, so such entries also push towards the budget.
std::size_t TextBlockCache::CostOf(const TextBlockPtr& b) {
    if (!b || !b->texture) return 64;
    return 2 * std::size_t(b->texture->Width()) * std::size_t(b->texture->Height()) * 4 + 64;
}

// Mixes the same fields that TextKey's equality compares. Equal keys must hash alike, so nothing
// equality ignores may be added here; a field left out would only cause more collisions.
std::size_t TextKeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    Mix(h, std::hash<std::string>()(k.style.font));
    Mix(h, std::hash<float>()(k.style.size));
    Mix(h, k.style.bold);
    Mix(h, std::size_t(k.style.align));
    Mix(h, std::hash<float>()(k.style.lineSpacing));
    Mix(h, std::size_t(k.style.direction));
    Mix(h, std::hash<float>()(k.wrapWidth));
    Mix(h, std::hash<std::string>()(k.language));
    return h;
}

std::size_t TextBlockCache::BudgetFor(int width, int height) {
    // The 8 is four bytes per pixel, counted twice as in CostOf. 1080 x 1920 gives 16,588,800
    // bytes; 720 x 1280 gives 7,372,800 and is raised to the 8,388,608 minimum. Negative sizes
    // count as 0.
    std::size_t screen = std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)) * 8;
    return std::max<std::size_t>(8u << 20, screen);
}

void TextBlockCache::SetBudget(std::size_t byteBudget) {
    _budget = byteBudget;
    Trim();
}

TextBlockPtr TextBlockCache::Find(const TextKey& key) {
    auto it = _map.find(key);
    if (it == _map.end()) return nullptr;
    // Splicing relinks the node without invalidating iterators, so the one in `_map` stays good.
    // Moving to the front together with a new clock value keeps the list sorted by `used`, which
    // DropUnusedSince relies on.
    _order.splice(_order.begin(), _order, it->second);
    it->second->used = ++_clock;
    return it->second->block;
}

void TextBlockCache::Put(TextKey key, TextBlockPtr block) {
    auto it = _map.find(key);
    if (it != _map.end()) {
        // An entry under the same key is taken out with its bytes first, so replacing a block
        // never counts it twice.
        _bytes -= it->second->bytes;
        _order.erase(it->second);
        _map.erase(it);
    }
    // The cost has to be taken before `block` is moved into the list.
    std::size_t bytes = CostOf(block);
    _order.push_front({key, std::move(block), bytes, ++_clock});
    _map.emplace(std::move(key), _order.begin());
    _bytes += bytes;
    Trim();
}

void TextBlockCache::Trim() {
    // The newest entry always stays, even when it alone is over budget.
    while (_bytes > _budget && _order.size() > 1) {
        Entry& last = _order.back();
        _bytes -= last.bytes;
        // Erase from the map first: `last.key` lives in the list node that pop_back destroys.
        _map.erase(last.key);
        _order.pop_back();
    }
}

// Stops at the first entry used after `stamp`. With a stamp of 10 and entries last used at 12, 11,
// 9 and 4, the last two go. Unlike Trim, this can empty the cache.
std::size_t TextBlockCache::DropUnusedSince(std::uint64_t stamp) {
    std::size_t dropped = 0;
    // Most recent first: the unused ones are at the back.
    while (!_order.empty() && _order.back().used <= stamp) {
        Entry& last = _order.back();
        dropped += last.bytes;
        _bytes -= last.bytes;
        _map.erase(last.key);
        _order.pop_back();
    }
    return dropped;
}

void TextBlockCache::Clear() {
    _order.clear();
    _map.clear();
    // The clock is not reset, so stamps taken before a Clear still compare correctly with later
    // entries.
    _bytes = 0;
}

}  // namespace engine
