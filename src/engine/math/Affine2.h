// A 2D affine transform (rotation, scale, translation): the world placement of a rectangle.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Affine2 {
public:
    // Identity.
    constexpr Affine2() = default;
    constexpr Affine2(float a, float b, float c, float d, float tx, float ty)
        : _a(a), _b(b), _c(c), _d(d), _tx(tx), _ty(ty) {}

    // Translate * rotate (degrees, counter-clockwise) * scale: how a child sits in its parent.
    static Affine2 TRS(Vector2 translation, float rotationDegrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const {
        return {_a * p.x + _c * p.y + _tx, _b * p.x + _d * p.y + _ty};
    }
    Vector2 ApplyVector(Vector2 v) const { return {_a * v.x + _c * v.y, _b * v.x + _d * v.y}; }
    // this * o: o applied first.
    Affine2 operator*(const Affine2& o) const;
    // The identity when the transform cannot be inverted (a zero scale).
    Affine2 Inverse() const;
    bool Invertible() const;

    Vector2 Translation() const { return {_tx, _ty}; }
    // Inverse of TRS for transforms without shear; a mirrored x is read as a negative x scale.
    float RotationDegrees() const;
    Vector2 Scale() const;

private:
    float _a = 1.0f, _b = 0.0f, _c = 0.0f, _d = 1.0f, _tx = 0.0f, _ty = 0.0f;
};

}  // namespace engine
