// A texture as the engine core sees it: CPU pixels with a unique id and a version that grows on
// every change. Renderers upload it on first use and again only when the version moved, and
// drop their copy once the last owner lets go. Atlas pages, rendered text and decoded pictures
// are textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RectInt.h"

namespace engine {

class Texture {
public:
    explicit Texture(Image pixels);
    // A texture `height` rows tall of which only the rows of `pixels` are stored so far (an
    // atlas page filled from the top): the rest reads as transparent and costs nothing, here
    // or in a renderer's copy. Texture coordinates keep to the whole height.
    Texture(Image pixels, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(Image pixels) {
        return std::make_shared<Texture>(std::move(pixels));
    }
    static std::shared_ptr<Texture> Create(Image pixels, int height) {
        return std::make_shared<Texture>(std::move(pixels), height);
    }

    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    int Width() const { return _pixels.Width(); }
    int Height() const { return _height; }
    // The stored rows, from the top: Pixels().Height(), at most Height().
    int StoredRows() const { return _pixels.Height(); }
    const Image& Pixels() const { return _pixels; }
    // Stores at least `rows` rows (up to Height()), keeping the pixels; the new ones are
    // transparent, so what the texture shows is unchanged, but renderers upload it afresh.
    void StoreRows(int rows);
    // Changes pixels in place; bumps the version so renderers re-upload the whole texture.
    Image& EditPixels() { return EditPixels(RectInt{0, 0, Width(), Height()}); }
    // Changes only `region` (atlas packing; within the stored rows): renderers re-upload just
    // the regions changed since their copy.
    Image& EditPixels(const RectInt& region);
    // The part changed since `version` (a union of the edits), or none when it is not known
    // any more (too many edits since): then everything may have changed.
    std::optional<RectInt> ChangedSince(std::uint64_t version) const;

    // Ids of textures destroyed since the last call; the renderer frees their uploads. Main
    // thread only, one renderer at a time.
    static std::vector<std::uint64_t> TakeReleasedIds();
    // Textures alive and the bytes of their stored pixels (developer diagnostics).
    static std::size_t LiveCount();
    static std::size_t LiveBytes();

private:
    struct Edit {
        std::uint64_t version;  // the version this edit made
        RectInt region;
    };
    static constexpr std::size_t KeptEdits = 64;

    std::uint64_t _id;
    std::uint64_t _version = 1;
    Image _pixels;
    int _height = 0;
    std::size_t _countedBytes = 0;  // this texture's share of LiveBytes
    std::vector<Edit> _edits;       // the latest edits, oldest first
};

}  // namespace engine
