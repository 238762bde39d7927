// The emoji pictures the painter scales from: each emoji rasterised once at the font's strike
// size, kept for the latest few emoji only. A picture paints a handful of emoji at several
// sizes, but a run shows ever new pictures, so a copy of every emoji ever painted (74 kB each)
// would only grow.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Image.h"

namespace app::pictures {

class EmojiStrikes {
public:
    using Rasterize = std::function<std::optional<engine::Image>(std::string_view emoji)>;
    static constexpr std::size_t Kept = 16;

    explicit EmojiStrikes(Rasterize rasterize, std::size_t kept = Kept);

    // The strike of `emoji` (nullopt when there is none), rasterised on a miss; valid until the
    // next call.
    const std::optional<engine::Image>& Get(std::string_view emoji);
    std::size_t Count() const { return _recent.size(); }

private:
    Rasterize _rasterize;
    std::size_t _kept;
    std::list<std::pair<std::string, std::optional<engine::Image>>> _recent;  // latest first
};

}  // namespace app::pictures
