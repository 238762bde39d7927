// Where a texture region is opaque: a rectangle of opaque texels through the region's centre (a
// tile's face, a picture's middle without its rounded corners). A copy of the region paints those
// pixels whatever lies under them (HeldDraws). Found once per region and kept while the
// texture's edits leave the region alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace engine::sdl {

// A rectangle of texels of alpha `leastAlpha` or more through the centre of `region` of
// `pixels` (R G B A or B G R A: the fourth byte is alpha), in the image's coordinates: grown
// from the centre row a row at a time, the largest on the way. Empty when the centre is not
// opaque.
RectInt OpaqueMiddle(const Image& pixels, const RectInt& region, std::uint8_t leastAlpha = 255);

class OpaqueAreas {
public:
    // OpaqueMiddle of `region` of the texture's stored pixels; regions smaller than
    // `kLeastSide` a side are not worth looking at and give none.
    RectInt Inside(const Texture& texture, const RectInt& region, std::uint8_t leastAlpha = 255);

    std::size_t Count() const { return _known.size(); }

    static constexpr int kLeastSide = 16;
    static constexpr std::size_t kMostKept = 4096;

private:
    struct Key {
        std::uint64_t id;
        RectInt region;
        std::uint8_t leastAlpha;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Known {
        std::uint64_t version;
        RectInt inside;
    };
    std::unordered_map<Key, Known, KeyHash> _known;
};

}  // namespace engine::sdl
