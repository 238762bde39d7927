// What makes a layout playable, in one place for the game (which refuses a level at load) and
// the level tool (which fails it): the length rule, at least one kind, tiles on the board,
// no more tiles than the board draws smoothly, and no more kinds than there are pictures.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tripletile {

class LayoutRules {
public:
    // The board in half-tile steps (the phone-shaped board the views fit) and its layers.
    static constexpr int MaxColumn = 14;
    static constexpr int MaxRow = 18;
    static constexpr int MaxLayer = 9;
    // The heaviest board the drawing benchmark measures (bench/frame_bench.py).
    static constexpr int MaxTiles = 300;

    // Every reason the layout ("l": kinds, then column, row, layer per tile) cannot be played;
    // empty when it can. pictureCount 0 skips the picture rule.
    static std::vector<std::string> Problems(const std::vector<int>& layout, int pictureCount);
    // The first reason, or nullopt.
    static std::optional<std::string> Refusal(const std::vector<int>& layout, int pictureCount);
};

}  // namespace tripletile
