// Texture ids: unique over the run, so a renderer's upload cache can key on them.
// Depends on: engine/render (Texture).
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Texture::Texture(Image pixels) : _id(nextId++), _pixels(std::move(pixels)) {}

}  // namespace engine
