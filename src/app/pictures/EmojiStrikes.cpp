// See EmojiStrikes.h.
#include "app/pictures/EmojiStrikes.h"

#include <algorithm>

namespace app::pictures {

// Keeps rasterised emoji in a list ordered by last use: a hit moves to the front, a miss is added
// there and the oldest entry falls off. At least one is kept, so the entry just returned survives
// the trim.
EmojiStrikes::EmojiStrikes(Rasterize rasterize, std::size_t kept)
    : _rasterize(std::move(rasterize)), _kept(std::max<std::size_t>(1, kept)) {}

const std::optional<engine::Image>& EmojiStrikes::Get(std::string_view emoji) {
    auto it = std::find_if(_recent.begin(), _recent.end(),
                           [emoji](const auto& entry) { return entry.first == emoji; });
    if (it != _recent.end()) {
        _recent.splice(_recent.begin(), _recent, it);
        return _recent.front().second;
    }
    // An empty result is stored too, sparing repeated attempts.
    _recent.emplace_front(std::string(emoji),
                          _rasterize ? _rasterize(emoji) : std::optional<engine::Image>());
    if (_recent.size() > _kept) _recent.pop_back();
    return _recent.front().second;
}

}  // namespace app::pictures
