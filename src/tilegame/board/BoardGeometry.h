// The board's one geometry, shared by the rules (BoardCoverIndex) and the solver (BoardLayout):
// a tile covers another when it lies on a higher layer and within one step of it in column and
// in row. A covered tile cannot be taken until every tile over it is gone.
#pragma once

#include <cstdint>
#include <limits>

namespace tripletile {

// Where a tile lies: column, row and layer (0 is the bottom).
struct TilePlace {
    int x = 0;
    int y = 0;
    int layer = 0;
};

class BoardGeometry {
public:
    // Within one step in column and in row; a place is within one step of itself.
    static bool WithinOneStep(int ax, int ay, int bx, int by) {
        return Near(ax, bx) && Near(ay, by);
    }
    static bool LiesAbove(int upperLayer, int lowerLayer) { return upperLayer > lowerLayer; }
    static bool Covers(const TilePlace& upper, const TilePlace& lower) {
        return LiesAbove(upper.layer, lower.layer) &&
               WithinOneStep(upper.x, upper.y, lower.x, lower.y);
    }

    // Calls visit(x, y) for each place within one step of (x, y), itself included; a place at
    // the edge of the integer range has no neighbour beyond it.
    template <typename Visit>
    static void ForEachPlaceAround(int x, int y, Visit&& visit) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                std::int64_t nx = std::int64_t{x} + dx;
                std::int64_t ny = std::int64_t{y} + dy;
                if (InRange(nx) && InRange(ny)) visit(static_cast<int>(nx), static_cast<int>(ny));
            }
        }
    }

private:
    static bool Near(int a, int b) {
        std::int64_t d = std::int64_t{a} - std::int64_t{b};
        return d >= -1 && d <= 1;
    }
    static bool InRange(std::int64_t v) {
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
};

}  // namespace tripletile
