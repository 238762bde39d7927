// The playability rules of a layout; see the header.
#include "tilegame/logic/LayoutRules.h"

namespace tripletile {
namespace {

// Judges whether a layout can be played and words each reason for a person to read. Problems goes
// from the whole list down to single tiles and keeps collecting after a failure, except on an
// empty layout. Refusal runs the same checks and keeps the first reason, so the order of the
// checks decides which one is reported.
std::string Place(int x, int y, int layer) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") layer " + std::to_string(layer);
}

}  // namespace

std::vector<std::string> LayoutRules::Problems(const std::vector<int>& layout, int pictureCount) {
    std::vector<std::string> problems;
    // Must return here: layout[0] would not exist, and size() - 1 would wrap round to a huge
    // unsigned number.
    if (layout.empty()) {
        problems.push_back("empty layout");
        return problems;
    }
    if ((layout.size() - 1) % 3 != 0) {
        problems.push_back("layout length " + std::to_string(layout.size()) +
                           " is not 1 + 3 per tile");
    }
    const int kinds = layout[0];
    // Rounds down, so leftover numbers are not read as a tile: 6 entries give 5 / 3 = 1 tile and
    // two ignored values.
    const auto n = static_cast<int>((layout.size() - 1) / 3);
    if (n == 0) problems.push_back("no tiles");
    if (n > MaxTiles) {
        problems.push_back(std::to_string(n) + " tiles, more than the " + std::to_string(MaxTiles) +
                           " the board draws smoothly");
    }
    if (kinds < 1) problems.push_back("kind count " + std::to_string(kinds) + " below 1");
    // Kind k shows picture k mod count: with too few pictures two kinds look alike.
    if (pictureCount > 0 && kinds > pictureCount) {
        problems.push_back(std::to_string(kinds) + " kinds but only " +
                           std::to_string(pictureCount) + " tile pictures");
    }
    for (int i = 0; i < n; ++i) {
        const auto at = [&](int field) {
            return layout[static_cast<std::size_t>(1 + 3 * i + field)];
        };
        const int x = at(0), y = at(1), layer = at(2);
        // The limits themselves are still on the board: column 14 passes, 15 does not.
        if (x < 0 || x > MaxColumn || y < 0 || y > MaxRow || layer < 0 || layer > MaxLayer) {
            problems.push_back("tile " + std::to_string(i) + " off the board at " +
                               Place(x, y, layer));
        }
    }
    return problems;
}

std::optional<std::string> LayoutRules::Refusal(const std::vector<int>& layout, int pictureCount) {
    auto problems = Problems(layout, pictureCount);
    if (problems.empty()) return std::nullopt;
    return problems.front();
}

}  // namespace tripletile
