// The state of a level in progress, as saved in the level's progress record: which level and
// layout it belongs to, the format version, the tiles still on the board and the tiles in the
// tray (in the order they were taken), each with its place and its dealt kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tripletile {

struct SavedTile {
    int x = 0;
    int y = 0;
    int layer = 0;
    int kind = 0;
    bool operator==(const SavedTile&) const = default;
};

struct LevelState {
    static constexpr int FormatVersion = 1;

    int version = FormatVersion;
    int level = 0;
    // LevelStateCodec::Fingerprint of the layout record the tiles were dealt on.
    std::string layout;
    // The kinds the tiles were dealt from (a difficulty may change the layout's count).
    int kinds = 0;
    std::vector<SavedTile> board;
    // In the order they were taken: replaying the taps in this order rebuilds the tray.
    std::vector<SavedTile> tray;
    bool operator==(const LevelState&) const = default;
};

}  // namespace tripletile
