// The bridge to the device's vibrator (engine::IVibrator): Selection and Light give a short
// tick (LightDuration at LightAmplitude), VeryLight a faint one; Failure, Success and Warning
// have no pattern of their own and give nothing. From API level 26 a vibration is a one-shot
// at an amplitude, below it a plain vibration of the same length. The API level is read once.
#pragma once

#include "framework/app/haptics/HapticTypes.h"

namespace corvane {

class AndroidTaptic {
public:
    static constexpr int VeryLightDuration = 5;  // ms
    static constexpr int VeryLightAmplitude = 5;
    static constexpr int LightDuration = 20;
    static constexpr int MediumDuration = 40;
    static constexpr int HeavyDuration = 80;
    static constexpr int LightAmplitude = 40;  // of the device's 1-255

    static void Haptic(HapticTypes type);
    // Forgets the API level read on first use (tests that change the device).
    static void ResetCache();

private:
    static void Vibrate(int milliseconds, int amplitude);
};

}  // namespace corvane
