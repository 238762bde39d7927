// Fuzzes the reader of a saved level in progress. An accepted text must write back to a text
// that reads as the same state, and checking it against a layout (its own places, so the deeper
// rules run, and a fixed one) must never fail other than by a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tilegame/save/LevelStateCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tripletile::LevelStateCodec;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto state = LevelStateCodec::Decode(text, error);
    if (!state) {
        if (error.empty()) std::abort();
        return 0;
    }
    auto again = LevelStateCodec::Decode(LevelStateCodec::Encode(*state), error);
    if (!again || !(*again == *state)) std::abort();

    std::vector<int> own = {4};
    for (const auto* list : {&state->board, &state->tray}) {
        for (const auto& t : *list) own.insert(own.end(), {t.x, t.y, t.layer});
    }
    LevelStateCodec::Check(*state, state->level, own, 7);
    const std::vector<int> fixed = {2, 0, 0, 0, 2, 0, 0, 1, 0, 1};
    LevelStateCodec::Check(*state, state->level, fixed, 7);
    return 0;
}
