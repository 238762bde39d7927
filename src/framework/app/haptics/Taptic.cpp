// See Taptic.h.
#include "framework/app/haptics/Taptic.h"

#include "engine/app/Application.h"
#include "framework/app/haptics/AndroidTaptic.h"

namespace corvane {
namespace {

void Feedback(HapticTypes type) {
    // Both checks come before the bridge is reached, so with haptics off or inside an editor the
    // vibrator is not asked for anything.
    if (!Taptic::tapticOn || engine::Application::IsEditor()) return;
    AndroidTaptic::Haptic(type);
}

}  // namespace

void Taptic::VeryLight() {
    Feedback(HapticTypes::Light);
}

void Taptic::Light() {
    Feedback(HapticTypes::Light);
}

void Taptic::Selection() {
    Feedback(HapticTypes::Selection);
}

void Taptic::Failure() {
    // Passes the same checks, but the bridge has no pattern for Failure, so nothing vibrates.
    Feedback(HapticTypes::Failure);
}

}  // namespace corvane
