// A texture as the engine core sees it: CPU pixels with a unique id and a version that grows on
// every change. Renderers upload it on first use and again only when the version moved, and
// drop their copy once the last owner lets go. Atlas pages, rendered text and decoded pictures
// are textures.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    explicit Texture(Image pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(Image pixels) {
        return std::make_shared<Texture>(std::move(pixels));
    }

    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    const Image& Pixels() const { return _pixels; }
    // Changes pixels in place (atlas packing); bumps the version so renderers re-upload.
    Image& EditPixels() {
        ++_version;
        return _pixels;
    }

    // Ids of textures destroyed since the last call; the renderer frees their uploads. Main
    // thread only, one renderer at a time.
    static std::vector<std::uint64_t> TakeReleasedIds();

private:
    std::uint64_t _id;
    std::uint64_t _version = 1;
    Image _pixels;
};

}  // namespace engine
