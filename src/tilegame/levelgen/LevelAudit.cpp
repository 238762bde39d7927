// Format checks for one record: the playability rules the game applies at load, then the rules
// of a level as we ship it.
#include "tilegame/levelgen/LevelAudit.h"

#include <cstdlib>
#include <string>

#include "tilegame/logic/LayoutRules.h"

namespace tripletile {
namespace {

std::string Place(int x, int y, int layer) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") layer " + std::to_string(layer);
}

}  // namespace

LevelAuditResult LevelAudit::Check(const std::vector<int>& layout, int pictureCount) {
    LevelAuditResult result;
    result.errors = LayoutRules::Problems(layout, pictureCount);
    if (layout.empty()) return result;
    const int kinds = layout[0];
    const int n = static_cast<int>((layout.size() - 1) / 3);
    if (n % 3 != 0)
        result.errors.push_back("tile count " + std::to_string(n) + " is not a multiple of 3");
    // The dealer deals one kind per started triple: a partial triple still takes a kind.
    const int triples = (n + 2) / 3;
    if (n > 0 && kinds > triples) {
        result.warnings.push_back("kind count " + std::to_string(kinds) + " above the " +
                                  std::to_string(triples) +
                                  " triples dealt; the highest kinds never show");
    }
    const auto at = [&layout](int tile, int field) {
        return layout[static_cast<std::size_t>(1 + 3 * tile + field)];
    };
    for (int i = 0; i < n; ++i) {
        const int x = at(i, 0), y = at(i, 1), layer = at(i, 2);
        for (int j = 0; j < i; ++j) {
            // In 64 bits: a damaged record's coordinates may lie at the ends of int.
            const auto apart = [](int a, int b) {
                return std::llabs(static_cast<long long>(a) - static_cast<long long>(b));
            };
            if (at(j, 2) == layer && apart(at(j, 0), x) < 2 && apart(at(j, 1), y) < 2) {
                result.errors.push_back("tiles " + std::to_string(j) + " and " + std::to_string(i) +
                                        " overlap at " + Place(x, y, layer));
            }
        }
    }
    return result;
}

}  // namespace tripletile
