// Pixel access, copying and cropping of RGBA images.
// Depends on: engine/render (Image).
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace engine {

Image::Image(int width, int height)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4, 0) {}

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
        const std::uint8_t* from =
            &src._pixels[(static_cast<std::size_t>(row - y) * src._width + (x0 - x)) * 4];
        std::memcpy(&_pixels[(static_cast<std::size_t>(row) * _width + x0) * 4], from, bytes);
    }
}

Image Image::Crop(const RectInt& r) const {
    int x0 = std::clamp(r.x, 0, _width), y0 = std::clamp(r.y, 0, _height);
    int x1 = std::clamp(r.x + r.width, x0, _width), y1 = std::clamp(r.y + r.height, y0, _height);
    Image out(x1 - x0, y1 - y0);
    out.Blit(*this, -x0, -y0);
    return out;
}

}  // namespace engine
