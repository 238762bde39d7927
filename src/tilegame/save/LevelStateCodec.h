// Writes a level in progress as compact text (no spaces: the progress file strips them) and
// reads it back, refusing anything that does not fit the level's current layout: another
// version, level or layout, tiles off the layout's places or on one place twice, kinds that are
// not whole triples, a tray that a replay of its taps could not rebuild. A refused record gives
// the reason, so the game can say it and start afresh.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tilegame/save/LevelState.h"

namespace tripletile {

class LevelStateCodec {
public:
    static constexpr int MaxKinds = 4096;

    static std::string Encode(const LevelState& state);
    // The state, or nullopt with the reason in `error`.
    static std::optional<LevelState> Decode(std::string_view text, std::string& error);
    // Why `state` cannot be resumed on this level and layout (the level record's "l": kind
    // count, then column, row and layer per tile) with a tray of `trayCapacity`; nullopt when
    // it can.
    static std::optional<std::string> Check(const LevelState& state, int level,
                                            const std::vector<int>& layout, int trayCapacity);
    // Names a layout: any change to it gives another name.
    static std::string Fingerprint(const std::vector<int>& layout);
};

}  // namespace tripletile
