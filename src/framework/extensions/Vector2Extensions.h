// Plane geometry on 2D points.
#pragma once

#include "engine/math/Vector2.h"

namespace corvane {

class Vector2Extensions {
public:
    // Whether segment p1-p2 meets segment p3-p4, touching ends included; parallel segments
    // (zero denominator) count as not meeting.
    static bool SegmentsIntersect(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                  engine::Vector2 p4) {
        const engine::Vector2 a = p2 - p1, b = p4 - p3, c = p3 - p1;
        const float denominator = a.x * b.y - a.y * b.x;
        if (denominator == 0.0f) return false;
        const float t = (c.x * b.y - c.y * b.x) / denominator;
        const float u = (c.x * a.y - c.y * a.x) / denominator;
        return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
    }
};

}  // namespace corvane
