// A 2D affine transform; see Affine2.h.
#include "engine/math/Affine2.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// The columns of the result are the images of the x and y axes. A turn of 90 degrees with scale
// (2, 3) gives (0, 2, -3, 0): x points up with length 2, y points left with length 3.
Affine2 Affine2::TRS(Vector2 translation, float rotationDegrees, Vector2 scale) {
    float cs = 1.0f, sn = 0.0f;
    if (rotationDegrees != 0.0f) {
        cs = std::cos(rotationDegrees * kDegToRad);
        sn = std::sin(rotationDegrees * kDegToRad);
    }
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {_a * o._a + _c * o._b, _b * o._a + _d * o._b,         _a * o._c + _c * o._d,
            _b * o._c + _d * o._d, _a * o._tx + _c * o._ty + _tx, _b * o._tx + _d * o._ty + _ty};
}

bool Affine2::Invertible() const {
    return std::fabs(_a * _d - _b * _c) > 1e-12f;
}

// Uses the same determinant limit as Invertible, so callers can ask that first to tell a real
// inverse from the identity fallback.
Affine2 Affine2::Inverse() const {
    float det = _a * _d - _b * _c;
    if (std::fabs(det) <= 1e-12f) return {};
    float inv = 1.0f / det;
    float a = _d * inv, b = -_b * inv, c = -_c * inv, d = _a * inv;
    // The new translation is the old one sent through the inverted axes and negated, so the old
    // origin maps back to zero.
    return {a, b, c, d, -(a * _tx + c * _ty), -(b * _tx + d * _ty)};
}

float Affine2::RotationDegrees() const {
    float sx = std::sqrt(_a * _a + _b * _b);
    if (sx == 0.0f) return 0.0f;
    float det = _a * _d - _b * _c;
    // A mirror is carried by the x scale, so the angle comes from a flipped first column.
    float sign = det < 0.0f ? -1.0f : 1.0f;
    return std::atan2(_b * sign, _a * sign) / kDegToRad;
}

// Column lengths lose their signs, so a negative determinant is put on x, as RotationDegrees
// expects. An unrotated scale of (2, -1) therefore reads as (-2, 1) with a half turn, which is the
// same matrix.
Vector2 Affine2::Scale() const {
    float sx = std::sqrt(_a * _a + _b * _b);
    float sy = std::sqrt(_c * _c + _d * _d);
    if (_a * _d - _b * _c < 0.0f) sx = -sx;
    return {sx, sy};
}

}  // namespace engine
