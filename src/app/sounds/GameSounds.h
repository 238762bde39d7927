// The game's own sound set, synthesised when the sound service starts and served as
// "synth/game/<id>" for the sound table (assets/config/sounds.json): interface clicks, tile pick
// and landing, the triple chime, coins, win and lose stings, hint, wheel tick and stop, reward,
// popup and the looping tune "main_bgm". Every sound is peak-normalised with headroom; the
// table's volumes balance them against each other.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace app {

class GameSounds {
public:
    // Names under engine::ProceduralSounds; apart from the engine's own test tones.
    static constexpr const char* Prefix = "game/";

    // The ids this set makes, in table order.
    static const std::vector<std::string_view>& Ids();
    // Mono samples at 44.1 kHz; empty for an unknown id.
    static std::vector<std::int16_t> Render(std::string_view id);
    // Registers every sound with engine::ProceduralSounds (idempotent).
    static void Register();
};

}  // namespace app
