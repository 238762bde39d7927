// The game's haptic calls. Each acts only while tapticOn is set and the game runs on a device
// (not inside an editor), and then asks AndroidTaptic for a feedback: VeryLight and Light both
// ask for Light, Selection for Selection, Failure for Failure.
#pragma once

namespace corvane {

class Taptic {
public:
    static inline bool tapticOn = true;

    static void VeryLight();
    static void Light();
    static void Selection();
    static void Failure();
};

}  // namespace corvane
