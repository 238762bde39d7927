// The sounds and vibrations of the board and tray: a tile taken, a tile settling in its slot,
// a triple leaving (its three tiles go within TripleSeconds: one chime and one vibration).
// Silent when the sound service has not started (tests, tools).
#pragma once

#include <cstdint>

namespace tripletile {

class TileSounds {
public:
    static constexpr double TripleSeconds = 0.35;

    static void Pick();
    static void Land();
    static void Triple();
};

}  // namespace tripletile
