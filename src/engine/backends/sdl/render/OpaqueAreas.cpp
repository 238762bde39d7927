// See OpaqueAreas.h.
#include "engine/backends/sdl/render/OpaqueAreas.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

// Finds a rectangle of sufficiently opaque texels around a region's centre and remembers the
// answer per texture, region and alpha threshold. The search intersects the rows' runs through the
// centre column as it moves up or down, so the rectangle can only narrow as it gets taller. Inside
// puts a cache in front of that search and scans the pixels again only when the texture's edits
// may have touched the region.
RectInt OpaqueMiddle(const Image& pixels, const RectInt& region, std::uint8_t leastAlpha) {
    const RectInt r = region.Intersect(RectInt{0, 0, pixels.Width(), pixels.Height()});
    if (r.Empty()) return {};
    const auto* data = static_cast<const std::uint8_t*>(pixels.Data());
    const std::ptrdiff_t pitch = pixels.Pitch();
    auto opaque = [&](int x, int y) {
        return data[std::ptrdiff_t(y) * pitch + x * 4 + 3] >= leastAlpha;
    };
    const int cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    if (!opaque(cx, cy)) return {};
    // Each row's opaque run through the centre column, for the rows it reaches.
    auto run = [&](int y) {
        int x0 = cx, x1 = cx + 1;
        while (x0 > r.x && opaque(x0 - 1, y)) --x0;
        while (x1 < r.XMax() && opaque(x1, y)) ++x1;
        return std::pair{x0, x1};
    };
    // Grown a row at a time towards the side that narrows it less; the widest area on the way.
    const std::pair<int, int> middle = run(cy);
    int x0 = middle.first, x1 = middle.second;
    int y0 = cy, y1 = cy + 1;
    RectInt best{x0, y0, x1 - x0, 1};
    bool up = y0 > r.y && opaque(cx, y0 - 1), down = y1 < r.YMax() && opaque(cx, y1);
    std::pair<int, int> above = up ? run(y0 - 1) : std::pair{0, 0};
    std::pair<int, int> below = down ? run(y1) : std::pair{0, 0};
    while (up || down) {
        auto width = [&](std::pair<int, int> p) {
            // Both runs contain the centre column, so the overlap is at least one texel wide.
            return std::min(x1, p.second) - std::max(x0, p.first);
        };
        // Ties go up. With columns 10 to 30 so far, a row above spanning 12 to 30 leaves 18 and
        // one below spanning 10 to 26 leaves 16, so up is taken.
        const bool takeUp = up && (!down || width(above) >= width(below));
        const std::pair<int, int> row = takeUp ? above : below;
        x0 = std::max(x0, row.first), x1 = std::min(x1, row.second);
        if (takeUp) {
            --y0;
            // Only the side just taken needs a new run; the other side's does not depend on the
            // current width.
            up = y0 > r.y && opaque(cx, y0 - 1);
            if (up) above = run(y0 - 1);
        } else {
            ++y1;
            down = y1 < r.YMax() && opaque(cx, y1);
            if (down) below = run(y1);
        }
        // Growth goes on past a worse area: 20 x 4 is 80, 12 x 5 is only 60, but 12 x 7 reaches 84
        // and wins.
        if (std::int64_t(x1 - x0) * (y1 - y0) > best.Area()) best = {x0, y0, x1 - x0, y1 - y0};
    }
    return best;
}

std::size_t OpaqueAreas::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.id * 0x9E3779B97F4A7C15ull;
    for (int v : {k.region.x, k.region.y, k.region.width, k.region.height, int(k.leastAlpha)})
        h = (h ^ std::uint32_t(v)) * 0x100000001B3ull;
    return std::size_t(h ^ (h >> 29));
}

RectInt OpaqueAreas::Inside(const Texture& texture, const RectInt& region,
                            std::uint8_t leastAlpha) {
    if (region.width < kLeastSide || region.height < kLeastSide) return {};
    const Key key{texture.Id(), region, leastAlpha};
    auto it = _known.find(key);
    if (it != _known.end()) {
        Known& known = it->second;
        if (known.version == texture.Version()) return known.inside;
        // An atlas page gains pictures elsewhere without changing this one.
        std::optional<RectInt> changed = texture.ChangedSince(known.version);
        if (changed && !changed->Overlaps(region)) {
            // Moving the version forward lets the next lookup match at once and shortens the span
            // of edits to ask about.
            known.version = texture.Version();
            return known.inside;
        }
    }
    // This invalidates `it`, so the result is stored through a fresh lookup by key.
    if (_known.size() >= kMostKept) _known.clear();  // ids are never reused: old ones pile up
    RectInt inside = OpaqueMiddle(texture.Pixels(), region, leastAlpha);
    _known[key] = Known{texture.Version(), inside};
    return inside;
}

}  // namespace engine::sdl
