// A 2D affine transform, local pixels -> screen pixels, for rotated and scaled widgets.
// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty). With y down a positive rotation angle turns
// clockwise on screen.
// Depends on: engine/render (Vector2).
#pragma once

#include <optional>

#include "engine/render/Vector2.h"

namespace engine {

struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotation(float radians);
    // Scale, then rotate, about `pivot`, then move by `translation`.
    static Affine2 AroundPivot(Vector2 pivot, float radians, Vector2 scale, Vector2 translation);

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Direction only, without the translation.
    constexpr Vector2 ApplyVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // (this * o).Apply(p) == this->Apply(o.Apply(p)): `o` runs first.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // No rotation or shear: axis-aligned rectangles stay axis-aligned (fast paths, clipping).
    constexpr bool IsAxisAligned() const { return b == 0.0f && c == 0.0f; }
    // Screen -> local, for hit tests; nullopt when the transform collapses (a zero scale).
    std::optional<Affine2> Inverse() const;
    constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace engine
