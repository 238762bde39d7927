// Coverage masks by distance to a rounded rectangle.
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Signed distance from p to the rounded rectangle [lo, hi]^2 with corner radius r (negative
// inside).
float Distance(float px, float py, float lo, float hi, float r) {
    float c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
    float qx = std::fabs(px - c) - (h - r), qy = std::fabs(py - c) - (h - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Ramp(float d, float width) {
    float t = std::clamp(0.5f - d / width, 0.0f, 1.0f);
    return width > 1.0f ? t * t * (3.0f - 2.0f * t) : t;  // soft shadows ease in and out
}

}  // namespace

Image ShapeCache::MakeMask(int radius, int blur, int ring, float& pad) {
    radius = std::clamp(radius, 0, MaxRadius);
    blur = std::clamp(blur, 1, MaxBlur);
    ring = std::clamp(ring, 0, MaxRadius);
    // One transparent pixel beyond the soft edge, so the outer texels filter to nothing.
    pad = std::ceil(blur * 0.5f) + 1.0f;
    int border = int(pad) + std::max(radius, ring);
    int size = 2 * border + 2;  // two stretchable texels in the middle
    float lo = pad, hi = size - pad;
    Image img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float a = Ramp(Distance(px, py, lo, hi, float(radius)), float(blur));
            if (ring > 0) {
                float inner =
                    Distance(px, py, lo + ring, hi - ring, float(std::max(0, radius - ring)));
                a = std::max(0.0f, a - Ramp(inner, 1.0f));
            }
            img.SetPixel(x, y, {1, 1, 1, a});
        }
    }
    return img;
}

const ShapeMask& ShapeCache::Get(int radius, int blur, int ring) {
    radius = std::clamp(radius, 0, MaxRadius);
    blur = std::clamp(blur, 1, MaxBlur);
    ring = std::clamp(ring, 0, MaxRadius);
    auto key = std::make_tuple(radius, blur, ring);
    if (auto it = _masks.find(key); it != _masks.end()) return it->second;
    ShapeMask mask;
    Image img = MakeMask(radius, blur, ring, mask.pad);
    float b = float((img.Width() - 2) / 2);
    mask.sprite = _atlas.Add(img, "shape", {b, b, b, b});
    return _masks.emplace(key, std::move(mask)).first->second;
}

const Sprite& ShapeCache::White() {
    if (!_white) {
        Image img(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) img.SetPixel(x, y, Color::White());
        _white = _atlas.Add(img, "white");
        // Sample the middle only, so filtering never reaches the padding.
        _white->region = {_white->region.x + 1, _white->region.y + 1, 2, 2};
    }
    return *_white;
}

}  // namespace engine
