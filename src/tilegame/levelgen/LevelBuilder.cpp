// Layer derivation and trimming. Every layer lies on a lattice of two half steps, so tiles of
// one layer never overlap each other.
#include "tilegame/levelgen/LevelBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace tripletile {
namespace {

using Place = std::pair<int, int>;  // column, row
using Layer = std::set<Place>;

// The figure's centre: figures are centred on column 6 and row 8 whatever their size.
constexpr int CenterX = 6;
// BaseLayer, Distance and Mirror share this centre: a figure 7 wide fills columns 0 to 12 and one
// 9 tall fills rows 0 to 16, so the middles are 6 and 8.
constexpr int CenterY = 8;

// Tiles lie two half steps apart, and the widest row sets the offset that centres the figure:
// width 5 gives columns 2, 4, 6, 8, 10. Shorter rows are aligned with its left edge. The drawing
// runs top down while board rows grow upward, hence the flipped row.
Layer BaseLayer(const Shape& shape) {
    Layer layer;
    const int height = static_cast<int>(shape.rows.size());
    int width = 0;
    for (const std::string& row : shape.rows) width = std::max(width, static_cast<int>(row.size()));
    for (int r = 0; r < height; ++r) {
        const std::string& row = shape.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            if (row[static_cast<std::size_t>(c)] == '#') {
                layer.insert({2 * c + (7 - width), 2 * (height - 1 - r) + (9 - height)});
            }
        }
    }
    return layer;
}

// Counts the tiles that a tile at p would rest on by a quarter each, so p must be half a tile off
// the lower lattice in both directions.
int Carriers(const Layer& below, Place p) {
    int count = 0;
    for (int dx : {-1, 1}) {
        for (int dy : {-1, 1}) count += below.contains({p.first + dx, p.second + dy}) ? 1 : 0;
    }
    return count;
}

// Looks a whole tile away to each side within the same layer; diagonal tiles do not count.
int Neighbours(const Layer& layer, Place p) {
    int count = 0;
    for (const Place& d : {Place{2, 0}, Place{-2, 0}, Place{0, 2}, Place{0, -2}}) {
        count += layer.contains({p.first + d.first, p.second + d.second}) ? 1 : 0;
    }
    return count;
}

// The result lies on one lattice again, as each style moves every tile by the same odd or zero
// offset. An empty layer below gives an empty one.
Layer Derive(const Layer& below, LayerStyle style) {
    Layer next;
    switch (style) {
        case LayerStyle::Pyramid:
        case LayerStyle::Offset: {
            const int needed = style == LayerStyle::Pyramid ? 4 : 2;
            int minX = LevelBuilder::MaxColumn, maxX = 0, minY = LevelBuilder::MaxRow, maxY = 0;
            for (const Place& p : below) {
                minX = std::min(minX, p.first);
                maxX = std::max(maxX, p.first);
                minY = std::min(minY, p.second);
                maxY = std::max(maxY, p.second);
            }
            for (const Place& p : below) {
                for (int dx : {-1, 1}) {
                    for (int dy : {-1, 1}) {
                        const Place c{p.first + dx, p.second + dy};
                        // Strictly inside the bounding box, so nothing overhangs the figure's
                        // outer edge. A layer of a single row or column therefore yields no tiles
                        // here.
                        if (c.first > minX && c.first < maxX && c.second > minY &&
                            c.second < maxY && Carriers(below, c) >= needed) {
                            // Up to four lower tiles propose the same place; the set keeps one. A
                            // block of 3 by 3 gives 2 by 2 under Pyramid.
                            next.insert(c);
                        }
                    }
                }
            }
            break;
        }
        case LayerStyle::Shift:
            for (const Place& p : below) {
                // An unbroken row of n tiles gives n - 1, and a tile without a right neighbour
                // adds none.
                if (below.contains({p.first + 2, p.second})) next.insert({p.first + 1, p.second});
            }
            break;
        case LayerStyle::Stack:
            next = below;
            break;
        case LayerStyle::StackInner:
            for (const Place& p : below) {
                // In a block of 3 by 3 the corners have two neighbours and drop out, which leaves
                // a plus of five tiles.
                if (Neighbours(below, p) >= 3) next.insert(p);
            }
            break;
    }
    return next;
}

// Squared, so that equal distances compare exactly as integers and can serve as ring keys.
int Distance(const Place& p) {
    const int dx = p.first - CenterX;
    const int dy = p.second - CenterY;
    return dx * dx + dy * dy;
}

// Keeps at most `wanted` tiles nearest the centre, in whole rings of equal distance, so both
// mirror symmetries survive.
Layer CutToCentre(const Layer& layer, int wanted) {
    std::map<int, std::vector<Place>> rings;
    for (const Place& p : layer) rings[Distance(p)].push_back(p);
    Layer kept;
    for (const auto& [distance, ring] : rings) {
        // Stops at the first ring that does not fit, even if a later one would. Rings of 1, 4 and
        // 4 tiles with 7 wanted keep 5; a first ring that is too large leaves nothing.
        if (static_cast<int>(kept.size() + ring.size()) > wanted) break;
        kept.insert(ring.begin(), ring.end());
    }
    return kept;
}

Place Mirror(const Place& p) {
    return {2 * CenterX - p.first, p.second};
}

// Removes `count` tiles (1 or 2) from the layer so the mirror symmetry holds: axis tiles
// singly, others in mirrored pairs, outermost first. False when that cannot be done.
bool RemoveSymmetric(Layer& layer, int count) {
    std::vector<Place> axis;
    std::vector<Place> pairs;  // the left tile of each mirrored pair
    for (const Place& p : layer) {
        if (p.first == CenterX) {
            axis.push_back(p);
        } else if (p.first < CenterX && layer.contains(Mirror(p))) {
            // A tile without a partner enters neither list, so it is not removed here.
            pairs.push_back(p);
        }
    }
    const auto outermost = [](const Place& a, const Place& b) { return Distance(a) > Distance(b); };
    std::stable_sort(axis.begin(), axis.end(), outermost);
    std::stable_sort(pairs.begin(), pairs.end(), outermost);
    const auto removePair = [&layer](const Place& p) {
        layer.erase(p);
        layer.erase(Mirror(p));
    };
    if (count == 1 && !axis.empty()) {
        layer.erase(axis[0]);
    } else if (count == 1 && pairs.size() >= 2) {
        // Without an axis tile, four tiles go instead of one: that also takes a surplus of 1 away,
        // as 31 - 4 = 27.
        removePair(pairs[0]);
        removePair(pairs[1]);
    } else if (count == 2 && !pairs.empty()) {
        removePair(pairs[0]);
    } else if (count == 2 && axis.size() >= 2) {
        layer.erase(axis[0]);
        layer.erase(axis[1]);
    } else {
        // The layer is untouched in this case, so the caller can try the next one.
        return false;
    }
    return true;
}

int Total(const std::vector<Layer>& layers) {
    int total = 0;
    for (const Layer& l : layers) total += static_cast<int>(l.size());
    return total;
}

// Tries the layers from the top down, and one successful cut makes the total a multiple of 3. The
// single tile cut may need another round, so the surplus is worked out anew each time.
void TrimToTriples(std::vector<Layer>& layers) {
    while (!layers.empty() && Total(layers) % 3 != 0) {
        const int surplus = Total(layers) % 3;
        bool done = false;
        for (auto it = layers.rbegin(); it != layers.rend() && !done; ++it) {
            done = RemoveSymmetric(*it, surplus);
        }
        if (!done) {
            // No symmetric cut anywhere: take the outermost tile of the top layer.
            Layer& top = layers.back();
            const auto far = std::max_element(
                top.begin(), top.end(),
                [](const Place& a, const Place& b) { return Distance(a) < Distance(b); });
            // The top layer is not empty here, so there is a tile to erase: Build adds no empty
            // upper layer, and emptied ones are popped below.
            top.erase(far);
        }
        while (!layers.empty() && layers.back().empty()) layers.pop_back();
    }
}

}  // namespace

// The figure itself is not cut to the target; only upper layers are fitted into the room left.
// Trimming comes last because it needs the final total.
BuiltLevel LevelBuilder::Build(const Shape& shape, const LevelPlan& plan) {
    std::vector<Layer> layers{BaseLayer(shape)};
    for (LayerStyle style : plan.upperLayers) {
        const int room = plan.targetTiles - Total(layers);
        // Less than one triple of room, or a figure already above the target, ends the stacking.
        if (room < 3) break;
        Layer next = Derive(layers.back(), style);
        if (static_cast<int>(next.size()) > room) next = CutToCentre(next, room);
        // No later style could build on an empty layer, so the level may end up with fewer layers
        // than planned.
        if (next.empty()) break;
        layers.push_back(std::move(next));
    }
    TrimToTriples(layers);

    BuiltLevel level;
    level.layers = static_cast<int>(layers.size());
    for (int layer = 0; layer < level.layers; ++layer) {
        // Top row first, as the figures are drawn.
        std::vector<Place> places(layers[static_cast<std::size_t>(layer)].begin(),
                                  layers[static_cast<std::size_t>(layer)].end());
        // The set is ordered by column first, so the places need sorting by row.
        std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        for (const Place& p : places) level.tiles.push_back({p.first, p.second, layer});
    }
    const int triples = static_cast<int>(level.tiles.size()) / 3;
    // A kind needs a triple of its own: 8 kinds on 21 tiles become 7. The inner max keeps the
    // clamp range valid when there are no tiles.
    level.kinds = std::clamp(plan.kinds, 1, std::max(1, triples));
    return level;
}

}  // namespace tripletile
