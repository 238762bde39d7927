// See AndroidTaptic.h.
#include "framework/app/haptics/AndroidTaptic.h"

#include "engine/haptics/IVibrator.h"

namespace corvane {
namespace {

int cachedApiLevel = -1;  // -1: not read yet

}  // namespace

void AndroidTaptic::ResetCache() {
    cachedApiLevel = -1;
}

void AndroidTaptic::Haptic(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
        case HapticTypes::Light:
            Vibrate(LightDuration, LightAmplitude);
            break;
        case HapticTypes::VeryLight:
            Vibrate(VeryLightDuration, VeryLightAmplitude);
            break;
        case HapticTypes::Failure:
        case HapticTypes::Success:
        case HapticTypes::Warning:
            break;
    }
}

void AndroidTaptic::Vibrate(int milliseconds, int amplitude) {
    // The device is asked on every call: a backend may install its vibrator after start-up.
    engine::IVibrator& vibrator = engine::IVibrator::Current();
    if (!vibrator.HasVibrator()) return;
    if (cachedApiLevel < 0) cachedApiLevel = vibrator.ApiLevel();
    if (cachedApiLevel >= engine::IVibrator::OneShotApiLevel) {
        vibrator.VibrateOneShot(milliseconds, amplitude);
    } else {
        vibrator.Vibrate(milliseconds);
    }
}

}  // namespace corvane
