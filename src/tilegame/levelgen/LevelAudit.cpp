// Format checks for one record.
#include "tilegame/levelgen/LevelAudit.h"

#include <cstdlib>
#include <string>

namespace tripletile {
namespace {

std::string Place(int x, int y, int layer) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") layer " + std::to_string(layer);
}

}  // namespace

LevelAuditResult LevelAudit::Check(const std::vector<int>& layout) {
    LevelAuditResult result;
    if (layout.empty()) {
        result.errors.push_back("empty layout");
        return result;
    }
    if ((layout.size() - 1) % 3 != 0) {
        result.errors.push_back("layout length " + std::to_string(layout.size()) +
                                " is not 1 + 3 per tile");
    }
    const int kinds = layout[0];
    const int n = static_cast<int>((layout.size() - 1) / 3);
    if (n == 0) result.errors.push_back("no tiles");
    if (n % 3 != 0)
        result.errors.push_back("tile count " + std::to_string(n) + " is not a multiple of 3");
    if (n > MaxTiles) result.errors.push_back("more than " + std::to_string(MaxTiles) + " tiles");
    if (kinds < 1) result.errors.push_back("kind count " + std::to_string(kinds) + " below 1");
    if (n > 0 && kinds > n / 3) {
        result.warnings.push_back("kind count " + std::to_string(kinds) + " above the " +
                                  std::to_string(n / 3) + " triples; the highest kinds never show");
    }
    const auto at = [&layout](int tile, int field) {
        return layout[static_cast<std::size_t>(1 + 3 * tile + field)];
    };
    for (int i = 0; i < n; ++i) {
        const int x = at(i, 0), y = at(i, 1), layer = at(i, 2);
        if (x < 0 || x > MaxColumn || y < 0 || y > MaxRow || layer < 0 || layer > MaxLayer) {
            result.errors.push_back("tile " + std::to_string(i) + " off the board at " +
                                    Place(x, y, layer));
        }
        for (int j = 0; j < i; ++j) {
            if (at(j, 2) == layer && std::abs(at(j, 0) - x) < 2 && std::abs(at(j, 1) - y) < 2) {
                result.errors.push_back("tiles " + std::to_string(j) + " and " + std::to_string(i) +
                                        " overlap at " + Place(x, y, layer));
            }
        }
    }
    return result;
}

}  // namespace tripletile
