// Rotation and inversion of 2D affine transforms.
// Depends on: engine/render (Affine2).
#include "engine/render/Affine2.h"

#include <cmath>

namespace engine {

Affine2 Affine2::Rotation(float radians) {
    float s = std::sin(radians), k = std::cos(radians);
    return {k, s, -s, k, 0, 0};
}

// Read from right to left: the pivot moves to the origin, scale and rotation act there, then it
// moves back with the translation added. The pivot itself thus lands on pivot + translation.
Affine2 Affine2::AroundPivot(Vector2 pivot, float radians, Vector2 scale, Vector2 translation) {
    return Translation(translation + pivot) * Rotation(radians) * Scaling(scale) *
           Translation(-pivot);
}

std::optional<Affine2> Affine2::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Uses the already inverted axes in r, so they must be filled in first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
