// Merging damaged rectangles; see DamageRegion.h.
#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr int kMaxRects = 8;
// Beyond this many raw rectangles, pairwise merging costs more than it saves: they are first
// gathered into this many horizontal bands of the screen, so changes far apart (a counter at
// the top, the tray at the bottom) stay apart instead of spanning the screen as one union.
constexpr int kMaxToMerge = 48;
constexpr int kBands = 16;
// Merging two rectangles is worth it when the union wastes no more than this much area (a
// pass over the commands costs about as much as drawing a small square of pixels).
constexpr std::int64_t kSlack = 32 * 32;

std::int64_t Waste(const RectInt& a, const RectInt& b) {
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersect(b).Area();
}

}  // namespace

DamagePlan PlanRedraw(std::vector<RectInt> damage, const RectInt& screen, float wholeShare) {
    DamagePlan plan;
    std::vector<RectInt>& rects = plan.rects;
    for (const RectInt& r : damage) {
        RectInt c = r.Intersect(screen);
        if (!c.Empty()) rects.push_back(c);
    }
    if (rects.size() > std::size_t(kMaxToMerge)) {
        std::vector<RectInt> bands(kBands);
        for (const RectInt& r : rects) {
            std::int64_t centre = std::int64_t(r.y) + r.height / 2 - screen.y;
            auto band = std::clamp<std::int64_t>(centre * kBands / screen.height, 0, kBands - 1);
            bands[std::size_t(band)] = bands[std::size_t(band)].Union(r);
        }
        rects.clear();
        for (const RectInt& b : bands)
            if (!b.Empty()) rects.push_back(b);
    }
    // Merge cheap pairs first; once few are left, merge the cheapest pair until few enough.
    for (bool merged = true; merged && rects.size() > 1;) {
        merged = false;
        std::size_t bi = 0, bj = 0;
        std::int64_t best = INT64_MAX;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                std::int64_t w = Waste(rects[i], rects[j]);
                if (w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
            }
        if (best <= kSlack || rects.size() > std::size_t(kMaxRects)) {
            rects[bi] = rects[bi].Union(rects[bj]);
            rects.erase(rects.begin() + std::ptrdiff_t(bj));
            merged = true;
        }
    }
    std::int64_t area = 0;
    for (const RectInt& r : rects) area += r.Area();
    if (area > std::int64_t(double(screen.Area()) * wholeShare)) {
        plan.whole = true;
        rects.assign(1, screen);
    }
    return plan;
}

}  // namespace engine
