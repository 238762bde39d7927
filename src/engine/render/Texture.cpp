// Texture ids: unique over the run, so a renderer's upload cache can key on them.
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};

// Never destroyed: textures held by static caches die after ordinary statics.
std::vector<std::uint64_t>& Released() {
    static auto* ids = new std::vector<std::uint64_t>();
    return *ids;
}
}  // namespace

Texture::Texture(Image pixels) : _id(nextId++), _pixels(std::move(pixels)) {}

Texture::~Texture() {
    Released().push_back(_id);
}

std::vector<std::uint64_t> Texture::TakeReleasedIds() {
    std::vector<std::uint64_t> out;
    out.swap(Released());
    return out;
}

}  // namespace engine
