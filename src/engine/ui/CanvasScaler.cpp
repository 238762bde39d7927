// Canvas scaling; see CanvasScaler.h.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns screen and reference sizes into one scale factor, a blend of the width and height ratios
// or the smaller of them.
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    match = std::clamp(match, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 give logs 1 and -1, so match 0.5
    // yields 1, not the plain average 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::ComputeExpandFactor(Vector2 screen, Vector2 reference) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

}  // namespace engine
