// A CPU image of 8-bit RGBA pixels (byte order R, G, B, A; not premultiplied), row by row from
// the top. What decoders, text and emoji rasterisers produce and what screenshots read back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RectInt.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height);  // transparent black

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width <= 0 || _height <= 0; }
    std::uint8_t* Data() { return _pixels.data(); }
    const std::uint8_t* Data() const { return _pixels.data(); }
    int Pitch() const { return _width * 4; }

    // Out-of-range reads give transparent black; writes outside are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Copies `src` with its top-left at (x, y), clipped to this image; no blending.
    void Blit(const Image& src, int x, int y);
    // A copy of the part inside `r` (clipped).
    Image Crop(const RectInt& r) const;
    // A scaled copy: area-averaged when shrinking (no shimmering emoji), bilinear when growing.
    // Colours are weighted by alpha, so transparent pixels do not darken soft edges.
    Image Resized(int width, int height) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
