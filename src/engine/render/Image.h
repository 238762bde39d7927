// A CPU image of 8-bit RGBA pixels (byte order R, G, B, A; not premultiplied), row by row from
// the top. What decoders, text and emoji rasterisers produce and what screenshots read back.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RectInt.h"

namespace engine {

// Pixel storage from calloc, left as calloc gave it: a large block comes as fresh zero pages
// that cost no memory until written, so a mostly empty atlas page or offscreen picture holds
// only the parts drawn into it.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    // A value-initialised element is the zero calloc already wrote; the storage only ever
    // grows into freshly allocated blocks (an image never resizes its pixels).
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const ZeroedAllocator<U>&) const {
        return true;
    }
};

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
    std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> _pixels;
};

}  // namespace engine
