// Pixel access, copying and cropping of RGBA images.
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Stores pixels as rows of four bytes with no gaps, so a pixel starts at (y * width + x) * 4.
// Negative sizes become 0, and the buffer is sized from the clamped values, which relies on the
// width and height being initialised before it. Single-pixel access is bounds-checked, while
// copying clips once and then moves whole rows. Cropping is a copy at a negative offset, and
// resizing builds each output pixel from the source area it covers.
Image::Image(int width, int height)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4) {}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = Color::ToByte(c.r);
    p[1] = Color::ToByte(c.g);
    p[2] = Color::ToByte(c.b);
    p[3] = Color::ToByte(c.a);
}

void Image::Blit(const Image& src, int x, int y) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(_width, x + src._width), y1 = std::min(_height, y + src._height);
    if (x1 <= x0 || y1 <= y0) return;
    std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row) {
        // The clipped-off part is skipped in the source too: with x = -3, x0 is 0 and each row is
        // read from source column 3.
        const std::uint8_t* from =
            &src._pixels[(static_cast<std::size_t>(row - y) * src._width + (x0 - x)) * 4];
        std::memcpy(&_pixels[(static_cast<std::size_t>(row) * _width + x0) * 4], from, bytes);
    }
}

Image Image::Crop(const RectInt& r) const {
    int x0 = std::clamp(r.x, 0, _width), y0 = std::clamp(r.y, 0, _height);
    // Using x0 and y0 as lower bounds keeps the size from going negative, so a rectangle wholly
    // outside gives an empty image.
    int x1 = std::clamp(r.x + r.width, x0, _width), y1 = std::clamp(r.y + r.height, y0, _height);
    Image out(x1 - x0, y1 - y0);
    out.Blit(*this, -x0, -y0);
    return out;
}

Image Image::Resized(int width, int height) const {
    Image out(width, height);
    if (IsEmpty() || out.IsEmpty()) return out;
    float sx = float(_width) / width, sy = float(_height) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The source area this pixel covers, at least one source pixel wide.
            float x0 = x * sx, x1 = std::max(x0 + 1.0f, (x + 1) * sx);
            float y0 = y * sy, y1 = std::max(y0 + 1.0f, (y + 1) * sy);
            // Growing uses a one-pixel window around the mapped centre. From width 2 to 4, output
            // x = 1 gives 0.25 to 1.25, which weights source pixels 0 and 1 by 0.75 and 0.25.
            if (sx < 1.0f) x0 = std::max(0.0f, (x + 0.5f) * sx - 0.5f), x1 = x0 + 1.0f;
            if (sy < 1.0f) y0 = std::max(0.0f, (y + 0.5f) * sy - 0.5f), y1 = y0 + 1.0f;
            double r = 0, g = 0, b = 0, a = 0, total = 0;
            for (int j = int(y0); j < int(std::ceil(y1)) && j < _height; ++j) {
                float wy = std::min(y1, j + 1.0f) - std::max(y0, float(j));
                for (int i = int(x0); i < int(std::ceil(x1)) && i < _width; ++i) {
                    float wx = std::min(x1, i + 1.0f) - std::max(x0, float(i));
                    float wgt = wx * wy;
                    if (wgt <= 0) continue;
                    const std::uint8_t* p = &_pixels[(std::size_t(j) * _width + i) * 4];
                    double pa = p[3] * wgt;
                    // Equal parts opaque red and transparent black give r / a = 255 with alpha
                    // 128: full red, half covered.
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                    total += wgt;
                }
            }
            std::uint8_t* q = &out._pixels[(std::size_t(y) * width + x) * 4];
            if (a > 0) {
                q[0] = std::uint8_t(std::clamp(r / a, 0.0, 255.0) + 0.5);
                q[1] = std::uint8_t(std::clamp(g / a, 0.0, 255.0) + 0.5);
                q[2] = std::uint8_t(std::clamp(b / a, 0.0, 255.0) + 0.5);
            }
            // Dividing by the weight actually gathered makes up for windows cut off at the right
            // or bottom edge.
            q[3] = total > 0 ? std::uint8_t(std::clamp(a / total, 0.0, 255.0) + 0.5) : 0;
        }
    }
    return out;
}

}  // namespace engine
